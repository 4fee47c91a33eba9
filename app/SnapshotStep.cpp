/*
 * Replays whole-world snapshots through a callback; done_ starts true, undo clears it and redo
 * sets it, so a redo restores only after an undo.
 */
#include "app/SnapshotStep.h"

#include <utility>

SnapshotStep::SnapshotStep(const QString& name, std::unique_ptr<WorldSnapshot> before,
                           std::unique_ptr<WorldSnapshot> after, Restore restore)
    : QUndoCommand(name), before_(std::move(before)), after_(std::move(after)), restore_(std::move(restore))
{
}

void SnapshotStep::undo()
{
    done_ = false;
    restore_(*before_);
}

void SnapshotStep::redo()
{
    if (done_)
        return;
    done_ = true;
    restore_(*after_);
}
