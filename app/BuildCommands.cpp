// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BuildCommands.h"

#include "app/CommandContext.h"
#include "commands/BoardCommands.h"
#include "commands/NewMaze.h"
#include "commands/Placing.h"
#include "commands/RandomMaze.h"
#include "commands/WorldSettings.h"
#include "model/UserInterface.h"
#include "model/World.h"

// Turns each build action of the window into one call of a core command, run inside the context's
// Guard so that an exception ends in the error box. The placing slots differ only in the PaintKind
// they hand to StartPlacing. A left-button gesture on the board goes through the one shared
// stroke_: BoardPressed begins it, BoardDragged feeds it, BoardClicked asks it whether the gesture
// is still a click, and BoardReleased ends it.
BuildCommands::BuildCommands(CommandContext& context, QObject* parent) : QObject(parent), context_(context) {}

void BuildCommands::NewMaze()
{
    CommandContext& c = context_;
    // The leading :: is needed: inside this class the bare name finds the slot itself, which hides
    // the core's function of the same name.
    c.Guard([&] { ::NewMaze(c.world(), c.session(), c.ui(), c.random(), c.canvas()); });
    // Guard lets no exception of the command through, so this is emitted after a failed command
    // too.
    emit mazeReplaced();
}

void BuildCommands::Clear()
{
    CommandContext& c = context_;
    c.Guard([&] { ::ClearMaze(c.world(), c.ui(), c.canvas()); });
}

void BuildCommands::PlaceWalls()
{
    CommandContext& c = context_;
    c.Guard([&] { ::StartPlacing(c.world(), c.session(), c.ui(), c.canvas(), PaintKind::Wall); });
}

void BuildCommands::PlaceMouse()
{
    CommandContext& c = context_;
    c.Guard([&] { ::StartPlacing(c.world(), c.session(), c.ui(), c.canvas(), PaintKind::Mouse); });
}

void BuildCommands::PlaceCat()
{
    CommandContext& c = context_;
    c.Guard([&] { ::StartPlacing(c.world(), c.session(), c.ui(), c.canvas(), PaintKind::Cat); });
}

void BuildCommands::PlaceCliffs()
{
    CommandContext& c = context_;
    c.Guard([&] { ::StartPlacing(c.world(), c.session(), c.ui(), c.canvas(), PaintKind::Cliff); });
}

void BuildCommands::PlaceHoles()
{
    CommandContext& c = context_;
    c.Guard([&] { ::StartPlacing(c.world(), c.session(), c.ui(), c.canvas(), PaintKind::Hole); });
}

void BuildCommands::PlaceRewardCells()
{
    CommandContext& c = context_;
    c.Guard([&] { ::StartPlacing(c.world(), c.session(), c.ui(), c.canvas(), PaintKind::Reward); });
}

void BuildCommands::EditWorld()
{
    CommandContext& c = context_;
    c.Guard([&] { ::EditWorldSettings(c.world(), c.ui(), c.canvas()); });
}

void BuildCommands::SetWorld(const LessonWorld& lesson)
{
    CommandContext& c = context_;
    // Capturing 'lesson' by reference is enough, because Guard runs the lambda before it returns.
    c.Guard([&] { ::SetWorldSettings(c.world(), lesson, c.ui(), c.canvas()); });
}

void BuildCommands::EndPlacing()
{
    CommandContext& c = context_;
    c.Guard([&] { ::EndPlacing(c.world(), c.session(), c.canvas()); });
}

void BuildCommands::ClickBoard(int boardX, int boardY)
{
    CommandContext& c = context_;
    c.Guard([&] { ::ClickBoard(c.world(), c.session(), c.ui(), c.canvas(), boardX, boardY); });
}

void BuildCommands::RandomMaze()
{
    CommandContext& c = context_;
    c.Guard([&] { ::FillRandomMaze(c.world(), c.ui(), c.random(), c.canvas()); });
}

void BuildCommands::BoardPressed(int boardX, int boardY)
{
    CommandContext& c = context_;
    c.Guard([&] { stroke_.Press(c.world(), boardX, boardY); });
}

void BuildCommands::BoardDragged(int boardX, int boardY)
{
    CommandContext& c = context_;
    c.Guard([&] { stroke_.DragTo(c.world(), c.session(), c.ui(), c.canvas(), boardX, boardY); });
}

// The release on the board: a click unless the gesture became a stroke,
// which has done its work already.
void BuildCommands::BoardClicked(int boardX, int boardY)
{
    // BoardWidget emits clicked before released, so the stroke asked here has not been released
    // yet. ClickBoard brings its own Guard.
    if (!stroke_.Started())
        ClickBoard(boardX, boardY);
}

void BuildCommands::BoardReleased()
{
    CommandContext& c = context_;
    // BoardWidget sends released even when the button comes up outside it, where no click is sent,
    // so the stroke ends either way.
    c.Guard([&] { stroke_.Release(); });
}
