// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/MazeGenerator.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

#include "model/Errors.h"
#include "model/Grid.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

using Grid = std::uint8_t[GridSize][GridSize];

// Builds a random maze on a private copy of the grid and hands it back in one copy at the end.
// Build walls the whole board, carves a spanning tree over the corridor cells, opens some extra
// walls for loops, adds dead ends on a spare line, and last clears the ground under the robots and
// links those still cut off. The order matters: each stage works on the walls the earlier ones
// left in cells_, and the linking needs a finished maze to link to. Call Build before CommitTo, on
// sides of 1 to 100.
class Builder {
public:
    // A side of 11 gives (11 - 1) / 2 = 5 corridor cells, at 2, 4, 6, 8 and 10; a side of 12 gives
    // the same 5 and leaves 11 spare. Sides of 1 and 2 give none.
    Builder(const Terrain& maze, const RobotGrid& robots, RandomSource& random)
        : xs_(maze.XSize), ys_(maze.YSize), nodesX_((xs_ - 1) / 2), nodesY_((ys_ - 1) / 2), random_(random),
          robots_(robots)
    {
        // The whole grid is copied, not just the board, so that CommitTo can write all of it back
        // with the cells outside the board unchanged.
        std::memcpy(cells_, maze.Cells, sizeof cells_);
    }

    void Build(int loopPercent)
    {
        for (int x = 1; x <= xs_; ++x)
            for (int y = 1; y <= ys_; ++y)
                cells_[x][y] = cellWall;
        if (nodesX_ >= 1 && nodesY_ >= 1) {
            CarvePerfectMaze();
            OpenLoops(loopPercent);
            AddSpareLineDeadEnds();
        }
        // Has to precede JoinRobots: MarkReached does not enter walls, so a robot beside a
        // corridor counts as reached only once its own cell is open.
        for (int x = 1; x <= xs_; ++x)
            for (int y = 1; y <= ys_; ++y)
                if (IsRobot(x, y))
                    cells_[x][y] = cellEmpty;
        if (nodesX_ >= 1 && nodesY_ >= 1)
            JoinRobots();
    }

    void CommitTo(Terrain& maze) const { std::memcpy(maze.Cells, cells_, sizeof cells_); }

private:
    int NodeX(int i) const { return 2 + 2 * i; }
    int NodeY(int j) const { return 2 + 2 * j; }
    bool IsBorder(int x, int y) const { return x == 1 || y == 1 || x == xs_ || y == ys_; }
    bool OnBoard(int x, int y) const { return x >= 1 && y >= 1 && x <= xs_ && y <= ys_; }
    bool IsRobot(int x, int y) const { return robots_.At(x, y) != Robot::None; }

    // Randomized depth-first search over the corridor cells with its own
    // stack, so even a 100 x 100 board needs no deep recursion.
    void CarvePerfectMaze()
    {
        // Corridor cells are numbered j * nodesX_ + i. With 5 per row, number 7 is i = 2, j = 1,
        // which is board cell (6, 4).
        const int count = nodesX_ * nodesY_;
        std::vector<bool> visited(count, false);
        std::vector<int> stack;
        stack.reserve(count);
        const int start = random_.Random(count);
        visited[start] = true;
        stack.push_back(start);
        cells_[NodeX(start % nodesX_)][NodeY(start / nodesX_)] = cellEmpty;
        while (!stack.empty()) {
            const int cur = stack.back();
            const int i = cur % nodesX_, j = cur / nodesX_;
            std::array<int, 4> open{};
            int n = 0;
            for (const GridStep& d : ActionSteps) {
                const int ni = i + d.dx, nj = j + d.dy;
                if (ni < 0 || nj < 0 || ni >= nodesX_ || nj >= nodesY_)
                    continue;
                if (!visited[nj * nodesX_ + ni])
                    open[n++] = nj * nodesX_ + ni;
            }
            // A dead end: step back to the cell before it, which may still have unvisited
            // neighbours. The search ends when the start itself is popped, and by then every
            // corridor cell has been visited.
            if (n == 0) {
                stack.pop_back();
                continue;
            }
            const int next = open[random_.Random(n)];
            const int ni = next % nodesX_, nj = next / nodesX_;
            // The midpoint is the wall between the two: from (6, 4) to (8, 4) it is (7, 4). Only
            // unvisited cells are entered, so no loop can arise here.
            cells_[(NodeX(i) + NodeX(ni)) / 2][(NodeY(j) + NodeY(nj)) / 2] = cellEmpty;
            cells_[NodeX(ni)][NodeY(nj)] = cellEmpty;
            visited[next] = true;
            stack.push_back(next);
        }
    }

    // Takes a share of the walls between two corridor cells out; each opened
    // wall closes one loop.
    void OpenLoops(int loopPercent)
    {
        std::vector<std::pair<int, int>> walls;
        for (int i = 0; i < nodesX_; ++i)
            for (int j = 0; j < nodesY_; ++j) {
                const int x = NodeX(i), y = NodeY(j);
                if (i + 1 < nodesX_ && cells_[x + 1][y] == cellWall)
                    walls.emplace_back(x + 1, y);
                if (j + 1 < nodesY_ && cells_[x][y + 1] == cellWall)
                    walls.emplace_back(x, y + 1);
            }
        const int total = static_cast<int>(walls.size());
        // Rounds down. An 11 x 11 board has 40 walls between corridor cells and the carving opens
        // 24, so 16 remain; at 8 percent that is 128 / 100 = 1 opened wall.
        const int take = total * std::clamp(loopPercent, 0, 100) / 100;
        for (int k = 0; k < take; ++k) {
            // A partial shuffle: slot k gets a random wall from those not yet taken, so no wall is
            // drawn twice and the count of opened walls is exact.
            std::swap(walls[k], walls[k + random_.Random(total - k)]);
            cells_[walls[k].first][walls[k].second] = cellEmpty;
        }
    }

    // An even width leaves column XSize-1 between the last corridor column
    // and the border (an even height the same row); half of its cells beside
    // a corridor cell, chosen at random, become dead ends off that corridor.
    void AddSpareLineDeadEnds()
    {
        // True for even widths only. At width 12 the last corridor column is 10 and 10 + 1 equals
        // 12 - 1; at width 11 column 11 is the border itself.
        if (NodeX(nodesX_ - 1) + 1 == xs_ - 1)
            for (int j = 0; j < nodesY_; ++j)
                if (random_.Random(2) == 1)
                    cells_[xs_ - 1][NodeY(j)] = cellEmpty;
        if (NodeY(nodesY_ - 1) + 1 == ys_ - 1)
            for (int i = 0; i < nodesX_; ++i)
                if (random_.Random(2) == 1)
                    cells_[NodeX(i)][ys_ - 1] = cellEmpty;
    }

    // Marks every cell the maze reaches from its first corridor cell.
    void MarkReached(std::vector<bool>& reached) const
    {
        // Cleared on each call because JoinRobots reuses the same vector after opening more walls.
        std::fill(reached.begin(), reached.end(), false);
        std::deque<std::pair<int, int>> queue{{NodeX(0), NodeY(0)}};
        reached[NodeX(0) * GridSize + NodeY(0)] = true;
        while (!queue.empty()) {
            const auto [x, y] = queue.front();
            queue.pop_front();
            for (const GridStep& d : ActionSteps) {
                const int nx = x + d.dx, ny = y + d.dy;
                if (!OnBoard(nx, ny) || cells_[nx][ny] == cellWall || reached[nx * GridSize + ny])
                    continue;
                reached[nx * GridSize + ny] = true;
                queue.emplace_back(nx, ny);
            }
        }
    }

    // Opens the cheapest way from a robot the maze does not reach: open cells
    // cost nothing, an inner wall 1, a border wall so much that it is taken
    // only when nothing else leads in.
    void JoinRobots()
    {
        std::vector<bool> reached(std::size_t(GridSize) * GridSize);
        MarkReached(reached);
        for (int x = 1; x <= xs_; ++x)
            for (int y = 1; y <= ys_; ++y)
                if (IsRobot(x, y) && !reached[x * GridSize + y]) {
                    OpenWayFrom(x, y, reached);
                    // The new way may have joined other robots as well, so the marks are renewed
                    // before the next one is tested; otherwise walls could be opened without need.
                    MarkReached(reached);
                }
    }

    void OpenWayFrom(int fromX, int fromY, const std::vector<bool>& reached)
    {
        // Two cells of a 100 x 100 board are at most 198 steps apart, so a way through inner walls
        // alone costs far less than one border wall. A robot in corner (1, 1) has only border
        // neighbours and must pay the 1000 once.
        constexpr int kBorderCost = 1000;
        constexpr int kUnseen = -1;
        std::vector<int> cost(std::size_t(GridSize) * GridSize, kUnseen);
        std::vector<int> parent(std::size_t(GridSize) * GridSize, -1);
        using Entry = std::pair<int, int>; // cost, cell index
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
        const int from = fromX * GridSize + fromY;
        cost[from] = 0;
        queue.emplace(0, from);
        while (!queue.empty()) {
            const auto [c, cell] = queue.top();
            queue.pop();
            // An outdated entry: the cell was queued again later at a lower cost, and the queue
            // cannot remove the old one.
            if (c != cost[cell])
                continue;
            // Entries leave the queue in order of cost, so the first reached cell taken out ends a
            // cheapest way. Following parent back to the robot opens just the walls on it.
            if (reached[cell]) {
                for (int k = cell; k != from; k = parent[k])
                    if (cells_[k / GridSize][k % GridSize] == cellWall)
                        cells_[k / GridSize][k % GridSize] = cellEmpty;
                return;
            }
            const int x = cell / GridSize, y = cell % GridSize;
            for (const GridStep& d : ActionSteps) {
                const int nx = x + d.dx, ny = y + d.dy;
                if (!OnBoard(nx, ny))
                    continue;
                int step = 0;
                if (cells_[nx][ny] == cellWall)
                    step = IsBorder(nx, ny) ? kBorderCost : 1;
                const int next = nx * GridSize + ny;
                if (cost[next] != kUnseen && cost[next] <= c + step)
                    continue;
                cost[next] = c + step;
                parent[next] = cell;
                queue.emplace(c + step, next);
            }
        }
    }

    int xs_, ys_;
    int nodesX_, nodesY_; // corridor cells per row and per column
    RandomSource& random_;
    const RobotGrid& robots_;
    Grid cells_;
};

} // namespace

void GenerateMaze(Terrain& maze, const RobotGrid& robots, RandomSource& random, int loopPercent)
{
    // Checked before a Builder exists, since its loops index the 101 x 101 grid by these sizes. A
    // refusal leaves the maze as it was.
    if (!IsBoardSide(maze.XSize) || !IsBoardSide(maze.YSize))
        throw ERefused("There is no board to fill: create or open a maze first.");
    Builder builder(maze, robots, random);
    builder.Build(loopPercent);
    builder.CommitTo(maze);
}

void GenerateMaze(World& world, RandomSource& random, int loopPercent)
{
    GenerateMaze(world.Maze, world.RobotCells, random, loopPercent);
}

void GenerateMazeRecord(TMazeRecord& record, RandomSource& random, int loopPercent)
{
    if (!IsBoardSide(record.XSize) || !IsBoardSide(record.YSize))
        throw ERefused("There is no board to fill: create or open a maze first.");
    // A temporary world separates the robots' codes from the ground; left in the cells, they would
    // be overwritten by the walls. WriteRecordCells puts them back on the new maze.
    auto world = std::make_unique<World>();
    TakeRecordCells(*world, record);
    GenerateMaze(*world, random, loopPercent);
    WriteRecordCells(*world, record);
}
