// What decides whether an element is seen: the level of the track element
// under a track position, the level of the element adjoining a position near
// its ends, and the distance test.

#include "picture/visibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/trains/support/trains_support.h"

namespace visibility_test {

namespace {

// Track pieces, in array order: a (level 0) and b (level 1) meet at
// (30, 0); b ends at the common
// point of switch 1 (level 2), whose main branch ends at piece c (level 3)
// and whose diverging branch at piece d (level 4); a hidden piece (level -2)
// stands apart. Every piece is 30 units long, the switch's main branch 30
// units.
struct TPoziomy : ::testing::Test {
    TSRK m;
    void SetUp() override
    {
        trains_test::Wczytaj(m, {
                                    "odc a 0 0 0 10 0 0 20 0 0 30 0 0",
                                    "odc b 30 0 0 40 0 0 50 0 0 60 0 0 z=1",
                                    "zwr 1 60 0 0 70 0 0 80 0 0 90 0 0 80 2 0 90 6 0 z=2",
                                    "odc c 90 0 0 100 0 0 110 0 0 120 0 0 z=3",
                                    "odc d 90 6 0 100 8 0 110 10 0 120 12 0 z=4",
                                    "odc ukryty 0 20 0 10 20 0 20 20 0 30 20 0 z=-2",
                                });
    }
};

struct NaTorzeCase {
    TSRKPolOdc Pol;
    bool Jest;
    int32_t Poziom;
};

TEST_F(TPoziomy, LevelOfTheTrackElementAPositionNames)
{
    const NaTorzeCase przypadki[] = {
        {{1, 0.5f, false, 1}, true, 1},   // a track piece
        {{4, 0.5f, false, 1}, true, -2},  // levels are signed
        {{0, 0.5f, false, 2}, true, 2},   // the switch, on its main branch
        {{0, 0.5f, true, 3}, true, 2},    // and on its diverging branch
        {{3, 0.5f, false, 0}, true, 4},   // any other kind: the index names a track piece
        {{5, 0.5f, false, 1}, false, 0},  // outside the arrays
        {{1, 0.5f, false, 2}, false, 0},
        {{-1, 0.5f, false, 1}, false, 0},
    };
    for (const NaTorzeCase& c : przypadki) {
        int32_t poziom = -99;
        EXPECT_EQ(PoziomNaTorze(m, c.Pol, poziom), c.Jest) << c.Pol.Nr << " " << int(c.Pol.Rodzaj);
        if (c.Jest) {
            EXPECT_EQ(poziom, c.Poziom) << c.Pol.Nr << " " << int(c.Pol.Rodzaj);
        }
    }
}

struct SasiadCase {
    const char* Opis;
    TSRKPolOdc Pol;
    uint8_t Poziom;
};

TEST_F(TPoziomy, LevelOfTheNeighbourNearAnEnd)
{
    const SasiadCase przypadki[] = {
        {"a near its last end: b", {0, 0.9f, false, 1}, 1},
        {"a near its first end: nothing there", {0, 0.1f, false, 1}, 255},
        {"a in the middle", {0, 0.5f, false, 1}, 255},
        {"a at 5.1 units from its end", {0, 0.83f, false, 1}, 255},
        {"b near its first end: a", {1, 0.05f, true, 1}, 0},
        {"b near its last end: the switch", {1, 0.95f, false, 1}, 2},
        {"main branch near the common point: b", {0, 0.1f, false, 2}, 1},
        {"main branch near its end: c", {0, 0.9f, false, 2}, 3},
        {"diverging branch near its end: d", {0, 0.9f, false, 3}, 4},
        {"c near its first end: the switch's main end", {2, 0.1f, false, 1}, 2},
        {"d near its first end: the switch's diverging end", {3, 0.1f, false, 1}, 2},
        {"the hidden piece near an end: nothing there", {4, 0.9f, false, 1}, 255},
        {"outside the track pieces", {9, 0.9f, false, 1}, 255},
        {"outside the switches", {1, 0.9f, false, 2}, 255},
        {"no kind", {0, 0.9f, false, 0}, 255},
    };
    for (const SasiadCase& c : przypadki) EXPECT_EQ(FPoziomSasiada(m, c.Pol), c.Poziom) << c.Opis;
}

TEST(Visibility, DistanceFromTheViewCentre)
{
    EXPECT_DOUBLE_EQ(ZasiegWidoku(800, 600, 5.0f), 160.0);
    EXPECT_DOUBLE_EQ(ZasiegWidoku(300, 900, 10.0f), 90.0);
    EXPECT_TRUE(BlizejNiz(10.0, 10.0, 13.0, 14.0, 5.01));
    EXPECT_FALSE(BlizejNiz(10.0, 10.0, 13.0, 14.0, 5.0));  // strictly below
}

}  // namespace

}  // namespace visibility_test
