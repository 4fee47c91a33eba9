// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/CompareChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "charts/EpisodeAxis.h"

namespace {

// Distinct colours for up to eight learners, then round again.
const QColor kColours[] = {QColor(31, 119, 180), QColor(214, 39, 40),  QColor(44, 160, 44), QColor(148, 103, 189),
                           QColor(255, 127, 14), QColor(23, 190, 207), QColor(140, 86, 75), QColor(227, 119, 194)};

} // namespace

namespace {

// One learner's curve: its mean as a line over the band of its interval,
// the band without a legend entry. The three series come filled in.
void AddCurve(QChart* chart, QAbstractAxis* xAxis, QAbstractAxis* yAxis, QLineSeries* mean, QLineSeries* low,
              QLineSeries* high, const QColor& colour, const QString& name)
{
    auto* band = new QAreaSeries(high, low);
    // The area series does not own its two edges.
    high->setParent(band);
    low->setParent(band);
    QColor fill = colour;
    fill.setAlpha(60);
    band->setBrush(fill);
    band->setPen(Qt::NoPen);
    chart->addSeries(band);
    band->attachAxis(xAxis);
    band->attachAxis(yAxis);
    mean->setName(name);
    mean->setPen(QPen(colour, 2));
    chart->addSeries(mean);
    mean->attachAxis(xAxis);
    mean->attachAxis(yAxis);
    for (QLegendMarker* marker : chart->legend()->markers(band))
        marker->setVisible(false);
}

// One learner's curve as three lines, each point no lower than 'floor',
// with the lowest and highest point of its band.
struct CurveLines {
    QLineSeries* mean;
    QLineSeries* low;
    QLineSeries* high;
    double lowest = 0, highest = 0;
};

// Beyond this many episodes a line keeps, of each of this many runs of
// episodes, the lowest and the highest point: Qt takes minutes to draw a
// chart of a million episodes, and no screen shows more than a point or two
// per pixel. The CSV keeps every episode.
constexpr std::size_t kChartBuckets = 1000;

// Appends value(e) for e in [0, n), each no lower than 'floor', thinned as
// above; the points stay in the order of their episodes.
template <typename Value>
void AppendThinned(QLineSeries* series, std::size_t n, double floor, Value value)
{
    if (n <= 2 * kChartBuckets) {
        for (std::size_t e = 0; e < n; ++e)
            series->append(double(e + 1), std::max(floor, value(e)));
        return;
    }
    QList<QPointF> points;
    points.reserve(2 * qsizetype(kChartBuckets));
    for (std::size_t b = 0; b < kChartBuckets; ++b) {
        const std::size_t first = b * n / kChartBuckets, last = (b + 1) * n / kChartBuckets;
        std::size_t low = first, high = first;
        for (std::size_t e = first; e < last; ++e) {
            if (value(e) < value(low))
                low = e;
            if (value(e) > value(high))
                high = e;
        }
        for (const std::size_t e : {std::min(low, high), std::max(low, high)})
            points.append(QPointF(double(e + 1), std::max(floor, value(e))));
    }
    series->append(points);
}

CurveLines LinesOf(const std::vector<EpisodeMean>& points, double floor)
{
    CurveLines lines{new QLineSeries, new QLineSeries, new QLineSeries};
    for (std::size_t e = 0; e < points.size(); ++e) {
        const double lo = std::max(floor, points[e].low), hi = std::max(floor, points[e].high);
        lines.lowest = e == 0 ? lo : std::min(lines.lowest, lo);
        lines.highest = e == 0 ? hi : std::max(lines.highest, hi);
    }
    const std::size_t n = points.size();
    AppendThinned(lines.mean, n, floor, [&](std::size_t e) { return points[e].mean; });
    AppendThinned(lines.low, n, floor, [&](std::size_t e) { return points[e].low; });
    AppendThinned(lines.high, n, floor, [&](std::size_t e) { return points[e].high; });
    return lines;
}

QString CurveName(const QStringList& names, std::size_t i, const LearnerCurve& curve)
{
    return qsizetype(i) < names.size() ? names[int(i)] : QString::fromLatin1(LearnerName(curve.settings.kind));
}

// The reward chart: a linear axis, no shortest way.
void AddRewardCurves(QChart* chart, const Comparison& comparison, const QStringList& names)
{
    chart->setTitle(
        QCoreApplication::translate("CompareChart", "Reward per episode: mean of the runs, with its 95 % interval"));
    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(QCoreApplication::translate("CompareChart", "Episode"));
    xAxis->setLabelFormat("%d");
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(QCoreApplication::translate("CompareChart", "Sum of rewards during the episode"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    double lowest = 0, highest = 0;
    bool any = false;
    std::size_t episodes = 1;
    for (std::size_t i = 0; i < comparison.curves.size(); ++i) {
        const LearnerCurve& curve = comparison.curves[i];
        const QColor colour = kColours[i % std::size(kColours)];
        const CurveLines lines = LinesOf(curve.rewards, -std::numeric_limits<double>::infinity());
        if (!curve.rewards.empty()) {
            lowest = any ? std::min(lowest, lines.lowest) : lines.lowest;
            highest = any ? std::max(highest, lines.highest) : lines.highest;
            any = true;
        }
        episodes = std::max(episodes, curve.rewards.size());
        AddCurve(chart, xAxis, yAxis, lines.mean, lines.low, lines.high, colour, CurveName(names, i, curve));
    }
    // The first tenth of the episodes, where a learner still wanders, may
    // lie far below the rest: the axis starts at the lowest mean after it,
    // and those first episodes run off the bottom edge.
    double settled = highest;
    for (const LearnerCurve& curve : comparison.curves)
        for (std::size_t e = curve.rewards.size() / 10; e < curve.rewards.size(); ++e)
            settled = std::min(settled, curve.rewards[e].low);
    if (settled < highest)
        lowest = std::max(lowest, settled - 0.1 * (highest - settled));
    SetEpisodeRange(*xAxis, double(episodes));
    if (highest <= lowest)
        highest = lowest + 1;
    yAxis->setRange(lowest, highest);
    yAxis->applyNiceNumbers();
    chart->legend()->setAlignment(Qt::AlignBottom);
}

} // namespace

CompareChart::CompareChart(const Comparison& comparison, const QStringList& names, ChartMetric metric)
    : chart_(new QChart)
{
    if (metric == ChartMetric::Reward) {
        AddRewardCurves(chart_, comparison, names);
        return;
    }
    chart_->setTitle(
        QCoreApplication::translate("CompareChart", "Steps per episode: mean of the runs, with its 95 % interval"));
    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(QCoreApplication::translate("CompareChart", "Episode"));
    xAxis->setLabelFormat("%d");
    auto* yAxis = new QLogValueAxis;
    yAxis->setTitleText(QCoreApplication::translate("CompareChart", "Steps (logarithmic)"));
    yAxis->setBase(10);
    yAxis->setLabelFormat("%.0f");
    chart_->addAxis(xAxis, Qt::AlignBottom);
    chart_->addAxis(yAxis, Qt::AlignLeft);

    double lowest = std::max(1, comparison.shortest), highest = std::max(1, comparison.shortest);
    std::size_t episodes = 1;
    for (const LearnerCurve& curve : comparison.curves)
        episodes = std::max(episodes, curve.episodes.size());
    const double lastEpisode = double(std::max<std::size_t>(episodes, 2));
    for (std::size_t i = 0; i < comparison.curves.size(); ++i) {
        const LearnerCurve& curve = comparison.curves[i];
        const QColor colour = kColours[i % std::size(kColours)];
        // No episode is shorter than the shortest way, so neither is a mean;
        // the band stops there (a logarithmic axis shows nothing at or below
        // zero either).
        const CurveLines lines = LinesOf(curve.episodes, std::max(1, comparison.shortest));
        QLineSeries* mean = lines.mean;
        QLineSeries* low = lines.low;
        QLineSeries* high = lines.high;
        if (!curve.episodes.empty()) {
            lowest = std::min(lowest, lines.lowest);
            highest = std::max(highest, lines.highest);
        }
        // A learner of one episode (Plan) would be a lone point at episode
        // 1: its steps are drawn as a level line across the chart instead,
        // and its legend says so.
        const bool single = curve.episodes.size() == 1;
        if (single) {
            mean->append(lastEpisode, mean->at(0).y());
            low->append(lastEpisode, low->at(0).y());
            high->append(lastEpisode, high->at(0).y());
        }
        QString name = CurveName(names, i, curve);
        if (single)
            name += QCoreApplication::translate("CompareChart", " (one episode, drawn across)");
        AddCurve(chart_, xAxis, yAxis, mean, low, high, colour, name);
    }

    auto* shortest = new QLineSeries;
    shortest->setName(QCoreApplication::translate("CompareChart", "shortest way (%1 steps)").arg(comparison.shortest));
    shortest->append(1, std::max(1, comparison.shortest));
    shortest->append(lastEpisode, std::max(1, comparison.shortest));
    QPen dashed(Qt::black, 1.5, Qt::DashLine);
    shortest->setPen(dashed);
    chart_->addSeries(shortest);
    shortest->attachAxis(xAxis);
    shortest->attachAxis(yAxis);

    SetEpisodeRange(*xAxis, lastEpisode);
    yAxis->setRange(std::pow(10.0, std::floor(std::log10(lowest))),
                    std::pow(10.0, std::ceil(std::log10(highest * 1.01))));
    chart_->legend()->setAlignment(Qt::AlignBottom);
}

CompareChart::~CompareChart()
{
    if (owned_)
        delete chart_;
}

QChart* CompareChart::Release()
{
    owned_ = false;
    return chart_;
}

QImage CompareChart::Render(int width, int height) const
{
    // Drawn through a scene of its own, so no window is needed; the chart
    // lays itself out for the size once the posted layout requests ran.
    QGraphicsScene scene;
    scene.addItem(chart_);
    chart_->setPos(0, 0);
    chart_->resize(width, height);
    QCoreApplication::sendPostedEvents();
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
    painter.end();
    scene.removeItem(chart_);
    return image;
}

void CompareChart::Paint(QPainter& painter, int width, int height) const
{
    QGraphicsScene scene;
    scene.addItem(chart_);
    chart_->setPos(0, 0);
    chart_->resize(width, height);
    QCoreApplication::sendPostedEvents();
    painter.fillRect(QRectF(0, 0, width, height), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
    scene.removeItem(chart_);
}
