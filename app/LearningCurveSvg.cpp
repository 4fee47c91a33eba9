// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LearningCurveSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawing/SvgCanvas.h"

namespace {

// Builds the chart as SVG text by appending elements to one string, from the background up to the
// rings, so later elements lie over earlier ones. Two lambdas do the scaling: px maps an episode
// number linearly to x, and py maps a step count to y by its base-10 logarithm. The grid, the
// dashed line, the curve and the rings go through them and therefore line up. The margins around
// the plot are fixed, and the plot takes the rest of the requested size.
std::string Num(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

constexpr int kLeft = 60, kRight = 20, kTop = 30, kBottom = 45;

} // namespace

std::string LearningCurveSvg(const LearningCurve& curve, int width, int height)
{
    // At least 40 units of plot remain between the margins, so plotW and plotH stay positive: the
    // smallest picture is 120 wide and 115 high.
    width = std::max(width, kLeft + kRight + 40);
    height = std::max(height, kTop + kBottom + 40);
    // Starting at 1 keeps the logarithm at 0 or above; a curve without episodes gets an axis from
    // 1 to 10.
    double top = 1;
    for (const std::int64_t s : curve.steps)
        top = std::max(top, double(s));
    if (curve.shortestPath)
        top = std::max(top, double(*curve.shortestPath));
    // The axis ends at the first power of ten above the largest value: 250 gives floor(2.4) + 1 =
    // 3 decades, up to 1000. Exactly 100 also gives 3, so the curve stays below the top edge.
    const int decades = int(std::floor(std::log10(top))) + 1;
    // At least 2, since px divides by lastEpisode - 1; a single episode then sits at the left
    // edge.
    const double lastEpisode = std::max<double>(2, double(curve.steps.size()));
    const double plotW = width - kLeft - kRight, plotH = height - kTop - kBottom;
    auto px = [&](double episode) { return kLeft + (episode - 1) / (lastEpisode - 1) * plotW; };
    // SVG's y grows downwards, so the height is subtracted from the bottom of the plot. With 3
    // decades, 10 steps lie a third of the way up. Counts below 1 are drawn on the axis, as zero
    // has no logarithm.
    auto py = [&](double steps) { return kTop + plotH - std::log10(std::max(steps, 1.0)) / decades * plotH; };

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                      "version=\"1.1\" width=\"" +
                      std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                      std::to_string(width) + " " + std::to_string(height) + "\" font-family=\"sans-serif\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
    svg += "<text x=\"" + Num(width / 2.0) + "\" y=\"18\" text-anchor=\"middle\" font-size=\"13\">" +
           XmlEscaped("Steps per episode") + "</text>\n";
    // Axes, ticks at each power of ten and at five episode marks.
    svg += "<g stroke=\"#000000\" stroke-width=\"1\" fill=\"none\">\n";
    svg += "<line x1=\"" + Num(kLeft) + "\" y1=\"" + Num(kTop) + "\" x2=\"" + Num(kLeft) + "\" y2=\"" +
           Num(kTop + plotH) + "\"/>\n";
    svg += "<line x1=\"" + Num(kLeft) + "\" y1=\"" + Num(kTop + plotH) + "\" x2=\"" + Num(kLeft + plotW) + "\" y2=\"" +
           Num(kTop + plotH) + "\"/>\n</g>\n";
    for (int d = 0; d <= decades; ++d) {
        const double y = py(std::pow(10.0, d));
        svg += "<line x1=\"" + Num(kLeft - 4) + "\" y1=\"" + Num(y) + "\" x2=\"" + Num(kLeft + plotW) + "\" y2=\"" +
               Num(y) + "\" stroke=\"#DDDDDD\"/>\n";
        svg += "<text x=\"" + Num(kLeft - 6) + "\" y=\"" + Num(y + 4) + "\" text-anchor=\"end\" font-size=\"11\">" +
               std::to_string(static_cast<long long>(std::llround(std::pow(10.0, d)))) + "</text>\n";
    }
    for (int k = 0; k <= 4; ++k) {
        // Five marks cut the range into quarters: 101 episodes give 1, 26, 51, 76 and 101.
        const double episode = 1 + (lastEpisode - 1) * k / 4.0;
        const double x = px(episode);
        svg += "<line x1=\"" + Num(x) + "\" y1=\"" + Num(kTop + plotH) + "\" x2=\"" + Num(x) + "\" y2=\"" +
               Num(kTop + plotH + 4) + "\" stroke=\"#000000\"/>\n";
        svg += "<text x=\"" + Num(x) + "\" y=\"" + Num(kTop + plotH + 16) +
               "\" text-anchor=\"middle\" font-size=\"11\">" +
               std::to_string(static_cast<long long>(std::llround(episode))) + "</text>\n";
    }
    svg += "<text x=\"" + Num(kLeft + plotW / 2) + "\" y=\"" + Num(height - 8.0) +
           "\" text-anchor=\"middle\" font-size=\"11\">Episode</text>\n";
    svg += "<text transform=\"translate(14 " + Num(kTop + plotH / 2) +
           ") rotate(-90)\" text-anchor=\"middle\" font-size=\"11\">Steps</text>\n";
    if (curve.shortestPath)
        svg += "<line x1=\"" + Num(px(1)) + "\" y1=\"" + Num(py(*curve.shortestPath)) + "\" x2=\"" +
               Num(px(lastEpisode)) + "\" y2=\"" + Num(py(*curve.shortestPath)) +
               "\" stroke=\"#008000\" stroke-dasharray=\"6 4\"/>\n";
    if (!curve.steps.empty()) {
        svg += "<polyline fill=\"none\" stroke=\"#0000FF\" stroke-width=\"1.5\" points=\"";
        for (std::size_t i = 0; i < curve.steps.size(); ++i)
            svg += Num(px(double(i + 1))) + "," + Num(py(double(curve.steps[i]))) + " ";
        svg += "\"/>\n";
        for (std::size_t i = 0; i < curve.steps.size(); ++i)
            if (curve.Cut(i))
                svg += "<circle cx=\"" + Num(px(double(i + 1))) + "\" cy=\"" + Num(py(double(curve.steps[i]))) +
                       "\" r=\"3\" fill=\"none\" stroke=\"#FF0000\"/>\n";
    }
    return svg + "</svg>\n";
}
