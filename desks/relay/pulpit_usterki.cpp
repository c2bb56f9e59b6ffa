// Burnt bulbs and seals of the desk control: burning a bulb (ordered or at
// random), replacing every bulb, sealing the desk, and redrawing the seals
// and lit elements that a change of the desk picture may have covered.
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/utils.h"
#include "desks/relay/pulpit.h"

namespace {

// Bulb mask with bulb b burnt as well.
uint8_t ZeSpalona(uint8_t Maska, int32_t b)
{
    // Maska is a copy, so the burning is only tried out and the lamp's own mask stays as it is.
    TPulpit::SpalZarowke(Maska, b);
    return Maska;
}

}  // namespace

// Each pair of codes shares a bulb: code 4 or 5 gives bulb 4 / 2 + 1 = 3, and the clamped range 0
// to 13 gives bulbs 1 to 7. An index outside FKn does nothing, not even fire the event.
void TPulpit::PrzepalKn(int32_t i, int32_t Kod)
{
    if (!WZakresie(FKn, i)) return;
    TPtKontrolka& k = FKn[i];
    Kod = std::clamp(Kod, 0, 13);
    // Taken before SpalZarowke changes the mask, so that OdswiezKnPoZmianie gets the code that was
    // visible until now.
    const int32_t przed = WidocznyKodKn(k.Kod, k.Spalone, k.KolorZm);
    SpalZarowke(k.Spalone, Kod / 2 + 1);
    OdswiezKnPoZmianie(i, przed);
    if (OnUsterka) OnUsterka(this);
}

void TPulpit::PrzepalSz(int32_t i, int32_t Stan)
{
    if (!WZakresie(FSz, i)) return;
    SpalWSzczelinie(FSz[i], FSz[i].Stan, Stan);
}

// Pokazany is the state the slot is set to: its own Stan for a single slot, the group's for a slot
// in a group. The picture is redrawn only when the burnt bulb changes what is visible, but
// OnUsterka fires either way.
void TPulpit::SpalWSzczelinie(TPtSzczelina& s, int32_t Pokazany, int32_t Stan)
{
    const uint8_t maska = s.Spalone;
    SpalZarowke(s.Spalone, std::clamp(Stan, 0, 4));
    if (WidocznyStanSz(Pokazany, maska) != WidocznyStanSz(Pokazany, s.Spalone)) {
        FGrafika->RysujSz(s, WidocznyStanSz(Pokazany, s.Spalone));
        OdswiezPlomby(KomDoPozycji(s.X), KomDoPozycji(s.Y), 0);
        FZmiana = true;
    }
    if (OnUsterka) OnUsterka(this);
}

void TPulpit::PrzepalGrSz(int32_t g, int32_t k, int32_t Stan)
{
    if (!WZakresie(FGrSz, g)) return;
    TPtGrSzczelin& gr = FGrSz[g];
    const auto n = static_cast<int32_t>(gr.Szczeliny.size());
    if (n == 0) return;
    // A slot number outside the group asks for a random one; an empty group has returned by then,
    // so n is at least 1.
    if (k < 0 || k >= n) k = Random(n);
    SpalWSzczelinie(gr.Szczeliny[k], gr.Stan, Stan);
}

// Walks the candidates twice: the first pass counts them, the second stops at the one drawn.
// Nothing may change a mask or state between the passes, or r would point at a different bulb.
void TPulpit::PrzepalLosowo()
{
    // Candidates in a fixed order: lamps, slot lamps, group slots, each
    // with bulbs 1..4; a bulb is one when its loss would show now. The
    // visitor stops the walk when it returns true.
    auto kandydaci = [this](const std::function<bool(int32_t Rodzaj, int32_t i, int32_t k, int32_t b)>& Odwiedz) {
        for (int32_t i = 0; i < static_cast<int32_t>(FKn.size()); ++i) {
            const TPtKontrolka& kn = FKn[i];
            const int32_t kod = WidocznyKodKn(kn.Kod, kn.Spalone, kn.KolorZm);
            for (int32_t b = 1; b <= 4; ++b)
                if (WidocznyKodKn(kn.Kod, ZeSpalona(kn.Spalone, b), kn.KolorZm) != kod && Odwiedz(0, i, 0, b))
                    return;
        }
        for (int32_t i = 0; i < static_cast<int32_t>(FSz.size()); ++i) {
            const TPtSzczelina& s = FSz[i];
            const int32_t stan = WidocznyStanSz(s.Stan, s.Spalone);
            for (int32_t b = 1; b <= 4; ++b)
                if (WidocznyStanSz(s.Stan, ZeSpalona(s.Spalone, b)) != stan && Odwiedz(1, i, 0, b)) return;
        }
        for (int32_t g = 0; g < static_cast<int32_t>(FGrSz.size()); ++g) {
            const TPtGrSzczelin& gr = FGrSz[g];
            for (int32_t k = 0; k < static_cast<int32_t>(gr.Szczeliny.size()); ++k) {
                const TPtSzczelina& s = gr.Szczeliny[k];
                const int32_t stan = WidocznyStanSz(gr.Stan, s.Spalone);
                for (int32_t b = 1; b <= 4; ++b)
                    if (WidocznyStanSz(gr.Stan, ZeSpalona(s.Spalone, b)) != stan && Odwiedz(2, g, k, b)) return;
            }
        }
    };
    int32_t n = 0;
    kandydaci([&n](int32_t, int32_t, int32_t, int32_t) {
        ++n;
        return false;
    });
    if (n == 0) return;
    int32_t r = Random(n);
    int32_t rodzaj = 0, el = 0, szcz = 0, zar = 0;
    kandydaci([&](int32_t Rodzaj, int32_t i, int32_t k, int32_t b) {
        // Lets r candidates go by and takes the next: with r = 2 the first two return false and
        // the third is stored.
        if (r-- > 0) return false;
        rodzaj = Rodzaj;
        el = i;
        szcz = k;
        zar = b;
        return true;
    });
    // PrzepalKn takes a code, not a bulb, so bulb 3 goes in as 2 * 3 - 1 = 5, which it turns back
    // into 5 / 2 + 1 = 3. The slot methods take the bulb number itself.
    if (rodzaj == 0)
        PrzepalKn(el, 2 * zar - 1);
    else if (rodzaj == 1)
        PrzepalSz(el, zar);
    else
        PrzepalGrSz(el, szcz, zar);
}

// Counts a burnt bulb even when its loss does not show now; seals do not count.
bool TPulpit::JestUsterka() const
{
    for (const TPtKontrolka& k : FKn)
        if (k.Spalone != 0) return true;
    for (const TPtSzczelina& s : FSz)
        if (s.Spalone != 0) return true;
    for (const TPtGrSzczelin& g : FGrSz)
        for (const TPtSzczelina& s : g.Szczeliny)
            if (s.Spalone != 0) return true;
    for (const TPtAnimacja& a : FAnim)
        if (a.Uszk) return true;
    return false;
}

void TPulpit::UsunUsterki()
{
    for (int32_t i = 0; i < static_cast<int32_t>(FKn.size()); ++i) {
        if (FKn[i].Spalone == 0) continue;
        FKn[i].Spalone = 0;
        FGrafika->RysujKn(i);
        OdswiezPlombyKn(i);
        FZmiana = true;
    }
    // Stan is drawn as given, without WidocznyStanSz, because the mask has just been cleared.
    auto napraw = [this](TPtSzczelina& s, int32_t Stan) {
        if (s.Spalone == 0) return;
        s.Spalone = 0;
        FGrafika->RysujSz(s, Stan);
        OdswiezPlomby(KomDoPozycji(s.X), KomDoPozycji(s.Y), 0);
        FZmiana = true;
    };
    for (TPtSzczelina& s : FSz) napraw(s, s.Stan);
    for (TPtGrSzczelin& g : FGrSz)
        for (TPtSzczelina& s : g.Szczeliny) napraw(s, g.Stan);
    for (int32_t a = 0; a < static_cast<int32_t>(FAnim.size()); ++a) {
        TPtAnimacja& an = FAnim[a];
        if (!an.Uszk) continue;
        // Kept because Klatka is reset before AnimUstaw gets the frame. A blinking animation is
        // left at frame 0 here.
        const int32_t klatka = an.Klatka;
        an.Uszk = false;
        an.Klatka = 0;
        // Frame 0 is on the picture already; another frame is shown again.
        if (an.Miganie == 0.0f) AnimUstaw(a, klatka);
    }
}

bool TPulpit::ZaplombujWszystkie()
{
    bool cos = false;
    for (int32_t i = 0; i < LiczbaPrz(); ++i) {
        TPtPrzycisk& p = FPrz[i];
        if (p.Plomba || !(p.Typ == 3 || p.Typ == 4 || p.Typ == 5 || p.Typ == 7)) continue;
        // A lamp or button under the seal: pictures 2 and 4 hang aside.
        p.WzorPl = static_cast<int16_t>(PlombaKoliduje(i) ? (Random(2) == 0 ? 2 : 4) : Random(5));
        // Set before the drawing, since OdswiezWokol ends in OdswiezPlomby, which passes over
        // buttons without Plomba. A button without MiejscePl is sealed but not drawn.
        p.Plomba = true;
        if (p.MiejscePl) {
            RysujPlombe(i);
            OdswiezWokol(p.X, p.Y);
        }
        FZmiana = true;
        cos = true;
    }
    return cos;
}

void TPulpit::RysujPlombe(int32_t i)
{
    if (Przycisk(i)) FGrafika->RysujPlombe(i);
}

void TPulpit::WymazPlombe(int32_t i)
{
    if (Przycisk(i)) FGrafika->WymazPlombe(i);
}

// px and py are picture pixels and r is a margin before scaling; -1, -1 redraws every seal that
// has a place. With SzerPl 20, KrokSiatki 10 and r 0, a seal is near enough across when its centre
// lies from 10 left of px to 20 right of it.
void TPulpit::OdswiezPlomby(int32_t px, int32_t py, int32_t r)
{
    const int32_t e = Zaokr(r * static_cast<double>(Skala));
    const bool wszystkie = px == -1 && py == -1;
    const TPtMetryki& m = FMetryki;
    for (int32_t i = 0; i < LiczbaPrz(); ++i) {
        const TPtPrzycisk& p = FPrz[i];
        if (!p.Plomba || !p.MiejscePl) continue;
        const int32_t cx = KnaPozycje(p.X);
        const int32_t cy = KnaPozycje(p.Y);
        // Elements placed by their top-left corner reach a grid cell
        // further to the left and up.
        if (wszystkie || (cx - px <= m.SzerPl / 2 + m.KrokSiatki + e && px - cx <= m.SzerPl / 2 + e &&
                          cy - py <= m.KrokSiatki + m.PrzesPl + e && py - cy <= m.WysPl - m.PrzesPl + e))
            FGrafika->RysujPlombe(i);
    }
}

void TPulpit::OdswiezPlombyKn(int32_t i)
{
    if (!WZakresie(FKn, i)) return;
    int32_t cx = 0;
    int32_t cy = 0;
    SrodekKn(i, cx, cy);
    // Half the lamp size, rounded up (15 gives 8), leads from the centre to the top-left corner
    // that OdswiezPlomby reckons from.
    const int32_t pol = (FMetryki.RozmKn + 1) / 2;
    OdswiezPlomby(cx - pol, cy - pol, 0);
}

// Seals are redrawn last so that they end up on top of the lamps and slots. gx and gy are grid
// units; -1, -1 covers the whole desk, where lamps are left alone and only slots visibly lit are
// drawn.
void TPulpit::OdswiezWokol(int32_t gx, int32_t gy)
{
    const bool wszystko = gx == -1 && gy == -1;
    const double cx = KnaPozycje(gx);
    const double cy = KnaPozycje(gy);
    const double s = Skala;
    if (!wszystko)
        for (int32_t i = 0; i < static_cast<int32_t>(FKn.size()); ++i)
            if (std::hypot(KnaPozycje(FKn[i].X) - cx, KnaPozycje(FKn[i].Y) - cy) < 30 * s) FGrafika->RysujKn(i);
    auto szczelina = [&](const TPtSzczelina& sz, int32_t Stan) {
        const int32_t widoczny = WidocznyStanSz(Stan, sz.Spalone);
        const bool blisko = std::hypot(KomDoPozycji(sz.X) - cx, KomDoPozycji(sz.Y) - cy) < 60 * s;
        if (wszystko ? widoczny != 0 : blisko) FGrafika->RysujSz(sz, widoczny);
    };
    for (const TPtSzczelina& sz : FSz) szczelina(sz, sz.Stan);
    for (const TPtGrSzczelin& g : FGrSz)
        for (const TPtSzczelina& sz : g.Szczeliny) szczelina(sz, g.Stan);
    if (wszystko)
        OdswiezPlomby(-1, -1, 100);
    else
        OdswiezPlomby(static_cast<int32_t>(cx), static_cast<int32_t>(cy), 100);
    FZmiana = true;
}

void TPulpit::RysujRece()
{
    for (int32_t i = 0; i < LiczbaPrz(); ++i) {
        const TPtPrzycisk& p = FPrz[i];
        if (!p.ZatrzShift) continue;
        // TrzWcisn wins when both flags are set; with neither, no hand is drawn.
        if (p.TrzWcisn)
            FGrafika->RysujReke(i, true);
        else if (p.TrzWyc)
            FGrafika->RysujReke(i, false);
    }
    FZmiana = true;
}
