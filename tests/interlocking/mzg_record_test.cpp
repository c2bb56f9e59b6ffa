// Route recording: the end signal's further protection switches, needless
// protection, contradictory demands, switch variants, speed rules, ordinals,
// and a walk that runs round a loop of the schema.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types.h"
#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_record_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;
using mzgtest::WpisyMZG;

// S leaves over the facing switch W to K1 (plus) or K2 (minus); Z1 and Z2
// stand apart, Z1's common end joined to whatever ZaZ1 is.
class MZGRecord : public ::testing::Test {
protected:
    void Schemat(const std::string& AtrS, const std::string& AtrK1, const std::string& AtrZ1 = "",
                 const std::string& ZaZ1 = "", int KoniecZa = 1)
    {
        TOUArrayOfString linie = {M("msygn S", {-1, -1, 1, 1}, "p=1 m=1 " + AtrS),
                                  M("mzw W", {0, 2, 2, 1, 3, 1}, "it=IW wopl=0 womi=0"),
                                  M("msygn K1", {1, 2}, "kp=1 km=1 " + AtrK1), M("msygn K2", {1, 3}, "kp=1 km=1"),
                                  ZaZ1.empty() ? M("mzw Z1", {}, "it=IZ1 " + AtrZ1)
                                               : M("mzw Z1", {6, KoniecZa}, "it=IZ1 " + AtrZ1),
                                  M("mzw Z2", {}, "it=IZ2")};
        if (!ZaZ1.empty()) linie.push_back(ZaZ1);
        mzg.Wyczysc();
        Wczytaj(mzg, linie);
    }
    bool Zapisz(bool Man = false)
    {
        mzg.KasujZnaczniki();
        if (!mzg.FWyznaczPrzeb(0, 2, {}, {}, {}, -1, Man)) return false;
        return mzg.FZapiszPrzeb(0, Man);
    }
    // The switch entries as "name+/-" with their flags.
    std::string Opis(const std::vector<TMZGZWPrzeb>& Lista) const
    {
        std::string t;
        for (const TMZGZWPrzeb& e : Lista) {
            if (!t.empty()) t += " ";
            t += mzg.FNazwaZW(e.ZW) + (e.Plus ? "+" : "") + (e.Minus ? "-" : "") + (e.Droga ? "d" : "") +
                 (e.Ob ? "o" : "") + (e.Du ? "u" : "") + "@" + std::to_string(e.Kol);
            if (e.Gwob >= 0) t += "g" + std::to_string(e.Gwob);
            if (e.Gwobz >= 0) t += "z" + std::to_string(e.Gwobz);
        }
        return t;
    }
    const TMZGPrzebieg& R() const { return mzg.PrzebRob; }
    TMZG mzg;
};

TEST_F(MZGRecord, ProtectionSwitchesNamedByTheEndSignal)
{
    // Train route: the overlap gets them as flank entries, after the route's
    // own ordinals (numbered from 1 in the overlap); names of no switch and
    // repeated switches are passed over; doubled commas count once.
    Schemat("", "uzkp=,,Z1+,Z2,nic,Z1-,, uzkpm=Z2 uzkpmd=Z1+");
    ASSERT_TRUE(Zapisz());
    EXPECT_EQ(Opis(R().Sekcje[0].ZW), "W+d@2");
    EXPECT_EQ(Opis(R().DrOchr.ZW), "Z1+o@1 Z2-o@2");
    // Shunting route: "uzkpm" as flank and "uzkpmd" as running-path entries
    // of the last section.
    ASSERT_TRUE(Zapisz(true));
    EXPECT_EQ(Opis(R().Sekcje.back().ZW), "W+d@2 Z2-o@3 Z1+d@4");
    EXPECT_TRUE(R().DrOchr.ZW.empty());
    // Only the name between the commas.
    Schemat("", "uzkp=,,Z2,,");
    ASSERT_TRUE(Zapisz());
    EXPECT_EQ(Opis(R().DrOchr.ZW), "Z2-o@1");
}

TEST_F(MZGRecord, ProtectionThatTheRouteMakesNeedless)
{
    const struct {
        const char* Warzo;
        bool Zostaje;
    } przypadki[] = {
        {"", true},           {"W+", false},          {"W-", true},    {"W-;W+", false},
        {"W+,Z1-", false},    {"W+,Z2+", true},       {";", true},     {"W+,", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Warzo);
        Schemat("", "uzkp=Z1", std::string("warzo=") + p.Warzo);
        ASSERT_TRUE(Zapisz());
        EXPECT_EQ(R().DrOchr.ZW.size(), p.Zostaje ? 1u : 0u);
    }
}

TEST_F(MZGRecord, ContradictoryDemandsAreResolvedBeyondTheSwitchOrRefused)
{
    // The start signal protects with Z1 in plus, the end signal in minus.
    // Z1's common end unjoined: protected by itself; both entries go.
    Schemat("ztopl=Z1:o", "uzkp=Z1");
    ASSERT_TRUE(Zapisz());
    EXPECT_EQ(Opis(R().Sekcje[0].ZW), "W+d@2");
    EXPECT_TRUE(R().DrOchr.ZW.empty());
    // Beyond it a signal facing the switch: it protects and joins the
    // section of the earlier entry.
    Schemat("ztopl=Z1:o", "uzkp=Z1", "", M("msygn G", {-1, -1, 4, 1}, "p=1"), 2);
    mzg.OBKnSygn = true;
    ASSERT_TRUE(Zapisz());
    ASSERT_EQ(R().Sekcje[0].Sygn.size(), 1u);
    EXPECT_EQ(R().Sekcje[0].Sygn[0].Sygn, mzg.FNrSygn("G"));
    // Beyond it a dead-end track: no protection; refused and named.
    Schemat("ztopl=Z1:o", "uzkp=Z1", "", M("mtor TZ", {4, 1}));
    std::vector<std::string> wpisy = WpisyMZG([&] { EXPECT_FALSE(Zapisz()); });
    EXPECT_EQ(wpisy, (std::vector<std::string>{"FZapiszPrzeb: Sprzeczne żądania ZW: Z1", "FZapiszPrzeb S: Odrzucono"}));
    EXPECT_EQ(R().SygnK, -1);
    // Protection asked by the start signal without ":o" is no flank entry:
    // such a conflict is not worked on, and it refuses even where the walk
    // beyond the switch would protect.
    Schemat("ztopl=Z1", "uzkp=Z1");
    EXPECT_FALSE(Zapisz());
}

TEST_F(MZGRecord, RunningPathSwitchesKeepOnlyTheirRunningEntry)
{
    Schemat("ztopl=W:o", "uzkp=W+");
    ASSERT_TRUE(Zapisz());
    EXPECT_EQ(Opis(R().Sekcje[0].ZW), "W+d@2");
    EXPECT_EQ(Opis(R().DrOchr.ZW), "W+o@1");
}

TEST_F(MZGRecord, SwitchVariants)
{
    struct TPrzypadek {
        const char* Atr;
        const char* Zw;
        size_t It, Sygn;
    };
    const TPrzypadek przypadki[] = {
        {"zwwarm=Z2+,IZ2,K2,nic", "Z1-o@1z0 Z2+@1g0", 1, 1},
        {"zwwarp=Z2+ zwwar=Z2-", "Z1-o@1z0 Z2-@1g0", 0, 0},
        {"zwwarmpoc=Z2+ zwwarm=Z2-", "Z1-o@1z0 Z2+@1g0", 0, 0},
        {"zwwarmman=Z2+ zwwarm=Z2-", "Z1-o@1z0 Z2-@1g0", 0, 0},
        {"zwwar=iz", "Z1-o@1z0", 1, 0},
        {"zwwar=AUTO", "Z1-o@1z0", 1, 0},
        {"zwwar=Z2+ ozwwar=W+", "Z1-o@1", 0, 0},
        {"zwwar=Z2+ ozwwar=W-", "Z1-o@1z0 Z2+@1g0", 0, 0},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Atr);
        Schemat("", "uzkp=Z1", p.Atr);
        ASSERT_TRUE(Zapisz());
        EXPECT_EQ(Opis(R().DrOchr.ZW), p.Zw);
        EXPECT_EQ(R().DrOchr.It.size(), p.It);
        EXPECT_EQ(R().DrOchr.Sygn.size(), p.Sygn);
        for (const TMZGItPrzeb& i : R().DrOchr.It) EXPECT_EQ(i.Gwob, 0);
    }
    // "iz" names the switch's own circuit.
    Schemat("", "uzkp=Z1", "zwwar=iz");
    ASSERT_TRUE(Zapisz());
    EXPECT_EQ(R().DrOchr.It[0].It, mzg.FNrIt("IZ1"));
    EXPECT_TRUE(R().DrOchr.It[0].Ob);
    // A variant that names nothing is an error line; the route stands.
    Schemat("", "uzkp=Z1", "zwwar=nic");
    std::vector<std::string> wpisy = WpisyMZG([&] { EXPECT_TRUE(Zapisz()); });
    EXPECT_EQ(wpisy, std::vector<std::string>{"ERR! FZapiszPrzeb: nie znaleziono elem. za zwr. war."});
    // Two protection switches with variants get group numbers in turn.
    Schemat("", "uzkp=Z1,Z2", "zwwar=IZ1");
    mzg.UstawWlascZW(mzg.FNrZW("Z2"), "zwwar", "IZ2");
    ASSERT_TRUE(Zapisz());
    EXPECT_EQ(Opis(R().DrOchr.ZW), "Z1-o@1z0 Z2-o@2z1");
    ASSERT_EQ(R().DrOchr.It.size(), 2u);
    EXPECT_EQ(R().DrOchr.It[1].Gwob, 1);
}

TEST_F(MZGRecord, SpeedRulesOfTheStartSignal)
{
    const struct {
        const char* Vm;
        const char* Wymzv;
        int32_t V;
    } przypadki[] = {
        {"60", "60;40,vm;100", 40}, {"vm", "60;40,vm;100", 100}, {"80", "60;40,vm;100", 80},
        {"60", "60;vm", -2},        {"60", "s_k1;30", 30},       {"60", "S_K1;30", 60},
        {"60", "60;x,60;30", 60},   {"60", "60", 60},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.Vm) + " " + p.Wymzv);
        Schemat(std::string("vm=") + p.Vm + " wymzv=" + p.Wymzv, "");
        ASSERT_TRUE(Zapisz());
        EXPECT_EQ(R().V, p.V);
    }
    // Shunting routes keep theirs.
    Schemat("wymzv=vm;100", "");
    ASSERT_TRUE(Zapisz(true));
    EXPECT_EQ(R().V, -4);
}

TEST_F(MZGRecord, RefusalsAndTheRouteTableRestriction)
{
    // No end signal along the detected position of W with the marks of no
    // search: K2 once W is detected in minus.
    Schemat("", "");
    mzg.KasujZnaczniki();
    mzg.UstawKontrZW(mzg.FNrZW("W"), false, true);
    ASSERT_TRUE(mzg.FZapiszPrzeb(0, false));
    EXPECT_EQ(R().SygnK, mzg.FNrSygn("K2"));
    // A start that is no signal is refused and logged.
    mzg.KasujZnaczniki();
    std::vector<std::string> wpisy = WpisyMZG([&] { EXPECT_FALSE(mzg.FZapiszPrzeb(1, false)); });
    EXPECT_EQ(wpisy.back(), "FZapiszPrzeb W: Odrzucono");
    EXPECT_EQ(mzg.LicznikKol, 0);
    mzg.TylkoTabPrzeb = true;
    try {
        mzg.FZapiszPrzeb(0, false);
        ADD_FAILURE() << "no exception";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "MZG: Niedozwolone wywołanie FZapiszPrzeb");
    }
}

TEST(MZGRecordOrdinals, RenumberedPerSectionKeepingEqualOnesEqual)
{
    TMZGPrzebieg r;
    r.Sekcje.resize(2);
    r.Sekcje[0].It = {TMZG::NowyItPrzeb(0, 3), TMZG::NowyItPrzeb(1, 5)};
    r.Sekcje[0].ZW = {TMZG::NowyZWPrzeb(0, 5, true, false)};
    r.Sekcje[0].Tor = {TMZG::NowyTorPrzeb(0, 9, true, false)};
    r.Sekcje[0].Mod = {TMZG::NowyModPrzeb(0, -1, true, false, false, false, false, false)};
    r.Sekcje[1].Sygn = {TMZG::NowySygnPrzeb(0, 4), TMZG::NowySygnPrzeb(1, 1200)};
    r.DrOchr.ST = {TMZG::NowySTPrzeb(0, 7)};
    EXPECT_EQ(TMZG::FMaxKol(r), 1200);
    TMZG::PrzenumerujKol(r);
    EXPECT_EQ(r.Sekcje[0].It[0].Kol, 1);
    EXPECT_EQ(r.Sekcje[0].It[1].Kol, 2);
    EXPECT_EQ(r.Sekcje[0].ZW[0].Kol, 2);
    EXPECT_EQ(r.Sekcje[0].Tor[0].Kol, 3);
    EXPECT_EQ(r.Sekcje[0].Mod[0].Kol, -1);
    // The renumbering stops once the next ordinal is 1000 or more.
    EXPECT_EQ(r.Sekcje[1].Sygn[0].Kol, 1);
    EXPECT_EQ(r.Sekcje[1].Sygn[1].Kol, 1197);
    EXPECT_EQ(r.DrOchr.ST[0].Kol, 1);
    EXPECT_EQ(TMZG::FMaxKol(TMZGPrzebieg{}), -1);
}

// S between two loops: each leaves a switch by one leg and comes back by
// the other, so a walk along the detected positions never ends.
TOUArrayOfString Petla()
{
    return {M("msygn S", {3, 1, 1, 1}, "p=1 m=1"), M("mzw W1", {0, 2, 2, 1, 2, 2}, "wopl=0 womi=0"),
            M("mtor T1", {1, 2, 1, 3}), M("mzw W2", {0, 1, 4, 1, 4, 2}, "wopl=0 womi=0"), M("mtor T2", {3, 2, 3, 3})};
}

TEST(MZGRecordLoop, ALoopIsARefusalWithAnErrorLine)
{
    TMZG mzg;
    Wczytaj(mzg, Petla());
    mzg.KasujZnaczniki();
    std::vector<std::string> wpisy;
    wpisy = WpisyMZG([&] { EXPECT_FALSE(mzg.FZapiszPrzeb(0, false)); });
    ASSERT_FALSE(wpisy.empty());
    EXPECT_EQ(wpisy.back(), "ERR! FZapiszPrzeb: TMZG.FSciezka: Zapętlenie w procedurze FSciezka");
    EXPECT_TRUE(mzg.PrzebRob.Sekcje.empty());
    EXPECT_EQ(mzg.ModP, -1);
    // The individual setting refuses through it; nothing is set.
    EXPECT_FALSE(mzg.FNastawPrzebInd(0, false, true, false, false));
    EXPECT_FALSE(mzg.FNastawPrzebInd(0, true, true, false, false));
    EXPECT_TRUE(mzg.PrzebZap.empty());
    EXPECT_FALSE(mzg.PlanDo);
    // The searches themselves end: S has no end signal.
    TOUArrayOfInteger konce;
    EXPECT_FALSE(mzg.FSygnKonc(0, false, konce, false));
}

TEST(MZGRecordCheck, RouteExistsWithAndWithoutTheState)
{
    TMZG mzg;
    Wczytaj(mzg, {M("msygn S", {-1, -1, 1, 1}, "p=1"), M("mtor T", {0, 2, 2, 1}, "it=I"), M("msygn K", {1, 2}, "kp=1")});
    EXPECT_TRUE(mzg.FSprawdzPrzeb(0, 2, false, true, false, -1, {}));
    mzg.UstawStanIt(0, true, false);
    EXPECT_TRUE(mzg.FSprawdzPrzeb(0, 2, false, false, false, -1, {}));
    EXPECT_FALSE(mzg.FSprawdzPrzeb(0, 2, false, true, false, -1, {}));
    EXPECT_TRUE(mzg.FSprawdzPrzeb(0, 2, true, true, false, -1, {}));
    EXPECT_FALSE(mzg.TabSygn[0].ZnStart);  // the marks are cleared
    // From the route table: the recorded route stands in it.
    mzg.UstawStanIt(0, false, false);
    mzg.KasujZnaczniki();
    ASSERT_TRUE(mzg.FWyznaczPrzeb(0, 2, {}, {}, {}, -1, false));
    ASSERT_TRUE(mzg.FZapiszPrzeb(0, false));
    mzg.TabPrzeb.push_back(mzg.PrzebRob);
    mzg.TylkoTabPrzeb = true;
    EXPECT_TRUE(mzg.FSprawdzPrzeb(0, 2, false, true, false, -1, {}));
    mzg.UstawStanIt(0, true, false);
    EXPECT_TRUE(mzg.FSprawdzPrzeb(0, 2, false, false, false, -1, {}));
    EXPECT_FALSE(mzg.FSprawdzPrzeb(0, 2, false, true, false, -1, {}));
    EXPECT_FALSE(mzg.FSprawdzPrzeb(2, 0, false, false, false, -1, {}));
}

}  // namespace

}  // namespace mzg_record_test
