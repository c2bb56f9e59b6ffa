// Written orders O, S and N, the driver's acknowledgement and the readable
// description of a vehicle group.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "station/srk.h"
#include "tests/trains/support/commands_support.h"

namespace cmd_orders_test {

using namespace komendy_test;

namespace {

// Draws answered in order from a list (the last value repeats).
std::function<int32_t(int32_t)> Kolejno(std::vector<int32_t> wartosci)
{
    // The list and the position sit behind shared pointers because std::function copies its
    // target: copies of the lambda then go on through one sequence. The call operator is also
    // const, so a position captured by value could not be advanced.
    auto w = std::make_shared<std::vector<int32_t>>(std::move(wartosci));
    auto i = std::make_shared<std::size_t>(0);
    return [w, i](int32_t) {
        // With {2, 10, 20, 30} the first four calls return these values and any further call
        // returns 30. The list must hold at least one value, since size() - 1 wraps round for an
        // empty one.
        const int32_t r = (*w)[std::min(*i, w->size() - 1)];
        ++*i;
        return r;
    };
}

// Tests share the engine text and the surname pool set here, so a change to either moves the
// expected numbers throughout. The first field of the tail indexes the pool and the next three
// count the orders O, S and N.
class CommandsOrders : public KomendyTest {
protected:
    // The order matters: the tail |3;17;99;5 names index 3, which is Zieliński, and the clamped or
    // drawn indices in the table below rely on the other places.
    void SetUp() override { m.UstawNazwiska({"Nowak", "Kowalski", "Wiśniewski", "Zieliński"}); }

    // A train whose engine carries the driver tail |3;17;99;5.
    int32_t DodajPociag(uint8_t tryb = 2)
    {
        // The engine is group 0, which is why the tests read the raised counter from
        // grupy[0].opis. A fresh train gives number 18 for O, 1 for S (99 wraps) and 6 for N.
        return Dodaj(Pociag({Grupa("EU07-123 [do=Kraków]|3;17;99;5", 4, 2), Grupa("Wagony", 8, 0)}, tryb, 100.0));
    }

    // Goes between the order's text and its number; the expected read-back is text + this + number
    // + a full stop.
    const std::string Zielinski = " Przyjął maszynista Zieliński, numer rozkazu ";
};

// ---- The readable description ----

TEST_F(CommandsOrders, DescriptionOfAGroup)
{
    // With relacja set, the bracketed fields are replaced by readable parts in a fixed order,
    // load, "do", "na", whatever their order in the text; empty fields vanish. Each part brings
    // its own leading space and the one before the bracket stays, hence the double space in "Tdd
    // 123  (do X)". With relacja clear only the driver tail goes.
    struct {
        const char* tekst;
        bool relacja;
        const char* wynik;
    } const przypadki[] = {
        {"Tdd 123 [do=X][lad=1]", true, "Tdd 123  ład. (do X)"},
        {"Tdd 123 [do=X][lad=0]", true, "Tdd 123  pr. (do X)"},
        {"Tdd 123 [do=X][lad=]", true, "Tdd 123  (do X)"},
        {"Tdd 123 [lad=1][na=4][do=X]", true, "Tdd 123  ład. (do X) (na 4)"},
        {"Tdd 123 [do=][na=]", true, "Tdd 123 "},
        {"Tdd 123 [do=X]|3;17;99;5", true, "Tdd 123  (do X)"},
        {"Tdd 123 [do=X]|3;17;99;5", false, "Tdd 123 [do=X]"},
        {"Tdd 123", true, "Tdd 123"},
        // Only a tail of exactly three ';' after the last '|' is cut.
        {"Tdd|3;17", false, "Tdd|3;17"},
        {"Tdd|3;17;1;2;3", false, "Tdd|3;17;1;2;3"},
        {"Tdd|1;2;3;4|x", false, "Tdd|1;2;3;4|x"},
        {"Tdd|x|1;2;3;4", false, "Tdd|x"},
        {"", true, ""},
    };
    for (const auto& c : przypadki) {
        EXPECT_EQ(m.FOpisRelacji(c.tekst, c.relacja), c.wynik) << c.tekst;
        // The old content proves that the overload with an output argument replaces the string,
        // also in the last row, where the result is empty.
        std::string w = "stare";
        m.FOpisRelacji(c.tekst, c.relacja, w);
        EXPECT_EQ(w, c.wynik) << c.tekst;
    }
}

// ---- The driver's acknowledgement ----

struct PrzypadekPotwierdzenia {
    // Becomes part of the generated test name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* nazwa;
    const char* grupa;
    // 0 raises the O counter, 1 the S counter and 2 the N counter; other values, here -1 and 7,
    // raise none.
    int32_t rodzaj;
    std::vector<int32_t> losy;  // the random draws in order
    const char* nowaGrupa;
    // The counter after it was raised, or -1 when no order was counted. The driver's name is then
    // expected to be empty too.
    int32_t numer;
    const char* maszynista;
    // An empty list is a check as well: it demands that a complete tail causes no draw at all.
    std::vector<int32_t> zakresy;  // the draws asked for
};

class CommandsOrdersPotwierdzenie : public CommandsOrders,
                                    public ::testing::WithParamInterface<PrzypadekPotwierdzenia> {};

// Checks one call from four sides: the rewritten group text, the number, the acknowledgement and
// the exact sequence of random draws.
TEST_P(CommandsOrdersPotwierdzenie, CountsTheDriversOrders)
{
    const auto& c = GetParam();
    // Has to exist before the call so that the draws come from the listed answers. An empty list
    // is replaced by a single 0 because Kolejno needs a value to return.
    TLosowanie los(Kolejno(c.losy.empty() ? std::vector<int32_t>{0} : c.losy));
    // The starting values differ from every expected result, so an output the call leaves
    // untouched fails the test.
    std::string ack = "?";
    std::string driver = "?";
    std::string nowa = "?";
    int32_t numer = 0;
    m.FPotwierdzenieRozkazu(c.grupa, c.rodzaj, ack, numer, driver, nowa);
    EXPECT_EQ(nowa, c.nowaGrupa);
    EXPECT_EQ(numer, c.numer);
    EXPECT_EQ(driver, c.maszynista);
    // Without a counted order the acknowledgement shrinks to the full stop alone.
    if (c.numer == -1)
        EXPECT_EQ(ack, ".");
    else
        EXPECT_EQ(ack, " Przyjął maszynista " + std::string(c.maszynista) + ", numer rozkazu " +
                           std::to_string(c.numer) + ".");
    // A missing tail asks for 4 (the size of the pool) and then 99 three times, so a changed order
    // of draws is caught even if the text happens to match.
    EXPECT_EQ(los.Granice, c.zakresy);
}

// A drawn counter is the draw plus one, and the order's own counter is raised after that. In
// bez_ogona the draws 2, 10, 20, 30 give driver 2 and counters 11, 21, 31, and order O then makes
// 12. The index -1 or a text draws a new driver, while -5 is held at 0 and 9 at 3.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, CommandsOrdersPotwierdzenie,
    ::testing::Values(
        PrzypadekPotwierdzenia{"rozkaz_o", "EU07 [do=X]|3;17;99;5", 0, {}, "EU07 [do=X]|3;18;99;5", 18, "Zieliński",
                               {}},
        // 99 + 1 is stored as 1.
        PrzypadekPotwierdzenia{"rozkaz_s", "EU07 [do=X]|3;17;99;5", 1, {}, "EU07 [do=X]|3;17;1;5", 1, "Zieliński",
                               {}},
        PrzypadekPotwierdzenia{"rozkaz_n", "EU07 [do=X]|3;17;99;5", 2, {}, "EU07 [do=X]|3;17;99;6", 6, "Zieliński",
                               {}},
        PrzypadekPotwierdzenia{"inny", "EU07 [do=X]|3;17;99;5", -1, {}, "EU07 [do=X]|3;17;99;5", -1, "", {}},
        // No tail: a random driver and random counters 1 to 99.
        PrzypadekPotwierdzenia{"bez_ogona", "EU07 [do=X]", 0, {2, 10, 20, 30}, "EU07 [do=X]|2;12;21;31", 12,
                               "Wiśniewski", {4, 99, 99, 99}},
        PrzypadekPotwierdzenia{"bez_ogona_inny", "EU07", 7, {1, 0, 98, 4}, "EU07|1;1;99;5", -1, "", {4, 99, 99, 99}},
        // A driver index beyond the pool takes the last surname.
        PrzypadekPotwierdzenia{"indeks_za_duzy", "EU07|9;1;1;1", 1, {}, "EU07|3;1;2;1", 2, "Zieliński", {}},
        PrzypadekPotwierdzenia{"indeks_ujemny", "EU07|-5;1;1;1", 0, {}, "EU07|0;2;1;1", 2, "Nowak", {}},
        PrzypadekPotwierdzenia{"indeks_minus_jeden", "EU07|-1;1;1;1", 0, {1}, "EU07|1;2;1;1", 2, "Kowalski", {4}},
        PrzypadekPotwierdzenia{"indeks_tekst", "EU07|ab;1;1;1", 2, {0}, "EU07|0;1;1;2", 2, "Nowak", {4}},
        // A counter that is not a number: random when it is the order's own.
        PrzypadekPotwierdzenia{"licznik_tekst", "EU07|0;x;5;5", 0, {40}, "EU07|0;42;5;5", 42, "Nowak", {99}},
        PrzypadekPotwierdzenia{"licznik_tekst_inny", "EU07|0;x;5;5", 1, {}, "EU07|0;x;6;5", 6, "Nowak", {}},
        // Empty counters are drawn first, then the order's own is raised.
        PrzypadekPotwierdzenia{"puste_liczniki", "EU07|2;;;", 2, {5, 6, 7}, "EU07|2;6;7;9", 9, "Wiśniewski",
                               {99, 99, 99}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(CommandsOrders, EmptyPoolUsesTheDefaultSurname)
{
    // Every draw answers 0, so the counters start at 1 and order O raises its own to 2.
    TLosowanie los(Najmniejszy);
    // Replaces the four surnames from SetUp; index 0 is still written to the tail although the
    // pool has no entry.
    m.UstawNazwiska({});
    std::string ack, driver, nowa;
    int32_t numer = 0;
    m.FPotwierdzenieRozkazu("EU07", 0, ack, numer, driver, nowa);
    EXPECT_EQ(driver, "Kowalski");
    EXPECT_EQ(nowa, "EU07|0;2;1;1");
    EXPECT_EQ(numer, 2);
    EXPECT_EQ(ack, " Przyjął maszynista Kowalski, numer rozkazu 2.");
}

// ---- Order O ----

TEST_F(CommandsOrders, OrderORecordsGoodLinesAndAcknowledgesOnlyWhenAllAreGood)
{
    // A line needs three fields parted by single spaces, with a point or a comma as the decimal
    // sign. An empty line is skipped and does not count as bad, and words after the third field
    // are ignored. A negative limit sets the flag and is stored as a positive value: -60 gives 60
    // and -0.5 gives 1. One bad line withholds the acknowledgement, yet the good lines stay
    // recorded.
    struct {
        std::vector<std::string> linie;
        std::vector<TSRKRozO> rekordy;
        int32_t numer;
    } const przypadki[] = {
        {{"1.5 3,2 40", "2 3"}, {{1.5f, 3.2f, 40.0f, false, false, false}}, -1},
        {{"1 2 -0.5"}, {{1.0f, 2.0f, 1.0f, true, false, false}}, 18},
        {{"", "4 5 -60", "7 6 30 dalej"},
         {{4.0f, 5.0f, 60.0f, true, false, false}, {7.0f, 6.0f, 30.0f, false, false, false}},
         18},
        {{"1  2 30"}, {}, -1},
        {{"1 2 x", "a 2 3"}, {}, -1},
        {{}, {}, 18},
    };
    for (const auto& c : przypadki) {
        TLosowanie los;
        // A new train for each row starts again from counter 17, so an acknowledged row is always
        // number 18.
        const int32_t n = DodajPociag();
        int32_t numer = 0;
        std::string kto = "?";
        m.RozkazOPoc(n, c.linie, false, "", numer, kto);
        EXPECT_EQ(numer, c.numer);
        EXPECT_EQ(kto, c.numer == -1 ? "" : "Zieliński");
        const TSRKSklad& q = P(n);
        // Stops the test on a wrong size, because the loop below would otherwise index past the
        // end of RozO.
        ASSERT_EQ(q.RozO.size(), c.rekordy.size());
        for (std::size_t i = 0; i < c.rekordy.size(); ++i) {
            EXPECT_EQ(q.RozO[i].kmOd, c.rekordy[i].kmOd);
            EXPECT_EQ(q.RozO[i].kmDo, c.rekordy[i].kmDo);
            EXPECT_EQ(q.RozO[i].vOgr, c.rekordy[i].vOgr);
            EXPECT_EQ(q.RozO[i].rodzajRozO, c.rekordy[i].rodzajRozO);
        }
        // The stored counter must agree with the returned number: a withheld acknowledgement may
        // not use up an order number.
        EXPECT_EQ(q.grupy[0].opis,
                  c.numer == -1 ? "EU07-123 [do=Kraków]|3;17;99;5" : "EU07-123 [do=Kraków]|3;18;99;5");
        // No text: no read-back.
        EXPECT_EQ(q.confr, 0);
        EXPECT_TRUE(q.tekstPowt.empty());
        EXPECT_FALSE(q.zaj20);
    }
}

TEST_F(CommandsOrders, OrderOReadBackAndDictation)
{
    TLosowanie los;
    const int32_t n = DodajPociag();
    // A negative value is a dictation that waits; giving the order turns it into a positive
    // countdown.
    P(n).dykt = -4000;
    int32_t numer = 0;
    std::string kto;
    m.RozkazOPoc(n, {"1 2 40"}, true, "Rozkaz O nr 5", numer, kto);
    const TSRKSklad& q = P(n);
    EXPECT_EQ(numer, 18);
    EXPECT_EQ(kto, "Zieliński");
    EXPECT_TRUE(q.zaj20);
    // 12000 at least, plus up to 4999, plus 8000.
    EXPECT_EQ(q.confr, 24999);
    EXPECT_EQ(q.tekstPowt, "Rozkaz O nr 5" + Zielinski + "18.");
    // Twice the read-back time plus a second draw: 49998 + 4999 = 54997. The default source
    // answers the greatest value below the bound, here 4999 for 5000.
    EXPECT_EQ(q.dykt, 2 * 24999 + 4999);
    // The first draw belongs to the read-back and the second to the dictation; without a waiting
    // dictation the second would not be due.
    EXPECT_EQ(los.Granice, (std::vector<int32_t>{5000, 5000}));
}

TEST_F(CommandsOrders, OrderOWithoutAcknowledgement)
{
    TLosowanie los;
    const int32_t n = DodajPociag();
    int32_t numer = 0;
    std::string kto = "?";
    // The text "-" gives the order silently: the restriction is recorded, but the counter stays at
    // 17 and no driver is named.
    m.RozkazOPoc(n, {"1 2 40"}, false, "-", numer, kto);
    EXPECT_EQ(numer, -1);
    EXPECT_EQ(kto, "");
    EXPECT_EQ(P(n).RozO.size(), 1u);
    EXPECT_EQ(P(n).grupy[0].opis, "EU07-123 [do=Kraków]|3;17;99;5");
    EXPECT_TRUE(P(n).tekstPowt.empty());
    // A waiting dictation is armed from the read-back time, at least 25 s.
    P(n).dykt = -3;
    m.RozkazOPoc(n, {}, false, "-", numer, kto);
    // There is no read-back time to double, so the lower bound of 25000 applies and the draw is
    // added to it.
    EXPECT_EQ(P(n).dykt, 25000 + 4999);
}

TEST_F(CommandsOrders, ReadBackOfALongTextIsHeldInItsField)
{
    TLosowanie los;
    const int32_t n = DodajPociag();
    P(n).dykt = -1;
    const std::string tekst(2000, 'a');
    int32_t numer = 0;
    std::string kto;
    m.RozkazOPoc(n, {}, false, tekst, numer, kto);
    // 60 ms per character would be 132999 ms: the 16-bit countdown is held
    // at its greatest value instead of wrapping round to a short one.
    EXPECT_EQ(P(n).confr, 65535);
    EXPECT_EQ(P(n).tekstPowt, tekst + Zielinski + "18.");
    // The dictation is worked out from the held value, not from 132999, and its result of 136069
    // does not fit in 16 bits, so dykt needs a wider type than confr.
    EXPECT_EQ(P(n).dykt, 2 * 65535 + 4999);

    // Below the limit the time is exact: 60 * 800 + 4999 + 8000.
    P(n).dykt = 0;
    m.RozkazOPoc(n, {}, false, std::string(800, 'b'), numer, kto);
    EXPECT_EQ(P(n).confr, 48000 + 4999 + 8000);
    // Zero means that no dictation waits, so the order must not start one.
    EXPECT_EQ(P(n).dykt, 0);
}

TEST_F(CommandsOrders, TheDriverSitsInTheLeadingTraction)
{
    TLosowanie los;
    // Two traction groups with different drivers and counters stand at the ends, so the result
    // shows which one was asked. The wagon group between them has no tail.
    const int32_t n = Dodaj(Pociag({Grupa("SM42|0;1;1;1", 4, 1), Grupa("W", 4, 0), Grupa("ET22|1;5;5;5", 6, 2)}));
    int32_t numer = 0;
    std::string kto;
    m.RozkazOPoc(n, {}, false, "", numer, kto);
    EXPECT_EQ(kto, "Nowak");
    EXPECT_EQ(numer, 2);
    P(n).kier = -1;
    // With the direction reversed the last traction group leads: its O counter goes from 5 to 6
    // and driver 1 answers.
    m.RozkazOPoc(n, {}, false, "", numer, kto);
    EXPECT_EQ(kto, "Kowalski");
    EXPECT_EQ(numer, 6);
    // The first engine still shows 2 from the earlier order, so each order changes the leading
    // group alone.
    EXPECT_EQ(P(n).grupy[0].opis, "SM42|0;2;1;1");
    EXPECT_EQ(P(n).grupy[2].opis, "ET22|1;6;5;5");

    // Wagons only: the order's effects stay, without an acknowledgement.
    const int32_t w = Dodaj(Pociag({Grupa("W", 4, 0)}));
    m.RozkazOPoc(w, {"1 2 3"}, true, "Rozkaz", numer, kto);
    EXPECT_EQ(numer, -1);
    EXPECT_EQ(kto, "");
    EXPECT_EQ(P(w).RozO.size(), 1u);
    EXPECT_TRUE(P(w).zaj20);
    EXPECT_TRUE(P(w).tekstPowt.empty());
}

TEST_F(CommandsOrders, GroupTextIsCutTo64)
{
    TLosowanie los;
    const std::string opis = std::string(60, 'x') + "|3;17;99;5";
    const int32_t n = Dodaj(Pociag({Grupa(opis, 4, 2)}));
    int32_t numer = 0;
    std::string kto;
    m.RozkazOPoc(n, {}, false, "", numer, kto);
    EXPECT_EQ(numer, 18);
    // The text has 60 + 10 = 70 characters, so the stored one ends in "|3;1". The returned number
    // is still 18, as it is taken before the cut.
    EXPECT_EQ(P(n).grupy[0].opis, (std::string(60, 'x') + "|3;18;99;5").substr(0, 64));
}

TEST_F(CommandsOrders, OrdersRefuseBadInactiveAndDerailedTrains)
{
    TLosowanie los;
    const int32_t nieczynny = DodajPociag(1);
    const int32_t wykolejony = DodajPociag(2);
    P(wykolejony).wykolejony = true;
    // The two trains have the indices 0 and 1, so -1 and 2 test both sides of the range.
    for (const int32_t n : {nieczynny, wykolejony, -1, 2}) {
        // Guards the access to P(n), which the two invalid indices must not reach.
        const bool jest = n >= 0 && n < static_cast<int32_t>(m.FSklady.size());
        // A picture of the whole train taken before the orders; comparing it afterwards also
        // catches a change in fields not checked one by one.
        const std::string przed = jest ? Obraz(P(n)) : "";
        // Set again before each order, so that every refusal has to write -1 and an empty name
        // itself.
        int32_t numer = 5;
        std::string kto = "?";
        m.RozkazOPoc(n, {"1 2 3"}, true, "Tekst", numer, kto);
        EXPECT_EQ(numer, -1);
        EXPECT_EQ(kto, "");
        numer = 5;
        kto = "?";
        m.RozkazSPoc(n, "S1", true, true, false, true, true, {"1 2 3"}, "Tekst", true, numer, kto);
        EXPECT_EQ(numer, -1);
        EXPECT_EQ(kto, "");
        numer = 5;
        kto = "?";
        m.RozkazNPoc(n, "S1", true, true, false, true, {"1 2 3"}, "Tekst", true, numer, kto);
        EXPECT_EQ(numer, -1);
        EXPECT_EQ(kto, "");
        m.DodajPostojPoc(n, false, 1.0f, 2.0f, true);
        if (jest) {
            EXPECT_EQ(Obraz(P(n)), przed);
        }
    }
    // Refusal comes before any draw, so a rejected order does not shift the random sequence.
    EXPECT_TRUE(los.Granice.empty());
}

// ---- Orders S and N ----

TEST_F(CommandsOrders, OrderSGrantsSignals)
{
    TLosowanie los;
    const int32_t n = DodajPociag();
    int32_t numer = 0;
    std::string kto;
    // The flags are, in order: invalidate the block signals, automatic start, wait for Rd1, and
    // two track permissions. After the restrictions and the text comes the timed reading.
    m.RozkazSPoc(n, "S1", false, false, false, false, false, {}, "", false, numer, kto);
    EXPECT_EQ(P(n).RozSOczek, ",S1,");
    EXPECT_EQ(P(n).rcount, 1);
    EXPECT_EQ(numer, 1);  // the S counter 99 wraps to 1
    EXPECT_EQ(P(n).grupy[0].opis, "EU07-123 [do=Kraków]|3;17;1;5");

    // Granted again: the list stays, the reading is armed anew.
    P(n).rcount = 0;
    // Signals are compared without regard to case, so "s1" matches S1 and is not added twice.
    m.RozkazSPoc(n, "s1", false, false, false, false, false, {}, "", false, numer, kto);
    EXPECT_EQ(P(n).RozSOczek, ",S1,");
    EXPECT_EQ(P(n).rcount, 1);
    EXPECT_EQ(numer, 2);

    m.RozkazSPoc(n, "S2, S3", false, false, false, false, false, {}, "", false, numer, kto);
    EXPECT_EQ(P(n).RozSOczek, ",S1,S2,S3,");
    // Granted signals remain in the pending list; nothing goes to RozS at this point.
    EXPECT_TRUE(P(n).RozS.empty());
}

TEST_F(CommandsOrders, SignalListKeepsCaseAndLosesSpaces)
{
    // The list is kept with a comma at both ends. Spaces are removed and empty entries dropped,
    // and a new signal keeps its case. An order without signals leaves rcount at 0, but a repeated
    // signal still arms the reading.
    struct {
        const char* przed;
        const char* sygnaly;
        const char* po;
        int32_t rcount;
    } const przypadki[] = {
        {"", "s 1", ",s1,", 1},
        {"", "", "", 0},
        {",A,", "B", ",A,B,", 1},
        {",A,B,", "b", ",A,B,", 1},
        {"", "A,,B", ",A,B,", 1},
    };
    for (const auto& c : przypadki) {
        TLosowanie los;
        const int32_t n = DodajPociag();
        P(n).RozSOczek = c.przed;
        int32_t numer = 0;
        std::string kto;
        m.RozkazNPoc(n, c.sygnaly, false, false, false, false, {}, "", false, numer, kto);
        EXPECT_EQ(P(n).RozSOczek, c.po) << c.sygnaly;
        EXPECT_EQ(P(n).rcount, c.rcount) << c.sygnaly;
        // The order N is counted even when it names no signal.
        EXPECT_EQ(numer, 6);
    }
}

TEST_F(CommandsOrders, PendingListIsCutTo64)
{
    TLosowanie los;
    const int32_t n = DodajPociag();
    const std::string dluga = std::string(40, 'A') + "," + std::string(40, 'B');
    int32_t numer = 0;
    std::string kto;
    m.RozkazSPoc(n, dluga, false, false, false, false, false, {}, "", false, numer, kto);
    // The full list has 83 characters. The cut leaves the comma, 40 A, a comma and 22 B, so the
    // closing comma is lost as well.
    EXPECT_EQ(P(n).RozSOczek, ("," + dluga + ",").substr(0, 64));
}

TEST_F(CommandsOrders, InvalidatingTheBlockSignals)
{
    // Here a space separates entries, so "S 2" becomes S and 2, while in the list of granted
    // signals it is simply removed. The pending list is searched for SBL without regard to case,
    // and a hit leaves RozS as it was.
    struct {
        const char* rozS;
        const char* oczek;
        const char* po;
    } const przypadki[] = {
        {"", "", ",SBL,"},
        {",S2,", "", ",S2,SBL,"},
        {"S 2", "", ",S,2,SBL,"},
        // Already pending: nothing more.
        {",S2,", ",sbl,", ",S2,"},
    };
    for (const auto& c : przypadki) {
        TLosowanie los;
        const int32_t n = DodajPociag();
        P(n).RozS = c.rozS;
        P(n).RozSOczek = c.oczek;
        int32_t numer = 0;
        std::string kto;
        m.RozkazSPoc(n, "", true, false, false, false, false, {}, "", false, numer, kto);
        EXPECT_EQ(P(n).RozS, c.po) << c.rozS << "/" << c.oczek;
    }
}

struct PrzypadekOdczytu {
    const char* nazwa;
    bool rozkazS;
    bool autoStart;
    bool czekajRd1;
    bool odczyt;  // timed reading
    bool bezOpozn;
    std::size_t dlugosc;  // of the order text
    // Positive values count down to the reading, and 1 makes it due at once. A negative value
    // holds the same time frozen until Rd1.
    int32_t rcount;
    // The time to the automatic start, or 0 when none is armed.
    int32_t nakazj;
};

class CommandsOrdersOdczyt : public CommandsOrders, public ::testing::WithParamInterface<PrzypadekOdczytu> {};

TEST_P(CommandsOrdersOdczyt, ArmsTheReadingAndTheAutomaticStart)
{
    const auto& c = GetParam();
    TLosowanie los;
    // In the table this shortens the start for an order S with timed reading, from 91000 to 1000,
    // but changes neither rcount nor the times of an order N.
    m.BezOpozn = c.bezOpozn;
    const int32_t n = DodajPociag();
    int32_t numer = 0;
    std::string kto;
    // Only the length matters: with a timed reading 100 characters give 55000 and 500 give 91000.
    const std::string tekst(c.dlugosc, 'r');
    if (c.rozkazS)
        m.RozkazSPoc(n, "S1", false, c.autoStart, c.czekajRd1, false, false, {}, tekst, c.odczyt, numer, kto);
    else
        m.RozkazNPoc(n, "S1", false, c.autoStart, c.czekajRd1, false, {}, tekst, c.odczyt, numer, kto);
    EXPECT_EQ(P(n).rcount, c.rcount);
    EXPECT_EQ(P(n).nakazj, c.nakazj);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, CommandsOrdersOdczyt,
    ::testing::Values(PrzypadekOdczytu{"s_krotki", true, true, false, true, false, 100, 55000, 55000},
                      PrzypadekOdczytu{"s_dlugi", true, true, false, true, false, 500, 91000, 91000},
                      PrzypadekOdczytu{"s_bez_odczytu", true, true, false, false, false, 500, 1, 5000},
                      PrzypadekOdczytu{"s_bez_opozn", true, true, false, true, true, 500, 91000, 1000},
                      PrzypadekOdczytu{"s_bez_startu", true, false, false, true, false, 100, 55000, 0},
                      // Waiting for Rd1: frozen, and no automatic start.
                      PrzypadekOdczytu{"s_rd1", true, true, true, true, false, 100, -55000, 0},
                      PrzypadekOdczytu{"s_rd1_bez_odczytu", true, true, true, false, false, 100, -1, 0},
                      PrzypadekOdczytu{"n_bez_opozn", false, true, false, false, true, 100, 1, 5000},
                      PrzypadekOdczytu{"n_odczyt", false, true, false, true, true, 500, 91000, 91000},
                      PrzypadekOdczytu{"n_rd1", false, true, true, true, false, 500, -91000, 0}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(CommandsOrders, OrderSPermissionsRestrictionsAndReadBack)
{
    TLosowanie los;
    const int32_t n = DodajPociag();
    P(n).dykt = -2;
    int32_t numer = 0;
    std::string kto;
    // Combines both permissions with one good and one bad restriction, so that the nested order O
    // can be told apart from the order S around it.
    m.RozkazSPoc(n, "S1", false, false, false, true, true, {"1 2 40", "zly"}, "Rozkaz S", false, numer, kto);
    const TSRKSklad& q = P(n);
    EXPECT_TRUE(q.zaj20);
    EXPECT_TRUE(q.zaj30);
    ASSERT_EQ(q.RozO.size(), 1u);
    EXPECT_EQ(q.RozO[0].vOgr, 40.0f);
    // The restrictions go without an acknowledgement of their own; a bad
    // line does not stop the order S.
    EXPECT_EQ(numer, 1);
    // Only the S counter moved, from 99 to 1; the O counter is still 17 although a restriction was
    // recorded.
    EXPECT_EQ(q.grupy[0].opis, "EU07-123 [do=Kraków]|3;17;1;5");
    EXPECT_EQ(q.tekstPowt, "Rozkaz S" + Zielinski + "1.");
    EXPECT_EQ(q.confr, 24999);
    // The restrictions, given first, already armed the waiting dictation.
    EXPECT_EQ(q.dykt, 25000 + 4999);

    // An order N does not open a closed track.
    const int32_t k = DodajPociag();
    m.RozkazNPoc(k, "S1", false, false, false, false, {}, "", false, numer, kto);
    EXPECT_FALSE(P(k).zaj20);
    EXPECT_FALSE(P(k).zaj30);
    EXPECT_EQ(numer, 6);
    // An order N has a single permission flag, which sets zaj20 and leaves zaj30 alone.
    m.RozkazNPoc(k, "S1", false, false, false, true, {}, "", false, numer, kto);
    EXPECT_TRUE(P(k).zaj20);
    EXPECT_FALSE(P(k).zaj30);
}

// ---- Stops on the line ----

TEST_F(CommandsOrders, StopOnTheLine)
{
    TLosowanie los;
    const int32_t n = DodajPociag();
    // Two stops with opposite flags on one train show that they are appended in the order given.
    m.DodajPostojPoc(n, false, 12.5f, 3.0f, false);
    m.DodajPostojPoc(n, true, 14.0f, 2.0f, true);
    const TSRKSklad& q = P(n);
    ASSERT_EQ(q.postoj.size(), 2u);
    EXPECT_EQ(q.postoj[0].kmPostoju, 12.5f);
    EXPECT_EQ(q.postoj[0].czasPostoju, 3.0f);
    EXPECT_EQ(q.postoj[0].vWznowienia, 0.0f);
    EXPECT_EQ(q.postoj[1].kmPostoju, 14.0f);
    // With both flags set the stop time is stored negated, so the sign carries information and
    // must survive any later handling of the value.
    EXPECT_EQ(q.postoj[1].czasPostoju, -2.0f);
    // The greatest draw below 2000 is 1999, which leaves a fixed part of 8000.
    EXPECT_EQ(q.tPotwRadio, 9999);
    // A single draw for two stops: the first one, given with its flags clear, asks for no radio
    // confirmation.
    EXPECT_EQ(los.Granice, (std::vector<int32_t>{2000}));
}

}  // namespace

}  // namespace cmd_orders_test
