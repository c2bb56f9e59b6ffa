// The busiest hour of the demo timetable, worked by a whole session from a
// saved start state (tests/shell/support/busy_hour.h), keeps its results:
// every train's appearance, stops, starts and disappearance at the post
// with the end state of the trains must equal, byte for byte, the record
// kept under tests/data/shell, and so must the state the session saves at
// the hour's end. The benchmarks of the session step run the same steps, so
// a speed-up that changes what the session does shows here.
//
// The records are written anew (and the test skipped) when the environment
// variable ORVA_ZAPISZ_WZORCE is set; that is done only when a behaviour
// change is intended. On a difference the run's files are written to the
// working folder with ".nowy" appended.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/resources.h"
#include "tests/shell/shell_support.h"
#include "tests/shell/support/busy_hour.h"

namespace busy_hour_record_test {

std::string Wczytaj(const std::string& Plik)
{
    std::ifstream we(Plik, std::ios::binary);
    std::stringstream ss;
    ss << we.rdbuf();
    return ss.str();
}

// The saved state with the session's folder (a text of the state, after
// its length as four bytes, low byte first) written "<katalog>", so that
// states of runs in different folders compare.
std::string BezKatalogu(std::string Stan, const std::string& Katalog)
{
    const std::string znak = "<katalog>";
    for (std::size_t p = Stan.find(Katalog); p != std::string::npos; p = Stan.find(Katalog, p + znak.size())) {
        Stan.replace(p, Katalog.size(), znak);
        if (p < 4) continue;
        uint32_t n = 0;
        for (int32_t i = 3; i >= 0; --i) n = (n << 8) | static_cast<uint8_t>(Stan[p - 4 + static_cast<std::size_t>(i)]);
        if (n < Katalog.size() || n > Stan.size()) continue;
        n = n - static_cast<uint32_t>(Katalog.size()) + static_cast<uint32_t>(znak.size());
        for (std::size_t i = 0; i < 4; ++i) Stan[p - 4 + i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    }
    return Stan;
}

// Compares the run's text with the kept file (or keeps it). The first line
// that differs is reported; the run's text goes to the folder Wyniki.
void Porownaj(const std::string& Nazwa, const std::string& Teraz, const std::filesystem::path& Wyniki)
{
    const std::string plik = std::string(ORVA_TEST_DATA) + "/shell/" + Nazwa;
    if (std::getenv("ORVA_ZAPISZ_WZORCE") != nullptr) {
        std::ofstream(plik, std::ios::binary) << Teraz;
        GTEST_SKIP() << "record written to " << plik;
    }
    ASSERT_TRUE(std::filesystem::is_regular_file(plik)) << "no record " << plik;
    const std::string wzor = Wczytaj(plik);
    if (wzor == Teraz) return;
    std::ofstream(Wyniki / (Nazwa + ".nowy"), std::ios::binary) << Teraz;
    std::istringstream a(wzor);
    std::istringstream b(Teraz);
    std::string la;
    std::string lb;
    for (int32_t nr = 1;; ++nr) {
        const bool ma = static_cast<bool>(std::getline(a, la));
        const bool mb = static_cast<bool>(std::getline(b, lb));
        if (!ma && !mb) break;
        if (!ma || !mb || la != lb) {
            FAIL() << Nazwa << " differs at line " << nr << ":\n kept: " << (ma ? la : "(end)")
                   << "\n  now: " << (mb ? lb : "(end)") << "\n(the run's file is " << Nazwa << ".nowy)";
        }
    }
    FAIL() << Nazwa << " differs";
}

class BusyHourRecordTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        wyniki = std::filesystem::current_path();
        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.5; });
    }
    TempDir k{"godzina"};
    // The folder the test started in (the session moves to its own).
    std::filesystem::path wyniki;
};

TEST_F(BusyHourRecordTest, TheBusiestHourOfTheDemoTimetableKeepsItsRecordAndEndState)
{
    busy_hour::PrzygotujKatalog(DaneDemo(), k.Path());
    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(k.Path() + "/roz", "", busy_hour::kRozklad, false, 1, linie));
    TMRJ rj;
    rj.WczytajPlik(linie);
    const double godzina = busy_hour::NajruchliwszaGodzina(rj, busy_hour::kNazwaPostu);

    tick = busy_hour::kTickPierwszej;
    ASSERT_TRUE(busy_hour::ZapiszStanPrzed(Uruchom(k.Path(), {}), godzina, tick));
    okno.reset();
    OUORSCloseAll();

    tick = busy_hour::kTickGodziny;
    TOknoGlowne& o = Uruchom(k.Path(), {});
    ASSERT_TRUE(busy_hour::StartZPanelu(o, busy_hour::WpisStartu(godzina)));
    ASSERT_EQ(o.FStanPocz, busy_hour::PlikStanu(godzina)) << "the start state offered for the hour";
    ASSERT_NEAR(o.FSRK->Czas(), godzina, 1e-9) << "the start state's time";
    ASSERT_TRUE(o.NadzorPociagow);
    o.FSRK->FOstatniTick = tick;
    busy_hour::UstawPrace(o);
    busy_hour::TZapisGodziny zapis;
    for (int32_t i = 0; i < busy_hour::kKrokiGodziny; ++i) {
        busy_hour::Krok(o, tick);
        busy_hour::Dyzurny(o);
        zapis.Po(o);
    }
    zapis.Koniec(o);
    EXPECT_NEAR(o.FSRK->Czas(), godzina + 1.0 / 24, 1e-6);
    // The neighbouring stations sent the hour's timetable trains in, and
    // one ran up to a signal.
    for (const char* p : {" 31105 pojawia się", " 31106 pojawia się", " staje\n"})
        EXPECT_NE(zapis.Tekst.find(p), std::string::npos) << p << "\n" << zapis.Tekst;

    const std::string stan = k.Path() + "/koniec.sav";
    o.ZapiszPlikStanu(stan);
    Porownaj("busy_hour_record.txt", zapis.Tekst, wyniki);
    Porownaj("busy_hour_end.sav", BezKatalogu(Wczytaj(stan), k.Path()), wyniki);
}

}  // namespace busy_hour_record_test
