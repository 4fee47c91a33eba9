// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chase's timer over a QTimer. It remembers what the commands set; the
// QTimer runs only while enabled with an interval of 1..INT_MAX ms, so an
// interval of 0 (which Qt would fire continuously) or one too large for Qt
// never fires.

#include "commands/ChaseTimer.h"

class QTimer;

class QtChaseTimer final : public ChaseTimer {
public:
    explicit QtChaseTimer(QTimer& timer, std::uint32_t interval = 100);

    void SetInterval(std::uint32_t milliseconds) override;
    std::uint32_t Interval() const override { return interval_; }
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return enabled_; }

    // Whether the QTimer really runs.
    bool Running() const;

private:
    void Apply(bool intervalChanged);

    QTimer& timer_;
    std::uint32_t interval_;
    bool enabled_ = false;
};
