#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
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

    [[nodiscard]] double getMedian() { return getPercentile (0.5); }

    /** The time that this share of the laps stayed within. */
    [[nodiscard]] double getPercentile (double share)
    {
        const auto rank = std::min (std::ssize (laps) - 1, static_cast<std::ptrdiff_t> (share * std::ssize (laps)));
        const auto lap = laps.begin() + rank;
        std::ranges::nth_element (laps, lap);
        return *lap;
    }

    [[nodiscard]] double getMean() const
    {
        return std::reduce (laps.begin(), laps.end()) / static_cast<double> (laps.size());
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

/** What a host does between two blocks of one plug-in: other plug-ins and the painting run, and leave the caches full
    of their own memory. */
class CacheEmptier
{
public:
    void operator()()
    {
        for (size_t i = 0; i < memory.size(); i += 64)
            ++memory[i];

        benchmark::ClobberMemory();
    }

private:
    std::vector<char> memory = std::vector<char> (size_t { 8 } << 20);
};

} // namespace kerv::bench
