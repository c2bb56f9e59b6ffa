// The start catalogue over a program folder of post archives and timetable
// files: titles, description lines, proposed dates, start states and the
// choice with its refusals.

#include "shell/start_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/resources_writer.h"
#include "core/utils.h"
#include "tests/shell/shell_support.h"
#include "tests/support/temp_dir.h"

namespace start_catalogue_test {

namespace {

// Expected dates are whole day numbers, so they compare exactly with the catalogue's integer dates
// and can go through FormatDatePL to match the date field's text.
int32_t D(int32_t Rok, int32_t Miesiac, int32_t Dzien) { return static_cast<int32_t>(EncodeDate(Rok, Miesiac, Dzien)); }

// Works on real files in a temporary folder. A test writes posts and timetables first and then
// calls Katalog(), because the scan happens in Inicjuj; files changed later are not in the lists
// until the next Katalog().
class StartCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetMsgBoxProvider(&okienka);
        // The clock stands at noon of 16.12.2026. Proposed dates start from the clock's year, so
        // without a fixed clock the expected 15.06.2026 would hold in one year only.
        SetWallClock([] { return EncodeDate(2026, 12, 16) + 0.5; });
        std::filesystem::create_directories(k / "post");
        std::filesystem::create_directories(k / "roz");
    }
    // These providers are program-wide and okienka dies with the fixture, so the pointer must be
    // withdrawn here. The key state goes back too, although one test alone sets it: TearDown also
    // runs after a failed ASSERT, which leaves the test body early.
    void TearDown() override {
        SetMsgBoxProvider(nullptr);
        SetWallClock({});
        SetKeyStateProvider({});
    }

    // A post archive Plik.ors with the ".info" member of these lines.
    void Post(const std::string& Plik, const TOUArrayOfString& Info) {
        // The description member carries the archive's own name, and a dummy ".cfg" member goes
        // with it. Calling this again with the same Plik replaces the archive.
        ZapiszBajty(k / ("post/" + Plik + ".ors"),
                    OUORSBuild({{Plik + ".info", Tekst(Info)}, {Plik + ".cfg", Tekst({"x"})}}, "POST/" + Plik));
    }
    // A post of the short name, name and interlocking kind with more lines.
    void Post(const std::string& Plik, const std::string& Skrot, const std::string& Nazwa,
              const TOUArrayOfString& Dalej = {}) {
        // The three required keys come first, so a test adds just the optional lines it is about.
        // The name is quoted because it may hold spaces.
        TOUArrayOfString linie = {"skrot " + Skrot, "nazwa \"" + Nazwa + "\"", "usrk E"};
        linie.insert(linie.end(), Dalej.begin(), Dalej.end());
        Post(Plik, linie);
    }
    // A timetable file with one info line of these TAB-separated pairs.
    void Rozklad(const std::string& Plik, const std::string& Info) {
        // The info line stands between a comment line and a "poc" line, so the scan has to find it
        // inside the file. Info itself brings the TABs between its pairs.
        ZapiszBajty(k / ("roz/" + Plik), Tekst({"// rozkład", "info\t" + Info, "poc\t1"}));
    }
    // The content is a dummy: start states are recognised here by their file name and by being
    // there.
    void Plik(const std::string& Nazwa) { ZapiszBajty(k / Nazwa, Tekst({"x"})); }

    // Each line, the last one too, ends with CR LF; the characters go in as the bytes they are, so
    // Polish letters stay UTF-8.
    static TOUArrayOfByte Tekst(const TOUArrayOfString& Linie) {
        TOUArrayOfByte b;
        for (const std::string& l : Linie) {
            b.insert(b.end(), l.begin(), l.end());
            b.push_back('\r');
            b.push_back('\n');
        }
        return b;
    }
    // Opening truncates, so a later round of a loop replaces the file of the round before. The
    // stream closes on return, and the scan that follows sees the complete file.
    static void ZapiszBajty(const std::string& Plik, const TOUArrayOfByte& Bajty) {
        std::ofstream f(Plik, std::ios::binary);
        f.write(reinterpret_cast<const char*>(Bajty.data()), static_cast<std::streamsize>(Bajty.size()));
    }

    // A fresh catalogue over the folder, initialised.
    TPKonfig& Katalog() {
        // Replaces the previous catalogue, so a reference from an earlier call is dead after this
        // one.
        kat = std::make_unique<TPKonfig>(k.Path() + "/");
        kat->OnZmiana = [this] { ++zmiany; };
        // A narrow font, 5 pixels a byte: these tests' lines fit.
        kat->MiaraTekstu = [](const std::string& t) { return 5 * static_cast<int32_t>(t.size()); };
        // The text measure must be in place by now, since Inicjuj already fills the descriptions
        // of the first post and timetable. The result is kept, not asserted, because one test
        // expects it to be false.
        wynikInicjuj = kat->Inicjuj();
        return *kat;
    }
    // A hidden line becomes a marker instead of its text, so a hidden line and a visible empty one
    // compare as different.
    static std::vector<std::string> Opisy(const TOpisPKonfig (&O)[3]) {
        std::vector<std::string> t;
        for (const TOpisPKonfig& o : O) t.push_back(o.Widoczny ? o.Tekst : "<ukryty>");
        return t;
    }
    // Moves the index as a click would, but calls no change handler. A text that is not in the
    // list leaves the index as it was.
    void Wybierz(TListaPKonfig& Lista, const std::string& Tekst) {
        for (std::size_t i = 0; i < Lista.Pozycje.size(); ++i) {
            if (Lista.Pozycje[i] == Tekst) Lista.Indeks = static_cast<int32_t>(i);
        }
    }

    TempDir k;
    TOkienkaTestowe okienka;
    std::unique_ptr<TPKonfig> kat;
    bool wynikInicjuj = false;
    int32_t zmiany = 0;
};

// Four files must drop out: one without "usrk", one without a description member, one damaged and
// one that is really a folder. Post "c" shows that the last "tytul" wins and that unknown keys and
// malformed lines do no harm.
TEST_F(StartCatalogueTest, PostsNeedADescriptionWithTheRequiredKeysAndGetUniqueSortedTitles) {
    Post("b1", "A1", "Aaa");
    Post("b2", "A2", "Aaa");
    Post("b3", "A3", "Aaa");
    Post("c", {"skrot Z", "nazwa Zet", "usrk E", "tytul bez", "tytul \"ostatni wygrywa\"", "nieznany x", "a b c"});
    Post("d", {"skrot D", "nazwa \"Dolny\"", "usrk EB3", "tytul Aaa"});
    Post("bez_usrk", {"skrot X", "nazwa Iks"});
    ZapiszBajty(k / "post/bez_opisu.ors", OUORSBuild({{"bez_opisu.cfg", Tekst({"x"})}}, "POST/x"));
    // A broken archive: a changed byte fails its check value.
    Post("zepsuty", "Q", "Kuku");
    {
        // Opening for both reading and writing keeps the content, so one byte changes and the
        // length does not. The block closes the file before the scan reads it.
        std::fstream f(k / "post/zepsuty.ors", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(10);
        f.put('#');
    }
    // A folder with an archive's extension: going by the name alone would take it for a post.
    std::filesystem::create_directories(k / "post/folder.ors");

    TPKonfig& c = Katalog();
    ASSERT_TRUE(wynikInicjuj);
    std::vector<std::string> pliki;
    std::vector<std::string> tytuly;
    for (const TPKonfigPost& p : c.Posterunki()) {
        pliki.push_back(p.Plik);
        tytuly.push_back(p.Tytul);
    }
    // Posts keep the order of their file names, and repeated titles are numbered in that order:
    // "d" is the fourth "Aaa" and so gets "(3)".
    EXPECT_EQ(pliki, (std::vector<std::string>{"b1", "b2", "b3", "c", "d"}));
    EXPECT_EQ(tytuly, (std::vector<std::string>{"Aaa", "Aaa (1)", "Aaa (2)", "ostatni wygrywa", "Aaa (3)"}));
    EXPECT_EQ(c.Posterunki()[4].Usrk, "EB3");
    EXPECT_EQ(c.Kontrolki().Posterunki.Pozycje,
              (TOUArrayOfString{"Aaa", "Aaa (1)", "Aaa (2)", "Aaa (3)", "ostatni wygrywa"}));
    // The list is sorted by title, the posts by file, so an index of one is not an index of the
    // other: "Aaa (3)" is item 3 of the list but post 4.
    EXPECT_EQ(c.Kontrolki().Posterunki.Indeks, 0);
    EXPECT_EQ(c.WybranyPost(), 0);
    Wybierz(c.Kontrolki().Posterunki, "Aaa (3)");
    EXPECT_EQ(c.WybranyPost(), 4);
    EXPECT_TRUE(okienka.Okienka.empty());
}

TEST_F(StartCatalogueTest, NoPostEndsTheProgramWithABox) {
    // The folder is not empty, but its one post lacks "usrk"; a post that cannot be listed counts
    // as none.
    Post("bez_usrk", {"skrot X", "nazwa Iks"});
    Katalog();
    EXPECT_FALSE(wynikInicjuj);
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Text, "Nie znaleziono żadnych plików posterunków. Aplikacja zostanie zamknięta.");
    EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONERROR);
}

TEST_F(StartCatalogueTest, PostDescriptionLinesMoveUpAndTheDateIsAMondayInThePostsPeriod) {
    struct TPrzypadek {
        TOUArrayOfString Linie;
        std::vector<std::string> Opis;
        // The Monday of the week of 15 June, in the clock's year moved into the post's period.
        // With "stando 1990" the year 2026 becomes 1990, where 15 June is a Friday, so 11.06.1990;
        // with "stanod 2030" it is a Saturday, so 10.06.2030.
        int32_t Data;
    };
    const std::string ukryty = "<ukryty>";
    // The wall clock says 2026; 15.06.2026 is a Monday.
    const TPrzypadek przypadki[] = {
        {{"rodz st", "odc \"Aa - Bb\"", "linia 7", "real 0", "stanod 1985", "stando 1990", "autor Jan", "wersja 2"},
         {"stacja, odc. Aa - Bb", "posterunek fikcyjny, stan z lat 1985 - 1990", "autor: Jan, wer. 2"},
         D(1990, 6, 11)},
        {{"rodz stw", "linia 7", "real 1", "stando 1990"},
         {"stacja węzłowa, linia 7", "posterunek rzeczywisty, stan sprzed - 1990", ukryty},
         D(1990, 6, 11)},
        {{"rodz podg", "stanod 2030"}, {"post. odg.", "stan po - 2030", ukryty}, D(2030, 6, 10)},
        {{"rodz xx", "wersja 3"}, {"wer. 3", ukryty, ukryty}, D(2026, 6, 15)},
        {{"real 5", "autor Ola"}, {"autor: Ola", ukryty, ukryty}, D(2026, 6, 15)},
        {{"linia 9", "autor Ola"}, {"linia 9", "autor: Ola", ukryty}, D(2026, 6, 15)},
        {{"real x", "stanod abc"}, {ukryty, ukryty, ukryty}, D(2026, 6, 15)},
    };
    for (const TPrzypadek& p : przypadki) {
        // The same file name in each round, so the folder holds one post and it is the selected
        // one.
        Post("p", "P", "Pe", p.Linie);
        TPKonfig& c = Katalog();
        EXPECT_EQ(Opisy(c.Kontrolki().OpisPost), p.Opis) << p.Linie[0];
        EXPECT_EQ(c.Kontrolki().Data, FormatDatePL("dd.mm.rrrr", p.Data)) << p.Linie[0];
    }
}

TEST_F(StartCatalogueTest, TimetablesBelongByShortNameOrNameAndPassTheYearFilter) {
    // The period sets the year filter: 2005 lies inside it, while 1999 and 2011 are one year
    // beyond its two ends.
    Post("kt", "KT", "Katowice", {"stanod 2000", "stando 2010"});
    struct TPrzypadek {
        const char* Info;
        bool Nalezy;
        bool ZShiftem;  // listed only while Shift is held
    };
    // Entries of "post" are separated by commas and must match whole, so KTX is not KT. When the
    // key is repeated the last one counts, which is why KT followed by ZW does not belong.
    const TPrzypadek przypadki[] = {
        {"post=KT, ZW", true, false},
        {"post=ZW,KT", true, false},
        {"post=Katowice", true, false},
        {"post=KTX", false, false},
        {"post=ZW", false, false},
        {"post=KT\tpost=ZW", false, false},
        {"tytul=bez postu", false, false},
        {"post=KT\trok=2005", true, false},
        {"post=KT\trok=1999", false, true},
        {"post=KT\trok=2011", false, true},
    };
    for (const bool shift : {false, true}) {
        // A held key is reported by the sign bit, as GetKeyState does on Windows, hence the
        // negative -128.
        SetKeyStateProvider([shift](int32_t Klawisz) -> int16_t { return shift && Klawisz == VK_SHIFT ? -128 : 0; });
        for (const TPrzypadek& p : przypadki) {
            std::filesystem::remove_all(k / "roz");
            std::filesystem::create_directories(k / "roz");
            Rozklad("rj.srj", p.Info);
            TPKonfig& c = Katalog();
            // Shift lifts the year filter and nothing else: another post's timetable stays out
            // even while it is held.
            const bool oczekiwany = p.Nalezy || (shift && p.ZShiftem);
            EXPECT_EQ(c.Rozklady().size(), oczekiwany ? 1u : 0u) << p.Info << " shift " << shift;
            if (!oczekiwany) {
                // With no timetable the list still holds its placeholder, but nothing is selected
                // (-1). When there is one, the placeholder is item 0 and the timetable item 1.
                EXPECT_EQ(c.Kontrolki().Rozklady.Pozycje, TOUArrayOfString{"bez rozkładu jazdy"}) << p.Info;
                EXPECT_EQ(c.Kontrolki().Rozklady.Indeks, -1) << p.Info;
                EXPECT_TRUE(c.Kontrolki().StartOd.Pozycje.empty()) << p.Info;
            }
        }
    }
}

TEST_F(StartCatalogueTest, TimetableDescriptionsAndTheProposedDate) {
    Post("kt", "KT", "Katowice");
    struct TPrzypadek {
        const char* Info;
        std::vector<std::string> Opis;
        int32_t Data;
        // -1 here means that the case does not check the period.
        int32_t OkresOd;
        int32_t OkresDo;
    };
    const std::string ukryty = "<ukryty>";
    // Without "opis" the validity and the traffic get a line each in the long wording. With "opis"
    // they share the first line in the short wording, and the description takes the second. Empty
    // lines close up as they do for posts.
    const TPrzypadek przypadki[] = {
        // A month-and-year period: from its first day to the last day of
        // its last month; the post's date (2026) after it goes back to the
        // Monday before its end.
        {"post=KT\tokres=06.2023-09.2023\truch=w",
         {"rozkład obowiązujący od 01.06.2023 do 30.09.2023", "odwzorowany ruch wszystkich pociągów", ukryty},
         D(2023, 9, 25), D(2023, 6, 1), D(2023, 9, 30)},
        // Validity from a Wednesday after 15 June: the first Monday after it.
        {"post=KT\trok=2023\tokres=21.06.2023-10.12.2023\truch=pt\tautor=Ala\twersja=4",
         {"rozkład obowiązujący od 21.06.2023 do 10.12.2023", "ruch towarowy odwzorowany w przybliżeniu",
          "autor: Ala, wer. 4"},
         D(2023, 6, 26), D(2023, 6, 21), D(2023, 12, 10)},
        // A proposed date after the validity: its end, moved back.
        {"post=KT\tddatap=2024-02-01\tokres=10.12.2023-10.01.2024\topis=Zima\truch=bt",
         {"obow. od 10.12.2023 do 10.01.2024, bez poc. tow.", "Zima", ukryty}, D(2024, 1, 8), -1, -1},
        {"post=KT\trok=2019\topis=\"Lato &quot;19&quot;\"", {"obow. w 2019", "Lato \"19\"", ukryty}, D(2019, 6, 10), -1,
         -1},
        {"post=KT\topis=x\truch=w\twersja=1", {"wszystkie poc.", "x", "wer. 1"}, D(2026, 6, 15), -1, -1},
        {"post=KT", {ukryty, ukryty, ukryty}, D(2026, 6, 15), -1, -1},
    };
    for (const TPrzypadek& p : przypadki) {
        Rozklad("rj.srj", p.Info);
        TPKonfig& c = Katalog();
        ASSERT_EQ(c.Rozklady().size(), 1u) << p.Info;
        EXPECT_EQ(c.Kontrolki().Rozklady.Indeks, 1);
        EXPECT_EQ(c.Kontrolki().Rozklady.Pozycje, (TOUArrayOfString{"bez rozkładu jazdy", "rj.srj"}));
        EXPECT_EQ(Opisy(c.Kontrolki().OpisRJ), p.Opis) << p.Info;
        // For "rok=2019" the 15th of June is a Saturday, so its week's Monday, 10.06.2019, is
        // proposed.
        EXPECT_EQ(c.Kontrolki().Data, FormatDatePL("dd.mm.rrrr", p.Data)) << p.Info;
        if (p.OkresOd != -1) {
            EXPECT_EQ(c.Rozklady()[0].OkresOd, p.OkresOd) << p.Info;
            EXPECT_EQ(c.Rozklady()[0].OkresDo, p.OkresDo) << p.Info;
        }
        // "bez rozkładu jazdy": no start list, no description.
        c.Kontrolki().Rozklady.Indeks = 0;
        // Setting the index alone updates nothing; the handler has to run, as after a click, to
        // empty the start list and hide the description.
        c.RJZmiana();
        EXPECT_EQ(c.WybranyRJ(), -1);
        EXPECT_TRUE(c.Kontrolki().StartOd.Pozycje.empty());
        EXPECT_EQ(Opisy(c.Kontrolki().OpisRJ), (std::vector<std::string>{ukryty, ukryty, ukryty}));
    }
}

TEST_F(StartCatalogueTest, StartStatesRunByWeekdayAndTheChoiceTakesTheirFile) {
    Post("kt_e", "KT", "Katowice", {"wersja 7"});
    Rozklad("rj.srj", "post=KT\ttytul=Rozkład");
    // The name is made of the timetable's file name, "_start_", the post's short name, a weekday
    // and four digits. Refused are an unknown weekday, a capital in the weekday, three digits,
    // another post's short name and an extension in capitals.
    for (const char* n : {"rj_start_KT_pn0600.sav", "rj_start_KT_sr1430.sav", "rj_start_KT_pn1800.sav",
                          "rj_start_KT_xx0600.sav", "rj_start_KT_Pn0700.sav", "rj_start_KT_pn070.sav",
                          "rj_start_ZW_wt0600.sav", "rj_start_KT_nd0600.SAV"})
        Plik(std::string("roz/") + n);
    TPKonfig& c = Katalog();
    // Ordered by weekday and then by time, so Monday 18:00 comes before Wednesday 14:30.
    EXPECT_EQ(c.Kontrolki().StartOd.Pozycje, (TOUArrayOfString{"06:00 (Pn)", "18:00 (Pn)", "14:30 (Śr)"}));
    EXPECT_EQ(c.Kontrolki().StartOd.Indeks, 0);

    // 14:30 on Wednesday: the date moves to the Wednesday of its week.
    c.Kontrolki().Data = "17.06.2026";
    c.Kontrolki().StartOd.Indeks = 2;
    c.StartOdZmiana();
    EXPECT_EQ(c.Kontrolki().Data, "17.06.2026");
    // 21.06.2026 is a Sunday, the last day of the week that began on the 15th, so the date goes
    // back to the 17th and not on to the 24th.
    c.Kontrolki().Data = "21.06.2026";
    c.StartOdZmiana();
    EXPECT_EQ(c.Kontrolki().Data, "17.06.2026");

    TWyborPKonfig w;
    ASSERT_TRUE(c.PobierzWybor(w));
    EXPECT_EQ(w.Nazwa, "Katowice");
    EXPECT_EQ(w.Skrot, "KT");
    EXPECT_EQ(w.Usrk, "E");
    EXPECT_EQ(w.Plik, "kt_e");
    EXPECT_EQ(w.Wersja, "7");
    // The chosen date comes out as its week's Monday and the days after it: 17.06 is 15.06 plus
    // 2.0. The hour is not part of the shift; it lies in the start state.
    EXPECT_EQ(w.Poniedzialek, D(2026, 6, 15));
    EXPECT_DOUBLE_EQ(w.PrzesuniecieDni, 2.0);
    EXPECT_EQ(w.Rozklad, "rj.srj");
    EXPECT_EQ(w.StanPocz, "roz/rj_start_KT_sr1430.sav");

    // A start state that has gone since the scan: its time instead.
    std::filesystem::remove(k / "roz/rj_start_KT_sr1430.sav");
    // The same catalogue without a new scan: PobierzWybor looks for the files again at each call,
    // and a missing one is replaced without a box.
    ASSERT_TRUE(c.PobierzWybor(w));
    EXPECT_EQ(w.StanPocz, "14:30");
    // A timetable that has gone: neither timetable nor start state.
    std::filesystem::remove(k / "roz/rj.srj");
    ASSERT_TRUE(c.PobierzWybor(w));
    EXPECT_EQ(w.Rozklad, "");
    EXPECT_EQ(w.StanPocz, "");
    EXPECT_TRUE(okienka.Okienka.empty());
}

TEST_F(StartCatalogueTest, WithoutStartStatesTheDefaultTimesGiveTheirTimeText) {
    Post("kt_e", "KT", "Katowice");
    Rozklad("rj.srj", "post=KT");
    // Another post's start state is not this post's.
    Plik("roz/rj_start_ZW_pn0600.sav");
    TPKonfig& c = Katalog();
    // With no start state of its own the post is offered two default times, both on Monday.
    EXPECT_EQ(c.Kontrolki().StartOd.Pozycje, (TOUArrayOfString{"06:00 (Pn)", "18:00 (Pn)"}));
    c.Kontrolki().StartOd.Indeks = 1;
    // A Thursday, set without running StartOdZmiana, so the date stays although the item says
    // Monday; hence the shift of 3 days below.
    c.Kontrolki().Data = "18.06.2026";
    TWyborPKonfig w;
    ASSERT_TRUE(c.PobierzWybor(w));
    EXPECT_EQ(w.StanPocz, "18:00");
    EXPECT_EQ(w.Poniedzialek, D(2026, 6, 15));
    EXPECT_DOUBLE_EQ(w.PrzesuniecieDni, 3.0);

    // No timetable chosen: empty timetable and start state.
    c.Kontrolki().Rozklady.Indeks = 0;
    c.RJZmiana();
    ASSERT_TRUE(c.PobierzWybor(w));
    EXPECT_EQ(w.Rozklad, "");
    EXPECT_EQ(w.StanPocz, "");
}

TEST_F(StartCatalogueTest, ARefusedChoiceWritesNothing) {
    Post("kt_e", "KT", "Katowice");
    Rozklad("rj.srj", "post=KT\tokres=01.06.2023-30.09.2023");
    TPKonfig& c = Katalog();
    // Recognisable values in each field: if a refused choice wrote its result, the "x" or the 1
    // checked below would be gone.
    const TWyborPKonfig wzor{"x", "x", "x", "x", "x", 1, 1.0, "x", "x"};
    struct TPrzypadek {
        const char* Data;
        bool PsujArchiwum;
        std::vector<std::string> Okienka;
    };
    // The order matters, as the archive stays broken once a case has spoiled it. The first two
    // dates are one day outside the period and the third is not in the calendar. 01.06.2023 is the
    // first valid day, so just the archive is refused; the last case shows that both checks run,
    // the date first.
    const TPrzypadek przypadki[] = {
        {"31.05.2023", false, {"Niepoprawna data."}},
        {"01.10.2023", false, {"Niepoprawna data."}},
        {"31.02.2023", false, {"Niepoprawna data."}},
        {"01.06.2023", true, {"Niepoprawny plik posterunku, anulowano wczytywanie."}},
        {"01.10.2023", true, {"Niepoprawna data.", "Niepoprawny plik posterunku, anulowano wczytywanie."}},
    };
    for (const TPrzypadek& p : przypadki) {
        // Spoiled after the scan, so the post is still in the list and the choice itself must
        // notice that the archive cannot be read.
        if (p.PsujArchiwum) ZapiszBajty(k / "post/kt_e.ors", Tekst({"nie archiwum"}));
        okienka.Okienka.clear();
        c.Kontrolki().Data = p.Data;
        TWyborPKonfig w = wzor;
        EXPECT_FALSE(c.PobierzWybor(w)) << p.Data;
        EXPECT_EQ(w.Nazwa, "x") << p.Data;
        EXPECT_EQ(w.Poniedzialek, 1) << p.Data;
        std::vector<std::string> teksty;
        for (const TOUTextMessage& m : okienka.Okienka) {
            teksty.push_back(m.Text);
            EXPECT_EQ(m.Flags, MB_ICONERROR);
        }
        EXPECT_EQ(teksty, p.Okienka) << p.Data;
    }
    // Nothing chosen: false without a box.
    c.Kontrolki().Posterunki.Indeks = -1;
    // The date is still outside the period and the archive still broken, so an empty box list
    // shows that a missing post ends the choice before either check.
    okienka.Okienka.clear();
    TWyborPKonfig w = wzor;
    EXPECT_FALSE(c.PobierzWybor(w));
    EXPECT_TRUE(okienka.Okienka.empty());
}

TEST_F(StartCatalogueTest, LongDescriptionsAreCutWithTheirWholeTextAsHint) {
    // 67 characters with "autor: " but 70 bytes, as the three Polish letters take two each. They
    // stand before the cut, so counting bytes would cut at another place.
    Post("kt_e", "KT", "Katowice", {"autor \"" + std::string(30, 'a') + "ąćę" + std::string(27, 'b') + "\""});
    // Not made by Katalog(), which would install its own measure before Inicjuj.
    auto c = std::make_unique<TPKonfig>(k.Path() + "/");
    // 400 pixels for the 68 characters of the author's line.
    c->MiaraTekstu = [](const std::string& t) { return t.rfind("autor", 0) == 0 ? 400 : 100; };
    ASSERT_TRUE(c->Inicjuj());
    const TOpisPKonfig& o = c->Kontrolki().OpisPost[0];
    const std::string pelny = "autor: " + std::string(30, 'a') + "ąćę" + std::string(27, 'b');
    EXPECT_EQ(o.Podpowiedz, pelny);
    EXPECT_TRUE(o.PokazPodpowiedz);
    // round(67 * 278 / 400) - 2 = 45 characters, the Polish letters whole.
    EXPECT_EQ(o.Tekst, "autor: " + std::string(30, 'a') + "ąćę" + std::string(5, 'b') + "...");
    EXPECT_TRUE(o.Widoczny);
    // The second line is hidden and must not offer a hint either.
    EXPECT_FALSE(c->Kontrolki().OpisPost[1].PokazPodpowiedz);
    EXPECT_FALSE(c->Kontrolki().OpisPost[1].Widoczny);
}

TEST_F(StartCatalogueTest, WeekdayStepsOnlyWithAStepOfOneAndAWeekday) {
    const int32_t sroda = D(2026, 6, 17);
    // Weekdays run from 1 for Monday to 7 for Sunday.
    EXPECT_EQ(TPKonfig::DzienTygodnia(sroda), 3);
    EXPECT_EQ(TPKonfig::DzienTygodnia(D(2026, 6, 21)), 7);
    // From Wednesday a step of -1 finds the Monday before, the 15th, and a step of 1 the Monday
    // after, the 22nd. A date already on the wanted weekday stays.
    EXPECT_EQ(TPKonfig::DoDniaTygodnia(1, -1, sroda), D(2026, 6, 15));
    EXPECT_EQ(TPKonfig::DoDniaTygodnia(1, 1, sroda), D(2026, 6, 22));
    EXPECT_EQ(TPKonfig::DoDniaTygodnia(3, 1, sroda), sroda);
    // Other steps and weekdays outside 1 to 7 give the date back unchanged. Stepping day by day
    // towards weekday 8 or 0 would never arrive.
    EXPECT_EQ(TPKonfig::DoDniaTygodnia(1, 2, sroda), sroda);
    EXPECT_EQ(TPKonfig::DoDniaTygodnia(8, -1, sroda), sroda);
    EXPECT_EQ(TPKonfig::DoDniaTygodnia(0, 1, sroda), sroda);
}

}  // namespace

}  // namespace start_catalogue_test
