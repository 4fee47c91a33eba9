// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UndoHistory.h"

#include <QUndoCommand>

#include <utility>

#include "model/World.h"
#include "model/WorldSnapshot.h"

// One step: what changed between the last step and the step's start (drift),
// and what the step itself changed. It has been done when it is pushed, so
// its first Redo (which QUndoStack runs on push) does nothing.
class UndoHistory::Step final : public QUndoCommand {
public:
    Step(UndoHistory& history, const QString& name, WorldDifference drift, WorldDifference change)
        : QUndoCommand(name), history_(history), drift_(std::move(drift)), change_(std::move(change))
    {
    }

    void undo() override
    {
        done_ = false;
        history_.Undo(*this);
    }
    void redo() override
    {
        if (done_)
            return;
        done_ = true;
        history_.Redo(*this);
    }

    std::size_t Bytes() const { return sizeof(*this) + drift_.Bytes() + change_.Bytes(); }

    UndoHistory& history_;
    WorldDifference drift_;
    WorldDifference change_;
    bool done_ = true;
};

UndoHistory::UndoHistory(World& world, QObject* parent) : QObject(parent), world_(world), base_(TakeSnapshot(world))
{
    stack_.setUndoLimit(kStepLimit);
}

UndoHistory::~UndoHistory() = default;

bool UndoHistory::Record(const QString& name, const std::function<void()>& command)
{
    // A command run by another (a modal question's event loop) is part of
    // the other's step.
    if (recording_) {
        command();
        return false;
    }
    const bool gesture = pending_;
    Begin();
    recording_ = true;
    gestureAfter_ = gesture;
    command();
    recording_ = false;
    const bool changed = End(name);
    if (gestureAfter_)
        Begin();
    return changed;
}

void UndoHistory::Begin()
{
    // A gesture that begins during a command goes on after it.
    if (recording_) {
        gestureAfter_ = true;
        return;
    }
    if (pending_)
        drift_.PutBefore(*base_);
    drift_ = WorldDifference::Between(*base_, world_);
    drift_.PutAfter(*base_);
    pending_ = true;
}

bool UndoHistory::End(const QString& name)
{
    // A gesture that ends during a command is part of the command's step.
    if (recording_) {
        gestureAfter_ = false;
        return false;
    }
    if (!pending_)
        return false;
    pending_ = false;
    WorldDifference change = WorldDifference::Between(*base_, world_);
    WorldDifference drift = std::exchange(drift_, WorldDifference());
    if (change.Empty()) {
        // No step: the base stays as the last step left it.
        drift.PutBefore(*base_);
        return false;
    }
    change.PutAfter(*base_);
    stack_.push(new Step(*this, name, std::move(drift), std::move(change)));
    return true;
}

void UndoHistory::WorldToBase() { WorldDifference::Between(*base_, world_).PutBefore(world_); }

bool UndoHistory::SetGestureAside()
{
    const bool gesture = pending_;
    if (pending_) {
        drift_.PutBefore(*base_);
        drift_ = WorldDifference();
        pending_ = false;
    }
    return gesture;
}

void UndoHistory::Undo(const Step& step)
{
    // A gesture going on starts again from the world put back.
    const bool gesture = SetGestureAside();
    WorldToBase();
    step.change_.PutBefore(world_);
    step.change_.PutBefore(*base_);
    step.drift_.PutBefore(*base_);
    if (gesture)
        Begin();
    emit worldRestored();
}

void UndoHistory::Redo(const Step& step)
{
    const bool gesture = SetGestureAside();
    WorldToBase();
    step.drift_.PutAfter(*base_);
    step.drift_.PutAfter(world_);
    step.change_.PutAfter(*base_);
    step.change_.PutAfter(world_);
    if (gesture)
        Begin();
    emit worldRestored();
}

void UndoHistory::StartFresh()
{
    pending_ = false;
    drift_ = WorldDifference();
    stack_.clear();
    base_ = TakeSnapshot(world_);
}

void UndoHistory::MarkSaved() { stack_.setClean(); }

std::size_t UndoHistory::StepBytes(int index) const
{
    const auto* step = dynamic_cast<const Step*>(stack_.command(index));
    return step ? step->Bytes() : 0;
}
