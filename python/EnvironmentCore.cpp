// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnvironmentCore.h"

#include "WorldAccess.h"

#include "learn/StepRules.h"
#include "learn/Trainer.h"
#include "model/Errors.h"
#include "model/World.h"

namespace {

// The world's learner gives the rewards and the step limit; the run the
// trainer begins for its board learns nothing and plans nothing.
LearnerSettings StepSettings(const World& world)
{
    // These defaults stand when the world's learner text is empty. A text that is there but does
    // not read is refused, so its faults are never covered by defaults.
    LearnerSettings settings;
    if (!LearnerTextOf(world).empty()) {
        const ParsedLearner parsed = ParseLearnerSpec(LearnerTextOf(world));
        if (!parsed.settings)
            throw ERefused("the world's learner '" + LearnerTextOf(world) + "' does not read: " + parsed.error);
        settings = *parsed.settings;
    }
    // The parsed text keeps its say over the goal, bump and step rewards; the learner's kind,
    // exploration and table start are overwritten whatever it names.
    settings.kind = LearnerKind::QLearning;
    settings.explore = Exploration::Mixed;
    settings.init = TableStart::Table;
    settings.untilLearned = false;
    return settings;
}

} // namespace

// The trainer is built from the three members declared above it, so it is also destroyed before
// them; keep that order in the class.
EnvironmentCore::EnvironmentCore(const World& world, std::uint64_t seed)
    : world_(CopyOfWorld(world)), settings_(StepSettings(world)), random_(seed)
{
    if (!HasMaze(*world_))
        throw ERefused("the world has no maze");
    // The module's tables and its action space are the record's five.
    if (IsKingsWorld(MovesOf(world_->Lesson)))
        throw ERefused("a world of king's moves (8 or 9) has no environment here: its actions are the record's five");
    trainer_ = std::make_unique<Trainer>(*world_, random_, settings_);
    // A refusal comes back as text and not as an exception. On success over_ is still true and
    // episode_ 0, so Step refuses until the first Reset.
    if (const std::optional<std::string> refusal = trainer_->Begin("An environment"))
        throw ERefused(*refusal);
}

// Defined here, where Trainer and World are complete types, as their unique_ptrs need for
// deletion.
EnvironmentCore::~EnvironmentCore() = default;

int EnvironmentCore::States() const { return trainer_->Board().CellCount(); }

std::int64_t EnvironmentCore::StepLimit() const { return trainer_->StepLimit(); }

int EnvironmentCore::Reset(std::optional<std::uint64_t> seed)
{
    // Without a seed the source goes on from its last draw, so the next episode need not repeat
    // the slips of this one.
    if (seed)
        random_.Seed(*seed);
    // The trainer counts cells from 1 and Python from 0: a start in cell 7 is state 6.
    state_ = trainer_->StartState() - 1;
    steps_ = 0;
    ++episode_;
    over_ = false;
    return state_;
}

EnvironmentStep EnvironmentCore::Step(int action)
{
    if (action < 0 || action >= ActionCount)
        throw ERefused("action " + std::to_string(action) + " is not one of 0..4 (Down, Left, Up, Right, Stop)");
    // over_ is true both before the first reset and after an end; episode_ still being 0 tells the
    // two apart for the message.
    if (over_)
        throw ERefused(episode_ == 0 ? "the environment has not been reset: call reset() first"
                                     : "the episode is over: call reset() first");
    const TrainingBoard& board = trainer_->Board();
    const std::int32_t s = state_ + 1;
    const auto a = std::uint8_t(action);
    // The trainer's own rules, as its step loop takes them.
    const StepOutcome outcome =
        board.Plain()
            ? PlainSteps(board, StepRewards{settings_.goal, settings_.bump, settings_.step}, trainer_->StartState())
                  .Take(s, a, random_)
            : LessonSteps(board, trainer_->StartState()).Take(s, a, random_);
    ++steps_;
    EnvironmentStep step;
    step.state = outcome.next - 1;
    step.reward = outcome.reward;
    step.terminated = outcome.ends;
    // An end wins over the limit: with a limit of 100, reaching the mouse on step 100 is
    // terminated and not truncated, while a step 100 that ends nothing is truncated.
    step.truncated = !outcome.ends && steps_ >= trainer_->StepLimit();
    state_ = step.state;
    over_ = step.terminated || step.truncated;
    return step;
}
