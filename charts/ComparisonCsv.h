#pragma once
// A comparison of learners as CSV, the one text mazora-compare and the
// window's Compare learners write: the header learner,episode,mean_steps,low,high
// and one row per learner per episode, the learner column holding its name
// in double quotes (a SPEC holds commas).

#include <QByteArray>
#include <QStringList>

#include "learn/LearnerComparison.h"

// 'names' label the curves in order.
QByteArray ComparisonCsv(const Comparison& comparison, const QStringList& names);
