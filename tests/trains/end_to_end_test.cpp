// The whole train simulation on the demo post Jarzębin: a train before the
// entry signal A at stop stays; once A is cleared it starts, runs into the
// station on track 1 at its permitted speed and stops before the exit
// semaphore D1 at stop, within its braking distance.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/resources.h"
#include "core/utils.h"
#include "station/srk.h"

namespace end_to_end_test {

namespace {

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        appDir_ = GAppDir;
        archiveOnly_ = OUORSArchiveOnly;
        const std::string root = std::string(ORVA_BUILD_DATA) + "/";
        GAppDir = root;
        OUORSArchiveOnly = true;
        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
        RandSeed(12345);
        SetSRKTickSource([this] { return tick; });
        TOUArrayOfString linie;
        ASSERT_TRUE(LoadResourceText(root + "post", "Jarzebin_E.ors", "Jarzebin_E.utr", false, 0, linie));
        m.WczytajUklad(linie);
        m.UstawCzas(EncodeDate(2024, 10, 7) + 0.25);
        m.Tempo = 1.0f;
        m.FOstatniTick = tick;
    }
    void TearDown() override
    {
        GAppDir = appDir_;
        OUORSArchiveOnly = archiveOnly_;
        SetWallClock(nullptr);
        SetSRKTickSource(nullptr);
        SetRandomSource(nullptr);
    }

    int32_t Odc(const std::string& nazwa) const
    {
        for (std::size_t i = 0; i < m.FOdc.size(); ++i) {
            if (m.FOdc[i]->Nazwa == nazwa) return static_cast<int32_t>(i);
        }
        ADD_FAILURE() << "no track piece " << nazwa;
        return -1;
    }

    // One step of 300 simulated ms: one substep.
    void Krok()
    {
        tick += 300;
        m.Krok();
    }

    TSRKSklad& P() { return m.FSklady.at(0); }

    TSRK m;
    uint64_t tick = 1000000;

private:
    std::string appDir_;
    bool archiveOnly_ = false;
};

TEST_F(EndToEnd, TrainWaitsAtStopThenRunsToTheNextSignalAtStop)
{
    const int32_t nA = m.NrSygnSw("A");
    const int32_t it1 = m.NrIt("it1");
    const int32_t iz1 = m.NrIt("iz1");
    ASSERT_GE(nA, 0);
    ASSERT_GE(m.NrSygnKs("D1"), 0);
    ASSERT_GE(it1, 0);
    ASSERT_GE(iz1, 0);
    // A stands at x 387 on the line from Olszanka, D1 at x 755 on track 1;
    // switch 1 lies in plus, towards track 1.
    const double xA = 387.0;
    const double xD1 = 755.0;

    // An electric locomotive with two coaches (12 axles, 60 m), its head
    // 60 m before A.
    const int32_t n = m.FUtworzPoc("IR 1234", "EU07,4,2,wagony pas.,8,0", "", "", Odc("Ol_szl"), 297.0f, false,
                                   false, false, 0.0f, 0.0f, -1.0f);
    ASSERT_EQ(n, 0);
    ASSERT_EQ(P().tryb, 3);
    const double x0 = P().osie[0].x;
    ASSERT_NEAR(x0, xA - 60.0, 0.5);

    // Two minutes with A at stop: the train stays where it is.
    for (int32_t i = 0; i < 400; ++i) {
        Krok();
        ASSERT_EQ(P().v, 0.0f) << "step " << i;
    }
    EXPECT_NEAR(P().osie[0].x, x0, 1e-6);

    // A clears: proceed, the next signal at stop.
    m.NastawSygnSw(nA, true, true, false, false, false, true, false, false, false, false, false, false, 1, 0);
    int32_t start = -1;
    float vMax = 0.0f;
    double xHam = -1.0;  // where the train started braking for D1
    float vHam = 0.0f;
    int32_t krokiPelnejPredkosci = 0;
    int32_t i = 0;
    for (; i < 4000; ++i) {
        const float vPrzed = P().v;
        const double xPrzed = P().osie[0].x;
        Krok();
        const float v = P().v;
        ASSERT_GE(v, 0.0f) << "step " << i;
        if (start < 0 && v > 0.0f) start = i;
        vMax = std::max(vMax, v);
        if (v == 40.0f) ++krokiPelnejPredkosci;
        if (xHam < 0.0 && start >= 0 && v < vPrzed) {
            xHam = xPrzed;
            vHam = vPrzed;
        }
        if (start >= 0 && v == 0.0f) break;
    }
    ASSERT_GE(start, 0) << "the train never started";
    // The driver reacts after some seconds, not at once and not after ages.
    EXPECT_GT(start, 5);
    EXPECT_LT(start, 200);
    ASSERT_LT(i, 4000) << "the train never stopped";

    // Started past switch 1, the train runs at 40 km/h and holds it for a
    // while before braking for D1.
    EXPECT_FLOAT_EQ(vMax, 40.0f);
    EXPECT_GT(krokiPelnejPredkosci, 20);
    EXPECT_FLOAT_EQ(vHam, 40.0f);

    // It stops before D1, near it, within its service braking distance
    // from where it began to brake.
    const double xStop = P().osie[0].x;
    const double droga = m.FDrogaHamowania(n, vHam, 0.0f);
    EXPECT_LT(xStop, xD1);
    EXPECT_GT(xStop, xD1 - 20.0);
    EXPECT_LE(xStop - xHam, droga);
    EXPECT_GT(xStop - xHam, droga - 3.0);
    EXPECT_LT(xD1 - xHam, droga + 20.0);

    // The whole train stands on track 1 and the switch area behind it is free.
    EXPECT_FALSE(m.ItWolny(it1));
    EXPECT_TRUE(m.ItWolny(iz1));

    // And it stays there.
    for (int32_t k = 0; k < 400; ++k) Krok();
    EXPECT_EQ(P().v, 0.0f);
    EXPECT_NEAR(P().osie[0].x, xStop, 1e-6);
}

}  // namespace

}  // namespace end_to_end_test
