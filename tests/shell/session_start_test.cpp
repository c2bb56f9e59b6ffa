// The session start on a post archive made for the test (work version,
// layout objects of both start paths, an NN group) and on the demo post,
// and the off-line start panel that leads to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "core/utils.h"
#include "core/view.h"
#include "telephony/formltr.h"
#include "telephony/mltr.h"
#include "tests/shell/shell_support.h"

namespace session_start_test {

namespace {

class SessionStartTest : public ShellTest {
protected:
    // The demo layout with switch 1 in the NN group "12" and two texts
    // marked for one start path each.
    static TOUArrayOfString Uklad() {
        TOUArrayOfString linie = CzlonekDemo("Jarzebin_E.utr");
        for (std::string& l : linie) {
            if (l.rfind("zwr 1 ", 0) == 0) l += " typn=e nn=12";
        }
        linie.push_back("objs tekst SYMSIEC_siec 600 -30 0 0 tekst=S");
        linie.push_back("objs tekst ind_SYMIND_ 600 -32 0 0 tekst=SYMIND_I");
        return linie;
    }
    // The post "Test_E" in a fresh program folder.
    void Posterunek(const TempDir& k, const std::string& Podpis, bool ZBazaPojazdow = true) {
        PrzygotujPosterunek(k, "Test_E",
                            {Czlonek("Test_E.cfg", {"info postID=Test_E ver=3"}),
                             Czlonek("Test_E.kfp", {"post Testowo nazwad=Testowo_D", "okno pst 1 2",
                                                    "widok Peron 10 20 7.5"}),
                             Czlonek("Test_E.utr", Uklad())},
                            Podpis);
        if (!ZBazaPojazdow) std::filesystem::remove(k / "app/tsrk.ors");
    }
    std::string Teksty() const {
        std::string t;
        for (const auto& e : okno->FSRK->FTekst) t += e->Nazwa + "=" + e->Tekst + ";";
        return t;
    }
};

TEST_F(SessionStartTest, OffLineStartBuildsTheSessionOfThePost) {
    TempDir k;
    Posterunek(k, "POST/Test_E_rob");
    TOknoGlowne& o = UruchomOffline(k.Path());
    o.Kontrolki().cbUKonfigPost = "Test_E";
    o.FCzasPocz = 2.25;
    o.btnUKonfigStartClick();

    EXPECT_EQ(o.FPost, "Test");
    EXPECT_EQ(o.FUsrk, "E");
    EXPECT_FALSE(o.Kontrolki().pnlSymUKonfig);
    EXPECT_TRUE(o.Kontrolki().pnlSymInd);
    EXPECT_EQ(o.Kontrolki().Caption, "ORVA - \"Test\"");
    // The panel's start leaves the time stopped.
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 0);

    // The archive stays open; its signature marks a work version.
    EXPECT_TRUE(OUORSIsKept());
    EXPECT_EQ(GWatermarkText, kWorkVersionWatermark);
    // The vehicle base and the layout with only the individual mode's
    // objects, their markers dropped.
    ASSERT_NE(o.FPojazdy, nullptr);
    EXPECT_GE(o.FPojazdy->NrSerii("EU07"), 0);
    ASSERT_NE(o.FSRK, nullptr);
    EXPECT_EQ(o.FSRK->FOdc.size(), 15u);
    EXPECT_EQ(Teksty(), "napis=Jarzębin;ind_=I;");
    EXPECT_DOUBLE_EQ(o.FSRK->Czas(), 2.25);
    EXPECT_EQ(o.FSRK->DataP, GSimDay);
    // Every NN group on, the step timer running.
    // (NN1 of switch 2 and the group 12 given to switch 1 here.)
    ASSERT_EQ(o.FSRK->LiczbaNN(), 2);
    EXPECT_TRUE(o.FSRK->NNWlaczone(0));
    EXPECT_TRUE(o.FSRK->NNWlaczone(1));
    EXPECT_TRUE(o.FSRK->FTimer->Enabled());
    EXPECT_EQ(o.FSRK->FNazwiska, PulaNazwisk());
    // The post configuration.
    EXPECT_EQ(o.FPostOpis, "Testowo");
    EXPECT_EQ(o.FNazwaD, "Testowo_D");
    ASSERT_EQ(o.FOkna.size(), 1u);
    EXPECT_EQ(o.FOkna[0].Nazwa, "pst");
    ASSERT_EQ(o.FObszaryWidoku.size(), 1u);
    EXPECT_EQ(o.FObszaryWidoku[0].Nazwa, "Peron");
    // The module manager took the post's configuration member.
    EXPECT_TRUE(GSimInitialised);
    EXPECT_EQ(GPostID, "Test_E");
    EXPECT_EQ(GPostVer, "3");
}

TEST_F(SessionStartTest, ThePostsDateOfTheModuleManagerReachesEveryDatedModule) {
    // A command-line start takes the post's default date (2024-10-07, a
    // Monday) from the module manager, not the day the program started.
    SetWallClock([] { return EncodeDate(2026, 12, 16) + 0.5; });
    TempDir k;
    KatalogDemo(k, "");
    TOknoGlowne& o = Uruchom(k.Path(), {"-p", "Jarzebin_E"});
    SetWallClock({});
    ASSERT_NE(o.FSRK, nullptr);
    const int32_t dzien = static_cast<int32_t>(EncodeDate(2024, 10, 7));
    EXPECT_EQ(GSimDay, dzien);
    EXPECT_EQ(o.FSRK->DataP, dzien);
    ASSERT_NE(o.FMRJ, nullptr);
    EXPECT_EQ(o.FMRJ->Data(), dzien);
    ASSERT_NE(o.FLPost, nullptr);
    EXPECT_EQ(o.FLPost->Data(), dzien);
    ASSERT_NE(o.FCentralkaSLK, nullptr);
    EXPECT_EQ(o.FCentralkaSLK->Data(), dzien);
    ASSERT_NE(o.FUZKERP6, nullptr);
    EXPECT_EQ(o.FUZKERP6->Dzien, dzien);
    ASSERT_NE(o.FUZKRASP, nullptr);
    EXPECT_EQ(o.FUZKRASP->DzienDaty, dzien);
}

TEST_F(SessionStartTest, TheDemoPostsDispatcherAreaFramesTheStation) {
    TempDir k;
    KatalogDemo(k, "");
    TOknoGlowne& o = Uruchom(k.Path(), {"-p", "Jarzebin_E"});
    ASSERT_NE(o.FPSTeren, nullptr);
    const TPSTOkno* w = o.FPSTeren->Okno(0);
    ASSERT_NE(w, nullptr);
    TOUView widok = w->WidokAkt;
    widok.Width = 800;
    widok.Height = 600;
    const auto ekranX = [&](const char* Odcinek, bool Koniec) {
        for (const auto& odc : o.FSRK->FOdc) {
            if (odc->Nazwa == Odcinek) return ViewWorldToScreen(Koniec ? odc->P3 : odc->P0, widok).x;
        }
        ADD_FAILURE() << Odcinek;
        return 0.0;
    };
    // The station's pieces from the western to the eastern switch are in
    // view and fill most of it; the line's far ends are not.
    const double zachod = ekranX("z1a", false);
    const double wschod = ekranX("z2a", true);
    EXPECT_GT(zachod, 0.0);
    EXPECT_LT(wschod, 800.0);
    EXPECT_GT(wschod - zachod, 600.0);
    EXPECT_LT(ekranX("Ol_gr", false), 0.0);
    EXPECT_GT(ekranX("Bz_gr", true), 800.0);
}

TEST_F(SessionStartTest, PoolOfFortyDifferentSurnames) {
    TOUArrayOfString p = PulaNazwisk();
    ASSERT_EQ(p.size(), 40u);
    std::sort(p.begin(), p.end());
    EXPECT_EQ(std::adjacent_find(p.begin(), p.end()), p.end());
}

TEST_F(SessionStartTest, AMissingVehicleBaseEndsTheStart) {
    TempDir k;
    Posterunek(k, "POST/Test_E", false);
    TOknoGlowne& o = UruchomOffline(k.Path());
    o.Kontrolki().cbUKonfigPost = "Test_E";
    okienka.Okienka.clear();
    o.btnUKonfigStartClick();
    // The panel shows the error; what the start made goes, so that another
    // start begins from nothing.
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Text, "Nie można wczytać bazy pojazdów z pliku tsrk.ors");
    EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONERROR);
    EXPECT_EQ(o.FSRK, nullptr);
    EXPECT_TRUE(o.Kontrolki().pnlSymUKonfig);
    EXPECT_EQ(GWatermarkText, "");
    EXPECT_FALSE(GSimInitialised);
    // The session start itself passes the exception on; the station model
    // it made has no running timer.
    try {
        o.UruchomSymulacje();
        FAIL() << "no exception";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "Nie można wczytać bazy pojazdów z pliku tsrk.ors");
    }
    ASSERT_NE(o.FSRK, nullptr);
    EXPECT_FALSE(o.FSRK->FTimer->Enabled());
    EXPECT_EQ(GWatermarkText, "");
    EXPECT_FALSE(GSimInitialised);
}

TEST_F(SessionStartTest, OffLinePostTextNamesPostAndKind) {
    struct TPrzypadek {
        const char* Tekst;
        const char* Post;
        const char* Usrk;
    };
    const TPrzypadek przypadki[] = {
        {"abc_EB3", "abc", "EB3"},
        {"a_b_E", "a_b", "E"},
        {"abc", "", "abc"},
        {"../Jarzebin_E", "../Jarzebin", "E"},
    };
    TempDir k;
    TOknoGlowne& o = UruchomOffline(k.Path());
    for (const TPrzypadek& p : przypadki) {
        okienka.Okienka.clear();
        o.Kontrolki().cbUKonfigPost = p.Tekst;
        o.btnUKonfigStartClick();
        EXPECT_EQ(o.FPostId, p.Tekst);
        EXPECT_EQ(o.FPost, p.Post) << p.Tekst;
        EXPECT_EQ(o.FUsrk, p.Usrk) << p.Tekst;
        ASSERT_EQ(okienka.Okienka.size(), 1u) << p.Tekst;
        EXPECT_EQ(okienka.Okienka[0].Text, "Nie znaleziono plików posterunku.");
        EXPECT_TRUE(o.Kontrolki().pnlSymUKonfig);
        EXPECT_EQ(o.FSRK, nullptr);
    }
}

TEST_F(SessionStartTest, LooseFilesAreNoPostWhileArchivesOnly) {
    TempDir k;
    std::filesystem::create_directories(k / "post");
    for (const char* plik : {"Luz_E.utr", "Luz_E.mzg", "Luz_E.spp"}) std::ofstream(k / (std::string("post/") + plik));
    TOknoGlowne& o = UruchomOffline(k.Path());
    o.Kontrolki().cbUKonfigPost = "Luz_E";
    o.btnUKonfigStartClick();
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(o.FSRK, nullptr);
}

TEST_F(SessionStartTest, TheStartButtonActsOnlyWhileItsPanelIsShown) {
    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
    ASSERT_NE(o.FSRK, nullptr);
    const TSRK* model = o.FSRK.get();
    o.Kontrolki().cbUKonfigPost = "Brak_E";
    o.btnUKonfigStartClick();
    o.cbUKonfigPostKeyDown(13);
    EXPECT_EQ(o.FSRK.get(), model);
    EXPECT_EQ(o.FPostId, "Jarzebin_E");
    EXPECT_TRUE(okienka.Okienka.empty());
}

TEST_F(SessionStartTest, EnterInThePostListStarts) {
    TOknoGlowne& o = UruchomOffline(DaneDemo());
    o.Kontrolki().cbUKonfigPost = "Jarzebin_E";
    o.cbUKonfigPostKeyDown(27);
    EXPECT_EQ(o.FSRK, nullptr);
    o.cbUKonfigPostKeyDown(13);
    ASSERT_NE(o.FSRK, nullptr);
    EXPECT_EQ(o.Kontrolki().Caption, "ORVA - \"Jarzebin\"");
}

TEST_F(SessionStartTest, TheManagersOwnPostOptionIsNotSelectedTwice) {
    // "--post" is also the module manager's option: it selects and
    // initialises the post when it is made, before the session starts.
    TOknoGlowne& o = Uruchom(DaneDemo(), {"--post", "Jarzebin_E"});
    ASSERT_NE(o.FSRK, nullptr);
    EXPECT_TRUE(GSimInitialised);
    EXPECT_EQ(GPostID, "Jarzebin_E");
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 2);
    EXPECT_TRUE(okienka.Okienka.empty());
}

// The demo post from the command line: the session runs at real time from
// 06:00, the start the start panel offers for the post, on the post's own
// date (Monday 7 October 2024), and a train put at the western boundary
// joint runs in.
TEST_F(SessionStartTest, DemoPostFromTheCommandLineRunsATrainAtRealTime) {
    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
    ASSERT_NE(o.FSRK, nullptr);
    EXPECT_NEAR(o.FSRK->Czas(), 0.25, 1e-9);
    EXPECT_EQ(o.FSRK->DataP, EncodeDate(2024, 10, 7));
    EXPECT_EQ(GSimDay, o.FSRK->DataP);
    EXPECT_EQ(o.FPostOpis, "Jarzębin");
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 2);
    EXPECT_EQ(o.Kontrolki().lblSymTempo, "1x");
    EXPECT_FLOAT_EQ(o.FSRK->Tempo, 1.0f);
    EXPECT_TRUE(GSimInitialised);
    EXPECT_EQ(GPostID, "Jarzebin_E");

    const int32_t styk = o.FSRK->NrStyk("OL_JR");
    ASSERT_GE(styk, 0);
    o.FSRK->FOstatniTick = tick;
    const int32_t n =
        o.FSRK->DodajPoc("IR 1", "EU07,4,2,wagony pas.,8,0", "", "", "", false, false, false, false, styk, 40, 40, -1);
    ASSERT_EQ(n, 0);
    const double x0 = o.FSRK->FSklady[0].osie[0].x;
    for (int32_t i = 0; i < 100; ++i) Krok(300);
    EXPECT_GT(o.FSRK->FSklady[0].osie[0].x, x0 + 100.0);
    EXPECT_EQ(o.Kontrolki().lblSymCzas, "06:00:30");
    EXPECT_DOUBLE_EQ(GSimTime, o.FSRK->Czas());
}

// A post from the command line that is refused leaves the off-line panel;
// a post the user chooses there starts as it would from the command line:
// its clock and the telephone's time from 06:00 on the post's date, not
// from midnight.
TEST_F(SessionStartTest, APostChosenOnTheOffLinePanelAfterARefusedOneStartsAsFromTheCommandLine) {
    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Brak_EB3"});
    ASSERT_EQ(o.FSRK, nullptr);
    ASSERT_TRUE(o.Kontrolki().pnlSymUKonfig);
    o.Kontrolki().cbUKonfigPost = "JarzebinK_EB3";
    o.btnUKonfigStartClick();
    ASSERT_NE(o.FSRK, nullptr);
    EXPECT_NEAR(o.FSRK->Czas(), 0.25, 1e-9);
    EXPECT_EQ(o.FSRK->DataP, EncodeDate(2024, 10, 7));
    o.FSRK->FOstatniTick = tick;
    o.UstawPozycjeTempa(2);
    Krok(1000);
    EXPECT_EQ(o.Kontrolki().lblSymCzas, "06:00:01");
    ASSERT_NE(o.FMLTR, nullptr);
    EXPECT_EQ(o.FMLTR->Okno().edtTelGodz.Tekst, "06:00");
}

}  // namespace

}  // namespace session_start_test
