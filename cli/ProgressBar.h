// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A progress bar on one line of a terminal, redrawn in place with a carriage
// return, at most ten times a second. Only for a terminal: anything that reads
// the stream as a file would get a pile of carriage returns.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

class ProgressBar {
public:
    ProgressBar(std::FILE* stream, std::int64_t total);

    // True when 'stream' is a terminal.
    static bool IsTerminal(std::FILE* stream);

    // 'done' of the total, with a few words after the bar.
    void Show(std::int64_t done, const std::string& detail);
    // The bar at its last state, then the end of the line.
    void Finish();

private:
    void Draw();

    std::FILE* stream_;
    std::int64_t total_;
    std::int64_t done_ = 0;
    std::string detail_;
    std::size_t lastWidth_ = 0;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point lastDraw_{};
};
