// Shunting commands: the hand signals Rm1 to Rm6 and the permissions to
// pass a signal or a W5 board, each checked on the train record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "station/srk.h"
#include "tests/trains/support/commands_support.h"

namespace cmd_shunting_test {

using namespace komendy_test;

namespace {

// Puts trains into the station, gives them one shunting command and checks the speed, timers and
// flags it leaves in the record. Commands mostly arm countdowns: tPolec until the pending vPolec
// takes effect, tManewr until shunting mode and tPotwRadio until the radio confirmation.
// TLosowanie replaces the random draws, by default with the greatest value, so the delays are
// exact. Refusals are checked by comparing Obraz of the record before and after. The later
// fixtures add a straight track for commands that look for nearby vehicles, and the last one runs
// FPrzebieg1 to see the countdowns through.
const TSRKPocGrupa Lok = Grupa("SM42-1", 4, 1);
const TSRKPocGrupa Wagony = Grupa("Wagony", 4, 0);

class CommandsShunting : public KomendyTest {};

// ---- Rm1 and Rm2 through FManewr ----

struct PrzypadekManewru {
    const char* nazwa;
    bool odeMnie;  // Rm2, else Rm1
    double x;      // where the shunter stands; the traction's middle is at 92.5
    bool manewr;   // already shunting
    int32_t tManewrPrzed;
    bool bezOpozn;
    // Makes the injected draws return their least value, so that rows cover both ends of a random
    // delay.
    bool najmniejszy;
    float vPolec;
    // The sign is that of the ordered direction and the size is the time left, so -4000 means 4000
    // ms before a move backwards.
    int32_t tManewr;
    int32_t tPolec;
    uint16_t tPotwRadio;
    int8_t kier;
};

// Googletest takes the suite name from the fixture class and does not allow TEST_F and TEST_P in
// one suite, hence a class of its own for each table.
class CommandsShuntingRm : public CommandsShunting, public ::testing::WithParamInterface<PrzypadekManewru> {};

TEST_P(CommandsShuntingRm, MovesTowardsOrAwayFromTheShunter)
{
    const auto& c = GetParam();
    // Has to be alive while the command runs, since the delays are drawn inside it.
    TLosowanie los;
    if (c.najmniejszy) los.Ustaw(Najmniejszy);
    m.BezOpozn = c.bezOpozn;
    TSRKSklad p = Pociag({Lok, Wagony}, 2, 100.0);
    p.manewr = c.manewr;
    p.tManewr = c.tManewrPrzed;
    // These start values differ from 0, so that the checks below prove that the command cleared
    // them.
    p.mstopT = 4;
    p.mstopP = 6;
    p.dykt = -2;
    const int32_t n = Dodaj(p);

    if (c.odeMnie)
        m.ManewrOdeMnie(n, true, static_cast<float>(c.x), 0.0f);
    else
        m.ManewrDoMnie(n, true, static_cast<float>(c.x), 0.0f);

    const TSRKSklad& q = P(n);
    EXPECT_EQ(q.vPolec, c.vPolec);
    EXPECT_EQ(q.tManewr, c.tManewr);
    EXPECT_EQ(q.tPolec, c.tPolec);
    EXPECT_EQ(q.tPotwRadio, c.tPotwRadio);
    // The train stands still, so kier takes the sign of the new speed. For a moving train it
    // stays, as ManewrPocIsRelativeToTheDirectionOfTravel shows.
    EXPECT_EQ(q.kier, c.kier);
    // The command itself does not switch the mode on. It only arms tManewr, and the mode follows
    // later in the step.
    EXPECT_EQ(q.manewr, c.manewr);
    EXPECT_TRUE(q.minm);
    EXPECT_TRUE(q.ddw5);
    EXPECT_EQ(q.mstopT, 0);
    EXPECT_EQ(q.mstopP, 0);
    EXPECT_EQ(q.dykt, 0);
    EXPECT_EQ(q.stopr, -15000);
}

// tPolec is the time left to shunting mode plus a delay of 4000 to 5999 ms, or 1000 ms with
// BezOpozn. So do_mnie_przed gives 4000 + 5999 = 9999 and manewr_odlicza 1500 + 4000 = 5500. The
// confirmation comes up to 999 ms before the move: 9999 - 999 = 9000, and with the least draws
// both times are equal.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, CommandsShuntingRm,
    ::testing::Values(
        // A train not yet shunting: 4000 ms to enter shunting mode first.
        PrzypadekManewru{"do_mnie_przed", false, 300.0, false, 0, false, false, 25.0f, 4000, 9999, 9000, 1},
        PrzypadekManewru{"do_mnie_najkrocej", false, 300.0, false, 0, false, true, 25.0f, 4000, 8000, 8000, 1},
        PrzypadekManewru{"do_mnie_bez_opozn", false, 300.0, false, 0, true, false, 25.0f, 4000, 5000, 4001, 1},
        PrzypadekManewru{"do_mnie_za", false, 0.0, false, 0, false, false, -25.0f, -4000, 9999, 9000, -1},
        PrzypadekManewru{"ode_mnie_przed", true, 300.0, false, 0, false, false, -25.0f, -4000, 9999, 9000, -1},
        PrzypadekManewru{"ode_mnie_za", true, 0.0, false, 0, false, false, 25.0f, 4000, 9999, 9000, 1},
        // Already shunting: the countdown stays as it is and adds to tPolec.
        PrzypadekManewru{"manewr", false, 300.0, true, 0, false, false, 25.0f, 0, 5999, 5000, 1},
        PrzypadekManewru{"manewr_odlicza", false, 300.0, true, -1500, false, true, 25.0f, -1500, 5500, 5500, 1},
        // A running countdown of a train not yet shunting is replaced.
        PrzypadekManewru{"zastepuje", false, 300.0, false, -2500, true, false, 25.0f, 4000, 5000, 4001, 1}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(CommandsShunting, RmRefusesInactiveDerailedAndWagonsOnly)
{
    TLosowanie los;
    TSRKSklad nieczynny = Pociag({Lok}, 1, 100.0);
    TSRKSklad wykolejony = Pociag({Lok}, 2, 100.0);
    wykolejony.wykolejony = true;
    TSRKSklad wagony = Pociag({Wagony}, 2, 100.0);
    for (const TSRKSklad& p : {nieczynny, wykolejony, wagony}) {
        // Each pass appends one train, so n is the last index and n + 1 lies just outside the
        // array.
        const int32_t n = Dodaj(p);
        const std::string przed = Obraz(P(n));
        m.ManewrDoMnie(n, true, 300.0f, 0.0f);
        m.ManewrOdeMnie(n, true, 300.0f, 0.0f);
        m.ManewrDoMnie(-1, true, 300.0f, 0.0f);
        m.ManewrOdeMnie(n + 1, true, 300.0f, 0.0f);
        EXPECT_EQ(Obraz(P(n)), przed);
    }
}

TEST_F(CommandsShunting, FManewrRefusesOnlyABadIndex)
{
    TLosowanie los;
    // Wagons only and tryb 1: ManewrDoMnie and ManewrOdeMnie refuse such a train, so the later
    // change of speed shows that these checks are not in FManewr.
    const int32_t n = Dodaj(Pociag({Wagony}, 1, 100.0));
    m.FManewr(-1, false, 10.0f, false);
    m.FManewr(1, false, 10.0f, false);
    EXPECT_EQ(P(n).vPolec, 0.0f);
    // A remote command reaches also an inactive train.
    m.FManewr(n, false, 10.0f, false);
    EXPECT_EQ(P(n).vPolec, 10.0f);
    EXPECT_EQ(P(n).tManewr, 4000);
}

TEST_F(CommandsShunting, ManewrPocIsRelativeToTheDirectionOfTravel)
{
    TLosowanie los;
    TSRKSklad p = Pociag({Lok}, 2, 100.0);
    p.kier = -1;
    p.v = -3.0f;
    p.vZad = -3.0f;
    const int32_t n = Dodaj(p);
    // The train runs backwards, so plus 10 along its travel becomes -10 in the record, and tManewr
    // takes the same sign. The false argument means no radio, hence no confirmation time.
    m.ManewrPoc(n, false, 10.0f);
    EXPECT_EQ(P(n).vPolec, -10.0f);
    EXPECT_EQ(P(n).tManewr, -4000);
    EXPECT_EQ(P(n).kier, -1);  // moving: the direction stays
    EXPECT_EQ(P(n).tPotwRadio, 0);

    // Relative false leaves the sign alone.
    m.FManewr(n, false, 10.0f, false);
    EXPECT_EQ(P(n).vPolec, 10.0f);
}

TEST_F(CommandsShunting, ZeroSpeedIsTheStopSignal)
{
    TSRKSklad p = Pociag({Lok}, 2, 100.0);
    p.v = 10.0f;
    p.vZad = 10.0f;
    p.vPolec = 10.0f;
    p.minS1 = "Tm1";
    p.mstopT = 3;
    // Both trains are copies of one record, so any difference between them later comes from the
    // commands.
    const int32_t a = Dodaj(p);
    const int32_t b = Dodaj(p);
    {
        // Each command gets a fresh TLosowanie in its own scope, so both draw the same delays and
        // the records can be compared whole.
        TLosowanie los;
        m.FManewr(a, true, 0.0f, true);
    }
    {
        TLosowanie los;
        m.ManewrStoj(b, true);
    }
    EXPECT_EQ(Obraz(P(a)), Obraz(P(b)));
    EXPECT_EQ(P(a).vPolec, 0.0f);
    // Zero speed takes the stop path, which keeps mstopT. A real shunting speed would have cleared
    // it.
    EXPECT_EQ(P(a).mstopT, 3);
}

// ---- Rm3 and Rm4 ----

TEST_F(CommandsShunting, ZwolnijHalvesTheSetSpeedOfAShuntingTrain)
{
    TLosowanie los;
    m.BezOpozn = true;
    TSRKSklad p = Pociag({Lok}, 2, 100.0);
    p.vZad = 24.0f;
    p.v = 24.0f;
    const int32_t zwykly = Dodaj(p);
    p.manewr = true;
    const int32_t manewrowy = Dodaj(p);
    // This copy is also in shunting mode, so only the derailment can explain its refusal.
    p.wykolejony = true;
    const int32_t wykolejony = Dodaj(p);

    const std::string przed = Obraz(P(zwykly));
    const std::string przedW = Obraz(P(wykolejony));
    m.ManewrZwolnij(zwykly, true);
    m.ManewrZwolnij(wykolejony, true);
    EXPECT_EQ(Obraz(P(zwykly)), przed);
    EXPECT_EQ(Obraz(P(wykolejony)), przedW);

    m.ManewrZwolnij(manewrowy, true);
    EXPECT_EQ(P(manewrowy).vPolec, 12.0f);
    EXPECT_EQ(P(manewrowy).tPolec, 1999);  // also with BezOpozn
    EXPECT_EQ(P(manewrowy).tPotwRadio, 3999);
    // Two draws below 1000: 1000 + 999 gives the 1999 for tPolec, and 3000 + 999 the 3999 for the
    // confirmation.
    EXPECT_EQ(los.Granice, (std::vector<int32_t>{1000, 1000}));
}

TEST_F(CommandsShunting, StojStopsAlsoADerailedTrain)
{
    // BezOpozn shortens only the reaction, to a fixed 500 ms. The confirmation keeps its range of
    // 3000 to 3999 ms.
    struct {
        bool bezOpozn;
        bool najmniejszy;
        int32_t tPolec;
        uint16_t tPotwRadio;
    } const przypadki[] = {{false, false, 1999, 3999}, {false, true, 1000, 3000}, {true, true, 500, 3000}};
    for (const auto& c : przypadki) {
        TLosowanie los;
        if (c.najmniejszy) los.Ustaw(Najmniejszy);
        m.BezOpozn = c.bezOpozn;
        TSRKSklad p = Pociag({Lok}, 2, 100.0);
        p.wykolejony = true;
        p.vPolec = 20.0f;
        p.minS1 = "Tm1";
        p.postoj = {Postoj(1.0f, 30.0f)};
        const int32_t n = Dodaj(p);
        m.ManewrStoj(n, true);
        const TSRKSklad& q = P(n);
        EXPECT_EQ(q.vPolec, 0.0f);
        EXPECT_EQ(q.tPolec, c.tPolec);
        EXPECT_EQ(q.tPotwRadio, c.tPotwRadio);
        EXPECT_TRUE(q.minS1.empty());
        EXPECT_EQ(q.stopr, 1000);
        EXPECT_EQ(q.postoj.size(), 1u);  // the stop signal leaves the stops
    }
    // A derailed train obeys the stop signal, but one in tryb 1 does not.
    const int32_t k = Dodaj(Pociag({Lok}, 1, 100.0));
    const std::string przed = Obraz(P(k));
    m.ManewrStoj(k, true);
    EXPECT_EQ(Obraz(P(k)), przed);
}

// ---- Permissions past S1 and W5 ----

TEST_F(CommandsShunting, PermissionPastASignal)
{
    TLosowanie los;
    TSRKSklad p = Pociag({Lok}, 2, 100.0);
    p.vPolec = 7.0f;
    p.tPolec = 300;
    const int32_t n = Dodaj(p);
    // Longer than the 64 characters that are kept of a signal name, so the check below sees the
    // name cut, not refused.
    const std::string dluga(70, 'T');
    m.ManewrZaS1(n, dluga, true);
    const TSRKSklad& q = P(n);
    EXPECT_EQ(q.minS1, std::string(64, 'T'));
    // Unlike Rm1 and Rm2, the permission sets shunting mode at once, and the pending speed and its
    // countdown go on unchanged.
    EXPECT_TRUE(q.manewr);
    EXPECT_EQ(q.stopr, -5000);
    EXPECT_EQ(q.vPolec, 7.0f);
    EXPECT_EQ(q.tPolec, 300);
    EXPECT_EQ(q.tPotwRadio, 3999);

    TSRKSklad w = Pociag({Lok}, 2, 100.0);
    w.wykolejony = true;
    const int32_t k = Dodaj(w);
    const std::string przed = Obraz(P(k));
    m.ManewrZaS1(k, "Tm2", true);
    m.ManewrZaW5(k, "1,5", true);
    EXPECT_EQ(Obraz(P(k)), przed);
}

TEST_F(CommandsShunting, PermissionPastW5)
{
    struct {
        const char* km;
        // Text that is not a number still grants the permission. Only the record in RozO is left
        // out.
        bool rekord;
        float wartosc;
    } const przypadki[] = {{"12,5", true, 12.5f}, {"3.25", true, 3.25f}, {"", false, 0.0f}, {"km 4", false, 0.0f}};
    for (const auto& c : przypadki) {
        TLosowanie los;
        const int32_t n = Dodaj(Pociag({Lok}, 2, 100.0));
        m.ManewrZaW5(n, c.km, false);
        const TSRKSklad& q = P(n);
        EXPECT_TRUE(q.minW5) << c.km;
        EXPECT_TRUE(q.manewr);
        EXPECT_EQ(q.stopr, -15000);
        EXPECT_EQ(q.tPotwRadio, 0);
        // An ASSERT, because the checks below read RozO[0], which must exist.
        ASSERT_EQ(q.RozO.size(), c.rekord ? 1u : 0u) << c.km;
        if (c.rekord) {
            // The record covers a single point: "12,5" gives 12.5 as both its start and its end. A
            // comma and a dot are read alike.
            EXPECT_EQ(q.RozO[0].kmOd, c.wartosc);
            EXPECT_EQ(q.RozO[0].kmDo, c.wartosc);
            EXPECT_EQ(q.RozO[0].vOgr, 0.0f);
            EXPECT_TRUE(q.RozO[0].rodzajRozO);
            EXPECT_FALSE(q.RozO[0].bylWZasiegu);
            EXPECT_FALSE(q.RozO[0].wZasiegu);
        }
        // Without radio there is no confirmation to time, so nothing may be drawn.
        EXPECT_TRUE(los.Granice.empty());
    }
}

// ---- Rm5 and Rm6: vehicles standing next to the train ----

// The shunting train stands on a 1000 m track with its first axle at 500 m
// and its last at 485 m, facing towards the track's end.
class CommandsShuntingTor : public CommandsShunting {
protected:
    void SetUp() override
    {
        DodajProstyTor(m, L);
        TSRKSklad p = PociagNaTorze(0, L, 0.5, false, {Lok});
        p.manewr = true;
        // The first stop has no time running and the second is in progress. A kick must drop only
        // the second, and pushing up must keep both.
        p.postoj = {Postoj(1.0f, 0.0f), Postoj(2.0f, 30.0f)};
        n = Dodaj(p);
    }
    // Wagons whose end nearer the train is d metres ahead of its first axle
    // (d < 0: behind its last axle).
    void Wagony(double d, uint8_t tryb)
    {
        // The place given is that of the wagons' first axle, and the four axles span 15 m. With d
        // = 5 it is 520 m, which puts the last axle at 505, 5 m ahead of the train. With d = -5 it
        // is 480 m, 5 m behind the train's last axle at 485.
        const double tPrzod = d > 0.0 ? (500.0 + d + 15.0) / L : (485.0 + d) / L;
        // The constant needs its namespace here, because inside the class the plain name finds
        // this method.
        Dodaj(PociagNaTorze(0, L, tPrzod, false, {cmd_shunting_test::Wagony}, tryb));
    }

    static constexpr double L = 1000.0;
    int32_t n = -1;
};

struct PrzypadekOdrzutu {
    const char* nazwa;
    double d;
    uint8_t tryb;
    // Zero marks a row without a kick, for which the test expects tPolec to stay at -1, no command
    // pending.
    float vPolec;
};

class CommandsShuntingOdrzut : public CommandsShuntingTor, public ::testing::WithParamInterface<PrzypadekOdrzutu> {};

TEST_P(CommandsShuntingOdrzut, KicksTowardsStandingWagons)
{
    const auto& c = GetParam();
    TLosowanie los;
    Wagony(c.d, c.tryb);
    m.ManewrOdrzuc(n, true);
    const TSRKSklad& q = P(n);
    EXPECT_EQ(q.vPolec, c.vPolec);
    // The stops in progress go in every case.
    ASSERT_EQ(q.postoj.size(), 1u);
    EXPECT_EQ(q.postoj[0].kmPostoju, 1.0f);
    if (c.vPolec != 0.0f) {
        EXPECT_EQ(q.tPolec, 1999);
        EXPECT_EQ(q.tPotwRadio, 3999);
        EXPECT_TRUE(q.odrzut);
        EXPECT_EQ(q.stopr, -15000);
    } else {
        EXPECT_EQ(q.tPolec, -1);
        EXPECT_EQ(q.tPotwRadio, 0);
        EXPECT_FALSE(q.odrzut);
        EXPECT_EQ(q.stopr, 0);
    }
}

// Wagons 10 m ahead are within reach and 15 m are not; behind, 5 m is and 12 m is not. The sign of
// the speed points to the side where the wagons stand.
INSTANTIATE_TEST_SUITE_P(Przypadki, CommandsShuntingOdrzut,
                         ::testing::Values(PrzypadekOdrzutu{"przed", 5.0, 1, 20.0f},
                                           PrzypadekOdrzutu{"przed_wagony", 10.0, 0, 20.0f},
                                           PrzypadekOdrzutu{"za", -5.0, 1, -20.0f},
                                           // Only trains without a crew are kicked at.
                                           PrzypadekOdrzutu{"czynny", 5.0, 2, 0.0f},
                                           PrzypadekOdrzutu{"daleko", 15.0, 1, 0.0f},
                                           PrzypadekOdrzutu{"daleko_za", -12.0, 1, 0.0f}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(CommandsShuntingTor, OdrzucSetsShuntingMode)
{
    TLosowanie los;
    // The fixture starts in shunting mode, so it is switched off here to show that the kick sets
    // it.
    P(n).manewr = false;
    Wagony(5.0, 1);
    m.BezOpozn = true;
    m.ManewrOdrzuc(n, false);
    EXPECT_TRUE(P(n).manewr);
    EXPECT_EQ(P(n).tPolec, 1999);  // BezOpozn plays no part
    EXPECT_EQ(P(n).tPotwRadio, 0);
}

struct PrzypadekDocisku {
    const char* nazwa;
    double d;       // wagons, as in Wagony; 0 none
    double x;       // where the shunter stands (the traction's middle is at 492.5)
    // The set speed must be below 6 in either direction: 5.9 and -5.9 are accepted, 6.0 and -6.0
    // refused.
    float vZad;
    float vPolec;   // expected, 0 nothing written
};

class CommandsShuntingDocisk : public CommandsShuntingTor, public ::testing::WithParamInterface<PrzypadekDocisku> {};

TEST_P(CommandsShuntingDocisk, PushesUpToVehiclesClose)
{
    const auto& c = GetParam();
    TLosowanie los;
    // These vehicles have tryb 2, which a kick ignores. Pushing up accepts them.
    if (c.d != 0.0) Wagony(c.d, 2);
    P(n).vZad = c.vZad;
    P(n).v = c.vZad;
    const bool manewr = P(n).manewr;
    m.ManewrDocisnij(n, true, static_cast<float>(c.x), 0.0f);
    const TSRKSklad& q = P(n);
    EXPECT_EQ(q.vPolec, c.vPolec);
    // Pushing up leaves the mode as it was, where a kick switches it on.
    EXPECT_EQ(q.manewr, manewr);
    EXPECT_EQ(q.postoj.size(), 2u);
    if (c.vPolec != 0.0f) {
        EXPECT_TRUE(q.docisk);
        EXPECT_EQ(q.tPolec, 1999);
        EXPECT_EQ(q.tPotwRadio, 3999);
        EXPECT_EQ(q.stopr, -15000);
    } else {
        EXPECT_FALSE(q.docisk);
        EXPECT_EQ(q.tPolec, -1);
        EXPECT_EQ(q.tPotwRadio, 0);
    }
}

// Vehicles count at 25 m but not at 35 m. The sign of vPolec follows the side where they stand,
// not the current movement: przed_wstecz runs at -5.9 and still gets 5.0. The side where the
// shunter stands only sets which end is searched first.
INSTANTIATE_TEST_SUITE_P(Przypadki, CommandsShuntingDocisk,
                         ::testing::Values(PrzypadekDocisku{"przed", 25.0, 600.0, 5.9f, 5.0f},
                                           PrzypadekDocisku{"przed_wstecz", 25.0, 600.0, -5.9f, 5.0f},
                                           PrzypadekDocisku{"za_od_tylu", -25.0, 300.0, 0.0f, -5.0f},
                                           // The shunter behind, the vehicles ahead: the other end next.
                                           PrzypadekDocisku{"przed_z_tylu", 25.0, 300.0, 0.0f, 5.0f},
                                           PrzypadekDocisku{"za_z_przodu", -25.0, 600.0, 0.0f, -5.0f},
                                           PrzypadekDocisku{"za_szybko", 25.0, 600.0, 6.0f, 0.0f},
                                           PrzypadekDocisku{"za_szybko_wstecz", 25.0, 600.0, -6.0f, 0.0f},
                                           PrzypadekDocisku{"daleko", 35.0, 600.0, 0.0f, 0.0f},
                                           PrzypadekDocisku{"nic", 0.0, 600.0, 0.0f, 0.0f}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(CommandsShuntingTor, DocisnijRefusesWithoutTractionOrCrew)
{
    TLosowanie los;
    Wagony(10.0, 0);
    // Wagony returns no index, but the train it adds is the last one.
    const int32_t w = static_cast<int32_t>(m.FSklady.size()) - 1;
    P(w).tryb = 2;  // active, but wagons only
    const std::string przedW = Obraz(P(w));
    m.ManewrDocisnij(w, true, 600.0f, 0.0f);
    EXPECT_EQ(Obraz(P(w)), przedW);

    P(n).wykolejony = true;
    const std::string przed = Obraz(P(n));
    m.ManewrDocisnij(n, true, 600.0f, 0.0f);
    // A kick drops the stop in progress even when nothing stands near, so an unchanged record
    // means the derailment is checked before the stops are touched.
    m.ManewrOdrzuc(n, true);
    EXPECT_EQ(Obraz(P(n)), przed);
    m.ManewrDocisnij(-1, true, 600.0f, 0.0f);
    m.ManewrOdrzuc(99, true);
}

// ---- What the first pass of the step makes of a shunting move ----

class CommandsShuntingKrok : public CommandsShunting {
protected:
    void SetUp() override
    {
        DodajProstyTor(m, 2000.0);
        TSRKSklad p = PociagNaTorze(0, 2000.0, 0.5, false, {Lok});
        p.aktywnosc = 20000;
        n = Dodaj(p);
        m.BezOpozn = true;
    }
    // Substeps of 100 ms until the command has been carried out.
    void Wykonaj()
    {
        // Ends when tPolec returns to -1. The limit of 200 substeps, 20 s of train time, keeps a
        // command that is not carried out from looping forever.
        for (int32_t i = 0; i < 200 && P(n).tPolec != -1; ++i) m.FPrzebieg1(n, 100);
    }

    int32_t n = -1;
};

TEST_F(CommandsShuntingKrok, RmEntersShuntingModeBeforeStarting)
{
    TLosowanie los;
    m.ManewrDoMnie(n, false, 1500.0f, 0.0f);
    // With BezOpozn, 4000 ms for the mode plus 1000 ms of delay, so the mode is on before the
    // train starts.
    EXPECT_EQ(P(n).tPolec, 5000);
    Wykonaj();
    EXPECT_EQ(P(n).vZad, 25.0f);
    EXPECT_TRUE(P(n).manewr);
}

TEST_F(CommandsShuntingKrok, OtherShuntingSpeedStartsWithoutShuntingMode)
{
    TLosowanie los;
    m.ManewrPoc(n, false, 10.0f);
    // The same countdown is armed as for Rm1, yet at this speed it ends at 0 without setting
    // manewr.
    EXPECT_EQ(P(n).tManewr, 4000);
    Wykonaj();
    EXPECT_EQ(P(n).vZad, 10.0f);
    EXPECT_FALSE(P(n).manewr);
    EXPECT_EQ(P(n).tManewr, 0);
}

}  // namespace
}  // namespace cmd_shunting_test
