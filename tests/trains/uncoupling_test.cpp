// Uncoupling: the delayed division and its countdown, the division itself
// (axles, groups, joints), the names of both parts, the shared state, the
// torn-apart marker and the notices.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/trains/support/crew_support.h"

namespace uncoupling_test {

namespace {

using crew_test::CrewFixture;
using crew_test::Grupa;
using crew_test::LosowanieStale;

// Divides trains and checks what each part takes over. RozlaczPoc either cuts at once or, when
// delayed, only writes a countdown into the joint, which the simulation steps run down before they
// divide. RozlaczWBieguPoc tears a running train, and FRozlaczPoc is called directly where the
// naming rules are tried. A boundary number counts the groups of the front part, and a negative
// one counts from the rear. The front part keeps its index and the rear part becomes a record at
// the end of m.FSklady, so P(0) and P(1) are the two parts when nothing else was there.
class Uncoupling : public CrewFixture {};

TEST_F(Uncoupling, DelayedStartsTheJointsCountdownOfAStandingTrain)
{
    struct Przypadek {
        bool bezOpozn;
        int32_t T;
        int32_t R;
    };
    // Without BezOpozn the joint gets 15000 + 1920 + 500 = 17420 and the timers 3500; with it they
    // get 3000 and 1500.
    for (const auto& c : {Przypadek{false, 15000 + 1920 + 500, 3500}, Przypadek{true, 3000, 1500}}) {
        // Holds the random draw at 500, which is the last term of the longer countdown. With a
        // free draw the exact comparisons below could not hold.
        LosowanieStale los(500);
        m.FSklady.clear();
        m.BezOpozn = c.bezOpozn;
        Dodaj("1234", {Grupa("L", 8, 1), Grupa("W", 8, 0), Grupa("W", 8, 0)}, 0, 200.0, true);
        // All three timers start nearer to zero than R, and the call extends them to R. The
        // negative rcount keeps its sign: -50 becomes -3500 or -1500.
        P(0).tDefekt = 100;
        P(0).rcount = -50;
        P(0).nakazj = 10;
        // With three groups, -1 means boundary 3 - 1 = 2, which is why the countdown appears in
        // the second joint and the first stays 0.
        ASSERT_TRUE(m.RozlaczPoc(0, -1, true, "A", "B"));
        EXPECT_EQ(P(0).sprzegi, (std::vector<int16_t>{0, static_cast<int16_t>(c.T)}));
        EXPECT_EQ(P(0).rozlNazwa1, "A");
        EXPECT_EQ(P(0).rozlNazwa2, "B");
        EXPECT_EQ(P(0).tDefekt, c.R);
        EXPECT_EQ(P(0).rcount, -c.R);
        EXPECT_EQ(P(0).nakazj, c.R);
        EXPECT_EQ(m.FSklady.size(), 1u) << "divided only when the countdown runs out";
    }
}

TEST_F(Uncoupling, TheStepDividesWhenTheDelayRunsOut)
{
    m.BezOpozn = true;
    Dodaj("1234", {Grupa("SM42", 4, 1), Grupa("W", 8, 0)}, 0, 200.0, true);
    m.FParametryPoc(0);
    ASSERT_TRUE(m.RozlaczPoc(0, 1, true, "", "W-1"));
    std::vector<int32_t> rozlaczone;
    // Records the index of the divided train and that of the new rear part, so a single division
    // leaves 0 and 1 in the list and a second notice would show up as extra entries.
    m.OnPocRozlaczono = [&](TSRK*, int32_t pn, const std::string&, int32_t, int32_t n2) {
        rozlaczone.push_back(pn);
        rozlaczone.push_back(n2);
    };
    // Steps for as long as there is one train and returns the number of steps taken, which is the
    // length of the countdown.
    const int32_t kroki = KrokiDopoki([&] { return m.FSklady.size() == 1; });
    EXPECT_EQ(kroki, 10) << "3000 ms in substeps of 300";
    ASSERT_EQ(m.FSklady.size(), 2u);
    EXPECT_EQ(rozlaczone, (std::vector<int32_t>{0, 1}));
    // Only one name was given: both are generated.
    EXPECT_EQ(P(0).nazwa, "1234");
    EXPECT_EQ(P(1).nazwa, "1234 (2)");
    EXPECT_EQ(P(1).tryb, 1) << "the wagons left by the crew stand braked";
    EXPECT_EQ(P(0).osie.size(), 4u);
}

TEST_F(Uncoupling, DelayedIsRefusedWhileMovingOrAtABadBoundary)
{
    Dodaj("1234", {Grupa("L", 8, 1), Grupa("W", 8, 0), Grupa("W", 8, 0)}, 0, 200.0, true);
    P(0).v = 5.0f;
    EXPECT_FALSE(m.RozlaczPoc(0, 1, true, "", ""));
    P(0).v = 0.0f;
    // Three groups leave 1 and 2, or -1 and -2, as boundaries. Here 3 would leave the rear empty,
    // and -3 counts back to 0, which would leave the front empty.
    for (const int8_t i : {0, 3, 4, -3, -5}) EXPECT_FALSE(m.RozlaczPoc(0, i, true, "", "")) << int(i);
    // The refusals must not start a countdown either, or a later step would divide the train after
    // all.
    EXPECT_EQ(P(0).sprzegi, (std::vector<int16_t>{0, 0}));
    EXPECT_FALSE(m.RozlaczPoc(1, 1, true, "", ""));
    EXPECT_FALSE(m.RozlaczPoc(-1, 1, false, "", ""));
}

TEST_F(Uncoupling, AtOnceDividesAxlesGroupsAndJoints)
{
    Dodaj("1234", {Grupa("L", 4, 1), Grupa("W1", 16, 0), Grupa("W2", 16, 0)}, 0, 250.0, true);
    // The -7 marks the first joint, which lies inside the front part and has to survive. The joint
    // at the cut disappears, and the rear, being a single group, has none.
    P(0).sprzegi = {-7, 0};
    std::vector<std::tuple<int32_t, std::string, int32_t, int32_t>> rozl;
    m.OnPocRozlaczono = [&](TSRK*, int32_t pn, const std::string& nazwa, int32_t n1, int32_t n2) {
        rozl.emplace_back(pn, nazwa, n1, n2);
    };
    std::vector<int32_t> zmiany;
    m.OnPocZmiana = [&](TSRK*, int32_t n) { zmiany.push_back(n); };

    ASSERT_TRUE(m.RozlaczPoc(0, 2, false, "", ""));

    ASSERT_EQ(m.FSklady.size(), 2u);
    const TSRKSklad& f = P(0);
    const TSRKSklad& r = P(1);
    EXPECT_EQ(f.osie.size(), 20u);
    ASSERT_EQ(f.grupy.size(), 2u);
    EXPECT_EQ(f.grupy[1].opis, "W1");
    EXPECT_EQ(f.sprzegi, std::vector<int16_t>{-7});
    EXPECT_EQ(r.osie.size(), 16u);
    ASSERT_EQ(r.grupy.size(), 1u);
    EXPECT_EQ(r.grupy[0].opis, "W2");
    EXPECT_TRUE(r.sprzegi.empty());
    // The front takes 4 + 16 = 20 axles at 5 m each, so the first axle of the rear lies 100 m
    // behind the old front: 250 - 100 = 150.
    EXPECT_NEAR(r.osie.front().x, 250.0 - 5.0 * 20, 1e-3);
    EXPECT_EQ(f.tryb, 2);
    EXPECT_EQ(r.tryb, 0);
    EXPECT_EQ(m.FIt[0]->LiczbaOsi, 36) << "the axles stay on their section";
    EXPECT_EQ(rozl, (std::vector<std::tuple<int32_t, std::string, int32_t, int32_t>>{{0, "1234", 0, 1}}));
    // Both parts are announced as changed, the front first, so that a listener can refresh the old
    // record as well as the new one.
    EXPECT_EQ(zmiany, (std::vector<int32_t>{0, 1}));
}

TEST_F(Uncoupling, ABoundaryOutsideTheGroupsChangesNothing)
{
    Dodaj("1234", {Grupa("L", 4, 1), Grupa("W", 4, 0)}, 0, 250.0, true);
    P(0).tManewr = 5000;
    P(0).vPolec = 25.0f;
    EXPECT_FALSE(m.RozlaczPoc(0, 0, false, "", ""));
    EXPECT_FALSE(m.RozlaczPoc(0, 2, false, "", ""));
    // With two groups, -2 counts back to boundary 0 and is refused like it; 1 and -1 would be the
    // valid numbers.
    EXPECT_FALSE(m.RozlaczPoc(0, -2, false, "", ""));
    EXPECT_EQ(m.FSklady.size(), 1u);
    EXPECT_EQ(P(0).osie.size(), 8u);
    // A pending switch into shunting in the direction of the pending speed
    // is completed in any case.
    EXPECT_TRUE(P(0).manewr);
    EXPECT_EQ(P(0).tManewr, 0);
}

// One naming case. The rows below fill the members by position, so a new member must go in at the
// same place in each row. The results are the names and the tryb of the front and rear parts.
struct PrzypadekNazw {
    const char* opis;
    std::string nazwa;
    std::vector<TSRKPocGrupa> grupy;
    uint8_t i;
    float v;
    bool manewr;
    // Passed on to the division; when set, the wagons left behind get tryb 1 instead of 0.
    bool stoi;
    std::string nazwa1, nazwa2;
    // Names given to extra records before the division, to make a name that would otherwise be
    // chosen already taken.
    std::vector<std::string> inne;
    std::string wynikF, wynikR;
    uint8_t trybF, trybR;
};

class UncouplingNames : public CrewFixture, public ::testing::WithParamInterface<PrzypadekNazw> {};

TEST_P(UncouplingNames, FollowActivityMotionAndFreeNumbers)
{
    const auto& c = GetParam();
    Dodaj(c.nazwa, c.grupy, 0, 250.0, true);
    P(0).tryb = 2;
    for (const auto& g : c.grupy) {
        if (g.rodzaj == 2) P(0).tryb = 3;
    }
    // Runs after the loop for kind 2 so that kind 1 wins when a train has both: tryb ends as 2,
    // not 3. With no group above kind 0 it is set to 0 afterwards.
    for (const auto& g : c.grupy) {
        if (g.rodzaj == 1) P(0).tryb = 2;
    }
    bool aktywny = false;
    for (const auto& g : c.grupy) aktywny = aktywny || g.rodzaj > 0;
    if (!aktywny) P(0).tryb = 0;
    P(0).v = c.v;
    P(0).manewr = c.manewr;
    for (const auto& s : c.inne) DodajRekord(s, 0, {Grupa("W", 2, 0)});

    ASSERT_TRUE(m.FRozlaczPoc(0, c.i, c.stoi, c.v != 0.0f, c.nazwa1, c.nazwa2)) << c.opis;
    const TSRKSklad& f = P(0);
    // The extra records from the row sit between the two parts, so the rear is the last record and
    // not always P(1).
    const TSRKSklad& r = m.FSklady.back();
    EXPECT_EQ(f.nazwa, c.wynikF) << c.opis;
    EXPECT_EQ(r.nazwa, c.wynikR) << c.opis;
    EXPECT_EQ(f.tryb, c.trybF) << c.opis;
    EXPECT_EQ(r.tryb, c.trybR) << c.opis;
}

const std::vector<TSRKPocGrupa> kLokWagony{Grupa("ET22", 4, 1), Grupa("Eas", 16, 0)};
const std::vector<TSRKPocGrupa> kWagonyLok{Grupa("Eas", 8, 0), Grupa("SM42", 4, 1)};
// Cut at boundary 2, the front holds the locomotive and a wagon group. It is then not purely
// traction and gets a "MANEWR" name instead of "LOK OD".
const std::vector<TSRKPocGrupa> kLokWagonWagony{Grupa("ET22", 4, 1), Grupa("Eas", 4, 0), Grupa("Eas", 8, 0)};
const std::vector<TSRKPocGrupa> kWagony{Grupa("Eas", 4, 0), Grupa("Eas", 4, 0)};
const std::vector<TSRKPocGrupa> kElektr{Grupa("EN57", 6, 2), Grupa("Eas", 4, 0)};

// Standing, the active part keeps the name, and the other gets the next free "(n)" or, in
// shunting, "ODPRZĘG n". Running, both are renamed, and the "OD" forms need an integer number. Two
// inactive parts are numbered from the rear, so the front gets 2. Given names count only if both
// are free and differ, compared without regard to case; the train's own old name is free.
INSTANTIATE_TEST_SUITE_P(
    Cases, UncouplingNames,
    ::testing::Values(
        PrzypadekNazw{"standing train", "1234", kLokWagony, 1, 0.0f, false, false, "", "", {}, "1234", "1234 (2)", 2,
                      0},
        PrzypadekNazw{"standing train, (2) taken", "1234", kLokWagony, 1, 0.0f, false, false, "", "", {"1234 (2)"},
                      "1234", "1234 (3)", 2, 0},
        PrzypadekNazw{"standing, rear braked", "1234", kLokWagony, 1, 0.0f, false, true, "", "", {}, "1234",
                      "1234 (2)", 2, 1},
        PrzypadekNazw{"standing shunting", "M-1", kLokWagony, 1, 0.0f, true, false, "", "", {}, "M-1", "ODPRZĘG 1", 2,
                      0},
        PrzypadekNazw{"standing shunting, rear active", "M-1", kWagonyLok, 1, 0.0f, true, false, "", "", {},
                      "ODPRZĘG 1", "M-1", 0, 2},
        PrzypadekNazw{"standing wagons", "W5", kWagony, 1, 0.0f, false, false, "", "", {}, "ODPRZĘG 2", "ODPRZĘG 1",
                      0, 0},
        PrzypadekNazw{"running loco and wagons", "1234", kLokWagony, 1, 20.0f, false, false, "", "", {}, "LOK OD 1234",
                      "WAGONY OD 1234", 2, 0},
        PrzypadekNazw{"running wagons and loco", "1234", kWagonyLok, 1, -20.0f, false, false, "", "", {},
                      "WAGONY OD 1234", "LOK OD 1234", 0, 2},
        PrzypadekNazw{"running, front not all traction", "1234", kLokWagonWagony, 2, 20.0f, false, false, "", "", {},
                      "MANEWR 1", "WAGONY OD 1234", 2, 0},
        PrzypadekNazw{"running, number not an integer", "IR 55", kLokWagony, 1, 20.0f, false, false, "", "", {},
                      "MANEWR 1", "WAGONY 1", 2, 0},
        PrzypadekNazw{"running, LOK OD taken", "1234", kLokWagony, 1, 20.0f, false, false, "", "", {"lok od 1234"},
                      "MANEWR 1", "WAGONY OD 1234", 2, 0},
        PrzypadekNazw{"running electric unit", "1234", kElektr, 1, 20.0f, false, false, "", "", {}, "LOK OD 1234",
                      "WAGONY OD 1234", 3, 0},
        PrzypadekNazw{"numbers given", "1234", kLokWagony, 1, 0.0f, false, false, "A1", "B2", {}, "A1", "B2", 2, 0},
        PrzypadekNazw{"the old number given", "1234", kLokWagony, 1, 0.0f, false, false, "X", "1234", {}, "X", "1234",
                      2, 0},
        PrzypadekNazw{"equal numbers given", "1234", kLokWagony, 1, 0.0f, false, false, "A1", "a1", {}, "1234",
                      "1234 (2)", 2, 0},
        PrzypadekNazw{"a given number taken", "1234", kLokWagony, 1, 0.0f, false, false, "A1", "Z", {"z"}, "1234",
                      "1234 (2)", 2, 0}));

TEST_F(Uncoupling, AVeryLongNumberStillGetsAFreeSuffix)
{
    // The name already fills the 64 characters checked below, so it must be cut to at most 60 to
    // make room for the four of " (2)".
    const std::string dluga(64, 'x');
    Dodaj(dluga, kLokWagony, 0, 250.0, true);
    ASSERT_TRUE(m.RozlaczPoc(0, 1, false, "", ""));
    const std::string& r = P(1).nazwa;
    EXPECT_LE(r.size(), 64u);
    EXPECT_EQ(r.substr(r.size() - 4), " (2)");
    EXPECT_NE(r, P(0).nazwa);
}

TEST_F(Uncoupling, TornTrainsAreMarkedByDirection)
{
    struct Przypadek {
        float v;
        int32_t f, r;
    };
    // The sign of v tells which part leads. The leading part gets 1; the trailing one gets 2 if it
    // is the rear and 3 if it is the front.
    for (const auto& c : {Przypadek{-30.0f, 3, 1}, Przypadek{30.0f, 1, 2}}) {
        m.FSklady.clear();
        Dodaj("1234", kLokWagony, 0, 250.0, true);
        P(0).v = c.v;
        P(0).aktywnosc = 20000;
        P(0).wskm = -3000;
        P(0).wskk = 3000;
        ASSERT_TRUE(m.RozlaczWBieguPoc(0, 1, false));
        EXPECT_EQ(P(0).rozerwany, c.f);
        EXPECT_EQ(P(1).rozerwany, c.r);
        EXPECT_EQ(P(1).v, c.v);
        EXPECT_EQ(P(0).stopr, 0) << "not stopped without stoi";
    }
}

TEST_F(Uncoupling, TearingNeedsARunningTrainInTrainMode)
{
    Dodaj("1234", kLokWagony, 0, 250.0, true);
    // Activity and both indicators are set for train mode first, so that the standing speed alone
    // causes the first refusal and wskm at 3000 alone the second.
    P(0).aktywnosc = 20000;
    P(0).wskm = -3000;
    P(0).wskk = 3000;
    EXPECT_FALSE(m.RozlaczWBieguPoc(0, 1, true)) << "standing";
    P(0).v = 40.0f;
    P(0).wskm = 3000;
    EXPECT_FALSE(m.RozlaczWBieguPoc(0, 1, true)) << "shunting";
    EXPECT_FALSE(m.RozlaczWBieguPoc(3, 1, true));
    P(0).wskm = -3000;
    P(0).vPolec = 40.0f;
    ASSERT_TRUE(m.RozlaczWBieguPoc(0, 1, true));
    // With stoi the active front part, in train mode, is stopped; the
    // braked wagons are not active.
    EXPECT_EQ(P(0).vPolec, 0.0f);
    EXPECT_EQ(P(0).stopr, 1000);
    EXPECT_EQ(P(1).tryb, 1);
}

TEST_F(Uncoupling, RearKilometreFollowsTheFrontsAxles)
{
    struct Przypadek {
        float km;
        bool kier;
        float wynik;
    };
    // The front's 8 axles take 40 m, or 0.04 km, which is added or subtracted according to kmKier:
    // 12.04 or 11.96. The value -100 is handed on without the shift.
    for (const auto& c : {Przypadek{12.0f, true, 12.04f}, Przypadek{12.0f, false, 11.96f},
                          Przypadek{-100.0f, true, -100.0f}}) {
        m.FSklady.clear();
        Dodaj("1234", {Grupa("L", 8, 1), Grupa("W", 8, 0)}, 0, 250.0, true);
        P(0).km = c.km;
        P(0).kmKier = c.kier;
        ASSERT_TRUE(m.RozlaczPoc(0, 1, false, "", ""));
        EXPECT_FLOAT_EQ(P(1).km, c.wynik);
        EXPECT_EQ(P(1).kmKier, c.kier);
        EXPECT_FLOAT_EQ(P(0).km, c.km);
    }
}

TEST_F(Uncoupling, StateIsSharedOutBetweenTheParts)
{
    LosowanieStale los(100);
    Dodaj("1234", {Grupa("L", 4, 1), Grupa("L2", 4, 2)}, 0, 250.0, true);
    TSRKSklad& p = P(0);
    // The two speeds point opposite ways on purpose. The target of 40 stays with the front and the
    // ordered -20 goes to the rear, and the part that does not follow gets 0.
    p.vZad = 40.0f;
    p.vPolec = -20.0f;
    p.tPolec = 800;
    p.aktywnosc = 30000;
    p.wskk = 3000;
    p.wskm = -3000;
    p.manewr = true;
    p.RozO = {TSRKRozO{1.0f, 2.0f, 40.0f, false, false, false}};
    p.RozS = ",S1,";
    p.postoj = {TSRKPostoj{}};
    p.STOP = true;
    p.minW5 = true;
    p.tZglosRadio = 500;
    p.semObs = "K1";
    p.rcount = 100;
    p.tOdl = 50;
    p.stykWyjazdu = 3;
    p.probaHam = 30000;
    p.autopol = -1;
    // Axles 4 to 7 go to the rear, so the one off the track ends up there. The derailed flag is
    // set on the whole train, yet only the rear has it afterwards: it is worked out anew from each
    // part's axles.
    p.osie[6].Rodzaj = 0;
    p.wykolejony = true;

    ASSERT_TRUE(m.RozlaczPoc(0, 1, false, "", ""));
    const TSRKSklad& f = P(0);
    const TSRKSklad& r = P(1);
    // Both parts active: each keeps what the orders say, the part behind
    // their direction does not follow them.
    EXPECT_EQ(f.tryb, 2);
    EXPECT_EQ(r.tryb, 3);
    EXPECT_EQ(f.vZad, 40.0f);
    EXPECT_EQ(r.vZad, 0.0f);
    EXPECT_EQ(f.vPolec, 0.0f);
    EXPECT_EQ(f.tPolec, -1);
    EXPECT_EQ(r.vPolec, -20.0f);
    EXPECT_EQ(r.tPolec, 800);
    EXPECT_EQ(r.aktywnosc, 30000);
    EXPECT_EQ(r.wskk, 3000);
    EXPECT_TRUE(r.manewr);
    EXPECT_EQ(r.RozO.size(), 1u);
    EXPECT_TRUE(f.STOP);
    EXPECT_FALSE(r.STOP);
    EXPECT_FALSE(r.minW5) << "the front is active too";
    EXPECT_EQ(r.tZglosRadio, 0);
    EXPECT_TRUE(r.semObs.empty());
    EXPECT_EQ(f.semObs, "K1");
    EXPECT_EQ(r.stykWyjazdu, -1);
    EXPECT_EQ(r.sprSzl, -1);
    EXPECT_EQ(r.odj, 0.0f);
    // These values are reset in both parts although several were set above: orders, stops and
    // timers of the undivided train do not pass to either. With the draw held at 100,
    // tPoPolaczeniu comes to 8100 in both.
    for (const TSRKSklad* c : {&f, &r}) {
        EXPECT_TRUE(c->RozS.empty());
        EXPECT_TRUE(c->postoj.empty());
        EXPECT_EQ(c->rcount, 0);
        EXPECT_EQ(c->tOdl, -1);
        EXPECT_EQ(c->probaHam, 0);
        EXPECT_EQ(c->licznikUspok, 20);
        EXPECT_EQ(c->tPoPolaczeniu, 8100);
        EXPECT_EQ(c->autopol, 0);
        EXPECT_EQ(c->autopolstr, -1);
        EXPECT_EQ(c->idw4, "none");
    }
    EXPECT_FALSE(f.wykolejony);
    EXPECT_TRUE(r.wykolejony);
}

TEST_F(Uncoupling, AnInactivePartDropsItsOrders)
{
    Dodaj("1234", {Grupa("W", 4, 0), Grupa("L", 4, 1)}, 0, 250.0, true);
    TSRKSklad& p = P(0);
    // The permission to pass W5 moves to the rear because the front turns out inactive. In the
    // test above, with both parts active, it did not.
    p.minW5 = true;
    // Negative, so it points towards the rear, where the locomotive is; that part therefore keeps
    // the -10 as its target.
    p.vZad = -10.0f;
    p.RozO = {TSRKRozO{}};
    p.minS1 = "Tm1";
    p.STOP = true;
    ASSERT_TRUE(m.RozlaczPoc(0, 1, false, "", ""));
    const TSRKSklad& f = P(0);
    const TSRKSklad& r = P(1);
    EXPECT_EQ(f.tryb, 0);
    EXPECT_EQ(r.tryb, 2);
    EXPECT_TRUE(r.minW5) << "the front was let past W5 and is no longer active";
    EXPECT_FALSE(f.minW5);
    EXPECT_TRUE(f.RozO.empty());
    EXPECT_TRUE(f.minS1.empty());
    EXPECT_FALSE(f.STOP);
    EXPECT_EQ(r.vZad, -10.0f);
    EXPECT_EQ(r.RozO.size(), 1u);
}

}  // namespace

}  // namespace uncoupling_test
