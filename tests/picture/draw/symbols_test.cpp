// Placed symbols and drawing primitives: symbols on every level they span,
// in both layers, scaled by their placement; curves, polylines and circles
// through the view matrix with role colours and pixel or model widths; the
// zoom threshold, shift and alignment of texts; bound primitives only in the
// changing layer.

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/view.h"
#include "tests/picture/draw/picture_support.h"

namespace symbols_test {

namespace {

using namespace picture_test;

constexpr TColor kZielony = 0x00FF00;
constexpr TColor kNiebieski = 0xFF0000;

// Seen at zoom 10 about (0, 0) on a 200 x 200 canvas: world (x, y) is
// pixel (100 + 10 x, 100 - 10 y).
struct TSymbole : TScena {
    explicit TSymbole(float Zoom = 10.0f) : TScena(200, 200, 0.0, 0.0, Zoom) {}

    TSRKSymb& Symbol(int32_t Nr, double X, float Skala = 1.0f)
    {
        m.FSymb.push_back(std::make_unique<TSRKSymb>());
        TSRKSymb& s = *m.FSymb.back();
        s.NrSymb = Nr;
        s.X = X;
        if (const TSRKRysSymb* symb = m.FSymbole->ObjByID(Nr)) symb->StanDomyslny(s.Stan);
        s.Stan.SkalaX = s.Stan.SkalaY = Skala;
        return s;
    }

    TSRKBezier& Bezier(const std::string& Nazwa, float Grubosc, int32_t Kolor)
    {
        m.FBezier.push_back(std::make_unique<TSRKBezier>());
        TSRKBezier& b = *m.FBezier.back();
        b.Nazwa = Nazwa;
        b.P0 = {-5.0, 0.0};
        b.P1 = {-2.0, 0.0};
        b.P2 = {2.0, 0.0};
        b.P3 = {5.0, 0.0};
        b.Kolor = Kolor;
        b.Grubosc = Grubosc;
        b.Obrys = MakeRectF(-5.0, 0.0, 5.0, 0.0);
        return b;
    }

    // The square from -3 to 3 on both axes.
    TSRKPLinia& Kwadrat(const std::string& Nazwa, int32_t Kolor, int32_t KolorWyp)
    {
        m.FPLinia.push_back(std::make_unique<TSRKPLinia>());
        TSRKPLinia& l = *m.FPLinia.back();
        l.Nazwa = Nazwa;
        l.Punkty = {{-3.0, -3.0}, {3.0, -3.0}, {3.0, 3.0}, {-3.0, 3.0}};
        l.Kolor = Kolor;
        l.KolorWyp = KolorWyp;
        l.Grubosc = 0.0f;
        l.Obrys = MakeRectF(-3.0, -3.0, 3.0, 3.0);
        return l;
    }

    TSRKKolo& Kolo(const std::string& Nazwa, double R, int32_t Kolor, int32_t KolorWyp)
    {
        m.FKolo.push_back(std::make_unique<TSRKKolo>());
        TSRKKolo& k = *m.FKolo.back();
        k.Nazwa = Nazwa;
        k.R = R;
        k.Kolor = Kolor;
        k.KolorWyp = KolorWyp;
        k.Grubosc = 0.0f;
        k.Obrys = MakeRectF(-R, -R, R, R);
        return k;
    }

    TSRKTekst& Tekst(const std::string& Nazwa, const std::string& T, float Rozmiar)
    {
        m.FTekst.push_back(std::make_unique<TSRKTekst>());
        TSRKTekst& t = *m.FTekst.back();
        t.Nazwa = Nazwa;
        t.Tekst = T;
        t.Rozmiar = Rozmiar;
        t.Kolor = KolorOzn;
        return t;
    }
};

// ---- Placed symbols ----

TEST(PlacedSymbols, DrawnOnBothLevelsTheSymbolSpansInBothLayers)
{
    TSymbole s;
    s.Symbol(s.SymbolKwadraty(), 0.0);
    s.m.FMaxZ = 1;
    s.Rysuj(true, true, false);
    EXPECT_EQ(s.Piksel(-0.5, -0.5), kZielony);
    EXPECT_EQ(s.Piksel(3.0, 0.0), kTloCiemne);  // the fixed pass draws level 0 only
    s.Rysuj(true, false, true);
    EXPECT_EQ(s.Piksel(-0.5, -0.5), kZielony);
    EXPECT_EQ(s.Piksel(3.0, 0.0), kNiebieski);

    // Placed on level 1, its level 0 lies on level 1 and its level 1 above
    // the model's highest level.
    s.m.FSymb[0]->Poziom = 1;
    s.Rysuj();
    EXPECT_EQ(s.Piksel(-0.5, -0.5), kZielony);
    EXPECT_EQ(s.Piksel(3.0, 0.0), kTloCiemne);
}

TEST(PlacedSymbols, ScaledByThePlacementAndCulledByItsOutline)
{
    TSymbole s;
    const int32_t nr = s.SymbolKwadraty();
    s.Symbol(nr, 0.0, 2.0f);  // the green square from -2 to 2
    s.Symbol(nr, 60.0);        // far outside the view
    s.Symbol(nr + 100, 0.0);   // a symbol the list does not hold
    s.Rysuj(true, true, false);
    EXPECT_EQ(s.Piksel(1.5, 1.5), kZielony);
    EXPECT_EQ(s.Piksel(2.5, 0.0), kTloCiemne);
    EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckPolygon).size(), 1u);

    TSymbole bez;
    bez.Symbol(bez.SymbolKwadraty(), 0.0);
    bez.Rysuj(true, true, false);
    EXPECT_EQ(bez.Piksel(1.5, 1.5), kTloCiemne);
}

// ---- Curves, polylines, circles ----

struct GruboscCase {
    float Grubosc;
    float Zoom;
    int32_t Piksele;  // the pen width; 0 a clear pen
};

class PrimitiveWidths : public ::testing::TestWithParam<GruboscCase> {};

// Positive widths are model units, zero or negative ones pixels; a zero
// width leaves no pen below zoom 3.
TEST_P(PrimitiveWidths, BezierPenWidth)
{
    const GruboscCase& c = GetParam();
    TSymbole s(c.Zoom);
    s.Bezier("", c.Grubosc, 0x0000FF);
    s.Rysuj(false);
    const std::vector<TOUCanvasCall> linie = s.Wywolania(TOUCanvasCall::ckLine);
    ASSERT_FALSE(linie.empty());
    for (const TOUCanvasCall& l : linie) {
        if (c.Piksele == 0) {
            EXPECT_EQ(l.Pen.Style, psClear);
            continue;
        }
        EXPECT_EQ(l.Pen.Style, psSolid);
        EXPECT_EQ(l.Pen.Width, c.Piksele);
        EXPECT_EQ(l.Pen.Color, kCzerwony);
    }
    // The pen is put back, then set to the foreground.
    EXPECT_EQ(s.C.Pen, (TOUPen{kBialy, 1, psSolid}));
}

INSTANTIATE_TEST_SUITE_P(Pictures, PrimitiveWidths,
                         ::testing::Values(GruboscCase{-2.0f, 10.0f, 2}, GruboscCase{-2.0f, 1.0f, 2},
                                           GruboscCase{0.5f, 10.0f, 5}, GruboscCase{0.0f, 3.0f, 1},
                                           GruboscCase{0.0f, 2.9f, 0}));

TEST(Primitives, BezierThroughTheViewMatrixInRoleColours)
{
    // The role -3 is white on a dark background; a view turned by a quarter
    // turn puts the horizontal curve upright.
    TSymbole s;
    s.Bezier("", -1.0f, KolorOzn);
    s.Rysuj();
    EXPECT_TRUE(JestW(s.C, 140, 100, kBialy, 0));
    s.V = MakeViewRecord(0.0, 0.0, 10.0f, static_cast<float>(std::numbers::pi / 2), 1.0f, 200, 200);
    s.Rysuj();
    EXPECT_FALSE(JestW(s.C, 140, 100, kBialy, 0));
    EXPECT_TRUE(JestW(s.C, 100, 140, kBialy, 1));
}

struct WypelnienieCase {
    const char* Nazwa;
    int32_t KolorWyp;
    TColor Wnetrze;  // on a canvas left white
};

class PolylineFill : public ::testing::TestWithParam<WypelnienieCase> {};

TEST_P(PolylineFill, FilledWhenABrushColourIsGiven)
{
    const WypelnienieCase& c = GetParam();
    TSymbole s;
    s.Kwadrat("", 0x0000FF, c.KolorWyp);
    s.Rysuj(false);
    EXPECT_EQ(s.Piksel(0.0, 0.0), c.Wnetrze);
    EXPECT_EQ(s.Piksel(1.5, -2.0), c.Wnetrze);
    EXPECT_EQ(s.C.Pixels(130, 100), kCzerwony);  // the right side, closed
    EXPECT_EQ(s.C.Pixels(100, 70), kCzerwony);   // the top side
}

INSTANTIATE_TEST_SUITE_P(Pictures, PolylineFill,
                         ::testing::Values(WypelnienieCase{"NoBrush", -1, kBialy},
                                           WypelnienieCase{"Background", KolorTlo, kTloCiemne},
                                           WypelnienieCase{"ElementGrey", KolorWyg, 0x808080},
                                           WypelnienieCase{"Green", 0x00FF00, kZielony}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(Primitives, CircleOfRadiusTimesZoomAnEllipseInAStretchedView)
{
    TSymbole s;
    s.Kolo("", 2.0, 0x0000FF, 0x00FF00);
    s.Rysuj();
    EXPECT_TRUE(JestW(s.C, 120, 100, kCzerwony, 1));
    EXPECT_TRUE(JestW(s.C, 100, 80, kCzerwony, 1));
    EXPECT_EQ(s.C.Pixels(110, 105), kZielony);
    EXPECT_EQ(s.C.Pixels(130, 100), kTloCiemne);

    // Stretched twice along x: half-axes of 40 and 20 pixels.
    s.V = MakeViewRecord(0.0, 0.0, 10.0f, 0.0f, 2.0f, 200, 200);
    s.Rysuj();
    EXPECT_TRUE(JestW(s.C, 140, 100, kCzerwony, 1));
    EXPECT_TRUE(JestW(s.C, 100, 80, kCzerwony, 1));
    EXPECT_EQ(s.C.Pixels(130, 100), kZielony);
}

// ---- Texts ----

struct ProgCase {
    float Rozmiar;
    float Zoom;
    bool Widoczny;
};

class TextThreshold : public ::testing::TestWithParam<ProgCase> {};

// Shown from zoom 90 / max(size, 5) - 4 on.
TEST_P(TextThreshold, ShownAndHiddenAcrossTheZoomThreshold)
{
    const ProgCase& c = GetParam();
    TSymbole s(c.Zoom);
    s.Tekst("", "Jarzębin", c.Rozmiar);
    s.Rysuj(false);
    EXPECT_EQ(s.Teksty().size(), c.Widoczny ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TextThreshold,
                         ::testing::Values(ProgCase{8.0f, 7.25f, true}, ProgCase{8.0f, 7.24f, false},
                                           ProgCase{18.0f, 1.0f, true}, ProgCase{18.0f, 0.99f, false},
                                           ProgCase{3.0f, 13.99f, false}, ProgCase{3.0f, 14.0f, true},
                                           ProgCase{40.0f, 0.01f, true}));

TEST(LayoutTexts, ShiftAlignmentFontAndColour)
{
    for (const int8_t wyr : {-1, 0, 1}) {
        TSymbole s;
        TSRKTekst& t = s.Tekst("", "Abc", 10.0f);
        t.Dy = 10;
        t.WyrH = static_cast<uint8_t>(wyr);
        t.Czcionka = "Courier New";
        t.Styl = fsBold;
        t.Kolor = 0x00FF00;
        t.X = 2.0;
        s.Rysuj(false);
        const std::vector<TOUCanvasCall> w = s.Wywolania(TOUCanvasCall::ckText);
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].Font.Name, "Courier New");
        EXPECT_EQ(w[0].Font.Size(), 10);
        EXPECT_EQ(w[0].Font.Style, fsBold);
        EXPECT_EQ(w[0].Font.Color, kZielony);
        EXPECT_EQ(w[0].Brush.Style, bsClear);
        TOUCanvas pomiar(10, 10);
        pomiar.Font = w[0].Font;
        const int32_t tw = pomiar.TextWidth("Abc");
        const int32_t th = pomiar.TextHeight("Abc");
        // Anchor (120, 100) moved down by the shift; the alignment picks the
        // left edge, the middle or the right edge.
        EXPECT_EQ(w[0].Points[0], (TPoint{120 + (-wyr - 1) * (tw / 2), 110 - th / 2})) << static_cast<int>(wyr);
        // The font is put back.
        EXPECT_EQ(s.C.Font.Name, "Arial");
        EXPECT_EQ(s.C.Font.Size(), 8);
    }
}

// ---- Layers ----

struct WarstwaCase {
    const char* Nazwa;
    const char* NazwaElementu;
    uint8_t Poziom;
    bool Zmienny;
};

class PrimitiveLayers : public ::testing::TestWithParam<WarstwaCase> {};

// Polylines, circles and texts bound to a model element belong to the
// changing layer, as does everything above level 0; Bezier curves only by
// their level.
TEST_P(PrimitiveLayers, BoundOrRaisedPrimitivesOnlyInTheChangingLayer)
{
    const WarstwaCase& c = GetParam();
    TSymbole s;
    s.m.FMaxZ = 1;
    s.Kwadrat(c.NazwaElementu, 0x0000FF, -1).Poziom = c.Poziom;
    s.Kolo(c.NazwaElementu, 1.0, 0x0000FF, -1).Poziom = c.Poziom;
    s.Tekst(c.NazwaElementu, "Abc", 40.0f).Poziom = c.Poziom;
    s.Bezier(c.NazwaElementu, -1.0f, 0x0000FF).Poziom = c.Poziom;
    // What one pass drew: the square's sides, the curve (along row 100), the
    // circle, the text.
    struct TRysowane {
        bool Kwadrat = false, Krzywa = false, Kolo = false, Tekst = false;
    };
    const auto rysowane = [&s]() {
        TRysowane r;
        for (const TOUCanvasCall& l : s.Wywolania(TOUCanvasCall::ckLine)) {
            if (l.Points[0].Y == 100 && l.Points[1].Y == 100)
                r.Krzywa = true;
            else
                r.Kwadrat = true;
        }
        r.Kolo = !s.Wywolania(TOUCanvasCall::ckEllipse).empty();
        r.Tekst = !s.Wywolania(TOUCanvasCall::ckText).empty();
        return r;
    };
    s.Rysuj(false, true, false);
    const TRysowane stale = rysowane();
    s.Rysuj(false, false, true);
    const TRysowane zmienne = rysowane();
    for (const auto& [wStalej, wZmiennej] : {std::pair{stale.Kwadrat, zmienne.Kwadrat},
                                             std::pair{stale.Kolo, zmienne.Kolo},
                                             std::pair{stale.Tekst, zmienne.Tekst}}) {
        EXPECT_EQ(wStalej, !c.Zmienny);
        EXPECT_EQ(wZmiennej, c.Zmienny);
    }
    // A curve goes by its level only.
    EXPECT_EQ(stale.Krzywa, c.Poziom == 0);
    EXPECT_EQ(zmienne.Krzywa, c.Poziom > 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PrimitiveLayers,
                         ::testing::Values(WarstwaCase{"Unnamed", "", 0, false},
                                           WarstwaCase{"NamedNone", "none", 0, false},
                                           WarstwaCase{"Bound", "W19_1", 0, true},
                                           WarstwaCase{"Raised", "", 1, true}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

}  // namespace

}  // namespace symbols_test
