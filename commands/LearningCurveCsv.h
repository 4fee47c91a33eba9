// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learning curve as CSV, as the window's learning curve saves it and
// mazora-train --curve writes it.

#include <cstdint>
#include <string>
#include <vector>

// "episode,steps" and then one line per episode, numbered from 1: episode
// i+1 took steps[i].
std::string LearningCurveCsv(const std::vector<std::int64_t>& steps);
