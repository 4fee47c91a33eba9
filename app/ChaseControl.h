// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chase part of the window: Simulate/Start, Simulate/Stop and the tick
// of the chase's timer, which reads the robots' options from the options
// panel and keeps the cat in view.

#include <QObject>

#include <memory>
#include <optional>

#include "commands/ChaseStart.h"

class QTimer;

class ChaseTimer;
class CommandContext;
class OptionsPanel;

class ChaseControl : public QObject {
    Q_OBJECT

public:
    ChaseControl(CommandContext& context, OptionsPanel& options, QObject* parent = nullptr);
    ~ChaseControl() override;

    ChaseTimer& chaseTimer() { return *chaseTimer_; }
    QTimer* tickTimer() const { return timer_; }
    // Whether a chase is going (its timer runs).
    bool Chasing() const;
    // Where the robots stood when the last chase started; none before one
    // or after another maze came.
    const std::optional<ChaseStart>& start() const { return start_; }
    void ForgetStart() { start_.reset(); }

public slots:
    void Start();
    void Stop();
    // One step of the chase; one that comes while the "Mouse is Dead" box
    // of a tick is open is dropped.
    void Tick();
    // Simulate/Reset positions: the robots back on their cells of the last
    // Start (the chase stopped first by the document).
    void ResetPositions();

signals:
    // The chase has ended: Stop, a capture, or the cat fallen into a hole.
    void chaseEnded();

private:
    CommandContext& context_;
    OptionsPanel& options_;
    QTimer* timer_ = nullptr;
    std::unique_ptr<ChaseTimer> chaseTimer_;
    bool inTick_ = false;
    std::optional<ChaseStart> start_;
};
