// Hit-testing of the station picture: the reference point of each element
// kind, the radii (strictly below), the order that settles equal distances,
// switch and derailer pairs, signals on gantries and on another signal's
// mast, trains with their couplings and ends, the movable D1 boards, brake
// shoes and track pieces, and elements whose place cannot be found. The
// model is filled in code on straight track pieces.

#include "station/srk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <numbers>
#include <string>
#include <vector>

namespace srk_hittest_test {

namespace {

// The name of a table case in the test's name.
template <class P>
std::string NazwaPrzypadku(const ::testing::TestParamInfo<P>& Info)
{
    return Info.param.nazwa;
}

// Table cases print as their names in failure messages.
template <class P>
    requires requires(const P& p) { p.nazwa; }
void PrintTo(const P& Przypadek, std::ostream* Os)
{
    *Os << Przypadek.nazwa;
}

using TWynik = TSRK::TSRKWynikObiekt;
using TPole = int32_t TWynik::*;

constexpr double kPi = std::numbers::pi;

// The table owns its elements through unique_ptr, so a returned reference stays valid when later
// calls make the table grow; the tests hold several such references at once. A new element keeps
// its default members, which is why some cases set a single coordinate.
template <class T>
T& Dodaj(TSRKTablica<T>& Tablica)
{
    Tablica.push_back(std::make_unique<T>());
    return *Tablica.back();
}

// A straight track piece from (ax, ay) to (bx, by), control points at the
// thirds, so that the curve parameter runs evenly along it.
TSRKOdc& DodajOdc(TSRK& M, double ax, double ay, double bx, double by)
{
    TSRKOdc& o = Dodaj(M.FOdc);
    // For a piece from x = 0 to 100 the control points lie at 33.3 and 66.7, and t = 0.48 lies at
    // x = 48. The tables below rely on this.
    o.P0 = {ax, ay};
    o.P1 = {ax + (bx - ax) / 3.0, ay + (by - ay) / 3.0};
    o.P2 = {ax + 2.0 * (bx - ax) / 3.0, ay + 2.0 * (by - ay) / 3.0};
    o.P3 = {bx, by};
    // Must be set: a piece with length zero is not hit, as ElementsWithoutAPlaceAreNeverHit shows.
    o.Dlugosc = static_cast<float>(std::hypot(bx - ax, by - ay));
    return o;
}

// The last member, 1, says that the position lies on a track piece. Tests that need a position
// that cannot be resolved write other values there by hand, such as 0 for off the track.
TSRKPolOdc Na(int16_t Odc, float T, bool Odwr = false) { return {Odc, T, Odwr, 1}; }

TWynik Trafienie(const TSRK& M, double x, double y)
{
    TWynik w;
    // Every field is filled, whatever it held.
    w.Zwr = w.Wk = w.SygnKs = w.SygnSw = w.SygnDr = w.Rg = w.Poc = 77;
    // The value 77 is expected by no test, so a field that the call leaves untouched differs from
    // the -1 or the index that the test compares with.
    w.PocSprzeg = w.PocKoniec = w.Odc = w.Wsk = w.Ploz = 77;
    w.OdcT = 77.0f;
    M.ObiektWPunkcie(w, static_cast<float>(x), static_cast<float>(y));
    return w;
}

TSRKOs Os(double x, double y, double Kurs = 0.0)
{
    TSRKOs o;
    o.x = x;
    o.y = y;
    o.kurs = Kurs;
    return o;
}

// Each number in Grupy is the axle count of one vehicle; the sum need not match the axles, which
// the inconsistent trains use. Without Grupy all axles form one vehicle, so the train has no inner
// boundary and no coupling can be hit.
TSRKSklad Poc(std::vector<TSRKOs> Osie, std::vector<uint8_t> Grupy = {})
{
    TSRKSklad p;
    p.osie = std::move(Osie);
    for (uint8_t n : Grupy) p.grupy.push_back({"W", n, 0});
    if (p.grupy.empty()) p.grupy.push_back({"W", static_cast<uint8_t>(p.osie.size()), 0});
    return p;
}

TEST(TrafienieWidoku, EmptyModelAndFarPointGiveNothing)
{
    TSRK pusty;
    EXPECT_EQ(Trafienie(pusty, 0.0, 0.0), TWynik{});

    TSRK m;
    DodajOdc(m, 0, 0, 100, 0);
    Dodaj(m.FZwr).P0 = {0, 0};
    Dodaj(m.FRg);
    Dodaj(m.FSygnSw).PolOdc = Na(0, 0.5f);
    m.FSklady.push_back(Poc({Os(10, 0), Os(12, 0)}));
    m.FPlozy.push_back(Na(0, 0.2f));
    EXPECT_EQ(Trafienie(m, 500.0, 500.0), TWynik{});
    const TWynik w = Trafienie(m, 500.0, 500.0);
    EXPECT_EQ(w.OdcT, -1.0f);
}

// ---- Nearest element, radius and equal distances ----

struct PrzypadekNajblizszego {
    const char* nazwa;
    std::function<void(TSRK&)> przygotuj;
    double x, y;
    TPole pole;
    int32_t oczekiwany;
};

// At equal distance the higher index wins for switches, derailers, semaphores, SygnDr and Rg, and
// the lower one for light signals and brake shoes, so each of these kinds has its own case. The
// points of the radius cases lie 4 away, which is a miss, or slightly less, which is a hit.
const PrzypadekNajblizszego kNajblizsze[] = {
    {"zwr_rowne_wyzszy", [](TSRK& m) { Dodaj(m.FZwr).P0 = {0, 3}, Dodaj(m.FZwr).P0 = {0, -3}; }, 0, 0,
     &TWynik::Zwr, 1},
    {"zwr_blizszy", [](TSRK& m) { Dodaj(m.FZwr).P0 = {0, 1}, Dodaj(m.FZwr).P0 = {0, 2}; }, 0, 0, &TWynik::Zwr, 0},
    {"zwr_na_promieniu", [](TSRK& m) { Dodaj(m.FZwr).P0 = {4, 0}; }, 0, 0, &TWynik::Zwr, -1},
    {"zwr_w_promieniu", [](TSRK& m) { Dodaj(m.FZwr).P0 = {3.99, 0}; }, 0, 0, &TWynik::Zwr, 0},
    // The tie goes to switch 2, whose partner 0 leads the pair.
    {"zwr_para",
     [](TSRK& m) {
         // Switch 0 lies at (50, 50), far out of reach, so the expected index 0 can come only from
         // NrPow of switch 2.
         TSRKZwr& a = Dodaj(m.FZwr);
         a.P0 = {50, 50};
         a.NrPow = 2;
         Dodaj(m.FZwr).P0 = {0, 3};
         TSRKZwr& c = Dodaj(m.FZwr);
         c.P0 = {0, -3};
         c.NrPow = 0;
     },
     0, 0, &TWynik::Zwr, 0},
    // A partner with a higher index does not lead.
    {"zwr_para_wyzszy_partner",
     [](TSRK& m) {
         TSRKZwr& a = Dodaj(m.FZwr);
         a.P0 = {0, 1};
         a.NrPow = 1;
         Dodaj(m.FZwr).P0 = {50, 50};
     },
     0, 0, &TWynik::Zwr, 0},
    {"wk_rowne_wyzszy",
     [](TSRK& m) {
         DodajOdc(m, 0, 0, 100, 0);
         Dodaj(m.FWk).PolOdc = Na(0, 0.48f);
         Dodaj(m.FWk).PolOdc = Na(0, 0.48f);
     },
     50, 0, &TWynik::Wk, 1},
    {"wk_para",
     [](TSRK& m) {
         // Derailer 0 is 40 away in x and derailer 1 is at distance 1. Derailer 1 is hit, and its
         // partner's lower index is reported, as for switches.
         DodajOdc(m, 0, 0, 100, 0);
         TSRKWk& a = Dodaj(m.FWk);
         a.PolOdc = Na(0, 0.1f);
         a.NrPow = 1;
         TSRKWk& b = Dodaj(m.FWk);
         b.PolOdc = Na(0, 0.5f);
         b.NrPow = 0;
     },
     50, 1, &TWynik::Wk, 0},
    {"ks_rowne_wyzszy",
     [](TSRK& m) {
         DodajOdc(m, 0, 0, 100, 0);
         Dodaj(m.FSygnKs).PolOdc = Na(0, 0.52f);
         Dodaj(m.FSygnKs).PolOdc = Na(0, 0.52f);
     },
     50, 0, &TWynik::SygnKs, 1},
    {"sw_rowne_nizszy",
     [](TSRK& m) {
         DodajOdc(m, 0, 0, 100, 0);
         Dodaj(m.FSygnSw).PolOdc = Na(0, 0.48f);
         Dodaj(m.FSygnSw).PolOdc = Na(0, 0.48f);
     },
     50, 0, &TWynik::SygnSw, 0},
    {"sw_blizszy",
     [](TSRK& m) {
         DodajOdc(m, 0, 0, 100, 0);
         Dodaj(m.FSygnSw).PolOdc = Na(0, 0.47f);
         Dodaj(m.FSygnSw).PolOdc = Na(0, 0.52f);
     },
     50, 0, &TWynik::SygnSw, 1},
    {"sygndr_rowne_wyzszy",
     [](TSRK& m) {
         TSRKSygnDr& a = Dodaj(m.FSygnDr);
         a.X = -1;
         TSRKSygnDr& b = Dodaj(m.FSygnDr);
         b.X = 1;
     },
     0, 0, &TWynik::SygnDr, 1},
    {"rg_na_promieniu", [](TSRK& m) { Dodaj(m.FRg).Y = 4.0; }, 0, 0, &TWynik::Rg, -1},
    {"rg_w_promieniu", [](TSRK& m) { Dodaj(m.FRg).Y = 3.999; }, 0, 0, &TWynik::Rg, 0},
    {"rg_rowne_wyzszy", [](TSRK& m) { Dodaj(m.FRg).X = 2, Dodaj(m.FRg).X = -2, Dodaj(m.FRg).X = 9; }, 0, 0,
     &TWynik::Rg, 1},
    {"ploz_rowne_nizszy",
     [](TSRK& m) {
         DodajOdc(m, 0, 0, 100, 0);
         m.FPlozy = {Na(0, 0.9f), Na(0, 0.52f), Na(0, 0.52f)};
     },
     50, 0, &TWynik::Ploz, 1},
    {"ploz_na_promieniu",
     [](TSRK& m) {
         DodajOdc(m, 0, 0, 100, 0);
         m.FPlozy = {Na(0, 0.54f)};
     },
     50, 0, &TWynik::Ploz, -1},
};

class Najblizszy : public ::testing::TestWithParam<PrzypadekNajblizszego> {};

TEST_P(Najblizszy, IsReported)
{
    const PrzypadekNajblizszego& p = GetParam();
    TSRK m;
    p.przygotuj(m);
    EXPECT_EQ(Trafienie(m, p.x, p.y).*p.pole, p.oczekiwany);
}

INSTANTIATE_TEST_SUITE_P(Trafienie, Najblizszy, ::testing::ValuesIn(kNajblizsze),
                         NazwaPrzypadku<PrzypadekNajblizszego>);

// ---- Where signals stand ----

// Track piece 0 runs from (0, 0) to (100, 0). Light signal 0 (the one
// tested) has its own place at t = 0.1 with D -1, Dy 2: (12, 1). Light
// signal 1, its parent, stands at t = 0.5 with D 3, Dy -1: (49, -3).
// Gantry 0 stands at (80, 10) turned to pi/2, Wys 2, Szer 5: signal 0 with
// |D| 1 on it is at (79, 12).
struct PrzypadekSygnSw {
    uint8_t typ;
    int oczekiwane;  // 0 own place, 1 parent's place, 2 gantry
};

class MiejsceSygnSw : public ::testing::TestWithParam<PrzypadekSygnSw> {};

TEST_P(MiejsceSygnSw, DependsOnTheLastDigitOfTheType)
{
    const PrzypadekSygnSw& p = GetParam();
    TSRK m;
    DodajOdc(m, 0, 0, 100, 0);
    TSRKSygnSw& s = Dodaj(m.FSygnSw);
    s.Typ = p.typ;
    // Dy moves the signal along the heading and D to the right of it. With heading 0 this gives x
    // = 10 + 2 = 12 and y = 0 - (-1) = 1; for the parent, x = 50 - 1 = 49 and y = 0 - 3 = -3.
    s.PolOdc = Na(0, 0.1f);
    s.D = -1.0f;
    s.Dy = 2.0f;
    // The meaning of the index depends on the type: with a last digit of 6 it selects gantry 0,
    // with 4 or 5 light signal 1, the parent. Types that stand at their own place also get 1 and
    // must ignore it.
    s.NrNosnika = p.typ % 10 == 6 ? 0 : 1;
    TSRKSygnSw& r = Dodaj(m.FSygnSw);
    r.Typ = 3;
    r.PolOdc = Na(0, 0.5f);
    r.D = 3.0f;
    r.Dy = -1.0f;
    TSRKBramka& b = Dodaj(m.FBramka);
    b.X = 80;
    b.Y = 10;
    // Wys moves along Kat, from (80, 10) to (80, 12); |D| = 1 then moves to the left of that
    // direction, to (79, 12).
    b.Kat = kPi / 2.0;
    b.Wys = 2;
    b.Szer = 5;

    const double miejsca[3][2] = {{12, 1}, {49, -3}, {79, 12}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int32_t sw = Trafienie(m, miejsca[k][0], miejsca[k][1]).SygnSw;
        if (k == p.oczekiwane) {
            // At the parent's place both signals are at distance 0, and 0 is reported because
            // equal light signals go to the lower index.
            EXPECT_EQ(sw, 0);
        } else {
            // Not compared with -1: at the parent's place light signal 1 is hit when signal 0
            // stands elsewhere.
            EXPECT_NE(sw, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Trafienie, MiejsceSygnSw,
                         ::testing::Values(PrzypadekSygnSw{3, 0}, PrzypadekSygnSw{17, 0}, PrzypadekSygnSw{0, 0},
                                           PrzypadekSygnSw{4, 1}, PrzypadekSygnSw{14, 1}, PrzypadekSygnSw{25, 1},
                                           PrzypadekSygnSw{5, 1}, PrzypadekSygnSw{6, 2}, PrzypadekSygnSw{26, 2},
                                           PrzypadekSygnSw{116, 2}),
                         [](const ::testing::TestParamInfo<PrzypadekSygnSw>& i) {
                             return "typ" + std::to_string(i.param.typ);
                         });

// A semaphore at t = 0.5 reversed (heading pi) with D 2, Dy 3 stands at
// (47, 2); on the gantry at (20, 20) turned to 0 with Wys 1 it stands at
// (21, 20) moved by |D| across the gantry, towards the side of Szer's sign.
struct PrzypadekSygnKs {
    uint8_t typ;
    double szer;
    double x, y;  // where it stands
};

class MiejsceSygnKs : public ::testing::TestWithParam<PrzypadekSygnKs> {};

TEST_P(MiejsceSygnKs, FollowsTheTrackOrTheGantry)
{
    const PrzypadekSygnKs& p = GetParam();
    TSRK m;
    DodajOdc(m, 0, 0, 100, 0);
    TSRKSygnKs& s = Dodaj(m.FSygnKs);
    s.Typ = p.typ;
    // Reversal turns the heading to pi, so Dy = 3 moves back from x = 50 to 47, and D = 2, to the
    // right of that heading, moves to y = 2.
    s.PolOdc = Na(0, 0.5f, true);
    s.D = 2.0f;
    s.Dy = 3.0f;
    // Set for all types, so those that follow the track must ignore a valid gantry index.
    s.NrNosnika = 0;
    TSRKBramka& b = Dodaj(m.FBramka);
    b.X = 20;
    b.Y = 20;
    b.Kat = 0;
    b.Wys = 1;
    b.Szer = p.szer;

    EXPECT_EQ(Trafienie(m, p.x, p.y).SygnKs, 0);
    EXPECT_EQ(Trafienie(m, p.x + 2.4, p.y + 3.1).SygnKs, 0);  // 3.92 away
    EXPECT_EQ(Trafienie(m, p.x + 3.0, p.y + 3.0).SygnKs, -1);  // 4.24 away
}

// Unlike for light signals, type 6 follows the track here, while 4, 5, 8 and 9 stand on the
// gantry. The size of Szer does not matter, only its sign: 0.5 shifts as far as 5, and 0 gives no
// shift.
INSTANTIATE_TEST_SUITE_P(Trafienie, MiejsceSygnKs,
                         ::testing::Values(PrzypadekSygnKs{0, 5, 47, 2}, PrzypadekSygnKs{3, 5, 47, 2},
                                           PrzypadekSygnKs{6, 5, 47, 2}, PrzypadekSygnKs{4, 5, 21, 22},
                                           PrzypadekSygnKs{5, -5, 21, 18}, PrzypadekSygnKs{8, 0, 21, 20},
                                           PrzypadekSygnKs{9, 0.5, 21, 22}),
                         [](const ::testing::TestParamInfo<PrzypadekSygnKs>& i) {
                             return "typ" + std::to_string(i.param.typ);
                         });

// ---- Elements whose place cannot be found ----

TEST(TrafienieWidoku, ElementsWithoutAPlaceAreNeverHit)
{
    TSRK m;
    // Piece 0 lies away from the origin, so an element hit at (0, 0) would mean that a failed
    // lookup was taken for a valid place.
    DodajOdc(m, 50, 50, 150, 50);
    TSRKSygnSw& bezBramki = Dodaj(m.FSygnSw);
    bezBramki.Typ = 6;
    bezBramki.NrNosnika = 3;
    TSRKSygnSw& bezRodzica = Dodaj(m.FSygnSw);
    bezRodzica.Typ = 4;
    bezRodzica.NrNosnika = -1;
    Dodaj(m.FSygnSw).PolOdc = {0, 0.0f, false, 0};  // off the track
    Dodaj(m.FSygnSw).PolOdc = {5, 0.0f, false, 1};  // no such piece
    Dodaj(m.FSygnKs).Typ = 4;                        // no gantry
    Dodaj(m.FSygnKs).PolOdc = {0, 0.0f, false, 2};  // no such switch
    Dodaj(m.FWk).PolOdc = {-1, 0.5f, false, 1};
    Dodaj(m.FWsk).Typ = 2;  // position off the track
    m.FPlozy.push_back({0, 0.0f, false, 7});
    // This piece does start at the tested point; only its zero length keeps it from being hit.
    TSRKOdc& bezDlugosci = DodajOdc(m, 0, 0, 1, 0);
    bezDlugosci.Dlugosc = 0.0f;

    // The track position of each of them would give the origin.
    EXPECT_EQ(Trafienie(m, 0.0, 0.0), TWynik{});
}

TEST(TrafienieWidoku, InconsistentTrainsAreReadWithinTheirAxles)
{
    TSRK m;
    // Vehicles that claim more axles than the train has, and one without.
    m.FSklady.push_back(Poc({Os(0, 0), Os(2, 0), Os(4, 0)}, {2, 9, 1}));
    // Train 0 has a boundary between the axles at 2 and 4, whose middle 3 gives coupling 1; its
    // third vehicle would start at axle 11, past the end. In train 1 the second vehicle would
    // start at axle 5 of only 2, and in train 2 no axle precedes the boundary, so neither has a
    // coupling.
    m.FSklady.push_back(Poc({Os(30, 0), Os(32, 0)}, {5, 1}));
    m.FSklady.push_back(Poc({Os(60, 0), Os(62, 0)}, {0, 2}));
    m.FSklady.push_back(TSRKSklad{});
    const TWynik a = Trafienie(m, 3.0, 0.0);
    EXPECT_EQ(a.Poc, 0);
    EXPECT_EQ(a.PocSprzeg, 1);
    EXPECT_EQ(Trafienie(m, 31.0, 0.0).PocSprzeg, -1);
    EXPECT_EQ(Trafienie(m, 61.0, 0.0).PocSprzeg, -1);
}

// ---- Trains ----

struct PrzypadekPoc {
    const char* nazwa;
    double x, y;
    int32_t poc;
};

// Train 0: axles at (0, 0) and (6, 0); train 1: (20, 0) and (22, 0);
// train 2 lies on train 1.
const PrzypadekPoc kPociagi[] = {
    {"os", 0, 2.49, 0},        {"na_promieniu_osi", -2.5, 0, -1}, {"srodek_osi", 3, 0, 0},
    {"przy_srodku", 3, 2.4, 0}, {"obok_srodka", 3, 2.6, -1},        {"dwa_pociagi_ostatni", 21, 0, 2},
    {"daleko", 100, 0, -1},
};

// The radius is 2.5 and strict: 2.49 from an axle is a hit, 2.5 is not. The point (3, 0) is 3 from
// both axles of train 0 and is hit through the middle between them.
class TrafieniePoc : public ::testing::TestWithParam<PrzypadekPoc> {};

TEST_P(TrafieniePoc, LastTrainWithAnAxleOrAxleMiddleNear)
{
    TSRK m;
    m.FSklady.push_back(Poc({Os(0, 0), Os(6, 0)}));
    m.FSklady.push_back(Poc({Os(20, 0), Os(22, 0)}));
    // At (21, 0) the middle of train 1 is at distance 0 and the nearest axle of train 2 is 0.5
    // away, yet train 2 is reported: the last match wins, not the nearest.
    m.FSklady.push_back(Poc({Os(20.5, 0), Os(23, 0)}));
    const TWynik w = Trafienie(m, GetParam().x, GetParam().y);
    EXPECT_EQ(w.Poc, GetParam().poc);
    if (w.Poc < 0) {
        EXPECT_EQ(w.PocSprzeg, -1);
        EXPECT_EQ(w.PocKoniec, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Trafienie, TrafieniePoc, ::testing::ValuesIn(kPociagi),
                         NazwaPrzypadku<PrzypadekPoc>);

struct PrzypadekSprzegu {
    const char* nazwa;
    std::vector<double> osie;  // x of the axles, y 0
    std::vector<uint8_t> grupy;
    double x;
    int32_t sprzeg;
};

// A coupling has the index of the vehicle after it and lies midway between the two axles at the
// boundary. With axles 0, 2, 5, 7, 10, 12 in pairs the middles are 3.5 and 8.5: the point 5.9 is
// 2.4 from the first and gives 1, while 6.0 is exactly 2.5 from both and gives -1. When two are in
// reach, the later wins.
const PrzypadekSprzegu kSprzegi[] = {
    {"pierwszy", {0, 2, 5, 7, 10, 12}, {2, 2, 2}, 3.5, 1},
    {"drugi", {0, 2, 5, 7, 10, 12}, {2, 2, 2}, 8.5, 2},
    {"przy_pierwszym", {0, 2, 5, 7, 10, 12}, {2, 2, 2}, 5.9, 1},
    {"na_promieniu", {0, 2, 5, 7, 10, 12}, {2, 2, 2}, 6.0, -1},
    {"wewnatrz_pojazdu", {0, 2, 5, 7, 10, 12}, {2, 2, 2}, 0, -1},
    {"pozniejszy_wygrywa", {0, 2, 4}, {1, 1, 1}, 2, 2},
    {"rozne_pojazdy", {0, 2, 4, 20, 22, 24, 26}, {3, 4}, 12, 1},
    {"rozne_pojazdy_granica", {0, 2, 4, 20, 22, 24, 26}, {3, 4}, 4, -1},
    {"jeden_pojazd", {0, 2, 4}, {3}, 2, -1},
};

class SprzegPoc : public ::testing::TestWithParam<PrzypadekSprzegu> {};

TEST_P(SprzegPoc, IsTheLastVehicleBoundaryNearThePoint)
{
    const PrzypadekSprzegu& p = GetParam();
    std::vector<TSRKOs> osie;
    for (double x : p.osie) osie.push_back(Os(x, 0));
    TSRK m;
    m.FSklady.push_back(Poc(osie, p.grupy));
    const TWynik w = Trafienie(m, p.x, 0.0);
    ASSERT_EQ(w.Poc, 0);
    EXPECT_EQ(w.PocSprzeg, p.sprzeg);
}

INSTANTIATE_TEST_SUITE_P(Trafienie, SprzegPoc, ::testing::ValuesIn(kSprzegi),
                         NazwaPrzypadku<PrzypadekSprzegu>);

TEST(TrafienieWidoku, CouplingOfAHitTrainWithTheMiddleFarFromTheBoundary)
{
    // The train is hit at an axle, but its only boundary lies 3 away.
    TSRK m;
    // The middle of the boundary is (2 + 8) / 2 = 5, out of reach from the point at 10.
    m.FSklady.push_back(Poc({Os(0, 0), Os(2, 0), Os(8, 0), Os(10, 0)}, {2, 2}));
    const TWynik w = Trafienie(m, 10.0, 0.0);
    EXPECT_EQ(w.Poc, 0);
    EXPECT_EQ(w.PocSprzeg, -1);
}

struct PrzypadekKonca {
    const char* nazwa;
    std::vector<TSRKSklad> inne;  // trains after the hit one
    double x;
    // 0 is the end at the first axle, 1 the end at the last axle, -1 neither.
    int32_t koniec;
};

// The hit train (index 0) has axles from (0, 0) to (9, 0), heading 0.
const PrzypadekKonca kKonce[] = {
    {"ogon", {Poc({Os(14, 0), Os(24, 0)})}, 9, 1},
    {"ogon_ostatnia_os_innego", {Poc({Os(34, 0), Os(14, 0, kPi)})}, 8, 1},
    {"czolo", {Poc({Os(-15, 0), Os(-5, 0)})}, 0, 0},
    {"czolo_daleko_od_punktu", {Poc({Os(-15, 0), Os(-5, 0)})}, 8, -1},
    {"ogon_wygrywa", {Poc({Os(-15, 0), Os(-5, 0)}), Poc({Os(14, 0), Os(24, 0)})}, 4.5, 1},
    {"za_daleko", {Poc({Os(14.1, 0), Os(24, 0)})}, 9, -1},
    {"w_tolerancji", {Poc({Os(14.009, 0), Os(24, 0)})}, 9, 1},
    {"poprzecznie", {Poc({Os(14, 0, kPi / 2), Os(24, 0)})}, 9, -1},
    {"skosem", {Poc({Os(13, 3), Os(23, 3)})}, 9, -1},
    {"brak_innych", {}, 9, -1},
};

class KoniecPoc : public ::testing::TestWithParam<PrzypadekKonca> {};

TEST_P(KoniecPoc, TouchingAnotherTrainNearThePoint)
{
    const PrzypadekKonca& p = GetParam();
    TSRK m;
    // The axles are dense enough for every tested point to hit this train, while the axles of the
    // others stay at least 5 from it, so the last-train rule does not pick them.
    m.FSklady.push_back(Poc({Os(0, 0), Os(1, 0), Os(4, 0), Os(5, 0), Os(8, 0), Os(9, 0)}));
    for (const TSRKSklad& s : p.inne) m.FSklady.push_back(s);
    const TWynik w = Trafienie(m, p.x, 0.0);
    ASSERT_EQ(w.Poc, 0);
    // Besides the touch itself the point must be near the touching end: 4.5 away is enough, 8 is
    // not. At x = 4.5 both ends qualify and the one at the last axle wins.
    EXPECT_EQ(w.PocKoniec, p.koniec);
}

INSTANTIATE_TEST_SUITE_P(Trafienie, KoniecPoc, ::testing::ValuesIn(kKonce),
                         NazwaPrzypadku<PrzypadekKonca>);

struct PrzypadekStyku {
    const char* nazwa;
    double x2, y2, k1, k2;  // from (0, 0)
    bool styka;
};

// The distance may differ from 5 by about 0.01. Each heading may differ from the connecting line
// by 0.12 but not by 0.13, with the direction along the line ignored, so pi and 3 * pi count as 0.
// In ukosnie the ends are hypot(3, 4) = 5 apart and the headings follow the slanted line.
const PrzypadekStyku kStyki[] = {
    {"wzdluz", 5, 0, 0, 0, true},
    {"przeciwnie", 5, 0, kPi, 0, true},
    {"ukosnie", 3, 4, std::atan2(4.0, 3.0), std::atan2(4.0, 3.0) + kPi, true},
    {"ujemny_kurs", -5, 0, -kPi, 3 * kPi, true},
    {"odleglosc_w_tolerancji", 5.0099, 0, 0, 0, true},
    {"odleglosc_poza_tolerancja", 5.011, 0, 0, 0, false},
    {"za_blisko", 4.98, 0, 0, 0, false},
    {"kurs_w_tolerancji", 5, 0, 0.12, -0.12, true},
    {"kurs_poza_tolerancja", 5, 0, 0.13, 0, false},
    {"drugi_kurs_poza_tolerancja", 5, 0, 0, kPi - 0.13, false},
    {"prostopadle", 5, 0, kPi / 2, kPi / 2, false},
};

class KonceStykaja : public ::testing::TestWithParam<PrzypadekStyku> {};

TEST_P(KonceStykaja, FiveApartAndInLine)
{
    const PrzypadekStyku& p = GetParam();
    EXPECT_EQ(TSRK::FKonceStykaja(0.0, 0.0, p.k1, p.x2, p.y2, p.k2), p.styka);
    EXPECT_EQ(TSRK::FKonceStykaja(p.x2, p.y2, p.k2, 0.0, 0.0, p.k1), p.styka);
}

INSTANTIATE_TEST_SUITE_P(Trafienie, KonceStykaja, ::testing::ValuesIn(kStyki),
                         NazwaPrzypadku<PrzypadekStyku>);

// ---- D1 boards ----

struct PrzypadekD1 {
    const char* nazwa;
    std::vector<std::pair<uint8_t, float>> tablice;  // type and place on piece 0 (t; 0.5 is the point)
    int32_t wsk;
};

// Candidates are the boards of type 2 that come after the last board of another type. In
// stala_przed_ruchomymi the type 5 board at index 1 rules out board 0, though it lies right at the
// point, and board 2 is 40 away. Equal distances go to the higher index.
const PrzypadekD1 kTabliceD1[] = {
    {"ruchoma", {{0, 0.9f}, {2, 0.5f}}, 1},
    {"rowne_wyzszy", {{0, 0.5f}, {2, 0.49f}, {2, 0.49f}}, 2},
    {"blizsza", {{2, 0.505f}, {2, 0.52f}}, 0},
    {"stala_na_koncu_zaslania", {{2, 0.5f}, {0, 0.9f}}, -1},
    {"stala_przed_ruchomymi", {{2, 0.5f}, {5, 0.5f}, {2, 0.9f}}, -1},
    {"stala_nigdy", {{0, 0.5f}}, -1},
    {"na_promieniu", {{2, 0.54f}}, -1},
};

class TablicaD1 : public ::testing::TestWithParam<PrzypadekD1> {};

TEST_P(TablicaD1, OnlyTheTrailingMovableBoardsAreCandidates)
{
    TSRK m;
    DodajOdc(m, 0, 0, 100, 0);
    for (const auto& [typ, t] : GetParam().tablice) {
        TSRKWsk& w = Dodaj(m.FWsk);
        w.Typ = typ;
        w.PolOdc = Na(0, t);
    }
    EXPECT_EQ(Trafienie(m, 50.0, 0.0).Wsk, GetParam().wsk);
}

INSTANTIATE_TEST_SUITE_P(Trafienie, TablicaD1, ::testing::ValuesIn(kTabliceD1),
                         NazwaPrzypadku<PrzypadekD1>);

// ---- Track pieces ----

struct PrzypadekOdc {
    const char* nazwa;
    double x, y;
    int32_t odc;
    float t;
};

// Piece 0 from (0, 0) to (100, 0), piece 1 the same, piece 2 from (0, 10)
// to (10, 10).
const PrzypadekOdc kOdcinki[] = {
    {"poczatek", 0, 0, 0, 0.0001f},
    {"przed_poczatkiem", -1.4, 0, 0, 0.0001f},
    {"koniec", 100, 0, 0, 0.9999f},
    {"srodek", 50, 0, 0, 0.5f},
    {"cwierc_z_boku", 25, 1.4, 0, 0.25f},
    {"na_promieniu", 25, 1.5, -1, -1.0f},
    {"probka_blizsza_zeru", 0.04, 0, 0, 0.0001f},
    {"druga_probka", 0.06, 0, 0, 0.001f},
    {"krotki_odcinek", 3.3, 10.5, 2, 0.33f},
    {"koniec_krotkiego", 10.5, 10, 2, 0.9999f},
};

// The reported t is that of a sample, not an exact projection. The first samples are 0.0001 and
// 0.001, on piece 0 at x = 0.01 and 0.1, so the point 0.04 goes to the first and 0.06 to the
// second; the last is 0.9999. The radius is 1.5 and strict.
class TrafienieOdc : public ::testing::TestWithParam<PrzypadekOdc> {};

TEST_P(TrafienieOdc, NearestSampleOfThePieces)
{
    const PrzypadekOdc& p = GetParam();
    TSRK m;
    DodajOdc(m, 0, 0, 100, 0);
    // Lies exactly on piece 0, so a hit on one is a tie with the other, and the expected index 0
    // shows that the lower one wins.
    DodajOdc(m, 0, 0, 100, 0);
    DodajOdc(m, 0, 10, 10, 10);
    const TWynik w = Trafienie(m, p.x, p.y);
    EXPECT_EQ(w.Odc, p.odc);
    EXPECT_FLOAT_EQ(w.OdcT, p.t);
}

INSTANTIATE_TEST_SUITE_P(Trafienie, TrafienieOdc, ::testing::ValuesIn(kOdcinki),
                         NazwaPrzypadku<PrzypadekOdc>);

TEST(TrafienieWidoku, AllKindsAtOnePoint)
{
    TSRK m;
    DodajOdc(m, 0, 0, 100, 0);
    Dodaj(m.FZwr).P0 = {50, 1};
    Dodaj(m.FWk).PolOdc = Na(0, 0.51f);
    Dodaj(m.FSygnKs).PolOdc = Na(0, 0.49f);
    Dodaj(m.FSygnSw).PolOdc = Na(0, 0.52f);
    Dodaj(m.FSygnDr).X = 50;
    Dodaj(m.FRg).X = 51;
    m.FSklady.push_back(Poc({Os(49, 0), Os(51, 0)}));
    TSRKWsk& d1 = Dodaj(m.FWsk);
    d1.Typ = 2;
    d1.PolOdc = Na(0, 0.5f);
    m.FPlozy.push_back(Na(0, 0.5f));

    // PocSprzeg and PocKoniec keep their defaults: the train is a single vehicle without an inner
    // boundary, and there is no other train to touch. The whole result is compared, so an element
    // of one kind must not hide those of another.
    TWynik oczekiwany;
    oczekiwany.Zwr = oczekiwany.Wk = oczekiwany.SygnKs = oczekiwany.SygnSw = 0;
    oczekiwany.SygnDr = oczekiwany.Rg = oczekiwany.Poc = 0;
    oczekiwany.Odc = oczekiwany.Wsk = oczekiwany.Ploz = 0;
    oczekiwany.OdcT = 0.5f;
    EXPECT_EQ(Trafienie(m, 50.0, 0.0), oczekiwany);
}

}  // namespace

}  // namespace srk_hittest_test
