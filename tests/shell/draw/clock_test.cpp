// The hands of the analog clock, by pixels.

#include "shell/draw/clock.h"

#include <gtest/gtest.h>

#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"

namespace clock_test {

namespace {

constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kCzarny = 0x000000;

// Pixels that differ from white within the rectangle.
int Tusz(const TOUCanvas& C, int X1, int Y1, int X2, int Y2) {
    int n = 0;
    for (int y = Y1; y < Y2; ++y)
        for (int x = X1; x < X2; ++x) n += C.Pixels(x, y) != kBialy;
    return n;
}

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }
};

TEST_F(ClockTest, ThreeOClockPointsTheHourRightAndTheMinuteUp) {
    TOUCanvas c(200, 200);
    RysujZegar(c, 3, 0, false);
    // Hour hand: 50 px ahead (0.25 of the width) with a 2.3 px point, 19 px
    // tail, about 8.5 px wide.
    EXPECT_EQ(c.Pixels(140, 100), kCzarny);
    EXPECT_EQ(c.Pixels(140, 103), kCzarny);
    EXPECT_EQ(c.Pixels(140, 106), kBialy);
    EXPECT_EQ(c.Pixels(160, 100), kBialy);
    EXPECT_EQ(c.Pixels(85, 100), kCzarny);
    EXPECT_EQ(c.Pixels(75, 100), kBialy);
    // Minute hand: 61.5 px up, 19 px down.
    EXPECT_EQ(c.Pixels(100, 45), kCzarny);
    EXPECT_EQ(c.Pixels(100, 30), kBialy);
    EXPECT_EQ(c.Pixels(100, 115), kCzarny);
    EXPECT_EQ(c.Pixels(100, 125), kBialy);
    // Nothing towards the lower left.
    EXPECT_EQ(Tusz(c, 0, 130, 70, 200), 0);
}

TEST_F(ClockTest, HalfPastThreeHourHandStandsBetweenThreeAndFour) {
    TOUCanvas c(200, 200);
    RysujZegar(c, 15, 30, false);
    // (0.5 + 15) / 12 of a turn: 105 degrees from 12, 15 below the right.
    EXPECT_EQ(c.Pixels(138, 110), kCzarny);
    EXPECT_EQ(c.Pixels(140, 100), kBialy);
    // The minute hand points down.
    EXPECT_EQ(c.Pixels(100, 150), kCzarny);
    EXPECT_EQ(c.Pixels(100, 45), kBialy);
}

TEST_F(ClockTest, TheJumpTurnsTheMinuteHandPastItsMark) {
    TOUCanvas bez(200, 200);
    TOUCanvas skok(200, 200);
    RysujZegar(bez, 6, 0, false);
    RysujZegar(skok, 6, 0, true);
    // Six o'clock: the hour hand points down, the minute hand up; at 0.3
    // minute past, the minute hand's tip leans to the right.
    const int lewyBez = Tusz(bez, 80, 35, 100, 60);
    const int prawyBez = Tusz(bez, 101, 35, 121, 60);
    EXPECT_NEAR(lewyBez, prawyBez, 2);
    EXPECT_GT(Tusz(skok, 101, 35, 121, 60) - Tusz(skok, 80, 35, 100, 60), 5);
}

TEST_F(ClockTest, ANonSquareBitmapKeepsTheProportionsToItsWidth) {
    TOUCanvas c(300, 200);
    RysujZegar(c, 3, 0, false);
    // Centre (150, 100); hour hand 75 px, minute hand 92 px.
    EXPECT_EQ(c.Pixels(215, 100), kCzarny);
    EXPECT_EQ(c.Pixels(235, 100), kBialy);
    EXPECT_EQ(c.Pixels(150, 20), kCzarny);
    EXPECT_EQ(InkBox(c, kBialy).Top, 5);
}

TEST_F(ClockTest, TheFaceHasARingAndHourMarksAndLeavesTheMiddleForTheHands) {
    TOUCanvas c(200, 200);
    c.Brush.Color = 0x123456;
    c.FillRect(TRect{0, 0, 200, 200});
    RysujTarczeZegara(c);
    // The ring, radius 97 about (100, 100), at 12, 3, 6 and 9 o'clock.
    EXPECT_GT(Tusz(c, 95, 1, 105, 6), 10);
    EXPECT_GT(Tusz(c, 194, 95, 199, 105), 10);
    EXPECT_GT(Tusz(c, 95, 194, 105, 199), 10);
    EXPECT_GT(Tusz(c, 1, 95, 6, 105), 10);
    // The long mark of 3 o'clock and the short one of 1 o'clock.
    EXPECT_EQ(c.Pixels(183, 100), kCzarny);
    EXPECT_NE(c.Pixels(144, 25), kBialy);
    EXPECT_EQ(c.Pixels(144, 35), kBialy);
    // White inside the marks and in the corners; the pen is back to one
    // pixel for the hands.
    EXPECT_EQ(Tusz(c, 40, 40, 160, 160), 0);
    EXPECT_EQ(c.Pixels(2, 2), kBialy);
    EXPECT_EQ(c.Pen.Width, 1);
}

}  // namespace

}  // namespace clock_test
