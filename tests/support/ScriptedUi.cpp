// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedUi.h"

namespace {

// Takes the oldest answer off a script, so answers come back in the order the test pushed them. An
// empty script throws std::logic_error naming the asking call through 'what', since front() on an
// empty deque is undefined.
template <typename T>
T Take(std::deque<T>& answers, const char* what)
{
    if (answers.empty())
        throw std::logic_error(std::string("ScriptedUi: no scripted answer left for ") + what);
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace

// Runs the test's hook, if one is set; calling an empty std::function would throw. Callers record
// themselves first and take their answer afterwards, so the hook sees its own call in 'events' and
// can still push the answer that call returns.
void ScriptedUi::Modal()
{
    if (duringModal)
        duringModal();
}

void ScriptedUi::SetStatusText(const std::string& text)
{
    status = text;
    statusHistory.push_back(text);
    events.push_back("status:" + text);
}

std::optional<std::string> ScriptedUi::InputBox(const std::string& title, const std::string& prompt,
                                                const std::string& defaultText)
{
    inputCalls.push_back({title, prompt, defaultText});
    events.push_back("input:" + prompt);
    Modal();
    return Take(inputAnswers, "InputBox");
}

void ScriptedUi::ShowMessage(const std::string& text)
{
    messages.push_back(text);
    events.push_back("message:" + text);
    Modal();
}

bool ScriptedUi::Confirm(const std::string& text)
{
    confirmations.push_back(text);
    events.push_back("confirm:" + text);
    Modal();
    return Take(confirmAnswers, "Confirm");
}

void ScriptedUi::Inform(const std::string& text)
{
    informations.push_back(text);
    events.push_back("inform:" + text);
    Modal();
}

std::optional<std::string> ScriptedUi::OpenFileName()
{
    events.push_back("open-dialog");
    Modal();
    return Take(openAnswers, "OpenFileName");
}

std::optional<std::string> ScriptedUi::SaveFileName()
{
    events.push_back("save-dialog");
    Modal();
    return Take(saveAnswers, "SaveFileName");
}

// Draws on the same saveAnswers as SaveFileName, so a test using both scripts one list in call
// order.
std::optional<std::string> ScriptedUi::SaveFileNameFrom(const std::string& start)
{
    saveStarts.push_back(start);
    events.push_back("save-dialog-from:" + start);
    Modal();
    return Take(saveAnswers, "SaveFileNameFrom");
}

SaveAnswer ScriptedUi::AskToSave(const std::string& text)
{
    saveQuestions.push_back(text);
    events.push_back("ask-to-save:" + text);
    Modal();
    // Tested after Modal, so an answer pushed by the hook wins over the default. With
    // unscriptedSaveAnswer reset to nullopt, an empty script throws as for the other questions.
    if (saveQuestionAnswers.empty() && unscriptedSaveAnswer)
        return *unscriptedSaveAnswer;
    return Take(saveQuestionAnswers, "AskToSave");
}

std::optional<std::string> ScriptedUi::ChooseFileToRead(const std::string& title, const std::string& filter)
{
    fileFilters.push_back(filter);
    events.push_back("read-dialog:" + title);
    Modal();
    return Take(readFileAnswers, "ChooseFileToRead");
}

std::optional<std::string> ScriptedUi::ChooseFileToWrite(const std::string& title, const std::string& filter)
{
    // Filters of read and write dialogs share one list, while their answers are queued separately.
    fileFilters.push_back(filter);
    events.push_back("write-dialog:" + title);
    Modal();
    return Take(writeFileAnswers, "ChooseFileToWrite");
}

void ScriptedUi::ShowError(const std::string& text)
{
    errors.push_back(text);
    events.push_back("error:" + text);
    Modal();
}
