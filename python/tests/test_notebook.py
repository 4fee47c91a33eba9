# SPDX-License-Identifier: GPL-3.0-or-later
import os
import shutil
import subprocess
import sys

import mazora
from conftest import EXAMPLES


def test_the_lesson_notebook_runs_every_cell(tmp_path):
    folder = tmp_path / "notebooks"
    folder.mkdir()
    shutil.copyfile(EXAMPLES / "notebooks" / "q-learning.ipynb", folder / "q-learning.ipynb")
    shutil.copyfile(EXAMPLES / "cliff-walking.mzl", tmp_path / "cliff-walking.mzl")
    # The kernel imports the module the tests import, from the notebook's folder.
    package = os.path.dirname(os.path.dirname(os.path.abspath(mazora.__file__)))
    environment = dict(os.environ, MPLBACKEND="Agg", PYDEVD_DISABLE_FILE_VALIDATION="1",
                       PYTHONPATH=os.pathsep.join([package, os.environ.get("PYTHONPATH", "")]))
    subprocess.run([sys.executable, "-m", "nbconvert", "--to", "notebook", "--execute", "--output", "ran.ipynb",
                    "--ExecutePreprocessor.timeout=120", str(folder / "q-learning.ipynb")],
                   check=True, capture_output=True, env=environment)
    assert (folder / "ran.ipynb").exists()
    assert (folder / "q-learning.mzrun").exists()
