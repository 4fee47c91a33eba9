#pragma once
// One undoable step: the world before and after it, whole. Undo puts the
// "before" back, Redo the "after"; both then have the window show it. The
// step has already been done when it is pushed, so its first Redo (which
// QUndoStack runs on push) does nothing.

#include <QUndoCommand>

#include <functional>
#include <memory>

#include "model/WorldSnapshot.h"

class SnapshotStep final : public QUndoCommand {
public:
    using Restore = std::function<void(const WorldSnapshot&)>;

    SnapshotStep(const QString& name, std::unique_ptr<WorldSnapshot> before, std::unique_ptr<WorldSnapshot> after,
                 Restore restore);

    void undo() override;
    void redo() override;

private:
    std::unique_ptr<WorldSnapshot> before_;
    std::unique_ptr<WorldSnapshot> after_;
    Restore restore_;
    bool done_ = true;
};
