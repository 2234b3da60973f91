#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::bench {

inline constexpr double FRAME_MILLISECONDS = 1000.0 / 60;

/// Prints the figures of one benchmark, each beside its target.
class Report {
public:
    void atMost(std::string_view figure, double value, double target, std::string_view unit = {});
    void atLeast(std::string_view figure, double value, double target, std::string_view unit = {});

    /// A figure that has no target and only explains the others.
    void note(std::string_view figure, double value, std::string_view unit = {});

    bool allMet() const { return _allMet; }

private:
    void judge(std::string_view figure, double value, std::string_view unit, const char* bound, double target,
               bool met);

    bool _allMet = true;
};

/// Define one at namespace scope, in a file of its own, to add a benchmark:
///
///     const Benchmark benchmark("players", [](Report& report) { ... });
///
/// Each runs in its own process, so it can make a host and use the static services freely.
class Benchmark {
public:
    using Body = void (*)(Report&);

    Benchmark(std::string name, Body body);

    /// Runs those whose names contain one of `filters`, or all when there is none. True if they met their
    /// targets.
    static bool runAll(const std::vector<std::string_view>& filters);
};

/// The time of one call of `work`, averaged over as many as it takes to tell.
double millisecondsPerCall(const std::function<void()>& work);

/// The time of a single call, for work that cannot be repeated at will.
double millisecondsOf(const std::function<void()>& work);

/// The value that the share `fraction` of the samples does not exceed; 0.5 gives the median.
double percentile(std::vector<double> samples, double fraction);

/// How often `work` allocates from the heap on this thread.
std::size_t allocationsOf(const std::function<void()>& work);

} // namespace qel::bench
