// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandContext.h"

#include <QCoreApplication>

#include <exception>

#include "app/BoardView.h"
#include "model/Errors.h"
#include "model/UserInterface.h"

// Holds references to what the commands work on, so those objects must outlive it, and runs each
// command under Guard, which turns an exception into an error box and then shows the board's
// changes.
CommandContext::CommandContext(World& world, EditSession& session, UserInterface& ui, RandomSource& random,
                               BoardView& board)
    : world_(world), session_(session), ui_(ui), random_(random), board_(board)
{
}

Canvas& CommandContext::canvas() { return board_.canvas(); }

void CommandContext::Guard(const std::function<void()>& command)
{
    // Used inside the catch handlers, so it swallows its own failures: an exception leaving a
    // handler would escape Guard.
    auto show = [this](const char* what) {
        try {
            ui_.ShowError(ErrorBoxText(what));
        } catch (...) {
            // The error box itself failed; there is nobody left to tell.
        }
    };
    try {
        command();
    } catch (const MazoraError& e) {
        if (const ComposedText* text = e.Composed()) {
            try {
                ui_.ShowComposedError(*text);
            } catch (...) {
                // As above: the error box itself failed.
            }
        } else {
            show(e.what());
        }
    } catch (const std::exception& e) {
        show(e.what());
    } catch (...) {
        show(QT_TRANSLATE_NOOP("Core", "Unknown error"));
    }
    // Reached after a failure too, so whatever the command drew before it threw still appears.
    ShowBoardChanges();
}

void CommandContext::ShowBoardChanges() { board_.ShowChanges(); }
