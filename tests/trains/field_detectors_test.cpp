// Track detectors in the step: speeds measured at track brakes and radars,
// track circuits, the flicker fault of sections, sensor release and the
// axle-counter commands to the peer.

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "station/srk.h"
#include "tests/trains/support/field_support.h"

namespace field_detectors_test {

namespace {

using namespace field_test;

// Brake 0 and radar 1 have no measured speed and must stay silent; the stored values are in km/h.
TEST(FieldDetectors, BrakesAndRadarsReportTheMeasuredSpeedOnceInMetresPerSecond)
{
    TSRK m;
    Dodaj(m.FHamTor);
    Dodaj(m.FHamTor).StanB = -50.0f;
    Dodaj(m.FRadar).V = 72.0f;
    Dodaj(m.FRadar);
    std::vector<std::pair<int32_t, float>> ham, radar;
    m.OnRadarHam = [&](TSRK*, int32_t n, float v) { ham.emplace_back(n, v); };
    m.OnRadar = [&](TSRK* s, int32_t n, float v) {
        // The handler still finds the raw 72 in the model, so clearing has to come after the event
        // and not before it.
        EXPECT_EQ(s->FRadar[0]->V, 72.0f);  // cleared after the report
        radar.emplace_back(n, v);
    };
    m.FKrokHamTorRadar(300);
    ASSERT_EQ(radar.size(), 1u);
    EXPECT_EQ(radar[0].first, 0);
    // The conversion factor is 0.278 and not an exact 1/3.6: 72 * 0.278 = 20.016, where the exact
    // division would give 20.
    EXPECT_FLOAT_EQ(radar[0].second, 20.016f);
    ASSERT_EQ(ham.size(), 1u);
    EXPECT_EQ(ham[0].first, 1);
    // The sign of the speed survives the conversion: -50 * 0.278 = -13.9.
    EXPECT_FLOAT_EQ(ham[0].second, -13.9f);
    EXPECT_EQ(m.FRadar[0]->V, 0.0f);
    EXPECT_EQ(m.FHamTor[1]->StanB, 0.0f);
    // The stored speeds were reset to zero, so a second pass has nothing to report.
    m.FKrokHamTorRadar(300);
    EXPECT_EQ(radar.size(), 1u);
    EXPECT_EQ(ham.size(), 1u);
}

// The pieces are 100, 50 and 50 long, and an axle's place is given as a fraction of its piece. A
// report carries the distance of the nearest axle from the start of the piece.
TEST(FieldDetectors, TrackCircuitsReportTheNearestAxleOnChange)
{
    TSRK m;
    DodajOdc(m, 0, 0, 100, 0).RodzajObj = 4;
    DodajOdc(m, 100, 0, 150, 0).RodzajObj = 4;
    DodajOdc(m, 150, 0, 200, 0);  // no track circuit kind
    for (int16_t odc : {0, 1, 2}) {
        TSRKObwTorK& o = Dodaj(m.FObwTorK);
        o.NrOdc = odc;
        o.Dlugosc = 1.0f;
    }
    std::vector<std::pair<int32_t, float>> z;
    m.OnZajTorK = [&](TSRK*, int32_t n, float d) { z.emplace_back(n, d); };
    // The axles on piece 0 stand at 30 and 25, so 25 is reported although that axle comes second
    // in the train. The axle on piece 2 gives no event, as that piece is not of kind 4.
    const int32_t p = DodajPoc(m, {Miejsce(0, 0.30f), Miejsce(0, 0.25f), Miejsce(2, 0.5f)});

    m.FKrokObwTorK(300);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].first, 0);
    EXPECT_FLOAT_EQ(z[0].second, 25.0f);
    m.FKrokObwTorK(300);
    EXPECT_EQ(z.size(), 1u);  // the nearest axle stayed where it was

    // All three axles move to the middle of piece 1, including the one that stood on piece 2.
    for (auto& os : m.FSklady[static_cast<std::size_t>(p)].osie) {
        os.Nr = 1;
        os.T = 0.5f;
    }
    m.FKrokObwTorK(300);
    ASSERT_EQ(z.size(), 3u);
    // A piece left without axles reports its full length, 100, and the newly occupied one reports
    // 0.5 * 50 = 25.
    EXPECT_EQ(z[1], (std::pair<int32_t, float>{0, 100.0f}));
    EXPECT_EQ(z[2], (std::pair<int32_t, float>{1, 25.0f}));
}

// Changes are logged with the number of the substep. A change raised by a setter before the first
// substep is logged with 0.
class FieldDetectorsMiganie : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dodaj(m.FIt).Wolny = true;
        m.OnZmianaIt = [this](TSRK*, int32_t, bool wolny, bool) { zmiany.emplace_back(podkrok, wolny); };
    }
    void Podkroki(int32_t Ile)
    {
        for (int32_t i = 0; i < Ile; ++i) {
            ++podkrok;
            m.FKrokMigotanie(300);
        }
    }
    TSRK m;
    int32_t podkrok = 0;
    std::vector<std::pair<int32_t, bool>> zmiany;
};

TEST_F(FieldDetectorsMiganie, OccupiedAndFreePhasesAlternate)
{
    // The test supplies the random draws and records the bound asked for each time. A phase lasts
    // 250 ms plus the draw, with bound 4750 for an occupied phase and 1750 for a free one.
    Losowanie los({1000, 500, 0});
    m.UstawMiganieIt(0, true);
    Podkroki(9);
    // Occupied in the next substep for 1250 ms, then free for 750 ms.
    EXPECT_EQ(zmiany, (std::vector<std::pair<int32_t, bool>>{{1, false}, {6, true}, {9, false}}));
    EXPECT_EQ(los.Granice, (std::vector<int32_t>{4750, 1750, 4750}));
    EXPECT_EQ(m.FIt[0]->LiczbaOsi, 10000);

    m.UstawMiganieIt(0, false);
    // Switching the fault off takes its 10000 back out of the axle count, and no further phase is
    // drawn.
    EXPECT_EQ(m.FIt[0]->LiczbaOsi, 0);
    Podkroki(20);
    EXPECT_EQ(los.Granice.size(), 3u);
}

TEST_F(FieldDetectorsMiganie, AnotherFaultKeepsTheSectionOccupiedThroughFreePhases)
{
    Losowanie los({0});
    m.UstawSymZajIt(0, true);
    m.UstawMiganieIt(0, true);
    Podkroki(10);
    // Two faults together still add 10000 once, not 20000.
    EXPECT_EQ(m.FIt[0]->LiczbaOsi, 10000);
    EXPECT_EQ(zmiany, (std::vector<std::pair<int32_t, bool>>{{0, false}}));
    // The section is found occupied at each expiry, so the bound drawn is that of a free phase
    // each time.
    EXPECT_EQ(los.Granice, std::vector<int32_t>(10, 1750));  // 250 ms phases expire every substep
}

TEST_F(FieldDetectorsMiganie, OneShotFlickerEndsAfterItsOccupiedPhase)
{
    Losowanie los({0});
    m.UstawMiganieIt(0, true);
    // This mark makes the flicker a single one, so it is set after the fault has been switched on.
    m.FIt[0]->Miganie = true;
    Podkroki(10);
    EXPECT_EQ(zmiany, (std::vector<std::pair<int32_t, bool>>{{1, false}, {2, true}}));
    EXPECT_EQ(m.FIt[0]->Odliczanie, 0);
    EXPECT_FALSE(m.FIt[0]->Miganie);
    // The free phase is still drawn when the occupied one ends, but its countdown is then dropped.
    EXPECT_EQ(los.Granice, (std::vector<int32_t>{4750, 1750}));
}

TEST(FieldDetectors, SensorReleaseFollowsFiveSecondsAfterTheLastHit)
{
    TSRK m;
    Dodaj(m.FCT);
    std::vector<int32_t> zw;
    int32_t podkrok = 0;
    // Sensor 0 logs the bare substep number and the added handler logs it negated, which also
    // shows that the assigned handler runs first.
    m.OnCzujnikZw = [&](TSRK*, int32_t n) { zw.push_back(n * 1000 + podkrok); };
    m.DodajOnCzujnikZw([&](TSRK*, int32_t) { zw.push_back(-podkrok); });
    m.ZglosCzujnik(0, 10.0f);
    ASSERT_EQ(m.FCT[0]->CzasTrzym, 5000);
    for (podkrok = 1; podkrok <= 10; ++podkrok) m.FKrokCzujnikow(300);
    m.ZglosCzujnik(0, 10.0f);  // a second hit restarts the 5000 ms
    // The first loop leaves podkrok at 11. The restarted 5000 ms need 17 substeps of 300 ms, so
    // the release falls in substep 10 + 17 = 27.
    for (; podkrok <= 40; ++podkrok) m.FKrokCzujnikow(300);
    EXPECT_EQ(zw, (std::vector<int32_t>{27, -27}));
    EXPECT_EQ(m.FCT[0]->CzasTrzym, 0);
}

TEST(FieldDetectors, AxleCounterSectionsSendTheirCountChanges)
{
    TSRK m;
    Dodaj(m.FIt).NrStyk = 3;
    Dodaj(m.FIt);  // key -1
    std::vector<std::tuple<int32_t, uint8_t, uint16_t>> k;
    m.OnItLOStykTxCmd = [&](TSRK*, int32_t s, uint8_t c, uint16_t a) { k.emplace_back(s, c, a); };
    // Command 0 carries axles added and command 1 axles taken away, with the amount as a positive
    // number. Going from 10003 to 10001 therefore sends 1 with 2.
    struct {
        int16_t Osie;
        bool Wymuszone;
        std::vector<std::tuple<int32_t, uint8_t, uint16_t>> Komendy;
    } const kroki[] = {
        {3, false, {{3, 0, 3}}},       // three axles in one substep
        {3, false, {}},                // nothing new
        {3, true, {{3, 0, 10000}}},    // a fault forces the section occupied
        {1, true, {{3, 1, 2}}},
        {1, false, {{3, 1, 10000}}},
    };
    for (const auto& c : kroki) {
        k.clear();
        m.FIt[0]->LiczbaOsi = static_cast<int16_t>(c.Osie + (c.Wymuszone ? 10000 : 0));
        m.FIt[1]->LiczbaOsi = c.Osie;
        m.FKrokLicznikow();
        EXPECT_EQ(k, c.Komendy) << c.Osie << " " << c.Wymuszone;
        EXPECT_EQ(m.FIt[0]->LiczbaOsiZgl, m.FIt[0]->LiczbaOsi);
    }
    // A section without a peer key sends nothing, and its reported count is not updated either.
    EXPECT_EQ(m.FIt[1]->LiczbaOsiZgl, 0);
}

TEST(FieldDetectors, APeerAnsweringAtOnceIsNotToldTheSameChangeTwice)
{
    TSRK m;
    TSRKIt& it = Dodaj(m.FIt);
    it.NrStyk = 3;
    it.LiczbaPunktow = 1;
    it.Wolny = true;
    std::vector<std::tuple<int32_t, uint8_t, uint16_t>> k;
    m.OnItLOStykTxCmd = [&](TSRK* s, int32_t st, uint8_t c, uint16_t a) {
        k.emplace_back(st, c, a);
        // The size check limits the peer to a single answer, given while the first command is
        // still being sent.
        if (k.size() == 1) s->ZdalnyLicznikIt(3, 0, 1);  // the peer counts one more axle in
    };
    it.LiczbaOsi = 3;
    m.FKrokLicznikow();
    EXPECT_EQ(k, (std::vector<std::tuple<int32_t, uint8_t, uint16_t>>{{3, 0, 3}}));
    // The peer's axle is added to the 3 already counted. The next pass stays silent only if the
    // reported count has taken in both changes, otherwise the peer would get its own axle back.
    EXPECT_EQ(it.LiczbaOsi, 4);
    m.FKrokLicznikow();
    EXPECT_EQ(k.size(), 1u);
}

}  // namespace

}  // namespace field_detectors_test
