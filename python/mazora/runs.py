# SPDX-License-Identifier: GPL-3.0-or-later
"""Training runs from Python: the core's trainer, comparisons and sweeps."""

import os
from concurrent.futures import ThreadPoolExecutor

import numpy as np

from . import _mazora


class Run:
    """One training run: ``curve`` (steps per episode), ``rewards`` (reward
    per episode), ``table`` (the cat's table, the world's own) and
    ``summary`` (what the cat learned, as the window's status line says it)."""

    def __init__(self, world, result):
        self.world = world
        self.curve = result["curve"]
        self.rewards = result["rewards"]
        self.summary = result["summary"]
        self.limit_message = result["limit_message"]
        self.seed = result["seed"]
        self.learner = result["learner"]
        self.episodes = result["episodes"]
        self.steps = result["steps"]
        self.seconds = result["seconds"]
        self.shortest = result["shortest"]
        self.greedy_path = result["greedy_path"]
        self.learned = result["learned"]
        # A game world's run: whether each episode ended in a capture, and
        # Plan's verdict for the drawn places; None otherwise.
        self.captured = result.get("captured")
        self.verdict = result.get("verdict")

    @property
    def table(self):
        return self.world.tables["cat"]

    def __repr__(self):
        return f"<mazora.Run {self.learner!r}: {self.episodes} episodes, {self.steps} steps, seed {self.seed}>"


def train(world, learner=None, episodes=None, seed=None, until_learned=False):
    """Trains the world's cat table as mazora-train does (in place): the
    learner text given, else the world's own, else Q-learning. A game world
    ("game": true) trains both robots' game tables by self-play with a
    game's learner text (q, sarsa, minimax-q); the run's curve is then the
    cat's moves per episode, ``captured`` whether each ended in a capture."""
    from .world import _core_of

    result = _mazora.train(_core_of(world), learner, episodes, seed, bool(until_learned))
    return Run(world, result)


class Comparison:
    """Learners compared over seeded runs: for each learner (a row) and
    episode (a column) the mean of the metric with its 95 % interval
    (``low``, ``high``) and the number of runs that had the episode; a
    learner with fewer episodes is padded with NaN (``runs`` 0)."""

    def __init__(self, learners, metric, curves, shortest, settings=None):
        self.learners = learners
        self.metric = metric
        # Each learner's full settings, every key written: the CSV's last column.
        self.settings = settings or [""] * len(learners)
        width = max((len(c[0]) for c in curves), default=0)
        shape = (len(curves), width)
        self.mean = np.full(shape, np.nan)
        self.low = np.full(shape, np.nan)
        self.high = np.full(shape, np.nan)
        self.runs = np.zeros(shape, dtype=np.int64)
        for row, (mean, low, high, runs) in enumerate(curves):
            n = len(mean)
            self.mean[row, :n] = mean
            self.low[row, :n] = low
            self.high[row, :n] = high
            self.runs[row, :n] = runs
        self.shortest = shortest

    def csv(self, names=None):
        """The text mazora-compare writes with --csv."""
        names = names or self.learners
        column = "mean_reward" if self.metric == "reward" else "mean_steps"
        lines = [f"learner,episode,{column},low,high,settings"]
        for row, name in enumerate(names):
            quoted = '"' + name.replace('"', '""') + '"'
            settings = '"' + self.settings[row].replace('"', '""') + '"'
            for e in range(self.mean.shape[1]):
                if self.runs[row, e] == 0:
                    break
                lines.append(
                    f"{quoted},{e + 1},{_number(self.mean[row, e])},{_number(self.low[row, e])},"
                    f"{_number(self.high[row, e])},{settings}"
                )
        return "\n".join(lines) + "\n"

    def __repr__(self):
        return f"<mazora.Comparison of {len(self.learners)} learners, {self.mean.shape[1]} episodes, {self.metric}>"


def _number(value):
    # As Qt's QString::number(v, 'g', 10) writes it.
    text = f"{value:.10g}"
    if "e" in text:
        mantissa, exponent = text.split("e")
        sign = exponent[0]
        digits = exponent[1:].lstrip("0").rjust(2, "0")
        text = f"{mantissa}e{sign}{digits}"
    return text


def _metric_key(metric):
    if metric not in ("steps", "reward"):
        raise ValueError(f"the metric is 'steps' or 'reward', not {metric!r}")
    return "rewards" if metric == "reward" else "steps"


def _specs(learners):
    if isinstance(learners, str):
        return [learners]
    return [str(spec) for spec in (learners or [])]


def compare(world, learners=None, seeds=10, episodes=None, metric="steps", threads=0):
    """Compares learners as mazora-compare does: seeds 1..``seeds`` of each,
    the mean of the metric per episode with its 95 % interval."""
    from .world import _core_of

    key = _metric_key(metric)
    specs = _specs(learners)
    result = _mazora.compare(_core_of(world), specs, int(seeds), episodes, int(threads))
    curves = [(c[key]["mean"], c[key]["low"], c[key]["high"], c[key]["runs"]) for c in result]
    names = specs or [world.learner]
    return Comparison(names, metric, curves, result[0]["shortest"] if result else 0, [c["settings"] for c in result])


def _run_task(world, spec, episodes, seed):
    from .world import _core_of

    return _mazora.compared_run(_core_of(world), spec, episodes, int(seed))


def sweep(world, learners, seeds=10, episodes=None, client=None, metric="steps"):
    """Many seeded runs of each learner: on this machine's cores, or with a
    dask.distributed ``client`` as tasks on its cluster, one core run each;
    the results are gathered into the same arrays as compare() gives.
    ``seeds`` is a count (seeds 1..K, as compare) or a list of seeds."""
    key = _metric_key(metric)
    specs = _specs(learners) or [world.learner]
    if not any(specs):
        raise ValueError("give at least one learner: the world holds none of its own")
    seed_list = list(range(1, int(seeds) + 1)) if np.isscalar(seeds) else [int(s) for s in seeds]
    if not seed_list:
        raise ValueError("give at least one seed")
    jobs = [(spec, seed) for spec in specs for seed in seed_list]
    if client is None:
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
            results = list(pool.map(lambda job: _run_task(world, job[0], episodes, job[1]), jobs))
    else:
        shared = client.scatter(world, broadcast=True)
        futures = [client.submit(_run_task, shared, spec, episodes, seed, pure=False) for spec, seed in jobs]
        results = client.gather(futures)
    curves = []
    index = 0 if key == "steps" else 1
    for row in range(len(specs)):
        runs = [results[row * len(seed_list) + k][index] for k in range(len(seed_list))]
        longest = max(len(r) for r in runs)
        mean, low, high, count = [], [], [], []
        for e in range(longest):
            values = [float(r[e]) for r in runs if e < len(r)]
            m, lo, hi = _mazora.mean_with_interval(values)
            mean.append(m)
            low.append(lo)
            high.append(hi)
            count.append(len(values))
        curves.append((mean, low, high, count))
    from .world import _core_of

    settings = _mazora.compared_settings(_core_of(world), specs, episodes)
    return Comparison(specs, metric, curves, None, settings)
