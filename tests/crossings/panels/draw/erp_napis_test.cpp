// The inscription of the demo post's ERP-5 panel, "Lipowa/km 14,1" in two
// lines, stays on the panel's white plate (10, 6 to 140, 48 at scale 1) at
// each of the panel's scales: the plate's lower edge is whole and nothing
// white lies between it and the crossing lamp.

#include <gtest/gtest.h>

#include <cmath>

#include "crossings/panels/draw/pm_obraz.h"
#include "crossings/panels/uzkerp.h"
#include "tests/crossings/lipowa_support.h"
#include "tests/crossings/panels/panels_support.h"
#include "tests/support/qt_env.h"

namespace erp_napis_test {

TEST(ErpNapis, TheTwoLinesOfTheInscriptionStayOnThePlateAtEveryScale)
{
    EnsureQtApp();
    InstallPanelGraphics();
    lipowa_test::TLipowa d;
    for (const float s : {1.0f, 1.5f, 2.0f}) {
        TUZKERP erp;
        erp.UstawFolder(panels_test::FolderApp(), s);
        for (const auto& r : d.Linie("uzkerp")) erp.DodajLinie(r);
        ASSERT_EQ(erp.LiczbaPulpitow(), 1);
        ASSERT_EQ(erp.Przejazdy[0].Tekst, "Lipowa/km 14,1");
        auto* obraz = dynamic_cast<TPMObraz*>(erp.Grafika(0));
        ASSERT_NE(obraz, nullptr);
        const QImage& t = obraz->Obraz().Tlo();
        const auto p = [s](int v) { return static_cast<int>(std::lround(v * s)); };
        const QRgb bialy = qRgb(255, 255, 255);
        // The lower edge, dark, at its middle, where the inscription is
        // centred, and white just above it.
        const QColor krawedz = t.pixelColor(p(75), p(48));
        EXPECT_LT(krawedz.red() + krawedz.green() + krawedz.blue(), 300) << s;
        EXPECT_EQ(t.pixel(p(20), p(48) - 2), bialy) << s;
        for (int y = p(48) + 2; y < p(52); ++y) {
            for (int x = p(12); x < p(138); ++x) ASSERT_NE(t.pixel(x, y), bialy) << s << ": " << x << "," << y;
        }
    }
    PMPlatforma() = {};
    PKAPlatforma() = {};
}

}  // namespace erp_napis_test
