// The adjacent line-track dialog's model: the message without tracks, the
// sorted list fixed at the first show, the buttons each block family may
// use, and the user's clicks reported through its events.

#include "field/adjacent_tracks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"

namespace adjacent_tracks_test {

namespace {

using Teksty = std::vector<std::string>;

// Stands in for the message box: each call is kept as "caption|text|flags" and answered with IDOK,
// so a test compares whole strings and no window opens.
class Skrzynki : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Pokazane.push_back(Caption + "|" + Text + "|" + std::to_string(Flags));
        return IDOK;
    }
    Teksty Pokazane;
};

// Logs each call from the model as one line of text, so the tests check the order of the calls as
// well as their values.
class Widok : public TKnTorSzlWidok {
public:
    explicit Widok(Teksty& Dziennik) : D(Dziennik) {}
    void UstawPrzyciski(const std::array<bool, kLiczbaPrzyciskowKTS>& W) override
    {
        // Captions follow the order of kPrzyciskiKTS; with every button off the entry is the bare
        // word "przyciski".
        std::string s = "przyciski";
        for (int32_t k = 0; k < kLiczbaPrzyciskowKTS; ++k)
            if (W[k]) s += std::string(" ") + kPrzyciskiKTS[k].Napis;
        D.push_back(s);
    }
    void Przesun(int32_t X, int32_t Y) override
    {
        D.push_back("przesun " + std::to_string(X) + "," + std::to_string(Y));
    }
    void Pokaz() override { D.push_back("pokaz"); }
    // A reference to the fixture's log, since the dialog takes ownership of the view while the
    // test still has to read and clear the entries.
    Teksty& D;
};

class KnTorSzlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMsgBoxProvider(&skrzynki);
        d.UtworzWidok = [this](TKnTorSzl&) {
            ++utworzone;
            return std::make_unique<Widok>(dziennik);
        };
    }
    // The provider is a member of the fixture, so the global pointer to it must be dropped before
    // the fixture is destroyed.
    void TearDown() override { SetMsgBoxProvider(nullptr); }

    Skrzynki skrzynki;
    TKnTorSzl d;
    Teksty dziennik;
    int utworzone = 0;
};

TEST_F(KnTorSzlTest, WithoutTracksOnlyAMessage)
{
    // Without tracks both forms of the call, with and without a position, end in the same message,
    // hence two equal entries.
    d.Pokaz(-1, -1);
    d.Pokaz(10, 10);
    EXPECT_EQ(skrzynki.Pokazane,
              Teksty(2, "Tory styczne|Brak stycznych torów szlakowych do obsługi w bieżącej konfiguracji.|64"));
    EXPECT_EQ(utworzone, 0);
    EXPECT_TRUE(d.Pozycje().empty());
}

TEST_F(KnTorSzlTest, ListSortedInNaturalOrderAndFixedAtTheFirstShow)
{
    d.DodajTor("", "10", "", 0, 0);
    d.DodajTor("", "2", "", 0, 1);
    d.DodajTor("", "1a", "", 4, 2);
    d.DodajTor("Ł", "3", "", 8, 3);
    d.Pokaz(-1, -1);
    // Digits compare as numbers, so 2 precedes 10, and a non-empty first argument is put before
    // the name with a slash.
    EXPECT_EQ(d.Pozycje(), (Teksty{"1a", "2", "10", "Ł/3"}));
    EXPECT_EQ(d.Wybrany(), 0);
    // The first sorted item, "1a" of type 4, is chosen at once, and its buttons are set before the
    // window is shown.
    EXPECT_EQ(dziennik, (Teksty{"przyciski Ko Poz Wbl oWbl SWyj", "pokaz"}));
    // "0" would sort to the front, but the list stays at four items.
    d.DodajTor("", "0", "", 0, 4);
    dziennik.clear();
    d.Pokaz(100, 50);
    // A single -1 is enough to leave the window in place: only "pokaz" is logged.
    d.Pokaz(100, -1);
    EXPECT_EQ(utworzone, 1);
    EXPECT_EQ(d.Pozycje().size(), 4u);
    EXPECT_EQ(dziennik, (Teksty{"przesun 100,50", "pokaz", "pokaz"}));
    EXPECT_TRUE(skrzynki.Pokazane.empty());
}

TEST_F(KnTorSzlTest, ButtonsOfEachFamily)
{
    struct Przypadek {
        int32_t Typ;
        const char* Wersja;
        const char* Przyciski;
    };
    // "pozit" in either letter case leaves types 0 and 1 with Poz alone, while type 5 keeps its
    // full set.
    const std::vector<Przypadek> przypadki = {
        {0, "", "przyciski Po Ko Poz"},
        {1, "ps", "przyciski Po Ko Poz"},
        {0, "ps,POZIT", "przyciski Poz"},
        {1, "pozit", "przyciski Poz"},
        {4, "", "przyciski Ko Poz Wbl oWbl SWyj"},
        {5, "pozit", "przyciski Ko Poz Wbl oWbl SWyj"},
        {8, "", "przyciski Wbl oWbl Pzk Zwbl AZK"},
        {9, "", "przyciski"},
        {2, "", "przyciski"},
        {6, "", "przyciski"},
    };
    // Names t100 to t109 have equal length, so sorting keeps the order of the table and index i
    // finds its own row.
    for (std::size_t i = 0; i < przypadki.size(); ++i)
        d.DodajTor("", "t" + std::to_string(100 + i), przypadki[i].Wersja, przypadki[i].Typ, static_cast<int32_t>(i));
    d.Pokaz(-1, -1);
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        SCOPED_TRACE(i);
        dziennik.clear();
        d.Wybierz(static_cast<int32_t>(i));
        EXPECT_EQ(dziennik, Teksty{przypadki[i].Przyciski});
    }
    dziennik.clear();
    d.Wybierz(-1);
    d.Wybierz(99);
    EXPECT_TRUE(dziennik.empty());  // no track chosen: the buttons stay as they are
    EXPECT_EQ(d.Wlaczone(), (std::array<bool, kLiczbaPrzyciskowKTS>{}));
}

TEST_F(KnTorSzlTest, ClicksReportTheChosenTrack)
{
    d.DodajTor("", "B", "", 0, 7);
    d.DodajTor("", "A", "", 4, 3);
    // Unbound events: nothing happens.
    d.Pokaz(-1, -1);
    d.KliknijPrzycisk(0);
    d.KliknijWyjazd();

    Teksty z;
    d.OnBLin = [&](TKnTorSzl* s, const TKTSTor& t, const std::string& pol) {
        EXPECT_EQ(s, &d);
        z.push_back(t.NazwaBlokady + " " + std::to_string(t.NrBlokady) + " " + pol);
    };
    d.OnWyjazd = [&](TKnTorSzl*, const TKTSTor& t) { z.push_back("wyjazd " + t.NazwaBlokady); };
    // The list is sorted, so the first show chose A (type 4, number 3), although B was added
    // first.
    d.KliknijPrzycisk(5);
    d.KliknijPrzycisk(12);
    d.KliknijPrzycisk(-1);
    d.Wybierz(1);
    d.KliknijPrzycisk(0);
    d.KliknijWyjazd();
    d.Wybierz(-1);
    d.KliknijPrzycisk(0);
    d.KliknijWyjazd();
    // Three entries only: clicks 12 and -1, and both clicks made after Wybierz(-1), report
    // nothing.
    EXPECT_EQ(z, (Teksty{"A 3 wyj", "B 7 po", "wyjazd B"}));
}

}  // namespace

}  // namespace adjacent_tracks_test
