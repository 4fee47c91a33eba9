#include "learn/ValueIteration.h"

#include <vector>

ValueIteration::ValueIteration(const LearnContext& c) : c_(c)
{
    // The states that can reach the mouse, nearest first: a sweep in this
    // order finds most values in one pass. The others have no way to the
    // mouse and keep their rows.
    std::vector<std::vector<std::int32_t>> into(std::size_t(c.cells + 1));
    for (std::int32_t s = 1; s <= c.cells; ++s)
        for (int a = 0; a < 4; ++a)
            if (const std::int32_t n = c.Next(s, a); n != s)
                into[std::size_t(n)].push_back(s);
    std::vector<std::int32_t> order;
    std::vector<char> reached(std::size_t(c.cells + 1), 0);
    order.push_back(c.goal);
    reached[std::size_t(c.goal)] = 1;
    for (std::size_t i = 0; i < order.size(); ++i)
        for (const std::int32_t s : into[std::size_t(order[i])])
            if (!reached[std::size_t(s)]) {
                reached[std::size_t(s)] = 1;
                order.push_back(s);
            }

    // The mouse's own row: the cat is there only at the start of no run, so
    // its values are those of any other cell. Every value starts at 0.
    std::vector<double> q(std::size_t(c.cells + 1) * ActionCount, 0.0);
    std::vector<double> value(std::size_t(c.cells + 1), 0.0);
    for (sweeps_ = 1; sweeps_ <= MaxSweeps; ++sweeps_) {
        bool changed = false;
        for (const std::int32_t s : order) {
            double best = 0;
            for (int a = 0; a < ActionCount; ++a) {
                const std::int32_t n = c.Next(s, a);
                const double r = c.Reward(s, a, n);
                const double v = n == c.goal ? r : r + c.gamma * value[std::size_t(n)];
                if (!std::isfinite(v))
                    throw EOverflow();
                q[std::size_t(s) * ActionCount + a] = v;
                if (a == 0 || v > best)
                    best = v;
            }
            if (best != value[std::size_t(s)]) {
                value[std::size_t(s)] = best;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    for (const std::int32_t s : order)
        for (int a = 0; a < ActionCount; ++a)
            c.table[s][a] = q[std::size_t(s) * ActionCount + a];
}
