// Level crossings in the step: barrier booms moving at the speed of their
// drive with the detection one substep late, and the lamp states of the
// road signals reported on change.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "station/srk.h"
#include "tests/trains/support/field_support.h"

namespace field_crossings_test {

namespace {

using namespace field_test;

std::string B(bool b) { return b ? "1" : "0"; }

// Rozkaz 1 drives Pol towards 1 (closed), 0 towards 0 (open), and 255 means no command is pending.
// Kn holds the detection events in order, Ruchy the number of movement reports, and PolPo and
// RozkazPo the state after the last substep.
struct PrzypadekRogatki {
    const char* Opis;
    float Pol;
    uint8_t Rozkaz;
    bool BrakKontrOtw;
    bool BrakKontrZamk;
    int32_t Podkroki;
    std::vector<std::string> Kn;  // "substep open closed"
    int32_t Ruchy;
    float PolPo;
    uint8_t RozkazPo;
};

class FieldCrossingsRg : public ::testing::TestWithParam<PrzypadekRogatki> {};

TEST_P(FieldCrossingsRg, BoomMovesAndItsDetectionFollowsOneSubstepLate)
{
    const auto& c = GetParam();
    TSRK m;
    TSRKRg& r = Dodaj(m.FRg);
    r.CzasZamk = 8000;
    r.Pol = c.Pol;
    r.Rozkaz = c.Rozkaz;
    r.UszBrakKontrOtw = c.BrakKontrOtw;
    r.UszBrakKontrZamk = c.BrakKontrZamk;
    int32_t podkrok = 0;
    int32_t ruchy = 0;
    std::vector<std::string> kn;
    // The loop below counts in the captured podkrok itself, so an event is stamped with the
    // substep that raised it.
    m.OnKnRg = [&](TSRK* s, int32_t, bool otw, bool zamkn) {
        EXPECT_EQ(s->RgOtwarta(0), otw);  // stored before the report
        kn.push_back(std::to_string(podkrok) + " " + B(otw) + " " + B(zamkn));
    };
    // A handler added through DodajOnKnRg must get as many events as the one assigned to OnKnRg.
    std::vector<std::string> lista;
    m.DodajOnKnRg([&](TSRK*, int32_t, bool otw, bool zamkn) { lista.push_back(B(otw) + B(zamkn)); });
    float ostatnia = -1.0f;
    m.OnRuchRg = [&](TSRK*, int32_t, float p) {
        ++ruchy;
        ostatnia = p;
    };
    // A substep moves the boom by 300 / 8000 = 0.0375. After 26 substeps it stands at 0.975, and
    // the 27th would give 1.0125 and is cut to 1.0.
    for (podkrok = 1; podkrok <= c.Podkroki; ++podkrok) m.FKrokRogatek(300);
    EXPECT_EQ(kn, c.Kn);
    EXPECT_EQ(lista.size(), kn.size());
    EXPECT_EQ(ruchy, c.Ruchy);
    EXPECT_FLOAT_EQ(r.Pol, c.PolPo);
    // Without a movement report ostatnia still holds -1, so the last case must skip this
    // comparison.
    if (ruchy > 0) {
        EXPECT_EQ(ostatnia, r.Pol);
    }
    EXPECT_EQ(r.Rozkaz, c.RozkazPo);
}

// In the closing case the event of substep 1 still says open, because detection lags the first
// move, and substep 2 loses it. With the closed detection faulty the state stays at neither end,
// so no third event comes. An open command on an open barrier still gives one movement report and
// is then cleared.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, FieldCrossingsRg,
    ::testing::Values(
        PrzypadekRogatki{"closing takes 27 substeps, closed reported in the 28th", 0.0f, 1, false, false, 30,
                         {"1 1 0", "2 0 0", "28 0 1"}, 27, 1.0f, 255},
        PrzypadekRogatki{"no closed detection", 0.0f, 1, false, true, 30, {"1 1 0", "2 0 0"}, 27, 1.0f, 255},
        PrzypadekRogatki{"opening", 1.0f, 0, false, false, 30, {"1 0 1", "2 0 0", "28 1 0"}, 27, 0.0f, 255},
        PrzypadekRogatki{"open command on an open barrier", 0.0f, 0, false, false, 3, {"1 1 0"}, 1, 0.0f, 255},
        PrzypadekRogatki{"no open detection, no command", 0.0f, 255, true, false, 3, {}, 0, 0.0f, 255}));

TEST(FieldCrossings, RoadSignalLampStatesAreReportedOnChange)
{
    // Layout 0 copies the first lamp into the second pair of flags, while layout 1 keeps the
    // second lamp dark. Neither layout sends a K2 event for this change.
    struct {
        const char* Opis;
        uint8_t Uklad;
        std::vector<std::string> Zdarzenia;  // after switching lamp 1 on
    } const przypadki[] = {
        {"single lamp group reports the second as the first", 0, {"K1 1 1", "D 1 1 1 1"}},
        {"two groups", 1, {"K1 1 1", "D 1 1 1 0"}},
    };
    for (const auto& c : przypadki) {
        TSRK m;
        TSRKSygnDr& s = Dodaj(m.FSygnDr);
        s.Uklad = c.Uklad;
        std::vector<std::string> z;
        // The three handlers write into one list, which also pins the order K1, K2, then the
        // combined event.
        m.OnKnSygnDrogK1 = [&](TSRK*, int32_t, bool ok, bool os) { z.push_back("K1 " + B(ok) + " " + B(os)); };
        m.OnKnSygnDrogK2 = [&](TSRK*, int32_t, bool ok, bool os) { z.push_back("K2 " + B(ok) + " " + B(os)); };
        m.OnKnSygnDrog = [&](TSRK*, int32_t, bool ok1, bool ok2, bool os1, bool os2) {
            z.push_back("D " + B(ok1) + " " + B(ok2) + " " + B(os1) + " " + B(os2));
        };
        int32_t lista = 0;
        m.DodajOnKnSygnDrog([&](TSRK*, int32_t, bool, bool, bool, bool) { ++lista; });

        // A new signal reports its dark state once.
        m.FKrokSygnDrog(300);
        EXPECT_EQ(z, (std::vector<std::string>{"K1 1 0", "K2 1 0", "D 1 1 0 0"})) << c.Opis;
        z.clear();
        m.FKrokSygnDrog(300);
        EXPECT_TRUE(z.empty()) << c.Opis;

        m.NastawSygnDr(0, true, false, false);
        m.FKrokSygnDrog(300);
        EXPECT_EQ(z, c.Zdarzenia) << c.Opis;
        // All four flags start false, so the check passes if the query really fills in the first
        // lamp's two.
        bool ok1 = false, ok2 = false, sw1 = false, sw2 = false;
        m.StanSygnDr(0, ok1, ok2, sw1, sw2);
        EXPECT_TRUE(ok1 && sw1) << c.Opis;

        // Lamp 1 burns out: not sound and not lit.
        z.clear();
        s.Przepal1 = true;
        m.FKrokSygnDrog(300);
        ASSERT_FALSE(z.empty()) << c.Opis;
        EXPECT_EQ(z[0], "K1 0 0") << c.Opis;
        // The three combined events are the first dark report, the lamp lit and the lamp burnt
        // out.
        EXPECT_EQ(lista, 3) << c.Opis;
    }
}

TEST(FieldCrossings, TheModelStepMovesBarriers)
{
    uint64_t tick = 1000;
    // The source refers to the local tick, so it has to be removed before the test returns.
    SetSRKTickSource([&] { return tick; });
    TSRK m;
    // The step measures time from this value, so the first call sees the 50 ms added below and not
    // the whole tick count.
    m.FOstatniTick = tick;
    m.Tempo = 100.0f;
    TSRKRg& r = Dodaj(m.FRg);
    r.CzasZamk = 8000;
    int32_t ruchy = 0;
    m.OnRuchRg = [&](TSRK*, int32_t, float) { ++ruchy; };
    m.ZamknijRg(0);
    tick += 50;  // 5000 simulated ms: 17 substeps of 294 ms
    m.Krok();
    SetSRKTickSource(nullptr);
    EXPECT_EQ(ruchy, 17);
    // Sixteen substeps would last 312.5 ms each, so 17 are needed. They bring the boom to 4998 /
    // 8000 = 0.62475, short of closed, so each of them still moves it.
    EXPECT_NEAR(r.Pol, 17 * 294 / 8000.0, 1e-5);
}

}  // namespace

}  // namespace field_crossings_test
