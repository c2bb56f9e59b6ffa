// The EB workstations' base: the command table, the interlocking's options,
// the step with its alarm sound and the one full state push, the line
// blocks' diagram tracks and the forwarding of the diagram's telegram.

#include "desks/workstation/baza_eb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/resources.h"
#include "field/tlbl.h"
#include "tests/interlocking/support/mzg_support.h"

namespace baza_eb_test {

namespace {

using mzgtest::M;

// The tests depend on this table's counts and order: two switches and two tracks on circuits I1
// and I2, one signal, one crossing and four line blocks, each numbered from 0 by kind. The blocks
// give "lpit1" as 2, 0, absent and -4, one for each case of the track test.
const TOUArrayOfString kSchemat = {
    M("mzw 1", {}, "it=I1"), M("mzw W", {}, "it=I1 typ=wk"), M("mtor T1", {}, "it=I1"),
    M("mtor T2", {}, "it=I2"), M("msygn S", {}, "p=1"),      M("mprzej X"),
    M("mblin Ol", {}, "typ=BLC lpit1=2"), M("mblin Bz", {}, "typ=Eac lpit1=0"), M("mblin Zz", {}, "typ=BLC"),
    M("mblin Uj", {}, "typ=BLC lpit1=-4"),
};

class MNBazEB : public ::testing::Test {
protected:
    // The schema goes in before the desk is connected; the null first argument leaves it without a
    // station model.
    void SetUp() override
    {
        mzgtest::Wczytaj(d.GetMZG(), kSchemat);
        d.Podlacz(nullptr, &lbl);
    }
    // The hook outlives a single test, while the alarm test's lambda refers to that test's locals
    // and desk. Clearing it here, before the members are destroyed, keeps later calls from
    // reaching dead objects.
    void TearDown() override { SoundPlayHook = nullptr; }

    // Declared before the desk, so it is destroyed after it: the desk is handed this object's
    // address.
    TLBL lbl;
    TMNBazEB d;
};

TEST_F(MNBazEB, TheCommandTableHoldsTheFiftyEightCodesInOrder)
{
    ASSERT_EQ(d.Polecenia.size(), 58u);
    std::string kody;
    for (const TMNBazEBPolecenie& p : d.Polecenia) kody += p.Kod + " ";
    // Each code is joined with a space after it, so the expected text must also end in one. A
    // swapped, missing or renamed code shows up in a single comparison.
    EXPECT_EQ(kody, "SSS SSO ZSS ZSO SZO OPS WTAB KTAB ZWP ZWM ZWS ZWO ZWB ZBO ITS ITO ZBP ZBM ZRI ZRK KZW PZW SES "
                    "SEO SZI SZW SZN SAM SAW POC MAN PZAI PZAO PZA DPOI DKPI DKOI DPWI DPO DKP DKO DPW BPO BKO BPZ "
                    "BLW BLP BLZ BLAI BLA BLS BLO POZ PDZ PDO PAZ PDII PDI ");
    EXPECT_EQ(d.OpisPolecenia("ZBO"),
              "Włączenie obwodu obwodu kontroli niezajętości zwrotnicy lub wykolejnicy do zależności");
    EXPECT_EQ(d.OpisPolecenia("ZWM"), "Przestawienie zwrotnicy do położenia \"-\"");
    EXPECT_EQ(d.OpisPolecenia("ZBP"), "Przestawienie do położenia \"+\" zwrotnicy lub wykolejnicy z wyłączonym z "
                                      "zależności obwodem kontroli niezajętości");
    EXPECT_EQ(d.OpisPolecenia("POZ"), "Pozwolenie na ustawienie kierunku blokady na wjazd na stację");
    // An unknown code gives an empty text, not an error.
    EXPECT_EQ(d.OpisPolecenia("XYZ"), "");
}

TEST_F(MNBazEB, TheInterlockingsOptionsAndTheStartValues)
{
    const TMZG& m = d.GetMZG();
    EXPECT_TRUE(m.StartBezKn);
    EXPECT_EQ(m.OpUtw, 1.0f);
    EXPECT_EQ(m.OpZmSyg, 0.5f);
    EXPECT_EQ(m.NastMaxLNap, -1);
    EXPECT_EQ(m.NastOpNap, 0.0f);
    EXPECT_TRUE(m.ManWygItP);
    EXPECT_TRUE(m.OBKnSygn);
    EXPECT_EQ(m.NastMaxCzas, 60);
    EXPECT_TRUE(m.DoOB);
    EXPECT_EQ(d.Dzien, -1);
    EXPECT_EQ(d.TPelny, 3000);
    EXPECT_TRUE(d.Pauza && d.Odswiez);
    EXPECT_FALSE(d.EB300 || d.Siec);
    EXPECT_EQ(d.CzasTekst, "00:00:00");
    // Both filters start with "*" as the sole chosen entry of each list and with nothing on offer.
    for (const TMNBazEBFiltry* f : {&d.FiltrZd, &d.FiltrAl}) {
        for (const TOUArrayOfString& w : f->Wybrane) EXPECT_EQ(w, TOUArrayOfString{"*"});
        for (const TOUArrayOfString& w : f->Dostepne) EXPECT_TRUE(w.empty());
    }
    EXPECT_FALSE(d.ListaZdarzen.WyborZakresu);
    EXPECT_TRUE(d.ListaAlarmow.WyborWierszy && d.ListaAlarmow.ZawszeZaznaczenie);
    d.UstawOperatora("Kowalski");
    EXPECT_EQ(d.Operator, "Kowalski");
    d.UstawDzien(45000);
    EXPECT_EQ(d.Dzien, 45000);
}

TEST_F(MNBazEB, TheFullStatePushRunsOnce3000SimulatedMsAfterCreation)
{
    TMZG& m = d.GetMZG();
    std::vector<std::string> wywolania;
    // These handlers log the kind and index of each report, so one list shows both the order of
    // the kinds and the order within a kind.
    m.OnZmianaZW = [&](TMZG*, int32_t n, TMZGStanZW) { wywolania.push_back("zw" + std::to_string(n)); };
    m.OnZmianaTor = [&](TMZG*, int32_t n, TMZGStanTor) { wywolania.push_back("tor" + std::to_string(n)); };
    m.OnZmianaSygn = [&](TMZG*, int32_t n, TMZGStanSygn) { wywolania.push_back("sygn" + std::to_string(n)); };
    m.OnZmianaIt = [&](TMZG*, int32_t n, bool zaj, bool, TMZGStanyAw) {
        wywolania.push_back("it" + std::to_string(n) + (zaj ? "z" : "w"));
    };
    m.OnZmianaPrzej = [&](TMZG*, int32_t n, TMZGStanPrzej) { wywolania.push_back("przej" + std::to_string(n)); };
    // The line blocks' handlers repaint on their own changes: silenced, so
    // that the repaint flag tells the push.
    m.OnZmianaBLin = nullptr;
    d.GetIntfUZ().OnBLCZmianaPulp1 = nullptr;
    d.GetIntfUZ().OnEapZmianaPulp1 = nullptr;
    d.GetIntfUZ().OnEacZmianaPulp1 = nullptr;
    // A paused simulation never pushes.
    for (int32_t i = 0; i < 100; ++i) d.Krok(0, 100, 0.5);
    // The steps passed 0 as the first argument and 100 as the second, 10000 in all; the countdown
    // has not moved, so it runs on the first argument alone.
    EXPECT_TRUE(d.Pauza);
    EXPECT_EQ(d.TPelny, 3000);
    EXPECT_DOUBLE_EQ(d.Czas, 0.5);
    EXPECT_TRUE(wywolania.empty());
    // The model reports its own changes once it runs; the push waits.
    d.Odswiez = false;
    d.Krok(1000, 0, 0.6);
    d.Krok(1999, 0, 0.6);
    EXPECT_FALSE(d.Pauza);
    // 3000 - 1000 - 1999 leaves 1, the last value before the push is due.
    EXPECT_EQ(d.TPelny, 1);
    EXPECT_FALSE(d.Odswiez);
    // Drops what the model reported by itself in the two steps above, so that the list below holds
    // the push alone.
    wywolania.clear();
    // The step of 5 overshoots the remaining 1; the countdown must stop at 0 and not go negative.
    d.Krok(5, 0, 0.7);
    // Every kind in its order, each in index order; the circuits occupied
    // as the model starts them.
    EXPECT_EQ(wywolania, (std::vector<std::string>{"zw0", "zw1", "tor0", "tor1", "sygn0", "it0z", "it1z", "przej0"}));
    EXPECT_TRUE(d.Odswiez);
    EXPECT_EQ(d.TPelny, 0);
    // Another full 3000 adds no entry to the eight: a countdown at 0 is finished and does not
    // restart.
    d.Krok(3000, 0, 0.8);
    EXPECT_EQ(wywolania.size(), 8u);
}

TEST_F(MNBazEB, TheAlarmSoundFollowsTheActiveAlarmOncePerChange)
{
    std::vector<std::string> dzwieki;
    SoundPlayHook = [&](const std::string& Nazwa, int32_t, const void* Kto, bool Wl) {
        EXPECT_EQ(Kto, &d);
        dzwieki.push_back(Nazwa + (Wl ? "+" : "-"));
    };
    d.Krok(100, 0, 0.0);
    EXPECT_TRUE(dzwieki.empty());
    d.AlarmAktywny = true;
    d.Krok(100, 0, 0.0);
    // The flag is unchanged since the previous step, so this one must not start the sound again.
    d.Krok(100, 0, 0.0);
    d.AlarmAktywny = false;
    // Even a step of zero length stops the sound, so the alarm is handled while the simulation is
    // paused.
    d.Krok(0, 0, 0.0);
    // Switched while no alarm sounds, so the stop above still names "eb3alarm" and the next start
    // takes "eb300alarm".
    d.EB300 = true;
    d.AlarmAktywny = true;
    d.Krok(0, 0, 0.0);
    EXPECT_EQ(dzwieki, (std::vector<std::string>{"eb3alarm+", "eb3alarm-", "eb300alarm+"}));
}

TEST_F(MNBazEB, EachLineBlockGetsItsSectionTracksThenItsDirectionTrack)
{
    // Tracks are numbered as added: Ol_pit1 is 0, Ol_ktor 3, Bz_pit1 4, Bz_ktor 5 and Zz_pit2 6.
    // Ol_pit3 and Bz_pit1 lie beyond their blocks' "lpit1" and must be left out.
    for (const char* t : {"Ol_pit1", "Ol_pit2", "Ol_pit3", "Ol_ktor", "Bz_pit1", "Bz_ktor", "Zz_pit2"})
        d.PKW.TorDodaj().Nazwa = t;
    d.UstalToryBLin();
    // Stops the test on a wrong size, since the lines below index the list directly.
    ASSERT_EQ(d.ToryBLin.size(), 4u);
    // "lpit1" 2; 0: the direction track alone; none: 3 with a missing one;
    // negative: as 0.
    EXPECT_EQ(d.ToryBLin[0], (TOUArrayOfInteger{0, 1, 3}));
    EXPECT_EQ(d.ToryBLin[1], (TOUArrayOfInteger{5}));
    // A missing track keeps its place as -1, so a position still tells the section: Zz_pit2 stays
    // second, and the last entry is the direction track.
    EXPECT_EQ(d.ToryBLin[2], (TOUArrayOfInteger{-1, 6, -1, -1}));
    EXPECT_EQ(d.ToryBLin[3], (TOUArrayOfInteger{-1}));
    // The alarm lists have one entry per schema element of their kind.
    EXPECT_EQ(d.AlarmZW, (TOUArrayOfInteger{-1, -1}));
    EXPECT_EQ(d.AlarmIt.size(), 2u);
    EXPECT_EQ(d.AlarmSygn, (TOUArrayOfInteger{-1}));
    EXPECT_EQ(d.AlarmBLin.size(), 4u);
    EXPECT_EQ(d.AlarmPrzej, (TOUArrayOfInteger{-1}));
}

TEST_F(MNBazEB, TheNetworkModeForwardsTheDiagramsTelegrams)
{
    const TOUArrayOfByte t = {0, 42, 0};
    // Before the network mode the diagram's telegrams go nowhere.
    EXPECT_FALSE(static_cast<bool>(d.PKW.OnTxPowt));
    // Installs the diagram's handler, which passes telegrams on to the desk's own OnTxPowt.
    d.TrybSieciowy();
    EXPECT_TRUE(d.Siec);
    // Unbound: dropped.
    d.PKW.OnTxPowt(&d.PKW, t);
    std::vector<TOUArrayOfByte> wyslane;
    d.OnTxPowt = [&](TMNBazEB* Kto, const TOUArrayOfByte& Dane) {
        EXPECT_EQ(Kto, &d);
        wyslane.push_back(Dane);
    };
    d.PKW.OnTxPowt(&d.PKW, t);
    // Just one telegram arrives: the one sent before binding was not kept for later.
    EXPECT_EQ(wyslane, (std::vector<TOUArrayOfByte>{t}));
}

}  // namespace

}  // namespace baza_eb_test
