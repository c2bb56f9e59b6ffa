// The switchboard window's model: the ".slk" file and its grid, the lines'
// states and colours, the step's timers, blink and ring sound, the tags,
// the layout and the saved state.

#include <gtest/gtest.h>

#include <cstdint>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/stream.h"
#include "core/utils.h"
#include "telephony/centralka_slk.h"
#include "tests/support/temp_dir.h"

namespace centralka_slk_test {

// Two lines and a nameless one, in the first column.
const TOUArrayOfString kPlik = {"opis Jarzębin", "lacze LO Olszanka 0 0", "lacze LB \"Brzezie&br;szlak\" 0 1",
                                "lacze \"\" Rezerwa 0 2", "lacze LD Dalekie 1 0"};

struct TZdarzenie {
    std::string Rodzaj;
    int32_t n;
    bool b;
    bool operator==(const TZdarzenie&) const = default;
};

class CentralkaSLKTest : public ::testing::Test {
protected:
    void SetUp() override {
        c.UtworzOkno("", 0, true, true, true, true, false);
        c.WczytajKonfig(kPlik);
        c.OnPolaczenie = [this](TCentralkaLacza*, int32_t n, bool pol) { zdarzenia.push_back({"pol", n, pol}); };
        c.OnWywolanie = [this](TCentralkaLacza*, int32_t n, bool wyw) { zdarzenia.push_back({"wyw", n, wyw}); };
        // A running simulation: simulated time advances.
        Krok(10);
    }
    void TearDown() override { SoundPlayHook = nullptr; }
    // A step of Ms simulated (and real) milliseconds.
    void Krok(int32_t Ms) {
        czas += Ms / 86400000.0;
        c.Krok(Ms, Ms, czas);
    }
    TColor Kolor(int32_t i) const { return c.Lacza()[static_cast<std::size_t>(i)].KolorPanelu; }

    TCentralkaSLK c;
    std::vector<TZdarzenie> zdarzenia;
    // 10:00:00.000 of day 0.
    double czas = 10.0 / 24;
};

TEST_F(CentralkaSLKTest, TheFileFillsAtLeastTheDefaultGridAndKeepsOnlyDefinedLinesCounted) {
    // Columns 0 and 1, rows 0 to 2: still 4 x 7 cells, 4 line keys and 24
    // empty ones.
    EXPECT_EQ(c.Kolumny(), 4);
    EXPECT_EQ(c.Wiersze(), 7);
    ASSERT_EQ(c.Lacza().size(), 28u);
    // The nameless line in third place ends the count; the fourth line is
    // still named.
    EXPECT_EQ(c.LiczbaLaczy(), 2);
    EXPECT_EQ(c.NazwaLacza(3), "LD");
    EXPECT_EQ(c.NazwaLacza(2), "");
    EXPECT_EQ(c.NrLacza("LB"), 1);
    EXPECT_EQ(c.NrLacza("lb"), -1);
    EXPECT_EQ(c.NrLacza(""), -1);
    // The nameless key shows its description and reacts to nothing.
    EXPECT_EQ(c.Lacza()[2].Opis1, "Rezerwa");
    c.PrzyciskLacza(2);
    EXPECT_TRUE(zdarzenia.empty());
    // A description with a break: two labels, one line of text.
    EXPECT_EQ(c.Lacza()[1].Opis1, "Brzezie");
    EXPECT_EQ(c.Lacza()[1].Opis2, "szlak");
    EXPECT_EQ(c.OpisLacza(1), "Brzezie szlak");
    // The empty keys follow, columns outermost, and have no labels.
    EXPECT_EQ(c.Lacza()[4].Kolumna, 0);
    EXPECT_EQ(c.Lacza()[4].Wiersz, 3);
    EXPECT_FALSE(c.Lacza()[4].MaOpis);
    EXPECT_EQ(c.Lacza()[4].KolorPanelu, c.KolorTla());
}

TEST(CentralkaSLKPlik, SkipsRepeatedNamesOccupiedCellsAndCellsBeyondTheLimit) {
    TCentralkaSLK c;
    c.UtworzOkno("", 0, true, false, false, false, false);
    c.WczytajKonfig({"lacze A a 0 0", "lacze A b 1 1", "lacze B c 0 0", "lacze C d x y", "lacze D e 2 0",
                     "// lacze E f 3 0", "lacze F g 64 0", "lacze G h 0 -1", "lacze H i 0 100000"});
    // "C" at a cell that is no number counts as 0, 0, which is taken.
    EXPECT_EQ(c.NrLacza("A"), 0);
    EXPECT_EQ(c.NrLacza("B"), -1);
    EXPECT_EQ(c.NrLacza("C"), -1);
    EXPECT_EQ(c.NrLacza("D"), 1);
    EXPECT_EQ(c.NrLacza("E"), -1);
    // A cell beyond 63 would fill the grid with millions of keys.
    EXPECT_EQ(c.NrLacza("F"), -1);
    EXPECT_EQ(c.NrLacza("G"), -1);
    EXPECT_EQ(c.NrLacza("H"), -1);
    // The skipped "A" at (1, 1) grew nothing beyond the default grid.
    EXPECT_EQ(c.Kolumny(), 4);
    EXPECT_EQ(c.Lacza().size(), 28u);
}

TEST(CentralkaSLKPlik, LinesMissingTheirFieldsRaiseTheReadersError) {
    const std::vector<std::pair<bool, TOUArrayOfString>> przypadki = {
        {true, {""}},                   // no field at all
        {true, {"lacze A opis 0"}},     // four fields
        {false, {"opis"}},              // full window: the text is missing
    };
    for (const auto& [uproszczone, linie] : przypadki) {
        TCentralkaSLK c;
        c.UtworzOkno("", 0, uproszczone, false, false, false, false);
        EXPECT_THROW(c.WczytajKonfig(linie), EORVAError) << linie[0];
    }
    // The simplified window ignores "opis" altogether.
    TCentralkaSLK c;
    c.UtworzOkno("", 0, true, false, false, false, false);
    EXPECT_NO_THROW(c.WczytajKonfig({"opis"}));
}

TEST(CentralkaSLKPlik, TheFullWindowShowsTheDescriptionOnItsFirstSelector) {
    TCentralkaSLK c;
    c.WczytajKonfig(kPlik);
    ASSERT_TRUE(c.Zbudowane());
    EXPECT_FALSE(c.Uproszczone());
    ASSERT_EQ(c.Wybieraki().size(), 2u);
    EXPECT_EQ(c.Wybieraki()[0].Podpis, "Jarzębin");
    EXPECT_EQ(c.Wybieraki()[1].Podpis, "Ustawienia");
    ASSERT_EQ(c.Przyciski().size(), 6u);
    EXPECT_EQ(c.Przyciski()[1].Podpis, "Rozłącz wszystkie");
}

TEST_F(CentralkaSLKTest, CallingOutIsYellowForTwoSimulatedSecondsThenGreen) {
    c.PrzyciskLacza(0);
    EXPECT_EQ(zdarzenia, (std::vector<TZdarzenie>{{"pol", 0, true}, {"wyw", 0, false}}));
    EXPECT_EQ(Kolor(0), SLKZolty);
    Krok(1990);
    EXPECT_EQ(Kolor(0), SLKZolty);
    Krok(10);
    EXPECT_EQ(Kolor(0), SLKZielony);
    EXPECT_EQ(c.Lacza()[0].TekstCzasu, "0:02 s");
    // A second click releases it.
    c.PrzyciskLacza(0);
    EXPECT_EQ(zdarzenia.back(), (TZdarzenie{"pol", 0, false}));
    EXPECT_EQ(Kolor(0), c.KolorBezczynny());
}

TEST_F(CentralkaSLKTest, AFarEndPresentIsConnectedAtOnceAndItsLeavingReleases) {
    c.StanZdalny(1, true);
    c.PrzyciskLacza(1);
    EXPECT_EQ(Kolor(1), SLKZielony);
    c.StanZdalny(1, false);
    EXPECT_EQ(zdarzenia.back(), (TZdarzenie{"pol", 1, false}));
    EXPECT_FALSE(c.Lacza()[1].Polaczone);
    EXPECT_EQ(Kolor(1), c.KolorBezczynny());
}

TEST_F(CentralkaSLKTest, OneConnectionAtATimeAndNoCallOutWhileTheSimulationStands) {
    c.PrzyciskLacza(0);
    zdarzenia.clear();
    c.PrzyciskLacza(1);
    EXPECT_TRUE(zdarzenia.empty());
    c.PrzyciskLacza(0);
    zdarzenia.clear();
    // Stopped: simulated time stands while real time runs.
    c.Krok(0, 50, czas);
    c.PrzyciskLacza(1);
    EXPECT_TRUE(zdarzenia.empty());
    // A ringing key is answered all the same.
    c.Wywolaj(1, false);
    c.PrzyciskLacza(1);
    EXPECT_EQ(zdarzenia, (std::vector<TZdarzenie>{{"pol", 1, true}}));
    EXPECT_EQ(Kolor(1), SLKZielony);
}

TEST_F(CentralkaSLKTest, RingingBlinksRedAndGreyByHalfSecondsAndAMissedCallStaysGrey) {
    c.Wywolaj(0, false);
    // 10:00:00.010
    EXPECT_EQ(Kolor(0), SLKCzerwony);
    Krok(490);
    EXPECT_EQ(Kolor(0), SLKSzary);
    Krok(500);
    EXPECT_EQ(Kolor(0), SLKCzerwony);
    c.StanZdalny(0, false);
    EXPECT_TRUE(c.Lacza()[0].Nieodebrane);
    Krok(500);
    Krok(500);
    EXPECT_EQ(Kolor(0), SLKSzary);
    // A new call rings as usual; a connection clears the mark.
    c.Wywolaj(0, false);
    c.PrzyciskLacza(0);
    Krok(10);
    EXPECT_FALSE(c.Lacza()[0].Nieodebrane);
    EXPECT_EQ(Kolor(0), SLKZielony);
}

TEST_F(CentralkaSLKTest, TheRingSoundsWhileALineRingsAndNoneIsConnected) {
    std::vector<std::pair<std::string, bool>> dzwieki;
    SoundPlayHook = [&](const std::string& Nazwa, int32_t, const void*, bool On) { dzwieki.emplace_back(Nazwa, On); };
    c.Wywolaj(0, false);
    Krok(10);
    c.PrzyciskLacza(1);
    Krok(10);
    c.PrzyciskLacza(1);
    Krok(10);
    using D = std::pair<std::string, bool>;
    EXPECT_EQ(dzwieki, (std::vector<D>{{"slk", true}, {"slk", false}, {"slk", true}}));
}

TEST_F(CentralkaSLKTest, TheHookSwitchAnswersOnlyASingleRingingLineAndReleasesEveryConnected) {
    c.Wywolaj(0, false);
    c.Wywolaj(1, false);
    c.Widelki(true);
    EXPECT_TRUE(zdarzenia.empty());
    c.StanZdalny(1, false);
    c.Widelki(true);
    EXPECT_EQ(zdarzenia, (std::vector<TZdarzenie>{{"pol", 0, true}}));
    c.Widelki(false);
    EXPECT_EQ(zdarzenia.back(), (TZdarzenie{"pol", 0, false}));
}

TEST_F(CentralkaSLKTest, ReleaseAllWithoutAConnectionReportsLineMinusOne) {
    c.PrzyciskPaska(1);
    EXPECT_EQ(zdarzenia, (std::vector<TZdarzenie>{{"pol", -1, false}}));
    zdarzenia.clear();
    c.PrzyciskLacza(0);
    zdarzenia.clear();
    c.PrzyciskPaska(1);
    EXPECT_EQ(zdarzenia, (std::vector<TZdarzenie>{{"pol", 0, false}}));
    // The other buttons do nothing.
    for (int32_t t : {0, 2, 3, 4, 5}) c.PrzyciskPaska(t);
    EXPECT_EQ(zdarzenia.size(), 1u);
}

TEST_F(CentralkaSLKTest, TheTimerCountsMinutesAndSecondsAndKeepsTheLastCall) {
    c.StanZdalny(0, true);
    c.PrzyciskLacza(0);
    EXPECT_EQ(c.Lacza()[0].TekstCzasu, "0:00 s");
    for (int i = 0; i < 65; ++i) Krok(1000);
    EXPECT_EQ(c.Lacza()[0].TekstCzasu, "1:05 s");
    for (int i = 0; i < 534; ++i) Krok(1000);
    EXPECT_EQ(c.Lacza()[0].TekstCzasu, "9:59 s");
    Krok(1000);
    EXPECT_EQ(c.Lacza()[0].TekstCzasu, "10:00 s");
    c.PrzyciskLacza(0);
    Krok(1000);
    EXPECT_EQ(c.Lacza()[0].TekstCzasu, "10:00 s");
    EXPECT_EQ(c.Lacza()[0].CzasRozmowy, 0);
    c.PrzyciskLacza(0);
    Krok(1000);
    EXPECT_EQ(c.Lacza()[0].TekstCzasu, "0:01 s");
}

// A call's time read from a state at the largest count stays there while
// the call goes on, and its text follows it.
TEST(CentralkaSLKCzas, ACallTimeAtTheLargestCountStaysThereWhileTheCallGoesOn) {
    TCentralkaSLK c;
    c.UtworzOkno("", 0, true, false, true, false, false);
    c.WczytajKonfig({"lacze A a 0 0"});
    // The simulation runs: the key connects the line.
    c.Krok(10, 10, 0.5);
    c.StanZdalny(0, true);
    c.PrzyciskLacza(0);
    c.Krok(1000, 1000, 0.5);
    ASSERT_TRUE(c.Lacza()[0].Polaczone);
    TMemoryStream s;
    c.ZapisStanu(s);
    // The line's time is the integer before its time text, the record's last.
    std::vector<uint8_t> b = s.Bytes();
    const std::size_t poz = b.size() - 4 - c.Lacza()[0].TekstCzasu.size() - 4;
    for (std::size_t k = 0; k < 4; ++k) b[poz + k] = k == 3 ? 0x7F : 0xFF;
    TMemoryStream duzy(b);
    ASSERT_TRUE(c.OdczytStanu(duzy));
    ASSERT_EQ(c.Lacza()[0].CzasRozmowy, INT32_MAX);
    c.Krok(500, 500, 0.5);
    EXPECT_EQ(c.Lacza()[0].CzasRozmowy, INT32_MAX);
    EXPECT_EQ(c.Lacza()[0].TekstCzasu, "35791:23 s");
}

TEST_F(CentralkaSLKTest, ATagIsARedFrameRoundTheStateColourAndTheSameChoiceRemovesIt) {
    // Not while the simulation stands, and only for the right button.
    c.Krok(0, 50, czas);
    c.MenuTabliczek(0, true);
    EXPECT_EQ(c.LiniaMenu(), -1);
    Krok(10);
    c.MenuTabliczek(0, false);
    EXPECT_EQ(c.LiniaMenu(), -1);
    c.MenuTabliczek(0, true);
    ASSERT_EQ(c.LiniaMenu(), 0);
    c.WybierzTabliczke(2);
    EXPECT_EQ(c.Lacza()[0].Tabliczka, "Tor szlakowy zajęty");
    EXPECT_EQ(Kolor(0), SLKCzerwony);
    EXPECT_EQ(c.Lacza()[0].KolorTabliczki, c.KolorBezczynny());
    c.WybierzTabliczke(2);
    EXPECT_EQ(c.Lacza()[0].Tabliczka, "");
    EXPECT_EQ(Kolor(0), c.KolorBezczynny());
}

TEST(CentralkaSLKKolory, TheSchemeFollowsTheButtonTextColour) {
    SLKPlatforma().KolorTekstuPrzyciskow = [] { return RGBToColor(0, 0, 0); };
    TCentralkaSLK jasny;
    SLKPlatforma().KolorTekstuPrzyciskow = [] { return RGBToColor(220, 220, 220); };
    TCentralkaSLK ciemny;
    SLKPlatforma().KolorTekstuPrzyciskow = nullptr;
    EXPECT_EQ(jasny.KolorBezczynny(), RGBToColor(255, 255, 255));
    EXPECT_EQ(jasny.KolorTla(), RGBToColor(192, 192, 192));
    EXPECT_EQ(ciemny.KolorBezczynny(), RGBToColor(64, 64, 64));
    EXPECT_EQ(ciemny.KolorTla(), RGBToColor(32, 32, 32));
}

TEST(CentralkaSLKUklad, KeysFillTheGridAndTheToolbarSharesTheWidthByWeight) {
    TCentralkaSLK u;
    u.UtworzOkno("", 0, true, true, false, false, false);
    u.WczytajKonfig({"lacze A a 0 0", "lacze B b 3 6"});
    u.ZmienRozmiar(400, 300);
    // x(c) = round(c / 4 * 392 + 6), y(r) = round(r / 7 * 273 + 6), less
    // the gap of 4.
    EXPECT_EQ(u.Lacza()[0].Panel, (TObszarTel{6, 6, 94, 35}));
    EXPECT_EQ(u.Lacza()[1].Panel, (TObszarTel{300, 240, 94, 35}));
    // Tag inset round(400 / 128) = 3.
    EXPECT_EQ(u.Lacza()[0].KsztaltTabliczki, (TObszarTel{3, 3, 88, 29}));

    TCentralkaSLK p;
    p.WczytajKonfig({"lacze A a 0 0"});
    p.ZmienRozmiar(800, 600);
    // Widths round(592 * weight / 80); the last one flush right.
    std::vector<int32_t> lewe;
    std::vector<int32_t> szer;
    for (const TSLKPrzycisk& b : p.Przyciski()) {
        lewe.push_back(b.Obszar.Lewo);
        szer.push_back(b.Obszar.Szer);
    }
    EXPECT_EQ(szer, (std::vector<int32_t>{96, 96, 96, 67, 96, 141}));
    EXPECT_EQ(lewe, (std::vector<int32_t>{0, 96, 192, 288, 355, 659}));
    // The short caption up to 96 pixels, the long one from 106, unchanged
    // between.
    const std::vector<std::pair<int32_t, const char*>> podpisy = {{800, "Rozł. wsz."},
                                                                  {850, "Rozł. wsz."},
                                                                  {860, "Rozłącz wszystkie"},
                                                                  {840, "Rozłącz wszystkie"},
                                                                  {800, "Rozł. wsz."}};
    for (const auto& [w, podpis] : podpisy) {
        p.ZmienRozmiar(w, 600);
        EXPECT_EQ(p.Przyciski()[1].Pokazany, podpis) << w;
    }
    // The full window's key area: left column round(0.2 W), top band 87.
    EXPECT_EQ(p.Lacza()[0].Panel.Lewo, 166);
    EXPECT_EQ(p.Lacza()[0].Panel.Gora, 93);
}

TEST(CentralkaSLKData, TheFullWindowShowsTheDateAndTheClock) {
    TCentralkaSLK c;
    // Monday 7 October 2024.
    const int32_t dzien = static_cast<int32_t>(EncodeDate(2024, 10, 7));
    c.UtworzOkno("", dzien, false, true, true, false, false);
    c.WczytajKonfig({"lacze A a 0 0"});
    EXPECT_TRUE(c.DataWidoczna());
    EXPECT_TRUE(c.ZegarWidoczny());
    c.Krok(10, 10, 1.5);
    EXPECT_EQ(c.TekstDaty(), "Wtorek, 8 Października 2024");
    EXPECT_EQ(c.TekstZegara(), "12:00:00");
    c.UstawDzien(0);
    EXPECT_FALSE(c.DataWidoczna());
    EXPECT_TRUE(c.ZegarWidoczny());
}

TEST_F(CentralkaSLKTest, TheStateRoundTripsAndAnotherFormOrABrokenStreamChangesNothing) {
    c.StanZdalny(0, true);
    c.PrzyciskLacza(0);
    Krok(5000);
    c.MenuTabliczek(1, true);
    c.WybierzTabliczke(8);
    TMemoryStream s;
    c.ZapisStanu(s);

    TCentralkaSLK d;
    d.UtworzOkno("", 0, true, true, true, true, false);
    d.WczytajKonfig(kPlik);
    s.SetPosition(0);
    EXPECT_TRUE(d.OdczytStanu(s));
    EXPECT_TRUE(d.Lacza()[0].Polaczone);
    EXPECT_TRUE(d.Lacza()[0].ZdalnyObecny);
    EXPECT_EQ(d.Lacza()[0].CzasRozmowy, 5000);
    EXPECT_EQ(d.Lacza()[0].TekstCzasu, "0:05 s");
    EXPECT_EQ(d.Lacza()[0].KolorPanelu, SLKZielony);
    EXPECT_EQ(d.Lacza()[1].Tabliczka, "Telefoniczne zapowiadanie");

    // The full window's state says "2", the simplified one expects "utc2".
    TCentralkaSLK pelna;
    pelna.WczytajKonfig(kPlik);
    TMemoryStream sp;
    pelna.ZapisStanu(sp);
    sp.SetPosition(0);
    try {
        d.OdczytStanu(sp);
        FAIL();
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TCentralkaSLK.OdczytStanu: niezgodny plik lub konfiguracja");
    }
    // Cut short in the second line's record: nothing changes.
    TCentralkaSLK e;
    e.UtworzOkno("", 0, true, true, true, true, false);
    e.WczytajKonfig(kPlik);
    TMemoryStream krotki(std::vector<uint8_t>(s.Bytes().begin(), s.Bytes().end() - 3));
    try {
        e.OdczytStanu(krotki);
        FAIL();
    } catch (const EORVAError& blad) {
        EXPECT_STREQ(blad.what(), "TCentralkaSLK.OdczytStanu: błąd odczytu stanu");
    }
    EXPECT_FALSE(e.Lacza()[0].Polaczone);
    EXPECT_EQ(e.Lacza()[0].TekstCzasu, "0:00 s");
}

TEST(CentralkaSLKArchiwum, ArchivesOnlyWantTheSignedDeviceArchive) {
    TempDir k;
    const bool bylo = OUORSArchiveOnly;
    OUORSArchiveOnly = true;
    const std::string folder = k.Path() + "/app";
    std::filesystem::create_directories(folder);
    const auto blad = [&] {
        TCentralkaSLK c;
        try {
            c.UtworzOkno(folder, 0, false, true, true, true, true);
        } catch (const EORVAError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(blad(), "Brak pliku " + folder + "/slk.ors");
    const auto zapisz = [&](const std::string& Podpis) {
        const TOUArrayOfByte b = OUORSBuild({{"slk.wav", {1, 2, 3}}}, Podpis);
        std::ofstream(folder + "/slk.ors", std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    };
    zapisz("RTEL/ORVA-KT");
    EXPECT_EQ(blad(), "Niepoprawny plik " + folder + "/slk.ors");
    zapisz("SLK/ORVA-KT");
    EXPECT_EQ(blad(), "");
    OUORSArchiveOnly = bylo;
}

}  // namespace centralka_slk_test
