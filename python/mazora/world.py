# SPDX-License-Identifier: GPL-3.0-or-later
"""The World: a maze with its lesson world, learner and tables."""

import builtins
import struct
import zlib

import numpy as np

from . import _mazora


class World:
    """A maze, its lesson world, its learner text and both Q tables.

    ``cells`` is a read-only uint8 array of shape (height, width) of the cell
    codes as a file holds them (0 empty, 1 wall, 2 mouse, 3 cat, 4 cliff,
    5 hole, 6 reward cell), taken when it is read;
    ``tables["cat"]`` and ``tables["mouse"]`` are float64 arrays of shape
    (states, 5) that are the world's own tables: a change in one is a change
    in the other.
    """

    __slots__ = ("_core",)

    def __init__(self, core):
        if not isinstance(core, _mazora.World):
            raise TypeError("make a World with mazora.open(path) or World.from_text(rows)")
        self._core = core

    @classmethod
    def open(cls, path):
        """Reads a .mzr, .mzl, .maz or .txt file."""
        return cls(_mazora.World.open(_path(path)))

    @classmethod
    def from_text(cls, rows, cell_size=None):
        """A world from the ASCII grid, as a lesson file's board holds it:
        '.' empty, '#' wall, 'M' mouse, 'C' cat, 'X' cliff, 'O' hole, '+' reward cell."""
        if isinstance(rows, str):
            rows = rows.splitlines()
        rows = [str(row) for row in rows]
        return cls(_mazora.World.from_text(rows, 0 if cell_size is None else int(cell_size)))

    def save(self, path):
        """Writes the world in the format the name's ending says (.mzr for any other)."""
        self._core.save(_path(path))

    def copy(self):
        return World(self._core.copy())

    def close(self):
        """Ends the world: every later use raises ValueError. Arrays taken from it stay readable."""
        self._core.close()

    @property
    def closed(self):
        return self._core.closed

    width = property(lambda self: self._core.width)
    height = property(lambda self: self._core.height)
    states = property(lambda self: self._core.states)
    cell_size = property(lambda self: self._core.cell_size)
    cells = property(lambda self: self._core.cells)
    cat = property(lambda self: self._core.cat, doc="(x, y) of the cat, or None")
    mouse = property(lambda self: self._core.mouse, doc="(x, y) of the mouse, or None")
    wind = property(lambda self: self._core.wind)
    slip = property(lambda self: self._core.slip)

    @property
    def learner(self):
        """The learner text ("sarsa:alpha=0.5"); empty: the default learner."""
        return self._core.learner

    @learner.setter
    def learner(self, spec):
        self._core.learner = str(spec)

    @property
    def rewards(self):
        """What a step pays: entering the mouse's cell, a bump, any other
        step (the learner's goal, bump, step), a cliff and a hole."""
        fields = _mazora.learner_fields(self._core.learner)
        return {
            "goal": fields["goal"],
            "bump": fields["bump"],
            "step": fields["step"],
            "cliff": self._core.cliff_reward,
            "hole": self._core.hole_reward,
        }

    @property
    def tables(self):
        return {"cat": self._core.table(True), "mouse": self._core.table(False)}

    def state_of(self, x, y):
        return self._core.state_of(int(x), int(y))

    def cell_of(self, state):
        return self._core.cell_of(int(state))

    def render(self, policy=True, table=None):
        return render(self, policy, table)

    def _repr_png_(self):
        return png_bytes(self._core_render(policy=True))

    def _core_render(self, policy):
        return _mazora.render(self._core, policy, None)

    def __repr__(self):
        if self._core.closed:
            return "<mazora.World closed>"
        return f"<mazora.World {self.width} x {self.height}, cat {self.cat}, mouse {self.mouse}>"

    # A world pickles as its lesson text, tables included: a sweep's tasks
    # take it to their workers so.
    def __reduce__(self):
        return (_from_lesson_text, (self._core.lesson_text(True),))


def _from_lesson_text(text):
    return World(_mazora.World.from_lesson_text(text))


def _path(path):
    import os

    return os.fsdecode(os.fspath(path))


def open(path):  # noqa: A001 - the module's name for it
    """Reads a .mzr, .mzl, .maz or .txt file into a World."""
    return World.open(path)


def render(world, policy=True, table=None):
    """The board as mazora-render draws it, as an RGB uint8 array of shape
    (height, width, 3); with the value map and arrows when ``policy``, from
    ``table`` (shape (states, 5)) when given, else the cat's table."""
    if table is not None:
        table = np.asarray(table, dtype=np.float64)
    return _mazora.render(_core_of(world), bool(policy), table)


def _core_of(world):
    if isinstance(world, World):
        return world._core
    raise TypeError(f"expected a mazora.World, not {type(world).__name__}")


def png_bytes(rgb):
    """An RGB uint8 array as the bytes of a PNG picture."""
    rgb = np.ascontiguousarray(rgb, dtype=np.uint8)
    height, width, _ = rgb.shape
    raw = b"".join(b"\x00" + rgb[y].tobytes() for y in builtins.range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
