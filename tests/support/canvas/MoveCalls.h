// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What RecordingCanvas records for the move step's rectangles: the capture
// mark with a white pen, the brush given as "r,g,b"; the moved cells' squares.

#include <string>

inline std::string Rect(int x1, int y1, int x2, int y2, const char* brush)
{
    return "Rectangle(" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
           std::to_string(y2) + ") pen=255,255,255 brush=" + brush;
}

// A cell's square as the full redraw and the move step paint it, at CellSize
// 'cs': pen and brush in the cell's colour.
inline std::string Square(int x, int y, const char* color, int cs = 20)
{
    return "Rectangle(" + std::to_string((x - 1) * cs + 2) + "," + std::to_string((y - 1) * cs + 2) + "," +
           std::to_string(x * cs - 1) + "," + std::to_string(y * cs - 1) + ") pen=" + color + " brush=" + color;
}

inline const char* const kGreen = "0,128,0";
inline const char* const kBlue = "0,0,255";
inline const char* const kWhite = "255,255,255";
inline const char* const kRed = "255,0,0";
inline const char* const kBlack = "0,0,0";
