// Train start and stop commands: what each one writes into the train
// record, with the random delays injected.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "station/srk.h"
#include "tests/trains/support/commands_support.h"

namespace cmd_start_stop_test {

using namespace komendy_test;

namespace {

const TSRKPocGrupa Lok = Grupa("EU07-123", 4, 2);
const TSRKPocGrupa Wagony = Grupa("Wagony", 4, 0);

class CommandsStartStop : public KomendyTest {};

// ---- Refusals: bad index, inactive train, derailed train ----

enum class Komenda { Rusz, Nakaz, Zatrzymaj, Odwolaj };

struct PrzypadekOdmowy {
    const char* nazwa;
    Komenda komenda;
    uint8_t tryb;
    bool wykolejony;
    bool zmienia;  // the command still acts on the train
};

class CommandsStartStopOdmowa : public CommandsStartStop,
                                public ::testing::WithParamInterface<PrzypadekOdmowy> {
protected:
    void Wykonaj(Komenda k, int32_t n)
    {
        switch (k) {
        case Komenda::Rusz: m.RuszPoc(n, true, 40.0f, false); break;
        case Komenda::Nakaz: m.NakazJazdyPoc(n, true, 500.0f, 0.0f, 40.0f); break;
        case Komenda::Zatrzymaj: m.ZatrzymajPoc(n, true); break;
        case Komenda::Odwolaj: m.OdwolajPoleceniaPoc(n, true); break;
        }
    }
};

TEST_P(CommandsStartStopOdmowa, LeavesTheRecordOrActs)
{
    const auto& c = GetParam();
    TLosowanie los;
    TSRKSklad p = Pociag({Lok, Wagony}, c.tryb, 100.0);
    p.wykolejony = c.wykolejony;
    p.kier = 1;
    p.vPolec = 30.0f;
    p.pstopT = 3;
    p.nakazj = 700;
    p.minS1 = "S1";
    p.RozS = ",S2,";
    p.postoj = {Postoj(1.0f, 20.0f)};
    const int32_t n = Dodaj(p);
    const std::string przed = Obraz(P(n));

    // Indices outside the array do nothing.
    Wykonaj(c.komenda, -1);
    Wykonaj(c.komenda, 1);
    EXPECT_EQ(Obraz(P(n)), przed);

    Wykonaj(c.komenda, n);
    if (c.zmienia)
        EXPECT_NE(Obraz(P(n)), przed);
    else
        EXPECT_EQ(Obraz(P(n)), przed);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, CommandsStartStopOdmowa,
    ::testing::Values(PrzypadekOdmowy{"rusz_czynny", Komenda::Rusz, 2, false, true},
                      PrzypadekOdmowy{"rusz_elektr", Komenda::Rusz, 3, false, true},
                      PrzypadekOdmowy{"rusz_sklad", Komenda::Rusz, 1, false, false},
                      PrzypadekOdmowy{"rusz_wagony", Komenda::Rusz, 0, false, false},
                      PrzypadekOdmowy{"rusz_wykolejony", Komenda::Rusz, 2, true, false},
                      PrzypadekOdmowy{"nakaz_czynny", Komenda::Nakaz, 2, false, true},
                      PrzypadekOdmowy{"nakaz_sklad", Komenda::Nakaz, 1, false, false},
                      PrzypadekOdmowy{"nakaz_wykolejony", Komenda::Nakaz, 2, true, false},
                      PrzypadekOdmowy{"stoj_czynny", Komenda::Zatrzymaj, 2, false, true},
                      PrzypadekOdmowy{"stoj_sklad", Komenda::Zatrzymaj, 1, false, false},
                      PrzypadekOdmowy{"stoj_wykolejony", Komenda::Zatrzymaj, 2, true, true},
                      PrzypadekOdmowy{"odwolaj_czynny", Komenda::Odwolaj, 2, false, true},
                      PrzypadekOdmowy{"odwolaj_sklad", Komenda::Odwolaj, 1, false, false},
                      PrzypadekOdmowy{"odwolaj_wykolejony", Komenda::Odwolaj, 2, true, false}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// ---- Traction heading and the point ahead ----

TEST_F(CommandsStartStop, TractionMiddleAveragesTheTractionGroups)
{
    // Axles at x 100, 95, ...: the first unit's middle lies between axles 1
    // and 2 (92.5), the second's (axles 8 to 11) between 9 and 10 (52.5).
    const int32_t n = Dodaj(Pociag({Lok, Wagony, Lok}, 2, 100.0));
    double x = 0, y = 0, hx = 0, hy = 0;
    ASSERT_TRUE(m.FSrodekTrakcjiPoc(n, x, y, hx, hy));
    EXPECT_DOUBLE_EQ(x, 72.5);
    EXPECT_DOUBLE_EQ(y, 0.0);
    EXPECT_DOUBLE_EQ(hx, 1.0);
    EXPECT_DOUBLE_EQ(hy, 0.0);

    const int32_t w = Dodaj(Pociag({Wagony}, 2, 100.0));
    EXPECT_FALSE(m.FSrodekTrakcjiPoc(w, x, y, hx, hy));
    EXPECT_FALSE(m.FSrodekTrakcjiPoc(7, x, y, hx, hy));
}

TEST_F(CommandsStartStop, PointAheadOfTheTraction)
{
    const int32_t n = Dodaj(Pociag({Lok, Wagony}, 2, 100.0));
    struct {
        double x, y;
        bool przed;
    } const przypadki[] = {
        {200.0, 0.0, true},   // straight ahead
        {0.0, 0.0, false},    // behind
        {92.5, 0.0, true},    // exactly at the traction's middle
        {100.0, -80.0, true}, // to the side, slightly ahead
        {80.0, 60.0, false},  // to the side, slightly behind
    };
    for (const auto& c : przypadki) {
        bool przed = !c.przed;
        ASSERT_TRUE(m.FPunktPrzedPoc(n, c.x, c.y, przed));
        EXPECT_EQ(przed, c.przed) << c.x << "," << c.y;
    }
}

TEST_F(CommandsStartStop, CancelsOnlyTheStopsInProgress)
{
    TSRKSklad p = Pociag({Lok});
    p.postoj = {Postoj(1.0f, 0.0f), Postoj(2.0f, 30.0f), Postoj(3.0f, 0.0f), Postoj(4.0f, 20.0f)};
    const int32_t n = Dodaj(p);
    m.FKasujPostojeWTokuPoc(n);
    // From the last record down, the last record takes the freed place.
    ASSERT_EQ(P(n).postoj.size(), 2u);
    EXPECT_EQ(P(n).postoj[0].kmPostoju, 1.0f);
    EXPECT_EQ(P(n).postoj[1].kmPostoju, 3.0f);
}

// ---- Rd1 "Nakaz jazdy" ----

struct PrzypadekNakazu {
    const char* nazwa;
    double x;  // where the hand signal is given
    float v, vZad;
    int8_t kierPrzed;
    bool bezOpozn;
    bool najmniejszy;  // the random draws give their least value
    float vPolec;
    int8_t kier;
    int32_t tPolec;
    uint16_t tPotwRadio;
};

class CommandsStartStopNakaz : public CommandsStartStop, public ::testing::WithParamInterface<PrzypadekNakazu> {};

TEST_P(CommandsStartStopNakaz, SetsTheSpeedTowardsOrAwayFromThePoint)
{
    const auto& c = GetParam();
    TLosowanie los;
    if (c.najmniejszy) los.Ustaw(Najmniejszy);
    m.BezOpozn = c.bezOpozn;
    TSRKSklad p = Pociag({Lok, Wagony}, 2, 100.0);
    p.v = c.v;
    p.vZad = c.vZad;
    p.kier = c.kierPrzed;
    p.manewr = true;
    p.pstopT = 4;
    p.pstopP = 5;
    p.nakazj = 3000;
    p.dykt = -2;
    p.postoj = {Postoj(1.0f, 0.0f), Postoj(2.0f, 40.0f)};
    const int32_t n = Dodaj(p);

    m.NakazJazdyPoc(n, true, static_cast<float>(c.x), 0.0f, 40.0f);

    const TSRKSklad& q = P(n);
    EXPECT_EQ(q.vPolec, c.vPolec);
    EXPECT_EQ(q.kier, c.kier);
    EXPECT_EQ(q.tPolec, c.tPolec);
    EXPECT_EQ(q.tPotwRadio, c.tPotwRadio);
    EXPECT_FALSE(q.manewr);
    EXPECT_TRUE(q.minp);
    EXPECT_EQ(q.stopr, -15000);
    EXPECT_EQ(q.pstopT, 0);
    EXPECT_EQ(q.pstopP, 0);
    EXPECT_EQ(q.nakazj, 0);
    EXPECT_EQ(q.dykt, 0);
    ASSERT_EQ(q.postoj.size(), 1u);
    EXPECT_EQ(q.postoj[0].kmPostoju, 1.0f);
    EXPECT_EQ(los.Granice, (std::vector<int32_t>{2000, 2000}));
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, CommandsStartStopNakaz,
    ::testing::Values(
        // Standing: the direction follows the point.
        PrzypadekNakazu{"przed_stoi", 300.0, 0.0f, 0.0f, -1, false, false, 40.0f, 1, 7999, 5000},
        PrzypadekNakazu{"za_stoi", -50.0, 0.0f, 0.0f, 1, false, false, -40.0f, -1, 7999, 5000},
        PrzypadekNakazu{"przed_najkrocej", 300.0, 0.0f, 0.0f, 0, false, true, 40.0f, 1, 6000, 5000},
        // Without delays the hand signal still takes 6 to 8 s.
        PrzypadekNakazu{"bez_opozn", 300.0, 0.0f, 0.0f, 0, true, true, 40.0f, 1, 6000, 5000},
        // Moving, or with a set speed: the direction stays.
        PrzypadekNakazu{"jedzie", -50.0, 20.0f, 20.0f, 1, false, false, -40.0f, 1, 7999, 5000},
        PrzypadekNakazu{"zadana", 300.0, 0.0f, 10.0f, -1, false, false, 40.0f, -1, 7999, 5000}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(CommandsStartStop, NakazReleasesAWaitingWrittenOrderOnly)
{
    TLosowanie los;
    TSRKSklad p = Pociag({Lok}, 2, 100.0);
    p.rcount = -30000;
    p.pstopT = 2;
    p.nakazj = 100;
    p.dykt = 50;
    p.manewr = true;
    p.postoj = {Postoj(2.0f, 40.0f)};
    const int32_t n = Dodaj(p);
    m.NakazJazdyPoc(n, true, 300.0f, 0.0f, 40.0f);
    const TSRKSklad& q = P(n);
    EXPECT_EQ(q.rcount, 30000);
    EXPECT_EQ(q.vPolec, 0.0f);
    EXPECT_EQ(q.tPolec, -1);
    EXPECT_EQ(q.tPotwRadio, 0);
    EXPECT_TRUE(q.manewr);
    EXPECT_EQ(q.postoj.size(), 1u);
    EXPECT_EQ(q.pstopT, 0);
    EXPECT_EQ(q.nakazj, 0);
    EXPECT_EQ(q.dykt, 0);
    EXPECT_TRUE(los.Granice.empty());
}

TEST_F(CommandsStartStop, NakazToWagonsChangesOnlyTheCounters)
{
    TLosowanie los;
    TSRKSklad p = Pociag({Wagony}, 2, 100.0);
    p.pstopT = 2;
    p.pstopP = 3;
    p.nakazj = 100;
    p.dykt = 50;
    const int32_t n = Dodaj(p);
    TSRKSklad oczek = P(n);
    oczek.pstopT = 0;
    oczek.pstopP = 0;
    oczek.nakazj = 0;
    oczek.dykt = 0;
    m.NakazJazdyPoc(n, true, 300.0f, 0.0f, 40.0f);
    EXPECT_EQ(Obraz(P(n)), Obraz(oczek));
}

// ---- RuszPoc without the direction choice ----

struct PrzypadekRuszenia {
    const char* nazwa;
    bool autoKier;
    float v;  // the command's speed
    int8_t kier;
    float vPolecPrzed, vZad, vJazdy;
    bool bezOpozn;
    float vPolec;      // expected
    int32_t tPolec;    // expected, -1 none armed
    int8_t kierPo;     // expected
    uint16_t tPotwRadio;
};

class CommandsStartStopRusz : public CommandsStartStop, public ::testing::WithParamInterface<PrzypadekRuszenia> {};

TEST_P(CommandsStartStopRusz, SetsThePendingSpeed)
{
    const auto& c = GetParam();
    TLosowanie los;
    m.BezOpozn = c.bezOpozn;
    TSRKSklad p = Pociag({Lok}, 2, 100.0);
    p.kier = c.kier;
    p.vPolec = c.vPolecPrzed;
    p.vZad = c.vZad;
    p.v = c.vJazdy;
    p.manewr = true;
    p.pstopT = 1;
    p.pstopP = 1;
    p.nakazj = 20;
    p.dykt = 30;
    p.postoj = {Postoj(2.0f, 40.0f), Postoj(3.0f, 0.0f)};
    const int32_t n = Dodaj(p);

    m.RuszPoc(n, true, c.v, c.autoKier);

    const TSRKSklad& q = P(n);
    EXPECT_EQ(q.vPolec, c.vPolec);
    EXPECT_EQ(q.tPolec, c.tPolec);
    EXPECT_EQ(q.kier, c.kierPo);
    EXPECT_EQ(q.tPotwRadio, c.tPotwRadio);
    EXPECT_FALSE(q.manewr);
    EXPECT_TRUE(q.ruszono);
    EXPECT_TRUE(q.minp);
    EXPECT_EQ(q.stopr, -15000);
    EXPECT_EQ(q.pstopT, 0);
    EXPECT_EQ(q.pstopP, 0);
    EXPECT_EQ(q.nakazj, 0);
    EXPECT_EQ(q.dykt, 0);
    ASSERT_EQ(q.postoj.size(), 1u);
    EXPECT_EQ(q.postoj[0].kmPostoju, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, CommandsStartStopRusz,
    ::testing::Values(
        // Relative to the direction of travel.
        PrzypadekRuszenia{"wzgl_wstecz", false, -40.0f, -1, 0.0f, 0.0f, 0.0f, false, 40.0f, 7999, 1, 5000},
        PrzypadekRuszenia{"wzgl_naprzod", false, 40.0f, -1, 0.0f, 0.0f, 0.0f, false, -40.0f, 7999, -1, 5000},
        PrzypadekRuszenia{"wzgl_bez_kier", false, -40.0f, 0, 0.0f, 0.0f, 0.0f, false, -40.0f, 7999, -1, 5000},
        // A pending speed is only raised, keeping its sign.
        PrzypadekRuszenia{"auto_szybsza", true, 40.0f, 1, -60.0f, 0.0f, 0.0f, false, -60.0f, 7999, -1, 5000},
        PrzypadekRuszenia{"auto_wolniejsza", true, 40.0f, 1, -30.0f, 0.0f, 0.0f, false, -40.0f, 7999, -1, 5000},
        PrzypadekRuszenia{"auto_dodatnia", true, -40.0f, 1, 30.0f, 0.0f, 0.0f, false, 40.0f, 7999, 1, 5000},
        // A set speed likewise; one that is not raised arms nothing.
        PrzypadekRuszenia{"auto_zadana", true, 40.0f, 1, 0.0f, -20.0f, -20.0f, false, -40.0f, 7999, 1, 5000},
        PrzypadekRuszenia{"auto_zadana_wieksza", true, 40.0f, 1, 0.0f, 50.0f, 50.0f, false, 0.0f, -1, 1, 3001},
        // Without delays: 1000 ms, and the confirmation still 3 to 5 s.
        PrzypadekRuszenia{"bez_opozn", false, 40.0f, 1, 0.0f, 0.0f, 0.0f, true, 40.0f, 1000, 1, 3001}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(CommandsStartStop, RuszDrawsInRange)
{
    TLosowanie los(Najmniejszy);
    const int32_t n = Dodaj(Pociag({Lok}, 2, 100.0));
    m.RuszPoc(n, true, 40.0f, false);
    EXPECT_EQ(P(n).tPolec, 6000);
    EXPECT_EQ(P(n).tPotwRadio, 5000);
    EXPECT_EQ(los.Granice, (std::vector<int32_t>{2000, 2000}));

    // Without radio no confirmation is armed.
    const int32_t k = Dodaj(Pociag({Lok}, 2, 100.0));
    m.RuszPoc(k, false, 40.0f, false);
    EXPECT_EQ(P(k).tPotwRadio, 0);
}

TEST_F(CommandsStartStop, RuszReleasesAWaitingWrittenOrderOnly)
{
    TLosowanie los;
    TSRKSklad p = Pociag({Lok}, 2, 100.0);
    p.rcount = -4000;
    p.manewr = true;
    p.nakazj = 30;
    p.postoj = {Postoj(2.0f, 40.0f)};
    const int32_t n = Dodaj(p);
    m.RuszPoc(n, true, 40.0f, true);
    const TSRKSklad& q = P(n);
    EXPECT_EQ(q.rcount, 4000);
    EXPECT_EQ(q.vPolec, 0.0f);
    EXPECT_EQ(q.tPolec, -1);
    EXPECT_TRUE(q.manewr);
    EXPECT_FALSE(q.ruszono);
    EXPECT_EQ(q.nakazj, 0);
    EXPECT_EQ(q.postoj.size(), 1u);
    // The driver still confirms on the radio: 6000 - 1000 - 1999.
    EXPECT_EQ(q.tPotwRadio, 3001);
}

// ---- RuszPoc choosing the direction of a standing train ----

struct PrzypadekKierunku {
    const char* nazwa;
    double tPrzod;      // first axle's place on a 1000 m track
    float sygnal;       // a signal's distance ahead of the first axle, 0 none
    int16_t kodSygnalu;
    std::string rozS;   // signals the train may pass
    int8_t kier;
    bool manewr;
    bool lokNaPrzodzie;  // the traction leads; else it is at the rear
    float vPolec;
};

class CommandsStartStopKierunek : public CommandsStartStop,
                                  public ::testing::WithParamInterface<PrzypadekKierunku> {};

TEST_P(CommandsStartStopKierunek, ChoosesTheDirection)
{
    const auto& c = GetParam();
    TLosowanie los;
    constexpr double L = 1000.0;
    DodajProstyTor(m, L);
    if (c.sygnal > 0.0f)
        DodajSygnalSw(m, 0, static_cast<float>(c.tPrzod + c.sygnal / L), false, "S1", c.kodSygnalu);
    std::vector<TSRKPocGrupa> grupy = c.lokNaPrzodzie ? std::vector<TSRKPocGrupa>{Lok, Wagony}
                                                      : std::vector<TSRKPocGrupa>{Wagony, Lok};
    TSRKSklad p = PociagNaTorze(0, L, c.tPrzod, false, grupy);
    p.kier = c.kier;
    p.manewr = c.manewr;
    p.RozS = c.rozS;
    const int32_t n = Dodaj(p);

    m.RuszPoc(n, false, 40.0f, true);

    EXPECT_EQ(P(n).vPolec, c.vPolec);
    EXPECT_EQ(P(n).kier, c.vPolec > 0.0f ? 1 : -1);
    EXPECT_EQ(P(n).tPolec, 7999);
}

// The train's end axles are 35 m apart; tPrzod 0.5 leaves 500 m of track
// ahead of it and 465 m behind, 0.95 50 m ahead and 915 m behind, 0.085
// 915 m ahead and 50 m behind, 0.4 600 m ahead and 365 m behind.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, CommandsStartStopKierunek,
    ::testing::Values(
        // A proceed signal ahead and none behind: forward, against kier.
        PrzypadekKierunku{"sygnal_przed", 0.5, 300.0f, 100, "", -1, false, true, 40.0f},
        // A stop signal ahead counts only when an order lets it be passed.
        PrzypadekKierunku{"stoj_przed", 0.5, 300.0f, 0, "", 0, false, false, -40.0f},
        PrzypadekKierunku{"stoj_przed_rozkaz", 0.5, 300.0f, 0, ",s1,", 0, false, false, 40.0f},
        // Free track far ahead and little behind; and the other way round.
        PrzypadekKierunku{"wolny_przod", 0.085, 0.0f, 0, "", -1, false, false, 40.0f},
        PrzypadekKierunku{"wolny_tyl", 0.95, 0.0f, 0, "", 1, false, true, -40.0f},
        // Undecided: a train keeps its direction of travel...
        PrzypadekKierunku{"kier_zostaje", 0.4, 0.0f, 0, "", -1, false, true, -40.0f},
        // ... unless shunting: then the traction decides.
        PrzypadekKierunku{"manewr_lok_przod", 0.4, 0.0f, 0, "", -1, true, true, 40.0f},
        PrzypadekKierunku{"manewr_lok_tyl", 0.4, 0.0f, 0, "", 1, true, false, -40.0f},
        // Without a direction the traction decides, also with a granted
        // signal list that names nothing near the train.
        PrzypadekKierunku{"bez_kier_rozkaz", 0.4, 0.0f, 0, ",S1,", 0, false, true, 40.0f}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(CommandsStartStop, DirectionOfEqualTractionFollowsTheFreeTrack)
{
    TLosowanie los;
    constexpr double L = 1000.0;
    DodajProstyTor(m, L);
    // Units at both ends; 360 m ahead, 585 m behind.
    TSRKSklad p = PociagNaTorze(0, L, 0.64, false, {Lok, Wagony, Lok});
    const int32_t n = Dodaj(p);
    m.RuszPoc(n, false, 40.0f, true);
    EXPECT_EQ(P(n).vPolec, -40.0f);
}

// ---- D2 "Stój" ----

TEST_F(CommandsStartStop, ZatrzymajStopsAlsoADerailedTrain)
{
    struct {
        bool bezOpozn;
        bool najmniejszy;
        int32_t tPolec;
        uint16_t tPotwRadio;
    } const przypadki[] = {{false, false, 1999, 3999}, {false, true, 1000, 3000}, {true, false, 500, 3999}};
    for (const auto& c : przypadki) {
        TLosowanie los;
        if (c.najmniejszy) los.Ustaw(Najmniejszy);
        m.BezOpozn = c.bezOpozn;
        TSRKSklad p = Pociag({Lok}, 2, 100.0);
        p.wykolejony = true;
        p.v = 30.0f;
        p.vZad = 30.0f;
        p.vPolec = 50.0f;
        p.minS1 = "Tm2";
        p.postoj = {Postoj(2.0f, 40.0f), Postoj(5.0f, 0.0f)};
        const int32_t n = Dodaj(p);
        m.ZatrzymajPoc(n, true);
        const TSRKSklad& q = P(n);
        EXPECT_EQ(q.vPolec, 0.0f);
        EXPECT_EQ(q.vZad, 30.0f);
        EXPECT_EQ(q.tPolec, c.tPolec);
        EXPECT_EQ(q.tPotwRadio, c.tPotwRadio);
        EXPECT_TRUE(q.minS1.empty());
        EXPECT_EQ(q.stopr, 1000);
        EXPECT_EQ(q.postoj.size(), 1u);
    }
}

// ---- Cancelling every command ----

TEST_F(CommandsStartStop, OdwolajClearsPermissionsButKeepsTheTrainMoving)
{
    TLosowanie los;
    TSRKSklad p = Pociag({Lok}, 2, 100.0);
    p.v = 40.0f;
    p.vZad = 40.0f;
    p.vPolec = 60.0f;
    p.tPolec = 3000;
    p.minS1 = "S1";
    p.minW5 = true;
    p.RozS = ",S1,";
    p.RozSOczek = ",S2,";
    p.tekstPowt = "Rozkaz";
    p.confr = 9000;
    p.rcount = -100;
    p.nakazj = 4000;
    p.RozO = {TSRKRozO{}};
    p.postoj = {Postoj(1.0f, 0.0f)};
    p.jnr = true;
    p.dykt = -5;
    p.minp = true;
    p.minm = true;
    p.ruszono = true;
    p.tSz = 700;
    p.zaj20 = true;
    p.zaj30 = true;
    const int32_t n = Dodaj(p);

    m.OdwolajPoleceniaPoc(n, true);

    const TSRKSklad& q = P(n);
    EXPECT_EQ(q.v, 40.0f);
    EXPECT_EQ(q.vZad, 40.0f);
    EXPECT_EQ(q.vPolec, 60.0f);
    EXPECT_EQ(q.tPolec, 3000);
    EXPECT_TRUE(q.minS1.empty());
    EXPECT_FALSE(q.minW5);
    EXPECT_TRUE(q.RozS.empty());
    EXPECT_TRUE(q.RozSOczek.empty());
    EXPECT_TRUE(q.tekstPowt.empty());
    EXPECT_EQ(q.confr, 0);
    EXPECT_EQ(q.rcount, 0);
    EXPECT_EQ(q.nakazj, 0);
    EXPECT_TRUE(q.RozO.empty());
    EXPECT_TRUE(q.postoj.empty());
    EXPECT_FALSE(q.jnr);
    EXPECT_EQ(q.dykt, 0);
    EXPECT_FALSE(q.minp);
    EXPECT_FALSE(q.minm);
    EXPECT_FALSE(q.ruszono);
    EXPECT_EQ(q.tSz, 0);
    EXPECT_FALSE(q.zaj20);
    EXPECT_FALSE(q.zaj30);
    EXPECT_EQ(q.tPotwRadio, 4999);
    EXPECT_EQ(los.Granice, (std::vector<int32_t>{2000}));
}

}  // namespace

}  // namespace cmd_start_stop_test
