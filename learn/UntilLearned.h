// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The judge of a run until learned: after each episode it walks the greedy
// cat (GreedyAction, as the smart cat of the chase) and says whether the
// cat has learned. In the plain world that is a shortest way from the cat's
// cell to the mouse; in a lesson world, Plan's optimal action on every cell
// the cat can reach. An on-policy learner (SARSA, Expected SARSA) may
// instead settle on one way, the same length in most of the last episodes.
// A cap on the episodes
// and one on the steps end a run that does neither. A run that is not until
// learned is never judged and has no cap on its steps.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "learn/LearnerSettings.h"
#include "model/MazeRecord.h"
#include "model/WideTable.h"
#include "model/WorldRules.h"

class UntilLearned {
public:
    // A run that has taken this many steps in all ends there.
    static constexpr std::int64_t StepCap = 4'000'000'000;
    // The last episodes an on-policy learner is judged over: it has settled
    // when, after more than half of them, the greedy cat reached the mouse
    // in as many steps as after the last. Such a learner learns the values
    // of the way it walks while it explores, and with a constant learning
    // rate those values never stop moving: on the cliff the greedy way
    // changes every few dozen episodes (a fifth of them it does not even
    // arrive), so no run of the same way in a row ever grows long, though
    // one way is the greedy cat's in two of three episodes from the first
    // thousand on. A window this long is over the first wandering episodes
    // of every example that a run learns.
    static constexpr int SettleWindow = 2000;

    // A new run on 'board' (which stays where it is for the run) over the
    // cat's 'table', with the fewest steps the walls leave from the cat to
    // the mouse. Forgets everything judged before.
    void Begin(const WorldRules& board, TableRows table, const LearnerSettings& settings, int shortest);
    // Measures a lesson world for the judge: its fewest steps by the step
    // function and, until learned, Plan's optimal actions (which may throw
    // EOverflow). Nothing in the plain world.
    void MeasureWorld();
    // The maze changed under the run: the fewest steps the walls leave now.
    void Follow(int shortest) { shortest_ = shortest; }

    // After an episode ended, the run's 'episodesDone'-th.
    void EpisodeEnded(int episodesDone);

    bool Active() const { return active_; }
    bool Learned() const { return learned_; }
    bool Settled() const { return settled_; }
    // Either: the run is over.
    bool Decided() const { return learned_ || settled_; }
    // The episodes of the last SettleWindow after which the greedy cat
    // reached the mouse in as many steps as after the last; 0 when it did
    // not arrive after the last.
    int SameWayEpisodes() const { return sameWayEpisodes_; }
    // The fewest steps from the cat's cell to the mouse's.
    int ShortestPath() const { return shortest_; }

    // The steps the cap leaves after 'totalSteps'.
    std::int64_t StepsLeft(std::int64_t totalSteps) const
    {
        return active_ ? StepCap - totalSteps : std::numeric_limits<std::int64_t>::max();
    }
    bool OverStepCap(std::int64_t totalSteps) const { return active_ && totalSteps >= StepCap; }
    // Whether a cap, of 'episodes' episodes or of the steps, ended the run
    // before the judge decided.
    bool Capped(int episodesDone, int episodes, std::int64_t totalSteps) const
    {
        return active_ && !Decided() && (episodesDone >= episodes || totalSteps >= StepCap);
    }

private:
    bool GreedyTakesAShortestWay() const;
    // The steps of the greedy cat's walk from the start to the mouse; empty
    // when it does not reach the mouse.
    std::optional<int> GreedyWayLength() const;
    bool GreedyIsOptimal() const;
    void FindOptimalActions();
    // After an episode that did not learn: counts the episodes of an
    // on-policy learner's ways and decides when it has settled.
    void NoteGreedyWay();

    const WorldRules* board_ = nullptr;
    TableRows table_;
    bool active_ = false;
    bool onPolicy_ = false;
    double gamma_ = 0.99;
    int shortest_ = 0;
    bool learned_ = false;
    bool settled_ = false;
    int sameWayEpisodes_ = 0;
    // The greedy way's steps after each of the last SettleWindow episodes
    // (0: it did not arrive), a ring from 'ringNext_', and how many of them
    // have each number of steps.
    std::vector<int> ways_;
    std::size_t ringNext_ = 0;
    std::vector<int> wayCounts_;
    // In a lesson world: per reachable state, a bit per action whose optimal
    // value is the best (0: not reachable).
    std::vector<std::uint16_t> optimalActions_;
};
