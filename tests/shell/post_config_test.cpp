// The post configuration reader over its keyword lines.

#include <gtest/gtest.h>

#include <string>

#include "tests/shell/shell_support.h"

namespace post_config_test {

namespace {

// Feeds keyword lines to the post configuration reader and checks which fields of the window they
// fill. Some keywords are parsed into records, such as views, windows and buttons, while others
// are kept as whole lines in lists. Lines of validity ranges turn the reading of the lines after
// them on and off by the simulation date, so SetUp fixes that date before a test reads anything.
// The last test goes through the loader that finds the configuration by folder and post name; the
// others pass their lines directly.
class PostConfigTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Utworz(DaneDemo(), {});
        // The simulation date is in 2016.
        GSimDay = static_cast<int32_t>(EncodeDate(2016, 5, 2));
    }
    // Valid only after SetUp, which creates the window that okno holds.
    TOknoGlowne& O() { return *okno; }
};

TEST_F(PostConfigTest, ValidityRangesSkipLinesUntilTheNextRangeThatHolds) {
    // The range lines are obeyed even while other lines are skipped, or nothing could turn the
    // reading on again. 2010-2015 turns it off and the two one-part lines leave it off, so a1 to
    // a3 are lost; the star turns it on for a4. 2017-2020 drops a5, and the bare keyword lets a6
    // in. 2016-2016 holds for 2016, so both ends belong to the range.
    O().CzytajKonfiguracjePosterunku({
        "aliasy a0",
        "aktualne 2010-2015",  // 2016 is outside: skipped from here
        "aliasy a1",
        "aktualne 2010",       // one part: the flag stays
        "aliasy a2",
        "aktualne 2016-",      // one part after dropping the empty one
        "aliasy a3",
        "AKTUALNE *",
        "aliasy a4",
        "aktualne 2017-2020",
        "aliasy a5",
        "aktualne",
        "aliasy a6",
        "aktualne -2016-",     // empty parts dropped: too few
        "aliasy a7",
        "aktualne 2016-2016",
        "aliasy a8",
        "aktualne 2000-x",     // a bad end reads as 10000
        "aliasy a9",
    });
    EXPECT_EQ(O().FAliasy, (TOUArrayOfString{"a0", "a4", "a6", "a7", "a8", "a9"}));
}

TEST_F(PostConfigTest, PostLineWithItsOptions) {
    // Both switches start on, so that wrj=0 is seen to clear one and swdr=1 to leave the other
    // alone.
    O().AutoOknoWRJ = true;
    O().AutoOknoSWDR = true;
    // The quotes keep the two-word name together, option names match in either case, the empty
    // part of A,,B is dropped and the unknown option inne is passed over.
    O().CzytajKonfiguracjePosterunku({
        "nazwa Pierwsza",
        "post \"Jarzębin Główny\" NazwaD=JarD nazwam=JarM wskw5=0 odrzut=1 postswdr=A,,B wrj=0 swdr=1 inne=5",
    });
    EXPECT_EQ(O().FPostOpis, "Jarzębin Główny");
    EXPECT_EQ(O().FNazwaD, "JarD");
    EXPECT_EQ(O().FNazwaM, "JarM");
    EXPECT_FALSE(O().FWskW5);
    EXPECT_TRUE(O().FOdrzut);
    EXPECT_EQ(O().FPostySWDR, (TOUArrayOfString{"A", "B"}));
    EXPECT_FALSE(O().AutoOknoWRJ);
    EXPECT_TRUE(O().AutoOknoSWDR) << "only the value 0 switches it off";

    // A second read on the same window: wskw5=1 has to turn on again what the first read turned
    // off.
    O().CzytajKonfiguracjePosterunku({"nazwa Druga", "post Trzecia wskw5=1"});
    EXPECT_EQ(O().FPostOpis, "Trzecia");
    EXPECT_TRUE(O().FWskW5);
}

TEST_F(PostConfigTest, ListsOfLaterModules) {
    const TOUArrayOfString linie = {
        "postr Olszanka Ol 1",
        "postdprzej Bud X oust=1 Oust=1 oust=0",
        "PRZYSLIJ 1234",
        "uruchom 5678",
        "punktzbl A 1",
        "aliasy a;;b",
        "ssp X1 3eonsnk a b c d e f g 1 8 8 1 3 0 0 0 1",
        "ssp X2 3eonlp",
        "ssp X3 9zzz a b c d e f g 1 8 8 1 3 0 0 0 1",
        "uzkerp P1 X1",
        "pkata K EAB7",
        "pkata K2 inny",
        "rtel R RADMORa 1",
        "rtel R2 radmora 1",
        "nieznane 1 2",
    };
    O().CzytajKonfiguracjePosterunku(linie);
    // Comparing with the input by index shows that the whole line is kept unchanged, keyword
    // included; PRZYSLIJ even keeps its capitals in the list it shares with uruchom.
    EXPECT_EQ(O().FWpisyPost, (std::vector<std::string>{linie[0], linie[1]}));
    // Twice "oust=1" (names ignore case): the crossing twice; "ssp" with field
    // 18 on adds its own name.
    EXPECT_EQ(O().FPrzejazdyOust, (TOUArrayOfString{"X", "X", "X1"}));
    EXPECT_EQ(O().FWpisyUruchom, (std::vector<std::string>{linie[2], linie[3]}));
    EXPECT_EQ(O().FWpisyPunktZbl, (std::vector<std::string>{linie[4]}));
    EXPECT_EQ(O().FAliasy, (TOUArrayOfString{"a", "b"}));
    // Unknown variants, types and models are no lines.
    EXPECT_EQ(O().FWpisyUrzadzen, (std::vector<std::string>{linie[6], linie[7], linie[9], linie[10], linie[12]}));
}

TEST_F(PostConfigTest, AreasWindowsAndButtons) {
    // One blank entry is planted in each list, so a reader that only appended would give the wrong
    // sizes below.
    O().FOkna.push_back({});
    O().FOsadzenia.push_back({});
    O().CzytajKonfiguracjePosterunku({
        "widok Peron 10,5 -20 7",
        "widok Pusty",
        "obszlad 1,2,3.5,4,9 Rampa Tekst",
        "obszlad 0,0,1,1 Plac T 100 x",
        "okno pst 10 20 300",
        "okno pulpit 1 2 640 480 F 1,5",
        "okno czas 5 6 100 100",
        "form Dodatkowe \"Okno dodatkowe\"",
        "osadz uzkerp Dodatkowe 2 P",
        "osadz pkata Dodatkowe x D uzkerp",
        "pmpodglad Peron 1 2 3 PN 4 5 6",
        "pmpodglad Wjazd 1 2 3 PN2 4 5 0,5 0.25",
    });
    // Here the comma is a decimal sign, so 10,5 reads as 10.5. A view with nothing but a name gets
    // the zoom 5.
    ASSERT_EQ(O().FObszaryWidoku.size(), 2u);
    EXPECT_DOUBLE_EQ(O().FObszaryWidoku[0].X, 10.5);
    EXPECT_DOUBLE_EQ(O().FObszaryWidoku[0].Y, -20);
    EXPECT_FLOAT_EQ(O().FObszaryWidoku[0].Zoom, 7);
    EXPECT_EQ(O().FObszaryWidoku[1].Nazwa, "Pusty");
    EXPECT_FLOAT_EQ(O().FObszaryWidoku[1].Zoom, 5);

    // In the list of points the comma separates values and the point is the decimal sign:
    // 1,2,3.5,4,9 gives the pairs (1, 2) and (3.5, 4).
    ASSERT_EQ(O().FObszaryLad.size(), 2u);
    // The odd last value is dropped; five fields keep 15 and 8.
    EXPECT_EQ(O().FObszaryLad[0].Punkty, (std::vector<std::pair<double, double>>{{1, 2}, {3.5, 4}}));
    EXPECT_EQ(O().FObszaryLad[0].Nazwa, "Rampa");
    EXPECT_EQ(O().FObszaryLad[0].Tekst, "Tekst");
    EXPECT_EQ(O().FObszaryLad[0].A, 15);
    EXPECT_EQ(O().FObszaryLad[0].B, 8);
    EXPECT_EQ(O().FObszaryLad[1].A, 100);
    // The x is no number and gives 10, which differs from the 8 that stands when the value is left
    // out.
    EXPECT_EQ(O().FObszaryLad[1].B, 10);

    // The lists of windows and embeddings start empty on every read.
    ASSERT_EQ(O().FOkna.size(), 3u);
    const TUstawienieOkna& pst = O().FOkna[0];
    EXPECT_EQ(pst.Nazwa, "pst");
    EXPECT_EQ(pst.X, 10);
    EXPECT_EQ(pst.Y, 20);
    EXPECT_EQ(pst.Szer, -1) << "five fields give no size";
    EXPECT_EQ(pst.Wys, -1);
    EXPECT_EQ(pst.Tryb, "O");
    EXPECT_FLOAT_EQ(pst.Skala, 1.0f);
    // All the fields are given here: the size, the mode F in place of the default O, and the scale
    // 1,5 with a decimal comma.
    const TUstawienieOkna& pulpit = O().FOkna[1];
    EXPECT_EQ(pulpit.Szer, 640);
    EXPECT_EQ(pulpit.Wys, 480);
    EXPECT_EQ(pulpit.Tryb, "F");
    EXPECT_FLOAT_EQ(pulpit.Skala, 1.5f);
    EXPECT_EQ(O().FOkna[2].Tryb, "O");

    ASSERT_EQ(O().FFormy.size(), 1u);
    EXPECT_EQ(O().FFormy[0].Nazwa, "Dodatkowe");
    EXPECT_EQ(O().FFormy[0].Podpis, "Okno dodatkowe");

    // The second line has x where the index belongs, which reads as 0, and its last field names
    // the neighbour; without that field the neighbour stays empty.
    ASSERT_EQ(O().FOsadzenia.size(), 2u);
    EXPECT_EQ(O().FOsadzenia[0].Rodzaj, "uzkerp");
    EXPECT_EQ(O().FOsadzenia[0].Indeks, 2);
    EXPECT_EQ(O().FOsadzenia[0].Pozycja, "P");
    EXPECT_EQ(O().FOsadzenia[0].Sasiad, "");
    EXPECT_EQ(O().FOsadzenia[1].Indeks, 0);
    EXPECT_EQ(O().FOsadzenia[1].Sasiad, "uzkerp");

    // The group stands in the middle of the numbers: three values come before it and up to four
    // after it. A plain PN becomes PN1, and the missing seventh value becomes 0.32. The second
    // button gives all seven, with 0,5 and 0.25 showing that either decimal sign is read.
    ASSERT_EQ(O().FPrzyciskiPM.size(), 2u);
    const TPrzyciskPM& a = O().FPrzyciskiPM[0];
    EXPECT_EQ(a.Podpis, "Peron");
    EXPECT_EQ(a.Grupa, "PN1");
    const float oczekiwane[7] = {1, 2, 3, 4, 5, 6, 0.32f};
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(a.Wartosci[i], oczekiwane[i]) << i;
    EXPECT_EQ(a.Nr, -1);
    EXPECT_FALSE(a.Flaga);
    EXPECT_EQ(O().FPrzyciskiPM[1].Grupa, "PN2");
    EXPECT_FLOAT_EQ(O().FPrzyciskiPM[1].Wartosci[5], 0.5f);
    EXPECT_FLOAT_EQ(O().FPrzyciskiPM[1].Wartosci[6], 0.25f);
}

TEST_F(PostConfigTest, AMissingMemberChangesNothing) {
    // The loader looks the post up by these two fields. No configuration exists for Brak_E, and
    // the planted window must survive: the lists may be emptied only once there is something to
    // read.
    O().FKatalog = DaneDemo();
    O().FPostId = "Brak_E";
    O().FOkna.push_back({});
    O().WczytajKonfiguracjePosterunku();
    EXPECT_EQ(O().FOkna.size(), 1u);

    // The demo's two "okno" lines replace what was there.
    O().FPostId = "Jarzebin_E";
    O().WczytajKonfiguracjePosterunku();
    ASSERT_EQ(O().FOkna.size(), 2u);
    EXPECT_EQ(O().FOkna[0].Nazwa, "pulpit");
    EXPECT_EQ(O().FOkna[1].Nazwa, "pst");
    EXPECT_EQ(O().FPostOpis, "Jarzębin");
}

}  // namespace

}  // namespace post_config_test
