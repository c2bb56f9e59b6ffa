// The faces of the category-A panels drawn from the device archive: the
// bevelled colour background, label boxes, buttons drawn through their
// masks, the switch strip whose frames show the face under the switch, the
// archive faces with their margin in the window's colour and the band, and
// the SPR-2 terminal drawn into the panel picture.

#include <gtest/gtest.h>

#include <QImage>

#include "crossings/panels/draw/pm_obraz.h"
#include "tests/crossings/panels/pkata_support.h"
#include "tests/support/qt_env.h"

namespace pkata_lica_test {

using pkata_support::TPKA;

// The real face builder while it lives.
struct TGrafika {
    TGrafika()
    {
        EnsureQtApp();
        InstallPanelGraphics();
    }
    ~TGrafika()
    {
        PMPlatforma() = {};
        PKAPlatforma() = {};
    }
};

const QImage& Tlo(TPKA& d, int32_t i = 0)
{
    return dynamic_cast<TPMObraz*>(d.m.Grafika(i))->Obraz().Tlo();
}

const QImage& Dodatki(TPKA& d, int32_t i = 0)
{
    return dynamic_cast<TPMObraz*>(d.m.Grafika(i))->Obraz().Dodatki();
}

TEST(PKatALica, TheDefFaceIsBevelledWithLabelsButtonsAndSwitches)
{
    const TGrafika g;
    TPKA d(false);
    d.Dodaj(pkaDef);
    const QImage& t = Tlo(d);
    ASSERT_EQ(t.width(), 185);
    ASSERT_EQ(t.height(), 223);
    // Two bevel frames: lighter top and left, darker bottom and right.
    EXPECT_EQ(t.pixel(0, 100), qRgb(222, 222, 222));
    EXPECT_EQ(t.pixel(1, 100), qRgb(207, 207, 207));
    EXPECT_EQ(t.pixel(184, 100), qRgb(162, 162, 162));
    EXPECT_EQ(t.pixel(2, 100), qRgb(192, 192, 192));
    // The box of "OL" filled, inside its inset outline.
    EXPECT_EQ(t.pixel(57, 105), qRgb(224, 224, 224));
    // The red close button "zrgl" through its mask.
    const QRgb zrgl = t.pixel(65, 145);
    EXPECT_GT(qRed(zrgl), 150);
    EXPECT_LT(qGreen(zrgl), 100);
    // Three switches, each a row of three frames in the strip.
    const QImage& s = Dodatki(d);
    EXPECT_EQ(s.width(), 72);
    EXPECT_EQ(s.height(), 72);
    // The switch "awz" shows its sealed frame on the panel: a seal beside
    // the key.
    EXPECT_GE(d.P().NrAnim("awz"), 0);
    const QRgb plomba = t.pixel(65 + 7, 31 + 7);
    EXPECT_GT(qRed(plomba), 150);
    EXPECT_LT(qGreen(plomba), 80);
    for (const char* k : {"zrgl", "orgp", "sd", "awz"}) EXPECT_GE(d.P().NrKn(k), 0) << k;
}

TEST(PKatALica, ArchiveFacesTakeTheWindowColourAndTheBand)
{
    const TGrafika g;
    TPKA d(false);
    d.Dodaj(pkaRhr);
    d.Dodaj(pkaRhr, "rb", true, 8, 2, "Y");
    const QImage& t = Tlo(d);
    ASSERT_EQ(t.width(), 360);
    const TColor okno = ColorToRGB(d.m.Kolor);
    EXPECT_EQ(t.pixel(0, 0), qRgb(GetRValue(okno), GetGValue(okno), GetBValue(okno)));
    // The default band $909030 inside the sides, $E0E0E0 within it.
    EXPECT_EQ(t.pixel(18, 135), qRgb(0x30, 0x90, 0x90));
    EXPECT_EQ(t.pixel(22, 135), qRgb(0xE0, 0xE0, 0xE0));
    EXPECT_NE(Tlo(d, 1).pixel(18, 135), qRgb(0x30, 0x90, 0x90));
    for (const char* k : {"rgl1", "rgp2", "lpp", "zawr", "sd2"}) EXPECT_GE(d.P().NrKn(k), 0) << k;
    EXPECT_GE(d.P().NrAnim("wwo"), 0);
}

TEST(PKatALica, TheSPR2TerminalIsDrawnIntoThePanel)
{
    const TGrafika g;
    for (const float skala : {1.0f, 2.0f}) {
        TPKA d(false);
        d.m.UstawFolder(panels_test::FolderApp(), skala);
        d.Dodaj(pkaEab7);
        d.Kroki(100);
        const QImage& t = Tlo(d);
        // The background of the terminal's first blank column.
        const int32_t x = skala == 2.0f ? 63 : 31;
        const int32_t y = skala == 2.0f ? 47 : 24;
        EXPECT_EQ(t.pixel(x, y), qRgb(0x8F, 0xA7, 0x55)) << skala;
        EXPECT_EQ(d.C().EkrTekst.substr(0, 18), "  przejazd otwarty");
        for (const char* k : {"f1", "f4", "zrg", "stop", "org"}) EXPECT_GE(d.P().NrPrz(k), 0) << k;
    }
}

TEST(PKatALica, TheUp1FaceCarriesItsGraphicAndSwitches)
{
    const TGrafika g;
    TPKA d(false);
    d.Dodaj(pkaUp1, "", true, 8, 4);
    EXPECT_EQ(Tlo(d).width(), 190);
    for (const char* k : {"awzl_poln", "awzp_pol1", "awsgw_pol2", "zrgl", "orgp"}) EXPECT_GE(d.P().NrPrz(k), 0) << k;
    for (const char* k : {"ks", "sd4", "awzl", "zrgp"}) EXPECT_GE(d.P().NrKn(k), 0) << k;
    // The dark plate "UP-1" at the bottom, left of its sign.
    const QRgb plyta = Tlo(d).pixel(95 - 31, 162);
    EXPECT_LT(qRed(plyta), 100);
}

}  // namespace pkata_lica_test
