// Symbol drawing: role colours and blinking, the primitives (dashed lines,
// polylines, ellipses, Bezier curves, framed texts) and one placement of a
// symbol (placement matrix, size and level tests, element states, pens,
// texts), checked on pixels of an offscreen canvas; the bounding rectangle.

#include "station/draw/symbol_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/draw/fonts.h"
#include "core/view.h"
#include "tests/support/qt_env.h"
#include "tests/support/canvas_probe.h"

namespace symbol_draw_test {

namespace {

// A TColor keeps red in its low byte and blue in its high one, so 255, 65280 and 16711680 in the
// symbol lines below mean red, green and blue.
constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kCzarny = 0x000000;
constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kZielony = 0x00FF00;
constexpr TColor kNiebieski = 0xFF0000;
constexpr double kPi = std::numbers::pi;

// Text measuring and drawing need the Qt application, so it is ensured before the body of each
// test; from the second call on, EnsureQtApp finds the object and returns at once. The role, blink
// and bounds suites use no canvas and do without this fixture.
class SymbolDraw : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }
};

template <class T>
class SymbolDrawP : public ::testing::TestWithParam<T> {
protected:
    void SetUp() override { EnsureQtApp(); }
};

// A white canvas with a view centred on the world origin: world (x, y) is
// drawn at (Szer / 2 + Zoom * x, Wys / 2 - Zoom * y).
struct TScena {
    // Members are initialised in the order declared here, and M is computed from W, so W has to
    // stay above M.
    TOUCanvas C;
    TOUView W;
    TOUMatrix2D M;

    TScena(int32_t Szer, int32_t Wys, float Zoom, float Rozciag = 1.0f)
        : C(Szer, Wys), W(MakeViewRecord(0.0, 0.0, Zoom, 0.0f, Rozciag, Szer, Wys)), M(ViewToMatrix(W))
    {
    }
};

// A symbol of a version-2 file, read into a list (so that it draws with the
// list's role colours).
TSRKRysSymb& Symbol(TSRKRysListaSymb& Lista, std::vector<std::string> Linie)
{
    // The list is taken by value, so the version line is added to a copy and a caller may use its
    // lines again, as RolesFollowTheListsBackground does.
    Linie.insert(Linie.begin(), "wersja obj 2");
    // The name is built from the number of symbols already in the list, so symbols added one after
    // another get different names. The reference handed back comes from the list, which has to
    // outlive it.
    const int32_t id = Lista.DodajSymbol(Linie, "s" + std::to_string(Lista.CountAssigned()));
    return *Lista.ObjByID(id);
}

// Asks for level 0 on base 0, which selects the elements with z = 0; tests that pass no z rely on
// that being the default. SymbolLevels calls Rysuj directly because it varies the two numbers.
void RysujStan(const TSRKRysSymb& S, TScena& Sc, const TSRKRysSymbStan& Stan, double Kierunek = 0.0,
               double t = 0.0, TNXMPoint2D Poz = {})
{
    Rysuj(S, Sc.C, Sc.W, Sc.M, Poz, Kierunek, 0, 0, Stan, t);
}

// Any pixel of the colour within R pixels of (X, Y).
bool JestW(const TOUCanvas& C, int32_t X, int32_t Y, TColor Kolor, int32_t R = 1)
{
    // The search covers a square of 2R + 1 pixels a side. R = 1 forgives a rounding difference of
    // one pixel, R = 0 tests the exact pixel, and R = 5 is used with EXPECT_FALSE to show that a
    // whole area is empty.
    for (int32_t y = Y - R; y <= Y + R; ++y)
        for (int32_t x = X - R; x <= X + R; ++x)
            if (C.Pixels(x, y) == Kolor)
                return true;
    return false;
}

// Pixels along row Y from X0 to X1: '#' for the colour, '.' for anything else.
std::string Wzor(const TOUCanvas& C, int32_t Y, int32_t X0, int32_t X1, TColor Kolor = kCzarny)
{
    std::string s;
    for (int32_t x = X0; x <= X1; ++x)
        s += C.Pixels(x, Y) == Kolor ? '#' : '.';
    return s;
}

// For a horizontal line this count is its thickness in pixels, which is how the pen width test
// uses it.
int32_t IleWKolumnie(const TOUCanvas& C, int32_t X, TColor Kolor)
{
    int32_t n = 0;
    for (int32_t y = 0; y < C.Height(); ++y)
        n += C.Pixels(X, y) == Kolor;
    return n;
}

// ---- Role colours ----

struct RolaCase {
    // Jasne is the colour expected on the light background, Ciemne the one on the dark; -1 as a
    // result means no colour.
    int32_t Kolor;
    int32_t Jasne;
    int32_t Ciemne;
};

class SymbolRoles : public ::testing::TestWithParam<RolaCase> {};

// The first check comes before any UstawTlo, which pins down that a new list starts with the light
// set. The last one shows that switching to dark and back leaves nothing behind.
TEST_P(SymbolRoles, ResolvedForBothBackgrounds)
{
    const RolaCase& c = GetParam();
    TSRKRysListaSymb lista;
    EXPECT_EQ(KolorRoli(lista, c.Kolor), c.Jasne);
    UstawTlo(lista, true);
    EXPECT_EQ(KolorRoli(lista, c.Kolor), c.Ciemne);
    UstawTlo(lista, false);
    EXPECT_EQ(KolorRoli(lista, c.Kolor), c.Jasne);
}

// Codes -3 to -6 are roles and resolve by background: -3 goes from black to white, while -5 is the
// same grey on both. Other negative codes give -1, and values from 0 up are plain colours returned
// unchanged, so they do not follow the background.
INSTANTIATE_TEST_SUITE_P(Values, SymbolRoles,
                         ::testing::Values(RolaCase{-3, 0, 16777215}, RolaCase{-4, 16777215, 3684408},
                                           RolaCase{-5, 10526880, 10526880}, RolaCase{-6, 12632256, 8421504},
                                           RolaCase{-1, -1, -1}, RolaCase{-2, -1, -1}, RolaCase{-7, -1, -1},
                                           RolaCase{-1000, -1, -1}, RolaCase{0, 0, 0},
                                           RolaCase{255, 255, 255}, RolaCase{16777215, 16777215, 16777215}));

// Kolor lists the first colour, the second colour, the frequency and the phase.
struct MiganieCase {
    TSRKRysSymbKolor Kolor;
    double t;
    int32_t Wynik;
};

class SymbolBlink : public ::testing::TestWithParam<MiganieCase> {};

TEST_P(SymbolBlink, SecondColourWhileFractionAboveHalf)
{
    const MiganieCase& c = GetParam();
    TSRKRysListaSymb lista;
    EXPECT_EQ(KolorWChwili(lista, c.Kolor, c.t), c.Wynik);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SymbolBlink,
    ::testing::Values(MiganieCase{{255, -3, 1.0f, 0.0f}, 0.0, 255},      // frac(1) = 0
                      MiganieCase{{255, -3, 1.0f, 0.0f}, 0.5, 255},      // exactly a half: first colour
                      MiganieCase{{255, -3, 1.0f, 0.0f}, 0.6, 0},        // the role of the second one
                      MiganieCase{{255, -3, 1.0f, 0.0f}, 1.25, 255},
                      MiganieCase{{255, -3, 2.0f, 0.0f}, 0.3, 0},        // frac(2.6)
                      MiganieCase{{255, -3, 1.0f, 0.25f}, 0.8, 0},       // frac(1.55)
                      MiganieCase{{255, -3, 1.0f, 0.25f}, 0.6, 255},     // frac(1.35)
                      MiganieCase{{255, -2, 1.0f, 0.0f}, 0.6, 255},      // no second colour
                      MiganieCase{{-4, -4, 1.0f, 0.0f}, 0.6, 16777215},  // the same colour twice
                      MiganieCase{{-1, -2, 1.0f, 0.0f}, 0.0, -1}));

// ---- Primitives ----

struct OdcinekCase {
    // Od and Do are the x coordinates of the two ends. Dl is the length of a dash and also of the
    // gap after it, and Faza shifts the pattern in whole periods, so by 2 * Dl * Faza pixels.
    double Od;
    double Do;
    float Dl;
    float Faza;
    const char* Wzor;  // x = 10 .. 20 on row 5
};

class SymbolDashedLine : public SymbolDrawP<OdcinekCase> {};

TEST_P(SymbolDashedLine, DashesFollowLengthAndPhase)
{
    const OdcinekCase& c = GetParam();
    TOUCanvas C(30, 10);
    C.Pen.Color = kCzarny;
    RysujOdcinek(C, {c.Od, 5.0}, {c.Do, 5.0}, c.Dl, c.Faza);
    EXPECT_EQ(Wzor(C, 5, 10, 20), c.Wzor);
    // Nothing else is drawn.
    const std::string wzor = c.Wzor;
    // Wzor sees one stretch of one row; comparing the count over the whole canvas with the number
    // of '#' catches stray pixels elsewhere.
    EXPECT_EQ(CountColour(C, kCzarny), static_cast<int>(std::count(wzor.begin(), wzor.end(), '#')));
}

// In the notes m is the shift in dash lengths, 2 * Faza, brought down by 2 where a dash would
// otherwise be missed at the start. For Faza = 0.75 it is 1.5 - 2 = -0.5, so with dashes of 4 the
// first runs from -2 to 2 and shows two pixels, and the next from 6 to 10. A dash leaves out its
// end pixel, which is why x = 20 stays empty in the solid case.
INSTANTIATE_TEST_SUITE_P(
    Values, SymbolDashedLine,
    ::testing::Values(OdcinekCase{10, 20, 0.0f, 0.0f, "##########."},   // solid
                      OdcinekCase{10, 20, 0.7f, 0.5f, "##########."},   // too short a dash: solid
                      OdcinekCase{10, 20, 4.0f, 0.0f, "####....##."},   // dashes 0-4 and 8-10
                      OdcinekCase{10, 20, 4.0f, 0.5f, "....####..."},   // m = 1: the first dash 4-8
                      OdcinekCase{10, 20, 4.0f, 1.5f, "....####..."},   // whole periods do not count
                      OdcinekCase{10, 20, 4.0f, -0.25f, "##....####."}, // m = -0.5
                      OdcinekCase{10, 20, 4.0f, 0.75f, "##....####."},  // m = 1.5, less 2
                      OdcinekCase{20, 10, 4.0f, 0.0f, ".##....####"},   // the pattern starts at P
                      OdcinekCase{10.6, 20.6, 4.0f, 0.0f, ".####....##"}, // dash ends rounded
                      OdcinekCase{15, 15, 4.0f, 0.0f, "..........."},   // zero length: nothing
                      OdcinekCase{15, 15, 0.0f, 0.0f, "..........."}));

TEST_F(SymbolDraw, PolylineDashesRunOnAcrossCorners)
{
    TOUCanvas C(30, 30);
    C.Pen.Color = kCzarny;
    C.Brush.Style = bsClear;
    // 6 pixels right, then 10 down; dashes of 4 on the 16 pixels of path.
    RysujLamana(C, {{10, 10}, {16, 10}, {16, 20}}, 4.0f, 0.0f);
    // The first dash takes x = 10 to 13. The corner pixel (16, 10) is at 6 along the path, inside
    // the gap from 4 to 8.
    EXPECT_EQ(Wzor(C, 10, 10, 16), "####...");
    std::string pion;
    for (int32_t y = 10; y <= 20; ++y)
        pion += C.Pixels(16, y) == kCzarny ? '#' : '.';
    // Pixel (16, y) lies at y - 4 along the path, so the dash from 8 to 12 covers y = 12 to 15. If
    // the pattern started afresh at the corner, the column would read "####....##." instead.
    EXPECT_EQ(pion, "..####.....");  // path 6-8 gap, 8-12 dash, 12-16 gap
}

struct LamanaCase {
    bool Pedzel;
    TNXMArrayOfPoint2D Punkty;
    bool Wypelniona;
    bool Zamknieta;
};

class SymbolPolyline : public SymbolDrawP<LamanaCase> {};

// Three probes tell the cases apart: the middle for the fill, the top edge for the outline, and
// the left edge, which is present either because the points return to the start or because a brush
// turns the path into a closed shape.
TEST_P(SymbolPolyline, FilledAndClosedOnlyWithABrush)
{
    const LamanaCase& c = GetParam();
    TOUCanvas C(40, 40);
    C.Pen.Color = kNiebieski;
    C.Brush.Color = kCzerwony;
    C.Brush.Style = c.Pedzel ? bsSolid : bsClear;
    RysujLamana(C, c.Punkty, 0.0f, 0.0f);
    EXPECT_EQ(C.Pixels(20, 20), c.Wypelniona ? kCzerwony : kBialy);
    EXPECT_EQ(C.Pixels(20, 10), kNiebieski);  // top edge
    EXPECT_EQ(C.Pixels(10, 20), c.Zamknieta ? kNiebieski : kBialy);  // the closing edge
    // Both styles must be as the caller left them, since the next primitive is drawn with the same
    // canvas.
    EXPECT_EQ(C.Pen.Style, psSolid);
    EXPECT_EQ(C.Brush.Style, c.Pedzel ? bsSolid : bsClear);
}

const TNXMArrayOfPoint2D kKwadrat = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
// Repeating the first point makes the left edge part of the path, so it is drawn even with a clear
// brush.
const TNXMArrayOfPoint2D kKwadratZamkniety = {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10}};

INSTANTIATE_TEST_SUITE_P(Values, SymbolPolyline,
                         ::testing::Values(LamanaCase{false, kKwadrat, false, false},
                                           LamanaCase{true, kKwadrat, true, true},
                                           LamanaCase{false, kKwadratZamkniety, false, true},
                                           LamanaCase{true, kKwadratZamkniety, true, true}));

TEST_F(SymbolDraw, EqualAxesWithoutDashUseTheCanvasEllipse)
{
    for (bool pedzel : {false, true}) {
        TOUCanvas a(80, 80);
        TOUCanvas b(80, 80);
        for (TOUCanvas* c : {&a, &b}) {
            c->Pen.Color = kCzarny;
            c->Brush.Color = kCzerwony;
            c->Brush.Style = pedzel ? bsSolid : bsClear;
        }
        // Axes of 20 and 20.1 count as equal: radius round(20.05) = 20.
        RysujElipse(a, {40.4, 39.6}, {20.0, 0.0}, {0.0, 20.1}, 0.0f, 0.0f);
        // The centre (40.4, 39.6) rounds to (40, 40). The right and bottom of the rectangle lie
        // one past the last pixel, hence 40 + 20 + 1 = 61.
        b.Ellipse(20, 20, 61, 61);
        EXPECT_TRUE(a.Image() == b.Image()) << pedzel;
        // Two blank canvases would also compare equal, so the outline is counted to show that
        // something was drawn.
        EXPECT_GT(CountColour(a, kCzarny), 100);
    }
}

TEST_F(SymbolDraw, DashedOrUnequalEllipsesArePolygons)
{
    TOUCanvas pelny(80, 80);
    pelny.Pen.Color = kCzarny;
    RysujElipse(pelny, {40, 40}, {20, 0}, {0, 20}, 0.0f, 0.0f);
    TOUCanvas kreski(80, 80);
    kreski.Pen.Color = kCzarny;
    RysujElipse(kreski, {40, 40}, {20, 0}, {0, 20}, 3.0f, 0.0f);
    const int32_t n = CountColour(pelny, kCzarny);
    const int32_t k = CountColour(kreski, kCzarny);
    // Dashes and gaps have equal length, so about half of the full outline should remain. The wide
    // limits of a quarter and three quarters allow for the two outlines being rasterised in
    // different ways and for a pattern that does not close evenly.
    EXPECT_GT(k, n / 4);
    EXPECT_LT(k, n * 3 / 4);
    EXPECT_TRUE(JestW(kreski, 60, 40, kCzarny, 0));  // the first dash starts at centre + e1

    TOUCanvas owal(80, 80);
    owal.Pen.Color = kCzarny;
    owal.Brush.Style = bsClear;
    RysujElipse(owal, {40, 40}, {30, 0}, {0, 10}, 0.0f, 0.0f);
    EXPECT_TRUE(JestW(owal, 70, 40, kCzarny));
    EXPECT_TRUE(JestW(owal, 10, 40, kCzarny));
    EXPECT_TRUE(JestW(owal, 40, 30, kCzarny));
    EXPECT_TRUE(JestW(owal, 40, 50, kCzarny));
    // An 11 by 11 square around the centre holds no ink, so the oval is an outline and not a
    // filled shape.
    EXPECT_FALSE(JestW(owal, 40, 40, kCzarny, 5));
    // Half axes of 30 and 10 give x from 10 to 70 and y from 30 to 50; InkBox returns right and
    // bottom one past the last pixel.
    EXPECT_EQ(InkBox(owal, kBialy), (TRect{10, 30, 71, 51}));
}

struct ElipsaLiniaCase {
    TNXMPoint2D E1;
    TNXMPoint2D E2;
    TRect Slad;  // InkBox of what is drawn
};

class SymbolEllipseLine : public SymbolDrawP<ElipsaLiniaCase> {};

// A zero axis flattens the ellipse to a stroke from the centre minus the other axis to the centre
// plus it. Nothing may be filled, which the red brush would show.
TEST_P(SymbolEllipseLine, OneZeroAxisGivesALine)
{
    const ElipsaLiniaCase& c = GetParam();
    TOUCanvas C(40, 40);
    C.Pen.Color = kCzarny;
    C.Brush.Color = kCzerwony;
    RysujElipse(C, {20, 20}, c.E1, c.E2, 0.0f, 0.0f);
    EXPECT_EQ(InkBox(C, kBialy), c.Slad);
    EXPECT_EQ(CountColour(C, kCzerwony), 0);
}

// The stroke leaves out its end pixel: with an axis of 5 it covers x = 15 to 24, so the right edge
// is 25 and not 26. With both axes zero nothing is drawn, and InkBox then gives the canvas size
// for left and top and 0 for right and bottom.
INSTANTIATE_TEST_SUITE_P(Values, SymbolEllipseLine,
                         ::testing::Values(ElipsaLiniaCase{{5, 0}, {0, 0}, TRect{15, 20, 25, 21}},
                                           ElipsaLiniaCase{{0, 0}, {0, 6}, TRect{20, 14, 21, 26}},
                                           ElipsaLiniaCase{{0, 0}, {0, 0}, TRect{40, 40, 0, 0}}));

TEST_F(SymbolDraw, BezierIsNeverFilledAndRunsFromItsEnd)
{
    TOUCanvas C(60, 60);
    C.Pen.Color = kCzarny;
    C.Brush.Color = kCzerwony;
    C.Brush.Style = bsSolid;
    // The brush is solid and red on purpose, so that any filling would be counted; its style must
    // also be unchanged after the call.
    RysujBezier(C, {10, 50}, {10, 10}, {50, 10}, {50, 50}, 0.0f, 0.0f);
    EXPECT_EQ(CountColour(C, kCzerwony), 0);
    EXPECT_EQ(C.Brush.Style, bsSolid);
    EXPECT_GT(CountColour(C, kCzarny), 60);
    // The samples go from P3 to P0 and a line leaves out its end.
    EXPECT_EQ(C.Pixels(50, 50), kCzarny);
    EXPECT_EQ(C.Pixels(10, 50), kBialy);
    // At t = 0.5 the point is (P0 + 3 P1 + 3 P2 + P3) / 8: x = (10 + 30 + 150 + 50) / 8 = 30 and y
    // = (50 + 30 + 30 + 50) / 8 = 20.
    EXPECT_TRUE(JestW(C, 30, 20, kCzarny));  // the top of the arch at t = 0.5
    EXPECT_FALSE(JestW(C, 30, 35, kCzarny, 5));
}

TEST_F(SymbolDraw, BezierDashesAlongTheCurve)
{
    TOUCanvas C(60, 20);
    C.Pen.Color = kCzarny;
    // A straight curve from 50 down to 10 (sampled from its end).
    RysujBezier(C, {10, 10}, {20, 10}, {40, 10}, {50, 10}, 4.0f, 0.0f);
    // Measured from x = 50, the first dash takes 50 down to 47, the gap 46 to 43, and the next
    // dash 42 to 39. A pattern counted from P0 would put its dashes at other pixels.
    EXPECT_EQ(Wzor(C, 10, 39, 50), "####....####");
}

struct TekstCase {
    // For both alignments -1 puts the left or top edge of the box at the point, 0 its middle, and
    // 1 its right or bottom edge.
    int32_t Ah;
    int32_t Av;
};

class SymbolTextAlign : public SymbolDrawP<TekstCase> {};

TEST_P(SymbolTextAlign, BoxPlacedByAlignment)
{
    const TekstCase& c = GetParam();
    TOUCanvas C(200, 100);
    C.Font.Name = "Arial";
    C.Font.Height = -20;
    C.Font.Color = kZielony;
    C.Brush.Color = kZielony;  // text on its own colour: the box is all green
    const std::string tekst = "HHH";
    const int32_t w = C.TextWidth(tekst);
    const int32_t h = C.TextHeight(tekst);
    // Without a usable font the text could measure next to nothing and the box checks would prove
    // little, so the test stops here.
    ASSERT_GT(w, 10);
    ASSERT_GT(h, 10);
    RysujTekst(C, {100.4, 50.5}, tekst, c.Ah, c.Av, -1);
    // Half the size is taken in whole pixels before it is multiplied. A width of 41 aligned right
    // gives 100 - 2 * 20 = 60, one pixel off what 100 - 41 would give. The y of 50.5 is expected
    // to land on 50, not 51.
    const int32_t l = 100 - (c.Ah + 1) * (w / 2);
    const int32_t t = 50 - (c.Av + 1) * (h / 2);
    EXPECT_EQ(InkBox(C, kBialy), (TRect{l, t, l + w, t + h}));
    EXPECT_EQ(CountColour(C, kZielony), w * h);
}

INSTANTIATE_TEST_SUITE_P(Values, SymbolTextAlign,
                         ::testing::Values(TekstCase{-1, -1}, TekstCase{0, 0}, TekstCase{1, 1}, TekstCase{-1, 1},
                                           TekstCase{1, -1}, TekstCase{0, 1}));

TEST_F(SymbolDraw, TextFrameSurroundsTheBoxAndSettingsComeBack)
{
    TOUCanvas C(200, 100);
    C.Font.Name = "Arial";
    C.Font.Height = -20;
    C.Font.Color = kZielony;
    C.Brush.Color = kZielony;
    C.Pen.Color = kCzerwony;
    const int32_t w = C.TextWidth("HH");
    const int32_t h = C.TextHeight("HH");
    // The last argument is the frame's colour, and -1 in the other text tests means no frame. The
    // red pen set above must not appear in the picture and must still be set afterwards.
    RysujTekst(C, {50, 30}, "HH", -1, -1, kNiebieski);
    EXPECT_EQ(C.Pixels(50, 30), kNiebieski);          // the frame's top left
    EXPECT_EQ(C.Pixels(50 + w, 31), kNiebieski);      // right edge, just outside the box
    EXPECT_EQ(C.Pixels(51, 30 + h), kNiebieski);      // bottom edge
    EXPECT_EQ(C.Pixels(50, 30 + h - 1), kNiebieski);  // left edge
    EXPECT_EQ(C.Pixels(51, 31), kZielony);
    // The frame covers the first column and row of the box but runs just outside it on the right
    // and at the bottom, so the ink is one pixel wider and higher than the text box.
    EXPECT_EQ(InkBox(C, kBialy), (TRect{50, 30, 51 + w, 31 + h}));
    EXPECT_EQ(C.Pen.Color, kCzerwony);
    EXPECT_EQ(C.Brush.Style, bsSolid);
}

struct TekstPozaCase {
    double X;
    double Y;
    bool Pisany;
};

class SymbolTextOffCanvas : public SymbolDrawP<TekstPozaCase> {};

TEST_P(SymbolTextOffCanvas, WrittenOnlyWhenTheBoxTouchesTheCanvas)
{
    const TekstPozaCase& c = GetParam();
    TOUCanvas C(100, 50);
    C.Font.Name = "Arial";
    C.Font.Height = -20;
    const int32_t w = C.TextWidth("HH");
    const int32_t h = C.TextHeight("HH");
    // The cases give the box's left and top edges in multiples of its size.
    const double x = c.X * w;
    const double y = c.Y * h;
    // Writing text moves PenPos, so a marker position that survives the call means that nothing
    // was written. Pixels could not show this for a text lying off the canvas.
    C.PenPos = {-7, -7};
    RysujTekst(C, {x, y}, "HH", -1, -1, -1);
    EXPECT_EQ(!(C.PenPos == TPoint{-7, -7}), c.Pisany);
}

// At -1.0 the box ends exactly at the canvas edge and counts as outside; at -0.9 a tenth of it
// still reaches in, and the text is written.
INSTANTIATE_TEST_SUITE_P(Values, SymbolTextOffCanvas,
                         ::testing::Values(TekstPozaCase{-1.0, 0.0, false}, TekstPozaCase{-0.9, 0.0, true},
                                           TekstPozaCase{0.0, -1.0, false}, TekstPozaCase{0.0, -0.9, true},
                                           TekstPozaCase{0.0, 0.0, true}));

TEST_F(SymbolDraw, TextOutsideToTheRightOrBelowIsNotWritten)
{
    TOUCanvas C(100, 50);
    C.Font.Name = "Arial";
    C.Font.Height = -20;
    for (TNXMPoint2D p : {TNXMPoint2D{100, 10}, TNXMPoint2D{10, 50}, TNXMPoint2D{99, 49}}) {
        C.PenPos = {-7, -7};
        RysujTekst(C, p, "HH", -1, -1, -1);
        // Positions 100 and 50 are one past the last column and row of a 100 by 50 canvas, so
        // those two texts are skipped. The point (99, 49) still shares one pixel with the canvas,
        // and x = 99 singles it out as the written case.
        EXPECT_EQ(C.PenPos == (TPoint{-7, -7}), p.x != 99) << p.x << "," << p.y;
    }
}

// ---- One placement ----

struct MalyCase {
    double Dlugosc;
    float Zoom;
    bool Rysowany;
};

class SymbolTooSmall : public SymbolDrawP<MalyCase> {};

TEST_P(SymbolTooSmall, DrawnOnlyAboveOnePixel)
{
    const MalyCase& c = GetParam();
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {"plinia a 2 0 0 " + std::to_string(c.Dlugosc) + " 0 c=0"});
    TScena sc(200, 200, c.Zoom);
    // Placed so that the start falls at x = 100.3: even a line of half a
    // pixel covers pixel 100.
    Rysuj(s, sc.C, sc.W, sc.M, {0.3 / c.Zoom, 0.0}, 0.0, 0, 0, s.StanDomyslny(), 0.0);
    EXPECT_EQ(sc.C.Pixels(100, 100) == kCzarny, c.Rysowany);
}

// Length times zoom gives the size in pixels: 0.1 * 5 = 0.5 and 0.15 * 5 = 0.75 are skipped, 0.3 *
// 5 = 1.5 and 0.1 * 20 = 2 are drawn. The same 0.1 line in two cases shows that the size on screen
// decides, not the size in the world.
INSTANTIATE_TEST_SUITE_P(Values, SymbolTooSmall,
                         ::testing::Values(MalyCase{0.1, 5.0f, false}, MalyCase{0.1, 20.0f, true},
                                           MalyCase{0.3, 5.0f, true}, MalyCase{0.15, 5.0f, false}));

struct LustroCase {
    const char* Linia;
    float SkalaX;
    float SkalaY;
    TPoint Jest;
    TPoint Brak;
};

class SymbolMirrored : public SymbolDrawP<LustroCase> {};

// A negative scale mirrors the placement; it is as large as before.
TEST_P(SymbolMirrored, MirroredPlacementIsDrawn)
{
    const LustroCase& c = GetParam();
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {std::string("plinia a 2 ") + c.Linia + " c=0"});
    TScena sc(200, 200, 10.0f);
    TSRKRysSymbStan stan = s.StanDomyslny();
    stan.SkalaX = c.SkalaX;
    stan.SkalaY = c.SkalaY;
    RysujStan(s, sc, stan);
    EXPECT_EQ(sc.C.Pixels(c.Jest.X, c.Jest.Y), kCzarny);
    EXPECT_EQ(sc.C.Pixels(c.Brak.X, c.Brak.Y), kBialy);
}

// World y points up, so the line to (0, 4) would normally pass through (100, 80); with SkalaY = -1
// it runs down through (100, 120). A size test that took the sign of the scale into account would
// drop these placements altogether.
INSTANTIATE_TEST_SUITE_P(Values, SymbolMirrored,
                         ::testing::Values(LustroCase{"0 0 0 4", 1.0f, -1.0f, {100, 120}, {100, 80}},
                                           LustroCase{"0 0 4 0", -1.0f, 1.0f, {80, 100}, {120, 100}},
                                           LustroCase{"0 0 4 0", -1.0f, -1.0f, {80, 100}, {120, 100}}));

struct TekstProgCase {
    int32_t Rozmiar;
    float Zoom;
    bool Rysowany;
};

// The text is red on red, so the pixel at its top left corner is red whenever the text is drawn,
// whether or not a letter covers it.
class SymbolTextThreshold : public SymbolDrawP<TekstProgCase> {};

TEST_P(SymbolTextThreshold, SmallTextsSkippedAtLowScales)
{
    const TekstProgCase& c = GetParam();
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s =
        Symbol(lista, {"tekst t HH 0 0 c=255 bc=255 ah=-1 av=-1 fs=" + std::to_string(c.Rozmiar)});
    TScena sc(200, 200, c.Zoom);
    RysujStan(s, sc, s.StanDomyslny());
    EXPECT_EQ(sc.C.Pixels(100, 100) == kCzerwony, c.Rysowany);
}

// The least scale depends on the font size and is not a fixed product of the two: size 10 appears
// from 5, size 3 from 14 and size 20 from 0.5. Each of these has a partner just below its limit
// that is not drawn.
INSTANTIATE_TEST_SUITE_P(Values, SymbolTextThreshold,
                         ::testing::Values(TekstProgCase{10, 5.0f, true}, TekstProgCase{10, 4.9f, false},
                                           TekstProgCase{3, 14.0f, true}, TekstProgCase{3, 13.9f, false},
                                           TekstProgCase{5, 14.0f, true}, TekstProgCase{20, 0.5f, true},
                                           TekstProgCase{20, 0.45f, false}));

TEST_F(SymbolDraw, SmallTextDrawnAtItsOwnSize)
{
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {"tekst t HH 0 0 c=255 bc=255 ah=-1 av=-1 fs=3"});
    TScena sc(200, 200, 14.0f);
    RysujStan(s, sc, s.StanDomyslny());
    TOUCanvas wzor(10, 10);
    wzor.Font.Name = "Arial";
    wzor.Font.Height = PtToFontHeight(3);
    const int32_t h3 = wzor.TextHeight("HH");
    const int32_t w3 = wzor.TextWidth("HH");
    wzor.Font.Height = PtToFontHeight(5);
    // If sizes 3 and 5 measured the same, the box below could not tell whether the small text had
    // been enlarged, so the test insists on a difference first.
    ASSERT_NE(wzor.TextHeight("HH"), h3);
    EXPECT_EQ(InkBox(sc.C, kBialy), (TRect{100, 100, 100 + w3, 100 + h3}));
}

struct BezKoloruCase {
    const char* KolorTekstu;
    bool CalyCzerwony;
};

class SymbolTextColour : public SymbolDrawP<BezKoloruCase> {};

// The colour "u" leaves the text without one. The text then merges with its red background, so the
// box is uniformly red, while with colour 0 the black letters break it.
TEST_P(SymbolTextColour, TextWithoutColourIsWrittenInItsBackground)
{
    const BezKoloruCase& c = GetParam();
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(
        lista, {std::string("tekst t HHHH 0 0 bc=255 rc=0 ah=-1 av=-1 fs=20 c=") + c.KolorTekstu});
    TScena sc(300, 200, 10.0f);
    RysujStan(s, sc, s.StanDomyslny());
    TOUCanvas wzor(10, 10);
    wzor.Font.Name = "Arial";
    wzor.Font.Height = PtToFontHeight(20);
    const int32_t w = wzor.TextWidth("HHHH");
    const int32_t h = wzor.TextHeight("HHHH");
    const int32_t l = 150;
    const int32_t t = 100;
    bool caly = true;
    // The loops start one pixel in because the black frame covers the first row and column of the
    // box.
    for (int32_t y = t + 1; y < t + h; ++y)
        for (int32_t x = l + 1; x < l + w; ++x)
            caly = caly && sc.C.Pixels(x, y) == kCzerwony;
    EXPECT_EQ(caly, c.CalyCzerwony);
    // The frame shows either way.
    EXPECT_EQ(sc.C.Pixels(l + w, t + 1), kCzarny);
    EXPECT_EQ(sc.C.Pixels(l + 1, t + h), kCzarny);
}

INSTANTIATE_TEST_SUITE_P(Values, SymbolTextColour,
                         ::testing::Values(BezKoloruCase{"u", true}, BezKoloruCase{"0", false}));

struct SkazenieCase {
    const char* Info;
    double Kierunek;
    TPoint Jest;  // a pixel 80 % along the x line
    TPoint Brak;
};

class SymbolStretchedView : public SymbolDrawP<SkazenieCase> {};

TEST_P(SymbolStretchedView, KeepsItsShapeUnlessSkazenie)
{
    const SkazenieCase& c = GetParam();
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {std::string("info ") + c.Info, "plinia x 2 0 0 4 0 c=0"});
    TScena sc(300, 300, 10.0f, 2.0f);
    RysujStan(s, sc, s.StanDomyslny(), c.Kierunek);
    EXPECT_TRUE(JestW(sc.C, c.Jest.X, c.Jest.Y, kCzarny));
    EXPECT_FALSE(JestW(sc.C, c.Brak.X, c.Brak.Y, kCzarny));
}

// The view doubles x on screen. The probe is 32 pixels along a line kept at 40, or 64 along one
// stretched to 80. At 45 degrees the x axis points on screen along (2, 1), so with osglowna=x the
// probe is at 150 + 32 * 2 / 2.236 = 179 and 150 - 32 / 2.236 = 136. Without it the y axis points
// along (-2, 1) and x is set square to that, along (1, 2), giving (164, 121).
INSTANTIATE_TEST_SUITE_P(
    Values, SymbolStretchedView,
    ::testing::Values(
        // Direction 0: 40 pixels long when the shape is kept, 80 when stretched.
        SkazenieCase{"skazenie=0", 0.0, {182, 150}, {196, 150}},
        SkazenieCase{"skazenie=0 osglowna=x", 0.0, {182, 150}, {196, 150}},
        SkazenieCase{"skazenie=1", 0.0, {214, 150}, {232, 150}},
        // At 45 degrees the main axis decides: x keeps the screen direction
        // of the stretched x axis, y that of the stretched y axis.
        SkazenieCase{"skazenie=0 osglowna=x", kPi / 4, {179, 136}, {164, 121}},
        SkazenieCase{"skazenie=0", kPi / 4, {164, 121}, {179, 136}},
        SkazenieCase{"skazenie=1", kPi / 4, {195, 127}, {164, 121}}));

struct PoziomCase {
    int32_t Poziom;
    int32_t Bazowy;
    bool Czerwony;  // level 0
    bool Niebieski; // level 1
};

class SymbolLevels : public SymbolDrawP<PoziomCase> {};

TEST_P(SymbolLevels, OnlyTheElementsOfTheAskedLevel)
{
    const PoziomCase& c = GetParam();
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {"plinia a 2 0 0 4 0 c=255 z=0", "kolo b 0 2 1 c=16711680 z=1",
                                          "bezier c 0 -1 1 -1 2 -1 3 -1 c=16711680 z=1"});
    TScena sc(200, 200, 10.0f);
    Rysuj(s, sc.C, sc.W, sc.M, {}, 0.0, c.Poziom, c.Bazowy, s.StanDomyslny(), 0.0);
    EXPECT_EQ(CountColour(sc.C, kCzerwony) > 0, c.Czerwony);
    // Both blue elements have to be there: (100, 70) is the top of the circle and (120, 110) lies
    // on the curve, so a level test missing from one kind of element would show.
    EXPECT_EQ(JestW(sc.C, 100, 70, kNiebieski) && JestW(sc.C, 120, 110, kNiebieski), c.Niebieski);
    // MaPoziom has to agree with what Rysuj puts on the canvas.
    EXPECT_EQ(MaPoziom(s, c.Poziom, c.Bazowy), c.Czerwony || c.Niebieski);
}

// An element is drawn when its z equals Poziom - Bazowy. So 5 on 4 and 0 on -1 both select z = 1,
// while 6 on 4 and 3 on 4 ask for 2 and -1, which no element has.
INSTANTIATE_TEST_SUITE_P(Values, SymbolLevels,
                         ::testing::Values(PoziomCase{4, 4, true, false}, PoziomCase{5, 4, false, true},
                                           PoziomCase{6, 4, false, false}, PoziomCase{3, 4, false, false},
                                           PoziomCase{0, -1, false, true}, PoziomCase{-2, -2, true, false}));

TEST_F(SymbolDraw, ElementsTakeTheirStateOrTheDefaultWhenTheStateIsShort)
{
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s =
        Symbol(lista, {"plinia a 2 0 0 4 0 c=0", "plinia b 2 0 2 4 2 c=0", "kolo k 0 -3 1 c=0 bc=u"});
    TSRKRysSymbStan stan = s.StanDomyslny();
    // "*" reaches all the elements, so b is red in the state too until the resize below cuts its
    // entry off. That is what makes a black b proof of the default being used.
    s.UstawKolorPiora(stan, "*", 255, -2, 1.0f, 0.0f);
    s.UstawKolorPedzla(stan, "k", 65280, -2, 1.0f, 0.0f);
    stan.PLinie.resize(1);
    TScena sc(200, 200, 10.0f);
    RysujStan(s, sc, stan);
    EXPECT_EQ(sc.C.Pixels(120, 100), kCzerwony);  // a: from the state
    EXPECT_EQ(sc.C.Pixels(120, 80), kCzarny);     // b: the state has no entry
    EXPECT_EQ(sc.C.Pixels(100, 130), kZielony);   // k: filled from the state
    EXPECT_TRUE(JestW(sc.C, 110, 130, kCzerwony));

    // Everything missing: all from the default state.
    TScena sc2(200, 200, 10.0f);
    RysujStan(s, sc2, TSRKRysSymbStan{});
    EXPECT_EQ(sc2.C.Pixels(120, 100), kCzarny);
    EXPECT_EQ(sc2.C.Pixels(100, 130), kBialy);
    EXPECT_EQ(CountColour(sc2.C, kCzerwony), 0);
}

TEST_F(SymbolDraw, ElementWithoutAnyColourIsSkipped)
{
    TSRKRysListaSymb lista;
    // The path is a closed square, so (120, 80) lies in its fill and (120, 100) on its bottom
    // edge.
    const TSRKRysSymb& s = Symbol(lista, {"plinia a 5 0 0 4 0 4 4 0 4 0 0 c=0 bc=255 g=-3"});
    TSRKRysSymbStan stan = s.StanDomyslny();
    TScena sc(200, 200, 10.0f);
    RysujStan(s, sc, stan);
    EXPECT_EQ(sc.C.Pixels(120, 80), kCzerwony);
    EXPECT_EQ(sc.C.Pixels(120, 100), kCzarny);
    // Taking away the pen colour must remove the outline but keep the fill. Once the brush has no
    // colour either, the element leaves no mark at all.
    s.UstawKolorPiora(stan, "a", -1, -2, 1.0f, 0.0f);
    TScena sc2(200, 200, 10.0f);
    RysujStan(s, sc2, stan);
    EXPECT_EQ(sc2.C.Pixels(120, 80), kCzerwony);
    EXPECT_EQ(CountColour(sc2.C, kCzarny), 0);
    s.UstawKolorPedzla(stan, "a", -7, -2, 1.0f, 0.0f);  // no role: no colour
    TScena sc3(200, 200, 10.0f);
    RysujStan(s, sc3, stan);
    EXPECT_EQ(CountColour(sc3.C, kBialy), 200 * 200);
}

TEST_F(SymbolDraw, CanvasSettingsComeBackAfterAPlacement)
{
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {"info skazenie=1", "plinia a 3 0 0 2 0 2 2 c=255 bc=65280 g=0.2",
                                          "kolo k 0 0 1 c=0 bc=t g=-3 pd=0.2",
                                          "bezier b 0 0 1 1 2 1 3 0 c=o g=-2",
                                          "tekst t \"S 1\" 0 -1 c=ozn bc=tło rc=0 fs=8 styl=biu font=\"Courier New\""});
    TScena sc(200, 200, 30.0f);
    TOUCanvas& C = sc.C;
    // The pen, brush and font get values unlike those the symbol uses, so a setting left over from
    // any of its elements shows up as a difference. The symbol holds one element of each kind for
    // the same reason.
    C.Pen = TOUPen{0x123456, 3, psDot};
    C.Brush = TOUBrush{0x654321, bsClear};
    C.Font.Name = "default";
    C.Font.Height = -20;
    C.Font.Color = 0x00AA00;
    C.Font.Style = fsStrikeOut;
    C.Font.Orientation = 900;
    const TOUPen pen = C.Pen;
    const TOUBrush brush = C.Brush;
    const TOUFont font = C.Font;
    RysujStan(s, sc, s.StanDomyslny());
    EXPECT_EQ(C.Pen, pen);
    EXPECT_EQ(C.Brush, brush);
    EXPECT_EQ(C.Font, font);
    // These counts show that drawing took place; a call that did nothing would also leave the
    // settings intact.
    EXPECT_GT(CountColour(C, kCzerwony), 0);
    EXPECT_GT(CountColour(C, kZielony), 0);
    EXPECT_GT(CountColour(C, kCzarny), 0);
}

TEST_F(SymbolDraw, DefaultDrawingIsTheDefaultStateAtTimeZero)
{
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {"plinia a 2 0 0 4 0 c=0", "kolo k 0 2 1 c=o bc=wyg"});
    TScena a(200, 200, 10.0f);
    TScena b(200, 200, 10.0f);
    RysujDomyslnie(s, a.C, a.W, a.M, {1.0, 1.0}, 0.5, 7, 7);
    Rysuj(s, b.C, b.W, b.M, {1.0, 1.0}, 0.5, 7, 7, s.StanDomyslny(), 0.0);
    EXPECT_TRUE(a.C.Image() == b.C.Image());
    // Identical blank pictures would pass the comparison, so the circle's fill is looked for as
    // well.
    EXPECT_GT(CountColour(a.C, 12632256), 0);
}

struct PunktyCase {
    float Kat;
    float ESkalaX;
    float RozciagX;
    float SkalaX;
    double Kierunek;
    TPoint Jest;
    TPoint Brak;
};

class SymbolPointSteps : public SymbolDrawP<PunktyCase> {};

// The line from (1, 0) to (3, 0) with its pivot at (1, 0), at a scale of 10.
TEST_P(SymbolPointSteps, StretchThenOwnScaleAndRotationThenPlacement)
{
    const PunktyCase& c = GetParam();
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {"plinia a 2 1 0 3 0 c=0 ox=1 oy=0"});
    TSRKRysSymbStan stan = s.StanDomyslny();
    stan.PLinie[0].Kat = c.Kat;
    stan.PLinie[0].SkalaX = c.ESkalaX;
    stan.RozciagX = c.RozciagX;
    stan.SkalaX = c.SkalaX;
    TScena sc(200, 200, 10.0f);
    RysujStan(s, sc, stan, c.Kierunek);
    EXPECT_EQ(sc.C.Pixels(c.Jest.X, c.Jest.Y), kCzarny);
    EXPECT_EQ(sc.C.Pixels(c.Brak.X, c.Brak.Y), kBialy);
}

// The untouched line covers x = 110 to 130. RozciagX = 1 moves points away from zero by 1, giving
// (2, 0) to (4, 0), while the pivot stays at (1, 0). In the fifth case the quarter turn then gives
// (1, 1) to (1, 3), so (110, 75) is black and (110, 95) white. Turning before stretching would put
// the line at x = 120 and fail.
INSTANTIATE_TEST_SUITE_P(
    Values, SymbolPointSteps,
    ::testing::Values(PunktyCase{0.0f, 1.0f, 0.0f, 1.0f, 0.0, {125, 100}, {135, 100}},
                      PunktyCase{float(kPi / 2), 1.0f, 0.0f, 1.0f, 0.0, {110, 85}, {125, 100}},
                      PunktyCase{0.0f, 2.0f, 0.0f, 1.0f, 0.0, {145, 100}, {155, 100}},
                      PunktyCase{0.0f, 1.0f, 1.0f, 1.0f, 0.0, {135, 100}, {112, 100}},
                      PunktyCase{float(kPi / 2), 1.0f, 1.0f, 1.0f, 0.0, {110, 75}, {110, 95}},
                      PunktyCase{0.0f, 1.0f, 0.0f, 2.0f, 0.0, {150, 100}, {115, 100}},
                      PunktyCase{0.0f, 1.0f, 0.0f, 1.0f, kPi / 2, {100, 80}, {125, 100}}));

TEST_F(SymbolDraw, CircleStretchMovesTheCentreOnly)
{
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {"kolo k 2 0 1 c=0"});
    TSRKRysSymbStan stan = s.StanDomyslny();
    // The stretch shifts the centre's x from 2 to 3 but is not applied to the radius, so the
    // circle stays 21 pixels wide.
    stan.RozciagX = 1.0f;
    TScena sc(200, 200, 10.0f);
    RysujStan(s, sc, stan);
    EXPECT_EQ(InkBox(sc.C, kBialy), (TRect{120, 90, 141, 111}));  // centre (3, 0), radius 1
}

struct SkalujCase {
    bool Skaluj;
    TRect Slad;
};

class SymbolCircleScaling : public SymbolDrawP<SkalujCase> {};

TEST_P(SymbolCircleScaling, UnscaledCircleKeepsItsPixelRadius)
{
    const SkalujCase& c = GetParam();
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {std::string("kolo k 0 0 1 c=0 skaluj=") + (c.Skaluj ? "1" : "0")});
    TSRKRysSymbStan stan = s.StanDomyslny();
    stan.SkalaX = 2.0f;
    TScena sc(200, 200, 10.0f);
    RysujStan(s, sc, stan);
    EXPECT_EQ(InkBox(sc.C, kBialy), c.Slad);
}

// SkalaX = 2 turns the scaled circle into an oval with half axes of 20 and 10 pixels. With
// skaluj=0 the radius ignores the symbol's scale but still follows the zoom: 1 * 10 = 10 pixels
// both ways.
INSTANTIATE_TEST_SUITE_P(Values, SymbolCircleScaling,
                         ::testing::Values(SkalujCase{true, TRect{80, 90, 121, 111}},
                                           SkalujCase{false, TRect{90, 90, 111, 111}}));

struct KreskaCase {
    const char* Atrybuty;
    float Zoom;
    const char* Wzor;  // x = 100 .. 115
};

class SymbolDashArguments : public SymbolDrawP<KreskaCase> {};

TEST_P(SymbolDashArguments, WorldOrPixelDashLength)
{
    const KreskaCase& c = GetParam();
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {std::string("plinia a 2 0 0 8 0 c=0 ") + c.Atrybuty});
    TScena sc(400, 200, c.Zoom);
    RysujStan(s, sc, s.StanDomyslny());
    // On a canvas 400 wide the line starts at x = 200, so reading begins there.
    EXPECT_EQ(Wzor(sc.C, 100, 200, 215), c.Wzor);
}

// A positive pd is a length in world units, so 0.4 gives 4 pixels at zoom 10 and 8 at zoom 20. A
// negative one is in pixels and does not change with the zoom. With pp=0.5 the pattern moves by
// half a period, 0.5 * 8 = 4 pixels, and starts with a gap.
INSTANTIATE_TEST_SUITE_P(Values, SymbolDashArguments,
                         ::testing::Values(KreskaCase{"pd=0.4", 10.0f, "####....####...."},
                                           KreskaCase{"pd=0.4", 20.0f, "########........"},
                                           KreskaCase{"pd=-4", 10.0f, "####....####...."},
                                           KreskaCase{"pd=-4", 20.0f, "####....####...."},
                                           KreskaCase{"pd=-4 pp=0.5", 20.0f, "....####....####"},
                                           KreskaCase{"pd=0", 20.0f, "################"}));

struct GruboscCase {
    const char* G;
    float Zoom;
    int32_t Szerokosc;  // 0: nothing drawn
};

class SymbolPenWidth : public SymbolDrawP<GruboscCase> {};

TEST_P(SymbolPenWidth, WidthFromWorldUnitsOrPixels)
{
    const GruboscCase& c = GetParam();
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {std::string("plinia a 2 -5 0 5 0 c=0 g=") + c.G});
    TScena sc(200, 200, c.Zoom);
    RysujStan(s, sc, s.StanDomyslny());
    int32_t oczekiwane = 0;
    if (c.Szerokosc > 0) {
        // The expected thickness is measured on a line drawn directly with a pen of that width, so
        // the test does not depend on how the canvas rasterises wide pens.
        TOUCanvas wzor(200, 200);
        wzor.Pen.Color = kCzarny;
        wzor.Pen.Width = c.Szerokosc;
        wzor.MoveTo(0, 100);
        wzor.LineTo(199, 100);
        oczekiwane = IleWKolumnie(wzor, 100, kCzarny);
    }
    EXPECT_EQ(IleWKolumnie(sc.C, 100, kCzarny), oczekiwane);
}

INSTANTIATE_TEST_SUITE_P(Values, SymbolPenWidth,
                         ::testing::Values(GruboscCase{"0", 2.0f, 0}, GruboscCase{"0", 3.0f, 1},
                                           GruboscCase{"-1", 1.0f, 1}, GruboscCase{"-3", 1.0f, 3},
                                           GruboscCase{"-3", 50.0f, 3}, GruboscCase{"0.5", 8.0f, 4},
                                           GruboscCase{"0.3", 8.0f, 3}, GruboscCase{"0.05", 10.0f, 1}));

struct ChwilaCase {
    double t;
    TColor Kolor;
};

class SymbolBlinkingElement : public SymbolDrawP<ChwilaCase> {};

TEST_P(SymbolBlinkingElement, ColourAtTheGivenTime)
{
    const ChwilaCase& c = GetParam();
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {"plinia a 2 0 0 4 0 c=0"});
    TSRKRysSymbStan stan = s.StanDomyslny();
    s.UstawKolorPiora(stan, "a", 255, 65280, 1.0f, 0.0f);
    TScena sc(200, 200, 10.0f);
    RysujStan(s, sc, stan, 0.0, c.t);
    EXPECT_EQ(sc.C.Pixels(120, 100), c.Kolor);
}

// At frequency 1 the fractions are 0, 0.75 and 0.25, so the second colour shows in the middle case
// alone.
INSTANTIATE_TEST_SUITE_P(Values, SymbolBlinkingElement,
                         ::testing::Values(ChwilaCase{0.0, kCzerwony}, ChwilaCase{0.75, kZielony},
                                           ChwilaCase{1.25, kCzerwony}));

TEST_F(SymbolDraw, RolesFollowTheListsBackground)
{
    const std::vector<std::string> linie = {"plinia a 2 0 0 4 0 c=o", "plinia b 2 0 1 4 1 c=w",
                                            "plinia c 2 0 2 4 2 c=p"};
    TSRKRysListaSymb lista;
    UstawTlo(lista, true);
    const TSRKRysSymb& s = Symbol(lista, linie);
    TScena sc(200, 200, 10.0f);
    // The canvas is painted dark first, because the role c=o is white on a dark background and
    // would not stand out from an untouched canvas.
    sc.C.Brush.Color = 3684408;
    sc.C.FillRect({0, 0, 200, 200});
    RysujStan(s, sc, s.StanDomyslny());
    EXPECT_EQ(sc.C.Pixels(120, 100), 16777215);
    EXPECT_EQ(sc.C.Pixels(120, 90), 8421504);
    EXPECT_EQ(sc.C.Pixels(120, 80), 10526880);

    // A symbol outside any list draws with the light set.
    TSRKRysSymb sam;
    TOUArrayOfString plik = linie;
    // Symbol() is not used here since it would put the symbol into a list, so the version line has
    // to be added by hand.
    plik.insert(plik.begin(), "wersja obj 2");
    sam.Wczytaj(plik);
    TScena sc2(200, 200, 10.0f);
    RysujStan(sam, sc2, sam.StanDomyslny());
    EXPECT_EQ(sc2.C.Pixels(120, 100), 0);
    EXPECT_EQ(sc2.C.Pixels(120, 90), 12632256);
}

// ---- Bounding rectangle ----

struct ObrysCase {
    const char* Info;
    float SkalaX;
    float RozciagX;
    float RozciagY;
    double Kierunek;
    TOURectF Wynik;
};

class SymbolBounds : public ::testing::TestWithParam<ObrysCase> {};

// Box of the symbol: x from -1 to 3, y from -2 to 1; placed at (10, 20).
TEST_P(SymbolBounds, CornersTurnedAndMoved)
{
    const ObrysCase& c = GetParam();
    TSRKRysListaSymb lista;
    const TSRKRysSymb& s = Symbol(lista, {std::string("info ") + c.Info, "plinia a 2 -1 -2 3 1"});
    TSRKRysSymbStan stan = s.StanDomyslny();
    stan.SkalaX = c.SkalaX;
    stan.RozciagX = c.RozciagX;
    stan.RozciagY = c.RozciagY;
    const TOURectF r = Obrys(s, {10.0, 20.0}, stan, c.Kierunek);
    // The tolerance absorbs the rounding of the sine and cosine at kPi and kPi / 2, which are not
    // exact in a double.
    EXPECT_NEAR(r.Left, c.Wynik.Left, 1e-9);
    EXPECT_NEAR(r.Top, c.Wynik.Top, 1e-9);
    EXPECT_NEAR(r.Right, c.Wynik.Right, 1e-9);
    EXPECT_NEAR(r.Bottom, c.Wynik.Bottom, 1e-9);
    // ObrysDomyslny takes no state, so the two rectangles are comparable just where the case
    // leaves the default state unchanged.
    if (c.SkalaX == 1.0f && c.RozciagX == 0.0f && c.RozciagY == 0.0f) {
        const TOURectF d = ObrysDomyslny(s, {10.0, 20.0}, c.Kierunek);
        EXPECT_DOUBLE_EQ(d.Left, r.Left);
        EXPECT_DOUBLE_EQ(d.Top, r.Top);
        EXPECT_DOUBLE_EQ(d.Right, r.Right);
        EXPECT_DOUBLE_EQ(d.Bottom, r.Bottom);
    }
}

// The rectangle is in world units, with Top as the smaller y. A quarter turn sends (x, y) to (-y,
// x), so x runs from -1 to 2 and y from -1 to 3, which gives {9, 19, 12, 23} after the move. With
// skazenie=0 the box is taken four times as large about the placement point: x from -4 to 12 and y
// from -8 to 4. RozciagX = 0.5 adds a half on both sides, and SkalaX = 2 doubles x alone.
INSTANTIATE_TEST_SUITE_P(
    Values, SymbolBounds,
    ::testing::Values(ObrysCase{"skazenie=1", 1.0f, 0.0f, 0.0f, 0.0, {9, 18, 13, 21}},
                      ObrysCase{"skazenie=1", 1.0f, 0.0f, 0.0f, kPi / 2, {9, 19, 12, 23}},
                      ObrysCase{"skazenie=0", 1.0f, 0.0f, 0.0f, 0.0, {6, 12, 22, 24}},
                      ObrysCase{"skazenie=1", 1.0f, 0.5f, 0.0f, 0.0, {8.5, 18, 13.5, 21}},
                      ObrysCase{"skazenie=1", 1.0f, 0.0f, 1.0f, 0.0, {9, 17, 13, 22}},
                      ObrysCase{"skazenie=1", 2.0f, 0.0f, 0.0f, 0.0, {8, 18, 16, 21}},
                      ObrysCase{"skazenie=1", 2.0f, 0.0f, 0.0f, kPi, {4, 19, 12, 22}}));

}  // namespace

}  // namespace symbol_draw_test
