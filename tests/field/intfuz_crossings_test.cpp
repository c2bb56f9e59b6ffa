// Level crossings: registration from comma lists, the direct commands, the
// close/open sequence with its pre-warning, holds and turns, and the four
// indications reported once per step to the events and listener lists.
// The model stands still: the tests report the barriers and road signals
// themselves, and step only the interface.

#include "field/intfuz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/field/support/intfuz_support.h"

namespace intfuz_crossings_test {

namespace {

using intfuz_test::TPost;

std::string B(bool b)
{
    return b ? "1" : "0";
}

class IntfUZCrossings : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.Krok();
        TSRK& m = p.M;
        r1 = m.NrRg("J_r1");
        r2 = m.NrRg("J_r2");
        sd = {m.NrSygnDr("J_d1"), m.NrSygnDr("J_d2"), m.NrSygnDr("J_d3")};
        ASSERT_GE(r1, 0);
        ASSERT_GE(r2, 0);
        TIntfUZ& u = p.U;
        u.OnPrzejKn = [this](TIntfUZ* s, int32_t n, bool zmk, bool otw) {
            EXPECT_EQ(s, &p.U);
            log.push_back("Kn " + std::to_string(n) + " " + B(zmk) + B(otw));
        };
        u.OnPrzejKnRg = [this](TIntfUZ*, int32_t n, bool zl, bool zp, bool ol, bool op) {
            log.push_back("KnRg " + std::to_string(n) + " " + B(zl) + B(zp) + B(ol) + B(op));
        };
        u.OnPrzejKnWRg = [this](TIntfUZ*, int32_t n, bool zmk, bool otw) {
            log.push_back("KnWRg " + std::to_string(n) + " " + B(zmk) + B(otw));
        };
        u.OnPrzejKnSD = [this](TIntfUZ*, int32_t n, bool ok, bool os) {
            log.push_back("KnSD " + std::to_string(n) + " " + B(ok) + B(os));
        };
    }

    // The crossing of the fixture: J_r1 left, J_r2 right, three road
    // signals; 30 s of pre-warning.
    int32_t Dodaj(int32_t czasOstrz = 30)
    {
        return p.U.PrzejDodaj("P", "J_", "r1", "r2", "d1, d2,,d3", 8.0f, czasOstrz, true);
    }

    // The model reports barrier n: 1 open, -1 closed, 0 between.
    void Rg(int32_t n, int32_t stan) { p.M.FWywolajOnKnRg(n, stan == 1, stan == -1); }
    // The model reports every road signal in order, lit or dark.
    void SD(bool lit)
    {
        for (int32_t n : sd) p.M.FWywolajOnKnSygnDrog(n, true, true, lit, lit);
    }
    void Krok(int32_t dt = 300) { p.U.Krok(dt); }
    std::vector<std::string> Zebrane()
    {
        std::vector<std::string> z;
        z.swap(log);
        return z;
    }
    int32_t Faza(int32_t i = 0) const { return p.U.Przej(i)->Faza; }
    uint8_t Rozkaz(int32_t n) const { return p.M.FRg[static_cast<size_t>(n)]->Rozkaz; }
    bool SDWlaczone() const
    {
        for (int32_t n : sd) {
            if (!p.M.FSygnDr[static_cast<size_t>(n)]->Wlacz1 || !p.M.FSygnDr[static_cast<size_t>(n)]->Wlacz2) {
                return false;
            }
        }
        return true;
    }
    bool SDWylaczone() const
    {
        for (int32_t n : sd) {
            if (p.M.FSygnDr[static_cast<size_t>(n)]->Wlacz1 || p.M.FSygnDr[static_cast<size_t>(n)]->Wlacz2) {
                return false;
            }
        }
        return true;
    }

    TPost p;
    int32_t r1 = -1;
    int32_t r2 = -1;
    std::vector<int32_t> sd;
    std::vector<std::string> log;
};

TEST_F(IntfUZCrossings, RegistrationSplitsTheListsAndTakesTheModelsState)
{
    p.M.ZamknijRg(r2);
    p.Kroki(40);  // the right barrier closes
    ASSERT_TRUE(p.M.RgZamknieta(r2));
    EXPECT_EQ(Dodaj(), 0);
    EXPECT_EQ(Dodaj(), -1);  // the name is taken
    EXPECT_EQ(p.U.PrzejDodaj("Q", "", "x,  ,", "", "J_d1,nic", 8.0f, 0, false), 1);
    EXPECT_EQ(p.U.PrzejLiczba(), 2);
    EXPECT_EQ(p.U.PrzejZnajdz("Q"), 1);
    EXPECT_EQ(p.U.PrzejZnajdz("q"), -1);
    EXPECT_EQ(p.U.PrzejNazwa(0), "P");
    EXPECT_EQ(p.U.PrzejNazwa(2), "");
    EXPECT_EQ(p.U.PrzejNazwa(-1), "");

    const TIUZPrzej& a = *p.U.Przej(0);
    ASSERT_EQ(a.RgL.size(), 1u);
    ASSERT_EQ(a.RgP.size(), 1u);
    ASSERT_EQ(a.SD.size(), 3u);
    EXPECT_EQ(a.RgL[0].Nazwa, "J_r1");
    EXPECT_EQ(a.RgL[0].NrElem, r1);
    EXPECT_EQ(a.RgL[0].Stan, 1);
    EXPECT_EQ(a.RgP[0].Stan, -1);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(a.SD[k].Nazwa, "J_d" + std::to_string(k + 1));
        EXPECT_EQ(a.SD[k].NrElem, sd[k]);
        EXPECT_EQ(a.SD[k].Stan, 1);  // both lamps sound, dark
    }
    EXPECT_EQ(a.Faza, 0);
    EXPECT_TRUE(a.Zmiana);
    EXPECT_FLOAT_EQ(a.CzasRg, 8.0f);
    EXPECT_EQ(a.CzasOstrz, 30);
    EXPECT_TRUE(a.Naprzem);

    // "x,  ," keeps the blank item " ": one blank after a comma goes.
    const TIUZPrzej& b = *p.U.Przej(1);
    ASSERT_EQ(b.RgL.size(), 2u);
    EXPECT_EQ(b.RgL[0].Nazwa, "x");
    EXPECT_EQ(b.RgL[1].Nazwa, " ");
    EXPECT_EQ(b.RgL[0].NrElem, -1);
    EXPECT_EQ(b.RgL[0].Stan, 0);
    ASSERT_EQ(b.SD.size(), 2u);
    EXPECT_EQ(b.SD[1].NrElem, -1);
}

TEST_F(IntfUZCrossings, TheFirstStepReportsEveryIndication)
{
    Dodaj();
    int32_t listaRg = 0, listaWRg = 0, listaSD = 0;
    p.U.DodajOdbiorcePrzejKnRg([&](TIntfUZ*, int32_t n, bool zl, bool zp, bool ol, bool op) {
        EXPECT_EQ(log.back(), "KnRg " + std::to_string(n) + " " + B(zl) + B(zp) + B(ol) + B(op));
        ++listaRg;
    });
    p.U.DodajOdbiorcePrzejKnWRg([&](TIntfUZ*, int32_t, bool zmk, bool otw) {
        EXPECT_EQ(log.back(), "KnWRg 0 " + B(zmk) + B(otw));
        ++listaWRg;
    });
    p.U.DodajOdbiorcePrzejKnSD([&](TIntfUZ*, int32_t, bool ok, bool os) {
        EXPECT_EQ(log.back(), "KnSD 0 " + B(ok) + B(os));
        ++listaSD;
    });
    Krok();
    EXPECT_EQ(Zebrane(), (std::vector<std::string>{"KnRg 0 0011", "KnWRg 0 01", "KnSD 0 10", "Kn 0 01"}));
    EXPECT_EQ(listaRg, 1);
    EXPECT_EQ(listaWRg, 1);
    EXPECT_EQ(listaSD, 1);
    Krok();
    EXPECT_TRUE(Zebrane().empty());
}

TEST_F(IntfUZCrossings, CloseRunsPreWarningRightBarriersLeftBarriersThenClosed)
{
    Dodaj();
    Krok();
    Zebrane();
    p.U.PrzejPolecenie(0, true, false, false);
    EXPECT_EQ(Faza(), 1);
    EXPECT_EQ(p.U.Przej(0)->Odliczanie, 30000);
    EXPECT_TRUE(SDWlaczone());
    EXPECT_EQ(Rozkaz(r1), 255);
    SD(true);
    Krok(10000);
    EXPECT_EQ(Zebrane(), (std::vector<std::string>{"KnSD 0 11", "Kn 0 00"}));
    Krok(19999);
    EXPECT_EQ(Faza(), 1);
    EXPECT_EQ(Rozkaz(r2), 255);
    Krok(1);  // 30 000 ms of pre-warning: the right barriers are told to close
    EXPECT_EQ(Faza(), 3);
    EXPECT_EQ(Rozkaz(r2), 1);
    EXPECT_EQ(Rozkaz(r1), 255);
    Rg(r2, 0);
    Krok();
    EXPECT_EQ(Faza(), 3);
    // The step that learns the right barriers closed tells the left ones.
    Rg(r2, -1);
    Krok();
    EXPECT_EQ(Faza(), 2);
    EXPECT_EQ(Rozkaz(r1), 1);
    Rg(r1, -1);
    Krok();
    EXPECT_EQ(Faza(), 4);
    Krok();
    EXPECT_EQ(Zebrane(), (std::vector<std::string>{"KnRg 0 0010", "KnWRg 0 00", "KnRg 0 0110", "KnRg 0 1100",
                                                   "KnWRg 0 10", "Kn 0 10"}));
    bool zmk = false, otw = true;
    p.U.PrzejStan(0, zmk, otw);
    EXPECT_TRUE(zmk);
    EXPECT_FALSE(otw);

    // Opening: both groups at once, then the road signals go off.
    p.U.PrzejPolecenie(0, false, true, false);
    EXPECT_EQ(Faza(), 5);
    EXPECT_EQ(Rozkaz(r1), 0);
    EXPECT_EQ(Rozkaz(r2), 0);
    Krok();
    EXPECT_EQ(Zebrane(), (std::vector<std::string>{"Kn 0 00"}));
    Rg(r1, 1);
    Rg(r2, 1);
    Krok();
    EXPECT_EQ(Faza(), 0);
    EXPECT_TRUE(SDWylaczone());
    SD(false);
    Krok();
    EXPECT_EQ(Zebrane(), (std::vector<std::string>{"KnRg 0 0011", "KnWRg 0 01", "KnSD 0 10", "Kn 0 01"}));
}

TEST_F(IntfUZCrossings, EmergencyCloseEndsThePreWarningInTheNextStepThatTakesTime)
{
    Dodaj();
    p.U.PrzejPolecenie(0, true, false, true);
    EXPECT_EQ(p.U.Przej(0)->Odliczanie, 1);
    Krok(0);
    EXPECT_EQ(Faza(), 1);
    Krok(1);
    EXPECT_EQ(Faza(), 3);
    EXPECT_EQ(Rozkaz(r2), 1);
}

TEST_F(IntfUZCrossings, ThePreWarningCountdownOfAClose)
{
    // Pre-warning in seconds -> countdown in ms: at least 1 ms, and a time
    // too long for the countdown stops at its largest value.
    const struct {
        int32_t czasOstrz;
        int32_t odliczanie;
    } przypadki[] = {{30, 30000}, {0, 1}, {-5, 1}, {3000000, INT32_MAX}, {INT32_MAX, INT32_MAX}};
    for (const auto& c : przypadki) {
        TIntfUZ u;
        u.PrzejDodaj("P", "", "", "", "", 8.0f, c.czasOstrz, false);
        u.PrzejPolecenie(0, true, false, false);
        EXPECT_EQ(u.Przej(0)->Faza, 1) << c.czasOstrz;
        EXPECT_EQ(u.Przej(0)->Odliczanie, c.odliczanie) << c.czasOstrz;
    }
}

TEST_F(IntfUZCrossings, ACrossingWithRoadSignalsOnlyClosesOnceTheyAreLit)
{
    p.U.PrzejDodaj("S", "J_", "", "", "d1", 8.0f, 0, false);
    Krok();
    Zebrane();
    p.U.PrzejPolecenie(0, true, false, false);
    EXPECT_EQ(Faza(), 1);
    Krok();
    EXPECT_EQ(Faza(), 4);
    Krok();
    // Without barriers the right group's flags follow the command, which
    // PrzejStan already knew.
    EXPECT_EQ(Zebrane(), (std::vector<std::string>{"KnRg 0 0100", "Kn 0 00"}));
    p.M.FWywolajOnKnSygnDrog(sd[0], true, true, true, true);
    Krok();
    EXPECT_EQ(Zebrane(), (std::vector<std::string>{"KnSD 0 11", "Kn 0 10"}));
}

TEST_F(IntfUZCrossings, ACrossingWithNeitherFollowsTheLastCommand)
{
    p.U.PrzejDodaj("N", "", "", "", "", 8.0f, 0, false);
    bool zmk = true, otw = false;
    p.U.PrzejStan(0, zmk, otw);
    EXPECT_FALSE(zmk);
    EXPECT_TRUE(otw);
    p.U.PrzejPolecenie(0, true, false, false);
    p.U.PrzejStan(0, zmk, otw);
    EXPECT_TRUE(zmk);
    EXPECT_FALSE(otw);
    Krok();
    EXPECT_EQ(Faza(), 4);
    p.U.PrzejPolecenie(0, false, true, false);
    Krok();
    EXPECT_EQ(Faza(), 0);
    p.U.PrzejStan(0, zmk, otw);
    EXPECT_FALSE(zmk);
    EXPECT_TRUE(otw);
}

TEST_F(IntfUZCrossings, OpenDuringThePreWarningEndsItAtTheNextStep)
{
    Dodaj();
    p.U.PrzejPolecenie(0, true, false, false);
    Krok(5000);
    p.U.PrzejPolecenie(0, false, true, false);
    EXPECT_EQ(Faza(), 5);
    EXPECT_EQ(Rozkaz(r1), 0);  // already open, told to open
    EXPECT_EQ(Rozkaz(r2), 0);
    EXPECT_FALSE(p.U.Przej(0)->StopL);
    EXPECT_TRUE(SDWlaczone());
    Krok();
    EXPECT_EQ(Faza(), 0);
    EXPECT_TRUE(SDWylaczone());
}

TEST_F(IntfUZCrossings, AHoldFreezesThePreWarningAndACloseResumesIt)
{
    Dodaj();
    p.U.PrzejPolecenie(0, true, false, false);
    Krok(10000);
    p.U.PrzejPolecenie(0, false, false, false);
    EXPECT_EQ(Faza(), 1);
    EXPECT_TRUE(p.U.Przej(0)->StopL);
    EXPECT_TRUE(p.U.Przej(0)->StopP);
    Krok(60000);
    EXPECT_EQ(p.U.Przej(0)->Odliczanie, 20000);
    p.U.PrzejPolecenie(0, true, false, false);
    EXPECT_FALSE(p.U.Przej(0)->StopL);
    EXPECT_EQ(Faza(), 1);
    Krok(19999);
    EXPECT_EQ(Faza(), 1);
    Krok(1);
    EXPECT_EQ(Faza(), 3);
}

TEST_F(IntfUZCrossings, HoldAndTurnWhileTheBarriersMove)
{
    struct {
        const char* Opis;
        int32_t Faza;  // reached by the close sequence
        bool Zamknij, Otworz;
        int32_t FazaPo;
        uint8_t RozkazL, RozkazP;
    } const przypadki[] = {
        {"hold while the right barriers close stops them", 3, false, false, 3, 255, 255},
        {"hold while the left barriers close stops them", 2, false, false, 2, 255, 1},
        {"open while the right barriers close turns through a hold", 3, false, true, 5, 0, 0},
        {"open while the left barriers close", 2, false, true, 5, 0, 0},
        {"close again while the barriers open", 5, true, false, 2, 1, 1},
        {"hold while opening stops both groups", 5, false, false, 5, 255, 255},
    };
    for (const auto& c : przypadki) {
        TPost q;
        q.Krok();
        TIntfUZ& u = q.U;
        u.PrzejDodaj("P", "J_", "r1", "r2", "", 8.0f, 0, false);
        const int32_t l = q.M.NrRg("J_r1"), r = q.M.NrRg("J_r2");
        u.PrzejPolecenie(0, true, false, false);
        u.Krok(1);
        if (c.Faza == 2 || c.Faza == 5) {
            q.M.FWywolajOnKnRg(r, false, true);
            u.Krok(1);
            u.Krok(1);
        }
        if (c.Faza == 5) {
            q.M.FWywolajOnKnRg(l, false, true);
            u.Krok(1);
            u.Krok(1);
            ASSERT_EQ(u.Przej(0)->Faza, 4) << c.Opis;
            u.PrzejPolecenie(0, false, true, false);
        }
        ASSERT_EQ(u.Przej(0)->Faza, c.Faza) << c.Opis;
        u.PrzejPolecenie(0, c.Zamknij, c.Otworz, false);
        EXPECT_EQ(u.Przej(0)->Faza, c.FazaPo) << c.Opis;
        EXPECT_EQ(q.M.FRg[static_cast<size_t>(l)]->Rozkaz, c.RozkazL) << c.Opis;
        EXPECT_EQ(q.M.FRg[static_cast<size_t>(r)]->Rozkaz, c.RozkazP) << c.Opis;
        const bool trzymane = !c.Zamknij && !c.Otworz;
        EXPECT_EQ(u.Przej(0)->StopL, trzymane) << c.Opis;
        EXPECT_EQ(u.Przej(0)->StopP, trzymane) << c.Opis;
    }
}

TEST_F(IntfUZCrossings, DirectCommandsPutTheCrossingInPhaseSix)
{
    Dodaj();
    p.U.SterujRogatkami(0, true, false, true, false);
    EXPECT_EQ(Faza(), 6);
    EXPECT_TRUE(p.U.Przej(0)->Sterowany);
    EXPECT_TRUE(p.U.Przej(0)->ZadZamk);
    EXPECT_EQ(Rozkaz(r1), 1);
    EXPECT_EQ(Rozkaz(r2), 255);
    p.U.SterujRogatkami(0, false, false, false, true);  // stop the right group
    EXPECT_TRUE(p.U.Przej(0)->StopP);
    EXPECT_FALSE(p.U.Przej(0)->StopL);
    EXPECT_EQ(Rozkaz(r2), 255);
    // Neither group, or close and open at once: nothing.
    p.U.SterujRogatkami(0, true, false, false, false);
    p.U.SterujRogatkami(0, true, true, true, true);
    EXPECT_EQ(Rozkaz(r2), 255);
    p.U.SterujSD(0, true);
    EXPECT_TRUE(SDWlaczone());
    // The sequence does nothing in phase 6.
    p.U.PrzejPolecenie(0, false, true, false);
    EXPECT_EQ(Faza(), 6);
    EXPECT_EQ(Rozkaz(r1), 1);
    // Phase 6 reports closed once the barriers are closed and the road
    // signals lit.
    Rg(r1, -1);
    Rg(r2, -1);
    SD(true);
    Krok();
    const std::vector<std::string> z = Zebrane();
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.back(), "Kn 0 10");

    // Road signals alone put it in phase 6 too.
    p.U.PrzejDodaj("Q", "J_", "", "", "d1", 8.0f, 0, false);
    p.U.SterujSD(1, false);
    EXPECT_EQ(Faza(1), 6);
    EXPECT_TRUE(p.U.Przej(1)->Sterowany);
}

TEST_F(IntfUZCrossings, AFieldChangeTakesAnUncommandedCrossingOutOfTheSequence)
{
    Dodaj();
    Krok();
    Rg(r1, 0);  // leaving its end position does not count
    EXPECT_EQ(Faza(), 0);
    // No barrier object of kind 5 exists; the crossing learns all the same.
    Rg(r1, -1);
    EXPECT_EQ(Faza(), 6);
    EXPECT_EQ(p.U.Przej(0)->RgL[0].Stan, -1);
    p.U.PrzejPolecenie(0, true, false, false);
    EXPECT_EQ(Faza(), 6);
    EXPECT_TRUE(p.U.Przej(0)->ZadZamk);
    EXPECT_EQ(Rozkaz(r2), 255);

    // A road-signal lamp lighting does the same; a commanded crossing stays.
    p.U.PrzejDodaj("Q", "J_", "", "", "d1", 8.0f, 0, false);
    p.M.FWywolajOnKnSygnDrog(sd[0], true, true, false, true);
    EXPECT_EQ(Faza(1), 6);
    p.U.PrzejDodaj("R", "J_", "r2", "", "", 8.0f, 0, false);
    p.U.PrzejPolecenie(2, false, true, false);
    Rg(r2, -1);
    EXPECT_EQ(Faza(2), 0);
}

TEST_F(IntfUZCrossings, BurntOutLampsAndUnknownElements)
{
    Dodaj();
    p.U.PrzejDodaj("Q", "J_", "r1,x", "", "d1,y", 8.0f, 0, false);
    Krok();
    Zebrane();
    // One lamp of d2 burnt out: the road signals of P are no longer sound.
    p.M.FWywolajOnKnSygnDrog(sd[1], true, false, false, false);
    Krok();
    EXPECT_EQ(Zebrane(), (std::vector<std::string>{"KnSD 0 00"}));
    // Q's unknown barrier never counts open or closed, its unknown road
    // signal keeps it at 0.
    EXPECT_FALSE(p.U.Przej(1)->OtwL);
    EXPECT_EQ(p.U.Przej(1)->StanSD, 0);
    bool zmk = true, otw = true;
    p.U.PrzejStan(1, zmk, otw);
    EXPECT_FALSE(zmk);
    EXPECT_FALSE(otw);
}

TEST_F(IntfUZCrossings, BadCrossingNumbersDoNothing)
{
    Dodaj();
    for (int32_t i : {-1, 1, 100}) {
        p.U.SterujRogatkami(i, true, false, true, true);
        p.U.SterujSD(i, true);
        p.U.PrzejPolecenie(i, true, false, false);
        bool zmk = true, otw = true;
        p.U.PrzejStan(i, zmk, otw);
        EXPECT_FALSE(zmk);
        EXPECT_FALSE(otw);
        EXPECT_EQ(p.U.Przej(i), nullptr);
    }
    EXPECT_EQ(Faza(), 0);
    EXPECT_FALSE(p.U.Przej(0)->Sterowany);
    EXPECT_EQ(Rozkaz(r1), 255);
    EXPECT_TRUE(SDWylaczone());
}

}  // namespace

}  // namespace intfuz_crossings_test
