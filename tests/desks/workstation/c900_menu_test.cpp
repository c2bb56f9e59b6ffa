// The C900 command line on the demo post JarzebinK_C900 (model only): the
// element menus on the function-key bar per element kind, the "P", "SPEC"
// and "LKA" buttons, execute and confirm of ordinary and special commands,
// the keyboard, and mouse clicks on a signal and on the bar's "P".

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "desks/workstation/c900.h"
#include "field/tlbl.h"

namespace c900_menu_test {

namespace {

class MenuC900 : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.WczytajPost(std::string(ORVA_BUILD_DATA) + "/post/JarzebinK_C900");
        s.Podlacz(nullptr, &lbl);
        s.Krok(100, 100, 0.25);  // not standing still
    }
    const TPKW& Pasek() const { return *s.Okna()[0].Pasek; }
    // Caption, caption colour and hidden flag of a bar button.
    std::string Klawisz(const std::string& n) const
    {
        const int32_t y = Pasek().SymbolZnajdz(n);
        if (y < 0)
            return "?";
        if (Pasek().SymbolUkryty(y))
            return "-";
        const TPKWStanSymb st = Pasek().SymbolStanSymb(y);
        if (st.Opisy.size() != 1)
            return "?";
        const TPKWStanOpis& o = st.Opisy[0];
        return o.Tekst + (o.Kolor1.Kolor == 0x0000FF ? "*" : "");
    }
    std::vector<std::string> Rzad(const std::string& Przedrostek) const
    {
        std::vector<std::string> w;
        for (int k = 1; k <= 12; ++k)
            w.push_back(Klawisz(Przedrostek + std::to_string(k)));
        return w;
    }
    void Wiersz(const std::string& t)
    {
        s.Wiersz = t;
        s.PrzejmijWiersz(-1, false, false);
    }
    static std::vector<std::string> Menu(std::vector<std::string> w)
    {
        w.resize(12, "-");
        return w;
    }

    TLBL lbl;
    TMNC900 s{std::string(ORVA_BUILD_DATA) + "/app"};
};

TEST_F(MenuC900, MenuWgRodzajuElementu)
{
    // Nothing in the line: no keys, no "P", no "LKA".
    EXPECT_EQ(Rzad("POL"), Menu({}));
    EXPECT_EQ(Klawisz("P"), "-");
    EXPECT_EQ(Klawisz("LKA"), "-");

    struct TPrzypadek {
        const char* Linia;
        std::vector<std::string> Rzad1;
        std::vector<std::string> Rzad2;
    };
    const std::vector<TPrzypadek> Przypadki = {
        // A: train, shunting and substitute signal.
        {"JR,A,STOJ", {"STOP", "OSTOP", "ZDP", "ZCZ", "ZDM", "STOJ", "SZ*"}, {}},
        // C1: train signal with a route end.
        {"JR,C1,STOP", {"STOP", "OSTOP", "ZW*", "ZDP", "ZCZ", "STOJ"}, {}},
        {"JR,Z1,STOP", {"STOP", "OSTOP", "KSR*", "PZ", "DPZ*"}, {"Z-X", "OUZ-X*"}},
        {"JR,TT1,Z-X", {"NPW", "NPU", "NPZ"}, {"Z-X", "OUZ-X*"}},
        {"JR,TZ1A,Z-X", {}, {"Z-X", "OUZ-X*"}},
        {"JR,OL_JR,PO", {"PO", "POZ", "KO", "DPO*", "DKO*"}, {}},
        {"JR,NIC,STOP", {}, {}},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Linia);
        Wiersz(p.Linia);
        EXPECT_EQ(Rzad("POL"), Menu(p.Rzad1));
        EXPECT_EQ(Rzad("POLD"), Menu(p.Rzad2));
        EXPECT_EQ(Klawisz("LKA"), "LKA");
    }
    // The chosen code is pressed; "P" shows for a known code.
    Wiersz("JR,A,STOJ");
    const TPKWStanSymb Stoj = Pasek().SymbolStanSymb(Pasek().SymbolZnajdz("POL6"));
    EXPECT_EQ(Stoj.PLinie[0].Wypelnienie.Kolor, 0x802000);
    EXPECT_EQ(Pasek().SymbolStanSymb(Pasek().SymbolZnajdz("POL1")).PLinie[0].Wypelnienie.Kolor, 0x5A5A5A);
    EXPECT_EQ(Klawisz("P"), "P");
    EXPECT_EQ(Klawisz("SPEC"), "-");
    Wiersz("JR,A,XYZ");
    EXPECT_EQ(Klawisz("P"), "-");
}

TEST_F(MenuC900, WykonajIPotwierdz)
{
    s.UstawTekst("KOM", "");
    s.Wykonaj();
    EXPECT_EQ(s.Tekst("KOM"), "Niepełne polecenie");
    Wiersz("JR,A,XYZ");
    s.Wykonaj();
    EXPECT_EQ(s.Tekst("KOM"), "Niepełne polecenie");

    Wiersz("JR,A,STOJ");
    s.Wykonaj();
    EXPECT_EQ(s.Tekst("KOM"), "Polecenie JR,A,STOJ wysłane...");
    EXPECT_EQ(s.Wiersz, "");
    ASSERT_EQ(s.Kolejka.size(), 1u);
    EXPECT_EQ(s.Kolejka[0].Polecenie, "JR,A,STOJ");
    EXPECT_EQ(s.Kolejka[0].Opoznienie, 1000);

    // A special command: "P" queues the initiation once, "SPEC" the command.
    s.Kolejka.clear();
    Wiersz("JR,Z1,OUZ-X");
    s.Wykonaj();
    EXPECT_EQ(s.Tekst("KOM"), "Wymagane potwierdzenie polecenia specjalnego");
    EXPECT_EQ(s.Wiersz, "JR,Z1,OUZ-X");
    s.Wykonaj();
    ASSERT_EQ(s.Kolejka.size(), 1u);
    EXPECT_EQ(s.Kolejka[0].Polecenie, "JR,Z1,OUZ-X*");
    const TMZG& m = s.GetMZG();
    EXPECT_EQ(s.SpecjalneOczekujace(), (std::array<int32_t, 2>{m.FNrZW("1"), 1}));
    s.PrzejmijWiersz(-1, false, false);
    EXPECT_EQ(Klawisz("P"), "-");
    s.Potwierdz();
    ASSERT_EQ(s.Kolejka.size(), 2u);
    EXPECT_EQ(s.Kolejka[1].Polecenie, "JR,Z1,OUZ-X");
    EXPECT_EQ(s.Tekst("KOM"), "Polecenie JR,Z1,OUZ-X wysłane...");
    EXPECT_EQ(s.Wiersz, "");
    EXPECT_EQ(s.SpecjalneOczekujace(), (std::array<int32_t, 2>{-1, -1}));
}

TEST_F(MenuC900, Klawiatura)
{
    for (uint16_t k : {74, 82, 188, 65, 188, 83, 84, 79, 74})  // "JR,A,STOJ"
        s.OknoKeyDown(k, false);
    EXPECT_EQ(s.Wiersz, "JR,A,STOJ");
    EXPECT_EQ(s.Tekst("WE"), "JR,A,STOJ");
    EXPECT_EQ(s.CzasWiersza, 30000);
    EXPECT_EQ(s.Kod(), "STOJ");
    s.OknoKeyDown(8, false);
    EXPECT_EQ(s.Wiersz, "JR,A,STO");
    s.OknoKeyDown(27, false);
    EXPECT_EQ(s.Wiersz, "");
    // Ctrl+A on an empty line neither confirms nor appends.
    s.OknoKeyDown(65, true);
    EXPECT_EQ(s.Wiersz, "");
    s.OknoKeyDown(13, false);
    EXPECT_TRUE(s.Kolejka.empty());
    for (uint16_t k : {74, 82, 188, 65, 188, 83, 84, 79, 74, 13})
        s.OknoKeyDown(k, false);
    ASSERT_EQ(s.Kolejka.size(), 1u);
    EXPECT_EQ(s.Tekst("KOM"), "Polecenie JR,A,STOJ wysłane...");
    // Other keys do nothing; "-" and "." are appended.
    s.OknoKeyDown(112, false);
    s.OknoKeyDown(189, false);
    s.OknoKeyDown(190, false);
    EXPECT_EQ(s.Wiersz, "-.");
}

TEST_F(MenuC900, KlikniecieSygnaluIPrzyciskuP)
{
    const float Zoom = s.Diagram().SkalaBazowa();
    s.Diagram().PrzeliczGeometrie(false, Zoom);
    TPKW& Pasek = const_cast<TPKW&>(*s.Okna()[0].Pasek);
    Pasek.PrzeliczGeometrie(false, Zoom);
    const TObrazMon& o = s.Obrazy()[0];
    const TOknoMon& w = s.Okna()[0].Okno;
    // The middle of signal A's symbol.
    const TRect ra = s.Diagram().SygnDane(s.Diagram().SygnZnajdz("JR_A")).ProstGeom;
    const int32_t x = TPKW::EkranX(static_cast<uint16_t>(w.BmpSzer), 0, o.X, Zoom * o.Zoom) + (ra.Left + ra.Right) / 2;
    const int32_t y = TPKW::EkranY(static_cast<uint16_t>(w.BmpWys), 0, o.Y, Zoom * o.Zoom) + (ra.Top + ra.Bottom) / 2;
    s.Krok(0, 0, 0.25);
    s.OknoMouseDown(0, true, false, x, y);
    EXPECT_EQ(s.Wiersz, "") << "ignored while the simulation stands";
    s.Krok(100, 100, 0.26);
    s.OknoMouseDown(0, true, false, x, y);
    EXPECT_EQ(s.Wiersz, "JR,A,STOJ");
    EXPECT_EQ(s.Tekst("WE"), "JR,A,STOJ");
    EXPECT_EQ(Klawisz("POL6"), "STOJ");
    // The bar's "P" executes it.
    const int32_t yp = Pasek.SymbolZnajdz("P");
    const TRect r = Pasek.SymbolDane(yp).ProstCaly;
    const int32_t px = TPKW::EkranX(static_cast<uint16_t>(w.BmpSzer), 0, 0.5f * s.SzerPaska(), Zoom) +
                       (r.Left + r.Right) / 2;
    const int32_t py = TPKW::EkranY(static_cast<uint16_t>(w.BmpWys), 0, 0.5f * s.WysPaska(), Zoom) +
                       (r.Top + r.Bottom) / 2;
    s.OknoMouseDown(0, true, false, px, py);
    EXPECT_EQ(s.Tekst("KOM"), "Polecenie JR,A,STOJ wysłane...");
    EXPECT_EQ(s.Wiersz, "");
    ASSERT_EQ(s.Kolejka.size(), 1u);
    // The right button clears the line.
    s.OknoMouseDown(0, true, false, x, y);
    s.OknoMouseDown(0, false, true, 0, 0);
    EXPECT_EQ(s.Wiersz, "");
}

}  // namespace

}  // namespace c900_menu_test
