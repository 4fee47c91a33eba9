// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drag painting in placing mode. The press on the board only notes where it
// was; while the pointer stays on that cell the gesture is still a click,
// which the release hands to ClickBoard. Once the pointer, button held, leaves
// the pressed cell the stroke begins: the press is handled as a click there
// (ClickBoard: status text, the toggle, all cells repainted), and whatever
// that did to the pressed cell is done to every cell the pointer then
// crosses:
//   - placed:  the cell gets the code where it is empty;
//   - cleared: the cell is emptied where it holds that code;
//   - neither: nothing happens for the rest of the stroke.
// Each cell is touched at most once a stroke (the pressed cell counts as
// touched) and only its square is repainted. A fast pointer that skips cells
// still covers every cell on the straight way between two positions.
// Positions are the board's own pixel coordinates, the ones ClickBoard takes.

#include <bitset>
#include <cstdint>
#include <optional>
#include <utility>

#include "drawing/Canvas.h"
#include "model/MazeRecord.h"
#include "model/UserInterface.h"

struct EditSession;
struct World;

class PaintStroke {
public:
    enum class Effect { None, Place, Clear };

    // The left button went down at (x, y): a new gesture, nothing changed yet.
    void Press(const World& world, std::int32_t x, std::int32_t y);

    // The pointer moved to (x, y) with the button held. Outside placing mode
    // nothing happens, so the gesture stays a click.
    void DragTo(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, std::int32_t x, std::int32_t y);

    // The button went up; the gesture keeps telling whether it was a stroke
    // until the next press.
    void Release() { pressed_ = false; }

    // Whether the gesture left the pressed cell: then its release is no click.
    bool Started() const { return started_; }
    Effect StrokeEffect() const { return effect_; }

private:
    using Cell = std::optional<std::pair<int, int>>;

    void Begin(World& world, EditSession& session, UserInterface& ui, Canvas& canvas);
    void Walk(World& world, Canvas& canvas, std::int32_t x, std::int32_t y);
    void Touch(World& world, Canvas& canvas, int x, int y);

    bool pressed_ = false;
    bool started_ = false;
    Effect effect_ = Effect::None;
    std::int32_t code_ = 0;
    std::int32_t pressX_ = 0, pressY_ = 0;
    Cell pressCell_;
    std::int32_t lastX_ = 0, lastY_ = 0;
    std::bitset<std::size_t(GridSize) * GridSize> touched_;
};
