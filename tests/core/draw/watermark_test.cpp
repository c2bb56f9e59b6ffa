/*
 * Draws the watermark on a small canvas and inspects the pixels and the canvas state afterwards.
 * MakeCanvas gives the canvas a font and brush unlike those of the watermark, so a setting that is
 * not put back shows up in the comparison. The text comes from the global GWatermarkText, which
 * the fixture saves before and restores after each test.
 */
#include "core/draw/watermark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "tests/support/qt_env.h"

namespace watermark_test {

namespace {

class WatermarkDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before text can be drawn.
        EnsureQtApp();
        saved_ = GWatermarkText;
    }
    void TearDown() override { GWatermarkText = saved_; }

    static TOUCanvas MakeCanvas(TBrushStyle brush) {
        TOUCanvas c(420, 40);
        c.Font.Name = "Courier New";
        c.Font.Height = -20;
        c.Font.Color = 0x00FF00;
        c.Font.Style = fsItalic;
        c.Brush.Style = brush;
        c.Brush.Color = 0xFF0000;  // blue: must not show behind the text
        return c;
    }

    std::string saved_;
};

TEST_F(WatermarkDraw, EmptyTextLeavesCanvasUntouched) {
    GWatermarkText.clear();
    TOUCanvas c = MakeCanvas(bsSolid);
    // A deep copy, so later drawing on the canvas cannot alter the reference image.
    const QImage before = c.Image().copy();
    const TOUFont font = c.Font;
    const TOUBrush brush = c.Brush;
    DrawWatermark(c);
    EXPECT_EQ(c.Image(), before);
    EXPECT_EQ(c.Font, font);
    EXPECT_EQ(c.Brush, brush);
}

TEST_F(WatermarkDraw, RedTextAtCornerWithoutBackground) {
    GWatermarkText = kWorkVersionWatermark;
    for (const TBrushStyle style : {bsSolid, bsClear}) {
        SCOPED_TRACE(static_cast<int>(style));
        TOUCanvas c = MakeCanvas(style);
        const TOUFont font = c.Font;
        DrawWatermark(c);

        int red = 0;
        int minX = c.Width();
        int minY = c.Height();
        for (int y = 0; y < c.Height(); ++y) {
            for (int x = 0; x < c.Width(); ++x) {
                const TColor p = c.Pixels(x, y);
                if (p == 0xFFFFFF) continue;
                // Colours are stored as 0xBBGGRR, so 0x0000FF is pure red. A blended edge pixel
                // would fail as well, which means the text must be drawn without smoothing.
                ASSERT_EQ(p, 0x0000FF) << x << "," << y;  // only red text, no background
                ++red;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
            }
        }
        EXPECT_GT(red, 200);
        // No red may lie left of or above 6; the upper limits leave room for the blank margin
        // inside the first glyph.
        EXPECT_GE(minX, 6);
        EXPECT_GE(minY, 6);
        EXPECT_LE(minX, 10);
        // 10-point bold text: capitals about 10 pixels tall start near the top.
        EXPECT_LE(minY, 12);

        EXPECT_EQ(c.Font, font);
        EXPECT_EQ(c.Brush.Style, style);
        EXPECT_EQ(c.Brush.Color, 0xFF0000);
    }
}

}  // namespace

}  // namespace watermark_test
