// Track sensors and track-side objects: placed symbols of the model's symbol
// list, drawn in both layers on every level their symbol spans; hidden
// sensors only in debug mode, where sensors carry their names.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/picture/draw/picture_support.h"

namespace sensors_test {

namespace {

using namespace picture_test;

constexpr TColor kZielony = 0x00FF00;
constexpr TColor kNiebieski = 0xFF0000;

// A model with one symbol of two filled squares, 2 units wide about the
// placement's point: green on the symbol's level 0, blue on its level 1
// shifted 3 units along x. Seen at zoom 10 about (0, 0), 200 x 200.
struct TCzujniki : TScena {
    int32_t symbol = -1;

    TCzujniki()
    {
        symbol = SymbolKwadraty();
        m.FMaxZ = 1;
    }

    TSRKCT& Czujnik(const std::string& Nazwa, bool Widoczny, double X, double Y)
    {
        m.FCT.push_back(std::make_unique<TSRKCT>());
        TSRKCT& ct = *m.FCT.back();
        ct.Nazwa = Nazwa;
        ct.Widoczny = Widoczny;
        ct.NrSymb = symbol;
        ct.X = X;
        ct.Y = Y;
        return ct;
    }
};

struct WidocznoscCase {
    const char* Nazwa;
    bool Widoczny;
    bool Debug;
    bool Symbol;  // its symbol is drawn
    bool Napis;   // its name is written
};

class Sensors : public ::testing::TestWithParam<WidocznoscCase> {};

TEST_P(Sensors, HiddenOnesOnlyInDebugModeWhereNamesAreWritten)
{
    const WidocznoscCase& c = GetParam();
    TCzujniki s;
    s.Czujnik("lA", c.Widoczny, 0.0, 0.0);
    s.m.Debugmode = c.Debug;
    s.Rysuj();
    // Probed in the square's corner, beside the name written over its middle.
    EXPECT_EQ(s.Piksel(-0.9, -0.9) == kZielony, c.Symbol);
    const std::vector<std::string> teksty = s.Teksty();
    EXPECT_EQ(!teksty.empty(), c.Napis);
    if (!c.Napis) return;
    // Centred on the sensor's point.
    const TOUCanvasCall t = s.Tekst("lA");
    const TPoint p = s.Ekran(0.0, 0.0);
    EXPECT_EQ(t.Points[0], (TPoint{p.X - s.C.TextWidth("lA") / 2, p.Y - s.C.TextHeight("lA") / 2}));
}

INSTANTIATE_TEST_SUITE_P(Sensors, Sensors,
                         ::testing::Values(WidocznoscCase{"Visible", true, false, true, false},
                                           WidocznoscCase{"Hidden", false, false, false, false},
                                           WidocznoscCase{"HiddenInDebug", false, true, true, true},
                                           WidocznoscCase{"VisibleInDebug", true, true, true, true}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(SensorsLevels, SymbolDrawnOnEveryLevelItSpansInBothLayers)
{
    TCzujniki s;
    s.Czujnik("c", true, 0.0, 0.0);
    // The fixed pass draws level 0 only, and the sensor in it.
    s.Rysuj(true, true, false);
    EXPECT_EQ(s.Piksel(-0.5, -0.5), kZielony);
    EXPECT_EQ(s.Piksel(3.0, 0.0), kTloCiemne);
    // The changing pass draws it as well, with its upper level.
    s.Rysuj(true, false, true);
    EXPECT_EQ(s.Piksel(-0.5, -0.5), kZielony);
    EXPECT_EQ(s.Piksel(3.0, 0.0), kNiebieski);
}

TEST(SensorsLevels, PlacementLevelShiftsTheSymbolsLevels)
{
    TCzujniki s;
    s.Czujnik("c", true, 0.0, 0.0).Poziom = 1;
    s.Rysuj();
    // The symbol's level 0 lies on level 1; its level 1 on level 2, above the
    // model's highest level.
    EXPECT_EQ(s.Piksel(-0.5, -0.5), kZielony);
    EXPECT_EQ(s.Piksel(3.0, 0.0), kTloCiemne);
    s.Rysuj(true, true, false);
    EXPECT_EQ(s.Piksel(-0.5, -0.5), kTloCiemne);
}

TEST(SensorsLevels, TrackSideObjectsAndTheViewTest)
{
    TCzujniki s;
    s.m.FTorPoj.push_back(std::make_unique<TSRKTorPoj>());
    s.m.FTorPoj[0]->NrSymb = s.symbol;
    s.m.FTorPoj[0]->X = 5.0;
    s.m.FTorPoj.push_back(std::make_unique<TSRKTorPoj>());  // far outside the view
    s.m.FTorPoj[1]->NrSymb = s.symbol;
    s.m.FTorPoj[1]->X = 50.0;
    s.m.FTorPoj.push_back(std::make_unique<TSRKTorPoj>());  // a symbol the list does not hold
    s.m.FTorPoj[2]->NrSymb = s.symbol + 100;
    s.Rysuj(true, true, false);
    EXPECT_EQ(s.Piksel(4.5, -0.5), kZielony);
    EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckPolygon).size(), 1u);
}

}  // namespace

}  // namespace sensors_test
