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

namespace {

// Distinct colours for up to eight learners, then round again.
const QColor kColours[] = {QColor(31, 119, 180), QColor(214, 39, 40),  QColor(44, 160, 44),
                           QColor(148, 103, 189), QColor(255, 127, 14), QColor(23, 190, 207),
                           QColor(140, 86, 75),   QColor(227, 119, 194)};

} // namespace

CompareChart::CompareChart(const Comparison& comparison, const QStringList& names) : chart_(new QChart)
{
    chart_->setTitle("Steps per episode: mean of the runs, with its 95 % interval");
    auto* xAxis = new QValueAxis;
    xAxis->setTitleText("Episode");
    xAxis->setLabelFormat("%d");
    auto* yAxis = new QLogValueAxis;
    yAxis->setTitleText("Steps (logarithmic)");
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
        auto* mean = new QLineSeries;
        auto* low = new QLineSeries;
        auto* high = new QLineSeries;
        for (std::size_t e = 0; e < curve.episodes.size(); ++e) {
            const EpisodeMean& m = curve.episodes[e];
            // No episode is shorter than the shortest way, so neither is a
            // mean; the band stops there (a logarithmic axis shows nothing
            // at or below zero either).
            const double floor = std::max(1, comparison.shortest);
            const double lo = std::max(floor, m.low), hi = std::max(floor, m.high), mid = std::max(floor, m.mean);
            mean->append(double(e + 1), mid);
            low->append(double(e + 1), lo);
            high->append(double(e + 1), hi);
            lowest = std::min(lowest, lo);
            highest = std::max(highest, hi);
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
        auto* band = new QAreaSeries(high, low);
        // The area series does not own its two edges.
        high->setParent(band);
        low->setParent(band);
        QColor fill = colour;
        fill.setAlpha(60);
        band->setBrush(fill);
        band->setPen(Qt::NoPen);
        chart_->addSeries(band);
        band->attachAxis(xAxis);
        band->attachAxis(yAxis);
        QString name = qsizetype(i) < names.size() ? names[int(i)] : QString::fromLatin1(LearnerName(curve.settings.kind));
        if (single)
            name += QString(" (one episode, drawn across)");
        mean->setName(name);
        mean->setPen(QPen(colour, 2));
        chart_->addSeries(mean);
        mean->attachAxis(xAxis);
        mean->attachAxis(yAxis);
        for (QLegendMarker* marker : chart_->legend()->markers(band))
            marker->setVisible(false);
    }

    auto* shortest = new QLineSeries;
    shortest->setName(QString("shortest way (%1 steps)").arg(comparison.shortest));
    shortest->append(1, std::max(1, comparison.shortest));
    shortest->append(lastEpisode, std::max(1, comparison.shortest));
    QPen dashed(Qt::black, 1.5, Qt::DashLine);
    shortest->setPen(dashed);
    chart_->addSeries(shortest);
    shortest->attachAxis(xAxis);
    shortest->attachAxis(yAxis);

    xAxis->setRange(1, lastEpisode);
    yAxis->setRange(std::pow(10.0, std::floor(std::log10(lowest))), std::pow(10.0, std::ceil(std::log10(highest * 1.01))));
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
