// The station model object: construction, clearing, the step timer, the
// clock and the simulation step's frame.

#include "station/srk.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <utility>

#include "core/console.h"
#include "core/log.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

TSRKTickSource& TickSource()
{
    static TSRKTickSource source;
    return source;
}

// The ISO day of the week (Monday 1 ... Sunday 7) of a day number; day 0,
// 1899-12-30, was a Saturday.
int32_t DzienTygodniaISO(double Dzien)
{
    const int64_t d = static_cast<int64_t>(std::floor(Dzien));
    int64_t r = (d + 5) % 7;
    if (r < 0) r += 7;
    return static_cast<int32_t>(r) + 1;
}

// Frees the elements from the first to the last, then empties the array.
template <class T>
void Oproznij(TSRKTablica<T>& Tablica)
{
    for (auto& e : Tablica) e.reset();
    Tablica.clear();
}

// Step limits: at most 5000 simulated ms per step, 300 per substep.
constexpr int64_t MaksKrok = 5000;
constexpr int64_t MaksPodkrok = 300;
constexpr double MsNaDzien = 86400000.0;

}  // namespace

void SetSRKTickSource(TSRKTickSource Source) { TickSource() = std::move(Source); }

uint64_t SRKTicks()
{
    if (TickSource()) return TickSource()();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

void TSRKTimerReczny::Fire()
{
    if (Enabled() && OnTimer) OnTimer();
}

TSRK::TSRK(std::unique_ptr<TSRKTimer> Timer)
{
    FPrzelicz = true;
    FCzas = 0.0;

    DataP = std::floor(Now());
    while (DzienTygodniaISO(DataP) != 2) DataP += 1.0;

    BezOpozn = false;
    UkryjNrPoc = false;
    FPocDoPolaczenia = -1;

    FTimer = Timer ? std::move(Timer) : std::make_unique<TSRKTimerReczny>();
    FTimer->SetInterval(10);
    FTimer->SetEnabled(false);

    FSymbole = std::make_unique<TSRKRysListaSymb>();

    FObszary.clear();
    FKrokWToku = false;
    FOdstepZglWykol = 0;

    FNazwiska = {"Kowalski"};

    FTimer->OnTimer = [this] { Krok(); };

    FOstatniTick = SRKTicks();

    FZnacznikJest = false;
    FZnacznikOdc = 0;
    FZnacznikPol = 0.0f;
    FZnacznikKier = false;

    // Subscriber lists, element arrays and attributes start empty.

    RandSeed(static_cast<uint32_t>(FOstatniTick));

    Katalog = "app";
    ItLOdZerKasujeUstIt = false;
}

TSRK::~TSRK()
{
    if (FTimer) FTimer->OnTimer = nullptr;
    FTimer.reset();
    FSymbole.reset();
    Czysc();
}

void TSRK::Czysc()
{
    Oproznij(FOdc);
    Oproznij(FZwr);
    Oproznij(FSekc);
    Oproznij(FWk);
    Oproznij(FWsk);
    Oproznij(FSygnSw);
    Oproznij(FSygnKs);
    Oproznij(FBramka);
    Oproznij(FCT);
    Oproznij(FTorPoj);
    Oproznij(FRg);
    Oproznij(FSygnDr);
    Oproznij(FSymb);
    Oproznij(FBezier);
    Oproznij(FPLinia);
    Oproznij(FKolo);
    Oproznij(FTekst);
    Oproznij(FIt);
    Oproznij(FOSK);
    Oproznij(FNN);
    Oproznij(FStyk);
    Oproznij(FHamTor);
    Oproznij(FRadar);
    Oproznij(FObwTorK);
    Oproznij(FObrotn);
    Oproznij(FPrzes);
    Oproznij(FEON);
}

void TSRK::Uruchom() { FTimer->SetEnabled(true); }

void TSRK::Zatrzymaj() { FTimer->SetEnabled(false); }

void TSRK::UstawCzas(double Czas) { FCzas = Czas; }

double TSRK::Czas() const { return FCzas; }

void TSRK::KasujZajetoscKroku() { FKrokWToku = false; }

void TSRK::WykonajKrok() { Krok(); }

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

    FKomendyKonsoli();

    if (Tempo > 100.0f) Tempo = 100.0f;
    if (Tempo < 0.0f) Tempo = 0.0f;

    // Real time since the previous step; a clock that went back gives 0.
    const uint64_t teraz = SRKTicks();
    int64_t roznica = static_cast<int64_t>(teraz - FOstatniTick);
    if (roznica < 0) roznica = 0;
    if (roznica > INT32_MAX) roznica = INT32_MAX;
    FOstatniTick = teraz;
    const int32_t dtr = static_cast<int32_t>(roznica);

    int64_t dt64 = static_cast<int64_t>(std::nearbyint(static_cast<double>(dtr) * static_cast<double>(Tempo)));
    if (dt64 > MaksKrok) dt64 = MaksKrok;
    const int32_t dt = static_cast<int32_t>(dt64);

    FCzas += dt / MsNaDzien;

    if (FKrokRozsz) FKrokRozsz(dt);

    // Equal substeps of at most 300 ms; their sum may differ from dt by a
    // few ms, the clock keeps dt.
    const int64_t n = (dt64 + MaksPodkrok - 1) / MaksPodkrok;
    int32_t ds = dt;
    if (n >= 2) ds = static_cast<int32_t>(std::nearbyint(static_cast<double>(dt) / static_cast<double>(n)));
    if (ds > 0) {
        for (int64_t i = 0; i < n; ++i) FPodkrok(ds);
    }
    // Approach points report what the trains did during the whole step.
    FAktualizujPunktyZbl(dt);

    if (OnTimer) OnTimer(this, dt, dtr, FCzas);

    FKrokWToku = false;
}

void TSRK::FPodkrok(int32_t ds)
{
    if (FTimeouty) FTimeouty->Tick(ds);

    if (FPrzelicz) {
        FPrzelicz = false;
        if (FAktualizujItRozsz) {
            for (std::size_t i = 0; i < FIt.size(); ++i) FAktualizujItRozsz(static_cast<int32_t>(i), true);
        }
        for (std::size_t i = 0; i < FSygnSw.size(); ++i) FAktualizujSygnSw(static_cast<int32_t>(i), true);
        for (std::size_t i = 0; i < FSygnKs.size(); ++i) FAktualizujSygnKs(static_cast<int32_t>(i), true);
    }

    if (FPodkrokRozsz) FPodkrokRozsz(ds);
    FKrokSygnalow(ds);
    if (FPodkrokKoniecRozsz) FPodkrokKoniecRozsz(ds);
}
