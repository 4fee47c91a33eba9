# SPDX-License-Identifier: GPL-3.0-or-later
import subprocess

import matplotlib.image
import numpy as np
import pytest

import mazora
from conftest import EXAMPLES, tool


def picture(path):
    return np.round(matplotlib.image.imread(str(path))[:, :, :3] * 255).astype(np.uint8)


@pytest.mark.parametrize("name", ["cliff-walking.mzl", "dyna-maze.mzr", "windy-grid-world.mzl", "frozen-lake-4x4.mzl"])
def test_render_draws_the_board_as_mazora_render(tmp_path, name):
    world = mazora.open(EXAMPLES / name)
    mazora.train(world, episodes=50, seed=5)
    trained = tmp_path / ("trained" + (EXAMPLES / name).suffix)
    world.save(trained)
    plain, policy = tmp_path / "plain.png", tmp_path / "policy.png"
    subprocess.run([tool("mazora-render"), str(trained), str(plain)], check=True, capture_output=True)
    subprocess.run([tool("mazora-render"), "--policy", str(trained), str(policy)], check=True, capture_output=True)
    board = mazora.render(world, policy=False)
    assert board.dtype == np.uint8 and board.shape[2] == 3
    assert np.array_equal(board, picture(plain))
    # The tool draws the value map's colour bar below the board, at least as wide as its text.
    with_values = mazora.render(world)
    assert np.array_equal(with_values, picture(policy)[: with_values.shape[0], : with_values.shape[1]])
    assert np.array_equal(mazora.render(world, table=world.tables["cat"].copy()), with_values)


def test_a_world_shows_itself_as_png():
    world = mazora.World.from_text(["C..M"])
    png = world._repr_png_()
    assert png.startswith(b"\x89PNG\r\n\x1a\n")
