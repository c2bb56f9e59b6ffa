// The start-file stop at the full or half hour and the automatic save every
// so many minutes into "zapis/autozapis".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/shell/shell_support.h"

namespace autosave_test {

namespace {

// Times are in days: the whole part counts days and the fraction is the time of day, so 10 *
// kGodzina + 30 * kMinuta is 0.4375, 10:30 on day 0.
constexpr double kGodzina = 1.0 / 24;
constexpr double kMinuta = 1.0 / 1440;
constexpr double kSekunda = 1.0 / 86400;

// The files of the program folder's "zapis/autozapis", sorted.
std::vector<std::string> Autozapisy(const TempDir& Katalog) {
    std::vector<std::string> pliki;
    std::error_code ec;
    // Passing ec keeps a missing folder from throwing: the loop does not run and the list stays
    // empty, so the checks can treat "no folder" as "no saves".
    for (std::filesystem::directory_iterator it(Katalog / "zapis/autozapis", ec), end; !ec && it != end;
         it.increment(ec))
        pliki.push_back(it->path().filename().string());
    // A directory iterator has no guaranteed order. Within a day the zero-padded hour and minute
    // make the sorted order chronological, as the expected lists are written.
    std::sort(pliki.begin(), pliki.end());
    return pliki;
}

// Holds the program folder for the tests. Those that run one session per pass make their own
// TempDir, so no pass sees another's files.
class AutosaveTest : public ShellTest {
protected:
    TempDir k;
};

TEST_F(AutosaveTest, TheTimeStopsOnlyWhenAStepEntersTheFullOrHalfHour) {
    struct TPrzypadek {
        double Przed, Po;
        bool Uzbrojone;
        int32_t Tempo;  // the bar's position before the step
        bool Stop;
        double Czas;  // the published time after the step
        int32_t TempoPo;
        const char* Uwaga;
    };
    // A stop needs a step from minute 29 to 30 or from 59 to 0; the minute reached is not enough,
    // as the step from 28 to 30 shows. The overshoot is cut off: a step to 10:30:02.4 publishes
    // 10:30:00. In the minute before, the bar is only capped at 5, so 6 becomes 5 and 3 stays.
    const TPrzypadek przypadki[] = {
        {10 * kGodzina + 29 * kMinuta + 59.5 * kSekunda, 10 * kGodzina + 30 * kMinuta + 2.4 * kSekunda, true, 5, true,
         10 * kGodzina + 30 * kMinuta, 0, "29 to 30: stopped at 10:30:00"},
        {1 + 23 * kGodzina + 59 * kMinuta + 58 * kSekunda, 2 + 3 * kSekunda, true, 2, true, 2.0, 0,
         "59 to 0 over midnight: stopped at 00:00:00 of the new day"},
        {10 * kGodzina + 28 * kMinuta + 59 * kSekunda, 10 * kGodzina + 30 * kMinuta + 1 * kSekunda, true, 2, false,
         10 * kGodzina + 30 * kMinuta + 1 * kSekunda, 2, "28 straight to 30: no stop"},
        {10 * kGodzina + 29 * kMinuta + 30 * kSekunda, 10 * kGodzina + 31 * kMinuta, true, 2, false,
         10 * kGodzina + 31 * kMinuta, 2, "29 straight to 31: no stop"},
        {10 * kGodzina + 28 * kMinuta + 50 * kSekunda, 10 * kGodzina + 29 * kMinuta + 10 * kSekunda, true, 6, false,
         10 * kGodzina + 29 * kMinuta + 10 * kSekunda, 5, "minute 29 drops a faster speed to 10x"},
        {10 * kGodzina + 58 * kMinuta + 50 * kSekunda, 10 * kGodzina + 59 * kMinuta + 10 * kSekunda, true, 3, false,
         10 * kGodzina + 59 * kMinuta + 10 * kSekunda, 3, "minute 59 keeps a slower speed"},
        {10 * kGodzina + 29 * kMinuta + 59 * kSekunda, 10 * kGodzina + 30 * kMinuta + 1 * kSekunda, false, 6, false,
         10 * kGodzina + 30 * kMinuta + 1 * kSekunda, 6, "not armed: nothing"},
    };
    // One window serves all the cases, so each pass must set every input again, including the
    // arming that an earlier stop has cleared.
    TOknoGlowne& o = Uruchom(k.Path(), {});
    for (const TPrzypadek& p : przypadki) {
        o.ZatrzymanieCzasu = p.Uzbrojone;
        o.Kontrolki().tbrSymTempo = p.Tempo;
        o.Kontrolki().tbrSymTempoMax = 8;
        // The time before the step goes in through GSimTime and the time after it through the last
        // argument. No post is loaded, so the step is called directly.
        GSimTime = p.Przed;
        o.sSRKTimer(nullptr, 100, 100, p.Po);
        EXPECT_DOUBLE_EQ(GSimTime, p.Czas) << p.Uwaga;
        // Arming lasts for one stop: the stop clears it, and a step that does not stop leaves it
        // as it was.
        EXPECT_EQ(o.ZatrzymanieCzasu, p.Uzbrojone && !p.Stop) << p.Uwaga;
        EXPECT_EQ(o.Kontrolki().tbrSymTempo, p.TempoPo) << p.Uwaga;
    }
}

TEST_F(AutosaveTest, TheStopResetsWhatAStartFileMustNotCarryAndNamesIt) {
    // copy_file makes no folders, so both targets must exist before the copies.
    std::filesystem::create_directories(k / "app");
    std::filesystem::create_directories(k / "post");
    std::filesystem::copy_file(DaneDemo() + "app/tsrk.ors", k / "app/tsrk.ors");
    std::filesystem::copy_file(DaneDemo() + "app/ac20.ors", k / "app/ac20.ors");
    std::filesystem::copy_file(DaneDemo() + "app/slk.ors", k / "app/slk.ors");
    std::filesystem::copy_file(DaneDemo() + "app/rtel.ors", k / "app/rtel.ors");
    ArchiwaPrzejazdow(k.Path());
    std::filesystem::copy_file(DaneDemo() + "post/Jarzebin_E.ors", k / "post/Jarzebin_E.ors");
    TOknoGlowne& o = Uruchom(k.Path(), {"-p", "Jarzebin_E"});
    ASSERT_NE(o.FSRK, nullptr);
    // Only the timetable's name is set, none is loaded. It comes back without its extension in the
    // proposed file name.
    o.FRozklad = "Rj1.srj";
    o.TrybPlikuStartowego = true;
    // These values differ from the defaults checked after the stop; otherwise those checks would
    // pass even if nothing were reset.
    o.FPUstaw->Nazwisko = "Zając";
    o.FPUstaw->Usterki = 0.0f;
    o.sPUstawZmiana();
    // The remote crossing panel's events and the conversation window's
    // fields, which a start file must not carry.
    ASSERT_NE(o.FUZKRASP, nullptr);
    o.FUZKRASP->DodajWpis(1, 'A', "próba");
    ASSERT_FALSE(o.FUZKRASP->Dzienniki[1].empty());
    TFormLTR& rozmowy = o.FMLTR->Okno();
    rozmowy.cbTelNumer.Tekst = "LO";
    rozmowy.edtTelGodz.Tekst = "10:25";
    rozmowy.edtTelPowod.Tekst = "opóźnienie";
    rozmowy.edtTelTor.Tekst = "1";
    rozmowy.cbRTNumer.Tekst = "441101";
    o.ZatrzymanieCzasu = true;
    // Wednesday 10:29:59.8, then a step into 10:30:00.9.
    const double przed = 2 + 10 * kGodzina + 29 * kMinuta + 59.8 * kSekunda;
    o.UstawCzas(przed);
    // Lining the session's last tick up with the test clock makes the next step exactly 1.1 s
    // long: 59.8 s + 1.1 s gives 10:30:00.9.
    o.FSRK->FOstatniTick = tick;
    Log("TEST", "przed zatrzymaniem");
    Krok(1100);

    const double stop = 2 + 10 * kGodzina + 30 * kMinuta;
    EXPECT_DOUBLE_EQ(o.FSRK->Czas(), stop);
    EXPECT_DOUBLE_EQ(GSimTime, stop);
    EXPECT_EQ(o.Kontrolki().lblSymCzas, "10:30:00");
    EXPECT_FALSE(o.ZatrzymanieCzasu);
    EXPECT_FALSE(o.TrybPlikuStartowego);
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 0);
    EXPECT_FLOAT_EQ(o.FSRK->Tempo, 0.0f);
    // The defaults, applied: no dispatcher's name is carried.
    EXPECT_FLOAT_EQ(o.FPUstaw->Usterki, 1.0f);
    EXPECT_EQ(o.FPUstaw->Nazwisko, "");
    EXPECT_EQ(o.FNazwaUz, "");
    EXPECT_TRUE(Wpisy("TEST").empty()) << "the log is emptied";
    for (const TOUArrayOfString& d : o.FUZKRASP->Dzienniki) EXPECT_TRUE(d.empty());
    for (const std::string* t : {&rozmowy.cbTelNumer.Tekst, &rozmowy.cbTelOpis.Tekst, &rozmowy.edtTelGodz.Tekst,
                                 &rozmowy.edtTelPowod.Tekst, &rozmowy.edtTelTor.Tekst, &rozmowy.cbRTNumer.Tekst})
        EXPECT_EQ(*t, "");
    EXPECT_EQ(o.NazwaPlikuStanu, "Rj1_start_Jarzebin_sr1030.sav");
    // The step only queues its box; this call brings it to okienka, so it must come before the
    // count.
    ShowQueuedMsgBoxes();
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Caption, "Zatrzymanie czasu");
    EXPECT_EQ(okienka.Okienka[0].Text,
              "Czas został zatrzymany. Przywrócono domyślne ustawienia, zresetowano rejestrator i statystyki. Po "
              "opcjonalnym wyczyszczeniu okien rozmów można zapisać plik startowy.");
    EXPECT_EQ(okienka.Okienka[0].Flags, 64);

    // The time stands: the next steps do not move it.
    Krok(1000);
    EXPECT_DOUBLE_EQ(o.FSRK->Czas(), stop);
}

TEST_F(AutosaveTest, SavesAtEveryMultipleOfTheIntervalOnceAMinute) {
    struct TPrzypadek {
        int32_t ZapisCo;
        std::vector<std::string> Pliki;
    };
    // The minute of the hour must be a multiple of the interval; the time since the last save does
    // not matter. With 7 the save at 00:56 is followed by one at 01:00, only four minutes later,
    // because minute 0 is a multiple too. Zero and negative intervals save nothing.
    const TPrzypadek przypadki[] = {
        {15, {"_stan0015.sav", "_stan0030.sav", "_stan0045.sav", "_stan0100.sav"}},
        {7,
         {"_stan0007.sav", "_stan0014.sav", "_stan0021.sav", "_stan0028.sav", "_stan0035.sav", "_stan0042.sav",
          "_stan0049.sav", "_stan0056.sav", "_stan0100.sav"}},
        {0, {}},
        {-5, {}},
        // Only minute 0 is a multiple, and the last save minute starts at 0.
        {60, {}},
    };
    for (const TPrzypadek& p : przypadki) {
        TempDir d;
        // The save makes only the last folder, "autozapis", so "zapis" has to be there.
        std::filesystem::create_directories(d / "zapis");
        TOknoGlowne& o = Uruchom(d.Path(), {});
        o.FPUstaw->ZapisCo = p.ZapisCo;
        // Every 20 seconds from 00:00 to 01:00: each minute is seen three times.
        for (int32_t s = 0; s <= 3600; s += 20) o.sSRKTimer(nullptr, 20000, 200, s * kSekunda);
        // The files are written on another thread; without this wait the last one could be missing
        // from the listing.
        o.FAutozapis.Czekaj();
        EXPECT_EQ(Autozapisy(d), p.Pliki) << p.ZapisCo;
        // Repeated saves in one minute would share a file name and not show in the folder, so the
        // log entries are counted as well.
        EXPECT_EQ(Wpisy("ORVA-KT").size(), p.Pliki.size()) << p.ZapisCo << ": one save per minute";
        // The window must go before its folder d is removed at the end of the pass, and the log is
        // emptied so that the next count starts at zero.
        okno.reset();
        LogClear();
    }
}

TEST_F(AutosaveTest, TheNameTakesNumberPostAndTimetableAsPlainLowerCaseNames) {
    struct TPrzypadek {
        const char* Numer;
        const char* Post;
        const char* Rozklad;
        const char* Nazwa;
    };
    // The name is number, post, timetable and "_stan" with hour and minute. An empty number or
    // timetable goes together with its underscore, while an empty post leaves a name that starts
    // with one. One ".srj" is cut, in either case, so "lato.srj.srj" keeps the other. Only ASCII
    // letters are lowered. A timetable with a path keeps its last part, but a number or post with
    // a path counts as empty.
    const TPrzypadek przypadki[] = {
        {"2", "Abc", "Rj1.srj", "2_abc_rj1_stan1430.sav"},
        {"", "Abc", "", "abc_stan1430.sav"},
        {"", "Abc", "RJ.SRJ", "abc_rj_stan1430.sav"},
        {"", "Abc", "lato.srj.srj", "abc_lato.srj_stan1430.sav"},
        {"", "ŁÓDŹ", "Rj1.srj", "ŁÓdŹ_rj1_stan1430.sav"},
        {"", "Abc", "sub/Rj1.srj", "abc_rj1_stan1430.sav"},
        {"../2", "../Abc", "../../Rj1.srj", "_rj1_stan1430.sav"},
    };
    TOknoGlowne& o = Uruchom(k.Path(), {});
    for (const TPrzypadek& p : przypadki) {
        o.FNumer = p.Numer;
        o.FPost = p.Post;
        o.FRozklad = p.Rozklad;
        // Day 3 and the 40 seconds leave no trace in the name: 14:30:40 gives 1430.
        EXPECT_EQ(o.NazwaAutozapisu(3 + 14 * kGodzina + 30 * kMinuta + 40 * kSekunda),
                  o.FKatalog + "zapis/autozapis/" + p.Nazwa)
            << p.Numer << " " << p.Post << " " << p.Rozklad;
    }
}

TEST_F(AutosaveTest, AFolderThatCannotBeMadeSwitchesTheSaveOff) {
    // No "zapis": only the last folder is made, so nothing can be.
    TOknoGlowne& o = Uruchom(k.Path(), {});
    // ZapisCo is left at its default, so this test needs a default that makes 15 a save minute.
    o.sSRKTimer(nullptr, 60000, 100, 15 * kMinuta);
    EXPECT_EQ(Wpisy("ERR"), (std::vector<std::string>{"Nie można utworzyć katalogu autozapis."}));
    // The failure sets the interval to 0, which is why the step at 00:30 neither tries again nor
    // logs a second error.
    EXPECT_EQ(o.FPUstaw->ZapisCo, 0);
    EXPECT_FALSE(std::filesystem::exists(k / "zapis"));
    o.sSRKTimer(nullptr, 60000, 100, 30 * kMinuta);
    EXPECT_EQ(Wpisy("ERR").size(), 1u) << "once";
}

TEST_F(AutosaveTest, AFailedWriteIsToldAtTheNextStepAndTheOldFileStays) {
    // A folder where the temporary file must go: the write fails even for a
    // user whom no permission stops.
    std::filesystem::create_directories(k / "zapis/autozapis/_stan0015.sav.tmp");
    const std::string plik = k / "zapis/autozapis/_stan0015.sav";
    {
        // The inner block closes the stream, so the old content is on disk before the session
        // starts.
        std::ofstream f(plik, std::ios::binary);
        f << "poprzedni";
    }
    TOknoGlowne& o = Uruchom(k.Path(), {});
    // The folder has no posts, which the start tells first.
    ShowQueuedMsgBoxes();
    okienka.Okienka.clear();
    o.FPUstaw->ZapisCo = 15;
    o.sSRKTimer(nullptr, 60000, 100, 15 * kMinuta);
    o.FAutozapis.Czekaj();
    ShowQueuedMsgBoxes();
    EXPECT_TRUE(okienka.Okienka.empty()) << "nothing is told from the writing thread";
    // The entry is there although the write failed: it marks a save begun, not one completed.
    EXPECT_EQ(Wpisy("ORVA-KT"), (std::vector<std::string>{"Zapis stanu"}));

    // Still minute 15, so this step starts no new save and only reports the failure of the last
    // one.
    o.sSRKTimer(nullptr, 1000, 100, 15 * kMinuta + kSekunda);
    ShowQueuedMsgBoxes();
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_NE(okienka.Okienka[0].Text.find("_stan0015.sav.tmp"), std::string::npos) << okienka.Okienka[0].Text;
    EXPECT_EQ(okienka.Okienka[0].Flags, 16);
    std::ifstream f(plik, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "poprzedni");

    // Told once; the next save goes on as usual.
    o.sSRKTimer(nullptr, 1000, 100, 15 * kMinuta + 2 * kSekunda);
    o.sSRKTimer(nullptr, 60000, 100, 30 * kMinuta);
    o.FAutozapis.Czekaj();
    // A failure of the 00:30 write would be told in this step, so the box count is checked after
    // it.
    o.sSRKTimer(nullptr, 1000, 100, 30 * kMinuta + kSekunda);
    ShowQueuedMsgBoxes();
    EXPECT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(k / "zapis/autozapis/_stan0030.sav"));
}

TEST_F(AutosaveTest, ASaveOrALoadWaitsForThePendingWrite) {
    std::filesystem::create_directories(k / "zapis");
    TOknoGlowne& o = Uruchom(k.Path(), {});
    // The folder has no posts, which the start tells first.
    ShowQueuedMsgBoxes();
    okienka.Okienka.clear();
    o.FPUstaw->ZapisCo = 15;
    // There is deliberately no Czekaj here: the write may still be running when the next save to
    // the same path begins.
    o.sSRKTimer(nullptr, 60000, 100, 15 * kMinuta);
    // The same file saved by hand right after: the two writes do not meet,
    // and no temporary file is left.
    const std::string plik = k / "zapis/autozapis/_stan0015.sav";
    o.ZapiszPlikStanu(plik);
    EXPECT_EQ(Autozapisy(k), (std::vector<std::string>{"_stan0015.sav"}));
    o.sSRKTimer(nullptr, 60000, 100, 30 * kMinuta);
    // The file's write was started just one line above; a load that did not wait could find it
    // absent or incomplete.
    EXPECT_TRUE(o.WczytajPlikStanu(k / "zapis/autozapis/_stan0030.sav", false, false));
    ShowQueuedMsgBoxes();
    EXPECT_TRUE(okienka.Okienka.empty());
}

TEST_F(AutosaveTest, NoSaveFollowsTheClosingOfTheMainWindow) {
    // The model's timer ticks once more after the window has closed, across
    // the quarter hour; it steps, and saves, only while the window is open.
    for (const bool zamkniete : {false, true}) {
        SCOPED_TRACE(zamkniete ? "closed" : "open");
        TempDir d;
        KatalogDemo(d, "");
        std::filesystem::create_directories(d / "zapis");
        TOknoGlowne& o = Uruchom(d.Path(), {"-p", "Jarzebin_E"});
        ASSERT_NE(o.FSRK, nullptr);
        o.FPUstaw->ZapisCo = 15;
        // From 00:14:59 the two seconds added below lead to 00:15:01, into a save minute.
        o.UstawCzas(14 * kMinuta + 59 * kSekunda);
        o.FSRK->FOstatniTick = tick;
        // The count is taken first because widok outlives the passes; only the increase matters.
        const int32_t zakonczenia = widok.Zakonczenia;
        if (zamkniete) o.FormClose();
        EXPECT_EQ(widok.Zakonczenia, zakonczenia + (zamkniete ? 1 : 0)) << "the program ends";
        EXPECT_EQ(o.FSRK->FTimer->Enabled(), !zamkniete);
        tick += 2000;
        // The timer is fired by hand in both passes, even when closing has disabled it, to stand
        // for a tick that was already under way.
        static_cast<TSRKTimerReczny&>(*o.FSRK->FTimer).Fire();
        o.FAutozapis.Czekaj();
        // The open pass is the control: it must save, so an empty folder in the closed pass is due
        // to the closing alone.
        EXPECT_EQ(Autozapisy(d).empty(), zamkniete);
        okno.reset();
    }
    // Closing the start panel ends the program too.
    TOknoGlowne& o = Uruchom(k.Path(), {});
    const int32_t zakonczenia = widok.Zakonczenia;
    o.FormClose();
    EXPECT_EQ(widok.Zakonczenia, zakonczenia + 1);
}

TEST_F(AutosaveTest, LoadingAnAutomaticSaveDoesNotSaveItsMinuteAgain) {
    std::filesystem::create_directories(k / "app");
    std::filesystem::create_directories(k / "post");
    std::filesystem::create_directories(k / "zapis");
    std::filesystem::copy_file(DaneDemo() + "app/tsrk.ors", k / "app/tsrk.ors");
    std::filesystem::copy_file(DaneDemo() + "app/ac20.ors", k / "app/ac20.ors");
    std::filesystem::copy_file(DaneDemo() + "app/slk.ors", k / "app/slk.ors");
    std::filesystem::copy_file(DaneDemo() + "app/rtel.ors", k / "app/rtel.ors");
    ArchiwaPrzejazdow(k.Path());
    std::filesystem::copy_file(DaneDemo() + "post/Jarzebin_E.ors", k / "post/Jarzebin_E.ors");
    TOknoGlowne& o = Uruchom(k.Path(), {"-p", "Jarzebin_E"});
    ASSERT_NE(o.FSRK, nullptr);
    o.UstawCzas(14 * kGodzina + 29 * kMinuta + 59 * kSekunda);
    o.FSRK->FOstatniTick = tick;
    // From 14:29:59 this step reaches 14:30:01 and starts the save that is loaded below.
    Krok(2000);
    o.FAutozapis.Czekaj();
    EXPECT_EQ(Autozapisy(k), (std::vector<std::string>{"jarzebin_stan1430.sav"}));
    const std::string plik = k / "zapis/autozapis/jarzebin_stan1430.sav";

    // Elsewhere in the day, then back to the save at 14:30.
    o.UstawCzas(9 * kGodzina);
    Krok(1000);
    // Set to a value other than 30, so that the 30 found after the load can only come from the
    // load.
    o.OstatniaMinutaZapisu = 0;
    ASSERT_TRUE(o.WczytajPlikStanu(plik, false, false));
    EXPECT_EQ(o.OstatniaMinutaZapisu, 30);
    // Counted after the load, because the step at 09:00 can log a save of its own.
    const std::size_t zapisy = Wpisy("ORVA-KT").size();
    // The time is still within 14:30, a save minute, so only the remembered minute holds back
    // another save.
    Krok(1000);
    EXPECT_EQ(Wpisy("ORVA-KT").size(), zapisy) << "no save at 14:30 again";

    // The same file under another name sets nothing.
    std::filesystem::copy_file(plik, k / "stan.sav");
    o.OstatniaMinutaZapisu = 0;
    // The content and its time are the same as before, so it is the file's name that decides
    // whether the minute is remembered.
    ASSERT_TRUE(o.WczytajPlikStanu(k / "stan.sav", false, false));
    EXPECT_EQ(o.OstatniaMinutaZapisu, 0);
}

}  // namespace

}  // namespace autosave_test
