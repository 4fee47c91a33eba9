// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/PictureExport.h"

#include "commands/FileFormats.h"
#include "model/Conversions.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/World.h"

// Collects the cell size and file name for a picture and returns them only when both have passed
// their checks. The board is checked before the first question and the size before the name is
// asked for. Cancel returns nullopt, while a refused answer leaves by ERefused.
std::optional<PictureRequest> AskForPicture(const World& world, UserInterface& ui)
{
    if (!IsHoldableSize(world.Maze.XSize, world.Maze.YSize))
        throw ERefused("There is no board to export: create a maze with File/New or open one first.");
    const auto typed =
        ui.InputBox("Export image", "Cell size in pixels (1 to 255):", std::to_string(world.Maze.CellSize));
    if (!typed)
        return std::nullopt;
    std::int32_t size = 0;
    try {
        size = StrToInt(*typed);
    } catch (const MazoraError&) {
        // 0 is outside the accepted range, so text that is no integer gets the same refusal as a
        // number out of range, quoting what was typed.
        size = 0;
    }
    if (size < 1 || size > MaxCellSize)
        throw ERefused(ComposedText("The cell size is a whole number from 1 to %1, not '%2'.",
                                    {Number(MaxCellSize), Verbatim(*typed)}));
    const auto name = ui.ChooseFileToWrite("Export image", "PNG picture (*.png *.PNG);;SVG picture (*.svg *.SVG)");
    if (!name)
        return std::nullopt;
    const std::optional<PictureKind> kind = PictureKindForPath(*name);
    PictureRequest request{size, *name, kind == PictureKind::Svg};
    if (!kind)
        throw ERefused("A picture's name ends in .png or .svg: '" + *name + "' does not.");
    return request;
}
