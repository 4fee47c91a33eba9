# SPDX-License-Identifier: GPL-3.0-or-later
import distributed
import numpy as np
import pytest

import mazora
from conftest import EXAMPLES

LEARNERS = ["q", "sarsa:alpha=0.5"]


def same(a, b):
    assert a.learners == b.learners
    for field in ("mean", "low", "high", "runs"):
        assert np.array_equal(getattr(a, field), getattr(b, field), equal_nan=True), field


@pytest.fixture(scope="module")
def world():
    return mazora.open(EXAMPLES / "dyna-maze.mzr")


def test_a_local_sweep_gives_the_comparisons_arrays(world):
    local = mazora.sweep(world, LEARNERS, seeds=3, episodes=25)
    same(local, mazora.compare(world, LEARNERS, seeds=3, episodes=25))
    rewards = mazora.sweep(world, LEARNERS, seeds=3, episodes=25, metric="reward")
    same(rewards, mazora.compare(world, LEARNERS, seeds=3, episodes=25, metric="reward"))


def test_a_sweep_on_a_local_cluster_gives_the_local_results(world):
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                                  dashboard_address=None) as cluster, distributed.Client(cluster) as client:
        on_cluster = mazora.sweep(world, LEARNERS, seeds=3, episodes=25, client=client)
        assert len(client.scheduler_info()["workers"]) == 2
    same(on_cluster, mazora.sweep(world, LEARNERS, seeds=3, episodes=25))


def test_a_sweep_refuses_what_a_run_refuses(world):
    with pytest.raises(ValueError, match="learner"):
        mazora.sweep(world, ["nonsense"], seeds=2, episodes=5)
    with pytest.raises(ValueError, match="at least one seed"):
        mazora.sweep(world, ["q"], seeds=0, episodes=5)
