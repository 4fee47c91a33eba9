#pragma once
// "Without Stop": takes the Stop action out of the cat's table.

struct World;

// Sets the Stop weight of CatTable rows 1..N to 0, then for each row and each
// of the columns 0..3 in turn divides the weight by the row's sum as it
// stands at that moment (the columns before it already divided), so a row
// of five 0.2 ends 0.25, 0.2353, 0.2259, 0.2195, 0. A sum of 0 throws
// EInvalidOp when the weight is 0 as well and EZeroDivide otherwise; the
// rows and columns divided before stay divided. N is clamped to the
// table's rows, 0..3500.
void WithoutStop(World& world);
