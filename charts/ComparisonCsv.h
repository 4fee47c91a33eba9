// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A comparison of learners as CSV, the one text mazora-compare and the
// window's Compare learners write: the header
// learner,episode,mean_steps,low,high,settings and one row per learner per
// episode, the learner column holding its name in double quotes (a learner
// text holds commas) and the last its full settings, every key written.

#include <QByteArray>
#include <QStringList>

#include "charts/CompareChart.h"
#include "learn/LearnerComparison.h"

// 'names' label the curves in order. With ChartMetric::Reward the header is
// learner,episode,mean_reward,low,high,settings and the rows the rewards' means.
QByteArray ComparisonCsv(const Comparison& comparison, const QStringList& names,
                         ChartMetric metric = ChartMetric::Steps);
