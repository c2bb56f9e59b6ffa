// The work window's main menu: its items and their states, the commands of
// the menu "Symulacja", the settings, the mute, the about box, the
// documents and the update check against a server on this machine.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/desktop.h"
#include "core/sound.h"
#include "tests/shell/shell_support.h"

namespace main_menu_test {

namespace {

// Writes Tekst byte for byte and replaces what the file held. The temporary stream is destroyed at
// the end of the statement, so the data is flushed and the file closed before the caller's next
// step reads or runs it. Missing directories are not created and a failed open goes unreported.
void Zapisz(const std::string& Plik, const std::string& Tekst) { std::ofstream(Plik, std::ios::binary) << Tekst; }

// Reads the whole file unchanged. A missing file gives an empty string instead of an exception, so
// a comparison with expected text fails as an ordinary check.
std::string Tresc(const std::string& Plik) {
    std::ifstream f(Plik, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The fixture puts a recorder in place of whatever opens documents and web pages: a click in the
// menu adds its target to otwarte, and the test compares that list. Message boxes are read through
// Teksty(), file dialogues and HTTP requests through widok.
class MainMenuTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Returning true plays an opener that succeeded. The lambda holds this, so it must not
        // stay installed longer than the fixture lives.
        SetOpenHandler([this](const std::string& Cel) {
            otwarte.push_back(Cel);
            return true;
        });
    }
    void TearDown() override {
        ShellTest::TearDown();
        // Removed after the base class has torn down, so anything opened during that time still
        // reaches the recorder while otwarte exists.
        SetOpenHandler({});
    }
    // The demo post started from the command line, with its menu built.
    TOknoGlowne& Sesja() {
        // Works in the temporary directory k, so tests may create, overwrite and delete files
        // there. The three subdirectories are made here because Zapisz() does not create them.
        KatalogDemo(k, "");
        for (const char* f : {"roz", "zapis", "doku"}) std::filesystem::create_directories(k / f);
        TOknoGlowne& o = Uruchom(k.Path(), {"-p", "Jarzebin_E"});
        // EXPECT and not ASSERT, because the fatal checks of GoogleTest return without a value and
        // this method has to return a reference.
        EXPECT_NE(o.FSRK, nullptr);
        o.ZbudujMenu();
        return o;
    }
    // Shows the boxes still queued, then returns all of them as "caption|text" and empties the
    // list. A second call thus returns just what came after the first, and some tests call it for
    // that effect alone, to drop boxes they do not check.
    std::vector<std::string> Teksty() {
        ShowQueuedMsgBoxes();
        std::vector<std::string> t;
        for (const TOUTextMessage& m : okienka.Okienka) t.push_back(m.Caption + "|" + m.Text);
        okienka.Okienka.clear();
        return t;
    }

    TempDir k;
    std::vector<std::string> otwarte;
};

TEST_F(MainMenuTest, FourMenusWithEveryItemInOrder) {
    TOknoGlowne& o = Sesja();
    const std::vector<TMenuGlowne>& m = o.Kontrolki().Menu;
    ASSERT_EQ(m.size(), 4u);
    std::vector<std::string> podpisy;
    std::vector<int32_t> tagi;
    for (const TMenuGlowne& menu : m) {
        podpisy.push_back(menu.Podpis);
        for (const TPozycjaMenu& p : menu.Pozycje) tagi.push_back(p.Tag);
    }
    EXPECT_EQ(podpisy, (std::vector<std::string>{"Symulacja", "Narzędzia", "Widok", "Pomoc"}));
    // The tags of the four menus are joined in one list in display order. 0 occurs many times, so
    // unlike the other tags it cannot identify an item.
    EXPECT_EQ(tagi, (std::vector<int32_t>{1,  2,  3,  4,  11, 12, 13, 14, 15, 0,  21, 22, 23, 24, 25, 26, 0,  31, 32,
                                          33, 34, 35, 0,  41, 42, 51, 52, 53, 0,  54, 55, 56, 57, 0,  58, 59, 0,  60,
                                          71, 72, 73, 0,  74, 75}));
    struct TPrzypadek {
        int32_t Tag;
        const char* Podpis;
        bool Wlaczona;
    };
    const TPrzypadek przypadki[] = {
        {1, "Wczytaj stan symulacji...", true},
        {4, "Zakończ", true},
        // The adjacent-track dialog beside the placing dialog.
        {15, "Kontrola torów stycznych...", true},
        // The demo post sends for a diesel locomotive only, and starts
        // unplanned trains.
        {21, "Przyślij lokomotywę elektryczną...", false},
        {22, "Przyślij lokomotywę spalinową...", true},
        {25, "Uruchomienie nieplanowego pociągu...", true},
        {42, "Wycisz dźwięk", true},
        {56, "Wydokuj okno rozkładu jazdy", false},
        {60, "Zapamiętaj układ okien jako domyślny", true},
        {73, "Dodatkowe informacje do rozkładu jazdy...", false},
        {75, "Sprawdź aktualizacje...", true},
    };
    for (const TPrzypadek& p : przypadki) {
        // The lookup gives a pointer, checked before use, so that a missing tag ends the test with
        // its number instead of a crash.
        const TPozycjaMenu* poz = o.PozycjaMenu(p.Tag);
        ASSERT_NE(poz, nullptr) << p.Tag;
        EXPECT_EQ(poz->Podpis, p.Podpis);
        EXPECT_EQ(poz->Wlaczona, p.Wlaczona) << p.Tag;
    }
    EXPECT_EQ(o.Kontrolki().tbrSymTempoMax, 8);
    EXPECT_TRUE(o.Kontrolki().OknoPracy);
}

TEST_F(MainMenuTest, TheConfigurationsLinesEnableTheTrainItems) {
    struct TPrzypadek {
        TOUArrayOfString Linie;
        std::vector<int32_t> Wlaczone;
    };
    // The words after "przyslij" switch on 21 (loke), 22 (loks), 23 (drez) and 24 (siec). In these
    // cases 25 is on when some line either starts with "uruchom" or has " powr " inside, but not
    // both: "uruchom 1 powr 2" gives nothing, while "uruchom 1 powr" does, since no space follows
    // the word.
    const TPrzypadek przypadki[] = {
        {{"uruchom 1 2"}, {25}},
        {{"uruchom 1 powr 2"}, {}},
        {{"przyslij loke x"}, {21}},
        {{"przyslij loke x powr y"}, {21, 25}},
        {{"przyslij loks"}, {22}},
        {{"przyslij drez", "przyslij siec"}, {23, 24}},
        {{"Przyslij loke"}, {}},
        // Every test is case-sensitive and the rule for 25 holds per line.
        {{"Uruchom 1 2"}, {}},
        {{"uruchom 1 POWR 2"}, {25}},
        {{"uruchom 1 powr"}, {25}},
        {{"uruchom 1 powr 2", "uruchom 3"}, {25}},
        {{"przyslij siec x powr y"}, {24, 25}},
    };
    TOknoGlowne& o = Sesja();
    for (const TPrzypadek& p : przypadki) {
        // Sets the lines directly, past the configuration reader. The menu is then built again on
        // the same window, so a state left over from the previous case would show up as an extra
        // tag in wlaczone.
        o.FWpisyUruchom = p.Linie;
        o.ZbudujMenu();
        std::vector<int32_t> wlaczone;
        for (const int32_t tag : {21, 22, 23, 24, 25}) {
            if (o.PozycjaMenu(tag)->Wlaczona) wlaczone.push_back(tag);
        }
        EXPECT_EQ(wlaczone, p.Wlaczone) << p.Linie[0];
    }
    // Item 56 is off in a fresh demo session; this flag alone turns it on at the next build.
    o.AutoOknoWRJ = true;
    o.ZbudujMenu();
    EXPECT_TRUE(o.PozycjaMenu(56)->Wlaczona);

    // The reader keeps the lines of either keyword in any case; the menu
    // takes only the exact ones.
    o.FWpisyUruchom.clear();
    o.CzytajKonfiguracjePosterunku({"PRZYSLIJ loke", "przyslij loks 1", "Uruchom x"});
    o.ZbudujMenu();
    // All three lines were kept, so the items that stay off below are refused by the menu and not
    // lost by the reader. "przyslij loks 1" is the one exact line, hence 22 alone.
    EXPECT_EQ(o.FWpisyUruchom.size(), 3u);
    for (const int32_t tag : {21, 22, 23, 24, 25}) EXPECT_EQ(o.PozycjaMenu(tag)->Wlaczona, tag == 22) << tag;
}

TEST_F(MainMenuTest, LoadSaveAndSaveAs) {
    TOknoGlowne& o = Sesja();
    const std::string zapis = k / "zapis";
    const std::string a = k / "zapis/a.sav";
    // Save without a name asks for one.
    widok.WybranyPlik = a;
    // Tag 2 is save, 3 is save as and 1 is load. widok.WybranyPlik is what the file dialogue will
    // answer, with an empty string standing for a cancelled one.
    o.MenuKlik(2);
    // The recorded text holds the kind of dialogue, the filters, the starting directory and the
    // current file name. The last field is empty here because nothing has been saved yet; further
    // down it holds the path of a.sav.
    EXPECT_EQ(widok.Dialogi, std::vector<std::string>{"zapis|*.sav|*.sav|*.*|*.*|" + zapis + "|"});
    EXPECT_TRUE(std::filesystem::exists(a));
    EXPECT_EQ(o.NazwaPlikuStanu, a);
    // With a name it saves there without asking.
    std::filesystem::remove(a);
    // The record of dialogues grows from click to click. It is emptied so that its being empty
    // afterwards proves that this save asked nothing, while the file, deleted just before, proves
    // that it did write.
    widok.Dialogi.clear();
    o.MenuKlik(2);
    EXPECT_TRUE(widok.Dialogi.empty());
    EXPECT_TRUE(std::filesystem::exists(a));

    // Save as over an existing file: "No" saves nothing and keeps the name.
    Zapisz(k / "zapis/b.sav", "stary");
    widok.WybranyPlik = k / "zapis/b.sav";
    okienka.Odpowiedz = IDNO;
    o.MenuKlik(3);
    EXPECT_EQ(Teksty(), std::vector<std::string>{"Zapisz stan|Plik istnieje, nadpisać?"});
    EXPECT_EQ(Tresc(k / "zapis/b.sav"), "stary");
    EXPECT_EQ(o.NazwaPlikuStanu, a);
    // The refused overwrite had already opened the dialogue, and it was offered the old name a.
    EXPECT_EQ(widok.Dialogi.back(), "zapis|*.sav|*.sav|*.*|*.*|" + zapis + "|" + a);
    okienka.Odpowiedz = IDYES;
    o.MenuKlik(3);
    EXPECT_EQ(Teksty().size(), 1u);
    EXPECT_NE(Tresc(k / "zapis/b.sav"), "stary");
    EXPECT_EQ(o.NazwaPlikuStanu, k / "zapis/b.sav");
    // A cancelled dialogue does nothing.
    widok.WybranyPlik.clear();
    o.MenuKlik(3);
    EXPECT_EQ(o.NazwaPlikuStanu, k / "zapis/b.sav");
    // A name typed without an extension gets ".sav"; one with another
    // extension keeps it.
    const std::pair<std::string, std::string> nazwy[] = {{"proba1", "proba1.sav"}, {"proba2.bak", "proba2.bak"}};
    for (const auto& [wpisana, zapisana] : nazwy) {
        widok.WybranyPlik = k / ("zapis/" + wpisana);
        o.MenuKlik(3);
        EXPECT_TRUE(std::filesystem::exists(k / ("zapis/" + zapisana))) << wpisana;
        EXPECT_EQ(o.NazwaPlikuStanu, k / ("zapis/" + zapisana)) << wpisana;
    }
    // The extension is added to the name before writing, so no file under the bare name is left
    // beside proba1.sav.
    EXPECT_FALSE(std::filesystem::exists(k / "zapis/proba1"));

    // Load with the date flag; the name is forgotten, so the next save asks.
    GSimDay += 5;
    // a.sav was last written before the day was moved on by five, so loading it has to bring back
    // dzien - 5. The later saves went to other files and do not matter here.
    const int32_t dzien = GSimDay;
    widok.WybranyPlik = a;
    o.MenuKlik(1);
    EXPECT_EQ(widok.Dialogi.back(), "odczyt|*.sav|*.sav|*.*|*.*|" + zapis);
    EXPECT_EQ(GSimDay, dzien - 5);
    EXPECT_EQ(o.NazwaPlikuStanu, "");
    EXPECT_TRUE(Teksty().empty());
    // A file that does not exist is not loaded.
    widok.WybranyPlik = k / "zapis/brak.sav";
    // Puts the day forward again, so it differs from the day in a.sav and a load that wrongly took
    // place could be noticed.
    GSimDay = dzien;
    o.MenuKlik(1);
    EXPECT_EQ(GSimDay, dzien);
    EXPECT_TRUE(Teksty().empty());
}

// After a load the items of the automatic windows (56) and of the
// timetable's document (73) follow the loaded state, not the one the menu
// was built with.
TEST_F(MainMenuTest, ALoadedStateSetsTheWindowAndTimetableItems) {
    // The three values that decide items 56 and 73 and that travel with a saved state.
    struct TStanMenu {
        const char* Rozklad;
        bool WRJ, SWDR;
    };
    // Zapisany goes into the file, Sesja is what the window holds just before the load. Sesja is
    // chosen so that item 56 starts out opposite to Okna; otherwise a load that left the menu
    // alone would pass.
    struct TPrzypadek {
        const char* Opis;
        TStanMenu Zapisany, Sesja;
        bool Okna, Dokument;  // 56 and 73 after the load
    };
    // Either of the two flags is enough for 56: the first case has WRJ alone, the third SWDR
    // alone. For 73 the document must exist on disk, so "brak.srj" leaves it off although a
    // timetable is set.
    const TPrzypadek przypadki[] = {
        {"a timetable with its document into a session without", {"test.srj", true, false}, {"", false, false}, true,
         true},
        {"none into a session with one", {"", false, false}, {"test.srj", true, true}, false, false},
        {"a timetable without a document, dispatcher support only", {"brak.srj", false, true}, {"", false, false},
         true, false},
    };
    TOknoGlowne& o = Sesja();
    // The document belonging to test.srj has the same name with the extension .pdf. It is the one
    // such file the cases rely on.
    Zapisz(k / "roz/test.pdf", "%PDF");
    const std::string plik = k / "zapis/menu.sav";
    const auto ustaw = [&o](const TStanMenu& s) {
        o.FRozklad = s.Rozklad;
        o.AutoOknoWRJ = s.WRJ;
        o.AutoOknoSWDR = s.SWDR;
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // The order matters: the state to be saved is set and written first, then the session is
        // given its own values and the menu is built from those, and the load comes last.
        ustaw(p.Zapisany);
        o.ZapiszPlikStanu(plik);
        ustaw(p.Sesja);
        o.ZbudujMenu();
        ASSERT_NE(o.PozycjaMenu(56)->Wlaczona, p.Okna);  // the menu before the load
        // The test does not call ZbudujMenu() after this, so the items can match the loaded state
        // only if loading updates them itself.
        ASSERT_TRUE(o.WczytajPlikStanu(plik, false, false));
        EXPECT_EQ(o.FRozklad, p.Zapisany.Rozklad);
        EXPECT_EQ(o.PozycjaMenu(56)->Wlaczona, p.Okna);
        EXPECT_EQ(o.PozycjaMenu(73)->Wlaczona, p.Dokument);
    }
    EXPECT_TRUE(Teksty().empty());
}

// "Kontrola torów stycznych..." opens the adjacent-track dialog whose
// shortcut button the menu build hides.
TEST_F(MainMenuTest, TheAdjacentTrackDialogOpensFromTheMenu) {
    TOknoGlowne& o = Sesja();
    ASSERT_NE(o.FKnTorSzl, nullptr);
    // The window does not exist until the first click. The second click below raises the count of
    // the same record to 2, so the dialogue is shown again.
    ASSERT_EQ(widok.OknoTorow, nullptr);
    o.MenuKlik(15);
    ASSERT_NE(widok.OknoTorow, nullptr);
    EXPECT_EQ(widok.OknoTorow->Pokazania, 1);
    EXPECT_EQ(o.FKnTorSzl->Pozycje(), (std::vector<std::string>{"JR_BZ", "OL_JR"}));
    o.MenuKlik(15);
    EXPECT_EQ(widok.OknoTorow->Pokazania, 2);
}

TEST_F(MainMenuTest, CloseSettingsMuteAboutAndOtherTags) {
    TOknoGlowne& o = Sesja();
    o.MenuKlik(4);
    EXPECT_EQ(widok.Zamkniecia, 1);
    // Changed in the settings object, not in the edit field. The click on 41 has to carry it over
    // into the field.
    o.FPUstaw->Nazwisko = "Mazur";
    o.MenuKlik(41);
    EXPECT_EQ(o.FPUstaw->Kontrolki().Edycja[TPUstaw::kNazwisko], "Mazur");

    // The volume of the settings, the speed bar at 1x.
    o.FPUstaw->Glosnosc = 0.6f;
    o.UstawPozycjeTempa(2);
    // Applies the volume from the settings. Mute then sets WLVolume to 0 without losing the 0.6,
    // which the second click on 42 brings back.
    o.sPUstawZmianaGlosn();
    EXPECT_FLOAT_EQ(WLVolume, 0.6f);
    o.MenuKlik(42);
    EXPECT_TRUE(o.Wyciszenie);
    EXPECT_TRUE(o.PozycjaMenu(42)->Zaznaczona);
    EXPECT_FLOAT_EQ(WLVolume, 0.0f);
    o.MenuKlik(42);
    EXPECT_FALSE(o.Wyciszenie);
    EXPECT_FLOAT_EQ(WLVolume, 0.6f);

    o.MenuKlik(74);
    o.FCiemnyMotyw = true;
    o.MenuKlik(74);
    // The theme is read at the time of the click: the same item reports light first and dark after
    // the flag changed, with no new menu build between them.
    EXPECT_EQ(widok.OProgramie, (std::vector<std::string>{"2024.09.30 jasny", "2024.09.30 ciemny"}));
    // Tags of modules this session does not have do nothing.
    for (const int32_t tag : {0, 11, 12, 14, 21, 33, 51, 57, 60, 99}) o.MenuKlik(tag);
    EXPECT_TRUE(Teksty().empty());
    EXPECT_TRUE(widok.Dialogi.empty());
}

TEST_F(MainMenuTest, EveryDemoPostOpensItsOwnDocumentation) {
    int32_t posty = 0;
    // The directory comes in no fixed order, which is harmless because each post is checked by
    // itself. The count after the loop keeps the test from passing when no post, or too few, were
    // found.
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(DaneDemo() + "post")) {
        if (e.path().extension() != ".ors") continue;
        const std::string post = e.path().stem().string();
        SCOPED_TRACE(post);
        ++posty;
        TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", post});
        ASSERT_NE(o.FSRK, nullptr);
        o.ZbudujMenu();
        // Drops the boxes from starting the post, and the next line the opened targets, so that
        // the checks see the effect of the click on 72 alone.
        Teksty();
        otwarte.clear();
        // "Dokumentacja posterunku ruchu..."
        o.MenuKlik(72);
        EXPECT_EQ(otwarte, std::vector<std::string>{o.FKatalog + "post/" + post + ".pdf"});
        EXPECT_TRUE(Teksty().empty());
        // Lets go of this post's window before the next round starts another one.
        okno.reset();
    }
    EXPECT_EQ(posty, 5);
}

TEST_F(MainMenuTest, ADocumentNothingCanOpenIsSaidPlainly) {
    TOknoGlowne& o = Sesja();
    const std::string pdf = o.FKatalog + "post/Jarzebin_E.pdf";
    Zapisz(pdf, "%PDF");
    // The system's opener, with programs of the test in its place.
    SetOpenHandler({});
    TempDir programy;
    // Makes a shell script that stands in for the opener. It ignores its arguments, as just the
    // exit code counts, and it needs the execute permission to be started at all.
    const auto Skrypt = [&](const std::string& Nazwa, const std::string& Tresc) {
        const std::string p = programy / Nazwa;
        Zapisz(p, "#!/bin/sh\n" + Tresc + "\n");
        std::filesystem::permissions(p, std::filesystem::perms::owner_all);
        return p;
    };
    struct TPrzypadek {
        const char* Uwaga;
        std::string Program;
        std::string Tekst;  // empty: no box
    };
    // The first program is a path inside programy where nothing was created. Code 3 is reported as
    // no suitable program on the system, code 4 with its number, and 0 with no box. The messages
    // say xdg-open whatever the file is called.
    const TPrzypadek przypadki[] = {
        {"no opener installed", programy / "xdg-open",
         "Błąd|Nie można otworzyć " + pdf + ": nie znaleziono programu xdg-open, który otwiera dokumenty."},
        {"nothing opens a PDF", Skrypt("bez_przegladarki", "exit 3"),
         "Błąd|Nie można otworzyć " + pdf + ": w systemie brak programu, który go otworzy."},
        {"the viewer failed", Skrypt("blad", "exit 4"),
         "Błąd|Nie można otworzyć " + pdf + ": program xdg-open zakończył się kodem 4."},
        {"opened", Skrypt("otwiera", "exit 0"), ""},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Uwaga);
        SetOpenProgram(p.Program);
        // "Dokumentacja posterunku ruchu...", and the main timer's rounds
        // after the opener has ended.
        o.MenuKlik(72);
        // The opener runs beside the window, so its exit code is not known when the click returns.
        // It is waited for here, and the timer rounds then give the window the chance to report
        // it.
        WaitForOpeners();
        o.tmTimerKomTimer();
        o.tmTimerKomTimer();
        EXPECT_EQ(Teksty(), p.Tekst.empty() ? std::vector<std::string>{} : std::vector<std::string>{p.Tekst});
    }
    // This setting is not part of the fixture and TearDown() does not touch it. It must not keep
    // pointing to a script in programy, which is deleted when the test ends.
    SetOpenProgram("");
}

TEST_F(MainMenuTest, DocumentsAreOpenedOrTheirAbsenceSaid) {
    TOknoGlowne& o = Sesja();
    // Changes the post's name for the timetable documents alone: they are looked up as
    // "test_Abc.pdf" further down, while the post's own documentation is still Jarzebin_E.pdf.
    o.FPost = "Abc";
    // User and post documentation: the file, else the question whose OK
    // opens the web page.
    okienka.Odpowiedz = IDCANCEL;
    o.MenuKlik(71);
    o.MenuKlik(72);
    EXPECT_TRUE(otwarte.empty());
    // Both clicks ask the same question under the same caption, including the one for the post's
    // documentation.
    EXPECT_EQ(Teksty(), (std::vector<std::string>(2,
                                                  "Dokumentacja użytkownika|Nie znaleziono pliku dokumentacji. Czy "
                                                  "otworzyć stronę internetową symulatora z plikami dokumentacji?")));
    // The page is on the download server; without one OK opens nothing.
    okienka.Odpowiedz = IDOK;
    o.FSerwerAktualizacji.clear();
    o.MenuKlik(71);
    EXPECT_TRUE(otwarte.empty());
    o.FSerwerAktualizacji = "https://orva-kt.example.org";
    o.MenuKlik(71);
    EXPECT_EQ(otwarte, std::vector<std::string>{"https://orva-kt.example.org/download.php"});
    // Discards the questions of the last two clicks, so that the check after the files exist sees
    // new boxes only.
    Teksty();
    otwarte.clear();
    Zapisz(k / "doku/dokumentacja.pdf", "%PDF");
    Zapisz(k / "post/Jarzebin_E.pdf", "%PDF");
    o.MenuKlik(71);
    o.MenuKlik(72);
    EXPECT_EQ(otwarte, (std::vector<std::string>{k / "doku/dokumentacja.pdf", k / "post/Jarzebin_E.pdf"}));
    EXPECT_TRUE(Teksty().empty());

    // The timetable's information: "_<post>.pdf" first, then ".pdf".
    struct TPrzypadek {
        // Otwarty has three meanings: a name is the file expected to open, nullptr means the box
        // that nothing was found, and an empty text means that neither happens.
        const char* Rozklad;
        std::vector<const char*> Pliki;
        const char* Otwarty;  // nullptr: the box
        bool Wlaczona;
    };
    // The file for the post wins over the general one. A timetable name without an extension is
    // used as it is, so "test" opens the file "test". In the third case the item is off, yet a
    // click sent to it directly still answers with the box.
    const TPrzypadek przypadki[] = {
        {"test.srj", {"test_Abc.pdf", "test.pdf"}, "test_Abc.pdf", true},
        {"test.srj", {"test.pdf"}, "test.pdf", true},
        {"test.srj", {}, nullptr, false},
        {"test", {"test"}, "test", true},
        {"", {"test.pdf"}, "", false},
    };
    for (const TPrzypadek& p : przypadki) {
        // Empties the directory between cases; a test_Abc.pdf left from the first would be opened
        // in the second.
        std::filesystem::remove_all(k / "roz");
        std::filesystem::create_directories(k / "roz");
        for (const char* f : p.Pliki) Zapisz(k / (std::string("roz/") + f), "%PDF");
        o.FRozklad = p.Rozklad;
        otwarte.clear();
        o.ZbudujMenu();
        EXPECT_EQ(o.PozycjaMenu(73)->Wlaczona, p.Wlaczona) << p.Rozklad;
        o.MenuKlik(73);
        if (p.Otwarty == nullptr) {
            EXPECT_TRUE(otwarte.empty());
            EXPECT_EQ(Teksty(), std::vector<std::string>{
                                    "Dodatkowe informacje do rozkładu jazdy|Nie znaleziono pliku."});
        } else if (*p.Otwarty == '\0') {
            EXPECT_TRUE(otwarte.empty()) << "no timetable: nothing";
            EXPECT_TRUE(Teksty().empty());
        } else {
            EXPECT_EQ(otwarte, std::vector<std::string>{k / (std::string("roz/") + p.Otwarty)}) << p.Rozklad;
        }
    }
}

// The requests are answered by the test window; the requests themselves
// are the HTTP client's tests.
using UpdateCheckTest = MainMenuTest;

TEST_F(UpdateCheckTest, OnlyALaterVersionIsOfferedAndStoredWhenItCameWhole) {
    const std::string ok = "Aktualizacja|Pobrano plik \"orva.zip\" z nową wersją do katalogu symulatora. W celu "
                           "aktualizacji należy zamknąć program, rozpakować archiwum i zamienić pliki.";
    const std::string brak = "Aktualizacja|Brak nowych aktualizacji. Używana wersja oprogramowania jest najnowszą "
                             "dostępną wersja.";
    const std::string blad = "Aktualizacja|Sprawdzenie dostępności aktualizacji nie powiodło się! Przyczyną może być "
                             "brak połączenia sieciowego lub błąd serwera.";
    const std::string bladPobrania = "Aktualizacja|Pobranie aktualizacji nie powiodło się! Przyczyną może być brak "
                                     "połączenia sieciowego lub błąd serwera.";
    const std::string pytanie = "Aktualizacja|Dostępna jest nowa wersja: 2025.01.15. Pobrać aktualizację?";
    using O = TWidokTestowy::TOdpowiedzHttp;
    // Archiwum is what orva.zip must hold at the end, where nullptr stands for the downloaded
    // content in nowe.
    struct TPrzypadek {
        const char* Uwaga;
        std::vector<O> Odpowiedzi;
        int32_t Odpowiedz;  // to the question
        std::vector<std::string> Okienka;
        const char* Archiwum;  // orva.zip afterwards
    };
    const std::string nowe(3000, 'N');
    // An answer needs "ver=" and ten more characters, 14 in all: "ver=2025.01.1" has 13 and counts
    // as a failure. "ver=wersja-nowa" is long enough but holds no date, so it is reported as
    // nothing new. In the failed request the body looks right, which shows that the result flag
    // decides.
    const TPrzypadek przypadki[] = {
        {"this version", {{true, "ver=2024.09.30"}}, IDOK, {brak}, "stare"},
        {"an older version is no update", {{true, "ver=2023.01.01xyz"}}, IDOK, {brak}, "stare"},
        {"no date", {{true, "ver=wersja-nowa"}}, IDOK, {brak}, "stare"},
        {"13 characters are no answer", {{true, "ver=2025.01.1"}}, IDOK, {blad}, "stare"},
        {"no ver=", {{true, "wer=2025.01.15"}}, IDOK, {blad}, "stare"},
        {"a failed request", {{false, "ver=2025.01.15"}}, IDOK, {blad}, "stare"},
        {"a later version, declined", {{true, "ver=2025.01.15"}}, IDCANCEL, {pytanie}, "stare"},
        {"a failed download keeps the old file",
         {{true, "ver=2025.01.15"}, {false, nowe}},
         IDOK,
         {pytanie, bladPobrania},
         "stare"},
        {"a download", {{true, "ver=2025.01.15"}, {true, nowe}}, IDOK, {pytanie, ok}, nullptr},
    };
    TOknoGlowne& o = Sesja();
    o.FSerwerAktualizacji = "https://orva-kt.example.org";
    for (const TPrzypadek& p : przypadki) {
        // Puts the old archive back for each case, as a successful download replaces it.
        Zapisz(k / "orva.zip", "stare");
        widok.OdpowiedziHttp.assign(p.Odpowiedzi.begin(), p.Odpowiedzi.end());
        // A speed other than the starting one would be lost if the check changed the bar and did
        // not restore it; it is compared after the check, together with the hidden hourglass.
        o.UstawPozycjeTempa(4);
        okienka.Odpowiedz = p.Odpowiedz;
        widok.Adresy.clear();
        o.SprawdzAktualizacje();
        EXPECT_EQ(Teksty(), p.Okienka) << p.Uwaga;
        EXPECT_EQ(Tresc(k / "orva.zip"), p.Archiwum != nullptr ? p.Archiwum : nowe) << p.Uwaga;
        EXPECT_EQ(o.Kontrolki().tbrSymTempo, 4) << p.Uwaga;
        EXPECT_FALSE(widok.KlepsydraWidoczna) << p.Uwaga;
        // Both requests carry the same random query.
        EXPECT_EQ(widok.Adresy.size(), p.Odpowiedzi.size() - widok.OdpowiedziHttp.size()) << p.Uwaga;
        ASSERT_FALSE(widok.Adresy.empty());
        // rfind with position 0 can match at the start alone, so this tests the beginning of the
        // address and leaves the random part open.
        EXPECT_EQ(widok.Adresy[0].rfind("https://orva-kt.example.org/download/orva.ver?rand=", 0), 0u) << p.Uwaga;
        if (widok.Adresy.size() == 2) {
            const std::string q = widok.Adresy[0].substr(widok.Adresy[0].find('?'));
            EXPECT_EQ(widok.Adresy[1], "https://orva-kt.example.org/download/orva.zip" + q) << p.Uwaga;
        }
    }
}

TEST_F(UpdateCheckTest, TwoChecksAskWithDifferentQueriesAndNoServerAsksNobody) {
    TOknoGlowne& o = Sesja();
    o.FSerwerAktualizacji = "https://orva-kt.example.org";
    widok.OdpowiedziHttp = {{true, "ver=2024.09.30"}, {true, "ver=2024.09.30"}};
    o.SprawdzAktualizacje();
    o.SprawdzAktualizacje();
    ASSERT_EQ(widok.Adresy.size(), 2u);
    // Both checks ask for the same file on the same server, so the addresses can differ only in
    // the query.
    EXPECT_NE(widok.Adresy[0], widok.Adresy[1]);
    Teksty();

    o.FSerwerAktualizacji.clear();
    widok.Adresy.clear();
    // With no server set, the user still gets the failure box, but no request goes out.
    o.SprawdzAktualizacje();
    EXPECT_TRUE(widok.Adresy.empty());
    const std::vector<std::string> t = Teksty();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find("Sprawdzenie dostępności aktualizacji nie powiodło się!"), std::string::npos);
}

}  // namespace

}  // namespace main_menu_test
