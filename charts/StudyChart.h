// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart of a study of learners (learn/LearnerStudies.h), as
// mazora-compare --png draws it: each learner's mean as a line over the band
// of its 95 % interval, on linear axes; x the step, the episode or the
// swept value (its position in the list when a value is not a number).

#include <QImage>
#include <QString>
#include <QStringList>

#include "learn/LearnerStudies.h"

struct StudyChartTexts {
    QString title, xTitle, yTitle;
    // A sweep's values as written, one per point; empty: x is the point's own.
    QStringList values;
};

class QChart;
class QPainter;

// The chart, owned by the caller (a view takes it with setChart).
QChart* NewStudyChart(const StudyResult& study, const QStringList& names, const StudyChartTexts& texts);
// 'chart' drawn on any painter (an image, an SVG generator) over a white
// background of that size; needs a QApplication.
void PaintStudyChart(QPainter& painter, QChart& chart, int width, int height);

// Needs a QApplication (the offscreen platform will do).
QImage RenderStudyChart(const StudyResult& study, const QStringList& names, const StudyChartTexts& texts, int width,
                        int height);
