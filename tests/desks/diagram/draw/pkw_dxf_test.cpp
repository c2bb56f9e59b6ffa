// The painter's export route: the conversions to drawing units and the
// lineweight, each primitive's entities, and a whole paint of the demo
// schematic written to a DXF file and read back (the whole diagram whatever
// the view, texts in Windows-1250, canvas-only figures left out, the name
// emptied, an unwritable file reported once).

#include "desks/diagram/draw/pkw_rysuj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/draw/canvas.h"
#include "core/stream.h"
#include "core/types.h"
#include "tests/desks/diagram/pkw_wspolne.h"
#include "tests/support/qt_env.h"

namespace pkw_dxf_test {

using Grupa = std::pair<int32_t, std::string>;
using Grupy = std::vector<Grupa>;

Grupy Podziel(const std::string& t)
{
    Grupy g;
    size_t p = 0;
    while (p < t.size()) {
        const size_t k1 = t.find("\r\n", p);
        const size_t k2 = k1 == std::string::npos ? k1 : t.find("\r\n", k1 + 2);
        if (k2 == std::string::npos) {
            ADD_FAILURE() << "a broken group at " << p;
            break;
        }
        g.emplace_back(std::stoi(t.substr(p, k1 - p)), t.substr(k1 + 2, k2 - k1 - 2));
        p = k2 + 2;
    }
    return g;
}

// The entities of a document, each as its groups.
std::vector<Grupy> Encje(const std::string& t)
{
    const Grupy g = Podziel(t);
    std::vector<Grupy> e;
    bool W = false;
    for (size_t i = 0; i < g.size(); ++i) {
        if (!W) {
            W = i > 0 && g[i - 1] == Grupa{0, "SECTION"} && g[i] == Grupa{2, "ENTITIES"};
            continue;
        }
        if (g[i] == Grupa{0, "ENDSEC"})
            break;
        if (g[i].first == 0)
            e.push_back({});
        if (!e.empty())
            e.back().push_back(g[i]);
    }
    return e;
}

std::string Wartosc(const Grupy& e, int32_t Kod)
{
    for (const Grupa& g : e)
        if (g.first == Kod)
            return g.second;
    return "?";
}

// A context on a small canvas at Zoom, exporting into w.
struct TKontekst {
    TOUCanvas c{40, 40};
    TDXFWriter w;
    TPKWKontekstRys k;

    explicit TKontekst(float Zoom)
    {
        EnsureQtApp();
        k.Plotno = &c;
        k.Szer = 40;
        k.Wys = 40;
        k.Zoom = Zoom;
        k.kZ = 1;
        k.Dxf = &w;
        w.BeginDocument();
    }
    std::vector<Grupy> Zapisane() { return Encje(w.GetText()); }
};

TEST(PKWDxf, PrzeliczeniaNaJednostkiRysunku)
{
    const struct {
        float Zoom;
        float Piksel;
        float x;
    } Przypadki[] = {
        {16, 8, 0.5f}, {16, 100, 6.25f}, {16, -24, -1.5f},
        {16.66f, 50, 3.0f},                // 3.0012 snapped to the half
        {33.3f, 100, 100 / 33.3f},         // 3.003003 is not
        {10, 25.02f, 2.5f}, {10, 25.03f, 25.03f / 10},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Piksel);
        TKontekst t(p.Zoom);
        EXPECT_EQ(DxfX(t.k, p.Piksel), p.x);
        EXPECT_EQ(DxfY(t.k, p.Piksel), -p.x);
    }
    const struct {
        float Zoom;
        int32_t Pioro;
        int32_t Grubosc;
    } Grubosci[] = {{16, 3, 1}, {16, 0, 0}, {16, 1, 0}, {50, 2, 2}, {100, 4, 8}, {62.5f, 1, 1}, {37.5f, 2, 2}};
    for (const auto& g : Grubosci) {
        SCOPED_TRACE(g.Zoom);
        TKontekst t(g.Zoom);
        t.c.Pen.Width = g.Pioro;
        EXPECT_EQ(DxfGrubosc(t.k), g.Grubosc);
    }
}

TEST(PKWDxf, PrymitywyZapisujaEncje)
{
    TKontekst t(16);
    TOUCanvas& c = t.c;
    TPKWKontekstRys& k = t.k;
    // While exporting every element passes, also an empty rectangle.
    k.Widoczny = {0, 0, 10, 10};
    EXPECT_TRUE(RysWObszarze(k, TRect{500, 500, 500, 600}));

    c.Pen.Width = 3;
    RysLinia(k, 16, 32, 8, 0);  // the canvas draws it upwards, the export keeps the order
    ASSERT_EQ(t.Zapisane().size(), 1u);
    EXPECT_EQ(t.Zapisane()[0], (Grupy{{0, "LINE"}, {100, "AcDbEntity"}, {8, "0"}, {370, "1"}, {100, "AcDbLine"},
                                      {10, "1"}, {20, "-2"}, {11, "0.5"}, {21, "0"}}));

    t.w.BeginDocument();
    RysProstokat(k, 0, 0, 16, 8);
    std::vector<std::string> Krawedzie;
    for (const Grupy& e : t.Zapisane())
        Krawedzie.push_back(Wartosc(e, 10) + "," + Wartosc(e, 20) + "-" + Wartosc(e, 11) + "," + Wartosc(e, 21));
    EXPECT_EQ(Krawedzie, (std::vector<std::string>{"0,0-1,0", "1,0-1,-0.5", "1,-0.5-0,-0.5", "0,-0.5-0,0"}));

    // A circle is filled unless its brush is white or clear; a polygon
    // always.
    const struct {
        TColor Pedzel;
        TBrushStyle Styl;
        size_t Encji;
    } Kola[] = {{0x0000FF, bsSolid, 2}, {0xFFFFFF, bsSolid, 1}, {0x0000FF, bsClear, 1}};
    for (const auto& p : Kola) {
        t.w.BeginDocument();
        c.Brush.Color = p.Pedzel;
        c.Brush.Style = p.Styl;
        RysElipsa(k, 8, 8, 24, 16);
        const std::vector<Grupy> e = t.Zapisane();
        ASSERT_EQ(e.size(), p.Encji);
        EXPECT_EQ(Wartosc(e[0], 0), "CIRCLE");
        EXPECT_EQ(Wartosc(e[0], 10), "1");
        EXPECT_EQ(Wartosc(e[0], 20), "-0.75");
        EXPECT_EQ(Wartosc(e[0], 40), "0.375");  // (16 + 8) / 4 / 16
    }
    t.w.BeginDocument();
    c.Brush.Color = 0xFFFFFF;
    RysWielokat(k, {{0, 0}, {16, 0}, {16, 16}});
    ASSERT_EQ(t.Zapisane().size(), 2u);
    EXPECT_EQ(Wartosc(t.Zapisane()[0], 70), "1");
    EXPECT_EQ(Wartosc(t.Zapisane()[1], 2), "SOLID");

    t.w.BeginDocument();
    RysDoBufora(k, {{0, 0}, {16, 0}, {16, 16}}, 8, 0);
    c.Pen.Width = 1;
    RysLamanaStyl(k, 0, false, false);
    ASSERT_EQ(t.Zapisane().size(), 1u);
    EXPECT_EQ(t.Zapisane()[0], (Grupy{{0, "LWPOLYLINE"}, {100, "AcDbEntity"}, {8, "0"}, {370, "0"},
                                      {100, "AcDbPolyline"}, {90, "3"}, {70, "0"}, {10, "0.5"}, {20, "0"},
                                      {10, "1.5"}, {20, "0"}, {10, "1.5"}, {20, "-1"}}));

    // Texts: a small font centred at height 0.6, a large one hanging from
    // its corner at its own height; Windows-1250; no colour.
    const struct {
        int32_t Wysokosc;
        const char* h;
        const char* Poziom;
        const char* Pion;
    } Teksty[] = {{-12, "0.6", "1", "2"}, {-15, "0.6", "1", "2"}, {-20, "1", "0", "3"}, {32, "1.6", "0", "3"}};
    for (const auto& p : Teksty) {
        SCOPED_TRACE(p.Wysokosc);
        t.w.BeginDocument();
        c.Font.Height = p.Wysokosc;
        RysTekst(k, 8, 16, "Jarzębin");
        const std::vector<Grupy> z = t.Zapisane();
        ASSERT_EQ(z.size(), 1u);
        const Grupy& e = z[0];
        EXPECT_EQ(Wartosc(e, 1), "Jarz\xea" "bin");
        EXPECT_EQ(Wartosc(e, 10), "0.5");
        EXPECT_EQ(Wartosc(e, 21), "-1");
        EXPECT_EQ(Wartosc(e, 40), p.h);
        EXPECT_EQ(Wartosc(e, 72), p.Poziom);
        EXPECT_EQ(Wartosc(e, 73), p.Pion);
        EXPECT_EQ(Wartosc(e, 62), "?");
    }

    // A label's frame is drawn on the canvas only.
    t.w.BeginDocument();
    RysOpisRamka(k, 0, 0, "A", 0x00FF00, false);
    ASSERT_EQ(t.Zapisane().size(), 1u);
    EXPECT_EQ(Wartosc(t.Zapisane()[0], 0), "TEXT");
}

std::string CzytajPlik(const std::string& Nazwa)
{
    std::ifstream f(Nazwa, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST(PKWDxfDemo, EksportCalegoSchematu)
{
    EnsureQtApp();
    TPKW d;
    pkw_wspolne::WczytajDemoEB3(d);
    TPKWOpcjeRys o;
    TPKW::WidokDomyslny(o);
    const std::string Plik = std::string(ORVA_BUILD_DATA) + "/../jarzebin_eb3.dxf";
    std::filesystem::remove(Plik);

    // On a small canvas far away from the post: nothing reaches the canvas,
    // the whole diagram reaches the drawing.
    TOUCanvas Maly(40, 30);
    d.NazwaPlikuDXF = Plik;
    Rysuj(d, Maly, false, 500, 500, d.SkalaBazowa(), true, o);
    EXPECT_TRUE(d.NazwaPlikuDXF.empty());
    const std::string Tekst = CzytajPlik(Plik);
    ASSERT_FALSE(Tekst.empty());
    EXPECT_TRUE(Tekst.ends_with("0\r\nEOF\r\n"));
    const std::vector<Grupy> e = Encje(Tekst);
    std::vector<std::string> Napisy;
    size_t Linie = 0;
    for (const Grupy& g : e) {
        if (g[0].second == "TEXT")
            Napisy.push_back(Wartosc(g, 1));
        if (g[0].second == "LWPOLYLINE" || g[0].second == "LINE")
            ++Linie;
        // Single-coloured: no entity carries a colour.
        EXPECT_EQ(Wartosc(g, 62), "?");
    }
    EXPECT_GT(Linie, static_cast<size_t>(d.TorLiczba()));
    auto Jest = [&Napisy](const std::string& n) { return std::find(Napisy.begin(), Napisy.end(), n) != Napisy.end(); };
    EXPECT_TRUE(Jest("Jarz\xea" "bin")) << "the free text, in Windows-1250";
    EXPECT_TRUE(Jest(" A ")) << "a signal's name label";
    // The same drawing from a large canvas on the post.
    std::filesystem::remove(Plik);
    TOUCanvas Duzy(1280, 240);
    d.NazwaPlikuDXF = Plik;
    Rysuj(d, Duzy, false, 49, 2, d.SkalaBazowa(), true, o);
    const std::vector<Grupy> e2 = Encje(CzytajPlik(Plik));
    EXPECT_EQ(e2.size(), e.size());

    // The next paint writes nothing.
    std::filesystem::remove(Plik);
    Rysuj(d, Duzy, false, 49, 2, d.SkalaBazowa(), true, o);
    EXPECT_FALSE(std::filesystem::exists(Plik));
}

TEST(PKWDxfDemo, PlikNieDoZapisaniaZglaszanyRaz)
{
    EnsureQtApp();
    TPKW d;
    TOUArrayOfString l = {"tor a 2 0 0 10 0 0 0 0 0 it 0 0 0 0 0 0", "symbol y brak 5 5 2 2 0 3 0"};
    d.WczytajPlik(l, false, 0, 0);
    TPKWOpcjeRys o;
    TPKW::WidokDomyslny(o);
    TOUCanvas c(400, 200);
    d.NazwaPlikuDXF = std::string(ORVA_BUILD_DATA) + "/no/such/folder/x.dxf";
    EXPECT_THROW(Rysuj(d, c, false, 5, 0, 16, true, o), EStreamError);
    EXPECT_TRUE(d.NazwaPlikuDXF.empty());
    EXPECT_NO_THROW(Rysuj(d, c, false, 5, 0, 16, true, o));

    // The placeholder of a missing template is drawn on the canvas only.
    const std::string Plik = std::string(ORVA_BUILD_DATA) + "/../pkw_dxf_zastepnik.dxf";
    d.NazwaPlikuDXF = Plik;
    Rysuj(d, c, false, 5, 0, 16, true, o);
    const std::string t = CzytajPlik(Plik);
    EXPECT_NE(t.find("AcDbLine"), std::string::npos);
    EXPECT_EQ(t.find("[symb."), std::string::npos);
}

}  // namespace pkw_dxf_test
