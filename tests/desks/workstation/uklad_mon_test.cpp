// The ".mon" layout file: the reader's lines with the bitmap and zoom
// carried forward, the first "r" as the register window, the EB300 options;
// the picture and window tables' numbering and kind rules, the sizes, the
// clamping to the desktop, the modes and captions; the missing-field error.

#include "desks/workstation/uklad_mon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace uklad_mon_test {

namespace {

// A single 1920 x 1080 screen, menu bars of 20 pixels.
const TEkranMon kEkran{TRect{0, 0, 1920, 1080}, 20};

// The tables a workstation of that kind builds from the lines.
struct TUklad {
    std::vector<TObrazMon> Obrazy;
    std::vector<TOknoMon> Okna;
    std::vector<TZmianaOknaMon> Zmiany;
};

TUklad Czytaj(const TOUArrayOfString& Linie, TRodzajStanowiska Rodzaj = TRodzajStanowiska::EB3,
              const TEkranMon& Ekran = kEkran)
{
    TUklad u;
    TObslugaMon o;
    o.UstawObraz = [&u](int32_t n, const std::string& Nazwa, float x, float y, float z) {
        UstawObrazMon(u.Obrazy, n, TObrazMon{Nazwa, x, y, z});
    };
    o.UstawOkno = [&](const TLiniaOknaMon& l) { u.Zmiany.push_back(UstawOknoMon(u.Okna, l, Rodzaj, Ekran)); };
    CzytajMon(Linie, Rodzaj, o);
    return u;
}

TEST(MonFile, BmpAffectsOnlyTheLinesAfterIt)
{
    const TUklad u = Czytaj({"obraz 0 Caly 10 20", "okno 0 0 0 800 600 O 0", "bmp 1600 900 2,5",
                             "obraz 1 Pol 5.5 -3", "okno 1 0 0 800 600 O 1", "okno 2 0 0 800 600 O r"});
    ASSERT_EQ(u.Obrazy.size(), 2u);
    EXPECT_EQ(u.Obrazy[0], (TObrazMon{"Caly", 10.0f, 20.0f, 1.0f}));
    EXPECT_EQ(u.Obrazy[1], (TObrazMon{"Pol", 5.5f, -3.0f, 2.5f}));
    ASSERT_EQ(u.Okna.size(), 3u);
    EXPECT_EQ(u.Okna[0].BmpSzer, 1024);
    EXPECT_EQ(u.Okna[0].BmpWys, 768);
    EXPECT_EQ(u.Okna[1].BmpSzer, 1600);
    EXPECT_EQ(u.Okna[1].BmpWys, 900);
    EXPECT_EQ(u.Okna[2].Obraz, -1);
}

TEST(MonFile, PicturesAreNumberedInTheOrderOfTheirFirstDefinition)
{
    const TUklad u = Czytaj({"obraz 0 A 1 1", "obraz 2 Z 9 9", "obraz 1 B 2 2", "obraz -1 Z 9 9", "obraz 0 C 3 3",
                             "obraz x D 4 4"});
    ASSERT_EQ(u.Obrazy.size(), 2u);
    // "x" reads 0: it replaces picture 0 once more.
    EXPECT_EQ(u.Obrazy[0].Nazwa, "D");
    EXPECT_EQ(u.Obrazy[1].Nazwa, "B");
}

TEST(MonFile, WindowNumbersCreateUpdateOrChangeNothing)
{
    const TUklad u = Czytaj({"okno 0 10 10 800 600 O 0", "okno 1 20 20 800 600 O 1", "okno 3 0 0 100 100 O 0",
                             "okno -1 0 0 100 100 O 0", "okno 1 30 40 640 480 F 1"});
    ASSERT_EQ(u.Okna.size(), 2u);
    EXPECT_EQ(u.Zmiany, (std::vector<TZmianaOknaMon>{TZmianaOknaMon::Nowe, TZmianaOknaMon::Nowe,
                                                     TZmianaOknaMon::Brak, TZmianaOknaMon::Brak,
                                                     TZmianaOknaMon::Zmienione}));
    EXPECT_EQ(u.Okna[1].X, 30);
    EXPECT_EQ(u.Okna[1].Y, 40);
    EXPECT_EQ(u.Okna[1].Szer, 640);
    EXPECT_EQ(u.Okna[1].Tryb, "F");
    EXPECT_TRUE(u.Okna[1].BezRamki);
    // The caption stays the one of its making.
    EXPECT_EQ(u.Okna[1].Podpis, "EbiScreen (2)");
}

TEST(MonFile, OnlyTheFirstRIsTheRegisterWindowAndKindsStay)
{
    const TOUArrayOfString linie = {"okno 0 0 0 800 600 O 1", "okno 1 0 0 800 600 O R", "okno 2 0 0 800 600 O r",
                                    "okno 1 0 0 800 600 O 2", "okno 0 0 0 800 600 O -1"};
    for (TRodzajStanowiska r : {TRodzajStanowiska::EB3, TRodzajStanowiska::C900}) {
        const TUklad u = Czytaj(linie, r);
        ASSERT_EQ(u.Okna.size(), 3u);
        // The register window stays one; a picture window asked for the
        // register keeps its picture; a second "r" reads picture 0.
        EXPECT_EQ(u.Okna[1].Obraz, -1);
        EXPECT_EQ(u.Okna[0].Obraz, 1);
        EXPECT_EQ(u.Okna[2].Obraz, 0);
    }
    // EB300 reads integers ("r" is 0) and stores every update's picture.
    const TUklad e = Czytaj(linie, TRodzajStanowiska::EB300);
    EXPECT_EQ(e.Okna[1].Obraz, 2);
    EXPECT_EQ(e.Okna[0].Obraz, -1);
    EXPECT_EQ(e.Okna[2].Obraz, 0);
    EXPECT_EQ(e.Okna[0].Podpis, "EbiScreen (2)");
}

TEST(MonFile, CaptionsByKindAndPicture)
{
    EXPECT_EQ(PodpisOknaMon(TRodzajStanowiska::EB3, -1), "EbiScreen (rej.)");
    EXPECT_EQ(PodpisOknaMon(TRodzajStanowiska::EB300, 0), "EbiScreen");
    EXPECT_EQ(PodpisOknaMon(TRodzajStanowiska::EB3, 2), "EbiScreen (3)");
    EXPECT_EQ(PodpisOknaMon(TRodzajStanowiska::C900, -1), "C900 (rej.)");
    EXPECT_EQ(PodpisOknaMon(TRodzajStanowiska::C900, 0), "C900");
    EXPECT_EQ(PodpisOknaMon(TRodzajStanowiska::C900, 1), "C900 (2)");
}

TEST(MonFile, SizesModesAndClampingToTheDesktop)
{
    struct Przypadek {
        const char* Linia;
        int32_t X, Y, Szer, Wys;
        const char* Tryb;
        const char* TrybEB300;
        bool Wysrodkuj;
    };
    const Przypadek przypadki[] = {
        // -1 sizes give 1024 x 768 and an ordinary frame; centred. The
        // EB300 turns only a frameless mode ordinary, the others every mode
        // but the frameless one.
        {"okno 0 -1 -1 -1 600 F", 0, 0, 1024, 768, "F", "O", true},
        {"okno 0 -1 -1 800 -1 x", 0, 0, 1024, 768, "O", "X", true},
        // Lower case is upper-cased.
        {"okno 0 100 100 800 600 f", 100, 100, 800, 600, "F", "F", false},
        {"okno 0 100 100 800 600 m", 100, 100, 800, 600, "M", "M", false},
        // Past the right edge: moved back, the mode ordinary unless "F".
        {"okno 0 1500 0 1024 768 M", 896, 0, 1024, 768, "O", "M", false},
        {"okno 0 1500 0 1024 768 F", 896, 0, 1024, 768, "F", "O", false},
        // Wider than the desktop: the left edge wins; then the top.
        {"okno 0 10 -50 2000 2000 M", 0, 0, 2000, 2000, "O", "M", false},
        {"okno 0 -5 900 800 600 M", 0, 480, 800, 600, "O", "M", false},
        // x -1 alone is a position.
        {"okno 0 -1 50 800 600 M", 0, 50, 800, 600, "O", "M", false},
        {"okno 0 -1 50 800 600 F", 0, 50, 800, 600, "F", "O", false},
    };
    for (const Przypadek& p : przypadki) {
        for (TRodzajStanowiska r : {TRodzajStanowiska::EB3, TRodzajStanowiska::EB300}) {
            const TUklad u = Czytaj({std::string(p.Linia) + " 0"}, r);
            ASSERT_EQ(u.Okna.size(), 1u) << p.Linia;
            const TOknoMon& o = u.Okna[0];
            EXPECT_EQ(o.Wysrodkuj, p.Wysrodkuj) << p.Linia;
            if (!p.Wysrodkuj) {
                EXPECT_EQ(o.X, p.X) << p.Linia;
                EXPECT_EQ(o.Y, p.Y) << p.Linia;
            }
            EXPECT_EQ(o.Szer, p.Szer) << p.Linia;
            // The EB3 window's menu bar comes off its client height.
            EXPECT_EQ(o.Wys, r == TRodzajStanowiska::EB3 ? p.Wys - 20 : p.Wys) << p.Linia;
            const std::string tryb = r == TRodzajStanowiska::EB300 ? p.TrybEB300 : p.Tryb;
            EXPECT_EQ(o.Tryb, tryb) << p.Linia;
            EXPECT_EQ(o.BezRamki, tryb == "F") << p.Linia;
        }
    }
    // A desktop of two screens side by side keeps the window where it is.
    const TUklad d = Czytaj({"okno 0 1500 0 1024 768 M 0"}, TRodzajStanowiska::C900, {TRect{0, 0, 3840, 1080}, 0});
    EXPECT_EQ(d.Okna[0].X, 1500);
    EXPECT_EQ(d.Okna[0].Tryb, "M");
}

TEST(MonFile, TheEB300OptionsField)
{
    const TUklad u = Czytaj({"okno 0 0 0 800 600 O 0", "okno 1 0 0 800 600 O 0 ZA", "okno 2 0 0 800 600 O 0 p"},
                            TRodzajStanowiska::EB300);
    EXPECT_EQ(u.Okna[0].Opcje, "");
    EXPECT_EQ(u.Okna[1].Opcje, "ZA");
    EXPECT_EQ(OpcjeOknaEB300(0, u.Okna[0].Opcje), "SZA");
    EXPECT_EQ(OpcjeOknaEB300(2, ""), "S");
    EXPECT_EQ(OpcjeOknaEB300(2, u.Okna[2].Opcje), "p");
    // The other kinds read no ninth field.
    EXPECT_EQ(Czytaj({"okno 0 0 0 800 600 O 0 ZA"}).Okna[0].Opcje, "");
}

TEST(MonFile, OtherKeywordsAreIgnoredAndMissingFieldsRaise)
{
    // Keywords compare with exact case; numbers that are none read 0.
    const TUklad u = Czytaj({"// okno 0 0 0 800 600 O 0", "BMP 10 10 3", "Okno 0 0 0 800 600 O 0",
                             "bmp a b c", "okno 0 0 0 800 600 O 0"});
    ASSERT_EQ(u.Okna.size(), 1u);
    EXPECT_EQ(u.Okna[0].BmpSzer, 0);
    EXPECT_EQ(u.Okna[0].BmpWys, 0);
    for (const char* zla : {"", "   ", "okno 0 0 0 800 600 O", "obraz 0 A 1", "bmp 1024 768"}) {
        try {
            Czytaj({"okno 0 0 0 800 600 O 0", zla});
            ADD_FAILURE() << "no error for \"" << zla << "\"";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()).rfind("TORVATextFileLineReader._Read: ", 0), 0u) << e.what();
        }
    }
}

}  // namespace

}  // namespace uklad_mon_test
