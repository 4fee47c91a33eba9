// SPDX-License-Identifier: GPL-3.0-or-later
// The two rules that pick an action from a table row.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "CaseNames.h"
#include "model/ActionRules.h"
#include "model/MazeRecord.h"

namespace {

// Entry 5 carries a huge weight that must never be read.
using Row = std::array<double, TableColumnCount>;
// Larger than any real weight in the cases below, so a greedy scan that ran on into entry 5 would
// pick it, and a sum that took it in would push the threshold past the five actions for any u
// above 0.
constexpr double kNeverRead = 1e300;

struct GreedyCase {
    const char* name;
    Row row;
    std::uint8_t action;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// rather than the raw bytes of the struct.
void PrintTo(const GreedyCase& c, std::ostream* os) { *os << c.name; }

class GreedyActionTest : public testing::TestWithParam<GreedyCase> {};

// The lowest of 0..3 holding the largest weight, only when it beats Stop
// strictly; every tie with Stop is Stop.
TEST_P(GreedyActionTest, PicksTheLowestStrictlyBestOrStop)
{
    // A bare pointer carries no length, so the rule itself has to stop after Stop, entry 4.
    EXPECT_EQ(GreedyAction(GetParam().row.data()), GetParam().action);
}

// Entries run Down, Left, Up, Right, Stop. In TieWithStopIsStop Right's 0.5 only equals Stop's
// 0.5, so Stop stays; in NegativeWeightsAboveStop Down's -1 beats Stop's -5, which shows that the
// bar is Stop's weight and not zero.
INSTANTIATE_TEST_SUITE_P(
    GreedyRows, GreedyActionTest,
    testing::Values(GreedyCase{"TwoEqualLargestTakeTheLower", {0.1, 0.3, 0.3, 0.2, 0.1, kNeverRead}, actLeft},
                    GreedyCase{"AllEqualIsStop", {0.2, 0.2, 0.2, 0.2, 0.2, kNeverRead}, actStop},
                    GreedyCase{"StopLargest", {0.2, 0.1, 0.1, 0.1, 0.5, kNeverRead}, actStop},
                    GreedyCase{"TieWithStopIsStop", {0.1, 0.1, 0.1, 0.5, 0.5, kNeverRead}, actStop},
                    GreedyCase{"ZerosAreStop", {0, 0, 0, 0, 0, kNeverRead}, actStop},
                    GreedyCase{"RightBeatsStop", {0.1, 0.1, 0.1, 0.6, 0.5, kNeverRead}, actRight},
                    GreedyCase{"DownBeatsAll", {0.9, 0.1, 0.1, 0.6, 0.5, kNeverRead}, actDown},
                    GreedyCase{"NegativeWeightsAboveStop", {-1, -2, -3, -4, -5, kNeverRead}, actDown}),
    NameOfCase{});

struct WeightedCase {
    const char* name;
    Row row;
    double u;
    // Empty when no cumulative sum reaches the threshold, which is an expected answer here and not
    // an error.
    std::optional<std::uint8_t> action;
};

void PrintTo(const WeightedCase& c, std::ostream* os) { *os << c.name; }

class WeightedActionTest : public testing::TestWithParam<WeightedCase> {};

// The first action whose cumulative sum reaches sum*u; none when the row sums
// below zero and sum*u lies above every cumulative sum.
TEST_P(WeightedActionTest, PicksTheFirstCumulativeSumReached)
{
    // An empty optional equals no action, so a missing match cannot pass for Down, which is entry
    // 0.
    EXPECT_EQ(WeightedAction(GetParam().row.data(), GetParam().u), GetParam().action);
}

// UpInItsShare: the sum is 1, the threshold 0.5, and the running sums 0.1, 0.3, 0.6 first reach it
// at Up. NegativeSumMatchesNothing: the sum is -1.5, the threshold -0.75, and the running sums -2
// and then -1.5 stay below it. NegativeSumCanStillMatch: the threshold is -2.5 and Down's -1 is
// already above it. The quarters in EqualToASumMatchesIt are exact in binary, so that tie is a
// true one.
INSTANTIATE_TEST_SUITE_P(
    WeightedRows, WeightedActionTest,
    testing::Values(WeightedCase{"ZerosGiveDownAtU0", {0, 0, 0, 0, 0, kNeverRead}, 0.0, actDown},
                    WeightedCase{"ZerosGiveDownAtUHalf", {0, 0, 0, 0, 0, kNeverRead}, 0.5, actDown},
                    WeightedCase{"ZerosGiveDownNearU1", {0, 0, 0, 0, 0, kNeverRead}, 0.999999, actDown},
                    WeightedCase{"EqualToASumMatchesIt", {0.25, 0.25, 0.25, 0.25, 0, kNeverRead}, 0.5, actLeft},
                    WeightedCase{"U0GivesAZeroDownWeight", {0, 1, 0, 0, 0, kNeverRead}, 0.0, actDown},
                    WeightedCase{"U0PassesANegativeDownWeight", {-1, 2, 0, 0, 0, kNeverRead}, 0.0, actLeft},
                    WeightedCase{"UpInItsShare", {0.1, 0.2, 0.3, 0.4, 0, kNeverRead}, 0.5, actUp},
                    WeightedCase{"RightInItsShare", {0.1, 0.2, 0.3, 0.4, 0, kNeverRead}, 0.99, actRight},
                    WeightedCase{"StopInItsShare", {0.2, 0.2, 0.2, 0.2, 0.2, kNeverRead}, 0.9, actStop},
                    WeightedCase{"NegativeSumMatchesNothing", {-2, 0.5, 0, 0, 0, kNeverRead}, 0.5, std::nullopt},
                    WeightedCase{"NegativeSumAtU0MatchesNothing", {-1, 0, 0, 0, 0, kNeverRead}, 0.0, std::nullopt},
                    WeightedCase{"NegativeSumCanStillMatch", {-1, -1, -1, -1, -1, kNeverRead}, 0.5, actDown}),
    NameOfCase{});

} // namespace
