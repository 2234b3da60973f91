/*
 * Benchmarks put themselves into a map during static initialisation, and runAll walks that map in
 * name order. Each chosen one runs in a forked child, where runHere hands it a fresh Report and
 * turns the outcome into an exit code. The child prints the figures; the parent learns only that
 * code and counts the passes.
 */
#include "harness/Bench.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>

namespace qel::bench {
namespace {

// A local static is built on first use, so a Benchmark in another file can register before this
// file's own statics are initialised.
std::map<std::string, Benchmark::Body>& registered() {
    static std::map<std::string, Benchmark::Body> all;
    return all;
}

std::ostream& printFigure(std::string_view figure, double value, std::string_view unit) {
    return std::cout << "  " << std::left << std::setw(52) << figure << std::right << std::setprecision(4)
                     << std::setw(10) << value << ' ' << std::left << std::setw(6) << unit;
}

bool runHere(Benchmark::Body body) {
    try {
        Report report;
        body(report);
        return report.allMet();
    } catch (const std::exception& fault) {
        std::cout << "  FAILED: " << fault.what() << std::endl;
        return false;
    }
}

bool runInOwnProcess(Benchmark::Body body) {
    const pid_t child = fork();
    if (child == 0)
        std::exit(runHere(body) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    // A failed fork skips waitpid, and a child ended by a signal fails WIFEXITED, so a crash
    // counts as a miss and the next benchmark still runs.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        std::cout << "  FAILED: it did not run to its end" << std::endl;
        return false;
    }
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace

void Report::atMost(std::string_view figure, double value, double target, std::string_view unit) {
    judge(figure, value, unit, "at most", target, value <= target);
}

void Report::atLeast(std::string_view figure, double value, double target, std::string_view unit) {
    judge(figure, value, unit, "at least", target, value >= target);
}

void Report::note(std::string_view figure, double value, std::string_view unit) {
    printFigure(figure, value, unit) << std::endl;
}

void Report::judge(std::string_view figure, double value, std::string_view unit, const char* bound,
                   double target, bool met) {
    printFigure(figure, value, unit) << ' ' << std::setw(9) << bound << std::setw(8) << target
                                     << (met ? "ok" : "MISSED") << std::endl;
    _allMet = _allMet && met;
}

Benchmark::Benchmark(std::string name, Body body) {
    // A name already taken keeps its first body, as emplace does not overwrite.
    registered().emplace(std::move(name), body);
}

bool Benchmark::runAll(const std::vector<std::string_view>& filters) {
    int ran = 0, passed = 0;
    for (const auto& entry : registered()) {
        const auto matches = [&](std::string_view filter) {
            return entry.first.find(filter) != std::string::npos;
        };
        if (!filters.empty() && std::ranges::none_of(filters, matches))
            continue;
        // The flush matters: text still buffered at the fork would be printed by both processes.
        std::cout << entry.first << std::endl;
        ++ran;
        passed += runInOwnProcess(entry.second);
    }
    std::cout << passed << " of " << ran << " benchmarks met their targets" << std::endl;
    // Filters that match nothing fail the run.
    return ran > 0 && passed == ran;
}

} // namespace qel::bench
