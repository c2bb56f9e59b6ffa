// Creating trains on a track piece and at a joint, removing them, derailing
// single axles and braking detached wagons, on the demo post.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/timeouts.h"
#include "station/srk.h"
#include "tests/trains/support/records_support.h"

namespace train_create_test {

namespace {

using records_test::Jarzebin;

// Adds nothing of its own: the model m, the lookups Odc, It, Styk and P, the axle count Osie and
// the lists zmiany, przeniesienia, wykolejenia and losy all come from Jarzebin.
class TrainCreate : public Jarzebin {};

TEST_F(TrainCreate, PlacesTheAxlesFiveMetresApartAndCountsThemIn)
{
    // Track 1: piece t1 from x 435 to 765 along y 0, section it1.
    const int32_t t1 = Odc("t1");
    // T is a fraction of the piece length, so distances in metres are divided by dl before they
    // are compared. On a piece of 330 m, 200 m gives about 0.606.
    const float dl = m.FOdc[static_cast<std::size_t>(t1)]->Dlugosc;
    // The composition is read in triples of description, axle count and kind, so this one makes
    // two groups with 4 + 16 = 20 axles.
    const int32_t n = m.FUtworzPoc("IR 1234", "EU07,4,2,wagony pas.,16,0", "3,4", "", t1, 200.0f, false, false,
                                   false, 0.0f, 0.0f, 0.5f);
    ASSERT_EQ(n, 0);
    const TSRKSklad& p = P(n);
    ASSERT_EQ(p.osie.size(), 20u);
    for (std::size_t i = 0; i < p.osie.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.osie[i].Nr, t1);
        EXPECT_EQ(p.osie[i].Rodzaj, 1);
        EXPECT_FALSE(p.osie[i].Odwr);
        // The first axle stands at the given distance and each later one 5 m nearer the piece
        // start. Axle 19 is at 200 - 95 = 105 m, so the whole train still fits on t1.
        EXPECT_NEAR(p.osie[i].T, (200.0f - 5.0f * static_cast<float>(i)) / dl, 1e-6);
        // 635 is the piece start at x 435 plus the 200 m, and axle 19 comes out at x 540.
        EXPECT_NEAR(p.osie[i].x, 635.0 - 5.0 * static_cast<double>(i), 0.01);
        EXPECT_NEAR(p.osie[i].y, 0.0, 1e-9);
    }
    EXPECT_EQ(Osie("it1"), 20);
    EXPECT_FALSE(m.ItWolny(It("it1")));
    EXPECT_FALSE(p.wykolejony);

    ASSERT_EQ(p.grupy.size(), 2u);
    EXPECT_EQ(p.grupy[1].opis, "wagony pas.");
    EXPECT_EQ(p.grupy[0].liczbaOsi, 4);
    EXPECT_EQ(p.grupy[0].rodzaj, 2);
    // The traction group's description got its driver tail.
    EXPECT_EQ(p.grupy[0].opis.rfind("EU07", 0), 0u);
    EXPECT_NE(p.grupy[0].opis, "EU07");
    EXPECT_EQ(p.grupy[1].liczbaOsi, 16);
    // One entry for the joint between two groups; a train of a single group has an empty list.
    EXPECT_EQ(p.sprzegi, std::vector<int16_t>{0});

    EXPECT_EQ(p.nazwa, "IR 1234");
    EXPECT_EQ(p.idw4, "3,4");
    EXPECT_EQ(p.semwyj, "none");
    EXPECT_FLOAT_EQ(p.odj, 0.5f);
    // A traction group of kind 2 and none of kind 1 gives state 3; the table of TrainCreateTryb
    // holds the other cases.
    EXPECT_EQ(p.tryb, 3);
    EXPECT_EQ(p.kier, 0);
    EXPECT_EQ(p.sprSzl, -1);
    EXPECT_EQ(p.gotow, -1);
    EXPECT_FLOAT_EQ(p.km, -100.0f);
    EXPECT_EQ(p.licznikUspok, 20);
    EXPECT_EQ(p.probaHam, 30000);
    EXPECT_EQ(p.tPolec, -1);
    EXPECT_EQ(p.tOdl, -1);
    EXPECT_EQ(p.stykWyjazdu, -1);
    EXPECT_EQ(p.autopolstr, -1);
    // The lower value depends on the shunting flag: it is -3000 here, and 3000 for the train
    // created with that flag in ActivityAndLongTexts.
    EXPECT_EQ(p.wskm, -3000);
    EXPECT_EQ(p.wskk, 3000);
    EXPECT_EQ(p.aktywnosc, 0);
    // The parameters were computed from the groups.
    EXPECT_GT(p.Vm, 0.0f);
    EXPECT_GT(p.masaE, 0.0f);

    // Creation is announced exactly once, with the number of the new train.
    EXPECT_EQ(zmiany, std::vector<int32_t>{0});
    // A fatal check, because the next line goes through this pointer.
    ASSERT_NE(m.FTimeouty, nullptr);
    EXPECT_TRUE(m.FTimeouty->ActiveStr("IR 1234"));
}

TEST_F(TrainCreate, ReversedTrainExtendsTowardsThePieceEnd)
{
    // With the last argument true the axles run up the piece instead of down: 435 + 100 = 535 for
    // the first, then 540, 545 and 550.
    const int32_t n = Utworz("R1", "SM42,4,1", "t1", 100.0f, true);
    ASSERT_EQ(n, 0);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(P(n).osie[i].Odwr);
        EXPECT_NEAR(P(n).osie[i].x, 535.0 + 5.0 * static_cast<double>(i), 0.01);
    }
    // Facing against the piece: the heading points towards its start.
    EXPECT_NEAR(std::cos(P(n).osie[0].kurs), -1.0, 1e-6);
}

// One row of the state table: the composition, the standing flag handed to FUtworzPoc as its
// eighth argument, and the expected tryb.
struct PrzypadekTrybu {
    const char* sklad;
    bool stoi;
    int tryb;
};

class TrainCreateTryb : public Jarzebin, public ::testing::WithParamInterface<PrzypadekTrybu> {};

TEST_P(TrainCreateTryb, StateFollowsTheTractionGroups)
{
    const auto& c = GetParam();
    const int32_t n = m.FUtworzPoc("T", c.sklad, "", "", Odc("t1"), 200.0f, false, c.stoi, false, 0.0f, 0.0f, -1.0f);
    ASSERT_EQ(n, 0);
    EXPECT_EQ(P(n).tryb, c.tryb);
}

// A group of kind 1 gives state 2 wherever it stands in the train, and otherwise a group of kind 2
// gives 3. The standing flag matters only for a train of kind 0 groups alone, where it chooses 1
// over 0. Rows with both flag values keep that rule in view.
INSTANTIATE_TEST_SUITE_P(Sklady, TrainCreateTryb,
                         ::testing::Values(PrzypadekTrybu{"SM42,4,1,EU07,4,2", false, 2},
                                           PrzypadekTrybu{"EU07,4,2,SM42,4,1", true, 2},
                                           PrzypadekTrybu{"EU07,4,2", false, 3},
                                           PrzypadekTrybu{"EU07,4,2,wagony,8,0", true, 3},
                                           PrzypadekTrybu{"wagony,8,0", false, 0},
                                           PrzypadekTrybu{"wagony,8,0", true, 1}));

TEST_F(TrainCreate, AGroupHasAtLeastTwoAxles)
{
    // Requests for one axle and for none are both raised to two instead of being refused, and the
    // axles placed on the track agree with the corrected group count.
    for (const char* sklad : {"wagon,1,0", "wagon,0,0"}) {
        SCOPED_TRACE(sklad);
        const int32_t n = Utworz("W", sklad, "t1", 200.0f);
        // The train of the first round stays in the model, so the second round gets a higher
        // number and the check can't ask for 0.
        ASSERT_GE(n, 0);
        EXPECT_EQ(P(n).grupy.at(0).liczbaOsi, 2);
        EXPECT_EQ(P(n).osie.size(), 2u);
        EXPECT_TRUE(P(n).sprzegi.empty());
    }
}

TEST_F(TrainCreate, RefusesABadPieceOrComposition)
{
    const int32_t t1 = Odc("t1");
    struct Przypadek {
        int32_t odc;
        const char* sklad;
    };
    // The piece index fails just below and just past the valid range. The compositions fail for
    // being empty, for an incomplete triple, for a trailing comma, for a count that is no number,
    // for a kind outside the accepted ones and for too many axles. The last row shows that one
    // good group does not save a train with a broken second one.
    const Przypadek przypadki[] = {
        {-1, "EU07,4,2"},         {static_cast<int32_t>(m.FOdc.size()), "EU07,4,2"},
        {t1, ""},                 {t1, "EU07,4"},
        {t1, "EU07,4,2,"},        {t1, "EU07,x,2"},
        {t1, "EU07,4,7"},         {t1, "EU07,4,-1"},
        {t1, "EU07,400,2"},       {t1, "EU07,4,2,wagony,8"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.sklad);
        EXPECT_EQ(m.FUtworzPoc("X", c.sklad, "", "", c.odc, 100.0f, false, false, false, 0.0f, 0.0f, -1.0f), -1);
    }
    // A refusal must leave no trace: no train, no counted axle and no change reported.
    EXPECT_TRUE(m.FSklady.empty());
    EXPECT_EQ(Osie("it1"), 0);
    EXPECT_TRUE(zmiany.empty());
}

TEST_F(TrainCreate, ActivityAndLongTexts)
{
    // Six characters over the limit, so both texts passed at creation must come back cut to 64.
    const std::string dlugi(70, 'x');
    const int32_t a = m.FUtworzPoc(dlugi, "EU07,4,2", dlugi, "", Odc("t1"), 200.0f, false, false, false, -30.0f,
                                   -30.0f, -1.0f);
    ASSERT_EQ(a, 0);
    // A train created with a speed starts with a non-zero activity, while the one below, created
    // at speed 0, starts with 0.
    EXPECT_EQ(P(a).aktywnosc, 1815000);
    EXPECT_EQ(P(a).wskk, 3000);
    EXPECT_EQ(P(a).nazwa, std::string(64, 'x'));
    EXPECT_EQ(P(a).idw4, std::string(64, 'x'));
    EXPECT_FLOAT_EQ(P(a).v, -30.0f);

    const int32_t b = m.FUtworzPoc("M", "SM42,4,1", "", "S1,S2", Odc("t2b"), 50.0f, false, false, true, 0.0f, 0.0f,
                                   -1.0f);
    ASSERT_EQ(b, 1);
    EXPECT_EQ(P(b).aktywnosc, 0);
    EXPECT_TRUE(P(b).manewr);
    EXPECT_EQ(P(b).wskm, 3000);
    EXPECT_EQ(P(b).semwyj, "S1,S2");
}

// Track 2 begins at x 475, where the crossover p12 (section iz1) ends.
TEST_F(TrainCreate, AxlesBeyondThePieceStartGoOnToTheNextElement)
{
    // The axles fall at 5, 0, -5 and -10 m. The one exactly at 0 still belongs to t2a, and the two
    // negative ones are carried over to p12.
    const int32_t n = Utworz("P", "SM42,4,1", "t2a", 5.0f);
    ASSERT_EQ(n, 0);
    const int32_t p12 = Odc("p12");
    EXPECT_EQ(P(n).osie[0].Nr, Odc("t2a"));
    EXPECT_EQ(P(n).osie[1].Nr, Odc("t2a"));
    EXPECT_EQ(P(n).osie[2].Nr, p12);
    EXPECT_EQ(P(n).osie[3].Nr, p12);
    // The counts follow the piece each axle really stands on, so the train occupies two sections
    // with two axles each.
    EXPECT_EQ(Osie("it2"), 2);
    EXPECT_EQ(Osie("iz1"), 2);
    EXPECT_FALSE(P(n).wykolejony);
    EXPECT_TRUE(wykolejenia.empty());
}

// Siding 4 ends at x 695 without a continuation.
TEST_F(TrainCreate, AxlesBeyondADeadEndLeaveTheTrack)
{
    // Reversed, the axles would stand at 55, 60, 65 and 70 m, and the siding ends between the
    // second and the third.
    const int32_t n = Utworz("D", "wagony,4,0", "t4", 55.0f, true);
    ASSERT_EQ(n, 0);
    EXPECT_EQ(P(n).osie[0].Rodzaj, 1);
    EXPECT_EQ(P(n).osie[1].Rodzaj, 1);
    EXPECT_EQ(P(n).osie[2].Rodzaj, 0);
    EXPECT_EQ(P(n).osie[3].Rodzaj, 0);
    // An axle off the track has Rodzaj 0 and T -1, the same marks that a derailing sets.
    EXPECT_FLOAT_EQ(P(n).osie[3].T, -1.0f);
    EXPECT_TRUE(P(n).wykolejony);
    // One entry for each lost axle, both carrying train number 0. The train is created all the
    // same, and only its two axles on the track are counted.
    EXPECT_EQ(wykolejenia, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Osie("it4"), 2);
}

TEST_F(TrainCreate, AtAJointTheTrainStandsThirtyMetresIn)
{
    const int32_t styk = Styk("JR_BZ");
    const int32_t bz = Odc("Bz_gr");
    const int32_t n = m.DodajPoc("EC 100", "EU07,4,2", "", "", "", false, false, true, false, styk, 100.0f,
                                 80.0f, -1.0f);
    ASSERT_EQ(n, 0);
    const float dl = m.FOdc[static_cast<std::size_t>(bz)]->Dlugosc;
    // The axles stand 30, 35, 40 and 45 m from the piece start. They are reversed, so the first
    // axle is the one nearest to that start and the train faces it.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(P(n).osie[i].Nr, bz);
        EXPECT_TRUE(P(n).osie[i].Odwr);
        EXPECT_NEAR(P(n).osie[i].T, (30.0f + 5.0f * static_cast<float>(i)) / dl, 1e-6);
    }
    // Comes from the eighth argument of DodajPoc; the speed test below passes false there and
    // expects false.
    EXPECT_TRUE(P(n).radioW5);
    EXPECT_FLOAT_EQ(P(n).v, 100.0f);
    EXPECT_FLOAT_EQ(P(n).vZad, 80.0f);
    EXPECT_TRUE(P(n).RozS.empty());
}

TEST_F(TrainCreate, AtAJointTheSpeedIsLimitedToTheConsist)
{
    const int32_t styk = Styk("OL_JR");
    // The limit cuts the size of the speed and keeps its sign, so -200 becomes -120. The 120 comes
    // from the [vm=120] after the vehicle's description.
    for (const float v : {200.0f, -200.0f}) {
        const int32_t n = m.DodajPoc("V", "EU07[vm=120],4,2", "", "", "", false, false, false, false, styk, v, 0.0f,
                                     -1.0f);
        ASSERT_GE(n, 0);
        EXPECT_FLOAT_EQ(P(n).Vm, 120.0f);
        EXPECT_FLOAT_EQ(P(n).v, std::copysign(120.0f, v));
        EXPECT_FALSE(P(n).radioW5);
    }
}

TEST_F(TrainCreate, AtAJointABadJointCreatesNothing)
{
    for (const int32_t styk : {-1, 2, 100}) {
        EXPECT_EQ(m.DodajPoc("X", "EU07,4,2", "", "", "", false, false, false, false, styk, 0.0f, 0.0f, -1.0f), -1);
    }
    EXPECT_TRUE(m.FSklady.empty());
}

TEST_F(TrainCreate, AtAJointAnInvalidBlockGivesAnOrderS)
{
    // The sixth argument marks the block as invalid, and the order S then has to mention SBL.
    const int32_t n = m.DodajPoc("S", "EU07,4,2", "", "", "", true, false, false, false, Styk("JR_BZ"), 0.0f, 0.0f,
                                 -1.0f);
    ASSERT_EQ(n, 0);
    EXPECT_NE(P(n).RozS.find("SBL"), std::string::npos) << P(n).RozS;
}

TEST_F(TrainCreate, AtAJointRestrictionsGiveAnOrderS)
{
    // Restrictions are separated by semicolons, each with a start, an end and a speed. A negative
    // speed is stored as its size with rodzajRozO set, so -20 becomes 20 and true.
    const int32_t n = m.DodajPoc("S", "EU07,4,2", "", "", "12.5 13.25 40;7 7 -20", false, true, false, false,
                                 Styk("JR_BZ"), 0.0f, 0.0f, -1.0f);
    ASSERT_EQ(n, 0);
    ASSERT_EQ(P(n).RozO.size(), 2u);
    EXPECT_FLOAT_EQ(P(n).RozO[0].kmOd, 12.5f);
    EXPECT_FLOAT_EQ(P(n).RozO[0].kmDo, 13.25f);
    EXPECT_FLOAT_EQ(P(n).RozO[0].vOgr, 40.0f);
    EXPECT_FLOAT_EQ(P(n).RozO[1].vOgr, 20.0f);
    EXPECT_TRUE(P(n).RozO[1].rodzajRozO);
    // Set by the seventh argument, which gives no SBL entry in the order S.
    EXPECT_TRUE(P(n).zaj30);
    EXPECT_EQ(P(n).RozS.find("SBL"), std::string::npos);
}

TEST_F(TrainCreate, RemovingMovesTheLastTrainIntoTheHole)
{
    const char* const odcinki[] = {"t1", "t2b", "t4", "Ol_szl", "Bz_szl"};
    // Each train must get the number i, because the removals below address the trains by number.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Utworz("P" + std::to_string(i), "SM42,4,1", odcinki[i], 30.0f), i);
    ASSERT_EQ(Osie("it2"), 4);
    // Drops whatever creation recorded, so that the list holds just what the removal reports.
    przeniesienia.clear();

    m.UsunPoc(1);
    // The removal is reported first, with -1 as the new number, and the move of train 4 into slot
    // 1 second. A listener that keeps data by train number depends on this order.
    EXPECT_EQ(przeniesienia, (std::vector<std::pair<int32_t, int32_t>>{{1, -1}, {4, 1}}));
    ASSERT_EQ(m.FSklady.size(), 4u);
    EXPECT_EQ(P(1).nazwa, "P4");
    EXPECT_EQ(Osie("it2"), 0);
    EXPECT_TRUE(m.ItWolny(It("it2")));

    przeniesienia.clear();
    m.UsunPoc(3);
    // The last train leaves no hole, so no move follows its removal.
    EXPECT_EQ(przeniesienia, (std::vector<std::pair<int32_t, int32_t>>{{3, -1}}));
    EXPECT_EQ(m.FSklady.size(), 3u);

    przeniesienia.clear();
    // Three trains are left, numbered 0 to 2, so 3 is now out of range and is ignored just like
    // -1.
    m.UsunPoc(3);
    m.UsunPoc(-1);
    EXPECT_TRUE(przeniesienia.empty());
    EXPECT_EQ(m.FSklady.size(), 3u);

    m.UsunPoc(0);
    EXPECT_EQ(Osie("it1"), 0);
}

TEST_F(TrainCreate, RemovingEmptiesTheAxleCounterSections)
{
    // The line towards Olszanka is the axle-counter section sOl.
    const int32_t n = Utworz("L", "SM42,4,1,wagony,8,0", "Ol_szl", 300.0f);
    ASSERT_EQ(n, 0);
    EXPECT_EQ(Osie("sOl"), 12);
    m.UsunPoc(n);
    EXPECT_EQ(Osie("sOl"), 0);
    EXPECT_TRUE(m.ItWolny(It("sOl")));
}

TEST_F(TrainCreate, DerailingOneAxleTakesItOutOfItsSection)
{
    const int32_t n = Utworz("W", "wagony,8,0", "t1", 200.0f);
    ASSERT_EQ(n, 0);
    // Sets the next random draw; the axle number -1 below asks for a drawn axle, which is
    // therefore axle 5.
    losy = {5};
    m.FAktualizujItPoc(n, -1);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(P(n).osie[i].Rodzaj, i == 5 ? 0 : 1);
    }
    EXPECT_FLOAT_EQ(P(n).osie[5].T, -1.0f);
    EXPECT_FALSE(P(n).osie[5].Odwr);
    EXPECT_EQ(Osie("it1"), 7);

    // Axle 8 is one past the end, -2 is not the code for a draw, and train 1 does not exist. None
    // of these calls may change the count.
    m.FAktualizujItPoc(n, 8);
    m.FAktualizujItPoc(n, -2);
    m.FAktualizujItPoc(1, 0);
    EXPECT_EQ(Osie("it1"), 7);

    // Removal must skip the derailed axle, which was already subtracted; taking it off twice would
    // leave -1 instead of 0.
    m.UsunPoc(n);
    EXPECT_EQ(Osie("it1"), 0);
}

// An axle derailed inside an axle-counter section leaves its count at once,
// so that the section is free again when the train is gone.
TEST_F(TrainCreate, DerailedAxleDoesNotStayInAnAxleCounterSection)
{
    const int32_t n = Utworz("L", "wagony,8,0", "Ol_szl", 300.0f);
    ASSERT_EQ(n, 0);
    ASSERT_EQ(Osie("sOl"), 8);
    // An axle named directly needs no draw. The count drops from 8 to 7 before any step runs.
    m.FAktualizujItPoc(n, 3);
    EXPECT_EQ(Osie("sOl"), 7);
    m.UsunPoc(n);
    EXPECT_EQ(Osie("sOl"), 0);
}

TEST_F(TrainCreate, WagonsBecomeAStandingConsist)
{
    const int32_t w = Utworz("W", "wagony,8,0", "t1", 200.0f);
    const int32_t l = Utworz("L", "SM42,4,1", "t2b", 50.0f);
    // Only the wagons change to state 1: the locomotive keeps its 2, the unknown number 7 is
    // ignored, and a repeated call on the wagons changes nothing.
    m.ZahamujOdprzeg(w);
    m.ZahamujOdprzeg(l);
    m.ZahamujOdprzeg(7);
    EXPECT_EQ(P(w).tryb, 1);
    EXPECT_EQ(P(l).tryb, 2);
    m.ZahamujOdprzeg(w);
    EXPECT_EQ(P(w).tryb, 1);
}

}  // namespace

}  // namespace train_create_test
