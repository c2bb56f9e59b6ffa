// The points dependencies of the route desk: the two lists built from the
// schema's "sygwarob" and "sygrkp" attributes (malformed ones skipped), the
// dependent points of a change, and both conditions against the points'
// detection and the flags a locked route gives them.

#include "desks/relay/mneg_pmzw.h"

#include <gtest/gtest.h>

#include <string>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mneg_pmzw_test {

namespace {

using mzgtest::M;

// Signal S leads over Z9 to K1 (plus) or K2 (minus); Z7 depends on Z9 in
// plus, the pair Z3a/Z3b asks plus and minus; the other points carry
// attributes the desk must skip.
TOUArrayOfString Schemat(const std::string& AtrZ7 = "sygwarob=Z9+,-")
{
    return {
        M("msygn S", {-1, -1, 1, 1}, "p=1 m=1"),
        M("mzw Z9", {0, 2, 2, 1, 3, 1}, "it=I9 wopl=0 womi=0"),
        M("msygn K1", {1, 2}, "kp=1 km=1"),
        M("msygn K2", {1, 3}, "kp=1 km=1"),
        M("mzw Z7", {}, "it=I7 " + AtrZ7),
        M("mzw Z3a", {}, "sygrkp=+,-"),
        M("mzw Z3b"),
        M("mzw Z1", {}, "sygwarob=Z9+"),           // one part
        M("mzw Z2", {}, "sygwarob=Z9+,+,+"),       // three parts
        M("mzw Z4", {}, "sygwarob=Brak-,,+"),      // unknown points, repeated comma
        M("mzw Z5a", {}, "sygrkp=+"),              // one part
        M("mzw Z6a", {}, "sygrkp=+,+"),            // no Z6b
        M("mzw Z8", {}, "sygrkp=+,+"),             // no "a" at the end
        M("mzw Z8A", {}, "sygrkp=+,+"),            // a capital A
        M("mzw Z8B"),
    };
}

class MNEGPmZW : public ::testing::Test {
protected:
    void Zbuduj(const TOUArrayOfString& Linie)
    {
        mzgtest::Wczytaj(mzg, Linie);
        zal.Podlacz(&mzg);
    }
    int32_t ZW(const char* n) const { return mzg.FNrZW(n); }
    TMZGStanZW& Stan(const char* n) { return mzg.TabZW[static_cast<size_t>(ZW(n))].Stan; }
    // Detection as the desk reports it: "+", "-" or "" (none).
    void Kontrola(const char* n, const char* Poloz)
    {
        mzg.UstawKontrZW(ZW(n), std::string(Poloz) == "+", std::string(Poloz) == "-");
    }
    std::string Zalezny(int32_t n) const
    {
        int32_t m = 99;
        const bool jest = zal.Zalezny(n, m);
        if (!jest) return m == -1 ? "-" : "false but m set";
        return m >= 0 ? mzg.FNazwaZW(m) : "true with m < 0";
    }

    TMZG mzg;
    TMNEGPmZW zal;
};

TEST_F(MNEGPmZW, ListsKeepTheWellFormedAttributesInPointsOrder)
{
    Zbuduj(Schemat());
    EXPECT_EQ(zal.ModelMZG(), &mzg);
    ASSERT_EQ(zal.ListaWarOb().size(), 2u);
    const TMNEGWarOb& z7 = zal.ListaWarOb()[0];
    EXPECT_EQ(z7.ZW, ZW("Z7"));
    EXPECT_EQ(z7.Inne, ZW("Z9"));
    EXPECT_TRUE(z7.InnePlus);
    EXPECT_FALSE(z7.ZnakWlasny);
    // Repeated commas count as one; points that do not exist give -1.
    const TMNEGWarOb& z4 = zal.ListaWarOb()[1];
    EXPECT_EQ(z4.ZW, ZW("Z4"));
    EXPECT_EQ(z4.Inne, -1);
    EXPECT_FALSE(z4.InnePlus);
    EXPECT_TRUE(z4.ZnakWlasny);

    ASSERT_EQ(zal.ListaRkp().size(), 1u);
    const TMNEGRkp& p = zal.ListaRkp()[0];
    EXPECT_EQ(p.A, ZW("Z3a"));
    EXPECT_EQ(p.B, ZW("Z3b"));
    EXPECT_TRUE(p.APlus);
    EXPECT_FALSE(p.BPlus);

    // A second call appends to what is there.
    zal.Podlacz(&mzg);
    EXPECT_EQ(zal.ListaWarOb().size(), 4u);
    EXPECT_EQ(zal.ListaRkp().size(), 2u);
    zal.Podlacz(nullptr);
    EXPECT_EQ(zal.ModelMZG(), &mzg);
    EXPECT_EQ(zal.ListaWarOb().size(), 4u);
}

TEST_F(MNEGPmZW, AChangeNamesItsOneDependent)
{
    // Z10a carries both attributes and so sits in both lists.
    TOUArrayOfString linie = Schemat();
    linie.push_back(M("mzw Z10a", {}, "sygwarob=Z3b-,+ sygrkp=-,-"));
    linie.push_back(M("mzw Z10b"));
    Zbuduj(linie);
    const struct {
        const char* Zmiana;
        const char* Wynik;
    } przypadki[] = {
        {"Z9", "Z7"},    // named by Z7's "sygwarob"
        {"Z7", "-"},     // depends on Z9, nothing depends on it
        {"Z3a", "Z3b"},  // the pair, either way
        {"Z3b", "Z10a"},  // named by "sygwarob": preferred to its pair
        {"Z10a", "Z10b"}, // the pair Z10a/Z10b
        {"Z10b", "Z10a"},
        {"Z8A", "-"},    // "sygrkp" on a name without a small "a"
        {"Z1", "-"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(Zalezny(ZW(p.Zmiana)), p.Wynik) << p.Zmiana;
    // The entry of unknown points (-1) is never reported, nor is a bad index.
    EXPECT_EQ(Zalezny(-1), "-");
    EXPECT_EQ(Zalezny(mzg.FLiczbaZW()), "-");
    // While a dependent is refreshed nothing chains on.
    zal.PwOdswPow = true;
    EXPECT_EQ(Zalezny(ZW("Z9")), "-");
    EXPECT_EQ(Zalezny(ZW("Z3a")), "-");
}

TEST_F(MNEGPmZW, WarObConditionNeedsEveryFlag)
{
    Zbuduj(Schemat());
    const struct {
        const char* Uwaga;
        const char* Z9;  // detection of the other points
        const char* Z7;  // detection of the points themselves
        bool UtwPoc, Trzym, SprzTrzym;
        bool Wynik;
    } przypadki[] = {
        {"all met", "+", "+", true, false, false, true},
        {"other in minus", "-", "+", true, false, false, false},
        {"other without detection", "", "+", true, false, false, false},
        {"own in minus", "+", "-", true, false, false, false},
        {"own without detection", "+", "", true, false, false, false},
        {"other not in a train route", "+", "+", false, false, false, false},
        {"own held", "+", "+", true, true, false, false},
        {"own held through its coupled points", "+", "+", true, false, true, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Uwaga);
        Kontrola("Z9", p.Z9);
        Kontrola("Z7", p.Z7);
        Stan("Z9").It.UtwPoc = p.UtwPoc;
        Stan("Z7").Trzym = p.Trzym;
        Stan("Z7").SprzTrzym = p.SprzTrzym;
        EXPECT_EQ(zal.WarunekWarOb(ZW("Z7")), p.Wynik);
    }
    // Only the points carrying the attribute have the condition.
    EXPECT_FALSE(zal.WarunekWarOb(ZW("Z9")));
    EXPECT_FALSE(zal.WarunekWarOb(-1));
}

TEST_F(MNEGPmZW, WarObSignsPickThePositions)
{
    const struct {
        const char* Atr;
        const char* Z9;
        const char* Z7;
    } przypadki[] = {
        {"sygwarob=Z9+,-", "+", "+"},
        {"sygwarob=Z9-,-", "-", "+"},
        {"sygwarob=Z9+,+", "+", "-"},  // "+" in the second part asks minus
        {"sygwarob=Z9x,x", "-", "+"},  // any other sign is minus, any other text plus
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Atr);
        TMZG m;
        mzgtest::Wczytaj(m, Schemat(p.Atr));
        TMNEGPmZW z;
        z.Podlacz(&m);
        const int32_t z9 = m.FNrZW("Z9"), z7 = m.FNrZW("Z7");
        m.TabZW[static_cast<size_t>(z9)].Stan.It.UtwPoc = true;
        for (const char* a : {"+", "-"})
            for (const char* b : {"+", "-"}) {
                m.UstawKontrZW(z9, *a == '+', *a == '-');
                m.UstawKontrZW(z7, *b == '+', *b == '-');
                EXPECT_EQ(z.WarunekWarOb(z7), *a == *p.Z9 && *b == *p.Z7) << a << b;
            }
    }
}

TEST_F(MNEGPmZW, WarObOfUnknownPointsReadsTheDefaultState)
{
    // Z4 names points that do not exist: the model's default state is never
    // in a locked route, so its condition stays false.
    Zbuduj(Schemat());
    Kontrola("Z4", "-");
    EXPECT_FALSE(zal.WarunekWarOb(ZW("Z4")));
}

TEST_F(MNEGPmZW, WarObFollowsALockedTrainRouteOverTheOtherPoints)
{
    // A locked train route over Z9 meets the condition, a shunting one not.
    for (const bool Man : {false, true}) {
        SCOPED_TRACE(Man ? "shunting" : "train");
        TMZG m;
        mzgtest::Wczytaj(m, Schemat());
        TMNEGPmZW z;
        z.Podlacz(&m);
        const int32_t z7 = m.FNrZW("Z7");
        m.UstawKontrZW(z7, true, false);
        EXPECT_FALSE(z.WarunekWarOb(z7));
        const TOUArrayOfInteger sygnaly = {m.FNrModulu("S", 1), m.FNrModulu("K1", 1)};
        ASSERT_TRUE(m.NastawPrzeb(sygnaly, {}, -1, Man, true, false));
        for (int i = 0; i < 20; ++i) m.Krok(100);
        ASSERT_TRUE(m.FStanSygn(m.FNrSygn("S")).UtwP);
        EXPECT_EQ(z.WarunekWarOb(z7), !Man);
    }
}

TEST_F(MNEGPmZW, RkpConditionIsTheSameForBothPoints)
{
    Zbuduj(Schemat());
    const struct {
        const char *A, *B;
        bool Wynik;
    } przypadki[] = {
        {"+", "-", true}, {"+", "+", false}, {"-", "-", false}, {"-", "+", false}, {"", "-", false}, {"+", "", false},
    };
    for (const auto& p : przypadki) {
        Kontrola("Z3a", p.A);
        Kontrola("Z3b", p.B);
        EXPECT_EQ(zal.WarunekRkp(ZW("Z3a")), p.Wynik) << p.A << p.B;
        EXPECT_EQ(zal.WarunekRkp(ZW("Z3b")), p.Wynik) << p.A << p.B;
    }
    EXPECT_FALSE(zal.WarunekRkp(ZW("Z7")));
    EXPECT_FALSE(zal.WarunekRkp(-1));
}

TEST(MNEGPmZWBezModelu, AnswersNothing)
{
    TMNEGPmZW z;
    int32_t m = 5;
    EXPECT_FALSE(z.Zalezny(0, m));
    EXPECT_EQ(m, -1);
    EXPECT_FALSE(z.WarunekWarOb(0));
    EXPECT_FALSE(z.WarunekRkp(0));
    EXPECT_EQ(z.ModelMZG(), nullptr);
}

}  // namespace

}  // namespace mneg_pmzw_test
