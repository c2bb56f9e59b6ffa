// Opening and saving a ".srj" timetable: the reader on the lines of a file
// and the writer turning the model into lines (with the file's text built
// from them), for generated timetables of 500 and 2000 trains of 20 points
// (tests/timetable/support/mrj_generated.h). A file command of the editor
// must feel immediate; the growth from 500 to 2000 trains shows a scan per
// point or per train where it should be linear (x4).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "tests/timetable/support/mrj_generated.h"
#include "timetable/mrj.h"

namespace {

TOUArrayOfString Plik(int32_t Trains)
{
    TMRJ m;
    MRJGenerujRozklad(m, Trains, 20);
    TOUArrayOfString linie;
    m.EdZapiszPlik(linie, '\t', {}, false, false, false, false, false);
    return linie;
}

void BM_OtwarcieRozkladu(benchmark::State& State)
{
    const TOUArrayOfString linie = Plik(static_cast<int32_t>(State.range(0)));
    for (auto _ : State) {
        TMRJ m;
        m.WczytajPlik(linie);
        benchmark::DoNotOptimize(m.LiczbaTras());
    }
    State.counters["lines"] = static_cast<double>(linie.size());
}

void BM_ZapisRozkladu(benchmark::State& State)
{
    TMRJ m;
    m.WczytajPlik(Plik(static_cast<int32_t>(State.range(0))));
    for (auto _ : State) {
        TOUArrayOfString linie;
        m.EdZapiszPlik(linie, '\t', m.Formaty(), false, false, false, false, false);
        std::size_t ile = 0;
        for (const std::string& l : linie) ile += l.size() + 2;
        std::string tekst;
        tekst.reserve(ile);
        for (const std::string& l : linie) tekst.append(l).append("\r\n");
        benchmark::DoNotOptimize(tekst.data());
    }
}

}  // namespace

BENCHMARK(BM_OtwarcieRozkladu)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapisRozkladu)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
