// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExamplePicture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <memory>

#include "commands/DocumentFiles.h"
#include "drawing/BoardDrawing.h"
#include "drawing/PixelCanvas.h"
#include "model/Grid.h"
#include "model/PosixFileSystem.h"
#include "model/World.h"

namespace {

// Turns a maze file into a small picture and remembers the result for the whole process. The
// drawing opens the file into a world of its own, so no window's maze is touched, then picks a
// cell size and paints the board straight into an image's memory. The lookup around it holds a
// static map with no lock, so its calls must not overlap on several threads. A failed opening
// gives a null image, which is remembered like a picture until the file or the side asked for
// changes.
QImage DrawExample(const QString& path, int side)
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
    // Rounded down, but at least 2: 25 columns in 160 pixels get cells of 6 and a board 150 wide,
    // while 100 columns get 2 and a board of 200.
    const int cs = std::max(2, side / std::max(xs, ys));
    // CellSize is set from 8 bits, so a larger size would wrap around without the cap at 255.
    world->Maze.CellSize = std::uint8_t(std::min(cs, 255));
    world->BoardWidth = xs * world->Maze.CellSize;
    world->BoardHeight = ys * world->Maze.CellSize;
    QImage picture(world->BoardWidth + 1, world->BoardHeight + 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The canvas draws into the picture's own pixels and takes its row length in pixels: bytes per
    // line over the 4 bytes of an RGB32 pixel.
    PixelCanvas canvas(reinterpret_cast<std::uint32_t*>(picture.bits()), picture.width(), picture.height(),
                       int(picture.bytesPerLine() / 4), clWhite);
    PaintBoard(*world, canvas);
    return picture;
}

} // namespace

// Every window's start page shows the same examples: each picture is drawn
// once per process, and again only when its file changes.
QImage ExamplePicture(const QString& path, int side)
{
    struct Drawn {
        QDateTime modified;
        qint64 size = -1;
        int side = 0;
        QImage picture;
    };
    static QHash<QString, Drawn> drawn;
    const QFileInfo file(path);
    const QDateTime modified = file.lastModified();
    const qint64 size = file.size();
    const auto found = drawn.constFind(path);
    if (found != drawn.constEnd() && found->side == side && found->modified == modified && found->size == size)
        return found->picture;
    QImage picture = DrawExample(path, side);
    // Replaces the path's earlier entry, so one side per file is remembered.
    drawn.insert(path, Drawn{modified, size, side, picture});
    return picture;
}
