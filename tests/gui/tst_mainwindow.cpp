// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its menu, options panel and table grid, the window-level
// commands, the board image and the handler wrapper.
#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <climits>

#include "FormFixture.h"
#include "app/BoardWidget.h"
#include "app/ImageCanvas.h"
#include "app/OptionsPanel.h"
#include "app/QtChaseTimer.h"
#include "app/QtUserInterface.h"
#include "commands/BoardCommands.h"
#include "drawing/BoardDrawing.h"
#include "model/Errors.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);

QStringList Captions(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* a : actions)
        captions << MenuCaption(*a);
    return captions;
}

QString Caption(QObject* control)
{
    if (auto* box = qobject_cast<QGroupBox*>(control))
        return box->title();
    return control->property("text").toString();
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void windowHasItsCaptionAndSize();

    void menuCaptionsAreInOrder_data();
    void menuCaptionsAreInOrder();
    void refreshImageSitsOnTheMenuBarAndActs();
    void f10OpensTheMenusForTheKeyboard();

    void panelControlsStartAsDesigned_data();
    void panelControlsStartAsDesigned();
    void panelAndGridStartHiddenInPlace();

    void firstActivationSetsCellSizeAndDirectionsOnce();

    void helpShowsColoursThenRedraws();

    void hotKeyF_data();
    void hotKeyF();

    void greedBoxesFollowSmartBoxes_data();
    void greedBoxesFollowSmartBoxes();
    void disabledGreedBoxKeepsItsState();

    void dragOverMovesPanel_data();
    void dragOverMovesPanel();
    void draggingThePanelWithTheMouse();
    void pressOnAControlDoesNotDragThePanel();
    void optionsShowsPanelAtItsLastPlaceAndCloseHidesIt();

    void refreshImagePixels_data();
    void refreshImagePixels();
    void cellNumbersAppearInEmptyCellsOnly();
    void imageSurvivesResizeAndCovering();
    void largeBoardIsReachable();
    void changedCellsAloneAreRepainted();
    void eraseFillsWithTheWindowBackground();

    void boardReportsLeftClicksInImagePixels_data();
    void boardReportsLeftClicksInImagePixels();

    void guardShowsErrorsAndTheProgramGoesOn_data();
    void guardShowsErrorsAndTheProgramGoesOn();
    void guardKeepsWhatTheHandlerDrewBeforeFailing();

    void statusTextPersistsWhileMenusAreHovered();

    void chaseTimerRunsOnlyWithAUsableInterval_data();
    void chaseTimerRunsOnlyWithAUsableInterval();
    void timer1StartsDisabledAt100ms();

    void exitClosesWithoutQuestionAndStopsTheChase();
};

void TestMainWindow::windowHasItsCaptionAndSize()
{
    FormFixture f;
    QCOMPARE(f.Form().windowTitle(), QString("Mazora builder"));
    QCOMPARE(f.Form().size(), QSize(710, 617));
}

void TestMainWindow::menuCaptionsAreInOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("bar") << "" << QStringList{"File", "Edit", "Build", "Refresh Image", "Simulate", "View", "Help"};
    QTest::newRow("File")
        << "File1"
        << QStringList{"New", "Open",      "Open recording...", "Open Recent",     "Examples", "Save", "Save As...",
                       "",    "Import...", "Export maze as...", "Export image...", "",         "Exit"};
    QTest::newRow("Edit") << "EditMenu" << QStringList{"Undo", "Redo"};
    QTest::newRow("Build") << "Build1" << QStringList{"Wall",  "Robot1", "Robot2",      "Cliff", "Hole", "Reward cell",
                                                      "World", "Clear",  "Random maze", "Help",  "End"};
    QTest::newRow("Simulate") << "Simulate1" << QStringList{"Start", "Stop", "Options", "", "Reset positions"};
}

// The menu items and their captions, in the listed order; View, Edit, Random
// maze, Help, Reset positions and the File items beyond New, Open, Save and
// Exit are the program's additions.
void TestMainWindow::menuCaptionsAreInOrder()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, captions);
    FormFixture f;
    if (menu.isEmpty()) {
        QCOMPARE(Captions(f.Form().menuBar()->actions()), captions);
    } else {
        auto* m = f.Control<QMenu>(menu.toLatin1().constData());
        QVERIFY(m);
        QCOMPARE(Captions(m->actions()), captions);
    }
}

// Keyboard-only use: F10 opens the File menu, the arrow keys walk the bar's
// menus (over "Refresh Image", which has none) and Return runs the item.
void TestMainWindow::f10OpensTheMenusForTheKeyboard()
{
    FormFixture f;
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QTest::keyClick(&f.Form(), Qt::Key_F10);
    QCOMPARE(QApplication::activePopupWidget(), f.Control<QMenu>("File1"));
    QTest::keyClick(f.Control<QMenu>("File1"), Qt::Key_Down);
    QCOMPARE(f.Control<QMenu>("File1")->activeAction(), f.Action("New"));
    // Edit, Build, Refresh Image, Simulate, View.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : f.Form().menuBar(),
                        Qt::Key_Right);
    QMenu* view = f.Control<QMenu>("View1");
    QTRY_COMPARE(QApplication::activePopupWidget(), view);
    QCOMPARE(view->activeAction(), f.Action("Show policy"));
    QVERIFY(!f.Action("Show policy")->isChecked());
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(f.Action("Show policy")->isChecked());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

// "Refresh Image" is an item of the bar itself, not a menu, and acts when chosen.
void TestMainWindow::refreshImageSitsOnTheMenuBarAndActs()
{
    FormFixture f;
    QAction* refresh = f.Form().menu().refreshAction();
    QVERIFY(f.Form().menuBar()->actions().contains(refresh));
    QVERIFY(!refresh->menu());
    f.Load({"..", ".."});
    QCOMPARE(f.Pixel(10, 10), f.Background());
    QMenuBar* bar = f.Form().menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(refresh).center());
    QCOMPARE(f.Pixel(10, 10), kWhite);
    QCOMPARE(f.Pixel(20, 10), kBlack);
}

void TestMainWindow::panelControlsStartAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("checked"); // -1: not a check box or radio button
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Label1") << "Label1"
                            << "panel1"
                            << "Options" << -1 << true;
    QTest::newRow("Label2") << "Label2"
                            << "panel1"
                            << "Movement speed<10000" << -1 << true;
    QTest::newRow("Edit1") << "Edit1"
                           << "panel1"
                           << "50" << -1 << true;
    QTest::newRow("Button4") << "Button4"
                             << "panel1"
                             << "Go" << -1 << true;
    QTest::newRow("CheckBox2") << "CheckBox2"
                               << "panel1"
                               << "Smart cat" << 0 << true;
    QTest::newRow("CheckBox1") << "CheckBox1"
                               << "panel1"
                               << "Smart mouse" << 1 << true;
    QTest::newRow("GreedC") << "GreedC"
                            << "panel1"
                            << "Greed cat" << 0 << false;
    // Enabled by the first activation, since "Smart mouse" is on.
    QTest::newRow("Greedm") << "Greedm"
                            << "panel1"
                            << "Greed Mouse" << 0 << true;
    QTest::newRow("GroupBox2") << "GroupBox2"
                               << "panel1"
                               << "Q tables" << -1 << true;
    QTest::newRow("Button2") << "Button2"
                             << "GroupBox2"
                             << "Show" << -1 << true;
    QTest::newRow("Button3") << "Button3"
                             << "GroupBox2"
                             << "Hide" << -1 << true;
    QTest::newRow("RadioButton4") << "RadioButton4"
                                  << "GroupBox2"
                                  << "Cat" << 1 << true;
    QTest::newRow("RadioButton5") << "RadioButton5"
                                  << "GroupBox2"
                                  << "Mouse" << 0 << true;
    QTest::newRow("Button8") << "Button8"
                             << "GroupBox2"
                             << "Update" << -1 << true;
    QTest::newRow("Button5") << "Button5"
                             << "panel1"
                             << "Q-Learn" << -1 << true;
    QTest::newRow("Button7") << "Button7"
                             << "panel1"
                             << "Without Stop" << -1 << true;
    QTest::newRow("GroupBox1") << "GroupBox1"
                               << "panel1"
                               << "Reset Q table" << -1 << true;
    QTest::newRow("RadioButton1") << "RadioButton1"
                                  << "GroupBox1"
                                  << "Cat" << 0 << true;
    QTest::newRow("RadioButton2") << "RadioButton2"
                                  << "GroupBox1"
                                  << "Mouse" << 0 << true;
    QTest::newRow("RadioButton3") << "RadioButton3"
                                  << "GroupBox1"
                                  << "Both" << 1 << true;
    QTest::newRow("Button6") << "Button6"
                             << "GroupBox1"
                             << "OK" << -1 << true;
    QTest::newRow("Button1") << "Button1"
                             << "panel1"
                             << "Close options panel" << -1 << true;
}

// Every control of the options panel: its place, caption and initial state.
void TestMainWindow::panelControlsStartAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(int, checked);
    QFETCH(bool, enabled);
    FormFixture f;
    auto* control = f.Control<QWidget>(name.toLatin1().constData());
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(Caption(control), caption);
    if (checked >= 0) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        QVERIFY(button);
        QCOMPARE(button->isChecked(), checked == 1);
    }
    QCOMPARE(control->isEnabled(), enabled);
}

// The panel and the grid both hidden at start; the panel floats over the
// board area, the grid sits in a dock on the window's right.
void TestMainWindow::panelAndGridStartHiddenInPlace()
{
    FormFixture f;
    MainWindow& form = f.Form();
    QVERIFY(!form.optionsPanel()->isVisible());
    QCOMPARE(form.optionsPanel()->size(), QSize(374, 262));
    QVERIFY(!form.tableGrid()->isVisible());
    QWidget* area = form.centralWidget();
    QCOMPARE(form.optionsPanel()->parentWidget(), area);
    QDockWidget* dock = form.tableDock();
    QCOMPARE(form.tableGrid()->parentWidget(), dock);
    QCOMPARE(form.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    QVERIFY(dock->features().testFlag(QDockWidget::DockWidgetMovable));
    QVERIFY(dock->features().testFlag(QDockWidget::DockWidgetClosable));
    QVERIFY(dock->features().testFlag(QDockWidget::DockWidgetFloatable));
    QCOMPARE(form.tableGrid()->horizontalHeader()->defaultSectionSize(), 44);
    QCOMPARE(form.tableGrid()->verticalHeader()->defaultSectionSize(), 15);
}

// The first activation sets the cell size and both directions, and runs once.
void TestMainWindow::firstActivationSetsCellSizeAndDirectionsOnce()
{
    FormFixture f([](FormFixture& g) { g.random.integers = {3, 1}; });
    QCOMPARE(int(f.W().Maze.CellSize), 20);
    QCOMPARE(int(f.W().Chase.MouseDir), 3);
    QCOMPARE(int(f.W().Chase.CatDir), 1);
    QCOMPARE(f.random.draws, (std::vector<std::string>{"R", "i4", "i4"}));

    f.W().Maze.CellSize = 7;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&f.Form(), &activate);
    f.Form().hide();
    f.Form().show();
    QCOMPARE(int(f.W().Maze.CellSize), 7);
    QCOMPARE(f.random.randomizeCount, 1);
}

// Help shows the colours, and the board is redrawn only after the box is closed.
void TestMainWindow::helpShowsColoursThenRedraws()
{
    FormFixture f;
    f.Load({"M.", ".C"});
    QColor duringBox;
    f.ui.duringModal = [&] { duringBox = f.Pixel(10, 10); };
    f.Trigger("Help");
    QCOMPARE(f.ui.messages, (std::vector<std::string>{std::string("|Cat - Blue|  |Mouse - Green|") + LessonCellsHelp}));
    QCOMPARE(duringBox, f.Background());
    QCOMPARE(f.Pixel(10, 10), kGreen);
    QCOMPARE(f.Pixel(30, 30), kBlue);
}

void TestMainWindow::hotKeyF_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("focused"); // a control with the focus, or none
    QTest::addColumn<bool>("message");
    QTest::newRow("f") << 'f' << "" << true;
    QTest::newRow("F") << 'F' << "" << false;
    QTest::newRow("g") << 'g' << "" << false;
    QTest::newRow("f into Edit1") << 'f' << "Edit1" << false;
    // A button lets the key through to its parents; the window still must not answer.
    QTest::newRow("f on Button4") << 'f' << "Button4" << false;
    // Closing the panel takes the focus away from its button: the window answers again.
    QTest::newRow("f after closing the panel") << 'f' << "Button1" << true;
}

// "use menu" for a lower-case f that reaches the window itself, nothing else.
void TestMainWindow::hotKeyF()
{
    QFETCH(char, key);
    QFETCH(QString, focused);
    QFETCH(bool, message);
    FormFixture f;
    f.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Form()));
    if (!focused.isEmpty()) {
        f.Trigger("Options");
        auto* control = f.Control<QWidget>(focused.toLatin1().constData());
        control->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        if (focused == "Button1") {
            f.Click(control);
            QVERIFY(!f.Form().optionsPanel()->isVisible());
        }
    } else {
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }
    f.Type(key);
    const std::vector<std::string> expected =
        message ? std::vector<std::string>{"use menu"} : std::vector<std::string>{};
    QCOMPARE(f.ui.messages, expected);
}

void TestMainWindow::greedBoxesFollowSmartBoxes_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("greedMouseEnabled");
    QTest::addColumn<bool>("greedCatEnabled");
    QTest::newRow("start") << QStringList{} << true << false;
    QTest::newRow("smart mouse off") << QStringList{"CheckBox1"} << false << false;
    QTest::newRow("smart mouse off and on") << QStringList{"CheckBox1", "CheckBox1"} << true << false;
    QTest::newRow("smart cat on") << QStringList{"CheckBox2"} << true << true;
    QTest::newRow("smart cat on and off") << QStringList{"CheckBox2", "CheckBox2"} << true << false;
}

// "Greed Mouse" is enabled exactly when "Smart mouse" is on, "Greed cat" when "Smart cat" is.
void TestMainWindow::greedBoxesFollowSmartBoxes()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, greedMouseEnabled);
    QFETCH(bool, greedCatEnabled);
    FormFixture f;
    f.Trigger("Options");
    for (const QString& name : clicks)
        f.Click(f.Control<QWidget>(name.toLatin1().constData()));
    QCOMPARE(f.Form().optionsPanel()->greedMouseBox()->isEnabled(), greedMouseEnabled);
    QCOMPARE(f.Form().optionsPanel()->greedCatBox()->isEnabled(), greedCatEnabled);
}

// A box that gets disabled keeps its own on/off state.
void TestMainWindow::disabledGreedBoxKeepsItsState()
{
    FormFixture f;
    f.Trigger("Options");
    f.Click(f.Form().optionsPanel()->greedMouseBox());
    QVERIFY(f.Form().optionsPanel()->greedMouseBox()->isChecked());
    f.Click(f.Form().optionsPanel()->smartMouseBox());
    QVERIFY(!f.Form().optionsPanel()->greedMouseBox()->isEnabled());
    QVERIFY(f.Form().optionsPanel()->greedMouseBox()->isChecked());
}

void TestMainWindow::dragOverMovesPanel_data()
{
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("width 374") << QRect(100, 50, 374, 262) << QPoint(200, 60) << QPoint(113, 65);
    // width / 2 rounded half to even: 186.5 -> 186, 187.5 -> 188.
    QTest::newRow("width 373") << QRect(100, 50, 373, 262) << QPoint(200, 60) << QPoint(114, 65);
    QTest::newRow("width 375") << QRect(100, 50, 375, 262) << QPoint(200, 60) << QPoint(112, 65);
    QTest::newRow("up and left") << QRect(-5, -5, 374, 262) << QPoint(10, 5) << QPoint(-182, -45);
}

// The panel's middle follows the pointer, its top stays 45 pixels above it.
void TestMainWindow::dragOverMovesPanel()
{
    QFETCH(QRect, panel);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, moved);
    FormFixture f;
    f.Form().optionsPanel()->setGeometry(panel);
    f.Form().optionsPanel()->DragOver(pointer.x(), pointer.y());
    QCOMPARE(f.Form().optionsPanel()->pos(), moved);
}

// Pressing the free area drags; each move is a drag-over; the release redraws the board.
void TestMainWindow::draggingThePanelWithTheMouse()
{
    FormFixture f;
    f.Load({"M.", ".C"});
    f.Trigger("Options");
    OptionsPanel* panel = f.Form().optionsPanel();
    panel->move(100, 50);
    f.Form().Guard([&] { f.Form().canvas().Erase(); });
    QCOMPARE(f.Pixel(10, 10), f.Background());

    SendMouse(panel, QEvent::MouseButtonPress, QPoint(150, 60), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(panel->Dragging());
    SendMouse(panel, QEvent::MouseMove, QPoint(200, 60), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(panel->pos(), QPoint(113, 65));
    SendMouse(panel, QEvent::MouseMove, QPoint(190, 50), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(panel->pos(), QPoint(116, 70));
    QCOMPARE(f.Pixel(10, 10), f.Background());
    SendMouse(panel, QEvent::MouseButtonRelease, QPoint(190, 50), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!panel->Dragging());
    QCOMPARE(f.Pixel(10, 10), kGreen);
}

// Controls on the panel keep their presses: no drag starts there.
void TestMainWindow::pressOnAControlDoesNotDragThePanel()
{
    FormFixture f;
    f.Trigger("Options");
    OptionsPanel* panel = f.Form().optionsPanel();
    const QPoint start = panel->pos();
    for (QWidget* control : {static_cast<QWidget*>(f.Form().optionsPanel()->speedLabel()),
                             static_cast<QWidget*>(f.Form().optionsPanel()->resetGroup())}) {
        const QPoint at = control->mapTo(panel, control->rect().center());
        QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
        SendMouse(panel, QEvent::MouseMove, at + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
        QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
        QVERIFY(!panel->Dragging());
        QCOMPARE(panel->pos(), start);
    }
}

// Options redraws and shows the panel where it was last; "Close options panel" hides and redraws.
void TestMainWindow::optionsShowsPanelAtItsLastPlaceAndCloseHidesIt()
{
    FormFixture f;
    f.Load({"M.", ".C"});
    f.Trigger("Options");
    QVERIFY(f.Form().optionsPanel()->isVisible());
    // Beside the board, not over it.
    const QScrollArea* scroll = f.Control<QScrollArea>("BoardScroll");
    QVERIFY(f.Form().optionsPanel()->x() >= scroll->geometry().right());
    QCOMPARE(f.Pixel(10, 10), kGreen);

    f.Form().optionsPanel()->DragOver(250, 100);
    const QPoint last = f.Form().optionsPanel()->pos();
    f.Form().Guard([&] { f.Form().canvas().Erase(); });
    f.Click(f.Form().optionsPanel()->closeButton());
    QVERIFY(!f.Form().optionsPanel()->isVisible());
    QCOMPARE(f.Pixel(10, 10), kGreen);

    f.Trigger("Options");
    QVERIFY(f.Form().optionsPanel()->isVisible());
    QCOMPARE(f.Form().optionsPanel()->pos(), last);
}

void TestMainWindow::refreshImagePixels_data()
{
    // The maze:  M . .      cell (x, y) covers columns (x-1)*20+2 .. x*20-2
    //            # 9 C      '9' is a code without a colour
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("color");
    QTest::newRow("mouse") << QPoint(10, 10) << kGreen;
    QTest::newRow("mouse square starts at 2") << QPoint(2, 2) << kGreen;
    QTest::newRow("mouse square ends at 18") << QPoint(18, 18) << kGreen;
    QTest::newRow("white gap before the grid line") << QPoint(19, 10) << kWhite;
    QTest::newRow("wall") << QPoint(10, 30) << kBlack;
    QTest::newRow("cat") << QPoint(50, 30) << kBlue;
    QTest::newRow("empty cell") << QPoint(30, 10) << kWhite;
    QTest::newRow("unknown code left white") << QPoint(30, 30) << kWhite;
    QTest::newRow("unknown code corner") << QPoint(22, 22) << kWhite;
    QTest::newRow("vertical grid line") << QPoint(40, 10) << kBlack;
    QTest::newRow("horizontal grid line") << QPoint(30, 20) << kBlack;
    QTest::newRow("grid line on column 0") << QPoint(0, 10) << kBlack;
    QTest::newRow("frame on row 1") << QPoint(30, 1) << kBlack;
    QTest::newRow("inside the frame") << QPoint(30, 2) << kWhite;
    QTest::newRow("frame on the right") << QPoint(59, 10) << kBlack;
    QTest::newRow("grid line on the right") << QPoint(60, 10) << kBlack;
    QTest::newRow("last grid row") << QPoint(30, 40) << kBlack;
    QTest::newRow("cell before the right frame") << QPoint(58, 10) << kWhite;
}

// "Refresh Image" draws field, frame, cells and grid lines by the pixel rules.
void TestMainWindow::refreshImagePixels()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, color);
    FormFixture f;
    f.Load({"M..", "#9C"});
    f.Trigger("Refresh Image");
    QCOMPARE(f.Pixel(pixel.x(), pixel.y()), color);
    // Beyond the board the window's background shows.
    QCOMPARE(f.Pixel(70, 10), f.Background());
    QCOMPARE(f.Pixel(30, 50), f.Background());
}

// The cell numbers land in empty cells (and cells of unknown code) only.
void TestMainWindow::cellNumbersAppearInEmptyCellsOnly()
{
    FormFixture f;
    f.Load({".M.", "#9."});
    f.Trigger("Refresh Image");
    f.Trigger("Options");
    f.Click(f.Form().optionsPanel()->titleLabel());
    // Text in the cell, starting 4 pixels in from its corner.
    for (const QPoint cell : {QPoint(1, 1), QPoint(2, 2), QPoint(3, 1), QPoint(3, 2)}) {
        const QRect square = SquareOfCell(cell.x(), cell.y(), 20);
        QVERIFY2(f.AnyPixel(square, kBlack),
                 qPrintable(QString("no number in cell %1,%2").arg(cell.x()).arg(cell.y())));
        QVERIFY(f.AllPixels(QRect(square.left(), square.top(), 2, square.height()), kWhite));
    }
    QVERIFY(f.AllPixels(SquareOfCell(1, 2, 20), kBlack)); // wall: counted, not numbered
    QVERIFY(f.AllPixels(SquareOfCell(2, 1, 20), kGreen)); // mouse: counted, not numbered
    // Nothing else of the board changed: the grid lines are still there.
    QVERIFY(f.AllPixels(QRect(1, 20, 59, 1), kBlack));
    QVERIFY(f.AllPixels(QRect(20, 1, 1, 39), kBlack));
    QVERIFY(f.AllPixels(QRect(40, 1, 1, 39), kBlack));
    // The digits are drawn without antialiasing: only the board's colours appear
    // (and the background in the corners no line reaches).
    for (int y = 0; y <= 40; ++y)
        for (int x = 0; x <= 60; ++x) {
            const QColor c = f.Pixel(x, y);
            QVERIFY2(c == kBlack || c == kWhite || c == kGreen || c == f.Background(),
                     qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
}

// The board is kept in an image: resizing or covering the window loses nothing.
void TestMainWindow::imageSurvivesResizeAndCovering()
{
    FormFixture f;
    f.Load({"M.", ".C"});
    f.Trigger("Refresh Image");
    const QImage before = f.Image().copy(0, 0, 41, 41);
    QScrollArea* scroll = f.Control<QScrollArea>("BoardScroll");
    f.Form().resize(300, 200);
    // The small board fits: no scrolling over empty background.
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    f.Form().resize(1000, 800);
    f.Form().tableGrid()->show();
    f.Form().tableGrid()->hide();
    QCOMPARE(f.Image().copy(0, 0, 41, 41), before);
    // The image covers the visible area.
    QVERIFY(f.Image().width() >= scroll->viewport()->width());
    QVERIFY(f.Image().height() >= scroll->viewport()->height());
    // And the widget shows what the image holds.
    const QImage shown = f.Form().board()->grab(QRect(0, 0, 41, 41)).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, before);
}

// A 70 x 50 board of 20-pixel cells (1400 x 1000 pixels) is drawn whole and can be scrolled to.
void TestMainWindow::largeBoardIsReachable()
{
    FormFixture f;
    std::vector<std::string> rows(50, std::string(70, '.'));
    rows[49][69] = 'C';
    f.Load(rows);
    f.Trigger("Refresh Image");
    QCOMPARE(f.Pixel(69 * 20 + 10, 49 * 20 + 10), kBlue);
    QCOMPARE(f.Pixel(1400, 500), kBlack);
    QCOMPARE(f.Pixel(700, 1000), kBlack);
    QVERIFY(f.Form().board()->width() >= 1401);
    QVERIFY(f.Form().board()->height() >= 1001);
    QScrollArea* scroll = f.Control<QScrollArea>("BoardScroll");
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);

    // A new, small board wipes the image; the scroll range shrinks with it.
    f.Form().Guard([&] { f.Form().canvas().Erase(); });
    f.Load({"M.", ".C"});
    f.Trigger("Refresh Image");
    QCOMPARE(f.Pixel(10, 10), kGreen);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    QCOMPARE(f.Form().board()->size(), scroll->viewport()->size());
}

// A command that paints two cells far apart repaints those cells, not the board between.
void TestMainWindow::changedCellsAloneAreRepainted()
{
    FormFixture f;
    std::vector<std::string> rows(10, std::string(10, '.'));
    f.Load(rows);
    f.Trigger("Refresh Image");
    auto* canvas = dynamic_cast<ImageCanvas*>(&f.Form().canvas());
    QVERIFY(canvas);
    QVERIFY(canvas->TakeDamageRegion().isEmpty());
    PaintCellSquare(f.W(), *canvas, 1, 1);
    PaintCellSquare(f.W(), *canvas, 10, 10);
    const QRegion damage = canvas->TakeDamageRegion();
    QVERIFY(damage.contains(QPoint(10, 10)));
    QVERIFY(damage.contains(QPoint(190, 190)));
    QVERIFY(!damage.contains(QPoint(100, 100)));
}

// A wipe of the board fills the whole image with the window's background colour.
void TestMainWindow::eraseFillsWithTheWindowBackground()
{
    FormFixture f;
    f.Load({"M.", ".C"});
    f.Trigger("Refresh Image");
    f.Form().Guard([&] { f.Form().canvas().Erase(); });
    QVERIFY(f.Background() != kWhite);
    QVERIFY(f.AllPixels(f.Image().rect(), f.Background()));
}

void TestMainWindow::boardReportsLeftClicksInImagePixels_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("reported");
    QTest::newRow("left") << int(Qt::LeftButton) << true;
    QTest::newRow("right") << int(Qt::RightButton) << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << false;
}

// Only a left click on the board is a board click, at its image pixel; a click takes no focus.
void TestMainWindow::boardReportsLeftClicksInImagePixels()
{
    QFETCH(int, button);
    QFETCH(bool, reported);
    FormFixture f;
    QSignalSpy spy(f.Form().board(), &BoardWidget::clicked);
    f.ClickBoard(33, 44, Qt::MouseButton(button));
    QCOMPARE(spy.count(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(spy.front(), (QList<QVariant>{33, 44}));
    // Only Tab brings the keyboard to the board: a click takes no focus.
    QVERIFY(!(f.Form().board()->focusPolicy() & Qt::ClickFocus));
    QVERIFY(!f.Form().board()->hasFocus());
}

void TestMainWindow::guardShowsErrorsAndTheProgramGoesOn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("integer division") << 0 << "Division by zero.";
    QTest::newRow("not an integer") << 1 << "'x1' is not a valid integer value.";
    QTest::newRow("other exception") << 2 << "vector::_M_range_check.";
    QTest::newRow("ends in a quote") << 3 << "bad 'x'";
}

// A failure in a handler shows in the error box (full stop added) and the program goes on.
void TestMainWindow::guardShowsErrorsAndTheProgramGoesOn()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);
    FormFixture f;
    f.Form().Guard([&] {
        switch (kind) {
        case 0: throw EDivByZero();
        case 1: throw EConvertError::NotInteger("x1");
        case 2: throw std::out_of_range("vector::_M_range_check");
        default: throw ERefused("bad 'x'");
        }
    });
    QCOMPARE(f.ui.errors, (std::vector<std::string>{shown.toStdString()}));
    f.Trigger("Help");
    QCOMPARE(f.ui.messages.size(), std::size_t(1));
}

// What a handler drew before it failed stays and is shown.
void TestMainWindow::guardKeepsWhatTheHandlerDrewBeforeFailing()
{
    FormFixture f;
    f.Load({"M.", ".C"});
    f.Form().Guard([&] {
        DrawBoard(f.W(), f.Form().canvas());
        throw EInvalidOp();
    });
    QCOMPARE(f.ui.errors, (std::vector<std::string>{"Invalid floating point operation."}));
    QCOMPARE(f.Pixel(10, 10), kGreen);
}

// The status text is persistent: hovering menu items does not wipe it.
void TestMainWindow::statusTextPersistsWhileMenusAreHovered()
{
    FormFixture f;
    MainWindow& form = f.Form();
    QtUserInterface ui(&form, form.statusText());
    ui.SetStatusText("Click on the board");
    form.menu().startAction()->setStatusTip("Starts the chase");
    form.menu().simulateMenu()->popup(QPoint(0, 0));
    emit form.menu().startAction()->hovered();
    QStatusTipEvent tip("Starts the chase");
    QApplication::sendEvent(&form, &tip);
    form.menu().simulateMenu()->hide();
    QCOMPARE(form.statusText()->text(), QString("Click on the board"));
    QVERIFY(form.statusText()->isVisible());
    QVERIFY(form.statusBar()->currentMessage().isEmpty());
}

void TestMainWindow::chaseTimerRunsOnlyWithAUsableInterval_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<quint32>("interval");
    QTest::addColumn<bool>("running");
    QTest::newRow("enabled, 100") << true << quint32(100) << true;
    QTest::newRow("enabled, 1") << true << quint32(1) << true;
    QTest::newRow("enabled, 0") << true << quint32(0) << false;
    QTest::newRow("enabled, INT_MAX") << true << quint32(INT_MAX) << true;
    QTest::newRow("enabled, above INT_MAX") << true << quint32(INT_MAX) + 1 << false;
    QTest::newRow("enabled, 4294967295") << true << quint32(4294967295u) << false;
    QTest::newRow("disabled, 100") << false << quint32(100) << false;
}

// The timer fires only when enabled with 1..INT_MAX ms; Qt's own 0 would fire continuously.
void TestMainWindow::chaseTimerRunsOnlyWithAUsableInterval()
{
    QFETCH(bool, enabled);
    QFETCH(quint32, interval);
    QFETCH(bool, running);
    for (const bool enableFirst : {false, true}) {
        QTimer timer;
        QtChaseTimer chase(timer);
        int ticks = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        if (enableFirst) {
            chase.SetEnabled(enabled);
            chase.SetInterval(interval);
        } else {
            chase.SetInterval(interval);
            chase.SetEnabled(enabled);
        }
        QCOMPARE(chase.Enabled(), enabled);
        QCOMPARE(chase.Interval(), interval);
        QCOMPARE(timer.isActive(), running);
        if (running)
            QCOMPARE(timer.interval(), int(interval));
        QCoreApplication::processEvents();
        if (!running)
            QCOMPARE(ticks, 0);
    }
}

// Timer1 starts off at 100 ms.
void TestMainWindow::timer1StartsDisabledAt100ms()
{
    FormFixture f;
    QCOMPARE(f.Form().chaseTimer().Interval(), 100u);
    QVERIFY(!f.Form().chaseTimer().Enabled());
    QVERIFY(!f.Form().tickTimer()->isActive());
}

// Exit closes the window without a question, also while the chase runs.
void TestMainWindow::exitClosesWithoutQuestionAndStopsTheChase()
{
    FormFixture f;
    f.Form().chaseTimer().SetEnabled(true);
    QVERIFY(f.Form().tickTimer()->isActive());
    f.Trigger("Exit");
    QVERIFY(!f.Form().isVisible());
    QVERIFY(!f.Form().tickTimer()->isActive());
    QVERIFY(f.ui.confirmations.empty());
    QVERIFY(f.ui.messages.empty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
