/*
 * Checks the picture and canvas drawing routines against pixel values worked out by hand. Small
 * helpers build a picture with known colours, a routine changes it in place, and the result is
 * read back through Qt, so the raw pixel access under test is compared with an independent reader.
 * Line drawing works on row pointers that NXGBitmapPData takes from the picture, so that call
 * comes first there. Two things are shared between tests: the progress hook, which the fixture
 * clears around each of its tests, and the pen stack, which has to be empty again after use.
 */
#include "core/draw/bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <tuple>
#include <vector>

#include "core/colors.h"
#include "core/types.h"
#include "tests/support/qt_env.h"
#include "tests/support/canvas_probe.h"

namespace bitmap_test {

namespace {

// TColor keeps red in the lowest byte and blue in the third, so 0x0000FF is red. Read the hex
// colours in the tables below as blue, green, red.
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0x000000;
constexpr TColor kRed = 0x0000FF;

// The progress hook is one object for the whole process, and the handlers set here capture a local
// vector by reference. Clearing it around each test keeps a later test from calling a handler
// whose vector is gone.
class BitmapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs an application object before it can measure or draw text, so this comes ahead
        // of any canvas made in a test.
        EnsureQtApp();
        NXGProgressHook() = TNXGProgressHook{};
    }
    void TearDown() override { NXGProgressHook() = TNXGProgressHook{}; }
};

// Reads through QColor, so the answer does not depend on the byte layout of the picture, and alpha
// is dropped.
TColor Px(const QImage& I, int X, int Y)
{
    const QColor c = I.pixelColor(X, Y);
    return RGBToColor(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                      static_cast<uint8_t>(c.blue()));
}

// Works for direct colour formats only: setPixelColor refuses a paletted picture, which has no
// place for a free colour.
void SetPx(QImage& I, int X, int Y, TColor C)
{
    I.setPixelColor(X, Y, QColor(GetRValue(C), GetGValue(C), GetBValue(C)));
}

// A picture whose every pixel tells its place: red = 10 x, green = 10 y.
QImage Numbered(int W, int H, QImage::Format F = QImage::Format_RGB32)
{
    // Painted as RGB32 and converted at the end, because SetPx cannot write to Indexed8.
    // Coordinates up to 25 fit (10 * 25 = 250); from 26 on the cast to uint8_t would wrap and two
    // places would share a colour.
    QImage i(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            SetPx(i, x, y, RGBToColor(static_cast<uint8_t>(10 * x), static_cast<uint8_t>(10 * y), 99));
    return i.convertToFormat(F);
}

// Must stay in step with Numbered. The fixed blue of 99 also means that no numbered pixel is
// white, which the clipping test uses to count copied pixels.
TColor NumberOf(int X, int Y)
{
    return RGBToColor(static_cast<uint8_t>(10 * X), static_cast<uint8_t>(10 * Y), 99);
}

QImage Filled(int W, int H, TColor C)
{
    QImage i(W, H, QImage::Format_RGB32);
    i.fill(QColor(GetRValue(C), GetGValue(C), GetBValue(C)));
    return i;
}

// ---- Colours ----

TEST(Colors, BlendColorPerChannelRoundedAndClamped)
{
    // The rounded step is added to A, and the sum is then held to 0..255. It is the step that is
    // rounded, not the sum: from 5 to 0 by 0.5 the step -2.5 becomes -2 and the result is 3, where
    // rounding 2.5 would give 2. A factor outside 0..1 goes on past the colours: 64 + 2 * 128 =
    // 320 is held to 255.
    struct Case {
        TColor A, B;
        float Factor;
        TColor Expected;
    };
    const std::vector<Case> cases = {
        {kBlack, kWhite, 0.5f, 0x808080},  // 127.5 rounds to even
        {0x123456, 0xABCDEF, 0.0f, 0x123456},
        {0x123456, 0xABCDEF, 1.0f, 0xABCDEF},
        {RGBToColor(10, 20, 30), RGBToColor(20, 40, 60), 0.5f, RGBToColor(15, 30, 45)},
        {RGBToColor(0, 5, 7), RGBToColor(5, 0, 0), 0.5f, RGBToColor(2, 3, 3)},  // halves to even: 2.5, -2.5, -3.5
        {0x404040, 0xC0C0C0, 2.0f, kWhite},
        {0xC0C0C0, 0x404040, 2.0f, kBlack},
        {RGBToColor(0, 255, 100), RGBToColor(255, 0, 100), 3.0f, RGBToColor(255, 0, 100)},
        {0x404040, 0xC0C0C0, -1.0f, kBlack},
        {0xA0A0A0, kWhite, 0.3f, 0xBDBDBD},     // 160 + round(28.5 in float) = 189
        {0xA0A0A0, 0x262626, 0.3f, 0x7B7B7B},   // 160 + round(-36.6) = 123
        {clBtnFace, kBlack, 0.0f, 0xF0F0F0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(NXGBlendColor(k.A, k.B, k.Factor), k.Expected) << std::hex << k.A << " " << k.B << " " << k.Factor;
}

TEST(Colors, SystemColoursResolveToPlainOnes)
{
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
    EXPECT_EQ(ColorToRGB(clWindow), kWhite);
    EXPECT_EQ(ColorToRGB(clWindowText), kBlack);
    EXPECT_EQ(ColorToRGB(clHighlight), RGBToColor(0, 120, 215));
    EXPECT_EQ(ColorToRGB(clInfoBk), RGBToColor(255, 255, 225));
    // An index as far out as 200 still resolves, to black.
    EXPECT_EQ(ColorToRGB(SysColor(200)), kBlack);
    // The top byte is no part of the colour and is dropped.
    EXPECT_EQ(ColorToRGB(0x12345678), 0x345678);
    EXPECT_EQ(ColorToRGB(0x0000FF), kRed);
}

// ---- Pixel data and formats ----

TEST_F(BitmapTest, PixelDataAddressesTheChannelsOfEachFormat)
{
    // These cover three and four bytes per pixel and both orders of red and blue.
    const std::vector<QImage::Format> formats = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                                 QImage::Format_RGB888, QImage::Format_BGR888,
                                                 QImage::Format_RGBA8888, QImage::Format_RGBX8888};
    for (QImage::Format f : formats) {
        QImage image = Filled(4, 3, kWhite).convertToFormat(f);
        TNXGBmpPData d;
        NXGBitmapPData(image, d);
        ASSERT_EQ(d.Rows.size(), 3u);
        EXPECT_EQ(d.BytesPerPixel, image.depth() / 8);
        // The last pixel of the bottom row: a row table in the wrong order or a wrong pixel size
        // would send the write elsewhere. The white check on pixel (2, 2) catches bytes that spill
        // to the left.
        uint8_t* p = d.Rows[2] + 3 * d.BytesPerPixel;
        p[d.RedPos] = 10;
        p[d.GreenPos] = 20;
        p[d.BluePos] = 30;
        EXPECT_EQ(Px(image, 3, 2), RGBToColor(10, 20, 30)) << f;
        EXPECT_EQ(Px(image, 2, 2), kWhite) << f;
    }
    // A paletted pixel is an index and has no channels to address. The result says so with zero
    // bytes per pixel and no rows, which a caller can test before it writes.
    QImage indexed(2, 2, QImage::Format_Indexed8);
    TNXGBmpPData d;
    NXGBitmapPData(indexed, d);
    EXPECT_EQ(d.BytesPerPixel, 0);
    EXPECT_TRUE(d.Rows.empty());
}

TEST_F(BitmapTest, To24BitConvertsOtherFormatsAndKeepsPixels)
{
    // A picture that already has 24 bits keeps its own channel order, RGB888 or BGR888; the other
    // formats listed become BGR888.
    struct Case {
        QImage::Format From;
        QImage::Format To;
    };
    for (const Case& k : std::vector<Case>{{QImage::Format_RGB32, QImage::Format_BGR888},
                                           {QImage::Format_ARGB32, QImage::Format_BGR888},
                                           {QImage::Format_RGB16, QImage::Format_BGR888},
                                           {QImage::Format_RGB888, QImage::Format_RGB888},
                                           {QImage::Format_BGR888, QImage::Format_BGR888}}) {
        QImage image = Numbered(3, 2, k.From);
        // Taken after the change to k.From, since RGB16 keeps only 5 or 6 bits per channel and has
        // already altered values such as 99. Only a loss inside NXGBitmapTo24Bit would show.
        const QImage before = image.convertToFormat(QImage::Format_RGB32);
        NXGBitmapTo24Bit(image);
        EXPECT_EQ(image.format(), k.To);
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), before);
    }
}

// ---- Flips and quarter turns ----

struct TurnCase {
    const char* Name;
    void (*Op)(QImage&, bool);
    // True for the quarter turns, whose result is H wide and W high.
    bool Swaps;
    // Source pixel of new pixel (x, y) for an old picture W x H.
    std::pair<int, int> (*Source)(int X, int Y, int W, int H);
};

// Deriving from BitmapTest gives each case the same clearing of the progress hook.
class BitmapTurnTest : public BitmapTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(BitmapTurnTest, MapsEveryPixel)
{
    const TurnCase& k = GetParam();
    // Four bytes, three bytes and a palette. The 15 colours of a 5 x 3 picture fit a palette of
    // 256, so the Indexed8 picture can be compared exactly. Unequal sides expose swapped ones, and
    // odd sides leave a middle row and column that a flip must keep in place.
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_BGR888, QImage::Format_Indexed8}) {
        const int w = 5;
        const int h = 3;
        QImage image = Numbered(w, h, f);
        k.Op(image, false);
        ASSERT_EQ(image.width(), k.Swaps ? h : w) << k.Name;
        ASSERT_EQ(image.height(), k.Swaps ? w : h) << k.Name;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const auto [sx, sy] = k.Source(x, y, w, h);
                EXPECT_EQ(Px(image, x, y), NumberOf(sx, sy)) << k.Name << " format " << f << " at " << x << ","
                                                             << y;
            }
    }
    // A null picture has to pass through unchanged even with progress reporting switched on.
    QImage empty;
    k.Op(empty, true);
    EXPECT_TRUE(empty.isNull());
}

// The lambdas map backwards, from new pixel to old. For 5 x 3, NXGRotateBitmap270 fills its top
// right pixel (2, 0) from (0, 3 - 1 - 2) = (0, 0), so the old top left corner moves right: a
// clockwise turn. NXGRotateBitmap90 fills its bottom left pixel (0, 4) from (5 - 1 - 4, 0) = (0,
// 0), the other way round.
INSTANTIATE_TEST_SUITE_P(
    Turns, BitmapTurnTest,
    ::testing::Values(
        TurnCase{"FlipHorz", NXGFlipHorz, false,
                 [](int X, int Y, int W, int) { return std::pair<int, int>(W - 1 - X, Y); }},
        TurnCase{"FlipVert", NXGFlipVert, false,
                 [](int X, int Y, int, int H) { return std::pair<int, int>(X, H - 1 - Y); }},
        TurnCase{"Rotate270", NXGRotateBitmap270, true,
                 [](int X, int Y, int, int H) { return std::pair<int, int>(Y, H - 1 - X); }},
        TurnCase{"Rotate90", NXGRotateBitmap90, true,
                 [](int X, int Y, int W, int) { return std::pair<int, int>(W - 1 - Y, X); }}));

TEST_F(BitmapTest, ClockwiseTurnPutsTheTopRowOnTheRight)
{
    QImage image = Filled(4, 2, kWhite);
    for (int x = 0; x < 4; ++x)
        SetPx(image, x, 0, kRed);
    // The number in the name counts degrees counter-clockwise, so 270 is a quarter turn clockwise.
    // The 4 x 2 picture becomes 2 x 4 and the old top row becomes column 1.
    NXGRotateBitmap270(image, false);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(Px(image, 1, y), kRed);
        EXPECT_EQ(Px(image, 0, y), kWhite);
    }
}

// ---- Progress ----

TEST_F(BitmapTest, ProgressCallsTheHandlerWhenThePercentageChanges)
{
    std::vector<std::pair<int32_t, uint8_t>> calls;
    // The handler gets no arguments and reads the hook itself, so NXGProgress has to store
    // percentage and stage before it calls.
    NXGProgressHook().Handler = [&calls] {
        calls.emplace_back(NXGProgressHook().Percent, NXGProgressHook().Stage);
    };
    // The share becomes a whole percentage from 0 to 100: 0.251 gives 25 again, 1.7 is held to 100
    // and -0.4 to 0. A tie goes to the even number, so 12.5 gives 12.
    NXGProgress(true, 1, 0.25f);
    NXGProgress(true, 2, 0.251f);  // same percentage: stage stored, no call
    EXPECT_EQ(NXGProgressHook().Stage, 2);
    NXGProgress(false, 3, 0.9f);   // not reporting: nothing
    NXGProgress(true, 1, 1.7f);
    NXGProgress(true, 1, -0.4f);
    NXGProgress(true, 1, 0.125f);  // 12.5 rounds to 12
    const std::vector<std::pair<int32_t, uint8_t>> expected = {{25, 1}, {100, 1}, {0, 1}, {12, 1}};
    EXPECT_EQ(calls, expected);
}

TEST_F(BitmapTest, TransformsReportEachRowAndTheEnd)
{
    std::vector<std::pair<int32_t, uint8_t>> calls;
    NXGProgressHook().Handler = [&calls] {
        calls.emplace_back(NXGProgressHook().Percent, NXGProgressHook().Stage);
    };
    QImage image = Numbered(3, 4);
    NXGFlipVert(image, true);
    // Each of the 4 rows adds 25 at stage 1. The closing call goes back to percentage 0 and stage
    // 0, so a handler can tell the end from the 100 of the last row.
    const std::vector<std::pair<int32_t, uint8_t>> expected = {{25, 1}, {50, 1}, {75, 1}, {100, 1}, {0, 0}};
    EXPECT_EQ(calls, expected);
    calls.clear();
    // The handler is still set here; it is the last argument, false, that keeps both transforms
    // silent.
    NXGFlipHorz(image, false);
    NXGResizeBitmap(image, 2, 2, 1, false);
    EXPECT_TRUE(calls.empty());
}

TEST_F(BitmapTest, ProgressWithoutHandlerDoesNothing)
{
    QImage image = Numbered(3, 3);
    NXGRotateBitmap90(image, true);
    // Would leave 50 in the hook if it were stored. Without a handler the percentage stays at 0.
    NXGProgress(true, 1, 0.5f);
    EXPECT_EQ(NXGProgressHook().Percent, 0);
}

// ---- Rotation by any angle ----

TEST_F(BitmapTest, RotateQuarterWithEnlargeSwapsTheSize)
{
    QImage image = Numbered(10, 4);
    // Nearest sampling copies whole pixels, so the result can match the exact quarter turn
    // although pi / 2 as a float is slightly off. The size too must round to exactly 4 x 10.
    NXGRotateBitmap(image, true, kWhite, static_cast<float>(std::numbers::pi / 2), true, false);
    EXPECT_EQ(image.width(), 4);
    EXPECT_EQ(image.height(), 10);
    // A positive angle turns counter-clockwise, as the quarter turn does.
    QImage turned = Numbered(10, 4);
    NXGRotateBitmap90(turned, false);
    EXPECT_EQ(image, turned);
}

TEST_F(BitmapTest, RotateByZeroKeepsEveryPixelEdgesIncluded)
{
    for (bool nearest : {true, false}) {
        QImage image = Numbered(6, 5);
        // The red background would show up along the border if source points lying exactly on the
        // edge counted as outside.
        NXGRotateBitmap(image, false, kRed, 0.0f, nearest, false);
        EXPECT_EQ(image, Numbered(6, 5)) << nearest;
    }
}

TEST_F(BitmapTest, RotateWithEnlargeFillsTheCornersWithTheBackground)
{
    QImage image = Filled(10, 10, kBlack);
    NXGRotateBitmap(image, true, kRed, static_cast<float>(std::numbers::pi / 4), false, false);
    // Margins round((14.14 - 10) / 2) = 2 on each side.
    EXPECT_EQ(image.width(), 14);
    EXPECT_EQ(image.height(), 14);
    // The centre is at 6.5. Corner point (2, 2) lies 4.5 to the left and 4.5 up, about 6.4 along
    // the diagonal, past the half side of 5 and so in the background. Point (7, 1) is 0.5 and 5.5
    // away, which is about 4.2 and 3.5 along the old sides, so it is inside.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {13, 0}, {0, 13}, {13, 13}, {2, 2}})
        EXPECT_EQ(Px(image, x, y), kRed) << x << "," << y;
    for (auto [x, y] : std::vector<std::pair<int, int>>{{7, 7}, {7, 1}, {1, 7}, {12, 6}, {6, 12}})
        EXPECT_EQ(Px(image, x, y), kBlack) << x << "," << y;
    // Without enlarge the size stays.
    QImage same = Filled(10, 6, kBlack);
    // With the frame kept, corner (0, 0) looks up a point outside the old 10 x 6 picture and takes
    // the background.
    NXGRotateBitmap(same, false, kRed, 0.5f, false, false);
    EXPECT_EQ(same.size(), QSize(10, 6));
    EXPECT_EQ(Px(same, 0, 0), kRed);
}

TEST_F(BitmapTest, RotateBilinearBlendsNeighbours)
{
    // A half turn of a horizontal ramp reverses it; a small turn blends.
    QImage ramp(5, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            SetPx(ramp, x, y, RGBToColor(static_cast<uint8_t>(40 * x), 0, 0));
    QImage half = ramp;
    NXGRotateBitmap(half, false, kWhite, static_cast<float>(std::numbers::pi), false, false);
    // The border is left out, because pi as a float is not exact and a border pixel may look up a
    // point just outside. Inside, column 1 takes the value of column 3, which is 120.
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 4; ++x)
            EXPECT_EQ(Px(half, x, y), RGBToColor(static_cast<uint8_t>(40 * (4 - x)), 0, 0));
    QImage small = ramp;
    const float a = 0.1f;
    NXGRotateBitmap(small, false, kWhite, a, false, false);
    // Pixel (3, 2): dx = 1, dy = 0, so u = 2 + cos a, a blend of columns 2 and 3.
    const double u = 2 + std::cos(static_cast<double>(a));
    EXPECT_NEAR(GetRValue(Px(small, 3, 2)), 40 * u, 1.0);
}

// ---- Resampling ----

std::vector<int> RedRow(const QImage& I, int Y)
{
    std::vector<int> r;
    for (int x = 0; x < I.width(); ++x)
        r.push_back(GetRValue(Px(I, x, Y)));
    return r;
}

// Repeats one row of values, so sampling between rows cannot change the result and only the width
// matters. Values must lie in 0..255.
QImage RedRowImage(const std::vector<int>& Values, int Height)
{
    QImage i(static_cast<int>(Values.size()), Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < i.width(); ++x)
            SetPx(i, x, y, RGBToColor(static_cast<uint8_t>(Values[static_cast<size_t>(x)]), 0, 0));
    return i;
}

TEST_F(BitmapTest, ResizeSamplesAsTheRuleSays)
{
    struct Case {
        std::vector<int> From;
        int Width;
        int Detail;
        std::vector<int> Expected;
    };
    // Samples sit at the centres of equal parts of the target pixel. For 2 to 4, target pixel 1
    // looks up (1 + 0.5) / 2 - 0.5 = 0.25 and gets 25, while pixel 0 looks up -0.25 and is held at
    // the first value. For 8 to 2 at detail 2, the samples at 0.5 and 2.5 read 0 and 100, average
    // 50.
    const std::vector<Case> cases = {
        // Shrinking 4 to 2: two samples per target pixel at the source centres.
        {{0, 100, 200, 40}, 2, 1, {50, 120}},
        // Enlarging 2 to 4: one bilinear sample, the ends held.
        {{0, 100}, 4, 1, {0, 25, 75, 100}},
        // 8 to 2: detail 1 takes 4 samples, detail 4 one sample between
        // pixels 1 and 2.
        {{0, 0, 0, 200, 0, 0, 0, 200}, 2, 1, {50, 50}},
        {{0, 0, 0, 200, 0, 0, 0, 200}, 2, 4, {0, 0}},
        {{0, 0, 0, 200, 0, 0, 0, 200}, 2, 2, {50, 50}},
        // A detail below 1 counts as 1.
        {{0, 100, 200, 40}, 2, 0, {50, 120}},
        // Same size: unchanged.
        {{3, 99, 250}, 3, 1, {3, 99, 250}},
    };
    for (const Case& k : cases) {
        QImage image = RedRowImage(k.From, 3);
        NXGResizeBitmap(image, k.Width, 3, k.Detail, false);
        ASSERT_EQ(image.size(), QSize(k.Width, 3));
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(RedRow(image, y), k.Expected) << k.Width << " detail " << k.Detail;
    }
}

TEST_F(BitmapTest, ResizeInBothDirections)
{
    QImage image = Filled(6, 6, kBlack);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            SetPx(image, x, y, kWhite);
    // From 6 to 2 each target pixel stands for a 3 x 3 block. The white square fills block (0, 0)
    // exactly, so a grey result would mean that samples reach into a neighbouring block.
    NXGResizeBitmap(image, 2, 2, 1, false);
    EXPECT_EQ(Px(image, 0, 0), kWhite);
    EXPECT_EQ(Px(image, 1, 1), kBlack);
    EXPECT_EQ(Px(image, 1, 0), kBlack);
}

TEST_F(BitmapTest, ResizeLeavesEmptyPicturesAndEmptySizesAlone)
{
    QImage image = Numbered(4, 4);
    // A zero or negative side is ignored: the picture stays as it was and is not emptied.
    for (auto [w, h] : std::vector<std::pair<int, int>>{{0, 3}, {3, 0}, {-2, 5}}) {
        NXGResizeBitmap(image, w, h, 1, false);
        EXPECT_EQ(image, Numbered(4, 4));
    }
    QImage empty;
    NXGResizeBitmap(empty, 5, 5, 1, false);
    NXGRotateBitmap(empty, true, kWhite, 1.0f, false, false);
    EXPECT_TRUE(empty.isNull());
}

// ---- Colour adjustment ----

struct AdjustCase {
    const char* Name;
    // The colour that is to become grey. Each channel is scaled by the mean of the reference over
    // its own value: for (200, 100, 100) the mean is 133.3, so red 150 * 0.667 and green 75 *
    // 1.333 both give 100. Black or a grey reference changes nothing.
    TColor Ref;
    // Black is counted up from 0 and White down from 255, and the range between them is stretched
    // to 0..255. Black 10 turns 100 into 90 * 255 / 245 = 94, and White 55 turns 80 into 80 * 255
    // / 200 = 102. Brightness is simply added.
    int32_t Black, White, Brightness;
    // Neutral at 1. Saturation scales the distance from the pixel's grey: (200, 100, 0) has grey
    // 119, so at 2 green becomes 119 - 2 * 19 = 81. Contrast does the same around 127: 127 - 2 *
    // 27 = 73. Gamma is a power on 0..1: 51 / 255 = 0.2, squared 0.04, gives 10.
    float Saturation, Contrast, Gamma;
    TColor Input;
    TColor Expected;
};

class BitmapAdjustTest : public BitmapTest, public ::testing::WithParamInterface<AdjustCase> {};

TEST_P(BitmapAdjustTest, OnePixel)
{
    const AdjustCase& k = GetParam();
    QImage image = Filled(1, 1, k.Input);
    // Both fades at 0 and no mask, so the settings act on the pixel at full strength.
    NXGAdjustBitmap(image, k.Ref, k.Black, k.White, k.Brightness, k.Saturation, k.Contrast, k.Gamma, 0, 0, nullptr,
                    false);
    EXPECT_EQ(Px(image, 0, 0), k.Expected) << k.Name;
}

// Each case after the neutral one moves a single setting, so a failing name points to one step of
// the calculation.
INSTANTIATE_TEST_SUITE_P(
    Steps, BitmapAdjustTest,
    ::testing::Values(
        AdjustCase{"neutral", 0, 0, 0, 0, 1, 1, 1, RGBToColor(12, 130, 250), RGBToColor(12, 130, 250)},
        AdjustCase{"grey reference is neutral", 0x808080, 0, 0, 0, 1, 1, 1, RGBToColor(12, 130, 250),
                   RGBToColor(12, 130, 250)},
        AdjustCase{"reference", RGBToColor(200, 100, 100), 0, 0, 0, 1, 1, 1, RGBToColor(150, 75, 75),
                   RGBToColor(100, 100, 100)},
        AdjustCase{"levels", 0, 10, 0, 0, 1, 1, 1, RGBToColor(100, 10, 5), RGBToColor(94, 0, 0)},
        AdjustCase{"levels white", 0, 0, 55, 0, 1, 1, 1, RGBToColor(80, 200, 250), RGBToColor(102, 255, 255)},
        AdjustCase{"brightness", 0, 0, 0, 20, 1, 1, 1, RGBToColor(100, 150, 250), RGBToColor(120, 170, 255)},
        AdjustCase{"darker", 0, 0, 0, -120, 1, 1, 1, RGBToColor(100, 150, 250), RGBToColor(0, 30, 130)},
        AdjustCase{"grey", 0, 0, 0, 0, 0, 1, 1, RGBToColor(200, 100, 0), RGBToColor(119, 119, 119)},
        AdjustCase{"saturate", 0, 0, 0, 0, 2, 1, 1, RGBToColor(200, 100, 0), RGBToColor(255, 81, 0)},
        AdjustCase{"contrast", 0, 0, 0, 0, 1, 2, 1, RGBToColor(100, 127, 200), RGBToColor(73, 127, 255)},
        AdjustCase{"gamma", 0, 0, 0, 0, 1, 1, 2, RGBToColor(51, 255, 0), RGBToColor(10, 255, 0)}));

TEST_F(BitmapTest, AdjustFadesByLuminanceRowAndMask)
{
    // Luminance fade: a black pixel keeps its value, a white one takes it all.
    QImage luma(2, 1, QImage::Format_RGB32);
    SetPx(luma, 0, 0, kBlack);
    SetPx(luma, 1, 0, kWhite);
    NXGAdjustBitmap(luma, 0, 0, 0, -100, 1, 1, 1, 1.0f, 0, nullptr, false);
    EXPECT_EQ(Px(luma, 0, 0), kBlack);
    EXPECT_EQ(Px(luma, 1, 0), RGBToColor(155, 155, 155));

    // Row fade over three rows: full, half, none; negative the other way.
    for (float fade : {1.0f, -1.0f}) {
        QImage rows = Filled(1, 3, kBlack);
        NXGAdjustBitmap(rows, 0, 0, 0, 100, 1, 1, 1, 0, fade, nullptr, false);
        // The weights 1, 0.5 and 0 act on a brightness of 100 over black, so the red value shows
        // the weight of the row in percent.
        const std::vector<int> expected = fade > 0 ? std::vector<int>{100, 50, 0} : std::vector<int>{0, 50, 100};
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(GetRValue(Px(rows, 0, y)), expected[static_cast<size_t>(y)]) << fade << " row " << y;
    }

    // Mask: black keeps the original, pixels outside the mask are adjusted.
    QImage masked = Filled(3, 1, kBlack);
    QImage mask(2, 1, QImage::Format_Grayscale8);
    mask.setPixelColor(0, 0, QColor(0, 0, 0));
    mask.setPixelColor(1, 0, QColor(255, 255, 255));
    NXGAdjustBitmap(masked, 0, 0, 0, 100, 1, 1, 1, 0, 0, &mask, false);
    EXPECT_EQ(GetRValue(Px(masked, 0, 0)), 0);
    EXPECT_EQ(GetRValue(Px(masked, 1, 0)), 100);
    EXPECT_EQ(GetRValue(Px(masked, 2, 0)), 100);
}

// ---- Masked copy ----

TEST_F(BitmapTest, MaskedCopyWeighsEveryChannel)
{
    QImage dest = Filled(3, 1, RGBToColor(200, 100, 0));
    QImage src = Filled(3, 1, RGBToColor(0, 0, 255));
    QImage mask(3, 1, QImage::Format_RGB32);
    SetPx(mask, 0, 0, kBlack);                 // take the source
    SetPx(mask, 1, 0, kWhite);                 // keep the destination
    // The mask value is the share of the destination that stays. Red 255 keeps 200, green 0 takes
    // the source's 0, and blue 51 keeps a fifth: 0 * 0.2 + 255 * 0.8 = 204.
    SetPx(mask, 2, 0, RGBToColor(255, 0, 51)); // per channel
    NXGDrawBitmapMasked(dest, 0, 0, src, mask, false);
    EXPECT_EQ(Px(dest, 0, 0), RGBToColor(0, 0, 255));
    EXPECT_EQ(Px(dest, 1, 0), RGBToColor(200, 100, 0));
    EXPECT_EQ(Px(dest, 2, 0), RGBToColor(200, 0, 204));
}

TEST_F(BitmapTest, MaskedCopyIsClipped)
{
    struct Case {
        // Where the top left corner of the source falls in the 6 x 4 destination; it may lie
        // outside.
        int X, Y;
        int MaskW, MaskH;
        // Destination pixel that takes source pixel (SX, SY), and the count
        // of copied pixels.
        int DX, DY, SX, SY;
        int Copied;
    };
    // The counts are columns times rows left after clipping. At (2, -1) the source covers columns
    // 2 to 6 and rows -1 to 1, of which columns 2 to 5 and rows 0 and 1 exist: 4 * 2. Its first
    // visible row is source row 1.
    const std::vector<Case> cases = {
        {-3, 0, 5, 3, 0, 0, 3, 0, 2 * 3},   // from the fourth source column
        {2, -1, 5, 3, 2, 0, 0, 1, 4 * 2},   // cut at the top and at the right
        {4, 3, 5, 3, 4, 3, 0, 0, 2 * 1},    // at the bottom right corner
        {1, 1, 2, 2, 1, 1, 0, 0, 2 * 2},    // mask smaller than the source
        {6, 0, 5, 3, 0, 0, 0, 0, 0},        // outside
        {-5, 0, 5, 3, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        QImage dest = Filled(6, 4, kWhite);
        const QImage src = Numbered(5, 3);
        const QImage mask = Filled(k.MaskW, k.MaskH, kBlack);
        NXGDrawBitmapMasked(dest, k.X, k.Y, src, mask, false);
        int copied = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                copied += Px(dest, x, y) != kWhite;
        EXPECT_EQ(copied, k.Copied) << k.X << "," << k.Y;
        // With nothing copied there is no pixel to trace, and the last four coordinates of the
        // case have no meaning.
        if (k.Copied > 0) {
            EXPECT_EQ(Px(dest, k.DX, k.DY), NumberOf(k.SX, k.SY)) << k.X << "," << k.Y;
        }
    }
}

TEST_F(BitmapTest, MaskedCopyReadsMasksOfAnyFormat)
{
    QImage dest = Filled(2, 1, kWhite);
    const QImage src = Filled(2, 1, kRed);
    QImage mask(2, 1, QImage::Format_Indexed8);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // On an Indexed8 picture setPixel takes a palette index, so the colour table has to be set
    // first. Index 0 is black and takes the source, index 1 is white and keeps the destination.
    mask.setPixel(0, 0, 0);
    mask.setPixel(1, 0, 1);
    NXGDrawBitmapMasked(dest, 0, 0, src, mask, false);
    EXPECT_EQ(Px(dest, 0, 0), kRed);
    EXPECT_EQ(Px(dest, 1, 0), kWhite);
    // The caller's mask keeps its palette format, whatever is needed to read it.
    EXPECT_EQ(mask.format(), QImage::Format_Indexed8);
}

// ---- Antialiased lines and polygons ----

struct LineAACase {
    float Thickness;
    int Y;              // row checked at x = 10 on the line y = 10
    int ExpectedRed;    // white line colour on black: the coverage in 0..255
};

TEST_F(BitmapTest, LineAACoverage)
{
    // The line is a band of the given thickness centred on y = 10, and a pixel gets the share of
    // its height that the band covers. Thickness 2 spans 9 to 11 and row 11 spans 10.5 to 11.5, so
    // half is covered: 127.5, rounded to 128.
    const std::vector<LineAACase> cases = {
        {1.0f, 10, 255}, {1.0f, 11, 0},   {0.5f, 10, 128}, {0.5f, 11, 0},
        {3.0f, 11, 255}, {3.0f, 12, 0},   {2.0f, 11, 128}, {2.0f, 10, 255},
    };
    for (const LineAACase& k : cases) {
        QImage image = Filled(30, 20, kBlack);
        TNXGBmpPData d;
        NXGBitmapPData(image, d);
        NXGLineAA(d, 30, 20, 2, 10, 20, 10, k.Thickness, kWhite);
        EXPECT_EQ(GetRValue(Px(image, 10, k.Y)), k.ExpectedRed) << k.Thickness << " row " << k.Y;
        // The row at the same distance on the other side, 8 for 12, must match, or the band is off
        // centre.
        EXPECT_EQ(GetRValue(Px(image, 10, 10 - (k.Y - 10))), k.ExpectedRed) << k.Thickness;
    }
}

TEST_F(BitmapTest, LineAAEndsAndNothingCases)
{
    QImage image = Filled(30, 20, kBlack);
    TNXGBmpPData d;
    NXGBitmapPData(image, d);
    NXGLineAA(d, 30, 20, 2, 10, 20, 10, 1.0f, kWhite);
    EXPECT_EQ(GetRValue(Px(image, 2, 10)), 255);   // both ends covered
    EXPECT_EQ(GetRValue(Px(image, 20, 10)), 255);
    EXPECT_EQ(GetRValue(Px(image, 21, 10)), 0);    // one pixel past the end
    EXPECT_EQ(GetRValue(Px(image, 1, 10)), 0);

    const QImage before = image;
    const std::vector<std::tuple<int, int, int, int, float>> nothing = {
        {5, 5, 5, 5, 3.0f},       // one point
        {2, 3, 20, 3, 0.0f},      // no thickness
        {2, 3, 20, 3, -1.0f},
        {-10, 2, -3, 15, 2.0f},   // both ends left of the picture
        {3, 25, 28, 40, 2.0f},    // both below
        {35, 0, 60, 19, 1.0f},    // both right
    };
    for (const auto& [x1, y1, x2, y2, t] : nothing)
        NXGLineAA(d, 30, 20, x1, y1, x2, y2, t, kRed);
    EXPECT_EQ(image, before);
}

TEST_F(BitmapTest, LineAADiagonalAndSteepLinesAreSymmetric)
{
    for (auto [x1, y1, x2, y2] : std::vector<std::tuple<int, int, int, int>>{{3, 3, 16, 16}, {10, 1, 12, 18}}) {
        QImage image = Filled(20, 20, kBlack);
        TNXGBmpPData d;
        NXGBitmapPData(image, d);
        NXGLineAA(d, 20, 20, x1, y1, x2, y2, 2.0f, kWhite);
        // Point symmetry about the middle of the segment.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const int mx = x1 + x2 - x;
                const int my = y1 + y2 - y;
                // The second line has its mirror at x = 22 - x, so columns 0 to 2 mirror to places
                // outside the 20 columns and have no partner to compare.
                if (mx >= 0 && mx < 20 && my >= 0 && my < 20) {
                    EXPECT_EQ(Px(image, x, y), Px(image, mx, my)) << x << "," << y;
                }
            }
        // A blank picture would be symmetric too, so the middle must be fully covered. Integer
        // division gives (9, 9) and (11, 9), both well within the band of thickness 2.
        EXPECT_EQ(GetRValue(Px(image, (x1 + x2) / 2, (y1 + y2) / 2)), 255);
    }
}

TEST_F(BitmapTest, PolygonAlphaFillsAndOutlines)
{
    // The 3 passed along with these points is the index of the last one used, not their number. If
    // (100, 100) were drawn too, an edge back to (4, 4) would run through (17, 17), which is why
    // that pixel is checked.
    const std::vector<TPoint> square = {{4, 4}, {15, 4}, {15, 15}, {4, 15}, {100, 100}};
    TOUCanvas c(20, 20);
    c.Pen = {kBlack, 1, psDot};
    c.Brush = {kRed, bsSolid};
    NXGPolygonAlpha(c, square, 3, 1.0f);  // the fifth point is not used
    EXPECT_EQ(c.Pixels(9, 9), kRed);
    EXPECT_EQ(c.Pixels(4, 9), kBlack);
    EXPECT_EQ(c.Pixels(15, 9), kBlack);
    EXPECT_EQ(c.Pixels(9, 15), kBlack);
    EXPECT_EQ(c.Pixels(2, 9), kWhite);
    EXPECT_EQ(c.Pixels(17, 17), kWhite);
    // The pen comes back with its dotted style, although the outline was drawn without gaps at the
    // places checked.
    EXPECT_EQ(c.Pen, (TOUPen{kBlack, 1, psDot}));

    // Below one pixel the outline colour lies between pen and brush.
    TOUCanvas thin(20, 20);
    thin.Pen.Color = kBlack;
    thin.Brush = {kWhite, bsSolid};
    NXGPolygonAlpha(thin, square, 3, 0.25f);
    EXPECT_EQ(thin.Pixels(4, 9), RGBToColor(191, 191, 191));  // round(0.25 * -255 + 255)

    // A clear brush: only the outline, with the thickness as opacity.
    TOUCanvas hollow(20, 20);
    hollow.Pen.Color = kBlack;
    hollow.Brush.Style = bsClear;
    NXGPolygonAlpha(hollow, square, 3, 0.5f);
    EXPECT_EQ(hollow.Pixels(4, 9), RGBToColor(128, 128, 128));
    EXPECT_EQ(hollow.Pixels(9, 9), kWhite);
}

// ---- Pen stack ----

TEST_F(BitmapTest, PenStackRestoresInReverseOrder)
{
    // The stack is shared by all canvases and outlives this one. A pen left behind by an earlier
    // test would let the third revert below succeed where an error is expected.
    ASSERT_EQ(NXGSavedPenCount(), 0);
    TOUCanvas c(1, 1);
    c.Pen = {kRed, 3, psDash};
    NXGSavePen(c);
    c.Pen = {kBlack, 1, psClear};
    NXGSavePen(c);
    c.Pen = {0x00FF00, 7, psDot};
    NXGRevertPen(c);
    EXPECT_EQ(c.Pen, (TOUPen{kBlack, 1, psClear}));
    NXGRevertPen(c);
    EXPECT_EQ(c.Pen, (TOUPen{kRed, 3, psDash}));
    try {
        NXGRevertPen(c);
        FAIL() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "NXGRevertPen: missing NXGSavePen call");
    }
    // The refused revert has to leave the pen as the last successful one set it.
    EXPECT_EQ(c.Pen, (TOUPen{kRed, 3, psDash}));
    EXPECT_EQ(NXGSavedPenCount(), 0);
}

// ---- Rotated text ----


TOUCanvas TextCanvas(TBrushStyle Brush)
{
    TOUCanvas c(240, 240);
    c.Font = TOUFont{"Arial", -16, kBlack, 0, 0};
    // The colour is red in both uses and the style decides whether a box is filled behind the
    // text, so any red pixel in a result comes from the box.
    c.Brush = {kRed, Brush};
    return c;
}

TEST_F(BitmapTest, TextOutRotatedAtZeroIsAlignedPlainText)
{
    // h and v say which part of the text lies on the point: -1 its left or top, 0 its middle, 1
    // its right or bottom. The plain text is moved by hand to match, with whole pixel halves (w /
    // 2), as the pictures must be identical.
    for (int h = -1; h <= 1; ++h)
        for (int v = -1; v <= 1; ++v) {
            TOUCanvas turned = TextCanvas(bsClear);
            TOUCanvas plain = TextCanvas(bsClear);
            const int w = plain.TextWidth("Semafor");
            const int th = plain.TextHeight("Semafor");
            NXGTextOutRotated(turned, "Semafor", 120, 120, h, v, 0.0f, false);
            plain.TextOut(120 - (h == 1 ? w : h == 0 ? w / 2 : 0), 120 - (v == 1 ? th : v == 0 ? th / 2 : 0),
                          "Semafor");
            EXPECT_EQ(turned.Image(), plain.Image()) << h << "," << v;
        }
}

TEST_F(BitmapTest, TextOutRotatedNegativeAngleEqualsItsTurn)
{
    TOUCanvas a = TextCanvas(bsClear);
    TOUCanvas b = TextCanvas(bsClear);
    NXGTextOutRotated(a, "Tor 12", 120, 120, 0, 0, static_cast<float>(-std::numbers::pi / 2), false);
    NXGTextOutRotated(b, "Tor 12", 120, 120, 0, 0, static_cast<float>(3 * std::numbers::pi / 2), false);
    EXPECT_EQ(a.Image(), b.Image());
    // A canvas without ink gives this inverted box, so the check makes sure that the two equal
    // pictures are not both blank.
    EXPECT_NE(InkBox(a, kWhite), (TRect{240, 240, 0, 0}));
}

TEST_F(BitmapTest, TextOutRotatedQuarterTurnsRunUpAndDown)
{
    const std::string text = "Warszawa";
    // The width of the unturned text, which becomes the height after a quarter turn. The
    // tolerances below allow for the space a font leaves around its letters, since the measured
    // width is not exactly the inked one.
    const int w = TextCanvas(bsClear).TextWidth(text);
    for (double angle : {std::numbers::pi / 2, 3 * std::numbers::pi / 2}) {
        TOUCanvas c = TextCanvas(bsClear);
        NXGTextOutRotated(c, text, 120, 120, 0, 0, static_cast<float>(angle), false);
        const TRect ink = InkBox(c, kWhite);
        EXPECT_GT(ink.Height(), ink.Width()) << angle;
        EXPECT_NEAR(ink.Height(), w, 3) << angle;
        EXPECT_NEAR((ink.Top + ink.Bottom) / 2.0, 120, 3) << angle;
        EXPECT_NEAR((ink.Left + ink.Right) / 2.0, 120, 4) << angle;
    }
    // Counter-clockwise: the first letter ("W", wide at its top) at the bottom.
    TOUCanvas up = TextCanvas(bsClear);
    NXGTextOutRotated(up, "W...", 120, 120, 0, 0, static_cast<float>(std::numbers::pi / 2), false);
    const TRect ink = InkBox(up, kWhite);
    // The W carries far more black than the three dots, so the half with more ink shows where the
    // text begins. Rows count downwards, so the lower half has the larger y.
    int lowerHalf = 0;
    int upperHalf = 0;
    for (int y = ink.Top; y < ink.Bottom; ++y)
        for (int x = ink.Left; x < ink.Right; ++x)
            if (up.Pixels(x, y) == kBlack)
                (y >= (ink.Top + ink.Bottom) / 2 ? lowerHalf : upperHalf)++;
    EXPECT_GT(lowerHalf, upperHalf);
}

// The alignment holds across angles: a text turned by a small angle covers
// nearly the place of the unturned text.
TEST_F(BitmapTest, TextOutRotatedAlignmentMatchesTheUnturnedText)
{
    for (int h : {-1, 0, 1})
        for (int v : {-1, 0, 1}) {
            TOUCanvas flat = TextCanvas(bsClear);
            TOUCanvas tilted = TextCanvas(bsClear);
            NXGTextOutRotated(flat, "Semafor", 120, 120, h, v, 0.0f, false);
            // An angle of 0.02 lifts the far end of a text 60 pixels wide by about 1.2, so the
            // vertical tolerance is wider than the horizontal one.
            NXGTextOutRotated(tilted, "Semafor", 120, 120, h, v, 0.02f, false);
            const TRect a = InkBox(flat, kWhite);
            const TRect b = InkBox(tilted, kWhite);
            EXPECT_NEAR(a.Left, b.Left, 2) << h << "," << v;
            EXPECT_NEAR(a.Right, b.Right, 2) << h << "," << v;
            EXPECT_NEAR(a.Top, b.Top, 3) << h << "," << v;
            EXPECT_NEAR(a.Bottom, b.Bottom, 3) << h << "," << v;
        }
}

TEST_F(BitmapTest, TextOutRotatedBoxedAndAntialiased)
{
    TOUCanvas boxed = TextCanvas(bsSolid);
    NXGTextOutRotated(boxed, "Tor 3", 120, 120, 0, 0, static_cast<float>(std::numbers::pi), false);
    const TRect ink = InkBox(boxed, kWhite);
    const int w = boxed.TextWidth("Tor 3");
    const int h = boxed.TextHeight("Tor 3");
    // The box is the text plus one pixel of brush colour around it.
    EXPECT_EQ(ink.Width(), w + 2);
    EXPECT_EQ(ink.Height(), h + 2);
    EXPECT_EQ(boxed.Pixels(ink.Left, ink.Top), kRed);
    // Right and Bottom lie one past the last inked pixel, hence the - 1.
    EXPECT_EQ(boxed.Pixels(ink.Right - 1, ink.Bottom - 1), kRed);

    TOUCanvas smooth = TextCanvas(bsClear);
    NXGTextOutRotated(smooth, "Tor 3", 120, 120, 0, 0, 0.7f, true);
    // Unsmoothed black text on white has two colours. The greys along smoothed edges push the
    // number above 4.
    std::set<TColor> colours;
    for (int y = 0; y < smooth.Height(); ++y)
        for (int x = 0; x < smooth.Width(); ++x)
            colours.insert(smooth.Pixels(x, y));
    EXPECT_GT(colours.size(), 4u);
    const TRect s = InkBox(smooth, kWhite);
    EXPECT_NEAR((s.Left + s.Right) / 2.0, 120, 3);
    EXPECT_NEAR((s.Top + s.Bottom) / 2.0, 120, 3);
}

// ---- Fading frame and gradient ----

TEST_F(BitmapTest, FadingFrameShadesItsRings)
{
    const TColor base = RGBToColor(100, 100, 100);
    // The sign picks the side of the light: positive rings are light at the top and left, negative
    // ones at the bottom and right. Light moves the base towards 255 and dark towards 0 by the
    // same share: 100 * (1 - 0.5) = 50.
    for (int rings : {1, -1}) {
        TOUCanvas c(20, 20);
        c.Pen = {kRed, 4, psSolid};
        // Right and bottom are exclusive: the frame's last column is 11 and its last row 12, while
        // column 12 and row 13 stay white.
        DrawFadingFrame(c, {2, 3, 12, 13}, base, rings, 0.5f, 1.0f);
        const TColor light = RGBToColor(178, 178, 178);  // 100 + 155 * 0.5 = 177.5
        const TColor dark = RGBToColor(50, 50, 50);
        const TColor topLeft = rings > 0 ? light : dark;
        const TColor bottomRight = rings > 0 ? dark : light;
        EXPECT_EQ(c.Pixels(2, 3), topLeft) << rings;
        EXPECT_EQ(c.Pixels(6, 3), topLeft) << rings;   // top edge
        EXPECT_EQ(c.Pixels(2, 8), topLeft) << rings;   // left edge
        EXPECT_EQ(c.Pixels(11, 8), bottomRight) << rings;  // right edge
        EXPECT_EQ(c.Pixels(6, 12), bottomRight) << rings;  // bottom edge
        EXPECT_EQ(c.Pixels(11, 12), bottomRight) << rings;
        EXPECT_EQ(c.Pixels(6, 8), kWhite);              // inside
        EXPECT_EQ(c.Pixels(12, 8), kWhite);             // right of the rectangle
        EXPECT_EQ(c.Pixels(6, 13), kWhite);             // below it
        EXPECT_EQ(c.Pen, (TOUPen{kRed, 4, psSolid}));
    }
    TOUCanvas none(20, 20);
    DrawFadingFrame(none, {2, 3, 12, 13}, base, 0, 0.5f, 1.0f);
    EXPECT_EQ(InkBox(none, kWhite), (TRect{20, 20, 0, 0}));
    // No call above, the one with zero rings included, may leave a pen on the shared stack.
    EXPECT_EQ(NXGSavedPenCount(), 0);
}

TEST_F(BitmapTest, FadingFrameFadesInwards)
{
    TOUCanvas c(30, 30);
    // The strength falls from ring to ring by fade / rings: ring 1 of 2 with fade 1 has 0.667 * (1
    // - 1 / 2) = 0.3335. The base is a system colour and has to be resolved to its 240 first.
    DrawFadingFrame(c, {0, 0, 30, 30}, clBtnFace, 2, 0.667f, 1.0f);
    // Button face 240: ring 0 at full strength, ring 1 at half of it.
    EXPECT_EQ(GetRValue(c.Pixels(0, 10)), 250);   // 240 + 15 * 0.667
    EXPECT_EQ(GetRValue(c.Pixels(1, 10)), 245);   // 240 + 15 * 0.3335
    EXPECT_EQ(GetRValue(c.Pixels(29, 10)), 80);   // 240 * 0.333
    EXPECT_EQ(GetRValue(c.Pixels(28, 10)), 160);  // 240 * 0.6665
    EXPECT_EQ(c.Pixels(2, 10), kWhite);
    // A fade above 1 counts as 1; the empty rectangle draws nothing.
    TOUCanvas over(30, 30);
    // Without the limit, ring 1 would get the strength 0.667 * (1 - 5 / 2), below zero, and light
    // and dark would change places.
    DrawFadingFrame(over, {0, 0, 30, 30}, clBtnFace, 2, 0.667f, 5.0f);
    EXPECT_EQ(over.Image(), c.Image());
    TOUCanvas empty(30, 30);
    DrawFadingFrame(empty, {10, 10, 10, 20}, kBlack, 2, 1.0f, 0.0f);
    EXPECT_EQ(InkBox(empty, kWhite), (TRect{30, 30, 0, 0}));
}

TEST_F(BitmapTest, GradientFillRunsFromTheFirstToAlmostTheLastColour)
{
    const TColor from = RGBToColor(0, 100, 255);
    const TColor to = RGBToColor(200, 0, 55);
    TOUCanvas h(220, 40);
    h.Pen = {kRed, 5, psDash};
    // Column i of the 100 gets from + i / 100 of the difference, so the last one stops a step
    // short of the second colour: red 198, green 100 - 99 = 1, blue 255 - 198 = 57. Dividing by
    // the width also puts the exact middle at column 150.
    GradientFill(h, {100, 10, 200, 30}, from, to, true);
    EXPECT_EQ(h.Pixels(100, 10), from);
    EXPECT_EQ(h.Pixels(100, 29), from);
    EXPECT_EQ(h.Pixels(199, 20), RGBToColor(198, 1, 57));  // from + 99/100 of the difference
    EXPECT_EQ(h.Pixels(150, 20), RGBToColor(100, 50, 155));
    EXPECT_EQ(InkBox(h, kWhite), (TRect{100, 10, 200, 30}));
    // The wide dashed red pen set before must neither show in the fill, which has no gaps, nor be
    // lost.
    EXPECT_EQ(h.Pen, (TOUPen{kRed, 5, psDash}));

    TOUCanvas v(40, 220);
    // The same colours with the axes exchanged: false runs the gradient from top to bottom, and
    // each row has one colour across its width.
    GradientFill(v, {10, 100, 30, 200}, from, to, false);
    EXPECT_EQ(v.Pixels(10, 100), from);
    EXPECT_EQ(v.Pixels(29, 100), from);
    EXPECT_EQ(v.Pixels(20, 199), RGBToColor(198, 1, 57));
    EXPECT_EQ(InkBox(v, kWhite), (TRect{10, 100, 30, 200}));

    TOUCanvas empty(40, 40);
    // The right side lies left of the left one, which makes the width -10. That counts as empty
    // and nothing is drawn.
    GradientFill(empty, {30, 10, 20, 20}, from, to, true);
    EXPECT_EQ(InkBox(empty, kWhite), (TRect{40, 40, 0, 0}));
}

}  // namespace

}  // namespace bitmap_test
