// What lies ahead of a place on the track: traces on small layouts loaded
// from layout text, the section limits collected for a train, the
// applicability of boards and sections, and the stop-at-distance entries.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "station/srk.h"
#include "tests/trains/support/trains_support.h"

namespace lookahead_test {

namespace {

using trains_test::TeSame;

// One expected item; Wartosc nullptr: not checked.
struct Poz {
    std::string Rodzaj;
    float Odl;
    int16_t Kod;
    int32_t Nr;
    float Par1;
    float Par2;
    const char* Wartosc = nullptr;
};

std::string Opis(const TSRKTablRekordSyg& l)
{
    std::string s;
    for (const TSRKRekordSyg& r : l) {
        s += "[" + r.Rodzaj + "|" + r.Wartosc + " " + std::to_string(r.Odl) + " k" + std::to_string(r.Kod) + " n" +
             std::to_string(r.Nr) + " " + std::to_string(r.Par1) + " " + std::to_string(r.Par2) + "] ";
    }
    return s;
}

void Porownaj(const TSRKTablRekordSyg& l, const std::vector<Poz>& oczek, const std::string& opis)
{
    ASSERT_EQ(l.size(), oczek.size()) << opis << ": " << Opis(l);
    for (std::size_t i = 0; i < l.size(); ++i) {
        const Poz& o = oczek[i];
        EXPECT_EQ(l[i].Rodzaj, o.Rodzaj) << opis << " item " << i << ": " << Opis(l);
        EXPECT_NEAR(l[i].Odl, o.Odl, 0.01) << opis << " item " << i << ": " << Opis(l);
        EXPECT_EQ(l[i].Kod, o.Kod) << opis << " item " << i;
        EXPECT_EQ(l[i].Nr, o.Nr) << opis << " item " << i;
        EXPECT_NEAR(l[i].Par1, o.Par1, 1e-4) << opis << " item " << i;
        EXPECT_NEAR(l[i].Par2, o.Par2, 1e-4) << opis << " item " << i;
        if (o.Wartosc != nullptr) {
            EXPECT_EQ(l[i].Wartosc, o.Wartosc) << opis << " item " << i;
        }
    }
}

using trains_test::Wczytaj;

// A train of two axles: its first axle at (Nr, T, Odwr, Rodzaj), its last
// one at T2 on the same element.
int32_t DodajPoc(TSRK& M, int16_t Nr, float T, float T2, bool Odwr, uint8_t Rodzaj, float v, uint8_t tryb = 2)
{
    TSRKSklad p;
    p.nazwa = "P" + std::to_string(M.FSklady.size());
    p.tryb = tryb;
    p.v = v;
    for (float t : {T, T2}) {
        TSRKOs os;
        os.Nr = Nr;
        os.T = t;
        os.Odwr = Odwr;
        os.Rodzaj = Rodzaj;
        p.osie.push_back(os);
    }
    M.FSklady.push_back(p);
    return static_cast<int32_t>(M.FSklady.size()) - 1;
}

// ---- A line of three pieces ----

// Pieces a, b, c of 100 m along x, c ends dead. Light signal S1 at 50 m of
// a facing trains towards growing x, S2 at 60 m facing the other way;
// semaphore T1 (a "tz" disc) at 120 m; a kilometre post at 150 m that
// faces backwards; a W4 board at 210 m; a derailer at 230 m.
const std::vector<std::string> kLinia = {
    "odc a 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0",
    "odc b 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0",
    "odc c 200 0 0 233.3333 0 0 266.6667 0 0 300 0 0",
    "objt sygnsw S1 a 50 0 typ=sem uk=zpcpb",
    "objt sygnsw S2 a 60 1 typ=sem uk=zpcpb",
    "objt sygnks T1 b 20 0 typ=tz",
    "objt wsk K1 b 50 1 typ=km km=12.4",
    "objt wsk W1 c 10 0 typ=w4",
    "objt wk X1 c 30 0 typn=r",
};

class LookAheadLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        Wczytaj(M, kLinia);
        ASSERT_EQ(M.FOdc.size(), 3u);
        S1 = M.NrSygnSw("S1");
        S2 = M.NrSygnSw("S2");
        T1 = M.NrSygnKs("T1");
        ASSERT_GE(S1, 0);
        ASSERT_GE(S2, 0);
        ASSERT_GE(T1, 0);
        Sw(S1).KodSyg = 40;
        Sw(S1).Nazwa2 = "S1";
        Sw(S1).VMax = -100.0f;
        Sw(S2).KodSyg = 0;
        Sw(S2).Nazwa2 = "S2";
        Sw(S2).VMax = 0.0f;
        Ks().KodSyg = 825;
        Ks().Nazwa2 = "T1";
        W1 = -1;
        K1 = -1;
        for (std::size_t i = 0; i < M.FWsk.size(); ++i) {
            if (M.FWsk[i]->Nazwa == "W1") W1 = static_cast<int32_t>(i);
            if (M.FWsk[i]->Nazwa == "K1") K1 = static_cast<int32_t>(i);
        }
        ASSERT_GE(W1, 0);
        ASSERT_GE(K1, 0);
    }
    TSRKSygnSw& Sw(int32_t n) { return *M.FSygnSw[static_cast<std::size_t>(n)]; }
    TSRKSygnKs& Ks() { return *M.FSygnKs[static_cast<std::size_t>(T1)]; }
    float W1Wart1() const { return M.FWsk[static_cast<std::size_t>(W1)]->Wart1; }

    TSRK M;
    int32_t S1 = -1, S2 = -1, T1 = -1, W1 = -1, K1 = -1;
};

TEST_F(LookAheadLine, ForwardFromTheStartListsEverythingFacingTheTraceInFoundOrder)
{
    TSRKTablRekordSyg l;
    M.FCoPrzed(l, 1, 0, 1000, 0, 0, false, false, false, false, false, -1, false);
    Porownaj(l,
             {{"S1", 50, 40, -1, 0, 100, "S1"},
              // Boards before semaphores on a piece, whatever their distance.
              {"", 150, 770, K1, 12.4f, -1},
              {"T1", 120, 825, -1, 0, 0, "syg=Z2"},
              {"wW4", 210, 400, W1, W1Wart1(), 0, "wW4"},
              {"WK", 230, 0, -1, 0, 0, "WK"},
              {"ENDTR", 300, 0, -1, 0, 0, "ENDTR"}},
             "forward");
}

// Objects of every kind on one piece, two of each, declared nearest last
// and the kinds interleaved: their items come boards first, then
// semaphores, light signals and derailers, each kind in the order of its
// array, whatever their distances.
TEST(LookAheadObjects, APiecesObjectsComeByKindThenInArrayOrder)
{
    TSRK m;
    Wczytaj(m, {"odc a 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0", "objt wk X2 a 90 0 typn=r",
                "objt sygnsw L2 a 80 0 typ=sem uk=zpcpb", "objt sygnks T2 a 70 0 typ=tz", "objt wsk W2 a 60 0 typ=w4",
                "objt wk X1 a 50 0 typn=r", "objt sygnsw L1 a 40 0 typ=sem uk=zpcpb", "objt sygnks T1 a 30 0 typ=tz",
                "objt wsk W1 a 20 0 typ=w4"});
    ASSERT_EQ(m.FWsk.size(), 2u);
    ASSERT_EQ(m.FSygnKs.size(), 2u);
    ASSERT_EQ(m.FSygnSw.size(), 2u);
    ASSERT_EQ(m.FWk.size(), 2u);
    TSRKTablRekordSyg l;
    m.FCoPrzed(l, 1, 0, 1000, 0, 0, false, false, false, false, false, -1, false);
    std::vector<float> odl;
    for (const TSRKRekordSyg& r : l) odl.push_back(r.Odl);
    const std::vector<float> oczek = {60, 20, 70, 30, 80, 40, 90, 50, 100};
    ASSERT_EQ(odl.size(), oczek.size()) << Opis(l);
    for (std::size_t i = 0; i < oczek.size(); ++i) EXPECT_NEAR(odl[i], oczek[i], 0.01) << "item " << i << ": " << Opis(l);
}

struct PrzypadekLinii {
    const char* Opis;
    std::function<void(TSRK&)> Ustaw;
    uint8_t Rodzaj;
    float OdlDotad, MaxOdl, T;
    uint16_t Nr;
    bool Odwr, Slepy, Przeciwne, TylkoSyg, TylkoPoc;
    std::vector<Poz> Oczek;
};

TEST_F(LookAheadLine, TraceOptions)
{
    const PrzypadekLinii przypadki[] = {
        {"maximum distance 0 stays on the start piece", nullptr, 1, 0, 0, 0.2f, 0, false, false, false, false, false,
         {{"S1", 30, 40, -1, 0, 100}}},
        {"maximum distance ends at the first element end beyond it", nullptr, 1, 0, 150, 0, 0, false, false, false,
         false, false, {{"S1", 50, 40, -1, 0, 100}, {"", 150, 770, K1, 12.4f, -1}, {"T1", 120, 825, -1, 0, 0}}},
        {"distance so far is added", nullptr, 1, 1000, 50, 0.1f, 1, false, false, false, false, false,
         {{"", 1040, 770, K1, 12.4f, -1}, {"T1", 1010, 825, -1, 0, 0}}},
        {"opposite: the signals facing the other way, kilometre posts and derailers", nullptr, 1, 0, 1000, 0, 0,
         false, false, true, false, false,
         {{"S2", 60, 0, -1, 0, 0}, {"", 150, 770, K1, 12.4f, -1}, {"WK", 230, 0, -1, 0, 0}, {"ENDTR", 300, 0, -1, 0, 0}}},
        {"backward from the end", nullptr, 1, 0, 1000, 1, 2, true, false, false, false, false,
         {{"WK", 70, 0, -1, 0, 0}, {"", 150, 770, K1, 12.4f, 1}, {"S2", 240, 0, -1, 0, 0}, {"ENDTR", 300, 0, -1, 0, 0}}},
        {"signals only: 78x-coded signals", [](TSRK& m) { m.FSygnKs[0]->KodSyg = 781; }, 1, 0, 1000, 0, 0, false,
         false, false, true, false, {{"T1", 120, 781, -1, 0, 0}}},
        {"signals only: nothing else", nullptr, 1, 0, 1000, 0, 0, false, false, false, true, false, {}},
        {"blind: bare stop items, kilometre posts in full", nullptr, 1, 0, 1000, 0, 0, false, true, false, false,
         false,
         {{"", 50, 0, -1, 0, 0}, {"", 150, 770, K1, 12.4f, -1}, {"", 120, 0, -1, 0, 0}, {"", 210, 0, -1, 0, 0},
          {"WK", 230, 0, -1, 0, 0}, {"ENDTR", 300, 0, -1, 0, 0}}},
        {"trains only without a train: nothing", nullptr, 1, 0, 1000, 0, 0, false, false, false, false, true, {}},
        {"trains only: no derailers",
         [](TSRK& m) { DodajPoc(m, 0, 0.95f, 0.9f, true, 1, 0); }, 1, 0, 1000, 0, 2, false, false, false, false,
         true, {{"wW4", 10, 400, W1, W1Wart1(), 0}, {"ENDTR", 100, 0, -1, 0, 0}}},
        {"derailer off the rail", [](TSRK& m) { m.FWk[0]->Pol = 0.9f; }, 1, 0, 1000, 0, 2, false, false, false,
         false, false, {{"wW4", 10, 400, W1, W1Wart1(), 0}, {"WKO", 30, -1, -1, 0, 0}, {"ENDTR", 100, 0, -1, 0, 0}}},
        {"catenary ends between a and b",
         [](TSRK& m) { m.FOdc[1]->Elektr = false, m.FOdc[2]->Elektr = false; }, 1, 0, 130, 0.3f, 0, false, false,
         false, false, false, {{"S1", 20, 40, -1, 0, 100}, {"WE4", 70, 0, -1, 0, 0}, {"", 120, 770, K1, 12.4f, -1},
                               {"T1", 90, 825, -1, 0, 0}}},
        {"no catenary at all: no WE4",
         [](TSRK& m) { m.FOdc[0]->Elektr = false, m.FOdc[1]->Elektr = false; }, 1, 0, 130, 0.3f, 0, false, false,
         false, false, false, {{"S1", 20, 40, -1, 0, 100}, {"", 120, 770, K1, 12.4f, -1}, {"T1", 90, 825, -1, 0, 0}}},
        {"catenary end not with signals only", [](TSRK& m) { m.FOdc[1]->Elektr = false; }, 1, 0, 130, 0.3f, 0,
         false, false, false, true, false, {}},
        {"a boundary joint ends the trace without ENDTR", [](TSRK& m) { m.FOdc[2]->RodzajObj = 1; }, 1, 0, 1000, 0,
         2, false, false, false, false, false, {{"wW4", 10, 400, W1, W1Wart1(), 0}, {"WK", 30, 0, -1, 0, 0}}},
        {"another element kind traces nothing", nullptr, 0, 0, 1000, 0, 0, false, false, false, false, false, {}},
        {"an element that does not exist traces nothing", nullptr, 1, 0, 1000, 0, 7, false, false, false, false,
         false, {}},
    };
    for (const PrzypadekLinii& c : przypadki) {
        TSRK m;
        Wczytaj(m, kLinia);
        *m.FSygnSw[static_cast<std::size_t>(S1)] = Sw(S1);
        *m.FSygnSw[static_cast<std::size_t>(S2)] = Sw(S2);
        *m.FSygnKs[static_cast<std::size_t>(T1)] = Ks();
        if (c.Ustaw) c.Ustaw(m);
        TSRKTablRekordSyg l;
        m.FCoPrzed(l, c.Rodzaj, c.OdlDotad, c.MaxOdl, c.T, c.Nr, c.Odwr, c.Slepy, c.Przeciwne, c.TylkoSyg,
                   c.TylkoPoc, -1, false);
        Porownaj(l, c.Oczek, c.Opis);
    }
}

TEST_F(LookAheadLine, ItemsAreAppendedToWhatTheListHolds)
{
    TSRKTablRekordSyg l(1);
    l[0].Rodzaj = "X";
    M.FCoPrzed(l, 1, 0, 0, 0.2f, 0, false, false, false, false, false, -1, false);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Rodzaj, "X");
    EXPECT_EQ(l[1].Rodzaj, "S1");
}

struct PrzypadekPociagu {
    const char* Opis;
    float T1, T2;  // first and last axle on piece b
    bool OdwrPoc;  // the train faces towards the piece's start
    uint8_t Tryb;
    float T;       // trace start on piece b
    bool Odwr;     // trace direction
    float OdlDotad;
    bool Slepy;
    std::vector<Poz> Oczek;  // items of trains only (the others filtered out)
};

TEST_F(LookAheadLine, TrainEnds)
{
    const PrzypadekPociagu przypadki[] = {
        {"facing the trace: the farther end marked", 0.5f, 0.4f, false, 2, 0, false, 0, false,
         {{"TRNA", 50, 0, 0, 20, 0.3f, "TRN"}, {"TRNA", 40, 0, 0, 20, 0}}},
        {"facing the start of the trace: speed negated", 0.4f, 0.5f, true, 2, 0, false, 0, false,
         {{"TRNA", 40, 0, 0, -20, 0}, {"TRNA", 50, 0, 0, -20, 0.3f}}},
        {"standing consist", 0.5f, 0.4f, false, 1, 0, false, 0, false,
         {{"TRN", 50, 0, 0, 20, 0.3f}, {"TRN", 40, 0, 0, 20, 0}}},
        {"the tracing train's own first axle is left out, its other one seen behind", 0.5f, 0.4f, false, 2, 0.5f,
         true, 0, false, {{"TRNA", 10, 0, 0, -20, 0.3f}}},
        {"an axle at the start further on in the trace is reported", 0.5f, 0.4f, false, 2, 0.5f, true, 5, false,
         {{"TRNA", 5, 0, 0, -20, 0}, {"TRNA", 15, 0, 0, -20, 0.3f}}},
        {"blind: both ends marked", 0.5f, 0.4f, false, 2, 0, false, 0, true,
         {{"TRNA", 50, 0, 0, 20, 0.3f}, {"TRNA", 40, 0, 0, 20, 0.3f}}},
        {"behind the start: nothing", 0.5f, 0.4f, false, 2, 0.6f, false, 0, false, {}},
    };
    for (const PrzypadekPociagu& c : przypadki) {
        M.FSklady.clear();
        DodajPoc(M, 1, c.T1, c.T2, c.OdwrPoc, 1, 20, c.Tryb);
        TSRKTablRekordSyg l;
        M.FCoPrzed(l, 1, c.OdlDotad, 0, c.T, 1, c.Odwr, c.Slepy, false, false, false, -1, false);
        TSRKTablRekordSyg poc;
        for (const TSRKRekordSyg& r : l) {
            if (r.Wartosc == "TRN") poc.push_back(r);
        }
        for (const TSRKRekordSyg& r : poc) EXPECT_EQ(r.Wartosc, "TRN") << c.Opis;
        Porownaj(poc, c.Oczek, c.Opis);
    }
}

// ---- Section limits ----

struct PrzypadekOgr {
    const char* Opis;
    const char* Atrybuty;  // of the section
    float T;               // trace start on piece a
    bool Odwr;
    int16_t Wskm;
    std::vector<ogrPrzed> Oczek;
};

TEST(LookAheadLimits, SectionEntriesAheadGoToTheTrainsList)
{
    const PrzypadekOgr przypadki[] = {
        {"forward: the first end", "vogr.v=40", 0, false, 0, {{40, 110}}},
        {"backward: the second end", "vogr.v=40", 1, true, 0, {{40, 40}}},
        {"one-directional: not backward", "vogr.v=40 vogr.jednokier=1", 1, true, 0, {}},
        {"no limit", "vogr.v=0", 0, false, 0, {}},
        {"shunting only, a train", "vogr.v=25 vogr.man=1", 0, false, -3000, {}},
        {"shunting only, a shunting movement", "vogr.v=25 vogr.man=1", 0, false, 3000, {{25, 110}}},
        {"too short for lmin", "vogr.v=40 vogr.lmin=10", 0, false, 0, {}},
        {"long enough for lmin", "vogr.v=40 vogr.lmin=9", 0, false, 0, {{40, 110}}},
        {"too long for lmax", "vogr.v=40 vogr.lmax=9", 0, false, 0, {}},
    };
    for (const PrzypadekOgr& c : przypadki) {
        TSRK m;
        Wczytaj(m, {"odc a 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0", "odc b 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0",
                    std::string("sekc vogr V1 1 o b 10 60 ") + c.Atrybuty});
        ASSERT_EQ(m.FSekc.size(), 1u) << c.Opis;
        // A train of two axles (10 m) on piece a.
        const int32_t n = DodajPoc(m, 0, 0.5f, 0.45f, false, 1, 0);
        m.FSklady[0].wskm = c.Wskm;
        TSRKTablRekordSyg l;
        const uint16_t nr = c.Odwr ? 1 : 0;
        m.FCoPrzed(l, 1, 0, 1000, c.T, nr, c.Odwr, false, false, false, false, n, true);
        const auto& v = m.FSklady[0].vogr;
        ASSERT_EQ(v.size(), c.Oczek.size()) << c.Opis;
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].vOgr, c.Oczek[i].vOgr) << c.Opis;
            EXPECT_NEAR(v[i].odleglosc, c.Oczek[i].odleglosc, 0.01) << c.Opis;
        }
        // Without asking, or without a train, nothing is collected.
        m.FSklady[0].vogr.clear();
        m.FCoPrzed(l, 1, 0, 1000, c.T, nr, c.Odwr, false, false, false, false, n, false);
        m.FCoPrzed(l, 1, 0, 1000, c.T, nr, c.Odwr, false, false, false, false, -1, true);
        EXPECT_TRUE(m.FSklady[0].vogr.empty()) << c.Opis;
    }
}

TEST(LookAheadLimits, NotCollectedFrom3000MetresOn)
{
    TSRK m;
    Wczytaj(m, {"odc a 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0", "odc b 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0",
                "sekc vogr V1 1 o b 10 60 vogr.v=40"});
    const int32_t n = DodajPoc(m, 0, 0.5f, 0.45f, false, 1, 0);
    TSRKTablRekordSyg l;
    m.FCoPrzed(l, 1, 2899, 5000, 0, 0, false, false, false, false, false, n, true);
    ASSERT_EQ(m.FSklady[0].vogr.size(), 1u);
    EXPECT_NEAR(m.FSklady[0].vogr[0].odleglosc, 3009, 0.01);
    m.FSklady[0].vogr.clear();
    m.FCoPrzed(l, 1, 2901, 5000, 0, 0, false, false, false, false, false, n, true);
    EXPECT_TRUE(m.FSklady[0].vogr.empty());
}

// ---- A switch ----

// Piece p (0..100 m) ends at the toe of switch Z; its main branch runs on
// to piece m, its diverging branch to piece d. Light signal Sm on m and Sd
// on d face trains leaving the switch; Sp on p faces trains running
// towards p's start, with a kilometre post beside it.
const std::vector<std::string> kZwrotnica = {
    "odc p 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0",
    "zwr Z 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0 166.6667 5 0 200 20 0",
    "odc m 200 0 0 233.3333 0 0 266.6667 0 0 300 0 0",
    "odc d 200 20 0 233.3333 20 0 266.6667 20 0 300 20 0",
    "objt sygnsw Sm m 50 0 typ=sem uk=zpcpb",
    "objt sygnsw Sd d 50 0 typ=sem uk=zpcpb",
    "objt sygnsw Sp p 50 1 typ=sem uk=zpcpb",
    "objt wsk Kp p 30 1 typ=km km=3.5",
};

class LookAheadSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        Wczytaj(M, kZwrotnica);
        ASSERT_EQ(M.FZwr.size(), 1u);
        for (const char* n : {"Sm", "Sd", "Sp"}) {
            const int32_t i = M.NrSygnSw(n);
            ASSERT_GE(i, 0);
            M.FSygnSw[static_cast<std::size_t>(i)]->Nazwa2 = n;
        }
        M.FSygnSw[static_cast<std::size_t>(M.NrSygnSw("Sm"))]->KodSyg = 100;
        M.FSygnSw[static_cast<std::size_t>(M.NrSygnSw("Sd"))]->KodSyg = 40;
        M.FSygnSw[static_cast<std::size_t>(M.NrSygnSw("Sp"))]->KodSyg = 60;
        L = M.FZwr[0]->Dlugosc;
        Lm = M.FOdc[2]->Dlugosc;
        ASSERT_GT(L, 99.0f);
        Kp = static_cast<int32_t>(M.FWsk.size()) - 1;
    }
    void Pol(float p) { M.FZwr[0]->Pol = p; }

    TSRK M;
    float L = 0.0f;
    float Lm = 0.0f;
    int32_t Kp = -1;
};

TEST_F(LookAheadSwitch, FacingTheSwitchFollowsItsBlades)
{
    struct {
        const char* Opis;
        float Pol;
        std::vector<Poz> Oczek;
    } const przypadki[] = {
        {"plus: main branch", 0.0f, {{"ZWR", 100, -1, -1, 0, 0}, {"Sm", 100 + L + 50, 100, -1, 0, 0}}},
        {"minus: diverging branch", 1.0f, {{"ZWR", 100, -1, -1, 0, 0}, {"Sd", 100 + L + 50, 40, -1, 0, 0}}},
        {"between: main branch, then diverging branch", 0.5f,
         {{"ZWR", 100, -1, -1, 0, 0}, {"Sm", 100 + L + 50, 100, -1, 0, 0}, {"Sd", 100 + L + 50, 40, -1, 0, 0}}},
    };
    for (const auto& c : przypadki) {
        Pol(c.Pol);
        TSRKTablRekordSyg l;
        // From the middle of p: everything comes 50 m nearer.
        M.FCoPrzed(l, 1, 0, 50 + L + 10, 0.5f, 0, false, false, false, false, false, -1, false);
        std::vector<Poz> oczek = c.Oczek;
        for (Poz& p : oczek) p.Odl -= 50;
        Porownaj(l, oczek, c.Opis);
    }
}

TEST_F(LookAheadSwitch, TrailingASwitchSetTheOtherWayIsBlind)
{
    struct {
        const char* Opis;
        float Pol;
        uint16_t Odc;  // start: the end of piece m (1) or d (2)
        bool Slepy;
    } const przypadki[] = {
        {"main branch, plus", 0.0f, 1, false},
        {"main branch, minus", 1.0f, 1, true},
        {"main branch, between", 0.5f, 1, true},
        {"diverging branch, minus", 1.0f, 2, false},
        {"diverging branch, plus", 0.0f, 2, true},
    };
    for (const auto& c : przypadki) {
        Pol(c.Pol);
        M.FSklady.clear();
        DodajPoc(M, 0, 0.2f, 0.1f, false, 1, 10);  // on p, facing its end
        TSRKTablRekordSyg l;
        M.FCoPrzed(l, 1, 0, 1000, 1, c.Odc, true, false, false, false, false, -1, false);
        const float zwr = Lm;
        const float p0 = zwr + L;  // the end of p
        std::vector<Poz> oczek = {{"ZWR", zwr, -1, -1, 0, 0},
                                  // The kilometre post comes in full; its kilometres fall along the trace.
                                  {"", p0 + 70, 770, Kp, 3.5f, 1}};
        if (c.Slepy)
            oczek.push_back({"", p0 + 50, 0, -1, 0, 0});
        else
            oczek.push_back({"Sp", p0 + 50, 60, -1, 0, 0});
        oczek.push_back({"TRNA", p0 + 80, 0, 0, -10, c.Slepy ? 0.3f : 0.0f});
        oczek.push_back({"TRNA", p0 + 90, 0, 0, -10, 0.3f});
        oczek.push_back({"ENDTR", p0 + 100, 0, -1, 0, 0});
        Porownaj(l, oczek, c.Opis);
    }
}

TEST_F(LookAheadSwitch, TrainsOnEitherBranchAreSeenFromTheSwitch)
{
    Pol(0.0f);
    // A train standing on the diverging branch, facing the toe.
    DodajPoc(M, 0, 0.6f, 0.7f, true, 3, 0);
    TSRKTablRekordSyg l;
    M.FCoPrzed(l, 2, 0, 10, 0.1f, 0, false, false, false, false, false, -1, false);
    Porownaj(l, {{"TRNA", 0.5f * L, 0, 0, 0, 0}, {"TRNA", 0.6f * L, 0, 0, 0, 0.3f}}, "branches");
}

TEST_F(LookAheadSwitch, SignalsOnlyStillReportsSwitchBoundaries)
{
    Pol(0.0f);
    TSRKTablRekordSyg l;
    M.FCoPrzed(l, 1, 0, 1000, 0, 0, false, false, false, true, false, -1, false);
    Porownaj(l, {{"ZWR", 100, -1, -1, 0, 0}}, "signals only");
}

// ---- Signal details ----

TEST_F(LookAheadLine, SignalTagsAndValues)
{
    struct {
        const char* Opis;
        std::function<void(TSRKSygnSw&, TSRKSygnKs&)> Ustaw;
        bool Semafor;  // the item of T1 (else of S1)
        bool Odwr;     // the trace runs backward (S1 and T1 turned round)
        const char* Rodzaj;
        const char* Wartosc;
        float Par1, Par2;
    } const przypadki[] = {
        {"a named light signal", [](TSRKSygnSw&, TSRKSygnKs&) {}, false, false, "S1", "S1", 0, 100},
        {"second name SBL of another kind", [](TSRKSygnSw& s, TSRKSygnKs&) { s.Nazwa2 = "SBL"; }, false, false, "?",
         "SBL", 0, 100},
        {"automatic block kind", [](TSRKSygnSw& s, TSRKSygnKs&) { s.Typ = 13; }, false, false, "SBL", "S1", 0, 100},
        {"substitute lamp", [](TSRKSygnSw& s, TSRKSygnKs&) { s.JestSzBiale = true; }, false, false, "S1", "S1", 1,
         100},
        {"substitute and W24 lamps",
         [](TSRKSygnSw& s, TSRKSygnKs&) { s.JestSzBiale = true, s.JestW24 = true; }, false, false, "S1", "S1", 2,
         100},
        {"W24 lamp alone", [](TSRKSygnSw& s, TSRKSygnKs&) { s.JestW24 = true; }, false, false, "S1", "S1", 0, 100},
        {"crossing warning, traced forward: its crossing number",
         [](TSRKSygnSw& s, TSRKSygnKs&) { s.Typ = 61, s.KodUkladu = 4; }, false, false, "S1", "S1", 4, 100},
        {"crossing warning, traced backward: 0",
         [](TSRKSygnSw& s, TSRKSygnKs&) { s.Typ = 72, s.KodUkladu = 4, s.PolOdc.Odwr = true; }, false, true, "S1",
         "S1", 0, 100},
        {"crossing warning with the white lamp",
         [](TSRKSygnSw& s, TSRKSygnKs&) { s.Typ = 62, s.KodUkladu = 4, s.JestSzBiale = true; }, false, false, "S1",
         "S1", 1, 100},
        {"tz disc at stop", [](TSRKSygnSw&, TSRKSygnKs& k) { k.KodSyg = 800; }, true, false, "T1", "syg=Z1", 0, 0},
        {"tz disc at proceed", [](TSRKSygnSw&, TSRKSygnKs& k) { k.KodSyg = 801; }, true, false, "T1", "syg=Z2", 0, 0},
        {"tz disc beyond the proceed codes", [](TSRKSygnSw&, TSRKSygnKs& k) { k.KodSyg = 861; }, true, false, "T1",
         "T1", 0, 0},
        {"tm disc at stop", [](TSRKSygnSw&, TSRKSygnKs& k) { k.Typ = 11, k.KodSyg = 800; }, true, false, "T1",
         "syg=M1", 0, 0},
        {"tm disc at proceed", [](TSRKSygnSw&, TSRKSygnKs& k) { k.Typ = 11, k.KodSyg = 825; }, true, false, "T1",
         "syg=M2", 0, 0},
        {"semaphore with speed and lamps",
         [](TSRKSygnSw&, TSRKSygnKs& k) { k.Typ = 0, k.KodSyg = 100, k.VMax = -60, k.JestSzBiale = true; }, true,
         false, "T1", "T1", 1, 60},
    };
    for (const auto& c : przypadki) {
        TSRK m;
        Wczytaj(m, kLinia);
        TSRKSygnSw& s = *m.FSygnSw[static_cast<std::size_t>(S1)];
        TSRKSygnKs& k = *m.FSygnKs[static_cast<std::size_t>(T1)];
        s = Sw(S1);
        k = Ks();
        c.Ustaw(s, k);
        if (c.Odwr) k.PolOdc.Odwr = true;
        TSRKTablRekordSyg l;
        if (c.Odwr)
            m.FCoPrzed(l, 1, 0, 0, 1, 0, true, false, false, false, false, -1, false);
        else
            m.FCoPrzed(l, 1, 0, 0, 0, c.Semafor ? 1 : 0, false, false, false, false, false, -1, false);
        const TSRKRekordSyg* r = nullptr;
        for (const TSRKRekordSyg& e : l) {
            if (e.Kod == (c.Semafor ? k.KodSyg : s.KodSyg) && e.Nr == -1 && e.Rodzaj != "WK") r = &e;
        }
        ASSERT_NE(r, nullptr) << c.Opis << ": " << Opis(l);
        EXPECT_EQ(r->Rodzaj, c.Rodzaj) << c.Opis;
        EXPECT_EQ(r->Wartosc, c.Wartosc) << c.Opis;
        EXPECT_EQ(r->Par1, c.Par1) << c.Opis;
        EXPECT_EQ(r->Par2, c.Par2) << c.Opis;
    }
}

// ---- Boards, sections and trains ----

TEST(LookAheadApplies, BoardsAndSectionsByTheTrainsLength)
{
    TSRK m;
    m.FWsk.push_back(std::make_unique<TSRKWsk>());
    m.FSekc.push_back(std::make_unique<TSRKSekc>());
    TSRKSklad p;
    p.osie.resize(4);  // 20 m
    p.tryb = 2;
    m.FSklady.push_back(p);
    struct {
        int32_t LMin, LMax;
        bool Wsk, Sekc;
    } const dlugosci[] = {
        {0, 0, true, true},   {19, 0, true, true},   {20, 0, false, false}, {0, 20, true, true},
        {0, 19, false, false}, {10, 30, true, true}, {25, 30, false, false},
    };
    for (const auto& c : dlugosci) {
        m.FWsk[0]->LMin = c.LMin, m.FWsk[0]->LMax = c.LMax;
        m.FSekc[0]->LMin = c.LMin, m.FSekc[0]->LMax = c.LMax;
        EXPECT_EQ(m.FWskDotyczyPoc(0, 0), c.Wsk) << c.LMin << " " << c.LMax;
        EXPECT_EQ(m.FSekcDotyczyPoc(0, 0), c.Sekc) << c.LMin << " " << c.LMax;
        // Bad indexes: applies.
        EXPECT_TRUE(m.FWskDotyczyPoc(1, 0));
        EXPECT_TRUE(m.FWskDotyczyPoc(0, -1));
        EXPECT_TRUE(m.FSekcDotyczyPoc(-1, 0));
        EXPECT_TRUE(m.FSekcDotyczyPoc(0, 1));
    }
    m.FSekc[0]->LMin = 0, m.FSekc[0]->LMax = 0;
    m.FSekc[0]->Man = true;
    m.FSklady[0].wskm = 1000;
    EXPECT_FALSE(m.FSekcDotyczyPoc(0, 0));
    m.FSklady[0].wskm = 1001;
    EXPECT_TRUE(m.FSekcDotyczyPoc(0, 0));
    m.FSklady[0].tryb = 1;
    EXPECT_FALSE(m.FSekcDotyczyPoc(0, 0));
}

TEST(LookAheadApplies, BoardForAnotherLengthIsNotReported)
{
    TSRK m;
    Wczytaj(m, {"odc a 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0", "objt wsk W1 a 50 0 typ=w4 lmin=30"});
    const int32_t n = DodajPoc(m, 0, 0.2f, 0.15f, false, 1, 0);  // 10 m
    TSRKTablRekordSyg l;
    m.FCoPrzed(l, 1, 0, 0, 0.3f, 0, false, false, false, false, false, n, false);
    EXPECT_TRUE(l.empty()) << Opis(l);
    l.clear();
    m.FCoPrzed(l, 1, 0, 0, 0.3f, 0, false, false, false, false, false, -1, false);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Rodzaj, "wW4");
}

// ---- Stop at a distance ----

TSRKRekordSyg Pozycja(const char* Wartosc, int16_t Kod, float Odl)
{
    TSRKRekordSyg r;
    r.Rodzaj = Wartosc;
    r.Wartosc = Wartosc;
    r.Kod = Kod;
    r.Odl = Odl;
    return r;
}

TEST(LookAheadStopAtDistance, MatchingStopItemsMoveNearerUntilTheTrainStands)
{
    struct {
        const char* Opis;
        TSRKStojWOdl Wpis;
        float V;
        std::vector<float> Odl;  // of the items after the call
        bool Zrealizowany;
    } const przypadki[] = {
        {"distance from the front", {"ir 5", "A,S1", 100, false}, 40, {900, 700, 1000, 1000}, false},
        {"distance from the rear: 300 less 20 axles", {"IR 5", "s1", -300, false}, 40, {1000, 600, 1000, 1000},
         false},
        {"rear distance shorter than the train", {"IR 5", "S1", -50, false}, 40, {1000, 800, 1000, 1000}, false},
        {"another train", {"IR 6", "S1", 100, false}, 40, {1000, 800, 1000, 1000}, false},
        {"done already", {"IR 5", "S1", 100, true}, 40, {1000, 800, 1000, 1000}, false},
        {"standing near: done, nothing moves", {"IR 5", "S1", 760, false}, 0.5f, {1000, 800, 1000, 1000}, true},
        {"standing, item not yet near: moves", {"IR 5", "S1", 700, false}, 0, {1000, 100, 1000, 1000}, false},
        {"nearer than the distance: stays", {"IR 5", "S1", 900, false}, 40, {1000, 800, 1000, 1000}, false},
        {"W5 code and proceed code", {"IR 5", "W5,S2", 100, false}, 40, {1000, 800, 900, 1000}, false},
    };
    for (const auto& c : przypadki) {
        TSRK m;
        TSRKSklad p;
        p.nazwa = "IR 5";
        p.osie.resize(20);
        p.v = c.V;
        m.FSklady.push_back(p);
        m.FStojWOdl.push_back(c.Wpis);
        TSRKTablRekordSyg l = {Pozycja("A", 0, 1000), Pozycja("S1", 0, 800), Pozycja("W5", 800, 1000),
                               Pozycja("S2", 100, 1000)};
        m.FUwzglednijStojWOdl(l, 0);
        ASSERT_EQ(l.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(l[i].Odl, c.Odl[i]) << c.Opis << " item " << i;
        EXPECT_EQ(m.FStojWOdl[0].zrealizowany, c.Zrealizowany || c.Wpis.zrealizowany) << c.Opis;
        // A bad index does nothing.
        TSRKTablRekordSyg kopia = l;
        m.FUwzglednijStojWOdl(l, 1);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(l[i].Odl, kopia[i].Odl) << c.Opis;
    }
}

TEST(LookAheadStopAtDistance, TwentyAxlesAndMinus300StopsTwoHundredMetresEarlier)
{
    TSRK m;
    TSRKSklad p;
    p.nazwa = "R1";
    p.osie.resize(20);
    p.v = 30;
    m.FSklady.push_back(p);
    m.FStojWOdl.push_back({"R1", "S", -300, false});
    TSRKTablRekordSyg l = {Pozycja("S", 0, 600)};
    m.FUwzglednijStojWOdl(l, 0);
    EXPECT_EQ(l[0].Odl, 400);
    // Standing with the item less than 250 m ahead: done, no longer shifted.
    m.FSklady[0].v = 0;
    l = {Pozycja("S", 0, 249)};
    m.FUwzglednijStojWOdl(l, 0);
    EXPECT_EQ(l[0].Odl, 249);
    EXPECT_TRUE(m.FStojWOdl[0].zrealizowany);
    l = {Pozycja("S", 0, 600)};
    m.FUwzglednijStojWOdl(l, 0);
    EXPECT_EQ(l[0].Odl, 600);
}

// ---- The demo post ----

TEST(LookAheadDemoPost, FromTheWestLineIntoTheStation)
{
    // The demo post as the session loads it from the packed archives.
    TSRK m;
    {
        const trains_test::TDaneBudowy dane;
        TOUArrayOfString linie;
        ASSERT_TRUE(trains_test::TDaneBudowy::Jarzebin(linie));
        m.WczytajUklad(linie);
    }
    // Piece Ol_szl runs from x 30 to x 390; signal A stands 357 m into it.
    int32_t ol = -1;
    for (std::size_t i = 0; i < m.FOdc.size(); ++i) {
        if (m.FOdc[i]->Nazwa == "Ol_szl") ol = static_cast<int32_t>(i);
    }
    ASSERT_GE(ol, 0);
    const int32_t a = m.NrSygnSw("A");
    ASSERT_GE(a, 0);
    m.FZwr[static_cast<std::size_t>(m.NrZwr("1"))]->Pol = 0.0f;
    TSRKTablRekordSyg l;
    m.FCoPrzed(l, 1, 0, 1000, 0, static_cast<uint16_t>(ol), false, false, false, false, false, -1, false);
    // Signals OA and A, the crossing warning signal TOPL1 of Lipowa 110 m
    // in, the switch 1 at 375 m, then track 1 with the exit signal D1 320 m
    // into it (C1 and TOPL2 face the other way).
    std::vector<std::string> rodzaje;
    std::vector<float> odl;
    for (const TSRKRekordSyg& r : l) {
        if (r.Rodzaj == "ZWR" || r.Nr == -1) rodzaje.push_back(r.Wartosc), odl.push_back(r.Odl);
    }
    ASSERT_GE(rodzaje.size(), 5u) << Opis(l);
    EXPECT_NEAR(odl[0], 60, 0.5);
    EXPECT_NEAR(odl[1], 357, 0.5);
    EXPECT_EQ(rodzaje[2], "TOPL1");
    EXPECT_NEAR(odl[2], 110, 0.5);
    EXPECT_EQ(rodzaje[3], "ZWR");
    EXPECT_NEAR(odl[3], 375, 0.5);
    const float dlZwr = m.FZwr[static_cast<std::size_t>(m.NrZwr("1"))]->Dlugosc;
    bool d1 = false;
    for (std::size_t i = 4; i < rodzaje.size(); ++i) {
        if (std::fabs(odl[i] - (375 + dlZwr + 320)) < 0.5f) d1 = true;
    }
    EXPECT_TRUE(d1) << Opis(l);
    EXPECT_EQ(m.FSygnSw[static_cast<std::size_t>(a)]->PolOdc.Nr, ol);
}

// An item's text keeps the code of a fixed tag exactly when its bytes are
// the tag's (the driver's rules compare codes where they compared texts),
// and a text assigned from a temporary outlives it.
TEST(LookAheadItemText, CodeFollowsTheExactBytesAndTheTextOutlivesItsSource)
{
    struct Przypadek {
        const char* Tekst;
        TSRKTekstSyg::TKod Kod;
    };
    const std::vector<Przypadek> przypadki = {
        {"", TSRKTekstSyg::Pusty},      {"TRN", TSRKTekstSyg::TRN},     {"TRNA", TSRKTekstSyg::TRNA},
        {"WK", TSRKTekstSyg::WK},       {"WKO", TSRKTekstSyg::WKO},     {"ZWR", TSRKTekstSyg::ZWR},
        {"WE4", TSRKTekstSyg::WE4},     {"ENDTR", TSRKTekstSyg::ENDTR}, {"SBL", TSRKTekstSyg::SBL},
        {"wW4", TSRKTekstSyg::wW4},     {"wW5", TSRKTekstSyg::wW5},     {"wD1", TSRKTekstSyg::wD1},
        {"owW5", TSRKTekstSyg::owW5},   {"trn", TSRKTekstSyg::Inny},    {"WW5", TSRKTekstSyg::Inny},
        {"wW55", TSRKTekstSyg::Inny},   {"TRN ", TSRKTekstSyg::Inny},   {"SBL1", TSRKTekstSyg::Inny},
        {"W", TSRKTekstSyg::Inny},      {"?", TSRKTekstSyg::Inny},      {"ENDTRX", TSRKTekstSyg::Inny},
        {"wk", TSRKTekstSyg::Inny},     {"S1", TSRKTekstSyg::Inny},     {"ENDTx", TSRKTekstSyg::Inny},
        {"TRNB", TSRKTekstSyg::Inny},   {"Z12", TSRKTekstSyg::Inny},    {"syg=Z1", TSRKTekstSyg::Inny},
    };
    for (const Przypadek& c : przypadki) {
        TSRKRekordSyg r;
        r.Rodzaj = std::string(c.Tekst) + "";  // a temporary that dies here
        EXPECT_EQ(r.Rodzaj.Kod(), c.Kod) << c.Tekst;
        EXPECT_EQ(r.Rodzaj.str(), c.Tekst);
        EXPECT_EQ(r.Rodzaj.empty(), c.Tekst[0] == 0) << c.Tekst;
        const std::string naLayout = c.Tekst;
        r.Wartosc.Wskaz(naLayout);
        EXPECT_EQ(r.Wartosc.Kod(), c.Kod) << c.Tekst;
        EXPECT_EQ(&r.Wartosc.str(), &naLayout) << "not a copy: " << c.Tekst;
        const TSRKRekordSyg kopia = r;
        EXPECT_EQ(kopia.Rodzaj, r.Wartosc) << c.Tekst;
        r.Rodzaj.clear();
        EXPECT_EQ(r.Rodzaj.Kod(), TSRKTekstSyg::Pusty);
        EXPECT_EQ(r.Rodzaj, "");
    }
}

// ---- Traces within a step ----

using trains_test::WKroku;

// The switch thrown between traces from the same place within one step: each
// trace follows the blades as they are then (facing: the branch they lie at,
// both while between the ends, none while their place is not a number;
// trailing: blind while set the other way), as a trace outside a step does.
TEST_F(LookAheadSwitch, WithinAStepTheTraceFollowsTheSwitchThrownBetweenTraces)
{
    struct Slad {
        const char* Opis;
        uint16_t Odc;  // 0 from the middle of p towards the toe; 1 from the end of m towards the heel
        float Pol;
    };
    const std::vector<Slad> kolejne = {
        {"facing, plus", 0, 0.0f},          {"facing, minus", 0, 1.0f},        {"facing, plus again", 0, 0.0f},
        {"facing, between", 0, 0.5f},       {"facing, minus after between", 0, 1.0f},
        {"facing, not a number", 0, std::nanf("")}, {"facing, plus at last", 0, 0.0f},
        {"trailing, plus", 1, 0.0f},        {"trailing, minus", 1, 1.0f},      {"trailing, plus again", 1, 0.0f},
    };
    DodajPoc(M, 0, 0.2f, 0.1f, false, 1, 10);  // seen from the heel, on p
    DodajPoc(M, 1, 0.5f, 0.4f, false, 1, 0);   // on m
    DodajPoc(M, 2, 0.5f, 0.4f, false, 1, 0);   // on d
    const auto sledz = [this](const Slad& c, TSRKTablRekordSyg& l) {
        if (c.Odc == 0)
            M.FCoPrzed(l, 1, 0, 1000, 0.5f, 0, false, false, false, false, false, -1, false);
        else
            M.FCoPrzed(l, 1, 0, 1000, 1, c.Odc, true, false, false, false, false, -1, false);
    };
    std::vector<TSRKTablRekordSyg> wKroku(kolejne.size());
    WKroku(M, [&] {
        for (std::size_t i = 0; i < kolejne.size(); ++i) {
            Pol(kolejne[i].Pol);
            sledz(kolejne[i], wKroku[i]);
        }
    });
    for (std::size_t i = 0; i < kolejne.size(); ++i) {
        Pol(kolejne[i].Pol);
        TSRKTablRekordSyg l;
        sledz(kolejne[i], l);
        EXPECT_TRUE(TeSame(wKroku[i], l)) << kolejne[i].Opis << ": in the step " << Opis(wKroku[i])
                                          << "\n outside " << Opis(l);
    }
    // The facing traces really differ by the blades.
    EXPECT_FALSE(TeSame(wKroku[0], wKroku[1]));
    EXPECT_FALSE(TeSame(wKroku[1], wKroku[2]));
    EXPECT_FALSE(TeSame(wKroku[3], wKroku[4]));
    EXPECT_FALSE(TeSame(wKroku[7], wKroku[8]));
}

// A turntable turned between traces within one step: the trace from the
// track it left ends there, and runs over it again once it is back.
TEST(LookAheadBridge, WithinAStepTheTraceFollowsTheTurningBridge)
{
    TSRK m;
    Wczytaj(m, {"odc T -10 0 0 -3.333 0 0 3.333 0 0 10 0 0 obrotn=OBR",
                "odc W -110 0 0 -76.667 0 0 -43.333 0 0 -10 0 0",
                "odc E 10 0 0 43.333 0 0 76.667 0 0 110 0 0",
                "odc S 0 -110 0 0 -76.667 0 0 -43.333 0 0 -10 0",
                "odc N 0 10 0 0 43.333 0 0 76.667 0 0 110 0"});
    ASSERT_EQ(m.FObrotn.size(), 1u);
    const auto w = static_cast<uint16_t>(trains_test::Odc(m, "W"));
    TSRKOdc& most = *m.FOdc[static_cast<std::size_t>(trains_test::Odc(m, "T"))];
    // The bridge's ends along x, or along y as after a quarter turn.
    const auto ustaw = [&most](bool wzdluzX) {
        most.P0 = wzdluzX ? TNXMPoint2D{-10.0, 0.0} : TNXMPoint2D{0.0, -10.0};
        most.P3 = wzdluzX ? TNXMPoint2D{10.0, 0.0} : TNXMPoint2D{0.0, 10.0};
    };
    const auto koniecToru = [&m, w] {
        TSRKTablRekordSyg l;
        m.FCoPrzed(l, 1, 0.0f, 400.0f, 0.5f, w, false, false, false, false, false, -1, false);
        for (const TSRKRekordSyg& r : l) {
            if (r.Rodzaj == "ENDTR") return r.Odl;
        }
        return 0.0f;
    };
    std::vector<float> odl;
    WKroku(m, [&] {
        for (const bool wzdluzX : {true, false, true}) {
            ustaw(wzdluzX);
            odl.push_back(koniecToru());
        }
    });
    ASSERT_EQ(odl.size(), 3u);
    // Over the bridge onto E, to E's far end: 50 + 20 + 100 m; W's end alone.
    EXPECT_NEAR(odl[0], 170.0f, 0.01f);
    EXPECT_NEAR(odl[1], 50.0f, 0.01f);
    EXPECT_NEAR(odl[2], 170.0f, 0.01f);
}

// A D1 board put on a piece between traces within one step is seen by the
// next trace, as outside a step: on a bare piece, and on a piece whose
// objects (a board put down before the step) a trace has already gone over
// in the step.
TEST(LookAheadBoards, WithinAStepABoardPutDownIsSeenByTheNextTrace)
{
    struct {
        float przedKrokiem;  // a board on b before the step, -1 none
        float wKroku;        // the board put on b within the step
    } const przypadki[] = {{-1.0f, 0.5f}, {0.5f, 0.25f}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.przedKrokiem);
        TSRK m;
        Wczytaj(m,
                {"odc a 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0", "odc b 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0"});
        const auto sledz = [&m] {
            TSRKTablRekordSyg l;
            m.FCoPrzed(l, 1, 0, 1000, 0.5f, 0, false, false, false, false, false, -1, false);
            return l;
        };
        if (c.przedKrokiem >= 0.0f) m.PostawTarczeD1(trains_test::Odc(m, "b"), c.przedKrokiem);
        TSRKTablRekordSyg przed;
        TSRKTablRekordSyg po;
        WKroku(m, [&] {
            przed = sledz();
            m.PostawTarczeD1(trains_test::Odc(m, "b"), c.wKroku);
            po = sledz();
        });
        const TSRKTablRekordSyg poza = sledz();
        EXPECT_TRUE(TeSame(po, poza)) << "in the step " << Opis(po) << "\n outside " << Opis(poza);
        EXPECT_EQ(po.size(), przed.size() + 1) << Opis(po);
        EXPECT_EQ(po.front().Rodzaj, "wD1");
        EXPECT_NEAR(po.front().Odl, 100.0f, 0.01f);
    }
}

// Within a step the items of a piece's boards are kept for the traces that
// enter the piece. Traces of every kind (blind, opposite, signals only, for
// a train of 10 m and for none; from either end of a piece and from its
// middle, both ways) over pieces whose boards face either way, stand at
// their ends, apply to every train or only to longer ones and share the
// piece with signals and a derailer, run twice in a row within one step,
// must each give, bit for bit, what the same trace gives outside a step.
TEST(LookAheadBoards, WithinAStepTheKeptBoardsGiveWhatTheTraceOutsideGives)
{
    TSRK m;
    Wczytaj(m, {"odc a 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0",
                "odc b 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0",
                "odc c 200 0 0 233.3333 0 0 266.6667 0 0 300 0 0",
                "odc d 300 0 0 333.3333 0 0 366.6667 0 0 400 0 0",
                "objt wsk K1 a 20 0 typ=km km=1.2",
                "objt wsk V1 a 40 1 typ=w5 vszl=40 odl=3",
                "objt wsk W1 a 60 0 typ=w4",
                "objt wsk P1 a 80 1 typ=przej vmax=60",
                "objt wsk K2 b 0 0 typ=km km=1.3",
                "objt sygnsw L1 b 30 0 typ=sem uk=zpcpb",
                "objt sygnks T1 b 40 1 typ=tz",
                "objt wsk D1 b 50 1 typ=d1",
                "objt wk X1 b 60 0 typn=r",
                "objt wsk Z1 b 70 0 typ=zmianav vmax=80",
                "objt wsk W2 b 100 1 typ=w4",
                "objt wsk K3 c 20 1 typ=km km=1.5",
                "objt wsk W3 c 50 0 typ=w4 lmin=30",
                "objt wsk K4 d 50 1 typ=km km=1.6",
                "objt wsk E1 d 80 0 typ=koniecp"});
    ASSERT_EQ(m.FWsk.size(), 12u);
    const int32_t n = DodajPoc(m, 3, 0.9f, 0.85f, false, 1, 0);  // 10 m
    struct TSlad {
        uint16_t Nr;
        float T;
        bool Odwr, Slepy, Przeciwne, TylkoSyg;
        int32_t Poc;
    };
    std::vector<TSlad> slady;
    for (uint16_t nr = 0; nr < 4; ++nr) {
        for (const float t : {0.0f, 0.5f, 1.0f}) {
            for (int32_t opcje = 0; opcje < 32; ++opcje) {
                slady.push_back({nr, t, (opcje & 1) != 0, (opcje & 2) != 0, (opcje & 4) != 0, (opcje & 8) != 0,
                                 (opcje & 16) != 0 ? n : -1});
            }
        }
    }
    const auto sledz = [&m](const TSlad& s) {
        TSRKTablRekordSyg l;
        m.FCoPrzed(l, 1, 0, 1000, s.T, s.Nr, s.Odwr, s.Slepy, s.Przeciwne, s.TylkoSyg, false, s.Poc, false);
        return l;
    };
    std::vector<TSRKTablRekordSyg> wKroku;
    WKroku(m, [&] {
        for (int32_t runda = 0; runda < 2; ++runda) {
            for (const TSlad& s : slady) wKroku.push_back(sledz(s));
        }
    });
    ASSERT_EQ(wKroku.size(), 2 * slady.size());
    int32_t tablic = 0;
    for (std::size_t i = 0; i < wKroku.size(); ++i) {
        const TSlad& s = slady[i % slady.size()];
        const TSRKTablRekordSyg poza = sledz(s);
        ASSERT_TRUE(TeSame(wKroku[i], poza))
            << "trace " << i << " from " << s.Nr << " at " << s.T << (s.Odwr ? " back" : "")
            << (s.Slepy ? " blind" : "") << (s.Przeciwne ? " opposite" : "") << (s.TylkoSyg ? " signals" : "")
            << " train " << s.Poc << "\n in the step " << Opis(wKroku[i]) << "\n outside " << Opis(poza);
        for (const TSRKRekordSyg& r : poza) tablic += r.Nr >= 0 && r.Kod != 0 ? 1 : 0;
    }
    EXPECT_GT(tablic, 500);
}

// Within a step the items of the signals that face a trace entering a
// piece are kept with their tags, and what follows a signal's state (its
// code, lamps, speed and crossing number) is read at every trace. Signals
// of every kind (light signals of the block, of a crossing either way and
// named "SBL", semaphores, "tz" and "tm" discs) facing either way, at a
// piece's ends and after its boards and before its derailer, and a piece
// whose board applies to some trains only, are traced in every way in three
// rounds within one step, the signals' states changed between the rounds:
// each trace gives, bit for bit, what it gives outside a step in the same
// states.
TEST(LookAheadSignals, WithinAStepTheKeptSignalsFollowTheirState)
{
    TSRK m;
    Wczytaj(m, {"odc a 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0",
                "odc b 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0",
                "odc c 200 0 0 233.3333 0 0 266.6667 0 0 300 0 0",
                "odc d 300 0 0 333.3333 0 0 366.6667 0 0 400 0 0",
                "objt wsk W1 b 0 0 typ=w4",
                "objt wsk K1 b 30 1 typ=km km=1.3",
                "objt sygnsw L1 b 0 0 typ=sem uk=zpcpb",
                "objt sygnsw L2 b 40 1 typ=sem uk=zpcpb",
                "objt sygnks T1 b 50 0 typ=tz",
                "objt sygnks T2 b 60 1 typ=sem1r",
                "objt wk X1 b 70 0 typn=r",
                "objt sygnsw L3 b 100 1 typ=sem uk=zpcpb",
                "objt sygnsw L4 c 30 0 typ=sbl uk=zpc",
                "objt sygnsw L5 c 60 0 typ=sem uk=zpcpb",
                "objt sygnsw L6 c 80 1 typ=sem uk=zpcpb",
                "objt sygnks T3 c 90 0 typ=tz",
                "objt sygnsw L7 c 100 0 typ=sem uk=zpcpb",
                "objt wsk W2 d 10 0 typ=w4 lmin=30",
                "objt sygnsw L8 d 50 0 typ=sem uk=zpcpb",
                "objt sygnks T4 d 60 1 typ=tz"});
    ASSERT_EQ(m.FSygnSw.size(), 8u);
    ASSERT_EQ(m.FSygnKs.size(), 4u);
    for (auto& s : m.FSygnSw) s->Nazwa2 = s->Nazwa;
    for (auto& s : m.FSygnKs) s->Nazwa2 = s->Nazwa;
    m.FSygnSw[static_cast<std::size_t>(m.NrSygnSw("L4"))]->Typ = 13;
    m.FSygnSw[static_cast<std::size_t>(m.NrSygnSw("L5"))]->Typ = 61;
    m.FSygnSw[static_cast<std::size_t>(m.NrSygnSw("L6"))]->Typ = 72;
    m.FSygnSw[static_cast<std::size_t>(m.NrSygnSw("L7"))]->Nazwa2 = "SBL";
    m.FSygnKs[static_cast<std::size_t>(m.NrSygnKs("T3"))]->Typ = 11;
    // The signals' states in round r: codes of stop, proceed, W5 and the
    // discs' aspects, lamps and speeds in turn.
    const auto stan = [&m](int32_t r) {
        constexpr int16_t kody[] = {0, 40, 800, 801, 825, 100, 861};
        int32_t j = 0;
        const auto ustaw = [&](auto& s) {
            s.KodSyg = kody[(3 * r + j) % 7];
            s.JestSzBiale = (r + j) % 2 == 0;
            s.JestW24 = (r + j) % 3 == 0;
            s.VMax = -20.0f * static_cast<float>(r + j);
            ++j;
        };
        for (auto& s : m.FSygnSw) {
            ustaw(*s);
            s->KodUkladu = static_cast<float>(r + j);
        }
        for (auto& s : m.FSygnKs) ustaw(*s);
    };
    struct TSlad {
        uint16_t Nr;
        float T;
        bool Odwr, Slepy, Przeciwne, TylkoSyg;
    };
    std::vector<TSlad> slady;
    for (uint16_t nr = 0; nr < 4; ++nr) {
        for (const float t : {0.0f, 0.5f, 1.0f}) {
            for (int32_t opcje = 0; opcje < 16; ++opcje) {
                slady.push_back({nr, t, (opcje & 1) != 0, (opcje & 2) != 0, (opcje & 4) != 0, (opcje & 8) != 0});
            }
        }
    }
    const auto sledz = [&m](const TSlad& s) {
        TSRKTablRekordSyg l;
        m.FCoPrzed(l, 1, 0, 1000, s.T, s.Nr, s.Odwr, s.Slepy, s.Przeciwne, s.TylkoSyg, false, -1, false);
        return l;
    };
    constexpr int32_t Rundy = 3;
    std::vector<TSRKTablRekordSyg> wKroku;
    WKroku(m, [&] {
        for (int32_t r = 0; r < Rundy; ++r) {
            stan(r);
            for (const TSlad& s : slady) wKroku.push_back(sledz(s));
        }
    });
    ASSERT_EQ(wKroku.size(), Rundy * slady.size());
    int32_t sygnalow = 0;
    for (std::size_t i = 0; i < wKroku.size(); ++i) {
        const TSlad& s = slady[i % slady.size()];
        if (i % slady.size() == 0) stan(static_cast<int32_t>(i / slady.size()));
        const TSRKTablRekordSyg poza = sledz(s);
        ASSERT_TRUE(TeSame(wKroku[i], poza))
            << "round " << i / slady.size() << " trace from " << s.Nr << " at " << s.T << (s.Odwr ? " back" : "")
            << (s.Slepy ? " blind" : "") << (s.Przeciwne ? " opposite" : "") << (s.TylkoSyg ? " signals" : "")
            << "\n in the step " << Opis(wKroku[i]) << "\n outside " << Opis(poza);
        for (const TSRKRekordSyg& r : poza) sygnalow += r.Nr < 0 && r.Kod > 0 && r.Kod != 800 ? 1 : 0;
    }
    EXPECT_GT(sygnalow, 300);
}

// Within a step what the limits read of a section's segments is kept with
// the elements; a section changed between two steps (its limit, the trains
// it applies to, its direction, a segment's end) is read anew by the next
// step's traces: each trace in a step, forward and backward, gives the
// limits the same trace gives outside a step, bit for bit.
TEST(LookAheadLimits, WithinAStepTheKeptSegmentsGiveWhatTheTraceOutsideGives)
{
    const std::vector<std::function<void(TSRKSekc&)>> zmiany = {
        [](TSRKSekc& s) { s.VOgr = 60; },
        [](TSRKSekc& s) { s.LMin = 20; },
        [](TSRKSekc& s) { s.LMax = 5; },
        [](TSRKSekc& s) { s.Man = true; },
        [](TSRKSekc& s) { s.Jednokier = true; },
        [](TSRKSekc& s) { s.Segm[0].Od.T = 0.2f; },
        [](TSRKSekc& s) { s.Segm[0].Do.T = 0.7f; },
        [](TSRKSekc& s) { s.Segm[0].WolnyOd = false; },
    };
    for (std::size_t z = 0; z < zmiany.size(); ++z) {
        SCOPED_TRACE(z);
        TSRK m;
        Wczytaj(m, {"odc a 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0",
                    "odc b 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0",
                    "odc c 200 0 0 233.3333 0 0 266.6667 0 0 300 0 0", "sekc vogr V1 1 o b 10 60 vogr.v=40"});
        ASSERT_EQ(m.FSekc.size(), 1u);
        ASSERT_EQ(m.FSekc[0]->Segm.size(), 1u);
        const int32_t n = DodajPoc(m, 0, 0.5f, 0.45f, false, 1, 0);  // 10 m
        const auto ograniczenia = [&m, n] {
            std::vector<ogrPrzed> v;
            for (const bool odwr : {false, true}) {
                m.FSklady[0].vogr.clear();
                TSRKTablRekordSyg l;
                m.FCoPrzed(l, 1, 0, 1000, 0.5f, odwr ? 2 : 0, odwr, false, false, false, false, n, true);
                v.insert(v.end(), m.FSklady[0].vogr.begin(), m.FSklady[0].vogr.end());
            }
            return v;
        };
        const auto teSame = [](const std::vector<ogrPrzed>& a, const std::vector<ogrPrzed>& b) {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (std::bit_cast<uint32_t>(a[i].vOgr) != std::bit_cast<uint32_t>(b[i].vOgr) ||
                    std::bit_cast<uint32_t>(a[i].odleglosc) != std::bit_cast<uint32_t>(b[i].odleglosc))
                    return false;
            }
            return true;
        };
        std::vector<ogrPrzed> przed, przed2;
        WKroku(m, [&] {
            przed = ograniczenia();
            przed2 = ograniczenia();
        });
        EXPECT_EQ(przed.size(), 2u);
        EXPECT_TRUE(teSame(przed, przed2));
        EXPECT_TRUE(teSame(przed, ograniczenia()));
        zmiany[z](*m.FSekc[0]);
        std::vector<ogrPrzed> po;
        WKroku(m, [&] { po = ograniczenia(); });
        const std::vector<ogrPrzed> poza = ograniczenia();
        EXPECT_TRUE(teSame(po, poza)) << po.size() << " in the step, " << poza.size() << " outside";
        EXPECT_FALSE(teSame(przed, poza));
    }
}

// A trace that starts on the segment's own piece (b, 100 m; the segment
// from 10 m to 60 m) meets the free end ahead of it only: the first end going
// along, the second going back in a section of both directions, none past it.
TEST(LookAheadLimits, FromTheSegmentsPieceOnlyTheFreeEndAheadCounts)
{
    struct TPrzypadek {
        const char* Opis;
        const char* Atrybuty;
        float T;
        bool Odwr;
        std::vector<ogrPrzed> Oczek;
    };
    const TPrzypadek przypadki[] = {
        {"along from the start", "vogr.v=40", 0.0f, false, {{40, 10}}},
        {"along from the first end", "vogr.v=40", 0.1f, false, {{40, 0}}},
        {"along past the first end", "vogr.v=40", 0.3f, false, {}},
        {"back from the end", "vogr.v=40", 1.0f, true, {{40, 40}}},
        {"back from the second end", "vogr.v=40", 0.6f, true, {{40, 0}}},
        {"back past the second end", "vogr.v=40", 0.3f, true, {}},
        {"back, one-directional", "vogr.v=40 vogr.jednokier=1", 1.0f, true, {}},
        {"along, one-directional", "vogr.v=40 vogr.jednokier=1", 0.05f, false, {{40, 5}}},
    };
    for (const TPrzypadek& c : przypadki) {
        TSRK m;
        Wczytaj(m, {"odc a 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0", "odc b 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0",
                    "odc c 200 0 0 233.3333 0 0 266.6667 0 0 300 0 0",
                    std::string("sekc vogr V1 1 o b 10 60 ") + c.Atrybuty});
        const int32_t n = DodajPoc(m, 0, 0.5f, 0.45f, false, 1, 0);
        const auto sledz = [&] {
            m.FSklady[0].vogr.clear();
            TSRKTablRekordSyg l;
            m.FCoPrzed(l, 1, 0, 1000, c.T, 1, c.Odwr, false, false, false, false, n, true);
            return m.FSklady[0].vogr;
        };
        std::vector<ogrPrzed> wKroku;
        WKroku(m, [&] { wKroku = sledz(); });
        for (const std::vector<ogrPrzed>& v : {sledz(), wKroku}) {
            ASSERT_EQ(v.size(), c.Oczek.size()) << c.Opis;
            for (std::size_t i = 0; i < v.size(); ++i) {
                EXPECT_EQ(v[i].vOgr, c.Oczek[i].vOgr) << c.Opis;
                EXPECT_NEAR(v[i].odleglosc, c.Oczek[i].odleglosc, 0.01) << c.Opis;
            }
        }
    }
}

// What a step keeps of the elements ahead does not outlive it: a layout
// changed between steps (a piece lengthened, its catenary taken down) is
// traced as it is now.
TEST_F(LookAheadLine, TheElementsKeptInAStepAreTracedAnewInTheNext)
{
    const auto sledz = [this] {
        TSRKTablRekordSyg l;
        M.FCoPrzed(l, 1, 0, 1000, 0.25f, 0, false, false, false, false, false, -1, false);
        return l;
    };
    TSRKTablRekordSyg przed;
    WKroku(M, [&] { przed = sledz(); });
    M.FOdc[1]->Dlugosc += 20.0f;
    M.FOdc[2]->Elektr = false;
    TSRKTablRekordSyg wKroku;
    WKroku(M, [&] { wKroku = sledz(); });
    const TSRKTablRekordSyg poza = sledz();
    EXPECT_TRUE(TeSame(wKroku, poza)) << "in the step " << Opis(wKroku) << "\n outside " << Opis(poza);
    EXPECT_FALSE(TeSame(przed, poza));
}

}  // namespace

}  // namespace lookahead_test
