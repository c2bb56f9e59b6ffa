// The workstation diagram at the size of a large post: the demo schematic
// appended N times side by side (about 49 elements a copy), with the EB3
// symbol set, painted on a 1920 x 1080 bitmap; the state changes of a step
// and of a whole load; the geometry rebuilt at a new zoom.
//
// ORVA_BENCH_ITERATIONS=n fixes the iterations (for runs under callgrind);
// under callgrind only the measured bodies are collected when it is started
// with --collect-atstart=no.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "bench/support/pomiar.h"
#include "core/draw/canvas.h"
#include "core/resources.h"
#include "core/types.h"
#include "desks/diagram/draw/pkw_miara.h"
#include "desks/diagram/draw/pkw_rysuj.h"
#include "desks/diagram/pkw.h"

namespace {

using orva_bench::Iteracje;

void Aplikacja()
{
    if (QGuiApplication::instance() != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nazwa[] = "desks_diagram_bench";
    static char* argv[] = {nazwa, nullptr};
    // Kept to the end of the program: destroying it after the benchmarks'
    // own statics have gone is not safe.
    new QGuiApplication(argc, argv);
}

TOUArrayOfString Plik(const std::string& Sciezka)
{
    std::ifstream f(Sciezka);
    TOUArrayOfString l;
    std::string s;
    while (std::getline(f, s))
        l.push_back(s);
    return l;
}

// The schematic's lines with every track circuit renamed for copy Nr, so
// that each copy has circuits of its own, as a large post has.
TOUArrayOfString Kopia(const TOUArrayOfString& Linie, int32_t Nr)
{
    TOUArrayOfString l;
    for (const std::string& s : Linie) {
        if (s.rfind("tor ", 0) != 0) {
            l.push_back(s);
            continue;
        }
        // The circuit is the eleventh field after the keyword.
        size_t Poz = 0;
        for (int32_t Pole = 0; Pole < 11 && Poz != std::string::npos; ++Pole)
            Poz = s.find(' ', Poz + 1);
        const size_t Kon = Poz == std::string::npos ? Poz : s.find(' ', Poz + 1);
        if (Poz == std::string::npos || Kon == std::string::npos) {
            l.push_back(s);
            continue;
        }
        l.push_back(s.substr(0, Kon) + "_" + std::to_string(Nr) + s.substr(Kon));
    }
    return l;
}

constexpr int32_t kWRzedzie = 10;  // copies in a row of the grid
constexpr float kOdstepX = 110;
constexpr float kOdstepY = 30;

// The demo post appended Kopie times in a grid, with the EB3 set and the
// assignments its loader adds; every element at its default short state.
std::unique_ptr<TPKW> Diagram(int32_t Kopie)
{
    Aplikacja();
    auto d = std::make_unique<TPKW>();
    d->UstawMiareTekstu(std::make_shared<TPKWMiaraCanvas>());
    const std::string Dane = std::string(ORVA_SOURCE_DIR) + "/data/";
    d->RozpocznijZmiany();
    const TOUArrayOfString Schemat = Plik(Dane + "diagram/Jarzebin.spw");
    for (int32_t i = 0; i < Kopie; ++i) {
        TOUArrayOfString l = Kopia(Schemat, i);
        d->WczytajPlik(l, i > 0, (i % kWRzedzie) * kOdstepX, (i / kWRzedzie) * kOdstepY);
    }
    TOUArrayOfString Lista;
    OUORSGetFileListFrom(std::string(ORVA_BUILD_DATA) + "/app/eb3.ors", Lista);
    for (const std::string& m : Lista) {
        TOUArrayOfString l;
        LoadResourceText(std::string(ORVA_BUILD_DATA) + "/app", "eb3.ors", m, false, 2, l);
        d->SzSymbWczytaj(m.substr(4, m.size() - 8), l, 1, 1, 0, 0);
    }
    for (const char* n : {"jr_pip", "jr_nastawnia"}) {
        TOUArrayOfString l = Plik(Dane + "diagram/" + n + ".sym");
        d->SzSymbWczytaj(n, l, 1, 1, 0, 0);
    }
    for (int32_t Stan : {0, 2}) {
        d->SzSymbPrzypisz(2, Stan, "", -1, 0, "", "", false, true, "wkll");
        d->SzSymbPrzypisz(2, Stan, "", 0, 0, "", "", false, true, "wkl");
    }
    d->SzSymbPrzypisz(3, 0, "", 0, 0, "syg", "pm", false, true, "semm");
    d->SzSymbPrzypisz(3, 0, "", 0, 0, "", "", false, true, "sem");
    for (int32_t Typ : {2, 3, 4})
        d->SzSymbPrzypisz(3, Typ, "", 0, 0, "", "", false, true, "tm");
    for (int32_t Typ : {11, 12})
        d->SzSymbPrzypisz(3, Typ, "", 0, 0, "", "", false, true, "koniec");
    d->SzSymbPrzypisz(4, -1, "", 0, 0, "", "", false, true, "blin");
    d->SzSymbPrzypisz(4, -1, "", -1, 0, "", "", false, true, "blinv");
    d->SzSymbPrzypisz(5, -1, "", 0, -1, "", "", false, true, "przejv");
    d->SzSymbPrzypisz(5, -1, "", 0, 0, "", "", false, true, "przej");
    d->UstawSkaleBazowa(12);
    d->ZakonczZmiany();
    return d;
}

// Every element once at its kind's default short state, as a workstation
// does when it loads a post.
void StanyDomyslne(TPKW& d)
{
    for (int32_t i = 0; i < d.TorLiczba(); ++i)
        d.TorUstawStanSkr(i, TPKW::TorStanSkrDomyslny());
    for (int32_t i = 0; i < d.ZwrLiczba(); ++i)
        d.ZwrUstawStanSkr(i, TPKW::ZwrStanSkrDomyslny());
    for (int32_t i = 0; i < d.WkLiczba(); ++i)
        d.WkUstawStanSkr(i, TPKW::ZwrStanSkrDomyslny());
    for (int32_t i = 0; i < d.SygnLiczba(); ++i)
        d.SygnUstawStanSkr(i, TPKW::SygnStanSkrDomyslny());
    for (int32_t i = 0; i < d.BlokLiczba(); ++i)
        d.BlokUstawStanSkr(i, TPKW::BlokStanSkrDomyslny());
    for (int32_t i = 0; i < d.PrzejLiczba(); ++i)
        d.PrzejUstawStanSkr(i, TPKW::PrzejStanSkrDomyslny());
}

int32_t Elementy(const TPKW& d)
{
    return d.TorLiczba() + d.ZwrLiczba() + d.WkLiczba() + d.SygnLiczba() + d.BlokLiczba() + d.PrzejLiczba() +
           d.OpisLiczba() + d.PLiniaLiczba() + d.SymbolLiczba();
}

void BM_RysujCaly(benchmark::State& state)
{
    const int32_t Kopie = static_cast<int32_t>(state.range(0));
    auto d = Diagram(Kopie);
    StanyDomyslne(*d);
    TOUCanvas c(1920, 1080);
    TPKWOpcjeRys o;
    TPKW::WidokDomyslny(o);
    const float Szer = std::min(Kopie, kWRzedzie) * kOdstepX;
    const float Wys = ((Kopie + kWRzedzie - 1) / kWRzedzie) * kOdstepY;
    const float Zoom = std::min(1920 / Szer, 1080 / Wys);
    Rysuj(*d, c, false, Szer / 2, -Wys / 2 + 15, Zoom, true, o);
    for (auto _ : state) {
        ORVA_ZBIERAJ();
        Rysuj(*d, c, false, Szer / 2, -Wys / 2 + 15, Zoom, true, o);
        ORVA_ZBIERAJ();
    }
    state.counters["elements"] = Elementy(*d);
}
BENCHMARK(BM_RysujCaly)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->Apply(Iteracje);

void BM_RysujWidok(benchmark::State& state)
{
    auto d = Diagram(static_cast<int32_t>(state.range(0)));
    StanyDomyslne(*d);
    TOUCanvas c(1920, 1080);
    TPKWOpcjeRys o;
    TPKW::WidokDomyslny(o);
    const float Zoom = d->SkalaBazowa();
    Rysuj(*d, c, false, 80, 0, Zoom, true, o);
    for (auto _ : state) {
        ORVA_ZBIERAJ();
        Rysuj(*d, c, false, 80, 0, Zoom, true, o);
        ORVA_ZBIERAJ();
    }
    state.counters["elements"] = Elementy(*d);
}
BENCHMARK(BM_RysujWidok)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->Apply(Iteracje);

// A step's changes: short states of 2% of the elements, the tracks through
// their circuits, then the blink question.
void BM_StanyKrok(benchmark::State& state)
{
    auto d = Diagram(static_cast<int32_t>(state.range(0)));
    StanyDomyslne(*d);
    TPKWStanSkrToru Zajety;
    Zajety.b[1] = true;
    TPKWStanSkrZW Minus;
    Minus.z[1] = false;
    Minus.z[2] = true;
    TPKWStanSkrSygn Zielony;
    Zielony.s[2] = true;
    const int32_t Co = 50;  // every 50th element: 2%
    int32_t Krok = 0;
    for (auto _ : state) {
        ORVA_ZBIERAJ();
        const bool Parzysty = (++Krok % 2) == 0;
        for (int32_t i = Krok % Co; i < d->TorLiczba(); i += Co)
            d->TorUstawStanSkrObwodu(i, Parzysty ? Zajety : TPKW::TorStanSkrDomyslny(),
                                     Parzysty ? Zajety : TPKW::TorStanSkrDomyslny());
        for (int32_t i = Krok % Co; i < d->ZwrLiczba(); i += Co)
            d->ZwrUstawStanSkr(i, Parzysty ? Minus : TPKW::ZwrStanSkrDomyslny());
        for (int32_t i = Krok % Co; i < d->SygnLiczba(); i += Co)
            d->SygnUstawStanSkr(i, Parzysty ? Zielony : TPKW::SygnStanSkrDomyslny());
        benchmark::DoNotOptimize(d->JestMiganie());
        ORVA_ZBIERAJ();
    }
}
BENCHMARK(BM_StanyKrok)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond)->Apply(Iteracje);

void BM_StanyWszystkie(benchmark::State& state)
{
    auto d = Diagram(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        ORVA_ZBIERAJ();
        StanyDomyslne(*d);
        benchmark::DoNotOptimize(d->JestMiganie());
        ORVA_ZBIERAJ();
    }
}
BENCHMARK(BM_StanyWszystkie)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond)->Apply(Iteracje);

void BM_Geometria(benchmark::State& state)
{
    auto d = Diagram(static_cast<int32_t>(state.range(0)));
    float Zoom = 12;
    for (auto _ : state) {
        ORVA_ZBIERAJ();
        Zoom = Zoom == 12 ? 18 : 12;
        d->PrzeliczGeometrie(false, Zoom);
        ORVA_ZBIERAJ();
    }
}
BENCHMARK(BM_Geometria)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->Apply(Iteracje);

}  // namespace
