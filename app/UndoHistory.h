// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's undo history: each command that may change the maze or the
// tables runs through Record (or, for a gesture that spans several events,
// between Begin and End), and when it changed anything what it changed
// becomes one step on the QUndoStack, named for the command. A step holds
// only the difference it made (WorldDifference): the history keeps one copy
// of the world as its last step left it (the base), and each step is the
// difference from the base before it to the world after it. What changed
// between two steps without being one (a chase moving the robots) is the
// next step's "drift", so Undo gives back exactly the world as the step
// found it, and a second Undo the world as the step before found it. Undo
// and Redo then emit worldRestored, so the window redraws. The stack's clean
// state is "saved": the window's unsaved mark follows it.

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <functional>
#include <memory>

#include "model/WorldDifference.h"

struct World;
struct WorldSnapshot;

class UndoHistory : public QObject {
    Q_OBJECT

public:
    // At most this many steps are kept.
    static constexpr int kStepLimit = 40;

    UndoHistory(World& world, QObject* parent = nullptr);
    ~UndoHistory() override;

    QUndoStack& stack() { return stack_; }

    // Runs 'command'; if the world differs afterwards, pushes a step 'name'
    // and says so. A gesture going on (Begin) goes on after it; a gesture
    // that ends while the command runs (in a question's event loop) is part
    // of the command's step, and so is a command run inside it.
    bool Record(const QString& name, const std::function<void()>& command);
    // The same for a gesture: Begin before its first event, End after its
    // last, with the name known at the end. An End without a Begin does
    // nothing; a second Begin starts the gesture again from there.
    void Begin();
    bool End(const QString& name);
    bool Pending() const { return pending_; }

    // A different maze (a file opened): no step of the old history applies.
    void StartFresh();
    // The world is as saved now.
    void MarkSaved();
    // Whether the world differs from the last save (or start, or open).
    bool Unsaved() const { return !stack_.isClean(); }

    // The bytes the step at 'index' of the stack holds (for the benchmarks).
    std::size_t StepBytes(int index) const;

signals:
    // Undo or Redo has put a step's world back.
    void worldRestored();

private:
    class Step;
    void Undo(const Step& step);
    void Redo(const Step& step);
    // Puts the base's bytes back into the world where they differ.
    void WorldToBase();
    // Ends a gesture going on without a step, its drift undone in the base;
    // whether there was one (it starts again after Undo or Redo).
    bool SetGestureAside();

    World& world_;
    QUndoStack stack_;
    // The world as the step below the stack's index left it (or as it was
    // opened); with a gesture going on, as the gesture found it.
    std::unique_ptr<WorldSnapshot> base_;
    // While a gesture goes on: what changed from the last step to its start,
    // already in the base.
    WorldDifference drift_;
    bool pending_ = false;
    // A Record's command is running; a gesture goes on after it.
    bool recording_ = false;
    bool gestureAfter_ = false;
};
