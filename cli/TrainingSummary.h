// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one line mazora-train ends with, e.g.
//   "2000 episodes, 1234567 steps, 4.1M steps/s; greedy path 52 steps, shortest 50; seed 42"
// and with a learner named:
//   "Dyna-Q (dyna-q): 40 episodes, ...; shortest 50; learned after 40 episodes; seed 42"

#include <QString>

#include <cstdint>
#include <optional>

struct TrainingSummary {
    int Episodes = 0;
    std::int64_t Steps = 0;
    double Seconds = 0;
    std::optional<int> GreedyPath;   // empty: the greedy cat never reaches the mouse
    std::optional<int> ShortestPath; // empty: no way through the walls
    std::uint64_t Seed = 0;
    // With a learner named on the command line: its title and learner text lead the
    // line, and until learned it says after how many episodes.
    bool Named = false;
    QString Learner;
    bool UntilLearnedAsked = false;
    std::optional<int> UntilLearned; // empty: the cap came first, or the learner settled
    // When an on-policy learner's greedy cat kept a longer way
    // (Trainer::Settled): the episodes of the last Trainer::SettleWindow it
    // took that way after; otherwise 0.
    int Settled = 0;
};

// Steps per second to three significant figures at most: "950", "12.3k", "4.1M".
QString RateText(double perSecond);

QString SummaryLine(const TrainingSummary& summary);
