// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/GameTraining.h"

#include <algorithm>
#include <limits>

#include "model/ActionRules.h"

namespace {

const double* Row(const std::vector<double>& table, std::size_t j) { return table.data() + j * ActionCount; }
double* Row(std::vector<double>& table, std::size_t j) { return table.data() + j * ActionCount; }

double Best(const double* w) { return *std::max_element(w, w + ActionCount); }

// Epsilon-greedy, ties among the best broken by a draw.
std::uint8_t Choose(const double* w, double epsilon, RandomSource& random)
{
    if (random.Random() < epsilon)
        return std::uint8_t(random.Random(ActionCount));
    const double best = Best(w);
    int ties = 0;
    for (int a = 0; a < ActionCount; ++a)
        ties += w[a] == best;
    int pick = ties == 1 ? 0 : int(random.Random(ties));
    for (std::uint8_t a = 0; a < ActionCount; ++a)
        if (w[a] == best && pick-- == 0)
            return a;
    return actStop;
}

void Move(double& w, double alpha, double target) { w += alpha * (target - w); }

// The turns to the capture an answer leads to, for choosing by the
// solution: none (never) counts as the longest.
std::int64_t Turns(const std::optional<int>& t) { return t ? *t : std::numeric_limits<std::int64_t>::max(); }

} // namespace

double MinimaxCatTarget(const GameBoard& board, const GameTables& tables, std::int32_t c2, std::int32_t m,
                        const GameLearning& s)
{
    const std::size_t n = std::size_t(board.Cells());
    double worst = std::numeric_limits<double>::infinity();
    for (int b = 0; b < ActionCount; ++b) {
        const std::int32_t to = board.MouseNext(m, b);
        const double v =
            to == c2 ? s.goal : s.step + s.gamma * Best(Row(tables.cat, std::size_t(c2) * n + std::size_t(to)));
        worst = std::min(worst, v);
    }
    return worst;
}

double MinimaxMouseTarget(const GameBoard& board, const GameTables& tables, std::int32_t c, std::int32_t m2,
                          const GameLearning& s)
{
    const std::size_t n = std::size_t(board.Cells());
    double worst = std::numeric_limits<double>::infinity();
    for (int a = 0; a < ActionCount; ++a) {
        const std::int32_t to = board.CatNext(c, a);
        const double v =
            to == m2 ? -s.goal : -s.step + s.gamma * Best(Row(tables.mouse, std::size_t(to) * n + std::size_t(m2)));
        worst = std::min(worst, v);
    }
    return worst;
}

GameEpisodes TrainGameBySelfPlay(const GameBoard& board, GameTables& tables, const GameLearning& s,
                                 RandomSource& random)
{
    const std::size_t n = std::size_t(board.Cells());
    GameEpisodes out;
    for (int e = 0; e < s.episodes; ++e) {
        std::int32_t c = board.CatStart(), m = board.MouseStart();
        if (s.randomStarts && board.Cells() >= 2) {
            c = random.Random(board.Cells());
            m = random.Random(board.Cells() - 1);
            m += m >= c; // distinct from the cat's
        }
        bool catPending = false;
        std::size_t catState = 0;
        std::uint8_t catAction = 0;
        std::int64_t moves = 0;
        bool caught = false;
        while (moves < s.stepLimit) {
            // The mouse's turn.
            const std::size_t jm = std::size_t(c) * n + std::size_t(m);
            const std::uint8_t b = Choose(Row(tables.mouse, jm), s.epsilon, random);
            const std::int32_t m2 = board.MouseNext(m, b);
            if (m2 == c) {
                Move(Row(tables.mouse, jm)[b], s.alpha, -s.goal);
                if (catPending && s.backup == GameBackup::Independent)
                    Move(Row(tables.cat, catState)[catAction], s.alpha, s.goal);
                caught = true;
                break;
            }
            const std::size_t jc = std::size_t(c) * n + std::size_t(m2);
            if (s.backup == GameBackup::Minimax)
                Move(Row(tables.mouse, jm)[b], s.alpha, MinimaxMouseTarget(board, tables, c, m2, s));
            else if (catPending)
                Move(Row(tables.cat, catState)[catAction], s.alpha, s.step + s.gamma * Best(Row(tables.cat, jc)));
            // The cat's turn.
            const std::uint8_t a = Choose(Row(tables.cat, jc), s.epsilon, random);
            const std::int32_t c2 = board.CatNext(c, a);
            ++moves;
            if (c2 == m2) {
                Move(Row(tables.cat, jc)[a], s.alpha, s.goal);
                if (s.backup == GameBackup::Independent)
                    Move(Row(tables.mouse, jm)[b], s.alpha, -s.goal);
                caught = true;
                break;
            }
            if (s.backup == GameBackup::Minimax) {
                Move(Row(tables.cat, jc)[a], s.alpha, MinimaxCatTarget(board, tables, c2, m2, s));
                c = c2;
                m = m2;
                continue;
            }
            const std::size_t jm2 = std::size_t(c2) * n + std::size_t(m2);
            Move(Row(tables.mouse, jm)[b], s.alpha, -s.step + s.gamma * Best(Row(tables.mouse, jm2)));
            catPending = true;
            catState = jc;
            catAction = a;
            c = c2;
            m = m2;
        }
        (caught ? out.captured : out.drawn) += 1;
        out.catMoves.push_back(moves);
    }
    return out;
}

std::optional<std::int64_t> PlayGame(const GameBoard& board, const GameTables& tables, const GameSolution& solution,
                                     GamePlayer cat, GamePlayer mouse, std::int64_t maxCatMoves)
{
    const std::size_t n = std::size_t(board.Cells());
    std::int32_t c = board.CatStart(), m = board.MouseStart();
    for (std::int64_t moves = 0; moves < maxCatMoves;) {
        std::uint8_t b = GreedyAction(Row(tables.mouse, std::size_t(c) * n + std::size_t(m)));
        if (mouse == GamePlayer::Plan) {
            std::int64_t longest = -1;
            for (std::uint8_t k = 0; k < ActionCount; ++k) {
                const std::int32_t to = board.MouseNext(m, k);
                const std::int64_t t = to == c ? 0 : Turns(solution.TurnsToCaptureCatToMove(c, to));
                if (t > longest) {
                    longest = t;
                    b = k;
                }
            }
        }
        m = board.MouseNext(m, b);
        if (m == c)
            return moves;
        std::uint8_t a = GreedyAction(Row(tables.cat, std::size_t(c) * n + std::size_t(m)));
        if (cat == GamePlayer::Plan) {
            std::int64_t quickest = std::numeric_limits<std::int64_t>::max();
            for (std::uint8_t k = 0; k < ActionCount; ++k) {
                const std::int32_t to = board.CatNext(c, k);
                const std::int64_t t = to == m ? 0 : Turns(solution.TurnsToCaptureMouseToMove(to, m));
                if (t < quickest) {
                    quickest = t;
                    a = k;
                }
            }
        }
        c = board.CatNext(c, a);
        ++moves;
        if (c == m)
            return moves;
    }
    return std::nullopt;
}
