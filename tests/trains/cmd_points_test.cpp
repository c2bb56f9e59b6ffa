// Points commands from the track view: throwing, cranking and the clamp
// locks, checked on the switch's fields.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "station/srk.h"

namespace cmd_points_test {

namespace {

// Builds switches with known fields, gives TSRK a points command and compares the fields
// afterwards. Dodaj and Para fill m.FZwr, and Z reads a switch back by the same index that the
// commands take. Two parameterized fixtures run tables of throws and cranks on a lone switch at
// index 0, while plain tests cover coupled pairs, bad indices and the clamp locks. Throughout, Pol
// 0.0 is the plus end and 1.0 the minus end, and Rozkaz holds 0 for an order towards plus and 1
// for one towards minus.
class CommandsPoints : public ::testing::Test {
protected:
    // A switch with every state flag set, so that a test sees what a
    // command clears; no command pending.
    TSRKZwr& Dodaj(int16_t nn, float pol)
    {
        // The switch lives on the heap and its ownership moves into m.FZwr, so the returned
        // reference names the object itself and stays usable when later calls add more switches.
        auto z = std::make_unique<TSRKZwr>();
        z->NrNN = nn;
        z->Pol = pol;
        z->Rozkaz = BrakRozkazu;
        z->NastPlus = false;
        z->NastMinus = false;
        z->JestKontrPlus = true;
        z->JestPlus = true;
        z->JestKontrMinus = true;
        z->JestMinus = true;
        m.FZwr.push_back(std::move(z));
        return *m.FZwr.back();
    }
    TSRKZwr& Z(int32_t n) { return *m.FZwr[static_cast<std::size_t>(n)]; }
    // Two switches coupled as a crossover.
    void Para(int16_t nn, float pol)
    {
        // NrPow holds absolute indices, so 1 and 0 are right only for the first two switches in m.
        // A later pair has to be rewired by the test.
        Dodaj(nn, pol).NrPow = 1;
        Dodaj(nn, pol).NrPow = 0;
    }

    // Googletest builds a new fixture for each test, so FZwr starts empty and the first Dodaj
    // gives index 0.
    TSRK m;
};

// ---- Throwing ----

struct PrzypadekNastawienia {
    const char* nazwa;
    bool doPlusa;
    int16_t nn;
    float pol;
    uint8_t rozkazPrzed;
    bool korbowanie, odmknieta, zamekOdl, zamekDol, recznaP, recznaM;
    // Expected.
    uint8_t rozkaz;
    uint8_t opoznStartu;
    // Not the same as an accepted order: naped_w_plusie expects the flags written although rozkaz
    // stays Brak and no hold-off is set.
    bool nastawiana;  // the power command flags were written
};

class CommandsPointsNastaw : public CommandsPoints, public ::testing::WithParamInterface<PrzypadekNastawienia> {};

TEST_P(CommandsPointsNastaw, ThrowsOrRefuses)
{
    const auto& c = GetParam();
    TSRKZwr& z = Dodaj(c.nn, c.pol);
    // Replaces the BrakRozkazu set by Dodaj, so that a row can start with an order already under
    // way.
    z.Rozkaz = c.rozkazPrzed;
    z.Korbowanie = c.korbowanie;
    z.Odmknieta = c.odmknieta;
    z.ZamekPlus = c.zamekOdl;
    z.ZamekMinus = c.zamekDol;
    z.RecznaP = c.recznaP;
    z.RecznaM = c.recznaM;

    if (c.doPlusa)
        m.NastawZwrPlus(0);
    else
        m.NastawZwrMinus(0);

    EXPECT_EQ(z.Rozkaz, c.rozkaz);
    // The hold-off of 150 belongs to a newly taken power order. Reversing from 0 to 1 at Pol 0.4
    // sets it again, while repeating order 0 at 0.5 leaves it at 0.
    EXPECT_EQ(z.OpoznStartu, c.opoznStartu);
    // The throw is under way once the power flags are written, or once a
    // hand throw is taken.
    EXPECT_EQ(z.Nastawiana, c.nastawiana || (c.nn < 0 && c.rozkaz != BrakRozkazu));
    // A hand throw leaves both NastPlus and NastMinus false even when it is taken, so these two
    // tell a power command from a hand one.
    EXPECT_EQ(z.NastPlus, c.nastawiana && c.doPlusa);
    EXPECT_EQ(z.NastMinus, c.nastawiana && !c.doPlusa);
    // The side thrown to loses its reported state, the other keeps it.
    EXPECT_EQ(z.JestKontrPlus, !(c.nastawiana && c.doPlusa));
    EXPECT_EQ(z.JestPlus, !(c.nastawiana && c.doPlusa));
    EXPECT_EQ(z.JestKontrMinus, !(c.nastawiana && !c.doPlusa));
    EXPECT_EQ(z.JestMinus, !(c.nastawiana && !c.doPlusa));
    // A throw must not take over from the crank: naped_korbowana asks for plus during a crank
    // towards minus and expects order 1 and Korbowanie to remain.
    EXPECT_EQ(z.Korbowanie, c.korbowanie);
}

// Has to equal BrakRozkazu, because the tables use this constant while Dodaj and the Nastawiana
// check use the other.
constexpr uint8_t Brak = 255;

// Rows fill the struct by position. The six bools after the previous order go to Korbowanie,
// Odmknieta, ZamekPlus, ZamekMinus, RecznaP and RecznaM, and two swapped values would still
// compile. Odmknieta false blocks the order only with a drive: bez_grupy is taken, naped_zamknieta
// is not.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, CommandsPointsNastaw,
    ::testing::Values(
        // Without a power drive: taken at once, and under way, unless locked or
        // restricted.
        PrzypadekNastawienia{"reczna", true, -2, 1.0f, Brak, false, true, false, false, false, false, 0, 0, false},
        PrzypadekNastawienia{"reczna_minus", false, -2, 0.0f, Brak, false, true, false, false, false, false, 1, 0,
                             false},
        PrzypadekNastawienia{"bez_grupy", true, -1, 1.0f, Brak, false, false, false, false, false, false, 0, 0,
                             false},
        PrzypadekNastawienia{"reczna_zamek_odl", true, -2, 1.0f, Brak, false, true, true, false, false, false, Brak,
                             0, false},
        PrzypadekNastawienia{"reczna_zamek_dol", false, -2, 0.0f, Brak, false, true, false, true, false, false, Brak,
                             0, false},
        PrzypadekNastawienia{"reczna_rp", true, -2, 1.0f, Brak, false, true, false, false, true, false, Brak, 0,
                             false},
        PrzypadekNastawienia{"reczna_rm", false, -2, 0.0f, Brak, false, true, false, false, false, true, Brak, 0,
                             false},
        // Power-operated: the drive starts after the hold-off.
        PrzypadekNastawienia{"naped", true, 0, 1.0f, Brak, false, true, false, false, false, false, 0, 150, true},
        PrzypadekNastawienia{"naped_minus", false, 0, 0.0f, Brak, false, true, false, false, false, false, 1, 150,
                             true},
        PrzypadekNastawienia{"naped_w_drodze", false, 0, 0.4f, 0, false, true, false, false, false, false, 1, 150,
                             true},
        // A lock does not stop the command; the drive then strains.
        PrzypadekNastawienia{"naped_zamek", true, 0, 1.0f, Brak, false, true, true, true, false, false, 0, 150,
                             true},
        // Already in the end thrown to: flags only, no movement.
        PrzypadekNastawienia{"naped_w_plusie", true, 0, 0.0f, Brak, false, true, false, false, false, false, Brak,
                             0, true},
        PrzypadekNastawienia{"naped_w_minusie", false, 0, 1.0f, Brak, false, true, false, false, false, false, Brak,
                             0, true},
        PrzypadekNastawienia{"naped_juz_nastawiana", true, 0, 0.5f, 0, false, true, false, false, false, false, 0, 0,
                             true},
        PrzypadekNastawienia{"naped_korbowana", true, 0, 0.5f, 1, true, true, false, false, false, false, 1, 0,
                             true},
        PrzypadekNastawienia{"naped_zamknieta", true, 0, 1.0f, Brak, false, false, false, false, false, false, Brak,
                             0, true}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(CommandsPoints, ThrowActsOnTheLeadingSwitchOfAPair)
{
    // Switches 0 and 1 name each other. The command goes to 1, but the order, the hold-off and
    // Nastawiana must appear on 0, the lower index, and 1 must stay untouched.
    Para(0, 1.0f);
    m.NastawZwrPlus(1);
    EXPECT_EQ(Z(0).Rozkaz, 0);
    EXPECT_EQ(Z(0).OpoznStartu, 150);
    EXPECT_TRUE(Z(0).Nastawiana);
    EXPECT_EQ(Z(1).Rozkaz, Brak);
    EXPECT_FALSE(Z(1).Nastawiana);

    Para(-2, 0.0f);  // switches 2 and 3, partners 1 and 0: none lower for 2
    // Couples 2 with 3, so that the command given to 3 is taken by 2. This shows that the leading
    // switch is the lower one of its own pair, not simply switch 0.
    Z(2).NrPow = 3;
    Z(3).NrPow = 2;
    m.NastawZwrMinus(3);
    EXPECT_EQ(Z(2).Rozkaz, 1);
    EXPECT_EQ(Z(3).Rozkaz, Brak);

    // Bad indices do nothing.
    m.NastawZwrPlus(-1);
    // Four switches exist by now, so 4 is the first index past the end and -1 the first below the
    // start.
    m.NastawZwrMinus(4);
    m.KorbujZwrPlus(-1);
    m.KorbujZwrMinus(4);
    m.ZalozZamekZwr(4, true, true);
    m.ZdejmijZamekZwr(-1);
}

// ---- Cranking ----

struct PrzypadekKorbowania {
    const char* nazwa;
    bool doPlusa;
    int16_t nn;
    float pol;
    uint8_t rozkazPrzed;
    // Together with rozkazPrzed this tells a crank in progress from a power throw: the same order
    // 1 can be turned back to 0 in the first case and is kept in the second.
    bool korbowaniePrzed;
    bool zamek;
    bool uszMech;
    bool przyjete;
};

class CommandsPointsKorbuj : public CommandsPoints, public ::testing::WithParamInterface<PrzypadekKorbowania> {};

TEST_P(CommandsPointsKorbuj, CranksOrRefuses)
{
    const auto& c = GetParam();
    TSRKZwr& z = Dodaj(c.nn, c.pol);
    z.Rozkaz = c.rozkazPrzed;
    z.Korbowanie = c.korbowaniePrzed;
    // The one lock column goes to the minus lock, and plus_zamek shows that it also blocks a crank
    // towards plus.
    z.ZamekMinus = c.zamek;
    z.UszMech = c.uszMech;
    if (c.doPlusa)
        m.KorbujZwrPlus(0);
    else
        m.KorbujZwrMinus(0);
    if (c.przyjete) {
        EXPECT_EQ(z.Rozkaz, c.doPlusa ? 0 : 1);
        EXPECT_TRUE(z.Korbowanie);
    } else {
        EXPECT_EQ(z.Rozkaz, c.rozkazPrzed);
        EXPECT_EQ(z.Korbowanie, c.korbowaniePrzed);
    }
    // Holds for accepted and refused rows alike: cranking bypasses the drive, so it neither marks
    // a power throw nor arms the hold-off.
    EXPECT_FALSE(z.Nastawiana);
    EXPECT_EQ(z.OpoznStartu, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, CommandsPointsKorbuj,
    ::testing::Values(PrzypadekKorbowania{"plus", true, 0, 0.5f, Brak, false, false, false, true},
                      PrzypadekKorbowania{"plus_z_minusa", true, 0, 1.0f, Brak, false, false, false, true},
                      PrzypadekKorbowania{"plus_w_plusie", true, 0, 0.0f, Brak, false, false, false, false},
                      // Cranked towards minus, it can be cranked back.
                      PrzypadekKorbowania{"plus_zawraca", true, 0, 0.5f, 1, true, false, false, true},
                      PrzypadekKorbowania{"plus_nastawiana", true, 0, 0.5f, 1, false, false, false, false},
                      PrzypadekKorbowania{"plus_zamek", true, 0, 0.5f, Brak, false, true, false, false},
                      PrzypadekKorbowania{"plus_usz_mech", true, 0, 0.5f, Brak, false, false, true, false},
                      PrzypadekKorbowania{"plus_reczna", true, -2, 0.5f, Brak, false, false, false, false},
                      PrzypadekKorbowania{"plus_bez_grupy", true, -1, 0.5f, Brak, false, false, false, false},
                      PrzypadekKorbowania{"minus", false, 0, 0.0f, Brak, false, false, false, true},
                      PrzypadekKorbowania{"minus_w_minusie", false, 0, 1.0f, Brak, false, false, false, false},
                      PrzypadekKorbowania{"minus_zawraca", false, 0, 0.3f, 0, true, false, false, true},
                      PrzypadekKorbowania{"minus_nastawiana", false, 0, 0.3f, 0, false, false, false, false}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(CommandsPoints, CrankActsOnTheLeadingSwitchOfAPair)
{
    // The pair starts in the plus end because a crank towards the end already reached is refused,
    // as in minus_w_minusie.
    Para(0, 0.0f);
    m.KorbujZwrMinus(1);
    EXPECT_EQ(Z(0).Rozkaz, 1);
    EXPECT_TRUE(Z(0).Korbowanie);
    EXPECT_EQ(Z(1).Rozkaz, Brak);
    EXPECT_FALSE(Z(1).Korbowanie);
}

// ---- Clamp locks ----

TEST_F(CommandsPoints, LocksGoOnOnlyInAnEndPosition)
{
    // Halfway between the ends, even a request for both locks must add none.
    TSRKZwr& z = Dodaj(0, 0.5f);
    m.ZalozZamekZwr(0, true, true);
    EXPECT_FALSE(z.ZamekPlus);
    EXPECT_FALSE(z.ZamekMinus);

    z.Pol = 0.0f;
    m.ZalozZamekZwr(0, false, false);
    EXPECT_FALSE(z.ZamekPlus);
    EXPECT_FALSE(z.ZamekMinus);
    m.ZalozZamekZwr(0, true, false);  // the open blade
    EXPECT_TRUE(z.ZamekPlus);
    EXPECT_FALSE(z.ZamekMinus);
    m.ZalozZamekZwr(0, false, true);  // the closed blade: locks are only added
    EXPECT_TRUE(z.ZamekPlus);
    EXPECT_TRUE(z.ZamekMinus);

    // Taken off in any position.
    z.Pol = 0.5f;
    m.ZdejmijZamekZwr(0);
    EXPECT_FALSE(z.ZamekPlus);
    EXPECT_FALSE(z.ZamekMinus);

    z.Pol = 1.0f;
    m.ZalozZamekZwr(0, false, true);
    EXPECT_FALSE(z.ZamekPlus);
    EXPECT_TRUE(z.ZamekMinus);
}

TEST_F(CommandsPoints, LocksGoOnAndOffBothSwitchesOfAPair)
{
    // Both start in the minus end; moving only switch 0 off it makes the two positions differ, so
    // the result shows which one the command reads.
    Para(0, 1.0f);
    // The second switch itself is looked at, not the leading one.
    Z(0).Pol = 0.5f;
    m.ZalozZamekZwr(1, true, false);
    EXPECT_TRUE(Z(1).ZamekPlus);
    EXPECT_TRUE(Z(0).ZamekPlus);
    EXPECT_FALSE(Z(0).ZamekMinus);

    Z(0).ZamekMinus = true;  // copied over by the next lock on switch 1
    // With nothing to add, nothing is copied to the partner, so the stray ZamekMinus on switch 0
    // survives this call.
    m.ZalozZamekZwr(1, false, false);
    EXPECT_TRUE(Z(0).ZamekMinus);
    // Switch 1 has only ZamekPlus, and copying its whole lock state to switch 0 erases the
    // ZamekMinus set there by hand.
    m.ZalozZamekZwr(1, true, false);
    EXPECT_FALSE(Z(0).ZamekMinus);

    // Locks went on through switch 1 and come off through switch 0, so either index serves the
    // pair.
    m.ZdejmijZamekZwr(0);
    EXPECT_FALSE(Z(0).ZamekPlus);
    EXPECT_FALSE(Z(1).ZamekPlus);
}

}  // namespace

}  // namespace cmd_points_test
