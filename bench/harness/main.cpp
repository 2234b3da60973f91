/*
 * Takes the arguments as name filters and exits with 1 on failure.
 */
#include "harness/Bench.h"

int main(int argc, char** argv) {
    return qel::bench::Benchmark::runAll({argv + 1, argv + argc}) ? 0 : 1;
}
