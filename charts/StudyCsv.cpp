// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/StudyCsv.h"

#include <QString>

#include "learn/SharedSettings.h"

namespace {

// Turns a study's curves into UTF-8 CSV text. The tables by step and by episode share CurvesCsv
// and differ only in their header. The sweep builds its own rows, since its x is a value as
// written and its settings can change from point to point. Both put their fields together with the
// same helpers for numbers, quotes and intervals.
QString CsvNumber(double v) { return QString::number(v, 'g', 10); }

// Works on a copy, as replace changes the string in place; a "b" becomes "a ""b""".
QString Quoted(const QString& text) { return '"' + QString(text).replace('"', "\"\"") + '"'; }

// A field as it is, quoted only when it holds a comma, a quote or a line break.
QString Field(const std::string& text)
{
    const QString field = QString::fromStdString(text);
    return field.contains(',') || field.contains('"') || field.contains('\n') ? Quoted(field) : field;
}

QString Settings(const LearnerSettings& settings) { return Quoted(QString::fromStdString(FullLearnerSpec(settings))); }

QString Interval(const EpisodeMean& m) { return CsvNumber(m.mean) + ',' + CsvNumber(m.low) + ',' + CsvNumber(m.high); }

QByteArray CurvesCsv(const StudyResult& study, const QStringList& names, const char* header)
{
    QByteArray csv = header;
    for (std::size_t l = 0; l < study.curves.size(); ++l) {
        const QString name = Quoted(names.value(int(l)));
        const QString settings = Settings(study.curves[l].settings);
        // The x is cut to a whole number, so a step of 1000000 is written in full and not as
        // 1e+06.
        for (const StudyPoint& point : study.curves[l].points)
            csv += (name + ',' + QString::number(qint64(point.x)) + ',' + Interval(point.mean) + ',' + settings + '\n')
                       .toUtf8();
    }
    return csv;
}

} // namespace

QByteArray CumulativeRewardCsv(const StudyResult& study, const QStringList& names)
{
    return CurvesCsv(study, names, "learner,step,mean_cumulative_reward,low,high,settings\n");
}

QByteArray RmsErrorCsv(const StudyResult& study, const QStringList& names)
{
    return CurvesCsv(study, names, "learner,episode,rms,low,high,settings\n");
}

QByteArray SweepCsv(const StudyResult& study, const QStringList& names, const std::string& key,
                    const std::vector<std::string>& values, const std::vector<std::vector<LearnerSettings>>& grid)
{
    QByteArray csv = "learner,key,value,mean,low,high,settings\n";
    const QString keyField = Field(key);
    for (std::size_t l = 0; l < study.curves.size(); ++l) {
        const QString name = Quoted(names.value(int(l)));
        const auto& points = study.curves[l].points;
        // Stops at the shorter of the two lists: five points with three values give three rows.
        for (std::size_t v = 0; v < points.size() && v < values.size(); ++v) {
            // A point the grid doesn't cover is written with its curve's own settings.
            const LearnerSettings& settings =
                l < grid.size() && v < grid[l].size() ? grid[l][v] : study.curves[l].settings;
            csv += (name + ',' + keyField + ',' + Field(values[v]) + ',' + Interval(points[v].mean) + ',' +
                    Settings(settings) + '\n')
                       .toUtf8();
        }
    }
    return csv;
}
