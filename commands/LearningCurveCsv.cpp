// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/LearningCurveCsv.h"

// Builds the whole table as one string; steps {7, 4} give the rows 1,7 and 2,4, and an empty list
// gives the header alone.
std::string LearningCurveCsv(const std::vector<std::int64_t>& steps)
{
    std::string text = "episode,steps\n";
    for (std::size_t i = 0; i < steps.size(); ++i)
        text += std::to_string(i + 1) + ',' + std::to_string(steps[i]) + '\n';
    return text;
}
