/*
 * Paints single grid cells. RysujKomorkeSWDR takes a described cell, draws its grid lines and
 * hands it to the indicator, mark or text painter, which all share the canvas's pen, brush, font
 * and current position. Many strokes go on with LineTo from where the previous one ended, so the
 * drawing calls depend on their order. RysujKomorke sets only the colour and style of the font, so
 * the face and size must be on the canvas before it measures text.
 */
#include "timetable/draw/swdr_rysunek.h"
#include "core/colors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "timetable/swdr_forma.h"

namespace {


// The start of the last UTF-8 character of a text.
std::size_t OstatniZnak(const std::string& t)
{
    // UTF-8 continuation bytes have the form 10xxxxxx, so the walk back stops at the first byte of
    // another form. For the bytes 61 C5 BC it passes BC and returns 1, the index of C5; an empty
    // text gives 0.
    std::size_t i = t.size();
    while (i > 0) {
        --i;
        if ((static_cast<uint8_t>(t[i]) & 0xC0) != 0x80) break;
    }
    return i;
}

// Halves each channel by whole-number division, so 0xA0A0A0 becomes 0x505050. ColorToRGB comes
// first because a system colour has no channels of its own to divide.
TColor Polowa(TColor c)
{
    c = ColorToRGB(c);
    return RGBToColor(GetRValue(c) / 2, GetGValue(c) / 2, GetBValue(c) / 2);
}

// Leaves the pen in Kolor and the position at (X2, Y2); callers rely on both when they draw the
// next side of a corner with a bare LineTo.
void Linia(TOUCanvas& C, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TColor Kolor)
{
    C.Pen.Color = Kolor;
    C.Pen.Width = 1;
    C.Pen.Style = psSolid;
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
}

// The tick with (X, Y) the top-left corner of the 13 x 13 box it sits in.
void Ptaszek(TOUCanvas& C, int32_t X, int32_t Y, TColor Kolor)
{
    // Seven neighbouring vertical strokes make the tick: three stepping down to the right, then
    // four stepping up from the next column.
    for (int32_t i = 0; i < 3; ++i) Linia(C, X + 3 + i, Y + 5 + i, X + 3 + i, Y + 8 + i, Kolor);
    for (int32_t i = 0; i < 4; ++i) Linia(C, X + 6 + i, Y + 6 - i, X + 6 + i, Y + 9 - i, Kolor);
}

}  // namespace

int32_t MiejsceNaTekstSWDR(int32_t Szerokosc)
{
    // The limits are exclusive and the result does not grow evenly: 30 gives 30, 31 gives 29, 40
    // gives 38 and 41 gives 37.
    if (Szerokosc > 40) return Szerokosc - 4;
    if (Szerokosc > 30) return Szerokosc - 2;
    return Szerokosc;
}

TOUFont CzcionkaKomorkiSWDR(const TSWDRKomorka& Komorka)
{
    TOUFont f;
    f.Name = "Arial";
    f.SetSize(Komorka.Rozmiar);
    f.Style = Komorka.Pogrubiona ? fsBold : 0;
    return f;
}

std::string TekstWKomorce(const TOUCanvas& C, const std::string& Tekst, int32_t Szerokosc)
{
    if (C.TextWidth(Tekst) <= Szerokosc) return Tekst;
    std::string t = Tekst;
    // The width is tested with the dots included. When even the dots are too wide the loop ends on
    // an empty text and the result is the dots alone.
    while (!t.empty()) {
        t.erase(OstatniZnak(t));
        if (C.TextWidth(t + "...") <= Szerokosc) break;
    }
    return t + "...";
}

void RysujKomorke(TOUCanvas& C, const TRect& R, TColor Gradient, TColor Ramka, TColor KolorTekstu, TColor Pioro,
                  TColor Tlo, uint8_t Wyrownanie, bool Pogrubiona, const std::string& Tekst, const TSWDRKontekst& K)
{
    // The dark scheme: other colours than the grid's turn dark, the text
    // always; a dark background gets white text.
    if (K.KoloryCiemne && Gradient == -1) {
        // The grid's colour is kept only when background and pen both have it; if either differs,
        // both are converted.
        if (Tlo != K.KolorSiatki || Pioro != K.KolorSiatki) {
            Tlo = TFormSWDR::KolorCiemny(Tlo);
            Pioro = TFormSWDR::KolorCiemny(Pioro);
        }
        KolorTekstu = TFormSWDR::KolorCiemny(KolorTekstu);
        if (Ramka != -1) Ramka = TFormSWDR::KolorCiemny(Ramka);
        const TColor t = ColorToRGB(Tlo);
        // A weighted brightness in which green counts most. A grey with channels of 81 gives 299.7
        // and gets white text; one of 82 gives 303.4 and keeps the converted text colour.
        if (GetRValue(t) + 2.0 * GetGValue(t) + 0.7 * GetBValue(t) < 300.0) KolorTekstu = clWhite;
    }
    C.Pen = TOUPen{Pioro, 1, psSolid};
    C.Brush = TOUBrush{Tlo, bsSolid};
    C.Font.Color = KolorTekstu;
    C.Font.Style = Pogrubiona ? fsBold : 0;
    // A cell with a gradient is painted flat in Tlo for years before 2011, and the dark scheme
    // above has left its colours alone.
    if (K.Rok < 2011 || Gradient == -1) {
        // Stops one pixel short on the right and bottom, where RysujKomorkeSWDR has already drawn
        // the grid lines.
        C.Rectangle(R.Left, R.Top, R.Right - 1, R.Bottom - 1);
    } else {
        // A raised header: black outline, white light on the left and top,
        // grey shade on the right and bottom, white to the colour downwards.
        C.Pen.Color = clBlack;
        C.Rectangle(R.Left - 1, R.Top - 1, R.Right, R.Bottom);
        // One path runs clockwise from the bottom-left corner and back; changing the pen colour
        // halfway turns the light edge into the shaded one.
        Linia(C, R.Left, R.Bottom - 2, R.Left, R.Top, clWhite);
        C.LineTo(R.Right - 2, R.Top);
        C.Pen.Color = 0xA0A0A0;
        C.LineTo(R.Right - 2, R.Bottom - 2);
        C.LineTo(R.Left, R.Bottom - 2);
        const TColor g = ColorToRGB(Gradient);
        const std::array<int32_t, 3> czesci = {GetRValue(g), GetGValue(g), GetBValue(g)};
        // Scales the rows so that the first is white and the last is exactly the gradient's
        // colour. With Top 0 and Bottom 24 the divisor is 20: row 1 has t = 1 and row 21 has t =
        // 0.
        const double mianownik = R.Bottom - R.Top - 4;
        for (int32_t y = R.Top + 1; y <= R.Bottom - 3; ++y) {
            const double t = 1.0 - (y - R.Top - 1) / mianownik;
            std::array<uint8_t, 3> k{};
            for (std::size_t i = 0; i < 3; ++i) {
                const double v = (255 - czesci[i]) * t + czesci[i];
                k[i] = static_cast<uint8_t>(std::clamp(static_cast<int32_t>(std::nearbyint(v)), 0, 255));
            }
            Linia(C, R.Left + 1, y, R.Right - 2, y, RGBToColor(k[0], k[1], k[2]));
        }
    }
    // With a solid brush the text would paint a box of its own over the gradient.
    C.Brush.Style = bsClear;
    if (!Tekst.empty()) {
        const std::string t = TekstWKomorce(C, Tekst, MiejsceNaTekstSWDR(R.Right - R.Left));
        const int32_t w = C.TextWidth(t);
        // For a cell 20 pixels high and a text of 14 this gives 19 / 2 - 7 = 2 pixels below the
        // top.
        const int32_t y = (R.Bottom - R.Top - 1) / 2 + R.Top - C.TextHeight(t) / 2;
        int32_t x = R.Left + 2;
        if (Wyrownanie == 1) {
            x = R.Right - w - 3;
        } else if (Wyrownanie == 0) {
            // Both halves are rounded up: a cell 61 wide with a text of 20 starts it at 31 - 10 =
            // 21 pixels from the left.
            x = R.Left + static_cast<int32_t>(std::ceil((R.Right - R.Left) * 0.5)) -
                static_cast<int32_t>(std::ceil(w * 0.5));
        }
        C.TextRect(R, x, y, t);
    }
    C.Brush.Style = bsSolid;
    // The frame comes last, so neither fill nor text covers it, and the clear brush keeps it from
    // wiping out the cell.
    if (Ramka != -1) {
        C.Brush.Style = bsClear;
        C.Pen = TOUPen{Ramka, 4, psSolid};
        C.Rectangle(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1);
        C.Pen.Width = 1;
        C.Brush.Style = bsSolid;
    }
}

void RysujZnacznik(TOUCanvas& C, const TRect& R, int32_t Rodzaj, TColor Kolor, const TSWDRKontekst& K)
{
    if (K.KoloryCiemne && Kolor != K.KolorSiatki) Kolor = TFormSWDR::KolorCiemny(Kolor);
    C.Pen = TOUPen{Kolor, 1, psSolid};
    C.Brush = TOUBrush{Kolor, bsSolid};
    C.Rectangle(R.Left, R.Top, R.Right - 1, R.Bottom - 1);
    if (Rodzaj == 0 || Rodzaj == 1) {
        // A sunken box 13 x 13 pixels, 3 pixels inside the cell.
        const int32_t x = R.Left + 3;
        const int32_t y = R.Top + 3;
        // Two nested bevels, dark on the left and top, light on the right and bottom. The later
        // strokes win where corners meet.
        Linia(C, x, y + 12, x, y, K.CienPrzycisku);
        C.LineTo(x + 12, y);
        Linia(C, x + 1, y + 11, x + 1, y + 1, Polowa(K.CienPrzycisku));
        C.LineTo(x + 11, y + 1);
        Linia(C, x + 12, y, x + 12, y + 12, K.PodswietleniePrzycisku);
        C.LineTo(x - 1, y + 12);
        Linia(C, x + 11, y + 1, x + 11, y + 11, K.KolorPrzycisku);
        C.LineTo(x, y + 11);
        C.Pen.Color = clWhite;
        C.Brush = TOUBrush{clWhite, bsSolid};
        C.Rectangle(x + 2, y + 2, x + 11, y + 11);
        if (Rodzaj == 1) Ptaszek(C, x, y, clBlack);
    } else if (Rodzaj == 3) {
        const int32_t x = R.Left + (R.Right - R.Left - 13) / 2;
        const int32_t y = R.Top + (R.Bottom - R.Top - 13) / 2;
        // The paler tick, one pixel down and right, goes first so that the black one lies over it
        // like a mark over its shadow.
        Ptaszek(C, x + 1, y + 1, Polowa(Kolor));
        Ptaszek(C, x, y, clBlack);
    }
}

void RysujWskaznik(TOUCanvas& C, const TRect& R, bool Strzalka, const TSWDRKontekst& K)
{
    C.Pen = TOUPen{0xE0E0E0, 1, psSolid};
    C.Brush = TOUBrush{K.KolorPrzycisku, bsSolid};
    C.Rectangle(R.Left, R.Top, R.Right, R.Bottom);
    Linia(C, R.Left + 11, R.Top + 1, R.Left + 11, R.Bottom - 1, K.CienPrzycisku);
    C.LineTo(R.Left, R.Bottom - 1);
    // The arrow hangs at a fixed 5 to 15 pixels below the top instead of being centred, so lower
    // rows go without it.
    if (Strzalka && R.Bottom - R.Top >= 20) {
        C.Pen.Color = K.TekstOkna;
        C.Brush = TOUBrush{K.TekstOkna, bsSolid};
        const std::array<TPoint, 3> t = {TPoint{R.Left + 4, R.Top + 5}, TPoint{R.Left + 4, R.Top + 15},
                                         TPoint{R.Left + 9, R.Top + 10}};
        C.Polygon(t);
    }
}

void RysujKomorkeSWDR(TOUCanvas& C, const TRect& R, const TSWDRKomorka& Komorka, const TSWDRKontekst& K)
{
    if (Komorka.Wskaznik) {
        RysujWskaznik(C, R, Komorka.Strzalka, K);
        return;
    }
    // The grid lines come before the test for an empty cell, so an empty cell still shows them.
    if (Komorka.KolorLinii != -1) {
        Linia(C, R.Right - 1, R.Top, R.Right - 1, R.Bottom - 1, Komorka.KolorLinii);
        C.LineTo(R.Left - 1, R.Bottom - 1);
    }
    if (Komorka.Pusta) return;
    C.Font = CzcionkaKomorkiSWDR(Komorka);
    // A mark replaces the text altogether, and the cell's background serves as the mark's colour.
    if (Komorka.Znacznik >= 0) {
        RysujZnacznik(C, R, Komorka.Znacznik, Komorka.Tlo, K);
        return;
    }
    RysujKomorke(C, R, Komorka.Gradient, Komorka.Ramka, Komorka.KolorTekstu, Komorka.Pioro, Komorka.Tlo,
                 Komorka.Wyrownanie, Komorka.Pogrubiona, Komorka.Tekst, K);
}
