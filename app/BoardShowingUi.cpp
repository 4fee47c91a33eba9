// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardShowingUi.h"

// Forwards each call to the wrapped interface, running the showBoard callback first where the call
// opens a box. Answers come back unchanged, so a caller sees the same results as without the
// wrapper. The wrapped interface is held by reference and must outlive this object, and the
// callback must not be empty, since calling an empty std::function throws.
BoardShowingUi::BoardShowingUi(UserInterface& ui, std::function<void()> showBoard)
    : ui_(ui), showBoard_(std::move(showBoard))
{
}

// Status calls open no box and skip the callback, so frequent status updates cost no repaint of
// the board.
void BoardShowingUi::SetStatusText(const std::string& text) { ui_.SetStatusText(text); }

void BoardShowingUi::SetComposedStatus(const ComposedText& text) { ui_.SetComposedStatus(text); }

std::string BoardShowingUi::StatusText() const { return ui_.StatusText(); }

std::optional<std::string> BoardShowingUi::InputBox(const std::string& title, const std::string& prompt,
                                                    const std::string& defaultText)
{
    // Must precede the forwarded call: that one returns only with the user's answer, too late to
    // bring the board up to date behind the box.
    showBoard_();
    return ui_.InputBox(title, prompt, defaultText);
}

std::optional<std::string> BoardShowingUi::ComposedInputBox(const std::string& title, const ComposedText& prompt,
                                                            const std::string& defaultText)
{
    showBoard_();
    return ui_.ComposedInputBox(title, prompt, defaultText);
}

void BoardShowingUi::ShowMessage(const std::string& text)
{
    showBoard_();
    ui_.ShowMessage(text);
}

void BoardShowingUi::ShowComposedMessage(const ComposedText& text)
{
    showBoard_();
    ui_.ShowComposedMessage(text);
}

bool BoardShowingUi::Confirm(const std::string& text)
{
    showBoard_();
    return ui_.Confirm(text);
}

void BoardShowingUi::Inform(const std::string& text)
{
    showBoard_();
    ui_.Inform(text);
}

void BoardShowingUi::ShowError(const std::string& text)
{
    showBoard_();
    ui_.ShowError(text);
}

void BoardShowingUi::ShowComposedError(const ComposedText& text)
{
    showBoard_();
    ui_.ShowComposedError(text);
}

std::optional<std::string> BoardShowingUi::OpenFileName()
{
    showBoard_();
    return ui_.OpenFileName();
}

std::optional<std::string> BoardShowingUi::SaveFileName()
{
    showBoard_();
    return ui_.SaveFileName();
}

std::optional<std::string> BoardShowingUi::SaveFileNameFrom(const std::string& start)
{
    // The suggested start goes through untouched; showing the board has no part in choosing the
    // name.
    showBoard_();
    return ui_.SaveFileNameFrom(start);
}

SaveAnswer BoardShowingUi::AskToSave(const std::string& text)
{
    // The board is shown whatever the answer turns out to be, as it is not known yet.
    showBoard_();
    return ui_.AskToSave(text);
}

std::optional<std::string> BoardShowingUi::ChooseFileToRead(const std::string& title, const std::string& filter)
{
    showBoard_();
    return ui_.ChooseFileToRead(title, filter);
}

std::optional<std::string> BoardShowingUi::ChooseFileToWrite(const std::string& title, const std::string& filter)
{
    showBoard_();
    return ui_.ChooseFileToWrite(title, filter);
}

// A plain query without a box, so the board is left as it is.
char BoardShowingUi::DecimalSeparator() const { return ui_.DecimalSeparator(); }
