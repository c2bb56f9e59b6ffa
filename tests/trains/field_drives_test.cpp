// Switch and derailer drives in the step: blade movement under the drive and
// the hand crank, dropped commands, blades held by vehicles and clamp
// locks, the drive strain, the end-position indications and their events,
// derailer indicator signals and the current of the NN groups.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/attributes.h"
#include "station/srk.h"
#include "tests/trains/support/field_support.h"

namespace field_drives_test {

namespace {

using namespace field_test;

// Flags an event does not have stay false, so events with two and with three flags can share one
// list and be compared as a whole.
struct Zdarzenie {
    std::string Co;
    int32_t n;
    bool a = false;
    bool b = false;
    bool c = false;
    bool operator==(const Zdarzenie&) const = default;
};

// Lets a failed comparison print the events in readable form, such as KnZw(0,1,0,0).
std::ostream& operator<<(std::ostream& os, const Zdarzenie& z)
{
    return os << z.Co << "(" << z.n << "," << z.a << "," << z.b << "," << z.c << ")";
}

// The handlers only record what the model reports. Switch and derailer events share the lists for
// movement, stops and finished cranking, so a test that reads those lists drives one kind of
// device. Tests that build their own TSRK leave these records untouched.
class FieldDrives : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.OnRuchZw = [this](TSRK*, int32_t, float p, bool) { ruch.push_back(p); };
        m.OnRuchWk = [this](TSRK*, int32_t, float p, bool) { ruch.push_back(p); };
        m.OnBlokZw = [this](TSRK*, int32_t) { ++blok; };
        m.OnStopZw = [this](TSRK*, int32_t) { ++stop; };
        m.OnStopWk = [this](TSRK*, int32_t) { ++stop; };
        m.OnPrzecZw = [this](TSRK*, int32_t) { przec.push_back(podkrok); };
        m.OnPrzekorbowanaZw = [this](TSRK*, int32_t) { przekorb.push_back(podkrok); };
        m.OnPrzekorbowanaWk = [this](TSRK*, int32_t) { przekorb.push_back(podkrok); };
        // Only this handler fills knPodkrok, so its entries do not line up with those of kn when
        // other indication events are logged too.
        m.OnKnZw = [this](TSRK*, int32_t n, bool pl, bool mi, bool bkn) {
            kn.push_back({"KnZw", n, pl, mi, bkn});
            knPodkrok.push_back(podkrok);
        };
        m.OnKnZwF = [this](TSRK*, int32_t n, bool pl, bool mi) { kn.push_back({"KnZwF", n, pl, mi}); };
        m.OnKnZwM = [this](TSRK*, int32_t n, bool pl, bool mi) { kn.push_back({"KnZwM", n, pl, mi}); };
        m.OnKnWk = [this](TSRK*, int32_t n, bool pl, bool mi, bool bkn) { kn.push_back({"KnWk", n, pl, mi, bkn}); };
        m.OnZmianaPN = [this](TSRK*, int32_t, int32_t i) { prad.push_back(i); };
    }

    // Substeps of ds ms; the substep counter starts at 1.
    void Podkroki(int32_t Ile, int32_t ds)
    {
        for (int32_t i = 0; i < Ile; ++i) {
            // Counting before the substep gives its events the right number; a handler called
            // outside a substep logs the number of the last one.
            ++podkrok;
            PodkrokNapedow(m, ds);
        }
    }

    TSRK m;
    int32_t podkrok = 0;
    std::vector<float> ruch;
    int32_t blok = 0;
    int32_t stop = 0;
    std::vector<int32_t> przec;
    std::vector<int32_t> przekorb;
    std::vector<Zdarzenie> kn;
    std::vector<int32_t> knPodkrok;
    std::vector<int32_t> prad;
};

TEST_F(FieldDrives, PoweredThrowTakesItsThrowTimeAndTheEndIsReportedAfterTheDelay)
{
    DodajNN(m, true);
    DodajZwr(m, 0);
    // The first report of a new switch must be out of the way, or it would mix with the events of
    // the throw.
    Podkroki(1, 300);  // reports the plus end
    ASSERT_EQ(kn.back(), (Zdarzenie{"KnZw", 0, true, false, false}));
    kn.clear();
    knPodkrok.clear();

    m.NastawZwrMinus(0);
    // A substep moves the blades by 300 / 2000 = 0.15. Six give 0.9, and the seventh would give
    // 1.05 and is cut to 1.0, which is why the last value can be compared exactly.
    Podkroki(7, 300);
    ASSERT_EQ(ruch.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(ruch[i], 0.15 * static_cast<double>(i + 1), 1e-5) << i;
    EXPECT_EQ(ruch[6], 1.0f);
    // The command is cleared when the blades arrive, while the minus indication is still to come.
    EXPECT_EQ(m.FZwr[0]->Rozkaz, 255);
    EXPECT_EQ(knPodkrok, (std::vector<int32_t>{2}));  // plus lost as the blades leave
    // Exactly in minus at the next substep, reported in minus one substep later.
    Podkroki(3, 300);
    EXPECT_EQ(ruch.size(), 7u);
    // The throw began in substep 2 and ended in substep 8, so the report in substep 10 comes two
    // substeps after the arrival.
    ASSERT_EQ(knPodkrok, (std::vector<int32_t>{2, 10}));
    EXPECT_EQ(kn.back(), (Zdarzenie{"KnZw", 0, false, true, false}));
    EXPECT_TRUE(m.FZwrWMinus(0));
    EXPECT_TRUE(m.FZwr[0]->JestMinus);
    EXPECT_EQ(m.FZwr[0]->OpoznKontroli, 0);
    EXPECT_EQ(m.FZwr[0]->CzasPracy, 0);
    EXPECT_EQ(stop, 0);
    EXPECT_EQ(blok, 0);
}

TEST_F(FieldDrives, CrankedThrowTakesTwentyFiveSeconds)
{
    DodajNN(m, false);  // the crank needs no power
    DodajZwr(m, 0);
    m.KorbujZwrMinus(0);
    ASSERT_TRUE(m.FZwr[0]->Korbowanie);
    // A substep of 3125 ms is an eighth of the 25000 ms. Eighths are exact in binary, so 0.875 and
    // 1.0 can be compared without a tolerance.
    Podkroki(7, 3125);
    EXPECT_EQ(m.FZwr[0]->Pol, 0.875f);
    EXPECT_TRUE(przekorb.empty());
    Podkroki(1, 3125);
    EXPECT_EQ(m.FZwr[0]->Pol, 1.0f);
    EXPECT_EQ(przekorb, (std::vector<int32_t>{8}));
    EXPECT_FALSE(m.FZwr[0]->Korbowanie);
    EXPECT_EQ(m.FZwr[0]->Rozkaz, 255);
    EXPECT_EQ(m.FZwr[0]->OpoznStartu, 0);
    EXPECT_TRUE(prad.empty());  // a cranked drive draws no current
    EXPECT_EQ(stop, 0);
}

TEST_F(FieldDrives, SwitchingTheGroupOffDropsAPoweredThrowOnce)
{
    DodajNN(m, true);
    DodajZwr(m, 0);
    m.NastawZwrMinus(0);
    Podkroki(2, 300);
    m.WylaczNN(0);
    // The first of these substeps drops the command. The other two show that the stop is not
    // reported again and that the blades stay at 0.3, two steps of 0.15 from plus.
    Podkroki(3, 300);
    EXPECT_EQ(stop, 1);
    EXPECT_NEAR(m.FZwr[0]->Pol, 0.3, 1e-6);
    EXPECT_EQ(m.FZwr[0]->Rozkaz, 255);
    EXPECT_EQ(ruch.size(), 2u);
    EXPECT_FALSE(m.FZwr[0]->Nastawiana);
}

TEST_F(FieldDrives, FaultsDropCommands)
{
    // A drive fault stops the powered throw but not the crank, while a mechanical fault stops
    // both. Dropping a cranked command raises no stop event and leaves the cranking flag set.
    struct {
        const char* Opis;
        bool BrakPracy;
        bool UszMech;
        bool Korba;
        int32_t Stop;
        bool KorbowanieZostaje;
    } const przypadki[] = {
        {"drive fault, powered", true, false, false, 1, false},
        {"drive fault, cranked: moves", true, false, true, 0, true},
        {"mechanical fault, powered", false, true, false, 1, false},
        {"mechanical fault, cranked", false, true, true, 0, true},
    };
    for (const auto& c : przypadki) {
        TSRK t;
        int32_t stopy = 0;
        t.OnStopZw = [&](TSRK*, int32_t) { ++stopy; };
        DodajNN(t, true);
        DodajZwr(t, 0);
        if (c.Korba)
            t.KorbujZwrMinus(0);
        else
            t.NastawZwrMinus(0);
        // The faults are set after the command has been accepted, so it is the step that has to
        // drop it.
        t.FZwr[0]->UszBrakPracy = c.BrakPracy;
        t.FZwr[0]->UszMech = c.UszMech;
        for (int32_t i = 0; i < 3; ++i) PodkrokNapedow(t, 300);
        EXPECT_EQ(stopy, c.Stop) << c.Opis;
        const bool rusza = c.Korba && !c.UszMech;
        EXPECT_EQ(t.FZwr[0]->Pol > 0.0f, rusza) << c.Opis;
        EXPECT_EQ(t.FZwr[0]->Rozkaz, rusza ? 1 : 255) << c.Opis;
        EXPECT_EQ(t.FZwr[0]->Korbowanie, c.KorbowanieZostaje) << c.Opis;
    }
}

// An axle at 0.3 on the main branch limits how far the blades can leave plus. The command is kept
// while they are held, so the throw can go on once the axle is gone.
TEST_F(FieldDrives, AnAxleOnTheMainBranchHoldsTheBladesAndOverloadsTheDrive)
{
    DodajNN(m, true);
    DodajZwr(m, 0);
    DodajPoc(m, {Miejsce(0, 0.3f, 2)});
    m.NastawZwrMinus(0);
    Podkroki(100, 300);
    EXPECT_EQ(m.FZwr[0]->Pol, 0.3f);
    EXPECT_EQ(m.FZwr[0]->Rozkaz, 1);
    // Two substeps of 0.15 bring the blades to the limit of 0.3, and the remaining 98 of the 100
    // each report a block.
    EXPECT_EQ(blok, 98);  // from the third substep on
    // Held 26 s without a break: the strain grows by ds a substep.
    EXPECT_EQ(przec, (std::vector<int32_t>{88}));
    EXPECT_EQ(m.FZwr[0]->CzasBlok, 30000);
    EXPECT_TRUE(m.FZwr[0]->PomKroku);
    EXPECT_EQ(prad.back(), 12);

    // Without the axle the throw completes and the strain runs down.
    m.FSklady.clear();
    // From 0.3 four substeps would reach 0.9, so the fifth is needed to arrive at 1.0. The strain
    // falls by 300 in each of them, also while the blades move.
    Podkroki(5, 300);
    EXPECT_EQ(m.FZwr[0]->Pol, 1.0f);
    EXPECT_EQ(m.FZwr[0]->CzasBlok, 30000 - 5 * 300);
    // The overload is reported once per hold, not again while the strain runs down.
    EXPECT_EQ(przec.size(), 1u);
}

TEST_F(FieldDrives, AnAxleOnTheDivergingBranchHoldsAThrowTowardsPlusForTheWholePair)
{
    DodajNN(m, true);
    TSRKZwr& a = DodajZwr(m, 0);
    TSRKZwr& b = DodajZwr(m, 0);
    // The two switches name each other as partners. The one with the lower index leads, and it
    // holds the command for both.
    a.NrPow = 1;
    b.NrPow = 0;
    a.Pol = b.Pol = 1.0f;
    // The axle stands on the partner's diverging branch at 0.4.
    DodajPoc(m, {Miejsce(1, 0.4f, 3)});
    m.NastawZwrPlus(1);
    // An axle at 0.4 on the diverging branch stops blades coming from minus at 1 - 0.4 = 0.6. They
    // pass 0.85 and 0.7, and the third substep is cut at 0.6 instead of reaching 0.55.
    Podkroki(10, 300);
    EXPECT_FLOAT_EQ(a.Pol, 0.6f);
    EXPECT_FLOAT_EQ(b.Pol, 0.6f);
    EXPECT_GT(blok, 0);
    // The command was given to switch 1 but is stored in its leader, switch 0; the partner follows
    // without one of its own.
    EXPECT_EQ(a.Rozkaz, 0);
    EXPECT_EQ(b.Rozkaz, 255);
}

TEST_F(FieldDrives, ClampLocksAndHandThrowBlocks)
{
    // A command to the end where the blades already lie completes in spite of a lock or block. A
    // command away from it stays pending and does not move the blades, and the kind of hand
    // operation decides whether the held drive strains and reports blocks. A hand-throw block
    // without a lock holds them silently.
    struct {
        const char* Opis;
        float Pol;
        uint8_t Rozkaz;
        bool Zamek;
        bool Reczna;
        int8_t RodzajRecz;
        float PolPo;
        uint8_t RozkazPo;
        int32_t Blok;
        int16_t Naprezenie;
    } const przypadki[] = {
        {"lock, command to the present end completes", 0.0f, 0, true, false, -1, 0.0f, 255, 0, 0},
        {"lock, powered throw away is held", 0.0f, 1, true, false, -1, 0.0f, 1, 3, 1200},
        {"lock, kind r is held", 0.0f, 1, true, false, 0, 0.0f, 1, 3, 1200},
        {"lock, kind rp does not strain", 0.0f, 1, true, false, 1, 0.0f, 1, 0, 0},
        {"lock, kind ro does not strain", 1.0f, 0, true, false, 3, 1.0f, 0, 0, 0},
        {"hand-throw block only", 0.0f, 1, false, true, -1, 0.0f, 1, 0, 0},
        {"hand-throw block, present end", 1.0f, 1, false, true, -1, 1.0f, 255, 0, 0},
    };
    for (const auto& c : przypadki) {
        TSRK t;
        int32_t bloki = 0;
        t.OnBlokZw = [&](TSRK*, int32_t) { ++bloki; };
        DodajNN(t, true);
        TSRKZwr& z = DodajZwr(t, 0);
        z.Pol = c.Pol;
        // The command is written straight into the switch, so the case tests the step and not the
        // checks made when a command is given.
        z.Rozkaz = c.Rozkaz;
        z.ZamekPlus = c.Zamek;
        z.RecznaP = c.Reczna;
        z.RodzajRecz = c.RodzajRecz;
        for (int32_t i = 0; i < 3; ++i) PodkrokNapedow(t, 300);
        EXPECT_EQ(z.Pol, c.PolPo) << c.Opis;
        EXPECT_EQ(z.Rozkaz, c.RozkazPo) << c.Opis;
        EXPECT_EQ(bloki, c.Blok) << c.Opis;
        EXPECT_EQ(z.CzasBlok, c.Naprezenie) << c.Opis;
    }
}

TEST_F(FieldDrives, GroupCurrentFollowsTheDrives)
{
    // A group's current is reported when its value changes, so a whole throw gives three values:
    // the start, the movement and the end. A pair draws more than a single drive, but less than
    // twice as much.
    struct {
        const char* Opis;
        bool Wykolejnica;
        bool Para;
        std::vector<int32_t> Prad;  // at the start, while moving, at the end
    } const przypadki[] = {
        {"switch", false, false, {10, 3, 0}},
        {"pair of switches", false, true, {13, 5, 0}},
        {"derailer", true, false, {7, 4, 0}},
        {"double derailer", true, true, {9, 6, 0}},
    };
    for (const auto& c : przypadki) {
        TSRK t;
        std::vector<int32_t> pn;
        t.DodajOnZmianaPN([&](TSRK*, int32_t g, int32_t i) {
            EXPECT_EQ(g, 0);
            pn.push_back(i);
        });
        DodajNN(t, true);
        if (c.Wykolejnica) {
            for (int32_t i = 0; i < (c.Para ? 2 : 1); ++i) {
                TSRKWk& w = Dodaj(t.FWk);
                w.NrNN = 0;
                w.CzasPrzest = 2000;
                // With two devices this makes 0 and 1 partners of each other, and with one it
                // leaves -1, no partner.
                w.NrPow = static_cast<int16_t>(c.Para ? 1 - i : -1);
            }
            t.NastawWkMinus(0);
        } else {
            for (int32_t i = 0; i < (c.Para ? 2 : 1); ++i) DodajZwr(t, 0).NrPow = static_cast<int16_t>(c.Para ? 1 - i : -1);
            t.NastawZwrMinus(0);
        }
        // The 2500 ms cover the throw of 2000 ms with time to spare, so the current has fallen
        // back to 0.
        for (int32_t i = 0; i < 25; ++i) PodkrokNapedow(t, 100);
        EXPECT_EQ(pn, c.Prad) << c.Opis;
        // Both of the group's counts must return to zero, or a finished drive would go on drawing
        // current.
        EXPECT_EQ(t.FNN[0]->StanA, 0) << c.Opis;
        EXPECT_EQ(t.FNN[0]->StanB, 0) << c.Opis;
    }
}

TEST_F(FieldDrives, HeldSwitchDrawsTwelve)
{
    DodajNN(m, true);
    DodajZwr(m, 0);
    DodajPoc(m, {Miejsce(0, 0.3f, 2)});
    m.NastawZwrMinus(0);
    // Substeps of 100 ms move the blades by 0.05. Ten could cover 0.5, so the limit of 0.3 is
    // reached before the end and the current goes from moving to held.
    Podkroki(10, 100);
    EXPECT_EQ(prad, (std::vector<int32_t>{10, 3, 12}));
    m.WylaczNN(0);
    Podkroki(1, 100);
    EXPECT_EQ(prad.back(), 0);  // a group switched off draws nothing
}

TEST_F(FieldDrives, DerailerOpenedAtOneReportsPositionsFromPlus)
{
    // No power group is added here, and the derailer moves all the same.
    TSRKWk& w = Dodaj(m.FWk);
    // With this flag the plus end lies at Pol 1 and minus at 0, the reverse of the other derailers
    // here. The movement event counts from plus, so it carries 1 - Pol: a fall from 1 to 0.75 is
    // reported as 0.25.
    w.OtwPl = true;
    w.Pol = 1.0f;  // plus
    w.CzasPrzest = 1000;
    w.Rozkaz = 0;
    // Four substeps of 0.25 make the movement, and the two left give the minus indication time to
    // appear.
    Podkroki(6, 250);
    EXPECT_EQ(ruch, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(w.Pol, 0.0f);
    EXPECT_EQ(w.Rozkaz, 255);
    EXPECT_TRUE(m.FWkMinus(0));
    EXPECT_EQ(kn.back(), (Zdarzenie{"KnWk", 0, false, true, false}));
}

TEST_F(FieldDrives, DerailerWithSygnWkCommandsTheSignalOfItsName)
{
    TSRKWk& w = Dodaj(m.FWk);
    w.Nazwa = "Wk1";
    w.CzasPrzest = 1000;
    // The attribute with value 1 ties the derailer to the signal that bears the same name.
    AttrSet(w.Atr, "sygnWk", "1", true);
    TSRKSygnSw& s = Dodaj(m.FSygnSw);
    s.Nazwa = "Wk1";
    // Starts dark, so the code 1 sent in plus shows as a change.
    s.NZapal = false;
    Podkroki(1, 500);  // reported in plus: code 1
    EXPECT_TRUE(s.NZapal);
    EXPECT_EQ(s.OpoznNastawy, 1);
    // OpoznNastawy becomes 1 when the signal gets a command. Setting it back to 0 shows below
    // whether another one has arrived.
    m.FSygnSw[0]->OpoznNastawy = 0;
    w.Rozkaz = 1;
    // Two substeps of 0.5 take the derailer to the minus end, but the lost plus indication alone
    // must not command the signal again.
    Podkroki(2, 500);  // leaving plus: the code stays 1
    EXPECT_TRUE(s.NZapal);
    EXPECT_EQ(s.OpoznNastawy, 0);
    Podkroki(2, 500);  // reported in minus: code 0
    EXPECT_TRUE(w.JestWMinus);
    EXPECT_FALSE(s.NZapal);
    EXPECT_EQ(s.OpoznNastawy, 1);

    // Another value or no signal of that name commands nothing.
    TSRK t;
    TSRKWk& w2 = Dodaj(t.FWk);
    w2.Nazwa = "Wk2";
    // The names match here too, so the value 0 alone keeps the signal from being commanded.
    AttrSet(w2.Atr, "sygnWk", "0", true);
    Dodaj(t.FSygnSw).Nazwa = "Wk2";
    t.FSygnSw[0]->NZapal = false;
    PodkrokNapedow(t, 100);
    EXPECT_EQ(t.FSygnSw[0]->OpoznNastawy, 0);
}

TEST_F(FieldDrives, IndicationsAreStoredFirstAndReportedOnChangeOnly)
{
    TSRKZwr& a = DodajZwr(m);
    TSRKZwr& b = DodajZwr(m);
    a.NrPow = 1;
    b.NrPow = 0;
    std::vector<Zdarzenie> subskr;
    m.DodajOnKnZwF([&](TSRK* s, int32_t n, bool pl, bool mi) {
        EXPECT_EQ(s->FZwr[0]->JestPlus, pl);
        subskr.push_back({"KnZwF", n, pl, mi});
    });
    // Replaces the handler from SetUp, so that it can also check that the stored flag is already
    // up to date when the event comes.
    m.OnKnZwM = [&](TSRK* s, int32_t n, bool pl, bool mi) {
        EXPECT_EQ(s->FZwr[0]->JestKontrPlus, pl);
        kn.push_back({"KnZwM", n, pl, mi});
    };
    // Runs the indication stage alone, so the blades cannot move. The pair reports under its
    // leader's number 0, in the order KnZwF, KnZwM, KnZw.
    m.FKrokKnZwr(300);
    EXPECT_EQ(kn, (std::vector<Zdarzenie>{{"KnZwF", 0, true, false},
                                          {"KnZwM", 0, true, false},
                                          {"KnZw", 0, true, false, false}}));
    EXPECT_EQ(subskr, (std::vector<Zdarzenie>{{"KnZwF", 0, true, false}}));
    kn.clear();
    m.FKrokKnZwr(300);
    EXPECT_TRUE(kn.empty());
    // The fault changes the KnZwM indication alone; the other two keep their plus and are not sent
    // again.
    m.UstawBrakKontrPlusZwr(1, true);  // the fault goes to the pair's leader
    m.FKrokKnZwr(300);
    EXPECT_EQ(kn, (std::vector<Zdarzenie>{{"KnZwM", 0, false, false}}));
}

// A handler may change the switches: the stage reads them anew after each
// event. One that removes them all ends the stage with no further report;
// one that puts a fault on the blades has it reported in the same substep.
TEST_F(FieldDrives, IndicationsAfterAnEventReadTheSwitchesAnew)
{
    DodajZwr(m);
    m.OnKnZwF = [this](TSRK* s, int32_t n, bool pl, bool mi) {
        kn.push_back({"KnZwF", n, pl, mi});
        // Removes the switch the stage is working on, so any reference it kept across the event
        // would dangle.
        s->FZwr.clear();
    };
    m.FKrokKnZwr(300);
    EXPECT_EQ(kn, (std::vector<Zdarzenie>{{"KnZwF", 0, true, false}}));
    EXPECT_TRUE(m.FZwr.empty());

    kn.clear();
    // The list is empty after the first part, so the new switch gets index 0 again.
    DodajZwr(m);
    m.OnKnZwF = [this](TSRK* s, int32_t n, bool pl, bool mi) {
        kn.push_back({"KnZwF", n, pl, mi});
        s->UstawChwBrakKontrZwr(n, true);
    };
    m.FKrokKnZwr(300);
    // The fault set within the first event keeps the stored KontrPlus flag at false, where it
    // began. Nothing changes there, so no KnZwM event comes between the two.
    EXPECT_EQ(kn, (std::vector<Zdarzenie>{{"KnZwF", 0, true, false}, {"KnZw", 0, true, false, false}}));
    EXPECT_FALSE(m.FZwr[0]->JestKontrPlus);
}

TEST_F(FieldDrives, TemporaryDetectionFaultAndRunThroughMarkClearWhenTheBladesMove)
{
    TSRKZwr& z = DodajZwr(m);
    z.UszChwBrakKontr = true;
    z.Zablokowana = true;
    // Without a command the blades rest, and both marks must survive the substep; the first
    // movement below clears them.
    Podkroki(1, 300);
    EXPECT_TRUE(z.UszChwBrakKontr);
    EXPECT_TRUE(z.Zablokowana);
    z.Rozkaz = 1;
    Podkroki(1, 300);
    EXPECT_FALSE(z.UszChwBrakKontr);
    EXPECT_FALSE(z.Zablokowana);
}

TEST_F(FieldDrives, BladesBetweenTheEndsForTenSecondsAreReportedUnsettled)
{
    DodajNN(m, true);
    TSRKZwr& z = DodajZwr(m, 0);
    z.Pol = 0.5f;
    Podkroki(11, 1000);
    // Neither end is detected from the beginning, which matches the flags of a new switch, so
    // nothing is reported until the third flag is set in substep 11.
    EXPECT_EQ(knPodkrok, (std::vector<int32_t>{11}));
    EXPECT_EQ(kn.back(), (Zdarzenie{"KnZw", 0, false, false, true}));
    EXPECT_EQ(z.CzasPracy, 10000);
    EXPECT_EQ(z.OpoznKontroli, 200);
}

TEST(FieldDrivesStep, ALoadedSwitchIsThrownByTheModelStep)
{
    uint64_t tick = 5000;
    // The source refers to the local tick, so it is removed before the last checks and the end of
    // the test.
    SetSRKTickSource([&] { return tick; });
    TSRK m;
    // The switch has its blades at x 30. Its main branch ends at (60, 0), where M begins, and its
    // diverging branch at (60, 3), where D begins.
    Wczytaj(m, {"odc A 0 0 0 10 0 0 20 0 0 30 0 0 it=IA",
                "zwr Z 30 0 0 40 0 0 50 0 0 60 0 0 50 1 0 60 3 0 it=IZ typn=e nn=G",
                "odc M 60 0 0 70 0 0 80 0 0 90 0 0 it=IM", "odc D 60 3 0 70 5 0 80 7 0 90 9 0 it=ID"});
    ASSERT_EQ(m.LiczbaZwr(), 1);
    ASSERT_EQ(m.NrNNZwr(0), 0);
    EXPECT_EQ(m.FZwr[0]->CzasPrzest, 2000);
    m.Tempo = 1.0f;
    // Without this the first step would count the time from another tick and run more than the one
    // substep.
    m.FOstatniTick = tick;
    m.WlaczNN(0);
    std::vector<std::string> log;
    m.OnKnZw = [&](TSRK*, int32_t, bool pl, bool mi, bool) { log.push_back(pl ? "plus" : (mi ? "minus" : "none")); };
    m.OnZmianaPN = [&](TSRK*, int32_t, int32_t i) { log.push_back(std::to_string(i)); };
    const auto krok = [&] {
        tick += 300;  // one substep of 300 ms
        m.Krok();
    };
    // Logs plus before the command is given, so the entries after it belong to the throw.
    krok();
    m.NastawZwrMinus(0);
    // Seven steps of 0.15 finish the throw, and the other three cover the delay of the minus
    // indication. That is why the current falls to 0 before minus is logged.
    for (int32_t i = 0; i < 10; ++i) krok();
    SetSRKTickSource(nullptr);
    // The hold-off runs out within the first substep of 300 ms.
    EXPECT_EQ(log, (std::vector<std::string>{"plus", "none", "3", "0", "minus"}));
    EXPECT_EQ(m.FZwr[0]->Pol, 1.0f);
}

TEST_F(FieldDrives, TravelLimitsResetAndNarrowedByAxles)
{
    TSRKZwr& z = DodajZwr(m);
    // The foreign body limits travel from plus to 0.7. The two values set next are leftovers of an
    // earlier substep that the reset has to overwrite.
    z.LimitPlus = 0.7f;  // a foreign body
    z.MinTPlus = 0.1f;
    z.MinTMinus = 0.2f;
    m.FResetOgrZwr();
    EXPECT_EQ(z.MinTPlus, 0.7f);
    // No foreign body limits this side, so the reset opens it to the full travel.
    EXPECT_EQ(z.MinTMinus, 1.0f);
    DodajPoc(m, {Miejsce(0, 0.9f, 2), Miejsce(0, 0.4f, 3), Miejsce(0, 0.6f, 3), Miejsce(5, 0.1f, 2)});
    // Axles can narrow a limit but not widen it. The one at 0.9 on the main branch leaves 0.7 as
    // it is, the nearer of 0.4 and 0.6 sets the diverging side, and the axle on piece 5 is not on
    // this switch.
    m.FOgrZwrOsiami();
    EXPECT_EQ(z.MinTPlus, 0.7f);
    EXPECT_EQ(z.MinTMinus, 0.4f);
}

}  // namespace

}  // namespace field_drives_test
