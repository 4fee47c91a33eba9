#include "app/BuildCommands.h"

#include "app/CommandContext.h"
#include "model/MazeGenerator.h"
#include "model/NewMaze.h"
#include "model/UserInterface.h"
#include "model/World.h"
#include "view/BoardDrawing.h"
#include "view/Placing.h"

BuildCommands::BuildCommands(CommandContext& context, QObject* parent) : QObject(parent), context_(context) {}

void BuildCommands::NewMaze()
{
    CommandContext& c = context_;
    c.Guard([&] { ::New1Click(c.world(), c.ui(), c.random(), c.canvas()); });
    emit mazeReplaced();
}

void BuildCommands::Clear()
{
    CommandContext& c = context_;
    c.Guard([&] { ::Clear1Click(c.world(), c.ui(), c.canvas()); });
}

void BuildCommands::PlaceWalls()
{
    CommandContext& c = context_;
    c.Guard([&] { ::Wall1Click(c.world(), c.ui(), c.canvas()); });
}

void BuildCommands::PlaceMouse()
{
    CommandContext& c = context_;
    c.Guard([&] { ::Corridor1Click(c.world(), c.ui(), c.canvas()); });
}

void BuildCommands::PlaceCat()
{
    CommandContext& c = context_;
    c.Guard([&] { ::Robot21Click(c.world(), c.ui(), c.canvas()); });
}

void BuildCommands::EndPlacing()
{
    CommandContext& c = context_;
    c.Guard([&] { ::End1Click(c.world(), c.canvas()); });
}

void BuildCommands::ClickBoard(int boardX, int boardY)
{
    CommandContext& c = context_;
    c.Guard([&] { ::FormClick(c.world(), c.ui(), c.canvas(), boardX, boardY); });
}

void BuildCommands::RandomMaze()
{
    CommandContext& c = context_;
    c.Guard([&] {
        if (!c.world().MazeReady) {
            c.ui().SetStatusText("Select New in menu File");
            return;
        }
        if (!c.ui().Confirm("Fill the board with a random maze?"))
            return;
        GenerateMaze(c.world().Maze, c.random());
        ::ReDrawImg1Click(c.world(), c.canvas());
    });
}

void BuildCommands::BoardPressed(int boardX, int boardY)
{
    CommandContext& c = context_;
    c.Guard([&] { stroke_.Press(c.world(), boardX, boardY); });
}

void BuildCommands::BoardDragged(int boardX, int boardY)
{
    CommandContext& c = context_;
    c.Guard([&] { stroke_.DragTo(c.world(), c.ui(), c.canvas(), boardX, boardY); });
}

// The release on the board: a click unless the gesture became a stroke,
// which has done its work already.
void BuildCommands::BoardClicked(int boardX, int boardY)
{
    if (!stroke_.Started())
        ClickBoard(boardX, boardY);
}

void BuildCommands::BoardReleased()
{
    CommandContext& c = context_;
    c.Guard([&] { stroke_.Release(); });
}
