// The dialogue's records, the acknowledgement with its repetition, the
// confirmation of a telephonogram, the operators' utterances and the ends
// of a line section.

#include <gtest/gtest.h>

#include "neighbours/lines/lpost.h"
#include "telephony/centralka_slk.h"
#include "telephony/mltr.h"

namespace lpost_dialogue_test {

// One object carries all four memories through the test, so each part has to leave behind a state
// the next one can count on.
TEST(LPostDialogue, TheFourMemories) {
    TLPost lp;
    // A fault name counts as new until it is remembered. The second call finds "Ol/1" and answers
    // false, and AwariaBLKoniec forgets the name, so the same fault is new again.
    EXPECT_TRUE(lp.AwariaBLNowa("Ol/1"));
    EXPECT_FALSE(lp.AwariaBLNowa("Ol/1"));
    lp.AwariaBLKoniec("Ol/1");
    EXPECT_TRUE(lp.AwariaBLNowa("Ol/1"));

    // An empty number stores nothing. With the other two arguments equal, a later number replaces
    // the earlier one in place: "54321" takes the entry of "12345", and "777" opens a second entry
    // because its middle argument differs.
    lp.UstawTelPrzej("", "1", "Db");
    EXPECT_TRUE(lp.Przejazdy().empty());
    lp.UstawTelPrzej("12345", "1", "Db");
    lp.UstawTelPrzej("54321", "1", "Db");
    lp.UstawTelPrzej("777", "2", "Db");
    ASSERT_EQ(lp.Przejazdy().size(), 2u);
    EXPECT_EQ(lp.Przejazdy()[0].Numer, "54321");

    // Adding the same pair twice keeps one entry, held as the joined text "LO/1", so a single
    // removal is enough to clear it.
    lp.R2KDodaj("LO", "1");
    lp.R2KDodaj("LO", "1");
    EXPECT_EQ(lp.ToryR2K(), TOUArrayOfString{"LO/1"});
    EXPECT_TRUE(lp.R2KJest("LO", "1"));
    lp.R2KUsun("LO", "1");
    EXPECT_FALSE(lp.R2KJest("LO", "1"));

    lp.TerazWolnaDodaj("12345", "Ol");
    lp.Krok(1000, 0.5);
    // Adding the number again with "OL" matches "Ol" regardless of case and restarts the countdown
    // at 12 x 3600 x 1000 = 43200000 ms. Without the restart, 43199000 would be left after the
    // step of 1000 ms.
    lp.TerazWolnaDodaj("12345", "OL");
    ASSERT_EQ(lp.TerazWolne().size(), 1u);
    EXPECT_EQ(lp.TerazWolne()[0].Odliczanie, 43200000);
    // Asking for the key uses up the entry: the first call finds it and gives "tdpoz", the second
    // finds nothing and gives "dpoz". This also empties the list for the expiry check below.
    EXPECT_EQ(lp.KluczDPoz("12345", "Ol"), "tdpoz");
    EXPECT_EQ(lp.KluczDPoz("12345", "Ol"), "dpoz");
    // The step runs the 12 hours down and drops what expired.
    lp.TerazWolnaDodaj("1", "A");
    lp.TerazWolnaDodaj("2", "A");
    // Both entries now have 1 ms left. Adding "2" again gives it the full 12 hours, so the last
    // step of 1 ms drops "1" alone.
    lp.Krok(43199999, 0.6);
    lp.TerazWolnaDodaj("2", "A");
    lp.Krok(1, 0.7);
    ASSERT_EQ(lp.TerazWolne().size(), 1u);
    EXPECT_EQ(lp.TerazWolne()[0].Numer, "2");
}

TEST(LPostDialogue, MessagesToRepeatAndTheAcknowledgement) {
    TLPost lp;
    lp.PowtTelDodaj("12345", "");
    lp.PowtTelDodaj("12:30", "");
    lp.PowtTelDodaj("Dla pociągu 12345 droga jest wolna.", "");
    // This differs from the previous sentence in case alone, the Polish letters included, and is
    // taken as a duplicate: four calls leave three messages.
    lp.PowtTelDodaj("DLA POCIĄGU 12345 DROGA JEST WOLNA.", "");
    ASSERT_EQ(lp.DoPowtorzenia().size(), 3u);
    const std::string t = lp.TrescPowtorzenia();
    // Bare numbers and times go before the bar, joined by commas, and whole sentences after it.
    // PowtorzTel relies on this split to build the acknowledgement from the first part and the
    // "Powtarzam:" part from the second.
    EXPECT_EQ(t, "12345, 12:30|Dla pociągu 12345 droga jest wolna.");
    EXPECT_EQ(lp.PowtorzTel(t, false), "Przyjąłem, 12345, 12:30. Powtarzam: Dla pociągu 12345 droga jest wolna.");
    // The description after "@" does not hinder the match. The line-clear sentence for 12345 goes,
    // while the bare number "12345" stays.
    lp.PowtTelUsunDPoz("12345@gospodarczy");
    ASSERT_EQ(lp.DoPowtorzenia().size(), 2u);
    EXPECT_EQ(lp.TrescPowtorzenia(), "12345, 12:30|");
    lp.PowtTelKasuj();
    EXPECT_EQ(lp.TrescPowtorzenia(), "|");

    // With nothing before the bar the acknowledgement is left out, but a wholly empty text still
    // yields one, in the feminine form when the flag is set.
    EXPECT_EQ(lp.PowtorzTel("|Tor zamknięty.", false), "Powtarzam: Tor zamknięty.");
    EXPECT_EQ(lp.PowtorzTel("", false), "Przyjąłem.");
    EXPECT_EQ(lp.PowtorzTel("", true), "Przyjęłam.");
    // "&$" stands for a bar inside a message, so the text is split at the real bar first and the
    // pairs turn back into bars afterwards. The entry "x|y" below shows the opposite direction.
    EXPECT_EQ(lp.PowtorzTel("1&$2|a&$b", false), "Przyjąłem, 1|2. Powtarzam: a|b");
    lp.PowtTelDodaj("x|y", "");
    EXPECT_EQ(lp.TrescPowtorzenia(), "|x&$y");
}

TEST(LPostDialogue, ConfirmationAsksOnlyWhenTheOptionsSay) {
    TMLTR mltr;
    TLPost lp;
    lp.Polacz("J", "", "", "J", "", {}, -1, 120, 15, nullptr, nullptr, &mltr, nullptr, nullptr, nullptr);
    std::vector<std::pair<std::string, std::string>> pytania;
    bool odpowiedz = false;
    // The handler captures odpowiedz by reference, so changing the variable later changes the
    // answer of the simulated operator.
    lp.Pytania.Potwierdz = [&](const std::string& Podpis, const std::string& Tresc) {
        pytania.emplace_back(Podpis, Tresc);
        return odpowiedz;
    };
    mltr.UPotwTresc = false;
    EXPECT_TRUE(lp.PotwierdzTelefonogram("Tekst", false));
    EXPECT_TRUE(pytania.empty());
    // The second argument forces the question even with UPotwTresc off, and the refusal is passed
    // on as the result.
    EXPECT_FALSE(lp.PotwierdzTelefonogram("Tekst", true));
    mltr.UPotwTresc = true;
    odpowiedz = true;
    EXPECT_TRUE(lp.PotwierdzTelefonogram("Czy droga dla pociągu 12345 jest wolna?", false));
    // One question came from the forced call and one from the option; the very first call added
    // none.
    ASSERT_EQ(pytania.size(), 2u);
    EXPECT_EQ(pytania[1].first, "Potwierdzenie poprawności telefonogramu");
    EXPECT_EQ(pytania[1].second, "Czy droga dla pociągu 12345 jest wolna?");
}

TEST(LPostDialogue, AnOperatorIntroducesHimselfOnlyWhenHeOpensTheTalk) {
    TCentralkaSLK c;
    c.UtworzOkno("", 0, true, true, true, true, false);
    c.WczytajKonfig({"lacze LO Olszanka 0 0", "lacze LD Dabrowa 1 0"});
    TMLTR mltr;
    // A fixed middle value in place of a random draw keeps the run repeatable.
    mltr.Losuj = [](int32_t N) { return N / 2; };
    mltr.Ustaw("Jarzębin", "Jarzębina", "Jr", "Kowalski", true, -1);
    mltr.PodlaczSLK(c);
    mltr.UNiePowtTel = false;
    TLPost lp;
    lp.Polacz("J", "", "", "J", "", {"Nowak"}, -1, 120, 15, nullptr, nullptr, &mltr, nullptr, nullptr, nullptr);
    lp.WczytajWpis("postr Olszanka Ol tfpc=LO nazwaNZS=Olsz skrotNZS=O");
    lp.WczytajWpis("postd Dąbrowa Db tfsn=LD");
    // The name is read back from the post, so the expected introduction does not depend on how the
    // post came by it.
    const std::string nazwisko = lp.PostR(0)->NazwiskoDyzurnego();
    // The far end calls: the introduction goes first, once.
    lp.WypowiedzPostR(0, "", "Pociąg 1 odjechał.", "1", "", true, true, false, "");
    // A reference, not a copy: the utterance added later shows up in k without fetching the queue
    // again.
    const std::vector<TMLTRWypowiedz>& k = mltr.Lacza()[0].Kolejka;
    ASSERT_EQ(k.size(), 2u);
    // The speaker is the skrotNZS "O" and the introduction uses the nazwaNZS "Olsz", not the
    // post's own "Ol" and "Olszanka".
    EXPECT_EQ(k[0].Kto, "O");
    EXPECT_EQ(k[0].Tresc, "Olsz, " + nazwisko + ".");
    EXPECT_TRUE(k[0].Jednorazowa && k[0].Wywolanie);
    EXPECT_EQ(k[1].Tresc, "Pociąg 1 odjechał.");
    EXPECT_EQ(k[1].Powtorzenie, "Pociąg 1 odjechał.");  // pelnaPowt without UNiePowtTel
    // Something waits on the line: no second introduction.
    lp.WypowiedzPostR(0, "", "Koniec.", "", "rep", false, true, false, "");
    ASSERT_EQ(k.size(), 3u);
    // The text "rep" was passed but is not used while UNiePowtTel is off, and this call does not
    // ask for the full repetition either.
    EXPECT_EQ(k[2].Powtorzenie, "");
    // The block post speaks on its second line, under its second name.
    mltr.UNiePowtTel = true;
    lp.WypowiedzPostD(0, "", "Tak.", "", "rep", true, true, true, "");
    const std::vector<TMLTRWypowiedz>& d = mltr.Lacza()[1].Kolejka;
    ASSERT_EQ(d.size(), 1u);  // a one-time utterance: no introduction
    EXPECT_EQ(d[0].Kto, "Db");
    EXPECT_EQ(d[0].Powtorzenie, "rep");
    // Out of range or without a model: nothing.
    lp.WypowiedzPostR(5, "", "x", "", "", false, true, false, "");
    lp.WypowiedzPostD(-1, "", "x", "", "", false, true, false, "");
    // Three utterances on the first line and one on the second: the two calls with a bad index
    // added nothing.
    EXPECT_EQ(mltr.Lacza()[0].Kolejka.size() + mltr.Lacza()[1].Kolejka.size(), 4u);
}

TEST(LPostDialogue, SectionEndsAndThePairedTrack) {
    struct Przypadek {
        const char *Tor, *Konce, *Pary;
        bool Odwr;
        const char *Od, *Do, *Drugi;
    };
    // "A;B" gives one pair of ends whatever the track, while the longer form repeats a track list
    // with its two ends, so track 4 finds "2,4;C;D". The third column pairs tracks two by two. A
    // track standing second in its pair is reversed: with "2,1", track 1 gets its ends swapped to
    // B and A, and 2 as its partner.
    const Przypadek przypadki[] = {
        {"1", "A;B", "2,1", true, "B", "A", "2"},
        {"1", "A;B", "1,2", false, "A", "B", "2"},
        {"4", "1,3;A;B;2,4;C;D", "", false, "C", "D", ""},
        {"5", "1,3;A;B;2,4;C;D", "", false, "od", "do", ""},
        {"3", "1,3;A;B;2,4;C;D", "3,4", false, "A", "B", "4"},
        {"1", "A;B", "1,2,3", false, "A", "B", ""},  // odd pairs are ignored
    };
    for (const Przypadek& p : przypadki) {
        bool odwr = false;
        // The outputs start with recognisable values. A track in no list, such as 5, must leave
        // "od" and "do" untouched, whereas "x" must be cleared when there is no partner.
        std::string od = "od";
        std::string dok = "do";
        std::string drugi = "x";
        TLPost::KonceOdcinka(p.Tor, p.Konce, p.Pary, odwr, od, dok, drugi);
        EXPECT_EQ(odwr, p.Odwr) << p.Konce << " " << p.Tor;
        EXPECT_EQ(od, p.Od) << p.Konce << " " << p.Tor;
        EXPECT_EQ(dok, p.Do) << p.Konce << " " << p.Tor;
        EXPECT_EQ(drugi, p.Drugi) << p.Konce << " " << p.Tor;
    }
}

}  // namespace lpost_dialogue_test
