// SPDX-License-Identifier: GPL-3.0-or-later
// The chase left running: 100,000 ticks of the smart cat at the fastest
// speed (1 ms) on a 70 x 50 maze, with the maze edited between ticks as a
// user would (strokes and clicks of walls, gaps opened in the border, the
// board cleared and the robots placed again, the mouse placed again after
// each capture, the tables reset and trained again with Q-Learn), driving the
// core's own tick over a pixel canvas. Run under the sanitizers it shows that
// nothing reads or writes outside the grid or the tables; the board keeps
// the picture of a full redraw; and the heap does not grow after the first
// thousand ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "Sanitized.h"
#ifdef MAZORA_SANITIZED
// The sanitizer runtime's count of the bytes its allocator hands out.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "AsciiMaze.h"
#include "EditedWorld.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "commands/BoardCommands.h"
#include "commands/Chase.h"
#include "commands/ChaseTimer.h"
#include "commands/NewMaze.h"
#include "commands/PaintStroke.h"
#include "commands/Placing.h"
#include "learn/TableReset.h"
#include "learn/Trainer.h"
#include "learn/TrainingRun.h"
#include "model/RandomSource.h"
#include "model/World.h"

namespace {

constexpr int kTicks = 100000;
constexpr int kWarmUpTicks = 1000;
constexpr int kSoakXs = 70, kSoakYs = 50, kSoakCs = 20;

// Bytes the heap holds in use right now (what the sanitizer's allocator
// counts, or glibc's), whatever is cached or quarantined.
std::size_t HeapInUse()
{
#ifdef MAZORA_SANITIZED
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// A user who keeps nothing but the last status text: the soak measures the
// program's memory, not a recording of it. Every confirmation is a Yes.
class QuietUi final : public UserInterface {
public:
    void SetStatusText(const std::string& text) override { status = text; }
    std::string StatusText() const override { return status; }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void ShowMessage(const std::string& text) override
    {
        if (text == "Mouse is Dead")
            ++captures;
    }
    bool Confirm(const std::string&) override { return true; }
    void Inform(const std::string&) override {}
    void ShowError(const std::string&) override { ++errors; }
    std::optional<std::string> OpenFileName() override { return std::nullopt; }
    std::optional<std::string> SaveFileName() override { return std::nullopt; }
    SaveAnswer AskToSave(const std::string&) override { return SaveAnswer::Cancel; }
    std::optional<std::string> ChooseFileToRead(const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> ChooseFileToWrite(const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    char DecimalSeparator() const override { return '.'; }

    std::string status;
    int captures = 0, errors = 0;
};

class ChaseSoak : public testing::Test {
protected:
    // A point inside cell (x, y), as a click finds it.
    static std::int32_t Pixel(int cell) { return (cell - 1) * kSoakCs + kSoakCs / 2; }
    int Cell(int from, int to) { return std::uniform_int_distribution<int>(from, to)(edits); }

    void ClickCell(int x, int y) { ClickBoard(*w, *w, ui, image.canvas(), Pixel(x), Pixel(y)); }

    // Puts 'code' on a random empty cell of the board, by a click in its
    // placing mode, and goes back to placing walls.
    void Place(std::uint8_t code)
    {
        for (int attempt = 0; attempt < 200; ++attempt) {
            const int x = Cell(1, kSoakXs), y = Cell(1, kSoakYs);
            if (CodeAt(*w, x, y) != cellEmpty)
                continue;
            if (code == cellMouse)
                StartPlacing(*w, *w, ui, image.canvas(), PaintKind::Mouse);
            else
                StartPlacing(*w, *w, ui, image.canvas(), PaintKind::Cat);
            ClickCell(x, y);
            break;
        }
        StartPlacing(*w, *w, ui, image.canvas(), PaintKind::Wall);
    }

    // A stroke of walls (or of their removal) across a few cells.
    void Stroke()
    {
        const int x = Cell(2, kSoakXs - 1), y = Cell(2, kSoakYs - 1);
        stroke.Press(*w, Pixel(x), Pixel(y));
        for (int i = 0; i < 4; ++i)
            stroke.DragTo(*w, *w, ui, image.canvas(), Pixel(std::clamp(x + Cell(-3, 3), 1, kSoakXs)),
                          Pixel(std::clamp(y + Cell(-3, 3), 1, kSoakYs)));
        stroke.Release();
    }

    // The tick never writes the tables; every weight of the board stays finite.
    bool TablesFinite() const
    {
        for (int s = 1; s <= TableRowsInUse(*w); ++s)
            for (int a = 0; a < ActionCount; ++a)
                if (!std::isfinite(w->Tables.CatTable[s][a]) || !std::isfinite(w->Tables.MouseTable[s][a]))
                    return false;
        return true;
    }

    bool BoardAsAFullRedrawDrawsIt() const
    {
        TestImage redrawn(kSoakXs * kSoakCs + 1, kSoakYs * kSoakCs + 1);
        DrawBoard(*w, redrawn.canvas());
        return image == redrawn;
    }

    std::unique_ptr<EditedWorld> w = std::make_unique<EditedWorld>();
    TestImage image{kSoakXs * kSoakCs + 1, kSoakYs* kSoakCs + 1};
    QuietUi ui;
    Xoshiro256 random{20240101};
    std::mt19937 edits{7};
    PlainChaseTimer timer;
    PaintStroke stroke;
};

TEST_F(ChaseSoak, HundredThousandTicksOfTheSmartCatWithEditsStayInBoundsAndFlat)
{
    LoadAscii(*w, BorderedBoard(kSoakXs, kSoakYs, 3, 3, kSoakXs - 2, kSoakYs - 2), kSoakCs);
    SeedTables(*w, random, ResetChoice::Both);
    DrawBoard(*w, image.canvas());
    StartPlacing(*w, *w, ui, image.canvas(), PaintKind::Wall);
    for (int i = 0; i < 150; ++i) // some walls inside
        ClickCell(Cell(2, kSoakXs - 1), Cell(2, kSoakYs - 1));
    RunTraining(*w, random, ui);
    StartChase(*w, "10000", timer, image.canvas());
    ASSERT_EQ(timer.Interval(), 1u);
    ASSERT_TRUE(timer.Enabled());

    ChaseOptions options;
    options.SmartCat = true;
    std::size_t heapAfterWarmUp = 0;
    int restarts = 0;
    for (int tick = 1; tick <= kTicks; ++tick) {
        // The user switches the options now and then.
        options.GreedCat = (tick / 5000) % 2 == 1;
        options.SmartMouse = (tick / 20000) % 2 == 0;

        ChaseTick(*w, options, ui, random, timer, image.canvas());

        // Edits between ticks.
        if (tick % 50 == 0)
            Stroke();
        if (tick % 500 == 0)
            ClickCell(Cell(1, kSoakXs), Cell(1, kSoakYs));
        if (tick % 2000 == 0) // a gap in the border: the robots may walk off the board
            ClickCell(Cell(0, 1) ? kSoakXs : 1, Cell(1, kSoakYs));
        if (tick % 20000 == 0)
            SeedTables(*w, random, ResetChoice::Both);
        else if (tick % 4000 == 0) // the cat learns the way to where the mouse is now
            RunTraining(*w, random, ui);
        if (tick % 25000 == 0) { // everything goes, then the robots come back
            ClearMaze(*w, ui, image.canvas());
            Place(cellCat);
            Place(cellMouse);
            StartChase(*w, "10000", timer, image.canvas());
        }
        // After a capture the mouse is placed again and the chase goes on.
        if (!timer.Enabled()) {
            Place(cellMouse);
            StartChase(*w, "10000", timer, image.canvas());
            ++restarts;
        }

        if (tick % 5000 == 0) {
            ASSERT_TRUE(BoardAsAFullRedrawDrawsIt()) << "after tick " << tick;
            ASSERT_TRUE(TablesFinite()) << "after tick " << tick;
        }
        if (tick == kWarmUpTicks)
            heapAfterWarmUp = HeapInUse();
    }

    // Nothing was written past the grid into the bytes that follow it.
    for (const std::uint8_t b : w->Extras->Align1)
        EXPECT_EQ(b, 0);
    EXPECT_EQ(ui.errors, 0);
    // The heap is where it was after the first thousand ticks, give or take
    // the status text's own buffer.
    const std::size_t heapAtEnd = HeapInUse();
    EXPECT_LE(heapAtEnd, heapAfterWarmUp + 4096) << "the heap grew by " << (heapAtEnd - heapAfterWarmUp) << " bytes";
    RecordProperty("captures", ui.captures);
    RecordProperty("restarts", restarts);
}

} // namespace
