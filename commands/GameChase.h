// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chase of a game world played by the learned game: with "Smart mouse"
// the mouse, with "Smart cat" the cat takes the greedy action of its own
// game table in the joint state of the robots' cells as they stand at its
// turn (the mouse moves first in a tick, so the cat's state has the mouse
// where its move took it). None, and the chase's own choice, when the world
// is no game, holds no tables for its board, or a robot stands on no free
// cell of it.

#include <cstdint>
#include <optional>

struct World;

std::optional<std::uint8_t> GameMouseAction(const World& world);
std::optional<std::uint8_t> GameCatAction(const World& world);
