// Signal aspects of the station model: commands to lamps, burnt-lamp
// fallbacks, aspect codes, notifications, flashing phases, indicators,
// crossing warning signals and semaphore arms. Time is driven by hand
// through the signals' substep.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/utils.h"
#include "station/srk.h"

namespace srk_aspects_test {

namespace {

using TLampy = std::array<int32_t, 9>;

// A command to the lamps of a light signal.
struct TRozkaz {
    // Lit is the default, so an empty command {} asks for a lit signal with no proceed: a zpc head
    // then shows red. Cases name only the fields that differ from this.
    bool Zapal = true;
    bool Jazda = false;
    // Speed requests depend on the layout. V100 needs a green lamp after the dash and V60 an
    // orange one, while V40 needs an orange lamp that can be lit. When the head lacks the lamps,
    // the cases expect red instead of a weaker proceed aspect.
    bool V100 = false;
    bool V60 = false;
    bool V40 = false;
    // With Jazda on a zpc head, NastZ gives the green lamp code 3, NastZm gives it 4 and NastPm
    // gives the orange lamp 6. With none of the three set, orange is steady, code 5.
    bool NastZ = false;
    bool NastZm = false;
    bool NastPm = false;
    bool Manewr = false;
    bool Sz = false;
    bool W24 = false;
};

// GoogleTest builds a new fixture object for each test, so every test starts with an empty model
// and its first signal has index 0. Signals are pushed straight into the model's vectors. Tests
// that add a signal per loop pass must use the returned index, not 0.
class SygnalyTest : public ::testing::Test {
protected:
    // Light-signal notifications are withheld while this flag is set, so it is cleared before the
    // tests that expect them. Tests about the withheld state set it again themselves.
    void SetUp() override { m.FPrzelicz = false; }
    // Some tests install a random source that captures their local variables by reference.
    // Dropping it here, which also happens after a failed ASSERT, keeps a later draw from calling
    // into a finished test.
    void TearDown() override { SetRandomSource(nullptr); }

    // Appends a light signal and returns its index. In the layout string each letter is one lamp
    // in order, and the dash takes no index: in "zpcb-w" the w is lamp 4.
    int32_t Sw(const std::string& Nazwa, uint8_t Typ, const std::string& Uklad, float VMax = 0.0f)
    {
        auto s = std::make_unique<TSRKSygnSw>();
        s->Nazwa = Nazwa;
        s->Typ = Typ;
        s->Uklad = Uklad;
        s->VMax = VMax;
        m.FSygnSw.push_back(std::move(s));
        return static_cast<int32_t>(m.FSygnSw.size()) - 1;
    }

    // Appends a semaphore and returns its index. KonfLamp selects which lamps it carries, and 0
    // means that lamp commands light nothing.
    int32_t Ks(uint8_t Typ, float KonfLamp = 0.0f, float VMax = 0.0f)
    {
        auto k = std::make_unique<TSRKSygnKs>();
        k->Typ = Typ;
        k->KonfLamp = KonfLamp;
        k->VMax = VMax;
        m.FSygnKs.push_back(std::move(k));
        return static_cast<int32_t>(m.FSygnKs.size()) - 1;
    }

    // Applies the command at once, with no delay or substep, so the result can be read on the next
    // line. It can also ask for the substitute signal directly through Sz.
    void Lampy(int32_t n, const TRozkaz& r)
    {
        m.FNastawLampySygnSw(n, r.Zapal, r.Jazda, r.V100, r.V60, r.V40, r.NastZ, r.NastZm, r.NastPm, r.Manewr, r.Sz,
                             r.W24);
    }

    // Goes through the delayed command instead: lamps change only when FKrokSygnalow has run the
    // delay down, whereas the W19 and W20 indicators change during the call. Sz in the command is
    // not passed on here; NastawSz sets that.
    void Nastaw(int32_t n, const TRozkaz& r, int32_t Opozn, bool W19 = false, bool W20 = false)
    {
        m.NastawSygnSw(n, r.Zapal, r.Jazda, r.V100, r.V60, r.V40, r.NastZ, r.NastZm, r.NastPm, r.Manewr, W19, W20,
                       r.W24, Opozn, -1);
    }

    TLampy Pokazane(int32_t n)
    {
        TLampy l;
        // The marker -99 is no lamp code, so a slot that the query leaves unwritten cannot pass
        // for a dark lamp (0) or for a lamp that has shown nothing yet (255).
        l.fill(-99);
        m.LampySygnSw(n, l);
        return l;
    }

    TSRKStanSygSw Stan(int32_t n)
    {
        // Starts from default values, so fields the query does not set compare equal to those left
        // out of an expected value.
        TSRKStanSygSw s;
        m.StanSygnSw(n, s);
        return s;
    }

    TSRK m;
};

// ---------------- Commands to lamps and the aspect code ----------------

struct TPrzypadekLamp {
    const char* Opis;
    uint8_t Typ;
    const char* Uklad;
    float VMax;
    TRozkaz Rozkaz;
    // One code per lamp in layout order: 1 red, 2 red flashing, 3 green, 4 green flashing, 5
    // orange, 6 orange flashing, 7 blue, 8 white, 9 white flashing, 10 the W24 lamp. Slots not
    // listed become 0, dark, so {0, 5} means that the second lamp alone is lit.
    TLampy Oczekiwane;
    // Aspect code: 0 for stop, a speed for proceed aspects, -1 when the signal gives no code. A
    // dark main signal also has 0, so the code alone does not prove that red is lit.
    int32_t Kod;
};

// To read a row, take "zpcp-z" with V100 and NastZ: lamps 0 to 4 are z, p, c, p and the z after
// the dash. Green 3 goes to lamp 0, orange 5 to lamp 3 and green 3 to lamp 4, giving {3, 0, 0, 5,
// 3} and code 100. Speeds are capped by VMax, so V40 with VMax 30 gives 30.
const TPrzypadekLamp PrzypadkiLamp[] = {
    {"green for next green, VMax 0 gives 40", 1, "zpc", 0, {.Jazda = true, .NastZ = true}, {3}, 40},
    {"green for next green gives VMax", 1, "zpc", 120, {.Jazda = true, .NastZ = true}, {3}, 120},
    {"green flashing", 1, "zpc", 120, {.Jazda = true, .NastZm = true}, {4}, 120},
    {"orange flashing", 1, "zpc", 120, {.Jazda = true, .NastPm = true}, {0, 6}, 120},
    {"orange for next at stop", 1, "zpc", 120, {.Jazda = true}, {0, 5}, 120},
    {"lit alone: red", 1, "zpc", 120, {}, {0, 0, 1}, 0},
    {"dark", 1, "zpc", 120, {.Zapal = false}, {}, 0},
    {"automatic block signal at stop", 11, "zpc", 120, {}, {0, 0, 1}, 400},
    {"head without red: green for next green", 11, "pz", 80, {.Jazda = true, .NastZ = true}, {0, 3}, 80},
    {"40 with next green on one orange lamp", 1, "zpc", 120, {.V40 = true, .NastZ = true}, {3, 5}, 40},
    {"40 with next at stop on one orange lamp shows red", 1, "zpc", 120, {.V40 = true}, {0, 0, 1}, 0},
    {"40 with next at stop on two orange lamps", 1, "zpcp", 120, {.V40 = true}, {0, 5, 0, 5}, 40},
    {"40 never exceeds VMax", 1, "zpcp", 30, {.V40 = true}, {0, 5, 0, 5}, 30},
    {"100 with green stripe", 1, "zpcp-z", 160, {.V100 = true, .NastZ = true}, {3, 0, 0, 5, 3}, 100},
    {"100 without green stripe shows red", 1, "zpcp", 160, {.V100 = true, .NastZ = true}, {0, 0, 1}, 0},
    {"60 with orange stripe", 1, "zpcp-p", 0, {.V60 = true}, {0, 5, 0, 5, 5}, 60},
    {"60 with green for next and no green lamp shows red", 1, "pcp-p", 160, {.V60 = true, .NastZ = true},
     {0, 1}, 0},
    {"shunting allowed on a main signal", 1, "zpcb", 120, {.Manewr = true}, {0, 0, 0, 8}, 825},
    {"substitute signal with red", 1, "zpcb", 120, {.Sz = true}, {0, 0, 1, 9}, 40},
    {"substitute signal with negative VMax", 1, "zpcb", -120, {.Sz = true}, {0, 0, 1, 9}, 20},
    {"substitute and shunting: red stays", 1, "zpcb", 120, {.Manewr = true, .Sz = true}, {0, 0, 1, 9}, 40},
    {"red and white head: shunting puts red out", 1, "cb", 0, {.Manewr = true}, {0, 8}, 825},
    {"red and white head: substitute wins over shunting", 1, "cb", 0, {.Manewr = true, .Sz = true}, {1, 9}, 40},
    {"red and white head: lit alone", 1, "cb", 0, {}, {1}, 0},
    {"shunting signal lit", 51, "nb", 0, {}, {7}, 800},
    {"shunting signal allows", 51, "nb", 0, {.Manewr = true}, {0, 8}, 825},
    {"blue head without white", 51, "n", 0, {.Manewr = true}, {7}, 800},
    {"distant signal next green", 31, "zp", 0, {.NastZ = true}, {3}, -1},
    {"distant signal next at stop", 31, "zp", 0, {}, {0, 5}, -1},
    {"white-lamp signal always shows its white lamp", 41, "pb", 0, {}, {5, 8}, -1},
    {"white only head on a white-lamp signal", 41, "b", 0, {.Zapal = false}, {8}, -1},
    {"white only head: substitute signal", 1, "b", 0, {.Sz = true}, {9}, 40},
    {"no red, no orange: nothing lit", 1, "z", 0, {.Jazda = true, .NastZ = true}, {}, 0},
    {"W24 lamp with the W request", 1, "zpc-w", 120, {.W24 = true}, {0, 0, 1, 10}, 0},
    {"W24 lamp without the request", 1, "zpc-w", 120, {}, {0, 0, 1, 0}, 0},
    {"a signal valid for no train", 101, "zpc", 120, {.Jazda = true, .NastZ = true}, {3}, -1},
};

TEST_F(SygnalyTest, CommandLightsLampsAndGivesTheCode)
{
    for (const auto& c : PrzypadkiLamp) {
        SCOPED_TRACE(c.Opis);
        const int32_t n = Sw("S", c.Typ, c.Uklad, c.VMax);
        Lampy(n, c.Rozkaz);
        // Lamps and code are checked separately because either can be right without the other: red
        // gives 0 on a main signal but 400 on a block signal of type 11.
        EXPECT_EQ(Pokazane(n), c.Oczekiwane);
        EXPECT_EQ(m.FSygnSw[static_cast<size_t>(n)]->KodSyg, c.Kod);
    }
}

// At most one speed-group flag may be set, and none at stop. VMax is 160 in all rows, above the
// fixed speeds 100, 60 and 40, so the cap cannot blur one group into another.
TEST_F(SygnalyTest, ProceedGroupFlagsFollowTheAspect)
{
    struct {
        const char* Uklad;
        TRozkaz Rozkaz;
        bool VMax, V100, V60, V40;
    } const przypadki[] = {
        {"zpc", {.Jazda = true, .NastZ = true}, true, false, false, false},
        {"zpcp-z", {.V100 = true, .NastZ = true}, false, true, false, false},
        {"zpcp-p", {.V60 = true}, false, false, true, false},
        {"zpcp", {.V40 = true}, false, false, false, true},
        {"zpc", {}, false, false, false, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.Uklad);
        const int32_t n = Sw("S", 1, c.Uklad, 160);
        Lampy(n, c.Rozkaz);
        const TSRKStanSygSw s = Stan(n);
        EXPECT_EQ(s.GrVMax, c.VMax);
        EXPECT_EQ(s.GrV100, c.V100);
        EXPECT_EQ(s.GrV60, c.V60);
        EXPECT_EQ(s.GrV40, c.V40);
    }
}

// This layout has eleven characters, dash included. The command must leave no trace: the commanded
// lamps stay 0 and the shown lamp keeps 255, its value before anything has been shown.
TEST_F(SygnalyTest, LayoutLongerThanTenCharactersIgnoresCommands)
{
    const int32_t n = Sw("S", 1, "zpczpczpc-w");
    Lampy(n, {.Jazda = true, .NastZ = true});
    EXPECT_EQ(m.FSygnSw[0]->LampyZad, (std::array<uint8_t, 9>{}));
    EXPECT_EQ(m.FSygnSw[0]->Lampy[0], 255);
}

TEST_F(SygnalyTest, TenHeadLampsDoNotReachBeyondTheNinth)
{
    // The tenth lamp of a ten-character layout cannot be shown; the red lamp
    // there counts as missing, so the signal has no red to light.
    const int32_t n = Sw("S", 1, "zzzzzzzzzc");
    Lampy(n, {});
    // All zeros rather than 255: unlike the eleven-character layout, this command was accepted and
    // the lamps were set to dark.
    EXPECT_EQ(Pokazane(n), TLampy{});
}

// Lamp codes are given directly and the layout is empty, so the aspect code has to come from the
// lit lamps and the type. Two red codes {1, 2} stay 0 even on type 11, where a single red gives
// 400.
TEST_F(SygnalyTest, SpecialLampsAndDoubleRedCodes)
{
    struct {
        uint8_t Typ;
        TLampy Kody;
        int32_t Kod;
    } const przypadki[] = {
        {1, {11}, 390},
        {1, {1, 2}, 0},
        {11, {1, 2}, 0},  // not turned into 400
        {11, {1}, 400},
        {1, {1, 8}, 825},
        {1, {3, 3}, 40},  // "ZZ"
        {1, {5, 3}, 40},  // "PZ" on a main signal
        {11, {5, 3}, 60},  // "PZ" on a block signal: VMax
        {1, {6, 5, 5}, 60},
        {1, {4, 5, 3}, 60},  // "zPZ": 100, limited by VMax 60
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.Kod);
        const int32_t n = Sw("S", c.Typ, "", 60);
        // The two trailing arguments are the flashing phases for colours and for white; -1 leaves
        // the choice to the clock.
        m.FUstawLampySygnSw(n, c.Kody, -1, -1);
        EXPECT_EQ(m.FSygnSw[static_cast<size_t>(n)]->KodSyg, c.Kod);
    }
}

// The sign of VMax does not reach the proceed code, so -60 gives 60. It does count for the
// substitute signal, where a negative VMax gives 20 instead of 40.
TEST_F(SygnalyTest, NegativeVMaxGivesThePositiveSpeed)
{
    const int32_t n = Sw("S", 1, "zpc", -60);
    Lampy(n, {.Jazda = true, .NastZ = true});
    EXPECT_EQ(m.FSygnSw[static_cast<size_t>(n)]->KodSyg, 60);
}

// W21 holds tens of km/h: 8 turns the proceed code 100 into 80. At stop the code must stay 0,
// since an indicator value may not make a red signal look like proceed.
TEST_F(SygnalyTest, W21ReplacesProceedCodesOnly)
{
    const int32_t n = Sw("S", 1, "zpc", 100);
    m.NastawW21(n, 8, false);
    Lampy(n, {.Jazda = true, .NastZ = true});
    EXPECT_EQ(m.FSygnSw[0]->KodSyg, 80);
    Lampy(n, {});
    EXPECT_EQ(m.FSygnSw[0]->KodSyg, 0);
    // Recomputed at once when the value changes.
    Lampy(n, {.Jazda = true, .NastZ = true});
    // Zero takes the replacement away. The lamps are not commanded again here, so the return from
    // 80 to 100 shows that setting the value recomputes the code by itself.
    m.NastawW21(n, 0, false);
    EXPECT_EQ(m.FSygnSw[0]->KodSyg, 100);
    // Values outside 0..19 change nothing.
    m.NastawW21(n, 20, false);
    // Both neighbours of the range are tried, 20 and -1. The stored value must remain 0 and the
    // code 100.
    m.NastawW21(n, -1, false);
    EXPECT_EQ(m.FSygnSw[0]->W21, 0);
    EXPECT_EQ(m.FSygnSw[0]->KodSyg, 100);
}

// A repeater copies the code of its main signal whenever that code is computed. The value -1 must
// be passed on as well, or a repeater would go on reporting 100 after its main signal lost its
// code.
TEST_F(SygnalyTest, RepeatersTakeTheCodeIncludingNoCode)
{
    const int32_t n = Sw("S", 1, "zpc", 100);
    const int32_t p1 = Sw("S_powt1", 0, "zpc");
    const int32_t p2 = Sw("S_powt2", 0, "zpc");
    m.FSygnSw[0]->Powtarzacze = {p1, p2, 99};  // a bad index is skipped
    Lampy(n, {.Jazda = true, .NastZ = true});
    EXPECT_EQ(m.FSygnSw[1]->KodSyg, 100);
    EXPECT_EQ(m.FSygnSw[2]->KodSyg, 100);
    // Writing the type directly triggers nothing, so the explicit FKodSygnSw call below is what
    // computes -1 for type 101 and hands it to the repeaters.
    m.FSygnSw[0]->Typ = 101;
    m.FKodSygnSw(n);
    EXPECT_EQ(m.FSygnSw[1]->KodSyg, -1);
    EXPECT_EQ(m.FSygnSw[2]->KodSyg, -1);
}

// Type 81 gets its code from which lamps are lit white. Lamps 1, 3 and 5 with code 8 give 781, and
// lamps 0, 3 and 6 give 782. Lamps 2, 3 and 4 give 784 with code 9 but 780 with code 8. In the
// last row lamp 1 is orange and does not count, so lamps 3 and 5 match no pattern and 780 results.
TEST_F(SygnalyTest, LampFieldMasks)
{
    struct {
        TLampy Kody;
        int32_t Kod;
    } const przypadki[] = {
        {{0, 8, 0, 8, 0, 8}, 781},
        {{8, 0, 0, 8, 0, 0, 8}, 782},
        {{0, 0, 0, 8, 8, 0, 8}, 783},
        {{0, 0, 9, 9, 9}, 784},
        {{0, 0, 8, 8, 8}, 780},
        {{0, 5, 0, 8, 0, 8}, 780},  // other colours give no mask character
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.Kod);
        const int32_t n = Sw("T", 81, "");
        m.FUstawLampySygnSw(n, c.Kody, -1, -1);
        EXPECT_EQ(m.FSygnSw[static_cast<size_t>(n)]->KodSyg, c.Kod);
    }
    // The same lamps that give 781 on type 81 give no code on type 82.
    const int32_t ptr = Sw("P", 82, "");
    m.FUstawLampySygnSw(ptr, {0, 8, 0, 8, 0, 8}, -1, -1);
    EXPECT_EQ(m.FSygnSw[static_cast<size_t>(ptr)]->KodSyg, -1);
}

// ---------------- Delays and commands ----------------

TEST_F(SygnalyTest, LampsFollowTheCommandAfterTheDelay)
{
    const int32_t n = Sw("S", 1, "zpc", 100);
    Nastaw(n, {.Jazda = true, .NastZ = true}, 300);
    m.FKrokSygnalow(200);
    EXPECT_EQ(Pokazane(n)[0], 255);  // nothing shown yet
    // The same command with another delay restarts nothing.
    Nastaw(n, {.Jazda = true, .NastZ = true}, 5000);
    // 300 ms less the 200 already run leaves 100. Had the repeated command restarted the countdown
    // this would be 5000, and a caller repeating its command often could hold the lamps back for
    // good.
    EXPECT_EQ(m.FSygnSw[0]->OpoznNastawy, 100);
    m.FKrokSygnalow(100);
    EXPECT_EQ(Pokazane(n), (TLampy{3}));
    EXPECT_EQ(m.FSygnSw[0]->KodSyg, 100);
}

// A countdown of 0 means that nothing is pending, so a zero delay is stored as 1. The lamps
// therefore change in the next substep and not inside the call.
TEST_F(SygnalyTest, ZeroDelayWaitsForTheNextSubstep)
{
    const int32_t n = Sw("S", 1, "zpc");
    Nastaw(n, {.Jazda = true}, 0);
    EXPECT_EQ(m.FSygnSw[0]->OpoznNastawy, 1);
    m.FKrokSygnalow(1);
    EXPECT_EQ(Pokazane(n), (TLampy{0, 5}));
}

TEST_F(SygnalyTest, BadIndexesAreIgnored)
{
    Sw("S", 1, "zpc");
    // With one signal in the model only index 0 is valid, so -1 and 1 are the nearest bad values
    // on either side.
    for (const int32_t n : {-1, 1}) {
        Nastaw(n, {.Jazda = true}, 1);
        m.UstawPrzepalenieSygnSw(n, 0, true);
        m.NastawSz(n, true, true, 0);
        m.NastawW21(n, 5, true);
        m.NastawTOP(n, 1);
        EXPECT_FALSE(m.PrzepalenieSygnSw(n));
        EXPECT_FALSE(m.Przepalenie01SygnSw(n));
        EXPECT_FALSE(m.Przepalenie23SygnSw(n));
        EXPECT_FALSE(m.SygnSwZezwala(n));
        EXPECT_FALSE(m.SzWlaczony(n));
        EXPECT_FALSE(m.SygnSwUkryty(n));
        EXPECT_EQ(m.TypSygnSw(n), -1);
        EXPECT_EQ(m.NrLampySygnSw(n, "z"), -1);
        TLampy l;
        l.fill(-99);
        m.LampySygnSw(n, l);
        // The lamp query leaves its output alone on a bad index. The state query does the same,
        // which is why Stoj is preset to true: the default false could not tell an untouched
        // output from a cleared one.
        EXPECT_EQ(l[0], -99);
        TSRKStanSygSw s;
        s.Stoj = true;
        m.StanSygnSw(n, s);
        EXPECT_TRUE(s.Stoj);
        int32_t odc = 7;
        float odl = 7.0f;
        bool kier = true;
        m.PolozenieSygnSw(n, odc, odl, kier);
        // Unlike the two queries above, the position query does overwrite its outputs, with -1, 0
        // and false. Callers can recognise failure by the -1.
        EXPECT_EQ(odc, -1);
        EXPECT_EQ(odl, 0.0f);
        EXPECT_FALSE(kier);
    }
    // Still idle, so none of the commands sent to the bad indexes landed on the valid signal.
    EXPECT_EQ(m.FSygnSw[0]->OpoznNastawy, 0);
}

// ---------------- Burnt-out lamps ----------------

struct TPrzypadekPrzepalenia {
    const char* Opis;
    uint8_t Typ;
    const char* Uklad;
    TRozkaz Rozkaz;
    // Lamp indexes marked as burnt before the command is given, counted as in the layout without
    // the dash.
    std::vector<int32_t> Przepalone;
    TLampy Oczekiwane;
    int32_t Kod;
};

// When a lamp needed by the aspect is burnt, the whole aspect is given up. For "zpcp-z" at V100,
// lamps 0, 3 and 4 are wanted; with lamp 4 out, lamps 0 and 3 go dark too and red lights instead.
// If the fallback lamp is burnt as well, the head is dark. A burnt lamp that the aspect does not
// use has no effect.
TEST_F(SygnalyTest, BurntLampsFallBackToASaferAspect)
{
    const TPrzypadekPrzepalenia przypadki[] = {
        {"main: green out shows red", 1, "zpc", {.Jazda = true, .NastZ = true}, {0}, {0, 0, 1}, 0},
        {"block signal: green out gives 400", 11, "zpc", {.Jazda = true, .NastZ = true}, {0}, {0, 0, 1}, 400},
        {"main: green and red out is dark", 1, "zpc", {.Jazda = true, .NastZ = true}, {0, 2}, {}, 0},
        {"main: the other green lamp of a 100 aspect goes out too", 1, "zpcp-z", {.V100 = true, .NastZ = true},
         {4}, {0, 0, 1}, 0},
        {"main: red out at stop is dark", 1, "zpc", {}, {2}, {}, 0},
        {"main: an unlit burnt lamp changes nothing", 1, "zpc", {.Jazda = true, .NastZ = true}, {1}, {3}, 100},
        {"main: white shunting lamp out shows red", 1, "zpcb", {.Manewr = true}, {3}, {0, 0, 1}, 0},
        {"main: W24 out with the W request", 1, "zpc-w", {.Jazda = true, .NastZ = true, .W24 = true}, {3},
         {0, 0, 1}, 0},
        {"distant: green out shows orange", 31, "zp", {.NastZ = true}, {0}, {0, 5}, -1},
        {"distant: orange flashing out is dark, its lamp being the fallback", 31, "zp", {.NastPm = true}, {1}, {},
         -1},
        {"shunting: white and blue out is dark", 51, "nb", {.Manewr = true}, {0, 1}, {}, 800},
        {"shunting: white out shows blue", 51, "nb", {.Manewr = true}, {1}, {7}, 800},
        {"other kinds: burnt lamp dark", 41, "pb", {}, {1}, {5}, -1},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        const int32_t n = Sw("S", c.Typ, c.Uklad, 100);
        // The flags are written directly so that the faults exist before the first command. The
        // route through UstawPrzepalenieSygnSw, which reacts on lamps already lit, is covered by
        // other tests.
        for (const int32_t p : c.Przepalone) m.FSygnSw[static_cast<size_t>(n)]->Przepalona[static_cast<size_t>(p)] = true;
        Lampy(n, c.Rozkaz);
        EXPECT_EQ(Pokazane(n), c.Oczekiwane);
        EXPECT_EQ(m.FSygnSw[static_cast<size_t>(n)]->KodSyg, c.Kod);
    }
}

// When W24 was requested together with the substitute signal, losing the W24 lamp must take the
// white lamp out too, leaving plain red and code 0. Without the W24 request the same burnt lamp is
// irrelevant.
TEST_F(SygnalyTest, BurntW24LampPutsTheSubstituteSignalOut)
{
    const int32_t n = Sw("S", 1, "zpcb-w", 100);
    m.NastawSz(n, true, true, -1);
    // NastawSz only records the request, so a substep is needed before the lamps show it.
    m.FKrokSygnalow(10);
    EXPECT_EQ(Pokazane(n), (TLampy{0, 0, 1, 9, 10}));
    EXPECT_EQ(m.FSygnSw[0]->KodSyg, 40);
    // No substep follows: burning a lamp recomputes the shown lamps and the code within the call.
    m.UstawPrzepalenieSygnSw(n, 4, true);
    EXPECT_EQ(Pokazane(n), (TLampy{0, 0, 1}));
    EXPECT_EQ(m.FSygnSw[0]->KodSyg, 0);
    // Without the W24 request the substitute signal stays.
    m.NastawSz(n, true, false, -1);
    m.FKrokSygnalow(10);
    EXPECT_EQ(Pokazane(n), (TLampy{0, 0, 1, 9}));
}

TEST_F(SygnalyTest, BurningAndRepairingLamps)
{
    const int32_t n = Sw("S", 1, "zpc-w", 100);
    Lampy(n, {.Jazda = true, .NastZ = true});
    // The random lamp is drawn from the lamps of the layout (4 without the "-").
    std::vector<int32_t> zakresy;
    // The source receives the number of choices N and returns an index from 0 to N - 1. Returning
    // 0 makes the draw pick lamp 0, the green lamp that is lit at this point.
    SetRandomSource([&](int32_t N) {
        zakresy.push_back(N);
        return 0;
    });
    // Index -1 with true burns one lamp drawn at random. As green was lit, the signal falls back
    // to red immediately.
    m.UstawPrzepalenieSygnSw(n, -1, true);
    EXPECT_EQ(zakresy, std::vector<int32_t>{4});
    EXPECT_TRUE(m.FSygnSw[0]->Przepalona[0]);
    EXPECT_TRUE(m.PrzepalenieSygnSw(n));
    EXPECT_TRUE(m.Przepalenie01SygnSw(n));
    EXPECT_FALSE(m.Przepalenie23SygnSw(n));
    EXPECT_EQ(Pokazane(n), (TLampy{0, 0, 1}));
    // A lamp index outside the layout is ignored.
    m.UstawPrzepalenieSygnSw(n, 4, true);
    // The layout "zpc-w" has lamps 0 to 3, so 4 is the first index outside it even though the
    // array has room for nine.
    EXPECT_FALSE(m.FSygnSw[0]->Przepalona[4]);
    m.UstawPrzepalenieSygnSw(n, 2, true);
    // The two partial queries split the lamps by index: the 01 query looks at lamps 0 and 1, the
    // 23 query at lamps 2 and 3.
    EXPECT_TRUE(m.Przepalenie23SygnSw(n));
    m.UstawPrzepalenieSygnSw(n, 0, false);
    EXPECT_FALSE(m.FSygnSw[0]->Przepalona[0]);
    // Here -1 does not mean a random lamp. Only lamp 2 is still burnt and the source would return
    // 0, so a drawn repair would leave it broken; the cleared state shows that the repair is
    // general.
    m.UstawPrzepalenieSygnSw(n, -1, false);
    EXPECT_FALSE(m.PrzepalenieSygnSw(n));
    // Green returns without a new command, because the commanded aspect is kept while a fallback
    // is shown.
    EXPECT_EQ(Pokazane(n), (TLampy{3}));
}

// For types such as 61 and 81 the number of lamps is fixed by the type, 4 or 7, and the empty
// layout does not matter. For main signals it is the letters of the layout: "zpc-zw" has five.
TEST_F(SygnalyTest, RandomBurntLampRangeByKind)
{
    struct {
        uint8_t Typ;
        const char* Uklad;
        int32_t Zakres;
    } const przypadki[] = {{61, "", 4}, {172, "", 4}, {81, "", 7}, {182, "", 7}, {1, "zpcb", 4}, {1, "zpc-zw", 5}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(static_cast<int>(c.Typ));
        const int32_t n = Sw("S", c.Typ, c.Uklad);
        int32_t zakres = -1;
        SetRandomSource([&](int32_t N) {
            zakres = N;
            // Drawing the last choice checks the upper end of the range: with 7 choices, lamp 6
            // must be burnt.
            return N - 1;
        });
        m.UstawPrzepalenieSygnSw(n, -1, true);
        EXPECT_EQ(zakres, c.Zakres);
        EXPECT_TRUE(m.FSygnSw[static_cast<size_t>(n)]->Przepalona[static_cast<size_t>(c.Zakres - 1)]);
    }
}

// ---------------- Change timers and flashing phases ----------------

TEST_F(SygnalyTest, ChangedLampsGetTheirChangeTimer)
{
    const int32_t n = Sw("S", 1, "zpc", 100);
    Lampy(n, {});
    auto& s = *m.FSygnSw[0];
    // The first command started timers of its own. Clearing them makes sure that the values
    // checked next come from the change from red to green.
    s.CzasZmiany.fill(0);
    Lampy(n, {.Jazda = true, .NastZ = true});
    // Green went from 0 to 3 and red from 1 to 0, so both get 500 ms. Orange was dark before and
    // after, so its timer stays 0.
    EXPECT_EQ(s.CzasZmiany[0], 500);
    EXPECT_EQ(s.CzasZmiany[1], 0);
    EXPECT_EQ(s.CzasZmiany[2], 500);
    m.FKrokSygnalow(300);
    EXPECT_EQ(s.CzasZmiany[0], 200);
    m.FKrokSygnalow(300);
    // 200 ms were left and 300 passed; the timer stops at 0 and does not go negative.
    EXPECT_EQ(s.CzasZmiany[0], 0);

    // A lamp-field signal restarts all nine timers on any change.
    const int32_t t = Sw("T", 81, "");
    m.FUstawLampySygnSw(t, {0, 0, 8, 8, 8}, -1, -1);
    auto& tr = *m.FSygnSw[static_cast<size_t>(t)];
    tr.CzasZmiany.fill(0);
    m.FUstawLampySygnSw(t, {0, 0, 8, 8, 0}, -1, -1);
    // Only lamp 4 changed, from 8 to 0, yet all the timers restart.
    EXPECT_EQ(tr.CzasZmiany, (std::array<int16_t, 9>{500, 500, 500, 500, 500, 500, 500, 500, 500}));
}

// The clock at a given millisecond within the second.
double ZegarMs(int32_t Ms)
{
    // A day number plus the time of day as a fraction of 86400000 ms. The time is 12:00:17 plus
    // Ms, so ZegarMs(700) is 43217700 ms into the day. Whole seconds are constant, and only Ms
    // affects the phases.
    return 45000.0 + (12.0 * 3600000.0 + 17000.0 + Ms) / 86400000.0;
}

// Without a requested phase, the phase is the millisecond of the second plus 500, less 1000 when
// it goes above that: 700 gives 200 and 100 gives 600. A requested phase is reduced the same way,
// 1500 to 500, while FazaZad and FazaSzZad keep the raw request.
TEST_F(SygnalyTest, FlashingPhasesStartWhenALampIsCommanded)
{
    struct {
        int32_t Ms;
        int32_t FazaKol, FazaBiala;
        int16_t Faza, FazaSz;
    } const przypadki[] = {
        {700, -1, -1, 200, 200},
        {500, -1, -1, 1000, 0},  // 1000 stays for the colours, not for white
        {100, -1, -1, 600, 600},
        {100, 300, 1000, 300, 0},
        {100, 1500, 999, 500, 999},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.Ms);
        m.UstawCzas(ZegarMs(c.Ms));
        const int32_t n = Sw("S", 1, "zpcb");
        m.FUstawLampySygnSw(n, {0, 6, 0, 9}, c.FazaKol, c.FazaBiala);
        const auto& s = *m.FSygnSw[static_cast<size_t>(n)];
        EXPECT_EQ(s.Faza, c.Faza);
        EXPECT_EQ(s.FazaSz, c.FazaSz);
        EXPECT_EQ(s.FazaZad, c.FazaKol);
        EXPECT_EQ(s.FazaSzZad, c.FazaBiala);
    }
}

// A phase is chosen anew only if no lamp of its group, colours or white, was flashing under the
// previous command. Otherwise the old phase is kept, so that a change of aspect causes no jump in
// the rhythm.
TEST_F(SygnalyTest, FlashingLampsKeepTheirRhythm)
{
    m.UstawCzas(ZegarMs(100));
    const int32_t n = Sw("S", 1, "zpcb");
    m.FUstawLampySygnSw(n, {0, 6, 0, 9}, -1, -1);
    m.UstawCzas(ZegarMs(400));
    m.FUstawLampySygnSw(n, {4, 0, 0, 9}, -1, -1);
    // The clock moved from 100 to 400, so a new phase would be 900. It stays 600 because the
    // previous command had lamps flashing in both groups.
    EXPECT_EQ(m.FSygnSw[0]->Faza, 600);
    EXPECT_EQ(m.FSygnSw[0]->FazaSz, 600);
    // Red flashing counts among the flashing colours.
    m.FUstawLampySygnSw(n, {0, 0, 2, 0}, -1, -1);
    m.UstawCzas(ZegarMs(800));
    m.FUstawLampySygnSw(n, {0, 0, 1, 0}, -1, -1);
    EXPECT_EQ(m.FSygnSw[0]->Faza, 600);
    // The previous command had flashing red but no flashing white. The colour phase is therefore
    // kept, while the white one is taken from the clock: 800 + 500 - 1000 = 300.
    EXPECT_EQ(m.FSygnSw[0]->FazaSz, 300);
    m.UstawCzas(ZegarMs(900));
    m.FUstawLampySygnSw(n, {0, 0, 0, 0}, -1, -1);
    // The command before this had steady red only, so now the colour phase is renewed too: 900 +
    // 500 - 1000 = 400.
    EXPECT_EQ(m.FSygnSw[0]->Faza, 400);
}

// ---------------- Lamp state and notifications ----------------

TEST_F(SygnalyTest, LampStateFields)
{
    struct {
        uint8_t Typ;
        TLampy Kody;
        TSRKStanSygSw Stan;
    } const przypadki[] = {
        {1, {1}, {.Stoj = true}},
        {1, {0, 5}, {.Zezwala = true, .SamoP = true, .GrVMax = true, .ZezwalaLubPo = true}},
        {1, {4}, {.Zezwala = true, .SamoZ = true, .GrVMax = true, .ZezwalaLubPo = true}},
        {31, {0, 5}, {.SamoOstrz = true, .SamoP = true}},
        {31, {5, 8}, {.SamoOstrz = true, .Biale = true}},
        {31, {6}, {.Zezwala = true, .SamoP = true, .ZezwalaLubPo = true}},
        {1, {1, 9, 10}, {.Stoj = true, .BialeMig = true, .W24 = true}},
        {51, {7, 12}, {.Stoj = true, .Dodatkowe = true}},
        {61, {8, 8}, {}},  // crossing warning signals fill no lamp fields
        {81, {0, 8}, {}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(static_cast<int>(c.Typ));
        const int32_t n = Sw("S", c.Typ, "");
        m.FUstawLampySygnSw(n, c.Kody, -1, -1);
        // Clears any hold-over, so that ZezwalaLubPo depends on the lamps alone in this
        // comparison.
        m.FSygnSw[static_cast<size_t>(n)]->CzasPoZezw = 0;
        EXPECT_EQ(Stan(n), c.Stan);
        EXPECT_EQ(m.SygnSwZezwala(n), c.Stan.Zezwala);
    }
}

// The handler in OnKnSygnSw runs before the subscribers, so each notification adds two entries to
// the log, h first and s second.
TEST_F(SygnalyTest, NotificationsGoToTheHandlerThenSubscribers)
{
    const int32_t n = Sw("S", 1, "zpc", 100);
    std::vector<std::string> log;
    m.OnKnSygnSw = [&](TSRK* Sender, int32_t nr, const TSRKStanSygSw& s) {
        EXPECT_EQ(Sender, &m);
        log.push_back("h" + std::to_string(nr) + (s.Zezwala ? "Z" : "-"));
    };
    m.DodajOnKnSygnSw([&](TSRK*, int32_t nr, const TSRKStanSygSw&) { log.push_back("s" + std::to_string(nr)); });
    Lampy(n, {.Jazda = true, .NastZ = true});
    EXPECT_EQ(log, (std::vector<std::string>{"h0Z", "s0"}));
    // No change, no notification; forced, one.
    m.FAktualizujSygnSw(n, false);
    EXPECT_EQ(log.size(), 2u);
    m.FAktualizujSygnSw(n, true);
    EXPECT_EQ(log.size(), 4u);
    // Nothing while the recalculation is pending.
    m.FPrzelicz = true;
    // The notification is withheld but the work is not: the code drops to 0 at once, and the
    // pending recalculation reports the state later.
    Lampy(n, {});
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(m.FSygnSw[0]->KodSyg, 0);
}

// The flag is set before the commands, so nothing is reported for them. The next model step must
// clear it and report both signals in index order, although their lamps do not change in that
// step.
TEST_F(SygnalyTest, RecalculationOfTheStepReportsEverySignal)
{
    Sw("A", 1, "zpc");
    Sw("B", 51, "nb");
    m.FPrzelicz = true;
    Lampy(0, {});
    Lampy(1, {});
    std::vector<int32_t> zgloszone;
    m.OnKnSygnSw = [&](TSRK*, int32_t nr, const TSRKStanSygSw&) { zgloszone.push_back(nr); };
    uint64_t tick = 1000;
    // Replaces the system clock by a local counter. With the last tick at 1000 and Tempo 1, moving
    // the counter to 1010 makes WykonajKrok see 10 ms of model time.
    SetSRKTickSource([&] { return tick; });
    m.FOstatniTick = 1000;
    m.Tempo = 1.0f;
    tick = 1010;
    m.WykonajKrok();
    // The lambda refers to a local variable, and TearDown restores only the random source, so the
    // tick source has to be put back here.
    SetSRKTickSource(nullptr);
    EXPECT_FALSE(m.FPrzelicz);
    EXPECT_EQ(zgloszone, (std::vector<int32_t>{0, 1}));
}

// Runs a light signal and a semaphore through the public step rather than the substep, so that
// splitting the elapsed time is part of what is checked.
TEST_F(SygnalyTest, TheModelStepDrivesTheSignals)
{
    const int32_t s = Sw("S", 1, "zpc", 100);
    const int32_t k = Ks(0, 2, 60);
    uint64_t tick = 1000;
    SetSRKTickSource([&] { return tick; });
    m.FOstatniTick = 1000;
    m.Tempo = 1.0f;
    Nastaw(s, {.Jazda = true, .NastZ = true}, 400);
    m.NastawSygnKs(k, 1, 1000);
    m.NastawSygnKsStan(k, true, false, false, false, false, false, 100, -1, -1);
    tick += 500;  // two substeps of 250 ms
    m.WykonajKrok();
    SetSRKTickSource(nullptr);
    EXPECT_EQ(Pokazane(s), (TLampy{3}));
    EXPECT_EQ(m.FSygnSw[0]->KodSyg, 100);
    // The arm needs 1000 ms per unit, so 500 ms of model time bring it halfway. The light signal's
    // 400 ms delay runs out in the second substep, the semaphore lamp's 100 ms in the first.
    EXPECT_FLOAT_EQ(m.KatRamieniaSygnKs(k), 0.5f);
    EXPECT_EQ(m.FSygnKs[0]->Lampy[0], 5);
    EXPECT_EQ(m.FSygnKs[0]->CzasZmiany[0], 250);  // set in the first substep, run down in the second
}

// After a proceed aspect ends, ZezwalaLubPo stays true for another 1000 ms. This gives three
// notifications: proceed shown, proceed gone with the hold-over running, and hold-over finished.
TEST_F(SygnalyTest, ProceedHoldOverAfterTheProceedLampsGoOut)
{
    const int32_t n = Sw("S", 1, "zpc", 100);
    std::vector<TSRKStanSygSw> stany;
    m.OnKnSygnSw = [&](TSRK*, int32_t, const TSRKStanSygSw& s) { stany.push_back(s); };
    Nastaw(n, {.Jazda = true}, 10);
    m.FKrokSygnalow(10);
    // ASSERT rather than EXPECT, since the lines below index into the vector and must not run if
    // it is too short.
    ASSERT_EQ(stany.size(), 1u);
    EXPECT_TRUE(stany[0].Zezwala);
    // The full 1000 ms are in store while proceed is shown; the countdown begins only after the
    // lamps go out.
    EXPECT_EQ(m.FSygnSw[0]->CzasPoZezw, 1000);
    EXPECT_TRUE(m.FSygnSw[0]->ZezwJest);
    EXPECT_TRUE(m.FSygnSw[0]->SamoPJest);

    Nastaw(n, {}, 10);
    m.FKrokSygnalow(10);
    ASSERT_EQ(stany.size(), 2u);
    EXPECT_FALSE(stany[1].Zezwala);
    EXPECT_TRUE(stany[1].ZezwalaLubPo);
    // One millisecond short of the end nothing is reported. As 999 + 1 completes the time exactly,
    // the substep in which the lamps went out did not use up any of it.
    m.FKrokSygnalow(999);
    EXPECT_EQ(stany.size(), 2u);
    m.FKrokSygnalow(1);
    ASSERT_EQ(stany.size(), 3u);
    EXPECT_FALSE(stany[2].ZezwalaLubPo);
    m.FKrokSygnalow(1000);
    EXPECT_EQ(stany.size(), 3u);
}

// A distant signal at green counts as Zezwala but starts no hold-over, so its proceed state ends
// together with its lamps.
TEST_F(SygnalyTest, DistantSignalSetsNoHoldOver)
{
    const int32_t n = Sw("S", 31, "zp");
    Lampy(n, {.NastZ = true});
    EXPECT_TRUE(m.SygnSwZezwala(n));
    EXPECT_EQ(m.FSygnSw[0]->CzasPoZezw, 0);
}

// ---------------- Crossing warning signals ----------------

TEST_F(SygnalyTest, CrossingWarningSignalStates)
{
    struct {
        int32_t Stan;
        TLampy Lampy;
        int32_t Kod;
        bool Osp1, Osp2;
    } const przypadki[] = {
        {1, {0, 0, 5, 5}, 380, true, false},
        {2, {8, 8}, -1, false, true},
        {0, {}, 380, false, false},
    };
    const int32_t n = Sw("TOP", 61, "");
    std::vector<std::pair<bool, bool>> zgl;
    int32_t liczbaLista = 0;
    m.OnKnSygnToP = [&](TSRK*, int32_t, bool a, bool b) { zgl.emplace_back(a, b); };
    m.DodajOnKnSygnToP([&](TSRK*, int32_t, bool, bool) { ++liczbaLista; });
    // These signals report through OnKnSygnToP alone, so any call of the general lamp-state
    // handler fails the test.
    m.OnKnSygnSw = [&](TSRK*, int32_t, const TSRKStanSygSw&) { ADD_FAILURE() << "no lamp state for TOP"; };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.Stan);
        // Emptied for each command, so the size check below means exactly one event per change.
        zgl.clear();
        m.NastawTOP(n, c.Stan);
        EXPECT_EQ(Pokazane(n), c.Lampy);
        EXPECT_EQ(m.FSygnSw[0]->KodSyg, c.Kod);
        ASSERT_EQ(zgl.size(), 1u);
        EXPECT_EQ(zgl[0], std::make_pair(c.Osp1, c.Osp2));
    }
    EXPECT_EQ(liczbaLista, 3);
    // Other states are ignored.
    m.NastawTOP(n, 1);
    m.NastawTOP(n, 3);
    EXPECT_EQ(Pokazane(n), (TLampy{0, 0, 5, 5}));
}

// The lamps work in pairs. With lamp 3 burnt, lamp 2 must stay dark as well, because one orange
// lamp alone is no valid picture. The white pair, lamps 0 and 1, still works until one of those
// burns, and then it goes out at once.
TEST_F(SygnalyTest, CrossingWarningSignalBurntLampPutsOutItsPair)
{
    const int32_t n = Sw("TOP", 72, "");
    m.UstawPrzepalenieSygnSw(n, 3, true);
    m.NastawTOP(n, 1);
    EXPECT_EQ(Pokazane(n), TLampy{});
    EXPECT_EQ(m.FSygnSw[0]->KodSyg, 380);
    m.NastawTOP(n, 2);
    EXPECT_EQ(Pokazane(n), (TLampy{8, 8}));
    m.UstawPrzepalenieSygnSw(n, 0, true);
    EXPECT_EQ(Pokazane(n), TLampy{});
}

TEST_F(SygnalyTest, CrossingCommandOnOtherKindsDoesNothing)
{
    // Type 60 lies just below 61, the type that does accept this command.
    for (const uint8_t t : {1, 31, 51, 81, 60}) {
        const int32_t n = Sw("S", t, "zpc");
        m.NastawTOP(n, 2);
        EXPECT_EQ(m.FSygnSw[static_cast<size_t>(n)]->LampyZad, (std::array<uint8_t, 9>{})) << int(t);
    }
}

// Lamps 0 to 6 map to k1 to k7, which are true for code 8 only. Code 9 on the third, fourth or
// fifth lamp sets k3p, k4p or k5p instead: lamp 2 with 9 gives k3 false and k3p true.
TEST_F(SygnalyTest, LampFieldNotification)
{
    const int32_t n = Sw("T", 81, "");
    std::vector<bool> k;
    m.OnKnSygnTr = [&](TSRK*, int32_t, bool k1, bool k2, bool k3, bool k4, bool k5, bool k6, bool k7, bool k3p,
                       bool k4p, bool k5p) { k = {k1, k2, k3, k4, k5, k6, k7, k3p, k4p, k5p}; };
    m.FUstawLampySygnSw(n, {8, 0, 9, 8, 9, 0, 8}, -1, -1);
    EXPECT_EQ(k, (std::vector<bool>{true, false, false, true, false, false, true, true, false, true}));
}

// ---------------- Lamp names, hiding, positions ----------------

TEST_F(SygnalyTest, LampNames)
{
    const int32_t n = Sw("S", 1, "zzpcb-zpw");
    struct {
        const char* Nazwa;
        int32_t Nr;
    } const przypadki[] = {
        {"z", 0}, {"z1", 0}, {"z2", 1}, {"z3", -1}, {"p", 2}, {"c", 3}, {"b", 4}, {"pz", 5}, {"pp", 6},
        {"w", 7}, {"W24", 7}, {"w24", 7}, {"n", -1}, {"p2", -1}, {"z0", -1}, {"", -1}, {"zz", -1},
    };
    for (const auto& c : przypadki) EXPECT_EQ(m.NrLampySygnSw(n, c.Nazwa), c.Nr) << c.Nazwa;
}

// A signal is hidden by its type, as with 0, 10, 50 and 150 here, or by standing on a section
// whose Poziom is 130. A section index that does not exist, 5 in the last row, does not hide it.
TEST_F(SygnalyTest, HiddenSignalsAndPositions)
{
    auto odc = std::make_unique<TSRKOdc>();
    odc->Dlugosc = 200.0f;
    m.FOdc.push_back(std::move(odc));
    auto ukryty = std::make_unique<TSRKOdc>();
    ukryty->Poziom = 130;
    m.FOdc.push_back(std::move(ukryty));

    struct {
        uint8_t Typ;
        int16_t Odc;
        bool Ukryty;
    } const przypadki[] = {{0, 0, true},   {10, 0, true},  {50, 0, true},  {150, 0, true}, {1, 0, false},
                           {60, 0, false}, {61, 0, false}, {81, 0, false}, {1, 1, true},   {31, 5, false}};
    for (const auto& c : przypadki) {
        const int32_t n = Sw("S", c.Typ, "");
        m.FSygnSw[static_cast<size_t>(n)]->PolOdc = {c.Odc, 0.25f, true, 1};
        EXPECT_EQ(m.SygnSwUkryty(n), c.Ukryty) << int(c.Typ) << " " << c.Odc;
        EXPECT_EQ(m.TypSygnSw(n), c.Typ);
    }
    int32_t nr = 0;
    float odl = 0.0f;
    bool kier = false;
    m.PolozenieSygnSw(0, nr, odl, kier);
    EXPECT_EQ(nr, 0);
    // The stored position is a fraction of the section: 0.25 of a length of 200 gives 50.
    EXPECT_FLOAT_EQ(odl, 50.0f);
    EXPECT_TRUE(kier);
}

// ---------------- Indicators ----------------

class WskaznikiTest : public SygnalyTest {
protected:
    // A symbol whose polylines bear the names, and a placed symbol of it
    // bound to light signal n by the kind.
    TSRKSymb& Symbol(const std::string& Rodzaj, int32_t n, const std::vector<std::string>& Elementy)
    {
        // The definition holds the element names and the placed symbol holds their colours. The
        // two are joined through NrSymb, so colouring an element by name has to go through the
        // definition.
        auto def = std::make_unique<TSRKRysSymb>();
        for (const auto& e : Elementy) {
            TSRKRysSymbElemPLinia pl;
            pl.Nazwa = e;
            def->PLinie.push_back(pl);
        }
        const int32_t id = m.FSymbole->Add(std::move(def));
        auto s = std::make_unique<TSRKSymb>();
        s->RodzajPowiaz = Rodzaj;
        s->NrPowiaz = n;
        s->NrSymb = id;
        // Must match the number of polylines in the definition, as element i of the state belongs
        // to polyline i of the definition.
        s->Stan.PLinie.resize(Elementy.size());
        m.FSymb.push_back(std::move(s));
        // The vector stores pointers, so this reference stays valid when later calls add more
        // symbols.
        return *m.FSymb.back();
    }

    int32_t PLinia(const std::string& Nazwa)
    {
        auto l = std::make_unique<TSRKPLinia>();
        l->Nazwa = Nazwa;
        // A marker that is neither the lit white nor the unlit grey, so an untouched polyline can
        // be told from one switched off.
        l->KolorWyp = 0x123456;
        m.FPLinia.push_back(std::move(l));
        return static_cast<int32_t>(m.FPLinia.size()) - 1;
    }

    // 1 lit, 0 unlit, -1 never coloured.
    static int Zapalony(const TSRKSymb& s, size_t i)
    {
        const auto& st = s.Stan.PLinie[i];
        // Brush and pen must both match. If just one of them were set, neither test would hold and
        // the result would be -1, which fails a check for lit as well as one for unlit.
        if (st.KolorPedzla.Kolor == 0xFFFFFF && st.KolorPiora.Kolor == 0xC0C0C0) return 1;
        if (st.KolorPedzla.Kolor == 0x808080 && st.KolorPiora.Kolor == 0x000000) return 0;
        return -1;
    }

    int32_t Wyp(int32_t l) { return m.FPLinia[static_cast<size_t>(l)]->KolorWyp; }
};

TEST_F(WskaznikiTest, W19ColoursTheFirstSymbolAndItsPolyline)
{
    const int32_t n = Sw("S1", 1, "zpc");
    // The arrow stands second here, behind a frame, so the right element can only be found by
    // name; the frame must remain uncoloured.
    TSRKSymb& a = Symbol("W19", n, {"rama", "strz"});
    TSRKSymb& b = Symbol("W19", n, {"strz"});
    TSRKSymb& obcy = Symbol("W20", n, {"strz"});
    const int32_t l = PLinia("S1_W19_strz");
    // No substep is run in this test. The colours must change during the call, though the lamp
    // command waits for its 100 ms.
    Nastaw(n, {}, 100, true, false);
    EXPECT_EQ(Zapalony(a, 1), 1);
    EXPECT_EQ(Zapalony(a, 0), -1);
    // A second W19 symbol of the same signal is left alone, in contrast to W20, where all bound
    // symbols are coloured.
    EXPECT_EQ(Zapalony(b, 0), -1);
    EXPECT_EQ(Zapalony(obcy, 0), -1);
    EXPECT_EQ(Wyp(l), 0xFFFFFF);
    Nastaw(n, {}, 100, false, false);
    EXPECT_EQ(Zapalony(a, 1), 0);
    EXPECT_EQ(Wyp(l), 0x808080);
}

// With two polylines of the same name there is no telling which is meant, so neither is coloured.
TEST_F(WskaznikiTest, PolylineNamesThatAreNotUniqueAreSkipped)
{
    const int32_t n = Sw("S1", 1, "zpc");
    const int32_t l1 = PLinia("S1_W19_strz");
    const int32_t l2 = PLinia("S1_W19_strz");
    Nastaw(n, {}, 100, true, false);
    EXPECT_EQ(Wyp(l1), 0x123456);
    EXPECT_EQ(Wyp(l2), 0x123456);
}

TEST_F(WskaznikiTest, W20ColoursEverySymbolAndBothPolylines)
{
    const int32_t n = Sw("S1", 1, "zpc");
    TSRKSymb& a = Symbol("W20", n, {"strz1", "strz2"});
    // The two names come in the opposite order to the first symbol, so elements matched by
    // position instead of name would still have to be coloured in both places.
    TSRKSymb& b = Symbol("W20", n, {"strz2", "strz1"});
    const int32_t l1 = PLinia("S1_W20_strz1");
    const int32_t l2 = PLinia("S1_W20_strz2");
    Nastaw(n, {}, 100, false, true);
    for (const TSRKSymb* s : {&a, &b}) {
        EXPECT_EQ(Zapalony(*s, 0), 1);
        EXPECT_EQ(Zapalony(*s, 1), 1);
    }
    EXPECT_EQ(Wyp(l1), 0xFFFFFF);
    EXPECT_EQ(Wyp(l2), 0xFFFFFF);
}

// Both names must exist before either polyline is coloured. A second name that occurs twice counts
// as present, so strz1 turns grey in the last step, but with strz2 absent it keeps its marker
// colour.
TEST_F(WskaznikiTest, W20PolylinesNeedBothNames)
{
    const int32_t n = Sw("S1", 1, "zpc");
    const int32_t l1 = PLinia("S1_W20_strz1");
    Nastaw(n, {}, 100, false, true);
    EXPECT_EQ(Wyp(l1), 0x123456);
    // An ambiguous second name still lets the first be coloured.
    PLinia("S1_W20_strz2");
    PLinia("S1_W20_strz2");
    Nastaw(n, {}, 100, false, false);
    EXPECT_EQ(Wyp(l1), 0x808080);
}

// The W19To symbol is lit only while W20 is on and the block signal named in its attribute shows
// proceed. If the name matches no signal, W20 decides alone.
TEST_F(WskaznikiTest, W19RepeaterFollowsW20AndTheBlockSignal)
{
    const int32_t n = Sw("S1", 1, "zpc");
    const int32_t sbl = Sw("S2", 11, "zpc", 100);
    TSRKSymb& to = Symbol("W19To", n, {"strz"});
    AttrSet(to.Atr, "nazwaSemSBL", "S2", true);
    TSRKSymb& samo = Symbol("W19To", n, {"strz"});
    AttrSet(samo.Atr, "nazwaSemSBL", "brak", true);

    Lampy(sbl, {});
    Nastaw(n, {}, 100, false, true);
    EXPECT_EQ(Zapalony(to, 0), 0);  // block signal at stop
    EXPECT_EQ(Zapalony(samo, 0), 1);  // names no signal: W20 alone

    // The block signal's proceed notification refreshes it.
    Lampy(sbl, {.Jazda = true, .NastZ = true});
    // Nothing was sent to S1 since the last check, so this change can only come from the
    // notification of S2.
    EXPECT_EQ(Zapalony(to, 0), 1);
    Lampy(sbl, {});
    EXPECT_EQ(Zapalony(to, 0), 0);
    Lampy(sbl, {.Jazda = true, .NastZ = true});
    Nastaw(n, {}, 100, false, false);
    // S2 is at proceed here, which shows that its state alone is not enough once W20 is off.
    EXPECT_EQ(Zapalony(to, 0), 0);
    EXPECT_EQ(Zapalony(samo, 0), 0);
}

// Mask columns follow segm: a to g, then the leading 1. The digit 1 uses segments e and f, so 11
// is e, f and segm10, "00001101". Value 10 shows the digit 0 with segm10, whereas 0 is blank and
// not a zero.
TEST_F(WskaznikiTest, W21Segments)
{
    struct {
        int32_t V;
        const char* Maska;
    } const przypadki[] = {
        {11, "00001101"}, {10, "11111101"}, {0, "00000000"}, {3, "11110010"}, {19, "11110111"}, {12, "11011011"},
    };
    const std::vector<std::string> segm = {"segma", "segmb", "segmc", "segmd", "segme", "segmf", "segmg", "segm10"};
    const int32_t n = Sw("S1", 1, "zpc");
    TSRKSymb& s = Symbol("W21", n, segm);
    TSRKSymb& drugi = Symbol("W21", n, segm);
    std::vector<int32_t> linie;
    for (const auto& e : segm) linie.push_back(PLinia("S1_W21_" + e));
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.V);
        m.NastawW21(n, c.V, true);
        for (size_t i = 0; i < 8; ++i) {
            const bool bit = c.Maska[i] == '1';
            EXPECT_EQ(Zapalony(s, i), bit ? 1 : 0) << segm[i];
            EXPECT_EQ(Wyp(linie[i]), bit ? 0xFFFFFF : 0x808080) << segm[i];
        }
    }
    // As with W19, only the first symbol bound to the signal is driven.
    EXPECT_EQ(Zapalony(drugi, 0), -1);
    // Without refresh only the value changes.
    m.NastawW21(n, 8, false);
    EXPECT_EQ(m.FSygnSw[0]->W21, 8);
    // The last value drawn was 12, whose digit 2 leaves segmc dark. A drawn 8 would light it, so
    // the unlit segment shows that the picture was not refreshed.
    EXPECT_EQ(Zapalony(s, 2), 0);
}

TEST_F(WskaznikiTest, SubstituteSignalFollowsAtTheNextSubstep)
{
    const int32_t n = Sw("S1", 1, "zpcb", 100);
    Lampy(n, {});
    m.NastawSz(n, true, false, 250);
    // The request is visible to queries at once, while the lamps still show plain red until a
    // substep has run.
    EXPECT_TRUE(m.SzWlaczony(n));
    EXPECT_EQ(m.FSygnSw[0]->FazaSzZad, 250);
    EXPECT_EQ(Pokazane(n), (TLampy{0, 0, 1}));
    m.FKrokSygnalow(1);
    EXPECT_EQ(Pokazane(n), (TLampy{0, 0, 1, 9}));
    // The requested white phase of 250 takes effect together with the lamp; before the substep it
    // was only stored in FazaSzZad.
    EXPECT_EQ(m.FSygnSw[0]->FazaSz, 250);
    EXPECT_EQ(m.FSygnSw[0]->KodSyg, 40);
    m.NastawSz(n, false, false, -1);
    m.FKrokSygnalow(1);
    EXPECT_FALSE(m.SzWlaczony(n));
    EXPECT_EQ(Pokazane(n), (TLampy{0, 0, 1}));
}

// ---------------- Semaphores ----------------

TEST_F(SygnalyTest, SemaphoreArmTargetsAreLimited)
{
    struct {
        uint8_t Typ;
        int32_t Pol;
        int8_t Cel;
    } const przypadki[] = {
        {12, -1, 2}, {12, 5, 2}, {12, -3, 0}, {113, -1, 2}, {0, 2, 1}, {0, -3, -1}, {0, -1, -1}, {11, 1, 1},
    };
    for (const auto& c : przypadki) {
        const int32_t n = Ks(c.Typ);
        m.NastawSygnKs(n, c.Pol, 700);
        EXPECT_EQ(m.FSygnKs[static_cast<size_t>(n)]->RamieZad, c.Cel) << int(c.Typ) << " " << c.Pol;
        EXPECT_EQ(m.FSygnKs[static_cast<size_t>(n)]->CzasRuchu, 700);
    }
}

TEST_F(SygnalyTest, SemaphoreArmMovesAtItsTimePerUnit)
{
    const int32_t n = Ks(0, 0, 60);
    std::vector<float> ruch;
    std::vector<int32_t> styki;
    m.OnRuchSygnKs = [&](TSRK*, int32_t, float p) { ruch.push_back(p); };
    m.OnStykRam = [&](TSRK*, int32_t, int32_t s) { styki.push_back(s); };
    m.NastawSygnKs(n, 1, 1500);
    m.FKrokSygnalow(300);
    // 300 ms at 1500 ms per unit is 0.2, which still counts as arm position 0. The next 300 ms
    // bring 0.4 and position 1.
    EXPECT_FLOAT_EQ(m.KatRamieniaSygnKs(n), 0.2f);
    EXPECT_EQ(m.StanRamieniaSygnKs(n), 0);
    EXPECT_EQ(m.FSygnKs[0]->KodSyg, 0);
    m.FKrokSygnalow(300);
    EXPECT_EQ(m.StanRamieniaSygnKs(n), 1);
    m.FKrokSygnalow(600);
    // After 1200 ms the arm is at 0.8, far enough for the proceed code, which is VMax.
    EXPECT_EQ(m.FSygnKs[0]->KodSyg, 60);
    m.FKrokSygnalow(1000);  // stops exactly at the target
    EXPECT_EQ(m.KatRamieniaSygnKs(n), 1.0f);
    // -2 marks that no target is set. It lies outside the limited targets, so it cannot be
    // mistaken for a position.
    EXPECT_EQ(m.FSygnKs[0]->RamieZad, -2);
    m.FKrokSygnalow(300);  // no target: no movement events
    // Four substeps moved the arm, to 0.2, 0.4, 0.8 and 1.0, and the fifth did not. The contact
    // event came once only, when the position class changed from 0 to 1.
    ASSERT_EQ(ruch.size(), 4u);
    EXPECT_FLOAT_EQ(ruch[1], 0.4f);
    EXPECT_EQ(ruch[3], 1.0f);
    EXPECT_EQ(styki, std::vector<int32_t>{1});
}

TEST_F(SygnalyTest, SemaphoreArmByDistance)
{
    // Falling from 1: 600 ms per unit at first, faster as it falls.
    const int32_t a = Ks(0);
    m.FSygnKs[0]->Ramie = 1.0f;
    // A move time of 0 selects a speed that depends on the arm itself. When falling, a unit takes
    // round(400 * position) + 200 ms: at 1 that is 600, so 60 ms move the arm by 0.1.
    m.NastawSygnKs(a, 0, 0);
    m.FKrokSygnalow(60);
    EXPECT_FLOAT_EQ(m.KatRamieniaSygnKs(a), 0.9f);
    // From 0.9: round(360) + 200 = 560 ms per unit.
    m.FKrokSygnalow(56);
    EXPECT_FLOAT_EQ(m.KatRamieniaSygnKs(a), 0.8f);
    // Rising: 1500 ms per unit.
    const int32_t b = Ks(0);
    m.NastawSygnKs(b, 1, 0);
    m.FKrokSygnalow(150);
    EXPECT_FLOAT_EQ(m.KatRamieniaSygnKs(b), 0.1f);
    // A falling arm arrives well within the time a rising one needs.
    m.FKrokSygnalow(500);
    // The substep also moves every other arm, so this one fell during the 150 ms given to the
    // second arm: from 0.8 at 520 ms per unit to about 0.51. The following 500 ms are more than
    // enough to reach 0, where it stops exactly.
    EXPECT_EQ(m.KatRamieniaSygnKs(a), 0.0f);
    EXPECT_EQ(m.FSygnKs[0]->RamieZad, -2);
}

// The move still happens in a substep, but in a single one whatever its length: 10 ms are enough
// for a full unit.
TEST_F(SygnalyTest, NegativeMoveTimeSetsTheArmAtOnce)
{
    const int32_t n = Ks(0);
    m.NastawSygnKs(n, -1, -100);
    m.FKrokSygnalow(10);
    EXPECT_EQ(m.KatRamieniaSygnKs(n), -1.0f);
    EXPECT_EQ(m.FSygnKs[0]->RamieZad, -2);
}

TEST_F(SygnalyTest, LampFieldSemaphoreGoesToTwoAndShows782)
{
    const int32_t n = Ks(12);
    // For type 12 the target -1 becomes 2. At 1000 ms per unit the arm passes 0.4 (780), 0.6 (781)
    // and 1.6 (782), so the last code appears before the arm has reached its target.
    m.NastawSygnKs(n, -1, 1000);
    m.FKrokSygnalow(400);
    EXPECT_EQ(m.FSygnKs[0]->KodSyg, 780);
    m.FKrokSygnalow(200);
    EXPECT_EQ(m.FSygnKs[0]->KodSyg, 781);
    m.FKrokSygnalow(1000);
    EXPECT_EQ(m.FSygnKs[0]->KodSyg, 782);
    EXPECT_EQ(m.StanRamieniaSygnKs(n), 2);
}

// A raised arm gives VMax without its sign, or ten times WskV when that is set: 4 gives 40 in
// place of 100. Position 0.5 is not yet raised, 0.6 is. A white flashing lamp overrides the arm,
// so type 4 at 1.0 with VMax 100 gives 40, and a negative VMax gives 20.
TEST_F(SygnalyTest, SemaphoreAspectCodes)
{
    struct {
        uint8_t Typ;
        float Ramie;
        float VMax;
        int16_t WskV;
        uint8_t Lampa0;
        int32_t Kod;
    } const przypadki[] = {
        {0, 1.0f, 0, 0, 0, 0},      {0, 1.0f, 60, 0, 0, 60},   {5, 0.6f, -60, 0, 0, 60}, {0, 0.5f, 60, 0, 0, 0},
        {1, -1.0f, 60, 0, 0, 40},   {0, 1.0f, 100, 4, 0, 40},  {0, 0.0f, 100, 4, 0, 0},  {0, 0.0f, 100, 0, 9, 40},
        {0, 0.0f, -100, 0, 9, 20},  {4, 1.0f, 100, 0, 9, 40},  {10, 1.0f, 0, 0, 0, 825}, {10, 0.0f, 0, 0, 0, 0},
        {11, 1.0f, 0, 0, 0, 825},   {11, 0.0f, 0, 0, 0, 800},  {12, 0.0f, 0, 0, 0, 780}, {6, 1.0f, 0, 0, 0, -1},
        {13, 2.0f, 0, 0, 0, -1},    {100, 1.0f, 60, 0, 0, -1},
    };
    for (const auto& c : przypadki) {
        const int32_t n = Ks(c.Typ, 4, c.VMax);
        auto& k = *m.FSygnKs[static_cast<size_t>(n)];
        k.Ramie = c.Ramie;
        k.WskV = c.WskV;
        // Setting the lamps computes the code, so the arm position and WskV must be in place
        // before this call.
        m.FUstawLampySygnKs(n, c.Lampa0, 0, 0, -1, -1);
        EXPECT_EQ(k.KodSyg, c.Kod) << int(c.Typ) << " " << c.Ramie << " " << c.VMax;
        EXPECT_EQ(k.JestSzBiale, c.Lampa0 == 9);
    }
}

// KonfLamp decides which slot serves which purpose. In configuration 5 slot 0 is the white lamp
// and slot 1 is W24, so Sz with W24 gives {9, 10, 0}. In configuration 7 green is slot 1 and
// orange slot 2. Requests for a lamp that the configuration lacks are dropped.
TEST_F(SygnalyTest, SemaphoreLampConfigurations)
{
    struct {
        float Konf;
        bool Zapal, Sz, NastZ, NastZm, NastPm, W24;
        std::array<uint8_t, 3> Lampy;
    } const przypadki[] = {
        {0, true, true, true, true, true, true, {0, 0, 0}},
        {1, true, false, false, false, false, true, {10, 0, 0}},
        {1, true, false, false, false, false, false, {0, 0, 0}},
        {2, true, false, false, false, true, false, {6, 0, 0}},
        {2, true, false, false, false, false, false, {5, 0, 0}},
        {2, false, false, false, false, false, false, {0, 0, 0}},
        {3, true, false, true, false, true, false, {3, 0, 0}},
        {3, true, false, false, true, false, false, {4, 0, 0}},
        {3, true, false, false, false, true, false, {0, 6, 0}},
        {3, true, false, false, false, false, false, {0, 5, 0}},
        {4, true, true, false, false, false, true, {9, 0, 0}},
        {5, true, true, false, false, false, true, {9, 10, 0}},
        {5, true, false, false, false, false, true, {0, 10, 0}},
        {6, true, true, false, false, true, false, {9, 6, 0}},
        {6, true, false, false, false, false, false, {0, 5, 0}},
        {7, true, true, true, false, false, false, {9, 3, 0}},
        {7, true, false, false, false, true, false, {0, 0, 6}},
        {7, true, true, false, false, false, false, {9, 0, 5}},
    };
    for (const auto& c : przypadki) {
        const int32_t n = Ks(0, c.Konf);
        m.FNastawLampySygnKs(n, c.Zapal, c.Sz, c.NastZ, c.NastZm, c.NastPm, c.W24);
        EXPECT_EQ(m.FSygnKs[static_cast<size_t>(n)]->Lampy, c.Lampy) << c.Konf;
    }
    // Only types up to 5 and 100 to 105 have lamps.
    for (const uint8_t t : {6, 12, 106}) {
        // Configuration 1 would light the W24 lamp on an accepted type, so zeros here come from
        // the type alone.
        const int32_t n = Ks(t, 1);
        m.FNastawLampySygnKs(n, true, false, false, false, false, true);
        EXPECT_EQ(m.FSygnKs[static_cast<size_t>(n)]->LampyZad, (std::array<uint8_t, 3>{})) << int(t);
    }
    const int32_t u = Ks(105, 1);
    m.FNastawLampySygnKs(u, true, false, false, false, false, true);
    EXPECT_EQ(m.FSygnKs[static_cast<size_t>(u)]->Lampy[0], 10);
}

TEST_F(SygnalyTest, SemaphoreLampCommandDelayAndNotification)
{
    const int32_t n = Ks(0, 6);
    std::vector<TSRKStanSygKsS> obrazy;
    m.OnKnSygnKsS = [&](TSRK*, int32_t, const TSRKStanSygKsS& s) { obrazy.push_back(s); };
    m.FPrzelicz = true;  // the semaphore event goes out regardless
    m.NastawSygnKsStan(n, true, true, false, false, false, false, 200, -1, -1);
    // The countdown starts at 200 and the substep of 150 leaves 50. The repeated command must not
    // replace that remainder by 5000.
    EXPECT_EQ(m.FSygnKs[0]->OpoznNastawy, 200);
    m.FKrokSygnalow(150);
    // The same command with another delay changes nothing.
    m.NastawSygnKsStan(n, true, true, false, false, false, false, 5000, -1, -1);
    EXPECT_EQ(m.FSygnKs[0]->OpoznNastawy, 50);
    EXPECT_TRUE(obrazy.empty());
    m.FKrokSygnalow(50);
    EXPECT_EQ(m.FSygnKs[0]->Lampy, (std::array<uint8_t, 3>{9, 5, 0}));
    ASSERT_EQ(obrazy.size(), 1u);
    EXPECT_EQ(obrazy[0], (TSRKStanSygKsS{.Ostrz = true, .Inne = false, .Sz = true, .W24 = false}));
    EXPECT_EQ(m.FSygnKs[0]->CzasZmiany, (std::array<int16_t, 3>{500, 500, 500}));
    m.FKrokSygnalow(200);
    EXPECT_EQ(m.FSygnKs[0]->CzasZmiany[0], 300);
    // A phase change alone is a new command.
    m.NastawSygnKsStan(n, true, true, false, false, false, false, 10, 100, -1);
    // The lamps asked for are the same as before; only the requested colour phase went from -1 to
    // 100, and that restarts the countdown.
    EXPECT_EQ(m.FSygnKs[0]->OpoznNastawy, 10);
    m.FAktualizujSygnKs(n, true);
    EXPECT_EQ(obrazy.size(), 2u);
}

// The delay is cut to 32767, the largest signed 16-bit value, as 100000 would not fit such a
// counter. At the other end 0 becomes 1, so that the command is still carried out by the next
// substep.
TEST_F(SygnalyTest, SemaphoreLongDelayIsHeldAtTheLongestCountdown)
{
    const int32_t n = Ks(0, 2);
    m.NastawSygnKsStan(n, true, false, false, false, false, false, 100000, -1, -1);
    EXPECT_EQ(m.FSygnKs[0]->OpoznNastawy, 32767);
    m.NastawSygnKsStan(n, false, false, false, false, false, false, 0, -1, -1);
    EXPECT_EQ(m.FSygnKs[0]->OpoznNastawy, 1);
}

TEST_F(SygnalyTest, SemaphoreBurntLampIsDark)
{
    const int32_t n = Ks(0, 2);
    m.FSygnKs[0]->Przepalona[0] = true;
    m.FNastawLampySygnKs(n, true, false, false, false, false, false);
    // The command is kept although the lamp stays dark, so what was asked for and what is shown
    // can differ.
    EXPECT_EQ(m.FSygnKs[0]->LampyZad[0], 5);
    EXPECT_EQ(m.FSygnKs[0]->Lampy[0], 0);
}

// Ostrz requires a steady orange lamp; green or flashing orange gives Inne. Code 10 in the first
// slot sets only W24, whereas in the second slot beside white it sets Inne as well.
TEST_F(SygnalyTest, SemaphorePicture)
{
    struct {
        std::array<uint8_t, 3> Lampy;
        TSRKStanSygKsS Obraz;
    } const przypadki[] = {
        {{0, 5, 0}, {.Ostrz = true}},
        {{9, 5, 0}, {.Ostrz = true, .Sz = true}},
        {{9, 0, 0}, {.Sz = true}},
        {{10, 0, 0}, {.W24 = true}},
        {{9, 10, 0}, {.Inne = true, .Sz = true, .W24 = true}},
        {{3, 0, 0}, {.Inne = true}},
        {{0, 6, 0}, {.Inne = true}},
        {{0, 0, 0}, {}},
    };
    const int32_t n = Ks(0, 7);
    for (const auto& c : przypadki) {
        m.FUstawLampySygnKs(n, c.Lampy[0], c.Lampy[1], c.Lampy[2], -1, -1);
        EXPECT_EQ(m.ObrazSygnKs(n), c.Obraz) << int(c.Lampy[0]) << int(c.Lampy[1]);
    }
}

TEST_F(SygnalyTest, SemaphoreFlashingPhases)
{
    const int32_t n = Ks(0, 7);
    m.UstawCzas(ZegarMs(500));
    m.FUstawLampySygnKs(n, 9, 6, 0, -1, -1);
    EXPECT_EQ(m.FSygnKs[0]->Faza, 1000);
    // Both phases keep 1000 here, unlike light signals, where the white phase wraps to 0.
    EXPECT_EQ(m.FSygnKs[0]->FazaSz, 1000);
    m.UstawCzas(ZegarMs(0));
    m.FUstawLampySygnKs(n, 9, 5, 0, 300, 400);
    EXPECT_EQ(m.FSygnKs[0]->Faza, 1000);  // kept: a flashing lamp was commanded
    EXPECT_EQ(m.FSygnKs[0]->FazaSz, 1000);
    EXPECT_EQ(m.FSygnKs[0]->FazaZad, 300);
    m.FUstawLampySygnKs(n, 0, 5, 0, 300, 1400);
    // The command before this one had steady orange, so the requested 300 is now taken over, while
    // the white phase waits for one more command.
    EXPECT_EQ(m.FSygnKs[0]->Faza, 300);
    EXPECT_EQ(m.FSygnKs[0]->FazaSz, 1000);  // white was still flashing
    m.FUstawLampySygnKs(n, 0, 5, 0, 300, 1400);
    // No white flashing came before this call, so the request applies: 1400 less 1000 is 400.
    EXPECT_EQ(m.FSygnKs[0]->FazaSz, 400);
}

// Failed arm queries answer -2, outside the range of real positions, and the picture comes back
// with no field set.
TEST_F(SygnalyTest, SemaphoreQueriesWithABadIndex)
{
    Ks(0);
    EXPECT_EQ(m.StanRamieniaSygnKs(1), -2);
    EXPECT_EQ(m.StanRamieniaSygnKs(-1), -2);
    EXPECT_EQ(m.KatRamieniaSygnKs(1), -2.0f);
    EXPECT_EQ(m.ObrazSygnKs(1), TSRKStanSygKsS{});
    m.NastawSygnKs(1, 1, 0);
    m.NastawSygnKsStan(-1, true, true, true, true, true, true, 1, 0, 0);
    // The same value also means that no target is set, so the command sent to index 1 did not
    // reach the only semaphore.
    EXPECT_EQ(m.FSygnKs[0]->RamieZad, -2);
    int32_t odc = 5;
    float odl = 1.0f;
    bool kier = true;
    m.PolozenieSygnKs(1, odc, odl, kier);
    EXPECT_EQ(odc, -1);
    EXPECT_EQ(odl, 0.0f);
    EXPECT_FALSE(kier);
}

// Positions are grouped with limits between 0.2 and 0.25, and between 1.2 and 1.25, so an arm that
// has barely moved still counts as 0. The lower side mirrors the upper: -0.2 is 0 and -0.25 is -1.
TEST_F(SygnalyTest, SemaphoreArmClasses)
{
    const int32_t n = Ks(12);
    const struct {
        float Ramie;
        int32_t Klasa;
    } przypadki[] = {{1.25f, 2}, {1.2f, 1}, {0.25f, 1}, {0.2f, 0}, {-0.2f, 0}, {-0.25f, -1}};
    for (const auto& c : przypadki) {
        m.FSygnKs[0]->Ramie = c.Ramie;
        EXPECT_EQ(m.StanRamieniaSygnKs(n), c.Klasa) << c.Ramie;
    }
}

}  // namespace

}  // namespace srk_aspects_test
