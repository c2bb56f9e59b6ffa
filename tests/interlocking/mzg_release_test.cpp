// Route release and route groups: matching routes by their signals, the
// stop and re-clear of a start signal, immediate, section and time release,
// forming and dissolving groups, and the shunting signal that falls to stop
// behind its movement.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_release_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

// Signals S1 to S4 in a row, the switch Z1 and circuits I1 to I3: routes
// are made by hand.
class MZGRouteRelease : public ::testing::Test {
protected:
    void SetUp() override
    {
        Wczytaj(mzg, {M("msygn S1", {}, "p=1 sm=1"), M("msygn S2", {}, "p=1 kp=1 sm=1"),
                      M("msygn S3", {}, "p=1 kp=1 sm=1"), M("msygn S4", {}, "kp=1"), M("mzw Z1", {}, "it=I1"),
                      M("mtor T2", {}, "it=I2"), M("mtor T3", {}, "it=I3"), M("msekc G1")});
        mzg.ZmianaPrzeb = false;
    }
    int32_t Mod(const char* n) const { return mzg.FNrModulu(n, -1); }

    // A locked route from signal p to k with one locked section per circuit.
    TMZGPrzebieg Trasa(int32_t p, int32_t k, std::vector<int32_t> Obwody, int32_t V = 60)
    {
        TMZGPrzebieg r;
        r.SygnP = p;
        r.SygnK = k;
        r.V = V;
        for (const int32_t c : Obwody) {
            TMZGSekcja s;
            TMZGItPrzeb e = TMZG::NowyItPrzeb(c, 1);
            e.D = true;
            s.It = {e};
            s.Stan = 1;
            r.Sekcje.push_back(s);
        }
        r.SygnZezw = true;
        return r;
    }

    TMZG mzg;
};

TEST_F(MZGRouteRelease, RoutesMatchByBothSignalsOrByALockedEnd)
{
    mzg.PrzebZap = {Trasa(0, 1, {0, 1})};
    const struct {
        int32_t a, b;
        bool PierwszaZabl, OstatniaZabl, Wynik;
    } przypadki[] = {
        {Mod("S1"), Mod("S2"), false, false, true},  // both signals name it
        {Mod("S1"), -1, true, false, true},
        {Mod("S1"), -1, false, true, false},  // partly released from the start
        {-1, Mod("S2"), false, true, true},
        {-1, Mod("S2"), true, false, false},
        {Mod("S2"), Mod("S1"), true, true, false},
        {Mod("Z1"), -1, true, true, false},  // not a signal
    };
    for (const auto& p : przypadki) {
        mzg.PrzebZap[0].Sekcje[0].Stan = p.PierwszaZabl ? 1 : 0;
        mzg.PrzebZap[0].Sekcje[1].Stan = p.OstatniaZabl ? 1 : 0;
        mzg.UstawStanIt(0, true, false);
        EXPECT_EQ(mzg.FZajPrzeb(p.a, p.b), p.Wynik) << p.a << " " << p.b;
        mzg.UstawStanIt(0, false, false);
        EXPECT_FALSE(mzg.FZajPrzeb(p.a, p.b));
    }
}

TEST_F(MZGRouteRelease, ImmediateReleaseStartsTheSectionTimersFromTheEnd)
{
    mzg.PrzebZap = {Trasa(0, 1, {0, 1, 2})};
    mzg.PrzebZap[0].DrOchr.Stan = 1;
    mzg.PrzebZap[0].Sekcje[1].Stan = 0;
    EXPECT_TRUE(mzg.ZwolnijPrzeb(Mod("S1"), -1));
    const TMZGPrzebieg& r = mzg.PrzebZap[0];
    EXPECT_EQ(r.DrOchr.Stan, 1000 + 2);  // OpZwUtwR
    EXPECT_EQ(r.Sekcje[0].Stan, 1200 + 2);
    EXPECT_EQ(r.Sekcje[1].Stan, 0);  // off already, left alone
    EXPECT_EQ(r.Sekcje[2].Stan, 1000 + 2);
    EXPECT_FALSE(r.SygnZezw);
    // Now the first section still reads on: by the start again it matches;
    // a signal that starts nothing does not.
    EXPECT_FALSE(mzg.ZwolnijPrzeb(Mod("S2"), -1));
}

TEST_F(MZGRouteRelease, StopAndReClearOfTheStartSignal)
{
    mzg.PrzebZap = {Trasa(0, 1, {0})};
    mzg.PrzebZap[0].Grupa = 3;
    EXPECT_TRUE(mzg.StojSygn(Mod("S1"), false));
    EXPECT_FALSE(mzg.PrzebZap[0].SygnZezw);
    EXPECT_EQ(mzg.TabSygn[0].CzasZm, 500);  // goes to stop after OpZmSyg
    EXPECT_EQ(mzg.PrzebZap[0].Grupa, 0);     // its group dissolved
    // Again: nothing cleared, false, the group step still runs.
    mzg.PrzebZap[0].Grupa = 4;
    EXPECT_FALSE(mzg.StojSygn(Mod("S1"), false));
    EXPECT_EQ(mzg.PrzebZap[0].Grupa, 0);
    EXPECT_FALSE(mzg.StojSygn(Mod("Z1"), false));
    // A sekc module of a later section stands for the route's start signal.
    TMZGPrzebieg r = Trasa(0, 1, {0, 1});
    r.Sekcje[1].Grs = 0;
    mzg.PrzebZap = {r};
    EXPECT_TRUE(mzg.StojSygn(Mod("G1"), false));
    EXPECT_FALSE(mzg.PrzebZap[0].SygnZezw);

    // Re-clear: a locked first section and the route's conditions.
    const struct {
        float OpWSyg, OpZmSyg;
        int32_t Czas;
    } opoznienia[] = {{1.0f, 0.5f, 500}, {0.5f, 0.5f, 1}, {0.2f, 0.5f, 1}};
    for (const auto& o : opoznienia) {
        mzg.OpWSyg = o.OpWSyg;
        mzg.OpZmSyg = o.OpZmSyg;
        mzg.PrzebZap[0].CzasSygn = 0;
        EXPECT_TRUE(mzg.StojSygn(Mod("S1"), true));
        EXPECT_EQ(mzg.PrzebZap[0].CzasSygn, o.Czas);
    }
    mzg.PrzebZap[0].Sekcje[0].Stan = 0;
    EXPECT_FALSE(mzg.StojSygn(Mod("S1"), true));
    mzg.PrzebZap[0].Sekcje[0].Stan = 1;
    mzg.UstawStanIt(0, true, false);  // the conditions fail
    EXPECT_FALSE(mzg.StojSygn(Mod("S1"), true));
}

TEST_F(MZGRouteRelease, SectionReleaseByCircuitOrByStartSignal)
{
    TMZGPrzebieg r = Trasa(0, 1, {0, 1});
    r.DrOchr.Stan = 1;
    r.DrOchr.It = {TMZG::NowyItPrzeb(2, 1)};
    mzg.PrzebZap = {r};
    // The track T2 lies on the last section's circuit I2.
    EXPECT_TRUE(mzg.ZwolnijSekc(Mod("T2"), true));
    EXPECT_EQ(mzg.PrzebZap[0].Sekcje[0].Stan, 1);
    EXPECT_EQ(mzg.PrzebZap[0].Sekcje[1].Stan, 1000 + 2);
    EXPECT_EQ(mzg.PrzebZap[0].DrOchr.Stan, 1000 + 2);
    EXPECT_FALSE(mzg.PrzebZap[0].SygnZezw);
    // Without a circuit the first section goes by the start signal.
    EXPECT_TRUE(mzg.ZwolnijSekc(Mod("S1"), false));
    EXPECT_EQ(mzg.PrzebZap[0].Sekcje[0].Stan, 1000 + 2);
    // A circuit only in the overlap selects nothing.
    mzg.PrzebZap = {r};
    EXPECT_FALSE(mzg.ZwolnijSekc(Mod("T3"), true));
}

TEST_F(MZGRouteRelease, TimeRelease)
{
    TMZGPrzebieg poc = Trasa(0, 1, {0});
    TMZGPrzebieg man = Trasa(1, 2, {1}, -4);
    const struct {
        double Sekundy;
        int32_t Poc, Man;
    } przypadki[] = {{0.0, 1, 1}, {2.5, 2500, 2500}, {-1.0, 120000, 15000},
                     {std::numeric_limits<double>::quiet_NaN(), 120000, 15000}};
    for (const auto& p : przypadki) {
        mzg.PrzebZap = {poc, man};
        EXPECT_TRUE(mzg.ZwolnijPrzebCzas(Mod("S1"), -1, p.Sekundy));
        EXPECT_TRUE(mzg.ZwolnijPrzebCzas(Mod("S2"), -1, p.Sekundy));
        EXPECT_EQ(mzg.PrzebZap[0].CzasZwoln, p.Poc);
        EXPECT_EQ(mzg.PrzebZap[1].CzasZwoln, p.Man);
    }
    // A running countdown is kept; cancelling stops it.
    EXPECT_FALSE(mzg.ZwolnijPrzebCzas(Mod("S1"), -1, 5));
    EXPECT_EQ(mzg.PrzebZap[0].CzasZwoln, 120000);
    mzg.ZmianaPrzeb = false;
    EXPECT_TRUE(mzg.PrzerwijZwolnCzas(Mod("S1"), Mod("S2")));
    EXPECT_EQ(mzg.PrzebZap[0].CzasZwoln, 0);
    EXPECT_TRUE(mzg.ZmianaPrzeb);
    EXPECT_FALSE(mzg.PrzerwijZwolnCzas(Mod("S1"), Mod("S2")));
    // The step releases the route when the countdown runs out.
    mzg.PrzebZap = {poc};
    mzg.ZwolnijPrzebCzas(Mod("S1"), -1, 1.0);
    for (int i = 0; i < 10; ++i) mzg.Krok(100);
    EXPECT_EQ(mzg.PrzebZap[0].CzasZwoln, 1);
    EXPECT_GT(mzg.PrzebZap[0].Sekcje[0].Stan, 2);  // dropping out
    for (int i = 0; i < 11; ++i) mzg.Krok(100);
    EXPECT_TRUE(mzg.PrzebZap.empty());
}

TEST_F(MZGRouteRelease, GroupsFormOnStraightTrainRoutesAndDissolveTogether)
{
    mzg.PrzebZap = {Trasa(0, 1, {0}), Trasa(1, 2, {1}), Trasa(2, 3, {2})};
    mzg.PrzebZap[2].Grupa = 0;
    // Only from an "sm" signal.
    EXPECT_FALSE(mzg.ZwolnijOdSygn(Mod("S4"), true, true, false, false, false));
    // Checked only: nothing changes.
    EXPECT_TRUE(mzg.ZwolnijOdSygn(Mod("S1"), true, true, false, false, true));
    EXPECT_EQ(mzg.PrzebZap[0].Grupa, 0);
    // Formed: the whole chain to S4, which is no train signal, with one
    // number above the highest in use.
    TMZGPrzebieg inna = Trasa(3, 0, {});
    inna.Grupa = 6;
    mzg.PrzebZap.push_back(inna);
    EXPECT_TRUE(mzg.ZwolnijOdSygn(Mod("S1"), true, true, false, false, false));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(mzg.PrzebZap[i].Grupa, 7) << i;
    EXPECT_TRUE(mzg.FStanSygn(0).Grupa);
    EXPECT_TRUE(mzg.ZmianaStanow);
    mzg.PrzebZap.pop_back();
    // Dissolved from any member, all members lose the number.
    EXPECT_TRUE(mzg.ZwolnijOdSygn(Mod("S2"), false, false, false, false, false));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(mzg.PrzebZap[i].Grupa, 0) << i;
    EXPECT_FALSE(mzg.ZwolnijOdSygn(Mod("S2"), false, false, false, false, false));

    // Refused: a route needing a switch in minus, a shunting route, a
    // signal not cleared, a chain with a gap.
    const auto odmowa = [&](const char* Opis, const std::function<void(TMZGTablicaPrzeb&)>& Zmien) {
        mzg.PrzebZap = {Trasa(0, 1, {0}), Trasa(1, 2, {1}), Trasa(2, 3, {2})};
        Zmien(mzg.PrzebZap);
        EXPECT_FALSE(mzg.ZwolnijOdSygn(Mod("S1"), true, true, false, false, false)) << Opis;
        for (const TMZGPrzebieg& r : mzg.PrzebZap) EXPECT_EQ(r.Grupa, 0) << Opis;
    };
    odmowa("minus", [](TMZGTablicaPrzeb& t) { t[1].Sekcje[0].ZW = {TMZG::NowyZWPrzeb(0, 1, false, true)}; });
    odmowa("overlap minus", [](TMZGTablicaPrzeb& t) { t[2].DrOchr.ZW = {TMZG::NowyZWPrzeb(0, 1, false, true)}; });
    odmowa("shunting", [](TMZGTablicaPrzeb& t) { t[1].V = -4; });
    odmowa("not cleared", [](TMZGTablicaPrzeb& t) { t[2].SygnZezw = false; });
    odmowa("gap", [](TMZGTablicaPrzeb& t) { t.erase(t.begin() + 1); });
}

TEST(MZGReleaseGroups, AChainLongerThanElevenRoutesIsNoGroup)
{
    for (const int32_t dlugosc : {11, 12}) {
        TMZG mzg;
        TOUArrayOfString linie;
        for (int32_t i = 0; i <= dlugosc; ++i)
            linie.push_back(M("msygn S" + std::to_string(i), {}, i < dlugosc ? "p=1 kp=1 sm=1" : "kp=1"));
        Wczytaj(mzg, linie);
        for (int32_t i = 0; i < dlugosc; ++i) {
            TMZGPrzebieg r;
            r.SygnP = i;
            r.SygnK = i + 1;
            r.V = 60;
            r.SygnZezw = true;
            mzg.PrzebZap.push_back(r);
        }
        EXPECT_EQ(mzg.ZwolnijOdSygn(0, true, true, false, false, false), dlugosc == 11) << dlugosc;
        // Without following the chain only the first route is looked at.
        EXPECT_TRUE(mzg.ZwolnijOdSygn(0, true, false, false, false, true));
    }
}

TEST_F(MZGRouteRelease, ReleasingAGroupWaitsForItsCircuitsToBeFree)
{
    mzg.PrzebZap = {Trasa(0, 1, {0}), Trasa(1, 2, {1}), Trasa(2, 3, {2})};
    ASSERT_TRUE(mzg.ZwolnijOdSygn(Mod("S1"), true, true, false, false, false));
    mzg.UstawStanIt(1, true, false);
    EXPECT_TRUE(mzg.ZwolnijOdSygn(Mod("S1"), false, false, false, true, false));
    for (const TMZGPrzebieg& r : mzg.PrzebZap) EXPECT_EQ(r.Sekcje[0].Stan, 1);  // occupied: not released
    mzg.UstawStanIt(1, false, false);
    // A start signal without an approach circuit counts as occupied.
    ASSERT_TRUE(mzg.ZwolnijOdSygn(Mod("S1"), true, true, false, false, false));
    EXPECT_TRUE(mzg.ZwolnijOdSygn(Mod("S3"), false, false, false, true, false));
    for (const TMZGPrzebieg& r : mzg.PrzebZap) EXPECT_EQ(r.Sekcje[0].Stan, 1);
    for (size_t i = 0; i < 3; ++i) mzg.TabSygn[i].ItZbl = 2;
    ASSERT_TRUE(mzg.ZwolnijOdSygn(Mod("S1"), true, true, false, false, false));
    EXPECT_TRUE(mzg.ZwolnijOdSygn(Mod("S3"), false, false, false, true, false));
    for (const TMZGPrzebieg& r : mzg.PrzebZap) EXPECT_GT(r.Sekcje[0].Stan, 2);  // all dropping out
}

TEST_F(MZGRouteRelease, TrainLeavingSectionsDoesNotReleaseAGroupedRoute)
{
    TMZGPrzebieg r = Trasa(0, 1, {0, 1});
    r.Sekcje[0].ItZw2 = 0;
    r.Grupa = 2;
    mzg.PrzebZap = {r};
    mzg.UstawStanIt(0, true, false);
    mzg.UstawStanIt(0, false, false);
    EXPECT_EQ(mzg.PrzebZap[0].Sekcje[0].Stan, 1);
    mzg.PrzebZap[0].Grupa = 0;
    mzg.UstawStanIt(0, true, false);
    mzg.UstawStanIt(0, false, false);
    EXPECT_EQ(mzg.PrzebZap[0].Sekcje[0].Stan, 500 + 2);  // OpZwUtw
}

// A shunting signal falls to stop once the movement has left its approach
// circuit onto the route; a train route's signal does not.
TEST_F(MZGRouteRelease, ShuntingSignalFallsToStopBehindTheMovement)
{
    mzg.TabSygn[0].ItZbl = 2;
    const struct {
        bool WygIt, ManWygItP, PierwszyZaj;
        int32_t V;
        bool Stoj;
    } przypadki[] = {
        {true, false, true, -4, true},   {false, true, true, -4, true},  {false, false, true, -4, false},
        {true, false, false, -4, false}, {true, false, true, 60, false},
    };
    for (const auto& p : przypadki) {
        mzg.TabSygn[0].WygIt = p.WygIt;
        mzg.ManWygItP = p.ManWygItP;
        mzg.PrzebZap = {Trasa(0, 1, {0, 1}, p.V)};
        mzg.UstawStanIt(2, true, false);
        mzg.UstawStanIt(0, p.PierwszyZaj, false);
        mzg.UstawStanIt(2, false, false);
        EXPECT_EQ(mzg.PrzebZap[0].SygnZezw, !p.Stoj) << p.WygIt << p.ManWygItP << p.PierwszyZaj << p.V;
        mzg.UstawStanIt(0, false, false);
    }
}

}  // namespace

namespace {

// With set follow-on the missing straight routes of the chain are set and
// join the group.
TEST(MZGReleaseGroups, FollowOnFillsTheGapsOfTheChain)
{
    TMZG mzg;
    Wczytaj(mzg, {M("msygn S1", {-1, -1, 1, 1}, "p=1 sm=1"), M("mtor T1", {0, 2, 2, 1}, "it=I1"),
                  M("msygn S2", {1, 2, 3, 1}, "p=1 kp=1 sm=1"), M("mtor T2", {2, 2, 4, 1}, "it=I2"),
                  M("msygn S3", {3, 2}, "kp=1")});
    mzg.PrzeliczStany();
    // Checked only: possible, nothing set.
    EXPECT_TRUE(mzg.ZwolnijOdSygn(0, true, true, true, false, true));
    EXPECT_TRUE(mzg.PrzebZap.empty());
    // Without follow-on the gap ends the chain.
    EXPECT_FALSE(mzg.ZwolnijOdSygn(0, true, true, false, false, false));
    EXPECT_TRUE(mzg.ZwolnijOdSygn(0, true, true, true, false, false));
    ASSERT_EQ(mzg.PrzebZap.size(), 2u);
    EXPECT_EQ(mzg.PrzebZap[0].SygnP, 0);
    EXPECT_EQ(mzg.PrzebZap[1].SygnP, 1);
    EXPECT_EQ(mzg.PrzebZap[0].Grupa, 1);
    EXPECT_EQ(mzg.PrzebZap[1].Grupa, 1);
    // NastawPrzebZSygn alone sets the route from a signal.
    mzg.PrzebZap.clear();
    mzg.PrzeliczStany();
    EXPECT_TRUE(mzg.NastawPrzebZSygn(2, false, true, false));
    ASSERT_EQ(mzg.PrzebZap.size(), 1u);
    EXPECT_TRUE(mzg.PrzebZap[0].Kont);
}

}  // namespace

}  // namespace mzg_release_test
