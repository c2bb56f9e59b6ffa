// The graph walk, flank protection, the overlap and route determination:
// small schemas built in code and the demo post's schema.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/resources.h"
#include "core/types.h"
#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_walk_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;
using mzgtest::WpisyMZG;

TEST(MZGWalk, LoopGuardRaisesInTheThousandAndFirstStep)
{
    // Two tracks joined into a ring: the flank walk has nothing to stop it.
    TMZG mzg;
    Wczytaj(mzg, {M("mtor T1", {1, 2, 1, 1}), M("mtor T2", {0, 2, 0, 1})});
    try {
        mzg.FSciezka(0, 2, 1, true, 0);
        ADD_FAILURE() << "no exception";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TMZG.FSciezka: Zapętlenie w procedurze FSciezka");
    }
    // A nested walk starts from its caller's count: 999 leaves two steps.
    EXPECT_THROW(mzg.FSciezka(0, 2, 1, true, 999), EORVAError);
    // From an unjoined end the walk makes no step, but the move counts.
    TMZG kr;
    Wczytaj(kr, {M("mtor T1")});
    EXPECT_NO_THROW(kr.FSciezka(0, 2, 1, true, 999));
    EXPECT_THROW(kr.FSciezka(0, 2, 1, true, 1000), EORVAError);
}

// A signal S, a switch W (leg 2 to the end signal K, leg 3 to a flank track
// F) and what lies beyond F.
class MZGFlank : public ::testing::Test {
protected:
    // ZaF, when given, is joined by its end 2 to end 2 of F.
    void Schemat(const std::string& ZaF, const std::string& AtrW = "", bool Polaczony = true)
    {
        const bool zaF = !ZaF.empty() && Polaczony;
        TOUArrayOfString linie = {M("msygn S", {-1, -1, 1, 1}, "p=1 m=1"),
                                  M("mzw W", {0, 2, 2, 1, 3, 1}, "it=I1 " + AtrW), M("msygn K", {1, 2}, "kp=1 km=1"),
                                  zaF ? M("mtor F", {1, 3, 4, 2}, "it=I2") : M("mtor F", {1, 3}, "it=I2")};
        if (!ZaF.empty()) linie.push_back(ZaF);
        Wczytaj(mzg, linie);
        mzg.KasujZnaczniki();
        mzg.VSzuk = 60;
    }
    int32_t W() const { return mzg.FNrModulu("W", MZGTypZW); }
    TMZG mzg;
};

TEST_F(MZGFlank, WhatProtectsALeg)
{
    struct TPrzypadek {
        const char* Opis;
        std::string ZaF, AtrW;
        bool Wynik;
        int32_t ZbZW;
    };
    const TPrzypadek przypadki[] = {
        {"a walk running off a dead end finds nothing", "", "", false, 0},
        {"a signal facing the route", M("msygn G", {-1, -1, 3, 2}, "p=1"), "", true, 0},
        {"a distant signal does not protect", M("msygn G", {-1, -1, 3, 2}, "ttosp=1"), "", false, 0},
        {"a switch that can lead away", M("mzw V", {-1, -1, 3, 2}, "it=I3"), "", true, 1},
        {"a leg that needs no protection", "", "womi=0", true, 0},
        {"an explicit list naming no switch", "", "iobmzm=Vx", false, 0},
        {"an explicit list", M("mzw V", {}, "it=I3"), "iobmzm=V", true, 1},
    };
    const char* const niepolaczony = "an explicit list";
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Schemat(p.ZaF, p.AtrW, std::string(p.Opis) != niepolaczony);
        EXPECT_EQ(mzg.FOchrBoczna(W(), 3, true, false, false), p.Wynik);
        EXPECT_EQ(static_cast<int32_t>(mzg.ZbZW.size()), p.ZbZW);
    }
    // The switch that leads away is required in minus when met from its leg 2.
    Schemat(M("mzw V", {-1, -1, 3, 2}, "it=I3"));
    ASSERT_TRUE(mzg.FOchrBoczna(W(), 3, true, false, false));
    EXPECT_TRUE(mzg.ZbZW[0].Minus && mzg.ZbZW[0].Ob && !mzg.ZbZW[0].Plus);
    // With the state checked, it must be able to move there.
    mzg.SprStan = true;
    mzg.UstawStanIt(mzg.FNrIt("I3"), true, false);
    EXPECT_FALSE(mzg.FOchrBoczna(W(), 3, true, false, false));
    // An unjoined leg is protected by itself.
    TMZG kr;
    Wczytaj(kr, {M("msygn S", {-1, -1, 1, 1}, "p=1"), M("mzw W", {0, 2}, "it=I1")});
    kr.VSzuk = 60;
    EXPECT_TRUE(kr.FOchrBoczna(1, 3, true, false, false));
    // A shunting route needs none without OBMan or OBManUs.
    Schemat("");
    mzg.VSzuk = -4;
    EXPECT_TRUE(mzg.FOchrBoczna(W(), 3, true, false, false));
    mzg.OBManUs = true;
    EXPECT_FALSE(mzg.FOchrBoczna(W(), 3, true, false, false));
}

TEST_F(MZGFlank, FlankCircuitsSignalsAndJointProtection)
{
    // Flank circuits are collected with OBKnIt; a flank signal with OBKnSygn
    // must show stop.
    Schemat(M("msygn G", {-1, -1, 3, 2}, "p=1"));
    mzg.OBKnIt = mzg.OBKnSygn = true;
    ASSERT_TRUE(mzg.FOchrBoczna(W(), 3, true, false, false));
    ASSERT_EQ(mzg.ZbIt.size(), 1u);
    EXPECT_EQ(mzg.ZbIt[0].It, mzg.FNrIt("I2"));
    EXPECT_TRUE(mzg.ZbIt[0].Ob);
    ASSERT_EQ(mzg.ZbSygn.size(), 1u);
    mzg.SprStan = true;
    mzg.UstawSygnWysw(mzg.FNrSygn("G"), 40);
    EXPECT_FALSE(mzg.FOchrBoczna(W(), 3, true, false, false));
    mzg.UstawSygnWysw(mzg.FNrSygn("G"), 0);
    mzg.UstawStanIt(mzg.FNrIt("I2"), true, false);
    EXPECT_FALSE(mzg.FOchrBoczna(W(), 3, true, false, false));

    // Joint protection of the plus leg by the circuit beyond, or by the
    // neighbouring switch, which must lead away.
    struct TPrzypadek {
        const char* Wartosc;
        bool Wynik;
        size_t ZbZW, ZbIt;
    };
    const TPrzypadek przypadki[] = {{"i", true, 0, 1}, {"z", true, 1, 0}, {"x", false, 0, 0}};
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Wartosc);
        TMZG j;
        Wczytaj(j, {M("msygn S", {-1, -1, 1, 1}, "p=1"),
                    M("mzw W", {0, 2, 2, 1}, std::string("it=I1 wopl=0 izukrp=") + p.Wartosc),
                    M("mdo D", {1, 2, 3, 2}), M("mzw V", {-1, -1, 2, 2}, "it=I3")});
        j.VSzuk = 60;
        EXPECT_EQ(j.FOchrBoczna(1, 2, true, false, false), p.Wynik);
        EXPECT_EQ(j.ZbZW.size(), p.ZbZW);
        EXPECT_EQ(j.ZbIt.size(), p.ZbIt);
        if (p.ZbZW == 1) {
            EXPECT_TRUE(j.ZbZW[0].Ukr && j.ZbZW[0].Ob && j.ZbZW[0].Minus);
        }
        if (p.ZbIt == 1) {
            EXPECT_TRUE(j.ZbIt[0].Ukr && j.ZbIt[0].It == j.FNrIt("I3"));
        }
    }
}

TEST_F(MZGFlank, CollectionsMoveIntoASection)
{
    Schemat(M("mzw V", {-1, -1, 3, 2}, "it=I3"));
    mzg.OBKnIt = true;
    ASSERT_TRUE(mzg.FOchrBoczna(W(), 3, true, false, false));
    TMZGSekcja s;
    s.It = {TMZG::NowyItPrzeb(mzg.FNrIt("I2"), 1)};
    mzg.NrDoZnal = 0;
    mzg.PrzeniesZb(s, 7);
    ASSERT_EQ(s.ZW.size(), 1u);
    EXPECT_EQ(s.ZW[0].Gwob, 7);
    EXPECT_EQ(s.It.size(), 1u);  // the flank circuit I2 was there already
    EXPECT_EQ(s.Do, 0);
    EXPECT_TRUE(mzg.ZbZW.empty() && mzg.ZbIt.empty());
}

class MZGDemoWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        TOUArrayOfString linie;
        ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/post/", "Jarzebin_E.ors", "Jarzebin_E.mzg",
                                     false, 2, linie));
        mzg.WczytajPlik(linie);
    }
    int32_t Mod(const char* Nazwa) const { return mzg.FNrModulu(Nazwa, -1); }
    const TMZGZW& Zw(const char* Nazwa) const { return mzg.TabZW[static_cast<size_t>(mzg.FNrZW(Nazwa))]; }
    bool Wyznacz(const char* P, const char* K, TOUArrayOfInteger Przez = {}, TOUArrayOfInteger Plus = {},
                 TOUArrayOfInteger Minus = {}, bool Man = false)
    {
        mzg.KasujZnaczniki();
        mzg.SprStan = true;
        return mzg.FWyznaczPrzeb(Mod(P), K[0] ? Mod(K) : -1, Przez, Plus, Minus, -1, Man);
    }
    TMZG mzg;
};

TEST_F(MZGDemoWalk, FindsTheRoutesOfThePost)
{
    struct TPrzypadek {
        const char *P, *K;
        bool Man;
    };
    const TPrzypadek trasy[] = {{"A", "D1", false}, {"A", "D2", false}, {"B", "C1", false}, {"B", "C2", false},
                                {"C1", "kpOl", false}, {"C2", "kpOl", false}, {"D1", "kpBz", false},
                                {"D2", "kpBz", false}, {"Tm4", "C2", true}, {"A", "kz4", true}};
    for (const TPrzypadek& t : trasy) {
        SCOPED_TRACE(std::string(t.P) + "-" + t.K);
        mzg.UstawBLinMP(0, true);
        mzg.UstawBLinMP(1, true);
        mzg.UstawBLinStanSyg(0, 4);
        mzg.UstawBLinStanSyg(1, 4);
        mzg.UstawPrzej(0, true, false);
        EXPECT_TRUE(Wyznacz(t.P, t.K, {}, {}, {}, t.Man));
    }
    // A-D1 over switch 1 in plus, A-D2 through its minus leg.
    ASSERT_TRUE(Wyznacz("A", "D1"));
    EXPECT_TRUE(Zw("1").ZnN2 && !Zw("1").ZnN3);
    EXPECT_TRUE(mzg.Moduly[static_cast<size_t>(Mod("1"))].ZnPrzej1);
    EXPECT_TRUE(mzg.Moduly[static_cast<size_t>(Mod("doB"))].ZnPrzej1);  // its overlap
    EXPECT_EQ(mzg.PoczZnal, Mod("A"));
    ASSERT_TRUE(Wyznacz("A", "D2"));
    EXPECT_TRUE(Zw("1").ZnN3);
    EXPECT_TRUE(mzg.Moduly[static_cast<size_t>(Mod("1"))].ZnPrzej2);
    // No train route from A ends at C1 or C2: they face the other way.
    EXPECT_FALSE(Wyznacz("A", "C1"));
}

TEST_F(MZGDemoWalk, RefusalsAreLogged)
{
    // Over an occupied switch.
    mzg.UstawStanIt(mzg.FNrIt("iz1"), true, false);
    std::vector<std::string> wpisy = WpisyMZG([&] { EXPECT_FALSE(Wyznacz("A", "D1")); });
    EXPECT_EQ(wpisy, std::vector<std::string>{"FWyznaczPrzeb A-D1: Odrzucono"});
    mzg.UstawStanIt(mzg.FNrIt("iz1"), false, false);
    // A via module the route does not pass; a switch held to one position.
    EXPECT_FALSE(Wyznacz("A", "D1", {Mod("p12")}));
    EXPECT_TRUE(Wyznacz("A", "D2", {Mod("p12")}));
    EXPECT_FALSE(Wyznacz("A", "D1", {}, {}, {Mod("1")}));
    EXPECT_FALSE(Wyznacz("A", "D2", {}, {Mod("1")}));
    EXPECT_TRUE(Wyznacz("A", "D2", {}, {}, {Mod("1")}));
    // A start that is no signal: logged with both names.
    wpisy = WpisyMZG([&] { EXPECT_FALSE(Wyznacz("t1", "D1")); });
    EXPECT_EQ(wpisy, std::vector<std::string>{"FWyznaczPrzeb t1-D1: Odrzucono"});
    // Every end at once: false, nothing logged, the reached ends marked.
    wpisy = WpisyMZG([&] { EXPECT_FALSE(Wyznacz("A", "")); });
    EXPECT_TRUE(wpisy.empty());
    EXPECT_TRUE(mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn("D1"))].ZnKon);
    EXPECT_TRUE(mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn("D2"))].ZnKon);
    EXPECT_TRUE(mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn("A"))].ZnStart);
    // Restricted to the route table: refused before any mark is set.
    mzg.KasujZnaczniki();
    mzg.TylkoTabPrzeb = true;
    try {
        mzg.FWyznaczPrzeb(Mod("A"), Mod("D1"), {}, {}, {}, -1, false);
        ADD_FAILURE() << "no exception";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "MZG: Niedozwolone wywołanie FWyznaczPrzeb");
    }
    EXPECT_FALSE(mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn("A"))].ZnStart);
}

TEST_F(MZGDemoWalk, Overlaps)
{
    // A-D1 at 100 km/h needs the overlap to doB over switch 2 trailing.
    mzg.KasujZnaczniki();
    mzg.VSzuk = 100;
    ASSERT_TRUE(mzg.FDrOchr(Mod("D1")));
    EXPECT_EQ(mzg.NrDoZnal, mzg.FNrDo("doB"));
    ASSERT_EQ(mzg.ZbZW.size(), 1u);
    EXPECT_TRUE(mzg.ZbZW[0].Zwz && mzg.ZbZW[0].Plus && mzg.ZbZW[0].Droga);
    EXPECT_EQ(mzg.ZbZW[0].ZW, mzg.FNrZW("2"));
    // doB serves D2 only up to 40 km/h.
    mzg.VSzuk = 100;
    EXPECT_FALSE(mzg.FDrOchr(Mod("D2")));
    mzg.VSzuk = 40;
    EXPECT_TRUE(mzg.FDrOchr(Mod("D2")));
    // Up to the signal's own speed no overlap is needed; shunting never.
    mzg.VSzuk = 30;
    EXPECT_TRUE(mzg.FDrOchr(Mod("D2")));
    EXPECT_EQ(mzg.NrDoZnal, -1);
    mzg.VSzuk = -4;
    EXPECT_TRUE(mzg.FDrOchr(Mod("D2")));
    // An occupied overlap fails while the state is checked.
    mzg.VSzuk = 100;
    mzg.SprStan = true;
    mzg.UstawStanIt(mzg.FNrIt("iz2"), true, false);
    EXPECT_FALSE(mzg.FDrOchr(Mod("D1")));
    EXPECT_FALSE(mzg.FDrOchr(Mod("t1")));  // no signal
}

}  // namespace

namespace {

class MZGDemoRecording : public MZGDemoWalk {
protected:
    // Determines the route and records it into the working route.
    bool Zapisz(const char* P, const char* K, bool Man)
    {
        if (!Wyznacz(P, K, {}, {}, {}, Man)) return false;
        mzg.VSzuk = Man ? -4 : 0;
        mzg.ModP = Mod(P);
        mzg.LicznikKol = 1;
        mzg.PrzebRob.SygnK = -1;
        mzg.FSciezka(Mod(P), 2, 5, false, 0);
        return mzg.PrzebRob.SygnK >= 0;
    }
    int32_t It(const char* Nazwa) const { return mzg.FNrIt(Nazwa); }
};

TEST_F(MZGDemoRecording, TrainRouteWithItsFlankProtectionAndOverlap)
{
    mzg.OBKnSygn = true;
    ASSERT_TRUE(Zapisz("A", "D1", false));
    const TMZGPrzebieg& r = mzg.PrzebRob;
    EXPECT_EQ(r.SygnP, mzg.FNrSygn("A"));
    EXPECT_EQ(r.SygnK, mzg.FNrSygn("D1"));
    EXPECT_EQ(r.V, 100);
    ASSERT_EQ(r.Sekcje.size(), 1u);  // no sekc elements and SekcjeIt clear
    const TMZGSekcja& s = r.Sekcje[0];
    // Switch 1 in plus, passed facing; its minus leg protected by C2 facing it.
    ASSERT_EQ(s.ZW.size(), 1u);
    EXPECT_EQ(s.ZW[0].ZW, mzg.FNrZW("1"));
    EXPECT_TRUE(s.ZW[0].Plus && s.ZW[0].Droga && s.ZW[0].Zwn && !s.ZW[0].Minus);
    ASSERT_EQ(s.Sygn.size(), 1u);
    EXPECT_EQ(s.Sygn[0].Sygn, mzg.FNrSygn("C2"));
    std::vector<int32_t> obwody;
    for (const TMZGItPrzeb& i : s.It) obwody.push_back(i.It);
    EXPECT_EQ(obwody, (std::vector<int32_t>{It("itA"), It("iz1"), It("it1")}));
    EXPECT_EQ(s.ItZw1, It("iz1"));
    EXPECT_EQ(s.ItZw2, It("it1"));
    ASSERT_EQ(s.Tor.size(), 2u);
    EXPECT_TRUE(s.Tor[0].K12 && s.Tor[1].K12);
    // The overlap ends at its overlap element over switch 2 passed trailing.
    EXPECT_EQ(r.DrOchr.Do, mzg.FNrDo("doB"));
    ASSERT_EQ(r.DrOchr.ZW.size(), 1u);
    EXPECT_TRUE(r.DrOchr.ZW[0].Zwz && r.DrOchr.ZW[0].Plus);
    ASSERT_FALSE(r.DrOchr.It.empty());
    EXPECT_TRUE(r.DrOchr.It[0].D);
}

TEST_F(MZGDemoRecording, ShuntingRouteEndsOnItsLastTrackWithoutItsCircuit)
{
    ASSERT_TRUE(Zapisz("Tm4", "C2", true));
    const TMZGPrzebieg& r = mzg.PrzebRob;
    EXPECT_EQ(r.V, -4);
    ASSERT_EQ(r.Sekcje.size(), 1u);
    std::vector<int32_t> obwody;
    for (const TMZGItPrzeb& i : r.Sekcje[0].It) obwody.push_back(i.It);
    EXPECT_EQ(obwody, std::vector<int32_t>{It("it4")});
    // Switch 3 passed trailing from its minus leg; its circuit numbered after it.
    ASSERT_EQ(r.Sekcje[0].ZW.size(), 1u);
    EXPECT_TRUE(r.Sekcje[0].ZW[0].Minus && r.Sekcje[0].ZW[0].Zwz);
    EXPECT_TRUE(r.DrOchr.It.empty() && r.DrOchr.ZW.empty());
}

TEST_F(MZGDemoRecording, AStopWithoutAnEndIsLogged)
{
    ASSERT_TRUE(Wyznacz("A", "D1"));
    mzg.UstawStanIt(It("it1"), true, false);
    mzg.VSzuk = 0;
    mzg.ModP = Mod("A");
    mzg.PrzebRob.SygnK = -1;
    const auto wpisy = WpisyMZG([&] { mzg.FSciezka(Mod("A"), 2, 5, false, 0); });
    EXPECT_EQ(mzg.PrzebRob.SygnK, -1);
    EXPECT_EQ(wpisy,
              std::vector<std::string>{"FSciezka/MZG_TS_Przeb: Przerwano na t1 [" + std::to_string(Mod("t1")) + "]"});
}

}  // namespace

namespace {

TEST_F(MZGDemoWalk, RoleWalksFindTheCircuitsAtSignals)
{
    // Without "itzbl" and "nknit" the first circuit before and beyond.
    const TMZGSygn& c1 = mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn("C1"))];
    EXPECT_EQ(c1.ItZbl, mzg.FNrIt("it1"));
    EXPECT_EQ(c1.ItNkn, mzg.FNrIt("iz1"));
    const TMZGSygn& d1 = mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn("D1"))];
    EXPECT_EQ(d1.ItZbl, mzg.FNrIt("it1"));
    EXPECT_EQ(d1.ItNkn, mzg.FNrIt("iz2"));
    // A named circuit stands.
    EXPECT_EQ(mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn("A"))].ItZbl, mzg.FNrIt("sOl"));
}

TEST(MZGRoleWalks, TrainNumberTracksFoundByWalking)
{
    TMZG mzg;
    Wczytaj(mzg, {M("msygn S", {1, 2, 2, 1}, "p=1 m=1 pip=a pipm=ap"), M("mtor T0", {3, 1, 0, 1}),
                  M("mtor T1", {0, 2}, "pip=1"), M("mtor T2", {1, 1}, "pip=1")});
    const TMZGSygn& s = mzg.TabSygn[0];
    EXPECT_EQ(s.TorPip, 1);
    EXPECT_TRUE(s.PipK12);  // entered at its end 1
    EXPECT_EQ(s.TorPipm, 2);
    EXPECT_FALSE(s.PipmK12);  // behind the signal: the orientation turns
    EXPECT_EQ(mzg.ItZnal, -1);
    EXPECT_EQ(mzg.ModP, -1);
}

TEST(MZGRoleWalks, LineBlockCompletedByWalking)
{
    TMZG mzg;
    Wczytaj(mzg, {M("mblin L", {1, 2}), M("msygn K", {2, 1, 0, 1}, "kp=1 bto=1"), M("mtor TL", {1, 1, 3, 1}, "it=IL"),
                  M("msygn E", {2, 2, 4, 1}, "p=1"), M("mtor T1", {3, 2, 5, 1}, "it=I1"), M("mzw W", {4, 2}, "it=I2")});
    const TMZGBLin& b = mzg.TabBLin[0];
    EXPECT_EQ(b.SygnWj, mzg.FNrSygn("E"));
    EXPECT_EQ(mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn("E"))].NrBLinWj, 0);
    EXPECT_EQ(mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn("K"))].NrBLin, 0);
    // The circuits after the entry signal, not the one before it.
    EXPECT_EQ(b.It1, mzg.FNrIt("I1"));
    EXPECT_EQ(b.It2, mzg.FNrIt("I2"));
    EXPECT_EQ(mzg.NrBLinWalk, -1);
}

TEST(MZGRoleWalks, NoElementReachesTheW24SubstituteSignals)
{
    TMZG mzg;
    Wczytaj(mzg, {M("msygn N", {1, 2}, "p=1 no=1 nno=N1"), M("mtor T", {2, 2, 0, 1}),
                  M("msygn Z", {-1, -1, 1, 1}, "sz=1 w24=1"), M("msygn Y", {}, "sz=1 w24=1")});
    mzg.UstawRNONP(true);
    ASSERT_EQ(mzg.TabNO.size(), 1u);
    EXPECT_EQ(mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn("Z"))].NOSz, TOUArrayOfInteger{0});
    EXPECT_TRUE(mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn("Y"))].NOSz.empty());
    // Resolved again, the element is not listed twice.
    mzg.UstawRNONP(true);
    EXPECT_EQ(mzg.TabSygn[static_cast<size_t>(mzg.FNrSygn("Z"))].NOSz, TOUArrayOfInteger{0});
}

}  // namespace

namespace {

TEST(MZGRecording, PendingMinusSpeedAndProtectionSwitchesOfTheStart)
{
    // S leaves over W1 trailing from its minus leg ("rkvm"), then W2 facing.
    TMZG mzg;
    Wczytaj(mzg, {M("msygn S", {-1, -1, 1, 3}, "p=1 vm=100 ztodow=Z:o ztopl=Z"),
                  M("mzw W1", {2, 1, -1, -1, 0, 2}, "vmi=40 rkvm=1"),
                  M("mzw W2", {1, 1, 3, 1, 4, 1}, "vmi=60 wopl=0 womi=0"), M("msygn K1", {2, 2}, "kp=1"),
                  M("msygn K2", {2, 3}, "kp=1"), M("mzw Z")});
    const auto zapisz = [&](int32_t K, bool ZMinus) {
        mzg.KasujZnaczniki();
        if (!mzg.FWyznaczPrzeb(0, K, {}, {}, {}, -1, false)) return -99;
        mzg.VSzuk = 0;
        mzg.ModP = 0;
        mzg.PrzebRob.SygnK = -1;
        if (ZMinus) mzg.WymMinus = {5};
        mzg.FSciezka(0, 2, 5, false, 0);
        return mzg.PrzebRob.SygnK == -1 ? -98 : mzg.PrzebRob.V;
    };
    // Facing into minus the pending speed is dropped and nothing lowered;
    // into plus the pending minus speed of W1 applies.
    EXPECT_EQ(zapisz(4, false), 100);
    EXPECT_EQ(zapisz(3, false), 40);
    // The start signal's protection switches open the first section: plus
    // from "ztopl", and the "ztodow" one as forced by the caller.
    EXPECT_EQ(zapisz(3, true), 40);
    const std::vector<TMZGZWPrzeb>& zw = mzg.PrzebRob.Sekcje[0].ZW;
    ASSERT_GE(zw.size(), 2u);
    EXPECT_TRUE(zw[0].ZW == 2 && zw[0].Plus && zw[0].Od && !zw[0].Ob);
    EXPECT_TRUE(zw[1].ZW == 2 && zw[1].Minus && zw[1].Od && zw[1].Ob);
}

}  // namespace

}  // namespace mzg_walk_test
