// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random source every command draws from. The program uses a
// Xoshiro256 seeded from the clock; tests script the numbers.

#include <cstdint>
#include <functional>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Reseed from the clock. Must never make two calls in a row replay the
    // same sequence, however close together they come.
    virtual void Randomize() = 0;
    // A real in [0, 1), 0 included.
    virtual double Random() = 0;
    // An integer in 0..n-1 (0 when n <= 0).
    virtual std::int32_t Random(std::int32_t n) = 0;
};

// The xoshiro256** sequence alone: four words of state and the step from
// one draw to the next. A value, so that a loop that draws often can draw
// from a copy of a generator's state, kept in registers, and put it back:
// the numbers are the same.
struct XoshiroState {
    std::uint64_t s[4];

    std::uint64_t Next()
    {
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }

    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
};

// The real in [0, 1) and the integer in 0..n-1 (0 when n <= 0) that one draw
// of the sequence gives.
inline double UnitReal(std::uint64_t draw) { return double(draw >> 11) * 0x1.0p-53; }
inline std::int32_t IntegerBelow(std::uint64_t draw, std::int32_t n)
{
    if (n <= 0)
        return 0;
    return std::int32_t(((draw >> 32) * std::uint64_t(n)) >> 32);
}

// xoshiro256**: fast and of good quality. Randomize() mixes a reading of the
// entropy function (a high-resolution clock in the program) into the state
// rather than replacing the state with it, so a burst of reseeds within one
// clock unit still leaves every call with its own numbers.
class Xoshiro256 final : public RandomSource {
public:
    explicit Xoshiro256(std::uint64_t seed = 0x9E3779B97F4A7C15ull, std::function<std::uint64_t()> entropy = {});

    void Seed(std::uint64_t seed);
    void Mix(std::uint64_t entropy);

    void Randomize() override;
    double Random() override { return UnitReal(Next()); }
    std::int32_t Random(std::int32_t n) override
    {
        if (n <= 0)
            return 0;
        return IntegerBelow(Next(), n);
    }

    std::uint64_t Next() { return state_.Next(); }

    // The sequence where it stands, to draw from a copy and put it back.
    const XoshiroState& State() const { return state_; }
    void SetState(const XoshiroState& state) { state_ = state; }

private:
    XoshiroState state_;
    std::uint64_t counter_ = 0;
    std::function<std::uint64_t()> entropy_;
};
