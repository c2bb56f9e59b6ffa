// The conversation model on a switchboard window of two lines: binding,
// calls, conversations, the far end's utterances and their delays, the
// dispatcher's items with their number and track checks, the step's
// midnight line, time field and number list, cutting the log and the saved
// state.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/stream.h"
#include "core/utils.h"
#include "telephony/centralka_kte.h"
#include "telephony/centralka_slk.h"
#include "telephony/mltr.h"
#include "telephony/tel_dgt.h"

namespace mltr_test {

// The colour expected of conversation headings and midnight lines, as opposed to the 0 of spoken
// ones.
constexpr TColor kSzary = RGBToColor(128, 128, 128);

// The arguments of one OnLPNadTel call, in the order of the callback: what the model sends on
// after checking the window's fields. A value that failed its check arrives here as an empty
// string.
struct TNadTel {
    std::string Lacze;
    // The item pressed, except that item 1 sends 51 when it ends a conversation.
    int32_t Tel;
    std::string Numer;
    std::string Opis;
    std::string Godz;
    std::string Powod;
    std::string Tor;
    bool operator==(const TNadTel&) const = default;
};

// Binds a real two-line switchboard to the model and records what the model hands out through its
// callbacks. Line LO has index 0 and LB index 1 throughout, and the tests use the ids and the
// indexes side by side.
class MLTRTest : public ::testing::Test {
protected:
    void SetUp() override {
        c.UtworzOkno("", 0, true, true, true, true, false);
        // Loaded before the binding, which takes the lines the exchange has at that moment.
        c.WczytajKonfig({"lacze LO Olszanka 0 0", "lacze LB Brzezie 1 0"});
        // While Losowanie is negative, every draw is the middle of its range, so Random(240) gives
        // 120. A value of 0 or more is returned as it is, without a cut to the range, and must be
        // below N.
        m.Losuj = [this](int32_t N) { return Losowanie >= 0 ? Losowanie : N / 2; };
        m.Ustaw("Jarzębin", "Jarzębina", "Jr", "Kowalski", true, -1);
        m.PodlaczSLK(c);
        m.OnZwolnTempo = [this](TMLTR*) { ++Zwolnienia; };
        // Collects the pairs of conversations and seconds: {1, 0} when one begins, and its length
        // when it ends.
        m.OnStatRozmow = [this](TMLTR*, int32_t l, int32_t s) { Statystyki.emplace_back(l, s); };
        m.OnLPNadTel = [this](TMLTR* M, const std::string& lacze, int32_t tel, const std::string& numer,
                              const std::string& opis, const std::string& godz, const std::string& powod,
                              const std::string& tor) {
            Pozycje.push_back({lacze, tel, numer, opis, godz, powod, tor});
            // Speaking as the dispatcher is what counts as accepting the item. With Przyjmij off
            // the callback stays silent and the model treats the item as refused.
            if (Przyjmij) M->DodajWypowiedz("pozycja " + std::to_string(tel));
        };
        // The first step sets the clock to 12:00, the time expected in the log lines.
        Krok(10);
    }
    // One step of Ms simulated and real milliseconds, the switchboard first.
    void Krok(int32_t Ms) {
        czas += Ms / 86400000.0;
        c.Krok(Ms, Ms, czas);
        m.Krok(Ms, Ms, czas);
    }
    // The dispatcher calls line i and its far end answers.
    void Rozmowa(int32_t i) {
        c.StanZdalny(i, true);
        c.PrzyciskLacza(i);
        m.RozpocznijRozmowe(c.NazwaLacza(i));
    }
    // The false argument selects the telephone log.
    std::vector<std::string> Log() const {
        std::vector<std::string> l;
        for (const TLiniaLogu& x : m.Okno().Log(false)) l.push_back(x.Calosc());
        return l;
    }

    TCentralkaSLK c;
    TMLTR m;
    // 12:00 of day 0.
    double czas = 0.5;
    int32_t Losowanie = -1;
    int32_t Zwolnienia = 0;
    bool Przyjmij = true;
    std::vector<std::pair<int32_t, int32_t>> Statystyki;
    std::vector<TNadTel> Pozycje;
};

TEST_F(MLTRTest, TheFirstExchangeWinsAndLineSettingsWaitForIt) {
    ASSERT_EQ(m.Lacza().size(), 2u);
    EXPECT_EQ(m.Lacza()[0].Nazwa, "Olszanka");
    TCentralkaSLK d;
    d.WczytajKonfig({"lacze X x 0 0"});
    m.PodlaczSLK(d);
    // The second exchange adds no lines, and its connection event stays unset, so it cannot
    // disturb the first.
    EXPECT_EQ(m.NrLacza("X"), -1);
    EXPECT_FALSE(d.OnPolaczenie);
    // Known line: at once.
    m.UstawPostLacza("LB", "Brzezie Górne");
    EXPECT_EQ(m.Lacza()[1].Nazwa, "Brzezie Górne");

    TMLTR n;
    // Set before any exchange is bound, so the line is not known yet; the name and the marks are
    // held and applied when the binding creates it.
    n.UstawPostLacza("LO", "Olszanka Wschodnia");
    n.OznaczLaczeLP("LO");
    n.OznaczLaczeLP("LB");
    TCentralkaSLK e;
    e.WczytajKonfig({"lacze LO Olszanka 0 0", "lacze LB Brzezie 1 0"});
    n.PodlaczSLK(e);
    EXPECT_EQ(n.Lacza()[0].Nazwa, "Olszanka Wschodnia");
    EXPECT_TRUE(n.Lacza()[0].ObslugaLP);
    // A marked line without a post keeps the exchange's description.
    EXPECT_EQ(n.Lacza()[1].Nazwa, "Brzezie");
    EXPECT_TRUE(n.Lacza()[1].ObslugaLP);
}

TEST_F(MLTRTest, AConversationIsHeadedInGreyAndItsLinesCarryTimeAndSpeaker) {
    Rozmowa(0);
    // The start of a conversation is counted at once, with no seconds yet.
    EXPECT_EQ(Statystyki, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}}));
    EXPECT_TRUE(m.StanLacza("LO") == (TMLTRStanLacza{true, true, true}));
    m.Wypowiedz("LO", "Olszanka", "Słucham, Nowak.", "", "", false, false, "");
    m.DodajWypowiedz("Proszę o pozwolenie.");
    // The same line twice: once; a "Koniec." of one who said nothing: none.
    m.DodajWypowiedz("Proszę o pozwolenie.");
    // Brzezie has said nothing in this conversation, so its closing word is left out.
    m.DodajLinie("Brzezie", "Koniec.");
    EXPECT_EQ(Log(), (std::vector<std::string>{"Rozmowa z: Olszanka", "", "[12:00] Olszanka: Słucham, Nowak.",
                                               "[12:00] Jr: Proszę o pozwolenie."}));
    // The prefix ends with the colon and the text begins with the blank, so joining the two gives
    // the line without adding anything.
    const TLiniaLogu& l = m.Okno().Log(false)[2];
    EXPECT_EQ(l.Prefiks, "[12:00] Olszanka:");
    EXPECT_EQ(l.Tekst, " Słucham, Nowak.");
    EXPECT_EQ(l.Kolor, 0);
    EXPECT_EQ(m.Okno().Log(false)[0].Kolor, kSzary);
    // The speaker's name is compared without regard to case.
    EXPECT_TRUE(m.MowilWRozmowie("OLSZANKA"));
    // The dispatcher has spoken: item 1 ends the call.
    EXPECT_EQ(m.Okno().PodpisPrzycisku(1), "Koniec");
    m.Okno().sPrzycisk(1);
    EXPECT_EQ(Pozycje.back().Tel, 51);
    // A second conversation is set apart by a blank line.
    c.PrzyciskLacza(0);
    EXPECT_EQ(m.Okno().PodpisPrzycisku(1), "Słucham");
    Rozmowa(1);
    // The heading brings its own blank line after it, so the last three lines are the separator,
    // the heading and that blank.
    EXPECT_EQ(Log()[Log().size() - 3], "");
    EXPECT_EQ(Log()[Log().size() - 2], "Rozmowa z: Brzezie");
}

TEST_F(MLTRTest, WithoutEndingOptionItemOneStaysAndNoItemGoesWithoutConnection) {
    // With this option set, item 1 is sent as 1 even though the dispatcher has spoken, where it
    // would otherwise become 51.
    m.UWylKoniec = true;
    // There is no connection yet, so the item never reaches the callback.
    m.Okno().sPrzycisk(3);
    EXPECT_TRUE(Pozycje.empty());
    Rozmowa(0);
    m.DodajWypowiedz("Halo.");
    m.Okno().sPrzycisk(1);
    EXPECT_EQ(Pozycje.back().Tel, 1);
    EXPECT_EQ(Pozycje.back().Lacze, "LO");
}

TEST_F(MLTRTest, ACallRingsTheLineOnceSlowsTheSimulationAndIsQueued) {
    std::vector<std::string> zadania;
    m.OnZadaniePol = [&](TMLTR*, const std::string& opis) { zadania.push_back(opis); };
    // Not a call and no conversation: dropped without trace.
    m.Wypowiedz("LO", "Olszanka", "Halo.", "", "", false, false, "");
    EXPECT_TRUE(m.Lacza()[0].Kolejka.empty());
    EXPECT_FALSE(c.Lacza()[0].Dzwoni);
    m.Wypowiedz("LO", "Olszanka", "Proszę o pozwolenie.", "", "", true, false, "");
    m.Wypowiedz("LO", "Olszanka", "Proszę o pozwolenie.", "", "", true, false, "");
    // The second flag marks an introduction. One is queued for the line and the next is dropped
    // although its text differs, whereas an ordinary call is dropped for repeating the same text.
    // Four calls thus leave two entries.
    m.Wypowiedz("LO", "Olszanka", "Tu Olszanka.", "", "", true, true, "");
    m.Wypowiedz("LO", "Olszanka", "Olszanka znowu.", "", "", true, true, "");
    EXPECT_TRUE(c.Lacza()[0].Dzwoni);
    ASSERT_EQ(m.Lacza()[0].Kolejka.size(), 2u);
    EXPECT_EQ(m.Lacza()[0].OdliczWypowiedz, 5000);
    // Just the first call slows the simulation and asks for the dispatcher's attention; the later
    // ones join a line that is already ringing.
    EXPECT_EQ(Zwolnienia, 1);
    EXPECT_EQ(zadania, (std::vector<std::string>{"Olszanka"}));
    EXPECT_FALSE(m.StanLacza("LO").KolejkaPusta);
    // An unknown line reads as one with nothing waiting, not as an error.
    EXPECT_TRUE(m.StanLacza("XX").KolejkaPusta);
}

TEST_F(MLTRTest, QueuedUtterancesComeAfterTheirTalkingDelays) {
    Rozmowa(0);
    // Without this the first utterance would be shown at once, as the line is already in
    // conversation; the countdown sends it through the queue.
    m.OpoznijOdpowiedz("LO");
    // 20, 10 and 5 bytes.
    m.Wypowiedz("LO", "Olszanka", "12345678901234567890", "", "", false, false, "");
    m.Wypowiedz("LO", "Olszanka", "1234567890", "", "", false, false, "");
    m.Wypowiedz("LO", "Olszanka", "12345", "", "", false, false, "");
    std::vector<int32_t> czasy;
    const std::size_t przed = Log().size();
    // The log length is compared around each step to find the moment at which a line appears, to
    // 100 ms.
    for (int32_t t = 100; t <= 12000; t += 100) {
        const std::size_t n = Log().size();
        Krok(100);
        if (Log().size() > n) czasy.push_back(t);
    }
    // 4000 + 1000; 100 x 20 + 500 later; 100 x 10 + 500 later.
    EXPECT_EQ(czasy, (std::vector<int32_t>{5000, 7500, 9000}));
    EXPECT_EQ(Log().size(), przed + 3);
    EXPECT_GE(Zwolnienia, 3);
}

TEST_F(MLTRTest, AnIntroductionOfOneWhoHasSpokenIsDroppedAndShownAtOnceOtherwise) {
    Rozmowa(0);
    m.Wypowiedz("LO", "Olszanka", "Olszanka, Nowak.", "", "", false, true, "");
    m.Wypowiedz("LO", "Olszanka", "Olszanka, Nowak.", "", "", false, true, "");
    EXPECT_EQ(Log().back(), "[12:00] Olszanka: Olszanka, Nowak.");
    // Heading, blank line and one introduction: the repeat is neither logged nor queued.
    EXPECT_EQ(Log().size(), 3u);
}

TEST_F(MLTRTest, AReleasePrunesTheQueueAndTheCallsLeftRingAgainLater) {
    std::vector<std::string> kasowania;
    m.OnLPPowtTelKasuj = [&](TMLTR*) { kasowania.push_back("k"); };
    Rozmowa(0);
    // 25 s of talk, later expected as the length of the conversation.
    for (int i = 0; i < 25; ++i) Krok(1000);
    // Held back, so that each is queued.
    m.OpoznijOdpowiedz("LO");
    m.Wypowiedz("LO", "Olszanka", "Słucham.", "", "", true, false, "");
    m.OpoznijOdpowiedz("LO");
    m.Wypowiedz("LO", "Olszanka", "Tu Olszanka.", "", "", true, true, "");
    m.Wypowiedz("LO", "Olszanka", "Powtarzam: stój.", "", "", true, false, "");
    m.Wypowiedz("LO", "Olszanka", "Informacja.", "", "", false, false, "");
    m.Wypowiedz("LO", "Olszanka", "Proszę o zgodę.", "", "", true, false, "");
    // Five entries that differ in kind: an answer, an introduction, a repetition, plain
    // information and a request. The flags alone do not decide what survives, because "Słucham."
    // and "Powtarzam: stój." carry the same ones as "Proszę o zgodę." and are still removed.
    ASSERT_EQ(m.Lacza()[0].Kolejka.size(), 5u);
    // Drops the pair recorded at the start, so the one left to check comes from the release.
    Statystyki.clear();
    // Released by the dispatcher after 25 s of talk.
    c.PrzyciskLacza(0);
    EXPECT_EQ(kasowania.size(), 1u);
    ASSERT_EQ(Statystyki.size(), 1u);
    EXPECT_EQ(Statystyki[0].first, 1);
    EXPECT_EQ(Statystyki[0].second, 25);
    EXPECT_FALSE(m.Rozmowa());
    EXPECT_EQ(m.Lacze(), -1);
    // Only the far end's call not yet delivered stays.
    ASSERT_EQ(m.Lacza()[0].Kolejka.size(), 1u);
    EXPECT_EQ(m.Lacza()[0].Kolejka[0].Tresc, "Proszę o zgodę.");
    // 60 + Random(240) = 120 s later it rings again.
    EXPECT_EQ(m.Lacza()[0].OdliczPonowWyw, 180000);
    // 180 s are due: after 179 steps the line must still be quiet, and the next one makes it ring.
    for (int i = 0; i < 179; ++i) Krok(1000);
    EXPECT_FALSE(c.Lacza()[0].Dzwoni);
    Krok(1000);
    EXPECT_TRUE(c.Lacza()[0].Dzwoni);
}

TEST_F(MLTRTest, NumbersAreNormalisedAndCheckedBeforeTheyAreSent) {
    Rozmowa(0);
    // What was typed, the item pressed, the number the callback receives and the text left in the
    // field. A number of the wrong form is sent as empty but stays in the field as typed, where
    // the dispatcher can still correct it.
    struct TPrzypadek {
        const char* Pole;
        int32_t Tel;
        const char* Wyslany;
        const char* Pokazany;
    };
    // Shunting is recognised by "man" in either case and rewritten in the field as "manewr 12".
    // Most items shown send the bare word, while item 19 sends "manewr12" without the blank.
    const TPrzypadek przypadki[] = {
        {"12345", 3, "12345", "12345"},                // digits
        {"IC 5", 3, "", "IC 5"},                       // letters, blank, digits
        {"TLK12", 3, "TLK12", "TLK12"},                // letters, digits
        {"RE1a", 3, "RE1a", "RE1a"},                   // letters, digits, letters
        {"123ab", 3, "", "123ab"},                     // digits, letters
        {"12 34", 3, "", "12 34"},                     // digits, blank, digits
        {"  man 12 ", 3, "manewr", "manewr 12"},       // shunting, any item
        {"MAN 12", 19, "manewr12", "manewr 12"},       // item 19 keeps the digits
        {"man", 7, "manewr", "manewr"},                // bare
        {"manewr", 19, "manewr", "manewr"},
    };
    for (const TPrzypadek& p : przypadki) {
        m.Okno().cbTelNumer.Tekst = p.Pole;
        m.Okno().sPrzycisk(p.Tel);
        EXPECT_EQ(Pozycje.back().Numer, p.Wyslany) << p.Pole;
        EXPECT_EQ(m.Okno().cbTelNumer.Tekst, p.Pokazany) << p.Pole;
    }
}

TEST_F(MLTRTest, TracksPassAsDigitsOrDigitsAndLettersOrByTheirWords) {
    Rozmowa(0);
    // Blanks at the ends are trimmed, a blank inside or a leading letter makes the track empty,
    // and words such as "lewy" pass with their spelling kept.
    const std::pair<const char*, const char*> przypadki[] = {
        {"2", "2"}, {" 12a\t", "12a"}, {"a12", ""}, {"1 2", ""}, {"lewy", "lewy"}, {"tor Niewł.", "tor Niewł."}};
    for (const auto& [pole, wyslany] : przypadki) {
        m.Okno().edtTelTor.Tekst = pole;
        m.Okno().sPrzycisk(4);
        EXPECT_EQ(Pozycje.back().Tor, wyslany) << pole;
    }
    // The description and reason go as they are; the presets "(bez opisu)"
    // and "inne..." as empty.
    m.Okno().cbTelOpis.Wybierz(1);
    m.Okno().edtTelPowod.Tekst = " awaria ";
    m.Okno().sPrzycisk(5);
    EXPECT_EQ(Pozycje.back().Opis, "luzem");
    EXPECT_EQ(Pozycje.back().Powod, "awaria");
    m.Okno().cbTelOpis.Wybierz(0);
    m.Okno().sPrzycisk(5);
    EXPECT_EQ(Pozycje.back().Opis, "");
}

TEST_F(MLTRTest, AnAcceptedItemKeepsItsNumberInTheListForHalfAnHour) {
    Rozmowa(0);
    m.Okno().cbTelNumer.Tekst = "12345";
    m.Okno().sPrzycisk(3);
    // The item is still sent, but with no answer from the callback 777 is not kept.
    Przyjmij = false;
    m.Okno().cbTelNumer.Tekst = "777";
    m.Okno().sPrzycisk(3);
    Przyjmij = true;
    // Item 2 is accepted, yet its number is not kept either: being accepted is not enough, the
    // kind of item matters too.
    m.Okno().cbTelNumer.Tekst = "999";
    m.Okno().sPrzycisk(2);
    EXPECT_EQ(m.OstatnieNumery().GetItemStrs(), (TOUArrayOfString{"12345"}));
    // Refreshed once a real second, while the field was not edited for 5 s.
    Krok(1000);
    EXPECT_EQ(m.Okno().cbTelNumer.Pozycje, (TOUArrayOfString{"12345"}));
    // A key press holds the refresh back for 5 s. The half hour run next outlasts both that pause
    // and the life of 12345, so the list is refreshed and comes out empty.
    m.Okno().cbTelNumerKlawisz();
    for (int i = 0; i < 1800; ++i) Krok(1000);
    EXPECT_EQ(m.Okno().cbTelNumer.Pozycje, (TOUArrayOfString{}));
}

TEST_F(MLTRTest, AnUtteranceFillsTheNumberAndTheDescriptionUnlessTheDispatcherTypes) {
    // Stands in for the shortening of descriptions: when the short form is asked for, "lokomotywa
    // luzem" becomes the preset "luzem", and other texts come back unchanged.
    m.OnLPOpisSkr = [](TMLTR*, const std::string& opis, bool skr) {
        return skr && opis == "lokomotywa luzem" ? std::string("luzem") : opis;
    };
    Rozmowa(0);
    // The number and the description arrive in one string split at "@"; the description is
    // shortened before it is shown.
    m.Wypowiedz("LO", "Olszanka", "Pociąg 123 luzem.", "123@lokomotywa luzem", "", false, false, "");
    EXPECT_EQ(m.Okno().cbTelNumer.Tekst, "123");
    EXPECT_EQ(m.Okno().cbTelOpis.Tekst, "luzem");
    m.Wypowiedz("LO", "Olszanka", "Pociąg 124.", "124@z wagonem", "", false, false, "");
    EXPECT_EQ(m.Okno().cbTelOpis.Tekst, "z wagonem");
    EXPECT_EQ(m.Okno().cbTelOpis.Pozycje.back(), "z wagonem");
    m.Wypowiedz("LO", "Olszanka", "Pociąg 125.", "125@z dwoma", "", false, false, "");
    EXPECT_EQ(m.Okno().cbTelOpis.Pozycje.back(), "z dwoma");
    // Nine presets and one extra place: a description outside the presets is added at the end and
    // the next such one replaces it, so the list does not grow with the calls.
    EXPECT_EQ(m.Okno().cbTelOpis.Pozycje.size(), 10u);
    // The dispatcher typing: the field stays his.
    m.Okno().cbTelNumerKlawisz();
    m.Okno().cbTelNumerEdycja("99");
    // Typing another number resets the description, which belonged to the previous train.
    EXPECT_EQ(m.Okno().cbTelOpis.Indeks, 0);
    m.Wypowiedz("LO", "Olszanka", "Pociąg 126.", "126", "", false, false, "");
    EXPECT_EQ(m.Okno().cbTelNumer.Tekst, "99");
}

TEST_F(MLTRTest, OtherDescriptionsComeFromTheDialogAndAreRemembered) {
    // This handler is global. It plays a user who types a text with blanks around it and confirms;
    // the blanks are trimmed before the text is used or remembered.
    LTRDialogOpisu() = [](TDialogOpisuLTR& D) {
        D.Edycja = " z przyczepą ";
        D.OK = true;
    };
    m.Okno().cbTelOpisWybor(8);
    EXPECT_EQ(m.Okno().cbTelOpis.Tekst, "z przyczepą");
    EXPECT_EQ(m.DialogOpisu().Lista, (TOUArrayOfString{"z przyczepą"}));
    // A description the box holds already is not remembered again.
    m.DodajOpisUzywany("LUZEM");
    m.DodajOpisUzywany("z przyczepą");
    EXPECT_EQ(m.DialogOpisu().Lista.size(), 1u);
    // OK is not set, so the typed text is discarded and the box goes back to its first preset.
    LTRDialogOpisu() = [](TDialogOpisuLTR& D) { D.Edycja = "coś"; };
    m.Okno().cbTelOpisWybor(8);
    EXPECT_EQ(m.Okno().cbTelOpis.Indeks, 0);
    // Clears the global handler so that it does not stay in force for the tests that follow.
    LTRDialogOpisu() = nullptr;
}

TEST_F(MLTRTest, MidnightIsWrittenIntoBothLogsOnceWithTheDateWhenThereIsOne) {
    // Half a second before midnight. The empty step hands this time to the model, then the steps
    // reach 0.1 s before, 0.3 s after and 0.7 s after; the last two both fall in the new day, yet
    // one line is written.
    czas = 1.0 - 0.5 / 86400;
    Krok(0);
    // The date belongs to day 0 of the clock, so the midnight that starts day 1 is 8 October.
    m.UstawDate(static_cast<int32_t>(EncodeDate(2024, 10, 7)));
    Krok(400);
    Krok(400);
    Krok(400);
    // Day 1 of a week from Monday: Tuesday.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Północ 08.10.2024 (wtorek)", ""}));
    EXPECT_EQ(m.Okno().Log(true).size(), 2u);
    EXPECT_EQ(m.Okno().Log(false)[0].Kolor, kSzary);
    TMLTR n;
    // Neither an exchange nor a date is needed: the weekday is counted from a Monday on day 0,
    // which makes day 2 a Wednesday, and the date is left out.
    n.Krok(1000, 1000, 2.0 + 0.5 / 86400);
    EXPECT_EQ(n.Okno().Log(false)[0].Calosc(), "Północ (środa)");
}

TEST_F(MLTRTest, TheTimeFieldFollowsTheClockUntilTheDispatcherEditsIt) {
    Krok(60000);
    EXPECT_EQ(m.Okno().edtTelGodz.Tekst, "12:01");
    // An edit takes the field from the clock, so the step to 12:02 does not overwrite it.
    m.Okno().edtTelGodzEdycja("13:15");
    Krok(60000);
    EXPECT_EQ(m.Okno().edtTelGodz.Tekst, "13:15");
    // A release gives the field back to the clock.
    Rozmowa(0);
    c.PrzyciskLacza(0);
    Krok(60000);
    EXPECT_EQ(m.Okno().edtTelGodz.Tekst, "12:03");
    // A double click empties it, and another writes the time.
    m.Okno().edtTelGodzPodwojnyKlik();
    EXPECT_EQ(m.Okno().edtTelGodz.Tekst, "");
    m.Okno().edtTelGodzPodwojnyKlik();
    EXPECT_EQ(m.Okno().edtTelGodz.Tekst, "12:03");
}

TEST_F(MLTRTest, CuttingTheLogKeepsTheLastConversationsFromTheirHeader) {
    for (int i = 0; i < 5; ++i) {
        Rozmowa(i % 2);
        m.DodajWypowiedz("Rozmowa " + std::to_string(i));
        // Five conversations alternate between the lines, and the last stays open so that the cut
        // is made during a conversation.
        if (i < 4) c.PrzyciskLacza(i % 2);
    }
    m.ObetnijLogTel(2);
    const std::vector<std::string> l = Log();
    ASSERT_FALSE(l.empty());
    // The fourth conversation's header, on line LB.
    EXPECT_EQ(l.front(), "Rozmowa z: Brzezie");
    EXPECT_EQ(l.back(), "[12:00] Jr: Rozmowa 4");
    // Two conversations of heading, blank and one line each, with one separator between them: 3 +
    // 1 + 3.
    EXPECT_EQ(l.size(), 7u);
    // Asking for more conversations than there are leaves the log as it is.
    m.ObetnijLogTel(9);
    EXPECT_EQ(Log().size(), 7u);
    m.ObetnijLogTel(0);
    EXPECT_TRUE(Log().empty());
    // The last line is forgotten too: it is logged again.
    m.DodajWypowiedz("Rozmowa 4");
    EXPECT_EQ(Log(), (std::vector<std::string>{"[12:00] Jr: Rozmowa 4"}));
}

TEST_F(MLTRTest, TheStateRoundTripsAndABrokenOneChangesNothing) {
    Rozmowa(0);
    m.DodajWypowiedz("Halo.");
    m.OpoznijOdpowiedz("LO");
    m.Wypowiedz("LO", "Olszanka", "Proszę czekać.", "12@luzem", "powt", true, false, "Bz");
    m.Okno().edtTelPowod.Tekst = "mgła";
    m.UWylKoniec = true;
    // Runs part of the countdown, so the saved value is neither a fresh delay nor zero.
    Krok(3000);
    TMemoryStream s;
    m.ZapisStanu(s);

    TCentralkaSLK d;
    d.UtworzOkno("", 0, true, true, true, true, false);
    d.WczytajKonfig({"lacze LO Olszanka 0 0", "lacze LB Brzezie 1 0"});
    TMLTR n;
    n.PodlaczSLK(d);
    // Gives the target a post name of its own, to show that reading a state does not bring back
    // the name used when it was saved.
    n.UstawPostLacza("LO", "Olszanka Wsch.");
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    s.SetPosition(0);
    EXPECT_TRUE(n.OdczytStanu(s));
    // Reading must use exactly what was written; bytes left over would mean that the two sides
    // disagree on the layout.
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(n.Okno().Log(false), m.Okno().Log(false));
    EXPECT_EQ(n.Okno().edtTelPowod.Tekst, "mgła");
    EXPECT_EQ(n.Lacze(), 0);
    EXPECT_TRUE(n.Polaczony());
    EXPECT_TRUE(n.Rozmowa());
    EXPECT_TRUE(n.Koniec());
    EXPECT_EQ(n.Okno().PodpisPrzycisku(1), "Koniec");
    EXPECT_TRUE(n.UWylKoniec);
    EXPECT_EQ(n.CzasRozmow(), m.CzasRozmow());
    ASSERT_EQ(n.Lacza()[0].Kolejka.size(), 1u);
    EXPECT_EQ(n.Lacza()[0].Kolejka[0].DoPost, "Bz");
    EXPECT_EQ(n.Lacza()[0].OdliczWypowiedz, m.Lacza()[0].OdliczWypowiedz);
    // The names are the configuration's.
    EXPECT_EQ(n.Lacza()[0].Nazwa, "Olszanka Wsch.");

    // Every cut of the record fails whole.
    for (std::size_t dl : {std::size_t{0}, std::size_t{10}, s.Bytes().size() / 2, s.Bytes().size() - 1}) {
        TMLTR e;
        TCentralkaSLK f;
        f.WczytajKonfig({"lacze LO Olszanka 0 0", "lacze LB Brzezie 1 0"});
        e.PodlaczSLK(f);
        TMemoryStream krotki(std::vector<uint8_t>(s.Bytes().begin(), s.Bytes().begin() + static_cast<long>(dl)));
        try {
            e.OdczytStanu(krotki);
            // Reached when the short record was accepted; the length tells which cut it was.
            ADD_FAILURE() << dl;
        } catch (const EORVAError& blad) {
            EXPECT_STREQ(blad.what(), "TMLTR.OdczytStanu: błąd odczytu stanu");
        }
        // After the error the log, the connection and the queue are still those of a fresh model,
        // so the values read cannot have been applied as they came.
        EXPECT_TRUE(e.Okno().Log(false).empty());
        EXPECT_FALSE(e.Polaczony());
        EXPECT_TRUE(e.Lacza()[0].Kolejka.empty());
    }
}

}  // namespace mltr_test

namespace mltr_test {

TEST(MLTRCentrale, RingSignalsOfTheDeskSwitchboardAreLoggedAfterTheRelease) {
    TCentralkaKTE k;
    k.WczytajKonfig({"lacze LO \"Olszanka\" 0 0"});
    TMLTR m;
    // Post and mark are set before the binding and wait for line LO to appear.
    m.UstawPostLacza("LO", "Olszanka");
    m.OznaczLaczeLP("LO");
    m.PodlaczKTE(k);
    ASSERT_EQ(m.NazwaLacza(0), "LO");
    // Connected, the dispatcher rings twice with "PD".
    m.sCentrPolaczenie(0, true);
    // The exchange's events are called directly. Three rings match no signal, so the release logs
    // nothing.
    for (int i = 0; i < 3; ++i) {
        m.sCentrWywolanie(0, true);
        m.sCentrWywolanie(0, false);
    }
    m.sCentrPolaczenie(0, false);
    ASSERT_EQ(m.Okno().Log(false).size(), 0u) << "three signals are no signal";
    // A new connection starts the count afresh: with the three earlier rings carried over, the two
    // below would make five and no even signal.
    m.sCentrPolaczenie(0, true);
    m.sCentrWywolanie(0, true);
    m.sCentrWywolanie(0, true);
    m.sCentrPolaczenie(0, false);
    ASSERT_EQ(m.Okno().Log(false).size(), 1u);
    // No step has run in this model, so its clock still reads 00:00.
    EXPECT_EQ(m.Okno().Log(false)[0].Calosc(), "[00:00]: Olszanka - sygnał dzw. parzysty");
}

TEST(MLTRCentrale, TheTelephoneModuleIsBoundByItsLineIds) {
    TSimMdTelDGTBase t;
    t.CfgLines = {"line 0 0 LO Olszanka", "line 1 0 LB Brzezie"};
    t.LoadData();
    TMLTR m;
    // A module without a form cannot be docked.
    try {
        m.PodlaczITel(t);
        FAIL();
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TFormLTR.PowiazITel: FITel.AsSimModule.ListOfForms.Count = 0");
    }
    // An empty pointer is enough, since the binding checks the number of forms. The same model is
    // used again, which shows that the failed attempt did not leave it half bound.
    t.Forms.push_back(nullptr);
    m.PodlaczITel(t);
    ASSERT_EQ(m.Lacza().size(), 2u);
    EXPECT_EQ(m.Lacza()[1].Nazwa, "Brzezie");
    EXPECT_EQ(m.NrLacza("LB"), 1);
    // The far end rings: one short press and release of its key.
    m.Wypowiedz("LO", "Olszanka", "Proszę.", "", "", true, false, "");
    EXPECT_TRUE(t.LineList().ObjByID(0)->Ringing);
    // The key has been let go again while the line keeps ringing; a key left pressed would count
    // as the far end holding the line.
    EXPECT_FALSE(t.LineRemoteKey(0));
    // The module's connection reaches the model.
    for (TDGTButton* b : t.Buttons()) {
        if (b->Line != nullptr && b->Line->NrID == 0) t.KeyPressed(*b);
    }
    EXPECT_EQ(m.Lacze(), 0);

    TSimMdTelDGTBase u;
    u.CfgLines = {"line 0 0 A a", "line 1 0 B b"};
    u.LoadData();
    // Gets past the check for forms, so that the error comes from the line numbers.
    u.Forms.push_back(nullptr);
    // The remaining line has the number 1 with no 0 before it, and the binding refuses such a gap.
    u.LineList().RemoveByID(0);
    TMLTR n;
    try {
        n.PodlaczITel(u);
        FAIL();
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TMLTR.FInitLacza: Nieprawidłowe numery ID obiektów łączy");
    }
}

}  // namespace mltr_test
