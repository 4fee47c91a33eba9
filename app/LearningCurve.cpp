// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LearningCurve.h"

#include "learn/Trainer.h"

LearningCurve LearningCurveOf(const Trainer& trainer, const std::vector<std::int64_t>& steps)
{
    LearningCurve curve;
    curve.steps = steps;
    const Terrain& trained = trainer.TrainedMaze();
    if (steps.empty() || trained.XSize < 1 || trained.YSize < 1)
        return curve;
    curve.stepLimit = Trainer::StepLimitPerCell * std::int64_t(trained.XSize) * trained.YSize;
    // The trainer's, by the world's rules, as the status bar and Compare
    // count it: on the cliff the walls alone would let the cat walk along
    // the cliff's edge.
    if (trainer.ShortestPath() > 0)
        curve.shortestPath = trainer.ShortestPath();
    return curve;
}
