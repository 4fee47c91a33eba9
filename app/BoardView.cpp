// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardView.h"

#include <QFont>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/BoardAccessible.h"
#include "app/BoardKeyboard.h"
#include "app/BoardWidget.h"
#include "app/ImageCanvas.h"
#include "drawing/PolicyCellReport.h"
#include "model/MazeRecord.h"
#include "model/World.h"

namespace {

// The largest board any drawing can reach: the grid's cells of the largest
// size, plus the grid line on the far edge.
constexpr std::int64_t kMaxExtent = std::int64_t(MaxGridIndex) * std::numeric_limits<std::uint8_t>::max() + 1;

constexpr std::array<double, 15> kZoomSteps{1.0 / 16, 0.125, 0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1.0,
                                            1.25,     1.5,   2.0,  3.0,     4.0, 6.0,     8.0};

} // namespace

BoardView::BoardView(World& world, QWidget* area, QObject* parent) : QObject(parent), world_(world)
{
    scroll_ = new QScrollArea(area);
    scroll_->setObjectName("BoardScroll");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(false);
    board_ = new BoardWidget;
    board_->setObjectName("Board");
    // The cell numbers are drawn in the controls' font.
    QFont controlFont = board_->font();
    controlFont.setPixelSize(11);
    board_->setFont(controlFont);
    scroll_->setWidget(board_);
    scroll_->viewport()->installEventFilter(board_);
    canvas_ = std::make_unique<ImageCanvas>(*board_, [this] { return Extent(); });
    connect(board_, &BoardWidget::zoomStepsRequested, this, &BoardView::ZoomSteps);

    InstallBoardAccessibility();
    keyboard_ = new BoardKeyboard(
        *board_,
        [this] {
            return BoardCells{std::clamp<int>(world_.Maze.XSize, 0, MaxGridIndex),
                              std::clamp<int>(world_.Maze.YSize, 0, MaxGridIndex), world_.Maze.CellSize};
        },
        [this](int x, int y) { return QString::fromStdString(CellSpokenText(world_, x, y).value_or(std::string())); });
    connect(keyboard_, &BoardKeyboard::cursorMoved, this, &BoardView::KeepCellInView);
}

// Defined here because the header only declares ImageCanvas, and unique_ptr needs the full type to
// delete it.
BoardView::~BoardView() = default;

Canvas& BoardView::canvas() { return *canvas_; }

QSize BoardView::Extent() const { return BoardExtent(world_); }

// Works in 64 bits so that the products cannot overflow before the final clamp. With 10 cells of
// 20 pixels and a BoardWidth of 150 the width is max(150, 10 * 20 + 1) = 201.
QSize BoardExtent(const World& world_)
{
    const auto& maze = world_.Maze;
    const std::int64_t cs = maze.CellSize;
    const std::int64_t xs = std::clamp<std::int64_t>(maze.XSize, 0, MaxGridIndex);
    const std::int64_t ys = std::clamp<std::int64_t>(maze.YSize, 0, MaxGridIndex);
    const std::int64_t w = std::max<std::int64_t>(world_.BoardWidth, xs * cs + 1);
    const std::int64_t h = std::max<std::int64_t>(world_.BoardHeight, ys * cs + 1);
    return QSize(int(std::clamp<std::int64_t>(w, 0, kMaxExtent)), int(std::clamp<std::int64_t>(h, 0, kMaxExtent)));
}

void BoardView::ShowChanges()
{
    board_->SetGridPitch(world_.Maze.CellSize);
    QRegion damage = canvas_->TakeDamageRegion();
    if (damage.isEmpty())
        return;
    if (overlay_)
        damage += overlay_(damage);
    board_->ShowImageRegion(damage);
}

double BoardView::Zoom() const { return board_->Zoom(); }

void BoardView::ZoomSteps(int steps)
{
    const double now = board_->Zoom();
    constexpr double kSame = 1e-9;
    const int last = int(kZoomSteps.size()) - 1;
    // The first step of the list past the factor now in the direction asked
    // for, then the rest of 'steps' on; a factor between two steps or beyond
    // the list (after Fit) counts as lying between them. Past either end of
    // the list the zoom stays: out never enlarges, in never shrinks.
    int at = -1;
    if (steps > 0) {
        for (int i = last; i >= 0; --i)
            if (kZoomSteps[std::size_t(i)] > now + kSame)
                at = i;
        if (at < 0)
            return;
        at += steps - 1;
    } else if (steps < 0) {
        for (int i = 0; i <= last; ++i)
            if (kZoomSteps[std::size_t(i)] < now - kSame)
                at = i;
        if (at < 0)
            return;
        at += steps + 1;
    } else {
        return;
    }
    board_->SetZoom(kZoomSteps[std::size_t(std::clamp(at, 0, last))]);
}

void BoardView::ZoomIn() { ZoomSteps(1); }

void BoardView::ZoomOut() { ZoomSteps(-1); }

void BoardView::FitToView()
{
    board_->SetGridPitch(world_.Maze.CellSize);
    const QSize content = board_->Content().expandedTo(Extent());
    // The viewport as large as it is without scroll bars: a fitted board
    // needs none.
    const QSize visible = scroll_->maximumViewportSize();
    if (content.width() <= 0 || content.height() <= 0 || visible.isEmpty())
        return;
    // A hair under the exact ratio, so the zoomed size rounded up still fits.
    const double zoom =
        std::min(double(visible.width()) / content.width(), double(visible.height()) / content.height()) * (1.0 - 1e-9);
    board_->SetZoom(std::clamp(zoom, BoardWidget::MinZoom, BoardWidget::MaxZoom));
}

void BoardView::KeepCellInView(int x, int y)
{
    const int cs = world_.Maze.CellSize;
    if (cs <= 0 || x < 1 || y < 1)
        return;
    // The extra pixel takes in the grid line on the far side. Cell (3, 2) of size 20 is the image
    // rectangle at (40, 20), 21 pixels each way.
    const QRect cell = board_->WidgetRectOf(QRect((x - 1) * cs, (y - 1) * cs, cs + 1, cs + 1));
    // Most ticks find the cat in view already: nothing to scroll.
    if (QRect(-board_->pos(), scroll_->viewport()->size()).contains(cell))
        return;
    const QPoint middle = cell.center();
    // The margins are half the cell plus 8 pixels, so the whole cell comes into view with a little
    // space around it.
    scroll_->ensureVisible(middle.x(), middle.y(), cell.width() / 2 + 8, cell.height() / 2 + 8);
}
