// The dispatcher-support screen's model: the refresh cycle (every second
// while empty in the first minute, then every minute, half a second after a
// station change, deferred while hidden, forced after a load), sorting and
// filters, the selection bar and its kinds, the delayed description and
// route requests, "Brak danych.", and the text helpers.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/messages.h"
#include "timetable/swdr_forma.h"

namespace swdr_forma_test {

// Times in these tests are fractions of a day, as the form takes them: Hm(6, 0) is 21600 / 86400 =
// 0.25. The divisor is a floating-point literal on purpose; an integer one would turn every time
// of day into 0. A whole number added in front moves the time by days, as 1.0 + Hm(8, 3) does for
// tomorrow.
double Hm(int32_t h, int32_t m, int32_t s = 0) { return (h * 3600 + m * 60 + s) / 86400.0; }

// Stands in for the window, so the form runs without a screen. The one answer the tests vary is
// visibility, because a due refresh depends on it; the list area always claims room for 10 rows
// and the other callbacks do nothing or just count.
class TWidokTestowy : public TFormSWDRWidok {
public:
    bool Widoczny = true;
    int32_t Odmalowania = 0;
    bool WidoczneNaEkranie() const override { return Widoczny; }
    int32_t WierszeWykazuWidoczne() const override { return 10; }
    void OdmalujWykaz() override { ++Odmalowania; }
    void OdmalujTrase() override {}
    void Zmieniono() override {}
    void PokazOkno(int32_t, int32_t) override {}
    void PokazWprCzas(bool) override {}
};

// Records each message box instead of showing it and answers IDOK at once, so code that waits for
// the user goes on. It takes effect while installed through SetMsgBoxProvider.
class TOkienka : public TOUMsgBoxProvider {
public:
    std::vector<TOUTextMessage> Pokazane;
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Pokazane.push_back({Caption, Text, Flags});
        return IDOK;
    }
};

// A train of the list: number, day, planned arrival and departure.
TFSWDRDaneWykaz Rek(const std::string& Numer, double Prz, double Odj)
{
    // A side the train lacks is passed as -1, but that alone is not enough: the test also sets
    // BezPrzyjazdu or BezOdjazdu on the record. The remark is built from the number ("3" gives
    // "u3"), so a test can tell from the remark shown which record was picked.
    TFSWDRDaneWykaz r;
    r.Numer = Numer;
    r.PrzPlan = Prz;
    r.OdjPlan = Odj;
    r.Kursuje = true;
    r.StacjaPocz = "A";
    r.StacjaKonc = "B";
    r.Przewoznik = "P";
    r.UwagiEksp = "u" + Numer;
    return r;
}

// Drives one form through simulated time. Requests go out through the handler set in SetUp, are
// logged in Zapytania and are answered from Odpowiedz, so a test prepares the answer first, then
// steps the time, then compares the log and the form's state.
class SWDRForma : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.PodlaczWidok(&widok);
        // The stations are a flat list of pairs, the name followed by its code: the combo shows
        // "Jarzębin" while Post() gives "Jr". They are in place before UstawWersje, as the combo's
        // visibility is settled there.
        f.Stacje = {"Jarzębin", "Jr", "Olszanka", "Ol"};
        f.UstawWersje();
        // The answer arrives inside the request itself: the list is replaced before the handler
        // returns. A changed Odpowiedz therefore reaches the form at its next request, not when
        // the test assigns it.
        f.OnZOdswWykaz = [this](TFormSWDR* s, const std::string& post) {
            EXPECT_EQ(s, &f);
            Zapytania.push_back(post);
            f.Wykaz = Odpowiedz;
        };
    }
    // Steps of Ms simulated (and real) milliseconds.
    void Krokuj(int32_t Ile, int32_t Ms, int32_t RealMs = -1)
    {
        // The clock moves before each step, so the form sees the time at the end of the interval:
        // from 08:00:00, Krokuj(1, 1000) runs one step at 08:00:01. A negative RealMs means real
        // time equal to simulated time; Ms = 0 with a positive RealMs models a halted simulation
        // in which real time still runs.
        for (int32_t i = 0; i < Ile; ++i) {
            teraz_ += Ms / 86400000.0;
            f.Krok(Ms, RealMs < 0 ? Ms : RealMs, teraz_);
        }
    }
    // Sets the time without running a step. The next Krokuj adds its interval on top, so setting
    // 08:06 and stepping 1000 ms gives the form 08:06:01.
    void UstawCzas(double t) { teraz_ = t; }

    // Source of the form's clock callback. It is declared before f, whose constructor receives the
    // callback, and it stays at 0 in these tests; they move time through the arguments of Krok.
    int64_t zegar = 0;
    TFormSWDR f{[this] { return zegar; }};
    TWidokTestowy widok;
    std::vector<std::string> Zapytania;
    std::vector<TFSWDRDaneWykaz> Odpowiedz;

private:
    double teraz_ = Hm(8, 0);
};

TEST_F(SWDRForma, StationsAndTheInitialState)
{
    EXPECT_EQ(f.cbStacjaItems, (TOUArrayOfString{"Jarzębin", "Olszanka"}));
    EXPECT_EQ(f.cbStacjaIndex, 0);
    EXPECT_EQ(f.Post(), "Jr");
    f.cbStacjaChange(1);
    EXPECT_EQ(f.Post(), "Ol");
    EXPECT_FALSE(f.tabTrasaPocVisible);
    TFormSWDR bez;
    EXPECT_EQ(bez.Caption, "VIVA - SWDR - System Wspomagania Dyżurnego Ruchu");
    EXPECT_GE(bez.RokWersji, 2024);
    bez.UstawWersje();
    EXPECT_FALSE(bez.cbStacjaVisible);
    EXPECT_EQ(bez.Post(), "");
    EXPECT_TRUE(bez.sbDodajGodzEnabled);
    EXPECT_FALSE(bez.tabTrasaPocVisible);
    // The two switches are set before UstawWersje because that call turns them into the state of
    // the button and the route tab.
    TFormSWDR z;
    z.WprowadzanieCzasow = false;
    z.TrasaDostepna = true;
    z.UstawWersje();
    EXPECT_FALSE(z.sbDodajGodzEnabled);
    EXPECT_TRUE(z.tabTrasaPocVisible);
}

TEST_F(SWDRForma, AnEmptyListIsAskedForEverySecondInTheFirstMinuteThenEveryMinute)
{
    // Two halves of a second show that the interval is summed over steps: nothing at 500 ms, the
    // first request at 1000 ms.
    Krokuj(1, 500);
    EXPECT_TRUE(Zapytania.empty());
    Krokuj(1, 500);
    EXPECT_EQ(Zapytania, (std::vector<std::string>{"Jr"}));
    // Sixty more one-second steps bring 60 more requests, 61 in all. The last of them falls past
    // the start window, so the one after it is scheduled a full minute ahead even though the list
    // is still empty.
    Krokuj(60, 1000);
    EXPECT_EQ(Zapytania.size(), 61u);
    // The first minute is over: the next request comes a minute later.
    Krokuj(59, 1000);
    EXPECT_EQ(Zapytania.size(), 61u);
    Krokuj(1, 1000);
    EXPECT_EQ(Zapytania.size(), 62u);
    // A station change asks half a second later.
    f.cbStacjaChange(1);
    Krokuj(1, 400);
    EXPECT_EQ(Zapytania.size(), 62u);
    Krokuj(1, 100);
    EXPECT_EQ(Zapytania.size(), 63u);
    EXPECT_EQ(Zapytania.back(), "Ol");
    // The simulation stopped: nothing is asked.
    Krokuj(100, 0, 1000);
    EXPECT_EQ(Zapytania.size(), 63u);
}

TEST_F(SWDRForma, AListIsRenewedEveryMinuteAndWaitsWhileTheWindowIsHidden)
{
    Odpowiedz = {Rek("1", Hm(9, 0), Hm(9, 5))};
    Krokuj(1, 1000);
    ASSERT_EQ(Zapytania.size(), 1u);
    EXPECT_EQ(f.Wykaz.size(), 1u);
    // The first answer held a train, so the one-second rhythm of an empty list ends at once: 59 s
    // pass without a request and the 60th second brings the second one.
    Krokuj(59, 1000);
    EXPECT_EQ(Zapytania.size(), 1u);
    Krokuj(1, 1000);
    EXPECT_EQ(Zapytania.size(), 2u);
    // Hidden: the due refresh waits and happens once the window shows.
    widok.Widoczny = false;
    // Two minutes hidden cover more than one due time, yet just one request follows when the
    // window shows. The wait is a single flag, OdswZaleg, not a count of missed refreshes.
    Krokuj(120, 1000);
    EXPECT_EQ(Zapytania.size(), 2u);
    EXPECT_TRUE(f.OdswZaleg);
    widok.Widoczny = true;
    Krokuj(1, 1000);
    EXPECT_EQ(Zapytania.size(), 3u);
    EXPECT_FALSE(f.OdswZaleg);
    // Forced after a state was loaded: at the next step, even hidden.
    widok.Widoczny = false;
    // Forcing sends nothing by itself. It leaves 1 ms on the countdown, so the next step of any
    // positive length asks, and it opens the 60000 ms start window again, in which an empty list
    // is retried every second.
    f.WymusOdswiezenie(0);
    EXPECT_EQ(f.OdlOdswiez, 1);
    EXPECT_EQ(f.OknoStartu, 60000);
    Krokuj(1, 100);
    EXPECT_EQ(Zapytania.size(), 4u);
    // A hidden window with an empty list asks all the same.
    widok.Widoczny = false;
    Odpowiedz.clear();
    f.WymusOdswiezenie(0);
    Krokuj(1, 100);
    EXPECT_TRUE(f.Wykaz.empty());
    // The forced request was the fifth and emptied the list. Ten steps of 100 ms make up one
    // second, which brings the sixth.
    Krokuj(10, 100);
    EXPECT_EQ(Zapytania.size(), 6u) << "an empty list again every second";
}

TEST_F(SWDRForma, SortingKeepsEqualKeysInTheirOrderAndFiltersLeaveRowsOut)
{
    // The sort key is the arrival, or the departure for a train without an arrival: train 1 sorts
    // by 09:00. Trains 3 and 4 share 10:00 and are listed in that order, which shows that equal
    // keys are not swapped.
    f.Wykaz = {Rek("3", Hm(10, 0), Hm(10, 5)), Rek("1", -1, Hm(9, 0)), Rek("2", Hm(9, 30), -1),
               Rek("4", Hm(10, 0), Hm(10, 1)), Rek("641", Hm(11, 0), Hm(11, 2))};
    f.Wykaz[1].BezPrzyjazdu = true;
    f.Wykaz[2].BezOdjazdu = true;
    f.Wykaz[0].OpPrz = 0.0f;
    f.Wykaz[3].PotwDysp = true;
    f.Wykaz[4].Kursuje = false;
    f.Wykaz[4].Numer2 = "640";
    // Widoczne holds indices into Wykaz in display order. The numbers are read afresh at each
    // call, so the helper shows the result of the latest Odswiez.
    const auto numery = [this] {
        std::vector<std::string> n;
        for (const int32_t i : f.Widoczne) n.push_back(f.Wykaz[static_cast<std::size_t>(i)].Numer);
        return n;
    };
    f.Odswiez();
    EXPECT_EQ(numery(), (std::vector<std::string>{"1", "2", "3", "4", "641"}));
    // One row more than the trains, since row 0 is the header.
    EXPECT_EQ(f.sgWykazRowCount, 6);
    EXPECT_EQ(f.lblLPoc, "Ilość pociągów -> 5");
    // The delay counts: 3 now comes after 4.
    f.Wykaz[2].OpPrz = 1.0f;
    f.Odswiez();
    EXPECT_EQ(numery(), (std::vector<std::string>{"1", "2", "4", "3", "641"}));
    // Each row gives the two filters, the number filter and the trains left in sorted order. The
    // number must match in full and may be either of a train's two: "640" finds 641 through
    // Numer2, while "64" finds nothing.
    const struct {
        TSWDRFiltrPotw Potw;
        TSWDRFiltrPoc Poc;
        const char* Numer;
        std::vector<std::string> Wynik;
    } filtry[] = {
        {TSWDRFiltrPotw::Potwierdzone, TSWDRFiltrPoc::Wszystkie, "", {"4"}},
        {TSWDRFiltrPotw::Niepotwierdzone, TSWDRFiltrPoc::Wszystkie, "", {"1", "2", "3", "641"}},
        {TSWDRFiltrPotw::Wszystkie, TSWDRFiltrPoc::UruchKoncz, "", {"1", "2"}},
        {TSWDRFiltrPotw::Wszystkie, TSWDRFiltrPoc::Uruchamiane, "", {"1"}},
        {TSWDRFiltrPotw::Wszystkie, TSWDRFiltrPoc::Konczace, "", {"2"}},
        {TSWDRFiltrPotw::Wszystkie, TSWDRFiltrPoc::Kursujace, "", {"1", "2", "4", "3"}},
        {TSWDRFiltrPotw::Wszystkie, TSWDRFiltrPoc::Wszystkie, "640", {"641"}},
        {TSWDRFiltrPotw::Wszystkie, TSWDRFiltrPoc::Wszystkie, "64", {}},
    };
    // All three filters are set in each pass, so no case inherits one from the case before.
    for (const auto& p : filtry) {
        f.Potwierdzenie = p.Potw;
        f.Pociagi = p.Poc;
        f.edtNumerFiltr = p.Numer;
        f.Odswiez();
        EXPECT_EQ(numery(), p.Wynik) << static_cast<int>(p.Potw) << static_cast<int>(p.Poc) << p.Numer;
    }
    // The number filter's button clears it.
    f.sbNumerFiltrClick();
    EXPECT_EQ(f.edtNumerFiltr, "");
    EXPECT_EQ(numery().size(), 5u);
}

TEST_F(SWDRForma, TheSelectedTrainStaysSelectedAndEnterWithoutRowsSaysSo)
{
    f.Wykaz = {Rek("1", Hm(9, 0), Hm(9, 1)), Rek("2", Hm(10, 0), Hm(10, 1)), Rek("3", Hm(11, 0), Hm(11, 1))};
    f.Odswiez();
    f.sgWykazSelectCell(3);
    EXPECT_EQ(f.edtUwagiWykaz, "u3");
    EXPECT_EQ(f.lblInfoDodZ, "A");
    EXPECT_EQ(f.lblInfoDodP, "P");
    // The selection belongs to the train, not to the row: train 3 moves from row 3 to row 1 when
    // it is the one left, and back to row 3 when the filter is cleared.
    f.edtNumerFiltr = "3";
    f.Odswiez();
    EXPECT_EQ(f.sgWykazRow, 1);
    f.edtNumerFiltr.clear();
    f.Odswiez();
    EXPECT_EQ(f.sgWykazRow, 3);
    TOkienka okienka;
    SetMsgBoxProvider(&okienka);
    f.edtNumerFiltr = "9";
    f.edtNumerFiltrEnter();
    // The provider is a local object, so it is taken out again before it goes out of scope; a
    // later message box would otherwise reach a destroyed object.
    SetMsgBoxProvider(nullptr);
    ASSERT_EQ(okienka.Pokazane.size(), 1u);
    EXPECT_EQ(okienka.Pokazane[0].Caption, "Komunikat");
    EXPECT_EQ(okienka.Pokazane[0].Text, "Brak danych.");
    EXPECT_EQ(okienka.Pokazane[0].Flags, 64);
    f.PokazUwagi(1);
    EXPECT_EQ(f.edtUwagiWykaz, "");
}

TEST_F(SWDRForma, TheBarFollowsTheNextEvent)
{
    // The first step runs at 08:00:01 and loads the list. Train 4 is passed over because it is
    // held, and train 5 because its 08:03 is tomorrow, so train 2 at 08:05 is the next event
    // although it is neither first in the answer nor first in the list.
    UstawCzas(Hm(8, 0));
    // 1: arrival 08:10 and departure 08:20; 2: a passage at 08:05;
    // 3: starts at 08:30; 4: held at 08:01; 5: ends at 08:03 but a day ahead.
    Odpowiedz = {Rek("1", Hm(8, 10), Hm(8, 20)), Rek("2", Hm(8, 5), Hm(8, 5, 0)), Rek("3", -1, Hm(8, 30)),
                 Rek("4", Hm(8, 1), Hm(8, 2)), Rek("5", 1.0 + Hm(8, 3), -1)};
    Odpowiedz[2].BezPrzyjazdu = true;
    Odpowiedz[3].Stoj = true;
    Odpowiedz[4].BezOdjazdu = true;
    Krokuj(1, 1000);
    const auto naBelce = [this] { return f.Wykaz[static_cast<std::size_t>(f.WstegaRek)].Numer; };
    // Fatal on purpose: naBelce uses the value as an index, and a negative one must not get that
    // far.
    ASSERT_GE(f.WstegaRek, 0);
    EXPECT_EQ(naBelce(), "2");
    EXPECT_EQ(f.WstegaRodzaj, 3) << "arrival and departure within a second: a passage";
    EXPECT_EQ(f.IndeksWiersza(f.sgWykazRow), f.WstegaRek) << "the bar selects its row";
    // The user moves away: the same train is not selected again.
    f.sgWykazMouseDown();
    EXPECT_EQ(f.WstegaRodzaj, 0);
    // Row 1 is train 4, the earliest by time. The bar's next event is still train 2, but the
    // selection stays where the user put it.
    f.sgWykazSelectCell(1);
    Krokuj(1, 1000);
    EXPECT_EQ(f.sgWykazRow, 1);
    // Past 08:05 the bar goes to train 1's arrival, then to its departure.
    UstawCzas(Hm(8, 6));
    Krokuj(1, 1000);
    EXPECT_EQ(naBelce(), "1");
    EXPECT_EQ(f.WstegaRodzaj, 1);
    // The next event is now the departure at 08:20, but it belongs to the record already selected
    // automatically, so the kind stays at arrival.
    UstawCzas(Hm(8, 11));
    Krokuj(1, 1000);
    EXPECT_EQ(naBelce(), "1");
    EXPECT_EQ(f.WstegaRodzaj, 1) << "the same record: the automatic selection waits";
    // Only on the list page.
    f.Odswiez();
    f.pgcSWDRChange(1);
    Krokuj(1, 1000);
    EXPECT_EQ(f.WstegaRodzaj, 0);
    // Back on the list page, the bar is set on the selected row only.
    f.sgWykazSelectCell(3);
    f.pgcSWDRChange(0);
    EXPECT_TRUE(f.WstegaZadanie);
    Krokuj(1, 1000);
    EXPECT_FALSE(f.WstegaZadanie);
    EXPECT_EQ(f.Wykaz[static_cast<std::size_t>(f.IndeksWiersza(3))].Numer, "1");
    EXPECT_EQ(naBelce(), "1");
    EXPECT_EQ(f.WstegaRodzaj, 2);
    // An event exactly now gets no bar; a train starting here is a departure.
    f.Odswiez();
    // Called directly so that the time is exactly 08:20 with no interval elapsed. Only later
    // events count: train 1's departure drops out and train 3 at 08:30 is next.
    f.Krok(0, 0, Hm(8, 20));
    EXPECT_EQ(naBelce(), "3");
    EXPECT_EQ(f.WstegaRodzaj, 2);
}

TEST_F(SWDRForma, AfterARefreshTheBarAndTheSelectedTrainAreFoundAgain)
{
    Odpowiedz = {Rek("1", Hm(9, 0), Hm(9, 1)), Rek("2", Hm(10, 0), Hm(10, 1)), Rek("3", Hm(11, 0), Hm(11, 1))};
    Krokuj(1, 1000);
    EXPECT_EQ(f.Wykaz[static_cast<std::size_t>(f.WstegaRek)].Numer, "1");
    f.sgWykazSelectCell(3);
    // A new answer in another order, with a train in front.
    Odpowiedz = {Rek("3", Hm(11, 0), Hm(11, 1)), Rek("2", Hm(10, 0), Hm(10, 1)), Rek("1", Hm(9, 0), Hm(9, 1)),
                 Rek("0", Hm(8, 30), Hm(8, 31))};
    f.WymusOdswiezenie(0);
    Krokuj(1, 1);
    EXPECT_EQ(f.Wykaz[static_cast<std::size_t>(f.OstAutoRek)].Numer, "0") << "the new first train took the bar";
    EXPECT_EQ(f.sgWykazRow, 1);
    // A train comes in between: the selected one is found at its new row.
    f.sgWykazMouseDown();
    f.sgWykazSelectCell(4);
    // The rows become 0, 1, 2, 25, 3. The bar's train is still 0, so there is no new automatic
    // selection and the user's train 3 is followed from row 4 to row 5.
    Odpowiedz.push_back(Rek("25", Hm(10, 30), Hm(10, 31)));
    f.WymusOdswiezenie(0);
    Krokuj(1, 1);
    EXPECT_EQ(f.sgWykazRow, 5);
    EXPECT_EQ(f.RekordWiersza(f.sgWykazRow)->Numer, "3") << "the selected train by number and day";
    EXPECT_EQ(f.Wykaz[static_cast<std::size_t>(f.OstAutoRek)].Numer, "0");
}

TEST_F(SWDRForma, TheDescriptionAndRouteAreAskedForAfterTwoSecondsOfRealTime)
{
    std::vector<std::string> info, trasy;
    // The handler fills just part of Info. The second number and TN checked below come from the
    // list's record, which the form adds after the call.
    f.OnZOdswInfo = [&](TFormSWDR*, const std::string& numer, int32_t du, const std::string& post) {
        info.push_back(numer + "/" + std::to_string(du) + "/" + post);
        f.Info.Nazwa = "Nazwa";
        f.Info.Skrajnia = true;
    };
    f.OnZOdswTrasa = [&](TFormSWDR*, const std::string& numer, int32_t du) {
        trasy.push_back(numer + "/" + std::to_string(du));
        f.Trasa.assign(3, TFSWDRDaneTrasa{});
    };
    // Trains of the past: the bar selects none of them.
    f.Wykaz = {Rek("140", Hm(7, 0), Hm(7, 1)), Rek("2", Hm(7, 10), Hm(7, 11))};
    f.Wykaz[0].Numer2 = "141";
    f.Wykaz[0].DzienUr = 3;
    f.Wykaz[0].TN = true;
    f.Odswiez();
    // No row selected: nothing is asked.
    Krokuj(5, 0, 1000);
    EXPECT_TRUE(info.empty());
    f.sgWykazSelectCell(1);
    // This first step after the selection does not count towards the two seconds. The wait runs
    // from here: 1999 ms are not enough, one more completes 2000.
    Krokuj(1, 0, 1000);
    Krokuj(1, 0, 1999);
    EXPECT_TRUE(info.empty());
    Krokuj(1, 0, 1);
    EXPECT_EQ(info, (std::vector<std::string>{"140/3/Jr"}));
    EXPECT_TRUE(trasy.empty()) << "the route tab is off";
    EXPECT_EQ(f.Info.Numer2, "141");
    EXPECT_TRUE(f.Info.TN);
    EXPECT_EQ(f.edtNumer, "140/1");
    EXPECT_EQ(f.edtNazwa, "Nazwa");
    EXPECT_EQ(f.edtStPocz, "A");
    EXPECT_EQ(f.memUwagi, "u140");
    EXPECT_TRUE(f.chkSkrajnia);
    f.chkSkrajnia = false;
    f.chkInfoChange();
    EXPECT_TRUE(f.chkSkrajnia) << "the boxes cannot be changed";
    Krokuj(5, 0, 1000);
    EXPECT_EQ(info.size(), 1u) << "asked once";
    // With the route tab, a change of page asks at the next step.
    f.TrasaDostepna = true;
    // Only 500 ms of the wait have passed when the page changes, so the request one millisecond
    // later comes from the change and not from the countdown.
    f.sgWykazSelectCell(2);
    Krokuj(1, 0, 500);
    f.pgcSWDRChange(2);
    Krokuj(1, 0, 1);
    EXPECT_EQ(info.back(), "2/0/Jr");
    EXPECT_EQ(trasy, (std::vector<std::string>{"2/0"}));
    EXPECT_EQ(f.sgTrasaRowCount, 4);
    EXPECT_EQ(f.lblTrasaOpisPoc, "Pociąg: 2");
    EXPECT_EQ(f.lblTrasaOpisRel, "relacji: A - B");
}

TEST_F(SWDRForma, TheClockAndTheSavedPanel)
{
    UstawCzas(Hm(8, 0));
    Krokuj(1, 1000);
    EXPECT_EQ(f.pnlZegarSWDR, "08:00:01");
    // A whole day number, to which the time of day is added as the fraction.
    f.DataBazowa = 45572;
    Krokuj(1, 1000);
    EXPECT_DOUBLE_EQ(f.TerazWprCzas, 45572 + Hm(8, 0, 2));
    f.pnlZapisano = true;
    f.OdlZapisano = 2000;
    Krokuj(1, 1500);
    EXPECT_TRUE(f.pnlZapisano);
    Krokuj(1, 500);
    EXPECT_FALSE(f.pnlZapisano);
    f.pnlZapisano = true;
    // The panel hides when its countdown runs out: 2000 - 1500 leaves 500, and the next 500 ms end
    // it. A mouse click does not hide it directly but cuts the rest to 1 ms, leaving the work to
    // the next step.
    f.OdlZapisano = 2000;
    f.sgWykazMouseDown();
    EXPECT_EQ(f.OdlZapisano, 1);
    Krokuj(1, 1);
    EXPECT_FALSE(f.pnlZapisano);
}

TEST(SWDRTeksty, NumbersDelaysAndTheDarkScheme)
{
    // The second number is shortened to the part from the first differing digit: 1234 and 1299
    // give "99". It stays whole when the lengths differ or the first digit already does, equal
    // numbers appear once, and an empty one leaves the other alone.
    const struct {
        const char* A;
        const char* B;
        const char* Wynik;
    } numery[] = {{"140", "141", "140/1"}, {"140", "140", "140"}, {"123", "45", "123/45"}, {"1234", "1299", "1234/99"},
                  {"", "5", "5"},          {"5", "", "5"},       {"14", "24", "14/24"}};
    for (const auto& n : numery) EXPECT_EQ(NumerPelny(n.A, n.B), n.Wynik) << n.A << " " << n.B;
    const double p = Hm(10, 0);
    const double pol = Hm(10, 0, 30);
    // The text is the difference between the displayed minutes, not the rounded delay, so the
    // seconds of the planned time matter. From 10:00:30, 0.6 min late is 10:01:06 and shows "1";
    // 0.6 min early is 9:59:54 and shows "-1"; 0.4 min early is 10:00:06 and shows "0".
    const struct {
        double P;
        float D;
        const char* Wynik;
    } odchylki[] = {{p, 5.0f, "5"}, {p, -2.0f, "-2"}, {p, 0.4f, "0"}, {pol, 0.6f, "1"}, {pol, -0.4f, "0"}, {pol, -0.6f, "-1"}};
    for (const auto& o : odchylki) EXPECT_EQ(TekstOdchylki(o.P, o.D), o.Wynik) << o.D;
    // Red sits in the low byte of a TColor, so 0x0000FF is pure red. Light and dark change places,
    // white becoming near black and black near white, while red stays red and is only slightly
    // dimmed.
    const struct {
        TColor Kolor;
        TColor Ciemny;
    } kolory[] = {{0xE1FFFF, RGBToColor(27, 27, 27)},
                  {0x000000, RGBToColor(254, 254, 254)},
                  {0xFFFFFF, RGBToColor(24, 24, 24)},
                  {0x0000FF, RGBToColor(247, 0, 0)}};
    for (const auto& k : kolory) EXPECT_EQ(TFormSWDR::KolorCiemny(k.Kolor), k.Ciemny) << std::hex << k.Kolor;
}

}  // namespace swdr_forma_test
