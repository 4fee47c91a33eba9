// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a command says to or asks of the user. The window implements it
// with Qt's dialogs and status bar; tests implement it with scripted answers.
// Modal calls may let chase ticks run while they wait.

#include <optional>
#include <string>

#include "model/ComposedText.h"
#include "model/Errors.h"

// The answers to the unsaved-changes question.
enum class SaveAnswer { Save, Discard, Cancel };

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // The status bar's one text; it stays until the next call.
    virtual void SetStatusText(const std::string& text) = 0;
    // The text last set, so a command given up can put it back.
    virtual std::string StatusText() const = 0;
    // A status text the core composes with numbers inside: the window shows
    // it in the user's language, every other user interface its English.
    virtual void SetComposedStatus(const ComposedText& text) { SetStatusText(text.English()); }

    // An input box with one edit field of at most 255 characters that starts
    // with defaultText. The edited text on OK, nullopt on Cancel.
    virtual std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                                const std::string& defaultText) = 0;
    // The same with a prompt the core composes (see SetComposedStatus).
    virtual std::optional<std::string> ComposedInputBox(const std::string& title, const ComposedText& prompt,
                                                        const std::string& defaultText)
    {
        return InputBox(title, prompt.English(), defaultText);
    }

    // A message box with an OK button ("ShowMessage").
    virtual void ShowMessage(const std::string& text) = 0;
    // The same for a message the core composes (see SetComposedStatus).
    virtual void ShowComposedMessage(const ComposedText& text) { ShowMessage(text.English()); }

    // A confirmation box (question sign, title "Confirm", Yes and No): true for Yes.
    virtual bool Confirm(const std::string& text) = 0;

    // An information box (title "Information", OK).
    virtual void Inform(const std::string& text) = 0;

    // The unsaved-changes question (warning sign, the application's title,
    // Save, Discard and Cancel; closing the box is Cancel).
    virtual SaveAnswer AskToSave(const std::string& text) = 0;

    // The error box: error icon, the application's title, the text as given
    // (the caller has already applied ErrorBoxText).
    virtual void ShowError(const std::string& text) = 0;
    // The error box for a failure the core composes (MazoraError::Composed):
    // the box adds the full stop (ErrorBoxText) to the text it shows.
    virtual void ShowComposedError(const ComposedText& text) { ShowError(ErrorBoxText(text.English())); }

    // The open and save file dialogs: the chosen path in the platform's
    // file-name encoding, nullopt on Cancel. The save dialog asks itself
    // before the file that Save writes (DocumentSaveName of the choice) is
    // replaced; a "No" there and then Cancel is a Cancel.
    virtual std::optional<std::string> OpenFileName() = 0;
    virtual std::optional<std::string> SaveFileName() = 0;
    // File/Save As: the save dialog starting at 'start' (the maze's own
    // file) rather than at the dialog's last name; the dialog's last name
    // when 'start' is empty.
    virtual std::optional<std::string> SaveFileNameFrom(const std::string& start)
    {
        (void)start;
        return SaveFileName();
    }

    // File dialogs for the other files (text mazes, pictures, tables):
    // 'title' heads the dialog, 'filter' is Qt's ("Pictures (*.png *.svg)").
    // The save one asks before an existing file is replaced. The chosen
    // path in the platform's file-name encoding, nullopt on Cancel.
    virtual std::optional<std::string> ChooseFileToRead(const std::string& title, const std::string& filter) = 0;
    virtual std::optional<std::string> ChooseFileToWrite(const std::string& title, const std::string& filter) = 0;

    // The user's decimal separator, for numbers shown as text.
    virtual char DecimalSeparator() const = 0;
};
