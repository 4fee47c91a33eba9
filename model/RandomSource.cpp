// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RandomSource.h"

namespace {

// Turns one number into the four words of generator state: x advances by reference, so each call
// in a loop yields a different word. Seed replaces the state with these words, while Mix XORs them
// in.
std::uint64_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

Xoshiro256::Xoshiro256(std::uint64_t seed, std::function<std::uint64_t()> entropy) : entropy_(std::move(entropy))
{
    Seed(seed);
}

void Xoshiro256::Seed(std::uint64_t seed)
{
    std::uint64_t x = seed;
    for (auto& s : state_.s)
        s = SplitMix(x);
}

void Xoshiro256::Mix(std::uint64_t entropy)
{
    // The counter makes equal readings differ too.
    std::uint64_t x = entropy ^ (++counter_ * 0xD1B54A32D192ED03ull);
    for (auto& s : state_.s)
        s ^= SplitMix(x);
    // The XOR can cancel all four words, and an all-zero state steps to itself, drawing 0 forever.
    if ((state_.s[0] | state_.s[1] | state_.s[2] | state_.s[3]) == 0)
        state_.s[0] = 1;
    Next();
}

void Xoshiro256::Randomize() { Mix(entropy_ ? entropy_() : 0); }
