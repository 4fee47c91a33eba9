// SPDX-License-Identifier: GPL-3.0-or-later
// View/Presentation (F11): full screen, one side panel, the learning curve
// below the board, the board fitted, the texts larger, the controls reached
// by the keyboard; F11 or Escape puts back the layout before it exactly.
#include <QApplication>
#include <QDockWidget>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "FormFixture.h"
#include "app/BoardView.h"
#include "app/BoardWidget.h"
#include "app/LearnerPage.h"
#include "app/LearningCurveWindow.h"
#include "app/LivePanel.h"
#include "app/LiveTrainingControl.h"
#include "app/MainMenu.h"
#include "app/PresentationLayout.h"
#include "app/ValueLegendView.h"
#include "app/ViewCommands.h"
#include "commands/LiveTraining.h"

namespace {

// The layout as a reader of the window sees it.
struct Layout {
    // Both are opaque byte strings from Qt. They are only compared for equality, never read, so a
    // single differing byte in a dock's size or place counts as another layout.
    QByteArray geometry, docks;
    Qt::WindowStates state;
    QFont font;
    double zoom = 0;
    bool learnerHidden = false, liveHidden = false, tableHidden = false;
    bool curveIsWindow = false, curveHidden = false;
    QRect curveGeometry;
    QFont curveFont;

    // Reads the window as it is at this moment and changes nothing. Layout requests still waiting
    // in the event loop are not in it, so a caller that wants a settled layout runs the events
    // first.
    explicit Layout(MainWindow& w)
        : geometry(w.saveGeometry()), docks(w.saveState()), state(w.windowState()), font(w.font()),
          zoom(w.boardView().Zoom()), learnerHidden(w.learnerDock()->isHidden()),
          liveHidden(w.live().dock()->isHidden()), tableHidden(w.tableDock()->isHidden()),
          curveIsWindow(w.learningCurve()->isWindow()), curveHidden(w.learningCurve()->isHidden()),
          curveGeometry(w.learningCurve()->geometry()), curveFont(w.learningCurve()->font())
    {
    }
    // Memberwise, so a field added above takes part in the comparison by itself.
    bool operator==(const Layout&) const = default;
};

// Gives a widget's rectangle in the coordinates of its top-level window. Two results can be
// compared only when both widgets share that window. A widget that is a window itself comes out at
// (0, 0), which is why the curve is checked not to be a window before its place is looked at.
QRect InWindow(const QWidget& widget) { return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()); }

} // namespace

// Each test builds its own window through FormFixture and makes it the active one before pressing
// a key, because Qt matches window shortcuts such as F11 only in the active window. The slot
// ending in _data feeds its rows to the slot of the same name.
class TestPresentation : public QObject {
    Q_OBJECT

private slots:
    void f11ShowsTheBoardTheSidePanelAndTheCurveLarger();
    void everyControlIsReachedByTheKeyboard();
    void leavingPutsBackTheLayoutBeforeExactly_data();
    void leavingPutsBackTheLayoutBeforeExactly();
};

void TestPresentation::f11ShowsTheBoardTheSidePanelAndTheCurveLarger()
{
    FormFixture f;
    f.Load({"########", "#C....M#", "########"});
    f.Trigger("Refresh Image");
    // Cells are 20 pixels wide, so (30, 30) is the middle of cell (2, 2), where the cat stands.
    // This settles the colour at the normal size before the scaled board is checked for it.
    QCOMPARE(f.Pixel(30, 30), QColor(0, 0, 255));
    MainWindow& w = f.Form();
    // A copy, used twice: as the base of the ratio while the presentation is on, and as the exact
    // font expected after it.
    const QFont legendBefore = w.view().valueLegend()->font();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_F11);
    QVERIFY(w.presentation().Active());
    QVERIFY(w.menu().presentationAction()->isChecked());
    QVERIFY(w.windowState() & Qt::WindowFullScreen);

    // One side panel on the right: live training in front, the learner a tab.
    QDockWidget* live = w.live().dock();
    QVERIFY(live->isVisible());
    QCOMPARE(w.dockWidgetArea(live), Qt::RightDockWidgetArea);
    QCOMPARE(w.dockWidgetArea(w.learnerDock()), Qt::RightDockWidgetArea);
    QVERIFY(w.tabifiedDockWidgets(live).contains(w.learnerDock()));
    QVERIFY(w.tableDock()->isHidden());
    // The learning curve inside the window, below the board.
    LearningCurveWindow* curve = w.learningCurve();
    QVERIFY(!curve->isWindow());
    QVERIFY(curve->isVisible());
    QWidget* viewport = w.boardView().scrollArea()->viewport();
    // Retried, since the docks reach their final places only as the event loop runs. The two
    // horizontal checks after it rely on that settled layout.
    QTRY_VERIFY(InWindow(*curve).top() >= InWindow(*viewport).bottom());
    QVERIFY(InWindow(*viewport).right() < InWindow(*live).left());
    QVERIFY(InWindow(*curve).right() < InWindow(*live).left());

    // Every text 1.5 times the desktop's.
    const double desktop = QFontInfo(QApplication::font()).pointSizeF();
    // QFontInfo gives the size of the font really used, not the one asked for. The 0.01 allows for
    // rounding in the point size.
    QVERIFY(QFontInfo(live->widget()->font()).pointSizeF() >= 1.5 * desktop - 0.01);
    QVERIFY(QFontInfo(w.live().panel()->statusText()->font()).pointSizeF() >= 1.5 * desktop - 0.01);
    QVERIFY(QFontInfo(curve->font()).pointSizeF() >= 1.5 * desktop - 0.01);
    // The colour bar writes in the board's own font, larger too.
    QVERIFY(QFontInfo(w.view().valueLegend()->font()).pixelSize() >= 1.5 * QFontInfo(legendBefore).pixelSize() - 0.5);

    // The board fills the room it has in one direction, and shows the cat
    // scaled: the middle of its cell is the cat's blue.
    BoardWidget* board = w.board();
    const QSize drawn = w.boardView().Extent();
    // Reads the zoom and the viewport afresh on each call, so it can be polled. A picture of 160 x
    // 60 in a viewport of 800 x 700 is fitted at zoom 5: 800 x 300 stays inside and the width is
    // within 2 pixels of full. At zoom 4.9 it is 784 x 294, which falls short both ways.
    const auto fitted = [&] {
        const QSize scaled = drawn * w.boardView().Zoom();
        return scaled.width() <= viewport->width() && scaled.height() <= viewport->height() &&
               (scaled.width() >= viewport->width() - 2 || scaled.height() >= viewport->height() - 2);
    };
    QTRY_VERIFY(fitted());
    // Taken only once the board is fitted; an earlier value could belong to a passing size of the
    // viewport.
    const double zoom = w.boardView().Zoom();
    QVERIFY2(zoom > 1, qPrintable(QString("zoom %1, viewport %2 x %3, window %4 x %5")
                                      .arg(zoom)
                                      .arg(viewport->width())
                                      .arg(viewport->height())
                                      .arg(w.width())
                                      .arg(w.height())));
    const QImage shown = board->grab().toImage();
    // The cat's cell in board pixels, 21 wide because it takes in the grid line on both sides,
    // turned into the widget's scaled coordinates.
    const QRect cat = board->WidgetRectOf(QRect(20, 20, 21, 21));
    QVERIFY(cat.width() >= int(20 * zoom) - 1);
    // The grabbed image is in device pixels while the rectangle is in logical ones. At a ratio of
    // 2 the point (150, 150) is read at (300, 300).
    QCOMPARE(shown.pixelColor(cat.center() * shown.devicePixelRatioF()), QColor(0, 0, 255));
    QTest::keyClick(&w, Qt::Key_F11);
    QVERIFY(!w.presentation().Active());
    QCOMPARE(w.view().valueLegend()->font(), legendBefore);
}

// Tab reaches the side panel's buttons; Space on Step runs a step.
void TestPresentation::everyControlIsReachedByTheKeyboard()
{
    FormFixture f;
    f.Load({"########", "#C....M#", "########"});
    MainWindow& w = f.Form();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_F11);
    QPushButton* step = w.live().panel()->stepButton();
    w.board()->setFocus();
    // The key goes to whichever widget has the focus, as a user's would. The limit of 80 ends the
    // loop when the focus never arrives, so the comparison below fails instead of the test
    // hanging.
    for (int k = 0; k < 80 && QApplication::focusWidget() != step; ++k)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), step);
    QTest::keyClick(step, Qt::Key_Space);
    QVERIFY(w.live().live().Active());
    // The one Space both started the live run and took exactly its first step.
    QCOMPARE(w.live().live().LastStep().stepInEpisode, std::int64_t(1));
    // View/Learner brings the side panel's other tab, where Tab goes on.
    f.Trigger("Learner");
    QVERIFY(w.presentation().Active());
    QVERIFY(w.learnerDock()->isVisible());
    QVERIFY(w.menu().learnerAction()->isChecked());
    QVERIFY(w.live().dock()->visibleRegion().isEmpty()); // behind its tab
    QWidget* episodes = w.learnerPage()->episodesEdit();
    for (int k = 0; k < 80 && QApplication::focusWidget() != episodes; ++k)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), episodes);
    f.Trigger("Live training");
    // The reverse of the state above: both docks share one place, so bringing one forward must
    // cover the other. An empty visible region tells this where a dock is merely behind its tab.
    QVERIFY(!w.live().dock()->visibleRegion().isEmpty());
    QVERIFY(w.learnerDock()->visibleRegion().isEmpty());
    QVERIFY(w.menu().liveTrainingAction()->isChecked());
    // The View menu's item says how to leave.
    QCOMPARE(w.menu().presentationAction()->shortcut(), QKeySequence(Qt::Key_F11));
    // Sent to the focused widget inside the panel, not to the window, so Escape has to work from
    // wherever Tab has led.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.presentation().Active());
}

void TestPresentation::leavingPutsBackTheLayoutBeforeExactly_data()
{
    QTest::addColumn<bool>("docksShown");
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("as it starts, F11") << false << false;
    QTest::newRow("every dock and the curve shown, Escape") << true << true;
}

void TestPresentation::leavingPutsBackTheLayoutBeforeExactly()
{
    QFETCH(bool, docksShown);
    QFETCH(bool, byEscape);
    FormFixture f;
    f.Load({"##########", "#C......M#", "##########"});
    MainWindow& w = f.Form();
    // Moves the layout away from its starting values, the curve by (7, 5) and the zoom by one
    // step. Going back to defaults instead of to the saved layout would then fail this row.
    if (docksShown) {
        f.Trigger("Learner");
        f.Trigger("Live training");
        f.Trigger("Learning curve");
        w.learningCurve()->move(w.learningCurve()->pos() + QPoint(7, 5));
        w.boardView().ZoomIn();
    }
    // Lets pending layout work finish first; otherwise the snapshot could hold sizes that change
    // without F11.
    QApplication::processEvents();
    const Layout before(w);
    // The window's own focus child, which it keeps even while it is not active. It may be null,
    // and then null is expected back.
    QWidget* const focusBefore = w.focusWidget();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_F11);
    QVERIFY(w.presentation().Active());
    // Without a change here the comparisons after leaving would prove nothing.
    QVERIFY(!(Layout(w) == before));
    QApplication::processEvents();
    QTest::keyClick(&w, byEscape ? Qt::Key_Escape : Qt::Key_F11);
    QVERIFY(!w.presentation().Active());
    QVERIFY(!w.menu().presentationAction()->isChecked());
    QVERIFY(!w.presentation().curveDock());
    QTest::qWait(300); // the window system's own leaving of full screen
    const Layout after(w);
    // Compared field by field instead of with ==, so that a failure names the part that was not
    // put back.
    QCOMPARE(after.state, before.state);
    QCOMPARE(after.geometry, before.geometry);
    QCOMPARE(after.docks, before.docks);
    QCOMPARE(after.font, before.font);
    QCOMPARE(after.zoom, before.zoom);
    QCOMPARE(after.learnerHidden, before.learnerHidden);
    QCOMPARE(after.liveHidden, before.liveHidden);
    QCOMPARE(after.tableHidden, before.tableHidden);
    // Expected true outright: in both rows the curve is a window of its own outside the
    // presentation.
    QCOMPARE(after.curveIsWindow, true);
    QCOMPARE(after.curveHidden, before.curveHidden);
    QCOMPARE(after.curveGeometry, before.curveGeometry);
    QCOMPARE(after.curveFont, before.curveFont);
    QCOMPARE(w.focusWidget(), focusBefore);
    // An equal font is not enough. A font set explicitly on the window would compare equal too,
    // but the window would no longer simply take the application's.
    QVERIFY(w.testAttribute(Qt::WA_SetFont) == false);
    // The curve's own Escape closes it again, once it is its own window.
    if (docksShown) {
        QApplication::setActiveWindow(w.learningCurve());
        QTest::keyClick(w.learningCurve(), Qt::Key_Escape);
        QVERIFY(w.learningCurve()->isHidden());
    }
}

QTEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
