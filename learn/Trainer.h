// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Q-Learn": the run driver. Trains the cat's table CatTable with the
// learner the settings name (one-step Q-learning by default), 2000 episodes
// a run, each from the cat's cell until the cat stands on the mouse's cell,
// or, until learned, until the greedy cat takes a shortest way. The mouse
// stands still and MouseTable is not touched. The learning rules live in
// their own types; this class starts, slices, limits and ends the run.
//
// A run can go in slices: Run(maxSteps) does at most that many steps and
// returns, always between two steps, so whoever reads CatTable in between
// (the chase) never sees a half-made update. Nothing is drawn and no
// message is shown here; the caller shows Begin's refusal and LimitMessage.
//
// Its parts: one step loop, a template over the step rules
// (learn/StepRules.h), the learner and the watch; the judge of a run until
// learned (learn/UntilLearned.h); the log of the episodes (learn/EpisodeLog.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "learn/EpisodeLog.h"
#include "learn/LearnContext.h"
#include "learn/LearnerSettings.h"
#include "learn/PolicyValues.h"
#include "learn/StepRecorder.h"
#include "learn/TrainingBoard.h"
#include "learn/UntilLearned.h"
#include "model/RandomSource.h"

struct World;
class Traces;
class UserInterface;

// What policy iteration has done so far: its evaluation sweeps and its
// improvements, and whether its policy is stable.
struct PlanningCounts {
    int sweeps = 0;
    int improvements = 0;
    bool stable = false;
};

class Trainer {
public:
    static constexpr int EpisodesPerRun = 2000;
    // An episode that has not reached the mouse after this many steps per
    // cell of the board ends there; with the mouse reachable none should.
    static constexpr std::int64_t StepLimitPerCell = 10000;
    // Until learned: a run that has taken this many steps in all ends there.
    static constexpr std::int64_t UntilLearnedStepCap = UntilLearned::StepCap;

    Trainer(World& world, RandomSource& random, int episodes = EpisodesPerRun);
    Trainer(World& world, RandomSource& random, const LearnerSettings& settings);
    ~Trainer();

    // Checks the live maze and starts a run: locates the robots, copies the
    // live maze's cells as its record holds them (TrainedMaze) and takes the board from the live
    // terrain at that moment. With
    // no maze (XSize 0) throws EDivByZero; when there is nothing to train on
    // (settings out of their ranges, no mouse or no cat, a maze of more than
    // 3500 cells, a mouse the cat cannot reach) returns the text that says
    // so, naming the command that asked for the run. Either way nothing is
    // changed then. With init zero (or a value) the cat's rows
    // of the board are set to 0 (or that value) here; Plan writes its values here (and may
    // throw EOverflow).
    std::optional<std::string> Begin(std::string_view command = "Q-Learn");

    // Runs up to maxSteps steps, fewer when the last episode ends, and
    // returns how many ran. An update that overflows throws EOverflow and
    // leaves the weight as it was; the run then cannot go on.
    std::int64_t Run(std::int64_t maxSteps);

    // Like Run, but ends early at the end of the episode going on.
    std::int64_t RunToEpisodeEnd(std::int64_t maxSteps);

    // Called before Begin: every step of the run is then recorded (the
    // window's live training explains its steps and draws the episode's
    // trail). The steps are the same, drawn from the same chances.
    void RecordSteps() { recording_ = true; }
    // The record, once a recording run has begun; none otherwise.
    const StepRecorder* Recorder() const { return recorder_.get(); }

    // Between two calls of Run: the run goes on with the live maze as it is
    // now, its walls, the mouse's cell (the goal) and the cat's (where the
    // next episode starts); the table and what the learner has learned stay.
    // When the mouse has moved the episode going on starts again from the
    // cat's cell and the learner starts afresh from the table. Returns false,
    // changing nothing, when the maze is not of the run's size any more or
    // lacks a mouse or a cat.
    bool FollowMaze();

    // Asks the run to end; the steps done so far stay learned.
    void Cancel() { cancelled_ = true; }

    bool Finished() const;
    bool Cancelled() const { return cancelled_; }
    // The episodes a run is meant to have (until learned: the cap).
    int Episodes() const { return episodes_; }
    const LearnerSettings& Settings() const { return settings_; }
    // Until learned: whether the greedy cat took a shortest way; the run
    // then ended at EpisodesDone().
    bool Learned() const { return judge_.Learned(); }
    // Until learned: whether the cap on episodes or steps ended the run.
    bool Capped() const;
    // Until learned with an on-policy learner (SARSA, Expected SARSA):
    // whether the run ended because the greedy cat reached the mouse by one
    // way, as long after most of the last SettleWindow episodes (see
    // UntilLearned::SettleWindow).
    bool Settled() const { return judge_.Settled(); }
    // The episodes of the last SettleWindow after which the greedy cat
    // reached the mouse in as many steps as after the last.
    int SameWayEpisodes() const { return judge_.SameWayEpisodes(); }
    static constexpr int SettleWindow = UntilLearned::SettleWindow;
    std::int64_t TotalSteps() const { return totalSteps_; }
    // The fewest steps from the cat's cell to the mouse's on the board.
    int ShortestPath() const { return judge_.ShortestPath(); }
    int EpisodesDone() const { return log_.Done(); }
    // Episodes that ended at the step limit instead of at the mouse.
    int EpisodesCut() const { return log_.Cut(); }
    std::int64_t StepLimit() const { return stepLimit_; }
    // The steps of each finished episode of this run, in order.
    const std::vector<std::int64_t>& EpisodeSteps() const { return log_.Steps(); }
    // The sum of the rewards of each finished episode, in order.
    const std::vector<double>& EpisodeRewards() const { return log_.Rewards(); }
    // The sum of the rewards of the episode going on, so far.
    double EpisodeRewardSoFar() const { return going_.reward; }
    // Whether the run's world is the plain one (walls only, no wind, no
    // slip): until learned then means a shortest way, otherwise Plan's
    // optimal policy on every cell the cat can reach.
    bool PlainWorld() const { return board_.Plain(); }

    // The trace learners' traces as they are now (read only); none for the
    // other learners.
    const Traces* HeldTraces() const;

    // Policy iteration's counts; none for the other learners.
    std::optional<PlanningCounts> PolicyIterationCounts() const;

    std::int32_t StartState() const { return start_; }
    std::int32_t CurrentState() const { return going_.state; }
    const TrainingBoard& Board() const { return board_; }
    // The policy a prediction learner evaluates (random, or the table's as
    // Begin found it).
    const EvaluatedPolicy& Evaluated() const { return evaluated_; }
    // The run's own copy of the live maze's terrain with the robots' codes
    // on their cells (the cells of its record), taken at its start and at
    // each edit it follows; an empty board (XSize 0) before the run starts.
    const Terrain& TrainedMaze() const { return *trained_; }

    // After the run: the message counting the episodes cut at the step
    // limit, when there were any.
    std::optional<std::string> LimitMessage() const { return log_.LimitMessage(stepLimit_); }
    std::optional<ComposedText> LimitText() const { return log_.LimitText(stepLimit_); }

private:
    struct Learners;
    struct NoWatch {
        static constexpr bool Records = false;
    };
    // The episode going on: where the cat stands, its steps and the sum of
    // its rewards so far.
    struct Episode {
        std::int32_t state = 0;
        std::int64_t steps = 0;
        double reward = 0;
    };
    std::int64_t RunSteps(std::int64_t maxSteps, bool toEpisodeEnd);
    // The steps between two changes of the board.
    std::int64_t RunSlice(std::int64_t maxSteps, bool toEpisodeEnd);
    // Puts in place the board changes whose steps are reached.
    void TakeDueChanges();
    void TakeChange(const BoardChange& change);
    // The one step loop.
    template <class Rules, class Learner, class Random, class Watch>
    std::int64_t RunLoop(const Rules& rules, Learner& learner, Random& random, std::int64_t maxSteps, bool toEpisodeEnd,
                         Watch& watch);
    template <class Learner>
    void EndEpisodeOf(Learner& learner);
    // The learner the settings name, over context_.
    void MakeLearner();
    // The live maze's cells as its record holds them into trained_, the
    // robots located, and the
    // board (from the terrain) and the start taken at the same moment: the
    // one place a run reads the live maze.
    // 'fresh': a new board; otherwise the board's tables stay where they are.
    void TakeLiveMaze(bool fresh);
    StepRewards Rewards() const { return StepRewards{settings_.goal, settings_.bump, settings_.step}; }
    // A policy learner's critic values into the world (World::CatHolds).
    void ShowCriticValues();
    // Exploring starts: the cells an episode may begin at, those the cat
    // can reach from its cell where no episode ends; empty otherwise.
    void TakeExploringStarts();
    // Where an episode begins: 'start', or with exploring starts one of
    // exploringStarts_ at random.
    template <class Random>
    std::int32_t EpisodeStartState(std::int32_t start, Random& random)
    {
        if (exploringStarts_.empty())
            return start;
        return exploringStarts_[std::size_t(random.Random(std::int32_t(exploringStarts_.size())))];
    }

    World& world_;
    RandomSource& random_;
    LearnerSettings settings_;
    int episodes_;
    std::unique_ptr<Learners> learner_;
    LearnContext context_;
    bool recording_ = false;
    std::unique_ptr<StepRecorder> recorder_;
    std::unique_ptr<UcbCounts> ucb_; // explore=ucb: the run's counts

    std::unique_ptr<Terrain> trained_; // about 10 kB
    TrainingBoard board_;
    std::int32_t start_ = 0;
    std::vector<std::int32_t> exploringStarts_;
    std::int64_t stepLimit_ = 0;

    // The world's board changes, taken at the start of the run; changesDone_
    // of them are in place.
    std::vector<BoardChange> changes_;
    std::size_t changesDone_ = 0;

    Episode going_;
    std::int64_t totalSteps_ = 0;
    bool started_ = false;
    bool cancelled_ = false;
    UntilLearned judge_;
    EpisodeLog log_;
    EvaluatedPolicy evaluated_;
};
