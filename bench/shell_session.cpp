// The session as a whole: its step with every module, its start from the
// start panel and the reading of its timetable.
//
// - BM_KrokSesji: the whole session step (TSRK::Krok with the step handler
//   and every module's call) over the busiest hour of the demo timetable on
//   "Jarzębin (przebiegowy)" at factor 100 with the automatic route setting
//   on, started from a saved state (tests/shell/support/busy_hour.h, the
//   steps of tests/shell/busy_hour_record_test.cpp). One iteration is the
//   hour of 720 steps; the time is the CPU time of the steps alone, and the
//   counters give the mean and the worst step. Every hour must give the
//   record tests/data/shell/busy_hour_record.txt, else the benchmark stops
//   with an error: it measures the steps the tests keep.
// - BM_KrokSesjiModel: the station model's share of the same steps (the
//   step handler's call left out), the reference.
// - BM_StartSesji: from the start panel's choice (post, timetable, start
//   state) to the end of the first step, without windows;
//   BM_StartSesjiOkna: the same with the program's windows, offscreen.
// - BM_WczytanieRozkladu: reading a generated ".srj" of 200 or 2000 trains
//   of 20 points from its file, as the session does.
// - BM_NadzorPociagow: one pass of the train supervision by the timetable
//   with 50 trains against a generated timetable of 2000 trains.
// - BM_ZnajdzPociagRJ, BM_AtrybutDnia: the session's lookups of a train and
//   its point at a post, and of a point's weekday-dependent attribute, in
//   generated timetables of 200 and 2000 trains of 20 points.
//
// ORVA_BENCH_ITERATIONS=n fixes the iterations (for runs under callgrind);
// under callgrind only the measured parts are collected when it is started
// with --collect-atstart=no.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "bench/support/alokacje.h"
#include "bench/support/pomiar.h"
#include "core/cmdline.h"
#include "core/console.h"
#include "core/globals.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/ui/test_module_forms.h"
#include "core/utils.h"
#include "core/watchdog.h"
#include "fuzz/fuzz_window_side.h"
#include "shell/main_window.h"
#include "shell/ui/device_windows.h"
#include "shell/ui/frm_main.h"
#include "station/srk.h"
#include "telephony/tel_dgte.h"
#include "tests/shell/support/busy_hour.h"
#include "tests/support/temp_dir.h"
#include "tests/timetable/support/mrj_generated.h"
#include "tests/trains/support/generated_post.h"
#include "timetable/mrj.h"

namespace {

// CPU time of this thread, in seconds.
double CzasCPU()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Message boxes are answered at once and never shown.
class TPudelkaPomiaru : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string&, const std::string&, int32_t) override { return IDOK; }
};

// What every session of the benchmarks shares, made once: the program
// folder with the demo data, the hour and its start state, the clocks.
class TSrodowisko {
public:
    TSrodowisko()
    {
        SetMsgBoxProvider(&pudelka);
        SetSRKTickSource([this] { return tick; });
        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.5; });
        WatchDogServices.KillProcess = [] {};
        WatchDogServices.StartProcess = [](const TOUArrayOfString&) { return false; };
        busy_hour::PrzygotujKatalog(ORVA_BUILD_DATA, katalog.Path());
        AppCmdLine().SetArgs(katalog.Path() + "/ORVA-KT", {});
        TOUArrayOfString linie;
        if (!LoadResourceText(katalog.Path() + "/roz", "", busy_hour::kRozklad, false, 1, linie)) return;
        TMRJ rj;
        rj.WczytajPlik(linie);
        godzina = busy_hour::NajruchliwszaGodzina(rj, busy_hour::kNazwaPostu);
        tick = busy_hour::kTickPierwszej;
        std::unique_ptr<TOknoGlowne> o = Nowe();
        gotowe = busy_hour::ZapiszStanPrzed(*o, godzina, tick);
        Zamknij(o);
        std::ifstream f(std::string(ORVA_SOURCE_DIR) + "/tests/data/shell/busy_hour_record.txt", std::ios::binary);
        zapis.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    // The program started: its start panel shown.
    std::unique_ptr<TOknoGlowne> Nowe()
    {
        auto o = std::make_unique<TOknoGlowne>(widok);
        o->FormCreate();
        return o;
    }
    // The session closed and what it leaves in the program put back, so
    // that the next session runs the same steps.
    static void Zamknij(std::unique_ptr<TOknoGlowne>& O)
    {
        O.reset();
        WatchDogStop();
        OUORSCloseAll();
        ShowQueuedMsgBoxes();
        LogClear();
        std::string zalegle;
        for (const char* prefiks : {"APP", "AUTO", "TSRK", "ANP"}) {
            while (ConsolePopCommand(prefiks, zalegle)) {
            }
        }
        GSimTime = 0.0;
        GSimTimePrev = 0.0;
        GSimTempo = 0.0f;
        GWatermarkText.clear();
        GTimetableFile.clear();
        GTimetableLines.clear();
        GScenarioFile.clear();
        GScenarioLines.clear();
        GTimetableInfo.clear();
        GScenarioInfo.clear();
    }
    // The session of the hour, as the record test starts it; nullptr when
    // the start failed.
    std::unique_ptr<TOknoGlowne> SesjaGodziny()
    {
        tick = busy_hour::kTickGodziny;
        std::unique_ptr<TOknoGlowne> o = Nowe();
        if (!busy_hour::StartZPanelu(*o, busy_hour::WpisStartu(godzina))) return nullptr;
        o->FSRK->FOstatniTick = tick;
        busy_hour::UstawPrace(*o);
        return o;
    }

    TempDir katalog{"godzina"};
    TWidokBezOkien widok;
    TPudelkaPomiaru pudelka;
    uint64_t tick = 1000000;
    double godzina = 0.0;
    bool gotowe = false;
    // The hour's record the tests keep: the benchmark's steps must give it.
    std::string zapis;
};

TSrodowisko& Srodowisko()
{
    static TSrodowisko s;
    return s;
}

// The hour's steps; with TylkoModel the step handler's call is timed apart
// and left out.
void KrokiGodziny(benchmark::State& state, bool TylkoModel)
{
    TSrodowisko& S = Srodowisko();
    if (!S.gotowe) {
        state.SkipWithError("no start state for the hour");
        return;
    }
    double suma = 0.0;
    double najgorszy = 0.0;
    double najgorszyO = 0.0;
    // The dearest step by the wall clock (waits for the disk included).
    double najgorszyZegar = 0.0;
    double najgorszyZegarO = 0.0;
    int64_t kroki = 0;
    int64_t alokacje = 0;
    int64_t alokacjeObslugi = 0;
    for (auto _ : state) {
        std::unique_ptr<TOknoGlowne> o = S.SesjaGodziny();
        if (!o) {
            state.SkipWithError("the session did not start");
            return;
        }
        const TSRKOnTimer obsluga = o->FSRK->OnTimer;
        double wObsludze = 0.0;
        o->FSRK->OnTimer = [&](TSRK* Sender, int32_t dt, int32_t dtr, double czas) {
            if (TylkoModel) ORVA_ZBIERAJ();
            const int64_t a0 = orva_bench::Alokacje().load();
            const double t0 = CzasCPU();
            obsluga(Sender, dt, dtr, czas);
            wObsludze += CzasCPU() - t0;
            alokacjeObslugi += orva_bench::Alokacje().load() - a0;
            if (TylkoModel) ORVA_ZBIERAJ();
        };
        double godzina = 0.0;
        busy_hour::TZapisGodziny zapis;
        for (int32_t i = 0; i < busy_hour::kKrokiGodziny; ++i) {
            wObsludze = 0.0;
            const int64_t a0 = orva_bench::Alokacje().load();
            orva_bench::Liczenie().store(true);
            ORVA_ZBIERAJ();
            const auto w0 = std::chrono::steady_clock::now();
            const double t0 = CzasCPU();
            busy_hour::Krok(*o, S.tick);
            double t = CzasCPU() - t0;
            const double zegar = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
            if (zegar > najgorszyZegar) {
                najgorszyZegar = zegar;
                najgorszyZegarO = std::fmod(o->FSRK->Czas(), 1.0) * 86400.0;
            }
            ORVA_ZBIERAJ();
            orva_bench::Liczenie().store(false);
            alokacje += orva_bench::Alokacje().load() - a0;
            if (TylkoModel) t -= wObsludze;
            godzina += t;
            if (t > najgorszy) {
                najgorszy = t;
                najgorszyO = std::fmod(o->FSRK->Czas(), 1.0) * 86400.0;
            }
            ++kroki;
            // The steps come back to back here: 15 simulated minutes are
            // some 16 ms, where the program has 9 s at factor 100. The
            // automatic save's file write is waited for outside the time, so
            // that the next save's step does not wait for it.
            o->FAutozapis.Czekaj();
            busy_hour::Dyzurny(*o);
            zapis.Po(*o);
        }
        zapis.Koniec(*o);
        state.SetIterationTime(godzina);
        if (zapis.Tekst != S.zapis) {
            state.SkipWithError("the hour's steps differ from tests/data/shell/busy_hour_record.txt");
            TSrodowisko::Zamknij(o);
            return;
        }
        suma += godzina;
        TSrodowisko::Zamknij(o);
    }
    if (kroki == 0) return;
    state.counters["ms_per_step"] = suma / static_cast<double>(kroki) * 1e3;
    state.counters["worst_step_ms"] = najgorszy * 1e3;
    state.counters["worst_step_at_s"] = najgorszyO;
    state.counters["worst_step_wall_ms"] = najgorszyZegar * 1e3;
    state.counters["worst_step_wall_at_s"] = najgorszyZegarO;
    state.counters["allocs_per_step"] = static_cast<double>(alokacje) / static_cast<double>(kroki);
    state.counters["handler_allocs_per_step"] = static_cast<double>(alokacjeObslugi) / static_cast<double>(kroki);
}

// The hour and the start: three iterations unless fixed.
void Iteracje(benchmark::internal::Benchmark* b)
{
    b->Iterations(orva_bench::IteracjeZadane() > 0 ? orva_bench::IteracjeZadane() : 3);
}

void BM_KrokSesji(benchmark::State& state) { KrokiGodziny(state, false); }
BENCHMARK(BM_KrokSesji)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(Iteracje);

void BM_KrokSesjiModel(benchmark::State& state) { KrokiGodziny(state, true); }
BENCHMARK(BM_KrokSesjiModel)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(Iteracje);

// From the start panel's choice to the end of the first step.
void BM_StartSesji(benchmark::State& state)
{
    TSrodowisko& S = Srodowisko();
    if (!S.gotowe) {
        state.SkipWithError("no start state for the hour");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        S.tick = busy_hour::kTickGodziny;
        std::unique_ptr<TOknoGlowne> o = S.Nowe();
        state.ResumeTiming();
        ORVA_ZBIERAJ();
        const bool start = busy_hour::StartZPanelu(*o, busy_hour::WpisStartu(S.godzina));
        if (start) {
            o->FSRK->FOstatniTick = S.tick;
            busy_hour::Krok(*o, S.tick);
        }
        ORVA_ZBIERAJ();
        state.PauseTiming();
        if (!start) state.SkipWithError("the session did not start");
        TSrodowisko::Zamknij(o);
        state.ResumeTiming();
        if (!start) return;
    }
}
BENCHMARK(BM_StartSesji)->Unit(benchmark::kMillisecond)->Apply(Iteracje);

// A generated timetable of Pociagi trains of 20 points written as a ".srj"
// into the program folder's "roz/"; its file name.
std::string PlikRozkladu(int32_t Pociagi)
{
    const std::string nazwa = "wygenerowany" + std::to_string(Pociagi) + ".srj";
    const std::filesystem::path plik = std::filesystem::path(Srodowisko().katalog.Path()) / "roz" / nazwa;
    if (std::filesystem::is_regular_file(plik)) return nazwa;
    TMRJ m;
    MRJGenerujRozklad(m, Pociagi, 20);
    TOUArrayOfString linie;
    m.EdZapiszPlik(linie, '\t', {}, false, false, false, false, false);
    std::ofstream f(plik, std::ios::binary);
    for (const std::string& l : linie) f << l << "\r\n";
    return nazwa;
}

// Reading the file as the session does: its lines, then the timetable.
void BM_WczytanieRozkladu(benchmark::State& state)
{
    const std::string nazwa = PlikRozkladu(static_cast<int32_t>(state.range(0)));
    const std::string folder = Srodowisko().katalog.Path() + "/roz";
    for (auto _ : state) {
        ORVA_ZBIERAJ();
        TOUArrayOfString linie;
        const bool wczytany = LoadResourceText(folder, "", nazwa, false, 1, linie);
        TMRJ m;
        m.WczytajPlik(linie);
        ORVA_ZBIERAJ();
        if (!wczytany || m.LiczbaTras() != state.range(0)) {
            state.SkipWithError("the generated timetable was not read whole");
            return;
        }
    }
}
BENCHMARK(BM_WczytanieRozkladu)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Apply(orva_bench::Iteracje);

// ---- The timetable lookups of the session ----

// A main window without a session holding a generated timetable of
// range(0) trains of 20 points; the own post is "Posterunek 1". Every
// train's point 10 has "postzam" with a weekend variant "postzam.d67".
class TOknoZRozkladem {
public:
    explicit TOknoZRozkladem(int32_t Pociagi)
    {
        Srodowisko();
        o.FMRJ = std::make_unique<TMRJ>();
        MRJGenerujRozklad(*o.FMRJ, Pociagi, 20);
        for (int32_t n = 0; n < Pociagi; ++n) {
            o.FMRJ->UstawAtrPunktu(n, 10, "postzam", "5");
            o.FMRJ->UstawAtrPunktu(n, 10, "postzam.d67", "8");
        }
        o.FPost = "Posterunek 1";
    }
    TOknoGlowne o{Srodowisko().widok};
};

// ZnajdzPociagRJ at post "Posterunek 7" for every train's number in turn
// (range(1) = 0), or for numbers of no train, which go on to the search by
// the numbers in force at the post (range(1) = 1).
void BM_ZnajdzPociagRJ(benchmark::State& state)
{
    const auto pociagi = static_cast<int32_t>(state.range(0));
    TOknoZRozkladem z(pociagi);
    const bool brak = state.range(1) != 0;
    std::vector<std::string> numery;
    for (int32_t n = 0; n < pociagi; ++n) numery.push_back((brak ? "9" : "") + std::to_string(10001 + n));
    const std::string post = "Posterunek 7";
    int32_t punkt = 0;
    int32_t trasa = 0;
    // The first lookup builds the index.
    z.o.ZnajdzPociagRJ(numery[0], post, false, punkt, trasa);
    std::size_t i = 0;
    int64_t znalezione = 0;
    for (auto _ : state) {
        ORVA_ZBIERAJ();
        z.o.ZnajdzPociagRJ(numery[i], post, false, punkt, trasa);
        ORVA_ZBIERAJ();
        znalezione += trasa >= 0 ? 1 : 0;
        if (++i == numery.size()) i = 0;
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(znalezione), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ZnajdzPociagRJ)
    ->ArgNames({"trains", "absent"})
    ->Args({200, 0})
    ->Args({2000, 0})
    ->Args({200, 1})
    ->Args({2000, 1})
    ->Apply(orva_bench::Iteracje);

// AtrybutDnia of "postzam" at point 10 (with its weekday variant) and at
// point 11 (without), of every train in turn.
void BM_AtrybutDnia(benchmark::State& state)
{
    const auto pociagi = static_cast<int32_t>(state.range(0));
    TOknoZRozkladem z(pociagi);
    std::string wartosc;
    int32_t n = 0;
    int32_t k = 10;
    for (auto _ : state) {
        ORVA_ZBIERAJ();
        z.o.AtrybutDnia(n, k, wartosc, "postzam");
        ORVA_ZBIERAJ();
        benchmark::DoNotOptimize(wartosc.data());
        k = k == 10 ? 11 : 10;
        if (k == 10 && ++n == pociagi) n = 0;
    }
}
BENCHMARK(BM_AtrybutDnia)->ArgNames({"trains"})->Arg(200)->Arg(2000)->Apply(orva_bench::Iteracje);

// One supervision pass of the trains by the timetable: range(0) trains of
// the generated post (tests/trains/support/generated_post.h, 600 pieces of
// track), renamed to numbers of a generated timetable of 2000 trains of 20
// points whose posts the own post "Posterunek 1" is one of, spread over it.
// The first pass, which takes every train's stop data, runs before the
// measured ones.
void BM_NadzorPociagow(benchmark::State& state)
{
    const auto pociagi = static_cast<int32_t>(state.range(0));
    TOknoZRozkladem z(2000);
    TOknoGlowne& o = z.o;
    o.FSRK = std::make_unique<TSRK>();
    const gen_post::TUklad u = gen_post::Generuj(600, pociagi);
    o.FSRK->WczytajUklad(u.Linie);
    o.FSRK->UstawCzas(0.5);
    gen_post::UtworzPociagi(*o.FSRK, u);
    for (int32_t i = 0; i < o.FSRK->LiczbaPoc(); ++i)
        o.FSRK->UstawNazwePoc(i, std::to_string(10001 + (i * 37) % 2000));
    o.NadzorPociagow = true;
    const double czas = o.FSRK->Czas();
    o.OdliczanieNadzoru = 1;
    o.NadzorujPociagi(1, czas);
    int64_t przebiegi = 0;
    const int64_t a0 = orva_bench::Alokacje().load();
    for (auto _ : state) {
        o.OdliczanieNadzoru = 1;
        orva_bench::Liczenie().store(true);
        ORVA_ZBIERAJ();
        o.NadzorujPociagi(1, czas);
        ORVA_ZBIERAJ();
        orva_bench::Liczenie().store(false);
        ++przebiegi;
    }
    state.counters["trains"] = o.FSRK->LiczbaPoc();
    state.counters["allocs_per_pass"] =
        przebiegi > 0 ? static_cast<double>(orva_bench::Alokacje().load() - a0) / static_cast<double>(przebiegi) : 0.0;
}
BENCHMARK(BM_NadzorPociagow)->ArgNames({"trains"})->Arg(50)->Unit(benchmark::kMicrosecond)->Apply(orva_bench::Iteracje);

// ---- The start with the program's windows ----

// BM_StartSesji with the windows of the program (offscreen): the main
// window, the desk, the view, the panels and the telephones made and shown,
// the first step with its message pump painting them. It installs the
// windows' factories for good, so it comes last.
void BM_StartSesjiOkna(benchmark::State& state)
{
    TSrodowisko& S = Srodowisko();
    if (!S.gotowe) {
        state.SkipWithError("no start state for the hour");
        return;
    }
    static QApplication* aplikacja = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nazwa[] = "shell_bench";
        static char* argv[] = {nazwa, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)aplikacja;
    InstallTestModuleForms();
    InstallDeviceWindows();
    RejestrujTelDGTE();
    for (auto _ : state) {
        state.PauseTiming();
        S.tick = busy_hour::kTickGodziny;
        auto f = std::make_unique<TfrmMain>();
        f->FormCreate();
        f->show();
        state.ResumeTiming();
        ORVA_ZBIERAJ();
        TOknoGlowne& o = f->Logika();
        const bool start = busy_hour::StartZPanelu(o, busy_hour::WpisStartu(S.godzina));
        if (start) {
            o.FSRK->FOstatniTick = S.tick;
            busy_hour::Krok(o, S.tick);
        }
        ORVA_ZBIERAJ();
        state.PauseTiming();
        if (!start) state.SkipWithError("the session did not start");
        f.reset();
        WatchDogStop();
        OUORSCloseAll();
        state.ResumeTiming();
        if (!start) return;
    }
}
BENCHMARK(BM_StartSesjiOkna)->Unit(benchmark::kMillisecond)->Apply(Iteracje);

}  // namespace
