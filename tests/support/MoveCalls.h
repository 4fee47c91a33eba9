#pragma once
// What RecordingCanvas records for the move step's rectangles: always a white
// pen, the brush given as "r,g,b".

#include <string>

inline std::string Rect(int x1, int y1, int x2, int y2, const char* brush)
{
    return "Rectangle(" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
           std::to_string(y2) + ") pen=255,255,255 brush=" + brush;
}

inline const char* const kGreen = "0,128,0";
inline const char* const kBlue = "0,0,255";
inline const char* const kWhite = "255,255,255";
inline const char* const kRed = "255,0,0";
