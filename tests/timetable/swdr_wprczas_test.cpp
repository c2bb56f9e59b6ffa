// The actual-time entry: the dialog's editing aids (wrapping hours and
// minutes within the seven days, adding minutes to the opened time,
// copying the arrival), its checks with every message, the saving buttons;
// the screen opening it for the selected train and taking its result; the
// confirmations of the context menu from 2015.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/messages.h"
#include "timetable/swdr_forma.h"
#include "timetable/swdr_wprczas.h"

namespace swdr_wprczas_test {

double Hm(int32_t h, int32_t m, int32_t s = 0) { return (h * 3600 + m * 60 + s) / 86400.0; }

// Takes the place of the message boxes: each call is recorded and answered at once with Odpowiedz,
// so no window waits for a user. The answer stays in force until a test changes it.
class TOkienka : public TOUMsgBoxProvider {
public:
    std::vector<TOUTextMessage> Pokazane;
    int32_t Odpowiedz = IDOK;
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Pokazane.push_back({Caption, Text, Flags});
        return Odpowiedz;
    }
    std::string Ostatni() const { return Pokazane.empty() ? std::string() : Pokazane.back().Text; }
};

class TWidok : public TFormSWDRWidok {
public:
    int32_t Dialogi = 0;
    bool Modalny = false;
    bool WidoczneNaEkranie() const override { return true; }
    int32_t WierszeWykazuWidoczne() const override { return 10; }
    void OdmalujWykaz() override {}
    void OdmalujTrase() override {}
    void Zmieniono() override {}
    void PokazOkno(int32_t, int32_t) override {}
    // Returns at once, even for a modal opening; the tests then press the dialog's buttons
    // themselves.
    void PokazWprCzas(bool Modalnie) override
    {
        ++Dialogi;
        Modalny = Modalnie;
    }
};

// A dialog of the extended layout at 10:30, opened on 10:10 of item 3 for
// both rows.
class SWDRDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The provider is set globally and points into this fixture, so TearDown() has to remove
        // it before okienka is destroyed.
        SetMsgBoxProvider(&okienka);
        d.UkladRozszerzony();
        d.Teraz = Hm(10, 30);
        for (TSWDRWierszCzasu* w : {&d.P, &d.O}) {
            w->cbDzien = {"So", "Nd", "Pn", "Wt", "Śr", "Cz", "Pt"};
            w->DzienIndeks = 3;
            w->udGodz = 10;
            w->udMin = 10;
        }
        d.DzienKalP = d.DzienKalO = 0;
        // The Pocz values are the time the dialog was opened with. They are kept apart from the
        // edited rows because the adding buttons count from them.
        d.PoczDzienP = d.PoczDzienO = 3;
        d.PoczGodzP = d.PoczGodzO = 10;
        d.PoczMinP = d.PoczMinO = 10;
        // Closing works on an open dialog only; without this the callback counter would stay at
        // zero.
        d.Otwarty = true;
        d.OnZamknij = [this] { ++zamkniecia; };
    }
    void TearDown() override { SetMsgBoxProvider(nullptr); }

    TOkienka okienka;
    TFormSWDRWprCzas d;
    int32_t zamkniecia = 0;
};

TEST_F(SWDRDialog, HoursAndMinutesWrapWithinTheSevenDays)
{
    d.P.DzienIndeks = 6;
    d.P.udGodz = 23;
    d.P.udMin = 59;
    // The first argument picks the row, false for the arrival and true for the departure. 23:59
    // plus one minute carries into the hour and then the day, but item 6 is the last, so the time
    // becomes 0:00 while the day stays.
    d.udMinClick(false, 1);
    EXPECT_EQ(d.P.udMin, 0);
    EXPECT_EQ(d.P.udGodz, 0);
    EXPECT_EQ(d.P.DzienIndeks, 6) << "never past the last item";
    EXPECT_EQ(d.P.edtGodz, "0");
    EXPECT_EQ(d.P.edtMin, "0");
    d.O.DzienIndeks = 2;
    d.O.udGodz = 23;
    d.udGodzClick(true, 1);
    EXPECT_EQ(d.O.udGodz, 0);
    EXPECT_EQ(d.O.DzienIndeks, 3);
    d.udMinClick(true, -1);
    EXPECT_EQ(d.O.udMin, 9);
    d.O.udMin = 0;
    d.udMinClick(true, -1);
    EXPECT_EQ(d.O.udMin, 59);
    EXPECT_EQ(d.O.udGodz, 23);
    EXPECT_EQ(d.O.DzienIndeks, 2);
    d.O.DzienIndeks = 0;
    d.O.udGodz = 0;
    d.udGodzClick(true, -1);
    EXPECT_EQ(d.O.udGodz, 23);
    EXPECT_EQ(d.O.DzienIndeks, 0) << "never before the first item";
    EXPECT_EQ(d.O.DzienTekst, "So");
    // Typed hours and minutes are limited; what is no number counts as -1.
    d.edtGodzChange(false, "7x");
    // The text counts as -1 and is then limited to 0, while the field keeps the text as typed.
    EXPECT_EQ(d.P.udGodz, 0);
    EXPECT_EQ(d.P.edtGodz, "7x");
    d.edtGodzChange(false, "30");
    EXPECT_EQ(d.P.udGodz, 23);
    d.edtMinChange(false, "75");
    EXPECT_EQ(d.P.udMin, 59);
}

TEST_F(SWDRDialog, AddingGoesToTheOpenedTimeAndCopyingTakesTheArrival)
{
    d.P.udGodz = 11;
    // 120 minutes are added to the opened 10:10, not to the edited 11:10, so pressing the button
    // twice still gives 12:10.
    d.btnDodajClick(false, 120);
    d.btnDodajClick(false, 120);
    EXPECT_EQ(d.P.udGodz, 12);
    EXPECT_EQ(d.P.udMin, 10);
    EXPECT_EQ(d.P.DzienIndeks, 3);
    d.btnDodajClick(true, 200);
    EXPECT_EQ(d.O.udGodz, 13);
    EXPECT_EQ(d.O.udMin, 30);
    EXPECT_EQ(d.O.edtMin, "30");
    d.PoczGodzO = 23;
    d.PoczDzienO = 6;
    // 23:10 plus 90 minutes is 0:40 on the day after item 6. There is no item 7, so the time is
    // taken and the row keeps its present day, which is 3.
    d.btnDodajClick(true, 90);
    EXPECT_EQ(d.O.udGodz, 0);
    EXPECT_EQ(d.O.udMin, 40);
    EXPECT_EQ(d.O.DzienIndeks, 3) << "a day beyond the items is not taken";
    EXPECT_EQ(TFormSWDRWprCzas::TekstyDodawania()[0].first, std::string("Potrącenie [120 min.]"));
    EXPECT_EQ(TFormSWDRWprCzas::MinutyDodawania().back(), 200);
    // Copy: the departure's day by the arrival's item text, its time.
    d.P.DzienIndeks = 4;
    d.P.udGodz = 9;
    d.P.udMin = 5;
    d.sbPrzepiszClick();
    EXPECT_EQ(d.O.DzienIndeks, 4);
    EXPECT_EQ(d.O.udGodz, 9);
    EXPECT_EQ(d.O.edtMin, "5");
    // The day is matched by its text; without "Śr" among the departure's items there is nothing to
    // select.
    d.O.cbDzien = {"a", "b", "c", "d", "e", "f", "g"};
    d.sbPrzepiszClick();
    EXPECT_EQ(d.O.DzienIndeks, 4) << "no item of that text: the day stays";
}

TEST_F(SWDRDialog, TheChecksAndTheirMessages)
{
    // Departure before arrival.
    d.P.udMin = 20;
    d.O.udMin = 15;
    EXPECT_FALSE(d.Sprawdz(false));
    EXPECT_EQ(okienka.Ostatni(), "Godzina odjazdu nie może być wcześniejsza niż godzina przyjazdu.");
    EXPECT_EQ(okienka.Pokazane.back().Caption, "Komunikat");
    EXPECT_EQ(okienka.Pokazane.back().Flags, 16);
    // Arrival in the future.
    d.P.udMin = 40;
    // The departure is moved along with the arrival, so that the check of their order does not
    // refuse first.
    d.O.udMin = 45;
    EXPECT_FALSE(d.Sprawdz(false));
    EXPECT_EQ(okienka.Ostatni(), "Nastąpiła próba podania godziny przyjazdu późniejszej niż obecna (teraz jest 10:30:00).");
    // Departure in the future: a forecast asked for with a stop order.
    d.P.udMin = 20;
    // 10:45 lies ahead of 10:30, which is allowed only as a forecast with the stop order.
    // Odpowiedz is still IDOK, so the question is answered with yes and the check passes.
    EXPECT_TRUE(d.Sprawdz(true));
    EXPECT_EQ(okienka.Ostatni(), "Nastąpiła próba wprowadzenia godziny późniejszej, niż obecna. Czy chcesz wprowadzić prognozę?");
    EXPECT_EQ(okienka.Pokazane.back().Caption, "Prognoza");
    EXPECT_EQ(okienka.Pokazane.back().Flags, 49);
    okienka.Odpowiedz = IDCANCEL;
    EXPECT_FALSE(d.Sprawdz(true));
    d.StojObecny = true;
    // The same future departure without the stop order is refused with no question. The text
    // depends on StojObecny: a stop already in place cannot be ended by a forecast, otherwise the
    // user is told to enter the stop first.
    EXPECT_FALSE(d.Sprawdz(false));
    EXPECT_EQ(okienka.Ostatni(),
              "Nie można odwołać postoju gdy nadal wprowadzona jest PROGNOZA. Proszę ustawić czas odjazdu pociągu!");
    d.StojObecny = false;
    EXPECT_FALSE(d.Sprawdz(false));
    EXPECT_EQ(okienka.Ostatni(), "Nastąpiła próba podania godziny odjazdu późniejszej niż obecna (teraz jest 10:30:00). "
                                 "Jeżeli chcesz wprowadzić PROGNOZĘ - najpierw wprowadź POSTÓJ.");
    // Takes over the rows and the clock but not the extended layout, so even a check with the stop
    // order refuses the future departure.
    TFormSWDRWprCzas z;
    z.Teraz = d.Teraz;
    z.P = d.P;
    z.O = d.O;
    EXPECT_FALSE(z.Sprawdz(true)) << "no forecast without the extended layout";
    EXPECT_EQ(okienka.Ostatni(), "Nastąpiła próba podania godziny odjazdu późniejszej niż obecna (teraz jest 10:30:00).");
    // A disabled row is not checked.
    d.O.Wlaczony = false;
    EXPECT_TRUE(d.Sprawdz(false));
}

TEST_F(SWDRDialog, TheButtonsCloseWithTheirResult)
{
    d.O.udMin = 20;
    // Arrival 10:10 and departure 10:20 are both behind 10:30, so the check passes. Wynik tells
    // the owner how the dialog was closed: 1 for a plain save, 2 for one with the stop order, 0
    // for cancelling.
    d.btnZapiszClick();
    EXPECT_EQ(d.Wynik, 1);
    EXPECT_FALSE(d.Otwarty);
    EXPECT_EQ(zamkniecia, 1);
    d.Otwarty = true;
    d.Wynik = 0;
    d.O.udMin = 45;
    okienka.Odpowiedz = IDCANCEL;
    d.btnZapiszPostojClick();
    EXPECT_TRUE(d.Otwarty) << "a refused check leaves the dialog open";
    okienka.Odpowiedz = IDOK;
    d.btnZapiszPostojClick();
    EXPECT_EQ(d.Wynik, 2);
    EXPECT_EQ(zamkniecia, 2);
    d.Otwarty = true;
    d.Wynik = 0;
    d.btnAnulujClick();
    EXPECT_EQ(d.Wynik, 0);
    EXPECT_EQ(zamkniecia, 3);
    d.btnAnulujClick();
    EXPECT_EQ(zamkniecia, 3) << "closed once";
    // The extended layout.
    EXPECT_EQ(d.Szerokosc, 485);
    EXPECT_EQ(d.Wysokosc, 529);
    EXPECT_TRUE(d.GrupyDodawania);
    EXPECT_FALSE(d.sbPrzepisz1Visible);
    EXPECT_EQ(d.btnZapiszPostoj, "Wprowadź postój (pociąg STÓJ)");
    // The layout was already extended in SetUp(); a second call must not enlarge the window again.
    d.UkladRozszerzony();
    EXPECT_EQ(d.Szerokosc, 485) << "once";
}

// ---- The screen ----

class SWDRWprowadzanie : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMsgBoxProvider(&okienka);
        f.PodlaczWidok(&widok);
        f.Stacje = {"Jarzębin", "Jr"};
        f.RokWersji = 2024;
        f.DataBazowa = 45572;
        f.UstawWersje();
        // Stands for the owner of the screen: it writes down post, number, day, the two delays in
        // whole minutes and the stop order, and returns Zapisz as the result of storing. It does
        // not change the list, so the rows keep their times between entries.
        f.OnWprCzas = [this](TFormSWDR*, const std::string& post, const std::string& numer, int32_t du, float a, float b,
                             bool stoj) {
            Wpisy.push_back(post + " " + numer + " " + std::to_string(du) + " " + std::to_string(std::lround(a)) + " " +
                            std::to_string(std::lround(b)) + (stoj ? " STOJ" : ""));
            return Zapisz;
        };
        TFSWDRDaneWykaz a;
        a.Numer = "31101";
        a.Kursuje = true;
        a.PrzPlan = Hm(6, 27);
        a.OdjPlan = Hm(6, 30);
        a.StacjaPocz = "Olszanka";
        a.StacjaKonc = "Brzezie";
        TFSWDRDaneWykaz b = a;
        b.Numer = "31102";
        b.BezPrzyjazdu = true;
        b.PrzPlan = -1;
        b.OdjPlan = Hm(6, 31);
        f.Wykaz = {a, b};
        f.Odswiez();
        f.Krok(0, 0, Hm(6, 40, 50));
    }
    void TearDown() override { SetMsgBoxProvider(nullptr); }

    TOkienka okienka;
    // The screen has this view attached, so widok is declared before f and outlives it.
    TWidok widok;
    TFormSWDR f;
    std::vector<std::string> Wpisy;
    bool Zapisz = true;
};

TEST_F(SWDRWprowadzanie, OpeningTheDialogForTheSelectedTrain)
{
    f.sbDodajGodzClick();
    EXPECT_EQ(widok.Dialogi, 0) << "no row selected";
    f.sgWykazSelectCell(1);
    f.sbDodajGodzClick();
    ASSERT_EQ(widok.Dialogi, 1);
    EXPECT_TRUE(widok.Modalny);
    const TFormSWDRWprCzas& d = f.WprCzas;
    EXPECT_TRUE(d.Rozszerzony) << "from 2016";
    EXPECT_EQ(d.lblNumerRelacja, "Pociąg: 31101 / Relacja: Olszanka-Brzezie");
    EXPECT_EQ(d.P.cbDzien, (TOUArrayOfString{"2024-10-04", "2024-10-05", "2024-10-06", "2024-10-07", "2024-10-08",
                                             "2024-10-09", "2024-10-10"}));
    // The seven days run from three before to three after the train's own day, so item 3 is
    // 2024-10-07, the base day 45572.
    EXPECT_EQ(d.P.DzienIndeks, 3);
    EXPECT_EQ(d.P.DzienTekst, "2024-10-07");
    EXPECT_EQ(d.P.udGodz, 6);
    EXPECT_EQ(d.P.udMin, 27);
    EXPECT_EQ(d.O.edtMin, "30");
    EXPECT_EQ(d.DzienKalP, 45572);
    EXPECT_EQ(d.DzienP, 0);
    EXPECT_EQ(d.Numer, "31101");
    EXPECT_EQ(d.PoczMinO, 30);
    EXPECT_DOUBLE_EQ(d.Teraz, 45572 + Hm(6, 40, 50));
    EXPECT_EQ(d.btnZapiszPostoj, "Wprowadź postój (pociąg STÓJ)");
    EXPECT_TRUE(d.sbPrzepisz2Enabled);
    // A train starting here: only the departure row.
    f.WprCzas.btnAnulujClick();
    f.sgWykazSelectCell(2);
    f.sbDodajGodzClick();
    EXPECT_FALSE(f.WprCzas.P.Wlaczony);
    EXPECT_EQ(f.WprCzas.P.edtGodz, "");
    EXPECT_EQ(f.WprCzas.P.DzienTekst, "");
    EXPECT_FALSE(f.WprCzas.sbPrzepisz2Enabled);
    EXPECT_TRUE(f.WprCzas.O.Wlaczony);
    f.WprCzas.btnZapiszClick();
    ASSERT_EQ(Wpisy.size(), 1u);
    EXPECT_EQ(Wpisy[0], "Jr 31102 0 0 0") << "no arrival delay, the departure as planned";
    EXPECT_TRUE(f.pnlZapisano);
    EXPECT_EQ(f.OdlZapisano, 2000);
    EXPECT_EQ(f.OdlOdswiez, 2000);
    EXPECT_EQ(f.WprCzas.Numer, "") << "the kept identity is cleared";
    EXPECT_EQ(f.WprCzas.Indeks, -1);
    // A train that does not run cannot be changed; non-modal on request.
    f.Wykaz[f.IndeksWiersza(1)].Kursuje = false;
    f.sgWykazSelectCell(1);
    // The refusal comes before the dialog, so the number of openings stays at 2.
    f.sbDodajGodzClick();
    EXPECT_EQ(okienka.Ostatni(), "Pociąg nie został uruchomiony. Brak możliwości modyfikacji.");
    EXPECT_EQ(widok.Dialogi, 2);
    f.Wykaz[f.IndeksWiersza(1)].Kursuje = true;
    f.OknoNiemodalne = true;
    f.sbDodajGodzClick();
    EXPECT_FALSE(widok.Modalny);
}

TEST_F(SWDRWprowadzanie, TakingTheResult)
{
    f.sgWykazSelectCell(1);
    f.sbDodajGodzClick();
    // Arrived 06:37, left 06:40: ten and ten minutes late.
    f.WprCzas.btnDodajClick(false, 10);
    // 6:27 and 6:30 plus ten minutes give 6:37 and 6:40; the screen hands on the difference to the
    // plan, not the clock times.
    f.WprCzas.btnDodajClick(true, 10);
    f.WprCzas.btnZapiszClick();
    ASSERT_EQ(Wpisy.size(), 1u);
    EXPECT_EQ(Wpisy[0], "Jr 31101 0 10 10");
    // With the stop order: reversed.
    f.sbDodajGodzClick();
    // The dialog opens on the planned times again, as the handler left the list alone, and 6:30 is
    // behind 6:40:50, so no forecast is asked for.
    f.WprCzas.btnZapiszPostojClick();
    EXPECT_EQ(Wpisy.back(), "Jr 31101 0 0 0 STOJ");
    // Confirmed by the dispatcher: the question from 2016.
    f.Wykaz[f.IndeksWiersza(1)].PotwDysp = true;
    f.sbDodajGodzClick();
    okienka.Odpowiedz = IDCANCEL;
    f.WprCzas.btnZapiszClick();
    EXPECT_EQ(okienka.Ostatni(), "Czas został już wprowadzony przez IDDE, czy chcesz poprawić dane?");
    EXPECT_EQ(okienka.Pokazane.back().Caption, "Poprawa danych");
    EXPECT_EQ(Wpisy.size(), 2u);
    okienka.Odpowiedz = IDOK;
    // Cancelling the question dropped the entry but still ended the dialog, so the second attempt
    // opens it again.
    f.sbDodajGodzClick();
    f.WprCzas.btnZapiszClick();
    EXPECT_EQ(Wpisy.size(), 3u);
    f.PoprawaBezPytania = true;
    // Counts the messages before the save, to show that PoprawaBezPytania leaves the question out
    // while the entry still arrives.
    const std::size_t pytania = okienka.Pokazane.size();
    f.sbDodajGodzClick();
    f.WprCzas.btnZapiszClick();
    EXPECT_EQ(okienka.Pokazane.size(), pytania);
    EXPECT_EQ(Wpisy.size(), 4u);
    f.PoprawaBezPytania = false;
    // The year is read at the time of saving: in 2015 a confirmed train is refused outright, with
    // no choice offered.
    f.RokWersji = 2015;
    f.sbDodajGodzClick();
    f.WprCzas.btnZapiszClick();
    EXPECT_EQ(okienka.Ostatni(), "Pociąg jest już zatwierdzony.");
    EXPECT_EQ(Wpisy.size(), 4u);
    // A stop order at another station.
    f.Wykaz[f.IndeksWiersza(1)].PotwDysp = false;
    f.Wykaz[f.IndeksWiersza(1)].StojInna = true;
    f.sbDodajGodzClick();
    f.WprCzas.btnZapiszClick();
    EXPECT_EQ(okienka.Ostatni(),
              "Włączona opcja STÓJ! Nie można zatwierdzić godzin na innych stacjach niż stacja wprowadzenia postoju.");
    EXPECT_EQ(Wpisy.size(), 4u);
    // The train is gone from the list.
    f.Wykaz[f.IndeksWiersza(1)].StojInna = false;
    // Opened first and renamed afterwards: the train is looked up by its number on saving, so a
    // list that changed while the dialog was open is noticed.
    f.sbDodajGodzClick();
    f.Wykaz[f.IndeksWiersza(1)].Numer = "9";
    f.WprCzas.btnZapiszClick();
    EXPECT_EQ(okienka.Ostatni(), "Brak pociągu w bazie!");
    EXPECT_EQ(okienka.Pokazane.back().Caption, "Błąd");
    // The owner did not store it.
    f.Wykaz[f.IndeksWiersza(1)].Numer = "31101";
    Zapisz = false;
    f.sbDodajGodzClick();
    f.WprCzas.btnZapiszClick();
    EXPECT_EQ(okienka.Ostatni(), "Błąd zapisu, prawdopodobnie pociąg nie został uruchomiony.");
}

TEST_F(SWDRWprowadzanie, ConfirmationsFromTheContextMenu)
{
    EXPECT_FALSE(f.sgWykazMouseUp(false, 1));
    EXPECT_TRUE(f.sgWykazMouseUp(true, 1));
    EXPECT_EQ(f.pmiZatw, "Pociąg nr: 31101");
    EXPECT_EQ(f.MenuNumer, "31101");
    // 06:40:50 counts as 06:40: a passage sets both times.
    f.pmiZatwClick(1);
    // Against 6:27 and 6:30 the confirmed 6:40 is 13 and 10 minutes late. With the 50 seconds
    // kept, the delays would be about 13.8 and 10.8, and the handler would write 14 and 11.
    ASSERT_EQ(Wpisy.size(), 1u);
    EXPECT_EQ(Wpisy[0], "Jr 31101 0 13 10") << "arrival and departure at 06:40";
    EXPECT_TRUE(f.pnlZapisano);
    EXPECT_EQ(f.MenuNumer, "");
    // A departure before the recorded arrival pulls the arrival back.
    f.Wykaz[f.IndeksWiersza(1)].OpPrz = 20.0f;
    // A confirmation clears MenuNumer, so the menu has to be opened again before the next one.
    ASSERT_TRUE(f.sgWykazMouseUp(true, 1));
    // 1 confirms a passage, 2 the arrival, 3 the departure. The recorded 20 minutes put the
    // arrival at 6:47, after the confirmed 6:40, so it is set to 6:40, 13 minutes late.
    f.pmiZatwClick(3);
    EXPECT_EQ(Wpisy.back(), "Jr 31101 0 13 10");
    // An arrival after the recorded departure pushes the departure on.
    f.Wykaz[f.IndeksWiersza(1)].OpPrz = 0.0f;
    f.Wykaz[f.IndeksWiersza(1)].OpOdj = 2.0f;
    ASSERT_TRUE(f.sgWykazMouseUp(true, 1));
    // The recorded departure is 6:32, before the arrival now confirmed at 6:40, so it moves to
    // 6:40 too, ten minutes late.
    f.pmiZatwClick(2);
    EXPECT_EQ(Wpisy.back(), "Jr 31101 0 13 10");
    // Trains starting here have no arrival to confirm.
    ASSERT_TRUE(f.sgWykazMouseUp(true, 2));
    f.pmiZatwClick(2);
    EXPECT_EQ(okienka.Ostatni(), "Pociąg rozpoczyna bieg.");
    EXPECT_EQ(Wpisy.size(), 3u);
    // Confirmed, held, not running, before 2015: no menu.
    f.Wykaz[f.IndeksWiersza(1)].PotwDysp = true;
    EXPECT_FALSE(f.sgWykazMouseUp(true, 1));
    f.Wykaz[f.IndeksWiersza(1)].PotwDysp = false;
    f.Wykaz[f.IndeksWiersza(1)].Stoj = true;
    EXPECT_FALSE(f.sgWykazMouseUp(true, 1));
    f.Wykaz[f.IndeksWiersza(1)].Stoj = false;
    f.RokWersji = 2014;
    EXPECT_FALSE(f.sgWykazMouseUp(true, 1));
    f.RokWersji = 2024;
    EXPECT_FALSE(f.sgWykazMouseUp(true, 5));
}

}  // namespace swdr_wprczas_test
