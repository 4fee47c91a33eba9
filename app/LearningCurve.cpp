#include "app/LearningCurve.h"

#include <memory>

#include "learn/Trainer.h"
#include "learn/WorldReach.h"
#include "model/Paths.h"
#include "model/StateNumbering.h"
#include "model/World.h"

LearningCurve LearningCurveOf(const World& world, const std::vector<std::int64_t>& steps)
{
    LearningCurve curve;
    curve.steps = steps;
    const TMazeRecord& trained = world.WorkMaze;
    if (steps.empty() || trained.XSize < 1 || trained.YSize < 1)
        return curve;
    curve.stepLimit = Trainer::StepLimitPerCell * std::int64_t(trained.XSize) * trained.YSize;
    // The robots of the trained board, found as the run found them.
    auto board = std::make_unique<World>();
    board->Maze = trained;
    board->Robots.MouseX = board->Robots.MouseY = board->Robots.CatX = board->Robots.CatY = 0;
    LocateRobots(*board);
    // By the world's rules, as the status bar and Compare count it: on the
    // cliff the walls alone would let the cat walk along the cliff's edge.
    curve.shortestPath = ShortestWayInWorld(trained, world.Lesson, board->Robots.CatX, board->Robots.CatY,
                                            board->Robots.MouseX, board->Robots.MouseY);
    return curve;
}
