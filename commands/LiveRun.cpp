// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/LiveRun.h"

// Runs one slice that stops at the episode's end or after maxSteps steps, whichever comes first.
std::int64_t LiveRun::RunToEpisodeEnd(std::int64_t maxSteps)
{
    RunBudget budget = RunBudget::Steps(maxSteps);
    budget.toEpisodeEnd = true;
    return RunFor(budget);
}
