// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who wins the chase game from where, exactly: a backward search over the
// joint states from the captures (retrograde analysis). A state where the
// cat is to move is won as soon as one of its moves is; a state where the
// mouse is to move only when every one of its moves is, the mouse taking
// the answer that puts the capture off longest. What the search never
// reaches the mouse holds for ever: from there it can always keep away.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "learn/GameBoard.h"
#include "model/ComposedText.h"

class GameSolution {
public:
    explicit GameSolution(const GameBoard& board);

    // The moves of both robots, counted one a turn, until the capture under
    // the best play of both, from the joint state with the mouse or the cat
    // to move; none when the mouse can keep away for ever.
    std::optional<int> TurnsToCaptureMouseToMove(std::int32_t cat, std::int32_t mouse) const;
    std::optional<int> TurnsToCaptureCatToMove(std::int32_t cat, std::int32_t mouse) const;
    // The cat's moves until the capture from a tick's start (the mouse moves
    // first), as a chase counts them; none when the mouse escapes.
    std::optional<int> CatMovesToCapture(std::int32_t cat, std::int32_t mouse) const;

private:
    static constexpr std::int32_t kOpen = -1;
    int cells_;
    std::vector<std::int32_t> mouseToMove_, catToMove_; // turns to capture, kOpen for never
};

// "The cat catches the mouse within N moves." or "The mouse can escape for
// ever from here.", for the robots' places on the board.
std::string GameVerdict(const GameBoard& board, const GameSolution& solution);
// The same sentence for the cat's moves to a capture (none: the mouse
// escapes), for the window's language.
ComposedText GameVerdictText(std::optional<int> catMoves);
