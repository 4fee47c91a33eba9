// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's unsaved work: the title bar shows the maze file's name and,
// while the maze differs from what was last saved or opened (the undo
// history is not clean), Qt's modified mark. Before a command replaces the
// maze or the window closes, MayDiscard asks "Save changes to NAME?" with
// Save, Discard and Cancel.

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class UndoHistory;
class UserInterface;
struct EditSession;
struct World;

class UnsavedChanges : public QObject {
    Q_OBJECT

public:
    // 'save' runs File/Save and tells whether the maze was written.
    UnsavedChanges(QWidget& window, const World& world, const EditSession& session, UserInterface& ui,
                   UndoHistory& history, std::function<bool()> save, QObject* parent = nullptr);

    // The name the title and the question use: the maze file's name without
    // its folder, "Untitled" before the maze has one.
    QString MazeName() const;
    // The name a maze without a file goes by ("Cliff walking (example)");
    // empty for "Untitled".
    void SetUntitledName(const QString& name) { untitledName_ = name; }

    // True when the caller may replace the maze: nothing unsaved, Discard, or
    // Save that wrote the file. Cancel, or a Save cancelled in its dialog or
    // failing, is false and nothing has changed.
    bool MayDiscard();

public slots:
    // The title as the maze and the history stand: the window calls it when
    // the document says the file's name or the saved state changed.
    void UpdateTitle();

private:
    QWidget& window_;
    const World& world_;
    const EditSession& session_;
    UserInterface& ui_;
    UndoHistory& history_;
    std::function<bool()> save_;
    QString untitledName_;
};
