// The diagram painter on small diagrams read from ".spw" lines: the frame
// (geometry, background, the visible window, passes), drawing options,
// tracks (bodies, end pieces, joints, labels, mark lines), points, template
// elements, free elements; and the demo post with the EB3 set, written as a
// picture into the build folder.

#include "desks/diagram/draw/pkw_rysuj.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "core/resources.h"
#include "core/types.h"
#include "core/utils.h"
#include "tests/support/canvas_probe.h"
#include "tests/desks/diagram/pkw_wspolne.h"
#include "tests/support/qt_env.h"

namespace pkw_rysuj_test {

constexpr TColor kTlo = 0x000000;
constexpr TColor kSzary = 0xA0A0A0;
constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kZielony = 0x00FF00;

// A diagram of the given ".spw" lines and a canvas of W x H recording its
// calls; the view's centre (SrodekX, 0) at zoom 16 (base scale 16).
struct TScena {
    TPKW d;
    TOUCanvas Plotno;
    std::vector<TOUCanvasCall> Wywolania;
    TPKWOpcjeRys Opcje;
    float SrodekX = 10;

    TScena(TOUArrayOfString Linie, int32_t W = 400, int32_t H = 200)
        : Plotno(W, H)
    {
        EnsureQtApp();
        d.WczytajPlik(Linie, false, 0, 0);
        TPKW::WidokDomyslny(Opcje);
    }

    void Rysuj(bool Faza = false, float Zoom = 16, bool Tlo = true)
    {
        Wywolania.clear();
        Plotno.Recorder = &Wywolania;
        ::Rysuj(d, Plotno, Faza, SrodekX, 0, Zoom, Tlo, Opcje);
        Plotno.Recorder = nullptr;
    }

    std::vector<TOUCanvasCall> Rodzaju(TOUCanvasCall::TKind r) const { return CallsOfKind(Wywolania, r); }

    bool Tekst(const std::string& t) const
    {
        return std::any_of(Wywolania.begin(), Wywolania.end(),
                           [&t](const TOUCanvasCall& c) { return c.Kind == TOUCanvasCall::ckText && c.Text == t; });
    }

    // Index of the first call of that kind and text (or points), -1 none.
    int32_t Pierwszy(TOUCanvasCall::TKind r, const std::string& t = "") const
    {
        for (size_t i = 0; i < Wywolania.size(); ++i)
            if (Wywolania[i].Kind == r && (t.empty() || Wywolania[i].Text == t))
                return static_cast<int32_t>(i);
        return -1;
    }
};

// Canvas x of model x in a scene centred on x 10 at zoom 16 (400 wide).
int32_t X(float x)
{
    return 40 + static_cast<int32_t>(x * 16);
}

TEST(PKWRysuj, GeometriaITlo)
{
    TScena s({"tor a 2 0 0 10 0 0 0 0 0 it 0 0 0 0 0 0"});
    s.Plotno.Brush = {kCzerwony, bsSolid};
    s.Plotno.FillRect({0, 0, 400, 200});
    s.Rysuj(false, 16, false);
    EXPECT_EQ(s.d.ZoomGeometrii(), 16.0f);
    // Without the background fill the old picture stays under the diagram.
    EXPECT_EQ(s.Plotno.Pixels(5, 5), kCzerwony);
    EXPECT_EQ(s.Plotno.Pixels(X(5), 100), kSzary);
    s.Rysuj(false, 32, true);
    EXPECT_EQ(s.d.ZoomGeometrii(), 32.0f);
    EXPECT_EQ(s.Plotno.Pixels(5, 5), kTlo);
    // The diagram got the canvas text measure.
    EXPECT_TRUE(s.d.MaMiareTekstu());
}

TEST(PKWRysuj, ObszarWidocznyO10Pikseli)
{
    // The bitmap spans -200 to 200 of the stored geometry (centre x 0):
    // visible from -210 to 210. A polyline of width 1 reaches one pixel
    // beyond its points.
    const struct {
        float x1, x2;
        bool Rysowana;
    } Przypadki[] = {
        {-15.0f, -13.1875f, true},    // right edge at -210
        {-15.0f, -13.25f, false},     // -211
        {13.1875f, 15.0f, true},      // left edge at 210
        {13.25f, 15.0f, false},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(testing::Message() << p.x1 << " " << p.x2);
        TOUArrayOfString l = {"plinia l 2 " + std::to_string(p.x1) + " 0 " + std::to_string(p.x2) + " 0 1 0 -3 -1 8 0"};
        TScena s(l);
        s.SrodekX = 0;
        s.Rysuj();
        EXPECT_EQ(s.Rodzaju(TOUCanvasCall::ckPolyline).size(), p.Rysowana ? 1u : 0u);
    }
}

TEST(PKWRysuj, WarstwyTekstowLiniiISymboli)
{
    TOUArrayOfString l = {
        "opis t3 \"W3\" 1 1 0 Arial 8 0 0 0 -3 -1 -1 3", "opis t16 \"W16\" 1 1 0 Arial 8 0 0 0 -3 -1 -1 16",
        "opis t15 \"W15\" 1 1 0 Arial 8 0 0 0 -3 -1 -1 15", "plinia l3 2 0 1 5 1 1 0 -3 -1 8 3",
        "symbol s3 brak 2 2 1 1 0 0 3"};
    TScena s(l);
    s.Rysuj();
    EXPECT_TRUE(s.Tekst("W3"));
    EXPECT_FALSE(s.Tekst("W16"));
    EXPECT_TRUE(s.Tekst("W15"));
    EXPECT_EQ(s.Rodzaju(TOUCanvasCall::ckPolyline).size(), 1u);
    EXPECT_TRUE(s.Tekst("[symb. brak]"));
    s.Opcje.Flaga[12] = false;
    s.Opcje.Flaga[24] = false;
    s.Rysuj();
    EXPECT_FALSE(s.Tekst("W3"));
    EXPECT_FALSE(s.Tekst("W15"));
    EXPECT_EQ(s.Rodzaju(TOUCanvasCall::ckPolyline).size(), 0u);
    EXPECT_FALSE(s.Tekst("[symb. brak]"));
}

TEST(PKWRysuj, ZastepnikSymboluIUkryty)
{
    // Far outside the bitmap the placeholder is still written.
    TScena s({"symbol s brak 500 0 1 1 0 0 0", "symbol u brak2 1 1 1 1 0 0 0"});
    s.d.SymbolUstawUkryty(1, true);
    s.Rysuj();
    const int32_t i = s.Pierwszy(TOUCanvasCall::ckText, "[symb. brak]");
    ASSERT_GE(i, 0);
    EXPECT_EQ(s.Wywolania[static_cast<size_t>(i)].Font.Height, PtToFontHeight(10));
    EXPECT_FALSE(s.Tekst("[symb. brak2]"));
}

// Points 1 at x 5 with its three tracks of the given type; their body
// coloured so that the points draw a filled marker.
TOUArrayOfString Rozjazd(int32_t TypKorzenia, int32_t TypGalezi)
{
    const std::string a = std::to_string(TypKorzenia);
    const std::string b = std::to_string(TypGalezi);
    return {"zwr 1 5 0 8 0 8 3 0 5 -1", "tor k 2 0 0 5 0 " + a + " 0 0 0 k 0 0 0 0 0 0",
            "tor p 2 5 0 15 0 " + b + " 0 0 0 p 0 0 0 0 0 0", "tor m 2 5 0 10 5 " + b + " 0 0 0 m 0 0 0 0 0 0"};
}

TEST(PKWRysuj, Opcja8UkrywaTorySpecjalne)
{
    for (int32_t TypKorzenia : {5, 0}) {
        SCOPED_TRACE(TypKorzenia);
        TScena s(Rozjazd(TypKorzenia, 5));
        TPKWStanZwr z = s.d.ZwrStan(0);
        z.Kolor9 = {kZielony, -2};
        s.d.ZwrUstawStan(0, z);
        s.Opcje.Flaga[8] = true;
        s.Rysuj();
        const auto Wielokaty = s.Rodzaju(TOUCanvasCall::ckPolygon);
        const bool Marker = std::any_of(Wielokaty.begin(), Wielokaty.end(),
                                        [](const TOUCanvasCall& c) { return c.Brush.Color == kZielony; });
        EXPECT_EQ(Marker, TypKorzenia == 0);
        // Tracks of type 5 are gone; the root of type 0 stays.
        EXPECT_EQ(s.Plotno.Pixels(X(2), 100), TypKorzenia == 0 ? kSzary : kTlo);
        EXPECT_EQ(s.Plotno.Pixels(X(12), 100), kTlo);
    }
}

TEST(PKWRysuj, Opcja7IOpisySygnalow)
{
    TOUArrayOfString l = {"tor a 2 0 0 20 0 0 0 0 0 a 0 0 0 0 0 0", "sygn s1/S1 5 0 6 0 12 5 -1 0 1 0",
                          "sygn s2/Tm2 10 0 11 0 0 10 -1 0 1 0"};
    TScena s(l);
    TOUArrayOfString t = {"plinia syg 5 0 4 8 4 8 10 0 10 0 4 1 0 -3 -1 8"};
    s.d.SzSymbWczytaj("sem", t, 1, 1, 0, 0);
    s.d.RozpocznijZmiany();
    for (int32_t i = 0; i < 2; ++i) {
        TPKWSygn r = s.d.SygnDane(i);
        r.SzSymb2 = "sem";
        s.d.SygnUstawDane(i, r);
    }
    s.d.ZakonczZmiany();
    s.Rysuj();
    EXPECT_TRUE(s.Tekst(" S1 "));
    EXPECT_TRUE(s.Tekst(" 2 "));  // "Tm" left out
    EXPECT_EQ(s.Rodzaju(TOUCanvasCall::ckPolyline).size(), 2u);
    // Option 1 off, option 2 on: no label of the type-12 signal.
    s.Opcje.Flaga[1] = false;
    s.Rysuj();
    EXPECT_FALSE(s.Tekst(" S1 "));
    EXPECT_TRUE(s.Tekst(" 2 "));
    // Option 7: the type-12 signal without symbol and label.
    s.Opcje.Flaga[1] = true;
    s.Opcje.Flaga[7] = true;
    s.Rysuj();
    EXPECT_FALSE(s.Tekst(" S1 "));
    EXPECT_EQ(s.Rodzaju(TOUCanvasCall::ckPolyline).size(), 1u);
}

TEST(PKWRysuj, KolejnoscPrzebiegowToru)
{
    TScena s({"tor a/A 2 0 0 10 0 0 1 5 1 it 0 0 0 0 0 0"});
    TPKWStanToru st = s.d.TorStan(0);
    st.Kolor4 = {kZielony, -2};  // area fill, pass 0
    st.Kolor2 = {kCzerwony, -2}; // mark line 1, mark-line pass (8)
    st.Wartosc1 = 0;
    s.d.TorUstawStan(0, st);
    s.Rysuj(false, 8);  // a line, not an outline, at kZ 0.5
    const int32_t Obszar = s.Pierwszy(TOUCanvasCall::ckPolygon);
    const int32_t Cialo = s.Pierwszy(TOUCanvasCall::ckPolyline);
    const int32_t Opis = s.Pierwszy(TOUCanvasCall::ckText, " A ");
    ASSERT_GE(Obszar, 0);
    ASSERT_GE(Cialo, 0);
    ASSERT_GE(Opis, 0);
    EXPECT_LT(Obszar, Cialo);
    EXPECT_LT(Cialo, Opis);
    // The mark line follows the label in pass 8.
    int32_t Znak = -1;
    for (size_t i = 0; i < s.Wywolania.size(); ++i)
        if (s.Wywolania[i].Kind == TOUCanvasCall::ckPolyline && s.Wywolania[i].Pen.Color == kCzerwony)
            Znak = static_cast<int32_t>(i);
    EXPECT_GT(Znak, Opis);
    // With the mark-line pass 1 the mark line comes before the body.
    TPKWParametry p = s.d.Parametry();
    p.PrzebiegZnakow = 1;
    s.d.UstawParametry(p);
    s.Rysuj(false, 8);
    const int32_t Cialo2 = s.Pierwszy(TOUCanvasCall::ckPolyline);
    EXPECT_EQ(s.Wywolania[static_cast<size_t>(Cialo2)].Pen.Color, kCzerwony);
}

TEST(PKWRysuj, CialoToru)
{
    // Without a circuit: dashed in the parameter colour whatever the state.
    TScena s({"tor a 2 0 0 10 0 0 0 0 0 \"\" 0 0 0 0 0 0", "tor b 2 0 -5 10 -5 0 0 0 0 b 0 0 0 0 0 0"});
    TPKWStanToru st = s.d.TorStan(0);
    st.Kolor1 = {-1, -2};
    s.d.TorUstawStan(0, st);
    s.d.TorUstawStan(1, st);
    s.Rysuj();
    const auto Linie = s.Rodzaju(TOUCanvasCall::ckLine);
    ASSERT_FALSE(Linie.empty());
    EXPECT_EQ(Linie[0].Pen.Color, kSzary);
    EXPECT_EQ(Linie[0].Pen.Width, 3);
    // Dashes of 4 pixels on the canvas grid.
    EXPECT_EQ(s.Plotno.Pixels(40, 100), kSzary);
    EXPECT_EQ(s.Plotno.Pixels(44, 100), kTlo);
    // With a circuit and the body pair (-1, -2): not drawn at all.
    EXPECT_EQ(s.Plotno.Pixels(X(5), 100 + 80), kTlo);

    // The double flag: two thin lines.
    st.Kolor1 = {kCzerwony, -2};
    st.Flaga = true;
    s.d.TorUstawStan(1, st);
    s.Rysuj(false, 8);
    // Spacing 5 at kZ 0.5 rounds to 2: the lines one pixel either side.
    EXPECT_EQ(s.Plotno.Pixels(160, 139), kCzerwony);
    EXPECT_EQ(s.Plotno.Pixels(160, 140), kTlo);
    EXPECT_EQ(s.Plotno.Pixels(160, 141), kCzerwony);
    // In outline mode the body is a filled polygon.
    st.Flaga = false;
    s.d.TorUstawStan(1, st);
    s.Rysuj(false, 16);
    const auto W = s.Rodzaju(TOUCanvasCall::ckPolygon);
    ASSERT_EQ(W.size(), 1u);
    EXPECT_EQ(W[0].Brush.Color, kCzerwony);
    EXPECT_EQ(s.Plotno.Pixels(X(5), 180), kCzerwony);
    EXPECT_EQ(s.Plotno.Pixels(X(5), 181), kCzerwony);
    EXPECT_EQ(s.Plotno.Pixels(X(5), 182), kTlo);
}

TEST(PKWRysuj, ZlaczaRysujeNizszyIndeks)
{
    // Two circuits meeting at x 10, drawn as lines (kZ 0.5): one joint bar,
    // by the lower track, in the colour sampled after pass 1 (background).
    TScena s({"tor a 2 0 0 10 0 0 0 0 0 a 0 0 0 0 0 0", "tor b 2 10 0 20 0 0 0 0 0 b 0 0 0 0 0 0"});
    s.d.TorUstawKolorZlacza(0, zlCialoKon, kZielony);
    s.Rysuj(false, 8);
    EXPECT_EQ(s.d.TorDane(0).KoloryZlaczy[zlCialoKon], kTlo);
    std::vector<TOUCanvasCall> Paski;
    for (const TOUCanvasCall& c : s.Rodzaju(TOUCanvasCall::ckLine))
        if (c.Pen.Color == kTlo && c.Pen.Width == 1)
            Paski.push_back(c);
    ASSERT_EQ(Paski.size(), 1u);
    // Across the end of track a (x 80 at zoom 8, origin at 200 - 80).
    EXPECT_EQ(Paski[0].Points[0].X, 200);
    EXPECT_EQ(Paski[0].Points[1].X, 200);
    EXPECT_EQ(s.Plotno.Pixels(200, 100), kTlo);
    EXPECT_EQ(s.Plotno.Pixels(199, 100), kSzary);

    // With both joint widths 0 nothing is sampled or drawn.
    TPKWParametry p = s.d.Parametry();
    p.SzerZlacza1 = 0;
    p.SzerZlacza2 = 0;
    s.d.UstawParametry(p);
    s.d.TorUstawKolorZlacza(0, zlCialoKon, kZielony);
    s.Rysuj(false, 8);
    EXPECT_EQ(s.d.TorDane(0).KoloryZlaczy[zlCialoKon], kZielony);
    EXPECT_EQ(s.Plotno.Pixels(200, 100), kSzary);
}

TEST(PKWRysuj, OpisNazwyIStanu)
{
    TScena s({"tor a/A 2 0 0 10 0 0 1 5 1 it 0 0 0 1 5 1"});
    TPKWStanToru st = s.d.TorStan(0);
    st.Opis = "123";
    s.d.TorUstawStan(0, st);
    s.Rysuj();
    // Side by side, one centred group: " A " then " 123 ".
    const int32_t n = s.Pierwszy(TOUCanvasCall::ckText, " A ");
    const int32_t t = s.Pierwszy(TOUCanvasCall::ckText, " 123 ");
    ASSERT_GE(n, 0);
    ASSERT_GE(t, 0);
    const TOUCanvasCall& N = s.Wywolania[static_cast<size_t>(n)];
    const TOUCanvasCall& T = s.Wywolania[static_cast<size_t>(t)];
    EXPECT_LT(N.Points[0].X, T.Points[0].X);
    EXPECT_LT(N.Points[0].X, X(5));
    EXPECT_GT(T.Points[0].X, X(5) - 20);
    // With the gap -1 the state label alone takes the name's place.
    TPKWParametry p = s.d.Parametry();
    p.OdstepOpisuStanu = -1;
    s.d.UstawParametry(p);
    s.Rysuj();
    EXPECT_FALSE(s.Tekst(" A "));
    EXPECT_TRUE(s.Tekst(" 123 "));
}

TEST(PKWRysuj, BlokadaPrzesuniecie)
{
    TOUArrayOfString t = {"plinia b 2 0 -2 0 2 1 0 -3 -1 8"};
    for (float Przes : {0.0f, -100.0f, -99.9f}) {
        SCOPED_TRACE(Przes);
        TScena s({"blok Ol/OL 5 0 6 0 0 5 -1 " + std::to_string(Przes)});
        s.d.SzSymbWczytaj("b", t, 1, 1, 0, 0);
        s.d.PrzeliczGeometrie(true, 16);  // no template yet: assign it
        TPKWBlok b = s.d.BlokDane(0);
        (void)b;
        s.d.SzSymbPrzypisz(4, -1, "", 0, 0, "", "", false, true, "b");
        s.d.PrzeliczGeometrie(true, 16);
        s.Rysuj();
        EXPECT_TRUE(s.Tekst(" OL "));
        const auto L = s.Rodzaju(TOUCanvasCall::ckPolyline);
        if (Przes == -100.0f) {
            EXPECT_TRUE(L.empty());
        } else {
            ASSERT_EQ(L.size(), 1u);
            // -99.9 units back along the block: far off the bitmap's left.
            EXPECT_EQ(L[0].Points[0].X, Przes == 0 ? X(5) : X(5) - 1598);
        }
    }
}

TEST(PKWRysuj, MiganieZFaza)
{
    TScena s({"tor a 2 0 0 10 0 0 0 0 0 it 0 0 0 0 0 0"});
    TPKWStanToru st = s.d.TorStan(0);
    st.Kolor1 = {kCzerwony, kZielony};
    s.d.TorUstawStan(0, st);
    EXPECT_TRUE(s.d.JestMiganie());
    s.Rysuj(false);
    EXPECT_EQ(s.Plotno.Pixels(X(5), 100), kCzerwony);
    s.Rysuj(true);
    EXPECT_EQ(s.Plotno.Pixels(X(5), 100), kZielony);
}

TEST(PKWRysujDemo, JarzebinZZestawemEB3)
{
    EnsureQtApp();
    TPKW d;
    pkw_wspolne::WczytajDemoEB3(d);

    // Default short states everywhere, as a workstation sets them at load;
    // then track 1's circuit occupied and signal A blinking white.
    for (int32_t i = 0; i < d.TorLiczba(); ++i)
        d.TorUstawStanSkr(i, TPKW::TorStanSkrDomyslny());
    for (int32_t i = 0; i < d.ZwrLiczba(); ++i)
        d.ZwrUstawStanSkr(i, TPKW::ZwrStanSkrDomyslny());
    for (int32_t i = 0; i < d.SygnLiczba(); ++i)
        d.SygnUstawStanSkr(i, TPKW::SygnStanSkrDomyslny());
    for (int32_t i = 0; i < d.BlokLiczba(); ++i)
        d.BlokUstawStanSkr(i, TPKW::BlokStanSkrDomyslny());
    TPKWStanSkrToru Zajety;
    Zajety.b[1] = true;
    d.TorUstawStanSkrObwodu(d.TorZnajdz("t1"), Zajety, Zajety);
    TPKWStanSkrSygn Bialy;
    Bialy.s[1] = true;
    const int32_t A = d.SygnZnajdz("A");
    d.SygnUstawStanSkr(A, Bialy);
    EXPECT_TRUE(d.JestMiganie());

    TOUCanvas c(1280, 240);
    TPKWOpcjeRys o;
    TPKW::WidokDomyslny(o);
    const float Zoom = d.SkalaBazowa();
    Rysuj(d, c, false, 49, 2, Zoom, true, o);
    auto Piksel = [&](float x, float y) {
        return c.Pixels(TPKW::EkranX(1280, x, 49, Zoom), TPKW::EkranY(240, y, 2, Zoom));
    };
    // Tracks grey, track 1 (its circuit) red.
    EXPECT_EQ(Piksel(14, 0), kSzary);
    EXPECT_EQ(Piksel(45, 0), kCzerwony);
    EXPECT_EQ(Piksel(50, 4), kSzary);
    // Signal A's light ("syg" of "semm"), to the right of its direction,
    // white in one phase and not in the other.
    const int32_t Sz = d.SygnNrSzSymb(A);
    ASSERT_GE(Sz, 0);
    const int32_t Syg = d.SzSymbZnajdzPLinie(Sz, "syg");
    const TPoint s0 = d.Szablony()[static_cast<size_t>(Sz)].PLinie[static_cast<size_t>(Syg)].Punkty[0];
    const int32_t px = TPKW::EkranX(1280, 20, 49, Zoom) + s0.X + 4;
    const int32_t py = TPKW::EkranY(240, 0, 2, Zoom) + s0.Y + 4;
    EXPECT_EQ(c.Pixels(px, py), 0xFFFFFF);
    c.Image().save(QString::fromStdString(std::string(ORVA_BUILD_DATA) + "/../jarzebin_eb3.png"));
    Rysuj(d, c, true, 49, 2, Zoom, true, o);
    EXPECT_NE(c.Pixels(px, py), 0xFFFFFF);
}

}  // namespace pkw_rysuj_test
