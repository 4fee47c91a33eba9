// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TrainingSummary.h"

#include <cmath>

#include "learn/Trainer.h"

namespace {

// Builds the closing line of a training run from a filled TrainingSummary: SummaryLine appends its
// parts in a fixed order, taking counted nouns from Count and the speed from RateText. Nothing is
// stored between calls.
QString Count(std::int64_t n, const char* one, const char* many)
{
    return QString::number(n) + ' ' + (n == 1 ? one : many);
}

} // namespace

QString RateText(double perSecond)
{
    // NaN fails every < below and would fall through to the G branch, so it is turned away first,
    // along with infinities and negatives.
    if (!std::isfinite(perSecond) || perSecond < 0)
        return "?";
    // QString::number formats without the user's locale: always a point.
    if (perSecond < 1e3)
        return QString::number(perSecond, 'f', 0);
    // 12345 is divided to 12.345 and shown as 12.3k.
    if (perSecond < 1e6)
        return QString::number(perSecond / 1e3, 'f', 1) + 'k';
    if (perSecond < 1e9)
        return QString::number(perSecond / 1e6, 'f', 1) + 'M';
    return QString::number(perSecond / 1e9, 'f', 1) + 'G';
}

QString SummaryLine(const TrainingSummary& s)
{
    // A run too short for the clock to see still gets a rate.
    const double seconds = s.Seconds > 0 ? s.Seconds : 1e-9;
    QString line = s.Named ? s.Learner + ": " : QString();
    // With Seconds at 0, 500 steps divide by 1e-9 to 5e11, shown as 500.0G steps/s.
    line += Count(s.Episodes, "episode", "episodes") + ", " + Count(s.Steps, "step", "steps") + ", " +
            RateText(double(s.Steps) / seconds) + " steps/s; ";
    // Tests whether the optional is filled, not its value: a path of 0 steps still prints.
    line += s.GreedyPath ? "greedy path " + Count(*s.GreedyPath, "step", "steps")
                         : QString("greedy cat does not reach the mouse");
    line += s.ShortestPath ? ", shortest " + QString::number(*s.ShortestPath) : QString(", no shortest path");
    if (s.UntilLearnedAsked && s.UntilLearned)
        line += "; learned after " + Count(*s.UntilLearned, "episode", "episodes");
    else if (s.UntilLearnedAsked && s.Settled > 0)
        line += "; not learned: settled on one way, taken after " + QString::number(s.Settled) + " of the last " +
                QString::number(Trainer::SettleWindow) + " of " + Count(s.Episodes, "episode", "episodes");
    else if (s.UntilLearnedAsked)
        line += "; not learned: the cap ended the run after " + Count(s.Episodes, "episode", "episodes");
    line += "; seed " + QString::number(s.Seed);
    return line;
}
