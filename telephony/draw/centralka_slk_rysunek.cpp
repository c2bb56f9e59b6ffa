// The switchboard window's painter and its label placement.

#include "telephony/draw/centralka_slk_rysunek.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/draw/fonts.h"

namespace {

constexpr const char* kCzcionka = "Arial";
constexpr TColor kJasny = RGBToColor(255, 255, 255);
constexpr TColor kCien = RGBToColor(128, 128, 128);

// In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
int32_t Zaokraglij(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// A rounded rectangle as a polygon, corners of a radius of an eighth of its
// smaller side, filled with the brush and outlined with the pen.
void ZaokraglonyProstokat(TOUCanvas& C, const TRect& R) {
    const int32_t w = R.Width();
    const int32_t h = R.Height();
    if (w <= 0 || h <= 0) return;
    const double r = std::min(w, h) / 8.0;
    std::vector<TPoint> p;
    // Centre and start angle of each corner's arc, clockwise from the top right, as y grows
    // downwards. The right and bottom edges are exclusive, hence the -1. For 80 by 40 pixels r is
    // 5, so the first arc runs from (Right - 6, Top) to (Right - 1, Top + 5).
    const std::array<std::array<double, 3>, 4> rogi = {{{R.Right - 1 - r, R.Top + r, -90.0},
                                                        {R.Right - 1 - r, R.Bottom - 1 - r, 0.0},
                                                        {R.Left + r, R.Bottom - 1 - r, 90.0},
                                                        {R.Left + r, R.Top + r, 180.0}}};
    for (const auto& [cx, cy, kat] : rogi) {
        // Five points 22.5 degrees apart cover a quarter circle, which makes 20 points for the
        // whole outline.
        for (int32_t k = 0; k <= 4; ++k) {
            const double a = (kat + 22.5 * k) * 3.14159265358979323846 / 180.0;
            p.push_back({Zaokraglij(cx + r * std::cos(a)), Zaokraglij(cy + r * std::sin(a))});
        }
    }
    C.Polygon(p);
}

// A raised one-pixel bevel: light top and left, shadow bottom and right.
void Wypuklosc(TOUCanvas& C, const TRect& R) {
    C.Pen.Color = kJasny;
    C.MoveTo(R.Left, R.Bottom - 1);
    C.LineTo(R.Left, R.Top);
    C.LineTo(R.Right - 1, R.Top);
    // The colour changes in the middle of the path; the shadow goes on from the top right corner
    // where the light line stopped.
    C.Pen.Color = kCien;
    C.LineTo(R.Right - 1, R.Bottom - 1);
    C.LineTo(R.Left, R.Bottom - 1);
}

// A sunken separator line: shadow over (or left of) light.
void Linia(TOUCanvas& C, const TObszarTel& O) {
    if (O.Szer <= 0 || O.Wys <= 0) return;
    // A square counts as horizontal.
    const bool pionowa = O.Wys > O.Szer;
    TRect a = Prostokat(O);
    TRect b = a;
    if (pionowa) {
        a.Right = a.Left + std::max(1, O.Szer / 2);
        b.Left = a.Right;
    } else {
        a.Bottom = a.Top + std::max(1, O.Wys / 2);
        b.Top = a.Bottom;
    }
    C.Brush.Style = bsSolid;
    C.Brush.Color = kCien;
    C.FillRect(a);
    C.Brush.Color = kJasny;
    C.FillRect(b);
}

// The font at Pt points (at least Min), shrunk one pixel at a time while it
// is taller than 8 pixels and the widest text is wider than Szer.
void DopasujCzcionke(TOUCanvas& C, int32_t Pt, int32_t Min, const std::vector<std::string>& Teksty,
                     const std::string& Wzor, int32_t Szer) {
    C.Font.Name = kCzcionka;
    C.Font.Style = 0;
    SetFontSizePt(C.Font, static_cast<float>(std::max(Pt, Min)));
    // Measured anew at each call, since the widths change with the font. The height is negative,
    // so the loop below makes the font smaller by counting up towards zero, and it stops at -1 to
    // keep the height from reaching zero. An empty list measures 0.
    const auto najszerszy = [&] {
        int32_t s = 0;
        for (const std::string& t : Teksty) s = std::max(s, C.TextWidth(t));
        return s;
    };
    while (C.Font.Height < -1 && C.TextHeight(Wzor) > 8 && najszerszy() > Szer) ++C.Font.Height;
}

void Tekst(TOUCanvas& C, const TRect& Obszar, int32_t X, int32_t Y, const std::string& T) {
    C.Brush.Style = bsClear;
    C.TextRect(Obszar, X, Y, T);
}

}  // namespace

QImage ObrazSLK(const TSLKObraz& Obraz, bool Przezroczysty) {
    if (!Obraz.Jest()) return {};
    QImage q = QImage::fromData(Obraz.Dane.data(), static_cast<int>(Obraz.Dane.size()));
    // Data that cannot be decoded also gives a null image. Without transparency the picture is
    // returned in the format it was decoded to.
    if (q.isNull() || !Przezroczysty) return q;
    // The conversion gives 32-bit pixels with an alpha channel, which the loop below relies on.
    q = q.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < q.height(); ++y) {
        auto* w = reinterpret_cast<QRgb*>(q.scanLine(y));
        for (int x = 0; x < q.width(); ++x) {
            if ((w[x] & 0xFFFFFF) == 0x00FF00) w[x] = 0;
        }
    }
    return q;
}

// Chooses the font first and measures with it afterwards, because all the places depend on text
// sizes. The font stays on the canvas when the method returns, and the painter draws the labels
// with it.
TEtykietySLK UlozEtykietySLK(TOUCanvas& C, const TSLKLacze& L) {
    TEtykietySLK e;
    const int32_t w = L.Panel.Szer;
    const int32_t h = L.Panel.Wys;
    const bool tabliczka = L.TabliczkaWidoczna();
    // The texts that will be shown all count towards the width. A key 130 wide starts at 10 points
    // with a limit of 120 pixels; one 80 wide would get 6 points and is raised to 8.
    if (!L.Opis1.empty()) {
        std::vector<std::string> teksty = {L.Opis1};
        if (!L.Opis2.empty()) teksty.push_back(L.Opis2);
        if (tabliczka) teksty.push_back(L.Tabliczka);
        DopasujCzcionke(C, Zaokraglij(w / 13.0), 8, teksty, L.Opis1, w - 10);
    } else {
        DopasujCzcionke(C, 8, 8, {}, "", w);
    }
    e.Wysokosc = C.Font.Height;
    const int32_t th = C.TextHeight(L.Opis1);
    const int32_t tt = C.TextHeight(L.Tabliczka);
    const auto srodek = [&](const std::string& t) { return (w - C.TextWidth(t)) / 2; };
    const bool drugi = !L.Opis2.empty();
    // The lines are stacked around the middle of the key. With a height of 60 and text 14 high, a
    // lone description starts at 23. With a second line they start at 16 and 30; with a tag the
    // tag is at 16 and the description at 30. With all three the tag is at 9, the description at
    // 23 and the second line at 37.
    int32_t y1 = h / 2 - th / 2;
    int32_t y2 = h / 2;
    int32_t yt = 0;
    if (drugi && tabliczka) {
        y2 = h / 2 + th / 2;
        yt = y1 - tt;
    } else if (drugi) {
        y1 = h / 2 - th;
    } else if (tabliczka) {
        y1 = h / 2;
        yt = h / 2 - tt;
    }
    e.Opis1 = {srodek(L.Opis1), y1};
    e.Opis2 = {srodek(L.Opis2), y2};
    e.Tabliczka = {srodek(L.Tabliczka), yt};
    // The timer is measured at its own 8 points, so the label font is kept aside and put back for
    // the caller.
    const TOUFont opis = C.Font;
    SetFontSizePt(C.Font, 8);
    e.Czas = {w - C.TextWidth(L.TekstCzasu) - 4, 4};
    C.Font = opis;
    return e;
}

void RysujCentralkeSLK(TOUCanvas& C, const TCentralkaSLK& S, TColor Tlo, const QImage& Ikona, const QImage& Logo) {
    const int32_t W = C.Width();
    const int32_t H = C.Height();
    C.Brush.Style = bsSolid;
    C.Brush.Color = Tlo;
    C.FillRect({0, 0, W, H});
    // Set once for all the texts; the font code in this file does not assign a colour again.
    C.Font.Color = S.KolorTekstu();
    C.Pen.Width = 1;
    C.Pen.Style = psSolid;

    // The simplified window skips everything in this block and shows just the keys on the
    // background.
    if (!S.Uproszczone()) {
        for (const TObszarTel& l : S.Linie()) Linia(C, l);
        for (const TSLKWybierak& w : S.Wybieraki()) {
            const TRect r = Prostokat(w.Obszar);
            C.Pen.Color = w.Pioro;
            C.Brush.Style = bsSolid;
            C.Brush.Color = w.Pedzel;
            ZaokraglonyProstokat(C, r);
            // Selector captions may start as small as 6 points: a selector 65 wide would get 5 and
            // is raised to 6, with a limit of 55 pixels.
            DopasujCzcionke(C, Zaokraglij(w.Obszar.Szer / 13.0), 6, {w.Podpis}, w.Podpis, w.Obszar.Szer - 10);
            Tekst(C, r, r.Left + (w.Obszar.Szer - C.TextWidth(w.Podpis)) / 2,
                  r.Top + (w.Obszar.Wys - C.TextHeight(w.Podpis)) / 2, w.Podpis);
        }
        if (!Ikona.isNull()) C.Draw(S.Ikona().Obszar.Lewo, S.Ikona().Obszar.Gora, Ikona);
        if (!Logo.isNull()) C.Draw(S.Logo().Obszar.Lewo, S.Logo().Obszar.Gora, Logo);
        C.Font.Name = "Times New Roman";
        C.Font.Style = fsBold;
        SetFontSizePt(C.Font, 11);
        const int32_t gora = H - 30 + 6;
        // Worked out even when the clock is hidden, so the date keeps its place. In a window 800
        // wide, a clock of 60 pixels starts at 724 and a date of 80 at 628.
        const int32_t zegar = W - C.TextWidth(S.TekstZegara()) - 16;
        if (S.ZegarWidoczny()) Tekst(C, {0, 0, W, H}, zegar, gora, S.TekstZegara());
        if (S.DataWidoczna())
            Tekst(C, {0, 0, W, H}, zegar - C.TextWidth(S.TekstDaty()) - 16, gora, S.TekstDaty());
    }

    for (const TSLKLacze& l : S.Lacza()) {
        const TRect r = Prostokat(l.Panel);
        if (r.Width() <= 0 || r.Height() <= 0) continue;
        C.Brush.Style = bsSolid;
        C.Brush.Color = l.KolorPanelu;
        C.FillRect(r);
        if (l.Wypukly) Wypuklosc(C, r);
        if (l.TabliczkaWidoczna()) {
            // Pen and brush share the colour, so the tag shows no separate outline.
            C.Pen.Color = l.KolorTabliczki;
            C.Brush.Color = l.KolorTabliczki;
            const TObszarTel& t = l.KsztaltTabliczki;
            ZaokraglonyProstokat(C, {r.Left + t.Lewo, r.Top + t.Gora, r.Left + t.Lewo + t.Szer, r.Top + t.Gora + t.Wys});
        }
        // Such a key still has its panel, bevel and tag shape, but no texts and no timer.
        if (!l.MaOpis) continue;
        C.Font.Style = 0;
        // Leaves the label font on the canvas, so the labels must be drawn before the timer
        // changes the size.
        const TEtykietySLK e = UlozEtykietySLK(C, l);
        Tekst(C, r, r.Left + e.Opis1.X, r.Top + e.Opis1.Y, l.Opis1);
        if (!l.Opis2.empty()) Tekst(C, r, r.Left + e.Opis2.X, r.Top + e.Opis2.Y, l.Opis2);
        if (l.TabliczkaWidoczna()) Tekst(C, r, r.Left + e.Tabliczka.X, r.Top + e.Tabliczka.Y, l.Tabliczka);
        if (l.MaCzas) {
            // The same size with which the timer's place was measured; the next key chooses its
            // font anew.
            SetFontSizePt(C.Font, 8);
            Tekst(C, r, r.Left + e.Czas.X, r.Top + e.Czas.Y, l.TekstCzasu);
        }
    }
}
