// Track geometry: the world point and heading of places on track pieces and
// switch branches, and the transforms to the pixels of a view.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>

#include "core/geometry.h"
#include "station/srk.h"

namespace geometry_test {

namespace {

constexpr double Pi = std::numbers::pi;

TNXMPoint2D Pkt(double x, double y) { return TNXMPoint2D{x, y}; }

// Piece 0 from (0, 0) to (100, 0); piece 1 back from (100, 0) to (0, 0);
// piece 2 a quarter bend from (0, 0) up to (50, 50); switch 0 with its toe
// at (0, 0), main end (30, 0), diverging end (30, 6).
class Geometria : public ::testing::Test {
protected:
    void SetUp() override
    {
        Odc(Pkt(0, 0), Pkt(100.0 / 3, 0), Pkt(200.0 / 3, 0), Pkt(100, 0));
        Odc(Pkt(100, 0), Pkt(200.0 / 3, 0), Pkt(100.0 / 3, 0), Pkt(0, 0));
        Odc(Pkt(0, 0), Pkt(30, 0), Pkt(50, 20), Pkt(50, 50));
        auto z = std::make_unique<TSRKZwr>();
        z->P0 = Pkt(0, 0);
        z->P1 = Pkt(10, 0);
        z->P2 = Pkt(20, 0);
        z->P3 = Pkt(30, 0);
        z->P4 = Pkt(20, 2);
        z->P5 = Pkt(30, 6);
        M.FZwr.push_back(std::move(z));
    }
    void Odc(TNXMPoint2D a, TNXMPoint2D b, TNXMPoint2D c, TNXMPoint2D d)
    {
        auto o = std::make_unique<TSRKOdc>();
        o->P0 = a, o->P1 = b, o->P2 = c, o->P3 = d;
        o->Dlugosc = 100.0f;
        M.FOdc.push_back(std::move(o));
    }
    TSRK M;
};

TEST_F(Geometria, PointAndHeadingOfPlacesOnTheTrack)
{
    struct {
        const char* Opis;
        TSRKPolOdc Pol;
        double x, y, Kurs;
    } const przypadki[] = {
        {"straight piece, middle", {0, 0.5f, false, 1}, 50, 0, 0},
        {"straight piece, middle, reversed", {0, 0.5f, true, 1}, 50, 0, Pi},
        {"piece running in -x", {1, 0.25f, false, 1}, 75, 0, Pi},
        {"piece running in -x, reversed", {1, 0.25f, true, 1}, 75, 0, 2 * Pi},
        {"start of a piece", {0, 0.0f, false, 1}, 0, 0, 0},
        {"end of a piece: the chord just past it", {0, 1.0f, false, 1}, 100, 0, 0},
        {"main branch", {0, 0.5f, false, 2}, 15, 0, 0},
        // The chord to (0.3, 0.0006).
        {"diverging branch at its toe", {0, 0.0f, false, 3}, 0, 0, std::atan2(0.0006, 0.3)},
        {"another kind", {0, 0.5f, false, 0}, 0, 0, 0},
        {"another kind, reversed", {0, 0.5f, true, 4}, 0, 0, Pi},
        {"a piece that does not exist", {9, 0.5f, false, 1}, 0, 0, 0},
    };
    for (const auto& c : przypadki) {
        double x = 7, y = 7, k = 7;
        M.FPolozenieNaTorze(c.Pol, x, y, k);
        EXPECT_NEAR(x, c.x, 1e-9) << c.Opis;
        EXPECT_NEAR(y, c.y, 1e-9) << c.Opis;
        EXPECT_NEAR(k, c.Kurs, 1e-9) << c.Opis;
    }
}

TEST_F(Geometria, HeadingIsTheChordToTheNextHundredth)
{
    // The bend: heading of the chord from t to t + 0.01 on the curve.
    for (float t : {0.0f, 0.3f, 0.99f, 1.0f}) {
        const auto B = [](double s, double p0, double p1, double p2, double p3) {
            const double u = 1 - s;
            return u * u * u * p0 + 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s * p3;
        };
        const double t1 = t, t2 = static_cast<double>(t) + 0.01;
        const double x1 = B(t1, 0, 30, 50, 50), y1 = B(t1, 0, 0, 20, 50);
        const double x2 = B(t2, 0, 30, 50, 50), y2 = B(t2, 0, 0, 20, 50);
        double x = 0, y = 0, k = 0;
        M.FPolozenieNaTorze({2, t, false, 1}, x, y, k);
        EXPECT_NEAR(x, x1, 1e-9) << t;
        EXPECT_NEAR(y, y1, 1e-9) << t;
        EXPECT_NEAR(k, std::atan2(y2 - y1, x2 - x1), 1e-9) << t;
    }
    // The diverging branch shares the toe but leaves it towards its own
    // third point.
    double x = 0, y = 0, kGl = 0, kOdg = 0;
    M.FPolozenieNaTorze({0, 0.0f, false, 2}, x, y, kGl);
    M.FPolozenieNaTorze({0, 0.0f, false, 3}, x, y, kOdg);
    EXPECT_NEAR(kGl, 0, 1e-12);
    EXPECT_GT(kOdg, 0);
    M.FPolozenieNaTorze({0, 1.0f, false, 3}, x, y, kOdg);
    EXPECT_NEAR(x, 30, 1e-9);
    EXPECT_NEAR(y, 6, 1e-9);
}

TEST_F(Geometria, HeadingIsAtan2OfTheChordToTheBit)
{
    // Pieces along the x axis both ways (the chord's rise is zero, or an
    // ulp off it far from the origin) and the bend, both ways round.
    Odc(Pkt(-500.25, 1234.567), Pkt(-400.25, 1234.567), Pkt(-300.25, 1234.567), Pkt(-200.25, 1234.567));
    Odc(Pkt(900.5, -876.543), Pkt(800.5, -876.543), Pkt(700.5, -876.543), Pkt(600.5, -876.543));
    for (int16_t nr = 0; nr < static_cast<int16_t>(M.FOdc.size()); ++nr) {
        const TSRKOdc& o = *M.FOdc[static_cast<std::size_t>(nr)];
        for (const float t : {0.0f, 0.37f, 0.995f, 1.0f}) {
            for (const bool odwr : {false, true}) {
                const TNXMPoint2D a = NXMCubicBezierPoint(o.P0, o.P1, o.P2, o.P3, t);
                const TNXMPoint2D b = NXMCubicBezierPoint(o.P0, o.P1, o.P2, o.P3, static_cast<double>(t) + 0.01);
                double kurs = std::atan2(b.y - a.y, b.x - a.x);
                if (odwr) kurs += Pi;
                double x = 0, y = 0, k = 0;
                M.FPolozenieNaTorze({nr, t, odwr, 1}, x, y, k);
                EXPECT_EQ(std::bit_cast<uint64_t>(x), std::bit_cast<uint64_t>(a.x)) << nr << " " << t;
                EXPECT_EQ(std::bit_cast<uint64_t>(y), std::bit_cast<uint64_t>(a.y)) << nr << " " << t;
                EXPECT_EQ(std::bit_cast<uint64_t>(k), std::bit_cast<uint64_t>(kurs)) << nr << " " << t << " " << odwr;
            }
        }
    }
}

TEST_F(Geometria, LengthQueryOfTheStationModelUsesTheSamePlace)
{
    double x = 0, y = 0, k = 0, d = 0;
    double x4 = 0, y4 = 0, k4 = 0;
    for (const TSRKPolOdc& p : {TSRKPolOdc{2, 0.4f, true, 1}, TSRKPolOdc{0, 0.7f, false, 3}}) {
        M.FPolozenieNaTorze(p, x, y, k, d);
        M.FPolozenieNaTorze(p, x4, y4, k4);
        EXPECT_EQ(x, x4);
        EXPECT_EQ(y, y4);
        EXPECT_EQ(k, k4);
    }
    // Off the track the length query gives zeros (no heading either).
    M.FPolozenieNaTorze({0, 0.5f, true, 0}, x, y, k, d);
    EXPECT_EQ(k, 0.0);
    EXPECT_EQ(d, 0.0);
}

TEST(GeometriaEkran, RotationAndScreenTransforms)
{
    EXPECT_NEAR(TSRK::FObrotX(1, 0, static_cast<float>(Pi / 2)), 0, 1e-6);
    EXPECT_NEAR(TSRK::FObrotY(1, 0, static_cast<float>(Pi / 2)), 1, 1e-6);
    EXPECT_NEAR(TSRK::FObrotX(2, 3, 0), 2, 1e-6);
    EXPECT_NEAR(TSRK::FObrotY(2, 3, static_cast<float>(Pi)), -3, 1e-5);

    EXPECT_EQ(TSRK::FEkranX(800, 10, 0, 0, 2), 420);
    EXPECT_EQ(TSRK::FEkranY(600, 10, 0, 0, 2), 280);
    // The centre of the view shows (cx, cy); the other coordinate is unused.
    EXPECT_EQ(TSRK::FEkranX(800, 5, 5, 999, 3), 400);
    EXPECT_EQ(TSRK::FEkranY(600, 5, 999, 5, 3), 300);
    // Halves round to even.
    EXPECT_EQ(TSRK::FEkranX(801, 0, 0, 0, 1), 400);
    EXPECT_EQ(TSRK::FEkranX(803, 0, 0, 0, 1), 402);
    EXPECT_EQ(TSRK::FEkranY(1, 0, 0, 0, 1), 0);

    struct {
        const char* Opis;
        float dx, dy, x, y, kurs;
        int32_t kol, wiersz;
    } const przesuniecia[] = {
        {"1 m right of a track heading +x: one row down", 1, 0, 0, 0, 0, 400, 301},
        {"1 m ahead on a track heading +x: one column right", 0, 1, 0, 0, 0, 401, 300},
        {"1 m right of a track heading +y: one column right", 1, 0, 0, 0, static_cast<float>(Pi / 2), 401, 300},
        {"from a track point", 0, 2, 10, 20, static_cast<float>(Pi / 2), 410, 278},
    };
    for (const auto& c : przesuniecia) {
        EXPECT_EQ(TSRK::FEkranXPrzes(800, c.dx, c.dy, c.x, c.y, c.kurs, 0, 0, 1), c.kol) << c.Opis;
        EXPECT_EQ(TSRK::FEkranYPrzes(600, c.dx, c.dy, c.x, c.y, c.kurs, 0, 0, 1), c.wiersz) << c.Opis;
    }
    // Scale and centre.
    EXPECT_EQ(TSRK::FEkranXPrzes(800, 0, 1, 10, 0, 0, 10, 0, 4), 404);
    EXPECT_EQ(TSRK::FEkranYPrzes(600, 1, 0, 0, 10, 0, 0, 10, 4), 304);
}

}  // namespace

}  // namespace geometry_test
