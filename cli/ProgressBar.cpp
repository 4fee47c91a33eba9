// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ProgressBar.h"

#include <unistd.h>

#include <algorithm>

namespace {

constexpr int kBarWidth = 30;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

} // namespace

// A total below 1 becomes 1, since Draw divides by it.
ProgressBar::ProgressBar(std::FILE* stream, std::int64_t total)
    : stream_(stream), total_(std::max<std::int64_t>(total, 1))
{
}

bool ProgressBar::IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }

void ProgressBar::Show(std::int64_t done, const std::string& detail)
{
    done_ = std::clamp<std::int64_t>(done, 0, total_);
    detail_ = detail;
    const auto now = std::chrono::steady_clock::now();
    // The count and text are stored before this return, so a skipped redraw loses nothing: Finish
    // still draws them.
    if (drawn_ && now - lastDraw_ < kRedrawInterval)
        return;
    lastDraw_ = now;
    Draw();
}

void ProgressBar::Finish()
{
    Draw();
    std::fputc('\n', stream_);
    std::fflush(stream_);
}

void ProgressBar::Draw()
{
    // Multiplying before dividing keeps the fraction: 50 of 120 gives 1500 / 120 = 12 marks and 41
    // percent. Show holds done_ within 0..total_, so the count of dots cannot go below zero.
    const int filled = int(done_ * kBarWidth / total_);
    const int percent = int(done_ * 100 / total_);
    std::string line = "\r[" + std::string(std::size_t(filled), '#') +
                       std::string(std::size_t(kBarWidth - filled), '.') + "] " + std::to_string(percent) + "%  " +
                       detail_;
    // Blanks over whatever a longer line before left behind.
    const std::size_t width = line.size();
    if (width < lastWidth_)
        line.append(lastWidth_ - width, ' ');
    // The width without padding is kept; otherwise one long line would pad all later ones.
    lastWidth_ = width;
    std::fputs(line.c_str(), stream_);
    std::fflush(stream_);
    drawn_ = true;
}
