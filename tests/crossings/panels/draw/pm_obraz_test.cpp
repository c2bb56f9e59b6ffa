// The panels' background recolouring: a flood fill of the key colour from
// the corners, and the extra drawing of a panel's picture.

#include "crossings/panels/draw/pm_obraz.h"

#include <gtest/gtest.h>

#include "tests/support/qt_env.h"

namespace pm_obraz_test {

QRgb Rgb(TColor c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

// A 20 x 20 picture of the key colour with a grey plate inside and a
// key-colour island in the plate.
QImage Obraz()
{
    QImage o(20, 20, QImage::Format_RGB32);
    o.fill(Rgb(kKolorKluczowy));
    for (int y = 4; y < 16; ++y)
        for (int x = 4; x < 16; ++x) o.setPixel(x, y, qRgb(128, 128, 128));
    for (int y = 8; y < 12; ++y)
        for (int x = 8; x < 12; ++x) o.setPixel(x, y, Rgb(kKolorKluczowy));
    return o;
}

TEST(PMObraz, TheKeyColourConnectedToTheCornersTakesTheColour)
{
    QImage o = Obraz();
    WypelnijRamke(o, 0x123456, 0);
    EXPECT_EQ(o.pixel(0, 0), Rgb(0x123456));
    EXPECT_EQ(o.pixel(19, 10), Rgb(0x123456));
    EXPECT_EQ(o.pixel(5, 5), qRgb(128, 128, 128));
    EXPECT_EQ(o.pixel(9, 9), Rgb(kKolorKluczowy));  // not connected to a corner

    // Started one pixel in: the same here; a corner of another colour fills nothing.
    QImage w = Obraz();
    WypelnijRamke(w, 0x123456, 1);
    EXPECT_EQ(w.pixel(0, 0), Rgb(0x123456));
    QImage bez(6, 6, QImage::Format_RGB32);
    bez.fill(qRgb(1, 2, 3));
    bez.setPixel(3, 3, Rgb(kKolorKluczowy));
    WypelnijRamke(bez, 0x123456, 0);
    EXPECT_EQ(bez.pixel(3, 3), Rgb(kKolorKluczowy));
    // System colours are resolved first.
    QImage s = Obraz();
    WypelnijRamke(s, clBtnFace, 0);
    EXPECT_EQ(s.pixel(0, 0), Rgb(ColorToRGB(clBtnFace)));
}

TEST(PMObraz, APanelsPictureTakesTextsRectanglesAndTheScreen)
{
    EnsureQtApp();
    TPulpit p;
    TPMObraz g(p);
    g.Obraz().UstawTlo(Obraz());
    g.RysujRamke(0x00FF00, 0);
    EXPECT_EQ(g.Obraz().Tlo().pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(p.Szerokosc(), 20);
    g.Prostokat({2, 2, 6, 6}, 0x0000FF, 0x000000);
    EXPECT_EQ(g.Obraz().Tlo().pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(g.Obraz().Tlo().pixel(2, 2), qRgb(0, 0, 0));
    // The screen: its dark background resampled into the area.
    std::array<std::string, 8> linie;
    linie.fill(std::string(40, ' '));
    g.EkranLCD(linie, -1, -1, {10, 10, 18, 18}, 0xB9C8C1, 0x303030);
    EXPECT_EQ(g.Obraz().Tlo().pixel(14, 14), qRgb(48, 48, 48));
}

}  // namespace pm_obraz_test
