/*
 * Works one station end of an Eac line: field inputs, received codes and desk operations change
 * the shared state S, and each Krok turns that state into direction, relays, outgoing codes and
 * the desk record. Krok first applies the direction rules to the relay values left by the previous
 * step, then derives new relays from the codes received, so a new code moves the direction one
 * step later. After sending what changed and supervising the link, it reports the signal
 * permission from SprMO and lets WypelnijPulpit rebuild the desk record. The desk operations only
 * set requests and timers, which later steps carry out.
 */
#include "field/eacs.h"

#include <algorithm>

#include "core/utils.h"

namespace {

constexpr int32_t kNajdluzszyKrokZwbl = 1000;  // Zwbl and Nc fall by at most this per step
constexpr int32_t kPodtrzymanie = 500;
// LiniaWolna on the desk outlasts the last step with OdebLinia by this many ms of simulated time.
constexpr int32_t kLiniaWolna = 100;

// Saving and loading both run through this one list, so its order is the layout of the record;
// moving or inserting a field makes existing records unreadable.
template <class V>
void PolaEacS(V& v, TEacSStan& s)
{
    for (bool* b : {&s.Wbl, &s.Pzk, &s.Przyjazd, &s.Odjazd, &s.AOp, &s.Zatrzymanie, &s.Nc, &s.Ic, &s.Ia, &s.Ib,
                    &s.Id, &s.Tor1Zero, &s.Tor1Minus3, &s.Tor1Od40, &s.Tor1Od100, &s.Tor1Minus2, &s.ItZajety,
                    &s.Uml})
        v.B(*b);
    for (int32_t* c : {&s.CzasZwbl, &s.CzasPodtrzymania, &s.CzasNc, &s.CzasADp, &s.CzasLiniaWolna}) v.I32(*c);
    v.U8(s.OstatniSprMO);
    v.I8(s.OstKier);
    v.B(s.OdcWolny);
    for (bool* b : {&s.KodNc, &s.KodADp, &s.KodOdc, &s.KodNcWyslany, &s.KodADpWyslany, &s.KodOdcWyslany}) v.B(*b);
    for (uint16_t* k : {&s.KodKier, &s.KodKierWyslany, &s.KodKlasa, &s.KodKlasaWyslany, &s.OdebKier, &s.OdebKlasa})
        v.U16(*k);
    for (bool* b : {&s.OdebIc, &s.OdebAOp, &s.OdebLinia}) v.B(*b);
    v.I32(s.CzasNadawania);
    v.I32(s.CzasPolaczenia);
    // The number of sections is not written, so SetLOds must have set the same count before a
    // record is loaded.
    for (uint8_t& b : s.StanSekcji) v.U8(b);
    PolaStanuToru(v, s.Tor1);
    PolaStanuToru(v, s.Tor2);
    for (bool* b : {&s.OstTor1, &s.OstTor2, &s.DalItZajety, &s.DalTor1, &s.DalTor2}) v.B(*b);
}

}  // namespace

void TEacSStanPulpInit(TEacSStanPulp& Stan) { Stan = TEacSStanPulp{}; }
bool TEacSStanPulpRozne(const TEacSStanPulp& A, const TEacSStanPulp& B) { return !(A == B); }

// "ea" swaps desk operations: Stop, OStop and AZK are refused with it, Zwop without it. "4st"
// changes how direction answer 3 is read.
void TEacS::SetWersja(const std::string& Wersja)
{
    FWersja = Wersja;
    FOpcja4st = MaOpcje(Wersja, "4st");
    FOpcjaEa = MaOpcje(Wersja, "ea");
    FOpcjaJk = MaOpcje(Wersja, "jk");
}

void TEacS::SetLOds(int32_t LOds)
{
    // A new count discards the known states. Every section starts as 2, shown as not free, until a
    // report arrives; the lower limit keeps section 0 in existence.
    S.StanSekcji.assign(static_cast<size_t>(std::clamp(LOds, 1, kNajwiecejOdstepow)), 2);
}

void TEacS::Nadaj(uint16_t Kod)
{
    if (OnTxLinia) OnTxLinia(this, Kod);
}

// ---- Step ----

void TEacS::Krok(int32_t dt, int32_t dtr)
{
    // Caps the real time that one step can take off the heartbeat and the link supervision; dt,
    // the simulated time, is not capped here.
    dtr = std::min(dtr, kNajdluzszyKrokRzecz);

    // The initial direction is set in the first step only. OdczytStanu clears the flag too, so a
    // loaded direction is not overridden.
    if (S.PierwszyKrok && FWlacz) {
        if (FOdwr) S.Przyjazd = true;
        else S.Odjazd = true;
    }
    S.PierwszyKrok = false;

    // The far end granted the direction.
    if (!S.Odjazd && S.Wbl && (S.Ia || S.Ib)) S.Odjazd = true;
    // The far end takes the direction back.
    if (S.Odjazd && S.Ic && S.Uml && (S.Ia || S.Ib)) S.Odjazd = false;
    // The last act of Zwbl: the far end has given up its direction and now sends its own request,
    // so arrival ends here.
    if (S.Przyjazd && S.CzasZwbl > 0 && S.Ic) S.Przyjazd = false;
    // Worked out from the old relays but stored only at the end of the step, so Nc and the desk
    // still see the old request during this step.
    const bool nowyWbl = S.Wbl && !S.Ia && !S.Ib && !S.Ic && !S.Id && !S.Odjazd;

    // With "ea" the consent may be given in advance: it waits for a request and turns into arrival
    // when WarunekPzk holds. Otherwise it lasts only as long as the request Ic.
    if (S.Pzk) {
        if (FOpcjaEa) {
            if (WarunekPzk()) S.Przyjazd = true;
            if (S.Przyjazd || S.Odjazd) S.Pzk = false;
        } else if (!S.Ic) S.Pzk = false;
    }
    // The countdown stands still while OnSprZwbl1 answers true.
    if (S.CzasZwbl > 0 && !Zapytaj(OnSprZwbl1, this))
        S.CzasZwbl = std::max(0, S.CzasZwbl - std::min(dt, kNajdluzszyKrokZwbl));

    // No request goes out while the far end's own request is present, departure is held or an
    // emergency change is running.
    S.Nc = (S.Wbl || S.Ia || S.Ib || S.CzasNc > 0) && !S.Ic && !S.Odjazd && S.CzasADp == 0;
    if (S.CzasNc > 0) S.CzasNc = std::max(0, S.CzasNc - std::min(dt, kNajdluzszyKrokZwbl));
    if (S.CzasADp > 0) S.CzasADp = CountdownLeft(S.CzasADp, dt);

    // AOp still has last step's value here. The far end's emergency change gives this end
    // departure, but with a stop that has to be lifted at the desk.
    if (S.AOp) {
        S.Zatrzymanie = true;
        S.Przyjazd = false;
        S.Odjazd = true;
    }
    S.CzasLiniaWolna = S.OdebLinia ? kLiniaWolna : CountdownLeft(S.CzasLiniaWolna, dt);

    S.KodNc = S.Nc && S.OdcWolny;
    // Answer 1 grants nothing: without arrival, or with the section occupied, the far end loses
    // Ia, Ib and Id.
    S.KodKier = 1;
    if (S.Przyjazd && S.OdcWolny) {
        if (S.Tor1Zero || S.Tor1Od40 || S.Tor1Od100) S.KodKier = 2;
        else if (S.Tor1Minus3) S.KodKier = 3;
        else if (S.Tor1Minus2) S.KodKier = 4;
    }
    // Unlike KodKier, the class goes out whatever the direction or section state. An indication of
    // 60 sets Tor1Od40 and gives class 7; one of 20 sets no flag and gives 5.
    S.KodKlasa = S.Tor1Zero     ? 6
                 : S.Tor1Od40   ? 7
                 : S.Tor1Od100  ? 8
                 : S.Tor1Minus3 ? 9
                 : S.Tor1Minus2 ? 10
                                : 5;
    S.KodADp = S.CzasADp > 0;
    S.KodOdc = S.OdcWolny;
    S.Ic = S.OdebIc && S.OdcWolny;

    // The far end's direction answer drives the aspect relays.
    const bool odbior = S.OdcWolny && !S.Przyjazd;
    // Answer 3 picks up Ia and Id with "4st", so SprMO gives 3; without it Ib and Id, so SprMO
    // gives 2. An occupied section drops all three relays.
    S.Ia = odbior && (S.OdebKier == 2 || (S.OdebKier == 3 && FOpcja4st));
    S.Ib = odbior && ((S.OdebKier == 3 && !FOpcja4st) || S.OdebKier == 4);
    S.Id = odbior && (S.OdebKier == 3 || S.OdebKier == 4);
    // While this end's own emergency change runs, the far end's code cannot turn it to departure.
    S.AOp = S.OdebAOp && S.CzasADp == 0;

    // What changed goes out, in this order; the value last sent follows
    // even without a handler.
    const auto nadaj = [this](uint16_t k) { Nadaj(k); };
    NadajZmiane(S.KodNcWyslany, S.KodNc, 12, 11, nadaj);
    if (S.KodKier != S.KodKierWyslany) Nadaj(S.KodKierWyslany = S.KodKier);
    if (S.KodKlasa != S.KodKlasaWyslany) Nadaj(S.KodKlasaWyslany = S.KodKlasa);
    NadajZmiane(S.KodADpWyslany, S.KodADp, 14, 13, nadaj);
    NadajZmiane(S.KodOdcWyslany, S.KodOdc, 16, 15, nadaj);

    S.CzasNadawania = CountdownLeft(S.CzasNadawania, dtr);
    if (S.CzasNadawania == 0) {
        Nadaj(20);
        S.CzasNadawania = kOkresNadawaniaEac;
    }
    // Zero means the link is already lost, so a loss is reported once. The defaults make the
    // relays fall in the next step, while Odjazd stays as it is.
    if (S.CzasPolaczenia > 0) {
        S.CzasPolaczenia = CountdownLeft(S.CzasPolaczenia, dtr);
        if (S.CzasPolaczenia == 0) {
            S.OdebKier = 1;
            S.OdebKlasa = 5;
            S.OdebIc = false;
            S.OdebAOp = false;
            S.OdebLinia = false;
            std::fill(S.StanSekcji.begin(), S.StanSekcji.end(), uint8_t{2});
            if (OnPolaczenie) OnPolaczenie(this, false);
        }
    }

    // Must run before WypelnijPulpit, which clears WymusPulp. SprMO therefore reads LiniaWolna
    // from the desk record of the previous step.
    if (OnZmObwS1) {
        const uint8_t mo = SprMO();
        if (mo != S.OstatniSprMO || S.WymusPulp) {
            S.OstatniSprMO = mo;
            OnZmObwS1(this);
        }
    }

    WypelnijPulpit(dt);

    // Arrival counts as -1 for as long as CzasZwbl runs, even once Przyjazd has fallen. OstKier
    // follows only when a handler is attached.
    const int8_t kier = (S.Przyjazd || S.CzasZwbl > 0) ? -1 : (S.Odjazd ? 1 : 0);
    if (kier != S.OstKier && OnLogKier) {
        S.OstKier = kier;
        OnLogKier(this, kier);
    }
    S.Wbl = nowyWbl;
}

void TEacS::WypelnijPulpit(int32_t dt)
{
    const TEacSStanPulp stary = S.Pulp;

    // A change in any section, also beyond the three the record carries,
    // reaches the desk.
    const size_t n = S.StanSekcji.size();
    // Two entries are kept per section, so 3 sections need 6. The size is compared before the
    // resize, which makes a changed section count a change too.
    bool inna = S.SygnaturaSekcji.size() != 2 * n;
    S.SygnaturaSekcji.resize(2 * n);
    for (size_t k = 0; k < n; ++k) {
        const auto [wolny, bezKier] = StanOdstepu(static_cast<int32_t>(k));
        inna = inna || S.SygnaturaSekcji[2 * k] != wolny || S.SygnaturaSekcji[2 * k + 1] != bezKier;
        S.SygnaturaSekcji[2 * k] = wolny;
        S.SygnaturaSekcji[2 * k + 1] = bezKier;
    }
    if (inna) S.WymusPulp = true;

    const bool ea = FOpcjaEa;
    const bool zwbl = S.CzasZwbl > 0;
    const bool adp = S.CzasADp > 0;
    const bool odpowiedz = S.Ia || S.Ib;
    TEacSStanPulp& p = S.Pulp;
    p.PrzyjazdKier = (S.Przyjazd || zwbl || (S.Ic && !odpowiedz && !ea)) && !adp;
    p.AdpTrwa = adp;
    p.PrzyjazdInd = !ea && ((S.Ic && !odpowiedz) || zwbl || adp);
    p.OdjazdKier = (S.Odjazd || S.Wbl || (!ea && ((S.Nc && !zwbl) || (S.Ic && odpowiedz)))) && !S.AOp &&
                   !S.Zatrzymanie;
    // Zatrzymanie or AOp moves the departure indication from OdjazdKier to here; the two are never
    // set together.
    p.OdjazdZatrz = ((S.Odjazd || S.Wbl || (S.Nc && !zwbl) || (S.Ic && odpowiedz)) && S.Zatrzymanie) || S.AOp;
    p.OdjazdInd = S.Wbl || (!ea && ((S.Nc && !zwbl) || (S.Ic && odpowiedz) || S.AOp));
    p.Odst1Wolny = StanOdstepu(0).first;
    p.Odst2Wolny = StanOdstepu(1).first;
    p.Odst3Wolny = StanOdstepu(2).first;
    p.Odst1BezKier = StanOdstepu(0).second;
    p.Odst2BezKier = StanOdstepu(1).second;
    p.Odst3BezKier = StanOdstepu(2).second;
    p.LiniaWolna = S.CzasLiniaWolna > 0;
    p.Wbl = S.Wbl;
    p.Pzk = S.Pzk;
    p.ZwblTrwa = zwbl;
    p.AOp = S.AOp;
    p.ADp = adp;
    p.StronaPrzyjazd = S.Przyjazd || (S.Ic && !S.Odjazd && !odpowiedz) || S.Pzk || zwbl || adp;
    p.StronaOdjazd = S.Odjazd || odpowiedz || S.Wbl || S.AOp;
    p.Wniosek = S.Wbl || (S.Ic && !S.Przyjazd && !S.Odjazd && !zwbl && !odpowiedz) || S.Pzk;
    p.Pzk2 = S.Pzk;
    p.Stop = S.Odjazd && S.Zatrzymanie;
    p.ZmianaKier = zwbl || (odpowiedz && (S.Nc || S.Ic));
    p.Azk = adp || S.AOp;
    p.DalTor1 = S.DalTor1;
    p.DalTor2 = S.DalTor2;
    p.DalItWolny = !S.DalItZajety;

    // Both sides can be set at once, for example while an answer still stands during an emergency
    // change; departure then wins. A pending request likewise hides ZmianaKier.
    if (p.StronaOdjazd && p.StronaPrzyjazd && p.Azk) p.StronaPrzyjazd = false;
    else if (p.StronaOdjazd && p.Wniosek && p.ZmianaKier) p.ZmianaKier = false;
    // ZmianaKier stays lit 500 ms on the departure side.
    if (p.StronaOdjazd && p.ZmianaKier) S.CzasPodtrzymania = kPodtrzymanie;
    if (p.StronaOdjazd && !p.ZmianaKier && S.CzasPodtrzymania > 0) p.ZmianaKier = true;
    if (S.CzasPodtrzymania > 0) S.CzasPodtrzymania = CountdownLeft(S.CzasPodtrzymania, dt);

    if ((TEacSStanPulpRozne(stary, p) || S.WymusPulp) && OnZmianaPulp1) OnZmianaPulp1(this, p);
    // Cleared even without a handler, so a forced update is not kept for one attached later.
    S.WymusPulp = false;
}

// ---- Codes ----

int32_t TEacS::IndeksOdstepu(int32_t n, int32_t Przesuniecie) const
{
    // Returns -1 for a number outside the line, and the callers then ignore the code. With 4
    // sections numbered in reverse, report 2101 gives 4-1-0-1 = 2. A break code names the section
    // before the first unknown one, hence the shift: 1001 gives 4-1-1-1 = 1.
    const int32_t lods = LOds();
    const int32_t i = FOdwrNumOdst ? lods - 1 - Przesuniecie - n : n;
    return i >= 0 && i < lods ? i : -1;
}

void TEacS::OdbierzKod(uint16_t Kod)
{
    if (Kod >= 1 && Kod <= 4) S.OdebKier = Kod;
    else if (Kod >= 5 && Kod <= 10) S.OdebKlasa = Kod;
    else if (Kod == 11 || Kod == 12) S.OdebIc = Kod == 12;
    else if (Kod == 13 || Kod == 14) S.OdebAOp = Kod == 14;
    else if (Kod == 15 || Kod == 16) S.OdebLinia = Kod == 16;
    else if (Kod == 20) {
        // Only the first heartbeat after a loss asks the far end to repeat its values; later ones
        // just restart the supervision.
        if (S.CzasPolaczenia == 0) {
            Nadaj(21);
            if (OnPolaczenie) OnPolaczenie(this, true);
        }
        S.CzasPolaczenia = kCzasPolaczenia;
    } else if (Kod == 21) {
        // Everything that differs from the defaults goes out again.
        S.KodNcWyslany = false;
        S.KodADpWyslany = false;
        S.KodOdcWyslany = false;
        S.KodKierWyslany = 1;
        S.KodKlasaWyslany = 5;
    } else if (Kod == 900) {
        // 901 resets the receiver but is not answered with another reset code, so two ends cannot
        // keep resetting each other.
        Nadaj(901);
        StanZasadniczy();
    } else if (Kod == 901) StanZasadniczy();
    else if (Kod == 910 || Kod == 911) S.DalItZajety = Kod == 910;
    else if (Kod == 921 || Kod == 922) S.DalTor1 = Kod == 922;
    else if (Kod == 926 || Kod == 927) S.DalTor2 = Kod == 927;
    else if (Kod >= 1000 && Kod <= 1099) {
        // The link broke: the sections from there on are not known.
        const int32_t i = IndeksOdstepu(Kod % 100, 1);
        if (i >= 0) std::fill(S.StanSekcji.begin() + i, S.StanSekcji.end(), uint8_t{2});
    } else if (Kod >= 2000 && Kod <= 2299) {
        // The hundreds give the state: 2000 is 0, free; 2100 is 1, free without a direction; 2200
        // is 2, occupied. So 2103 stores 1 for section 3 in normal numbering.
        const int32_t i = IndeksOdstepu(Kod % 100, 0);
        if (i >= 0) S.StanSekcji[static_cast<size_t>(i)] = static_cast<uint8_t>(Kod / 100 - 20);
    }
}

// ---- Desk operations ----

bool TEacS::WarunekPzk() const
{
    // Holds when the far end's request is the only thing pending.
    return S.Ic && !S.Ia && !S.Ib && !S.Id && !S.Przyjazd && !S.Odjazd && !S.Wbl && !S.Nc && S.CzasZwbl <= 0;
}

bool TEacS::Wbl(bool Test)
{
    // As in the other desk operations, Test only asks whether the operation is possible; without
    // it the change is also made. A pending Pzk blocks the request unless "ea" is set.
    const bool wniosek = !S.Ia && !S.Ib && !S.Ic && !S.Id && !S.Przyjazd && !S.Odjazd && !S.Wbl &&
                         S.CzasZwbl <= 0 && !(S.Pzk && !FOpcjaEa);
    // Wbl with the direction already held lifts a stop.
    const bool zwolnienie = S.Zatrzymanie && !S.AOp;
    if (!Test) {
        if (wniosek) S.Wbl = true;
        if (zwolnienie) S.Zatrzymanie = false;
    }
    return wniosek || zwolnienie;
}

bool TEacS::OWbl(bool Test)
{
    if (!S.Wbl) return false;
    if (!Test) S.Wbl = false;
    return true;
}

bool TEacS::Pzk(bool Test)
{
    // With "ea" consent is accepted before any request exists, and Krok grants arrival later.
    // Without it a request must already be waiting.
    const bool warunek = WarunekPzk();
    if (!((FOpcjaEa && !S.Przyjazd && !S.Odjazd) || (!FOpcjaEa && warunek))) return false;
    if (!Test) {
        S.Pzk = true;
        if (warunek) S.Przyjazd = true;
    }
    return true;
}

bool TEacS::PzkOdwolaj(bool Test)
{
    if (!S.Pzk) return false;
    if (!Test) S.Pzk = false;
    return true;
}

bool TEacS::Zwbl(bool Test)
{
    // Hands the direction back. For 3 sections CzasNc is 7000 ms and CzasZwbl 20000 ms: the
    // request to the far end stops first, leaving 13 s for its answering request to end arrival.
    if (!S.Przyjazd || S.Pzk || !S.Tor1Zero || S.CzasZwbl != 0) return false;
    if (!Test) {
        S.CzasZwbl = 5000 * LOds() + 5000;
        S.CzasNc = 1000 * LOds() + 4000;
    }
    return true;
}

bool TEacS::Stop(bool Test)
{
    // Departure is kept; SprMO returns 0 until the stop is lifted.
    if (FOpcjaEa || S.Zatrzymanie || !S.Odjazd) return false;
    if (!Test) S.Zatrzymanie = true;
    return true;
}

bool TEacS::OStop(bool Test)
{
    // Refused under AOp, since Krok would set the stop again.
    if (FOpcjaEa || S.AOp || !S.Zatrzymanie) return false;
    if (!Test) S.Zatrzymanie = false;
    return true;
}

bool TEacS::AZK(bool Test)
{
    // Takes arrival without the far end's consent. For 3 sections code 14 stands for 8000 ms, and
    // meanwhile Nc is held off.
    if (FOpcjaEa || S.AOp) return false;
    if (!Test) {
        S.CzasADp = 2000 * LOds() + 2000;
        S.Odjazd = false;
        S.Przyjazd = true;
        S.Wbl = false;
    }
    return true;
}

bool TEacS::Zwop(bool Test)
{
    // Gives departure up at once, without an exchange with the far end, provided the adjoining
    // section is free.
    if (!FOpcjaEa || !S.OdcWolny) return false;
    if (!Test) S.Odjazd = false;
    return true;
}

// ---- Field inputs ----

void TEacS::UstawStanToru1(const TBLStanToru& Stan)
{
    if (!BLStanToruRozne(Stan, S.Tor1)) return;
    S.Tor1 = Stan;
    const int32_t v = Stan.Wskazanie;
    // At most one flag is set; indications such as 1 to 39 set none. The 921 and 922 codes go out
    // at once, not in Krok.
    S.Tor1Zero = v == 0;
    S.Tor1Minus3 = v == -3;
    S.Tor1Od40 = v >= 40 && v < 100;
    S.Tor1Od100 = v >= 100;
    S.Tor1Minus2 = v == -2;
    NadajZmiane(S.OstTor1, WskazanieZezwala(v), 922, 921, [this](uint16_t k) { Nadaj(k); });
}

void TEacS::UstawStanToru2(const TBLStanToru& Stan)
{
    if (!BLStanToruRozne(Stan, S.Tor2)) return;
    S.Tor2 = Stan;
    // Uml is a latch: a route clears it, and it returns only with no route and the It section
    // free. Occupying It alone leaves it as it was. Krok needs it before the far end can take
    // departure back.
    S.Uml = !Stan.Przebieg && (!S.ItZajety || S.Uml);
    NadajZmiane(S.OstTor2, WskazanieZezwala(Stan.Wskazanie), 927, 926, [this](uint16_t k) { Nadaj(k); });
}

void TEacS::UstawIt(bool Wolny)
{
    if (S.ItZajety == !Wolny) return;
    S.ItZajety = !Wolny;
    Nadaj(Wolny ? 911 : 910);
    // The same latch as in UstawStanToru2, renewed because the occupancy changed.
    S.Uml = !S.Tor2.Przebieg && (!S.ItZajety || S.Uml);
}

// ---- Queries ----

uint8_t TEacS::SprMO() const
{
    // Zero means no permission. The pairs with Id are tested before Ia alone, otherwise answer 3
    // with "4st" would be taken for a plain Ia.
    if (!S.Odjazd || S.Zatrzymanie) return 0;
    if (FOpcjaJk && FOdwr && !S.Pulp.LiniaWolna) return 0;
    if (S.Ib && S.Id) return 2;
    if (S.Ia && S.Id) return FOpcja4st ? 3 : 2;
    if (S.Ia && S.OdebKlasa == 8) return 3;
    if (S.Ia && S.OdebKlasa == 7) return 4;
    if (S.Ia) return 5;
    return 0;
}

std::pair<bool, bool> TEacS::StanOdstepu(int32_t k) const
{
    const int32_t lods = LOds();
    // With a single section the direct input OdcWolny decides for every k and the reported states
    // are not consulted.
    if (lods == 1) return {S.OdcWolny, !FOpcjaEa && S.OdcWolny && !S.Odjazd && !S.Przyjazd};
    if (k < 0 || k >= lods) return {false, false};
    const uint8_t s = S.StanSekcji[static_cast<size_t>(k)];
    return {s < 2, !FOpcjaEa && s == 1};
}

// ---- Maintenance ----

void TEacS::StanZasadniczy()
{
    // Field inputs, received codes, section states and the values last sent are left alone, so the
    // next Krok sends whatever now differs.
    for (bool* b : {&S.Wbl, &S.Pzk, &S.Przyjazd, &S.Odjazd, &S.AOp, &S.Zatrzymanie, &S.Nc, &S.Ic, &S.Ia, &S.Ib,
                    &S.Id, &S.KodNc, &S.KodADp, &S.KodOdc})
        *b = false;
    for (int32_t* c : {&S.CzasZwbl, &S.CzasPodtrzymania, &S.CzasNc, &S.CzasADp, &S.CzasLiniaWolna}) *c = 0;
    S.Uml = true;
    TEacSStanPulpInit(S.Pulp);
    S.OstatniSprMO = 0;
    S.WymusPulp = true;
    S.KodKier = 1;
    S.KodKlasa = 5;
}

// ---- Saved state ----

void TEacS::ZapisStanu(TStream& Strumien) const
{
    ZapiszPola(Strumien, S, [](auto& v, TEacSStan& s) { PolaEacS(v, s); });
}

bool TEacS::OdczytStanu(TStream& Strumien)
{
    if (!OdczytajPola(Strumien, S, [](auto& v, TEacSStan& s) { PolaEacS(v, s); })) return false;
    // The desk record is not saved; the next step rebuilds it, and WymusPulp makes sure it is
    // reported.
    TEacSStanPulpInit(S.Pulp);
    S.WymusPulp = true;
    S.PierwszyKrok = false;
    return true;
}
