// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// mazora-compare --metric capture: pairs of game learners on a game world
// (a lesson with "game": true), each cat learner against its mouse (a
// random mouse, a mouse learning as the cat does, or Plan's), K seeded runs
// each; per episode the capture rate and the mean moves to a capture with
// its 95 % interval, as CSV "learner,episode,capture_rate,mean_steps,low,high".

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "cli/StandardStreams.h"

struct World;

struct CaptureCompareRequest {
    QString mazePath;
    QStringList specs; // the cats' game learner texts; empty: the lesson's, or "q"
    QStringList mice;  // random, learner or plan: once, or once per learner; empty: learner
    int seeds = 10;
    std::optional<int> episodes;
    int jobs = 0;
    bool json = false;
    QString csvPath;
    std::string csvFile;
    std::vector<NamedOutput> outputs;
};

// The most episodes a capture comparison keeps (pairs x seeds x episodes).
inline constexpr long long MaxCaptureEpisodes = 50'000'000;

int RunCaptureComparison(const World& world, const CaptureCompareRequest& request);
