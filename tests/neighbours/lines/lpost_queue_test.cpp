// TLPost's start queue against a real timetable: run or cancel, the queue
// entries, the delay draws, entering times, the hand-over to the start
// station, departures and arrivals at the neighbours, circulations, the
// first pass, and the demo timetable's first train of the day handed to
// Olszanka and sent over the boundary. Random draws are scripted.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/log.h"
#include "core/resources.h"
#include "core/utils.h"
#include "neighbours/lines/lpost.h"
#include "telephony/mltr.h"
#include "tests/neighbours/lines/support/lpost_support.h"
#include "timetable/mrj.h"

namespace lpost_queue_test {

constexpr int32_t kMiliard = 1000000000;

double Hm(int32_t h, int32_t m, int32_t s = 0) { return (h * 3600 + m * 60 + s) / 86400.0; }

// The random source: the chances take their draws from Szanse (none left:
// the event fails), a whole-number draw gives its largest value. Every
// draw's range is recorded.
struct TLos {
    std::deque<int32_t> Szanse;
    std::vector<int32_t> Zakresy;
    TLos() {
        SetRandomSource([this](int32_t N) {
            Zakresy.push_back(N);
            if (N != kMiliard) return N - 1;
            if (Szanse.empty()) return kMiliard - 1;
            const int32_t x = Szanse.front();
            Szanse.pop_front();
            return x;
        });
    }
    ~TLos() { SetRandomSource(nullptr); }
    // The next chance of probability p happens, or fails.
    void Tak(double p) { Szanse.push_back(static_cast<int32_t>(p * kMiliard) - 2); }
    void Nie(double p) { Szanse.push_back(static_cast<int32_t>(p * kMiliard) + 2); }
    int32_t Szans() const {
        int32_t n = 0;
        for (const int32_t z : Zakresy) n += z == kMiliard ? 1 : 0;
        return n;
    }
};

using TPunkty = std::vector<std::tuple<std::string, double, double>>;
using TAtr = std::vector<std::pair<std::string, std::string>>;

// Olszanka (Ol, tracks 1 at the joint E1 and 2) and Brzezie (Bz) around
// Jarzębin, a timetable of day 0 = Monday 23.12.2024 and the conversation
// model for the delay reports.
struct TKolejka {
    TLos Los;
    TSRK SRK;
    TLBL LBL;
    TMRJ MRJ;
    TMLTR MLTR;
    TLPost LP;
    size_t LogOd = 0;
    std::vector<TLPost*> Opoznienia;
    std::vector<std::tuple<int32_t, int32_t, int32_t, bool, bool>> Zgloszone;

    TKolejka() {
        trains_test::Wczytaj(SRK, lpost_test::MalyUklad());
        MRJ.UstawDateWyprz(static_cast<int32_t>(EncodeDate(2024, 12, 23)), 120);
        LP.Polacz("Jarzębin", "Jarzębina", "Jarzębinie", "Jarzebin_E", "Dyżurny", {"Adamski"}, -1, 120, 15, &SRK,
                  &LBL, &MLTR, &MRJ, nullptr, nullptr);
        for (const char* w : {"postr Olszanka Ol", "postrtor 1 E1 vWyj=60", "postrtor 2 E7", "postr Brzezie Bz",
                              "postrtor 1 E5"})
            LP.WczytajWpis(w);
        LP.OnOpoznPoc = [this](TLPost*, int32_t k, int32_t p, int32_t op, bool prz, bool odj) {
            Zgloszone.emplace_back(k, p, op, prz, odj);
        };
        LogOd = OUDebugLog().Items().size();
    }
    int32_t Trasa(const std::string& numer, const TPunkty& punkty, const TAtr& atr = {}) {
        const int32_t n = MRJ.DodajTrase(numer);
        for (const auto& [nazwa, prz, odj] : punkty) MRJ.DodajPunkt(n, nazwa, prz, odj);
        for (const auto& [a, w] : atr) MRJ.UstawAtrTrasy(n, a, w);
        return n;
    }
    // Olszanka 06:20, Jarzębin 06:27/06:30, Brzezie 06:38.
    int32_t TrasaOJB(const std::string& numer, const TAtr& atr = {}, double przesun = 0.0) {
        return Trasa(numer,
                     {{"Olszanka", -1.0, Hm(6, 20) + przesun},
                      {"Jarzębin", Hm(6, 27) + przesun, Hm(6, 30) + przesun},
                      {"Brzezie", Hm(6, 38) + przesun, -1.0}},
                     atr);
    }
    // A run-time train of n on day d queued; the entry's index.
    int32_t Kolejkuj(int32_t n, int32_t d, bool losuj) {
        const int32_t k = MRJ.UruchomPociag(n, d, true);
        return LP.UruchomPociag(k, n, losuj);
    }
    const TLPPociag& Wpis(int32_t e) const { return LP.Kolejka()[static_cast<size_t>(e)]; }
    void Krok(double czas, int32_t dt = 100) { LP.Krok(dt, czas); }
    // The first pass at a time with no train in its window.
    void Inicjuj() { Krok(Hm(1, 0), 0); }
    std::vector<std::string> Logi() {
        std::vector<std::string> l;
        for (size_t i = LogOd; i < OUDebugLog().Items().size(); ++i) {
            const TOUDebugLogItem& e = OUDebugLog().Items()[i];
            if (e.Category == "LPost") l.push_back(e.Text);
        }
        LogOd = OUDebugLog().Items().size();
        return l;
    }
};

// ---- Run or cancel ----

TEST(LPostQueue, CancelledByAttributeWithInitSuffixBeforeTheFirstPass) {
    TKolejka u;
    const int32_t n = u.TrasaOJB("100", {{"nkoz", "1"}}, Hm(2, 0));
    u.MRJ.OnUruchomPlan(&u.MRJ, n, 0, 120);
    EXPECT_EQ(u.Logi(), std::vector<std::string>{"Odwołanie uruchomienia 100 (init)"});
    EXPECT_TRUE(u.MRJ.Odwolany(n, 0));
    EXPECT_FALSE(u.LP.KolejkaGotowa());
    u.Inicjuj();
    EXPECT_TRUE(u.LP.KolejkaGotowa());
    EXPECT_TRUE(u.Logi().empty());
    u.MRJ.OnUruchomPlan(&u.MRJ, n, 1, 120);
    EXPECT_EQ(u.Logi(), std::vector<std::string>{"Odwołanie uruchomienia 100"});
    EXPECT_TRUE(u.MRJ.Odwolany(n, 1));
    EXPECT_EQ(u.MRJ.LiczbaPociagow(), 0);
    EXPECT_TRUE(u.LP.Kolejka().empty());
}

// A train of "ppur" 50 draws once; its successor ("przejna") follows the
// decision without a draw of its own.
TEST(LPostQueue, CirculationSuccessorFollowsTheDecision) {
    for (const bool jedzie : {false, true}) {
        SCOPED_TRACE(jedzie);
        TKolejka u;
        const int32_t n = u.TrasaOJB("100", {{"ppur", "50"}, {"przejna", "101"}}, Hm(2, 0));
        const int32_t s = u.Trasa("101", {{"Brzezie", -1.0, Hm(9, 0)}, {"Jarzębin", Hm(9, 8), Hm(9, 9)},
                                          {"Olszanka", Hm(9, 20), -1.0}});
        u.LP.UWspRuchDod = 1.0;
        u.Inicjuj();
        u.Logi();
        jedzie ? u.Los.Tak(0.5) : u.Los.Nie(0.5);
        u.MRJ.OnUruchomPlan(&u.MRJ, n, 0, 120);
        EXPECT_EQ(u.Los.Szans(), 1);
        EXPECT_EQ(jedzie ? u.LP.WymuszoneUruchomienia() : u.LP.WymuszoneOdwolania(), TOUArrayOfInteger{s});
        u.MRJ.OnUruchomPlan(&u.MRJ, s, 0, 120);
        EXPECT_EQ(u.Los.Szans(), 1);
        EXPECT_TRUE(u.LP.WymuszoneUruchomienia().empty());
        EXPECT_TRUE(u.LP.WymuszoneOdwolania().empty());
        EXPECT_EQ(u.MRJ.Odwolany(s, 0), !jedzie);
        EXPECT_EQ(u.LP.Kolejka().size(), jedzie ? 2u : 0u);
        const std::vector<std::string> logi = u.Logi();
        if (jedzie) {
            // The successor is also linked to wait for this train's arrival.
            EXPECT_EQ(logi, (std::vector<std::string>{"Uruchomienie 100 (jazda z Olszanka odj. 08:20 w kier. Brzezie)",
                                                      "Oczekiwanie na przejście 100 -> 101",
                                                      "Uruchomienie 101 (jazda z Brzezie odj. 09:00 w kier. Olszanka)"}));
        } else {
            EXPECT_EQ(logi, (std::vector<std::string>{"Odwołanie uruchomienia 100", "Odwołanie uruchomienia 101"}));
        }
    }
}

// "ruruch" trains are not started by the plan; started elsewhere they are
// queued but never handed to a station.
TEST(LPostQueue, TrainsStartedElsewhereAreQueuedAsHanded) {
    TKolejka u;
    const int32_t n = u.TrasaOJB("100", {{"ruruch", "1"}});
    u.MRJ.OnUruchomPlan(&u.MRJ, n, 0, 120);
    EXPECT_EQ(u.MRJ.LiczbaPociagow(), 0);
    const int32_t k = u.MRJ.UruchomPociag(n, 0, false);
    ASSERT_EQ(u.LP.Kolejka().size(), 1u);
    EXPECT_EQ(u.Wpis(0).Pociag, k);
    EXPECT_TRUE(u.Wpis(0).Przekazany);
    u.MRJ.OnPocUruchom(&u.MRJ, k);
    EXPECT_EQ(u.LP.Kolejka().size(), 1u);
}

// ---- Entries ----

TEST(LPostQueue, EntryPointsStationsAndLog) {
    TKolejka u;
    struct TPrzypadek {
        TPunkty punkty;
        int32_t start, wlasny, nast, stStart, stNast;
        const char* log;
    };
    const TPrzypadek przypadki[] = {
        {{{"Olszanka", -1, Hm(6, 20)}, {"Jarzębin", Hm(6, 27), Hm(6, 30)}, {"Brzezie", Hm(6, 38), -1}},
         0, 1, 2, 0, 1, "Uruchomienie T (jazda z Olszanka odj. 06:20 w kier. Brzezie) (init)"},
        // The last station before the post starts it; names by second name too.
        {{{"Bz", -1, Hm(5, 0)}, {"Ol", Hm(5, 30), Hm(5, 40)}, {"Jarzebin_E", Hm(5, 50), -1}},
         1, 2, -1, 0, -1, "Uruchomienie T (jazda z Ol odj. 05:40) (init)"},
        {{{"Jarzębin", -1, Hm(7, 0)}, {"Lipa", Hm(7, 4), Hm(7, 5)}, {"Brzezie", Hm(7, 9), -1}},
         -1, 0, 2, -1, 1, "Uruchomienie T (jazda w kier. Brzezie) (init)"},
        // A station after the post but no own point: not queued.
        {{{"Olszanka", -1, Hm(7, 0)}, {"Brzezie", Hm(7, 20), -1}}, -1, -1, -1, -1, -1, nullptr},
        {{{"Jarzębin", -1, Hm(7, 0)}, {"Lipa", Hm(7, 20), -1}}, -1, -1, -1, -1, -1, nullptr},
    };
    for (const TPrzypadek& p : przypadki) {
        const int32_t n = u.Trasa("T", p.punkty);
        const size_t przed = u.LP.Kolejka().size();
        const int32_t e = u.Kolejkuj(n, 2, false);
        SCOPED_TRACE(n);
        if (p.log == nullptr) {
            EXPECT_EQ(e, -1);
            EXPECT_EQ(u.LP.Kolejka().size(), przed);
            EXPECT_TRUE(u.Logi().empty());
            continue;
        }
        ASSERT_EQ(e, static_cast<int32_t>(przed));
        const TLPPociag& w = u.Wpis(e);
        EXPECT_EQ(std::tie(w.PunktStart, w.PunktWlasny, w.PunktNast, w.StacjaStart, w.StacjaNast),
                  std::tie(p.start, p.wlasny, p.nast, p.stStart, p.stNast));
        EXPECT_EQ(w.LiczbaPunktow, static_cast<int32_t>(p.punkty.size()));
        if (p.start >= 0) {
            EXPECT_NEAR(w.Odjazd, 2 + std::get<2>(p.punkty[static_cast<size_t>(p.start)]), 1e-9);
        } else {
            EXPECT_EQ(w.Odjazd, -1.0);
        }
        EXPECT_EQ(u.Logi(), std::vector<std::string>{p.log});
    }
}

TEST(LPostQueue, PriorityFromPriorOrTheKind) {
    TKolejka u;
    const std::pair<TAtr, int32_t> przypadki[] = {
        {{{"rodz", "ZS"}}, 0}, {{{"rodz", "TKS"}}, 1}, {{{"rodz", "TME"}}, 2}, {{{"rodz", "LTS"}}, 3},
        {{{"rodz", "PW"}}, 3},  {{{"rodz", "R"}}, 4},   {{{"rodz", "AP"}}, 4},  {{{"rodz", "MP"}}, 5},
        {{{"rodz", "EIC"}}, 6}, {{{"rodz", "X"}}, 4},   {{}, 4},                 {{{"rodz", "E"}, {"prior", "2"}}, 2},
    };
    for (const auto& [atr, prior] : przypadki) {
        const int32_t e = u.Kolejkuj(u.TrasaOJB("T", atr), 0, false);
        ASSERT_GE(e, 0);
        EXPECT_EQ(u.Wpis(e).Priorytet, prior) << (atr.empty() ? "" : atr[0].second);
    }
    // The kind at the start point wins over the train's.
    const int32_t n = u.TrasaOJB("T", {{"rodz", "R"}});
    u.MRJ.UstawAtrPunktu(n, 0, "rodz", "EIC");
    EXPECT_EQ(u.Wpis(u.Kolejkuj(n, 0, false)).Priorytet, 6);
}

// ---- Delays ----

// Each case is drawn three times: late (the maximum), early (the maximum)
// and on time; the chances are scripted just around the expected
// probabilities, so a wrong probability or maximum shows.
TEST(LPostQueue, DelayDrawByAttributesAndTimetableDefaults) {
    struct TPrzypadek {
        TAtr atr;
        const char* defop;
        double wsp;
        int32_t limit;
        double pOp, maxOp, pWyp, maxWyp;
    };
    const std::string defop = "EZT,20,5;T,50,30,10,3";
    const TPrzypadek przypadki[] = {
        {{{"ppop", "30"}, {"maxop", "12"}}, "", 1.0, -1, 0.3, 12, 0, 0},
        {{{"ppop", "30"}, {"maxop", "-12"}}, "", 2.0, -1, 0.6, 12, 0, 0},
        {{{"ppop", "80"}, {"maxop", "5"}, {"ppwyp", "40"}, {"maxwyp", "3"}}, "", 1.0, -1, 0.8 / 1.2, 5, 0.4 / 1.2, 3},
        {{{"rodz", "TME"}}, defop.c_str(), 1.0, -1, 0.5, 30, 0.1, 3},
        {{{"rodz", "EZT"}}, defop.c_str(), 1.0, -1, 0.2, 5, 0, 0},
        {{{"rodz", "TME"}}, defop.c_str(), 1.0, 2, 0.5, 30, 0.1, 2},
        {{{"ppop", "10"}, {"maxop", "4.5"}, {"ppwyp", "20"}, {"maxwyp", "7"}}, "", 1.0, 2, 0.1, 5, 0.2, 2},
    };
    for (const TPrzypadek& p : przypadki) {
        TKolejka u;
        u.LP.UWspOpozn = p.wsp;
        u.MRJ.UstawAtrPliku("defop", p.defop);
        const int32_t n = u.TrasaOJB("T", p.atr);
        SCOPED_TRACE(n);
        const auto ceil = [](double x) { return static_cast<float>(std::ceil(x)); };
        for (int32_t d = 0; d < 3; ++d) {
            const int32_t e = u.Kolejkuj(n, d, false);
            d == 0 ? u.Los.Tak(p.pOp) : u.Los.Nie(p.pOp);
            if (d == 1 && p.pWyp > 0) u.Los.Tak(p.pWyp);
            if (d == 2 && p.pWyp > 0) u.Los.Nie(p.pWyp);
            u.LP.LosujOpoznienie(e, p.limit);
            const float op = d == 0 ? ceil(p.maxOp) : (d == 1 && p.pWyp > 0 ? -ceil(p.maxWyp) : 0.0f);
            EXPECT_EQ(u.Wpis(e).Opoznienie, op) << d;
            EXPECT_TRUE(u.Wpis(e).Wylosowany);
            EXPECT_TRUE(u.Los.Szanse.empty());
            // Before the first pass the delay is the predicted departure
            // delay at once.
            EXPECT_EQ(u.MRJ.CzasPktPociagu(u.Wpis(e).Pociag, 0, 1), op);
            EXPECT_EQ(u.Wpis(e).Odliczanie, 0);
        }
    }
}

TEST(LPostQueue, NoDelayWithoutProbabilitiesOrWithAShortDefaultItem) {
    for (const char* defop : {"", "T,50;EZT,20,5"}) {
        TKolejka u;
        u.MRJ.UstawAtrPliku("defop", defop);
        const int32_t e = u.Kolejkuj(u.TrasaOJB("T", {{"rodz", "TME"}}), 0, false);
        u.LP.LosujOpoznienie(e, -1);
        EXPECT_FALSE(u.Wpis(e).Wylosowany) << defop;
        EXPECT_EQ(u.Los.Szans(), 0);
    }
}

// After the first pass the delay becomes known 15 to 25 minutes before the
// departure (plus the minutes of an early train): the countdown.
TEST(LPostQueue, DrawnDelayIsEnteredWhenTheCountdownExpires) {
    for (const auto& [ppop, ppwyp, op] : {std::tuple{"100", "0", 7.0f}, std::tuple{"0", "100", -3.0f}}) {
        TKolejka u;
        const int32_t n = u.TrasaOJB("T", {{"ppop", ppop}, {"maxop", "7"}, {"ppwyp", ppwyp}, {"maxwyp", "3"}});
        u.Inicjuj();
        const int32_t e = u.Kolejkuj(n, 0, true);
        const TLPPociag& w = u.Wpis(e);
        EXPECT_EQ(w.Opoznienie, op);
        // From 01:00 to 06:20 less 15 + 10 minutes (and 3 more when early).
        const int32_t ms = ((5 * 60 + 20) - 25 - (op < 0 ? 3 : 0)) * 60000;
        EXPECT_EQ(w.Odliczanie, ms);
        EXPECT_EQ(u.Logi().back(), std::string("Uruchomienie T (jazda z Olszanka odj. 06:20 w kier. Brzezie) op=") +
                                       (op > 0 ? "7" : "-3"));
        EXPECT_EQ(u.MRJ.CzasPktPociagu(w.Pociag, 0, 1), 0.0f);
        u.LP.Krok(ms - 1, Hm(1, 0) + (ms - 1) / 86400000.0);
        EXPECT_EQ(u.MRJ.CzasPktPociagu(w.Pociag, 0, 1), 0.0f);
        u.LP.Krok(1, Hm(1, 0) + ms / 86400000.0);
        EXPECT_EQ(u.MRJ.CzasPktPociagu(w.Pociag, 0, 1), op);
        EXPECT_EQ(u.Wpis(e).Odliczanie, 0);
    }
}

// Trains above priority 3 do not leave up to 2 minutes early unless their
// own "ppwyp" allows it.
TEST(LPostQueue, EnteringTimesAndTheEarlyDepartureLimit) {
    struct TPrzypadek {
        TAtr atr;
        const char* defop;
        float wpisane;
    };
    const TPrzypadek przypadki[] = {
        {{{"rodz", "R"}}, "R,0,0,100,2", 0.0f},
        {{{"rodz", "R"}}, "R,0,0,100,3", -3.0f},
        {{{"rodz", "R"}, {"ppwyp", "100"}, {"maxwyp", "2"}}, "", -2.0f},
        {{{"rodz", "R"}, {"prior", "3"}}, "R,0,0,100,2", -2.0f},
    };
    for (const TPrzypadek& p : przypadki) {
        TKolejka u;
        u.MRJ.UstawAtrPliku("defop", p.defop);
        const int32_t e = u.Kolejkuj(u.TrasaOJB("T", p.atr), 0, false);
        u.LP.LosujOpoznienie(e, -1);
        const int32_t k = u.Wpis(e).Pociag;
        u.Logi();
        u.LP.WprowadzCzas(e, 0);
        EXPECT_EQ(u.MRJ.CzasPktPociagu(k, 0, 3), p.wpisane) << p.defop;
        EXPECT_EQ(u.Wpis(e).Opoznienie, p.wpisane);
        EXPECT_NE(u.MRJ.ZapisanoCzas(k, 0, true), 0);
        EXPECT_EQ(u.MRJ.ZapisanoCzas(k, 0, false), 0);
        ASSERT_EQ(u.Zgloszone.size(), 1u);
        EXPECT_EQ(u.Zgloszone[0], std::make_tuple(k, 0, static_cast<int32_t>(p.wpisane), false, true));
        EXPECT_EQ(u.Logi()[0].substr(0, 31), "Wpr. czasu T post=Olszanka op=-");
    }
    // The last point: an arrival only; a middle point: both.
    TKolejka u;
    const int32_t e = u.Kolejkuj(u.TrasaOJB("T"), 0, false);
    u.LP.WprowadzCzas(e, 2);
    u.LP.WprowadzCzas(e, 1);
    const int32_t k = u.Wpis(e).Pociag;
    EXPECT_EQ(u.Zgloszone, (std::vector<std::tuple<int32_t, int32_t, int32_t, bool, bool>>{
                               {k, 2, 0, true, false}, {k, 1, 0, true, true}}));
    EXPECT_EQ(u.Logi(), (std::vector<std::string>{"Uruchomienie T (jazda z Olszanka odj. 06:20 w kier. Brzezie) (init)",
                                                  "Wpr. czasu T post=Brzezie op=0", "Wpr. czasu T post=Jarzębin op=0"}));
}

// ---- Hand-over to the start station ----

TEST(LPostQueue, HandedToTheStartStationFifteenMinutesBeforeDeparture) {
    TKolejka u;
    u.MRJ.UstawAtrPliku("sklady", "ezt|EN57,13,2|en57,13,2|EN71,20,3");
    u.TrasaOJB("31101", {{"rodz", "R"}, {"sklad", "ezt"}, {"opistel", "osobowy"}, {"twr", "1"},
                                           {"ppop", "100"}, {"maxop", "7"}, {"idw4", "A1"}});
    u.Krok(Hm(5, 0), 0);
    EXPECT_EQ(u.Logi(), std::vector<std::string>{
                            "Uruchomienie 31101 (jazda z Olszanka odj. 06:20 w kier. Brzezie) (init)"});
    const TPostR& ol = *u.LP.PostR(0);
    u.Krok(Hm(6, 4, 59));
    EXPECT_TRUE(ol.Stan().KolejkaOdj.empty());
    EXPECT_FALSE(u.Wpis(0).Przekazany);
    u.Krok(Hm(6, 5, 30));
    EXPECT_EQ(u.Logi(), std::vector<std::string>{"Dodanie 31101 do kolejki Ol, op=7"});
    ASSERT_EQ(ol.Stan().KolejkaOdj.size(), 1u);
    const TPRPoc& p = ol.Stan().KolejkaOdj[0];
    EXPECT_EQ(p.Numer, "31101");
    EXPECT_EQ(p.Zestaw, "EN71,20,3");
    EXPECT_EQ(p.NumerW4, "A1");
    EXPECT_EQ(p.Cel, "Bz");
    EXPECT_EQ(p.VWyj, 40);
    EXPECT_EQ(p.ToryKand, (TOUArrayOfInteger{0, 1}));
    EXPECT_NE(p.Opis.find("osobowy, z TWR"), std::string::npos) << p.Opis;
    EXPECT_TRUE(u.Wpis(0).Przekazany);
    EXPECT_TRUE(u.Wpis(0).Wylosowany);
    u.Krok(Hm(6, 6));
    EXPECT_EQ(ol.Stan().KolejkaOdj.size(), 1u);
}

// The exit speed: the start point's own, else the fastest track for a train
// that passes the station, else 40; the track list: the point's own.
TEST(LPostQueue, HandOverSpeedAndTracks) {
    struct TPrzypadek {
        double prz;
        const char* vwypr;
        const char* toryszl;
        int32_t v;
        TOUArrayOfInteger tory;
    };
    const TPrzypadek przypadki[] = {
        {-1.0, "", "", 40, {0, 1}},
        {-1.0, "70", "2", 70, {1}},
        {Hm(6, 20), "", "", 60, {0, 1}},
    };
    for (const TPrzypadek& p : przypadki) {
        TKolejka u;
        const int32_t n = u.TrasaOJB("T");
        u.MRJ.UstawAtrPunktu(n, 0, "vwypr", p.vwypr);
        u.MRJ.UstawAtrPunktu(n, 0, "toryszl", p.toryszl);
        if (p.prz >= 0) u.MRJ.UstawAtrPunktu(n, 0, "prz", "06:20:00");
        u.Krok(Hm(5, 0), 0);
        u.Krok(Hm(6, 0));
        u.Krok(Hm(6, 5, 30));
        const TPostR& ol = *u.LP.PostR(0);
        ASSERT_EQ(ol.Stan().KolejkaOdj.size(), 1u) << p.v;
        EXPECT_EQ(ol.Stan().KolejkaOdj[0].VWyj, p.v);
        EXPECT_EQ(ol.Stan().KolejkaOdj[0].ToryKand, p.tory);
    }
}

// A delay above 10 minutes of a train above priority 3 is reported by the
// start station once, 10.15 - 0.6 x (index mod 10) minutes before it leaves.
TEST(LPostQueue, LargeDelayReportedOnceBeforeDeparture) {
    TKolejka u;
    u.MLTR.UTelOpozn = true;
    const int32_t n = u.Trasa("T", {{"Olszanka", -1, Hm(10, 0)}, {"Jarzębin", Hm(10, 8), -1}},
                              {{"rodz", "R"}, {"ppop", "100"}, {"maxop", "12"}});
    u.Inicjuj();
    for (int32_t d = 1; d <= 13; ++d) u.Kolejkuj(n, d, false);
    const int32_t e = u.Kolejkuj(n, 0, true);
    ASSERT_EQ(e, 13);
    EXPECT_EQ(u.Wpis(e).Opoznienie, 12.0f);
    const double przed = 10.15 - 0.6 * 3;  // 8.35 minutes
    u.Krok(Hm(10, 0) - (przed + 0.05) / 1440.0);
    EXPECT_FALSE(u.Wpis(e).Zgloszony);
    u.Krok(Hm(10, 0) - (przed - 0.05) / 1440.0);
    EXPECT_TRUE(u.Wpis(e).Zgloszony);
    for (int32_t d = 0; d < 13; ++d) EXPECT_FALSE(u.Wpis(d).Zgloszony);

    // Not reported: priority 3, or the report switched off.
    for (const bool wlaczone : {true, false}) {
        TKolejka v;
        v.MLTR.UTelOpozn = wlaczone;
        const int32_t m = v.Trasa("T", {{"Olszanka", -1, Hm(10, 0)}, {"Jarzębin", Hm(10, 8), -1}},
                                  {{"rodz", wlaczone ? "L" : "R"}, {"ppop", "100"}, {"maxop", "12"}});
        v.Inicjuj();
        const int32_t f = v.Kolejkuj(m, 0, true);
        v.Krok(Hm(9, 59));
        EXPECT_FALSE(v.Wpis(f).Zgloszony);
    }
}

// ---- Departures and arrivals at the neighbours ----

TEST(LPostQueue, DepartureAndArrivalEnterTheNearestEntry) {
    TKolejka u;
    const int32_t n = u.TrasaOJB("31101", {{"rodz", "R"}});
    u.Krok(Hm(5, 0), 0);
    const int32_t e1 = u.Kolejkuj(n, 1, false);
    u.Logi();
    // Leaves 5 minutes late: the departure at Olszanka of day 0.
    u.Krok(Hm(6, 25));
    u.LP.RuchPociaguPostR(0, "31101", false, true);
    const TLPPociag& w = u.Wpis(0);
    EXPECT_TRUE(w.Odjechal);
    EXPECT_EQ(w.Postep, 1);
    EXPECT_FLOAT_EQ(w.Opoznienie, 5.0f);
    EXPECT_FLOAT_EQ(u.MRJ.CzasPktPociagu(w.Pociag, 0, 3), 5.0f);
    EXPECT_FALSE(u.Wpis(e1).Odjechal);
    // Arrives at Brzezie 1.5 minutes late: within 2 minutes counts as on time.
    u.Krok(Hm(6, 39, 30));
    u.LP.RuchPociaguPostR(1, "31101", true, false);
    EXPECT_TRUE(u.Wpis(0).Przyjechal);
    EXPECT_EQ(u.Wpis(0).Postep, 3);
    EXPECT_EQ(u.MRJ.CzasPktPociagu(w.Pociag, 2, 2), 0.0f);
    EXPECT_NE(u.MRJ.ZapisanoCzas(w.Pociag, 2, false), 0);
    // The wrong station or an unknown number: nothing.
    u.Logi();
    u.LP.RuchPociaguPostR(1, "31101", false, true);
    u.LP.RuchPociaguPostR(0, "999", true, false);
    EXPECT_TRUE(u.Logi().empty());
    EXPECT_EQ(u.LP.Kolejka().size(), 2u);
}

// A train entering the station over its joint: the station is told and the
// arrival is entered; a train that starts at the player's post is queued
// on its arrival.
TEST(LPostQueue, ArrivalAtTheJointAndTrainsStartingAtThePost) {
    TKolejka u;
    const int32_t n = u.Trasa("31102", {{"Brzezie", -1, Hm(6, 18)}, {"Jarzębin", Hm(6, 26), Hm(6, 31)},
                                        {"Olszanka", Hm(6, 38), -1}});
    const int32_t m = u.Trasa("500", {{"Jarzębin", -1, Hm(7, 0)}, {"Olszanka", Hm(7, 8), -1}});
    u.Krok(Hm(4, 0), 0);
    const int32_t e = u.Kolejkuj(n, 0, false);
    u.Krok(Hm(6, 48));
    const int32_t styk = u.LP.PostyR()[0].Tory[0].Styk;
    ASSERT_GE(styk, 0);
    u.SRK.OnStykPrzyjazd(&u.SRK, styk, "31102", "", "");
    EXPECT_TRUE(u.Wpis(e).Przyjechal);
    EXPECT_FLOAT_EQ(u.MRJ.CzasPktPociagu(u.Wpis(e).Pociag, 2, 2), 10.0f);

    u.SRK.OnStykPrzyjazd(&u.SRK, styk, "500", "", "");
    ASSERT_EQ(u.LP.Kolejka().size(), 2u);
    const TLPPociag& w = u.Wpis(1);
    EXPECT_EQ(u.MRJ.TrasaPociagu(w.Pociag), m);
    EXPECT_EQ(u.MRJ.DzienPociagu(w.Pociag), 0);
    EXPECT_TRUE(w.Przyjechal);
    EXPECT_FLOAT_EQ(u.MRJ.CzasPktPociagu(w.Pociag, 1, 2), -20.0f);
    // Its planned departure has passed: not started again.
    u.Krok(Hm(7, 30));
    u.SRK.OnStykPrzyjazd(&u.SRK, styk, "500", "", "");
    EXPECT_EQ(u.LP.Kolejka().size(), 2u);
}

// ---- Circulations ----

// The successor's turnaround is 5 minutes, its minimum 8; the predecessor
// arrives 10 minutes late: 8 - 5 + 10 = 13 minutes.
TEST(LPostQueue, SuccessorWaitsForThePredecessorsArrival) {
    TKolejka u;
    u.Trasa("200", {{"Brzezie", -1, Hm(6, 40)}, {"Jarzębin", Hm(6, 48), Hm(6, 50)}, {"Olszanka", Hm(7, 0), -1}});
    const int32_t wczesny = u.Trasa("202", {{"Olszanka", -1, Hm(6, 55)}, {"Jarzębin", Hm(7, 5), -1}},
                                    {{"przejz", "200"}});
    const int32_t nast = u.Trasa("201", {{"Olszanka", -1, Hm(7, 5)}, {"Jarzębin", Hm(7, 15), -1}},
                                 {{"przejz", "200"}, {"przejtmin", "8"}});
    u.Inicjuj();
    u.MRJ.OnUruchomPlan(&u.MRJ, 0, 0, 120);
    u.MRJ.OnUruchomPlan(&u.MRJ, wczesny, 0, 120);
    EXPECT_EQ(u.Wpis(1).PoprzedniWpis, -1);
    u.MRJ.OnUruchomPlan(&u.MRJ, nast, 0, 120);
    const TLPPociag& q = u.Wpis(2);
    EXPECT_EQ(q.PoprzedniWpis, 0);
    EXPECT_TRUE(q.Czeka);
    EXPECT_TRUE(u.Wpis(0).Poprzednik);
    // Linked before the start is logged.
    const std::vector<std::string> start = u.Logi();
    ASSERT_GE(start.size(), 2u);
    EXPECT_EQ(start[start.size() - 2], "Oczekiwanie na przejście 200 -> 201");
    EXPECT_EQ(start.back(), "Uruchomienie 201 (jazda z Olszanka odj. 07:05)");
    // Waiting: not handed to the station.
    u.Krok(Hm(6, 55));
    EXPECT_FALSE(u.Wpis(2).Przekazany);
    u.Krok(Hm(7, 10));
    u.LP.RuchPociaguPostR(0, "200", true, false);
    EXPECT_FALSE(u.Wpis(2).Czeka);
    EXPECT_FLOAT_EQ(u.Wpis(2).Opoznienie, 13.0f);
    EXPECT_FLOAT_EQ(u.MRJ.CzasPktPociagu(u.Wpis(2).Pociag, 0, 1), 13.0f);
    const std::vector<std::string> logi = u.Logi();
    EXPECT_NE(std::find(logi.begin(), logi.end(), "Zrealizowano przejście 200 -> 201"), logi.end());
}

// ---- The first pass ----

// Started late in the day's run: a train whose departure from the start
// station passed has it entered and is not handed; a train whose whole run
// passed has every point entered; a point before the start station is
// entered by the clock.
TEST(LPostQueue, FirstPassCatchesUpAndOutsidePointsPassByTheClock) {
    TKolejka u;
    const int32_t a = u.TrasaOJB("A");
    const int32_t b = u.TrasaOJB("B", {}, -Hm(2, 0));
    const int32_t c = u.Trasa("C", {{"Lipa", -1, Hm(6, 40)}, {"Olszanka", Hm(7, 10), Hm(7, 15)},
                                    {"Jarzębin", Hm(7, 23), -1}});
    u.Krok(Hm(6, 35), 0);
    ASSERT_EQ(u.LP.Kolejka().size(), 3u);
    const auto wpis = [&u](int32_t n) -> const TLPPociag& {
        for (const TLPPociag& q : u.LP.Kolejka())
            if (u.MRJ.TrasaPociagu(q.Pociag) == n) return q;
        throw std::runtime_error("no entry");
    };
    const TLPPociag& qa = wpis(a);
    EXPECT_EQ(qa.Postep, 2);
    EXPECT_TRUE(qa.Odjechal && qa.Przekazany);
    EXPECT_FALSE(qa.Przyjechal);
    EXPECT_NE(u.MRJ.ZapisanoCzas(qa.Pociag, 0, true), 0);
    EXPECT_EQ(u.MRJ.ZapisanoCzas(qa.Pociag, 1, true), 0);
    const TLPPociag& qb = wpis(b);
    EXPECT_EQ(qb.Postep, 3);
    EXPECT_TRUE(qb.Odjechal && qb.Przyjechal && qb.Przekazany);
    EXPECT_NE(u.MRJ.ZapisanoCzas(qb.Pociag, 2, false), 0);
    const TLPPociag& qc = wpis(c);
    EXPECT_EQ(qc.Postep, 0);
    u.Logi();
    // The train's own area is the player's: B's arrival is not entered again
    // and A's at Brzezie waits for the train.
    u.Krok(Hm(6, 40, 30));
    EXPECT_EQ(u.Logi(), std::vector<std::string>{"Wpr. czasu C post=Lipa op=0"});
    EXPECT_EQ(wpis(c).Postep, 1);
    u.Krok(Hm(6, 50));
    EXPECT_EQ(wpis(a).Postep, 2);
    EXPECT_FALSE(wpis(a).Przyjechal);
}

// ---- The demo timetable ----

// The first train of a Monday: queued by the first pass, handed to
// Olszanka, given permission by the player, sent over the boundary by the
// station with its departure entered.
TEST(LPostQueue, DemoTimetableTrainStartsAtOlszanka) {
    TKolejka u;
    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/roz", "", "Jarzebin.srj", false, 0, linie));
    u.MRJ.WczytajPlik(linie);
    u.MRJ.DodajPost({"Jarzębin", "Jarzebin_E"});
    u.MRJ.DodajPost({"Olszanka", "Ol"});
    u.MRJ.DodajPost({"Brzezie", "Bz"});
    u.Krok(Hm(5, 30), 0);
    const std::vector<std::string> start = u.Logi();
    EXPECT_NE(std::find(start.begin(), start.end(),
                        "Uruchomienie 31101 (jazda z Olszanka odj. 06:20 w kier. Brzezie) (init)"),
              start.end());
    EXPECT_NE(std::find(start.begin(), start.end(),
                        "Uruchomienie 31102 (jazda z Brzezie odj. 06:18 w kier. Olszanka) (init)"),
              start.end());
    double t = Hm(5, 30);
    TPostR& ol = *u.LP.PostR(0);
    while (t < Hm(6, 6) && ol.Stan().KolejkaOdj.empty()) u.Krok(t += 1000 / 86400000.0, 1000);
    ASSERT_EQ(ol.Stan().KolejkaOdj.size(), 1u);
    EXPECT_EQ(ol.Stan().KolejkaOdj[0].Numer, "31101");
    const std::vector<std::string> logi = u.Logi();
    EXPECT_NE(std::find(logi.begin(), logi.end(), "Dodanie 31101 do kolejki Ol"), logi.end());

    // The station sends the train at the joint E1 of its track 1.
    const int32_t pociagi = u.SRK.LiczbaPoc();
    u.Krok(Hm(6, 21));
    ol.OnWyjazd(&ol, 0, 60, "31101", "EN57,13,2", "", "", "", false, false, 0.0f);
    ASSERT_EQ(u.SRK.LiczbaPoc(), pociagi + 1);
    EXPECT_EQ(u.SRK.NazwaPoc(pociagi), "31101");
    const int32_t k = u.MRJ.IndeksPociaguNr("31101", 0);
    ASSERT_GE(k, 0);
    EXPECT_NE(u.MRJ.ZapisanoCzas(k, 0, true), 0);
    EXPECT_EQ(u.Logi(), std::vector<std::string>{"Wpr. czasu 31101 post=Olszanka op=0"});
}

}  // namespace lpost_queue_test
