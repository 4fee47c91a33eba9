#include "commands/LiveTraining.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "commands/TableCommands.h"
#include "learn/StepExplanation.h"
#include "learn/Trainer.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/World.h"

namespace {

const StepReport kNoStep{};

// Whether the board's cells of the live maze differ from the copy the run
// trains on.
bool MazeEdited(const World& world)
{
    const TMazeRecord& a = world.Maze;
    const TMazeRecord& b = world.WorkMaze;
    if (a.XSize != b.XSize || a.YSize != b.YSize)
        return true;
    const int columns = ClampSide(a.XSize), rows = ClampSide(a.YSize);
    for (int x = 1; x <= columns; ++x)
        if (std::memcmp(&a.Cells[x][1], &b.Cells[x][1], std::size_t(rows)) != 0)
            return true;
    return false;
}

} // namespace

std::optional<double> LiveStepsPerSecond(int position)
{
    position = std::clamp(position, 0, LiveFastest);
    if (position == LiveFastest)
        return std::nullopt;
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
    Stop();
    auto trainer = std::make_unique<Trainer>(world_, random_, settings);
    trainer->RecordSteps();
    if (std::optional<std::string> refusal = trainer->Begin())
        return refusal;
    settings_ = settings;
    trainer_ = std::move(trainer);
    overflowed_ = false;
    columns_ = world_.Maze.XSize;
    rows_ = world_.Maze.YSize;
    return std::nullopt;
}

void LiveTraining::Stop() { trainer_.reset(); }

bool LiveTraining::Finished() const { return trainer_ && (overflowed_ || trainer_->Finished()); }

namespace {

template <class F>
std::int64_t Guarded(bool& overflowed, F run)
{
    try {
        return run();
    } catch (const EOverflow&) {
        overflowed = true;
        throw;
    }
}

} // namespace

std::int64_t LiveTraining::Step() { return Run(1); }

std::int64_t LiveTraining::Run(std::int64_t maxSteps)
{
    if (!trainer_ || Finished() || MazeReplaced())
        return 0;
    FollowEdits();
    return Guarded(overflowed_, [&] { return trainer_->Run(maxSteps); });
}

std::int64_t LiveTraining::RunToEpisodeEnd(std::int64_t maxSteps)
{
    if (!trainer_ || Finished() || MazeReplaced())
        return 0;
    FollowEdits();
    return Guarded(overflowed_, [&] { return trainer_->RunToEpisodeEnd(maxSteps); });
}

bool LiveTraining::MazeReplaced() const
{
    return trainer_ && (world_.Maze.XSize != columns_ || world_.Maze.YSize != rows_);
}

bool LiveTraining::FollowEdits()
{
    if (!trainer_ || !MazeEdited(world_))
        return false;
    return trainer_->FollowMaze();
}

const StepReport& LiveTraining::LastStep() const
{
    if (!trainer_ || !trainer_->Recorder())
        return kNoStep;
    return trainer_->Recorder()->Last();
}

int LiveTraining::Episode() const { return trainer_ ? trainer_->Recorder()->Episode() : 0; }

std::int64_t LiveTraining::StepsInEpisode() const { return trainer_ ? trainer_->Recorder()->StepsInEpisode() : 0; }

int LiveTraining::EpisodesDone() const { return trainer_ ? trainer_->EpisodesDone() : 0; }

LiveMarks LiveTraining::Marks(bool explain) const
{
    LiveMarks marks;
    if (!trainer_)
        return marks;
    const StepRecorder& record = *trainer_->Recorder();
    marks.cat = trainer_->CurrentState();
    const std::int64_t now = record.StepsInEpisode();
    marks.trail.reserve(record.TrailStates().size());
    for (const std::int32_t s : record.TrailStates()) {
        const std::int64_t age = now - record.EnteredAt(s);
        const double freshness = std::max(0.0, 1.0 - double(age) / TrailFadeSteps);
        marks.trail.push_back(TrailMark{s, freshness});
    }
    if (explain && record.Last().any) {
        marks.stepFrom = record.Last().s;
        marks.stepTo = record.Last().next;
    }
    return marks;
}

void LiveTraining::Draw(Canvas& canvas, bool valueMap, bool explain) const
{
    if (MazeReplaced())
        return;
    PaintLiveBoard(world_, canvas, Marks(explain), valueMap);
}

std::string LiveTraining::StatusText() const
{
    if (!trainer_)
        return "Live training stopped";
    if (Finished())
        return "Live training finished after " + std::to_string(EpisodesDone()) + " episodes";
    std::string text = "Episode " + std::to_string(Episode()) + " of " + std::to_string(trainer_->Episodes()) +
                       ", step " + std::to_string(StepsInEpisode());
    const StepReport& last = LastStep();
    if (last.any)
        text += ", last step " + std::string(ChoiceWord(last.greedy));
    return text;
}

std::string LiveTraining::Explanation() const { return ExplainStep(LastStep(), world_.WorkMaze, settings_); }
