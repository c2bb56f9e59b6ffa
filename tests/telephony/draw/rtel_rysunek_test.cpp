// The radio sets' pictures: the key-colour margin takes the window's colour
// from the corners, a RADMOR's label is written right-aligned at the top,
// and the KOLIBER's clock is drawn on its display when the second changes.

#include <gtest/gtest.h>

#include <QImage>

#include "crossings/panels/draw/pm_obraz.h"
#include "telephony/rtel.h"
#include "tests/support/qt_env.h"

namespace rtel_rysunek_test {

struct TGrafika {
    TGrafika() {
        EnsureQtApp();
        InstallPanelGraphics();
    }
    ~TGrafika() { PMPlatforma() = {}; }
};

const QImage& Tlo(TRTEL& r, int32_t i) { return dynamic_cast<TPMObraz*>(r.Grafika(i))->Obraz().Tlo(); }

// White pixels in the rectangle.
int32_t Biale(const QImage& o, const QRect& R) {
    int32_t n = 0;
    for (int y = R.top(); y <= R.bottom(); ++y) {
        for (int x = R.left(); x <= R.right(); ++x) n += o.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    }
    return n;
}

TEST(RTELRysunek, TheMarginTakesTheWindowColourAndARadmorItsLabel) {
    const TGrafika g;
    TRTEL r;
    r.Kolor = RGBToColor(10, 20, 30);
    r.UstawFolder(std::string(ORVA_BUILD_DATA) + "/app", 2.0f);
    r.DodajRadio("A", 1, -1, kRTRadmorA, "Jarzębin");
    r.DodajRadio("B", 1, -1, kRTRadmorA, "");
    const QImage& a = Tlo(r, 0);
    ASSERT_EQ(a.width(), 480);
    ASSERT_EQ(a.height(), 200);
    for (const QPoint p : {QPoint(0, 0), QPoint(479, 0), QPoint(0, 199), QPoint(479, 199)})
        EXPECT_EQ(a.pixel(p), qRgb(10, 20, 30)) << p.x() << "," << p.y();
    // The label ends at 96 % of the width, 8 % down; the set without one
    // has nothing white there.
    const QRect pole(300, 16, 461 - 300, 24);
    EXPECT_GT(Biale(a, pole), 20);
    EXPECT_EQ(Biale(a, QRect(462, 16, 17, 24)), 0);
    EXPECT_EQ(Biale(Tlo(r, 1), pole), 0);
}

TEST(RTELRysunek, TheKoliberClockIsDrawnWhenTheSecondChanges) {
    const TGrafika g;
    TRTEL r;
    r.UstawFolder(std::string(ORVA_BUILD_DATA) + "/app", 2.0f);
    r.DodajRadio("K", 1, -1, kRTKoliber, "");
    // Right-aligned to where "00:00:00" would end at x 323, from y 32.
    const QRect zegar(250, 32, 323 - 250, 14);
    const auto wycinek = [&r, &zegar] { return Tlo(r, 0).copy(zegar); };
    const QImage pusty = wycinek();
    const double czas = 1.0 + (10 * 3600 + 11 * 60 + 12) / 86400.0;
    r.Krok(100, 100, czas + 100 / 86400000.0);
    const QImage pierwszy = wycinek();
    EXPECT_NE(pierwszy, pusty);
    r.Krok(100, 100, czas + 600 / 86400000.0);
    EXPECT_EQ(wycinek(), pierwszy);
    r.Krok(500, 500, czas + 1100 / 86400000.0);
    EXPECT_NE(wycinek(), pierwszy);
}

}  // namespace rtel_rysunek_test
