// The timetable's index by number against the timetable's own search, the
// adaptation of the timetable to the post's layout, the weekday variants of
// point attributes and the loading areas.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/utils.h"
#include "shell/timetable_trains.h"
#include "tests/shell/shell_support.h"

namespace timetable_trains_test {

const int32_t kPoniedzialek2024 = static_cast<int32_t>(EncodeDate(2024, 12, 23));

// Two trains 100 (weekdays, weekends), a freight train that becomes 201 at
// Brzezie, a passenger train passing through, a train calling twice at
// Jarzębin.
const TOUArrayOfString kRozklad = {
    "wersja mrj 1 utf8 tab 0",
    "format\tpunkt\tnazwa\tprz\todj\twlasc",
    "format\tpociag\tnumer\twlasc",
    "pociag\t100\trodz=R\tdni=1-5",
    "Olszanka\t\t06:00:00",
    "Jarzębin\t06:10:00\t06:12:00\ttor=2\tpostzam=3\tpostobl=4",
    "Brzezie\t06:20:00\t",
    "pociag\t100\trodz=R\tdni=6-7",
    "Olszanka\t\t07:00:00",
    "Jarzębin\t07:10:00\t07:10:00\ttor=3",
    "Brzezie\t07:20:00\t",
    "pociag\t200\trodz=T",
    "Olszanka\t\t08:00:00",
    "Jarzebin\t08:10:00\t08:15:00\ttor=3\tpertor=9 3\tpostzam=3,1",
    "Brzezie\t08:20:00\t\tnumer=201",
    "pociag\t300",
    "Brzezie\t\t09:00:00",
    "Jarzębin\t09:10:00\t09:14:00\ttor=2\tpostzam=0:0\trodz=E",
    "Olszanka\t09:20:00\t\ttor=1",
    "pociag\t400\trodz=M",
    "Jarzębin\t\t10:00:00",
    "Olszanka\t10:10:00\t10:20:00",
    "Jarzębin\t10:30:00\t",
};

class TimetableTrainsTest : public ShellTest {
protected:
    // A window without a session: the station model of the layout lines and
    // the timetable above, its posts registered, the date GSimDay.
    TOknoGlowne& Okno(const TOUArrayOfString& Uklad = {}) {
        Utworz(k.Path(), {});
        TOknoGlowne& o = *okno;
        o.FPost = "Jarzebin";
        o.FPostOpis = "Jarzębin";
        o.FSRK = std::make_unique<TSRK>(std::make_unique<TSRKTimerReczny>());
        TOUArrayOfString linie = {"wersja utr 4 utf8", "odc t1 0 0 0 10 0 0 20 0 0 30 0 0"};
        linie.insert(linie.end(), Uklad.begin(), Uklad.end());
        o.FSRK->WczytajUklad(linie);
        o.FMRJ = std::make_unique<TMRJ>();
        o.FMRJ->WczytajPlik(kRozklad);
        o.FMRJ->UstawDateWyprz(kPoniedzialek2024, 120);
        o.FMRJ->DodajPost({"Jarzebin", "Jarzębin"});
        return o;
    }
    TempDir k;
};

// Every number, day and kind of search gives what the timetable's own
// search gives, on the small timetable and on the demo timetable.
TEST_F(TimetableTrainsTest, TheIndexFindsWhatTheTimetableSearchFinds) {
    TMRJ demo;
    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(DaneDemo() + "roz", "", "Jarzebin.srj", false, 0, linie));
    demo.WczytajPlik(linie);
    demo.UstawDateWyprz(kPoniedzialek2024, 120);
    TMRJ maly;
    maly.WczytajPlik(kRozklad);
    maly.UstawDateWyprz(kPoniedzialek2024, 120);
    for (TMRJ* r : {&demo, &maly}) {
        r->DodajPost({"Jarzebin", "Jarzębin"});
        std::set<std::string> numery = {"", "999", "201"};
        for (int32_t i = 0; i < r->LiczbaTras(); ++i) numery.insert(r->NumerTrasy(i));
        TIndeksRJ indeks;
        int32_t znalezione = 0;
        for (const std::string& nr : numery) {
            for (int32_t d = -1; d <= 13; ++d) {
                for (const std::string post : {"Jarzębin", "", "Brzezie", "Nowa Wieś"}) {
                    for (const bool poNumerze : {false, true}) {
                        for (const bool poprzedni : {false, true}) {
                            const int32_t oczekiwany = r->ZnajdzTrase(nr, d, true, poNumerze, post, "", poprzedni);
                            EXPECT_EQ(indeks.ZnajdzTrase(*r, nr, d, poNumerze, post, poprzedni), oczekiwany)
                                << nr << " day " << d << " at " << post << " " << poNumerze << poprzedni;
                            if (oczekiwany >= 0) ++znalezione;
                        }
                    }
                }
            }
        }
        EXPECT_GT(znalezione, 100);
    }
    // The renumbered train is found by its new number at the point where it
    // has it, and not by the number before that point.
    TIndeksRJ indeks;
    EXPECT_EQ(indeks.ZnajdzTrase(maly, "201", 0, true, "Brzezie", false), 2);
    EXPECT_EQ(indeks.ZnajdzTrase(maly, "201", 0, true, "Brzezie", true), -1);
    EXPECT_EQ(indeks.ZnajdzTrase(maly, "201", 0, false, "Brzezie", false), -1);
    // The same number on different days: the weekday and the weekend train;
    // a day with neither falls back to the day before.
    EXPECT_EQ(indeks.ZnajdzTrase(maly, "100", 2, false, "", false), 0);
    EXPECT_EQ(indeks.ZnajdzTrase(maly, "100", 12, false, "", false), 1);
    EXPECT_EQ(indeks.ZnajdzTrase(maly, "100", -100000, false, "", false), 0);
}

TEST_F(TimetableTrainsTest, TheWeekdayDigitRepeatsEveryWeek) {
    const std::pair<int32_t, char> przypadki[] = {{0, '1'}, {6, '7'}, {7, '1'}, {10, '4'}, {13, '7'}, {-1, '7'}};
    for (const auto& [dzien, cyfra] : przypadki) EXPECT_EQ(CyfraDniaTygodnia(dzien), cyfra) << dzien;
}

TEST_F(TimetableTrainsTest, TheLayoutsPertorFitsTracksStopsAndSeparators) {
    GSimDay = static_cast<int32_t>(EncodeDate(2012, 3, 5));
    TOknoGlowne& o = Okno({"wlasc pertor=2,4,3,5 pertor.Olszanka=1,7,1,8"});
    o.DostosujRozklad();
    const TMRJ& r = *o.FMRJ;
    // Tracks at the own post under either of its names; a point with its
    // own "pertor" keeps it.
    EXPECT_EQ(r.AtrPunktu(0, 1, "pertor", false), "4 2");
    EXPECT_EQ(r.AtrPunktu(1, 1, "pertor", false), "5 3");
    EXPECT_EQ(r.AtrPunktu(2, 1, "pertor", false), "9 3");
    EXPECT_EQ(r.AtrPunktu(3, 1, "pertor", false), "4 2");
    // The post named in the attribute: the last matching pair wins; other
    // posts' points are left alone.
    EXPECT_EQ(r.AtrPunktu(3, 2, "pertor", false), "8 1");
    EXPECT_EQ(r.AtrPunktu(3, 0, "pertor", false), "");
    // Stopping passenger kinds (the train's or the point's) get "ph"; a
    // train passing through, a freight train and another post's point none.
    const std::tuple<int32_t, int32_t, const char*> postoje[] = {
        {0, 1, "ph"}, {1, 1, ""}, {2, 1, ""}, {3, 1, "ph"}, {3, 0, ""}};
    for (const auto& [n, p, typ] : postoje) EXPECT_EQ(r.AtrPunktu(n, p, "typpost", false), typ) << n << "/" << p;
    // A single value gets ",0" in 2011 and later; values with a separator
    // stay.
    EXPECT_EQ(r.AtrPunktu(0, 1, "postzam", false), "3,0");
    EXPECT_EQ(r.AtrPunktu(0, 1, "postobl", false), "4,0");
    EXPECT_EQ(r.AtrPunktu(2, 1, "postzam", false), "3,1");
    EXPECT_EQ(r.AtrPunktu(3, 1, "postzam", false), "0:0");
}

TEST_F(TimetableTrainsTest, BeforeTwoThousandElevenTheSeparatorIsAColonAndNoPertorChangesNothing) {
    GSimDay = static_cast<int32_t>(EncodeDate(2009, 3, 2));
    TOknoGlowne& o = Okno({"wlasc pertor=2,4"});
    o.DostosujRozklad();
    EXPECT_EQ(o.FMRJ->AtrPunktu(0, 1, "postzam", false), "3:0");
    TOknoGlowne& bez = Okno();
    bez.DostosujRozklad();
    EXPECT_EQ(bez.FMRJ->AtrPunktu(0, 1, "postzam", false), "3");
    EXPECT_EQ(bez.FMRJ->AtrPunktu(0, 1, "pertor", false), "");
    EXPECT_EQ(bez.FMRJ->AtrPunktu(0, 1, "typpost", false), "");
}

TEST_F(TimetableTrainsTest, TheTrainAndItsPointAreFoundForTheDayOnTheClock) {
    TOknoGlowne& o = Okno();
    struct TPrzypadek {
        double Czas;
        const char* Numer;
        const char* Post;
        int32_t Trasa;
        int32_t Punkt;
    };
    const TPrzypadek przypadki[] = {
        {2.3, "100", "", 0, 1},           // Wednesday: the weekday train at the own post
        {12.3, "100", "", 1, 1},          // Saturday of the second week: the weekend train
        {2.3, "100", "Brzezie", 0, 2},    // another post
        {2.3, "100", "Nowa Wieś", 0, -1}, // a post the train does not pass
        {2.3, "400", "", 4, -2},          // two calls at the post
        {2.3, "777", "", -1, -1},         // no such train
    };
    for (const TPrzypadek& p : przypadki) {
        o.FSRK->UstawCzas(p.Czas);
        int32_t punkt = 5, trasa = 5;
        o.ZnajdzPociagRJ(p.Numer, p.Post, true, punkt, trasa);
        EXPECT_EQ(trasa, p.Trasa) << p.Numer << " " << p.Post;
        EXPECT_EQ(punkt, p.Punkt) << p.Numer << " " << p.Post;
    }
    // Without a timetable both stay -1.
    o.FMRJ.reset();
    int32_t punkt = 5, trasa = 5;
    o.ZnajdzPociagRJ("100", "", true, punkt, trasa);
    EXPECT_EQ(trasa, -1);
    EXPECT_EQ(punkt, -1);
}

TEST_F(TimetableTrainsTest, ADayVariantOfAnAttributeAppliesOnItsWeekdaysInEveryWeek) {
    TOknoGlowne& o = Okno();
    o.FMRJ->UstawAtrPunktu(0, 1, "komunikat", "zwykły");
    o.FMRJ->UstawAtrPunktu(0, 1, "komunikat.d67", "weekend");
    o.FMRJ->UstawAtrPunktu(0, 1, "komunikat.d1", "poniedziałek");
    // Day 10 is a Thursday: the clock's whole days + 1 would read "11" and
    // take Monday's variant.
    const std::pair<double, const char*> przypadki[] = {
        {0.5, "poniedziałek"}, {3.5, "zwykły"}, {5.2, "weekend"}, {6.9, "weekend"},
        {7.5, "poniedziałek"}, {10.5, "zwykły"}, {12.5, "weekend"}, {14.5, "poniedziałek"}};
    for (const auto& [czas, oczekiwany] : przypadki) {
        o.FSRK->UstawCzas(czas);
        std::string w;
        o.AtrybutDnia(0, 1, w, "komunikat");
        EXPECT_EQ(w, oczekiwany) << czas;
    }
    // An attribute the point lacks has no variant; bad indexes give nothing.
    std::string w = "x";
    o.AtrybutDnia(0, 0, w, "komunikat");
    EXPECT_EQ(w, "");
    o.AtrybutDnia(9, 1, w, "komunikat");
    EXPECT_EQ(w, "");
}

TEST_F(TimetableTrainsTest, LoadingAreasTakeTheBoxForTwoPointsAndThePolygonOtherwise) {
    TOknoGlowne& o = Okno();
    o.FObszaryLad.resize(3);
    o.FObszaryLad[0].Punkty = {{10, 20}, {0, 0}};
    o.FObszaryLad[1].Punkty = {{0, 0}, {10, 0}, {0, 10}};
    o.FObszaryLad[2].Punkty = {{5, 5}};
    struct TPrzypadek {
        int32_t Obszar;
        double X, Y;
        bool W;
    };
    const TPrzypadek przypadki[] = {
        {0, 10, 20, true},  {0, 0, 0, true},     {0, 5, 10, true},  {0, 10.01, 5, false},
        {1, 2, 2, true},    {1, 8, 8, false},    {1, 11, 1, false}, {1, 1, -1, false},
        {2, 5, 5, false},   {3, 5, 5, false},    {-1, 5, 5, false},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(o.PunktWObszarze(p.Obszar, p.X, p.Y), p.W) << p.Obszar << " " << p.X << "," << p.Y;
}

}  // namespace timetable_trains_test
