// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Live training of a game world: the self-play run (GameTrainingRun) driven
// a turn, an episode or a slice at a time by the live training panel, and
// drawn with both robots where the episode going on has them (the world's
// own robots stay on their drawn cells), the value map of one robot's table
// seen with the other where it stands. It keeps the last update of each
// robot's table for the Update panel.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/GameTrainingRun.h"
#include "commands/GameValueMap.h"
#include "commands/LiveRun.h"
#include "learn/GameTraining.h"
#include "model/RandomSource.h"
#include "model/StateNumbering.h"

struct World;

class GameLiveTraining : public LiveRun {
public:
    GameLiveTraining(World& world, RandomSource& random);
    ~GameLiveTraining() override;

    // Begins a run with 'settings'; the refusal, and nothing begun, when the
    // world makes no game. A run going is ended first.
    std::optional<std::string> Begin(const GameLearning& settings);
    void Stop() override;
    bool Active() const override { return run_ != nullptr; }
    bool Finished() const override { return run_ && run_->Done(); }

    // Turns until the budget is spent (its steps count turns), the run is
    // done or, with toEpisodeEnd, the episode going on has ended.
    std::int64_t RunFor(const RunBudget& budget) override;

    // The game's run follows no edit: an edited board is another game.
    bool FollowEdits() override { return false; }
    // Whether the world's game tables no longer fit the run's board (an
    // Undo, Open or an edit of the walls): the run should end.
    bool MazeReplaced() const override;

    // The last turn as a step of the robot that moved: its cell before (s)
    // and after (s'), as states of the world's maze, and its action; the
    // frames and the pointer's explanation follow it.
    const StepReport& LastStep() const override { return lastStep_; }
    // Whether the cat made the last turn (else the mouse).
    bool LastMoverCat() const { return lastMoverCat_; }
    int EpisodesDone() const override;
    // The cat's moves of each finished episode, and whether it ended in a capture.
    const std::vector<std::int64_t>& EpisodeSteps() const override;
    const std::vector<bool>& EpisodeCaptures() const;
    const Trainer* trainer() const override { return nullptr; }

    // Which robot's table the value map shows.
    void ShowSide(GameSide side) { side_ = side; }
    GameSide Side() const { return side_; }
    // Where the robots stand now, as grid cells; none before the first turn.
    std::optional<CellPosition> CatCell() const;
    std::optional<CellPosition> MouseCell() const;
    // The last update of the cat's table and of the mouse's; none before one.
    const std::optional<GameUpdate>& LastCatUpdate() const { return lastCat_; }
    const std::optional<GameUpdate>& LastMouseUpdate() const { return lastMouse_; }
    // The grid cells of a joint state's cat and mouse.
    std::pair<CellPosition, CellPosition> CellsOf(std::size_t jointState) const;
    // The turns run, and the cat's moves in the episode going on.
    std::int64_t Turns() const { return turns_; }
    std::int64_t MovesInEpisode() const { return moves_; }
    const GameTrainingRun* run() const { return run_.get(); }

    void Draw(Canvas& canvas, bool valueMap, bool explain) const override;
    // The same frame over a board of 'world' (a copy at another cell size,
    // for a picture), without the explained step's frames.
    void DrawOver(const World& world, Canvas& canvas, bool valueMap) const;
    std::string StatusText() const override;
    std::string Explanation(char separator) const override;

private:
    World& world_;
    RandomSource& random_;
    std::unique_ptr<GameTrainingRun> run_;
    GameSide side_ = GameSide::Cat;
    std::optional<GameUpdate> lastCat_, lastMouse_;
    std::int64_t turns_ = 0, moves_ = 0;
    StepReport lastStep_;
    bool lastMoverCat_ = false;
};
