// The outdoor-device test window's logic: the grid of a model filled in
// code (sections over rows of ten, the crossing group of "Es" with an
// element the layout lacks), the buttons' actions and label colours, and on
// the demo post its opening with Shift+Alt+U and the light signals' lamps.

#include "shell/sym_uz.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/utils.h"
#include "station/srk.h"
#include "tests/shell/shell_support.h"

namespace sym_uz_test {

namespace {

constexpr TColor kCzerwony = 255;

// The index of the button with the text whose label reads Etykieta.
int32_t Przycisk(const TSymUZ& S, const std::string& Etykieta, const std::string& Tekst) {
    const auto& p = S.Przyciski();
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i].Tekst == Tekst && S.Etykiety()[static_cast<std::size_t>(p[i].Etykieta)].Tekst == Etykieta)
            return static_cast<int32_t>(i);
    }
    return -1;
}

TEST(SymUZ, APostWithoutElementsGivesAnEmptyWindow) {
    TSRK m;
    TSymUZ s;
    s.Inicjuj("Xy", &m);
    EXPECT_TRUE(s.Etykiety().empty());
    EXPECT_TRUE(s.Przyciski().empty());
    EXPECT_EQ(s.Szerokosc(), 296);
    EXPECT_EQ(s.Wysokosc(), 64);
    s.Klik(0);  // no buttons: ignored
}

TEST(SymUZ, SectionsFillRowsOfTenThenTheCrossingGroupFollows) {
    TSRK m;
    // Eleven sections, named so that the case-blind order is k00..k10.
    for (int32_t i = 10; i >= 0; --i) {
        m.FIt.push_back(std::make_unique<TSRKIt>());
        m.FIt.back()->Nazwa = (i % 2 ? "K" : "k") + std::string(i < 10 ? "0" : "") + std::to_string(i);
        m.FIt.back()->Nazwa2 = std::to_string(i) + "_a";
    }
    m.FRg.push_back(std::make_unique<TSRKRg>());
    m.FRg.back()->Nazwa = "km27059_N2";
    TSymUZ s;
    s.Inicjuj("Es", &m);

    const auto& e = s.Etykiety();
    ASSERT_EQ(e.size(), 1u + 11u + 1u + 12u);
    EXPECT_EQ(e[0].Tekst, "odcinki izolowane");
    EXPECT_EQ((std::pair(e[0].Lewo, e[0].Gora)), std::pair(8, 36));
    struct TMiejsce {
        std::size_t Etykieta;
        const char* Tekst;
        int32_t Lewo, Gora;
    };
    const TMiejsce miejsca[] = {
        {1, "0/a", 8, 68},      // row 1, column 0
        {10, "9/a", 656, 68},   // row 1, column 9
        {11, "10/a", 8, 124},   // row 2, column 0
        {12, "SSP km 27.059", 8, 204},  // the group's heading in row 3
        {13, "S2", 224, 236},   // column 3, row 4
        {15, "N1", 368, 404},   // column 5, row 7
        {24, "C XI", 656, 292}, // column 9, row 5
    };
    for (const TMiejsce& w : miejsca) {
        EXPECT_EQ(e[w.Etykieta].Tekst, w.Tekst);
        EXPECT_EQ((std::pair(e[w.Etykieta].Lewo, e[w.Etykieta].Gora)), std::pair(w.Lewo, w.Gora)) << w.Tekst;
    }
    EXPECT_EQ(s.Szerokosc(), 728);
    EXPECT_EQ(s.Wysokosc(), 56 * 7 + 64);

    // The buttons of the first section and of the crossing's elements.
    const int32_t z = Przycisk(s, "0/a", "Z");
    ASSERT_GE(z, 0);
    const TSymUZPrzycisk& p = s.Przyciski()[static_cast<std::size_t>(z)];
    EXPECT_EQ((std::vector<int32_t>{p.Rodzaj, p.Nr, p.Parametr, p.Lewo, p.Gora}),
              (std::vector<int32_t>{suzOdcinek, 10, 0, 8, 88}));
    EXPECT_EQ(s.Przyciski()[static_cast<std::size_t>(z) + 1].Lewo, 40);
    EXPECT_EQ(s.Przyciski()[static_cast<std::size_t>(Przycisk(s, "N2", "BKn"))].Nr, 0);
    EXPECT_EQ(s.Przyciski()[static_cast<std::size_t>(Przycisk(s, "N1", "BKn"))].Nr, -1) << "not in the layout";
    EXPECT_EQ(s.Przyciski()[static_cast<std::size_t>(Przycisk(s, "C I", ">"))].Parametr, 1);

    // Actions and colours.
    struct TKlik {
        const char* Etykieta;
        const char* Przycisk;
        TColor Kolor;
        std::function<bool()> Stan;
    };
    const TKlik kliki[] = {
        {"0/a", "Z", kCzerwony, [&] { return m.SymZajIt(10); }},
        {"0/a", "W", 0, [&] { return !m.SymZajIt(10); }},
        {"N2", "BKn", kCzerwony, [&] { return m.UsterkaRg(0); }},
        {"N2", "Kn", 0, [&] { return !m.UsterkaRg(0); }},
        {"N1", "BKn", kCzerwony, [] { return true; }},  // the model ignores -1
        {"C I", "<", 0, [] { return true; }},           // a pass changes no colour
    };
    for (const TKlik& k : kliki) {
        const int32_t t = Przycisk(s, k.Etykieta, k.Przycisk);
        ASSERT_GE(t, 0) << k.Etykieta;
        s.Klik(t);
        const int32_t l = s.Przyciski()[static_cast<std::size_t>(t)].Etykieta;
        EXPECT_EQ(s.Etykiety()[static_cast<std::size_t>(l)].Kolor, k.Kolor) << k.Etykieta << " " << k.Przycisk;
        EXPECT_TRUE(k.Stan()) << k.Etykieta << " " << k.Przycisk;
    }
    const std::vector<TSymUZEtykieta> przed = s.Etykiety();
    s.Klik(-1);
    s.Klik(static_cast<int32_t>(s.Przyciski().size()));
    EXPECT_EQ(s.Etykiety().size(), przed.size());
}

class SymUZSessionTest : public ShellTest {
protected:
    void TearDown() override {
        SetKeyStateProvider(nullptr);
        ShellTest::TearDown();
    }
    void Klawisze(bool Wcisniete) {
        SetKeyStateProvider([Wcisniete](int32_t k) -> int16_t {
            return Wcisniete && (k == VK_SHIFT || k == VK_MENU || k == 'U') ? -32768 : 0;
        });
    }
    TempDir katalog;
};

TEST_F(SymUZSessionTest, ShiftAltUOpensItWhileTheSettingAllowsIt) {
    const struct {
        const char* Ustawienia;
        bool Sesja;
        bool Otwarte;
    } przypadki[] = {
        {"SymUZ=1\r\n", true, true},
        {"SymUZ=0\r\n", true, false},
        {"SymUZ=1\r\n", false, false},  // no session yet
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Ustawienia);
        TempDir k;
        KatalogDemo(k, p.Ustawienia);
        widok.PokazaneSymUZ.clear();
        TOknoGlowne& o = Uruchom(k.Path(), p.Sesja ? TOUArrayOfString{"-p", "Jarzebin_E"} : TOUArrayOfString{});
        Klawisze(false);
        o.tmTimerKomTimer();
        EXPECT_TRUE(widok.PokazaneSymUZ.empty());
        Klawisze(true);
        o.tmTimerKomTimer();
        o.tmTimerKomTimer();
        if (!p.Otwarte) {
            EXPECT_TRUE(widok.PokazaneSymUZ.empty());
            EXPECT_EQ(o.FSymUZModul, nullptr);
            okno.reset();
            continue;
        }
        // Made once, shown each time.
        ASSERT_EQ(widok.PokazaneSymUZ.size(), 2u);
        EXPECT_EQ(widok.PokazaneSymUZ[0], o.FSymUZModul.get());
        EXPECT_EQ(widok.PokazaneSymUZ[1], o.FSymUZModul.get());
        okno.reset();
    }
}

TEST_F(SymUZSessionTest, LightSignalLampsBurnOutAndAreRepaired) {
    KatalogDemo(katalog, "SymUZ=1\r\n");
    TOknoGlowne& o = Uruchom(katalog.Path(), {"-p", "Jarzebin_E"});
    Klawisze(true);
    o.tmTimerKomTimer();
    ASSERT_NE(o.FSymUZModul, nullptr);
    TSymUZ& s = *o.FSymUZModul;
    TSRK& m = *o.FSRK;
    // The first light signal with a green lamp.
    int32_t pz = -1;
    for (std::size_t i = 0; i < s.Przyciski().size() && pz < 0; ++i) {
        const TSymUZPrzycisk& p = s.Przyciski()[i];
        if (p.Rodzaj == suzSemafor && p.Tekst == "PZ" && m.NrLampySygnSw(p.Nr, "z") >= 0)
            pz = static_cast<int32_t>(i);
    }
    ASSERT_GE(pz, 0);
    const TSymUZPrzycisk p = s.Przyciski()[static_cast<std::size_t>(pz)];
    const auto kolor = [&] { return s.Etykiety()[static_cast<std::size_t>(p.Etykieta)].Kolor; };
    s.Klik(pz + 3);  // "oP" with every lamp whole: black, nothing changes
    EXPECT_EQ(kolor(), 0);
    EXPECT_FALSE(m.PrzepalenieSygnSw(p.Nr));
    s.Klik(pz);
    EXPECT_EQ(kolor(), kCzerwony);
    EXPECT_TRUE(m.PrzepalenieSygnSw(p.Nr));
    s.Klik(pz + 3);
    EXPECT_EQ(kolor(), 0);
    EXPECT_FALSE(m.PrzepalenieSygnSw(p.Nr));
    // Headings of the demo post's groups, in order.
    std::vector<std::string> naglowki;
    for (const TSymUZEtykieta& e : s.Etykiety()) {
        if ((e.Gora - 36) % 56 == 0) naglowki.push_back(e.Tekst);
    }
    EXPECT_EQ(naglowki.front(), "odcinki izolowane");
    EXPECT_EQ(naglowki.back(), "semafory");
}

}  // namespace

}  // namespace sym_uz_test
