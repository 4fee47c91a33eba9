#include "app/LearningCurve.h"

#include <memory>

#include "learn/Trainer.h"
#include "model/Paths.h"
#include "model/RecordCells.h"
#include "model/StateNumbering.h"
#include "model/World.h"

LearningCurve LearningCurveOf(const TMazeRecord& trained, const std::vector<std::int64_t>& steps)
{
    LearningCurve curve;
    curve.steps = steps;
    if (steps.empty() || trained.XSize < 1 || trained.YSize < 1)
        return curve;
    curve.stepLimit = Trainer::StepLimitPerCell * std::int64_t(trained.XSize) * trained.YSize;
    // The robots of the trained board, found as the run found them.
    auto board = std::make_unique<World>();
    TakeRecordCells(*board, trained);
    board->Robots.MouseX = board->Robots.MouseY = board->Robots.CatX = board->Robots.CatY = 0;
    LocateRobots(*board);
    curve.shortestPath =
        ShortestPathLength(trained, board->Robots.CatX, board->Robots.CatY, board->Robots.MouseX, board->Robots.MouseY);
    return curve;
}
