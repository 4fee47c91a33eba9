// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart of a comparison of learners: the mean steps per episode of each
// learner as a line with a band for its 95 % interval, on a logarithmic
// steps axis, with a legend, and the shortest way as a dashed line. The
// window shows it in a view; mazora-compare renders it into a PNG.

#include <QImage>
#include <QString>
#include <QStringList>

#include "learn/LearnerComparison.h"

class QChart;
class QPainter;

// What the chart plots: the steps of each episode (logarithmic, with the
// shortest way) or the sum of its rewards (linear).
enum class ChartMetric { Steps, Reward };

class CompareChart {
public:
    // 'names' label the curves in order: the legend's entries (the learners'
    // titles, ShortLearnerNames).
    CompareChart(const Comparison& comparison, const QStringList& names, ChartMetric metric = ChartMetric::Steps);
    ~CompareChart();
    CompareChart(const CompareChart&) = delete;
    CompareChart& operator=(const CompareChart&) = delete;

    // The chart; owned by this object until a view takes it with Release.
    QChart* Chart() const { return chart_; }
    QChart* Release();

    // The chart drawn into an image of the given size (needs a
    // QApplication; the offscreen platform will do).
    QImage Render(int width, int height) const;
    // The same drawing on any painter (an SVG generator), over a white
    // background of that size.
    void Paint(QPainter& painter, int width, int height) const;

private:
    QChart* chart_;
    bool owned_ = true;
};
