#include "learn/TableReset.h"

#include "model/World.h"

namespace {

double RowSum(const double* row)
{
    return row[0] + row[1] + row[2] + row[3] + row[4];
}

} // namespace

void SeedTables(World& world, RandomSource& random, ResetChoice choice)
{
    const int n = TableRowsInUse(world);
    for (int k = 1; k <= n; ++k) {
        for (int j = 0; j < ActionCount; ++j) {
            world.CatTable[k][j] = 0.01;
            world.MouseTable[k][j] = 0.01;
        }
    }
    for (int k = 1; k <= n; ++k) {
        double* cat = world.CatTable[k];
        double* mouse = world.MouseTable[k];
        const double* governing = choice == ResetChoice::Mouse ? mouse : cat;
        while (RowSum(governing) < 1.0) {
            if (choice != ResetChoice::Mouse)
                cat[random.Random(ActionCount)] += 0.01;
            if (choice != ResetChoice::Cat)
                mouse[random.Random(ActionCount)] += 0.01;
        }
    }
}
