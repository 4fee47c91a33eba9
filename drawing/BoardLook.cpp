#include "drawing/BoardLook.h"

#include "model/LessonWorld.h"
#include "model/StateNumbering.h"
#include "model/World.h"

BoardLook::BoardLook(const World& world, std::int32_t catState) : world_(world)
{
    const TMazeRecord& maze = world.Maze;
    const auto own = FindCode(maze, cellCat);
    if (!own || !IsBoardState(maze, catState))
        return;
    const int x = StateX(maze, catState), y = StateY(maze, catState);
    if (x == own->x && y == own->y)
        return;
    moved_ = true;
    catX_ = x;
    catY_ = y;
    ownX_ = own->x;
    ownY_ = own->y;
    ownShows_ = KindBeneathCat(maze, world.Lesson, ownX_, ownY_);
}

std::uint8_t BoardLook::Code(int x, int y) const
{
    if (moved_) {
        if (x == catX_ && y == catY_)
            return cellCat;
        if (x == ownX_ && y == ownY_)
            return ownShows_;
    }
    return world_.Maze.Cells[x][y];
}
