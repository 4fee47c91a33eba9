// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chase's timer, handed to the commands that start and stop it. The
// window's implementation never fires with an interval of 0 or with one too
// large for its timer.

#include <cstdint>

class ChaseTimer {
public:
    virtual ~ChaseTimer() = default;
    virtual void SetInterval(std::uint32_t milliseconds) = 0;
    virtual std::uint32_t Interval() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

// A timer that only remembers its settings: for tests and tools.
class PlainChaseTimer final : public ChaseTimer {
public:
    void SetInterval(std::uint32_t milliseconds) override { interval_ = milliseconds; }
    std::uint32_t Interval() const override { return interval_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }

private:
    std::uint32_t interval_ = 100;
    bool enabled_ = false;
};
