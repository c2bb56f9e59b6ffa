// A crossing's automaton: the barrier sequence of the closed phase and of
// the opening, the TOP aspects with their delays, the polls and the fault
// evaluation, the record with its state code and log lines, the reset, the
// injected fault and the saved state.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/stream.h"
#include "core/utils.h"
#include "crossings/ssp.h"
#include "tests/crossings/crossings_support.h"

namespace ssp_automat_test {

using ssp_test::TListy;
using ssp_test::TPoleProbne;

// A crossing of the default lists with its field.
struct TPrzejazd {
    explicit TPrzejazd(const TListy& L = TListy{})
    {
        ssp_test::Skonfiguruj(S, L);
        Pole.Podlacz(S);
    }
    // Steps of 1 ms up to the time Do.
    void Do(int32_t Do)
    {
        while (Pole.Czas < Do) Pole.Krok(S, 1);
    }
    // The commands of one kind ("Rg", "SD", "Dzw", "TOP"), from Od on.
    std::vector<std::string> Polecenia(const std::string& Rodzaj, std::size_t Od = 0) const
    {
        std::vector<std::string> w;
        for (const std::string& p : Pole.Od(Od)) {
            if (p.find(" " + Rodzaj + " ") != std::string::npos) w.push_back(p);
        }
        return w;
    }

    TSSP S;
    TPoleProbne Pole;
};

// ---- The closed phase and the opening ----

struct PrzypadekRogatek {
    const char* Opis;
    const char* RogatkiP;
    const char* RogatkiL;
    bool JednOtwRg;
    int32_t Zamkniety;  // first step whose record shows the crossing closed
    std::vector<std::string> Rg;
    int32_t KoniecOstrz;  // the road signals go off
};

class SSPAutomatRogatki : public ::testing::TestWithParam<PrzypadekRogatek> {};

// A train from A hits detector a at 0 and the crossing detector b every
// 4000 ms from 10000 to 26000: the track is released at 31000.
TEST_P(SSPAutomatRogatki, BarriersCloseRightThenLeftAndOpenLeftFirst)
{
    const PrzypadekRogatek& c = GetParam();
    TListy l;
    l.RogatkiP = c.RogatkiP;
    l.RogatkiL = c.RogatkiL;
    TPrzejazd p(l);
    p.S.JednOtwRg = c.JednOtwRg;
    p.S.ZdarzenieCzujnika(0, 1.0f);
    EXPECT_EQ(p.Pole.Polecenia, (std::vector<std::string>{"0 SD 0 1", "0 SD 1 1", "0 Dzw 1"}));
    int32_t zamkniety = -1;
    int32_t koniec = -1;
    while (p.Pole.Czas < 50000) {
        p.Pole.Krok(p.S, 1);
        const int32_t t = p.Pole.Czas;
        if (t >= 10000 && t <= 26000 && t % 4000 == 2000) p.S.ZdarzenieCzujnika(1, 1.0f);
        if (zamkniety < 0 && p.S.StanUZK().Zamkniety) zamkniety = t;
        if (koniec < 0 && t > 31000 && !p.S.StanUZK().Ostrzeganie) koniec = t;
    }
    EXPECT_EQ(zamkniety, c.Zamkniety);
    EXPECT_EQ(p.Polecenia("Rg"), c.Rg);
    // The warning ends with the road signals' last command, published at
    // the next step.
    EXPECT_EQ(p.Polecenia("SD").back(), std::to_string(c.KoniecOstrz) + " SD 1 0");
    EXPECT_EQ(koniec, c.KoniecOstrz + 1);
    // The bells: on at the start, off once the train reached the crossing
    // (its approach dead time over), and with every later road-signal command.
    EXPECT_EQ(p.Polecenia("Dzw"), (std::vector<std::string>{"0 Dzw 1", "10000 Dzw 0", "31000 Dzw 0",
                                                              std::to_string(c.KoniecOstrz) + " Dzw 0"}));
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, SSPAutomatRogatki,
    ::testing::Values(
        PrzypadekRogatek{"right at 8 s, left at 16 s, closed at 24.1 s; left up 1 s after, right after its travel",
                         "p", "l", false, 24102,
                         {"8001 Rg 0 1", "16001 Rg 1 1", "32001 Rg 1 0", "40001 Rg 0 0"}, 48101},
        PrzypadekRogatek{"both sides open together", "p", "l", true, 24102,
                         {"8001 Rg 0 1", "16001 Rg 1 1", "32001 Rg 0 0", "32001 Rg 1 0"}, 40101},
        PrzypadekRogatek{"right barriers only", "p", "", false, 16102, {"8001 Rg 0 1", "32001 Rg 0 0"}, 40101},
        PrzypadekRogatek{"no barriers: closed with the warning, which ends 1 s after the opening", "", "", false, 1,
                         {}, 32001}));

TEST(SSPAutomat, ARecordShowsTheStateBeforeTheStepsStagesAndOneStepMayChangeItOnce)
{
    TPrzejazd p;
    p.S.WlaczCzujniki(1, true, false);
    p.S.Krok(0);
    // The closing began in this step, after its record was built.
    ASSERT_EQ(p.Pole.Rekordy.size(), 1u);
    EXPECT_TRUE(p.Pole.Rekordy[0].Tor1WlaczA);
    EXPECT_FALSE(p.Pole.Rekordy[0].Ostrzeganie);
    p.Pole.Krok(p.S, 1);
    ASSERT_EQ(p.Pole.Rekordy.size(), 2u);
    EXPECT_TRUE(p.Pole.Rekordy[1].Ostrzeganie);
    EXPECT_TRUE(p.Pole.Rekordy[1].RgZamykanie);
    EXPECT_FALSE(p.Pole.Rekordy[1].Zamkniety);
    // A step without a change publishes nothing; two changes, one record.
    p.Pole.Krok(p.S, 1);
    EXPECT_EQ(p.Pole.Rekordy.size(), 2u);
    p.S.UstawUsterke(true);
    p.S.ZamknijTor(2, false);
    p.Pole.Krok(p.S, 1);
    ASSERT_EQ(p.Pole.Rekordy.size(), 3u);
    EXPECT_TRUE(p.Pole.Rekordy[2].UsterkaWym);
    EXPECT_TRUE(p.Pole.Rekordy[2].Usterka1);
    EXPECT_TRUE(p.Pole.Rekordy[2].Tor2Wylaczony);
}

// ---- TOPs ----

struct PrzypadekTOP {
    const char* Opis;
    std::function<void(TPrzejazd&)> Przebieg;
    std::vector<std::string> TOP;
};

class SSPAutomatTOP : public ::testing::TestWithParam<PrzypadekTOP> {};

TEST_P(SSPAutomatTOP, TheTOPsShowTheirAspectAfterTheirDelay)
{
    TListy l;
    l.Czujniki2 = "d,e,f";
    l.TOP2 = "tc,td";
    TPrzejazd p(l);
    GetParam().Przebieg(p);
    EXPECT_EQ(p.Polecenia("TOP"), GetParam().TOP);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, SSPAutomatTOP,
    ::testing::Values(
        PrzypadekTOP{"a train from A: side A white 3 s after, dark 500 ms after the release",
                     [](TPrzejazd& p) {
                         p.S.ZdarzenieCzujnika(0, 1.0f);
                         p.Do(2000);
                         p.S.ZdarzenieCzujnika(1, 1.0f);
                         p.Do(10000);
                     },
                     {"3001 TOP 0 2", "7500 TOP 0 0"}},
        PrzypadekTOP{"a train from B on track 2: its side B", [](TPrzejazd& p) {
                         p.S.ZdarzenieCzujnika(5, -1.0f);
                         p.Do(4000);
                     },
                     {"3001 TOP 3 2"}},
        PrzypadekTOP{"an injected fault: orange instead of white",
                     [](TPrzejazd& p) {
                         p.S.UstawUsterke(true);
                         p.S.ZdarzenieCzujnika(0, 1.0f);
                         p.Do(4000);
                     },
                     {"3001 TOP 0 1"}},
        PrzypadekTOP{"a fault during the approach turns white to orange within 500 ms",
                     [](TPrzejazd& p) {
                         p.S.ZdarzenieCzujnika(0, 1.0f);
                         p.Do(4000);
                         p.S.UstawUsterke(true);
                         p.Do(5000);
                     },
                     {"3001 TOP 0 2", "4501 TOP 0 1"}},
        PrzypadekTOP{"a faulty white lamp of side A's TOP: orange",
                     [](TPrzejazd& p) {
                         p.Pole.UstTOPb.insert(0);
                         p.Do(3500);  // the first evaluation finds it
                         p.S.ZdarzenieCzujnika(0, 1.0f);
                         p.Do(7000);
                     },
                     {"6501 TOP 0 1"}},
        PrzypadekTOP{"synchronised TOPs: an approach on track 2 lights every TOP",
                     [](TPrzejazd& p) {
                         p.S.ZsynchrTOP = true;
                         p.S.ZdarzenieCzujnika(3, 1.0f);
                         p.Do(4000);
                     },
                     {"3001 TOP 0 2", "3001 TOP 1 2", "3001 TOP 2 2", "3001 TOP 3 2"}},
        PrzypadekTOP{"a track out of service shows orange on both sides without a train",
                     [](TPrzejazd& p) {
                         p.S.ZamknijTor(2, false);
                         p.Do(4000);
                         p.S.ZamknijTor(2, true);
                         p.Do(5000);
                     },
                     {"3002 TOP 2 1", "3002 TOP 3 1", "4501 TOP 2 0", "4501 TOP 3 0"}},
        PrzypadekTOP{"a reset darkens every TOP 500 ms later",
                     [](TPrzejazd& p) {
                         p.S.ZdarzenieCzujnika(0, 1.0f);
                         p.Do(4000);
                         p.S.Wyzeruj();
                         p.Do(5000);
                     },
                     {"3001 TOP 0 2", "4500 TOP 0 0", "4500 TOP 1 0", "4500 TOP 2 0", "4500 TOP 3 0"}}));

// ---- Polls, faults and the state code ----

TEST(SSPAutomat, PollsAndEvaluationsComeAfterOneAndThreeSecondsAndAdvanceAtMost400MsAStep)
{
    // Barrier p stuck down: not open while the crossing waits, a lesser fault.
    TPrzejazd p;
    p.Pole.RgZamk[0] = true;
    p.Pole.ZacieteRg.insert(0);
    p.Do(1000);
    EXPECT_EQ(p.Pole.Zapytania, 0);
    p.Do(1001);
    EXPECT_EQ(p.Pole.Zapytania, 2);  // both barriers
    // The first evaluation checks the elements: the grace time is over.
    p.Do(3000);
    EXPECT_FALSE(p.S.StanUZK().Usterka2);
    p.Do(3001);
    EXPECT_TRUE(p.S.StanUZK().Usterka2);
    EXPECT_FALSE(p.S.StanUZK().Usterka1);
    EXPECT_EQ(p.S.StanUZK().UstRg, TOUArrayOfInteger{0});
    EXPECT_EQ(p.S.StanUZK().RgOtw, TOUArrayOfInteger{1});

    // Steps of 5000 ms: the evaluation waits for eight steps of 400 ms.
    TPrzejazd q;
    q.Pole.RgZamk[0] = true;
    q.Pole.ZacieteRg.insert(0);
    q.Pole.Krok(q.S, 5000, 8);
    EXPECT_FALSE(q.S.StanUZK().Usterka2);
    EXPECT_EQ(q.Pole.Zapytania, 2 * 2);  // polls in the fourth and the seventh step
    q.Pole.Krok(q.S, 5000);
    EXPECT_TRUE(q.S.StanUZK().Usterka2);
}

struct PrzypadekUsterki {
    const char* Opis;
    std::function<void(TPrzejazd&)> Usterka;
    bool Usterka1;
    bool Usterka2;
    const char* Listy;  // UstSDA;UstSDB;UstRg;UstTOPb;UstTOPp
};

class SSPAutomatUsterki : public ::testing::TestWithParam<PrzypadekUsterki> {};

std::string Liczby(const TOUArrayOfInteger& L)
{
    std::string t;
    for (const int32_t n : L) t += (t.empty() ? "" : ",") + std::to_string(n);
    return t;
}

// The crossing closes for a train at 0 and stays closed: every element has
// been checked once the barriers are down (24.1 s) and their commands are
// older than their travel plus 1 s.
TEST_P(SSPAutomatUsterki, FaultsFoundWhileTheCrossingIsClosed)
{
    TPrzejazd p;
    GetParam().Usterka(p);
    p.S.WlaczCzujniki(1, true, false);
    p.Do(30000);
    const TSSPStanUZK& s = p.S.StanUZK();
    EXPECT_EQ(s.Usterka1, GetParam().Usterka1);
    EXPECT_EQ(s.Usterka2, GetParam().Usterka2);
    EXPECT_EQ(Liczby(s.UstSDA) + ";" + Liczby(s.UstSDB) + ";" + Liczby(s.UstRg) + ";" + Liczby(s.UstTOPb) + ";" +
                  Liczby(s.UstTOPp),
              GetParam().Listy);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, SSPAutomatUsterki,
    ::testing::Values(
        PrzypadekUsterki{"none", [](TPrzejazd&) {}, false, false, ";;;;"},
        PrzypadekUsterki{"left barrier stuck up: failed to close",
                         [](TPrzejazd& p) { p.Pole.ZacieteRg.insert(1); }, true, false, ";;1;;"},
        PrzypadekUsterki{"a burnt lamp set A: the fault query and the A check", [](TPrzejazd& p) {
                             p.Pole.UstSDA.insert(1);
                         },
                         true, false, "1;1;;;"},
        PrzypadekUsterki{"a burnt lamp set B: the fault query only", [](TPrzejazd& p) { p.Pole.UstSDB.insert(0); },
                         true, false, ";0;;;"},
        PrzypadekUsterki{"an orange lamp of a TOP: a lesser fault", [](TPrzejazd& p) { p.Pole.UstTOPp.insert(1); },
                         false, true, ";;;;1"},
        PrzypadekUsterki{"without both TOP fault queries no TOP is checked",
                         [](TPrzejazd& p) {
                             p.Pole.UstTOPp.insert(1);
                             p.S.OnSprUsterkaTOPb = nullptr;
                         },
                         false, false, ";;;;"},
        PrzypadekUsterki{"without the closed query a stuck barrier goes unseen",
                         [](TPrzejazd& p) {
                             p.Pole.ZacieteRg.insert(1);
                             p.S.OnSprStanRgZmk = nullptr;
                         },
                         false, false, ";;;;"},
        PrzypadekUsterki{"a barrier's own fault report: failed to close while not down",
                         [](TPrzejazd& p) {
                             p.Pole.ZacieteRg.insert(1);
                             p.S.OnSprStanRgZmk = nullptr;
                             p.S.OnSprUsterkaRg = [](TSSP*, int32_t n) { return n == 1; };
                         },
                         true, false, ";;1;;"}));

// A faulty outer detector group leaves the crossing unsecured (Usterka1), an
// inner one is a lesser fault (Usterka2), on either track, in every variant.
// The group's flag comes in with a saved state: most variants' detection
// never flags a group, but a state may carry one.
TEST(SSPAutomat, AFaultyOuterDetectorGroupUnsecuresTheCrossingAnInnerOneIsALesserFault)
{
    const struct {
        const char* Wariant;
        const char* Czujniki1;
        const char* Czujniki2;
        const char* Grupy;  // per group from 0: Z outer, W inner
    } kWarianty[] = {
        {"3ct", "a,b,c", "d,e,f", "ZWZ"},
        {"2ct1eon", "a,e,c", "d,f,g", "ZWZ"},
        {"3ctrk", "a,b,c", "d,e,f", "ZWZ"},
        {"4ctrk2p", "a,b,c,d", "e,f,g,h", "ZWZ"},
        {"2ctrk1eon", "a,e,c", "d,f,g", "ZWZ"},
        {"3eon", "e0,e1,e2", "e3,e4,e5", "ZWZ"},
        {"3eonsnk", "e0,e1,e2", "e3,e4,e5", "ZWZ"},
        {"3eonlp", "e0,e1,e2", "e3,e4,e5", "ZWZ"},
        {"3it", "i0,i1,i2", "i3,i4,i5", "ZWZ"},
        {"4ctlosi", "a,b,c,d", "e,f,g,h", "ZWWZ"},  // the outermost axle counters are the outer groups
    };
    for (const auto& w : kWarianty) {
        for (int32_t t = 0; t < 2; ++t) {
            for (std::size_t g = 0; w.Grupy[g] != '\0'; ++g) {
                SCOPED_TRACE(std::string(w.Wariant) + ", track " + std::to_string(t + 1) + ", group " +
                             std::to_string(g));
                TListy l;
                l.Typ = KodWariantuSSP(w.Wariant);
                ASSERT_GE(l.Typ, 0);
                l.Czujniki1 = w.Czujniki1;
                l.Czujniki2 = w.Czujniki2;
                TPrzejazd p(l);
                TMemoryStream zapis;
                p.S.ZapisStanu(zapis);
                // The block ends with the two track records of 56 bytes, whose
                // group flags start at byte 7, and two bytes per detector.
                std::vector<uint8_t> bajty = zapis.Bytes();
                const std::size_t tor =
                    bajty.size() - 2 * p.S.Czujniki().size() - 2 * 56 + 56 * static_cast<std::size_t>(t);
                bajty[tor + 7 + g] = 1;
                TMemoryStream zUsterka(bajty);
                ASSERT_TRUE(p.S.OdczytStanu(zUsterka));
                p.S.Krok(0);
                const bool zewnetrzna = w.Grupy[g] == 'Z';
                EXPECT_EQ(p.S.StanUZK().Usterka1, zewnetrzna);
                EXPECT_EQ(p.S.StanUZK().Usterka2, !zewnetrzna);
            }
        }
    }
}

TEST(SSPAutomat, TheStateCodeLogsItsDigitsWhenTheyChangeUnitsFirst)
{
    LogClear();
    TPrzejazd p;
    p.S.WlaczCzujniki(1, true, false);
    p.S.Krok(0);  // closes after building its record
    p.S.UstawUsterke(true);
    p.S.Krok(0);
    EXPECT_EQ(p.S.Automat().KodStanu, 11);
    p.S.UstawUsterke(false);
    p.S.Krok(0);
    p.S.Wyzeruj();
    p.Do(30000);
    std::vector<std::string> linie;
    for (const TOUDebugLogItem& e : OUDebugLog().Items()) {
        if (e.Category == "SSP") linie.push_back(e.Text);
    }
    EXPECT_EQ(linie, (std::vector<std::string>{"X: Ostrzeganie", "X: Usterka", "X: Sprawny", "X: Oczekiwanie"}));
    EXPECT_EQ(p.S.Automat().KodStanu, 0);
}

// ---- Reset and injected fault ----

TEST(SSPAutomat, AResetCommandsFaultyBarriersOpenAndClearsTheDetection)
{
    TPrzejazd p;
    p.Pole.RgZamk[0] = true;
    p.Pole.ZacieteRg.insert(0);
    p.Do(3001);
    ASSERT_TRUE(p.S.Automat().UstRgOtw);
    p.Pole.ZacieteRg.clear();
    const std::size_t przed = p.Pole.Polecenia.size();
    p.S.Wyzeruj();
    p.Do(12000);
    EXPECT_EQ(p.Polecenia("Rg", przed), (std::vector<std::string>{"3002 Rg 1 0", "11002 Rg 0 0"}));

    // During a closed phase the reset clears the tracks and the crossing opens.
    TPrzejazd q;
    q.S.ZdarzenieCzujnika(0, 1.0f);
    q.Do(1000);
    q.S.Wyzeruj();
    EXPECT_FALSE(q.S.Tor(0).Zajety);
    EXPECT_FALSE(q.S.Tor(0).OdA);
    q.Do(1001);
    EXPECT_FALSE(q.S.Automat().Zamykanie);
}

TEST(SSPAutomat, AResetRemovesAnInjectedFaultWithItsChance)
{
    const struct {
        float PUUstZer;
        int32_t Los;
        bool Zostaje;
    } kPrzypadki[] = {{0.0f, 0, true}, {1.0f, 99, false}, {0.5f, 49, false}, {0.5f, 50, true}};
    for (const auto& c : kPrzypadki) {
        SetRandomSource([&](int32_t n) {
            EXPECT_EQ(n, 100);
            return c.Los;
        });
        TPrzejazd p;
        p.S.PUUstZer = c.PUUstZer;
        p.S.UstawUsterke(true);
        p.S.Wyzeruj();
        EXPECT_EQ(p.S.Automat().UsterkaWym, c.Zostaje) << c.PUUstZer << " " << c.Los;
        p.S.Krok(0);
        EXPECT_EQ(p.S.StanUZK().Usterka1, c.Zostaje);
    }
    SetRandomSource(nullptr);
}

// ---- Saved state ----

TEST(SSPAutomat, TheSavedBlockReadsBackIntoACrossingOfTheSameLists)
{
    TPrzejazd p;
    p.S.ZdarzenieCzujnika(0, 1.0f);
    p.Pole.ZacieteRg.insert(1);
    p.Do(26000);
    p.S.ZdarzenieEON(1, true, false);  // no EON: nothing
    TMemoryStream zapis;
    p.S.ZapisStanu(zapis);

    LogClear();
    TPrzejazd q;
    zapis.SetPosition(0);
    ASSERT_TRUE(q.S.OdczytStanu(zapis));
    EXPECT_EQ(zapis.Position(), zapis.Size());
    EXPECT_EQ(q.S.Automat().KodStanu, 11);
    EXPECT_EQ(q.S.StanUZK(), p.S.StanUZK());
    TMemoryStream ponownie;
    q.S.ZapisStanu(ponownie);
    EXPECT_EQ(ponownie.Bytes(), zapis.Bytes());
    // The next step logs nothing: the code and the record came back.
    q.Pole.Krok(q.S, 1);
    for (const TOUDebugLogItem& e : OUDebugLog().Items()) EXPECT_NE(e.Category, "SSP") << e.Text;
    EXPECT_TRUE(q.S.Automat().Zamykanie);
    EXPECT_TRUE(q.S.Tor(0).OdA);
}

TEST(SSPAutomat, AnIdleBlockHasItsFixedSizeAndAShortOneFails)
{
    TPrzejazd p;
    TMemoryStream zapis;
    p.S.ZapisStanu(zapis);
    // 14 flags, 16 empty lists, 13 record flags, 14 empty lists, 9
    // countdowns, the code, two tracks of 56 bytes, two bytes per detector.
    EXPECT_EQ(zapis.Size(), 14 + 16 * 4 + 13 + 14 * 4 + 9 * 4 + 1 + 2 * 56 + 3 * 2);
    for (const int64_t dlugosc : {int64_t{0}, int64_t{13}, zapis.Size() - 1}) {
        TMemoryStream krotki(std::vector<uint8_t>(zapis.Bytes().begin(), zapis.Bytes().begin() + dlugosc));
        TPrzejazd q;
        EXPECT_FALSE(q.S.OdczytStanu(krotki)) << dlugosc;
    }
    // A list count beyond the bytes that remain fails before allocating.
    std::vector<uint8_t> bajty = zapis.Bytes();
    bajty[14] = 0xFF;
    bajty[15] = 0xFF;
    bajty[16] = 0xFF;
    bajty[17] = 0x0F;
    TMemoryStream zly(bajty);
    TPrzejazd r;
    EXPECT_FALSE(r.S.OdczytStanu(zly));
}

TEST(SSPAutomat, NoStateCheckRunsInTheThreeSecondsAfterLoading)
{
    // Saved 500 ms before an evaluation.
    TPrzejazd p;
    p.Do(2500);
    TMemoryStream zapis;
    p.S.ZapisStanu(zapis);
    TPrzejazd q;
    q.Do(5000);  // past the start's grace time
    q.Pole.RgZamk[0] = true;
    q.Pole.ZacieteRg.insert(0);
    zapis.SetPosition(0);
    ASSERT_TRUE(q.S.OdczytStanu(zapis));
    q.Do(8000);
    EXPECT_FALSE(q.S.StanUZK().Usterka2);
    q.Do(9100);
    EXPECT_TRUE(q.S.StanUZK().Usterka2);
}

}  // namespace ssp_automat_test
