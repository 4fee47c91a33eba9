/*
 * Turns the maze into a table of moves, sized once by the constructor and refilled in place by
 * Retake, so looking up a move needs no wall or edge test.
 */
#include "learn/TrainingBoard.h"

#include "model/Grid.h"
#include "model/StateNumbering.h"

// next_ takes its size from cells_, so cells_ must stay declared before it.
TrainingBoard::TrainingBoard(const TMazeRecord& maze, int goalX, int goalY)
    : cells_(maze.XSize * maze.YSize),
      goal_(StateOf(maze, std::uint8_t(goalX), std::uint8_t(goalY))),
      next_(std::size_t(cells_ + 1) * ActionCount, 0)
{
    Retake(maze, goalX, goalY);
}

void TrainingBoard::Retake(const TMazeRecord& maze, int goalX, int goalY)
{
    // Set before the loop, which lets a move through a wall only onto this state.
    goal_ = StateOf(maze, std::uint8_t(goalX), std::uint8_t(goalY));
    for (int y = 1; y <= maze.YSize; ++y) {
        for (int x = 1; x <= maze.XSize; ++x) {
            const std::int32_t s = StateOf(maze, std::uint8_t(x), std::uint8_t(y));
            std::int32_t* row = &next_[std::size_t(s) * ActionCount];
            for (int a = 0; a < 4; ++a) {
                const int tx = x + ActionSteps[a].dx, ty = y + ActionSteps[a].dy;
                // Staying is the default: from x = 1 a dx of -1 gives tx = 0, and the entry keeps
                // s.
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
