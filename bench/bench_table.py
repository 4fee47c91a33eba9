#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the table of bench.sh from the raw results of mazora_bench.

Each figure is the median of the repetitions (the one run when there was
only one), beside its limit or budget: the 1 ms of the fastest chase speed
for a tick, one 60 Hz frame (16 ms) for a redraw or a "Show". A last table
gives each ratio to its reference (the trainer's step loop to the plain
loop, live training's speed to the batch run's, the learners until learned
to the search from the mouse) with its budget and whether it keeps it. Usage: bench_table.py build/bench.json
"""

import json
import os
import sys

FRAME_MS = 16.0
TICK_MS = 1.0
UNIT_TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load(path):
    with open(path) as f:
        data = json.load(f)
    medians, singles = {}, {}
    for b in data.get("benchmarks", []):
        if b.get("error_occurred"):
            singles[b["run_name"]] = {"error": b.get("error_message", "error")}
            continue
        entry = dict(b)
        entry["ms"] = b["real_time"] * UNIT_TO_MS[b["time_unit"]]
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                medians[b["run_name"]] = entry
        else:
            singles.setdefault(b["run_name"], entry)
    singles.update(medians)
    return data.get("context", {}), singles


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return "unknown CPU"


def find(results, prefix):
    for name, entry in results.items():
        if name.startswith(prefix):
            return entry
    return None


def time_text(ms):
    if ms >= 1000:
        return "%.2f s" % (ms / 1000)
    if ms >= 1:
        return "%.2f ms" % ms
    if ms >= 0.001:
        return "%.1f us" % (ms * 1000)
    return "%.0f ns" % (ms * 1e6)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    context, results = load(sys.argv[1])
    repetitions = max([e.get("repetitions", 1) for e in results.values()] or [1])
    rows = []  # (figure, measured, limit, verdict)
    ratios = []  # (figure, ratio or None, budget, pass or the error)

    def budget_row(label, prefix, budget_ms, budget_text):
        e = find(results, prefix)
        if e is None:
            return
        if "error" in e:
            rows.append((label, "failed: " + e["error"], budget_text, ""))
            return
        share = e["ms"] / budget_ms
        rows.append((label, time_text(e["ms"]), budget_text, "%.1f%% of it" % (100 * share)))

    for maze, label in (("default_35x27", "35 x 27 default maze"), ("serpentine_70x50", "70 x 50 serpentine")):
        t = find(results, "BM_Trainer/" + maze)
        if t is None or "error" in t:
            continue
        steps = t["steps_per_run"]
        rows.append(("Q-Learn, %s: one run of 2000 episodes" % label, time_text(t["ms"]),
                     "%.2f M steps" % (steps / 1e6), "%.1f M steps/s" % (steps / t["ms"] / 1e3)))

    # Each ratio to its reference, measured in one run of the benchmark
    # program, the two sides in turn in the same process.
    for maze, label in (("default_35x27", "35 x 27 default maze"), ("serpentine_70x50", "70 x 50 serpentine")):
        e = find(results, "BM_StepLoop/" + maze)
        if e is None:
            continue
        if "error" in e:
            ratios.append(("Q-Learn step loop / plain loop, " + label, None, "at most 1.05", e["error"]))
            continue
        ratios.append(("Q-Learn step loop / plain loop, %s (%.1f vs %.1f ns a step)"
                       % (label, e["trainer_ns_per_step"], e["reference_ns_per_step"]),
                       e["ratio"], "at most 1.05", e["ratio"] <= 1.05))

    # Live training as fast as it can, in the window's slices, against the
    # batch run of the same steps in the same process.
    for maze, label in (("default_35x27", "35 x 27 default maze"), ("serpentine_70x50", "70 x 50 serpentine")):
        e = find(results, "BM_LiveVsBatch/%s/" % maze)
        if e is None:
            continue
        if "error" in e:
            ratios.append(("Live training / batch speed, " + label, None, "at least 0.9", e["error"]))
            continue
        ratios.append(("Live training / batch speed, %s (%.1f vs %.1f M steps/s)"
                       % (label, e["live_steps_per_s"] / 1e6, e["batch_steps_per_s"] / 1e6),
                       e["live_vs_batch"], "at least 0.9", e["live_vs_batch"] >= 0.9))

    against = sorted(n for n in results if n.startswith("BM_AgainstSearch/"))
    for name in sorted(n for n in results if n.startswith("BM_PlanningAgainstSearch/")):
        e = results[name]
        maze = name[len("BM_PlanningAgainstSearch/"):].split("/")[0]
        if "error" in e:
            ratios.append(("Plan's planning / search from the mouse, " + maze, None, "at most 2", e["error"]))
            continue
        ratios.append(("Plan's planning / search from the mouse, %s (%.1f us search)" % (maze, e["search_us"]),
                       e["ratio"], "at most 2", e["ratio"] <= 2.0))

    # Plan's whole run pays the trainer's fixed start (the board, the copy
    # of the record), so its figure has no budget of its own.
    budgets = {"sweep": ("Prioritized sweeping until learned / search", 10.0),
               "dyna_q_untried": ("Dyna-Q (untried) until learned / search", 10.0)}
    for name in against:
        e = results[name]
        rest = name[len("BM_AgainstSearch/"):].split("/")[0]
        for key in ("dyna_q_untried", "sweep"):
            if rest.startswith(key + "_"):
                maze = rest[len(key) + 1:]
                label, budget = budgets[key]
                break
        else:
            continue
        if "error" in e:
            ratios.append(("%s, %s" % (label, maze), None, "at most %g" % budget, e["error"]))
            continue
        learned = e.get("learned", 0) >= 1
        ratios.append(("%s, %s (%.0f steps, %.1f us search)" % (label, maze, e["steps"], e["search_us"]),
                       e["ratio"], "at most %g" % budget, learned and e["ratio"] <= budget))
        if key == "sweep" and maze == "SerpentineMaze":
            ratios.append(("Prioritized sweeping's steps per reachable cell, serpentine", e["steps_per_cell"],
                           "at most 8", e["steps_per_cell"] <= 8))

    w = find(results, "BM_QLearnRun/through_the_window")
    c = find(results, "BM_QLearnRun/in_the_core")
    if w is not None and c is not None and "error" not in w and "error" not in c:
        rows.append(("Q-Learn through the window, click to end (35 x 27)", time_text(w["ms"]),
                     "in the core %s" % time_text(c["ms"]),
                     "%.1f vs %.1f M steps/s" % (w["steps_per_s"] / 1e6, c["steps_per_s"] / 1e6)))

    s = find(results, "BM_WindowLiveTrainingSoak/")
    if s is not None:
        if "error" in s:
            rows.append(("Live training soak, 70 x 50", "failed: " + s["error"], "", ""))
        else:
            rows.append(("Live training soak, 70 x 50, %.0f s at full speed (%d runs)" % (s["seconds"], s["runs"]),
                         "%.1f MB, then %.1f MB" % (s["rss_mb_settled"], s["rss_mb_end"]),
                         "flat: at most 5 MB more",
                         "%+.1f MB" % s["rss_growth_mb"]))
            rows.append(("  longest wait of a 20 ms timer meanwhile", "%.1f ms" % s["worst_timer_delay_ms"],
                         "responsive: 100 ms", "%.0f%% of it" % s["worst_timer_delay_ms"]))

    budget_row("Tick, both robots walking, core into a pixel buffer", "BM_Tick/core_random_cat", TICK_MS, "1 ms")
    budget_row("Tick, smart cat by weighted chance, core", "BM_Tick/core_weighted_cat", TICK_MS, "1 ms")
    budget_row("Tick in the window (board image, status bar)", "BM_WindowTick/handler", TICK_MS, "1 ms")
    budget_row("  the same with the widgets' repaint", "BM_WindowTick/with_repaint", TICK_MS, "1 ms")
    budget_row("Refresh Image 70 x 50 at cell size 20, core", "BM_RefreshImage/core_70x50", FRAME_MS, "16 ms")
    budget_row("  35 x 27, for comparison", "BM_RefreshImage/core_35x27", FRAME_MS, "16 ms")
    budget_row("Refresh Image in the window", "BM_WindowRefreshImage/handler", FRAME_MS, "16 ms")
    budget_row("  the same with the widgets' repaint", "BM_WindowRefreshImage/with_repaint", FRAME_MS, "16 ms")
    budget_row("Show 3501 rows, core texts", "BM_Show/core_3501", FRAME_MS, "16 ms")
    budget_row("  946 rows (35 x 27), for comparison", "BM_Show/core_946", FRAME_MS, "16 ms")
    budget_row("Show in the window (texts, model reset, board redraw)", "BM_WindowShow/handler", FRAME_MS, "16 ms")
    budget_row("  the same with the grid's and board's repaint", "BM_WindowShow/with_repaint", FRAME_MS, "16 ms")
    budget_row("Update 3500 rows back, core", "BM_Update/core_3500", FRAME_MS, "16 ms")
    budget_row("Update in the window", "BM_WindowUpdate/handler", FRAME_MS, "16 ms")
    budget_row("Save, the file alone (write, sync, rename)", "BM_Save/file_only", FRAME_MS, "16 ms")
    budget_row("Save, the command (tables, file, redraw)", "BM_Save/command", FRAME_MS, "16 ms")
    budget_row("Open, the file alone (read, check)", "BM_Open/file_only", FRAME_MS, "16 ms")
    budget_row("Open, the command (file, wipe, redraw, tables)", "BM_Open/command", FRAME_MS, "16 ms")
    budget_row("An undo step's snapshots and comparison, 70 x 50", "BM_Undo/step_70x50", FRAME_MS, "16 ms")
    budget_row("Undo or Redo, the snapshot put back", "BM_Undo/restore_70x50", FRAME_MS, "16 ms")

    cpus = context.get("num_cpus", os.cpu_count())
    print()
    print("Mazora benchmarks on %s, %s cores, %s" % (cpu_model(), cpus,
          "median of %d repetitions" % repetitions if repetitions > 1 else "one repetition"))
    if context.get("library_build_type") == "debug":
        print("(the benchmark library itself was built as debug; it does not time the program's code)")
    widths = [max(len(str(r[i])) for r in rows + [("Figure", "Measured", "Limit or budget", "")]) for i in range(4)]
    header = ("Figure", "Measured", "Limit or budget", "")
    for r in [header] + rows:
        print("  ".join(str(c).ljust(widths[i]) if i < 3 else str(c) for i, c in enumerate(r)).rstrip())

    if ratios:
        print()
        print("Ratios to their references, each from one run (both sides in turn in one process)")
        table = [("Figure", "Ratio", "Budget", "Pass")]
        for figure, ratio, budget, verdict in ratios:
            if ratio is None:
                table.append((figure, "failed", budget, "no: " + str(verdict)))
            else:
                table.append((figure, "%.2f" % ratio, budget, "yes" if verdict else "NO"))
        widths = [max(len(r[i]) for r in table) for i in range(4)]
        for r in table:
            print("  ".join(c.ljust(widths[i]) if i < 3 else c for i, c in enumerate(r)).rstrip())
        failed = sum(1 for r in ratios if r[1] is None or r[3] is not True)
        print("%d of %d within budget" % (len(ratios) - failed, len(ratios)))


if __name__ == "__main__":
    main()
