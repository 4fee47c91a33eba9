#include "model/WorldSnapshot.h"

#include <cstring>

#include "model/World.h"

namespace {

template <typename T>
bool SameBytes(const T& a, const T& b)
{
    static_assert(std::is_trivially_copyable_v<T>);
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): every byte counts, a zero's sign and NaNs too.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

std::unique_ptr<WorldSnapshot> TakeSnapshot(const World& world)
{
    auto s = std::make_unique<WorldSnapshot>();
    s->Maze = world.Maze;
    s->WorkMaze = world.WorkMaze;
    s->MouseTable = world.MouseTable;
    s->CatTable = world.CatTable;
    s->MouseX = world.MouseX;
    s->MouseY = world.MouseY;
    s->CatX = world.CatX;
    s->CatY = world.CatY;
    s->BoardWidth = world.BoardWidth;
    s->BoardHeight = world.BoardHeight;
    s->MazeReady = world.MazeReady;
    return s;
}

void RestoreSnapshot(World& world, const WorldSnapshot& s)
{
    world.Maze = s.Maze;
    world.WorkMaze = s.WorkMaze;
    world.MouseTable = s.MouseTable;
    world.CatTable = s.CatTable;
    world.MouseX = s.MouseX;
    world.MouseY = s.MouseY;
    world.CatX = s.CatX;
    world.CatY = s.CatY;
    world.BoardWidth = s.BoardWidth;
    world.BoardHeight = s.BoardHeight;
    world.MazeReady = s.MazeReady;
}

bool SameAsSnapshot(const World& world, const WorldSnapshot& s)
{
    return SameBytes(world.Maze, s.Maze) && SameBytes(world.WorkMaze, s.WorkMaze) &&
           SameBytes(world.MouseTable, s.MouseTable) && SameBytes(world.CatTable, s.CatTable) &&
           world.MouseX == s.MouseX && world.MouseY == s.MouseY && world.CatX == s.CatX && world.CatY == s.CatY &&
           world.BoardWidth == s.BoardWidth && world.BoardHeight == s.BoardHeight && world.MazeReady == s.MazeReady;
}
