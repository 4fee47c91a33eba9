# SPDX-License-Identifier: GPL-3.0-or-later
import numpy as np
import pytest

import mazora
from mazora import _mazora
from conftest import EXAMPLES

# Worlds without chance: the environment must walk exactly the trainer's steps.
EXACT = ["cliff-walking.mzl", "windy-grid-world.mzl", "dyna-maze-lesson.mzl", "dead-ends.mzr", "two-rooms.mzr"]


@pytest.mark.parametrize("name", EXACT)
def test_the_environment_takes_the_trainers_steps(name):
    world = mazora.open(EXAMPLES / name)
    core = _mazora.trainer_steps(world._core, None, 11, 4000)
    env = mazora.Env(world, seed=11)
    state, info = env.reset()
    assert info["episode"] == 1
    for s, a, reward, following, ended in zip(core["s"], core["a"], core["reward"], core["next"], core["ended"]):
        assert state == s
        state, r, terminated, truncated, _ = env.step(int(a))
        assert (state, r) == (following, reward)
        assert (terminated or truncated) == bool(ended)
        if terminated or truncated:
            state, _ = env.reset()


def test_the_spaces_and_the_episode_end():
    world = mazora.World.from_text(["C..M"])
    env = mazora.Env(world, seed=1)
    assert env.observation_space.n == 4 and env.action_space.n == 5
    assert env.reset() == (0, {"episode": 1, "step": 0})
    assert env.step(3)[:4] == (1, 0.0, False, False)  # Right
    assert env.step(1)[:4] == (0, 0.0, False, False)  # Left
    assert env.step(1)[:4] == (0, -0.5, False, False)  # a bump at the edge
    env.step(3)
    env.step(3)
    assert env.step(3)[:4] == (3, 1.0, True, False)
    with pytest.raises(ValueError, match="the episode is over"):
        env.step(3)


def test_the_step_limit_truncates():
    world = mazora.World.from_text(["C..M"])
    world.learner = "q:limit=3"
    env = mazora.Env(world, seed=1)
    env.reset()
    assert [env.step(4)[3] for _ in range(3)] == [False, False, True]


def test_a_seed_gives_the_same_episode_on_a_slippery_floor():
    world = mazora.open(EXAMPLES / "frozen-lake-8x8.mzl")
    assert world.slip > 0

    def walk(seed):
        env = mazora.Env(world, seed=seed)
        env.reset()
        rng = np.random.default_rng(5)
        states = []
        for _ in range(300):
            state, _, terminated, truncated, _ = env.step(int(rng.integers(4)))
            states.append(state)
            if terminated or truncated:
                env.reset()
        return states

    assert walk(7) == walk(7)
    assert walk(7) != walk(8)


@pytest.mark.parametrize("action", [7, -1, 2.5, "up", None])
def test_a_bad_action_is_refused(action):
    env = mazora.Env(mazora.World.from_text(["C..M"]), seed=1)
    env.reset()
    with pytest.raises((ValueError, TypeError)):
        env.step(action)
    assert env.step(np.int64(3))[0] == 1


def test_a_world_that_cannot_be_trained_on_is_refused():
    with pytest.raises(ValueError, match="needs a mouse and a cat"):
        mazora.Env(mazora.World.from_text(["C..."]))
    with pytest.raises(ValueError, match="cannot reach the mouse"):
        mazora.Env(mazora.World.from_text(["C#M"]))


def test_the_environment_is_a_copy_of_the_world():
    world = mazora.World.from_text(["C..M"])
    env = mazora.Env(world, seed=1)
    world.close()
    env.reset()
    assert env.step(3)[0] == 1


def test_render_draws_the_cat_where_it_stands():
    world = mazora.open(EXAMPLES / "cliff-walking.mzl")
    env = mazora.Env(world, seed=1)
    env.reset()
    start = env.render()
    assert start.shape == mazora.render(world, policy=False).shape
    assert np.array_equal(start, mazora.render(world, policy=False))
    env.step(2)
    assert not np.array_equal(env.render(), start)


def greedy_any_tie(row, env):
    best = row.max()
    ties = int((row == best).sum())
    pick = 0 if ties == 1 else env.integer(ties)
    for action in range(5):
        if row[action] == best:
            if pick == 0:
                return action
            pick -= 1


@pytest.mark.parametrize("name", ["frozen-lake-4x4.mzl", "frozen-lake-8x8.mzl", "cliff-walking.mzl"])
def test_a_learner_drawing_from_the_environment_walks_the_trainers_run(name):
    # The trainer's Q-learning, epsilon-greedy, written against the
    # environment and drawing from its source: the same seed, the same run,
    # slips and all.
    world = mazora.open(EXAMPLES / name)
    fields = _mazora.learner_fields(world.learner)
    world.learner = f"q:explore=epsilon,epsilon=0.2,alpha=0.3,gamma=0.9,init=zero,goal={fields['goal']}," \
                    f"bump={fields['bump']},step={fields['step']}"
    core = _mazora.trainer_steps(world._core, None, 21, 3000)
    env = mazora.Env(world, seed=21)
    q = np.zeros((world.states, 5))
    state, _ = env.reset()
    for s, a, reward, following in zip(core["s"], core["a"], core["reward"], core["next"]):
        assert state == s
        action = env.integer(5) if env.uniform() < 0.2 else greedy_any_tie(q[state], env)
        assert action == a
        nxt, r, terminated, truncated, _ = env.step(action)
        assert (nxt, r) == (following, reward)
        target = r if terminated else r + 0.9 * q[nxt].max()
        q[state, action] = q[state, action] + 0.3 * (target - q[state, action])
        state = nxt
        if terminated or truncated:
            state, _ = env.reset()


def test_where_gymnasium_is_importable_the_environment_is_one_of_its_own(tmp_path):
    # A stand-in for Gymnasium's package: its Env class and Discrete space.
    import subprocess
    import sys

    package = tmp_path / "gymnasium"
    package.mkdir()
    (package / "__init__.py").write_text("from . import spaces\nclass Env:\n    pass\n")
    (package / "spaces.py").write_text("class Discrete:\n    def __init__(self, n):\n        self.n = n\n")
    check = (
        "import gymnasium, mazora\n"
        "env = mazora.Env(mazora.World.from_text(['C..M']), seed=1)\n"
        "assert isinstance(env, gymnasium.Env)\n"
        "assert isinstance(env.observation_space, gymnasium.spaces.Discrete) and env.action_space.n == 5\n"
        "assert env.reset()[0] == 0 and env.step(3)[0] == 1\n"
    )
    import os

    paths = [str(tmp_path), os.path.dirname(os.path.dirname(os.path.abspath(mazora.__file__)))]
    subprocess.run([sys.executable, "-c", check], check=True, env=dict(os.environ, PYTHONPATH=os.pathsep.join(paths)))
