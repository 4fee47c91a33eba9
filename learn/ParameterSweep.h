// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of a parameter study, written KEY=FROM:TO:STEP (FROM, FROM +
// STEP, ... up to TO, which is included when the steps reach it within a
// billionth of a step) or KEY=V1,V2,... (the values as written: numbers, or
// the words of a key such as explore). KEY is any key of a learner text;
// each learner of the study takes each value as if its text said KEY=VALUE.

#include <optional>
#include <string>
#include <vector>

#include "learn/LearnerSettings.h"

struct ParameterSweep {
    std::string key;
    std::vector<std::string> values; // as the learner texts take them
};

// The most values one study takes.
inline constexpr int kMaxSweepValues = 1000;

struct ParsedSweep {
    std::optional<ParameterSweep> sweep; // empty: 'error' says why
    std::string error;
};

// Refuses a text without KEY=, a range whose numbers are not numbers, whose
// step is not above 0 or whose FROM is above TO, an empty value, and more
// than kMaxSweepValues values.
ParsedSweep ParseParameterSweep(const std::string& text);

// The learner text 'spec' with KEY=VALUE in place of any value of KEY it
// gives, read as ParseLearnerSpec reads it (and refused as it refuses).
ParsedLearner SweptLearner(const std::string& spec, const std::string& key, const std::string& value);
