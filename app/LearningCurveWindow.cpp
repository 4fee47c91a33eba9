// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LearningCurveWindow.h"

#include <QBuffer>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>

#include "app/LearningCurveSvg.h"
#include "app/SaveNameDialog.h"
#include "app/SavedFile.h"
#include "charts/EpisodeAxis.h"
#include "commands/LearningCurveCsv.h"

namespace {

// A game's capture before the cat's first move (a mouse that steps onto the
// cat) shows at 1, the floor of the logarithmic axis, which has no 0.
double Shown(const LearningCurve& curve, std::size_t i)
{
    const double steps = double(curve.steps[i]);
    return curve.Game() ? std::max(steps, 1.0) : steps;
}

// Episodes count from 1 on the chart and from 0 in the vector, so steps[0] is drawn at x = 1.
// CutPoints uses the same x and the same Shown, which puts its markers exactly on the line.
QList<QPointF> CurvePoints(const LearningCurve& curve)
{
    QList<QPointF> points;
    points.reserve(qsizetype(curve.steps.size()));
    for (std::size_t i = 0; i < curve.steps.size(); ++i)
        points.append(QPointF(double(i + 1), Shown(curve, i)));
    return points;
}

// Holds one point for each cut episode and nothing else. Summary relies on that, as it takes the
// size of this list as the number of cut episodes.
QList<QPointF> CutPoints(const LearningCurve& curve)
{
    QList<QPointF> points;
    for (std::size_t i = 0; i < curve.steps.size(); ++i)
        if (curve.Cut(i))
            points.append(QPointF(double(i + 1), Shown(curve, i)));
    return points;
}

// The share of captures among the last CaptureRateWindow episodes up to
// each one, in percent.
QList<QPointF> RatePoints(const LearningCurve& curve, int window)
{
    QList<QPointF> points;
    if (!curve.Game())
        return points;
    // A running count: each episode adds its own capture and takes out the one that leaves the
    // window, so the window is not counted again for every point.
    int inWindow = 0;
    // Steps and captures are separate vectors; the shorter one bounds the loop, so neither is read
    // past its end.
    const std::size_t n = std::min(curve.steps.size(), curve.captures.size());
    for (std::size_t i = 0; i < n; ++i) {
        inWindow += curve.captures[i] ? 1 : 0;
        // With a window of 100, episode 101 (i = 100) takes out captures[0], which leaves i = 1 to
        // 100 in the count.
        if (i >= std::size_t(window))
            inWindow -= curve.captures[i - std::size_t(window)] ? 1 : 0;
        // Until the window is full, the share is taken of the episodes so far: capture, none,
        // capture gives 100, 50 and 66.7 percent.
        const std::size_t count = std::min(i + 1, std::size_t(window));
        points.append(QPointF(double(i + 1), 100.0 * inWindow / double(count)));
    }
    return points;
}

// Across the whole run, from the first episode to the last.
QList<QPointF> ShortestPathLine(const LearningCurve& curve)
{
    // A horizontal line needs just its two ends; after a single episode both fall on x = 1.
    if (curve.steps.empty() || !curve.shortestPath)
        return {};
    const double at = *curve.shortestPath;
    return {QPointF(1, at), QPointF(double(curve.steps.size()), at)};
}

} // namespace

// Creates the widgets, series and axes without data, then lets Show() fill them from the still
// empty curve_. Show() uses the buttons, the summary, the view, the series and the axes, so they
// must exist before that call at the end.
LearningCurveWindow::LearningCurveWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName("LearningCurve");
    setWindowTitle(tr("Learning curve"));
    resize(560, 380);
    // Escape closes the window, as it closes a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    auto* chart = new QChart;
    chart->setTitle(tr("Steps of each episode of the last Q-Learn run"));
    steps_ = new QLineSeries;
    steps_->setName(tr("Steps"));
    steps_->setObjectName("StepsSeries");
    reference_ = new QLineSeries;
    reference_->setName(tr("Shortest path"));
    reference_->setObjectName("ShortestPathSeries");
    {
        QPen pen(Qt::darkGray);
        pen.setStyle(Qt::DashLine);
        pen.setWidth(2);
        reference_->setPen(pen);
    }
    cut_ = new QScatterSeries;
    cut_->setName(tr("Stopped at the step limit"));
    cut_->setObjectName("StepLimitSeries");
    cut_->setColor(Qt::red);
    cut_->setMarkerSize(7);
    chart->addSeries(steps_);
    chart->addSeries(reference_);
    chart->addSeries(cut_);

    episodeAxis_ = new QValueAxis;
    episodeAxis_->setTitleText(tr("Episode"));
    episodeAxis_->setLabelFormat("%d");
    stepAxis_ = new QLogValueAxis;
    stepAxis_->setTitleText(tr("Steps"));
    stepAxis_->setBase(10);
    stepAxis_->setLabelFormat("%g");
    chart->addAxis(episodeAxis_, Qt::AlignBottom);
    chart->addAxis(stepAxis_, Qt::AlignLeft);
    // A series can be attached to an axis once both belong to the same chart, so this follows
    // addSeries and addAxis. rate_ is not among these series: it shares the episode axis but has a
    // percent axis of its own, and Show() attaches it.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(episodeAxis_);
        series->attachAxis(stepAxis_);
    }
    // The rate series and its axis are made without a parent and not added to the chart yet, so
    // they belong to this window until Show() adds them for a game's run.
    rate_ = new QLineSeries;
    rate_->setName(tr("Capture rate (%)"));
    rate_->setObjectName("CaptureRateSeries");
    rateAxis_ = new QValueAxis;
    rateAxis_->setTitleText(tr("Capture rate (%)"));
    rateAxis_->setRange(0, 100);
    rateAxis_->setLabelFormat("%d");
    // The view takes ownership of the chart, and with it of the series and axes added so far.
    view_ = new QChartView(chart, this);
    view_->setObjectName("CurveView");
    view_->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(view_, 1);

    auto* row = new QHBoxLayout;
    summary_ = new QLabel(this);
    summary_->setObjectName("CurveSummary");
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    row->addWidget(summary_, 1);
    save_ = new QPushButton(tr("Save CSV..."), this);
    save_->setObjectName("SaveCsv");
    row->addWidget(save_);
    saveImage_ = new QPushButton(tr("Save image..."), this);
    saveImage_->setObjectName("SaveImage");
    row->addWidget(saveImage_);
    layout->addLayout(row);
    connect(save_, &QPushButton::clicked, this, &LearningCurveWindow::AskAndSaveCsv);
    connect(saveImage_, &QPushButton::clicked, this, &LearningCurveWindow::AskAndSaveImage);

    Show();
}

LearningCurveWindow::~LearningCurveWindow()
{
    // The chart owns them while it shows them.
    if (!rateShown_) {
        delete rate_;
        delete rateAxis_;
    }
}

void LearningCurveWindow::SetCurve(const LearningCurve& curve)
{
    // An equal curve returns early, so handing over the same run again does not redraw the chart.
    if (curve == curve_)
        return;
    curve_ = curve;
    Show();
}

// Brings the buttons, texts, series and axes in line with curve_. It replaces whole point lists
// instead of appending, so nothing of the previous run stays on the chart; rateShown_ is the one
// thing it remembers from call to call.
void LearningCurveWindow::Show()
{
    save_->setEnabled(!curve_.steps.empty());
    saveImage_->setEnabled(!curve_.steps.empty());
    summary_->setText(Summary());
    view_->chart()->setTitle(ChartTitle());
    steps_->setName(StepsName());
    steps_->replace(CurvePoints(curve_));
    reference_->replace(ShortestPathLine(curve_));
    cut_->replace(CutPoints(curve_));
    cut_->setName(curve_.Game() ? tr("No capture") : tr("Stopped at the step limit"));
    QChart* chart = view_->chart();
    // Acts on a change alone, because a series must not be added twice or removed when it is not
    // on the chart. rateShown_ has to match what the chart holds, since the destructor decides by
    // it who deletes the rate series and its axis.
    if (curve_.Game() != rateShown_) {
        rateShown_ = curve_.Game();
        if (rateShown_) {
            chart->addSeries(rate_);
            chart->addAxis(rateAxis_, Qt::AlignRight);
            rate_->attachAxis(episodeAxis_);
            rate_->attachAxis(rateAxis_);
        } else {
            // The chart gives up ownership of what is removed from it. Both objects stay with this
            // window, ready for the next game's run.
            chart->removeSeries(rate_);
            chart->removeAxis(rateAxis_);
        }
    }
    // For a run that is not a game RatePoints returns nothing, which also empties the series while
    // it is off the chart.
    rate_->replace(RatePoints(curve_, CaptureRateWindow));
    // A game has no shortest path to draw.
    reference_->setVisible(!curve_.Game());
    stepAxis_->setTitleText(curve_.Game() ? tr("Cat's moves") : tr("Steps"));
    // A logarithmic axis from 1 (no episode is shorter than a step) to the
    // next power of ten above everything shown.
    double top = 1;
    for (const std::int64_t s : curve_.steps)
        top = std::max(top, double(s));
    if (curve_.shortestPath)
        top = std::max(top, double(*curve_.shortestPath));
    // A largest value of 100 gives floor(2) + 1 = 3, so the axis ends at 1000; an empty curve
    // gives 1 to 10. LearningCurveSvg computes the same end by itself, so a change here needs one
    // there for the saved picture to agree.
    stepAxis_->setRange(1, std::pow(10.0, std::floor(std::log10(top)) + 1));
    SetEpisodeRange(*episodeAxis_, double(curve_.steps.size()));
}

QString LearningCurveWindow::Summary() const
{
    // Returning here also keeps the percentage below from dividing by zero.
    if (curve_.steps.empty())
        return tr("No Q-Learn run yet.");
    if (curve_.Game()) {
        // In a game, an episode without a capture counts as cut, so the captures are the
        // remainder: 200 episodes with 50 cut points give 150, or 75.0%.
        const auto captured = qsizetype(curve_.steps.size()) - qsizetype(CutPoints(curve_).size());
        return tr("%1 episodes of the game; the cat caught the mouse in %2 (%3%).")
            .arg(curve_.steps.size())
            .arg(captured)
            .arg(100.0 * double(captured) / double(curve_.steps.size()), 0, 'f', 1);
    }
    QString text = tr("%1 episodes").arg(curve_.steps.size());
    if (curve_.shortestPath)
        text += tr("; shortest path %1 steps").arg(*curve_.shortestPath);
    const qsizetype cut = CutPoints(curve_).size();
    if (cut > 0)
        text += tr("; %1 stopped at the step limit of %2").arg(cut).arg(curve_.stepLimit);
    return text + '.';
}

QString LearningCurveWindow::ChartTitle() const
{
    const QString title = curve_.Game() ? tr("The cat's moves to the capture in each episode of the last game run")
                                        : tr("Steps of each episode of the last Q-Learn run");
    return curve_.learner.empty() ? title : title + ": " + QString::fromStdString(curve_.learner);
}

QString LearningCurveWindow::StepsName() const
{
    if (curve_.Game())
        return curve_.learner.empty() ? tr("Cat's moves")
                                      : tr("Cat's moves, %1").arg(QString::fromStdString(curve_.learner));
    return curve_.learner.empty() ? tr("Steps") : tr("Steps, %1").arg(QString::fromStdString(curve_.learner));
}

QList<QPointF> LearningCurveWindow::StepPoints() const { return steps_->points(); }

QList<QPointF> LearningCurveWindow::ReferencePoints() const { return reference_->points(); }

QList<QPointF> LearningCurveWindow::LimitPoints() const { return cut_->points(); }

QList<QPointF> LearningCurveWindow::CaptureRatePoints() const
{
    return rateShown_ ? rate_->points() : QList<QPointF>{};
}

// The step counts alone are passed on; the captures, the shortest path and the learner's name do
// not go into the file.
std::optional<QString> LearningCurveWindow::SaveCsv(const QString& path) const
{
    return SaveWholeFile(path, QByteArray::fromStdString(LearningCurveCsv(curve_.steps)));
}

void LearningCurveWindow::AskAndSaveCsv()
{
    const QString path =
        AskSaveName(this, tr("Save CSV"), "learning-curve.csv", tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    if (const std::optional<QString> failure = SaveCsv(path))
        QMessageBox::warning(this, tr("Learning curve"), *failure);
}

// The picture is first built in memory. An unknown ending or a failed encoding therefore returns
// its reason before SaveWholeFile is called, and a file already at 'path' is not touched.
std::optional<QString> LearningCurveWindow::SaveImage(const QString& path) const
{
    QByteArray data;
    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        // The view's current size sets the size of the drawing, except that LearningCurveSvg
        // raises very small sizes to its own minimum.
        data = QByteArray::fromStdString(LearningCurveSvg(curve_, view_->width(), view_->height()));
    } else if (path.endsWith(".png", Qt::CaseInsensitive)) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        if (!view_->grab().toImage().save(&buffer, "PNG"))
            return tr("Could not encode the chart as PNG.");
    } else {
        return tr("A chart's picture is named .png or .svg, not %1.").arg(path);
    }
    return SaveWholeFile(path, data);
}

void LearningCurveWindow::AskAndSaveImage()
{
    const QString path =
        AskSaveName(this, tr("Save image"), "learning-curve.png", tr("PNG picture (*.png);;SVG picture (*.svg)"));
    if (path.isEmpty())
        return;
    if (const std::optional<QString> failure = SaveImage(path))
        QMessageBox::warning(this, tr("Learning curve"), *failure);
}

// Escape ends up here as well, since its shortcut calls close(), so closed() is emitted for it as
// for the window's own close button.
void LearningCurveWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}
