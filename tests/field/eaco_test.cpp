// One Eac signal point between its neighbours: the relay timing, the
// direction and the aspects, the codes each side passes on, the section
// reports, the link supervision and the 120-byte record.

#include "field/eaco.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/field/support/block_support.h"

namespace eaco_test {

namespace {

using Kody = std::vector<uint16_t>;

// A point with both sections free and what it sends on each side.
struct TPunktTestowy {
    TEacO p;
    Kody Do1, Do2;
    std::vector<int32_t> AspektyP, AspektyN;

    explicit TPunktTestowy(int32_t Nr = 0, bool Wlacz = false)
    {
        p.NumerPost = Nr;
        p.Wlacz = Wlacz;
        p.UstawOdc1(true);
        p.UstawOdc2(true);
        p.OnTxLinia1 = [this](TBLUrzadzenie*, uint16_t k) { Do1.push_back(k); };
        p.OnTxLinia2 = [this](TBLUrzadzenie*, uint16_t k) { Do2.push_back(k); };
        p.OnSygP = [this](TBLUrzadzenie*, int32_t s) { AspektyP.push_back(s); };
        p.OnSygN = [this](TBLUrzadzenie*, int32_t s) { AspektyN.push_back(s); };
    }
    void Krok(int32_t dt, int32_t dtr = 0) { p.Krok(dt, dtr); }
    void Wyczysc()
    {
        Do1.clear();
        Do2.clear();
    }
};

bool Zawiera(const Kody& k, uint16_t kod) { return std::find(k.begin(), k.end(), kod) != k.end(); }

TEST(EacOTest, RelaysCountAsUpOnlyPastHalfway)
{
    // The request on side 1 goes on to side 2 once IcP is above 0.5.
    for (auto [dt, dalej] : {std::pair{700, false}, std::pair{701, true}}) {
        TPunktTestowy t;
        t.p.OdbierzKod1(12);
        t.Krok(dt);
        t.Krok(0);
        EXPECT_EQ(Zawiera(t.Do2, 12), dalej) << dt;
    }
    // The aspects read the relays above 0.4.
    for (auto [dt, aspekt] : {std::pair{560, 1}, std::pair{561, 5}}) {
        TPunktTestowy t(0, true);  // takes P on its first step
        t.p.OdbierzKod2(2);        // the next signal ahead answers class 2
        t.Krok(dt);
        t.Krok(0);
        EXPECT_EQ(t.AspektyP.back(), aspekt) << dt;
    }
}

TEST(EacOTest, RequestAndAnswerEstablishTheDirection)
{
    TPunktTestowy t;
    t.Krok(0);
    EXPECT_EQ(t.AspektyP, (std::vector<int32_t>{0}));  // reported on the first step
    EXPECT_EQ(t.AspektyN, (std::vector<int32_t>{0}));
    t.p.OdbierzKod1(12);
    t.Krok(1000);
    t.Wyczysc();
    t.Krok(500);
    EXPECT_TRUE(Zawiera(t.Do2, 12));  // the request goes on towards station 2
    t.p.OdbierzKod2(2);
    t.Krok(1000);
    EXPECT_FALSE(t.p.Stan().ZP);
    t.Krok(0);
    EXPECT_TRUE(t.p.Stan().ZP);
    EXPECT_EQ(t.AspektyP.back(), 5);
    // The displayed class goes back towards station 1.
    t.Wyczysc();
    t.p.UstawOdstep(true, false, false);
    t.Krok(100);
    EXPECT_TRUE(Zawiera(t.Do1, 2));
    // The answer drops while the request stands: the direction is given up.
    t.p.OdbierzKod2(1);
    t.Krok(1400);
    t.Krok(0);
    EXPECT_FALSE(t.p.Stan().ZP);
}

TEST(EacOTest, AspectWithoutTheDirectionBeforeAStation)
{
    struct {
        bool PrzedStc2, Wolny;
        const char* Wersja;
        uint16_t Klasa;
        int32_t Aspekt;
    } const przypadki[] = {
        {false, true, "", 6, 0},   // a signal out of use
        {true, true, "", 6, 5},    {true, true, "", 7, 4}, {true, true, "", 8, 3},
        {true, true, "", 10, 2},   {true, true, "", 9, 2}, {true, true, "4st", 9, 3},
        {true, true, "", 5, 1},    {true, false, "", 6, 1},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::to_string(c.Klasa) + c.Wersja + (c.Wolny ? "" : " occupied"));
        TPunktTestowy t;
        t.p.SetWersja(c.Wersja);
        t.p.PrzedStc2 = c.PrzedStc2;
        t.p.UstawOdc2(c.Wolny);
        t.p.OdbierzKod2(c.Klasa);
        t.Krok(0);
        EXPECT_EQ(t.AspektyP.back(), c.Aspekt);
    }
}

TEST(EacOTest, EmergencyChangeSwitchesAtOnce)
{
    TPunktTestowy t(2, true);
    t.p.Odwr = true;
    t.p.PIt2 = true;
    t.Krok(0);
    ASSERT_TRUE(t.p.Stan().ZN);
    t.p.OdbierzKod2(14);
    t.Krok(701);
    t.Wyczysc();
    t.Krok(0);
    EXPECT_TRUE(t.p.Stan().ZP);
    EXPECT_FALSE(t.p.Stan().ZN);
    EXPECT_EQ(t.p.Stan().CzasZmiany, 1.0f);
    EXPECT_TRUE(Zawiera(t.Do1, 14));  // the AZK goes on towards station 1
    EXPECT_TRUE(Zawiera(t.Do2, 2103));  // free, but the change is fresh
    t.Krok(990);
    EXPECT_GT(t.p.Stan().CzasZmiany, 0.0f);
    t.Wyczysc();
    t.Krok(10);
    EXPECT_EQ(t.Do2, (Kody{2003}));
}

TEST(EacOTest, SectionCodesTravelAwayFromTheSectionTheyTellOf)
{
    struct {
        int32_t Nr;
        bool Strona1;  // arriving on side 1, else on side 2
        bool PIt1b, PIt2b;
        uint16_t Kod;
        bool Dalej;
    } const przypadki[] = {
        {3, true, false, false, 2003, true},
        {2, true, false, false, 2003, false},  // n >= Nr + 1
        {3, true, false, true, 2003, false},   // the point reports it itself
        {3, true, false, true, 2103, false},
        {3, true, false, true, 2203, false},
        {3, true, false, true, 2002, true},
        {3, false, false, false, 2004, true},
        {3, false, false, false, 2003, false}, // n <= Nr
        {3, false, true, false, 2104, false},
        {3, false, false, false, 1005, true},  // 5 > Nr + 1
        {4, false, false, false, 1005, false},
        {3, true, false, false, 1001, true},   // 1 < Nr - 1
        {3, true, false, false, 1002, false},
        {0, true, false, false, 999, true},    // service codes pass
        {1, false, false, false, 950, true},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::to_string(c.Kod) + " at point " + std::to_string(c.Nr) + (c.Strona1 ? " side 1" : " side 2"));
        TPunktTestowy t(c.Nr);
        t.p.PIt1b = c.PIt1b;
        t.p.PIt2b = c.PIt2b;
        if (c.Strona1) t.p.OdbierzKod1(c.Kod);
        else t.p.OdbierzKod2(c.Kod);
        const Kody& dalej = c.Strona1 ? t.Do2 : t.Do1;
        EXPECT_EQ(dalej, c.Dalej ? Kody{c.Kod} : Kody{});
        EXPECT_TRUE((c.Strona1 ? t.Do1 : t.Do2).empty());
    }
}

TEST(EacOTest, ReportsOfItsSectionsAndTheirResend)
{
    TPunktTestowy t(1, true);
    t.p.PIt1 = true;
    t.p.PIt1b = true;
    t.p.PIt2 = true;
    t.p.UstawOdc2(false);
    t.Krok(0);
    // What the first step numbered as last sent says "occupied": only the
    // free section is reported.
    EXPECT_EQ(t.Do1, (Kody{2001}));
    EXPECT_EQ(t.Do2, Kody{});
    // 21 on side 1: the side-1 flags that are set, the code 1..4 unless it
    // is 1 and the side-1 reports go out again.
    t.p.UstawOdstep(false, true, false);
    t.Krok(0);
    t.Wyczysc();
    t.p.OdbierzKod1(21);
    t.Krok(0);
    EXPECT_EQ(t.Do1, (Kody{3, 2001, 2202}));
    EXPECT_TRUE(t.Do2.empty());
    // 22 asks only for the reports, and goes on when codes came from there.
    t.Wyczysc();
    t.p.OdbierzKod1(22);
    EXPECT_TRUE(t.Do2.empty());
    t.p.OdbierzKod2(2005);
    t.p.OdbierzKod1(22);
    EXPECT_EQ(t.Do2, (Kody{22}));
    t.Krok(0);
    EXPECT_EQ(t.Do1, (Kody{2005, 2001, 2202}));
}

TEST(EacOTest, LinkSupervisionPerSide)
{
    TPunktTestowy t(0);
    std::vector<bool> strona1;
    t.p.OnPolaczenie1 = [&](TBLUrzadzenie*, bool w) { strona1.push_back(w); };
    t.p.OdbierzKod1(2000);  // section codes came from side 1
    t.p.OdbierzKod1(16);
    t.Wyczysc();
    t.Krok(0, 1000);
    t.Krok(0, 1000);
    EXPECT_TRUE(Zawiera(t.Do1, 20));
    EXPECT_TRUE(Zawiera(t.Do2, 20));
    t.p.OdbierzKod2(20);
    t.Wyczysc();
    t.Krok(0, 1666);
    EXPECT_TRUE(strona1.empty());
    t.Krok(0, 5000);  // counts as 1666: 3332 of the 3000 left
    EXPECT_EQ(strona1, (std::vector<bool>{false}));
    EXPECT_TRUE(Zawiera(t.Do2, 999));  // the sections behind the break are unknown
    EXPECT_FALSE(t.p.Stan().Strona1.OdebLinia);
    EXPECT_GT(t.p.Stan().Strona2.CzasPolaczenia, 0);
    t.Wyczysc();
    t.p.OdbierzKod1(20);
    EXPECT_EQ(t.Do1, (Kody{21}));
    EXPECT_EQ(strona1, (std::vector<bool>{false, true}));
    t.p.UstawUsterke2();
    t.Krok(0, 200);
    EXPECT_EQ(t.p.Stan().Strona2.CzasPolaczenia, 0);
}

TEST(EacOTest, ResetPassesThroughAndReturnsOn901)
{
    TPunktTestowy t(0, true);
    t.Krok(0);
    ASSERT_TRUE(t.p.Stan().ZP);
    t.p.OdbierzKod1(900);
    EXPECT_EQ(t.Do2, (Kody{900}));
    EXPECT_TRUE(t.p.Stan().ZP);
    t.p.OdbierzKod2(901);
    EXPECT_EQ(t.Do1, (Kody{901}));
    EXPECT_FALSE(t.p.Stan().ZP);
    EXPECT_EQ(t.p.Stan().AspektPZgloszony, 255);
    t.Krok(0);
    EXPECT_FALSE(t.p.Stan().ZP);  // no direction is taken again
    EXPECT_EQ(t.AspektyP.back(), 0);
}

TEST(EacOTest, LineFreeOnlyWithBothSectionsAndAGoodAspect)
{
    struct {
        bool Wolny2;
        bool Kier;      // direction P held
        bool Klasa3;    // the P signal displays class 3
        bool Dalej;
    } const przypadki[] = {
        {true, false, false, true},
        {true, true, true, true},
        {true, true, false, false},
        {false, false, false, false},
    };
    for (const auto& c : przypadki) {
        TPunktTestowy t(0, c.Kier);
        t.p.UstawOdc2(c.Wolny2);
        t.p.UstawOdstep(false, c.Klasa3, false);
        t.p.OdbierzKod1(16);
        t.Krok(0);
        EXPECT_EQ(Zawiera(t.Do2, 16), c.Dalej) << c.Wolny2 << c.Kier << c.Klasa3;
    }
}

TEST(EacOTest, RecordIs120BytesWithItsPadding)
{
    TPunktTestowy t(2, true);
    t.p.PIt1 = true;
    t.p.OdbierzKod1(12);
    t.p.OdbierzKod2(3);
    t.Krok(900, 700);
    const auto bajty = Rekord(t.p);
    ASSERT_EQ(bajty.size(), 120u);
    for (size_t i : {86, 87, 95, 117, 118, 119}) EXPECT_EQ(bajty[i], 0) << i;
    EXPECT_EQ(bajty[32], 1);  // ZP
    EXPECT_EQ(bajty[56] | bajty[57] << 8, 2002);  // report of section 2 towards station 1
    EXPECT_EQ(bajty[96] | bajty[97] << 8, 1);
    EXPECT_EQ(bajty[108] | bajty[109] << 8, 3);

    TEacO c;
    ASSERT_TRUE(Wczytaj(c, bajty));
    EXPECT_EQ(Rekord(c), bajty);
    // A loaded point keeps its direction at its first step (Wlacz would
    // take P) but numbers its reports anew.
    c.Odwr = true;
    c.Krok(0, 0);
    EXPECT_TRUE(c.Stan().ZP);
    EXPECT_FALSE(c.Stan().ZN);
    EXPECT_FALSE(Wczytaj(c, std::vector<uint8_t>(bajty.begin(), bajty.end() - 1)));
}

}  // namespace

}  // namespace eaco_test
