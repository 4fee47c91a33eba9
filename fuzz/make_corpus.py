#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpus of maze_loader_fuzz: a few .mzr images built here
field by field (not by the program), two the loader must accept and two it
must refuse. Run it from anywhere; it rewrites fuzz/corpus/maze_loader_fuzz/."""
import math
import os
import struct

RECORD = 346320
MOUSE, CAT, CELL_SIZE = 10216, 178264, 346312


def image(xs, ys, cell_size=20, walls=lambda x, y: False, robots=()):
    b = bytearray(RECORD)
    struct.pack_into("<ii", b, 0, xs, ys)
    for x in range(1, min(xs, 100) + 1):
        for y in range(1, min(ys, 100) + 1):
            if walls(x, y):
                b[8 + 101 * x + y] = 1
    for code, (x, y) in robots:
        b[8 + 101 * x + y] = code
    for s in range(1, min(xs * ys, 3500) + 1):
        for a in range(5):
            struct.pack_into("<d", b, MOUSE + 48 * s + 8 * a, 0.2)
            struct.pack_into("<d", b, CAT + 48 * s + 8 * a, (s % 7 + a + 1) / 20.0)
    b[CELL_SIZE] = cell_size
    return b


def border(xs, ys):
    return lambda x, y: x in (1, xs) or y in (1, ys)


here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "maze_loader_fuzz")
os.makedirs(here, exist_ok=True)
files = {
    "valid_5x4.mzr": image(5, 4, walls=border(5, 4), robots=((2, (2, 2)), (3, (4, 3)))),
    # A full board (3500 cells, every table row in use) and one byte too many.
    "full_70x50_longer.mzr": image(70, 50, 5, walls=lambda x, y: border(70, 50)(x, y) or (x * y) % 11 == 0,
                                   robots=((2, (3, 3)), (3, (60, 40)))) + b"\x00",
    "width_101.mzr": image(101, 10),
}
nan = image(10, 10, walls=border(10, 10))
struct.pack_into("<d", nan, CAT + 48 * 37 + 8 * 2, math.nan)
files["nan_weight.mzr"] = nan

for name in os.listdir(here):
    os.remove(os.path.join(here, name))
for name, data in files.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
