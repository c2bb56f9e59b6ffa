// Element interface of signals, line blocks and NO/NP elements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_signals_if_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

enum : int32_t { A = 0, B = 1, G1 = 2, G2 = 3, W1 = 4, W2 = 5, ToA = 6, N1 = 7, P1 = 8 };

class MZGSignalsIf : public ::testing::Test {
protected:
    void SetUp() override
    {
        mzg.UstawRNONP(true);
        Wczytaj(mzg, {M("msygn A", {}, "p=1 itzbl=I1 itzbld=I2"), M("msygn B", {}, "kp=1 kblin=L"),
                      M("msygn G1", {}, "sz=1 w24=1 grsz=g"), M("msygn G2", {}, "sz=1 grsz=g"),
                      M("msygn W1", {}, "sz=1 wsz=w"), M("msygn W2", {}, "sz=1 wsz=w"),
                      M("msygn ToA", {}, "ttosp=1"), M("msygn N1", {}, "no=1 nno=NO1"),
                      M("msygn P1", {}, "np=1 nnp=NP1"), M("mtor T1", {}, "it=I1"), M("mtor T2", {}, "it=I2"),
                      M("mtor T3", {}, "it=I3"), M("mblin L", {}, "semwj=A semwyj=G1,W1")});
        ASSERT_EQ(mzg.TabSygn[A].Powt, (TOUArrayOfInteger{ToA}));
    }
    TMZG mzg;
};

TEST_F(MZGSignalsIf, ShownAspectSetsTheFlagsAndReArmsDependentSignals)
{
    std::vector<std::pair<int32_t, int32_t>> wj;
    mzg.OnBLinZmianaSygnWj = [&](TMZG*, int32_t n, int32_t s) { wj.emplace_back(n, s); };
    const struct {
        int32_t Kod;
        bool Stoj, Poc, Man, Poc2;
    } przypadki[] = {
        {60, false, true, false, false}, {-2, false, true, false, false}, {-3, false, true, false, true},
        {-4, false, false, true, false}, {-1, false, false, false, false}, {0, true, false, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Kod);
        mzg.TabSygn[A].Zmiana = false;
        mzg.UstawSygnWysw(A, p.Kod);
        const TMZGStanSygn& s = mzg.TabSygn[A].Stan;
        EXPECT_EQ(s.Stoj, p.Stoj);
        EXPECT_EQ(s.Poc, p.Poc);
        EXPECT_EQ(s.Man, p.Man);
        EXPECT_EQ(s.Poc2, p.Poc2);
        EXPECT_EQ(mzg.TabSygn[A].Wysw, p.Kod);
        EXPECT_TRUE(mzg.TabSygn[A].Zmiana);
        EXPECT_EQ(mzg.TabBLin[0].Stan.SygnWj, p.Kod);
    }
    EXPECT_EQ(wj.size(), 6u);
    EXPECT_EQ(wj.back(), (std::pair<int32_t, int32_t>{0, 0}));
    // The same code again: nothing.
    mzg.TabSygn[A].Zmiana = false;
    mzg.UstawSygnWysw(A, 0);
    EXPECT_FALSE(mzg.TabSygn[A].Zmiana);
    EXPECT_EQ(wj.size(), 6u);

    // Its distant signal and the start signals of permitted routes ending
    // here are evaluated again; the routes are checked again only while it
    // ends a locked route.
    TMZGPrzebieg r;
    r.SygnP = G2;
    r.SygnK = A;
    r.SygnZezw = true;
    mzg.PrzebZap = {r};
    mzg.OpZmSyg = 0.25f;
    mzg.ZmianaStanow = false;
    mzg.UstawSygnWysw(A, 40);
    EXPECT_EQ(mzg.TabSygn[ToA].CzasZm, 250);
    EXPECT_EQ(mzg.TabSygn[G2].CzasZm, 250);
    EXPECT_FALSE(mzg.ZmianaStanow);
    mzg.TabSygn[A].Stan.UtwK = true;
    mzg.UstawSygnWysw(A, 0);
    EXPECT_TRUE(mzg.ZmianaStanow);
    mzg.UstawSygnWysw(99, 0);  // a bad index does nothing
}

TEST_F(MZGSignalsIf, SubstituteSignals)
{
    const TMZGSygn& g1 = mzg.TabSygn[G1];
    const TMZGSygn& g2 = mzg.TabSygn[G2];
    EXPECT_FALSE(mzg.UstawSzSygn(B, true, false));    // has none
    EXPECT_FALSE(mzg.UstawSzSygn(G2, true, true));    // no W24: no NSz
    EXPECT_FALSE(mzg.UstawSzSygn(G1, false, false));  // already off
    EXPECT_TRUE(mzg.UstawSzSygn(G1, true, true));
    EXPECT_EQ(g1.CzasSz, 90000);
    EXPECT_TRUE(g1.NSzWl);
    EXPECT_EQ(mzg.FCzasSzSygn(G1), 90000);
    // Switched on while SzWl is still clear (the step sets it) is accepted
    // again; a group ends together: the later one takes the shorter time.
    mzg.TabSygn[G1].CzasSz = 30000;
    EXPECT_TRUE(mzg.UstawSzSygn(G2, true, false));
    EXPECT_EQ(g2.CzasSz, 30000);
    mzg.TabSygn[G2].SzWl = true;
    EXPECT_FALSE(mzg.UstawSzSygn(G2, true, false));  // already on
    EXPECT_TRUE(mzg.UstawSzSygn(G2, false, false));
    EXPECT_EQ(g1.CzasSz, 0);
    EXPECT_EQ(g2.CzasSz, 0);
    // Signals sharing "wsz" exclude each other.
    EXPECT_TRUE(mzg.UstawSzSygn(W1, true, false));
    EXPECT_FALSE(mzg.UstawSzSygn(W2, true, false));
    mzg.TabSygn[W1].CzasSz = 0;
    EXPECT_TRUE(mzg.UstawSzSygn(W2, true, false));
    EXPECT_FALSE(mzg.UstawSzSygn(-1, true, false));
}

TEST_F(MZGSignalsIf, FlagsFaultsAndCopies)
{
    mzg.ZmianaStanow = false;
    mzg.UstawStopSygn(ToA, true);  // a distant signal has no STOP
    EXPECT_FALSE(mzg.TabSygn[ToA].Stan.Stop);
    mzg.UstawStopSygn(A, true);
    EXPECT_TRUE(mzg.TabSygn[A].Stan.Stop && mzg.ZmianaStanow);
    mzg.ZmianaStanow = false;
    mzg.UstawSygnZewn(A, true);
    EXPECT_TRUE(mzg.TabSygn[A].Stan.Sz);
    EXPECT_FALSE(mzg.ZmianaStanow);  // only a signal inside a locked route matters
    mzg.TabSygn[A].Stan.WPrzeb = true;
    mzg.UstawSygnZewn(A, false);
    EXPECT_TRUE(mzg.ZmianaStanow);
    mzg.TabSygn[A].Zmiana = false;
    mzg.UstawUsterkeSygn(A, true, false);
    EXPECT_TRUE(mzg.TabSygn[A].UsterkaP);
    EXPECT_FALSE(mzg.TabSygn[A].Zmiana);
    EXPECT_TRUE(mzg.FSygnToSp(ToA));
    EXPECT_FALSE(mzg.FSygnToSp(50));
    EXPECT_EQ(mzg.FStanSygn(A), mzg.TabSygn[A].Stan);
    EXPECT_EQ(mzg.FSygn(A).Powt, (TOUArrayOfInteger{ToA}));
    for (const bool startBezKn : {false, true}) {
        mzg.StartBezKn = startBezKn;
        EXPECT_EQ(mzg.FStanSygn(-1), DomyslnyStanSygn(startBezKn));
        const TMZGSygn s = mzg.FSygn(50);
        EXPECT_EQ(s.Wysw, startBezKn ? -1 : 0);
        EXPECT_EQ(s.Modul, -1);
        EXPECT_TRUE(s.W19 && s.Pbz && s.Zmiana);
        EXPECT_EQ(mzg.FStanBLin(7), TMZGStanBLin{});
    }
}

TEST_F(MZGSignalsIf, OccupancyAtASignal)
{
    // Approach circuits: ItZbl, then ItZbld; the default without ItZbl.
    EXPECT_FALSE(mzg.FZajItSygn(A, false, true));
    mzg.UstawStanIt(mzg.FNrIt("I2"), true, false);
    EXPECT_TRUE(mzg.FZajItSygn(A, false, false));
    EXPECT_TRUE(mzg.FZajItSygn(B, false, true));
    EXPECT_FALSE(mzg.FZajItSygn(-1, false, false));
    EXPECT_TRUE(mzg.FZajItSygn(-1, false, true));
    // Through routes: a locked route ending at B whose last section is locked.
    TMZGPrzebieg r;
    r.SygnP = A;
    r.SygnK = B;
    r.Sekcje.resize(2);
    r.Sekcje[0].Stan = 1;
    r.Sekcje[1].Stan = 1;
    r.Sekcje[1].It = {TMZG::NowyItPrzeb(mzg.FNrIt("I3"), 1)};
    mzg.PrzebZap = {r};
    EXPECT_TRUE(mzg.FZajItSygn(B, true, false));  // from the start signal A's approach
    mzg.UstawStanIt(mzg.FNrIt("I2"), false, false);
    EXPECT_FALSE(mzg.FZajItSygn(B, true, false));
    mzg.UstawStanIt(mzg.FNrIt("I3"), true, false);
    EXPECT_TRUE(mzg.FZajItSygn(B, true, false));
    mzg.PrzebZap[0].Sekcje[1].Stan = 0;  // not locked at its end: not followed
    EXPECT_FALSE(mzg.FZajItSygn(B, true, false));
}

TEST_F(MZGSignalsIf, LineBlocks)
{
    mzg.ZmianaStanow = false;
    mzg.UstawBLinMP(0, true);
    EXPECT_TRUE(mzg.TabBLin[0].MP && mzg.ZmianaStanow);
    TMZGPrzebieg r;
    r.SygnP = A;
    r.SygnK = B;
    r.V = 100;
    r.SygnZezw = true;
    mzg.PrzebZap = {r};
    mzg.UstawBLinStanSyg(0, 3);
    EXPECT_EQ(mzg.TabBLin[0].StanSyg, 3);
    EXPECT_EQ(mzg.TabSygn[A].CzasZm, 500);  // B's exit block carries the next signal
    EXPECT_FALSE(mzg.FSzSygnBLin(0));
    mzg.TabSygn[A].SzWl = true;
    EXPECT_TRUE(mzg.FSzSygnBLin(0));
    EXPECT_FALSE(mzg.FSzSygnowBLin(0));
    mzg.TabSygn[W1].SzWl = true;
    EXPECT_TRUE(mzg.FSzSygnowBLin(0));
    EXPECT_FALSE(mzg.FSzSygnowBLin(1));
}

TEST_F(MZGSignalsIf, NoAndNpElements)
{
    ASSERT_EQ(mzg.TabNO.size(), 1u);
    ASSERT_EQ(mzg.TabNP.size(), 1u);
    mzg.UstawNP(0, true);
    EXPECT_TRUE(mzg.FStanNP(0));
    mzg.TabNO[0].ZajSz = true;
    mzg.UstawNO(0, true);  // held by a substitute signal: refused
    EXPECT_FALSE(mzg.TabNO[0].Wl);
    mzg.TabNO[0].ZajSz = false;
    mzg.UstawNO(0, true);
    EXPECT_TRUE(mzg.TabNO[0].Wl);
    // Without RNONP every setter is ignored and NP reads off.
    TMZG bez;
    Wczytaj(bez, {M("msygn P1", {}, "np=1")});
    bez.TabNP.push_back(TMZGNONP{"x", 0});
    bez.UstawNP(0, true);
    EXPECT_FALSE(bez.TabNP[0].Wl);
    bez.TabNP[0].Wl = true;
    EXPECT_FALSE(bez.FStanNP(0));
}

}  // namespace

}  // namespace mzg_signals_if_test
