/*
 * Makes undo steps by comparing the world with a snapshot taken beforehand, whether the change
 * came from one command or from a gesture with a begin and an end.
 */
#include "app/UndoHistory.h"

#include <utility>

#include "app/SnapshotStep.h"
#include "model/World.h"

UndoHistory::UndoHistory(World& world, QObject* parent) : QObject(parent), world_(world)
{
    // Must come while the stack is empty, as QUndoStack ignores a limit set later.
    stack_.setUndoLimit(kStepLimit);
}

UndoHistory::~UndoHistory() = default;

bool UndoHistory::Record(const QString& name, const std::function<void()>& command)
{
    std::unique_ptr<WorldSnapshot> before = TakeSnapshot(world_);
    command();
    return Push(name, std::move(before));
}

void UndoHistory::Begin() { pending_ = TakeSnapshot(world_); }

void UndoHistory::End(const QString& name)
{
    if (pending_)
        Push(name, std::move(pending_));
}

bool UndoHistory::Push(const QString& name, std::unique_ptr<WorldSnapshot> before)
{
    // An unchanged world pushes nothing, since a push would discard the steps still open to Redo.
    if (SameAsSnapshot(world_, *before))
        return false;
    auto restore = [this](const WorldSnapshot& snapshot) {
        RestoreSnapshot(world_, snapshot);
        emit worldRestored();
    };
    stack_.push(new SnapshotStep(name, std::move(before), TakeSnapshot(world_), restore));
    return true;
}

void UndoHistory::StartFresh()
{
    pending_.reset();
    stack_.clear();
}

void UndoHistory::MarkSaved() { stack_.setClean(); }
