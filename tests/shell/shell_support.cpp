#include "tests/shell/shell_support.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <system_error>

void ShellTest::SetUp() {
    cwd_ = std::filesystem::current_path();
    dataDir_ = GDataDir;
    exe_ = AppCmdLine().ExeName();
    args_ = AppCmdLine().Args();
    appVersion_ = GAppVersion;
    simDay_ = GSimDay;
    archiveOnly_ = OUORSArchiveOnly;
    keepLast_ = OUORSKeepLast;
    noAppConfig_ = GNoAppConfig;
    // A network start runs the watchdog: in a test it may neither kill nor
    // start a process.
    watchDog_ = WatchDogServices;
    WatchDogServices.KillProcess = [] {};
    WatchDogServices.StartProcess = [](const TOUArrayOfString&) { return false; };
    SetMsgBoxProvider(&okienka);
    // Boxes an earlier test left in the program's queue.
    ShowQueuedMsgBoxes();
    // Boxes left in the queue have just been delivered to okienka, so the provider had to be set
    // first; clearing here lets a test count its own boxes from zero.
    okienka.Okienka.clear();
    // The lambda reads the fixture's tick at each call, so raising tick is enough to move time. It
    // captures this, so TearDown has to remove it before the fixture goes.
    SetSRKTickSource([this] { return tick; });
    std::string zalegle;
    for (const char* prefiks : {"APP", "AUTO", "TSRK"}) {
        while (ConsolePopCommand(prefiks, zalegle)) {
        }
    }
    LogClear();
}

void ShellTest::TearDown() {
    // The window goes first, while the tick source and box provider it may use are still in place.
    okno.reset();
    // Commands the last step left queued (the automatic route setting's,
    // a desk key's) go with the session.
    std::string reszta;
    while (!ConsoleCmdQueue().Items().empty()) {
        // The prefix is copied, not referenced, because Pop removes the item that holds it. Taking
        // the front item's own prefix empties the queue whatever prefixes a test used.
        const std::string prefiks = ConsoleCmdQueue().Items().front().Prefix;
        ConsoleCmdQueue().Pop(prefiks, reszta);
    }
    // Stopped while the harmless services are still set; in the other order a running watchdog
    // could reach the real ones.
    WatchDogStop();
    WatchDogServices = watchDog_;
    // A network start made the log append to a file in the test's folder.
    OUDebugLogToFile("");
    OUORSCloseAll();
    std::filesystem::current_path(cwd_);
    GDataDir = dataDir_;
    AppCmdLine().SetArgs(exe_, args_);
    GAppVersion = appVersion_;
    GSimDay = simDay_;
    // These are not saved in SetUp; they go back to fixed idle values.
    GSimTime = 0.0;
    GSimTimePrev = 0.0;
    GSimTempo = 0.0f;
    OUORSArchiveOnly = archiveOnly_;
    OUORSKeepLast = keepLast_;
    GNoAppConfig = noAppConfig_;
    GWatermarkText.clear();
    GUpdateHalted = false;
    // The module manager's timetable and scenario of a session: a later
    // test's session must not look for the files of this test's folder.
    GTimetableFile.clear();
    GTimetableLines.clear();
    GScenarioFile.clear();
    GScenarioLines.clear();
    GTimetableInfo.clear();
    GScenarioInfo.clear();
    SetMsgBoxProvider(nullptr);
    SetSRKTickSource(nullptr);
    SetSimManagerTickSource(nullptr);
    SetKeyStateProvider(nullptr);
    SetWallClock(nullptr);
}

void ShellTest::Utworz(const std::string& Katalog, const TOUArrayOfString& Opcje) {
    // Set before the window is constructed, because the constructor may already act on the
    // options, as with "--post".
    AppCmdLine().SetArgs(KatalogSesji(Katalog) + "/ORVA-KT", Opcje);
    // The assignment constructs the new window before it destroys an old one, so a test that
    // starts a second session resets okno first.
    okno = std::make_unique<TOknoGlowne>(widok);
}

TOknoGlowne& ShellTest::Uruchom(const std::string& Katalog, const TOUArrayOfString& Opcje) {
    Utworz(Katalog, Opcje);
    okno->FormCreate();
    return *okno;
}

TOknoGlowne& ShellTest::UruchomOffline(const std::string& Katalog) {
    Uruchom(Katalog, {});
    // Boxes and close requests from the start without options are dropped, so that a test sees
    // only what follows on the off-line panel.
    okienka.Okienka.clear();
    widok.Zamkniecia = 0;
    okno->Kontrolki().pnlSymPKonfig = false;
    okno->PokazPanelOffline();
    return *okno;
}

std::vector<std::string> ShellTest::Wpisy(const std::string& Kategoria) const {
    std::vector<std::string> wynik;
    for (const TOUDebugLogItem& w : OUDebugLog().Items()) {
        if (w.Category == Kategoria) wynik.push_back(w.Text);
    }
    return wynik;
}

std::string ShellTest::OstatniWpis(const std::string& Kategoria) const {
    const std::vector<std::string> w = Wpisy(Kategoria);
    return w.empty() ? std::string() : w.back();
}

void ShellTest::Krok(int32_t Ms) {
    // The tick moves before the step, so that the step sees the time as elapsed. At tempo 1, 100
    // calls of Krok(300) take the clock from 06:00:00 to 06:00:30. A session must exist, since
    // FSRK is used unchecked.
    tick += static_cast<uint64_t>(Ms);
    okno->FSRK->WykonajKrok();
}

std::string ShellTest::DaneDemo() { return std::string(ORVA_BUILD_DATA) + "/"; }

std::string ShellTest::KatalogSesji(const std::string& Katalog) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Compares the folders themselves, not their spelling. With ec a missing folder raises no
    // exception and is returned unchanged.
    if (!fs::equivalent(Katalog, DaneDemo(), ec)) return Katalog;
    // One copy serves the whole test, so a second session finds what the first one wrote.
    if (demo_) return demo_->Path();
    demo_ = std::make_unique<TempDir>("orva-demo");
    const fs::path cel(demo_->Path());
    // What the program writes: its folders, settings files and exception
    // reports; the program files themselves are not data.
    const auto zapisywany = [](const std::string& Nazwa) {
        return Nazwa.ends_with(".ini") || Nazwa.starts_with("exception_");
    };
    for (const fs::directory_entry& e : fs::directory_iterator(DaneDemo())) {
        const std::string nazwa = e.path().filename().string();
        if (e.is_directory()) {
            // Folders are linked, not copied, so a write through a link would reach the shared
            // demo data. The folders the program writes to are therefore left out of the links.
            if (nazwa != "log" && nazwa != "zapis" && nazwa != "config")
                fs::create_directory_symlink(e.path(), cel / nazwa);
        } else if (e.is_regular_file() && !zapisywany(nazwa) &&
                   (e.status().permissions() & fs::perms::owner_exec) == fs::perms::none) {
            fs::copy_file(e.path(), cel / nazwa);
        }
    }
    // The program's writable folders, empty, as the build makes them.
    for (const char* f : {"log", "zapis"}) fs::create_directory(cel / f);
    return demo_->Path();
}

TOUArrayOfString ShellTest::CzlonekDemo(const std::string& Nazwa) {
    TOUArrayOfString linie;
    // EXPECT, because ASSERT cannot be used in a function that returns a value; after a failure
    // the caller still gets linie.
    EXPECT_TRUE(LoadResourceText(DaneDemo() + "post", "Jarzebin_E.ors", Nazwa, false, 2, linie)) << Nazwa;
    return linie;
}

TOUORSMember ShellTest::Czlonek(const std::string& Nazwa, const TOUArrayOfString& Linie) {
    TOUORSMember m;
    m.Name = Nazwa;
    // Each line ends in a newline, the last one too: {"ab", "c"} gives the five bytes of
    // "ab\nc\n". No lines give an empty member.
    for (const std::string& l : Linie) {
        m.Data.insert(m.Data.end(), l.begin(), l.end());
        m.Data.push_back('\n');
    }
    return m;
}

// Replaces one member of the demo post, or adds it if the name is new; it ends up last in the
// archive. Each call starts from the demo archive, so a second call discards the first one's
// change. The folder "post" must exist already.
void ShellTest::ZmienCzlonekDemo(const std::filesystem::path& Katalog, const std::string& Nazwa,
                                 const TOUArrayOfString& Linie) {
    const std::string zrodlo = DaneDemo() + "post/Jarzebin_E.ors";
    TOUArrayOfString nazwy;
    ASSERT_TRUE(OUORSGetFileListFrom(zrodlo, nazwy));
    std::vector<TOUORSMember> czlonki;
    for (const std::string& n : nazwy) {
        if (n == Nazwa) continue;
        TMemoryStream s;
        ASSERT_TRUE(OUORSLoadBinFileFrom(zrodlo, n, s)) << n;
        czlonki.push_back({n, s.Bytes()});
    }
    czlonki.push_back(Czlonek(Nazwa, Linie));
    // The source's signature is carried over, because the program derives the work version mark
    // from it.
    const TOUArrayOfByte bajty = OUORSBuild(czlonki, OUORSReadSigFrom(zrodlo));
    std::ofstream plik(Katalog / "post/Jarzebin_E.ors", std::ios::binary | std::ios::trunc);
    plik.write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
}

void ShellTest::SprawdzBrakSesji(const TOknoGlowne& o) {
    EXPECT_EQ(o.FSRK, nullptr);
    EXPECT_EQ(o.FLBL, nullptr);
    EXPECT_EQ(o.FPSTeren, nullptr);
    EXPECT_EQ(o.FLSSP, nullptr);
    EXPECT_EQ(o.FMNET, nullptr);
    EXPECT_EQ(o.FMNEG, nullptr);
    EXPECT_EQ(o.FIntfUZ, nullptr);
    EXPECT_EQ(o.FUZKERP, nullptr);
    EXPECT_EQ(o.FRTEL, nullptr);
    EXPECT_EQ(o.FMRJ, nullptr);
    EXPECT_EQ(o.FMLTR, nullptr);
    EXPECT_EQ(o.FCentralkaSLK, nullptr);
    EXPECT_TRUE(o.FWpisyUrzadzen.empty());
    EXPECT_TRUE(o.FWpisyPost.empty());
    EXPECT_TRUE(o.FOkna.empty());
    EXPECT_TRUE(o.FStanyElem[0].empty());
}

// Finds equal lines at any distance, not just neighbours: {"a", "b", "a"} gives true at i = 0, j =
// 2.
bool ShellTest::Powtorzenia(const std::vector<std::string>& Linie) {
    for (std::size_t i = 0; i < Linie.size(); ++i) {
        for (std::size_t j = i + 1; j < Linie.size(); ++j) {
            if (Linie[i] == Linie[j]) return true;
        }
    }
    return false;
}

// A folder can be prepared only once, since copy_file throws when the target exists. Podpis
// becomes the archive's signature: "POST/Test_E_rob" marks a work version, "POST/Test_E" does not.
void ShellTest::PrzygotujPosterunek(const TempDir& Katalog, const std::string& Nazwa,
                                    const std::vector<TOUORSMember>& Czlonki, const std::string& Podpis) {
    std::filesystem::create_directories(Katalog / "app");
    std::filesystem::create_directories(Katalog / "post");
    std::filesystem::copy_file(DaneDemo() + "app/tsrk.ors", Katalog / "app/tsrk.ors");
    const TOUArrayOfByte bajty = OUORSBuild(Czlonki, Podpis);
    std::ofstream plik(Katalog / ("post/" + Nazwa + ".ors"), std::ios::binary);
    plik.write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
}

// The folder "app" must exist already.
void ShellTest::ArchiwaPrzejazdow(const std::filesystem::path& Katalog) {
    for (const char* a : {"erp.ors", "erp6.ors", "rasp.ors", "pkata.ors"})
        std::filesystem::copy_file(DaneDemo() + "app/" + a, Katalog / "app" / a);
}

// Copies a demo post and passes each text member to Zmien, which may edit the lines in place. An
// empty Zmien gives an unchanged post. Members keep their order.
void ShellTest::KatalogWariantu(const std::filesystem::path& Katalog, const std::string& Post,
                                const std::function<void(const std::string& Nazwa, TOUArrayOfString& Linie)>& Zmien) {
    std::filesystem::create_directories(Katalog / "app");
    std::filesystem::create_directories(Katalog / "post");
    std::filesystem::create_directories(Katalog / "zapis");
    for (const char* a : {"app/tsrk.ors", "app/ac20.ors", "app/slk.ors", "app/rtel.ors"})
        std::filesystem::copy_file(DaneDemo() + a, Katalog / a);
    ArchiwaPrzejazdow(Katalog);
    const std::string zrodlo = DaneDemo() + "post/" + Post + ".ors";
    TOUArrayOfString nazwy;
    ASSERT_TRUE(OUORSGetFileListFrom(zrodlo, nazwy));
    std::vector<TOUORSMember> czlonki;
    for (const std::string& n : nazwy) {
        TMemoryStream m;
        ASSERT_TRUE(OUORSLoadBinFileFrom(zrodlo, n, m));
        TOUORSMember c;
        c.Name = n;
        c.Data = m.Bytes();
        // A member without a zero byte counts as text, and so does an empty one.
        const bool tekst = std::none_of(c.Data.begin(), c.Data.end(), [](uint8_t b) { return b == 0; });
        if (Zmien && tekst) {
            TOUArrayOfString linie;
            ASSERT_TRUE(LoadResourceText(DaneDemo() + "post", Post + ".ors", n, false, 0, linie));
            const TOUArrayOfString przed = linie;
            Zmien(n, linie);
            // Only a member whose lines changed is rebuilt; the others keep their exact bytes,
            // line endings included.
            if (linie != przed) c = Czlonek(n, linie);
        }
        czlonki.push_back(std::move(c));
    }
    TMemoryStream(OUORSBuild(czlonki, OUORSReadSigFrom(zrodlo))).SaveToFile((Katalog / ("post/" + Post + ".ors")).string());
}

void ShellTest::KatalogDemo(const TempDir& Katalog, const std::string& Ustawienia) {
    std::filesystem::create_directories(Katalog / "app");
    std::filesystem::create_directories(Katalog / "post");
    std::filesystem::copy_file(DaneDemo() + "app/tsrk.ors", Katalog / "app/tsrk.ors");
    std::filesystem::copy_file(DaneDemo() + "post/Jarzebin_E.ors", Katalog / "post/Jarzebin_E.ors");
    // The device archives of the relay desk, of the switchboard window and
    // of the train radio.
    std::filesystem::copy_file(DaneDemo() + "app/ac20.ors", Katalog / "app/ac20.ors");
    std::filesystem::copy_file(DaneDemo() + "app/slk.ors", Katalog / "app/slk.ors");
    std::filesystem::copy_file(DaneDemo() + "app/rtel.ors", Katalog / "app/rtel.ors");
    ArchiwaPrzejazdow(Katalog.Path());
    // The settings file lies beside the program path that Utworz sets. Ustawienia follows the
    // section header as given, so it must bring its own line ends; an empty one leaves the section
    // without entries.
    std::ofstream plik(Katalog / "ORVA-KT.ini", std::ios::binary);
    plik << "[Ustawienia]\r\n" << Ustawienia;
}
