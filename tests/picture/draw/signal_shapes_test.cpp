// The anchors that the signal families share: beside the track, and on a
// gantry's beam on either side of it.

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "picture/draw/signal_shapes.h"
#include "tests/picture/draw/signal_support.h"

namespace signal_shapes_test {

namespace {

using namespace picture_test;

constexpr double kPi = std::numbers::pi;

struct BramkaCase {
    const char* Nazwa;
    double X;  // the gantry's foot, heading, span and beam height
    double Y;
    double Kat;
    double Szer;
    double Wys;
    double B;          // the place on the beam
    double Wysokosc;   // the symbol's point that lies on the beam
    double KotwicaX;   // the anchor that results
    double KotwicaY;
    double Kurs;
};

class GantryAnchor : public ::testing::TestWithParam<BramkaCase> {};

// The symbol's point (0, Wysokosc) lies on the beam |B| from the post on the
// side the beam runs to; a negative B turns the symbol by half a turn.
TEST_P(GantryAnchor, PointOnTheBeam)
{
    const BramkaCase& c = GetParam();
    TSRKBramka g;
    g.X = c.X;
    g.Y = c.Y;
    g.Kat = c.Kat;
    g.Szer = c.Szer;
    g.Wys = c.Wys;
    const TKotwicaSygnalu k = KotwicaNaBramce(g, c.B, c.Wysokosc);
    EXPECT_NEAR(k.X, c.KotwicaX, 1e-9) << c.Nazwa;
    EXPECT_NEAR(k.Y, c.KotwicaY, 1e-9) << c.Nazwa;
    EXPECT_NEAR(k.Kurs, c.Kurs, 1e-9) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(
    Signals, GantryAnchor,
    ::testing::Values(
        // Heading north from (3, -10), the beam 12 up running left (west):
        // the place 4 along it is (-1, 2).
        BramkaCase{"NorthLeftNear", 3, -10, kPi / 2, 8, 12, 4, 11.5, -1, -9.5, kPi / 2},
        BramkaCase{"NorthLeftFar", 3, -10, kPi / 2, 8, 12, -4, 11.5, -1, 13.5, 3 * kPi / 2},
        // The beam running right (east): (7, 2).
        BramkaCase{"NorthRightNear", 3, -10, kPi / 2, -8, 12, 4, 5.3, 7, -3.3, kPi / 2},
        BramkaCase{"NorthRightFar", 3, -10, kPi / 2, -8, 12, -4, 5.3, 7, 7.3, 3 * kPi / 2},
        // Heading east from (-10, -3), the beam running left (north): (2, 2).
        BramkaCase{"EastLeftNear", -10, -3, 0, 8, 12, 5, 11.5, -9.5, 2, 0},
        // Heading west from (0, 0), the beam 10 up running left (south):
        // (-10, -2).
        BramkaCase{"WestLeftNear", 0, 0, kPi, 6, 10, 2, 5.3, -4.7, -2, kPi},
        // No span: at the post (3, 2), whatever the place.
        BramkaCase{"NoSpanFar", 3, -10, kPi / 2, 0, 12, -4, 5.3, 3, 7.3, 3 * kPi / 2},
        BramkaCase{"NoSpanNear", 3, -10, kPi / 2, 0, 12, 4, 11.5, 3, -9.5, kPi / 2}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(TrackAnchor, BesideAndAlongTheTrack)
{
    TScenaSygnalow s;
    // Heading north: to the right is east.
    TKotwicaSygnalu k = KotwicaNaTorze(s.m, TScenaSygnalow::NaTorze(10.0), 2.5f, 1.0f);
    EXPECT_NEAR(k.X, 2.5, 1e-4);
    EXPECT_NEAR(k.Y, 11.0, 1e-4);
    EXPECT_NEAR(k.Kurs, kPi / 2, 1e-9);
    // Facing against the track: heading south, to the right is west.
    TSRKPolOdc pol = TScenaSygnalow::NaTorze(10.0);
    pol.Odwr = true;
    k = KotwicaNaTorze(s.m, pol, 2.5f, 1.0f);
    EXPECT_NEAR(k.X, -2.5, 1e-4);
    EXPECT_NEAR(k.Y, 9.0, 1e-4);
    EXPECT_NEAR(k.Kurs, 3 * kPi / 2, 1e-9);
}

}  // namespace

}  // namespace signal_shapes_test
