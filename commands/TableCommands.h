// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options panel's table commands: "Show" and "Update" of the table grid,
// "Reset", "Without Stop", and the start of "Q-Learn".

#include <functional>
#include <memory>

#include "learn/LearnerSettings.h"
#include "learn/TableGrid.h"
#include "learn/TableReset.h"
#include "model/RandomSource.h"
#include "model/UserInterface.h"

struct World;
class TrainingRun;

// "Show": the grid takes the texts of 'table' (see FillTableGrid).
void ShowTable(const World& world, TableGrid& grid, ShownTable table);

// "Update": the grid's texts go back into the table 'chosen' names at each
// store (see ReadTableGrid).
void UpdateTable(World& world, const TableGrid& grid, const std::function<ShownTable()>& chosen);
// The window's "Update": only the rows edited in the grid (see ReadEditedTableRows).
void UpdateEditedRows(World& world, const TableGrid& grid, const std::function<ShownTable()>& chosen);

// "Reset": new random starting weights for the tables 'choice' names.
void ResetTables(World& world, RandomSource& random, ResetChoice choice);

// "Without Stop": the Stop action taken out of the cat's table.
void RemoveStop(World& world);

// "Q-Learn": a run begun (learn/TrainingRun.h), or none when there is nothing
// to train on; the refusal is then shown through ui.ShowMessage. The caller
// runs its slices (at once or on its event loop). The learner is the one of the lesson
// file last opened (World::LearnerSpec), otherwise the default.
std::unique_ptr<TrainingRun> StartTraining(World& world, RandomSource& random, UserInterface& ui);
// The same with the learner and settings the user chose.
std::unique_ptr<TrainingRun> StartTraining(World& world, RandomSource& random, UserInterface& ui,
                                           const LearnerSettings& settings);
