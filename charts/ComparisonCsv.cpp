// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ComparisonCsv.h"

#include <QString>

#include "learn/SharedSettings.h"

namespace {

// Flattens a comparison's curves into UTF-8 CSV text, one learner after another, with the metric
// choosing both the header and the series read. Number keeps ten significant digits and writes a
// dot as the decimal point in any locale.
QString Number(double v) { return QString::number(v, 'g', 10); }

} // namespace

QByteArray ComparisonCsv(const Comparison& comparison, const QStringList& names, ChartMetric metric)
{
    const bool reward = metric == ChartMetric::Reward;
    QByteArray csv =
        reward ? "learner,episode,mean_reward,low,high,settings\n" : "learner,episode,mean_steps,low,high,settings\n";
    for (std::size_t l = 0; l < comparison.curves.size(); ++l) {
        // A name missing from the list comes out as "", so the row keeps its columns.
        const QString name = '"' + QString(names.value(int(l))).replace('"', "\"\"") + '"';
        const QString settings = '"' + QString::fromStdString(FullLearnerSpec(comparison.curves[l].settings)) + '"';
        const auto& episodes = reward ? comparison.curves[l].rewards : comparison.curves[l].episodes;
        for (std::size_t e = 0; e < episodes.size(); ++e)
            csv += (name + ',' + QString::number(e + 1) + ',' + Number(episodes[e].mean) + ',' +
                    Number(episodes[e].low) + ',' + Number(episodes[e].high) + ',' + settings + '\n')
                       .toUtf8();
    }
    return csv;
}
