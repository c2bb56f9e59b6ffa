/*
 * Times SameTextPL and LowerCasePL over one shared table of name pairs; an iteration walks the
 * whole table, and the rate is reported per entry.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/text_pl.h"

namespace {

// Element names as a layout file gives them, in the two spellings a lookup
// compares.
const std::vector<std::pair<std::string, std::string>> kNames = {
    {"Tm1", "TM1"},
    {"Sygn_Łódź_A12", "sygn_łódź_a12"},
    {"Zwrotnica 15ab", "Zwrotnica 15AB"},
    {"Żółw_Ś", "żółw_ś"},
    {"Wk\xA3\xF3" "d\x8F", "wk\xB3\xF3" "d\x9F"},  // Windows-1250
    {"It123", "It124"},
};

void BM_SameTextPL(benchmark::State& state)
{
    for (auto _ : state) {
        // The result is handed to DoNotOptimize because the compiler could otherwise drop a
        // comparison nobody reads.
        for (const auto& [a, b] : kNames) benchmark::DoNotOptimize(SameTextPL(a, b));
    }
    // Six pairs make 1000 iterations count as 6000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kNames.size()));
}
BENCHMARK(BM_SameTextPL);

void BM_LowerCasePL(benchmark::State& state)
{
    for (auto _ : state) {
        // Only the first spelling is lowered: six calls an iteration, not twelve.
        for (const auto& [a, b] : kNames) benchmark::DoNotOptimize(LowerCasePL(a));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kNames.size()));
}
BENCHMARK(BM_LowerCasePL);

}  // namespace
