// Questions about one train and the setters of single items of its record.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/text_pl.h"
#include "station/srk.h"
#include "tests/trains/support/records_support.h"

namespace train_queries_test {

namespace {

using records_test::Jarzebin;

// Checks the station model's questions about one train and the setters of single items. A test
// creates a train, writes fields of its record directly through P(n) and then asks the model, so
// the answers depend on what the record holds at that moment. Tables of cases reuse one train and
// set every field they depend on again for each row. Most tests also pass an index that no train
// has: queries then give a neutral answer, while setters must leave the records and lists alone.
class TrainQueries : public Jarzebin {
protected:
    // A train on track 1 (y 0) whose axle i stands at x 635 - 5 i.
    int32_t Pociag(int32_t osie, const std::string& nazwa = "P")
    {
        // The composition is a description, an axle count and kind 0, so this train consists of
        // wagons without traction. Tests that need a locomotive call Utworz themselves.
        return Utworz(nazwa, "wagony," + std::to_string(osie) + ",0", "t1", 200.0f);
    }
};

// Kind 0 is the first axle and 1 the last, whatever the direction. Kinds 2 and 3 are the front and
// the rear by the sign of wskk, where 0 counts as forward: with 4 axles the front is 635 at 0 and
// 620 at -1. Kind 4 is halfway between the end axles, (635 + 620) / 2 = 627.5.
TEST_F(TrainQueries, PositionOfTheEndsFrontRearAndMiddle)
{
    struct Przypadek {
        int32_t osie;
        int16_t wskk;
        int32_t rodzaj;
        double x;
    };
    const Przypadek przypadki[] = {
        {4, 3000, 0, 635.0},  {4, 3000, 1, 620.0},  {4, 0, 2, 635.0},    {4, -1, 2, 620.0},
        {4, -1, 3, 635.0},    {4, 0, 3, 620.0},     {4, 3000, 4, 627.5}, {5, 3000, 4, 625.0},
        {2, 3000, 4, 632.5},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.osie << " axles, wskk " << c.wskk << ", kind " << c.rodzaj);
        // Emptying the list keeps trains of earlier rows from standing on the same track.
        m.FSklady.clear();
        const int32_t n = Pociag(c.osie);
        P(n).wskk = c.wskk;
        double x = -1.0;
        double y = -1.0;
        m.PolozeniePoc(x, y, n, c.rodzaj);
        EXPECT_NEAR(x, c.x, 0.01);
        EXPECT_NEAR(y, 0.0, 1e-9);
    }
    double x = 7.0;
    double y = 8.0;
    // With no such train the coordinates stay as the caller set them; they are not zeroed.
    m.PolozeniePoc(x, y, 5, 0);
    EXPECT_EQ(x, 7.0);
    EXPECT_EQ(y, 8.0);
}

// From the fourth row on, each case departs from a passing one in a single field or two, which
// shows the conditions of PocWskmMinus: tryb 2 or 3, high aktywnosc, wskm well below zero and wskk
// large in either direction. A wskk of -3000 passes, 1000 does not.
TEST_F(TrainQueries, StateTests)
{
    struct Przypadek {
        uint8_t tryb;
        int32_t aktywnosc;
        int16_t wskm;
        int16_t wskk;
        bool nieaktywny;
        bool wskmMinus;
    };
    const Przypadek przypadki[] = {
        {0, 20000, -3000, 3000, true, false},  {1, 20000, -3000, 3000, false, false},
        {2, 20000, -3000, 3000, false, true},  {3, 20000, -3000, -3000, false, true},
        {2, 9000, -3000, 3000, false, false},  {2, 20000, -1000, 3000, false, false},
        {2, 20000, -3000, 1000, false, false}, {2, 20000, 3000, 3000, false, false},
    };
    const int32_t n = Pociag(4);
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << int(c.tryb) << " " << c.aktywnosc << " " << c.wskm << " " << c.wskk);
        P(n).tryb = c.tryb;
        P(n).aktywnosc = c.aktywnosc;
        P(n).wskm = c.wskm;
        P(n).wskk = c.wskk;
        EXPECT_EQ(m.PocNieaktywny(n), c.nieaktywny);
        EXPECT_EQ(m.PocWskmMinus(n), c.wskmMinus);
        EXPECT_EQ(m.PocWskmMinus2(n), c.wskmMinus);
    }
    EXPECT_FALSE(m.PocNieaktywny(1));
    EXPECT_FALSE(m.PocWskmMinus(-1));

    // The station model's own train tests follow the same record.
    P(n).tryb = 2;
    // The limit is exclusive: 1001 counts as plus, 1000 does not. The other fields still hold the
    // values of the last row.
    P(n).wskm = 1001;
    EXPECT_TRUE(m.PocAktywny(n));
    EXPECT_TRUE(m.PocWskmPlus(n));
    P(n).wskm = 1000;
    EXPECT_FALSE(m.PocWskmPlus(n));
    // tryb 1 is neither: PocNieaktywny was false for it above and PocAktywny is false here, so one
    // is not the negation of the other.
    P(n).tryb = 1;
    P(n).wskm = 3000;
    EXPECT_FALSE(m.PocAktywny(n));
    EXPECT_FALSE(m.PocWskmPlus(n));
}

// Standing needs a speed of exactly zero, where -0.0 counts as zero, and either gotow at 0 or
// above or ddw4 set. Even 0.0001 is moving.
TEST_F(TrainQueries, StandingAtTheStop)
{
    struct Przypadek {
        float v;
        int8_t gotow;
        bool ddw4;
        bool stoi;
    };
    const Przypadek przypadki[] = {
        {0.0f, 0, false, true},       {0.0f, -1, true, true},  {0.0f, -1, false, false},
        {0.0001f, 2, true, false},    {-0.0f, 3, false, true},
    };
    const int32_t n = Pociag(4);
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.v << " " << int(c.gotow) << " " << c.ddw4);
        P(n).v = c.v;
        P(n).gotow = c.gotow;
        P(n).ddw4 = c.ddw4;
        EXPECT_EQ(m.FPocStoi(n), c.stoi);
    }
    EXPECT_FALSE(m.FPocStoi(1));
}

TEST_F(TrainQueries, GroupsAxlesAndSpeeds)
{
    const int32_t l = Utworz("L", "SM42,4,1", "t2b", 50.0f);
    const int32_t w = Utworz("W", "EU07 [do=Kraków],4,2,wagony pas. [do=Kraków],16,0", "t1", 200.0f);
    EXPECT_FALSE(m.PocMaWagony(l));
    EXPECT_TRUE(m.PocMaWagony(w));
    EXPECT_FALSE(m.PocMaWagony(2));
    EXPECT_EQ(m.LiczbaGrupPoc(w), 2);
    // The sum over the groups: 4 axles of the locomotive and 16 of the wagons.
    EXPECT_EQ(m.LiczbaOsiPoc(w), 20);
    EXPECT_EQ(m.LiczbaGrupPoc(2), 0);
    EXPECT_EQ(m.LiczbaOsiPoc(-1), 0);

    P(w).v = -42.0f;
    EXPECT_FLOAT_EQ(m.PredkoscPoc(w), 42.0f);
    EXPECT_FLOAT_EQ(m.PredkoscPoc(9), 0.0f);
    P(w).vOstatnia = 60.0f;
    EXPECT_FLOAT_EQ(m.VZadanaPoc(w), 60.0f);
    // In tryb 1 the set speed reads as 0 although vOstatnia still holds 60.
    P(w).tryb = 1;
    EXPECT_FLOAT_EQ(m.VZadanaPoc(w), 0.0f);

    TSRKPocGrupa g;
    m.GrupaPoc(w, 1, false, g);
    EXPECT_EQ(g.opis, "wagony pas. [do=Kraków]");
    EXPECT_EQ(g.liczbaOsi, 16);
    // The readable form keeps the destination but drops the bracket notation.
    m.GrupaPoc(w, 1, true, g);
    EXPECT_EQ(g.opis, m.FOpisRelacji("wagony pas. [do=Kraków]", true));
    EXPECT_NE(g.opis.find("Kraków"), std::string::npos);
    EXPECT_EQ(g.opis.find('['), std::string::npos);
    // g still holds the previous group, so this shows that a missing group clears the output.
    // OpisGrupyPoc does the same below for a missing attribute or group.
    m.GrupaPoc(w, 2, false, g);
    EXPECT_TRUE(g.opis.empty());
    EXPECT_EQ(g.liczbaOsi, 0);
    EXPECT_EQ(g.rodzaj, 0);

    std::string wartosc = "x";
    m.OpisGrupyPoc(w, 1, "do", wartosc);
    EXPECT_EQ(wartosc, "Kraków");
    m.OpisGrupyPoc(w, 1, "lad", wartosc);
    EXPECT_EQ(wartosc, "");
    wartosc = "x";
    m.OpisGrupyPoc(w, 5, "do", wartosc);
    EXPECT_EQ(wartosc, "");
}

// Case is ignored for Polish letters too, but the letters are not reduced to plain ones, so "Lodz"
// does not match "Łódź". An empty name matches no train.
TEST_F(TrainQueries, NamesCompareIgnoringPolishCase)
{
    Pociag(4, "Łódź Ekspres");
    EXPECT_TRUE(m.IstniejePoc("łÓDŹ ekspres"));
    EXPECT_FALSE(m.IstniejePoc("Lodz Ekspres"));
    EXPECT_FALSE(m.IstniejePoc(""));
}

TEST_F(TrainQueries, StopData)
{
    const int32_t n = m.FUtworzPoc("P", "wagony,4,0", "3,4", "S1", Odc("t1"), 200.0f, false, false, false, 0.0f,
                                   0.0f, 0.25f);
    std::string idw4 = "x";
    std::string semwyj = "x";
    float odj = 9.0f;
    m.DanePostojuPoc(n, idw4, semwyj, odj);
    EXPECT_EQ(idw4, "3,4");
    EXPECT_EQ(semwyj, "S1");
    EXPECT_FLOAT_EQ(odj, 0.25f);
    // Unlike PolozeniePoc, this query overwrites its outputs for an unknown train, and the time
    // becomes 0, not -1.
    m.DanePostojuPoc(4, idw4, semwyj, odj);
    EXPECT_EQ(idw4, "");
    EXPECT_EQ(semwyj, "");
    EXPECT_FLOAT_EQ(odj, 0.0f);
}

TEST_F(TrainQueries, HiddenTrackAndPieces)
{
    const int32_t n = Pociag(4);
    EXPECT_FALSE(m.PocBezNapedu(n));
    // The answer is true while every axle has level -1; a single axle at level 0 is enough to make
    // it false. An unknown train also gives true.
    for (TSRKOs& o : P(n).osie) o.poziom = -1;
    EXPECT_TRUE(m.PocBezNapedu(n));
    P(n).osie[2].poziom = 0;  // derailed
    EXPECT_FALSE(m.PocBezNapedu(n));
    EXPECT_TRUE(m.PocBezNapedu(3));

    const int32_t t1 = Odc("t1");
    EXPECT_FALSE(m.OdcUkryty(t1));
    m.FOdc[static_cast<std::size_t>(t1)]->Poziom = 0x81;
    EXPECT_TRUE(m.OdcUkryty(t1));
    EXPECT_TRUE(m.OdcUkryty(-1));
    // size() is the first index past the end, the nearest one that has to be rejected.
    EXPECT_TRUE(m.OdcUkryty(static_cast<int32_t>(m.FOdc.size())));
    EXPECT_NEAR(m.DlugoscOdc(t1), 330.0f, 0.01f);
    EXPECT_FLOAT_EQ(m.DlugoscOdc(-1), 0.0f);
}

// The flag is refused for the wagons, both as created and in tryb 1, and accepted for the
// locomotive. Wagons refuse ignorujStoj in the same way.
TEST_F(TrainQueries, StopFlagOnlyForActiveTrains)
{
    const int32_t w = Pociag(4);
    m.UstawStopPoc(w, true);
    EXPECT_FALSE(P(w).STOP);
    P(w).tryb = 1;
    m.UstawStopPoc(w, true);
    EXPECT_FALSE(P(w).STOP);

    const int32_t l = Utworz("L", "SM42,4,1", "t2b", 50.0f);
    m.UstawStopPoc(l, true);
    EXPECT_TRUE(P(l).STOP);
    EXPECT_EQ(P(l).tPolec, -1);  // standing: no stop command
    m.UstawStopPoc(l, false);
    EXPECT_FALSE(P(l).STOP);

    // A moving train is stopped by the driver.
    P(l).v = 30.0f;
    // A nonzero commanded speed makes the change to 0 visible. The stop works through vPolec and
    // tPolec, so the train is told to brake.
    P(l).vPolec = 30.0f;
    m.UstawStopPoc(l, true);
    EXPECT_TRUE(P(l).STOP);
    EXPECT_FLOAT_EQ(P(l).vPolec, 0.0f);
    EXPECT_GE(P(l).tPolec, 0);

    m.UstawFlagePoc(l, true);
    EXPECT_TRUE(P(l).ignorujStoj);
    m.UstawFlagePoc(w, true);
    EXPECT_FALSE(P(w).ignorujStoj);
    m.UstawStopPoc(5, true);
    m.UstawFlagePoc(5, true);
}

TEST_F(TrainQueries, GroupAttributeRecomputesTheParametersOnlyOnAChange)
{
    const int32_t n = Utworz("L", "EU07[vm=120],4,2", "t2b", 50.0f);
    ASSERT_FLOAT_EQ(P(n).Vm, 120.0f);
    m.UstawAtrGrupyPoc(n, 0, "vm", "80");
    EXPECT_EQ(BracketValue(P(n).grupy[0].opis, "vm"), "80");
    EXPECT_FLOAT_EQ(P(n).Vm, 80.0f);

    // 999 is a marker that no computation from this group would give. Setting the same value again
    // must leave it; a recomputation would bring back 80.
    P(n).Vm = 999.0f;
    m.UstawAtrGrupyPoc(n, 0, "vm", "80");
    EXPECT_FLOAT_EQ(P(n).Vm, 999.0f);

    // A description stays within 64 bytes.
    m.UstawAtrGrupyPoc(n, 0, "do", std::string(80, 'k'));
    EXPECT_EQ(P(n).grupy[0].opis.size(), 64u);
    // Neither a missing group nor a missing train may be written to.
    m.UstawAtrGrupyPoc(n, 1, "vm", "50");
    m.UstawAtrGrupyPoc(3, 0, "vm", "50");
}

TEST_F(TrainQueries, RenameHoldsTheTrainAndAnnouncesIt)
{
    const int32_t n = Utworz("P1", "SM42,4,1", "t1", 200.0f);
    std::vector<int32_t> listy;
    m.OnZmianaItPoc = [&listy](TSRK*, int32_t it, const TOUArrayOfInteger&) { listy.push_back(it); };
    zmiany.clear();
    P(n).RozS = "S1";
    // The next random draw is fixed, so the hold after renaming is predictable: 8000 + 1234 =
    // 9234.
    losy = {1234};
    m.UstawNazwePoc(n, "P2 " + std::string(70, 'a'));
    EXPECT_EQ(P(n).nazwa, ("P2 " + std::string(70, 'a')).substr(0, 64));
    EXPECT_EQ(P(n).tPoPolaczeniu, 9234);
    EXPECT_TRUE(P(n).RozS.empty());
    EXPECT_EQ(zmiany, std::vector<int32_t>{n});
    // The section under the train announces its list again.
    EXPECT_EQ(listy, std::vector<int32_t>{It("it1")});

    // A train with manewr set gets no hold but is still announced, which makes two changes. The
    // unknown train 4 adds none.
    P(n).manewr = true;
    P(n).tPoPolaczeniu = 0;
    m.UstawNazwePoc(n, "M1");
    EXPECT_EQ(P(n).tPoPolaczeniu, 0);
    m.UstawNazwePoc(4, "X");
    EXPECT_EQ(zmiany.size(), 2u);
}

// The marker survives if its number is in the new list and becomes -1 otherwise. Whole numbers are
// compared, so 4 is not found in "14". The stop data itself is replaced in every case.
TEST_F(TrainQueries, NewStopDataKeepsTheReadyMarkerOnlyWhenListed)
{
    struct Przypadek {
        int8_t gotow;
        const char* idw4;
        int8_t wynik;
    };
    const Przypadek przypadki[] = {
        {4, "3,4", 4}, {5, "3,4", -1}, {3, "3,4", 3}, {-1, "3,4", -1}, {-1, "-1,2", -1}, {4, "", -1}, {4, "14", -1},
    };
    const int32_t n = Pociag(4);
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.idw4);
        P(n).gotow = c.gotow;
        m.UstawSemWyjPoc(n, c.idw4, "S1", 0.5f);
        EXPECT_EQ(P(n).gotow, c.wynik);
        EXPECT_EQ(P(n).idw4, c.idw4);
        EXPECT_EQ(P(n).semwyj, "S1");
        EXPECT_FLOAT_EQ(P(n).odj, 0.5f);
    }
    m.UstawSemWyjPoc(n, "", "", -1.0f);
    EXPECT_EQ(P(n).idw4, "");
    EXPECT_FLOAT_EQ(P(n).odj, -1.0f);
}

// Entries are found by exact train name and element, so "r 1" is a different train here although
// IstniejePoc ignores case. Of two matching entries the later one changes, from 6 to 20, and is
// marked as not yet carried out.
TEST_F(TrainQueries, StopAtDistanceEntries)
{
    const int32_t n = Pociag(4, "R 1");
    m.FStojWOdl.push_back(TSRKStojWOdl{"R 1", "C1", 5.0f, true});
    m.FStojWOdl.push_back(TSRKStojWOdl{"R 1", "C1", 6.0f, true});
    m.FStojWOdl.push_back(TSRKStojWOdl{"r 1", "C1", 7.0f, true});

    m.UstawPostojWOdlPoc(n, "C1", 20.0f);
    ASSERT_EQ(m.FStojWOdl.size(), 3u);
    EXPECT_FLOAT_EQ(m.FStojWOdl[0].odl, 5.0f);
    EXPECT_FLOAT_EQ(m.FStojWOdl[1].odl, 20.0f);
    EXPECT_FALSE(m.FStojWOdl[1].zrealizowany);
    EXPECT_TRUE(m.FStojWOdl[2].zrealizowany);

    // No entry exists for C2, so one is added at the end with the train's own name. A negative
    // distance is stored as given.
    m.UstawPostojWOdlPoc(n, "C2", -10.0f);
    ASSERT_EQ(m.FStojWOdl.size(), 4u);
    EXPECT_EQ(m.FStojWOdl[3].nazwa, "R 1");
    EXPECT_EQ(m.FStojWOdl[3].element, "C2");
    EXPECT_FLOAT_EQ(m.FStojWOdl[3].odl, -10.0f);
    EXPECT_FALSE(m.FStojWOdl[3].zrealizowany);

    m.UstawPostojWOdlPoc(7, "C3", 1.0f);
    EXPECT_EQ(m.FStojWOdl.size(), 4u);
}

}  // namespace

}  // namespace train_queries_test
