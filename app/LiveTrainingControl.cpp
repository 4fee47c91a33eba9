// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LiveTrainingControl.h"

#include <QDockWidget>
#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "app/BoardView.h"
#include "app/BoardWidget.h"
#include "app/CommandContext.h"
#include "app/LivePanel.h"
#include "app/Translations.h"
#include "commands/BoardCommands.h"
#include "commands/GameQLearn.h"
#include "commands/Placing.h"
#include "learn/TableGrid.h"
#include "learn/Trainer.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// A frame at most this often: about one per screen frame.
constexpr qint64 kFrameMs = 16;
// A slice of training ends after this long, so the frame, the menus and
// the buttons answer within one screen frame.
constexpr std::chrono::milliseconds kSlice{12};
// Steps between two looks at the clock in a timed slice.
constexpr std::int64_t kChunk = 1024;

} // namespace

// Builds the dock, its panel and the timer, and joins the panel's controls to the slots. The three
// runs all work on the context's world, and live_ and game_ share its random source too. The timer
// is only set up here: it starts in Schedule, once a run has work to do.
LiveTrainingControl::LiveTrainingControl(CommandContext& context, QWidget* window,
                                         std::function<ParsedLearner()> settings, std::function<bool()> valueMap)
    : QObject(window), context_(context), window_(window), settings_(std::move(settings)),
      valueMap_(std::move(valueMap)), live_(context.world(), context.random()), playback_(context.world()),
      game_(context.world(), context.random())
{
    dock_ = new QDockWidget(tr("Live training"), window);
    dock_->setObjectName("LiveDock");
    panel_ = new LivePanel(dock_);
    dock_->setWidget(panel_);
    timer_ = new QTimer(this);
    timer_->setObjectName("LiveTimer");
    connect(timer_, &QTimer::timeout, this, &LiveTrainingControl::Tick);

    // clicked comes from a press, not from setChecked, so StartLive and End can set the button
    // without calling this lambda again. With toggled, End would come back into StopLive.
    connect(panel_->trainLiveButton(), &QPushButton::clicked, this, [this](bool on) {
        if (on)
            StartLive();
        else
            StopLive();
    });
    connect(panel_->pauseButton(), &QPushButton::clicked, this, &LiveTrainingControl::SetPaused);
    connect(panel_->stepButton(), &QPushButton::clicked, this, &LiveTrainingControl::StepOnce);
    connect(panel_->stepEpisodeButton(), &QPushButton::clicked, this, &LiveTrainingControl::StepEpisode);
    connect(panel_->speedSlider(), &QSlider::valueChanged, this, &LiveTrainingControl::SpeedChanged);
    // The tool tip events of the board reach eventFilter through this.
    context_.board().board()->installEventFilter(this);
    ShowState(false);
}

// Ticks stop first, so none can come while the members go. The board is asked for again and
// tested, as the filter can only be taken off a board that is still there.
LiveTrainingControl::~LiveTrainingControl()
{
    timer_->stop();
    if (BoardWidget* board = context_.board().board())
        board->removeEventFilter(this);
}

// A Step episode does not count as running: paused_ stays true while the timer drives it.
bool LiveTrainingControl::Running() const { return Current().Active() && !paused_ && !Current().Finished(); }

// Must choose in the same order as Current. Tick steps the run through this one and reads the
// outcome through the other, so a difference would step one run and report on another.
LiveRun& LiveTrainingControl::Driven()
{
    if (playback_.Active())
        return playback_;
    if (gameCurrent_)
        return game_;
    return live_;
}

const LiveRun& LiveTrainingControl::Current() const
{
    // An active recording goes before both learners. Without one, gameCurrent_ decides even when
    // nothing is active, so the status line still reads the run last begun.
    if (playback_.Active())
        return playback_;
    if (gameCurrent_)
        return game_;
    return live_;
}

void LiveTrainingControl::StartLive()
{
    // A recording playing gives way to the learner of the window.
    if (playback_.Active())
        End(false);
    // Set before aboutToStart, so a slot that asks LastBegunWasRecording gets the answer for the
    // new run.
    replaying_ = false;
    emit aboutToStart();
    bool began = false;
    context_.Guard([&] {
        const ParsedLearner chosen = settings_();
        if (!chosen.settings) {
            context_.ui().ShowMessage(chosen.error);
            return;
        }
        // A game world trains both robots by self-play.
        gameCurrent_ = context_.world().Lesson.game;
        // The learner not chosen is stopped in either branch, so live_ and game_ do not both hold
        // a run. Begin returns the sentence of a refusal, or nothing when the game has begun.
        if (gameCurrent_) {
            live_.Stop();
            if (const std::optional<std::string> refusal =
                    game_.Begin(GameLearningFor(context_.world(), *chosen.settings)))
                context_.ui().ShowMessage(*refusal);
            else
                began = true;
            return;
        }
        game_.Stop();
        began = live_.Start(context_.ui(), *chosen.settings);
    });
    paused_ = false;
    toEpisodeEnd_ = false;
    explain_ = false;
    episodesShown_ = 0;
    owedSteps_ = 0;
    panel_->pauseButton()->setChecked(false);
    // A press has already put the button down, so a refused start must lift it again. A start that
    // came from Step or Step episode puts it down here.
    panel_->trainLiveButton()->setChecked(began);
    if (!began) {
        ShowState(false);
        return;
    }
    emit started();
    // The lists of the run before are emptied before episodesGrew, so a listener that reads Curve
    // gets one with no episodes rather than the old run's.
    episodeSteps_.clear();
    episodeCaptures_.clear();
    emit episodesGrew();
    DrawFrame();
    Schedule();
}

// StopLive ends whatever is current, another recording included. gameCurrent_ is then cleared, so
// the status line, the drawing and the curve do not take the game's branch while the recording
// plays.
void LiveTrainingControl::PlayRecording(Recording recording, const std::string& title)
{
    StopLive();
    game_.Stop();
    gameCurrent_ = false;
    replaying_ = true;
    emit aboutToStart();
    playback_.Begin(std::move(recording), title);
    episodeCaptures_.clear();
    paused_ = false;
    toEpisodeEnd_ = false;
    explain_ = false;
    episodesShown_ = 0;
    owedSteps_ = 0;
    panel_->pauseButton()->setChecked(false);
    // A recording does not learn, so "Train live" stays up while it plays; pressing it ends the
    // recording and starts the learner.
    panel_->trainLiveButton()->setChecked(false);
    dock_->show();
    emit started();
    episodeSteps_.clear();
    emit episodesGrew();
    DrawFrame();
    Schedule();
}

// With nothing active this does nothing at all, so no board is drawn and catTableLearned is not
// sent.
void LiveTrainingControl::StopLive()
{
    if (!Current().Active())
        return;
    End(false);
}

// With 'finished' the run is left as it is, still active, and its Finished() keeps Schedule from
// starting the timer again. Without it the run is stopped before the board is drawn.
void LiveTrainingControl::End(bool finished)
{
    timer_->stop();
    if (!finished)
        Driven().Stop();
    paused_ = false;
    toEpisodeEnd_ = false;
    explain_ = false;
    // A finished run keeps its trainer for the status line and the curve,
    // but nothing is going: the button is up and the next press starts anew.
    panel_->trainLiveButton()->setChecked(false);
    panel_->pauseButton()->setChecked(false);
    CommandContext& c = context_;
    // Draws the board alone over the last frame, which may still show the value map or an
    // explanation.
    c.Guard([&] { ::DrawBoard(c.world(), c.canvas()); });
    ShowState(false);
    emit catTableLearned();
}

void LiveTrainingControl::SetPaused(bool paused)
{
    // A press toggles the button by itself, so without a run it must be lifted again.
    if (!Current().Active()) {
        panel_->pauseButton()->setChecked(false);
        return;
    }
    paused_ = paused;
    // A press during a Step episode finds the button down and so arrives as false: the episode's
    // fast run is dropped and training goes on at the slider's speed.
    toEpisodeEnd_ = false;
    panel_->pauseButton()->setChecked(paused);
    if (!paused)
        explain_ = false;
    DrawFrame();
    Schedule();
    if (paused)
        emit catTableLearned();
}

// A finished run is replaced by a new one, and a finished recording by live training rather than
// by playing it again. The second test is needed because StartLive may be refused.
bool LiveTrainingControl::PauseToStep(bool toEpisodeEnd)
{
    if (!Current().Active() || Current().Finished())
        StartLive();
    if (!Current().Active() || Current().Finished())
        return false;
    paused_ = true;
    toEpisodeEnd_ = toEpisodeEnd;
    panel_->pauseButton()->setChecked(true);
    // StartLive may just have started the timer for normal running. With paused_ set, this call
    // stops it for a Step, or keeps it going at full speed for a Step episode.
    Schedule();
    return true;
}

void LiveTrainingControl::StepOnce()
{
    if (!PauseToStep(false))
        return;
    context_.Guard([&] { Driven().Step(); });
    // DrawFrame explains only when both explain_ and paused_ are set; PauseToStep has set the
    // other one.
    explain_ = true;
    DrawFrame();
    emit catTableLearned();
}

void LiveTrainingControl::StepEpisode()
{
    // paused_ is true all through the episode, so an explain_ left over from a Step would keep the
    // Update box open on each frame until the end.
    explain_ = false;
    PauseToStep(true);
}

void LiveTrainingControl::SpeedChanged(int position)
{
    panel_->speedText()->setText(LivePanel::SpeedText(position));
    // The part of a step gathered at the old speed is not carried over to the new one.
    owedSteps_ = 0;
    Schedule();
}

// The timer runs while there is work: running, or a Step episode going. A
// slow speed ticks once per step; above a step per frame it ticks every
// frame, and as fast as it can at once again after each slice.
void LiveTrainingControl::Schedule()
{
    const bool work = Current().Active() && !Current().Finished() && (!paused_ || toEpisodeEnd_);
    if (!work) {
        timer_->stop();
        return;
    }
    const std::optional<double> rate =
        toEpisodeEnd_ ? std::nullopt : LiveStepsPerSecond(panel_->speedSlider()->value());
    int interval = 0;
    // The border is 62.5 steps a second, where 62.5 * 16 = 1000. At 10 steps a second the timer
    // waits 100 ms and each tick runs one step; at 500 it waits 16 ms and a tick runs several.
    // Without a rate the interval stays 0, which fires as soon as waiting events are handled. Tick
    // tests the same border and must agree with this.
    if (rate)
        interval = *rate * kFrameMs <= 1000 ? int(std::lround(1000 / *rate)) : int(kFrameMs);
    timer_->setInterval(interval);
    // sinceTick_ starts afresh only when the timer does, so the time spent paused is not owed as
    // steps.
    if (!timer_->isActive()) {
        sinceTick_.start();
        timer_->start();
    }
    if (!sinceFrame_.isValid())
        sinceFrame_.start();
}

void LiveTrainingControl::Tick()
{
    // Looked at before any step, because the run's states number the cells of the maze it began
    // with.
    if (Current().MazeReplaced()) {
        End(false);
        return;
    }
    if (!Current().Active() || Current().Finished() || (paused_ && !toEpisodeEnd_)) {
        Schedule();
        return;
    }
    const std::optional<double> rate =
        toEpisodeEnd_ ? std::nullopt : LiveStepsPerSecond(panel_->speedSlider()->value());
    const int episodeBefore = Current().EpisodesDone();
    // Cleared by the last guarded line, so it stays true when the steps are broken off.
    bool failed = true;
    context_.Guard([&] {
        if (rate && *rate * kFrameMs <= 1000) {
            Driven().Step();
        } else {
            // Steps owed since the last tick at this rate (all that fit in
            // a slice as fast as it can), run in chunks between looks at
            // the clock.
            RunBudget budget = RunBudget::Time(clock_, kSlice, kChunk);
            budget.toEpisodeEnd = toEpisodeEnd_;
            if (rate) {
                // At 100 steps a second and 16 ms since the last tick, 1.6 steps are owed: one
                // runs now and 0.6 waits for the next tick. The 100 ms limit keeps a stall from
                // being made up in one go: at 1000 steps a second, two seconds of standstill owe
                // 100 steps, not 2000.
                owedSteps_ += *rate * double(std::min<qint64>(sinceTick_.elapsed(), 100)) / 1000.0;
                budget.steps = std::int64_t(owedSteps_);
                owedSteps_ -= double(budget.steps);
            }
            Driven().RunFor(budget);
        }
        failed = false;
    });
    sinceTick_.restart();
    if (failed) {
        // A weight overflowed: the run cannot go on.
        End(false);
        return;
    }
    const bool episodeEnded = toEpisodeEnd_ && Current().EpisodesDone() != episodeBefore;
    if (episodeEnded) {
        toEpisodeEnd_ = false;
        // Paused at the episode's end: the panel explains its last step.
        explain_ = true;
    }
    const bool slow = rate && *rate * kFrameMs <= 1000;
    // A slow run shows each step. A fast one draws when 16 ms have passed, but an episode's end in
    // Step episode and the end of the run are drawn at once.
    if (slow || episodeEnded || Current().Finished() || sinceFrame_.elapsed() >= kFrameMs)
        DrawFrame();
    // Comes after DrawFrame, which passes on the last episodes through episodesGrew.
    if (Current().Finished()) {
        End(true);
        return;
    }
    if (episodeEnded) {
        // paused_ is still true and toEpisodeEnd_ is now false, so this stops the timer.
        Schedule();
        emit catTableLearned();
    }
}

// Uses the lists copied by the last DrawFrame, so the curve matches what episodesGrew told. A run
// without a trainer gives the steps alone.
LearningCurve LiveTrainingControl::Curve() const
{
    if (gameCurrent_) {
        LearningCurve curve;
        curve.steps = episodeSteps_;
        curve.captures = episodeCaptures_;
        return curve;
    }
    if (const Trainer* trainer = Current().trainer())
        return LearningCurveOf(*trainer, episodeSteps_);
    LearningCurve curve;
    curve.steps = episodeSteps_;
    return curve;
}

void LiveTrainingControl::ShowTraces(bool on)
{
    live_.ShowTraces(on);
    DrawFrame();
}

void LiveTrainingControl::DrawFrame()
{
    if (!Current().Active())
        return;
    // Tested here as well as in Tick, since an edit of the board may ask for a frame between two
    // ticks.
    if (Current().MazeReplaced()) {
        End(false);
        return;
    }
    sinceFrame_.start();
    ++frames_;
    CommandContext& c = context_;
    const bool explain = explain_ && paused_;
    // An empty std::function throws when called, so the side is passed on only once SetGameSide
    // has given one.
    if (gameSide_)
        game_.ShowSide(gameSide_());
    c.Guard([&] {
        // Edits are taken in before drawing, so the frame shows the maze as it is now.
        Driven().FollowEdits();
        Current().Draw(c.canvas(), valueMap_(), explain);
    });
    ShowState(explain);
    // Several episodes may end between two frames; they are copied together and told by one
    // signal.
    if (Current().EpisodesDone() != episodesShown_) {
        episodesShown_ = Current().EpisodesDone();
        episodeSteps_ = Current().EpisodeSteps();
        if (gameCurrent_)
            episodeCaptures_ = game_.EpisodeCaptures();
        emit episodesGrew();
    }
}

void LiveTrainingControl::ShowState(bool explain)
{
    // The game's own texts are used only when Current is the game, so this follows the order of
    // choice there.
    const bool game = gameCurrent_ && !playback_.Active();
    panel_->statusText()->setText(game ? GameStatus() : TranslatedComposedText(Current().StatusMessage()));
    panel_->updateBox()->setVisible(explain);
    if (explain)
        panel_->updateText()->setText(
            game ? GameExplanation() : TranslatedComposedText(Current().ExplanationMessage(kGridDecimalSeparator)));
    const bool active = Current().Active();
    panel_->pauseButton()->setEnabled(active && !Current().Finished());
}

bool LiveTrainingControl::eventFilter(QObject* watched, QEvent* event)
{
    // Resting the pointer on the cell the cat last left explains that step.
    if (event->type() == QEvent::ToolTip && Current().Active() && Current().LastStep().any &&
        watched == context_.board().board()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QPoint pixel = context_.board().board()->ImagePixelAt(help->pos());
        const World& world = context_.world();
        if (const auto cell = PlacingCell(world, pixel.x(), pixel.y())) {
            // The cell under the pointer becomes a state number, to compare with the state the
            // last step left.
            const std::int32_t s = StateOf(world.Maze, std::uint8_t(cell->first), std::uint8_t(cell->second));
            const bool onLeftCell = s == Current().LastStep().s;
            // Acts only on a change, so more tool tip events over the same cell do not draw again.
            if (onLeftCell != explain_) {
                explain_ = onLeftCell;
                if (paused_ || !onLeftCell) {
                    DrawFrame();
                } else {
                    CommandContext& c = context_;
                    // DrawFrame does not explain while training runs, so this frame is drawn
                    // directly; the next regular one hides the explanation again.
                    c.Guard([&] { Current().Draw(c.canvas(), valueMap_(), true); });
                    ShowState(true);
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

QString LiveTrainingControl::GameStatus() const
{
    if (!game_.Active())
        return {};
    const int done = game_.EpisodesDone();
    int captured = 0;
    for (const bool caught : game_.EpisodeCaptures())
        captured += caught ? 1 : 0;
    // Counts the episode going on: after 3 ended ones this is 4, but a finished run stays at 3.
    const int episode = done + (game_.Finished() ? 0 : 1);
    if (done == 0)
        return tr("Game episode %1, the cat's move %2; no episode has ended yet")
            .arg(episode)
            .arg(game_.MovesInEpisode());
    return tr("Game episode %1, the cat's move %2; the cat caught the mouse in %3 of %4 episodes")
        .arg(episode)
        .arg(game_.MovesInEpisode())
        .arg(captured)
        .arg(done);
}

QString LiveTrainingControl::GameExplanation() const
{
    // QT_TR_NOOP only marks the words for the translators; tr looks them up at each use, in the
    // language then set. The order must match the action numbers.
    static const char* const actions[ActionCount] = {QT_TR_NOOP("Down"), QT_TR_NOOP("Left"), QT_TR_NOOP("Up"),
                                                     QT_TR_NOOP("Right"), QT_TR_NOOP("Stop")};
    // A weight that rounds to zero reads as zero, whatever its sign (the
    // mouse's weights are tiny negatives long before a capture is near).
    const auto number = [](double value) {
        QString text = QString::number(value, 'f', 4);
        if (text == "-0.0000")
            text.remove(0, 1);
        // Comes after the test above, which looks for a point.
        return text.replace('.', kGridDecimalSeparator);
    };
    // Gives an empty string when that robot's table has no update, and the row is then left out.
    const auto row = [&](const QString& who, const std::optional<GameUpdate>& update) {
        if (!update)
            return QString();
        const auto [cat, mouse] = game_.CellsOf(update->state);
        return tr("%1: cat (%2, %3), mouse (%4, %5), %6: %7 → %8")
            .arg(who)
            .arg(cat.x)
            .arg(cat.y)
            .arg(mouse.x)
            .arg(mouse.y)
            .arg(tr(actions[update->action % ActionCount]))
            .arg(number(update->before), number(update->after));
    };
    QStringList rows;
    if (const StepReport& moved = game_.LastStep(); moved.any) {
        const Terrain& maze = context_.world().Maze;
        // Two whole sentences rather than one with the robot's name put in, so each can be
        // translated as its language needs.
        const QString text = game_.LastMoverCat() ? tr("The cat's move: %1, from (%2, %3) to (%4, %5).")
                                                  : tr("The mouse's move: %1, from (%2, %3) to (%4, %5).");
        rows << text.arg(tr(actions[moved.a % ActionCount]))
                    .arg(StateX(maze, moved.s))
                    .arg(StateY(maze, moved.s))
                    .arg(StateX(maze, moved.next))
                    .arg(StateY(maze, moved.next));
    }
    if (const QString cat = row(tr("Cat's table"), game_.LastCatUpdate()); !cat.isEmpty())
        rows << cat;
    if (const QString mouse = row(tr("Mouse's table"), game_.LastMouseUpdate()); !mouse.isEmpty())
        rows << mouse;
    if (!game_.LastCatUpdate() && !game_.LastMouseUpdate())
        rows << tr("No update yet.");
    return rows.join('\n');
}
