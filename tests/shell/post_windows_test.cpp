// Windows placed by the post configuration's "okno" lines: the geometry
// against a given screen and work area, the placement pass with its
// conditions, the deferred pass, and the module windows registered with the
// window manager under their fixed names.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "shell/window_placement.h"
#include "tests/shell/shell_support.h"

namespace post_windows_test {

namespace {

// Each row is one call of PolozenieOkna. The results show the rule for the mode: "F" survives when
// the position and size stand as given or are centred, while any default size or shift into the
// work area turns it into "O". So a row that asks for "F" and expects "O" also proves that a
// correction took place.
TEST(WindowPlacement, SizeCentringAndCorrectionsAgainstTheWorkArea) {
    struct TPrzypadek {
        const char* Opis;
        // Bounds are left, top, width and height, not right and bottom: the work area {0, 100,
        // 1600, 900} ends at 1000, the bottom of the screen.
        TORVAFormBounds Ekran;
        TORVAFormBounds Obszar;
        int32_t X, Y, Szer, Wys;
        const char* Tryb;
        TORVAFormBounds Wynik;
        const char* TrybWyniku;
    };
    const TORVAFormBounds duzy{0, 0, 1600, 1000};
    const TORVAFormBounds pasek{0, 0, 1600, 960};
    // Worked numbers: 1000 + 800 passes 1600, so x becomes 1600 - 800 = 800; 500 + 600 passes 960,
    // so y becomes 960 - 600 = 360. A width of 2000 would give x = -400, but the left edge of the
    // work area wins and x is 0. Centring uses the whole screen: (1000 - 480) / 2 = 260, where the
    // work area's 960 would give 240. One missing dimension replaces both, so 500 by -1 becomes
    // 900 by 668.
    const TPrzypadek przypadki[] = {
        {"inside, kept borderless", duzy, pasek, 10, 20, 800, 600, "f", {10, 20, 800, 600}, "F"},
        {"no width: default size", duzy, pasek, 10, 20, -1, 600, "F", {10, 20, 1024, 768}, "O"},
        {"no height on a low screen", {0, 0, 1280, 899}, {0, 0, 1280, 859}, 0, 0, 500, -1, "O", {0, 0, 900, 668}, "O"},
        {"centred, mode kept", duzy, pasek, -1, -1, 640, 480, "F", {480, 260, 640, 480}, "F"},
        {"centred on the screen, not the work area", duzy, {0, 100, 1600, 900}, -1, -1, 1024, 768, "O",
         {288, 116, 1024, 768}, "O"},
        {"past the right edge", duzy, pasek, 1000, 0, 800, 600, "F", {800, 0, 800, 600}, "O"},
        {"wider than the work area", duzy, pasek, 100, 0, 2000, 600, "O", {0, 0, 2000, 600}, "O"},
        {"past the bottom edge", duzy, pasek, 0, 500, 800, 600, "F", {0, 360, 800, 600}, "O"},
        {"above a work area at the top", duzy, {0, 30, 1600, 970}, 0, 10, 800, 600, "F", {0, 30, 800, 600}, "O"},
        {"taller than the work area", duzy, pasek, 0, 0, 800, 1200, "O", {0, 0, 800, 1200}, "O"},
        {"left of a work area right of a bar", duzy, {60, 0, 1540, 1000}, 0, 0, 800, 600, "F",
         {60, 0, 800, 600}, "O"},
        {"only x not given", duzy, pasek, -1, 50, 800, 600, "F", {0, 50, 800, 600}, "O"},
    };
    for (const TPrzypadek& p : przypadki) {
        const TPolozenieOkna w = PolozenieOkna(p.Ekran, p.Obszar, p.X, p.Y, p.Szer, p.Wys, p.Tryb);
        EXPECT_EQ(w.Granice, p.Wynik) << p.Opis;
        EXPECT_EQ(w.Tryb, p.TrybWyniku) << p.Opis;
        // The border follows the resulting mode, not the requested one; the first row also shows
        // that a small "f" comes back as "F".
        EXPECT_EQ(w.BezRamki(), std::string(p.TrybWyniku) == "F") << p.Opis;
    }
}

// Tests that need placed or registered windows begin with Sesja, which runs the whole start of the
// post. The first placement pass is therefore over when it returns, and a test that wants other
// lines reads them and calls UlozOknaPosterunku again.
class PostWindowsTest : public ShellTest {
protected:
    // The demo post from the off-line panel, its windows on the screen and
    // the window manager made; "pełny ekran" as given.
    TOknoGlowne& Sesja(bool PelnyEkran) {
        // The view's switches have to be set before the program starts and the panel's fields
        // before the click, since the start itself registers and places the windows.
        widok.OknaNaEkranie = true;
        widok.ZMenedzeremOkien = true;
        KatalogDemo(k, "");
        TOknoGlowne& o = UruchomOffline(k.Path());
        o.Kontrolki().cbUKonfigPost = "Jarzebin_E";
        o.Kontrolki().chkUKonfigPelnyEkran = PelnyEkran;
        o.btnUKonfigStartClick();
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_NE(o.FMNET, nullptr);
        return o;
    }
    TempDir k;
};

TEST_F(PostWindowsTest, TheDemoPostsLinesPlaceTheDeskAndTheViewWithPelnyEkran) {
    Sesja(true);
    EXPECT_EQ(widok.OknoPulpitu.Bounds, (TORVAFormBounds{0, 0, 1024, 768}));
    EXPECT_EQ(widok.OknoPodgladu.Bounds, (TORVAFormBounds{800, 0, 800, 600}));
    EXPECT_TRUE(widok.OknoPulpitu.Sizeable);
    EXPECT_TRUE(widok.OknoPodgladu.Sizeable);
}

// The bounds 0, 0, 100, 100 are those the test windows start with, so finding them here means that
// no line was applied.
TEST_F(PostWindowsTest, WithoutPelnyEkranNothingIsPlaced) {
    Sesja(false);
    EXPECT_EQ(widok.OknoPulpitu.Bounds, (TORVAFormBounds{0, 0, 100, 100}));
    EXPECT_EQ(widok.OknoPodgladu.Bounds, (TORVAFormBounds{0, 0, 100, 100}));
}

TEST_F(PostWindowsTest, EachLineFindsItsWindowOrWaitsForTheDeferredPass) {
    TOknoGlowne& o = Sesja(true);
    TFormaTestowa panel("", {0, 0, 50, 50});
    // FFormy and OknaDodatkowe are matched by index: "panel" is entry 1 in both. Entry 0 has no
    // window, and no line below names it.
    o.FFormy = {{"inne", "Inne"}, {"panel", "Panel"}};
    widok.OknaDodatkowe = {nullptr, &panel};
    o.CzytajKonfiguracjePosterunku({
        "okno pst -1 -1 640 480 F",
        "okno czas 1500 900 -1 -1 F",
        "okno panel 10 10 200 100 F",
        "okno kte 5 5 100 100",
        "okno Ext.MNET 30 40 500 400",
        "okno Pulpit 1 1 10 10",
    });
    o.UlozOknaPosterunku();
    EXPECT_EQ(widok.OknoPodgladu.Bounds, (TORVAFormBounds{480, 260, 640, 480}));
    EXPECT_FALSE(widok.OknoPodgladu.Sizeable);
    // The main window keeps its size; the correction takes the border's
    // removal back.
    EXPECT_EQ(widok.OknoGlowne.Bounds, (TORVAFormBounds{1280, 878, 320, 82}));
    EXPECT_FALSE(o.Kontrolki().BezRamki);
    EXPECT_EQ(panel.Bounds, (TORVAFormBounds{10, 10, 200, 100}));
    EXPECT_FALSE(panel.Sizeable);
    // Names are exact: "Pulpit" is not the desk; the post has no desk
    // switchboard.
    std::vector<std::string> odlozone;
    // The waiting lines keep the order in which they were read, so the names are compared as a
    // list.
    for (const TUstawienieOkna& u : o.FOknaOdlozone) odlozone.push_back(u.Nazwa);
    EXPECT_EQ(odlozone, (std::vector<std::string>{"kte", "Ext.MNET", "Pulpit"}));
    // Copied before the deferred pass; the last check then shows that the desk was not already at
    // the new place.
    const TORVAFormBounds pulpit = widok.OknoPulpitu.Bounds;

    // The deferred pass places what the window manager knows after the
    // registration and nothing else.
    o.UlozOknaOdlozone();
    // "Ext.MNET" is the name under which the desk was registered, so its line now finds the
    // window. "Pulpit" comes later in the list with 1 1 10 10 and would have overwritten these
    // bounds had it matched.
    EXPECT_EQ(widok.OknoPulpitu.Bounds, (TORVAFormBounds{30, 40, 500, 400}));
    EXPECT_NE(pulpit, widok.OknoPulpitu.Bounds);
}

// The field after the mode is the scale. It changes the desk's Skala and not the window: the
// bounds stay 800 by 600 as written, not 1200 by 900.
TEST_F(PostWindowsTest, TheDeskTakesTheLinesScaleBeforeItIsPlaced) {
    TOknoGlowne& o = Sesja(true);
    EXPECT_EQ(o.FMNET->PulpitNast().Skala, 1.0f);
    o.CzytajKonfiguracjePosterunku({"okno pulpit 100 50 800 600 F 1.5"});
    o.UlozOknaPosterunku();
    EXPECT_EQ(o.FMNET->PulpitNast().Skala, 1.5f);
    EXPECT_EQ(widok.OknoPulpitu.Bounds, (TORVAFormBounds{100, 50, 800, 600}));
    EXPECT_FALSE(widok.OknoPulpitu.Sizeable);
}

// This start goes through the other panel and its own button, so Sesja is not used.
TEST_F(PostWindowsTest, AfterTheStartPanelTheDeskGetsTheScaleOneAndAHalfAndNoLinePlacesAWindow) {
    widok.OknaNaEkranie = true;
    KatalogDemo(k, "");
    std::filesystem::create_directories(k / "roz");
    TOknoGlowne& o = Uruchom(k.Path(), {});
    // Switched on so that the untouched bounds below can't be explained by a missing "pełny
    // ekran".
    o.Kontrolki().chkUKonfigPelnyEkran = true;
    o.btnPKonfigStartClick();
    ASSERT_NE(o.FMNET, nullptr);
    EXPECT_TRUE(o.FStartZPanelu);
    EXPECT_EQ(o.FMNET->PulpitNast().Skala, 1.5f);
    EXPECT_EQ(widok.OknoPulpitu.Bounds, (TORVAFormBounds{0, 0, 100, 100}));
    EXPECT_EQ(widok.OknoPodgladu.Bounds, (TORVAFormBounds{0, 0, 100, 100}));
}

// The counterpart of the corrected clock line above: at 10, 10 a window of 320 by 82 fits the work
// area, so the mode "f" holds. The size 1 by 1 in the line is ignored.
TEST_F(PostWindowsTest, TheClockWindowLosesItsBorderWhenNothingCorrectsIt) {
    TOknoGlowne& o = Sesja(true);
    o.CzytajKonfiguracjePosterunku({"okno czas 10 10 1 1 f"});
    o.UlozOknaPosterunku();
    EXPECT_EQ(widok.OknoGlowne.Bounds, (TORVAFormBounds{10, 10, 320, 82}));
    EXPECT_TRUE(o.Kontrolki().BezRamki);
    // Its border follows the window's controls, not the window manager.
    EXPECT_TRUE(widok.OknoGlowne.Sizeable);
}

TEST_F(PostWindowsTest, TheNetworkModePlacesTooButNeverAfterTheStartPanel) {
    TOknoGlowne& o = Sesja(false);
    o.CzytajKonfiguracjePosterunku({"okno pst 1 2 300 200"});
    // The session was started without "pełny ekran", so here the network mode alone lets the pass
    // run.
    o.TrybSieciowy = true;
    o.UlozOknaPosterunku();
    EXPECT_EQ(widok.OknoPodgladu.Bounds, (TORVAFormBounds{1, 2, 300, 200}));
    // From here both conditions for placing hold, and FStartZPanelu still overrides them.
    o.FStartZPanelu = true;
    o.Kontrolki().chkUKonfigPelnyEkran = true;
    o.CzytajKonfiguracjePosterunku({"okno pst 5 6 300 200", "okno xyz 1 1 1 1"});
    o.UlozOknaPosterunku();
    EXPECT_EQ(widok.OknoPodgladu.Bounds, (TORVAFormBounds{1, 2, 300, 200}));
    // "xyz" names no window and would have been put off by a pass that reads the lines; the empty
    // list shows that the pass ended before it looked at them.
    EXPECT_TRUE(o.FOknaOdlozone.empty());
}

TEST_F(PostWindowsTest, TheModuleWindowsAreRegisteredUnderTheirNames) {
    // Set before the session, because the windows are registered during the start.
    widok.OknoPulpitu.Name = "MojPulpit";
    Sesja(false);
    // A named window keeps its name, an unnamed one gets the fixed name.
    EXPECT_EQ(widok.OknoPulpitu.Name, "MojPulpit");
    EXPECT_EQ(widok.OknoPodgladu.Name, "PST");
    ASSERT_NE(GFormManagerIntf, nullptr);
    const auto& m = *okno->FMenedzerOkien;
    TORVAForm* f = nullptr;
    EXPECT_TRUE(m.FindForm("Ext.MojPulpit", f));
    EXPECT_EQ(f, &widok.OknoPulpitu);
    EXPECT_TRUE(m.FindForm("Ext.PST", f));
    EXPECT_EQ(f, &widok.OknoPodgladu);
    // The fixed name is a substitute and not a second name: a desk with its own name can't be
    // found as "Ext.MNET".
    EXPECT_FALSE(m.FindForm("Ext.MNET", f));
    // The timetable windows and the demo post's crossing panels.
    const std::pair<const char*, const void*> moduly[] = {{"WRJ", okno->FWRJ.get()},
                                                          {"SWDR", okno->FSWDR.get()},
                                                          {"ERP5", okno->FUZKERP.get()},
                                                          {"ERP6", okno->FUZKERP6.get()},
                                                          {"RASP", okno->FUZKRASP.get()}};
    for (const auto& [nazwa, modul] : moduly) {
        EXPECT_TRUE(m.FindForm(std::string("Ext.") + nazwa, f)) << nazwa;
        // OknoModulu finds a window by the address of its module, which is why modules of
        // unrelated types can share one table of plain pointers.
        EXPECT_EQ(f, widok.OknoModulu(modul)) << nazwa;
    }
}

TEST_F(PostWindowsTest, TheTimetableAndPanelLinesPlaceTheirModulesWindows) {
    TOknoGlowne& o = Sesja(true);
    o.CzytajKonfiguracjePosterunku({"okno rozklad 10 20 700 500", "okno uzkerp 30 40 300 400",
                                    "okno uzkrasp 50 60 500 300", "okno pkata 1 1 100 100"});
    // "rozklad" is the dispatcher support's window when its flag is on,
    // else the extract's, else it waits.
    const std::tuple<bool, bool, TORVAForm*> przypadki[] = {
        {true, true, widok.OknoModulu(o.FSWDR.get())},
        {false, true, widok.OknoModulu(o.FWRJ.get())},
        {false, false, nullptr},
    };
    // Inside this loop okno is the expected window of the row and hides the fixture's pointer to
    // the main window.
    for (const auto& [swdr, wrj, okno] : przypadki) {
        // Every round starts from the same bounds; otherwise a window placed in the round before
        // would pass for one placed now.
        for (auto& [modul, f] : widok.OknaModulow) f.Bounds = {0, 0, 100, 100};
        o.AutoOknoSWDR = swdr;
        o.AutoOknoWRJ = wrj;
        o.UlozOknaPosterunku();
        // The lines are read once but placed three times. The exact comparison also shows that
        // each pass builds the deferred list anew: "pkata" appears once in every round.
        std::vector<std::string> odlozone;
        for (const TUstawienieOkna& u : o.FOknaOdlozone) odlozone.push_back(u.Nazwa);
        if (okno != nullptr) {
            EXPECT_EQ(okno->GetBounds(), (TORVAFormBounds{10, 20, 700, 500})) << swdr << wrj;
            // The timetable window that was not chosen; it has to stay where the reset put it.
            TORVAForm* drugie = okno == widok.OknoModulu(o.FSWDR.get()) ? widok.OknoModulu(o.FWRJ.get())
                                                                       : widok.OknoModulu(o.FSWDR.get());
            EXPECT_EQ(drugie->GetBounds(), (TORVAFormBounds{0, 0, 100, 100})) << swdr << wrj;
            EXPECT_EQ(odlozone, (std::vector<std::string>{"pkata"})) << "the demo post has no category-A panel";
        } else {
            EXPECT_EQ(odlozone, (std::vector<std::string>{"rozklad", "pkata"}));
        }
    }
    EXPECT_EQ(widok.OknoModulu(o.FUZKERP.get())->GetBounds(), (TORVAFormBounds{30, 40, 300, 400}));
    EXPECT_EQ(widok.OknoModulu(o.FUZKRASP.get())->GetBounds(), (TORVAFormBounds{50, 60, 500, 300}));
}

TEST_F(PostWindowsTest, OsadzLinesEmbedThePanelsInTheirExtraWindowBesideOrBelowTheNeighbour) {
    TOknoGlowne& o = Sesja(false);
    ASSERT_NE(o.FUZKERP, nullptr);
    ASSERT_NE(o.FUZKERP6, nullptr);
    o.FFormy = {{"Inne", "Inne"}, {"Przejazdy", "Przejazdy"}};
    // Drops the embeddings read from the demo post's own configuration, so that the six lines
    // below are the only ones.
    o.FOsadzenia.clear();
    o.CzytajKonfiguracjePosterunku({
        "osadz uzkerp Przejazdy 1 P",           // no neighbour: at (0, 0)
        "osadz uzkerp6 Przejazdy 2 P uzkerp",   // right of the ERP panels
        "osadz uzkerp6 Przejazdy 1 D uzkerp",   // below them
        "osadz pkata Przejazdy 1 P",            // no category-A panel here
        "osadz uzkerp Brak 1 P",                // no such extra window
        "osadz uzkrasp Przejazdy 1 P",          // not a kind that embeds
    });
    // Forgets what the view recorded during the start, for the same reason.
    widok.Osadzenia.clear();
    o.OsadzPanele();
    int32_t w5 = 0;
    int32_t h5 = 0;
    int32_t w6 = 0;
    int32_t h6 = 0;
    int32_t w61 = 0;
    int32_t h61 = 0;
    // The sizes are asked of the modules with the number from each line, so the expected places
    // follow the panels' real dimensions instead of fixed numbers.
    o.FUZKERP->ObliczRozmiar(1, w5, h5);
    o.FUZKERP6->ObliczRozmiar(2, w6, h6);
    o.FUZKERP6->ObliczRozmiar(1, w61, h61);
    // Three of the six lines give an embedding. The 1 is the index of "Przejazdy" in FFormy; "P"
    // moves the panel right by the neighbour's width w5, "D" moves it down by its height h5.
    const std::vector<TWidokTestowy::TOsadzenieOkna> oczekiwane = {
        {o.FUZKERP.get(), 1, {0, 0, w5, h5}},
        {o.FUZKERP6.get(), 1, {w5, 0, w6, h6}},
        {o.FUZKERP6.get(), 1, {0, h5, w61, h61}},
    };
    EXPECT_EQ(widok.Osadzenia, oczekiwane);
    // With a width or height of zero, "beside" and "below" would fall on the neighbour's own
    // corner and the comparison above would prove nothing.
    EXPECT_GT(w5, 0);
    EXPECT_GT(h5, 0);
}

TEST_F(PostWindowsTest, TheSwitchboardAndRadioLinesPlaceTheirModulesWindows) {
    // The demo post has the switchboard window and the train radio, no desk
    // switchboard: "kte" waits for the deferred pass.
    TOknoGlowne& o = Sesja(true);
    ASSERT_NE(o.FCentralkaSLK, nullptr);
    ASSERT_EQ(o.FCentralkaKTE, nullptr);
    ASSERT_NE(o.FRTEL, nullptr);
    o.CzytajKonfiguracjePosterunku({"okno slk 5 6 300 200", "okno kte 1 2 100 100", "okno rtel 7 8 250 150"});
    o.UlozOknaPosterunku();
    EXPECT_EQ(widok.OknoModulu(o.FCentralkaSLK.get())->GetBounds(), (TORVAFormBounds{5, 6, 300, 200}));
    // The lookup goes by address, and a base part may lie at another address than the whole
    // object. The cast gives the address of the TPMBaz part.
    EXPECT_EQ(widok.OknoModulu(static_cast<TPMBaz*>(o.FRTEL.get()))->GetBounds(), (TORVAFormBounds{7, 8, 250, 150}));
    // Has to stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(o.FOknaOdlozone.size(), 1u);
    EXPECT_EQ(o.FOknaOdlozone[0].Nazwa, "kte");
}

}  // namespace

}  // namespace post_windows_test
