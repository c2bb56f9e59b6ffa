// A category-A crossing panel made from the line of a fixture post, with
// the device archive's pictures at scale 2, driving a fake field interface
// whose barriers take a few seconds to move: both close buttons held (one
// latched with Shift, one held with the mouse) light the road signals at
// once and close both groups after the pre-warning; the lamps follow the
// field and the crossing reports itself closed, then open again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_file.h"
#include "crossings/panels/draw/pm_obraz.h"
#include "tests/crossings/panels/pkata_support.h"
#include "tests/support/qt_env.h"

namespace pkata_demo_test {

using pkata_support::OstatniWpis;

// The field's crossing: road signals lit at once, each barrier group
// between its positions at once and in its new end position 6 s later.
struct TPole {
    explicit TPole(TPKatA& M)
        : m(M)
    {
        m.OnSterSD = [this](TPKatA*, int32_t n, bool os) {
            Komendy.push_back(std::string("sd") + (os ? " wl" : " wyl"));
            m.PokazSD(n, os, -1);
        };
        m.OnSterRg = [this](TPKatA*, int32_t n, bool zmk, bool otw, bool rgl, bool) {
            Komendy.push_back(std::string("rg ") + (rgl ? "L" : "P") + (zmk ? " zamknij" : otw ? " otworz" : " stop"));
            if (!zmk && !otw) return;
            Grupa& g = rgl ? L : P;
            g = {6000, zmk};
            rgl ? m.PokazRogatkiL(n, false, false, -1) : m.PokazRogatkiP(n, false, false, -1);
        };
    }
    void Krok(int32_t dt, int32_t n)
    {
        for (bool lewa : {true, false}) {
            Grupa& g = lewa ? L : P;
            if (g.Czas <= 0) continue;
            g.Czas -= dt;
            if (g.Czas > 0) continue;
            lewa ? m.PokazRogatkiL(n, g.Zamyka, !g.Zamyka, -1) : m.PokazRogatkiP(n, g.Zamyka, !g.Zamyka, -1);
        }
    }
    struct Grupa {
        int32_t Czas = 0;
        bool Zamyka = false;
    };
    TPKatA& m;
    Grupa L, P;
    std::vector<std::string> Komendy;
};

TEST(PKatADemo, TheFixturePostsPanelDrivesTheFieldsCrossing)
{
    EnsureQtApp();
    InstallPanelGraphics();
    {
        TPKatA m;
        m.UstawFolder(panels_test::FolderApp(), 2.0f);
        m.UstawUklad(16, 16, 16, 16, 0, -1);
        TORVATextFileLineReader r;
        for (const char* linia : {"post Testowo", "pkata X def Jarzębin 1 15 1 1 2", "pkata Y abc"}) {
            r.SplitLine(linia);
            if (r.Str(0) == "pkata") m.DodajLinie(r);
        }
        ASSERT_EQ(m.PrzejLiczba(), 1);
        TPole pole(m);
        TPulpit& p = *m.PrzejPulpit(0);
        EXPECT_EQ(p.Szerokosc(), 370);
        double t = 0.25;
        const auto kroki = [&](int32_t Razy) {
            for (int32_t k = 0; k < Razy; ++k) {
                t += 100 / 86400000.0;
                m.Krok(100, 100, t);
                pole.Krok(100, 0);
            }
        };
        kroki(1);
        // "zrgl" latched with Shift, "zrgp" held.
        p.MyszDol(TPtMysz::Lewy, true, false, 130, 290);
        p.MyszGora(TPtMysz::Lewy, true, false, 130, 290);
        p.MyszDol(TPtMysz::Lewy, false, false, 240, 290);
        kroki(1);
        EXPECT_EQ(pole.Komendy, std::vector<std::string>{"sd wl"});
        EXPECT_TRUE(p.MigaKn(p.NrKn("sd")));
        kroki(149);
        EXPECT_EQ(pole.Komendy.size(), 1u);
        kroki(1);
        EXPECT_EQ(pole.Komendy, (std::vector<std::string>{"sd wl", "rg P zamknij", "rg L zamknij"}));
        EXPECT_EQ(OstatniWpis(), "X: Położenie pośrednie");
        kroki(60);
        // Closed: the close requests end, the lamps light, the report.
        EXPECT_EQ(OstatniWpis(), "X: Zamknięty");
        EXPECT_NE(p.OutKn(p.NrKn("zrgl")), 0);
        EXPECT_NE(p.OutKn(p.NrKn("zrgp")), 0);
        EXPECT_EQ(p.OutKn(p.NrKn("orgl")), 0);
        // Let go (a plain click elsewhere frees the latched button), then
        // open with "orgl" and "orgp".
        p.MyszGora(TPtMysz::Lewy, false, false, 240, 290);
        p.MyszDol(TPtMysz::Lewy, false, false, 5, 5);
        p.MyszGora(TPtMysz::Lewy, false, false, 5, 5);
        p.MyszDol(TPtMysz::Lewy, true, false, 130, 156);
        p.MyszGora(TPtMysz::Lewy, true, false, 130, 156);
        p.MyszDol(TPtMysz::Lewy, false, false, 240, 156);
        kroki(70);
        EXPECT_EQ(OstatniWpis(), "X: Otwarty");
        EXPECT_EQ(pole.Komendy.back(), "sd wyl");
        EXPECT_NE(p.OutKn(p.NrKn("orgp")), 0);
    }
    PMPlatforma() = {};
    PKAPlatforma() = {};
}

}  // namespace pkata_demo_test
