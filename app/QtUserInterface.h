// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user interface of the program: Qt's input, message and file dialogs
// and the status bar's persistent text. The modal dialogs run a nested event
// loop, in which the chase's timer keeps ticking.

#include <QString>

#include "model/UserInterface.h"

class QLabel;
class QWidget;

class QtUserInterface final : public UserInterface {
public:
    // Dialogs open over 'parent'; status texts go to 'statusText'.
    QtUserInterface(QWidget* parent, QLabel* statusText);

    void SetStatusText(const std::string& text) override;
    std::string StatusText() const override;
    void SetComposedStatus(const ComposedText& text) override;
    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& defaultText) override;
    std::optional<std::string> ComposedInputBox(const std::string& title, const ComposedText& prompt,
                                                const std::string& defaultText) override;
    void ShowMessage(const std::string& text) override;
    void ShowComposedMessage(const ComposedText& text) override;
    bool Confirm(const std::string& text) override;
    void Inform(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowComposedError(const ComposedText& text) override;
    std::optional<std::string> OpenFileName() override;
    std::optional<std::string> SaveFileName() override;
    std::optional<std::string> SaveFileNameFrom(const std::string& start) override;
    SaveAnswer AskToSave(const std::string& text) override;
    std::optional<std::string> ChooseFileToRead(const std::string& title, const std::string& filter) override;
    std::optional<std::string> ChooseFileToWrite(const std::string& title, const std::string& filter) override;
    char DecimalSeparator() const override;

    void SetStatusLabel(QLabel* statusText) { status_ = statusText; }

private:
    std::optional<std::string> RunInputBox(const std::string& title, const QString& prompt,
                                           const std::string& defaultText);

    QWidget* parent_;
    QLabel* status_;
    // Each file dialog starts from the name it last returned.
    QString lastOpenName_;
    QString lastSaveName_;
    QString lastOtherName_;
};
