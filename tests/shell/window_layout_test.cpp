// The window layout's rules: the values of "orva.ini", the keys written and
// deleted, the auxiliary view window's place from its factors, the limits on
// additional view windows and the preview-button group of a tab.

#include "shell/window_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/ini_file.h"
#include "tests/support/temp_dir.h"

namespace window_layout_test {

namespace {

TEST(WindowLayoutTest, ValuesAreWrittenDockedOrAsBoundsWithTopBeforeMax) {
    const TGraniceOkna g{120, 80, 1024, 700};
    EXPECT_EQ(WartoscOknaUkladu(true, g, true, true), "dokuj");
    EXPECT_EQ(WartoscOknaUkladu(false, g, false, false), "120,80,1024,700");
    EXPECT_EQ(WartoscOknaUkladu(false, g, false, true), "120,80,1024,700,max");
    // A window that stays on top says so, maximised or not.
    EXPECT_EQ(WartoscOknaUkladu(false, g, true, true), "120,80,1024,700,top");
    EXPECT_EQ(WartoscOknaUkladu(false, TGraniceOkna{-8, -8, 1616, 1016}, false, true), "-8,-8,1616,1016,max");
}

TEST(WindowLayoutTest, ValuesReadBackKeepTheCoordinatesThatAreNoNumbers) {
    const TGraniceOkna obecne{1, 2, 3, 4};
    struct Przypadek {
        const char* Wartosc;
        bool Zastosuj;
        TGraniceOkna Granice;
        const char* Piata;  // nullptr: none
    };
    const Przypadek przypadki[] = {
        {"", false, obecne, nullptr},
        {"dokuj", false, obecne, nullptr},
        // Fewer than four parts: ignored whole.
        {"100,50,800", false, obecne, nullptr},
        {"100,50,800,600", true, {100, 50, 800, 600}, nullptr},
        {"100,50,800,600,max", true, {100, 50, 800, 600}, "max"},
        {"100,50,800,600,top", true, {100, 50, 800, 600}, "top"},
        // One that is no number keeps that coordinate only.
        {"x,50,800,600", true, {1, 50, 800, 600}, nullptr},
        {"100,,800,6.5", true, {100, 2, 800, 4}, nullptr},
        {"a,b,c,d", true, obecne, nullptr},
        {"-8,-8,1616,1016", true, {-8, -8, 1616, 1016}, nullptr},
        // The fifth one only with exactly five parts.
        {"100,50,800,600,max,top", true, {100, 50, 800, 600}, nullptr},
        {"100,50,800,600,", true, {100, 50, 800, 600}, ""},
    };
    for (const Przypadek& p : przypadki) {
        const TWartoscOknaUkladu w = CzytajWartoscOknaUkladu(p.Wartosc);
        EXPECT_EQ(w.Zastosuj, p.Zastosuj) << p.Wartosc;
        EXPECT_EQ(w.Granice(obecne), p.Granice) << p.Wartosc;
        EXPECT_EQ(w.Piata.has_value(), p.Piata != nullptr) << p.Wartosc;
        if (p.Piata != nullptr && w.Piata) {
            EXPECT_EQ(*w.Piata, p.Piata) << p.Wartosc;
        }
    }
}

TEST(WindowLayoutTest, DeskWindowKeysAreNumberedFromTheSecond) {
    EXPECT_EQ(NazwaOknaPulpitu(0), "PN");
    EXPECT_EQ(NazwaOknaPulpitu(1), "PN2");
    EXPECT_EQ(NazwaOknaPulpitu(2), "PN3");
}

TEST(WindowLayoutTest, SavingRemovesTheAdditionalWindowsOfAnEarlierSaveAndKeepsTheRest) {
    TempDir d("uklad");
    const std::string plik = d / "orva.ini";
    {
        std::ofstream f(plik, std::ios::binary);
        f << "[Inne]\r\nA=1\r\n[Widok]\r\nOknoSym=dokuj\r\n";
        for (int j = 1; j <= 10; ++j) f << "OknoDP" << j << "=1,1,1,1\r\n";
        f << "OknoX=zostaje\r\n";
    }
    ZapiszPlikUkladu(plik, {{"Sym", "10,20,1024,768,max"},
                            {"PN", "dokuj"},
                            {"DP1", "1,2,3,4"},
                            {"DP2", "5,6,7,8,top"},
                            {"DP3", "9,10,11,12"}});
    const TIniFile ini(plik);
    EXPECT_EQ(ini.ReadString("Widok", "OknoSym", ""), "10,20,1024,768,max");
    EXPECT_EQ(ini.ReadString("Widok", "OknoPN", ""), "dokuj");
    EXPECT_EQ(ini.ReadString("Widok", "OknoDP2", ""), "5,6,7,8,top");
    EXPECT_EQ(ini.ReadString("Widok", "OknoDP3", ""), "9,10,11,12");
    for (int j = 4; j <= 10; ++j) EXPECT_FALSE(ini.ValueExists("Widok", "OknoDP" + std::to_string(j))) << j;
    EXPECT_EQ(ini.ReadString("Widok", "OknoX", ""), "zostaje");
    EXPECT_EQ(ini.ReadString("Inne", "A", ""), "1");

    // Saved again without additional windows: none is left.
    ZapiszPlikUkladu(plik, {{"Sym", "0,0,900,668"}});
    const TIniFile ponownie(plik);
    for (int j = 1; j <= 10; ++j) EXPECT_FALSE(ponownie.ValueExists("Widok", "OknoDP" + std::to_string(j))) << j;
}

TEST(WindowLayoutTest, AuxiliaryWindowsTakeFractionsOfTheFreeAreaOrPixelsAboveTwo) {
    // Tab host at (100, 50) on the screen, 1055 x 834, indicator panel 44:
    // the free area is W = 1000, H = 700 from (115, 70).
    struct Przypadek {
        float L, T, W, H;
        TGraniceOkna Granice;
        const char* Uwaga;
    };
    const Przypadek przypadki[] = {
        {0, 0, 0.32f, 0.32f, {115, 70, 320, 192}, "the defaults at the top left"},
        {1, 1, 0.32f, 0.32f, {795, 546, 320, 192}, "right and bottom: the free area less the window"},
        {0.5f, 0.5f, 0.5f, 0.5f, {365, 245, 500, 318}, "centred"},
        {2, 2, 2, 2, {-1885, -1330, 2000, 1368}, "2 is still a fraction"},
        {30, 40, 400, 300, {145, 110, 400, 268}, "offsets and sizes in pixels"},
        {0.25f, 100, 400, 0.5f, {265, 170, 400, 318}, "mixed"},
        // 1000 * 0.3125 = 312.5 rounds to even 312; 700 * 0.0025 = 1.75.
        {0, 0, 0.3125f, 0.0025f, {115, 70, 312, -30}, "halves to even"},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(GraniceOknaPomocniczego(100, 50, 1055, 834, 44, p.L, p.T, p.W, p.H), p.Granice) << p.Uwaga;
    }
}

TEST(WindowLayoutTest, AdditionalViewWindowsWarnAtFiveAndStopAtTen) {
    // Without preview buttons: N counts the first window too.
    EXPECT_EQ(DecyzjaOknaPodgladu(1, 0), TNoweOknoPodgladu::Otworz);
    EXPECT_EQ(DecyzjaOknaPodgladu(4, 0), TNoweOknoPodgladu::Otworz);
    EXPECT_EQ(DecyzjaOknaPodgladu(5, 0), TNoweOknoPodgladu::Ostrzez);
    EXPECT_EQ(DecyzjaOknaPodgladu(6, 0), TNoweOknoPodgladu::Otworz);
    EXPECT_EQ(DecyzjaOknaPodgladu(11, 0), TNoweOknoPodgladu::Odmow);
    // Each preview button may have its window beside them.
    EXPECT_EQ(DecyzjaOknaPodgladu(7, 2), TNoweOknoPodgladu::Ostrzez);
    EXPECT_EQ(DecyzjaOknaPodgladu(12, 2), TNoweOknoPodgladu::Otworz);
    EXPECT_EQ(DecyzjaOknaPodgladu(13, 2), TNoweOknoPodgladu::Odmow);
    // Ten additional windows opened before the preview buttons' windows:
    // the count passes P + 11 and the limit still holds.
    EXPECT_EQ(DecyzjaOknaPodgladu(14, 2), TNoweOknoPodgladu::Odmow);
}

TEST(WindowLayoutTest, TheTabsGroupIsTheLastMatchingDeskWindowElseTheExtraWindow) {
    const std::vector<std::string> pulpit = {"Pulpit", "Pulpit B", "Pulpit"};
    const std::vector<std::pair<std::string, std::string>> formy = {{"F1", "Okno"}, {"F2", "Pulpit B"}, {"F3", "Okno"}};
    EXPECT_EQ(GrupaZakladki("Pulpit", pulpit, formy), "PN3");
    EXPECT_EQ(GrupaZakladki("Pulpit B", pulpit, formy), "PN2");
    EXPECT_EQ(GrupaZakladki("Okno", pulpit, formy), "F3");
    EXPECT_EQ(GrupaZakladki("Podgląd sytuacji w terenie", pulpit, formy), "");
    EXPECT_EQ(GrupaZakladki("", {}, {}), "");
}

}  // namespace

}  // namespace window_layout_test
