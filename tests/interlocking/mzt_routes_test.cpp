// The table interlocking's route conditions, setting and clearing routes and
// their signals, NO permissions and W24, the held states of the elements,
// track circuits and the line-block events raised at once, and the desk
// button lookup.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "interlocking/mzt.h"
#include "tests/interlocking/support/mzt_support.h"

namespace mzt_routes_test {

namespace {

// Route R (A to C) needs something of every kind; RX and RY are the routes
// it excludes; M is a shunting route from A whose first "lit" circuit is ie.
class MZTWarunki : public ::testing::Test {
protected:
    // These are indices into Przeb and must follow the order of the "przeb" rows in Przygotuj.
    enum { R = 0, RX = 1, RY = 2, M = 3 };
    // ia to id are columns. ie, if and ig exist only because R's lit, litu and litdo cells name
    // them, in that order, so a new circuit column or row would shift these numbers.
    enum { iA, iB, iC, iD, iE, iF, iG };

    void SetUp() override { Przygotuj(m); }

    // Static and given its table, so that a test can prepare a fresh one for each of its cases as
    // well as the fixture's own.
    static void Przygotuj(TMZT& m)
    {
        // RX is excluded through a column of its own and RY through the "lwprzeb" list, so both
        // ways of excluding a route are covered. The "semwj" row makes A the entry signal of the
        // block.
        TTabelaMZT({{"zwr", "1"},  {"zwr", "2"},  {"sygn", "A"},   {"sygn", "C"},  {"blin", "Ol"},  {"no", "NO1"},
                    {"np", "NP1"}, {"przej", "X"}, {"it", "ia"},   {"it", "ib"},   {"it", "ic"},    {"it", "id"},
                    {"wprzeb", "RX"}, {"sygnp", ""}, {"sygnk", ""}, {"v", ""},      {"lit", ""},     {"litu", ""},
                    {"litdo", ""}, {"lwprzeb", ""}, {"kol", ""}})
            .Wiersz("semwj", "", {{"Ol", "A"}})
            .Wiersz("przeb", "R",
                    {{"1", "+"},     {"2", "-d"},    {"Ol", "wyj"},  {"NO1", "w"},   {"NP1", "w"},    {"X", "x"},
                     {"ia", "w"},    {"ib", "wd"},   {"ic", "p"},    {"id", "wu"},   {"RX", "x"},     {"sygnp", "A"},
                     {"sygnk", "C"}, {"v", "100"},   {"lit", "ie"},  {"litu", "if"}, {"litdo", "ig"}, {"lwprzeb", "RY"}})
            .Wiersz("przeb", "RX", {{"sygnp", "C"}, {"v", "40"}})
            .Wiersz("przeb", "RY", {{"sygnp", "C"}, {"v", "40"}})
            .Wiersz("przeb", "M", {{"Ol", "wyj"}, {"ia", "wp"}, {"sygnp", "A"}, {"v", "m"}, {"lit", "ie"}})
            .Wczytaj(m);
        // Everything R needs.
        m.UstawKontrZW(1, false, true);
        // Switch 1 needs no call, since it starts detected at plus, which is what R's "+" asks
        // for.
        m.UstawBLinStanSyg(0, 2);
        m.UstawBLinMP(0, true);
        m.UstawNO(0, true);
        m.UstawNP(0, true);
        m.UstawPrzej(0, true, false);
        // Signal 1 is C, where R ends. It must show a proceed aspect for a train before R meets
        // its conditions.
        m.UstawSygnWysw(1, 40);
    }

    TMZT m;
};

TEST_F(MZTWarunki, EveryConditionOfTheRouteCounts)
{
    struct Przypadek {
        const char* Opis;
        // Makes a single change to a table in which R meets its conditions, so a false answer can
        // only come from that change.
        std::function<void(TMZT&)> Zmiana;
        bool Wynik;
    };
    // The "p" circuit is the one that may be occupied, while "w", "wd", "wu" and the three lists
    // must be clear. At the end signal, stop, unknown and shunting refuse the route; the two
    // special proceed codes count just like the speed 40.
    const std::vector<Przypadek> przypadki{
        {"all met", [](TMZT&) {}, true},
        {"switch 1 minus", [](TMZT& t) { t.UstawKontrZW(0, false, true); }, false},
        {"switch 1 without detection", [](TMZT& t) { t.UstawKontrZW(0, false, false); }, false},
        {"switch 2 plus", [](TMZT& t) { t.UstawKontrZW(1, true, false); }, false},
        {"excluded column locked", [](TMZT& t) { t.UstawPrzeb(RX, true); }, false},
        {"excluded list locked", [](TMZT& t) { t.UstawPrzeb(RY, true); }, false},
        {"w circuit occupied", [](TMZT& t) { t.UstawZajIt(iA, true); }, false},
        {"wd circuit occupied", [](TMZT& t) { t.UstawZajIt(iB, true); }, false},
        {"p circuit occupied", [](TMZT& t) { t.UstawZajIt(iC, true); }, true},
        {"wu circuit occupied", [](TMZT& t) { t.UstawZajIt(iD, true); }, false},
        {"lit circuit occupied", [](TMZT& t) { t.UstawZajIt(iE, true); }, false},
        {"litu circuit occupied", [](TMZT& t) { t.UstawZajIt(iF, true); }, false},
        {"litdo circuit occupied", [](TMZT& t) { t.UstawZajIt(iG, true); }, false},
        {"no next signal on the line", [](TMZT& t) { t.UstawBLinStanSyg(0, 0); }, false},
        {"no MP for the entry", [](TMZT& t) { t.UstawBLinMP(0, false); }, false},
        {"no NO permission", [](TMZT& t) { t.UstawNO(0, false); }, false},
        {"no NP permission", [](TMZT& t) { t.UstawNP(0, false); }, false},
        {"crossing open", [](TMZT& t) { t.UstawPrzej(0, false, true); }, false},
        {"crossing without detection", [](TMZT& t) { t.UstawPrzej(0, false, false); }, false},
        {"end signal at stop", [](TMZT& t) { t.UstawSygnWysw(1, 0); }, false},
        {"end signal unknown", [](TMZT& t) { t.UstawSygnWysw(1, -1); }, false},
        {"end signal shunting", [](TMZT& t) { t.UstawSygnWysw(1, kMZTManewr); }, false},
        {"end signal without limit", [](TMZT& t) { t.UstawSygnWysw(1, kMZTVMax); }, true},
        {"end signal second form", [](TMZT& t) { t.UstawSygnWysw(1, kMZTDrugiZezw); }, true},
    };
    for (const Przypadek& p : przypadki) {
        // A new table for each case keeps one change from carrying over into the next.
        TMZT t;
        Przygotuj(t);
        p.Zmiana(t);
        EXPECT_EQ(t.FWarunkiPrzeb(R), p.Wynik) << p.Opis;
    }
    // The four routes have the indices 0 to 3, so 4 is the first one past the end.
    EXPECT_FALSE(m.FWarunkiPrzeb(-1));
    EXPECT_FALSE(m.FWarunkiPrzeb(4));
}

TEST_F(MZTWarunki, AShuntingRouteIgnoresTheLineBlock)
{
    // M has the same "wyj" cell as R. Only its speed "m" lets it do without the line's next signal
    // and the MP.
    m.UstawBLinStanSyg(0, 0);
    m.UstawBLinMP(0, false);
    EXPECT_TRUE(m.FWarunkiPrzeb(M));
    EXPECT_FALSE(m.FWarunkiPrzeb(R));
}

TEST_F(MZTWarunki, AClearedSignalStandsForItsNOPermission)
{
    ASSERT_TRUE(m.FWarunkiPrzeb(R));
    m.UstawPrzeb(R, true);
    m.UstawSygnPrzeb(R, true);
    ASSERT_TRUE(m.FSygnPrzeb(R));
    // The signal took the permission.
    EXPECT_FALSE(m.NO[0].W);
    EXPECT_TRUE(m.NO[0].Uzyty);
    // W is already gone here, so the conditions must accept Uzyty in its place. Otherwise a signal
    // would fall back at the next step merely because it had taken its own permission.
    EXPECT_TRUE(m.FWarunkiPrzeb(R));
}

TEST_F(MZTWarunki, AShuntingMovementThatHasEnteredKeepsItsRoute)
{
    // Table cases: which circuit the movement occupies, whether its signal
    // is cleared, and whether the route still meets its conditions.
    struct Przypadek {
        int32_t It;
        bool Wolny;
        bool Wynik;
    };
    // M names ie in "lit" and ia with "wp". Occupying either breaks the conditions until the
    // signal has cleared; from then on it is taken as the movement entering its own route.
    const Przypadek przypadki[] = {
        {iE, true, true},   // the first "lit" circuit
        {iA, true, true},   // a "wp" cell
        {iE, false, false}, // not yet cleared: the circuit must be free
        {iA, false, false},
    };
    for (const Przypadek& p : przypadki) {
        TMZT t;
        Przygotuj(t);
        t.UstawPrzeb(M, true);
        // The signal has to be cleared before the circuit is occupied. The other way round, the
        // conditions would fail and the request would be ignored.
        if (p.Wolny) {
            t.UstawSygnPrzeb(M, true);
            ASSERT_TRUE(t.FSygnPrzeb(M));
        }
        t.UstawZajIt(p.It, true);
        EXPECT_EQ(t.FWarunkiPrzeb(M), p.Wynik) << p.It << " " << p.Wolny;
    }
}

TEST_F(MZTWarunki, ATrainRouteLosesItsSignalWhereAShuntingRouteKeepsIt)
{
    TZdarzeniaMZT z;
    z.Podlacz(m);
    // R and M both start at A and both name ie, so one occupied circuit tests the two kinds of
    // route side by side.
    for (const int32_t r : {R, M}) {
        m.UstawPrzeb(r, true);
        m.KasujFlagePrzeb(r);
        m.UstawSygnPrzeb(r, true);
        ASSERT_TRUE(m.FSygnPrzeb(r)) << r;
    }
    // This step reports what the setting-up changed, and Wez then empties the record, so the
    // events read later belong to the occupied circuit.
    m.Krok(100);
    z.Wez();
    m.UstawZajIt(iE, true);
    // The conditions are evaluated by the step; the signal falls back there
    // and its control is reported by the step after.
    EXPECT_TRUE(m.FSygnPrzeb(R));
    m.Krok(100);
    EXPECT_FALSE(m.FSygnPrzeb(R));
    EXPECT_TRUE(m.FPrzebZad(R));
    EXPECT_TRUE(m.FSygnPrzeb(M));
    EXPECT_FALSE(m.Przeb[R].War);
    EXPECT_TRUE(m.Przeb[M].War);
    m.Krok(100);
    const std::vector<std::string> zd = z.Wez();
    // With R's signal withdrawn, M is the route still clearing signal 0, so the control sent for
    // it is now the shunting one.
    EXPECT_NE(std::find(zd.begin(), zd.end(), "SterSygn 0 -4 0 000"), zd.end());
}

TEST_F(MZTWarunki, SettingARouteDoesNotCheckItsConditions)
{
    m.UstawKontrZW(0, false, true);
    ASSERT_FALSE(m.FWarunkiPrzeb(R));
    m.UstawPrzeb(R, true);
    EXPECT_TRUE(m.FPrzebZad(R));
    // The lock is set although the conditions fail: Zmk and War are independent, and it is the
    // signal that is held back.
    EXPECT_TRUE(m.Przeb[R].Zmk);
    EXPECT_FALSE(m.Przeb[R].War);
    // The signal stays at stop.
    m.UstawSygnPrzeb(R, true);
    EXPECT_FALSE(m.FSygnPrzeb(R));
    // A refused request does not set the flag, so the signal can still clear later without
    // KasujFlagePrzeb.
    EXPECT_FALSE(m.Przeb[R].SygnByl);
}

TEST_F(MZTWarunki, ARouteIsExcludedOnlyWhileTheOtherIsLocked)
{
    m.UstawPrzeb(RX, true);
    EXPECT_FALSE(m.FWarunkiPrzeb(R));
    // The exclusion is read straight from the other route's lock, so R is free again without a
    // step in between.
    m.UstawPrzeb(RX, false);
    EXPECT_TRUE(m.FWarunkiPrzeb(R));
    // Held without being locked does not exclude.
    m.UstawUtwPrzeb(RY, true);
    EXPECT_TRUE(m.FWarunkiPrzeb(R));
}

TEST_F(MZTWarunki, TheSignalClearsOnceUntilTheFlagIsCleared)
{
    m.UstawPrzeb(R, true);
    m.KasujFlagePrzeb(R);
    m.UstawSygnPrzeb(R, true);
    ASSERT_TRUE(m.FSygnPrzeb(R));
    m.Krok(100);
    // The conditions are lost for a while: the signal falls back.
    m.UstawSygnWysw(1, 0);
    m.Krok(100);
    ASSERT_FALSE(m.FSygnPrzeb(R));
    // The fallen signal gave its NO permission back; the desk gives it again.
    EXPECT_FALSE(m.NO[0].Uzyty);
    m.UstawNO(0, true);
    m.UstawSygnWysw(1, 40);
    m.Krok(100);
    // Shows that the conditions are met again, so the refusal that follows can only come from the
    // flag.
    ASSERT_TRUE(m.FWarunkiPrzeb(R));
    m.UstawSygnPrzeb(R, true);
    EXPECT_FALSE(m.FSygnPrzeb(R));
    // Clearing the flag does not clear the signal by itself; a new request is needed afterwards.
    m.KasujFlagePrzeb(R);
    m.UstawSygnPrzeb(R, true);
    EXPECT_TRUE(m.FSygnPrzeb(R));
    // Put back to stop by the desk; a release clears the flag as well.
    m.UstawSygnPrzeb(R, false);
    EXPECT_FALSE(m.FSygnPrzeb(R));
    m.UstawPrzeb(R, false);
    EXPECT_FALSE(m.Przeb[R].SygnByl);
}

TEST_F(MZTWarunki, TheNOPermissionIsTakenByTheSignalAndGivenBack)
{
    TZdarzeniaMZT z;
    z.Podlacz(m);
    // The first step after reading reports the whole table. It is discarded here so that it does
    // not hide the events of the route.
    m.Krok(100);
    z.Wez();
    m.UstawPrzeb(R, true);
    m.UstawSygnPrzeb(R, true);
    ASSERT_TRUE(m.FSygnPrzeb(R));
    EXPECT_TRUE(m.Sygn[0].W24);
    // Taken: the desk cannot give it again.
    m.UstawNO(0, true);
    EXPECT_FALSE(m.NO[0].W);
    m.Krok(100);
    std::vector<std::string> zd = z.Wez();
    // The control for signal 0 carries R's own speed, 100, and then 40, the aspect shown by the
    // end signal C.
    EXPECT_NE(std::find(zd.begin(), zd.end(), "SterSygn 0 100 40 001"), zd.end());
    // The NO output dropped with W when the signal took it.
    EXPECT_NE(std::find(zd.begin(), zd.end(), "NO 0 0"), zd.end());

    m.UstawSygnPrzeb(R, false);
    EXPECT_FALSE(m.Sygn[0].W24);
    EXPECT_FALSE(m.NO[0].Uzyty);
    // The same call was ignored while the signal held the permission. It works again once the
    // signal is at stop and Uzyty is cleared.
    m.UstawNO(0, true);
    EXPECT_TRUE(m.NO[0].W);
}

TEST_F(MZTWarunki, ReleasingALockedRoutePutsItsSignalToStop)
{
    m.UstawPrzeb(R, true);
    m.UstawSygnPrzeb(R, true);
    ASSERT_TRUE(m.Sygn[0].W24);
    // With a step in between, the release acts on a route whose signal control has already gone
    // out.
    m.Krok(100);
    m.UstawPrzeb(R, false);
    EXPECT_FALSE(m.FSygnPrzeb(R));
    EXPECT_FALSE(m.FPrzebZad(R));
    EXPECT_FALSE(m.Sygn[0].W24);
    EXPECT_FALSE(m.NO[0].Uzyty);
    EXPECT_TRUE(m.Sygn[0].Zm);
    EXPECT_TRUE(m.PrzelBLin);
}

// ---- Held states ----

class MZTUtw : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The switches are 1, 3 and 5 at indices 0 to 2, with 2 split off at index 3. The circuits
        // are ia, ib and ic, then iz1 and iz2 from the "iz" row, which also makes ia the circuit
        // of switch 3.
        TTabelaMZT({{"zw", "1/2"}, {"zwr", "3"},  {"zwr", "5"}, {"sygn", "A"},  {"sygn", "B"},  {"blin", "Ol"},
                    {"przej", "X"}, {"it", "ia"}, {"it", "ib"}, {"it", "ic"},   {"sygnp", ""},  {"v", ""},
                    {"lit", ""},   {"litdo", ""}, {"litp", ""}})
            .Wiersz("iz", "", {{"1/2", "iz1/iz2"}, {"3", "ia"}})
            .Wiersz("semwj", "", {{"Ol", "A"}})
            .Wiersz("przeb", "Wj", {{"1/2", "+"}, {"3", "-o"}, {"Ol", "x"}, {"ia", "wd"}, {"sygnp", "A"}, {"v", "40"}})
            .Wiersz("przeb", "Wyj",
                    {{"3", "+d"}, {"5", "-"}, {"Ol", "wyj"}, {"X", "x"}, {"ib", "wu"}, {"ic", "w"}, {"sygnp", "B"},
                     {"v", "40"}, {"lit", "iz1"}, {"litp", "iz2"}, {"litdo", "ib"}})
            .Wczytaj(m);
        z.Podlacz(m);
        // Everything counts as changed after reading. This step and the Wez behind it clear that
        // away, so each test sees only its own events.
        m.Krok(100);
        z.Wez();
    }

    TMZT m;
    TZdarzeniaMZT z;
};

TEST_F(MZTUtw, ALockedRouteHoldsItsElementsAtOnce)
{
    m.UstawPrzeb(0, true);
    // Line-block events come at once; the rest waits for the step.
    EXPECT_EQ(z.Wez(), (std::vector<std::string>{"BLin UtwWj 0 1", "BLin 0"}));
    // The letter behind the position selects the kind of demand: plain "+" sets WymZw, the "-o" of
    // switch 3 sets WymO, and the "+d" in the second route sets WymD.
    const TMZTStanZW s1 = m.FStanZW(0);
    EXPECT_TRUE(s1.Zmk && s1.Utw && s1.WymZw);
    EXPECT_FALSE(s1.WymO || s1.WymD);
    const TMZTStanZW s2 = m.FStanZW(3);  // switch 2, coupled to 1
    EXPECT_TRUE(s2.ZmkPara && s2.UtwPara);
    // The route locks switch 1 only. Its partner learns of it through the Para fields and is not
    // locked itself.
    EXPECT_FALSE(s2.Zmk);
    const TMZTStanZW s3 = m.FStanZW(1);
    EXPECT_TRUE(s3.Zmk && s3.WymO);
    EXPECT_FALSE(s3.WymZw || s3.WymD);
    // ia is switch 3's circuit, held with "do".
    EXPECT_TRUE(s3.UtwDoIt);
    EXPECT_FALSE(s3.UtwIt);
    EXPECT_TRUE(m.It[0].UtwDo);
    EXPECT_FALSE(m.It[0].Utw);
    EXPECT_TRUE(m.FUtwWjBLin(0));
    EXPECT_FALSE(m.FUtwWyjBLin(0));

    m.Krok(100);
    // Switch 2 at index 3 is reported although its own lock is still 0, because what it sees of
    // its partner has changed. Switch 5 is not part of this route and stays silent.
    EXPECT_EQ(z.Wez(), (std::vector<std::string>{"ZW 0 10 zmk1 utw1", "ZW 1 10 zmk1 utw1", "ZW 3 10 zmk0 utw0",
                                                   "It 0 0011", "Przeb 0 11"}));
}

TEST_F(MZTUtw, TheSecondRouteHoldsItsCircuitsCrossingAndBlockExit)
{
    m.UstawPrzeb(1, true);
    EXPECT_EQ(z.Wez(), (std::vector<std::string>{"BLin UtwWyj 0 1", "BLin 0"}));
    const TMZTStanZW s3 = m.FStanZW(1);
    EXPECT_TRUE(s3.Zmk && s3.WymD);
    EXPECT_TRUE(m.FStanZW(2).WymZw);
    EXPECT_TRUE(m.FWyjPrzej(0));
    // ib is "wu" in its column but listed "litdo"; ic "w"; iz1 "lit"; iz2 "litp".
    const std::vector<std::pair<std::string, std::pair<bool, bool>>> it{
        {"ia", {false, false}}, {"ib", {false, true}}, {"ic", {true, false}}, {"iz1", {true, false}}, {"iz2", {true, false}}};
    for (const auto& [nazwa, utw] : it) {
        // The circuits named by rows have no fixed column, so they are found by name. A missing
        // name leaves -1, which must be caught before it is cast to an unsigned index.
        int32_t n = -1;
        for (int32_t i = 0; i < m.FLiczbaIt(); ++i) {
            if (m.FNazwaIt(i) == nazwa) n = i;
        }
        ASSERT_GE(n, 0) << nazwa;
        EXPECT_EQ(m.It[static_cast<std::size_t>(n)].Utw, utw.first) << nazwa;
        EXPECT_EQ(m.It[static_cast<std::size_t>(n)].UtwDo, utw.second) << nazwa;
    }
    // The coupled switches see their circuits held.
    EXPECT_TRUE(m.FStanZW(0).UtwIt);
    EXPECT_TRUE(m.FStanZW(3).UtwIt);

    // Only the hold released: the lock stays, the elements lose "held".
    m.UstawUtwPrzeb(1, false);
    EXPECT_EQ(z.Wez(), (std::vector<std::string>{"BLin UtwWyj 0 0", "BLin 0"}));
    EXPECT_TRUE(m.FStanZW(1).Zmk);
    EXPECT_FALSE(m.FStanZW(1).Utw);
    EXPECT_FALSE(m.FWyjPrzej(0));
    EXPECT_FALSE(m.FPrzebZad(1));
    EXPECT_TRUE(m.Przeb[1].Zmk);
}

// ---- Inputs ----

TEST_F(MZTUtw, SwitchInputsAreReportedByTheStepWhenTheyChange)
{
    m.UstawKontrZW(2, true, false);  // no change: switch 5 starts at plus
    m.UstawNastZW(2, true, false);
    m.UstawPolozZW(2, true, false);
    m.UstawAlarmZW(2, false);
    m.Krok(100);
    EXPECT_TRUE(z.Wez().empty());
    EXPECT_FALSE(m.PrzelWar);

    m.UstawKontrZW(2, false, true);
    // The new detection marks the route conditions for evaluation at once, while the event itself
    // waits for the step.
    EXPECT_TRUE(m.PrzelWar);
    m.UstawNastZW(2, false, true);
    m.UstawPolozZW(2, false, true);
    m.UstawAlarmZW(2, true);
    m.UstawKontrZW(9, false, true);
    m.Krok(100);
    // Four changed inputs of one switch give a single event with its state at the time of the
    // step. Index 9 does not exist and leaves no trace.
    EXPECT_EQ(z.Wez(), (std::vector<std::string>{"ZW 2 01 zmk0 utw0"}));
    const TMZTStanZW s = m.FStanZW(2);
    EXPECT_TRUE(s.NastM && s.PolM && s.Alarm);
    EXPECT_FALSE(s.NastP || s.PolP);
}

TEST_F(MZTUtw, TheCircuitOfASwitchIsSeenByItAndItsPartner)
{
    int32_t iz1 = -1;
    for (int32_t i = 0; i < m.FLiczbaIt(); ++i) {
        if (m.FNazwaIt(i) == "iz1") iz1 = i;
    }
    m.UstawZajIt(iz1, true);
    EXPECT_TRUE(m.FStanZW(0).ZajIt);
    EXPECT_TRUE(m.FStanZW(3).ZajItPara);
    EXPECT_FALSE(m.FStanZW(3).ZajIt);
    m.Krok(100);
    // Besides the circuit, both coupled switches are reported: switch 1 because the circuit is its
    // own, switch 2 because it sees it through its partner.
    EXPECT_EQ(z.Wez(), (std::vector<std::string>{"ZW 0 10 zmk0 utw0", "ZW 3 10 zmk0 utw0",
                                                   "It " + std::to_string(iz1) + " 1001"}));
}

TEST(MZTBLin, TheApproachOfALineBlockIsReportedAtOnce)
{
    TMZT m;
    // s1 is the first approach circuit of both blocks, but only Ol has a second one. The
    // difference decides which of them reports Stw below.
    TTabelaMZT({{"sygn", "A"}, {"blin", "Ol"}, {"blin", "Bz"}, {"it", "s1"}, {"it", "s2"}})
        .Wiersz("semwj", "", {{"Ol", "A"}})
        .Wiersz("it1", "", {{"Ol", "s1"}, {"Bz", "s1"}})
        .Wiersz("it2", "", {{"Ol", "s2"}})
        .Wczytaj(m);
    TZdarzeniaMZT z;
    z.Podlacz(m);
    m.Krok(100);
    z.Wez();

    m.UstawZajIt(0, true);
    EXPECT_EQ(z.Wez(), (std::vector<std::string>{"BLin ZajOdc 0 1", "BLin 0", "BLin ZajOdc 1 1", "BLin 1"}));
    // Setting the same state again is no change and must not raise the events twice.
    m.UstawZajIt(0, true);
    EXPECT_TRUE(z.Wez().empty());
    m.UstawZajIt(1, true);
    EXPECT_TRUE(z.Wez().empty());
    // Leaving the first approach circuit for the second.
    m.UstawZajIt(0, false);
    EXPECT_EQ(z.Wez(),
              (std::vector<std::string>{"BLin ZajOdc 0 0", "BLin 0", "BLin Stw 0", "BLin ZajOdc 1 0", "BLin 1"}));

    // The entry signal's aspect goes to its block at once.
    m.UstawSygnWysw(0, 40);
    EXPECT_EQ(z.Wez(), (std::vector<std::string>{"BLin SygnWj 0 40", "BLin 0"}));
    EXPECT_EQ(m.FSygnWjBLin(0), 40);
    // Bz has no entry signal, which gives the same -1 as the block index 2, which does not exist.
    EXPECT_EQ(m.FSygnWjBLin(1), -1);
    EXPECT_EQ(m.FSygnWjBLin(2), -1);
}

// ---- Desk buttons ----

TEST(MZTPulpit, ButtonNamesFindTheirElements)
{
    TMZT m;
    // The "prz" row gives switch 2 the button base of switch 1, which creates the clash tested
    // below.
    TTabelaMZT({{"zwr", "1"},  {"zwr", "2"},  {"sygn", "A"},  {"sygn", "B"}, {"no", "N1"}, {"no", "N2"},
                {"np", "P1"},  {"sygnp", ""}, {"v", ""},      {"przs", ""},  {"przz", ""}})
        .Wiersz("prz", "", {{"2", "1"}})
        .Wiersz("przeb", "A1", {{"sygnp", "A"}, {"v", "40"}})
        .Wiersz("przeb", "A2", {{"sygnp", "A"}, {"v", "40"}, {"przs", "sA2"}, {"przz", "za"}})
        .Wiersz("przeb", "B1", {{"sygnp", "B"}, {"v", "40"}, {"przs", "N2"}})
        .Wczytaj(m);
    struct Przypadek {
        const char* Nazwa;
        int32_t Indeks;
        int32_t Kod;
    };
    // An index of -1 with code 0 means that nothing was found, while -2 means that the name fits
    // several elements and keeps the code of their kind. Switches are the exception, since the
    // last one wins. "zb" is the default name built from B, as B1 only sets its other button.
    const Przypadek przypadki[] = {
        {"1", 1, 1},        // both switches' buttons are "1": the last wins
        {"1_p", 1, 2},     {"1_m", 1, 3},   {"kr1", 1, 4},  {"piz1", 1, 5},
        {"2", -1, 0},      // switch 2's base is "1"
        {"sA", 0, 10},     {"wsA", 0, 11},  {"osA", 0, 12},
        {"za", -2, 13},    // A1 and A2 are both cancelled by "za"
        {"sA2", 1, 10},    {"wsA2", 1, 11}, {"zb", 2, 13},
        {"N2", 2, 10},     // a route's button comes before the NO element
        {"szA", 0, 14},    {"szB", 1, 14},
        {"N1", 0, 20},     {"P1", 0, 21},   {"X", -1, 0},   {"", -1, 0},
    };
    for (const Przypadek& p : przypadki) {
        // Both outputs start at 7, a value no case expects, so a call that left one of them
        // untouched would be noticed.
        int32_t indeks = 7, kod = 7;
        m.FNrElemPulp(p.Nazwa, indeks, kod);
        EXPECT_EQ(indeks, p.Indeks) << p.Nazwa;
        EXPECT_EQ(kod, p.Kod) << p.Nazwa;
    }
}

TEST(MZTPulpit, TwoNOElementsOfOneNameAnswerNeither)
{
    TMZT m;
    TTabelaMZT({{"no", "N"}, {"no", "N"}, {"np", "P"}, {"np", "P"}}).Wczytaj(m);
    int32_t indeks = 0, kod = 0;
    m.FNrElemPulp("N", indeks, kod);
    // The name is ambiguous, so no element is picked, but code 20 still tells the caller that it
    // belongs to NO elements.
    EXPECT_EQ(indeks, -2);
    EXPECT_EQ(kod, 20);
    m.FNrElemPulp("P", indeks, kod);
    EXPECT_EQ(indeks, -2);
    EXPECT_EQ(kod, 21);
}

TEST(MZTPulpit, GettersAnswerNeutrallyOutOfRange)
{
    TMZT m;
    TTabelaMZT({{"zwr", "1"}, {"sygn", "A"}, {"blin", "Ol"}, {"przej", "X"}, {"np", "P"}, {"sygnp", ""}, {"v", ""}})
        .Wiersz("przeb", "R", {{"sygnp", "A"}, {"v", "40"}})
        .Wczytaj(m);
    // Each kind has a single element here, so -1 lies before the table and 5 well past its end.
    for (const int32_t n : {-1, 5}) {
        EXPECT_EQ(m.FNazwaZW(n), "");
        EXPECT_EQ(m.FNazwaSygn(n), "");
        EXPECT_EQ(m.FWlascPrzeb(n, "v"), "");
        EXPECT_EQ(m.FZWPowiaz(n), -1);
        EXPECT_EQ(m.FZWPara(n), -1);
        EXPECT_EQ(m.FTypZW(n), -1);
        EXPECT_FALSE(m.FJestToSp(n));
        EXPECT_FALSE(m.FSWjBLin(n) || m.FSWyjBLin(n) || m.FUtwWjBLin(n) || m.FUtwWyjBLin(n));
        EXPECT_FALSE(m.FSzWjBLin(n) || m.FSzWyjBLin(n) || m.FStanNP(n) || m.FWyjPrzej(n));
        EXPECT_FALSE(m.FPrzebZad(n) || m.FSygnPrzeb(n));
        EXPECT_EQ(m.FPrzsPrzeb(n), "");
        EXPECT_EQ(m.FSygnWjBLin(n), -1);
        // Setters ignore the index.
        m.UstawPrzeb(n, true);
        m.UstawSygnPrzeb(n, true);
        m.UstawZajIt(n, true);
        m.UstawSzSygn(n, true);
        m.UstawWlascBLin(n, "a", "1");
    }
    // Stored as Kier and read back as kier: names of block attributes ignore case when they are
    // set by a call, too.
    m.UstawWlascBLin(0, "Kier", "1");
    EXPECT_EQ(m.FWlascBLin(0, "kier"), "1");
    EXPECT_EQ(m.FNrPrzej("X"), 0);
    // One element of each of the five kinds, which also shows that the setters called with a bad
    // index did not add any.
    EXPECT_EQ(m.FLiczbaZW() + m.FLiczbaSygn() + m.FLiczbaBLin() + m.FLiczbaPrzej() + m.FLiczbaPrzeb(), 5);
    m.UstawNP(0, true);
    EXPECT_TRUE(m.FStanNP(0));
}

}  // namespace

}  // namespace mzt_routes_test
