// SPDX-License-Identifier: GPL-3.0-or-later
// mazora.World: files in and out through the core's registry of formats and
// its one file writer, the cells and tables as NumPy views of the world's own.
#include "Bindings.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <nlohmann/json.hpp>

#include "WorldAccess.h"

#include "commands/DocumentFiles.h"
#include "commands/FileFormats.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/MazeFile.h"
#include "model/World.h"

namespace py = pybind11;

namespace {

// Exposes a world to Python as mazora.World, where calls pass from a WorldHandle to its World and
// on to the WorldAccess functions. Opening, copying and reading a text each build a separate World
// and wrap it in a new shared handle, only once the building has succeeded. The table arrays share
// the world's memory and keep it alive, while cells and wind are copies taken at the moment of
// reading. Saving runs its checks and gathers all bytes first, and writes the file as its last
// step.
std::shared_ptr<WorldHandle> OpenWorld(const std::string& path)
{
    auto world = NewWorld();
    const FileFormat* format = FormatForPath(path);
    // Any other ending is a maze file, as File/Open reads it.
    (format ? *format : DocumentFormatFor(path)).Open(RealFileSystem(), path, *world, FaultNaming::InMessage);
    return std::make_shared<WorldHandle>(std::move(world));
}

// Saving from Python decides as the tools do: the tables go into a lesson
// file, and a file that would lose part of the world is refused with what.
class RefuseLoss final : public SaveQuestions {
public:
    // Nobody can be asked during a Python call, so the answer is fixed in advance.
    bool KeepTables() override { return true; }
    bool SaveWithLoss(const std::string& loss) override
    {
        // Kept because the refusal reaches SaveWorld only as an empty result, and the error it
        // then throws needs the reason.
        loss_ = loss;
        return false;
    }
    std::string loss_;
};

void SaveWorld(const WorldHandle& handle, const std::string& path)
{
    World& world = handle.Ready();
    // The arrays from table() let Python write any double straight into the weights, with no check
    // on the way. A NaN or infinity stored there is therefore stopped here, before any bytes are
    // made.
    CheckTablesFinite(world);
    const FileFormat* format = FormatForPath(path);
    std::vector<std::uint8_t> bytes;
    // A path that no registered format claims goes the same way as the program's own files,
    // through SaveDocument and its questions. Other formats are asked beforehand what they would
    // lose.
    if (!format || format->IsOwnFile()) {
        RefuseLoss questions;
        const std::optional<DocumentBytes> document = SaveDocument(world, path, questions);
        if (!document)
            throw ERefused(path + ": " + questions.loss_);
        bytes = document->bytes;
    } else {
        // An empty string means nothing would be lost; any other text becomes the reason for the
        // refusal, and no bytes are built.
        if (const std::string loss = WhatWouldBeLost(*format, world); !loss.empty())
            throw ERefused(path + ": " + loss);
        bytes = format->Bytes(world, false);
    }
    // Reached only when both routes have passed their checks, so a refused save throws before this
    // write.
    WriteWholeFile(RealFileSystem(), path, bytes);
}

std::shared_ptr<WorldHandle> WorldFromText(const std::vector<std::string>& rows, int cellSize)
{
    // The rows are wrapped as a small lesson so that they go through the same reader as any lesson
    // text. Building it as JSON also escapes quotes and backslashes in a row, which pasted text
    // would not.
    nlohmann::json lesson = {{"format", "mazora-lesson"}, {"version", 1}, {"board", rows}};
    // Zero, the default of cell_size, leaves the key out, so the lesson reader settles the size.
    if (cellSize > 0)
        lesson["cellSize"] = cellSize;
    try {
        return std::make_shared<WorldHandle>(WorldOfLessonText(lesson.dump()));
    } catch (const ERefused& e) {
        // The place in the lesson text made of the rows says nothing to their writer.
        const std::string what = e.what();
        const std::size_t colon = what.rfind("column ", 0) == std::string::npos && what.rfind("line ", 0) == 0
                                      ? what.find(": ")
                                      : std::string::npos;
        throw ERefused(colon == std::string::npos ? what : what.substr(colon + 2));
    }
}

py::array_t<double> TableArray(const WorldHandle& handle, bool cat)
{
    World& world = handle.Ready();
    const TableView view = cat ? CatTableOf(world) : MouseTableOf(world);
    // The strides are in bytes, so the row stride is multiplied by the size of a double: a stride
    // of 6 doubles steps 48 bytes while only 5 columns show. The last argument is the array's
    // base: it makes pybind11 use this memory rather than copy it, and holds the world for as long
    // as Python holds the array.
    return py::array_t<double>({py::ssize_t(view.rows), py::ssize_t(5)},
                               {py::ssize_t(view.rowStride * sizeof(double)), py::ssize_t(sizeof(double))}, view.first,
                               KeepAlive(handle.Shared()));
}

py::array_t<std::uint8_t> CellsArray(const WorldHandle& handle)
{
    const CellCodes view = CellsOf(handle.Ready());
    // No base is given, so pybind11 copies the codes, and the local vector may go when this
    // returns. An array fetched earlier does not follow later moves; the property has to be read
    // again. Height comes first, so Python indexes it as cells[y, x].
    py::array_t<std::uint8_t> cells({py::ssize_t(view.height), py::ssize_t(view.width)}, view.codes.data());
    // The cells change only through the world's own rules: the robots'
    // places and the ground beneath them follow them.
    py::detail::array_proxy(cells.ptr())->flags &= ~py::detail::npy_api::NPY_ARRAY_WRITEABLE_;
    return cells;
}

py::object Place(const std::optional<CellPlace>& place)
{
    // A robot that is not on the board is None in Python, so callers must test before unpacking x
    // and y.
    if (!place)
        return py::none();
    return py::make_tuple(place->x, place->y);
}

} // namespace

void BindWorld(py::module_& m)
{
    // The holder type has to be std::shared_ptr, since the static functions and copy return their
    // handles in one.
    py::class_<WorldHandle, std::shared_ptr<WorldHandle>>(m, "World")
        .def_static("open", &OpenWorld, py::arg("path"))
        .def_static("from_text", &WorldFromText, py::arg("rows"), py::arg("cell_size") = 0)
        .def("save", &SaveWorld, py::arg("path"))
        .def("copy", [](const WorldHandle& w) { return std::make_shared<WorldHandle>(CopyOfWorld(w.Get())); })
        .def("close", &WorldHandle::Close)
        .def_property_readonly("closed", &WorldHandle::Closed)
        .def_property_readonly("width", [](const WorldHandle& w) { return WorldWidth(w.Ready()); })
        .def_property_readonly("height", [](const WorldHandle& w) { return WorldHeight(w.Ready()); })
        .def_property_readonly("states", [](const WorldHandle& w) { return WorldStates(w.Ready()); })
        .def_property_readonly("cell_size", [](const WorldHandle& w) { return WorldCellSize(w.Ready()); })
        .def_property_readonly("cells", &CellsArray)
        .def_property_readonly("cat", [](const WorldHandle& w) { return Place(CatCell(w.Ready())); })
        .def_property_readonly("mouse", [](const WorldHandle& w) { return Place(MouseCell(w.Ready())); })
        .def_property_readonly("wind",
                               [](const WorldHandle& w) {
                                   // Held in a variable because WindOf returns a new vector on
                                   // each call: begin and end must come from the same one. The
                                   // narrowed temporary lives until the array has copied it.
                                   const std::vector<int> wind = WindOf(w.Ready());
                                   return py::array_t<std::uint8_t>(
                                       py::ssize_t(wind.size()),
                                       std::vector<std::uint8_t>(wind.begin(), wind.end()).data());
                               })
        .def_property_readonly("slip", [](const WorldHandle& w) { return SlipOf(w.Ready()); })
        .def_property_readonly("cliff_reward", [](const WorldHandle& w) { return CliffRewardOf(w.Ready()); })
        .def_property_readonly("hole_reward", [](const WorldHandle& w) { return HoleRewardOf(w.Ready()); })
        .def_property(
            "learner", [](const WorldHandle& w) { return LearnerTextOf(w.Get()); },
            [](const WorldHandle& w, const std::string& spec) { SetLearnerText(w.Get(), spec); })
        .def("table", &TableArray, py::arg("cat"))
        .def(
            "state_of", [](const WorldHandle& w, int x, int y) { return StateOfCell(w.Ready(), x, y); }, py::arg("x"),
            py::arg("y"))
        .def(
            "cell_of",
            [](const WorldHandle& w, int state) {
                // CellPlace is not registered as a Python type here, so it is handed over as a
                // plain (x, y) tuple, in the order state_of takes them.
                const CellPlace place = CellOfState(w.Ready(), state);
                return py::make_tuple(place.x, place.y);
            },
            py::arg("state"))
        .def("check_tables", [](const WorldHandle& w) { CheckTablesFinite(w.Ready()); })
        .def(
            "lesson_text", [](const WorldHandle& w, bool tables) { return LessonTextOf(w.Ready(), tables); },
            py::arg("tables") = true)
        .def_static("from_lesson_text",
                    [](const std::string& text) { return std::make_shared<WorldHandle>(WorldOfLessonText(text)); });
}
