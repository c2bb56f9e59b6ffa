// The category-A crossing automaton: the closing cycle of each panel type
// with its pre-warning, commands sent only on change, the bells, the
// emergency and bypass switches, the route lock, the field reports with
// their lamps, the state report, the panel sounds and the seals.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/crossings/panels/pkata_support.h"

namespace pkata_krok_test {

using pkata_support::OstatniWpis;
using pkata_support::TPKA;
using Komendy = std::vector<std::string>;

// The barrier commands among the commands.
Komendy Rogatki(const Komendy& K)
{
    Komendy r;
    std::copy_if(K.begin(), K.end(), std::back_inserter(r), [](const std::string& k) { return k.rfind("rg", 0) == 0; });
    return r;
}

TEST(PKatAAutomat, DefClosesAfterThePreWarningWhileTheButtonsAreHeld)
{
    panels_test::TDzwieki dzwieki;
    TPKA d;
    d.Dodaj(pkaDef);
    d.Kroki(100);
    EXPECT_TRUE(d.Nowe().empty());
    d.Wcisnij("zrgl");
    d.Wcisnij("zrgp");
    d.Kroki(100);
    // Road signals and bells at once, the barriers after the 8 s.
    EXPECT_EQ(d.Nowe(), (Komendy{"sd 0 wl", "dzw 0 wl"}));
    d.Kroki(100, 79);
    EXPECT_TRUE(d.Nowe().empty());
    d.Kroki(100);
    EXPECT_EQ(d.Nowe(), (Komendy{"rg 0 P zamknij", "rg 0 L zamknij"}));
    d.Kroki(100, 5);
    EXPECT_TRUE(d.Nowe().empty());
    // The barriers move; the buttons let go: the commands are withdrawn at
    // once, the bells ring on.
    d.m.PokazRogatkiL(0, false, false, -1);
    d.m.PokazRogatkiP(0, false, false, -1);
    d.Zwolnij("zrgl");
    d.Zwolnij("zrgp");
    d.Kroki(100);
    EXPECT_EQ(d.Nowe(), (Komendy{"rg 0 P stop", "rg 0 L stop"}));
    EXPECT_EQ(OstatniWpis(), "X: Położenie pośrednie");
    // Reported closed: the bells stop, the cycle stays in its main phase.
    d.Rogatki(true);
    d.Kroki(100);
    EXPECT_EQ(d.Nowe(), (Komendy{"dzw 0 wyl"}));
    EXPECT_EQ(d.C().TZamk, 1);
    EXPECT_EQ(OstatniWpis(), "X: Zamknięty");
    EXPECT_NE(d.Lampa("zrgl"), 0);
    EXPECT_EQ(d.Lampa("orgl"), 0);
    // All reported open: idle again without an open button.
    d.Rogatki(false);
    d.Kroki(100);
    EXPECT_EQ(d.Nowe(), (Komendy{"sd 0 wyl"}));
    EXPECT_EQ(d.C().TZamk, 0);
    EXPECT_EQ(OstatniWpis(), "X: Otwarty");
    // The buzzer sounded while the barriers were between their positions.
    EXPECT_EQ(dzwieki.Grane, (std::vector<std::string>{"dzw on", "dzw off"}));
}

TEST(PKatAAutomat, RhrClosesTheLeftGroupAfterTheRightOne)
{
    TPKA d;
    d.Dodaj(pkaRhr, "", true, 0);
    d.Wcisnij("zrgl");
    d.Wcisnij("zrgp");
    d.Kroki(100);
    EXPECT_EQ(d.Nowe(), (Komendy{"sd 0 wl", "dzw 0 wl"}));
    // Without pre-warning the main phase starts on the next step.
    d.Kroki(100);
    EXPECT_EQ(d.Nowe(), (Komendy{"rg 0 P zamknij"}));
    d.m.PokazRogatkiP(0, true, false, -1);
    d.Kroki(100);
    EXPECT_EQ(d.Nowe(), (Komendy{"rg 0 P stop", "rg 0 L zamknij"}));
    // Opening: the right group only after the left one is open.
    d.m.PokazRogatkiL(0, true, false, -1);
    d.Zwolnij("zrgl");
    d.Zwolnij("zrgp");
    d.Kroki(100);
    d.Nowe();
    d.Wcisnij("orgl");
    d.Wcisnij("orgp");
    d.Kroki(100);
    EXPECT_EQ(Rogatki(d.Nowe()), (Komendy{"rg 0 L otworz"}));
    d.m.PokazRogatkiL(0, false, true, -1);
    d.Kroki(100);
    EXPECT_EQ(Rogatki(d.Nowe()), (Komendy{"rg 0 P otworz", "rg 0 L stop"}));
}

TEST(PKatAAutomat, Up1ClosesTheRightGroupBrieflyAtTheEndOfThePreWarning)
{
    TPKA d;
    d.Dodaj(pkaUp1, "", true, 2);
    d.Wcisnij("zrgl");
    d.Kroki(100);
    d.Zwolnij("zrgl");
    d.Kroki(100, 19);
    EXPECT_TRUE(Rogatki(d.Nowe()).empty());
    d.Kroki(100);
    EXPECT_EQ(Rogatki(d.Nowe()), (Komendy{"rg 0 P zamknij"}));
    d.Kroki(100, 12);
    EXPECT_TRUE(Rogatki(d.Nowe()).empty());
    d.Kroki(100);
    EXPECT_EQ(Rogatki(d.Nowe()), (Komendy{"rg 0 P stop"}));
}

TEST(PKatAAutomat, Eab7LatchesItsRequestsAndStopHoldsClosingBack)
{
    TPKA d;
    d.Dodaj(pkaEab7, "", true, 0);
    // "org" while idle does nothing; "zrg" latches both close requests.
    d.Wcisnij("org");
    EXPECT_FALSE(d.C().ZadOL);
    d.Wcisnij("zrg");
    d.Zwolnij("zrg");
    EXPECT_TRUE(d.C().ZadZL && d.C().ZadZP);
    d.Kroki(100, 2);
    EXPECT_EQ(Rogatki(d.Nowe()), (Komendy{"rg 0 P zamknij"}));
    d.m.PokazRogatkiP(0, true, false, -1);
    d.Kroki(100);
    d.m.PokazRogatkiL(0, true, false, -1);
    d.Kroki(100);
    EXPECT_FALSE(d.C().ZadZL || d.C().ZadZP);  // done
    d.Nowe();
    // Opening, then "stop" while the barriers move.
    d.Wcisnij("org");
    d.Zwolnij("org");
    d.Kroki(100);
    EXPECT_EQ(Rogatki(d.Nowe()), (Komendy{"rg 0 P otworz", "rg 0 L otworz"}));
    d.m.PokazRogatkiL(0, false, false, -1);
    d.m.PokazRogatkiP(0, false, false, -1);
    d.Wcisnij("stop");
    EXPECT_EQ(d.C().TOpozn, 8000);
    d.Kroki(100);
    EXPECT_EQ(Rogatki(d.Nowe()), (Komendy{"rg 0 P stop", "rg 0 L stop"}));
    EXPECT_EQ(d.C().StanEkr, 6);
    // Closing asked again: held back until the 8 s are over.
    d.Wcisnij("zrg");
    d.Kroki(100, 78);
    EXPECT_TRUE(Rogatki(d.Nowe()).empty());
    EXPECT_EQ(d.C().StanEkr, 7);
    d.Kroki(100);
    EXPECT_EQ(Rogatki(d.Nowe()), (Komendy{"rg 0 P zamknij"}));
}

TEST(PKatAAutomat, TheRouteLockBlocksOpeningUnlessTheEmergencyOpeningIsOn)
{
    TPKA d;
    d.Dodaj(pkaEab7, "awo");
    d.Wcisnij("zrg");
    d.Kroki(100);
    d.m.UstawUrg(0, true);
    d.Wcisnij("org");
    EXPECT_FALSE(d.C().ZadOL);
    d.Wcisnij("awo_pol2");
    EXPECT_TRUE(d.C().AwO);
    EXPECT_EQ(d.P().AnimKlatka(d.P().NrAnim("awo")), 1);
    d.Wcisnij("org");
    EXPECT_TRUE(d.C().ZadOL && d.C().ZadOP);
    // Locked and closed: the report says so unless the opening switch is on.
    d.Rogatki(true);
    d.Wcisnij("awo_pol1");
    d.Kroki(100);
    EXPECT_EQ(OstatniWpis(), "X: Zamknięty, utwierdzony");
    EXPECT_EQ(d.C().StanEkr, 4);
}

TEST(PKatAAutomat, TheBypassAndTheEmergencySwitches)
{
    // The pre-warning bypass: a held close button commands at once.
    TPKA d;
    d.Dodaj(pkaRhr);
    d.Wcisnij("wwo_pol2");
    d.Wcisnij("zrgp");
    d.Kroki(100);
    EXPECT_EQ(Rogatki(d.Nowe()), (Komendy{"rg 0 P zamknij"}));

    // Emergency closing on a "def" panel: both groups regardless of the
    // phase, its lamp dark while on.
    TPKA e;
    e.Dodaj(pkaDef);
    e.Wcisnij("awz_pol2");
    EXPECT_EQ(e.P().AnimKlatka(e.P().NrAnim("awz")), 1);
    EXPECT_EQ(e.Lampa("awz"), 0);
    e.Kroki(100);
    EXPECT_EQ(e.Nowe(), (Komendy{"rg 0 P zamknij", "rg 0 L zamknij", "sd 0 wl", "dzw 0 wl"}));
    e.Wcisnij("awz_pol1");
    EXPECT_NE(e.Lampa("awz"), 0);
    // Road signals switched on and off by their switches.
    TPKA s;
    s.Dodaj(pkaDef);
    s.Wcisnij("awsw_pol2");
    s.Kroki(100);
    EXPECT_EQ(s.Nowe(), (Komendy{"sd 0 wl", "dzw 0 wl"}));
    s.Wcisnij("awsg_pol2");
    s.Kroki(100);
    EXPECT_EQ(s.Nowe(), (Komendy{"sd 0 wyl", "dzw 0 wyl"}));

    // "up1": the left group's emergency switch springs back; the combined
    // road-signal switch has three positions.
    TPKA u;
    u.Dodaj(pkaUp1);
    u.Wcisnij("awzl_poln");
    EXPECT_TRUE(u.C().AwZL);
    u.Zwolnij("awzl_poln");
    EXPECT_FALSE(u.C().AwZL);
    EXPECT_EQ(u.P().AnimKlatka(u.P().NrAnim("awzl")), 0);
    EXPECT_NE(u.Lampa("awzl"), 0);
    u.Wcisnij("awsgw_pol1");
    EXPECT_TRUE(u.C().AwSG);
    u.Wcisnij("awsgw_pol3");
    EXPECT_TRUE(u.C().AwSW);
    EXPECT_FALSE(u.C().AwSG);
}

TEST(PKatAAutomat, FieldReportsSetTheLampsAndIgnoreBarriersBeyondTheConfiguredOnes)
{
    TPKA d;
    d.Dodaj(pkaRhr, "", true, 8, 4);
    // Closed and open at once count as neither.
    d.m.PokazRogatkiL(0, true, true, -1);
    EXPECT_EQ(d.C().RgL, (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(d.Lampa("rgl1"), 0);
    // One barrier reported: the group's state is the common one only.
    d.m.PokazRogatkiL(0, true, false, 0);
    EXPECT_EQ(d.C().StanL, 0);
    EXPECT_NE(d.Lampa("rgl1"), 0);
    EXPECT_EQ(d.Lampa("rgl2"), 0);
    d.m.PokazRogatkiL(0, true, false, 1);
    EXPECT_EQ(d.C().StanL, 1);
    // A barrier or signal the crossing does not have, an unknown crossing.
    d.m.PokazRogatkiL(0, false, true, 2);
    d.m.PokazRogatkiP(0, false, true, 100000000);
    d.m.PokazSD(0, true, 4);
    d.m.PokazSD(5, true, -1);
    EXPECT_EQ(d.C().RgL.size(), 2u);
    EXPECT_EQ(d.C().RgP.size(), 2u);
    EXPECT_EQ(d.C().SDA, (std::vector<uint8_t>{0, 0, 0, 0}));
    // The pre-warning lamp blinks while the groups are not in one end position.
    EXPECT_TRUE(d.C().MigLPP);
    EXPECT_TRUE(d.P().MigaKn(d.P().NrKn("lpp")));
    // Road signals: each lamp blinks with its signal, neighbours in opposition.
    d.m.PokazSD(0, true, 0);
    EXPECT_TRUE(d.P().MigaKn(d.P().NrKn("sd1")));
    EXPECT_FALSE(d.P().MigaKn(d.P().NrKn("sd2")));
    d.m.PokazSD(0, true, -1);
    const auto faza = [&](const char* n) {
        return d.P().Kontrolki()[static_cast<std::size_t>(d.P().NrKn(n))].FazaMig;
    };
    EXPECT_NE(faza("sd1"), faza("sd2"));
    EXPECT_EQ(faza("sd1"), faza("sd4"));
    d.m.PokazSD(0, false, -1);
    EXPECT_EQ(d.Lampa("sd3"), 0);
}

TEST(PKatAAutomat, SealsGoOnTheSwitchesInTheirNormalPosition)
{
    TPKA d;
    d.Dodaj(pkaDef);
    d.Dodaj(pkaEab7, "", true, 8, 2, "Y");
    // Switches start sealed.
    EXPECT_FALSE(d.m.ZalozPlomby());
    d.Wcisnij("awz_pol1");
    d.Wcisnij("awsw_pol2");
    EXPECT_TRUE(d.m.ZalozPlomby());
    EXPECT_EQ(d.P().AnimKlatka(d.P().NrAnim("awz")), 2);
    EXPECT_EQ(d.P().AnimKlatka(d.P().NrAnim("awsw")), 1);
}

}  // namespace pkata_krok_test
