// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/GameSolution.h"

#include <deque>

namespace {

// For every cell, the (cell, action) pairs whose move leads there, a Stop or
// a bump into itself included: the moves walked backwards.
struct Into {
    std::vector<std::int32_t> first, from; // from[first[t] .. first[t + 1]) lead into t

    template <class Next>
    Into(int cells, Next next) : first(std::size_t(cells) + 1, 0)
    {
        for (std::int32_t c = 0; c < cells; ++c)
            for (int a = 0; a < ActionCount; ++a)
                ++first[std::size_t(next(c, a)) + 1];
        for (int t = 0; t < cells; ++t)
            first[std::size_t(t) + 1] += first[std::size_t(t)];
        from.resize(std::size_t(first.back()));
        std::vector<std::int32_t> at(first.begin(), first.end() - 1);
        for (std::int32_t c = 0; c < cells; ++c)
            for (int a = 0; a < ActionCount; ++a)
                from[std::size_t(at[std::size_t(next(c, a))]++)] = c;
    }
};

} // namespace

GameSolution::GameSolution(const GameBoard& board)
    : cells_(board.Cells()), mouseToMove_(std::size_t(board.JointStates()), kOpen),
      catToMove_(mouseToMove_.size(), kOpen)
{
    const int n = cells_;
    const auto joint = [n](std::int32_t c, std::int32_t m) { return std::size_t(c) * std::size_t(n) + std::size_t(m); };
    const Into catInto(n, [&](std::int32_t c, int a) { return board.CatNext(c, a); });
    const Into mouseInto(n, [&](std::int32_t c, int a) { return board.MouseNext(c, a); });

    // The mouse's moves not yet known to lose, and the latest loss among
    // those known; a mouse state is lost when none is left.
    std::vector<std::uint8_t> movesLeft(mouseToMove_.size(), ActionCount);
    std::vector<std::int32_t> latest(mouseToMove_.size(), 0);
    struct Item {
        std::int32_t c, m;
        bool catToMove;
    };
    std::deque<Item> queue;
    for (std::int32_t c = 0; c < n; ++c)
        for (std::int32_t m = 0; m < n; ++m) {
            if (c == m)
                continue;
            for (int a = 0; a < ActionCount; ++a)
                if (board.CatNext(c, a) == m) {
                    catToMove_[joint(c, m)] = 1;
                    queue.push_back({c, m, true});
                    break;
                }
            // A mouse that steps onto the cat is caught by its own move.
            for (int b = 0; b < ActionCount; ++b)
                if (board.MouseNext(m, b) == c) {
                    --movesLeft[joint(c, m)];
                    latest[joint(c, m)] = 1;
                }
        }
    while (!queue.empty()) {
        const Item item = queue.front();
        queue.pop_front();
        if (item.catToMove) {
            // Before it the mouse moved into item.m from some cell p.
            const std::int32_t turns = catToMove_[joint(item.c, item.m)] + 1;
            for (auto k = mouseInto.first[std::size_t(item.m)]; k < mouseInto.first[std::size_t(item.m) + 1]; ++k) {
                const std::int32_t p = mouseInto.from[std::size_t(k)];
                if (p == item.c)
                    continue;
                const std::size_t j = joint(item.c, p);
                if (mouseToMove_[j] != kOpen || movesLeft[j] == 0)
                    continue;
                latest[j] = std::max(latest[j], turns);
                if (--movesLeft[j] == 0) {
                    mouseToMove_[j] = latest[j];
                    queue.push_back({item.c, p, false});
                }
            }
        } else {
            // Before it the cat moved into item.c from some cell p.
            const std::int32_t turns = mouseToMove_[joint(item.c, item.m)] + 1;
            for (auto k = catInto.first[std::size_t(item.c)]; k < catInto.first[std::size_t(item.c) + 1]; ++k) {
                const std::int32_t p = catInto.from[std::size_t(k)];
                if (p == item.m)
                    continue;
                const std::size_t j = joint(p, item.m);
                if (catToMove_[j] != kOpen)
                    continue;
                catToMove_[j] = turns;
                queue.push_back({p, item.m, true});
            }
        }
    }
}

std::optional<int> GameSolution::TurnsToCaptureMouseToMove(std::int32_t cat, std::int32_t mouse) const
{
    const std::int32_t t = mouseToMove_[std::size_t(cat) * std::size_t(cells_) + std::size_t(mouse)];
    return t == kOpen ? std::nullopt : std::optional<int>(t);
}

std::optional<int> GameSolution::TurnsToCaptureCatToMove(std::int32_t cat, std::int32_t mouse) const
{
    const std::int32_t t = catToMove_[std::size_t(cat) * std::size_t(cells_) + std::size_t(mouse)];
    return t == kOpen ? std::nullopt : std::optional<int>(t);
}

std::optional<int> GameSolution::CatMovesToCapture(std::int32_t cat, std::int32_t mouse) const
{
    const std::optional<int> turns = TurnsToCaptureMouseToMove(cat, mouse);
    if (!turns)
        return std::nullopt;
    // Turns alternate mouse, cat, mouse, ...: the cat has had every second.
    return *turns / 2;
}

std::string GameVerdict(const GameBoard& board, const GameSolution& solution)
{
    return GameVerdictText(solution.CatMovesToCapture(board.CatStart(), board.MouseStart())).English();
}

ComposedText GameVerdictText(std::optional<int> catMoves)
{
    if (!catMoves)
        return ComposedText("The mouse can escape for ever from here.");
    return ComposedText(*catMoves == 1 ? "The cat catches the mouse within %1 move."
                                       : "The cat catches the mouse within %1 moves.",
                        {Number(*catMoves)});
}
