// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/GameTrainTool.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <span>

#include "cli/ToolCommandLine.h"
#include "cli/ToolOutputs.h"
#include "commands/DocumentFiles.h"
#include "commands/GameTrainingRun.h"
#include "commands/LearningCurveCsv.h"
#include "learn/GameLearnerText.h"
#include "model/Errors.h"
#include "model/World.h"

namespace {

// As mazora-train's own: the tables go into a lesson file, and a .mzr file,
// which cannot hold the game, is refused with what it would lose.
class GameSaveQuestions final : public SaveQuestions {
public:
    // The shown name is kept for the message in SaveWithLoss, so that it names the file as the
    // other errors do.
    explicit GameSaveQuestions(const QString& shownName) : shownName_(shownName) {}
    bool KeepTables() override { return true; }
    // Answers without asking anyone: it prints the loss and declines. TrainGameWorld then takes a
    // missing document as failure and prints nothing more itself.
    bool SaveWithLoss(const std::string& loss) override
    {
        PrintErrorLine(shownName_ + ": " + QString::fromStdString(loss));
        return false;
    }

private:
    QString shownName_;
};

// The switch has no default, so a compiler can warn when a new GameBackup value lacks a title; the
// empty text is for a value outside the cases.
const char* TitleOf(GameBackup backup)
{
    switch (backup) {
    case GameBackup::Independent: return "Q-learning by self-play";
    case GameBackup::Sarsa: return "SARSA by self-play";
    case GameBackup::Minimax: return "Minimax-Q by self-play";
    }
    return "";
}

// The pattern must hold exactly one conversion for a double, and the result is cut at 63
// characters. "%.1f" with 7.46 gives 7.5.
std::string Format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string MovesText(std::int64_t moves) { return std::to_string(moves) + (moves == 1 ? " move" : " moves"); }

} // namespace

// Builds the line piece by piece and leaves out a figure whose divisor would be zero. With 8
// episodes, 6 captures and 45 captured moves it says 6 (75.0%), after 7.5 moves on average.
std::string GameSummaryLine(const GameTrainingFacts& f)
{
    std::string line = "Game, " + f.learnerTitle + " (" + f.learnerText + "): " + std::to_string(f.episodes) +
                       (f.episodes == 1 ? " episode, " : " episodes, ") + std::to_string(f.turns) +
                       " turns; the cat caught the mouse in " + std::to_string(f.captures);
    // Multiplying by 100.0 first makes the division a floating one; as ints, 6 / 8 would give 0.
    if (f.episodes > 0)
        line += Format(" (%.1f%%)", 100.0 * f.captures / f.episodes);
    // Averaged over the captures, not the episodes, since capturedMoves leaves out the episodes
    // without one.
    if (f.captures > 0)
        line += Format(", after %.1f moves on average", double(f.capturedMoves) / f.captures);
    return line + "; seed " + std::to_string(f.seed);
}

std::string GreedyGamesSentence(const GameTrainingFacts& f)
{
    // One helper words both outcomes: a move count means a capture, and none means the mouse
    // lasted the whole limit. With 1 it ends "in 1 move"; with none and a limit of 200, "for 200
    // moves".
    const auto game = [&](const char* cat, const char* mouse, const std::optional<std::int64_t>& moves) {
        return moves ? std::string(cat) + " catches " + mouse + " in " + MovesText(*moves)
                     : std::string(mouse) + " keeps away from " + cat + " for " + MovesText(f.moveLimit);
    };
    return "Greedy games from the drawn places: " + game("the learned cat", "the learned mouse", f.learnedGame) + "; " +
           game("the learned cat", "Plan's mouse", f.againstPlansMouse) + "; " +
           game("Plan's cat", "the learned mouse", f.plansCatAgainstLearned) + ".";
}

std::string ManyStartsSentence(const GameTrainingFacts& f)
{
    // The starts are counted from one pairing but stand for all three, so the sentence holds only
    // if the three pairings were played from the same starts.
    const int starts = f.catVsPlansMouse.catsStarts + f.catVsPlansMouse.miceStarts;
    std::string text = "Greedy games from " + std::to_string(starts) + " starts: Plan gives the cat " +
                       std::to_string(f.catVsPlansMouse.catsStarts);
    // The captures are told only for starts that Plan gives the cat, and the escapes below only
    // for those it gives the mouse; a side with no starts loses its clause instead of showing
    // zeros.
    if (f.catVsPlansMouse.catsStarts > 0)
        text += ", where the learned cat catches Plan's mouse from " + std::to_string(f.catVsPlansMouse.captured) +
                " and the learned mouse from " + std::to_string(f.catVsLearnedMouse.captured);
    text += "; Plan gives the mouse " + std::to_string(f.catVsPlansMouse.miceStarts);
    if (f.catVsPlansMouse.miceStarts > 0)
        text += ", where the learned mouse escapes the learned cat from " +
                std::to_string(f.catVsLearnedMouse.escaped) + " and Plan's cat from " +
                std::to_string(f.plansCatVsMouse.escaped);
    return text + ".";
}

// Mirrors the text report for programs. Figures that do not exist are written as null, so each key
// is present whatever the outcome.
std::string GameTrainingJson(const GameTrainingFacts& f)
{
    using nlohmann::json;
    const auto orNull = [](const auto& v) { return v ? json(*v) : json(nullptr); };
    // This json type keeps its keys sorted by name, so the order of the assignments below does not
    // decide the order in the output.
    json o;
    o["tool"] = "mazora-train";
    o["game"] = true;
    o["learner"] = f.learnerText;
    o["learner_title"] = f.learnerTitle;
    o["episodes"] = f.episodes;
    o["turns"] = f.turns;
    o["seed"] = f.seed;
    o["captures"] = f.captures;
    // Null rather than 0 when there were no episodes: a rate of 0 would say that the cat played
    // and failed.
    o["capture_rate"] = f.episodes > 0 ? json(double(f.captures) / f.episodes) : json(nullptr);
    o["mean_steps"] = f.captures > 0 ? json(double(f.capturedMoves) / f.captures) : json(nullptr);
    o["plan_verdict"] = f.verdict;
    o["plan_cat_moves"] = orNull(f.planCatMoves);
    o["learned_cat_vs_learned_mouse"] = orNull(f.learnedGame);
    o["learned_cat_vs_plan_mouse"] = orNull(f.againstPlansMouse);
    o["plan_cat_vs_learned_mouse"] = orNull(f.plansCatAgainstLearned);
    o["move_limit"] = f.moveLimit;
    o["starts"] = {{"cat", f.catVsPlansMouse.catsStarts},
                   {"mouse", f.catVsPlansMouse.miceStarts},
                   {"learned_cat_catches_plan_mouse", f.catVsPlansMouse.captured},
                   {"learned_cat_catches_learned_mouse", f.catVsLearnedMouse.captured},
                   {"learned_mouse_escapes_learned_cat", f.catVsLearnedMouse.escaped},
                   {"learned_mouse_escapes_plan_cat", f.plansCatVsMouse.escaped}};
    return o.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Settles the learner and tests the output names, trains through the requested runs, judges the
// resulting tables against Plan, then saves and reports. The saving comes after the training
// because SaveDocument takes the same world that the runs were given.
int TrainGameWorld(World& world, const GameTrainRequest& request)
{
    // The command line goes before the lesson's text, and q is the last resort. The chosen text is
    // kept because the facts report it.
    const std::string text = !request.learner.isEmpty()       ? request.learner.toStdString()
                             : !world.GameLearnerSpec.empty() ? world.GameLearnerSpec
                                                              : std::string("q");
    const ParsedGameLearner parsed = ParseGameLearner(text);
    if (!parsed.settings)
        ExitBadUsage("--learner '" + request.learner + "': " + QString::fromStdString(parsed.error));
    GameLearning settings = *parsed.settings;
    if (request.episodes)
        settings.episodes = *request.episodes;

    // Both outputs are tried before the training, so an unwritable name costs no long run.
    if (!OutputCanBeWritten(request.outputPath, request.outputFile))
        return exitBadInput;
    if (!request.curvePath.isEmpty() && !OutputCanBeWritten(request.curvePath, request.curveFile))
        return exitBadInput;

    // Made once, outside the loop, and handed to each run; seeding again inside would start each
    // run with the same numbers.
    Xoshiro256 random(request.seed);
    GameTrainingFacts facts;
    facts.learnerText = text;
    facts.learnerTitle = TitleOf(settings.backup);
    facts.seed = request.seed;
    std::vector<std::int64_t> lastCurve;
    std::optional<GameBoard> board;
    // At least one run is needed, since the board set in here is dereferenced after the loop.
    // Episodes, captures, turns and captured moves add up over the runs, so 3 runs of 500 episodes
    // are reported as 1500.
    for (int run = 1; run <= request.runs; ++run) {
        GameTrainingRun training(world, random, settings);
        // Begin must be called before RunToEnd; a text from it is the reason the world cannot be
        // trained, and ends the tool with nothing written.
        if (const std::optional<std::string> refusal = training.Begin()) {
            PrintErrorLine(request.mazePath + ": " + QString::fromStdString(*refusal));
            return exitBadInput;
        }
        training.RunToEnd();
        const GameEpisodes& episodes = training.Episodes();
        facts.episodes += int(episodes.catMoves.size());
        facts.captures += episodes.captured;
        facts.turns += training.Progress().steps;
        // catMoves and caught run side by side, one entry per episode. Moves of 4, 9 and 200 with
        // only the first two caught add 13, so the mean becomes 6.5 and the escape does not
        // stretch it.
        for (std::size_t k = 0; k < episodes.catMoves.size(); ++k)
            facts.capturedMoves += episodes.caught[k] ? episodes.catMoves[k] : 0;
        // Overwritten by each run, so the curve file shows the last run while the totals cover
        // them all.
        lastCurve = episodes.catMoves;
        board = training.Board();
    }
    // Solved once, after the loop, and shared by the verdict and the greedy games below.
    const GameSolution solution(*board);
    facts.verdict = GameVerdict(*board, solution);
    facts.planCatMoves = solution.CatMovesToCapture(board->CatStart(), board->MouseStart());
    facts.moveLimit = settings.stepLimit;
    // The cat's player comes first and the mouse's second; Table plays from world.Game, so these
    // games must follow the training.
    facts.learnedGame = PlayGame(*board, world.Game, solution, GamePlayer::Table, GamePlayer::Table, facts.moveLimit);
    facts.againstPlansMouse =
        PlayGame(*board, world.Game, solution, GamePlayer::Table, GamePlayer::Plan, facts.moveLimit);
    facts.plansCatAgainstLearned =
        PlayGame(*board, world.Game, solution, GamePlayer::Plan, GamePlayer::Table, facts.moveLimit);

    facts.catVsPlansMouse =
        PlayFromManyStarts(*board, world.Game, solution, GamePlayer::Table, GamePlayer::Plan, facts.moveLimit);
    facts.catVsLearnedMouse =
        PlayFromManyStarts(*board, world.Game, solution, GamePlayer::Table, GamePlayer::Table, facts.moveLimit);
    facts.plansCatVsMouse =
        PlayFromManyStarts(*board, world.Game, solution, GamePlayer::Plan, GamePlayer::Table, facts.moveLimit);

    GameSaveQuestions questions(request.outputPath);
    std::optional<DocumentBytes> document;
    // Two ways to fail: the save step itself fails, or it succeeds without a document, as when a
    // loss was declined.
    if (!StepSucceeds(request.outputPath,
                      [&] { document = SaveDocument(world, request.outputFile, questions, request.toFormat); }) ||
        !document)
        return exitBadInput;
    std::vector<ToolOutput> outputs{{request.outputPath, {request.outputFile, document->bytes}}};
    // Declared outside the if because the output holds a span into it; a string local to the block
    // would be gone before WriteToolOutputs reads it.
    std::string curveText;
    if (!request.curvePath.isEmpty()) {
        curveText = LearningCurveCsv(lastCurve);
        outputs.push_back({request.curvePath,
                           {request.curveFile,
                            std::span(reinterpret_cast<const std::uint8_t*>(curveText.data()), curveText.size())}});
    }
    // The lesson and the curve go out in one call, after both are complete in memory.
    if (!WriteToolOutputs(outputs))
        return exitBadInput;

    std::FILE* report = ReportStream(request.outputs);
    // JSON takes the place of the four text lines, so the report is a single object that a program
    // can parse.
    if (request.json) {
        std::fprintf(report, "%s\n", GameTrainingJson(facts).c_str());
        return FinishStandardOutput(exitSuccess);
    }
    std::fprintf(report, "%s\n", GameSummaryLine(facts).c_str());
    std::fprintf(report, "Plan: %s\n", facts.verdict.c_str());
    std::fprintf(report, "%s\n", GreedyGamesSentence(facts).c_str());
    std::fprintf(report, "%s\n", ManyStartsSentence(facts).c_str());
    return FinishStandardOutput(exitSuccess);
}
