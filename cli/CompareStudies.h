// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// mazora-compare's studies beyond the curves of steps and rewards per
// episode: --metric cumulative-reward (with --steps and --every), --metric
// rms (the prediction learners' error against the exact values) and --sweep
// (a parameter study). Their options, their checks, their runs and outputs.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/StandardStreams.h"
#include "learn/LearnerSettings.h"
#include "learn/LearnerStudies.h"
#include "learn/ParameterSweep.h"

struct World;

enum class StudyKind { CumulativeReward, Rms, Sweep };

struct StudyRequest {
    StudyKind kind = StudyKind::CumulativeReward;
    SweepMeasure measure = SweepMeasure::Steps; // a sweep's
    std::int64_t steps = 0;                     // cumulative reward: the steps of a run
    std::int64_t every = 0;                     // and between two points
    std::optional<ParameterSweep> sweep;
    SweepEpisodes window; // a sweep's: --interim N or --asymptotic N
};

// The studies' own options, added to the tool's parser.
struct StudyCommandLine {
    QCommandLineOption steps{"steps",
                             "With --metric cumulative-reward: the training steps of each run (1 to 10000000), "
                             "whatever the learner's episodes; the world's board changes happen at their steps.",
                             "N"};
    QCommandLineOption every{"every",
                             "With --metric cumulative-reward: a CSV row every K steps (default: every "
                             "max(1, N/1000) steps, about a thousand rows per learner); the last step always has one.",
                             "K"};
    QCommandLineOption sweep{"sweep",
                             "A parameter study: each learner at each value of one key of its learner text, "
                             "KEY=FROM:TO:STEP or KEY=V1,V2,...; the mean over each run's episodes of --metric "
                             "(steps, reward or rms) per value, written learner,key,value,mean,low,high.",
                             "KEY=VALUES"};
    QCommandLineOption interim{"interim",
                               "With --sweep: measure each run over its first N episodes only (the interim "
                               "performance).",
                               "N"};
    QCommandLineOption asymptotic{"asymptotic",
                                  "With --sweep: measure each run over its last N episodes only (the asymptotic "
                                  "performance of a long run, its length --episodes).",
                                  "N"};
};

// The metric words the studies add to steps and reward.
bool IsStudyMetric(const QString& metric);

// The study the command line asks for, none for the curves of steps or
// reward; ends the tool with exitBadUsage on a misuse (--steps without
// --metric cumulative-reward, a bad range of --sweep, ...).
std::optional<StudyRequest> ReadStudyOptions(const QCommandLineParser& parser, const StudyCommandLine& options,
                                             const QString& metric);

// What the study runs on and where it writes.
struct StudyRun {
    QString mazePath;
    QStringList specs; // the learner texts, in order
    std::vector<LearnerSettings> learners;
    std::optional<int> episodes; // --episodes, over each learner's
    int seeds = 10;
    int jobs = 0;
    QString csvPath, pngPath;
    std::string csvFile, pngFile;
    std::vector<NamedOutput> outputs;
    bool json = false;
};

// Runs the study and writes its outputs and summary; the tool's exit code.
int RunStudyTool(const World& world, const StudyRequest& request, const StudyRun& run);
