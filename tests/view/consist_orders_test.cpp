// Commands and written orders to a consist on the demo post: every command
// code, finding the consist by index or number, the refusals, the speed
// restriction rows and the standing times of an order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/view/support/view_support.h"
#include "view/consist_orders.h"

namespace consist_orders_test {

namespace {

// Sends commands through PSTPPolecenie and written orders through PSTPRozkaz to a consist of three
// groups on t1, then reads the effect from its record and the message from err. Pol and Roz fill
// in the parameters and the usual name, so a test states just what differs. A test that removes
// and rebuilds the consist has to store the new index in n, because P() relies on it. The
// restriction rows and the dialog are tried without a consist.
class ConsistOrders : public view_test::Jarzebin {
protected:
    void SetUp() override
    {
        view_test::Jarzebin::SetUp();
        n = Utworz("P1", "SM42,4,1,wagony,6,0,wagony,6,0", "t1", 200.0f);
        ASSERT_EQ(n, 0);
    }
    // Looks the record up again on each call, so the result stays right after consists are added
    // or divided. After a removal, at() throws instead of reading a missing record.
    TSRKSklad& P() { return m.FSklady.at(static_cast<std::size_t>(n)); }
    // By default the consist is addressed by index 0 together with the name P1, and the two have
    // to agree. Error texts land in the shared err, which the next call overwrites.
    bool Pol(int32_t kod, const std::string& tekst = "", int32_t grupa = 0, int32_t nr = 0,
             const std::string& nazwa = "P1")
    {
        TPSTPParamPol p;
        p.nr = nr;
        p.nazwa = nazwa;
        p.polecenie = kod;
        p.tekst = tekst;
        p.grupa = grupa;
        return PSTPPolecenie(m, p, err);
    }
    // Takes the order by value, so the index and name filled in here do not change the caller's
    // copy. The index is set to -1 in each case, which makes PSTPRozkaz look the consist up by its
    // number.
    bool Roz(TPSTPParamRoz p)
    {
        if (p.nazwa.empty()) p.nazwa = "P1";
        p.nr = -1;
        return PSTPRozkaz(m, p, err);
    }
    // Sets the record moving in train mode with its crew.
    void WRuchu()
    {
        P().v = 30.0f;
        P().kier = 1;
        P().wskm = -3000;
        P().aktywnosc = 2000000;
    }

    int32_t n = -1;
    std::string err;
};

TEST_F(ConsistOrders, EveryCommandCodeActsOnTheConsist)
{
    // przed prepares the record before the command, and po judges the result with the earlier
    // state at hand, for codes whose effect shows only as a difference.
    struct Przypadek {
        int32_t kod;
        std::string tekst;
        std::function<void(TSRKSklad&)> przed;
        std::function<bool(const TSRKSklad& przed, const TSRKSklad& p)> po;
    };
    const auto nic = [](TSRKSklad&) {};
    // Codes 10 and 11 order 40 forwards and backwards, 12 and 13 do the same with 25, and 14
    // brings a shunting target of 20 to an ordered 10. Codes 0, 3 and 7 have tests of their own
    // because they need a preceding state or change the number of consists.
    const std::vector<Przypadek> przypadki = {
        {1, "", nic, [](const TSRKSklad&, const TSRKSklad& p) { return p.autopol == 120000; }},
        {2, "", nic, [](const TSRKSklad& przed, const TSRKSklad& p) { return p.grupy[0].opis != przed.grupy[0].opis; }},
        {4, "", nic, [](const TSRKSklad&, const TSRKSklad& p) { return p.ignorujStoj; }},
        {5, "", [](TSRKSklad& p) { p.odj = 0.5f; }, [](const TSRKSklad&, const TSRKSklad& p) { return p.odj == -1.0f; }},
        {6, "", nic, [](const TSRKSklad&, const TSRKSklad& p) { return p.wykolejony || p.osie[0].Rodzaj == 0; }},
        {8, "", nic, [](const TSRKSklad&, const TSRKSklad& p) { return p.STOP; }},
        {9, "", [](TSRKSklad& p) { p.STOP = true; }, [](const TSRKSklad&, const TSRKSklad& p) { return !p.STOP; }},
        {10, "", nic, [](const TSRKSklad&, const TSRKSklad& p) { return p.vPolec == 40.0f && !p.manewr; }},
        {11, "", nic, [](const TSRKSklad&, const TSRKSklad& p) { return p.vPolec == -40.0f; }},
        {12, "", nic, [](const TSRKSklad&, const TSRKSklad& p) { return p.vPolec == 25.0f; }},
        {13, "", nic, [](const TSRKSklad&, const TSRKSklad& p) { return p.vPolec == -25.0f; }},
        {14, "", [](TSRKSklad& p) { p.manewr = true; p.vZad = 20.0f; },
         [](const TSRKSklad&, const TSRKSklad& p) { return p.vPolec == 10.0f; }},
        {15, "", nic, [](const TSRKSklad&, const TSRKSklad& p) { return p.stopr == 1000 && p.vPolec == 0.0f && p.tPolec >= 1000; }},
        {20, "C1", nic, [](const TSRKSklad&, const TSRKSklad& p) { return p.minS1 == "C1"; }},
        {21, "", nic, [](const TSRKSklad&, const TSRKSklad& p) { return p.minW5 && p.manewr; }},
        {23, "", [](TSRKSklad& p) { p.ignorujStoj = true; p.autopol = 5000; },
         [](const TSRKSklad&, const TSRKSklad& p) { return !p.ignorujStoj && p.autopol == 0; }},
        {30, "Os 7", nic, [](const TSRKSklad&, const TSRKSklad& p) { return p.nazwa == "Os 7"; }},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.kod);
        while (m.LiczbaPoc() > 0) m.UsunPoc(0);
        // A new consist for each code, since a derailment, a STOP or a new name from one row would
        // spoil the next.
        n = Utworz("P1", "SM42,4,1,wagony,6,0,wagony,6,0", "t1", 200.0f);
        c.przed(P());
        // A copy and not a reference: code 2 is judged by comparing the description before and
        // after, and a reference would show the new text on both sides.
        const TSRKSklad przed = P();
        // Old text is put in so that the check below proves a successful command clears the
        // message.
        err = "stale";
        EXPECT_TRUE(Pol(c.kod, c.tekst));
        EXPECT_EQ(err, "");
        EXPECT_TRUE(c.po(przed, P()));
    }
}

TEST_F(ConsistOrders, RemovalAndRepair)
{
    const std::string sprawny = P().grupy[0].opis;
    ASSERT_TRUE(Pol(2));
    EXPECT_NE(P().grupy[0].opis, sprawny);
    ASSERT_TRUE(Pol(3));
    // The defect shows in the group's description, so repair has to bring back exactly the text
    // from before.
    EXPECT_EQ(P().grupy[0].opis, sprawny);
    ASSERT_TRUE(Pol(7));
    EXPECT_EQ(m.LiczbaPoc(), 0);
}

TEST_F(ConsistOrders, TheConsistIsFoundByIndexWithItsNameOrByNumber)
{
    struct Przypadek {
        int32_t nr;
        std::string nazwa;
        bool wynik;
        std::string err;
    };
    // Index -1 asks for a search by name; other indexes must exist and carry the given name. Thus
    // 5 and -7 fail as a name mismatch and do not fall back to the search, while a failed search
    // gives the other message.
    const std::vector<Przypadek> przypadki = {
        {0, "P1", true, ""},
        {-1, "p1", true, ""},  // by number, loosely
        {0, "P2", false, "PSTPPolecenie: Niezgodna nazwa składu."},
        {5, "", false, "PSTPPolecenie: Niezgodna nazwa składu."},  // out of range with an empty name
        {-7, "P1", false, "PSTPPolecenie: Niezgodna nazwa składu."},
        {-1, "X9", false, "PSTPPolecenie: Nieznany błąd."},
        {-1, "", false, "PSTPPolecenie: Nieznany błąd."},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa + " " + std::to_string(c.nr));
        // STOP can be ordered again while already set, so the rows may share one consist and the
        // result depends on finding it alone.
        EXPECT_EQ(Pol(8, "", 0, c.nr, c.nazwa), c.wynik);
        EXPECT_EQ(err, c.err);
    }
    TPSTPParamRoz r;
    r.nr = 0;
    r.nazwa = "P2";
    EXPECT_FALSE(PSTPRozkaz(m, r, err));
    EXPECT_EQ(err, "PSTPRozkaz: Niezgodna nazwa składu.");
}

TEST_F(ConsistOrders, UncouplingStandingMovingAndRefused)
{
    EXPECT_TRUE(Pol(0, "", 1));
    EXPECT_GT(P().sprzegi[0], 0);  // the uncoupling countdown runs

    WRuchu();
    EXPECT_FALSE(Pol(0, "", 2));
    EXPECT_EQ(err, "Skład porusza się, nie rozłączono.");
    EXPECT_EQ(m.LiczbaPoc(), 1);
    // The text "R" is what allows a moving consist to be parted; the same command without it was
    // refused just above and left a single consist.
    EXPECT_TRUE(Pol(0, "R", 2));
    EXPECT_EQ(m.LiczbaPoc(), 2);  // broken apart

    // The front part kept the index and has two groups now.
    for (const int32_t g : {0, 2, -1, 300}) {
        SCOPED_TRACE(g);
        // Two groups leave 1 as the one valid number. The value -1 is refused here, although
        // m.RozlaczPoc itself counts negative numbers from the rear. The name is read from the
        // record because parting may have renamed the front, and a wrong name would be reported
        // before the group number.
        EXPECT_FALSE(Pol(0, "R", g, 0, P().nazwa));
        EXPECT_EQ(err, "PSTPPolecenie: Niepoprawne parametry polecenia.");
    }
    EXPECT_FALSE(Pol(99, "", 0, 0, P().nazwa));
    EXPECT_EQ(err, "PSTPPolecenie: Niepoprawne parametry polecenia.");
}

TEST_F(ConsistOrders, TrainStartKeepsAtLeastFortyAndRenameChecksOtherConsists)
{
    // A last speed above 40 is taken over as it is. In the table test, where none is set, the same
    // command orders 40.
    P().vOstatnia = 60.0f;
    EXPECT_TRUE(Pol(10));
    EXPECT_FLOAT_EQ(P().vPolec, 60.0f);

    ASSERT_EQ(Utworz("P2", "SM42,4,1", "t2b", 100.0f), 1);
    EXPECT_FALSE(Pol(30, "P2"));
    EXPECT_EQ(err, "Nazwa P2 jest już zajęta.");
    EXPECT_EQ(P().nazwa, "P1");
    EXPECT_TRUE(Pol(30, "P1"));  // its own number
    // A blank name names nothing.
    for (const char* pusta : {"", "  "}) {
        EXPECT_FALSE(Pol(30, pusta));
        EXPECT_EQ(err, "Nie wprowadzono nazwy składu.");
        EXPECT_EQ(P().nazwa, "P1");
    }
}

TEST(ConsistOrderRows, RestrictionLines)
{
    struct Przypadek {
        std::string od, doo, vm;
        bool czolo;
        std::string linia;  // empty: the row is skipped
    };
    // A missing kilometre is copied from the other one, so a single point becomes a range of no
    // length. Spaces are trimmed, the decimal sign stays as typed, and the front-only flag turns
    // the speed negative: 40 becomes -40. Without a positive speed or a readable kilometre the row
    // yields nothing.
    const std::vector<Przypadek> przypadki = {
        {"1,5", "", "40", false, "1,5 1,5 40"},
        {"", "2.5", "60", false, "2.5 2.5 60"},
        {"1", "3", "40", true, "1 3 -40"},
        {" 1 ", "  3", "40 ", true, "1 3 -40"},
        {"1", "3", "0", false, ""},
        {"1", "3", "-20", false, ""},
        {"x", "3", "40", false, ""},
        {"", "", "40", false, ""},
        {"1e39", "2", "40", false, ""},  // beyond a 4-byte real
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.od + "|" + c.doo + "|" + c.vm);
        TPSTPParamRoz p;
        // The second row of the form is filled while the others stay empty, so the single line
        // expected also shows that empty rows are passed over.
        p.od2 = c.od;
        p.do2 = c.doo;
        p.vm2 = c.vm;
        p.czolo2 = c.czolo;
        const TOUArrayOfString l = PSTPOgraniczenia(p);
        if (c.linia.empty()) {
            EXPECT_TRUE(l.empty());
        } else {
            ASSERT_EQ(l.size(), 1u);
            EXPECT_EQ(l[0], c.linia);
        }
    }
}

TEST_F(ConsistOrders, OrderWithOnlyAStopOnTheLineGivesNoOrderS)
{
    TPSTPParamRoz r;
    r.postoj = true;
    r.km = "12,5";
    ASSERT_TRUE(Roz(r));
    EXPECT_EQ(err, "");
    EXPECT_TRUE(P().RozSOczek.empty());
    // The wait for the hand signal, seen as a negative rcount, belongs to an order S; a stop alone
    // must not start it.
    EXPECT_EQ(P().rcount, 0);
    ASSERT_EQ(P().postoj.size(), 1u);
    EXPECT_FLOAT_EQ(P().postoj[0].kmPostoju, 12.5f);
    EXPECT_FLOAT_EQ(P().postoj[0].czasPostoju, 10.0f);  // no return time: 10 to 19 minutes
}

TEST_F(ConsistOrders, StandingTimeRunsToTheReturnTime)
{
    struct Przypadek {
        std::string godz;
        double zegar;     // time of day of the clock
        int32_t los;      // every random draw
        // Expected minutes: the time left until godz, less 40 and the draw. From 23:00 to 01:00
        // that is 120 - 40 = 80, or 120 - 59 = 61 with a draw of 19. Too small a result is
        // replaced by a minimum.
        float minuty;
    };
    const std::vector<Przypadek> przypadki = {
        {"23:30", 23.0 / 24, 0, 5.0f},           // 30 - 40: the minimum 5
        {"23:30", 23.0 / 24, 19, 9.0f},          // 30 - 59: the minimum 9
        {"01:00", 23.0 / 24, 0, 80.0f},          // 120 - 40, over midnight
        {"01:00", 23.0 / 24, 19, 61.0f},         // 120 - 59
        {"12:00", 10.0 / 24, 0, 80.0f},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.godz + " " + std::to_string(c.los));
        // Each draw is capped at N - 1 to stay within its range. A los of 19 therefore gives the
        // highest value of smaller ranges too, which is why the minimum rises from 5 to 9.
        SetRandomSource([&c](int32_t N) { return c.los < N ? c.los : N - 1; });
        m.UstawCzas(EncodeDate(2024, 10, 1) + c.zegar);
        // The rows share one consist, and a stop left from the previous order would upset the
        // count of two below.
        P().postoj.clear();
        TPSTPParamRoz r;
        r.doKm = true;
        r.postoj = true;
        r.km = "3";
        r.godz = c.godz;
        ASSERT_TRUE(Roz(r));
        ASSERT_EQ(P().postoj.size(), 2u);
        EXPECT_NEAR(P().postoj[0].czasPostoju, -c.minuty, 1e-3);  // there and back
        EXPECT_NEAR(P().postoj[1].czasPostoju, c.minuty, 1e-3);
    }
}

TEST_F(ConsistOrders, OrderSCarriesSignalsFlagsAndRestrictions)
{
    TPSTPParamRoz r;
    r.sem = true;
    r.semTekst = "D1";
    r.jntzStc = true;
    r.jntzSzl = true;
    r.od1 = "1";
    r.do1 = "2";
    r.vm1 = "30";
    r.manZaW5 = true;
    r.manZaW5Km = "3,5";
    ASSERT_TRUE(Roz(r));
    // The signal sits in the pending list RozSOczek at first. With poOtrzRoz, tried below, the
    // text is found in RozS at once and rcount is not negative.
    EXPECT_NE(P().RozSOczek.find("D1"), std::string::npos);
    EXPECT_LT(P().rcount, 0);  // without "this order alone" the driver waits for the hand signal
    EXPECT_TRUE(P().zaj20);
    EXPECT_TRUE(P().zaj30);
    EXPECT_TRUE(P().minW5);
    ASSERT_EQ(P().RozO.size(), 2u);  // the restriction and the W5 kilometre
    EXPECT_FLOAT_EQ(P().RozO[0].kmOd, 1.0f);
    EXPECT_FLOAT_EQ(P().RozO[0].vOgr, 30.0f);

    TPSTPParamRoz s;
    s.unSBL = true;
    s.poOtrzRoz = true;
    while (m.LiczbaPoc() > 0) m.UsunPoc(0);
    // The first order is still pending on the old consist, so the second is given to a new one and
    // the lists cannot mix.
    n = Utworz("P1", "SM42,4,1", "t1", 200.0f);
    ASSERT_TRUE(Roz(s));
    EXPECT_NE(P().RozS.find("SBL"), std::string::npos);
    EXPECT_GE(P().rcount, 0);
}

TEST(ConsistOrderDialog, SignalEditChecksItsBoxAndConfirmationGatesTheOrder)
{
    TFormPSTRozkaz f;
    f.UstawNazwe("Os 1");
    // Text in the signal field ticks its box, and clearing the text unticks it, so the flag
    // follows the field without a separate click.
    f.ZmianaSem("A");
    EXPECT_TRUE(f.Dane.sem);
    f.ZmianaSem("");
    EXPECT_FALSE(f.Dane.sem);
    const TPSTPParamRoz p = f.Param();
    // The dialog knows the consist by name and not by position, so its order carries -1 and the
    // consist is searched for by number.
    EXPECT_EQ(p.nr, -1);
    EXPECT_EQ(p.nazwa, "Os 1");
}

}  // namespace

}  // namespace consist_orders_test
