#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""train() from Python against mazora-train: the same seeded runs, timed.

For each maze, the wall time of mazora-train (the whole tool: open, train,
write) and of the same in Python (mazora.open, mazora.train, World.save),
the median of REPETITIONS each, and their ratio beside its bound of 1.1.
Usage: python_train.py BUILD_DIR [REPETITIONS]; run with Debian's python3.
"""

import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np

BOUND = 1.1
RUNS = [
    ("random-70x50.mzr", ["--episodes", "10000"], {"episodes": 10000}),
    ("dyna-maze.mzr", ["--learner", "sarsa:alpha=0.5", "--episodes", "2000"],
     {"learner": "sarsa:alpha=0.5", "episodes": 2000}),
    ("cliff-walking.mzl", ["--episodes", "20000"], {"episodes": 20000}),
]


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    sys.path.insert(0, str(build / "python"))
    import mazora

    examples = pathlib.Path(__file__).resolve().parents[1] / "examples"
    tool = build / "cli" / "mazora-train"
    print(f"{'run':<42} {'mazora-train':>13} {'train()':>10} {'ratio':>7}  bound {BOUND}")
    worst = 0.0
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        for name, arguments, keywords in RUNS:
            source = scratch / name
            shutil.copyfile(examples / name, source)
            out = scratch / ("out" + source.suffix)
            tool_times, python_times = [], []
            for _ in range(repetitions):
                started = time.perf_counter()
                subprocess.run([str(tool), str(source), "-o", str(out), "--seed", "7", *arguments],
                               check=True, stdout=subprocess.DEVNULL)
                tool_times.append(time.perf_counter() - started)
                started = time.perf_counter()
                world = mazora.open(source)
                mazora.train(world, seed=7, **keywords)
                world.save(out)
                python_times.append(time.perf_counter() - started)
            t, p = statistics.median(tool_times), statistics.median(python_times)
            worst = max(worst, p / t)
            label = f"{name} {' '.join(arguments)}"
            print(f"{label:<42} {t * 1e3:>10.1f} ms {p * 1e3:>7.1f} ms {p / t:>7.3f}")
    print(f"worst ratio {worst:.3f} ({'within' if worst <= BOUND else 'over'} the bound {BOUND})")
    # A learner's loop in Python: the environment's steps, then recorded with a watched table.
    world = mazora.open(examples / "cliff-walking.mzl")
    actions = [k % 4 for k in range(200_000)]
    for label, record in (("Env.step", False), ("Env.step recorded, Q watched", True)):
        q = np.zeros((world.states, 5))
        with tempfile.TemporaryDirectory() as scratch:
            env = mazora.Env(world, seed=1, record=(os.path.join(scratch, "run.mzrun") if record else None),
                             watch=q if record else None)
            env.reset()
            started = time.perf_counter()
            for a in actions:
                state, _, terminated, truncated, _ = env.step(a)
                q[state, a] += 0.1
                if terminated or truncated:
                    env.reset()
            env.close()
            seconds = time.perf_counter() - started
        print(f"{label:<42} {len(actions) / seconds / 1e3:>10.0f} k steps/s (cliff walking, 48 states)")


if __name__ == "__main__":
    main()
