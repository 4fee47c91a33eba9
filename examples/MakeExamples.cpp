// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the example mazes into a folder: each drawn below as ASCII art and
// read through the core's ASCII grid format, the large one made by the core's
// maze generator with a fixed seed. Run it to remake examples/*.mzr:
//   mazora-make-examples examples
// A test runs it and compares its files with those in examples/.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "model/Errors.h"
#include "model/MazeFile.h"
#include "model/MazeGenerator.h"
#include "model/RandomSource.h"
#include "model/formats/AsciiGridFormat.h"
#include "model/formats/TextMazeFormat.h"

namespace {

struct DrawnExample {
    const char* name;
    int cellSize;
    std::vector<std::string> rows; // '#' wall, '.' empty, 'M' mouse, 'C' cat
};

const std::vector<DrawnExample> kDrawn = {
    {"open-room",
     30,
     // an open room: the cat crosses it by the straightest way
     {
         "################",
         "#C.............#",
         "#..............#",
         "#..............#",
         "#..............#",
         "#..............#",
         "#..............#",
         "#..............#",
         "#..............#",
         "#..............#",
         "#.............M#",
         "################",
     }},
    {"two-rooms",
     28,
     // two rooms and a door: the cat must find the one way through
     {
         "#######################",
         "#..........#..........#",
         "#.C........#..........#",
         "#..........#..........#",
         "#..........#..........#",
         "#..........#..........#",
         "#.....................#",
         "#..........#..........#",
         "#..........#..........#",
         "#..........#..........#",
         "#..........#........M.#",
         "#..........#..........#",
         "#######################",
     }},
    {"winding-corridor",
     24,
     // a long winding corridor: the reward travels back along it a step at a time
     {
         "#########################",
         "#C......................#",
         "#######################.#",
         "#.......................#",
         "#.#######################",
         "#.......................#",
         "#######################.#",
         "#.......................#",
         "#.#######################",
         "#.......................#",
         "#######################.#",
         "#.......................#",
         "#.#######################",
         "#.......................#",
         "#######################.#",
         "#M......................#",
         "#########################",
     }},
    {"dead-ends",
     24,
     // many dead ends off one corridor: the cat learns which branch holds the mouse
     {
         "#########################",
         "#.#.#.#.#.#.#.#.#.#M#.#.#",
         "#.#.#.#.#.#.#.#.#.#.#.#.#",
         "#.#.#.#.#.#.#.#.#.#.#.#.#",
         "#.#.#.#.#.#.#.#.#.#.#.#.#",
         "#.#.#.#.#.#.#.#.#.#.#.#.#",
         "#.#.#.#.#.#.#.#.#.#.#.#.#",
         "#C......................#",
         "#.#.#.#.#.#.#.#.#.#.#.#.#",
         "#.#.#.#.#.#.#.#.#.#.#.#.#",
         "#.#.#.#.#.#.#.#.#.#.#.#.#",
         "#.#.#.#.#.#.#.#.#.#.#.#.#",
         "#.#.#.#.#.#.#.#.#.#.#.#.#",
         "#.#.#.#.#.#.#.#.#.#.#.#.#",
         "#########################",
     }},
    {"dyna-maze",
     40,
     // the textbook's Dyna maze, a 6 x 9 grid world with a few walls, start left and goal right
     {
         "###########",
         "#.......#M#",
         "#..#....#.#",
         "#C.#....#.#",
         "#..#......#",
         "#.....#...#",
         "#.........#",
         "###########",
     }},
    {"blocking-maze",
     40,
     // the blocking maze: the short way runs right of the barrier; wall it up and open the left end to block it
     {
         "###########",
         "#........M#",
         "#.........#",
         "#.........#",
         "#########.#",
         "#.........#",
         "#...C.....#",
         "###########",
     }},
    {"shortcut-maze",
     40,
     // the shortcut maze: the way runs left of the barrier; open its right end to offer a shortcut
     {
         "###########",
         "#........M#",
         "#.........#",
         "#.........#",
         "#.#########",
         "#.........#",
         "#...C.....#",
         "###########",
     }},
};

// 70 x 50 cells, the largest board New makes; the cat and the mouse in
// opposite corners.
constexpr std::uint64_t kRandomSeed = 20261222;
constexpr int kRandomWidth = 70, kRandomHeight = 50;

std::unique_ptr<TMazeRecord> RandomExample()
{
    std::unique_ptr<TMazeRecord> maze = ImportedRecord(kRandomWidth, kRandomHeight);
    maze->CellSize = 11;
    maze->Cells[2][2] = cellCat;
    maze->Cells[kRandomWidth - 2][kRandomHeight - 2] = cellMouse;
    Xoshiro256 random(kRandomSeed);
    GenerateMazeRecord(*maze, random);
    return maze;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mazora-make-examples FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    try {
        for (const DrawnExample& example : kDrawn) {
            std::string text;
            for (const std::string& row : example.rows)
                text += row + "\n";
            std::unique_ptr<TMazeRecord> maze = AsciiGridFormat().Decode(text);
            maze->CellSize = std::uint8_t(example.cellSize);
            WriteMazeFile(RealFileSystem(), folder + "/" + example.name + ".mzr", *maze);
        }
        WriteMazeFile(RealFileSystem(), folder + "/random-70x50.mzr", *RandomExample());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mazora-make-examples: %s\n", e.what());
        return 1;
    }
    return 0;
}
