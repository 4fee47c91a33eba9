// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures from Python: the board as mazora-render draws it (the core's
// drawing on a PixelCanvas), with the value map and its arrows on request,
// as an RGB array of (height, width, 3).
#include "Bindings.h"

#include <pybind11/numpy.h>

#include <cmath>
#include <vector>

#include "EnvironmentCore.h"
#include "WorldAccess.h"

#include "drawing/BoardDrawing.h"
#include "drawing/BoardLook.h"
#include "drawing/PixelCanvas.h"
#include "drawing/PolicyOverlay.h"
#include "model/Errors.h"

namespace py = pybind11;

namespace {

// The largest picture drawn, as mazora-render's bound.
constexpr std::int64_t kMaxPixels = 50'000'000;

// Draws into a buffer of 32-bit pixels and copies that into a new array, so the result holds no
// pointer into the buffer or the world.
py::array_t<std::uint8_t> Picture(const BoardLook& look, bool policy)
{
    const World& world = look.world();
    const int width = PictureWidth(world), height = PictureHeight(world);
    // Multiplied in 64 bits, since the product of two ints could overflow, and tested before the
    // buffer is allocated: 10000 x 5000 is exactly the bound and still drawn.
    if (std::int64_t(width) * height > kMaxPixels)
        throw ERefused("a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels is larger than the " + std::to_string(kMaxPixels) + " pixels drawn");
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), 0xFFFFFFFFu);
    PixelCanvas canvas(pixels.data(), width, height, width, clWhite);
    PaintBoard(look, canvas);
    if (policy)
        DrawPolicyOverlay(look, canvas);
    py::array_t<std::uint8_t> rgb({py::ssize_t(height), py::ssize_t(width), py::ssize_t(3)});
    auto out = rgb.mutable_unchecked<3>();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A pixel holds red, green and blue from its third byte down: 0xFF112233 gives 0x11,
            // 0x22, 0x33. The narrowing casts cut off the bytes above, the topmost one included.
            const std::uint32_t p = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            out(y, x, 0) = std::uint8_t(p >> 16);
            out(y, x, 1) = std::uint8_t(p >> 8);
            out(y, x, 2) = std::uint8_t(p);
        }
    return rgb;
}

// A cat's table of (states, 5) finite weights into 'world'.
void TakeTable(World& world, const py::array_t<double, py::array::forcecast>& table)
{
    // The view writes through to the world given, which is why both callers pass a copy they made
    // for this one picture.
    const TableView view = CatTableOf(world);
    if (table.ndim() != 2 || table.shape(0) != view.rows || table.shape(1) != 5) {
        std::string shape;
        for (py::ssize_t d = 0; d < table.ndim(); ++d)
            shape += (d ? ", " : "") + std::to_string(table.shape(d));
        throw ERefused("a table of this world has the shape (" + std::to_string(view.rows) + ", 5), not (" + shape +
                       ")");
    }
    const auto in = table.unchecked<2>();
    for (int s = 0; s < view.rows; ++s)
        for (int a = 0; a < 5; ++a) {
            // Weights are checked and stored one by one, so a refusal at state 3 leaves states 0
            // to 2 already replaced in the copy, which the caller then drops.
            if (!std::isfinite(in(s, a)))
                throw ERefused("the table holds a weight that is not a finite number (state " + std::to_string(s) +
                               ", action " + std::to_string(a) + ")");
            // Rows lie rowStride weights apart, which need not be 5: state 2, action 3 is at 2 *
            // rowStride + 3.
            view.first[std::size_t(s) * std::size_t(view.rowStride) + std::size_t(a)] = in(s, a);
        }
}

py::array_t<std::uint8_t> RenderWorld(const WorldHandle& handle, bool policy, const py::object& table)
{
    const World& world = handle.Ready();
    // With no table given the world's own weights are drawn and no copy is made; they need
    // checking just when the overlay is to show them.
    if (table.is_none()) {
        if (policy)
            CheckTablesFinite(world);
        return Picture(BoardLook(world), policy);
    }
    const std::unique_ptr<World> copy = CopyOfWorld(world);
    TakeTable(*copy, table.cast<py::array_t<double, py::array::forcecast>>());
    return Picture(BoardLook(*copy), policy);
}

} // namespace

py::array_t<std::uint8_t> RenderEnvironment(const EnvironmentCore& environment, bool policy, const py::object& table)
{
    const World& world = environment.Taken();
    // Cells count from 1, so 0 names none: it is passed until the first reset. After an episode
    // has ended the cat is still drawn at the cell where its last step left it.
    const std::int32_t cat = environment.EpisodeOver() && environment.Episode() == 0 ? 0 : environment.State() + 1;
    if (table.is_none())
        return Picture(BoardLook(world, cat), policy);
    const std::unique_ptr<World> copy = CopyOfWorld(world);
    // The cast converts other number types, so a table of integers or float32 is taken too, unlike
    // the watched table of a recording.
    TakeTable(*copy, table.cast<py::array_t<double, py::array::forcecast>>());
    return Picture(BoardLook(*copy, cat), policy);
}

void BindPictures(py::module_& m)
{
    // The overlay is on by default here, while EnvCore's render leaves it off. RenderEnvironment
    // is reached through that method and is not registered here.
    m.def("render", &RenderWorld, py::arg("world"), py::arg("policy") = true, py::arg("table") = py::none());
}
