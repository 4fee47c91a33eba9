#include "learn/WithoutStop.h"

#include "model/CheckedMath.h"
#include "model/World.h"

void WithoutStop(World& world)
{
    const int n = TableRowsInUse(world);
    for (int k = 1; k <= n; ++k)
        world.CatTable[k][actStop] = 0.0;
    for (int k = 1; k <= n; ++k) {
        double* w = world.CatTable[k];
        for (int j = 0; j < actStop; ++j) {
            const double sum =
                checked::Add(checked::Add(checked::Add(checked::Add(w[0], w[1]), w[2]), w[3]), w[4]);
            w[j] = checked::Div(w[j], sum);
        }
    }
}
