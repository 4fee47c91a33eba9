// SPDX-License-Identifier: GPL-3.0-or-later
// The log of a run's episodes: the steps and rewards of each in order, the
// episodes cut at the step limit and the message that counts them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "learn/EpisodeLog.h"

namespace {

// Count's first argument says whether the episode ended by itself: a false one adds to Cut, yet
// its steps and reward still join the lists, so Done is 3 while Cut is 1.
TEST(EpisodeLog, KeepsEachEpisodeInOrderAndCountsTheCutOnes)
{
    EpisodeLog log;
    log.Clear(3);
    log.Count(true, 12, 1.0);
    log.Count(false, 500, -3.5);
    log.Count(true, 7, 0.25);
    EXPECT_EQ(log.Done(), 3);
    EXPECT_EQ(log.Cut(), 1);
    EXPECT_EQ(log.Steps(), (std::vector<std::int64_t>{12, 500, 7}));
    // These rewards are exact in binary, so comparing the vectors with == is sound.
    EXPECT_EQ(log.Rewards(), (std::vector<double>{1.0, -3.5, 0.25}));
}

TEST(EpisodeLog, ClearForgetsEveryEpisode)
{
    EpisodeLog log;
    log.Clear(1);
    // A cut episode goes in first, so a count or list that Clear left standing would show below.
    log.Count(false, 4, 2.0);
    log.Clear(-5); // a count below zero makes no room and no fault
    EXPECT_EQ(log.Done(), 0);
    EXPECT_EQ(log.Cut(), 0);
    EXPECT_TRUE(log.Steps().empty());
    EXPECT_TRUE(log.Rewards().empty());
    EXPECT_EQ(log.LimitMessage(10), std::nullopt);
}

struct MessageCase {
    const char* name;
    // The message's total is the sum of both: 8 ended and 2 cut read "2 of 10".
    int ended, cut;
    std::int64_t stepLimit;
    std::optional<std::string> message;
};

// GoogleTest prints a failing case through this, by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const MessageCase& c) { return out << c.name; }

class EpisodeLogMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(EpisodeLogMessageTest, CountsTheEpisodesCutAtTheStepLimit)
{
    const MessageCase& c = GetParam();
    EpisodeLog log;
    log.Clear(c.ended + c.cut);
    for (int i = 0; i < c.cut; ++i)
        log.Count(false, c.stepLimit, 0);
    for (int i = 0; i < c.ended; ++i)
        log.Count(true, 3, 1);
    // An empty optional equals only another empty one, so a case without cuts demands no message
    // at all, not an empty string.
    EXPECT_EQ(log.LimitMessage(c.stepLimit), c.message);
}

const MessageCase kMessageCases[] = {
    {"NoneCut", 5, 0, 100, std::nullopt},
    {"NoEpisodes", 0, 0, 100, std::nullopt},
    {"SomeCut", 8, 2, 90000,
     "2 of 10 episodes ended at the step limit of 90000 steps before the cat reached the mouse."},
    {"AllCut", 0, 1, 7, "1 of 1 episodes ended at the step limit of 7 steps before the cat reached the mouse."},
};
INSTANTIATE_TEST_SUITE_P(Cases, EpisodeLogMessageTest, testing::ValuesIn(kMessageCases), NameOfCase{});

} // namespace
