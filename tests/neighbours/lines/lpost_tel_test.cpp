// The telephone dialogue with the neighbours on a switchboard of three lines:
// a call to a station as a user makes it, the dispatch of the items to the
// stations and block posts of a line, the items' rules, and the operators'
// replies. Real posts answer; their delays are drawn from a seeded source.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/utils.h"
#include "neighbours/lines/lpost.h"
#include "telephony/centralka_slk.h"
#include "telephony/mltr.h"
#include "tests/neighbours/lines/support/lpost_support.h"

namespace lpost_tel_test {

// A log line without its "[hh:mm] ".
std::string BezCzasu(const std::string& Linia) { return Linia.size() > 8 ? Linia.substr(8) : Linia; }

class LPostTel : public ::testing::Test {
protected:
    void SetUp() override {
        RandSeed(7);
        c.UtworzOkno("", 0, true, true, true, true, false);
        c.WczytajKonfig({"lacze LO Olszanka 0 0", "lacze LB Brzezie 1 0", "lacze LD Dabrowa 2 0"});
        m.Losuj = [](int32_t N) { return N / 2; };
        m.Ustaw("Jarzębin", "Jarzębina", "Jr", "Kowalski", true, -1);
        m.PodlaczSLK(c);
        m.UPotwTresc = true;
        lp.Polacz("Jarzębin", "Jarzębina", "Jarzębinie", "Jarzebin", "Kowalski", {"Nowak"}, -1, 120, 15, nullptr,
                  nullptr, &m, nullptr, nullptr, nullptr);
        lp.Pytania.Potwierdz = [this](const std::string& Podpis, const std::string& Tresc) {
            Pytania.push_back(Podpis + ": " + Tresc);
            return Zgoda;
        };
        Krok(10);
    }
    void TearDown() override { SetRandomSource(nullptr); }

    void Wpisy(const std::vector<std::string>& Linie) {
        for (const std::string& l : Linie) lp.WczytajWpis(l);
    }
    // One step: the switchboard, the conversations, the neighbour lines.
    void Krok(int32_t Ms) {
        czas += Ms / 86400000.0;
        c.Krok(Ms, Ms, czas);
        m.Krok(Ms, Ms, czas);
        lp.Krok(Ms, czas);
    }
    void Sekundy(int32_t S) {
        for (int32_t i = 0; i < S * 10; ++i) Krok(100);
    }
    std::vector<std::string> Log() const {
        std::vector<std::string> l;
        for (const TLiniaLogu& x : m.Okno().Log(false)) l.push_back(x.Calosc());
        return l;
    }
    bool WLogu(const std::string& Tekst) const {
        const std::vector<std::string> l = Log();
        return std::any_of(l.begin(), l.end(), [&](const std::string& x) { return x.find(Tekst) != std::string::npos; });
    }
    // The dispatcher calls line i and waits for the far end to talk.
    void Polacz(int32_t i) {
        c.PrzyciskLacza(i);
        Sekundy(8);
    }
    // The dispatcher presses item tel with these fields.
    void Pozycja(int32_t tel, const std::string& numer, const std::string& tor = "", const std::string& godz = "") {
        TFormLTR& o = m.Okno();
        o.cbTelNumer.Tekst = numer;
        o.edtTelTor.Tekst = tor;
        o.edtTelGodz.Tekst = godz;
        m.sPrzyciskTel(tel);
    }

    TCentralkaSLK c;
    TMLTR m;
    TLPost lp;
    double czas = 0.5;  // 12:00
    bool Zgoda = true;
    std::vector<std::string> Pytania;
};

// The road of one call, as a user makes it on the demo post's line.
TEST_F(LPostTel, ACallToAStationFromGreetingToTheEnd) {
    Wpisy({"postr Olszanka Ol tfpc=LO tfpcOpis=Olszanka skrotNZS=Olszanka", "postrtor 1 OL_JR vWyj=60"});
    const std::string nazwisko = lp.PostR(0)->NazwiskoDyzurnego();
    Polacz(0);
    EXPECT_TRUE(WLogu("[12:00] Olszanka: Olszanka, " + nazwisko)) << ::testing::PrintToString(Log());
    ASSERT_TRUE(m.Rozmowa());

    Pozycja(3, "12345");
    ASSERT_EQ(Pytania.size(), 1u);
    EXPECT_EQ(Pytania[0], "Potwierdzenie poprawności telefonogramu: Czy droga dla pociągu 12345 jest wolna?");
    EXPECT_TRUE(WLogu("Jr: Czy droga dla pociągu 12345 jest wolna?"));
    const size_t przed = Log().size();
    Sekundy(12);
    ASSERT_GT(Log().size(), przed) << "the operator answers";
    EXPECT_NE(Log().back().find("Olszanka: "), std::string::npos) << Log().back();

    Pozycja(2, "");
    EXPECT_TRUE(WLogu("Jr: Przyjąłem") || WLogu("Jr: Powtarzam:")) << ::testing::PrintToString(Log());
    Pozycja(1, "");  // "Koniec" once the talk has begun
    Pozycja(51, "");
    EXPECT_EQ(Log().back(), "[12:00] Jr: Koniec.");
    Sekundy(6);
    EXPECT_EQ(Log().back(), "[12:00] Olszanka: Koniec.") << ::testing::PrintToString(Log());
}

// A line reaching a station and then a block post on its second line: the
// station hears the departure, the block post only learns it.
TEST_F(LPostTel, StationsFirstThenBlockPostsAndTheFirstRefusalEnds) {
    Wpisy({"postr Olszanka Ol tfpc=LO", "postrtor 1 OL_JR", "postd Dąbrowa Db tfsn=LO", "postdtor 1 OL_JR",
           "postdprzej P1 P1 SD=sd"});
    Polacz(0);
    const size_t przed = Log().size();
    Pozycja(7, "12345", "", "12:05");
    EXPECT_EQ(Log().size(), przed + 1);
    EXPECT_EQ(Log().back(), "[12:00] Jr: Pociąg 12345 odjedzie o godzinie 12:05.");
    const TPostD& d = *lp.PostD(0);
    const auto jest = [](const std::vector<TPDZbliz>& l) {
        return std::any_of(l.begin(), l.end(), [](const TPDZbliz& z) { return z.Numer == "12345"; });
    };
    EXPECT_TRUE(jest(d.ZblP) || jest(d.ZblN));
    ASSERT_EQ(d.PowtTel.size(), 1u);
    EXPECT_EQ(d.PowtTel[0].Tekst, "Pociąg 12345 odjedzie o godzinie 12:05.");
    EXPECT_EQ(Pytania.size(), 1u);  // only the station asked

    // A declined "Zamknij" at the station ends the item: the block post's
    // track stays open.
    Zgoda = false;
    Pozycja(19, "", "1");
    EXPECT_FALSE(d.ZMK[0]);
    Zgoda = true;
    Pozycja(19, "", "1");
    EXPECT_EQ(Log().back(), "[12:00] Jr: Tor numer 1 od Jarzębina do Olszanka zamknięty.");
    ASSERT_FALSE(lp.PostR(0)->Stan().Zdarzenia.empty());
}

TEST_F(LPostTel, ItemRules) {
    Wpisy({"postr Olszanka Ol tfpc=LO wwpDo=Brzezie;Lipa", "postrtor 1 E1 blok=p kierZasad=su kmPrzej=12,3;14,1",
           "postrtor 2 E2 blok=p kierZasad=us", "postr Brzezie Bz nazwaD=Brzezia"});
    Polacz(0);
    // Item 3 with a shunting number is item 4, with its wording.
    Pozycja(3, "manewr", "1");
    EXPECT_EQ(Log().back(), "[12:00] Jr: Czy droga dla manewrów na tor szlakowy numer 1 jest wolna?");
    // Item 4 asks for the run.
    std::vector<std::string> jazda;
    lp.Pytania.Tekst = [&](const std::string& Podpis, const std::string&, std::string& Tekst, int32_t Szerokosc) {
        jazda.push_back(Podpis + " " + Tekst + " " + std::to_string(Szerokosc));
        Tekst = "12,5";
        return true;
    };
    Pozycja(4, "12345", "2");
    EXPECT_EQ(jazda, std::vector<std::string>{"Jazda: do kilometra ... i z powrotem 224"});
    EXPECT_EQ(Log().back(),
              "[12:00] Jr: Czy droga dla pociągu 12345 po torze numer 2 do kilometra 12,5 i z powrotem jest wolna?");
    // Item 13 "wtzp" with its minutes; item 14 on track kind "t" is refused.
    Pozycja(13, "", "1", "12:20");
    EXPECT_EQ(Log().back(), "[12:00] Jr: O godzinie 12:20 wprowadzam telefoniczne zapowiadanie pociągów po torze numer "
                            "1 od Olszanka do Jarzębina.");
    bool tzp = false;
    // 20 minutes from 12:00 and the seconds the call took.
    for (const TPROdp& o : lp.PostR(0)->Stan().Zdarzenia)
        tzp = tzp || (o.Rodzaj == 17 && o.T > 19 * 60000 && o.T <= 20 * 60000);
    EXPECT_TRUE(tzp);
    // Item 11: the dialog offers the posts of wwpDo.
    lp.Pytania.Wstrzymanie = [](TLPDialogWstrzymania& d) {
        EXPECT_EQ(d.Cele, (TOUArrayOfString{"Brzezie", "Lipa"}));
        d.KlikJadaceDo();
        d.Przycisk(1);
        return true;
    };
    Pozycja(11, "", "");
    EXPECT_EQ(Log().back(), "[12:00] Jr: Nie wyprawiać pociągów jadących do Brzezia aż do odwołania.");
    // Item 17 with two kilometres: the fault dialog, and a forced confirmation.
    m.UPotwTresc = false;
    lp.Pytania.Usterka = [](TLPDialogUsterki& d) {
        EXPECT_EQ(d.Lista, (TOUArrayOfString{"12,3", "14,1"}));
        d.Wybrany = 1;
        d.Przycisk(1);
        return true;
    };
    Pytania.clear();
    Pozycja(17, "", "1");
    EXPECT_EQ(Pytania.size(), 1u);
    EXPECT_EQ(Log().back(), "[12:00] Jr: Wprowadzam ograniczenie prędkości do 20 km/h w kilometrze 14,1 na torze "
                            "numer 1 z powodu usterki urządzeń przejazdowych.");
    // Item 15 without a track: refused, nothing said.
    const size_t n = Log().size();
    Pozycja(15, "", "");
    EXPECT_EQ(Log().size(), n);
}

TEST_F(LPostTel, MinutesWrapAtHalfADay) {
    Wpisy({"postr Olszanka Ol tfpc=LO", "postrtor 1 E1 blok=p", "postrtor 2 E2 blok=p", "postrtor 3 E3 blok=p",
           "postrtor 4 E4 blok=p"});
    struct Przypadek {
        double Teraz;
        const char* Godz;
        int32_t Od, Do;  // the announcing action's delay (ms)
    };
    // The call takes 8 s of the simulated time before the item; the clock
    // only goes forward (the stations ignore a step back).
    const Przypadek przypadki[] = {
        {10.0 / 1440, "23:50", 1, 1},  // in the past: at once
        {0.5, "12:30", 29 * 60000, 30 * 60000},
        {0.51, "12:3x", 1, 1},  // no time: at once
        {(23 * 60 + 50.0) / 1440, "00:10", 19 * 60000, 20 * 60000},
    };
    m.UPotwTresc = false;
    int32_t tor = 0;  // each case on a track of its own
    for (const Przypadek& x : przypadki) {
        czas = x.Teraz;
        Polacz(0);
        Pozycja(13, "", std::to_string(tor + 1), x.Godz);
        int32_t t = -1;
        for (const TPROdp& o : lp.PostR(0)->Stan().Zdarzenia)
            if (o.Rodzaj == 17 && o.Klucz1 == std::to_string(tor)) t = o.T;
        ++tor;
        EXPECT_GE(t, x.Od) << x.Godz;
        EXPECT_LE(t, x.Do) << x.Godz;
        Pozycja(51, "");
        Sekundy(6);
        c.PrzyciskLacza(0);  // the dispatcher hangs up
        Sekundy(30);
    }
}

// Item 5 after item 6 for the same train says "tdpoz" once; item 10 drops
// the kept departure message of the train.
TEST_F(LPostTel, StopMemoryAndStoppedTrain) {
    Wpisy({"postr Olszanka Ol tfpc=LO", "postrtor 1 E1 blok=p"});
    Polacz(0);
    m.UPotwTresc = false;
    Pozycja(6, "12345");
    EXPECT_EQ(BezCzasu(Log().back()), "Jr: Stój pociąg 12345.");
    Pozycja(5, "12345");
    EXPECT_EQ(BezCzasu(Log().back()), "Jr: Teraz dla pociągu 12345 droga jest wolna.");
    EXPECT_FALSE(lp.TerazWolnaJest("12345", "LO"));
    Pozycja(5, "12345");
    EXPECT_EQ(BezCzasu(Log().back()), "Jr: Dla pociągu 12345 droga jest wolna.");

    const auto klucze = [&] {
        std::vector<std::string> k;
        for (const TPRPowtTel& x : lp.PostR(0)->Stan().PowtTel) k.push_back(x.Klucz);
        return k;
    };
    lp.PostR(0)->KasujPowtTel();
    Pozycja(7, "777", "", "12:05");
    ASSERT_EQ(klucze(), std::vector<std::string>{"odj777"});
    Pozycja(10, "777");
    EXPECT_EQ(BezCzasu(Log().back()), "Jr: Pociąg 777 jest zatrzymany.");
    const std::vector<std::string> k = klucze();
    EXPECT_EQ(std::count(k.begin(), k.end(), "odj777"), 0);
}

// Items at block posts that speak on their own rules.
TEST_F(LPostTel, BlockPostItems) {
    Wpisy({"postr Olszanka Ol tfpc=LO", "postrtor 1 E1 kierZasad=su", "postrtor 2 E2 kierZasad=us",
           "postd Dąbrowa Db tfsn=LD tfpc=LX", "postdtor 1 E1 rodz=ob", "postdtor 2 E2 rodz=ob",
           "postd Przejazd Pz tfsn=LB", "postdprzej P1 P1 SD=sd stc=1"});
    m.UPotwTresc = false;
    Polacz(2);
    // Item 16 after a station's item 15 on a closed paired track: the block
    // post ends two-way running on the track itself.
    lp.R2KDodaj("LD", "1");
    Pozycja(16, "", "1");
    EXPECT_EQ(BezCzasu(Log().back()), "Jr: Przywracam ruch dwutorowy od Olszanka do Jarzębina.");
    const TPostD& d = *lp.PostD(0);
    EXPECT_EQ(d.PowtTel.size(), 1u) << "the block post took the track";
    // Two-way running ends on track 1 (the first track, index 0).
    EXPECT_TRUE(std::any_of(d.Zdarzenia.begin(), d.Zdarzenia.end(),
                            [](const TPDOdp& o) { return o.Rodzaj == 13 && o.Klucz1 == "-1"; }));
    Pozycja(51, "");
    Sekundy(6);
    c.PrzyciskLacza(2);
    Sekundy(30);

    // Item 19 at a crossing keeper: a shunting number with a count closes
    // the telephone-worked crossings for that many runs.
    Polacz(1);
    const TPostD& z = *lp.PostD(1);
    Pozycja(19, "manewr3");
    EXPECT_EQ(BezCzasu(Log().back()), "Jr: Zamknij przejazd na 3 jazdy manewrowe.");
    EXPECT_EQ(z.LPoc[0], 3);
    EXPECT_TRUE(z.Reczne[0]);
}

// The stations' operators: each event gives its sentence on the line.
TEST_F(LPostTel, StationReplies) {
    Wpisy({"postr Olszanka Ol tfpc=LO skrotNZS=Ol nazwaD=Olszanki", "postrtor 1 E1 kierZasad=su",
           "postrtor 2 E2 kierZasad=us"});
    Polacz(0);
    TPostR& p = *lp.PostR(0);
    struct Przypadek {
        const char* Opis;
        std::function<void()> Zdarzenie;
        const char* Zdanie;
    };
    const Przypadek przypadki[] = {
        {"which number", [&] { p.OnTelJakiNr(&p); }, "Jaki numer?"},
        {"which track", [&] { p.OnTelJakiTor(&p); }, "Jaki tor?"},
        {"what left", [&] { p.OnTelCoWyjechalo(&p); }, "Co wyjechało?"},
        {"cannot dispatch", [&] { p.OnTelNMPWyj(&p, "123"); }, "Nie mogę wyprawić pociągu 123."},
        {"stop", [&] { p.OnTelStoj(&p, "123", "456"); }, "Stój pociąg 123, tor zajęty przez 456."},
        {"request", [&] { p.OnTelZPoz(&p, "123", "", "2", false); },
         "Czy droga dla pociągu 123 po torze lewym nr 2 jest wolna?"},
        {"departure on the su track names none", [&] { p.OnTelOdjazd(&p, "123", "", false, "11:58", "1"); },
         "Pociąg 123 odjechał o godzinie 11:58."},
        {"departure on the us track", [&] { p.OnTelOdjazd(&p, "124", "", false, "", "2"); },
         "Pociąg 124 odjechał po torze lewym nr 2."},
        {"arrival", [&] { p.OnTelPrzyjazd(&p, "125", "", "11:59", "1"); }, "Pociąg 125 przyjechał o godzinie 11:59."},
        {"permission after a stop", [&] { p.OnTelDPoz(&p, "123", "", "1"); },
         "Teraz dla pociągu 123 droga jest wolna."},
        {"two-way running", [&] { p.OnUstawR2K(&p, "1", true, false, "", ""); },
         "Przy czynnych obu torach wprowadzam od Olszanki do Jarzębina ruch dwukierunkowy po torze numer 1."},
        {"line block", [&] { p.OnTelZBlok(&p, "1"); }, "Zablokuj blok początkowy."},
    };
    for (const Przypadek& x : przypadki) {
        x.Zdarzenie();
        Sekundy(8);
        EXPECT_EQ(BezCzasu(Log().back()), "Ol: " + std::string(x.Zdanie)) << x.Opis;
    }
    EXPECT_EQ(lp.PostyR()[0].OstatniZgloszony, "125");
    // The delay is said only with the option.
    m.UTelOpozn = false;
    const size_t n = Log().size();
    p.OnTelOpoznienie(&p, "123", 15);
    Sekundy(8);
    EXPECT_EQ(Log().size(), n);
    // "Koniec." only while the option to leave it out is off.
    m.UWylKoniec = true;
    p.OnTelKoniec(&p);
    Sekundy(8);
    EXPECT_EQ(Log().size(), n);
}

// The block posts' operators.
TEST_F(LPostTel, BlockPostReplies) {
    Wpisy({"postd Dąbrowa Db tfpc=LD kierP=su", "postdtor 1 E1 rodz=ob", "postdprzej P1 P1 SD=sd",
           "postdprzej P2 P2 SD=sd2"});
    Polacz(2);
    TPostD& p = *lp.PostD(0);
    const size_t n = Log().size();
    p.OnTelDPozMP(&p, "1");  // kierP 1: only N speaks
    Sekundy(8);
    EXPECT_EQ(Log().size(), n);
    struct Przypadek {
        std::function<void()> Zdarzenie;
        const char* Zdanie;
    };
    const Przypadek przypadki[] = {
        {[&] { p.OnTelDPozMN(&p, "1"); }, "Dla manewrów na tor szlakowy numer 1 droga jest wolna."},
        {[&] { p.OnTelZamkniety(&p, "123"); }, "Dla pociągu 123 przejazdy zostały zamknięte."},
        {[&] { p.OnTelAwrRgSD(&p, 1); }, "Wystąpiła usterka urządzeń na przejeździe w kilometrze P2."},
        {[&] { p.OnTelAwrSemP(&p, 0); }, "Usterka semafora odstępowego Db_E1_SemP."},
        {[&] { p.OnTelNiePrzejechal(&p, "77"); }, "Pociąg 77 nie przejechał."},
    };
    for (const Przypadek& x : przypadki) {
        x.Zdarzenie();
        Sekundy(8);
        EXPECT_EQ(BezCzasu(Log().back()), "Db: " + std::string(x.Zdanie));
    }
    // A train passing towards the stations is remembered, with announcing
    // off nothing is said.
    const size_t k = Log().size();
    p.OnTelPrzejechalN(&p, "321", "", "12:00", "1");
    Sekundy(8);
    EXPECT_EQ(Log().size(), k);
    ASSERT_EQ(lp.Przejazdy().size(), 1u);
    EXPECT_EQ(lp.Przejazdy()[0].Numer, "321");
    EXPECT_EQ(lp.Przejazdy()[0].Post, "Dąbrowa");
}

// A passing reported by the block post is what the station hears from the
// dispatcher at the arrival.
TEST_F(LPostTel, ArrivalAfterAPassingReport) {
    Wpisy({"postr Olszanka Ol tfpc=LO", "postrtor 1 E1", "postd Dąbrowa Db tfpc=LO", "postdtor 1 E1 rodz=ob"});
    lp.UstawTelPrzej("321", "1", "Dąbrowa");
    Polacz(0);
    Pozycja(8, "321", "", "12:00");
    EXPECT_TRUE(WLogu("Jr: Pociąg 321 przejechał przez Dąbrowa o godzinie 12:00.")) << ::testing::PrintToString(Log());
    EXPECT_TRUE(lp.Przejazdy().empty());
}

}  // namespace lpost_tel_test

namespace lpost_tel_test {

// The station model's approach points and crossing elements reach the
// neighbours: a station track first, then the block posts' P, N and SKP
// points; a crossing element its crossing.
TEST(LPostStationModelEvents, ApproachPointsAndCrossingElements) {
    lpost_test::TUklad u;
    u.LP.WczytajWpis("postr Olszanka Ol");
    u.LP.WczytajWpis("postrtor 1 E1");
    u.LP.WczytajWpis("postd Dąbrowa Db");
    u.LP.WczytajWpis("postdtor 1 E3 odlZblN=500");
    u.LP.WczytajWpis("postdprzej P1 P1 SD=sd RgP=rgP");
    const TLPTorD& t = u.LP.PostyD()[0].Tory[0];
    ASSERT_GE(t.PunktZblP, 0);
    ASSERT_GE(t.PunktZblN, 0);
    const auto wpisy = [](const char* Kat, const char* Poczatek) {
        int32_t n = 0;
        for (const TOUDebugLogItem& e : OUDebugLog().Items())
            if (e.Category == Kat && e.Text.find(Poczatek) != std::string::npos) ++n;
        return n;
    };
    const int32_t zblR = wpisy("PostR", "Ol: Zbl ");
    const int32_t zblD = wpisy("PostD", "Db: Zbl ");
    const int32_t oddD = wpisy("PostD", "Db: Odd ");
    u.SRK.FWywolajOnPunktZbl(u.LP.PostyR()[0].Tory[0].PunktZbl, -1, true, false, false, false, 100.0f);
    EXPECT_EQ(wpisy("PostR", "Ol: Zbl "), zblR + 1);
    EXPECT_EQ(wpisy("PostD", "Db: Zbl "), zblD);
    u.SRK.FWywolajOnPunktZbl(t.PunktZblP, -1, true, false, false, false, 100.0f);
    u.SRK.FWywolajOnPunktZbl(t.PunktZblN, -1, false, true, false, false, 100.0f);
    EXPECT_EQ(wpisy("PostD", "Db: Zbl "), zblD + 1);
    EXPECT_EQ(wpisy("PostD", "Db: Odd "), oddD + 1);
    // The crossing's detector: a train the block post expects passes its
    // main crossing (kind 0).
    const int32_t przej = wpisy("PostD", "Db: Przej ");
    u.LP.PostD(0)->ZglosPociagP("123", "1", 0.0f, false, false);
    u.SRK.FWywolajOnZmianaEON(t.EONPrzej[0], true, false, true, true);
    EXPECT_GT(wpisy("PostD", "Db: Przej "), przej);
}

}  // namespace lpost_tel_test
