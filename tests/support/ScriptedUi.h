// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A UserInterface that answers from a script and records what was said.
// Answers are consumed in order; asking with no answer left fails the test
// through an exception.

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/UserInterface.h"

class ScriptedUi : public UserInterface {
public:
    struct InputCall {
        std::string title, prompt, defaultText;
    };

    // Script
    std::deque<std::optional<std::string>> inputAnswers; // nullopt = Cancel
    std::deque<bool> confirmAnswers;
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<SaveAnswer> saveQuestionAnswers; // AskToSave
    // The unsaved-changes question comes before every command that replaces
    // the maze; a test that scripts no answer to it gets this one.
    std::optional<SaveAnswer> unscriptedSaveAnswer = SaveAnswer::Discard;
    std::deque<std::optional<std::string>> readFileAnswers;  // ChooseFileToRead
    std::deque<std::optional<std::string>> writeFileAnswers; // ChooseFileToWrite
    char decimalSeparator = '.';
    // Runs inside every modal call, as a chase tick would.
    std::function<void()> duringModal;

    // Record
    std::string status;
    std::vector<std::string> statusHistory;
    std::vector<InputCall> inputCalls;
    std::vector<std::string> messages;      // ShowMessage
    std::vector<std::string> confirmations; // Confirm texts
    std::vector<std::string> informations;  // Inform texts
    std::vector<std::string> errors;        // ShowError texts
    std::vector<std::string> saveQuestions; // AskToSave texts
    std::vector<std::string> fileFilters;   // the filters of ChooseFileToRead/Write, in order
    std::vector<std::string> saveStarts;    // the start names of SaveFileNameFrom, in order
    std::vector<std::string> events;        // every call, in order: "status:..", "input:..", ...
    // The composed texts of SetComposedStatus, ShowComposedMessage,
    // ShowComposedError and the prompts of ComposedInputBox, in order; each
    // is also recorded as its English, as a status, message, error or input.
    std::vector<ComposedText> composed;

    void SetStatusText(const std::string& text) override;
    std::string StatusText() const override { return status; }
    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& defaultText) override;
    void ShowMessage(const std::string& text) override;
    void SetComposedStatus(const ComposedText& text) override
    {
        composed.push_back(text);
        SetStatusText(text.English());
    }
    void ShowComposedMessage(const ComposedText& text) override
    {
        composed.push_back(text);
        ShowMessage(text.English());
    }
    std::optional<std::string> ComposedInputBox(const std::string& title, const ComposedText& prompt,
                                                const std::string& defaultText) override
    {
        composed.push_back(prompt);
        return InputBox(title, prompt.English(), defaultText);
    }
    void ShowComposedError(const ComposedText& text) override
    {
        composed.push_back(text);
        ShowError(ErrorBoxText(text.English()));
    }
    bool Confirm(const std::string& text) override;
    void Inform(const std::string& text) override;
    void ShowError(const std::string& text) override;
    std::optional<std::string> OpenFileName() override;
    std::optional<std::string> SaveFileName() override;
    std::optional<std::string> SaveFileNameFrom(const std::string& start) override;
    SaveAnswer AskToSave(const std::string& text) override;
    std::optional<std::string> ChooseFileToRead(const std::string& title, const std::string& filter) override;
    std::optional<std::string> ChooseFileToWrite(const std::string& title, const std::string& filter) override;
    char DecimalSeparator() const override { return decimalSeparator; }

private:
    void Modal();
};
