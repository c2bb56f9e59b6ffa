// The element orders of the desk control: lamps, slot lamps and slot groups,
// counters, animations, gauges and forced buttons. Each order changes the
// record and redraws the element only when its shown look changed.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/utils.h"
#include "desks/relay/pulpit.h"

namespace {

// Lit code 1 of a lamp that shows it as 11.
uint8_t Kod11(const TPtKontrolka& k, int32_t Kod)
{
    // With Jeden11 set, 1 becomes 11; 3 stays 3, and without Jeden11 so does 1.
    return static_cast<uint8_t>(k.Jeden11 && Kod == 1 ? 11 : Kod);
}

// The output code of a lamp code: the lit codes 1..9 themselves, 11 as 1,
// everything else (13 included) 0.
int32_t KodWyjscia(int32_t Kod)
{
    // 11 needs its own test: it is odd but above 9, so the next line would give 0.
    if (Kod == 11) return 1;
    return Kod % 2 == 1 && Kod <= 9 ? Kod : 0;
}

}  // namespace

bool TPulpit::LosujUsterke() const
{
    // No draw at all when no bulb can burn, so that a desk without faults
    // leaves the program's generator alone.
    if (FUstalanie || PrUst <= 0.0f) return false;
    // PrUst is the chance per draw: 0.25 puts the limit at 250000 out of 1000000.
    return Random(1000000) < PrUst * 1000000.0;
}

// Brings an ordered state to one the slot can show: 0, 1, 2 or 4, and only 0 or 1 with one colour.
// So 7 gives 4, 3 gives 2, and 4 on a one-colour slot gives 1.
int32_t TPulpit::StanSzDozwolony(int32_t Stan, bool JednoKolor)
{
    Stan = std::clamp(Stan, 0, 4);
    if (Stan == 3) Stan = 2;
    if (JednoKolor) Stan = std::min(Stan, 1);
    return Stan;
}

// One slot with Rodzaj above 11 limits the whole group, because all its slots share the group's
// state.
bool TPulpit::GrupaJednokolorowa(int32_t g) const
{
    for (const TPtSzczelina& s : FGrSz[g].Szczeliny)
        if (s.Rodzaj > 11) return true;
    return false;
}

// Przed must be the visible code worked out before the record was changed. A change that cannot be
// seen, such as one hidden by a burnt bulb, causes neither drawing nor FZmiana.
void TPulpit::OdswiezKnPoZmianie(int32_t i, int32_t Przed)
{
    const TPtKontrolka& k = FKn[i];
    if (WidocznyKodKn(k.Kod, k.Spalone, k.KolorZm) == Przed) return;
    FGrafika->RysujKn(i);
    OdswiezPlombyKn(i);
    FZmiana = true;
}

// Przed and Po are plain states, not visible ones as for lamps; the slot's own Spalone is applied
// here. For a group the caller passes the group's state, since the slot's own Stan does not count.
void TPulpit::OdswiezSzPoZmianie(const TPtSzczelina& s, int32_t Przed, int32_t Po)
{
    const int32_t przed = WidocznyStanSz(Przed, s.Spalone);
    const int32_t po = WidocznyStanSz(Po, s.Spalone);
    if (przed == po) return;
    FGrafika->RysujSz(s, po);
    OdswiezPlomby(KomDoPozycji(s.X), KomDoPozycji(s.Y), 0);
    FZmiana = true;
}

// ---- Lamps ----

void TPulpit::KnWlacz(int32_t i)
{
    if (!WZakresie(FKn, i)) return;
    TPtKontrolka& k = FKn[i];
    // Odd codes are lit and even ones dark. A lamp already lit steadily returns here, so repeating
    // the order draws no new fault.
    if (k.Kod % 2 == 1 && !k.Miga) return;
    const int32_t przed = WidocznyKodKn(k.Kod, k.Spalone, k.KolorZm);
    // The dark code remembers the colour: 4 lights as 5, and KnWylacz takes 5 back to 4.
    if (k.Kod % 2 == 0) k.Kod = static_cast<uint8_t>(k.Kod + 1);
    k.Kod = Kod11(k, k.Kod);
    k.Miga = false;
    OdswiezKnPoZmianie(i, przed);
    if (LosujUsterke()) PrzepalKn(i, 1);
}

void TPulpit::KnWylacz(int32_t i)
{
    if (!WZakresie(FKn, i)) return;
    TPtKontrolka& k = FKn[i];
    // A lamp with KolorZm goes on even when dark, so that its code always ends at 0.
    if (k.Kod % 2 == 0 && !k.KolorZm && !k.Miga) return;
    const int32_t przed = WidocznyKodKn(k.Kod, k.Spalone, k.KolorZm);
    // Here the colour is forgotten, so a later KnWlacz starts from code 1, or 11 with Jeden11.
    if (k.KolorZm)
        k.Kod = 0;
    else if (k.Kod % 2 == 1)
        k.Kod = static_cast<uint8_t>(k.Kod - 1);
    k.Miga = false;
    OdswiezKnPoZmianie(i, przed);
}

// Mig goes before Wl: a lamp ordered to blink does so whatever Wl says.
void TPulpit::KnStan(int32_t i, bool Wl, bool Mig, int32_t Faza)
{
    if (Mig)
        KnMigaj(i, Faza);
    else if (Wl)
        KnWlacz(i);
    else
        KnWylacz(i);
}

void TPulpit::KnUstawKod(int32_t i, int32_t Kod)
{
    if (!WZakresie(FKn, i) || !FKn[i].KolorZm) return;
    Kod = std::clamp(Kod, 0, 13);
    // Only 0 and the odd codes are orders: 4 is ignored, while 20 has been cut to 13 and is taken.
    if (Kod != 0 && Kod % 2 == 0) return;
    TPtKontrolka& k = FKn[i];
    const int32_t przed = WidocznyKodKn(k.Kod, k.Spalone, k.KolorZm);
    k.Kod = Kod11(k, Kod);
    k.Miga = false;
    OdswiezKnPoZmianie(i, przed);
    if (Kod != 0 && LosujUsterke()) PrzepalKn(i, Kod);
}

void TPulpit::KnMigaj(int32_t i, int32_t Faza)
{
    if (!WZakresie(FKn, i)) return;
    TPtKontrolka& k = FKn[i];
    // A dark lamp blinks in its lit counterpart, 4 as 5, and a lit one in its own code. Kod stays
    // untouched and nothing is drawn here.
    k.KodMig = Kod11(k, k.Kod % 2 == 0 ? k.Kod + 1 : k.Kod);
    // The phase is set only at the start, so a repeated order keeps the rhythm. The parameter
    // hides the method of the same name, hence this->.
    if (!k.Miga) k.FazaMig = static_cast<int16_t>(this->Faza(Faza));
    k.Miga = true;
    if (LosujUsterke()) PrzepalKn(i, 1);
}

void TPulpit::KnMigajKod(int32_t i, int32_t Kod, int32_t Faza)
{
    if (!WZakresie(FKn, i) || !FKn[i].KolorZm) return;
    Kod = std::clamp(Kod, 0, 13);
    // This turns away 0 as well, so blinking cannot be ended through this order; KnWylacz or
    // KnUstawKod does that.
    if (Kod % 2 == 0) return;
    TPtKontrolka& k = FKn[i];
    k.KodMig = Kod11(k, Kod);
    if (!k.Miga) k.FazaMig = static_cast<int16_t>(this->Faza(Faza));
    k.Miga = true;
    if (LosujUsterke()) PrzepalKn(i, Kod);
}

int32_t TPulpit::OutKn(int32_t i) const
{
    if (!WZakresie(FKn, i)) return 0;
    const TPtKontrolka& k = FKn[i];
    const int32_t v = KodWyjscia(k.Kod);
    // In the dark half of the cycle the blink code is reported instead: Kod 0 with KodMig 11 gives
    // 1 throughout.
    return v == 0 && k.Miga ? KodWyjscia(k.KodMig) : v;
}

bool TPulpit::MigaKn(int32_t i) const { return WZakresie(FKn, i) && FKn[i].Miga; }

// ---- Slot lamps and slot groups ----

// A steady state for a slot lamp or a group: nothing when it is shown
// steadily already; otherwise at once (no delay, or while settling) or dark
// first and the state after OpSz ms. True when the fields changed.
template <typename T>
bool TPulpit::UstawStanPola(T& e, int32_t Stan, int32_t OpSz, bool Natychmiast)
{
    // While a change is pending this test fails, so the same order given again starts the delay
    // afresh.
    if (e.Stan == Stan && !e.Miga && e.Opozn <= 0) return false;
    if (OpSz == 0 || Natychmiast) {
        e.Stan = static_cast<uint8_t>(Stan);
        e.StanOcz = 0;
        e.Opozn = 0;
    } else {
        // Going from 1 to 2 with OpSz 100 leaves Stan 0, StanOcz 2 and Opozn 100.
        e.StanOcz = static_cast<uint8_t>(Stan);
        e.Stan = 0;
        e.Opozn = OpSz;
    }
    e.Miga = false;
    return true;
}

// Off at once for a slot lamp or a group; false when it is dark already
// with nothing pending.
template <typename T>
bool TPulpit::WylaczPole(T& e)
{
    // A slot waiting for its state has Stan 0 too; Opozn tells it apart, so that the pending state
    // is cancelled.
    if (e.Stan == 0 && !e.Miga && e.Opozn <= 0) return false;
    e.Stan = 0;
    e.StanOcz = 0;
    e.Opozn = 0;
    e.Miga = false;
    return true;
}

// Blinking in a state for a slot lamp or a group; a phase only when it was
// not blinking yet, so that a repeated order keeps its rhythm.
template <typename T>
void TPulpit::MigajPole(T& e, int32_t Stan, int32_t Faza)
{
    // A pending change is dropped, as blinking takes its place. Stan keeps its value.
    e.StanOcz = 0;
    e.Opozn = 0;
    e.StanMig = static_cast<uint8_t>(Stan);
    if (!e.Miga) e.FazaMig = static_cast<uint16_t>(this->Faza(Faza));
    e.Miga = true;
}

void TPulpit::SzWlacz(int32_t i)
{
    if (!WZakresie(FSz, i)) return;
    TPtSzczelina& s = FSz[i];
    // Any steady lit state is good enough: a slot in state 2 stays there, whereas SzUstaw with 1
    // would change it.
    if (s.Stan != 0 && !s.Miga && s.Opozn <= 0) return;
    // Kept before UstawStanPola overwrites it; the redraw needs the old state to compare with.
    const int32_t przed = s.Stan;
    UstawStanPola(s, 1, OpSz, FUstalanie);
    // With a delay s.Stan is now 0, so the slot goes dark at once and the ordered state is not
    // drawn yet.
    OdswiezSzPoZmianie(s, przed, s.Stan);
    if (LosujUsterke()) PrzepalSz(i, 1);
}

void TPulpit::SzWylacz(int32_t i)
{
    if (!WZakresie(FSz, i)) return;
    TPtSzczelina& s = FSz[i];
    const int32_t przed = s.Stan;
    if (WylaczPole(s)) OdswiezSzPoZmianie(s, przed, 0);
}

void TPulpit::SzUstaw(int32_t i, int32_t Stan)
{
    if (!WZakresie(FSz, i)) return;
    TPtSzczelina& s = FSz[i];
    Stan = StanSzDozwolony(Stan, s.Rodzaj > 11);
    const int32_t przed = s.Stan;
    if (!UstawStanPola(s, Stan, OpSz, FUstalanie)) return;
    OdswiezSzPoZmianie(s, przed, s.Stan);
    // Tests the ordered state, not s.Stan, which is still 0 during a delay.
    if (Stan != 0 && LosujUsterke()) PrzepalSz(i, Stan);
}

void TPulpit::SzMigaj(int32_t i, int32_t Stan, int32_t Faza)
{
    if (!WZakresie(FSz, i)) return;
    TPtSzczelina& s = FSz[i];
    Stan = StanSzDozwolony(Stan, s.Rodzaj > 11);
    // State 0 is no blink order and is ignored; a slot already blinking goes on.
    if (Stan == 0) return;
    MigajPole(s, Stan, Faza);
    if (LosujUsterke()) PrzepalSz(i, Stan);
}

void TPulpit::GrSzUstaw(int32_t g, int32_t Stan)
{
    if (!WZakresie(FGrSz, g)) return;
    TPtGrSzczelin& gr = FGrSz[g];
    Stan = StanSzDozwolony(Stan, GrupaJednokolorowa(g));
    const int32_t przed = gr.Stan;
    if (!UstawStanPola(gr, Stan, OpSz, FUstalanie)) return;
    // All slots get the same old and new state, but each is redrawn according to its own Spalone.
    for (const TPtSzczelina& s : gr.Szczeliny) OdswiezSzPoZmianie(s, przed, gr.Stan);
    if (Stan != 0)
        for (int32_t k = 0; k < static_cast<int32_t>(gr.Szczeliny.size()); ++k)
            if (LosujUsterke()) PrzepalGrSz(g, k, Stan);
}

void TPulpit::GrSzWylacz(int32_t g)
{
    if (!WZakresie(FGrSz, g)) return;
    TPtGrSzczelin& gr = FGrSz[g];
    const int32_t przed = gr.Stan;
    // A group already dark with nothing pending needs no pass over its slots.
    if (!WylaczPole(gr)) return;
    for (const TPtSzczelina& s : gr.Szczeliny) OdswiezSzPoZmianie(s, przed, 0);
}

void TPulpit::GrSzMigaj(int32_t g, int32_t Stan, int32_t Faza)
{
    if (!WZakresie(FGrSz, g)) return;
    TPtGrSzczelin& gr = FGrSz[g];
    Stan = StanSzDozwolony(Stan, GrupaJednokolorowa(g));
    if (Stan == 0) return;
    MigajPole(gr, Stan, Faza);
    for (int32_t k = 0; k < static_cast<int32_t>(gr.Szczeliny.size()); ++k)
        if (LosujUsterke()) PrzepalGrSz(g, k, Stan);
}

// A blinking slot reports its blink state in both halves of the cycle.
template <typename T>
int32_t StanWyjscia(const T& e)
{
    // A state waiting for its delay reads as 0 here, while the telegram's StanPublikowany already
    // gives StanOcz.
    return e.Stan == 0 && e.Miga ? e.StanMig : e.Stan;
}

// An index out of range reads as 0, the same as a dark slot.
int32_t TPulpit::OutSz(int32_t i) const { return WZakresie(FSz, i) ? StanWyjscia(FSz[i]) : 0; }
int32_t TPulpit::OutGrSz(int32_t g) const { return WZakresie(FGrSz, g) ? StanWyjscia(FGrSz[g]) : 0; }

bool TPulpit::MigaSz(int32_t i) const { return WZakresie(FSz, i) && FSz[i].Miga; }
bool TPulpit::MigaGrSz(int32_t g) const { return WZakresie(FGrSz, g) && FGrSz[g].Miga; }

// ---- Counters ----

void TPulpit::LnWlacz(int32_t i)
{
    // Only the change from off to on counts, so an order held over many steps raises OnStatLn
    // once.
    if (!WZakresie(FLn, i) || FLn[i].Wlaczony) return;
    if (OnStatLn) OnStatLn(this);
    FLn[i].Wlaczony = true;
    FGrafika->RysujLn(i);
    FZmiana = true;
}

void TPulpit::LnWylacz(int32_t i)
{
    if (!WZakresie(FLn, i) || !FLn[i].Wlaczony) return;
    FLn[i].Wlaczony = false;
    // The count rises on switching off, so one on-and-off pair adds one. The unsigned sum avoids
    // signed overflow: 2147483647 goes on to -2147483648.
    FLn[i].Wartosc = static_cast<int32_t>(static_cast<uint32_t>(FLn[i].Wartosc) + 1u);  // wraps like a drum
    FGrafika->RysujLn(i);
    FZmiana = true;
}

// ---- Animations and gauges ----

void TPulpit::RysujKlatkeAnim(int32_t a)
{
    const TPtAnimacja& an = FAnim[a];
    // A faulty animation shows frame 0 whatever its Klatka holds.
    FGrafika->RysujKlatke(a, an.Uszk ? 0 : an.Klatka);
}

void TPulpit::AnimUstaw(int32_t a, int32_t Klatka)
{
    if (!WZakresie(FAnim, a)) return;
    TPtAnimacja& an = FAnim[a];
    if (Klatka == an.Klatka && an.Miganie == 0.0f) return;
    // With 4 frames, 9 becomes 3 and -1 becomes 0. The 0 is applied last, so an animation with no
    // frames also gets 0.
    an.Klatka = static_cast<uint8_t>(std::max<int64_t>(0, std::min<int64_t>(Klatka, int64_t{an.Klatek} - 1)));
    an.Miganie = 0.0f;
    // The frame is recorded but not drawn, so the fault picture stays.
    if (an.Uszk) return;
    FGrafika->RysujKlatke(a, an.Klatka);
    FZmiana = true;
}

void TPulpit::AnimMiganie(int32_t a, bool Podwojna, int32_t Faza)
{
    if (!WZakresie(FAnim, a)) return;
    // Any value but 0 means blinking; AnimUstaw sets it back to 0. The phase is taken anew with
    // each order, unlike for lamps.
    FAnim[a].Miganie = Podwojna ? 2.0f : 1.0f;
    FAnim[a].FazaMig = static_cast<int16_t>(this->Faza(Faza));
}

int32_t TPulpit::AnimKlatka(int32_t a) const { return WZakresie(FAnim, a) ? FAnim[a].Klatka : 0; }

std::string TPulpit::NazwaAnim(int32_t a) const { return WZakresie(FAnim, a) ? FAnim[a].Nazwa : std::string(); }

void TPulpit::MierUstaw(int32_t m, float Wartosc)
{
    if (!WZakresie(FMier, m)) return;
    // Only the target changes here; PrzesunWskazowki brings the pointer to it.
    FMier[m].Docelowa = std::clamp(Wartosc, 0.0f, 1.0f);
    // A new target is published without waiting for the next telegram. WyslijPowt sends just what
    // differs from the shadows, so repeating a value adds nothing.
    if (FTlgCzas > 0 && OnTxPowt) WyslijPowt();
}

void TPulpit::PrzesunWskazowki(int32_t dt)
{
    // Gauges added since get 0, no forced draw. Reading a saved state sets every entry to 1, so
    // that resting pointers are drawn once too.
    FMierOdswiez.resize(FMier.size(), 0);
    for (int32_t i = 0; i < static_cast<int32_t>(FMier.size()); ++i) {
        TPtMiernik& m = FMier[i];
        if (m.Pokazana == m.Docelowa && FMierOdswiez[i] == 0) continue;
        FMierOdswiez[i] = 0;
        // Without a speed the pointer jumps; this also keeps zero out of the division below.
        if (m.Szybkosc <= 0.0f) {
            m.Pokazana = m.Docelowa;
        } else {
            // The last hundredth is taken in one go, since a share of the remaining way would
            // hardly ever arrive. A pointer at -1, outside the 0..1 scale, goes straight to its
            // target.
            if (std::fabs(m.Pokazana - m.Docelowa) < 0.01f || m.Pokazana == -1.0f) m.Pokazana = m.Docelowa;
            // A fixed share of the remaining way per step, never past it.
            const float krok = m.Pokazana + (m.Docelowa - m.Pokazana) * static_cast<float>(dt) / (m.Szybkosc * 50.0f);
            if (m.Docelowa > m.Pokazana)
                m.Pokazana = std::min(krok, m.Docelowa);
            else if (m.Docelowa < m.Pokazana)
                m.Pokazana = std::max(krok, m.Docelowa);
        }
        FGrafika->RysujMiernik(i);
        FZmiana = true;
    }
}

// ---- Buttons ----

std::string TPulpit::NazwaPrz(int32_t b) const { return Przycisk(b) ? FPrz[b].Nazwa : std::string(); }

void TPulpit::WymusPrz(int32_t b, int8_t Pozycja)
{
    // FWymuszenie has its own length, so the index is checked against both lists.
    if (!Przycisk(b) || b >= static_cast<int32_t>(FWymuszenie.size())) return;
    // The order is kept even when the type cannot follow it, and StanZdalny returns it as given.
    FWymuszenie[b] = Pozycja;
    TPtPrzycisk& p = FPrz[b];
    const int16_t t = p.Typ;
    const bool przelacznik = t == 6 || t == 7;
    const bool byloWcisn = p.ZdalWcisn;
    // Types 0 and 3 take both positions, 2 and 5 only the pull, the rest only the press. A pull
    // order for a switch therefore just clears its press.
    p.ZdalWcisn = Pozycja == PozWcisniety && (t == 0 || t == 1 || t == 3 || t == 4 || przelacznik || t == 8);
    p.ZdalWyc = Pozycja == PozWyciagniety && (t == 0 || t == 2 || t == 3 || t == 5);
    // CzRuch must be set before NrReki is called, because a running CzRuch counts as a hand on the
    // button.
    if (przelacznik && p.ZdalWcisn != byloWcisn) p.CzRuch = 500;
    NrReki(b);
    FZmiana = true;
}

int8_t TPulpit::StanZdalny(int32_t b) const
{
    return b >= 0 && b < static_cast<int32_t>(FWymuszenie.size()) ? FWymuszenie[b] : 0;
}

// MyszPuszczona heeds these marks only while UprPrzShift is on.
void TPulpit::ZnacznikShift(int32_t b, bool Wcisn, bool Wyc)
{
    if (!Przycisk(b)) return;
    FPrz[b].ShiftDozwWcisn = Wcisn;
    FPrz[b].ShiftDozwWyc = Wyc;
}

// Releases button b, or all buttons when b is -1, leaving out Pomin. Buttons whose StanZgl is
// already 0 are not touched.
void TPulpit::WymusZwolnienia(int32_t b, int32_t Pomin)
{
    if (b != -1 && !Przycisk(b)) return;
    const int32_t od = b == -1 ? 0 : b;
    const int32_t doN = b == -1 ? LiczbaPrz() : b + 1;
    for (int32_t i = od; i < doN; ++i) {
        if (i == Pomin) continue;
        TPtPrzycisk& p = FPrz[i];
        if (p.StanZgl == 0) continue;
        // Copied before StanZgl is cleared below; otherwise PrzWcisniety and PrzWyciagniety would
        // lose the position at once.
        p.StanZatrz = p.StanZgl;
        // The longest of the four times, sign ignored, plus 500: -200, 300, 0 and 100 give 800.
        p.CzZatrz = MaxInt4(std::abs(p.CzWcisn), std::abs(p.CzWyc), std::abs(p.CzZwolnWcisn),
                            std::abs(p.CzZwolnWyc)) + 500;
        p.Stan = 0;
        p.StanWe = 0;
        p.StanZgl = 0;
        p.ZglZwoln = true;
    }
}

void TPulpit::OdswiezWszystko()
{
    OdswiezWokol(-1, -1);
    FZmiana = true;
}

void TPulpit::NrReki(int32_t b)
{
    if (!Przycisk(b)) return;
    TPtPrzycisk& p = FPrz[b];
    // No flag and no running movement means no hand, so the number goes back to 0.
    if (!(p.ZdalWcisn || p.ZdalWyc || p.DodWcisn || p.DodWyc || p.CzRuch > 0)) {
        p.NrReki = 0;
        return;
    }
    // One more than the last other hand in index order, so that
    // neighbouring hands alternate their pictures.
    p.NrReki = 1;
    // The highest index wins, not the highest number: with hand 2 on button 0 and hand 1 on button
    // 3, this one gets 2.
    for (int32_t j = 0; j < LiczbaPrz(); ++j)
        if (j != b && FPrz[j].NrReki > 0) p.NrReki = FPrz[j].NrReki + 1;
}
