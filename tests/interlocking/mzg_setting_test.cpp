// Route setting on the demo post: routes along signal lists, the per-pair
// setting, the individual setting along the present switch positions, the
// abort of routes being set and the train-number fields that routes join.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/resources.h"
#include "core/types.h"
#include "core/utils.h"
#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_setting_test {

namespace {

using mzgtest::WpisyMZG;

class MZGDemoSetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        TOUArrayOfString linie;
        ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/post/", "Jarzebin_E.ors", "Jarzebin_E.mzg",
                                     false, 2, linie));
        mzg.WczytajPlik(linie);
        // The line blocks admit routes both ways and crossing X is closed.
        for (int32_t b = 0; b < 2; ++b) {
            mzg.UstawBLinMP(b, true);
            mzg.UstawBLinStanSyg(b, 4);
        }
        mzg.UstawPrzej(0, true, false);
    }
    int32_t Mod(const char* Nazwa) const { return mzg.FNrModulu(Nazwa, -1); }
    int32_t Zw(const char* Nazwa) const { return mzg.FNrZW(Nazwa); }
    int32_t Sygn(const char* Nazwa) const { return mzg.FNrSygn(Nazwa); }
    TOUArrayOfInteger Mody(std::initializer_list<const char*> Nazwy) const
    {
        TOUArrayOfInteger m;
        for (const char* n : Nazwy) m.push_back(Mod(n));
        return m;
    }
    // The position the route asks of switch z on its running path: "+", "-",
    // or "" when it does not run over it.
    static std::string Polozenie(const TMZGPrzebieg& r, int32_t z)
    {
        for (const TMZGSekcja& s : r.Sekcje)
            for (const TMZGZWPrzeb& e : s.ZW)
                if (e.ZW == z && e.Droga) return e.Plus ? "+" : "-";
        return "";
    }
    TMZG mzg;
};

TEST_F(MZGDemoSetting, OnePairAppendsOneRouteInTheBeingSetState)
{
    mzg.NastMaxCzas = 20;
    std::vector<std::string> wpisy;
    wpisy = WpisyMZG([&] { EXPECT_TRUE(mzg.NastawPrzeb(Mody({"B", "C2"}), {}, -1, false, true, false)); });
    ASSERT_EQ(mzg.PrzebZap.size(), 1u);
    const TMZGPrzebieg& r = mzg.PrzebZap[0];
    EXPECT_EQ(r.SygnP, Sygn("B"));
    EXPECT_EQ(r.SygnK, Sygn("C2"));
    EXPECT_EQ(Polozenie(r, Zw("2")), "-");
    EXPECT_EQ(Polozenie(r, Zw("3")), "+");
    EXPECT_EQ(Polozenie(r, Zw("1")), "");
    EXPECT_EQ(r.CzasNast, 20000);
    EXPECT_FALSE(r.Kont);
    EXPECT_FALSE(r.BezSygn);
    EXPECT_TRUE(mzg.ZmianaPrzeb);
    EXPECT_EQ(wpisy, std::vector<std::string>{"Nastawianie przebiegu B-C2 "});
    // The same pair once more: the start signal now starts a route being set
    // and the route conflicts with nothing, but the walk finds its circuits
    // held, so nothing more is appended.
    EXPECT_FALSE(mzg.NastawPrzeb(Mody({"B", "C2"}), {}, -1, false, true, false));
    EXPECT_EQ(mzg.PrzebZap.size(), 1u);
}

TEST_F(MZGDemoSetting, AChainIsAppendedLastRouteFirst)
{
    std::vector<std::string> wpisy;
    wpisy = WpisyMZG([&] { EXPECT_TRUE(mzg.NastawPrzeb(Mody({"A", "D1", "kpBz"}), {}, -1, false, true, false)); });
    ASSERT_EQ(mzg.PrzebZap.size(), 2u);
    EXPECT_EQ(mzg.PrzebZap[0].SygnP, Sygn("D1"));
    EXPECT_EQ(mzg.PrzebZap[0].SygnK, Sygn("kpBz"));
    EXPECT_FALSE(mzg.PrzebZap[0].Kont);
    EXPECT_EQ(mzg.PrzebZap[1].SygnP, Sygn("A"));
    EXPECT_EQ(mzg.PrzebZap[1].SygnK, Sygn("D1"));
    EXPECT_TRUE(mzg.PrzebZap[1].Kont);
    EXPECT_EQ(Polozenie(mzg.PrzebZap[1], Zw("1")), "+");
    EXPECT_EQ(wpisy, (std::vector<std::string>{"Nastawianie przebiegu D1-kpBz ", "Nastawianie przebiegu A-D1 "}));
}

TEST_F(MZGDemoSetting, SignalsOutOfOrderAreOrderedByThePlanner)
{
    TOUArrayOfInteger posrednie, zw, lancuch;
    bool pelny = false;
    ASSERT_TRUE(mzg.FSzukajPrzeb(Mody({"kpBz", "A", "D1"}), {}, false, true, false, false, posrednie, zw, lancuch,
                                 pelny));
    EXPECT_EQ(lancuch, Mody({"A", "D1", "kpBz"}));
    EXPECT_TRUE(pelny);
    EXPECT_TRUE(posrednie.empty());
    EXPECT_TRUE(zw.empty());

    EXPECT_TRUE(mzg.FMoznaNastawic(Mody({"kpBz", "A", "D1"}), {}, -1, false, true, false));
    EXPECT_TRUE(mzg.PrzebZap.empty());
    EXPECT_TRUE(mzg.NastawPrzeb(Mody({"D1", "kpBz", "A"}), {}, -1, false, true, false));
    ASSERT_EQ(mzg.PrzebZap.size(), 2u);
    EXPECT_EQ(mzg.PrzebZap[1].SygnP, Sygn("A"));
    EXPECT_TRUE(mzg.PrzebZap[1].Kont);
}

TEST_F(MZGDemoSetting, ListsThatAreNoChainFail)
{
    const std::vector<TOUArrayOfInteger> listy = {
        {}, Mody({"A"}), Mody({"A", "A"}), Mody({"A", "C1"}), Mody({"t1", "D1"}), Mody({"A", "B"})};
    for (const TOUArrayOfInteger& l : listy) {
        SCOPED_TRACE(testing::PrintToString(l));
        EXPECT_FALSE(mzg.NastawPrzeb(l, {}, -1, false, true, false));
    }
    EXPECT_TRUE(mzg.PrzebZap.empty());
}

TEST_F(MZGDemoSetting, PassedSignalsAreThoseOnTheRouteFound)
{
    // From B the search meets C1 over switch 2 in plus and goes on beyond
    // it, but the route to C2 leaves by the minus leg: C1 is not passed.
    TOUArrayOfInteger l;
    EXPECT_FALSE(mzg.FSygnPosrednie(Mod("B"), Mod("C2"), l, true, false));
    EXPECT_TRUE(l.empty());
    mzg.KasujZnaczniki();
    mzg.LiczKon = 1;
    mzg.SprStan = true;
    ASSERT_TRUE(mzg.FWyznaczPrzeb(Mod("B"), Mod("C2"), {}, {}, {}, -1, false));
    ASSERT_FALSE(mzg.ModyKon.empty());
    EXPECT_EQ(mzg.ModyKon[0], Mod("C1"));
    EXPECT_EQ(mzg.TabSygn[static_cast<size_t>(Sygn("C1"))].ZnKolej, -1);
    // The ends of B's routes: the first found, then the others in order.
    EXPECT_TRUE(mzg.FSygnKonc(Mod("B"), false, l, true));
    EXPECT_EQ(l, Mody({"C1", "C2"}));
    // Shunting from A ends only at the buffer stop's signal: C2 is met from
    // behind and D1 ends train routes only.
    EXPECT_TRUE(mzg.FSygnKonc(Mod("A"), true, l, false));
    EXPECT_EQ(l, Mody({"kz4"}));
}

TEST_F(MZGDemoSetting, DescriptionsOfRoutes)
{
    const struct {
        const char *P, *K, *Opis, *Cel;
    } przypadki[] = {
        // From the line block's entry signal, to beyond the signal passed
        // from behind.
        {"A", "D1", "z toru szl. Ol za C1", "C1"},
        // To the line: the line track's text first.
        {"D1", "kpBz", "na tor szl. Bz spod D1", "Bz"},
        // Past C2 from behind, then facing switch 3: to the end signal.
        {"A", "D2", "z toru szl. Ol do D2", "D2"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.P) + "-" + p.K);
        TMZGTablicaPrzeb w;
        mzg.FWariantyPrzeb(Mod(p.P), Mod(p.K), {}, -1, false, false, true, true, w, false);
        ASSERT_FALSE(w.empty());
        std::string opis, cel, sekc;
        mzg.FOpisPrzeb(w[0], opis, cel, sekc);
        EXPECT_EQ(opis, p.Opis);
        EXPECT_EQ(cel, p.Cel);
        EXPECT_TRUE(sekc.empty());  // one section
        EXPECT_EQ(AttrGetStr(w[0].Wlasc, "opis", "", false), p.Opis);
    }
    // The schema's own texts take precedence.
    mzg.UstawWlascSygn(Sygn("A"), "opisp", "z Olszanki");
    mzg.UstawWlascSygn(Sygn("D1"), "opisk", "na tor 1");
    mzg.UstawWlascSygn(Sygn("D1"), "cel", "tor 1");
    TMZGTablicaPrzeb w;
    mzg.FWariantyPrzeb(Mod("A"), Mod("D1"), {}, -1, false, false, true, true, w, false);
    ASSERT_FALSE(w.empty());
    std::string opis, cel, sekc;
    mzg.FOpisPrzeb(w[0], opis, cel, sekc);
    EXPECT_EQ(opis, "z Olszanki na tor 1");
    EXPECT_EQ(cel, "tor 1");
    mzg.UstawWlascSygn(Sygn("D1"), "odwrop", "1");
    mzg.FOpisPrzeb(w[0], opis, cel, sekc);
    EXPECT_EQ(opis, "na tor 1 z Olszanki");
}

TEST_F(MZGDemoSetting, PreviewListsTheModulesOfTheRoutes)
{
    TOUArrayOfInteger el, elMinus;
    ASSERT_TRUE(mzg.FElementyPrzeb(Mody({"B", "C2"}), {}, -1, false, true, el, elMinus, false));
    EXPECT_TRUE(mzg.PrzebZap.empty());
    for (const char* n : {"B", "C2", "doA", "3", "t2a", "t2b", "p21", "z2a", "D2", "doB", "1", "p12"})
        EXPECT_TRUE(ContainsInt(el, Mod(n)) || ContainsInt(elMinus, Mod(n))) << n;
    // Switch 2 in minus on the way, switch 1 in minus in the overlap.
    EXPECT_EQ(elMinus, Mody({"2", "1"}));
    EXPECT_TRUE(ContainsInt(el, Mod("3")));
    EXPECT_FALSE(ContainsInt(el, Mod("D1")));
}

TEST_F(MZGDemoSetting, ChoiceAndOverlapFilterTheVariants)
{
    // A to D1: choosing switch 3, which it does not run over, is ignored,
    // and so is the overlap doA, which it does not use.
    EXPECT_TRUE(mzg.FMoznaNastawic(Mody({"A", "D1"}), Mody({"3"}), -1, false, true, false));
    EXPECT_TRUE(mzg.FMoznaNastawic(Mody({"A", "D1"}), {}, Mod("doB"), false, true, false));
    EXPECT_TRUE(mzg.FMoznaNastawic(Mody({"A", "D1"}), {}, Mod("doA"), false, true, false));

    TMZGTablicaPrzeb war;
    mzg.FWariantyPrzeb(Mod("A"), Mod("D2"), {}, -1, false, false, true, false, war, false);
    ASSERT_EQ(war.size(), 1u);
    TMZGTablicaPrzeb dwa = {war[0], war[0]};
    dwa[1].DrOchr.Do = mzg.FNrDo("doA");
    TOUArrayOfInteger wybor = Mody({"wk4", "1"});
    TMZGTablicaPrzeb f = dwa;
    mzg.FFiltrujWar(f, wybor, Mod("doA"), true, true);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].DrOchr.Do, mzg.FNrDo("doA"));
    EXPECT_EQ(wybor, Mody({"1"}));  // the derailer dropped from the choice
    // Two selected overlaps leave no variant.
    f = dwa;
    wybor.clear();
    mzg.FFiltrujWar(f, wybor, Mod("doA"), false, false);
    EXPECT_EQ(f.size(), 1u);
    // Without keeping the chosen only, a switch no variant runs over removes all.
    f = dwa;
    wybor = Mody({"wk4"});
    mzg.FFiltrujWar(f, wybor, -1, false, false);
    EXPECT_TRUE(f.empty());
    // Overlap -2: the overlap whose "zwrwwar" switch is chosen.
    mzg.UstawWlascModulu(Mod("doA"), "zwrwwar", "2");
    f = dwa;
    wybor = Mody({"2"});
    mzg.FFiltrujWar(f, wybor, -2, true, true);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].DrOchr.Do, mzg.FNrDo("doA"));
    EXPECT_EQ(wybor, Mody({"2"}));
}

TEST_F(MZGDemoSetting, IndividualSettingFollowsTheDetectedPositions)
{
    int n = 0;
    std::vector<std::string> zdarzenia;
    mzg.OnZmianaPrzeb = [&](TMZG*, int32_t p, int32_t k, bool poc, bool man, bool utw, bool zw) {
        zdarzenia.push_back(mzg.FNazwaSygn(p) + "-" + mzg.FNazwaSygn(k) + (poc ? " poc" : "") + (man ? " man" : "") +
                            (utw ? " utw" : "") + (zw ? " zw" : ""));
    };
    mzg.DodajOnZmianaPrzeb([&](TMZG*, int32_t, int32_t, bool, bool, bool, bool) { ++n; });
    mzg.UstawKontrZW(Zw("1"), false, true);
    mzg.UstawKontrZW(Zw("2"), false, true);
    mzg.UstawKontrZW(Zw("3"), true, false);
    mzg.UstawKontrZW(Zw("wk4"), false, true);
    std::vector<std::string> wpisy = WpisyMZG([&] { EXPECT_TRUE(mzg.FNastawPrzebInd(Mod("A"), false, true, false, true)); });
    ASSERT_EQ(mzg.PrzebZap.size(), 1u);
    EXPECT_EQ(mzg.FNazwaSygn(mzg.PrzebZap[0].SygnK), "D2");
    EXPECT_EQ(Polozenie(mzg.PrzebZap[0], Zw("1")), "-");
    EXPECT_TRUE(mzg.PrzebZap[0].Kont);
    EXPECT_EQ(zdarzenia, std::vector<std::string>{"A-D2 poc utw"});
    EXPECT_EQ(n, 1);
    EXPECT_EQ(wpisy, std::vector<std::string>{"Nastawienie przebiegu A-D2 "});
    EXPECT_EQ(mzg.FModulKoncaPrzeb(Mod("A")), Mod("D2"));
    EXPECT_EQ(mzg.FModulKoncaPrzeb(Mod("B")), -1);
    EXPECT_EQ(mzg.FModulKoncaPrzeb(Mod("t1")), -1);

    // Once more: the route is there already.
    wpisy = WpisyMZG([&] { EXPECT_FALSE(mzg.FNastawPrzebInd(Mod("A"), false, true, false, false)); });
    ASSERT_GE(wpisy.size(), 2u);
    EXPECT_EQ(wpisy[wpisy.size() - 2], "Przebieg został już zapisany");
    EXPECT_EQ(wpisy.back(), "PrzebNastawInd: Warunki niespełnione");
    EXPECT_EQ(mzg.PrzebZap.size(), 1u);
    // The check alone logs only the duplicate.
    wpisy = WpisyMZG([&] { EXPECT_FALSE(mzg.FMoznaPrzebInd(Mod("A"), false, false)); });
    EXPECT_EQ(wpisy.back(), "Przebieg został już zapisany");

    // Switch 1 in plus: the route goes to D1, which its detection of switch 2
    // in minus does not allow for the overlap yet.
    mzg.PrzebZap.clear();
    mzg.ZmianaPrzeb = true;
    mzg.UstawKontrZW(Zw("1"), true, false);
    EXPECT_FALSE(mzg.FMoznaPrzebInd(Mod("A"), false, false));
    mzg.UstawKontrZW(Zw("2"), true, false);
    EXPECT_TRUE(mzg.FMoznaPrzebInd(Mod("A"), false, false));
    EXPECT_TRUE(mzg.PrzebZap.empty());
}

TEST_F(MZGDemoSetting, AbortDropsRoutesStillBeingSet)
{
    ASSERT_TRUE(mzg.NastawPrzeb(Mody({"A", "D1", "kpBz"}), {}, -1, false, true, false));
    const size_t przed = mzg.PrzebZap.size();
    // An established route is not dropped.
    for (TMZGPrzebieg& r : mzg.PrzebZap)
        if (r.SygnP == Sygn("D1")) r.CzasNast = 0;
    EXPECT_FALSE(mzg.PrzerwijNastawianie(Mod("D1"), false));
    EXPECT_EQ(mzg.PrzebZap.size(), przed);
    // Invalid modules are ignored.
    EXPECT_FALSE(mzg.PrzerwijNastawianie(-1, true));
    EXPECT_FALSE(mzg.PrzerwijNastawianie(Mod("t1"), true));
    EXPECT_FALSE(mzg.PrzerwijNastawianie(1000, true));
    // From A with continue: A-D1 goes, D1-kpBz stays (established).
    for (TMZGPrzebieg& r : mzg.PrzebZap)
        if (r.SygnP == Sygn("D1")) r.CzasNast = 5;
    std::vector<std::string> wpisy = WpisyMZG([&] { EXPECT_TRUE(mzg.PrzerwijNastawianie(Mod("A"), true)); });
    EXPECT_EQ(wpisy, (std::vector<std::string>{"Przerwanie nastawiania przebiegu A-D1",
                                              "Przerwanie nastawiania przebiegu D1-kpBz"}));
    EXPECT_EQ(mzg.PrzebZap.size(), przed - 2);
}

TEST_F(MZGDemoSetting, PerPairSettingOfTheConsole)
{
    std::vector<std::string> wpisy = WpisyMZG([&] {
        EXPECT_TRUE(mzg.NastawPrzebSygn(Mod("Tm4"), Mod("C2"), {}, -1, true, true, false));
    });
    ASSERT_EQ(mzg.PrzebZap.size(), 1u);
    EXPECT_TRUE(mzg.PrzebZap[0].Kont);
    EXPECT_EQ(mzg.PrzebZap[0].V, -4);
    EXPECT_EQ(wpisy.back(), "Nastawianie przebiegu Tm4-C2 (m)");
    // No train route from A ends at C1.
    EXPECT_FALSE(mzg.NastawPrzebSygn(Mod("A"), Mod("C1"), {}, -1, false, false, false));
    EXPECT_EQ(mzg.PrzebZap.size(), 1u);
}

TEST_F(MZGDemoSetting, CrossingsAndDependencyElementsHaveTheirSay)
{
    ASSERT_TRUE(mzg.NastawPrzebSygn(Mod("D1"), Mod("kpBz"), {}, -1, false, false, false));
    TMZGPrzebieg r = mzg.PrzebZap[0];
    std::vector<std::string> zdarzenia;
    // Without a handler the crossing is not asked.
    mzg.UstawPrzej(0, false, true);
    EXPECT_TRUE(mzg.FPrzejUzalPrzeb(r));
    mzg.OnPrzejPrzeb = [&](TMZG*, int32_t n, int32_t nn, int32_t start, bool k12, bool k21, bool poc, bool man,
                           bool uz) {
        zdarzenia.push_back(std::to_string(n) + " " + std::to_string(nn) + " " + mzg.FNazwaModulu(start) + " " +
                            (k12 ? "12" : "") + (k21 ? "21" : "") + (poc ? " poc" : "") + (man ? " man" : "") +
                            (uz ? " uz" : ""));
    };
    // Open, the crossing refuses the route it is engaged by.
    EXPECT_FALSE(mzg.FPrzejUzalPrzeb(r));
    EXPECT_EQ(zdarzenia, std::vector<std::string>{"0 0 D1 12 poc uz"});
    // A chain is appended only when every route is permitted.
    mzg.PrzebZap.clear();
    EXPECT_FALSE(mzg.NastawPrzeb(Mody({"A", "D1", "kpBz"}), {}, -1, false, false, false));
    EXPECT_TRUE(mzg.PrzebZap.empty());
    // Closed it permits; run the other way the route does not engage it.
    mzg.UstawPrzej(0, true, false);
    zdarzenia.clear();
    EXPECT_TRUE(mzg.FPrzejUzalPrzeb(r));
    for (TMZGSekcja& s : r.Sekcje)
        for (TMZGModPrzeb& m : s.Mod) std::swap(m.K12, m.K21);
    mzg.UstawPrzej(0, false, true);
    EXPECT_TRUE(mzg.FPrzejUzalPrzeb(r));
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"0 0 D1 12 poc uz", "0 0 D1 21 poc"}));
    // Suppressed, a closed crossing refuses as well.
    mzg.UstawPrzej(0, true, false);
    mzg.KasujPrzej(0);
    for (TMZGSekcja& s : r.Sekcje)
        for (TMZGModPrzeb& m : s.Mod) std::swap(m.K12, m.K21);
    EXPECT_EQ(mzg.FPrzejUzalPrzeb(r), !mzg.TabPrzej[0].Wygas);
}

TEST_F(MZGDemoSetting, WatchdogOfNewRoutes)
{
    const struct {
        int32_t Ustawienie, Ms;
    } przypadki[] = {{30, 30000}, {0, 1}, {-5, 1}, {3000000, 2147483647}, {2147483647, 2147483647}};
    for (const auto& p : przypadki) {
        mzg.NastMaxCzas = p.Ustawienie;
        EXPECT_EQ(mzg.FCzasNast(), p.Ms) << p.Ustawienie;
    }
    mzg.NastMaxCzas = 0;
    ASSERT_TRUE(mzg.NastawPrzeb(Mody({"B", "C2"}), {}, -1, false, true, false));
    EXPECT_EQ(mzg.PrzebZap.back().CzasNast, 1);
}

TEST_F(MZGDemoSetting, TrainNumberFieldsThatRoutesJoin)
{
    // A's field tOl read 1 to 2: its train routes end at D1 and D2, whose
    // fields t1 and t2a are read 1 to 2 as well. C1's field t1 read the
    // other way leads back to the line's field tOl.
    const TMZGSygn& a = mzg.TabSygn[static_cast<size_t>(Sygn("A"))];
    const TMZGSygn& d1 = mzg.TabSygn[static_cast<size_t>(Sygn("D1"))];
    const TMZGSygn& d2 = mzg.TabSygn[static_cast<size_t>(Sygn("D2"))];
    ASSERT_TRUE(a.PipK12 && a.TorPip == mzg.FNrTor("tOl"));
    TOUArrayOfInteger b, aa;
    ASSERT_TRUE(mzg.FTorySasiedniePIP(a.TorPip, 2, b, aa));
    EXPECT_EQ(b, (TOUArrayOfInteger{d1.TorPip, d2.TorPip}));
    EXPECT_TRUE(aa.empty());
    EXPECT_FALSE(mzg.FTorySasiedniePIP(a.TorPip, 1, b, aa));
    ASSERT_TRUE(mzg.FTorySasiedniePIP(d1.TorPip, 1, b, aa));
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(aa, TOUArrayOfInteger{a.TorPip});
    // A bad direction, a track without a field.
    EXPECT_FALSE(mzg.FTorySasiedniePIP(a.TorPip, 3, b, aa));
    EXPECT_FALSE(mzg.FTorySasiedniePIP(mzg.FNrTor("z1a"), 1, b, aa));
    EXPECT_TRUE(b.empty() && aa.empty());

    // A checked move takes its directions from those routes: from A's field
    // to D2's its last number goes to the front; from D1's field back to
    // the line its first number goes to the end; between fields that no
    // route joins the arguments give way to the defaults.
    const int32_t tOl = a.TorPip, t1 = d1.TorPip, t2a = d2.TorPip, tBz = mzg.FNrTor("tBz");
    ASSERT_TRUE(mzg.DodajNumerPIP(tOl, 1, "1234"));
    ASSERT_TRUE(mzg.DodajNumerPIP(tOl, -1, "5678"));
    ASSERT_TRUE(mzg.DodajNumerPIP(t1, 1, "11"));
    ASSERT_TRUE(mzg.DodajNumerPIP(t1, -1, "22"));
    std::vector<std::string> ruchy;
    mzg.OnPrzesunPIP = [&](TMZG*, const std::string& nr, int32_t, int32_t, bool k12p, bool k12k, bool, bool) {
        ruchy.push_back(nr + (k12p ? " p" : "") + (k12k ? " k" : ""));
    };
    EXPECT_TRUE(mzg.PrzesunNumerPIP(tOl, t2a, false, false, true, false, false));
    EXPECT_TRUE(mzg.PrzesunNumerPIP(t1, tOl, true, true, true, false, false));
    EXPECT_TRUE(mzg.PrzesunNumerPIP(tOl, tBz, false, false, true, false, false));
    EXPECT_EQ(ruchy, (std::vector<std::string>{"5678 p k", "11", "11 p k"}));
    EXPECT_EQ(mzg.FNumeryPIP(t2a), TOUArrayOfString{"5678"});
    EXPECT_EQ(mzg.FNumeryPIP(tOl), TOUArrayOfString{"1234"});
    EXPECT_EQ(mzg.FNumeryPIP(tBz), TOUArrayOfString{"11"});
}

}  // namespace

}  // namespace mzg_setting_test
