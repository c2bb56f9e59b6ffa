// The dispatcher-support cell painter probed pixel by pixel: background
// and grid lines, the header gradient from white to its colour, texts cut
// with "..." without splitting a character, the number frame, check boxes
// and ticks, the indicator's arrow, and the dark scheme with white text on
// a dark background.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/draw/canvas.h"
#include "tests/support/qt_env.h"
#include "timetable/draw/swdr_rysunek.h"
#include "timetable/swdr_forma.h"

namespace swdr_rysunek_test {

class SWDRRysunek : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        c.Brush = TOUBrush{0x123456, bsSolid};
        c.FillRect(TRect{0, 0, 200, 60});
        c.Font.SetSize(10);
    }
    // Does a dark pixel stand within the box?
    bool Ciemny(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, int32_t Prog = 100) const
    {
        for (int32_t y = Y0; y < Y1; ++y) {
            for (int32_t x = X0; x < X1; ++x) {
                const TColor p = c.Pixels(x, y);
                if (GetRValue(p) + GetGValue(p) + GetBValue(p) < 3 * Prog) return true;
            }
        }
        return false;
    }
    TOUCanvas c{200, 60};
    TSWDRKontekst k;
};

TEST_F(SWDRRysunek, APlainCellWithItsGridLines)
{
    TSWDRKomorka kom;
    kom.Tlo = 0xA8D2FF;
    kom.Pioro = kom.Tlo;
    kom.KolorLinii = 0x808080;
    kom.Tekst = "12:30";
    const TRect r{10, 10, 90, 31};
    RysujKomorkeSWDR(c, r, kom, k);
    EXPECT_EQ(c.Pixels(11, 11), 0xA8D2FF);
    EXPECT_EQ(c.Pixels(88, 29), 0xA8D2FF);
    EXPECT_EQ(c.Pixels(89, 10), 0x808080) << "the right grid line";
    EXPECT_EQ(c.Pixels(89, 30), 0x808080);
    EXPECT_EQ(c.Pixels(10, 30), 0x808080) << "the bottom grid line";
    EXPECT_EQ(c.Pixels(9, 30), 0x123456);
    EXPECT_EQ(c.Pixels(90, 20), 0x123456);
    EXPECT_TRUE(Ciemny(11, 11, 88, 29)) << "the text";
    // An empty cell keeps only its lines.
    TSWDRKomorka pusta;
    pusta.Pusta = true;
    pusta.KolorLinii = 0xE0E0E0;
    RysujKomorkeSWDR(c, TRect{100, 10, 150, 31}, pusta, k);
    EXPECT_EQ(c.Pixels(149, 15), 0xE0E0E0);
    EXPECT_EQ(c.Pixels(120, 15), 0x123456);
}

TEST_F(SWDRRysunek, AHeaderGradientRunsFromWhiteToItsColour)
{
    const TRect r{20, 10, 120, 31};
    RysujKomorke(c, r, 0x0D5455, -1, 0xFFFFFF, 0x0D5455, 0x0D5455, 0, true, "", k);
    EXPECT_EQ(c.Pixels(50, r.Top + 1), 0xFFFFFF) << "white at the top";
    EXPECT_EQ(c.Pixels(50, r.Bottom - 3), 0x0D5455) << "the colour at the bottom";
    const TColor srodek = c.Pixels(50, (r.Top + r.Bottom) / 2);
    EXPECT_GT(GetGValue(srodek), 0x54);
    EXPECT_LT(GetGValue(srodek), 0xFF);
    EXPECT_EQ(c.Pixels(r.Left, r.Top + 5), 0xFFFFFF) << "the light edge on the left";
    EXPECT_EQ(c.Pixels(r.Right - 2, r.Top + 5), 0xA0A0A0) << "the shade on the right";
    EXPECT_EQ(c.Pixels(50, r.Bottom - 2), 0xA0A0A0);
    EXPECT_EQ(c.Pixels(r.Right - 1, r.Top + 5), 0x000000) << "the black outline";
    EXPECT_EQ(c.Pixels(r.Left - 1, r.Top + 5), 0x000000);
    // Before 2011 the same call paints a plain header in its fill.
    k.Rok = 2010;
    RysujKomorke(c, TRect{20, 35, 120, 51}, 0x0D5455, -1, 0xFFFFFF, 0x008080, 0x008080, 0, true, "", k);
    EXPECT_EQ(c.Pixels(50, 36), 0x008080);
    EXPECT_EQ(c.Pixels(50, 48), 0x008080);
}

TEST_F(SWDRRysunek, TextsAreCutWithDotsWholeCharactersOnly)
{
    c.Font.SetSize(8);
    const std::string dlugi = "Z kierunku post.";
    const int32_t pelna = c.TextWidth(dlugi);
    EXPECT_EQ(TekstWKomorce(c, dlugi, pelna), dlugi);
    const std::string krotszy = TekstWKomorce(c, dlugi, pelna - 1);
    ASSERT_GE(krotszy.size(), 3u);
    EXPECT_EQ(krotszy.substr(krotszy.size() - 3), "...");
    EXPECT_LE(c.TextWidth(krotszy), pelna - 1);
    EXPECT_EQ(dlugi.rfind(krotszy.substr(0, krotszy.size() - 3), 0), 0u);
    // Polish letters are never split.
    const std::string polski = "łóźżółćę";
    for (int32_t w = 0; w < c.TextWidth(polski); ++w) {
        const std::string t = TekstWKomorce(c, polski, w);
        const std::string rdzen = t.substr(0, t.size() - 3);
        EXPECT_EQ(polski.rfind(rdzen, 0), 0u);
        EXPECT_EQ(rdzen.size() % 2, 0u) << "whole two-byte letters at width " << w;
    }
    EXPECT_EQ(TekstWKomorce(c, polski, 0), "...");
}

TEST_F(SWDRRysunek, FrameBoxesTicksAndTheIndicator)
{
    // The number frame: 4 pixels of its colour inside the cell.
    RysujKomorke(c, TRect{10, 10, 70, 31}, -1, 0x0000FF, 0, 0xC0DCC0, 0xC0DCC0, 0, true, "", k);
    EXPECT_EQ(c.Pixels(12, 20), 0x0000FF);
    EXPECT_EQ(c.Pixels(40, 12), 0x0000FF);
    EXPECT_EQ(c.Pixels(40, 20), 0xC0DCC0);
    // A ticked box: white inside, a black tick, the fill around.
    RysujZnacznik(c, TRect{80, 10, 100, 31}, 1, 0x5C5CFF, k);
    EXPECT_EQ(c.Pixels(81, 11), 0x5C5CFF);
    EXPECT_EQ(c.Pixels(83, 13), k.CienPrzycisku);
    EXPECT_EQ(c.Pixels(95, 25), k.PodswietleniePrzycisku);
    EXPECT_EQ(c.Pixels(93, 15), 0xFFFFFF);
    EXPECT_EQ(c.Pixels(86, 18), 0x000000) << "the tick";
    RysujZnacznik(c, TRect{80, 35, 100, 56}, 0, 0x5C5CFF, k);
    EXPECT_EQ(c.Pixels(86, 43), 0xFFFFFF) << "an empty box";
    // A tick without a box, and only the background.
    RysujZnacznik(c, TRect{110, 10, 136, 31}, 3, 0xE1FFFF, k);
    EXPECT_TRUE(Ciemny(110, 10, 136, 31, 30));
    RysujZnacznik(c, TRect{110, 35, 136, 56}, 2, 0xE1FFFF, k);
    EXPECT_FALSE(Ciemny(110, 35, 135, 55, 200));
    // The indicator with its arrow.
    RysujWskaznik(c, TRect{150, 10, 162, 31}, true, k);
    EXPECT_EQ(c.Pixels(155, 20), k.TekstOkna);
    EXPECT_EQ(c.Pixels(161, 15), k.CienPrzycisku);
    RysujWskaznik(c, TRect{150, 35, 162, 56}, false, k);
    EXPECT_EQ(c.Pixels(155, 45), k.KolorPrzycisku);
}

TEST_F(SWDRRysunek, TheDarkSchemeTurnsLightColoursDarkAndTheirTextWhite)
{
    k.KoloryCiemne = true;
    k.KolorSiatki = TFormSWDR::KolorCiemny(kSWDRKremowy);
    const TRect r{10, 10, 110, 31};
    RysujKomorke(c, r, -1, -1, 0x000000, 0xFFFFFF, 0xFFFFFF, 0, false, "WWWW", k);
    EXPECT_EQ(c.Pixels(12, 12), TFormSWDR::KolorCiemny(0xFFFFFF));
    // The text is white on it: bright pixels inside the cell.
    bool jasny = false;
    for (int32_t y = 11; y < 29; ++y) {
        for (int32_t x = 11; x < 108; ++x) jasny = jasny || GetRValue(c.Pixels(x, y)) > 200;
    }
    EXPECT_TRUE(jasny);
    // The grid's own colour is not transformed again.
    RysujKomorke(c, TRect{10, 35, 110, 56}, -1, -1, 0, k.KolorSiatki, k.KolorSiatki, 0, false, "", k);
    EXPECT_EQ(c.Pixels(12, 40), k.KolorSiatki);
}

}  // namespace swdr_rysunek_test
