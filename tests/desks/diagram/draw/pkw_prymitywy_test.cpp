// The painter's primitives and its template painter on a small canvas:
// colours with blinking, the visibility test, dashes, square-ended thick
// lines, buffer segments, label fonts and frames, template parts by pass,
// placement and turning, circles and text alignment, the option-8 filters.

#include "desks/diagram/draw/pkw_rysuj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "core/utils.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"

namespace pkw_prymitywy_test {

constexpr TColor kCzarny = 0x000000;
constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kZielony = 0x00FF00;

// A drawing context on a white canvas, recording its calls.
struct TRys {
    TOUCanvas Plotno;
    std::vector<TOUCanvasCall> Wywolania;
    TPKWKontekstRys k;

    explicit TRys(int32_t W = 40, int32_t H = 30)
        : Plotno(W, H)
    {
        EnsureQtApp();
        Plotno.Recorder = &Wywolania;
        Plotno.Pen.EndCap = pecFlat;
        k.Plotno = &Plotno;
        k.Szer = W;
        k.Wys = H;
        k.Zoom = 16;
        k.kZ = 1;
        k.Widoczny = {-10, -10, W + 10, H + 10};
        k.KolorDomyslny = 0xA0A0A0;
        k.KolorTla = 0x101010;
        TPKW::WidokDomyslny(k.Opcje);
    }

    std::vector<TOUCanvasCall> Rodzaju(TOUCanvasCall::TKind r) const { return CallsOfKind(Wywolania, r); }
};

TEST(PKWPrymitywy, KolorZMiganiem)
{
    TRys r;
    const struct {
        TColor k, d;
        bool Faza;
        TColor Wynik;
    } Przypadki[] = {
        {-3, kCzerwony, true, kCzerwony}, {-3, -2, true, 0xA0A0A0}, {-1, kCzerwony, true, kCzerwony},
        {-3, kCzerwony, false, 0xA0A0A0}, {-3, -2, false, 0xA0A0A0}, {-1, kCzerwony, false, -1},
        {-4, -2, false, 0x101010},        {kZielony, -4, true, 0x101010}, {kZielony, -1, true, -1},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(testing::Message() << p.k << " " << p.d << " " << p.Faza);
        r.k.Faza = p.Faza;
        EXPECT_EQ(RysKolor(r.k, p.k, p.d), p.Wynik);
        EXPECT_EQ(RysWidoczny(r.k, p.k, p.d), p.Wynik >= 0);
    }
}

TEST(PKWPrymitywy, WObszarze)
{
    TRys r;
    r.k.Widoczny = {0, 0, 100, 50};
    EXPECT_TRUE(RysWObszarze(r.k, {-20, 10, 0, 20}));    // touching the left edge
    EXPECT_FALSE(RysWObszarze(r.k, {-20, 10, -1, 20}));
    EXPECT_TRUE(RysWObszarze(r.k, {100, 50, 120, 60}));  // touching the corner
    EXPECT_FALSE(RysWObszarze(r.k, {101, 10, 120, 20}));
    EXPECT_FALSE(RysWObszarze(r.k, {5, 5, 5, 20}));      // empty
    EXPECT_FALSE(RysWObszarze(r.k, TRect{}));
}

TEST(PKWPrymitywy, KreskiNaOsiX)
{
    TRys r;
    r.Plotno.Pen = {kCzarny, 1, psSolid, pecFlat};
    r.k.Bufor = {{3, 5}, {20, 5}};
    RysLamanaStyl(r.k, 4, false, false);
    for (int32_t x = 0; x < 25; ++x) {
        const bool Kreska = x == 3 || (x >= 8 && x <= 11) || (x >= 16 && x <= 19);
        EXPECT_EQ(r.Plotno.Pixels(x, 5), Kreska ? kCzarny : kBialy) << x;
    }
    // From x -5: the dashes -5 to -4 and 0 to 4, on the same grid.
    r.Wywolania.clear();
    r.k.Bufor = {{-5, 10}, {5, 10}};
    RysLamanaStyl(r.k, 4, false, false);
    const auto Linie = r.Rodzaju(TOUCanvasCall::ckLine);
    ASSERT_EQ(Linie.size(), 2u);
    EXPECT_EQ(Linie[0].Points, (std::vector<TPoint>{{-5, 10}, {-4, 10}}));
    EXPECT_EQ(Linie[1].Points, (std::vector<TPoint>{{0, 10}, {4, 10}}));
    // A slanted segment starts with a dash at its left end; drawn from the
    // upper end.
    r.Wywolania.clear();
    r.k.Bufor = {{6, 8}, {0, 0}};
    RysLamanaStyl(r.k, 4, false, false);
    const auto Skos = r.Rodzaju(TOUCanvasCall::ckLine);
    ASSERT_EQ(Skos.size(), 2u);
    EXPECT_EQ(Skos[0].Points, (std::vector<TPoint>{{0, 0}, {2, 3}}));
    EXPECT_EQ(Skos[1].Points, (std::vector<TPoint>{{5, 6}, {6, 8}}));
}

TEST(PKWPrymitywy, GrubaLiniaOrtogonalna)
{
    TRys r;
    r.Plotno.Pen = {kCzerwony, 3, psSolid, pecFlat};
    r.Plotno.Brush.Color = kZielony;
    r.k.Bufor = {{5, 5}, {15, 5}, {15, 15}};
    RysLamanaStyl(r.k, 0, true, false);
    const auto Prost = r.Rodzaju(TOUCanvasCall::ckRectangle);
    ASSERT_EQ(Prost.size(), 2u);
    // No extension at the two open ends; both cover the corner.
    EXPECT_EQ(Prost[0].Points, (std::vector<TPoint>{{5, 4}, {17, 7}}));
    EXPECT_EQ(Prost[1].Points, (std::vector<TPoint>{{14, 4}, {17, 15}}));
    EXPECT_EQ(Prost[0].Pen.Width, 1);
    EXPECT_EQ(Prost[0].Brush.Color, kCzerwony);
    EXPECT_EQ(r.Plotno.Pixels(5, 5), kCzerwony);
    EXPECT_EQ(r.Plotno.Pixels(4, 5), kBialy);
    EXPECT_EQ(r.Plotno.Pixels(16, 6), kCzerwony);
    EXPECT_EQ(r.Plotno.Pixels(15, 14), kCzerwony);
    EXPECT_EQ(r.Plotno.Pixels(15, 15), kBialy);
    // Pen width and brush come back.
    EXPECT_EQ(r.Plotno.Pen.Width, 3);
    EXPECT_EQ(r.Plotno.Brush.Color, kZielony);

    // A closed line extends every end.
    r.Wywolania.clear();
    r.k.Bufor = {{20, 20}, {30, 20}, {30, 25}, {20, 25}, {20, 20}};
    RysLamanaStyl(r.k, 0, true, false);
    EXPECT_EQ(r.Rodzaju(TOUCanvasCall::ckRectangle)[0].Points, (std::vector<TPoint>{{19, 19}, {32, 22}}));
    // Every second segment only.
    r.Wywolania.clear();
    RysLamanaStyl(r.k, 0, true, true);
    EXPECT_EQ(r.Rodzaju(TOUCanvasCall::ckRectangle).size(), 2u);
}

TEST(PKWPrymitywy, LamanaZwyklaICoDrugi)
{
    TRys r;
    r.Plotno.Pen = {kCzarny, 1, psSolid, pecFlat};
    r.k.Bufor = {{2, 2}, {10, 2}, {10, 8}};
    RysLamanaStyl(r.k, 0, false, false);
    // The canvas leaves out the last point; the primitive sets it.
    EXPECT_EQ(r.Plotno.Pixels(10, 8), kCzarny);
    r.Wywolania.clear();
    r.k.Bufor = {{2, 20}, {10, 20}, {10, 26}, {20, 26}};
    RysLamanaStyl(r.k, 0, false, true);
    const auto Linie = r.Rodzaju(TOUCanvasCall::ckLine);
    ASSERT_EQ(Linie.size(), 2u);
    EXPECT_EQ(Linie[1].Points, (std::vector<TPoint>{{10, 26}, {20, 26}}));
}

TEST(PKWPrymitywy, OdcinekBuforaIPikselTla)
{
    TRys r;
    r.Plotno.Pen = {kCzerwony, 1, psSolid, pecFlat};
    r.k.Bufor = {{5, 5}, {5, 10}};
    RysOdcinekBufora(r.k, 0, 2);
    EXPECT_TRUE(r.Wywolania.empty());
    RysOdcinekBufora(r.k, 1, 0);
    EXPECT_EQ(r.Plotno.Pixels(5, 5), kCzerwony);  // the end pixel
    EXPECT_EQ(r.Plotno.Pixels(5, 7), kCzerwony);
    r.k.OX = 2;
    r.k.OY = 1;
    EXPECT_EQ(RysPikselTla(r.k, {3, 4}), kCzerwony);
    EXPECT_EQ(RysPikselTla(r.k, {0, 0}), kBialy);
    EXPECT_EQ(RysPikselTla(r.k, {-3, 0}), 0x101010);
    EXPECT_EQ(RysPikselTla(r.k, {38, 0}), 0x101010);
}

TEST(PKWPrymitywy, CzcionkaIRamkaOpisu)
{
    TRys r(80, 40);
    r.k.kZ = 2;
    r.Plotno.Font.Height = -7;
    EXPECT_FALSE(RysCzcionkaOpisu(r.k, -1, -1, 10, true));
    EXPECT_EQ(r.Plotno.Font.Height, -7);
    ASSERT_TRUE(RysCzcionkaOpisu(r.k, -1, kZielony, 6, true));
    EXPECT_EQ(r.Plotno.Font.Height, PtToFontHeight(12));
    EXPECT_EQ(r.Plotno.Font.Color, kZielony);
    EXPECT_EQ(r.Plotno.Brush.Style, bsSolid);
    EXPECT_EQ(r.Plotno.Brush.Color, kZielony);
    EXPECT_EQ(r.Plotno.Font.Style, fsBold);
    ASSERT_TRUE(RysCzcionkaOpisu(r.k, kCzerwony, -1, -9, false));
    EXPECT_EQ(r.Plotno.Font.Height, PtToFontHeight(9));
    EXPECT_EQ(r.Plotno.Font.Color, kCzerwony);
    EXPECT_EQ(r.Plotno.Brush.Style, bsClear);

    RysOpisRamka(r.k, 10, 10, "AB", kCzarny, false);
    const int32_t W = r.Plotno.TextWidth("AB");
    const int32_t H = r.Plotno.TextHeight("AB");
    ASSERT_EQ(r.Rodzaju(TOUCanvasCall::ckText).size(), 1u);
    const auto Ramka = r.Rodzaju(TOUCanvasCall::ckPolyline);
    ASSERT_EQ(Ramka.size(), 1u);
    EXPECT_EQ(Ramka[0].Points,
              (std::vector<TPoint>{{10, 10}, {10 + W, 10}, {10 + W, 10 + H}, {10, 10 + H}, {10, 10}}));
    EXPECT_EQ(Ramka[0].Pen.Width, 2);
    // Ink of the text inside its box.
    const TRect Tusz = InkBox(r.Plotno, kBialy);
    EXPECT_GE(Tusz.Left, 10);
    EXPECT_LE(Tusz.Right, 10 + W + 2);
    r.Wywolania.clear();
    RysOpisRamka(r.k, 10, 10, "AB", -1, true);
    EXPECT_TRUE(r.Wywolania.empty());
}

// A template of the given parts (".sym" lines after the header).
TPKWSzablonSymb Szablon(TOUArrayOfString Linie)
{
    TPKW d;
    Linie.insert(Linie.begin(), "wersja sym 1 utf8");
    d.SzSymbWczytaj("t", Linie, 1, 1, 0, 0);
    return d.Szablony()[0];
}

TEST(PKWSzablonyRys, CzesciWedlugPrzebiegu)
{
    const TPKWSzablonSymb t = Szablon({"plinia a 2 0 0 5 0 1 0 -3 -1 0", "plinia b 2 0 2 5 2 1 0 -3 -1 3",
                                       "kolo k 0 0 2 1 -3 -1 3"});
    for (int32_t Przebieg : {0, 3, 5}) {
        SCOPED_TRACE(Przebieg);
        TRys r;
        RysSzablon(r.k, t, t.StanDomyslny, 1, 1, 1, 0, 10, 10, Przebieg);
        std::vector<TOUCanvasCall::TKind> Rodzaje;
        for (const TOUCanvasCall& c : r.Wywolania)
            Rodzaje.push_back(c.Kind);
        const std::vector<TOUCanvasCall::TKind> Oczekiwane =
            Przebieg == 0   ? std::vector<TOUCanvasCall::TKind>{TOUCanvasCall::ckPolyline}
            : Przebieg == 3 ? std::vector<TOUCanvasCall::TKind>{TOUCanvasCall::ckPolyline, TOUCanvasCall::ckEllipse}
                            : std::vector<TOUCanvasCall::TKind>{};
        EXPECT_EQ(Rodzaje, Oczekiwane);
    }
    // A state with another count of polylines draws no polyline.
    TPKWStanSymb Zly = t.StanDomyslny;
    Zly.PLinie.pop_back();
    TRys r;
    RysSzablon(r.k, t, Zly, 1, 1, 1, 0, 10, 10, 3);
    EXPECT_EQ(r.Rodzaju(TOUCanvasCall::ckPolyline).size(), 0u);
    EXPECT_EQ(r.Rodzaju(TOUCanvasCall::ckEllipse).size(), 1u);
}

TEST(PKWSzablonyRys, Obrot)
{
    const TPKWSzablonSymb t = Szablon({"plinia a 2 0 0 10 0 1 0 -3 -1 8"});
    const float Pi = std::numbers::pi_v<float>;
    const struct {
        float a;
        TPoint Koniec;
    } Przypadki[] = {{0, {30, 20}}, {Pi / 2, {20, 10}}, {Pi, {10, 20}}, {-Pi / 2, {20, 30}}, {Pi / 4, {27, 13}}};
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.a);
        TRys r;
        RysSzablon(r.k, t, t.StanDomyslny, 1, 1, 1, p.a, 20, 20, 8);
        EXPECT_EQ(r.k.Bufor.back(), p.Koniec);
    }
    // Mirrored and scaled.
    TRys r;
    RysSzablon(r.k, t, t.StanDomyslny, -1, 1, 2, 0, 30, 20, 8);
    EXPECT_EQ(r.k.Bufor.back(), (TPoint{10, 20}));
}

TEST(PKWSzablonyRys, KwadratWypelnionyGruby)
{
    // A filled square of width 3, orthogonal: a polygon with a 1-pixel
    // outline in its fill colour, then four square-ended sides.
    const TPKWSzablonSymb t = Szablon({"plinia k 5 0 0 10 0 10 10 0 10 0 0 3 0 255 65280 8"});
    ASSERT_TRUE(t.PLinie[0].Ortogonalna);
    TRys r;
    RysSzablon(r.k, t, t.StanDomyslny, 1, 1, 1, 0, 10, 10, 8);
    ASSERT_GE(r.Wywolania.size(), 5u);
    EXPECT_EQ(r.Wywolania[0].Kind, TOUCanvasCall::ckPolygon);
    EXPECT_EQ(r.Wywolania[0].Pen.Color, kZielony);
    EXPECT_EQ(r.Wywolania[0].Pen.Width, 1);
    EXPECT_EQ(r.Rodzaju(TOUCanvasCall::ckRectangle).size(), 4u);
    EXPECT_EQ(r.Rodzaju(TOUCanvasCall::ckRectangle)[0].Points, (std::vector<TPoint>{{9, 9}, {22, 12}}));
    EXPECT_EQ(r.Plotno.Pixels(15, 15), kZielony);
    EXPECT_EQ(r.Plotno.Pixels(21, 15), kCzerwony);

    // With a dash of 2: the polygon, then dashes along the outline.
    TPKWStanSymb s = t.StanDomyslny;
    s.PLinie[0].Kreska = 2;
    TRys q;
    RysSzablon(q.k, t, s, 1, 1, 1, 0, 10, 10, 8);
    EXPECT_EQ(q.Wywolania[0].Kind, TOUCanvasCall::ckPolygon);
    EXPECT_EQ(q.Rodzaju(TOUCanvasCall::ckRectangle).size(), 0u);
    // Two dashes on each side across x (aligned on the canvas grid), three
    // on each side down.
    EXPECT_EQ(q.Rodzaju(TOUCanvasCall::ckLine).size(), 10u);

    // Thin and not dashed: the polygon's own outline is the line.
    s.PLinie[0].Kreska = 0;
    s.PLinie[0].Grubosc = 1;
    TRys w;
    RysSzablon(w.k, t, s, 1, 1, 1, 0, 10, 10, 8);
    ASSERT_EQ(w.Wywolania.size(), 1u);
    EXPECT_EQ(w.Wywolania[0].Pen.Color, kCzerwony);
}

TEST(PKWSzablonyRys, KoloIOpis)
{
    const TPKWSzablonSymb t = Szablon({"kolo k 0 0 2.5 1 255 -1 8", "opis o \"ABCD\" 0 0 1 Arial 8 0 0 0 0 -1 -1 8"});
    TRys r(200, 40);
    RysSzablon(r.k, t, t.StanDomyslny, 1, 3, 2, 0, 100, 20, 8);
    const auto Elipsy = r.Rodzaju(TOUCanvasCall::ckEllipse);
    ASSERT_EQ(Elipsy.size(), 1u);
    EXPECT_EQ(Elipsy[0].Points, (std::vector<TPoint>{{95, 15}, {105, 25}}));
    EXPECT_EQ(Elipsy[0].Pen.Width, 2);
    EXPECT_EQ(Elipsy[0].Brush.Style, bsClear);
    EXPECT_EQ(r.Plotno.Brush.Style, bsSolid);
    // The text ends at x; its centre line on y.
    const auto Teksty = r.Rodzaju(TOUCanvasCall::ckText);
    ASSERT_EQ(Teksty.size(), 1u);
    EXPECT_EQ(Teksty[0].Points[0].X, 100 - r.Plotno.TextWidth("ABCD"));
    EXPECT_EQ(Teksty[0].Points[0].Y, 20 - r.Plotno.TextHeight("ABC123") / 2);
    EXPECT_EQ(Teksty[0].Font.Height, PtToFontHeight(8));
    EXPECT_EQ(Teksty[0].Font.Color, kCzarny);

    // A circle with a visible line of width 0 and no fill draws nothing.
    TPKWStanSymb s = t.StanDomyslny;
    s.Kola[0].Grubosc = 0;
    TRys q;
    RysSzablon(q.k, t, s, 1, 1, 1, 0, 10, 10, 8);
    EXPECT_EQ(q.Rodzaju(TOUCanvasCall::ckEllipse).size(), 0u);
}

TEST(PKWSzablonyRys, FiltryOpcji8)
{
    TPKW d;
    auto Tor = [&d](int32_t Typ, std::initializer_list<TPKWPnt2> p) {
        TPKWTor& t = d.TorDodaj();
        t.Punkty = p;
        t.Typ = Typ;
    };
    // Points 0: three tracks of type 5; points 1: one of type 0 among them.
    TPKWZwr& a = d.ZwrDodaj();
    a.P1 = {0, 0};
    a.P2 = {5, 0};
    a.P3 = {5, 5};
    Tor(5, {{-10, 0}, {0, 0}});
    Tor(5, {{0, 0}, {10, 0}});
    Tor(2, {{0, 0}, {10, 10}});
    TPKWZwr& b = d.ZwrDodaj();
    b.P1 = {50, 0};
    b.P2 = {55, 0};
    b.P3 = {55, 5};
    Tor(5, {{40, 0}, {50, 0}});
    Tor(0, {{50, 0}, {60, 0}});
    d.ZwrDodaj().P1 = {100, 0};  // no track at all
    TPKWPrzej& p = d.PrzejDodaj();
    p.Obszar = {{200, 0}, {201, 0}};
    d.BudujTopologie();
    TRys r;
    EXPECT_TRUE(RysZwrNaTorach(d, r.k, 0));
    r.k.Opcje.Flaga[8] = true;
    EXPECT_FALSE(RysZwrNaTorach(d, r.k, 0));
    EXPECT_TRUE(RysZwrNaTorach(d, r.k, 1));
    EXPECT_FALSE(RysZwrNaTorach(d, r.k, 2));
    EXPECT_TRUE(RysPrzejNaTorach(d, r.k, 0));
}

}  // namespace pkw_prymitywy_test
