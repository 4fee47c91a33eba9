// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExamplePicture.h"

#include <QFile>

#include <algorithm>
#include <memory>

#include "commands/DocumentFiles.h"
#include "drawing/BoardDrawing.h"
#include "drawing/PixelCanvas.h"
#include "model/Grid.h"
#include "model/PosixFileSystem.h"
#include "model/World.h"

QImage ExamplePicture(const QString& path, int side)
{
    auto world = std::make_unique<World>();
    try {
        PosixFileSystem files;
        OpenDocument(*world, files, QFile::encodeName(path).toStdString(), FaultNaming::InMessage);
    } catch (...) {
        return {};
    }
    const int xs = ClampSide(world->Maze.XSize), ys = ClampSide(world->Maze.YSize);
    if (xs == 0 || ys == 0)
        return {};
    const int cs = std::max(2, side / std::max(xs, ys));
    world->Maze.CellSize = std::uint8_t(std::min(cs, 255));
    world->BoardWidth = xs * world->Maze.CellSize;
    world->BoardHeight = ys * world->Maze.CellSize;
    QImage picture(world->BoardWidth + 1, world->BoardHeight + 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    PixelCanvas canvas(reinterpret_cast<std::uint32_t*>(picture.bits()), picture.width(), picture.height(),
                       int(picture.bytesPerLine() / 4), clWhite);
    PaintBoard(*world, canvas);
    return picture;
}
