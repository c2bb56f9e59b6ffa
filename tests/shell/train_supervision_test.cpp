// The train supervision on the demo post with its timetable: the remarks
// shown once per stop, renumbering by the timetable, the uncoupling that
// waits for a valid count, the home-signal check over three passes, the
// couplings armed after an uncoupling, the stay reports' rounding, and the
// stop data a train gets in its station area.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/utils.h"
#include "tests/shell/shell_support.h"
#include "tests/shell/support/train_session.h"

namespace train_supervision_test {

using TrainSupervisionTest = TrainSessionTest;

TEST_F(TrainSupervisionTest, ARemarkIsShownOnceWhenTheTrainStandsInTheStation) {
    TOknoGlowne& o = Sesja();
    const auto [t, p] = Punkt(o, "31101");
    o.FMRJ->UstawAtrPunktu(t, p, "komunikat", "Pociąg zabiera pocztę");
    const int32_t n = Pociag(o, "31101", "t1", 30, true);
    ASSERT_GE(n, 0);
    Przebieg(o);
    EXPECT_EQ(Okienka(), std::vector<std::string>{"Pociąg zabiera pocztę."});
    EXPECT_TRUE(o.ListaObsluzonych.ActiveStr("31101"));
    Przebieg(o);
    EXPECT_TRUE(Okienka().empty());
    // After 12 h of simulated time it could be handled again.
    o.ListaObsluzonych.Tick(43200000);
    Przebieg(o);
    EXPECT_EQ(Okienka().size(), 1u);
}

TEST_F(TrainSupervisionTest, ATrainStandingForADayShowsItsRemarkEveryTwelveHoursNotEveryPass) {
    // The demo's own remark of 31101. The train stands in the station from
    // Monday 06:20 for 26 h of passes, the clock and the handled list
    // running as in the step handler, across midnight into Tuesday.
    TOknoGlowne& o = Sesja();
    Pociag(o, "31101", "t1", 30, true);
    const int32_t krok = 10000;
    const int32_t przebiegi = 26 * 360;
    double czas = o.FSRK->Czas();
    std::vector<int32_t> pokazane;
    std::vector<std::string> teksty;
    for (int32_t i = 0; i < przebiegi; ++i) {
        czas += krok / 86400000.0;
        o.FSRK->UstawCzas(czas);
        o.DzienSym = static_cast<int32_t>(std::trunc(czas));
        o.NadzorujPociagi(krok, czas);
        o.ListaObsluzonych.Tick(krok);
        for (const std::string& t : Okienka()) {
            pokazane.push_back(i);
            teksty.push_back(t);
        }
    }
    EXPECT_EQ(o.DzienSym, 1);
    // Once per stop, handled again only when the 12 h mark ran out: at the
    // first pass, about 18:20 and about 06:20 on Tuesday.
    ASSERT_EQ(pokazane.size(), 3u);
    EXPECT_EQ(pokazane[0], 0);
    for (std::size_t j = 1; j < pokazane.size(); ++j) {
        const int32_t odstep = pokazane[j] - pokazane[j - 1];
        EXPECT_GE(odstep, 12 * 360) << j;
        EXPECT_LE(odstep, 12 * 360 + 1) << j;
    }
    for (const std::string& t : teksty) EXPECT_TRUE(StartsWith(t, "Do pociągu 31101 wsiada grupa szkolna")) << t;
}

TEST_F(TrainSupervisionTest, TheShuntingRemarkAndTheCountdownOfTenSeconds) {
    TOknoGlowne& o = Sesja();
    const auto [t, p] = Punkt(o, "31101");
    o.FMRJ->UstawAtrPunktu(t, p, "komunikat", "gotowman");
    Pociag(o, "31101", "t1", 30, true);
    o.OdliczanieNadzoru = 10000;
    o.NadzorujPociagi(9999, 0.3);
    EXPECT_TRUE(Okienka().empty());
    o.NadzorujPociagi(1, 0.3);
    EXPECT_EQ(o.OdliczanieNadzoru, 10000);
    EXPECT_EQ(Okienka(), std::vector<std::string>{"Skład 31101 oczekuje na wykonanie manewrów.\r\n\r\nUwaga: wymagane "
                                                  "ręczne łączenie/rozłączanie taboru (zgodnie z uwagami do rozkładu "
                                                  "jazdy)."});
    // Without the supervision nothing counts down.
    o.NadzorPociagow = false;
    o.NadzorujPociagi(5000, 0.3);
    EXPECT_EQ(o.OdliczanieNadzoru, 10000);
}

TEST_F(TrainSupervisionTest, ATrainLeavingWithoutStoppingIsRenumberedAtItsLastPoint) {
    TOknoGlowne& o = Sesja();
    // A train that ends at Jarzębin and goes on as 31201; one that goes on
    // by name.
    struct TPrzypadek {
        const char* Numer;
        const char* Nowy;
        const char* Tekst;
    };
    const TPrzypadek przypadki[] = {
        {"77001", "31201", "77001 zmienił numer na 31201 w biegu."},
        {"77002", "Lok 7", "77002 zmienił nazwę na Lok 7."},
    };
    for (const TPrzypadek& c : przypadki) {
        const int32_t t = o.FMRJ->DodajTrase(c.Numer);
        o.FMRJ->DodajPunkt(t, "Olszanka", -1, 0.26);
        o.FMRJ->DodajPunkt(t, "Jarzębin", 0.27, -1);
        o.FMRJ->UstawAtrPunktu(t, 1, "autozn", c.Nowy);
        // Seen moving in the station, now running outside it.
        o.ListaRuchuWStacji.StartStr(c.Numer, 43200000);
        const int32_t n = Pociag(o, c.Numer, "Bz_szl", 200, false);
        Przebieg(o);
        EXPECT_EQ(o.FSRK->NazwaPoc(n), c.Nowy);
        EXPECT_EQ(Okienka(), std::vector<std::string>{c.Tekst});
        EXPECT_FALSE(o.ListaRuchuWStacji.ActiveStr(c.Numer));
    }
    // "o" before the last point and a number a train already has: nothing.
    const auto [t, p] = Punkt(o, "31103");
    o.FMRJ->UstawAtrPunktu(t, p, "autozn", "o");
    const int32_t n = Pociag(o, "31103", "t1", 30, true);
    Przebieg(o);
    EXPECT_EQ(o.FSRK->NazwaPoc(n), "31103");
    o.FMRJ->UstawAtrPunktu(t, p, "autozn", "31201");
    o.ListaObsluzonych.Clear();
    Przebieg(o);
    EXPECT_EQ(o.FSRK->NazwaPoc(n), "31103");
    EXPECT_TRUE(Okienka().empty());
}

TEST_F(TrainSupervisionTest, AnUncouplingWithoutAValidCountIsTriedAgainAndAValidOneArmsTheCoupling) {
    TOknoGlowne& o = Sesja();
    const auto [t, p] = Punkt(o, "31103");
    const int32_t n = Pociag(o, "31103", "t1", 30, true, "EN57,12,2,EN57,12,2");
    ASSERT_EQ(o.FSRK->LiczbaGrupPoc(n), 2);
    for (const char* zla : {"0;A;B", "x;A;B", "1;A", "200;A;B"}) {
        o.FMRJ->UstawAtrPunktu(t, p, "autorozl", zla);
        o.ListaObsluzonych.Clear();
        Przebieg(o);
        // Out of the model's range (200) the train is not divided, the
        // case is done all the same.
        const bool zakres = std::string(zla) == "200;A;B";
        EXPECT_EQ(o.ListaObsluzonych.ActiveStr("31103"), zakres) << zla;
        EXPECT_EQ(o.FSRK->LiczbaPoc(), 1) << zla;
    }
    o.FMRJ->UstawAtrPunktu(t, p, "autorozl", "1;31103A;31103B;-1;31103B;31103");
    o.ListaObsluzonych.Clear();
    Przebieg(o);
    EXPECT_TRUE(o.ListaObsluzonych.ActiveStr("31103"));
    EXPECT_TRUE(o.ListaPolaczen.ActiveStr("31103"));
    ASSERT_EQ(o.PolaczeniaOczekujace.size(), 1u);
    const TPolaczenieOczekujace c = o.PolaczeniaOczekujace[0];
    // Armed with 40000 ms and counted with the pass's own step.
    EXPECT_EQ(c.Odliczanie, 39999);
    EXPECT_EQ(c.Strona, 0);
    EXPECT_EQ(c.Nazwa, "31103A");
    EXPECT_EQ(c.NazwaPartnera, "31103B");
    EXPECT_EQ(c.NazwaSkladu, "31103");
}

TEST_F(TrainSupervisionTest, AnArmedCouplingWaitsFortySecondsThenTellsTheDispatcher) {
    TOknoGlowne& o = Sesja();
    Pociag(o, "31101A", "t1", 30, true);
    o.PolaczeniaOczekujace.push_back({40000, 1, "31101A", "31101B", "31101"});
    o.PolaczeniaOczekujace.push_back({40000, 1, "brak", "x", "y"});
    o.NadzorujPociagi(39999, 0.3);
    EXPECT_EQ(o.PolaczeniaOczekujace.size(), 2u);
    o.NadzorujPociagi(1, 0.3);
    EXPECT_TRUE(o.PolaczeniaOczekujace.empty());
    EXPECT_TRUE(o.ListaPolaczen.ActiveStr("31101"));
    EXPECT_FALSE(o.ListaPolaczen.ActiveStr("y"));
    EXPECT_EQ(Okienka(), std::vector<std::string>{"Skład 31101A oczekuje na połączenie z 31101B."});
}

TEST_F(TrainSupervisionTest, ATrainStandingAtTheHomeSignalForThreePassesIsNotedOnce) {
    TOknoGlowne& o = Sesja();
    // Standing in front of A (entry area "obszwj.A").
    const int32_t n = Pociag(o, "31101", "Ol_szl", 300, true);
    ASSERT_GE(n, 0);
    ASSERT_TRUE(o.FSRK->PocAktywny(n));
    for (int i = 1; i <= 2; ++i) {
        Przebieg(o);
        ASSERT_EQ(o.CzekaniePodSem.size(), 1u);
        EXPECT_EQ(o.CzekaniePodSem[0].Licznik, i);
    }
    Przebieg(o);
    EXPECT_TRUE(o.ListaPodSemaforem.ActiveStr("31101:A"));
    EXPECT_TRUE(o.CzekaniePodSem.empty());
    // The individual mode has no text for it.
    EXPECT_TRUE(Okienka().empty());
    Przebieg(o);
    EXPECT_TRUE(o.CzekaniePodSem.empty());
}

TEST_F(TrainSupervisionTest, AStayReportRoundsTheTimesToTheMinute) {
    TOknoGlowne& o = Sesja();
    const auto [t, p] = Punkt(o, "31101");
    TPostojPoc r;
    r.Trasa = t;
    r.Punkt = p;
    r.Przyjazd = 6.0 / 24 + 27.4 / 1440;
    r.Odjazd = 6.0 / 24 + 31.6 / 1440;
    r.OdliczanieRaportu = 300000;
    o.PostojePoc.push_back(r);
    o.NadzorujPociagi(299998, 0.3);
    EXPECT_EQ(o.PostojePoc[0].OdliczanieRaportu, 2);
    EXPECT_DOUBLE_EQ(o.PostojePoc[0].Przyjazd, r.Przyjazd);
    o.NadzorujPociagi(5, 0.3);
    EXPECT_EQ(o.PostojePoc[0].OdliczanieRaportu, 1);
    EXPECT_NEAR(o.PostojePoc[0].Przyjazd * 1440, 6 * 60 + 27, 1e-6);
    EXPECT_NEAR(o.PostojePoc[0].Odjazd * 1440, 6 * 60 + 32, 1e-6);
    // Reported once.
    o.PostojePoc[0].Przyjazd = 0.3001;
    o.NadzorujPociagi(5, 0.3);
    EXPECT_DOUBLE_EQ(o.PostojePoc[0].Przyjazd, 0.3001);
}

TEST_F(TrainSupervisionTest, ATrainGetsItsStopDataInItsStationArea) {
    TOknoGlowne& o = Sesja();
    const int32_t n = Pociag(o, "31101", "t1", 30, true);
    const int32_t freight = Pociag(o, "441001", "t2a", 20, true, "ST44,6,1");
    Przebieg(o);
    EXPECT_NE(std::find(o.ObszaryPoc.begin(), o.ObszaryPoc.end(), "31101:Jarzebin"), o.ObszaryPoc.end());
    std::string idw4, sem;
    float odj = 0;
    o.FSRK->DanePostojuPoc(n, idw4, sem, odj);
    EXPECT_EQ(sem, "C1,C2,D1,D2");
    EXPECT_NEAR(odj * 1440.0f, 6 * 60 + 30, 1e-2);
    // A freight train: no stop data.
    o.FSRK->DanePostojuPoc(freight, idw4, sem, odj);
    EXPECT_EQ(odj, -1.0f);
    // "postzam" 0 makes the passenger train pass; a layout's "semwyj." of
    // the area would win over "semwyj".
    const auto [t, p] = Punkt(o, "31101");
    o.FMRJ->UstawAtrPunktu(t, p, "postzam", "0:0");
    o.UstawPostojPoc(n, "");
    o.FSRK->DanePostojuPoc(n, idw4, sem, odj);
    EXPECT_EQ(odj, -1.0f);
}

TEST_F(TrainSupervisionTest, APassingTrainsStayIsTheMiddleOfItsPassageReportedAfterFiveMinutes) {
    TOknoGlowne& o = Sesja();
    const auto [t, p] = Punkt(o, "31103");
    int32_t n = Pociag(o, "31103", "t1", 30, false);
    ASSERT_TRUE(o.FSRK->PocWskmMinus(n));
    o.OdliczanieNadzoru = 1;
    o.NadzorujPociagi(1, 0.35);
    ASSERT_EQ(o.PostojePoc.size(), 1u);
    EXPECT_EQ(o.PostojePoc[0].Trasa, t);
    EXPECT_EQ(o.PostojePoc[0].Punkt, p);
    EXPECT_DOUBLE_EQ(o.PostojePoc[0].Przyjazd, 0.35);
    EXPECT_FALSE(o.PostojePoc[0].Zatrzymal);
    EXPECT_EQ(o.PostojePoc[0].OdliczanieRaportu, 0);
    // Out of the station area, still running.
    o.FSRK->UsunPoc(n);
    n = Pociag(o, "31103", "Bz_szl", 200, false);
    ASSERT_TRUE(o.FSRK->PocWskmMinus(n));
    o.OdliczanieNadzoru = 1;
    o.NadzorujPociagi(1, 0.36);
    ASSERT_EQ(o.PostojePoc.size(), 1u);
    EXPECT_DOUBLE_EQ(o.PostojePoc[0].Przyjazd, 0.355);
    EXPECT_DOUBLE_EQ(o.PostojePoc[0].Odjazd, 0.355);
    // Armed with 300000 ms and counted with the pass's own step.
    EXPECT_EQ(o.PostojePoc[0].OdliczanieRaportu, 299999);
}

// The statistics of the recorder with the timetable: stops where the train
// has no planned stop, stops at the home signals, and delays reported by
// the neighbour lines.
class TimetableStatisticsTest : public TrainSessionTest {
protected:
    // One simulated second of the recorder.
    void Sekunda(TOknoGlowne& o) { o.FRejStat->Krok(1000, 1000, o.FSRK->Czas()); }
    void Stoj(TOknoGlowne& o, int32_t n) { o.FSRK->FSklady[static_cast<std::size_t>(n)].v = 0.0f; }
};

TEST_F(TimetableStatisticsTest, StopsAreCountedByAreaKindAndPlan) {
    TOknoGlowne& o = Sesja();
    // A passenger train planned to pass Jarzębin without stopping.
    const int32_t t = o.FMRJ->DodajTrase("77003");
    o.FMRJ->UstawAtrTrasy(t, "rodz", "R");
    o.FMRJ->DodajPunkt(t, "Olszanka", -1, 0.26);
    o.FMRJ->DodajPunkt(t, "Jarzębin", 0.27, 0.27);
    o.FMRJ->DodajPunkt(t, "Brzezie", 0.28, -1);
    const int32_t planowy = Pociag(o, "31101", "t1", 30, false);
    const int32_t nieplanowy = Pociag(o, "77003", "t2a", 30, false);
    const int32_t towarowy = Pociag(o, "441001", "Ol_szl", 300, false, "ST44,6,1");
    const int32_t obcy = Pociag(o, "12345", "t4", 30, false);
    for (const int32_t n : {planowy, nieplanowy, towarowy, obcy}) ASSERT_TRUE(o.FSRK->PocWskmMinus(n));
    Sekunda(o);
    for (const int32_t n : {planowy, nieplanowy, towarowy, obcy}) Stoj(o, n);
    Sekunda(o);
    EXPECT_EQ(o.FRejStat->PostojeNieplPas(), 1);
    EXPECT_EQ(o.FRejStat->PostojeNieplTow(), 0);
    EXPECT_EQ(o.FRejStat->PostojeSemTow(), 1);
    EXPECT_EQ(o.FRejStat->PostojeSemPas(), 0);
    // Standing on counts nothing more.
    Sekunda(o);
    EXPECT_EQ(o.FRejStat->PostojeNieplPas(), 1);
    EXPECT_EQ(o.FRejStat->PostojeSemTow(), 1);
    EXPECT_EQ(o.FRejStat->Wartosci().at(41), "0/1");
    EXPECT_EQ(o.FRejStat->Wartosci().at(42), "1/0");
}

TEST_F(TimetableStatisticsTest, DelaysBroughtInCausedAndMadeUp) {
    TOknoGlowne& o = Sesja();
    int32_t t1 = -1, t2 = -1, p = -1;
    o.ZnajdzPociagRJ("31101", "", true, p, t1);
    o.ZnajdzPociagRJ("31103", "", true, p, t2);
    ASSERT_EQ(p, 1);
    const int32_t k1 = o.FMRJ->UruchomPociag(t1, 0, true);
    const int32_t k2 = o.FMRJ->UruchomPociag(t2, 0, true);
    ASSERT_GE(k2, 0);
    // The neighbour lines report through the event the session bound.
    ASSERT_TRUE(o.FLPost->OnOpoznPoc);
    o.FLPost->OnOpoznPoc(o.FLPost.get(), k1, 0, 5, true, false);
    o.FLPost->OnOpoznPoc(o.FLPost.get(), k1, 2, 2, true, false);
    o.FLPost->OnOpoznPoc(o.FLPost.get(), k1, 2, 7, true, false);  // a second report after: ignored
    o.FRejStat->OpoznPoc(k2, 0, 5, true, false);
    o.FRejStat->OpoznPoc(k2, 2, 9, true, false);
    const TRSOpoznienia& og = o.FRejStat->Ogolem();
    EXPECT_EQ(og.LiczbaPas, 2);
    EXPECT_EQ(og.SumaPas, 11);
    EXPECT_EQ(og.MaxPas, 9);
    EXPECT_EQ(o.FRejStat->Zredukowane().SumaPas, 3);
    EXPECT_EQ(o.FRejStat->Powstale().SumaPas, 4);
    EXPECT_EQ(og.LiczbaTow, 0);
    // A run-time train the timetable does not have is ignored.
    o.FRejStat->OpoznPoc(k1 + 10, 0, 5, true, false);
    EXPECT_EQ(o.FRejStat->Ogolem().LiczbaPas, 2);
}

}  // namespace train_supervision_test
