// SPDX-License-Identifier: MIT
// The one entry point of wander_bench: every bench/*.cpp only registers its benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
