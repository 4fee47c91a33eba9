// SPDX-License-Identifier: GPL-3.0-or-later
// The planning queue of prioritized sweeping: largest first, equal
// priorities by the larger pair, a pair once, raised in place and never
// lowered; checked against a plain sort of what was put in.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "learn/PairQueue.h"
#include "model/RandomSource.h"

namespace {

std::vector<std::int32_t> Drain(PairQueue& q)
{
    std::vector<std::int32_t> order;
    while (!q.Empty())
        order.push_back(q.Pop());
    return order;
}

TEST(PairQueue, PopsTheLargestFirstAndTiesByTheLargerPair)
{
    PairQueue q(10);
    q.Raise(3, 0.5);
    q.Raise(7, 0.25);
    q.Raise(1, 0.5);
    q.Raise(9, 2.0);
    EXPECT_EQ(Drain(q), (std::vector<std::int32_t>{9, 3, 1, 7}));
}

TEST(PairQueue, RaisesAQueuedPairInPlaceAndNeverLowersIt)
{
    PairQueue q(10);
    q.Raise(2, 0.1);
    q.Raise(5, 0.3);
    q.Raise(2, 0.4); // raised above 5
    q.Raise(5, 0.2); // lower: kept at 0.3
    EXPECT_EQ(q.Size(), 2u);
    EXPECT_EQ(q.PriorityOf(2), 0.4);
    EXPECT_EQ(q.PriorityOf(5), 0.3);
    EXPECT_EQ(q.PriorityOf(7), 0.0);
    EXPECT_EQ(Drain(q), (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(q.PriorityOf(2), 0.0) << "a popped pair is no longer queued";
}

// Many raises and pops at random, against a map of what should be queued.
TEST(PairQueue, AgreesWithASortedListUnderRandomRaisesAndPops)
{
    constexpr int pairs = 200;
    PairQueue q(pairs);
    std::map<std::int32_t, double> queued;
    Xoshiro256 random(5);
    for (int round = 0; round < 20000; ++round) {
        if (random.Random() < 0.6) {
            const std::int32_t pair = random.Random(pairs);
            // Few distinct priorities, so ties happen.
            const double priority = double(1 + random.Random(20)) / 8;
            double& p = queued[pair];
            p = std::max(p, priority);
            q.Raise(pair, priority);
        } else if (!queued.empty()) {
            const auto best = std::max_element(queued.begin(), queued.end(), [](const auto& a, const auto& b) {
                return a.second < b.second || (a.second == b.second && a.first < b.first);
            });
            ASSERT_EQ(q.Pop(), best->first) << "round " << round;
            queued.erase(best);
        }
        ASSERT_EQ(q.Size(), queued.size());
    }
}

} // namespace
