// The desk control's step: gauges, blinking, the repaint, delayed slot
// orders, button positions with their delays and events, and the output
// change events, in this order.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/utils.h"
#include "desks/relay/pulpit.h"

namespace {

// The countdown of a button delay: its absolute value, at least 1 ms and at
// most what the 16-bit countdown holds (the absolute value of -32768 does
// not fit, and wrapping would leave a countdown that never runs).
int16_t Odliczanie(int16_t Opoznienie)
{
    // The value is widened to 32 bits before the absolute value is taken, so -32768 becomes 32767
    // here, -300 becomes 300 and 0 becomes 1. The minimum of 1 matters because KrokPrzycisk acts
    // only on countdowns above zero: a zero delay would otherwise never take effect.
    return static_cast<int16_t>(std::clamp(std::abs(static_cast<int32_t>(Opoznienie)), 1, 32767));
}

}  // namespace

void TPulpit::Odmaluj()
{
    if (FWidok != nullptr) FWidok->Odmaluj();
}

void TPulpit::Krok(int32_t dtSim, int32_t dtReal, double Czas)
{
    FCzas = Czas;
    // When simulated time runs faster than real time, the blink clock advances by real
    // milliseconds, converted to days as in Czas: with dtSim 500 and dtReal 50 it moves 50 ms.
    // Otherwise it is set back to Czas, dropping any lag it gathered.
    if (dtReal > 0 && dtReal < dtSim)
        FCzasMigania += dtReal / 86400000.0;
    else
        FCzasMigania = Czas;
    KrokPowt(dtSim, dtReal);
    PrzesunWskazowki(dtSim);
    KrokAnimacje();
    KrokKontrolki();
    KrokSzczeliny();
    // What was drawn so far is shown in this step; the hands of latched
    // buttons go over it first.
    if (FZmiana) {
        RysujRece();
        Odmaluj();
        FZmiana = false;
    }
    // This runs after FZmiana was cleared, so a delayed order or a hand change in this step sets
    // the flag again and is repainted in the next step.
    KrokOpoznienia(dtSim);
    // Buttons in index order, then the outputs: every button event of a step
    // comes before its output events.
    for (int32_t b = 0; b < LiczbaPrz(); ++b) KrokPrzycisk(b, dtSim);
    KrokWyjscia();
    FUstalanie = false;
}

void TPulpit::KrokAnimacje()
{
    for (int32_t a = 0; a < Ile(FAnim); ++a) {
        TPtAnimacja& an = FAnim[a];
        if (an.Miganie == 0.0f || an.Klatek <= 1) continue;
        an.KlatkaPop = an.Klatka;
        an.Klatka = FazaSwieci(an.FazaMig, an.Miganie == 2.0f) ? 1 : 0;
        // A faulty animation keeps changing Klatka without being drawn, because WyjscieA still
        // reports that frame while IOUsterkiZar is off.
        if (an.Klatka == an.KlatkaPop || an.Uszk) continue;
        FGrafika->RysujKlatke(a, an.Klatka);
        FZmiana = true;
    }
}

void TPulpit::KrokKontrolki()
{
    for (int32_t i = 0; i < Ile(FKn); ++i) {
        TPtKontrolka& k = FKn[i];
        if (!k.Miga) continue;
        // The dark half of the cycle is the even code just below the lit one, so KodMig 5
        // alternates with 4 and the lamp keeps its colour; a colour-settable lamp goes to 0
        // instead.
        const uint8_t kod = FazaSwieci(k.FazaMig, false)   ? k.KodMig
                            : k.KolorZm                    ? uint8_t{0}
                                                           : static_cast<uint8_t>(k.KodMig - 1);
        if (kod == k.Kod) continue;
        // The visible code has to be worked out before k.Kod is overwritten, since the refresh is
        // given the old appearance.
        const int32_t przed = WidocznyKodKn(k.Kod, k.Spalone, k.KolorZm);
        k.Kod = kod;
        OdswiezKnPoZmianie(i, przed);
    }
}

void TPulpit::KrokSzczeliny()
{
    for (TPtSzczelina& s : FSz) {
        if (!s.Miga) continue;
        const uint8_t stan = FazaSwieci(s.FazaMig, false) ? s.StanMig : uint8_t{0};
        if (stan == s.Stan) continue;
        const int32_t przed = s.Stan;
        s.Stan = stan;
        OdswiezSzPoZmianie(s, przed, stan);
    }
    for (TPtGrSzczelin& g : FGrSz) {
        if (!g.Miga) continue;
        const uint8_t stan = FazaSwieci(g.FazaMig, false) ? g.StanMig : uint8_t{0};
        if (stan == g.Stan) continue;
        const int32_t przed = g.Stan;
        g.Stan = stan;
        for (const TPtSzczelina& s : g.Szczeliny) OdswiezSzPoZmianie(s, przed, stan);
    }
}

template <typename T>
bool TPulpit::KoniecOpoznienia(T& e, int32_t dt, int32_t& Przed)
{
    // Returns true only in the step in which the countdown reaches zero: Opozn 120 with dt 50 goes
    // 70, 20, 0 and reports on the third step. An element with no countdown is left alone whatever
    // its StanOcz holds, and Przed is written only on true.
    if (e.Opozn <= 0) return false;
    e.Opozn = std::max(e.Opozn - dt, 0);
    if (e.Opozn > 0) return false;
    Przed = e.Stan;
    e.Stan = e.StanOcz;
    e.StanOcz = 0;
    return true;
}

void TPulpit::KrokOpoznienia(int32_t dt)
{
    int32_t przed = 0;
    for (TPtSzczelina& s : FSz) {
        if (!KoniecOpoznienia(s, dt, przed)) continue;
        OdswiezSzPoZmianie(s, przed, s.Stan);
        FZmiana = true;
    }
    for (TPtGrSzczelin& g : FGrSz) {
        if (!KoniecOpoznienia(g, dt, przed)) continue;
        for (const TPtSzczelina& s : g.Szczeliny) OdswiezSzPoZmianie(s, przed, g.Stan);
        FZmiana = true;
    }
}

void TPulpit::KrokPrzycisk(int32_t b, int32_t dt)
{
    TPtPrzycisk& p = FPrz[b];
    const bool przelacznik = Przelacznik(p);
    // The wanted input position: on a switch the forced position wins over
    // the mouse, on other buttons the mouse wins.
    int8_t w = 0;
    // Later entries override earlier ones, and even indexes mean pulled, odd ones pressed. With
    // ZdalWyc and TrzWcisn both set, an ordinary button ends pressed (index 3 after 0), a switch
    // pulled (index 2 after 1). Within one source, pressed beats pulled.
    const bool kolejnosc[4] = {przelacznik ? p.TrzWyc : p.ZdalWyc, przelacznik ? p.TrzWcisn : p.ZdalWcisn,
                               przelacznik ? p.ZdalWyc : p.TrzWyc, przelacznik ? p.ZdalWcisn : p.TrzWcisn};
    for (int32_t k = 0; k < 4; ++k)
        if (kolejnosc[k]) w = k % 2 == 0 ? PozWyciagniety : PozWcisniety;

    // The countdowns start only when the wanted position changes. If it changes back before CzStan
    // runs out, the new countdown ends at the position already in effect and no press or release
    // is reported.
    if (p.StanWe != w) {
        p.StanWe = w;
        if (w == PozWcisniety)
            p.CzStan = Odliczanie(p.CzWcisn);
        else if (w == PozWyciagniety)
            p.CzStan = Odliczanie(p.CzWyc);
        else
            p.CzStan = Odliczanie(p.Stan == PozWcisniety ? p.CzZwolnWcisn : p.CzZwolnWyc);
        // The release runs beside CzStan. Going from pressed to pulled with CzZwolnWcisn 50 and
        // CzWyc 300, Stan is 0 after 50 ms and -1 after 300. If CzStan ends first, it clears
        // CzZwoln and the button goes straight across.
        if (p.Stan == PozWcisniety && w != PozWcisniety)
            p.CzZwoln = Odliczanie(p.CzZwolnWcisn);
        else if (p.Stan == PozWyciagniety && w != PozWyciagniety)
            p.CzZwoln = Odliczanie(p.CzZwolnWyc);
    }

    // On the way to the opposite position the button passes through free.
    if (p.CzZwoln > 0) {
        p.CzZwoln = static_cast<int16_t>(std::max(p.CzZwoln - dt, 0));
        if (p.CzZwoln == 0 && p.Stan != p.StanWe && !przelacznik) p.Stan = 0;
    }

    if (p.CzStan > 0) {
        if (!przelacznik && p.Stan != p.StanWe) {
            const bool wcisn = p.StanWe == PozWcisniety && p.CzWcisn < 0 && OnWcisnS;
            const bool wyc = p.StanWe == PozWyciagniety && p.CzWyc < 0 && OnWycS;
            if (wcisn || wyc) {
                // The hold event when the countdown passes 100 ms after the
                // start of the delay.
                const int32_t znak = Odliczanie(wcisn ? p.CzWcisn : p.CzWyc) - 100;
                // True in the one step that crosses the mark. For a delay of -500 the mark is 400,
                // so with dt 50 the event comes in the step that starts at 400. The crossing is
                // certain only for delays longer than 100 ms that are held to the end.
                if (znak <= p.CzStan && p.CzStan - dt < znak) {
                    if (wcisn)
                        OnWcisnS(this, b);
                    else
                        OnWycS(this, b);
                }
            }
        }
        p.CzStan = static_cast<int16_t>(std::max(p.CzStan - dt, 0));
        if (p.CzStan == 0) {
            // A switch never falls back to free.
            if (!(przelacznik && p.StanWe == 0)) p.Stan = p.StanWe;
            p.CzZwoln = 0;
        }
    }

    // Pretending that a press was last reported makes the comparison below find a difference, so
    // OnZwoln fires once for a button that is already free.
    if (p.ZglZwoln && p.Stan == 0 && p.StanWe == 0) p.StanZgl = PozWcisniety;
    if (p.StanZgl != p.Stan) {
        const int8_t stary = p.StanZgl;
        // The reported position is stored before the handlers run, so they see it up to date. A
        // direct change from pressed to pulled gives OnZwoln first, then OnWyc.
        p.StanZgl = p.Stan;
        p.StanZatrz = 0;
        if (!przelacznik && stary != 0 && OnZwoln) OnZwoln(this, b);
        if (p.Stan == PozWcisniety && OnWcisn)
            OnWcisn(this, b);
        else if (p.Stan == PozWyciagniety && OnWyc)
            OnWyc(this, b);
    }
    // Cleared even if the button was not free, so a request lasts one step and is not kept for
    // later.
    p.ZglZwoln = false;

    if (p.CzRuch > 0) {
        p.CzRuch = static_cast<int16_t>(std::max(p.CzRuch - dt, 0));
        if (p.CzRuch == 0) {
            NrReki(b);
            FZmiana = true;
        }
    }
    if (CountdownTick(p.CzZatrz, dt, 0)) p.StanZatrz = 0;
}

// ---- Outputs ----

bool TPulpit::MiganieJednymZnakiem(int32_t Faza) const
{
    // IOImp0 governs phase 0 and IOImpR the other phases. With the flag clear, a blinking element
    // reports one steady negative value instead of an event at each half of the cycle.
    return (!IOImp0 && Faza == 0) || (!IOImpR && Faza != 0);
}

int32_t TPulpit::WyjscieKn(int32_t i) const
{
    const TPtKontrolka& k = FKn[i];
    const uint8_t m = IOUsterkiZar ? k.Spalone : 0;
    int32_t v = WidocznyKodKn(k.Kod, m, k.KolorZm);
    // Every dark code is reported as 0 whatever its colour: 4 gives 0, 5 stays 5.
    if (v % 2 == 0) v = 0;
    if (v == 11 || v == 13) v = 1;
    if (k.Miga && MiganieJednymZnakiem(k.FazaMig)) {
        const int32_t mig = WidocznyKodKn(k.KodMig, m, k.KolorZm);
        // A lamp with KodMig 5 gives -5 in both halves. If burnt bulbs make the lit code look
        // dark, v keeps the value found above.
        if (mig % 2 == 1) v = mig == 11 || mig == 13 ? -1 : -mig;
    }
    return v;
}

int32_t TPulpit::WyjscieSz(int32_t i) const
{
    const TPtSzczelina& s = FSz[i];
    const uint8_t m = IOUsterkiZar ? s.Spalone : 0;
    // A delayed order is reported at once, while the picture still shows the old state until Opozn
    // runs out.
    int32_t v = s.StanOcz != 0 && s.Opozn > 0 ? WidocznyStanSz(s.StanOcz, m) : WidocznyStanSz(s.Stan, m);
    if (v == 3) v = 1;
    if (s.Miga && MiganieJednymZnakiem(s.FazaMig)) {
        v = -WidocznyStanSz(s.StanMig, m);
        if (v == -3) v = -1;
    }
    return v;
}

int32_t TPulpit::WyjscieGrSz(int32_t g) const
{
    const TPtGrSzczelin& gr = FGrSz[g];
    // Unlike a single slot, a group reports its ordered state without regard to burnt bulbs.
    int32_t v = gr.StanOcz != 0 && gr.Opozn > 0 ? gr.StanOcz : gr.Stan;
    if (v == 3) v = 1;
    if (gr.Miga && MiganieJednymZnakiem(gr.FazaMig)) {
        v = -gr.StanMig;
        if (v == -3) v = -1;
    }
    return v;
}

int32_t TPulpit::WyjscieA(int32_t a) const
{
    const TPtAnimacja& an = FAnim[a];
    int32_t v = IOUsterkiZar && an.Uszk ? 0 : an.Klatka;
    // The negative value carries the blink rate, -1 or -2. A faulty animation never gets it, even
    // with IOUsterkiZar off.
    if (an.Miganie > 0.0f && !an.Uszk && MiganieJednymZnakiem(an.FazaMig))
        v = -static_cast<int32_t>(std::nearbyint(an.Miganie));
    return v;
}

void TPulpit::KrokWyjscia()
{
    // Each element's value against the one last reported.
    auto porownaj = [this](std::vector<int8_t>& Zgloszone, int32_t i, int32_t v, const TPtOnN& Zdarzenie) {
        // Both sides are compared as 8-bit values; comparing with the full v would report a change
        // in every step once v left -128..127.
        if (Zgloszone[i] == static_cast<int8_t>(v)) return;
        Zgloszone[i] = static_cast<int8_t>(v);
        if (Zdarzenie) Zdarzenie(this, i);
    };
    for (int32_t i = 0; i < std::min(Ile(FKn), Ile(FOutKn)); ++i) porownaj(FOutKn, i, WyjscieKn(i), OnZmianaOutKn);
    for (int32_t i = 0; i < std::min(Ile(FSz), Ile(FOutSz)); ++i) porownaj(FOutSz, i, WyjscieSz(i), OnZmianaOutSz);
    for (int32_t g = 0; g < std::min(Ile(FGrSz), Ile(FOutGrSz)); ++g)
        porownaj(FOutGrSz, g, WyjscieGrSz(g), OnZmianaOutGrSz);
    for (int32_t i = 0; i < std::min(Ile(FLn), Ile(FOutLn)); ++i) {
        const uint8_t v = FLn[i].Wlaczony ? 1 : 0;
        if (FOutLn[i] == v) continue;
        FOutLn[i] = v;
        if (OnZmianaOutLn) OnZmianaOutLn(this, i);
    }
    for (int32_t a = 0; a < std::min(Ile(FAnim), Ile(FOutA)); ++a) porownaj(FOutA, a, WyjscieA(a), OnZmianaOutA);
}
