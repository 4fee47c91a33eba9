#pragma once
// The files part of the window: File/Open and File/Save. The dialogs are the
// user interface's; reading, checking and the atomic write are the core's.

#include <QObject>

#include <string>

class CommandContext;
class FileSystem;

class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(CommandContext& context, QObject* parent = nullptr);

    // What Open does with a name already chosen (a file named on the command
    // line): the same reading, checks, error box and signal.
    void OpenNamed(const std::string& name);

public slots:
    void Open();
    void Save();

signals:
    // Open has run: the board may have a new size.
    void mazeReplaced();
    // Open has read a maze and the world holds it.
    void mazeOpened();

private:
    CommandContext& context_;
    FileSystem& files_;
};
