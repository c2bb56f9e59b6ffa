// The RASP-UZK panel's painting: the overview rows with their lamps, and a
// crossing's panel with its keys, track bands and element symbols, checked
// by pixels at the places the layout fixes.

#include "crossings/panels/draw/rasp_rysunek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/qt_env.h"

namespace rasp_rysunek_test {

TColor Srodek(const TOUCanvas& C, const TRASPPole& P) { return C.Pixels(P.X + 3, P.Y + 3); }

// The texts painted, in order.
std::vector<std::string> Teksty(const std::vector<TOUCanvasCall>& W)
{
    std::vector<std::string> t;
    for (const TOUCanvasCall& c : W) {
        if (c.Kind == TOUCanvasCall::ckText) t.push_back(c.Text);
    }
    return t;
}

TEST(RASPRysunek, TheOverviewShowsARowPerConfiguredSlot)
{
    EnsureQtApp();
    TUZKRASP r;
    r.DodajPrzejazd("P", 0, "Lipowa", "", "", "", "", 1, false, 0);
    r.DodajPrzejazd("Q", 1, "Brzoza", "", "", "", "", 1, false, 0);
    r.Przejazdy[1].Ostrzeganie = true;
    r.Przejazdy[2].CzujnikiT1 = false;
    r.Przejazdy[2].Usterka2 = true;
    r.Pulsacja = 100;
    TOUCanvas c(945, 617);
    std::vector<TOUCanvasCall> w;
    c.Recorder = &w;
    RysujRASP(r, c);
    const int32_t kol = static_cast<int32_t>(std::nearbyint((945 - 80) / 9.4736842105));
    const int32_t f = 945 - 80 - 8 * kol;
    const auto lampa = [&](int32_t Slot, int32_t i) {
        return TRASPPole{17 + f + (kol + 8) * i, 47 + 65 * (Slot - 1), kol, 57};
    };
    EXPECT_EQ(Srodek(c, lampa(1, 0)), kRASPZielony);
    EXPECT_EQ(Srodek(c, lampa(1, 1)), kRASPFioletowy);
    EXPECT_EQ(Srodek(c, lampa(2, 1)), ColorToRGB(clBtnFace));
    EXPECT_EQ(Srodek(c, lampa(2, 4)), kRASPCzerwony);
    EXPECT_EQ(Srodek(c, lampa(2, 6)), kRASPCzerwony);
    EXPECT_EQ(Srodek(c, lampa(3, 0)), kRASPTlo);  // no third slot
    // The second tab is red (a category-II fault), "Wszystkie" pressed.
    EXPECT_EQ(c.Pixels(13 + 87 + 5, 617 - 42 + 10), kRASPCzerwony);
    const std::vector<std::string> t = Teksty(w);
    EXPECT_EQ(t.front(), "URZĄDZENIE ZDALNEJ KONTROLI RASP-UZK");
    EXPECT_EQ(t.back(), r.CzasTekst);
}

TEST(RASPRysunek, ACrossingShowsItsKeysTracksAndElements)
{
    EnsureQtApp();
    TUZKRASP r;
    r.DodajPrzejazd("P", 0, "Lipowa", "", "", "", "", 2, false, 0);
    TRASPPrzejazd& p = r.Przejazdy[1];
    p.AwariaSystemu = true;
    p.CzujnikiT1 = false;
    p.Odcinki[1] = true;
    p.SD[0].Nr = 0;
    p.SD[0].LampaA = true;
    p.Rg[0].Nr = 0;
    p.CT[0].Nr = 0;
    r.Wybrany = 1;
    r.Pulsacja = 100;  // lamps flash lit
    TOUCanvas c(945, 617);
    std::vector<TOUCanvasCall> w;
    c.Recorder = &w;
    RysujRASP(r, c);
    EXPECT_EQ(Srodek(c, PolePrzycisku(7, false)), kRASPCzerwony);       // Awaria SYSTEMU
    EXPECT_EQ(Srodek(c, PolePrzycisku(9, false)), ColorToRGB(clBtnFace));  // a barrier: NAPĘDU shown
    EXPECT_EQ(Srodek(c, PolePrzycisku(1, false)), kRASPZielony);        // automatic control
    EXPECT_EQ(Srodek(c, PolePrzycisku(3, false)), kRASPCzerwony);       // T1 off
    EXPECT_EQ(Srodek(c, PolePrzycisku(2, false)), ColorToRGB(clBtnFace));
    EXPECT_EQ(Srodek(c, PolePrzycisku(4, false)), kRASPZielony);        // T2 on
    EXPECT_EQ(Srodek(c, PolePrzycisku(14, false)), kRASPTlo);           // no SRK key
    // The middle section of the lower band is occupied.
    const int32_t s = static_cast<int32_t>(std::nearbyint((945 - 260) / 2.9615384615));
    EXPECT_EQ(c.Pixels(222 + s + 10, 323), kRASPCzerwony);
    EXPECT_EQ(c.Pixels(222 + 10, 323), 0xFFFFFF);
    EXPECT_EQ(c.Pixels(222 + 10, 276), 0xFFFFFF);  // the upper band of track 2
    // Road signal S1 lamp A lit red while flashing.
    const int32_t m = 945 - 260 - 2 * s;
    const int32_t os = 222 + s + m / 2;
    EXPECT_EQ(c.Pixels(os + 127 - 12, 394), kRASPCzerwony);
    const std::vector<std::string> t = Teksty(w);
    EXPECT_EQ(t.front(), "Samoczynna sygnalizacja przejazdowa Lipowa");
    EXPECT_NE(std::find(t.begin(), t.end(), "C I"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), "C II"), t.end());  // no such sensor
    EXPECT_NE(std::find(t.begin(), t.end(), "N1"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), "N2"), t.end());
}

}  // namespace rasp_rysunek_test
