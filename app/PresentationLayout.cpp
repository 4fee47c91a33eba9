// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PresentationLayout.h"

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDockWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QLegend>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

#include "app/BoardView.h"
#include "app/BoardWidget.h"
#include "app/LivePanel.h"

namespace {

// Time for the window system to have left full screen.
constexpr int kSettleMs = 250;
// The height of the learning curve below the board, in lines of its font:
// the chart's title, legend, axes' labels and titles, and the plot between.
constexpr int kCurveLines = 17;

QFont Larger(QFont font)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * kPresentationFontScale);
    else if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * kPresentationFontScale)));
    return font;
}

} // namespace

// Everything Leave puts back, as Enter found it.
struct PresentationLayout::Saved {
    Qt::WindowStates state;
    QRect geometry; // the contents' place, as the window had it (not restoreGeometry's guess at a frame)
    QByteArray docks;
    Qt::DockWidgetArea bottomRight = Qt::BottomDockWidgetArea;
    Qt::DockWidgetArea bottomLeft = Qt::BottomDockWidgetArea;
    bool ownFont = false;
    QFont font;
    double zoom = 1;
    bool optionsShown = false;
    QPointer<QWidget> focus; // the window's own focus, put back with the rest
    // The least widths of the docks' scroll areas, made for the desktop's font.
    std::vector<std::pair<QPointer<QScrollArea>, int>> scrollWidths;
    bool learnerHidden = true, liveHidden = true, tableHidden = true;
    // The learning curve's window: its parent, its kind, its place, whether shown.
    QWidget* curveParent = nullptr;
    Qt::WindowFlags curveFlags;
    QRect curveGeometry;
    bool curveShown = false;
    QFont legendFont;
    bool curveOwnFont = false;
    QFont curveFont;
    std::vector<QShortcut*> curveShortcuts; // those it had enabled
    // The chart's fonts, each put back by one call.
    std::vector<std::function<void()>> chartFonts;
};

PresentationLayout::PresentationLayout(QMainWindow& window, const PresentationParts& parts, QObject* parent)
    : QObject(parent), window_(window), parts_(parts)
{
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), &window_);
    escape_->setObjectName("LeavePresentation");
    escape_->setEnabled(false);
    connect(escape_, &QShortcut::activated, this, &PresentationLayout::Leave);
    parts_.board->scrollArea()->viewport()->installEventFilter(this);
    window_.installEventFilter(this);
}

PresentationLayout::~PresentationLayout() = default;

void PresentationLayout::SetActive(bool on)
{
    if (on)
        Enter();
    else
        Leave();
}

void PresentationLayout::Enter()
{
    if (active_)
        return;
    saved_ = std::make_unique<Saved>();
    Saved& s = *saved_;
    s.state = window_.windowState();
    s.geometry = window_.geometry();
    s.docks = window_.saveState();
    s.bottomRight = window_.corner(Qt::BottomRightCorner);
    s.bottomLeft = window_.corner(Qt::BottomLeftCorner);
    s.ownFont = window_.testAttribute(Qt::WA_SetFont);
    s.font = window_.font();
    s.zoom = parts_.board->Zoom();
    s.optionsShown = parts_.optionsPanel && !parts_.optionsPanel->isHidden();
    s.focus = window_.focusWidget();
    s.learnerHidden = parts_.learnerDock->isHidden();
    s.liveHidden = parts_.liveDock->isHidden();
    s.tableHidden = parts_.tableDock->isHidden();
    QWidget& curve = *parts_.curve;
    s.curveParent = curve.parentWidget();
    s.curveFlags = curve.windowFlags();
    s.curveGeometry = curve.geometry();
    s.curveShown = !curve.isHidden();
    s.curveOwnFont = curve.testAttribute(Qt::WA_SetFont);
    s.curveFont = curve.font();
    active_ = true;

    // The fonts first, so that the docks take their sizes from them.
    const QFont desktop = QApplication::font();
    window_.setFont(Larger(desktop));
    if (parts_.valueLegend) {
        s.legendFont = parts_.valueLegend->font();
        parts_.valueLegend->setFont(Larger(s.legendFont));
    }
    curve.setFont(Larger(desktop));
    if (auto* view = curve.findChild<QChartView*>()) {
        QChart* chart = view->chart();
        const QFont title = chart->titleFont(), legend = chart->legend()->font();
        chart->setTitleFont(Larger(title));
        chart->legend()->setFont(Larger(legend));
        s.chartFonts.push_back([chart, title, legend] {
            chart->setTitleFont(title);
            chart->legend()->setFont(legend);
        });
        for (QAbstractAxis* axis : chart->axes()) {
            const QFont labels = axis->labelsFont(), name = axis->titleFont();
            axis->setLabelsFont(Larger(labels));
            axis->setTitleFont(Larger(name));
            s.chartFonts.push_back([axis, labels, name] {
                axis->setLabelsFont(labels);
                axis->setTitleFont(name);
            });
        }
    }

    if (parts_.optionsPanel)
        parts_.optionsPanel->hide();
    parts_.tableDock->hide();
    // The side panel takes the whole height; the curve lies below the board only.
    window_.setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    window_.setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    for (QDockWidget* dock : {parts_.learnerDock, parts_.liveDock}) {
        dock->setFloating(false);
        window_.addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->show();
    }
    // One above the other would not fit a 1280 x 800 screen at the larger
    // fonts: tabs, live training (with its Update panel) in front.
    window_.tabifyDockWidget(parts_.learnerDock, parts_.liveDock);
    parts_.liveDock->raise();
    if (parts_.livePanel)
        parts_.livePanel->SetStacked(true);
    // A dock that scrolls keeps its contents' least width, now at the larger font.
    for (QDockWidget* dock : {parts_.learnerDock, parts_.liveDock})
        if (auto* scroll = qobject_cast<QScrollArea*>(dock->widget()); scroll && scroll->widget()) {
            s.scrollWidths.emplace_back(scroll, scroll->minimumWidth());
            scroll->setMinimumWidth(scroll->widget()->minimumSizeHint().width() +
                                    scroll->verticalScrollBar()->sizeHint().width());
        }

    // The curve's own Escape would close it inside the window.
    for (QShortcut* key : curve.findChildren<QShortcut*>())
        if (key->isEnabled()) {
            key->setEnabled(false);
            s.curveShortcuts.push_back(key);
        }
    curveDock_ = new QDockWidget(tr("Learning curve"), &window_);
    curveDock_->setObjectName("PresentationCurveDock");
    curveDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    curve.setParent(curveDock_, Qt::Widget);
    curveDock_->setWidget(&curve);
    window_.addDockWidget(Qt::BottomDockWidgetArea, curveDock_);
    curveDock_->show();
    curve.show();

    escape_->setEnabled(true);
    window_.showFullScreen();
    // The docks' shares of the screen once the window has its size.
    QTimer::singleShot(0, this, [this] {
        if (!active_)
            return;
        const QRect area = window_.geometry();
        const int side =
            std::max({parts_.learnerDock->sizeHint().width(), parts_.liveDock->sizeHint().width(), area.width() / 3});
        window_.resizeDocks({parts_.learnerDock}, {side}, Qt::Horizontal);
        // The curve takes what a board as wide as the room left leaves of
        // the height, at least two fifths of it, and at least the lines of
        // its font its chart needs not to cut its axes' texts short to "..."
        // (a board as large as 70 x 50 on a 1280 x 800 screen).
        const QSize board = parts_.board->Extent();
        const int column = parts_.board->scrollArea()->height() + curveDock_->height();
        int curveHeight = std::max(column * 2 / 5, kCurveLines * QFontMetrics(parts_.curve->font()).lineSpacing());
        if (board.width() > 0 && board.height() > 0) {
            const int boardHeight = int(double(board.height()) * (area.width() - side) / board.width()) + 8;
            curveHeight = std::max(curveHeight, column - boardHeight);
        }
        window_.resizeDocks({curveDock_.data()}, {std::min(curveHeight, column * 7 / 10)}, Qt::Vertical);
        FitBoard();
    });
    FitBoard();
    emit activeChanged(true);
}

void PresentationLayout::Leave()
{
    if (!active_)
        return;
    active_ = false;
    Saved& s = *saved_;
    escape_->setEnabled(false);

    QWidget& curve = *parts_.curve;
    curve.hide();
    curve.setParent(s.curveParent, s.curveFlags);
    window_.removeDockWidget(curveDock_);
    delete curveDock_;
    for (QShortcut* key : s.curveShortcuts)
        key->setEnabled(true);
    for (const auto& put : s.chartFonts)
        put();
    curve.setFont(s.curveOwnFont ? s.curveFont : QFont());
    curve.setAttribute(Qt::WA_SetFont, s.curveOwnFont);
    curve.setGeometry(s.curveGeometry);
    curve.setVisible(s.curveShown);

    if (parts_.livePanel)
        parts_.livePanel->SetStacked(false);
    for (const auto& [scroll, width] : s.scrollWidths)
        if (scroll)
            scroll->setMinimumWidth(width);
    window_.setFont(s.ownFont ? s.font : QFont());
    window_.setAttribute(Qt::WA_SetFont, s.ownFont);
    if (parts_.valueLegend)
        parts_.valueLegend->setFont(s.legendFont);
    window_.setCorner(Qt::BottomRightCorner, s.bottomRight);
    window_.setCorner(Qt::BottomLeftCorner, s.bottomLeft);
    window_.setWindowState(s.state);
    PutGeometry(s.state, s.geometry);
    // A window system leaves full screen in its own time, and may then put
    // back a geometry of its own: the saved one goes on again after it.
    pendingState_ = s.state;
    pendingGeometry_ = s.geometry;
    QTimer::singleShot(kSettleMs, this, &PresentationLayout::PutGeometryBack);
    window_.restoreState(s.docks);
    parts_.learnerDock->setHidden(s.learnerHidden);
    parts_.liveDock->setHidden(s.liveHidden);
    parts_.tableDock->setHidden(s.tableHidden);
    if (parts_.optionsPanel)
        parts_.optionsPanel->setVisible(s.optionsShown);
    parts_.board->board()->SetZoom(s.zoom);
    if (s.focus && s.focus->isVisible())
        s.focus->setFocus(Qt::OtherFocusReason);
    else if (QWidget* now = window_.focusWidget())
        now->clearFocus();
    saved_.reset();
    emit activeChanged(false);
}

void PresentationLayout::Bring(QDockWidget* dock, QAction* item)
{
    dock->show();
    dock->raise();
    item->setChecked(true);
    if (QWidget* inside = dock->widget())
        inside->setFocus(Qt::TabFocusReason);
}

void PresentationLayout::PutGeometryBack()
{
    if (active_ || pendingGeometry_.isNull() || window_.isFullScreen())
        return;
    const QRect geometry = pendingGeometry_;
    pendingGeometry_ = QRect();
    PutGeometry(pendingState_, geometry);
}

void PresentationLayout::PutGeometry(Qt::WindowStates state, const QRect& geometry)
{
    // A maximized window takes the screen's room; a normal one its own.
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen)) && window_.geometry() != geometry)
        window_.setGeometry(geometry);
}

void PresentationLayout::FitBoard()
{
    if (!active_ || fitQueued_)
        return;
    fitQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        fitQueued_ = false;
        if (active_)
            parts_.board->FitToView();
    });
}

bool PresentationLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (active_ && event->type() == QEvent::Resize && watched == parts_.board->scrollArea()->viewport())
        FitBoard();
    if (!pendingGeometry_.isNull() && watched == &window_ && event->type() == QEvent::WindowStateChange &&
        !window_.isFullScreen())
        QTimer::singleShot(0, this, &PresentationLayout::PutGeometryBack);
    // A window closed while presenting remembers its own layout, not this one.
    if (active_ && event->type() == QEvent::Close && watched == &window_)
        Leave();
    return QObject::eventFilter(watched, event);
}
