// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learning curve in a window of its own beside the main one: the steps
// of every episode of the last Q-Learn run on a logarithmic scale, the
// shortest path from the cat's cell to the mouse's as a line to compare
// with, and the episodes cut at the step limit marked. A game's run (both
// robots learning) shows the cat's moves to the capture of each episode,
// those without one marked, and the capture rate. "Save CSV..." writes
// the curve as "episode,steps" lines, "Save image..." the chart as PNG or SVG.

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

#include "app/LearningCurve.h"

class QLabel;
class QPushButton;
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

class LearningCurveWindow : public QWidget {
    Q_OBJECT

public:
    // A top-level window owned by 'owner' (the main window).
    explicit LearningCurveWindow(QWidget* owner);
    ~LearningCurveWindow() override;

    void SetCurve(const LearningCurve& curve);
    const LearningCurve& Curve() const { return curve_; }

    // The plot as it stands, in (episode, steps) points: every episode, the
    // reference line's two ends, the marked episodes.
    QList<QPointF> StepPoints() const;
    QList<QPointF> ReferencePoints() const;
    QList<QPointF> LimitPoints() const;
    // A game's: the capture rate in percent over the last episodes up to
    // each one (CaptureRateWindow of them), on an axis of its own on the
    // right; empty, and not on the chart, for any other run.
    QList<QPointF> CaptureRatePoints() const;
    static constexpr int CaptureRateWindow = 100;
    QString Summary() const;
    // The chart's words for the run: its title and the steps' legend entry,
    // both naming the learner.
    QString ChartTitle() const;
    QString StepsName() const;

    // Writes the curve to 'path' (replacing the file in one go); the reason
    // when it could not.
    std::optional<QString> SaveCsv(const QString& path) const;
    // Writes the chart to 'path' as PNG (the chart as shown) or SVG (drawn
    // from the curve, see LearningCurveSvg), by the name's ending.
    std::optional<QString> SaveImage(const QString& path) const;

signals:
    // The user closed the window; it is hidden, not destroyed.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AskAndSaveCsv();
    void AskAndSaveImage();
    void Show();

    LearningCurve curve_;
    QLabel* summary_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* saveImage_ = nullptr;
    QChartView* view_ = nullptr;
    QLineSeries* steps_ = nullptr;
    QLineSeries* reference_ = nullptr;
    QScatterSeries* cut_ = nullptr;
    QValueAxis* episodeAxis_ = nullptr;
    QLogValueAxis* stepAxis_ = nullptr;
    // On the chart only while it shows a game's run.
    QLineSeries* rate_ = nullptr;
    QValueAxis* rateAxis_ = nullptr;
    bool rateShown_ = false;
};
