// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UnsavedChanges.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <utility>

#include "app/UndoHistory.h"
#include "model/EditSession.h"
#include "model/UserInterface.h"
#include "model/World.h"

namespace {

// Names the window after its maze and asks before unsaved work is lost. UpdateTitle and MayDiscard
// both go by the undo history's Unsaved, so the modified mark and the question agree.
const char* const kProgramTitle = QT_TRANSLATE_NOOP("UnsavedChanges", "Mazora builder");

} // namespace

UnsavedChanges::UnsavedChanges(QWidget& window, const World& world, const EditSession& session, UserInterface& ui,
                               UndoHistory& history, std::function<bool()> save, QObject* parent)
    : QObject(parent), window_(window), world_(world), session_(session), ui_(ui), history_(history),
      save_(std::move(save))
{
}

QString UnsavedChanges::MazeName() const
{
    if (session_.MazeFileName.empty())
        return untitledName_.isEmpty() ? tr("Untitled") : untitledName_;
    // The stored name is in the file system's encoding, hence decodeName; "/mazes/a.txt" gives
    // "a.txt".
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(session_.MazeFileName))).fileName();
}

void UnsavedChanges::UpdateTitle()
{
    // Before any maze exists there is nothing to name or to lose.
    if (session_.MazeFileName.empty() && !world_.MazeReady && !history_.Unsaved())
        window_.setWindowTitle(tr(kProgramTitle));
    else
        window_.setWindowTitle(MazeName() + "[*] - " + tr(kProgramTitle));
    // Qt shows its mark where the title holds [*]; the bare program title needs none, as nothing
    // is unsaved then.
    window_.setWindowModified(history_.Unsaved());
}

bool UnsavedChanges::MayDiscard()
{
    if (!history_.Unsaved())
        return true;
    switch (ui_.AskToSave(tr("Save changes to %1?").arg(MazeName()).toStdString())) {
    // The save's own result is the answer, so a save that wrote nothing keeps the maze from being
    // replaced.
    case SaveAnswer::Save: return save_();
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}
