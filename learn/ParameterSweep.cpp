// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/ParameterSweep.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The value of FROM + i * STEP as text, without the last bits that the sum
// of binary fractions leaves (0.30000000000000004 is 0.3).
std::string ValueText(double v)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.12g", v);
    return ShortestNumberText(std::strtod(buffer, nullptr));
}

// An empty text gives one empty part, and a doubled or trailing separator gives an empty part too:
// "1,,2" becomes "1", "", "2". The callers rely on this to refuse missing values.
std::vector<std::string> SplitAt(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t at = text.find(separator, begin);
        parts.push_back(text.substr(begin, at == std::string::npos ? std::string::npos : at - begin));
        if (at == std::string::npos)
            return parts;
        begin = at + 1;
    }
}

} // namespace

ParsedSweep ParseParameterSweep(const std::string& text)
{
    ParsedSweep out;
    const std::size_t eq = text.find('=');
    // Only the first '=' splits the text; later ones stay in the values. An empty key and an empty
    // value side are both refused here.
    if (eq == std::string::npos || eq == 0 || eq + 1 == text.size()) {
        out.error = "--sweep is KEY=FROM:TO:STEP or KEY=V1,V2,..., not '" + text + "'";
        return out;
    }
    ParameterSweep sweep;
    sweep.key = text.substr(0, eq);
    const std::string values = text.substr(eq + 1);
    // One colon anywhere makes the whole value side a range, so a listed value cannot contain a
    // colon.
    if (values.find(':') != std::string::npos) {
        const std::vector<std::string> parts = SplitAt(values, ':');
        if (parts.size() != 3) {
            out.error = "--sweep " + text + ": a range is FROM:TO:STEP, three numbers";
            return out;
        }
        double range[3] = {};
        for (int i = 0; i < 3; ++i) {
            const std::optional<double> v = ReadSettingNumber(parts[std::size_t(i)]);
            if (!v) {
                out.error = "--sweep " + text + ": '" + parts[std::size_t(i)] + "' is not a number";
                return out;
            }
            range[i] = *v;
        }
        const double from = range[0], to = range[1], step = range[2];
        // Written as a negation so that NaN is refused along with 0 and negative steps, before the
        // division below.
        if (!(step > 0)) {
            out.error = "--sweep " + text + ": the step must be above 0";
            return out;
        }
        if (from > to) {
            out.error = "--sweep " + text + ": FROM must not be above TO";
            return out;
        }
        // The small addition rescues an end point lost to rounding. For 0:0.3:0.1 the quotient is
        // 2.9999999999999996, which floor alone would cut to 2; with it the count is 3 + 1 = 4
        // values, 0 to 0.3.
        const double count = std::floor((to - from) / step + 1e-9) + 1;
        // The count is compared while still a double, since a huge range would not fit the int it
        // is converted to below.
        if (count > kMaxSweepValues) {
            out.error =
                "--sweep " + text + ": at most " + std::to_string(kMaxSweepValues) + " values, not " + ValueText(count);
            return out;
        }
        // Each value is computed from FROM afresh, so rounding errors do not add up along the
        // range.
        for (int i = 0; i < int(count); ++i)
            sweep.values.push_back(ValueText(from + double(i) * step));
    } else {
        sweep.values = SplitAt(values, ',');
        for (const std::string& v : sweep.values)
            if (v.empty()) {
                out.error = "--sweep " + text + ": a value is empty";
                return out;
            }
        if (int(sweep.values.size()) > kMaxSweepValues) {
            out.error = "--sweep " + text + ": at most " + std::to_string(kMaxSweepValues) + " values, not " +
                        std::to_string(sweep.values.size());
            return out;
        }
    }
    // Set only here, after every check, so each early return leaves the sweep empty beside its
    // error.
    out.sweep = sweep;
    return out;
}

ParsedLearner SweptLearner(const std::string& spec, const std::string& key, const std::string& value)
{
    const std::size_t colon = spec.find(':');
    std::string text = spec.substr(0, colon);
    // A colon introduces the first setting and commas the rest. With key a and value 3,
    // "x:a=1,b=2" becomes "x:b=2,a=3", while "x" or "x:a=1" becomes "x:a=3".
    char separator = ':';
    if (colon != std::string::npos)
        for (const std::string& item : SplitAt(spec.substr(colon + 1), ','))
            if (item.substr(0, item.find('=')) != key) {
                text += separator + item;
                separator = ',';
            }
    return ParseLearnerSpec(text + separator + key + "=" + value);
}
