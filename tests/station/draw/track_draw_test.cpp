// The track drawing kit of the symbol list: view rectangle and overlap test,
// pen and font setters with their restore, the pen width rule, track pieces
// and switches with and without rails, sleepers and clamp locks, checked on
// pixels of an offscreen canvas.

#include "station/draw/track_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <numbers>
#include <vector>

#include "core/colors.h"
#include "core/draw/fonts.h"
#include "core/view.h"
#include "station/draw/symbol_draw.h"
#include "tests/support/qt_env.h"
#include "tests/support/canvas_probe.h"

namespace track_draw_test {

namespace {

constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kCzarny = 0x000000;
constexpr TColor kCzerwony = 0x0000FF;
constexpr double kPi = std::numbers::pi;

// A white canvas with a view centred on (CX, 0): world (x, y) is drawn at
// (Szer / 2 + Zoom * (x - CX), Wys / 2 - Zoom * y).
struct TScena {
    TOUCanvas C;
    TOUView W;
    TOUMatrix2D M;

    TScena(int32_t Szer, int32_t Wys, float Zoom, double CX)
        : C(Szer, Wys), W(MakeViewRecord(CX, 0.0, Zoom, 0.0f, 1.0f, Szer, Wys)), M(ViewToMatrix(W))
    {
        C.Pen = TOUPen{kCzarny, 1, psSolid};
    }
};

bool JestW(const TOUCanvas& C, int32_t X, int32_t Y, TColor Kolor, int32_t R = 1)
{
    for (int32_t y = Y - R; y <= Y + R; ++y)
        for (int32_t x = X - R; x <= X + R; ++x)
            if (C.Pixels(x, y) == Kolor)
                return true;
    return false;
}

// Runs of the colour along row Y.
int32_t Odcinki(const TOUCanvas& C, int32_t Y, TColor Kolor)
{
    int32_t n = 0;
    bool w = false;
    for (int32_t x = 0; x < C.Width(); ++x) {
        const bool jest = C.Pixels(x, Y) == Kolor;
        n += jest && !w;
        w = jest;
    }
    return n;
}

int32_t IleWWierszu(const TOUCanvas& C, int32_t Y, TColor Kolor)
{
    int32_t n = 0;
    for (int32_t x = 0; x < C.Width(); ++x)
        n += C.Pixels(x, Y) == Kolor;
    return n;
}

TColor KolorPodkladow(const TSRKRysListaSymb& Lista)
{
    return NXGBlendColor(Lista.RolaPosr, Lista.RolaTlo, 0.3f);
}

// ---- View rectangle, overlap, widths ----

struct PrzecinaCase {
    TOURectF A;
    TOURectF B;
    bool Wynik;
};

class TrackOverlap : public ::testing::TestWithParam<PrzecinaCase> {};

TEST_P(TrackOverlap, TouchingIsNotOverlapping)
{
    const PrzecinaCase& c = GetParam();
    EXPECT_EQ(Przecina(c.A, c.B), c.Wynik);
    EXPECT_EQ(Przecina(c.B, c.A), c.Wynik);
}

INSTANTIATE_TEST_SUITE_P(Values, TrackOverlap,
                         ::testing::Values(PrzecinaCase{{0, 0, 2, 2}, {0, 0, 2, 2}, true},
                                           PrzecinaCase{{0, 0, 2, 2}, {2, 0, 4, 2}, false},  // shared edge
                                           PrzecinaCase{{0, 0, 2, 2}, {0, 2, 2, 4}, false},
                                           PrzecinaCase{{0, 0, 2, 2}, {2, 2, 3, 3}, false},  // shared corner
                                           PrzecinaCase{{0, 0, 2, 2}, {1.9, 1.9, 3, 3}, true},
                                           PrzecinaCase{{0, 0, 10, 10}, {4, 4, 5, 5}, true},
                                           PrzecinaCase{{0, 0, 2, 2}, {3, 0, 4, 2}, false},
                                           PrzecinaCase{{0, 0, 2, 2}, {1, -5, 1.5, -1}, false}));

struct WidokCase {
    TOUView W;
    TOURectF Wynik;
};

class TrackViewRect : public ::testing::TestWithParam<WidokCase> {};

TEST_P(TrackViewRect, CornersOfTheCanvasInTheWorld)
{
    const WidokCase& c = GetParam();
    const TOURectF r = UstawWidok(c.W);
    // The view's angle is a single: a quarter turn is off by a few 1e-8.
    EXPECT_NEAR(r.Left, c.Wynik.Left, 1e-5);
    EXPECT_NEAR(r.Top, c.Wynik.Top, 1e-5);
    EXPECT_NEAR(r.Right, c.Wynik.Right, 1e-5);
    EXPECT_NEAR(r.Bottom, c.Wynik.Bottom, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TrackViewRect,
    ::testing::Values(WidokCase{MakeViewRecord(10, 20, 5, 0, 1, 200, 100), {-10, 10, 30, 30}},
                      WidokCase{MakeViewRecord(10, 20, 5, float(kPi / 2), 1, 200, 100), {0, 0, 20, 40}},
                      WidokCase{MakeViewRecord(10, 20, 5, 0, 2, 200, 100), {0, 10, 20, 30}},
                      // An eighth of a turn: every corner counts.
                      WidokCase{MakeViewRecord(0, 0, 1, float(kPi / 4), 1, 200, 100),
                                {-150 / std::numbers::sqrt2, -150 / std::numbers::sqrt2, 150 / std::numbers::sqrt2,
                                 150 / std::numbers::sqrt2}},
                      WidokCase{MakeViewRecord(0, 0, 10, 0, 1, 0, 0), {0, 0, 0, 0}}));

TEST(TrackWidth, WorldUnitsOrPixels)
{
    struct Case {
        float Zoom;
        float W;
        float Wynik;
    };
    for (const Case& c : {Case{8, 0.5f, 4.0f}, Case{2, 0.5f, 1.0f}, Case{8, -2.0f, 2.0f}, Case{8, 0.0f, 0.0f},
                          Case{40, -0.5f, 0.5f}}) {
        TOUView w = MakeViewRecord(0, 0, c.Zoom, 0, 1, 100, 100);
        EXPECT_FLOAT_EQ(FGrubosc(w, c.W), c.Wynik) << c.Zoom << " " << c.W;
    }
}

// ---- Pen and font setters ----

struct PioroCase {
    float W;
    float Zoom;
    int32_t KolorPiora;
    int32_t KolorPedzla;
    bool Wyroznienie;
    bool Ciemne;
    TOUPen Pioro;
    TOUBrush Pedzel;
};

class TrackPen : public ::testing::TestWithParam<PioroCase> {};

// The canvas starts with pen (0x111111, 7, dotted) and a solid brush
// 0x222222; a clear pen keeps its colour and width.
TEST_P(TrackPen, PenAndBrushFromWidthScaleAndColours)
{
    const PioroCase& c = GetParam();
    TSRKRysListaSymb lista;
    UstawTlo(lista, c.Ciemne);
    TOUCanvas C(10, 10);
    C.Pen = TOUPen{0x111111, 7, psDot};
    C.Brush = TOUBrush{0x222222, bsSolid};
    const TOUView w = MakeViewRecord(0, 0, c.Zoom, 0, 1, 10, 10);
    UstawPioro(lista, C, w, c.W, c.KolorPiora, c.KolorPedzla, c.Wyroznienie);
    EXPECT_EQ(C.Pen, c.Pioro);
    EXPECT_EQ(C.Brush, c.Pedzel);
    PrzywrocPioro(lista);
    EXPECT_EQ(C.Pen, (TOUPen{0x111111, 7, psDot}));
    EXPECT_EQ(C.Brush, (TOUBrush{0x222222, bsSolid}));
}

constexpr TOUPen kPioroBez{0x111111, 7, psClear};
constexpr TOUBrush kPedzelBez{0x222222, bsClear};

INSTANTIATE_TEST_SUITE_P(
    Values, TrackPen,
    ::testing::Values(PioroCase{0, 2, -3, -1, false, false, kPioroBez, kPedzelBez},
                      PioroCase{0, 3, -3, -1, false, false, {0, 1, psSolid}, kPedzelBez},
                      PioroCase{-2, 1, -3, -4, false, false, {0, 2, psSolid}, {16777215, bsSolid}},
                      PioroCase{-2, 50, 255, 65280, false, false, {255, 2, psSolid}, {65280, bsSolid}},
                      PioroCase{0.5f, 8, -5, -6, false, false, {10526880, 4, psSolid}, {12632256, bsSolid}},
                      PioroCase{0.3f, 8, 0, -1, false, false, {0, 2, psSolid}, kPedzelBez},
                      PioroCase{-2.5f, 5, 0, -1, false, false, {0, 2, psSolid}, kPedzelBez},  // half to even
                      PioroCase{-0.4f, 5, 0, -1, false, false, {0, 1, psSolid}, kPedzelBez},
                      PioroCase{-1, 1, -1, -1, true, false, {255, 1, psSolid}, kPedzelBez},
                      PioroCase{0, 2, -1, -1, true, false, {255, 1, psSolid}, kPedzelBez},
                      PioroCase{-2, 5, -1, -1, false, false, kPioroBez, kPedzelBez},
                      PioroCase{-2, 5, -7, -2, false, false, kPioroBez, kPedzelBez},  // no such roles
                      PioroCase{-2, 5, -3, -4, false, true, {16777215, 2, psSolid}, {3684408, bsSolid}}));

TEST(TrackPenPixels, ZeroWidthDrawsFromAScaleOfThree)
{
    for (float zoom : {2.0f, 3.0f}) {
        TSRKRysListaSymb lista;
        TScena sc(200, 100, zoom, 5.0);
        UstawPioro(lista, sc.C, sc.W, 0.0f, -3, -1, false);
        RysujTor(lista, sc.C, sc.W, sc.M, {0, 0}, {10.0 / 3, 0}, {20.0 / 3, 0}, {10, 0});
        PrzywrocPioro(lista);
        const int32_t dlugosc = static_cast<int32_t>(zoom * 10);
        EXPECT_EQ(CountColour(sc.C, kCzarny), zoom < 3.0f ? 0 : dlugosc) << zoom;
        EXPECT_EQ(IleWWierszu(sc.C, 50, kCzarny), zoom < 3.0f ? 0 : dlugosc) << zoom;
    }
}

struct CzcionkaCase {
    int32_t Kolor;
    bool Wyroznienie;
    bool Ciemne;
    float Rozmiar;
    TColor KolorWynik;
    int32_t Wysokosc;
};

class TrackFont : public ::testing::TestWithParam<CzcionkaCase> {};

TEST_P(TrackFont, FontFromColourNameSizeAndStyle)
{
    const CzcionkaCase& c = GetParam();
    TSRKRysListaSymb lista;
    UstawTlo(lista, c.Ciemne);
    TOUCanvas C(10, 10);
    C.Font = TOUFont{"default", -30, 0x333333, fsUnderline, 0};
    C.Pen = TOUPen{0x111111, 3, psSolid};
    UstawCzcionke(lista, C, c.Kolor, "Courier New", c.Rozmiar, fsBold | fsItalic, c.Wyroznienie);
    EXPECT_EQ(C.Font, (TOUFont{"Courier New", c.Wysokosc, c.KolorWynik, TFontStyles(fsBold | fsItalic), 0}));
    EXPECT_EQ(C.Pen, (TOUPen{0x111111, 3, psSolid}));
    C.Pen.Color = 0x444444;
    PrzywrocPioro(lista);
    EXPECT_EQ(C.Font, (TOUFont{"default", -30, 0x333333, fsUnderline, 0}));
    EXPECT_EQ(C.Pen.Color, 0x444444);  // no pen was kept
}

INSTANTIATE_TEST_SUITE_P(Values, TrackFont,
                         ::testing::Values(CzcionkaCase{-3, false, false, 9, 0, -12},
                                           CzcionkaCase{-3, false, true, 10, 16777215, -13},
                                           CzcionkaCase{-6, false, true, 7.5f, 8421504, -10},
                                           CzcionkaCase{65280, true, false, 10, 255, -13},
                                           CzcionkaCase{65280, false, false, 10, 65280, -13}));

TEST(TrackRestore, PenAndFontKeptTogetherComeBackOnce)
{
    TSRKRysListaSymb lista;
    TOUCanvas C(10, 10);
    const TOUPen pen{0x111111, 5, psDash};
    const TOUBrush brush{0x222222, bsSolid};
    const TOUFont font{"default", -20, 0x333333, fsItalic, 0};
    C.Pen = pen;
    C.Brush = brush;
    C.Font = font;
    const TOUView w = MakeViewRecord(0, 0, 10, 0, 1, 10, 10);
    UstawPioro(lista, C, w, -3, 255, -1, false);
    UstawCzcionke(lista, C, 255, "Arial", 12, 0, false);
    PrzywrocPioro(lista);
    EXPECT_EQ(C.Pen, pen);
    EXPECT_EQ(C.Brush, brush);
    EXPECT_EQ(C.Font, font);
    // Forgotten after the restore: a second one changes nothing.
    C.Pen.Color = 0x444444;
    C.Font.Color = 0x555555;
    PrzywrocPioro(lista);
    EXPECT_EQ(C.Pen.Color, 0x444444);
    EXPECT_EQ(C.Font.Color, 0x555555);
}

TEST(TrackRestore, TwoSettersWithoutRestoreKeepWhatTheFirstSet)
{
    TSRKRysListaSymb lista;
    TOUCanvas C(10, 10);
    C.Pen = TOUPen{0x111111, 5, psDash};
    const TOUView w = MakeViewRecord(0, 0, 10, 0, 1, 10, 10);
    UstawPioro(lista, C, w, -3, 255, 65280, false);
    const TOUPen pierwsze = C.Pen;
    const TOUBrush pierwszyPedzel = C.Brush;
    UstawPioro(lista, C, w, -1, 0, -1, false);
    PrzywrocPioro(lista);
    EXPECT_EQ(C.Pen, pierwsze);
    EXPECT_EQ(C.Brush, pierwszyPedzel);
}

TEST(TrackRestore, ASetterForAnotherCanvasDropsWhatWasKeptForTheFirst)
{
    const TOUView w = MakeViewRecord(0, 0, 10, 0, 1, 10, 10);
    const TOUPen pen{0x111111, 5, psDash};
    const TOUFont font{"default", -20, 0x333333, fsItalic, 0};
    {
        // Font kept on A, then the pen on B: only B's pen comes back.
        TSRKRysListaSymb lista;
        TOUCanvas a(10, 10);
        TOUCanvas b(10, 10);
        a.Font = font;
        b.Pen = pen;
        UstawCzcionke(lista, a, 255, "Arial", 20, 0, false);
        const TOUFont ustawiona = a.Font;
        UstawPioro(lista, b, w, -2, 255, -1, false);
        PrzywrocPioro(lista);
        EXPECT_EQ(a.Font, ustawiona);
        EXPECT_EQ(b.Pen, pen);
        EXPECT_EQ(b.Font, TOUFont{});  // A's font does not land on B
    }
    {
        // Pen kept on A, then the font on B: only B's font comes back.
        TSRKRysListaSymb lista;
        TOUCanvas a(10, 10);
        TOUCanvas b(10, 10);
        a.Pen = pen;
        b.Font = font;
        UstawPioro(lista, a, w, -2, 255, -1, false);
        const TOUPen ustawione = a.Pen;
        UstawCzcionke(lista, b, 255, "Arial", 20, 0, false);
        PrzywrocPioro(lista);
        EXPECT_EQ(a.Pen, ustawione);
        EXPECT_EQ(b.Font, font);
        EXPECT_EQ(b.Pen, TOUPen{});  // A's pen does not land on B
    }
    {
        // Two lists keep their settings apart.
        TSRKRysListaSymb l1;
        TSRKRysListaSymb l2;
        TOUCanvas a(10, 10);
        TOUCanvas b(10, 10);
        a.Pen = pen;
        b.Pen = pen;
        UstawPioro(l1, a, w, -2, 255, -1, false);
        UstawPioro(l2, b, w, -2, 255, -1, false);
        PrzywrocPioro(l1);
        EXPECT_EQ(a.Pen, pen);
        EXPECT_NE(b.Pen, pen);
        PrzywrocPioro(l2);
        EXPECT_EQ(b.Pen, pen);
    }
}

TEST(TrackRestore, WhatAFreedListKeptIsGoneWithIt)
{
    alignas(TSRKRysListaSymb) unsigned char miejsce[sizeof(TSRKRysListaSymb)];
    TOUCanvas C(10, 10);
    const TOUView w = MakeViewRecord(0, 0, 10, 0, 1, 10, 10);
    C.Pen = TOUPen{0x111111, 5, psDash};
    auto* pierwsza = new (miejsce) TSRKRysListaSymb();
    UstawPioro(*pierwsza, C, w, -2, 255, -1, false);
    pierwsza->~TSRKRysListaSymb();
    const TOUPen teraz = C.Pen;
    // A new list in the same place knows nothing kept.
    auto* druga = new (miejsce) TSRKRysListaSymb();
    PrzywrocPioro(*druga);
    EXPECT_EQ(C.Pen, teraz);
    druga->~TSRKRysListaSymb();
}

// ---- Track pieces ----

struct TorCase {
    float Zoom;
    bool Ciemne;
    int32_t Podklady;  // sleepers expected
    double X0 = 0.0;   // where the piece starts
};

class TrackPiece : public ::testing::TestWithParam<TorCase> {};

// A straight piece of 10 m from (X0, 0) to (X0 + 10, 0); the view centred
// on its middle, so it runs along row 50.
TEST_P(TrackPiece, RailsAndSleepersWhenZoomedIn)
{
    const TorCase& c = GetParam();
    TSRKRysListaSymb lista;
    UstawTlo(lista, c.Ciemne);
    lista.RysujSzyny = true;
    TScena sc(200, 100, c.Zoom, c.X0 + 5.0);
    sc.C.Brush.Color = lista.RolaTlo;
    sc.C.FillRect({0, 0, 200, 100});
    sc.C.Pen.Color = 0x0000AA;
    const double x0 = c.X0;
    RysujTor(lista, sc.C, sc.W, sc.M, {x0, 0}, {x0 + 10.0 / 3, 0}, {x0 + 20.0 / 3, 0}, {x0 + 10, 0});
    EXPECT_EQ(sc.C.Pen.Color, 0x0000AA);
    // Rails 0.7175 m each side of the centre line, which is not drawn.
    const int32_t gora = static_cast<int32_t>(std::nearbyint(50 - 0.7175 * c.Zoom));
    const int32_t dol = static_cast<int32_t>(std::nearbyint(50 + 0.7175 * c.Zoom));
    EXPECT_EQ(sc.C.Pixels(100, gora), 0x0000AA);
    EXPECT_EQ(sc.C.Pixels(100, dol), 0x0000AA);
    EXPECT_NE(sc.C.Pixels(100, 50), 0x0000AA);
    const double koniec = std::nearbyint(100 + 5 * c.Zoom) - std::nearbyint(100 - 5 * c.Zoom);
    EXPECT_EQ(IleWWierszu(sc.C, gora, 0x0000AA), static_cast<int32_t>(koniec));
    // Sleepers 1.3 m each side: counted on the row 1 m above the centre.
    const int32_t wiersz = static_cast<int32_t>(std::nearbyint(50 - 1.0 * c.Zoom));
    EXPECT_EQ(Odcinki(sc.C, wiersz, KolorPodkladow(lista)), c.Podklady);
    if (c.Podklady == 0) {
        EXPECT_EQ(CountColour(sc.C, KolorPodkladow(lista)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, TrackPiece,
                         ::testing::Values(TorCase{10.0f, false, 16}, TorCase{10.0f, true, 16},
                                           // Measured as 9.999999999999998 m: still a sleeper
                                           // at the end.
                                           TorCase{10.0f, false, 16, 0.1},
                                           TorCase{3.0f, false, 16}, TorCase{2.5f, false, 0},
                                           TorCase{2.0f, false, 0}));

TEST(TrackPieceLines, CentreLineWithoutRails)
{
    TSRKRysListaSymb lista;
    TScena sc(200, 100, 10.0f, 5.0);
    RysujTor(lista, sc.C, sc.W, sc.M, {0, 0}, {10.0 / 3, 0}, {20.0 / 3, 0}, {10, 0});
    EXPECT_EQ(IleWWierszu(sc.C, 50, kCzarny), 100);
    EXPECT_EQ(CountColour(sc.C, kCzarny), 100);
    EXPECT_EQ(sc.C.Pixels(150, 50), kCzarny);  // the end comes first
    EXPECT_EQ(sc.C.Pixels(50, 50), kBialy);
}

struct ProstyCase {
    TNXMPoint2D P0, P1, P2, P3;
    std::vector<TPoint> Szyny;
    TPoint Srodek;
};

class TrackPieceNormals : public ::testing::TestWithParam<ProstyCase> {};

// Rails at zoom 10 (view centre (5, 0), canvas 200 x 100), sleepers below
// their scale so that only the rails show.
TEST_P(TrackPieceNormals, RailsBesideTheCentreInAnyDirection)
{
    const ProstyCase& c = GetParam();
    TSRKRysListaSymb lista;
    lista.RysujSzyny = true;
    TScena sc(200, 100, 10.0f, 5.0);
    RysujTor(lista, sc.C, sc.W, sc.M, c.P0, c.P1, c.P2, c.P3);
    for (const TPoint& p : c.Szyny)
        EXPECT_EQ(sc.C.Pixels(p.X, p.Y), kCzarny) << p.X << "," << p.Y;
    EXPECT_NE(sc.C.Pixels(c.Srodek.X, c.Srodek.Y), kCzarny);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TrackPieceNormals,
    ::testing::Values(
        ProstyCase{{0, 0}, {10.0 / 3, 0}, {20.0 / 3, 0}, {10, 0}, {{100, 43}, {100, 57}}, {100, 50}},
        ProstyCase{{10, 0}, {20.0 / 3, 0}, {10.0 / 3, 0}, {0, 0}, {{100, 43}, {100, 57}}, {100, 50}},
        ProstyCase{{5, -3}, {5, -1}, {5, 1}, {5, 3}, {{93, 50}, {107, 50}}, {100, 50}},
        // Control points on the ends: the normals come from the other points.
        ProstyCase{{0, 0}, {0, 0}, {10, 0}, {10, 0}, {{100, 43}, {100, 57}}, {100, 50}},
        ProstyCase{{5, -3}, {5, -3}, {5, 3}, {5, 3}, {{93, 50}, {107, 50}}, {100, 50}}));

struct ZakretCase {
    TNXMPoint2D P0, P1, P2, P3;
};

class TrackPieceDegenerate : public ::testing::TestWithParam<ZakretCase> {};

// A quarter bend from (0, -3) heading along x to (6, 3) heading along y,
// with one control point on its end. The rails leave square to the bend's
// own direction there: the start normal (0, -1), the end normal (1, 0).
TEST_P(TrackPieceDegenerate, ControlPointOnTheEndTakesTheCurvesDirection)
{
    const ZakretCase& c = GetParam();
    TSRKRysListaSymb lista;
    lista.RysujSzyny = true;
    TScena sc(200, 200, 20.0f, 3.0);
    RysujTor(lista, sc.C, sc.W, sc.M, c.P0, c.P1, c.P2, c.P3);
    const TNXMPoint2D ns{0, -1};
    const TNXMPoint2D ne{1, 0};
    for (double d : {0.7175, -0.7175}) {
        for (double t : {0.1, 0.2, 0.8, 0.9}) {
            const TNXMPoint2D p = NXMCubicBezierPoint(AddScaledVector(c.P0, ns, d), AddScaledVector(c.P1, ns, d),
                                                      AddScaledVector(c.P2, ne, d), AddScaledVector(c.P3, ne, d), t);
            const TNXMPoint2D q = TransformPoint(p, sc.M);
            EXPECT_TRUE(JestW(sc.C, static_cast<int32_t>(std::lround(q.x)), static_cast<int32_t>(std::lround(q.y)),
                              kCzarny))
                << d << " " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Values, TrackPieceDegenerate,
                         ::testing::Values(ZakretCase{{0, -3}, {0, -3}, {6, -3}, {6, 3}},
                                           ZakretCase{{0, -3}, {6, -3}, {6, 3}, {6, 3}}));

// ---- Switches ----

// Branch 1 straight from (0, 0) to (9, 0); branch 2 leaves to the left
// (y up) or to the right. Zoom 40, view centre (4, 0), canvas 400 x 200:
// world (x, y) is drawn at (40 + 40 x, 100 - 40 y); pixel column 50 lies
// 0.25 m after the switch's start.
const TNXMPoint2D kP0{0, 0};
const TNXMPoint2D kP1{3, 0};
const TNXMPoint2D kA2{6, 0};
const TNXMPoint2D kA3{9, 0};
const TNXMPoint2D kB2Lewo{6, 0.5};
const TNXMPoint2D kB3Lewo{9, 1.5};
const TNXMPoint2D kB2Prawo{6, -0.5};
const TNXMPoint2D kB3Prawo{9, -1.5};

struct ZwrCase {
    bool Lewo;
    float X;
    std::vector<int32_t> Sa;    // rows of column 50 with a line (within a pixel)
    std::vector<int32_t> Brak;  // rows without any (within a pixel)
};

class SwitchBranches : public ::testing::TestWithParam<ZwrCase> {};

TEST_P(SwitchBranches, SetBranchStartsAtTheTipTheOtherBesideIt)
{
    const ZwrCase& c = GetParam();
    TSRKRysListaSymb lista;
    TScena sc(400, 200, 40.0f, 4.0);
    RysujZwr(lista, sc.C, sc.W, sc.M, kP0, kP1, kA2, kA3, c.Lewo ? kB2Lewo : kB2Prawo, c.Lewo ? kB3Lewo : kB3Prawo,
             c.X, false, false);
    for (int32_t y : c.Sa)
        EXPECT_TRUE(JestW(sc.C, 50, y, kCzarny)) << y;
    for (int32_t y : c.Brak)
        EXPECT_FALSE(JestW(sc.C, 50, y, kCzarny)) << y;
    EXPECT_EQ(CountColour(sc.C, kCzerwony), 0);
}

// 0.15 m beside the tip is 6 pixels: row 94 (left of the tip) or 106 (right).
INSTANTIATE_TEST_SUITE_P(Values, SwitchBranches,
                         ::testing::Values(ZwrCase{true, 0.0f, {100, 94}, {106}}, ZwrCase{true, 1.0f, {100, 106}, {94}},
                                           ZwrCase{false, 0.0f, {100, 106}, {94}},
                                           ZwrCase{false, 1.0f, {100, 94}, {106}}));

class SwitchRails : public ::testing::TestWithParam<ZwrCase> {};

// Rails 0.7175 m (28.7 pixels) beside the centre: rows 71 and 129; an open
// blade lies 0.15 m (6 pixels) inside its stock rail: row 77 or 123.
TEST_P(SwitchRails, BladesFollowTheBladePosition)
{
    const ZwrCase& c = GetParam();
    TSRKRysListaSymb lista;
    lista.RysujSzyny = true;
    TScena sc(400, 200, 40.0f, 4.0);
    RysujZwr(lista, sc.C, sc.W, sc.M, kP0, kP1, kA2, kA3, c.Lewo ? kB2Lewo : kB2Prawo, c.Lewo ? kB3Lewo : kB3Prawo,
             c.X, false, false);
    for (int32_t y : c.Sa)
        EXPECT_TRUE(JestW(sc.C, 50, y, kCzarny)) << y;
    for (int32_t y : c.Brak)
        EXPECT_FALSE(JestW(sc.C, 50, y, kCzarny)) << y;
    EXPECT_FALSE(JestW(sc.C, 50, 100, kCzarny, 3));  // no centre line
    EXPECT_GT(CountColour(sc.C, KolorPodkladow(lista)), 0);
}

INSTANTIATE_TEST_SUITE_P(Values, SwitchRails,
                         ::testing::Values(ZwrCase{true, 0.0f, {71, 123, 129}, {77}},
                                           ZwrCase{true, 1.0f, {71, 77, 129}, {123}},
                                           // A third of the way: one blade still closed, the
                                           // other half open (row 126 or 74).
                                           ZwrCase{true, 1.0f / 3, {71, 126, 129}, {74, 77, 123}},
                                           ZwrCase{false, 0.0f, {71, 77, 129}, {123}},
                                           ZwrCase{false, 1.0f, {71, 123, 129}, {77}},
                                           ZwrCase{false, 1.0f / 3, {71, 77, 126, 129}, {74, 123}}));

TEST(SwitchSleepers, CountFromTheFirstBranch)
{
    // Branch 1 is 9 m long (13.5 sleeper spacings: 14 sleepers); branch 2,
    // about 9.9 m, would give 15.
    TSRKRysListaSymb lista;
    lista.RysujSzyny = true;
    TScena sc(200, 100, 10.0f, 4.5);
    RysujZwr(lista, sc.C, sc.W, sc.M, kP0, kP1, kA2, kA3, {6, 1}, {9, 4}, 0.0f, false, false);
    // Row 60 is 1 m right of branch 1, inside every sleeper.
    EXPECT_EQ(Odcinki(sc.C, 60, KolorPodkladow(lista)), 14);
    EXPECT_EQ(sc.C.Pen.Color, kCzarny);
}

struct ZamkniecieCase {
    bool Szyny;
    float X;
    bool K1;
    bool K2;
    std::vector<int32_t> Sa;    // rows of column 52 with red (within a pixel)
    std::vector<int32_t> Brak;  // rows without red
};

class SwitchClampLocks : public ::testing::TestWithParam<ZamkniecieCase> {};

// Ticks 0.3 m after the tip: column 52.
TEST_P(SwitchClampLocks, RedTicksAtTheLockedBlade)
{
    const ZamkniecieCase& c = GetParam();
    TSRKRysListaSymb lista;
    lista.RysujSzyny = c.Szyny;
    TScena sc(400, 200, 40.0f, 4.0);
    RysujZwr(lista, sc.C, sc.W, sc.M, kP0, kP1, kA2, kA3, kB2Lewo, kB3Lewo, c.X, c.K1, c.K2);
    for (int32_t y : c.Sa)
        EXPECT_TRUE(JestW(sc.C, 52, y, kCzerwony)) << y;
    for (int32_t y : c.Brak)
        EXPECT_FALSE(JestW(sc.C, 52, y, kCzerwony)) << y;
    if (c.Sa.empty()) {
        EXPECT_EQ(CountColour(sc.C, kCzerwony), 0);
    }
    EXPECT_EQ(sc.C.Pen, (TOUPen{kCzarny, 1, psSolid}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, SwitchClampLocks,
    ::testing::Values(
        // Without rails one tick from the open blade's tip to the closed one's.
        ZamkniecieCase{false, 0.0f, false, true, {96, 104}, {88}},
        ZamkniecieCase{false, 0.0f, true, false, {88, 96}, {104}},
        ZamkniecieCase{false, 1.0f, true, false, {104, 112}, {92}},
        ZamkniecieCase{false, 1.0f, false, true, {94, 103}, {110}},
        ZamkniecieCase{false, 0.5f, true, false, {100}, {94, 106}},
        ZamkniecieCase{false, 0.0f, false, false, {}, {}},
        // With rails a tick across the stock rail of the closed blade.
        ZamkniecieCase{true, 0.0f, false, true, {127, 134}, {70, 122}},
        ZamkniecieCase{true, 1.0f, true, false, {127, 134}, {70, 122}},
        ZamkniecieCase{true, 1.0f, false, true, {66, 73}, {78, 130}},
        ZamkniecieCase{true, 0.0f, true, false, {66, 73}, {78, 130}},
        ZamkniecieCase{true, 0.5f, true, true, {}, {}}));

TEST(SwitchClampLockWidth, TwoPixelsAboveAScaleOf20)
{
    for (float zoom : {20.0f, 40.0f}) {
        TSRKRysListaSymb lista;
        lista.RysujSzyny = true;
        TScena sc(400, 200, zoom, 4.0);
        RysujZwr(lista, sc.C, sc.W, sc.M, kP0, kP1, kA2, kA3, kB2Lewo, kB3Lewo, 0.0f, false, true);
        // The tick from 0.6175 to 0.9175 m right of the centre.
        const int32_t y = static_cast<int32_t>(std::nearbyint(100 + 0.77 * zoom));
        TOUCanvas wzor(400, 200);
        wzor.Pen = TOUPen{kCzerwony, zoom > 20.0f ? 2 : 1, psSolid};
        wzor.MoveTo(100, 0);
        wzor.LineTo(100, 199);
        EXPECT_EQ(IleWWierszu(sc.C, y, kCzerwony), IleWWierszu(wzor, y, kCzerwony)) << zoom;
        EXPECT_EQ(sc.C.Pen.Width, 1);
    }
}

}  // namespace

}  // namespace track_draw_test
