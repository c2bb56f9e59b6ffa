// The desk picture: lamps, slot lamps, counters, animation frames, gauges,
// seals and hands drawn from synthetic sprite sheets, and the painted
// control with hands, labels and plates, checked on pixels.

#include "desks/relay/draw/pulpit_obraz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "desks/relay/draw/pulpit_piksele.h"
#include "tests/desks/relay/pulpit_wspolne.h"
#include "tests/support/qt_env.h"

namespace pulpit_obraz_test {

namespace {

constexpr TColor Bialy = 0xFFFFFF;
constexpr TColor Tlo = 0xC8C8C8;  // the desk's grey

TColor Piksel(const QImage& Obraz, int32_t x, int32_t y)
{
    return KolorPiksela(Obraz.pixel(x, y));
}

TColor Rgb(int32_t r, int32_t g, int32_t b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }

void Ustaw(QImage& Obraz, int32_t x, int32_t y, TColor Kolor) { Obraz.setPixel(x, y, PikselKoloru(Kolor)); }

int32_t IleKoloru(const QImage& Obraz, TColor Kolor)
{
    int32_t n = 0;
    for (int32_t y = 0; y < Obraz.height(); ++y)
        for (int32_t x = 0; x < Obraz.width(); ++x) n += Piksel(Obraz, x, y) == Kolor;
    return n;
}

// The lamp sheet: cell (column c, row r) of 13 x 13 in the colour
// (16 c, 40 r, 200), its pixel (2, 1) marked (255, 0, 0) and its column 12
// white. The counter digit strip around (144, 110) tells where each pixel
// came from: red = x - 100, green = y, blue 77.
QImage ArkuszLamp()
{
    QImage a = ObrazPulpitu(200, 130);
    for (int32_t r = 0; r < 8; ++r)
        for (int32_t c = 0; c < 14; ++c)
            for (int32_t y = 0; y < 13; ++y)
                for (int32_t x = 0; x < 13; ++x) {
                    if (c * 13 + x >= 130 && r * 13 + y >= 95) continue;
                    TColor k = Rgb(16 * c, 40 * r, 200);
                    if (x == 2 && y == 1) k = Rgb(255, 0, 0);
                    if (x == 12) k = Bialy;
                    Ustaw(a, c * 13 + x, r * 13 + y, k);
                }
    for (int32_t y = 95; y < 125; ++y)
        for (int32_t x = 130; x < 200; ++x) Ustaw(a, x, y, Rgb(x - 100, y, 77));
    return a;
}

// The slot sheet: cells of 37 in the colour (40 c + 10, 10 r + 5, 60), the
// pixel (1, 0) of each cell (250, 250, 250), the pixel (3, 0) (10, 5, 0),
// the pixel (0, 1) pure white.
QImage ArkuszSzczelin()
{
    QImage a = ObrazPulpitu(5 * 37, 15 * 37);
    for (int32_t r = 0; r < 15; ++r)
        for (int32_t c = 0; c < 5; ++c)
            for (int32_t y = 0; y < 37; ++y)
                for (int32_t x = 0; x < 37; ++x) {
                    TColor k = Rgb(40 * c + 10, 10 * r + 5, 60);
                    if (x == 1 && y == 0) k = Rgb(250, 250, 250);
                    if (x == 3 && y == 0) k = Rgb(10, 5, 0);
                    if (x == 0 && y == 1) k = Bialy;
                    Ustaw(a, c * 37 + x, r * 37 + y, k);
                }
    return a;
}

class PulpitObraz : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        QImage tlo = ObrazPulpitu(640, 480);
        tlo.fill(PikselKoloru(Tlo));
        o.UstawTlo(tlo);
        o.UstawPodswKn(ArkuszLamp());
        o.UstawPodswSz(ArkuszSzczelin());
    }

    TPulpit p;
    TPulpitObraz o{p};
};

TEST_F(PulpitObraz, SettingTheDeskPictureSizesTheControl)
{
    EXPECT_EQ(p.Szerokosc(), 640);
    EXPECT_EQ(p.Wysokosc(), 480);
    EXPECT_EQ(o.Tlo().format(), QImage::Format_RGB32);
    // The program's pictures are there: a 250 x 31 seal sheet, hands of
    // 17 x 23 with red around them.
    EXPECT_EQ(o.Plomby().size(), QSize(250, 31));
    EXPECT_EQ(o.Reka(true, false).size(), QSize(17, 23));
    EXPECT_EQ(Piksel(o.Reka(false, false), 0, 0), 0x0000FF);
    EXPECT_EQ(Piksel(o.Reka(false, true), 16, 0), 0x0000FF);
}

TEST_F(PulpitObraz, LampsShowTheirCodeColumn)
{
    p.WczytajUklad(Linie("kn 4 4 2 3 0 A\nkn 7 4 2 3 1 B"), "", false, false, 0, 0);
    // Lamp A: centre (57, 57), sprite corner (57 - 7 + 1, ...) = (51, 51);
    // colour 3 starts dark: column 6 of row 2.
    EXPECT_EQ(Piksel(o.Tlo(), 51 + 5, 51 + 5), Rgb(96, 80, 200));
    EXPECT_EQ(Piksel(o.Tlo(), 51 + 2, 51 + 1), Rgb(255, 0, 0));
    EXPECT_EQ(Piksel(o.Tlo(), 51 + 12, 51 + 5), Tlo);  // white is transparent
    p.KnWlacz(0);
    EXPECT_EQ(Piksel(o.Tlo(), 51 + 5, 51 + 5), Rgb(112, 80, 200));
    // A burnt bulb shows the dark picture again.
    p.PrzepalKn(0, 7);
    EXPECT_EQ(Piksel(o.Tlo(), 51 + 5, 51 + 5), Rgb(96, 80, 200));
    // Lamp B is turned a quarter clockwise: the marker (2, 1) of the cell
    // goes to (13 - 1 - 1, 2) = (11, 2).
    const int32_t bx = 95 - 6;
    EXPECT_EQ(Piksel(o.Tlo(), bx + 11, 51 + 2), Rgb(255, 0, 0));
    EXPECT_EQ(Piksel(o.Tlo(), bx + 2, 51 + 1), Rgb(96, 80, 200));
}

TEST_F(PulpitObraz, SpriteOrientationsAndBrightness)
{
    // The cell marker (1, 0) of a 37-pixel cell, by orientation.
    struct TPrzypadek {
        int32_t Orient;
        int32_t x, y;
    };
    const TPrzypadek przypadki[] = {{0, 1, 0},  {1, 36, 1}, {2, 35, 36}, {3, 0, 35},
                                    {4, 35, 0}, {5, 36, 35}, {6, 1, 36}, {7, 0, 1}, {9, 1, 0}};
    for (const TPrzypadek& c : przypadki) {
        QImage cel = ObrazPulpitu(37, 37);
        RysujSprite(ArkuszSzczelin(), 0, 0, 37, cel, 0, 0, c.Orient, 0);
        EXPECT_EQ(Piksel(cel, c.x, c.y), Rgb(250, 250, 250)) << c.Orient;
    }
    // Brightening never reaches white; darkening stops at black; white
    // stays white (and transparent).
    QImage cel = ObrazPulpitu(37, 37);
    cel.fill(PikselKoloru(Rgb(1, 2, 3)));
    RysujSprite(ArkuszSzczelin(), 0, 0, 37, cel, 0, 0, 0, 20);
    EXPECT_EQ(Piksel(cel, 1, 0), Rgb(254, 254, 254));
    EXPECT_EQ(Piksel(cel, 5, 5), Rgb(30, 25, 80));
    EXPECT_EQ(Piksel(cel, 0, 1), Rgb(1, 2, 3));
    RysujSprite(ArkuszSzczelin(), 0, 0, 37, cel, 0, 0, 0, -20);
    EXPECT_EQ(Piksel(cel, 3, 0), Rgb(0, 0, 0));
}

TEST_F(PulpitObraz, SpritesCutAtTheEdgesOfTheSheetAndOfThePicture)
{
    // Each pixel of the square: the sheet's pixel its orientation takes,
    // when both lie inside their pictures and the sheet's is not white.
    const QImage arkusz = ArkuszSzczelin();
    const auto Wzor = [&arkusz](QImage& Cel, int32_t sx, int32_t sy, int32_t Rozm, int32_t x, int32_t y, int32_t Orient) {
        for (int32_t j = 0; j < Rozm; ++j)
            for (int32_t i = 0; i < Rozm; ++i) {
                int32_t oi = i, oj = j;
                if (Orient == 3) {
                    oi = Rozm - 1 - j;
                    oj = i;
                }
                const int32_t ax = sx + oi, ay = sy + oj;
                if (x + i < 0 || y + j < 0 || x + i >= Cel.width() || y + j >= Cel.height()) continue;
                if (ax < 0 || ay < 0 || ax >= arkusz.width() || ay >= arkusz.height()) continue;
                const uint32_t p = arkusz.pixel(ax, ay) & 0xFFFFFFu;
                if (p != 0xFFFFFFu) Cel.setPixel(x + i, y + j, 0xFF000000u | p);
            }
    };
    struct TPrzypadek {
        int32_t sx, sy, x, y, Orient;
    };
    const TPrzypadek przypadki[] = {
        {0, 0, -3, -2, 0},   {37, 74, 30, 25, 0},   {5 * 37 - 20, 0, 4, 4, 0}, {-7, -9, 2, 3, 0},
        {0, 0, -3, -2, 9},   {37, 74, 30, 25, 3},   {5 * 37 - 20, 0, 4, 4, 3}, {-7, 15 * 37 - 30, 2, 3, 3},
        {40, 40, -40, 3, 0}, {40, 40, 3, 50, 0},
    };
    for (const TPrzypadek& c : przypadki) {
        QImage cel = ObrazPulpitu(48, 44);
        QImage wzor = ObrazPulpitu(48, 44);
        RysujSprite(arkusz, c.sx, c.sy, 37, cel, c.x, c.y, c.Orient, 0);
        Wzor(wzor, c.sx, c.sy, 37, c.x, c.y, c.Orient);
        EXPECT_TRUE(cel == wzor) << c.sx << "," << c.sy << " at " << c.x << "," << c.y << " turned " << c.Orient;
    }
}

TEST_F(PulpitObraz, SlotsTakeTheirRowColumnAndBrightness)
{
    p.WczytajUklad(Linie("sz 1 1 3 1 0 A\nsz 3 1 14 0 0 B\nsz 5 1 15 0 1 C\nsz 7 1 18 0 0 D"), "", false, false,
                   0, 0);
    const int32_t jas = p.Szczeliny()[0].Jasnosc;
    auto srodek = [&](int32_t kx) { return Piksel(o.Tlo(), kx * 38 + 1 + 10, 38 + 1 + 10); };
    // Dark: column 0 of row 3, without the brightness shift.
    EXPECT_EQ(srodek(1), Rgb(10, 35, 60));
    p.OpSz = 0;
    p.SzUstaw(0, 0);
    for (int32_t s : {1, 2, 4}) {
        p.SzUstaw(0, s);
        const int32_t kol = s == 1 ? 3 : s;  // Zam3: state 1 in column 3
        EXPECT_EQ(srodek(1), Rgb(std::clamp(40 * kol + 10 + jas, 0, 254), std::clamp(35 + jas, 0, 254),
                                 std::clamp(60 + jas, 0, 254)))
            << s;
    }
    // Single-colour kinds: 14 in row 13 column s, 15 in row 13 column s + 2.
    p.SzUstaw(1, 1);
    EXPECT_EQ(srodek(3), Rgb(50, 135, 60));
    p.SzUstaw(2, 1);
    EXPECT_EQ(srodek(5), Rgb(130, 135, 60));
    // Kind 18 draws nothing.
    p.SzUstaw(3, 1);
    EXPECT_EQ(srodek(7), Tlo);
    // Without the individual brightness the sheet's colour shows.
    p.LosoweSz = false;
    p.SzUstaw(0, 2);
    EXPECT_EQ(srodek(1), Rgb(90, 35, 60));
}

TEST_F(PulpitObraz, CountersRollAndShowTheirDrums)
{
    p.WczytajUklad(Linie("ln 1 1 0 12399 A\nln 1 4 2 5 B\nln 6 1 4 1234567 C\nln 6 4 3 1234567 D"), "", false,
                   false, 0, 0);
    const TPtMetryki& m = p.Metryki();
    // Where the pixel (i, j) of digit n of a counter came from in the strip.
    auto zrodlo = [&](int32_t d, int32_t i, int32_t j, int32_t obrot) {
        return Rgb(m.LnZrX + d * m.LnKrokZr + i - 100, m.LnZrY - obrot + j, 77);
    };
    auto sprawdz = [&](int32_t x0, int32_t y0, int32_t krok, const std::vector<int32_t>& cyfry,
                       const std::vector<int32_t>& obroty) {
        for (size_t n = 0; n < cyfry.size(); ++n)
            for (int32_t j : {0, 3, 6})
                EXPECT_EQ(Piksel(o.Tlo(), x0 + static_cast<int32_t>(n) * krok + 1, y0 + j),
                          zrodlo(cyfry[n], 1, j, obroty[n]))
                    << "digit " << n << " row " << j;
    };
    // Kind 0 at cell (1, 1): offset (8, 13). Input off: all in place.
    sprawdz(39 + 8, 39 + 13, 4, {1, 2, 3, 9, 9}, {0, 0, 0, 0, 0});
    // Input on: 3, 9, 9 move up by LnObrot; 1 and 2 stay.
    p.LnWlacz(0);
    sprawdz(39 + 8, 39 + 13, 4, {1, 2, 3, 9, 9}, {0, 0, 3, 3, 3});
    p.LnWylacz(0);
    sprawdz(39 + 8, 39 + 13, 4, {1, 2, 4, 0, 0}, {0, 0, 0, 0, 0});

    // Six digits show 234567, four digits 4567.
    sprawdz(6 * 38 + 1 + 6, 39 + 9, 4, {2, 3, 4, 5, 6, 7}, {0, 0, 0, 0, 0, 0});
    sprawdz(6 * 38 + 1 + 7, 4 * 38 + 1 + 15, 5, {4, 5, 6, 7}, {0, 0, 0, 0});

    // Kind 2 at cell (1, 4): the main row at (8, 14), above it the next
    // digits cut 2 pixels lower, below it the previous ones cut 1 lower.
    const int32_t x0 = 39 + 8;
    const int32_t y0 = 4 * 38 + 1 + 14;
    sprawdz(x0, y0, 4, {0, 0, 0, 0, 5}, {0, 0, 0, 0, 0});
    for (int32_t j = 0; j < m.LnWysPaska; ++j) {
        EXPECT_EQ(Piksel(o.Tlo(), x0 + 1, y0 - m.LnWysPaska + j), zrodlo(1, 1, j + 2, 0)) << j;
        EXPECT_EQ(Piksel(o.Tlo(), x0 + 16 + 1, y0 - m.LnWysPaska + j), zrodlo(6, 1, j + 2, 0)) << j;
        EXPECT_EQ(Piksel(o.Tlo(), x0 + 1, y0 + m.LnWysCyfry + j), zrodlo(9, 1, j + 1, 0)) << j;
        EXPECT_EQ(Piksel(o.Tlo(), x0 + 16 + 1, y0 + m.LnWysCyfry + j), zrodlo(4, 1, j + 1, 0)) << j;
    }
}

TEST_F(PulpitObraz, AnimationFrames)
{
    // Three frames of 10 x 10 in a grid of two per row at (20, 40) of the
    // add-on sheet; frame f in the colour (f * 50 + 10, 0, 0), its pixel
    // (0, 0) white.
    QImage dod = ObrazPulpitu(100, 100);
    for (int32_t f = 0; f < 3; ++f)
        for (int32_t y = 0; y < 10; ++y)
            for (int32_t x = 0; x < 10; ++x)
                Ustaw(dod, 20 + (f % 2) * 10 + x, 40 + (f / 2) * 10 + y,
                      x == 0 && y == 0 ? Bialy : Rgb(f * 50 + 10, 0, 0));
    o.UstawDodatki(dod);
    p.WczytajUklad(Linie("anim 300 200 10 10 20 35 3 2 1 A"), "", false, false, 0, 5);
    EXPECT_EQ(Piksel(o.Tlo(), 305, 205), Rgb(60, 0, 0));
    EXPECT_EQ(Piksel(o.Tlo(), 300, 200), Tlo);
    p.AnimUstaw(0, 2);
    EXPECT_EQ(Piksel(o.Tlo(), 305, 205), Rgb(110, 0, 0));
    p.AnimUstaw(0, 0);
    EXPECT_EQ(Piksel(o.Tlo(), 305, 205), Rgb(10, 0, 0));
}

TEST_F(PulpitObraz, AntialiasedLines)
{
    QImage c = ObrazPulpitu(40, 40);
    c.fill(PikselKoloru(Bialy));
    // Width 1: the pixel on the line takes the full colour, one pixel away
    // keeps its old colour; the ends are round (nothing beyond them).
    LiniaAA(c, 0x000000, 1, 5, 10, 30, 10);
    EXPECT_EQ(Piksel(c, 15, 10), 0x000000);
    EXPECT_EQ(Piksel(c, 15, 9), Bialy);
    EXPECT_EQ(Piksel(c, 15, 11), Bialy);
    EXPECT_EQ(Piksel(c, 5, 10), 0x000000);
    EXPECT_EQ(Piksel(c, 4, 10), Bialy);
    EXPECT_EQ(Piksel(c, 31, 10), Bialy);
    // Width 3: h = 1, distance 1 is still full, 1.5 is half.
    LiniaAA(c, 0x0000FF, 3, 20, 5, 20, 35);
    EXPECT_EQ(Piksel(c, 21, 20), 0x0000FF);
    EXPECT_EQ(Piksel(c, 22, 20), Bialy);
    // A steep line of a single point draws nothing; one outside draws nothing.
    QImage d = ObrazPulpitu(10, 10);
    d.fill(PikselKoloru(Bialy));
    LiniaAA(d, 0, 3, 5, 5, 5, 5);
    LiniaAA(d, 0, 1, -5, -5, -3, 20);
    EXPECT_EQ(IleKoloru(d, Bialy), 100);
    // Half a pixel of distance: half the colour, rounded.
    QImage e = ObrazPulpitu(10, 10);
    e.fill(PikselKoloru(Bialy));
    LiniaAA(e, 0, 1, 0, 4.5, 9, 4.5);
    EXPECT_EQ(Piksel(e, 5, 4), Rgb(128, 128, 128));
}

TEST_F(PulpitObraz, GaugePointerOverItsBackground)
{
    // Overlay picture 21 x 21 at (50, 0) of the add-ons: white but for its
    // top-left pixel in green.
    QImage dod = ObrazPulpitu(100, 30);
    Ustaw(dod, 50, 0, 0x00FF00);
    o.UstawDodatki(dod);
    p.WczytajUklad(Linie("mier 100 100 21 21 10 10 8 1 255 180 0 0 50 0 M"), "", false, false, 0, 0);
    p.Krok(10, 10, 0);
    // Value 0 points left (180 degrees): red from the pivot leftwards.
    EXPECT_EQ(Piksel(o.Tlo(), 110 - 4, 110), 0x0000FF);
    EXPECT_EQ(Piksel(o.Tlo(), 110 + 4, 110), Tlo);
    EXPECT_EQ(Piksel(o.Tlo(), 100, 100), 0x00FF00);  // the overlay lies above
    p.MierUstaw(0, 1.0f);
    p.Krok(10, 10, 0);
    // Now to the right; the old pointer is gone with the saved background.
    EXPECT_EQ(Piksel(o.Tlo(), 110 + 4, 110), 0x0000FF);
    EXPECT_EQ(Piksel(o.Tlo(), 110 - 4, 110), Tlo);
    p.MierUstaw(0, 0.5f);
    p.Krok(10, 10, 0);
    EXPECT_EQ(Piksel(o.Tlo(), 110, 110 - 5), 0x0000FF);  // up: screen y falls

    // An arrow pointer at scale 2: a line of width 2 to Dl - 6, and a head
    // from Dl - 16 to the tip at Dl - 4, 6 pixels to each side.
    TPulpit q;
    q.Skala = 2.0f;
    TPulpitObraz oq(q);
    QImage tlo = ObrazPulpitu(60, 60);
    tlo.fill(PikselKoloru(Bialy));
    oq.UstawTlo(tlo);
    q.WczytajUklad(Linie("mier 0 0 60 60 10 30 40 -1 0 0 0 0 -1 0 M"), "", false, false, 0, 0);
    q.Krok(10, 10, 0);
    EXPECT_EQ(Piksel(oq.Tlo(), 20, 30), 0x000000);
    EXPECT_EQ(Piksel(oq.Tlo(), 40, 31), 0x000000);  // inside the head
    EXPECT_EQ(Piksel(oq.Tlo(), 40, 36), Bialy);
    EXPECT_EQ(Piksel(oq.Tlo(), 48, 30), Bialy);  // past the tip
}

TEST_F(PulpitObraz, SealsBlendThroughTheirMasks)
{
    // Seal pictures in (50, 60, 70); masks: columns 0..9 of a cell 0 (the
    // seal), 10 half (128), 11..24 255 (the desk).
    QImage pl = ObrazPulpitu(250, 31);
    for (int32_t y = 0; y < 31; ++y)
        for (int32_t x = 0; x < 125; ++x) {
            Ustaw(pl, x, y, Rgb(50, 60, 70));
            const int32_t k = x % 25;
            const int32_t m = k < 10 ? 0 : k == 10 ? 128 : 255;
            Ustaw(pl, 125 + x, y, Rgb(m, m, m));
        }
    o.UstawPlomby(pl);
    p.WczytajUklad(Linie("button -101 -51 3 0 0 0 A"), "", false, false, 0, 0);
    // Spot of button A: (100 - 13 + 1, 50 - 6) = (88, 44).
    EXPECT_EQ(Piksel(o.Tlo(), 88 + 3, 44 + 20), Rgb(50, 60, 70));
    EXPECT_EQ(Piksel(o.Tlo(), 88 + 10, 44 + 20),
              Rgb(static_cast<int32_t>(std::nearbyint(128 / 255.0 * (200 - 50) + 50)),
                  static_cast<int32_t>(std::nearbyint(128 / 255.0 * (200 - 60) + 60)),
                  static_cast<int32_t>(std::nearbyint(128 / 255.0 * (200 - 70) + 70))));
    EXPECT_EQ(Piksel(o.Tlo(), 88 + 20, 44 + 20), Tlo);
    const QImage zPlomba = o.Tlo().copy();
    p.WymazPlombe(0);
    EXPECT_EQ(Piksel(o.Tlo(), 88 + 3, 44 + 20), Tlo);
    p.RysujPlombe(0);
    EXPECT_EQ(o.Tlo(), zPlomba);  // wiped and drawn again: exactly as before
}

TEST_F(PulpitObraz, PaintingShowsHandsOverTheDeskPicture)
{
    p.WczytajUklad(Linie("button -101 -51 0 0 0 0 A\nbutton -201 -51 0 0 0 0 B"), "", false, false, 0, 0);
    // Nothing over the desk: the desk picture itself.
    EXPECT_EQ(&o.Maluj(), &o.Tlo());
    // The hand picture as the painted control should show it, red showing
    // the desk; true when it does.
    auto reka = [&](const QImage& Widok, const QImage& Reka, int32_t x0, int32_t y0) {
        bool zgodne = true;
        int32_t widoczne = 0;
        for (int32_t y = 0; y < Reka.height(); ++y)
            for (int32_t x = 0; x < Reka.width(); ++x) {
                const TColor r = Piksel(Reka, x, y);
                zgodne = zgodne && Piksel(Widok, x0 + x, y0 + y) == (r == 0x0000FF ? Tlo : r);
                widoczne += r != 0x0000FF;
            }
        return zgodne && widoczne > 20;
    };
    // Button A pressed from outside: hand number 1 (odd), so the mirrored
    // "BHANDPULL" picture, 6 pixels right of (cx - 11, cy).
    p.WymusPrz(0, PozWcisniety);
    EXPECT_EQ(p.Przyciski()[0].NrReki, 1);
    const QImage& widok = o.Maluj();
    EXPECT_NE(&widok, &o.Tlo());
    EXPECT_TRUE(reka(widok, o.Reka(true, true), 100 - 11 + 6, 50));
    // Button B pulled: number 2, the plain "BHANDPUSH" at (cx - 11, cy - 1).
    p.WymusPrz(1, PozWyciagniety);
    EXPECT_EQ(p.Przyciski()[1].NrReki, 2);
    EXPECT_TRUE(reka(o.Maluj(), o.Reka(false, false), 200 - 11, 50 - 1));
    // Hands are never drawn into the desk picture.
    EXPECT_EQ(IleKoloru(o.Tlo(), Tlo), 640 * 480);
    // With IOPokazKur off no hand is shown.
    p.IOPokazKur = false;
    EXPECT_EQ(&o.Maluj(), &o.Tlo());
}

TEST_F(PulpitObraz, PaintingShowsLabels)
{
    p.DodajOpis(300, 200, "Tor\\n2", 0x00FFFF, 0x000000, "Arial", 9, 3, true, true);
    const TPtOpis& op = p.Opisy()[0];
    EXPECT_GT(op.Szer, 2 * 5);
    EXPECT_GT(op.Wys, 2 * 5);
    const QImage& widok = o.Maluj();
    // The frame is round(2 * Skala) = 2 rectangles in the text colour.
    EXPECT_EQ(Piksel(widok, op.X, op.Y + op.Wys / 2), 0x000000);
    EXPECT_EQ(Piksel(widok, op.X + 1, op.Y + op.Wys / 2), 0x000000);
    EXPECT_EQ(Piksel(widok, op.X + 2, op.Y + op.Wys / 2), 0x00FFFF);
    EXPECT_EQ(Piksel(widok, op.X + op.Szer - 1, op.Y + op.Wys / 2), 0x000000);
    EXPECT_EQ(Piksel(widok, op.X + op.Szer, op.Y + op.Wys / 2), Tlo);
    // Some text pixels inside the margins.
    int32_t tekst = 0;
    for (int32_t y = op.Y + 5; y < op.Y + op.Wys - 5; ++y)
        for (int32_t x = op.X + 5; x < op.X + op.Szer - 5; ++x) tekst += Piksel(widok, x, y) != 0x00FFFF;
    EXPECT_GT(tekst, 10);
}

TEST_F(PulpitObraz, PlatesHangByStringsFromAButtonAbove)
{
    // Plate type 0 (95 x 52) in the add-on sheet: orange with a pure blue
    // (transparent) top-left corner.
    QImage dod = ObrazPulpitu(95 * 9 + 11, 60);
    for (int32_t y = 0; y < 52; ++y)
        for (int32_t x = 0; x < 95; ++x) Ustaw(dod, x, y, x < 3 && y < 3 ? 0xFF0000 : Rgb(255, 160, 0));
    o.UstawDodatki(dod);
    p.WczytajUklad(Linie("button -201 -101 0 0 0 0 A"), "", false, false, 0, 0);  // centre (200, 100)
    // Centre of the plate at (200, 146): corner (153, 121); hook level
    // 121 - 20 = 101, middle 153 + 47 = 200: button A is 1 pixel away.
    p.DodajTabl(200, 146, 0);
    const QImage& widok = o.Maluj();
    EXPECT_EQ(Piksel(widok, 153, 121), Tlo);  // blue is transparent
    EXPECT_EQ(Piksel(widok, 160, 140), Rgb(255, 160, 0));
    // Left string from the hook (153 + 12, 121 + 8) to (200 - 3, 100 - 3).
    const int32_t hx = 165, hy = 129, kx = 197, ky = 97;
    const int32_t sx = (hx + kx) / 2;
    const double sy = hy + (ky - hy) * static_cast<double>(sx - hx) / (kx - hx);
    TColor najciemniejszy = Bialy;
    for (int32_t y = static_cast<int32_t>(sy) - 1; y <= static_cast<int32_t>(sy) + 1; ++y)
        najciemniejszy = std::min(najciemniejszy, Piksel(widok, sx, y) & 0xFF);
    EXPECT_LT(najciemniejszy, 150);
    // The right string ends at (200 + 3, 97).
    EXPECT_LT(Piksel(widok, 203, 97) & 0xFF, 200);

    // Far from every button: no strings.
    TPulpit q;
    TPulpitObraz oq(q);
    oq.UstawTlo(o.Tlo());
    oq.UstawDodatki(dod);
    q.DodajTabl(400, 300, 0);
    const QImage& w2 = oq.Maluj();
    int32_t ciemne = 0;
    for (int32_t y = 240; y < 300 - 26; ++y)
        for (int32_t x = 350; x < 450; ++x) ciemne += (Piksel(w2, x, y) & 0xFF) < 150;
    EXPECT_EQ(ciemne, 0);
}

TEST_F(PulpitObraz, ACapThatFitsKeepsTheButtonUsable)
{
    QImage dod = ObrazPulpitu(95 * 9 + 11, 60);
    for (int32_t y = 0; y < 52; ++y)
        for (int32_t x = 0; x < 95; ++x) Ustaw(dod, x, y, Rgb(255, 160, 0));
    o.UstawDodatki(dod);
    // A button of radius 4 under an 11 x 11 cap: |1 - 4 * 2.8 / 11| < 0.4.
    p.WczytajUklad(Linie("button -201 -101 0 4 0 0 A"), "", false, false, 0, 0);
    p.DodajTabl(KotwPrzycisk, 0, 11);
    p.DodajTabl(200, 146, 0);
    const QImage& widok = o.Maluj();
    // r = round((4 + 1) * 0.6) = 3: the left string ends at (197, 97).
    EXPECT_LT(Piksel(widok, 197, 97) & 0xFF, 200);
}

}  // namespace

}  // namespace pulpit_obraz_test
