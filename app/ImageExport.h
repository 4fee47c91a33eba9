// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File/Export image...: the board as a PNG or SVG picture, as it is drawn
// now: the maze, and the value map while View/Show policy is on. At the
// maze's own cell size a PNG is the board image itself, pixel for pixel
// (cell numbers included while shown) whenever that image holds the whole
// board; otherwise, at another cell size, or as SVG, the board is drawn again
// by the same drawing code, without cell numbers. The kind follows the
// name's ending. A PNG is encoded a band of rows at a time from the board's
// tiles, or, at another cell size, drawn a band at a time (drawing/TiledPng.h):
// no flat copy of the picture is made and any board can be exported.

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

class CommandContext;
class FileSystem;
class ViewCommands;
struct World;

class ImageExport : public QObject {
    Q_OBJECT

public:
    ImageExport(CommandContext& context, ViewCommands& view, QObject* parent = nullptr);

    // The board at 'cellSize' pixels a cell as the bytes of a PNG file (see
    // above), made from the tiles.
    std::vector<std::uint8_t> BoardPng(int cellSize) const;
    // The same as an SVG document.
    std::string BoardSvg(int cellSize) const;

public slots:
    // Asks for the cell size (the maze's own offered) and the file name.
    void Export();

private:
    CommandContext& context_;
    ViewCommands& view_;
    FileSystem& files_;
};
