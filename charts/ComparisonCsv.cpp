/*
 * Builds the whole text in memory, learner by learner and episode by episode, so a learner without
 * episodes adds no row.
 */
#include "charts/ComparisonCsv.h"

#include <QString>

namespace {

QString Number(double v) { return QString::number(v, 'g', 10); }

} // namespace

QByteArray ComparisonCsv(const Comparison& comparison, const QStringList& names)
{
    QByteArray csv = "learner,episode,mean_steps,low,high\n";
    for (std::size_t l = 0; l < comparison.curves.size(); ++l) {
        // A learner beyond the end of the names gets an empty quoted field; a quote inside a name
        // is doubled, so a"b becomes "a""b".
        const QString name = '"' + QString(names.value(int(l))).replace('"', "\"\"") + '"';
        const auto& episodes = comparison.curves[l].episodes;
        for (std::size_t e = 0; e < episodes.size(); ++e)
            csv += (name + ',' + QString::number(e + 1) + ',' + Number(episodes[e].mean) + ',' +
                    Number(episodes[e].low) + ',' + Number(episodes[e].high) + '\n')
                       .toUtf8();
    }
    return csv;
}
