// The main window: its controls, their connections, and the window-level
// commands (first activation, the hot key, Exit, Help, the options panel).
#include "app/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <exception>

#include "app/BoardWidget.h"
#include "app/ClickableLabel.h"
#include "app/ImageCanvas.h"
#include "app/OptionsPanel.h"
#include "app/QtChaseTimer.h"
#include "app/QtUserInterface.h"
#include "model/Conversions.h"
#include "model/Errors.h"
#include "model/RandomSource.h"
#include "model/World.h"
#include "commands/BoardCommands.h"

namespace {

// Pixels; the grid keeps this width while its height follows the board area.
constexpr int kGridWidth = 292;

// The largest board any drawing can reach: 100 cells of 255 pixels, plus the
// grid line on the far edge.
constexpr std::int64_t kMaxExtent = 100 * 255 + 1;

// A seed from two clock readings. On some platforms both clocks are the same one, and a plain XOR
// of near-equal readings would leave almost nothing. Multiplying one of them first prevents that,
// and because the factor is odd the wrapping 64-bit product loses no information.
std::uint64_t ClockEntropy()
{
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    const auto high = std::chrono::high_resolution_clock::now().time_since_epoch();
    const auto a = std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(steady).count());
    const auto b = std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(high).count());
    return a ^ (b * 0x9E3779B97F4A7C15ull);
}

// The pixels the drawing of the live maze can touch: the white field
// (BoardWidth x BoardHeight) and the cells and grid lines (one more pixel).
QSize BoardExtent(const World& world)
{
    // The sums are done in 64 bits and the cell counts held to 0..100 before multiplying. For 10
    // cells of 20 pixels the grid needs 10 * 20 + 1 = 201 pixels, so a BoardWidth of 200 gives way
    // to 201, while one of 400 wins.
    const auto& maze = world.Maze;
    const std::int64_t cs = maze.CellSize;
    const std::int64_t xs = std::clamp<std::int64_t>(maze.XSize, 0, 100);
    const std::int64_t ys = std::clamp<std::int64_t>(maze.YSize, 0, 100);
    const std::int64_t w = std::max<std::int64_t>(world.BoardWidth, xs * cs + 1);
    const std::int64_t h = std::max<std::int64_t>(world.BoardHeight, ys * cs + 1);
    // The second clamp is for BoardWidth and BoardHeight, which were not limited above: the result
    // stays within 0..25501 and so fits an int.
    return QSize(int(std::clamp<std::int64_t>(w, 0, kMaxExtent)), int(std::clamp<std::int64_t>(h, 0, kMaxExtent)));
}

// Keeps the overlays (options panel, table grid) in place over the board
// area when that area changes size.
class OverlayPlacer final : public QObject {
public:
    // The filter does nothing until it is installed on a widget; 'place' then runs at each resize
    // of that widget.
    OverlayPlacer(QObject* parent, std::function<void()> place) : QObject(parent), place_(std::move(place)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The widget already has its new size when this event arrives, so place_ can read its
        // width and height. The event is not consumed, and the widget's own layout still handles
        // it.
        if (event->type() == QEvent::Resize)
            place_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> place_;
};

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The menu owns the action; the pointer returned is only for reaching it later.
QAction* AddItem(QMenu* menu, const char* caption, const char* name)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// The order of the sections matters: the overlays need the board area, the canvas needs the board,
// the default user interface needs the status label, and the SetUp calls at the end rely on
// everything before them.
TForm1::TForm1(World& world, UserInterface* ui, RandomSource* random, QWidget* parent)
    : QMainWindow(parent), world_(world)
{
    setObjectName("Form1");
    setWindowTitle("Mazora builder");
    move(211, 161);
    resize(710, 617);

    // --- Menu ---
    File1 = Named(menuBar()->addMenu("File"), "File1");
    New1 = AddItem(File1, "New", "New1");
    Open1 = AddItem(File1, "Open", "Open1");
    Save1 = AddItem(File1, "Save", "Save1");
    Exit1 = AddItem(File1, "Exit", "Exit1");
    Build1 = Named(menuBar()->addMenu("Build"), "Build1");
    Wall1 = AddItem(Build1, "Wall", "Wall1");
    Corridor1 = AddItem(Build1, "Robot1", "Corridor1");
    Robot21 = AddItem(Build1, "Robot2", "Robot21");
    Clear1 = AddItem(Build1, "Clear", "Clear1");
    RandomMaze1 = AddItem(Build1, "Random maze", "RandomMaze1");
    Help1 = AddItem(Build1, "Help", "Help1");
    End1 = AddItem(Build1, "End", "End1");
    ReDrawImg1 = menuBar()->addAction("Refresh Image");
    ReDrawImg1->setObjectName("ReDrawImg1");
    Simulate1 = Named(menuBar()->addMenu("Simulate"), "Simulate1");
    Go1 = AddItem(Simulate1, "Start", "Go1");
    Stop1 = AddItem(Simulate1, "Stop", "Stop1");
    Options1 = AddItem(Simulate1, "Options", "Options1");
    View1 = Named(menuBar()->addMenu("View"), "View1");
    ShowPolicy1 = AddItem(View1, "Show policy", "ShowPolicy1");
    ShowPolicy1->setCheckable(true);
    LearningCurve1 = AddItem(View1, "Learning curve", "LearningCurve1");
    LearningCurve1->setCheckable(true);

    // The desktop's usual keys. None is a plain letter: the hot key f must
    // reach the window.
    New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ReDrawImg1->setShortcut(QKeySequence(Qt::Key_F5));
    Go1->setShortcut(QKeySequence(Qt::Key_F9));
    Stop1->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));

    // --- Status bar: one persistent text ---
    StatusBar1 = Named(new QLabel, "StatusBar1");
    // Text that happens to look like markup is shown as it stands.
    StatusBar1->setTextFormat(Qt::PlainText);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(StatusBar1, 1);

    // --- The board area: the board image in a scroll area, the options
    // panel and the table grid over it ---
    auto* central = Named(new QWidget, "BoardArea");
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = Named(new QScrollArea(central), "BoardScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    // A scroll area holding the focus would count as a focused control in keyPressEvent, and the
    // hot key would no longer reach FormKeyPress.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The board keeps its own size and is scrolled when larger than the view, instead of being
    // stretched to fit it.
    scroll->setWidgetResizable(false);
    layout->addWidget(scroll);
    board_ = Named(new BoardWidget, "Board");
    // The cell numbers are drawn in the controls' font.
    QFont controlFont = board_->font();
    // A size in pixels, unlike one in points, does not grow with the screen's resolution; the
    // fixed positions below depend on that.
    controlFont.setPixelSize(11);
    board_->setFont(controlFont);
    scroll->setWidget(board_);
    // The board gets to see the viewport's events before the viewport does.
    scroll->viewport()->installEventFilter(board_);

    panel1 = Named(new OptionsPanel(central), "panel1");
    // The negative corner lets the board area cut off the panel's first 5 pixels at the left and
    // the top, leaving 369 by 257 in view.
    panel1->setGeometry(-5, -5, 374, 262);
    // The panel's layout was made for an 11-pixel font; so are the grid's rows.
    panel1->setFont(controlFont);
    Label1 = Named(new ClickableLabel("Options", panel1), "Label1");
    {
        QFont font("Verdana");
        font.setPixelSize(24);
        Label1->setFont(font);
    }
    Label1->setGeometry(8, 8, 110, 29);
    Label2 = Named(new QLabel("Movement speed<10000", panel1), "Label2");
    Label2->setTextFormat(Qt::PlainText);
    // Kept inside the panel, whatever the font's width.
    Label2->adjustSize();
    // With the panel 374 wide the right limit is 370: a label of 100 pixels stays at 240, one of
    // 150 moves left to 220.
    Label2->move(std::min(240, panel1->width() - 4 - Label2->width()), 62);
    Edit1 = Named(new QLineEdit("50", panel1), "Edit1");
    Edit1->setGeometry(240, 80, 81, 22);
    Button4 = Named(new QPushButton("Go", panel1), "Button4");
    Button4->setGeometry(328, 80, 37, 22);
    CheckBox2 = Named(new QCheckBox("Smart cat", panel1), "CheckBox2");
    CheckBox2->setGeometry(200, 104, 80, 17);
    CheckBox1 = Named(new QCheckBox("Smart mouse", panel1), "CheckBox1");
    CheckBox1->setGeometry(280, 104, 92, 17);
    // Set in code, so no click handler runs; Greedm, disabled below, is brought into line with
    // this box by FormActivate.
    CheckBox1->setChecked(true);
    GreedC = Named(new QCheckBox("Greed cat", panel1), "GreedC");
    GreedC->setGeometry(200, 123, 80, 17);
    // Matches CheckBox2, which starts unchecked; CheckBox2Click changes it from then on.
    GreedC->setEnabled(false);
    Greedm = Named(new QCheckBox("Greed Mouse", panel1), "Greedm");
    Greedm->setGeometry(280, 123, 92, 17);
    Greedm->setEnabled(false);

    GroupBox2 = Named(new QGroupBox("Q tables", panel1), "GroupBox2");
    GroupBox2->setGeometry(8, 104, 185, 78);
    Button2 = Named(new QPushButton("Show", GroupBox2), "Button2");
    Button2->setGeometry(64, 16, 49, 25);
    Button3 = Named(new QPushButton("Hide", GroupBox2), "Button3");
    Button3->setGeometry(120, 16, 49, 25);
    // Radio buttons exclude one another among children of the same parent, so this pair inside
    // GroupBox2 is independent of the three in GroupBox1.
    RadioButton4 = Named(new QRadioButton("Cat", GroupBox2), "RadioButton4");
    RadioButton4->setGeometry(8, 24, 52, 17);
    RadioButton4->setChecked(true);
    RadioButton5 = Named(new QRadioButton("Mouse", GroupBox2), "RadioButton5");
    RadioButton5->setGeometry(8, 48, 60, 17);
    Button8 = Named(new QPushButton("Update", GroupBox2), "Button8");
    Button8->setGeometry(64, 46, 105, 25);

    Button5 = Named(new QPushButton("Q-Learn", panel1), "Button5");
    Button5->setGeometry(8, 192, 89, 25);
    Button7 = Named(new QPushButton("Without Stop", panel1), "Button7");
    Button7->setGeometry(104, 192, 89, 25);

    GroupBox1 = Named(new QGroupBox("Reset Q table", panel1), "GroupBox1");
    GroupBox1->setGeometry(208, 152, 153, 97);
    RadioButton1 = Named(new QRadioButton("Cat", GroupBox1), "RadioButton1");
    RadioButton1->setGeometry(8, 18, 70, 17);
    RadioButton2 = Named(new QRadioButton("Mouse", GroupBox1), "RadioButton2");
    RadioButton2->setGeometry(8, 34, 70, 17);
    RadioButton3 = Named(new QRadioButton("Both", GroupBox1), "RadioButton3");
    RadioButton3->setGeometry(8, 50, 70, 17);
    RadioButton3->setChecked(true);
    Button6 = Named(new QPushButton("OK", GroupBox1), "Button6");
    Button6->setGeometry(8, 72, 137, 20);

    Button1 = Named(new QPushButton("Close options panel", panel1), "Button1");
    Button1->setGeometry(8, 224, 185, 25);
    // An explicit hide keeps the panel hidden when the window is shown; Options1Click brings it
    // up.
    panel1->hide();

    sg = Named(new QTableView(central), "sg");
    sg->setFont(controlFont);
    // A style may set a minimum larger than the 15-pixel rows wanted here, so the minimum is
    // lowered in both headers before the default sizes are given.
    sg->horizontalHeader()->setMinimumSectionSize(1);
    sg->horizontalHeader()->setDefaultSectionSize(44);
    sg->verticalHeader()->setMinimumSectionSize(1);
    sg->verticalHeader()->setDefaultSectionSize(15);
    sg->setSelectionMode(QAbstractItemView::ContiguousSelection);
    sg->setSelectionBehavior(QAbstractItemView::SelectItems);
    sg->setEditTriggers(QAbstractItemView::AllEditTriggers);
    sg->hide();

    auto placeOverlays = [this, central] {
        // Flush with the right edge: in an area 710 wide the grid starts at 710 - 292 = 418. The
        // lambda reads the area's size at each call, so one function serves both the first placing
        // and later resizes.
        sg->setGeometry(central->width() - kGridWidth, 0, kGridWidth, central->height());
    };
    central->installEventFilter(new OverlayPlacer(this, placeOverlays));
    // The filter reacts only to later resizes, so the first placing is done by hand.
    placeOverlays();
    panel1->raise();
    // Raised after the panel, so the grid covers it where the two overlap, until Options1Click
    // raises the panel again.
    sg->raise();

    // --- Timer ---
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    // Works on Timer1 by reference. Timer1 is a child of the window, and children are deleted
    // after the window's members, so it outlives this object.
    chaseTimer_ = std::make_unique<QtChaseTimer>(*Timer1, 100);

    // --- The user, chance and the canvas ---
    if (ui) {
        // A user interface passed in stays the caller's and must outlive the window; ownUi_ is
        // then left empty. The random source below follows the same rule.
        ui_ = ui;
    } else {
        ownUi_ = std::make_unique<QtUserInterface>(this, StatusBar1);
        ui_ = ownUi_.get();
    }
    if (random) {
        random_ = random;
    } else {
        // The first argument is a reading taken now, the second the function itself, from which
        // the generator can get further readings.
        ownRandom_ = std::make_unique<Xoshiro256>(ClockEntropy(), ClockEntropy);
        random_ = ownRandom_.get();
    }
    // The extent is passed as a function, not as a size, because the maze's dimensions change
    // while the canvas lives on.
    canvas_ = std::make_unique<ImageCanvas>(*board_, [this] { return BoardExtent(world_); });

    // --- Connections ---
    connect(New1, &QAction::triggered, this, &TForm1::New1Click);
    connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(Save1, &QAction::triggered, this, &TForm1::Save1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(Wall1, &QAction::triggered, this, &TForm1::Wall1Click);
    connect(Corridor1, &QAction::triggered, this, &TForm1::Corridor1Click);
    connect(Robot21, &QAction::triggered, this, &TForm1::Robot21Click);
    connect(Clear1, &QAction::triggered, this, &TForm1::Clear1Click);
    connect(RandomMaze1, &QAction::triggered, this, &TForm1::RandomMaze1Click);
    connect(Help1, &QAction::triggered, this, &TForm1::Help1Click);
    connect(End1, &QAction::triggered, this, &TForm1::End1Click);
    connect(ReDrawImg1, &QAction::triggered, this, &TForm1::ReDrawImg1Click);
    connect(Go1, &QAction::triggered, this, &TForm1::Go1Click);
    connect(Stop1, &QAction::triggered, this, &TForm1::Stop1Click);
    connect(Options1, &QAction::triggered, this, &TForm1::Options1Click);
    connect(ShowPolicy1, &QAction::triggered, this, &TForm1::ShowPolicy1Click);
    connect(LearningCurve1, &QAction::triggered, this, &TForm1::LearningCurve1Click);

    connect(board_, &BoardWidget::pressed, this, &TForm1::BoardPressed);
    connect(board_, &BoardWidget::dragged, this, &TForm1::BoardDragged);
    connect(board_, &BoardWidget::clicked, this, &TForm1::BoardClicked);
    connect(board_, &BoardWidget::released, this, &TForm1::BoardReleased);
    // The member is declared as a plain QLabel, which has no clicked signal; the cast holds
    // because the constructor created a ClickableLabel.
    connect(static_cast<ClickableLabel*>(Label1), &ClickableLabel::clicked, this, &TForm1::Label1Click);
    connect(panel1, &OptionsPanel::dragOver, this, &TForm1::panel1DragOver);
    connect(panel1, &OptionsPanel::endDrag, this, &TForm1::panel1EndDrag);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    // The clicked signal comes from the user's action and not from setChecked, so code that sets a
    // box must update the dependent box itself.
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm1::CheckBox2Click);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // Last, so that each subsystem finds the controls, the timer, the user interface, the random
    // source and the canvas in place.
    SetUpBuild();
    SetUpChase();
    SetUpTables();
    SetUpFiles();
    SetUpView();
}

TForm1::~TForm1()
{
    // No tick may reach a half-destroyed window.
    if (Timer1)
        Timer1->stop();
}

// Defined here because the header only declares ImageCanvas, and turning it into a Canvas
// reference needs the full class.
Canvas& TForm1::canvas()
{
    return *canvas_;
}

// Qt does not support exceptions passing through its event loop, so a handler's failure ends here.
// Guards may nest, as when one handler calls another: the inner one reports the failure and the
// outer one sees a normal return.
void TForm1::Guard(const std::function<void()>& handler)
{
    auto show = [this](const char* what) {
        try {
            ui().ShowError(ErrorBoxText(what));
        } catch (...) {
            // The error box itself failed; there is nobody left to tell.
        }
    };
    try {
        handler();
    } catch (const MazoraError& e) {
        show(e.what());
    } catch (const std::exception& e) {
        show(e.what());
    } catch (...) {
        show("Unknown error");
    }
    // Runs after a failure too, so whatever the handler drew before it threw still appears on the
    // screen.
    ShowBoardChanges();
}

void TForm1::ShowBoardChanges()
{
    QRegion damage = canvas_->TakeDamageRegion();
    if (damage.isEmpty())
        return;
    // The policy is drawn after the command's own drawing, over it, and the region it touched
    // joins the damage, so that one update repaints both.
    damage += ShowPolicyOver(damage);
    board_->update(damage);
}

// --- Window-level events ---

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The first show counts as the first activation: it comes just before
    // it on a desktop, and alone where nothing activates windows (offscreen,
    // an X server without a window manager).
    if (!activated_)
        FormActivate();
}

// Activation passes on to the base class after the first-time work, whereas a status tip stops
// here: returning true marks it as handled.
bool TForm1::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!activated_)
            FormActivate();
        break;
    case QEvent::StatusTip:
        // Menu hovering would replace the status text; it stays as the
        // commands set it.
        return true;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // The window sees a keystroke only when no control of it has the focus.
    QWidget* focused = QApplication::focusWidget();
    // The application has no focus widget while it is inactive, and the one it has may belong to
    // another window. The window's own remembered focus child is then used instead.
    if (!focused || focused->window() != this)
        focused = focusWidget();
    // A hidden control, such as a field in the closed options panel, does not hold keys back even
    // if it is still the remembered one.
    const bool controlFocused = focused && focused != this && focused->isVisible();
    // Keys without text, such as the arrows or Shift alone, get the default handling as well.
    if (controlFocused || event->text().isEmpty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // One key event can carry several characters; each gets its own call.
    for (const QChar key : event->text())
        FormKeyPress(key);
    event->accept();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing only hides the window unless it is set to be deleted, so without this the chase
    // would go on ticking unseen.
    chaseTimer().SetEnabled(false);
    event->accept();
}

// --- Handlers ---

void TForm1::FormActivate()
{
    if (activated_)
        return;
    // Set before the work starts: an error box shown by Guard takes the activation away, and its
    // return when the box closes would otherwise run all this again.
    activated_ = true;
    Guard([&] {
        world_.Maze.CellSize = 20;
        // Comes before the two draws, so that the starting directions depend on the new seed.
        random().Randomize();
        // The mouse draws before the cat. With a random source of fixed values, swapping these
        // lines would swap the two directions.
        world_.MouseDir = std::uint8_t(random().Random(4));
        world_.CatDir = std::uint8_t(random().Random(4));
        // CheckBox1 was checked in the constructor without a click, so its effect on Greedm is
        // applied here.
        Greedm->setEnabled(CheckBox1->isChecked());
    });
}

void TForm1::FormKeyPress(QChar key)
{
    Guard([&] {
        // Only the lower-case letter matches; with Shift or Caps Lock the key does nothing.
        if (key == QChar(u'f'))
            ui().ShowMessage("use menu");
    });
}

void TForm1::Exit1Click()
{
    // Goes through closeEvent, which stops the chase, just as closing from the title bar does.
    Guard([&] { close(); });
}

void TForm1::Help1Click()
{
    Guard([&] {
        // The board is redrawn only after this call returns; if it throws, Guard reports that and
        // the redraw is skipped.
        ui().ShowMessage("|Cat - Blue|  |Mouse - Green|");
        ::DrawBoard(world_, canvas());
    });
}

void TForm1::Options1Click()
{
    Guard([&] {
        ::DrawBoard(world_, canvas());
        panel1->show();
        // The grid was raised last in the constructor, so without this a visible grid could cover
        // part of the panel.
        panel1->raise();
    });
}

void TForm1::Button1Click()
{
    Guard([&] {
        // The panel is only hidden: its fields and check marks keep their values for the next
        // time.
        panel1->hide();
        ::DrawBoard(world_, canvas());
    });
}

void TForm1::Button4Click()
{
    // The same path as Simulate/Start, so both ways of starting behave alike.
    Guard([&] { Go1Click(); });
}

void TForm1::CheckBox1Click()
{
    // Only availability changes: Greedm keeps its check mark while disabled, so code that reads it
    // must not take a disabled box for an unchecked one.
    Guard([&] { Greedm->setEnabled(CheckBox1->isChecked()); });
}

void TForm1::CheckBox2Click()
{
    // GreedC likewise keeps its check mark when Smart cat is switched off.
    Guard([&] { GreedC->setEnabled(CheckBox2->isChecked()); });
}

void TForm1::panel1DragOver(int X, int Y)
{
    Guard([&] {
        // The panel's middle follows the pointer, its top stays 45 pixels above it.
        const int h = int(RoundHalfEven(panel1->width() / 2.0));
        // X and Y count from the panel's own corner, hence the added position. With a width of
        // 374, h is 187: a pointer at (200, 50) moves the panel 13 right and 5 down, which puts
        // the pointer at (187, 45) within it. An odd width rounds to the even neighbour, so 375
        // gives 188.
        panel1->move(panel1->x() + X - h, panel1->y() + Y - 45);
    });
}

void TForm1::panel1EndDrag()
{
    // Runs once when the drag ends; the moves in between leave the board image alone.
    Guard([&] { ::DrawBoard(world_, canvas()); });
}

void TForm1::ReDrawImg1Click()
{
    Guard([&] { ::DrawBoard(world_, canvas()); });
}

void TForm1::Label1Click()
{
    // Adds the numbers to the image as it stands, without drawing the board first.
    Guard([&] { ::DrawCellNumbers(world_, canvas()); });
}
