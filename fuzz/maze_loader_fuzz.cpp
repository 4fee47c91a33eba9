// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a maze file. The loader either refuses them with one of
// the program's errors or yields a maze within every bound, whose image is
// the first record's bytes unchanged; Open then draws it and copies the
// tables without leaving the grid or the tables (the sanitizers watch).
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "InputFile.h"
#include "commands/BoardCommands.h"
#include "commands/FileCommands.h"
#include "drawing/PixelCanvas.h"
#include "model/EditSession.h"
#include "model/Errors.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"
#include "model/World.h"

namespace {

class OpenAnswer : public UserInterface {
public:
    void SetStatusText(const std::string&) override {}
    std::string StatusText() const override { return {}; }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void ShowMessage(const std::string&) override {}
    bool Confirm(const std::string&) override { return false; }
    void Inform(const std::string&) override {}
    void ShowError(const std::string&) override {}
    std::optional<std::string> OpenFileName() override { return "in.mzr"; }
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
};

void Require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "maze_loader_fuzz: %s\n", what);
        std::abort();
    }
}

// The bounds every accepted maze keeps, stated here once more on their own.
void RequireWithinBounds(const TMazeRecord& m)
{
    Require(m.XSize >= 1 && m.XSize <= 100, "width outside 1..100");
    Require(m.YSize >= 1 && m.YSize <= 100, "height outside 1..100");
    Require(m.XSize * m.YSize <= 3500, "more cells than table rows");
    for (int s = 1; s <= m.XSize * m.YSize; ++s)
        for (int a = 0; a < 5; ++a)
            Require(std::isfinite(m.StoredMouseTable[s][a]) && std::isfinite(m.StoredCatTable[s][a]),
                    "a board weight is not finite");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);

    std::unique_ptr<TMazeRecord> maze;
    try {
        maze = DecodeMaze(bytes);
    } catch (const MazoraError&) {
        return 0;
    }
    RequireWithinBounds(*maze);
    Require(EncodeMaze(*maze) == std::vector<std::uint8_t>(data, data + MazeRecordSize),
            "the image does not round-trip");

    // The whole Open over a world, then a drawing of the result.
    static std::vector<std::uint32_t> pixels(128 * 96);
    PixelCanvas canvas(pixels.data(), 128, 96, 128, clWhite);
    auto world = std::make_unique<World>();
    InputFile file(bytes);
    OpenAnswer ui;
    EditSession session;
    OpenMaze(*world, session, ui, canvas, file);
    Require(world->MazeReady, "an accepted file did not open");
    // The world keeps the robots beside the terrain; its record is the file's.
    Require(std::memcmp(MazeRecordOf(*world).get(), maze.get(), sizeof(TMazeRecord)) == 0, "Open holds another maze");
    Require(world->BoardWidth == maze->CellSize * maze->XSize, "board width");
    DrawCellNumbers(*world, canvas);
    return 0;
}
