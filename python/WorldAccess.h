// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the Python module reads and writes inside the core's World: its
// sizes, cells, robots, lesson world, learner text and live tables, and the
// world's copy as a lesson text. The rest of the module goes through these
// functions and the core's own commands, so that a change of World's parts
// is followed here alone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct World;

// A cell of the board, 0-based: x the column from the left, y the row from the top.
struct CellPlace {
    int x = 0, y = 0;
};

// The parts of a live table the module shows as an array of (states, 5).
struct TableView {
    double* first = nullptr; // the weight of state 1 (array row 0), action 0
    int rows = 0;
    int rowStride = 0; // doubles from one state's row to the next
};

// The board's cells as the module shows them, an array of (height, width):
// each the record's code (a robot's on its cell, else the terrain's), row by
// row from the top left.
struct CellCodes {
    std::vector<std::uint8_t> codes;
    int width = 0, height = 0;
};

std::unique_ptr<World> NewWorld();
std::unique_ptr<World> CopyOfWorld(const World& world);

bool HasMaze(const World& world);
int WorldWidth(const World& world);
int WorldHeight(const World& world);
int WorldStates(const World& world);
// The cell size and the board picture's size in pixels, as mazora-render draws it.
int WorldCellSize(const World& world);
int PictureWidth(const World& world);
int PictureHeight(const World& world);

CellCodes CellsOf(const World& world);
TableView CatTableOf(World& world);
TableView MouseTableOf(World& world);
std::optional<CellPlace> CatCell(const World& world);
std::optional<CellPlace> MouseCell(const World& world);

std::vector<int> WindOf(const World& world);
double SlipOf(const World& world);
double CliffRewardOf(const World& world);
double HoleRewardOf(const World& world);

const std::string& LearnerTextOf(const World& world);
// Whether the world is a game ("game": true), and its game's learner text
// (empty: none).
bool IsGameWorld(const World& world);
const std::string& GameLearnerTextOf(const World& world);
// Takes a learner text that reads (ParseLearnerSpec); throws ERefused with
// its reason otherwise and changes nothing.
void SetLearnerText(World& world, const std::string& spec);

// 0-based state number of a cell and back; throws ERefused off the board.
int StateOfCell(const World& world, int x, int y);
CellPlace CellOfState(const World& world, int state);

// Throws ERefused naming the first weight of either table's rows in use
// that is not a finite number, as a maze file's reader refuses it.
void CheckTablesFinite(const World& world);

// The world as a lesson text, both tables included, and back: the module's
// copy of a world for pickling and for the recordings.
std::string LessonTextOf(const World& world, bool withTables);
std::unique_ptr<World> WorldOfLessonText(const std::string& text);
