// The screen desk's crossing dependencies against a crossing list of the
// test: which "uzssp_" elements get a record, the state words written at
// building, after a warning with its closing delay, while a locked route
// waits, on a fault, and the sensor command.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "crossings/lssp.h"
#include "crossings/ssp.h"
#include "desks/workstation/baza_g.h"
#include "field/tlbl.h"
#include "tests/interlocking/support/mzg_support.h"

namespace baza_g_uzssp_test {

namespace {

using mzgtest::M;

// Crossing systems "P1" and "P2" that record the sensor commands and hand
// the desk their states.
class TLSSPZapis : public TLSSP {
public:
    std::string SSPNazwa(int32_t i) const override { return i == 0 ? "P1" : i == 1 ? "P2" : ""; }
    int32_t SSPZnajdz(const std::string& Nazwa) const override
    {
        return Nazwa == "P1" ? 0 : Nazwa == "P2" ? 1 : -1;
    }
    bool WlaczCzujniki(int32_t i, int32_t Tor, bool Pierwsze, bool Drugie) override
    {
        Polecenia.push_back(std::to_string(i) + "/" + std::to_string(Tor) + "/" + (Pierwsze ? "1" : "") +
                            (Drugie ? "2" : ""));
        return true;
    }
    void DodajOdbiorce(const TLSSPOnZmianaUZK& Odbiorca) override { Odbiorcy.push_back(Odbiorca); }
    void Rozeslij(int32_t i, const TSSPStanUZK& s)
    {
        for (const auto& o : Odbiorcy) o(this, i, s);
    }
    std::vector<std::string> Polecenia;
    std::vector<TLSSPOnZmianaUZK> Odbiorcy;
};

// A crossing state with the flags at these positions set, as the desks
// count them: 0 warning, 2 barriers going up (the warning held back), 14
// and 15 the tracks out of service, 40 the crossing not secured.
TSSPStanUZK Stan(std::initializer_list<int32_t> Flagi)
{
    TSSPStanUZK s;
    for (int32_t f : Flagi) {
        bool* b = f == 0 ? &s.Ostrzeganie : f == 2 ? &s.RgOtwieranie : f == 14 ? &s.Tor1Wylaczony
                  : f == 15 ? &s.Tor2Wylaczony : f == 40 ? &s.Usterka1 : nullptr;
        if (b != nullptr) *b = true;
        EXPECT_TRUE(s[static_cast<std::size_t>(f)]) << f;
    }
    return s;
}

class UzSSP : public ::testing::Test {
protected:
    // The elements: P1 track 1 with both delays, P2 track 2 sensor 1 with
    // "op" only and "uzm", P1 without delays, and elements that get no
    // record (an unknown crossing, suffixes of 3 and 5 characters).
    void SetUp() override
    {
        mzgtest::Wczytaj(d.GetMZG(), {M("muzal uzssp_P1_t1c2", {}, "op=30 opm=10"),
                                       M("muzal uzssp_P2_x2y1", {}, "op=20 uzm=1"),
                                       M("muzal uzssp_P1_txcy"),
                                       M("muzal uzssp_P9_t1c1", {}, "op=30"),
                                       M("muzal uzssp_P1_t1c", {}, "op=30"),
                                       M("muzal uzssp_P1_t1c22", {}, "op=30"),
                                       M("muzal zwykla", {}, "op=30")});
        d.Podlacz(nullptr, &lbl);
    }
    TMZG& G() { return d.GetMZG(); }
    // The bytes of the three state words of element n, lowest first.
    std::vector<int32_t> Slowa(int32_t n)
    {
        std::vector<int32_t> b;
        const TMZGUzal& u = G().TabUzal[static_cast<std::size_t>(n)];
        for (int32_t w : {u.Slowo1, u.Slowo2, u.Slowo3})
            for (int32_t k = 0; k < 4; ++k) b.push_back((w >> (8 * k)) & 0xFF);
        return b;
    }
    // The dependency state of a route over element n.
    void Zmiana(int32_t n, bool Utw, bool UtwMan, bool ZajIt)
    {
        TMZGStanUzal s;
        s.Utw = Utw;
        s.UtwMan = UtwMan;
        s.ZajIt = ZajIt;
        G().OnZmianaUzal(&G(), n, n, s);
    }

    TLBL lbl;
    TMNBazG d;
    TLSSPZapis lssp;
};

TEST_F(UzSSP, RecordsOnlyForAKnownCrossingAndAFourCharacterSuffix)
{
    // No crossing list: no record.
    d.UtworzUzSSP();
    EXPECT_TRUE(d.UzSSP.empty());
    d.PodlaczLSSP(&lssp);
    ASSERT_EQ(d.UzSSP.size(), 3u);
    TMNBazGUzSSP a;
    a.Uzal = 0;
    a.SSP = 0;
    a.Tor = 1;
    a.Czuj = 2;
    a.Op = 30;
    a.OpM = 10;
    EXPECT_EQ(d.UzSSP[0], a);
    // "opm" takes "op"; characters that are no digits read 1.
    TMNBazGUzSSP b;
    b.Uzal = 1;
    b.SSP = 1;
    b.Tor = 2;
    b.Czuj = 1;
    b.Op = b.OpM = 20;
    b.UzM = true;
    EXPECT_EQ(d.UzSSP[1], b);
    EXPECT_EQ(d.UzSSP[2].Tor, 1);
    EXPECT_EQ(d.UzSSP[2].Czuj, 1);
    EXPECT_EQ(d.UzSSP[2].Op, -1);
    // Without a delay the words stand at [1, 1, 1, 1] and stay there.
    const std::vector<int32_t> jedynki(12, 1);
    EXPECT_EQ(Slowa(2), jedynki);
    lssp.Rozeslij(0, Stan({0}));
    EXPECT_EQ(Slowa(2), jedynki);
    // With a delay the first byte of each word tells whether the crossing
    // works, the third is the shunting route's; the third word waits for
    // the warning.
    EXPECT_EQ(Slowa(1), (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1}));
    // The others were never written.
    EXPECT_EQ(Slowa(3), std::vector<int32_t>(12, 0));
}

TEST_F(UzSSP, TheThirdWordClearsOpSecondsAfterTheWarningRose)
{
    d.PodlaczLSSP(&lssp);
    EXPECT_EQ(Slowa(0), (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1}));
    lssp.Rozeslij(0, Stan({0}));
    EXPECT_TRUE(d.UzSSP[0].Ostrz);
    EXPECT_EQ(d.UzSSP[0].TZamk, 30000);
    d.KrokUzSSP(29999);
    EXPECT_EQ(Slowa(0)[8], 0);
    d.KrokUzSSP(1);
    EXPECT_EQ(Slowa(0)[8], 1);
    // A warning held back is no warning.
    lssp.Rozeslij(0, Stan({0, 2}));
    EXPECT_FALSE(d.UzSSP[0].Ostrz);
    EXPECT_EQ(Slowa(0)[8], 0);
    // Another crossing's state changes nothing of P1's record.
    lssp.Rozeslij(1, Stan({0}));
    EXPECT_FALSE(d.UzSSP[0].Ostrz);
}

TEST_F(UzSSP, ALockedRouteBeforeItsTrainClearsTheThirdWordAtOnce)
{
    d.PodlaczLSSP(&lssp);
    Zmiana(0, true, false, false);
    EXPECT_TRUE(d.UzSSP[0].B12);
    EXPECT_EQ(Slowa(0)[8], 1);
    // The train comes onto it: the sensors switch on, the sensor timer runs
    // and keeps the word while the crossing starts to warn.
    Zmiana(0, true, false, true);
    EXPECT_EQ(lssp.Polecenia, (std::vector<std::string>{"0/1/2"}));
    EXPECT_EQ(d.UzSSP[0].TCzuj, 3000);
    EXPECT_EQ(Slowa(0)[8], 1);
    lssp.Rozeslij(0, Stan({0}));
    EXPECT_EQ(d.UzSSP[0].TZamk, 0);
    d.KrokUzSSP(3000);
    EXPECT_EQ(Slowa(0)[8], 1);
    // The same flags again change nothing.
    Zmiana(0, true, false, true);
    EXPECT_EQ(lssp.Polecenia.size(), 1u);
    // A state of a route from end 2 is not the crossing's.
    TMZGStanUzal s;
    s.K21 = true;
    G().OnZmianaUzal(&G(), 0, 0, s);
    EXPECT_TRUE(d.UzSSP[0].B15);
}

TEST_F(UzSSP, AShuntingLockCountsOnlyWithUzmAndShortensTheDelay)
{
    d.PodlaczLSSP(&lssp);
    // Without "uzm" a shunting route counts for nothing.
    Zmiana(0, true, true, true);
    EXPECT_FALSE(d.UzSSP[0].B12 || d.UzSSP[0].B8);
    EXPECT_TRUE(lssp.Polecenia.empty());
    // P2 with "uzm": the route counts; while the warning's delay runs, a
    // change to shunting takes 1000 x (op - opm) off it (0 here, both 20).
    Zmiana(1, true, true, false);
    EXPECT_TRUE(d.UzSSP[1].B12 && d.UzSSP[1].B8);
    // The word's third byte follows the third word's first for "uzm".
    EXPECT_EQ(Slowa(1)[8], 1);
    EXPECT_EQ(Slowa(1)[10], 1);
    // P1 with op 30, opm 10: a warning while locked for shunting runs opm.
    d.UzSSP[0].B8 = true;
    lssp.Rozeslij(0, Stan({0}));
    EXPECT_EQ(d.UzSSP[0].TZamk, 10000);
}

TEST_F(UzSSP, AFaultOnTheRecordsTrackZeroesTheFirstBytes)
{
    d.PodlaczLSSP(&lssp);
    lssp.Rozeslij(0, Stan({0}));
    d.KrokUzSSP(30000);
    ASSERT_EQ(Slowa(0)[8], 1);
    // Track 2's fault is not P1 track 1's.
    lssp.Rozeslij(0, Stan({0, 15}));
    EXPECT_FALSE(d.UzSSP[0].Usterka);
    lssp.Rozeslij(0, Stan({0, 14}));
    EXPECT_TRUE(d.UzSSP[0].Usterka);
    const std::vector<int32_t> b = Slowa(0);
    EXPECT_EQ((std::vector<int32_t>{b[0], b[4], b[8]}), (std::vector<int32_t>{0, 0, 0}));
    // Without "uzm" the shunting byte of the first words stays 1.
    EXPECT_EQ(b[2], 1);
    // The system's fault counts for either track.
    lssp.Rozeslij(1, Stan({40}));
    EXPECT_TRUE(d.UzSSP[1].Usterka);
    EXPECT_EQ(Slowa(1)[2], 0);
}

TEST_F(UzSSP, TheRealCrossingListTakesTheSensorCommandAndWarns)
{
    TLSSP lista;
    TLSSPKonfiguracja k;
    k.Nazwa = "P1";
    k.Czujniki1 = "a,b,c";
    k.Czujniki2 = "d,e,f";
    lista.DodajSSP(k);
    d.PodlaczLSSP(&lista);
    ASSERT_EQ(d.UzSSP.size(), 2u);
    // A locked route occupied over P1 track 1: its sensors for a train from
    // side B; the crossing warns and the record hears it.
    Zmiana(0, true, false, false);
    Zmiana(0, true, false, true);
    EXPECT_TRUE(lista.SSP(0)->Tor(0).WlaczB);
    lista.Krok(100);
    lista.Krok(100);
    EXPECT_TRUE(d.UzSSP[0].Ostrz);
    EXPECT_EQ(Slowa(0)[8], 1);
}

}  // namespace

}  // namespace baza_g_uzssp_test
