// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/GameTraining.h"

#include <algorithm>
#include <limits>

#include "model/ActionRules.h"

namespace {

// Trains the cat's and the mouse's tables of move values by self-play, and plays games with the
// tables or the exact solution. GameSelfPlay makes one robot's move per Turn, the mouse first, and
// TrainGameBySelfPlay repeats it until each episode ends. Both tables are indexed by cat * cells +
// mouse, but a mouse row describes the state before the mouse moves and a cat row the state after
// it. A move whose value depends on the opponent's answer is remembered and updated in a later
// Turn. The playing functions leave the tables unchanged.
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
    // Picks one of the tied actions by its rank: with weights 1, 3, 3, 0, 2 a pick of 1 passes
    // over action 1 and returns action 2. A lone best needs no draw, so the number of draws
    // depends on the weights.
    int pick = ties == 1 ? 0 : int(random.Random(ties));
    for (std::uint8_t a = 0; a < ActionCount; ++a)
        if (w[a] == best && pick-- == 0)
            return a;
    return actStop;
}

// Goes the share alpha of the way to the target: from 2 towards 6 with alpha 0.5 gives 4, and
// alpha 1 replaces the weight.
void Move(double& w, double alpha, double target) { w += alpha * (target - w); }

// The turns to the capture an answer leads to, for choosing by the
// solution: none (never) counts as the longest.
std::int64_t Turns(const std::optional<int>& t) { return t ? *t : std::numeric_limits<std::int64_t>::max(); }

} // namespace

// The worth of the cat standing on c2 when the mouse at m answers as badly for it as possible. An
// answer onto c2 is a capture and counts goal with nothing after it; others count step plus the
// discounted best of the cat's next row. With goal 1, step 0 and gamma 0.9, answers worth 1 and
// 0.9 * 0.5 give 0.45. The caller has already dealt with c2 == m.
double MinimaxCatTarget(const GameBoard& board, const GameTablesPart& tables, std::int32_t c2, std::int32_t m,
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

// The mirror of MinimaxCatTarget with the rewards negated. The mouse has reached m2, and the cat's
// answer leads to a state where the mouse is to move, hence the row of the mouse's table.
double MinimaxMouseTarget(const GameBoard& board, const GameTablesPart& tables, std::int32_t c, std::int32_t m2,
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

bool TablesFitBoard(const GameTablesPart& tables, const GameBoard& board)
{
    return tables.cells == board.Cells() && tables.Whole();
}

GameSelfPlay::GameSelfPlay(const GameBoard& board, GameTablesPart& tables, const GameLearning& settings,
                           RandomSource& random)
    : board_(board), tables_(tables), s_(settings), random_(random)
{
    // The search covers every joint state, so it runs only for the mouse that plays by it;
    // MouseMove dereferences the solution in that case alone.
    if (s_.mouse == GameMouse::Plan)
        solution_.emplace(board_);
}

std::uint8_t GameSelfPlay::MouseMove(std::size_t jm)
{
    switch (s_.mouse) {
    case GameMouse::Random: return std::uint8_t(random_.Random(ActionCount));
    case GameMouse::Plan: return PlansMouseMove(board_, *solution_, c_, m_);
    case GameMouse::Learner: break;
    }
    return Choose(Row(tables_.mouse, jm), s_.epsilon, random_);
}

void GameSelfPlay::StartEpisode()
{
    c_ = board_.CatStart();
    m_ = board_.MouseStart();
    if (s_.randomStarts && board_.Cells() >= 2) {
        c_ = random_.Random(board_.Cells());
        // Drawing from one cell fewer and stepping over the cat's avoids a retry: with 4 cells and
        // the cat on 1, draws 0, 1, 2 become cells 0, 2, 3. This needs at least two cells, hence
        // the condition.
        m_ = random_.Random(board_.Cells() - 1);
        m_ += m_ >= c_; // distinct from the cat's
    }
    // A move left waiting by the last episode must not be updated with values from this one.
    catPending_ = false;
    mousePending_ = false;
    moves_ = 0;
    mouseToMove_ = true;
    inEpisode_ = true;
}

GameTurn GameSelfPlay::Turn()
{
    GameTurn turn;
    const std::size_t n = std::size_t(board_.Cells());
    // Every change of a weight in a Turn goes through here, so the turn's list of updates holds
    // its value before and after.
    auto update = [&](bool catTable, std::size_t state, std::uint8_t action, double target) {
        double& w = Row(catTable ? tables_.cat : tables_.mouse, state)[action];
        GameUpdate& u = turn.updates[turn.updateCount++];
        u = {catTable, state, action, w, w};
        Move(w, s_.alpha, target);
        u.after = w;
    };
    auto end = [&](bool caught) {
        turn.episodeEnded = true;
        turn.caught = caught;
        inEpisode_ = false;
    };
    if (!inEpisode_)
        StartEpisode();
    turn.catMoves = moves_;
    // Met only with a limit below 1, which gives a draw without a move; otherwise the check after
    // the cat's move ends the episode first.
    if (moves_ >= s_.stepLimit) {
        end(false);
        return turn;
    }
    const bool sarsa = s_.backup == GameBackup::Sarsa;
    const bool independent = s_.backup == GameBackup::Independent || sarsa;
    const bool mouseLearns = s_.mouse == GameMouse::Learner;
    if (mouseToMove_) {
        const std::size_t jm = std::size_t(c_) * n + std::size_t(m_);
        // Chosen before any weight changes, because the SARSA update below needs the value of the
        // very action that will be played.
        const std::uint8_t b = MouseMove(jm);
        const std::int32_t m2 = board_.MouseNext(m_, b);
        if (mousePending_ && mouseLearns)
            update(false, mouseState_, mouseAction_, -s_.step + s_.gamma * Row(tables_.mouse, jm)[b]);
        mousePending_ = false;
        turn.cat = false;
        turn.from = m_;
        turn.to = m2;
        turn.action = b;
        m_ = m2;
        // The mouse has run into the cat, so no later state exists to learn from: its move is paid
        // -goal, and the cat's waiting move goal. The cat's move count stays as it was. Under
        // minimax no cat move waits, as MinimaxCatTarget already weighed this answer.
        if (m2 == c_) {
            if (mouseLearns)
                update(false, jm, b, -s_.goal);
            if (catPending_ && independent)
                update(true, catState_, catAction_, s_.goal);
            end(true);
            return turn;
        }
        const std::size_t jc = std::size_t(c_) * n + std::size_t(m2);
        // Minimax values the mouse's move at once by looking ahead. Q-learning instead completes
        // the cat's previous move, since jc is the next state in which the cat chooses. SARSA
        // waits until the cat has chosen there.
        if (!independent && mouseLearns)
            update(false, jm, b, MinimaxMouseTarget(board_, tables_, c_, m2, s_));
        else if (catPending_ && !sarsa)
            update(true, catState_, catAction_, s_.step + s_.gamma * Best(Row(tables_.cat, jc)));
        mouseState_ = jm;
        mouseAction_ = b;
        mouseToMove_ = false;
        return turn;
    }
    const std::size_t jc = std::size_t(c_) * n + std::size_t(m_);
    const std::uint8_t a = Choose(Row(tables_.cat, jc), s_.epsilon, random_);
    const std::int32_t c2 = board_.CatNext(c_, a);
    if (catPending_ && sarsa)
        update(true, catState_, catAction_, s_.step + s_.gamma * Row(tables_.cat, jc)[a]);
    catPending_ = false;
    turn.cat = true;
    turn.from = c_;
    turn.to = c2;
    turn.action = a;
    c_ = c2;
    // Counted before the capture test, so the catching move is included.
    turn.catMoves = ++moves_;
    mouseToMove_ = true;
    if (c2 == m_) {
        update(true, jc, a, s_.goal);
        // The mouse's last move led to this capture and is paid for it now. Under minimax that
        // move was already valued in the mouse's own turn.
        if (independent && mouseLearns)
            update(false, mouseState_, mouseAction_, -s_.goal);
        end(true);
        return turn;
    }
    if (!independent) {
        update(true, jc, a, MinimaxCatTarget(board_, tables_, c2, m_, s_));
    } else {
        // The state the mouse will choose from next. Q-learning can take its best value at once,
        // while SARSA marks the mouse's move as waiting for the action drawn in the next Turn.
        const std::size_t jm2 = std::size_t(c2) * n + std::size_t(m_);
        if (sarsa)
            mousePending_ = true;
        else if (mouseLearns)
            update(false, mouseState_, mouseAction_, -s_.step + s_.gamma * Best(Row(tables_.mouse, jm2)));
        catPending_ = true;
        catState_ = jc;
        catAction_ = a;
    }
    // Reaching the limit pays no reward of its own; moves still waiting are dropped when the next
    // episode starts.
    if (moves_ >= s_.stepLimit)
        end(false);
    return turn;
}

GameEpisodes TrainGameBySelfPlay(const GameBoard& board, GameTablesPart& tables, const GameLearning& s,
                                 RandomSource& random)
{
    GameEpisodes out;
    GameSelfPlay play(board, tables, s, random);
    for (int e = 0; e < s.episodes; ++e) {
        GameTurn turn;
        do
            turn = play.Turn();
        while (!turn.episodeEnded);
        (turn.caught ? out.captured : out.drawn) += 1;
        // The last turn carries the cat's moves of the whole episode, so both lists gain one entry
        // per episode, in order.
        out.catMoves.push_back(turn.catMoves);
        out.caught.push_back(turn.caught);
    }
    return out;
}

std::uint8_t PlansMouseMove(const GameBoard& board, const GameSolution& solution, std::int32_t c, std::int32_t m)
{
    std::uint8_t b = actStop;
    // Starting below 0 lets even a move onto the cat be accepted when nothing better exists. The
    // strict comparison keeps the first of equals, and a move that leads to no capture beats any
    // finite number of turns.
    std::int64_t longest = -1;
    for (std::uint8_t k = 0; k < ActionCount; ++k) {
        const std::int32_t to = board.MouseNext(m, k);
        const std::int64_t t = to == c ? 0 : Turns(solution.TurnsToCaptureCatToMove(c, to));
        if (t > longest) {
            longest = t;
            b = k;
        }
    }
    return b;
}

std::uint8_t PlansCatMove(const GameBoard& board, const GameSolution& solution, std::int32_t c, std::int32_t m,
                          std::uint8_t fallback)
{
    std::uint8_t a = fallback;
    // Never is also this maximum, so a move that cannot force a capture is not quicker, and the
    // fallback stands when no move can.
    std::int64_t quickest = std::numeric_limits<std::int64_t>::max();
    for (std::uint8_t k = 0; k < ActionCount; ++k) {
        const std::int32_t to = board.CatNext(c, k);
        const std::int64_t t = to == m ? 0 : Turns(solution.TurnsToCaptureMouseToMove(to, m));
        if (t < quickest) {
            quickest = t;
            a = k;
        }
    }
    return a;
}

std::optional<std::int64_t> PlayGame(const GameBoard& board, const GameTablesPart& tables, const GameSolution& solution,
                                     GamePlayer cat, GamePlayer mouse, std::int64_t maxCatMoves)
{
    return PlayGameFrom(board, tables, solution, cat, mouse, board.CatStart(), board.MouseStart(), maxCatMoves);
}

StartsPlayed PlayFromManyStarts(const GameBoard& board, const GameTablesPart& tables, const GameSolution& solution,
                                GamePlayer cat, GamePlayer mouse, std::int64_t maxCatMoves)
{
    constexpr std::int64_t kMostStarts = 10000;
    const std::int64_t n = board.Cells();
    const std::int64_t pairs = n * (n - 1);
    // Rounded up to keep the games within kMostStarts: 101 cells have 10,100 pairs, so every
    // second one is played, 5,050 in all.
    const std::int64_t stride = pairs <= kMostStarts ? 1 : (pairs + kMostStarts - 1) / kMostStarts;
    StartsPlayed out;
    std::int64_t k = 0;
    for (std::int32_t c = 0; c < n; ++c)
        for (std::int32_t m = 0; m < n; ++m) {
            // k advances only for distinct cells, so the stride runs over valid pairs.
            if (c == m || k++ % stride != 0)
                continue;
            const bool catWins = solution.CatMovesToCapture(c, m).has_value();
            const std::optional<std::int64_t> moves =
                PlayGameFrom(board, tables, solution, cat, mouse, c, m, maxCatMoves);
            // The solution decides which side each start belongs to. Captures count where the cat
            // can force one and escapes where it cannot, an escape being no capture within
            // maxCatMoves. capturedMoves sums captured games only, as the others add 0.
            if (catWins) {
                ++out.catsStarts;
                out.captured += moves.has_value();
                out.capturedMoves += moves.value_or(0);
            } else {
                ++out.miceStarts;
                out.escaped += !moves.has_value();
            }
        }
    return out;
}

std::optional<std::int64_t> PlayGameFrom(const GameBoard& board, const GameTablesPart& tables,
                                         const GameSolution& solution, GamePlayer cat, GamePlayer mouse, std::int32_t c,
                                         std::int32_t m, std::int64_t maxCatMoves)
{
    const std::size_t n = std::size_t(board.Cells());
    for (std::int64_t moves = 0; moves < maxCatMoves;) {
        const std::uint8_t b = mouse == GamePlayer::Plan
                                   ? PlansMouseMove(board, solution, c, m)
                                   : GreedyAction(Row(tables.mouse, std::size_t(c) * n + std::size_t(m)));
        m = board.MouseNext(m, b);
        // The cat has not moved this round, so a mouse that steps onto it at once gives 0.
        if (m == c)
            return moves;
        // Read for a planning cat too, as its fallback where the solution offers no capture; the
        // cat's table must therefore fit the board in either case.
        const std::uint8_t greedy = GreedyAction(Row(tables.cat, std::size_t(c) * n + std::size_t(m)));
        const std::uint8_t a = cat == GamePlayer::Plan ? PlansCatMove(board, solution, c, m, greedy) : greedy;
        c = board.CatNext(c, a);
        ++moves;
        if (c == m)
            return moves;
    }
    return std::nullopt;
}
