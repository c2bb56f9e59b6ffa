// The sentences of the neighbour dialogue and the wordings of train
// descriptions.

#include <gtest/gtest.h>

#include <set>

#include "core/utils.h"
#include "neighbours/lines/lpost.h"
#include "telephony/mltr.h"
#include "tests/trains/support/trains_support.h"

namespace lpost_phrases_test {

using W = TLPost::TWzor;

// A TLPost whose last step was at Czas (days) on the date Dzien (-1 none).
struct TFraza {
    TLPost LP;
    // The default clock is 10:00, and the sentence tests depend on it: 10:05 lies ahead and 09:55
    // behind.
    explicit TFraza(double Czas = 10.0 / 24, int32_t Dzien = -1) {
        // No conversation model is connected here, so these sentences are built without its
        // options.
        LP.Polacz("Jarzębin", "Jarzębina", "Jarzębinie", "J", "", {}, Dzien, 120, 15, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr);
        // A step of zero length sets the time of day without running any countdown.
        LP.Krok(0, Czas);
    }
};

// Fills the four commonest fields by position; whatever a sentence needs beyond them is set on the
// returned value.
W Wz(const char* wzor, const char* numer = "", const char* tor = "", const char* godz = "") {
    W p;
    p.wzor = wzor;
    p.numer = numer;
    p.tor = tor;
    p.godz = godz;
    return p;
}

TEST(LPostPhrases, SentencesByKey) {
    struct Przypadek {
        const char* Opis;
        W Param;
        const char* Zdanie;
    };
    // Setting torLewy to the same track as tor changes the wording from "po torze numer 2" to "po
    // torze lewym nr 2".
    W lewy = Wz("zpoz", "12345", "2");
    lewy.torLewy = "2";
    W zamkn = Wz("odj", "12345", "", "10:05");
    zamkn.zamkniety = true;
    W wwp = Wz("wwp", "", "1", "10:30");
    wwp.konczace = true;
    wwp.towarowe = true;
    // Neither track nor time is given, so both phrases drop out and the sentence still ends with
    // "aż do odwołania".
    W wwpDo = Wz("wwp");
    wwpDo.doStacji = "Brzezie";
    wwpDo.powod = "robót";
    // For a stop the digit in "manewr2" is read as the track number, so no separate tor is needed.
    W manStoj = Wz("stoj", "manewr2");
    manStoj.manewr = true;
    W zajety = Wz("stoj", "12345");
    zajety.zajety = "54321";
    W wr2k = Wz("wr2k1", "12345", "1", "10:00");
    wr2k.odStacji = "A";
    wr2k.doStacji = "B";
    // The outer commas of the list must not reach the sentence, which reads "Przyjęłam, 12345,
    // 12:30."
    W kob = Wz("ok", ",12345,12:30,");
    kob.kobieta = true;
    W awr = Wz("awrblko", "12345", "1", "09:50");
    W sem = Wz("awrsem");
    sem.semafor = "Db2";
    W przej = Wz("przej", "12345", "", "10:10");
    przej.przez = "Dąbrowę";
    // In a number such as "12345@gospodarczy, 2 lok. luz., do km 12,5" the kind moves in front of
    // the number, the rest is expanded behind it, and the decimal comma survives. The digit in a
    // shunting number depends on the key: "manewr3" means three runs for "zmkp" but track 3 for
    // "zpozkm". With "odj" the given time is compared with the clock to choose the tense; a
    // missing or malformed time leaves the past tense.
    const Przypadek przypadki[] = {
        {"description: kind, light engines, destination into km",
         Wz("dpoz", "12345@gospodarczy, 2 lok. luz., do km 12,5"),
         "Dla pociągu gospodarczego 12345 dwie lokomotywy luzem do km 12,5 droga jest wolna."},
        {"the destination stays with the number", Wz("zpoz", "12345@gospodarczy, 2 lok. luz., do km 12,5", "1"),
         "Czy droga dla pociągu gospodarczego 12345 dwie lokomotywy luzem do km 12,5 po torze numer 1 jest wolna?"},
        {"a shunting number keeps its destination only", Wz("zpozkm", "manewr1@gospodarczy, z TN, do km 3"),
         "Czy droga dla manewrów na tor szlakowy numer 1 do km 3 jest wolna?"},
        {"future departure", Wz("odj", "12345", "", "10:05"), "Pociąg 12345 odjedzie o godzinie 10:05."},
        {"past departure", Wz("odj", "12345", "", "09:55"), "Pociąg 12345 odjechał o godzinie 09:55."},
        {"present without a time", Wz("odjt", "12345"), "Pociąg 12345 odjeżdża."},
        {"past without a time", Wz("odj", "12345"), "Pociąg 12345 odjechał."},
        {"a malformed time is dropped", Wz("odj", "12345", "", "25:00"), "Pociąg 12345 odjechał."},
        {"closed track", zamkn, "Pociąg 12345 odjedzie o godzinie 10:05 po zamkniętym torze szlakowym."},
        {"wrong-direction track without a date", lewy, "Czy droga dla pociągu 12345 po torze lewym nr 2 jest wolna?"},
        {"closing for 1", Wz("zmkp", "manewr1"), "Zamknij przejazd na 1 jazdę manewrową."},
        {"closing for 3", Wz("zmkp", "manewr3"), "Zamknij przejazd na 3 jazdy manewrowe."},
        {"closing for 5", Wz("zmkp", "manewr5"), "Zamknij przejazd na 5 jazd manewrowych."},
        {"closing for 12", Wz("zmkp", "manewr12"), "Zamknij przejazd na 12 jazdy manewrowe."},
        {"closing for X", Wz("zmkp", "manewrX"), "Zamknij przejazd."},
        {"shunting line clear", Wz("zpozkm", "manewr3"), "Czy droga dla manewrów na tor szlakowy numer 3 jest wolna?"},
        {"to a kilometre and back", Wz("zpozkm", "12345"),
         "Czy droga dla pociągu 12345 do kilometra i z powrotem jest wolna?"},
        {"acknowledgement", Wz("ok", ",12345,12:30,"), "Przyjąłem, 12345, 12:30."},
        {"acknowledgement by a woman", kob, "Przyjęłam, 12345, 12:30."},
        {"empty acknowledgement", Wz("ok"), "Przyjąłem."},
        {"a track named lewy", Wz("zmk", "", "lewy"), "Tor lewy zamknięty."},
        {"a stop for shunting", manStoj, "Stój manewry na tor szlakowy numer 2."},
        {"a stop with the occupying train", zajety, "Stój pociąg 12345, tor zajęty przez 54321."},
        {"hold on dispatching", wwp,
         "Nie wyprawiać pociągów towarowych kończących bieg w Jarzębinie po torze numer 1 od godziny 10:30 aż do "
         "odwołania."},
        {"hold towards a post", wwpDo, "Nie wyprawiać pociągów jadących do Brzezie z powodu robót aż do odwołania."},
        {"two-way working", wr2k,
         "Od A do B wprowadzam ruch jednotorowy dwukierunkowy po torze numer 1, po którym ostatni pociąg 12345 "
         "odjechał o godzinie 10:00."},
        {"crossing closed for two trains", Wz("zmkty", "1,2"), "Dla pociągów 1,2 przejazd został zamknięty."},
        {"crossings closed", Wz("zmkte", "", "", "10:00"), "Przejazdy zostały zamknięte o godzinie 10:00."},
        {"end block", awr,
         "Pociąg 12345 przyjechał o godzinie 09:50 - nie mogę zablokować bloku końcowego, blokada liniowa w torze "
         "numer 1 działała nieprawidłowo."},
        {"block signal", sem, "Usterka semafora odstępowego Db2."},
        {"question keeps its blanks", Wz("coz"), "Co z pociągiem ?"},
        {"passing", przej, "Pociąg 12345 przejedzie przez Dąbrowę o godzinie 10:10."},
        {"delay", [] {
             // A lambda called on the spot sets a field that Wz has no parameter for, which keeps
             // the case inside the table.
             W p = Wz("opozn", "12345");
             p.opozn = "15";
             return p;
         }(),
         "Pociąg 12345 jest opóźniony około 15 minut."},
        {"introduction", [] {
             // The introduction is made of the post's name and the surname alone, so the number
             // stays empty.
             W p = Wz("przedst");
             p.nazwaPostu = "Olszanka";
             p.nazwisko = "Nowak";
             return p;
         }(),
         "Olszanka, Nowak."},
        {"track closed", Wz("zmk", "", "2", "10:00"), "Tor numer 2 zamknięty od godziny 10:00."},
        {"crossing fault", [] {
             W p = Wz("awrrgsd");
             p.km = "12,345";
             return p;
         }(),
         "Wystąpiła usterka urządzeń na przejeździe w kilometrze 12,345."},
    };
    // One object serves every row, since the clock stays at 10:00 throughout.
    TFraza f;
    for (const Przypadek& p : przypadki) EXPECT_EQ(f.LP.WzorTel(p.Param), p.Zdanie) << p.Opis;
}

TEST(LPostPhrases, TimeWrapsAtHalfADayAndTheDateNamesTheWrongTrack) {
    // The clock shows 00:01. Taken within the same day, 23:58 would lie almost 24 hours ahead;
    // wrapped at half a day it is three minutes ago, hence "odjechał".
    TFraza polnoc(1.0 / 1440);
    EXPECT_EQ(polnoc.LP.WzorTel(Wz("odj", "1", "", "23:58")), "Pociąg 1 odjechał o godzinie 23:58.");
    // The mirror case: at 23:58 the time 00:01 is three minutes ahead, so the future tense is
    // right although the number is smaller.
    TFraza przed(23.0 / 24 + 58.0 / 1440);
    EXPECT_EQ(przed.LP.WzorTel(Wz("przej", "1", "", "00:01")), "Pociąg 1 przejedzie o godzinie 00:01.");
    W lewy = Wz("odje", "1", "2");
    lewy.torLewy = "2";
    // The two dates are neighbouring days on either side of the change of wording: 31 December
    // 2006 still gives "niewłaściwym", 1 January 2007 gives "lewym". A boundary moved by one day
    // in either direction fails here.
    TFraza stara(0.5, static_cast<int32_t>(EncodeDate(2006, 12, 31)));
    EXPECT_EQ(stara.LP.WzorTel(lewy), "Pociąg 1 odjedzie po torze niewłaściwym nr 2.");
    TFraza nowa(0.5, static_cast<int32_t>(EncodeDate(2007, 1, 1)));
    EXPECT_EQ(nowa.LP.WzorTel(lewy), "Pociąg 1 odjedzie po torze lewym nr 2.");
}

TEST(LPostPhrases, AnswerAndTimeOfDayWithTheConversationModel) {
    TMLTR mltr;
    // With this option on, the line-clear sentences end with the time they are given.
    mltr.UGodzDPoz = true;
    TLPost lp;
    lp.Polacz("J", "", "", "J", "", {}, -1, 120, 15, nullptr, nullptr, &mltr, nullptr, nullptr, nullptr);
    lp.Krok(0, 0.5);
    EXPECT_EQ(lp.WzorTel(Wz("dpoz", "12345@z TN", "", "12:10")),
              "Dla pociągu 12345 z towarami niebezpiecznymi droga jest wolna o godzinie 12:10.");
    // "tdpoz" differs from "dpoz" by the opening "Teraz". It is the key KluczDPoz returns while a
    // number is remembered in TerazWolne.
    EXPECT_EQ(lp.WzorTel(Wz("tdpoz", "12345", "", "12:10")), "Teraz dla pociągu 12345 droga jest wolna o godzinie 12:10.");
    // Each of the three answers is drawn.
    std::set<std::string> odpowiedzi;
    for (int32_t r = 0; r < 3; ++r) {
        // The scripted source returns r for every draw during this pass of the loop, so the three
        // passes cover the values 0, 1 and 2.
        trains_test::TLosowanie los([r](int32_t) { return r; });
        odpowiedzi.insert(lp.WzorTel(Wz("sluch")));
    }
    // Comparing sets demands all three answers and no others, but leaves open which draw gives
    // which answer.
    EXPECT_EQ(odpowiedzi, (std::set<std::string>{"Słucham.", "Proszę.", "Tak."}));
}

// The key differs from the valid "zpoz" by its capital letter alone, so this also pins down that
// keys are case-sensitive.
TEST(LPostPhrases, AnUnknownKeyIsAnError) {
    TFraza f;
    try {
        f.LP.WzorTel(Wz("Zpoz"));
        // Reached if no exception was thrown; without it a silently accepted key would pass the
        // test.
        FAIL();
    } catch (const EORVAError& e) {
        // Compares the characters, not the pointers, so the whole message, with the offending key
        // in quotes, must match.
        EXPECT_STREQ(e.what(),
                     "Błąd przy wywołaniu WzorTel: nieprawidłowy wzór \"Zpoz\". Proszę o kontakt i opis okoliczności "
                     "wystąpienia błędu.");
    }
}

TEST(LPostPhrases, DescriptionsLongAndShort) {
    // Abbreviations match in any case. A leading count decides the form: "2 lok." becomes "dwie
    // lokomotywy", a bare "Lok." becomes "lokomotyw". "z pop. sprz." has to be recognised as a
    // whole, because expanding its beginning "z pop." first would leave "sprz." behind.
    const std::pair<const char*, const char*> rozwin[] = {
        {"2 lok. luzem", "dwie lokomotywy luzem"},
        {"Lok. Luz.", "lokomotyw luzem"},
        {"z pop. sprz., z pop.", "z popychaczem sprzęgniętym, z popychaczem"},
        {"PRZEKR. SKR.", "z przekroczoną skrajnią"},
    };
    for (const auto& [a, b] : rozwin) EXPECT_EQ(TLPost::RozwinOpis(a), b) << a;
    // Shortening does not simply undo the expansion: "z popychem" has its own short form "z
    // popych.", distinct from the "z pop. sprz." of the coupled one, and "luzem" comes back as
    // "luz.".
    const std::pair<const char*, const char*> skroc[] = {
        {"z popychaczem sprzęgniętym", "z pop. sprz."},
        {"z popychem", "z popych."},
        {"Dwie lokomotywy luzem", "2 lok. luz."},
        {"z towarami niebezpiecznymi", "z TN"},
    };
    for (const auto& [a, b] : skroc) EXPECT_EQ(TLPost::SkrocOpis(a), b) << a;
    // The purpose of a run is found inside a longer description and regardless of case, and the
    // abbreviation "spowr." counts as well. Dangerous goods describe the load, so "z TN" must not
    // match.
    EXPECT_TRUE(TLPost::ZawieraCelJazdy("EN57 Z OBSŁUGĄ BOCZNICY"));
    EXPECT_TRUE(TLPost::ZawieraCelJazdy("spowr."));
    EXPECT_FALSE(TLPost::ZawieraCelJazdy("z TN"));
}

}  // namespace lpost_phrases_test
