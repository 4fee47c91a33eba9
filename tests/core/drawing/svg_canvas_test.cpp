// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG canvas writes the drawing rules as elements: a rectangle's outline
// and inside, level and upright lines as the pixels they cover, text over
// its background box with its characters made safe.
#include <gtest/gtest.h>

#include <string>

#include "CaseNames.h"
#include "drawing/SvgCanvas.h"

namespace {

// Plain substring search, so a check fixes an element's exact spelling and attribute order, but
// not where it stands in the document or how often it occurs.
bool Has(const std::string& document, const std::string& part) { return document.find(part) != std::string::npos; }

TEST(SvgCanvas, IsAWholeDocumentOverTheBackground)
{
    const SvgCanvas canvas(41, 21, TColor{240, 240, 240});
    const std::string doc = canvas.Document();
    // A backward search starting at position 0 can match only there, which makes this a
    // starts-with test.
    EXPECT_EQ(doc.rfind("<?xml", 0), 0u);
    EXPECT_TRUE(Has(doc, "width=\"41\" height=\"21\" viewBox=\"0 0 41 21\""));
    EXPECT_TRUE(Has(doc, "<rect x=\"0\" y=\"0\" width=\"41\" height=\"21\" fill=\"#F0F0F0\"/>"));
    EXPECT_TRUE(doc.ends_with("</svg>\n"));
}

TEST(SvgCanvas, ARectangleIsItsOutlineAndItsInside)
{
    SvgCanvas canvas(50, 50, clWhite);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clGreen;
    // Right and bottom are exclusive: 41 - 20 and 61 - 40 both give 21 pixels, and a one-pixel
    // outline on each side leaves 19 inside, starting at (21, 41). The bottom runs past the
    // 50-pixel picture, yet the expected height stays 21, not cut at the edge.
    canvas.Rectangle(20, 40, 41, 61);
    const std::string doc = canvas.Document();
    EXPECT_TRUE(Has(doc, "<rect x=\"20\" y=\"40\" width=\"21\" height=\"21\" fill=\"#000000\"/>"));
    EXPECT_TRUE(Has(doc, "<rect x=\"21\" y=\"41\" width=\"19\" height=\"19\" fill=\"#008000\"/>"));
}

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    const char* rect;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SvgLine : public testing::TestWithParam<LineCase> {};

// Up to, not including, the end, in either direction.
TEST_P(SvgLine, CoversThePixelsOfTheLine)
{
    const LineCase& c = GetParam();
    SvgCanvas canvas(100, 100, clWhite);
    canvas.Pen.Color = clRed;
    canvas.MoveTo(c.x1, c.y1);
    canvas.LineTo(c.x2, c.y2);
    EXPECT_TRUE(Has(canvas.Document(), c.rect)) << canvas.Document();
}

// Leftwards from 20 to 10 covers columns 11 to 20, so the rectangle starts one past the excluded
// end. A slanted line has no such rectangle; its ends sit at pixel centres, hence the halves.
INSTANTIATE_TEST_SUITE_P(
    Lines, SvgLine,
    testing::Values(
        LineCase{"Right", 10, 5, 20, 5, "<rect x=\"10\" y=\"5\" width=\"10\" height=\"1\" fill=\"#FF0000\"/>"},
        LineCase{"Left", 20, 5, 10, 5, "<rect x=\"11\" y=\"5\" width=\"10\" height=\"1\" fill=\"#FF0000\"/>"},
        LineCase{"Down", 3, 0, 3, 7, "<rect x=\"3\" y=\"0\" width=\"1\" height=\"7\" fill=\"#FF0000\"/>"},
        LineCase{"Up", 3, 7, 3, 0, "<rect x=\"3\" y=\"1\" width=\"1\" height=\"7\" fill=\"#FF0000\"/>"},
        LineCase{"Slanted", 0, 0, 4, 4, "<line x1=\"0.5\" y1=\"0.5\" x2=\"4.5\" y2=\"4.5\""}),
    NameOfCase{});

TEST(SvgCanvas, APointLineDrawsNothing)
{
    SvgCanvas canvas(10, 10, clWhite);
    const std::string empty = canvas.Document();
    canvas.MoveTo(4, 4);
    // Comparing whole documents would also catch an element of zero size.
    canvas.LineTo(4, 4);
    EXPECT_EQ(canvas.Document(), empty);
}

TEST(SvgCanvas, TextIsEscapedOverItsBox)
{
    SvgCanvas canvas(100, 30, clWhite);
    canvas.Brush.Color = clWhite;
    // XML 1.0 cannot hold the control character 1 even as a reference, so a question mark replaces
    // it.
    canvas.TextOut(2, 3, "a<b&\"c\"\x01");
    const std::string doc = canvas.Document();
    EXPECT_TRUE(Has(doc, ">a&lt;b&amp;&quot;c&quot;?</text>"));
    // The box is measured from the raw text, since escaping lengthens the markup but not what is
    // shown.
    EXPECT_TRUE(Has(doc, "<rect x=\"2\" y=\"3\" width=\"" + std::to_string(canvas.TextWidth("a<b&\"c\"\x01")) +
                             "\" height=\"11\" fill=\"#FFFFFF\"/>"));
}

TEST(SvgCanvas, EraseStartsThePictureAgain)
{
    SvgCanvas canvas(10, 10, clWhite);
    const std::string empty = canvas.Document();
    canvas.Rectangle(0, 0, 5, 5);
    canvas.Erase();
    EXPECT_EQ(canvas.Document(), empty);
}

} // namespace
