// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the parts of the Python module share: the world as Python holds it,
// and the registration of each part's classes and functions.

#include <pybind11/pybind11.h>

#include <atomic>
#include <memory>

#include "model/World.h" // complete, for the copies the module owns; its parts are WorldAccess's

// A World of Python's: the core's world, shared with the NumPy arrays that
// view its cells and tables, so that an array outlives a closed world
// without reaching freed memory.
class WorldHandle {
public:
    explicit WorldHandle(std::unique_ptr<World> world);

    // The world; throws ERefused once closed.
    World& Get() const;
    // The world with a maze on it; throws ERefused for a closed or empty one.
    World& Ready() const;
    const std::shared_ptr<World>& Shared() const { return world_; }
    void Close() { closed_ = true; }
    bool Closed() const { return closed_; }

    // While a run trains the world with Python's lock released, no other
    // thread may train it too: the world is taken for the run's length.
    class Training {
    public:
        explicit Training(WorldHandle& handle);
        ~Training() { handle_.training_ = false; }
        Training(const Training&) = delete;
        Training& operator=(const Training&) = delete;

    private:
        WorldHandle& handle_;
    };

private:
    std::shared_ptr<World> world_;
    bool closed_ = false;
    std::atomic<bool> training_{false};
};

// A NumPy array's owner that keeps the world alive.
pybind11::capsule KeepAlive(const std::shared_ptr<World>& world);

void BindWorld(pybind11::module_& module);
void BindTraining(pybind11::module_& module);
void BindPictures(pybind11::module_& module);
void BindRecording(pybind11::module_& module);
