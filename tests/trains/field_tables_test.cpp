// Turntables and transfer tables in the step: the speed profile, the bridge
// geometry moving with the table, the ends snapping onto the neighbouring
// tracks, vehicles carried along and derailed vehicles blocking the table;
// trains run over a bridge that was turned or moved, through whole steps.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "station/srk.h"
#include "tests/trains/support/field_support.h"

namespace field_tables_test {

namespace {

using namespace field_test;

class FieldTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bridge (piece 0) from (-10, 0) to (10, 0) and its neighbours,
        // whose ends lie a few millimetres off the bridge's turned ends.
        DodajOdc(m, -10, 0, 10, 0);
        DodajOdc(m, -30, 0.004, -10.005, 0.004);
        DodajOdc(m, 30, 0, 10.003, -0.002);
        TSRKObrotn& o = Dodaj(m.FObrotn);
        o.NrOdc = 0;
        m.OnRuchObr = [this](TSRK*, int32_t, float p) { katy.push_back(p); };
        m.OnBlokObr = [this](TSRK*, int32_t n) { bloki.push_back(n); };
    }

    // Substeps of ds until the table stands still on its target (at most 1000).
    int32_t DoPostoju(int32_t ds)
    {
        TSRKObrotn& o = *m.FObrotn[0];
        int32_t n = 0;
        float v = 0.0f;
        while (n < 1000) {
            m.FKrokObrotnic(ds);
            ++n;
            EXPECT_LE(std::fabs(o.StanB), 0.0001f + 1e-9f);
            EXPECT_LE(std::fabs(o.StanB) - std::fabs(v), 0.00000005f * ds + 1e-9f);
            v = o.StanB;
            if (o.Pol == o.StanA && o.StanB == 0.0f) break;
        }
        return n;
    }

    TSRK m;
    std::vector<float> katy;
    std::vector<int32_t> bloki;
};

TEST_F(FieldTables, TurntableTurnsHalfRoundAndSnapsOntoTheNeighbours)
{
    const int32_t p = DodajPoc(m, {Miejsce(0, 0.25f), Miejsce(0, 0.5f)});
    m.FObrotn[0]->StanA = 180.0f;
    const int32_t substeps = DoPostoju(300);
    // About 31 s at the top speed of 0.0001 rad/ms, plus starting and braking.
    EXPECT_GT(substeps * 300, 31400);
    EXPECT_LT(substeps * 300, 40000);
    EXPECT_EQ(m.FObrotn[0]->Pol, 180.0f);
    EXPECT_EQ(m.FObrotn[0]->StanB, 0.0f);
    ASSERT_EQ(katy.size(), static_cast<std::size_t>(substeps));
    EXPECT_EQ(katy.back(), 180.0f);
    for (std::size_t i = 1; i < katy.size(); ++i) EXPECT_GT(katy[i], katy[i - 1]);

    const TSRKOdc& most = *m.FOdc[0];
    EXPECT_EQ(most.P0.x, 10.003);
    EXPECT_EQ(most.P0.y, -0.002);
    EXPECT_EQ(most.P3.x, -10.005);
    EXPECT_EQ(most.P3.y, 0.004);
    EXPECT_NEAR(most.P1.x, 10.0 / 3.0, 1e-6);
    EXPECT_NEAR(most.P1.y, 0.0, 1e-6);

    // The train on the bridge was carried round.
    const TSRKSklad& s = m.FSklady[static_cast<std::size_t>(p)];
    EXPECT_EQ(s.licznikUspok, 30);
    EXPECT_NEAR(s.osie[0].x, 5.0, 0.01);
    EXPECT_NEAR(s.osie[1].x, 0.0, 0.01);
    EXPECT_EQ(s.osie[0].T, 0.25f);
    EXPECT_TRUE(bloki.empty());

    katy.clear();
    m.FKrokObrotnic(300);  // at rest: nothing
    EXPECT_TRUE(katy.empty());
}

TEST_F(FieldTables, TurntableTurnsBackTheOtherWay)
{
    m.FObrotn[0]->Pol = 90.0f;
    m.FObrotn[0]->StanA = 45.0f;
    DoPostoju(300);
    EXPECT_EQ(m.FObrotn[0]->Pol, 45.0f);
    for (std::size_t i = 1; i < katy.size(); ++i) EXPECT_LT(katy[i], katy[i - 1]);
}

TEST_F(FieldTables, DerailedVehicleOnTheBridgeStopsTheTurntable)
{
    DodajPoc(m, {Miejsce(0, 0.5f), Miejsce(0, 0.6f), Miejsce(1, 0.5f)}, true);
    DodajPoc(m, {Miejsce(0, 0.2f)});
    m.FObrotn[0]->Pol = 10.0f;
    m.FObrotn[0]->StanA = 20.0f;
    m.FKrokObrotnic(300);
    EXPECT_EQ(bloki, (std::vector<int32_t>{0, 0}));  // once per axle on the bridge
    EXPECT_EQ(m.FObrotn[0]->StanA, 10.0f);
    EXPECT_EQ(katy, (std::vector<float>{10.0f}));
    m.FKrokObrotnic(300);
    EXPECT_EQ(bloki.size(), 2u);
    EXPECT_EQ(katy.size(), 1u);
    EXPECT_EQ(m.FOdc[0]->P0.x, -10.005);  // standing still, its ends snap
}

TEST(FieldTransferTables, TransferTableSlidesFiveMetresAtMostOneMetrePerSecond)
{
    TSRK m;
    DodajOdc(m, 0, 0, 20, 0);
    DodajOdc(m, -20, -5.004, 0.003, -5.004);
    TSRKPrzes& p = Dodaj(m.FPrzes);
    p.NrOdc = 0;
    p.StanA = 5.0f;
    std::vector<float> pol;
    m.OnRuchPrzes = [&](TSRK*, int32_t, float x) { pol.push_back(x); };
    int32_t n = 0;
    float v = 0.0f;
    while (n < 1000 && !(p.Pol == p.StanA && p.StanB == 0.0f)) {
        m.FKrokPrzesuwnic(300);
        ++n;
        EXPECT_LE(std::fabs(p.StanB), 0.001f + 1e-9f);
        EXPECT_LE(std::fabs(p.StanB) - std::fabs(v), 0.0000005f * 300 + 1e-9f);
        v = p.StanB;
    }
    EXPECT_GE(n * 300, 5000);
    EXPECT_LT(n * 300, 8000);
    EXPECT_EQ(p.Pol, 5.0f);
    EXPECT_EQ(pol.back(), 5.0f);
    // Across the track: the piece moved to y = -5 and its start snapped.
    const TSRKOdc& o = *m.FOdc[0];
    EXPECT_EQ(o.P0.x, 0.003);
    EXPECT_EQ(o.P0.y, -5.004);
    EXPECT_NEAR(o.P3.y, -5.0, 1e-6);
    EXPECT_NEAR(o.P3.x, 20.0, 1e-6);
}

TEST(FieldTransferTables, DerailedVehicleBlocksTheTransferTable)
{
    TSRK m;
    DodajOdc(m, 0, 0, 20, 0);
    TSRKPrzes& p = Dodaj(m.FPrzes);
    p.NrOdc = 0;
    p.StanA = -3.0f;
    DodajPoc(m, {Miejsce(0, 0.5f)}, true);
    int32_t bloki = 0;
    m.OnBlokPrzes = [&](TSRK*, int32_t) { ++bloki; };
    m.FKrokPrzesuwnic(300);
    EXPECT_EQ(bloki, 1);
    EXPECT_EQ(p.StanA, 0.0f);
    EXPECT_EQ(p.Pol, 0.0f);
}

// A bridge of 20 m centred on (0, 0) between tracks that meet it in its
// positions: the table is driven through whole steps and a shunting engine
// then runs over the bridge from one track onto the other, which needs the
// moved bridge found from both of its new neighbours.
class FieldBridgeRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
        RandSeed(7);
        SetSRKTickSource([this] { return tick_; });
    }
    void TearDown() override
    {
        SetSRKTickSource(nullptr);
        SetWallClock(nullptr);
    }

    void Uklad(const std::vector<std::string>& Linie)
    {
        Wczytaj(m, Linie);
        m.Tempo = 10.0f;
        m.FOstatniTick = tick_;
    }

    // Steps of 1 simulated s until Warunek holds (at most Kroki); whether it
    // came to hold.
    template <class F>
    bool Kroki(int32_t Kroki, F Warunek)
    {
        for (int32_t k = 0; k < Kroki; ++k) {
            tick_ += 100;
            m.Krok();
            if (Warunek()) return true;
        }
        return false;
    }

    // An engine on piece Odc, its first axle 60 m from the piece's start,
    // running towards the piece's end at 10 km/h.
    int32_t Lok(const std::string& Odc)
    {
        const int32_t n = m.FUtworzPoc("LOK", "SM42,4,1", "", "", trains_test::Odc(m, Odc), 60.0f, false, false, true,
                                       10.0f, 10.0f, -1.0f);
        EXPECT_GE(n, 0);
        return n;
    }

    // Every axle of train n stands on piece Odc.
    bool CalyNa(int32_t n, const std::string& Odc)
    {
        const int32_t o = trains_test::Odc(m, Odc);
        for (const TSRKOs& os : m.FSklady[static_cast<std::size_t>(n)].osie) {
            if (os.Rodzaj != 1 || os.Nr != o) return false;
        }
        return true;
    }

    TSRK m;
    uint64_t tick_ = 1000000;
};

TEST_F(FieldBridgeRun, TrainRunsOverATurnedTurntable)
{
    Uklad({"odc T -10 0 0 -3.333 0 0 3.333 0 0 10 0 0 obrotn=OBR",
           "odc W -110 0 0 -76.667 0 0 -43.333 0 0 -10 0 0",
           "odc E 10 0 0 43.333 0 0 76.667 0 0 110 0 0",
           "odc S 0 -110 0 0 -76.667 0 0 -43.333 0 0 -10 0",
           "odc N 0 10 0 0 43.333 0 0 76.667 0 0 110 0"});
    ASSERT_EQ(m.FObrotn.size(), 1u);
    TSRKObrotn& o = *m.FObrotn[0];

    // A quarter turn anticlockwise: the bridge joins S to N.
    o.StanA = 90.0f;
    ASSERT_TRUE(Kroki(200, [&o] { return o.Pol == 90.0f && o.StanB == 0.0f; }));
    const TSRKOdc& most = *m.FOdc[0];
    EXPECT_EQ(most.P0.x, 0.0);
    EXPECT_EQ(most.P0.y, -10.0);
    EXPECT_EQ(most.P3.x, 0.0);
    EXPECT_EQ(most.P3.y, 10.0);

    // The engine runs from S over the bridge onto N.
    const int32_t n = Lok("S");
    EXPECT_TRUE(Kroki(300, [&] { return CalyNa(n, "N"); })) << "the engine never reached N";
    EXPECT_FALSE(m.FSklady[static_cast<std::size_t>(n)].wykolejony);
    m.UsunPoc(n);

    // Turned back, the bridge joins W to E again.
    o.StanA = 0.0f;
    ASSERT_TRUE(Kroki(200, [&o] { return o.Pol == 0.0f && o.StanB == 0.0f; }));
    EXPECT_EQ(most.P0.x, -10.0);
    EXPECT_EQ(most.P3.x, 10.0);
    const int32_t k = Lok("W");
    EXPECT_TRUE(Kroki(300, [&] { return CalyNa(k, "E"); })) << "the engine never reached E";
    EXPECT_FALSE(m.FSklady[static_cast<std::size_t>(k)].wykolejony);
}

// The look-ahead from W towards the bridge, 400 m: the distance of the end
// of track it meets (0 when it meets none).
float KoniecToruPrzed(TSRK& m, int32_t W)
{
    TSRKTablRekordSyg l;
    m.FCoPrzed(l, 1, 0.0f, 400.0f, 0.5f, static_cast<uint16_t>(W), false, false, false, false, false, -1, false);
    for (const TSRKRekordSyg& r : l) {
        if (r.Rodzaj == "ENDTR") return r.Odl;
    }
    return 0.0f;
}

TEST_F(FieldBridgeRun, LookAheadFollowsTheTurningBridge)
{
    Uklad({"odc T -10 0 0 -3.333 0 0 3.333 0 0 10 0 0 obrotn=OBR",
           "odc W -110 0 0 -76.667 0 0 -43.333 0 0 -10 0 0",
           "odc E 10 0 0 43.333 0 0 76.667 0 0 110 0 0",
           "odc S 0 -110 0 0 -76.667 0 0 -43.333 0 0 -10 0",
           "odc N 0 10 0 0 43.333 0 0 76.667 0 0 110 0"});
    TSRKObrotn& o = *m.FObrotn[0];
    const int32_t w = trains_test::Odc(m, "W");
    // Over the bridge onto E, to E's far end: 50 + 20 + 100 m.
    EXPECT_NEAR(KoniecToruPrzed(m, w), 170.0f, 0.01f);

    // Turning, the bridge leaves W's end: the track ends there.
    o.StanA = 90.0f;
    ASSERT_TRUE(Kroki(200, [&o] { return o.Pol > 10.0f; }));
    EXPECT_NEAR(KoniecToruPrzed(m, w), 50.0f, 0.01f);
    ASSERT_TRUE(Kroki(200, [&o] { return o.Pol == 90.0f && o.StanB == 0.0f; }));
    EXPECT_NEAR(KoniecToruPrzed(m, w), 50.0f, 0.01f);

    // Turned back, the trace runs over it again.
    o.StanA = 0.0f;
    ASSERT_TRUE(Kroki(200, [&o] { return o.Pol == 0.0f && o.StanB == 0.0f; }));
    EXPECT_NEAR(KoniecToruPrzed(m, w), 170.0f, 0.01f);
}

TEST_F(FieldBridgeRun, TrainRunsOverAMovedTransferTable)
{
    Uklad({"odc T -10 0 0 -3.333 0 0 3.333 0 0 10 0 0 przes=P przes.dp=5",
           "odc W0 -110 0 0 -76.667 0 0 -43.333 0 0 -10 0 0",
           "odc E0 10 0 0 43.333 0 0 76.667 0 0 110 0 0",
           "odc W5 -110 -5 0 -76.667 -5 0 -43.333 -5 0 -10 -5 0",
           "odc E5 10 -5 0 43.333 -5 0 76.667 -5 0 110 -5 0"});
    ASSERT_EQ(m.FPrzes.size(), 1u);
    TSRKPrzes& p = *m.FPrzes[0];

    // Five metres across: the bridge joins W5 to E5.
    p.StanA = 5.0f;
    ASSERT_TRUE(Kroki(200, [&p] { return p.Pol == 5.0f && p.StanB == 0.0f; }));
    const TSRKOdc& most = *m.FOdc[0];
    EXPECT_EQ(most.P0.y, -5.0);
    EXPECT_EQ(most.P3.y, -5.0);

    const int32_t n = Lok("W5");
    EXPECT_TRUE(Kroki(300, [&] { return CalyNa(n, "E5"); })) << "the engine never reached E5";
    EXPECT_FALSE(m.FSklady[static_cast<std::size_t>(n)].wykolejony);
}

}  // namespace

}  // namespace field_tables_test
