// The shared timetable state of the network mode: "stanroz.tmp" read into the
// timetable when the countdown of running time ends, with its retries, the
// dispatcher support shown or hidden, the re-arming, and the trains' stop
// data taken once from their station areas.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/utils.h"
#include "tests/shell/shell_support.h"

namespace timetable_poll_test {

const int32_t kPoniedzialek = static_cast<int32_t>(EncodeDate(2024, 12, 23));

class TimetablePollTest : public ShellTest {
protected:
    // The demo post with its timetable; then switched to the network mode's
    // poll, which is all this test drives.
    TOknoGlowne& Sesja() {
        widok.OknaNaEkranie = true;
        KatalogDemo(k, "");
        std::filesystem::create_directories(k / "roz");
        std::filesystem::copy_file(DaneDemo() + "roz/Jarzebin.srj", k / "roz/Jarzebin.srj");
        TOknoGlowne& o = UruchomOffline(k.Path());
        o.Kontrolki().cbUKonfigPost = "Jarzebin_E";
        o.FRozklad = "Jarzebin.srj";
        o.NadzorPociagow = true;
        o.AutoOknoSWDR = true;
        GSimDay = kPoniedzialek;
        o.btnUKonfigStartClick();
        o.TrybSieciowy = true;
        o.OdliczanieStanuRJ = 1000;
        return o;
    }
    // The state of the session's timetable with the first train started,
    // as the outside writer would put it.
    static void ZapiszStan(const TOknoGlowne& o, const std::filesystem::path& Plik) {
        TMRJ kopia = *o.FMRJ;
        kopia.UruchomPociag(0, 0, true);
        TOUArrayOfString linie;
        kopia.ZapiszStanTekst(linie, true);
        std::ofstream wy(Plik, std::ios::binary);
        for (const std::string& l : linie) wy << l << "\r\n";
    }
    TORVAForm& OknoSWDR(TOknoGlowne& o) { return *widok.FormaSWDR(*o.FSWDR); }
    std::filesystem::path Plik() const { return k / "stanroz.tmp"; }
    TempDir k;
};

TEST_F(TimetablePollTest, TheCountdownRunsByRealTimeOnlyWhileTheSimulatedTimeRuns) {
    TOknoGlowne& o = Sesja();
    o.OdczytStanuRozkladu(0, 500);
    EXPECT_EQ(o.OdliczanieStanuRJ, 1000);
    o.OdczytStanuRozkladu(10, 400);
    EXPECT_EQ(o.OdliczanieStanuRJ, 600);
    // Outside the network mode nothing runs.
    o.TrybSieciowy = false;
    o.OdczytStanuRozkladu(10, 400);
    EXPECT_EQ(o.OdliczanieStanuRJ, 600);
}

TEST_F(TimetablePollTest, AMissingFileHidesTheWindowAndTheFirstReArmingAddsWholeSeconds) {
    TOknoGlowne& o = Sesja();
    OknoSWDR(o).Show();
    o.OdczytStanuRozkladu(10, 1000);
    EXPECT_FALSE(OknoSWDR(o).IsShowing());
    EXPECT_GE(o.OdliczanieStanuRJ, 60000);
    EXPECT_LE(o.OdliczanieStanuRJ, 69000);
    EXPECT_EQ(o.OdliczanieStanuRJ % 1000, 0);
    EXPECT_FALSE(o.PierwszeLosowanie);
    o.OdczytStanuRozkladu(10, o.OdliczanieStanuRJ);
    EXPECT_EQ(o.OdliczanieStanuRJ, 60000);
    const std::vector<std::string> w = Wpisy("ORVA-KT");
    EXPECT_TRUE(std::none_of(w.begin(), w.end(), [](const std::string& l) { return l.find("stanroz") != std::string::npos; }));
}

TEST_F(TimetablePollTest, TheFileIsReadIntoTheTimetableAndShowsTheDispatcherSupport) {
    TOknoGlowne& o = Sesja();
    ZapiszStan(o, Plik());
    ASSERT_EQ(o.FMRJ->LiczbaPociagow(), 0);
    o.OdczytStanuRozkladu(10, 1000);
    EXPECT_EQ(o.FMRJ->LiczbaPociagow(), 1);
    EXPECT_TRUE(OknoSWDR(o).IsShowing());
    EXPECT_TRUE(o.ObszaryWczytane);
    const std::vector<std::string> w = Wpisy("ORVA-KT");
    EXPECT_EQ(std::count(w.begin(), w.end(), "Odczyt stanroz.tmp"), 1);
    // A text that is not a state leaves the timetable as it was.
    std::ofstream(Plik(), std::ios::binary) << "stanrj 1\r\n00ff\r\n";
    o.OdczytStanuRozkladu(10, o.OdliczanieStanuRJ);
    EXPECT_EQ(o.FMRJ->LiczbaPociagow(), 1);
}

TEST_F(TimetablePollTest, AFileThatCannotBeReadIsTriedFiveTimesAndMayReadOnALaterAttempt) {
    TOknoGlowne& o = Sesja();
    // A folder of that name exists but does not read.
    std::filesystem::create_directory(Plik());
    std::vector<int32_t> przerwy;
    o.FCzekanie = [&](int32_t Ms) { przerwy.push_back(Ms); };
    o.OdczytStanuRozkladu(10, 1000);
    EXPECT_EQ(przerwy, std::vector<int32_t>(4, 100));
    std::vector<std::string> w = Wpisy("ORVA-KT");
    EXPECT_EQ(std::count(w.begin(), w.end(), "WRN! Ponowienie odczytu stanroz.tmp..."), 5);
    EXPECT_EQ(std::count(w.begin(), w.end(), "ERR! Niepowodzenie odczytu stanroz.tmp"), 1);
    EXPECT_EQ(o.FMRJ->LiczbaPociagow(), 0);
    // The writer finishes during the third wait.
    przerwy.clear();
    o.FCzekanie = [&](int32_t Ms) {
        przerwy.push_back(Ms);
        if (przerwy.size() == 3) {
            std::filesystem::remove(Plik());
            ZapiszStan(o, Plik());
        }
    };
    o.OdczytStanuRozkladu(10, o.OdliczanieStanuRJ);
    EXPECT_EQ(przerwy.size(), 3u);
    w = Wpisy("ORVA-KT");
    EXPECT_EQ(std::count(w.begin(), w.end(), "WRN! Ponowienie odczytu stanroz.tmp..."), 8);
    EXPECT_EQ(std::count(w.begin(), w.end(), "Odczyt stanroz.tmp"), 1);
    EXPECT_EQ(o.FMRJ->LiczbaPociagow(), 1);
}

}  // namespace timetable_poll_test
