/*
 * Paints the state of crossings as text and a small track schematic, only reading the crossing
 * objects. RysujLSSP either draws one crossing straight onto the given canvas or draws each
 * crossing of the list into a scratch canvas and copies that into a grid. RysujSSP writes the
 * state, fault and countdown texts first, then the road, then the tracks over it. The helpers
 * change pen and brush freely; RysujSSP puts back only the brush colour, so callers must set the
 * rest again themselves.
 */
#include "crossings/draw/ssp_draw.h"
#include "core/colors.h"

#include <array>

#include "core/text_pl.h"
#include "core/utils.h"

namespace {


// The names of the numbers through a look-up, joined by ",".
template <class F>
std::string Nazwy(const TOUArrayOfInteger& Numery, F&& Nazwa)
{
    std::string wynik;
    for (const int32_t n : Numery) AppendWithSep(wynik, ",", Nazwa(n));
    return wynik;
}

// The fault line: the fault flags, then the faulty elements by kind.
std::string TekstUsterek(const TSSP& S)
{
    const TSSPStanUZK& s = S.Automat().Stan;
    std::string t;
    if (s.Usterka1) t += ", ust. 1";
    if (s.Usterka2) t += ", ust. 2";
    const auto sd = [&](int32_t n) { return S.NazwaSD(n); };
    const auto top = [&](int32_t n) { return S.NazwaTOP(n); };
    // The semicolon always separates the two lists, so a fault only in the second, say "S1", reads
    // "SD: ;S1".
    if (!s.UstSDA.empty() || !s.UstSDB.empty()) t += ", SD: " + Nazwy(s.UstSDA, sd) + ";" + Nazwy(s.UstSDB, sd);
    if (!s.UstRg.empty()) t += ", Rg: " + Nazwy(s.UstRg, [&](int32_t n) { return S.NazwaRg(n); });
    if (!s.UstCT.empty()) t += ", CT: " + Nazwy(s.UstCT, [&](int32_t n) { return S.NazwaCT(n); });
    if (!s.UstEON.empty()) t += ", EON: " + Nazwy(s.UstEON, [&](int32_t n) { return S.NazwaEON(n); });
    if (!s.UstIT.empty()) t += ", IT: " + Nazwy(s.UstIT, [&](int32_t n) { return S.NazwaIT(n); });
    if (!s.UstTOPb.empty() || !s.UstTOPp.empty())
        t += ", TOP: " + Nazwy(s.UstTOPb, top) + ";" + Nazwy(s.UstTOPp, top);
    // Each part begins with ", ", so the first two characters are dropped: ", ust. 1, ust. 2"
    // becomes "ust. 1, ust. 2".
    return t.size() >= 2 ? t.substr(2) : t;
}

// The division is in floating point to keep the fraction: 2500 gives 2.5, not 2.
std::string Sekundy(int32_t Ms) { return FloatToStrPt(1, Ms / 1000.0); }

std::string OsieToru(const TSSPTor& T)
{
    std::string t;
    // The value 1000 is a marker shown as "ust."; other values are shown as plain numbers.
    for (const int32_t o : T.Odc) AppendWithSep(t, ",", o == 1000 ? std::string("ust.") : std::to_string(o));
    return "l.osi: " + t;
}

void Wypelnij(TOUCanvas& C, TColor Kolor)
{
    C.Pen.Color = Kolor;
    C.Brush.Color = Kolor;
    C.Brush.Style = bsSolid;
}

// One track of the schematic on row Y: the track line, the arrows of the
// two directions at its ends and the marks of zone A, the crossing section
// and zone B.
void RysujTor(TOUCanvas& C, const TSSPTor& T, int32_t Y, bool Faza)
{
    // An inactive track is yellow in all its parts, which hides its occupancy and direction flags;
    // otherwise a part has its lit colour or silver.
    const auto kolor = [&](bool Wl, TColor Zapalony) { return !T.Czynny ? clYellow : Wl ? Zapalony : clSilver; };
    // The line of an occupied track blinks with Faza, while the zone marks below stay red
    // steadily.
    Wypelnij(C, kolor(Faza && T.Zajety, clRed));
    C.FillRect({44, Y - 1, 116, Y + 1});
    Wypelnij(C, kolor(T.OdA, clWhite));
    // Must follow Wypelnij, which gives the pen the fill colour; this keeps the arrow's outline
    // silver whatever its filling.
    C.Pen.Color = clSilver;
    const std::array<TPoint, 3> strzalkaA{{{40, Y - 4}, {48, Y}, {40, Y + 4}}};
    C.Polygon(strzalkaA);
    Wypelnij(C, kolor(T.OdB, clWhite));
    C.Pen.Color = clSilver;
    const std::array<TPoint, 3> strzalkaB{{{120, Y - 4}, {112, Y}, {120, Y + 4}}};
    C.Polygon(strzalkaB);
    for (std::size_t k = 0; k < 3; ++k) {
        Wypelnij(C, kolor(T.Odc[k] > 0, clRed));
        // The marks start at x = 54, 78 and 102; the middle one lies within the road drawn from 76
        // to 84.
        const int32_t x = 54 + static_cast<int32_t>(k) * 24;
        C.FillRect({x, Y - 3, x + 5, Y + 4});
    }
}

}  // namespace

void RysujSSP(const TSSP& S, TOUCanvas& C, const std::string& Podpis, bool Faza, bool Tor1UGory)
{
    const TSSPAutomat& a = S.Automat();
    const TSSPStanUZK& s = a.Stan;
    // Kept because Wypelnij overwrites the brush colour; it is restored at the end.
    const TColor tlo = C.Brush.Color;
    C.Brush.Style = bsClear;
    C.Font.Color = clWindowText;
    C.TextOut(5, 5, Podpis);
    std::string stan = s.Ostrzeganie ? "ostrzeg." : "oczekiw.";
    if (s.RgZamykanie) stan += ", => zmk.";
    if (s.RgOtwieranie) stan += ", => otw.";
    if (s.Zamkniety) stan += ", zmk.";
    C.TextOut(97, 5, stan);
    const std::string usterki = TekstUsterek(S);
    if (!usterki.empty()) {
        C.Font.Color = clRed;
        C.TextOut(5, 20, usterki);
        C.Font.Color = clWindowText;
    }
    C.TextOut(5, 35, "ZmkP=" + Sekundy(a.CzasZmkP));
    C.TextOut(5, 50, "ZmkL=" + Sekundy(a.CzasZmkL));
    C.TextOut(65, 35, "OtwP=" + Sekundy(a.CzasOtwP));
    C.TextOut(65, 50, "OtwL=" + Sekundy(a.CzasOtwL));
    C.TextOut(125, 35, "ZgSD=" + Sekundy(a.CzasKoncaOstrz));
    if (a.DzwonekWl) C.TextOut(125, 50, "Dzw");

    // The road across both rows, then the tracks that have detectors.
    Wypelnij(C, Faza && s.Ostrzeganie ? clRed : clSilver);
    C.FillRect({76, 74, 84, 112});
    const std::array<bool, 2> maCzujniki{!S.Czujniki1().empty(), !S.Czujniki2().empty()};
    for (int32_t t = 0; t < 2; ++t) {
        // A track without detectors is left out, but the other one keeps its own row.
        if (!maCzujniki[static_cast<std::size_t>(t)]) continue;
        // With Tor1UGory set, track 1 gets y = 80 and track 2 y = 95; without it they swap. The
        // track line runs 7 pixels lower, at 87 or 102.
        const bool gorny = (t == 0) == Tor1UGory;
        const int32_t y = gorny ? 80 : 95;
        // Needed on each pass, since the road and RysujTor leave a solid brush behind.
        C.Brush.Style = bsClear;
        C.Font.Color = clWindowText;
        C.TextOut(5, y, t == 0 ? "tor 1" : "tor 2");
        if (S.Typ() == kSSP4ctlosi) C.TextOut(120, y, OsieToru(S.Tor(t)));
        RysujTor(C, S.Tor(t), y + 7, Faza);
    }
    C.Brush.Color = tlo;
    C.Brush.Style = bsSolid;
}

void RysujLSSP(const TLSSP& L, int32_t i, TOUCanvas& Canvas, bool Faza)
{
    if (const TSSP* s = L.SSP(i)) {
        RysujSSP(*s, Canvas, L.SSPNazwa(i), Faza, false);
        return;
    }
    // SSP(-1) is nullptr, so the request for the whole list arrives here together with the invalid
    // indexes, which end here.
    if (i != -1) return;
    TOUCanvas ramka(200, 120);
    ramka.Font = Canvas.Font;
    int32_t x = 4;
    int32_t y = 4;
    for (int32_t n = 0; n < L.SSPLiczba(); ++n) {
        // Brush and pen are copied anew for each box because RysujSSP alters them; the fill then
        // wipes the previous crossing from the scratch canvas.
        ramka.Brush = Canvas.Brush;
        ramka.Pen = Canvas.Pen;
        ramka.FillRect({0, 0, ramka.Width(), ramka.Height()});
        RysujSSP(*L.SSP(n), ramka, L.SSPNazwa(n), Faza, false);
        // On a canvas 640 wide the boxes stand at x = 4, 208 and 412; the next would end at 816,
        // so it goes to x = 4, 124 pixels lower.
        if (x + ramka.Width() >= Canvas.Width()) {
            x = 4;
            y += ramka.Height() + 4;
        }
        Canvas.Draw(x, y, ramka.Image());
        x += ramka.Width() + 4;
    }
}
