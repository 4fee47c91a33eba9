// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtChaseTimer.h"

#include <QTimer>

#include <climits>

// Keeps the wanted interval and enabled flag apart from the QTimer's own state, and brings the
// timer into line with them through Apply after each change. The constructor stops the timer it is
// given, so nothing fires before SetEnabled(true).
QtChaseTimer::QtChaseTimer(QTimer& timer, std::uint32_t interval) : timer_(timer), interval_(interval)
{
    timer_.stop();
    Apply(true);
}

void QtChaseTimer::SetInterval(std::uint32_t milliseconds)
{
    // An unchanged interval leaves a running timer's phase alone.
    const bool changed = milliseconds != interval_;
    interval_ = milliseconds;
    Apply(changed);
}

void QtChaseTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Apply(false);
}

bool QtChaseTimer::Running() const { return timer_.isActive(); }

void QtChaseTimer::Apply(bool intervalChanged)
{
    // The upper bound keeps the casts to int below in range.
    const bool usable = interval_ >= 1 && interval_ <= std::uint32_t(INT_MAX);
    if (!enabled_ || !usable) {
        timer_.stop();
        return;
    }
    if (intervalChanged || timer_.interval() != int(interval_))
        timer_.setInterval(int(interval_));
    if (!timer_.isActive())
        timer_.start();
}
