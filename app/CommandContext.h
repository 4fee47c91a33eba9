// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every part of the window hands to the core's commands: the world and
// the editing beside it (EditSession), the user, chance and the board's
// canvas, and Guard, which runs one command so that a failure it throws is
// shown in the error box and the program goes on; the part of the board the
// command drew is shown after it.

#include <functional>

class BoardView;
class Canvas;
class RandomSource;
class UserInterface;
struct EditSession;
struct World;

class CommandContext {
public:
    CommandContext(World& world, EditSession& session, UserInterface& ui, RandomSource& random, BoardView& board);

    World& world() { return world_; }
    EditSession& session() { return session_; }
    UserInterface& ui() { return ui_; }
    RandomSource& random() { return random_; }
    Canvas& canvas();
    BoardView& board() { return board_; }

    void Guard(const std::function<void()>& command);
    // Shows what was drawn on the board since the last time.
    void ShowBoardChanges();

private:
    World& world_;
    EditSession& session_;
    UserInterface& ui_;
    RandomSource& random_;
    BoardView& board_;
};
