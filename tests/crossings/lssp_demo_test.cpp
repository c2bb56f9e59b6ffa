// The automatic crossing Lipowa of the demo post: its "ssp" line from the
// packed post configuration on the packed layout, and a train from Olszanka
// running over it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "crossings/lssp.h"
#include "station/srk.h"
#include "tests/crossings/lipowa_support.h"

namespace lssp_demo_test {

class LSSPDemo : public ::testing::Test {
protected:
    void Krok() { d.Krok(); }

    lipowa_test::TLipowa d;
    TSRK& m = d.M;
    TLSSP& l = d.L;
    const int32_t& czas = d.Czas;
};

TEST_F(LSSPDemo, TheCrossingLipowaComesFromThePostsLinesWithTheModelsElements)
{
    ASSERT_EQ(l.SSPLiczba(), 1);
    EXPECT_EQ(l.SSPNazwa(0), "Lipowa");
    const TSSP& s = *l.SSP(0);
    EXPECT_EQ(s.Typ(), kSSP3ct);
    EXPECT_EQ(l.NrSD(0, 0), m.NrSygnDr("sd3"));
    EXPECT_EQ(l.NrSD(0, 1), m.NrSygnDr("sd4"));
    EXPECT_EQ(l.NrRg(0, 0), m.NrRg("rg3"));  // right barrier
    EXPECT_EQ(l.NrRg(0, 1), m.NrRg("rg4"));  // left barrier
    EXPECT_EQ(l.NrCzujnika(0, 0), m.NrCT("czL1"));
    EXPECT_EQ(l.NrCzujnika(0, 1), m.NrCT("czL2"));
    EXPECT_EQ(l.NrCzujnika(0, 2), m.NrCT("czL3"));
    EXPECT_EQ(l.NrTOP(0, 0), m.NrSygnSw("TOPL1"));
    EXPECT_EQ(l.NrTOP(0, 1), m.NrSygnSw("TOPL2"));
    for (const TSSPListaObj* lista : {&s.SygnalyD(), &s.Rogatki(), &s.Czujniki(), &s.TOPy()}) {
        for (const TSSPObiekt& o : *lista) EXPECT_TRUE(o.Nr >= 0 && o.Nr < 1000) << o.Nazwa;
    }
    EXPECT_EQ(l.Wpis(0)->CzasZer, 0);  // automatic reset on
    EXPECT_EQ(s.OpoznZmk, 3.0f);
    EXPECT_EQ(s.OpoznTOP, 1.0f);
}

TEST_F(LSSPDemo, ATrainFromOlszankaClosesLipowaAndItOpensFiveSecondsAfterTheLastImpulseAtItsCrossingSensor)
{
    const int32_t sd3 = m.NrSygnDr("sd3");
    const int32_t sd4 = m.NrSygnDr("sd4");
    const int32_t rg3 = m.NrRg("rg3");
    const int32_t rg4 = m.NrRg("rg4");
    const int32_t top1 = m.NrSygnSw("TOPL1");
    const int32_t top2 = m.NrSygnSw("TOPL2");
    const int32_t czL2 = m.NrCT("czL2");
    ASSERT_TRUE(sd3 >= 0 && sd4 >= 0 && rg3 >= 0 && rg4 >= 0 && top1 >= 0 && top2 >= 0 && czL2 >= 0);
    int32_t ostatniCzL2 = -1;
    m.DodajOnCzujnik([&](TSRK*, int32_t n, float) {
        if (n == czL2) ostatniCzL2 = czas;
    });

    d.WyslijPociag();

    const TSSP& s = *l.SSP(0);
    int32_t start = -1, sd = -1, biale = -1, dol3 = -1, dol4 = -1, zamkniety = -1, otwarcie = -1;
    for (int32_t i = 0; i < 1000 && otwarcie < 0; ++i) {
        Krok();
        if (start < 0 && s.Automat().Zamykanie) start = czas;
        if (sd < 0 && m.FSygnDr[sd3]->Wlacz1 && m.FSygnDr[sd4]->Wlacz1) sd = czas;
        std::array<int32_t, 9> lampy{};
        m.LampySygnSw(top1, lampy);
        if (biale < 0 && lampy[0] == 8 && lampy[1] == 8) biale = czas;
        if (dol3 < 0 && m.PolozenieRg(rg3) > 0.0f) dol3 = czas;
        if (dol4 < 0 && m.PolozenieRg(rg4) > 0.0f) dol4 = czas;
        if (zamkniety < 0 && s.StanUZK().Zamkniety) zamkniety = czas;
        if (start >= 0 && otwarcie < 0 && !s.Automat().Zamykanie) otwarcie = czas;
        EXPECT_FALSE(s.StanUZK().Usterka1 || s.StanUZK().Usterka2) << "at " << czas << " ms";
        m.LampySygnSw(top2, lampy);
        EXPECT_TRUE(std::all_of(lampy.begin(), lampy.begin() + 4, [](int32_t k) { return k == 0 || k == 255; }))
            << "TOPL2 lit at " << czas;
    }
    ASSERT_GE(start, 0) << "the train never reached czL1";
    // The road signals come on at once, TOPL1 white after its second, the
    // right barrier rg3 goes down after 3 s, the left rg4 after its travel.
    // The sensor's event comes within a step of 300 ms, whose whole time
    // the list counts at the step's end; a boom moves from the next step on.
    EXPECT_EQ(sd, start);
    EXPECT_GE(biale - start, 1001 - 300);
    EXPECT_LE(biale - start, 1001 + 300);
    EXPECT_GE(dol3 - start, 3000);
    EXPECT_LE(dol3 - start, 3600);
    EXPECT_GE(dol4 - start, 11000);
    EXPECT_LE(dol4 - start, 11600);
    EXPECT_GE(zamkniety - start, 19100);
    ASSERT_GE(ostatniCzL2, 0);
    ASSERT_GE(otwarcie, 0) << "Lipowa never opened";
    EXPECT_NEAR(otwarcie - ostatniCzL2, 5000, 300);
    // Opening: rg4 first, then rg3; the warning ends with the barriers up.
    for (int32_t i = 0; i < 100 && s.StanUZK().Ostrzeganie; ++i) Krok();
    EXPECT_FALSE(s.StanUZK().Ostrzeganie);
    EXPECT_EQ(m.PolozenieRg(rg3), 0.0f);
    EXPECT_EQ(m.PolozenieRg(rg4), 0.0f);
    EXPECT_FALSE(m.FSygnDr[sd3]->Wlacz1);
}

}  // namespace lssp_demo_test
