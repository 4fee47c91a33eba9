// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/BoardCellInspector.h"
#include "app/BoardView.h"
#include "app/BoardWidget.h"
#include "app/BuildCommands.h"
#include "app/ChaseControl.h"
#include "app/ClickableLabel.h"
#include "app/CommandContext.h"
#include "app/CompareLearnersWindow.h"
#include "app/DockScrolling.h"
#include "app/FileCommands.h"
#include "app/HelpWindows.h"
#include "app/ImageExport.h"
#include "app/LearnerPage.h"
#include "app/LearnerSettingsPart.h"
#include "app/LearningCurve.h"
#include "app/LearningCurveWindow.h"
#include "app/LivePanel.h"
#include "app/LiveTrainingControl.h"
#include "app/MainMenu.h"
#include "app/MazeDocument.h"
#include "app/OptionsPanel.h"
#include "app/PlacingModeView.h"
#include "app/PresentationLayout.h"
#include "app/QtUserInterface.h"
#include "app/RecentFiles.h"
#include "app/StartPage.h"
#include "app/TablesAndTraining.h"
#include "app/UndoHistory.h"
#include "app/UndoKeysToWindow.h"
#include "app/UnsavedChanges.h"
#include "app/ValueLegendView.h"
#include "app/ViewCommands.h"
#include "app/WindowMemory.h"
#include "app/WindowPlacement.h"
#include "app/WorldPage.h"
#include "commands/ChaseTimer.h"
#include "commands/FileFormats.h"
#include "commands/RecordingPlayback.h"
#include "model/Errors.h"
#include "model/ExampleMazes.h"
#include "model/LessonWorld.h"
#include "model/MazeRecord.h"
#include "model/RandomSource.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

// The window's designed size, kept where the screen has room for it.
constexpr QSize kDesignedSize(710, 617);
// The gap between the board and the options panel's place beside it.
constexpr int kPanelGap = 4;

std::uint64_t ClockEntropy()
{
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    const auto high = std::chrono::high_resolution_clock::now().time_since_epoch();
    const auto a = std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(steady).count());
    const auto b = std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(high).count());
    return a ^ (b * 0x9E3779B97F4A7C15ull);
}

} // namespace

MainWindow::MainWindow(World& world, UserInterface* ui, RandomSource* random, QWidget* parent)
    : QMainWindow(parent), world_(world)
{
    setObjectName("Form1");
    setWindowTitle(tr("Mazora builder"));
    resize(kDesignedSize);

    menu_ = new MainMenu(menuBar(), this);

    // --- Status bar: one persistent text ---
    statusText_ = new QLabel;
    statusText_->setObjectName("StatusBar1");
    statusText_->setTextFormat(Qt::PlainText);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusText_, 1);

    // --- The user and chance ---
    if (ui) {
        ui_ = ui;
    } else {
        ownUi_ = std::make_unique<QtUserInterface>(this, statusText_);
        ui_ = ownUi_.get();
    }
    if (random) {
        random_ = random;
    } else {
        ownRandom_ = std::make_unique<Xoshiro256>(ClockEntropy(), ClockEntropy);
        random_ = ownRandom_.get();
    }

    // --- The board area: the board in its scroll area over the value map's
    // colour bar, and beside them the room where the options panel starts;
    // the panel floats over the area ---
    boardArea_ = new QWidget;
    boardArea_->setObjectName("BoardArea");
    setCentralWidget(boardArea_);
    auto* layout = new QHBoxLayout(boardArea_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    boardView_ = new BoardView(world_, boardArea_, this);
    auto* boardColumn = new QVBoxLayout;
    boardColumn->setContentsMargins(0, 0, 0, 0);
    boardColumn->setSpacing(0);
    boardColumn->addWidget(boardView_->scrollArea(), 1);
    layout->addLayout(boardColumn, 1);
    options_ = new OptionsPanel(boardArea_);
    optionsSpace_ = new QWidget(boardArea_);
    optionsSpace_->setObjectName("OptionsSpace");
    optionsSpace_->setFixedWidth(options_->width() + kPanelGap);
    optionsSpace_->hide();
    layout->addWidget(optionsSpace_);
    boardArea_->installEventFilter(this);

    document_ = new MazeDocument(world_, *ui_, *random_, *boardView_, this);
    CommandContext& context = document_->context();
    learnerSettings_ = new LearnerSettingsPart(this);
    build_ = new BuildCommands(context, this);
    chase_ = new ChaseControl(context, *options_, this);
    tables_ = new TablesAndTraining(context, *options_, this);
    files_ = new FileCommands(context, this);
    view_ = new ViewCommands(context, this, menu_->showPolicyAction(), menu_->learningCurveAction());
    view_->SetMousePolicyAction(menu_->showMousePolicyAction());
    boardView_->SetOverlay([this](const QRegion& damage) { return view_->ShowPolicyOver(damage); });
    boardColumn->addWidget(view_->valueLegend(), 0, Qt::AlignLeft);
    auto* inspector =
        new BoardCellInspector(world_, document_->session(), *boardView_->board(), *tables_->tableGrid(), this);
    inspector->SetGameTip([this](int x, int y) { return view_->GameCellTip(x, y); });
    live_ = new LiveTrainingControl(
        context, this, [this] { return learnerPage_->ReadSettings(); }, [this] { return view_->PolicyShown(); });
    live_->SetGameSide([this] { return view_->GameSideShown(); });
    view_->SetLiveGame([this] { return &live_->game(); });
    // Below the board, hidden until View/Live training.
    addDockWidget(Qt::BottomDockWidgetArea, live_->dock());
    live_->dock()->hide();

    // The table grid sits beside the board; the user may move, float or
    // close it.
    addDockWidget(Qt::RightDockWidgetArea, tables_->tableDock());

    // The learner page is a dock of its own on the same side, below the
    // table grid when both are shown: it never covers the board, stays at
    // hand while Q-Learn and the chase run, and grows by rows as settings
    // are added.
    // The world's settings are the maze's, not the learner's: a tab of
    // their own beside the learner's, so the dock stays short enough for a
    // 1280 x 800 screen.
    learnerDock_ = new QDockWidget(tr("Learner"), this);
    learnerDock_->setObjectName("LearnerDock");
    learnerTabs_ = new QTabWidget(learnerDock_);
    learnerTabs_->setObjectName("LearnerTabs");
    learnerPage_ = new LearnerPage(*learnerSettings_, learnerTabs_);
    worldPage_ = new WorldPage(world_, learnerTabs_);
    learnerTabs_->addTab(learnerPage_, tr("Learner"));
    learnerTabs_->addTab(worldPage_, tr("World"));
    learnerDock_->setWidget(learnerTabs_);
    // Docks of fixed rows scroll rather than push the window past the screen.
    ScrollWhenShort(*learnerDock_);
    ScrollWhenShort(*live_->dock());
    learnerDock_->hide();
    addDockWidget(Qt::RightDockWidgetArea, learnerDock_);
    tables_->SetSettingsSource([this] { return learnerPage_->ReadSettings(); });
    tables_->DisableDuringRuns(learnerPage_);
    tables_->DisableDuringRuns(worldPage_);
    tables_->DisableDuringRuns(live_->panel());
    compare_ = new CompareLearnersWindow(this, world_, *learnerSettings_, *ui_);
    tables_->DisableDuringRuns(compare_);
    tables_->DisableDuringRuns(view_->learningCurve());
    unsaved_ = new UnsavedChanges(
        *this, world_, document_->session(), *ui_, document_->history(), [this] { return files_->Save(); }, this);
    recent_ = new RecentFiles(menu_->recentMenu(), this);
    imageExport_ = new ImageExport(context, *view_, this);
    help_ = new HelpWindows(*this, *menuBar(), *ui_, HelpWindows::InstalledManualFile(), this);
    document_->Attach({build_, chase_, tables_, files_, live_, learnerSettings_, worldPage_, unsaved_});
    FillExamplesMenu();
    startPage_ = new StartPage(menu_->newAction(), menu_->openAction(), menu_->examplesMenu(), menu_->recentMenu(),
                               boardView_->scrollArea());
    startPage_->Follow(world_);
    connect(recent_, &RecentFiles::changed, startPage_, &StartPage::RefreshRecentFiles);
    placingMode_ = new PlacingModeView(document_->session(), *statusBar(),
                                       {{menu_->wallAction(), cellWall},
                                        {menu_->mouseAction(), CodeOfRobot(Robot::Mouse)},
                                        {menu_->catAction(), CodeOfRobot(Robot::Cat)},
                                        {menu_->cliffAction(), cellCliff},
                                        {menu_->holeAction(), cellHole},
                                        {menu_->rewardCellAction(), cellReward}},
                                       this);
    setAcceptDrops(true);

    Connect();
}

MainWindow::~MainWindow()
{
    // No tick may reach a half-destroyed window, and no part may outlive the
    // context it works with (the document's, so the document goes last). The
    // document runs no more commands through the parts going now, and the
    // views going with them follow it no more.
    tickTimer()->stop();
    // The learning curve goes back to its own window before the docks go.
    presentation_->Leave();
    delete presentation_;
    disconnect(document_, nullptr, this, nullptr);
    document_->Detach();
    delete compare_;
    // The docks go with the window's base, after this part of it: they may
    // not tell it of their hiding then.
    learnerDock_->disconnect(this);
    live_->dock()->disconnect(this);
    view_->SetLiveGame({});
    delete live_;
    boardView_->SetOverlay({});
    delete view_;
    delete files_;
    delete tables_;
    delete chase_;
    delete build_;
    delete document_;
}

void MainWindow::Connect()
{
    MazeDocument& d = *document_;
    const MainMenu& m = *menu_;
    const OptionsPanel& o = *options_;

    // --- Every command that may change the maze, the tables or the mode
    // goes to the document ---
    connect(m.newAction(), &QAction::triggered, &d, &MazeDocument::NewMaze);
    connect(m.openAction(), &QAction::triggered, &d, &MazeDocument::Open);
    connect(m.openRecordingAction(), &QAction::triggered, &d, &MazeDocument::OpenRecording);
    connect(m.saveAction(), &QAction::triggered, &d, &MazeDocument::Save);
    connect(m.saveAsAction(), &QAction::triggered, &d, &MazeDocument::SaveAs);
    connect(m.importAction(), &QAction::triggered, &d, &MazeDocument::Import);
    connect(m.clearAction(), &QAction::triggered, &d, &MazeDocument::Clear);
    connect(m.randomMazeAction(), &QAction::triggered, &d, &MazeDocument::RandomMaze);
    connect(m.worldSettingsAction(), &QAction::triggered, &d, &MazeDocument::EditWorld);
    connect(m.wallAction(), &QAction::triggered, &d, &MazeDocument::PlaceWalls);
    connect(m.mouseAction(), &QAction::triggered, &d, &MazeDocument::PlaceMouse);
    connect(m.catAction(), &QAction::triggered, &d, &MazeDocument::PlaceCat);
    connect(m.cliffAction(), &QAction::triggered, &d, &MazeDocument::PlaceCliffs);
    connect(m.holeAction(), &QAction::triggered, &d, &MazeDocument::PlaceHoles);
    connect(m.rewardCellAction(), &QAction::triggered, &d, &MazeDocument::PlaceRewardCells);
    connect(m.endAction(), &QAction::triggered, &d, &MazeDocument::EndPlacing);
    connect(m.startAction(), &QAction::triggered, &d, &MazeDocument::StartChase);
    connect(m.stopAction(), &QAction::triggered, &d, &MazeDocument::StopChase);
    connect(m.resetPositionsAction(), &QAction::triggered, &d, &MazeDocument::ResetPositions);
    connect(o.goButton(), &QPushButton::clicked, &d, &MazeDocument::StartChase);
    connect(o.updateTableButton(), &QPushButton::clicked, &d, &MazeDocument::UpdateTable);
    connect(o.resetButton(), &QPushButton::clicked, &d, &MazeDocument::ResetTables);
    connect(o.withoutStopButton(), &QPushButton::clicked, &d, &MazeDocument::WithoutStop);
    connect(o.qLearnButton(), &QPushButton::clicked, &d, &MazeDocument::QLearn);
    connect(o.showTableButton(), &QPushButton::clicked, &d, &MazeDocument::ShowTable);
    BoardWidget* board = boardView_->board();
    connect(board, &BoardWidget::pressed, &d, &MazeDocument::BoardPressed);
    connect(board, &BoardWidget::dragged, &d, &MazeDocument::BoardDragged);
    connect(board, &BoardWidget::clicked, &d, &MazeDocument::BoardClicked);
    connect(board, &BoardWidget::released, &d, &MazeDocument::BoardReleased);
    connect(recent_, &RecentFiles::openRequested, this, [this](const QString& path) {
        if (!document_->OpenNamed(QFile::encodeName(path).toStdString()) && !QFileInfo::exists(path))
            recent_->Forget(path);
    });
    menu_->AddUndoActions(d.history().stack().createUndoAction(this), d.history().stack().createRedoAction(this));
    // The fields of the docks would keep the menu's keys for their own undo.
    qApp->installEventFilter(new UndoKeysToWindow(this));

    // --- The views follow the document ---
    connect(&d, &MazeDocument::changed, this, &MainWindow::ShowChanged);

    // --- What changes no maze: the parts' own commands ---
    connect(m.exportMazeAction(), &QAction::triggered, files_, &FileCommands::ExportMaze);
    connect(m.exportImageAction(), &QAction::triggered, imageExport_, &ImageExport::Export);
    connect(m.exitAction(), &QAction::triggered, this, &MainWindow::Exit);
    connect(m.helpAction(), &QAction::triggered, this, &MainWindow::ShowHelp);
    connect(m.contentsAction(), &QAction::triggered, help_, &HelpWindows::ShowManual);
    connect(m.shortcutsAction(), &QAction::triggered, help_, &HelpWindows::ShowShortcuts);
    connect(m.aboutAction(), &QAction::triggered, help_, &HelpWindows::ShowAbout);
    connect(m.aboutQtAction(), &QAction::triggered, help_, &HelpWindows::ShowAboutQt);
    connect(m.refreshAction(), &QAction::triggered, this, &MainWindow::RefreshImage);
    connect(m.optionsAction(), &QAction::triggered, this, &MainWindow::ShowOptions);
    connect(m.showPolicyAction(), &QAction::triggered, view_, &ViewCommands::ShowPolicy);
    connect(m.showMousePolicyAction(), &QAction::triggered, view_, &ViewCommands::ShowMousePolicy);
    // The live game's frame paints its own map: another map is its next frame.
    for (QAction* map : {m.showPolicyAction(), m.showMousePolicyAction()})
        connect(map, &QAction::triggered, this, [this] {
            if (live_->game().Active())
                QTimer::singleShot(0, live_, &LiveTrainingControl::DrawFrame);
        });
    // Only the trace learners have traces to show.
    connect(m.showTracesAction(), &QAction::toggled, live_, &LiveTrainingControl::ShowTraces);
    const auto tracesMeaningful = [this] {
        menu_->showTracesAction()->setEnabled(UsesTraces(learnerSettings_->Current().kind));
    };
    connect(learnerSettings_, &LearnerSettingsPart::changed, this, tracesMeaningful);
    tracesMeaningful();
    connect(m.learningCurveAction(), &QAction::triggered, view_, &ViewCommands::ShowLearningCurve);
    connect(m.zoomInAction(), &QAction::triggered, boardView_, &BoardView::ZoomIn);
    connect(m.zoomOutAction(), &QAction::triggered, boardView_, &BoardView::ZoomOut);
    connect(m.fitAction(), &QAction::triggered, boardView_, &BoardView::FitToView);
    connect(o.titleLabel(), &ClickableLabel::clicked, this, &MainWindow::ShowCellNumbers);
    connect(options_, &OptionsPanel::endDrag, this, &MainWindow::RefreshImage);
    connect(o.closeButton(), &QPushButton::clicked, this, &MainWindow::CloseOptions);
    connect(o.hideTableButton(), &QPushButton::clicked, tables_, &TablesAndTraining::HideTable);

    // --- Live training's dock and what it shows ---
    connect(m.liveTrainingAction(), &QAction::triggered, this, [this](bool on) {
        if (presentation_->Active()) {
            presentation_->Bring(live_->dock(), menu_->liveTrainingAction());
            return;
        }
        live_->dock()->setVisible(on);
        if (on)
            FitToBoard();
    });
    // The dock outlives the part (it is the window's), so the item follows
    // the dock itself (until the window's destructor cuts the connection).
    QDockWidget* liveDock = live_->dock();
    connect(liveDock, &QDockWidget::visibilityChanged, this,
            [this, liveDock] { menu_->liveTrainingAction()->setChecked(!liveDock->isHidden()); });

    // --- The other docks and windows ---
    connect(m.learnerAction(), &QAction::triggered, this, [this](bool on) {
        if (presentation_->Active()) {
            presentation_->Bring(learnerDock_, menu_->learnerAction());
            return;
        }
        learnerDock_->setVisible(on);
        if (on) {
            FitToBoard();
            GiveWholeHeight(*learnerDock_);
        }
    });
    connect(learnerDock_, &QDockWidget::visibilityChanged, this, [this] {
        // Closed by its own button, or tabbed away: the item follows.
        menu_->learnerAction()->setChecked(!learnerDock_->isHidden());
    });
    connect(m.compareAction(), &QAction::triggered, this, [this] {
        // Beside the window the first time, as the learning curve: never
        // over the board unless the user puts it there.
        if (!comparePlaced_) {
            comparePlaced_ = true;
            PlaceBeside(*this, *compare_, *boardView_->scrollArea());
        }
        BringToFront(*compare_);
    });
    // --- The presentation layout ---
    presentation_ =
        new PresentationLayout(*this,
                               {boardView_, learnerDock_, live_->dock(), live_->panel(), tables_->tableDock(),
                                view_->learningCurve(), options_, view_->valueLegend()},
                               this);
    connect(m.presentationAction(), &QAction::triggered, presentation_, &PresentationLayout::SetActive);
    connect(presentation_, &PresentationLayout::activeChanged, m.presentationAction(), &QAction::setChecked);
    unsaved_->UpdateTitle();
}

void MainWindow::ShowChanged(MazeDocument::Changes what)
{
    using Change = MazeDocument::Change;
    startPage_->Follow(world_);
    placingMode_->Refresh();
    if (what & (Change::Restored | Change::CatTable))
        view_->CatTableChanged();
    if (what & (Change::Opened | Change::Restored))
        tables_->MazeOpened();
    if (what & Change::LiveLearned)
        tables_->CatTableLearned();
    if (what & (Change::WorldSettings | Change::Cells))
        worldPage_->Refresh();
    if (what & (Change::FileName | Change::SavedState))
        unsaved_->UpdateTitle();
    if (what & Change::FileUsed)
        recent_->Add(QFile::decodeName(QByteArray::fromStdString(document_->session().MazeFileName)));
    if (what & Change::BoardSize)
        FitToBoard();
    if (what & Change::TableShown) {
        FitToBoard();
        tables_->GiveDockItsRoom();
        // The learner page's rows before the grid's: the grid scrolls anyway.
        GiveWholeHeight(*learnerDock_);
    }
    if (what & Change::TrainingEnded)
        view_->TrainingFinished(tables_->LastTrainingCurve(), tables_->LastTrainingSettings());
    if ((what & Change::LiveStarted) && !view_->PolicyShown())
        menu_->showPolicyAction()->trigger();
    if (what & Change::LiveEpisodes)
        learningCurve()->SetCurve(live_->Curve());
    // An edit of the board shows at once with the cat where it trains.
    if ((what & Change::Gesture) && live_->Current().Active())
        QTimer::singleShot(0, live_, &LiveTrainingControl::DrawFrame);
}

void MainWindow::FillExamplesMenu()
{
    QMenu* menu = menu_->examplesMenu();
    const std::vector<ExampleMaze> examples = ListExampleMazes(ExampleFolders(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(), MAZORA_SOURCE_EXAMPLES));
    for (const ExampleMaze& example : examples) {
        QAction* item = menu->addAction(QString::fromStdString(example.title));
        item->setData(QFile::decodeName(QByteArray::fromStdString(example.path)));
        connect(item, &QAction::triggered, this,
                [this, path = example.path, title = example.title] { document_->OpenExample(path, title); });
    }
    menu->setEnabled(!examples.empty());
}

void MainWindow::RememberBetweenStarts()
{
    if (!memory_) {
        memory_ = new WindowMemory(*this, *options_, this);
        memory_->Restore();
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    // After the drop has ended, so the dragging program is not kept waiting
    // while a question or an error box is open.
    QTimer::singleShot(0, this, [this, urls] { OpenDropped(urls); });
}

void MainWindow::OpenDropped(const QList<QUrl>& urls)
{
    QString path;
    Guard([&] {
        if (urls.size() != 1 || !urls.front().isLocalFile())
            throw ERefused(
                tr("Drop one maze file (.mzr), lesson file (.mzl) or recording (.mzrun) on the window to open it.")
                    .toStdString());
        const QString dropped = urls.front().toLocalFile();
        // What File/Open opens, a maze file or a lesson file, or a recording to play.
        const std::string name = QFile::encodeName(dropped).toStdString();
        if (!IsDocumentName(name) && !IsRecordingName(name))
            throw ERefused(
                tr("'%1' is not a maze file (.mzr) or lesson file (.mzl): use File/Import... for other mazes.")
                    .arg(QDir::toNativeSeparators(dropped))
                    .toStdString());
        path = dropped;
    });
    if (!path.isEmpty())
        document_->OpenNamed(QFile::encodeName(path).toStdString());
}

Canvas& MainWindow::canvas() { return document_->context().canvas(); }

UndoHistory& MainWindow::history() const { return document_->history(); }

ChaseTimer& MainWindow::chaseTimer() { return chase_->chaseTimer(); }

BoardWidget* MainWindow::board() const { return boardView_->board(); }

QTableView* MainWindow::tableGrid() const { return tables_->tableGrid(); }

QDockWidget* MainWindow::tableDock() const { return tables_->tableDock(); }

QTimer* MainWindow::tickTimer() const { return chase_->tickTimer(); }

bool MainWindow::TrainingRunning() const { return tables_->TrainingRunning(); }

const std::vector<std::int64_t>& MainWindow::LastTrainingEpisodeSteps() const
{
    return tables_->LastTrainingEpisodeSteps();
}

LearningCurveWindow* MainWindow::learningCurve() const { return view_ ? view_->learningCurve() : nullptr; }

void MainWindow::Guard(const std::function<void()>& command) { document_->context().Guard(command); }

void MainWindow::ShowBoardChanges() { document_->context().ShowBoardChanges(); }

// --- Window-level events ---

void MainWindow::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        PlaceOnScreen();
        // The window system's frame is known only once the window is up.
        QTimer::singleShot(0, this, [this] { KeepOnScreen(*this); });
    }
    QMainWindow::showEvent(event);
    // The first show counts as the first activation: it comes just before
    // it on a desktop, and alone where nothing activates windows (offscreen,
    // an X server without a window manager).
    if (!activated_)
        FirstActivation();
}

bool MainWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!activated_)
            FirstActivation();
        break;
    case QEvent::StatusTip:
        // Menu hovering would replace the status text; it stays as the
        // commands set it.
        return true;
    case QEvent::Move:
    case QEvent::Resize:
        // A window manager frames the window some time after it is shown,
        // and the docks may grow it: either way the frame goes back inside
        // the available area. A move by the user alone is left as it is.
        if (placed_ && isVisible() && !isMaximized() && !isFullScreen() &&
            (event->type() == QEvent::Resize || (!framed_ && !FrameExtra(*this).isNull()))) {
            framed_ = framed_ || !FrameExtra(*this).isNull();
            QTimer::singleShot(0, this, [this] { KeepOnScreen(*this); });
        }
        break;
    default: break;
    }
    return QMainWindow::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // The window sees a keystroke only when no control of it has the focus.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != this)
        focused = focusWidget();
    // The board takes the arrow keys, Space and Enter for its cursor; a
    // letter typed there is still the window's.
    const bool controlFocused = focused && focused != this && focused != boardView_->board() && focused->isVisible();
    if (controlFocused || event->text().isEmpty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    for (const QChar key : event->text())
        KeyTyped(key);
    event->accept();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!document_->MayClose()) {
        event->ignore();
        return;
    }
    if (memory_)
        memory_->Remember();
    chaseTimer().SetEnabled(false);
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == boardArea_ && event->type() == QEvent::Resize) {
        if (options_->MovedByUser())
            options_->KeepInsideParent();
        else
            PlaceOptionsPanel();
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Placement ---

void MainWindow::PlaceOnScreen()
{
    const QRect free = AvailableArea(*this);
    const QSize extra = FrameExtra(*this);
    resize(size().boundedTo(free.size() - extra));
    move(NextCascadePosition(free, size() + extra));
    KeepOnScreen(*this);
}

void MainWindow::PlaceOptionsPanel()
{
    if (options_->MovedByUser() || !optionsSpace_->isVisible())
        return;
    options_->move(optionsSpace_->x() + kPanelGap, 0);
    options_->KeepInsideParent();
}

void MainWindow::FitToBoard()
{
    if (!isVisible() || isMaximized() || isFullScreen())
        return;
    if (QLayout* outer = layout())
        outer->activate();
    const QSize content = boardView_->Extent();
    if (content.isEmpty())
        return;
    const double zoom = boardView_->Zoom();
    QScrollArea* scroll = boardView_->scrollArea();
    // The board at its zoom, with room for the scroll bars should it not fit.
    QSize wantedArea(int(std::ceil(content.width() * zoom)) + scroll->verticalScrollBar()->sizeHint().width(),
                     int(std::ceil(content.height() * zoom)) + scroll->horizontalScrollBar()->sizeHint().height());
    if (optionsSpace_->isVisible())
        wantedArea =
            QSize(wantedArea.width() + optionsSpace_->width(), std::max(wantedArea.height(), options_->height()));
    const QSize around = size() - boardArea_->size();
    // The docks that scroll get their whole height where the screen has it.
    const int docksShort = HeightShort(*learnerDock_) + HeightShort(*live_->dock());
    GrowWithinScreen(*this, (wantedArea + around).expandedTo(size() + QSize(0, docksShort)));
}

// --- Commands ---

void MainWindow::FirstActivation()
{
    if (activated_)
        return;
    activated_ = true;
    document_->Activate();
    options_->greedMouseBox()->setEnabled(options_->smartMouseBox()->isChecked());
}

void MainWindow::KeyTyped(QChar key)
{
    Guard([&] {
        if (key == QChar(u'f'))
            ui().ShowMessage(QT_TRANSLATE_NOOP("Core", "use menu"));
    });
}

void MainWindow::Exit()
{
    Guard([&] { close(); });
}

void MainWindow::ShowHelp() { document_->ShowHelp(); }

void MainWindow::ShowOptions()
{
    document_->RefreshImage();
    const bool opening = !options_->isVisible();
    optionsSpace_->show();
    options_->show();
    options_->raise();
    if (opening) {
        FitToBoard();
        boardArea_->layout()->activate();
        PlaceOptionsPanel();
    }
}

void MainWindow::CloseOptions()
{
    options_->hide();
    optionsSpace_->hide();
    document_->RefreshImage();
}

void MainWindow::RefreshImage() { document_->RefreshImage(); }

void MainWindow::ShowCellNumbers() { document_->ShowCellNumbers(); }
