// The field interface on the demo post Jarzębin, read from its packed
// archive: a desk's objects for switch 1, signals A and OA and section it1,
// and the crossing east of the station (barriers rg1, rg2, road signals sd1,
// sd2) are commanded through the interface, and the field's answers come
// back as the interface's events under the desk's numbers.

#include "field/intfuz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils.h"
#include "tests/trains/support/trains_support.h"

namespace intfuz_demo_test {

namespace {

// The desk's object numbers.
constexpr int32_t kZwr1 = 4;
constexpr int32_t kSygnA = 1;
constexpr int32_t kSygnOA = 2;
constexpr int32_t kIt1 = 3;

class IntfUZDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
        RandSeed(12345);
        SetSRKTickSource([this] { return tick; });
        TOUArrayOfString linie;
        ASSERT_TRUE(trains_test::TDaneBudowy::Jarzebin(linie));
        m.WczytajUklad(linie);
        m.UstawCzas(EncodeDate(2024, 10, 7) + 0.25);
        m.Tempo = 1.0f;
        m.FOstatniTick = tick;

        // As a desk sets itself up: model, objects, crossing.
        u.PodlaczSRK(&m, true);
        u.ObjDodaj(uzZwr, "1", "", m.NrZwr("1"), kZwr1, {}, {});
        u.ObjDodaj(uzSygnSw, "A", "", m.NrSygnSw("A"), kSygnA, {}, {});
        u.ObjDodaj(uzSygnSw, "OA", "", m.NrSygnSw("OA"), kSygnOA, {}, {});
        u.ObjDodaj(uzIt, "it1", "", m.NrIt("it1"), kIt1, {}, {});
        u.ObjIndeksuj(-1);
        for (int32_t typ : {uzZwr, uzSygnSw, uzIt}) {
            for (int32_t i = 0; i < u.ObjLiczba(typ); ++i) ASSERT_GE(u.ObjElemModelu(typ, u.ObjNr(typ, i)), 0);
        }
        Krok();  // the detection of the barriers after loading
        przejazd = u.PrzejDodaj("Bz", "", "rg1", "rg2", "sd1, sd2", 8.0f, 5, false);
        ASSERT_EQ(przejazd, 0);

        u.OnKnZw = [this](TIntfUZ*, int32_t nz, bool pl, bool mi) {
            log.push_back("KnZw " + std::to_string(nz) + " " + (pl ? "+" : "") + (mi ? "-" : ""));
        };
        u.OnKnSygnSw = [this](TIntfUZ*, int32_t nz, const TSRKStanSygSw& s) {
            sygnaly.push_back(std::to_string(nz) + (s.Zezwala ? " proceed" : s.Stoj ? " stop" : " dark") +
                              (s.GrVMax ? " vmax" : "") + (s.GrV100 ? " v100" : ""));
        };
        u.OnZmianaIt = [this](TIntfUZ*, int32_t nz, bool wolny, bool) {
            log.push_back("It " + std::to_string(nz) + (wolny ? " free" : " occupied"));
        };
        u.OnPrzejKn = [this](TIntfUZ*, int32_t n, bool zmk, bool otw) {
            przej.push_back(std::to_string(n) + (zmk ? " closed" : "") + (otw ? " open" : ""));
        };
    }
    void TearDown() override
    {
        SetWallClock(nullptr);
        SetSRKTickSource(nullptr);
        SetRandomSource(nullptr);
    }

    // One step of 300 simulated ms: the model, then the interface.
    void Krok()
    {
        tick += 300;
        m.Krok();
        u.Krok(300);
    }
    // Steps until the condition holds, at most n steps; the steps taken.
    template <class F>
    int32_t KrokiDo(F Warunek, int32_t n)
    {
        for (int32_t i = 1; i <= n; ++i) {
            Krok();
            if (Warunek()) return i;
        }
        return -1;
    }

    const trains_test::TDaneBudowy dane;
    TSRK m;
    TIntfUZ u;
    uint64_t tick = 1000000;
    int32_t przejazd = -1;
    std::vector<std::string> log;
    std::vector<std::string> sygnaly;
    std::vector<std::string> przej;
};

TEST_F(IntfUZDemo, PointsSignalsAndASectionThroughTheInterface)
{
    // Switch 1 lies in plus; thrown to minus and back.
    ASSERT_TRUE(m.FZwrPlus(m.NrZwr("1")));
    // Driven by the group NN1, switched on.
    ASSERT_GE(m.NrNN("NN1"), 0);
    EXPECT_EQ(u.ZwrNN(kZwr1), m.NrNN("NN1"));
    m.WlaczNN(m.NrNN("NN1"));
    u.ZwrMinus(kZwr1);
    EXPECT_GT(KrokiDo([&] { return log.size() >= 2; }, 100), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"KnZw 4 ", "KnZw 4 -"}));
    log.clear();
    u.ZwrPlus(kZwr1);
    EXPECT_GT(KrokiDo([&] { return log.size() >= 2; }, 100), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"KnZw 4 ", "KnZw 4 +"}));
    log.clear();

    // The distant signal OA and the entry signal A clear at line speed. The
    // model gives a distant signal no speed flag; the interface reports its
    // proceed as line speed.
    u.UstawSygnal(kSygnOA, true, true, false, false, false, true, false, false, false, false, false, false, 1, 0);
    u.UstawSygnal(kSygnA, true, true, false, false, false, true, false, false, false, false, false, false, 1, 0);
    EXPECT_GT(KrokiDo([&] { return sygnaly.size() >= 2; }, 20), 0);
    EXPECT_EQ(sygnaly, (std::vector<std::string>{"2 proceed vmax", "1 proceed vmax"}));
    TSRKStanSygSw oa;
    m.StanSygnSw(m.NrSygnSw("OA"), oa);
    EXPECT_TRUE(oa.Zezwala);
    EXPECT_FALSE(oa.GrVMax);
    EXPECT_TRUE(m.SygnSwZezwala(m.NrSygnSw("A")));

    // A train 60 m before A runs in onto track 1.
    const int32_t ol = trains_test::Indeks(m.FOdc, "Ol_szl");
    ASSERT_EQ(m.FUtworzPoc("IR 1234", "EU07,4,2,wagony pas.,8,0", "", "", ol, 297.0f, false, false, false, 0.0f,
                           0.0f, -1.0f),
              0);
    EXPECT_GT(KrokiDo([&] { return !log.empty(); }, 3000), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"It 3 occupied"}));
    EXPECT_FALSE(m.ItWolny(m.NrIt("it1")));
}

TEST_F(IntfUZDemo, TheCrossingClosesAndOpensInSequence)
{
    const int32_t rg1 = m.NrRg("rg1");
    const int32_t rg2 = m.NrRg("rg2");
    Krok();
    EXPECT_EQ(przej, (std::vector<std::string>{"0 open"}));
    przej.clear();

    u.PrzejPolecenie(przejazd, true, false, false);
    // Five seconds of pre-warning, the road signals flashing.
    EXPECT_EQ(KrokiDo([&] { return u.Przej(przejazd)->Faza != 1; }, 100), 17);
    bool ok1 = false, ok2 = false, os1 = false, os2 = false;
    m.StanSygnDr(m.NrSygnDr("sd1"), ok1, ok2, os1, os2);
    EXPECT_TRUE(os1 && os2);
    // The right barrier rg2 goes first, then rg1.
    EXPECT_EQ(u.Przej(przejazd)->Faza, 3);
    EXPECT_EQ(m.FRg[static_cast<size_t>(rg2)]->Rozkaz, 1);
    EXPECT_EQ(m.FRg[static_cast<size_t>(rg1)]->Rozkaz, 255);
    EXPECT_GT(KrokiDo([&] { return u.Przej(przejazd)->Faza == 2; }, 100), 0);
    EXPECT_TRUE(m.RgZamknieta(rg2));
    EXPECT_FALSE(m.RgZamknieta(rg1));
    EXPECT_GT(KrokiDo([&] { return !przej.empty(); }, 100), 0);
    EXPECT_EQ(przej, (std::vector<std::string>{"0"}));  // neither open nor closed while closing
    przej.clear();
    EXPECT_GT(KrokiDo([&] { return !przej.empty(); }, 100), 0);
    EXPECT_EQ(przej, (std::vector<std::string>{"0 closed"}));
    EXPECT_TRUE(m.RgZamknieta(rg1));
    EXPECT_EQ(u.Przej(przejazd)->Faza, 4);
    przej.clear();

    u.PrzejPolecenie(przejazd, false, true, false);
    EXPECT_GT(KrokiDo([&] { return przej.size() >= 2; }, 100), 0);
    EXPECT_EQ(przej, (std::vector<std::string>{"0", "0 open"}));
    EXPECT_TRUE(m.RgOtwarta(rg1));
    EXPECT_TRUE(m.RgOtwarta(rg2));
    m.StanSygnDr(m.NrSygnDr("sd2"), ok1, ok2, os1, os2);
    EXPECT_FALSE(os1 || os2);
}

// The exits D1 (one arm) and D2 (two arms) are semaphores: a desk's signal
// objects of their names work the arms, and the arms come back as the
// objects' signal states.
TEST_F(IntfUZDemo, SemaphoresWorkedAsSignalObjects)
{
    constexpr int32_t kD1 = 5;
    constexpr int32_t kD2 = 6;
    ASSERT_LT(m.NrSygnSw("D1"), 0);
    ASSERT_GE(m.NrSygnKs("D1"), 0);
    u.ObjDodaj(uzSygnSw, "D1", "", m.NrSygnSw("D1"), kD1, {}, {});
    u.ObjDodaj(uzSygnSw, "D2", "", m.NrSygnSw("D2"), kD2, {}, {});
    u.ObjIndeksuj(uzSygnSw);
    std::vector<std::string> stany;
    u.OnKnSygnSw = [&](TIntfUZ*, int32_t nz, const TSRKStanSygSw& s) {
        stany.push_back(std::to_string(nz) + (s.Stoj ? " stop" : "") + (s.Zezwala ? " proceed" : "") +
                        (s.GrVMax ? " vmax" : "") + (s.GrV40 ? " v40" : ""));
    };
    // The first step tells the desk that both show stop.
    Krok();
    EXPECT_EQ(stany, (std::vector<std::string>{"5 stop", "6 stop"}));

    struct TPrzypadek {
        int32_t Nz;
        const char* Nazwa;
        bool Zapalony, PredkMax, Predk100, Predk40;
        int32_t Klasa;       // the arm class reached
        const char* Stan;    // the state reported
        int32_t Kod;         // the aspect code trains read: the semaphore's vmax, 40, 0 stop
    };
    const TPrzypadek przypadki[] = {
        {kD1, "D1", true, false, true, false, 1, "5 proceed vmax", 100},
        {kD2, "D2", true, false, false, true, -1, "6 proceed v40", 40},
        {kD2, "D2", true, true, false, false, 1, "6 proceed vmax", 100},
        {kD2, "D2", true, false, false, false, 0, "6 stop", 0},
        {kD1, "D1", false, false, false, false, 0, "5 stop", 0},
    };
    for (const TPrzypadek& p : przypadki) {
        stany.clear();
        u.UstawSygnal(p.Nz, p.Zapalony, p.PredkMax, p.Predk100, false, p.Predk40, false, false, false, false, false,
                      false, false, 0, 0);
        const int32_t ks = m.NrSygnKs(p.Nazwa);
        // The arm moves through the classes between; the last report is
        // the one it stays in.
        EXPECT_GT(KrokiDo([&] { return m.KatRamieniaSygnKs(ks) == static_cast<float>(p.Klasa); }, 50), 0) << p.Stan;
        EXPECT_EQ(m.StanRamieniaSygnKs(ks), p.Klasa) << p.Stan;
        ASSERT_FALSE(stany.empty()) << p.Stan;
        EXPECT_EQ(stany.back(), p.Stan);
        EXPECT_EQ(m.FSygnKs[static_cast<size_t>(ks)]->KodSyg, p.Kod) << p.Stan;
    }
}

// The interlocking schema calls the distant signals of A and B ToA and ToB,
// the relay desk's table OA and OB: the field's signals answer to both, the
// light signal by its lights, the warning disc by its arm.
TEST_F(IntfUZDemo, TheDistantSignalsAnswerToTheSchemasAndTheTablesNames)
{
    EXPECT_GE(m.NrSygnSw("ToA"), 0);
    EXPECT_EQ(m.NrSygnSw("ToA"), m.NrSygnSw("OA"));
    EXPECT_LT(m.NrSygnSw("ToB"), 0);
    EXPECT_GE(m.NrSygnKs("ToB"), 0);
    EXPECT_EQ(m.NrSygnKs("ToB"), m.NrSygnKs("OB"));

    // A workstation's interface holds them by the schema's names.
    TIntfUZ w;
    w.PodlaczSRK(&m, true);
    constexpr int32_t kToA = 1;
    constexpr int32_t kToB = 2;
    w.ObjDodaj(uzSygnSw, "ToA", "", m.NrSygnSw("ToA"), kToA, {}, {});
    w.ObjDodaj(uzSygnSw, "ToB", "", m.NrSygnSw("ToB"), kToB, {}, {});
    w.ObjIndeksuj(uzSygnSw);
    std::vector<std::string> stany;
    w.OnKnSygnSw = [&](TIntfUZ*, int32_t nz, const TSRKStanSygSw& s) {
        stany.push_back(std::to_string(nz) + (s.Stoj ? " stop" : "") + (s.Zezwala ? " proceed" : ""));
    };
    const auto krok = [&] {
        Krok();
        w.Krok(300);
    };
    // The warning disc reports its first state.
    krok();
    EXPECT_EQ(stany, std::vector<std::string>{"2 stop"});
    // ToA cleared as the interlocking clears A's distant signal: the field's
    // OA shows proceed and says so.
    stany.clear();
    w.UstawSygnal(kToA, true, true, false, false, false, true, false, false, false, false, false, false, 1, 0);
    for (int32_t i = 0; i < 20 && stany.empty(); ++i) krok();
    EXPECT_EQ(stany, std::vector<std::string>{"1 proceed"});
    TSRKStanSygSw oa;
    m.StanSygnSw(m.NrSygnSw("OA"), oa);
    EXPECT_TRUE(oa.Zezwala);
}

}  // namespace

}  // namespace intfuz_demo_test
