// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The studies of learners (learn/LearnerStudies.h) as CSV, in the shape of
// the comparison's (charts/ComparisonCsv.h): one row per learner per point,
// the learner column its text in double quotes, the mean and its 95 %
// interval, and last the learner's full settings, every key written.
//   cumulative reward: learner,step,mean_cumulative_reward,low,high,settings
//   RMS error:         learner,episode,rms,low,high,settings
//   parameter study:   learner,parameter,value,mean,low,high,settings

#include <QByteArray>
#include <QStringList>
#include <string>
#include <vector>

#include "learn/LearnerStudies.h"

// 'names' label the curves in order.
QByteArray CumulativeRewardCsv(const StudyResult& study, const QStringList& names);
QByteArray RmsErrorCsv(const StudyResult& study, const QStringList& names);
// 'grid' holds each learner's settings per value, as the study ran them.
QByteArray SweepCsv(const StudyResult& study, const QStringList& names, const std::string& key,
                    const std::vector<std::string>& values, const std::vector<std::vector<LearnerSettings>>& grid);
