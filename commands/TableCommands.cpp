/*
 * Passes the options panel's table commands on to the learning code, and starts training by
 * handing out a trainer only once its run has begun.
 */
#include "commands/TableCommands.h"

#include "learn/Trainer.h"
#include "learn/WithoutStop.h"

void ShowTable(const World& world, TableGrid& grid, ShownTable table) { FillTableGrid(world, grid, table); }

void UpdateTable(World& world, const TableGrid& grid, const std::function<ShownTable()>& chosen)
{
    ReadTableGrid(world, grid, chosen);
}

void ResetTables(World& world, RandomSource& random, ResetChoice choice) { SeedTables(world, random, choice); }

void RemoveStop(World& world) { WithoutStop(world); }

std::unique_ptr<Trainer> StartTraining(World& world, RandomSource& random, UserInterface& ui)
{
    return StartTraining(world, random, ui, LearnerSettings{});
}

std::unique_ptr<Trainer> StartTraining(World& world, RandomSource& random, UserInterface& ui,
                                       const LearnerSettings& settings)
{
    auto trainer = std::make_unique<Trainer>(world, random, settings);
    // Begin answers with a text when it refuses; the trainer is then destroyed on return and the
    // caller gets a null pointer it must check for.
    if (const std::optional<std::string> refusal = trainer->Begin()) {
        ui.ShowMessage(*refusal);
        return nullptr;
    }
    return trainer;
}
