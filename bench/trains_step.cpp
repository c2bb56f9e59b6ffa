// The whole simulation step TSRK::Krok at Tempo 100: each step sees 50 real
// ms, i.e. 5000 simulated ms cut into 17 substeps. Layouts:
// - the generated post of tests/trains/support/generated_post.h, by track
//   pieces and running trains, worked by its dispatcher (whose own work is
//   not timed): stations, block signals, aspects changing, switches run
//   over both ways, trains following closely, an engine coupling and
//   uncoupling, a turntable turning;
// - a plain layout of 50 closed loops of 12 track pieces, one train on each;
// - the demo post Jarzębin with a train from each side.
// Reported per step: the time and, as counters, the time per train-substep,
// the trains (all records, the moving ones) and the allocations made inside
// the step. Building layouts and loading the demo post are measured too.
//
// ORVA_BENCH_ITERATIONS=n fixes the iterations (for runs under callgrind);
// under callgrind only the measured steps are collected when it is started
// with --collect-atstart=no.

#include <benchmark/benchmark.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/support/alokacje.h"
#include "bench/support/pomiar.h"
#include "core/concat.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/types.h"
#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/generated_post.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int32_t LiczbaPetli = 50;
constexpr int32_t LukiPetli = 12;
constexpr double Promien = 500.0;
constexpr int32_t PodkrokiKroku = 17;  // 5000 ms in substeps of at most 300
constexpr uint64_t MsNaKrok = 50;
// Steps run before measuring on the generated post: the trains get going.
constexpr int32_t KrokiRozruchu = 60;

using orva_bench::Iteracje;

// Message boxes of the layout reader are counted, never shown.
class CichePudelka : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string&, const std::string&, int32_t) override
    {
        ++Liczba;
        return IDOK;
    }
    int32_t Liczba = 0;
};

std::string Liczba(double v)
{
    char buf[48];
    const auto w = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::fixed, 3);
    return std::string(buf, w.ptr);
}

std::string Punkt(double x, double y)
{
    return Liczba(x) + " " + Liczba(y) + " 0 ";
}

// Loop i: 12 arcs of 30 degrees round its centre. Arc 0 carries the joint
// the train comes in through, arc 1 a track circuit, arc 2 a radar; every
// three arcs form one vacancy section. Beside the loop stand a switch with
// its NN group, a barrier and a road signal; a sensor lies on arc 5.
void DodajPetle(TOUArrayOfString& l, int32_t i)
{
    const double cx = (i % 10) * 1200.0;
    const double cy = (i / 10) * 1200.0;
    const double krok = 2.0 * Pi / LukiPetli;
    const double d = 4.0 / 3.0 * std::tan(krok / 4.0) * Promien;
    const std::string p = "L" + std::to_string(i) + "_";
    for (int32_t k = 0; k < LukiPetli; ++k) {
        const double a0 = k * krok;
        const double a1 = (k + 1) * krok;
        const double x0 = cx + Promien * std::cos(a0);
        const double y0 = cy + Promien * std::sin(a0);
        const double x3 = cx + Promien * std::cos(a1);
        const double y3 = cy + Promien * std::sin(a1);
        std::string s = "odc " + p + std::to_string(k) + " " + Punkt(x0, y0) +
                        Punkt(x0 - d * std::sin(a0), y0 + d * std::cos(a0)) +
                        Punkt(x3 + d * std::sin(a1), y3 - d * std::cos(a1)) + Punkt(x3, y3);
        s += "it=" + p + "I" + std::to_string(k / 3);
        if (k == 0) s += " styk=" + p + "J";
        if (k == 1) s += " otk=" + p + "K";
        if (k == 2) s += " radarv=" + p + "R";
        l.push_back(s);
    }
    l.push_back("objt ct " + p + "C " + p + "5 100 0");
    // The switch and its stub lines inside the loop.
    const double zx = cx - 100.0;
    l.push_back("zwr " + p + "Z " + Punkt(zx, cy) + Punkt(zx + 10, cy) + Punkt(zx + 20, cy) + Punkt(zx + 30, cy) +
                Punkt(zx + 20, cy + 0.55) + Punkt(zx + 30, cy + 1.65) + "typn=e nn=" + p + "G it=" + p + "IZ");
    l.push_back("objs rg " + p + "B " + Punkt(cx, cy + 50) + "0 l=3.5");
    l.push_back("objs sygndr " + p + "D " + Punkt(cx, cy + 60) + "90 typ=2k");
}

std::filesystem::path KatalogDanych()
{
    // The build folder's packed data, next to the benchmark's own folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
}

class Model {
public:
    Model()
    {
        GAppDir = KatalogDanych().string() + "/";
        OUORSArchiveOnly = true;
        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
        RandSeed(12345);
        SetSRKTickSource([this] { return tick; });
        SetMsgBoxProvider(&pudelka);
    }
    ~Model()
    {
        SetMsgBoxProvider(nullptr);
        SetSRKTickSource(nullptr);
        SetWallClock(nullptr);
    }
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    void Wczytaj(const TOUArrayOfString& Linie)
    {
        m.WczytajUklad(Linie);
        m.UstawCzas(EncodeDate(2024, 10, 7) + 0.25);
        m.Tempo = 100.0f;
        m.FOstatniTick = tick;
    }

    // The train of joint Styk, unless one stands on its piece already.
    void Pociag(const std::string& Nazwa, const std::string& Sklad, const std::string& Styk, float V)
    {
        const int32_t s = m.NrStyk(Styk);
        if (s < 0 || !m.StykWolny(s)) return;
        m.DodajPoc(Nazwa, Sklad, "", "", "", false, false, false, false, s, V, V, -1.0f);
    }

    // One step, its allocations counted.
    void Krok()
    {
        tick += MsNaKrok;
        orva_bench::Liczenie().store(true, std::memory_order_relaxed);
        m.Krok();
        orva_bench::Liczenie().store(false, std::memory_order_relaxed);
    }

    int32_t Jadace() const
    {
        int32_t n = 0;
        for (const TSRKSklad& s : m.FSklady) n += s.v != 0.0f ? 1 : 0;
        return n;
    }

    TSRK m;
    uint64_t tick = 1000000;
    CichePudelka pudelka;
};

// Counters of a step benchmark over Kroki steps: the time per
// train-substep, the trains, the moving ones, the allocations per step.
void Raport(benchmark::State& state, const Model& M, int64_t Kroki, int64_t PociagoPodkroki, int64_t Alokacje)
{
    state.counters["trains"] = static_cast<double>(M.m.FSklady.size());
    state.counters["moving"] = static_cast<double>(M.Jadace());
    state.counters["train_substep"] =
        benchmark::Counter(static_cast<double>(PociagoPodkroki), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] = Kroki > 0 ? static_cast<double>(Alokacje) / static_cast<double>(Kroki) : 0.0;
    state.counters["layout_messages"] = M.pudelka.Liczba;
}

// Steps of the model until the benchmark ends; Przed runs before each step,
// untimed.
template <class F>
void Mierz(benchmark::State& state, Model& M, F Przed)
{
    int64_t kroki = 0;
    int64_t pociagoPodkroki = 0;
    const int64_t alokacje = orva_bench::Alokacje().load();
    for (auto _ : state) {
        state.PauseTiming();
        Przed(kroki);
        state.ResumeTiming();
        ORVA_ZBIERAJ();
        M.Krok();
        ORVA_ZBIERAJ();
        pociagoPodkroki += static_cast<int64_t>(M.m.FSklady.size()) * PodkrokiKroku;
        ++kroki;
    }
    Raport(state, M, kroki, pociagoPodkroki, orva_bench::Alokacje().load() - alokacje);
}

// The generated post: range(0) track pieces, range(1) running trains.
void BM_KrokGenerowany(benchmark::State& state)
{
    Model M;
    const gen_post::TUklad u =
        gen_post::Generuj(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    M.Wczytaj(u.Linie);
    gen_post::UtworzPociagi(M.m, u);
    gen_post::TDyzurny d(M.m, u);
    for (int32_t k = 0; k < KrokiRozruchu; ++k) {
        d.Krok();
        M.Krok();
    }
    Mierz(state, M, [&d](int64_t) { d.Krok(); });
    state.counters["track_pieces"] = static_cast<double>(M.m.FOdc.size());
}
BENCHMARK(BM_KrokGenerowany)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"pieces", "trains"})
    // Pieces at 50 trains, trains at 2400 pieces, both together.
    ->Args({300, 50})
    ->Args({600, 50})
    ->Args({1200, 50})
    ->Args({2400, 50})
    ->Args({2400, 10})
    ->Args({2400, 100})
    ->Args({2400, 200})
    ->Args({300, 25})
    ->Args({300, 10})
    ->Args({1200, 100})
    ->Apply(Iteracje);

void BM_KrokDuzyUklad(benchmark::State& state)
{
    Model M;
    TOUArrayOfString l{"wersja utr 4 utf8"};
    for (int32_t i = 0; i < LiczbaPetli; ++i) DodajPetle(l, i);
    M.Wczytaj(l);
    if (M.m.FOdc.size() < 500) state.SkipWithError("fewer than 500 track pieces");
    for (int32_t i = 0; i < LiczbaPetli; ++i)
        M.Pociag(Concat("T", std::to_string(i)), "SM42,4,1,wagon,8,0", Concat("L", std::to_string(i), "_J"), 60.0f);
    for (int32_t g = 0; g < M.m.LiczbaNN(); ++g) M.m.WlaczNN(g);
    // Run the trains up to speed before measuring.
    for (int32_t k = 0; k < 20; ++k) M.Krok();

    // Every fourth step the points and barriers get a new command.
    Mierz(state, M, [&M](int64_t krok) {
        if (krok % 4 != 0) return;
        const bool minus = (krok / 4) % 2 == 0;
        for (int32_t z = 0; z < M.m.LiczbaZwr(); ++z) {
            if (minus)
                M.m.NastawZwrMinus(z);
            else
                M.m.NastawZwrPlus(z);
        }
        for (int32_t r = 0; r < M.m.LiczbaRg(); ++r) {
            if (minus)
                M.m.ZamknijRg(r);
            else
                M.m.OtworzRg(r);
        }
    });
    state.counters["track_pieces"] = static_cast<double>(M.m.FOdc.size());
}
BENCHMARK(BM_KrokDuzyUklad)->Unit(benchmark::kMillisecond)->Apply(Iteracje);

bool WczytajJarzebin(TOUArrayOfString& l)
{
    return LoadResourceText(GAppDir + "post", "Jarzebin_E.ors", "Jarzebin_E.utr", false, 0, l);
}

void BM_KrokJarzebin(benchmark::State& state)
{
    Model M;
    TOUArrayOfString l;
    if (!WczytajJarzebin(l)) {
        state.SkipWithError("the demo post is not built");
        return;
    }
    M.Wczytaj(l);
    // A train that left the post is replaced by a new one.
    const auto Pociagi = [&M](int64_t) {
        if (M.m.FSklady.size() >= 2) return;
        M.Pociag("E1", "SM42,4,1", "OL_JR", 60.0f);
        M.Pociag("E2", "SM42,4,1", "JR_BZ", 60.0f);
    };
    Mierz(state, M, Pociagi);
}
BENCHMARK(BM_KrokJarzebin)->Unit(benchmark::kMillisecond)->Apply(Iteracje);

// Building the generated post of range(0) track pieces from its lines.
void BM_BudowaUkladu(benchmark::State& state)
{
    Model M;
    const gen_post::TUklad u = gen_post::Generuj(static_cast<int32_t>(state.range(0)), 0);
    for (auto _ : state) M.m.WczytajUklad(u.Linie);
    state.counters["track_pieces"] = static_cast<double>(M.m.FOdc.size());
    state.counters["switches"] = static_cast<double>(M.m.FZwr.size());
    state.counters["layout_messages"] = M.pudelka.Liczba;
}
BENCHMARK(BM_BudowaUkladu)->Unit(benchmark::kMillisecond)->ArgName("pieces")->Arg(600)->Arg(2400)->Arg(4800)->Apply(Iteracje);

// Loading the demo post: its layout read from the packed archive and built.
void BM_WczytanieJarzebina(benchmark::State& state)
{
    Model M;
    for (auto _ : state) {
        TOUArrayOfString l;
        if (!WczytajJarzebin(l)) {
            state.SkipWithError("the demo post is not built");
            return;
        }
        M.m.WczytajUklad(l);
    }
    state.counters["track_pieces"] = static_cast<double>(M.m.FOdc.size());
}
BENCHMARK(BM_WczytanieJarzebina)->Unit(benchmark::kMillisecond)->Apply(Iteracje);

}  // namespace
