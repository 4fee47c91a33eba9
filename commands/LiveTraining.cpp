// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/LiveTraining.h"

#include <algorithm>
#include <cmath>

#include "commands/TableCommands.h"
#include "learn/StepExplanation.h"
#include "learn/TraceLearners.h"
#include "learn/Trainer.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

// Runs a training run in slices on the live maze and gathers what the board and the panel show of
// it. Begin creates the run and notes the board's size; RunFor then does nothing once that size
// has changed, and otherwise takes up edits before it trains. Marks collects the cat's state, its
// trail, the last step and the traces for the painter. A null run_ means stopped, and the
// accessors then answer with zero, an empty list or this empty step.
const StepReport kNoStep{};

// Whether the board's cells of the live maze, robots included, differ from
// the copy the run trains on.
bool MazeEdited(const World& world, const Terrain& trained)
{
    const Terrain& a = world.Maze;
    // Sizes are compared first, so that the loops below walk the same cells in both mazes.
    if (a.XSize != trained.XSize || a.YSize != trained.YSize)
        return true;
    const int columns = ClampSide(a.XSize), rows = ClampSide(a.YSize);
    // Read once per slice of steps: the codes straight from the rows, not
    // through RecordCode a cell at a time.
    const std::uint8_t mouse = CodeOfRobot(Robot::Mouse), cat = CodeOfRobot(Robot::Cat);
    for (int x = 1; x <= columns; ++x) {
        const std::uint8_t* cells = a.Cells[x];
        const std::uint8_t* had = trained.Cells[x];
        const Robot* robots = world.RobotCells.On[std::size_t(x)].data();
        bool differs = false;
        for (int y = 1; y <= rows; ++y) {
            const Robot robot = robots[y];
            // A robot's code takes the place of the cell's own, so moving a robot counts as an
            // edit even when no wall changed.
            const std::uint8_t code = robot == Robot::None ? cells[y] : robot == Robot::Mouse ? mouse : cat;
            // Differences are gathered over a whole column, and the early return comes only
            // between columns.
            differs |= code != had[y];
        }
        if (differs)
            return true;
    }
    return false;
}

} // namespace

std::optional<double> LiveStepsPerSecond(int position)
{
    position = std::clamp(position, 0, LiveFastest);
    if (position == LiveFastest)
        return std::nullopt;
    // Twelve positions make a factor of ten: 0 gives 1 step a second, 6 gives 10^0.5 = 3.16,
    // rounded to 3, and 12 gives 10.
    return std::round(std::pow(10.0, position / 12.0));
}

std::string LiveSpeedText(int position)
{
    const std::optional<double> rate = LiveStepsPerSecond(position);
    if (!rate)
        return "as fast as it can";
    const auto steps = std::int64_t(*rate);
    return std::to_string(steps) + (steps == 1 ? " step/s" : " steps/s");
}

LiveTraining::LiveTraining(World& world, RandomSource& random) : world_(world), random_(random) {}

LiveTraining::~LiveTraining() = default;

bool LiveTraining::Start(UserInterface& ui, const LearnerSettings& settings)
{
    if (const std::optional<std::string> refusal = Begin(settings)) {
        ui.ShowMessage(*refusal);
        return false;
    }
    return true;
}

std::optional<std::string> LiveTraining::Begin(const LearnerSettings& settings)
{
    // The old run ends before the new one is tried, so after a refusal no run is active.
    Stop();
    // The run stays local until it has begun, so run_ never holds a refused one.
    auto run = std::make_unique<TrainingRun>(world_, random_, settings, true);
    if (std::optional<std::string> refusal = run->Begin("Train live"))
        return refusal;
    settings_ = settings;
    run_ = std::move(run);
    painter_.Forget();
    // MazeReplaced compares the live maze with this size for as long as the run lasts.
    columns_ = world_.Maze.XSize;
    rows_ = world_.Maze.YSize;
    return std::nullopt;
}

void LiveTraining::Stop()
{
    run_.reset();
    painter_.Forget();
}

bool LiveTraining::Finished() const { return run_ && run_->Done(); }

const Trainer* LiveTraining::trainer() const { return run_ ? &run_->trainer() : nullptr; }

std::int64_t LiveTraining::RunFor(const RunBudget& budget)
{
    // MazeReplaced has to be tested before FollowEdits, because MazeEdited also reports a change
    // of size, and the run can only follow edits on a board of the same size.
    if (!run_ || Finished() || MazeReplaced())
        return 0;
    FollowEdits();
    return run_->RunFor(budget);
}

bool LiveTraining::MazeReplaced() const
{
    return run_ && (world_.Maze.XSize != columns_ || world_.Maze.YSize != rows_);
}

bool LiveTraining::FollowEdits()
{
    // The run is asked to take the maze only when a cell really differs; its answer is passed on,
    // so true means the edit was taken.
    if (!run_ || !MazeEdited(world_, run_->trainer().TrainedMaze()))
        return false;
    return run_->FollowMaze();
}

const StepReport& LiveTraining::LastStep() const
{
    // The empty step has static lifetime, so the returned reference stays valid with no run or
    // recorder.
    if (!run_ || !run_->trainer().Recorder())
        return kNoStep;
    return run_->trainer().Recorder()->Last();
}

int LiveTraining::Episode() const { return run_ ? run_->trainer().Recorder()->Episode() : 0; }

std::int64_t LiveTraining::StepsInEpisode() const { return run_ ? run_->trainer().Recorder()->StepsInEpisode() : 0; }

int LiveTraining::EpisodesDone() const { return run_ ? run_->Progress().episodesDone : 0; }

const std::vector<std::int64_t>& LiveTraining::EpisodeSteps() const
{
    // Static, because the caller receives a reference that must outlive this call.
    static const std::vector<std::int64_t> none;
    return run_ ? run_->trainer().EpisodeSteps() : none;
}

LiveMarks LiveTraining::Marks(bool explain) const
{
    LiveMarks marks;
    if (!run_)
        return marks;
    const StepRecorder& record = *run_->trainer().Recorder();
    marks.cat = run_->trainer().CurrentState();
    const std::int64_t now = record.StepsInEpisode();
    marks.trail.reserve(record.TrailStates().size());
    for (const std::int32_t s : record.TrailStates()) {
        const std::int64_t age = now - record.EnteredAt(s);
        // Freshness falls in a straight line with the steps since the state was entered: 1 at age
        // 0, 0.5 at half of TrailFadeSteps, and 0 from there on at full age.
        const double freshness = std::max(0.0, 1.0 - double(age) / TrailFadeSteps);
        marks.trail.push_back(TrailMark{s, freshness});
    }
    // Before the first recorded step there is no s and s' to frame.
    if (explain && record.Last().any) {
        marks.stepFrom = record.Last().s;
        marks.stepTo = record.Last().next;
    }
    // Traces are shown only when switched on and when the trainer holds some.
    if (const Traces* traces = traces_ ? run_->trainer().HeldTraces() : nullptr) {
        const std::vector<StateTrace> largest = LargestTraces(*traces);
        double top = 0;
        for (const StateTrace& t : largest)
            top = std::max(top, t.trace);
        // Strengths are relative to the largest: traces of 0.8 and 0.2 become 1 and 0.25. If none
        // is above 0 no mark is made, which also avoids dividing by zero.
        if (top > 0)
            for (const StateTrace& t : largest)
                marks.traces.push_back(TraceMark{t.state, t.trace / top});
    }
    return marks;
}

void LiveTraining::Draw(Canvas& canvas, bool valueMap, bool explain) const
{
    // The marks are state numbers of the board the run began on, which would name other cells on a
    // board of another size. With no run the board is still painted, without marks.
    if (MazeReplaced())
        return;
    painter_.Paint(world_, canvas, Marks(explain), valueMap);
}

std::string LiveTraining::StatusText() const { return StatusMessage().English(); }

ComposedText LiveTraining::StatusMessage() const
{
    if (!run_)
        return ComposedText("Live training stopped");
    // Finished is tested before the progress line, so a completed run reports its total and not
    // its last step.
    if (Finished())
        return ComposedText("Live training finished after %1 episodes", {Number(EpisodesDone())});
    ComposedText text("Episode %1 of %2, step %3",
                      {Number(Episode()), Number(run_->Progress().episodes), Number(StepsInEpisode())});
    const StepReport& last = LastStep();
    if (last.any)
        text += ComposedText(", last step %1", {FixedText(ChoiceWord(last.greedy))});
    return text;
}

std::string LiveTraining::Explanation(char separator) const { return ExplanationMessage(separator).English(); }

ComposedText LiveTraining::ExplanationMessage(char separator) const
{
    // Without a run there is no step, and no maze to name its cells in.
    return ExplainStepText(LastStep(), run_ ? run_->trainer().TrainedMaze() : world_.Maze, settings_, separator);
}
