// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time as the core reads it: a steady count of nanoseconds from any start,
// which never goes back. Whoever bounds a piece of work by time (a slice of
// a training run) reads it here, so that tests can script the time.

#include <chrono>
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t Nanoseconds() const = 0;
};

// The machine's steady clock.
class SteadyClock final : public Clock {
public:
    std::int64_t Nanoseconds() const override
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};
