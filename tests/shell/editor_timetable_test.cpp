// A timetable saved by the timetable editor's writer (the demo timetable
// with a departure changed) stands in the start panel's list of the demo
// post and reads back as the session reads it; a train the editor generates
// on the demo's line section reaches the session's extract and dispatcher
// support.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/resources.h"
#include "core/sim_manager.h"
#include "core/utils.h"
#include "editor/rj_generuj.h"
#include "editor/rj_odcinki.h"
#include "editor/rj_reguly.h"
#include "shell/start_catalogue.h"
#include "tests/shell/shell_support.h"
#include "tests/support/temp_dir.h"
#include "timetable/mrj.h"

namespace editor_timetable_test {

TEST(EditorTimetable, TheStartPanelListsASavedTimetable)
{
    SetWallClock([] { return EncodeDate(2024, 12, 20) + 0.5; });
    const std::string dane = std::string(ORVA_BUILD_DATA) + "/";
    TempDir k("orva-rj-start");
    std::filesystem::create_directories(k / "post");
    std::filesystem::create_directories(k / "roz");
    std::filesystem::copy_file(dane + "post/Jarzebin_E.ors", k / "post/Jarzebin_E.ors");

    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(dane + "roz", "", "Jarzebin.srj", false, 1, linie));
    TMRJ m;
    m.WczytajPlik(linie);
    m.UstawAtrPunktu(0, 1, "odj", "06:31");
    TOUArrayOfString zapis;
    m.EdZapiszPlik(zapis, '\t', m.Formaty(), false, false, false, false, false);
    {
        std::ofstream f(k / "roz/Jarzebin.srj", std::ios::binary);
        for (const std::string& l : zapis) f << l << "\r\n";
    }

    TPKonfig c(k.Path() + "/");
    c.MiaraTekstu = [](const std::string& t) { return 5 * static_cast<int32_t>(t.size()); };
    ASSERT_TRUE(c.Inicjuj());
    ASSERT_EQ(c.Rozklady().size(), 1u);
    EXPECT_EQ(c.Rozklady()[0].Plik, "Jarzebin.srj");
    EXPECT_EQ(c.Rozklady()[0].Tytul, "Jarzębin, rozkład przykładowy");
    EXPECT_EQ(c.Rozklady()[0].Rok, 2024);

    TOUArrayOfString sesja;
    ASSERT_TRUE(TORVASimManager::_LoadTextFile(k / "roz/Jarzebin.srj", "", sesja, false, false));
    TMRJ r;
    r.WczytajPlik(sesja);
    EXPECT_EQ(r.LiczbaTras(), 24);
    EXPECT_EQ(r.AtrPunktu(0, 1, "odj", false), "06:31:00");
    SetWallClock({});
}

// The demo timetable opened in the editor with the alias lines of its line
// section (AliasyOdcinka, empty: the demo's section file as shipped), train
// 31101 duplicated as 31191 and generated to leave Olszanka at 07:20 with
// the running times of the others, its points named by their posts' first
// names (Nazwy); the file attributes of "Atrybuty..." set before the save.
void ZapiszGenerowany(const std::string& Plik, const TOUArrayOfString& AliasyOdcinka,
                      const TOUArrayOfString& AtrybutyPliku, const TOUArrayOfString& Nazwy)
{
    const std::string dane = std::string(ORVA_BUILD_DATA) + "/roz";
    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(dane, "", "Jarzebin.srj", false, 1, linie));
    TMRJ m;
    m.WczytajPlik(linie);
    TOUArrayOfString aliasy = AliasyOdcinka;
    if (aliasy.empty()) {
        TOUArrayOfString odcinki;
        ASSERT_TRUE(LoadResourceText(dane, "", "Jarzebin.owr", false, 1, odcinki));
        TOdcinki sekcje;
        RJWczytajOdcinki(odcinki, sekcje, aliasy);
    }
    RJZastosujAliasy(m, aliasy);
    const int32_t n = RJPowielTrase(m, m.IndeksTrasy("31101", kMRJBrakDnia));
    m.UstawAtrTrasy(n, "numer", "31191");
    std::string odj;
    TRJSiatkaGen siatka = RJSiatkaZTrasy(m, n, odj);
    for (TRJWierszGen& w : siatka) w[2].clear();
    RJUzupelnijCzasyJazdy(m, m.AtrTrasy(n, "rodz"), siatka);
    std::vector<TRJGenPunkt> punkty;
    ASSERT_TRUE(RJGenerujPunkty(siatka, true, "07:20", true, punkty));
    RJZapiszPunkty(m, n, punkty);
    TOUArrayOfString nazwy;
    for (int32_t k = 0; k < m.LiczbaPunktow(n); ++k) nazwy.push_back(m.AtrPunktu(n, k, "nazwa", false));
    ASSERT_EQ(nazwy, Nazwy);
    TOUAttrArray atr = m.EdAtrybutyPliku();
    for (std::size_t i = 0; i + 1 < AtrybutyPliku.size(); i += 2) AttrSet(atr, AtrybutyPliku[i], AtrybutyPliku[i + 1], true);
    m.EdUstawAtrybutyPliku(atr);
    TOUArrayOfString zapis;
    m.EdZapiszPlik(zapis, '\t', m.Formaty(), false, false, false, false, false);
    std::ofstream f(Plik, std::ios::binary);
    f << RJTekstPliku(zapis);
}

class EditorGeneratedTrain : public ShellTest {
protected:
    // The demo post started on the generated timetable: train 31191 stands
    // at the post between Olszanka and Brzezie, in the extract and in the
    // dispatcher support's list at 07:30; so do the trains read in full.
    void Sprawdz(const TOUArrayOfString& AliasyOdcinka, const TOUArrayOfString& AtrybutyPliku,
                 const TOUArrayOfString& Nazwy)
    {
        KatalogDemo(k, "");
        std::filesystem::create_directories(k / "roz");
        std::filesystem::create_directories(k / "zapis");
        ZapiszGenerowany(k / "roz/Generowany.srj", AliasyOdcinka, AtrybutyPliku, Nazwy);

        TOknoGlowne& o = UruchomOffline(k.Path());
        o.Kontrolki().cbUKonfigPost = "Jarzebin_E";
        o.FRozklad = "Generowany.srj";
        o.AutoOknoWRJ = true;
        o.AutoOknoSWDR = true;
        o.NadzorPociagow = true;
        o.btnUKonfigStartClick();
        ASSERT_NE(o.FMRJ, nullptr);
        ASSERT_NE(o.FWRJ, nullptr);
        ASSERT_NE(o.FSWDR, nullptr);
        const int32_t n = o.FMRJ->IndeksTrasy("31191", kMRJBrakDnia);
        ASSERT_GE(n, 0);
        EXPECT_EQ(o.FMRJ->IndeksPunktu(n, o.FPost), 1);
        EXPECT_EQ(o.FMRJ->IndeksPunktu(n, "Olszanka"), 0);
        EXPECT_EQ(o.FMRJ->IndeksPunktu(n, "Brzezie"), 2);
        const int32_t n1 = o.FMRJ->IndeksTrasy("31101", kMRJBrakDnia);
        EXPECT_EQ(o.FMRJ->IndeksPunktu(n1, "Olszanka"), 0);
        EXPECT_EQ(o.FMRJ->IndeksPunktu(n1, o.FPost), 1);
        EXPECT_EQ(o.FMRJ->IndeksPunktu(n1, "Brzezie"), 2);
        // The extract the session shows.
        EXPECT_TRUE(std::any_of(o.FWRJ->Wiersze.begin(), o.FWRJ->Wiersze.end(),
                                [n](const TMRJWyciagElem& w) { return w.Trasa == n; }));
        // The dispatcher support's list of the post at 07:30 of the day.
        o.FSWDR->FCzas = 7.5 / 24;
        o.FSWDR->FFZOdswWykaz(&o.FSWDR->Okno(), o.FPostySWDR.front());
        const std::vector<TFSWDRDaneWykaz>& wykaz = o.FSWDR->Okno().Wykaz;
        EXPECT_TRUE(
            std::any_of(wykaz.begin(), wykaz.end(), [](const TFSWDRDaneWykaz& w) { return w.Numer == "31191"; }));
    }
    TempDir k;
};

TEST_F(EditorGeneratedTrain, ReachesTheSessionByTheDemoSectionsNames)
{
    Sprawdz({}, {}, {"Ol", "Jarzebin", "Bz"});
}

// A section file of the planner's own whose alias lines begin with
// abbreviations the post does not know, and these aliases written into the
// timetable's file attributes too.
TEST_F(EditorGeneratedTrain, ReachesTheSessionByTheTimetablesOwnAliases)
{
    Sprawdz({"Olsz, Olszanka", "Jrz, Jarzębin", "Brz, Brzezie"},
            {"aliasy", "Olsz, Olszanka;Jrz, Jarzębin;Brz, Brzezie"}, {"Olsz", "Jrz", "Brz"});
}

}  // namespace editor_timetable_test
