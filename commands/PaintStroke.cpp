// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/PaintStroke.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "commands/Placing.h"
#include "drawing/BoardDrawing.h"
#include "model/EditSession.h"
#include "model/Grid.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

// Positions are held to a little beyond the largest board (100 cells of 255
// pixels), so a walk between two of them stays short whatever is passed in.
constexpr std::int32_t kLowest = -2;
// 100 * 255 + 2 = 25502, so one walk takes at most 25504 steps, from -2 to 25502.
constexpr std::int32_t kHighest = MaxGridIndex * MaxCellSize + 2;

std::int32_t Held(std::int32_t v) { return std::clamp(v, kLowest, kHighest); }

} // namespace

void PaintStroke::Press(const World& world, std::int32_t x, std::int32_t y)
{
    pressed_ = true;
    started_ = false;
    effect_ = Effect::None;
    code_ = 0;
    // The press is kept unclamped because Begin passes it to ClickBoard as the click; only the
    // start of the walk is clamped.
    pressX_ = x;
    pressY_ = y;
    pressCell_ = PlacingCell(world, x, y);
    lastX_ = Held(x);
    lastY_ = Held(y);
    touched_.reset();
}

void PaintStroke::DragTo(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, std::int32_t x,
                         std::int32_t y)
{
    if (!pressed_ || !session.PlacingActive)
        return;
    if (!started_) {
        // No cell equals no cell: a press off the board stays a click until the pointer enters a
        // cell, and leaving the board from a cell starts the stroke.
        if (PlacingCell(world, x, y) == pressCell_)
            return;
        Begin(world, session, ui, canvas);
    }
    Walk(world, canvas, x, y);
}

void PaintStroke::Begin(World& world, EditSession& session, UserInterface& ui, Canvas& canvas)
{
    started_ = true;
    // Held for the whole stroke, so Touch goes on using the code the click was made with.
    code_ = session.PaintCode;
    // The pressed cell as the click will find it, before and after.
    const Cell cell = PlacingCell(world, pressX_, pressY_);
    const std::uint8_t before = cell ? RecordCode(world, cell->first, cell->second) : cellEmpty;
    ClickBoard(world, session, ui, canvas, pressX_, pressY_);
    if (!cell)
        return;
    touched_.set(std::size_t(cell->first) * GridSize + std::size_t(cell->second));
    const std::uint8_t after = RecordCode(world, cell->first, cell->second);
    // The effect is read from what the click did to the cell. With the wall code, empty to wall
    // gives Place and wall to empty gives Clear; a cell of another kind is unchanged and gives
    // None. A cat lifted off a reward cell uncovers the reward, so that stroke clears nothing
    // either.
    if (before == cellEmpty && after != cellEmpty && after == code_)
        effect_ = Effect::Place;
    else if (before != cellEmpty && before == code_ && after == cellEmpty)
        effect_ = Effect::Clear;
}

void PaintStroke::Walk(World& world, Canvas& canvas, std::int32_t x, std::int32_t y)
{
    const std::int32_t toX = Held(x), toY = Held(y);
    const std::int32_t dx = toX - lastX_, dy = toY - lastY_;
    // The longer axis sets the number of steps. From (10, 10) to (14, 12) n is 4, and the points
    // are (11, 11), (12, 11), (13, 12) and (14, 12). Without movement n is 0 and the loop, with
    // its division, is skipped.
    const std::int32_t n = std::max(std::abs(dx), std::abs(dy));
    // One pixel at a time along the straight way, so no cell is jumped over.
    for (std::int32_t i = 1; i <= n && effect_ != Effect::None; ++i) {
        const double t = double(i) / n;
        const auto px = std::int32_t(lastX_ + std::lround(dx * t));
        const auto py = std::int32_t(lastY_ + std::lround(dy * t));
        if (const Cell cell = PlacingCell(world, px, py))
            Touch(world, canvas, cell->first, cell->second);
    }
    lastX_ = toX;
    lastY_ = toY;
}

void PaintStroke::Touch(World& world, Canvas& canvas, int x, int y)
{
    const std::size_t bit = std::size_t(x) * GridSize + std::size_t(y);
    if (touched_.test(bit))
        return;
    // Marked before the codes are compared, so a cell that doesn't suit the effect is not looked
    // at again either.
    touched_.set(bit);
    const std::uint8_t shown = RecordCode(world, x, y);
    if (effect_ == Effect::Place && shown == cellEmpty) {
        const auto code = static_cast<std::uint8_t>(code_);
        PutRecordCode(world, x, y, code);
        if (code == cellReward)
            world.Lesson.rewardValue[std::size_t(x)][std::size_t(y)] = world.Lesson.lastRewardValue;
    } else if (effect_ == Effect::Clear && shown == code_) {
        ClearShownCell(world, x, y);
    }
    PaintCellSquare(world, canvas, x, y);
}
