// Element interface of switches, st elements and section elements.

#include <gtest/gtest.h>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_switches_if_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

// Checks how the interlocking object stores and reports the state of switches, st elements and
// sections, and when it lets a switch or st element be thrown. Each test starts from the same
// small layout, then either writes an element's Stan directly or goes through the Ustaw...
// setters, and reads the result back through the F... queries. Setters mark the element's own
// Zmiana, and some also raise ZmianaStanow on the whole object, so tests clear both before the
// call they observe. Elements are addressed by their position within their own kind, and positions
// outside the table must give refusals, -1 or default records.
class MZGSwitchesIf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Z1, Z2 and Z3 become switches 0, 1 and 2, while X1 and K1 are each number 0 of their own
        // kind. Only Z1 names a partner, and Z3 has neither partner nor circuit.
        Wczytaj(mzg, {M("mzw Z1", {}, "it=I1 sprz=Z2"), M("mzw Z2", {}, "it=I2 typ=kl"), M("mzw Z3", {}, "typ=wk"),
                      M("mst X1", {}, "it=I3"), M("msekc K1", {}, "p12=0")});
    }
    TMZG mzg;
};

TEST_F(MZGSwitchesIf, WhenASwitchMayBeThrown)
{
    struct TPrzypadek {
        const char* Opis;
        // Receives the states of Z1 and its partner Z2, so a row can put the obstacle on either
        // side of the pair although the question is always about Z1.
        void (*Ustaw)(TMZGStanZW& z1, TMZGStanZW& z2);
        // Plus and Minus are the requested position, GdyZaj accepts an occupied circuit, and
        // WRejonie asks from within an area. In the area rows both partners must match WRejonie,
        // and either Ln or Rm counts as being in one.
        bool Plus, Minus, GdyZaj, WRejonie;
        bool Wynik;
    };
    const TPrzypadek przypadki[] = {
        {"free", [](TMZGStanZW&, TMZGStanZW&) {}, false, true, false, false, true},
        {"held", [](TMZGStanZW& a, TMZGStanZW&) { a.Trzym = true; }, false, true, false, false, false},
        {"coupled switch held", [](TMZGStanZW& a, TMZGStanZW&) { a.SprzTrzym = true; }, true, false, false, false, false},
        {"coupled switch stopped", [](TMZGStanZW&, TMZGStanZW& b) { b.Stop = true; }, true, false, false, false, false},
        {"own fault 0", [](TMZGStanZW& a, TMZGStanZW&) { a.Aw.Aw0 = true; }, true, false, false, false, false},
        {"own fault 1 is carried only", [](TMZGStanZW& a, TMZGStanZW&) { a.Aw.Aw1 = true; }, true, false, false, false, true},
        {"circuit's fault is not the switch's", [](TMZGStanZW& a, TMZGStanZW&) { a.It.Aw.Aw2 = true; }, true, false, false, false, true},
        {"occupied", [](TMZGStanZW& a, TMZGStanZW&) { a.It.Zaj = true; }, true, false, false, false, false},
        {"occupied, allowed", [](TMZGStanZW& a, TMZGStanZW&) { a.It.Zaj = true; }, true, false, true, false, true},
        {"in an area, outside one", [](TMZGStanZW& a, TMZGStanZW&) { a.Rm = true; }, true, false, false, false, false},
        {"in an area, within one", [](TMZGStanZW& a, TMZGStanZW& b) { a.Ln = b.Rm = true; }, true, false, false, true, true},
        {"coupled switch outside the area", [](TMZGStanZW& a, TMZGStanZW&) { a.Ln = true; }, true, false, false, true, false},
        {"outside an area, within one", [](TMZGStanZW&, TMZGStanZW&) {}, true, false, false, true, false},
        {"plus while minus is required", [](TMZGStanZW& a, TMZGStanZW&) { a.ZadM = true; }, true, false, false, false, false},
        {"minus while minus is required", [](TMZGStanZW& a, TMZGStanZW&) { a.ZadM = true; }, false, true, false, false, true},
        {"coupled switch wants plus", [](TMZGStanZW&, TMZGStanZW& b) { b.ZadP = true; }, false, true, false, false, false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // Rows only set flags, so both partners must be reset; otherwise Trzym from "held" would
        // still refuse every later row.
        mzg.TabZW[0].Stan = DomyslnyStanZW(false);
        mzg.TabZW[1].Stan = DomyslnyStanZW(false);
        p.Ustaw(mzg.TabZW[0].Stan, mzg.TabZW[1].Stan);
        EXPECT_EQ(mzg.FMoznaPrzestawic(0, p.Plus, p.Minus, p.GdyZaj, p.WRejonie), p.Wynik);
    }
    // Index 5 lies beyond the three switches. Occupation is allowed here, so it can't be the
    // reason for the refusal.
    EXPECT_FALSE(mzg.FMoznaPrzestawic(5, true, false, true, false));
    // A switch without a partner answers for itself alone.
    EXPECT_TRUE(mzg.FMoznaPrzestawic(2, true, false, false, false));
}

TEST_F(MZGSwitchesIf, DetectionAndItsLoss)
{
    TMZGZW& z = mzg.TabZW[0];
    mzg.TBKnZW = 3;
    mzg.ZmianaStanow = false;
    z.Zmiana = false;
    mzg.UstawKontrZW(0, true, false);  // unchanged
    EXPECT_FALSE(z.Zmiana || mzg.ZmianaStanow);
    mzg.UstawKontrZW(0, false, false);  // detection lost: declared after TBKnZW
    EXPECT_TRUE(z.Zmiana && mzg.ZmianaStanow);
    EXPECT_EQ(z.CzasKn, 3000);
    // Declares the loss directly, without running the 3000 down, so the next call meets a declared
    // loss.
    mzg.UstawBrakKontrZW(0, true);
    EXPECT_TRUE(z.Stan.BrakKn);
    mzg.UstawKontrZW(0, false, true);  // back while declared: both cleared
    EXPECT_FALSE(z.Stan.BrakKn);
    EXPECT_EQ(z.CzasKn, 0);
    mzg.UstawBrakKontrZW(0, true);  // ignored while detected
    EXPECT_FALSE(z.Stan.BrakKn);
    // Starts the timer again, since the earlier return of detection had set it to 0 and the next
    // check would otherwise prove nothing.
    mzg.UstawKontrZW(0, false, false);
    mzg.UstawKontrZW(0, true, false);  // back while the timer runs: stopped
    EXPECT_EQ(z.CzasKn, 0);
    // 3000000 times 1000 is 3000000000, above the int32_t limit of 2147483647, so the timer must
    // stop at that limit.
    mzg.TBKnZW = 3000000;  // never wraps
    mzg.UstawKontrZW(0, false, false);
    EXPECT_EQ(z.CzasKn, INT32_MAX);
}

TEST_F(MZGSwitchesIf, FlagsAndCopies)
{
    TMZGZW& z = mzg.TabZW[0];
    mzg.ZmianaStanow = false;
    z.Zmiana = false;
    mzg.UstawNastZW(0, false, true);
    EXPECT_TRUE(z.Stan.NastM && !z.Stan.NastP && z.Zmiana);
    // Following and actual position and Stop mark only the switch, whereas alarm and Zamk below
    // also raise the object-wide flag.
    EXPECT_FALSE(mzg.ZmianaStanow);
    mzg.UstawPolozZW(0, false, true);
    EXPECT_TRUE(z.Stan.PolM && !z.Stan.PolP);
    mzg.UstawStopZW(0, true);
    EXPECT_TRUE(z.Stan.Stop);
    EXPECT_FALSE(mzg.ZmianaStanow);
    mzg.UstawAlarmZW(0, true);
    EXPECT_TRUE(z.Stan.Alarm && mzg.ZmianaStanow);
    // The alarm has just raised the flag; left set, it would hide whether UstawZamkZW raises it
    // too.
    mzg.ZmianaStanow = false;
    mzg.UstawZamkZW(0, true);
    EXPECT_TRUE(z.Stan.It.Zamk && mzg.ZmianaStanow);
    EXPECT_EQ(mzg.FStanZW(0), z.Stan);
    EXPECT_EQ(mzg.FZWSprz(0), 1);
    EXPECT_EQ(mzg.FZWSprz(2), -1);
    EXPECT_EQ(mzg.FItZW(1), mzg.FNrIt("I2"));
    EXPECT_EQ(mzg.FTypZW(1), 3);
    EXPECT_EQ(mzg.FTypZW(2), 2);
    EXPECT_EQ(mzg.FTypZW(-1), -1);
    EXPECT_EQ(mzg.FItZW(9), -1);
    EXPECT_EQ(mzg.FZWSprz(9), -1);
    // An unknown index yields the default state, which depends on StartBezKn: false gives plus
    // detected and a free circuit, true gives no plus detection and an occupied one.
    for (const bool startBezKn : {false, true}) {
        mzg.StartBezKn = startBezKn;
        const TMZGStanZW d = mzg.FStanZW(-1);
        EXPECT_EQ(d, DomyslnyStanZW(startBezKn));
        EXPECT_EQ(d.KnP, !startBezKn);
        EXPECT_EQ(d.It.Zaj, startBezKn);
        EXPECT_EQ(mzg.FStanST(4), DomyslnyStanST(startBezKn));
    }
}

TEST_F(MZGSwitchesIf, StAndSectionElements)
{
    TMZGStanST& x = mzg.TabST[0].Stan;
    EXPECT_TRUE(mzg.FMoznaPrzestawicST(0, true, false));
    // With Zad34 set, the request that passed a line earlier is refused and only the opposite one
    // is accepted.
    x.Zad34 = true;
    EXPECT_FALSE(mzg.FMoznaPrzestawicST(0, true, false));
    EXPECT_TRUE(mzg.FMoznaPrzestawicST(0, false, true));
    x.Zad34 = false;
    x.It.Utw = true;
    // Repeats the request just accepted, so Utw alone accounts for the refusal.
    EXPECT_FALSE(mzg.FMoznaPrzestawicST(0, false, true));
    x.It.Utw = false;
    x.Blok = true;
    EXPECT_FALSE(mzg.FMoznaPrzestawicST(0, true, false));
    EXPECT_FALSE(mzg.FMoznaPrzestawicST(1, true, false));
    EXPECT_EQ(mzg.FItST(0), mzg.FNrIt("I3"));
    EXPECT_EQ(mzg.FItST(1), -1);

    EXPECT_FALSE(mzg.FGrSekc(0).P12);
    // For an unknown section the record has Modul -1 but all four direction flags set, so callers
    // must tell it apart by Modul and not by the flags.
    const TMZGGrSekc brak = mzg.FGrSekc(1);
    EXPECT_EQ(brak.Modul, -1);
    EXPECT_TRUE(brak.P12 && brak.P21 && brak.M12 && brak.M21 && brak.Zmiana);
    EXPECT_EQ(mzg.FStanSekc(1), TMZGStanSekc{});
}

}  // namespace

}  // namespace mzg_switches_if_test
