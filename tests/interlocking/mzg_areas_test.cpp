// Switching shunting and local-control areas on and off.

#include <gtest/gtest.h>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_areas_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

// Each test starts from a freshly loaded schema in which R1 is area 0 and R2 area 1. Requests for
// R1 go through Wlacz, and the tests then read the area's state and the flags it leaves on its
// elements.
class MZGAreas : public ::testing::Test {
protected:
    // Table indices follow the order of the entries: Z1, Z2 and Z3 are TabZW[0] to TabZW[2]. The
    // table test calls this again between rows, so it has to replace the whole state.
    void SetUp() override
    {
        // R1 takes Z1, circuit I2 and signal S1, and needs Z2 in minus (its
        // own requirement) and Z3 in plus for variant "w". R2 relies on R1.
        Wczytaj(mzg, {M("mzw Z1", {}, "it=I1"), M("mzw Z2", {}, "it=I3"), M("mzw Z3"), M("mtor T", {}, "it=I2"),
                      M("msygn S1"), M("muzal R1", {}, "rm=Z1,I2,S1 rmob=Z2-,Z3+|w"),
                      M("muzal R2", {}, "rm=Z3 rmob=Z2-|R1")});
        // Arguments are switch, plus, minus. Without this call Z2 would fail the "Z2-"
        // requirement, and R1 could not be switched on with "-".
        mzg.UstawKontrZW(1, false, true);
    }
    // With Sprawdz true the call just answers whether the change would be accepted.
    bool Wlacz(bool Wl, const char* Nazwy = "-", bool Sprawdz = false)
    {
        return mzg.UstawRejonMan(0, Wl, Nazwy, Sprawdz);
    }
    TMZG mzg;
};

TEST_F(MZGAreas, SwitchedOnWhenFreeAndInPosition)
{
    // Z3 is in plus, as variant "w" wants; switching on recomputes at once.
    EXPECT_TRUE(Wlacz(true, "-", true));
    EXPECT_FALSE(mzg.FStanRejonMan(0));
    EXPECT_TRUE(Wlacz(true));
    EXPECT_TRUE(mzg.FStanRejonMan(0));
    EXPECT_TRUE(mzg.TabZW[0].Stan.Rm);
    EXPECT_TRUE(mzg.TabTor[0].Stan.It.Rm);
    EXPECT_TRUE(mzg.TabSygn[0].Stan.Rm);
    EXPECT_TRUE(Wlacz(true));  // already on
}

TEST_F(MZGAreas, RefusedWhileAPositionOrAnElementDoesNotAllowIt)
{
    // Nazwy lists what the caller waives: "oob" drops the position checks, while "w" drops the
    // requirement tagged "|w", so Z3 may then lie in minus.
    const struct {
        const char* Opis;
        void (*Ustaw)(TMZG&);
        const char* Nazwy;
        bool Wynik;
    } przypadki[] = {
        {"Z2 in plus", [](TMZG& m) { m.UstawKontrZW(1, true, false); }, "-", false},
        {"Z2 in plus, positions skipped", [](TMZG& m) { m.UstawKontrZW(1, true, false); }, "oob", true},
        {"Z3 in minus, variant w", [](TMZG& m) { m.UstawKontrZW(2, false, true); }, "-", false},
        {"Z3 in minus, variant w chosen", [](TMZG& m) { m.UstawKontrZW(2, false, true); }, "x,w", true},
        {"Z2 wanted in plus by a route", [](TMZG& m) { m.TabZW[1].Stan.ZadP = true; }, "-", false},
        {"Z1 on a locked running path", [](TMZG& m) { m.TabZW[0].Stan.TrzymDroga = true; }, "-", false},
        {"Z1 flank-protecting", [](TMZG& m) { m.TabZW[0].Stan.TrzymOb = true; }, "-", false},
        {"the track in a route being set", [](TMZG& m) { m.TabTor[0].Stan.It.ItNast = true; }, "-", false},
        {"the signal starts a locked route", [](TMZG& m) { m.TabSygn[0].Stan.UtwP = true; }, "-", false},
        {"the signal ends a locked shunting route", [](TMZG& m) { m.TabSygn[0].Stan.UtwK = true; }, "-", true},
        {"the signal ends a locked train route",
         [](TMZG& m) { m.TabSygn[0].Stan.UtwK = m.TabSygn[0].Stan.UtwPoc = true; }, "-", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // The rows write state fields directly, so without a reload one row's obstacle would also
        // refuse the next.
        SetUp();
        p.Ustaw(mzg);
        EXPECT_EQ(Wlacz(true, p.Nazwy, true), p.Wynik);
        // The real request must give the same answer as the check before it.
        EXPECT_EQ(Wlacz(true, p.Nazwy), p.Wynik);
        EXPECT_EQ(mzg.FStanRejonMan(0), p.Wynik);
    }
}

TEST_F(MZGAreas, FlankProtectionInARequiredPositionIsAllowed)
{
    mzg.TabZW[1].Stan.TrzymOb = true;
    EXPECT_TRUE(Wlacz(true));  // Z2 is not in R1's switch list
    Wlacz(false);
    // Z1 flank-protecting in a position the area requires.
    mzg.TabRejonMan[0].Ob.push_back(TMZGRejonManOb{0, true, false, "", -1});
    // The same hold is refused in the table above; the added entry, Z1 in plus, is what makes it
    // acceptable.
    mzg.TabZW[0].Stan.TrzymOb = true;
    EXPECT_TRUE(Wlacz(true));
}

TEST_F(MZGAreas, SwitchedOffOnlyWhileTheAreasRelyingOnItAreInPosition)
{
    ASSERT_TRUE(Wlacz(true));
    // Z2 in plus breaks the "Z2-|R1" requirement of R2.
    mzg.UstawKontrZW(1, true, false);
    EXPECT_FALSE(Wlacz(false));
    EXPECT_TRUE(mzg.FStanRejonMan(0));
    // Naming R2 waives its objection. This is a check, so R1 is still on for the next request.
    EXPECT_TRUE(Wlacz(false, "R2", true));
    EXPECT_TRUE(Wlacz(false, "oob"));
    EXPECT_FALSE(mzg.FStanRejonMan(0));
    EXPECT_FALSE(mzg.TabZW[0].Stan.Rm);
    // An index past the two areas is refused and reads as off.
    EXPECT_FALSE(mzg.UstawRejonMan(5, true, "-", false));
    EXPECT_FALSE(mzg.FStanRejonMan(5));
}

}  // namespace

}  // namespace mzg_areas_test
