// The caps of the set speed, the target speed of a powered train and the
// section speed limit under a train.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/traction_support.h"
#include "tests/trains/support/trains_support.h"

namespace target_speed_test {

namespace {

using namespace traction_test;

class TargetSpeed : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWallClock([] { return EncodeDate(2026, 3, 10) + 0.3; });
        DodajOdc(m, 0.0, 2000.0);
        n = DodajPoc(m, "1234", {Grupa("EU07[vm=125]", 4, 2)}, 500.0);
        P().opoznienie = 0.5f;
    }
    void TearDown() override { SetWallClock(nullptr); }

    TSRKSklad& P() { return m.FSklady[static_cast<std::size_t>(n)]; }

    TSRK m;
    int32_t n = -1;
};

TEST_F(TargetSpeed, CapsOfTheSetSpeed)
{
    struct C {
        float vZad, vmsz;
        bool zaj20, zaj30;
        float wynik;
    };
    const C przypadki[] = {
        {-60, 20, false, false, -20}, {60, -20, false, false, 20}, {15, 20, false, false, 15},
        {60, 0, false, false, 60},    {60, 0, true, false, 20},    {-60, 0, false, true, -30},
        {60, 25, false, true, 25},    {60, 40, true, true, 20},    {0, 20, true, true, 0},
    };
    for (const C& c : przypadki) {
        P().vZad = c.vZad;
        P().vmsz = c.vmsz;
        P().zaj20 = c.zaj20;
        P().zaj30 = c.zaj30;
        m.FOgraniczVZadPoc(n);
        EXPECT_FLOAT_EQ(P().vZad, c.wynik) << c.vZad << " " << c.vmsz;
    }
}

// One reason that holds a train back or lets it go.
struct PrzypadekCelu {
    const char* opis;
    float v, vZad;
    void (*ustaw)(TSRKSklad&);
    float vT;
};

class TargetSpeedCases : public TargetSpeed, public ::testing::WithParamInterface<PrzypadekCelu> {};

TEST_P(TargetSpeedCases, TargetSpeed)
{
    const auto& c = GetParam();
    P().v = c.v;
    P().vZad = c.vZad;
    if (c.ustaw != nullptr) c.ustaw(P());
    EXPECT_FLOAT_EQ(m.FPredkoscDocelowaPoc(n), c.vT);
}

INSTANTIATE_TEST_SUITE_P(
    Powody, TargetSpeedCases,
    ::testing::Values(
        PrzypadekCelu{"free", 0, 60, nullptr, 60},
        PrzypadekCelu{"maxSpeed", 100, 200, nullptr, 125},
        PrzypadekCelu{"maxSpeedBack", -100, -200, nullptr, -125},
        PrzypadekCelu{"brakeTest", 0, 60, [](TSRKSklad& p) { p.probaHam = 29999; }, 0},
        PrzypadekCelu{"brakeTestMoving", 10, 60, [](TSRKSklad& p) { p.probaHam = 0; }, 60},
        PrzypadekCelu{"brakeTestShunting", 0, 60,
                      [](TSRKSklad& p) {
                          p.probaHam = 0;
                          p.manewr = true;
                      },
                      60},
        PrzypadekCelu{"afterCoupling", 0, 60,
                      [](TSRKSklad& p) {
                          p.manewr = true;
                          p.tPoPolaczeniu = 100;
                      },
                      0},
        PrzypadekCelu{"stop", 30, 60, [](TSRKSklad& p) { p.STOP = true; }, 0},
        PrzypadekCelu{"couplingStanding", 0, 60, [](TSRKSklad& p) { p.sprzegi = {0, -500}; }, 0},
        PrzypadekCelu{"couplingMoving", 5, 60, [](TSRKSklad& p) { p.sprzegi = {0, -500}; }, 60},
        PrzypadekCelu{"unmanned", 30, 60, [](TSRKSklad& p) { p.aktywnosc = 14999; }, 0},
        PrzypadekCelu{"cabTurning", 30, 60, [](TSRKSklad& p) { p.wskk = 2999; }, 0},
        PrzypadekCelu{"shuntIndicator", 30, 60, [](TSRKSklad& p) { p.wskm = -2999; }, 0},
        PrzypadekCelu{"shuntIndicatorUp", 30, 60, [](TSRKSklad& p) { p.wskm = 3000; }, 60},
        // (40, 300 m) ahead at 80 km/h: (22.2^2 - 11.1^2) / 1 = 370, 380 > 300.
        PrzypadekCelu{"restrictionReached", 80, 100, [](TSRKSklad& p) { p.vogr = {{40, 300}}; }, 40},
        PrzypadekCelu{"restrictionFar", 80, 100, [](TSRKSklad& p) { p.vogr = {{40, 381}}; }, 100},
        PrzypadekCelu{"restrictionsLowest", -80, -100, [](TSRKSklad& p) { p.vogr = {{60, 100}, {30, 200}, {10, 5000}}; },
                      -30}),
    [](const auto& przypadek) { return std::string(przypadek.param.opis); });

TEST_F(TargetSpeed, ShuntingNumberWaitsAndAsksForItsNumberOnce)
{
    P().nazwa = "m-12";
    P().vZad = 60;
    EXPECT_EQ(m.FPredkoscDocelowaPoc(n), 0.0f);
    EXPECT_EQ(P().tWprNumer, 5000);
    P().tWprNumer = 4000;
    EXPECT_EQ(m.FPredkoscDocelowaPoc(n), 0.0f);
    EXPECT_EQ(P().tWprNumer, 4000);
    // Running as a shunting movement it goes, and is not asked.
    P().manewr = true;
    P().tWprNumer = 0;
    EXPECT_EQ(m.FPredkoscDocelowaPoc(n), 60.0f);
    EXPECT_EQ(P().tWprNumer, 0);
}

// Written orders: a train of 4 axles (20 m) at km positions around an order
// from km 10.0 to 10.5 at 60 km/h.
struct PrzypadekRozO {
    const char* opis;
    float v, km;
    bool kmKier, czolo;
    float kmOd, kmDo;
    bool stosuje;
    float kmOdPo, kmDoPo;  // the ends after ordering
};

class TargetSpeedOrders : public TargetSpeed, public ::testing::WithParamInterface<PrzypadekRozO> {};

TEST_P(TargetSpeedOrders, WrittenOrderApplies)
{
    const auto& c = GetParam();
    P().v = c.v;
    P().vZad = c.v > 0 ? 100.0f : -100.0f;
    P().km = c.km;
    P().kmKier = c.kmKier;
    TSRKRozO r;
    r.kmOd = c.kmOd;
    r.kmDo = c.kmDo;
    r.vOgr = 60;
    r.rodzajRozO = c.czolo;
    r.wZasiegu = true;
    P().RozO = {r};
    const float vT = m.FPredkoscDocelowaPoc(n);
    EXPECT_FLOAT_EQ(vT, c.stosuje ? (c.v > 0 ? 60.0f : -60.0f) : (c.v > 0 ? 100.0f : -100.0f));
    EXPECT_EQ(P().RozO[0].wZasiegu, c.stosuje);
    EXPECT_EQ(P().RozO[0].bylWZasiegu, c.stosuje);
    EXPECT_FLOAT_EQ(P().RozO[0].kmOd, c.kmOdPo);
    EXPECT_FLOAT_EQ(P().RozO[0].kmDo, c.kmDoPo);
}

// At 100 km/h braking to 60 takes (27.78^2 - 16.67^2) / 1 = 493.8 m, so an
// order is taken from 0.504 km before its start.
INSTANTIATE_TEST_SUITE_P(
    Rozkazy, TargetSpeedOrders,
    ::testing::Values(
        PrzypadekRozO{"risingBefore", 100, 9.49f, false, false, 10.0f, 10.5f, false, 10.0f, 10.5f},
        PrzypadekRozO{"risingBraking", 100, 9.51f, false, false, 10.5f, 10.0f, true, 10.0f, 10.5f},
        PrzypadekRozO{"risingInside", 100, 10.2f, false, false, 10.0f, 10.5f, true, 10.0f, 10.5f},
        PrzypadekRozO{"risingHeadPast", 100, 10.51f, false, true, 10.0f, 10.5f, false, 10.0f, 10.5f},
        PrzypadekRozO{"risingTailInside", 100, 10.51f, false, false, 10.0f, 10.5f, true, 10.0f, 10.5f},
        PrzypadekRozO{"risingTailPast", 100, 10.521f, false, false, 10.0f, 10.5f, false, 10.0f, 10.5f},
        PrzypadekRozO{"fallingBraking", 100, 10.99f, true, false, 10.0f, 10.5f, true, 10.5f, 10.0f},
        PrzypadekRozO{"fallingTailInside", 100, 9.99f, true, false, 10.5f, 10.0f, true, 10.5f, 10.0f},
        PrzypadekRozO{"fallingHeadPast", 100, 9.99f, true, true, 10.5f, 10.0f, false, 10.5f, 10.0f},
        // Backwards: the last axle leads, 20 m from the first.
        PrzypadekRozO{"backKmRisingLeadPast", -100, 10.49f, true, true, 10.5f, 10.0f, false, 10.0f, 10.5f},
        PrzypadekRozO{"backKmRisingBraking", -100, 9.49f, true, false, 10.0f, 10.5f, true, 10.0f, 10.5f},
        PrzypadekRozO{"backKmRisingFirstInside", -100, 10.49f, true, false, 10.0f, 10.5f, true, 10.0f, 10.5f},
        PrzypadekRozO{"backKmFallingBraking", -100, 11.02f, false, false, 10.0f, 10.5f, true, 10.5f, 10.0f},
        PrzypadekRozO{"backKmFallingPast", -100, 9.99f, false, false, 10.0f, 10.5f, false, 10.5f, 10.0f},
        // A standing train applies no order.
        PrzypadekRozO{"standing", 0, 10.2f, false, false, 10.0f, 10.5f, false, 10.0f, 10.5f}),
    [](const auto& przypadek) { return std::string(przypadek.param.opis); });

TEST_F(TargetSpeed, OrderAtZeroClearsTheSetSpeedAndNoKmIgnoresOrders)
{
    P().v = 30;
    P().vZad = 60;
    P().km = 10.2f;
    TSRKRozO r;
    r.kmOd = 10.0f;
    r.kmDo = 10.5f;
    r.vOgr = 0;
    P().RozO = {r};
    EXPECT_EQ(m.FPredkoscDocelowaPoc(n), 0.0f);
    EXPECT_EQ(P().vZad, 0.0f);

    P().vZad = 60;
    P().km = -100.0f;
    P().RozO[0].vOgr = 20;
    EXPECT_EQ(m.FPredkoscDocelowaPoc(n), 60.0f);
    EXPECT_EQ(P().vZad, 60.0f);
}

TEST_F(TargetSpeed, TimedStopsArmAndClearTheSetSpeed)
{
    P().v = 36;  // 10 m/s: 100 m = 0.1 km to stop
    P().vZad = 40;
    P().km = 5.0f;
    P().tPolec = 3000;
    P().vPolec = 20;
    TSRKPostoj a;
    a.kmPostoju = 5.05f;
    a.czasPostoju = 2;
    TSRKPostoj b;
    b.kmPostoju = 5.08f;
    b.czasPostoju = -1;
    TSRKPostoj daleko;
    daleko.kmPostoju = 5.5f;
    TSRKPostoj zrobiony;
    zrobiony.kmPostoju = -100.0f;
    P().postoj = {a, b, daleko, zrobiony};
    EXPECT_FLOAT_EQ(m.FPredkoscDocelowaPoc(n), 40.0f);
    EXPECT_FLOAT_EQ(P().postoj[0].vWznowienia, 40.0f);
    // Reached in the same substep: armed with the cleared set speed.
    EXPECT_FLOAT_EQ(P().postoj[1].vWznowienia, 0.0f);
    EXPECT_FLOAT_EQ(P().postoj[1].czasPostoju, 1.0f);
    EXPECT_FLOAT_EQ(P().postoj[2].vWznowienia, 0.0f);
    EXPECT_EQ(P().vZad, 0.0f);
    EXPECT_EQ(P().vPolec, 0.0f);
    EXPECT_EQ(P().tPolec, -1);

    // A stop of negative time records the reversed speed.
    P().vZad = 40;
    P().postoj = {b};
    m.FPredkoscDocelowaPoc(n);
    EXPECT_FLOAT_EQ(P().postoj[0].vWznowienia, -40.0f);
    EXPECT_FLOAT_EQ(P().postoj[0].czasPostoju, 1.0f);

    // Past the stop by more than 50 m, or with a zero set speed: nothing.
    P().vZad = 40;
    P().km = 5.2f;
    P().postoj = {a};
    m.FPredkoscDocelowaPoc(n);
    EXPECT_FLOAT_EQ(P().postoj[0].vWznowienia, 0.0f);
    EXPECT_EQ(P().vZad, 40.0f);
}

TEST_F(TargetSpeed, TimedStopsByDirection)
{
    struct C {
        float v, km;
        bool kmKier;
        bool zatrzymuje;
    };
    // Stop at km 5.0; 36 km/h brakes in 0.1 km; the train is 0.02 km long.
    const C przypadki[] = {
        {36, 4.91f, false, true},   {36, 4.89f, false, false}, {36, 5.04f, false, true},  {36, 5.06f, false, false},
        {36, 5.09f, true, true},    {36, 5.11f, true, false},  {36, 4.96f, true, true},   {36, 4.94f, true, false},
        {-36, 4.89f, true, true},   {-36, 4.87f, true, false}, {-36, 5.02f, true, true},  {-36, 5.04f, true, false},
        {-36, 5.11f, false, true},  {-36, 5.13f, false, false}, {-36, 4.98f, false, true}, {-36, 4.96f, false, false},
    };
    for (const C& c : przypadki) {
        TSRKPostoj s;
        s.kmPostoju = 5.0f;
        s.czasPostoju = 1;
        P().postoj = {s};
        P().v = c.v;
        P().vZad = c.v;
        P().km = c.km;
        P().kmKier = c.kmKier;
        m.FPredkoscDocelowaPoc(n);
        EXPECT_EQ(P().vZad == 0.0f, c.zatrzymuje) << c.v << " " << c.km << " " << c.kmKier;
    }
}

// Section limits: two pieces with speed-limit sections over them.
// A speed-limited section of limit v over the whole of piece odc of m
// (czolo: for the head only; jednokier: one way, the way odwr gives).
int32_t DodajSekcje(TSRK& m, int32_t odc, int32_t v, bool czolo, bool jednokier = false, bool odwr = false)
{
    auto s = std::make_unique<TSRKSekc>();
    s->Nazwa = "s" + std::to_string(m.FSekc.size());
    s->Typ = "vogr";
    s->VOgr = v;
    s->Czolo = czolo;
    s->Jednokier = jednokier;
    TSRKSekcSegm g;
    g.Od.Nr = static_cast<int16_t>(odc);
    g.Od.Rodzaj = 1;
    g.Od.T = 0.0f;
    g.Od.Odwr = odwr;
    g.Do = g.Od;
    g.Do.T = 1.0f;
    s->Segm.push_back(g);
    m.FSekc.push_back(std::move(s));
    const auto nr = static_cast<int32_t>(m.FSekc.size()) - 1;
    m.FOdc[static_cast<std::size_t>(odc)]->Sekcje.push_back(nr);
    return nr;
}

class SectionLimit : public TargetSpeed {
protected:
    // A "vogr" section over the whole of piece odc.
    int32_t Sekcja(int32_t odc, int32_t v, bool czolo, bool jednokier, bool odwr = false)
    {
        return DodajSekcje(m, odc, v, czolo, jednokier, odwr);
    }

    void SetUp() override
    {
        SetWallClock([] { return EncodeDate(2026, 3, 10) + 0.3; });
        DodajOdc(m, 0.0, 500.0);
        DodajOdc(m, 500.0, 500.0);
        n = DodajPoc(m, "1234", {Grupa("EU07", 4, 2)}, 510.0);  // axles at 510, 505 | 500, 495
        P().v = 40;
    }
};

TEST_F(SectionLimit, LeadingAxleAndWholeTrain)
{
    EXPECT_EQ(m.FOgrSekcjiPoc(n), 0);
    // A whole-train section behind the head still holds.
    Sekcja(0, 60, false, false);
    EXPECT_EQ(m.FOgrSekcjiPoc(n), 60);
    // A lower head-only section under the head wins.
    Sekcja(1, 30, true, false);
    EXPECT_EQ(m.FOgrSekcjiPoc(n), 30);
    // Running backwards the last axle leads: the head-only section under the
    // first axle no longer holds.
    P().v = -40;
    EXPECT_EQ(m.FOgrSekcjiPoc(n), 60);
    // Standing or inactive: none.
    P().v = 0;
    EXPECT_EQ(m.FOgrSekcjiPoc(n), 0);
    P().v = 40;
    P().tryb = 1;
    EXPECT_EQ(m.FOgrSekcjiPoc(n), 0);
}

TEST_F(SectionLimit, HeadOnlyBehindDoesNotHold)
{
    Sekcja(0, 20, true, false);
    EXPECT_EQ(m.FOgrSekcjiPoc(n), 0);
    // Zero limits are not limits.
    Sekcja(1, 0, false, false);
    EXPECT_EQ(m.FOgrSekcjiPoc(n), 0);
}

TEST_F(SectionLimit, OneDirectionSections)
{
    // Segment flag equal to the axles' reversed flag (false): forward yes.
    Sekcja(1, 50, true, true, false);
    EXPECT_EQ(m.FOgrSekcjiPoc(n), 50);
    // Backwards the last axle (on piece 0) leads; a one-direction segment on
    // piece 0 counts only when its flag differs from the axle's.
    P().v = -40;
    const int32_t s = Sekcja(0, 35, true, true, false);
    EXPECT_EQ(m.FOgrSekcjiPoc(n), 0);
    m.FSekc[static_cast<std::size_t>(s)]->Segm[0].Od.Odwr = true;
    m.FSekc[static_cast<std::size_t>(s)]->Segm[0].Do.Odwr = true;
    EXPECT_EQ(m.FOgrSekcjiPoc(n), 35);
    // Forward, the flipped segment on piece 1 does not hold any more.
    m.FSekc[0]->Segm[0].Od.Odwr = true;
    m.FSekc[0]->Segm[0].Do.Odwr = true;
    P().v = 40;
    EXPECT_EQ(m.FOgrSekcjiPoc(n), 0);
}

// Within a step the sections found under a train are kept from substep to
// substep: every limit read then equals, bit for bit, the one a like model
// finds outside a step after the same moves, as the train's axles cross
// pieces in and out of sections (a piece shorter than the axles' spacing
// among them), as its wskm changes (a section for shunting moves only) and
// as a train before it in the array goes.
class SectionLimitKept : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWallClock([] { return EncodeDate(2026, 3, 10) + 0.3; });
        Zbuduj(a);
        Zbuduj(b);
    }
    void TearDown() override { SetWallClock(nullptr); }

    void Zbuduj(TSRK& m)
    {
        DodajOdc(m, 0.0, 500.0);     // 0: none
        DodajOdc(m, 500.0, 3.0);     // 1: a whole-train 40
        DodajOdc(m, 503.0, 97.0);    // 2: head-only 30
        DodajOdc(m, 600.0, 400.0);   // 3: none
        DodajOdc(m, 1000.0, 50.0);   // 4: shunting moves only, 20
        DodajOdc(m, 1050.0, 950.0);  // 5: none
        DodajSekcje(m, 1, 40, false);
        DodajSekcje(m, 2, 30, true);
        const int32_t s = DodajSekcje(m, 4, 20, false);
        m.FSekc[static_cast<std::size_t>(s)]->Man = true;
        n = DodajPoc(m, "1234", {Grupa("EU07", 4, 2)}, 480.0);
    }

    // F done to both models.
    template <class F>
    void Oba(F f)
    {
        f(a);
        f(b);
    }

    // The limit of train k read in a (within the step), which must equal b's.
    int32_t Ogr(int32_t k)
    {
        const int32_t wKroku = a.FOgrSekcjiPoc(k);
        const int32_t poza = b.FOgrSekcjiPoc(k);
        EXPECT_EQ(wKroku, poza) << "train " << k << " head at " << b.FSklady[static_cast<std::size_t>(k)].osie[0].x;
        return poza;
    }

    TSRK a;  // run within a step
    TSRK b;  // outside one
    int32_t n = -1;
};

TEST_F(SectionLimitKept, FollowsTheAxlesAcrossPieces)
{
    // The train runs forward over all the pieces, then back, in moves of
    // 1.7 m; the limits seen on the way show that every section was met.
    std::vector<int32_t> widziane;
    const auto ogr = [&] {
        const int32_t o = Ogr(n);
        if (widziane.empty() || widziane.back() != o) widziane.push_back(o);
    };
    const auto jedz = [&](float v, int32_t ruchy) {
        Oba([&](TSRK& m) { m.FSklady[static_cast<std::size_t>(n)].v = v; });
        for (int32_t k = 0; k < ruchy; ++k) {
            Oba([&](TSRK& m) { m.FPrzesunOsie(n, 0, v > 0.0f ? 1.7f : -1.7f, v > 0.0f, false); });
            ogr();
        }
    };
    const auto wskm = [&](int16_t w) {
        Oba([&](TSRK& m) { m.FSklady[static_cast<std::size_t>(n)].wskm = w; });
        ogr();
    };
    trains_test::WKroku(a, [&] {
        ogr();
        jedz(40.0f, 320);  // the head at 1024 m, the whole train on the shunting section
        wskm(3000);        // which applies now
        jedz(40.0f, 5);
        wskm(-3000);
        jedz(40.0f, 55);    // the head at about 1126 m
        wskm(3000);
        jedz(-40.0f, 100);  // back over the shunting section
        wskm(-3000);
        jedz(-40.0f, 350);  // back over the short piece
    });
    // Back over the short piece its axles stand on it one at a time.
    const std::vector<int32_t> oczekiwane = {0, 40, 30, 0, 20, 0, 20, 0, 30, 40, 0, 40, 0, 40, 0, 40, 0};
    EXPECT_EQ(widziane, oczekiwane);
}

TEST_F(SectionLimitKept, ATrainBeforeItGoes)
{
    // A second train stands in the head-only section; the first (on no
    // section) leaves within the step and the second takes its index.
    int32_t n2 = -1;
    Oba([&](TSRK& m) {
        n2 = DodajPoc(m, "5678", {Grupa("EU07", 4, 2)}, 560.0);
        m.FSklady[static_cast<std::size_t>(n)].v = 40.0f;
        m.FSklady[static_cast<std::size_t>(n2)].v = 40.0f;
    });
    trains_test::WKroku(a, [&] {
        EXPECT_EQ(Ogr(n), 0);
        EXPECT_EQ(Ogr(n2), 30);
        Oba([&](TSRK& m) { m.UsunPoc(n); });
        ASSERT_EQ(a.FSklady.size(), 1u);
        EXPECT_EQ(Ogr(0), 30);
    });
}

// Several sections under the train, their limits in every order: the lowest
// of those the leading axle stands in and of the whole-train ones any axle
// stands in, whatever comes first.
TEST_F(SectionLimit, TheLowestOfSeveralInAnyOrder)
{
    struct S {
        int32_t odc;
        int32_t v;
        bool czolo;
    };
    struct Przypadek {
        std::vector<S> sekcje;
        int32_t wynik;
    };
    const Przypadek przypadki[] = {
        {{{1, 50, true}, {1, 30, true}, {1, 40, true}}, 30},
        {{{1, 30, true}, {1, 50, true}, {1, 40, true}}, 30},
        {{{0, 60, false}, {0, 35, false}, {1, 70, true}}, 35},
        {{{1, 70, true}, {0, 60, false}, {0, 35, false}}, 35},
        {{{1, 20, true}, {0, 60, false}, {0, 35, false}}, 20},
        {{{0, 50, false}, {0, 30, false}, {0, 40, false}}, 30},
        {{{0, 40, false}, {1, 45, false}, {0, 50, false}}, 40},
        {{{0, 10, true}, {1, 25, false}}, 25},
        {{{0, 10, true}, {0, 25, false}, {1, 15, true}}, 15},
    };
    for (const Przypadek& c : przypadki) {
        m.FSekc.clear();
        for (auto& o : m.FOdc) o->Sekcje.clear();
        for (const S& x : c.sekcje) Sekcja(x.odc, x.v, x.czolo, false);
        EXPECT_EQ(m.FOgrSekcjiPoc(n), c.wynik) << "case " << (&c - przypadki);
    }
}

// A target of zero under a limit ahead in reach or a section limit comes out
// as +0 whatever its sign (a limit takes the sign of zero, which is none);
// without a limit a -0 stays.
TEST_F(SectionLimit, AZeroTargetUnderALimitIsPlusZero)
{
    const auto bity = [](float x) { return std::bit_cast<uint32_t>(x); };
    for (const float vZad : {0.0f, -0.0f}) {
        m.FSekc.clear();
        for (auto& o : m.FOdc) o->Sekcje.clear();
        P().vogr.clear();
        P().vZad = vZad;
        EXPECT_EQ(bity(m.FPredkoscDocelowaPoc(n)), bity(vZad));
        P().vogr = {{10.0f, 5.0f}};
        EXPECT_EQ(bity(m.FPredkoscDocelowaPoc(n)), bity(0.0f)) << "a limit ahead, " << vZad;
        P().vogr.clear();
        Sekcja(1, 30, false, false);
        EXPECT_EQ(bity(m.FPredkoscDocelowaPoc(n)), bity(0.0f)) << "a section limit, " << vZad;
    }
}

TEST_F(SectionLimit, TargetSpeedTakesTheSectionLimit)
{
    Sekcja(1, 30, false, false);
    P().vZad = 80;
    EXPECT_FLOAT_EQ(m.FPredkoscDocelowaPoc(n), 30.0f);
    P().v = -40;
    P().vZad = -80;
    EXPECT_FLOAT_EQ(m.FPredkoscDocelowaPoc(n), -30.0f);
}

}  // namespace

}  // namespace target_speed_test
