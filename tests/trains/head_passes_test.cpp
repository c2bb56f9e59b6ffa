// What a train's head passes: the items gathered from the boards and
// signals run past, the dark block signals reported, and the driver's
// reaction to every item.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/motion_support.h"

namespace head_passes_test {

namespace {

using namespace motion_test;

// Leaving Wartosc out, or passing it empty, gives both texts the same value, so Pozycja("S1", 0)
// carries "S1" twice and Pozycja("", 370, 3, 30) carries two empty texts. A differing pair has to
// be spelled out, as in Pozycja("SBL", 400, 0, 0, "B12").
TSRKRekordSyg Pozycja(const std::string& Rodzaj, int16_t Kod, float Par1 = 0.0f, float Par2 = 0.0f,
                      const std::string& Wartosc = "")
{
    TSRKRekordSyg r;
    r.Rodzaj = Rodzaj;
    r.Wartosc = Wartosc.empty() ? Rodzaj : Wartosc;
    r.Kod = Kod;
    // The items handed to the reaction stand for things already passed, so none has a distance
    // left. The gathering test likewise expects zero in this field.
    r.Odl = 0.0f;
    r.Par1 = Par1;
    r.Par2 = Par2;
    return r;
}

// ---- The reaction ----

struct PrzypadekReakcji {
    const char* Opis;
    // Changes the prepared train before it is copied into the model. It may be null, and the test
    // checks for that before calling it.
    std::function<void(TSRKSklad&)> Przed;
    // Handed over in one call, so a case can test how an earlier item affects a later one, as the
    // cases with "T1" and "SBL" do.
    TSRKTablRekordSyg Lista;
    // Called without a check, so a case must supply it: calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(const TSRKSklad&)> Sprawdz;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's description on a
// failure, where it would otherwise dump the raw bytes of the structure.
void PrintTo(const PrzypadekReakcji& p, std::ostream* os) { *os << p.Opis; }


// Runs each case on a model without any track, since the reaction works from the list of items and
// the train alone. The expected tW5 values, 1500 and -1000 - 500, count on the 500 listed in los_,
// so changing that number means changing them too.
class HeadPassesRules : public ::testing::TestWithParam<PrzypadekReakcji> {
protected:
    // Lies before both timetable dates tried in HeadPassesRadio, of which the earlier does not arm
    // radioW5. Cases that need radioW5 switch it on themselves.
    void SetUp() override { m_.DataP = -1.0; }
    TSRK m_;
    LosowanieZListy los_{{500}};
};

// Builds a train running forwards at 80 with 80 set, lets the case alter it, passes the whole list
// to the reaction and then checks the train kept in the model.
TEST_P(HeadPassesRules, TheDriverReacts)
{
    const PrzypadekReakcji& p = GetParam();
    TSRKSklad s;
    s.nazwa = "1234";
    s.tryb = 2;
    s.v = 80.0f;
    s.vZad = 80.0f;
    // An axle counts for 5 m of train, so the default is 50 m long. Cases with a delayed speed
    // resize this to get round times.
    s.osie.resize(10);
    if (p.Przed) p.Przed(s);
    // This stores a copy, so changes made to s from here on would not reach the model. That is why
    // Przed runs before it and Sprawdz is given FSklady[0] instead of s.
    m_.FSklady.push_back(s);
    m_.FReakcjaNaMiniete(0, p.Lista);
    p.Sprawdz(m_.FSklady[0]);
}

// The complete state after an obeyed stop signal. The set speed alone would not tell this from a
// shunting disc at stop, which also gives 0 but leaves tWstrzym at 0.
const auto Zatrzymany = [](const TSRKSklad& s) {
    EXPECT_EQ(s.vZad, 0.0f);
    EXPECT_EQ(s.tWstrzym, 60000);
    EXPECT_EQ(s.stopr, 10000);
    EXPECT_EQ(s.tPolec, -1);
    EXPECT_EQ(s.vPolec, 0.0f);
};
// The state of a train that ran past a stop without obeying it. The 80 is the set speed from
// TheDriverReacts, so this check suits cases that leave vZad alone.
const auto Jedzie = [](const TSRKSklad& s) {
    EXPECT_EQ(s.vZad, 80.0f);
    EXPECT_EQ(s.tWstrzym, 0);
    EXPECT_EQ(s.stopr, 0);
};

INSTANTIATE_TEST_SUITE_P(
    HeadPasses, HeadPassesRules,
    ::testing::Values(
        PrzypadekReakcji{"stop signal stops the train",
                         [](TSRKSklad& s) {
                             // The marks are set beforehand because checking them for false
                             // afterwards would prove nothing on a train that did not have them.
                             s.manewr = true;
                             s.minW4 = true;
                             s.sz20 = true;
                             s.zaj30 = s.zaj30Zatrz = true;
                         },
                         {Pozycja("S1", 0)},
                         [](const TSRKSklad& s) {
                             Zatrzymany(s);
                             EXPECT_FALSE(s.manewr);
                             EXPECT_FALSE(s.minW4);
                             EXPECT_FALSE(s.sz20);
                             EXPECT_FALSE(s.zaj30);
                             EXPECT_FALSE(s.zaj30Zatrz);
                         }},
        PrzypadekReakcji{"stop signal named in minS1 is passed and the permission used",
                         [](TSRKSklad& s) { s.minS1 = "s1"; }, {Pozycja("S1", 0)},
                         [](const TSRKSklad& s) {
                             // The permission is written "s1" and the signal is "S1", so names are
                             // compared without regard to case.
                             Jedzie(s);
                             EXPECT_EQ(s.minS1, "");
                         }},
        PrzypadekReakcji{"a D1 board is never excused by minS1", [](TSRKSklad& s) { s.minS1 = "wD1"; },
                         {Pozycja("wD1", 0)},
                         [](const TSRKSklad& s) {
                             Zatrzymany(s);
                             // The permission is lost here as well, although the train was stopped
                             // and got no benefit from it.
                             EXPECT_EQ(s.minS1, "");
                         }},
        PrzypadekReakcji{"written order S: the first of two names is used",
                         [](TSRKSklad& s) {
                             // Names in the order are enclosed by commas at both ends. Using S1
                             // must leave that form intact for the next look-up: ",S1,S2," becomes
                             // ",S2,".
                             s.RozS = ",S1,S2,";
                             s.sz20 = true;
                         },
                         {Pozycja("S1", 0)},
                         [](const TSRKSklad& s) {
                             Jedzie(s);
                             EXPECT_EQ(s.RozS, ",S2,");
                             EXPECT_FALSE(s.sz20);
                         }},
        PrzypadekReakcji{"written order S: a list left with one comma empties",
                         [](TSRKSklad& s) { s.RozS = ",s1,"; }, {Pozycja("S1", 0)},
                         [](const TSRKSklad& s) {
                             Jedzie(s);
                             // Taking "s1" out of ",s1," leaves a lone comma, which has to become
                             // an empty text so that the order reads as used up.
                             EXPECT_EQ(s.RozS, "");
                         }},
        PrzypadekReakcji{"a stop ignored once", [](TSRKSklad& s) { s.ignorujStoj = true; }, {Pozycja("S1", 0)},
                         [](const TSRKSklad& s) {
                             Jedzie(s);
                             // The mark excuses a single stop and is gone afterwards, so the next
                             // signal at stop counts again.
                             EXPECT_FALSE(s.ignorujStoj);
                         }},
        PrzypadekReakcji{"a rejected train does not obey", [](TSRKSklad& s) { s.odrzut = true; }, {Pozycja("S1", 0)},
                         Jedzie},
        PrzypadekReakcji{"a proceed signal sets its speed; the watched signal is forgotten",
                         [](TSRKSklad& s) {
                             // The watched signal and both times start with values, so the checks
                             // below see a real reset and not the state of a fresh train.
                             s.semObs = "s5";
                             s.tWygasl = 700;
                             s.tSz = 900;
                             s.jnr = true;
                         },
                         {Pozycja("S5", 100)},
                         [](const TSRKSklad& s) {
                             EXPECT_EQ(s.vZad, 100.0f);
                             EXPECT_EQ(s.tPolec, -1);
                             EXPECT_EQ(s.semObs, "");
                             EXPECT_EQ(s.tWygasl, 0);
                             EXPECT_EQ(s.tSz, 0);
                             // Made up of 1000 and the 500 listed in the fixture.
                             EXPECT_EQ(s.tW5, 1500);
                             EXPECT_TRUE(s.jnr) << "only codes 0 and 400 clear it";
                         }},
        PrzypadekReakcji{"backwards the signal speed is negative", [](TSRKSklad& s) { s.v = s.vZad = -30.0f; },
                         {Pozycja("S5", 60)}, [](const TSRKSklad& s) { EXPECT_EQ(s.vZad, -60.0f); }},
        PrzypadekReakcji{"after a substitute signal 20 doubles before the rule applies",
                         [](TSRKSklad& s) {
                             // A rejected train does not take the signal's own 100, which leaves
                             // the doubling visible: 20 becomes 40 and vmsz falls to 0.
                             s.odrzut = true;
                             s.vmsz = 20.0f;
                             s.vZad = 20.0f;
                         },
                         {Pozycja("S5", 100)},
                         [](const TSRKSklad& s) {
                             EXPECT_EQ(s.vmsz, 0.0f);
                             EXPECT_EQ(s.vZad, 40.0f);
                         }},
        PrzypadekReakcji{"an automatic block signal at stop", nullptr, {Pozycja("SBL", 400, 0, 0, "B12")},
                         Zatrzymany},
        PrzypadekReakcji{"an automatic block signal passable by order", [](TSRKSklad& s) { s.minsbl = true; },
                         {Pozycja("SBL", 400, 0, 0, "B12")},
                         [](const TSRKSklad& s) {
                             Jedzie(s);
                             // Used up by this one signal, like minS1 and ignorujStoj.
                             EXPECT_FALSE(s.minsbl);
                         }},
        PrzypadekReakcji{"SBL in the order: armed by a block signal, used up by the next main signal",
                         [](TSRKSklad& s) { s.RozS = ",SBL,S9,"; },
                         {Pozycja("SBL", 400, 0, 0, "B12"), Pozycja("SBL", 100, 0, 0, "B14"), Pozycja("S7", 40)},
                         [](const TSRKSklad& s) {
                             // The items are handled in order. B12 at stop is passed on the
                             // strength of "SBL" in the order, B14 leaves the entry in place, and
                             // S7, a main signal, removes it and sets 40. The entry for S9 must
                             // survive.
                             EXPECT_EQ(s.RozS, ",S9,");
                             EXPECT_FALSE(s.naSBL);
                             EXPECT_EQ(s.vZad, 40.0f);
                         }},
        PrzypadekReakcji{"a speed board for the whole train is delayed by the train's length",
                         [](TSRKSklad& s) {
                             s.v = s.vZad = 20.0f;
                             s.osie.resize(40);
                         },
                         {Pozycja("wzmV", 440, 40, 1)},
                         [](const TSRKSklad& s) {
                             EXPECT_EQ(s.vZad, 20.0f);
                             EXPECT_EQ(s.vOdl, 40.0f);
                             EXPECT_EQ(s.vOdlWar, 20.0f);
                             // In milliseconds: 40 axles make 200 m, and at 20 km/h, or 5.56 m/s,
                             // the rear needs 36 s to clear the board. Until then vZad stays at 20
                             // and the new 40 waits in vOdl.
                             EXPECT_EQ(s.tOdl, 36000);
                         }},
        PrzypadekReakcji{"a speed board applies at once", [](TSRKSklad& s) { s.v = s.vZad = 20.0f; },
                         {Pozycja("wzmV", 440, 40, 0)},
                         [](const TSRKSklad& s) {
                             EXPECT_EQ(s.vZad, 40.0f);
                             // With Par2 at 0 the speed is taken straight away, and -1 means that
                             // no delayed speed is pending.
                             EXPECT_EQ(s.tOdl, -1);
                         }},
        PrzypadekReakcji{"a shunting movement keeps 20", [](TSRKSklad& s) { s.manewr = true; },
                         {Pozycja("wzmV", 460, 60, 0)}, [](const TSRKSklad& s) { EXPECT_EQ(s.vZad, 20.0f); }},
        PrzypadekReakcji{"a standing set speed takes no board", [](TSRKSklad& s) { s.vZad = 0.0f; },
                         {Pozycja("wzmV", 460, 60, 0)}, [](const TSRKSklad& s) { EXPECT_EQ(s.vZad, 0.0f); }},
        PrzypadekReakcji{"a shunting disc at stop ends the shunting run", [](TSRKSklad& s) { s.manewr = true; },
                         {Pozycja("Tm1", 800)},
                         [](const TSRKSklad& s) {
                             EXPECT_EQ(s.vZad, 0.0f);
                             // Unlike a main signal at stop, the disc sets the speed to 0 without
                             // starting the waiting time that Zatrzymany expects.
                             EXPECT_EQ(s.tWstrzym, 0);
                         }},
        PrzypadekReakcji{"W5 facing sets the line speed after the train has passed",
                         [](TSRKSklad& s) {
                             s.v = s.vZad = 72.0f;
                             s.osie.resize(30);
                         },
                         {Pozycja("wW5", 800, 60, 100)},
                         [](const TSRKSklad& s) {
                             EXPECT_EQ(s.vOdl, 60.0f);
                             EXPECT_EQ(s.vOdlWar, 72.0f);
                             // The 30 axles make 150 m and the board gives a distance of 100 m, so
                             // 50 m remain. At 72 km/h, which is 20 m/s, that takes 2.5 s.
                             EXPECT_EQ(s.tOdl, 2500);
                             EXPECT_EQ(s.vZad, 72.0f);
                         }},
        PrzypadekReakcji{"W5 without a distance counts 150 m",
                         [](TSRKSklad& s) {
                             s.v = s.vZad = 72.0f;
                             // Now the train is 200 m long. Less the assumed 150 m this again
                             // leaves 50 m, hence the same 2500 as with a stated distance.
                             s.osie.resize(40);
                         },
                         {Pozycja("wW5", 800, 60, 0)}, [](const TSRKSklad& s) { EXPECT_EQ(s.tOdl, 2500); }},
        PrzypadekReakcji{"W5 from behind sets nothing",
                         [](TSRKSklad& s) {
                             s.zaj30 = s.zaj30Zatrz = true;
                         },
                         {Pozycja("owW5", -1, -1, -1, "wW5")},
                         [](const TSRKSklad& s) {
                             // Seen from behind the board brings no speed, so nothing is
                             // scheduled, yet passing it still clears the two zaj30 marks.
                             EXPECT_EQ(s.tOdl, -1);
                             EXPECT_EQ(s.vOdl, 0.0f);
                             EXPECT_FALSE(s.zaj30);
                             EXPECT_FALSE(s.zaj30Zatrz);
                         }},
        PrzypadekReakcji{"a used W5 permission", [](TSRKSklad& s) { s.minW5 = true; }, {Pozycja("wW5", 800, 0, 2)},
                         [](const TSRKSklad& s) { EXPECT_FALSE(s.minW5); }},
        PrzypadekReakcji{"a crossing warning signal arms its board, which sets the speed",
                         nullptr, {Pozycja("T1", 380, 3), Pozycja("", 370, 3, 30)},
                         [](const TSRKSklad& s) {
                             // Signal T1 armed crossing 3 and the board with the same number used
                             // that up, so the mask is back at 0 and the speed was taken on the
                             // way.
                             EXPECT_EQ(s.maskaPrzejazdow, 0);
                             EXPECT_EQ(s.vZad, 30.0f);
                         }},
        PrzypadekReakcji{"an unarmed crossing board sets nothing", nullptr, {Pozycja("", 370, 3, 30)},
                         [](const TSRKSklad& s) { EXPECT_EQ(s.vZad, 80.0f); }},
        PrzypadekReakcji{"a crossing board numbered 0 always applies", [](TSRKSklad& s) { s.maskaPrzejazdow = 5; },
                         {Pozycja("", 370, 0.2f, 30)},
                         [](const TSRKSklad& s) {
                             EXPECT_EQ(s.vZad, 30.0f);
                             // A number of 0.2 counts as 0. Such a board needs no arming, and it
                             // must leave the arming of other crossings as it was.
                             EXPECT_EQ(s.maskaPrzejazdow, 5);
                         }},
        PrzypadekReakcji{"a W4 board clears its marks", [](TSRKSklad& s) { s.minW4 = s.jnr = true; },
                         {Pozycja("wW4", 400, 101)},
                         [](const TSRKSklad& s) {
                             EXPECT_FALSE(s.minW4);
                             // The board clears its own mark minW4 but not jnr, which was set
                             // together with it to show the difference.
                             EXPECT_TRUE(s.jnr);
                             EXPECT_EQ(s.vZad, 80.0f);
                         }},
        PrzypadekReakcji{"code 390 clears the start mark", [](TSRKSklad& s) { s.ruszono = true; },
                         {Pozycja("x", 390)}, [](const TSRKSklad& s) { EXPECT_FALSE(s.ruszono); }},
        PrzypadekReakcji{"radio W5 on: an even distance times the call, from behind the flag is used",
                         [](TSRKSklad& s) { s.radioW5 = s.radioW5Flaga = true; },
                         {Pozycja("wW5", 800, 0, 4), Pozycja("owW5", -1, -1, -1, "wW5")},
                         [](const TSRKSklad& s) {
                             EXPECT_TRUE(s.radioW5);
                             // The facing board, with its even distance of 4, sets tW5. The item
                             // from behind that follows finds the flag and uses it up; in the next
                             // case the flag is missing and that item sets tW5 itself.
                             EXPECT_FALSE(s.radioW5Flaga);
                             EXPECT_EQ(s.tW5, -1000 - 500);
                         }},
        PrzypadekReakcji{"radio W5 on: from behind without the flag times the call",
                         [](TSRKSklad& s) { s.radioW5 = true; }, {Pozycja("owW5", -1, -1, -1, "wW5")},
                         [](const TSRKSklad& s) { EXPECT_EQ(s.tW5, -1000 - 500); }}),
    [](const ::testing::TestParamInfo<PrzypadekReakcji>& i) { return "r" + std::to_string(i.index); });

// The same board is passed under a timetable of 2019 and one of 2021, and radioW5 must come on
// under the later one alone. The test does not fix the exact day of the change.
TEST(HeadPassesRadio, ArmsByTheTimetableDate)
{
    for (const bool data2020 : {false, true}) {
        TSRK m;
        m.DataP = data2020 ? EncodeDate(2021, 3, 2) : EncodeDate(2019, 3, 2);
        TSRKSklad s;
        s.v = s.vZad = 50.0f;
        s.osie.resize(4);
        m.FSklady.push_back(s);
        // The distance is odd here. The case with an even distance of 4 starts with radioW5
        // already on and tests the timing of the call instead.
        m.FReakcjaNaMiniete(0, {Pozycja("wW5", 800, 0, 3)});
        EXPECT_EQ(m.FSklady[0].radioW5, data2020);
    }
}

// ---- Gathering ----

class HeadPasses : public ::testing::Test {
protected:
    // Lays two straight pieces of 30 m end to end. T is the fraction along a piece, so 0.4 on A is
    // 12 m and 0.5 is 15 m, which is how the positions and moves below are to be read.
    void SetUp() override
    {
        Wczytaj(m_, {"odc A 0 0 0 10 0 0 20 0 0 30 0 0", "odc B 30 0 0 40 0 0 50 0 0 60 0 0"});
    }
    // Places on piece A, number 0. All objects made by the helpers below lie there, so a look-up
    // on piece 1 must find none.
    TSRKPolOdc Na(float T, bool Odwr) const { return TSRKPolOdc{0, T, Odwr, 1}; }
    // Appends a board owned by the model. The order of the calls matters, because the gathered
    // items carry the board's index in FWsk as their Nr.
    void Wsk(const std::string& Znacznik, int16_t Kod, float T, bool Odwr, float W1 = 0.0f, float W2 = 0.0f)
    {
        auto w = std::make_unique<TSRKWsk>();
        w->Znacznik = Znacznik;
        w->KodSyg = Kod;
        w->PolOdc = Na(T, Odwr);
        w->Wart1 = W1;
        w->Wart2 = W2;
        m_.FWsk.push_back(std::move(w));
    }
    // Appends a light signal and returns a reference for further settings. The array holds
    // pointers to the signals, so the reference stays good when more are added, until the signal
    // itself is removed.
    TSRKSygnSw& Sw(const std::string& Nazwa, uint8_t Typ, int16_t Kod, float T, bool Odwr)
    {
        auto s = std::make_unique<TSRKSygnSw>();
        s->Nazwa = s->Nazwa2 = Nazwa;
        s->Typ = Typ;
        s->KodSyg = Kod;
        s->PolOdc = Na(T, Odwr);
        // Comes out as 100 in Par2 of the gathered items, so the sign is dropped on the way.
        s->VMax = -100.0f;
        m_.FSygnSw.push_back(std::move(s));
        return *m_.FSygnSw.back();
    }
    TSRKSygnKs& Ks(const std::string& Nazwa, int16_t Kod, float T, bool Odwr)
    {
        auto s = std::make_unique<TSRKSygnKs>();
        s->Nazwa = s->Nazwa2 = Nazwa;
        s->KodSyg = Kod;
        s->PolOdc = Na(T, Odwr);
        s->VMax = 60.0f;
        m_.FSygnKs.push_back(std::move(s));
        return *m_.FSygnKs.back();
    }
    // Adds a train of 8 axles, that is 40 m, and returns its index. The axles get no place on the
    // track, as the gathering is told the head's piece, position and move directly.
    int32_t Pociag8()
    {
        TSRKSklad s;
        s.tryb = 2;
        s.v = s.vZad = 50.0f;
        s.osie.resize(8);
        m_.FSklady.push_back(s);
        return static_cast<int32_t>(m_.FSklady.size()) - 1;
    }
    // Turns each item into one line of text so that a whole list can be compared at once. Par1 and
    // Par2 are cut to whole numbers, and Odl is left out and has to be checked apart.
    static std::vector<std::string> Opis(const TSRKTablRekordSyg& L)
    {
        std::vector<std::string> w;
        for (const auto& r : L) {
            w.push_back(r.Rodzaj + "|" + r.Wartosc + "|" + std::to_string(r.Nr) + "|" + std::to_string(r.Kod) + "|" +
                        std::to_string(static_cast<int>(r.Par1)) + "|" + std::to_string(static_cast<int>(r.Par2)));
        }
        return w;
    }
    TSRK m_;
};

TEST_F(HeadPasses, GathersFacingBoardsAndSignalsInKindOrder)
{
    // The white lamp is what gives this item Par1 of 1. The signal is added first to show that
    // boards still come before it in the list.
    Ks("K1", 40, 0.5f, false).JestSzBiale = true;
    Sw("S1", 20, 0, 0.45f, false);
    Sw("B1", 12, 100, 0.55f, false);
    // A crossing warning signal carries its crossing number in Par1, here 7.
    Sw("T1", 61, 380, 0.5f, false).KodUkladu = 7;
    Sw("X", 20, 0, 0.5f, true);       // faces the other way
    Sw("Y", 20, 0, 0.2f, false);      // behind the move
    Wsk("wW4", 400, 0.5f, false, 101, 30);
    Wsk("wW4", 400, 0.5f, true, 102, 30);  // seen from behind: not taken
    Wsk("", 370, 0.5f, true, 2, 20);       // a crossing board counts both ways
    Wsk("wW5", 800, 0.5f, true, 80, 100);  // W5 from behind
    Wsk("wW5", 800, 0.5f, false, 80, 100);
    const int32_t n = Pociag8();
    // The head moves from 12 m to 18 m on A. The objects between 0.45 and 0.55, at 13.5 to 16.5 m,
    // are passed, while Y at 6 m lies behind.
    const TSRKTablRekordSyg l = m_.FMinietePrzezCzolo(n, 0, 0.4f, 6.0f);
    // Boards come first, then the K signal, then the light signals in the order of their array,
    // whatever their positions: B1 at 0.55 precedes T1 at 0.5. Board numbers skip 1, the W4 seen
    // from behind, and signals have -1.
    const std::vector<std::string> oczek{
        "wW4|wW4|0|400|101|30", "||2|370|2|20",      "owW5|wW5|3|-1|-1|-1", "wW5|wW5|4|800|80|100",
        "K1|K1|-1|40|1|60",     "S1|S1|-1|0|0|100", "SBL|B1|-1|100|0|100", "T1|T1|-1|380|7|100",
    };
    EXPECT_EQ(Opis(l), oczek);
    for (const auto& r : l) EXPECT_EQ(r.Odl, 0.0f);
}

// A negative move takes the head from 12 m back to 6 m. S2 at 10.5 m is passed and faces that way;
// S1 at 13.5 m is outside the stretch and faces the other way.
TEST_F(HeadPasses, BackwardsTheReversedObjectsFace)
{
    Sw("S1", 20, 0, 0.45f, false);
    Sw("S2", 20, 0, 0.35f, true);
    const int32_t n = Pociag8();
    EXPECT_EQ(Opis(m_.FMinietePrzezCzolo(n, 0, 0.4f, -6.0f)), std::vector<std::string>{"S2|S2|-1|0|0|100"});
    EXPECT_TRUE(m_.FMinietePrzezCzolo(n, 1, 0.4f, -6.0f).empty()) << "objects of another piece";
}

TEST_F(HeadPasses, ABoardForOtherTrainLengthsIsNotTaken)
{
    Wsk("wW4", 400, 0.5f, false, 101, 30);
    m_.FWsk[0]->LMin = 50;  // only for trains longer than 50 m
    const int32_t n = Pociag8();
    EXPECT_TRUE(m_.FMinietePrzezCzolo(n, 0, 0.4f, 6.0f).empty());
    // The train's 40 m exceed a limit of 30 but not the earlier 50, so the same board is now
    // taken.
    m_.FWsk[0]->LMin = 30;
    EXPECT_EQ(m_.FMinietePrzezCzolo(n, 0, 0.4f, 6.0f).size(), 1u);
}

// One signal and train situation, with whether the dark signal is expected to be reported.
struct PrzypadekCiemny {
    uint8_t Typ;
    bool Manewr;
    const char* RozS;
    bool Zgloszony;
};
void PrintTo(const PrzypadekCiemny& p, std::ostream* os)
{
    *os << "type " << static_cast<int>(p.Typ) << (p.Manewr ? " shunting" : "") << " RozS '" << p.RozS << "'";
}


// Adds parameters to the HeadPasses fixture under a name of its own, because GoogleTest does not
// allow TEST_F and TEST_P in one test suite.
class HeadPassesDark : public HeadPasses, public ::testing::WithParamInterface<PrzypadekCiemny> {};

TEST_P(HeadPassesDark, ADarkBlockSignalIsReportedOncePerName)
{
    const PrzypadekCiemny& p = GetParam();
    TSRKSygnSw& s = Sw("B7", p.Typ, 0, 0.5f, false);
    s.Lampy.fill(0);
    // No lamp is lit and one is burnt out. Both are needed for a dark signal, as
    // ALitOrSoundSignalIsNotDark shows.
    s.Przepalona[2] = true;
    const int32_t n = Pociag8();
    // Set on the train in the model, since Pociag8 has already stored its copy there.
    m_.FSklady[0].manewr = p.Manewr;
    m_.FSklady[0].RozS = p.RozS;
    std::vector<std::string> zgl;
    m_.OnCiemny = [&](TSRK*, int32_t i, const std::string& sem) {
        EXPECT_EQ(i, n);
        zgl.push_back(sem);
    };
    m_.FMinietePrzezCzolo(n, 0, 0.4f, 6.0f);
    // The same stretch is passed again without a reset. The name kept in semCiemny has to hold
    // back a second report.
    m_.FMinietePrzezCzolo(n, 0, 0.4f, 6.0f);
    EXPECT_EQ(zgl, p.Zgloszony ? std::vector<std::string>{"B7"} : std::vector<std::string>{});
    EXPECT_EQ(m_.FSklady[0].semCiemny, p.Zgloszony ? "B7" : "");
}

// Types 12, 33 and 47 are reported and the main signal type 20 is not. Shunting silences the
// report, and so does the signal's name in the order, in either case of letters. The entry "SBL"
// silences type 12 but not type 33.
INSTANTIATE_TEST_SUITE_P(HeadPasses, HeadPassesDark,
                         ::testing::Values(PrzypadekCiemny{12, false, "", true}, PrzypadekCiemny{33, false, "", true},
                                           PrzypadekCiemny{47, false, "", true}, PrzypadekCiemny{20, false, "", false},
                                           PrzypadekCiemny{12, true, "", false},
                                           PrzypadekCiemny{12, false, ",b7,", false},
                                           PrzypadekCiemny{12, false, ",SBL,", false},
                                           PrzypadekCiemny{33, false, ",SBL,", true}));

// Takes the two conditions of a dark signal one at a time. The counter runs over both passes, so a
// single report in either fails the test.
TEST_F(HeadPasses, ALitOrSoundSignalIsNotDark)
{
    TSRKSygnSw& s = Sw("B7", 12, 0, 0.5f, false);
    s.Lampy.fill(0);
    int32_t zgl = 0;
    m_.OnCiemny = [&](TSRK*, int32_t, const std::string&) { ++zgl; };
    const int32_t n = Pociag8();
    m_.FMinietePrzezCzolo(n, 0, 0.4f, 6.0f);  // no lamp burnt out
    s.Przepalona[0] = true;
    s.Lampy[1] = 3;
    m_.FMinietePrzezCzolo(n, 0, 0.4f, 6.0f);  // a lamp lit
    EXPECT_EQ(zgl, 0);
}

// ---- Through the axle movement ----

TEST_F(HeadPasses, OnlyTheLeadingAxleOfAnActiveTrainObeys)
{
    Sw("S1", 20, 0, 0.5f, false);
    for (const float v : {80.0f, -80.0f}) {
        SCOPED_TRACE(v);
        m_.FSklady.clear();
        // Two axles at 14 and 9 m facing along the piece; each runs 7 m past
        // the signal at 15 m.
        const int32_t n = Pociag(m_, 0, 14, 2, false, 2, v);
        // The sign of the speed decides which axle leads: the first when running forwards, the
        // last when running backwards. The axles are moved along the piece in both rounds, so that
        // both pass the same facing signal.
        const int32_t inna = v > 0.0f ? 1 : 0;
        const int32_t prowadzaca = 1 - inna;
        // The trailing axle has to go first. Once the leading one has passed the signal, vZad is 0
        // and an effect of the trailing axle could no longer be seen. It runs from 9 m to 16 m,
        // past the signal at 15 m.
        m_.FRuchOsi(Os(m_, n, inna), n, inna, 0, 7.0f, true, false, false);
        EXPECT_EQ(m_.FSklady[0].vZad, v) << "a trailing axle passes nothing";
        m_.FRuchOsi(Os(m_, n, prowadzaca), n, prowadzaca, 0, 7.0f, true, false, false);
        EXPECT_EQ(m_.FSklady[0].vZad, 0.0f);
        EXPECT_EQ(m_.FSklady[0].tWstrzym, 60000);
    }
    // Wagons (tryb 0) ignore signals.
    m_.FSklady.clear();
    // A single axle leads by itself, and its 6 m take it from 14 m to 20 m, past the signal. The
    // unchanged 80 is therefore due to tryb 0 and not to a signal that was missed.
    const int32_t n = Pociag(m_, 0, 14, 1, false, 0, 80.0f);
    m_.FRuchOsi(Os(m_, n, 0), n, 0, 0, 6.0f, true, false, false);
    EXPECT_EQ(m_.FSklady[0].vZad, 80.0f);
}

}  // namespace

}  // namespace head_passes_test
