// The start panel of the main window: the catalogue without options, the
// start of a session from the choice with its start state or the start-file
// mode, the watchdog in every case, the licence link and "Anuluj".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/desktop.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/stream.h"
#include "core/watchdog.h"
#include "tests/shell/shell_support.h"

namespace start_panel_test {

namespace {

// Session times are counted in days from Monday 00:00, so hours become fractions of a day:
// Thursday 09:30 is 3 + 9.5 / 24, about 3.396.
constexpr double kGodzina = 1.0 / 24;

// Expected when the chosen start has no state file. The comparisons are on the full text, so a
// changed word or dash in the program must be changed here as well.
constexpr const char* kBrakStanu =
    "Nie znaleziono pliku stanu początkowego dla rozkładu jazdy - niektóre składy lub pociągi na początku symulacji "
    "mogą zostać pominięte.";
// Expected when a state file for the chosen start exists but cannot be loaded; the session then
// runs without it.
constexpr const char* kBladStanu =
    "Wczytanie stanu początkowego zakończone niepowodzeniem (prawdopodobnie z powodu niezgodności wersji). "
    "Symulacja rozpoczęta bez pliku stanu początkowego - niektóre składy lub pociągi na początku symulacji mogą "
    "zostać pominięte.";

// Writes in binary mode, so line ends and invalid UTF-8 bytes reach the file exactly as given. The
// folder must exist already: the stream does not create it, and the write would fail without a
// sign.
void Zapisz(const std::string& Plik, const std::string& Tekst) { std::ofstream(Plik, std::ios::binary) << Tekst; }

// Every test gets its own program folder `k`, a fixed clock and a recorder in place of opening
// files. The tests act as the user: they set fields of the controls, call the click handlers
// directly and read the resulting window state, message boxes and session.
class StartPanelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Noon of a Wednesday. With the clock fixed, a test that leaves the panel's date alone
        // does not depend on the day it is run.
        SetWallClock([] { return EncodeDate(2026, 12, 16) + 0.5; });
        // Records the target and reports success, so a click on a link opens no program on the
        // test machine.
        SetOpenHandler([this](const std::string& Cel) {
            otwarte.push_back(Cel);
            return true;
        });
    }
    void TearDown() override {
        ShellTest::TearDown();
        // The watchdog does not belong to the window and outlives it, so it is stopped here to
        // keep it out of the next test.
        WatchDogStop();
        // The handler captures `this`; left in place it would point to a destroyed fixture.
        SetOpenHandler({});
    }
    // The demo post (with its description) in a program folder with "roz/".
    void Demo() {
        // Both folders are made here because Zapisz and the saving of states in the tests write
        // into them.
        KatalogDemo(k, "");
        std::filesystem::create_directories(k / "roz");
        std::filesystem::create_directories(k / "zapis");
    }
    // The panel of the demo post, with the timetable rj.srj chosen.
    TOknoGlowne& Panel() {
        Demo();
        Zapisz(k / "roz/rj.srj", "wersja mrj 1 utf8 tab 0\ninfo\tpost=Jarzebin\ttytul=Rozkład\n");
        TOknoGlowne& o = Uruchom(k.Path(), {});
        // EXPECT and not ASSERT: the ASSERT macros leave with a plain return, which a function
        // returning a reference cannot have.
        EXPECT_NE(o.FPKonfig, nullptr);
        return o;
    }

    // Data root of the program under test. Files a test wants in the panel's lists must be written
    // here before Uruchom; later changes are met only when a click reads them.
    TempDir k;
    std::vector<std::string> otwarte;
};

// The post is listed by its description, and the timetable by the `tytul` of its header, after the
// fixed entry for no timetable. With no start state in "roz" the start list holds two Monday
// times, 06:00 and 18:00. Nothing may be started, closed or reported yet.
TEST_F(StartPanelTest, WithoutOptionsThePanelListsThePostsOfTheDataRoot) {
    TOknoGlowne& o = Panel();
    EXPECT_TRUE(o.Kontrolki().pnlSymPKonfig);
    EXPECT_FALSE(o.Kontrolki().pnlSymUKonfig);
    EXPECT_FALSE(o.Kontrolki().pnlSymInd);
    EXPECT_EQ(o.Kontrolki().Szerokosc, 580);
    EXPECT_EQ(o.Kontrolki().Wysokosc, 372);
    const TKontrolkiPKonfig& c = o.FPKonfig->Kontrolki();
    EXPECT_EQ(c.Posterunki.Pozycje, TOUArrayOfString{"Jarzębin (tablicowy)"});
    EXPECT_EQ(c.OpisPost[0].Tekst, "stacja");
    EXPECT_EQ(c.OpisPost[1].Tekst, "posterunek fikcyjny");
    EXPECT_EQ(c.OpisPost[2].Tekst, "wer. 1");
    EXPECT_EQ(c.Rozklady.Pozycje, (TOUArrayOfString{"bez rozkładu jazdy", "Rozkład"}));
    EXPECT_EQ(c.StartOd.Pozycje, (TOUArrayOfString{"06:00 (Pn)", "18:00 (Pn)"}));
    EXPECT_EQ(o.FSRK, nullptr);
    EXPECT_EQ(widok.Zamkniecia, 0);
    EXPECT_TRUE(okienka.Okienka.empty());
}

// Each case goes through two clicks on the same panel: the first is answered with Cancel, the
// second with OK. The question comes before anything is started, so Cancel has nothing to undo.
TEST_F(StartPanelTest, ATimetableNotReadWholeOrRefusedIsToldBeforeTheStart) {
    struct TPrzypadek {
        std::string Tekst;  // of rj.srj
        std::string Okienko;
        const char* Uwaga;
    };
    const std::string naglowek = "wersja mrj 1 utf8 tab 0\ninfo\tpost=Jarzebin\ttytul=Rozkład\n";
    const TPrzypadek przypadki[] = {
        {naglowek + "pociag\t1\nJarz\nA\t10:0",
         "Plik rozkładu jazdy \"rj.srj\" wczytano, ale nie w całości. Liczba wierszy pominiętych lub odczytanych "
         "niepełnie: 2\n\nwiersz 4: pominięty: tylko jedno pole \"Jarz\"\nwiersz 5: plik kończy się bez znaku końca "
         "wiersza, ostatni wiersz mógł zostać ucięty\n\nUruchomić symulację?",
         "lines skipped, the file cut off"},
        {naglowek + "pociag\t1\nA\tabc\txyz\n",
         "Plik rozkładu jazdy \"rj.srj\" wczytano, ale nie w całości. Liczba wierszy pominiętych lub odczytanych "
         "niepełnie: 1\n\nwiersz 4: nieczytelny czas \"abc\" w kolumnie prz, przyjęto brak czasu\nwiersz 4: "
         "nieczytelny czas \"xyz\" w kolumnie odj, przyjęto brak czasu\n\nUruchomić symulację?",
         "two faults of one line, one line"},
        {naglowek + "pociag\t1\nA\x01\xFF\t10:00\n",
         "Nie można wczytać rozkładu jazdy z pliku \"rj.srj\":\nwiersz 4: plik nie jest plikiem tekstowym (tekst "
         "niezgodny z kodowaniem UTF-8)\n\nSymulacja zostanie uruchomiona bez rozkładu jazdy.\n\nUruchomić symulację?",
         "bytes that are no text"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Uwaga);
        TOknoGlowne& o = Panel();
        // Written only after the panel was made from the good file. The panel thus keeps its
        // choice, and the faulty text is first met by the click.
        Zapisz(k / "roz/rj.srj", p.Tekst);
        // Cancel: back to the panel, nothing started.
        okienka.Odpowiedz = IDCANCEL;
        o.btnPKonfigStartClick();
        ASSERT_EQ(okienka.Okienka.size(), 1u);
        EXPECT_EQ(okienka.Okienka[0].Caption, "Rozkład jazdy");
        EXPECT_EQ(okienka.Okienka[0].Text, p.Okienko);
        EXPECT_EQ(okienka.Okienka[0].Flags, MB_OKCANCEL | MB_ICONWARNING);
        EXPECT_EQ(o.FSRK, nullptr);
        EXPECT_NE(o.FPKonfig, nullptr);
        EXPECT_TRUE(o.Kontrolki().pnlSymPKonfig);
        // OK: the session runs, on what the file gave, and says the start
        // time has no start state; a refused file gives a session without a
        // timetable, which has no start state to miss.
        okienka.Odpowiedz = IDOK;
        // The same question is asked again, since the cancelled click left no consent behind. It
        // is the second box in the list.
        o.btnPKonfigStartClick();
        ASSERT_NE(o.FSRK, nullptr);
        // The box about the start state is queued during the start and not shown at once, so it
        // must be brought out before the boxes are counted.
        ShowQueuedMsgBoxes();
        // With position 0, rfind matches only at the very beginning, which makes this a "starts
        // with" test. It separates the refused file from those read in part.
        const bool odrzucony = p.Okienko.rfind("Nie można", 0) == 0;
        if (odrzucony) {
            EXPECT_EQ(okienka.Okienka.size(), 2u);
            EXPECT_EQ(o.FRozklad, "");
        } else {
            // Three boxes: the question at Cancel, the question at OK, and the queued notice about
            // the start state.
            ASSERT_EQ(okienka.Okienka.size(), 3u);
            EXPECT_EQ(okienka.Okienka[2].Text, kBrakStanu);
            EXPECT_EQ(o.FRozklad, "rj.srj");
            // The partly read timetable must also leave a trace in the log, as a warning that
            // names the file.
            const std::string uwaga = OstatniWpis("ORVA-KT");
            EXPECT_EQ(uwaga.rfind("Uwaga: ", 0), 0u) << uwaga;
            EXPECT_NE(uwaga.find("\"rj.srj\""), std::string::npos) << uwaga;
        }
        // The window goes first, while its files still exist. The folder is then emptied and made
        // again, so that the next Panel() builds on a clean root, and the cleared boxes and log
        // keep the counts of the next case right.
        okno.reset();
        okienka.Okienka.clear();
        LogClear();
        std::filesystem::remove_all(k.Path());
        std::filesystem::create_directories(k.Path());
    }
}

// Demo() is not called, so the root holds no posts. The program says so once, asks to be closed
// and never shows the panel.
TEST_F(StartPanelTest, NoPostClosesTheProgram) {
    TOknoGlowne& o = Uruchom(k.Path(), {});
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Text, "Nie znaleziono żadnych plików posterunków. Aplikacja zostanie zamknięta.");
    EXPECT_EQ(widok.Zamkniecia, 1);
    EXPECT_FALSE(o.Kontrolki().pnlSymPKonfig);
}

TEST_F(StartPanelTest, StartRunsTheSessionOfTheChoiceWithMenuSettingsAndWatchdog) {
    TOknoGlowne& o = Panel();
    o.Kontrolki().edtPKonfigDyzurny = "Zając";
    // A Wednesday. The simulation day becomes the Monday of that week, the 15th, because session
    // times count from Monday.
    o.FPKonfig->Kontrolki().Data = "17.06.2026";
    o.FPKonfig->Kontrolki().StartOd.Indeks = 1;
    o.btnPKonfigStartClick();

    ASSERT_NE(o.FSRK, nullptr);
    // A successful start frees the panel's object, so its controls must not be touched after this
    // point; a refused or failed start keeps it.
    EXPECT_EQ(o.FPKonfig, nullptr);
    // The post is kept apart from its identifier: "Jarzebin_E" is the post "Jarzebin" with the
    // part "E" in FUsrk. The title uses the description instead, with its Polish letter.
    EXPECT_EQ(o.FPost, "Jarzebin");
    EXPECT_EQ(o.FPostOpis, "Jarzębin");
    EXPECT_EQ(o.FPostId, "Jarzebin_E");
    EXPECT_EQ(o.FUsrk, "E");
    EXPECT_EQ(o.FPostWersja, "1");
    EXPECT_EQ(o.FRozklad, "rj.srj");
    EXPECT_EQ(GSimDay, static_cast<int32_t>(EncodeDate(2026, 6, 15)));
    EXPECT_TRUE(o.FStartZPanelu);
    EXPECT_TRUE(o.NadzorPociagow);
    EXPECT_TRUE(o.AutoOknoSWDR);
    EXPECT_TRUE(o.AutoOknoWRJ);
    EXPECT_EQ(o.FNazwaUz, "Zając");
    EXPECT_EQ(o.FPUstaw->Nazwisko, "Zając");
    EXPECT_FALSE(o.Kontrolki().pnlSymPKonfig);
    EXPECT_TRUE(o.Kontrolki().pnlSymInd);
    EXPECT_TRUE(o.Kontrolki().OknoPracy);
    EXPECT_EQ(o.Kontrolki().Menu.size(), 4u);
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 2);
    EXPECT_EQ(o.Kontrolki().Caption, "ORVA - Jarzębin");
    EXPECT_TRUE(o.Kontrolki().tmTimerWD);
    // ASSERT, because the next lines read through the pointer.
    ASSERT_NE(WatchDogThread(), nullptr);
    EXPECT_EQ(WatchDogThread()->ProcessName, "Jarzebin");
    EXPECT_EQ(WatchDogThread()->Limit, 20);
    // No start state for 18:00 on Wednesday: the time from the Monday.
    EXPECT_DOUBLE_EQ(o.FCzasPocz, 18 * kGodzina);
    EXPECT_NEAR(o.FSRK->Czas(), 18 * kGodzina, 1e-9);
    ShowQueuedMsgBoxes();
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Caption, "Stan początkowy");
    EXPECT_EQ(okienka.Okienka[0].Text, kBrakStanu);
    EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONWARNING);
}

// Makes one good and one broken start state, then starts from each. In both cases the session runs
// at the time in the file's name; only the broken one produces boxes.
TEST_F(StartPanelTest, AStartStateIsLoadedOrReplacedByTheTimeOfItsName) {
    // A saved state of the post made by a session of the command line.
    Demo();
    {
        TOknoGlowne& z = Uruchom(k.Path(), {"-p", "Jarzebin_E"});
        ASSERT_NE(z.FSRK, nullptr);
        // A name different from the panel's, so that the checks below can tell whether the loaded
        // state overwrote the dispatcher.
        z.FPUstaw->Nazwisko = "Inny";
        z.UstawCzas(3 + 9.5 * kGodzina);
        // The panel gets the start time from the file name: "cz0930" is listed as "09:30 (Cz)".
        // The time set above is the same moment, so the loaded state and its name agree.
        z.ZapiszPlikStanu(k / "roz/rj_start_Jarzebin_cz0930.sav");
        okno.reset();
    }
    // The content is no state at all, yet the name alone is enough to put "05:45 (Śr)" on the
    // list.
    Zapisz(k / "roz/rj_start_Jarzebin_sr0545.sav", "zepsuty");
    Zapisz(k / "roz/rj.srj", "wersja mrj 1 utf8 tab 0\ninfo\tpost=Jarzebin\n");
    struct TPrzypadek {
        const char* Start;
        double Czas;
        const char* Okienko;
    };
    const TPrzypadek przypadki[] = {
        {"09:30 (Cz)", 3 + 9.5 * kGodzina, nullptr},
        {"05:45 (Śr)", 2 + 5.75 * kGodzina, kBladStanu},
    };
    for (const TPrzypadek& p : przypadki) {
        okienka.Okienka.clear();
        TOknoGlowne& o = Uruchom(k.Path(), {});
        ASSERT_NE(o.FPKonfig, nullptr);
        // The times of the state files replace the default 06:00 and 18:00, and they are ordered
        // by their place in the week, Wednesday before Thursday.
        EXPECT_EQ(o.FPKonfig->Kontrolki().StartOd.Pozycje, (TOUArrayOfString{"05:45 (Śr)", "09:30 (Cz)"}));
        TListaPKonfig& start = o.FPKonfig->Kontrolki().StartOd;
        // The list has two entries, so a start that is not the first must be the second: "09:30
        // (Cz)" gives index 1.
        start.Indeks = start.Pozycje[0] == p.Start ? 0 : 1;
        o.FPKonfig->StartOdZmiana();
        o.Kontrolki().edtPKonfigDyzurny = "Zając";
        o.btnPKonfigStartClick();
        ASSERT_NE(o.FSRK, nullptr) << p.Start;
        EXPECT_NEAR(o.FSRK->Czas(), p.Czas, 1e-9) << p.Start;
        EXPECT_EQ(o.FNazwaUz, "Zając") << p.Start << ": the panel's dispatcher, not the state's";
        EXPECT_EQ(o.FPUstaw->Nazwisko, "Zając") << p.Start;
        EXPECT_EQ(o.Kontrolki().tbrSymTempo, 2) << p.Start;
        ShowQueuedMsgBoxes();
        if (p.Okienko == nullptr) {
            EXPECT_TRUE(okienka.Okienka.empty()) << p.Start;
        } else {
            // The broken file's own error box, then the replacement's.
            ASSERT_EQ(okienka.Okienka.size(), 2u) << p.Start;
            EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONERROR);
            EXPECT_EQ(okienka.Okienka[1].Caption, "Stan początkowy");
            EXPECT_EQ(okienka.Okienka[1].Text, p.Okienko);
        }
        okno.reset();
        WatchDogStop();
    }
}

// With the three keys held, the click first asks for a day and time. A usable answer turns the
// start-file mode on, an unusable or cancelled one leads to an ordinary start, and one that raises
// an error leaves the panel open.
TEST_F(StartPanelTest, CtrlShiftAltAsksForTheStartFileMode) {
    struct TPrzypadek {
        const char* Odpowiedz;  // nullptr: cancelled
        bool Sesja;
        bool TrybPliku;
        double Czas;
        const char* Okienko;
    };
    // Day 3 gives 3 - 1 = 2 whole days, so "3 06:30" is 2 + 6.5 / 24. Day 0 is outside 1..7 and
    // counts as no day offset, but the mode stays on. "3 6:30" lacks the leading zero and, like
    // Cancel, falls back to the panel's 06:00. "x 06:30" has a letter for the day and ends in an
    // error.
    const TPrzypadek przypadki[] = {
        {"3 06:30", true, true, 2 + 6.5 * kGodzina, "Tworzenie pliku startowego"},
        {"0 06:30", true, true, 6.5 * kGodzina, "Tworzenie pliku startowego"},
        {"3 6:30", true, false, 6 * kGodzina, "Stan początkowy"},
        {nullptr, true, false, 6 * kGodzina, "Stan początkowy"},
        {"x 06:30", false, false, 0.0, ""},
    };
    for (const TPrzypadek& p : przypadki) {
        SetKeyStateProvider([](int32_t Klawisz) -> int16_t {
            // A key that is held is reported with the high bit set, as GetKeyState does, which
            // makes the value negative.
            return Klawisz == VK_CONTROL || Klawisz == VK_SHIFT || Klawisz == VK_MENU ? -128 : 0;
        });
        okienka.Okienka.clear();
        TOknoGlowne& o = Panel();
        if (p.Odpowiedz != nullptr) {
            widok.OdpowiedzTekst = p.Odpowiedz;
        } else {
            // An empty optional stands for the question being cancelled, which differs from an
            // answer with empty text.
            widok.OdpowiedzTekst.reset();
        }
        // Cleared so that the count below covers only the question asked by this click.
        widok.Pytania.clear();
        o.btnPKonfigStartClick();
        ASSERT_EQ(widok.Pytania.size(), 1u);
        EXPECT_EQ(widok.Pytania[0], "Uruchomienie w trybie tworzenia pliku startowego|Czas pocz. w formacie \"d "
                                    "hh:mm\", gdzie d - dzień tyg. 1..7:|1 00:00");
        ShowQueuedMsgBoxes();
        const std::string uwaga = p.Odpowiedz != nullptr ? p.Odpowiedz : "anulowano";
        EXPECT_EQ(o.FSRK != nullptr, p.Sesja) << uwaga;
        EXPECT_EQ(o.TrybPlikuStartowego, p.TrybPliku) << uwaga;
        ASSERT_FALSE(okienka.Okienka.empty()) << uwaga;
        if (p.Sesja) {
            EXPECT_NEAR(o.FSRK->Czas(), p.Czas, 1e-9) << uwaga;
            EXPECT_EQ(okienka.Okienka[0].Caption, p.Okienko) << uwaga;
        } else {
            // The click ends with an error box before anything starts.
            EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONERROR) << uwaga;
            EXPECT_TRUE(o.Kontrolki().pnlSymPKonfig) << uwaga;
            EXPECT_NE(o.FPKonfig, nullptr) << uwaga;
        }
        okno.reset();
        WatchDogStop();
        // The demo's own folders are removed before the next Panel() lays them out again. "roz"
        // may stay, since its one file is simply overwritten.
        std::filesystem::remove_all(k.Path() + "/post");
        std::filesystem::remove_all(k.Path() + "/app");
    }
}

// Index -1 means that no post is selected. The click then starts no session, but the watchdog and
// its timer run all the same.
TEST_F(StartPanelTest, ARefusedChoiceKeepsThePanelAndStillStartsTheWatchdog) {
    TOknoGlowne& o = Panel();
    o.FPKonfig->Kontrolki().Posterunki.Indeks = -1;
    o.btnPKonfigStartClick();
    EXPECT_EQ(o.FSRK, nullptr);
    EXPECT_TRUE(o.Kontrolki().pnlSymPKonfig);
    EXPECT_NE(o.FPKonfig, nullptr);
    EXPECT_NE(WatchDogThread(), nullptr);
    EXPECT_TRUE(o.Kontrolki().tmTimerWD);
}

TEST_F(StartPanelTest, AFailedStartFreesItsModulesAndThePanelStartsAgain) {
    // The switchboard's file has a line without its fields: its loader
    // raises after the desk, the panels, the radio, the timetable and the
    // conversations were made.
    Demo();
    Zapisz(k / "roz/rj.srj", "wersja mrj 1 utf8 tab 0\ninfo\tpost=Jarzebin\ttytul=Rozkład\n");
    // Taken before the file is damaged, to be put back for the second start.
    const TOUArrayOfString slk = CzlonekDemo("Jarzebin_E.slk");
    ZmienCzlonekDemo(k.Path(), "Jarzebin_E.slk", {"lacze LO"});
    TOknoGlowne& o = Uruchom(k.Path(), {});
    ASSERT_NE(o.FPKonfig, nullptr);
    o.Kontrolki().edtPKonfigDyzurny = "Zając";
    o.btnPKonfigStartClick();

    SprawdzBrakSesji(o);
    // The windows made before the error must be released exactly once.
    EXPECT_EQ(widok.ZwolnieniaOkien, 1);
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONERROR);
    EXPECT_FALSE(okienka.Okienka[0].Text.empty());
    // The panel stays with its choice; no work window.
    EXPECT_TRUE(o.Kontrolki().pnlSymPKonfig);
    EXPECT_FALSE(o.Kontrolki().pnlSymInd);
    EXPECT_FALSE(o.Kontrolki().OknoPracy);
    EXPECT_TRUE(o.Kontrolki().Menu.empty());
    EXPECT_EQ(o.Kontrolki().Caption, "ORVA");
    ASSERT_NE(o.FPKonfig, nullptr);
    // The user's choice survives the failure, so the next click needs no new selection.
    EXPECT_EQ(o.FPKonfig->Kontrolki().Rozklady.Tekst(), "Rozkład");
    EXPECT_FALSE(o.FStartZPanelu);
    EXPECT_TRUE(o.Kontrolki().tmTimerWD);
    EXPECT_TRUE(Wpisy("ORVA-KT").back().starts_with("ERR! ")) << Wpisy("ORVA-KT").back();

    // Mended, the next "Uruchom" makes one set of modules.
    ZmienCzlonekDemo(k.Path(), "Jarzebin_E.slk", slk);
    okienka.Okienka.clear();
    // The second start runs in the same window object. Whatever the failed attempt had left
    // registered would now appear twice, which the checks for repetitions below would catch.
    o.btnPKonfigStartClick();
    ASSERT_NE(o.FSRK, nullptr);
    ASSERT_NE(o.FCentralkaSLK, nullptr);
    EXPECT_EQ(o.FPKonfig, nullptr);
    EXPECT_TRUE(o.FStartZPanelu);
    EXPECT_TRUE(o.Kontrolki().pnlSymInd);
    EXPECT_EQ(o.Kontrolki().Caption, "ORVA - Jarzębin");
    // Without this check an empty list would pass the search for repetitions and prove nothing.
    EXPECT_FALSE(o.FWpisyUrzadzen.empty());
    EXPECT_FALSE(Powtorzenia(o.FWpisyUrzadzen));
    EXPECT_FALSE(Powtorzenia(o.FWpisyPost));
    EXPECT_FALSE(Powtorzenia(o.FAliasy));
    EXPECT_EQ(o.FPostySWDR, (TOUArrayOfString{"Jarzębin", "Jarzebin"}));
    // The session steps.
    Krok(1000);
    // The start was the first entry of the list, Monday 06:00, so any later time shows that the
    // session advances.
    EXPECT_GT(o.FSRK->Czas(), 6 * kGodzina);
}

// The answer is one that turns the mode on when the start succeeds. Here the start fails, so the
// flag must end up off and the notice of the mode must not appear.
TEST_F(StartPanelTest, AFailedStartInTheStartFileModeAnnouncesNoMode) {
    Demo();
    Zapisz(k / "roz/rj.srj", "wersja mrj 1 utf8 tab 0\ninfo\tpost=Jarzebin\ttytul=Rozkład\n");
    ZmienCzlonekDemo(k.Path(), "Jarzebin_E.slk", {"lacze LO"});
    SetKeyStateProvider([](int32_t Klawisz) -> int16_t {
        return Klawisz == VK_CONTROL || Klawisz == VK_SHIFT || Klawisz == VK_MENU ? -128 : 0;
    });
    TOknoGlowne& o = Uruchom(k.Path(), {});
    widok.OdpowiedzTekst = "3 06:30";
    o.btnPKonfigStartClick();
    // The keys matter only during the click, so they are released as soon as it returns.
    SetKeyStateProvider({});
    // Brings out anything still queued. The single box below therefore also proves that no notice
    // of the mode was waiting.
    ShowQueuedMsgBoxes();
    EXPECT_EQ(o.FSRK, nullptr);
    EXPECT_FALSE(o.TrybPlikuStartowego);
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONERROR);
}

// Here the start is made by Uruchom itself, from the options, and fails before it returns. The
// window must remain usable, with the offline panel in place of the start panel.
TEST_F(StartPanelTest, AFailedStartOfACommandLinePostKeepsTheOfflinePanel) {
    Demo();
    ZmienCzlonekDemo(k.Path(), "Jarzebin_E.slk", {"lacze LO"});
    TOknoGlowne& o = Uruchom(k.Path(), {"-p", "Jarzebin_E"});
    SprawdzBrakSesji(o);
    EXPECT_EQ(widok.ZwolnieniaOkien, 1);
    EXPECT_TRUE(o.Kontrolki().pnlSymUKonfig);
    EXPECT_FALSE(o.Kontrolki().pnlSymInd);
    EXPECT_EQ(o.Kontrolki().Caption, "ORVA");
    ASSERT_FALSE(okienka.Okienka.empty());
    EXPECT_EQ(okienka.Okienka.back().Flags, MB_ICONERROR);
    // Mended, its "Uruchom" starts the post.
    ZmienCzlonekDemo(k.Path(), "Jarzebin_E.slk", CzlonekDemo("Jarzebin_E.slk"));
    o.btnUKonfigStartClick();
    ASSERT_NE(o.FSRK, nullptr);
    EXPECT_FALSE(o.Kontrolki().pnlSymUKonfig);
    // A post started from the command line is titled with its quoted name, while a start from the
    // panel uses the description.
    EXPECT_EQ(o.Kontrolki().Caption, "ORVA - \"Jarzebin\"");
    EXPECT_FALSE(Powtorzenia(o.FWpisyUrzadzen));
}

// The link has a resting and a hover colour in each theme. The theme is switched by setting the
// flag alone, so the new colours show only at the next mouse event.
TEST_F(StartPanelTest, LicenceLinkAndCancel) {
    TOknoGlowne& o = Panel();
    EXPECT_EQ(o.Kontrolki().lblPKonfigLicencjaLinkKolor, 0x000080);
    o.lblPKonfigLicencjaLinkMouseEnter();
    EXPECT_EQ(o.Kontrolki().lblPKonfigLicencjaLinkKolor, 0x0000FF);
    o.lblPKonfigLicencjaLinkMouseLeave();
    EXPECT_EQ(o.Kontrolki().lblPKonfigLicencjaLinkKolor, 0x000080);
    o.FCiemnyMotyw = true;
    o.lblPKonfigLicencjaLinkMouseEnter();
    EXPECT_EQ(o.Kontrolki().lblPKonfigLicencjaLinkKolor, 0xC0C0FF);
    o.lblPKonfigLicencjaLinkMouseLeave();
    EXPECT_EQ(o.Kontrolki().lblPKonfigLicencjaLinkKolor, 0x0000FF);

    o.lblPKonfigLicencjaLinkClick();
    // The licence is missing from the program folder at first, so the click must give a message
    // and open nothing.
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Text, "Nie znaleziono pliku licencji!");
    std::filesystem::copy_file(DaneDemo() + "licencja.pdf", k / "licencja.pdf");
    o.lblPKonfigLicencjaLinkClick();
    // Exactly one entry: the first click added none, and the second opened the copy in the program
    // folder.
    EXPECT_EQ(otwarte, std::vector<std::string>{k / "licencja.pdf"});

    o.btnPKonfigAnulujClick();
    EXPECT_EQ(widok.Zamkniecia, 1);
}

// A state must not depend on how its session was started. It goes from a command-line session to a
// panel session, is saved again there, and is loaded in a second command-line session.
TEST_F(StartPanelTest, AStateSavedAfterOneStartPathLoadsAfterTheOther) {
    Demo();
    TOknoGlowne& z = Uruchom(k.Path(), {"-p", "Jarzebin_E"});
    ASSERT_NE(z.FSRK, nullptr);
    // The name without "_E" and the version are the same values that a start from the panel gives,
    // so both paths describe the post alike.
    EXPECT_EQ(z.FPost, "Jarzebin");
    EXPECT_EQ(z.FPostWersja, "1");
    z.ZapiszPlikStanu(k / "zapis/a.sav");
    okno.reset();

    TOknoGlowne& o = Uruchom(k.Path(), {});
    // Entry 0 is the one without a timetable, to match the command-line session, which was given
    // none. The change handler is called by the test, as a user's selection would do.
    o.FPKonfig->Kontrolki().Rozklady.Indeks = 0;
    o.FPKonfig->RJZmiana();
    o.btnPKonfigStartClick();
    ASSERT_NE(o.FSRK, nullptr);
    EXPECT_TRUE(o.WczytajPlikStanu(k / "zapis/a.sav", false, false));
    o.ZapiszPlikStanu(k / "zapis/b.sav");
    okno.reset();
    WatchDogStop();

    TOknoGlowne& p = Uruchom(k.Path(), {"-p", "Jarzebin_E"});
    EXPECT_TRUE(p.WczytajPlikStanu(k / "zapis/b.sav", false, false));
}

}  // namespace

}  // namespace start_panel_test
