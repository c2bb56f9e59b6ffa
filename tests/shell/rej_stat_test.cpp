// The event recorder and duty statistics on a station model filled in code:
// the crossing catalogue from element names and the areas from layout
// attributes, closures counted once per simulated second with their lines,
// the separator after 120 silent seconds, the recorder switch, counters and
// their texts, reset, and the saved-state record read whole or not at all.

#include "shell/rej_stat.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "core/types.h"
#include "core/utils.h"
#include "station/srk.h"

namespace rej_stat_test {

namespace {

constexpr double kSekunda = 1.0 / 86400;
// Tuesday 10:00:00 of the simulated week.
constexpr double kStart = 1.0 + 10.0 / 24;

template <class T>
T& Dodaj(TSRKTablica<T>& Tablica, const std::string& Nazwa) {
    Tablica.push_back(std::make_unique<T>());
    Tablica.back()->Nazwa = Nazwa;
    return *Tablica.back();
}

TEST(RejStatNames, CrossingNamesFollowTheKilometrePattern) {
    const struct {
        const char* Element;
        const char* Przejazd;
    } przypadki[] = {
        {"km27059_S2", "km 27.059"},
        {"x_km27059_R1", "km 27.059"},  // everything up to "_km" goes
        {"km9060_S1", "km 9.060"},
        {"km059_S1", "km .059"},
        {"km59_S1", ""},  // no three digits for the metres
        {"Km27059_S2", ""},  // the case counts
        {"km27059", ""},  // no "_" after the kilometre
        {"S2", ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(NazwaPrzejazdu(p.Element), p.Przejazd) << p.Element;
}

TEST(RejStatNames, AreasFromLayoutAttributes) {
    const struct {
        const char* Nazwa;
        const char* Wartosc;
        TRSObszar Obszar;
    } przypadki[] = {
        {"obszstc.ABC12", "10,5,2,20", {"ABC", 10, 5, 2, 20}},
        {"obszstc.AB123", "1.5,2,3,4", {"AB1", 1.5, 2, 3, 4}},  // two digits at most
        {"obszwj.W", "1,2,3", {"W", 0, 0, 0, 0}},               // not four parts
        {"obszwjX", "1,2,3,4", {"", 1, 2, 3, 4}},               // no "."
    };
    for (const auto& p : przypadki) {
        const TRSObszar o = ObszarZAtrybutu(p.Nazwa, p.Wartosc);
        EXPECT_EQ(o.Nazwa, p.Obszar.Nazwa) << p.Nazwa;
        EXPECT_EQ((std::vector<double>{o.X1, o.Y1, o.X2, o.Y2}),
                  (std::vector<double>{p.Obszar.X1, p.Obszar.Y1, p.Obszar.X2, p.Obszar.Y2}))
            << p.Nazwa;
    }
}

class RejStatTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dodaj(M.FSygnDr, "km27059_S2");
        Dodaj(M.FSygnDr, "km27059_N1");
        Dodaj(M.FSygnDr, "km9060_S1");
        Dodaj(M.FSygnDr, "Z1");
        Dodaj(M.FRg, "x_km27059_R1");
        M.FAtrybuty = {{"obszstc.ABC12", "10,5,2,20"}, {"Obszstc.X", "1,1,2,2"}, {"obszwj.W1", "0,0,1,1"}};
        R.Inicjuj(&M, nullptr, "Jn", 45000, kStart);
    }
    // Steps by whole simulated seconds, the clock at kStart + s seconds.
    void Sekunda(int32_t s) { R.Krok(1000, 1000, kStart + s * kSekunda); }
    void Sygnal(int32_t n, bool Swieci) { M.FSygnDr[static_cast<std::size_t>(n)]->Ok1 = Swieci ? 2 : 1; }

    TSRK M;
    TRejStat R;
};

TEST_F(RejStatTest, CatalogueGroupsSignalsAndBarriersByCrossing) {
    const std::vector<TRSPrzej>& p = R.Przejazdy();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].Nazwa, "km 9.060");
    EXPECT_EQ(p[0].SygnDr, TOUArrayOfInteger{2});
    EXPECT_TRUE(p[0].Rg.empty());
    EXPECT_EQ(p[1].Nazwa, "km 27.059");
    EXPECT_EQ(p[1].SygnDr, (TOUArrayOfInteger{0, 1}));
    EXPECT_EQ(p[1].Rg, TOUArrayOfInteger{0});
    ASSERT_EQ(R.ObszaryStacji().size(), 1u);
    EXPECT_EQ(R.ObszaryStacji()[0].Nazwa, "ABC");
    ASSERT_EQ(R.ObszaryWjazdu().size(), 1u);
    EXPECT_EQ(R.ObszaryWjazdu()[0].Nazwa, "W");
    EXPECT_EQ(R.TekstOd(), "16.03.2023 10:00:00");
}

TEST_F(RejStatTest, ClosuresAreTimedOncePerSecondAndRecorded) {
    // Half a second of steps does nothing; the whole second looks.
    Sygnal(1, true);
    R.Krok(500, 500, kStart);
    EXPECT_TRUE(R.Linie().empty());
    R.Krok(500, 500, kStart + kSekunda);
    // A closure shorter than half a second counts as one second.
    Sygnal(1, false);
    R.Krok(1000, 1000, kStart + 1.4 * kSekunda);
    // The barrier alone closes it: above 0.2 closed.
    M.FRg[0]->Pol = 0.2f;
    Sekunda(2);
    M.FRg[0]->Pol = 0.5f;
    Sekunda(3);
    M.FRg[0]->Pol = 0.0f;
    Sekunda(93);
    EXPECT_EQ(R.Linie(), (TOUArrayOfString{"10:00:01: Przej. km 27.059 Zmk", "10:00:01: Przej. km 27.059 Otw",
                                           "10:00:03: Przej. km 27.059 Zmk", "10:01:33: Przej. km 27.059 Otw"}));
    const TRSPrzej& p = R.Przejazdy()[1];
    EXPECT_EQ(p.Zamkniecia, 2);
    EXPECT_EQ(p.Suma, 91);
    EXPECT_EQ(p.Najkrotsze, 1);
    EXPECT_EQ(p.Najdluzsze, 90);
    const std::map<int32_t, std::string> w = R.Wartosci();
    EXPECT_EQ((std::vector<std::string>{w.at(111), w.at(112), w.at(113), w.at(114)}),
              (std::vector<std::string>{"2", "0:01", "1:30", "0:45"}));
    EXPECT_EQ((std::vector<std::string>{w.at(101), w.at(102), w.at(103), w.at(104)}),
              (std::vector<std::string>{"0", "0:00", "0:00", "0:00"}));

    // An empty line after 120 seconds of silence, and no more. The second
    // that recorded the crossing's line already counts one of them.
    for (int32_t s = 94; s < 212; ++s) Sekunda(s);
    EXPECT_EQ(R.Linie().size(), 4u);
    Sekunda(212);
    EXPECT_EQ(R.Linie().size(), 5u);
    EXPECT_EQ(R.Linie().back(), "");
    for (int32_t s = 213; s < 600; ++s) Sekunda(s);
    EXPECT_EQ(R.Linie().size(), 5u);
    EXPECT_EQ(R.TekstDo(), "16.03.2023 10:09:59");
    EXPECT_EQ(R.TekstPliku(), "10:00:01: Przej. km 27.059 Zmk\r\n10:00:01: Przej. km 27.059 Otw\r\n"
                              "10:00:03: Przej. km 27.059 Zmk\r\n10:01:33: Przej. km 27.059 Otw\r\n\r\n");
}

TEST_F(RejStatTest, TheSwitchStopsLinesButNotStatistics) {
    Sekunda(1);
    R.Dodaj("a");
    R.UstawWRejZdarz(true);  // no change, no line
    R.UstawWRejZdarz(false);
    R.Dodaj("b");
    Sygnal(0, true);
    Sekunda(2);
    Sygnal(0, false);
    Sekunda(12);
    R.UstawWRejZdarz(true);
    EXPECT_EQ(R.Linie(), (TOUArrayOfString{"10:00:01: a", "10:00:01: ----- Rejestrator wyłączony -----",
                                           "10:00:12: ----- Rejestrator włączony -----"}));
    EXPECT_EQ(R.Przejazdy()[1].Zamkniecia, 1);
    EXPECT_EQ(R.Przejazdy()[1].Suma, 10);
}

TEST_F(RejStatTest, CountersCallsAndResetStartANewPeriod) {
    for (const int32_t k : {61, 61, 73, 81, 83, 83, 99}) R.Zlicz(k);
    R.StatRozmow(3, 125);
    Sygnal(2, true);
    Sekunda(5);
    std::map<int32_t, std::string> w = R.Wartosci();
    EXPECT_EQ(w.at(61), "2");
    EXPECT_EQ(w.at(62), "0");
    EXPECT_EQ(w.at(73), "1");
    EXPECT_EQ(w.at(99), "1");
    EXPECT_EQ(w.at(80), "1/0/2");
    EXPECT_EQ(w.at(51), "3");
    EXPECT_EQ(w.at(52), "2:05");
    EXPECT_EQ(w.at(11), "0/0");
    EXPECT_EQ(w.at(42), "0/0");

    // Reset keeps the closed crossing closed; its closure ends normally.
    Sekunda(10);
    R.Reset();
    EXPECT_EQ(R.TekstOd(), "16.03.2023 10:00:10");
    R.StatRozmow(5, 200);
    Sygnal(2, false);
    Sekunda(20);
    w = R.Wartosci();
    EXPECT_EQ(w.at(61), "0");
    EXPECT_EQ(w.at(80), "0/0/0");
    EXPECT_EQ(w.at(51), "2");
    EXPECT_EQ(w.at(52), "1:15");
    EXPECT_EQ(w.at(101), "1");
    EXPECT_EQ(w.at(103), "0:15");

    R.Wyczysc();
    EXPECT_TRUE(R.Linie().empty());
    EXPECT_EQ(R.Wartosci().at(101), "0");
}

TEST_F(RejStatTest, TheSavedRecordReadsBackWholeOrNotAtAll) {
    R.Zlicz(64);
    R.StatRozmow(2, 70);
    Sygnal(0, true);
    Sekunda(1);
    R.Dodaj("x");
    R.UstawWRejZdarz(false);
    TMemoryStream s;
    R.ZapisStanu(s);
    const std::vector<uint8_t> bajty = s.Bytes();

    TRejStat r;
    r.Inicjuj(&M, nullptr, "Jn", 45000, kStart);
    TMemoryStream wejscie(bajty);
    r.OdczytStanu(wejscie);
    EXPECT_EQ(wejscie.Remaining(), 0);
    EXPECT_EQ(r.Linie(), R.Linie());
    EXPECT_EQ(r.Wartosci(), R.Wartosci());
    EXPECT_FALSE(r.WRejZdarz());
    EXPECT_EQ(r.Linie().size(), 3u) << "switching by reading adds no line";
    EXPECT_TRUE(r.Przejazdy()[1].Zamkniety);
    EXPECT_EQ(r.TekstDo(), R.TekstDo());
    TMemoryStream ponownie;
    r.ZapisStanu(ponownie);
    EXPECT_EQ(ponownie.Bytes(), bajty);

    // Cut anywhere, the record is refused and nothing changes.
    TRejStat pusty;
    pusty.Inicjuj(&M, nullptr, "Jn", 45000, kStart);
    pusty.Dodaj("stary");
    for (std::size_t n = 0; n < bajty.size(); ++n) {
        TMemoryStream krotki(std::vector<uint8_t>(bajty.begin(), bajty.begin() + static_cast<std::ptrdiff_t>(n)));
        try {
            pusty.OdczytStanu(krotki);
            ADD_FAILURE() << "read " << n << " bytes";
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "TRejStat.OdczytStanu: błąd odczytu stanu");
        }
    }
    EXPECT_EQ(pusty.Linie(), TOUArrayOfString{"10:00:00: stary"});
    EXPECT_TRUE(pusty.WRejZdarz());
    EXPECT_FALSE(pusty.Przejazdy()[1].Zamkniety);

    // A counter count beyond the bytes left is refused before anything is
    // allocated.
    TMemoryStream zly;
    for (int32_t k = 0; k < 2; ++k) {
        StreamWriteBool(zly, false);
        for (int32_t v = 0; v < 4; ++v) StreamWriteInt(zly, 0);
        StreamWriteDouble(zly, 0);
    }
    StreamWriteInt(zly, 0x7FFFFFFF);
    zly.SetPosition(0);
    EXPECT_THROW(pusty.OdczytStanu(zly), EORVAError);
}

}  // namespace

}  // namespace rej_stat_test
