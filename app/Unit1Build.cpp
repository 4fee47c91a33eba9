// File/New, Build/Clear, Build/Random maze and placing walls and robots, by
// click or by dragging across the board. The work is the core's
// (model/NewMaze.h, model/MazeGenerator.h, view/Placing.h,
// view/PaintStroke.h); these handlers only hand it the window's user
// interface, random source and board canvas.
#include "app/Unit1.h"

#include "model/MazeGenerator.h"
#include "commands/NewMaze.h"
#include "model/UserInterface.h"
#include "model/World.h"
#include "commands/BoardCommands.h"
#include "commands/PaintStroke.h"
#include "commands/Placing.h"

struct TForm1::BuildState {
    // The left-button gesture on the board going on, or the last one.
    PaintStroke stroke;
};
void TForm1::BuildStateDeleter::operator()(BuildState* p) const { delete p; }

void TForm1::SetUpBuild()
{
    build_.reset(new BuildState);
}

void TForm1::New1Click()
{
    Guard([&] { ::NewMaze(world_, ui(), random(), canvas()); });
}

void TForm1::Clear1Click()
{
    Guard([&] { ::ClearMaze(world_, ui(), canvas()); });
}

void TForm1::Wall1Click()
{
    Guard([&] { ::StartPlacing(world_, ui(), canvas(), PaintKind::Wall); });
}

void TForm1::Corridor1Click()
{
    Guard([&] { ::StartPlacing(world_, ui(), canvas(), PaintKind::Mouse); });
}

void TForm1::Robot21Click()
{
    Guard([&] { ::StartPlacing(world_, ui(), canvas(), PaintKind::Cat); });
}

void TForm1::End1Click()
{
    Guard([&] { ::EndPlacing(world_, canvas()); });
}

// Reached only by a left click on the board itself, at its image pixel.
void TForm1::FormClick(int boardX, int boardY)
{
    Guard([&] { ::ClickBoard(world_, ui(), canvas(), boardX, boardY); });
}

void TForm1::RandomMaze1Click()
{
    Guard([&] {
        if (!world_.MazeReady) {
            ui().SetStatusText("Select New in menu File");
            return;
        }
        if (!ui().Confirm("Fill the board with a random maze?"))
            return;
        GenerateMaze(world_.Maze, random());
        ::DrawBoard(world_, canvas());
    });
}

void TForm1::BoardPressed(int boardX, int boardY)
{
    Guard([&] { build_->stroke.Press(world_, boardX, boardY); });
}

void TForm1::BoardDragged(int boardX, int boardY)
{
    Guard([&] { build_->stroke.DragTo(world_, ui(), canvas(), boardX, boardY); });
}

// The release on the board: a click unless the gesture became a stroke,
// which has done its work already.
void TForm1::BoardClicked(int boardX, int boardY)
{
    if (!build_->stroke.Started())
        FormClick(boardX, boardY);
}

void TForm1::BoardReleased()
{
    Guard([&] { build_->stroke.Release(); });
}
