// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ValueRamp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

// Control points: matplotlib's "viridis" colour map (Stéfan van der Walt and
// Nathaniel Smith, released into the public domain under CC0), sampled at
// 0.3, 0.4, ..., 1.0. Its darkest tenth and a half are left out: they are
// too close to the walls' black.
constexpr std::array<TColor, 8> kRamp{{
    {53, 95, 141},  // #355f8d
    {42, 120, 142}, // #2a788e
    {33, 145, 140}, // #21918c
    {34, 168, 132}, // #22a884
    {68, 191, 112}, // #44bf70
    {122, 209, 81}, // #7ad151
    {189, 223, 38}, // #bddf26
    {253, 231, 37}, // #fde725
}};

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double f)
{
    return static_cast<std::uint8_t>(std::lround(from + (double(to) - from) * f));
}

double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

TColor RampColor(double t)
{
    if (!(t > 0))
        return kRamp.front();
    if (t >= 1)
        return kRamp.back();
    const double at = t * double(kRamp.size() - 1);
    const auto i = std::min(static_cast<std::size_t>(at), kRamp.size() - 2);
    const double f = at - double(i);
    const TColor a = kRamp[i], b = kRamp[i + 1];
    return TColor{Mix(a.r, b.r, f), Mix(a.g, b.g, f), Mix(a.b, b.b, f)};
}

double RelativeLuminance(TColor c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double ContrastRatio(TColor a, TColor b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor MarkColorOn(TColor shade)
{
    return ContrastRatio(shade, clBlack) >= ContrastRatio(shade, clWhite) ? clBlack : clWhite;
}
