// The brush and font save stacks beside the pen's: shared by every canvas,
// reverted in order, and an unmatched revert refused before anything changes.

#include <gtest/gtest.h>

#include "core/draw/bitmap.h"
#include "core/draw/canvas.h"
#include "core/types.h"
#include "tests/support/qt_env.h"

namespace bitmap_stacks_test {

TEST(NXGStacks, BrushPenAndFontComeBackAsTheyWere)
{
    EnsureQtApp();
    TOUCanvas c(10, 10);
    c.Brush = TOUBrush{0x123456, bsClear};
    c.Pen = TOUPen{0x00FF00, 3, psDash};
    c.Font.Name = "Arial";
    c.Font.Height = -13;
    c.Font.Color = 0x0000FF;
    c.Font.Style = fsBold;
    const TOUBrush b = c.Brush;
    const TOUPen p = c.Pen;
    const TOUFont f = c.Font;
    NXGSaveBrushPenFont(c);
    c.Brush = TOUBrush{0, bsSolid};
    c.Pen = TOUPen{0, 1, psSolid};
    c.Font.Name = "Courier New";
    c.Font.Height = 20;
    c.Font.Color = 1;
    c.Font.Style = 0;
    NXGRevertBrushPenFont(c);
    EXPECT_EQ(c.Brush, b);
    EXPECT_EQ(c.Pen, p);
    EXPECT_EQ(c.Font, f);

    // Shared by all canvases: a revert on A takes what B saved.
    TOUCanvas a(4, 4);
    TOUCanvas d(4, 4);
    a.Brush.Color = 1;
    d.Brush.Color = 2;
    NXGSaveBrush(a);
    NXGSaveBrush(d);
    NXGRevertBrush(a);
    EXPECT_EQ(a.Brush.Color, 2);
    NXGRevertBrush(a);
    EXPECT_EQ(a.Brush.Color, 1);
}

TEST(NXGStacks, AnUnmatchedRevertIsRefusedUnchanged)
{
    EnsureQtApp();
    TOUCanvas c(4, 4);
    c.Brush.Color = 7;
    c.Font.Color = 8;
    try {
        NXGRevertBrush(c);
        ADD_FAILURE();
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "NXGRevertBrush: missing NXGSaveBrush call");
    }
    try {
        NXGRevertFont(c);
        ADD_FAILURE();
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "NXGRevertFont: missing NXGSaveFont call");
    }
    EXPECT_EQ(c.Brush.Color, 7);
    EXPECT_EQ(c.Font.Color, 8);
}

}  // namespace bitmap_stacks_test
