// Hot geometry routines: the spectrum of a block of microphone samples and the
// Bezier length and point evaluations used when curved track pieces are measured
// and axles are placed on them.
#include "core/geometry.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

static void BM_FFT(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    std::vector<double> samples(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        samples[static_cast<size_t>(i)] = std::sin(0.05 * i) + 0.3 * std::sin(0.71 * i);
    for (auto _ : state)
        benchmark::DoNotOptimize(NXMFFT(n, samples));
}
BENCHMARK(BM_FFT)->Arg(256)->Arg(1024)->Arg(4096);

static void BM_BezierLength(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(NXMCubicBezierLengthXY(n, 0, 0, 40, 0, 80, 12, 120, 30));
}
BENCHMARK(BM_BezierLength)->Arg(10)->Arg(50)->Arg(200);

static void BM_BezierPoint(benchmark::State& state)
{
    const TNXMPoint2D p0{0, 0}, p1{40, 0}, p2{80, 12}, p3{120, 30};
    double t = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NXMCubicBezierPoint(p0, p1, p2, p3, t));
        t = t < 1.0 ? t + 0.001 : 0.0;
    }
}
BENCHMARK(BM_BezierPoint);
