// Contact between trains (buffer contact and collision), the split of
// derailed trains and the automatic-coupling countdowns.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "tests/trains/support/crew_support.h"

namespace contact_test {

namespace {

using crew_test::CrewFixture;
using crew_test::Grupa;
using crew_test::LosowanieStale;

constexpr double kPi = std::numbers::pi;

// Train 0 ("A", Ni axles) faces +x with its first axle at 100 m on piece A;
// train 1 ("B", Nj axles) faces -x with its first axle Odstep metres ahead
// of it, so that the two first axles meet.
class Contact : public CrewFixture {
protected:
    void Czolowo(int32_t Ni, int32_t Nj, double Odstep, uint8_t TrybI = 2, uint8_t TrybJ = 2)
    {
        Dodaj("A", {Grupa("L", static_cast<uint8_t>(Ni), TrybI >= 2 ? 1 : 0)}, 0, 100.0, true, TrybI);
        Dodaj("B", {Grupa("L", static_cast<uint8_t>(Nj), TrybJ >= 2 ? 1 : 0)}, 0, 100.0 + Odstep, false, TrybJ);
        P(0).licznikUspok = 20;
    }
};

TEST_F(Contact, EndsMeetingSlowlyTakeACommonSpeedAndArePushedApart)
{
    struct Przypadek {
        int32_t ds;
        float korekta;
    };
    for (const auto& c : {Przypadek{300, -0.25f}, Przypadek{20, -0.1f}}) {
        m.FSklady.clear();
        Czolowo(4, 8, 4.5);
        P(0).v = 5.0f;
        P(1).v = 5.0f;  // towards train 0: relative speed 10 km/h
        m.FPrzebieg3(c.ds);
        // Common velocity (4 * 5 - 8 * 5) / 12 along +x.
        EXPECT_NEAR(P(0).v, -20.0f / 12.0f, 1e-5);
        EXPECT_NEAR(P(1).v, 20.0f / 12.0f, 1e-5);
        EXPECT_NEAR(P(0).korektaDrogi, c.korekta, 1e-4) << c.ds;
        EXPECT_NEAR(P(1).korektaDrogi, c.korekta, 1e-4) << c.ds;
        EXPECT_EQ(P(1).licznikUspok, 20);
        for (const auto& os : P(0).osie) EXPECT_EQ(os.Rodzaj, 1);
        for (const auto& os : P(1).osie) EXPECT_EQ(os.Rodzaj, 1);
    }
}

TEST_F(Contact, TheLastAxlePushedGetsAForwardCorrection)
{
    // Train 1 stands behind train 0, its first axle facing away.
    Dodaj("A", {Grupa("L", 4, 1)}, 0, 100.0, true);
    Dodaj("B", {Grupa("W", 4, 0)}, 0, 80.5, true, 0);
    P(0).licznikUspok = 1;
    P(0).v = -0.5f;
    m.FPrzebieg3(300);
    // Train 0's last axle pushes forward half the 0.5 m overlap; train 1's
    // first axle likewise backwards.
    EXPECT_NEAR(P(0).korektaDrogi, 0.25f, 1e-4);
    EXPECT_NEAR(P(1).korektaDrogi, -0.25f, 1e-4);
    // The wagons take the locomotive's speed, which stays.
    EXPECT_FLOAT_EQ(P(0).v, -0.5f);
    EXPECT_NEAR(P(1).v, -0.5f, 1e-6);
}

TEST_F(Contact, ALocomotiveTouchingStandingWagonsMovesThem)
{
    for (const bool wagonyPierwsze : {false, true}) {
        m.FSklady.clear();
        Czolowo(4, 4, 4.8, wagonyPierwsze ? 0 : 2, wagonyPierwsze ? 2 : 0);
        P(wagonyPierwsze ? 1 : 0).v = 0.5f;
        m.FPrzebieg3(300);
        // The locomotive's velocity seen along the wagons' own heading.
        EXPECT_FLOAT_EQ(P(wagonyPierwsze ? 1 : 0).v, 0.5f) << wagonyPierwsze;
        EXPECT_NEAR(P(wagonyPierwsze ? 0 : 1).v, -0.5f, 1e-6) << wagonyPierwsze;
    }
}

TEST_F(Contact, AFastMeetingIsACollision)
{
    LosowanieStale los(20);
    Czolowo(4, 8, 4.5);
    P(0).v = 15.5f;
    P(1).v = 15.5f;  // 31 km/h apart
    ASSERT_EQ(m.FIt[0]->LiczbaOsi, 12);
    m.FPrzebieg3(300);

    for (const TSRKOs* os : {&P(0).osie[0], &P(1).osie[0]}) {
        EXPECT_EQ(os->Rodzaj, 0);
        EXPECT_FALSE(os->Odwr);
        EXPECT_EQ(os->T, -1.0f);
    }
    EXPECT_EQ(P(0).osie[1].Rodzaj, 1);
    EXPECT_EQ(m.FIt[0]->LiczbaOsi, 10);
    // Momentum: w = (-31, 0), m = 31, phi = pi.
    const float vi = 15.5f + static_cast<float>(31.0 * 0.9 * -1.0 * 8.0 / 12.0);
    const float vj = 15.5f + static_cast<float>(0.9 * 31.0 * -1.0 * 4.0 / 12.0);
    EXPECT_NEAR(P(0).v, vi, 1e-4);
    EXPECT_NEAR(P(1).v, vj, 1e-4);
    // Random(21) answered 20: each derailed axle turns by 10 units.
    EXPECT_NEAR(P(0).osie[0].kurs, 10.0 * (300.0 * vi * 0.001) / 500.0, 1e-6);
    EXPECT_NEAR(P(1).osie[0].kurs, kPi + 10.0 * (300.0 * vj * 0.001) / 500.0, 1e-6);
    EXPECT_NEAR(P(1).osie[1].kurs, kPi, 1e-9) << "only the touching axles";
}

TEST_F(Contact, SpeedChangeOfACollisionIsLimited)
{
    LosowanieStale los(10);
    Czolowo(4, 4, 4.5);
    P(0).v = 400.0f;
    P(1).v = 0.0f;
    m.FPrzebieg3(1);
    // 400 * 0.003 / 2 = 0.6 is cut to 0.4 per ms.
    EXPECT_NEAR(P(0).v, 400.0f - 0.4f, 1e-4);
    EXPECT_NEAR(P(1).v, -0.4f, 1e-4);
}

TEST_F(Contact, ATouchOnTheSecondAxleIsACollision)
{
    Czolowo(4, 4, 6.0);
    // Train 1's first axle stands between train 0's first and second axle,
    // half a metre to the side.
    TSRKOs& os = P(1).osie[0];
    os.x = 97.5;
    os.y = 0.5;
    m.FPrzebieg3(300);
    EXPECT_EQ(P(0).osie[1].Rodzaj, 0);
    EXPECT_EQ(P(1).osie[0].Rodzaj, 0);
}

TEST_F(Contact, NoTouchWithoutWatchOrAcrossLevels)
{
    struct Przypadek {
        const char* opis;
        uint8_t uspokI, uspokJ;
        int8_t poziomJ;
        bool styk;
    };
    const Przypadek przypadki[] = {
        {"watched", 1, 0, 0, true},
        {"the other watched", 0, 1, 0, true},
        {"neither watched", 0, 0, 0, false},
        {"levels 2 apart", 1, 0, 2, true},
        {"levels 3 apart", 1, 0, 3, false},
        {"levels -3 apart", 1, 0, -3, false},
    };
    for (const auto& c : przypadki) {
        m.FSklady.clear();
        Czolowo(4, 4, 4.5);
        P(0).licznikUspok = c.uspokI;
        P(1).licznikUspok = c.uspokJ;
        for (auto& os : P(1).osie) os.poziom = c.poziomJ;
        P(0).v = 5.0f;
        m.FPrzebieg3(300);
        EXPECT_EQ(P(0).korektaDrogi != 0.0f, c.styk) << c.opis;
        EXPECT_EQ(P(0).licznikUspok == 20, c.styk) << c.opis;
    }
}

TEST_F(Contact, TrainsApartDoNotTouch)
{
    Czolowo(4, 4, 5.0);
    P(0).v = 5.0f;
    m.FPrzebieg3(300);
    EXPECT_EQ(P(0).v, 5.0f);
    EXPECT_EQ(P(1).licznikUspok, 0);
    // Side by side on the parallel track.
    Dodaj("C", {Grupa("L", 4, 1)}, 1, 100.0, true);
    P(2).licznikUspok = 20;
    m.FPrzebieg3(300);
    EXPECT_EQ(P(0).v, 5.0f);
}

TEST_F(Contact, ClosingUpEndsAtTheTouchAndHoldsTheConsist)
{
    Czolowo(4, 4, 4.8, 2, 0);
    P(0).docisk = true;
    P(0).vZad = 5.0f;
    P(0).vPolec = 5.0f;
    P(0).v = 0.5f;
    m.FPrzebieg3(300);
    EXPECT_FALSE(P(0).docisk);
    EXPECT_EQ(P(0).vZad, 0.0f);
    EXPECT_EQ(P(0).vPolec, 0.0f);
    EXPECT_EQ(P(1).tWstrzym, 5000);
    EXPECT_EQ(P(0).tWstrzym, 0);
}

// A collision's section report moves the far end of train 1 against train
// 0's axles, between the tests of one pair of trains: the group of those
// axles, passed over before as far, is tested where it stands now, and its
// axle against train 0's second one is a collision too.
TEST_F(Contact, AxlesMovedByAReportWithinThePairAreTestedWhereTheyStandNow)
{
    LosowanieStale los(20);
    Czolowo(4, 12, 4.5);
    P(0).v = 15.5f;
    P(1).v = 15.5f;  // 31 km/h apart
    // The first axle leaving the section reports it, as it was reset.
    m.FIt[0]->Zerowany = true;
    int32_t zgloszenia = 0;
    m.OnZmianaIt = [&](TSRK*, int32_t, bool, bool) {
        if (zgloszenia++ > 0) return;
        // Train 1's last two axles (its last group) half a metre beside
        // train 0's second and third.
        for (const int32_t k : {10, 11}) {
            TSRKOs& os = P(1).osie[static_cast<std::size_t>(k)];
            const TSRKOs& obok = P(0).osie[static_cast<std::size_t>(k - 9)];
            os.x = obok.x;
            os.y = obok.y + 0.5;
        }
    };
    m.FPrzebieg3(300);
    ASSERT_GE(zgloszenia, 1);
    EXPECT_EQ(P(0).osie[0].Rodzaj, 0);
    EXPECT_EQ(P(1).osie[0].Rodzaj, 0);
    EXPECT_EQ(P(0).osie[1].Rodzaj, 0) << "train 0's second axle touched by train 1's eleventh";
    EXPECT_EQ(P(1).osie[10].Rodzaj, 0);
    EXPECT_EQ(P(1).osie[9].Rodzaj, 1);
}

// The contact pass starts its sweep from the order of the trains the last
// pass left. Between passes the trains pass each other, go and come: each
// pass does to the bit what the pass of a model that never ran one does,
// and the touching pair touches.
TEST_F(Contact, TheSweepFromTheLastOrderFindsWhatAFreshOneFinds)
{
    const auto stan = [](const TSRK& M) {
        std::vector<uint64_t> s{M.FSklady.size()};
        for (const TSRKSklad& p : M.FSklady) {
            s.insert(s.end(), {std::bit_cast<uint32_t>(p.v), std::bit_cast<uint32_t>(p.korektaDrogi),
                               p.licznikUspok, p.tWstrzym});
            for (const TSRKOs& o : p.osie)
                s.insert(s.end(), {o.Rodzaj, std::bit_cast<uint64_t>(o.x), std::bit_cast<uint64_t>(o.y)});
        }
        return s;
    };
    // Runs the pass on the model and on a fresh copy of its trains; the
    // trains Styk touch (their corrections are set).
    const auto przebieg = [&](const char* Opis, std::vector<int32_t> Styk) {
        TSRK swiezy;
        Uklad(swiezy);
        swiezy.FSklady = m.FSklady;
        for (std::size_t i = 0; i < m.FIt.size(); ++i) swiezy.FIt[i]->LiczbaOsi = m.FIt[i]->LiczbaOsi;
        for (TSRKSklad& p : m.FSklady) p.korektaDrogi = 0.0f;
        for (TSRKSklad& p : swiezy.FSklady) p.korektaDrogi = 0.0f;
        m.FPrzebieg3(300);
        swiezy.FPrzebieg3(300);
        EXPECT_EQ(stan(m), stan(swiezy)) << Opis;
        for (const int32_t n : Styk) EXPECT_NE(P(n).korektaDrogi, 0.0f) << Opis << " " << n;
    };
    // Slowly towards train k's first axle, 4.5 m away.
    const auto naprzeciw = [this](int32_t n, int32_t k) {
        const double metry = (P(k).osie[0].x) + 4.5;
        for (std::size_t i = 0; i < P(n).osie.size(); ++i) P(n).osie[i] = Os(0, metry, true, static_cast<int32_t>(i));
        P(n).v = 5.0f;
        P(k).v = 5.0f;
        P(n).licznikUspok = 20;
    };

    // In x: train 0, train 1, train 2; nothing touches.
    Dodaj("A", {Grupa("L", 4, 1)}, 0, 50.0, true);
    Dodaj("B", {Grupa("L", 4, 1)}, 0, 150.0, true);
    Dodaj("C", {Grupa("L", 4, 1)}, 0, 250.0, false);
    P(0).licznikUspok = 20;
    przebieg("apart", {});
    // Train 2 comes back to meet train 0, past train 1.
    naprzeciw(2, 0);
    przebieg("passed", {0, 2});
    // Train 1 stands on the other track beside them, between them in x;
    // then it loses its place.
    for (std::size_t i = 0; i < P(1).osie.size(); ++i) P(1).osie[i] = Os(1, 52.0, false, static_cast<int32_t>(i));
    przebieg("beside", {0, 2});
    for (TSRKOs& os : P(1).osie) os.x = std::nan("");
    przebieg("lost", {0, 2});
    // It leaves: the last order names a train beyond the array.
    m.FSklady.erase(m.FSklady.begin() + 1);
    przebieg("one gone", {0, 1});
    // Train 0 loses its place as a new train meets train 1's last axle.
    for (TSRKOs& os : P(0).osie) os.x = std::nan("");
    Dodaj("D", {Grupa("L", 4, 1)}, 0, 74.0, false);
    P(2).licznikUspok = 20;
    przebieg("one lost, one new", {1, 2});
    // Two new trains meet.
    Dodaj("E", {Grupa("L", 4, 1)}, 0, 200.0, true);
    Dodaj("F", {Grupa("L", 4, 1)}, 0, 100.0, true);
    naprzeciw(4, 3);
    przebieg("new", {1, 2, 3, 4});
}

struct PrzypadekAuto {
    const char* opis;
    bool tyl;  // touched on train 0's last axle's end
    int32_t autopol;
    int32_t strona;
    std::string np;
    int32_t wynik;
    int32_t wynikJ;  // train 1's autopol, armed with 5000
};

class ContactAuto : public Contact, public ::testing::WithParamInterface<PrzypadekAuto> {};

TEST_P(ContactAuto, AnArmedTrainAcceptsATouchOnItsSide)
{
    const auto& c = GetParam();
    Dodaj("A", {Grupa("L", 4, 1)}, 0, 100.0, true);
    if (c.tyl) {
        Dodaj("B", {Grupa("W", 4, 0)}, 0, 80.5, true, 0);
    } else {
        Dodaj("B", {Grupa("W", 4, 0)}, 0, 104.5, false, 0);
    }
    P(0).licznikUspok = 20;
    P(0).autopol = c.autopol;
    P(0).autopolstr = c.strona;
    P(0).autopolnp = c.np;
    P(1).autopol = 5000;
    m.FPrzebieg3(300);
    EXPECT_EQ(P(0).autopol, c.wynik) << c.opis;
    EXPECT_EQ(P(1).autopol, c.wynikJ) << c.opis;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactAuto,
    ::testing::Values(PrzypadekAuto{"either end", false, 20000, -1, "", -1000, 0},
                      PrzypadekAuto{"first end, no limit", false, -1, 0, "", -1000, 0},
                      PrzypadekAuto{"last end armed, first touched", false, 20000, 1, "", 20000, -1000},
                      PrzypadekAuto{"last end", true, 20000, 1, "", -2000, 0},
                      PrzypadekAuto{"first end armed, last touched", true, 20000, 0, "", 20000, -1000},
                      PrzypadekAuto{"the named partner", false, 20000, -1, "B", -1000, 0},
                      PrzypadekAuto{"another partner named", false, 20000, -1, "C", 20000, -1000},
                      PrzypadekAuto{"the name compares exactly", false, 20000, -1, "b", 20000, -1000},
                      PrzypadekAuto{"not armed", false, 0, -1, "", 0, -1000},
                      PrzypadekAuto{"already counting", false, -1500, -1, "", -1500, -1000}));

// ---- Split of derailed trains ----

TEST_F(Contact, ADerailedTrainSplitsWhereFacingAxlesAreOff)
{
    const std::vector<TSRKPocGrupa> grupy(4, Grupa("W", 4, 0));
    Dodaj("P1", grupy, 0, 250.0, true, 0);
    Dodaj("P2", grupy, 1, 250.0, true, 0);
    for (const int32_t n : {0, 1}) {
        P(n).wykolejony = true;
        P(n).osie[11].Rodzaj = 0;
        P(n).osie[12].Rodzaj = 0;
    }
    // Train 0 has a second place that qualifies; the later one is taken.
    P(0).osie[3].Rodzaj = 0;
    P(0).osie[4].Rodzaj = 0;
    m.FRozdzielWykolejone();
    ASSERT_EQ(m.FSklady.size(), 3u) << "one split per substep";
    EXPECT_EQ(P(0).osie.size(), 16u) << "the higher index is split";
    EXPECT_EQ(P(1).osie.size(), 12u);
    EXPECT_EQ(P(2).osie.size(), 4u);
    EXPECT_EQ(P(2).tryb, 1);
    EXPECT_EQ(P(0).licznikUspok, 20);
    m.FRozdzielWykolejone();
    ASSERT_EQ(m.FSklady.size(), 4u);
    EXPECT_EQ(P(0).osie.size(), 12u);
}

TEST_F(Contact, ADerailedTrainWithoutAPairOffStaysWhole)
{
    Dodaj("P1", std::vector<TSRKPocGrupa>(2, Grupa("W", 4, 0)), 0, 250.0, true, 0);
    P(0).wykolejony = true;
    P(0).osie[3].Rodzaj = 0;
    m.FRozdzielWykolejone();
    EXPECT_EQ(m.FSklady.size(), 1u);
    EXPECT_EQ(P(0).licznikUspok, 20);
}

// ---- Automatic coupling countdowns ----

TEST_F(Contact, AnArmedTimeRunsDownOnlyWhileStanding)
{
    Dodaj("A", {Grupa("L", 4, 1)}, 0, 100.0, true);
    P(0).autopol = 20000;
    P(0).v = 10.0f;
    m.FAutoPolaczenia(300);
    EXPECT_EQ(P(0).autopol, 20000);
    P(0).v = 0.0f;
    m.FAutoPolaczenia(300);
    EXPECT_EQ(P(0).autopol, 19700);
    P(0).autopol = 200;
    m.FAutoPolaczenia(300);
    EXPECT_EQ(P(0).autopol, 0);
    P(0).autopol = -1;
    m.FAutoPolaczenia(300);
    EXPECT_EQ(P(0).autopol, -1);
}

TEST_F(Contact, ACountdownWithNothingToCoupleTriesTheOtherEndThenWaits)
{
    Dodaj("A", {Grupa("L", 4, 1)}, 0, 100.0, true);
    P(0).autopol = -2000;
    P(0).autopolstr = 1;
    P(0).autopolnp = "X";
    P(0).autopolnn = "Y";
    m.FAutoPolaczenia(600);
    EXPECT_EQ(P(0).autopol, -1400);
    m.FAutoPolaczenia(600);
    // Reached -1000: coupling on the last end found nothing, all put back.
    EXPECT_EQ(P(0).autopol, -1000);
    EXPECT_EQ(P(0).autopolstr, 1);
    EXPECT_EQ(P(0).autopolnp, "X");
    EXPECT_EQ(P(0).autopolnn, "Y");
    m.FAutoPolaczenia(600);
    EXPECT_EQ(P(0).autopol, -400);
    m.FAutoPolaczenia(600);
    EXPECT_EQ(P(0).autopol, -1) << "armed without limit until the next touch";
    m.FAutoPolaczenia(600);
    EXPECT_EQ(P(0).autopol, -1);
}

TEST_F(Contact, ACountdownEndsInCouplingOnItsSide)
{
    m.BezOpozn = true;
    Dodaj("W", {Grupa("W", 4, 0)}, 0, 150.0, true, 0);
    Dodaj("A", {Grupa("L", 4, 1)}, 0, 100.0, true);
    Dodaj("B", {Grupa("W", 4, 0)}, 0, 105.0, false, 0);
    P(1).autopol = -500;
    P(1).autopolstr = -1;
    P(1).autopolnn = "RAZEM";
    m.FAutoPolaczenia(300);
    EXPECT_EQ(m.FSklady.size(), 3u);
    m.FAutoPolaczenia(300);
    ASSERT_EQ(m.FSklady.size(), 2u);
    EXPECT_EQ(P(1).nazwa, "RAZEM");
    EXPECT_EQ(P(1).osie.size(), 8u);
    EXPECT_EQ(P(1).autopol, 0);
    EXPECT_EQ(P(1).autopolstr, -1);
    EXPECT_TRUE(P(1).autopolnn.empty());
    EXPECT_EQ(P(0).nazwa, "W");
}

// ---- In the step ----

TEST_F(Contact, WagonsRollingIntoAnArmedLocomotiveStartItsCountdownInTheStep)
{
    m.BezOpozn = true;
    Dodaj("A", {Grupa("L", 4, 1)}, 0, 100.0, true);
    Dodaj("B", {Grupa("W", 4, 0)}, 0, 106.0, false, 0);
    m.FParametryPoc(0);
    m.FParametryPoc(1);
    P(0).autopol = -1;
    P(1).v = 3.0f;  // towards the locomotive
    P(1).licznikUspok = 20;
    const int32_t kroki = KrokiDopoki([&] { return P(0).autopol == -1; });
    // About 1 m at 3 km/h before the first axles touch; the touch on the
    // locomotive's first axle starts its countdown, already 300 ms down.
    EXPECT_EQ(kroki, 5);
    EXPECT_EQ(P(0).autopol, -700);
    EXPECT_EQ(P(1).autopol, 0);
    // Both took the common velocity: the locomotive is pushed backwards.
    EXPECT_LT(P(0).v, 0.0f);
    EXPECT_NEAR(P(0).v, -P(1).v, 1e-5);
    EXPECT_EQ(P(0).licznikUspok, 20);
}

}  // namespace

}  // namespace contact_test
