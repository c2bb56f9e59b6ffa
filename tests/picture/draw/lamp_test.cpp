// One signal lamp: a disc in its colour, or for the marker codes 11, 12 and
// 13 a grey 24-gon with a white bar at the code's angle.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "picture/draw/lamp.h"
#include "tests/picture/draw/picture_support.h"

namespace lamp_test {

namespace {

using namespace picture_test;

constexpr TColor kZielony = 0x80FF00;
constexpr TColor kSzary = 0xC0C0C0;

struct TLampa {
    TOUCanvas C{100, 100};
    std::vector<TOUCanvasCall> Zapis;

    TLampa()
    {
        EnsureQtApp();
        C.Pen = TOUPen{kCzarny, 1, psSolid};
        C.Brush = TOUBrush{kTloCiemne, bsSolid};
        C.Recorder = &Zapis;
    }
};

TEST(Lamp, DiscFromRoundToFloorOfTheRadius)
{
    // R = 4.5: from X - round(4.5) = X - 4 (halves to even) to X + 4 + 1.
    TLampa l;
    FRysujLampe(l.C, 50, 50, 4.5f, 0.0f, kZielony);
    ASSERT_EQ(l.Zapis.size(), 1u);
    EXPECT_EQ(l.Zapis[0].Kind, TOUCanvasCall::ckEllipse);
    EXPECT_EQ(l.Zapis[0].Points, (std::vector<TPoint>{{46, 46}, {55, 55}}));
    EXPECT_EQ(l.C.Pixels(50, 50), kZielony);
    EXPECT_EQ(l.C.Pixels(46, 50), kCzarny);  // the outline in the current pen
    EXPECT_EQ(l.C.Pixels(45, 50), kBialy);
    EXPECT_EQ(l.C.Brush.Color, kZielony);
}

TEST(Lamp, CodesTenAndFourteenAreDiscsElevenToThirteenNever)
{
    for (const int32_t kod : {10, 11, 12, 13, 14}) {
        TLampa l;
        FRysujLampe(l.C, 50, 50, 10.0f, 0.0f, kod);
        const bool znacznik = kod >= 11 && kod <= 13;
        for (const TOUCanvasCall& c : l.Zapis)
            EXPECT_EQ(c.Kind, znacznik ? TOUCanvasCall::ckPolygon : TOUCanvasCall::ckEllipse) << kod;
        EXPECT_EQ(l.Zapis.size(), znacznik ? 3u : 1u) << kod;
    }
}

struct PasekCase {
    int32_t Kod;
    TPoint NaPasku;     // white: along the bar, 15 px from the centre
    TPoint ObokPaska;  // grey: across it
};

class LampBar : public ::testing::TestWithParam<PasekCase> {};

TEST_P(LampBar, GreyLampWithAWhiteBarAtTheCodesAngle)
{
    const PasekCase& c = GetParam();
    TLampa l;
    l.C.Pen.Color = kCzerwony;
    FRysujLampe(l.C, 50, 50, 20.0f, 0.0f, c.Kod);
    EXPECT_EQ(l.C.Pixels(50, 50), kBialy);
    EXPECT_EQ(l.C.Pixels(c.NaPasku.X, c.NaPasku.Y), kBialy);
    EXPECT_EQ(l.C.Pixels(100 - c.NaPasku.X, 100 - c.NaPasku.Y), kBialy);
    EXPECT_EQ(l.C.Pixels(c.ObokPaska.X, c.ObokPaska.Y), kSzary);
    EXPECT_EQ(l.C.Pixels(100 - c.ObokPaska.X, 100 - c.ObokPaska.Y), kSzary);
    // Filled without a pen, then outlined in the pen colour with a clear
    // brush; the brush is solid again afterwards.
    ASSERT_EQ(l.Zapis.size(), 3u);
    EXPECT_EQ(l.Zapis[0].Pen.Style, psClear);
    EXPECT_EQ(l.Zapis[0].Brush.Color, kSzary);
    EXPECT_EQ(l.Zapis[0].Points.size(), 24u);
    EXPECT_EQ(l.Zapis[1].Brush.Color, kBialy);
    EXPECT_EQ(l.Zapis[1].Points.size(), 8u);
    EXPECT_EQ(l.Zapis[2].Pen.Style, psSolid);
    EXPECT_EQ(l.Zapis[2].Brush.Style, bsClear);
    EXPECT_EQ(l.C.Brush.Style, bsSolid);
    EXPECT_TRUE(JestW(l.C, 70, 50, kCzerwony));
}

INSTANTIATE_TEST_SUITE_P(Lamp, LampBar,
                         ::testing::Values(PasekCase{11, {65, 50}, {50, 35}},   // along the lamp's angle
                                           PasekCase{12, {61, 39}, {61, 61}},   // 45 degrees more
                                           PasekCase{13, {61, 61}, {61, 39}})); // 45 degrees less

TEST(Lamp, BarTurnsWithTheLampsAngle)
{
    TLampa l;
    FRysujLampe(l.C, 50, 50, 20.0f, static_cast<float>(3.14159265358979 / 2), 11);
    EXPECT_EQ(l.C.Pixels(50, 35), kBialy);
    EXPECT_EQ(l.C.Pixels(65, 50), kSzary);
}

}  // namespace

}  // namespace lamp_test
