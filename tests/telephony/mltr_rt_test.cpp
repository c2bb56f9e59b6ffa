// The conversation model's radio half on a small station (one track, one
// light signal A1, the train 12345) with a RADMOR set of the build's radio
// archive: binding, the dispatcher's items and their questions, written
// orders announced then formed, the drivers' reports, the radio log with its
// speech indicators, sound, separators and trimming, the coverage calls and
// the zew-3 sequence, and saving both logs.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/resources.h"
#include "core/utils.h"
#include "station/srk.h"
#include "telephony/mltr.h"
#include "telephony/rtel.h"
#include "tests/support/temp_dir.h"
#include "timetable/mroz.h"

namespace mltr_rt_test {

// Answers every box with Odpowiedz and keeps what was shown.
struct TPudelka : TOUMsgBoxProvider {
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override {
        // The three arguments are joined with bars so that one string comparison checks them
        // together; the flags come last as a decimal number, as in the "|33" expected when saving
        // over an existing file.
        Pokazane.push_back(Caption + "|" + Text + "|" + std::to_string(Flags));
        return Odpowiedz;
    }
    // Read at the moment a box is shown, so a test changes the answer between two calls by
    // assigning here; the saving test goes to IDCANCEL and back to IDOK.
    int32_t Odpowiedz = IDOK;
    std::vector<std::string> Pokazane;
};

// Joins a real station, radio, order forms and conversation model, and replaces just the outer
// edges: boxes, sound, questions and random draws. Members are destroyed in reverse order, so the
// model goes before the station, radio and order objects whose addresses it was given.
class MLTRRadio : public ::testing::Test {
protected:
    void SetUp() override {
        SetMsgBoxProvider(&Pudelka);
        s.WczytajUklad({"wersja utr 4 utf8", "odc A 0 0 0 100 0 0 200 0 0 300 0 0 it=IA",
                        "objt sygnsw A1 A 250 0 typ=sem uk=zpcpb"});
        // The returned index identifies the train in the station's events used below. A negative
        // one would make those calls meaningless, so the fatal assertion in SetUp keeps the test
        // body from running.
        Poc = s.FUtworzPoc("12345", "EU07,4,2", "", "", 0, 50.0f, false, true, false, 0.0f, 0.0f, -1.0f);
        ASSERT_GE(Poc, 0);
        r.UstawFolder(std::string(ORVA_BUILD_DATA) + "/app", 1.0f);
        r.DodajRadio("RT1", 2, -1, kRTRadmorA, "");
        // A test fixes the draw through Losowanie, cut to the last valid index: with 5 and a
        // choice of three phrases the result is min(5, 2) = 2. A large value therefore picks the
        // last phrase whatever their number.
        m.Losuj = [this](int32_t N) { return std::min(Losowanie, N - 1); };
        m.Ustaw("Jarzębin", "Jarzębina", "Jr", "Kowalski", true, -1);
        m.OnZwolnTempo = [this](TMLTR*) { ++Zwolnienia; };
        // Must come before the radio is bound, because PodlaczRadio binds nothing while the model
        // has no station.
        m.UstawObiekty(&s, nullptr);
        m.PodlaczRadio(&r, &roz, std::string(ORVA_BUILD_DATA) + "/app");
        // Records starts alone; a call that switches a sound off is ignored, so the size of
        // Dzwieki is the number of sounds begun.
        SoundPlayHook = [this](const std::string& Nazwa, int32_t, const void*, bool Wl) {
            if (Wl) Dzwieki.push_back(Nazwa);
        };
        // The question handlers are global and the tests install lambdas that refer to their own
        // locals, so every test begins and ends with an empty set.
        LTRPytania() = {};
        // Gives the model its clock: log lines take their time from the last step, which is 12:00
        // here.
        Krok(10);
    }
    void TearDown() override {
        // The drivers' boxes of a hidden window are shown and gone.
        ShowQueuedMsgBoxes();
        // These globals refer to members of this fixture and would dangle once it is destroyed.
        // The provider goes only after the queued boxes have been shown, since those still need
        // Pudelka.
        SoundPlayHook = nullptr;
        SetMsgBoxProvider(nullptr);
        LTRPytania() = {};
    }
    // Passes Ms as both simulated and real time and advances the clock in days, 86400000 ms being
    // one day. The radio steps before the model, so what the model changes on a channel during one
    // step appears on the set in the next; the zew-3 pattern below depends on this order.
    void Krok(int32_t Ms) {
        czas += Ms / 86400000.0;
        r.Krok(Ms, Ms, czas);
        m.Krok(Ms, Ms, czas);
    }
    // Fills the number field and presses the item as the dispatcher would. The model reads the
    // number from the field, so the text goes in first.
    void Przycisk(const std::string& Numer, int32_t Tag) {
        m.Okno().cbRTNumer.Tekst = Numer;
        m.Okno().sPrzycisk(Tag);
    }
    // The true argument selects the radio log; Calosc joins the time, the speaker and the text of
    // a line.
    std::vector<std::string> Log() const {
        std::vector<std::string> l;
        for (const TLiniaLogu& x : m.Okno().Log(true)) l.push_back(x.Calosc());
        return l;
    }
    // An empty log gives an empty string, so a missing line shows up as a failed comparison
    // instead of a call to back() on an empty vector.
    std::string Ostatnia() const { return Log().empty() ? std::string() : Log().back(); }
    const TRTKanal& Kanal() const { return r.Radia()[0].Kanaly[0]; }

    TPudelka Pudelka;
    TSRK s;
    TRTEL r;
    TMRoz roz;
    TMLTR m;
    int32_t Poc = -1;
    double czas = 0.5;  // 12:00 of day 0
    int32_t Losowanie = 0;
    int32_t Zwolnienia = 0;
    std::vector<std::string> Dzwieki;
};

TEST_F(MLTRRadio, BindingShowsTheRadioGroupOnceAndTakesTheDriversEvents) {
    EXPECT_TRUE(m.Okno().RadioWidoczne());
    EXPECT_EQ(m.Okno().Radio(), &r);
    EXPECT_TRUE(m.RadioPodlaczone());
    // A second binding is ignored.
    TRTEL r2;
    m.PodlaczRadio(&r2, &roz, "");
    EXPECT_EQ(m.Okno().Radio(), &r);
    // Nothing in the fixture sets this handler, so finding it filled proves that the binding took
    // over the station's event. It is asserted before the call because an empty handler cannot be
    // called.
    ASSERT_TRUE(s.OnPotwRadio);
    s.OnPotwRadio(&s, Poc);
    EXPECT_EQ(Ostatnia(), "[12:00] 12345: Przyjąłem.");
    // Without the station model nothing binds.
    TMLTR bez;
    bez.PodlaczRadio(&r, &roz, "");
    EXPECT_FALSE(bez.RadioPodlaczone());
    EXPECT_FALSE(bez.Okno().RadioWidoczne());
}

TEST_F(MLTRRadio, TheItemsSayTheirPhrasesAndMarkTheTrain) {
    const struct {
        int32_t Tag;
        const char* Fraza;
        // Whether the item marks the train as addressed. The plain acknowledgement names no train
        // and leaves no mark.
        bool Adresat;
    } kPrzypadki[] = {
        {102, "Przyjąłem.", false},
        {103, "12345 do Jarzębina.", true},
        {104, "12345 słychać dobrze.", true},
        {105, "12345 na razie bez wjazdu.", true},
        {106, "12345 wjazd podany.", true},
        {109, "12345 można jechać.", true},
        {114, "12345 zezwalam na manewr za wskaźnik W5.", true},
        {115, "12345 jazda do mnie.", true},
        {116, "12345 jazda ode mnie.", true},
        {117, "12345 stój.", true},
        {118, "12345 odwołuję polecenia.", true},
    };
    for (const auto& c : kPrzypadki) {
        // Leaves just the line of the current item, so that a silent item cannot pass on the line
        // of the one before.
        m.ObetnijLogRT(0);
        Krok(700000);  // the earlier mark has expired
        // The blank and the tab around the number must be trimmed, or neither the phrase nor the
        // mark would match "12345".
        Przycisk(" 12345\t", c.Tag);
        // The first 8 characters, such as "[12:11] ", are skipped because the clock moves on by
        // 700 s in each round.
        EXPECT_EQ(Ostatnia().substr(8), std::string("Jr: ") + c.Fraza) << c.Tag;
        EXPECT_EQ(m.RTOstatniePoc().ActiveStr("12345"), c.Adresat) << c.Tag;
    }
    // An empty number does nothing; a number of no train still speaks.
    m.ObetnijLogRT(0);
    Przycisk("  ", 102);
    EXPECT_TRUE(Log().empty());
    // The phrase needs only a number, while the mark needs a train of that number on the station:
    // one line is logged and nothing is marked.
    Przycisk("999", 117);
    EXPECT_EQ(Log().size(), 1u);
    EXPECT_FALSE(m.RTOstatniePoc().ActiveStr("999"));
}

TEST_F(MLTRRadio, TheWrongTrackItemAsksWhereAndNamesTheTrackByTheDate) {
    std::vector<std::string> pytania;
    std::string odpowiedz;
    // Records the question's texts joined by bars and answers with whatever odpowiedz holds at the
    // time of the call. The last recorded part is the marker that stands for cancelling, which
    // keeps an empty answer available as a valid one.
    LTRPytania().Tekst = [&](const std::string& Podpis, const std::string& Pytanie, const std::string& Domyslny,
                             std::string& Wynik, const std::string& Anuluj) {
        pytania.push_back(Podpis + "|" + Pytanie + "|" + Domyslny + "|" + Anuluj);
        Wynik = odpowiedz;
    };
    odpowiedz = "Olszanki";
    Przycisk("12345", 107);
    EXPECT_EQ(pytania.back(), "Jazda torem lewym|do:||{anuluj}");
    EXPECT_EQ(Log().back(), "[12:00] Jr: 12345 jazda torem lewym do Olszanki.");
    // The wording follows the date: with none set the track is "lewym", and with the last day of
    // 2006 both the caption and the phrase change to "niewłaściwym".
    m.UstawDate(static_cast<int32_t>(EncodeDate(2006, 12, 31)));
    // An empty destination is accepted here and merely drops the "do ..." ending.
    odpowiedz = "";
    Przycisk("12345", 107);
    EXPECT_EQ(pytania.back(), "Jazda torem niewłaściwym|do:||{anuluj}");
    EXPECT_EQ(Log().back(), "[12:00] Jr: 12345 jazda torem niewłaściwym.");
    // Returning the marker cancels the item, so the log stays at the two lines made before.
    odpowiedz = "{anuluj}";
    Przycisk("12345", 107);
    EXPECT_EQ(Log().size(), 2u);
}

TEST_F(MLTRRadio, TheSubstituteSignalItemAsksTrackAndReason) {
    // "numer" is said for the track "3" but not for "IIa" or "0", and an empty track or reason
    // drops its part of the phrase. A null phrase marks the cancelled row.
    const struct {
        bool OK;
        const char* Tor;
        const char* Powod;
        const char* Fraza;
    } kPrzypadki[] = {
        {true, "3", "usterki", "12345 jazda odbędzie się na sygnał zastępczy na tor numer 3 z powodu usterki."},
        {true, "IIa", "", "12345 jazda odbędzie się na sygnał zastępczy na tor IIa."},
        {true, "0", "", "12345 jazda odbędzie się na sygnał zastępczy na tor 0."},
        {true, "", "", "12345 jazda odbędzie się na sygnał zastępczy."},
        {false, "3", "x", nullptr},
    };
    for (const auto& c : kPrzypadki) {
        m.ObetnijLogRT(0);
        LTRPytania().DwaTeksty = [&c](const std::string& Podpis, const std::string& P1, const std::string& P2,
                                      std::string& W1, std::string& W2) {
            EXPECT_EQ(Podpis + "|" + P1 + "|" + P2, "Jazda na Sz|na tor:|z powodu:");
            W1 = c.OK ? c.Tor : "";
            W2 = c.OK ? c.Powod : "";
            // Cancelling is told by this result and not by empty texts: the row with both texts
            // empty but OK still speaks.
            return c.OK;
        };
        Przycisk("12345", 108);
        if (c.Fraza == nullptr) {
            EXPECT_TRUE(Log().empty());
        } else {
            EXPECT_EQ(Log().back(), std::string("[12:00] Jr: ") + c.Fraza);
        }
    }
    // The shunting item names the signal, and an empty name cancels.
    std::string sygnal = "Tm2";
    LTRPytania().Tekst = [&](const std::string& Podpis, const std::string& Pytanie, const std::string&,
                             std::string& Wynik, const std::string&) {
        EXPECT_EQ(Podpis + "|" + Pytanie, "Manewr za S1/Ms1|nazwa sygnalizatora:");
        Wynik = sygnal;
    };
    Przycisk("12345", 113);
    EXPECT_EQ(Log().back(), "[12:00] Jr: 12345 zezwalam na manewr za sygnał zabraniający na sygnalizatorze Tm2.");
    // Unlike the destination of the wrong-track item, an empty signal name cancels, as this phrase
    // has no form without it.
    sygnal.clear();
    m.ObetnijLogRT(0);
    Przycisk("12345", 113);
    EXPECT_TRUE(Log().empty());
}

TEST_F(MLTRRadio, AnOrderIsAnnouncedFirstAndFormedOnTheSecondPressWithinFiveMinutes) {
    int32_t formy = 0;
    std::string pociag;
    // Counts the forms shown and keeps the train label, but leaves the form unconfirmed, so that
    // opening it can be told apart from giving the order.
    roz.PokazFormeS = [&](TFormRozS& F) {
        ++formy;
        pociag = F.lblNumer;
    };
    Przycisk("12345", 111);
    EXPECT_EQ(Log().back(), "[12:00] Jr: 12345 będziemy dyktować rozkaz pisemny „S”.");
    EXPECT_EQ(formy, 0);
    // 200 s after the announcement lies within the five minutes, so the next press opens the form
    // instead of announcing again.
    Krok(200000);
    Przycisk("12345", 111);
    EXPECT_EQ(formy, 1);
    EXPECT_NE(pociag.find("12345"), std::string::npos);
    EXPECT_EQ(Log().size(), 1u);  // the form was not confirmed: no phrase
    // Five minutes after the first press the order is announced again; an
    // old date names it "szczególny".
    m.UstawDate(static_cast<int32_t>(EncodeDate(2005, 6, 1)));
    // Now 310 s have passed since the announcement but only 110 s since the second press. The new
    // announcement shows that opening the form did not restart the five minutes.
    Krok(110000);
    Przycisk("12345", 111);
    EXPECT_EQ(Log().back(), "[12:05] Jr: 12345 będziemy dyktować rozkaz szczególny „S”.");
    EXPECT_EQ(formy, 1);
    // Each kind keeps its own list.
    Przycisk("12345", 110);
    EXPECT_EQ(Log().back(), "[12:05] Jr: 12345 będziemy dyktować rozkaz szczególny „O”.");
}

TEST_F(MLTRRadio, TheDriversReportWithTheirChoicesAndNotice) {
    // Each row fires one station event with a fixed draw and gives the resulting line. A repeated
    // text beginning with "rozkaz" gets a different opening from other texts, and the dark signals
    // are worded by name: "To3" as tarcza, "Sp1" as powtarzacz, "B" as semafor.
    const struct {
        const char* Nazwa;
        std::function<void()> Zdarzenie;
        // The draw picks among the phrases of a report. The 5 used for the emergency stop exceeds
        // the choice and is cut to its last phrase.
        int32_t Los;
        const char* Fraza;
        // Whether the report also asks for the simulation to be slowed; acknowledgements and
        // readiness to depart do not.
        bool Powiadom;
    } kPrzypadki[] = {
        {"zglos", [this] { s.OnZglosRadio(&s, Poc); }, 0, "Zgłasza się 12345.", true},
        {"zglos", [this] { s.OnZglosRadio(&s, Poc); }, 1, "12345 słucham.", true},
        {"potw", [this] { s.OnPotwRadio(&s, Poc); }, 0, "Przyjąłem.", false},
        {"dykt", [this] { s.OnMoznaDyktowac(&s, Poc); }, 0, "Jarzębin można dyktować rozkaz dla 12345.", true},
        {"sz", [this] { s.OnMoznaPodawacSz(&s, Poc); }, 0, "Jarzębin można podawać sygnał zastępczy dla 12345.", true},
        {"powt", [this] { s.OnPowtorzRadio(&s, Poc, "rozkaz pisemny „S” nr 12"); }, 0,
         "Powtarzam treść rozkazu, rozkaz pisemny „S” nr 12", true},
        {"powt", [this] { s.OnPowtorzRadio(&s, Poc, "jazda do mnie"); }, 0, "Przyjąłem, jazda do mnie", true},
        {"siec", [this] { s.OnKoniecSieci(&s, Poc); }, 0,
         "Jarzębin do 12345, brak sieci trakcyjnej, nie mogę dalej jechać!", true},
        {"wykol", [this] { s.OnZglosWykol(&s, Poc); }, 2, "12345 wykolejony!", true},
        {"stop", [this] { s.OnZglosRadioStop(&s, Poc); }, 0,
         "Jarzębin do 12345, skład zatrzymany sygnałem ALARM! Czekam na dyspozycje.", true},
        {"stop", [this] { s.OnZglosRadioStop(&s, Poc); }, 5, "12345 zatrzymany.", true},
        {"ploz", [this] { s.OnZglosPloz(&s, Poc); }, 1, "12345 zatrzymany po najechaniu na płóz hamulcowy! Proszę o dyspozycje.",
         true},
        {"ciemny", [this] { s.OnCiemny(&s, Poc, "To3"); }, 0, "Jarzębin do 12345, tarcza ciemna.", true},
        {"ciemny", [this] { s.OnCiemny(&s, Poc, "Sp1"); }, 0, "Jarzębin do 12345, powtarzacz ciemny.", true},
        {"ciemny", [this] { s.OnCiemny(&s, Poc, "B"); }, 0, "Jarzębin do 12345, semafor B ciemny.", true},
        {"wygasl", [this] { s.OnWygasl(&s, Poc, "B"); }, 1, "Jarzębin do 12345, sygnał wygasł.", true},
        {"gotow", [this] { s.OnGotow(&s, Poc); }, 0, "12345 gotów do odjazdu.", false},
        {"defekt", [this] { s.OnDefekt(&s, Poc, true); }, 1, "Jarzębin do 12345, mam defekt pojazdu trakcyjnego.", true},
        {"defekt", [this] { s.OnDefekt(&s, Poc, false); }, 0,
         "Jarzębin do 12345, mam problemy techniczne, nie mogę dalej jechać.", true},
    };
    for (const auto& c : kPrzypadki) {
        Losowanie = c.Los;
        // The counter runs on through the table, so the difference is compared: exactly one
        // request, or none.
        const int32_t przed = Zwolnienia;
        c.Zdarzenie();
        EXPECT_EQ(Ostatnia(), std::string("[12:00] 12345: ") + c.Fraza) << c.Nazwa;
        EXPECT_EQ(Zwolnienia - przed, c.Powiadom ? 1 : 0) << c.Nazwa;
    }
}

TEST_F(MLTRRadio, ReportsThatNameTheTrainFillTheNumberField) {
    m.Okno().cbRTNumer.Tekst = "777";
    // This greeting leaves the field alone although its phrase contains the number; the report of
    // missing traction power replaces it.
    s.OnZglosRadio(&s, Poc);
    EXPECT_EQ(m.Okno().cbRTNumer.Tekst, "777");
    s.OnKoniecSieci(&s, Poc);
    EXPECT_EQ(m.Okno().cbRTNumer.Tekst, "12345");
    // Not while the dispatcher types in it.
    m.Okno().cbRTNumer.Tekst = "777";
    m.Okno().UstawFokus(TPoleLTR::RTNumer, true);
    s.OnDefekt(&s, Poc, true);
    EXPECT_EQ(m.Okno().cbRTNumer.Tekst, "777");
}

TEST_F(MLTRRadio, ALineLightsTheSetsAndSoundsForADriverOnly) {
    // About 60 ms a byte of the line.
    Przycisk("12345", 104);
    // The length is in UTF-8 bytes, not letters: 21 characters with two Polish letters of two
    // bytes make 23 bytes, hence 1380 ms of sending.
    EXPECT_EQ(r.Radia()[0].CzasNad, static_cast<int32_t>(std::string("12345 słychać dobrze.").size()) * 60);
    EXPECT_TRUE(Dzwieki.empty());
    s.OnPotwRadio(&s, Poc);
    // A driver's line counts as reception and not as sending: 12 bytes give 720 ms.
    EXPECT_EQ(Kanal().CzasOdb, static_cast<int32_t>(std::string("Przyjąłem.").size()) * 60);
    EXPECT_EQ(Dzwieki, (std::vector<std::string>{"rtel"}));
    m.UDzwRadio = false;
    s.OnPotwRadio(&s, Poc);
    EXPECT_EQ(Dzwieki.size(), 1u);
    // The alarm line: red, no speaker, no indicator, no sound.
    m.UDzwRadio = true;
    // No step has run since the driver's line, so its reception time is still there; it is cleared
    // to make any value found afterwards the alarm's doing.
    r.UstawOdbiorKanalu(2, 0);
    m.RadioAlarm();
    const TLiniaLogu& l = m.Okno().Log(true).back();
    EXPECT_EQ(l.Calosc(), "[12:00] ALARM");
    EXPECT_EQ(l.Kolor, TColor{255});
    EXPECT_EQ(Kanal().CzasOdb, 0);
    EXPECT_EQ(Dzwieki.size(), 1u);
}

TEST_F(MLTRRadio, AHiddenWindowShowsTheDriversLineInABox) {
    // The queue is shared by the whole program, so growth is measured from its present length.
    const int32_t przed = MsgBoxQueue().Count();
    s.OnKoniecSieci(&s, Poc);
    EXPECT_EQ(MsgBoxQueue().Count(), przed + 1);
    // An acknowledgement asks nothing of the dispatcher and is logged without a box.
    s.OnPotwRadio(&s, Poc);
    EXPECT_EQ(MsgBoxQueue().Count(), przed + 1);
    Pudelka.Pokazane.clear();
    ShowQueuedMsgBoxes();
    ASSERT_FALSE(Pudelka.Pokazane.empty());
    EXPECT_EQ(Pudelka.Pokazane.back(),
              "Radiotelefon|12345: Jarzębin do 12345, brak sieci trakcyjnej, nie mogę dalej jechać!|64");
}

TEST_F(MLTRRadio, FiveMinutesOfSilenceCloseABlockAndTrimmingKeepsTheLastBlocks) {
    Przycisk("12345", 102);
    // 299 s is one second short of the limit, so the next line joins the same block with no blank
    // line before it.
    Krok(299000);
    Przycisk("12345", 104);
    // Twenty minutes of silence still produce a single blank line.
    for (int32_t k = 0; k < 20; ++k) Krok(60000);
    Przycisk("12345", 117);
    // Exactly 300 s is already enough to close the block.
    Krok(300000);
    Przycisk("12345", 118);
    EXPECT_EQ(Log(), (std::vector<std::string>{"[12:00] Jr: Przyjąłem.", "[12:04] Jr: 12345 słychać dobrze.", "",
                                               "[12:24] Jr: 12345 stój.", "", "[12:29] Jr: 12345 odwołuję polecenia."}));
    m.ObetnijLogRT(5);  // fewer blocks: nothing goes
    EXPECT_EQ(Log().size(), 6u);
    // The log holds three blocks. The blank line before the oldest one kept goes as well, so the
    // log does not start with a separator, while the one between the two kept blocks stays.
    m.ObetnijLogRT(2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"[12:24] Jr: 12345 stój.", "", "[12:29] Jr: 12345 odwołuję polecenia."}));
    m.ObetnijLogRT(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"[12:29] Jr: 12345 odwołuję polecenia."}));
    m.ObetnijLogRT(0);
    EXPECT_TRUE(Log().empty());
}

TEST_F(MLTRRadio, CoverageEntriesTakeTheSignalOrNone) {
    m.DodajZasiegRT("A1", true, "od Olszanki", 1500, false);
    // A signal the station does not know still makes an entry; its point and signal numbers are
    // just -1.
    m.DodajZasiegRT("X9", false, "od Brzezia", 1500, true);
    ASSERT_EQ(m.ZasiegiRT().size(), 2u);
    EXPECT_GE(m.ZasiegiRT()[0].NrPunktu, 0);
    EXPECT_EQ(m.ZasiegiRT()[0].NrSygnSw, s.NrSygnSw("A1"));
    EXPECT_TRUE(m.ZasiegiRT()[0].DwaZew);
    EXPECT_EQ(m.ZasiegiRT()[1].NrPunktu, -1);
    EXPECT_EQ(m.ZasiegiRT()[1].NrSygnKs, -1);
    EXPECT_FALSE(m.SygnalZasieguOtwarty(1));
    // An index past the end gives false, the same answer as an entry with no signal.
    EXPECT_FALSE(m.SygnalZasieguOtwarty(7));
}

TEST_F(MLTRRadio, ADriverBeforeAClosedSignalAsksForTheEntry) {
    m.DodajZasiegRT("A1", false, "od Olszanki", 1500, false);
    // The coverage entry's own point is what the station reports as approached; passing it to the
    // handler directly replaces driving the train there.
    const int32_t p = m.ZasiegiRT()[0].NrPunktu;
    // Random 0: the first draw (< 61) asks, the second (> 40) fails: silence.
    Losowanie = 0;
    m.sSRKPunktZbl(p, Poc, true, false, false, false, 0.0f);
    EXPECT_TRUE(Log().empty());
    // The train is remembered in the entry even when the draws keep the driver silent.
    EXPECT_EQ(m.ZasiegiRT()[0].Pociag, "12345");
    // Random 50: asks, with phrase 16 of the first request.
    Losowanie = 50;
    m.sSRKPunktZbl(p, Poc, true, false, false, false, 0.0f);
    EXPECT_EQ(Log().back(), "[12:00] 12345: Jarzębin, 12345.");
    EXPECT_EQ(m.Okno().cbRTNumer.Tekst, "12345");
    // Repeated (ponow): the repeated-request phrases.
    Losowanie = 99;
    m.sSRKPunktZbl(p, Poc, true, false, true, false, 0.0f);
    EXPECT_EQ(Log().back(), "[12:00] 12345: Jarzębin, czy będzie wjazd od Olszanki?");
    // Moving away counts for nothing; an addressed train never calls.
    const std::size_t n = Log().size();
    m.sSRKPunktZbl(p, Poc, false, true, false, false, 0.0f);
    Przycisk("12345", 104);
    m.sSRKPunktZbl(p, Poc, true, false, false, false, 0.0f);
    EXPECT_EQ(Log().size(), n + 1);
}

TEST_F(MLTRRadio, ARadioCheckIsMadeWhateverTheSignalShows) {
    m.DodajZasiegRT("A1", false, "od Olszanki", 1500, true);
    const int32_t p = m.ZasiegiRT()[0].NrPunktu;
    // A draw of 4 would fail the "> 40" condition of an ordinary request, so the line shows that
    // the check does not depend on it.
    Losowanie = 4;
    m.sSRKPunktZbl(p, Poc, true, false, false, false, 0.0f);
    EXPECT_EQ(Log().back(), "[12:00] 12345: Jarzębin, 12345, jak słychać? Wjazdowy na stój.");
    // Re-approaching: no check, but a repeated request may come.
    Losowanie = 41;
    m.sSRKPunktZbl(p, Poc, true, false, true, false, 0.0f);
    EXPECT_EQ(Log().back(), "[12:00] 12345: Jarzębin, czy będzie wjazd od Olszanki?");
}

TEST_F(MLTRRadio, AZew3CallSoundsOnSetZerosChannelAndMayBeRepeatedByRequest) {
    m.DodajZasiegRT("A1", true, "od Olszanki", 1500, false);
    const int32_t p = m.ZasiegiRT()[0].NrPunktu;
    // Random 61 (not below 61): the zew-3 call; 61 > 50 arms the repeat.
    Losowanie = 61;
    m.sSRKPunktZbl(p, Poc, true, false, false, false, 0.0f);
    EXPECT_TRUE(Log().empty());
    // A fixed 15 s plus the draw of 61 ms.
    EXPECT_EQ(m.ZasiegiRT()[0].OdliczPonow, 15000 + 61);
    // A second call while the first sounds is dropped.
    m.ZglosZasiegRT(0, true, false, false);
    // On at 100 ms, off at 1061, on again at 1622, off at 2583; the set
    // shows each change in the step after.
    std::string odbior;
    // Twenty-seven samples of 100 ms. The model switches the call on in step 1 and the set shows
    // it from step 2; the end due at 1061 ms is handled in step 11 and seen in step 12, which
    // gives ten marks. The second tone is seen from step 18 to step 26, nine marks.
    for (int32_t t = 0; t < 2700; t += 100) {
        Krok(100);
        odbior += r.Radia()[0].OdbZEW3 ? '#' : '.';
    }
    EXPECT_EQ(odbior, ".##########......#########.");
    EXPECT_EQ(Kanal().LiczZEW3, 0);
    // The repeat comes while the signal stays at stop.
    for (int32_t k = 0; k < 130; ++k) Krok(100);
    EXPECT_EQ(Log().back(), "[12:00] 12345: Jarzębin, 12345.");
}

TEST_F(MLTRRadio, SavingWritesBothLogsUnderTheirHeadings) {
    TempDir d("mltr_rt");
    std::string plik = d.Path() + "/rozmowy";
    int32_t filtr = 0;
    std::string filtry;
    // Reports the chosen filter through Indeks and returns the path; an empty path means that the
    // dialog was cancelled. Both are read at call time, so the test steers later saves by changing
    // the locals.
    LTRPytania().PlikZapisu = [&](const std::string& F, int32_t& Indeks) {
        filtry = F;
        Indeks = filtr;
        return plik;
    };
    // Put straight into the telephone log, as no exchange is bound here; both sections of the file
    // then have content.
    m.Okno().DodajLinieKolor(false, "[11:58] Jr:", 0, " halo");
    Przycisk("12345", 117);
    m.ZapiszRozmowy();
    EXPECT_EQ(filtry, "Plik tekstowy (*.txt)|*.txt|*.*|*.*");
    // Binary mode keeps line ends untranslated, so the comparison covers the exact bytes. A
    // missing file reads as an empty string.
    const auto czytaj = [](const std::string& P) {
        std::ifstream f(P, std::ios::binary);
        std::stringstream t;
        t << f.rdbuf();
        return t.str();
    };
    EXPECT_EQ(czytaj(plik + ".txt"),
              "----- Rozmowy telefoniczne -----\n\n[11:58] Jr: halo\n\n----- Rozmowy radiotelefoniczne -----\n\n"
              "[12:00] Jr: 12345 stój.\n");
    // An existing file is overwritten only after OK; the second filter
    // keeps the name as chosen.
    Pudelka.Odpowiedz = IDCANCEL;
    // With the radio log emptied, a file that still contains "stój" proves that the refusal left
    // it untouched, and one without it that OK replaced it.
    m.ObetnijLogRT(0);
    m.ZapiszRozmowy();
    EXPECT_EQ(Pudelka.Pokazane.back(), "Zapis rozmów do pliku...|Wybrany plik istnieje. Nadpisać?|33");
    EXPECT_NE(czytaj(plik + ".txt").find("stój"), std::string::npos);
    Pudelka.Odpowiedz = IDOK;
    m.ZapiszRozmowy();
    EXPECT_EQ(czytaj(plik + ".txt").find("stój"), std::string::npos);
    // With filter 0 ".txt" was added to the name. This one must create the file under the bare
    // name.
    filtr = 1;
    m.ZapiszRozmowy();
    EXPECT_FALSE(czytaj(plik).empty());
    // A cancelled dialog writes nothing.
    plik.clear();
    m.ZapiszRozmowy();
}

}  // namespace mltr_rt_test
