// The demo posts' diagrams as the EB workstations draw them (their symbols,
// label style and the zoom of window 0): no signal's name label lies on a
// signal symbol, its own or another's. (C900 shows a signal's name only
// while it is faulty or stopped.)

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "core/globals.h"
#include "desks/diagram/draw/pkw_miara.h"
#include "desks/diagram/pkw.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/mneb3.h"
#include "tests/support/qt_env.h"

namespace etykiety_sygnalow_test {

namespace {

std::string Dane() { return ORVA_BUILD_DATA; }

bool Nachodza(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The labels that lie on a symbol, "label on symbol" each.
std::string Kolizje(TPKW& D, float Zoom)
{
    D.UstawMiareTekstu(std::make_shared<TPKWMiaraCanvas>());
    D.PrzeliczGeometrie(true, Zoom);
    std::ostringstream o;
    int32_t etykiety = 0;
    for (const TPKWSygn& e : D.Sygnaly()) {
        if (e.ProstOpisu.Width() <= 0) continue;
        ++etykiety;
        for (const TPKWSygn& s : D.Sygnaly())
            if (s.ProstGeom.Width() > 0 && Nachodza(e.ProstOpisu, s.ProstGeom)) o << e.Nazwa << " on " << s.Nazwa << "; ";
    }
    EXPECT_GT(etykiety, 5);
    return o.str();
}

class SignalLabels : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        appDir = GAppDir;
        GAppDir = Dane() + "/";
    }
    void TearDown() override { GAppDir = appDir; }
    std::string appDir;
};

TEST_F(SignalLabels, StandClearOfTheSymbolsOnBothEBWorkstations)
{
    {
        TMNEB3 d;
        d.Folder = Dane() + "/app";
        d.WczytajPost(Dane() + "/post/JarzebinK_EB3");
        EXPECT_EQ(Kolizje(d.PKW, d.PKW.SkalaBazowa() * d.Obrazy[0].Zoom), "") << "EB3";
    }
    {
        TMNEB300 d;
        d.Folder = Dane() + "/app";
        d.WczytajPost(Dane() + "/post/JarzebinK_EB300");
        EXPECT_EQ(Kolizje(d.PKW, d.PKW.SkalaBazowa() * d.Obrazy[0].Skala), "") << "EB300";
    }
}

}  // namespace

}  // namespace etykiety_sygnalow_test
