// The traffic diagram's model: distances, the frame, trains laid onto the
// section's points with their stops and runs in screen coordinates (halves
// to even, clipping to the window, the nearest pair of points allowed by the
// line numbers), and the hit test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "timetable/mrj.h"

namespace mrj_wykres_test {

double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

// A frame of 600 x 400 pixels: 10 pixels a minute over one hour.
const TRect kRamka = MRJRamkaWykresu(700, 480);

std::vector<TMRJWykresPkt> Punkty(std::initializer_list<std::pair<const char*, float>> P)
{
    std::vector<TMRJWykresPkt> w;
    for (const auto& [nazwa, poz] : P) w.push_back({nazwa, nazwa, "", poz, true});
    return w;
}

// Train 1: A 10:10, B 10:20/10:25, C 10:40.
void Pociag(TMRJ& m, const char* Numer = "1", double Przesuniecie = 0.0)
{
    const int32_t t = m.DodajTrase(Numer);
    m.DodajPunkt(t, "A", -1, Hm(10, 10) + Przesuniecie);
    m.DodajPunkt(t, "B", Hm(10, 20) + Przesuniecie, Hm(10, 25) + Przesuniecie);
    m.DodajPunkt(t, "C", Hm(10, 40) + Przesuniecie, -1);
}

TMRJWykresOpcje Poziomo(bool p = true)
{
    TMRJWykresOpcje o;
    o.PoziomaOsT = p;
    return o;
}

TEST(MRJWykres, DistancesToALineAndASegment)
{
    EXPECT_EQ(MRJRamkaWykresu(700, 480), (TRect{50, 50, 650, 450}));
    EXPECT_DOUBLE_EQ(DistPointLine(3, 4, 0, 1, 0), 4.0);
    EXPECT_DOUBLE_EQ(DistPointLine(3, 4, 1e-15, 0, 5), 0.0);
    struct Przypadek {
        double px, py, x1, y1, x2, y2, d;
    };
    const Przypadek przypadki[] = {
        {5, 3, 0, 0, 10, 0, 3},   // across the middle: to the line
        {9, -2, 0, 0, 10, 0, 2},  // still within half the length
        {13, 4, 0, 0, 10, 0, 5},  // beyond an end: to the end
        {-3, -4, 0, 0, 10, 0, 5},
        {1, 1, 0, 0, 0, 0, 1.4142135623730951},  // a point segment
    };
    for (const Przypadek& p : przypadki)
        EXPECT_NEAR(DistPointSegment(p.px, p.py, p.x1, p.y1, p.x2, p.y2), p.d, 1e-12) << p.px << "," << p.py;
}

TEST(MRJWykres, ATrainIsLaidOntoTheSection)
{
    TMRJ m;
    m.UstawDateWyprz(45000, 0);
    Pociag(m);
    std::vector<TMRJWykresTrasa> t;
    m.WykresRuchu(kRamka, Punkty({{"A", 0.0f}, {"B", 0.5f}, {"C", 1.0f}}), Hm(10, 0), Hm(11, 0), Poziomo(), t);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Trasa, 0);
    EXPECT_EQ(t[0].Pociag, -1);
    ASSERT_EQ(t[0].Odcinki.size(), 3u) << "run, stop, run; no stop at the last point";
    const TMRJWykresOdcinek& a = t[0].Odcinki[0];
    EXPECT_FALSE(a.Postoj);
    EXPECT_EQ(a.Punkt, 0);
    EXPECT_EQ(a.T, 0);
    EXPECT_EQ(a.U, 1);
    EXPECT_EQ(a.A, (TPoint{150, 50}));
    EXPECT_EQ(a.B, (TPoint{250, 250}));
    EXPECT_TRUE(t[0].Odcinki[1].Postoj);
    EXPECT_EQ(t[0].Odcinki[1].A, (TPoint{250, 250}));
    EXPECT_EQ(t[0].Odcinki[1].B, (TPoint{300, 250}));
    EXPECT_EQ(t[0].Odcinki[2].B, (TPoint{450, 450}));

    // A vertical time axis swaps the coordinates.
    m.WykresRuchu(kRamka, Punkty({{"A", 0.0f}, {"B", 0.5f}, {"C", 1.0f}}), Hm(10, 0), Hm(10, 40), Poziomo(false), t);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Odcinki[0].A, (TPoint{50, 150}));
    EXPECT_EQ(t[0].Odcinki[0].B, (TPoint{350, 250}));

    // Halves to even: 2.5 pixels is 2, 7.5 pixels is 8.
    std::vector<TMRJWykresTrasa> u;
    m.WykresRuchu(MRJRamkaWykresu(700, 90), Punkty({{"A", 0.25f}, {"B", 0.75f}, {"C", 1.0f}}), Hm(10, 0), Hm(11, 0),
                  Poziomo(), u);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u[0].Odcinki[0].A.Y, 52);
    EXPECT_EQ(u[0].Odcinki[0].B.Y, 58);
}

TEST(MRJWykres, LinesAreClippedToTheWindow)
{
    TMRJ m;
    m.UstawDateWyprz(45000, 0);
    Pociag(m);
    std::vector<TMRJWykresTrasa> t;
    // 10:15 to 11:15: the first run starts before the window.
    m.WykresRuchu(kRamka, Punkty({{"A", 0.0f}, {"B", 0.5f}, {"C", 1.0f}}), Hm(10, 15), Hm(11, 15), Poziomo(), t);
    ASSERT_EQ(t.size(), 1u);
    const TMRJWykresOdcinek& a = t[0].Odcinki[0];
    EXPECT_TRUE(a.ObcietyA);
    EXPECT_FALSE(a.ObcietyB);
    EXPECT_EQ(a.A, (TPoint{50, 150}));
    EXPECT_EQ(a.B, (TPoint{100, 250}));
    // 9:30 to 10:15: only the first run shows, cut at the end.
    m.WykresRuchu(kRamka, Punkty({{"A", 0.0f}, {"B", 0.5f}, {"C", 1.0f}}), Hm(9, 30), Hm(10, 15), Poziomo(), t);
    ASSERT_EQ(t.size(), 1u);
    ASSERT_EQ(t[0].Odcinki.size(), 1u);
    EXPECT_TRUE(t[0].Odcinki[0].ObcietyB);
    EXPECT_EQ(t[0].Odcinki[0].B, (TPoint{650, 50 + 200 * 5 / 10}));
    // Wholly outside: not listed.
    m.WykresRuchu(kRamka, Punkty({{"A", 0.0f}, {"B", 0.5f}, {"C", 1.0f}}), Hm(11, 0), Hm(12, 0), Poziomo(), t);
    EXPECT_TRUE(t.empty());
    // A frame without width draws nothing.
    m.WykresRuchu(MRJRamkaWykresu(100, 480), Punkty({{"A", 0.0f}, {"C", 1.0f}}), Hm(10, 0), Hm(11, 0), Poziomo(), t);
    EXPECT_TRUE(t.empty());
}

TEST(MRJWykres, ThePairOfPointsIsTheNearestTheLineNumbersAllow)
{
    TMRJ m;
    m.UstawDateWyprz(45000, 0);
    m.DodajPost({"A", "A2"});
    const int32_t t = m.DodajTrase("1");
    m.DodajPunkt(t, "A", -1, Hm(10, 10));
    m.DodajPunkt(t, "B", Hm(10, 20), -1);
    std::vector<TMRJWykresPkt> p = Punkty({{"A", 0.0f}, {"B", 0.5f}, {"A2", 1.0f}});
    std::vector<TMRJWykresTrasa> w;
    // A post listed twice: the tie goes to the first pair.
    m.WykresRuchu(kRamka, p, Hm(10, 0), Hm(11, 0), Poziomo(), w);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Odcinki[0].T, 0);
    // The train's line "2" at A: only the pair whose lower point carries it.
    p[0].Linia = "1";
    p[1].Linia = "2";
    m.UstawAtrPunktu(t, 0, "linia", "2");
    m.WykresRuchu(kRamka, p, Hm(10, 0), Hm(11, 0), Poziomo(), w);
    EXPECT_EQ(w[0].Odcinki[0].T, 2);
    EXPECT_EQ(w[0].Odcinki[0].U, 1);
    // No pair allowed: nothing to draw.
    m.UstawAtrPunktu(t, 0, "linia", "3");
    m.WykresRuchu(kRamka, p, Hm(10, 0), Hm(11, 0), Poziomo(), w);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(w[0].Odcinki.empty());
}

TEST(MRJWykres, TheHitTestFindsTheSegmentAndItsEnd)
{
    TMRJ m;
    m.UstawDateWyprz(45000, 0);
    Pociag(m, "1");
    Pociag(m, "2", Hm(0, 1));  // a minute later: 10 pixels to the right
    const std::vector<TMRJWykresPkt> p = Punkty({{"A", 0.0f}, {"B", 0.5f}, {"C", 1.0f}});
    const auto wskaz = [&](int32_t x, int32_t y, int32_t Trasa) {
        return m.WskazNaWykresie(kRamka, p, Hm(10, 0), Hm(11, 0), true, x, y, Trasa, -1);
    };
    // Train 1's first run: (150, 50) to (250, 250); train 2's from (160, 50).
    EXPECT_EQ(wskaz(152, 55, -1), (TMRJWykresZazn{0, -1, -1, 0})) << "at the departure end";
    EXPECT_EQ(wskaz(246, 242, -1), (TMRJWykresZazn{0, -1, 1, -1})) << "at the arrival end";
    EXPECT_EQ(wskaz(185, 120, -1), (TMRJWykresZazn{0, -1, -1, -1})) << "on the line, far from its ends";
    EXPECT_EQ(wskaz(210, 150, -1).Trasa, 1) << "on train 2, 9 pixels from train 1";
    EXPECT_EQ(wskaz(210, 150, 0).Trasa, 0) << "the selected train stays within 10 pixels";
    EXPECT_EQ(wskaz(260, 100, -1), TMRJWykresZazn{}) << "10 pixels and more from every line";
    EXPECT_EQ(wskaz(275, 252, -1).Trasa, -1) << "stops are not hit";
}

}  // namespace mrj_wykres_test
