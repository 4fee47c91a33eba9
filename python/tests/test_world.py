# SPDX-License-Identifier: GPL-3.0-or-later
import math
import os

import numpy as np
import pytest

import mazora
from conftest import EXAMPLES, LESSONS, MAZES


@pytest.mark.parametrize("path", LESSONS + MAZES, ids=lambda p: p.name)
def test_every_example_opens_with_its_sizes_cells_and_tables(path):
    world = mazora.open(path)
    assert world.cells.shape == (world.height, world.width)
    assert world.cells.dtype == np.uint8
    assert world.states == world.width * world.height
    for table in world.tables.values():
        assert table.shape == (world.states, 5) and table.dtype == np.float64
    x, y = world.cat
    assert world.cells[y, x] == 3
    x, y = world.mouse
    assert world.cells[y, x] == 2
    assert len(world.wind) == world.width


def test_state_numbers_run_row_by_row_from_the_top_left():
    world = mazora.World.from_text(["C..", ".#.", "..M"])
    assert [world.state_of(x, y) for y in range(3) for x in range(3)] == list(range(9))
    assert world.cell_of(5) == (2, 1)
    with pytest.raises(ValueError, match="not a cell"):
        world.state_of(3, 0)
    with pytest.raises(ValueError, match="not one of the board's 0..8"):
        world.cell_of(9)


def test_from_text_takes_lesson_cells():
    world = mazora.World.from_text(["C.X", ".O+", "..M"])
    assert world.cells.tolist() == [[3, 0, 4], [0, 5, 6], [0, 0, 2]]
    with pytest.raises(ValueError, match="^row 2 of the board"):
        mazora.World.from_text(["C.", "..M"])


def test_a_change_in_numpy_is_a_change_in_the_world_and_back(tmp_path):
    world = mazora.World.from_text(["#####", "#C.M#", "#####"])
    cat = world.tables["cat"]
    cat[world.state_of(1, 1)] = [0.5, 0.25, 0.125, 1.5, -2.0]
    path = tmp_path / "out.mzl"
    world.save(path)
    again = mazora.open(path)
    assert again.tables["cat"][again.state_of(1, 1)].tolist() == [0.5, 0.25, 0.125, 1.5, -2.0]
    # The core's training writes into the array taken before it.
    before = cat.copy()
    mazora.train(world, "q", episodes=20, seed=3)
    assert not np.array_equal(cat, before)
    assert np.array_equal(cat, world.tables["cat"])


def test_cells_are_read_only():
    world = mazora.World.from_text(["C.M"])
    with pytest.raises(ValueError):
        world.cells[0, 1] = 1


@pytest.mark.parametrize("name", ["dead-ends.mzr", "cliff-walking.mzl"])
def test_save_writes_what_the_tools_write(tmp_path, example, name):
    original = example(name)
    world = mazora.open(original)
    world.save(tmp_path / ("again" + original.suffix))
    converted = tmp_path / "converted.maz"
    if name.endswith(".mzr"):
        assert (tmp_path / "again.mzr").read_bytes() == original.read_bytes()
        world.save(converted)
        assert mazora.open(converted).cells.tolist() == world.cells.tolist()


def test_a_lesson_world_refuses_a_format_that_loses_it(tmp_path):
    world = mazora.open(EXAMPLES / "cliff-walking.mzl")
    with pytest.raises(ValueError, match="cliff"):
        world.save(tmp_path / "lost.mzr")
    assert not (tmp_path / "lost.mzr").exists()


def test_bad_files_raise_with_the_cores_words(tmp_path):
    with pytest.raises(OSError, match="File not found"):
        mazora.open(tmp_path / "missing.mzr")
    cut = tmp_path / "cut.mzr"
    cut.write_bytes((EXAMPLES / "dead-ends.mzr").read_bytes()[:1000])
    with pytest.raises(OSError, match="Read beyond end of file"):
        mazora.open(cut)
    broken = tmp_path / "broken.mzl"
    broken.write_text('{"format": "mazora-lesson", "version": 1, "board": ["C.M"], "slip": 2}')
    with pytest.raises(ValueError, match="line 1"):
        mazora.open(broken)
    with pytest.raises(OSError):
        mazora.open(tmp_path)
    world = mazora.World.from_text(["C.M"])
    with pytest.raises(OSError):
        world.save(tmp_path / "no-folder" / "x.mzr")


def test_a_table_of_nan_is_refused_and_nothing_is_written(tmp_path):
    world = mazora.World.from_text(["C..M"])
    world.tables["cat"][2, 3] = math.nan
    target = tmp_path / "nan.mzl"
    with pytest.raises(ValueError, match="not a finite number"):
        world.save(target)
    assert os.listdir(tmp_path) == []
    with pytest.raises(ValueError, match="not a finite number"):
        mazora.train(world, "q", episodes=5, seed=1)
    with pytest.raises(ValueError, match="not a finite number"):
        mazora.render(world, table=np.full((4, 5), np.nan))
    with pytest.raises(ValueError, match=r"shape \(4, 5\)"):
        mazora.render(world, table=np.zeros((3, 5)))


def test_a_closed_world_refuses_every_use_but_its_arrays_stay():
    world = mazora.World.from_text(["C..M"])
    table = world.tables["cat"]
    world.close()
    for use in (lambda: world.width, lambda: world.tables, lambda: world.save("x.mzr"),
                lambda: mazora.train(world), lambda: mazora.Env(world)):
        with pytest.raises(ValueError, match="the world is closed"):
            use()
    assert table.sum() == pytest.approx(0.2 * 20)


def test_the_learner_text_is_checked():
    world = mazora.World.from_text(["C..M"])
    world.learner = "sarsa:alpha=0.5"
    assert world.learner == "sarsa:alpha=0.5"
    assert world.rewards["step"] == pytest.approx(-0.05)
    with pytest.raises(ValueError, match="alpha"):
        world.learner = "sarsa:alpha=7"
    assert world.learner == "sarsa:alpha=0.5"


def test_a_world_pickles_whole():
    import pickle

    world = mazora.open(EXAMPLES / "windy-grid-world.mzl")
    world.tables["cat"][3] = [1, 2, 3, 4, 0.1]
    again = pickle.loads(pickle.dumps(world))
    assert np.array_equal(again.tables["cat"], world.tables["cat"])
    assert again.cells.tolist() == world.cells.tolist()
    assert again.learner == world.learner and list(again.wind) == list(world.wind)


@pytest.mark.parametrize("path", LESSONS + MAZES[:3], ids=lambda p: p.name)
def test_spoilt_and_cut_files_only_raise(tmp_path, path):
    data = path.read_bytes()
    rng = np.random.default_rng(len(data))
    spoilt = tmp_path / ("spoilt" + path.suffix)
    versions = [data[:n] for n in (0, 1, 9, len(data) // 3, len(data) - 1)]
    for _ in range(30):
        changed = bytearray(data)
        for at in rng.integers(0, len(data), 4):
            changed[at] = int(rng.integers(256))
        versions.append(bytes(changed))
    for version in versions:
        spoilt.write_bytes(version)
        try:
            world = mazora.open(spoilt)
        except (ValueError, OSError) as refusal:
            assert str(refusal)
        else:
            assert world.tables["cat"].shape == (world.states, 5)
            assert np.isfinite(world.tables["cat"]).all()
