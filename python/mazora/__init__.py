# SPDX-License-Identifier: GPL-3.0-or-later
"""Mazora from Python: worlds, learners and tables as NumPy arrays.

A World is a maze with its lesson world, learner text and both Q tables,
opened from and saved to the program's files. States are numbered from 0
(the board's state number minus one), cells are (x, y) from the top left
corner, 0-based, and a table's five columns are the actions Down, Left, Up,
Right, Stop.
"""

from . import _mazora
from ._mazora import __version__
from .environment import Env
from .runs import Run, compare, sweep, train
from .world import World, open, render

ACTIONS = ("Down", "Left", "Up", "Right", "Stop")


def read_recording(path):
    """Reads a recording (.mzrun) whole and checked: a dict of its world
    (``world``, a World, and ``lesson``, its text), the watched table as the
    run began (``table``, or None), the steps as arrays (``s``, ``a``,
    ``reward``, ``next``, ``episode``, ``terminated``, ``truncated``), each
    step's ``changes`` (a list of (state, old row, new row)), and whether
    the bound cut it (``cut``, ``unrecorded``)."""
    from .world import _path

    recording = _mazora.read_recording(_path(path))
    recording["world"] = World(_mazora.World.from_lesson_text(recording["lesson"]))
    return recording

__all__ = [
    "ACTIONS",
    "Env",
    "Run",
    "World",
    "compare",
    "open",
    "read_recording",
    "render",
    "sweep",
    "train",
    "__version__",
]
