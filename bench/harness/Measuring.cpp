/*
 * Measures one piece of work by time or by heap allocations. millisecondsPerCall lets Google
 * Benchmark choose the number of repeats, while millisecondsOf and allocationsOf take a reading on
 * either side of a single call.
 */
#include "harness/Bench.h"

#include "support/Allocations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace qel::bench {
namespace {

/// Takes the library's result and prints nothing.
struct QuietReporter : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        milliseconds = runs.front().GetAdjustedRealTime();
    }

    double milliseconds = 0;
};

} // namespace

double millisecondsPerCall(const std::function<void()>& work) {
    const auto repeat = [&](benchmark::State& state) {
        while (state.KeepRunning())
            work();
    };
    benchmark::RegisterBenchmark("work", repeat)->Unit(benchmark::kMillisecond)->UseRealTime();
    QuietReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The registered lambda refers to this call's locals, so it must not be left for the next run.
    benchmark::ClearRegisteredBenchmarks();
    return reporter.milliseconds;
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    // Rounds to the nearest rank: with 5 samples, 0.5 gives 0.5 * 4 + 0.5 = 2.5, cut to index 2,
    // the third smallest.
    return samples.at(static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5));
}

std::size_t allocationsOf(const std::function<void()>& work) {
    const std::size_t before = test::allocationCount();
    work();
    return test::allocationCount() - before;
}

} // namespace qel::bench
