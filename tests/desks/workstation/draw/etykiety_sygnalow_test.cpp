// The demo posts' diagrams as the EB workstations draw them (their symbols,
// label style and the zoom of window 0): no signal's name label lies on a
// signal symbol, its own or another's (C900 shows a signal's name only
// while it is faulty or stopped); the texts of the EB300 power-supply symbol
// and of the train-number fields stand inside their boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "desks/diagram/draw/pkw_miara.h"
#include "core/draw/canvas.h"
#include "core/draw/fonts.h"
#include "desks/diagram/pkw.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/mneb3.h"
#include "tests/support/qt_env.h"

namespace etykiety_sygnalow_test {

namespace {

std::string Dane() { return ORVA_BUILD_DATA; }

bool Nachodza(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The labels that lie on a symbol, "label on symbol" each.
std::string Kolizje(TPKW& D, float Zoom)
{
    D.UstawMiareTekstu(std::make_shared<TPKWMiaraCanvas>());
    D.PrzeliczGeometrie(true, Zoom);
    std::ostringstream o;
    int32_t etykiety = 0;
    for (const TPKWSygn& e : D.Sygnaly()) {
        if (e.ProstOpisu.Width() <= 0) continue;
        ++etykiety;
        for (const TPKWSygn& s : D.Sygnaly())
            if (s.ProstGeom.Width() > 0 && Nachodza(e.ProstOpisu, s.ProstGeom)) o << e.Nazwa << " on " << s.Nazwa << "; ";
    }
    EXPECT_GT(etykiety, 5);
    return o.str();
}

class SignalLabels : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        appDir = GAppDir;
        GAppDir = Dane() + "/";
    }
    void TearDown() override { GAppDir = appDir; }
    std::string appDir;
};

TEST_F(SignalLabels, StandClearOfTheSymbolsOnBothEBWorkstations)
{
    {
        TMNEB3 d;
        d.Folder = Dane() + "/app";
        d.WczytajPost(Dane() + "/post/JarzebinK_EB3");
        EXPECT_EQ(Kolizje(d.PKW, d.PKW.SkalaBazowa() * d.Obrazy[0].Zoom), "") << "EB3";
    }
    {
        TMNEB300 d;
        d.Folder = Dane() + "/app";
        d.WczytajPost(Dane() + "/post/JarzebinK_EB300");
        EXPECT_EQ(Kolizje(d.PKW, d.PKW.SkalaBazowa() * d.Obrazy[0].Skala), "") << "EB300";
    }
}

// Where the texts of template Nazwa, drawn at the geometry's zoom with
// Teksty (by part name; else the template's own texts), leave the box of
// their polyline (Ramka; empty: the polyline of the text's own name) or meet
// one another: "text in box" each.
std::string TekstyPozaRamek(const TPKW& D, const std::string& Nazwa, const std::string& Ramka,
                            const std::map<std::string, std::string>& Teksty, int32_t& Liczba)
{
    const float kZ = D.KZ();
    const int32_t n = D.SzSymbZnajdz(Nazwa);
    if (n < 0) return "no template " + Nazwa;
    const TPKWSzablonSymb& sz = D.Szablony()[static_cast<std::size_t>(n)];
    auto px = [kZ](int32_t v) { return static_cast<int32_t>(std::nearbyint(v * kZ)); };
    TOUCanvas c(1, 1);
    std::ostringstream o;
    std::vector<TRect> zajete;
    for (std::size_t i = 0; i < sz.Opisy.size(); ++i) {
        const TPKWElemOpis& e = sz.Opisy[i];
        const auto w = Teksty.find(e.Nazwa);
        const std::string& t = w != Teksty.end() ? w->second : sz.StanDomyslny.Opisy[i].Tekst;
        if (t.empty()) continue;
        const int32_t l = D.SzSymbZnajdzPLinie(n, Ramka.empty() ? e.Nazwa : Ramka);
        if (l < 0) return "no box for " + e.Nazwa;
        TRect r{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
        for (const TPoint& p : sz.PLinie[static_cast<std::size_t>(l)].Punkty)
            r = {std::min(r.Left, px(p.X)), std::min(r.Top, px(p.Y)), std::max(r.Right, px(p.X)),
                 std::max(r.Bottom, px(p.Y))};
        c.Font.Name = e.Czcionka;
        c.Font.Height = PtToFontHeight(static_cast<float>(std::nearbyint(e.Rozmiar * kZ)));
        const int32_t x = px(e.x) - c.TextWidth(t) / 2;
        const int32_t y = px(e.y) - c.TextHeight("ABC123") / 2;
        const TRect tekst{x, y, x + c.TextWidth(t), y + c.TextHeight(t)};
        ++Liczba;
        if (!(tekst.Left > r.Left && tekst.Right < r.Right && tekst.Top >= r.Top && tekst.Bottom <= r.Bottom + 1))
            o << t << " out of " << (Ramka.empty() ? e.Nazwa : Ramka) << "; ";
        for (const TRect& z : zajete)
            if (Nachodza(z, tekst)) o << t << " meets another text; ";
        zajete.push_back(tekst);
    }
    return o.str();
}

TEST_F(SignalLabels, PowerSupplyAndTrainNumberTextsStandInsideTheirBoxes)
{
    TMNEB300 e;
    e.Folder = Dane() + "/app";
    e.WczytajPost(Dane() + "/post/JarzebinK_EB300");
    TMNEB3 b;
    b.Folder = Dane() + "/app";
    b.WczytajPost(Dane() + "/post/JarzebinK_EB3");
    struct TStanowisko {
        const char* Nazwa;
        TPKW& D;
        float Zoom;
    } stanowiska[] = {{"EB300", e.PKW, e.PKW.SkalaBazowa() * e.Obrazy[0].Skala},
                      {"EB3", b.PKW, b.PKW.SkalaBazowa() * b.Obrazy[0].Zoom}};
    for (TStanowisko& s : stanowiska) {
        s.D.UstawMiareTekstu(std::make_shared<TPKWMiaraCanvas>());
        s.D.PrzeliczGeometrie(true, s.Zoom);
        int32_t n = 0;
        // Both numbers of a field as long as the demo's trains have them.
        EXPECT_EQ(TekstyPozaRamek(s.D, "jr_pip", "ramka", {{"n1", "31101"}, {"n2", "31102"}}, n), "") << s.Nazwa;
        EXPECT_EQ(n, 2) << s.Nazwa;
    }
    int32_t n = 0;
    EXPECT_EQ(TekstyPozaRamek(e.PKW, "zasil", "", {}, n), "");
    EXPECT_EQ(n, 4);
    // The numbers stand out from the red of an occupied EB300 field.
    const TPKWSzablonSymb& pip = e.PKW.Szablony()[static_cast<std::size_t>(e.PKW.SzSymbZnajdz("jr_pip"))];
    for (const TPKWStanOpis& o : pip.StanDomyslny.Opisy) EXPECT_EQ(o.Kolor1.Kolor, 0xFFFFFF);
}

}  // namespace

}  // namespace etykiety_sygnalow_test
