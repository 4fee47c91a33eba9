# SPDX-License-Identifier: GPL-3.0-or-later
import os
import pathlib
import shutil

import pytest

SOURCE = pathlib.Path(os.environ.get("MAZORA_SOURCE", pathlib.Path(__file__).resolve().parents[2]))
BUILD = pathlib.Path(os.environ.get("MAZORA_BUILD", SOURCE / "build"))
EXAMPLES = SOURCE / "examples"
LESSONS = sorted(EXAMPLES.glob("*.mzl"))
MAZES = sorted(EXAMPLES.glob("*.mzr"))


def tool(name):
    path = BUILD / "cli" / name
    if not path.exists():
        pytest.skip(f"{name} is not built")
    return str(path)


@pytest.fixture
def example(tmp_path):
    """A copy of an example file in a scratch folder."""

    def copy(name):
        target = tmp_path / name
        shutil.copyfile(EXAMPLES / name, target)
        return target

    return copy
