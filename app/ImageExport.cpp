// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImageExport.h"

#include <QCoreApplication>
#include <QRect>

#include <memory>
#include <span>
#include <vector>

#include "app/BoardView.h"
#include "app/BoardWidget.h"
#include "app/CommandContext.h"
#include "app/CoreColor.h"
#include "app/ViewCommands.h"
#include "commands/BoardCommands.h"
#include "commands/PictureExport.h"
#include "drawing/PolicyOverlay.h"
#include "drawing/SvgCanvas.h"
#include "drawing/TiledPng.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/MazeFile.h"
#include "model/World.h"
#include "qtcanvas/QtTextBandCanvas.h"

namespace {

// The board's font as its image canvas draws with it: unantialiased.
QFont BoardTextFont(const QWidget& board)
{
    QFont font = board.font();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The world as drawn at 'cellSize': the board's field follows the cells.
std::unique_ptr<World> AtCellSize(const World& world, int cellSize)
{
    // The live world is copied, so neither the maze in work nor its window sees the other cell
    // size.
    auto copy = std::make_unique<World>(world);
    // The cell size is stored as one byte, so callers must stay within 255: 256 would be stored as
    // 0 while the two lines below still used 256.
    copy->Maze.CellSize = std::uint8_t(cellSize);
    // With 30 columns and 20 rows at 12 pixels a cell the field becomes 360 by 240.
    copy->BoardWidth = cellSize * copy->Maze.XSize;
    copy->BoardHeight = cellSize * copy->Maze.YSize;
    return copy;
}

// PNG's own bound, far beyond any board's picture.
void CheckPictureSize(QSize size)
{
    // isEmpty holds when either side is zero or negative, so a board without pixels is refused
    // here too, before any encoding starts.
    if (size.isEmpty() || size.width() > kPngMaxSide || size.height() > kPngMaxSide)
        throw ERefused(
            QCoreApplication::translate(
                "ImageExport", "A picture of %1 x %2 pixels has more than the %3 rows or columns a PNG picture holds.")
                .arg(size.width())
                .arg(size.height())
                .arg(2147483647)
                .toStdString());
}

// The first width x height pixels of 'pixels' as a PNG file's bytes.
std::vector<std::uint8_t> PngOf(const TiledPixels& pixels, QSize size, QColor outside)
{
    std::vector<std::uint8_t> png;
    // The writer hands over the file in pieces, which the sink appends in order. It reports a
    // failure as text, so an empty string means success.
    const std::string failure =
        WriteTiledPng(pixels, size.width(), size.height(), outside.rgb(), [&png](std::span<const std::uint8_t> bytes) {
            png.insert(png.end(), bytes.begin(), bytes.end());
            return true;
        });
    if (!failure.empty())
        throw ERefused(QCoreApplication::translate("ImageExport", "The picture could not be encoded as PNG: %1.")
                           .arg(QString::fromStdString(failure))
                           .toStdString());
    return png;
}

// The span borrows the array's memory, so the QByteArray must outlive it and stay unchanged
// meanwhile.
std::span<const std::uint8_t> Bytes(const QByteArray& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())};
}

} // namespace

ImageExport::ImageExport(CommandContext& context, ViewCommands& view, QObject* parent)
    : QObject(parent), context_(context), view_(view), files_(RealFileSystem())
{
}

std::vector<std::uint8_t> ImageExport::BoardPng(int cellSize) const
{
    const World& world = context_.world();
    BoardWidget* shown = context_.board().board();
    // The board as shown, when it holds the whole board at this size.
    const QRect own(QPoint(0, 0), BoardExtent(world));
    // The widget's image may be larger than the board, so the test is containment, not equality:
    // an image of 800 x 600 serves a board of 360 x 240, and PngOf cuts it to the board's size. An
    // image too small in either direction leads to the redrawing below.
    if (cellSize == world.Maze.CellSize && QRect(QPoint(0, 0), shown->ImageSize()).contains(own)) {
        CheckPictureSize(own.size());
        return PngOf(shown->Pixels(), own.size(), shown->Background());
    }
    const std::unique_ptr<World> copy = AtCellSize(world, cellSize);
    const QSize extent = BoardExtent(*copy);
    CheckPictureSize(extent);
    // Drawn as the window draws its own board, a band of rows at a time, so
    // that only a band is ever held besides the encoded bytes.
    const TColor background = ToTColor(shown->Background());
    std::vector<std::uint8_t> png;
    const std::string failure = WriteBandedPng(
        extent.width(), extent.height(),
        [&](int top, int count) {
            // DrawShownBoard is told nothing of bands and draws in whole-board coordinates. The
            // canvas therefore gets the full extent as well as the first row and the row count of
            // its own band.
            return std::make_unique<QtTextBandCanvas>(BoardTextFont(*shown), extent.width(), extent.height(),
                                                      background, top, count);
        },
        [&](Canvas& canvas) { view_.DrawShownBoard(*copy, canvas); },
        [&png](std::span<const std::uint8_t> bytes) {
            png.insert(png.end(), bytes.begin(), bytes.end());
            return true;
        });
    if (!failure.empty())
        throw ERefused(QCoreApplication::translate("ImageExport", "The picture could not be encoded as PNG: %1.")
                           .arg(QString::fromStdString(failure))
                           .toStdString());
    return png;
}

std::string ImageExport::BoardSvg(int cellSize) const
{
    // Even at the maze's own cell size the board is drawn anew, since an SVG is built from drawing
    // calls and not from the widget's pixels.
    const std::unique_ptr<World> copy = AtCellSize(context_.world(), cellSize);
    const QSize extent = BoardExtent(*copy);
    CheckPictureSize(extent);
    SvgCanvas canvas(extent.width(), extent.height(), ToTColor(context_.board().board()->Background()));
    view_.DrawShownBoard(*copy, canvas);
    return canvas.Document();
}

void ImageExport::Export()
{
    CommandContext& c = context_;
    // The question, the drawing and the writing all run inside Guard, so an ERefused from any of
    // them reaches Guard before it can leave this slot.
    c.Guard([&] {
        const std::optional<PictureRequest> request = AskForPicture(c.world(), c.ui());
        if (!request)
            return;
        // Either picture is complete in memory before WriteWholeFile is called, so a refusal while
        // drawing or encoding comes before the file is written.
        if (request->svg) {
            // Held in a named variable because Bytes returns a view into it that must stay valid
            // during the write.
            const QByteArray data = QByteArray::fromStdString(BoardSvg(request->cellSize));
            WriteWholeFile(files_, request->path, Bytes(data));
        } else {
            WriteWholeFile(files_, request->path, BoardPng(request->cellSize));
        }
    });
}
