// SPDX-License-Identifier: GPL-3.0-or-later
// The wind's arrows: each whole inside its column's top square at every cell
// size, one per cell of push or none, and readable on every colour of the
// value map.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "drawing/BoardDrawing.h"
#include "drawing/MovePainting.h"
#include "drawing/PolicyOverlay.h"
#include "drawing/ValueRamp.h"
#include "model/Grid.h"
#include "model/MoveReport.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// A board of 'columns' x 2 empty cells of cs pixels, wind 'wind' in every column.
std::unique_ptr<World> WindyBoard(int columns, int cs, int wind)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {std::string(std::size_t(columns), '.'), std::string(std::size_t(columns), '.')}, std::uint8_t(cs));
    for (int x = 1; x <= columns; ++x)
        w->Lesson.wind[std::size_t(x)] = std::uint8_t(wind);
    return w;
}

// The wind-coloured pixels of the image, by column of pixels.
std::map<int, std::set<int>> WindPixels(const TestImage& image, int width, int height)
{
    std::map<int, std::set<int>> found;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (image.At(x, y) == clWind)
                found[x].insert(y);
    return found;
}

// The runs of neighbouring pixel columns among 'columns': one per arrow.
std::vector<std::pair<int, int>> Runs(const std::map<int, std::set<int>>& columns)
{
    std::vector<std::pair<int, int>> runs;
    for (const auto& [x, rows] : columns) {
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

} // namespace

// At every cell size from 4 to 40 pixels, in the first, a middle and the last
// column, the arrows lie inside the column's top square, one per cell of push
// (or none where they do not all fit), each one whole: its head as wide on
// the left as on the right, the tip in the middle on top.
TEST(WindMarks, EachArrowIsWholeInsideItsColumnsTopSquare)
{
    for (int cs = 4; cs <= 40; ++cs)
        for (int wind = 1; wind <= MaxWind; ++wind) {
            constexpr int kColumns = 3;
            auto w = WindyBoard(kColumns, cs, wind);
            const int width = kColumns * cs + 1, height = 2 * cs + 1;
            TestImage image(width, height, clWhite);
            PaintBoard(*w, image.canvas());
            const auto pixels = WindPixels(image, width, height);
            for (int x = 1; x <= kColumns; ++x) {
                const PixelRect square = CellSquare(cs, x, 1);
                std::map<int, std::set<int>> mine;
                for (const auto& [px, rows] : pixels) {
                    if (px < (x - 1) * cs || px > x * cs)
                        continue;
                    ASSERT_GE(px, square.Left) << "cs " << cs << " wind " << wind << " column " << x;
                    ASSERT_LT(px, square.Right) << "cs " << cs << " wind " << wind << " column " << x;
                    for (const int py : rows) {
                        ASSERT_GE(py, square.Top) << "cs " << cs << " wind " << wind;
                        ASSERT_LT(py, square.Bottom) << "cs " << cs << " wind " << wind;
                    }
                    mine[px] = rows;
                }
                const auto runs = Runs(mine);
                if (cs >= 8) {
                    ASSERT_EQ(runs.size(), std::size_t(wind)) << "cs " << cs << " column " << x;
                } else {
                    ASSERT_TRUE(runs.empty() || runs.size() == std::size_t(wind)) << "cs " << cs << " column " << x;
                }
                for (const auto& [left, right] : runs) {
                    ASSERT_EQ((right - left) % 2, 0) << "cs " << cs;
                    const int middle = (left + right) / 2;
                    for (int d = 1; middle + d <= right; ++d)
                        ASSERT_EQ(mine[middle - d], mine[middle + d]) << "cs " << cs << " wind " << wind;
                    // The tip is the shaft's top, above the head.
                    if (right > middle) {
                        ASSERT_LT(*mine[middle].begin(), *mine[middle + 1].begin()) << "cs " << cs;
                    }
                    if (cs >= 12) {
                        ASSERT_GE(right - left, 2) << "cs " << cs << ": a head, not a bare line";
                    }
                }
            }
        }
}

// On every colour of the value map the arrows read: each pixel beside an
// arrow is the wind's colour or one that stands out from it (3 : 1 at
// least), and a rim drawn for that stands out from the shade as much.
TEST(WindMarks, TheArrowReadsOnEveryColourOfTheValueMap)
{
    for (int step = 0; step <= 20; ++step) {
        const TColor shade = RampColor(step / 20.0);
        auto w = WindyBoard(3, 20, 2);
        TestImage image(61, 41, clWhite);
        PaintBoard(*w, image.canvas());
        const PixelRect square = CellSquare(20, 2, 1);
        image.canvas().Pen.Color = shade;
        image.canvas().Brush.Color = shade;
        image.canvas().Rectangle(square.Left, square.Top, square.Right, square.Bottom);
        PaintWindMarks(*w, image.canvas(), 2, shade);
        int arrowPixels = 0;
        for (int x = square.Left; x < square.Right; ++x)
            for (int y = square.Top; y < square.Bottom; ++y) {
                const TColor c = image.At(x, y);
                if (c != clWind) {
                    if (c != shade) {
                        EXPECT_GE(ContrastRatio(c, shade), 3.0) << "the rim, shade step " << step;
                    }
                    continue;
                }
                ++arrowPixels;
                for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < square.Left || nx >= square.Right || ny < square.Top || ny >= square.Bottom)
                        continue;
                    const TColor n = image.At(nx, ny);
                    if (n != clWind) {
                        EXPECT_GE(ContrastRatio(n, clWind), 3.0) << "shade step " << step << " at " << nx << "," << ny;
                    }
                }
            }
        EXPECT_GE(arrowPixels, 2 * 9) << "two arrows, each a shaft and a head";
    }
}

// The value map's own drawing keeps the rim and the arrows over every shade.
TEST(WindMarks, TheValueMapPaintsTheArrowsWithTheirRim)
{
    auto w = WindyBoard(3, 20, 1);
    for (int x = 1; x <= 3; ++x)
        for (int a = 0; a < ActionCount; ++a)
            w->Tables.CatTable[StateOf(w->Maze, std::uint8_t(x), 1)][a] = x == 2 ? -1.0 : 1.0;
    TestImage image(61, 41, clWhite);
    PaintBoard(*w, image.canvas());
    DrawPolicyOverlay(*w, image.canvas());
    const PixelRect square = CellSquare(20, 2, 1);
    EXPECT_EQ(image.At(square.Left, square.Bottom - 1), RampColor(0)) << "the value map under it";
    EXPECT_EQ(image.At(20 + 10, 4), clWind);
    EXPECT_EQ(image.At(20 + 10 - 3, 4), clWhite) << "the rim beside the head";
    EXPECT_EQ(image.At(20 + 10 + 3, 4), clWhite);
}

// A robot walking along the top row repaints the cells it leaves and enters
// with their arrows, as the full redraw draws them: the board after the
// walk is the full redraw of where it ended.
TEST(WindMarks, AMoveAlongTheTopRowKeepsTheArrows)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"C...", "...M"});
    w->Lesson.wind[1] = 1;
    w->Lesson.wind[2] = 2;
    w->Lesson.wind[3] = 1;
    TestImage walked(81, 41, clWhite);
    PaintBoard(*w, walked.canvas());
    for (int x = 1; x <= 3; ++x) {
        PutCode(*w, x, 1, cellEmpty);
        PutCode(*w, x + 1, 1, cellCat);
        MoveReport move;
        move.OnGrid = true;
        move.Code = cellCat;
        move.Mover = Robot::Cat;
        move.Moved = true;
        move.FromX = x;
        move.FromY = 1;
        move.ToX = x + 1;
        move.ToY = 1;
        PaintMove(*w, walked.canvas(), move);
    }
    TestImage redrawn(81, 41, clWhite);
    PaintBoard(*w, redrawn.canvas());
    for (int x = 0; x < 81; ++x)
        for (int y = 0; y < 41; ++y)
            ASSERT_EQ(walked.At(x, y), redrawn.At(x, y)) << x << "," << y;
    EXPECT_EQ(walked.At(20 + 6, 4), clWind);
}
