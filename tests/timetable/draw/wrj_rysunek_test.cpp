// The extract's drawn header and remarks, probed pixel by pixel: fields in
// the grid's colour parted by one black pixel, texts inside their fields,
// and the remarks' height and lines.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <QImage>

#include "core/draw/canvas.h"
#include "tests/support/qt_env.h"
#include "timetable/draw/wrj_rysunek.h"
#include "timetable/wrj.h"

namespace wrj_rysunek_test {

constexpr TColor kTlo = 0xE1FFFF;

TColor Piksel(const QImage& Obraz, int32_t X, int32_t Y)
{
    const QRgb p = Obraz.pixel(X, Y);
    return qRed(p) + qGreen(p) * 256 + qBlue(p) * 65536;
}

class WRJRysunek : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        TMRJWyciagElem r;
        r.NumerPrzyj = "1";
        w.UstawDane({r, r}, {});
        w.Odswiez(2, kTlo, 1.0f, 1000);
    }
    TWRJ w;
};

TEST_F(WRJRysunek, HeaderFieldsArePartedByOneBlackPixel)
{
    const QImage n = RysujNaglowekWRJ(w);
    const TWRJUklad& u = w.Uklad;
    ASSERT_EQ(n.width(), 1000);
    ASSERT_EQ(n.height(), u.WysokoscNaglowka);
    // The frame: two black pixels at the top left.
    EXPECT_EQ(Piksel(n, 0, 0), 0);
    EXPECT_EQ(Piksel(n, 1, 1), 0);
    const int32_t k0 = u.Kolumny[0];
    const int32_t r0 = u.WierszeNaglowka[0];
    const int32_t r1 = u.WierszeNaglowka[1];
    // "Numer pociągu" spans columns 0 and 1 of header row 0: no separator
    // between the columns there, one black pixel below it.
    EXPECT_EQ(Piksel(n, 2 + k0 - 1, 4), kTlo);
    EXPECT_EQ(Piksel(n, 2, 2 + r0 - 2), kTlo);
    EXPECT_EQ(Piksel(n, 2, 2 + r0 - 1), 0);
    EXPECT_EQ(Piksel(n, 2, 2 + r0), kTlo);
    // "nieparzysty" and "parzysty" in rows 1 to 3, parted by one pixel.
    const int32_t y = 2 + r0 + 3;
    EXPECT_EQ(Piksel(n, 2 + k0 - 2, y), kTlo);
    EXPECT_EQ(Piksel(n, 2 + k0 - 1, y), 0);
    EXPECT_EQ(Piksel(n, 2 + k0, y), kTlo);
    // The number row at the bottom: field 15 ends one pixel before the end
    // of the grid's width.
    const int32_t dol = u.WysokoscNaglowka - 3;
    int32_t x = 2;
    for (int32_t i = 0; i < kWRJKolumny; ++i) x += u.Kolumny[static_cast<std::size_t>(i)];
    EXPECT_EQ(Piksel(n, x - 2, dol), kTlo);
    EXPECT_EQ(Piksel(n, x - 1, dol), 0);
    EXPECT_EQ(Piksel(n, 5, u.WysokoscNaglowka - 1), 0);
    // Text darkens its field: somewhere inside "Numer pociągu" and inside
    // the turned "nieparzysty".
    const auto ciemny = [&n](int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
        for (int32_t yy = Y0; yy < Y1; ++yy) {
            for (int32_t xx = X0; xx < X1; ++xx) {
                if (qGray(n.pixel(xx, yy)) < 128) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(ciemny(2, 2, 2 + 2 * k0 - 2, 2 + r0 - 2));
    EXPECT_TRUE(ciemny(2, 2 + r0, 2 + k0 - 2, 2 + r0 + r1));
    // Headers of the grid's colour only where no field is: the style 0
    // header draws "jazdy|z|..." in column 5, row 1 alone.
    w.Odswiez(0, kTlo, 1.0f, 1000);
    const QImage m = RysujNaglowekWRJ(w);
    int32_t x5 = 2;
    for (int32_t i = 0; i < 5; ++i) x5 += u.Kolumny[static_cast<std::size_t>(i)];
    EXPECT_EQ(Piksel(m, x5 + 3, 2 + r0 - 1), 0) << "style 0: \"Czas\" starts at column 5";
    EXPECT_EQ(Piksel(n, x5 + 3, 2 + r0 - 1), kTlo) << "style 2: column 5 is one field from the top";
}

TEST_F(WRJRysunek, TheRemarksUnderTheTable)
{
    const int32_t h = w.WysWiersza;
    QImage u = RysujUwagiWRJ(w);
    EXPECT_EQ(u.width(), 1000);
    EXPECT_EQ(u.height(), 3 * h) << "no lines: three rows, nothing written";
    bool pusty = true;
    for (int32_t y = 0; y < u.height(); ++y) {
        for (int32_t x = 0; x < u.width(); ++x) pusty = pusty && Piksel(u, x, y) == kTlo;
    }
    EXPECT_TRUE(pusty);
    std::string dlugi;
    for (int32_t i = 0; i < 60; ++i) dlugi += "słowo ";
    w.UstawDane(w.Wiersze, {"1) krzyżowanie z poc. 31102", "", dlugi});
    u = RysujUwagiWRJ(w);
    EXPECT_GE(u.height(), 6 * h) << "at least one line wrapped";
    const auto ciemnyWiersz = [&u](int32_t Y0, int32_t Y1) {
        for (int32_t y = Y0; y < Y1; ++y) {
            for (int32_t x = 0; x < 200; ++x) {
                if (qGray(u.pixel(x, y)) < 128) return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(ciemnyWiersz(0, h));
    EXPECT_TRUE(ciemnyWiersz(h, 2 * h)) << "Uwagi:";
    EXPECT_TRUE(ciemnyWiersz(2 * h, 3 * h));
}

}  // namespace wrj_rysunek_test
