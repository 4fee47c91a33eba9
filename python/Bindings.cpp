// SPDX-License-Identifier: GPL-3.0-or-later
// The module _mazora, which the package mazora wraps: the core's failures
// become Python's exceptions with the core's words (a file step's an
// OSError, every other refusal a ValueError), never a crash.
#include "Bindings.h"

#include "WorldAccess.h"

#include "model/Errors.h"
#include "model/World.h"

namespace py = pybind11;

WorldHandle::WorldHandle(std::unique_ptr<World> world) : world_(std::move(world)) {}

World& WorldHandle::Get() const
{
    if (closed_)
        throw ERefused("the world is closed");
    return *world_;
}

World& WorldHandle::Ready() const
{
    World& world = Get();
    if (!HasMaze(world))
        throw ERefused("the world has no maze");
    return world;
}

WorldHandle::Training::Training(WorldHandle& handle) : handle_(handle)
{
    if (handle_.training_.exchange(true))
        throw ERefused("the world is being trained by another thread");
}

py::capsule KeepAlive(const std::shared_ptr<World>& world)
{
    auto* kept = new std::shared_ptr<World>(world);
    return py::capsule(kept, [](void* p) { delete static_cast<std::shared_ptr<World>*>(p); });
}

namespace {

// The core's words as Python's exception; a message quoting bytes of a file
// that are not UTF-8 shows them as replacement characters.
void Raise(PyObject* type, const std::string& text)
{
    PyObject* message = PyUnicode_DecodeUTF8(text.data(), py::ssize_t(text.size()), "replace");
    if (!message)
        return;
    PyErr_SetObject(type, message);
    Py_DECREF(message);
}

} // namespace

PYBIND11_MODULE(_mazora, module)
{
    module.doc() = "Mazora's core: worlds, training runs, pictures and recordings.";
    module.attr("__version__") = MAZORA_VERSION;
    py::register_exception_translator([](std::exception_ptr failure) {
        try {
            if (failure)
                std::rethrow_exception(failure);
        } catch (const EInOutError& e) {
            Raise(PyExc_OSError, ErrorBoxText(e.what()));
        } catch (const MazoraError& e) {
            Raise(PyExc_ValueError, ErrorBoxText(e.what()));
        } catch (const std::bad_alloc&) {
            PyErr_SetString(PyExc_MemoryError, "out of memory");
        }
    });
    BindWorld(module);
    BindTraining(module);
    BindPictures(module);
    BindRecording(module);
}
