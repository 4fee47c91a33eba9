// SPDX-License-Identifier: GPL-3.0-or-later
// The chase left running in the window, on the real timer at 1 ms: a 70 x 50
// maze made with File/New, the cat trained with "Q-Learn" and hunting with
// "Smart cat", and the user editing walls with clicks and strokes on the
// board between the ticks, placing the mouse again after every capture. The
// board image must show what a full redraw of the world draws whenever the
// ticks pause, and the maze and the tables stay within their bounds. (The
// core soak, tests/core/soak_test.cpp, runs 100,000 ticks of the same tick
// and measures the heap; this one runs the window's own timer and repaints.)
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <random>

#include "FormFixture.h"
#include "app/BoardWidget.h"
#include "commands/BoardCommands.h"
#include "commands/ChaseTimer.h"
#include "model/World.h"

#include "RobotCells.h"
#include "Sanitized.h"

namespace {

#ifdef MAZORA_SANITIZED
constexpr int kTicks = 1000;
#else
constexpr int kTicks = 3000;
#endif
constexpr int kXs = 70, kYs = 50, kCs = 14;

// The first pixel where the board image differs from a full redraw of the
// world onto a fresh image of its size; empty when there is none. A capture's
// red mark would be allowed, but the redraw of Stop follows it at once.
QString FirstDifference(FormFixture& f)
{
    const QImage& actual = f.Image();
    const QImage expected = FullRedraw(f.W(), actual.size(), f.Background());
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x)
            if (((a[x] ^ e[x]) & 0xFFFFFFu) != 0 && (a[x] & 0xFFFFFFu) != 0xFF0000u)
                return QStringLiteral("pixel (%1, %2): %3 where a full redraw draws %4")
                    .arg(x)
                    .arg(y)
                    .arg(a[x] & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                    .arg(e[x] & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    }
    return QString();
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void theChaseRunsOnTheRealTimerWhileTheUserEdits();
};

void TestSoak::theChaseRunsOnTheRealTimerWhileTheUserEdits()
{
    FormFixture f;
    std::mt19937 edits(11);
    auto cell = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(edits); };
    auto pixel = [](int c) { return (c - 1) * kCs + kCs / 2; };
    auto place = [&](QAction* mode, std::uint8_t code) {
        for (int attempt = 0; attempt < 200; ++attempt) {
            const int x = cell(2, kXs - 1), y = cell(2, kYs - 1);
            if (CodeAt(f.W(), x, y) != cellEmpty)
                continue;
            f.Trigger(mode);
            f.ClickBoard(pixel(x), pixel(y));
            QCOMPARE(CodeAt(f.W(), x, y), code);
            break;
        }
        f.Trigger(f.Form().menu().wallAction());
    };

    f.NewMaze(70, 50, 14);
    QCOMPARE(f.W().Maze.XSize, kXs);
    QCOMPARE(f.W().Maze.YSize, kYs);
    place(f.Form().menu().catAction(), cellCat);
    place(f.Form().menu().mouseAction(), cellMouse);
    for (int i = 0; i < 60; ++i) // a few walls inside
        f.ClickBoard(pixel(cell(3, kXs - 2)), pixel(cell(3, kYs - 2)));
    f.Trigger("Options");
    f.Click(f.Form().optionsPanel()->qLearnButton()); // Q-Learn
    f.Click(f.Form().optionsPanel()->smartCatBox());  // Smart cat
    QVERIFY(f.Form().optionsPanel()->smartCatBox()->isChecked());
    f.Form().optionsPanel()->speedEdit()->setText("10000");
    f.Click(f.Form().optionsPanel()->closeButton()); // the panel closes: the board is free for clicks
    f.Trigger("Start");
    QCOMPARE(f.Form().chaseTimer().Interval(), 1u);
    QVERIFY(f.Form().tickTimer()->isActive());

    const int ticksAtStart = f.random.randomizeCount;
    int round = 0;
    while (f.random.randomizeCount - ticksAtStart < kTicks) {
        QTest::qWait(2);
        ++round;
        // Between ticks: a wall clicked, now and then a stroke across cells.
        if (round % 10 == 0)
            f.ClickBoard(pixel(cell(1, kXs)), pixel(cell(1, kYs)));
        if (round % 25 == 0) {
            QWidget* board = f.Form().board();
            const QPoint from(pixel(cell(2, kXs - 1)), pixel(cell(2, kYs - 1)));
            SendMouse(board, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            for (int i = 1; i <= 4; ++i)
                SendMouse(board, QEvent::MouseMove, from + QPoint(cell(-3, 3), cell(-3, 3)) * kCs, Qt::NoButton,
                          Qt::LeftButton);
            SendMouse(board, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
        }
        // A capture stopped the chase: the mouse comes back and it goes on.
        if (!f.Form().tickTimer()->isActive()) {
            place(f.Form().menu().mouseAction(), cellMouse);
            f.Trigger("Start");
        }
        if (round % 50 == 0) {
            const QString difference = FirstDifference(f);
            QVERIFY2(
                difference.isEmpty(),
                qPrintable(
                    QStringLiteral("after %1 ticks, %2").arg(f.random.randomizeCount - ticksAtStart).arg(difference)));
        }
    }

    QCOMPARE(FirstDifference(f), QString());
    QCOMPARE(f.W().Maze.XSize, kXs);
    QCOMPARE(f.W().Maze.YSize, kYs);
    for (int s = 1; s <= kXs * kYs; ++s)
        for (int a = 0; a < ActionCount; ++a)
            QVERIFY(std::isfinite(f.W().Tables.CatTable[s][a]) && std::isfinite(f.W().Tables.MouseTable[s][a]));
    QVERIFY2(f.ui.errors.empty(), f.ui.errors.empty() ? "" : f.ui.errors.front().c_str());
    f.Trigger("Stop");
    QVERIFY(!f.Form().tickTimer()->isActive());
    qInfo().noquote() << QStringLiteral("%1 ticks, %2 captures")
                             .arg(f.random.randomizeCount - ticksAtStart)
                             .arg(f.ui.messages.size());
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
