#pragma once
// The judge of a run until learned: after each episode it walks the greedy
// cat (GreedyAction, as the smart cat of the chase) and says whether the
// cat has learned. In the plain world that is a shortest way from the cat's
// cell to the mouse; in a lesson world, Plan's optimal action on every cell
// the cat can reach. An on-policy learner (SARSA, Expected SARSA) may
// instead settle on a longer way of the same length. A cap on the episodes
// and one on the steps end a run that does neither. A run that is not until
// learned is never judged and has no cap on its steps.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "learn/LearnerSettings.h"
#include "model/MazeRecord.h"
#include "model/WorldRules.h"

class UntilLearned {
public:
    // A run that has taken this many steps in all ends there.
    static constexpr std::int64_t StepCap = 4'000'000'000;
    // The episodes in a row of the same greedy way after which an on-policy
    // learner has settled, in the later half of the run's episodes at least
    // (the way itself may change among ways as long). A pair off the way is
    // tried only by exploring, so its value may stay behind for thousands of
    // episodes: a shorter streak ended runs that found the shortest way soon
    // after. Such a learner learns the values of the way it walks while it
    // explores, and that way may be longer and safer than the shortest.
    static constexpr int SettledEpisodes = 10000;

    // A new run on 'board' (which stays where it is for the run) over the
    // cat's 'table', with the fewest steps the walls leave from the cat to
    // the mouse. Forgets everything judged before.
    void Begin(const WorldRules& board, const double (*table)[TableColumnCount], const LearnerSettings& settings,
               int shortest);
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
    // The episodes in a row, up to the last, after which the greedy cat
    // reached the mouse in the same number of steps.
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
    // on-policy learner's same way and decides when it has settled.
    void NoteGreedyWay(int episodesDone);

    const WorldRules* board_ = nullptr;
    const double (*table_)[TableColumnCount] = nullptr;
    bool active_ = false;
    bool onPolicy_ = false;
    double gamma_ = 0.99;
    int shortest_ = 0;
    bool learned_ = false;
    bool settled_ = false;
    std::optional<int> lastWay_;
    int sameWayEpisodes_ = 0;
    // In a lesson world: per reachable state, a bit per action whose optimal
    // value is the best (0: not reachable).
    std::vector<std::uint8_t> optimalActions_;
};
