// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/EpisodeLog.h"

#include <algorithm>

void EpisodeLog::Clear(int expected)
{
    done_ = 0;
    cut_ = 0;
    // Beyond a few thousand the lists grow as episodes end: a run until
    // learned expects its cap of episodes and mostly needs a handful, and
    // 1.6 MB made ready at every start cost more than a small board's run.
    const std::size_t room = std::size_t(std::clamp(expected, 0, 4096));
    steps_.clear();
    steps_.reserve(room);
    rewards_.clear();
    rewards_.reserve(room);
}

void EpisodeLog::Count(bool ended, std::int64_t steps, double reward)
{
    if (!ended)
        ++cut_;
    steps_.push_back(steps);
    rewards_.push_back(reward);
    ++done_;
}

std::optional<ComposedText> EpisodeLog::LimitText(std::int64_t stepLimit) const
{
    if (cut_ == 0)
        return std::nullopt;
    return ComposedText("%1 of %2 episodes ended at the step limit of %3 steps before the cat reached the mouse.",
                        {Number(cut_), Number(done_), Number(stepLimit)});
}

std::optional<std::string> EpisodeLog::LimitMessage(std::int64_t stepLimit) const
{
    if (const std::optional<ComposedText> text = LimitText(stepLimit))
        return text->English();
    return std::nullopt;
}
