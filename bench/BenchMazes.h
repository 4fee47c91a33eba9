// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed workloads of the benchmarks: mazes built in code through File/New
// (border walls, both tables seeded) with fixed seeds, so every run measures
// the same work. Nothing here is timed.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/PixelCanvas.h"
#include "model/UserInterface.h"
#include "model/World.h"

// Seeds: one for the tables that New seeds, one for the trainer's draws.
inline constexpr std::uint64_t kTableSeed = 20240601;
inline constexpr std::uint64_t kTrainSeed = 7;

// A user who answers the input boxes from a list and says nothing else.
class QuietUi final : public UserInterface {
public:
    explicit QuietUi(std::vector<std::string> answers = {});

    void SetStatusText(const std::string& text) override { status_ = text; }
    std::string StatusText() const override { return status_; }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override;
    void ShowMessage(const std::string&) override { ++messages_; }
    bool Confirm(const std::string&) override { return true; }
    void Inform(const std::string&) override { ++messages_; }
    void ShowError(const std::string& text) override { errors_.push_back(text); }
    std::optional<std::string> OpenFileName() override { return fileName_; }
    std::optional<std::string> SaveFileName() override { return fileName_; }
    SaveAnswer AskToSave(const std::string&) override { return SaveAnswer::Cancel; }
    std::optional<std::string> ChooseFileToRead(const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> ChooseFileToWrite(const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    char DecimalSeparator() const override { return ','; }

    void SetFileName(std::string name) { fileName_ = std::move(name); }
    int Messages() const { return messages_; }
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::deque<std::string> answers_;
    std::string status_;
    std::optional<std::string> fileName_;
    int messages_ = 0;
    std::vector<std::string> errors_;
};

// An image of the board's size in 32-bit pixels with a PixelCanvas over it:
// what the window's board image is, without the window.
struct BoardImage {
    BoardImage(int width, int height);
    std::vector<std::uint32_t> pixels;
    PixelCanvas canvas;
};

// The default board of File/New, 35 x 27 at cell size 20, with a few inner
// walls; the cat near the top left, the mouse near the bottom right.
std::unique_ptr<World> DefaultMaze();

// 70 x 50 (3500 cells, the most a table holds) whose walls leave one corridor
// that winds up and down across the whole board; the cat at one end, the
// mouse at the other.
std::unique_ptr<World> SerpentineMaze();

// 70 x 50 with a few inner walls and a wall from top to bottom that keeps the
// mouse's half from the cat's: both robots walk freely and never meet, so no
// tick of a long measurement ends in a capture.
std::unique_ptr<World> SplitMaze();

// File/New of the given size: border walls only, both tables seeded.
std::unique_ptr<World> BlankMaze(int width, int height);

// Sets the cell's terrain code, or puts a robot on it.
void Put(World& world, int x, int y, std::uint8_t code);
void Put(World& world, int x, int y, Robot robot);
void WallRow(World& world, int y, int x1, int x2);
void WallColumn(World& world, int x, int y1, int y2);
