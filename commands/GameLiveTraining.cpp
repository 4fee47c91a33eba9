// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/GameLiveTraining.h"

#include <cstdio>

#include "drawing/BoardDrawing.h"
#include "drawing/LiveBoard.h"
#include "model/World.h"

namespace {

// Trains the cat and mouse game a slice at a time and shows how it goes. Begin sets up a run,
// RunFor plays turns and keeps the last step and each table's last update, and the drawing and
// text functions read these together with the run. Stop drops the run and all that was kept from
// it. Without a run, queries give empty answers and drawing does nothing.
const char* const kActionNames[ActionCount] = {"Down", "Left", "Up", "Right", "Stop"};

// Four decimals with the point replaced: 0.5 with ',' gives "0,5000". A text too long for the
// buffer is cut by snprintf, not written past its end.
std::string Number(double value, char separator)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string s = text;
    for (char& c : s)
        if (c == '.')
            c = separator;
    return s;
}

} // namespace

GameLiveTraining::GameLiveTraining(World& world, RandomSource& random) : world_(world), random_(random) {}

GameLiveTraining::~GameLiveTraining() = default;

std::optional<std::string> GameLiveTraining::Begin(const GameLearning& settings)
{
    // The old run goes first, so a refused Begin leaves no run at all, not the former one.
    Stop();
    auto run = std::make_unique<GameTrainingRun>(world_, random_, settings);
    if (std::optional<std::string> refusal = run->Begin())
        return refusal;
    // Stored only once the run has accepted its settings; run_ therefore never holds a refused
    // run.
    run_ = std::move(run);
    return std::nullopt;
}

void GameLiveTraining::Stop()
{
    run_.reset();
    lastCat_.reset();
    lastMouse_.reset();
    lastStep_ = StepReport{};
    lastMoverCat_ = false;
    turns_ = 0;
    moves_ = 0;
}

// Plays turns until the step budget, the run, an episode's end (if asked for) or the clock stops
// it, and returns how many were played. Each turn is one robot's, so the cat's and the mouse's
// both count against budget.steps.
std::int64_t GameLiveTraining::RunFor(const RunBudget& budget)
{
    if (!run_)
        return 0;
    std::int64_t ran = 0;
    const std::int64_t started = budget.clock ? budget.clock->Nanoseconds() : 0;
    while (ran < budget.steps) {
        const std::optional<GameTurn> turn = run_->Turn();
        if (!turn)
            break;
        ++ran;
        ++turns_;
        // Back to 0 when an episode ends, so the status text starts the next one afresh.
        moves_ = turn->episodeEnded ? 0 : turn->catMoves;
        const GameBoard& board = run_->Board();
        lastStep_ = StepReport{};
        // A negative cell means there is no move to frame; 'any' then stays false and Draw skips
        // the frames.
        lastStep_.any = turn->from >= 0 && turn->to >= 0;
        if (lastStep_.any) {
            lastStep_.s = StateOf(world_.Maze, std::uint8_t(board.X(turn->from)), std::uint8_t(board.Y(turn->from)));
            lastStep_.next = StateOf(world_.Maze, std::uint8_t(board.X(turn->to)), std::uint8_t(board.Y(turn->to)));
            lastStep_.a = turn->action;
        }
        lastMoverCat_ = turn->cat;
        // Updates are sorted by the table they changed, not by who moved. A table without an
        // update this turn keeps its earlier one for Explanation.
        for (int k = 0; k < turn->updateCount; ++k)
            (turn->updates[k].catTable ? lastCat_ : lastMouse_) = turn->updates[k];
        if (turn->episodeEnded && budget.toEpisodeEnd)
            break;
        // The clock is read only after every 'chunk' turns: with a chunk of 100, after turns 100,
        // 200 and so on, so a slice can overrun its time by most of a chunk. Testing chunk > 0
        // first keeps the remainder from dividing by zero.
        if (budget.clock && budget.chunk > 0 && ran % budget.chunk == 0 &&
            budget.clock->Nanoseconds() - started >= budget.time.count())
            break;
    }
    return ran;
}

bool GameLiveTraining::MazeReplaced() const
{
    // The run keeps its own board, so it no longer suits the world once the game is gone or the
    // world's tables have another size.
    return run_ && (!world_.Lesson.game || !TablesFitBoard(world_.Game, run_->Board()) || run_->Cancelled());
}

int GameLiveTraining::EpisodesDone() const { return run_ ? int(run_->Episodes().catMoves.size()) : 0; }

const std::vector<std::int64_t>& GameLiveTraining::EpisodeSteps() const
{
    // A reference is returned, so the empty answer needs a vector that outlives the call.
    static const std::vector<std::int64_t> none;
    return run_ ? run_->Episodes().catMoves : none;
}

const std::vector<bool>& GameLiveTraining::EpisodeCaptures() const
{
    static const std::vector<bool> none;
    return run_ ? run_->Episodes().caught : none;
}

std::optional<CellPosition> GameLiveTraining::CatCell() const
{
    if (!run_ || run_->Cat() < 0)
        return std::nullopt;
    return CellPosition{run_->Board().X(run_->Cat()), run_->Board().Y(run_->Cat())};
}

std::optional<CellPosition> GameLiveTraining::MouseCell() const
{
    if (!run_ || run_->Mouse() < 0)
        return std::nullopt;
    return CellPosition{run_->Board().X(run_->Mouse()), run_->Board().Y(run_->Mouse())};
}

std::pair<CellPosition, CellPosition> GameLiveTraining::CellsOf(std::size_t jointState) const
{
    if (!run_ || run_->Board().Cells() == 0)
        return {};
    const GameBoard& board = run_->Board();
    const std::size_t n = std::size_t(board.Cells());
    // Undoes cat * n + mouse: with n = 20, state 65 gives cat 3 and mouse 5. The remainder is
    // always below n, so only the cat's number needs the range check that follows.
    const auto c = std::int32_t(jointState / n), m = std::int32_t(jointState % n);
    if (c >= board.Cells())
        return {};
    return {CellPosition{board.X(c), board.Y(c)}, CellPosition{board.X(m), board.Y(m)}};
}

void GameLiveTraining::Draw(Canvas& canvas, bool valueMap, bool explain) const
{
    if (!run_)
        return;
    DrawOver(world_, canvas, valueMap);
    if (explain && lastStep_.any)
        PaintStepFrames(world_.Maze, canvas, lastStep_.s, lastStep_.next);
    // PaintStepFrames comes after DrawOver's own reset, so pen and brush are set to black once
    // more.
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlack;
}

void GameLiveTraining::DrawOver(const World& world, Canvas& canvas, bool valueMap) const
{
    if (!run_)
        return;
    const GameBoard& board = run_->Board();
    const std::optional<CellPosition> cat = CatCell(), mouse = MouseCell();
    // The run's robots are drawn in place of the world's, but only when both have a cell;
    // otherwise the look is taken from the world alone.
    const BoardLook look = cat && mouse ? BoardLook(world, cat->x, cat->y, mouse->x, mouse->y) : BoardLook(world);
    PaintBoard(look, canvas);
    if (valueMap) {
        const RobotPlaces& at = world.Robots;
        // The map shows one side's values for a fixed place of the opponent: the mouse's cell for
        // the cat's map, the cat's for the mouse's. Without a cell in the run, the robot's place
        // in the world serves.
        const CellPosition other = side_ == GameSide::Cat ? (mouse ? *mouse : CellPosition{at.MouseX, at.MouseY})
                                                          : (cat ? *cat : CellPosition{at.CatX, at.CatY});
        DrawGameValueMap(look, canvas, board, GameMapViewAt(board, side_, other.x, other.y));
    }
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlack;
}

std::string GameLiveTraining::StatusText() const
{
    if (!run_)
        return "";
    const GameEpisodes& e = run_->Episodes();
    const int done = int(e.catMoves.size());
    // Counts the episode in progress: with 4 done it shows 5, but stays at 4 once the run has
    // finished.
    return "Game episode " + std::to_string(done + (Finished() ? 0 : 1)) + ", cat's move " + std::to_string(moves_) +
           "; captures " + std::to_string(e.captured) + " of " + std::to_string(done) + " episodes";
}

std::string GameLiveTraining::Explanation(char separator) const
{
    std::string text;
    // Adds one line for a table that has an update and nothing for one that has none, so the text
    // is empty before the first update.
    const auto row = [&](const char* who, const std::optional<GameUpdate>& u) {
        if (!u)
            return;
        const auto [cat, mouse] = CellsOf(u->state);
        // The remainder keeps the index inside kActionNames, whose order must follow the action
        // codes.
        text += std::string(who) + ": cat (" + std::to_string(cat.x) + "," + std::to_string(cat.y) + "), mouse (" +
                std::to_string(mouse.x) + "," + std::to_string(mouse.y) + "), " +
                kActionNames[u->action % ActionCount] + ": " + Number(u->before, separator) + " \u2192 " +
                Number(u->after, separator) + "\n";
    };
    row("Cat", lastCat_);
    row("Mouse", lastMouse_);
    return text;
}
