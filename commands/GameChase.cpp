// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/GameChase.h"

#include "commands/GameValueMap.h"
#include "model/ActionRules.h"
#include "model/World.h"

namespace {

// Turns the robots' current cells into one joint state and takes the greedy action there from the
// cat's or the mouse's game table.
std::optional<std::uint8_t> GreedyIn(const World& world, bool cat)
{
    const std::optional<GameBoard> board = GameNumberingOf(world);
    if (!board || !GameTablesFit(world, *board))
        return std::nullopt;
    const std::int32_t c = board->CellAt(world.Robots.CatX, world.Robots.CatY);
    const std::int32_t m = board->CellAt(world.Robots.MouseX, world.Robots.MouseY);
    // A negative number means a robot is on no numbered cell; robots sharing a cell get no action
    // either.
    if (c < 0 || m < 0 || c == m)
        return std::nullopt;
    // The cat's cell counts in whole rows: with 20 cells, cat 3 and mouse 5 give j = 65.
    const std::size_t j = std::size_t(c) * std::size_t(board->Cells()) + std::size_t(m);
    const std::vector<double>& table = cat ? world.Game.cat : world.Game.mouse;
    return GreedyAction(table.data() + j * ActionCount);
}

} // namespace

std::optional<std::uint8_t> GameMouseAction(const World& world) { return GreedyIn(world, false); }

std::optional<std::uint8_t> GameCatAction(const World& world) { return GreedyIn(world, true); }
