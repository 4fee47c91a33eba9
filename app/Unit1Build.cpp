// File/New, Build/Clear and placing walls and robots. The work is the core's
// (model/NewMaze.h, view/Placing.h); these handlers only hand it the window's
// user interface, random source and board canvas.
#include "app/Unit1.h"

#include "model/NewMaze.h"
#include "view/Placing.h"

struct TForm1::BuildState {};
void TForm1::BuildStateDeleter::operator()(BuildState* p) const { delete p; }

void TForm1::SetUpBuild()
{
    build_.reset(new BuildState);
}

void TForm1::New1Click()
{
    Guard([&] { ::New1Click(world_, ui(), random(), canvas()); });
}

void TForm1::Clear1Click()
{
    Guard([&] { ::Clear1Click(world_, ui(), canvas()); });
}

void TForm1::Wall1Click()
{
    Guard([&] { ::Wall1Click(world_, ui(), canvas()); });
}

void TForm1::Corridor1Click()
{
    Guard([&] { ::Corridor1Click(world_, ui(), canvas()); });
}

void TForm1::Robot21Click()
{
    Guard([&] { ::Robot21Click(world_, ui(), canvas()); });
}

void TForm1::End1Click()
{
    Guard([&] { ::End1Click(world_, canvas()); });
}

// Reached only by a left click on the board itself, at its image pixel.
void TForm1::FormClick(int boardX, int boardY)
{
    Guard([&] { ::FormClick(world_, ui(), canvas(), boardX, boardY); });
}
