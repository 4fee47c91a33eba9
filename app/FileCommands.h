// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files part of the window: File/Open (and every other way a maze file
// is opened: a name from the command line, Open Recent, Examples, a drop),
// Save, Import and Export maze as. The dialogs are the user interface's;
// reading, checking and the atomic write are the core's. Before a command
// replaces the maze it asks the replace check (the unsaved-changes
// question); a "no" there stops it before anything is asked or read.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "learn/RunRecording.h"

class CommandContext;
class FileSystem;

class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(CommandContext& context, QObject* parent = nullptr);

    // Asked before Open, Import and OpenNamed replace the maze: true lets
    // them go on. Without one they always go on.
    void SetReplaceCheck(std::function<bool()> mayReplace) { mayReplace_ = std::move(mayReplace); }

    // What Open does with a name already chosen: the replace check, then the
    // same reading, checks, error box and signals. True when it was opened.
    bool OpenNamed(const std::string& name);
    // OpenNamed of a file that is never written (an example): the maze
    // opened has no file name, and the file is no recent file.
    bool OpenCopy(const std::string& name);

    // File/Open recording...: the replace check, the dialog, then as
    // OpenRecordingNamed; 'chosen' gets the name chosen.
    std::optional<Recording> OpenRecording(std::string& chosen);
    // The replace check, then the recording 'name' is read and checked, and
    // the world takes its world (OpenRecording of commands/); nullopt when
    // it was not (a refusal is shown in the error box, and nothing changed).
    std::optional<Recording> OpenRecordingNamed(const std::string& name);

public slots:
    void Open();
    // True when the maze was written (not on Cancel or a failure).
    bool Save();
    // File/Save As: the same, the dialog starting at the maze's own file.
    bool SaveAs();
    void Import();
    void ExportMaze();

signals:
    // Open has run: the board may have a new size.
    void mazeReplaced();
    // Open has read a maze and the world holds it (the session names its file).
    void mazeOpened();
    // Save has written the maze.
    void saved();
    // Import has read a maze into the world (which has no file name then).
    void mazeImported();

private:
    bool Save(bool as);
    // The named file read in through the error box; whether it was.
    bool ReadNamed(const std::string& name);
    bool MayReplace() const { return !mayReplace_ || mayReplace_(); }
    void Opened(bool opened);
    std::optional<Recording> ReadRecording(const std::string& name);

    CommandContext& context_;
    FileSystem& files_;
    std::function<bool()> mayReplace_;
};
