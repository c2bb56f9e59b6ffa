/*
 * Draws on small white canvases with GDI-like calls and reads the pixels back to pin down which
 * ones each call may touch. Most expected values are worked out by hand from two conventions:
 * lines leave out their end point, and boxes leave out their right column and bottom row. Text has
 * no fixed numbers, because glyph sizes depend on the fonts installed, so it is measured against
 * Qt's own metrics or against a picture painted directly with QPainter. The last tests cover state
 * that lives longer than one call: the recorder, an open batch, and text widths and glyphs that
 * are used a second time.
 */
#include "core/draw/canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <set>
#include <vector>

#include "core/draw/fonts.h"
#include "tests/support/qt_env.h"
#include "tests/support/canvas_probe.h"

namespace canvas_test {


namespace {

// Colours are laid out as 0xBBGGRR with red in the lowest byte, so pure red is 0x0000FF and pure
// blue 0xFF0000, the reverse of Qt's qRgb order.
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0x000000;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;

class CanvasTest : public ::testing::Test {
protected:
    // Runs before each test body, because QFont, the font metrics and text painting need a living
    // Qt application.
    void SetUp() override { EnsureQtApp(); }
};



// Reads the whole picture and keeps each distinct value once. One blended pixel is enough to add
// an entry, which is how the tests tell hard edges from smoothed ones.
std::set<TColor> Colours(const TOUCanvas& C)
{
    std::set<TColor> s;
    for (int y = 0; y < C.Height(); ++y)
        for (int x = 0; x < C.Width(); ++x)
            s.insert(C.Pixels(x, y));
    return s;
}

TEST_F(CanvasTest, NewCanvasIsWhiteAndPixelsKeepTheColourByteOrder)
{
    TOUCanvas c(4, 3);
    EXPECT_EQ(c.Width(), 4);
    EXPECT_EQ(c.Height(), 3);
    // A new canvas has to be white throughout: 4 * 3 = 12 pixels. Many later tests count on this
    // when they treat any other colour as ink.
    EXPECT_EQ(CountColour(c, kWhite), 12);
    const std::array<TColor, 4> colours = {kRed, 0x00FF00, kBlue, 0x123456};
    for (int i = 0; i < 4; ++i)
        c.SetPixels(i, 1, colours[i]);
    EXPECT_EQ(c.Image().pixelColor(0, 1), QColor(255, 0, 0));
    EXPECT_EQ(c.Image().pixelColor(2, 1), QColor(0, 0, 255));
    // 0x123456 splits into blue 0x12, green 0x34 and red 0x56, and QColor takes them in the order
    // red, green, blue.
    EXPECT_EQ(c.Image().pixelColor(3, 1), QColor(0x56, 0x34, 0x12));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.Pixels(i, 1), colours[i]);
    // System colours are resolved, the high byte of plain values is ignored.
    c.SetPixels(0, 0, clBtnFace);
    EXPECT_EQ(c.Pixels(0, 0), ColorToRGB(clBtnFace));
    c.SetPixels(1, 0, 0x1F0000FF);
    EXPECT_EQ(c.Pixels(1, 0), kRed);
}

TEST_F(CanvasTest, PixelsOutsideThePicture)
{
    TOUCanvas c(3, 3);
    // The first four points lie one step past each edge (column 3 is the first outside a width of
    // 3), the last one far away. Reading gives -1, which no plain colour from 0 to 0xFFFFFF can
    // equal, and writing is dropped, so all 9 pixels stay white.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {100000, -100000}}) {
        EXPECT_EQ(c.Pixels(x, y), -1);
        c.SetPixels(x, y, kBlack);
    }
    EXPECT_EQ(CountColour(c, kWhite), 9);
}

// Both points must lie inside the 20 x 20 test canvas, since their pixels are read, and they must
// differ: a line of no length paints nothing, while the test expects a black start.
struct LineCase {
    TPoint From;
    TPoint To;
};

class CanvasLineTest : public CanvasTest, public ::testing::WithParamInterface<LineCase> {};

// A line covers its start and not its end, with one pixel per step along the
// longer axis, and leaves the pen at its end.
TEST_P(CanvasLineTest, CoversStartNotEnd)
{
    const LineCase& lc = GetParam();
    // Widths of 0 and -1 must give the same one-pixel line as width 1.
    for (int width : {-1, 0, 1}) {
        TOUCanvas c(20, 20);
        c.Pen = {kBlack, width, psSolid};
        c.MoveTo(lc.From.X, lc.From.Y);
        c.LineTo(lc.To.X, lc.To.Y);
        EXPECT_EQ(c.PenPos, lc.To);
        EXPECT_EQ(c.Pixels(lc.From.X, lc.From.Y), kBlack) << "width " << width;
        EXPECT_EQ(c.Pixels(lc.To.X, lc.To.Y), kWhite) << "width " << width;
        // For (2, 3) to (17, 9) this is max(15, 6) = 15. The end point is left out, so the count
        // is the number of steps and not one more.
        const int steps = std::max(std::abs(lc.To.X - lc.From.X), std::abs(lc.To.Y - lc.From.Y));
        EXPECT_EQ(CountColour(c, kBlack), steps) << "width " << width;
        // Every pixel lies within half a pixel of the line's major axis.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (c.Pixels(x, y) == kBlack) {
                    const double dx = lc.To.X - lc.From.X;
                    const double dy = lc.To.Y - lc.From.Y;
                    // Dividing by the longer difference avoids a zero divisor for horizontal and
                    // vertical lines. On (2, 3) to (17, 9), column 4 gives 3 + 2 * 6 / 15 = 3.8,
                    // so row 4 passes at a distance of 0.2 and row 3 would fail at 0.8.
                    if (std::abs(dx) >= std::abs(dy)) {
                        const double yl = lc.From.Y + (x - lc.From.X) * dy / dx;
                        EXPECT_LE(std::abs(y - yl), 0.5 + 1e-9);
                    } else {
                        const double xl = lc.From.X + (y - lc.From.Y) * dx / dy;
                        // The line may run exactly between two pixels: from (3, 18) to (8, 2), row
                        // 10 gives x = 5.5, and both column 5 and column 6 are accepted. The small
                        // extra term absorbs floating-point error in such ties.
                        EXPECT_LE(std::abs(x - xl), 0.5 + 1e-9);
                    }
                }
    }
}

// Each line appears in both directions because the two cover different pixels: the start is
// painted and the end is not. The pairs are horizontal, vertical, diagonal, shallow and steep.
INSTANTIATE_TEST_SUITE_P(Lines, CanvasLineTest,
                         ::testing::Values(LineCase{{2, 5}, {12, 5}}, LineCase{{12, 5}, {2, 5}},
                                           LineCase{{4, 1}, {4, 15}}, LineCase{{4, 15}, {4, 1}},
                                           LineCase{{1, 1}, {11, 11}}, LineCase{{11, 11}, {1, 1}},
                                           LineCase{{2, 3}, {17, 9}}, LineCase{{17, 9}, {2, 3}},
                                           LineCase{{3, 18}, {8, 2}}, LineCase{{8, 2}, {3, 18}}));

TEST_F(CanvasTest, LinesReachingFarOutsideAreClipped)
{
    TOUCanvas c(10, 10);
    c.Pen.Color = kBlack;
    // Only the ten columns of row 4 are inside, so a line two million pixels long must leave
    // exactly ten black pixels. The two lines after it must not change that count.
    c.MoveTo(-1000000, 4);
    c.LineTo(1000000, 4);
    EXPECT_EQ(CountColour(c, kBlack), 10);
    c.MoveTo(-5, -5);
    c.LineTo(-5, 100);  // entirely outside
    c.MoveTo(3, 3);
    c.LineTo(3, 3);  // one point: nothing
    EXPECT_EQ(CountColour(c, kBlack), 10);
}

TEST_F(CanvasTest, WidePenCoversItsWidth)
{
    TOUCanvas c(20, 20);
    c.Pen = {kBlack, 3, psSolid};
    c.MoveTo(3, 10);
    c.LineTo(16, 10);
    // A width of 3 is centred on row 10 and covers rows 9 to 11, so rows 8 and 12 are the first
    // that must stay white.
    for (int y : {9, 10, 11})
        EXPECT_EQ(c.Pixels(10, y), kBlack) << y;
    EXPECT_EQ(c.Pixels(10, 8), kWhite);
    EXPECT_EQ(c.Pixels(10, 12), kWhite);
    // Wide lines have round ends around their end points.
    EXPECT_EQ(c.Pixels(16, 10), kBlack);
    EXPECT_EQ(c.Pixels(19, 10), kWhite);
}

TEST_F(CanvasTest, WidePenWithFlatEndsStopsAtTheEndPoints)
{
    for (TPenEndCap Cap : {pecRound, pecFlat}) {
        TOUCanvas c(24, 20);
        c.Pen = {kBlack, 3, psSolid, Cap};
        c.MoveTo(5, 10);
        c.LineTo(16, 10);
        EXPECT_EQ(c.Pixels(10, 9), kBlack);
        // Round ends reach past both end points; flat ones cover the start
        // and stop before the end point, as a one-pixel line does.
        EXPECT_EQ(c.Pixels(5, 10), kBlack);
        EXPECT_EQ(c.Pixels(15, 10), kBlack);
        // The flat line covers columns 5 to 15, leaving out its end at 16. The round one reaches
        // one pixel, half its width rounded down, past both points and so covers columns 4 to 17.
        EXPECT_EQ(c.Pixels(16, 10), Cap == pecFlat ? kWhite : kBlack) << int(Cap);
        EXPECT_EQ(c.Pixels(17, 10), Cap == pecFlat ? kWhite : kBlack) << int(Cap);
        EXPECT_EQ(c.Pixels(4, 10), Cap == pecFlat ? kWhite : kBlack) << int(Cap);
    }
}

TEST_F(CanvasTest, PolygonFillRules)
{
    // A five-pointed star drawn in one stroke: its middle is covered twice.
    const std::vector<TPoint> star = {{20, 2}, {31, 36}, {2, 15}, {38, 15}, {9, 36}};
    // The outline winds twice around (20, 20). Alternate filling sees an even number of crossings
    // there and leaves it white, while winding filling sees a number other than zero and paints
    // it. The tip at (20, 8) is enclosed once, so both rules fill it.
    for (TFillRule Rule : {frAlternate, frWinding}) {
        TOUCanvas c(40, 40);
        c.Pen.Color = kBlack;
        c.Brush = {kRed, bsSolid, Rule};
        c.Polygon(star);
        EXPECT_EQ(c.Pixels(20, 20), Rule == frWinding ? kRed : kWhite) << int(Rule);
        EXPECT_EQ(c.Pixels(20, 8), kRed);  // a point of the star
    }
}

TEST_F(CanvasTest, ClearPenDrawsNoLine)
{
    TOUCanvas c(10, 10);
    c.Pen = {kBlack, 1, psClear};
    c.MoveTo(0, 0);
    c.LineTo(9, 9);
    c.Brush.Style = bsClear;
    c.Rectangle(1, 1, 8, 8);
    c.Ellipse(1, 1, 8, 8);
    EXPECT_EQ(CountColour(c, kWhite), 100);
    // LineTo moves the pen even when nothing is painted, and Rectangle and Ellipse leave the
    // position alone.
    EXPECT_EQ(c.PenPos, (TPoint{9, 9}));
}

TEST_F(CanvasTest, DashedPensRepeatTheirPattern)
{
    // Runs holds lengths in pixels and must have an even number of entries. The checking loop
    // flips between on and off at each run, and with an odd number it would be out of step after
    // the first wrap.
    struct Case {
        TPenStyle Style;
        std::vector<int> Runs;  // on, off, on, ...
    };
    const std::vector<Case> cases = {
        {psDot, {3, 3}}, {psDash, {18, 6}}, {psDashDot, {9, 6, 3, 6}}, {psDashDotDot, {9, 3, 3, 3, 3, 3}}};
    for (const Case& k : cases) {
        TOUCanvas c(100, 3);
        c.Pen = {kBlack, 1, k.Style};
        c.MoveTo(0, 1);
        c.LineTo(100, 1);
        int x = 0;
        bool on = true;
        // Walks the runs in a circle while x carries on across them. For psDash columns 0 to 17
        // are black, 18 to 23 white, and black starts again at 24. The last run is cut off at
        // column 100.
        for (size_t i = 0; x < 100; i = (i + 1) % k.Runs.size(), on = !on)
            for (int j = 0; j < k.Runs[i] && x < 100; ++j, ++x)
                EXPECT_EQ(c.Pixels(x, 1), on ? kBlack : kWhite) << "style " << k.Style << " x " << x;
    }
}

TEST_F(CanvasTest, PolylineLeavesOutTheLastPointAndPolygonCloses)
{
    const std::vector<TPoint> pts = {{2, 2}, {12, 2}, {12, 9}};
    TOUCanvas c(16, 12);
    c.Pen.Color = kBlack;
    c.Polyline(pts);
    EXPECT_EQ(c.Pixels(2, 2), kBlack);
    EXPECT_EQ(c.Pixels(12, 2), kBlack);
    EXPECT_EQ(c.Pixels(12, 8), kBlack);
    EXPECT_EQ(c.Pixels(12, 9), kWhite);
    // The first segment gives 10 pixels (columns 2 to 11 of row 2) and the second 7 (rows 2 to 8
    // of column 12). The shared corner is painted once, as the start of the second.
    EXPECT_EQ(CountColour(c, kBlack), 17);

    TOUCanvas p(16, 12);
    p.Pen.Color = kBlack;
    p.Brush = {kRed, bsSolid};
    p.Polygon(pts);
    // Unlike the polyline, the polygon also paints (12, 9), because its closing edge starts there.
    for (const TPoint& v : pts)
        EXPECT_EQ(p.Pixels(v.X, v.Y), kBlack);
    // The closing edge from (12, 9) to (2, 2) passes between rows 5 and 6 at x = 7.
    EXPECT_TRUE(p.Pixels(7, 5) == kBlack || p.Pixels(7, 6) == kBlack);
    // The slanted edge is at y = 2 + 8 * 0.7 = 7.6 in column 10, so row 4 lies above it, inside.
    // In column 4 it is at 3.4, so row 7 lies below it, outside.
    EXPECT_EQ(p.Pixels(10, 4), kRed);    // inside
    EXPECT_EQ(p.Pixels(4, 7), kWhite);   // outside
    EXPECT_EQ(p.Pixels(13, 5), kWhite);
}

TEST_F(CanvasTest, PolygonWithClearBrushIsOnlyOutlined)
{
    const std::vector<TPoint> pts = {{1, 1}, {10, 1}, {10, 10}, {1, 10}};
    TOUCanvas c(12, 12);
    c.Pen.Color = kBlack;
    c.Brush.Style = bsClear;
    c.Polygon(pts);
    // Four sides of 9 steps each, with every corner counted once. Polygon points are themselves on
    // the outline, so it spans columns 1 to 10, whereas a rectangle with these corners would stop
    // at 9.
    EXPECT_EQ(CountColour(c, kBlack), 36);
    EXPECT_EQ(c.Pixels(5, 5), kWhite);
}

// Two opposite corners, with X2 and Y2 just past the last pixel. The rectangle test needs X1 < X2
// and Y1 < Y2, as its area and edge formulas rely on it; the ellipse test also passes corners in
// reverse order.
struct BoxCase {
    int X1, Y1, X2, Y2;
};

class CanvasBoxTest : public CanvasTest, public ::testing::WithParamInterface<BoxCase> {};

// Rectangles cover Left .. Right - 1 and Top .. Bottom - 1: the outline on
// the outermost pixels, the brush inside.
TEST_P(CanvasBoxTest, RectangleExcludesRightAndBottom)
{
    const BoxCase& b = GetParam();
    TOUCanvas c(20, 20);
    c.Pen.Color = kBlack;
    c.Brush = {kRed, bsSolid};
    c.Rectangle(b.X1, b.Y1, b.X2, b.Y2);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inBox = x >= b.X1 && x < b.X2 && y >= b.Y1 && y < b.Y2;
            // In a box one pixel wide the left edge is also X2 - 1, so the box is all outline. The
            // same holds for the 2 x 2 box, where the brush has nothing left to fill.
            const bool onEdge = inBox && (x == b.X1 || x == b.X2 - 1 || y == b.Y1 || y == b.Y2 - 1);
            EXPECT_EQ(c.Pixels(x, y), onEdge ? kBlack : (inBox ? kRed : kWhite)) << x << "," << y;
        }

    TOUCanvas filled(20, 20);
    filled.Brush = {kBlue, bsSolid};
    filled.FillRect({b.X1, b.Y1, b.X2, b.Y2});
    // The count and the bounding box work together: box {2, 3, 8, 7} must hold 6 * 4 = 24 blue
    // pixels and reach no further, which leaves no room for gaps or stray pixels.
    EXPECT_EQ(CountColour(filled, kBlue), (b.X2 - b.X1) * (b.Y2 - b.Y1));
    EXPECT_EQ(InkBox(filled, kWhite), (TRect{b.X1, b.Y1, b.X2, b.Y2}));
    TOUCanvas noPen(20, 20);
    noPen.Pen.Style = psClear;
    noPen.Brush = {kBlue, bsSolid};
    noPen.Rectangle(b.X1, b.Y1, b.X2, b.Y2);
    // Without a pen the brush must also take the outermost pixels that the outline would have
    // used, so the result equals a plain FillRect.
    EXPECT_EQ(noPen.Image(), filled.Image());
}

// Besides an ordinary box, these are the whole canvas, a single pixel, a single column, and a 2 x
// 2 box with no inside.
INSTANTIATE_TEST_SUITE_P(Boxes, CanvasBoxTest,
                         ::testing::Values(BoxCase{2, 3, 8, 7}, BoxCase{0, 0, 20, 20}, BoxCase{5, 5, 6, 6},
                                           BoxCase{4, 2, 5, 12}, BoxCase{1, 1, 3, 3}));

TEST_F(CanvasTest, FillRectWithClearBrushAndOutsideParts)
{
    TOUCanvas c(10, 10);
    c.Brush = {kBlue, bsClear};
    c.FillRect({0, 0, 10, 10});
    EXPECT_EQ(CountColour(c, kWhite), 100);
    c.Brush.Style = bsSolid;
    c.FillRect({-5, 8, 50, 50});
    // Only rows 8 and 9 lie on the canvas, over all ten columns, which gives 20 pixels.
    EXPECT_EQ(CountColour(c, kBlue), 20);
    c.FillRect({7, 7, 3, 3});  // corners given the other way round
    // The swapped corners mean columns and rows 3 to 6, or 16 pixels. They do not overlap the
    // filled rows 8 and 9, so the counts simply add up.
    EXPECT_EQ(CountColour(c, kBlue), 20 + 16);
}

class CanvasCircleTest : public CanvasTest, public ::testing::WithParamInterface<int> {};

// The circle drawn as the box (cx - r, cy - r) .. (cx + r + 1, cy + r + 1)
// reaches cx +- r and cy +- r and is symmetric about its centre.
TEST_P(CanvasCircleTest, EllipseBoxExcludesRightAndBottom)
{
    const int r = GetParam();
    const int cx = 20;
    const int cy = 18;
    for (bool pen : {true, false}) {
        // The size is 2 * cx + 1 by 2 * cy + 1, which puts the centre in the exact middle. Each
        // mirrored coordinate in the symmetry check then stays on the canvas; outside it Pixels
        // would give -1 and the comparison would fail.
        TOUCanvas c(41, 37);
        c.Pen = {kBlack, 1, pen ? psSolid : psClear};
        c.Brush = {kRed, bsSolid};
        c.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
        // With no pen the brush has to reach the same extreme pixels that the outline reaches
        // otherwise, so the extent does not depend on the pen.
        const TColor edge = pen ? kBlack : kRed;
        EXPECT_EQ(c.Pixels(cx - r, cy), edge) << r;
        EXPECT_EQ(c.Pixels(cx + r, cy), edge) << r;
        EXPECT_EQ(c.Pixels(cx, cy - r), edge) << r;
        EXPECT_EQ(c.Pixels(cx, cy + r), edge) << r;
        EXPECT_EQ(InkBox(c, kWhite), (TRect{cx - r, cy - r, cx + r + 1, cy + r + 1})) << r;
        // At radius 1 the box is only 3 x 3 pixels, and the colour of its centre is left open.
        if (r > 1) {
            EXPECT_EQ(c.Pixels(cx, cy), kRed);
        }
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                const TColor v = c.Pixels(x, y);
                EXPECT_EQ(v, c.Pixels(2 * cx - x, y)) << r << ": " << x << "," << y;
                EXPECT_EQ(v, c.Pixels(x, 2 * cy - y)) << r << ": " << x << "," << y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Radii, CanvasCircleTest, ::testing::Values(1, 2, 3, 5, 8, 13, 16));

TEST_F(CanvasTest, EllipseOfAnyBoxStaysInsideIt)
{
    // The last box has both corners swapped, and the min and max below give its expected extent.
    const std::vector<BoxCase> boxes = {{2, 3, 30, 12}, {5, 1, 9, 25}, {30, 20, 4, 2}};
    for (const BoxCase& b : boxes) {
        for (int width : {1, 3}) {
            TOUCanvas c(40, 30);
            c.Pen = {kBlack, width, psSolid};
            c.Brush.Style = bsClear;
            c.Ellipse(b.X1, b.Y1, b.X2, b.Y2);
            const TRect ink = InkBox(c, kWhite);
            // A wide pen is centred on the outline and spills over the box by half its width,
            // rounded down: 0 for width 1 and 1 for width 3. Box {2, 3, 30, 12} with width 3 thus
            // gives ink {1, 2, 31, 13}.
            const int grow = width / 2;
            EXPECT_EQ(ink.Left, std::min(b.X1, b.X2) - grow);
            EXPECT_EQ(ink.Top, std::min(b.Y1, b.Y2) - grow);
            EXPECT_EQ(ink.Right, std::max(b.X1, b.X2) + grow);
            EXPECT_EQ(ink.Bottom, std::max(b.Y1, b.Y2) + grow);
        }
    }
}

TEST_F(CanvasTest, NoAntialiasingUnlessAsked)
{
    TOUCanvas c(40, 40);
    c.Pen = {kBlack, 3, psSolid};
    c.Brush = {kRed, bsSolid};
    c.MoveTo(2, 3);
    c.LineTo(37, 21);
    c.Ellipse(5, 5, 30, 35);
    c.Font.Height = -14;
    c.TextOut(2, 20, "Ag");
    // Slanted lines, curves and glyphs are where smoothing would show. The exact set fails on a
    // single in-between shade.
    EXPECT_EQ(Colours(c), (std::set<TColor>{kWhite, kBlack, kRed}));
    TOUCanvas smooth(40, 40);
    smooth.Antialiasing = true;
    smooth.Pen = {kBlack, 3, psSolid};
    smooth.MoveTo(2, 3);
    smooth.LineTo(37, 21);
    EXPECT_GT(Colours(smooth).size(), 2u);
}

TEST_F(CanvasTest, FontSizeAndHeightAt96Dpi)
{
    struct Case {
        int Size;
        int Height;
    };
    // A size in points becomes a height of -size * 96 / 72, rounded: 10 gives -13.33, so -13, and
    // 8 gives -10.67, so -11. A negative size yields a positive height.
    for (const Case& k : std::vector<Case>{{9, -12}, {10, -13}, {8, -11}, {12, -16}, {0, 0}, {-12, 16}}) {
        TOUFont f;
        f.SetSize(k.Size);
        EXPECT_EQ(f.Height, k.Height) << k.Size;
    }
    // The way back rounds too: -13 is 9.75 points and must read as 10, -11 is 8.25 and must read
    // as 8.
    for (const Case& k : std::vector<Case>{{12, -16}, {10, -13}, {9, -12}, {8, -11}, {-12, 16}}) {
        TOUFont f;
        f.Height = k.Height;
        EXPECT_EQ(f.Size(), k.Size) << k.Height;
    }
}

TEST_F(CanvasTest, NegativeHeightIsTheCharacterHeightPositiveTheCell)
{
    TOUCanvas c(1, 1);
    c.Font.Name = "Arial";
    for (int h : {-9, -12, -20, -33}) {
        c.Font.Height = h;
        // QFontInfo reports the font Qt really picked, not the one requested, so this checks the
        // pixel size in use.
        EXPECT_EQ(QFontInfo(c.QtFont()).pixelSize(), -h);
    }
    for (int h : {12, 16, 27, 40}) {
        c.Font.Height = h;
        // A positive height covers ascent and descent together, so it is compared with the text
        // height, with one pixel of tolerance.
        EXPECT_NEAR(c.TextHeight("Ag"), h, 1) << h;
    }
    // The default height is the application font's size, never 0 pixels.
    c.Font.Height = 0;
    EXPECT_GT(c.TextHeight("Ag"), 5);
}

TEST_F(CanvasTest, FontNamesMapToInstalledSubstitutes)
{
    TOUCanvas c(1, 1);
    for (const char* name : {"Arial", "Times New Roman", "Courier New", "Verdana"}) {
        c.Font.Name = name;
        EXPECT_EQ(QFontInfo(c.QtFont()).family().toStdString(), SubstituteFont(name)) << name;
    }
    const TOUArrayOfString installed = InstalledFontFamilies();
    // The fixed name is checked only where Arial is missing. With Arial installed the substitute
    // may be another family, and the loop above already covers that case.
    if (std::find(installed.begin(), installed.end(), "Arial") == installed.end()) {
        c.Font.Name = "Arial";
        EXPECT_EQ(QFontInfo(c.QtFont()).family(), QString("Liberation Sans"));
    }
}

TEST_F(CanvasTest, FontStylesReachTheQtFont)
{
    TOUCanvas c(1, 1);
    c.Font.Style = fsBold | fsUnderline;
    QFont f = c.QtFont();
    EXPECT_TRUE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_TRUE(f.underline());
    EXPECT_FALSE(f.strikeOut());
    c.Font.Style = fsItalic | fsStrikeOut;
    // QFont is a value, so it has to be fetched again after the style changes. Assigning Style
    // replaces the earlier flags, which is why bold must be gone.
    f = c.QtFont();
    EXPECT_FALSE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_TRUE(f.strikeOut());
}

TEST_F(CanvasTest, TextOutPaintsTheBrushBehindTheCell)
{
    TOUCanvas c(120, 40);
    c.Font = TOUFont{"Arial", -16, kBlue, 0, 0};
    c.Brush = {kRed, bsSolid};
    const std::string text = "xox";
    // Measured after the font is set, because width and height follow the canvas's current font.
    const int w = c.TextWidth(text);
    const int h = c.TextHeight(text);
    c.TextOut(10, 7, text);
    EXPECT_EQ(c.PenPos, (TPoint{10 + w, 7}));
    EXPECT_EQ(InkBox(c, kWhite), (TRect{10, 7, 10 + w, 7 + h}));
    EXPECT_EQ(c.Pixels(10, 7), kRed);
    EXPECT_EQ(c.Pixels(10 + w - 1, 7 + h - 1), kRed);
    EXPECT_GT(CountColour(c, kBlue), 10);
    // Every pixel of the cell is either glyph or brush. A blended shade or an unpainted spot would
    // make the sum fall short of w * h.
    EXPECT_EQ(CountColour(c, kBlue) + CountColour(c, kRed), w * h);
}

TEST_F(CanvasTest, TextOutWithClearBrushDrawsOnlyTheGlyphs)
{
    TOUCanvas c(120, 40);
    c.Font = TOUFont{"Arial", -16, kBlue, 0, 0};
    c.Brush.Style = bsClear;
    const int w = c.TextWidth("HELL");
    const int h = c.TextHeight("HELL");
    c.TextOut(10, 7, "HELL");
    const TRect ink = InkBox(c, kWhite);
    EXPECT_GE(ink.Left, 10);
    EXPECT_GE(ink.Top, 7);
    EXPECT_LE(ink.Right, 10 + w);
    EXPECT_LE(ink.Bottom, 7 + h);
    // Capitals stand on the baseline and reach the cap height.
    const int ascent = QFontMetrics(c.QtFont()).ascent();
    // The letters H, E and L have no descenders and flat feet, so the last inked row is the one
    // just above the baseline, and the exclusive Bottom equals the baseline itself.
    EXPECT_EQ(ink.Bottom, 7 + ascent);
    EXPECT_LT(ink.Top, 7 + ascent - 8);
    EXPECT_EQ(Colours(c), (std::set<TColor>{kWhite, kBlue}));
}

TEST_F(CanvasTest, TextWidthGrowsWithTheTextAndTheHeightIsTheCell)
{
    TOUCanvas c(1, 1);
    c.Font.Name = "Arial";
    c.Font.Height = -20;
    EXPECT_EQ(c.TextWidth(""), 0);
    EXPECT_GT(c.TextWidth("WW"), c.TextWidth("W"));
    // Widths must add up across the join, so that text drawn in two pieces ends where the whole
    // string would.
    EXPECT_EQ(c.TextWidth("ab") + c.TextWidth("cd"), c.TextWidth("abcd"));
    EXPECT_EQ(c.TextHeight("a"), c.TextHeight("ÁŻg"));
    const QFontMetrics m(c.QtFont());
    EXPECT_EQ(c.TextHeight("x"), m.ascent() + m.descent());
    // UTF-8 Polish letters are measured as letters, not as two bytes each.
    EXPECT_EQ(c.TextWidth("ł"), m.horizontalAdvance(QString::fromUtf8("ł")));
}

TEST_F(CanvasTest, TextRectClipsToTheRectangle)
{
    TOUCanvas c(120, 40);
    c.Font = TOUFont{"Arial", -20, kBlack, 0, 0};
    c.Brush = {kRed, bsSolid};
    const TRect clip{15, 10, 40, 20};
    // The text starts at (5, 2), left of and above the clip, so without clipping the ink would
    // begin there and not at (15, 10).
    c.TextRect(clip, 5, 2, "Warszawa");
    const TRect ink = InkBox(c, kWhite);
    EXPECT_EQ(ink, clip);  // the brush box fills the whole clip rectangle
}

TEST_F(CanvasTest, OrientationTurnsTextAboutItsStart)
{
    TOUCanvas c(80, 200);
    // Orientation counts tenths of a degree counter-clockwise, so 900 is a quarter turn.
    c.Font = TOUFont{"Arial", -16, kBlack, 0, 900};
    c.Brush.Style = bsClear;
    // The measurements ignore the turn: w stays the length along the text and h the cell height.
    // On the picture they swap axes, so the ink must fit into h columns and w rows.
    const int w = c.TextWidth("Semafor");
    const int h = c.TextHeight("Semafor");
    c.TextOut(20, 150, "Semafor");
    const TRect ink = InkBox(c, kWhite);
    // Turned a quarter counter-clockwise: the text runs upwards from the
    // point and its cell lies to the right of it.
    EXPECT_GE(ink.Left, 20);
    EXPECT_LE(ink.Right, 20 + h);
    EXPECT_LE(ink.Bottom, 150);
    EXPECT_GE(ink.Top, 150 - w);
    EXPECT_GT(ink.Height(), ink.Width());
}

TEST_F(CanvasTest, DrawAndStretchDrawPlacePictures)
{
    // Four different colours, so that a mirrored or turned picture cannot pass.
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.setPixelColor(0, 0, QColor(255, 0, 0));
    pic.setPixelColor(1, 0, QColor(0, 255, 0));
    pic.setPixelColor(0, 1, QColor(0, 0, 255));
    pic.setPixelColor(1, 1, QColor(0, 0, 0));
    TOUCanvas c(10, 10);
    c.Draw(3, 4, pic);
    EXPECT_EQ(c.Pixels(3, 4), kRed);
    EXPECT_EQ(c.Pixels(4, 4), 0x00FF00);
    EXPECT_EQ(c.Pixels(3, 5), kBlue);
    EXPECT_EQ(c.Pixels(4, 5), kBlack);
    EXPECT_EQ(InkBox(c, kWhite), (TRect{3, 4, 5, 6}));

    TOUCanvas s(10, 10);
    // Twice the size turns each source pixel into a plain 2 x 2 block with no blending: red covers
    // (2, 2) to (3, 3), and green starts sharply at column 4.
    s.StretchDraw({2, 2, 6, 6}, pic);
    EXPECT_EQ(InkBox(s, kWhite), (TRect{2, 2, 6, 6}));
    for (auto [x, y, col] : std::vector<std::tuple<int, int, TColor>>{
             {2, 2, kRed}, {3, 3, kRed}, {4, 2, 0x00FF00}, {5, 3, 0x00FF00}, {2, 5, kBlue}, {5, 5, kBlack}})
        EXPECT_EQ(s.Pixels(x, y), col) << x << "," << y;
}

TEST_F(CanvasTest, CopyRectFromAnotherCanvasAndOntoItself)
{
    TOUCanvas src(6, 6);
    // Each pixel gets its own colour, so a copy shifted by one is noticed. The largest component
    // is 5 * 40 = 200, which still fits a byte, and the fixed blue of 7 keeps every pixel
    // different from white.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            src.SetPixels(x, y, RGBToColor(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 40), 7));
    TOUCanvas dst(8, 8);
    dst.CopyRect({4, 4, 7, 6}, src, {1, 2, 4, 4});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(dst.Pixels(4 + x, 4 + y), src.Pixels(1 + x, 2 + y));
    EXPECT_EQ(InkBox(dst, kWhite), (TRect{4, 4, 7, 6}));

    // Scrolling a canvas by one row onto itself copies the old rows.
    const TOUCanvas before = src;
    // Rows 1 to 4 are both read and written here. The result must be as if the source had been
    // read in full first, with row 0 receiving the old row 1.
    src.CopyRect({0, 0, 6, 5}, src, {0, 1, 6, 6});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(src.Pixels(x, y), before.Pixels(x, y + 1));
}

TEST_F(CanvasTest, SetSizeKeepsTheTopLeftAndOtherFormatsAreConverted)
{
    TOUCanvas c(4, 4);
    c.SetPixels(1, 1, kRed);
    c.SetSize(6, 3);
    EXPECT_EQ(c.Width(), 6);
    EXPECT_EQ(c.Height(), 3);
    EXPECT_EQ(c.Pixels(1, 1), kRed);
    // Column 5 did not exist before the resize, and new area has to come up white.
    EXPECT_EQ(c.Pixels(5, 2), kWhite);

    // In this format pixels are indexes into the colour table, here 0 for blue and 1 for white.
    // QPainter cannot paint on it, so the canvas has to convert the picture before the LineTo
    // below can work.
    QImage indexed(3, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 255), qRgb(255, 255, 255)});
    indexed.fill(1);
    indexed.setPixel(1, 1, 0);
    TOUCanvas fromIndexed(indexed);
    EXPECT_EQ(fromIndexed.Pixels(1, 1), kBlue);
    fromIndexed.Pen.Color = kRed;
    fromIndexed.MoveTo(0, 0);
    fromIndexed.LineTo(3, 0);
    EXPECT_EQ(fromIndexed.Pixels(2, 0), kRed);
}

TEST_F(CanvasTest, RecorderKeepsEachCallWithItsPenBrushAndFontAndStillDraws)
{
    TOUCanvas c(40, 20);
    std::vector<TOUCanvasCall> calls;
    c.MoveTo(0, 0);
    c.LineTo(5, 0);  // before the recorder: not kept
    // The canvas writes into a vector that the test owns, so the pointer is taken back before the
    // last Rectangle, which must not be recorded.
    c.Recorder = &calls;
    c.Pen = TOUPen{kRed, 3, psSolid};
    c.MoveTo(1, 2);
    c.LineTo(30, 2);
    c.Brush = TOUBrush{kBlue, bsSolid};
    const std::array<TPoint, 3> tri = {TPoint{1, 10}, TPoint{9, 10}, TPoint{5, 18}};
    c.Polygon(tri);
    c.Ellipse(20, 10, 26, 16);
    c.Font.Color = kBlue;
    c.TextOut(3, 4, "ab");
    c.Recorder = nullptr;
    c.Rectangle(0, 0, 4, 4);

    // Line, polygon, ellipse and text make four. MoveTo adds no entry of its own; its point
    // appears as the first point of the line.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].Kind, TOUCanvasCall::ckLine);
    EXPECT_EQ(calls[0].Points, (std::vector<TPoint>{{1, 2}, {30, 2}}));
    // Each entry holds the pen as it was at the time of the call, so later changes to the canvas
    // do not alter it.
    EXPECT_EQ(calls[0].Pen, (TOUPen{kRed, 3, psSolid}));
    EXPECT_EQ(calls[1].Kind, TOUCanvasCall::ckPolygon);
    EXPECT_EQ(calls[1].Points.size(), 3u);
    EXPECT_EQ(calls[1].Brush.Color, kBlue);
    EXPECT_EQ(calls[2].Kind, TOUCanvasCall::ckEllipse);
    EXPECT_EQ(calls[2].Points, (std::vector<TPoint>{{20, 10}, {26, 16}}));
    EXPECT_EQ(calls[3].Kind, TOUCanvasCall::ckText);
    EXPECT_EQ(calls[3].Text, "ab");
    EXPECT_EQ(calls[3].Points, (std::vector<TPoint>{{3, 4}}));
    EXPECT_EQ(calls[3].Font.Color, kBlue);
    // Recording does not replace drawing.
    EXPECT_EQ(c.Pixels(15, 2), kRed);
}

// Every kind of call, with clips, turns and a copy between them, so that a
// painter kept open carries nothing from one call into the next.
void PaintEveryCall(TOUCanvas& C)
{
    C.Pen = {kBlack, 3, psSolid, pecFlat};
    C.MoveTo(2, 2);
    C.LineTo(50, 30);
    C.Font = TOUFont{"Arial", -14, kBlue, fsBold, 0};
    C.Brush = {kRed, bsSolid};
    C.TextRect(TRect{10, 10, 30, 20}, 8, 8, "Clipped");
    C.Font.Orientation = 900;
    // This lies outside the clip of the TextRect above, so a clip left active would hide it.
    C.TextOut(60, 60, "Up");
    C.Font.Orientation = 0;
    C.Brush.Style = bsClear;
    // Level text right after turned text: a rotation left on the painter would show here.
    C.TextOut(4, 40, "Level");
    C.Pen = {kRed, 1, psDash};
    C.Ellipse(20, 20, 70, 50);
    // Source and target are the same canvas, so the copy must see everything painted so far, even
    // while a batch is open.
    C.CopyRect(TRect{40, 0, 60, 20}, C, TRect{0, 0, 20, 20});
    C.Pen = {kBlack, 1};
    C.Brush = {0x00FF00, bsSolid, frWinding};
    const std::vector<TPoint> star = {{40, 42}, {51, 76}, {22, 55}, {58, 55}, {29, 76}};
    C.Polygon(star);
    C.Pen = {kBlue, 4, psSolid, pecRound};
    C.MoveTo(0, 79);
    C.LineTo(79, 0);
    C.Brush = {0x808080, bsSolid};
    C.Rectangle(62, 62, 75, 75);
}

TEST_F(CanvasTest, BatchDrawsWhatSingleCallsDraw)
{
    TOUCanvas single(80, 80);
    PaintEveryCall(single);
    TOUCanvas batched(80, 80);
    {
        // The inner scope limits the batch's lifetime, so the checks after it read the picture
        // once the batch has ended.
        TOUCanvasBatch batch(batched);
        PaintEveryCall(batched);
        // Compared while the batch is still open: Image() must already show every call made so
        // far.
        EXPECT_EQ(batched.Image(), single.Image());
        // A new size inside the batch: drawing goes on on the new picture.
        batched.SetSize(90, 90);
        batched.Pen = {kRed, 3};
        batched.MoveTo(85, 10);
        batched.LineTo(85, 80);
    }
    EXPECT_EQ(batched.Pixels(85, 40), kRed);
    // The extra line is 3 wide around column 85 and stays clear of the first 80 columns, so that
    // part must still match the single calls.
    EXPECT_EQ(batched.Image().copy(0, 0, 80, 80), single.Image());
}

TEST_F(CanvasTest, TextWidthsFollowTheFontAcrossChanges)
{
    TOUCanvas c(1, 1);
    // Each later font differs from the first in one property: height, bold or family. Widths
    // remembered without regard to one of these would come out wrong.
    const std::vector<TOUFont> fonts = {
        {"Arial", -12, kBlack, 0, 0}, {"Arial", -20, kBlack, 0, 0}, {"Arial", -12, kBlack, fsBold, 0},
        {"Courier New", -12, kBlack, 0, 0}};
    // Twice round, so that the second round reads widths kept by the first.
    for (int round = 0; round < 2; ++round) {
        for (const TOUFont& f : fonts) {
            c.Font = f;
            // The literal is split after \x99 because a hex escape takes in all the hex digits
            // that follow, and the "b" of "bin" is one.
            for (const char* text : {"Wm", "Jarz\xc4\x99" "bin", "1"}) {
                const QFont q = MakeQFont(f.Name, f.Height, f.Style, false);
                EXPECT_EQ(c.TextWidth(text), QFontMetrics(q).horizontalAdvance(QString::fromUtf8(text)))
                    << f.Name << f.Height << int(f.Style) << text;
                EXPECT_EQ(c.TextHeight(text), QFontMetrics(q).height());
            }
        }
    }
}

TEST_F(CanvasTest, TextDrawnTwiceLooksAsQtDrawsIt)
{
    struct Case {
        TOUFont Font;
        bool Antialias;
        const char* Text;
    };
    // The cases cover an accented letter, underline, strike-out with smoothing and a positive
    // height, a 45 degree turn, and text with a tab and a line break.
    const std::vector<Case> cases = {
        {{"Arial", -12, kBlack, 0, 0}, false, "Jarz\xc4\x99" "bin 12"},
        {{"Tahoma", -11, kBlue, fsBold | fsUnderline, 0}, false, "Wk4 it1"},
        {{"Courier New", 14, kRed, fsItalic | fsStrikeOut, 0}, true, "Ol_pit1"},
        {{"Arial", -13, kBlack, 0, 450}, false, "skos"},
        {{"Arial", -12, kBlack, 0, 0}, false, "dwa\twiersze\nnie"},
    };
    for (const Case& k : cases) {
        QImage want(140, 80, QImage::Format_RGB32);
        want.fill(Qt::white);
        {
            QPainter p(&want);
            const QFont f = MakeQFont(k.Font.Name, k.Font.Height, k.Font.Style, k.Antialias);
            p.setRenderHint(QPainter::Antialiasing, k.Antialias);
            p.setRenderHint(QPainter::TextAntialiasing, k.Antialias);
            // Moving first and rotating second makes the text turn about (20, 40), the point later
            // given to TextOut.
            p.translate(20, 40);
            // Qt turns clockwise for positive angles and Orientation counts the other way in
            // tenths, so 450 becomes -45 degrees.
            p.rotate(-k.Font.Orientation / 10.0);
            p.setFont(f);
            p.setPen(ToQColor(k.Font.Color));
            // drawText places the baseline while TextOut places the top of the cell, so the ascent
            // is added. It is applied after the rotation and therefore runs along the turned axis.
            p.drawText(QPoint(0, QFontMetrics(f).ascent()), QString::fromUtf8(k.Text));
        }
        TOUCanvas c(140, 80);
        c.Antialiasing = k.Antialias;
        c.Font = k.Font;
        c.Brush.Style = bsClear;
        // The second time draws what the first kept.
        for (int i = 0; i < 2; ++i) {
            // Wipes the canvas's own picture, so that each round is compared with the reference on
            // its own and not on top of the first drawing.
            c.Image().fill(Qt::white);
            c.TextOut(20, 40, k.Text);
            EXPECT_EQ(c.Image(), want) << k.Text << " " << i;
        }
    }
}

}  // namespace

}  // namespace canvas_test
