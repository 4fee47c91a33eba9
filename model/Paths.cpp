// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Paths.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "model/ActionRules.h"
#include "model/Grid.h"
#include "model/StateNumbering.h"
#include "model/World.h"
#include "model/WorldRules.h"

namespace {

// Measures walks on the board in two ways. DistanceMap and ShortestPathLength search breadth first
// and give the fewest steps possible; GreedyPathLength follows the one action the cat's table
// prefers in each cell, so comparing the two shows how good the learned route is. An empty
// optional means there is no such walk. Nothing here changes the maze or the tables. Lesson worlds
// leave the plain greedy loop for GreedyLessonWalk, which moves by WorldRules instead of by
// coordinates.
constexpr int kUnreachedCell = -1;

} // namespace

DistanceMap::DistanceMap(const Terrain& maze, int fromX, int fromY)
    : steps_(std::size_t(GridSize) * GridSize, kUnreached), xs_(ClampSide(maze.XSize)), ys_(ClampSide(maze.YSize))
{
    // Returning here leaves every entry at kUnreached, so At is empty for all cells. The start's
    // own code is not tested, which lets a search begin on a wall.
    if (!OnBoard(maze, fromX, fromY))
        return;
    std::deque<std::pair<int, int>> queue;
    steps_[fromX * GridSize + fromY] = 0;
    queue.emplace_back(fromX, fromY);
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        const int next = steps_[x * GridSize + y] + 1;
        for (const GridStep& d : ActionSteps) {
            const int nx = x + d.dx, ny = y + d.dy;
            if (!OnBoard(maze, nx, ny) || maze.Cells[nx][ny] == cellWall)
                continue;
            int& seen = steps_[nx * GridSize + ny];
            // Cells leave the queue in order of distance, so the first count written is the
            // smallest and is not revised. This test also keeps the search from running in
            // circles.
            if (seen != kUnreached)
                continue;
            seen = next;
            queue.emplace_back(nx, ny);
        }
    }
}

std::optional<int> DistanceMap::At(int x, int y) const
{
    // The bounds must be tested before indexing: in the flat array y = 101 would land on the entry
    // of (x + 1, 0).
    if (x < 1 || y < 1 || x > xs_ || y > ys_)
        return std::nullopt;
    const int s = steps_[x * GridSize + y];
    if (s == kUnreached)
        return std::nullopt;
    return s;
}

std::optional<int> ShortestPathLength(const Terrain& maze, int fromX, int fromY, int toX, int toY)
{
    if (!OnBoard(maze, fromX, fromY) || !OnBoard(maze, toX, toY))
        return std::nullopt;
    // Answered before the search, because a walled target is otherwise entered from a neighbour,
    // and a cell that is both start and target would come out as 2 instead of 0.
    if (fromX == toX && fromY == toY)
        return 0;
    // A search over the board's cells and border only, so that its cost is
    // the board's, not the whole grid's.
    const int xs = ClampSide(maze.XSize), ys = ClampSide(maze.YSize);
    // One spare row and column on each side of the board. With YSize 4 the stride is 6: cell (3,
    // 2) is 20, and 20 / 6 = 3, 20 % 6 = 2 give it back.
    const int stride = ys + 2;
    std::vector<int> steps(std::size_t(xs + 2) * std::size_t(stride), kUnreachedCell);
    std::vector<int> queue;
    queue.reserve(std::size_t(xs) * std::size_t(ys));
    steps[std::size_t(fromX * stride + fromY)] = 0;
    queue.push_back(fromX * stride + fromY);
    // The vector serves as the queue: head moves on and nothing is erased. A cell is added once at
    // most, so the reserved space is enough.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int at = queue[head];
        const int x = at / stride, y = at % stride;
        const int next = steps[std::size_t(at)] + 1;
        for (const GridStep& d : ActionSteps) {
            const int nx = x + d.dx, ny = y + d.dy;
            if (!OnBoard(maze, nx, ny) || maze.Cells[nx][ny] == cellWall)
                continue;
            int& seen = steps[std::size_t(nx * stride + ny)];
            if (seen != kUnreachedCell)
                continue;
            seen = next;
            queue.push_back(nx * stride + ny);
        }
    }
    const auto reached = [&](int x, int y) -> std::optional<int> {
        if (x < 1 || y < 1 || x > xs || y > ys || steps[std::size_t(x * stride + y)] == kUnreachedCell)
            return std::nullopt;
        return steps[std::size_t(x * stride + y)];
    };
    if (maze.Cells[toX][toY] != cellWall)
        return reached(toX, toY);
    // A walled target is entered from its nearest reached neighbour.
    std::optional<int> best;
    // Neighbours may lie off the board, which reached() answers with empty. If two are reached, in
    // 4 and 6 steps, the result is 5.
    for (const GridStep& d : ActionSteps) {
        const auto n = reached(toX + d.dx, toY + d.dy);
        if (n && (!best || *n + 1 < *best))
            best = *n + 1;
    }
    return best;
}

namespace {

// The greedy walk through the lesson world's step function, with its wind,
// cliffs and holes, each move as meant (no slip).
std::optional<int> GreedyLessonWalk(const World& world, int fromX, int fromY, int toX, int toY)
{
    const Terrain& maze = world.Maze;
    if (!IsHoldableSize(maze.XSize, maze.YSize))
        return std::nullopt;
    const WorldRules rules(maze, world.Lesson, toX, toY, fromX, fromY, StepRewards{});
    std::vector<bool> visited(std::size_t(rules.CellCount() + 1), false);
    std::int32_t s = rules.Start();
    int steps = 0;
    while (s != rules.Goal()) {
        // The choice depends only on the state, so a state seen twice would repeat for ever. This
        // also catches a step that leaves the cat in place, and limits the walk to one pass per
        // state.
        if (visited[std::size_t(s)])
            return std::nullopt;
        visited[std::size_t(s)] = true;
        const std::uint8_t a = GreedyAction(CatRow(world, s), rules.Moves());
        const StepOutcome o = rules.Resolve(s, a);
        ++steps;
        if (o.ends && o.next != rules.Goal())
            return std::nullopt; // a hole
        s = o.next;
    }
    return steps;
}

} // namespace

std::optional<int> GreedyPathLength(const World& world, int fromX, int fromY, int toX, int toY)
{
    const Terrain& maze = world.Maze;
    if (!OnBoard(maze, fromX, fromY) || !OnBoard(maze, toX, toY))
        return std::nullopt;
    if (!IsPlainWorld(maze, world.Lesson))
        return GreedyLessonWalk(world, fromX, fromY, toX, toY);
    std::vector<bool> visited(std::size_t(GridSize) * GridSize, false);
    int x = fromX, y = fromY;
    int steps = 0;
    while (x != toX || y != toY) {
        // Each pass marks a new cell or ends the walk, so the loop finishes even when the branches
        // below continue without moving.
        if (visited[x * GridSize + y])
            return std::nullopt;
        visited[x * GridSize + y] = true;
        const std::int32_t s = StateOf(maze, std::uint8_t(x), std::uint8_t(y));
        // A board can have more cells than the table has rows: 100 x 100 makes 10000, while the
        // last row is 3500.
        if (!IsBoardState(maze, s))
            return std::nullopt;
        const std::uint8_t a = GreedyAction(world.Tables.CatTable[s]);
        if (a >= ActionSteps.size())
            continue; // Stop: the cell repeats and ends the walk above
        const int nx = x + ActionSteps[a].dx, ny = y + ActionSteps[a].dy;
        const bool target = nx == toX && ny == toY;
        if (!OnBoard(maze, nx, ny) || (!target && maze.Cells[nx][ny] == cellWall))
            continue; // a bump: the cat stays and will choose the same again
        x = nx;
        y = ny;
        ++steps;
    }
    return steps;
}

std::optional<int> GreedyPathLength(const World& world)
{
    // Gives 0 when both robots share a cell, and empty when either position is off the board.
    return GreedyPathLength(world, world.Robots.CatX, world.Robots.CatY, world.Robots.MouseX, world.Robots.MouseY);
}
