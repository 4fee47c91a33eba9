// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/TableCommands.h"

#include "learn/TrainingRun.h"
#include "learn/WithoutStop.h"
#include "model/World.h"

// Carries out the options panel's table commands by handing each to the table and learning
// functions, and starts training runs. The world holds the tables that these commands read or
// change; the short StartTraining only picks the settings and passes them to the long one, which
// creates the run.
void ShowTable(const World& world, TableGrid& grid, ShownTable table) { FillTableGrid(world, grid, table); }

void UpdateTable(World& world, const TableGrid& grid, const std::function<ShownTable()>& chosen)
{
    ReadTableGrid(world, grid, chosen);
}

void UpdateEditedRows(World& world, const TableGrid& grid, const std::function<ShownTable()>& chosen)
{
    ReadEditedTableRows(world, grid, chosen);
}

void ResetTables(World& world, RandomSource& random, ResetChoice choice) { SeedTables(world, random, choice); }

void RemoveStop(World& world) { WithoutStop(world); }

// A LearnerSpec that yields no settings is treated like an empty one: the run starts with default
// settings.
std::unique_ptr<TrainingRun> StartTraining(World& world, RandomSource& random, UserInterface& ui)
{
    // The learner of the lesson file last opened, if any; it was checked
    // when the file was read.
    if (!world.LearnerSpec.empty())
        if (const ParsedLearner parsed = ParseLearnerSpec(world.LearnerSpec); parsed.settings)
            return StartTraining(world, random, ui, *parsed.settings);
    return StartTraining(world, random, ui, LearnerSettings{});
}

std::unique_ptr<TrainingRun> StartTraining(World& world, RandomSource& random, UserInterface& ui,
                                           const LearnerSettings& settings)
{
    auto run = std::make_unique<TrainingRun>(world, random, settings);
    // Begin returns a sentence only when it refuses. The run is then destroyed on return, and the
    // caller must check for nullptr before running slices.
    if (const std::optional<std::string> refusal = run->Begin()) {
        ui.ShowMessage(*refusal);
        return nullptr;
    }
    return run;
}
