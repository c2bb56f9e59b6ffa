#pragma once
// Shared helpers of the diagram's tests: the demo's data sources, elements
// appended in code and a text measure of fixed advance, so that geometry numbers do not depend on
// the installed fonts.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/resources.h"
#include "core/types.h"
#include "desks/diagram/pkw.h"

namespace pkw_wspolne {

// Every byte is half the font's pixel height wide (rounded down); a text
// is as high as the font.
class TMiaraStala : public TPKWMiaraTekstu {
public:
    void Mierz(const std::string&, int32_t Wysokosc, bool, const std::string& Tekst, int32_t& Szer,
               int32_t& Wys) override
    {
        // Huge zooms ask for huge fonts: the width is held within int32_t.
        const int64_t h = Wysokosc < 0 ? -static_cast<int64_t>(Wysokosc) : Wysokosc;
        const int64_t s = static_cast<int64_t>(Tekst.size()) * h / 2;
        Szer = static_cast<int32_t>(std::min<int64_t>(s, INT32_MAX));
        Wys = static_cast<int32_t>(std::min<int64_t>(h, INT32_MAX));
    }
};

// The lines of a demo data source (a path below data/ of the sources).
inline TOUArrayOfString PlikDanych(const std::string& Nazwa)
{
    std::ifstream f(std::string(ORVA_TEST_DATA) + "/../../data/" + Nazwa);
    EXPECT_TRUE(f.good()) << Nazwa;
    TOUArrayOfString Linie;
    std::string l;
    while (std::getline(f, l)) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        Linie.push_back(l);
    }
    return Linie;
}

inline void UzyjMiaryStalej(TPKW& d)
{
    d.UstawMiareTekstu(std::make_shared<TMiaraStala>());
}

inline TPKWTor& T(TPKW& d, std::initializer_list<float> xy, int32_t Typ = 0, const std::string& Obwod = "")
{
    TPKWTor& t = d.TorDodaj();
    for (auto it = xy.begin(); it != xy.end(); it += 2)
        t.Punkty.push_back({*it, *(it + 1)});
    t.Typ = Typ;
    t.Obwod = Obwod;
    return t;
}

inline TPKWZwr& Z(TPKW& d, TPKWPnt2 P1, TPKWPnt2 P2, TPKWPnt2 P3)
{
    TPKWZwr& z = d.ZwrDodaj();
    z.P1 = P1;
    z.P2 = P2;
    z.P3 = P3;
    return z;
}

inline TPKWSygn& S(TPKW& d, int32_t Typ, TPKWPnt2 P1, TPKWPnt2 P2)
{
    TPKWSygn& s = d.SygnDodaj();
    s.Typ = Typ;
    s.P1 = P1;
    s.P2 = P2;
    return s;
}

inline TPKWWk& W(TPKW& d, TPKWPnt2 P1, TPKWPnt2 P2)
{
    TPKWWk& w = d.WkDodaj();
    w.P1 = P1;
    w.P2 = P2;
    return w;
}

inline TPKWBlok& B(TPKW& d, TPKWPnt2 P1, TPKWPnt2 P2)
{
    TPKWBlok& b = d.BlokDodaj();
    b.P1 = P1;
    b.P2 = P2;
    return b;
}

inline TPKWPrzej& P(TPKW& d, std::initializer_list<float> xy)
{
    TPKWPrzej& p = d.PrzejDodaj();
    for (auto it = xy.begin(); it != xy.end(); it += 2)
        p.Obszar.push_back({*it, *(it + 1)});
    return p;
}

// The demo post's schematic with the EB3 symbol set, the post's own
// templates and the assignments of the EB3 workstation, at base scale 12.
inline void WczytajDemoEB3(TPKW& d)
{
    TOUArrayOfString Schemat = PlikDanych("diagram/Jarzebin.spw");
    d.WczytajPlik(Schemat, false, 0, 0);
    d.RozpocznijZmiany();
    TOUArrayOfString Lista;
    ASSERT_TRUE(OUORSGetFileListFrom(std::string(ORVA_BUILD_DATA) + "/app/eb3.ors", Lista));
    for (const std::string& m : Lista) {
        TOUArrayOfString l;
        ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/app", "eb3.ors", m, false, 2, l));
        const std::string n = m.substr(4, m.size() - 8);  // "ebi_" ... ".sym"
        d.SzSymbWczytaj(n, l, 1, 1, 0, 0);
    }
    for (const char* n : {"jr_pip", "jr_nastawnia"}) {
        TOUArrayOfString l = PlikDanych(std::string("diagram/") + n + ".sym");
        d.SzSymbWczytaj(n, l, 1, 1, 0, 0);
    }
    d.SzSymbPrzypisz(2, -1, "", 0, 0, "", "", false, true, "wkl");
    d.SzSymbPrzypisz(3, 0, "", 0, 0, "syg", "pm", false, true, "semm");
    d.SzSymbPrzypisz(3, 0, "", 0, 0, "", "", false, true, "sem");
    for (int32_t Typ : {2, 4})
        d.SzSymbPrzypisz(3, Typ, "", 0, 0, "", "", false, true, "tm");
    for (int32_t Typ : {11, 12})
        d.SzSymbPrzypisz(3, Typ, "", 0, 0, "", "", false, true, "koniec");
    d.SzSymbPrzypisz(4, -1, "", 0, 0, "", "", false, true, "blin");
    d.SzSymbPrzypisz(4, -1, "", -1, 0, "", "", false, true, "blinv");
    d.SzSymbPrzypisz(5, -1, "", 0, 0, "", "", false, true, "przej");
    d.UstawSkaleBazowa(12);
    d.ZakonczZmiany();
}

}  // namespace pkw_wspolne
