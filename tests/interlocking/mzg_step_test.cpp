// The route interlocking's step: console, route timers, release behind the
// train and after the overlap hold, signal control, switch driving with its
// pacing, the setting watchdog, special functions, the change reports and
// the simulated run.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/console.h"
#include "core/utils.h"
#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_field_loop.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_step_test {

namespace {

using mzgtest::M;
using mzgtest::PetlaPola;
using mzgtest::Wczytaj;
using mzgtest::WpisyMZG;
using mzgtest::ZablokujTrase;

// The events without those of the distant signals, which follow their main
// signals on their own timers.
std::vector<std::string> BezPowtarzaczy(const std::vector<std::string>& Zdarzenia)
{
    std::vector<std::string> w;
    for (const std::string& z : Zdarzenia)
        if (z.rfind("syg To", 0) != 0) w.push_back(z);
    return w;
}

class MZGStepDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        mzgtest::PrzygotujDemo(mzg);
        petla.Czekaj(100);
        petla.Nowe();
    }
    int32_t It(const char* n) const { return mzg.FNrIt(n); }
    int32_t Sygn(const char* n) const { return mzg.FNrSygn(n); }
    int32_t Mod(const char* n) const { return mzg.FNrModulu(n, -1); }
    void Zaj(const char* n, bool z) { mzg.UstawStanIt(It(n), z, false); }

    TMZG mzg;
    PetlaPola petla{mzg};
};

TEST_F(MZGStepDemo, RouteIsSetClearedPassedAndReleasedAfterTheOverlapHold)
{
    ConsoleSendCommand("MZG", "przeb A D2");
    petla.Krok(0);
    ASSERT_EQ(mzg.PrzebZap.size(), 1u);
    // The overlap's switch 2 and the derailer protecting the siding first,
    // then switch 1 to minus, each once.
    petla.Czekaj(3000);
    EXPECT_EQ(petla.Nowe(), (std::vector<std::string>{"zw 2 -", "zw wk4 -", "zw 1 -"}));
    EXPECT_GT(mzg.PrzebZap[0].CzasNast, 1);
    petla.Czekaj(1100);  // the last detection arrives: the conditions are met, the sections lock
    EXPECT_TRUE(mzg.FStanZW(mzg.FNrZW("1")).KnM);
    EXPECT_EQ(mzg.PrzebZap[0].CzasNast, -1);
    EXPECT_FALSE(mzg.PrzebZap[0].SygnZezw);
    petla.Czekaj(1000 + 500);  // OpUtw, then OpWSyg - OpZmSyg
    EXPECT_TRUE(mzg.PrzebZap[0].SygnZezw);
    EXPECT_EQ(mzg.PrzebZap[0].CzasNast, 0);
    petla.Czekaj(500);  // the signal's change delay
    EXPECT_EQ(BezPowtarzaczy(petla.Nowe()), (std::vector<std::string>{"syg A 40/0"}));
    EXPECT_TRUE(mzg.FStanSygn(Sygn("A")).Poc);

    // The train enters: A falls to stop.
    Zaj("sOl", true);
    Zaj("iz1", true);
    petla.Czekaj(600);
    EXPECT_FALSE(mzg.PrzebZap[0].SygnZezw);
    EXPECT_EQ(BezPowtarzaczy(petla.Nowe()), (std::vector<std::string>{"syg A 0/0"}));
    Zaj("sOl", false);
    Zaj("it2", true);
    Zaj("iz1", false);  // the section is released behind the train
    petla.Czekaj(600);  // OpZwUtw
    ASSERT_EQ(mzg.PrzebZap.size(), 1u);
    EXPECT_TRUE(TMZG::FPrzebZwolniony(mzg.PrzebZap[0]));
    EXPECT_EQ(mzg.PrzebZap[0].CzasDo, 30000 - 100);
    // The overlap is held for TZDo, then drops after 1 ms.
    petla.Czekaj(29800);
    EXPECT_EQ(mzg.PrzebZap.size(), 1u);
    std::vector<std::string> wpisy = WpisyMZG([&] { petla.Czekaj(200); });
    EXPECT_TRUE(mzg.PrzebZap.empty());
    EXPECT_EQ(BezPowtarzaczy(petla.Nowe()), (std::vector<std::string>{"przeb A-D2 poc zw"}));
    EXPECT_EQ(wpisy, (std::vector<std::string>{"Zwolnienie przebiegu A-D2"}));
}

TEST_F(MZGStepDemo, WithoutOverlapHoldTheRouteGoesWithItsSections)
{
    mzg.TZDo = 0;
    ASSERT_TRUE(ZablokujTrase(mzg, "A", "D2", false));
    petla.Czekaj(8000);
    ASSERT_TRUE(mzg.PrzebZap[0].SygnZezw);
    Zaj("iz1", true);
    Zaj("it2", true);
    Zaj("iz1", false);
    petla.Nowe();
    petla.Czekaj(400);
    EXPECT_EQ(mzg.PrzebZap.size(), 1u);
    petla.Czekaj(200);
    EXPECT_TRUE(mzg.PrzebZap.empty());
    EXPECT_EQ(BezPowtarzaczy(petla.Nowe()), (std::vector<std::string>{"przeb A-D2 poc zw", "syg A 0/0"}));
}

TEST_F(MZGStepDemo, SettingWatchdogFiresOnceAndTheRouteStays)
{
    mzg.NastMaxCzas = 5;
    petla.OpoznienieZW = 1000000;  // the switch never arrives
    ASSERT_TRUE(ZablokujTrase(mzg, "A", "D2", false));
    petla.Czekaj(4900);
    EXPECT_EQ(petla.Nowe(), (std::vector<std::string>{"zw 2 -", "zw wk4 -", "zw 1 -"}));
    petla.Krok(100);
    EXPECT_EQ(petla.Nowe(), std::vector<std::string>{"przekr A"});
    petla.Czekaj(6100);
    EXPECT_TRUE(petla.Nowe().empty());
    ASSERT_EQ(mzg.PrzebZap.size(), 1u);
    EXPECT_EQ(mzg.PrzebZap[0].CzasNast, 1);
    // The loss of detection of the switch left without it is declared after TBKnZW.
    EXPECT_TRUE(mzg.FStanZW(mzg.FNrZW("1")).BrakKn);
}

TEST_F(MZGStepDemo, AStepWithoutTimeMovesNoTimerAndReportsNothing)
{
    int32_t zgloszenia = 0;
    mzg.OnZmianaZW = [&](TMZG*, int32_t, TMZGStanZW) { ++zgloszenia; };
    ASSERT_TRUE(ZablokujTrase(mzg, "A", "D2", false));
    const int32_t z1 = mzg.FNrZW("1");
    petla.Krok(0);  // commands still run
    EXPECT_EQ(petla.Nowe(), std::vector<std::string>{"zw 2 -"});
    const int32_t nast = mzg.PrzebZap[0].CzasNast;
    const int32_t kn = mzg.TabZW[static_cast<size_t>(z1)].CzasKn;
    for (int i = 0; i < 5; ++i) petla.Krok(0);
    EXPECT_EQ(mzg.PrzebZap[0].CzasNast, nast);
    EXPECT_EQ(mzg.TabZW[static_cast<size_t>(z1)].CzasKn, kn);
    EXPECT_EQ(zgloszenia, 0);
    petla.Krok(1);
    EXPECT_GT(zgloszenia, 0);
}

TEST(MZGStep, ANewModelReportsEveryElementOnceOnTheFirstTimedStep)
{
    TMZG mzg;
    mzgtest::WczytajDemo(mzg);
    std::vector<std::string> zgl;
    mzg.OnZmianaIt = [&](TMZG*, int32_t n, bool, bool, TMZGStanyAw) { zgl.push_back("it" + std::to_string(n)); };
    mzg.OnZmianaZW = [&](TMZG*, int32_t n, TMZGStanZW) { zgl.push_back("zw" + std::to_string(n)); };
    mzg.OnZmianaTor = [&](TMZG*, int32_t n, TMZGStanTor) { zgl.push_back("tor" + std::to_string(n)); };
    mzg.OnZmianaSygn = [&](TMZG*, int32_t n, TMZGStanSygn) { zgl.push_back("sygn" + std::to_string(n)); };
    mzg.OnZmianaDo = [&](TMZG*, int32_t n, TMZGStanDo) { zgl.push_back("do" + std::to_string(n)); };
    mzg.OnZmianaPrzej = [&](TMZG*, int32_t n, TMZGStanPrzej) { zgl.push_back("przej" + std::to_string(n)); };
    mzg.OnZmianaBLin = [&](TMZG*, int32_t n, TMZGStanBLin) { zgl.push_back("blin" + std::to_string(n)); };
    int32_t sluchacz = 0;
    mzg.DodajOnZmianaSygn([&](TMZG*, int32_t, TMZGStanSygn) { ++sluchacz; });
    mzg.Krok(0);
    EXPECT_TRUE(zgl.empty());
    mzg.Krok(10);
    // In the fixed order of kinds, each kind in index order.
    std::vector<std::string> oczek;
    for (int i = 0; i < mzg.FLiczbaIt(); ++i) oczek.push_back("it" + std::to_string(i));
    for (int i = 0; i < mzg.FLiczbaZW(); ++i) oczek.push_back("zw" + std::to_string(i));
    for (int i = 0; i < mzg.FLiczbaTor(); ++i) oczek.push_back("tor" + std::to_string(i));
    for (int i = 0; i < mzg.FLiczbaSygn(); ++i) oczek.push_back("sygn" + std::to_string(i));
    for (int i = 0; i < mzg.FLiczbaDo(); ++i) oczek.push_back("do" + std::to_string(i));
    oczek.push_back("przej0");
    for (int i = 0; i < mzg.FLiczbaBLin(); ++i) oczek.push_back("blin" + std::to_string(i));
    EXPECT_EQ(zgl, oczek);
    EXPECT_EQ(sluchacz, mzg.FLiczbaSygn());
    zgl.clear();
    mzg.Krok(10);
    EXPECT_TRUE(zgl.empty());
}

TEST(MZGStep, ListenersSeeTheStateAsTheSingleHandlerLeftIt)
{
    // A desk's handler writes the detection back while the points' change
    // is reported; the listeners (the recorder) must see it, for the flag
    // it raises again is cleared after them.
    TMZG mzg;
    mzgtest::WczytajDemo(mzg);
    const int32_t z = mzg.FNrZW("1");
    mzg.Krok(10);
    mzg.OnZmianaZW = [&](TMZG* m, int32_t n, TMZGStanZW s) {
        if (n == z && s.PolM && !s.KnM) m->UstawKontrZW(n, false, true);
    };
    std::vector<std::pair<bool, bool>> sluchacz;
    mzg.DodajOnZmianaZW([&](TMZG*, int32_t n, TMZGStanZW s) {
        if (n == z) sluchacz.emplace_back(s.KnP, s.KnM);
    });
    mzg.UstawPolozZW(z, false, true);
    mzg.Krok(10);
    EXPECT_EQ(sluchacz, (std::vector<std::pair<bool, bool>>{{false, true}}));
    mzg.Krok(10);
    EXPECT_EQ(sluchacz.size(), 1u);
}

TEST(MZGStep, ConsoleHelpAndCommandsThatAreDropped)
{
    TMZG mzg;
    mzgtest::WczytajDemo(mzg);
    const auto wpisy = WpisyMZG([&] {
        ConsoleSendCommand("MZG", "?");
        ConsoleSendCommand("MZG", "przeb A");
        ConsoleSendCommand("MZG", "ustaw A D1");
        ConsoleSendCommand("MZG", "PRZEB A D1");
        mzg.Krok(0);
    });
    EXPECT_EQ(wpisy, (std::vector<std::string>{
                         "\"MZG przeb <sygn1> <sygn2> ... <sygnk>\" - nastawienie przebiegu",
                         "\"MZG przebm <sygn1> <sygn2> ... <sygnk>\" - nastawienie przebiegu man.",
                     }));
    EXPECT_TRUE(mzg.PrzebZap.empty());
    std::string reszta;
    EXPECT_FALSE(ConsolePopCommand("MZG", reszta));  // all were taken
}

// Signal control of a hand-made route whose start signal may clear.
class MZGSignalControl : public MZGStepDemo {
protected:
    // The control values of the route's start signal once its timer ran out.
    std::string Ster(const char* P, const char* K, int32_t V)
    {
        TMZGPrzebieg r;
        r.SygnP = Sygn(P);
        r.SygnK = Sygn(K);
        r.V = V;
        r.SygnZezw = true;
        mzg.PrzebZap = {r};
        mzg.ZmianaStanow = false;  // no re-check: the route keeps its permission
        mzg.ZmianaPrzeb = false;
        mzg.TabSygn[static_cast<size_t>(r.SygnP)].CzasZm = 1;
        mzg.TabSygn[static_cast<size_t>(r.SygnP)].V1 = 99;  // so that a change is reported
        petla.Nowe();
        petla.Krok(10);
        const std::vector<std::string> w = petla.Nowe();
        return w.empty() ? std::string() : w[0];
    }
};

TEST_F(MZGSignalControl, TheNextSignalsAspectAndTheLineBlock)
{
    mzg.UstawSygnWysw(Sygn("D2"), -3);  // second proceed form counts as no limit
    EXPECT_EQ(Ster("A", "D2", 40), "syg A 40/-2");
    mzg.UstawSygnWysw(Sygn("D2"), 60);
    EXPECT_EQ(Ster("A", "D2", 40), "syg A 40/60");
    mzg.UstawSygnWysw(Sygn("D2"), -1);  // dark: nothing from it
    EXPECT_EQ(Ster("A", "D2", -2), "syg A -2/0");
    // An exit towards a line block at stop takes the block's next signal.
    const struct {
        uint8_t Kod;
        const char* Wynik;
    } blokada[] = {{2, "syg D2 40/-2"}, {3, "syg D2 40/100"}, {4, "syg D2 40/40"}, {5, "syg D2 40/0"},
                   {7, "syg D2 40/0"}};
    for (const auto& b : blokada) {
        mzg.UstawBLinStanSyg(mzg.FNrBLin("JR_BZ"), b.Kod);
        EXPECT_EQ(Ster("D2", "kpBz", 40), b.Wynik) << int(b.Kod);
    }
}

TEST_F(MZGSignalControl, SpeedStepsOfTheEndSignal)
{
    // D2 limits routes towards it to 60 while it shows 40 or less, with W20.
    TMZGSDH e;
    e.Nr1 = 40;
    e.Nr2 = 60;
    e.Tekst = "-";
    e.Wl = true;
    mzg.TabSygn[static_cast<size_t>(Sygn("D2"))].Sdh = {e};
    mzg.UstawSygnWysw(Sygn("D2"), 40);
    EXPECT_EQ(Ster("A", "D2", 100), "syg A 60/40 w20");
    mzg.UstawSygnWysw(Sygn("D2"), 100);
    EXPECT_EQ(Ster("A", "D2", 100), "syg A 100/100");
    // A step for another start signal does not apply.
    mzg.TabSygn[static_cast<size_t>(Sygn("D2"))].Sdh[0].Tekst = "B";
    mzg.UstawSygnWysw(Sygn("D2"), 40);
    EXPECT_EQ(Ster("A", "D2", 100), "syg A 100/40");
    // "pw19" of the end signal asks for W19 at every route towards it.
    mzg.UstawWlascSygn(Sygn("D2"), "pw19", "1");
    EXPECT_EQ(Ster("A", "D2", 100), "syg A 100/40 w19");
}

TEST(MZGStep, ConsoleChecksEveryPairBeforeSettingAny)
{
    // S1 - T1 - S2 - T2 - S3 in a row.
    TMZG mzg;
    Wczytaj(mzg, {M("msygn S1", {-1, -1, 1, 1}, "p=1"), M("mtor T1", {0, 2, 2, 1}, "it=I1"),
                  M("msygn S2", {1, 2, 3, 1}, "p=1 m=1 kp=1"), M("mtor T2", {2, 2, 4, 1}, "it=I2"),
                  M("msygn S3", {3, 2}, "kp=1 km=1")});
    std::vector<std::string> wpisy = WpisyMZG([&] {
        ConsoleSendCommand("MZG", "przeb S1 S2 S3");
        mzg.Krok(0);
    });
    ASSERT_EQ(mzg.PrzebZap.size(), 2u);
    EXPECT_EQ(mzg.PrzebZap[0].SygnP, 0);
    EXPECT_TRUE(mzg.PrzebZap[0].Kont);
    EXPECT_EQ(mzg.PrzebZap[1].SygnP, 1);
    EXPECT_FALSE(mzg.PrzebZap[1].Kont);
    mzg.PrzebZap.clear();
    mzg.ZmianaPrzeb = true;
    // A pair that cannot be set refuses the whole command, the first pair
    // included.
    for (const char* polecenie : {"przeb S1 S2 S1", "przeb S1 Xx", "przebm S1 S2", "przeb S1   S2  T2"}) {
        wpisy = WpisyMZG([&] {
            ConsoleSendCommand("MZG", polecenie);
            mzg.Krok(0);
        });
        EXPECT_TRUE(mzg.PrzebZap.empty()) << polecenie;
        ASSERT_FALSE(wpisy.empty()) << polecenie;
        EXPECT_EQ(wpisy.back(), std::string("Odrzucono ") + polecenie);
    }
    // A shunting route by "przebm".
    ConsoleSendCommand("MZG", "przebm S2 S3");
    mzg.Krok(0);
    ASSERT_EQ(mzg.PrzebZap.size(), 1u);
    EXPECT_EQ(mzg.PrzebZap[0].V, -4);
}

TEST_F(MZGStepDemo, DistantSignalRepeatsItsMainSignal)
{
    const struct {
        int32_t Kod;
        const char* Wynik;
    } przypadki[] = {{-3, "syg ToA -2/-2"}, {40, "syg ToA -2/40"}, {-1, "syg ToA -2/0"}, {-4, "syg ToA -2/0"}};
    for (const auto& p : przypadki) {
        mzg.TabSygn[static_cast<size_t>(Sygn("ToA"))].V1 = 99;
        mzg.UstawSygnWysw(Sygn("A"), p.Kod);
        petla.Nowe();
        petla.Czekaj(600);
        EXPECT_EQ(petla.Nowe(), std::vector<std::string>{p.Wynik}) << p.Kod;
    }
}

TEST(MZGStep, SwitchesAreThrownOneByOneAndNeverTooManyWithoutDetection)
{
    const struct {
        int32_t NastMaxLNap;
        std::vector<int32_t> Chwile;  // ms of the commands
    } przypadki[] = {{4, {0, 500, 1000, 1500}}, {-1, {0, 500, 1000, 1500, 2000, 2500}}};
    for (const auto& p : przypadki) {
        TMZG mzg;
        TOUArrayOfString linie;
        for (int i = 1; i <= 6; ++i) linie.push_back(M("mzw Z" + std::to_string(i)));
        linie.push_back(M("msygn S1", {}, "p=1"));
        linie.push_back(M("msygn S2", {}, "kp=1"));
        Wczytaj(mzg, linie);
        mzg.NastMaxLNap = p.NastMaxLNap;
        std::vector<int32_t> chwile;
        std::vector<int32_t> zwrotnice;
        int32_t t = 0;
        mzg.OnSterPrzebZW = [&](TMZG* m, int32_t z, bool plus, bool minus) {
            EXPECT_TRUE(minus && !plus);
            chwile.push_back(t);
            zwrotnice.push_back(z);
            m->UstawKontrZW(z, false, false);  // on its way, never arriving
        };
        TMZGPrzebieg r;
        r.SygnP = 0;
        r.SygnK = 1;
        r.V = 40;
        r.Sekcje.resize(2);
        for (int32_t z = 0; z < 6; ++z) r.Sekcje[static_cast<size_t>(z / 3)].ZW.push_back(TMZG::NowyZWPrzeb(z, 1, false, true));
        r.CzasNast = 100000;
        mzg.PrzebZap = {r};
        for (; t < 5000; t += 100) mzg.Krok(100);
        EXPECT_EQ(chwile, p.Chwile) << p.NastMaxLNap;
        // The last section first, each from its last entry.
        EXPECT_EQ(zwrotnice.front(), 5);
        EXPECT_EQ(zwrotnice[1], 4);
    }
}

TEST(MZGStep, SwitchOfASetWithRouteEntryIsCommandedOnlyOnce)
{
    TMZG mzg;
    Wczytaj(mzg, {M("mzw Z1"), M("msygn S1", {}, "p=1"), M("msygn S2", {}, "kp=1")});
    int32_t komendy = 0;
    mzg.OnSterPrzebZW = [&](TMZG* m, int32_t z, bool, bool) {
        ++komendy;
        m->UstawKontrZW(z, true, false);  // thrown back to plus at once by someone else
    };
    TMZGPrzebieg r;
    r.SygnP = 0;
    r.SygnK = 1;
    r.V = 40;
    r.Sekcje.resize(1);
    TMZGZWPrzeb e = TMZG::NowyZWPrzeb(0, 1, false, true);
    e.Us = true;
    r.Sekcje[0].ZW = {e};
    r.CzasNast = 100000;
    mzg.PrzebZap = {r};
    for (int i = 0; i < 30; ++i) mzg.Krok(100);
    EXPECT_EQ(komendy, 1);
    EXPECT_TRUE(mzg.PrzebZap[0].Sekcje[0].ZW[0].Przest);
}

TEST(MZGStep, SpecialFunctionOfAModule)
{
    TMZG mzg;
    Wczytaj(mzg, {M("mtor T1", {}, "it=I1"), M("mzw Z1", {}, "it=I2")});
    std::vector<int32_t> wartosci;
    mzg.OnZmianaModulSpec = [&](TMZG* m, int32_t n) { wartosci.push_back(m->FStanModulSpec(n)); };
    int32_t stanToru = 0;
    mzg.OnZmianaTor = [&](TMZG*, int32_t, TMZGStanTor s) { stanToru = s.WartSpec; };
    mzg.UstawModulSpec(0, 5, 10, 2);
    mzg.Krok(100);
    EXPECT_EQ(wartosci, std::vector<int32_t>{-5});
    EXPECT_EQ(stanToru, -5);
    for (int i = 1; i < 20; ++i) mzg.Krok(100);
    EXPECT_EQ(wartosci, (std::vector<int32_t>{-5, 5}));
    for (int i = 20; i < 100; ++i) mzg.Krok(100);
    EXPECT_EQ(wartosci, (std::vector<int32_t>{-5, 5, 0}));
    EXPECT_EQ(stanToru, 0);
    // Without a duration it stays until armed again.
    wartosci.clear();
    mzg.UstawModulSpec(1, 7, 0, 0);
    for (int i = 0; i < 1000; ++i) mzg.Krok(100);
    EXPECT_EQ(wartosci, std::vector<int32_t>{7});
    EXPECT_EQ(mzg.FStanZW(0).WartSpec, 7);
}

TEST(MZGStep, CrossingChainReportsItsUnionAndWhenForced)
{
    TMZG mzg;
    // Two crossing modules in a chain: end 4 of X1 joined to end 3 of X2.
    Wczytaj(mzg, {M("mprzej X1", {-1, -1, -1, -1, -1, -1, 1, 3}), M("mprzej X2", {-1, -1, -1, -1, 0, 4})});
    std::vector<std::string> zgl;
    mzg.OnZmianaPrzej = [&](TMZG*, int32_t n, TMZGStanPrzej s) {
        zgl.push_back(std::to_string(n) + (s.Zamk ? " zamk" : "") + (s.Otw ? " otw" : ""));
    };
    int32_t sluchacz = 0;
    mzg.ListaOnZmianaPrzej.push_back([&](TMZG*, int32_t, TMZGStanPrzej) { ++sluchacz; });
    mzg.Krok(10);
    EXPECT_EQ(zgl, std::vector<std::string>{"0 otw"});  // the head, forced once
    EXPECT_EQ(sluchacz, 1);
    mzg.TabPrzej[1].Stan.Zamk = true;  // one module's own state
    mzg.TabPrzej[1].Zmiana = true;
    mzg.Krok(10);
    EXPECT_EQ(zgl.back(), "0 zamk otw");
    // Unchanged: the event only when forced; the listeners every time.
    mzg.TabPrzej[0].Zmiana = true;
    mzg.Krok(10);
    EXPECT_EQ(zgl.size(), 2u);
    EXPECT_EQ(sluchacz, 3);
    mzg.TabPrzej[0].Zmiana = true;
    mzg.TabPrzej[0].Wymus = true;
    mzg.Krok(10);
    EXPECT_EQ(zgl.size(), 3u);
}

TEST_F(MZGStepDemo, SimulatedRunDrivesATrainOverAClearedRoute)
{
    // Off while the period is 0.
    ASSERT_TRUE(ZablokujTrase(mzg, "A", "D1", false));
    Zaj("sOl", true);
    std::vector<std::string> wpisy = WpisyMZG([&] { petla.Czekaj(8000); });
    ASSERT_TRUE(mzg.PrzebZap[0].SygnZezw);
    EXPECT_TRUE(wpisy.empty());

    SetRandomSource([](int32_t) { return 0; });
    mzg.SymOkres = 2.0f;  // T = 2000 ms, a tick every 1000 ms
    std::vector<std::string> sym;
    int32_t t = 0;
    mzg.OnSymIt = [&](TMZG* m, int32_t c, bool z) {
        sym.push_back(std::to_string(t) + " " + m->FNazwaIt(c) + (z ? " zaj" : " wolny"));
        m->UstawStanIt(c, z, false);
    };
    wpisy = WpisyMZG([&] {
        for (; t < 20000; t += 100) petla.Krok(100);
    });
    SetRandomSource(nullptr);
    // Four ticks of waiting, then the run from the approach circuit:
    // occupations at (k + 1) T - 200, clearings at (k + 3.5) T - 200.
    EXPECT_EQ(wpisy, std::vector<std::string>{"Symulacja jazdy od A"});
    // The run starts at the tick of 4000 ms; each list counts down in the
    // step that made it. The last circuit, it1, is not cleared.
    EXPECT_EQ(sym, (std::vector<std::string>{"7700 iz1 zaj", "9700 it1 zaj", "10700 sOl wolny", "12700 iz1 wolny"}));
    // A's own entry (6 T) has ended; its route lost its permission when the
    // train entered, so no second run starts.
    EXPECT_TRUE(mzg.SymZaj.empty() && mzg.SymZwol.empty() && mzg.SymSygn.empty());
}

}  // namespace

}  // namespace mzg_step_test
