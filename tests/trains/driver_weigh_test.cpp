// Weighing what lies ahead: situations built as hand-made look-ahead lists,
// with the codes the driver reads after the weighing and the flags it sets.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/trains/support/driver_support.h"

namespace driver_weigh_test {

namespace {

using driver_test::DriverFixture;
using driver_test::LosowanieStale;
using driver_test::Syg;

using TUstaw = std::function<void(TSRK&, TSRKSklad&, TSRK::TPrzebieg1Stan&)>;
using TSprawdz = std::function<void(const TSRKSklad&, const TSRKTablRekordSyg&, const TSRK::TPrzebieg1Stan&)>;

// One row of a table that Uruchom plays: Ustaw changes the state the fixture prepared, L goes into
// the weighing, and Kody and Sprawdz judge what comes out. Rows are independent as far as Uruchom
// resets things between them, which covers the train, the clock and the pass state.
struct PrzypadekWazenia {
    const char* Opis;
    // May be null when the fixture's own state will do. The last argument is the copy of the pass
    // state that the weighing will then receive.
    TUstaw Ustaw;
    TSRKTablRekordSyg L;
    // Its length is that of the list after the call, which can be shorter than L: with shunting
    // on, a disc at 825 cuts off what follows, so two items go in and one code is expected.
    std::vector<int16_t> Kody;  // the codes after the weighing, item by item
    TSprawdz Sprawdz;           // further checks; may be empty
};

class DriverWeighTest : public DriverFixture {
protected:
    void Uruchom(const std::vector<PrzypadekWazenia>& Przypadki)
    {
        // The weighing writes to the train itself (flags, counters, semObs), so each row starts
        // again from this snapshot; otherwise a permission or hold set by one row would decide the
        // next.
        const TSRKSklad wzor = P();
        for (const PrzypadekWazenia& c : Przypadki) {
            SCOPED_TRACE(c.Opis);
            P() = wzor;
            // The clock belongs to m and is not part of the train snapshot, so it is reset on its
            // own. Anything else a row sets on m, such as FStojWOdl, stays for the next row unless
            // that row assigns it again.
            m.FCzas = 0.0;
            // A copy, because the weighing reports through StoprMoze and PostojAktywny in this
            // state. Sprawdz gets the same copy and can read them.
            TSRK::TPrzebieg1Stan s = S;
            if (c.Ustaw) c.Ustaw(m, P(), s);
            // The weighing edits codes and distances in place and may shorten the list, while the
            // row is const.
            TSRKTablRekordSyg L = c.L;
            m.FP1Wazenie(0, s, L);
            // The sizes must agree before the loop, which indexes Kody by the positions of L. On a
            // mismatch ASSERT returns from Uruchom, so the remaining rows of that table do not
            // run.
            ASSERT_EQ(L.size(), c.Kody.size());
            for (std::size_t k = 0; k < L.size(); ++k) EXPECT_EQ(L[k].Kod, c.Kody[k]) << "item " << k;
            if (c.Sprawdz) c.Sprawdz(P(), L, s);
        }
    }
};

// Clock 09:59:30 on some day, departure 10:00.
constexpr double Dzien = 45000.0;
// Times of day are fractions of a day, so ten o'clock is 10 / 24 = 0.41667. Float rounding here is
// a few thousandths of a second, well below the one second by which the closest row passes the
// departure.
constexpr float Odj10 = 10.0f / 24.0f;

TEST_F(DriverWeighTest, PermissionsOrdersAndRanges)
{
    LosowanieStale los(0.0);
    Uruchom({
        {"run-through ignores a stop but not wagons",
         [](TSRK&, TSRKSklad& p, auto&) { p.ignorujStoj = true; },
         {Syg("S1", 0, 50.0f), Syg("TRN", 0, 90.0f)},
         {-1, 0},
         [](const TSRKSklad&, const TSRKTablRekordSyg& L, const auto&) {
             // A dropped item keeps its place in the list: its code becomes -1 and its other
             // fields are reset, so the positions of the items after it still match Kody.
             EXPECT_EQ(L[0].Rodzaj, "");
             EXPECT_EQ(L[0].Par2, -1.0f);
         }},
        {"a stop signal 5 m behind a shunting disc at proceed",
         [](TSRK&, TSRKSklad& p, auto&) { p.manewr = true; },
         {Syg("Tm1", 825, 40.0f), Syg("S1", 0, 45.0f)},
         {825},
         nullptr},
        {"a stop signal 1 m before a shunting disc at proceed",
         nullptr,
         {Syg("S1", 0, 39.0f), Syg("Tm1", 825, 40.0f)},
         {-1, 825},
         nullptr},
        {"a stop signal 12 m behind a disc still counts",
         nullptr,
         {Syg("Tm1", 825, 40.0f), Syg("S1", 0, 52.0f)},
         {825, 0},
         nullptr},
        {"an inactive train running away faster than we follow",
         [](TSRK&, TSRKSklad& p, auto&) { p.v = 20.0f; },
         {Syg("TRN", 0, 60.0f, 30.0f)},
         {-1},
         nullptr},
        {"an inactive train running away slower",
         [](TSRK&, TSRKSklad& p, auto&) { p.v = 20.0f; },
         {Syg("TRN", 0, 60.0f, 10.0f)},
         {0},
         nullptr},
        {"an approaching train counts 10 m nearer",
         [](TSRK&, TSRKSklad& p, auto&) { p.v = 20.0f; },
         {Syg("TRNA", 0, 60.0f, -5.0f)},
         {0},
         [](const TSRKSklad&, const TSRKTablRekordSyg& L, const auto&) { EXPECT_FLOAT_EQ(L[0].Odl, 50.0f); }},
        {"the order S names S5 and SBL",
         [](TSRK&, TSRKSklad& p, auto&) { p.RozS = ",S5,SBL,"; },
         {Syg("S5", 0, 200.0f)},
         {-1},
         nullptr},
        {"the order S with jnr keeps Par1 when SBL is named",
         [](TSRK&, TSRKSklad& p, auto&) {
             // The three rows with the order S differ in jnr and SBL. Without jnr the stop is
             // simply dropped (-1). With jnr it becomes a proceed at 40, and Par1 tells two kinds
             // apart: 1 for the substitute signal, which the target pass can limit to 20, and 0
             // when SBL is named as well.
             p.RozS = ",S5,SBL,";
             p.jnr = true;
         },
         {Syg("S5", 0, 200.0f)},
         {40},
         [](const TSRKSklad&, const TSRKTablRekordSyg& L, const auto&) { EXPECT_EQ(L[0].Par1, 0.0f); }},
        {"the order S with jnr gives the substitute signal",
         [](TSRK&, TSRKSklad& p, auto&) {
             p.RozS = ",s5,";  // names compare ignoring case
             p.jnr = true;
         },
         {Syg("S5", 0, 200.0f)},
         {40},
         [](const TSRKSklad&, const TSRKTablRekordSyg& L, const auto&) { EXPECT_EQ(L[0].Par1, 1.0f); }},
        {"an automatic block signal of the other track",
         [](TSRK&, TSRKSklad& p, auto&) { p.kier = -1; },
         {Syg("SBL", 100, 300.0f)},
         {-1},
         nullptr},
        {"an automatic block signal at stop the train may pass",
         [](TSRK&, TSRKSklad& p, auto&) {
             p.minsbl = true;
             p.v = 15.0f;
         },
         {Syg("SBL", 400, 300.0f)},
         {-1},
         nullptr},
        {"the end of the catenary stops electric traction only",
         nullptr,
         {Syg("WE4", 0, 30.0f)},
         {-1},
         nullptr},
        {"range cut-offs",
         [](TSRK&, TSRKSklad& p, auto&) {
             // The row before drops WE4 at 30 m with the train's default tryb. Here tryb is
             // changed so that the distance of 60 m is what drops it, not the kind of traction.
             p.tryb = 3;
             p.v = 20.0f;
         },
         {Syg("WE4", 0, 60.0f), Syg("WK", 0, 101.0f), Syg("TRNA", 0, 125.0f, 30.0f)},
         {-1, -1, -1},
         nullptr},
        {"the end of the track 150 m ahead", nullptr, {Syg("ENDTR", 0, 150.0f)}, {0}, nullptr},
        {"the end of the track 250 m ahead", nullptr, {Syg("ENDTR", 0, 250.0f)}, {-1}, nullptr},
        {"minS1 turns the first S2 at stop into a shunting proceed",
         [](TSRK&, TSRKSklad& p, auto&) { p.minS1 = "s2"; },
         {Syg("S2", 0, 20.0f), Syg("S2", 0, 30.0f)},
         {825, 0},
         [](const TSRKSklad& p, const TSRKTablRekordSyg&, const auto&) {
             // The name matches whatever its case, and the permission covers one signal: the first
             // S2, at 20 m, turns into 825 while the second, at 30 m, keeps its stop.
             EXPECT_TRUE(p.minS1.empty());  // cleared outside shunting
             EXPECT_TRUE(p.manewr);         // a shunting proceed starts shunting
         }},
        {"the W5 board the train may pass",
         [](TSRK&, TSRKSklad& p, auto&) {
             // The permission covers the nearer board at 20 m only; the one at 60 m keeps 800, and
             // the flag is still set after the call.
             p.manewr = true;
             p.minW5 = true;
         },
         {Syg("wW5", 800, 20.0f), Syg("wW5", 800, 60.0f)},
         {-1, 800},
         [](const TSRKSklad& p, const TSRKTablRekordSyg&, const auto&) { EXPECT_TRUE(p.minW5); }},
        {"a started train passes the end-of-train board",
         [](TSRK&, TSRKSklad& p, auto&) { p.ruszono = true; },
         {Syg("kp", 390, 20.0f)},
         {-1},
         nullptr},
        {"the user's STOP holds a proceed aspect",
         [](TSRK&, TSRKSklad& p, auto&) {
             p.STOP = true;
             p.semObs = "S1";
         },
         {Syg("S1", 100, 300.0f)},
         {0},
         [](const TSRKSklad& p, const TSRKTablRekordSyg&, const TSRK::TPrzebieg1Stan& s) {
             // StoprMoze links this pass to FP1KoniecStopr: once a signal has been held, the
             // stop-reason hold is not counted down in that substep, so 5000 stays 5000 instead of
             // becoming 4700.
             EXPECT_FALSE(s.StoprMoze);
             // semObs names a signal seen at proceed. When the weighing turns that signal into a
             // stop the name has to go too, or later code would go on treating it as clear.
             EXPECT_TRUE(p.semObs.empty());
         }},
        {"a stop-reason hold, the signal named in the order S passes",
         [](TSRK&, TSRKSklad& p, auto&) {
             // A positive stopr would turn S1 into a stop, but the order S names it, so it keeps
             // 100. As nothing was held, StoprMoze stays true and the hold may run down.
             p.stopr = 5000;
             p.RozS = ",S1,";
         },
         {Syg("S1", 100, 300.0f)},
         {100},
         [](const TSRKSklad&, const TSRKTablRekordSyg&, const TSRK::TPrzebieg1Stan& s) { EXPECT_TRUE(s.StoprMoze); }},
        {"a timed stop holds the shunting signals too",
         [](TSRK&, TSRKSklad& p, auto&) {
             p.postoj.push_back({12.0f, 2.0f, 30.0f});
         },
         {Syg("Tm1", 825, 40.0f)},
         {800},
         [](const TSRKSklad& p, const TSRKTablRekordSyg&, const TSRK::TPrzebieg1Stan& s) {
             EXPECT_TRUE(s.PostojAktywny);
             EXPECT_FALSE(s.StoprMoze);
             // The disc was turned from 825 into 800, so there is no shunting proceed left to set
             // manewr, as one does for a standing train in the minS1 row.
             EXPECT_FALSE(p.manewr);
         }},
        {"a proceed aspect ends shunting",
         [](TSRK&, TSRKSklad& p, auto&) { p.manewr = true; },
         {Syg("S1", 100, 300.0f)},
         {100},
         [](const TSRKSklad& p, const TSRKTablRekordSyg&, const auto&) { EXPECT_FALSE(p.manewr); }},
        // The holds and the end of shunting reach the items beyond a
        // shunting signal too.
        {"a stop-reason hold holds a proceed aspect beyond a shunting disc",
         [](TSRK&, TSRKSklad& p, auto&) { p.stopr = 5000; },
         {Syg("Tm1", 825, 40.0f), Syg("S1", 100, 300.0f)},
         {800, 0},
         [](const TSRKSklad&, const TSRKTablRekordSyg&, const TSRK::TPrzebieg1Stan& s) { EXPECT_FALSE(s.StoprMoze); }},
        {"a proceed aspect beyond a hump signal Tm ends shunting of a moving train",
         [](TSRK&, TSRKSklad& p, auto&) {
             p.manewr = true;
             p.v = 10.0f;
         },
         {Syg("Tm9", 782, 40.0f), Syg("S1", 100, 300.0f)},
         {782, 100},
         [](const TSRKSklad& p, const TSRKTablRekordSyg&, const auto&) { EXPECT_FALSE(p.manewr); }},
        {"a moving train passes the disc Tm3 without shunting",
         [](TSRK&, TSRKSklad& p, auto&) { p.v = 10.0f; },
         {Syg("Tm3", 825, 40.0f)},
         {825},
         [](const TSRKSklad& p, const TSRKTablRekordSyg&, const auto&) { EXPECT_FALSE(p.manewr); }},
        {"a moving train at the disc M3 starts shunting",
         [](TSRK&, TSRKSklad& p, auto&) { p.v = 10.0f; },
         {Syg("M3", 825, 40.0f)},
         {825},
         [](const TSRKSklad& p, const TSRKTablRekordSyg&, const auto&) { EXPECT_TRUE(p.manewr); }},
        {"hump signals far away and near",
         nullptr,
         {Syg("Tr1", 781, 200.0f), Syg("Tr2", 783, 200.0f), Syg("Tr3", 784, 5.0f)},
         {784, 780, 780},
         nullptr},
        {"hump signals for a single vehicle",
         [](TSRK&, TSRKSklad& p, auto&) { p.grupy.resize(1); },
         {Syg("Tr1", 780, 20.0f), Syg("Tr2", 782, 30.0f)},
         {790, 790},
         nullptr},
        // The train within 10 m comes after the hump signal in the list:
        // the whole list counts, not the items before the signal.
        {"hump signals with an inactive train close after them",
         nullptr,
         {Syg("Tr2", 782, 200.0f), Syg("TRN", 0, 5.0f)},
         {782, 0},
         nullptr},
        {"hump signal for a single vehicle with an inactive train close after it",
         [](TSRK&, TSRKSklad& p, auto&) { p.grupy.resize(1); },
         {Syg("Tr1", 780, 2.0f), Syg("TRN", 0, 5.0f)},
         {780, 0},
         nullptr},
    });
}

TEST_F(DriverWeighTest, TimetableStopAndW4Boards)
{
    Uruchom({
        {"the exit signal before departure reads as stop",
         [](TSRK& m, TSRKSklad& p, auto&) {
             // 9 * 60 + 59.5 = 599.5 minutes, over 1440 minutes a day: thirty seconds before
             // Odj10. The whole day in front stands for the date, while odj holds the time of day
             // alone.
             m.FCzas = Dzien + (9.0 * 60 + 59.5) / 1440.0;
             p.semwyj = "S3,S4";
             p.odj = Odj10;
             p.v = 60.0f;
             p.semObs = "S3";
         },
         {Syg("S3", 40, 500.0f)},
         {0},
         [](const TSRKSklad& p, const TSRKTablRekordSyg&, const auto&) { EXPECT_TRUE(p.semObs.empty()); }},
        {"too near to stop at 1 m/s2: the exit signal keeps its proceed",
         [](TSRK& m, TSRKSklad& p, auto&) {
             m.FCzas = Dzien + (9.0 * 60 + 59.5) / 1440.0;
             p.semwyj = "S3,S4";
             p.odj = Odj10;
             // 60 km/h is 16.7 m/s, and stopping at 1 m/s2 takes 16.7 * 16.7 / 2, about 139 m. The
             // signal at 100 m is inside that and keeps 40; at 500 m in the row above it can still
             // be held at stop.
             p.v = 60.0f;
         },
         {Syg("S3", 40, 100.0f)},
         {40},
         nullptr},
        {"after the departure time the hold ends",
         [](TSRK& m, TSRKSklad& p, auto&) {
             // 600 + 1/60 minutes is one second past ten, just enough to end the hold.
             m.FCzas = Dzien + (10.0 * 60 + 1.0 / 60.0) / 1440.0;
             p.semwyj = "S3,S4";
             p.odj = Odj10;
             p.v = 60.0f;
         },
         {Syg("S4", 40, 500.0f)},
         {40},
         nullptr},
        {"a dictation holds the next signal",
         [](TSRK&, TSRKSklad& p, auto&) { p.dykt = 3000; },
         {Syg("S9", 100, 400.0f)},
         {0},
         nullptr},
        {"a W4 board with a length for a train of 20 axles",
         [](TSRK&, TSRKSklad& p, auto&) {
             DriverFixture::UstawOsie(p, 20);
             p.idw4 = "1,3";
         },
         {Syg("wW4", 400, 150.0f, 20003.0f)},
         {400},
         [](const TSRKSklad& p, const TSRKTablRekordSyg& L, const auto&) {
             // The number left in Par1 is the one looked up in idw4 and copied to gotow, so the
             // board must be reduced to plain 3 before either can work.
             EXPECT_EQ(L[0].Par1, 3.0f);
             EXPECT_FLOAT_EQ(L[0].Odl, 60.0f);  // 90 m short of the board
             EXPECT_TRUE(p.ddw4);
             EXPECT_EQ(p.gotow, 3);
         }},
        {"a W4 board of another stop",
         [](TSRK&, TSRKSklad& p, auto&) { p.idw4 = "1"; },
         {Syg("wW4", 400, 50.0f, 2.0f)},
         {-1},
         [](const TSRKSklad& p, const TSRKTablRekordSyg&, const auto&) { EXPECT_FALSE(p.ddw4); }},
        {"a W4 board without a number stops every train",
         [](TSRK&, TSRKSklad& p, auto&) { p.idw4 = "1"; },
         {Syg("wW4", 400, 150.0f, 0.0f)},
         {400},
         nullptr},
        {"the stop's W4 board the train may pass",
         [](TSRK&, TSRKSklad& p, auto&) {
             p.idw4 = "2";
             p.minW4 = true;
         },
         {Syg("wW4", 400, 50.0f, 2.0f)},
         {-1},
         nullptr},
        {"the stop's W4 board while shunting",
         [](TSRK&, TSRKSklad& p, auto&) {
             // The board is not dropped but recoded from 400 to 790, the stop board. The target
             // pass reads that code as a place where a shunting move within 40 m may start again.
             p.idw4 = "2";
             p.manewr = true;
         },
         {Syg("wW4", 400, 50.0f, 2.0f)},
         {790},
         nullptr},
        // The board is reached whatever lies beyond it.
        {"the W4 board reached, a stop signal beyond it",
         [](TSRK&, TSRKSklad& p, auto&) { p.idw4 = "1,2"; },
         {Syg("wW4", 400, 50.0f, 2.0f), Syg("S1", 0, 300.0f)},
         {400, 0},
         [](const TSRKSklad& p, const TSRKTablRekordSyg&, const auto&) {
             EXPECT_TRUE(p.ddw4);
             EXPECT_EQ(p.gotow, 2);
         }},
        {"the W4 board reached while moving sets no readiness",
         [](TSRK&, TSRKSklad& p, auto&) {
             // Reaching the board and being ready to leave are separate: ddw4 is set even at
             // speed, while gotow takes the board's number only for a standing train and otherwise
             // keeps -1. The board also acts as a stop for what lies behind it, so S1 is wiped.
             p.idw4 = "2";
             p.v = 10.0f;
         },
         {Syg("wW4", 400, 50.0f, 2.0f), Syg("S1", 100, 300.0f)},
         {400, -1},
         [](const TSRKSklad& p, const TSRKTablRekordSyg&, const auto&) {
             EXPECT_TRUE(p.ddw4);
             EXPECT_EQ(p.gotow, -1);
         }},
        {"a W5 board with a stopping distance",
         [](TSRK&, TSRKSklad& p, auto&) { p.vZad = 0.0f; },
         {Syg("wW5", 800, 300.0f, 0.0f, 200.0f)},
         {800},
         [](const TSRKSklad& p, const TSRKTablRekordSyg& L, const auto&) {
             EXPECT_FLOAT_EQ(L[0].Odl, 150.0f);  // 200 - 8 axles * 5 - 10 nearer
             EXPECT_FALSE(p.ddw5);
         }},
        {"a W5 stopping point reached",
         nullptr,
         {Syg("wW5", 800, 160.0f, 0.0f, 200.0f)},
         {800},
         [](const TSRKSklad& p, const TSRKTablRekordSyg& L, const auto&) {
             // The same shift of 150 m as in the row above: 160 - 150 = 10. ddw5 is judged on this
             // shortened distance, not on the 160 m to the board itself.
             EXPECT_FLOAT_EQ(L[0].Odl, 10.0f);
             EXPECT_TRUE(p.ddw5);
         }},
        {"no W5 stopping point against the direction of travel",
         [](TSRK&, TSRKSklad& p, auto&) { p.kier = -1; },
         {Syg("wW5", 800, 160.0f, 0.0f, 200.0f)},
         {800},
         [](const TSRKSklad&, const TSRKTablRekordSyg& L, const auto&) { EXPECT_FLOAT_EQ(L[0].Odl, 160.0f); }},
    });
}

// The weighing also makes items depend on those before them. Stops outlive an earlier stop, but
// proceeds and speed boards behind it do not. Proceed speeds follow a running minimum: 100, 160,
// 60, 100 becomes 100, 100, 60, 60.
TEST_F(DriverWeighTest, BehindTheFirstStop)
{
    Uruchom({
        {"everything behind a stop is wiped but stops",
         nullptr,
         {Syg("S1", 0, 100.0f), Syg("S2", 60, 300.0f), Syg("S3", 0, 500.0f), Syg("wzmV", 440, 600.0f)},
         {0, -1, 0, -1},
         [](const TSRKSklad&, const TSRKTablRekordSyg& L, const auto&) {
             // A wiped item has distance 0 and would look like the nearest one, so readers have to
             // go by its code of -1 and not by Odl.
             EXPECT_EQ(L[1].Rodzaj, "");
             EXPECT_EQ(L[1].Odl, 0.0f);
         }},
        {"proceed speeds never rise along the list",
         nullptr,
         {Syg("S1", 100, 100.0f), Syg("S2", 160, 900.0f), Syg("S3", 60, 1500.0f), Syg("S4", 100, 1900.0f)},
         {100, 100, 60, 60},
         nullptr},
        {"a shunting disc and a switch behind a proceed aspect",
         nullptr,
         {Syg("S1", 100, 100.0f), Syg("ZWR", -1, 150.0f), Syg("Tm1", 825, 200.0f)},
         {100, -1, -1},
         nullptr},
        {"a W5 board behind a plain proceed aspect",
         nullptr,
         {Syg("S1", 100, 100.0f), Syg("wW5", 800, 200.0f)},
         {100, -1},
         nullptr},
        {"a W5 board behind the substitute signal stays",
         nullptr,
         {Syg("S1", 40, 100.0f, 1.0f), Syg("wW5", 800, 200.0f)},
         {40, 800},
         nullptr},
        {"a W5 board the train may pass still wipes the automatic block behind it",
         [](TSRK&, TSRKSklad& p, auto&) { p.minW5 = true; },
         {Syg("wW5", 800, 100.0f), Syg("SBL", 100, 300.0f)},
         {-1, -1},
         nullptr},
        {"the shunting horizon ends at the first shunting proceed",
         [](TSRK&, TSRKSklad& p, auto&) { p.manewr = true; },
         {Syg("Tm1", 825, 40.0f), Syg("Tm2", 825, 140.0f)},
         {825},
         nullptr},
    });
}

TEST_F(DriverWeighTest, StopAtDistanceEntries)
{
    // Builds a checker for the first item's distance. The expected value is captured by copy
    // because the returned lambda is stored in the row and runs long after this call has ended.
    const auto Odl = [](float Oczekiwana) {
        return [Oczekiwana](const TSRKSklad&, const TSRKTablRekordSyg& L, const auto&) {
            EXPECT_EQ(L[0].Odl, Oczekiwana);
        };
    };
    // An entry applies when both its train number and its signal name fit: 600 - 100 = 500 for the
    // first row, no change for the second. Each row assigns the whole list, since Uruchom does not
    // restore it.
    Uruchom({
        {"the train's entry brings its signal nearer",
         [](TSRK& m, TSRKSklad&, auto&) { m.FStojWOdl = {{"12345", "S1", 100.0f, false}}; },
         {Syg("S1", 0, 600.0f)},
         {0},
         Odl(500.0f)},
        {"another train's entry does not",
         [](TSRK& m, TSRKSklad&, auto&) { m.FStojWOdl = {{"54321", "S1", 100.0f, false}}; },
         {Syg("S1", 0, 600.0f)},
         {0},
         Odl(600.0f)},
    });
}

TEST_F(DriverWeighTest, HysteresisOfAShuntingDiscWithATrainBehind)
{
    // A disc at proceed 40 m ahead with an active train 30 m behind it.
    TSRKTablRekordSyg L = {Syg("Tm1", 825, 40.0f), Syg("TRNA", 0, 70.0f)};
    // The calls in this test form one sequence, with mstopP carried from each to the next. The gap
    // of 70 - 40 = 30 m sets the counter to 10, and the same call already turns the disc into a
    // stop.
    m.FP1Wazenie(0, S, L);
    EXPECT_EQ(P().mstopP, 10);
    EXPECT_EQ(L[0].Kod, 800);

    // The train behind it has gone: the disc still reads as stop.
    L = {Syg("Tm1", 825, 40.0f), Syg("ENDTR", 0, 300.0f)};
    // While the disc is the first item the counter does not run, so the hold lasts as long as the
    // train stands before it.
    m.FP1Wazenie(0, S, L);
    EXPECT_EQ(P().mstopP, 10);
    EXPECT_EQ(L[0].Kod, 800);

    // Another item comes first: one less per substep.
    for (int k = 9; k >= 0; --k) {
        // The list is built anew each time because the call before has changed it. Ten calls take
        // the counter from 10 to 0, and k is the value expected after each.
        L = {Syg("S1", 0, 20.0f), Syg("Tm1", 825, 40.0f), Syg("ENDTR", 0, 300.0f)};
        m.FP1Wazenie(0, S, L);
        EXPECT_EQ(P().mstopP, k);
    }
    L = {Syg("Tm1", 825, 40.0f), Syg("ENDTR", 0, 300.0f)};
    // The very list that read 800 earlier now reads 825: only the counter made the difference.
    m.FP1Wazenie(0, S, L);
    EXPECT_EQ(P().mstopP, 0);
    EXPECT_EQ(L[0].Kod, 825);
    EXPECT_EQ(P().mstopT, 0);  // the other direction's counter is untouched
}

TEST_F(DriverWeighTest, HysteresisOfAProceedAspectAndShortLists)
{
    // Travelling with d = -1 uses the counters ending in T, and d = 1 those ending in P. Proceed
    // aspects have their own pair, so this test watches pstopT where the one above watched mstopP.
    S.d = -1;
    P().kier = -1;
    P().semObs = "S1";
    TSRKTablRekordSyg L = {Syg("S1", 60, 100.0f), Syg("TRNA", 0, 150.0f)};
    // The train stands 150 - 100 = 50 m behind the aspect, which is near enough to block it: the
    // counter jumps to 10, S1 reads as stop and its name leaves semObs.
    m.FP1Wazenie(0, S, L);
    EXPECT_EQ(P().pstopT, 10);
    EXPECT_EQ(L[0].Kod, 0);
    EXPECT_TRUE(P().semObs.empty());

    // A single item is not scanned: the counter counts down.
    L = {Syg("S1", 60, 100.0f)};
    // Even without the train in the list the aspect stays at stop, because the counter has only
    // gone from 10 to 9 and holds until it reaches 0.
    m.FP1Wazenie(0, S, L);
    EXPECT_EQ(P().pstopT, 9);
    EXPECT_EQ(L[0].Kod, 0);

    // A train 100 m or more behind the aspect does not block it.
    P().pstopT = 0;
    // The counter had to be cleared by hand first, as the 9 left over would still hold S1 at stop.
    // The gap is now 200 - 100 = 100 m, and the limit itself no longer blocks.
    L = {Syg("S1", 60, 100.0f), Syg("TRNA", 0, 200.0f)};
    m.FP1Wazenie(0, S, L);
    EXPECT_EQ(P().pstopT, 0);
    EXPECT_EQ(L[0].Kod, 60);
}

TEST_F(DriverWeighTest, AutomaticCoupling)
{
    // The expected tPolec of 1999 belongs to this setting of 1.0; another value would move the
    // start delay, as 0.0 and 1.0 give 8000 and 9999 at a proceed aspect.
    LosowanieStale los(1.0);
    struct {
        // Side 0 couples when d is 1 and side 1 when d is -1; -1 sets no side. An empty numer
        // accepts any vehicles, otherwise it must equal their nazwa ignoring case, so w77 fits W77
        // and x9 does not. Vehicles moving at 3 are refused.
        int32_t strona;
        int8_t d;
        std::string numer;
        float vTamtego;
        bool laczy;
    } const przypadki[] = {
        {0, 1, "", 0.0f, true},   {0, -1, "", 0.0f, false},      {1, -1, "", 0.0f, true},
        {-1, 1, "", 0.0f, true},  {-1, 1, "", 3.0f, false},       {-1, 1, "x9", 0.0f, false},
        {-1, 1, "w77", 0.0f, true},
    };
    const TSRKSklad wzor = P();
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << "side " << c.strona << " d " << int{c.d} << " number " << c.numer);
        // Removes the wagons of the previous row, so that the new ones always land at index 1,
        // which the item's Nr refers to.
        m.FSklady.resize(1);
        P() = wzor;
        TSRKSklad wagony;
        wagony.nazwa = "W77";
        m.FSklady.push_back(wagony);
        P().autopol = 5000;
        P().autopolstr = c.strona;
        P().autopolnp = c.numer;
        P().kier = c.d;
        S.d = c.d;
        TSRKTablRekordSyg L = {Syg("TRN", 0, 40.0f, c.vTamtego, 1.0f)};
        L[0].Nr = 1;
        m.FP1Wazenie(0, S, L);
        EXPECT_EQ(P().docisk, c.laczy);
        if (c.laczy) {
            EXPECT_EQ(P().tPolec, 1999);
            // The sign carries the direction, so the train creeps at 5 towards the wagons
            // whichever way d points.
            EXPECT_EQ(P().vPolec, 5.0f * c.d);
            // A negative stopr marks a coupling hold. FP1KoniecStopr counts it up towards 0, and
            // cuts it to -700 once the train moves with a set speed.
            EXPECT_EQ(P().stopr, -15000);
            EXPECT_EQ(P().autopol, 10000);
            EXPECT_FLOAT_EQ(L[0].Odl, 46.0f);  // pushes up to the buffers
        } else {
            EXPECT_EQ(P().tPolec, -1);
            EXPECT_FLOAT_EQ(L[0].Odl, 40.0f);
        }
    }
}

// With odrzut set, the stops ahead are dropped instead of obeyed, and the one call also ends the
// kick: it clears the flag, leaves a command due almost at once (tPolec 1) and sets a hold of
// 10000.
TEST_F(DriverWeighTest, KickedWagonsAndFlagUpkeep)
{
    P().odrzut = true;
    P().v = 25.0f;
    P().manewr = true;
    P().minW4 = true;
    P().minsbl = true;
    TSRKTablRekordSyg L = {Syg("S1", 0, 100.0f), Syg("Tm1", 800, 150.0f)};
    m.FP1Wazenie(0, S, L);
    EXPECT_EQ(L[0].Kod, -1);
    EXPECT_EQ(L[1].Kod, -1);
    EXPECT_FALSE(P().odrzut);
    EXPECT_EQ(P().tPolec, 1);
    EXPECT_EQ(P().stopr, 10000);
    // Neither item in the list is a W4 board or an automatic block signal, and both permissions
    // are gone after the call, so they cannot carry over to a later board or signal.
    EXPECT_FALSE(P().minW4);
    EXPECT_FALSE(P().minsbl);
}

}  // namespace

}  // namespace driver_weigh_test
