// The station model object: construction, clearing, the step timer, the
// clock. The step itself is in trains/srk_step.cpp.

#include "station/srk.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <utility>

#include "core/console.h"
#include "core/log.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk_indeksy.h"

namespace {

TSRKTickSource& TickSource()
{
    // Created at the first call, so the source can be set or read during static initialisation
    // too. It is empty until SetSRKTickSource fills it.
    static TSRKTickSource source;
    return source;
}

// The ISO day of the week (Monday 1 ... Sunday 7) of a day number; day 0,
// 1899-12-30, was a Saturday.
int32_t DzienTygodniaISO(double Dzien)
{
    const int64_t d = static_cast<int64_t>(std::floor(Dzien));
    // Day 0 gives 5, returned as 6 (Saturday). The remainder is negative for early days, which the
    // next line corrects: day -6 gives -1, then 6, returned as 7.
    int64_t r = (d + 5) % 7;
    if (r < 0) r += 7;
    return static_cast<int32_t>(r) + 1;
}

// Frees the elements from the first to the last, then empties the array.
template <class T>
void Oproznij(TSRKTablica<T>& Tablica)
{
    // Frees the elements in index order, while the array keeps its size and the freed places read
    // as null.
    for (auto& e : Tablica) e.reset();
    Tablica.clear();
}

}  // namespace

void SetSRKTickSource(TSRKTickSource Source) { TickSource() = std::move(Source); }

uint64_t SRKTicks()
{
    // The fallback clock has an arbitrary origin, so only differences between two results mean
    // anything.
    if (TickSource()) return TickSource()();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

void TSRKTimerReczny::Fire()
{
    if (Enabled() && OnTimer) OnTimer();
}

TSRK::TSRK(std::unique_ptr<TSRKTimer> Timer) : FIndeksy(std::make_unique<TSRKIndeksy>())
{
    FPrzelicz = true;
    FCzas = 0.0;

    // Midnight of the current day; the loop below moves it on by at most six days.
    DataP = std::floor(Now());
    while (DzienTygodniaISO(DataP) != 2) DataP += 1.0;

    BezOpozn = false;
    UkryjNrPoc = false;
    FPocDoPolaczenia = -1;

    FTimer = Timer ? std::move(Timer) : std::make_unique<TSRKTimerReczny>();
    FTimer->SetInterval(10);
    // Also stops a timer that was handed over running, before the step handler is attached.
    FTimer->SetEnabled(false);

    FSymbole = std::make_unique<TSRKRysListaSymb>();

    FObszary.clear();
    FKrokWToku = false;
    FOdstepZglWykol = 0;

    FNazwiska = {"Kowalski"};

    // The handler captures this, so the model must not move in memory and must detach the handler
    // before it goes.
    FTimer->OnTimer = [this] { Krok(); };

    // The first step measures its real time from here.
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
    // The timer goes first, so that no tick can start a step while the elements are being freed.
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

// Sets the clock only; FOstatniTick stays, so the next step still adds the real time since the
// previous one.
void TSRK::UstawCzas(double Czas) { FCzas = Czas; }

double TSRK::Czas() const { return FCzas; }

void TSRK::KasujZajetoscKroku() { FKrokWToku = false; }

void TSRK::WykonajKrok() { Krok(); }
