// Areas, general attributes, track positions, the track scan, the approaching
// train and the approach points of the station model. The layout and the
// trains are filled in code; the approaching train comes from the real
// look-ahead trace over them.

#include "station/srk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/timeouts.h"
#include "core/utils.h"

namespace srk_areas_test {

namespace {

// ---- Building the layout ----

TNXMPoint2D Pkt(double x, double y) { return TNXMPoint2D{x, y}; }

// A straight piece from a to b whose curve parameter runs evenly.
TSRKOdc& DodajOdc(TSRK& M, TNXMPoint2D a, TNXMPoint2D b)
{
    // With the inner control points at one and two thirds of the way, a cubic curve is linear in
    // its parameter. T is then the share of the length covered: 0.25 on an 80 m piece is 20 m from
    // its start. The metre sums in the tests below rest on this.
    auto o = std::make_unique<TSRKOdc>();
    o->P0 = a;
    o->P1 = Pkt(a.x + (b.x - a.x) / 3.0, a.y + (b.y - a.y) / 3.0);
    o->P2 = Pkt(a.x + 2.0 * (b.x - a.x) / 3.0, a.y + 2.0 * (b.y - a.y) / 3.0);
    o->P3 = b;
    // The length is filled in from the end points, since nothing else here sets it. The scan and
    // approach tests count in metres along it.
    o->Dlugosc = static_cast<float>(std::hypot(b.x - a.x, b.y - a.y));
    M.FOdc.push_back(std::move(o));
    // The pointer has been moved from by now, so the piece is reached through the list. The
    // reference stays good when more pieces are added, as the list holds pointers and the piece
    // itself does not move.
    return *M.FOdc.back();
}

// A switch with straight branches from p0 to the main end and to the
// diverging end: the shared control point P1 lies on p0, so that both
// branches run straight.
TSRKZwr& DodajZwr(TSRK& M, TNXMPoint2D p0, TNXMPoint2D glowny, TNXMPoint2D boczny, float Pol)
{
    auto z = std::make_unique<TSRKZwr>();
    z->P0 = p0;
    // With the first two control points equal, the branches are straight but T does not run
    // evenly: at T 0.5 the curve has covered 0.375 of the way. The exact position checks on a
    // switch therefore use T 0 and T 1.
    z->P1 = p0;
    z->P2 = Pkt(p0.x + 2.0 * (glowny.x - p0.x) / 3.0, p0.y + 2.0 * (glowny.y - p0.y) / 3.0);
    z->P3 = glowny;
    z->P4 = Pkt(p0.x + 2.0 * (boczny.x - p0.x) / 3.0, p0.y + 2.0 * (boczny.y - p0.y) / 3.0);
    z->P5 = boczny;
    // One length serves both branches, taken from the main one. For (200,0) to (300,0) and
    // (300,50) it is 100, and the position test expects 100 on the diverging branch too, although
    // that line measures about 111.8.
    z->Dlugosc = static_cast<float>(std::hypot(glowny.x - p0.x, glowny.y - p0.y));
    z->Pol = Pol;
    M.FZwr.push_back(std::move(z));
    return *M.FZwr.back();
}

// One axle for DodajPoc. Rodzaj chooses the list that Nr indexes: 1 is a plain piece, 2 and 3 are
// the main and the diverging branch of a switch, and 0 is off the track.
struct Os {
    int16_t Nr;
    float T;
    uint8_t Rodzaj;
};

// Trains are referred to by their index in FSklady, so the order of these calls in a test fixes
// the numbers it expects later.
void DodajPoc(TSRK& M, const std::string& Nazwa, uint8_t Tryb, const std::vector<Os>& Osie)
{
    TSRKSklad s;
    s.nazwa = Nazwa;
    s.tryb = Tryb;
    for (const Os& o : Osie) {
        TSRKOs a;
        a.Nr = o.Nr;
        a.T = o.T;
        a.Rodzaj = o.Rodzaj;
        s.osie.push_back(a);
    }
    M.FSklady.push_back(s);
}

// ---- Areas ----

struct PrzypadekObszaru {
    // The area name asked for, the point, whether an area of that family holds the point, and the
    // part of the found area's name after the dot.
    const char* Nazwa;
    float x, y;
    bool Wynik;
    const char* PodNazwa;
};

// The family of a name is the area of exactly that name plus those named with it and a dot. Case
// counts, and a shared beginning is not enough: "AB" does not belong to "A".
class ObszaryPunktu : public ::testing::TestWithParam<PrzypadekObszaru> {
protected:
    void SetUp() override
    {
        // The order matters, because the first area holding the point wins. "AB" stands first and
        // covers much of the ground, so matching by a bare prefix would show up at once, for
        // instance at (50, 50).
        M.FObszary = {
            {"AB", 0, 0, 100, 100},       // another family
            {"A", 0, 0, 10, 10},
            {"A.x", 5, 5, 20, 20},        // overlaps A
            {"A.y", 100, 100, 110, 110},
            {"A.z", 100, -10, 110, 0},    // centre (105, -5)
            {"A.w", -10, 100, 0, 110},    // centre (-5, 105)
            {"a.v", 40, 40, 60, 60},      // another family: case counts
        };
    }
    TSRK M;
};

TEST_P(ObszaryPunktu, FamilyAreaHoldingOrNearest)
{
    const PrzypadekObszaru& c = GetParam();
    // The old text must be replaced in every case, also where no area is found and the expected
    // name is empty.
    std::string pod = "stale";
    EXPECT_EQ(M.ObszarPunktu(c.Nazwa, pod, c.x, c.y), c.Wynik);
    EXPECT_EQ(pod, c.PodNazwa);
    // The shorter query must give the same verdict as the one that also names the area.
    EXPECT_EQ(M.PunktWObszarze(c.Nazwa, c.x, c.y), c.Wynik);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ObszaryPunktu,
    ::testing::Values(PrzypadekObszaru{"A", 7, 7, true, ""},          // in A and A.x: the first
                      PrzypadekObszaru{"A", 15, 15, true, "x"},       // only in A.x
                      PrzypadekObszaru{"A", 10, 0, true, ""},         // on A's bounds
                      PrzypadekObszaru{"A", 20, 20, true, "x"},       // on A.x's far corner
                      PrzypadekObszaru{"A", 104, 104, true, "y"},
                      PrzypadekObszaru{"A", 50, 50, false, "x"},      // only in AB: nearest centre
                      PrzypadekObszaru{"A", 90, 60, false, "y"},
                      PrzypadekObszaru{"A", 50, 35, false, "x"},
                      PrzypadekObszaru{"A", 105, -20, false, "z"},
                      PrzypadekObszaru{"A", 200, 200, false, "y"},
                      PrzypadekObszaru{"A.x", 15, 15, true, ""},      // the area named exactly
                      PrzypadekObszaru{"a", 50, 50, true, "v"},
                      PrzypadekObszaru{"AB", 1, 1, true, ""},
                      PrzypadekObszaru{"B", 5, 5, false, ""},         // no family
                      PrzypadekObszaru{"", 5, 5, false, ""}));

// Both squared distances are 55 * 55 + 55 * 55 = 6050, an exact tie. Swapping the two areas shows
// that the order in the list decides, not the name or the coordinates.
TEST(ObszaryRowne, EquallyNearCentresGiveTheFirst)
{
    TSRK M;
    M.FObszary = {{"S.p", 100, -10, 110, 0}, {"S.q", -10, 100, 0, 110}};
    std::string pod;
    // (50, 50) lies at the same distance from (105, -5) and (-5, 105).
    EXPECT_FALSE(M.ObszarPunktu("S", pod, 50, 50));
    EXPECT_EQ(pod, "p");
    std::swap(M.FObszary[0], M.FObszary[1]);
    EXPECT_FALSE(M.ObszarPunktu("S", pod, 50, 50));
    EXPECT_EQ(pod, "q");
}

// ---- General attributes ----

TEST(ObszaryAtrybuty, ValueByNameIgnoringCaseAndCopy)
{
    TSRK M;
    // The third entry has an empty value. Asked by name it gives the same empty string as an
    // attribute that does not exist, so the two can be told apart only in the full list.
    M.FAtrybuty = {{"Nazwa", "Wólka"}, {"skala", "2"}, {"pusty", ""}};
    EXPECT_EQ(M.AtrybutOgolny("Nazwa"), "Wólka");
    EXPECT_EQ(M.AtrybutOgolny("SKALA"), "2");
    EXPECT_EQ(M.AtrybutOgolny("brak"), "");
    EXPECT_EQ(M.AtrybutOgolny("pusty"), "");

    TOUAttrArray kopia = M.AtrybutyOgolne();
    ASSERT_EQ(kopia.size(), 3u);
    EXPECT_EQ(kopia[0].Name, "Nazwa");
    EXPECT_EQ(kopia[0].Value, "Wólka");
    EXPECT_EQ(kopia[2].Name, "pusty");
    // Writing to the returned list must not reach the model, which still answers "2" afterwards.
    kopia[1].Value = "5";
    EXPECT_EQ(M.AtrybutOgolny("skala"), "2");
}

// ---- Track positions ----

struct PrzypadekPolozenia {
    // The track position holds, in this order, the index of the piece or switch, the parameter T,
    // whether it faces towards T 0, and the kind: 1 for a piece, 2 and 3 for the branches of a
    // switch.
    TSRKPolOdc Pol;
    double x, y, Kurs, Dlugosc;
};

class ObszaryPolozenieNaTorze : public ::testing::TestWithParam<PrzypadekPolozenia> {
protected:
    void SetUp() override
    {
        // The two pieces differ in direction and in length, 100 and 80, so a mixed-up index
        // changes each expected value other than a zero coordinate.
        DodajOdc(M, Pkt(0, 0), Pkt(100, 0));
        DodajOdc(M, Pkt(0, 0), Pkt(0, 80));
        DodajZwr(M, Pkt(200, 0), Pkt(300, 0), Pkt(300, 50), 0.0f);
    }
    TSRK M;
};

TEST_P(ObszaryPolozenieNaTorze, PointHeadingAndLength)
{
    const PrzypadekPolozenia& c = GetParam();
    // The starting values differ from every expected result. The cases off the track thus prove
    // that zeros are written, not that the arguments were left alone.
    double x = -1, y = -1, k = -1, d = -1;
    M.FPolozenieNaTorze(c.Pol, x, y, k, d);
    EXPECT_NEAR(x, c.x, 1e-6);
    EXPECT_NEAR(y, c.y, 1e-6);
    EXPECT_NEAR(k, c.Kurs, 1e-6);
    EXPECT_NEAR(d, c.Dlugosc, 1e-6);
}

constexpr double Pi = std::numbers::pi;

// Headings are in radians from the x axis towards the y axis. Facing the other way adds Pi, and
// the result stays positive: Pi / 2 on the second piece becomes 3 * Pi / 2, not -Pi / 2. The
// invalid cases cover an index below zero, one past the end of each list, and the kinds 0 and 4.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ObszaryPolozenieNaTorze,
    ::testing::Values(PrzypadekPolozenia{{0, 0.5f, false, 1}, 50, 0, 0, 100},
                      PrzypadekPolozenia{{0, 0.5f, true, 1}, 50, 0, Pi, 100},
                      PrzypadekPolozenia{{0, 1.0f, false, 1}, 100, 0, 0, 100},
                      PrzypadekPolozenia{{1, 0.25f, false, 1}, 0, 20, Pi / 2, 80},
                      PrzypadekPolozenia{{1, 0.25f, true, 1}, 0, 20, 3 * Pi / 2, 80},
                      PrzypadekPolozenia{{0, 0.0f, false, 2}, 200, 0, 0, 100},
                      PrzypadekPolozenia{{0, 1.0f, false, 2}, 300, 0, 0, 100},
                      PrzypadekPolozenia{{0, 1.0f, false, 3}, 300, 50, std::atan2(50.0, 100.0), 100},
                      // Off the track: zeros.
                      PrzypadekPolozenia{{2, 0.5f, false, 1}, 0, 0, 0, 0},
                      PrzypadekPolozenia{{-1, 0.5f, false, 1}, 0, 0, 0, 0},
                      PrzypadekPolozenia{{1, 0.5f, false, 2}, 0, 0, 0, 0},
                      PrzypadekPolozenia{{0, 0.5f, false, 0}, 0, 0, 0, 0},
                      PrzypadekPolozenia{{0, 0.5f, false, 4}, 0, 0, 0, 0}));

// ---- The track scan ----
//
//  O0 (0,0)-(100,0), O1 (100,0)-(200,0), switch Z0 from (200,0): main branch
//  to (300,0), diverging to (300,50); O2 (300,0)-(400,0) ends the track;
//  O3 runs from (400,50) back to the diverging end (300,50).
//
//  Trains: 0 on O1 (0.6, 0.7); 1 on O1 (0.2); 2 on O0 (0.9) and O1 (0.05);
//  3 on the switch's diverging branch (0.5); 4 on O3 (0.5); 5 on O2 (0.5);
//  6 off the track.

struct PrzypadekSkanu {
    // A label for the failure message, the four values that say where and in which direction the
    // walk starts, the length to scan, the settings of the switch and the derailer, and the
    // expected answer.
    const char* Opis;
    int32_t Nr;
    // True walks towards T 0 of the starting piece. The direction is relative to that piece, so on
    // O3, which is laid towards the switch, false leads into the switch.
    bool Odwr;
    float T;
    uint8_t Rodzaj;
    float Dlugosc;
    float PolZwr;
    float PolWk;  // derailer on O1 at 0.4; above 1 none
    bool Wolny;
    // Expected train indices in the order in which the walk meets them, not in index order.
    TOUArrayOfInteger Poc;
};

class ObszarySkanTorow : public ::testing::TestWithParam<PrzypadekSkanu> {
protected:
    void ZbudujUklad(float PolZwr)
    {
        // No call links the pieces. They join because their end points have equal coordinates, so
        // moving one end breaks the way there.
        DodajOdc(M, Pkt(0, 0), Pkt(100, 0));
        DodajOdc(M, Pkt(100, 0), Pkt(200, 0));
        DodajZwr(M, Pkt(200, 0), Pkt(300, 0), Pkt(300, 50), PolZwr);
        DodajOdc(M, Pkt(300, 0), Pkt(400, 0));
        // Laid against the walk from O0: whoever comes off the diverging branch enters at T 1 and
        // continues towards T 0. The scan has to turn its direction here.
        DodajOdc(M, Pkt(400, 50), Pkt(300, 50));
        // Both axles lie on O1, yet the train is expected once in the list. The same goes for "C",
        // whose axles lie on two neighbouring pieces.
        DodajPoc(M, "A", 2, {{1, 0.6f, 1}, {1, 0.7f, 1}});
        DodajPoc(M, "B", 2, {{1, 0.2f, 1}});
        DodajPoc(M, "C", 2, {{0, 0.9f, 1}, {1, 0.05f, 1}});
        DodajPoc(M, "D", 2, {{0, 0.5f, 3}});
        DodajPoc(M, "E", 2, {{3, 0.5f, 1}});
        DodajPoc(M, "F", 2, {{2, 0.5f, 1}});
        // The axles carry the valid indices 0 and 1 but kind 0. The scan must look at the kind as
        // well, or this train would appear on O0 and O1.
        DodajPoc(M, "G", 2, {{0, -1.0f, 0}, {1, -1.0f, 0}});
    }
    TSRK M;
};

TEST_P(ObszarySkanTorow, ClearWayAndTrainsInWalkingOrder)
{
    const PrzypadekSkanu& c = GetParam();
    ZbudujUklad(c.PolZwr);
    // A value above 1 means that the case has no derailer, so none is added to the model.
    if (c.PolWk <= 1.0f) {
        auto w = std::make_unique<TSRKWk>();
        w->PolOdc = {1, 0.4f, false, 1};
        w->Pol = c.PolWk;
        M.FWk.push_back(std::move(w));
    }
    // Both outputs start out wrong on purpose: the flag as the opposite of the expected answer,
    // the list with a number no train has. The scan must set the one and empty the other, also
    // when the start does not exist.
    bool wolny = !c.Wolny;
    TOUArrayOfInteger poc = {99};
    M.FSkanujTor(c.Nr, c.Odwr, c.T, c.Rodzaj, c.Dlugosc, wolny, poc);
    EXPECT_EQ(wolny, c.Wolny) << c.Opis;
    EXPECT_EQ(poc, c.Poc) << c.Opis;
}

constexpr float BezWk = 2.0f;

// The ways add up from the pieces of 100 m. From the start of O0, 150 m ends at T 0.5 of O1, so
// train 1 at 0.2 is listed and train 0 at 0.6 is not. The track ends after 400 m: 399.5 is clear
// and 400 is not. The derailer stands at 140 m, so it blocks a scan of 150 m and not one of 130 m.
// An obstacle clears the flag but does not stop the collecting: at Pol 0.7 the walk still takes
// the diverging branch and lists train 4, whose axle lies exactly at 350 m.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ObszarySkanTorow,
    ::testing::Values(
        PrzypadekSkanu{"half of O1", 0, false, 0, 1, 150, 0, BezWk, true, {2, 1}},
        PrzypadekSkanu{"into the switch", 0, false, 0, 1, 250, 0, BezWk, true, {2, 1, 0, 3}},
        PrzypadekSkanu{"to the end of the track", 0, false, 0, 1, 450, 0, BezWk, false, {2, 1, 0, 3, 5}},
        PrzypadekSkanu{"exactly to the end", 0, false, 0, 1, 400, 0, BezWk, false, {2, 1, 0, 3, 5}},
        PrzypadekSkanu{"just short of the end", 0, false, 0, 1, 399.5f, 0, BezWk, true, {2, 1, 0, 3, 5}},
        PrzypadekSkanu{"diverging branch", 0, false, 0, 1, 350, 1, BezWk, true, {2, 1, 0, 3, 4}},
        PrzypadekSkanu{"switch between ends", 0, false, 0, 1, 250, 0.3f, BezWk, false, {2, 1, 0, 3}},
        PrzypadekSkanu{"switch nearly at minus", 0, false, 0, 1, 350, 0.7f, BezWk, false, {2, 1, 0, 3, 4}},
        PrzypadekSkanu{"from inside O1", 1, false, 0.5f, 1, 40, 0, BezWk, true, {0}},
        PrzypadekSkanu{"backwards through the switch", 2, true, 0.5f, 1, 200, 0, BezWk, true, {5, 3, 0}},
        PrzypadekSkanu{"backwards against the switch", 2, true, 0.5f, 1, 200, 1, BezWk, false, {5, 3, 0}},
        PrzypadekSkanu{"backwards from the diverging side", 3, false, 0, 1, 250, 1, BezWk, true, {4, 3, 0}},
        PrzypadekSkanu{"backwards to the start", 1, true, 1, 1, 500, 0, BezWk, false, {0, 1, 2}},
        PrzypadekSkanu{"derailer on the way", 0, false, 0, 1, 150, 0, 0.0f, false, {2, 1}},
        PrzypadekSkanu{"derailer nearly off", 0, false, 0, 1, 150, 0, 0.99f, false, {2, 1}},
        PrzypadekSkanu{"derailer off the rail", 0, false, 0, 1, 150, 0, 1.0f, true, {2, 1}},
        PrzypadekSkanu{"derailer beyond the length", 0, false, 0, 1, 130, 0, 0.0f, true, {2, 1}},
        PrzypadekSkanu{"derailer behind the start", 1, false, 0.5f, 1, 40, 0, 0.0f, true, {0}},
        PrzypadekSkanu{"start on the switch", 0, false, 0, 2, 50, 0, BezWk, true, {3}},
        PrzypadekSkanu{"start on the wrong branch", 0, false, 0, 3, 50, 0, BezWk, false, {3}},
        PrzypadekSkanu{"no such piece", 9, false, 0, 1, 50, 0, BezWk, false, {}},
        PrzypadekSkanu{"no such switch", 1, false, 0, 2, 50, 0, BezWk, false, {}},
        PrzypadekSkanu{"off the track", 0, false, 0, 0, 50, 0, BezWk, false, {}}),
    [](const auto& p) { return "P" + std::to_string(p.index); });

// A double derailer keeps its position in its leading member: the second
// member's own (stale) position does not count.
TEST(ObszarySkanTorowWk, DoubleDerailerUsesItsLeadingMember)
{
    // The word position above means the setting Pol, not the place on the track. The member lying
    // on the scanned piece must answer with the Pol of the leading one.
    for (float polProw : {0.0f, 1.0f}) {
        TSRK M;
        DodajOdc(M, Pkt(0, 0), Pkt(100, 0));
        auto w0 = std::make_unique<TSRKWk>();
        w0->PolOdc = {5, 0.5f, false, 1};  // lies elsewhere
        // The two members point at each other by their index in FWk, so they have to be added in
        // this order.
        w0->NrPow = 1;
        w0->Pol = polProw;
        auto w1 = std::make_unique<TSRKWk>();
        w1->PolOdc = {0, 0.5f, false, 1};
        w1->NrPow = 0;
        // Given the opposite setting on purpose: a scan that read this member's own Pol would give
        // the wrong answer in both rounds.
        w1->Pol = 1.0f - polProw;
        M.FWk.push_back(std::move(w0));
        M.FWk.push_back(std::move(w1));
        bool wolny = false;
        TOUArrayOfInteger poc;
        M.FSkanujTor(0, false, 0.0f, 1, 80, wolny, poc);
        // Only the leading member at 1 leaves the way clear. The scanned 80 m pass the derailer at
        // 50 m.
        EXPECT_EQ(wolny, polProw == 1.0f);
    }
}

// At a switch whose end has nothing attached the walk ends there: it does
// not turn back onto the switch it leaves.
TEST(ObszarySkanTorowKoniec, SwitchAtTheEndOfTheTrackDoesNotTurnTheWalkBack)
{
    TSRK M;
    DodajOdc(M, Pkt(0, 0), Pkt(100, 0));
    // Piece 0 is attached at the start of the switch, and nothing is attached at either of its far
    // ends.
    DodajZwr(M, Pkt(100, 0), Pkt(200, 0), Pkt(200, 50), 0.0f);
    DodajPoc(M, "za", 2, {{0, 0.5f, 1}});
    DodajPoc(M, "na", 2, {{0, 0.5f, 2}});

    bool wolny = true;
    TOUArrayOfInteger poc;
    // The walk starts at T 0 of the main branch. It lists train 1 on the switch and runs out of
    // track after 100 m. Train 0 stands on the piece behind the start and would turn up only if
    // the walk came back.
    M.FSkanujTor(0, false, 0.0f, 2, 1000, wolny, poc);
    EXPECT_FALSE(wolny);
    EXPECT_EQ(poc, (TOUArrayOfInteger{1}));

    // The same leaving the switch at its start with nothing before it.
    TSRK N;
    DodajZwr(N, Pkt(100, 0), Pkt(200, 0), Pkt(200, 50), 0.0f);
    DodajOdc(N, Pkt(200, 0), Pkt(300, 0));
    DodajPoc(N, "za", 2, {{0, 0.5f, 1}});
    DodajPoc(N, "na", 2, {{0, 0.5f, 2}});
    // Here the walk goes from T 1 of the switch back to its start, where no piece joins. The piece
    // with train 0 is attached at the main end, again behind the walk.
    N.FSkanujTor(0, true, 1.0f, 2, 1000, wolny, poc);
    EXPECT_FALSE(wolny);
    EXPECT_EQ(poc, (TOUArrayOfInteger{1}));
}

// A closed loop of track never ends: a length it can never cover still
// gives an answer.
TEST(ObszarySkanTorowPetla, ClosedLoopWithEndlessLengthEnds)
{
    // None of these lengths can be used up by subtracting pieces: infinity stays infinite, NaN
    // fails every comparison, and 1e30 is so large that taking 100 from a float changes nothing.
    // The walk needs another limit to finish.
    for (float dl : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 1e30f}) {
        TSRK M;
        DodajOdc(M, Pkt(0, 0), Pkt(100, 0));
        // Laid back over the same ground, so that each end of one piece meets an end of the other
        // and the loop is 200 m round.
        DodajOdc(M, Pkt(100, 0), Pkt(0, 0));
        DodajPoc(M, "K", 2, {{0, 0.5f, 1}});
        bool wolny = false;
        TOUArrayOfInteger poc;
        M.FSkanujTor(0, false, 0.0f, 1, dl, wolny, poc);
        EXPECT_TRUE(wolny) << dl;
        if (!std::isnan(dl)) {
            // The train is met again on each turn but listed once, since an entry equal to the
            // last one is not added. The test below shows that this applies to neighbouring
            // entries and not to the whole list. For NaN only the end of the walk and the clear
            // way are checked.
            EXPECT_EQ(poc, (TOUArrayOfInteger{0})) << dl;
        }
    }
}

// Two trains on the loop, both listed on every turn: the walk collects
// them over and over while the length lasts.
TEST(ObszarySkanTorowPetla, LongScanOfALoopSeesTheTrainsOnEachTurn)
{
    TSRK M;
    DodajOdc(M, Pkt(0, 0), Pkt(100, 0));
    DodajOdc(M, Pkt(100, 0), Pkt(0, 0));
    DodajPoc(M, "K", 2, {{0, 0.5f, 1}});
    DodajPoc(M, "L", 2, {{1, 0.5f, 1}});
    bool wolny = false;
    TOUArrayOfInteger poc;
    // 360 m is one full turn of 200 m, the first piece again and 60 m of the second. That passes
    // train 0 at 50 and 250 m and train 1 at 150 and 350 m.
    M.FSkanujTor(0, false, 0.0f, 1, 360, wolny, poc);
    EXPECT_TRUE(wolny);
    EXPECT_EQ(poc, (TOUArrayOfInteger{0, 1, 0, 1}));
}

// ---- The train coming to an element ----

// Piece 1 (-512, 0)-(0, 0), piece 0 (0, 0)-(2048, 0), piece 2
// (2048, 0)-(2560, 0), joined in a line; piece 3 lies apart. Light signal 0
// at 0.75 of piece 0 faces trains running towards its end, semaphore 0 at
// the same place faces the other way, indicator board 0 at 0.25 faces
// trains running towards the end; EON object 0 on piece 0. Every train
// starts on piece 3, out of the way.
struct UkladZbl {
    // The lengths are powers of two, so whole metres divided by them are exact as float. The tests
    // can therefore compare distances with plain equality.
    UkladZbl()
    {
        DodajOdc(M, Pkt(0, 0), Pkt(2048, 0));
        DodajOdc(M, Pkt(-512, 0), Pkt(0, 0));
        DodajOdc(M, Pkt(2048, 0), Pkt(2560, 0));
        DodajOdc(M, Pkt(0, 500), Pkt(100, 500));
        M.FSygnSw.push_back(std::make_unique<TSRKSygnSw>());
        // 0.75 of 2048 m puts the signal at metre 1536, from which the distances below are
        // counted.
        M.FSygnSw.back()->PolOdc = {0, 0.75f, false, 1};
        M.FSygnSw.back()->KodSyg = 100;
        M.FSygnKs.push_back(std::make_unique<TSRKSygnKs>());
        M.FSygnKs.back()->PolOdc = {0, 0.75f, true, 1};
        M.FWsk.push_back(std::make_unique<TSRKWsk>());
        M.FWsk.back()->PolOdc = {0, 0.25f, false, 1};
        M.FEON.push_back(std::make_unique<TSRKEON>());
        // The object names a whole piece and no point on it. Element kinds 3 and 4 then stand for
        // its start and its end.
        M.FEON.back()->NrOdc = 0;
        for (int i = 0; i < 3; ++i) DodajPoc(M, "P" + std::to_string(i), 2, {{3, 0.5f, 1}, {3, 0.45f, 1}});
    }

    // Train n with its first axle at metre m of piece odc, facing towards
    // the piece's start when odwr, its second axle 4 m behind, speed v.
    void Postaw(int32_t n, int16_t odc, double m, bool odwr, float v)
    {
        // Moves one train and leaves the others where they are. Converting metres to T by plain
        // division holds because DodajOdc makes pieces whose parameter runs evenly.
        TSRKSklad& p = M.FSklady[static_cast<std::size_t>(n)];
        const double dl = M.FOdc[static_cast<std::size_t>(odc)]->Dlugosc;
        // The second axle trails the first. At metre 1436 it stands at 1440 when the train faces
        // the start of the piece, and at 1432 otherwise.
        const double za = odwr ? m + 4.0 : m - 4.0;
        p.osie[0].Nr = odc, p.osie[0].T = static_cast<float>(m / dl), p.osie[0].Odwr = odwr, p.osie[0].Rodzaj = 1;
        p.osie[1].Nr = odc, p.osie[1].T = static_cast<float>(za / dl), p.osie[1].Odwr = odwr, p.osie[1].Rodzaj = 1;
        // The speed counts along the way the train faces, so a negative value means that it is
        // backing.
        p.v = v;
    }

    TSRK M;
};

// The layout is a plain struct of its own, so the fixture can inherit it and the table test
// further down can build a new one for each case.
class ObszaryZblizajacy : public ::testing::Test, public UkladZbl {};

// One train at one place and the element asked about. A result of -1 means that no train is
// coming, and speed and distance must then be zero.
struct PrzypadekStartu {
    const char* Opis;
    uint8_t RodzajElem;
    int32_t NrElem;
    int16_t Odc;  // where the train stands: its first axle
    double m;
    bool Odwr;
    int32_t Poc;  // the result
    float Odl;
};

// The base is already a gtest fixture, so only the parameter interface is added. Deriving from
// TestWithParam would bring in the Test base a second time.
class ObszaryStartSladu : public ObszaryZblizajacy, public ::testing::WithParamInterface<PrzypadekStartu> {};

TEST_P(ObszaryStartSladu, TraceStartsAtTheElementLookingTowardsTheTrains)
{
    const PrzypadekStartu& c = GetParam();
    Postaw(1, c.Odc, c.m, c.Odwr, 30);
    // The outputs start at 7, a value no case expects, to prove that they are written also when
    // nothing is found.
    int32_t poc = 7;
    float v = 7, odl = 7;
    M.PocZblizajacy(c.RodzajElem, c.NrElem, poc, v, odl, 300);
    EXPECT_EQ(poc, c.Poc) << c.Opis;
    EXPECT_EQ(odl, c.Poc < 0 ? 0.0f : c.Odl) << c.Opis;
    EXPECT_EQ(v, c.Poc < 0 ? 0.0f : 30.0f) << c.Opis;
}

// Distances run from the element to the train. The light signal at 1536 sees a train at 1436 at
// 100 m, and the semaphore there sees one at 1636 at 100 m from the other side. The board at 512
// is 50 m from metre 462. For the EON cases the train stands 50 m beyond a joint, on piece 1 or
// piece 2, so the trace has to cross onto the next piece.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ObszaryStartSladu,
    ::testing::Values(PrzypadekStartu{"light signal", 0, 0, 0, 1436, false, 1, 100},
                      PrzypadekStartu{"light signal, train beyond it", 0, 0, 0, 1636, true, -1, 0},
                      PrzypadekStartu{"semaphore", 1, 0, 0, 1636, true, 1, 100},
                      PrzypadekStartu{"semaphore, train behind it", 1, 0, 0, 1436, false, -1, 0},
                      PrzypadekStartu{"indicator board", 2, 0, 0, 462, false, 1, 50},
                      PrzypadekStartu{"EON start, over the joined piece", 3, 0, 1, 462, false, 1, 50},
                      PrzypadekStartu{"EON end, over the joined piece", 4, 0, 2, 50, true, 1, 50},
                      PrzypadekStartu{"EON end, train before the start", 4, 0, 1, 462, false, -1, 0},
                      PrzypadekStartu{"no such signal", 0, 1, 0, 1436, false, -1, 0},
                      PrzypadekStartu{"no such semaphore", 1, -1, 0, 1636, true, -1, 0},
                      PrzypadekStartu{"no such board", 2, 1, 0, 462, false, -1, 0},
                      PrzypadekStartu{"no such EON", 3, 1, 1, 462, false, -1, 0},
                      PrzypadekStartu{"kind 5", 5, 0, 0, 1436, false, -1, 0},
                      PrzypadekStartu{"kind 255", 255, 0, 0, 1436, false, -1, 0}),
    [](const auto& p) { return "P" + std::to_string(p.index); });

TEST(ObszaryZblizajacyWybor, NearestEndOfTheNearestTrainCounts)
{
    // Each case changes a layout through Ustaw and then asks for signal 0 at metre 1536 with a
    // limit of 300 m. A train at 1236 is exactly 300 away and counts, while one at 1235 or right
    // at the signal does not. A train at 1436 facing away has its rear axle at 1440, which gives
    // 96. Its speed comes back negative when it drives off, and positive when it backs towards the
    // signal.
    struct Przypadek {
        const char* Opis;
        std::function<void(UkladZbl&)> Ustaw;
        int32_t Poc;
        float V, Odl;
    } const przypadki[] = {
        {"nothing ahead", [](UkladZbl&) {}, -1, 0, 0},
        {"nearest of two",
         [](UkladZbl& f) { f.Postaw(2, 0, 1416, false, 40), f.Postaw(1, 0, 1456, false, 15); }, 1, 15, 80},
        {"moving away: its rear end, negative speed", [](UkladZbl& f) { f.Postaw(0, 0, 1436, true, 20); },
         0, -20, 96},
        {"backing towards the element", [](UkladZbl& f) { f.Postaw(0, 0, 1436, true, -20); }, 0, 20, 96},
        {"at the greatest distance", [](UkladZbl& f) { f.Postaw(2, 0, 1236, false, 5); }, 2, 5, 300},
        {"beyond the greatest distance", [](UkladZbl& f) { f.Postaw(2, 0, 1235, false, 5); }, -1, 0, 0},
        {"at the element", [](UkladZbl& f) { f.Postaw(2, 0, 1536, false, 5); }, -1, 0, 0},
        {"a signal at stop between",
         [](UkladZbl& f) {
             f.M.FSygnSw.push_back(std::make_unique<TSRKSygnSw>());
             // This puts the signal at metre 1280, between the train at 1236 and signal 0. The
             // trace stops there and the train is not found.
             f.M.FSygnSw.back()->PolOdc = {0, 0.625f, false, 1};  // 256 m before signal 0
             f.Postaw(1, 0, 1236, false, 40);
         },
         -1, 0, 0},
        {"a signal at stop behind the train",
         [](UkladZbl& f) {
             f.M.FSygnSw.push_back(std::make_unique<TSRKSygnSw>());
             f.M.FSygnSw.back()->PolOdc = {0, 0.625f, false, 1};
             // At metre 1336 the train is already past the signal at 1280, so the trace from 1536
             // meets it first, after 200 m.
             f.Postaw(1, 0, 1336, false, 40);
         },
         1, 40, 200},
        {"a signal at stop within a metre",
         [](UkladZbl& f) {
             f.M.FSygnSw.push_back(std::make_unique<TSRKSygnSw>());
             // One metre before signal 0. A signal this close must not end the trace right at its
             // start, and the train at 200 m is found.
             f.M.FSygnSw.back()->PolOdc = {0, 0.75f - 1.0f / 2048.0f, false, 1};
             f.Postaw(1, 0, 1336, false, 40);
         },
         1, 40, 200},
        {"a signal at proceed between",
         [](UkladZbl& f) {
             f.M.FSygnSw.push_back(std::make_unique<TSRKSygnSw>());
             f.M.FSygnSw.back()->PolOdc = {0, 0.625f, false, 1};
             // This code lets the trace pass, so the train at metre 1236 is found beyond the
             // signal.
             f.M.FSygnSw.back()->KodSyg = 40;
             f.Postaw(1, 0, 1236, false, 40);
         },
         1, 40, 300},
        {"a derailer on the rail between is not looked at",
         [](UkladZbl& f) {
             f.M.FWk.push_back(std::make_unique<TSRKWk>());
             // The track scan reports a derailer on the rail as an obstacle, but the search for a
             // coming train passes it and finds the train at 300 m.
             f.M.FWk.back()->PolOdc = {0, 0.625f, false, 1};
             f.Postaw(1, 0, 1236, false, 40);
         },
         1, 40, 300},
    };
    for (const Przypadek& c : przypadki) {
        // A new layout for each case, because some cases add signals or a derailer that would
        // otherwise affect the later ones.
        UkladZbl f;
        c.Ustaw(f);
        int32_t poc = 7;
        float v = 7, odl = 7;
        f.M.PocZblizajacy(0, 0, poc, v, odl, 300);
        EXPECT_EQ(poc, c.Poc) << c.Opis;
        EXPECT_EQ(v, c.V) << c.Opis;
        EXPECT_EQ(odl, c.Odl) << c.Opis;
    }
}

TEST(ObszaryZblizajacyBezPociagow, NoTrainNoResult)
{
    // The signal exists but the list of trains is empty. The answer must be the same as when no
    // train is in reach.
    TSRK M;
    DodajOdc(M, Pkt(0, 0), Pkt(100, 0));
    M.FSygnSw.push_back(std::make_unique<TSRKSygnSw>());
    M.FSygnSw.back()->PolOdc = {0, 0.5f, false, 1};
    int32_t poc = 7;
    float v = 7, odl = 7;
    M.PocZblizajacy(0, 0, poc, v, odl, 100);
    EXPECT_EQ(poc, -1);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(odl, 0.0f);
}

TEST(ObszaryPociagi, ActiveShuntingAndStanding)
{
    // A train is active from mode 2 upwards. The shunting mark needs an active train and a wskm
    // above 1000, so 1001 has it and 1000 does not. FPocStoi needs a speed of exactly 0 and also
    // either gotow not negative or ddw4 set. The third row therefore gives false although its
    // train does not move.
    TSRK M;
    struct {
        uint8_t Tryb;
        int16_t Wskm;
        float V;
        int8_t Gotow;
        bool Ddw4;
        bool Aktywny, Wskm1000, Stoi;
    } const przypadki[] = {
        {0, 3000, 0, 0, false, false, false, true},    {1, 3000, 0, -1, true, false, false, true},
        {2, 1001, 0, -1, false, true, true, false},    {3, 1000, 0, 2, false, true, false, true},
        {2, -3000, 0.0001f, 0, true, true, false, false}, {3, 3000, -5, -1, false, true, true, false},
    };
    for (const auto& c : przypadki) {
        // The trains get no axles: these three queries must work without a place on the track.
        DodajPoc(M, "t", c.Tryb, {});
        M.FSklady.back().wskm = c.Wskm;
        M.FSklady.back().v = c.V;
        M.FSklady.back().gotow = c.Gotow;
        M.FSklady.back().ddw4 = c.Ddw4;
    }
    for (int32_t n = 0; n < static_cast<int32_t>(std::size(przypadki)); ++n) {
        EXPECT_EQ(M.PocAktywny(n), przypadki[n].Aktywny) << n;
        EXPECT_EQ(M.PocWskmPlus(n), przypadki[n].Wskm1000) << n;
        EXPECT_EQ(M.FPocStoi(n), przypadki[n].Stoi) << n;
    }
    // One index before the list and one past its end. All three queries answer false for a train
    // that does not exist.
    for (int32_t n : {-1, static_cast<int32_t>(std::size(przypadki))}) {
        EXPECT_FALSE(M.PocAktywny(n));
        EXPECT_FALSE(M.PocWskmPlus(n));
        EXPECT_FALSE(M.FPocStoi(n));
    }
}

// ---- Approach points ----

// Reports as "n tn zbl oddal ponow zatrz d", with a tag.
struct Zgloszenie {
    // Tag of the receiver: "h" for the handler, other names for subscribers. It lets one list show
    // the order in which the receivers were called.
    std::string Kto;
    // Index of the approach point, then index of the train.
    int32_t n, tn;
    bool zbl, oddal, ponow, zatrz;
    float d;
    bool operator==(const Zgloszenie&) const = default;
};

// Lets gtest print a report in readable form when a comparison fails. It has to stay in the same
// namespace as the type to be found.
std::ostream& operator<<(std::ostream& os, const Zgloszenie& z)
{
    return os << z.Kto << " " << z.n << " " << z.tn << " " << z.zbl << z.oddal << z.ponow << z.zatrz << " " << z.d;
}

Zgloszenie Zbl(int32_t n, int32_t tn, float d) { return {"h", n, tn, true, false, false, false, d}; }
Zgloszenie Oddal(int32_t n, int32_t tn, float d) { return {"h", n, tn, false, true, false, false, d}; }
// A repeat carries the approach flag together with the repeat flag. A receiver that looks only at
// the approach flag sees it as one more approach.
Zgloszenie Ponow(int32_t n, int32_t tn, float d) { return {"h", n, tn, true, false, true, false, d}; }
Zgloszenie Zatrz(int32_t n, int32_t tn, float d) { return {"h", n, tn, false, false, false, true, d}; }

class ObszaryPunktyZbl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda reads Los on every draw, so a test can replace Los at any time, also after
        // the points have been added.
        SetRandomSource([this](int32_t N) { return Los(N); });
        // Signal 0 stands 1536 m into piece 0 and faces trains running
        // towards the piece's end; piece 1 is a siding apart where the
        // trains wait out of sight.
        DodajOdc(M, Pkt(0, 0), Pkt(2048, 0));
        DodajOdc(M, Pkt(0, 500), Pkt(100, 500));
        M.FSygnSw.push_back(std::make_unique<TSRKSygnSw>());
        M.FSygnSw.back()->PolOdc = {0, 0.75f, false, 1};
        M.FSygnSw.back()->KodSyg = 100;
        DodajPoc(M, "IR 1", 2, {{1, 0.5f, 1}, {1, 0.45f, 1}});
        DodajPoc(M, "TLK 2", 2, {{1, 0.5f, 1}, {1, 0.45f, 1}});
        DodajPoc(M, "Skład 3", 1, {{1, 0.5f, 1}, {1, 0.45f, 1}});
        M.OnPunktZbl = [this](TSRK* S, int32_t n, int32_t tn, bool zbl, bool oddal, bool ponow, bool zatrz,
                              float d) {
            EXPECT_EQ(S, &M);
            Zgl.push_back({"h", n, tn, zbl, oddal, ponow, zatrz, d});
        };
    }
    // The random source outlives the fixture and holds a pointer to it, so it must be taken back
    // before the fixture is destroyed.
    void TearDown() override { SetRandomSource(nullptr); }

    // Train tn with its front d metres before the signal, coming at speed v
    // (negative: moving away); the others on the siding.
    void Pociag(int32_t tn, float d, float v)
    {
        // The other trains are sent away first, so at most one train is before the signal. Each
        // call replaces the scene made by the one before.
        BrakPociagu();
        TSRKSklad& p = M.FSklady[static_cast<std::size_t>(tn)];
        // For d = 120 the front axle is at metre 1416 and the rear one at 1412. The division by
        // 2048 is exact, so the reports can be compared with the same d.
        p.osie[0].Nr = 0, p.osie[0].T = (1536.0f - d) / 2048.0f;
        p.osie[1].Nr = 0, p.osie[1].T = (1532.0f - d) / 2048.0f;
        // The axles keep their order when the speed is negative. The train then backs away with
        // its front still nearest the signal, and the distance stays d.
        p.v = v;
    }
    void BrakPociagu()
    {
        for (TSRKSklad& p : M.FSklady) {
            p.osie[0].Nr = 1, p.osie[0].T = 0.5f;
            p.osie[1].Nr = 1, p.osie[1].T = 0.45f;
            p.v = 0.0f;
        }
    }

    // Adds a point that watches signal 0 from 1000 m without spread. The switches come in another
    // order than in DodajPunktZbl, which takes NaWskm and NaNieaktywny before the rest.
    int32_t DodajPunkt(bool NaStoj = false, bool Ponawiaj = false, bool ZglOddal = false, bool ZglZatrz = false,
                       bool NaWskm = false, bool NaNieaktywny = false)
    {
        return M.DodajPunktZbl("pz", 0, 0, 1000, 0.0f, NaWskm, NaNieaktywny, NaStoj, Ponawiaj, ZglOddal, ZglZatrz);
    }
    // Looks the point up on each call, so a test can add points between two uses.
    TSRKPunktZbl& P(std::size_t i = 0) { return M.FPunktyZbl[i]; }

    // Draws the middle value by default, 500 out of 1000, which makes the random waits fixed
    // numbers.
    std::function<int32_t(int32_t)> Los = [](int32_t N) { return N / 2; };
    TSRK M;
    std::vector<Zgloszenie> Zgl;
};

TEST_F(ObszaryPunktyZbl, AddingSetsTheStartState)
{
    struct {
        float Rozrzut, Oczekiwany;
    } const przypadki[] = {{0.3f, 0.3f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {1.0f, 1.0f},
                           {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    int32_t los = 0;
    // Counts the draws. Each point must take exactly one out of 1000 when it is added, so the
    // stored Los equals the index of the point.
    Los = [&](int32_t N) {
        EXPECT_EQ(N, 1000);
        return los++;
    };
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const int32_t n = M.DodajPunktZbl("W" + std::to_string(i), 3, 2, 450, przypadki[i].Rozrzut, true, false,
                                          true, false, true, false);
        EXPECT_EQ(n, static_cast<int32_t>(i));
        const TSRKPunktZbl& p = P(i);
        // The spread is limited to the range 0 to 1, and NaN becomes 0.
        EXPECT_EQ(p.Rozrzut, przypadki[i].Oczekiwany) << i;
        EXPECT_EQ(p.Nazwa, "W" + std::to_string(i));
        EXPECT_EQ(p.NrElem, 3);
        EXPECT_EQ(p.RodzajElem, 2);
        EXPECT_EQ(p.Odleglosc, 450);
        EXPECT_TRUE(p.NaWskm);
        EXPECT_FALSE(p.NaNieaktywny);
        EXPECT_TRUE(p.NaStoj);
        EXPECT_FALSE(p.Ponawiaj);
        EXPECT_TRUE(p.ZglOddal);
        EXPECT_FALSE(p.ZglZatrz);
        EXPECT_EQ(p.OstPoc, -1);
        EXPECT_EQ(p.OstNazwa, "");
        EXPECT_FALSE(p.Zblizony || p.Ponowiony || p.Zatrzymany || p.Cofal);
        EXPECT_EQ(p.CzasPonow, 0);
        EXPECT_EQ(p.CzasKontr, 0);
        EXPECT_EQ(p.Los, static_cast<int32_t>(i));
    }
}

TEST_F(ObszaryPunktyZbl, NothingHappensWhileNobodyListens)
{
    M.OnPunktZbl = nullptr;
    DodajPunkt();
    // The quiet time must stay at 5000 after an update of 1000 ms: without a receiver the clocks
    // do not run either.
    P().CzasKontr = 5000;
    Pociag(0, 100, 40);
    M.FAktualizujPunktyZbl(1000);
    EXPECT_EQ(P().CzasKontr, 5000);
    EXPECT_FALSE(P().Zblizony);
    EXPECT_EQ(P().OstPoc, -1);

    // A subscriber alone is enough.
    std::vector<int32_t> sub;
    M.DodajOnPunktZbl([&](TSRK*, int32_t n, int32_t, bool, bool, bool, bool, float) { sub.push_back(n); });
    // The 5000 ms use up the quiet time exactly, and the approach goes out in the same update.
    M.FAktualizujPunktyZbl(5000);
    EXPECT_EQ(sub, (std::vector<int32_t>{0}));
    EXPECT_TRUE(P().Zblizony);
}

TEST_F(ObszaryPunktyZbl, ApproachGoesToTheHandlerThenTheSubscribersOnce)
{
    DodajPunkt();
    DodajPunkt();
    P(1).NrElem = 5;  // watches no element
    for (const char* kto : {"s1", "s2"}) {
        M.DodajOnPunktZbl([this, kto](TSRK* S, int32_t n, int32_t tn, bool zbl, bool oddal, bool ponow,
                                      bool zatrz, float d) {
            EXPECT_EQ(S, &M);
            Zgl.push_back({kto, n, tn, zbl, oddal, ponow, zatrz, d});
        });
    }
    Pociag(0, 120, 40);
    M.FAktualizujPunktyZbl(1000);
    Zgloszenie s1 = Zbl(0, 0, 120), s2 = Zbl(0, 0, 120);
    s1.Kto = "s1";
    s2.Kto = "s2";
    // All receivers get the same data: the handler first, then the subscribers in the order in
    // which they were added.
    EXPECT_EQ(Zgl, (std::vector<Zgloszenie>{Zbl(0, 0, 120), s1, s2}));
    EXPECT_TRUE(P().Zblizony);
    EXPECT_EQ(P().CzasKontr, 35000);  // (25 + 10) s
    EXPECT_EQ(P().CzasPonow, 0);      // no repeat asked for
    EXPECT_EQ(P().OstPoc, 0);
    EXPECT_EQ(P().OstNazwa, "IR 1");
    EXPECT_EQ(P().OstOdl, 120.0f);
    EXPECT_EQ(P().OstV, 40.0f);
    EXPECT_FALSE(P(1).Zblizony);
    EXPECT_EQ(P(1).OstPoc, -1);

    Zgl.clear();
    Pociag(0, 110, 40);
    // The approach is already noted, so nothing is sent a second time. The clock and the data on
    // the last train still move on: 35000 - 1000 = 34000, and the distance is now 110.
    M.FAktualizujPunktyZbl(1000);
    EXPECT_TRUE(Zgl.empty());
    EXPECT_EQ(P().CzasKontr, 34000);
    EXPECT_EQ(P().OstOdl, 110.0f);
}

// State of the point before the update, the speed of the train and whether a report is expected.
// Cofal notes that the train has been backing.
struct PrzypadekZblizenia {
    const char* Opis;
    float V;
    bool NaStoj;
    bool Cofal;
    int32_t CzasKontr;
    bool Zgloszony;
};

class ObszaryWarunkiZblizenia : public ObszaryPunktyZbl, public ::testing::WithParamInterface<PrzypadekZblizenia> {};

TEST_P(ObszaryWarunkiZblizenia, SpeedStandingAndQuietTime)
{
    const PrzypadekZblizenia& c = GetParam();
    DodajPunkt(c.NaStoj);
    P().Cofal = c.Cofal;
    P().CzasKontr = c.CzasKontr;
    Pociag(1, 200, c.V);
    M.FAktualizujPunktyZbl(1000);
    EXPECT_EQ(Zgl.size(), c.Zgloszony ? 1u : 0u) << c.Opis;
    if (c.Zgloszony && !Zgl.empty()) {
        EXPECT_EQ(Zgl[0], Zbl(0, 1, 200)) << c.Opis;
    }
    EXPECT_EQ(P().Zblizony, c.Zgloszony) << c.Opis;
    // The train and its speed are recorded whether or not the approach is reported.
    EXPECT_EQ(P().OstPoc, 1) << c.Opis;
    EXPECT_EQ(P().OstV, c.V) << c.Opis;
}

// A standing train counts only with NaStoj set and if it was not backing before. The quiet time is
// counted down before it is tested: 1000 - 1000 leaves 0 and the report goes out, 5000 - 1000
// leaves 4000 and holds it back.
INSTANTIATE_TEST_SUITE_P(Przypadki, ObszaryWarunkiZblizenia,
                         ::testing::Values(PrzypadekZblizenia{"coming", 40, false, false, 0, true},
                                           PrzypadekZblizenia{"standing", 0, false, false, 0, false},
                                           PrzypadekZblizenia{"standing, reported", 0, true, false, 0, true},
                                           PrzypadekZblizenia{"standing after backing", 0, true, true, 0, false},
                                           PrzypadekZblizenia{"coming after backing", 40, false, true, 0, true},
                                           PrzypadekZblizenia{"moving away", -10, true, false, 0, false},
                                           PrzypadekZblizenia{"quiet time", 40, false, false, 5000, false},
                                           PrzypadekZblizenia{"quiet time ends now", 40, false, false, 1000, true}),
                         [](const auto& p) { return "P" + std::to_string(p.index); });

struct PrzypadekFiltra {
    uint8_t Tryb;
    bool NaNieaktywny;
    bool Wskm;
    bool NaWskm;
    bool Zgloszony;
};

// Two filters act on the train that was found: NaNieaktywny admits inactive trains, and NaWskm
// admits those with the shunting mark.
class ObszaryFiltrPociagow : public ObszaryPunktyZbl, public ::testing::WithParamInterface<PrzypadekFiltra> {};

TEST_P(ObszaryFiltrPociagow, InactiveAndMarkedTrainsCountAsNone)
{
    const PrzypadekFiltra& c = GetParam();
    M.FSklady[0].tryb = c.Tryb;
    // Values well on either side of the limit of 1000 that PocWskmPlus applies.
    M.FSklady[0].wskm = c.Wskm ? 3000 : -3000;
    DodajPunkt(false, false, false, false, c.NaWskm, c.NaNieaktywny);
    Pociag(0, 100, 40);
    M.FAktualizujPunktyZbl(1000);
    EXPECT_EQ(Zgl.size(), c.Zgloszony ? 1u : 0u);
    // A filtered train must leave no trace in the point: index, name, distance and speed read as
    // if the track were empty.
    EXPECT_EQ(P().OstPoc, c.Zgloszony ? 0 : -1);
    EXPECT_EQ(P().OstNazwa, c.Zgloszony ? "IR 1" : "");
    EXPECT_EQ(P().OstOdl, c.Zgloszony ? 100.0f : 0.0f);
    EXPECT_EQ(P().OstV, c.Zgloszony ? 40.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, ObszaryFiltrPociagow,
                         ::testing::Values(PrzypadekFiltra{2, false, false, false, true},
                                           PrzypadekFiltra{1, false, false, false, false},
                                           PrzypadekFiltra{1, true, false, false, true},
                                           PrzypadekFiltra{3, false, true, false, false},
                                           PrzypadekFiltra{3, false, true, true, true},
                                           // An inactive train has no marker.
                                           PrzypadekFiltra{1, true, true, false, true}));

TEST_F(ObszaryPunktyZbl, WatchDistanceIsShortenedBySpreadAndDraw)
{
    // The draw is made when the point is added, so this has to come before DodajPunktZbl.
    Los = [](int32_t) { return 500; };
    M.DodajPunktZbl("pz", 0, 0, 1000, 0.5f, false, false, false, false, false, false);
    // (1 - 500 * 0.5 / 1000) * 1000 = 750 m.
    Pociag(0, 751, 40);
    M.FAktualizujPunktyZbl(1000);
    EXPECT_TRUE(Zgl.empty());
    // The shortened distance itself still counts as within reach, while one metre more does not.
    Pociag(0, 750, 40);
    M.FAktualizujPunktyZbl(1000);
    EXPECT_EQ(Zgl, (std::vector<Zgloszenie>{Zbl(0, 0, 750)}));
}

TEST_F(ObszaryPunktyZbl, ReportHeldBackForATrainInTheTimeoutList)
{
    M.FTimeouty = std::make_unique<TOUTimeoutItemList>();
    M.FTimeouty->StartStr("IR 1", 600000);
    DodajPunkt(false, true);
    Pociag(0, 150, 40);
    M.FAktualizujPunktyZbl(1000);
    EXPECT_TRUE(Zgl.empty());
    // The point behaves as if it had reported: the approach is noted and the quiet time runs. The
    // report is dropped, not put off until the timeout ends.
    EXPECT_TRUE(P().Zblizony);
    EXPECT_EQ(P().CzasKontr, 35000);
    EXPECT_EQ(P().CzasPonow, 0);  // no repeat for a report that did not go out

    // Another train is reported.
    DodajPunkt(false, true);
    Pociag(1, 150, 40);
    // No time passes here, so the first point is still in its quiet time and stays silent. Only
    // the new point reports train 1, whose name is not in the list.
    M.FAktualizujPunktyZbl(0);
    EXPECT_EQ(Zgl, (std::vector<Zgloszenie>{Zbl(1, 1, 150)}));
    EXPECT_EQ(P(1).CzasPonow, 330000);  // 240 s + 500 * 180 ms
}

// Speed and remaining quiet time at the moment the repeat falls due, then the expected outcome and
// the repeat countdown left afterwards.
struct PrzypadekPonowienia {
    const char* Opis;
    float V;
    int32_t CzasKontr;
    bool Zgloszony;
    int32_t CzasPonowPo;
};

class ObszaryPonowienie : public ObszaryPunktyZbl, public ::testing::WithParamInterface<PrzypadekPonowienia> {};

TEST_P(ObszaryPonowienie, RepeatForATrainStillStanding)
{
    const PrzypadekPonowienia& c = GetParam();
    DodajPunkt(false, true);
    Pociag(0, 150, 40);
    M.FAktualizujPunktyZbl(0);
    ASSERT_EQ(Zgl.size(), 1u);
    ASSERT_EQ(P().CzasPonow, 330000);

    // The repeat countdown runs out in the next update.
    Zgl.clear();
    // Set by hand, so that an update of 1 ms brings the countdown to zero without waiting the full
    // 330000 ms.
    P().CzasPonow = 1;
    P().CzasKontr = c.CzasKontr;
    Pociag(0, 60, c.V);
    M.FAktualizujPunktyZbl(1);
    if (c.Zgloszony) {
        EXPECT_EQ(Zgl, (std::vector<Zgloszenie>{Ponow(0, 0, 60)})) << c.Opis;
        EXPECT_EQ(P().CzasKontr, 35000) << c.Opis;
    } else {
        EXPECT_TRUE(Zgl.empty()) << c.Opis;
    }
    EXPECT_EQ(P().Ponowiony, c.Zgloszony) << c.Opis;
    EXPECT_EQ(P().CzasPonow, c.CzasPonowPo) << c.Opis;

    // Never a second repeat.
    Zgl.clear();
    // Each step is longer than both the repeat wait of 330 s and the quiet time of 35 s, so a
    // second repeat would have every chance to appear.
    for (int i = 0; i < 3; ++i) M.FAktualizujPunktyZbl(400000);
    if (c.Zgloszony) {
        EXPECT_TRUE(Zgl.empty()) << c.Opis;
    }
}

// A repeat needs a standing train and no quiet time left. In quiet time it is put off: after the 1
// ms update 49999 ms remain, and with the drawn 5000 the new countdown is 54999. For a moving
// train it is given up and the countdown stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ObszaryPonowienie,
    ::testing::Values(PrzypadekPonowienia{"standing", 0, 0, true, 0},
                      // 5000 ms at random plus the remaining quiet time.
                      PrzypadekPonowienia{"standing in quiet time", 0, 50000, false, 5000 + 49999},
                      PrzypadekPonowienia{"moving", 30, 0, false, 0}),
    [](const auto& p) { return "P" + std::to_string(p.index); });

TEST_F(ObszaryPunktyZbl, RepeatAfterTheFullWait)
{
    DodajPunkt(false, true);
    Pociag(0, 150, 40);
    M.FAktualizujPunktyZbl(0);
    Pociag(0, 40, 0);
    // One millisecond short of the 330000 ms, the sum of the fixed 240 s and the drawn 90 s, and
    // nothing may go out yet.
    M.FAktualizujPunktyZbl(329999);
    EXPECT_EQ(Zgl.size(), 1u);
    M.FAktualizujPunktyZbl(1);
    EXPECT_EQ(Zgl, (std::vector<Zgloszenie>{Zbl(0, 0, 150), Ponow(0, 0, 40)}));
}

TEST_F(ObszaryPunktyZbl, MovingAwayAndTheQuietTimeAfterIt)
{
    DodajPunkt(false, false, true);
    Pociag(0, 150, 40);
    M.FAktualizujPunktyZbl(0);

    // Backing within the quiet time: not reported yet.
    Pociag(0, 160, -20);
    M.FAktualizujPunktyZbl(1000);
    EXPECT_EQ(Zgl.size(), 1u);
    // The backing is noted even while its report is held back, and the approach stays in force
    // until that report goes out.
    EXPECT_TRUE(P().Cofal);
    EXPECT_TRUE(P().Zblizony);

    // The quiet time has run out.
    M.FAktualizujPunktyZbl(34000);
    EXPECT_EQ(Zgl, (std::vector<Zgloszenie>{Zbl(0, 0, 150), Oddal(0, 0, 160)}));
    EXPECT_FALSE(P().Zblizony);
    EXPECT_EQ(P().CzasKontr, 35000);

    // Coming again within the new quiet time: held back until it ends.
    Pociag(0, 150, 40);
    M.FAktualizujPunktyZbl(1000);
    // 35000 - 1000 - 33999 leaves 1 ms, so the second approach is still held back. The next update
    // of 1 ms releases it.
    M.FAktualizujPunktyZbl(33999);
    EXPECT_EQ(Zgl.size(), 2u);
    M.FAktualizujPunktyZbl(1);
    EXPECT_EQ(Zgl.size(), 3u);
    EXPECT_EQ(Zgl.back(), Zbl(0, 0, 150));
}

TEST_F(ObszaryPunktyZbl, MovingAwayNotReportedWhenNotAskedFor)
{
    DodajPunkt();
    Pociag(0, 150, 40);
    M.FAktualizujPunktyZbl(0);
    Pociag(0, 160, -20);
    // Far longer than the quiet time, so only the missing ZglOddal can be what keeps the report
    // back. The approach then stays noted as well.
    M.FAktualizujPunktyZbl(100000);
    EXPECT_EQ(Zgl.size(), 1u);
    EXPECT_TRUE(P().Zblizony);
    EXPECT_TRUE(P().Cofal);
}

struct PrzypadekZatrzymania {
    float Odl;
    bool Stoi;  // it stands ready at a W4 marker
    bool ZglZatrz;
    bool Zgloszony;
};

class ObszaryZatrzymanie : public ObszaryPunktyZbl, public ::testing::WithParamInterface<PrzypadekZatrzymania> {};

TEST_P(ObszaryZatrzymanie, StopNearThePointReportedOnce)
{
    const PrzypadekZatrzymania& c = GetParam();
    // The speed will be 0 in every case. With gotow at 1 FPocStoi answers true and no stop is
    // reported, with -1 it answers false and the stop counts.
    M.FSklady[1].gotow = c.Stoi ? 1 : -1;
    DodajPunkt(false, false, false, c.ZglZatrz);
    Pociag(1, 150, 40);
    M.FAktualizujPunktyZbl(0);
    Pociag(1, c.Odl, 0);
    M.FAktualizujPunktyZbl(1000);
    // The second update with the same scene must add nothing. The stop itself goes out although
    // the quiet time of the approach is still running.
    M.FAktualizujPunktyZbl(1000);
    std::vector<Zgloszenie> oczekiwane = {Zbl(0, 1, 150)};
    if (c.Zgloszony) oczekiwane.push_back(Zatrz(0, 1, c.Odl));
    EXPECT_EQ(Zgl, oczekiwane);
    EXPECT_EQ(P().Zatrzymany, c.Zgloszony);
}

// The stop has to be less than 100 m from the element: 99 is reported and 100 is not.
INSTANTIATE_TEST_SUITE_P(Przypadki, ObszaryZatrzymanie,
                         ::testing::Values(PrzypadekZatrzymania{99, false, true, true},
                                           PrzypadekZatrzymania{1, false, true, true},
                                           PrzypadekZatrzymania{100, false, true, false},
                                           PrzypadekZatrzymania{50, true, true, false},
                                           PrzypadekZatrzymania{50, false, false, false}));

struct PrzypadekResetu {
    const char* Opis;
    float VZbl;      // speed of the first train when it approached
    int32_t Nastepny;  // train found next, -1 none
    float Odl;       // its distance
    bool Reset;
};

// A point forgets its approach when the train is gone or another train is found too far from the
// last known distance. The train itself may be found at any distance without a reset.
class ObszaryReset : public ObszaryPunktyZbl, public ::testing::WithParamInterface<PrzypadekResetu> {};

TEST_P(ObszaryReset, PointIsResetWhenItsTrainIsGone)
{
    const PrzypadekResetu& c = GetParam();
    DodajPunkt();
    Pociag(0, 200, c.VZbl);
    M.FAktualizujPunktyZbl(0);
    ASSERT_TRUE(P().Zblizony);
    // All the state is set by hand, so that the checks show whether a reset clears each part of
    // it.
    P().Ponowiony = true;
    P().Zatrzymany = true;
    P().Cofal = true;
    P().CzasPonow = 50000;
    // Changed after the point has drawn 500, so a value of 999 in Los proves that a reset draws
    // again.
    Los = [](int32_t N) { return N - 1; };

    if (c.Nastepny < 0)
        BrakPociagu();
    else
        Pociag(c.Nastepny, c.Odl, 10);
    M.FAktualizujPunktyZbl(1000);
    EXPECT_EQ(Zgl.size(), 1u) << c.Opis;  // the quiet time still runs
    EXPECT_EQ(P().Zblizony, !c.Reset) << c.Opis;
    EXPECT_EQ(P().Ponowiony, !c.Reset) << c.Opis;
    EXPECT_EQ(P().Zatrzymany, !c.Reset) << c.Opis;
    EXPECT_EQ(P().Cofal, !c.Reset) << c.Opis;
    EXPECT_EQ(P().CzasPonow, c.Reset ? 0 : 49000) << c.Opis;
    EXPECT_EQ(P().Los, c.Reset ? 999 : 500) << c.Opis;
    EXPECT_EQ(P().CzasKontr, 34000) << c.Opis;
    EXPECT_EQ(P().OstPoc, c.Nastepny) << c.Opis;
}

// The other train is compared with the last distance of 200 m. At 215 and 180 it is 15 and 20 m
// off, within 22.2, and at 225 it is 25 m off. At 5 km/h the formula would give 2.8 m, so the
// lower limit of 10 m applies: 208 passes and 215 does not.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ObszaryReset,
    ::testing::Values(PrzypadekResetu{"train gone", 40, -1, 0, true},
                      PrzypadekResetu{"same train far on", 40, 0, 400, false},
                      // Margin 2 * 1000 ms * 40 km/h / 3600 = 22.2 m.
                      PrzypadekResetu{"other train within the margin", 40, 1, 215, false},
                      PrzypadekResetu{"other train beyond the margin", 40, 1, 225, true},
                      PrzypadekResetu{"other train behind within the margin", 40, 1, 180, false},
                      // A slow train: the margin is 10 m.
                      PrzypadekResetu{"slow, beyond 10 m", 5, 1, 215, true},
                      PrzypadekResetu{"slow, within 10 m", 5, 1, 208, false}),
    [](const auto& p) { return "P" + std::to_string(p.index); });

TEST_F(ObszaryPunktyZbl, AfterAResetTheNextTrainIsReportedWhenTheQuietTimeEnds)
{
    DodajPunkt();
    Pociag(0, 200, 40);
    M.FAktualizujPunktyZbl(0);
    // Train 1 is 100 m away from the last distance, far over the margin of 22.2 m, so the approach
    // of train 0 is forgotten. The quiet time is not part of the reset and goes on.
    Pociag(1, 300, 40);
    M.FAktualizujPunktyZbl(1000);
    EXPECT_EQ(Zgl.size(), 1u);
    EXPECT_FALSE(P().Zblizony);
    M.FAktualizujPunktyZbl(33999);
    EXPECT_EQ(Zgl.size(), 1u);
    M.FAktualizujPunktyZbl(1);
    EXPECT_EQ(Zgl, (std::vector<Zgloszenie>{Zbl(0, 0, 200), Zbl(0, 1, 300)}));
}

// A handler that registers new points while the points are updated: the
// point being updated keeps its state, the new points wait for the next
// update.
TEST_F(ObszaryPunktyZbl, HandlerAddingPointsDuringTheUpdate)
{
    DodajPunkt(false, true);
    DodajPunkt(false, true);
    M.OnPunktZbl = [this](TSRK*, int32_t n, int32_t tn, bool zbl, bool oddal, bool ponow, bool zatrz, float d) {
        Zgl.push_back({"h", n, tn, zbl, oddal, ponow, zatrz, d});
        // Adding this many points makes the list grow during the update. The update must therefore
        // not rely on the place of a point in memory across the call of the handler.
        for (int i = 0; i < 64; ++i) DodajPunkt(false, true);
    };
    Pociag(0, 100, 40);
    M.FAktualizujPunktyZbl(0);
    // The new points watch the same signal with the same train in reach, yet only the two points
    // present at the start report. Going on into the new ones would add 64 more with each report.
    EXPECT_EQ(Zgl, (std::vector<Zgloszenie>{Zbl(0, 0, 100), Zbl(1, 0, 100)}));
    ASSERT_EQ(M.FPunktyZbl.size(), 2u + 128u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(P(i).Zblizony);
        // The values set for an approach must end up in the point in the list, whatever the
        // handler did to that list meanwhile.
        EXPECT_EQ(P(i).CzasKontr, 35000);
        EXPECT_EQ(P(i).CzasPonow, 330000);
        EXPECT_EQ(P(i).OstPoc, 0);
        EXPECT_EQ(P(i).OstNazwa, "IR 1");
    }
    EXPECT_FALSE(P(2).Zblizony);
    EXPECT_EQ(P(2).OstPoc, -1);
}

}  // namespace

}  // namespace srk_areas_test
