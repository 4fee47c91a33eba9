// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sentence that tells a student, after a run, what the cat learned:
//   "The cat reaches the mouse in 76 steps (shortest 76)"
//   "The cat does not reach the mouse yet (shortest 1655): train again or tick Until learned"
// The window's status bar and the tools print the same words (the window
// in the user's language).

#include <optional>
#include <string>

#include "learn/LearnerSettings.h"
#include "model/ComposedText.h"

// What else the sentence depends on than the two lengths.
struct SummaryContext {
    // The floor slips: the greedy walk, taken without slipping, need not
    // arrive even when every cell's choice is the best one.
    bool slippery = false;
    // The run trained until learned and the cat learned.
    bool learned = false;
    // How the reader asks for a run until learned: the window's check box,
    // or the tools' option.
    const char* untilLearnedHint = "tick Until learned";
    // The run until learned settled (UntilLearned::Settled): the episodes of
    // the last 'window' after which the greedy cat took the way it takes now.
    int settledEpisodes = 0;
    int window = 0;
    // Policy iteration: what its planning took, said after the sentence.
    int sweeps = -1; // none below 0
    int improvements = 0;
};

// 'greedy': the greedy cat's steps to the mouse, empty when it never
// arrives; 'shortest': the fewest steps there are. An on-policy learner
// (SARSA, Expected SARSA) whose cat takes a longer way gets a reason added.
std::string LearnedSummary(std::optional<int> greedy, int shortest, LearnerKind kind,
                           const SummaryContext& context = {});
// The same sentence as its patterns and numbers, for the window to show in
// the user's language.
ComposedText LearnedSummaryText(std::optional<int> greedy, int shortest, LearnerKind kind,
                                const SummaryContext& context = {});
