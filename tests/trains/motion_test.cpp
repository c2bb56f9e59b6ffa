// Movement of a train along the track: the run of a substep in pieces of at
// most 5 m, the axle order, the distance correction, the axle spacing check,
// the joints through which a train runs out, the counting of axles into
// axle-counter sections, and a run over the demo post.

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/types.h"
#include "station/srk.h"
#include "tests/trains/support/motion_support.h"

namespace motion_test {

namespace {

using namespace motion_test;

const std::vector<std::string> KLinia = {
    "odc A 0 0 0 40 0 0 80 0 0 120 0 0 it=IA",
    "odc B 120 0 0 160 0 0 200 0 0 240 0 0 it=IB",
};

// ---- The run of a substep ----

struct PrzypadekBiegu {
    float V;
    int32_t Ds;
    int32_t Ruchy;  // moves of the axle
    double Droga;   // metres in all
};
void PrintTo(const PrzypadekBiegu& p, std::ostream* os) { *os << p.V << " km/h for " << p.Ds << " ms"; }


class MotionRun : public ::testing::TestWithParam<PrzypadekBiegu> {};

TEST_P(MotionRun, CutsTheRunIntoPiecesOfAtMost5m)
{
    const PrzypadekBiegu& p = GetParam();
    TSRK m;
    Wczytaj(m, KLinia);
    const int32_t n = Pociag(m, 0, 60, 1, false, 2, p.V);
    TSRKSklad& s = m.FSklady[0];
    s.km = 10.0f;
    s.aacc = 1.0f;
    s.aOpor = 1.0f;
    // Off the track every move of the axle draws one random turn (0 here).
    TSRKOs& o = Os(m, n, 0);
    o.Rodzaj = 0;
    o.T = -1.0f;
    o.kurs = 0.0;
    LosowanieZListy los({10});
    m.FRuchPoc(n, p.Ds);
    EXPECT_EQ(static_cast<int32_t>(los.Granice.size()), p.Ruchy);
    EXPECT_NEAR(o.x, 60.0 + p.Droga, 1e-4);
    EXPECT_EQ(s.kier, p.V > 0.0f ? 1 : (p.V < 0.0f ? -1 : 1));
    EXPECT_NEAR(s.km, 10.0 + p.Droga / 1000.0, 1e-5);
    EXPECT_EQ(s.aacc, 0.0f);
    EXPECT_EQ(s.aOpor, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Motion, MotionRun,
                         ::testing::Values(PrzypadekBiegu{60.0f, 300, 1, 5.0},     // exactly 5 m: one move
                                           PrzypadekBiegu{60.12f, 300, 2, 5.01},   // 2 x 2.505 m
                                           PrzypadekBiegu{160.0f, 300, 3, 13.3333}, // 3 x 4.444 m
                                           PrzypadekBiegu{-60.0f, 300, 1, -5.0},
                                           PrzypadekBiegu{-90.0f, 300, 2, -7.5},
                                           PrzypadekBiegu{0.0f, 300, 1, 0.0}));

TEST(Motion, KilometresFallWhenTheirDirectionIsReversed)
{
    TSRK m;
    Wczytaj(m, KLinia);
    const int32_t n = Pociag(m, 0, 60, 2, false, 2, 36.0f);
    m.FSklady[0].km = 5.0f;
    m.FSklady[0].kmKier = true;
    m.FRuchPoc(n, 300);
    EXPECT_NEAR(m.FSklady[0].km, 5.0 - 0.003, 1e-5);
    EXPECT_NEAR(Metry(m, Os(m, n, 0)), 63.0, 1e-3);
    EXPECT_NEAR(Metry(m, Os(m, n, 1)), 58.0, 1e-3);
}

TEST(Motion, AxlesMoveFromTheHeadForwardsAndFromTheTailBackwards)
{
    for (const float v : {36.0f, -36.0f}) {
        SCOPED_TRACE(v);
        TSRK m;
        Wczytaj(m, KLinia);
        // Sensors that only axle 0 (at 60.5) and only axle 1 (at 55.5) reach.
        for (const float t : {60.5f / 120.0f, 55.5f / 120.0f}) {
            auto ct = std::make_unique<TSRKCT>();
            ct->PolOdc = TSRKPolOdc{0, t, false, 1};
            m.FCT.push_back(std::move(ct));
        }
        const float start = v > 0.0f ? 58.0f : 63.0f;
        const int32_t n = Pociag(m, 0, start, 2, false, 2, v);
        std::vector<int32_t> kolejnosc;
        m.OnCzujnik = [&](TSRK*, int32_t i, float) { kolejnosc.push_back(i); };
        m.FRuchPoc(n, 300);
        EXPECT_EQ(kolejnosc, v > 0.0f ? (std::vector<int32_t>{0, 1}) : (std::vector<int32_t>{1, 0}));
    }
}

TEST(Motion, HandlersInTheMiddleOfASubstepSeeEveryAxleWhereItsPlaceIs)
{
    // Three moves of 4.44 m: a sensor at 96 m is passed by axles 3, 4 and 5
    // in the first, second and third move, a brake shoe at 118 m is run
    // over by the head in the second, and the head enters IB in the third.
    // At each report only the axle that is moving may still stand where its
    // move began; once the moves end, none.
    TSRK m;
    Wczytaj(m, KLinia);
    auto ct = std::make_unique<TSRKCT>();
    ct->PolOdc = TSRKPolOdc{0, 96.0f / 120.0f, false, 1};
    m.FCT.push_back(std::move(ct));
    m.FPlozy.push_back(TSRKPolOdc{0, 118.0f / 120.0f, false, 1});
    const int32_t n = Pociag(m, 0, 110, 6, false, 2, 160.0f);
    for (int32_t i = 0; i < m.LiczbaIt(); ++i) m.FAktualizujIt(i, true);
    std::vector<int32_t> czujnik, sekcja, ploza;
    m.OnCzujnik = [&](TSRK*, int32_t, float) { czujnik.push_back(NieNaMiejscu(m, n)); };
    m.OnZmianaNrPl = [&](TSRK*, int32_t, int32_t) { ploza.push_back(NieNaMiejscu(m, n)); };
    m.OnZmianaIt = [&](TSRK*, int32_t, bool, bool) { sekcja.push_back(NieNaMiejscu(m, n)); };
    m.FRuchPoc(n, 300);
    EXPECT_EQ(czujnik, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(sekcja, (std::vector<int32_t>{1}));
    EXPECT_EQ(ploza, (std::vector<int32_t>{0}));
    EXPECT_TRUE(m.FPlozy.empty());
    EXPECT_EQ(NieNaMiejscu(m, n), 0);
    EXPECT_NEAR(Metry(m, Os(m, n, 5)), 85.0 + 160.0 / 12.0, 1e-3);
}

// An axle that leaves the track in the middle of a substep's moves goes on
// from where it stood: from the dead end's point, or from the place where it
// met the derailer, turned by it. Three moves of 4.44 m; no random turn.
struct PrzypadekWykolejenia {
    const char* Opis;
    std::vector<std::string> Dodatek;  // lines added to the line of A and B
    int32_t Odc;
    double Metry;  // the first axle's start on piece Odc
    double X0, Y0, X1, Y1;  // both axles after the substep
};
void PrintTo(const PrzypadekWykolejenia& p, std::ostream* os) { *os << p.Opis; }

class MotionDerailing : public ::testing::TestWithParam<PrzypadekWykolejenia> {};

TEST_P(MotionDerailing, AnAxleLeavingTheTrackMidSubstepGoesOnFromWhereItStood)
{
    const PrzypadekWykolejenia& p = GetParam();
    std::vector<std::string> l = KLinia;
    l.insert(l.end(), p.Dodatek.begin(), p.Dodatek.end());
    TSRK m;
    Wczytaj(m, l);
    LosowanieZListy los({10});
    const int32_t n = Pociag(m, p.Odc, p.Metry, 2, false, 0, 160.0f);
    for (int32_t i = 0; i < m.LiczbaIt(); ++i) m.FAktualizujIt(i, true);
    m.FRuchPoc(n, 300);
    EXPECT_EQ(Os(m, n, 0).Rodzaj, 0);
    EXPECT_EQ(Os(m, n, 1).Rodzaj, 0);
    EXPECT_NEAR(Os(m, n, 0).x, p.X0, 1e-3);
    EXPECT_NEAR(Os(m, n, 0).y, p.Y0, 1e-3);
    EXPECT_NEAR(Os(m, n, 1).x, p.X1, 1e-3);
    EXPECT_NEAR(Os(m, n, 1).y, p.Y1, 1e-3);
}

// Dead end at 240 m: the head runs off in the second move (3.89 m beyond)
// and on 4.44 m, the second axle in the third (3.33 m beyond). Derailer at
// 100 m: met by the head in the second move, which it leaves from 96.44 m
// turned by 0.2 rad, and by the second axle in the third, from 95.89 m.
const double KDroga = 40.0 / 9.0;  // metres per move
INSTANTIATE_TEST_SUITE_P(
    Motion, MotionDerailing,
    ::testing::Values(PrzypadekWykolejenia{"dead end", {}, 1, 115.0, 240.0 + 3.0 * KDroga - 5.0, 0.0,
                                           240.0 + 3.0 * KDroga - 10.0, 0.0},
                      PrzypadekWykolejenia{"derailer", {"objt wk W A 100 0 typn=r"}, 0, 92.0,
                                           92.0 + KDroga + 2.0 * KDroga * std::cos(0.2), 2.0 * KDroga * std::sin(0.2),
                                           87.0 + 2.0 * KDroga + KDroga * std::cos(0.2), KDroga * std::sin(0.2)}));

TEST(Motion, AStandingTrainStillRefreshesItsAxles)
{
    TSRK m;
    Wczytaj(m, KLinia);
    const int32_t n = Pociag(m, 0, 60, 3, false, 2, 0.0f);
    for (auto& o : m.FSklady[0].osie) o.x = o.y = -1.0;
    m.FRuchPoc(n, 300);
    EXPECT_NEAR(Os(m, n, 0).x, 60.0, 1e-4);
    EXPECT_NEAR(Os(m, n, 2).x, 50.0, 1e-4);
    EXPECT_EQ(m.FSklady[0].kier, 1) << "unchanged at a distance of 0";
}

TEST(Motion, ACorrectionMovesTheAxlesAtTheSpeedThatCoversIt)
{
    TSRK m;
    Wczytaj(m, KLinia);
    auto ct = std::make_unique<TSRKCT>();
    ct->PolOdc = TSRKPolOdc{0, 0.5f, false, 1};
    m.FCT.push_back(std::move(ct));
    const int32_t n = Pociag(m, 0, 55, 2, false, 2, 0.0f);
    m.FSklady[0].korektaDrogi = 10.0f;
    std::vector<float> v;
    m.OnCzujnik = [&](TSRK*, int32_t, float s) { v.push_back(s); };
    m.FRuchPoc(n, 300);
    EXPECT_NEAR(Metry(m, Os(m, n, 0)), 65.0, 1e-3);
    EXPECT_NEAR(Metry(m, Os(m, n, 1)), 60.0, 1e-3);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0], 120.0f, 1e-3);
    EXPECT_EQ(m.FSklady[0].v, 0.0f);
    EXPECT_EQ(m.FSklady[0].korektaDrogi, 0.0f);
}

TEST(Motion, ACorrectionWaitsForASubstepWithTime)
{
    TSRK m;
    Wczytaj(m, KLinia);
    const int32_t n = Pociag(m, 0, 55, 2, false, 2, 0.0f);
    m.FSklady[0].korektaDrogi = 10.0f;
    m.FRuchPoc(n, 0);
    EXPECT_NEAR(Metry(m, Os(m, n, 0)), 55.0, 1e-3);
    EXPECT_EQ(m.FSklady[0].korektaDrogi, 10.0f);
    EXPECT_TRUE(std::isfinite(m.FSklady[0].v));
}

// ---- The plain moves of a train's axles ----

// A substep of FRuchPoc moves every axle as FRuchOsi moves it on its own: the
// same places, positions and headings to the bit, the same gradient and
// brake sums, the same events. The reference runs FRuchOsi axle by axle in
// the same order, cut into the same moves.
struct PrzypadekOsi {
    const char* Opis;
    double Metry;    // the first axle from the start of A
    int32_t Liczba;  // axles
    bool Odwr;
    uint8_t Tryb;
    float V;
    void (*Przygotuj)(TSRK&);
};
void PrintTo(const PrzypadekOsi& p, std::ostream* os) { *os << p.Opis; }

class MotionAxles : public ::testing::TestWithParam<PrzypadekOsi> {};

// What a move leaves behind: every axle's record bit for bit, the train's
// sums and mode, the section counts, the brake shoes and the sensor reports.
struct TSladRuchu {
    std::vector<uint64_t> Bity;
    std::vector<int32_t> Zdarzenia;
    bool operator==(const TSladRuchu&) const = default;
};

uint64_t Bity(double v) { return std::bit_cast<uint64_t>(v); }
uint64_t Bity(float v) { return std::bit_cast<uint32_t>(v); }

TSladRuchu Slad(const TSRK& m, int32_t n, const std::vector<int32_t>& Czujniki)
{
    TSladRuchu s;
    const TSRKSklad& p = m.FSklady[static_cast<std::size_t>(n)];
    for (const TSRKOs& o : p.osie) {
        s.Bity.insert(s.Bity.end(), {static_cast<uint64_t>(o.Nr), o.Rodzaj, o.Odwr, Bity(o.T), Bity(o.x), Bity(o.y),
                                     Bity(o.kurs), Bity(o.kursRys), static_cast<uint64_t>(o.poziom)});
    }
    s.Bity.insert(s.Bity.end(), {Bity(p.aacc), Bity(p.aOpor), p.tryb, Bity(p.v), Bity(p.vZad),
                                 static_cast<uint64_t>(p.tW5), static_cast<uint64_t>(p.tWstrzym),
                                 static_cast<uint64_t>(p.stopr), m.FPlozy.size()});
    for (const auto& it : m.FIt) s.Zdarzenia.push_back(it->LiczbaOsi);
    s.Zdarzenia.insert(s.Zdarzenia.end(), Czujniki.begin(), Czujniki.end());
    return s;
}

// Two like models of the line, each prepared by Przygotuj and given the same
// train (as Pociag takes it), their sensor passes recorded: one moves the
// way under test, the other axle by axle.
struct TDwaModele {
    TSRK m[2];
    std::vector<int32_t> czujniki[2];
    int32_t n[2] = {};

    TDwaModele(void (*Przygotuj)(TSRK&), double Metry, int32_t Liczba, bool Odwr, int32_t Tryb, float V)
    {
        for (int32_t k = 0; k < 2; ++k) {
            m[k].UstawCzas(45000.0);
            Wczytaj(m[k], KLinia);
            Przygotuj(m[k]);
            n[k] = Pociag(m[k], 0, Metry, Liczba, Odwr, Tryb, V);
            m[k].OnCzujnik = [this, k](TSRK*, int32_t i, float) { czujniki[k].push_back(i); };
        }
    }
    TDwaModele(const TDwaModele&) = delete;
    TDwaModele& operator=(const TDwaModele&) = delete;
};

TEST_P(MotionAxles, MoveAsEachAxleMovedOnItsOwn)
{
    const PrzypadekOsi& p = GetParam();
    constexpr int32_t Ds = 300;
    LosowanieZListy los({10});
    TDwaModele dwa(p.Przygotuj, p.Metry, p.Liczba, p.Odwr, p.Tryb, p.V);
    TSRK(&m)[2] = dwa.m;
    std::vector<int32_t>(&czujniki)[2] = dwa.czujniki;
    const int32_t(&n)[2] = dwa.n;

    const TSladRuchu przed = Slad(m[0], n[0], czujniki[0]);
    m[0].FRuchPoc(n[0], Ds);

    TSRKSklad& s = m[1].FSklady[static_cast<std::size_t>(n[1])];
    s.aacc = 0.0f;
    s.aOpor = 0.0f;
    float d = static_cast<float>(Ds) * s.v / 3600.0f;
    int32_t ruchy = 1;
    if (std::fabs(d) > 5.0f) {
        ruchy = static_cast<int32_t>(std::ceil(std::fabs(d) / 5.0f));
        d = d / static_cast<float>(ruchy);
    }
    for (int32_t r = 0; r < ruchy; ++r) {
        const auto liczba = static_cast<int32_t>(s.osie.size());
        for (int32_t k = 0; k < liczba; ++k) {
            const int32_t i = d > 0.0f ? k : liczba - 1 - k;
            m[1].FRuchOsi(Os(m[1], n[1], i), n[1], i, Ds, d, true, false, false);
        }
    }

    const TSladRuchu a = Slad(m[0], n[0], czujniki[0]);
    const TSladRuchu b = Slad(m[1], n[1], czujniki[1]);
    EXPECT_EQ(a.Bity, b.Bity);
    EXPECT_EQ(a.Zdarzenia, b.Zdarzenia);
    EXPECT_NE(a.Bity, przed.Bity) << "the axles moved";
}

void NicWiecej(TSRK&) {}
void Spadek(TSRK& m) { m.FOdc[0]->PrzyspSpadku = 0.37f; }
void Luk(TSRK& m) { m.FOdc[0]->Promien = 300.0f; }
void Czujnik(TSRK& m)
{
    auto ct = std::make_unique<TSRKCT>();
    ct->PolOdc = TSRKPolOdc{0, 0.39f, false, 1};
    m.FCT.push_back(std::move(ct));
}
void Semafor(TSRK& m)
{
    auto s = std::make_unique<TSRKSygnKs>();
    s->Nazwa = s->Nazwa2 = "S1";
    s->PolOdc = TSRKPolOdc{0, 0.52f, false, 1};
    s->VMax = 60.0f;
    m.FSygnKs.push_back(std::move(s));
}
// A speed board: the driver reacts to it.
void Wskaznik(TSRK& m)
{
    auto w = std::make_unique<TSRKWsk>();
    w->Nazwa = w->Nazwa2 = "W1";
    w->Znacznik = "wW8";
    w->PolOdc = TSRKPolOdc{0, 0.52f, false, 1};
    w->KodSyg = 40;
    w->Wart1 = 40.0f;
    m.FWsk.push_back(std::move(w));
}
// The same board facing against the piece: met by a head running back.
void WskaznikWstecz(TSRK& m)
{
    Wskaznik(m);
    m.FWsk[0]->PolOdc.Odwr = true;
}
void SygnalSw(TSRK& m)
{
    auto s = std::make_unique<TSRKSygnSw>();
    s->Nazwa = s->Nazwa2 = "S2";
    s->PolOdc = TSRKPolOdc{0, 0.52f, false, 1};
    s->Typ = 30;
    s->VMax = 60.0f;
    m.FSygnSw.push_back(std::move(s));
}
// The same with the dark signals reported: the head's check may call out.
void SygnalSwZgloszenia(TSRK& m)
{
    SygnalSw(m);
    m.OnCiemny = [](TSRK*, int32_t, const std::string&) {};
}
void Ploza(TSRK& m) { m.PodlozPloz(0, 0.39f); }
void PlozaGdzieIndziej(TSRK& m) { m.PodlozPloz(1, 0.5f); }

INSTANTIATE_TEST_SUITE_P(
    Motion, MotionAxles,
    ::testing::Values(PrzypadekOsi{"along a plain piece", 60.0, 6, false, 2, 36.0f, NicWiecej},
                      PrzypadekOsi{"a train not driven", 60.0, 6, false, 0, 36.0f, NicWiecej},
                      PrzypadekOsi{"backwards, the head last", 60.0, 6, false, 2, -36.0f, NicWiecej},
                      PrzypadekOsi{"a gradient's odd shares", 60.0, 7, false, 2, 50.0f, Spadek},
                      PrzypadekOsi{"a gradient, axles facing back", 60.0, 7, true, 2, 50.0f, Spadek},
                      PrzypadekOsi{"a curve within its lowest limit", 80.0, 9, false, 2, 100.0f, Luk},
                      PrzypadekOsi{"a curve taken too fast", 80.0, 9, false, 2, 120.0f, Luk},
                      PrzypadekOsi{"into the next piece", 113.0, 5, false, 2, 60.0f, NicWiecej},
                      PrzypadekOsi{"a sensor on the piece", 60.0, 6, false, 2, 36.0f, Czujnik},
                      PrzypadekOsi{"a semaphore at stop passed by the head", 60.0, 6, false, 2, 36.0f, Semafor},
                      PrzypadekOsi{"a semaphore behind the head running back", 60.0, 6, false, 2, -36.0f, Semafor},
                      PrzypadekOsi{"a brake shoe on the piece", 60.0, 6, false, 0, 36.0f, Ploza},
                      PrzypadekOsi{"a brake shoe on another piece", 60.0, 6, false, 0, 36.0f, PlozaGdzieIndziej},
                      PrzypadekOsi{"three moves into the next piece", 110.0, 6, false, 2, 160.0f, Spadek},
                      PrzypadekOsi{"three moves along a plain piece", 60.0, 6, false, 2, 160.0f, NicWiecej},
                      PrzypadekOsi{"three moves along a gradient", 60.0, 6, false, 2, 160.0f, Spadek},
                      PrzypadekOsi{"three moves, a semaphore passed by the head", 60.0, 6, false, 2, 160.0f, Semafor},
                      PrzypadekOsi{"three moves, a semaphore beyond the head", 45.0, 6, false, 2, 160.0f, Semafor},
                      PrzypadekOsi{"three moves back along a plain piece", 100.0, 6, false, 2, -160.0f, NicWiecej},
                      PrzypadekOsi{"two moves in a curve within its limit", 80.0, 9, false, 2, 100.0f, Luk},
                      PrzypadekOsi{"three moves, off the piece in the last", 108.0, 6, false, 2, 160.0f, NicWiecej},
                      PrzypadekOsi{"three moves, a sensor met in the second", 38.0, 2, false, 0, 160.0f, Czujnik},
                      PrzypadekOsi{"a board passed by the head", 60.0, 6, false, 2, 36.0f, Wskaznik},
                      PrzypadekOsi{"three moves, a board passed by the head", 60.0, 6, false, 2, 160.0f, Wskaznik},
                      PrzypadekOsi{"three moves, a board beyond the head", 45.0, 6, false, 2, 160.0f, Wskaznik},
                      PrzypadekOsi{"a board behind the head running back", 60.0, 6, false, 2, -36.0f, Wskaznik},
                      PrzypadekOsi{"a board passed by the head running back", 90.0, 6, false, 2, -36.0f,
                                   WskaznikWstecz},
                      PrzypadekOsi{"three moves back, a board passed by the head", 95.0, 6, false, 2, -160.0f,
                                   WskaznikWstecz},
                      PrzypadekOsi{"three moves, a light signal passed by the head", 60.0, 6, false, 2, 160.0f,
                                   SygnalSw},
                      PrzypadekOsi{"three moves, a light signal passed, dark ones reported", 60.0, 6, false, 2,
                                   160.0f, SygnalSwZgloszenia}));

// A move taken from the first axle while the train runs back (as the
// distance correction takes it) has the head's axle last in the order: the
// axles before it on its piece move as usual, and the head's own move still
// checks what the head passes. The head stands at 62 m, 0.4 m before the
// board or semaphore, and the move is 1 m.
struct PrzypadekGlowyNaKoncu {
    const char* Opis;
    void (*Przygotuj)(TSRK&);
};
void PrintTo(const PrzypadekGlowyNaKoncu& p, std::ostream* os) { *os << p.Opis; }

class MotionHeadLast : public ::testing::TestWithParam<PrzypadekGlowyNaKoncu> {};

TEST_P(MotionHeadLast, MoveAsEachAxleMovedOnItsOwn)
{
    constexpr int32_t Ds = 300;
    constexpr float D = 1.0f;
    constexpr int32_t Liczba = 6;
    LosowanieZListy los({10});
    TDwaModele dwa(GetParam().Przygotuj, 87.0, Liczba, false, 2, -36.0f);
    TSRK(&m)[2] = dwa.m;
    std::vector<int32_t>(&czujniki)[2] = dwa.czujniki;
    const int32_t(&n)[2] = dwa.n;

    const TSladRuchu przed = Slad(m[0], n[0], czujniki[0]);
    m[0].FPrzesunOsie(n[0], Ds, D, true, false);
    for (int32_t i = 0; i < Liczba; ++i) m[1].FRuchOsi(Os(m[1], n[1], i), n[1], i, Ds, D, true, false, false);

    const TSladRuchu a = Slad(m[0], n[0], czujniki[0]);
    const TSladRuchu b = Slad(m[1], n[1], czujniki[1]);
    EXPECT_EQ(a.Bity, b.Bity);
    EXPECT_EQ(a.Zdarzenia, b.Zdarzenia);
    EXPECT_NE(a.Bity, przed.Bity) << "the axles moved";
}

INSTANTIATE_TEST_SUITE_P(Motion, MotionHeadLast,
                         ::testing::Values(PrzypadekGlowyNaKoncu{"nothing on the piece", NicWiecej},
                                           PrzypadekGlowyNaKoncu{"a board", Wskaznik},
                                           PrzypadekGlowyNaKoncu{"a board facing back", WskaznikWstecz},
                                           PrzypadekGlowyNaKoncu{"a semaphore at stop", Semafor}));

// Within a step a move keeps what it reads of a piece that holds while the
// layout does (no derailer or sensor on it, its boards' and signals' range);
// a change of the layout between or within the moves is seen by the next
// move as outside a step. The train runs forwards with the head's axle (on
// b, 127 m from the start of a) moved last; two moves, of 0.2 m and of 1 m,
// in one step, or in two steps, each compared bit for bit with the same
// moves made outside a step.
struct PrzypadekZmianyUkladu {
    const char* Opis;
    int32_t Zmiana;  // 0 a D1 board put down by a sensor's handler in the second move,
                     // 1 a D1 board put down between the moves, 2 a sensor put on b between two steps
};
void PrintTo(const PrzypadekZmianyUkladu& p, std::ostream* os) { *os << p.Opis; }

class MotionLayoutChanged : public ::testing::TestWithParam<PrzypadekZmianyUkladu> {};

TEST_P(MotionLayoutChanged, WithinAStepTheNextMoveSeesIt)
{
    const int32_t zmiana = GetParam().Zmiana;
    constexpr int32_t Ds = 300;
    constexpr float TD1 = 8.0f / 120.0f;  // on b, 128 m from the start of a
    LosowanieZListy los({10});
    // A sensor on a just ahead of the last axle (at 102 m): the second move
    // passes it.
    const auto czujnikNaA = [](TSRK& m) {
        auto ct = std::make_unique<TSRKCT>();
        ct->PolOdc = TSRKPolOdc{0, 102.5f / 120.0f, false, 1};
        m.FCT.push_back(std::move(ct));
    };
    TDwaModele dwa(zmiana == 0 ? +czujnikNaA : NicWiecej, 127.0, 6, false, 2, 36.0f);
    for (int32_t k = 0; k < 2; ++k) {
        TSRK& m = dwa.m[k];
        std::vector<int32_t>& czujniki = dwa.czujniki[k];
        m.OnCzujnik = [&czujniki, zmiana, TD1](TSRK* M, int32_t i, float) {
            czujniki.push_back(i);
            if (zmiana == 0) M->PostawTarczeD1(1, TD1);
        };
        const int32_t n = dwa.n[k];
        const auto ruch = [&m, n](float d) { m.FPrzesunOsie(n, Ds, d, false, false); };
        const auto zmien = [&m, zmiana, TD1] {
            if (zmiana == 1) m.PostawTarczeD1(1, TD1);
            if (zmiana == 2) {
                auto ct = std::make_unique<TSRKCT>();
                ct->PolOdc = TSRKPolOdc{1, TD1, false, 1};
                m.FCT.push_back(std::move(ct));
            }
        };
        if (k == 1) {
            ruch(0.2f);
            zmien();
            ruch(1.0f);
        } else if (zmiana == 2) {
            trains_test::WKroku(m, [&] { ruch(0.2f); });
            zmien();
            trains_test::WKroku(m, [&] { ruch(1.0f); });
        } else {
            trains_test::WKroku(m, [&] {
                ruch(0.2f);
                zmien();
                ruch(1.0f);
            });
        }
    }
    const TSladRuchu a = Slad(dwa.m[0], dwa.n[0], dwa.czujniki[0]);
    const TSladRuchu b = Slad(dwa.m[1], dwa.n[1], dwa.czujniki[1]);
    EXPECT_EQ(a.Bity, b.Bity);
    EXPECT_EQ(a.Zdarzenia, b.Zdarzenia);
    // What the change brings is met: the head reacts to the board passed
    // (a draw of its time to the radio call), the sensor on b reports.
    const TSRKSklad& p = dwa.m[0].FSklady[static_cast<std::size_t>(dwa.n[0])];
    if (zmiana == 2) {
        EXPECT_EQ(dwa.czujniki[0], std::vector<int32_t>{0});
    } else {
        EXPECT_EQ(p.tW5, 1010);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Motion, MotionLayoutChanged,
    ::testing::Values(PrzypadekZmianyUkladu{"a board put down by a sensor's handler within the move", 0},
                      PrzypadekZmianyUkladu{"a board put down between the moves", 1},
                      PrzypadekZmianyUkladu{"a sensor put on the piece between two steps", 2}));

// After a move the full way the axles that follow go on with what was read
// of the train and the layout only while that move reached no handler; a
// sensor's handler that changes the train makes them read it anew. The
// head's axle (on b) passes a sensor, the others stand on a, curved; the
// move, taken from the head, is compared bit for bit with each axle moved
// on its own.
struct PrzypadekObslugi {
    const char* Opis;
    void (*Obsluga)(TSRK&, int32_t);
};
void PrintTo(const PrzypadekObslugi& p, std::ostream* os) { *os << p.Opis; }

class MotionHandlerInAFullMove : public ::testing::TestWithParam<PrzypadekObslugi> {};

TEST_P(MotionHandlerInAFullMove, TheAxlesAfterItSeeWhatItChanged)
{
    constexpr int32_t Ds = 300;
    constexpr int32_t Liczba = 9;
    LosowanieZListy los({10});
    const auto przygotuj = [](TSRK& m) {
        Luk(m);
        auto ct = std::make_unique<TSRKCT>();
        ct->PolOdc = TSRKPolOdc{1, 2.5f / 120.0f, false, 1};
        m.FCT.push_back(std::move(ct));
        m.FSklady.shrink_to_fit();
    };
    TDwaModele dwa(+przygotuj, 122.0, Liczba, false, 2, 100.0f);
    for (int32_t k = 0; k < 2; ++k) {
        std::vector<int32_t>& czujniki = dwa.czujniki[k];
        const int32_t n = dwa.n[k];
        const auto obsluga = GetParam().Obsluga;
        dwa.m[k].OnCzujnik = [&czujniki, n, obsluga](TSRK* M, int32_t i, float) {
            czujniki.push_back(i);
            obsluga(*M, n);
        };
        dwa.m[k].FSklady.shrink_to_fit();
    }
    TSRK(&m)[2] = dwa.m;
    const int32_t(&n)[2] = dwa.n;

    const TSladRuchu przed = Slad(m[0], n[0], dwa.czujniki[0]);
    m[0].FPrzesunOsie(n[0], Ds, 1.0f, true, false);
    for (int32_t i = 0; i < Liczba; ++i) m[1].FRuchOsi(Os(m[1], n[1], i), n[1], i, Ds, 1.0f, true, false, false);

    const TSladRuchu a = Slad(m[0], n[0], dwa.czujniki[0]);
    const TSladRuchu b = Slad(m[1], n[1], dwa.czujniki[1]);
    EXPECT_EQ(a.Bity, b.Bity);
    EXPECT_EQ(a.Zdarzenia, b.Zdarzenia);
    EXPECT_NE(a.Bity, przed.Bity) << "the axles moved";
    EXPECT_EQ(dwa.czujniki[0], std::vector<int32_t>{0}) << "the head passed the sensor";
}

// Within the curve's lowest limit at 100 km/h, beyond it at 200: the middle
// axle derails.
void Przyspiesz(TSRK& m, int32_t n) { m.FSklady[static_cast<std::size_t>(n)].v = 200.0f; }
// The trains' array grows beyond its room: the train's record moves.
void DodajPociag(TSRK& m, int32_t) { m.FSklady.emplace_back(); }

INSTANTIATE_TEST_SUITE_P(
    Motion, MotionHandlerInAFullMove,
    ::testing::Values(PrzypadekObslugi{"the train sped up beyond the curve's limit", Przyspiesz},
                      PrzypadekObslugi{"a train added", DodajPociag}));

// ---- Axle spacing ----

struct PrzypadekRozstawu {
    const char* Opis;
    double Odstep;
    bool NaStyku;  // the first axle's piece carries a boundary joint
    bool Wykolei;
};
void PrintTo(const PrzypadekRozstawu& p, std::ostream* os) { *os << p.Opis; }


class MotionSpacing : public ::testing::TestWithParam<PrzypadekRozstawu> {};

TEST_P(MotionSpacing, APartedConsistLeavesTheTrack)
{
    const PrzypadekRozstawu& p = GetParam();
    TSRK m;
    const std::string odc = "odc A 0 0 0 40 0 0 80 0 0 120 0 0 it=IA";
    Wczytaj(m, {p.NaStyku ? odc + " styk=S1" : odc});
    const int32_t n = Pociag(m, 0, 60, 3, false, 2, 30.0f);
    // Axle 1 has slipped back; axles 1 and 2 stay 5 m apart.
    Os(m, n, 1).x = 60.0 - p.Odstep;
    Os(m, n, 2).x = 55.0 - p.Odstep;
    Os(m, n, 1).kurs = 0.2;
    for (int32_t i = 0; i < m.LiczbaIt(); ++i) m.FAktualizujIt(i, true);
    std::vector<bool> wolny;
    m.OnZmianaIt = [&](TSRK*, int32_t, bool w, bool) { wolny.push_back(w); };
    m.FSprawdzRozstawOsi(n);
    if (p.Wykolei) {
        EXPECT_EQ(Os(m, n, 0).Rodzaj, 0);
        EXPECT_EQ(Os(m, n, 1).Rodzaj, 0);
        EXPECT_EQ(Os(m, n, 2).Rodzaj, 1);
        EXPECT_FLOAT_EQ(Os(m, n, 0).T, -1.0f);
        EXPECT_FALSE(Os(m, n, 0).Odwr);
        EXPECT_EQ(Osie(m, "IA"), 1);
        EXPECT_NEAR(Os(m, n, 0).kurs, 0.1, 1e-9) << "the mean heading";
        EXPECT_NEAR(Os(m, n, 1).kurs, 0.1, 1e-9);
        EXPECT_TRUE(wolny.empty()) << "the section stays occupied";
    } else {
        for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Os(m, n, i).Rodzaj, 1);
        EXPECT_EQ(Osie(m, "IA"), 3);
        EXPECT_EQ(Os(m, n, 1).kurs, 0.2);
    }
}

INSTANTIATE_TEST_SUITE_P(Motion, MotionSpacing,
                         ::testing::Values(PrzypadekRozstawu{"sound", 5.0, false, false},
                                           PrzypadekRozstawu{"within tolerance", 5.1, false, false},
                                           PrzypadekRozstawu{"too far", 5.2, false, true},
                                           PrzypadekRozstawu{"too near", 4.8, false, true},
                                           PrzypadekRozstawu{"on a joint piece", 5.2, true, false}));

TEST(Motion, APartingBehindSoundPairsIsFoundToo)
{
    TSRK m;
    Wczytaj(m, {"odc A 0 0 0 40 0 0 80 0 0 120 0 0 it=IA"});
    const int32_t n = Pociag(m, 0, 80, 6, false, 2, 30.0f);
    // Axles 0 to 3 stay 5 m apart; axle 4 has slipped 0.3 m back, so the
    // pairs 3-4 and 4-5 are out of their spacing. The first parts; the
    // second then begins with an axle off the track and leaves axle 5 on.
    Os(m, n, 4).x -= 0.3;
    m.FSprawdzRozstawOsi(n);
    std::vector<uint8_t> rodzaje;
    for (const TSRKOs& o : m.FSklady[0].osie) rodzaje.push_back(o.Rodzaj);
    EXPECT_EQ(rodzaje, (std::vector<uint8_t>{1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(Osie(m, "IA"), 4);
}

TEST(Motion, AnAxleAlreadyOffTheTrackIsNotCountedOutAgain)
{
    TSRK m;
    Wczytaj(m, KLinia);
    const int32_t n = Pociag(m, 0, 60, 2, false, 2, 30.0f);
    // Axle 1 is already off the track (and out of the count).
    Os(m, n, 1).Rodzaj = 0;
    Os(m, n, 1).T = -1.0f;
    --m.FIt[0]->LiczbaOsi;
    Os(m, n, 1).x = 50.0;
    m.FSprawdzRozstawOsi(n);
    EXPECT_EQ(Os(m, n, 0).Rodzaj, 0);
    EXPECT_EQ(Osie(m, "IA"), 0);
}

// ---- Boundary joints ----

struct PrzypadekStyku {
    const char* Opis;
    bool CalaDs;
    double Czolo;  // metres of the first axle from the start of A
    bool Odwr;
    float V;
    bool Wyjezdza;
    double Odl;  // the leaving axle's metres on the joint's piece
};
void PrintTo(const PrzypadekStyku& p, std::ostream* os) { *os << p.Opis; }


class MotionJoint : public ::testing::TestWithParam<PrzypadekStyku> {};

TEST_P(MotionJoint, MarksATrainRunningOut)
{
    const PrzypadekStyku& p = GetParam();
    TSRK m;
    Wczytaj(m, {"odc A 0 0 0 40 0 0 80 0 0 120 0 0",
                std::string("odc J 120 0 0 140 0 0 160 0 0 180 0 0 styk=S1") + (p.CalaDs ? " styk.calads=1" : "")});
    ASSERT_EQ(m.FStyk.size(), 1u);
    const int32_t n = Pociag(m, 0, p.Czolo, 12, p.Odwr, 2, p.V);
    m.FRuchPoc(n, 300);  // 1 m at 12 km/h
    const TSRKSklad& s = m.FSklady[0];
    if (p.Wyjezdza) {
        EXPECT_EQ(s.stykWyjazdu, 0);
        EXPECT_NEAR(s.odlZaStykiem, p.Odl, 1e-3);
    } else {
        EXPECT_EQ(s.stykWyjazdu, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Motion, MotionJoint,
    ::testing::Values(PrzypadekStyku{"head onto the joint piece", false, 122, false, 12.0f, true, 3.0},
                      PrzypadekStyku{"head short of it", false, 118, false, 12.0f, false, 0},
                      PrzypadekStyku{"whole train: head only", true, 122, false, 12.0f, false, 0},
                      PrzypadekStyku{"whole train: all on it", true, 178, false, 12.0f, true, 0},
                      PrzypadekStyku{"backing out by the last axle", false, 70, true, -12.0f, true, 6.0},
                      PrzypadekStyku{"backing away from the joint", false, 178, false, -12.0f, false, 0}));

// ---- Axle-counter sections ----

TEST(Motion, AxlesAreCountedIntoTheSectionsOfAxleCounterSections)
{
    TSRK m;
    Wczytaj(m, KLinia);
    auto it = std::make_unique<TSRKIt>();
    it->Nazwa = "L1";
    m.FIt.push_back(std::move(it));
    const auto itL1 = static_cast<int32_t>(m.FIt.size()) - 1;
    for (const char* typ : {"losi", "vogr"}) {
        auto s = std::make_unique<TSRKSekc>();
        s->Nazwa = "L1";
        s->Typ = typ;
        TSRKSekcSegm g;
        g.Od = TSRKPolOdc{0, 0.3f, false, 1};
        g.Do = TSRKPolOdc{0, 0.7f, false, 1};
        s->Segm.push_back(g);
        m.FSekc.push_back(std::move(s));
    }
    m.FOdc[0]->Sekcje = {0, 1};
    m.FOdc[1]->Sekcje = {0};
    // Axles at 60, 55, 50, 45, 40, 35 m: the last lies before the segment.
    const int32_t n = Pociag(m, 0, 60, 6, false, 2, 0.0f);
    for (int32_t i = 0; i < m.LiczbaIt(); ++i) m.FAktualizujIt(i, true);
    std::vector<std::pair<int32_t, bool>> zmiany;
    m.OnZmianaIt = [&](TSRK*, int32_t i, bool w, bool) { zmiany.emplace_back(i, w); };
    m.FLiczOsiePoc(n, -1, true);
    EXPECT_EQ(m.FIt[static_cast<std::size_t>(itL1)]->LiczbaOsi, 5) << "counted once, not for the speed-limit section";
    m.FLiczOsiePoc(n, 0, false);
    EXPECT_EQ(m.FIt[static_cast<std::size_t>(itL1)]->LiczbaOsi, 4);
    m.FLiczOsiePoc(n, 5, false);  // outside: nothing counted
    EXPECT_EQ(m.FIt[static_cast<std::size_t>(itL1)]->LiczbaOsi, 4);
    m.FLiczOsiePoc(n, 9, true);  // no such axle
    EXPECT_EQ(m.FIt[static_cast<std::size_t>(itL1)]->LiczbaOsi, 4);
    EXPECT_EQ(zmiany, (std::vector<std::pair<int32_t, bool>>{{itL1, false}}));
}

// ---- The demo post ----

TEST(Motion, ATrainRunsThroughTheDemoPostAndOutAtItsEasternJoint)
{
    const std::string appDir = GAppDir;
    GAppDir = std::string(ORVA_BUILD_DATA) + "/";
    TOUArrayOfString linie;
    {
        std::ifstream f(std::string(ORVA_TEST_DATA) + "/../../data/post/Jarzebin_E/Jarzebin_E.utr");
        ASSERT_TRUE(f.good());
        std::string l;
        while (std::getline(f, l)) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            linie.push_back(l);
        }
    }
    TSRK m;
    Pudelka pudelka;
    SetMsgBoxProvider(&pudelka);
    m.WczytajUklad(linie);
    SetMsgBoxProvider(nullptr);
    GAppDir = appDir;
    ASSERT_TRUE(pudelka.Pokazane.empty()) << pudelka.Pokazane.front();

    // Four axles on track 1 heading east, trailing through switch 2 (set
    // for plus) onto the line towards Brzezie.
    const int32_t t1 = Odc(m, "t1");
    const int32_t n = Pociag(m, t1, 300, 4, false, 0, 72.0f);
    for (int32_t i = 0; i < m.LiczbaIt(); ++i) m.FAktualizujIt(i, true);
    EXPECT_EQ(Osie(m, "it1"), 4);
    std::vector<std::string> czujniki;
    m.OnCzujnik = [&](TSRK*, int32_t i, float v) { czujniki.push_back(m.NazwaCT(i) + (v > 0.0f ? "+" : "-")); };
    int32_t kroki = 0;
    while (m.FSklady[0].stykWyjazdu == -1 && kroki < 1000) {
        m.FSprawdzRozstawOsi(n);
        m.FRuchPoc(n, 300);
        ++kroki;
    }
    const TSRKSklad& s = m.FSklady[0];
    ASSERT_EQ(s.stykWyjazdu, m.NrStyk("JR_BZ"));
    for (const TSRKOs& o : s.osie) EXPECT_NE(o.Rodzaj, 0) << "no axle derailed on the way";
    EXPECT_EQ(s.osie[0].Nr, Odc(m, "Bz_gr"));
    EXPECT_EQ(Osie(m, "it1"), 0);
    EXPECT_EQ(Osie(m, "iz2"), 0);
    EXPECT_FLOAT_EQ(m.FZwr[static_cast<std::size_t>(Zwr(m, "2"))]->Pol, 0.0f);
    // Every sensor of the line was passed by every axle, eastwards.
    int32_t lB = 0;
    for (const std::string& c : czujniki) {
        if (c == "lB-" || c == "lB+") ++lB;
    }
    EXPECT_EQ(lB, 4);
    EXPECT_EQ(czujniki.size(), 12u);
}

}  // namespace

}  // namespace motion_test
