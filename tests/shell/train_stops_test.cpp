// The stops at a distance of the timetable, the train-end confirmation at
// the demo's "skp_OL_JR_100" sensor, the loading operations of standing trains
// and the EB workstation's train-queue lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/workstation/eb300.h"
#include "tests/shell/shell_support.h"
#include "tests/shell/support/train_session.h"

namespace train_stops_test {

using TrainStopsTest = TrainSessionTest;

TEST_F(TrainStopsTest, StopsAtADistancePairNamesWithTheNumberAfterThem) {
    TOknoGlowne& o = Sesja();
    int32_t t = -1, p = -1;
    o.ZnajdzPociagRJ("31101", "", true, p, t);
    // Names gather until a number closes the group. The empty field after W4_1p is dropped, 120
    // closes "W4_1p,X", 50 closes "Y,Z", and the final 7 has no name before it, so it makes no
    // entry.
    o.FMRJ->UstawAtrPunktu(t, p, "stojwodl", "W4_1p,,X,120,Y,Z,50,7");
    const int32_t n = Pociag(o, "31101", "t1", 30, true);
    o.UstawPostojPoc(n, "");
    std::vector<std::pair<std::string, float>> wpisy;
    for (const TSRKStojWOdl& w : o.FSRK->FStojWOdl) {
        if (w.nazwa == "31101") wpisy.emplace_back(w.element, w.odl);
    }
    EXPECT_EQ(wpisy, (std::vector<std::pair<std::string, float>>{{"W4_1p,X", 120.0f}, {"Y,Z", 50.0f}}));
}

TEST_F(TrainStopsTest, TheSkpSensorWatchesATrainUntilItHasClearedItByItsLength) {
    TOknoGlowne& o = Sesja();
    ASSERT_EQ(o.PunktySKP.size(), 1u);
    // A reference, not a copy: the test reads the countdown here and also moves the session's own
    // sensor point through it.
    TPunktSKP& s = o.PunktySKP[0];
    EXPECT_EQ(o.FSRK->NazwaCT(s.Czujnik), "skp_OL_JR_100");
    EXPECT_EQ(o.FLBL->BlokNazwa(s.Blok), "OL_JR");
    EXPECT_EQ(s.Odleglosc, 100);
    // A train of 40 axles passed the sensor.
    const int32_t n = Pociag(o, "441001", "t1", 30, false, "ST44,40,1");
    ASSERT_EQ(o.FSRK->LiczbaOsiPoc(n), 40);
    o.FSRK->OnJazda(o.FSRK.get(), s.Czujnik, -30, "441001");  // backwards: nothing
    EXPECT_EQ(s.Odliczanie, 0);
    o.FSRK->OnJazda(o.FSRK.get(), s.Czujnik, 30, "441001");
    EXPECT_EQ(s.Numer, "441001");
    EXPECT_EQ(s.Odliczanie, 10000);
    const std::vector<std::string> wjazd = Wpisy("PSKP");
    ASSERT_EQ(wjazd.size(), 1u);
    EXPECT_EQ(wjazd[0], "Wjazd 441001, tor OL_JR");
    // 100 m plus 5 m per axle: 300 m; at 299 m it is checked again in 4 s.
    double x = 0, y = 0;
    o.FSRK->PolozeniePoc(x, y, n, 2);
    // The sensor point is moved instead of the train. With Y equal, the distance is the X
    // difference alone, one metre short of the limit of 100 + 40 * 5 = 300.
    s.X = x - 299;
    s.Y = y;
    // The countdown is in milliseconds: 10000 - 9999 leaves 1, so there is no check yet. The next
    // 5 ms pass zero, and the check sets a full 4000 without carrying over the excess.
    o.KrokSKP(9999);
    EXPECT_EQ(s.Odliczanie, 1);
    o.KrokSKP(5);
    EXPECT_EQ(s.Odliczanie, 4000);
    s.X = x - 301;
    o.KrokSKP(4000);
    // At 301 m the train is clear. The negative value is a second wait that runs up to zero, and
    // the watch is over only after these further 4 s.
    EXPECT_EQ(s.Odliczanie, -4000);
    o.KrokSKP(4000);
    EXPECT_EQ(s.Odliczanie, 0);
    EXPECT_TRUE(s.Numer.empty());
    const std::vector<std::string> w = Wpisy("PSKP");
    ASSERT_EQ(w.size(), 2u);
    // Either verdict is accepted; the expected line follows what the model reports for this train.
    EXPECT_EQ(w[1], (o.FSRK->PocWskmMinus2(n) ? "Stwierdzono SKP dla 441001, tor OL_JR"
                                             : "Brak stwierdzenia SKP dla 441001, tor OL_JR"));
    // A train that disappears ends the watch without a line.
    o.FSRK->OnJazda(o.FSRK.get(), s.Czujnik, 30, "441001");
    o.FSRK->UsunPoc(n);
    o.KrokSKP(10000);
    EXPECT_EQ(s.Odliczanie, 0);
    EXPECT_TRUE(s.Numer.empty());
    // The log is cumulative: entry and verdict of the first watch, then only the entry of the
    // second.
    EXPECT_EQ(Wpisy("PSKP").size(), 3u);
}

TEST_F(TrainStopsTest, ALoadingOperationTurnsTheWagonsAroundInTheLastMatchingArea) {
    TOknoGlowne& o = Sesja();
    // Two areas round track 1, both for "Tartak"; the second one wins.
    for (const char* powrot : {"Olszanka", "Brzezie"}) {
        TObszarLadunkowy a;
        a.Punkty = {{400, -5}, {800, -5}, {800, 5}, {400, 5}};
        a.Nazwa = "Tartak";
        a.Tekst = powrot;
        a.A = 10;
        a.B = 1;
        o.FObszaryLad.push_back(a);
    }
    // Group 0 is the locomotive, so the wagons are groups 1 to 3. The first two are bound for the
    // area, one of them with its own return station in "zwrot"; the third is bound elsewhere and
    // must stay as it is.
    const int32_t n = Pociag(o, "441001", "t1", 100, true,
                             "ST44,6,1,Eaos[do=Tartak][lad=0],4,0,Eaos[do=Tartak][lad=1][zwrot=Lipowa],4,0,"
                             "Eaos[do=Brzezie],4,0");
    ASSERT_EQ(o.FSRK->LiczbaGrupPoc(n), 4);
    o.KrokOperacjiLad();
    ASSERT_EQ(o.OperacjeLad.size(), 1u);
    // A copy, because the element is gone when the operation ends, while the loop below needs the
    // starting time as a fixed limit.
    const TOperacjaLad op = o.OperacjeLad[0];
    EXPECT_EQ(op.Obszar, 1);
    EXPECT_EQ(op.Poc, n);
    // (0.8 + R * 0.005) * 10 min + 18 axles * 1 min, R 0 to 99.
    EXPECT_GE(op.Odliczanie, (8 + 18) * 60);
    // The largest draw gives 0.8 + 99 * 0.005 = 1.295, times 10 min is 12.95; the extra second
    // allows for rounding.
    EXPECT_LE(op.Odliczanie, static_cast<int32_t>((12.95 + 18) * 60 + 1));
    // Each call counts one second, so the operation must survive all calls but the last.
    for (int32_t s = 1; s < op.Odliczanie; ++s) o.KrokOperacjiLad();
    EXPECT_EQ(o.OperacjeLad.size(), 1u);
    o.KrokOperacjiLad();
    EXPECT_TRUE(o.OperacjeLad.empty());
    const auto atr = [&](int32_t g, const char* Nazwa) {
        std::string w;
        o.FSRK->OpisGrupyPoc(n, g, Nazwa, w);
        return w;
    };
    // Without "zwrot" the wagon takes the area's Tekst, here that of the second area. Group 2 goes
    // to its own "zwrot", which is then cleared. In both, "lad" flips.
    EXPECT_EQ(atr(1, "do"), "Brzezie");
    EXPECT_EQ(atr(1, "lad"), "1");
    EXPECT_EQ(atr(2, "do"), "Lipowa");
    EXPECT_EQ(atr(2, "zwrot"), "");
    EXPECT_EQ(atr(2, "lad"), "0");
    EXPECT_EQ(atr(3, "do"), "Brzezie");
    // The message is only queued by the step and appears in the list once the queue is shown.
    ShowQueuedMsgBoxes();
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Text, "Zakończono operacje ładunkowe przy składzie 441001.");
    const std::vector<std::string> w = Wpisy("OperLad");
    ASSERT_EQ(w.size(), 2u);
    // A prefix test: the text after "t=" is left open, since the duration is drawn at random.
    EXPECT_EQ(w[0].rfind("Rozpoczęcie operacji ład. 441001 t=", 0), 0u);
    EXPECT_EQ(w[1], "Zakończono operację ład. 441001");
}

TEST_F(TrainStopsTest, AnOperationFollowsItsTrainAndEndsWhenTheTrainLeavesTheArea) {
    TOknoGlowne& o = Sesja();
    TObszarLadunkowy a;
    // Two points are opposite corners of a box, not a polygon.
    a.Punkty = {{400, -5}, {800, 5}};
    a.Nazwa = "Tartak";
    o.FObszaryLad.push_back(a);
    const int32_t n = Pociag(o, "441001", "t1", 100, true, "ST44,6,1,Eaos[do=Tartak],4,0");
    o.KrokOperacjiLad();
    ASSERT_EQ(o.OperacjeLad.size(), 1u);
    o.sSRKZmianaNr(n, 5);
    EXPECT_EQ(o.OperacjeLad[0].Poc, 5);
    // Back to the real index, so that the next step looks at the train that exists.
    o.sSRKZmianaNr(5, n);
    // Out of the area: removed with its line.
    o.FObszaryLad[0].Punkty = {{900, -5}, {1000, 5}};
    o.KrokOperacjiLad();
    EXPECT_TRUE(o.OperacjeLad.empty());
    EXPECT_EQ(Wpisy("OperLad").back(), "Usunięto błędną operację ład.");
    o.FObszaryLad[0].Punkty = {{400, -5}, {800, 5}};
    // The removed operation left the wagon's destination unchanged, so the train back in the area
    // starts a new one.
    o.KrokOperacjiLad();
    ASSERT_EQ(o.OperacjeLad.size(), 1u);
    // A new index of -1 means the train is gone; its operation is dropped at once, without waiting
    // for a step.
    o.sSRKZmianaNr(n, -1);
    EXPECT_TRUE(o.OperacjeLad.empty());
}

TEST_F(TrainStopsTest, TheEbWorkstationsQueueListsTheSpecialNumbersThenTheTimetables) {
    TOknoGlowne& o = UruchomOffline(DaneDemo());
    o.Kontrolki().cbUKonfigPost = "JarzebinK_EB300";
    o.FRozklad = "Jarzebin.srj";
    o.NadzorPociagow = true;
    o.btnUKonfigStartClick();
    auto* w = dynamic_cast<TStanowiskoSesjiZ<TMNEB300>*>(o.FStanowisko.get());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Stanowisko().MaPIP());
    // A reference, so the helpers below see the numbers that the step adds later.
    const std::vector<TEBPIPNumer>& lista = w->Stanowisko().PIP.Pociagi;
    const std::vector<std::string> specjalne = {"rob1", "rob2",    "rob3",   "rob4",     "lok",
                                                "wagony", "drezyna", "manewr", "zamknięty"};
    const auto numery = [&] {
        std::vector<std::string> n;
        for (const TEBPIPNumer& p : lista) n.push_back(p.Numer);
        return n;
    };
    EXPECT_EQ(numery(), specjalne);
    // Starting the session leaves the timetable's numbers out; the first step adds them.
    ASSERT_FALSE(o.PIPWypelnione);
    o.UstawPozycjeTempa(2);
    Krok(100);
    EXPECT_TRUE(o.PIPWypelnione);
    const std::vector<std::string> n = numery();
    ASSERT_GT(n.size(), specjalne.size());
    EXPECT_TRUE(std::equal(specjalne.begin(), specjalne.end(), n.begin()));
    // The timetable's whole numbers in natural order, with their kinds.
    std::vector<std::string> rozklad(n.begin() + static_cast<std::ptrdiff_t>(specjalne.size()), n.end());
    EXPECT_TRUE(std::is_sorted(rozklad.begin(), rozklad.end(),
                               [](const std::string& a, const std::string& b) { return NaturalLess(a, b, false); }));
    std::vector<std::string> oczekiwane;
    for (int32_t t = 0; t < o.FMRJ->LiczbaTras(); ++t) {
        int32_t v = 0;
        // Numbers that are not whole integers are not expected in the queue.
        if (TryStrToInt(o.FMRJ->NumerTrasy(t), v)) oczekiwane.push_back(o.FMRJ->NumerTrasy(t));
    }
    // The order was checked above; both lists are now sorted the same way to compare contents,
    // duplicates included.
    std::sort(oczekiwane.begin(), oczekiwane.end());
    std::sort(rozklad.begin(), rozklad.end());
    EXPECT_EQ(rozklad, oczekiwane);
    const auto opis = [&](const std::string& Numer) {
        for (const TEBPIPNumer& p : lista) {
            if (p.Numer == Numer) return p.Opis;
        }
        // Tells a number missing from the list from one with an empty description, such as rob1.
        return std::string("?");
    };
    EXPECT_EQ(opis("31101"), "pasażerskie");  // R
    EXPECT_EQ(opis("441001"), "towarowe");    // TMS
    EXPECT_EQ(opis("rob1"), "");
    // Once per session.
    Krok(100);
    EXPECT_EQ(numery().size(), n.size());
}

}  // namespace train_stops_test
