# SPDX-License-Identifier: GPL-3.0-or-later
import numpy as np
import pytest

import mazora
from conftest import EXAMPLES


def q_learning(env, q, episodes, rng, alpha=0.5, gamma=1.0, epsilon=0.1):
    for _ in range(episodes):
        state, _ = env.reset()
        done = False
        while not done:
            action = int(rng.integers(5)) if rng.random() < epsilon else int(np.argmax(q[state]))
            following, reward, terminated, truncated, _ = env.step(action)
            target = reward if terminated else reward + gamma * q[following].max()
            q[state, action] += alpha * (target - q[state, action])
            state, done = following, terminated or truncated


def test_a_python_run_reads_back_step_by_step_with_its_updates(tmp_path):
    world = mazora.open(EXAMPLES / "cliff-walking.mzl")
    q = np.zeros((world.states, 5))
    q[0, 0] = 0.5  # before the first step: the recording's table starts so
    path = tmp_path / "run.mzrun"
    with mazora.Env(world, seed=3, record=path, watch=q) as env:
        q_learning(env, q, 30, np.random.default_rng(1))
        assert not path.exists()  # written whole when the environment closes
    recording = mazora.read_recording(path)
    assert recording["states"] == world.states
    assert recording["table"][0, 0] == 0.5 and not recording["table"][1:].any()
    assert recording["episode"][-1] == 30
    assert recording["terminated"].sum() == 30
    assert not recording["cut"]
    # Replaying the updates from the starting table gives the table at the end.
    table = recording["table"].copy()
    for rows in recording["changes"]:
        for state, before, after in rows:
            assert np.array_equal(table[state], before)
            table[state] = after
    assert np.array_equal(table, q)
    # Every step's update is the one Q-learning made from that step.
    for k in range(len(recording["s"])):
        rows = recording["changes"][k]
        assert len(rows) == 1 and rows[0][0] == recording["s"][k]


def test_the_recording_holds_the_world(tmp_path):
    world = mazora.open(EXAMPLES / "windy-grid-world.mzl")
    path = tmp_path / "run.mzrun"
    env = mazora.Env(world, seed=1, record=path)
    env.reset()
    env.step(3)
    env.close()
    recording = mazora.read_recording(path)
    assert recording["table"] is None
    assert list(recording["s"]) == [world.state_of(*world.cat)]
    from mazora import _mazora

    again = mazora.World(_mazora.World.from_lesson_text(recording["lesson"]))
    assert again.cells.tolist() == world.cells.tolist() and list(again.wind) == list(world.wind)


def test_a_cut_off_recording_is_refused(tmp_path):
    world = mazora.World.from_text(["C..M"])
    path = tmp_path / "run.mzrun"
    with mazora.Env(world, seed=1, record=path) as env:
        env.reset()
        env.step(3)
    data = path.read_bytes()
    for length in (0, 5, len(data) // 2, len(data) - 1):
        path.write_bytes(data[:length])
        with pytest.raises(ValueError, match="cut off|not a Mazora recording"):
            mazora.read_recording(path)
    with pytest.raises(OSError, match="File not found"):
        mazora.read_recording(tmp_path / "missing.mzrun")


def test_a_bad_watched_table_or_record_name_is_refused_before_the_run(tmp_path):
    world = mazora.World.from_text(["C..M"])
    with pytest.raises(ValueError, match=r"shape \(4, 5\)"):
        mazora.Env(world, record=tmp_path / "a.mzrun", watch=np.zeros((3, 5)))
    with pytest.raises(ValueError, match="finite"):
        mazora.Env(world, record=tmp_path / "a.mzrun", watch=np.full((4, 5), np.nan))
    with pytest.raises(OSError):
        mazora.Env(world, record=tmp_path / "missing" / "a.mzrun")
    q = np.zeros((4, 5))
    env = mazora.Env(world, seed=1, record=tmp_path / "b.mzrun", watch=q)
    env.reset()
    env.step(3)
    q[1, 1] = np.nan
    with pytest.raises(ValueError, match="finite"):
        env.step(3)
    q[1, 1] = 0
    env.close()
    assert [p.name for p in tmp_path.iterdir()] == ["b.mzrun"]


def test_a_spoilt_recording_only_raises(tmp_path):
    world = mazora.open(EXAMPLES / "frozen-lake-4x4.mzl")
    q = np.zeros((world.states, 5))
    path = tmp_path / "run.mzrun"
    with mazora.Env(world, seed=4, record=path, watch=q) as env:
        q_learning(env, q, 5, np.random.default_rng(2))
    data = path.read_bytes()
    rng = np.random.default_rng(9)
    for _ in range(200):
        changed = bytearray(data)
        for at in rng.integers(0, len(data), 3):
            changed[at] = int(rng.integers(256))
        path.write_bytes(bytes(changed))
        try:
            recording = mazora.read_recording(path)
        except (ValueError, OSError) as refusal:
            assert str(refusal)
        else:
            assert recording["world"].states == recording["states"]
