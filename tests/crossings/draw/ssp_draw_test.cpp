// The crossings' diagnostic pictures: one crossing's texts and schematic,
// and every crossing of the list in boxes that wrap at the target's width.

#include "crossings/draw/ssp_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/crossings/crossings_support.h"
#include "tests/support/qt_env.h"

namespace ssp_draw_test {

constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kSrebrny = 0xC0C0C0;
constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kZolty = 0x00FFFF;

// The texts drawn, "x,y text", with the colour of the fault line marked.
std::vector<std::string> Teksty(const std::vector<TOUCanvasCall>& Wywolania)
{
    std::vector<std::string> t;
    for (const TOUCanvasCall& w : Wywolania) {
        if (w.Kind != TOUCanvasCall::ckText) continue;
        t.push_back(std::to_string(w.Points[0].X) + "," + std::to_string(w.Points[0].Y) + " " + w.Text +
                    (w.Font.Color == kCzerwony ? " (red)" : ""));
    }
    return t;
}

// A crossing closed for a train from A at 0 whose left barrier stays up:
// at 30 s it is closed with its fault found.
struct TZamkniety {
    TZamkniety()
    {
        ssp_test::TListy l;
        l.Czujniki2 = "d,e,f";
        ssp_test::Skonfiguruj(S, l);
        Pole.Podlacz(S);
        Pole.ZacieteRg.insert(1);
        S.ZdarzenieCzujnika(0, 1.0f);
        Pole.Krok(S, 100, 300);
    }
    TSSP S;
    ssp_test::TPoleProbne Pole;
};

TEST(SSPDraw, ACrossingShowsItsStateFaultsCountdownsAndTracks)
{
    EnsureQtApp();
    TZamkniety z;
    std::vector<TOUCanvasCall> wywolania;
    TOUCanvas c(200, 120);
    c.Recorder = &wywolania;
    RysujSSP(z.S, c, "Lipowa", true, true);
    EXPECT_EQ(Teksty(wywolania), (std::vector<std::string>{"5,5 Lipowa", "97,5 ostrzeg., zmk.",
                                                           "5,20 ust. 1, Rg: l (red)", "5,35 ZmkP=0.0",
                                                           "5,50 ZmkL=0.0", "65,35 OtwP=0.0", "65,50 OtwL=0.0",
                                                           "125,35 ZgSD=0.0", "125,50 Dzw", "5,80 tor 1",
                                                           "5,95 tor 2"}));
    // The road red in the blink phase, track 1 red while occupied with its
    // direction from A white, its zone marks and track 2 silver.
    EXPECT_EQ(c.Pixels(80, 76), kCzerwony);
    EXPECT_EQ(c.Pixels(65, 87), kCzerwony);
    EXPECT_EQ(c.Pixels(42, 87), kBialy);
    EXPECT_EQ(c.Pixels(118, 87), kSrebrny);
    EXPECT_EQ(c.Pixels(56, 86), kSrebrny);
    EXPECT_EQ(c.Pixels(65, 102), kSrebrny);

    // The other blink phase; track 2 out of service is yellow.
    z.S.ZamknijTor(2, false);
    TOUCanvas d(200, 120);
    RysujSSP(z.S, d, "Lipowa", false, true);
    EXPECT_EQ(d.Pixels(80, 76), kSrebrny);
    EXPECT_EQ(d.Pixels(65, 87), kSrebrny);
    EXPECT_EQ(d.Pixels(65, 102), kZolty);
}

TEST(SSPDraw, AClosingCrossingShowsItsCountdownsAndItsAxleCounts)
{
    EnsureQtApp();
    ssp_test::TListy l;
    l.Typ = kSSP4ctlosi;
    l.Czujniki1 = "a,b,c,d";
    TSSP s;
    ssp_test::Skonfiguruj(s, l);
    s.ZdarzenieCzujnika(0, 1.0f);
    s.ZdarzenieCzujnika(0, 1.0f);
    s.ZdarzenieCzujnika(1, -1.0f);  // more into zone A than counted: 3, the crossing -1
    s.Krok(0);
    std::vector<TOUCanvasCall> wywolania;
    TOUCanvas c(200, 120);
    c.Recorder = &wywolania;
    RysujSSP(s, c, "K", false, false);
    const std::vector<std::string> t = Teksty(wywolania);
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t[1], "97,5 ostrzeg., => zmk.");
    EXPECT_EQ(t[2], "5,20 ust. 2, CT: b,c (red)");  // inner groups: a lesser fault
    EXPECT_EQ(t[3], "5,35 ZmkP=8.0");
    EXPECT_EQ(t[4], "5,50 ZmkL=16.0");
    EXPECT_EQ(t[8], "5,95 tor 1");  // the bells went off at the crossing detector
    EXPECT_EQ(t[9], "120,95 l.osi: 3,ust.,0");
    // Zone A and the crossing section occupied, zone B not.
    EXPECT_EQ(c.Pixels(56, 102), kCzerwony);
    EXPECT_EQ(c.Pixels(80, 99), kCzerwony);
    EXPECT_EQ(c.Pixels(104, 102), kSrebrny);
}

TEST(SSPDraw, TheListDrawsOneCrossingOrAllInWrappingBoxes)
{
    EnsureQtApp();
    TLSSP l;
    for (const char* n : {"A", "B", "C"}) {
        TLSSPKonfiguracja k;
        k.Nazwa = n;
        k.Czujniki1 = "a,b,c";
        l.DodajSSP(k);
    }
    // One crossing: track 1 in the lower row.
    std::vector<TOUCanvasCall> jedna;
    TOUCanvas c(200, 120);
    c.Recorder = &jedna;
    RysujLSSP(l, 1, c, false);
    const std::vector<std::string> t = Teksty(jedna);
    EXPECT_EQ(t.front(), "5,5 B");
    EXPECT_EQ(t.back(), "5,95 tor 1");

    // All: boxes of the target's colours at 4 pixels' spacing, a new row
    // where the next one would reach the right edge.
    std::vector<TOUCanvasCall> wszystkie;
    TOUCanvas d(420, 300);
    d.Brush.Color = 0x00FF00;
    d.Recorder = &wszystkie;
    RysujLSSP(l, -1, d, false);
    std::vector<std::string> ramki;
    for (const TOUCanvasCall& w : wszystkie) {
        if (w.Kind == TOUCanvasCall::ckPicture)
            ramki.push_back(std::to_string(w.Points[0].X) + "," + std::to_string(w.Points[0].Y));
    }
    EXPECT_EQ(ramki, (std::vector<std::string>{"4,4", "208,4", "4,128"}));
    EXPECT_EQ(d.Pixels(6, 130), 0x00FF00);
    EXPECT_EQ(d.Pixels(300, 200), kBialy);  // no box there

    // Another index draws nothing.
    TOUCanvas e(200, 120);
    std::vector<TOUCanvasCall> nic;
    e.Recorder = &nic;
    RysujLSSP(l, 3, e, false);
    EXPECT_TRUE(nic.empty());
}

}  // namespace ssp_draw_test
