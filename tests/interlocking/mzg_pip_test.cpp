// Train-number fields of tracks: inserting, changing, removing, clearing
// and moving numbers.

#include <gtest/gtest.h>

#include <string>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_pip_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

// Loads three tracks that the tests address by index: 0 has a number field and the circuit I1, 1
// has a field but no circuit, 2 has the circuit but no field. Track 2 therefore serves as the
// refusal case throughout.
class MZGPip : public ::testing::Test {
protected:
    void SetUp() override
    {
        Wczytaj(mzg, {M("mtor P", {}, "pip=1 it=I1"), M("mtor Q", {}, "pip=1"), M("mtor N", {}, "it=I1")});
    }
    // Replaces the contents of track 0's field. Inserting at -1 appends, so the numbers keep the
    // order of the list. The change flags are left set, so a test must reset them before checking
    // them.
    void Pole(const TOUArrayOfString& Numery)
    {
        mzg.WyczyscPIP(0);
        for (const std::string& n : Numery) mzg.DodajNumerPIP(0, -1, n);
    }
    TMZG mzg;
};

TEST_F(MZGPip, InsertPositions)
{
    // Positive k is the 1-based place the new number takes: 2 gives a x b c. Negative k counts
    // places from the end: -1 is last and -2 gives a b x c. Values beyond either end are clamped,
    // and 0 acts like 1.
    const struct {
        int32_t k;
        TOUArrayOfString Wynik;
    } przypadki[] = {
        {1, {"x", "a", "b", "c"}},  {2, {"a", "x", "b", "c"}},  {9, {"a", "b", "c", "x"}},
        {-1, {"a", "b", "c", "x"}}, {-2, {"a", "b", "x", "c"}}, {-9, {"x", "a", "b", "c"}},
        {0, {"x", "a", "b", "c"}},  {4, {"a", "b", "c", "x"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.k);
        Pole({"a", "b", "c"});
        // Filling the field has raised both flags; unless they are cleared, the check below would
        // pass even if this insertion raised neither.
        mzg.TabTor[0].ZmianaPIP = false;
        mzg.TabTor[0].Zmiana = false;
        EXPECT_TRUE(mzg.DodajNumerPIP(0, p.k, "x"));
        EXPECT_EQ(mzg.FNumeryPIP(0), p.Wynik);
        EXPECT_TRUE(mzg.TabTor[0].ZmianaPIP && mzg.TabTor[0].Zmiana && mzg.TabTor[0].Stan.Numery);
    }
    EXPECT_FALSE(mzg.DodajNumerPIP(0, 1, ""));
    EXPECT_FALSE(mzg.DodajNumerPIP(2, 1, "x"));  // no field
    EXPECT_FALSE(mzg.DodajNumerPIP(7, 1, "x"));
    EXPECT_TRUE(mzg.FNumeryPIP(2).empty());
    EXPECT_TRUE(mzg.FTorPIP(0));
    EXPECT_FALSE(mzg.FTorPIP(2));
}

TEST_F(MZGPip, ChangeRemoveClear)
{
    // Two numbers differ only in case, to show what the last argument does: with false "ab1" skips
    // "Ab1" and hits the second, with true "AB1" hits the first.
    Pole({"Ab1", "ab1", "c"});
    mzg.TabTor[0].ZmianaPIP = false;
    EXPECT_TRUE(mzg.ZmienNumerPIP(0, "ab1", "d", false));
    EXPECT_EQ(mzg.FNumeryPIP(0), (TOUArrayOfString{"Ab1", "d", "c"}));
    EXPECT_FALSE(mzg.TabTor[0].ZmianaPIP);
    EXPECT_TRUE(mzg.ZmienNumerPIP(0, "AB1", "e", true));
    EXPECT_EQ(mzg.FNumeryPIP(0), (TOUArrayOfString{"e", "d", "c"}));
    EXPECT_FALSE(mzg.ZmienNumerPIP(0, "zz", "f", true));
    EXPECT_FALSE(mzg.ZmienNumerPIP(0, "e", "", true));
    EXPECT_FALSE(mzg.UsunNumerPIP(0, "D", false));
    // Still unset since the reset above: neither the two replacements nor the refused calls raise
    // it, whereas a removal does.
    EXPECT_FALSE(mzg.TabTor[0].ZmianaPIP);
    EXPECT_TRUE(mzg.UsunNumerPIP(0, "D", true));
    EXPECT_TRUE(mzg.TabTor[0].ZmianaPIP);
    EXPECT_EQ(mzg.FNumeryPIP(0), (TOUArrayOfString{"e", "c"}));
    mzg.KasujZmianePIP(0);
    EXPECT_FALSE(mzg.TabTor[0].ZmianaPIP);
    EXPECT_TRUE(mzg.WyczyscPIP(0));
    EXPECT_TRUE(mzg.TabTor[0].ZmianaPIP);
    EXPECT_FALSE(mzg.TabTor[0].Stan.Numery);
    // Clearing an empty field reports nothing.
    mzg.KasujZmianePIP(0);
    mzg.TabTor[0].Zmiana = false;
    // The result says that the track has a field, not that anything was removed.
    EXPECT_TRUE(mzg.WyczyscPIP(0));
    EXPECT_FALSE(mzg.TabTor[0].ZmianaPIP || mzg.TabTor[0].Zmiana);
    EXPECT_FALSE(mzg.WyczyscPIP(2));
    EXPECT_FALSE(mzg.UsunNumerPIP(2, "e", false));
}

TEST_F(MZGPip, MovingANumber)
{
    int32_t zdarzenia = 0;
    mzg.OnPrzesunPIP = [&](TMZG*, const std::string& n, int32_t z, int32_t d, bool, bool, bool, bool) {
        ++zdarzenia;
        EXPECT_EQ(n, "a");
        EXPECT_EQ(z, 0);
        EXPECT_EQ(d, 1);
    };
    Pole({"a", "b"});
    mzg.DodajNumerPIP(1, 1, "q");
    // The first number leaves the front of field 0 and is appended behind "q".
    EXPECT_TRUE(mzg.PrzesunNumerPIP(0, 1, false, false, false, false, false));
    EXPECT_EQ(mzg.FNumeryPIP(0), (TOUArrayOfString{"b"}));
    EXPECT_EQ(mzg.FNumeryPIP(1), (TOUArrayOfString{"q", "a"}));
    EXPECT_TRUE(mzg.TabTor[1].NumK21 && !mzg.TabTor[1].NumK12);
    EXPECT_EQ(zdarzenia, 1);
    // No field at either end, or nothing to move: refused.
    EXPECT_FALSE(mzg.PrzesunNumerPIP(0, 2, true, true, false, false, false));
    EXPECT_FALSE(mzg.PrzesunNumerPIP(2, 0, true, true, false, false, false));
    // Both tracks have fields, so only the emptiness of the source can cause this refusal.
    mzg.WyczyscPIP(1);
    EXPECT_FALSE(mzg.PrzesunNumerPIP(1, 0, true, true, false, false, false));
    // With the directions from the routes, and no route between the two
    // fields: the last number goes to the front, whatever was asked.
    mzg.OnPrzesunPIP = [&](TMZG*, const std::string& n, int32_t, int32_t, bool k12p, bool k12k, bool, bool) {
        ++zdarzenia;
        EXPECT_EQ(n, "b");
        EXPECT_TRUE(k12p && k12k);
    };
    // A number already in the target makes the front and the back distinguishable.
    mzg.DodajNumerPIP(1, 1, "q");
    EXPECT_TRUE(mzg.PrzesunNumerPIP(0, 1, false, false, true, false, false));
    EXPECT_TRUE(mzg.FNumeryPIP(0).empty());
    EXPECT_EQ(mzg.FNumeryPIP(1), (TOUArrayOfString{"b", "q"}));
    EXPECT_EQ(zdarzenia, 2);
}

TEST_F(MZGPip, TrackFlagsAndCopies)
{
    EXPECT_EQ(mzg.FItTor(2), mzg.FNrIt("I1"));
    EXPECT_EQ(mzg.FItTor(5), -1);
    mzg.ZmianaStanow = false;
    mzg.UstawZamkTor(2, true);
    EXPECT_TRUE(mzg.FStanTor(2).It.Zamk && mzg.ZmianaStanow);
    for (const bool startBezKn : {false, true}) {
        // An index outside the table yields the default state, which follows this setting even
        // when it changes after loading.
        mzg.StartBezKn = startBezKn;
        EXPECT_EQ(mzg.FStanTor(-1), DomyslnyStanTor(startBezKn));
    }
}

}  // namespace

}  // namespace mzg_pip_test
