// A crossing's step: the closed phase with its barrier sequence, road
// signals and bells, the TOP aspects, the supervision of the field elements
// and the published state record with its state code.

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/utils.h"
#include "crossings/ssp.h"

namespace {

// Seconds of a setting in whole ms (halves to even).
int32_t Ms(float Sekundy) { return static_cast<int32_t>(std::nearbyint(static_cast<double>(Sekundy) * 1000.0)); }

// A running countdown decreases and stops at 0; true when it reached 0 now.
bool Odlicz(int32_t& Czas, int32_t Ms)
{
    if (Czas <= 0) return false;
    Czas = std::max(0, Czas - Ms);
    return Czas == 0;
}

// The poll countdowns advance by at most 400 ms a step. One that has run
// out starts again from its period and its work runs, in the step after the
// one it ran out in: so the first evaluation, 3000 ms after the start, comes
// when the start's grace time (counted down later in the step) is over.
bool OdliczOkres(int32_t& Czas, int32_t Ms, int32_t Okres)
{
    if (Czas <= 0) {
        Czas = Okres;
        return true;
    }
    Czas = std::max(0, Czas - std::min(Ms, 400));
    return false;
}

void Dodaj(TOUArrayOfInteger& L, int32_t n)
{
    if (!ContainsInt(L, n)) L.push_back(n);
}

void Usun(TOUArrayOfInteger& L, int32_t n) { L.erase(std::remove(L.begin(), L.end(), n), L.end()); }

bool Zapytaj(const TSSPOnSpr& Zapytanie, TSSP* S, int32_t n) { return Zapytanie && Zapytanie(S, n); }

}  // namespace

// Outer and inner detector groups: in "4ctlosi" 0 and 3 are outer, 1 and 2
// inner; elsewhere 0 and 2 are outer and 1 inner.
void TSSP::FGrupyUsterek()
{
    const auto zewnetrzna = [this](int32_t g) { return FTyp == kSSP4ctlosi ? g == 0 || g == 3 : g == 0 || g == 2; };
    FA.UstCzZew = false;
    FA.UstCzWew = false;
    for (const TSSPTor& t : FTory) {
        for (int32_t g = 0; g < 4; ++g) {
            if (!t.UstGr[static_cast<std::size_t>(g)]) continue;
            (zewnetrzna(g) ? FA.UstCzZew : FA.UstCzWew) = true;
        }
    }
    FA.UstCT.clear();
    FA.UstEON.clear();
    FA.UstIT.clear();
    if (!FA.UstCzZew && !FA.UstCzWew) return;
    for (const TSSPObiekt& o : FCzujniki) {
        const int32_t t = o.Grupa / 10;
        const int32_t g = o.Grupa % 10;
        if (o.Grupa < 0 || t > 1 || g > 3 || !FTory[static_cast<std::size_t>(t)].UstGr[static_cast<std::size_t>(g)])
            continue;
        (o.Klasa == kKlasaEON ? FA.UstEON : o.Klasa == kKlasaIT ? FA.UstIT : FA.UstCT).push_back(o.Nr);
    }
}

void TSSP::FOdczyt()
{
    for (TOUArrayOfInteger* l : {&FA.SDA, &FA.SDB, &FA.RgOtw, &FA.RgZmk, &FA.TOPb, &FA.TOPp}) l->clear();
    for (const TSSPObiekt& o : FSygnalyD) {
        if (o.Nr < 0) continue;
        if (Zapytaj(OnSprStanSDA, this, o.Nr)) FA.SDA.push_back(o.Nr);
        if (Zapytaj(OnSprStanSDB, this, o.Nr)) FA.SDB.push_back(o.Nr);
    }
    for (const TSSPObiekt& o : FRogatki) {
        if (o.Nr < 0) continue;
        if (Zapytaj(OnSprStanRgOtw, this, o.Nr)) FA.RgOtw.push_back(o.Nr);
        if (Zapytaj(OnSprStanRgZmk, this, o.Nr)) FA.RgZmk.push_back(o.Nr);
    }
    for (const TSSPObiekt& o : FTOPy) {
        if (o.Nr < 0) continue;
        if (Zapytaj(OnSprStanTOPb, this, o.Nr)) FA.TOPb.push_back(o.Nr);
        if (Zapytaj(OnSprStanTOPp, this, o.Nr)) FA.TOPp.push_back(o.Nr);
    }
}

// The fault evaluation. The state checks of road signals and barriers skip
// an element in the grace time after start or loading and while its own
// command is in effect; the fault queries are asked every time.
void TSSP::FKontrola()
{
    FA.UstRg = FA.PamRgZmk;
    FA.UstSDA = FA.PamSD;
    FA.UstSDB = FA.PamSD;
    FA.UstTOPb.clear();
    FA.UstTOPp.clear();
    FA.UstRgZmk = !FA.PamRgZmk.empty();
    FA.UstRgOtw = false;
    FA.UstSD = !FA.UstSDA.empty() || !FA.UstSDB.empty();
    FA.UstTOP = false;
    const bool ostrzega = FOstrzega();
    const auto sprawdzany = [this](const TSSPObiekt& o) { return FA.CzasStartu == 0 && o.Czas == 0; };

    for (const TSSPObiekt& o : FSygnalyD) {
        const int32_t n = o.Nr;
        if (ostrzega && OnSprStanSDA && sprawdzany(o)) {
            if (!ContainsInt(FA.SDA, n) && (ContainsInt(FA.SDB, n) || !OnSprStanSDB)) {
                FA.UstSD = true;
                Dodaj(FA.UstSDA, n);
                Dodaj(FA.UstSDB, n);
                Dodaj(FA.PamSD, n);
            } else {
                Usun(FA.PamSD, n);
            }
        }
        if (Zapytaj(OnSprUsterkaSDA, this, n)) {
            FA.UstSD = true;
            Dodaj(FA.UstSDA, n);
        }
        if (Zapytaj(OnSprUsterkaSDB, this, n)) {
            FA.UstSD = true;
            Dodaj(FA.UstSDB, n);
        }
    }

    if (OnSprUsterkaTOPb && OnSprUsterkaTOPp) {
        for (const TSSPObiekt& o : FTOPy) {
            if (OnSprUsterkaTOPb(this, o.Nr)) FA.UstTOPb.push_back(o.Nr);
            if (OnSprUsterkaTOPp(this, o.Nr)) FA.UstTOPp.push_back(o.Nr);
        }
        FA.UstTOP = !FA.UstTOPb.empty() || !FA.UstTOPp.empty();
    }

    for (const TSSPObiekt& o : FRogatki) {
        const int32_t n = o.Nr;
        if (OnSprStanRgOtw && !ostrzega && !ContainsInt(FA.RgOtw, n) && sprawdzany(o)) {
            FA.UstRgOtw = true;
            Dodaj(FA.UstRg, n);
        }
        const bool opuszczona = (o.Klasa == 0 ? FA.RuchRgP : FA.RuchRgL) == 0;
        if (OnSprStanRgZmk && FA.Zamykanie && opuszczona && sprawdzany(o)) {
            if (!ContainsInt(FA.RgZmk, n)) {
                FA.UstRgZmk = true;
                Dodaj(FA.UstRg, n);
                Dodaj(FA.PamRgZmk, n);
            } else {
                Usun(FA.PamRgZmk, n);
            }
        }
        if (Zapytaj(OnSprUsterkaRg, this, n)) {
            if (!OnSprStanRgZmk || !ContainsInt(FA.RgZmk, n)) FA.UstRgZmk = true;
            else FA.UstRgOtw = true;
            Dodaj(FA.UstRg, n);
        }
    }
}

// The record of the present fields, built into a kept record so that the
// step allocates nothing once the lists have grown.
void TSSP::FBudujRekord(TSSPStanUZK& s) const
{
    const bool sRogatkami = !FRogatki.empty();
    s.Ostrzeganie = FOstrzega();
    s.RgZamykanie = sRogatkami && (FA.RuchRgP > 0 || FA.RuchRgL > 0);
    s.RgOtwieranie = sRogatkami && FA.CzasKoncaOstrz > 0;
    s.Zamkniety = sRogatkami ? FA.Zamykanie && FA.RuchRgP == 0 && FA.RuchRgL == 0 : s.Ostrzeganie;
    for (std::size_t k = 0; k < 3; ++k) {
        s.Tor1Odc[k] = FTory[0].Odc[k] != 0;
        s.Tor2Odc[k] = FTory[1].Odc[k] != 0;
    }
    s.Tor1WlaczA = FTory[0].WlaczA;
    s.Tor1WlaczB = FTory[0].WlaczB;
    s.Tor2WlaczA = FTory[1].WlaczA;
    s.Tor2WlaczB = FTory[1].WlaczB;
    s.Tor1Wylaczony = !FTory[0].Czynny;
    s.Tor2Wylaczony = !FTory[1].Czynny;
    s.SDA = FA.SDA;
    s.SDB = FA.SDB;
    s.RgOtw = FA.RgOtw;
    s.RgZmk = FA.RgZmk;
    s.TOPb = FA.TOPb;
    s.TOPp = FA.TOPp;
    s.Usterka1 = FA.Usterka1;
    s.Usterka2 = FA.Usterka2;
    s.UsterkaWym = FA.UsterkaWym;
    s.UstSDA = FA.UstSDA;
    s.UstSDB = FA.UstSDB;
    s.UstTOPb = FA.UstTOPb;
    s.UstTOPp = FA.UstTOPp;
    s.UstRg = FA.UstRg;
    s.UstCT = FA.UstCT;
    s.UstEON = FA.UstEON;
    s.UstIT = FA.UstIT;
}

// Publishes the new record when it differs from the last one, and logs the
// digits of the state code that changed (units: warning, tens: fault).
void TSSP::FPublikuj()
{
    FBudujRekord(FNowy);
    if (FNowy == FA.Stan) return;
    FA.Stan = FNowy;
    const TSSPStanUZK& s = FA.Stan;
    if (OnZmianaUZK) OnZmianaUZK(this, s);

    const uint8_t kod = static_cast<uint8_t>((s.Ostrzeganie ? 1 : 0) + (s.Usterka1 || s.Usterka2 ? 10 : 0));
    if (kod == FA.KodStanu) return;
    if (kod % 10 != FA.KodStanu % 10) Log("SSP", Name + ": " + (kod % 10 == 1 ? "Ostrzeganie" : "Oczekiwanie"));
    if (kod / 10 != FA.KodStanu / 10) Log("SSP", Name + ": " + (kod / 10 == 1 ? "Usterka" : "Sprawny"));
    FA.KodStanu = kod;
}

void TSSP::Krok(int32_t Ms)
{
    FGrupyUsterek();
    if (OdliczOkres(FA.CzasOdczytu, Ms, 500)) FOdczyt();
    if (OdliczOkres(FA.CzasKontroli, Ms, 1000)) FKontrola();
    FA.Usterka1 = FA.UstCzZew || FA.UstRgZmk || FA.UstSD || FA.UsterkaWym;
    FA.Usterka2 = FA.UstCzWew || FA.UstRgOtw || FA.UstTOP;
    Odlicz(FA.CzasStartu, Ms);
    for (TSSPListaObj* l : {&FRogatki, &FSygnalyD, &FTOPy}) {
        for (TSSPObiekt& o : *l) Odlicz(o.Czas, Ms);
    }
    // The record shows the state before the stages below; what they change
    // is published at the next step.
    FPublikuj();
    FCzasyGrup(Ms);
    FDetekcjaKrokowa();
    FCzasyRogatek(Ms);
    FDecyzja();
    FKrokTOP(Ms);
    for (int32_t t = 0; t < 2; ++t) {
        FDecyzjaTOP(t, 0);
        FDecyzjaTOP(t, 1);
    }
}

void TSSP::FCzasyRogatek(int32_t Ms)
{
    if (Odlicz(FA.CzasZmkP, Ms) && FA.Zamykanie) FSterujRg(0, true);
    if (Odlicz(FA.CzasZmkL, Ms) && FA.Zamykanie) FSterujRg(1, true);
    Odlicz(FA.RuchRgL, Ms);
    Odlicz(FA.RuchRgP, Ms);
    if (Odlicz(FA.CzasOtwP, Ms) && !FA.Zamykanie) FSterujRg(0, false);
    if (Odlicz(FA.CzasOtwL, Ms) && !FA.Zamykanie) FSterujRg(1, false);
    if (Odlicz(FA.CzasKoncaOstrz, Ms) && !FA.Zamykanie) FSterujSD(false, false);
}

void TSSP::FDecyzja()
{
    const bool zajety = FTory[0].Zajety || FTory[1].Zajety;
    const bool dzwonek = FTory[0].Dzwonek || FTory[1].Dzwonek;
    if (zajety && !FA.Zamykanie) Zamknij();
    else if (!zajety && FA.Zamykanie) Otworz();
    else if (!dzwonek && FA.DzwonekWl) DzwonekWyl();
}

void TSSP::FKrokTOP(int32_t Ms)
{
    for (int32_t t = 0; t < 2; ++t) {
        TSSPTor& tor = FTory[static_cast<std::size_t>(t)];
        for (int32_t s = 0; s < 2; ++s) {
            if (Odlicz(tor.CzasTOP[static_cast<std::size_t>(s)], Ms))
                FSterujTOP(t, s, tor.StanTOP[static_cast<std::size_t>(s)]);
        }
    }
}

// The aspect a side's TOPs should show, commanded only when the side's
// countdown runs out: a dark TOP lights OpoznTOP after the request, a change
// of aspect takes at least 500 ms, and darkening 500 ms.
void TSSP::FDecyzjaTOP(int32_t t, int32_t s)
{
    TSSPTor& tor = FTory[static_cast<std::size_t>(t)];
    const std::size_t si = static_cast<std::size_t>(s);
    bool zbliza;
    if (ZsynchrTOP) {
        zbliza = false;
        for (const TSSPTor& x : FTory) zbliza = zbliza || ((x.OdA || x.OdB) && x.Zajety);
    } else {
        zbliza = (s == 0 ? tor.OdA : tor.OdB) && tor.Zajety;
    }
    const bool osp1 = (zbliza && FA.Usterka1) || !tor.Czynny;
    const bool osp2 = zbliza;
    int32_t cel = 0;
    if (osp1 || (osp2 && ContainsInt(FA.UstTOPb, NrTOPGr(t * 10 + s)))) cel = 1;
    else if (osp2) cel = 2;

    if (cel != 0 && cel != tor.StanTOP[si]) {
        if (tor.StanTOP[si] == 0) tor.CzasTOP[si] = Ms(OpoznTOP) + 1;
        else if (tor.CzasTOP[si] <= 500) tor.CzasTOP[si] = 500;
        tor.StanTOP[si] = cel;
    } else if (cel == 0 && tor.StanTOP[si] != 0) {
        tor.StanTOP[si] = 0;
        tor.CzasTOP[si] = 500;
    }
}

void TSSP::FSterujRg(int32_t Klasa, bool Zamknij)
{
    if (!OnSterRg) return;
    for (TSSPObiekt& o : FRogatki) {
        if (o.Klasa != Klasa) continue;
        OnSterRg(this, o.Nr, Zamknij);
        o.Czas = Ms(CzasPracyRg) + 1000;
    }
}

void TSSP::FSterujSD(bool Wl, bool Dzw)
{
    if (!OnSterSD) return;
    for (TSSPObiekt& o : FSygnalyD) {
        OnSterSD(this, o.Nr, Wl);
        o.Czas = 1000;
    }
    if (OnSterDzw) OnSterDzw(this, Dzw);
}

void TSSP::FSterujTOP(int32_t t, int32_t s, int32_t Osp)
{
    if (!OnSterTOP) return;
    for (const TSSPObiekt& o : FTOPy) {
        if (o.Grupa == t * 10 + s) OnSterTOP(this, o.Nr, Osp);
    }
}

// The closed phase: road signals and bells at once, the right barriers
// OpoznZmk later, the left ones after the right ones' travel.
void TSSP::Zamknij()
{
    if (!FA.Zamykanie) {
        FA.Zamykanie = true;
        if (!FRogatkiP.empty()) {
            const int32_t a = Ms(OpoznZmk) + 1;
            const int32_t b = Ms(CzasPracyRg);
            FA.CzasZmkP = a;
            FA.RuchRgP = a + b + 100;
            if (!FRogatkiL.empty()) {
                FA.CzasZmkL = a + b;
                FA.RuchRgL = a + 2 * b + 100;
            }
            FA.CzasOtwP = 0;
            FA.CzasOtwL = 0;
        }
        FA.CzasKoncaOstrz = 0;
    }
    FA.DzwonekWl = true;
    FSterujSD(true, true);
}

void TSSP::DzwonekWyl()
{
    if (FTory[0].Dzwonek || FTory[1].Dzwonek) return;
    FA.DzwonekWl = false;
    FSterujSD(FOstrzega(), false);
}

// The left barriers go up OpoznOtw after the closed phase, the right ones
// after the left ones' travel (together with JednOtwRg); the road signals
// stay on until the last barrier is up.
void TSSP::Otworz()
{
    DzwonekWyl();
    if (!FA.Zamykanie) return;
    FA.Zamykanie = false;
    FA.CzasZmkP = 0;
    FA.CzasZmkL = 0;
    FA.RuchRgP = 0;
    FA.RuchRgL = 0;
    if (!FRogatkiP.empty() || !FRogatkiL.empty()) {
        FA.CzasOtwL = Ms(OpoznOtw) + 1;
        FA.CzasOtwP = FA.CzasOtwL;
        if (!FRogatkiL.empty() && !JednOtwRg) FA.CzasOtwP = FA.CzasOtwL + Ms(CzasPracyRg);
        FA.CzasKoncaOstrz = FA.CzasOtwP + Ms(CzasPracyRg) + 100;
    } else {
        FA.CzasKoncaOstrz = Ms(OpoznOtw) + 1;
    }
}

void TSSP::Wyzeruj()
{
    FA.CzasZmkP = 0;
    FA.CzasZmkL = 0;
    FA.RuchRgP = 0;
    FA.RuchRgL = 0;
    // The counts of the EON and track-circuit variants mirror the field and stay.
    const bool zerujOdc = FTyp == kSSP3ct || FTyp == kSSP2ct1eon || FTyp == kSSP3ctrk || FTyp == kSSP4ctrk2p ||
                          FTyp == kSSP2ctrk1eon || FTyp == kSSP4ctlosi;
    for (TSSPTor& t : FTory) {
        t.Zajety = t.Dzwonek = t.OdA = t.OdB = t.WlaczA = t.WlaczB = false;
        t.CzasTOP = {500, 500};
        t.StanTOP = {0, 0};
        t.CzasGr = {0, 0, 0};
        if (zerujOdc) {
            t.Odc = {0, 0, 0};
            t.OdcPop = {false, false, false};
        }
        t.UstGr = {false, false, false, false};
    }
    // Barriers found faulty are commanded open again on both sides.
    if ((FA.UstRgZmk || FA.UstRgOtw) && FA.CzasOtwP == 0 && FA.CzasOtwL == 0) {
        FA.CzasOtwL = 1;
        FA.CzasOtwP = 1;
        if (!FRogatkiL.empty() && !JednOtwRg) FA.CzasOtwP = Ms(CzasPracyRg) + 1;
    }
    if (FA.UsterkaWym && PUUstZer > 0.0f) {
        const int32_t r = Random(100);
        if (static_cast<double>(PUUstZer) * 100.0 > r) FA.UsterkaWym = false;
    }
}

void TSSP::UstawUsterke(bool Wl) { FA.UsterkaWym = Wl; }
