// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/TrainingRun.h"

#include <algorithm>

#include "learn/LearnedSummary.h"
#include "learn/Trainer.h"
#include "model/Paths.h"
#include "model/UserInterface.h"
#include "model/World.h"

RunBudget RunBudget::Steps(std::int64_t steps)
{
    RunBudget budget;
    budget.steps = steps;
    return budget;
}

RunBudget RunBudget::Time(const Clock& clock, std::chrono::nanoseconds time, std::int64_t chunk)
{
    RunBudget budget;
    budget.clock = &clock;
    budget.time = time;
    budget.chunk = std::max<std::int64_t>(1, chunk);
    return budget;
}

TrainingRun::TrainingRun(World& world, RandomSource& random, const LearnerSettings& settings, bool recordSteps)
    : world_(world), trainer_(std::make_unique<Trainer>(world, random, settings))
{
    if (recordSteps)
        trainer_->RecordSteps();
}

// Defined here, where Trainer is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
TrainingRun::~TrainingRun() = default;

std::optional<std::string> TrainingRun::Begin(std::string_view command)
{
    // A second call neither restarts the run nor reports an error: it returns no refusal, like a
    // successful start.
    if (began_)
        return std::nullopt;
    std::optional<std::string> refusal = trainer_->Begin(command);
    // A refusal leaves the run not begun, so RunFor returns 0 and Begin may be tried again.
    began_ = !refusal;
    return refusal;
}

bool TrainingRun::Finished() const { return began_ && !trainer_->Cancelled() && trainer_->Finished(); }

bool TrainingRun::Cancelled() const { return trainer_->Cancelled(); }

bool TrainingRun::Done() const { return began_ && (failed_ || trainer_->Finished()); }

void TrainingRun::Cancel() { trainer_->Cancel(); }

bool TrainingRun::FollowMaze() { return began_ && trainer_->FollowMaze(); }

// Splits the budget into chunks and hands each to the trainer, looking at the clock only between
// chunks. With 250 steps and a chunk of 100 it asks for 100, 100 and 50; without limits a single
// call asks for everything.
std::int64_t TrainingRun::RunFor(const RunBudget& budget)
{
    if (!began_ || Done())
        return 0;
    const std::int64_t startedAt = budget.clock ? budget.clock->Nanoseconds() : 0;
    // An episode can end exactly on a chunk's last step. Then as many steps ran as were asked for,
    // and only the changed episode count shows that the slice must stop.
    const int episodeBefore = trainer_->EpisodesDone();
    std::int64_t ran = 0;
    try {
        while (ran < budget.steps && !trainer_->Finished()) {
            const std::int64_t chunk = std::min(budget.steps - ran, budget.chunk);
            const std::int64_t done = budget.toEpisodeEnd ? trainer_->RunToEpisodeEnd(chunk) : trainer_->Run(chunk);
            ran += done;
            // Added chunk by chunk, so the chunks before a throw stay counted; those of the
            // throwing chunk are not, as its call returns no number.
            steps_ += done;
            // Fewer than asked: the run or, to the episode's end, the
            // episode is over.
            if (done < chunk || (budget.toEpisodeEnd && trainer_->EpisodesDone() != episodeBefore))
                break;
            if (budget.clock && budget.clock->Nanoseconds() - startedAt >= budget.time.count())
                break;
        }
    } catch (...) {
        // Set before the exception goes on, so Done holds and a later RunFor returns 0 instead of
        // stepping a run that cannot continue.
        failed_ = true;
        throw;
    }
    return ran;
}

RunProgress TrainingRun::Progress() const
{
    return RunProgress{trainer_->EpisodesDone(), trainer_->Episodes(), steps_};
}

std::string TrainingRun::Summary() const { return SummaryText().English(); }

ComposedText TrainingRun::SummaryText() const
{
    // Asked first, so a cancelled run reports its episode count and its greedy path is not judged.
    if (trainer_->Cancelled())
        return ComposedText("Training cancelled after %1 of %2 episodes",
                            {Number(trainer_->EpisodesDone()), Number(trainer_->Episodes())});
    SummaryContext context{world_.Lesson.slip > 0, trainer_->Learned()};
    // Ticked already: what is left to try is a higher cap.
    if (trainer_->Settings().untilLearned)
        context.untilLearnedHint = "raise the cap";
    if (trainer_->Settled()) {
        context.settledEpisodes = trainer_->SameWayEpisodes();
        context.window = Trainer::SettleWindow;
    }
    if (const std::optional<PlanningCounts> counts = trainer_->PolicyIterationCounts()) {
        context.sweeps = counts->sweeps;
        context.improvements = counts->improvements;
    }
    // The greedy path is measured in the world as it stands at this call, while the shortest path
    // is the one the trainer holds.
    return LearnedSummaryText(GreedyPathLength(world_), trainer_->ShortestPath(), trainer_->Settings().kind, context);
}

std::optional<std::string> TrainingRun::LimitMessage() const { return trainer_->LimitMessage(); }

std::optional<ComposedText> TrainingRun::LimitText() const { return trainer_->LimitText(); }

const LearnerSettings& TrainingRun::Settings() const { return trainer_->Settings(); }

void RunTraining(World& world, RandomSource& random, UserInterface& ui)
{
    RunTraining(world, random, ui, LearnerSettings{});
}

void RunTraining(World& world, RandomSource& random, UserInterface& ui, const LearnerSettings& settings)
{
    TrainingRun run(world, random, settings);
    if (const std::optional<std::string> refusal = run.Begin()) {
        ui.ShowMessage(*refusal);
        return;
    }
    // An overflow passes through to the caller from here, and the limit message is then not shown.
    run.RunToEnd();
    if (const std::optional<ComposedText> message = run.LimitText())
        ui.ShowComposedMessage(*message);
}
