// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SummaryJson.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// The key stays in the object with null, so a reader need not test whether it is there.
json LengthOrNull(const std::optional<int>& length) { return length ? json(*length) : json(nullptr); }

// Why the greedy cat has not learned, in the words of the prose line; empty
// when it has.
std::string WhyNotLearned(const TrainingSummary& s)
{
    // The order of the tests matters: a maze without a way is named before anything the run did,
    // and the until-learned cases all return before the greedy way is compared.
    if (!s.ShortestPath)
        return "no way through the walls";
    if (s.UntilLearnedAsked && s.UntilLearned)
        return "";
    // With Settled 50 and Episodes 300 this reads "for the last 50 of 300 episodes"; a Settled of
    // 0 falls through to the cap.
    if (s.UntilLearnedAsked && s.Settled > 0)
        return "settled on a longer way, the same for the last " + std::to_string(s.Settled) + " of " +
               std::to_string(s.Episodes) + " episodes";
    if (s.UntilLearnedAsked)
        return "the cap ended the run after " + std::to_string(s.Episodes) + " episodes";
    if (!s.GreedyPath)
        return "the greedy cat does not reach the mouse";
    // Both lengths hold a value here, as the empty ones returned above. 14 against 12 gives a
    // reason; equal lengths fall through to the empty text that means learned.
    if (*s.GreedyPath != *s.ShortestPath)
        return "the greedy way takes " + std::to_string(*s.GreedyPath) + " steps, the shortest " +
               std::to_string(*s.ShortestPath);
    return "";
}

// One line; a text that is not UTF-8 (a learner text as the system gave
// it) has its bad bytes replaced rather than the summary lost.
std::string Dumped(const json& object) { return object.dump(-1, ' ', false, json::error_handler_t::replace); }

} // namespace

std::string TrainingJson(const TrainingSummary& s, const LearnerSettings& learner, int runs,
                         const std::string& sentence)
{
    // One text decides both "learned" and "why_not", so the two cannot disagree.
    const std::string why = WhyNotLearned(s);
    // nlohmann's json sorts an object's keys by name, so the order here is not the order printed.
    // A null "learned_after_episodes" can mean not asked or not reached; "until_learned" tells
    // which.
    json object = {
        {"tool", "mazora-train"},
        {"learner", LearnerName(learner.kind)},
        {"learner_title", LearnerTitle(learner.kind)},
        {"learner_spec", FormatLearnerSpec(learner)},
        {"episodes", s.Episodes},
        {"runs", runs},
        {"steps", s.Steps},
        {"seed", s.Seed},
        {"greedy_length", LengthOrNull(s.GreedyPath)},
        {"shortest_length", LengthOrNull(s.ShortestPath)},
        {"learned", why.empty()},
        {"why_not", why.empty() ? json(nullptr) : json(why)},
        {"until_learned", s.UntilLearnedAsked},
        {"learned_after_episodes", s.UntilLearnedAsked ? LengthOrNull(s.UntilLearned) : json(nullptr)},
        {"summary", sentence.empty() ? json(nullptr) : json(sentence)},
    };
    return Dumped(object);
}

std::string ComparisonJson(const Comparison& comparison, const std::vector<std::string>& specs, int seeds, bool reward)
{
    json runs = json::array();
    for (std::size_t l = 0; l < comparison.curves.size(); ++l) {
        const LearnerCurve& curve = comparison.curves[l];
        // The metric picks the series once; the count, the sum and the last values below all come
        // from it.
        const std::vector<EpisodeMean>& series = reward ? curve.rewards : curve.episodes;
        double sum = 0;
        for (const EpisodeMean& e : series)
            sum += e.mean;
        // Specs match curves by position; a curve beyond the last spec is named by its own
        // settings.
        json run = {
            {"learner", l < specs.size() ? specs[l] : FormatLearnerSpec(curve.settings)},
            {"learner_spec", FormatLearnerSpec(curve.settings)},
            {"runs", seeds},
            {"episodes", series.size()},
        };
        // An empty series has no last element and would divide by zero, so these four keys are
        // left out and "episodes" is 0. Means of 10, 8 and 6 give a "mean" of 8 and a "last_mean"
        // of 6.
        if (!series.empty()) {
            run["last_mean"] = series.back().mean;
            run["last_low"] = series.back().low;
            run["last_high"] = series.back().high;
            run["mean"] = sum / double(series.size());
        }
        runs.push_back(run);
    }
    const json object = {
        {"tool", "mazora-compare"},
        {"metric", reward ? "reward" : "steps"},
        {"seeds", seeds},
        {"shortest_length", comparison.shortest},
        {"runs", runs},
    };
    return Dumped(object);
}

std::string PictureJson(bool svg, int width, int height, int cellSize, std::optional<int> frames)
{
    // A picture of the board passes no frame count and gets null there.
    const json object = {
        {"tool", "mazora-render"}, {"kind", svg ? "svg" : "png"}, {"width", width},
        {"height", height},        {"cell_size", cellSize},       {"frames", LengthOrNull(frames)},
    };
    return Dumped(object);
}

std::string ConversionJson(const std::string& from, const std::string& to, int columns, int rows)
{
    // Both texts go in as given; Dumped replaces bytes that are not UTF-8 instead of throwing.
    const json object = {
        {"tool", "mazora-convert"}, {"from", from}, {"to", to}, {"columns", columns}, {"rows", rows},
    };
    return Dumped(object);
}
