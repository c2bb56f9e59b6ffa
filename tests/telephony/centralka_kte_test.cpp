// The desk switchboard's model: the ".kte" file, the generated panels, the
// keys with their latch and release, holding, ringing, the lamp test, the
// handset, the sounds and the saved state.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/resources.h"
#include "core/stream.h"
#include "telephony/centralka_kte.h"

namespace centralka_kte_test {

struct TZdarzenie {
    std::string Rodzaj;
    int32_t n;
    bool b;
    bool operator==(const TZdarzenie&) const = default;
};

class CentralkaKTETest : public ::testing::Test {
protected:
    void SetUp() override {
        c.WczytajKonfig({"konfig 201 z 1 0 kkbncz zzz b k", "lacze LO \"Olszanka\" 0 0", "lacze LB \"Brzezie\" 1 0"});
        c.OnPolaczenie = [this](TCentralkaLacza*, int32_t n, bool b) { zdarzenia.push_back({"pol", n, b}); };
        c.OnWywolanie = [this](TCentralkaLacza*, int32_t n, bool b) { zdarzenia.push_back({"wyw", n, b}); };
        SoundPlayHook = [this](const std::string& Nazwa, int32_t, const void*, bool On) {
            dzwieki.emplace_back(Nazwa, On);
        };
    }
    void TearDown() override { SoundPlayHook = nullptr; }
    void Krok(int32_t Ms) {
        czas += Ms / 86400000.0;
        c.Krok(Ms, Ms, czas);
    }
    // Presses and releases line i's key (or a middle-panel key by name).
    void Klawisz(int32_t i) {
        c.Wcisniety(1, c.Lacza()[static_cast<std::size_t>(i)].Klawisz);
        c.Zwolniony(1, c.Lacza()[static_cast<std::size_t>(i)].Klawisz);
    }
    int32_t Lampa(int32_t i) const {
        return c.Panel(1)->AnimKlatka(c.Lacza()[static_cast<std::size_t>(i)].Lampa);
    }

    TCentralkaKTE c;
    std::vector<TZdarzenie> zdarzenia;
    std::vector<std::pair<std::string, bool>> dzwieki;
    double czas = 0.5;
};

TEST_F(CentralkaKTETest, ThePanelsAreGeneratedFromTheFile) {
    ASSERT_TRUE(c.Zbudowane());
    EXPECT_EQ(c.LiczbaLaczy(), 2);
    EXPECT_EQ(c.NrLacza("LB"), 1);
    EXPECT_EQ(c.OpisLacza(0), "Olszanka");
    // Line positions 0 and 1: lamps and keys 0 and 1 of the middle panel.
    EXPECT_EQ(c.Lacza()[0].Lampa, 0);
    EXPECT_EQ(c.Lacza()[1].Klawisz, 1);
    const TOUArrayOfString& u = c.OpisPanelu(1).Uklad;
    ASSERT_GE(u.size(), 42u);
    EXPECT_EQ(u[0], "anim 33 20 20 20 0 0 2 0 0 \"\"");
    EXPECT_EQ(u[1], "prz -43 -74 1 14 0 0 \"\"");
    EXPECT_EQ(u.back(), "prz -207 -491 1 14 0 0 PD");
    // Twenty positions and five function keys on the middle panel.
    EXPECT_EQ(c.Panel(1)->Animacje().size(), 20u);
    EXPECT_EQ(c.Panel(1)->Przyciski().size(), 25u);
    EXPECT_EQ(c.Panel(1)->NazwaPrz(24), "PD");
    EXPECT_EQ(c.OpisPanelu(0).Uklad.back(), "anim 41 31 128 505 40 0 2 0 0 SLUCH");
    // "ZB" lit, "ZS" dark; the handset down.
    EXPECT_EQ(c.Panel(0)->AnimKlatka(c.Panel(0)->NrAnim("ZB")), 1);
    EXPECT_EQ(c.Panel(0)->AnimKlatka(c.Panel(0)->NrAnim("ZS")), 0);
    EXPECT_FALSE(c.Podniesiona());
    // Lamp colour letters to the strip rows: "b" 0 for the lines.
    const TKTERysunek& lampa = c.OpisPanelu(1).Rysunki[4];
    EXPECT_EQ(lampa.Obraz, "lkd.bmp");
    EXPECT_EQ(lampa.Wiersz, 0);
    // The plates of the two lines.
    int32_t tablice = 0;
    for (const TKTERysunek& r : c.OpisPanelu(1).Rysunki) tablice += r.Rodzaj == TKTERysunek::Tablica;
    EXPECT_EQ(tablice, 2);
}

TEST(CentralkaKTEPlik, KonfigFillsItsLettersAndTheTenLineModelKeepsTheLowerRows) {
    TCentralkaKTE c;
    c.WczytajKonfig({"konfig 101 t 0 1 bc y", "lacze A \"a\" 0 0", "lacze B \"b\" 1 2", "lacze C \"c\" 1 2 p n",
                     "lacze D \"d\" 7 3"});
    EXPECT_EQ(c.Model(), 0);
    EXPECT_EQ(c.KolorObudowy(), RGBToColor(48, 120, 128));
    EXPECT_TRUE(c.JasneLampy());
    // "C" replaced "B" in its place.
    ASSERT_EQ(c.Lacza().size(), 3u);
    EXPECT_EQ(c.Lacza()[1].Nazwa, "C");
    EXPECT_EQ(c.Lacza()[1].KolorLampy, "p");
    // Row 0 has no key in the ten-line model, nor column 7; both count.
    EXPECT_EQ(c.Lacza()[0].Klawisz, -1);
    EXPECT_EQ(c.Lacza()[2].Klawisz, -1);
    EXPECT_EQ(c.LiczbaLaczy(), 3);
    EXPECT_EQ(c.Lacza()[1].Klawisz, 1);
    EXPECT_EQ(c.Panel(1)->Animacje().size(), 10u);
    // Key letters "bc" filled with "k": PN, PO, PD and KL are row 4.
    const TKTEPanel& p = c.OpisPanelu(1);
    std::vector<int32_t> wiersze;
    for (const TKTERysunek& r : p.Rysunki) {
        if (r.Rodzaj == TKTERysunek::Maskowany && r.Obraz == "prz.bmp" && r.Y == 477) wiersze.push_back(r.Wiersz);
    }
    EXPECT_EQ(wiersze, (std::vector<int32_t>{0, 1, 4, 4, 4}));

    TCentralkaKTE d;
    d.WczytajKonfig({"konfig 101"});
    EXPECT_EQ(d.Model(), 0);
    EXPECT_EQ(d.KolorObudowy(), RGBToColor(98, 127, 100));
    TCentralkaKTE e;
    EXPECT_THROW(e.WczytajKonfig({"lacze A a 0"}), EORVAError);
}

TEST_F(CentralkaKTETest, AKeyLatchesItsLineAndReleasesItOnComingUpAfterASecondPress) {
    c.Wcisniety(1, 0);
    EXPECT_TRUE(c.Lacza()[0].Polaczone);
    c.Zwolniony(1, 0);
    EXPECT_TRUE(c.Lacza()[0].Polaczone);
    Krok(10);
    EXPECT_EQ(zdarzenia, (std::vector<TZdarzenie>{{"pol", 0, true}}));
    EXPECT_EQ(Lampa(0), 1);
    c.Wcisniety(1, 0);
    EXPECT_TRUE(c.Lacza()[0].Polaczone);
    c.Zwolniony(1, 0);
    EXPECT_FALSE(c.Lacza()[0].Polaczone);
    Krok(10);
    EXPECT_EQ(zdarzenia.back(), (TZdarzenie{"pol", 0, false}));
    EXPECT_EQ(Lampa(0), 0);
}

TEST_F(CentralkaKTETest, TheMouseOnTheDeskPanelWorksTheKey) {
    int32_t x = 0;
    int32_t y = 0;
    c.Panel(1)->SrodekPrz(c.Lacza()[1].Klawisz, x, y);
    c.Panel(1)->MyszDol(TPtMysz::Lewy, false, false, x, y);
    Krok(10);
    c.Panel(1)->MyszGora(TPtMysz::Lewy, false, false, x, y);
    Krok(10);
    EXPECT_TRUE(c.Lacza()[1].Polaczone);
    EXPECT_EQ(zdarzenia, (std::vector<TZdarzenie>{{"pol", 1, true}}));
}

TEST_F(CentralkaKTETest, TwoConnectedLinesAreHeldAndFlashWithATone) {
    Klawisz(0);
    Krok(10);
    Klawisz(1);
    EXPECT_TRUE(c.Lacza()[0].Wstrzymane);
    EXPECT_TRUE(c.Lacza()[1].Wstrzymane);
    Krok(10);
    EXPECT_EQ(zdarzenia.back(), (TZdarzenie{"pol", 0, false}));
    dzwieki.clear();
    // The flash: lit up to 100 ms of each 2000 ms cycle, with "kte_sbo".
    std::vector<int32_t> lampy;
    for (int i = 0; i < 40; ++i) {
        Krok(100);
        lampy.push_back(Lampa(0));
    }
    int32_t zapalone = 0;
    for (const int32_t l : lampy) zapalone += l;
    EXPECT_EQ(zapalone, 2);
    int32_t sbo = 0;
    for (const auto& [n, on] : dzwieki) sbo += n == "kte_sbo" && on;
    EXPECT_EQ(sbo, 2);
    // Releasing one leaves the other connected alone.
    Klawisz(0);
    Krok(10);
    EXPECT_FALSE(c.Lacza()[1].Wstrzymane);
    EXPECT_EQ(zdarzenia.back(), (TZdarzenie{"pol", 1, true}));
    EXPECT_EQ(Lampa(1), 1);
}

TEST_F(CentralkaKTETest, PDRingsTheLineConnectedAloneWithTheGenerator) {
    const int32_t pd = c.Panel(1)->NrPrz("PD");
    c.Wcisniety(1, pd);
    Krok(10);
    EXPECT_TRUE(zdarzenia.empty());
    Klawisz(0);
    Krok(10);
    EXPECT_EQ(zdarzenia, (std::vector<TZdarzenie>{{"pol", 0, true}, {"wyw", 0, true}}));
    c.Zwolniony(1, pd);
    Krok(10);
    EXPECT_EQ(zdarzenia.back(), (TZdarzenie{"wyw", 0, false}));
    using D = std::pair<std::string, bool>;
    EXPECT_EQ(dzwieki, (std::vector<D>{{"kte_gener", true}, {"kte_gener", false}}));
}

TEST_F(CentralkaKTETest, KLLightsEveryLampAndARingingLineBlinksFastWithTheRing) {
    c.Wywolaj(1, false);
    EXPECT_FLOAT_EQ(c.Panel(1)->Animacje()[1].Miganie, 2.0f);
    Krok(10);
    using D = std::pair<std::string, bool>;
    EXPECT_EQ(dzwieki, (std::vector<D>{{"kte_wyw", true}}));
    const int32_t kl = c.Panel(2)->NrPrz("KL");
    c.Wcisniety(2, kl);
    for (int32_t a = 0; a < 20; ++a) EXPECT_EQ(c.Panel(1)->AnimKlatka(a), 1) << a;
    c.Zwolniony(2, kl);
    EXPECT_EQ(c.Panel(1)->AnimKlatka(5), 0);
    EXPECT_FLOAT_EQ(c.Panel(1)->Animacje()[1].Miganie, 2.0f);
    // Answering stops the ring.
    Klawisz(1);
    Krok(10);
    EXPECT_EQ(dzwieki.back(), (D{"kte_wyw", false}));
}

// A ringing line's lamp is seen blinking at any speed: while the simulation
// runs faster than real time it blinks by the real milliseconds, where a
// simulated second or more per step would catch it in one phase each step.
TEST_F(CentralkaKTETest, ARingingLinesLampBlinksInRealTimeAtAnySpeed) {
    c.Wywolaj(1, false);
    for (const int32_t tempo : {1, 100}) {
        SCOPED_TRACE(tempo);
        std::set<int32_t> klatki;
        int32_t zmiany = 0;
        int32_t poprzednia = Lampa(1);
        // One real second in 10-ms steps, each tempo times as long simulated.
        for (int32_t k = 0; k < 100; ++k) {
            czas += tempo * 10 / 86400000.0;
            c.Krok(tempo * 10, 10, czas);
            const int32_t l = Lampa(1);
            klatki.insert(l);
            if (l != poprzednia) ++zmiany;
            poprzednia = l;
        }
        EXPECT_EQ(klatki, (std::set<int32_t>{0, 1}));
        // Fast blinking: four changes in a real second, give or take one.
        EXPECT_GE(zmiany, 3);
        EXPECT_LE(zmiany, 5);
    }
}

TEST_F(CentralkaKTETest, TheHandsetLiftsHalfASecondAfterAConnectionAndDropsASecondAfterTheLast) {
    // Released within 500 ms: never lifted.
    Klawisz(0);
    Krok(400);
    Klawisz(0);
    Krok(10);
    for (int i = 0; i < 10; ++i) Krok(100);
    EXPECT_FALSE(c.Podniesiona());
    Klawisz(0);
    Krok(490);
    EXPECT_FALSE(c.Podniesiona());
    Krok(10);
    EXPECT_TRUE(c.Podniesiona());
    Klawisz(0);
    Krok(990);
    EXPECT_TRUE(c.Podniesiona());
    Krok(10);
    EXPECT_FALSE(c.Podniesiona());
}

TEST_F(CentralkaKTETest, TheNarrowFormIsAskedBeforeOrAfterBuilding) {
    TCentralkaKTE d;
    d.UstawWaski(true);
    EXPECT_FALSE(d.Waski());
    d.WczytajKonfig({"lacze A a 0 0"});
    EXPECT_TRUE(d.Waski());
    d.UstawWaski(false);
    EXPECT_FALSE(d.Waski());
}

TEST_F(CentralkaKTETest, TheStateRoundTripsAndABrokenOneChangesNothing) {
    Klawisz(0);
    Krok(10);
    c.Wywolaj(1, false);
    for (int i = 0; i < 6; ++i) Krok(100);
    TMemoryStream s;
    c.ZapisStanu(s);

    TCentralkaKTE d;
    d.WczytajKonfig({"konfig 201 z 1 0 kkbncz zzz b k", "lacze LO \"Olszanka\" 0 0", "lacze LB \"Brzezie\" 1 0"});
    s.SetPosition(0);
    EXPECT_TRUE(d.OdczytStanu(s));
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_TRUE(d.Lacza()[0].Polaczone);
    EXPECT_TRUE(d.Lacza()[1].Dzwoni);
    EXPECT_EQ(d.LicznikSluchawki(), 1000);
    EXPECT_TRUE(d.Podniesiona());

    TCentralkaKTE e;
    e.WczytajKonfig({"konfig 201 z 1 0 kkbncz zzz b k", "lacze LO \"Olszanka\" 0 0", "lacze LB \"Brzezie\" 1 0"});
    TMemoryStream krotki(std::vector<uint8_t>(s.Bytes().begin(), s.Bytes().end() - 2));
    try {
        e.OdczytStanu(krotki);
        FAIL();
    } catch (const EORVAError& blad) {
        EXPECT_STREQ(blad.what(), "TKTE.OdczytStanu: błąd odczytu stanu");
    }
    EXPECT_FALSE(e.Lacza()[0].Polaczone);
    EXPECT_FALSE(e.Podniesiona());
    // A panel record of another switchboard does not fit.
    TCentralkaKTE f;
    f.WczytajKonfig({"konfig 101"});
    s.SetPosition(0);
    EXPECT_THROW(f.OdczytStanu(s), EORVAError);
}

// The window's panel widgets draw the panels through their graphics, so the
// switchboard frees its window while both are still there.
TEST(CentralkaKTEOkno, TheWindowGoesBeforeThePanelsAndTheirGraphics) {
    std::vector<std::string> kolejnosc;
    class TOkno : public TCentralkaKTEWidok {
    public:
        explicit TOkno(std::vector<std::string>& Kolejnosc) : FKolejnosc(Kolejnosc) {}
        ~TOkno() override { FKolejnosc.push_back("okno"); }
        void Zbudowano() override {}
        void ZmianaFormy(bool) override {}
        void Pokaz() override {}

    private:
        std::vector<std::string>& FKolejnosc;
    };
    class TGrafika : public TPulpitGrafika {
    public:
        explicit TGrafika(std::vector<std::string>& Kolejnosc) : FKolejnosc(Kolejnosc) {}
        ~TGrafika() override { FKolejnosc.push_back("grafika"); }

    private:
        std::vector<std::string>& FKolejnosc;
    };
    struct TPrzywroc {
        ~TPrzywroc() { KTEPlatforma() = {}; }
    } przywroc;
    KTEPlatforma().Okno = [&kolejnosc](TCentralkaKTE&) { return std::make_unique<TOkno>(kolejnosc); };
    KTEPlatforma().Grafika = [&kolejnosc](TCentralkaKTE&, int32_t, TPulpit&) {
        return std::make_unique<TGrafika>(kolejnosc);
    };
    {
        TCentralkaKTE c;
        c.WczytajKonfig({"konfig 201 z 1 0 kkbncz zzz b k", "lacze LO \"Olszanka\" 0 0"});
        ASSERT_TRUE(c.Zbudowane());
    }
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"okno", "grafika", "grafika", "grafika"}));
}

}  // namespace centralka_kte_test
