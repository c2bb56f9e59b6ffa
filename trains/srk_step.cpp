// The simulation step: console commands, the clock, the substeps and the
// fixed order of their stages.

#include <climits>
#include <cmath>
#include <string>

#include "core/console.h"
#include "core/log.h"
#include "core/text_pl.h"
#include "station/srk.h"
#include "station/srk_indeksy.h"

namespace {

// At most 5000 simulated ms per step and 300 per substep bound the distance
// a train covers between two looks at the track.
constexpr int64_t MaksKrok = 5000;
constexpr int64_t MaksPodkrok = 300;
constexpr double MsNaDzien = 86400000.0;

// The headings left waiting within a step (trains/motion.h) are computed when
// the outermost step, or a substep run on its own, ends, however it ends.
struct TKursyNaKoniec {
    TSRK& M;
    bool Zewnetrzny;
    ~TKursyNaKoniec()
    {
        if (Zewnetrzny) M.FUstalKursy();
    }
};

}  // namespace

void TSRK::FKomendyKonsoli()
{
    std::string arg;
    while (ConsolePopCommand("TSRK", arg)) {
        const std::string k = LowerCasePL(arg);
        if (k == "?") {
            Log("TSRK", "\"TSRK debugmode <0/1>\" - ustawienie trybu debugowania");
            Log("TSRK", "\"TSRK ukryjnrpoc <0/1>\" - ukrycie/odkrycie nazw pociągów");
        } else if (k == "debugmode 1") {
            Debugmode = true;
        } else if (k == "debugmode 0") {
            Debugmode = false;
        } else if (k == "ukryjnrpoc 1") {
            UkryjNrPoc = true;
        } else if (k == "ukryjnrpoc 0") {
            UkryjNrPoc = false;
        }
    }
}

void TSRK::Krok()
{
    if (FKrokWToku) return;
    FKrokWToku = true;
    // The busy flag falls also when a stage or the step event raises, so a
    // failed step does not freeze the simulation for good.
    struct TKoniecKroku {
        bool& Flaga;
        ~TKoniecKroku() { Flaga = false; }
    } koniec{FKrokWToku};
    const TSRKKrokIndeksow indeksy(*FIndeksy);
    const TKursyNaKoniec kursy{*this, FIndeksy->GlebokoscKroku == 1};

    FKomendyKonsoli();

    if (Tempo > 100.0f) Tempo = 100.0f;
    if (Tempo < 0.0f) Tempo = 0.0f;

    // Real time since the previous step; a clock that went back gives 0.
    // The second reading becomes the reference of the next step.
    int64_t roznica = static_cast<int64_t>(SRKTicks() - FOstatniTick);
    if (roznica < 0) roznica = 0;
    if (roznica > INT32_MAX) roznica = INT32_MAX;
    FOstatniTick = SRKTicks();
    const int32_t dtr = static_cast<int32_t>(roznica);

    int64_t dt64 = static_cast<int64_t>(std::nearbyint(static_cast<double>(dtr) * static_cast<double>(Tempo)));
    if (dt64 > MaksKrok) dt64 = MaksKrok;
    const int32_t dt = static_cast<int32_t>(dt64);

    FCzas += dt / MsNaDzien;

    // Approach points see the whole step at once.
    FAktualizujPunktyZbl(dt);

    // Equal substeps of at most 300 ms; their sum may differ from dt by a
    // few ms, the clock keeps dt.
    const int64_t n = (dt64 + MaksPodkrok - 1) / MaksPodkrok;
    int32_t ds = dt;
    if (n >= 2) ds = static_cast<int32_t>(std::nearbyint(static_cast<double>(dt) / static_cast<double>(n)));
    if (ds > 0) {
        for (int64_t i = 0; i < n; ++i) FPodkrok(ds);
    }

    if (OnTimer) OnTimer(this, dt, dtr, FCzas);
}

void TSRK::FPodkrok(int32_t ds)
{
    const TSRKKrokIndeksow indeksy(*FIndeksy);
    const TKursyNaKoniec kursy{*this, FIndeksy->GlebokoscKroku == 1};
    if (FTimeouty) FTimeouty->Tick(ds);

    const auto nIt = static_cast<int32_t>(FIt.size());
    if (FPrzelicz) {
        FPrzelicz = false;
        for (int32_t i = 0; i < nIt; ++i) FAktualizujIt(i, true);
        for (std::size_t i = 0; i < FSygnSw.size(); ++i) FAktualizujSygnSw(static_cast<int32_t>(i), true);
        for (std::size_t i = 0; i < FSygnKs.size(); ++i) FAktualizujSygnKs(static_cast<int32_t>(i), true);
    }

    // Pass 1 takes the active trains; a pass may remove trains, so the
    // bound is read anew for every index.
    for (int32_t i = 0; i < static_cast<int32_t>(FSklady.size()); ++i) {
        if (FSklady[static_cast<std::size_t>(i)].tryb >= 2) FPrzebieg1(i, ds);
    }
    FResetOgrZwr();
    for (int32_t i = 0; i < static_cast<int32_t>(FSklady.size()); ++i) FPrzebieg2(i, ds);

    if (FOdstepZglWykol >= 1) FOdstepZglWykol = FOdstepZglWykol > ds ? FOdstepZglWykol - ds : 0;

    if (Tempo > 0.0f) FWyjazdyPoc(ds);
    FPrzebieg3(ds);
    FRozdzielWykolejone();
    FAutoPolaczenia(ds);

    // Only a section whose state is to be reported has anything to do.
    for (int32_t i = 0; i < static_cast<int32_t>(FIt.size()); ++i)
        if (FIt[static_cast<std::size_t>(i)]->DoZgloszenia()) FAktualizujIt(i, false);

    FOgrZwrOsiami();
    FKrokKnZwr(ds);
    FKrokKnWk(ds);
    FKrokHamTorRadar(ds);
    FKrokObwTorK(ds);
    FKrokMigotanie(ds);
    FAktualizujEON();
    FKrokCzasyNapedow(ds);
    FKrokNapedyZwr(ds);
    FKrokNapedyWk(ds);
    FKrokNN(ds);
    // Semaphore lamp commands, light signals, semaphore arms.
    FKrokSygnalow(ds);
    FKrokObrotnic(ds);
    FKrokPrzesuwnic(ds);
    FKrokSygnDrog(ds);
    FKrokRogatek(ds);
    FKrokCzujnikow(ds);
    FKrokLicznikow();
}
