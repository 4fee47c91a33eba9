// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user interface that shows the board before every modal call, so a box
// opens over the board as drawn so far and not over an older picture. All
// else goes to the wrapped user interface.

#include <functional>

#include "model/UserInterface.h"

class BoardShowingUi final : public UserInterface {
public:
    BoardShowingUi(UserInterface& ui, std::function<void()> showBoard);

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

private:
    UserInterface& ui_;
    std::function<void()> showBoard_;
};
