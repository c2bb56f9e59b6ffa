// The demo post's interlocking schema as the build packs it into the post's
// station archive, read by the schema reader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resources.h"
#include "core/types.h"
#include "interlocking/mzg.h"

namespace mzg_demo_test {

namespace {

const std::string kPostFolder = std::string(ORVA_BUILD_DATA) + "/post/";

class MZGDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        TOUArrayOfString linie;
        ASSERT_TRUE(LoadResourceText(kPostFolder, "Jarzebin_E.ors", "Jarzebin_E.mzg", false, 2, linie));
        mzg.WczytajPlik(linie);
    }

    // Module joined at end k of the module of that name and kind.
    std::string Sasiad(const std::string& Nazwa, int32_t Typ, int32_t k) const
    {
        return mzg.FNazwaModulu(mzg.FModulPolacz(mzg.FNrModulu(Nazwa, Typ), k));
    }

    TMZG mzg;
};

TEST_F(MZGDemo, Counts)
{
    EXPECT_EQ(mzg.FLiczbaModulow(), 33);
    EXPECT_EQ(mzg.FLiczbaSygn(), 12);
    EXPECT_EQ(mzg.FLiczbaTor(), 12);
    EXPECT_EQ(mzg.FLiczbaZW(), 4);
    EXPECT_EQ(mzg.FLiczbaBLin(), 2);
    EXPECT_EQ(mzg.FLiczbaDo(), 2);
    EXPECT_EQ(mzg.FLiczbaPrzej(), 1);
    EXPECT_EQ(mzg.FLiczbaST() + mzg.FLiczbaSekc() + mzg.FLiczbaUzal(), 0);
    EXPECT_TRUE(mzg.TabPrzeb.empty());
    // The track circuits are the station model's sections, the switches'
    // circuits first.
    std::vector<std::string> obwody;
    for (int32_t i = 0; i < mzg.FLiczbaIt(); ++i) obwody.push_back(mzg.FNazwaIt(i));
    EXPECT_EQ(obwody, (std::vector<std::string>{"iz1", "iz2", "it2", "it4", "sOl", "itA", "it1", "sBz"}));
    for (const char* s : {"A", "B", "C1", "C2", "D1", "D2", "Tm4"}) EXPECT_GE(mzg.FNrSygn(s), 0) << s;
    for (const char* z : {"1", "2", "3"}) EXPECT_EQ(mzg.TabZW[static_cast<size_t>(mzg.FNrZW(z))].Typ, 1) << z;
    EXPECT_EQ(mzg.TabZW[static_cast<size_t>(mzg.FNrZW("wk4"))].Typ, 2);
}

TEST_F(MZGDemo, JoinsByName)
{
    EXPECT_EQ(Sasiad("1", MZGTypZW, 1), "z1a");
    EXPECT_EQ(Sasiad("1", MZGTypZW, 2), "C1");
    EXPECT_EQ(Sasiad("1", MZGTypZW, 3), "p12");
    EXPECT_EQ(Sasiad("2", MZGTypZW, 2), "D1");
    EXPECT_EQ(Sasiad("2", MZGTypZW, 3), "p21");
    EXPECT_EQ(Sasiad("3", MZGTypZW, 3), "p34");
    EXPECT_EQ(Sasiad("Tm4", MZGTypSygn, 2), "p34");
    EXPECT_EQ(Sasiad("X", MZGTypPrzej, 1), "tBz");
    EXPECT_EQ(Sasiad("OL_JR", MZGTypBLin, 1), "kpOl");
    EXPECT_EQ(Sasiad("JR_BZ", MZGTypBLin, 2), "");
}

TEST_F(MZGDemo, ResolvedRoles)
{
    const auto sygn = [this](const char* n) -> const TMZGSygn& {
        return mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn(n))];
    };
    EXPECT_EQ(sygn("A").Powt, (TOUArrayOfInteger{mzg.FNrSygn("ToA")}));
    EXPECT_EQ(sygn("B").Powt, (TOUArrayOfInteger{mzg.FNrSygn("ToB")}));
    EXPECT_EQ(sygn("A").Vm, 100);
    EXPECT_EQ(sygn("D2").Vbdo, 30);
    EXPECT_EQ(sygn("A").ItZbl, mzg.FNrIt("sOl"));
    // Train-number fields: the line tracks and the station tracks.
    EXPECT_EQ(sygn("A").TorPip, mzg.FNrTor("tOl"));
    EXPECT_TRUE(sygn("A").PipK12);
    EXPECT_EQ(sygn("C1").TorPip, mzg.FNrTor("t1"));
    EXPECT_FALSE(sygn("C1").PipK12);
    EXPECT_EQ(sygn("D1").TorPip, mzg.FNrTor("t1"));
    EXPECT_EQ(sygn("D2").TorPip, mzg.FNrTor("t2a"));
    EXPECT_EQ(sygn("kpBz").TorPip, mzg.FNrTor("tBz"));
    EXPECT_EQ(sygn("kpOl").TorPip, mzg.FNrTor("tOl"));
    // Line blocks.
    const TMZGBLin& ol = mzg.TabBLin[static_cast<size_t>(mzg.FNrBLin("OL_JR"))];
    EXPECT_EQ(ol.SygnWj, mzg.FNrSygn("A"));
    EXPECT_EQ(ol.SygnWyj, (TOUArrayOfInteger{mzg.FNrSygn("C1"), mzg.FNrSygn("C2")}));
    EXPECT_EQ(ol.It1, mzg.FNrIt("itA"));
    EXPECT_EQ(ol.It2, mzg.FNrIt("iz1"));
    EXPECT_EQ(sygn("kpOl").NrBLin, mzg.FNrBLin("OL_JR"));
    EXPECT_EQ(sygn("kpBz").NrBLin, mzg.FNrBLin("JR_BZ"));
    // Substitute signals of the entry signals, each on a line of its own.
    EXPECT_EQ(mzg.FNazwaLnSz(sygn("A").NrLnSz), "szA");
    EXPECT_EQ(mzg.FNazwaLnSz(sygn("B").NrLnSz), "szB");
    // The crossing is operated by exits towards Brzezie only.
    const TMZGPrzej& x = mzg.TabPrzej[0];
    EXPECT_TRUE(x.UzP12);
    EXPECT_FALSE(x.UzP21 || x.UzM12 || x.UzM21);
    // Overlaps: D1 at the entry speed, D2 at the diverging speed.
    EXPECT_EQ(mzg.TabDo[static_cast<size_t>(mzg.FNrDo("doB"))].Pred,
              (std::vector<TMZGDoPred>{{mzg.FNrSygn("D1"), 100}, {mzg.FNrSygn("D2"), 40}}));
    // The siding's leg of switch 3 is protected by the derailer.
    EXPECT_EQ(mzg.TabZW[static_cast<size_t>(mzg.FNrZW("3"))].IobMi.Zm, (TOUArrayOfString{"wk4"}));
}

}  // namespace

}  // namespace mzg_demo_test
