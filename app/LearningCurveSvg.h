// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learning curve as an SVG chart, drawn from the curve itself: the steps
// of each episode on a logarithmic scale from 1 to the next power of ten, the
// shortest path as a dashed line, the episodes cut at the step limit as red
// rings, and both axes with their ticks, as the window's chart shows them.

#include <string>

#include "app/LearningCurve.h"

std::string LearningCurveSvg(const LearningCurve& curve, int width, int height);
