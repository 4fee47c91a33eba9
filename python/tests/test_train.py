# SPDX-License-Identifier: GPL-3.0-or-later
import shutil
import subprocess

import numpy as np
import pytest

import mazora
from conftest import EXAMPLES, tool

CASES = [
    ("cliff-walking.mzl", [], {}),
    ("dead-ends.mzr", ["--learner", "sarsa:alpha=0.5", "--episodes", "300"],
     {"learner": "sarsa:alpha=0.5", "episodes": 300}),
    ("windy-grid-world.mzl", ["--episodes", "60"], {"episodes": 60}),
    ("two-rooms.mzr", ["--learner", "dyna-q", "--until-learned"], {"learner": "dyna-q", "until_learned": True}),
]


@pytest.mark.parametrize("name,arguments,keywords", CASES, ids=[c[0] for c in CASES])
def test_train_gives_exactly_what_mazora_train_gives(tmp_path, name, arguments, keywords):
    source = tmp_path / name
    shutil.copyfile(EXAMPLES / name, source)
    by_tool = tmp_path / ("tool" + source.suffix)
    curve = tmp_path / "curve.csv"
    subprocess.run([tool("mazora-train"), str(source), "-o", str(by_tool), "--seed", "42", "--curve", str(curve),
                    *arguments], check=True, capture_output=True)
    world = mazora.open(source)
    run = mazora.train(world, seed=42, **keywords)
    by_python = tmp_path / ("python" + source.suffix)
    world.save(by_python)
    assert by_python.read_bytes() == by_tool.read_bytes()
    steps = [int(line.split(",")[1]) for line in curve.read_text().splitlines()[1:]]
    assert run.curve.tolist() == steps
    assert len(run.rewards) == len(run.curve) == run.episodes
    assert run.summary
    assert np.array_equal(run.table, world.tables["cat"])


@pytest.mark.parametrize("metric", ["steps", "reward"])
def test_compare_gives_the_numbers_of_mazora_compare(tmp_path, metric):
    csv = tmp_path / "compare.csv"
    learners = ["q", "sarsa:alpha=0.5"]
    subprocess.run([tool("mazora-compare"), str(EXAMPLES / "dyna-maze.mzr"), "--learner", learners[0], "--learner",
                    learners[1], "--seeds", "4", "--episodes", "30", "--metric", metric, "--csv", str(csv)],
                   check=True, capture_output=True)
    world = mazora.open(EXAMPLES / "dyna-maze.mzr")
    comparison = mazora.compare(world, learners, seeds=4, episodes=30, metric=metric)
    assert comparison.mean.shape == (2, 30)
    assert comparison.csv() == csv.read_text()
    assert np.all(comparison.low <= comparison.mean) and np.all(comparison.mean <= comparison.high)


def test_bad_learners_and_counts_are_refused():
    world = mazora.World.from_text(["C..M"])
    with pytest.raises(ValueError, match="unknown|learner"):
        mazora.train(world, "nonsense")
    with pytest.raises(ValueError, match="episodes"):
        mazora.train(world, "q", episodes=0)
    with pytest.raises(ValueError, match="seeds"):
        mazora.compare(world, ["q"], seeds=0)
    with pytest.raises(ValueError, match="at least one learner"):
        mazora.compare(mazora.open(EXAMPLES / "dead-ends.mzr"), [], seeds=2)
    with pytest.raises(ValueError, match="metric"):
        mazora.compare(world, ["q"], seeds=2, metric="speed")


def test_train_of_a_game_world_gives_what_mazora_train_gives(tmp_path):
    source = tmp_path / "game.mzl"
    shutil.copyfile(EXAMPLES / "two-player-loop-maze.mzl", source)
    by_tool = tmp_path / "tool.mzl"
    curve = tmp_path / "curve.csv"
    subprocess.run([tool("mazora-train"), str(source), "-o", str(by_tool), "--seed", "5", "--episodes", "300",
                    "--learner", "sarsa:limit=50", "--curve", str(curve)], check=True, capture_output=True)
    world = mazora.open(source)
    run = mazora.train(world, learner="sarsa:limit=50", episodes=300, seed=5)
    by_python = tmp_path / "python.mzl"
    world.save(by_python)
    assert by_python.read_bytes() == by_tool.read_bytes()
    moves = [int(line.split(",")[1]) for line in curve.read_text().splitlines()[1:]]
    assert run.curve.tolist() == moves
    assert len(run.captured) == run.episodes == 300
    assert run.verdict == "The mouse can escape for ever from here."
    with pytest.raises(ValueError, match="unknown learner of the game 'dyna-q'"):
        mazora.train(world, learner="dyna-q", episodes=3)
