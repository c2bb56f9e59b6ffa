/*
 * Builds two pictures of an extract from its layout, style and remarks. The header is filled with
 * black and the fields are laid over it, so the pixels left uncovered become the lines of the
 * form; the boxes come from PoleNaglowkaWRJ and the centred texts from RysujPole. The remarks are
 * first wrapped with a small measuring canvas, because the number of lines decides the height of
 * the picture.
 */
#include "timetable/draw/wrj_rysunek.h"
#include "core/colors.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/draw/bitmap.h"
#include "core/draw/fonts.h"
#include "core/text_pl.h"

namespace {


// The range is half-open: Do itself is not counted, and equal pointers give 0, as for a field in
// the first column.
int32_t Suma(const int32_t* Od, const int32_t* Do)
{
    int32_t s = 0;
    for (const int32_t* p = Od; p != Do; ++p) s += *p;
    return s;
}

// One field: the box of its columns and rows less one pixel to the right
// and below, in the grid's colour, and its lines centred in it.
void RysujPole(TOUCanvas& c, const TWRJUklad& u, const TWRJPoleNaglowka& p, TColor Tlo)
{
    const TRect r = PoleNaglowkaWRJ(u, p);
    const int32_t x = r.Left;
    const int32_t y = r.Top;
    const int32_t w = r.Right - r.Left;
    const int32_t h = r.Bottom - r.Top;
    c.Brush = TOUBrush{Tlo, bsSolid};
    c.FillRect(r);
    c.Brush.Style = bsClear;
    const TOUArrayOfString linie = SplitStr(p.Tekst, "|", false);
    const auto n = static_cast<double>(linie.size());
    const int32_t t = c.TextHeight("ABC");
    const int32_t sx = x + w / 2;
    const int32_t sy = y + h / 2;
    for (std::size_t k = 0; k < linie.size(); ++k) {
        // Spreads the lines evenly about the centre: with a text height of 12, two lines get -6
        // and 6, three get -12, 0 and 12. In a turned field the shift runs along x instead of y.
        const auto przes = static_cast<int32_t>(std::nearbyint((static_cast<double>(k) - (n / 2 - 0.5)) * t));
        if (p.Obrocony) {
            NXGTextOutRotated(c, linie[k], sx + przes, sy, 0, 0, static_cast<float>(std::numbers::pi / 2), false);
        } else {
            NXGTextOutRotated(c, linie[k], sx, sy + przes, 0, 0, 0.0f, false);
        }
    }
}

}  // namespace

TRect PoleNaglowkaWRJ(const TWRJUklad& Uklad, const TWRJPoleNaglowka& Pole)
{
    const int32_t* kol = Uklad.Kolumny.data();
    const int32_t* wie = Uklad.WierszeNaglowka.data();
    const int32_t x = 2 + Suma(kol, kol + Pole.KolOd);
    const int32_t y = 2 + Suma(wie, wie + Pole.WierszOd);
    // KolDo is inclusive, hence the + 1. With columns of 30, 40 and 50, a field over columns 1 and
    // 2 starts at 32 and is 89 wide; the next would start at 122, leaving pixel 121 black.
    const int32_t w = Suma(kol + Pole.KolOd, kol + Pole.KolDo + 1) - 1;
    const int32_t h = Suma(wie + Pole.WierszOd, wie + Pole.WierszDo + 1) - 1;
    return TRect{x, y, x + w, y + h};
}

TOUFont CzcionkaWRJ(const TWRJ& Wyciag)
{
    TOUFont f;
    f.Height = PtToFontHeight(static_cast<float>(Wyciag.RozmiarCzcionki));
    f.Color = clBlack;
    return f;
}

QImage RysujNaglowekWRJ(const TWRJ& Wyciag)
{
    const TWRJUklad& u = Wyciag.Uklad;
    // The lower limit of 1 keeps an empty layout from asking for a canvas without pixels.
    TOUCanvas c(std::max(u.Szerokosc, 1), std::max(u.WysokoscNaglowka, 1));
    c.Brush = TOUBrush{clBlack, bsSolid};
    c.FillRect(TRect{0, 0, c.Width(), c.Height()});
    c.Font = CzcionkaWRJ(Wyciag);
    for (const TWRJPoleNaglowka& p : TWRJ::PolaNaglowka(Wyciag.Styl)) RysujPole(c, u, p, Wyciag.KolorSiatki);
    return c.Image();
}

QImage RysujUwagiWRJ(const TWRJ& Wyciag)
{
    const int32_t h = Wyciag.WysWiersza;
    TOUCanvas miara(1, 1);
    miara.Font = CzcionkaWRJ(Wyciag);
    const int32_t szer = std::max(Wyciag.Uklad.Szerokosc, 1);
    // The text starts at x 2, so wrapping at 5 less than the width leaves 3 pixels free on the
    // right.
    const TOUArrayOfString linie =
        Wyciag.ZawinUwagi(szer - 5, [&miara](const std::string& t) { return miara.TextWidth(t); });
    // One row stays blank above the caption and one below the last line. With rows of 20 and two
    // lines the picture is 100 high, the caption at 22 and the lines at 42 and 62. Without remarks
    // three blank rows remain.
    TOUCanvas c(szer, std::max(h * (static_cast<int32_t>(linie.size()) + 3), 1));
    c.Brush = TOUBrush{Wyciag.KolorSiatki, bsSolid};
    c.FillRect(TRect{0, 0, c.Width(), c.Height()});
    c.Brush.Style = bsClear;
    c.Font = miara.Font;
    if (linie.empty()) return c.Image();
    c.TextOut(2, h + 2, "Uwagi:");
    for (std::size_t i = 0; i < linie.size(); ++i) c.TextOut(2, h * (static_cast<int32_t>(i) + 2) + 2, linie[i]);
    return c.Image();
}
