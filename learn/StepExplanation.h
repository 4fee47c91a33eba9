// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Update" panel's text: one training step as numbers, the state s and
// its cell, the action a and whether it was greedy or explored, the reward
// r, the next state s', then the learner's update: the old Q(s, a), the
// target in the learner's own form and with its numbers (SARSA's next
// action a' named), and new Q = old + alpha * (target - old),
// with the planning updates of the step counted apart.

#include <string>

#include "learn/LearnerSettings.h"
#include "learn/StepReport.h"
#include "model/Terrain.h"

// The number as the panel writes it: six significant digits, 'separator'
// before the decimals.
std::string PanelNumber(double value, char separator = '.');

// The target's formula for a learner; at the mouse's cell the reward alone.
std::string TargetFormula(LearnerKind kind, bool atGoal);

// The whole text, one line per item; a short line when no step has run. The
// formulas are written out with the step's numbers and the values of alpha
// and gamma, a negative number after a sign folded into it ("+ 3.06" for
// "- -3.06"), the numbers with 'separator' before their decimals.
std::string ExplainStep(const StepReport& step, const Terrain& maze, const LearnerSettings& settings,
                        char separator = '.');

// "greedy" or "explored".
const char* ChoiceWord(bool greedy);
