// The dispatcher-support model: its configuration, the list, description
// and route answers from the timetable, the time entry with and without a
// stop order, the stop-order pass each simulated minute, the colour scheme,
// the requests passed on without a timetable, and the demo timetable of
// Jarzębin.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/resources.h"
#include "core/utils.h"
#include "timetable/mrj.h"
#include "timetable/swdr.h"

namespace swdr_test {

// Gives a clock time as a fraction of a day, the unit of the planned times: Hm(10, 12, 30) is
// 36750 / 86400, about 0.425. The divisor is a double, so integer division cuts nothing off.
double Hm(int32_t h, int32_t m, int32_t s = 0) { return (h * 3600 + m * 60 + s) / 86400.0; }

const int32_t kPoniedzialek = static_cast<int32_t>(EncodeDate(2024, 10, 7));

// Tab-separated lines in load order: a "pociag" line opens a train with its number and attributes,
// and the lines up to the next one are its points as name, arrival, departure and attributes, with
// "-" for a missing time. The timetable calls address trains and points by zero-based position, so
// 1234 is train 0 with B as its point 1, and 300 is train 2. Inserting a train or a point shifts
// those indices.
const TOUArrayOfString kRozklad = {
    "pociag\t1234\trodz=R\tprzewoznik=PA\tuwagieksp=ab{cd}ef\ttyppoc=EZT\tnazwa=Nazwa1\tinfodod={x}y\tladunek=L\tpsk=1\tnrzam=Z1",
    "A\t-\t10:00\ttor=1\tlinia=7\tseriapl=EN57",
    "B\t10:10\t10:12:30\tnumer=1235\trodz=RP\tpostzam=3\ttyppost=ph\tpertor=2/3\tuwagipkt=P\ttorszl=l\tgwiazdka=1",
    "C\t10:30\t10:32\tkm=12.5",
    "D\t10:40\t-",
    "pociag\t200\tdni=1-5\tnkoz=1",
    "B\t-\t09:00",
    "C\t09:20",
    "pociag\t300\tdod=1",
    "B\t-\t11:00",
    "C\t11:20",
    "pociag\t400\trodzajrj=Indywidualny\tnkrp=1",
    "B\t-\t12:00",
    "C\t12:20",
    "pociag\t500\twswdr=0",
    "B\t-\t12:30",
    "C\t12:40",
};

// Every test gets a fresh timetable and model. The model keeps the address of m, so m is declared
// first and is destroyed after s.
class SWDR : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.UstawDateWyprz(kPoniedzialek, 120);
        m.WczytajPlik(kRozklad);
        // The station names come in pairs, the one shown in the selection list and the one looked
        // up in the timetable. The fifth name has no partner and is there to be dropped.
        s.Konfiguruj(2024, kPoniedzialek, {"Be", "B", "Ce", "C", "bez pary"}, true, true, false, &m, true, true, false,
                     false);
        dziennik_ = OUDebugLog().Items().size();
    }
    // The texts logged under "SWDR" since the last call.
    std::vector<std::string> Dziennik()
    {
        std::vector<std::string> t;
        const auto& w = OUDebugLog().Items();
        for (std::size_t i = dziennik_; i < w.size(); ++i) {
            if (w[i].Category == "SWDR") t.push_back(w[i].Text);
        }
        // Moving the mark makes each call consume the new entries. A second call right after it
        // gets an empty vector, on which back() must not be used.
        dziennik_ = w.size();
        return t;
    }
    // Finds a row by the number shown in the list, null when there is none. The pointer leads into
    // the screen's own vector, so it must not be used after the next rebuild or clear().
    const TFSWDRDaneWykaz* Wiersz(const std::string& Numer) const
    {
        for (const TFSWDRDaneWykaz& r : s.Okno().Wykaz) {
            if (r.Numer == Numer) return &r;
        }
        return nullptr;
    }
    // Calls the list handler with the screen as sender, as the screen's own request does. B is the
    // default because all five trains call there.
    void Wykaz(const std::string& Post = "B") { s.FFZOdswWykaz(&s.Okno(), Post); }

    TMRJ m;
    TSWDR s;

private:
    std::size_t dziennik_ = 0;
};

TEST_F(SWDR, ConfigurationWritesTheScreensSettings)
{
    const TFormSWDR& f = s.Okno();
    EXPECT_EQ(f.RokWersji, 2024);
    EXPECT_EQ(f.DataBazowa, kPoniedzialek);
    EXPECT_EQ(f.Stacje, (TOUArrayOfString{"Be", "B", "Ce", "C"}));
    EXPECT_EQ(f.cbStacjaItems, (TOUArrayOfString{"Be", "Ce"}));
    EXPECT_TRUE(f.TrasaDostepna);
    EXPECT_FALSE(f.TrasaSkrocona);
    EXPECT_TRUE(s.FSkonfigurowany);
    EXPECT_EQ(s.FMRJ, &m);
    TSWDR d;
    d.Pokaz(-1, -1);
    EXPECT_TRUE(d.FSkonfigurowany);
    EXPECT_GE(d.Okno().RokWersji, 2024);
    EXPECT_FALSE(d.Okno().TrasaDostepna);
    EXPECT_FALSE(d.Okno().cbStacjaVisible);
    // Gives true to the three settings that the fixture leaves false, so that both values of each
    // are seen. The null timetable stays null here because none was given before, unlike for s
    // below.
    d.Konfiguruj(2013, 1, {}, false, false, true, nullptr, false, false, true, true);
    EXPECT_EQ(d.FMRJ, nullptr);
    EXPECT_TRUE(d.Okno().TrasaSkrocona);
    EXPECT_TRUE(d.Okno().PoprawaBezPytania);
    EXPECT_TRUE(d.Okno().OknoNiemodalne);
    s.Konfiguruj(2010, 0, {}, true, false, false, nullptr, true, true, false, false);
    EXPECT_EQ(s.FMRJ, &m) << "no timetable given: the earlier one stays";
    s.UstawDate(777);
    EXPECT_EQ(s.Okno().DataBazowa, 777);
}

TEST_F(SWDR, TheListOfAStationFromTheTimetable)
{
    s.Krok(0, 0, Hm(10, 0));
    Wykaz();
    // The logged count is of the trains found at B, before the screen's own exclusions: five are
    // read, 400 and 500 are then left out and three rows remain.
    EXPECT_EQ(Dziennik(), (std::vector<std::string>{"FFZOdswWykaz: pobrano 5 rekordów z TMRJ dla B"}));
    const std::vector<TFSWDRDaneWykaz>& w = s.Okno().Wykaz;
    ASSERT_EQ(w.size(), 3u) << "the train left out of the screen and the individual one not running are not listed";
    EXPECT_EQ(s.Okno().edtCzasPobr, "07-10-2024  10:00");
    // The row carries the number in force at the post. B's numer=1235 replaces 1234 from the
    // header, which moves to Numer2, and rodz=RP replaces R in the same way.
    const TFSWDRDaneWykaz* a = Wiersz("1235");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->Kursuje);
    EXPECT_FALSE(a->NieKursuje);
    EXPECT_EQ(a->Numer2, "1234");
    EXPECT_EQ(a->Rodz, "RP");
    EXPECT_TRUE(a->Przesylki);
    EXPECT_FALSE(a->BezPrzyjazdu);
    EXPECT_FALSE(a->BezOdjazdu);
    EXPECT_EQ(a->DzienUr, 0);
    EXPECT_DOUBLE_EQ(a->PrzPlan, Hm(10, 10));
    EXPECT_DOUBLE_EQ(a->OdjPlan, Hm(10, 12, 30));
    EXPECT_EQ(a->UwagiEksp, "abcdef; P");
    EXPECT_EQ(a->ZPosterunku, "A");
    EXPECT_EQ(a->DoPosterunku, "C");
    EXPECT_EQ(a->NrLinii, "7");
    EXPECT_TRUE(a->TorL);
    // 10:10 to 10:12:30 is 2.5 minutes, written here with a decimal comma. PostojZam comes from
    // the point's postzam and is not computed from the times.
    EXPECT_EQ(a->PostojObl, "2,5");
    EXPECT_EQ(a->PostojZam, "3");
    EXPECT_EQ(a->TypPostoju, "ph");
    EXPECT_EQ(a->PeronTor, "2/3");
    EXPECT_EQ(a->StacjaPocz, "A");
    EXPECT_EQ(a->StacjaKonc, "D");
    EXPECT_EQ(a->Przewoznik, "PA");
    // Cancelled in a track closure; an extra train; a train starting here.
    const TFSWDRDaneWykaz* b = Wiersz("200");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->Kursuje);
    EXPECT_TRUE(b->NieKursuje);
    EXPECT_TRUE(b->OdwolanieZamkn);
    EXPECT_FALSE(b->RezygnacjaPrzew);
    EXPECT_TRUE(b->BezPrzyjazdu);
    EXPECT_EQ(b->ZPosterunku, "--------");
    EXPECT_EQ(b->PostojObl, "0,0");
    EXPECT_EQ(b->PostojZam, "0,0");
    // The extra train is neither running nor cancelled: Kursuje and NieKursuje are separate
    // states, and one must not be derived by negating the other.
    EXPECT_FALSE(Wiersz("300")->Kursuje);
    EXPECT_FALSE(Wiersz("300")->NieKursuje);
    // Nothing changed: the list stays and nothing is logged.
    s.Okno().Wykaz.clear();
    Wykaz();
    EXPECT_TRUE(s.Okno().Wykaz.empty());
    EXPECT_TRUE(Dziennik().empty());
    // A cancellation changes the timetable: the list is built again.
    m.DodajOdwolany(2, 0);
    Wykaz();
    EXPECT_TRUE(Wiersz("300")->RezygnacjaPrzew);
    EXPECT_TRUE(Wiersz("300")->NieKursuje);
    Wykaz("X");
    EXPECT_EQ(Dziennik().back(), "FFZOdswWykaz: nie znaleziono danych TMRJ dla X");
}

TEST_F(SWDR, StopsAndNumbersByVersionYear)
{
    s.Okno().RokWersji = 2010;
    s.Krok(0, 0, Hm(10, 0));
    Wykaz();
    EXPECT_EQ(Wiersz("1235")->PostojObl, "2:30");
    EXPECT_EQ(Wiersz("1235")->Numer2, "") << "the second number from 2020 on";
    EXPECT_EQ(Wiersz("200")->PostojObl, "0:0");
    // A stop of 1.99 minutes is 2.
    m.UstawAtrPunktu(0, 1, "odj", "10:11:59.400");
    // From 10:10:00 to 10:11:59.4 is 119.4 seconds. Cut to whole seconds it would read 1:59, so
    // the expected 2:0 shows that the nearly full minute is rounded.
    Wykaz();
    EXPECT_EQ(Wiersz("1235")->PostojObl, "2:0");
    s.Okno().RokWersji = 2011;
    // Changing the year is no change of the timetable, so the refresh would keep the row with
    // "2:0"; the flag forces the list to be built again. The attribute change above needed no such
    // help.
    m.Zmiana = true;
    Wykaz();
    EXPECT_EQ(Wiersz("1235")->PostojObl, "2,0");
}

TEST_F(SWDR, DescriptionAndRoute)
{
    s.Krok(0, 0, Hm(10, 0));
    TFormSWDR& f = s.Okno();
    f.Info.Nazwa = "stara";
    s.FFZOdswInfo(&f, "9999", 0, "B");
    EXPECT_EQ(f.Info.Nazwa, "stara") << "no such train: nothing changes";
    s.FFZOdswInfo(&f, "1235", 0, "B");
    EXPECT_EQ(f.Info.Numer, "1235");
    EXPECT_EQ(f.Info.Numer2, "1234");
    EXPECT_EQ(f.Info.Nazwa, "Nazwa1");
    EXPECT_EQ(f.Info.Rodz, "RP");
    EXPECT_EQ(f.Info.Przewoznik, "PA");
    EXPECT_EQ(f.Info.TypPoc, "EZT");
    EXPECT_EQ(f.Info.StacjaPocz, "A");
    EXPECT_EQ(f.Info.StacjaKonc, "D");
    EXPECT_EQ(f.Info.InfoDod, "xy");
    EXPECT_EQ(f.Info.Ladunek, "L");
    EXPECT_EQ(f.Info.UwagiEksp, "abcdef; P");
    EXPECT_TRUE(f.Info.Skrajnia);
    EXPECT_FALSE(f.Info.TWR);
    s.FFZOdswTrasa(&f, "9999", 0);
    EXPECT_TRUE(f.Trasa.empty());
    s.FFZOdswTrasa(&f, "1234", 0);
    ASSERT_EQ(f.Trasa.size(), 4u);
    EXPECT_EQ(f.Trasa[0].Stacja, "A");
    EXPECT_EQ(f.Trasa[0].PostojObl, "0,0");
    EXPECT_EQ(f.Trasa[0].SeriaPl, "EN57");
    EXPECT_EQ(f.Trasa[3].SeriaPl, "EN57") << "in force from the first point";
    EXPECT_EQ(f.Trasa[1].PostojObl, "2,5");
    EXPECT_EQ(f.Trasa[1].TypPostoju, "ph");
    EXPECT_TRUE(f.Trasa[1].Gwiazdka);
    EXPECT_EQ(f.Trasa[1].Rodz, "RP");
    EXPECT_EQ(f.Trasa[3].NrLinii, "7");
    // Unlike NrLinii and SeriaPl, which stay in force at later points, the kilometre belongs to
    // its own point: C has 12.5 and D, which gives none, stays empty.
    EXPECT_EQ(f.Trasa[2].Km, "12.5");
    EXPECT_EQ(f.Trasa[3].Km, "");
    EXPECT_EQ(f.Trasa[2].NrZam, "Z1");
    EXPECT_DOUBLE_EQ(f.Trasa[2].PrzPlan, Hm(10, 30));
    EXPECT_FALSE(f.Trasa[1].PotwZewn);
}

TEST_F(SWDR, TimeEntryStartsTheTrainAndSetsItsTimes)
{
    s.Krok(0, 0, Hm(10, 35));
    TFormSWDR& f = s.Okno();
    // The entry goes through the screen's own callback, which the configuration has bound to the
    // model. Its two floats are minutes of delay against the planned arrival and departure. Train
    // 1234 has not been started yet, so the entry starts it.
    EXPECT_TRUE(f.OnWprCzas(&f, "B", "1234", 0, 5.0f, 6.4f, false));
    EXPECT_EQ(Dziennik().back(), "FFZWprCzas: 1234 post=B du=0 opprz=5 opodj=6");
    ASSERT_EQ(m.LiczbaPociagow(), 1);
    // The last argument picks the time: 2 and 3 are the recorded arrival and departure, 0 and 1
    // the expected ones. An entry fills 2 and 3 at its point, and its departure delay runs on as
    // the expected arrival at the next.
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 1, 2), 5.0f);
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 1, 3), 6.4f);
    EXPECT_EQ(m.ZapisanoCzas(0, 1, false), 2);
    EXPECT_EQ(m.ZapisanoCzas(0, 1, true), 2);
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 2, 0), 6.4f) << "carried on";
    // The route shows the entered times, confirmed by the external system.
    s.FFZOdswTrasa(&f, "1234", 0);
    EXPECT_FLOAT_EQ(f.Trasa[1].OpPrz, 5.0f);
    EXPECT_FLOAT_EQ(f.Trasa[1].OpOdj, 6.4f);
    EXPECT_TRUE(f.Trasa[1].PotwZewn);
    EXPECT_FLOAT_EQ(f.Trasa[2].OpPrz, 6.4f);
    EXPECT_FALSE(f.Trasa[2].PotwZewn);
    // A stop order at C with its departure ahead: a forecast.
    EXPECT_TRUE(f.OnWprCzas(&f, "C", "1234", 0, 7.0f, 9.0f, true));
    // The planned departure from C is 10:32, so nine minutes late is 10:41, ahead of the clock at
    // 10:35. The delay therefore goes into the expected slot 1 with the stojprog mark, and no
    // departure counts as recorded.
    EXPECT_EQ(Dziennik().back(), "FFZWprCzas: 1234 post=C du=0 opprz=7 opodj=9 STOJ");
    EXPECT_EQ(m.AtrPktPociagu(0, 2, "stoj", false, false), "1");
    EXPECT_EQ(m.AtrPktPociagu(0, 2, "stojprog", false, false), "1");
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 2, 1), 9.0f);
    EXPECT_EQ(m.ZapisanoCzas(0, 2, true), 0);
    s.FFZOdswTrasa(&f, "1234", 0);
    EXPECT_TRUE(f.Trasa[2].Stoj);
    // The train runs as 1235 from B on.
    Wykaz("C");
    ASSERT_NE(Wiersz("1235"), nullptr);
    EXPECT_TRUE(Wiersz("1235")->Stoj);
    EXPECT_TRUE(Wiersz("1235")->StojProg);
    EXPECT_TRUE(Wiersz("1235")->PotwZewn) << "the arrival's source";
    Wykaz("D");
    ASSERT_NE(Wiersz("1235"), nullptr);
    EXPECT_TRUE(Wiersz("1235")->StojInna) << "a stop order at another station";
    EXPECT_FALSE(Wiersz("1235")->Stoj);
    // Without the stop order at the first point: only the departure.
    EXPECT_TRUE(f.OnWprCzas(&f, "A", "1234", 0, 3.0f, 4.0f, false));
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 0, 2), 0.0f);
    EXPECT_EQ(m.ZapisanoCzas(0, 0, false), 0);
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 0, 3), 4.0f);
    EXPECT_TRUE(f.OnWprCzas(&f, "C", "1234", 0, 7.0f, 10.0f, false));
    // An entry for the same point without the stop order clears both marks, even though 10:42 is
    // still ahead of the clock.
    EXPECT_EQ(m.AtrPktPociagu(0, 2, "stoj", false, false), "");
    EXPECT_EQ(m.AtrPktPociagu(0, 2, "stojprog", false, false), "");
    // Trains not found, not running, or not at the post: false.
    EXPECT_FALSE(f.OnWprCzas(&f, "B", "200", 5, 0.0f, 0.0f, false));
    // The train is started before its post is searched for, so the refusal for the post still
    // leaves 300 among the running trains.
    EXPECT_FALSE(f.OnWprCzas(&f, "X", "300", 0, 0.0f, 0.0f, false));
    EXPECT_FALSE(f.OnWprCzas(&f, "B", "777", 0, 0.0f, 0.0f, false));
    // By the number given at a point.
    EXPECT_TRUE(f.OnWprCzas(&f, "D", "1235", 0, 1.0f, 0.0f, false));
    EXPECT_EQ(m.LiczbaPociagow(), 2) << "train 300 was started by its entry above, refused at X";
}

TEST_F(SWDR, AHeldTrainsForecastMovesOnEveryMinute)
{
    TFormSWDR& f = s.Okno();
    s.Krok(0, 0, Hm(10, 35));
    ASSERT_TRUE(f.OnWprCzas(&f, "C", "1234", 0, 7.0f, 9.0f, true));
    // Once a minute of simulated time; the forecast departure is 10:41.
    s.Krok(30000, 30000, Hm(10, 40, 30));
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 2, 1), 9.0f);
    // The pass runs when the elapsed milliseconds add up to 60000. This step completes the first
    // minute, but 10:40:45 is still before 10:41, so the forecast stays.
    s.Krok(30000, 30000, Hm(10, 40, 45));
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 2, 1), 9.0f) << "not yet past";
    EXPECT_EQ(m.AtrPktPociagu(0, 2, "stojprog", false, false), "1");
    s.Krok(30000, 30000, Hm(10, 41, 30));
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 2, 1), 9.0f) << "half a minute: no pass";
    // The second half minute brings the next pass, and 10:41:30 is now past the forecast. Rounding
    // 9.5 up to 10 gives 10:42, so the new departure does not lie behind the clock.
    s.Krok(30000, 30000, Hm(10, 41, 30));
    // 9.5 minutes after the planned 10:32, rounded up; the forecast mark ends.
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 2, 1), 10.0f);
    EXPECT_EQ(m.AtrPktPociagu(0, 2, "stojprog", false, false), "");
    EXPECT_EQ(m.AtrPktPociagu(0, 2, "stoj", false, false), "1");
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 3, 0), 10.0f) << "carried on to D";
    // A single step of a full minute is enough. The delay goes on growing although stojprog is
    // gone, because stoj still holds: 10:42:30 less 10:32 is 10.5, rounded up to 11.
    s.Krok(60000, 60000, Hm(10, 42, 30));
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 2, 1), 11.0f);
    // Not at the screen's stations: nothing moves.
    s.Konfiguruj(2024, kPoniedzialek, {"Be", "B"}, true, true, false, &m, true, true, false, false);
    s.Krok(60000, 60000, Hm(10, 44, 30));
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(0, 2, 1), 11.0f);
}

TEST_F(SWDR, ColoursAndRequestsWithoutATimetable)
{
    s.UstawKolory(true);
    EXPECT_TRUE(s.Okno().KoloryCiemne);
    // The dark palette is the light one passed through KolorCiemny(), black text included.
    // Switching back has to give the exact light values again.
    EXPECT_EQ(s.Okno().KolorSiatek, TFormSWDR::KolorCiemny(0xE1FFFF));
    EXPECT_EQ(s.Okno().KolorTekstuPol, TFormSWDR::KolorCiemny(0));
    s.UstawKolory(false);
    EXPECT_EQ(s.Okno().KolorSiatek, 0xE1FFFF);
    EXPECT_EQ(s.Okno().KolorTlaPol, 0xE1FFFF);
    EXPECT_EQ(s.Okno().KolorTekstuPol, 0);

    TSWDR d;
    d.Konfiguruj(2024, 0, {}, true, true, false, nullptr, true, true, false, false);
    TFormSWDR& f = d.Okno();
    d.Krok(0, 0, Hm(9, 5));
    std::vector<std::string> zapytania;
    EXPECT_FALSE(f.OnWprCzas(&f, "", "1", 0, 0, 0, false)) << "unbound";
    f.OnZOdswWykaz(&f, "");
    EXPECT_EQ(f.edtCzasPobr, "09:05");
    // The handlers capture the local list by reference, so they may be called only while this test
    // runs. The same holds for the one given to s below.
    d.OnZOdswWykaz = [&](TFormSWDR* sender, const std::string& post) {
        EXPECT_EQ(sender, &f);
        zapytania.push_back("wykaz " + post);
    };
    d.OnZOdswInfo = [&](TFormSWDR*, const std::string& n, int32_t du, const std::string& p) {
        zapytania.push_back("info " + n + " " + std::to_string(du) + " " + p);
    };
    d.OnZOdswTrasa = [&](TFormSWDR*, const std::string& n, int32_t du) {
        zapytania.push_back("trasa " + n + " " + std::to_string(du));
    };
    d.OnWprCzas = [&](TFormSWDR*, const std::string& p, const std::string& n, int32_t du, float a, float b, bool st) {
        zapytania.push_back("czas " + p + " " + n + " " + std::to_string(du) + " " + std::to_string(static_cast<int>(a)) +
                            " " + std::to_string(static_cast<int>(b)) + (st ? " stoj" : ""));
        return true;
    };
    f.OnZOdswWykaz(&f, "B");
    f.OnZOdswInfo(&f, "1", 2, "B");
    f.OnZOdswTrasa(&f, "1", 2);
    EXPECT_TRUE(f.OnWprCzas(&f, "B", "1", 2, 3, 4, true));
    EXPECT_EQ(zapytania, (std::vector<std::string>{"wykaz B", "info 1 2 B", "trasa 1 2", "czas B 1 2 3 4 stoj"}));
    // A timetable that does not take entries passes them on as well.
    s.Konfiguruj(2024, kPoniedzialek, {"Be", "B"}, true, true, false, &m, false, true, false, false);
    // The flag after &m is now false, so the entry has to reach this handler and no train may be
    // started in the timetable.
    s.OnWprCzas = d.OnWprCzas;
    EXPECT_TRUE(s.Okno().OnWprCzas(&s.Okno(), "B", "1234", 0, 1, 2, false));
    EXPECT_EQ(zapytania.back(), "czas B 1234 0 1 2");
    EXPECT_EQ(m.LiczbaPociagow(), 0);
}

// ---- The demo timetable ----

class SWDRDemo : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so an unreadable timetable shows
    // up as that one error instead of empty lists.
    void SetUp() override
    {
        TOUArrayOfString linie;
        ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/roz", "", "Jarzebin.srj", false, 0, linie));
        m.UstawDateWyprz(kPoniedzialek, 120);
        m.WczytajPlik(linie);
        m.DodajPost({"Jarzębin", "Jarzebin"});
        s.Konfiguruj(2024, kPoniedzialek, {"Jarzębin", "Jarzebin"}, true, true, false, &m, true, true, false, false);
    }
    TMRJ m;
    TSWDR s;
};

TEST_F(SWDRDemo, MondayEightOClockListsTheTrainsOfHalfADayEitherWay)
{
    s.Krok(0, 0, Hm(8, 0));
    s.FFZOdswWykaz(&s.Okno(), "Jarzebin");
    // A multiset, since a train listed twice would go unnoticed in a set. The running day is part
    // of the key, with -1 for Sunday and 0 for Monday.
    std::multiset<std::string> numery;
    for (const TFSWDRDaneWykaz& r : s.Okno().Wykaz) {
        numery.insert(r.Numer + "/" + std::to_string(r.DzienUr));
        // Twelve hours either side of 8:00 run from 20:00 on Sunday, which is -1 + 20/24 or about
        // -0.167, to 20:00 on Monday, about 0.833.
        EXPECT_GE(r.PrzPlan, -1.0 + Hm(20, 0)) << r.Numer;
        EXPECT_LE(r.PrzPlan, Hm(20, 0)) << r.Numer;
    }
    // Sunday evening's last pair, and Monday's trains up to 20:00.
    const std::multiset<std::string> oczekiwane = {
        "31115/-1", "31116/-1", "31101/0", "31102/0", "31103/0", "31104/0", "31105/0", "31106/0", "31107/0",
        "31108/0",  "31109/0",  "31110/0", "31111/0", "31112/0", "31113/0", "31114/0", "38101/0", "38102/0",
        "38103/0",  "38104/0",  "441001/0", "441002/0", "441003/0"};
    EXPECT_EQ(numery, oczekiwane);
}

TEST_F(SWDRDemo, ATimeEntryFor31101StartsItAndTheRouteShowsItsDelay)
{
    s.Krok(0, 0, Hm(6, 40));
    TFormSWDR& f = s.Okno();
    // Arrived 06:37, left 06:40: ten minutes late.
    ASSERT_TRUE(f.OnWprCzas(&f, "Jarzebin", "31101", 0, 10.0f, 10.0f, false));
    EXPECT_EQ(m.IndeksPociaguNr("31101", 0), 0);
    s.FFZOdswTrasa(&f, "31101", 0);
    ASSERT_EQ(f.Trasa.size(), 3u);
    EXPECT_EQ(f.Trasa[1].Stacja, "Jarzebin") << "the post's second name";
    EXPECT_FLOAT_EQ(f.Trasa[1].OpPrz, 10.0f);
    EXPECT_FLOAT_EQ(f.Trasa[1].OpOdj, 10.0f);
    EXPECT_TRUE(f.Trasa[1].PotwZewn);
    EXPECT_FLOAT_EQ(f.Trasa[2].OpPrz, 10.0f) << "Brzezie expected ten minutes late";
    EXPECT_EQ(TekstOdchylki(f.Trasa[2].PrzPlan, f.Trasa[2].OpPrz), "10");
    s.FFZOdswWykaz(&f, "Jarzebin");
    // Without this flag the checks in the loop would pass on a list that lacks the train.
    bool jest = false;
    for (const TFSWDRDaneWykaz& r : f.Wykaz) {
        if (r.Numer != "31101") continue;
        jest = true;
        EXPECT_FLOAT_EQ(r.OpPrz, 10.0f);
        EXPECT_TRUE(r.Kursuje);
    }
    EXPECT_TRUE(jest);
}

}  // namespace swdr_test
