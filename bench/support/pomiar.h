#pragma once
// What the benchmarks share: ORVA_BENCH_ITERATIONS=n fixes the iterations
// (for runs under callgrind), and ORVA_ZBIERAJ() switches callgrind's
// collection round a measured part, so that a run started with
// --collect-atstart=no collects only those parts.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ORVA_ZBIERAJ() CALLGRIND_TOGGLE_COLLECT
#else
#define ORVA_ZBIERAJ()
#endif

namespace orva_bench {

// The iterations ORVA_BENCH_ITERATIONS asks for; 0 when it is not set.
inline int64_t IteracjeZadane()
{
    static const int64_t n = [] {
        const char* e = std::getenv("ORVA_BENCH_ITERATIONS");
        return e != nullptr ? std::atoll(e) : int64_t{0};
    }();
    return n;
}

// Fixes the iterations when ORVA_BENCH_ITERATIONS asks for them.
inline void Iteracje(benchmark::internal::Benchmark* b)
{
    if (IteracjeZadane() > 0) b->Iterations(IteracjeZadane());
}

}  // namespace orva_bench
