// The route-interlocking variant of the demo post, JarzebinG_E, as the build
// packs it: its members, and the route relay desk loaded from it, whose
// every lookup of a desk element for the schema's elements finds one on the
// desk layout, with the field objects and line blocks behind them; an entry
// route set and released on the desk with the station model, the line
// blocks and the desk stepped together.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/resources.h"
#include "core/types.h"
#include "desks/relay/mneg.h"
#include "field/tlbl.h"
#include "station/srk.h"
#include "tests/desks/relay/pulpit_stacja.h"

namespace mneg_demo_test {

namespace {

using pulpittest::Korzen;

TEST(MNEGDemoArchive, PacksTheOwnMembersAndTheSharedOnesRenamedWithoutTheTable)
{
    TOUArrayOfString czlonki;
    ASSERT_TRUE(OUORSGetFileListFrom(Korzen() + "post/JarzebinG_E.ors", czlonki));
    std::sort(czlonki.begin(), czlonki.end());
    EXPECT_EQ(czlonki, (TOUArrayOfString{"JarzebinG_E.cfg", "JarzebinG_E.info", "JarzebinG_E.kfp", "JarzebinG_E.kte",
                                         "JarzebinG_E.mzg", "JarzebinG_E.png", "JarzebinG_E.spp",
                                         "JarzebinG_E.utr", "JarzebinG_E075.png", "JarzebinG_E15.png"}));
    EXPECT_EQ(OUORSReadSigFrom(Korzen() + "post/JarzebinG_E.ors"), "POST/JarzebinG_E");
    const auto czlonek = [](const std::string& Nazwa) {
        TOUArrayOfString linie;
        EXPECT_TRUE(LoadResourceText(Korzen() + "post", "JarzebinG_E.ors", Nazwa, false, 0, linie)) << Nazwa;
        return linie;
    };
    EXPECT_EQ(czlonek("JarzebinG_E.cfg"),
              TOUArrayOfString{"info postID=JarzebinG_E ver=1 defDate=2024-10-07 defTime=6:00"});
    const TOUArrayOfString info = czlonek("JarzebinG_E.info");
    for (const char* l : {"tytul \"Jarzębin (przebiegowy)\"", "nazwa Jarzębin", "skrot JarzebinG", "usrk E"})
        EXPECT_NE(std::find(info.begin(), info.end(), l), info.end()) << l;
    // The layout and the schema are the demo post's.
    for (const char* r : {".utr", ".mzg", ".kfp"}) {
        TOUArrayOfString wzor;
        ASSERT_TRUE(LoadResourceText(Korzen() + "post", "Jarzebin_E.ors", std::string("Jarzebin_E") + r, false, 0,
                                     wzor));
        EXPECT_EQ(czlonek(std::string("JarzebinG_E") + r), wzor) << r;
    }
}

class MNEGDemo : public pulpittest::TPulpitZeStacja {
protected:
    void SetUp() override
    {
        ModelDemo("JarzebinG_E", "MNEG");
        d = std::make_unique<TMNEG>();
        d->SetUprPrzShift(true);
        d->SetUprPrzCtrl(true);
        d->WczytajPost(Korzen() + "post/JarzebinG_E");
        d->Podlacz(&srk, &lbl);
        d->OdswiezOdcinki();
        // Steps of 300 simulated ms.
        Pulpit(*d, 300, true);
    }

    // A button worked as the console command does it, held for 1.2 s.
    void Przycisk(char Jak, const std::string& Nazwa) { PrzyciskKonsoli(Jak, Nazwa); }
    TPulpit& P() { return d->PulpitNast(); }
    TMZG& M() { return d->GetMZG(); }
    TIntfUZ& U() { return d->GetIntfUZ(); }

    std::unique_ptr<TMNEG> d;
};

// Signals of the schema only: the line ends where exits end and the buffer
// stop of siding 4 have nothing on the desk or in the field.
bool TylkoWSchemacie(const std::string& Sygnal) { return Sygnal == "kpOl" || Sygnal == "kpBz" || Sygnal == "kz4"; }

TEST_F(MNEGDemo, EverySchemaElementFindsItsDeskElementsAndFieldObject)
{
    TMZG& m = M();
    TIntfUZ& u = U();
    // Track circuits: the station model's sections.
    for (int32_t q = 0; q < m.FLiczbaIt(); ++q) EXPECT_GE(u.ObjElemModelu(uzIt, q), 0) << m.FNazwaIt(q);
    // Points 1, 2, 3 and the derailer wk4: three slot groups, two slot
    // lamps, the alarm lamp; the field's element; all in group NN1.
    const int32_t nn = u.ObjZnajdz(uzNN, "NN1");
    ASSERT_GE(nn, 0);
    EXPECT_EQ(u.ObjLiczba(uzNN), 1);
    for (int32_t k = 0; k < 5; ++k) EXPECT_GE(u.ObjListaA(uzNN, nn, k), 0) << k;
    ASSERT_EQ(m.FLiczbaZW(), 4);
    for (int32_t z = 0; z < m.FLiczbaZW(); ++z) {
        const int32_t rodzaj = m.FTypZW(z) == 2 ? uzWk : uzZwr;
        for (int32_t k = 0; k < 6; ++k) EXPECT_GE(u.ObjListaA(rodzaj, z, k), 0) << m.FNazwaZW(z) << " " << k;
        EXPECT_GE(u.ObjElemModelu(rodzaj, z), 0) << m.FNazwaZW(z);
        EXPECT_EQ(rodzaj == uzWk ? u.NNWk(z) : u.NNZwr(z), nn) << m.FNazwaZW(z);
    }
    // Signals: three lamps each; the field's light signal behind A, B, C1,
    // C2 and Tm4 (D1, D2 and the distant disc OB are semaphores, which the
    // relay desk does not command).
    for (int32_t s = 0; s < m.FLiczbaSygn(); ++s) {
        if (TylkoWSchemacie(m.FNazwaSygn(s))) continue;
        for (int32_t k = 0; k < 3; ++k) EXPECT_GE(u.ObjListaA(uzSygnSw, s, k), 0) << m.FNazwaSygn(s) << " " << k;
    }
    for (const char* n : {"A", "B", "C1", "C2", "Tm4"}) EXPECT_GE(u.ObjElemModelu(uzSygnSw, m.FNrSygn(n)), 0) << n;
    // The line blocks: BLC towards Olszanka, Eac towards Brzezie with one
    // section, each whole (the neighbours work the far ends) and with its
    // line section; their desk elements.
    const int32_t ol = u.ObjZnajdzNazwa2(uzBlokada, "OL_JR"), bz = u.ObjZnajdzNazwa2(uzBlokada, "JR_BZ");
    ASSERT_GE(ol, 0);
    ASSERT_GE(bz, 0);
    EXPECT_EQ(u.BLTyp(ol), 2);
    EXPECT_EQ(u.BLTyp(bz), 9);
    // The blocks' sections OL_JR_it1 and JR_BZ_it1 are the second names of the
    // line sections sOl and sBz: the one field object holding each model
    // section serves the circuit and the block.
    for (const auto& [Sekcja, Blok] : {std::pair<std::string, int32_t>{"OL_JR_it1", ol}, {"JR_BZ_it1", bz}}) {
        const int32_t e = srk.NrIt(Sekcja);
        ASSERT_GE(e, 0) << Sekcja;
        const int32_t o = u.ObjZnajdzWgElem(uzIt, e);
        ASSERT_GE(o, 0) << Sekcja;
        EXPECT_EQ(u.ObjListaB(uzIt, o, 0), Blok) << Sekcja;
        EXPECT_EQ(m.FNrIt(u.ObjNazwa(uzIt, o)), o) << Sekcja;
    }
    EXPECT_EQ(d->LPit1.size(), 2u);
    for (const char* n : {"OL_JR_po", "OL_JR_poz", "OL_JR_ko", "OL_JR_pwl", "JR_BZ_ktor"})
        EXPECT_GE(P().NrSz(n), 0) << n;
    for (const char* n :
         {"OL_JR_ko", "OL_JR_dko", "OL_JR_skp", "JR_BZ_prz", "JR_BZ_odj", "JR_BZ_wbl", "JR_BZ_pzk", "JR_BZ_zwbl"})
        EXPECT_GE(P().NrKn(n), 0) << n;
    EXPECT_GE(P().NrGrSz("OL_JR_pit"), 0);
    EXPECT_GE(P().NrGrSz("JR_BZ_pit1"), 0);
    // The crossing X drives the field crossing with both barriers and its
    // road signals; the desk has its close button, so the pre-warning
    // starts idle, and its monitoring lamps.
    ASSERT_EQ(u.PrzejLiczba(), 1);
    EXPECT_EQ(d->PrzejPola(m.FNrPrzej("X")), 0);
    EXPECT_EQ(d->CzasPrzej[0], 0);
    for (const char* n : {"X_ks", "X_awz", "X_zrg", "X_org", "X_zrgl", "X_zrgp", "X_orgl", "X_orgp", "X_knsd", "X_urg"})
        EXPECT_GE(P().NrKn(n), 0) << n;
}

TEST_F(MNEGDemo, EveryButtonAndLampTheSchemaNamesIsOnTheDesk)
{
    TMZG& m = M();
    TPulpit& p = P();
    // Points: the throw button ("prz", by default the name), its alarm
    // reset and lamp "kr", the sealed override "piz".
    for (int32_t z = 0; z < m.FLiczbaZW(); ++z) {
        const std::string prz = m.FWlascZW(z, "prz");
        EXPECT_EQ(prz, m.FNazwaZW(z));
        for (const std::string& b : {prz, "kr" + prz, "piz" + prz}) EXPECT_GE(p.NrPrz(b), 0) << b;
        EXPECT_GE(p.NrKn("kr" + prz), 0) << prz;
    }
    // Signals: start and release buttons of their train and shunting
    // routes, the release buttons' lamps, the substitute signal's button
    // and counter.
    int32_t pociagowe = 0, manewrowe = 0, zastepcze = 0;
    for (int32_t s = 0; s < m.FLiczbaSygn(); ++s) {
        const TMZGSygn& r = m.FSygn(s);
        const std::string n = m.FNazwaSygn(s);
        const std::size_t i = static_cast<std::size_t>(s);
        if (r.P) {
            ++pociagowe;
            EXPECT_GE(p.NrPrz(m.FWlascSygn(s, "przs")), 0) << n;
            EXPECT_GE(p.NrPrz(m.FWlascSygn(s, "przz")), 0) << n;
            EXPECT_GE(d->LampySygn()[i].Kn, 0) << n;
        }
        if (r.M) {
            ++manewrowe;
            EXPECT_GE(p.NrPrz(m.FWlascSygn(s, "przsm")), 0) << n;
            EXPECT_GE(p.NrPrz(m.FWlascSygn(s, "przzm")), 0) << n;
            EXPECT_GE(d->LampySygnM()[i].Kn, 0) << n;
        }
        if (r.Sz) {
            ++zastepcze;
            EXPECT_GE(p.NrPrz(m.FWlascSygn(s, "przsz")), 0) << n;
            EXPECT_GE(p.NrLn(m.FNazwaLnSz(r.NrLnSz)), 0) << n;
        }
    }
    EXPECT_EQ(pociagowe, 6);
    EXPECT_EQ(manewrowe, 2);
    EXPECT_EQ(zastepcze, 2);
    EXPECT_EQ(m.FWlascSygn(m.FNrSygn("A"), "przz"), "za");
    EXPECT_EQ(m.FWlascSygn(m.FNrSygn("Tm4"), "przzm"), "ztm4");
    // Tracks: the slot group of their "nazwagrsz", else of their circuit.
    for (int32_t t = 0; t < m.FLiczbaTor(); ++t) {
        std::string g = m.FWlascTor(t, "nazwagrsz");
        if (g.empty()) g = m.FNazwaIt(m.FItTor(t));
        EXPECT_GE(p.NrGrSz(g), 0) << m.FNazwaTor(t) << " " << g;
    }
    // The desk's own elements.
    EXPECT_GE(p.NrPrz("dzkr"), 0);
    EXPECT_GE(p.NrLn("lnkr"), 0);
    EXPECT_GE(p.NrKn("przetwbl"), 0);
    EXPECT_GE(p.NrSz("przetwbl"), 0);
    // No lamp table, areas, resets or release buttons of points here.
    EXPECT_TRUE(d->Rejony().empty());
    EXPECT_TRUE(d->ZerIt().empty());
}

// The dispatcher's first route on the route desk: the station model, the
// line blocks and the desk stepped together, the field's signal A answering
// the interlocking's command.
TEST_F(MNEGDemo, TheStartButtonSetsTheEntryRouteAndItsReleaseButtonStopsAAndReleasesIt)
{
    TMZG& m = M();
    TPulpit& p = P();
    Krok(2);
    const int32_t a = m.FNrSygn("A"), z1 = m.FNrZW("1");
    const int32_t t1 = m.FNrTor("t1"), t2a = m.FNrTor("t2a"), z1a = m.FNrTor("z1a");
    ASSERT_TRUE(m.FStanZW(z1).KnP);
    EXPECT_TRUE(Sygnal("A").Stoj);
    EXPECT_TRUE(Kn("Ac"));
    const int32_t grT1 = p.OutGrSz(p.NrGrSz("it1")), grT2 = p.OutGrSz(p.NrGrSz("it2"));

    // sA: the route to D1 along points 1 in plus (the points stay where
    // they are), locked up to track 1, and A clears with its 100 km/h
    // aspect, which the interlocking learns back from the field.
    Przycisk('w', "sA");
    Krok(3);
    TMZGStanSygn s = m.FStanSygn(a);
    EXPECT_TRUE(s.UtwP && s.UtwPoc);
    for (const int32_t t : {z1a, t1}) EXPECT_TRUE(m.FStanTor(t).It.UtwPoc) << m.FNazwaTor(t);
    EXPECT_FALSE(m.FStanTor(t2a).It.Utw);
    EXPECT_TRUE(m.FStanZW(z1).KnP);
    EXPECT_TRUE(m.FStanZW(z1).It.UtwPoc);
    EXPECT_TRUE(Sygnal("A").Zezwala);
    EXPECT_TRUE(Sygnal("A").GrV100);
    EXPECT_EQ(m.TabSygn[static_cast<std::size_t>(a)].Wysw, 100);
    EXPECT_TRUE(s.Poc);
    EXPECT_TRUE(Kn("Az"));
    EXPECT_FALSE(Kn("Ac"));
    EXPECT_TRUE(Kn("za"));
    EXPECT_NE(p.OutGrSz(p.NrGrSz("it1")), grT1);
    EXPECT_EQ(p.OutGrSz(p.NrGrSz("it2")), grT2);

    // za pulled: A back to stop and the route, unused by any train,
    // released; the desk shows track 1 free again.
    Przycisk('o', "za");
    Krok(3);
    s = m.FStanSygn(a);
    EXPECT_FALSE(s.UtwP || s.UtwPoc);
    for (const int32_t t : {z1a, t1}) EXPECT_FALSE(m.FStanTor(t).It.Utw) << m.FNazwaTor(t);
    EXPECT_FALSE(m.FStanZW(z1).It.Utw);
    EXPECT_FALSE(Sygnal("A").Zezwala);
    EXPECT_TRUE(Sygnal("A").Stoj);
    EXPECT_EQ(m.TabSygn[static_cast<std::size_t>(a)].Wysw, 0);
    EXPECT_TRUE(Kn("Ac"));
    EXPECT_FALSE(Kn("Az"));
    EXPECT_FALSE(Kn("za"));
    EXPECT_EQ(p.OutGrSz(p.NrGrSz("it1")), grT1);
}

// A train leaving towards Brzezie: X closed by its key, the exit route
// D1-kpBz set; the train occupies the switch area iz2, then the line section
// sBz (also the block JR_BZ's section JR_BZ_it1), then frees iz2. The route is
// released behind it, so the key X_org opens X again.
TEST_F(MNEGDemo, AnExitRouteTowardsBrzezieIsReleasedBehindItsTrainAndXOpens)
{
    TMZG& m = M();
    Krok(2);
    const int32_t x = m.FNrPrzej("X"), d1 = m.FNrSygn("D1");
    ASSERT_GE(x, 0);
    ASSERT_GE(d1, 0);
    // A crossing key held (pressed again each step) until X shows what it
    // asks, at most a minute.
    const auto klawisz = [&](const std::string& Nazwa, bool Zamkniety) {
        for (int32_t i = 0; i < 200 && m.FStanPrzej(x).Zamk != Zamkniety; ++i) {
            ConsoleSendCommand("MNEG", "w " + Nazwa);
            Krok();
        }
        ConsoleSendCommand("MNEG", "z " + Nazwa);
        Krok(2);
        return m.FStanPrzej(x).Zamk == Zamkniety;
    };
    const auto ustawiony = [&] {
        return std::any_of(m.PrzebZap.begin(), m.PrzebZap.end(), [&](const TMZGPrzebieg& r) { return r.SygnP == d1; });
    };
    // Brzezie's end of the whole line JR_BZ, as the neighbour works it in a
    // session: its track circuit free, its entry signal cleared for the
    // train with the route set.
    const int32_t bz = lbl.BlokZnajdz("JR_BZ");
    lbl.UstawIt(bz, 2, true);
    lbl.UstawStanToru1(bz, 2, TBLStanToru{true, true, false, -2});
    ASSERT_TRUE(klawisz("X_zrg", true)) << "X closed by its key";
    ConsoleSendCommand("MZG", "przeb D1 kpBz");
    Krok(10);
    ASSERT_TRUE(ustawiony()) << "D1-kpBz set";
    // While the route holds X, its key does not open it.
    EXPECT_FALSE(klawisz("X_org", false));

    const int32_t iz2 = srk.NrIt("iz2"), sBz = srk.NrIt("sBz");
    ASSERT_GE(iz2, 0);
    ASSERT_GE(sBz, 0);
    for (const auto& [e, wolny] : {std::pair<int32_t, bool>{iz2, false}, {sBz, false}, {iz2, true}}) {
        srk.FWywolajOnZmianaIt(e, wolny, false);
        Krok(5);
    }
    EXPECT_TRUE(m.FZajIt(m.FNrIt("sBz")));
    EXPECT_FALSE(ustawiony()) << "D1-kpBz released behind the train";
    EXPECT_TRUE(klawisz("X_org", false)) << "X opened by its key";
}

}  // namespace

}  // namespace mneg_demo_test
