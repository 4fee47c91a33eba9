// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/StudyChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// The comparison's colours, in its order.
const QColor kStudyColours[] = {QColor(31, 119, 180), QColor(214, 39, 40),  QColor(44, 160, 44), QColor(148, 103, 189),
                                QColor(255, 127, 14), QColor(23, 190, 207), QColor(140, 86, 75), QColor(227, 119, 194)};

// The x of each point: the swept values when every one is a number, else
// the points' own x (a sweep's: its position, from 0).
std::vector<double> XsOf(const StudyCurve& curve, const QStringList& values)
{
    std::vector<double> xs;
    std::vector<double> numbers;
    bool numeric = !values.isEmpty();
    for (const QString& value : values) {
        bool ok = false;
        numbers.push_back(value.toDouble(&ok));
        // One value that is no number turns the whole list to positions: 0.1, 0.2, x puts the
        // points at 1, 2 and 3.
        numeric = numeric && ok;
    }
    // A point beyond the end of a numeric list also falls back to its position, counted from 1.
    for (std::size_t i = 0; i < curve.points.size(); ++i)
        xs.push_back(numeric && i < numbers.size() ? numbers[i] : values.isEmpty() ? curve.points[i].x : double(i + 1));
    return xs;
}

} // namespace

QChart* NewStudyChart(const StudyResult& study, const QStringList& names, const StudyChartTexts& texts)
{
    auto* made = new QChart;
    QChart& chart = *made;
    chart.setTitle(texts.title);
    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(texts.xTitle);
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(texts.yTitle);
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);
    // The first point replaces the starting ranges instead of widening them, so a curve around 500
    // isn't squeezed by a 0 it never reaches. Without points the ranges stay 0 to 1.
    bool any = false;
    double xLow = 0, xHigh = 1, yLow = 0, yHigh = 1;
    for (std::size_t l = 0; l < study.curves.size(); ++l) {
        const StudyCurve& curve = study.curves[l];
        const std::vector<double> xs = XsOf(curve, texts.values);
        auto* mean = new QLineSeries;
        auto* low = new QLineSeries;
        auto* high = new QLineSeries;
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            const EpisodeMean& m = curve.points[i].mean;
            mean->append(xs[i], m.mean);
            low->append(xs[i], m.low);
            high->append(xs[i], m.high);
            xLow = any ? std::min(xLow, xs[i]) : xs[i];
            xHigh = any ? std::max(xHigh, xs[i]) : xs[i];
            yLow = any ? std::min(yLow, m.low) : m.low;
            yHigh = any ? std::max(yHigh, m.high) : m.high;
            any = true;
        }
        // The colours repeat after the eighth learner: the ninth has the first one's.
        const QColor colour = kStudyColours[l % std::size(kStudyColours)];
        // The area series doesn't own its two edges, so they become its children and are deleted
        // with it.
        auto* band = new QAreaSeries(high, low);
        high->setParent(band);
        low->setParent(band);
        QColor fill = colour;
        fill.setAlpha(60);
        band->setBrush(fill);
        band->setPen(Qt::NoPen);
        // The band is added before the mean so that the line is drawn over it. A series has to be
        // in the chart before it can be attached to the chart's axes.
        chart.addSeries(band);
        band->attachAxis(xAxis);
        band->attachAxis(yAxis);
        mean->setName(names.value(int(l)));
        mean->setPen(QPen(colour, 2));
        chart.addSeries(mean);
        mean->attachAxis(xAxis);
        mean->attachAxis(yAxis);
        // Only the mean stands in the legend. The band's marker exists once the band is in the
        // chart, so it can't be hidden earlier.
        for (QLegendMarker* marker : chart.legend()->markers(band))
            marker->setVisible(false);
    }
    // A single point or a flat curve would leave an axis without length: 3 to 3 becomes 3 to 4.
    if (xHigh <= xLow)
        xHigh = xLow + 1;
    if (yHigh <= yLow)
        yHigh = yLow + 1;
    xAxis->setRange(xLow, xHigh);
    // This widens the range just set to round tick values, so it has to follow setRange.
    xAxis->applyNiceNumbers();
    xAxis->setLabelFormat("%g");
    yAxis->setRange(yLow, yHigh);
    yAxis->applyNiceNumbers();
    yAxis->setLabelFormat("%g");
    chart.legend()->setAlignment(Qt::AlignBottom);
    return made;
}

void PaintStudyChart(QPainter& painter, QChart& chart, int width, int height)
{
    // Drawn through a scene of its own, as the comparison's chart is.
    QGraphicsScene scene;
    // The scene owns the chart from here until removeItem.
    scene.addItem(&chart);
    chart.setPos(0, 0);
    chart.resize(width, height);
    // Delivers the layout requests still waiting after the resize, so the chart is laid out at its
    // new size before it is rendered.
    QCoreApplication::sendPostedEvents();
    painter.fillRect(QRectF(0, 0, width, height), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
    // Hands the chart back to the caller; a chart still in the scene would be deleted with it at
    // the end of this function.
    scene.removeItem(&chart);
}

QImage RenderStudyChart(const StudyResult& study, const QStringList& names, const StudyChartTexts& texts, int width,
                        int height)
{
    // The pointer can own the chart because PaintStudyChart takes it out of its scene again, so it
    // is deleted once.
    const std::unique_ptr<QChart> chart(NewStudyChart(study, names, texts));
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintStudyChart(painter, *chart, width, height);
    painter.end();
    return image;
}
