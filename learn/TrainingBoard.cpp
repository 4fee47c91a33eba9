#include "learn/TrainingBoard.h"

#include "model/StateNumbering.h"

TrainingBoard::TrainingBoard(const TMazeRecord& maze, int goalX, int goalY)
    : cells_(maze.XSize * maze.YSize),
      goal_(StateOf(maze, std::uint8_t(goalX), std::uint8_t(goalY))),
      next_(std::size_t(cells_ + 1) * ActionCount, 0)
{
    static constexpr int dx[4] = {0, -1, 0, 1}; // Down, Left, Up, Right
    static constexpr int dy[4] = {1, 0, -1, 0};
    for (int y = 1; y <= maze.YSize; ++y) {
        for (int x = 1; x <= maze.XSize; ++x) {
            const std::int32_t s = StateOf(maze, std::uint8_t(x), std::uint8_t(y));
            std::int32_t* row = &next_[std::size_t(s) * ActionCount];
            for (int a = 0; a < 4; ++a) {
                const int tx = x + dx[a], ty = y + dy[a];
                row[a] = s;
                if (tx < 1 || tx > maze.XSize || ty < 1 || ty > maze.YSize)
                    continue;
                const std::int32_t t = StateOf(maze, std::uint8_t(tx), std::uint8_t(ty));
                if (t == goal_ || maze.Cells[tx][ty] != cellWall)
                    row[a] = t;
            }
            row[actStop] = s;
        }
    }
}

int TrainingBoard::ShortestPath(std::int32_t from) const
{
    if (from < 1 || from > cells_)
        return -1;
    std::vector<int> distance(std::size_t(cells_) + 1, -1);
    std::vector<std::int32_t> queue;
    queue.reserve(std::size_t(cells_));
    distance[std::size_t(from)] = 0;
    queue.push_back(from);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::int32_t s = queue[head];
        if (s == goal_)
            return distance[std::size_t(s)];
        for (int a = 0; a < 4; ++a) {
            const std::int32_t t = Next(s, a);
            if (distance[std::size_t(t)] < 0) {
                distance[std::size_t(t)] = distance[std::size_t(s)] + 1;
                queue.push_back(t);
            }
        }
    }
    return -1;
}
