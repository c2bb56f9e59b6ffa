/*
 * Checks the font helpers: point sizes to pixel heights, replacement of missing families,
 * shrinking text to a box, and drawing text or pictures aligned to a point. Size and table cases
 * work on plain values and run without Qt's application; the tests on FontsTest start it first,
 * since they measure or draw with real fonts. Those that measure real fonts depend on the families
 * installed on the machine. The drawing tests compare either whole canvases or the box of pixels
 * that differ from the white background.
 */
#include "core/draw/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <vector>

#include "tests/support/qt_env.h"
#include "tests/support/canvas_probe.h"

namespace fonts_test {

namespace {

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0x000000;

// QFont and QFontMetrics need a living QGuiApplication, so it is ensured before the body of each
// test.
class FontsTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }
};


TEST(FontHeights, PointsToCharacterHeightAt96Dpi)
{
    struct Case {
        float Points;
        int32_t Height;
    };
    // Height is points * 96 / 72, negated: 9 gives 12 and 10 gives 13.33, so 13. The last two rows
    // pin the rounding of halves to the even neighbour: 0.375 is 0.5 pixels and becomes 0, 1.125
    // is 1.5 and becomes 2.
    for (const Case& k : std::vector<Case>{
             {9, -12}, {10, -13}, {7.5f, -10}, {8, -11}, {12, -16}, {13, -17}, {0, 0}, {0.375f, 0}, {1.125f, -2}}) {
        EXPECT_EQ(PtToFontHeight(k.Points), k.Height) << k.Points;
        TOUFont f;
        SetFontSizePt(f, k.Points);
        EXPECT_EQ(f.Height, k.Height) << k.Points;
    }
}

TEST_F(FontsTest, SetFontSizePtOnAQtFontGivesThePixelSize)
{
    QFont f("Liberation Sans");
    SetFontSizePt(f, 9);
    // QFont reports a pixel size of -1 when its size was given in points, so this also shows that
    // the size is set in pixels, and as a positive number.
    EXPECT_EQ(f.pixelSize(), 12);
    SetFontSizePt(f, 7.5f);
    EXPECT_EQ(f.pixelSize(), 10);
}

// One row of the table below. The installed families are passed in, so the result does not depend
// on the machine's fonts.
struct SubstCase {
    const char* Name;
    TOUArrayOfString Installed;
    const char* Expected;
};

class SubstituteFontTest : public ::testing::TestWithParam<SubstCase> {};

TEST_P(SubstituteFontTest, PicksTheFirstInstalledAlternativeOfTheRow)
{
    const SubstCase& k = GetParam();
    EXPECT_EQ(SubstituteFontFrom(k.Name, k.Installed), k.Expected);
}

// The order of the alternatives decides, not that of the installed list: Arial with Ubuntu,
// FreeSans and Liberation Sans installed gives Liberation Sans, though it is listed last. A name
// that is installed keeps the spelling it was asked with, and one with no installed alternative
// comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, SubstituteFontTest,
    ::testing::Values(
        SubstCase{"Arial", {"Arial", "Liberation Sans"}, "Arial"},
        SubstCase{"ARIAL", {"arial"}, "ARIAL"},  // installed, names compared ignoring case
        SubstCase{"arial", {"FreeSans", "Ubuntu"}, "FreeSans"},
        SubstCase{"Arial", {"Ubuntu", "FreeSans", "Liberation Sans"}, "Liberation Sans"},
        SubstCase{"Arial", {"DejaVu Sans"}, "Arial"},
        SubstCase{"Arial", {}, "Arial"},
        SubstCase{"Courier New", {"Monospace", "Liberation Mono"}, "Liberation Mono"},
        // The metric-compatible Liberation fonts come first.
        SubstCase{"Courier New", {"Monospace", "FreeMono", "Liberation Mono"}, "Liberation Mono"},
        SubstCase{"Courier New", {"Monospace", "FreeMono"}, "FreeMono"},
        SubstCase{"Times New Roman", {"FreeSerif", "Liberation Serif"}, "Liberation Serif"},
        SubstCase{"Times New Roman", {"FreeSerif"}, "FreeSerif"},
        SubstCase{"Verdana", {"Sans", "DejaVu Sans"}, "DejaVu Sans"},
        SubstCase{"Small Fonts", {"Liberation Sans"}, "Liberation Sans"},
        SubstCase{"Tahoma", {"Liberation Sans", "DejaVu Sans"}, "Liberation Sans"},
        SubstCase{"Tahoma", {"DejaVu Sans", "Tahoma"}, "Tahoma"},
        // No font of Segoe UI's metrics: Tahoma, the dialogs' font before it.
        SubstCase{"Segoe UI", {"DejaVu Sans", "Liberation Sans", "Tahoma"}, "Tahoma"},
        // Only the row of the name is tried: Calibri's row lacks Liberation Sans.
        SubstCase{"Calibri", {"Liberation Sans"}, "Calibri"},
        SubstCase{"Comic Sans MS", {"Liberation Sans", "FreeSans"}, "Comic Sans MS"},
        SubstCase{"", {"Liberation Sans"}, ""}));

TEST_F(FontsTest, SubstituteFontUsesThePlatformFonts)
{
    const TOUArrayOfString installed = InstalledFontFamilies();
    ASSERT_FALSE(installed.empty());
    EXPECT_EQ(SubstituteFont(installed.front()), installed.front());
    const bool hasArial = std::find(installed.begin(), installed.end(), "Arial") != installed.end();
    // Without Arial the expected answer is Liberation Sans, so the machine must have one of the
    // two.
    EXPECT_EQ(SubstituteFont("Arial"), hasArial ? "Arial" : "Liberation Sans");
    EXPECT_EQ(SubstituteFont("No Such Font Family"), "No Such Font Family");
}

TEST_F(FontsTest, TheWindowsFontIsWinesTahomaWithTheLineHeightsOfWindows)
{
    // Debian's fonts-wine (scripts/setup-deps) brings the Tahoma that
    // fontconfig does not list; the application registers it.
    EXPECT_EQ(SubstituteFont("Tahoma"), "Tahoma");
    const QFont app = QGuiApplication::font();
    // QFontInfo tells the font really matched, whereas QFont::family() would only repeat the
    // request.
    EXPECT_EQ(QFontInfo(app).family().toStdString(), "Tahoma");
    EXPECT_EQ(app.pixelSize(), 11);
    // Windows' Tahoma at 8 points: 11 pixels above the baseline, 2 below.
    const QFontMetrics m(app);
    EXPECT_EQ(m.ascent(), 11);
    EXPECT_EQ(m.descent(), 2);
    EXPECT_EQ(m.height(), 13);
    // The bold face is a font of its own, wider than the regular one.
    QFont bold = app;
    bold.setBold(true);
    EXPECT_TRUE(QFontInfo(bold).bold());
    EXPECT_GT(QFontMetrics(bold).horizontalAdvance("Jarzębin"), m.horizontalAdvance("Jarzębin"));
}

TEST_F(FontsTest, TheWorkstationsFontIsWinesMSSansSerifAtItsEightPointStrike)
{
    // fonts-wine's MS Sans Serif is a bitmap strike only; it is registered
    // as it is and drawn at Windows' 8-point size.
    EXPECT_EQ(SubstituteFont("MS Sans Serif"), "MS Sans Serif");
    QFont f(FontFamilyFor("MS Sans Serif"));
    f.setPixelSize(11);
    EXPECT_EQ(QFontInfo(f).family().toStdString(), "MS Sans Serif");
    const QFontMetrics m(f);
    EXPECT_EQ(m.ascent(), 11);
    EXPECT_EQ(m.height(), 13);
    EXPECT_GT(m.horizontalAdvance("Wycisz"), 20);
}

TEST_F(FontsTest, QtFontsForNamesAndHeights)
{
    // The sign of the height is dropped for the pixel size, -15 giving 15. The last argument
    // switches smoothing: false sets the NoAntialias flag, true leaves it clear.
    const QFont f = MakeQFont("Courier New", -15, fsBold, false);
    EXPECT_EQ(f.family().toStdString(), SubstituteFont("Courier New"));
    EXPECT_EQ(f.pixelSize(), 15);
    EXPECT_TRUE(f.bold());
    // The style strategy is a set of flags, so only the bit in question is compared.
    EXPECT_EQ(f.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    const QFont smooth = MakeQFont("default", -15, 0, true);
    EXPECT_EQ(smooth.family(), QGuiApplication::font().family());
    EXPECT_EQ(smooth.styleStrategy() & QFont::NoAntialias, 0);
}

TEST_F(FontsTest, FitFontToTextShrinksJustEnough)
{
    const std::string text = "Warszawa Zachodnia";
    // A limit of 0 means that this direction is not limited.
    struct Case {
        int32_t StartHeight;
        int32_t MaxWidth;
        int32_t MaxHeight;
        int32_t Lines;
        float LineFactor;
    };
    const std::vector<Case> cases = {
        {-30, 100, 0, 1, 1.0f}, {-30, 0, 40, 2, 1.2f}, {-24, 150, 30, 1, 1.0f}, {40, 120, 0, 1, 1.0f}};
    for (const Case& k : cases) {
        TOUCanvas c(1, 1);
        c.Font.Name = "Arial";
        c.Font.Height = k.StartHeight;
        // The condition the fitted font must meet. In the second case two lines at factor 1.2 must
        // stay within 40 pixels: a text height of 16 gives 38.4 and fits, 17 gives 40.8 and does
        // not.
        auto fits = [&](const TOUCanvas& cv) {
            return (k.MaxWidth <= 0 || cv.TextWidth(text) <= k.MaxWidth) &&
                   (k.MaxHeight <= 0 || k.Lines * cv.TextHeight(text) * k.LineFactor <= k.MaxHeight);
        };
        // The start size must be too large, or the check one step larger at the end would prove
        // nothing.
        ASSERT_FALSE(fits(c));
        FitFontToText(c, text, k.MaxWidth, k.MaxHeight, k.Lines, k.LineFactor);
        EXPECT_TRUE(fits(c)) << k.StartHeight;
        // A height keeps its sign while it shrinks.
        EXPECT_EQ(c.Font.Height < 0, k.StartHeight < 0);
        // One step larger does not fit.
        TOUCanvas larger(1, 1);
        larger.Font = c.Font;
        // Moves the height away from zero whatever its sign: -12 becomes -13, and 12 becomes 13.
        larger.Font.Height += c.Font.Height < 0 ? -1 : 1;
        EXPECT_FALSE(fits(larger)) << k.StartHeight;
    }
}

TEST_F(FontsTest, FitFontToTextLimits)
{
    TOUCanvas c(1, 1);
    c.Font.Name = "Arial";
    c.Font.Height = -30;
    FitFontToText(c, "a long text that fits nowhere", 0, 0, 1, 1.0f);
    EXPECT_EQ(c.Font.Height, -30);  // no limits: nothing to fit
    FitFontToText(c, "a long text that fits nowhere", 1, 1, 1, 1.0f);
    EXPECT_EQ(c.Font.Height, -1);   // never below a magnitude of 1
    c.Font.Height = 5;
    FitFontToText(c, "a long text", 1, 0, 1, 1.0f);
    EXPECT_EQ(c.Font.Height, 1);
    // Starting at the smallest size already, the height must stay there and not step on to 0.
    FitFontToText(c, "a long text", 1, 0, 1, 1.0f);
    EXPECT_EQ(c.Font.Height, 1);
}

// Aligned text lands where plain text at the moved point lands: the width of
// the text and the height of "ABC", halves by integer division.
TEST_F(FontsTest, TextOutAlignedMovesThePoint)
{
    const std::string text = "Kraków Gł.";
    // 0 leaves the point at the left or top of the text, 1 centres the text on it, 2 puts it at
    // the right or bottom.
    for (int h = 0; h <= 2; ++h) {
        for (int v = 0; v <= 2; ++v) {
            TOUCanvas aligned(200, 80);
            aligned.Font = TOUFont{"Arial", -17, kBlack, 0, 0};
            aligned.Brush.Style = bsClear;
            // Taken before anything is drawn, so both canvases start with the same font, brush and
            // background.
            TOUCanvas plain = aligned;
            const int w = aligned.TextWidth(text);
            const int th = aligned.TextHeight("ABC");
            TextOutAligned(aligned, 100, 40, text, h, v);
            // The half is truncated before it is subtracted: a width of 61 moves the start from
            // 100 to 70. Rounding it another way would shift the text by a pixel and the images
            // would differ.
            plain.TextOut(100 - (h == 1 ? w / 2 : h == 2 ? w : 0), 40 - (v == 1 ? th / 2 : v == 2 ? th : 0), text);
            EXPECT_EQ(aligned.Image(), plain.Image()) << h << "," << v;
        }
    }
}

TEST_F(FontsTest, RightAlignedTextEndsAtThePoint)
{
    TOUCanvas c(200, 60);
    c.Font = TOUFont{"Arial", -17, kBlack, 0, 0};
    // The solid brush fills the cell behind the text, so the ink box is the measured cell and not
    // just the outline of the letters.
    c.Brush = {0x0000FF, bsSolid};
    TextOutAligned(c, 150, 50, "Peron 2", 2, 2);
    const TRect ink = InkBox(c, kWhite);
    EXPECT_EQ(ink.Right, 150);
    EXPECT_EQ(ink.Bottom, 50);
    EXPECT_EQ(ink.Left, 150 - c.TextWidth("Peron 2"));
}

TEST_F(FontsTest, TextRectAlignedIsClipped)
{
    TOUCanvas c(200, 60);
    c.Font = TOUFont{"Arial", -17, kBlack, 0, 0};
    c.Brush = {0x0000FF, bsSolid};
    // The text, centred on the middle of the clip, is larger than it in both directions, so the
    // ink must reach each edge and stop there.
    const TRect clip{60, 15, 120, 25};
    TextRectAligned(c, clip, 100, 20, "Posterunek odstępowy", 1, 1);
    EXPECT_EQ(InkBox(c, kWhite), clip);
}

TEST_F(FontsTest, DrawAlignedUsesThePictureSize)
{
    QImage pic(10, 6, QImage::Format_RGB32);
    pic.fill(Qt::black);
    struct Case {
        int H, V;
        TRect Expected;
    };
    // Offsets come from the 10 by 6 picture: centred it starts at 50 - 5 = 45 and 40 - 3 = 37,
    // right and bottom aligned at 40 and 34. Right and Bottom lie one past the last pixel.
    for (const Case& k : std::vector<Case>{{0, 0, {50, 40, 60, 46}},
                                           {1, 1, {45, 37, 55, 43}},
                                           {2, 1, {40, 37, 50, 43}},
                                           {2, 2, {40, 34, 50, 40}}}) {
        TOUCanvas c(100, 100);
        DrawAligned(c, 50, 40, pic, k.H, k.V);
        EXPECT_EQ(InkBox(c, kWhite), k.Expected) << k.H << "," << k.V;
    }
}

}  // namespace

}  // namespace fonts_test
