// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as live training shows it: the cat on the cell it trains from
// now (its own cell shows as the empty or reward cell beneath it while it is
// elsewhere), the value map when asked, the cells of the episode going on as a fading
// trail (a ring just inside the cell's square, wider and stronger the more
// recently the cat entered it, leaving the arrow inside readable), and, while
// a step is explained, the frames of its two cells, labelled "s" and "s'".
// The live maze is what is drawn, through a BoardLook that shows the cat
// where it trains; the world is only read.

#include <cstdint>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/PolicyOverlay.h"
#include "model/RobotGrid.h"

struct Terrain;
struct World;

struct TrailMark {
    std::int32_t state = 0;
    double freshness = 1; // 1: entered with the last step .. 0: long ago
};

// A cell's largest eligibility trace, as a share of the largest on the
// board (1: the largest).
struct TraceMark {
    std::int32_t state = 0;
    double level = 1;
};

struct LiveMarks {
    std::int32_t cat = 0; // the state the cat trains from now; 0: its own cell
    std::vector<TrailMark> trail;
    // The traces overlay (View/Show traces): a bar along the foot of each
    // cell's square, inside the trail's ring, as long as the cell's level.
    std::vector<TraceMark> traces;
    // The explained step's state and next state; 0: none shown.
    std::int32_t stepFrom = 0, stepTo = 0;
};

inline constexpr TColor TrailColor{214, 32, 120};
inline constexpr TColor StepFrameColor{255, 0, 0};
inline constexpr TColor TraceColor{230, 110, 0};

// Draws the whole board.
void PaintLiveBoard(const World& world, Canvas& canvas, const LiveMarks& marks, bool valueMap);
// The frames of an explained step's state and next state (0: none) over
// the board, labelled "s" and "s'" ("s=s'" on one cell).
void PaintStepFrames(const Terrain& maze, Canvas& canvas, std::int32_t from, std::int32_t to);

// Draws the frames of live training one after another on one canvas: it
// keeps what each cell's square shows after a frame (its robot and ground,
// the value map's shade and arrow, the trail's ring, the wind's arrows over
// the top row), and the next frame repaints only the squares whose picture
// differs, with the same pixels the whole board's redraw (PaintLiveBoard)
// gives. It redraws the whole board when it cannot know what the canvas
// shows: the first frame, a canvas other than a PixelCanvas or one drawn on
// by anyone else since (PixelCanvas::Changes), another size or cell size,
// the value map turned on or off, and frames with an explained step.
class LiveBoardPainter {
public:
    void Paint(const World& world, Canvas& canvas, const LiveMarks& marks, bool valueMap);
    // The next frame redraws the whole board.
    void Forget() { kept_ = false; }
    // The squares the last frame repainted; -1 after a whole board's redraw.
    int Repainted() const { return repainted_; }

private:
    struct Square {
        std::uint8_t ground = 0;
        Robot robot = Robot::None;
        bool mapped = false; // the value map paints it
        PolicyMark mark;
        int trailWidth = 0; // 0: no ring
        TColor trail;
        int traceLength = 0; // the traces overlay's bar; 0: none
        // The top row's: the wind's arrows and the colours their rims go on.
        int wind = 0;
        TColor windUnder, windUnderMap;
        friend bool operator==(const Square&, const Square&) = default;
    };
    // What every square shows in the frame of 'marks'; false when the
    // trail names a cell twice (its rings would overlap).
    bool Picture(const World& world, const LiveMarks& marks, bool valueMap, std::vector<Square>& squares);
    void Keep(const World& world, const Canvas& canvas, bool valueMap);

    bool kept_ = false;
    const Canvas* canvas_ = nullptr;
    std::uint64_t changes_ = 0;
    int columns_ = 0, rows_ = 0, cellSize_ = 0, width_ = 0, height_ = 0;
    bool valueMap_ = false;
    std::vector<Square> shown_, next_;
    std::vector<std::uint32_t> trailStamp_;
    std::uint32_t stamp_ = 0;
    int repainted_ = -1;
};

// The width of the trail's ring in a cell of 'cs' pixels.
int TrailWidth(int cs, double freshness);
// The length of the traces overlay's bar for a level in a cell of 'cs'
// pixels: at least 1 for any level above 0, the room inside the widest
// ring for 1; 0 where the square has no room for a bar.
int TraceBarLength(int cs, double level);
