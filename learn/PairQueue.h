// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planning queue of prioritized sweeping: state-action pairs by
// priority, the largest first (of equal priorities the larger pair), each
// pair at most once. A binary heap over a flat array whose entries carry
// their priority (a sift reads no other memory), with the place of every
// pair beside it, so raising a queued pair moves it in place and nothing is
// allocated once the run has started.

#include <cstdint>
#include <vector>

class PairQueue {
public:
    explicit PairQueue(std::size_t pairs) : place_(pairs, -1) { heap_.reserve(pairs); }

    bool Empty() const { return heap_.empty(); }
    std::size_t Size() const { return heap_.size(); }
    // The priority the pair is queued with; 0 when it is not queued.
    double PriorityOf(std::int32_t pair) const
    {
        const std::int32_t i = place_[std::size_t(pair)];
        return i < 0 ? 0.0 : heap_[std::size_t(i)].priority;
    }

    // Queues the pair, or raises it when it is queued lower; a lower
    // priority than the queued one changes nothing.
    void Raise(std::int32_t pair, double priority)
    {
        std::int32_t i = place_[std::size_t(pair)];
        if (i < 0) {
            i = std::int32_t(heap_.size());
            heap_.push_back({priority, pair});
        } else if (!(priority > heap_[std::size_t(i)].priority)) {
            return;
        }
        Up(std::size_t(i), {priority, pair});
    }

    // Takes every pair off the queue.
    void Clear()
    {
        for (const Entry& e : heap_)
            place_[std::size_t(e.pair)] = -1;
        heap_.clear();
    }

    // Takes the first pair off the queue. Not on an empty queue.
    std::int32_t Pop()
    {
        const std::int32_t top = heap_.front().pair;
        place_[std::size_t(top)] = -1;
        const Entry last = heap_.back();
        heap_.pop_back();
        if (!heap_.empty())
            Down(last);
        return top;
    }

private:
    struct Entry {
        double priority;
        std::int32_t pair;
    };

    static bool Before(const Entry& a, const Entry& b)
    {
        return a.priority > b.priority || (a.priority == b.priority && a.pair > b.pair);
    }

    void Put(std::size_t i, const Entry& e)
    {
        heap_[i] = e;
        place_[std::size_t(e.pair)] = std::int32_t(i);
    }

    // Puts e at i or above.
    void Up(std::size_t i, const Entry& e)
    {
        while (i > 0) {
            const std::size_t parent = (i - 1) / 2;
            if (!Before(e, heap_[parent]))
                break;
            Put(i, heap_[parent]);
            i = parent;
        }
        Put(i, e);
    }

    // Puts e at the root or below.
    void Down(const Entry& e)
    {
        const std::size_t n = heap_.size();
        std::size_t i = 0;
        for (;;) {
            std::size_t child = 2 * i + 1;
            if (child >= n)
                break;
            if (child + 1 < n && Before(heap_[child + 1], heap_[child]))
                ++child;
            if (!Before(heap_[child], e))
                break;
            Put(i, heap_[child]);
            i = child;
        }
        Put(i, e);
    }

    std::vector<Entry> heap_;
    std::vector<std::int32_t> place_; // per pair: its index in heap_; -1: not queued
};
