// Compound indication orders: each order issues the element orders of its
// table for its flags.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desks/relay/pulpit.h"
#include "tests/desks/relay/pulpit_wspolne.h"

namespace pulpit_wskaz_test {

namespace {

// Slots S0..S5, groups G0..G2, fixed lamps K0..K7 (codes 0, 1), settable
// lamps Z0, Z1 (lamps 8 and 9).
std::string Uklad()
{
    std::string u;
    for (int32_t i = 0; i < 6; ++i) u += "sz " + std::to_string(i) + " 1 0 0 0 S" + std::to_string(i) + "\n";
    for (int32_t i = 0; i < 3; ++i) u += "grsz 1 " + std::to_string(i) + " 3 0 0 0 G" + std::to_string(i) + "\n";
    for (int32_t i = 0; i < 8; ++i) u += "kn " + std::to_string(i) + " 9 0 0 0 K" + std::to_string(i) + "\n";
    u += "lk 8 9 0 7 0 Z0\nlk 9 9 0 7 0 Z1\n";
    return u;
}

// "0" dark, "s2" steady state 2, "m2" blinking state 2.
std::string Sz(const TPulpit& p, int32_t i)
{
    const TPtSzczelina& s = p.Szczeliny()[i];
    if (s.Miga) return "m" + std::to_string(s.StanMig);
    return s.Stan == 0 ? "0" : "s" + std::to_string(s.Stan);
}

std::string Gr(const TPulpit& p, int32_t g)
{
    const TPtGrSzczelin& s = p.GrupySzczelin()[g];
    if (s.Miga) return "m" + std::to_string(s.StanMig);
    return s.Stan == 0 ? "0" : "s" + std::to_string(s.Stan);
}

// "0" dark, "1" steady on (code 1 of a fixed lamp), "m" blinking; settable
// lamps: "k3" steady code 3, "m3" blinking code 3.
std::string Kn(const TPulpit& p, int32_t i)
{
    const TPtKontrolka& k = p.Kontrolki()[i];
    if (k.KolorZm) {
        if (k.Miga) return "m" + std::to_string(k.KodMig);
        return k.Kod == 0 ? "0" : "k" + std::to_string(k.Kod);
    }
    if (k.Miga) return "m";
    return k.Kod % 2 == 1 ? "1" : "0";
}

class PulpitWskaz : public ::testing::Test {
protected:
    void SetUp() override { p.WczytajUklad(Linie(Uklad()), "", false, false, 0, 0); }
    std::vector<std::string> Szczeliny(std::initializer_list<int32_t> Nr) const
    {
        std::vector<std::string> w;
        for (int32_t i : Nr) w.push_back(Sz(p, i));
        return w;
    }
    std::vector<std::string> Grupy() const { return {Gr(p, 0), Gr(p, 1), Gr(p, 2)}; }
    std::vector<std::string> Lampy(std::initializer_list<int32_t> Nr) const
    {
        std::vector<std::string> w;
        for (int32_t i : Nr) w.push_back(Kn(p, i));
        return w;
    }

    TPulpit p;
};

using V = std::vector<std::string>;

TEST_F(PulpitWskaz, PointsWithSlots)
{
    struct TPrzypadek {
        const char* Opis;
        std::array<bool, 10> F;
        V Pozycje;  // E1, E2
        V Grupy;
    };
    const TPrzypadek przypadki[] = {
        // F1..F10
        {"plus position, not locked: state 2", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"s2", "0"}, {"s2", "s2", "0"}},
        {"locked (F4) with a route (F5): state 1", {0, 1, 0, 1, 1, 0, 0, 0, 0, 0}, {"0", "s1"}, {"s1", "0", "s1"}},
        {"locked, no route, F10: blinking 4", {1, 0, 0, 1, 0, 0, 0, 0, 0, 1}, {"m4", "0"}, {"0", "0", "0"}},
        {"locked, no route, F3: state 4", {0, 1, 1, 1, 0, 0, 0, 0, 0, 0}, {"0", "s4"}, {"0", "0", "0"}},
        {"F6 blinks both in state 2, whatever F1 and F2", {1, 0, 0, 1, 1, 1, 0, 0, 0, 0}, {"m2", "m2"},
         {"s1", "0", "0"}},
        {"F6 and F9 blink the groups too", {0, 0, 0, 0, 0, 1, 0, 0, 1, 0}, {"m2", "m2"}, {"m2", "m2", "m2"}},
        {"F7 blinks both in state 1", {1, 1, 0, 0, 0, 0, 1, 0, 0, 0}, {"m1", "m1"}, {"s2", "0", "0"}},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        TPulpit q;
        q.WczytajUklad(Linie(Uklad()), "", false, false, 0, 0);
        const auto& f = c.F;
        q.WskazZwr(0, 1, 2, 0, 1, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]);
        EXPECT_EQ((V{Sz(q, 0), Sz(q, 1)}), c.Pozycje);
        EXPECT_EQ((V{Gr(q, 0), Gr(q, 1), Gr(q, 2)}), c.Grupy);
    }
    // F8: the position elements are lamps.
    p.WskazZwr(-1, -1, -1, 0, 1, false, true, false, false, false, false, false, true, false, false);
    EXPECT_EQ(Lampy({0, 1}), (V{"0", "1"}));
}

TEST_F(PulpitWskaz, PointsWithLamps)
{
    std::array<TOUArrayOfInteger, 18> L{};
    L[6] = {0, 1, 2};  // L7
    L[11] = {3};       // L12
    L[12] = {4};       // L13
    L[17] = {5};       // L18
    L[0] = {6};        // L1
    L[5] = {7};        // L6: always on
    // F5: only the first lamp of L7 blinks (F7 clear), L12 not for F5.
    p.WskazZwrKn(L, {true, false, false, false, true, false, false, false});
    EXPECT_EQ(Lampy({0, 1, 2, 3, 4, 5, 6, 7}), (V{"m", "0", "0", "0", "m", "0", "1", "1"}));
    // F5 with F7: every lamp of L7 blinks.
    p.WskazZwrKn(L, {false, false, false, false, true, false, true, false});
    EXPECT_EQ(Lampy({0, 1, 2}), (V{"m", "m", "m"}));
    // L18 blinks with F2 and F8, not with F1 and F8.
    p.WskazZwrKn(L, {true, false, true, false, false, false, false, true});
    EXPECT_EQ(Lampy({3, 5, 6}), (V{"m", "0", "0"}));
    p.WskazZwrKn(L, {false, true, true, false, false, false, false, true});
    EXPECT_EQ(Lampy({3, 5}), (V{"0", "m"}));
}

TEST_F(PulpitWskaz, TracksAndSignals)
{
    p.WskazTorGrSz(0, false, true);  // the first flag wins
    p.WskazTorGrSz(1, true, true);
    p.WskazTorGrSz(2, true, false);
    EXPECT_EQ(Grupy(), (V{"s2", "s1", "0"}));
    p.WskazTorKn({0}, {1}, {2}, {3}, {4}, true, false);
    EXPECT_EQ(Lampy({0, 1, 2, 3, 4}), (V{"0", "1", "0", "1", "0"}));
    p.WskazSygn(5, 6, 7, 250, true, false, true, true);
    EXPECT_EQ(Lampy({5, 6, 7}), (V{"1", "0", "m"}));
    EXPECT_EQ(p.Kontrolki()[7].FazaMig, 250);
}

TEST_F(PulpitWskaz, LineBlocks)
{
    // BLC: three slots state 2 or 1, the fourth 2 or dark, three lamps.
    p.WskazBLC(0, 1, 2, 3, 0, 1, 2, true, false, true, false, true, false, true);
    EXPECT_EQ(Szczeliny({0, 1, 2, 3}), (V{"s2", "s1", "s2", "0"}));
    EXPECT_EQ(Lampy({0, 1, 2}), (V{"1", "0", "1"}));

    // Eap in slot form (F13 clear): red with blinking, lit.
    std::array<bool, 13> f{};
    f[1] = true;   // F2: E1 red
    f[2] = true;   // F3: E1 blinks
    f[4] = true;   // F5: E2 lit
    f[3] = true;   // F4: S1 state 2
    f[9] = true;   // F10: K3 blinks
    f[10] = true;  // F11: K4 on
    p.WskazEap(-1, 4, 5, -1, 3, 3, 4, 5, 6, f);
    EXPECT_EQ(Szczeliny({4, 3, 5}), (V{"m2", "s1", "s2"}));
    EXPECT_EQ(Lampy({3, 4, 5, 6}), (V{"0", "m", "1", "0"}));
    // Code-lamp form (F13, K0 < 0): code 3 for red, 1 for lit.
    f[12] = true;
    p.WskazEap(-1, 8, -1, -1, 9, -1, -1, -1, -1, f);
    EXPECT_EQ(Lampy({8, 9}), (V{"m3", "k1"}));
    // Two lamps per direction (K0 >= 0): the red lamp, the lit lamp.
    f[2] = false;
    f[0] = true;  // E1 lit but red: the lit lamp stays dark
    p.WskazEap(0, 1, -1, 2, 3, -1, -1, -1, -1, f);
    EXPECT_EQ(Lampy({0, 1, 2, 3}), (V{"1", "0", "0", "1"}));

    // Eac: slot form, groups and slots, S1 state 1 or 2.
    std::array<bool, 20> e{};
    e[16] = true;  // F17: slot form
    e[1] = true;   // F2: E1 red
    e[3] = true;   // F4: E2 lit
    e[6] = true;   // F7: E3 state 1
    e[9] = true;   // F10: E3 blinks
    e[17] = true;  // F18: E3 is a group
    e[13] = true;  // F14: K1 on
    p.WskazEac(0, 1, 2, 2, 3, 4, 5, 6, 7, e);
    EXPECT_EQ(Szczeliny({0, 1, 2, 3, 4}), (V{"s2", "s1", "s2", "s2", "s2"}));
    EXPECT_EQ(Gr(p, 2), "m1");
    EXPECT_EQ(Lampy({5, 6, 7}), (V{"1", "0", "0"}));
}

TEST_F(PulpitWskaz, MissingElementsChangeNothing)
{
    TGrafikaZapis g;
    p.UstawGrafike(&g);
    g.Zabierz();
    std::array<bool, 13> f13;
    f13.fill(true);
    std::array<bool, 20> f20;
    f20.fill(true);
    p.WskazZwr(-1, -1, -1, -1, -1, true, true, true, true, true, false, false, false, true, true);
    p.WskazZwrKn({}, {true, true, true, true, true, true, true, true});
    p.WskazTorGrSz(-1, false, true);
    p.WskazTorKn({-1}, {-1}, {-1}, {-1}, {-1}, true, true);
    p.WskazSygn(-1, -1, -1, 0, true, true, true, true);
    p.WskazBLC(-1, -1, -1, -1, -1, -1, -1, true, true, true, true, true, true, true);
    p.WskazEap(-1, -1, -1, -1, -1, -1, -1, -1, -1, f13);
    p.WskazEap(99, -1, -1, 99, -1, -1, -1, -1, -1, f13);
    p.WskazEac(-1, -1, -1, -1, -1, -1, -1, -1, -1, f20);
    EXPECT_TRUE(g.Zabierz().empty());
    EXPECT_EQ(Lampy({0}), V{"0"});
    p.UstawGrafike(nullptr);
}

}  // namespace

}  // namespace pulpit_wskaz_test
