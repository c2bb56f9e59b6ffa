// Switch and derailer drives in the simulation step: the blade travel limits
// set by the axles standing on a switch, the end-position indications and
// their events, the drive timers, the blade movement under the drive or the
// hand crank, and the current drawn by every NN group.
//
// Field meanings used here (TSRKZwr, TSRKWk): Rozkaz is the commanded end
// (0 towards 0.0, 1 towards 1.0, 255 none); OpoznStartu the hold-off;
// CzasBlok the drive strain; CzasPracy the time without an end position;
// OpoznKontroli the indication delay; PomKroku "held this substep";
// Zablokowana the run-through mark that the axle movement sets; LimitPlus /
// LimitMinus the configured travel limits towards 1 / towards 0 and MinTPlus
// / MinTMinus the current ones; JestPlus/JestMinus, JestKontrPlus/
// JestKontrMinus and JestWPlus/JestWMinus/JestNieust the values last
// reported. TSRKNN: StanA the current, StanB the previous current.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/attributes.h"
#include "station/srk.h"
#include "station/srk_indeksy.h"
#include "trains/motion.h"

namespace {

// A full throw by the hand crank takes 25 s.
constexpr float CzasKorbowania = 25000.0f;
constexpr int32_t OpoznienieStartu = 150;
constexpr int32_t MaksCzasBezKranca = 10000;
constexpr int32_t MaksNaprezenie = 30000;
constexpr int32_t ProgPrzeciazenia = 26000;


// A countdown of a 16-bit or byte field lowered by ds, not below 0.
template <class I>
void Odlicz(I& Wartosc, int32_t ds)
{
    Wartosc = static_cast<I>(std::max<int32_t>(static_cast<int32_t>(Wartosc) - ds, 0));
}

// The blade position one step of Krok nearer to end e (0 or 1), stopping at e.
float PrzesunKu(float Pol, uint8_t e, float Krok)
{
    return e == 1 ? std::min(Pol + Krok, 1.0f) : std::max(Pol - Krok, 0.0f);
}

// The share of a full throw done in ds ms: by the hand crank, or by the drive
// in its throw time (a throw time of 0 or below throws at once).
float KrokNapedu(bool Korbowanie, int16_t CzasPrzest, int32_t ds)
{
    if (Korbowanie) return static_cast<float>(ds) / CzasKorbowania;
    if (CzasPrzest <= 0) return 1.0f;
    return static_cast<float>(ds) / static_cast<float>(CzasPrzest);
}

// A handler given only a name-less n: called through a copy.
void Wywolaj(TSRK* Model, const TSRKOnN& Zdarzenie, int32_t n)
{
    if (!Zdarzenie) return;
    const TSRKOnN h = Zdarzenie;
    h(Model, n);
}

void WywolajRuch(TSRK* Model, const TSRKOnRuchR& Zdarzenie, int32_t n, float Pol)
{
    if (!Zdarzenie) return;
    const TSRKOnRuchR h = Zdarzenie;
    h(Model, n, Pol, false);
}

// The strain of a drive held back in this substep: it rises by 2 ds up to
// 30000; crossing 26000 makes it 30000 and reports the overloaded drive.
void Naprezenie(TSRK& Model, int32_t n, int32_t ds)
{
    TSRKZwr* z = Element(Model.FZwr, n);
    if (z == nullptr) return;
    const int32_t stare = z->CzasBlok;
    int32_t nowe = std::min<int32_t>(stare + 2 * ds, MaksNaprezenie);
    const bool przeciazony = stare < ProgPrzeciazenia && nowe >= ProgPrzeciazenia;
    if (przeciazony) nowe = MaksNaprezenie;
    z->CzasBlok = static_cast<int16_t>(nowe);
    if (przeciazony) Wywolaj(&Model, Model.OnPrzecZw, n);
}

// Held back: flags the substep, reports the block and strains the drive.
void Zatrzymana(TSRK& Model, int32_t n, int32_t ds)
{
    if (TSRKZwr* z = Element(Model.FZwr, n)) z->PomKroku = true;
    Wywolaj(&Model, Model.OnBlokZw, n);
    Naprezenie(Model, n, ds);
}

// Axles on the switch's branches hold its blades back. After a movement
// towards end e: true when the position was brought back within the travel
// limits of the switch and its partner (both then stand there).
bool TrzymanaPrzezOsie(TSRKZwr& z, TSRKZwr* p, uint8_t e)
{
    if (e == 1) {
        const float limit = p == nullptr ? z.MinTPlus : std::min(z.MinTPlus, p->MinTPlus);
        if (!(z.Pol > z.MinTPlus || (p != nullptr && p->MinTPlus < z.Pol))) return false;
        z.Pol = limit;
    } else {
        const float limit = p == nullptr ? z.MinTMinus : std::min(z.MinTMinus, p->MinTMinus);
        if (!(z.Pol < 1.0f - z.MinTMinus || (p != nullptr && z.Pol < 1.0f - p->MinTMinus))) return false;
        z.Pol = 1.0f - limit;
    }
    if (p != nullptr) p->Pol = z.Pol;
    return true;
}

}  // namespace

bool TSRK::FNNWlaczone(int32_t NrNN) const
{
    const TSRKNN* g = Element(FNN, NrNN);
    return g == nullptr || g->Wlaczone;
}

// ---- Stage 4 and stage 12: travel limits ----

void TSRK::FResetOgrZwr()
{
    for (auto& z : FZwr) {
        z->MinTPlus = z->LimitPlus;
        z->MinTMinus = z->LimitMinus;
    }
}

void TSRK::FOgrZwrOsiami()
{
    const TSRKIndeksPociagow& indeks = FIndeksPociagow();
    for (std::size_t k = 0; k < FSklady.size(); ++k) {
        if (indeks.OsieNa(k).Zwr == 0) continue;
        for (const TSRKOs& os : FSklady[k].osie) {
            if (os.Rodzaj != 2 && os.Rodzaj != 3) continue;
            TSRKZwr* z = Element(FZwr, os.Nr);
            if (z == nullptr) continue;
            if (os.Rodzaj == 2)
                z->MinTPlus = std::min(z->MinTPlus, os.T);
            else
                z->MinTMinus = std::min(z->MinTMinus, os.T);
        }
    }
}

// ---- Stage 14: derailer indications ----
// (Stage 13, the switches' indications, lives beside the end-position tests
// it reads, in station/srk_elements.cpp.)

void TSRK::FKrokKnWk(int32_t ds)
{
    for (int32_t n = 0; n < LiczbaWk(); ++n) {
        TSRKWk* w = Element(FWk, n);
        if (w == nullptr || FPierwszyZPary(n, w->NrPow) != n) continue;

        bool pl = FWkPlus(n);
        bool mi = FWkMinus(n);
        if (pl != w->JestPlus || mi != w->JestMinus) {
            w->JestPlus = pl;
            w->JestMinus = mi;
            FWywolajOnKnWkF(n, pl, mi);
        }
        if ((w = Element(FWk, n)) == nullptr) continue;
        pl = FWkKontrolaPlus(n);
        mi = FWkKontrolaMinus(n);
        if (pl != w->JestKontrPlus || mi != w->JestKontrMinus) {
            w->JestKontrPlus = pl;
            w->JestKontrMinus = mi;
            FWywolajOnKnWkM(n, pl, mi);
        }
        if ((w = Element(FWk, n)) == nullptr) continue;
        pl = FWkWPlus(n);
        mi = FWkWMinus(n);
        const bool bkn = FWkNieustalona(n);
        if (pl != w->JestWPlus || mi != w->JestWMinus || bkn != w->JestNieust) {
            w->JestWPlus = pl;
            w->JestWMinus = mi;
            w->JestNieust = bkn;
            FWywolajOnKnWk(n, pl, mi, bkn);
            // The derailer's indicator: the light signal of the same name
            // shows code 1 unless the derailer is reported in minus.
            if ((w = Element(FWk, n)) == nullptr) continue;
            if (AttrGetStr(w->Atr, "sygnWk", "", true) == "1") {
                const bool wMinusie = w->JestWMinus;
                NastawSygnSw(NrSygnSw(w->Nazwa), !wMinusie, false, false, false, false, false, false, false,
                             false, false, false, false, 0, 0);
            }
        }
        if ((w = Element(FWk, n)) == nullptr) continue;
        w->Nastawiana = w->Rozkaz != BrakRozkazu && !w->Korbowanie;
        if (!w->JestPlus && !w->JestMinus)
            w->OpoznKontroli = OpoznienieWskazania;
        else if (w->OpoznKontroli > 0)
            Odlicz(w->OpoznKontroli, ds);
    }
}

// ---- Stage 19: drive timers ----

void TSRK::FKrokCzasyNapedow(int32_t ds)
{
    for (int32_t n = 0; n < LiczbaZwr(); ++n) {
        TSRKZwr& z = *FZwr[static_cast<std::size_t>(n)];
        const bool nn = FNNWlaczone(z.NrNN);
        z.PomKroku = false;
        if (z.OpoznStartu == 0 && z.Rozkaz != BrakRozkazu && !z.Korbowanie && !nn) z.OpoznStartu = OpoznienieStartu;
        if (z.OpoznStartu > 0 && nn) Odlicz(z.OpoznStartu, ds);
        if (z.CzasBlok >= 1) Odlicz(z.CzasBlok, ds);
        if (z.JestWPlus || z.JestWMinus)
            z.CzasPracy = 0;
        else
            z.CzasPracy = static_cast<int16_t>(std::min<int32_t>(z.CzasPracy + ds, MaksCzasBezKranca));
    }
    for (int32_t n = 0; n < LiczbaWk(); ++n) {
        TSRKWk& w = *FWk[static_cast<std::size_t>(n)];
        const bool nn = FNNWlaczone(w.NrNN);
        if (w.OpoznStartu == 0 && w.Rozkaz != BrakRozkazu && !w.Korbowanie && !nn) w.OpoznStartu = OpoznienieStartu;
        if (w.OpoznStartu > 0 && nn) Odlicz(w.OpoznStartu, ds);
        if (w.JestWPlus || w.JestWMinus)
            w.CzasPracy = 0;
        else
            w.CzasPracy = static_cast<int16_t>(std::min<int32_t>(w.CzasPracy + ds, MaksCzasBezKranca));
    }
}

// ---- Stages 20 and 21: blade movement ----

void TSRK::FKrokNapedyZwr(int32_t ds)
{
    for (int32_t n = 0; n < LiczbaZwr(); ++n) {
        TSRKZwr* z = Element(FZwr, n);
        if (z == nullptr) continue;
        const bool nn = FNNWlaczone(z->NrNN);

        // A powered command without power or with a failed drive, and every
        // command of a mechanically damaged switch, is dropped.
        if ((z->Rozkaz != BrakRozkazu && (!nn || z->UszBrakPracy) && !z->Korbowanie) || z->UszMech) {
            z->Rozkaz = BrakRozkazu;
            if (z->Nastawiana) Wywolaj(this, OnStopZw, n);
            continue;
        }
        if (z->Rozkaz == BrakRozkazu) continue;

        const uint8_t e = z->Rozkaz;
        const float cel = static_cast<float>(e);
        const bool blokada = z->ZamekPlus || z->ZamekMinus || z->RecznaP || z->RecznaM;
        const bool rusza = (nn || z->Korbowanie) && (!blokada || z->Pol == cel);
        if (!rusza) {
            // Clamp-locked blades strain a powered or "r" drive pushing against them.
            const bool zamek = z->ZamekPlus || z->ZamekMinus;
            const bool reczna = z->RodzajRecz >= 1 && z->RodzajRecz <= 3;
            if (zamek && !reczna) Zatrzymana(*this, n, ds);
            continue;
        }

        z->Pol = PrzesunKu(z->Pol, e, KrokNapedu(z->Korbowanie, z->CzasPrzest, ds));
        TSRKZwr* p = z->NrPow != n ? Element(FZwr, z->NrPow) : nullptr;
        if (p != nullptr) p->Pol = z->Pol;
        WywolajRuch(this, OnRuchZw, n, z->Pol);

        if ((z = Element(FZwr, n)) == nullptr) continue;
        if (z->UszChwBrakKontr && z->Pol > 0.0f && z->Pol < 1.0f) z->UszChwBrakKontr = false;
        z->Zablokowana = false;
        if (z->Pol == cel) {
            z->Rozkaz = BrakRozkazu;
            const bool korbowana = z->Korbowanie;
            z->Korbowanie = false;
            if (korbowana) Wywolaj(this, OnPrzekorbowanaZw, n);
        }

        if ((z = Element(FZwr, n)) == nullptr) continue;
        p = z->NrPow != n ? Element(FZwr, z->NrPow) : nullptr;
        if (TrzymanaPrzezOsie(*z, p, e)) Zatrzymana(*this, n, ds);
    }
}

void TSRK::FKrokNapedyWk(int32_t ds)
{
    for (int32_t n = 0; n < LiczbaWk(); ++n) {
        TSRKWk* w = Element(FWk, n);
        if (w == nullptr) continue;
        const bool nn = FNNWlaczone(w->NrNN);

        if ((w->Rozkaz != BrakRozkazu && (!nn || w->UszBrakPracy) && !w->Korbowanie) || w->UszMech) {
            w->Rozkaz = BrakRozkazu;
            if (w->Nastawiana) Wywolaj(this, OnStopWk, n);
            continue;
        }
        if (w->Rozkaz == BrakRozkazu) continue;

        const uint8_t e = w->Rozkaz;
        const float cel = static_cast<float>(e);
        const bool blokada = w->RecznaP || w->RecznaM;
        if (!((nn || w->Korbowanie) && (!blokada || w->Pol == cel))) continue;

        w->Pol = PrzesunKu(w->Pol, e, KrokNapedu(w->Korbowanie, w->CzasPrzest, ds));
        TSRKWk* p = w->NrPow != n ? Element(FWk, w->NrPow) : nullptr;
        if (p != nullptr) p->Pol = w->Pol;
        // Reported so that 0.0 is the plus end.
        WywolajRuch(this, OnRuchWk, n, w->OtwPl ? 1.0f - w->Pol : w->Pol);

        if ((w = Element(FWk, n)) == nullptr) continue;
        if (w->UszChwBrakKontr && w->Pol > 0.0f && w->Pol < 1.0f) w->UszChwBrakKontr = false;
        if (w->Pol == cel) {
            w->Rozkaz = BrakRozkazu;
            const bool korbowana = w->Korbowanie;
            w->Korbowanie = false;
            if (korbowana) Wywolaj(this, OnPrzekorbowanaWk, n);
        }
    }
}

// ---- Stage 22: NN group current ----

namespace {

// The current a drive draws: Licznik divided by its throw time, rounded.
int32_t Prad(int32_t Licznik, int16_t CzasPrzest)
{
    if (CzasPrzest <= 0) return 0;
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(Licznik) / static_cast<double>(CzasPrzest)));
}

}  // namespace

void TSRK::FKrokNN(int32_t)
{
    // The current of every group from one pass over the switches and the
    // derailers. A group's event may change the drives, so after one the
    // currents are summed anew for the groups still to come.
    const auto dPrady = FIndeksy->Liczby.Wez();
    std::vector<int32_t>& prady = *dPrady;
    const auto sumuj = [&]() {
        const auto liczba = static_cast<std::size_t>(LiczbaNN());
        prady.assign(liczba, 0);
        for (const auto& z : FZwr) {
            if (z->NrNN < 0 || static_cast<std::size_t>(z->NrNN) >= liczba || z->Rozkaz == BrakRozkazu ||
                z->Korbowanie)
                continue;
            const bool para = z->NrPow >= 0 && static_cast<std::size_t>(z->NrPow) < FZwr.size();
            const bool start = z->OpoznStartu > 0;
            if (z->PomKroku)
                prady[static_cast<std::size_t>(z->NrNN)] += 12;
            else
                prady[static_cast<std::size_t>(z->NrNN)] +=
                    Prad(para ? (start ? 26000 : 10000) : (start ? 20000 : 6000), z->CzasPrzest);
        }
        for (const auto& w : FWk) {
            if (w->NrNN < 0 || static_cast<std::size_t>(w->NrNN) >= liczba || w->Rozkaz == BrakRozkazu ||
                w->Korbowanie)
                continue;
            const bool para = w->NrPow >= 0 && static_cast<std::size_t>(w->NrPow) < FWk.size();
            const bool start = w->OpoznStartu > 0;
            prady[static_cast<std::size_t>(w->NrNN)] +=
                Prad(para ? (start ? 18000 : 12000) : (start ? 14000 : 8000), w->CzasPrzest);
        }
    };
    sumuj();
    for (int32_t g = 0; g < LiczbaNN(); ++g) {
        TSRKNN* grupa = Element(FNN, g);
        if (grupa == nullptr) continue;
        grupa->StanB = grupa->StanA;
        int32_t prad = 0;
        if (grupa->Wlaczone && static_cast<std::size_t>(g) < prady.size()) prad = prady[static_cast<std::size_t>(g)];
        grupa->StanA = prad;
        if (grupa->StanA != grupa->StanB) {
            FWywolajOnZmianaPN(g, prad);
            sumuj();
        }
    }
}
