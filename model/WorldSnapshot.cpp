#include "model/WorldSnapshot.h"

#include <cstring>
#include <type_traits>

#include "model/World.h"

namespace {

template <typename T>
bool SameBytes(const T& a, const T& b)
{
    static_assert(std::is_trivially_copyable_v<T>);
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): every byte counts, a zero's sign and NaNs too.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every part of the world a snapshot holds, in one list, so that taking,
// restoring and comparing cannot miss a part the others have. 'a' and 'b'
// are a World and a WorldSnapshot, either way round.
template <typename A, typename B, typename F>
void ForEachPart(A& a, B& b, F&& part)
{
    part(a.Maze, b.Maze);
    part(a.WorkMaze, b.WorkMaze);
    part(a.Tables.MouseTable, b.Tables.MouseTable);
    part(a.Tables.CatTable, b.Tables.CatTable);
    part(a.Robots.MouseX, b.Robots.MouseX);
    part(a.Robots.MouseY, b.Robots.MouseY);
    part(a.Robots.CatX, b.Robots.CatX);
    part(a.Robots.CatY, b.Robots.CatY);
    part(a.BoardWidth, b.BoardWidth);
    part(a.BoardHeight, b.BoardHeight);
    part(a.MazeReady, b.MazeReady);
    part(a.Lesson, b.Lesson);
    part(a.LearnerSpec, b.LearnerSpec);
}

} // namespace

std::unique_ptr<WorldSnapshot> TakeSnapshot(const World& world)
{
    auto s = std::make_unique<WorldSnapshot>();
    ForEachPart(*s, world, [](auto& to, const auto& from) { to = from; });
    return s;
}

void RestoreSnapshot(World& world, const WorldSnapshot& s)
{
    ForEachPart(world, s, [](auto& to, const auto& from) { to = from; });
}

bool SameAsSnapshot(const World& world, const WorldSnapshot& s)
{
    bool same = true;
    ForEachPart(world, s, [&same](const auto& a, const auto& b) {
        using T = std::decay_t<decltype(a)>;
        // The records and tables byte for byte, so a weight's sign of zero counts.
        if constexpr (std::is_same_v<T, TMazeRecord> || std::is_same_v<T, TQTable>)
            same = same && SameBytes(a, b);
        else
            same = same && a == b;
    });
    return same;
}
