// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TablesAndTraining.h"

#include <QDockWidget>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

#include "app/BoardView.h"
#include "app/BoardWidget.h"
#include "app/CommandContext.h"
#include "app/CommandsDisabled.h"
#include "app/OptionsPanel.h"
#include "app/TableGridDelegate.h"
#include "app/TableGridModel.h"
#include "app/TableGridView.h"
#include "app/TrainingProgress.h"
#include "app/WindowPlacement.h"
#include "commands/BoardCommands.h"
#include "commands/GameQLearn.h"
#include "commands/GameTrainingRun.h"
#include "commands/TableCommands.h"
#include "learn/GameLearnerText.h"
#include "learn/LearnedSummary.h"
#include "learn/Trainer.h"
#include "learn/TrainingRun.h"
#include "model/Paths.h"
#include "model/UserInterface.h"
#include "model/World.h"

namespace {

constexpr int kGridWidth = 292;
// "Show" makes room for this many rows of the grid where the screen allows.
constexpr int kRowsInSight = 12;
// A slice of a Q-Learn run ends after this long, so the window answers
// between two slices; the clock is read after every chunk of steps.
constexpr std::chrono::milliseconds kSlice{15};
constexpr std::int64_t kStepsPerChunk = 4096;

} // namespace

TablesAndTraining::TablesAndTraining(CommandContext& context, OptionsPanel& options, QWidget* window)
    : QObject(window), context_(context), options_(options), window_(window)
{
    dock_ = new QDockWidget(tr("Q table"), window);
    dock_->setObjectName("TableDock");
    view_ = new TableGridView(dock_);
    view_->setObjectName("sg");
    // The grid's rows were made for an 11-pixel font.
    QFont controlFont = view_->font();
    controlFont.setPixelSize(11);
    view_->setFont(controlFont);
    view_->horizontalHeader()->setMinimumSectionSize(1);
    view_->horizontalHeader()->setDefaultSectionSize(44);
    view_->verticalHeader()->setMinimumSectionSize(1);
    view_->verticalHeader()->setDefaultSectionSize(15);
    view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    view_->setMinimumWidth(80);
    view_->resize(kGridWidth, view_->height());

    dock_->setWidget(view_);
    dock_->hide();

    model_ = new TableGridModel(grid_, this);
    view_->setModel(model_);
    view_->setItemDelegate(new TableGridDelegate(view_));
    slices_ = new QTimer(this);
    slices_->setObjectName("TrainingSlices");
    slices_->setSingleShot(true);
    slices_->setInterval(0);
    connect(slices_, &QTimer::timeout, this, &TablesAndTraining::RunSlice);
    window_->installEventFilter(this);
}

TablesAndTraining::~TablesAndTraining()
{
    // Nothing may see the grid after this; a run going ends here, keeping
    // what it learned.
    slices_->stop();
    progress_.reset();
    commandsOff_.reset();
    run_.reset();
    gameRun_.reset();
    window_->removeEventFilter(this);
    if (view_)
        view_->setModel(nullptr);
    delete model_;
}

bool TablesAndTraining::eventFilter(QObject* watched, QEvent* event)
{
    // Closing the window ends a run going on.
    if (watched == window_ && event->type() == QEvent::Close)
        closing_ = true;
    // The filter only watches: the base returns false, so the window still receives its close
    // event.
    return QObject::eventFilter(watched, event);
}

bool TablesAndTraining::ShowTable()
{
    CommandContext& c = context_;
    bool shown = false;
    c.Guard([&] {
        const ShownTable table = options_.shownCatRadio()->isChecked() ? ShownTable::Cat : ShownTable::Mouse;
        filledFrom_ = table;
        model_->Rebuild([&](TableGrid& grid) { ::ShowTable(c.world(), grid, table); });
        view_->show();
        shown = !dock_->isVisible();
        dock_->show();
        ::DrawBoard(c.world(), c.canvas());
    });
    return shown;
}

void TablesAndTraining::GiveDockItsRoom()
{
    // Docked, the grid takes its whole width and all the height the docks
    // beside it leave (each keeps its least height); a window not
    // maximized grows within the screen until some rows are in sight.
    auto* main = qobject_cast<QMainWindow*>(window_);
    if (!main || dock_->isFloating() || main->dockWidgetArea(dock_) == Qt::NoDockWidgetArea)
        return;
    if (QLayout* layout = main->layout())
        layout->activate();
    const int wantedHeight = 2 * view_->frameWidth() + view_->horizontalHeader()->sizeHint().height() +
                             kRowsInSight * view_->verticalHeader()->defaultSectionSize() +
                             view_->horizontalScrollBar()->sizeHint().height();
    if (!main->isMaximized() && !main->isFullScreen() && view_->height() < wantedHeight) {
        GrowWithinScreen(*main, main->size() + QSize(0, wantedHeight - view_->height()));
        if (QLayout* layout = main->layout())
            layout->activate();
    }
    const int frame = std::max(dock_->width() - view_->width(), 0);
    main->resizeDocks({dock_.data()}, {view_->sizeHint().width() + frame}, Qt::Horizontal);
    main->resizeDocks({dock_.data()}, {main->height()}, Qt::Vertical);
}

void TablesAndTraining::HideTable()
{
    CommandContext& c = context_;
    c.Guard([&] {
        dock_->hide();
        ::DrawBoard(c.world(), c.canvas());
    });
}

void TablesAndTraining::UpdateTable()
{
    CommandContext& c = context_;
    c.Guard([&] {
        ::UpdateEditedRows(c.world(), grid_, [this] {
            return options_.shownCatRadio()->isChecked() ? ShownTable::Cat : ShownTable::Mouse;
        });
    });
}

bool TablesAndTraining::ResetTables()
{
    CommandContext& c = context_;
    bool cat = false, mouse = false;
    c.Guard([&] {
        ResetChoice choice = ResetChoice::Both;
        if (options_.resetCatRadio()->isChecked())
            choice = ResetChoice::Cat;
        else if (options_.resetMouseRadio()->isChecked())
            choice = ResetChoice::Mouse;
        cat = choice != ResetChoice::Mouse;
        mouse = choice != ResetChoice::Cat;
        ::ResetTables(c.world(), c.random(), choice);
    });
    RefillGrid(cat, mouse);
    return cat;
}

void TablesAndTraining::WithoutStop()
{
    CommandContext& c = context_;
    c.Guard([&] { ::RemoveStop(c.world()); });
    // Also after a zero sum: the rows done before it are shown.
    RefillGrid(true, false);
}

void TablesAndTraining::MazeOpened() { RefillGrid(true, true); }

void TablesAndTraining::CatTableLearned() { RefillGrid(true, false); }

void TablesAndTraining::RefillGrid(bool cat, bool mouse)
{
    // Returns when nothing has been shown yet or the other table changed. With a grid filled from
    // Cat, (false, true) ends here, and edits not yet taken by "Update" stay; (true, false) goes
    // on and overwrites them.
    if (!filledFrom_ || !((*filledFrom_ == ShownTable::Cat && cat) || (*filledFrom_ == ShownTable::Mouse && mouse)))
        return;
    CommandContext& c = context_;
    const ShownTable table = *filledFrom_;
    c.Guard([&] { model_->Rebuild([&](TableGrid& grid) { ::ShowTable(c.world(), grid, table); }); });
}

void TablesAndTraining::QLearn()
{
    CommandContext& c = context_;
    c.Guard([&] {
        if (run_)
            return;
        ParsedLearner chosen;
        if (settingsSource_)
            chosen = settingsSource_();
        else
            chosen.settings = LearnerSettings{};
        if (!chosen.settings) {
            c.ui().ShowMessage(chosen.error);
            return;
        }
        if (gameRun_)
            return;
        if (c.world().Lesson.game) {
            StartGameRun(*chosen.settings);
            return;
        }
        std::unique_ptr<TrainingRun> started = StartTraining(c.world(), c.random(), c.ui(), *chosen.settings);
        if (!started)
            return;
        lastSettings_ = *chosen.settings;
        lastGameLearning_.reset();
        closing_ = false;
        run_ = std::move(started);
        HoldCommands(run_->Progress());
    });
    // The first slice at once: a short run is over before the click returns.
    if (run_)
        RunSlice();
    else if (gameRun_)
        RunGameSlice();
}

void TablesAndTraining::HoldCommands(const RunProgress& progress)
{
    CommandContext& c = context_;
    // Every command waits for the run's end; Cancel and closing the
    // window are the ways to end it early.
    QList<QWidget*> disabled{&options_, c.board().board(), dock_.data(), view_.data()};
    for (const QPointer<QWidget>& widget : alsoDisabled_)
        if (widget)
            disabled.append(widget.data());
    commandsOff_ = std::make_unique<CommandsDisabled>(*window_, disabled);
    progress_ = std::make_unique<TrainingProgress>(window_, progress);
}

void TablesAndTraining::StartGameRun(const LearnerSettings& settings)
{
    CommandContext& c = context_;
    const GameLearning used = GameLearningFor(c.world(), settings);
    auto started = std::make_unique<GameTrainingRun>(c.world(), c.random(), used);
    if (const std::optional<std::string> refusal = started->Begin()) {
        c.ui().ShowMessage(*refusal);
        return;
    }
    // The lesson's game learner, when it names one, is what trained.
    lastSettings_ = LearnerSettingsOf(used);
    lastGameLearning_ = used;
    closing_ = false;
    gameRun_ = std::move(started);
    HoldCommands(gameRun_->Progress());
}

void TablesAndTraining::RunGameSlice()
{
    slices_->stop();
    gameRun_->RunFor(RunBudget::Time(clock_, kSlice, kStepsPerChunk));
    progress_->Show(gameRun_->Progress());
    if (progress_->CancelAsked() || closing_)
        gameRun_->Cancel();
    if (!gameRun_->Done()) {
        slices_->start();
        return;
    }
    std::unique_ptr<GameTrainingRun> ended = std::move(gameRun_);
    lastEpisodeSteps_ = ended->Episodes().catMoves;
    lastCurve_ = LearningCurve{};
    lastCurve_.steps = lastEpisodeSteps_;
    lastCurve_.captures = ended->Episodes().caught;
    lastCurve_.learner = tr("self-play, %1").arg(GameLearnerName(ended->Settings().backup)).toStdString();
    progress_.reset();
    commandsOff_.reset();
    AnnounceGame(*ended);
}

void TablesAndTraining::AnnounceGame(const GameTrainingRun& run)
{
    if (closing_) {
        QTimer::singleShot(0, this, &TablesAndTraining::runEnded);
        return;
    }
    CommandContext& c = context_;
    c.Guard([&] {
        QString verdict;
        if (const std::optional<PlanVerdict> plan = PlanVerdictOf(c.world())) {
            if (!plan->catMoves)
                verdict = tr("The mouse can escape for ever from here.");
            else if (*plan->catMoves == 1)
                verdict = tr("The cat catches the mouse within 1 move.");
            else
                verdict = tr("The cat catches the mouse within %1 moves.").arg(*plan->catMoves);
        }
        const GameEpisodes& e = run.Episodes();
        const int done = int(e.catMoves.size());
        QString learned;
        if (run.Cancelled())
            learned = tr("Training cancelled after %1 of %2 episodes.").arg(done).arg(run.Settings().episodes);
        else
            learned = tr("Self-play: the cat caught the mouse in %1 of %2 episodes (%3%).")
                          .arg(e.captured)
                          .arg(done)
                          .arg(done > 0 ? 100.0 * e.captured / done : 0.0, 0, 'f', 1);
        c.ui().SetStatusText((verdict.isEmpty() ? learned : verdict + ' ' + learned).toStdString());
    });
    emit trainingFinished();
    emit runEnded();
}

void TablesAndTraining::RunSlice()
{
    if (gameRun_) {
        RunGameSlice();
        return;
    }
    // A box opened in a slice (an error) runs the event loop: no slice
    // starts inside another.
    slices_->stop();
    bool failed = false;
    std::unique_ptr<TrainingRun> ended;
    context_.Guard([&] {
        try {
            run_->RunFor(RunBudget::Time(clock_, kSlice, kStepsPerChunk));
        } catch (...) {
            // The commands come back before the error box shows.
            failed = true;
            ended = TakeRun();
            throw;
        }
    });
    if (!failed) {
        progress_->Show(run_->Progress());
        if (progress_->CancelAsked() || closing_)
            run_->Cancel();
        if (!run_->Done()) {
            slices_->start();
            return;
        }
        ended = TakeRun();
    }
    Announce(*ended, failed);
}

std::unique_ptr<TrainingRun> TablesAndTraining::TakeRun()
{
    // Whatever ended the run (its end, Cancel, closing, an overflow), the
    // window keeps the episodes that ran.
    lastEpisodeSteps_ = run_->trainer().EpisodeSteps();
    lastCurve_ = LearningCurveOf(run_->trainer(), lastEpisodeSteps_);
    progress_.reset();
    commandsOff_.reset();
    return std::move(run_);
}

void TablesAndTraining::Announce(const TrainingRun& run, bool failed)
{
    if (closing_) {
        // What the run learned still becomes a step of the history, once
        // the close has been answered.
        QTimer::singleShot(0, this, &TablesAndTraining::runEnded);
        return;
    }
    // The episodes that ran are in the table, also after a Cancel.
    RefillGrid(true, false);
    if (!failed) {
        CommandContext& c = context_;
        c.Guard([&] {
            c.ui().SetComposedStatus(run.SummaryText());
            if (const std::optional<ComposedText> message = run.LimitText())
                c.ui().ShowComposedMessage(*message);
        });
    }
    // Told once the run is over and its messages are closed, also after a
    // Cancel or a failure: the episodes that ran are kept either way.
    emit trainingFinished();
    emit runEnded();
}
