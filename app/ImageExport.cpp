/*
 * Turns the board into PNG or SVG bytes and writes them to a file the user names. Export gets the
 * request, has BoardPicture or BoardSvg produce the whole picture in memory, and only then writes
 * it. Redrawing works on a copy of the world set to the requested cell size, so the live world and
 * its window keep theirs. BoardPicture skips that copy when the image already on screen will do.
 */
#include "app/ImageExport.h"

#include <QBuffer>
#include <QFile>
#include <QRect>

#include <memory>
#include <span>
#include <vector>

#include "app/BoardView.h"
#include "app/BoardWidget.h"
#include "app/CommandContext.h"
#include "app/CoreColor.h"
#include "app/ImageCanvas.h"
#include "app/ViewCommands.h"
#include "commands/BoardCommands.h"
#include "commands/PictureExport.h"
#include "drawing/PolicyOverlay.h"
#include "drawing/SvgCanvas.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/MazeFile.h"
#include "model/World.h"

namespace {

// The world as drawn at 'cellSize': the board's field follows the cells.
std::unique_ptr<World> AtCellSize(const World& world, int cellSize)
{
    // BoardWidth and BoardHeight are set along with CellSize because they are fields of their own
    // and would keep the old size. The cell size has to fit in eight bits, as the cast keeps no
    // more.
    auto copy = std::make_unique<World>(world);
    copy->Maze.CellSize = std::uint8_t(cellSize);
    copy->BoardWidth = cellSize * copy->Maze.XSize;
    copy->BoardHeight = cellSize * copy->Maze.YSize;
    return copy;
}

void CheckPictureSize(QSize size)
{
    // The product is taken in 64 bits: 50000 x 50000 is 2.5 billion, beyond a 32-bit int. Exactly
    // kMaxPixels still passes; a size with a zero or negative side is refused.
    if (size.isEmpty() || std::int64_t(size.width()) * size.height() > ImageExport::kMaxPixels)
        throw ERefused("A picture of " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                       " pixels is too large to export: choose a smaller cell size.");
}

std::span<const std::uint8_t> Bytes(const QByteArray& data)
{
    // Only a view: 'data' must outlive the span and stay unchanged while it is used.
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())};
}

} // namespace

ImageExport::ImageExport(CommandContext& context, ViewCommands& view, QObject* parent)
    : QObject(parent), context_(context), view_(view), files_(RealFileSystem())
{
}

QImage ImageExport::BoardPicture(int cellSize) const
{
    const World& world = context_.world();
    BoardWidget* shown = context_.board().board();
    // The board as shown, when it holds the whole board at this size.
    const QRect own(QPoint(0, 0), BoardExtent(world));
    if (cellSize == world.Maze.CellSize && QRect(QPoint(0, 0), shown->ImageSize()).contains(own)) {
        CheckPictureSize(own.size());
        return shown->ImageOf(own).convertToFormat(QImage::Format_RGB32);
    }
    const std::unique_ptr<World> copy = AtCellSize(world, cellSize);
    const QSize extent = BoardExtent(*copy);
    // Checked before the drawing surface is set up, so a refused size costs no large image.
    CheckPictureSize(extent);
    // A board of its own, never shown, drawn as the window draws its own.
    BoardWidget board;
    board.setPalette(shown->palette());
    board.setFont(shown->font());
    // The canvas asks for its size through the lambda, which refers to 'extent', so 'extent' has
    // to live as long as the canvas.
    ImageCanvas canvas(board, [&] { return extent; });
    canvas.Erase();
    ::DrawBoard(*copy, canvas);
    // The overlay comes after DrawBoard so that it lies on top of the cells.
    if (view_.PolicyShown())
        DrawPolicyOverlay(*copy, canvas);
    return board.ImageOf(QRect(QPoint(0, 0), extent)).convertToFormat(QImage::Format_RGB32);
}

std::string ImageExport::BoardSvg(int cellSize) const
{
    const std::unique_ptr<World> copy = AtCellSize(context_.world(), cellSize);
    const QSize extent = BoardExtent(*copy);
    CheckPictureSize(extent);
    SvgCanvas canvas(extent.width(), extent.height(), ToTColor(context_.board().board()->Background()));
    ::DrawBoard(*copy, canvas);
    if (view_.PolicyShown())
        DrawPolicyOverlay(*copy, canvas);
    return canvas.Document();
}

void ImageExport::Export()
{
    CommandContext& c = context_;
    c.Guard([&] {
        const std::optional<PictureRequest> request = AskForPicture(c.world(), c.ui());
        if (!request)
            return;
        QByteArray data;
        if (request->svg) {
            data = QByteArray::fromStdString(BoardSvg(request->cellSize));
        } else {
            // The buffer writes straight into 'data' and ends with this block, before 'data' is
            // read.
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            if (!BoardPicture(request->cellSize).save(&buffer, "PNG"))
                throw ERefused("The picture could not be encoded as PNG.");
        }
        // Reached only with a complete picture: a cancelled request, a refused size or a failed
        // encoding leaves before any file is touched.
        WriteWholeFile(files_, request->path, Bytes(data));
    });
}
