// What the picture makes of a train without a canvas: which trains it can
// draw, the level a train is drawn on, its end lamps by its indicators,
// markers, traction and parting, and its debug label.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "picture/trains.h"
#include "tests/trains/support/trains_support.h"

namespace trains_test {

namespace {

using trains_test::Grupa;

constexpr int32_t C = KLampaCzerwona;
constexpr int32_t B = KLampaBiala;
constexpr int32_t N = KLampaBrak;

struct LampyCase {
    const char* Nazwa;
    int16_t wskm;
    int16_t wskk;
    bool JednoCzerwone;
    const char* OpisPrzod;
    uint8_t RodzajPrzod;
    const char* OpisTyl;
    uint8_t RodzajTyl;
    int32_t rozerwany;
    TLampyPoc Lampy;  // front right, front left, rear right, rear left
    uint8_t tryb = 3;
    int32_t aktywnosc = 9001;
};

class TrainLamps : public ::testing::TestWithParam<LampyCase> {};

TEST_P(TrainLamps, ByIndicatorsMarkersTractionAndParting)
{
    const LampyCase& c = GetParam();
    TSRKSklad p;
    p.tryb = c.tryb;
    p.aktywnosc = c.aktywnosc;
    p.wskm = c.wskm;
    p.wskk = c.wskk;
    p.JednoCzerwone = c.JednoCzerwone;
    p.rozerwany = c.rozerwany;
    p.grupy = {Grupa(c.OpisPrzod, 4, c.RodzajPrzod), Grupa(c.OpisTyl, 4, c.RodzajTyl)};
    EXPECT_EQ(LampyPoc(p), c.Lampy);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TrainLamps,
    ::testing::Values(
        // A train: white at the head, red at the tail, the tail where wskk points.
        LampyCase{"TrainAhead", -3000, 3000, false, "EU07", 2, "wagony", 0, 0, {B, B, C, C}},
        LampyCase{"TrainBack", -3000, -3000, false, "EU07", 2, "SM42", 1, 0, {C, C, B, B}},
        LampyCase{"OneRedAhead", -3000, 3000, true, "EU07", 2, "wagony", 0, 0, {B, C, C, C}},
        LampyCase{"OneRedBack", -3000, -3000, true, "EU07", 2, "SM42", 1, 0, {C, C, C, B}},
        LampyCase{"TrainWithoutDirection", -3000, 1000, false, "EU07", 2, "SM42", 1, 0, {N, N, N, N}},
        // 1000 is not yet set, 1001 is.
        LampyCase{"IndicatorAtBound", -1000, 3000, false, "EU07", 2, "SM42", 1, 0, {N, N, N, N}},
        LampyCase{"ShuntingAtBound", 1000, 3000, false, "EU07", 2, "SM42", 1, 0, {N, N, N, N}},
        LampyCase{"ShuntingJustSet", 1001, 3000, false, "EU07", 2, "SM42", 1, 0, {B, N, B, N}},
        LampyCase{"ShuntingBack", 3000, -3000, false, "EU07", 2, "SM42", 1, 0, {N, B, N, B}},
        LampyCase{"ShuntingNoDirection", 3000, 0, false, "EU07", 2, "SM42", 1, 0, {N, N, N, N}},
        // A marker of the end vehicle names the side, whatever the direction.
        LampyCase{"MarkersBack", 3000, -3000, false, "SM42 [1k]", 1, "SM42 [-1k]", 1, 0, {B, N, N, B}},
        LampyCase{"MarkersAhead", 3000, 3000, false, "SM42 [1k]", 1, "SM42 [-1k]", 1, 0, {B, N, N, B}},
        LampyCase{"MarkerWithoutDirection", 3000, 0, false, "SM42 [-1k]", 1, "SM42", 1, 0, {N, B, N, N}},
        // With both markers the sign of wskk picks one.
        LampyCase{"BothMarkersBack", 3000, -5, false, "SM42 [1k][-1k]", 1, "SM42", 1, 0, {B, N, N, N}},
        LampyCase{"BothMarkersAhead", 3000, 5, false, "SM42 [1k][-1k]", 1, "SM42", 1, 0, {N, B, N, N}},
        // A wagon at an end shows no white lamps; a push-pull car does; red stays.
        LampyCase{"WagonAhead", 3000, 3000, false, "wagony", 0, "SM42", 1, 0, {N, N, B, N}},
        LampyCase{"PushPullAhead", 3000, 3000, false, "Bdhpumn push-pull", 0, "SM42", 1, 0, {B, N, B, N}},
        LampyCase{"WagonRedTail", -3000, -3000, false, "EU07", 2, "wagony", 0, 0, {C, C, N, N}},
        LampyCase{"WagonOneRed", -3000, 3000, true, "wagony", 0, "wagony", 0, 0, {N, N, C, C}},
        // Lamps need an active crewed train.
        LampyCase{"Standing", -3000, 3000, false, "EU07", 2, "wagony", 0, 0, {N, N, N, N}, 1},
        LampyCase{"LampTimer", -3000, 3000, false, "EU07", 2, "wagony", 0, 0, {N, N, N, N}, 3, 9000},
        // Parted: red pairs go out, or red at the rear or the front.
        LampyCase{"PartedDropsRedPairs", -3000, 3000, false, "EU07", 2, "wagony", 0, 1, {B, B, N, N}},
        LampyCase{"PartedKeepsOneRed", -3000, 3000, true, "EU07", 2, "EU07", 2, 1, {B, C, N, N}},
        LampyCase{"PartedRear", -3000, -3000, false, "EU07", 2, "EU07", 2, 2, {C, C, C, C}},
        LampyCase{"PartedRearStanding", 0, 0, false, "wagony", 0, "wagony", 0, 2, {N, N, C, C}, 0},
        LampyCase{"PartedFront", 3000, 3000, false, "EU07", 2, "EU07", 2, 3, {C, C, B, N}}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

// ---- The debug label ----

TEST(TrainDebugLabel, IdleTrainPrintsOnlyWhatIsAlwaysPrinted)
{
    const TSRKSklad p;
    EXPECT_EQ(OpisDebugPoc(p, 0), "[0]  tryb=0 v=0 km=-100 wskk=0 wskm=0 Vm=0 m=");
}

TEST(TrainDebugLabel, EveryFieldInItsOrderAndFormat)
{
    TSRKSklad p;
    p.nazwa = "IR 1234";
    p.tryb = 3;
    p.v = 40.4f;
    p.vZad = 60.0f;
    p.vPolec = 80.0f;
    p.tPolec = 4500;  // 4.5 s rounds to 4, halves to even
    p.km = 12.3456f;
    p.minS1 = "S1";
    p.minm = true;
    p.mstopT = 2;
    p.sz20 = true;
    p.stopr = 5;
    p.STOP = true;
    p.autopol = 1;
    p.autopolnp = "A";
    p.rozerwany = 2;
    p.wskk = -3000;
    p.wskm = 3000;
    p.idw4 = "none";
    p.semwyj = "B";
    p.odj = 0.5f;
    p.gotow = 0;
    p.aacc = -0.25f;
    p.ddw5 = true;
    p.RozS = "SBL";
    p.jnr = true;
    p.confr = 7;
    p.zaj30 = true;
    p.zaj30Zatrz = true;
    p.Vm = 100.0f;
    p.mocE = 3000.0f;
    p.masaS = 12.5f;
    p.masaW = 30.25f;
    p.RozO = {TSRKRozO{1.5f, 2.0f, 40.0f, true, false, false}};
    p.postoj = {TSRKPostoj{3.0f, 2.0f, 0.0f}, TSRKPostoj{4.25f, -1.0f, 20.0f}};
    EXPECT_EQ(OpisDebugPoc(p, 3),
              "[3] IR 1234 tryb=3 v=40->60 (80 za 4) km=12.35 minS1=S1 minm mstopT=2 sz20 stopr=5 STOP autopol=1 "
              "autopolnp=A rozerwany=2 wskk=-3000 wskm=3000 semwyj=\"B\" odj=12:00 gotow=0 aacc=-0.25 ddw5 RozS=SBL "
              "jnr confr=7 (vmax=30) (na zaj.) Vm=100 P=3000E m=12.5S+30.25W RozO=[1.5->2 v=-40] "
              "postój=[3 t=2 v=0, 4.25 t=-1 v=20]");
}

TEST(TrainDebugLabel, OtherBranchesOfTheConditionalFields)
{
    TSRKSklad p;
    p.nazwa = "M1";
    p.v = 40.0f;
    p.vZad = 40.0f;
    p.tPolec = 0;  // a countdown of 0 is still printed
    p.km = 0.5f;
    p.minp = true;
    p.mstopP = 1;
    p.pstopT = 2;
    p.pstopP = 3;
    p.minW5 = true;
    p.minsbl = true;
    p.autopol = -2;
    p.autopolstr = 5;
    p.autopolnn = "N";
    p.idw4 = "3,4";
    p.semwyj = "none";
    p.gotow = 2;
    p.minW4 = true;
    p.ddw4 = true;
    p.rcount = 1;
    p.nakazj = -1;
    p.dykt = 4;
    p.vmsz = 35.5f;  // rounds to 36; the speed flags are not printed with it
    p.zaj20 = true;
    p.Vm = 2.5f;
    p.mocE = 1.0f;
    p.mocS = 2.0f;
    p.masaE = 1.0f;
    p.masaS = 2.0f;
    p.masaW = 3.0f;
    p.RozO = {TSRKRozO{1.0f, 1.0f, 20.0f, false, true, true}, TSRKRozO{2.0f, 3.0f, 0.0f, false, false, false}};
    EXPECT_EQ(OpisDebugPoc(p, 12),
              "[12] M1 tryb=0 v=40 (0 za 0) km=0.5 minp mstopP=1 pstopT=2 pstopP=3 minW5 minsbl autopol=-2 "
              "autopolstr=5 autopolnn=N wskk=0 wskm=0 idw4=3,4 gotow=2 minW4 ddw4 rcount=1 nakazj=-1 dykt=4 vmsz=36 "
              "Vm=2.5 P=1E+2S m=1E+2S+3W RozO=[1->1 v=20, 2->3 v=0]");
}

TEST(TrainDebugLabel, SpeedFlagsAndPowerWithoutSpeedCap)
{
    struct Przypadek {
        bool zaj20, zaj30, zaj30Zatrz;
        float mocE, mocS;
        const char* Koniec;
    };
    const Przypadek przypadki[] = {
        {true, true, true, 0.0f, 5.0f, " vmax=20 (na zaj.) Vm=0 P=5S m="},
        {false, true, true, 0.0f, 0.0f, " (vmax=30) (na zaj.) Vm=0 m="},
        {false, false, true, 0.0f, 0.0f, " vmax=30 (na zaj.) Vm=0 m="},
        {false, false, false, -1.0f, -1.0f, " wskm=0 Vm=0 m="},
    };
    for (const Przypadek& c : przypadki) {
        TSRKSklad p;
        p.zaj20 = c.zaj20;
        p.zaj30 = c.zaj30;
        p.zaj30Zatrz = c.zaj30Zatrz;
        p.mocE = c.mocE;
        p.mocS = c.mocS;
        const std::string opis = OpisDebugPoc(p, 0);
        const std::string koniec = c.Koniec;
        ASSERT_GE(opis.size(), koniec.size());
        EXPECT_EQ(opis.substr(opis.size() - koniec.size()), koniec) << opis;
    }
}

TEST(TrainDebugLabel, VehicleLabelsAndSpeedLimits)
{
    EXPECT_EQ(OpisGrupyDebug(Grupa("wagony", 8, 0), 0), "[0] wagony typ=W");
    EXPECT_EQ(OpisGrupyDebug(Grupa("SM42", 4, 1), 1), "[1] SM42 typ=NE");
    EXPECT_EQ(OpisGrupyDebug(Grupa("EU07", 4, 2), 2), "[2] EU07 typ=E");
    EXPECT_EQ(OpisGrupyDebug(Grupa("?", 4, 7), 3), "[3] ? typ=?");
    EXPECT_EQ(OpisOgraniczenia(ogrPrzed{40.5f, 120.7f}), "vogr=40 d=121");
}

// ---- Which trains, on which level ----

TEST(TrainLevel, AxlesAndTheElementsBeyondTheEnds)
{
    // Piece a (level 0, 0..30) runs into the bridge piece b (level 1,
    // 30..60); piece c (level 2) is joined to neither.
    TSRK m;
    trains_test::Wczytaj(m, {"odc a 0 0 0 10 0 0 20 0 0 30 0 0", "odc b 30 0 0 40 0 0 50 0 0 60 0 0 z=1",
                             "odc c 0 50 0 10 50 0 20 50 0 30 50 0 z=2"});
    const auto os = [](int16_t Odc, float T, int8_t Poziom) {
        TSRKOs o;
        o.Nr = Odc;
        o.T = T;
        o.Rodzaj = 1;
        o.poziom = Poziom;
        return o;
    };
    TSRKSklad p;
    p.grupy = {Grupa("SM42", 2, 1)};
    // In the middle of a: its own level.
    p.osie = {os(0, 0.5f, 0), os(0, 0.4f, 0)};
    EXPECT_EQ(PoziomPoc(m, p), 0);
    // The front axle within 5 units of the bridge: the bridge's level.
    p.osie = {os(0, 0.9f, 0), os(0, 0.7f, 0)};
    EXPECT_EQ(PoziomPoc(m, p), 1);
    // The rear axle counts as well; an axle's own level counts whatever the ends say.
    p.osie = {os(0, 0.5f, 0), os(1, 0.1f, 1)};
    EXPECT_EQ(PoziomPoc(m, p), 1);
    p.osie = {os(2, 0.5f, 2), os(2, 0.4f, 2)};
    EXPECT_EQ(PoziomPoc(m, p), 2);
    // A train on a hidden level is raised to -1 at the lowest.
    p.osie = {os(2, 0.5f, -3)};
    EXPECT_EQ(PoziomPoc(m, p), -1);
}

TEST(TrainLevel, ATrainWithoutAxlesOrGroupsIsNotDrawn)
{
    TSRKSklad p;
    EXPECT_FALSE(PocDoRysowania(p));
    p.osie.resize(1);
    EXPECT_FALSE(PocDoRysowania(p));
    p.grupy = {Grupa("SM42", 2, 1)};
    EXPECT_TRUE(PocDoRysowania(p));
    p.osie.clear();
    EXPECT_FALSE(PocDoRysowania(p));
}

}  // namespace

}  // namespace trains_test
