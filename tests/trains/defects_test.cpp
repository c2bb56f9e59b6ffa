// Start-up of a train (the listener's answer: a failed traction unit, a
// flickering track circuit next to the electric units) and defective
// vehicles made and repaired.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/traction_support.h"

namespace defects_test {

namespace {

using namespace traction_test;

class Defects : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWallClock([] { return EncodeDate(2026, 3, 10) + 0.3; });
        losy.Zainstaluj();
        m.BezOpozn = true;
    }
    void TearDown() override { SetWallClock(nullptr); }

    TSRKSklad& P(int32_t n) { return m.FSklady[static_cast<std::size_t>(n)]; }

    TSRK m;
    LosyZeSkryptu losy;
};

TEST_F(Defects, SingleUnitIsMarkedStoppedAndRepairedBackToItsText)
{
    DodajOdc(m, 0.0, 1000.0);
    const int32_t n = DodajPoc(m, "1234", {Grupa("EU07 [vm=125]", 4, 2), Grupa("W", 4, 0)}, 500.0);
    P(n).v = 40.0f;
    const float moc = P(n).mocE;
    const uint8_t z = P(n).zmiennosc;
    losy.Losy = {0, 4321};

    m.DefektPoc(n, true);

    EXPECT_EQ(P(n).grupy[0].opis, "EU07  (zdefekt.)[vm=125]");
    EXPECT_EQ(P(n).grupy[1].opis, "W");
    EXPECT_EQ(P(n).tDefekt, 14321);
    EXPECT_EQ(losy.Zakresy, (std::vector<int32_t>{1, 10000}));
    // Every traction unit is defective: the train is stopped.
    EXPECT_EQ(P(n).stopr, 1000);
    EXPECT_EQ(P(n).vPolec, 0.0f);
    // Parameters recomputed: power divided by 20, variation of the new text.
    EXPECT_FLOAT_EQ(P(n).mocE, moc / 20.0f);
    EXPECT_FLOAT_EQ(P(n).Vm, 125.0f);
    EXPECT_NE(P(n).zmiennosc, z);

    m.DefektPoc(n, false);
    EXPECT_EQ(P(n).grupy[0].opis, "EU07 [vm=125]");
    EXPECT_EQ(P(n).tDefekt, 0);
    EXPECT_FLOAT_EQ(P(n).mocE, moc);
    EXPECT_EQ(P(n).zmiennosc, z);
}

TEST_F(Defects, MarkGoesBeforeTheFirstBracketOrBarAndIsCut)
{
    DodajOdc(m, 0.0, 1000.0);
    struct C {
        const char* przed;
        const char* po;
        const char* naprawiony;
    };
    const std::string dlugi(60, 'x');
    const C przypadki[] = {
        {"SM42", "SM42 (zdefekt.)", "SM42"},
        {"SM42|Kowalski[m=70]", "SM42 (zdefekt.)|Kowalski[m=70]", "SM42|Kowalski[m=70]"},
        {"SM42[m=70]|Nowak", "SM42 (zdefekt.)[m=70]|Nowak", "SM42[m=70]|Nowak"},
    };
    for (const C& c : przypadki) {
        m.FSklady.clear();
        const int32_t n = DodajPoc(m, "1", {Grupa(c.przed, 4, 1)}, 500.0);
        losy.Losy = {0, 0};
        m.DefektPoc(n, true);
        EXPECT_EQ(P(n).grupy[0].opis, c.po);
        m.DefektPoc(n, false);
        EXPECT_EQ(P(n).grupy[0].opis, c.naprawiony);
    }
    // A long description is cut to 64 characters after the mark went in.
    m.FSklady.clear();
    const int32_t n = DodajPoc(m, "1", {Grupa(dlugi + "[p=9]", 4, 1)}, 500.0);
    m.DefektPoc(n, true);
    EXPECT_EQ(P(n).grupy[0].opis, (dlugi + " (zdefekt.)[p=9]").substr(0, 64));
}

TEST_F(Defects, TwoUnitsTheDrawDecides)
{
    DodajOdc(m, 0.0, 1000.0);
    const int32_t n =
        DodajPoc(m, "1", {Grupa("EU07 (zdefekt.)", 4, 2), Grupa("W", 4, 0), Grupa("ET22", 6, 2)}, 500.0);
    P(n).tDefekt = 777;
    P(n).mocE = 1.0f;  // recomputed by every call

    // The draw picks the unit already defective: only the parameters.
    losy.Losy = {0};
    m.DefektPoc(n, true);
    EXPECT_EQ(P(n).grupy[0].opis, "EU07 (zdefekt.)");
    EXPECT_EQ(P(n).grupy[2].opis, "ET22");
    EXPECT_EQ(P(n).tDefekt, 777);
    EXPECT_EQ(P(n).stopr, 0);
    EXPECT_FLOAT_EQ(P(n).mocE, 150.0f + 4000.0f);
    EXPECT_EQ(losy.Zakresy, (std::vector<int32_t>{2}));

    // The other one: both defective, the train is stopped.
    losy.Losy = {1, 0};
    m.DefektPoc(n, true);
    EXPECT_EQ(P(n).grupy[2].opis, "ET22 (zdefekt.)");
    EXPECT_EQ(P(n).tDefekt, 10000);
    EXPECT_EQ(P(n).stopr, 1000);
    EXPECT_FLOAT_EQ(P(n).mocE, 150.0f + 200.0f);

    // Repair clears both.
    m.DefektPoc(n, false);
    EXPECT_EQ(P(n).grupy[0].opis, "EU07");
    EXPECT_EQ(P(n).grupy[2].opis, "ET22");
    EXPECT_FLOAT_EQ(P(n).mocE, 7000.0f);
}

TEST_F(Defects, OneOfTwoUnitsDefectiveDoesNotStop)
{
    DodajOdc(m, 0.0, 1000.0);
    const int32_t n = DodajPoc(m, "1", {Grupa("SM42", 4, 1), Grupa("SM42", 4, 1)}, 500.0);
    losy.Losy = {1, 5};
    m.DefektPoc(n, true);
    EXPECT_EQ(P(n).grupy[0].opis, "SM42");
    EXPECT_EQ(P(n).grupy[1].opis, "SM42 (zdefekt.)");
    EXPECT_EQ(P(n).stopr, 0);
    EXPECT_EQ(P(n).tDefekt, 10005);
}

TEST_F(Defects, WagonsOnlyAndBadIndex)
{
    DodajOdc(m, 0.0, 1000.0);
    const int32_t n = DodajPoc(m, "1", {Grupa("W", 4, 0)}, 500.0);
    P(n).tDefekt = 55;
    m.DefektPoc(n, true);
    EXPECT_EQ(P(n).grupy[0].opis, "W");
    EXPECT_EQ(P(n).tDefekt, 55);
    EXPECT_TRUE(losy.Zakresy.empty());
    m.DefektPoc(-1, true);
    m.DefektPoc(1, false);
    EXPECT_EQ(P(n).tDefekt, 55);
}

// Start-up: pieces A [0, 100], B [100, 200], C [200, 300], D [300, 400]
// joined end to start; a 4-axle electric locomotive across A's end and B's
// start.
class StartUp : public Defects {
protected:
    void SetUp() override
    {
        Defects::SetUp();
        for (int32_t i = 0; i < 4; ++i) itNr.push_back(DodajIt(m, "it" + std::to_string(i)));
    }

    void Tory(int16_t itA, int16_t itB, int16_t itC, int16_t itD)
    {
        DodajOdc(m, 0.0, 100.0, itA);
        DodajOdc(m, 100.0, 100.0, itB);
        DodajOdc(m, 200.0, 100.0, itC);
        DodajOdc(m, 300.0, 100.0, itD);
    }

    // Runs the start-up and returns the section index the listener saw.
    int32_t Rozruch(int32_t n, bool e, bool wygas, bool defekt)
    {
        int32_t widziany = -99;
        m.OnRozruch = [&](TSRK*, int32_t nr, int32_t itn, bool ee, float f, float mm, bool& w, bool& d) {
            EXPECT_EQ(nr, n);
            EXPECT_EQ(ee, e);
            EXPECT_FLOAT_EQ(f, 123.0f);
            EXPECT_FLOAT_EQ(mm, 80.0f);
            EXPECT_FALSE(w);
            EXPECT_FALSE(d);
            widziany = itn;
            w = wygas;
            d = defekt;
        };
        m.FRozruchPoc(n, e, 123.0f, 80.0f);
        return widziany;
    }

    std::vector<int32_t> itNr;
};

TEST_F(StartUp, SectionNextToTheElectricAxles)
{
    struct C {
        int16_t a, b, c, d;
        int32_t itn;
    };
    // A's second half wins the tie with B's first half; the search goes from
    // A's end onwards until another section, three pieces at most.
    const C przypadki[] = {
        {0, 1, 2, 3, 1},
        {0, 0, 2, 3, 2},
        {0, 0, 0, 3, 3},
        {0, 0, 0, 0, -1},
        {0, -1, 2, 3, -1},
    };
    for (const C& c : przypadki) {
        m.FOdc.clear();
        m.FSklady.clear();
        Tory(c.a, c.b, c.c, c.d);
        const int32_t n = DodajPoc(m, "1", {Grupa("EU07[m=80]", 4, 2)}, 108.0);  // 108, 103 | 98, 93
        EXPECT_EQ(Rozruch(n, true, false, false), c.itn) << c.a << c.b << c.c << c.d;
    }
}

TEST_F(StartUp, MostElectricAxlesAndNonElectricTrains)
{
    Tory(0, 1, 2, 3);
    // Three electric axles in B's first half, one in A's: B's half is
    // chosen and the search runs back from B's start into A.
    const int32_t n = DodajPoc(m, "1", {Grupa("EU07[m=80]", 4, 2)}, 113.0);  // 113, 108, 103 | 98
    EXPECT_EQ(Rozruch(n, true, false, false), 0);
    // Wagons' axles do not count: only the locomotive's two axles in A.
    m.FSklady.clear();
    const int32_t w = DodajPoc(m, "2", {Grupa("W", 2, 0), Grupa("EU07[m=80]", 2, 2)}, 108.0);
    EXPECT_EQ(Rozruch(w, true, false, false), 1);
    // Not electric: no section at all.
    EXPECT_EQ(Rozruch(w, false, false, false), -1);
    // One piece, one axle in its first half and three in its second: the
    // second half holds the most, so the search runs on from A's end.
    m.FSklady.clear();
    const int32_t j = DodajPoc(m, "3", {Grupa("EU07[m=80]", 4, 2)}, 63.0);  // 63, 58, 53 | 48
    EXPECT_EQ(Rozruch(j, true, false, false), 1);
}

TEST_F(StartUp, FlickerOnceAndDefect)
{
    Tory(0, 1, 2, 3);
    const int32_t n = DodajPoc(m, "1", {Grupa("EU07[m=80]", 4, 2)}, 108.0);
    P(n).v = 10.0f;
    losy.Losy = {0, 0, 250};
    EXPECT_EQ(Rozruch(n, true, true, true), 1);
    EXPECT_EQ(m.FIt[1]->Odliczanie, 1250);
    EXPECT_TRUE(m.FIt[1]->Miganie);
    // The defect came first, then the flicker's draw.
    EXPECT_EQ(P(n).grupy[0].opis, "EU07 (zdefekt.)[m=80]");
    EXPECT_EQ(losy.Zakresy.front(), 1);
    EXPECT_EQ(losy.Zakresy.back(), 4000);

    // A flicker already running is not restarted.
    m.FIt[1]->Odliczanie = 77;
    Rozruch(n, true, true, false);
    EXPECT_EQ(m.FIt[1]->Odliczanie, 77);

    // An axle-counter section never flickers.
    m.FIt[1]->Odliczanie = 0;
    m.FIt[1]->Miganie = false;
    m.FIt[1]->LiczbaPunktow = 1;
    Rozruch(n, true, true, false);
    EXPECT_EQ(m.FIt[1]->Odliczanie, 0);
    EXPECT_FALSE(m.FIt[1]->Miganie);
}

TEST_F(StartUp, NoListenerOrHiddenTrackDoesNothing)
{
    Tory(0, 1, 2, 3);
    const int32_t n = DodajPoc(m, "1", {Grupa("EU07[m=80]", 4, 2)}, 108.0);
    m.FRozruchPoc(n, true, 100.0f, 80.0f);  // no listener: nothing happens
    EXPECT_EQ(m.FIt[1]->Odliczanie, 0);

    for (TSRKOs& o : P(n).osie) o.poziom = -1;
    EXPECT_EQ(Rozruch(n, true, true, true), -99);
    EXPECT_EQ(P(n).grupy[0].opis, "EU07[m=80]");
    EXPECT_EQ(m.FIt[1]->Odliczanie, 0);
}

}  // namespace

}  // namespace defects_test
