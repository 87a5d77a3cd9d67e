#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace kerv::bench
{

/** Times single calls of one piece of work. Timing several pieces in turn, and taking the median of each, gives ratios
    that hold on a busy machine too. */
class Stopwatch
{
public:
    /** Returns the seconds that this call took. */
    double time (auto&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        benchmark::ClobberMemory();
        return laps.emplace_back (std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count());
    }

    [[nodiscard]] double getMedian()
    {
        const auto middle = laps.begin() + std::ssize (laps) / 2;
        std::ranges::nth_element (laps, middle);
        return *middle;
    }

private:
    std::vector<double> laps;
};

/** Runs a benchmark with manual timing, and prints its cost as a multiple of the baseline's. */
void measureAgainst (benchmark::State& state, auto&& baseline, auto&& work)
{
    Stopwatch baselineWatch, workWatch;

    for (auto _ : state)
    {
        baselineWatch.time (baseline);
        state.SetIterationTime (workWatch.time (work));
    }

    state.counters["baseline_us"] = baselineWatch.getMedian() * 1.0e6;
    state.counters["ratio"] = workWatch.getMedian() / baselineWatch.getMedian();
}

} // namespace kerv::bench
