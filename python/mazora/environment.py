# SPDX-License-Identifier: GPL-3.0-or-later
"""mazora.Env: a world as an environment in the Gymnasium shape."""

import os
import time

import numpy as np

from . import _mazora

try:  # Gymnasium is not in Debian; where it is importable Env is one of its environments.
    import gymnasium as _gymnasium
    from gymnasium import spaces as _spaces
except ImportError:
    _gymnasium = None
    _spaces = None


class Discrete:
    """The space of the whole numbers 0..n-1, as Gymnasium's Discrete."""

    def __init__(self, n):
        self.n = int(n)

    def contains(self, x):
        try:
            return 0 <= int(x) < self.n and int(x) == x
        except (TypeError, ValueError):
            return False

    def sample(self, rng=None):
        rng = rng or np.random.default_rng()
        return int(rng.integers(self.n))

    def __repr__(self):
        return f"Discrete({self.n})"


def _space(n):
    return _spaces.Discrete(n) if _spaces else Discrete(n)


_Base = _gymnasium.Env if _gymnasium else object


class Env(_Base):
    """The world's board under exactly the trainer's rules.

    ``reset()`` puts the cat on its cell and gives ``(state, info)``;
    ``step(action)`` gives ``(state, reward, terminated, truncated, info)``:
    the rewards of the learner text (goal, bump, step) and of the lesson
    world's cells, its wind and slip, the episode ending at the mouse or a
    hole (terminated) or at the trainer's step limit (truncated). The slip's
    draws come from the program's random source, seeded by ``seed``.

    With ``record="run.mzrun"`` every step is recorded, and with ``watch=Q``
    (a float64 array of shape (states, 5)) the rows of Q changed after each
    step, old and new values; the file is written at ``close()``.
    """

    metadata = {"render_modes": ["rgb_array"], "render_fps": 10}

    def __init__(self, world, seed=None, record=None, watch=None, render_mode="rgb_array"):
        from .world import _core_of

        if seed is None:
            seed = time.time_ns() ^ os.getpid()
        seed = _seed(seed)
        if record is not None:
            record = os.fsdecode(os.fspath(record))
        if watch is not None and not isinstance(watch, np.ndarray):
            raise ValueError("the watched table must be a float64 NumPy array of shape (states, 5)")
        self._core = _mazora.EnvCore(_core_of(world), seed, record, watch)
        self.observation_space = _space(self._core.states)
        self.action_space = _space(5)
        self.render_mode = render_mode
        self.watch = watch
        self.state = None

    @property
    def step_limit(self):
        return self._core.step_limit

    @property
    def learner(self):
        return self._core.learner

    def reset(self, *, seed=None, options=None):
        state, info = self._core.reset(None if seed is None else _seed(seed))
        self.state = state
        return state, info

    def step(self, action):
        state, reward, terminated, truncated, info = self._core.step(action)
        self.state = state
        return state, reward, terminated, truncated, info

    def uniform(self):
        """The next draw in [0, 1) of the environment's random source, which
        the slip draws from too: a learner that explores with these draws
        makes a run the same seed repeats exactly, as the core's trainer does."""
        return self._core.uniform()

    def integer(self, n):
        """The next whole number in 0..n-1 from the same source."""
        return self._core.integer(int(n))

    def render(self, policy=False, table=None):
        """The board with the cat where it stands, as an RGB uint8 array."""
        if table is not None:
            table = np.asarray(table, dtype=np.float64)
        elif policy and self.watch is not None:
            table = self.watch
        return self._core.render(bool(policy), table)

    def close(self):
        """Writes the recording, when there is one."""
        self._core.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def __del__(self):
        core = getattr(self, "_core", None)
        if core is not None and not core.closed:
            try:
                core.close()
            except (OSError, ValueError):
                pass


def _seed(seed):
    seed = int(seed)
    if not 0 <= seed < 2**64:
        raise ValueError(f"a seed is 0 to 18446744073709551615, not {seed}")
    return seed
