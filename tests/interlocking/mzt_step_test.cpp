// The table interlocking's step: what it reports and in which order, the
// release of routes behind the train, the signal controls with speed steps,
// the line-block signal flags and the substitute signals (Sz).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/attributes.h"

#include "interlocking/mzt.h"
#include "tests/interlocking/support/mzt_support.h"

namespace mzt_step_test {

namespace {

using Zdarzenia = std::vector<std::string>;

// The expected list also fixes the order within a step: switches, crossings, circuits, then
// routes. Signal A is in the table but gives no line, since its control is still at stop.
TEST(MZTKrok, TheFirstStepReportsEveryElementOnce)
{
    TMZT m;
    // Column order sets the indices seen in the reports, counted per kind: switch "1" is ZW 0,
    // switch "2" is ZW 1, and circuit a is It 0.
    TTabelaMZT({{"zwr", "1"}, {"zwr", "2"}, {"przej", "X"}, {"it", "a"}, {"sygn", "A"}, {"sygnp", ""}, {"v", ""}})
        .Wiersz("przeb", "R", {{"1", "+"}, {"sygnp", "A"}, {"v", "40"}})
        .Wczytaj(m);
    TZdarzeniaMZT z;
    z.Podlacz(m);
    m.Krok(100);
    EXPECT_EQ(z.Wez(),
              (Zdarzenia{"ZW 0 10 zmk0 utw0", "ZW 1 10 zmk0 utw0", "Przej 0 010", "It 0 0000", "Przeb 0 00"}));
    // Nothing changed since the first step, so an empty list shows that a step reports changes and
    // not states.
    m.Krok(100);
    EXPECT_TRUE(z.Wez().empty());
    // A step without handlers reports to no one.
    TMZT bez;
    // No TZdarzeniaMZT is attached here. Zm must still be cleared by the step, otherwise the
    // change would stay pending in a model nobody listens to.
    TTabelaMZT({{"zwr", "1"}}).Wczytaj(bez);
    bez.Krok(100);
    EXPECT_FALSE(bez.ZW[0].Zm);
}

// ---- Release behind the train ----

struct PrzypadekZwolnienia {
    const char* Opis;
    // Name of the route under test; the test looks it up, so the rows of the table may be
    // reordered.
    const char* Przeb;
    bool Bzp;                   // the start signal's fault flag of the route's kind
    std::vector<std::pair<int32_t, bool>> Zmiany;  // circuit L0 or L1 and its occupancy, one per step
    // One character per entry of Zmiany, 1 while the route is still held. Both must have the same
    // length or the comparison fails.
    std::string Utw;            // held after each step
};

class MZTZwolnienie : public ::testing::TestWithParam<PrzypadekZwolnienia> {};

// The route is locked and stepped once with free circuits, then each occupancy change gets a step
// of its own, because the release depends on the order in which the model sees the changes. The
// signal is not cleared, so only the occupancy and the fault flag decide.
TEST_P(MZTZwolnienie, ReleasesTheRouteBehindTheMovement)
{
    const PrzypadekZwolnienia& p = GetParam();
    TMZT m;
    TTabelaMZT({{"sygn", "A"}, {"sygn", "M1"}, {"it", "L0"}, {"it", "L1"}, {"sygnp", ""}, {"v", ""}, {"litzw", ""}})
        .Wiersz("przeb", "P2", {{"sygnp", "A"}, {"v", "40"}, {"litzw", "L0 L1"}})
        .Wiersz("przeb", "P1", {{"sygnp", "A"}, {"v", "40"}, {"litzw", "L0"}})
        .Wiersz("przeb", "S1", {{"sygnp", "M1"}, {"v", "m"}, {"litzw", "L0"}})
        .Wiersz("przeb", "S2", {{"sygnp", "M1"}, {"v", "m"}, {"litzw", "L0 L1"}})
        .Wiersz("przeb", "P3", {{"sygnp", "A"}, {"v", "40"}, {"litzw", "L0 L1 A"}})
        .Wczytaj(m);
    int32_t r = -1;
    for (int32_t i = 0; i < m.FLiczbaPrzeb(); ++i) {
        if (m.Przeb[static_cast<std::size_t>(i)].Nazwa == p.Przeb) r = i;
    }
    ASSERT_GE(r, 0);
    // Both flags get the same value, so the cases need not tell whether the route is a train or a
    // shunting one. SygnP is the index of the route's start signal.
    m.UstawBzpSygn(m.Przeb[static_cast<std::size_t>(r)].SygnP, p.Bzp, p.Bzp);
    m.UstawPrzeb(r, true);
    m.Krok(100);
    std::string utw;
    // For P2, L0 occupied gives 1, L1 occupied gives 1, L0 freed while L1 is occupied gives 0, and
    // L1 freed leaves 0: "1100".
    for (const auto& [it, zaj] : p.Zmiany) {
        m.UstawZajIt(it, zaj);
        m.Krok(100);
        utw += m.FPrzebZad(r) ? "1" : "0";
    }
    EXPECT_EQ(utw, p.Utw) << p.Opis;
    // A route released by the train is released whole.
    EXPECT_EQ(m.Przeb[static_cast<std::size_t>(r)].Zmk, m.FPrzebZad(r)) << p.Opis;
}

// A train route over two circuits goes when the first is freed with the second occupied, provided
// they were entered in that order. A shunting route waits for its last circuit to be freed, hence
// "1110" for S2 against "1100" for P2. A raised fault flag, a wrong order, or a train route with
// one or three entries in litzw keeps the route held to the end.
INSTANTIATE_TEST_SUITE_P(
    Tabele, MZTZwolnienie,
    ::testing::Values(
        PrzypadekZwolnienia{"train leaves the first circuit for the second", "P2", false,
                            {{0, true}, {1, true}, {0, false}, {1, false}}, "1100"},
        PrzypadekZwolnienia{"train reaching the second circuit first", "P2", false,
                            {{1, true}, {0, true}, {1, false}, {0, false}}, "1111"},
        PrzypadekZwolnienia{"train with the fault flag", "P2", true, {{0, true}, {1, true}, {0, false}}, "111"},
        PrzypadekZwolnienia{"train with one circuit", "P1", false, {{0, true}, {0, false}}, "11"},
        PrzypadekZwolnienia{"train with three circuits", "P3", false, {{0, true}, {1, true}, {0, false}}, "111"},
        PrzypadekZwolnienia{"shunting over one circuit", "S1", false, {{0, true}, {0, false}}, "10"},
        PrzypadekZwolnienia{"shunting with the fault flag", "S1", true, {{0, true}, {0, false}}, "11"},
        PrzypadekZwolnienia{"shunting over two circuits", "S2", false,
                            {{0, true}, {1, true}, {0, false}, {1, false}}, "1110"},
        PrzypadekZwolnienia{"shunting leaving the first circuit too early", "S2", false,
                            {{0, true}, {0, false}, {1, true}, {1, false}}, "1111"}));

// Only L0 has a requirement in the route's row, so only L0 carries the route's hold as the second
// digit of its report. L1 is merely listed in litzw and reads "1000" when occupied.
TEST(MZTKrok, ARouteReleasedBehindTheTrainIsReportedInTheSameStep)
{
    TMZT m;
    TTabelaMZT({{"sygn", "A"}, {"it", "L0"}, {"it", "L1"}, {"sygnp", ""}, {"v", ""}, {"litzw", ""}})
        .Wiersz("przeb", "P2", {{"L0", "w"}, {"sygnp", "A"}, {"v", "40"}, {"litzw", "L0 L1"}})
        .Wczytaj(m);
    TZdarzeniaMZT z;
    z.Podlacz(m);
    m.UstawPrzeb(0, true);
    m.UstawSygnPrzeb(0, true);
    m.Krok(100);
    z.Wez();
    m.UstawZajIt(0, true);
    m.Krok(100);
    // The occupied circuit takes the train route's signal back to stop; the
    // step after reports the signal.
    EXPECT_EQ(z.Wez(), (Zdarzenia{"It 0 1100"}));
    // The signal is already back at stop in the model after this step, although its control is
    // reported one step later.
    EXPECT_FALSE(m.FSygnPrzeb(0));
    m.UstawZajIt(1, true);
    m.Krok(100);
    EXPECT_EQ(z.Wez(), (Zdarzenia{"It 1 1000", "SterSygn 0 0 0 000"}));
    m.UstawZajIt(0, false);
    m.Krok(100);
    // L0's report, then the release frees L0 and the route.
    EXPECT_EQ(z.Wez(), (Zdarzenia{"It 0 0100", "Przeb 0 00"}));
    // Circuits are reported before routes are released, so L0's lost hold was too late for the
    // previous step and comes out in this one.
    m.Krok(100);
    EXPECT_EQ(z.Wez(), (Zdarzenia{"It 0 0000"}));
}

// ---- Signal controls ----

// A cleared towards C, the line block Bz or no end signal, or shunting; C
// towards D with a speed step that sets C's W20; OA repeats A.
struct TSterowanie {
    // Signal indices, which must follow the sygn columns of the table. OA has no column: the tosp
    // row creates it after the others, which makes it 3.
    enum { A, C, D, OA };
    // Route indices in the order of the przeb rows; the tosp row does not count.
    enum { R1, R2, R3, RM, RC };

    TSterowanie()
    {
        // The sdh cells read as announced speed, limit, W20. With "40,60,1" on R1, C showing 40
        // limits A from 100 to 60 and sets W20, while C showing 100 leaves A at 100. RC's
        // "100,40,1" works the same way from D: 40 limits C to 40, 120 does not.
        TTabelaMZT({{"sygn", "A"}, {"sygn", "C"}, {"sygn", "D"}, {"blin", "Bz"}, {"sygnp", ""}, {"sygnk", ""},
                    {"v", ""}, {"sdh", ""}})
            .Wiersz("tosp", "", {{"A", "OA"}})
            .Wiersz("przeb", "R1", {{"sygnp", "A"}, {"sygnk", "C"}, {"v", "100"}, {"sdh", "40,60,1"}})
            .Wiersz("przeb", "R2", {{"Bz", "wyj"}, {"sygnp", "A"}, {"sygnk", "blin"}, {"v", "100"}})
            .Wiersz("przeb", "R3", {{"sygnp", "A"}, {"sygnk", "vmax"}, {"v", "80"}})
            .Wiersz("przeb", "RM", {{"sygnp", "A"}, {"sygnk", "C"}, {"v", "m"}})
            .Wiersz("przeb", "RC", {{"sygnp", "C"}, {"sygnk", "D"}, {"v", "100"}, {"sdh", "100,40,1"}})
            .Wczytaj(m);
        // Set before the first step, whose reports are then thrown away, so each test starts with
        // an empty list and a line that announces no limit.
        m.UstawBLinStanSyg(0, 2);
        z.Podlacz(m);
        m.Krok(100);
        z.Wez();
    }

    // Locks the route first, then clears its signal, and checks that the clearing was accepted. It
    // makes no step, so the new control is reported only by the caller's next Krok.
    void Wolny(int32_t r)
    {
        m.UstawPrzeb(r, true);
        m.UstawSygnPrzeb(r, true);
        EXPECT_TRUE(m.FSygnPrzeb(r)) << r;
    }

    TMZT m;
    // Declared after m, so it is destroyed before the model it is attached to.
    TZdarzeniaMZT z;
};

TEST(MZTSterowanie, TheEndSignalsAspectAndTheSpeedStepsGiveTheControl)
{
    struct Przypadek {
        int32_t Wysw;  // what C shows
        const char* Ster;
    };
    // The reports read signal, V1, V2 and flags, with W19 and W20 as the first two flags. kMZTVMax
    // and kMZTDrugiZezw are negative codes, yet they must not count as at most 40: both keep V1 at
    // 100 and announce -2. The other codes below 0 announce 0 and do trigger the step.
    const Przypadek przypadki[] = {
        {40, "SterSygn 0 60 40 010"},    // at most 40 announced: limited to 60, W20
        {100, "SterSygn 0 100 100 000"},  // above the step
        {kMZTDrugiZezw, "SterSygn 0 100 -2 000"},
        {kMZTVMax, "SterSygn 0 100 -2 000"},
        {-1, "SterSygn 0 60 0 010"},     // unknown: the next signal counts as at stop
        {kMZTManewr, "SterSygn 0 60 0 010"},  // shunting is no speed either
        {0, "SterSygn 0 60 0 010"},
    };
    for (const Przypadek& p : przypadki) {
        // A fresh model per case; otherwise a case giving the same control as the one before it
        // would report nothing.
        TSterowanie s;
        s.m.UstawSygnWysw(TSterowanie::C, p.Wysw);
        s.Wolny(TSterowanie::R1);
        s.m.Krok(100);
        EXPECT_EQ(s.z.Wez("SterSygn"), (Zdarzenia{p.Ster})) << p.Wysw;
    }
}

TEST(MZTSterowanie, RoutesToTheLineAndWithoutEndSignal)
{
    struct Przypadek {
        uint8_t StanSyg;
        const char* Ster;
    };
    // V1 stays at the route's 100, as R2 has no speed step; the line's state only chooses V2.
    // States 5 and 7 announce stop, but the block is still told that a signal is cleared onto it.
    const Przypadek przypadki[] = {
        {2, "SterSygn 0 100 -2 000"}, {3, "SterSygn 0 100 100 000"}, {4, "SterSygn 0 100 40 000"},
        {5, "SterSygn 0 100 0 000"},  {7, "SterSygn 0 100 0 000"},
    };
    for (const Przypadek& p : przypadki) {
        TSterowanie s;
        s.Wolny(TSterowanie::R2);
        s.m.UstawBLinStanSyg(0, p.StanSyg);
        s.m.Krok(100);
        EXPECT_EQ(s.z.Wez("SterSygn"), (Zdarzenia{p.Ster})) << int(p.StanSyg);
        EXPECT_TRUE(s.m.FSWyjBLin(0));
    }
    TSterowanie vmax;
    vmax.Wolny(TSterowanie::R3);
    // The end "vmax" needs no signal to look at: V1 is the route's 80 and V2 is always the code
    // for no limit.
    vmax.m.Krok(100);
    EXPECT_EQ(vmax.z.Wez("SterSygn"), (Zdarzenia{"SterSygn 0 80 -2 000"}));

    // A new state of the next signal on the line re-derives the signals
    // cleared onto it.
    TSterowanie s;
    s.Wolny(TSterowanie::R2);
    s.m.Krok(100);
    s.z.Wez();
    // The whole list is compared, so the block's own flags must not be reported again: only the
    // control of A has changed.
    s.m.UstawBLinStanSyg(0, 4);
    s.m.Krok(100);
    EXPECT_EQ(s.z.Wez(), (Zdarzenia{"SterSygn 0 100 40 000"}));
}

// C shows 40, but a shunting route announces no speed, so V2 stays 0 and V1 carries the shunting
// code -4.
TEST(MZTSterowanie, AShuntingRouteGivesTheShuntingCodeOnly)
{
    TSterowanie s;
    s.m.UstawSygnWysw(TSterowanie::C, 40);
    s.Wolny(TSterowanie::RM);
    s.m.Krok(100);
    EXPECT_EQ(s.z.Wez("SterSygn"), (Zdarzenia{"SterSygn 0 -4 0 000"}));
}

// OA follows what A shows, not the control A was given. Its V1 is the constant -2, and an unknown
// aspect (-1) becomes 0 in V2.
TEST(MZTSterowanie, ARepeatingSignalShowsItsMainSignal)
{
    TSterowanie s;
    s.m.UstawSygnWysw(TSterowanie::A, 40);
    s.m.Krok(100);
    EXPECT_EQ(s.z.Wez(), (Zdarzenia{"SterSygn 3 -2 40 000"}));
    s.m.UstawSygnWysw(TSterowanie::A, -1);
    s.m.Krok(100);
    EXPECT_EQ(s.z.Wez(), (Zdarzenia{"SterSygn 3 -2 0 000"}));
}

TEST(MZTSterowanie, AChangeOfW19AloneIsReported)
{
    TSterowanie s;
    // C is cleared with a speed step that sets its W20.
    s.m.UstawSygnWysw(TSterowanie::D, 40);
    // D shows 40, which is within RC's step of 100, so C gets 40 with W20. That W20 is what gives
    // A its W19 below.
    s.Wolny(TSterowanie::RC);
    s.m.Krok(100);
    EXPECT_EQ(s.z.Wez("SterSygn"), (Zdarzenia{"SterSygn 1 40 40 010"}));
    // A cleared towards C, which shows proceed without a limit.
    s.m.UstawSygnWysw(TSterowanie::C, kMZTVMax);
    s.Wolny(TSterowanie::R1);
    s.m.Krok(100);
    EXPECT_EQ(s.z.Wez("SterSygn"), (Zdarzenia{"SterSygn 0 100 -2 100"}));
    // C's W20 drops and C shows the other proceed form: A's speeds stay,
    // only its W19 changes.
    s.m.UstawSygnWysw(TSterowanie::D, 120);
    // C's control changes here but its shown aspect does not, and A is not reported in this step.
    // A's W19 goes off once C shows a new aspect.
    s.m.Krok(100);
    EXPECT_EQ(s.z.Wez(), (Zdarzenia{"SterSygn 1 100 120 000"}));
    s.m.UstawSygnWysw(TSterowanie::C, kMZTDrugiZezw);
    s.m.Krok(100);
    EXPECT_EQ(s.z.Wez(), (Zdarzenia{"SterSygn 0 100 -2 000"}));
}

// Only the value "0" suppresses W19; an empty value behaves like "1". C shows 40 and has W20, so A
// reads "60 40 110", or "60 40 010" with the attribute at "0".
TEST(MZTSterowanie, TheW19AttributeZeroKeepsW19Off)
{
    for (const char* w19 : {"", "1", "0"}) {
        TSterowanie s;
        s.m.UstawSygnWysw(TSterowanie::D, 40);
        s.Wolny(TSterowanie::RC);
        s.m.Krok(100);
        // Written before A is cleared, so that the derivation in the next step already finds it.
        AttrSet(s.m.Sygn[TSterowanie::A].Wlasc, "W19", w19, true);
        s.m.UstawSygnWysw(TSterowanie::C, 40);
        s.Wolny(TSterowanie::R1);
        s.m.Krok(100);
        // Clearing the route brings other reports too; the signal's control is the last of them.
        EXPECT_EQ(s.z.Wez().back(), std::string("SterSygn 0 60 40 ") + (std::string(w19) == "0" ? "0" : "1") + "10")
            << w19;
    }
}

// ---- Line-block signal flags ----

TEST(MZTKrok, ClearedSignalsTowardsAndFromTheLineReachTheBlock)
{
    TMZT m;
    TTabelaMZT({{"sygn", "A"}, {"sygn", "C"}, {"blin", "Ol"}, {"sygnp", ""}, {"v", ""}})
        .Wiersz("semwj", "", {{"Ol", "A"}})
        .Wiersz("przeb", "Wj", {{"Ol", "x"}, {"sygnp", "A"}, {"v", "40"}})
        .Wiersz("przeb", "Wyj", {{"Ol", "wyj"}, {"sygnp", "C"}, {"v", "40"}})
        .Wczytaj(m);
    m.UstawBLinMP(0, true);
    m.UstawBLinStanSyg(0, 3);
    TZdarzeniaMZT z;
    z.Podlacz(m);
    m.Krok(100);
    z.Wez();
    m.UstawPrzeb(0, true);
    m.UstawPrzeb(1, true);
    z.Wez();
    m.UstawSygnPrzeb(0, true);
    m.UstawSygnPrzeb(1, true);
    m.Krok(100);
    const Zdarzenia zd = z.Wez();
    // The block's reports close the step, after routes and signals, so the last four are taken.
    // Each changed flag gives its own line followed by a general "BLin 0".
    const Zdarzenia blin(zd.end() - 4, zd.end());
    EXPECT_EQ(blin, (Zdarzenia{"BLin SWj 0 1", "BLin 0", "BLin SWyj 0 1", "BLin 0"}));
    EXPECT_TRUE(m.FSWjBLin(0));
    EXPECT_TRUE(m.FSWyjBLin(0));
    // Only the signal towards the line is taken back, so SWyj drops alone and SWj is not
    // mentioned.
    m.UstawSygnPrzeb(1, false);
    m.Krok(100);
    const Zdarzenia zd2 = z.Wez();
    EXPECT_EQ(Zdarzenia(zd2.end() - 2, zd2.end()), (Zdarzenia{"BLin SWyj 0 0", "BLin 0"}));
}

// ---- Substitute signals ----

class MZTSz : public ::testing::Test {
protected:
    enum { A, B, C, D };

    void SetUp() override
    {
        // A and B share the time group g but have lines of their own, szA and szB; C and D share
        // the line L but not their time. C also takes N1. A acts on the block as the entry signal,
        // B and C as exit signals, and D not at all.
        TTabelaMZT({{"sygn", "A"}, {"sygn", "B"}, {"sygn", "C"}, {"sygn", "D"}, {"blin", "Ol"}, {"no", "N1"}})
            .Wiersz("grsz", "", {{"A", "g"}, {"B", "g"}})
            .Wiersz("lnsz", "", {{"C", "L"}, {"D", "L"}})
            .Wiersz("lno", "", {{"C", "N1"}})
            .Wiersz("semwj", "", {{"Ol", "A"}})
            .Wiersz("lsemwyj", "", {{"Ol", "B C"}})
            .Wczytaj(m);
        z.Podlacz(m);
        m.Krok(100);
        z.Wez();
    }

    // Looks the line up by name so that the tests do not depend on the order of LnSz. An unknown
    // name gives -1, which would show up in the expected strings.
    int32_t Linia(const std::string& Nazwa) const
    {
        for (int32_t i = 0; i < static_cast<int32_t>(m.LnSz.size()); ++i) {
            if (m.FNazwaLnSz(i) == Nazwa) return i;
        }
        return -1;
    }

    TMZT m;
    TZdarzeniaMZT z;
};

TEST_F(MZTSz, SignalsOfAGroupShareTheirTime)
{
    const std::string lnA = std::to_string(Linia("szA"));
    const std::string lnB = std::to_string(Linia("szB"));
    m.UstawSzSygn(A, true);
    EXPECT_FALSE(m.Sygn[A].Sz);
    // Switching on only starts the time; Sz itself comes on in the step. The same step already
    // counts down, leaving A 90000 - 30000 = 60000 ms, which B then takes over instead of a full
    // 90000.
    m.Krok(30000);
    EXPECT_EQ(z.Wez(), (Zdarzenia{"Sz 0 10", "LnSz " + lnA + " 1", "BLin SzWj 0 1", "BLin 0"}));
    EXPECT_TRUE(m.FSzWjBLin(0));
    m.UstawSzSygn(B, true);
    EXPECT_EQ(m.Sygn[B].CzasSz, 60000);
    m.Krok(100);
    EXPECT_EQ(z.Wez(), (Zdarzenia{"Sz 1 10", "LnSz " + lnB + " 1", "BLin SzWyj 0 1", "BLin 0"}));
    // Switching either off stops both.
    m.UstawSzSygn(B, false);
    // The time of both is zeroed at once, but the reports wait for the step and come grouped by
    // signal: all of A's, then all of B's.
    EXPECT_EQ(m.Sygn[A].CzasSz, 0);
    m.Krok(100);
    EXPECT_EQ(z.Wez(), (Zdarzenia{"Sz 0 00", "LnSz " + lnA + " 0", "BLin SzWj 0 0", "BLin 0", "Sz 1 00",
                                  "LnSz " + lnB + " 0", "BLin SzWyj 0 0", "BLin 0"}));
    // Switching on what is on does nothing.
    m.UstawSzSygn(A, true);
    m.Krok(1000);
    z.Wez();
    m.UstawSzSygn(A, true);
    // 90000 less the step of 1000; a restart would show 90000.
    EXPECT_EQ(m.Sygn[A].CzasSz, 89000);
}

TEST_F(MZTSz, TheSzRunsNinetySeconds)
{
    m.UstawSzSygn(D, true);
    m.Krok(1);
    EXPECT_TRUE(m.Sygn[D].Sz);
    // 1 + 89998 leaves 1 ms, so the Sz is still on; the next millisecond brings it to 0 and off.
    m.Krok(89998);
    EXPECT_TRUE(m.Sygn[D].Sz);
    z.Wez();
    m.Krok(1);
    EXPECT_FALSE(m.Sygn[D].Sz);
    EXPECT_EQ(z.Wez(), (Zdarzenia{"Sz 3 00", "LnSz " + std::to_string(Linia("L")) + " 0"}));
    // A step of 0 ms moves no time.
    m.UstawSzSygn(D, true);
    m.Krok(0);
    EXPECT_EQ(m.Sygn[D].CzasSz, 90000);
}

TEST_F(MZTSz, ALineSharedBySignalsIsOnWhileOneOfThemIs)
{
    const std::string l = std::to_string(Linia("L"));
    m.UstawSzSygn(C, true);
    m.Krok(100);
    EXPECT_EQ(z.Wez(), (Zdarzenia{"Sz 2 10", "LnSz " + l + " 1", "BLin SzWyj 0 1", "BLin 0"}));
    m.UstawSzSygn(D, true);
    m.Krok(100);
    // D reports only itself: L is already on because of C, and D is not among the block's signals.
    EXPECT_EQ(z.Wez(), (Zdarzenia{"Sz 3 10"}));
    m.UstawSzSygn(C, false);
    m.Krok(100);
    // L stays on for D, while SzWyj drops because neither B nor C has an Sz any more.
    EXPECT_EQ(z.Wez(), (Zdarzenia{"Sz 2 00", "BLin SzWyj 0 0", "BLin 0"}));
    m.UstawSzSygn(D, false);
    m.Krok(100);
    EXPECT_EQ(z.Wez(), (Zdarzenia{"Sz 3 00", "LnSz " + l + " 0"}));
}

TEST_F(MZTSz, TheSzTakesTheNOPermissionsOfItsSignal)
{
    m.UstawNO(0, true);
    m.Krok(100);
    EXPECT_EQ(z.Wez(), (Zdarzenia{"NO 0 1"}));
    m.UstawSzSygn(C, true);
    m.Krok(100);
    const Zdarzenia zd = z.Wez();
    // The second digit says that the Sz has taken a NO. The permission W is used up and UzytySz
    // holds the NO until the Sz ends.
    EXPECT_EQ(zd.front(), "Sz 2 11");
    EXPECT_FALSE(m.NO[0].W);
    EXPECT_TRUE(m.NO[0].UzytySz);
    // Taken: refused, and the output stays on.
    m.UstawNO(0, true);
    EXPECT_FALSE(m.NO[0].W);
    // Withdrawing has nothing to take back, since W is already off, so the step stays silent.
    m.UstawNO(0, false);
    m.Krok(100);
    EXPECT_TRUE(z.Wez().empty());
    m.UstawSzSygn(C, false);
    m.Krok(100);
    const Zdarzenia zd2 = z.Wez();
    EXPECT_EQ(zd2.front(), "Sz 2 00");
    EXPECT_EQ(zd2.back(), "NO 0 0");
    // With the Sz ended the NO is free again, and a new permission is accepted.
    m.UstawNO(0, true);
    EXPECT_TRUE(m.NO[0].W);
}

}  // namespace

}  // namespace mzt_step_test
