// Burnt bulbs and seals of the desk control: the shown look under burnt
// bulbs, burning on order and at random, replacing, sealing, and which
// seals and lit elements are redrawn around a change.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/utils.h"
#include "desks/relay/pulpit.h"
#include "tests/desks/relay/pulpit_wspolne.h"

namespace pulpit_usterki_test {

namespace {

class PulpitUsterki : public ::testing::Test {
protected:
    static constexpr const char* Uklad =
        "kn 1 1 0 2 0 Stala\n"       // 0: fixed colour 2 (codes 4, 5)
        "kn 4 1 0 7 0 Zmienna\n"     // 1: colour-settable
        "sz 1 3 0 0 0 S\n"           // 0
        "grsz 3 4 4 0 0 0 5 4 0 0 0 6 4 0 0 0 G\n"
        "anim 300 10 10 10 0 0 3 0 0 A\n"
        "button -101 -51 3 0 0 0 Pl\n"  // 0: sealed, round
        "button -201 -51 0 0 0 0 Wolny\n"
        "button -301 -51 4 8 6 0 Prost\n"  // 2: sealed, rectangular
        "button -401 -51 7 0 0 0 Przel\n";  // 3: sealed switch

    void SetUp() override
    {
        p.UstawGrafike(&g);
        p.WczytajUklad(Linie(Uklad), "", false, false, 0, 0);
        p.Krok(1, 1, 0);
        g.Zabierz();
        p.OnUsterka = [this](TPulpit*) { ++usterki; };
    }
    void TearDown() override
    {
        p.UstawGrafike(nullptr);
        SetRandomSource(nullptr);
    }

    TPulpit p;
    TGrafikaZapis g;
    int32_t usterki = 0;
};

TEST(PulpitZarowki, ShownLook)
{
    struct TKn {
        int32_t Kod;
        uint8_t Maska;
        bool KolorZm;
        int32_t Widoczny;
    };
    const TKn kn[] = {
        {7, 0, false, 7},
        {7, 0b100, false, 6},  // a fixed lamp goes dark with any bulb burnt
        {6, 0b1, false, 6},    // dark codes stay
        {5, 0b100, true, 0},   // settable: bulb 3 lights code 5
        {5, 0b11, true, 5},
        {3, 0b10, true, 0},
        {13, 0b1000000, true, 0},
        {0, 0xFF, true, 0},
    };
    for (const TKn& c : kn) EXPECT_EQ(TPulpit::WidocznyKodKn(c.Kod, c.Maska, c.KolorZm), c.Widoczny) << c.Kod;
    EXPECT_EQ(TPulpit::WidocznyStanSz(2, 0b10), 0);
    EXPECT_EQ(TPulpit::WidocznyStanSz(2, 0b1), 2);
    EXPECT_EQ(TPulpit::WidocznyStanSz(0, 0), 0);
    EXPECT_TRUE(TPulpit::ZarowkaSpalona(0, 0));  // bulb 0 does not exist
    uint8_t m = 0;
    TPulpit::SpalZarowke(m, 0);
    TPulpit::SpalZarowke(m, 33);
    TPulpit::SpalZarowke(m, 20);  // no bit for it in the mask
    EXPECT_EQ(m, 0);
    TPulpit::SpalZarowke(m, 3);
    TPulpit::SpalZarowke(m, 3);
    EXPECT_EQ(m, 0b100);
}

TEST_F(PulpitUsterki, BurningADarkLampDrawsNothing)
{
    p.PrzepalKn(0, 4);
    EXPECT_EQ(p.Kontrolki()[0].Spalone, 0b100);
    EXPECT_EQ(usterki, 1);
    EXPECT_TRUE(g.Zabierz().empty());
    p.KnWlacz(0);  // stays dark
    EXPECT_EQ(p.Kontrolki()[0].Kod, 5);
    EXPECT_TRUE(g.Zabierz().empty());
    EXPECT_TRUE(p.JestUsterka());
    p.PrzepalKn(0, 4);  // burnt already: the event still fires
    EXPECT_EQ(usterki, 2);
    p.PrzepalKn(5, 1);
    EXPECT_EQ(usterki, 2);
}

TEST_F(PulpitUsterki, BurningALitSlotRedrawsIt)
{
    p.SzUstaw(0, 2);
    p.Krok(30, 30, 0);
    g.Zabierz();
    p.PrzepalSz(0, 2);
    EXPECT_EQ(g.Zabierz(), std::vector<std::string>{"Sz 1,3 s0"});
    p.PrzepalSz(0, 1);  // another bulb: nothing to redraw
    EXPECT_TRUE(g.Zabierz().empty());
    EXPECT_EQ(usterki, 2);
}

TEST_F(PulpitUsterki, RandomBurnChoosesAmongVisibleBulbs)
{
    // All dark: no candidate, no draw, no event.
    std::vector<int32_t> losowania;
    SetRandomSource([&losowania](int32_t n) {
        losowania.push_back(n);
        return n - 1;  // the last candidate
    });
    p.PrzepalLosowo();
    EXPECT_TRUE(losowania.empty());
    EXPECT_EQ(usterki, 0);

    // A fixed lamp lit: bulbs 1..4; a settable lamp on code 5: bulb 3 only;
    // a lit slot: the bulb of its state; a lit group: one per slot.
    p.KnWlacz(0);
    p.KnUstawKod(1, 5);
    p.SzUstaw(0, 2);
    p.GrSzUstaw(0, 1);
    p.Krok(30, 30, 0);
    p.PrzepalLosowo();
    EXPECT_EQ(losowania, std::vector<int32_t>{4 + 1 + 1 + 3});
    // The last candidate is the bulb of state 1 in the group's third slot.
    EXPECT_EQ(p.GrupySzczelin()[0].Szczeliny[2].Spalone, 0b1);

    losowania.clear();
    SetRandomSource([&losowania](int32_t n) {
        losowania.push_back(n);
        return 4;  // the fifth: the settable lamp's bulb 3
    });
    p.PrzepalLosowo();
    EXPECT_EQ(p.Kontrolki()[1].Spalone, 0b100);
    EXPECT_EQ(TPulpit::WidocznyKodKn(p.Kontrolki()[1].Kod, p.Kontrolki()[1].Spalone, true), 0);
    p.KnUstawKod(1, 3);  // bulb 2 still lights
    EXPECT_EQ(TPulpit::WidocznyKodKn(p.Kontrolki()[1].Kod, p.Kontrolki()[1].Spalone, true), 3);
    EXPECT_EQ(losowania, std::vector<int32_t>{4 + 1 + 1 + 2});
}

TEST_F(PulpitUsterki, GroupSlotDrawnAtRandom)
{
    std::vector<int32_t> losowania;
    SetRandomSource([&losowania](int32_t n) {
        losowania.push_back(n);
        return 1;
    });
    p.PrzepalGrSz(0, -1, 1);
    EXPECT_EQ(losowania, std::vector<int32_t>{3});
    EXPECT_EQ(p.GrupySzczelin()[0].Szczeliny[1].Spalone, 0b1);
    p.PrzepalGrSz(0, 2, 9);  // the state is limited to 4
    EXPECT_EQ(p.GrupySzczelin()[0].Szczeliny[2].Spalone, 0b1000);
    EXPECT_EQ(usterki, 2);
    p.PrzepalGrSz(3, 0, 1);
    EXPECT_EQ(usterki, 2);
}

TEST_F(PulpitUsterki, ReplacingBulbsAndRepairingAnimations)
{
    p.UsunUsterki();  // nothing to replace: nothing drawn
    EXPECT_TRUE(g.Zabierz().empty());
    EXPECT_FALSE(p.JestUsterka());

    p.KnWlacz(0);
    p.SzUstaw(0, 1);
    p.Krok(30, 30, 0);
    p.PrzepalKn(0, 5);
    p.PrzepalSz(0, 1);
    p.PrzepalGrSz(0, 0, 1);
    ASSERT_TRUE(p.JestUsterka());
    g.Zabierz();
    p.UsunUsterki();
    EXPECT_FALSE(p.JestUsterka());
    const auto w = g.Zabierz();
    for (const char* e : {"Kn 0", "Sz 1,3 s1", "Sz 4,4 s0"}) EXPECT_NE(std::find(w.begin(), w.end(), e), w.end()) << e;
    EXPECT_EQ(usterki, 3);  // replacing fires nothing
}

TEST_F(PulpitUsterki, LoadedSealsAndSealingTheDesk)
{
    // Loaded: every sealable button is sealed; the round one shows its seal,
    // the rectangular one keeps picture 0.
    EXPECT_TRUE(p.Przyciski()[0].Plomba);
    EXPECT_TRUE(p.Przyciski()[2].Plomba);
    EXPECT_EQ(p.Przyciski()[2].WzorPl, 0);
    EXPECT_TRUE(p.Przyciski()[3].Plomba);
    EXPECT_FALSE(p.Przyciski()[1].Plomba);
    EXPECT_FALSE(p.ZaplombujWszystkie());  // nothing left to seal
    EXPECT_TRUE(g.Zabierz().empty());
}

TEST_F(PulpitUsterki, SealsNearAPoint)
{
    // The seal of button 0 (centre 100, 50) is redrawn for points within
    // reach of its spot: up to SzerPl / 2 + KrokSiatki to the left, SzerPl / 2
    // to the right, KrokSiatki + PrzesPl above, WysPl - PrzesPl below.
    struct TPrzypadek {
        int32_t x, y;
        bool Rysuje;
    };
    const TPrzypadek przypadki[] = {
        {100, 50, true}, {100 - 50, 50, true}, {100 - 51, 50, false}, {100 + 12, 50, true},
        {100 + 13, 50, false}, {100, 50 - 44, true}, {100, 50 - 45, false}, {100, 50 + 25, true},
        {100, 50 + 26, false},
    };
    for (const TPrzypadek& c : przypadki) {
        p.OdswiezPlomby(c.x, c.y, 0);
        const auto w = g.Zabierz();
        EXPECT_EQ(std::count(w.begin(), w.end(), "Plomba 0"), c.Rysuje ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(std::count(w.begin(), w.end(), "Plomba 2"), 0);  // not round: never drawn
    }
    // A distance at scale 1 reaches further at a larger scale.
    p.Skala = 2.0f;
    p.OdswiezPlomby(100 + 15, 50, 2);
    EXPECT_EQ(g.Zabierz(), std::vector<std::string>{"Plomba 0"});
    p.OdswiezPlomby(-1, -1, 0);
    EXPECT_EQ(g.Zabierz(), (std::vector<std::string>{"Plomba 0", "Plomba 3"}));
}

TEST_F(PulpitUsterki, RedrawAroundAButton)
{
    p.SzUstaw(0, 2);
    p.Krok(30, 30, 0);
    g.Zabierz();
    // Around the whole desk: lit slots and every seal, no lamps.
    p.OdswiezWszystko();
    EXPECT_EQ(g.Zabierz(), (std::vector<std::string>{"Sz 1,3 s2", "Plomba 0", "Plomba 3"}));
    // Around grid position (1, 1) (pixel 19, 19): the lamp there (the other
    // lies 38 pixels away), slots within 60 pixels (slot 0 lies 98 away),
    // seals within 100 of the point.
    p.OdswiezWokol(1, 1);
    EXPECT_EQ(g.Zabierz(), (std::vector<std::string>{"Kn 0", "Plomba 0"}));
    p.OdswiezWokol(1, 7);  // pixel (19, 95): slot 0 at (39, 115) is 28 away
    EXPECT_EQ(g.Zabierz(), (std::vector<std::string>{"Sz 1,3 s2", "Plomba 0"}));
}

}  // namespace

}  // namespace pulpit_usterki_test
