/*
 * Turns the state of one device object into drawing calls, keeping nothing between calls.
 * RysujRASP clears the picture and draws the title strip, hands the middle to RysujPrzeglad or
 * RysujPrzejazd depending on the selected crossing, and then draws the tabs and the clock on top.
 * The small helpers for keys, lamps and texts are shared by all of these. They change the pen,
 * brush and font of the canvas and mostly leave them changed, so a caller sets what it needs again
 * before it draws.
 */
#include "crossings/panels/draw/rasp_rysunek.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// Replaces the whole font state, the text colour included. Text is measured with the current font,
// so this has to run before any TextWidth or TextHeight used for placing.
void Czcionka(TOUCanvas& C, int32_t Punkty, bool Gruba, const std::string& Nazwa = "default")
{
    C.Font.Name = Nazwa;
    C.Font.SetSize(Punkty);
    C.Font.Style = Gruba ? fsBold : 0;
    C.Font.Color = clWindowText;
}

// The right and bottom edges are one past the field: X 13 with Szer 84 fills columns 13 to 96. The
// brush stays solid afterwards.
void Wypelnij(TOUCanvas& C, const TRASPPole& P, TColor Kolor)
{
    C.Brush.Style = bsSolid;
    C.Brush.Color = Kolor;
    C.FillRect({P.X, P.Y, P.X + P.Szer, P.Y + P.Wys});
}

void TekstWSrodku(TOUCanvas& C, const TRASPPole& P, const std::string& Tekst)
{
    // A clear brush keeps the text from painting a box over the face below it. It stays clear, so
    // the next filled shape has to set bsSolid first. A text wider than the field gets a negative
    // offset and sticks out on both sides.
    C.Brush.Style = bsClear;
    C.TextOut(P.X + (P.Szer - C.TextWidth(Tekst)) / 2, P.Y + (P.Wys - C.TextHeight(Tekst)) / 2, Tekst);
}

// One bevel line pair: highlight top and left, shadow bottom and right
// (swapped for a sunken one).
void Ramka(TOUCanvas& C, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor Jasny, TColor Ciemny)
{
    // One path runs from the bottom left corner up and right in the first colour, then down and
    // back left in the second. The corners are pixels inside the frame, so callers pass the last
    // column and row, not the ones after them. The last line aims one past x1 so that it takes in
    // the corner where it began.
    C.Pen.Width = 1;
    C.Pen.Style = psSolid;
    C.Pen.Color = Jasny;
    C.MoveTo(x1, y2);
    C.LineTo(x1, y1);
    C.LineTo(x2, y1);
    C.Pen.Color = Ciemny;
    C.LineTo(x2, y2);
    C.LineTo(x1 - 1, y2);
}

// A key: a face in its colour with a raised bevel (an inner one unless it
// is flat, and an inner frame when it is pressed) and its text centred.
void RysujKlawisz(TOUCanvas& C, const TRASPPole& P, TColor Kolor, bool Plaski, bool Wcisniety,
                  const std::string& Tekst)
{
    // The face goes first, since the bevels and the text lie on it.
    Wypelnij(C, P, Kolor);
    const int32_t x2 = P.X + P.Szer - 1;
    const int32_t y2 = P.Y + P.Wys - 1;
    // A pressed key swaps dark and light, and Plaski has no effect on it. In both inner frames one
    // of the two colours is the face colour itself, so only the other edge stands out.
    if (Wcisniety) {
        Ramka(C, P.X, P.Y, x2, y2, 0x000000, clBtnHighlight);
        Ramka(C, P.X + 1, P.Y + 1, x2 - 1, y2 - 1, clBtnShadow, Kolor);
    } else {
        Ramka(C, P.X, P.Y, x2, y2, clBtnHighlight, 0x000000);
        if (!Plaski) Ramka(C, P.X + 1, P.Y + 1, x2 - 1, y2 - 1, Kolor, clBtnShadow);
    }
    TekstWSrodku(C, P, Tekst);
}

void RysujLampke(TOUCanvas& C, const TRASPPole& P, TColor Kolor, const std::string& Tekst)
{
    // Unlike a key, a lamp has no bevel.
    Wypelnij(C, P, Kolor);
    TekstWSrodku(C, P, Tekst);
}

// The acknowledge key: a 16 x 16 face with an exclamation mark.
void RysujIkone(TOUCanvas& C, int32_t x, int32_t y)
{
    RysujKlawisz(C, {x, y, 16, 16}, clBtnFace, true, false, "");
    C.Brush.Style = bsSolid;
    C.Brush.Color = kRASPCzerwony;
    // The stroke is 2 pixels wide in rows 3 to 9 of the key and the dot fills rows 11 and 12,
    // which leaves row 10 as the gap.
    C.FillRect({x + 7, y + 3, x + 9, y + 10});
    C.FillRect({x + 7, y + 11, x + 9, y + 13});
}

// Holds only a reference to the device, so it must not outlive the paint call that makes it.
struct TKolory {
    const TUZKRASP& R;
    // A flashing colour in the dark half of the cycle shows the face.
    TColor Miga(TColor Kolor) const { return R.Miga() ? Kolor : clBtnFace; }
};

void RysujPrzeglad(const TUZKRASP& R, TOUCanvas& C)
{
    const TKolory k{R};
    const int32_t W = C.Width();
    Czcionka(C, 8, false);
    // c is the width of the eight lamp columns and f that of the description column, which takes
    // up the rounding so the row keeps its full length. For W = 800, c is 76 and f is 720 - 608 =
    // 112; the last lamp starts at 717 and ends at 793, which is W - 7.
    const int32_t c = static_cast<int32_t>(std::nearbyint((W - 80) / 9.4736842105));
    const int32_t f = W - 80 - 8 * c;
    for (int32_t s = 1; s <= 8; ++s) {
        const TRASPPrzejazd& p = R.Przejazdy[static_cast<std::size_t>(s)];
        // Crossings sit in slots 1 to 8 and an empty title marks a free one. The row position
        // comes from the slot number, so a free slot leaves a gap and the others do not move up:
        // slot 3 is always at 47 + 130 = 177.
        if (p.Tytul.empty()) continue;
        const int32_t y = 47 + 65 * (s - 1);
        RysujLampke(C, {9, y, f, 57}, clBtnFace, p.TekstPrzegladu);
        // Local control flashes orange while CzasLokalne is still above zero and is steady orange
        // at zero; automatic control is green.
        const TColor sterowanie = p.Lokalne ? (p.CzasLokalne > 0 ? k.Miga(kRASPPomaranczowy) : kRASPPomaranczowy)
                                            : kRASPZielony;
        // The order here is the order of the columns. The first fault flashes while the second is
        // steady, and the two track lamps work the other way round from the rest: they turn red
        // when the sensors are off.
        const std::array<std::pair<const char*, TColor>, 8> lampy = {{
            {"STEROWANIE", sterowanie},
            {"STAN", p.Ostrzeganie ? kRASPFioletowy : clBtnFace},
            {"WYZEROWANIE", p.Wyzerowano ? kRASPFioletowy : clBtnFace},
            {"USTERKA I", p.Usterka1 ? k.Miga(kRASPCzerwony) : clBtnFace},
            {"USTERKA II", p.Usterka2 ? kRASPCzerwony : clBtnFace},
            {"TRANSMISJA OK", clBtnFace},
            {"TOR I", p.CzujnikiT1 ? clBtnFace : kRASPCzerwony},
            {"TOR II", p.CzujnikiT2 ? clBtnFace : kRASPCzerwony},
        }};
        for (int32_t i = 0; i < 8; ++i)
            RysujLampke(C, {17 + f + (c + 8) * i, y, c, 57}, lampy[static_cast<std::size_t>(i)].second,
                        lampy[static_cast<std::size_t>(i)].first);
    }
}

void RysujSD(const TUZKRASP& R, TOUCanvas& C, const TRASPSD& S, int32_t Os)
{
    // S.X counts from the axis of the road, S.Y from the top of the picture.
    const int32_t x = Os + S.X;
    const int32_t y = S.Y;
    // The sign of K turns the signal round. With K = 1 lamp A spans x + 1 to x + 25 and the name
    // is centred 26 pixels above the middle; with K = -1 both change sides.
    const int32_t K = S.Kierunek;
    C.Pen.Color = 0x000000;
    C.Pen.Width = 1;
    C.Brush.Style = bsSolid;
    C.Brush.Color = kRASPSzary;
    C.Ellipse(x - 32, y - 16, x, y + 16);
    C.Ellipse(x, y - 16, x + 32, y + 16);
    // Drawn after the two ellipses, this joins them into one body and wipes out the arcs that meet
    // in the middle.
    C.FillRect({x - 16, y - 16, x + 16, y + 16});
    const auto lampa = [&](int32_t x1, int32_t x2, bool Swieci) {
        // With a negative K the ends arrive in reverse order, so they are sorted before drawing.
        C.Brush.Color = Swieci ? kRASPCzerwony : kRASPTlo;
        C.Ellipse(std::min(x1, x2), y - 11, std::max(x1, x2), y + 11);
    };
    // The lamps follow different phases of the flash, so two enabled lamps light in turn and not
    // together.
    lampa(x + K, x + 25 * K, S.LampaA && R.Miga());
    lampa(x - K, x - 25 * K, S.LampaB && R.MigaPrzeciwnie());
    C.Brush.Style = bsClear;
    const int32_t ty = y - 26 * K;
    C.TextOut(x - C.TextWidth(S.Nazwa) / 2, ty - C.TextHeight(S.Nazwa) / 2, S.Nazwa);
}

void RysujRg(const TUZKRASP& R, TOUCanvas& C, const TRASPRg& B, int32_t Os)
{
    const int32_t x = Os + B.X;
    const int32_t y = B.Y;
    // kx and ky mirror the whole barrier about its base point. Every rectangle below therefore
    // sorts its corners with min and max, and adds 1 because the right and bottom edges are left
    // out.
    const int32_t kx = B.KierunekX;
    const int32_t ky = B.KierunekY;
    C.Pen.Color = 0x000000;
    C.Pen.Width = 1;
    C.Brush.Style = bsSolid;
    TColor slup = kRASPSzary;
    // Open is tested first and gives a steady violet post. Closed gives a steady grey one, and a
    // barrier that is neither flashes between the two.
    if (B.Otwarta) slup = kRASPFioletowy;
    else if (!B.Zamknieta && R.Miga()) slup = kRASPFioletowy;
    C.Brush.Color = slup;
    C.Rectangle(std::min(x, x + 25 * kx), std::min(y, y - 41 * ky), std::max(x, x + 25 * kx) + 1,
                std::max(y, y - 41 * ky) + 1);
    C.Brush.Color = kRASPSzary;
    // The arm has three pictures: upright when open, level when closed and slanted in between. The
    // slanted one is a polygon, which needs no sorting of corners when it is mirrored.
    if (B.Otwarta) {
        C.Rectangle(std::min(x + kx, x - 4 * kx), std::min(y - 41 * ky, y - 90 * ky), std::max(x + kx, x - 4 * kx) + 1,
                    std::max(y - 41 * ky, y - 90 * ky) + 1);
    } else if (B.Zamknieta) {
        C.Rectangle(std::min(x + kx, x - 48 * kx), std::min(y - 41 * ky, y - 46 * ky),
                    std::max(x + kx, x - 48 * kx) + 1, std::max(y - 41 * ky, y - 46 * ky) + 1);
    } else {
        const std::array<TPoint, 4> drag = {{{x + kx, y - 43 * ky},
                                             {x - 31 * kx, y - 75 * ky},
                                             {x - 34 * kx, y - 72 * ky},
                                             {x - 2 * kx, y - 40 * ky}}};
        C.Polygon(drag);
    }
    C.Brush.Style = bsClear;
    // The name is drawn without bold, and the font is then put back because the elements drawn
    // later use the font set by RysujPrzejazd.
    const TOUFont f = C.Font;
    C.Font.Style = 0;
    C.TextOut(std::min(x, x + 25 * kx) + 4, std::min(y, y - 41 * ky) + 8, B.Nazwa);
    C.Font = f;
}

// A TOP: a board on a mast with two orange lamps above two white ones.
void RysujTOP(TOUCanvas& C, const TRASPTOP& T, int32_t W)
{
    // A negative X counts from the right edge, so -60 on a picture 800 wide means 740.
    const int32_t x = T.X < 0 ? W + T.X : T.X;
    const int32_t y = T.Y;
    const int32_t kx = T.KierunekX;
    const int32_t ky = T.KierunekY;
    C.Pen.Color = 0x000000;
    C.Pen.Width = 1;
    C.Brush.Style = bsSolid;
    C.Brush.Color = kRASPSzary;
    // The mast from the point to the board, the board 18 x 30 beyond it.
    C.Rectangle(std::min(x, x + 2 * kx), std::min(y, y - 12 * ky), std::max(x, x + 2 * kx) + 1,
                std::max(y, y - 12 * ky) + 1);
    const int32_t bx = x - 8;
    // The near edge of the board meets the end of the 12 pixel mast: for ky above zero it spans y
    // - 42 to y - 12, otherwise it starts at y + 12.
    const int32_t by = ky > 0 ? y - 42 : y + 12;
    C.Rectangle(bx, by, bx + 18, by + 30);
    const auto lampa = [&](int32_t lx, int32_t ly, bool Swieci, TColor Kolor) {
        C.Brush.Color = Swieci ? Kolor : kRASPTlo;
        C.Ellipse(lx, ly, lx + 7, ly + 7);
    };
    lampa(bx + 1, by + 3, T.Pomaranczowe, kRASPPomaranczowy);
    lampa(bx + 10, by + 3, T.Pomaranczowe, kRASPPomaranczowy);
    lampa(bx + 1, by + 19, T.Biale, 0xFFFFFF);
    lampa(bx + 10, by + 19, T.Biale, 0xFFFFFF);
    C.Brush.Style = bsClear;
    const int32_t ty = ky > 0 ? by - 47 + 30 : by + 47;
    C.TextOut(bx + 9 - C.TextWidth(T.Nazwa) / 2, ty, T.Nazwa);
    static_cast<void>(kx);
}

void RysujPrzejazd(const TUZKRASP& R, TOUCanvas& C, const TRASPPrzejazd& p)
{
    const TKolory k{R};
    const int32_t W = C.Width();
    const int32_t H = C.Height();
    // Sunken frames around the panel area and the log.
    Ramka(C, 9, 41, W - 9, H - 50, clBtnShadow, clBtnHighlight);
    Ramka(C, 10, 42, W - 10, H - 51, 0x000000, clBtnFace);
    // The log itself is not drawn here, only the frame around its area.
    if (R.DziennikWidoczny()) {
        const int32_t x = 11;
        const int32_t y = R.GoraDziennika();
        Ramka(C, x - 2, y - 2, x + R.SzerDziennika() + 1, y + R.WysDziennika() + 1, clBtnShadow, clBtnHighlight);
    }

    Czcionka(C, 8, false);
    bool rogatki = false;
    // A barrier slot with a negative number is unused. One used slot is enough to show the drive
    // and arm keys.
    for (const TRASPRg& b : p.Rg) rogatki = rogatki || b.Nr >= 0;
    const auto klawisz = [&](int32_t Typ, const char* Tekst, TColor Kolor) {
        // Types 2 to 5 are the on and off keys of the two tracks. On a reversed crossing with two
        // tracks they trade boxes, as the track labels below do.
        const bool zamiana = Typ >= 2 && Typ <= 5 && p.Odwrocony && p.DwaTory;
        RysujKlawisz(C, PolePrzycisku(Typ, zamiana), Kolor, false, false, Tekst);
    };
    // Colour of a command that is chosen but not yet in effect: flashing blue. Most command keys
    // test the actual state first, so the blue shows only while the state still differs.
    const auto wybrany = [&](bool Wyb) { return Wyb ? k.Miga(kRASPNiebieski) : clBtnFace; };
    klawisz(7, "Awaria SYSTEMU", p.AwariaSystemu ? kRASPCzerwony : clBtnFace);
    klawisz(8, "Awaria CZUJNIKÓW", p.AwariaCzujnikow ? kRASPCzerwony : clBtnFace);
    if (rogatki) {
        klawisz(9, "Awaria NAPĘDU", p.AwariaNapedu ? kRASPCzerwony : clBtnFace);
        klawisz(10, "Wyłam. DRĄGA", clBtnFace);
    }
    klawisz(11, "Awaria SYGNALIZAT.", p.AwariaSygnalizacji ? kRASPCzerwony : clBtnFace);
    klawisz(12, "Rozładowane AKUM.", clBtnFace);
    klawisz(13, "Brak transm.", clBtnFace);
    if (p.SRKLewa || p.SRKPrawa) klawisz(14, "Awaria SRK", clBtnFace);
    klawisz(0, "Zezwolenie na ster. LOKALNE",
            p.Lokalne ? (p.CzasLokalne > 0 ? k.Miga(kRASPPomaranczowy) : kRASPPomaranczowy) : wybrany(p.WybLokalne));
    klawisz(1, "Sterowanie AUTOMATYCZNE", !p.Lokalne ? kRASPZielony : wybrany(p.WybAutomat));
    if (p.DwaTory) {
        klawisz(4, "T2  ZAŁ.", p.CzujnikiT2 ? kRASPZielony : wybrany(p.WybZalT2));
        klawisz(5, "T2  WYŁ.", !p.CzujnikiT2 ? kRASPCzerwony : wybrany(p.WybWylT2));
    }
    klawisz(2, "T1  ZAŁ.", p.CzujnikiT1 ? kRASPZielony : wybrany(p.WybZalT1));
    klawisz(3, "T1  WYŁ.", !p.CzujnikiT1 ? kRASPCzerwony : wybrany(p.WybWylT1));
    // Here the choice comes before the state: a new reset flashes blue even when the crossing is
    // already reset.
    klawisz(6, "ZEROWANIE",
            p.Wyzerowano && !p.WybZerowanie ? kRASPFioletowy : wybrany(p.WybZerowanie));

    // The tracks: bands of section rectangles, red where occupied.
    Czcionka(C, 10, true, "Verdana");
    C.Pen.Color = 0x000000;
    C.Pen.Width = 1;
    // s is the width of the two outer sections and m the middle one, which takes the rounding. For
    // W = 800 these are 182 and 176, the road axis os is 222 + 182 + 88 = 492, and the right end
    // is 764, or W - 36.
    const int32_t s = static_cast<int32_t>(std::nearbyint((W - 260) / 2.9615384615));
    const int32_t m = W - 260 - 2 * s;
    const int32_t os = 222 + s + m / 2;
    // An SRK section takes its 14 pixels from the outer section beside it, so the total length of
    // the track stays the same.
    const int32_t eL = p.SRKLewa ? 14 : 0;
    const int32_t eR = p.SRKPrawa ? 14 : 0;
    // Baza is the first of three neighbouring entries in Odcinki and BazaSRK the first of two in
    // WlaczSRK. The lower band reads 0 to 2 and 0 to 1, the upper one 3 to 5 and 2 to 3.
    const auto pasek = [&](int32_t y, int32_t Baza, int32_t BazaSRK) {
        const auto prostokat = [&](int32_t x1, int32_t x2, bool Zajety) {
            C.Brush.Style = bsSolid;
            C.Brush.Color = Zajety ? kRASPCzerwony : 0xFFFFFF;
            C.Rectangle(x1, y, x2 + 1, y + 5);
        };
        if (p.SRKLewa) prostokat(220, 218 + eL, p.WlaczSRK[static_cast<std::size_t>(BazaSRK)]);
        prostokat(220 + eL, 220 + s, p.Odcinki[static_cast<std::size_t>(Baza)]);
        prostokat(222 + s, 222 + s + m, p.Odcinki[static_cast<std::size_t>(Baza + 1)]);
        prostokat(224 + s + m, 224 + 2 * s + m - eR, p.Odcinki[static_cast<std::size_t>(Baza + 2)]);
        if (p.SRKPrawa) prostokat(226 + 2 * s + m - eR, 224 + 2 * s + m, p.WlaczSRK[static_cast<std::size_t>(BazaSRK + 1)]);
    };
    pasek(321, 0, 0);
    if (p.DwaTory) pasek(274, 3, 2);
    C.Brush.Style = bsClear;
    C.TextOut(224 + 2 * s + m - 68, 306, p.Odwrocony && p.DwaTory ? "TOR 2" : "TOR 1");
    if (p.DwaTory) C.TextOut(245, 277, p.Odwrocony ? "TOR 1" : "TOR 2");
    // The four section ends where the sensor labels are centred, from left to right.
    const std::array<int32_t, 4> granice = {220, 222 + s, 224 + s + m, 224 + 2 * s + m};
    // Skrzynki names the CT entry for each section end, from left to right. With Nad set, y is the
    // bottom of the text instead of its top.
    const auto etykiety = [&](const std::array<int32_t, 4>& Skrzynki, int32_t y, bool Nad) {
        for (std::size_t i = 0; i < 4; ++i) {
            const TRASPCT& c = p.CT[static_cast<std::size_t>(Skrzynki[i])];
            if (c.Nr < 0) continue;
            const int32_t ty = Nad ? y - C.TextHeight(c.Etykieta) : y;
            C.TextOut(granice[i] - C.TextWidth(c.Etykieta) / 2, ty, c.Etykieta);
        }
    };
    // Reversing mirrors the order of the boxes. With two tracks it also swaps the bands, so the
    // lower one gets boxes 4 to 7 and the upper one 3 to 0.
    if (!p.Odwrocony) etykiety({0, 1, 2, 3}, 329, false);
    else if (!p.DwaTory) etykiety({3, 2, 1, 0}, 329, false);
    else etykiety({4, 5, 6, 7}, 329, false);
    if (p.DwaTory) {
        if (p.Odwrocony) etykiety({3, 2, 1, 0}, 250, true);
        else etykiety({7, 6, 5, 4}, 250, true);
    }
    // The two road edges run parallel, 58 pixels apart, and cross both bands on a slant.
    C.Pen.Color = 0x000000;
    C.MoveTo(os - 18, 234);
    C.LineTo(os - 40, 366);
    C.MoveTo(os + 40, 234);
    C.LineTo(os + 18, 366);
    const std::string& lewy = p.Odwrocony ? p.Kier2 : p.Kier1;
    const std::string& prawy = p.Odwrocony ? p.Kier1 : p.Kier2;
    // The direction names are centred on the outer sections without their SRK parts.
    const int32_t xl = (220 + eL + 220 + s) / 2;
    const int32_t xp = (224 + s + m + 224 + 2 * s + m - eR) / 2;
    C.TextOut(xl - C.TextWidth(lewy) / 2, 291, lewy);
    C.TextOut(xp - C.TextWidth(prawy) / 2, 291, prawy);

    // The field elements, each only when the crossing has it.
    for (const TRASPSD& sd : p.SD) {
        if (sd.Nr >= 0) RysujSD(R, C, sd, os);
    }
    for (const TRASPRg& rg : p.Rg) {
        if (rg.Nr >= 0) RysujRg(R, C, rg, os);
    }
    for (const TRASPTOP& t : p.TOP) {
        if (t.Nr >= 0) RysujTOP(C, t, W);
    }
}

}  // namespace

void RysujRASP(const TUZKRASP& R, TOUCanvas& C)
{
    const int32_t W = C.Width();
    const int32_t H = C.Height();
    C.Pen.Style = psSolid;
    C.Pen.Width = 1;
    C.Brush.Style = bsSolid;
    C.Brush.Color = kRASPTlo;
    C.FillRect({0, 0, W, H});
    Czcionka(C, 10, false);
    C.Brush.Color = clBtnFace;
    C.FillRect({8, 8, W - 8, 38});
    C.Brush.Style = bsClear;
    // Wybrany is 0 for the overview; otherwise it is used directly as the slot index, so it must
    // lie inside the array.
    const TRASPPrzejazd* wybrany = R.Wybrany != 0 ? &R.Przejazdy[R.Wybrany] : nullptr;
    C.TextOut(20, 15, wybrany == nullptr ? "URZĄDZENIE ZDALNEJ KONTROLI RASP-UZK"
                                         : "Samoczynna sygnalizacja przejazdowa " + wybrany->Tytul);
    // Each status lamp is lit except in its own phase: red goes dark in phase 1, green in 3 and
    // blue in 5.
    RysujKlawisz(C, {W - 111, 16, 19, 16}, R.Faza == 1 ? clBtnFace : kRASPCzerwony, true, false, "");
    RysujKlawisz(C, {W - 90, 16, 19, 16}, R.Faza == 3 ? clBtnFace : kRASPZielony, true, false, "");
    RysujKlawisz(C, {W - 69, 16, 19, 16}, R.Faza == 5 ? clBtnFace : kRASPNiebieski, true, false, "");
    RysujIkone(C, W - 28, 15);

    if (wybrany == nullptr) RysujPrzeglad(R, C);
    else RysujPrzejazd(R, C, *wybrany);

    // The panel code can leave the brush clear, so it is made solid again before the tab strip is
    // filled.
    C.Brush.Style = bsSolid;
    C.Brush.Color = clBtnFace;
    C.FillRect({8, H - 47, W - 8, H - 8});
    Czcionka(C, 8, true);
    for (int32_t s = 1; s <= 8; ++s) {
        const TRASPPrzejazd& p = R.Przejazdy[static_cast<std::size_t>(s)];
        if (p.Tytul.empty()) continue;
        TColor kolor = clBtnFace;
        // The first fault outranks the second, so a crossing with both flashes.
        if (p.Usterka1) kolor = R.Miga() ? kRASPCzerwony : clBtnFace;
        else if (p.Usterka2) kolor = kRASPCzerwony;
        RysujKlawisz(C, {13 + 87 * (s - 1), H - 42, 84, 31}, kolor, false, R.Wybrany == s, p.TekstZakladki);
    }
    // This is the place a ninth tab would take: 13 + 87 * 8 = 709.
    RysujKlawisz(C, {709, H - 42, 84, 31}, clBtnFace, false, R.Wybrany == 0, "Wszystkie");
    Czcionka(C, 10, false);
    C.Brush.Style = bsClear;
    // Aligned right: the text ends 22 pixels from the edge whatever its length, measured in the
    // font set just above.
    C.TextOut(W - 22 - C.TextWidth(R.CzasTekst), H - 36, R.CzasTekst);
}
