// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChaseControl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include "app/BoardShowingUi.h"
#include "app/BoardView.h"
#include "app/CommandContext.h"
#include "app/OptionsPanel.h"
#include "app/QtChaseTimer.h"
#include "commands/Chase.h"
#include "commands/ChaseStart.h"
#include "model/Errors.h"
#include "model/World.h"

// Drives the chase from a 100 ms timer: Start and Stop hand the timer to the core through
// chaseTimer_, and each timeout runs Tick, which advances the chase with the options as the panel
// shows them at that moment. The running timer is itself the record that a chase is on, so these
// methods compare Chasing() before and after the guarded command. start_ keeps the places that
// ResetPositions returns the robots to.
ChaseControl::ChaseControl(CommandContext& context, OptionsPanel& options, QObject* parent)
    : QObject(parent), context_(context), options_(options)
{
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(100);
    chaseTimer_ = std::make_unique<QtChaseTimer>(*timer_, 100);
    connect(timer_, &QTimer::timeout, this, &ChaseControl::Tick);
}

ChaseControl::~ChaseControl()
{
    // No tick may reach a half-destroyed window.
    timer_->stop();
}

bool ChaseControl::Chasing() const { return timer_->isActive(); }

void ChaseControl::Start()
{
    CommandContext& c = context_;
    // Read before the command, because Guard returns nothing and swallows failures: only the timer
    // going from stopped to running tells that a chase began.
    const bool chasing = Chasing();
    c.Guard([&] { ::StartChase(c.world(), options_.speedEdit()->text().toStdString(), chaseTimer(), c.canvas()); });
    // Start again during a chase keeps the places of the first.
    if (!chasing && Chasing())
        start_ = TakeChaseStart(c.world());
}

void ChaseControl::Stop()
{
    CommandContext& c = context_;
    const bool chasing = Chasing();
    c.Guard([&] { ::StopChase(c.world(), chaseTimer(), c.canvas()); });
    // Stop pressed with no chase going emits nothing.
    if (chasing && !Chasing())
        emit chaseEnded();
}

void ChaseControl::ResetPositions()
{
    CommandContext& c = context_;
    c.Guard([&] {
        // Thrown inside Guard, this becomes an error box, and *start_ below is not reached while
        // empty.
        if (!start_)
            throw ERefused(QT_TRANSLATE_NOOP(
                "Core", "Reset positions puts the mouse and the cat back where they stood when Start was "
                        "pressed: start a chase first (Simulate/Start)"));
        ::PutRobotsBack(c.world(), *start_, c.canvas());
        c.ui().SetStatusText(
            QT_TRANSLATE_NOOP("Core", "The mouse and the cat are back where they stood when Start was pressed"));
    });
}

void ChaseControl::Tick()
{
    // A modal box opened by a tick runs its own event loop, in which the timer can fire and enter
    // Tick again.
    if (inTick_)
        return;
    inTick_ = true;
    // Clears the flag on every way out, exceptions included; left set, it would drop all later
    // ticks.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inTick_};

    CommandContext& c = context_;
    const bool chasing = Chasing();
    c.Guard([&] {
        ChaseOptions options;
        options.SmartMouse = options_.smartMouseBox()->isChecked();
        options.SmartCat = options_.smartCatBox()->isChecked();
        options.GreedCat = options_.greedCatBox()->isChecked();
        // Guard shows the board only after the command, so this wrapper gets a callback that can
        // show it during the tick.
        BoardShowingUi ui(c.ui(), [&c] { c.ShowBoardChanges(); });
        ::ChaseTick(c.world(), options, ui, c.random(), chaseTimer(), c.canvas());
    });
    c.board().KeepCellInView(c.world().Robots.CatX, c.world().Robots.CatY);
    if (chasing && !Chasing())
        emit chaseEnded();
}
