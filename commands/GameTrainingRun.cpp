// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/GameTrainingRun.h"

#include <cstdio>

#include "model/StateNumbering.h"
#include "model/World.h"

// Trains both robots' tables by self-play, a turn at a time. Begin builds the board, sees that the
// world's tables fit it and sets up the self-play, so it has to succeed before a turn can run.
// Turn does the counting of turns and episodes; RunFor only repeats it within a budget, and
// Progress and Summary read what it counted.
std::optional<GameBoard> GameBoardOf(const World& world, std::string& error)
{
    if (!world.Lesson.game) {
        error = "This world is no game: a lesson file with \"game\": true makes one.";
        return std::nullopt;
    }
    return MakeGameBoard(world.Maze, world.Robots.CatX, world.Robots.CatY, world.Robots.MouseX, world.Robots.MouseY,
                         error);
}

GameTrainingRun::GameTrainingRun(World& world, RandomSource& random, const GameLearning& settings)
    : world_(world), random_(random), settings_(settings)
{
}

std::optional<std::string> GameTrainingRun::Begin()
{
    if (world_.Lesson.game)
        LocateRobots(world_); // as Q-Learn's trainer: from the robots on the board
    std::string error;
    std::optional<GameBoard> board = GameBoardOf(world_, error);
    if (!board)
        return error;
    // The lesson decides how episodes start, whatever the caller's settings say; this has to be
    // set before the self-play is built from settings_ below.
    settings_.randomStarts = world_.Lesson.randomStarts;
    board_ = std::move(board);
    // Tables that already fit are kept, so a new run goes on from what earlier ones learned.
    if (!TablesFitBoard(world_.Game, *board_))
        world_.Game = GameTables(*board_);
    play_.emplace(*board_, world_.Game, settings_, random_);
    return std::nullopt;
}

bool GameTrainingRun::Done() const
{
    // The length of catMoves is the count of finished episodes. Before Begin the answer is false,
    // even after Cancel.
    return Began() && (cancelled_ || int(episodes_.catMoves.size()) >= settings_.episodes);
}

std::optional<GameTurn> GameTrainingRun::Turn()
{
    if (!Began() || Done())
        return std::nullopt;
    // The world may have changed since the last turn, so the fit is tested before each one; a turn
    // on tables of another board would index the wrong rows.
    if (!TablesFitBoard(world_.Game, *board_)) {
        cancelled_ = true;
        return std::nullopt;
    }
    const GameTurn turn = play_->Turn();
    ++turns_;
    if (turn.episodeEnded) {
        (turn.caught ? episodes_.captured : episodes_.drawn) += 1;
        // catMoves and caught grow together, one entry per finished episode, because Summary pairs
        // them by index.
        episodes_.catMoves.push_back(turn.catMoves);
        episodes_.caught.push_back(turn.caught);
    }
    return turn;
}

std::int64_t GameTrainingRun::RunFor(const RunBudget& budget)
{
    std::int64_t ran = 0;
    const std::int64_t started = budget.clock ? budget.clock->Nanoseconds() : 0;
    while (ran < budget.steps) {
        const std::optional<GameTurn> turn = Turn();
        if (!turn)
            break;
        ++ran;
        // The turn that ends the episode is already counted in 'ran' here.
        if (turn->episodeEnded && budget.toEpisodeEnd)
            break;
        // The clock is read only after each full chunk: with a chunk of 100, after turns 100, 200
        // and so on, so a slice can overrun its time by up to a chunk. Testing chunk > 0 first
        // also keeps the remainder from dividing by zero.
        if (budget.clock && budget.chunk > 0 && ran % budget.chunk == 0 &&
            budget.clock->Nanoseconds() - started >= budget.time.count())
            break;
    }
    return ran;
}

RunProgress GameTrainingRun::Progress() const { return {int(episodes_.catMoves.size()), settings_.episodes, turns_}; }

std::string GameTrainingRun::Summary() const
{
    const int done = int(episodes_.catMoves.size());
    if (cancelled_)
        return "Cancelled after " + std::to_string(done) + (done == 1 ? " episode." : " episodes.");
    std::int64_t moves = 0;
    // Drawn episodes add 0, as the mean is over captures. Captures after 4 and 6 moves and a draw
    // after 10 give 10 / 2 = 5.0 moves, and a rate of 66.7%.
    for (std::size_t k = 0; k < episodes_.catMoves.size(); ++k)
        moves += episodes_.caught[k] ? episodes_.catMoves[k] : 0;
    std::string text = std::to_string(done) + (done == 1 ? " episode" : " episodes") +
                       ": the cat caught the mouse in " + std::to_string(episodes_.captured);
    if (done > 0) {
        char rate[32];
        std::snprintf(rate, sizeof rate, " (%.1f%%)", 100.0 * episodes_.captured / done);
        text += rate;
    }
    if (episodes_.captured > 0) {
        char mean[64];
        std::snprintf(mean, sizeof mean, ", after %.1f moves on average", double(moves) / episodes_.captured);
        text += mean;
    }
    return text + ".";
}

std::optional<std::string> TrainGame(World& world, RandomSource& random, const GameLearning& settings)
{
    GameTrainingRun run(world, random, settings);
    if (std::optional<std::string> refusal = run.Begin())
        return refusal;
    run.RunToEnd();
    return std::nullopt;
}
