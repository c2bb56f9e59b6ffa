// Start-up of the main window: settings file and its defaults, command-line
// options, theme, the program-wide settings and hooks, the managers, and
// the two ways into the individual start.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "core/sound.h"
#include "tests/shell/shell_support.h"

namespace startup_test {

namespace {

// Checks what the main window holds right after it starts, and what it gives back when it ends. A
// test usually fills a temporary program folder with settings files, starts the window on it
// through Uruchom with a list of options, and compares its fields and the program-wide variables
// with the expected values. Where one test starts several windows, okno.reset() ends the previous
// one first, and references taken from that start must not be used afterwards. The message boxes,
// the log and the counters of the test view show what the start reported or asked for.
void Zapisz(const std::string& Plik, const std::string& Tekst) {
    // Binary mode keeps the \r\n of the literals as written; in text mode Windows would turn it
    // into \r\r\n. The stream closes when the function returns, so the text is in the file before
    // the next start reads it.
    std::ofstream f(Plik, std::ios::binary);
    f << Tekst;
}

class StartupTest : public ShellTest {};

TEST_F(StartupTest, InstanceNumberChoosesItsOwnSettingsFileOnlyWhenItExistsAndIsPlain) {
    struct TPrzypadek {
        const char* Numer;
        bool Wlasny;  // "ORVA-KT_<numer>.ini" exists
        const char* Oczekiwany;
    };
    const TPrzypadek przypadki[] = {
        {"2", true, "ORVA-KT_2.ini"},
        {"2", false, "ORVA-KT.ini"},
        {"", false, "ORVA-KT.ini"},
        // A number that would leave the folder names no file of its own.
        {"../2", true, "ORVA-KT.ini"},
    };
    for (const TPrzypadek& p : przypadki) {
        TempDir k;
        Zapisz(k / "ORVA-KT.ini", "[Ustawienia]\r\nIP=wspolny\r\n");
        if (p.Wlasny) Zapisz(k / (std::string("ORVA-KT_") + p.Numer + ".ini"), "[Ustawienia]\r\nIP=wlasny\r\n");
        TOUArrayOfString opcje;
        // An empty number means a start without the option at all, not "-n" with an empty value.
        if (*p.Numer != 0) opcje = {"-n", p.Numer};
        TOknoGlowne& o = Uruchom(k.Path(), opcje);
        EXPECT_EQ(o.FPlikUstawien, k / p.Oczekiwany) << p.Numer << " " << p.Wlasny;
        // The two files carry different IP values, so this shows which file was really read, while
        // the check above compares just the name the window remembers.
        EXPECT_EQ(o.FIP, std::string(p.Oczekiwany) == "ORVA-KT.ini" ? "wspolny" : "wlasny") << p.Numer;
        EXPECT_EQ(o.FNumer, p.Numer);
        // Ends the window while its folder still exists: k is declared inside the loop and goes at
        // the end of each round.
        okno.reset();
    }
}

TEST_F(StartupTest, SettingsTakeTheirDefaultsWithoutAFileAndForBadNumbers) {
    TempDir k;
    TOknoGlowne& o = Uruchom(k.Path(), {});
    EXPECT_EQ(o.FIP, "");
    EXPECT_EQ(o.FPort, 0);
    EXPECT_FLOAT_EQ(o.FGlosnosc, 0.5f);
    EXPECT_EQ(o.FNazwaUz, "Nowak");
    EXPECT_FALSE(o.FZegarK);
    EXPECT_FALSE(o.AutoOknoWRJ);
    EXPECT_FALSE(o.FSymUZ);
    EXPECT_EQ(o.FKSTFreq, 21000);
    EXPECT_FLOAT_EQ(o.FKSTAmp, 0.1f);
    EXPECT_FLOAT_EQ(o.FKSTProg, 0.1f);
    EXPECT_EQ(o.FGlosnoscTelMikro, "");
    EXPECT_EQ(o.FGlosnoscTelGlosn, "");
    // The master volume follows "Glosnosc".
    EXPECT_FLOAT_EQ(WLVolume, 0.5f);
    okno.reset();

    // Same folder, now with a file. "Glosnosc=0,25" has a decimal comma and "KSTProg=0.3" a point,
    // and both must be read as numbers. "KSTAmp=x" is no number, so it falls back to 0.1, the
    // value seen above without a file.
    Zapisz(k / "ORVA-KT.ini",
           "[Ustawienia]\r\nIP=10.1.2.3\r\nPort=6014\r\nGlosnosc=0,25\r\nZegarK=1\r\nNazwaUz=Zając\r\nWlWRJ=1\r\n"
           "WlSWDR=1\r\nSymUZ=1\r\nKSTUrz=głośnik\r\nKSTFreq=19000\r\nKSTAmp=x\r\nKSTProg=0.3\r\n");
    TOknoGlowne& p = Uruchom(k.Path(), {});
    EXPECT_EQ(p.FIP, "10.1.2.3");
    EXPECT_EQ(p.FPort, 6014);
    EXPECT_FLOAT_EQ(p.FGlosnosc, 0.25f);
    EXPECT_FLOAT_EQ(WLVolume, 0.25f);
    EXPECT_TRUE(p.FZegarK);
    EXPECT_EQ(p.FNazwaUz, "Zając");
    EXPECT_TRUE(p.AutoOknoWRJ);
    EXPECT_TRUE(p.AutoOknoSWDR);
    EXPECT_TRUE(p.FSymUZ);
    EXPECT_EQ(p.FKSTUrz, "głośnik");
    EXPECT_EQ(p.FKSTFreq, 19000);
    EXPECT_FLOAT_EQ(p.FKSTAmp, 0.1f) << "a bad number gives the default";
    EXPECT_FLOAT_EQ(p.FKSTProg, 0.3f);
    okno.reset();

    // A word in place of the volume gives 0.5 again, the same as a missing entry.
    Zapisz(k / "ORVA-KT.ini", "[Ustawienia]\r\nGlosnosc=głośno\r\n");
    EXPECT_FLOAT_EQ(Uruchom(k.Path(), {}).FGlosnosc, 0.5f);
}

TEST_F(StartupTest, UserSettingsTakeTheDispatcherThenTheirFileAndReachTheWindow) {
    TempDir k;
    Zapisz(k / "ORVA-KT.ini", "[Ustawienia]\r\nNazwaUz=Zając\r\nGlosnosc=0.5\r\n");
    TOknoGlowne& o = Uruchom(k.Path(), {});
    ASSERT_NE(o.FPUstaw, nullptr);
    EXPECT_EQ(o.FPUstaw->PlikUstawien(), k / "orva.ini");
    EXPECT_EQ(o.FPUstaw->Nazwisko, "Zając") << "no orva.ini: the dispatcher of ORVA-KT.ini";
    okno.reset();

    // The user file counts the volume in tenths: 3 becomes 0.3. ORVA-KT.ini holds the factor
    // itself, 0.5, so the two entries named Glosnosc have different scales.
    Zapisz(k / "orva.ini", "[Ustawienia]\r\nNazwisko=Mazur\r\nGlosnosc=3\r\n");
    TOknoGlowne& p = Uruchom(k.Path(), {});
    EXPECT_EQ(p.FPUstaw->Nazwisko, "Mazur");
    EXPECT_FLOAT_EQ(p.FPUstaw->Glosnosc, 0.3f);
    // Until the settings change, the window keeps its own name and volume.
    EXPECT_EQ(p.FNazwaUz, "Zając");
    EXPECT_FLOAT_EQ(WLVolume, 0.5f);
    // Odswiez hands the settings over to the window: the name changes from Zając to Mazur at this
    // call and not at the start.
    p.FPUstaw->Odswiez("");
    EXPECT_EQ(p.FNazwaUz, "Mazur");
    EXPECT_FLOAT_EQ(WLVolume, 0.0f) << "the bar stands at 0";
    p.Kontrolki().tbrSymTempoMax = 8;
    // Moving the bar off 0 is enough to bring back the 0.3 of the user settings; no second Odswiez
    // is needed.
    p.UstawPozycjeTempa(1);
    EXPECT_FLOAT_EQ(WLVolume, 0.3f);
    // The volume slider acts at once.
    p.FPUstaw->Pokaz();
    // Slider position 7 is 0.7, in tenths like the file entry, and it reaches the master volume
    // without a call of Odswiez.
    p.FPUstaw->SuwakZmieniony(TPUstaw::kGlosnosc, 7);
    EXPECT_FLOAT_EQ(WLVolume, 0.7f);
}

TEST_F(StartupTest, OneTelephonyVolumeGivesTheOtherFullVolume) {
    struct TPrzypadek {
        const char* Plik;
        const char* Mikro;
        const char* Glosn;
    };
    // The volumes stay text, so "0.7" must come back exactly as written. The full volume "1" is
    // filled in when just one of the two is given; with neither, both stay empty.
    const TPrzypadek przypadki[] = {
        {"GlosnoscTelMikro=0.7", "0.7", "1"},
        {"GlosnoscTelGlosn=0.4", "1", "0.4"},
        {"GlosnoscTelMikro=0.7\r\nGlosnoscTelGlosn=0.4", "0.7", "0.4"},
        {"", "", ""},
    };
    for (const TPrzypadek& p : przypadki) {
        TempDir k;
        Zapisz(k / "ORVA-KT.ini", std::string("[Ustawienia]\r\n") + p.Plik + "\r\n");
        TOknoGlowne& o = Uruchom(k.Path(), {});
        EXPECT_EQ(o.FGlosnoscTelMikro, p.Mikro) << p.Plik;
        EXPECT_EQ(o.FGlosnoscTelGlosn, p.Glosn) << p.Plik;
        okno.reset();
    }
}

TEST_F(StartupTest, CommandLineOptions) {
    TempDir k;
    // Short and long forms are mixed on purpose. "L1,,L2" is split at the commas and keeps the
    // empty middle part, so the places in the list do not shift.
    TOknoGlowne& o = Uruchom(k.Path(), {"-t", "vt", "--konf", "A", "-s", "L1,,L2", "--numer", "3"});
    EXPECT_EQ(o.FTel, "vt");
    EXPECT_EQ(o.FKonf, "A");
    EXPECT_EQ(o.FSzl, (TOUArrayOfString{"L1", "", "L2"}));
    EXPECT_EQ(o.FNumer, "3");
    EXPECT_EQ(o.FPostId, "");
    okno.reset();
    // Drops whatever boxes the first start left, since the next start is expected to produce
    // exactly one.
    okienka.Okienka.clear();

    // The interlocking kind alone is the identity, and starts nothing: the
    // start panel comes, which here finds no post.
    TOknoGlowne& u = Uruchom(k.Path(), {"-u", "EB3"});
    EXPECT_EQ(u.FPostId, "EB3");
    EXPECT_EQ(u.FUsrk, "EB3");
    EXPECT_FALSE(u.Kontrolki().pnlSymUKonfig);
    EXPECT_EQ(u.FSRK, nullptr);
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Text, "Nie znaleziono żadnych plików posterunków. Aplikacja zostanie zamknięta.");
    okienka.Okienka.clear();
    EXPECT_EQ(u.FMKom, nullptr) << "no link";
    EXPECT_TRUE(OUDebugLog().FileName().empty()) << "no log file";
    okno.reset();

    // A post with an interlocking kind asks for the network start (here
    // without settings, so it ends at once).
    TOknoGlowne& pu = Uruchom(k.Path(), {"-p", "Jarzebin", "-u", "E"});
    EXPECT_EQ(pu.FPostId, "Jarzebin_E");
    EXPECT_TRUE(pu.TrybSieciowy);
    EXPECT_FALSE(pu.Kontrolki().pnlSymUKonfig);
    EXPECT_NE(pu.FMKom, nullptr);
    // Zakonczenia counts the requests to close. The check asks for at least one and leaves the
    // exact number open.
    EXPECT_GT(widok.Zakonczenia, 0);
}

TEST_F(StartupTest, DarkThemeBelowAButtonFaceSumOf290) {
    struct TPrzypadek {
        TColor Kolor;
        bool Ciemny;
    };
    // The three colour bytes are added without weights: 0xF0F0F0 gives 720 and is light, while
    // 0x0000FF gives 255 and is dark although one byte is at its maximum.
    const TPrzypadek przypadki[] = {
        {0x606061, true},    // 96 + 96 + 97 = 289
        {0x606062, false},   // 290
        {0x000000, true},
        {0xF0F0F0, false},
        {0x0000FF, true},    // 255
    };
    TempDir k;
    for (const TPrzypadek& p : przypadki) {
        // The colour must be set before the start, because the theme is already decided when
        // Uruchom returns.
        widok.Kolor = p.Kolor;
        EXPECT_EQ(Uruchom(k.Path(), {}).FCiemnyMotyw, p.Ciemny) << std::hex << p.Kolor;
        okno.reset();
    }
}

TEST_F(StartupTest, SetsUpWhatLivesForTheWholeRun) {
    TempDir k;
    // These are program-wide and may keep values from an earlier test. Setting them to the
    // opposite of what is expected proves that the start itself sets them.
    OUORSArchiveOnly = false;
    OUORSKeepLast = false;
    SoundLoadHook = nullptr;
    TOknoGlowne& o = Uruchom(k.Path(), {});

    EXPECT_EQ(GAppVersion, "2024.09.30");
    const std::vector<std::string> app = Wpisy("APP");
    ASSERT_FALSE(app.empty());
    EXPECT_EQ(app.front(), "Wersja: 2024.09.30");
    EXPECT_EQ(o.Kontrolki().Caption, "ORVA");
    EXPECT_TRUE(OUORSArchiveOnly);
    EXPECT_TRUE(OUORSKeepLast);
    // FKatalog ends with a slash, so file names can be appended to it directly. The start also
    // makes this folder the working directory of the process.
    EXPECT_EQ(o.FKatalog, k.Path() + "/");
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(k.Path()));
    // Today, which the module manager's clock moves back to the Monday of
    // the week.
    const auto dzis = static_cast<int32_t>(std::floor(Now()));
    EXPECT_LE(GSimDay, dzis);
    // Monday lies 0 to 6 days back: on a Monday GSimDay equals today, on a Sunday it is today less
    // 6, which is still above today less 7.
    EXPECT_GT(GSimDay, dzis - 7);
    EXPECT_EQ(o.FTypyUst, std::vector<int32_t>(48, -1));

    // No "app/config.ors": the manager does without an application
    // configuration; the factory's hook creates nothing.
    EXPECT_TRUE(GNoAppConfig);
    ASSERT_TRUE(SimModuleCreateHook);
    // Starts as true so that the false checked below must have been written by the hook.
    bool znaleziony = true;
    EXPECT_EQ(SimModuleCreateHook("TelDGTE", znaleziony), nullptr);
    EXPECT_FALSE(znaleziony);

    ASSERT_NE(o.FKonsola, nullptr);
    EXPECT_EQ(o.FKonsola->StateModules(), (TOUArrayOfString{"MZG", "BLin", "SSP"}));
    // rfind with position 0 can match at the start of the text alone, so this tests the prefix and
    // leaves the rest of the caption open.
    EXPECT_EQ(o.FKonsola->Caption().rfind("ORVA-W - ", 0), 0u);
    ASSERT_NE(o.FMenedzerSym, nullptr);
    // The global is a plain pointer to the manager the window owns, so it has to be cleared when
    // the window goes, as checked at the end.
    EXPECT_EQ(GSimManager, o.FMenedzerSym.get());
    EXPECT_EQ(o.FMenedzerSym->Console, o.FKonsola.get());
    EXPECT_TRUE(SoundLoadHook);
    EXPECT_TRUE(SoundPlayHook);

    // The end of the window: managers gone, hooks cleared, closing line.
    okno.reset();
    EXPECT_EQ(GSimManager, nullptr);
    EXPECT_FALSE(SoundLoadHook);
    EXPECT_FALSE(SimModuleCreateHook);
    EXPECT_EQ(OUDebugLog().Items().back().Text, "======== AppClose ============================");
}

TEST_F(StartupTest, TheOffLinePanelListsThePostArchives) {
    TempDir k;
    std::filesystem::create_directories(k / "post");
    // Written out of alphabetical order, with one foreign extension and one in capitals, to test
    // sorting and filtering together.
    for (const char* plik : {"Zalesie_EB3.ors", "Jarzebin_E.ors", "opis.txt", "Bory_C900.ORS"})
        Zapisz(k / (std::string("post/") + plik), "x");
    // A folder with a matching extension must not appear in the list.
    std::filesystem::create_directories(k / "post/katalog.ors");
    const TOknoGlowne& o = UruchomOffline(k.Path());
    EXPECT_TRUE(o.Kontrolki().pnlSymUKonfig);
    EXPECT_FALSE(o.Kontrolki().pnlSymInd);
    // Names come sorted and without the extension, ".ORS" counts like ".ors", and the first entry
    // is preselected.
    EXPECT_EQ(o.Kontrolki().cbUKonfigPostItems, (TOUArrayOfString{"Bory_C900", "Jarzebin_E", "Zalesie_EB3"}));
    EXPECT_EQ(o.Kontrolki().cbUKonfigPost, "Bory_C900");
    EXPECT_EQ(o.Kontrolki().Szerokosc, 320);
    EXPECT_EQ(o.Kontrolki().Wysokosc, 82);
    EXPECT_EQ(o.FSRK, nullptr);
    EXPECT_TRUE(okienka.Okienka.empty());
    EXPECT_GT(widok.Odswiezenia, 0);
}

TEST_F(StartupTest, APostOnTheCommandLineThatDoesNotExistStaysAtThePanel) {
    TempDir k;
    // The folder has no "post" subfolder either. The start reports the post once and leaves the
    // panel open with no model created and the speed bar at 0.
    const TOknoGlowne& o = Uruchom(k.Path(), {"-p", "Brak_E"});
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Text, "Nie znaleziono plików posterunku.");
    EXPECT_TRUE(o.Kontrolki().pnlSymUKonfig);
    EXPECT_FALSE(o.Kontrolki().pnlSymInd);
    EXPECT_EQ(o.FSRK, nullptr);
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 0);
}

}  // namespace

}  // namespace startup_test
