// Axle movement along the track: runs along and between track pieces,
// through switches in both positions and when trailed, at dead ends, over
// brake shoes, derailers, sensors, track brakes and radars, in curves taken
// too fast, and the section axle counts it keeps.

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "station/srk.h"
#include "tests/trains/support/motion_support.h"
#include "trains/motion.h"

namespace axle_motion_test {

namespace {

using namespace motion_test;
constexpr double Pi = std::numbers::pi;

// Three straight pieces along x: A 0..30 (section IA), B 30..60 (IB), C
// 60..90 ending dead, and R -30..0 ending where A starts.
const std::vector<std::string> KProsty = {
    "odc A 0 0 0 10 0 0 20 0 0 30 0 0 it=IA",
    "odc B 30 0 0 40 0 0 50 0 0 60 0 0 it=IB",
    "odc C 60 0 0 70 0 0 80 0 0 90 0 0",
    "odc R -30 0 0 -20 0 0 -10 0 0 0 0 0 it=IR",
};
// A, then E running back from 60 to 30: its end meets A's end.
const std::vector<std::string> KNaprzeciw = {
    "odc A 0 0 0 10 0 0 20 0 0 30 0 0 it=IA",
    "odc E 60 0 0 50 0 0 40 0 0 30 0 0 it=IE",
};
// A, switch Z (toe at 30, main branch to 60, diverging to (60, 3)), the
// main line M and the diverging line D beyond it.
const std::vector<std::string> KZwrotnica = {
    "odc A 0 0 0 10 0 0 20 0 0 30 0 0 it=IA",
    "zwr Z 30 0 0 40 0 0 50 0 0 60 0 0 50 1 0 60 3 0 it=IZ typn=e nn=G",
    "odc M 60 0 0 70 0 0 80 0 0 90 0 0 it=IM",
    "odc D 60 3 0 70 5 0 80 7 0 90 9 0 it=ID",
};

class AxleMotion : public ::testing::Test {
protected:
    void SetUp() override { m_.UstawCzas(45000.0); }
    TSRK m_;
    LosowanieZListy los_{{10}};  // the random turn of an axle off the track is 0
};

struct PrzypadekToru {
    const char* Opis;
    const std::vector<std::string>* Uklad;
    const char* Start;
    double Metry;
    bool Odwr;
    float D;
    const char* Cel;  // "" off the track
    double MetryCel;
    bool OdwrCel;
    double X;
    double Kurs;
};
void PrintTo(const PrzypadekToru& p, std::ostream* os) { *os << p.Opis; }


class AxleMotionTrack : public AxleMotion, public ::testing::WithParamInterface<PrzypadekToru> {};

TEST_P(AxleMotionTrack, MovesAlongAndBetweenPieces)
{
    const PrzypadekToru& p = GetParam();
    Wczytaj(m_, *p.Uklad);
    const int32_t n = Pociag(m_, Odc(m_, p.Start), p.Metry, 1, p.Odwr, 0);
    TSRKOs& o = Os(m_, n, 0);
    m_.FRuchOsi(o, n, 0, 0, p.D, true, false, false);
    if (std::string(p.Cel).empty()) {
        EXPECT_EQ(o.Rodzaj, 0);
        EXPECT_EQ(o.Nr, 0);
        EXPECT_FLOAT_EQ(o.T, -1.0f);
        EXPECT_FALSE(o.Odwr);
        EXPECT_EQ(o.poziom, 0);
    } else {
        EXPECT_EQ(o.Rodzaj, 1);
        EXPECT_EQ(o.Nr, Odc(m_, p.Cel));
        EXPECT_NEAR(Metry(m_, o), p.MetryCel, 1e-3);
        EXPECT_EQ(o.Odwr, p.OdwrCel);
        EXPECT_NEAR(o.kurs, p.Kurs, 1e-6);
        EXPECT_DOUBLE_EQ(o.kursRys, o.kurs) << "headings at 0 and pi are snapped exactly";
    }
    EXPECT_NEAR(o.x, p.X, 1e-3);
    EXPECT_NEAR(o.y, 0.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    AxleMotion, AxleMotionTrack,
    ::testing::Values(
        PrzypadekToru{"along", &KProsty, "A", 10, false, 5.0f, "A", 15, false, 15, 0},
        PrzypadekToru{"against the piece", &KProsty, "A", 10, true, 5.0f, "A", 5, true, 5, Pi},
        PrzypadekToru{"backwards", &KProsty, "A", 10, false, -4.0f, "A", 6, false, 6, 0},
        PrzypadekToru{"into the next piece", &KProsty, "A", 28, false, 5.0f, "B", 3, false, 33, 0},
        PrzypadekToru{"back into the piece before", &KProsty, "A", 2, false, -5.0f, "R", 27, false, -3, 0},
        PrzypadekToru{"reversed axle off the start", &KProsty, "A", 2, true, 5.0f, "R", 27, true, -3, Pi},
        PrzypadekToru{"into a piece laid the other way", &KNaprzeciw, "A", 28, false, 5.0f, "E", 27, true, 33, 2 * Pi},
        PrzypadekToru{"exactly to the end stays", &KProsty, "A", 25, false, 5.0f, "A", 30, false, 30, 0},
        PrzypadekToru{"a distance of 0 refreshes", &KProsty, "B", 12, false, 0.0f, "B", 12, false, 42, 0},
        PrzypadekToru{"over a dead end", &KProsty, "C", 28, false, 5.0f, "", 0, false, 93, 0},
        PrzypadekToru{"over a dead end backwards", &KProsty, "C", 28, true, -5.0f, "", 0, false, 93, 0}),
    [](const ::testing::TestParamInfo<PrzypadekToru>& i) {
        std::string s;
        for (const char* c = i.param.Opis; *c != '\0'; ++c) {
            s += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return s;
    });

TEST_F(AxleMotion, TheDrawingHeadingIsSnappedOnlyWithinAMilliradianOfALevelOne)
{
    // L lies along x, N rises 1.5 cm over its 30 m (half a milliradian), S
    // rises 30 cm (a hundredth of a radian).
    Wczytaj(m_, {"odc L 0 0 0 10 0 0 20 0 0 30 0 0", "odc N 0 10 0 10 10.005 0 20 10.01 0 30 10.015 0",
                 "odc S 0 20 0 10 20.1 0 20 20.2 0 30 20.3 0"});
    struct {
        const char* Odc;
        bool Odwr;
        double Rys;  // the drawing heading; NaN: the heading itself
        double Kurs;  // the heading, roughly
    } const przypadki[] = {
        {"L", false, 0.0, 0.0},    {"L", true, Pi, Pi},          {"N", false, 0.0, 0.0005},
        {"N", true, Pi, Pi + 0.0005}, {"S", false, NAN, 0.01},      {"S", true, NAN, Pi + 0.01},
    };
    for (const auto& c : przypadki) {
        const std::string opis = std::string(c.Odc) + (c.Odwr ? " reversed" : "");
        const int32_t n = Pociag(m_, Odc(m_, c.Odc), 10, 1, c.Odwr, 0);
        TSRKOs& o = Os(m_, n, 0);
        m_.FRuchOsi(o, n, 0, 0, 1.0f, true, false, false);
        EXPECT_NEAR(o.kurs, c.Kurs, 1e-5) << opis;
        if (std::isnan(c.Rys)) {
            EXPECT_EQ(o.kursRys, o.kurs) << opis;
        } else {
            EXPECT_EQ(o.kursRys, c.Rys) << opis;
            EXPECT_FALSE(std::signbit(o.kursRys)) << opis;
        }
    }
}

TEST_F(AxleMotion, CrossingIntoAnotherSectionMovesTheCountAndReportsBoth)
{
    Wczytaj(m_, KProsty);
    const int32_t n = Pociag(m_, Odc(m_, "A"), 28, 1, false, 0);
    for (int32_t i = 0; i < m_.LiczbaIt(); ++i) m_.FAktualizujIt(i, true);
    ASSERT_EQ(Osie(m_, "IA"), 1);
    std::vector<std::pair<int32_t, bool>> zmiany;
    m_.OnZmianaIt = [&](TSRK*, int32_t i, bool wolny, bool) { zmiany.emplace_back(i, wolny); };

    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 5.0f, true, false, false);

    EXPECT_EQ(Osie(m_, "IA"), 0);
    EXPECT_EQ(Osie(m_, "IB"), 1);
    const std::vector<std::pair<int32_t, bool>> oczek{{It(m_, "IB"), false}, {It(m_, "IA"), true}};
    EXPECT_EQ(zmiany, oczek);
}

TEST_F(AxleMotion, APlacingMoveCountsButRefreshesNothing)
{
    Wczytaj(m_, KProsty);
    const int32_t n = Pociag(m_, Odc(m_, "A"), 28, 1, false, 0);
    int32_t zmiany = 0;
    m_.OnZmianaIt = [&](TSRK*, int32_t, bool, bool) { ++zmiany; };
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 5.0f, false, false, false);
    EXPECT_EQ(Osie(m_, "IA"), 0);
    EXPECT_EQ(Osie(m_, "IB"), 1);
    EXPECT_EQ(zmiany, 0);
}

TEST_F(AxleMotion, ALongMoveCrossesSeveralPieces)
{
    Wczytaj(m_, KProsty);
    const int32_t n = Pociag(m_, Odc(m_, "R"), 10, 1, false, 0);
    TSRKOs& o = Os(m_, n, 0);
    m_.FRuchOsi(o, n, 0, 0, 75.0f, true, false, false);
    EXPECT_EQ(o.Nr, Odc(m_, "B"));
    EXPECT_NEAR(Metry(m_, o), 25.0, 1e-3);
    EXPECT_EQ(Osie(m_, "IR"), 0);
    EXPECT_EQ(Osie(m_, "IA"), 0);
    EXPECT_EQ(Osie(m_, "IB"), 1);
}

// ---- Switches ----

struct PrzypadekZwrotnicy {
    const char* Opis;
    float Pol;
    bool Ruch;
    bool Podazaj;
    uint8_t Rodzaj;  // 0 off the track
};
void PrintTo(const PrzypadekZwrotnicy& p, std::ostream* os) { *os << p.Opis; }


class AxleMotionFacingSwitch : public AxleMotion, public ::testing::WithParamInterface<PrzypadekZwrotnicy> {};

TEST_P(AxleMotionFacingSwitch, TakesTheBranchItIsSetFor)
{
    const PrzypadekZwrotnicy& p = GetParam();
    Wczytaj(m_, KZwrotnica);
    const int32_t z = Zwr(m_, "Z");
    m_.FZwr[static_cast<std::size_t>(z)]->Pol = p.Pol;
    const int32_t n = Pociag(m_, Odc(m_, "A"), 28, 1, false, 0, 36.0f);
    std::vector<float> przejazdy;
    m_.OnPrzejZw = [&](TSRK*, int32_t i, float v) {
        EXPECT_EQ(i, z);
        przejazdy.push_back(v);
    };
    TSRKOs& o = Os(m_, n, 0);
    m_.FRuchOsi(o, n, 0, 0, 5.0f, p.Ruch, false, p.Podazaj);
    EXPECT_EQ(o.Rodzaj, p.Rodzaj);
    if (p.Rodzaj == 0) {
        EXPECT_NEAR(o.x, 33.0, 1e-3) << "the axle runs on from the toe";
        EXPECT_EQ(Osie(m_, "IZ"), 0);
    } else {
        EXPECT_EQ(o.Nr, z);
        EXPECT_NEAR(Metry(m_, o), 3.0, 1e-3);
        EXPECT_FALSE(o.Odwr);
        EXPECT_EQ(Osie(m_, "IZ"), 1);
    }
    EXPECT_EQ(Osie(m_, "IA"), 0);
    EXPECT_EQ(przejazdy, (p.Ruch && p.Rodzaj != 0) ? std::vector<float>{36.0f} : std::vector<float>{});
    EXPECT_FLOAT_EQ(m_.FZwr[static_cast<std::size_t>(z)]->Pol, p.Pol) << "a facing move never throws the blades";
}

INSTANTIATE_TEST_SUITE_P(AxleMotion, AxleMotionFacingSwitch,
                         ::testing::Values(PrzypadekZwrotnicy{"plus", 0.0f, true, false, 2},
                                           PrzypadekZwrotnicy{"minus", 1.0f, true, false, 3},
                                           PrzypadekZwrotnicy{"between derails", 0.4f, true, false, 0},
                                           PrzypadekZwrotnicy{"placing follows", 0.4f, false, true, 3},
                                           PrzypadekZwrotnicy{"placing main", 0.4f, false, false, 2},
                                           PrzypadekZwrotnicy{"placing at plus", 0.0f, false, true, 2}));

TEST_F(AxleMotion, ThroughBothBranchesOntoTheLinesBeyond)
{
    for (const float pol : {0.0f, 1.0f}) {
        SCOPED_TRACE(pol);
        TSRK m;
        Wczytaj(m, KZwrotnica);
        m.FZwr[0]->Pol = pol;
        const int32_t n = Pociag(m, Odc(m, "A"), 28, 1, false, 0);
        TSRKOs& o = Os(m, n, 0);
        const float dl = m.FZwr[0]->Dlugosc;
        m.FRuchOsi(o, n, 0, 0, 2.0f + dl + 4.0f, true, false, false);
        EXPECT_EQ(o.Rodzaj, 1);
        EXPECT_EQ(o.Nr, Odc(m, pol == 0.0f ? "M" : "D"));
        EXPECT_NEAR(Metry(m, o), 4.0, 1e-3);
        EXPECT_EQ(Osie(m, "IZ"), 0);
        EXPECT_EQ(Osie(m, pol == 0.0f ? "IM" : "ID"), 1);
    }
}

TEST_F(AxleMotion, SwitchHandlersInTheMiddleOfASubstepSeeEveryAxleWhereItsPlaceIs)
{
    // A train runs a substep in three moves of 4.44 m, its axles' positions
    // waiting between them: facing from A onto Z (the first axle's entry
    // reported in the second move, the second's in the third), and trailing from M through Z set for the diverging branch
    // (the blades pulled in every move on it). At each report only the axle
    // that is moving may still stand where its move began.
    for (const bool czolowo : {true, false}) {
        SCOPED_TRACE(czolowo);
        TSRK m;
        Wczytaj(m, KZwrotnica);
        m.FZwr[0]->Pol = czolowo ? 0.0f : 1.0f;
        const int32_t n = czolowo ? Pociag(m, Odc(m, "A"), 25, 4, false, 0, 160.0f)
                                  : Pociag(m, Odc(m, "M"), 1, 4, true, 0, 160.0f);
        for (int32_t i = 0; i < m.LiczbaIt(); ++i) m.FAktualizujIt(i, true);
        std::vector<int32_t> wejscia, ruchy;
        m.OnPrzejZw = [&](TSRK*, int32_t, float) { wejscia.push_back(NieNaMiejscu(m, n)); };
        m.OnRuchZw = [&](TSRK*, int32_t, float, bool) { ruchy.push_back(NieNaMiejscu(m, n)); };
        m.FRuchPoc(n, 300);
        if (czolowo) {
            EXPECT_EQ(wejscia, (std::vector<int32_t>{1, 1})) << "the entering axle is moving";
            EXPECT_TRUE(ruchy.empty());
        } else {
            ASSERT_GE(ruchy.size(), 3u);
            for (const int32_t r : ruchy) EXPECT_LE(r, 1);
        }
        EXPECT_EQ(NieNaMiejscu(m, n), 0);
    }
}

TEST_F(AxleMotion, TrailingASwitchSetTheOtherWayPullsTheBladesAndDamagesItOnce)
{
    Wczytaj(m_, KZwrotnica);
    TSRKZwr& z = *m_.FZwr[0];
    z.Nierozpr = true;  // damaged when trailed
    z.Pol = 1.0f;       // set for the diverging branch
    z.Rozkaz = 1;
    z.Nastawiana = true;
    // An axle on M facing back towards the switch runs into its main branch.
    const int32_t n = Pociag(m_, Odc(m_, "M"), 2, 1, true, 0, 18.0f);
    std::vector<std::string> zd;
    m_.OnStopZw = [&](TSRK*, int32_t i) { zd.push_back("stop " + std::to_string(i)); };
    m_.OnBlokZw = [&](TSRK*, int32_t i) { zd.push_back("blok " + std::to_string(i)); };
    m_.OnRuchZw = [&](TSRK*, int32_t, float pol, bool rz) {
        zd.push_back("ruch " + std::to_string(pol) + (rz ? " r" : ""));
    };
    m_.OnRozpMZw = [&](TSRK*, int32_t i) { zd.push_back("rozp " + std::to_string(i)); };
    m_.OnUszkodzenieZw = [&](TSRK*, int32_t i) { zd.push_back("usz " + std::to_string(i)); };
    m_.OnPrzejZw = [&](TSRK*, int32_t i, float v) {
        zd.push_back("przej " + std::to_string(i) + " " + std::to_string(v));
    };

    TSRKOs& o = Os(m_, n, 0);
    const float dl = z.Dlugosc;
    m_.FRuchOsi(o, n, 0, 0, 2.0f + dl / 2.0f, true, false, false);
    EXPECT_EQ(o.Rodzaj, 2);
    EXPECT_TRUE(o.Odwr);
    EXPECT_NEAR(z.Pol, 0.5f, 1e-4) << "the blades follow the wheel";
    EXPECT_EQ(z.Rozkaz, 255);
    EXPECT_TRUE(z.Zablokowana);
    EXPECT_TRUE(z.UszMech);
    const std::vector<std::string> oczek{"stop 0", "blok 0", "ruch " + std::to_string(z.Pol) + " r", "rozp 0", "usz 0"};
    EXPECT_EQ(zd, oczek);

    // On to the toe and out onto A: pulled to 0, damaged only once.
    zd.clear();
    m_.FRuchOsi(o, n, 0, 0, dl / 2.0f + 3.0f, true, false, false);
    EXPECT_EQ(o.Rodzaj, 1);
    EXPECT_EQ(o.Nr, Odc(m_, "A"));
    EXPECT_NEAR(Metry(m_, o), 27.0, 1e-3);
    EXPECT_FLOAT_EQ(z.Pol, 0.0f);
    const std::vector<std::string> dalej{"ruch " + std::to_string(0.0f) + " r", "przej 0 " + std::to_string(-18.0f)};
    EXPECT_EQ(zd, dalej);
    EXPECT_EQ(Osie(m_, "IA"), 1);
    EXPECT_EQ(Osie(m_, "IZ"), 0);
}

TEST_F(AxleMotion, TrailingASwitchSetRightChangesNothing)
{
    Wczytaj(m_, KZwrotnica);
    TSRKZwr& z = *m_.FZwr[0];
    const int32_t n = Pociag(m_, Odc(m_, "M"), 2, 1, true, 0);
    int32_t zdarzenia = 0;
    m_.OnRuchZw = [&](TSRK*, int32_t, float, bool) { ++zdarzenia; };
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 10.0f, true, false, false);
    EXPECT_EQ(Os(m_, n, 0).Rodzaj, 2);
    EXPECT_FLOAT_EQ(z.Pol, 0.0f);
    EXPECT_FALSE(z.Zablokowana);
    EXPECT_EQ(zdarzenia, 0);
}

// ---- Brake shoes ----

struct PrzypadekPloza {
    const char* Opis;
    uint8_t Tryb;
    uint8_t TrybPo;
    bool Zatrzymany;  // the driver stops and reports
};
void PrintTo(const PrzypadekPloza& p, std::ostream* os) { *os << p.Opis; }


class AxleMotionBrakeShoe : public AxleMotion, public ::testing::WithParamInterface<PrzypadekPloza> {};

TEST_P(AxleMotionBrakeShoe, IsRunOverAndRemoved)
{
    const PrzypadekPloza& p = GetParam();
    Wczytaj(m_, KProsty);
    const int32_t a = Odc(m_, "A");
    m_.PodlozPloz(a, 0.5f);             // passed
    m_.PodlozPloz(Odc(m_, "B"), 0.5f);  // elsewhere
    m_.PodlozPloz(a, 0.9f);             // ahead of the move
    const int32_t n = Pociag(m_, a, 13, 1, false, p.Tryb, 10.0f);
    std::vector<std::pair<int32_t, int32_t>> nr;
    m_.OnZmianaNrPl = [&](TSRK*, int32_t z, int32_t na) { nr.emplace_back(z, na); };

    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 4.0f, true, false, false);

    const TSRKSklad& s = m_.FSklady[0];
    EXPECT_EQ(s.tryb, p.TrybPo);
    const std::vector<std::pair<int32_t, int32_t>> oczek{{0, -1}, {2, 0}};
    EXPECT_EQ(nr, oczek);
    ASSERT_EQ(m_.FPlozy.size(), 2u);
    EXPECT_FLOAT_EQ(m_.FPlozy[0].T, 0.9f) << "the last shoe took the freed slot";
    if (p.Zatrzymany) {
        EXPECT_EQ(s.tPolec, 3010);
        EXPECT_EQ(s.vPolec, 0.0f);
        EXPECT_EQ(s.tWstrzym, 15000);
        EXPECT_EQ(s.stopr, 10000);
        EXPECT_EQ(s.tPloz, 1010);
    } else {
        EXPECT_EQ(s.tWstrzym, 0);
        EXPECT_EQ(s.tPloz, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AxleMotion, AxleMotionBrakeShoe,
                         ::testing::Values(PrzypadekPloza{"rolling wagons are braked", 0, 1, false},
                                           PrzypadekPloza{"a standing consist stays", 1, 1, false},
                                           PrzypadekPloza{"a train stops", 2, 2, true}));

TEST_F(AxleMotion, AShoeExactlyAtTheEndOfTheMoveIsNotPassed)
{
    Wczytaj(m_, KProsty);
    const int32_t a = Odc(m_, "A");
    m_.PodlozPloz(a, 0.5f);
    const int32_t n = Pociag(m_, a, 12, 1, false, 0);
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 3.0f, true, false, false);
    EXPECT_EQ(m_.FPlozy.size(), 1u);
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 1.0f, false, false, false);
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, -1.0f, false, false, false);
    EXPECT_EQ(m_.FPlozy.size(), 1u) << "a placing move runs over nothing";
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 1.0f, true, false, false);
    EXPECT_TRUE(m_.FPlozy.empty()) << "the start of a move is passed";
}

// ---- Derailers ----

struct PrzypadekWk {
    float Pol;
    bool Odwr;  // the derailer's direction flag
    bool Wykolei;
};
void PrintTo(const PrzypadekWk& p, std::ostream* os) { *os << "lever " << p.Pol << (p.Odwr ? " reversed" : ""); }


class AxleMotionDerailer : public AxleMotion, public ::testing::WithParamInterface<PrzypadekWk> {};

TEST_P(AxleMotionDerailer, OnTheRailDerailsTheAxle)
{
    const PrzypadekWk& p = GetParam();
    std::vector<std::string> l = KProsty;
    l.push_back(std::string("objt wk W A 15 ") + (p.Odwr ? "1" : "0") + " typn=r");
    Wczytaj(m_, l);
    TSRKWk& w = *m_.FWk[0];
    ASSERT_NEAR(w.PolOdc.T, 0.5f, 1e-6);
    w.Pol = p.Pol;
    const int32_t n = Pociag(m_, Odc(m_, "A"), 13, 1, false, 2, 36.0f);
    std::vector<float> przejazdy;
    m_.OnPrzejWk = [&](TSRK*, int32_t i, float v) {
        EXPECT_EQ(i, 0);
        przejazdy.push_back(v);
    };
    TSRKOs& o = Os(m_, n, 0);
    m_.FRuchOsi(o, n, 0, 0, 4.0f, true, false, false);
    if (p.Wykolei) {
        EXPECT_EQ(o.Rodzaj, 0);
        EXPECT_FLOAT_EQ(o.T, -1.0f);
        EXPECT_EQ(Osie(m_, "IA"), 0);
        // Turned by 0.2 rad away from the rail, then 4 m on off the track.
        const double kurs = 0.2;
        EXPECT_NEAR(o.kurs, kurs, 1e-9);
        EXPECT_NEAR(o.x, 13.0 + 4.0 * std::cos(kurs), 1e-3);
        EXPECT_NEAR(o.y, 4.0 * std::sin(kurs), 1e-3);
        EXPECT_EQ(przejazdy, std::vector<float>{p.Odwr ? -36.0f : 36.0f});
    } else {
        EXPECT_EQ(o.Rodzaj, 1);
        EXPECT_NEAR(Metry(m_, o), 17.0, 1e-3);
        EXPECT_EQ(Osie(m_, "IA"), 1);
        EXPECT_TRUE(przejazdy.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(AxleMotion, AxleMotionDerailer,
                         ::testing::Values(PrzypadekWk{0.0f, false, true}, PrzypadekWk{0.79f, false, true},
                                           PrzypadekWk{0.0f, true, true}, PrzypadekWk{0.8f, false, false},
                                           PrzypadekWk{1.0f, false, false}));

TEST_F(AxleMotion, ADerailerTurnsTheAxleByItsSideAndDirection)
{
    // Direction flag set, side "l" (bit set), moving up the piece: 0.2 is
    // subtracted.
    std::vector<std::string> l = KProsty;
    l.push_back("objt wk W A 15 1 typn=r typ=l");
    Wczytaj(m_, l);
    const int32_t n = Pociag(m_, Odc(m_, "A"), 13, 1, false, 0);
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 4.0f, true, false, false);
    EXPECT_NEAR(Os(m_, n, 0).kurs, -0.2, 1e-9);
}

TEST_F(AxleMotion, TheWheelsBendADerailerLeverAndItsPartner)
{
    std::vector<std::string> l = KProsty;
    l.push_back("objt wk W1 A 15 0 typn=r pow=W2 otwpl=1");
    l.push_back("objt wk W2 B 15 0 typn=r pow=W1 otwpl=1");
    Wczytaj(m_, l);
    ASSERT_EQ(m_.FWk[0]->NrPow, 1);
    LosowanieZListy los({10, 10, 9, 3});  // no turns, bend, lever up
    const int32_t n = Pociag(m_, Odc(m_, "A"), 13, 1, false, 0, 0.0f);
    m_.FWk[0]->Pol = 0.5f;
    std::vector<std::pair<float, bool>> ruch;
    m_.OnRuchWk = [&](TSRK*, int32_t i, float p, bool rz) {
        EXPECT_EQ(i, 0);
        ruch.emplace_back(p, rz);
    };
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 4.0f, true, false, false);
    EXPECT_FLOAT_EQ(m_.FWk[0]->Pol, 0.51f);
    EXPECT_FLOAT_EQ(m_.FWk[1]->Pol, 0.51f);
    ASSERT_EQ(ruch.size(), 1u);
    EXPECT_FLOAT_EQ(ruch[0].first, 1.0f - 0.51f) << "reversed lever";
    EXPECT_TRUE(ruch[0].second);
}

TEST_F(AxleMotion, ADoubleDerailerDerailsTheAxleOnceAndCountsItOutOnce)
{
    std::vector<std::string> l = KProsty;
    l.push_back("objt wk W1 A 15 0 typn=r pow=W2");
    l.push_back("objt wk W2 A 15 0 typn=r pow=W1");
    Wczytaj(m_, l);
    ASSERT_EQ(m_.FWk.size(), 2u);
    const int32_t n = Pociag(m_, Odc(m_, "A"), 13, 2, false, 0);
    ASSERT_EQ(Osie(m_, "IA"), 2);
    int32_t przejazdy = 0;
    m_.OnPrzejWk = [&](TSRK*, int32_t i, float) {
        EXPECT_EQ(i, 0);
        ++przejazdy;
    };
    TSRKOs& o = Os(m_, n, 0);
    m_.FRuchOsi(o, n, 0, 0, 4.0f, true, false, false);
    EXPECT_EQ(o.Rodzaj, 0);
    EXPECT_EQ(Osie(m_, "IA"), 1) << "the other axle still stands there";
    EXPECT_EQ(przejazdy, 1);
    EXPECT_NEAR(o.x, 13.0 + 4.0 * std::cos(0.2), 1e-3) << "one run off the track";
}

// ---- Track sensors ----

TEST_F(AxleMotion, ASensorCountsTheAxleAndReportsTheTrainOncePerDirection)
{
    Wczytaj(m_, KProsty);
    auto ct = std::make_unique<TSRKCT>();
    ct->PolOdc = TSRKPolOdc{static_cast<int16_t>(Odc(m_, "A")), 0.5f, false, 1};
    ct->ItWyjazd = {It(m_, "IB")};
    m_.FCT.push_back(std::move(ct));
    const int32_t n = Pociag(m_, Odc(m_, "A"), 13, 2, false, 0, 36.0f, "12345");

    std::vector<float> czujnik;
    std::vector<std::string> jazda;
    m_.OnCzujnik = [&](TSRK*, int32_t, float v) { czujnik.push_back(v); };
    m_.DodajOnCzujnik([&](TSRK*, int32_t, float v) { czujnik.push_back(v + 1000.0f); });
    m_.OnJazda = [&](TSRK*, int32_t i, float v, const std::string& nazwa) {
        EXPECT_EQ(i, 0);
        jazda.push_back(nazwa + " " + std::to_string(v));
    };

    // Both axles pass forwards, then the first passes back.
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 4.0f, true, false, false);
    m_.FRuchOsi(Os(m_, n, 1), n, 1, 0, 9.0f, true, false, false);
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, -4.0f, true, false, false);

    const std::vector<float> oczek{36.0f, 1036.0f, 36.0f, 1036.0f, -36.0f, 964.0f};
    EXPECT_EQ(czujnik, oczek);
    EXPECT_EQ(jazda, (std::vector<std::string>{"12345 " + std::to_string(36.0f), "12345 " + std::to_string(-36.0f)}));
    // Counted into IB while the sensor reports a positive speed, out of it otherwise.
    EXPECT_EQ(Osie(m_, "IB"), 1);
    EXPECT_EQ(m_.FCT[0]->CzasTrzym, 5000);
    EXPECT_EQ(m_.FCT[0]->OstPoc, "12345");
    EXPECT_FALSE(m_.FCT[0]->OstKier);
}

// ---- Gradient, track brakes and radars ----

TEST_F(AxleMotion, GradientAndTrackBrakeTermsAreSummedPerAxle)
{
    Wczytaj(m_, {"odc A 0 0 0 10 0 0 20 0 0 30 0 0 ht=H1 ht.u=0.1", "odc B 30 0 0 40 0 0 50 0 0 60 0 0 radarv=R1"});
    m_.FOdc[0]->PrzyspSpadku = 0.4f;
    m_.FHamTor[0]->StanA = 0.5f;
    const int32_t n = Pociag(m_, 0, 20, 2, false, 0, 18.0f);
    TSRKSklad& s = m_.FSklady[0];
    s.aacc = 0.0f;
    s.aOpor = 0.0f;
    // Summing: the gradient share and the brake term, nothing stored.
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 0.0f, false, true, false);
    EXPECT_FLOAT_EQ(s.aacc, 0.2f);
    EXPECT_NEAR(s.aOpor, 0.981f * 0.5f / 2.0f, 1e-6);
    EXPECT_EQ(m_.FHamTor[0]->StanB, 0.0f);
    // A reversed axle subtracts its share; moving stores the speed.
    Os(m_, n, 1).Odwr = true;
    m_.FRuchOsi(Os(m_, n, 1), n, 1, 0, -1.0f, true, false, false);
    EXPECT_NEAR(s.aacc, 0.0f, 1e-7);
    EXPECT_FLOAT_EQ(m_.FHamTor[0]->StanB, 18.0f);
    // A placing move adds nothing.
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 0.0f, false, false, false);
    EXPECT_NEAR(s.aacc, 0.0f, 1e-7);
    // Onto the radar's piece.
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 12.0f, true, false, false);
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 1.0f, true, false, false);
    EXPECT_FLOAT_EQ(m_.FRadar[0]->V, 18.0f);
}

// ---- Curves ----

struct PrzypadekLuku {
    int32_t Sekunda;  // of the simulation clock
    float V;
    bool Wykolei;
};
void PrintTo(const PrzypadekLuku& p, std::ostream* os) { *os << p.V << " km/h at second " << p.Sekunda; }


class AxleMotionCurve : public AxleMotion, public ::testing::WithParamInterface<PrzypadekLuku> {};

TEST_P(AxleMotionCurve, TooFastDerailsTheMiddleAxleAndItsNeighbours)
{
    const PrzypadekLuku& p = GetParam();
    Wczytaj(m_, {"odc A 0 0 0 20 0 0 40 0 0 60 0 0 it=IA"});
    m_.FOdc[0]->Promien = 300.0f;
    m_.UstawCzas(45000.0 + p.Sekunda / 86400.0);
    const int32_t n = Pociag(m_, 0, 40, 5, false, 2, p.V);
    // Only the middle axle (5 div 2) is tested in a train of 5.
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 1.0f, true, false, false);
    EXPECT_EQ(Os(m_, n, 0).Rodzaj, 1);
    m_.FRuchOsi(Os(m_, n, 2), n, 2, 0, 1.0f, true, false, false);
    const std::vector<uint8_t> rodzaje{Os(m_, n, 0).Rodzaj, Os(m_, n, 1).Rodzaj, Os(m_, n, 2).Rodzaj,
                                       Os(m_, n, 3).Rodzaj, Os(m_, n, 4).Rodzaj};
    if (p.Wykolei) {
        EXPECT_EQ(rodzaje, (std::vector<uint8_t>{1, 0, 0, 0, 1}));
        EXPECT_EQ(Osie(m_, "IA"), 2);
        EXPECT_NEAR(Os(m_, n, 2).x, 31.0, 1e-3) << "the axle runs its distance off the track";
    } else {
        EXPECT_EQ(rodzaje, (std::vector<uint8_t>{1, 1, 1, 1, 1}));
        EXPECT_EQ(Osie(m_, "IA"), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(AxleMotion, AxleMotionCurve,
                         ::testing::Values(PrzypadekLuku{0, 120.0f, true}, PrzypadekLuku{1, 120.0f, false},
                                           PrzypadekLuku{5, 120.0f, true}, PrzypadekLuku{0, 115.0f, false}));

// ---- Hidden track ----

TEST_F(AxleMotion, AHiddenTrackClearsTheDefectOfAStoppedTrain)
{
    Wczytaj(m_, {"odc A 0 0 0 10 0 0 20 0 0 30 0 0", "odc U 30 0 0 40 0 0 50 0 0 60 0 0 z=-1"});
    ASSERT_LT(static_cast<int8_t>(m_.FOdc[1]->Poziom), 0);
    const int32_t n = Pociag(m_, 0, 28, 2, false, 2, 0.0f);
    TSRKSklad& s = m_.FSklady[0];
    s.grupy[0].opis = "SM42 (zdefekt.) (zdefekt.)";
    s.kier = -1;
    s.vZad = 0.0f;
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 5.0f, true, false, false);
    EXPECT_EQ(Os(m_, n, 0).poziom, static_cast<int8_t>(m_.FOdc[1]->Poziom));
    EXPECT_EQ(s.grupy[0].opis, "SM42");
    EXPECT_EQ(s.tPolec, 1);
    EXPECT_EQ(s.vPolec, -40.0f);
    EXPECT_EQ(s.stopr, -15000);
}

// ---- Headings waiting within a step ----

// Within a step a plain move computes an axle's point and leaves its heading
// waiting; whatever reads headings within the step computes them first, and
// the step computes the rest when it ends. The same substeps run within a
// step (from its timer event) and outside one leave every axle, train and
// count the same to the bit, and every handler called in the middle of them
// sees the same axles.

// A bending line: A (IA) and B (IB) curve, C runs straight (not along x) on
// to a dead end; T, apart from it, is a turntable's bridge.
const std::vector<std::string> KLuk = {
    "odc A 0 0 0 10 1 0 20 4 0 30 9 0 it=IA",
    "odc B 30 9 0 40 14 0 50 17 0 60 18 0 it=IB",
    "odc C 60 18 0 70 19 0 80 20 0 90 21 0",
    "odc T 200 0 0 206.667 0 0 213.333 0 0 220 0 0 obrotn=OBR",
};

struct PrzypadekKursow {
    const char* Opis;
    const char* Obiekt;  // a line added to the layout, "" none
    void (*Przygotuj)(TSRK&);
    void (*Podkrok)(TSRK&);
    bool Czekaja;         // some heading still waits when the substeps end
    std::size_t Skladow;  // trains at the end
    int32_t Wykolejone;   // axles off the track at the end
    // Run by the first section report's handler (after it saw the axles),
    // nullptr none.
    void (*PoZgloszeniu)(TSRK&);
};
void PrintTo(const PrzypadekKursow& p, std::ostream* os) { *os << p.Opis; }

// Every axle of every train, bit for bit, and the section counts.
std::vector<uint64_t> StanOsi(const TSRK& m)
{
    std::vector<uint64_t> s{m.FSklady.size()};
    for (const TSRKSklad& p : m.FSklady) {
        for (const TSRKOs& o : p.osie) {
            s.insert(s.end(), {static_cast<uint64_t>(o.Nr), o.Rodzaj, o.Odwr, std::bit_cast<uint32_t>(o.T),
                               std::bit_cast<uint64_t>(o.x), std::bit_cast<uint64_t>(o.y),
                               std::bit_cast<uint64_t>(o.kurs), std::bit_cast<uint64_t>(o.kursRys),
                               static_cast<uint64_t>(o.poziom)});
        }
        s.insert(s.end(), {std::bit_cast<uint32_t>(p.v), std::bit_cast<uint32_t>(p.aacc),
                           std::bit_cast<uint32_t>(p.korektaDrogi)});
    }
    for (const auto& it : m.FIt) s.push_back(static_cast<uint64_t>(it->LiczbaOsi));
    return s;
}

int32_t Czekajace(const TSRK& m)
{
    int32_t n = 0;
    for (const TSRKSklad& p : m.FSklady) {
        for (const TSRKOs& o : p.osie) n += ruch::KursCzeka(o) ? 1 : 0;
    }
    return n;
}

// Three substeps of the case, within a step or not.
struct TPrzebieg {
    std::vector<std::vector<uint64_t>> Zapis;  // what every handler saw, then the end
    int32_t Czekajace = 0;                     // headings waiting before the step ended
    std::size_t Skladow = 0;
    int32_t Wykolejone = 0;
};

TPrzebieg Przebieg(const PrzypadekKursow& p, bool WKroku)
{
    LosowanieZListy los({7});
    TSRK m;
    m.UstawCzas(45000.0);
    std::vector<std::string> uklad = KLuk;
    if (*p.Obiekt != '\0') uklad.emplace_back(p.Obiekt);
    Wczytaj(m, uklad);
    p.Przygotuj(m);
    TPrzebieg w;
    const auto zapisz = [&] { w.Zapis.push_back(StanOsi(m)); };
    m.OnCzujnik = [&](TSRK*, int32_t, float) { zapisz(); };
    bool zgloszono = false;
    m.OnZmianaIt = [&](TSRK*, int32_t, bool, bool) {
        zapisz();
        if (p.PoZgloszeniu == nullptr || zgloszono) return;
        zgloszono = true;
        p.PoZgloszeniu(m);
    };
    m.OnRuchObr = [&](TSRK*, int32_t, float) { zapisz(); };
    m.OnPocPolaczono = [&](TSRK*, int32_t) { zapisz(); };
    m.OnPrzejWk = [&](TSRK*, int32_t, float) { zapisz(); };
    const auto podkroki = [&] {
        for (int32_t k = 0; k < 3; ++k) p.Podkrok(m);
    };
    if (WKroku) {
        m.Tempo = 0.0f;  // a step of no substeps: only the timer event
        m.OnTimer = [&](TSRK*, int32_t, int32_t, double) {
            podkroki();
            w.Czekajace = Czekajace(m);
        };
        m.Krok();
        EXPECT_EQ(Czekajace(m), 0) << "the step computes every waiting heading when it ends";
    } else {
        podkroki();
        EXPECT_EQ(Czekajace(m), 0) << "outside a step no heading waits";
    }
    zapisz();
    w.Skladow = m.FSklady.size();
    for (const TSRKSklad& s : m.FSklady) {
        for (const TSRKOs& o : s.osie) w.Wykolejone += o.Rodzaj == 0 ? 1 : 0;
    }
    return w;
}

class AxleMotionHeadings : public ::testing::TestWithParam<PrzypadekKursow> {};

TEST_P(AxleMotionHeadings, WaitingWithinAStepTheyComeOutAsComputedAtOnce)
{
    const PrzypadekKursow& p = GetParam();
    const TPrzebieg wKroku = Przebieg(p, true);
    const TPrzebieg poza = Przebieg(p, false);
    if (p.Czekaja) {
        EXPECT_GT(wKroku.Czekajace, 0) << "the substeps left headings waiting";
    }
    // What the case is about happened.
    EXPECT_EQ(poza.Skladow, p.Skladow);
    EXPECT_EQ(poza.Wykolejone, p.Wykolejone);
    ASSERT_EQ(wKroku.Zapis.size(), poza.Zapis.size());
    for (std::size_t k = 0; k < poza.Zapis.size(); ++k) EXPECT_EQ(wKroku.Zapis[k], poza.Zapis[k]) << "record " << k;
}

void Ruch(TSRK& m)
{
    for (int32_t n = 0; n < static_cast<int32_t>(m.FSklady.size()); ++n) m.FRuchPoc(n, 300);
}
// A sensor on B passed by a train whose rear stands on A.
void CzujnikNaB(TSRK& m)
{
    auto ct = std::make_unique<TSRKCT>();
    ct->PolOdc = TSRKPolOdc{static_cast<int16_t>(Odc(m, "B")), 0.2f, false, 1};
    m.FCT.push_back(std::move(ct));
    Pociag(m, Odc(m, "A"), 28, 6, false, 2, 60.0f);
}
// B taken too fast: the middle axle derails there with its neighbours, the
// last of them on A, and they run on off the track.
void LukNaB(TSRK& m)
{
    m.FOdc[static_cast<std::size_t>(Odc(m, "B"))]->Promien = 300.0f;
    Pociag(m, Odc(m, "A"), 30, 5, false, 2, 120.0f);
}
// Axles crossing from B into C meet a derailer on the rail there in the same
// move (C has no section to report first).
void Wykolejnica(TSRK& m)
{
    m.FWk[0]->Pol = 0.0f;
    Pociag(m, Odc(m, "B"), 28, 4, false, 2, 60.0f);
}
// Off the dead end of C.
void KoniecC(TSRK& m) { Pociag(m, Odc(m, "C"), 25, 3, false, 2, 60.0f); }
// An axle slips 0.3 m in every substep: the consist parts.
void Rozstaw(TSRK& m) { Pociag(m, Odc(m, "A"), 28, 5, false, 2, 20.0f); }
void RuchIRozstaw(TSRK& m)
{
    Ruch(m);
    TSRKOs& o = m.FSklady[0].osie[2];
    o.x += 0.3;
    m.FSprawdzRozstawOsi(0);
}
// Two trains meet head on, slowly.
void Czolowo(TSRK& m)
{
    Pociag(m, Odc(m, "A"), 14, 3, false, 2, 5.0f, "P1");
    Pociag(m, Odc(m, "A"), 18.5, 3, true, 2, 5.0f, "P2");
    m.FSklady[0].licznikUspok = 20;
}
void RuchIStyk(TSRK& m)
{
    Ruch(m);
    m.FPrzebieg3(300);
}
// Two trains meet head on, fast: the first axle to leave the track reports
// its section, and that handler moves the other train on, whose touching
// axle then leaves the track and turns from its heading.
void CzolowoSzybko(TSRK& m)
{
    Czolowo(m);
    m.FSklady[0].v = 20.0f;
    m.FSklady[1].v = 20.0f;
    m.FIt[0]->Zerowany = true;
}
void Styk(TSRK& m) { m.FPrzebieg3(300); }
void RuchDrugiego(TSRK& m) { m.FRuchPoc(1, 100); }
// A train standing 5 m behind another on the straight C couples to it.
void Sprzegi(TSRK& m)
{
    m.BezOpozn = true;
    Pociag(m, Odc(m, "C"), 25, 3, false, 0, 0.0f, "P1");
    Pociag(m, Odc(m, "C"), 10, 3, false, 0, 0.0f, "P2");
}
void RuchISprzeg(TSRK& m)
{
    Ruch(m);
    if (m.FSklady.size() == 2) m.PolaczPoc(0, 1, "");
}
// A train runs from C onto a switch at its end, in two moves a substep, along
// the branch the switch is set for: on the switch its positions are kept
// between the moves and its headings wait.
const char* const KZwrotnicaZaC = "zwr Z 90 21 0 100 22 0 110 23 0 120 24 0 110 22.5 0 120 23 0 it=IZ typn=e nn=G";
void NaZwrotnice(TSRK& m) { Pociag(m, Odc(m, "C"), 20, 3, false, 2, 100.0f); }
void NaOdgalezienie(TSRK& m)
{
    m.FZwr[0]->Pol = 1.0f;
    NaZwrotnice(m);
}
// A train standing on a turntable that turns: the handler between the
// bridge's turn and the train's carrying sees the headings of before.
void Obrotnica(TSRK& m)
{
    m.FObrotn[0]->StanA = 90.0f;
    Pociag(m, Odc(m, "T"), 12, 2, false, 0, 0.0f);
}
void RuchIObrot(TSRK& m)
{
    Ruch(m);
    m.FKrokObrotnic(300);
}
// The same, the train not moved between: the positions its carrying
// computed meet the next turn.
void Obrot(TSRK& m) { m.FKrokObrotnic(300); }

INSTANTIATE_TEST_SUITE_P(
    AxleMotion, AxleMotionHeadings,
    ::testing::Values(
        PrzypadekKursow{"a sensor passed while the rear runs on", "", CzujnikNaB, Ruch, true, 1, 0, nullptr},
        PrzypadekKursow{"a curve taken too fast, then off the track", "", LukNaB, Ruch, true, 1, 3, nullptr},
        PrzypadekKursow{"off a dead end", "", KoniecC, Ruch, true, 1, 2, nullptr},
        PrzypadekKursow{"a derailer met just past a piece's start", "objt wk W C 1 0 typn=r", Wykolejnica, Ruch, true,
                        1, 3, nullptr},
        PrzypadekKursow{"a parted consist", "", Rozstaw, RuchIRozstaw, true, 1, 2, nullptr},
        PrzypadekKursow{"trains in contact", "", Czolowo, RuchIStyk, true, 2, 0, nullptr},
        PrzypadekKursow{"trains colliding, one moved by the section report between the axles leaving the track", "",
                        CzolowoSzybko, Styk, true, 2, 2, RuchDrugiego},
        PrzypadekKursow{"a coupling", "", Sprzegi, RuchISprzeg, true, 1, 0, nullptr},
        PrzypadekKursow{"onto a switch's main branch", KZwrotnicaZaC, NaZwrotnice, Ruch, true, 1, 0, nullptr},
        PrzypadekKursow{"onto a switch's diverging branch", KZwrotnicaZaC, NaOdgalezienie, Ruch, true, 1, 0, nullptr},
        PrzypadekKursow{"a train carried by a turntable", "", Obrotnica, RuchIObrot, false, 1, 0, nullptr},
        PrzypadekKursow{"a train carried by a turntable, not moved between", "", Obrotnica, Obrot, false, 1, 0,
                        nullptr}));

}  // namespace

}  // namespace axle_motion_test
