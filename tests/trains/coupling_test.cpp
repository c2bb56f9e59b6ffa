// Coupling: the geometry test of two end axles, the four ways two consists
// join, the kilometre position, the merged state and number, the removal
// of the absorbed record and arming automatic coupling.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tests/trains/support/crew_support.h"

namespace coupling_test {

namespace {

using crew_test::CrewFixture;
using crew_test::Grupa;
using crew_test::LosowanieStale;

constexpr float kPi = std::numbers::pi_v<float>;

// Adds nothing to the shared fixture; it only gives these cases a suite name of their own.
// GoogleTest builds a new fixture object for each TEST_F, so trains placed in one case are gone in
// the next, while a loop inside a case has to clear them itself.
class Coupling : public CrewFixture {};

// ---- The geometry test ----

struct PrzypadekOsi {
    // One pair of end axles: positions x, y in metres and headings k in radians, index 1 for one
    // axle and 2 for the other.
    const char* opis;
    float x1, x2, y1, y2, k1, k2;
    bool wynik;
};

class CouplingAxles : public ::testing::TestWithParam<PrzypadekOsi> {};

// The distance must be close to the 5 m axle spacing (5.005 passes, 4.98 and 5.02 do not) and both
// headings must lie along the line through the two axles. Which way along that line a vehicle
// faces does not matter.
TEST_P(CouplingAxles, NeedFiveMetresInLine)
{
    const auto& c = GetParam();
    EXPECT_EQ(TSRK::FPolaczalneOsie(c.x1, c.x2, c.y1, c.y2, c.k1, c.k2), c.wynik) << c.opis;
    // The test is symmetric in the two axles.
    EXPECT_EQ(TSRK::FPolaczalneOsie(c.x2, c.x1, c.y2, c.y1, c.k2, c.k1), c.wynik) << c.opis;
}

// The heading limit lies between 0.1 and 0.13 rad. Side by side fails although the distance is 5
// m, because the joining line runs along y while both headings are 0. The diagonal row is a 3-4-5
// triangle whose line has the angle atan(4/3) = 0.9273, and its second heading, half a turn away,
// still passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CouplingAxles,
    ::testing::Values(PrzypadekOsi{"5 m in line", 0, 5, 0, 0, 0, 0, true},
                      PrzypadekOsi{"5.005 m in line", 0, 5.005f, 0, 0, 0, 0, true},
                      PrzypadekOsi{"5.02 m apart", 0, 5.02f, 0, 0, 0, 0, false},
                      PrzypadekOsi{"4.98 m apart", 0, 4.98f, 0, 0, 0, 0, false},
                      PrzypadekOsi{"a vehicle facing the other way", 0, 5, 0, 0, kPi, 0, true},
                      PrzypadekOsi{"both turned by a whole turn", 0, 5, 0, 0, 2 * kPi, -kPi, true},
                      PrzypadekOsi{"one heading 0.1 off the line", 0, 5, 0, 0, 0.1f, 0, true},
                      PrzypadekOsi{"one heading 0.13 off the line", 0, 5, 0, 0, 0.13f, 0, false},
                      PrzypadekOsi{"side by side", 0, 0, 0, 5, 0, 0, false},
                      PrzypadekOsi{"along the y axis", 3, 3, 1, 6, kPi / 2, -kPi / 2, true},
                      PrzypadekOsi{"diagonal", 0, 3, 0, 4, 0.9273f, 0.9273f + kPi, true}));

// ---- Joining ----

// Train 0 ("N"): an electric locomotive and a wagon group, 8 axles, first
// axle at 100 m on piece A facing +x, joint countdown 33. Train 1 ("M"):
// 8 axles in three groups with joints 11 and 22, placed so that one of its
// ends stands 5 m from one end of train 0.
struct PrzypadekLaczenia {
    const char* opis;
    // The end of train 0 that couples: 0 is its first axle, 1 its last.
    uint8_t strona;
    // Position of train 1's first axle. Its other axles lie behind that, so they run towards
    // smaller x when naprzodM is true and towards larger x when it is false.
    double metryM;
    bool naprzodM;
    double pierwszaX;  // the joined train's first axle
    std::vector<std::string> opisy;
    // Joint i lies between groups i and i + 1, so a joined train of five groups has four entries.
    std::vector<int16_t> sprzegi;
};

class CouplingJoin : public CrewFixture, public ::testing::WithParamInterface<PrzypadekLaczenia> {
protected:
    // The joints are set after Dodaj because the records must exist first. Train 0 ends up with
    // axles from 100 m down to 65 m, so a partner's end axle has to stand at 105 m or at 60 m.
    void Uloz(double MetryM, bool NaprzodM)
    {
        Dodaj("N", {Grupa("EU07 [1k]", 4, 2), Grupa("W1", 4, 0)}, 0, 100.0, true);
        P(0).sprzegi = {33};
        Dodaj("M", {Grupa("SM42 [1k]", 4, 1), Grupa("X [-1k]", 2, 0), Grupa("Y [+1k]", 2, 0)}, 0, MetryM, NaprzodM);
        P(1).sprzegi = {11, 22};
    }
};

// Train 0's heading decides the heading of the result. If train 1 faces the other way, its axles,
// groups and joints are taken in reverse order and its axles are turned to match.
TEST_P(CouplingJoin, MergesAxlesGroupsAndJoints)
{
    const auto& c = GetParam();
    m.BezOpozn = true;
    Uloz(c.metryM, c.naprzodM);
    std::vector<int32_t> zmiany;
    // Collects the index of the changed train; the check below wants exactly one report, for index
    // 0.
    m.OnPocZmiana = [&](TSRK*, int32_t n) { zmiany.push_back(n); };

    // The empty string asks for no particular number, so the joined train gets a generated one.
    ASSERT_TRUE(m.PolaczPoc(0, c.strona, "")) << c.opis;

    ASSERT_EQ(m.FSklady.size(), 1u);
    const TSRKSklad& p = P(0);
    ASSERT_EQ(p.osie.size(), 16u);
    for (std::size_t i = 0; i < p.osie.size(); ++i) {
        // One consist facing +x, axles 5 m apart from the first.
        EXPECT_NEAR(p.osie[i].x, c.pierwszaX - 5.0 * static_cast<double>(i), 1e-3) << c.opis << " axle " << i;
        EXPECT_FALSE(p.osie[i].Odwr) << c.opis << " axle " << i;
        EXPECT_NEAR(std::cos(p.osie[i].kurs), 1.0, 1e-6) << c.opis << " axle " << i;
        EXPECT_EQ(p.osie[i].Rodzaj, 1);
    }
    std::vector<std::string> opisy;
    for (const auto& g : p.grupy) opisy.push_back(g.opis);
    EXPECT_EQ(opisy, c.opisy) << c.opis;
    EXPECT_EQ(p.sprzegi, c.sprzegi) << c.opis;
    EXPECT_EQ(p.tryb, 2);
    EXPECT_EQ(p.nazwa, "MANEWR 1");
    EXPECT_EQ(p.licznikUspok, 20);
    EXPECT_EQ(zmiany, std::vector<int32_t>{0});
    // The axles stay on their section.
    EXPECT_EQ(m.FIt[0]->LiczbaOsi, 16);
}

// Head to head, train 1 covers 105 to 140 m, so its last axle at 140 m becomes the first of the
// whole. Its joints 11, 22 turn into 22, 11, then comes the new joint at -3000, then train 0's own
// 33. Reversing also flips the sign in a group's brackets: [1k] becomes [-1k], while [-1k] and
// [+1k] both become [1k].
INSTANTIATE_TEST_SUITE_P(
    Cases, CouplingJoin,
    ::testing::Values(
        PrzypadekLaczenia{"head to head", 0, 105.0, false, 140.0,
                          {"Y [1k]", "X [1k]", "SM42 [-1k]", "EU07 [1k]", "W1"}, {22, 11, -3000, 33}},
        PrzypadekLaczenia{"m in front", 0, 140.0, true, 140.0,
                          {"SM42 [1k]", "X [-1k]", "Y [+1k]", "EU07 [1k]", "W1"}, {11, 22, -3000, 33}},
        PrzypadekLaczenia{"m behind", 1, 60.0, true, 100.0,
                          {"EU07 [1k]", "W1", "SM42 [1k]", "X [-1k]", "Y [+1k]"}, {33, -3000, 11, 22}},
        PrzypadekLaczenia{"tail to tail", 1, 25.0, false, 100.0,
                          {"EU07 [1k]", "W1", "Y [1k]", "X [1k]", "SM42 [-1k]"}, {33, -3000, 22, 11}}));

// PolaczPoc merges the records at once, but the new joint starts at -3000 and has to reach 0 in
// the step before OnPocPolaczono is called.
TEST_F(Coupling, TheStepReportsTheCouplingWhenTheCountdownEnds)
{
    m.BezOpozn = true;
    Dodaj("L", {Grupa("SM42", 4, 1)}, 0, 100.0, true);
    Dodaj("W", {Grupa("Eas", 4, 0)}, 0, 80.0, true, 0);
    ASSERT_TRUE(m.PolaczPoc(0, 1, ""));
    m.FParametryPoc(0);
    std::vector<int32_t> polaczone;
    m.OnPocPolaczono = [&](TSRK*, int32_t n) { polaczone.push_back(n); };
    const int32_t kroki = KrokiDopoki([&] { return polaczone.empty(); });
    EXPECT_EQ(kroki, 10) << "3000 ms in substeps of 300";
    EXPECT_EQ(polaczone, std::vector<int32_t>{0});
    EXPECT_EQ(P(0).sprzegi, std::vector<int16_t>{0});
    // The margin of one 300 ms substep allows for the time to have started running down already in
    // the substep that ends the coupling.
    EXPECT_GE(P(0).tPoPolaczeniu, 8000 - 300);
}

// Train 1's first axle stands 5 m ahead of train 0's, so side 0 would couple. Each refusal
// therefore comes from the one bad argument or state under test, and must leave both records in
// place.
TEST_F(Coupling, RefusesABadIndexOrSideAndAnEmptyTrack)
{
    Dodaj("N", {Grupa("EU07", 4, 2)}, 0, 100.0, true);
    Dodaj("M", {Grupa("W", 4, 0)}, 0, 105.0, false);
    EXPECT_FALSE(m.PolaczPoc(-1, 0, ""));
    EXPECT_FALSE(m.PolaczPoc(2, 0, ""));
    EXPECT_FALSE(m.PolaczPoc(0, 2, ""));
    // Nothing stands behind train 0.
    EXPECT_FALSE(m.PolaczPoc(0, 1, ""));
    EXPECT_EQ(m.FSklady.size(), 2u);
    // An end axle off the track does not couple.
    P(1).osie[0].Rodzaj = 0;
    EXPECT_FALSE(m.PolaczPoc(0, 0, ""));
    EXPECT_EQ(m.FSklady.size(), 2u);
}

// Without BezOpozn the countdown has a part that depends on the train and a random part. With the
// random answer fixed at 1234 and 4 + 20 axles joined, the joint holds -(16920 + 1234) = -18154; a
// coupling under way is stored as a negative number.
TEST_F(Coupling, CountdownGrowsWithTheAxles)
{
    LosowanieStale los(1234);
    Dodaj("L", {Grupa("ET22", 4, 1)}, 0, 100.0, true);
    Dodaj("W", std::vector<TSRKPocGrupa>(5, Grupa("Eas", 4, 0)), 0, 80.0, true, 0);
    ASSERT_TRUE(m.PolaczPoc(0, 1, ""));
    EXPECT_EQ(P(0).sprzegi.front(), -(16920 + 1234));
}

// Joins 4 + 176 = 180 axles with a large random part, which takes the countdown past the limit, so
// the joint must hold exactly -30000.
TEST_F(Coupling, CountdownIsCappedAt30Seconds)
{
    LosowanieStale los(2999);
    Dodaj("L", {Grupa("ET22", 4, 1)}, 0, 250.0, true);
    Dodaj("W", std::vector<TSRKPocGrupa>(44, Grupa("Eas", 4, 0)), 0, 230.0, true, 0);
    ASSERT_TRUE(m.PolaczPoc(0, 1, ""));
    EXPECT_EQ(P(0).sprzegi.front(), -30000);
}

// Removing a record moves the last one into its slot rather than shifting the rest. Here train 7
// absorbs train 2 and is itself the last, so the joined train ends at index 2. An index held from
// before the call is no longer valid.
TEST_F(Coupling, TheLastTrainMovesItIntoTheAbsorbedSlot)
{
    m.BezOpozn = true;
    for (int32_t i = 0; i < 2; ++i) DodajRekord("F" + std::to_string(i), 0, {Grupa("W", 2, 0)});
    Dodaj("M", {Grupa("W", 4, 0)}, 0, 105.0, false, 0);
    for (int32_t i = 3; i < 7; ++i) DodajRekord("F" + std::to_string(i), 0, {Grupa("W", 2, 0)});
    Dodaj("N", {Grupa("SM42", 4, 1)}, 0, 100.0, true);
    ASSERT_EQ(m.FSklady.size(), 8u);
    std::vector<std::pair<int32_t, int32_t>> ruchy;
    // A target of -1 means the record is gone. The order matters to a listener: slot 2 must be
    // reported empty before train 7 is reported as moving into it.
    m.OnZmianaNrSk = [&](TSRK*, int32_t z, int32_t na) { ruchy.emplace_back(z, na); };
    int32_t zmieniony = -1;
    m.OnPocZmiana = [&](TSRK*, int32_t n) { zmieniony = n; };

    ASSERT_TRUE(m.PolaczPoc(7, 0, "6001"));

    EXPECT_EQ(ruchy, (std::vector<std::pair<int32_t, int32_t>>{{2, -1}, {7, 2}}));
    ASSERT_EQ(m.FSklady.size(), 7u);
    // The change is reported with the index after the move, 2, not with the 7 passed to PolaczPoc.
    EXPECT_EQ(zmieniony, 2);
    EXPECT_EQ(P(2).nazwa, "6001");
    EXPECT_EQ(P(2).osie.size(), 8u);
    // Trains between the freed slot and the end keep their indices.
    EXPECT_EQ(P(3).nazwa, "F3");
}

struct PrzypadekNazwy {
    const char* opis;
    uint8_t trybN, trybM;
    // The number passed to PolaczPoc; empty means none was asked for.
    std::string chciana;
    std::vector<std::string> inne;  // numbers of other trains
    std::string wynik;
};

class CouplingName : public CrewFixture, public ::testing::WithParamInterface<PrzypadekNazwy> {};

// The number asked for is used unless a third train has it; otherwise the lowest free generated
// number is taken.
TEST_P(CouplingName, IsTheOneAskedForWhenFreeElseGenerated)
{
    const auto& c = GetParam();
    m.BezOpozn = true;
    Dodaj("N1", {Grupa("A", 4, c.trybN >= 2 ? 1 : 0)}, 0, 100.0, true, c.trybN);
    Dodaj("M1", {Grupa("B", 4, c.trybM >= 2 ? 1 : 0)}, 0, 105.0, false, c.trybM);
    for (const auto& s : c.inne) DodajRekord(s, 0, {Grupa("W", 2, 0)});
    ASSERT_TRUE(m.PolaczPoc(0, 0, c.chciana)) << c.opis;
    EXPECT_EQ(P(0).nazwa, c.wynik) << c.opis;
}

// Numbers are compared without regard to case: "wagony 1" blocks "WAGONY 1". The absorbed train's
// number counts as free, and "m1" is kept as typed although that train was "M1". The prefix is
// WAGONY when both modes are below 2 and MANEWR once either is 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CouplingName,
    ::testing::Values(PrzypadekNazwy{"wagons to wagons", 0, 0, "", {}, "WAGONY 1"},
                      PrzypadekNazwy{"wagons, 1 taken", 0, 1, "", {"wagony 1"}, "WAGONY 2"},
                      PrzypadekNazwy{"with a traction unit", 0, 2, "", {}, "MANEWR 1"},
                      PrzypadekNazwy{"shunting, 1 and 2 taken", 2, 0, "", {"MANEWR 1", "MANEWR 2"}, "MANEWR 3"},
                      PrzypadekNazwy{"a free number", 2, 0, "12345", {}, "12345"},
                      PrzypadekNazwy{"the absorbed train's number", 2, 0, "m1", {}, "m1"},
                      PrzypadekNazwy{"a number a third train has", 2, 0, "777", {"777"}, "MANEWR 1"}));

// A position belongs to a train's first axle, so both values are carried to the first axle of the
// joined train and averaged when both are known. With kmKier true the kilometres fall along the
// heading. A value of -100 stands for an unknown position; if neither is known, the result stays
// at -100 with train 0's direction.
TEST_F(Coupling, KilometrePositionFollowsTheCase)
{
    // (strona, m placement, n's km, n's kmKier, m's km, m's kmKier) -> km, kmKier.
    struct Km {
        const char* opis;
        uint8_t strona;
        double metryM;
        bool naprzodM;
        float kmN;
        bool kierN;
        float kmM;
        bool kierM;
        float km;
        bool kier;
    };
    // K is one 5 m axle spacing in kilometres; Am and An are the axle counts of trains 1 and 0. H
    // is the number of spacings between the two first axles tail to tail: 100 m - 45 m = 55 m = 11
    // * 5 m.
    const float K = 0.005f;
    const float Am = 4.0f;
    const float An = 8.0f;
    const float H = 11.0f;
    // First row traced: train 1's first axle is 5 m ahead, so its 10.2 becomes 10.205 at train 0's
    // first axle. The mean with 10.0 is 10.1025, and the new first axle lies 4 spacings further
    // ahead, which gives 10.0825.
    const Km przypadki[] = {
        {"a, both, kier", 0, 105.0, false, 10.0f, true, 10.2f, false, (10.2f + 10.0f + K) / 2 - Am * K, true},
        {"a, both", 0, 105.0, false, 10.0f, false, 10.2f, true, (10.2f + 10.0f - K) / 2 + Am * K, false},
        {"a, only n", 0, 105.0, false, 10.0f, true, -100.0f, false, 10.0f - Am * K, true},
        {"a, only m", 0, 105.0, false, -100.0f, false, 10.2f, true, 10.2f + K - Am * K, true},
        {"a, only m, m falling", 0, 105.0, false, -100.0f, true, 10.2f, false, 10.2f - K + Am * K, false},
        {"b, both, kier", 0, 120.0, true, 10.0f, true, 9.0f, false, (10.0f + 9.0f - Am * K) / 2, true},
        {"b, only n", 0, 120.0, true, 10.0f, false, -100.0f, false, 10.0f + Am * K, false},
        {"b, only m", 0, 120.0, true, -100.0f, false, 9.0f, true, 9.0f, true},
        {"c, both", 1, 60.0, true, 10.0f, false, 11.0f, false, (11.0f + 10.0f + An * K) / 2, false},
        {"c, only n", 1, 60.0, true, 10.0f, true, -100.0f, false, 10.0f, true},
        {"c, only m", 1, 60.0, true, -100.0f, false, 11.0f, true, 11.0f - An * K, true},
        {"d, both, kier", 1, 45.0, false, 10.0f, true, 11.0f, false, (11.0f + 10.0f - H * K) / 2, true},
        {"d, only m", 1, 45.0, false, -100.0f, false, 11.0f, false, 11.0f + H * K, false},
        {"none known", 1, 45.0, false, -100.0f, true, -100.0f, false, -100.0f, true},
    };
    m.BezOpozn = true;
    for (const auto& c : przypadki) {
        // Each row couples trains 0 and 1, so the train joined in the previous row has to go
        // first.
        m.FSklady.clear();
        Dodaj("N", {Grupa("A", 4, 1), Grupa("B", 4, 0)}, 0, 100.0, true);
        Dodaj("M", {Grupa("C", 4, 0)}, 0, c.metryM, c.naprzodM, 0);
        P(0).km = c.kmN;
        P(0).kmKier = c.kierN;
        P(1).km = c.kmM;
        P(1).kmKier = c.kierM;
        ASSERT_TRUE(m.PolaczPoc(0, c.strona, "")) << c.opis;
        // EXPECT_FLOAT_EQ allows only 4 units in the last place, so the expected values are worked
        // out in float as well.
        EXPECT_FLOAT_EQ(P(0).km, c.km) << c.opis;
        EXPECT_EQ(P(0).kmKier, c.kier) << c.opis;
    }
}

// Both trains are active and stand head to head. Flags set in either train stay set, the larger
// aktywnosc and nakazj win, and what belongs to a coupling or test in progress is cleared.
TEST_F(Coupling, MergesTheCrewStateAndOrders)
{
    m.BezOpozn = true;
    Dodaj("N", {Grupa("A", 4, 1)}, 0, 100.0, true);
    Dodaj("M", {Grupa("B", 4, 1)}, 0, 105.0, false);
    // These references are only for setting up. PolaczPoc removes a record from the vector, so the
    // result is read through a new reference.
    TSRKSklad& n = P(0);
    TSRKSklad& q = P(1);
    n.aktywnosc = 20000;
    q.aktywnosc = 1815000;
    n.manewr = false;
    q.manewr = true;
    q.wskm = 3000;
    q.wskk = 2500;
    n.tManewr = 400;
    q.zaj20 = true;
    n.STOP = true;
    // The first entry has the same range and speed as the one in n and differs only in its flags,
    // so it counts as a duplicate: two entries remain, not three.
    q.RozO = {TSRKRozO{1.0f, 2.0f, 40.0f, false, false, false}, TSRKRozO{3.0f, 3.0f, 20.0f, true, false, false}};
    n.RozO = {TSRKRozO{1.0f, 2.0f, 40.0f, false, true, true}};
    q.postoj = {TSRKPostoj{5.0f, 2.0f, 0.0f}};
    n.RozS = ",S1,";
    q.RozS = ",S2,";
    q.stopr = -5000;
    n.nakazj = 100;
    q.nakazj = 900;
    q.tDefekt = 700;
    q.dykt = -7;
    n.tSz = 0;
    q.tSz = 5000;
    q.rcount = 50;
    n.semObs = "K1";
    n.autopol = -1;
    n.autopolnn = "X";
    n.probaHam = 30000;
    q.wykolejony = true;

    ASSERT_TRUE(m.PolaczPoc(0, 0, ""));
    const TSRKSklad& p = P(0);
    EXPECT_TRUE(p.manewr);
    EXPECT_EQ(p.tManewr, 0);
    EXPECT_EQ(p.wskm, 3000);
    EXPECT_EQ(p.wskk, -2500) << "the absorbed train was turned round";
    EXPECT_TRUE(p.zaj20);
    EXPECT_TRUE(p.STOP);
    EXPECT_EQ(p.aktywnosc, 1815000);
    ASSERT_EQ(p.RozO.size(), 2u);
    EXPECT_TRUE(p.RozO[0].wZasiegu) << "n's own entry is kept";
    EXPECT_FLOAT_EQ(p.RozO[1].kmOd, 3.0f);
    ASSERT_EQ(p.postoj.size(), 1u);
    EXPECT_EQ(p.RozS, ",S1,S2,");
    EXPECT_EQ(p.stopr, -5000);
    EXPECT_EQ(p.nakazj, 900);
    EXPECT_EQ(p.tDefekt, 700);
    EXPECT_EQ(p.dykt, -7);
    EXPECT_EQ(p.tSz, 5000);
    EXPECT_EQ(p.rcount, 50);
    EXPECT_TRUE(p.semObs.empty());
    EXPECT_EQ(p.idw4, "none");
    EXPECT_EQ(p.semwyj, "none");
    EXPECT_EQ(p.autopol, 0);
    EXPECT_EQ(p.autopolstr, -1);
    EXPECT_TRUE(p.autopolnn.empty());
    EXPECT_EQ(p.probaHam, 0);
    EXPECT_TRUE(p.wykolejony);
}

// With train 0 inactive, the crew state comes from train 1 even though train 1 is the one
// absorbed; train 0's stopr of -100 is dropped for 2000. Both face the same way, so wskk keeps its
// sign.
TEST_F(Coupling, AnInactiveConsistKeepsTheActiveTrainsCrewState)
{
    m.BezOpozn = true;
    Dodaj("N", {Grupa("W", 4, 0)}, 0, 100.0, true, 0);
    Dodaj("M", {Grupa("L", 4, 1)}, 0, 80.0, true, 2);
    P(1).manewr = true;
    P(1).wskm = 3000;
    P(1).wskk = 3000;
    P(1).STOP = true;
    P(1).stopr = 2000;
    P(0).stopr = -100;
    ASSERT_TRUE(m.PolaczPoc(0, 1, ""));
    EXPECT_TRUE(P(0).manewr);
    EXPECT_EQ(P(0).wskm, 3000);
    EXPECT_EQ(P(0).wskk, 3000) << "not turned round";
    EXPECT_TRUE(P(0).STOP);
    EXPECT_EQ(P(0).stopr, 2000);
    EXPECT_EQ(P(0).tryb, 2);
}

// ---- Automatic coupling armed ----

TEST_F(Coupling, AutoCouplingJoinsAtOnceWhenThePartnerStandsInPlace)
{
    m.BezOpozn = true;
    Dodaj("N", {Grupa("L", 4, 1)}, 0, 100.0, true);
    Dodaj("M", {Grupa("W", 4, 0)}, 0, 105.0, false, 0);
    // The arguments are the train, the time in ms, the side (-1 for either end), the partner's
    // number and the number for the joined train. A coupling that succeeds at once leaves nothing
    // armed.
    m.UstawAutoPolPoc(0, 120000, -1, "", "9");
    ASSERT_EQ(m.FSklady.size(), 1u);
    EXPECT_EQ(P(0).autopol, 0);
    EXPECT_EQ(P(0).nazwa, "9");
    EXPECT_EQ(m.FPocDoPolaczenia, -1);
}

TEST_F(Coupling, AutoCouplingArmsWhenNothingStandsThere)
{
    Dodaj("N", {Grupa("L", 4, 1)}, 0, 100.0, true);
    Dodaj("M", {Grupa("W", 4, 0)}, 0, 150.0, false, 0);
    // Train 1 stands 50 m ahead, out of reach, so the request is stored whole to wait for a later
    // touch.
    m.UstawAutoPolPoc(0, 120000, 1, "M", "9");
    ASSERT_EQ(m.FSklady.size(), 2u);
    EXPECT_EQ(P(0).autopol, 120000);
    EXPECT_EQ(P(0).autopolstr, 1);
    EXPECT_EQ(P(0).autopolnp, "M");
    EXPECT_EQ(P(0).autopolnn, "9");
    EXPECT_EQ(m.FPocDoPolaczenia, -1);

    // Disarming.
    m.UstawAutoPolPoc(0, 0, -1, "", "");
    EXPECT_EQ(P(0).autopol, 0);
    EXPECT_EQ(P(0).autopolstr, -1);
}

// PRZOD stands ready at the first end and would couple if any partner were allowed. Joining TYL
// instead shows that both ends are tried and that the name decides.
TEST_F(Coupling, AutoCouplingTakesOnlyTheNamedPartner)
{
    m.BezOpozn = true;
    Dodaj("N", {Grupa("L", 4, 1)}, 0, 100.0, true);
    Dodaj("PRZOD", {Grupa("W", 4, 0)}, 0, 105.0, false, 0);
    Dodaj("TYL", {Grupa("W", 4, 0)}, 0, 80.0, true, 0);
    // A time of -1 arms without a limit.
    m.UstawAutoPolPoc(0, -1, -1, "TYL", "");
    ASSERT_EQ(m.FSklady.size(), 2u);
    EXPECT_EQ(P(0).osie.size(), 8u);
    EXPECT_NEAR(P(0).osie.back().x, 65.0, 1e-3) << "joined behind";
    EXPECT_EQ(P(1).nazwa, "PRZOD");

    // A number no train has joins nothing, and the train stays armed.
    m.UstawAutoPolPoc(0, -1, -1, "BRAK", "");
    EXPECT_EQ(m.FSklady.size(), 2u);
    EXPECT_EQ(P(0).autopol, -1);
    EXPECT_EQ(P(0).autopolnp, "BRAK");
    // FPocDoPolaczenia narrows coupling to one train during the call. It must be back at -1
    // afterwards, or the plain PolaczPoc below could not join PRZOD.
    EXPECT_EQ(m.FPocDoPolaczenia, -1);
    // Afterwards coupling with anyone works again.
    EXPECT_TRUE(m.PolaczPoc(0, 0, ""));
}

TEST_F(Coupling, AutoCouplingIsNotArmedWhileAnUncouplingRuns)
{
    Dodaj("N", {Grupa("L", 4, 1), Grupa("W", 4, 0)}, 0, 100.0, true);
    // A positive joint value is an uncoupling still running down; while it lasts, the arming
    // request is ignored and autopol stays 0.
    P(0).sprzegi = {5000};
    m.UstawAutoPolPoc(0, 60000, -1, "", "");
    EXPECT_EQ(P(0).autopol, 0);
    m.UstawAutoPolPoc(5, 60000, -1, "", "");  // a bad index does nothing
    EXPECT_EQ(m.FSklady.size(), 1u);
}

}  // namespace

}  // namespace coupling_test
