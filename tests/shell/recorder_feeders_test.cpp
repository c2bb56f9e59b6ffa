// The recorder in the session of the demo post: created and stepped with
// the station model, its section and NN-group lines, the desk's counting
// handlers, and the random faults drawn on a train's start and on a newly
// occupied axle-counter section, through an injected random source.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/utils.h"
#include "tests/shell/shell_support.h"

namespace recorder_feeders_test {

namespace {

class RecorderFeedersTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        o = &Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
        ASSERT_NE(o->FRejStat, nullptr);
        ASSERT_GT(o->FSRK->LiczbaIt(), 1);
    }
    void TearDown() override {
        SetRandomSource(nullptr);
        ShellTest::TearDown();
    }
    // Random(N) answers Wartosc.
    static void Losuj(int32_t Wartosc) {
        SetRandomSource([Wartosc](int32_t) { return Wartosc; });
    }
    TOUArrayOfString Linie() const { return o->FRejStat->Linie(); }

    TOknoGlowne* o = nullptr;
};

TEST_F(RecorderFeedersTest, TheSessionStepsTheRecorderAndSizesItsSectionStates) {
    EXPECT_EQ(o->ItStan, TOUArrayOfInteger(static_cast<std::size_t>(o->FSRK->LiczbaIt()), 0));
    o->UstawTempo(1.0f);
    Krok(1000);
    EXPECT_DOUBLE_EQ(o->FRejStat->Teraz(), o->FSRK->Czas());
}

TEST_F(RecorderFeedersTest, SectionsAreRecordedOncePerChangeExceptShuntingOnes) {
    TSRK& m = *o->FSRK;
    // The line section towards Olszanka, which has a second name.
    const int32_t n = m.NrIt("sOl");
    ASSERT_GE(n, 0);
    ASSERT_FALSE(m.Nazwa2It(n).empty());
    const std::string odc = "Odc. " + m.Nazwa2It(n) + " ";
    // Through the station model's list: the simulated occupancy occupies
    // the free section and frees it again.
    m.FIt[static_cast<std::size_t>(n)]->Wolny = true;
    m.UstawSymZajIt(n, true);
    m.UstawSymZajIt(n, false);
    // The same state again records nothing.
    o->sSRKZmianaIt(n, true, false);
    const std::string czas = TimeToHMS(o->FRejStat->Teraz()) + ": ";
    EXPECT_EQ(Linie(), (TOUArrayOfString{czas + odc + "z", czas + odc + "w"}));

    const int32_t pm = n == 0 ? 1 : 0;
    m.FIt[static_cast<std::size_t>(pm)]->Nazwa = "pm12";
    o->sSRKZmianaIt(pm, false, false);
    EXPECT_EQ(Linie().size(), 2u);
    EXPECT_EQ(o->ItStan[static_cast<std::size_t>(pm)], 0);
    // Indexes outside the model are ignored.
    o->sSRKZmianaIt(-1, false, false);
    o->sSRKZmianaIt(m.LiczbaIt(), false, false);
    EXPECT_EQ(Linie().size(), 2u);
}

TEST_F(RecorderFeedersTest, NNGroupsAreSilentForTheFirstTenSeconds) {
    TSRK& m = *o->FSRK;
    // The demo post's one group NN1, switched on at the start.
    ASSERT_EQ(m.LiczbaNN(), 1);
    ASSERT_TRUE(m.NNWlaczone(0));
    o->UstawTempo(1.0f);
    m.WylaczNN(0);
    Krok(50);
    EXPECT_TRUE(Linie().empty());
    for (int32_t k = 0; k < 60 && o->CiszaRejestratora > 0; ++k) Krok(200);
    ASSERT_EQ(o->CiszaRejestratora, 0);
    m.WlaczNN(0);
    ASSERT_EQ(Linie().size(), 1u);
    EXPECT_EQ(Linie().back(), TimeToHMS(o->FRejStat->Teraz()) + ": NN NN1 Włączone");
    // A group named 0 is the post's only one: no name in the line.
    m.FNN.back()->Nazwa = "0";
    o->sSRKZmianaNN(0, false);
    EXPECT_EQ(Linie().back().substr(8), ": NN Odłączone");
}

TEST_F(RecorderFeedersTest, DeskCountersAndSealsAreCounted) {
    // Through the relay desk's desk control, whose events the session binds.
    ASSERT_NE(o->FMNET, nullptr);
    TPulpit& pulpit = o->FMNET->PulpitNast();
    ASSERT_TRUE(pulpit.OnStatLn);
    ASSERT_TRUE(pulpit.OnStatPl);
    pulpit.OnStatLn(&pulpit);
    pulpit.OnStatLn(&pulpit);
    pulpit.OnStatPl(&pulpit);
    EXPECT_EQ(o->FRejStat->Liczba(73), 2);
    EXPECT_EQ(o->FRejStat->Liczba(72), 1);
}

TEST_F(RecorderFeedersTest, StartUpFaultsFollowTheRateTheMassAndTheForcedDefect) {
    const struct {
        float Wsp;
        bool PlikStartowy;
        bool Wymuszony;
        int32_t Los;  // what the random source answers (of 10^9)
        bool Wygas, Defekt;
        const char* Uwaga;
    } przypadki[] = {
        {0.0f, false, false, 0, false, false, "rate 0: never"},
        {0.0f, false, true, 0, false, true, "the forced defect comes at rate 0 too"},
        {1.0f, false, false, 999999999, true, false, "q = 40000: wygas certain, defekt 1/15"},
        {1.0f, false, false, 66666665, true, true, "within the 1/15"},
        {1.0f, false, false, 66666667, true, false, "just beyond it"},
        {1.0f, true, false, 0, false, false, "none while a start file is made"},
        {1.0f, true, true, 0, false, true, "but the forced defect"},
    };
    for (const auto& p : przypadki) {
        o->WspUsterek = p.Wsp;
        o->TrybPlikuStartowego = p.PlikStartowy;
        o->WymuszonyDefekt = p.Wymuszony;
        Losuj(p.Los);
        bool wygas = !p.Wygas;
        bool defekt = !p.Defekt;
        ASSERT_TRUE(o->FSRK->OnRozruch);
        o->FSRK->OnRozruch(o->FSRK.get(), 0, 0, false, 300.0f, 40000.0f, wygas, defekt);
        EXPECT_EQ(wygas, p.Wygas) << p.Uwaga;
        EXPECT_EQ(defekt, p.Defekt) << p.Uwaga;
        EXPECT_FALSE(o->WymuszonyDefekt) << p.Uwaga;
    }
}

TEST_F(RecorderFeedersTest, ANewlyOccupiedAxleCounterSectionMayGainAnAxle) {
    TSRK& m = *o->FSRK;
    m.FIt[0]->LiczbaPunktow = 1;
    ASSERT_TRUE(m.ItLicznikOsi(0));
    const struct {
        float Wsp;
        bool Wolny, PoWyzer, SymZaj;
        int32_t Los;
        int32_t Osie;  // axles counted in
        const char* Uwaga;
    } przypadki[] = {
        {1.0f, false, false, false, 199000, 1, "rate x 0.0002 = 2e-4"},
        {1.0f, false, false, false, 201000, 0, "beyond the chance"},
        {0.001f, false, false, false, 0, 0, "rate not above 0.001"},
        {1.0f, true, false, false, 0, 0, "freed, not occupied"},
        {1.0f, false, true, false, 0, 0, "after zeroing"},
        {1.0f, false, false, true, 0, 0, "simulated occupancy"},
    };
    for (const auto& p : przypadki) {
        m.FIt[0]->LiczbaOsi = 0;
        m.FIt[0]->SymZaj = p.SymZaj;
        o->WspUsterek = p.Wsp;
        Losuj(p.Los);
        o->sSRKZmianaIt(0, p.Wolny, p.PoWyzer);
        EXPECT_EQ(m.FIt[0]->LiczbaOsi % 10000, p.Osie) << p.Uwaga;
    }
    // A section without an axle counter never does.
    m.FIt[1]->LiczbaPunktow = 0;
    m.FIt[1]->LiczbaOsi = 0;
    Losuj(0);
    o->sSRKZmianaIt(1, false, false);
    EXPECT_EQ(m.FIt[1]->LiczbaOsi, 0);
}

}  // namespace

namespace {

class RecorderMZGTest : public RecorderFeedersTest {
protected:
    void SetUp() override {
        RecorderFeedersTest::SetUp();
        TOUArrayOfString linie = CzlonekDemo("Jarzebin_E.mzg");
        mzg.WczytajPlik(linie);
        o->PodlaczRejestratorMZG(mzg);
        ASSERT_GT(mzg.FLiczbaSygn(), 2);
        ASSERT_GT(mzg.FLiczbaZW(), 0);
    }
    // The time stamp of a line now.
    std::string Czas() const { return TimeToHMS(o->FRejStat->Teraz()) + ": "; }

    TMZG mzg;
};

TEST_F(RecorderMZGTest, PointsAreRecordedInEachNewDetectedPosition) {
    EXPECT_EQ(o->ZwrPolozenie, TOUArrayOfInteger(static_cast<std::size_t>(mzg.FLiczbaZW()), 0));
    const std::string zw = mzg.FNazwaZW(0);
    TMZGStanZW s;
    const struct {
        bool KnP, KnM;
        const char* Linia;  // nullptr: none
    } przypadki[] = {
        {true, false, " +"},
        {true, false, nullptr},   // the same position again
        {false, false, nullptr},  // no detection
        {true, true, nullptr},    // both: no position
        {false, true, " -"},
    };
    int32_t linie = 0;
    for (const auto& p : przypadki) {
        s.KnP = p.KnP;
        s.KnM = p.KnM;
        o->sMZGZmianaZW(&mzg, 0, s);
        if (p.Linia != nullptr) {
            ++linie;
            EXPECT_EQ(Linie().back(), Czas() + "Zwr./Wk " + zw + p.Linia);
        }
        EXPECT_EQ(static_cast<int32_t>(Linie().size()), linie);
    }
    EXPECT_EQ(o->FRejStat->Liczba(61), 2);
    o->sMZGZmianaZW(&mzg, mzg.FLiczbaZW(), s);  // outside the model
    EXPECT_EQ(static_cast<int32_t>(Linie().size()), linie);
}

TEST_F(RecorderMZGTest, RoutesCarryTheShuntingMarkUnlessTheStartIsAShuntingSignal) {
    // Signal 0 renamed for the cases.
    const std::string koniec = mzg.FNazwaSygn(1);
    struct TPrzypadek {
        std::string Start;
        bool Poc, Man, Utw;
        std::string Tekst;
    };
    const TPrzypadek przypadki[] = {
        {"A", true, false, true, "Przeb. A - " + koniec + " Nastawiony"},
        {"M3", false, true, true, "Przeb. M3(m) - " + koniec + " Nastawiony"},
        {"Tm12", false, true, true, "Przeb. Tm12 - " + koniec + " Nastawiony"},
        {"X_Tm2", false, true, false, "Przeb. X_Tm2 - " + koniec + " Zwolniony"},
    };
    for (const TPrzypadek& p : przypadki) {
        mzg.Moduly[static_cast<std::size_t>(mzg.TabSygn[0].Modul)].Nazwa = p.Start;
        ASSERT_EQ(mzg.FNazwaSygn(0), p.Start);
        o->sMZGZmianaPrzeb(&mzg, 0, 1, p.Poc, p.Man, p.Utw, !p.Utw);
        EXPECT_EQ(Linie().back(), Czas() + p.Tekst);
    }
    EXPECT_EQ(o->FRejStat->Liczba(62), 1);
    EXPECT_EQ(o->FRejStat->Liczba(63), 2);
}

TEST_F(RecorderMZGTest, SignalsAreQuietAtTheStartAndDistantOnesNeverSpeak) {
    const std::string nazwa = mzg.FNazwaSygn(0);
    TMZGStanSygn ciemny;
    ciemny.Stoj = false;
    TMZGStanSygn sz;
    sz.Sz = true;
    TMZGStanSygn poc;
    poc.Stoj = false;
    poc.Poc = true;
    // In the first ten seconds: dark is stored, not recorded; Sz is.
    ASSERT_GT(o->CiszaRejestratora, 0);
    o->sMZGZmianaSygn(&mzg, 0, ciemny);
    EXPECT_TRUE(Linie().empty());
    EXPECT_EQ(o->SygnStan[0], 0);
    o->sMZGZmianaSygn(&mzg, 0, sz);
    EXPECT_EQ(Linie().back(), Czas() + "Sygn. " + nazwa + " Sz");
    EXPECT_EQ(o->FRejStat->Liczba(64), 1);
    o->CiszaRejestratora = 0;
    o->sMZGZmianaSygn(&mzg, 0, TMZGStanSygn());
    EXPECT_EQ(Linie().back(), Czas() + "Sygn. " + nazwa + " Stój");
    o->sMZGZmianaSygn(&mzg, 0, TMZGStanSygn());
    o->sMZGZmianaSygn(&mzg, 0, poc);
    EXPECT_EQ(Linie().back(), Czas() + "Sygn. " + nazwa + " Poc");
    EXPECT_EQ(Linie().size(), 3u);
    // A distant or repeater signal: nothing.
    mzg.TabSygn[2].TToSp = true;
    o->sMZGZmianaSygn(&mzg, 2, poc);
    EXPECT_EQ(Linie().size(), 3u);
    EXPECT_EQ(o->SygnStan[2], 1);
}

}  // namespace

}  // namespace recorder_feeders_test
