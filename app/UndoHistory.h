#pragma once
// The window's undo history: each command that may change the maze or the
// tables runs through Record (or, for a gesture that spans several events,
// between Begin and End), and when it changed anything the world before and
// after becomes one step on the QUndoStack, named for the command. Undo and
// Redo put a whole snapshot back and then emit worldRestored, so the window
// redraws. The stack's clean state is "saved": the window's unsaved mark
// follows it.

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>

#include "model/WorldSnapshot.h"

struct World;

class UndoHistory : public QObject {
    Q_OBJECT

public:
    // At most this many steps are kept (each holds two snapshots of the world).
    static constexpr int kStepLimit = 40;

    UndoHistory(World& world, QObject* parent = nullptr);
    ~UndoHistory() override;

    QUndoStack& stack() { return stack_; }

    // Runs 'command'; if the world differs afterwards, pushes a step 'name'
    // and says so.
    bool Record(const QString& name, const std::function<void()>& command);
    // The same for a gesture: Begin before its first event, End after its
    // last, with the name known at the end. An End without a Begin does
    // nothing.
    void Begin();
    void End(const QString& name);

    // A different maze (a file opened): no step of the old history applies.
    void StartFresh();
    // The world is as saved now.
    void MarkSaved();
    // Whether the world differs from the last save (or start, or open).
    bool Unsaved() const { return !stack_.isClean(); }

signals:
    // Undo or Redo has put a snapshot back into the world.
    void worldRestored();

private:
    bool Push(const QString& name, std::unique_ptr<WorldSnapshot> before);

    World& world_;
    QUndoStack stack_;
    std::unique_ptr<WorldSnapshot> pending_;
};
