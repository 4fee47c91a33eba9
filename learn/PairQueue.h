#pragma once
// The planning queue of prioritized sweeping: state-action pairs by
// priority, the largest first (of equal priorities the larger pair), each
// pair at most once. A binary heap over a flat array with the place of
// every pair beside it, so raising a queued pair moves it in place and
// nothing is allocated once the run has started.

#include <cstdint>
#include <vector>

class PairQueue {
public:
    explicit PairQueue(std::size_t pairs) : place_(pairs, -1), priority_(pairs, 0.0) { heap_.reserve(pairs); }

    bool Empty() const { return heap_.empty(); }
    std::size_t Size() const { return heap_.size(); }
    // The priority the pair is queued with; 0 when it is not queued.
    double PriorityOf(std::int32_t pair) const { return priority_[std::size_t(pair)]; }

    // Queues the pair, or raises it when it is queued lower; a lower
    // priority than the queued one changes nothing.
    void Raise(std::int32_t pair, double priority)
    {
        const std::size_t p = std::size_t(pair);
        if (place_[p] < 0) {
            place_[p] = std::int32_t(heap_.size());
            heap_.push_back(pair);
        } else if (!(priority > priority_[p])) {
            return;
        }
        priority_[p] = priority;
        Up(std::size_t(place_[p]));
    }

    // Takes the first pair off the queue. Not on an empty queue.
    std::int32_t Pop()
    {
        const std::int32_t top = heap_.front();
        place_[std::size_t(top)] = -1;
        priority_[std::size_t(top)] = 0;
        const std::int32_t last = heap_.back();
        heap_.pop_back();
        if (!heap_.empty()) {
            heap_.front() = last;
            place_[std::size_t(last)] = 0;
            Down(0);
        }
        return top;
    }

private:
    bool Before(std::int32_t a, std::int32_t b) const
    {
        const double pa = priority_[std::size_t(a)], pb = priority_[std::size_t(b)];
        return pa > pb || (pa == pb && a > b);
    }

    void Put(std::size_t i, std::int32_t pair)
    {
        heap_[i] = pair;
        place_[std::size_t(pair)] = std::int32_t(i);
    }

    void Up(std::size_t i)
    {
        const std::int32_t pair = heap_[i];
        while (i > 0) {
            const std::size_t parent = (i - 1) / 2;
            if (!Before(pair, heap_[parent]))
                break;
            Put(i, heap_[parent]);
            i = parent;
        }
        Put(i, pair);
    }

    void Down(std::size_t i)
    {
        const std::int32_t pair = heap_[i];
        const std::size_t n = heap_.size();
        for (;;) {
            std::size_t child = 2 * i + 1;
            if (child >= n)
                break;
            if (child + 1 < n && Before(heap_[child + 1], heap_[child]))
                ++child;
            if (!Before(heap_[child], pair))
                break;
            Put(i, heap_[child]);
            i = child;
        }
        Put(i, pair);
    }

    std::vector<std::int32_t> heap_;
    std::vector<std::int32_t> place_; // per pair: its index in heap_; -1: not queued
    std::vector<double> priority_;    // per pair; 0: not queued
};
