// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs 'jobs' independent jobs, numbered 0..jobs-1, on 'threads' threads (0:
// as many as the machine has); each job is one call of 'job' with its
// number, on whichever thread takes it first. The parameter studies give
// every job its own world and its own random source seeded from the
// number, so what a job does never depends on the thread that ran it.

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

template <class Job>
void RunJobsInParallel(int jobs, int threads, const Job& job)
{
    if (jobs <= 0)
        return;
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int k = next++; k < jobs; k = next++)
            job(k);
    };
    const int hardware = int(std::max(1u, std::thread::hardware_concurrency()));
    const int count = std::clamp(threads <= 0 ? hardware : threads, 1, jobs);
    std::vector<std::thread> pool;
    for (int i = 1; i < count; ++i)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
}
