// The EB event register and alarm list: areas, adding events and alarms, an
// element's change of state with the end of its older alarms, the filters,
// the rows of both workstations, the views' paging and the active alarm.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/utils.h"
#include "desks/workstation/baza_eb.h"

namespace baza_eb_rejestr_test {

namespace {

constexpr double kMinuta = 1.0 / 1440.0;

class RejestrEB : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.TPelny = 0;
        d.Obszary = {"A", "Alfa", "B", "Beta"};
        d.SkrotPosterunku = "P";
        // EB3 grids: 7 columns, a header and three rows.
        d.ListaZdarzen.UstawRozmiar(7, 4);
        d.ListaAlarmow.UstawRozmiar(7, 4);
        d.WierszeAl.assign(4, -1);
    }
    // Events "e0", "e1", ... at one minute apart.
    void Zdarzenia(int32_t Ile)
    {
        for (int32_t i = 0; i < Ile; ++i) {
            d.Czas = 0.5 + i * kMinuta;
            d.DodajZdarzenie("Zwykłe zdarzenia", "", "Alfa", "Ogólne", "X", "e" + std::to_string(i), "", "", "PC AB");
        }
    }
    // The event column (4 on the EB3) of the event grid's rows 1 to 3.
    std::vector<std::string> Widok()
    {
        std::vector<std::string> w;
        for (int32_t r = 1; r < 4; ++r) w.push_back(d.ListaZdarzen.Komorka(4, r));
        return w;
    }

    TMNBazEB d;
};

TEST_F(RejestrEB, AreasByTheNamesShortNamePrefix)
{
    EXPECT_EQ(d.FObszar("A_S1"), "Alfa");
    EXPECT_EQ(d.FObszar("b_z3"), "Beta");
    EXPECT_EQ(d.FObszar("AB_1"), "");
    EXPECT_EQ(d.FSkrotObszaru("Beta"), "B");
    EXPECT_EQ(d.FSkrotObszaru("Gamma"), "P");
    // A post without areas: every element is the post's.
    d.Obszary = {"", "Jarzębin"};
    EXPECT_EQ(d.FObszar("S1"), "Jarzębin");
    EXPECT_EQ(d.FSkrotObszaru("Jarzębin"), "");
}

TEST_F(RejestrEB, EventsGetTheirAreaTimeAndOperatorAndShowNewestFirst)
{
    d.Operator = "Nowak";
    d.Czas = 0.25;
    d.DodajZdarzenie("Polecenia zwykłe", "", "Beta", "Sygnalizator", "B_S1", "SES", "", "", "PC AB");
    d.DodajZdarzenie("Zwykłe zdarzenia", "", "Beta", "Sygnalizator", "B_S1", "stan", "", "", "PC AB");
    d.DodajZdarzenie("Polecenia specjalne", "Q", "Beta", "Sygnalizator", "B_S1", "SZI", "Kowal", "n", "PC AB");
    ASSERT_EQ(d.Zdarzenia.size(), 3u);
    EXPECT_EQ(d.Zdarzenia[0].Obszar, "B");
    EXPECT_EQ(d.Zdarzenia[0].Operator, "Nowak");
    EXPECT_EQ(d.Zdarzenia[1].Operator, "");
    EXPECT_EQ(d.Zdarzenia[2].Obszar, "Q");
    EXPECT_EQ(d.Zdarzenia[2].Operator, "Kowal");
    EXPECT_DOUBLE_EQ(d.Zdarzenia[0].Czas, 0.25);
    EXPECT_TRUE(d.Zdarzenia[0].Widoczny);
    EXPECT_EQ(d.Zdarzenia[0].Rodzaj, -1);
    EXPECT_TRUE(d.ZmianaZd);
    // Every distinct value seen, per field.
    EXPECT_EQ(d.FiltrZd.Dostepne[0],
              (TOUArrayOfString{"Polecenia zwykłe", "Zwykłe zdarzenia", "Polecenia specjalne"}));
    EXPECT_EQ(d.FiltrZd.Dostepne[1], (TOUArrayOfString{"B", "Q"}));
    EXPECT_EQ(d.FiltrZd.Dostepne[6], (TOUArrayOfString{"Nowak", "Kowal"}));
    // The EB3 row: time, category, station, object, event, operator, note.
    const TSiatkaTekstow& s = d.ListaZdarzen;
    EXPECT_EQ(s.Komorka(0, 1), "06:00:00");
    EXPECT_EQ(s.Komorka(1, 1), "Polecenia specjalne");
    EXPECT_EQ(s.Komorka(2, 1), "Beta");
    EXPECT_EQ(s.Komorka(3, 1), "B_S1");
    EXPECT_EQ(s.Komorka(4, 1), "SZI");
    EXPECT_EQ(s.Komorka(6, 1), "n");
    EXPECT_EQ(s.Komorka(4, 3), "SES");
    EXPECT_FALSE(d.StronyZd[2]);
    // A fourth pushes the oldest off the grid: an older page exists.
    d.DodajZdarzenie("Zwykłe zdarzenia", "", "Beta", "", "", "czwarte", "", "", "");
    EXPECT_EQ(s.Komorka(4, 1), "czwarte");
    EXPECT_EQ(s.Komorka(4, 3), "stan");
    EXPECT_EQ(d.StronyZd, (TMNBazEBStrony{false, false, true, true}));
}

TEST_F(RejestrEB, AnElementsNewStateEndsItsOtherAlarms)
{
    int32_t slot = -1;
    // Before the first full state push nothing is registered.
    d.TPelny = 5;
    d.ZdarzenieElementu(slot, 3, "Zwykłe zdarzenia", "Alfa", "Zwrotnica/Wk", "a_1", "plus", false, 0, 4, 1);
    EXPECT_EQ(slot, -1);
    EXPECT_TRUE(d.Zdarzenia.empty());
    d.TPelny = 0;
    d.ZdarzenieElementu(slot, 3, "Zwykłe zdarzenia", "Alfa", "Zwrotnica/Wk", "a_1", "plus", false, 0, 4, 1);
    d.ZdarzenieElementu(slot, 3, "Zwykłe zdarzenia", "Alfa", "Zwrotnica/Wk", "a_1", "plus", false, 0, 4, 1);
    ASSERT_EQ(d.Zdarzenia.size(), 1u);
    EXPECT_EQ(d.Zdarzenia[0].Obiekt, "A_1");
    EXPECT_EQ(d.Zdarzenia[0].Zrodlo, "PC AB");
    EXPECT_EQ(d.Zdarzenia[0].Obszar, "A");
    // An alarm state, then another state with the same alarm code: two
    // events, one alarm while it stays active.
    d.ZdarzenieElementu(slot, 7, "Zdarzenia awaryjne", "Alfa", "Zwrotnica/Wk", "a_1", "rozprucie", true, 0, 4, 2);
    d.ZdarzenieElementu(slot, 8, "Zdarzenia awaryjne", "Alfa", "Zwrotnica/Wk", "a_1", "rozprucie!", true, 0, 4, 2);
    EXPECT_EQ(d.Zdarzenia.size(), 3u);
    ASSERT_EQ(d.Alarmy.size(), 1u);
    EXPECT_TRUE(d.AlarmAktywny);
    EXPECT_EQ(d.Alarmy[0].Zdarzenie, "rozprucie");
    EXPECT_EQ(d.Alarmy[0].KodAlarmu, 2);
    // Another alarm code ends it; the ended alarm stays listed until
    // acknowledged.
    d.ZdarzenieElementu(slot, 9, "Zdarzenia awaryjne", "Alfa", "Zwrotnica/Wk", "a_1", "brak kontroli", true, 0, 4, 3);
    ASSERT_EQ(d.Alarmy.size(), 2u);
    EXPECT_FALSE(d.Alarmy[0].Aktywny);
    EXPECT_TRUE(d.Alarmy[0].Widoczny);
    EXPECT_TRUE(d.ZmianaStanuAl);
    EXPECT_TRUE(d.Alarmy[1].Aktywny);
    // Another element's alarm of the same code stays.
    int32_t inny = -1;
    d.ZdarzenieElementu(inny, 9, "Zdarzenia awaryjne", "Alfa", "Zwrotnica/Wk", "a_2", "brak kontroli", true, 0, 5, 3);
    d.ZdarzenieElementu(slot, 3, "Zwykłe zdarzenia", "Alfa", "Zwrotnica/Wk", "a_1", "plus", false, 0, 4, 1);
    EXPECT_FALSE(d.Alarmy[1].Aktywny);
    EXPECT_TRUE(d.Alarmy[2].Aktywny);
    // A slot of -2 takes the next state without an event.
    const std::size_t zd = d.Zdarzenia.size();
    slot = -2;
    d.ZdarzenieElementu(slot, 4, "Zwykłe zdarzenia", "Alfa", "Zwrotnica/Wk", "a_1", "minus", false, 0, 4, 1);
    EXPECT_EQ(slot, 4);
    EXPECT_EQ(d.Zdarzenia.size(), zd);
}

TEST_F(RejestrEB, OnTheEB300AlarmEventsSayActiveAndInactive)
{
    d.EB300 = true;
    d.ListaZdarzen.UstawRozmiar(10, 4);
    d.ListaAlarmow.UstawRozmiar(11, 4);
    int32_t slot = -1;
    d.ZdarzenieElementu(slot, 7, "Zdarzenia awaryjne", "Beta", "Sygnalizator", "b_s", "ciemny", true, 1, 0, 5);
    d.ZdarzenieElementu(slot, 1, "Zwykłe zdarzenia", "Beta", "Sygnalizator", "b_s", "stój", false, 1, 0, 1);
    std::vector<std::string> teksty;
    for (const TMNBazEBZdarzenie& z : d.Zdarzenia) teksty.push_back(z.Zdarzenie);
    EXPECT_EQ(teksty, (std::vector<std::string>{"ALARM AKTYWNY - ciemny", "stój", "ALARM NIEAKTYWNY - ciemny"}));
    EXPECT_EQ(d.Zdarzenia[2].Kategoria, "Zwykłe zdarzenia");
    EXPECT_EQ(d.Alarmy[0].Zdarzenie, "ciemny");
}

TEST_F(RejestrEB, FiltersByPeriodStateAndSelectedValues)
{
    TMNBazEBZdarzenie w;
    w.Kategoria = "Polecenia zwykłe";
    w.Stacja = "Alfa";
    // With no base day only the time of day counts, the end's minute
    // included.
    d.OdZd = 8.0 / 24;
    d.DoZd = 9.0 / 24;
    const double dziewiata = 9.0 / 24;
    for (double dzien : {0.0, 3.0}) {
        w.Czas = dzien + dziewiata + 30.0 / 86400;
        EXPECT_TRUE(d.FFiltr(w, false)) << dzien;
        w.Czas = dzien + dziewiata + 90.0 / 86400;
        EXPECT_FALSE(d.FFiltr(w, false)) << dzien;
    }
    // With a base day the whole values: day 3 is outside day 0's hour.
    d.Dzien = 45000;
    w.Czas = 3 + dziewiata;
    EXPECT_FALSE(d.FFiltr(w, false));
    w.Czas = dziewiata;
    EXPECT_TRUE(d.FFiltr(w, false));
    // The alarm list has its own range.
    EXPECT_TRUE(d.FFiltr(w, true));
    d.OdZd = d.DoZd = -1;
    // Acknowledged and inactive, or cleared: hidden.
    w.Aktywny = false;
    w.Potwierdzony = true;
    EXPECT_FALSE(d.FFiltr(w, false));
    w.Aktywny = true;
    EXPECT_TRUE(d.FFiltr(w, false));
    w.Skasowany = true;
    EXPECT_FALSE(d.FFiltr(w, false));
    w.Skasowany = false;
    // Selected values: exact, "*" any, a value listed twice counts as absent.
    d.FiltrZd.Wybrane[0] = {"polecenia zwykłe"};
    EXPECT_FALSE(d.FFiltr(w, false));
    d.FiltrZd.Wybrane[0] = {"Polecenia specjalne", "Polecenia zwykłe"};
    EXPECT_TRUE(d.FFiltr(w, false));
    d.FiltrZd.Wybrane[0] = {"Polecenia zwykłe", "Polecenia zwykłe"};
    EXPECT_FALSE(d.FFiltr(w, false));
    d.FiltrZd.Wybrane[0] = {"*"};
    d.FiltrZd.Wybrane[2] = {"Beta"};
    EXPECT_FALSE(d.FFiltr(w, false));
    EXPECT_TRUE(d.FFiltr(w, true));
}

TEST_F(RejestrEB, RowsOfBothWorkstationsAndTheirDates)
{
    TMNBazEBZdarzenie w;
    w.Czas = 1.75;
    w.Kategoria = "Zwykłe zdarzenia";
    w.Stacja = "Alfa";
    w.Obiekt = "A_1";
    w.Zdarzenie = "plus";
    w.Zrodlo = "PC AB";
    TSiatkaTekstow s;
    s.UstawRozmiar(11, 3);
    d.WypelnijWiersz(w, 1, true, s);
    EXPECT_EQ(s.Komorka(0, 1), "     18:00:00");
    EXPECT_EQ(s.Komorka(4, 1), "plus");
    EXPECT_EQ(s.Komorka(5, 1), "");
    // A base day: the date by the workstation's pattern.
    d.Dzien = static_cast<int32_t>(EncodeDate(2024, 10, 7));
    d.WypelnijWiersz(w, 2, false, s);
    EXPECT_EQ(s.Komorka(0, 2), "24.10.08 18:00:00");
    d.EB300 = true;
    d.WypelnijWiersz(w, 1, true, s);
    const std::vector<std::string> alarm = {"", "", "2024-10-08 18:00:00", "-", "Alfa", "-", "A_1",
                                            "Zwykłe zdarzenia", "plus", "-", "PC AB"};
    for (int32_t k = 0; k < 11; ++k) EXPECT_EQ(s.Komorka(k, 1), alarm[static_cast<std::size_t>(k)]) << k;
    d.WypelnijWiersz(w, 2, false, s);
    const std::vector<std::string> zdarzenie = {"2024-10-08 18:00:00", "-", "Alfa", "-", "A_1",
                                                "Zwykłe zdarzenia", "plus", "-", "-", "PC AB"};
    for (int32_t k = 0; k < 10; ++k) EXPECT_EQ(s.Komorka(k, 2), zdarzenie[static_cast<std::size_t>(k)]) << k;
    // Too few columns, or a row outside the grid: nothing.
    TSiatkaTekstow mala;
    mala.UstawRozmiar(10, 3);
    d.WypelnijWiersz(w, 1, true, mala);
    EXPECT_FALSE(mala.WierszNiepusty(1));
    d.WypelnijWiersz(w, 3, false, s);
    d.WypelnijWiersz(w, 0, false, s);
    EXPECT_EQ(s.Komorka(0, 0), "");
}

TEST_F(RejestrEB, PagingTheViewsWithAndWithoutTheHoldFlag)
{
    Zdarzenia(8);
    EXPECT_EQ(Widok(), (std::vector<std::string>{"e7", "e6", "e5"}));
    // Older page: the position is the newest entry shown in row 1.
    d.Przewin(2, false);
    EXPECT_EQ(d.PozZd, 4);
    EXPECT_EQ(Widok(), (std::vector<std::string>{"e4", "e3", "e2"}));
    EXPECT_EQ(d.StronyZd, (TMNBazEBStrony{true, true, true, true}));
    // The list runs out (e1, e0): a newer entry is pulled in at the top.
    d.Przewin(2, false);
    EXPECT_EQ(Widok(), (std::vector<std::string>{"e2", "e1", "e0"}));
    EXPECT_EQ(d.PozZd, 2);
    EXPECT_EQ(d.StronyZd, (TMNBazEBStrony{true, true, false, false}));
    // A new entry does not move a view that is off the newest.
    Zdarzenia(1);
    EXPECT_EQ(Widok(), (std::vector<std::string>{"e2", "e1", "e0"}));
    d.Przewin(1, false);
    EXPECT_EQ(Widok(), (std::vector<std::string>{"e5", "e4", "e3"}));
    // Newer to the end: back to following the newest.
    d.Przewin(1, false);
    d.Przewin(1, false);
    EXPECT_EQ(d.PozZd, -1);
    d.Przewin(3, false);
    EXPECT_EQ(Widok(), (std::vector<std::string>{"e2", "e1", "e0"}));
    d.Przewin(0, false);
    EXPECT_EQ(d.PozZd, -1);
    EXPECT_EQ(Widok(), (std::vector<std::string>{"e0", "e7", "e6"}));
    // With the hold flag the newest stays a position.
    d.TrzymajZd = true;
    d.Przewin(0, false);
    EXPECT_EQ(d.PozZd, 8);
    Zdarzenia(1);
    EXPECT_EQ(Widok()[0], "e0");
    d.Przewin(1, false);
    EXPECT_EQ(d.PozZd, 9);
    // Commands out of range and an empty list change nothing.
    d.Przewin(7, false);
    EXPECT_EQ(d.PozZd, 9);
    d.Przewin(2, true);
    EXPECT_EQ(d.PozAl, -1);
}

TEST_F(RejestrEB, HiddenEntriesAreSkippedByTheViewAndByAddingRows)
{
    d.FiltrZd.Wybrane[4] = {"X"};
    d.FiltrZd.Wybrane[5] = {"e0", "e2", "e4"};
    Zdarzenia(5);
    EXPECT_EQ(Widok(), (std::vector<std::string>{"e4", "e2", "e0"}));
    d.FiltrZd.Wybrane[5] = {"*"};
    d.Filtruj(false);
    d.OdswiezListe(false);
    EXPECT_EQ(Widok(), (std::vector<std::string>{"e4", "e3", "e2"}));
}

TEST_F(RejestrEB, TheActiveAlarmUntilEveryAlarmIsAcknowledged)
{
    d.DodajAlarm("Zdarzenia awaryjne", "", "Alfa", "", "A_1", "x", "", "", "PC AB", 0, 1, 2, true);
    d.DodajAlarm("Zdarzenia awaryjne", "", "Alfa", "", "A_1", "x", "", "", "PC AB", 0, 1, 2, true);
    ASSERT_EQ(d.Alarmy.size(), 1u);
    EXPECT_TRUE(d.AlarmAktywny && d.ZmianaAl);
    // Silenced: off until the next alarm.
    d.Wyciszony = true;
    d.UstalAlarmAktywny();
    EXPECT_FALSE(d.AlarmAktywny);
    d.DodajAlarm("Zdarzenia awaryjne", "", "Alfa", "", "A_2", "y", "", "", "PC AB", 0, 2, 2, false);
    EXPECT_FALSE(d.Wyciszony);
    EXPECT_TRUE(d.AlarmAktywny);
    EXPECT_EQ(d.WierszeAl[1], 1);
    EXPECT_EQ(d.WierszeAl[2], 0);
    // Acknowledged, though still active: no active alarm.
    for (TMNBazEBZdarzenie& a : d.Alarmy) a.Potwierdzony = true;
    d.UstalAlarmAktywny();
    EXPECT_FALSE(d.AlarmAktywny);
    // Rows without a time or an area cannot be selected.
    bool mozna = true;
    d.AlarmyWyborKomorki(3, 3, mozna);
    EXPECT_FALSE(mozna);
    mozna = true;
    d.AlarmyWyborKomorki(3, 1, mozna);
    EXPECT_TRUE(mozna);
}

}  // namespace

}  // namespace baza_eb_rejestr_test
