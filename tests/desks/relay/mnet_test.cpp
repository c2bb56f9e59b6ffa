// The table-interlocking relay desk on the packed demo post Jarzębin: the
// desk's elements found by the naming conventions, the objects of the field
// interface and the line blocks, points and routes worked by the desk's
// buttons with the station model, the line blocks and the desk stepped
// together, the signal commands, the saved state and the console command.

#include "desks/relay/mnet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/globals.h"
#include "core/resources.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/types.h"
#include "core/utils.h"
#include "field/tlbl.h"
#include "station/srk.h"
#include "tests/desks/relay/pulpit_stacja.h"

namespace mnet_test {

namespace {

class MNETDemo : public pulpittest::TPulpitZeStacja {
protected:
    void SetUp() override
    {
        ModelDemo("Jarzebin_E", "MNET");
        d = std::make_unique<TMNET>();
        d->SetUprPrzShift(true);
        d->SetUprPrzCtrl(true);
        d->WczytajPost(Korzen() + "post/Jarzebin_E");
        d->Podlacz(&srk, &lbl);
        d->OdswiezOdcinki();
        // The dispatcher switches the points' supply on at the board.
        d->TablNast().KlikNN(U().ObjZnajdz(uzNN, "NN1"), true);
        // Steps of 300 simulated ms.
        Pulpit(*d, 300, true);
    }

    static std::string Korzen() { return pulpittest::Korzen(); }
    // A button worked as the console command does it, held for 1.2 s.
    void Przycisk(char Jak, const std::string& Nazwa) { PrzyciskKonsoli(Jak, Nazwa); }

    // Points 1 and 2 thrown to minus and back: detected in plus.
    void ZwrotnicePlus()
    {
        for (const char* z : {"1", "2"}) {
            Przycisk('o', z);
            Krok(40);
            Przycisk('w', z);
            Krok(40);
        }
    }
    // A locomotive with two coaches 60 m before A.
    void PociagPrzedA()
    {
        int32_t nOdc = -1;
        for (std::size_t i = 0; i < srk.FOdc.size(); ++i)
            if (srk.FOdc[i]->Nazwa == "Ol_szl") nOdc = static_cast<int32_t>(i);
        ASSERT_EQ(srk.FUtworzPoc("IR 1234", "EU07,4,2,wagony pas.,8,0", "", "", nOdc, 297.0f, false, false, false,
                                 0.0f, 0.0f, -1.0f),
                  0);
    }
    bool Zajety(const std::string& It) { return M().It[static_cast<std::size_t>(U().ObjZnajdz(uzIt, It))].Zaj; }
    // The neighbour's end of a whole block (end 2) worked as its station
    // works it: "po" (with dPo first when the block lets the train go),
    // "ko" (train end confirmed, Ko prepared and given), "poz", and on the
    // Eac line "zwbl", "wbl" and "pzk". True when the block took it.
    bool Sasiad(int32_t Nb, const std::string& Klucz)
    {
        if (Klucz == "po") {
            if (lbl.SprMO(Nb, 2) != 0) {
                lbl.DPo(Nb, 2, false);
                lbl.DPoZwolnij(Nb, 2);
            }
            return lbl.Po(Nb, 2, false);
        }
        if (Klucz == "ko") {
            lbl.SKP(Nb, 2, false);
            const bool a = lbl.PrzygotujKo(Nb, 2, false);
            return lbl.Ko(Nb, 2, false) || a;
        }
        if (Klucz == "poz") return lbl.Poz(Nb, 2, false);
        if (Klucz == "zwbl") return lbl.Zwbl(Nb, 2, false);
        if (Klucz == "wbl") return lbl.Wbl(Nb, 2, false);
        if (Klucz == "pzk") return lbl.Pzk(Nb, 2, false);
        ADD_FAILURE() << "no key " << Klucz;
        return false;
    }

    TPulpit& P() { return d->PulpitNast(); }
    TMZT& M() { return d->GetMZT(); }
    TIntfUZ& U() { return d->GetIntfUZ(); }
    int32_t Przeb(const std::string& Nazwa)
    {
        for (int32_t i = 0; i < M().FLiczbaPrzeb(); ++i)
            if (M().Przeb[static_cast<std::size_t>(i)].Nazwa == Nazwa) return i;
        ADD_FAILURE() << "no route " << Nazwa;
        return -1;
    }
    int32_t ZW(const std::string& Nazwa)
    {
        for (int32_t i = 0; i < M().FLiczbaZW(); ++i)
            if (M().FNazwaZW(i) == Nazwa) return i;
        ADD_FAILURE() << "no switch " << Nazwa;
        return -1;
    }

    std::unique_ptr<TMNET> d;
};

TEST_F(MNETDemo, TheDeskFindsEveryElementTheConventionsName)
{
    TPulpit& p = P();
    TMZT& m = M();
    // Route buttons and their lamps.
    for (int32_t r = 0; r < m.FLiczbaPrzeb(); ++r) {
        EXPECT_GE(p.NrPrz(m.FPrzsPrzeb(r)), 0) << m.FPrzsPrzeb(r);
        EXPECT_GE(p.NrPrz(m.FPrzzPrzeb(r)), 0) << m.FPrzzPrzeb(r);
    }
    // Signals: their three lamps; the field's signal behind each.
    for (int32_t s = 0; s < m.FLiczbaSygn(); ++s) {
        for (int32_t k = 0; k < 3; ++k) EXPECT_GE(U().ObjListaA(uzSygnSw, s, k), 0) << m.FNazwaSygn(s) << " " << k;
    }
    // The light signals of the field (the others are semaphores, which this
    // desk does not command).
    for (const char* n : {"OA", "A", "B", "C1", "C2", "Tm4"}) EXPECT_GE(U().ObjElemModelu(uzSygnSw, m.FNrSygn(n)), 0) << n;
    // Points: three slot groups, two slot lamps, the alarm lamp; the field's
    // points; the group NN1 with its five elements.
    for (const char* z : {"1", "2", "3"}) {
        const int32_t n = ZW(z);
        for (int32_t k = 0; k < 6; ++k) EXPECT_GE(U().ObjListaA(uzZwr, n, k), 0) << z << " " << k;
        EXPECT_GE(U().ObjElemModelu(uzZwr, n), 0) << z;
        EXPECT_GE(p.NrPrz(z), 0);
        EXPECT_GE(p.NrPrz(std::string("kr") + z), 0);
    }
    const int32_t nn = U().ObjZnajdz(uzNN, "NN1");
    ASSERT_GE(nn, 0);
    for (int32_t k = 0; k < 5; ++k) EXPECT_GE(U().ObjListaA(uzNN, nn, k), 0) << k;
    EXPECT_EQ(U().NNZwr(ZW("1")), U().NNZwr(ZW("2")));
    // Track circuits of the station with their slot groups and sections.
    for (int32_t i = 0; i < m.FLiczbaIt(); ++i) {
        if (m.It[static_cast<std::size_t>(i)].Iz) continue;
        EXPECT_GE(U().ObjListaA(uzIt, i, 0), 0) << m.FNazwaIt(i);
    }
    for (int32_t i = 0; i < m.FLiczbaIt(); ++i) EXPECT_GE(U().ObjElemModelu(uzIt, i), 0) << m.FNazwaIt(i);
    // The blocks: BLC towards Olszanka, Eac towards Brzezie, each whole
    // (the neighbours work the far ends) and with its first section; the
    // crossing with its barriers and road signals.
    const int32_t ol = U().ObjZnajdzNazwa2(uzBlokada, "OL_JR"), bz = U().ObjZnajdzNazwa2(uzBlokada, "JR_BZ");
    ASSERT_GE(ol, 0);
    ASSERT_GE(bz, 0);
    EXPECT_EQ(U().BLTyp(ol), 2);
    EXPECT_EQ(U().BLTyp(bz), 9);
    EXPECT_EQ(U().ObjListaB(uzIt, U().ObjZnajdz(uzIt, "OL_JR_it1"), 0), ol);
    EXPECT_EQ(U().ObjListaB(uzIt, U().ObjZnajdz(uzIt, "JR_BZ_it1"), 0), bz);
    for (const char* n : {"OL_JR_po", "OL_JR_poz", "OL_JR_ko", "OL_JR_pwl"}) EXPECT_GE(p.NrSz(n), 0) << n;
    for (const char* n : {"JR_BZ_prz", "JR_BZ_odj", "JR_BZ_wbl", "JR_BZ_pzk", "JR_BZ_zwbl"})
        EXPECT_GE(p.NrKn(n), 0) << n;
    ASSERT_EQ(U().PrzejLiczba(), 1);
    EXPECT_EQ(d->CzasPrzej(0), 0);
    EXPECT_TRUE(Kn("X_ks"));
    EXPECT_TRUE(Kn("X_awz"));
    // The desk's summary elements and the board.
    EXPECT_GE(p.NrPrz("dzkr"), 0);
    EXPECT_GE(p.NrLn("lnkr"), 0);
    EXPECT_GE(p.NrKn("przetwbl"), 0);
    EXPECT_FALSE(d->TablNast().Klucz(ZW("1")) == false);
}

TEST_F(MNETDemo, AFreshDeskSeesTheFreeSectionsAndThePointsItThrows)
{
    Krok(2);
    // Every circuit of the table free once the desk has been given the
    // sections' states.
    for (int32_t i = 0; i < M().FLiczbaIt(); ++i)
        EXPECT_FALSE(M().It[static_cast<std::size_t>(i)].Zaj) << M().FNazwaIt(i);

    // Pulling "1" throws points 1 to minus; its minus slot lights once the
    // field reports the position.
    const int32_t z1 = ZW("1");
    const int32_t e1 = U().ObjElemModelu(uzZwr, z1);
    Przycisk('o', "1");
    Krok(40);
    EXPECT_FALSE(srk.FZwrPlus(e1));
    EXPECT_TRUE(M().FStanZW(z1).KnM);
    EXPECT_NE(P().OutSz(P().NrSz("1knm")), 0);
    // Pressing "1" throws it back.
    Przycisk('w', "1");
    Krok(40);
    EXPECT_TRUE(srk.FZwrPlus(e1));
    EXPECT_TRUE(M().FStanZW(z1).KnP);
    EXPECT_EQ(P().OutSz(P().NrSz("1knm")), 0);
}

TEST_F(MNETDemo, AnEntryRouteClearsTheSignalAndAPullOfItsEndButtonCancelsIt)
{
    Krok(2);
    ZwrotnicePlus();
    const int32_t r = Przeb("A_D1");
    ASSERT_TRUE(M().FWarunkiPrzeb(r));
    Przycisk('w', "sA");
    Krok(3);
    EXPECT_TRUE(M().FPrzebZad(r));
    EXPECT_TRUE(M().FSygnPrzeb(r));
    EXPECT_TRUE(Sygnal("A").Zezwala);
    EXPECT_TRUE(Kn("Az"));
    EXPECT_FALSE(Kn("Ac"));
    EXPECT_TRUE(Kn("za"));

    // Pulling the end button: the signal back to stop and the route,
    // not yet used by a train, cancelled.
    Przycisk('o', "za");
    Krok(3);
    EXPECT_FALSE(M().FPrzebZad(r));
    EXPECT_FALSE(Sygnal("A").Zezwala);
    EXPECT_TRUE(Kn("Ac"));
    EXPECT_FALSE(Kn("za"));
}

TEST_F(MNETDemo, ATrainBeforeAEntersOnceTheRouteIsSet)
{
    Krok(2);
    ZwrotnicePlus();
    PociagPrzedA();
    Krok(50);
    const double x0 = srk.FSklady.at(0).osie[0].x;
    EXPECT_EQ(srk.FSklady.at(0).v, 0.0f);

    Przycisk('w', "sA");
    bool wjechal = false;
    for (int32_t i = 0; i < 2000 && !wjechal; ++i) {
        Krok();
        wjechal = Zajety("iz1");
    }
    EXPECT_TRUE(wjechal);
    EXPECT_GT(srk.FSklady.at(0).osie[0].x, x0 + 60.0);
    // The signal falls back to stop behind the train's head.
    Krok(2);
    EXPECT_FALSE(Sygnal("A").Zezwala);
    EXPECT_TRUE(Kn("Ac"));
}

TEST_F(MNETDemo, TheBlockToOlszankaShowsAnArrivalTheNeighbourSends)
{
    const int32_t ol = U().ObjZnajdzNazwa2(uzBlokada, "OL_JR");
    Krok(10);
    // The basic state: the departure and arrival slots white (state 1),
    // the permission slot red, since the neighbour holds the permission.
    const int32_t po = P().NrSz("OL_JR_po"), ko = P().NrSz("OL_JR_ko"), poz = P().NrSz("OL_JR_poz");
    EXPECT_EQ(P().OutSz(po), 1);
    EXPECT_EQ(P().OutSz(ko), 1);
    EXPECT_EQ(P().OutSz(poz), 2);
    // The neighbour dispatches a train: the arrival slot turns red, the
    // departure slot stays white.
    ASSERT_TRUE(Sasiad(U().ObjElemModelu(uzBlokada, ol), "po"));
    Krok(15);
    EXPECT_EQ(P().OutSz(ko), 2);
    EXPECT_EQ(P().OutSz(po), 1);
    EXPECT_TRUE(U().BLStanPulpBLC(ol, 1)[14]);
    // The end block without a registered arrival is refused.
    Przycisk('w', "OL_JR_ko");
    Krok(15);
    EXPECT_EQ(P().OutSz(ko), 2);
}

TEST_F(MNETDemo, AnArrivalFromOlszankaIsRegisteredBehindAAndEndBlocked)
{
    const int32_t ol = U().ObjZnajdzNazwa2(uzBlokada, "OL_JR");
    const int32_t nb = U().ObjElemModelu(uzBlokada, ol);
    const int32_t blin = 0;
    ASSERT_EQ(M().FNazwaBLin(blin), "OL_JR");
    Krok(10);
    ZwrotnicePlus();
    const int32_t ko = P().NrSz("OL_JR_ko"), po = P().NrSz("OL_JR_po");
    // The neighbour dispatches the train, which then comes over the line:
    // the arrival slot turns red; the block still lets the entry route be
    // set.
    ASSERT_TRUE(Sasiad(nb, "po"));
    PociagPrzedA();
    Krok(15);
    EXPECT_EQ(P().OutSz(ko), 2);
    EXPECT_TRUE(M().BLin[blin].MP);
    const int32_t r = Przeb("A_D1");
    Przycisk('w', "sA");
    ASSERT_TRUE(M().FSygnPrzeb(r));

    // The train runs in: A stays clear until its head has passed A and
    // entered the arrival section behind it; the block then registers the
    // arrival and takes the permission for another entry back.
    bool zaA = false;
    for (int32_t i = 0; i < 2000 && !zaA; ++i) {
        ASSERT_TRUE(Sygnal("A").Zezwala) << "A fell before the train passed it, step " << i;
        Krok();
        zaA = Zajety("itA");
    }
    ASSERT_TRUE(zaA);
    EXPECT_FALSE(U().BLSprMP(ol, 1));
    Krok(2);
    EXPECT_FALSE(M().BLin[blin].MP);
    EXPECT_FALSE(Sygnal("A").Zezwala);
    EXPECT_FALSE(M().FWarunkiPrzeb(r));

    // Ko before the train has left the arrival section and the line is
    // refused: the arrival slot stays red.
    Przycisk('w', "OL_JR_ko");
    Krok(15);
    EXPECT_EQ(P().OutSz(ko), 2);

    // The train clears the arrival section into the switch area and the
    // line behind it; the route is released behind it on track 1.
    bool wjechal = false;
    for (int32_t i = 0; i < 3000 && !wjechal; ++i) {
        Krok();
        wjechal = Zajety("it1") && !Zajety("iz1") && !Zajety("itA") && !Zajety("OL_JR_it1");
    }
    ASSERT_TRUE(wjechal);
    Krok(5);
    EXPECT_FALSE(M().FPrzebZad(r));
    EXPECT_TRUE(U().BLStanPulpBLC(ol, 1)[4]);  // cleared behind the train

    // Ko ends the arrival: the neighbour answers, the arrival relay drops
    // and the block is back in its basic state with the permission given.
    Przycisk('w', "OL_JR_ko");
    Krok(20);
    EXPECT_EQ(P().OutSz(ko), 1);
    EXPECT_EQ(P().OutSz(po), 1);
    EXPECT_TRUE(U().BLSprMP(ol, 1));
    EXPECT_TRUE(M().BLin[blin].MP);
    EXPECT_FALSE(U().BLStanPulpBLC(ol, 1)[14]);
}

TEST_F(MNETDemo, TheBlockToOlszankaBlocksADepartureFromC1UntilTheNeighbourEndBlocksIt)
{
    const int32_t ol = U().ObjZnajdzNazwa2(uzBlokada, "OL_JR");
    const int32_t nb = U().ObjElemModelu(uzBlokada, ol);
    Krok(10);
    ZwrotnicePlus();
    const int32_t po = P().NrSz("OL_JR_po"), poz = P().NrSz("OL_JR_poz"), pwl = P().NrSz("OL_JR_pwl");
    // The neighbour hands over the permission.
    ASSERT_TRUE(Sasiad(nb, "poz"));
    Krok(40);
    EXPECT_EQ(P().OutSz(poz), 1);
    // A train on track 1 facing Olszanka; the exit route from C1 registers
    // the departure.
    int32_t t1 = -1;
    for (std::size_t i = 0; i < srk.FOdc.size(); ++i)
        if (srk.FOdc[i]->Nazwa == "t1") t1 = static_cast<int32_t>(i);
    ASSERT_EQ(srk.FUtworzPoc("IR 4321", "EU07,4,2,wagony pas.,8,0", "", "", t1, 60.0f, true, false, false, 0.0f,
                             0.0f, -1.0f),
              0);
    Krok(10);
    Przycisk('w', "sC1");
    Krok(20);
    ASSERT_TRUE(M().FSygnPrzeb(Przeb("C1_Ol")));
    EXPECT_EQ(P().OutSz(pwl), 2);
    bool wyjechal = false;
    for (int32_t i = 0; i < 3000 && !wyjechal; ++i) {
        Krok();
        wyjechal = Zajety("OL_JR_it1") && !Zajety("iz1") && !Zajety("it1");
    }
    ASSERT_TRUE(wyjechal);
    Krok(10);
    EXPECT_EQ(P().OutSz(po), 1);
    // Po behind the train: the departure slot turns red, the registration
    // goes dark.
    Przycisk('w', "OL_JR_po");
    Krok(15);
    EXPECT_EQ(P().OutSz(po), 2);
    EXPECT_EQ(P().OutSz(pwl), 0);
    // The train runs off the model towards Olszanka, which clears its
    // entry signal for it; it enters Olszanka's track circuit past the
    // signal, which falls behind it, and leaves that circuit for the next
    // one. The neighbour's end block brings the line back.
    lbl.UstawStanToru1(nb, 2, TBLStanToru{true, true, false, -2});
    srk.NastawSygnSw(srk.NrSygnSw("OL_JR_SWj"), true, true, false, false, false, false, false, false, false, false,
                     false, false, 1, 0);
    for (int32_t i = 0; i < 3000 && !srk.FSklady.empty(); ++i) Krok();
    ASSERT_TRUE(srk.FSklady.empty());
    lbl.UstawIt(nb, 2, false);
    lbl.UstawStanToru1(nb, 2, TBLStanToru{false, false, false, 0});
    lbl.UstawIt(nb, 2, true);
    lbl.ZwolnienieIt1(nb, 2);
    Krok(5);
    ASSERT_TRUE(Sasiad(nb, "ko"));
    Krok(15);
    EXPECT_EQ(P().OutSz(po), 1);
    EXPECT_FALSE(U().BLStanPulpBLC(ol, 1)[14]);
}

TEST_F(MNETDemo, TheEacBlockToBrzezieGivesTheNeighbourTheDirectionWithPzk)
{
    const int32_t bz = U().ObjZnajdzNazwa2(uzBlokada, "JR_BZ");
    const int32_t nb = U().ObjElemModelu(uzBlokada, bz);
    // Brzezie's end sees its track circuit free and its entry signal at
    // stop, as the neighbour lines report them.
    lbl.UstawIt(nb, 2, true);
    lbl.UstawStanToru1(nb, 2, TBLStanToru{false, false, false, 0});
    Krok(10);
    const int32_t prz = P().NrKn("JR_BZ_prz"), odj = P().NrKn("JR_BZ_odj");
    // The basic direction: departures towards Brzezie.
    EXPECT_EQ(P().OutKn(prz), 0);
    EXPECT_NE(P().OutKn(odj), 0);
    EXPECT_TRUE(lbl.StanPulpEac(nb, 2).PrzyjazdKier);
    // The neighbour gives up the direction and asks for it with Wbl: the
    // desk shows the request on the arrival lamp; the line has no direction.
    ASSERT_TRUE(Sasiad(nb, "zwbl"));
    Krok(60);
    ASSERT_TRUE(Sasiad(nb, "wbl"));
    Krok(60);
    EXPECT_NE(P().OutKn(prz), 0);
    EXPECT_EQ(P().OutKn(odj), 0);
    EXPECT_TRUE(lbl.StanPulpEac(nb, 1).Wniosek);
    EXPECT_TRUE(lbl.StanPulpEac(nb, 2).Wbl);
    // Pzk takes the arrival direction here and answers with the entry
    // signal's state: the neighbour departs towards us.
    Przycisk('w', "JR_BZ_pzk");
    Krok(30);
    EXPECT_TRUE(lbl.StanPulpEac(nb, 2).OdjazdKier);
    const TEacSStanPulp r = lbl.StanPulpEac(nb, 1);
    EXPECT_TRUE(r.PrzyjazdKier);
    EXPECT_FALSE(r.Wniosek);
    EXPECT_FALSE(r.OdjazdKier);
    EXPECT_NE(P().OutKn(prz), 0);
    EXPECT_EQ(P().OutKn(odj), 0);
}

TEST_F(MNETDemo, TheDesksWblAsksTheNeighbourForTheDirectionTowardsBrzezie)
{
    const int32_t bz = U().ObjZnajdzNazwa2(uzBlokada, "JR_BZ");
    const int32_t nb = U().ObjElemModelu(uzBlokada, bz);
    // Brzezie's end sees its track circuit free and its entry signal at
    // stop, as the neighbour lines report them.
    lbl.UstawIt(nb, 2, true);
    lbl.UstawStanToru1(nb, 2, TBLStanToru{false, false, false, 0});
    Krok(10);
    const int32_t prz = P().NrKn("JR_BZ_prz"), odj = P().NrKn("JR_BZ_odj"), wbl = P().NrKn("JR_BZ_wbl");
    // While this end holds the departure, Wbl asks for nothing.
    Przycisk('w', "JR_BZ_wbl");
    Krok(10);
    EXPECT_FALSE(lbl.StanPulpEac(nb, 1).Wbl);
    EXPECT_FALSE(lbl.StanPulpEac(nb, 2).Wniosek);
    // The neighbour gives the direction up: the line has none.
    ASSERT_TRUE(Sasiad(nb, "zwbl"));
    Krok(60);
    ASSERT_FALSE(lbl.StanPulpEac(nb, 2).PrzyjazdKier || lbl.StanPulpEac(nb, 2).OdjazdKier);
    EXPECT_EQ(P().OutKn(odj), 0);
    // Wbl now asks for it: its lamp lights and the neighbour sees the
    // request; its Pzk gives the direction, and this end departs again.
    Przycisk('w', "JR_BZ_wbl");
    Krok(10);
    EXPECT_TRUE(lbl.StanPulpEac(nb, 1).Wbl);
    EXPECT_NE(P().OutKn(wbl), 0);
    EXPECT_TRUE(lbl.StanPulpEac(nb, 2).Wniosek);
    ASSERT_TRUE(Sasiad(nb, "pzk"));
    Krok(30);
    EXPECT_TRUE(lbl.StanPulpEac(nb, 2).PrzyjazdKier);
    const TEacSStanPulp r = lbl.StanPulpEac(nb, 1);
    EXPECT_TRUE(r.OdjazdKier);
    EXPECT_FALSE(r.Wbl);
    EXPECT_EQ(P().OutKn(wbl), 0);
    EXPECT_NE(P().OutKn(odj), 0);
    EXPECT_EQ(P().OutKn(prz), 0);
    EXPECT_GT(U().BLSprMO(bz, 1), 0);
}

TEST_F(MNETDemo, TheCrossingKeysWarnCloseAndOpenTheBarriers)
{
    Krok(2);
    const TIUZPrzej& x = *U().Przej(0);
    // Holding the close key starts the 15-s pre-warning; the barriers get no
    // command yet. Let go early, the warning ends.
    ConsoleSendCommand("MNET", "w X_zrg");
    Krok(2);
    EXPECT_EQ(d->CzasPrzej(0), 15000 - 300);
    EXPECT_FALSE(x.ZadZamk);
    ConsoleSendCommand("MNET", "z X_zrg");
    Krok(2);
    EXPECT_EQ(d->CzasPrzej(0), 0);
    // "awz" closes both groups at once and darkens its lamp while held.
    ConsoleSendCommand("MNET", "w X_awz");
    Krok(2);
    EXPECT_FALSE(Kn("X_awz"));
    EXPECT_TRUE(x.ZadZamk);
    // The open key is refused while "awz" is held.
    Przycisk('w', "X_org");
    EXPECT_TRUE(x.ZadZamk);
    ConsoleSendCommand("MNET", "z X_awz");
    Krok(2);
    EXPECT_TRUE(Kn("X_awz"));
    // Then it opens them.
    ConsoleSendCommand("MNET", "w X_org");
    Krok(2);
    EXPECT_FALSE(x.ZadZamk);
    EXPECT_TRUE(x.Sterowany);
}

TEST_F(MNETDemo, TheBarriersOfTheCrossingCloseAfterTheWarningAndOpenAgain)
{
    Krok(2);
    const int32_t rg1 = srk.NrRg("rg1"), rg2 = srk.NrRg("rg2"), sd1 = srk.NrSygnDr("sd1");
    ASSERT_GE(std::min({rg1, rg2, sd1}), 0);
    // The road signals switched on (they flash, so a lamp may be dark at
    // any one moment).
    const auto swiatla = [&] {
        const TSRKSygnDr& sd = *srk.FSygnDr[static_cast<std::size_t>(sd1)];
        return sd.Wlacz1 || sd.Wlacz2;
    };
    // The monitoring lamps of both barrier groups, closed or open.
    struct Lampy {
        bool zrg, org, zrgl, zrgp, orgl, orgp;
    };
    const auto lampy = [&] {
        return Lampy{Kn("X_zrg"), Kn("X_org"), Kn("X_zrgl"), Kn("X_zrgp"), Kn("X_orgl"), Kn("X_orgp")};
    };
    const auto oczekuj = [&](const Lampy& l, bool zamkniete, const char* kiedy) {
        EXPECT_EQ(l.zrg, zamkniete) << kiedy;
        EXPECT_EQ(l.zrgl, zamkniete) << kiedy;
        EXPECT_EQ(l.zrgp, zamkniete) << kiedy;
        EXPECT_EQ(l.org, !zamkniete) << kiedy;
        EXPECT_EQ(l.orgl, !zamkniete) << kiedy;
        EXPECT_EQ(l.orgp, !zamkniete) << kiedy;
    };
    // At start the barriers are up and the road signals dark.
    EXPECT_TRUE(srk.RgOtwarta(rg1) && srk.RgOtwarta(rg2));
    oczekuj(lampy(), false, "at start");
    EXPECT_FALSE(swiatla());

    // The close key held (the console renews it within its 3 s): the road
    // signals flash at once; the barriers stay up for the 15 s warning.
    int32_t krokow = 0;
    const auto trzymaj = [&](const char* Przycisk, int32_t Razy) {
        for (int32_t i = 0; i < Razy; ++i, ++krokow) {
            if (krokow % 5 == 0) ConsoleSendCommand("MNET", std::string("w ") + Przycisk);
            Krok();
        }
    };
    trzymaj("X_zrg", 3);
    EXPECT_TRUE(swiatla());
    trzymaj("X_zrg", 44);  // 14.1 s
    EXPECT_EQ(srk.PolozenieRg(rg1), 0.0f);
    EXPECT_EQ(srk.PolozenieRg(rg2), 0.0f);
    // Then they come down (8 s): in motion neither end position is shown.
    trzymaj("X_zrg", 10);
    EXPECT_GT(srk.PolozenieRg(rg1), 0.0f);
    EXPECT_LT(srk.PolozenieRg(rg1), 1.0f);
    EXPECT_FALSE(Kn("X_org") || Kn("X_zrg"));
    trzymaj("X_zrg", 40);
    EXPECT_TRUE(srk.RgZamknieta(rg1) && srk.RgZamknieta(rg2));
    EXPECT_EQ(srk.PolozenieRg(rg2), 1.0f);
    oczekuj(lampy(), true, "closed");
    EXPECT_TRUE(swiatla());
    ConsoleSendCommand("MNET", "z X_zrg");
    Krok(12);
    EXPECT_TRUE(srk.RgZamknieta(rg1));

    // The open key raises them; once open the road signals go dark.
    krokow = 0;
    trzymaj("X_org", 40);
    EXPECT_TRUE(srk.RgOtwarta(rg1) && srk.RgOtwarta(rg2));
    EXPECT_EQ(srk.PolozenieRg(rg1), 0.0f);
    oczekuj(lampy(), false, "open again");
    ConsoleSendCommand("MNET", "z X_org");
    Krok(12);
    EXPECT_FALSE(swiatla());
    EXPECT_EQ(d->CzasPrzej(0), 0);
}

// The table's entry from Brzezie runs at 100 km/h: B shows it with the
// green stripe below its head.
TEST_F(MNETDemo, TheEntryFromBrzezieAt100ClearsBWithItsStripe)
{
    Krok(2);
    ZwrotnicePlus();
    const int32_t r = Przeb("B_C1");
    ASSERT_TRUE(M().FWarunkiPrzeb(r));
    Przycisk('w', M().FPrzsPrzeb(r));
    Krok(3);
    EXPECT_TRUE(M().FSygnPrzeb(r));
    EXPECT_TRUE(Sygnal("B").Zezwala);
    EXPECT_TRUE(Sygnal("B").GrV100);
}

TEST_F(MNETDemo, SignalCommandsRoundSpeedsAndSetTheIndicator)
{
    struct Przypadek {
        int32_t v1;
        bool vMax, v100, v60, v40;
        int16_t w21;  // the indicator's value, 0 when untouched
    };
    const int32_t a = M().FNrSygn("A");
    const TSRKSygnSw& s = *srk.FSygnSw[static_cast<std::size_t>(U().ObjElemModelu(uzSygnSw, a))];
    for (const Przypadek& c : {Przypadek{40, false, false, false, true, 0}, Przypadek{-2, true, false, false, false, 0},
                                Przypadek{100, false, true, false, false, 0}, Przypadek{80, false, false, true, false, 8},
                                Przypadek{120, false, true, false, false, 12}}) {
        M().OnSterSygn(&M(), a, c.v1, 0, false, false, false);
        EXPECT_TRUE(s.NZapal) << c.v1;
        EXPECT_EQ(s.NJazda, c.vMax) << c.v1;
        EXPECT_EQ(s.NV100, c.v100) << c.v1;
        EXPECT_EQ(s.NV60, c.v60) << c.v1;
        EXPECT_EQ(s.NV40, c.v40) << c.v1;
        if (c.w21 != 0) {
            EXPECT_EQ(s.W21, c.w21) << c.v1;
        }
    }
}

// What the field reports a signal showing, and the code the table keeps.
struct TPokazanieMNET {
    const char* Opis;
    TSRKStanSygSw Stan;
    int32_t Kod;
};

TSRKStanSygSw StanMNET(bool Stoj, bool GrVMax, bool GrV40, bool SamoP, bool Biale)
{
    TSRKStanSygSw s;
    s.Stoj = Stoj;
    s.Zezwala = GrVMax || GrV40;
    s.GrVMax = GrVMax;
    s.GrV40 = GrV40;
    s.SamoP = SamoP;
    s.Biale = Biale;
    return s;
}

// A's control and the field's aspect of A as the table derives them from
// the next signal's shown code: the route A_D1 runs at line speed, so V1
// stays "vmax"; V2 is D1's code, the second proceed form counting as line
// speed, shunting and unknown as no speed at all.
TEST_F(MNETDemo, ARouteTakesTheNextSignalsShownCodeSigned)
{
    struct Przypadek {
        TPokazanieMNET D1;
        int32_t V2;
        bool NastZ, NastZm, NastPm;  // the field's next-signal lamps of A
    };
    const Przypadek przypadki[] = {
        {{"stop", StanMNET(true, false, false, false, false), 0}, 0, false, false, false},
        {{"40 km/h", StanMNET(false, false, true, false, false), 40}, 40, false, false, true},
        {{"unknown", StanMNET(false, false, false, false, false), -1}, 0, false, false, false},
        {{"line speed", StanMNET(false, true, false, false, false), kMZTVMax}, kMZTVMax, true, false, false},
        {{"shunting", StanMNET(false, false, false, false, true), kMZTManewr}, 0, false, false, false},
        {{"second proceed", StanMNET(false, true, false, true, false), kMZTDrugiZezw}, kMZTVMax, true, false, false},
    };
    Krok(2);
    ZwrotnicePlus();
    Przycisk('w', "sA");
    Krok(3);
    ASSERT_TRUE(M().FSygnPrzeb(Przeb("A_D1")));
    const int32_t a = M().FNrSygn("A"), d1 = M().FNrSygn("D1");
    const TSRKSygnSw& pole = *srk.FSygnSw[static_cast<std::size_t>(U().ObjElemModelu(uzSygnSw, a))];
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.D1.Opis);
        U().OnKnSygnSw(&U(), d1, p.D1.Stan);
        Krok(2);
        EXPECT_EQ(M().Sygn[static_cast<std::size_t>(d1)].Wysw, p.D1.Kod);
        const TMZTSygn& s = M().Sygn[static_cast<std::size_t>(a)];
        EXPECT_EQ(s.V1, kMZTVMax);
        EXPECT_EQ(s.V2, p.V2);
        EXPECT_FALSE(s.W19);
        EXPECT_FALSE(s.W20);
        EXPECT_TRUE(pole.NJazda);
        EXPECT_FALSE(pole.NV100 || pole.NV60 || pole.NV40 || pole.NManewr);
        EXPECT_EQ(pole.NNastZ, p.NastZ);
        EXPECT_EQ(pole.NNastZm, p.NastZm);
        EXPECT_EQ(pole.NNastPm, p.NastPm);
    }
}

// OA repeats A: V1 "vmax", V2 A's code except unknown and shunting.
TEST_F(MNETDemo, ARepeatingSignalTakesItsMainSignalsShownCodeSigned)
{
    struct Przypadek {
        TPokazanieMNET A;
        int32_t V2;
        bool NastZ, NastPm;
    };
    const Przypadek przypadki[] = {
        {{"40 km/h", StanMNET(false, false, true, false, false), 40}, 40, false, true},
        {{"shunting", StanMNET(false, false, false, false, true), kMZTManewr}, 0, false, false},
        {{"line speed", StanMNET(false, true, false, false, false), kMZTVMax}, kMZTVMax, true, false},
        {{"unknown", StanMNET(false, false, false, false, false), -1}, 0, false, false},
        {{"stop", StanMNET(true, false, false, false, false), 0}, 0, false, false},
    };
    Krok(2);
    const int32_t a = M().FNrSygn("A"), oa = M().FNrSygn("OA");
    ASSERT_TRUE(M().FJestToSp(oa));
    const TSRKSygnSw& pole = *srk.FSygnSw[static_cast<std::size_t>(U().ObjElemModelu(uzSygnSw, oa))];
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.A.Opis);
        U().OnKnSygnSw(&U(), a, p.A.Stan);
        Krok(2);
        EXPECT_EQ(M().Sygn[static_cast<std::size_t>(a)].Wysw, p.A.Kod);
        const TMZTSygn& s = M().Sygn[static_cast<std::size_t>(oa)];
        EXPECT_EQ(s.V1, kMZTVMax);
        EXPECT_EQ(s.V2, p.V2);
        EXPECT_TRUE(pole.NJazda);
        EXPECT_EQ(pole.NNastZ, p.NastZ);
        EXPECT_FALSE(pole.NNastZm);
        EXPECT_EQ(pole.NNastPm, p.NastPm);
    }
}

TEST_F(MNETDemo, TheConsoleForcesAButtonForThreeSecondsAndHelps)
{
    const int32_t b = P().NrPrz("za");
    ConsoleSendCommand("MNET", "o za");
    Krok();
    EXPECT_EQ(P().StanZdalny(b), -1);
    // 3000 ms from the command, counted down in the same step.
    EXPECT_EQ(d->CzasWymus(), 2700);
    Krok(5);
    ConsoleSendCommand("MNET", "w za");  // restarts the 3000 ms
    Krok();
    EXPECT_EQ(P().StanZdalny(b), 1);
    Krok(8);
    EXPECT_EQ(P().StanZdalny(b), 1);
    Krok();
    EXPECT_EQ(P().StanZdalny(b), 0);
    ConsoleSendCommand("MNET", "w nieistnieje");
    Krok();
    EXPECT_EQ(d->CzasWymus(), 0);
}

TEST_F(MNETDemo, AnOccupiedSwitchWithoutPositionGetsItsAlarmAfter500ms)
{
    Krok(2);
    const int32_t z1 = ZW("1");
    // The field loses the position while the circuit is occupied.
    M().UstawZajIt(M().FZWPowiaz(z1), true);
    M().UstawPolozZW(z1, false, false);
    d->UzbrojAlarmZW(z1);
    EXPECT_EQ(d->CzasZW(z1), 500);
    d->Krok(300, 300, 0.0);
    EXPECT_FALSE(M().FStanZW(z1).Alarm);
    d->Krok(300, 300, 0.0);
    EXPECT_TRUE(M().FStanZW(z1).Alarm);
    d->Krok(300, 300, 0.0);
    EXPECT_TRUE(d->AlarmZW(z1));
    EXPECT_TRUE(d->DzwJest());
    // The fault menu cannot clear it while the switch has no position.
    d->UsterkaZwr("1", false);
    d->Krok(300, 300, 0.0);
    EXPECT_TRUE(M().FStanZW(z1).Alarm);
    // Pulling "dzkr" silences the bell.
    ConsoleSendCommand("MNET", "o dzkr");
    Krok(4);
    EXPECT_FALSE(d->DzwJest());
}

TEST_F(MNETDemo, TheSavedStateReloadsByteForByteAndRefusesAnotherPost)
{
    Krok(2);
    Przycisk('o', "1");
    Krok(10);
    TMemoryStream s1;
    d->ZapisStanu(s1);

    TSRK srk2;
    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(Korzen() + "post", "Jarzebin_E.ors", "Jarzebin_E.utr", false, 0, linie));
    srk2.WczytajUklad(linie);
    TLBL lbl2;
    TMNET d2;
    d2.WczytajPost(Korzen() + "post/Jarzebin_E");
    d2.Podlacz(&srk2, &lbl2);
    s1.SetPosition(0);
    ASSERT_TRUE(d2.OdczytStanu(s1));
    TMemoryStream s2;
    d2.ZapisStanu(s2);
    EXPECT_EQ(s1.Bytes(), s2.Bytes());

    // A broken end mark reads as false and a record cut short raises; both
    // leave the desk as it was (its release request, set against the
    // record's, stays).
    d2.ZwolnijPrzyciski = !d2.ZwolnijPrzyciski;
    TMemoryStream przed;
    d2.ZapisStanu(przed);
    TOUArrayOfByte zly = s1.Bytes();
    ASSERT_FALSE(zly.empty());
    zly[zly.size() - 1] ^= 1;
    TMemoryStream s3(zly);
    EXPECT_FALSE(d2.OdczytStanu(s3));
    TMemoryStream po;
    d2.ZapisStanu(po);
    EXPECT_EQ(po.Bytes(), przed.Bytes());
    TOUArrayOfByte krotki = s1.Bytes();
    krotki.resize(krotki.size() - 2);
    TMemoryStream s5(krotki);
    EXPECT_THROW(d2.OdczytStanu(s5), EORVAError);
    TMemoryStream po2;
    d2.ZapisStanu(po2);
    EXPECT_EQ(po2.Bytes(), przed.Bytes());
    TMemoryStream s4;
    StreamWriteStr(s4, "post/Inny");
    s4.SetPosition(0);
    EXPECT_THROW(d2.OdczytStanu(s4), EORVAError);
}

TEST(MNET, AMissingPostRaisesBeforeChangingAnything)
{
    const bool archiveOnly = OUORSArchiveOnly;
    const std::string appDir = GAppDir;
    GAppDir = std::string(ORVA_BUILD_DATA) + "/";
    OUORSArchiveOnly = true;
    {
        TMNET d;
        try {
            d.WczytajPost(std::string(ORVA_BUILD_DATA) + "/post/Brak");
            ADD_FAILURE() << "no error";
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "TMNET.WczytajPost: Brak wymaganych plików posterunku");
        }
        EXPECT_TRUE(d.PlikPostu.empty());
    }
    OUORSArchiveOnly = archiveOnly;
    GAppDir = appDir;
}

}  // namespace

}  // namespace mnet_test
