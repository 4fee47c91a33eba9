// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel canvas's rectangle, pixel by pixel, against the drawing rule:
// the outer ring of columns x1..x2-1 by rows y1..y2-1 in the pen colour, the
// rest of it in the brush colour, nothing outside; clipped at the edges.
#include <gtest/gtest.h>

#include <ostream>

#include "CaseNames.h"
#include "RecordingCanvas.h"

namespace {

const TColor kCanvasPaper{240, 240, 240};
const TColor kPen{200, 10, 10};
const TColor kBrush{10, 10, 200};

struct RectCase {
    const char* name;
    int x1, y1, x2, y2;
    TColor pen, brush;
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

// The colour the rule gives pixel (x, y) of a rectangle drawn on the background.
TColor Expected(const RectCase& c, int x, int y)
{
    if (c.x2 <= c.x1 || c.y2 <= c.y1 || x < c.x1 || x >= c.x2 || y < c.y1 || y >= c.y2)
        return kCanvasPaper;
    const bool ring = x == c.x1 || x == c.x2 - 1 || y == c.y1 || y == c.y2 - 1;
    return ring ? c.pen : c.brush;
}

class PixelCanvasRectangle : public testing::TestWithParam<RectCase> {};

// Guards the rectangle rule through the one-write-per-pixel drawing of the board.
TEST_P(PixelCanvasRectangle, PaintsTheRingInThePenAndTheInsideInTheBrush)
{
    const RectCase& c = GetParam();
    TestImage image(24, 18, kCanvasPaper);
    image.canvas().Pen.Color = c.pen;
    image.canvas().Brush.Color = c.brush;
    image.canvas().Rectangle(c.x1, c.y1, c.x2, c.y2);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(image.At(x, y), Expected(c, x, y)) << "pixel (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PixelCanvasRectangle,
                         testing::Values(RectCase{"Wide", 2, 3, 20, 9, kPen, kBrush},
                                         RectCase{"ThreeByThreeHasOneInsidePixel", 5, 5, 8, 8, kPen, kBrush},
                                         RectCase{"TwoWideHasNoInside", 4, 2, 6, 12, kPen, kBrush},
                                         RectCase{"TwoHighHasNoInside", 3, 7, 15, 9, kPen, kBrush},
                                         RectCase{"OnePixelWide", 9, 1, 10, 16, kPen, kBrush},
                                         RectCase{"OnePixel", 0, 0, 1, 1, kPen, kBrush},
                                         RectCase{"EmptyDrawsNothing", 6, 6, 6, 10, kPen, kBrush},
                                         RectCase{"ReversedDrawsNothing", 10, 10, 4, 4, kPen, kBrush},
                                         RectCase{"OneColourIsASolidSquare", 3, 3, 20, 16, kPen, kPen},
                                         RectCase{"ClippedOnTheTopLeft", -5, -3, 7, 6, kPen, kBrush},
                                         RectCase{"ClippedOnTheBottomRight", 18, 12, 40, 30, kPen, kBrush},
                                         RectCase{"LargerThanTheImageShowsOnlyInside", -1, -1, 25, 19, kPen, kBrush}),
                         NameOfCase{});

} // namespace
