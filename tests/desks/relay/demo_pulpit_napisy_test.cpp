// The labels of the demo posts' desk pictures (the "napis" lines of their
// desk layouts, which our tool draws centred on their grid position): no
// label stands where the seal of a sealed button hangs, and the position
// slots of every points carry "+" over the plus slot and "−" over the minus
// slot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resources.h"
#include "core/types.h"
#include "desks/relay/pulpit.h"
#include "tests/desks/relay/pulpit_stacja.h"

namespace demo_pulpit_napisy_test {

namespace {

using pulpittest::Korzen;

struct TNapis {
    std::string Tekst;
    int32_t X;  // the centre, pixels at scale 1
    int32_t Y;
    int32_t Polowa;  // half the text's height
};

struct TUklad {
    const char* Post;
    TOUArrayOfString Linie;
    std::vector<TNapis> Napisy;
};

TUklad Wczytaj(const char* Post, const TPulpit& P)
{
    TUklad u{Post, {}, {}};
    EXPECT_TRUE(LoadResourceText(Korzen() + "post", std::string(Post) + ".ors", std::string(Post) + ".spp", false, 0,
                                 u.Linie))
        << Post;
    for (const std::string& w : u.Linie) {
        const TOUArrayOfString f = PodzielWierszUkladu(w);
        if (f.size() < 5 || f[0] != "napis") continue;
        std::string t = f[4];
        if (t.size() >= 2 && t.front() == '"') t = t.substr(1, t.size() - 2);
        const int32_t punkty = std::stoi(f[3]);
        u.Napisy.push_back({t, P.KnaPozycje(std::stoi(f[1])), P.KnaPozycje(std::stoi(f[2])), punkty * 96 / 72 / 2});
    }
    return u;
}

class DemoPulpitNapisy : public ::testing::TestWithParam<const char*> {};

TEST_P(DemoPulpitNapisy, NoLabelUnderASealAndTheSlotsOfThePointsMarkedPlusAndMinus)
{
    TPulpit p;
    TUklad u = Wczytaj(GetParam(), p);
    p.WczytajUklad(u.Linie, "", false, false, 0, 0);
    const TPtMetryki& m = p.Metryki();
    int32_t zaplombowane = 0;
    for (int32_t b = 0; b < static_cast<int32_t>(p.Przyciski().size()); ++b) {
        const TPtPrzycisk& k = p.Przyciski()[static_cast<std::size_t>(b)];
        if (!k.MiejscePl || (k.Typ != 3 && k.Typ != 4 && k.Typ != 5 && k.Typ != 7)) continue;
        ++zaplombowane;
        int32_t x = 0;
        int32_t y = 0;
        p.MiejscePlomby(b, x, y);
        for (const TNapis& n : u.Napisy) {
            const bool pod = n.X >= x && n.X < x + m.SzerPl && n.Y + n.Polowa > y && n.Y - n.Polowa < y + m.WysPl;
            EXPECT_FALSE(pod) << u.Post << ": \"" << n.Tekst << "\" under the seal of " << k.Nazwa << " at " << x << ","
                              << y << " " << m.SzerPl << "x" << m.WysPl << ", the label at " << n.X << "," << n.Y;
        }
    }
    EXPECT_GE(zaplombowane, 6) << u.Post;
    int32_t znaki = 0;
    for (const TPtSzczelina& s : p.Szczeliny()) {
        const bool plus = s.Nazwa.ends_with("knp");
        if (!plus && !s.Nazwa.ends_with("knm")) continue;
        // Over the slot (within its cell across, within the cell above), or
        // beside it (within the cells either side, within its cell down).
        const int32_t lewo = p.KomDoPozycji(s.X);
        const int32_t gora = p.KomDoPozycji(s.Y);
        bool jest = false;
        for (const TNapis& n : u.Napisy) {
            const bool nad = n.X >= lewo && n.X < lewo + m.KrokSiatki && n.Y < gora && n.Y >= gora - m.KrokSiatki;
            const bool obok = n.X >= lewo - m.KrokSiatki && n.X < lewo + 2 * m.KrokSiatki && n.Y >= gora &&
                              n.Y < gora + m.KrokSiatki;
            jest = jest || (n.Tekst == (plus ? "+" : "−") && (nad || obok));
        }
        EXPECT_TRUE(jest) << u.Post << ": no mark over " << s.Nazwa;
        ++znaki;
    }
    EXPECT_GE(znaki, 6) << u.Post;
}

INSTANTIATE_TEST_SUITE_P(DemoPosts, DemoPulpitNapisy, ::testing::Values("Jarzebin_E", "JarzebinG_E"));

}  // namespace

}  // namespace demo_pulpit_napisy_test
