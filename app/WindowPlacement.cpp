// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace {

// Keeps top-level windows inside the free part of the screen and places them relative to one
// another. Most steps turn on one difference: resize() takes the size of a window's contents,
// while move() takes the corner of its frame, so FrameExtra is subtracted from the area before
// sizes are bounded and added to a size before places are worked out. Only NextCascadePosition
// keeps anything between calls, one point in QSettings.
constexpr int kCascadeStep = 32;
constexpr int kGap = 8;

const char* const kLastPositionKey = "MainWindow/lastPosition";

} // namespace

QRect AvailableArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, a fixed area keeps the callers' arithmetic going.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize FrameExtra(const QWidget& window)
{
    const QSize extra = window.frameGeometry().size() - window.geometry().size();
    return extra.expandedTo(QSize(0, 0));
}

void GrowWithinScreen(QWidget& window, QSize wanted)
{
    const QRect free = AvailableArea(window);
    const QSize most = free.size() - FrameExtra(window);
    // The order matters: growing comes first and the area's bound last, so the screen wins over
    // 'wanted'. A window of 800x600 with 1000x500 wanted becomes 1000x600 where that fits.
    const QSize size = window.size().expandedTo(wanted).boundedTo(most);
    if (size != window.size())
        window.resize(size);
    KeepOnScreen(window);
}

void KeepOnScreen(QWidget& window)
{
    const QRect free = AvailableArea(window);
    const QSize extra = FrameExtra(window);
    const QSize size = window.size().boundedTo(free.size() - extra);
    if (size != window.size())
        window.resize(size);
    const QRect frame = window.frameGeometry();
    // QRect::right() is the last column inside, hence the + 1. In an area from 0 to 1919, a frame
    // 800 wide at 1500 goes to 1920 - 800 = 1120. The outer max lets the left edge win when the
    // frame is wider than the area.
    const int x = std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width()));
    const int y = std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height()));
    if (QPoint(x, y) != frame.topLeft())
        window.move(x, y);
}

QPoint NextCascadePosition(const QRect& available, QSize frame)
{
    QSettings settings;
    const QVariant last = settings.value(kLastPositionKey);
    QPoint at;
    if (last.canConvert<QPoint>() && last.isValid()) {
        at = last.toPoint() + QPoint(kCascadeStep, kCascadeStep);
        // The frame is cut to the area first, so one larger than the screen still fits at the
        // area's corner.
        const bool fits = available.contains(QRect(at, frame.boundedTo(available.size())));
        if (!fits || !available.contains(at))
            at = available.topLeft();
    } else {
        // The first window of all is centred.
        const QSize size = frame.boundedTo(available.size());
        at = available.topLeft() +
             QPoint((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
    }
    // The corner fallback is stored too, so the next window steps on from there.
    settings.setValue(kLastPositionKey, at);
    return at;
}

void PlaceBeside(QWidget& main, QWidget& other, const QWidget& keepClear)
{
    const QRect free = AvailableArea(main);
    // A window not yet shown has no frame: it will get one like the main
    // window's.
    const QSize otherExtra = FrameExtra(other).expandedTo(FrameExtra(main));
    if (!QRect(QPoint(0, 0), free.size()).contains(QRect(QPoint(0, 0), other.size() + otherExtra)))
        other.resize(other.size().boundedTo(free.size() - otherExtra));
    const QSize otherFrame = other.size() + otherExtra;
    const QRect frame = main.frameGeometry();
    const int top = std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - otherFrame.height()));
    const int need = kGap + otherFrame.width();
    // With the main frame's right at 1099 and the other 600 wide, need is 608: the other covers
    // 1108 to 1707, and 1707 is what is compared with the area's last column.
    if (frame.right() + need <= free.right()) {
        other.move(frame.right() + 1 + kGap, top);
        return;
    }
    if (frame.left() - need >= free.left()) {
        other.move(frame.left() - need, top);
        return;
    }
    // Over the main window's panels right of the kept part, where they are
    // wide enough.
    const auto clearRight = [&] { return keepClear.mapToGlobal(QPoint(keepClear.width(), 0)).x(); };
    if (clearRight() + need <= free.right() + 1) {
        // The test above leaves at least the gap, so the window goes against the area's right
        // edge, where it covers the least of 'main'.
        other.move(std::max(clearRight() + kGap, free.right() + 1 - otherFrame.width()), top);
        return;
    }
    // Else the main window moves left, then narrows, as far as the kept part
    // keeps a third of the area's width.
    const int shift = std::min(frame.left() - free.left(), clearRight() + need - (free.right() + 1));
    if (shift > 0)
        main.move(frame.left() - shift, frame.top());
    // clearRight is a lambda so that it is measured again here, after the move, and once more
    // below, after the narrowing.
    const int narrow = clearRight() + need - (free.right() + 1);
    if (narrow > 0 && keepClear.width() - narrow >= free.width() / 3)
        main.resize(main.width() - narrow, main.height());
    other.move(std::min(clearRight() + kGap, free.right() + 1 - otherFrame.width()), top);
}

// Only the minimized bit is taken out of the state, so a window minimized while maximized comes
// back maximized.
void BringToFront(QWidget& window)
{
    // show() alone leaves a minimized window minimized.
    if (window.isMinimized())
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}
