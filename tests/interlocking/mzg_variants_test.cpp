// Route variants, names, descriptions and route-table queries; the end
// signals and passed signals of routes, chains through them and the chain
// planner with its variant selectors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/types.h"
#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_variants_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;
using mzgtest::WpisyMZG;

std::string Atr(const TMZGPrzebieg& r, const char* Nazwa)
{
    return AttrGetStr(r.Wlasc, Nazwa, "", false);
}

TEST(MZGNames, NamesOfRoutes)
{
    TMZG mzg;
    Wczytaj(mzg, {M("msygn A", {}, "p=1 m=1"), M("msygn B", {}, "kp=1 km=1"), M("msygn Tm5", {}, "m=1"),
                  M("msygn S2", {}, "km=1"), M("msygn Ł", {}, "m=1")});
    const auto przeb = [](int32_t p, int32_t k, int32_t v, int32_t w) {
        TMZGPrzebieg r;
        r.SygnP = p;
        r.SygnK = k;
        r.V = v;
        r.Wariant = w;
        return r;
    };
    EXPECT_EQ(mzg.FNazwaPrzeb(przeb(2, 3, -4, 0), true), "tm5_s2");
    EXPECT_EQ(mzg.FNazwaPrzeb(przeb(0, 1, -4, 1), true), "am_b_Iw");
    EXPECT_EQ(mzg.FNazwaPrzeb(przeb(0, 1, 60, 4), true), "a_b_IVw");
    EXPECT_EQ(mzg.FNazwaPrzeb(przeb(4, 1, -4, 0), true), "łm_b");
    // Unique among the route table's names.
    mzg.TabPrzeb = {przeb(0, 1, 60, 0), przeb(0, 1, 60, 0)};
    mzg.TabPrzeb[0].Nazwa = "a_b";
    mzg.TabPrzeb[1].Nazwa = "a_b_1";
    EXPECT_EQ(mzg.FNazwaPrzeb(przeb(0, 1, 60, 0), false), "a_b");
    EXPECT_EQ(mzg.FNazwaPrzeb(przeb(0, 1, 60, 0), true), "a_b_2");
    EXPECT_EQ(mzg.FNrPrzebNazwa("a_b_1"), 1);
    EXPECT_EQ(mzg.FNrPrzebNazwa("A_B"), -1);
    // A name that several table routes carry gives no index, so it is
    // taken as it is.
    mzg.TabPrzeb[1].Nazwa = "a_b";
    EXPECT_EQ(mzg.FNrPrzebNazwa("a_b"), -2);
    EXPECT_EQ(mzg.FNazwaPrzeb(przeb(0, 1, 60, 0), true), "a_b");
}

// S leaves over W1 facing; both legs join again at W2, then K. Z stands
// apart for the start signal's forced switch.
TOUArrayOfString Romb(const std::string& AtrS = "", const std::string& AtrK = "")
{
    return {M("msygn S", {-1, -1, 1, 1}, "p=1 m=1 " + AtrS), M("mzw W1", {0, 2, 2, 2, 2, 3}, "wopl=0 womi=0"),
            M("mzw W2", {3, 1, 1, 2, 1, 3}, "wopl=0 womi=0"), M("msygn K", {2, 1}, "kp=1 km=1 " + AtrK),
            M("mzw Z")};
}

TEST(MZGVariants, EveryPositionOfTheBranchingSwitches)
{
    TMZG mzg;
    Wczytaj(mzg, Romb());
    TMZGTablicaPrzeb w;
    mzg.FWariantyPrzeb(0, 3, {}, -1, false, false, true, true, w, false);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].Nazwa, "s_k_z");
    EXPECT_EQ(w[1].Nazwa, "s_k_Iw");
    EXPECT_EQ(Atr(w[0], "opiswar"), "W1+");
    EXPECT_EQ(Atr(w[1], "opiswar"), "W1-");
    EXPECT_EQ(Atr(w[0], "opis"), "spod S do K");
    EXPECT_EQ(Atr(w[0], "cel"), "K");
    EXPECT_EQ(w[1].V, 40);  // minus leg at its default speed
    // The branching switch as the route table's enumeration reads it.
    mzg.KasujZnaczniki();
    ASSERT_TRUE(mzg.FWyznaczPrzeb(0, 3, {}, {}, {}, -1, false));
    ASSERT_TRUE(mzg.FZapiszPrzeb(0, false));
    TMZGTablZwrKier rozg;
    mzg.FZWRozgalezne(rozg);
    ASSERT_EQ(rozg.size(), 1u);
    EXPECT_EQ(rozg[0].ZW, mzg.FNrZW("W1"));
    EXPECT_TRUE(rozg[0].Plus && !rozg[0].Do && !rozg[0].Wymus);
    // Not all variants: the first only; without descriptions no names.
    mzg.FWariantyPrzeb(0, 3, {}, -1, false, false, false, false, w, false);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(w[0].Nazwa.empty());
    // One variant described: no "_z", no variant text.
    mzg.FWariantyPrzeb(0, 3, {}, -1, false, false, false, true, w, false);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Nazwa, "s_k");
    EXPECT_EQ(Atr(w[0], "opiswar"), "");
}

TEST(MZGVariants, ForcedSwitchesInBothPassesAndTheOrderOfThreeOrMore)
{
    TMZG mzg;
    Wczytaj(mzg, Romb("ztodow=Z:o opisp=z_peronu"));
    TMZGTablicaPrzeb w;
    mzg.FWariantyPrzeb(0, 3, {}, -1, false, false, true, true, w, false);
    ASSERT_EQ(w.size(), 4u);
    std::vector<std::string> opisy, nazwy;
    for (const TMZGPrzebieg& r : w) {
        opisy.push_back(Atr(r, "opiswar"));
        nazwy.push_back(r.Nazwa);
    }
    // Found as Z+ W1+, Z+ W1-, Z- W1+, Z- W1-; unlimited routes first, then
    // fewer switches in minus; numbers and names stay with the positions.
    EXPECT_EQ(opisy, (std::vector<std::string>{"Z+, W1+", "Z-, W1+", "Z+, W1-", "Z-, W1-"}));
    EXPECT_EQ(nazwy, (std::vector<std::string>{"s_k_z", "s_k_Iw", "s_k_IIw", "s_k_IIIw"}));
    for (size_t i = 0; i < w.size(); ++i) EXPECT_EQ(w[i].Wariant, static_cast<int32_t>(i));
    EXPECT_EQ(Atr(w[0], "opis"), "z_peronu do K");
    // Each record holds the forced switch in its pass's position.
    for (const TMZGPrzebieg& r : w) {
        const bool plus = Atr(r, "opiswar").rfind("Z+", 0) == 0;
        bool jest = false;
        for (const TMZGZWPrzeb& e : r.Sekcje[0].ZW)
            if (e.ZW == mzg.FNrZW("Z")) {
                jest = true;
                EXPECT_EQ(e.Plus, plus) << Atr(r, "opiswar");
                EXPECT_EQ(e.Minus, !plus) << Atr(r, "opiswar");
            }
        EXPECT_TRUE(jest);
    }
    EXPECT_TRUE(mzg.WymPlus.empty() && mzg.WymMinus.empty());
    // "oopiswar" keeps a switch out of the texts; "warpref" puts its
    // variants first among those of one speed.
    mzg.UstawWlascZW(mzg.FNrZW("Z"), "oopiswar", "1");
    mzg.UstawWlascZW(mzg.FNrZW("W1"), "warpref", "1");
    mzg.FWariantyPrzeb(0, 3, {}, -1, false, false, true, true, w, false);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(Atr(w[0], "opiswar"), "W1+");
    EXPECT_EQ(Atr(w[3], "opiswar"), "W1-");
}

// S to K over T1; beyond K an overlap switch WD leads to Dd (plus) or the
// shorter Dk (minus).
TOUArrayOfString Dojazd(const std::string& AtrS, const std::string& AtrK)
{
    return {M("msygn S", {-1, -1, 1, 1}, "p=1 " + AtrS), M("mtor T1", {0, 2, 2, 1}, "it=I1"),
            M("msygn K", {1, 2, 3, 1}, "kp=1 vbdo=30 warsdo=Dk " + AtrK), M("mtor T2", {2, 2, 4, 1}, "it=I2"),
            M("mzw WD", {3, 2, 5, 1, 6, 1}, "it=IWD wopl=0 womi=0 ovdop=100"), M("mdo Dd", {4, 2}),
            M("mdo Dk", {4, 3})};
}

TEST(MZGVariants, AlternativeOverlap)
{
    // The overlap switch WD faces the route, so both its positions are
    // variants too; the alternative overlap to Dk comes right after the
    // variant it derives from (with "warsdok" also after the one through
    // WD's minus leg, at 40 km/h).
    const struct {
        const char *S, *K;
        size_t Liczba;
        bool Alternatywa;
    } przypadki[] = {
        {"vm=100", "", 3, true},         {"vm=vm", "", 3, true},          {"vm=40", "", 2, false},
        {"vm=40", "warsdok=1", 4, true}, {"vm=100", "warsdo=", 2, false}, {"vm=100", "warsdo=T2", 2, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.S) + " " + p.K);
        TMZG mzg;
        Wczytaj(mzg, Dojazd(p.S, p.K));
        TMZGTablicaPrzeb w;
        mzg.FWariantyPrzeb(0, 2, {}, -1, false, false, true, false, w, false);
        ASSERT_EQ(w.size(), p.Liczba);
        EXPECT_EQ(w[0].DrOchr.Do, mzg.FNrDo("Dd"));
        EXPECT_EQ(w[1].DrOchr.Do, mzg.FNrDo("Dk"));
        EXPECT_EQ(w[1].Wariant, 1);
    }
    TMZG mzg;
    Wczytaj(mzg, Dojazd("vm=100", "opisdow=krótki opisdoz=pełny"));
    TMZGTablicaPrzeb w;
    mzg.FWariantyPrzeb(0, 2, {}, -1, false, false, true, true, w, false);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(Atr(w[0], "opiswar"), "WD+, pełny");
    EXPECT_EQ(Atr(w[1], "opiswar"), "WD-, krótki");
    EXPECT_EQ(Atr(w[2], "opiswar"), "WD-");
    EXPECT_EQ(w[1].V, 40);
    EXPECT_FALSE(mzg.BudowaWarDo);
    EXPECT_EQ(mzg.WarDoIdx, -1);
    // Without its own text the alternative is called "skr. Do".
    TMZG bez;
    Wczytaj(bez, Dojazd("vm=100", ""));
    bez.FWariantyPrzeb(0, 2, {}, -1, false, false, true, true, w, false);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(Atr(w[0], "opiswar"), "WD+");
    EXPECT_EQ(Atr(w[1], "opiswar"), "WD-, skr. Do");
}

TEST(MZGVariants, ProtectionMovedIntoASectionLeavesTheOverlapElementToTheOverlap)
{
    // The start signal asks Z in plus, the end signal in minus; Z's common
    // end is unjoined, so both entries give way to what lies beyond it.
    TOUArrayOfString linie = Dojazd("vm=100 ztopl=Z:o", "uzkp=Z");
    linie.push_back(M("mzw Z"));
    TMZG mzg;
    Wczytaj(mzg, linie);
    mzg.KasujZnaczniki();
    ASSERT_TRUE(mzg.FWyznaczPrzeb(0, 2, {}, {}, {}, -1, false));
    ASSERT_TRUE(mzg.FZapiszPrzeb(0, false));
    EXPECT_EQ(mzg.PrzebRob.DrOchr.Do, mzg.FNrDo("Dd"));
    ASSERT_EQ(mzg.PrzebRob.Sekcje.size(), 1u);
    EXPECT_EQ(mzg.PrzebRob.Sekcje[0].Do, -1);
    for (const TMZGZWPrzeb& e : mzg.PrzebRob.Sekcje[0].ZW) EXPECT_NE(e.ZW, mzg.FNrZW("Z"));
}

TEST(MZGVariants, RouteTableQueries)
{
    TMZG mzg;
    Wczytaj(mzg, Romb());
    TMZGTablicaPrzeb w;
    mzg.FWariantyPrzeb(0, 3, {}, -1, false, false, true, true, w, false);
    ASSERT_EQ(w.size(), 2u);
    // The table holds the minus variant first, then the plus one and a
    // shunting route.
    TMZGPrzebieg man = w[0];
    man.V = -4;
    mzg.TabPrzeb = {w[1], w[0], man};
    const int32_t w1 = mzg.FModulZW(mzg.FNrZW("W1"));
    TOUArrayOfInteger idx;
    mzg.FSzukajWTab(0, 3, {}, {}, {}, -1, false, false, false, idx);
    EXPECT_EQ(idx, (TOUArrayOfInteger{1, 0}));  // the smaller variant number to the front
    mzg.FSzukajWTab(0, 3, {}, {w1}, {}, -1, false, false, false, idx);
    EXPECT_EQ(idx, TOUArrayOfInteger{1});
    mzg.FSzukajWTab(0, 3, {}, {}, {w1}, -1, false, false, false, idx);
    EXPECT_EQ(idx, TOUArrayOfInteger{0});
    mzg.FSzukajWTab(0, 3, {w1}, {}, {}, -1, true, false, false, idx);
    EXPECT_EQ(idx, TOUArrayOfInteger{2});
    mzg.FSzukajWTab(0, 3, {4}, {}, {}, -1, false, false, false, idx);
    EXPECT_TRUE(idx.empty());
    mzg.FPrzebTabSygn(0, false, false, false, true, false, idx);
    EXPECT_EQ(idx, (TOUArrayOfInteger{1, 0}));
    mzg.FPrzebTabSygn(0, false, false, false, false, false, idx);
    EXPECT_EQ(idx, (TOUArrayOfInteger{0, 1}));
    // Under the restriction the variants and end signals come from the table.
    mzg.TylkoTabPrzeb = true;
    mzg.FWariantyPrzeb(0, 3, {}, -1, false, false, true, false, w, false);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].Wariant, 0);
    TOUArrayOfInteger konce;
    EXPECT_TRUE(mzg.FSygnKonc(0, false, konce, false));
    EXPECT_EQ(konce, TOUArrayOfInteger{3});
    EXPECT_FALSE(mzg.FSygnKonc(3, false, konce, false));
}

// A line of signals S1 - S2 - S3 - S4 along tracks, and a second way from
// S1: switch W leads by its minus leg past S2 to S3 over S5.
TOUArrayOfString Linia(const std::string& AtrS2 = "")
{
    return {M("msygn S1", {-1, -1, 1, 1}, "p=1 m=1 kp=1 km=1"), M("mtor T1", {0, 2, 2, 1}, "it=I1"),
            M("msygn S2", {1, 2, 3, 1}, "p=1 m=1 kp=1 km=1 " + AtrS2), M("mtor T2", {2, 2, 4, 1}, "it=I2"),
            M("msygn S3", {3, 2, 5, 1}, "p=1 m=1 kp=1 km=1"), M("mtor T3", {4, 2, 6, 1}, "it=I3"),
            M("msygn S4", {5, 2}, "p=1 m=1 kp=1 km=1")};
}

TEST(MZGChains, EndsPassedSignalsAndChains)
{
    TMZG mzg;
    Wczytaj(mzg, Linia());
    TOUArrayOfInteger l;
    EXPECT_TRUE(mzg.FSygnKonc(0, false, l, true));
    EXPECT_EQ(l, TOUArrayOfInteger{2});
    // The multi-end search passes S2 and S3 on the way to S4.
    EXPECT_TRUE(mzg.FSygnPosrednie(0, 6, l, false, false));
    EXPECT_EQ(l, (TOUArrayOfInteger{2, 4}));
    EXPECT_FALSE(mzg.FSygnPosrednie(0, 2, l, false, false));
    EXPECT_TRUE(l.empty());
    // The multi-end search itself: every end met is listed in order and
    // counted; the walk back confirms those on the route.
    mzg.KasujZnaczniki();
    mzg.LiczKon = 1;
    ASSERT_TRUE(mzg.FWyznaczPrzeb(0, 6, {}, {}, {}, -1, false));
    EXPECT_EQ(mzg.ModyKon, (TOUArrayOfInteger{2, 4}));
    EXPECT_EQ(mzg.LiczKon, 3);
    EXPECT_EQ(mzg.TabSygn[1].ZnKolej, 1);
    EXPECT_EQ(mzg.TabSygn[2].ZnKolej, 2);
    EXPECT_TRUE(mzg.TabSygn[3].ZnKon);
    EXPECT_TRUE(mzg.FLancuchSygn(0, 6, l, {}, false, false));
    EXPECT_EQ(l, (TOUArrayOfInteger{2, 4}));
    // Candidates that do not lead there: no chain.
    EXPECT_FALSE(mzg.FLancuchSygn(0, 6, l, {4}, false, false));
    EXPECT_TRUE(l.empty());
    // A train route does not pass S2 without PBZ; a shunting route does.
    TMZG bez;
    Wczytaj(bez, Linia("pbz=0"));
    EXPECT_FALSE(bez.FSygnPosrednie(0, 6, l, false, false));
    EXPECT_TRUE(bez.FSygnPosrednie(0, 6, l, false, true));
    EXPECT_EQ(l, (TOUArrayOfInteger{2, 4}));
}

TEST(MZGChains, PassedSignalsFromTheRouteTable)
{
    // The table holds S1-S2, S2-S3, S3-S4 and a route back from S3 to S2.
    TMZG mzg;
    Wczytaj(mzg, Linia());
    const auto zapisz = [&](int32_t p, int32_t k) {
        mzg.KasujZnaczniki();
        ASSERT_TRUE(mzg.FWyznaczPrzeb(p, k, {}, {}, {}, -1, false));
        ASSERT_TRUE(mzg.FZapiszPrzeb(p, false));
        mzg.TabPrzeb.push_back(mzg.PrzebRob);
    };
    zapisz(0, 2);
    zapisz(2, 4);
    zapisz(4, 6);
    TMZGPrzebieg wstecz = mzg.TabPrzeb[1];
    std::swap(wstecz.SygnP, wstecz.SygnK);
    mzg.TabPrzeb.insert(mzg.TabPrzeb.begin() + 2, wstecz);
    mzg.TylkoTabPrzeb = true;
    TOUArrayOfInteger l;
    EXPECT_TRUE(mzg.FSygnPosrednie(0, 6, l, false, false));
    EXPECT_EQ(l, (TOUArrayOfInteger{2, 4}));
    EXPECT_TRUE(mzg.FLancuchSygn(0, 6, l, {}, false, false));
    EXPECT_EQ(l, (TOUArrayOfInteger{2, 4}));
    // A train route goes on only beyond signals with PBZ.
    mzg.TabSygn[1].Pbz = false;
    EXPECT_FALSE(mzg.FSygnPosrednie(0, 6, l, false, false));
    mzg.TabSygn[1].Pbz = true;
    // Without a way to the end nothing is passed.
    EXPECT_FALSE(mzg.FSygnPosrednie(6, 0, l, false, false));
    EXPECT_TRUE(l.empty());
    // The planner and the setting work from the table alike.
    TOUArrayOfInteger pos, zw, lanc;
    bool pelny = false;
    ASSERT_TRUE(mzg.FSzukajPrzeb({6, 0}, {}, false, true, false, false, pos, zw, lanc, pelny));
    EXPECT_EQ(lanc, (TOUArrayOfInteger{0, 2, 4, 6}));
    EXPECT_TRUE(mzg.FNastawPrzebInd(0, false, true, false, false));
    EXPECT_TRUE(mzg.NastawPrzebSygn(4, 6, {}, -1, false, true, false));
    ASSERT_EQ(mzg.PrzebZap.size(), 2u);
    EXPECT_EQ(mzg.PrzebZap[0].SygnK, 1);
    EXPECT_FALSE(mzg.PrzebZap[0].Kont);
    EXPECT_EQ(mzg.PrzebZap[1].SygnP, 2);
    EXPECT_TRUE(mzg.PrzebZap[1].Kont);
    // No table route from S4.
    EXPECT_FALSE(mzg.FNastawPrzebInd(6, false, true, false, false));
    EXPECT_FALSE(mzg.NastawPrzebSygn(6, 4, {}, -1, false, false, false));
    EXPECT_EQ(mzg.PrzebZap.size(), 2u);
}

TEST(MZGChains, PreferredCandidate)
{
    // From A the routes end at B1 and B2; from both at C.
    const auto schemat = [](const std::string& p1, const std::string& p2) {
        return TOUArrayOfString{
            M("msygn A", {-1, -1, 1, 1}, "p=1 kp=1"), M("mzw W", {0, 2, 2, 1, 3, 1}, "wopl=0 womi=0"),
            M("msygn B1", {1, 2, 4, 2}, "p=1 kp=1 " + p1), M("msygn B2", {1, 3, 4, 3}, "p=1 kp=1 " + p2),
            M("mzw V", {5, 1, 2, 2, 3, 2}, "wopl=0 womi=0"), M("msygn C", {4, 1}, "kp=1")};
    };
    const struct {
        const char *P1, *P2, *Wynik;
    } przypadki[] = {{"posrpref=2", "posrpref=1", "B2"}, {"", "", "B1"}, {"posrpref=0", "posrpref=x", "B1"},
                     {"posrpref=3", "", "B1"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.P1) + "|" + p.P2);
        TMZG mzg;
        Wczytaj(mzg, schemat(p.P1, p.P2));
        TOUArrayOfInteger l;
        ASSERT_TRUE(mzg.FLancuchSygn(0, 5, l, {2, 3}, false, false));
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(mzg.FNazwaModulu(l[0]), p.Wynik);
    }
}

TEST(MZGChains, CollisionsOfTwoRoutes)
{
    TMZGPrzebieg a, b;
    a.Sekcje.resize(1);
    a.Sekcje[0].ZW = {TMZG::NowyZWPrzeb(1, 1, true, false)};
    b.DrOchr.ZW = {TMZG::NowyZWPrzeb(1, 1, false, true)};
    EXPECT_TRUE(TMZG::FKolizjaPrzeb(a, b));
    EXPECT_FALSE(TMZG::FKolizjaPrzeb(a, a));
    b.DrOchr.ZW[0].ZW = 2;
    EXPECT_FALSE(TMZG::FKolizjaPrzeb(a, b));
    a.Sekcje[0].ZW.push_back(TMZG::NowyZWPrzeb(1, 2, false, true));
    EXPECT_TRUE(TMZG::FKolizjaPrzeb(a, a));
}

TEST(MZGPlanner, OrdersFillsGapsAndRefuses)
{
    TMZG mzg;
    Wczytaj(mzg, Linia());
    TOUArrayOfInteger pos, zw, lanc;
    bool pelny = false;
    // Out of order.
    ASSERT_TRUE(mzg.FSzukajPrzeb({4, 0, 2}, {}, false, false, false, false, pos, zw, lanc, pelny));
    EXPECT_EQ(lanc, (TOUArrayOfInteger{0, 2, 4}));
    EXPECT_TRUE(pelny);
    // A gap: S2 and S3 filled in and reported as passed; with strict the
    // chain is not complete.
    ASSERT_TRUE(mzg.FSzukajPrzeb({6, 0}, {}, false, false, false, false, pos, zw, lanc, pelny));
    EXPECT_EQ(lanc, (TOUArrayOfInteger{0, 2, 4, 6}));
    EXPECT_EQ(pos, (TOUArrayOfInteger{2, 4}));
    EXPECT_TRUE(pelny);
    ASSERT_TRUE(mzg.FSzukajPrzeb({6, 0}, {}, false, false, true, false, pos, zw, lanc, pelny));
    EXPECT_FALSE(pelny);
    // A signal given twice has no edge.
    EXPECT_FALSE(mzg.FSzukajPrzeb({0, 0, 2}, {}, false, false, false, false, pos, zw, lanc, pelny));
    EXPECT_TRUE(lanc.empty() && pos.empty());
    EXPECT_FALSE(pelny);
    // Through a signal without PBZ only as shunting routes; the chain setting
    // likewise.
    TMZG bez;
    Wczytaj(bez, Linia("pbz=0"));
    EXPECT_FALSE(bez.FSzukajPrzeb({0, 2, 4}, {}, false, false, false, false, pos, zw, lanc, pelny));
    EXPECT_TRUE(bez.FSzukajPrzeb({0, 2, 4}, {}, true, false, false, false, pos, zw, lanc, pelny));
    EXPECT_FALSE(bez.FMoznaNastawic({0, 2, 4}, {}, -1, false, false, false));
    EXPECT_TRUE(bez.FMoznaNastawic({0, 2, 4}, {}, -1, true, false, false));
    // With the state checked, a signal held at STOP cannot be passed.
    mzg.UstawStopSygn(mzg.FNrSygn("S2"), true);
    EXPECT_FALSE(mzg.FSzukajPrzeb({0, 2, 4}, {}, false, true, false, false, pos, zw, lanc, pelny));
}

// S to K: the direct way over W1 plus and W2 trailing, or over W1 minus
// through W3 facing and W2's minus leg.
TOUArrayOfString Rozwidlenie(const std::string& AtrDd = "", const std::string& AtrDk = "")
{
    return {M("msygn S", {-1, -1, 1, 1}, "p=1"),
            M("mzw W1", {0, 2, 2, 1, 3, 1}, "wopl=0 womi=0"),
            M("mtor T", {1, 2, 4, 2}),
            M("mzw W3", {1, 3, 4, 3, -1, -1}, "wopl=0 womi=0"),
            M("mzw W2", {5, 1, 2, 2, 3, 2}, "wopl=0 womi=0"),
            M("msygn K", {4, 1, 6, 1}, "kp=1 vbdo=30"),
            M("mzw WD", {5, 2, 7, 1, 8, 1}, "wopl=0 womi=0 ovdop=100 ovdom=100"),
            M("mdo Dd", {6, 2}, AtrDd),
            M("mdo Dk", {6, 3}, AtrDk)};
}

TEST(MZGPlanner, SelectorsOfVariants)
{
    TMZG mzg;
    Wczytaj(mzg, Rozwidlenie("zwrwwar=W1", ""));
    const int32_t w1 = mzg.FNrModulu("W1", MZGTypZW), w3 = mzg.FNrModulu("W3", MZGTypZW);
    const int32_t dd = mzg.FNrModulu("Dd", MZGTypDo), dk = mzg.FNrModulu("Dk", MZGTypDo);
    // Four variants: over W1 plus or through W3, each with overlap Dd or Dk.
    TMZGTablicaPrzeb w;
    mzg.FWariantyPrzeb(0, 5, {}, -1, false, false, true, false, w, false);
    ASSERT_EQ(w.size(), 4u);
    // W3 picks the way (W1 is run over by all); the two overlaps pick
    // between variants of equal switches, or with overlap -2 the switch
    // their "zwrwwar" names.
    TOUArrayOfInteger sel;
    EXPECT_TRUE(mzg.FWarPrzebZW(0, 5, {}, -1, true, false, false, false, false, false, sel));
    EXPECT_EQ(sel, (TOUArrayOfInteger{w3, dd, dk}));
    EXPECT_TRUE(mzg.FWarPrzebZW(0, 5, {}, -2, true, false, false, false, true, false, sel));
    EXPECT_EQ(sel, (TOUArrayOfInteger{w3, w1}));
    // Chosen W3 leaves its variants only: no selector of the way is left.
    EXPECT_TRUE(mzg.FWarPrzebZW(0, 5, {w3}, -1, true, false, false, false, false, false, sel));
    EXPECT_EQ(sel, (TOUArrayOfInteger{dd, dk}));
    EXPECT_EQ(mzg.FNrWarZW(0, 5, false, w3), 2);
    EXPECT_EQ(mzg.FNrWarZW(0, 5, false, w1), 0);
    EXPECT_EQ(mzg.FNrWarZW(0, 5, false, mzg.FNrModulu("WD", MZGTypZW)), -1);
    // No route, no selectors.
    EXPECT_FALSE(mzg.FWarPrzebZW(5, 0, {}, -1, true, false, false, false, true, false, sel));
    EXPECT_TRUE(sel.empty());
    // A route with a single variant has none.
    TMZG jeden;
    Wczytaj(jeden, Linia());
    EXPECT_TRUE(jeden.FWarPrzebZW(0, 2, {}, -1, true, false, false, false, true, false, sel));
    EXPECT_TRUE(sel.empty());
}

}  // namespace

}  // namespace mzg_variants_test
