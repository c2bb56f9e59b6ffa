// Role resolution: references worked out from attributes and naming rules,
// and the derived lists that keep their indices when nothing changed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_roles_test {

namespace {

using mzgtest::Blad;
using mzgtest::M;
using mzgtest::Wczytaj;

TEST(MZGRoles, CouplingWrittenOnOneSideBecomesMutual)
{
    TMZG mzg;
    Wczytaj(mzg, {M("mzw Z1", {}, "sprz=Z2"), M("mzw Z2"), M("mzw Z3", {}, "sprz=Z9"), M("mzw Z4", {}, "sprz=Z1")});
    TMZG para;
    Wczytaj(para, {M("mzw Z1", {}, "sprz=Z2"), M("mzw Z2")});
    EXPECT_EQ(para.TabZW[0].NrSprz, 1);
    EXPECT_EQ(para.TabZW[1].NrSprz, 0);
    EXPECT_EQ(para.TabZW[1].Sprz, "Z1");
    // Z2 was named by Z1 and names it back.
    EXPECT_EQ(mzg.TabZW[1].NrSprz, 0);
    EXPECT_EQ(mzg.TabZW[1].Sprz, "Z1");
    EXPECT_EQ(mzg.TabZW[2].NrSprz, -1);
    // Z4 names Z1 later, so Z1 is taken over and names Z4.
    EXPECT_EQ(mzg.TabZW[3].NrSprz, 0);
    EXPECT_EQ(mzg.TabZW[0].Sprz, "Z4");
    EXPECT_EQ(mzg.TabZW[0].NrSprz, 3);
}

TEST(MZGRoles, OverlapSpeeds)
{
    TMZG mzg;
    Wczytaj(mzg, {M("msygn A"), M("mdo D1", {}, "v=A/60,Vm,B/vm,40"), M("mdo D2")});
    EXPECT_EQ(mzg.TabDo[0].Pred, (std::vector<TMZGDoPred>{{0, 60}, {-1, -2}, {-1, -2}, {-1, 40}}));
    EXPECT_EQ(mzg.TabDo[1].Pred, (std::vector<TMZGDoPred>{{-1, -2}}));
    // Resolving again rebuilds the list rather than appending to it.
    mzg.UstalRole(false);
    EXPECT_EQ(mzg.TabDo[1].Pred.size(), 1u);
}

TEST(MZGRoles, DistantAndRepeaterSignalsByName)
{
    TMZG mzg;
    Wczytaj(mzg, {M("msygn SpA", {}, "ttosp=1"), M("msygn A", {}, "p=1"), M("msygn ToA", {}, "ttosp=1"),
                  M("msygn IISpA", {}, "ttosp=1"), M("msygn ToAA", {}, "ttosp=1"), M("msygn ISpA"),
                  M("msygn X_1", {}, "p=1"), M("msygn X_To1", {}, "ttosp=1"), M("msygn ToX_1", {}, "ttosp=1"),
                  M("msygn M1", {}, "m=1"), M("msygn ToM1", {}, "ttosp=1")});
    EXPECT_EQ(mzg.TabSygn[1].Powt, (TOUArrayOfInteger{0, 2, 3}));
    EXPECT_EQ(mzg.TabSygn[6].Powt, (TOUArrayOfInteger{7}));
    EXPECT_TRUE(mzg.TabSygn[9].Powt.empty());  // not a train signal
}

TEST(MZGRoles, TrackCircuitsSwitchesFirstThenTracksThenSt)
{
    TMZG mzg;
    mzg.StartBezKn = true;
    Wczytaj(mzg, {M("mtor T1", {}, "it=I1"), M("mst X1", {}, "it=I3"), M("mzw Z1", {}, "it=I2"),
                  M("mtor T2", {}, "it=I1"), M("mtor T3"), M("mzw Z2", {}, "it=I1")});
    const std::vector<std::string> nazwy = {mzg.FNazwaIt(0), mzg.FNazwaIt(1), mzg.FNazwaIt(2)};
    EXPECT_EQ(nazwy, (std::vector<std::string>{"I2", "I1", "I3"}));
    EXPECT_EQ(mzg.FLiczbaIt(), 3);
    EXPECT_EQ(mzg.TabZW[0].NrIt, 0);
    EXPECT_EQ(mzg.TabZW[1].NrIt, 1);
    EXPECT_EQ(mzg.TabTor[0].NrIt, 1);
    EXPECT_EQ(mzg.TabTor[1].NrIt, 1);
    EXPECT_EQ(mzg.TabST[0].NrIt, 2);
    // Without a circuit the element can never read occupied.
    EXPECT_EQ(mzg.TabTor[2].NrIt, -1);
    EXPECT_FALSE(mzg.TabTor[2].Stan.It.Zaj);
    EXPECT_TRUE(mzg.TabTor[0].Stan.It.Zaj);
    EXPECT_TRUE(mzg.TabIt[0].Zaj);

    // Unchanged: kept, states included.
    mzg.TabIt[1].Zaj = false;
    mzg.UstalRole(false);
    EXPECT_EQ(mzg.FNazwaIt(0), "I2");
    EXPECT_FALSE(mzg.TabIt[1].Zaj);
    // A circuit that no element uses makes the list inconsistent: rebuilt.
    TMZGIt stary;
    stary.Nazwa = "stary";
    mzg.TabIt.push_back(stary);
    mzg.UstalRole(false);
    EXPECT_EQ(mzg.FLiczbaIt(), 3);
    EXPECT_TRUE(mzg.TabIt[1].Zaj);
    // So is an element pointing at a circuit of another name.
    mzg.TabIt[1].Zaj = false;
    mzg.TabTor[0].It = "I9";
    mzg.UstalRole(false);
    EXPECT_EQ(mzg.FLiczbaIt(), 4);
    EXPECT_EQ(mzg.FNazwaIt(2), "I9");
    EXPECT_EQ(mzg.TabTor[0].NrIt, 2);
    EXPECT_EQ(mzg.TabST[0].NrIt, 3);
    EXPECT_TRUE(mzg.TabIt[1].Zaj);
    // Force rebuilds from scratch.
    mzg.TabTor[0].It = "I1";
    mzg.TabIt[0].Zaj = false;
    mzg.UstalRole(true);
    EXPECT_EQ(mzg.FLiczbaIt(), 3);
    EXPECT_TRUE(mzg.TabIt[0].Zaj);
}

TEST(MZGRoles, TrainNumberFields)
{
    TMZG mzg;
    Wczytaj(mzg, {
                     M("mtor T0", {-1, -1, 1, 1}, "pip=1"),       // 0: end 2 joined to end 1 of A
                     M("msygn A", {0, 2}, "pip=a pipm=a"),       // 1
                     M("msygn B", {3, 1}, "pip=a"),              // 2: joined to T1 by its end 1
                     M("mtor T1", {2, 1}, "pip=1"),              // 3
                     M("msygn C", {5, 2}, "pip=a pipm=T0/k21"),  // 4: joined to a track without a field
                     M("mtor T2", {-1, -1, 4, 1}),               // 5
                     M("msygn D", {}, "pip=T2/k12 pipm=T1/k12"),
                     M("msygn E", {}, "pip=T0/k12 ttosp=1 pipm=T0/k12"),
                     M("msygn F", {}, "pip=T0/k33 pipm=T0"),
                 });
    const auto sprawdz = [&](int32_t s, int32_t Tor, bool K12, int32_t Torm, bool Kl2m) {
        SCOPED_TRACE(mzg.FNazwaSygn(s));
        const TMZGSygn& g = mzg.TabSygn[static_cast<size_t>(s)];
        EXPECT_EQ(g.TorPip, Tor);
        EXPECT_EQ(g.PipK12, K12);
        EXPECT_EQ(g.TorPipm, Torm);
        EXPECT_EQ(g.PipmK12, Kl2m);
    };
    sprawdz(0, 0, true, 0, true);    // A: T0 met at its end 2
    sprawdz(1, 1, false, -1, true);  // B: T1 met at its end 1
    sprawdz(2, -1, true, 0, false);  // C: "a" needs a field; T0/k21
    sprawdz(3, -1, true, 1, true);   // D: T2 has no field
    sprawdz(4, -1, true, -1, true);  // E: a distant signal has no fields
    sprawdz(5, -1, true, -1, true);  // F: k33 is no direction, a bare name none

    // An emptied value drops the field on the next resolution.
    mzg.TabSygn[0].Pip.clear();
    mzg.TabSygn[0].PipK12 = false;
    mzg.UstalRole(false);
    sprawdz(0, -1, true, 0, true);
}

TEST(MZGRoles, SignalCircuitsAndAttributes)
{
    TMZG mzg;
    Wczytaj(mzg, {M("mtor T1", {}, "it=I1"), M("mtor T2", {}, "it=I2"), M("mtor T3", {}, "it=I3"),
                  M("msygn A", {}, "nknit=I1 itzbl=I2 itzbld=I3 dodzbl=I1 powtm=B zwpkp=1"),
                  M("msygn B", {}, "nknit=I9 dodzbl=I1 zwpkp=2 powtm=Q")});
    const TMZGSygn& a = mzg.TabSygn[0];
    EXPECT_EQ(a.ItNkn, 0);
    EXPECT_EQ(a.ItZbl, 1);
    EXPECT_EQ(a.ItZbld, 2);
    EXPECT_EQ(a.SygnPowtm, 1);
    EXPECT_TRUE(a.ZwPkp);
    const TMZGSygn& b = mzg.TabSygn[1];
    EXPECT_EQ(b.ItNkn, -1);
    EXPECT_EQ(b.ItZbl, -1);
    EXPECT_EQ(b.ItZbld, 0);
    EXPECT_EQ(b.SygnPowtm, -1);
    EXPECT_FALSE(b.ZwPkp);
    // Without force an approach circuit once found is kept.
    mzg.UstawWlascSygn(0, "itzbl", "");
    mzg.UstalRole(false);
    EXPECT_EQ(mzg.TabSygn[0].ItZbl, 1);
    mzg.UstalRole(true);
    EXPECT_EQ(mzg.TabSygn[0].ItZbl, -1);
}

TEST(MZGRoles, NoAndNpElementsExistOnlyUnderRnonp)
{
    TMZG mzg;
    Wczytaj(mzg, {M("msygn A", {}, "no=1 nno=NA"), M("msygn B", {}, "np=1 nnp=PB"),
                  M("msygn C", {}, "no=1 np=1 nno=NC nnp=PC"), M("msygn D", {}, "no=1 nno=NA"),
                  M("msygn E", {}, "nosz=NC,,NA,NC,NX")});
    EXPECT_TRUE(mzg.TabNO.empty());
    EXPECT_TRUE(mzg.TabNP.empty());
    EXPECT_EQ(mzg.TabSygn[0].NrNONP, -1);

    mzg.UstawRNONP(true);
    ASSERT_EQ(mzg.TabNO.size(), 3u);
    ASSERT_EQ(mzg.TabNP.size(), 1u);
    EXPECT_EQ(mzg.FNazwaNO(0), "NA");
    EXPECT_EQ(mzg.TabNO[1].Sygn, 2);
    EXPECT_EQ(mzg.TabNP[0].Sygn, 1);
    EXPECT_EQ(mzg.TabSygn[1].NrNONP, 0);
    EXPECT_EQ(mzg.TabSygn[2].NrNONP, 1);
    EXPECT_FALSE(mzg.TabSygn[2].NP);  // both flags: an NO element only
    EXPECT_EQ(mzg.FNrNO("NA"), -2);
    // "nosz": NC once; NA is held by two elements and NX by none.
    EXPECT_EQ(mzg.TabSygn[4].NOSz, (TOUArrayOfInteger{1}));

    // Resolving again without a change keeps the elements and their states.
    mzg.TabNO[1].Wl = true;
    mzg.UstalRole(false);
    EXPECT_TRUE(mzg.TabNO[1].Wl);
    EXPECT_EQ(mzg.TabSygn[4].NOSz, (TOUArrayOfInteger{1}));
    // An element whose name no longer agrees with its signal rebuilds the lists.
    mzg.UstawWlascSygn(0, "nno", "NA2");
    mzg.UstalRole(false);
    EXPECT_FALSE(mzg.TabNO[1].Wl);
    EXPECT_EQ(mzg.FNazwaNO(0), "NA2");

    mzg.UstawRNONP(false);
    EXPECT_TRUE(mzg.TabNO.empty());
    EXPECT_TRUE(mzg.TabNP.empty());
    for (const TMZGSygn& s : mzg.TabSygn) {
        EXPECT_EQ(s.NrNONP, -1);
        EXPECT_TRUE(s.NOSz.empty());
    }
}

TEST(MZGRoles, SubstituteSignalLines)
{
    TMZG mzg;
    Wczytaj(mzg, {M("msygn X_1", {}, "sz=1"), M("msygn A", {}, "sz=1 lnsz=L"), M("msygn B", {}, "sz=1 lnsz=L"),
                  M("msygn C", {}, "lnsz=L2"), M("msygn D", {}, "sz=1")});
    ASSERT_EQ(mzg.TabLnSz.size(), 3u);
    EXPECT_EQ(mzg.FNazwaLnSz(0), "X_sz1");
    EXPECT_EQ(mzg.FNazwaLnSz(1), "L");
    EXPECT_EQ(mzg.FNazwaLnSz(2), "szD");
    EXPECT_EQ(mzg.TabSygn[1].NrLnSz, 1);
    EXPECT_EQ(mzg.TabSygn[2].NrLnSz, 1);
    EXPECT_EQ(mzg.TabSygn[3].NrLnSz, -1);  // no substitute signal
    mzg.TabLnSz[2].Wl = true;
    mzg.UstalRole(false);
    EXPECT_TRUE(mzg.TabLnSz[2].Wl);
    mzg.UstalRole(true);
    EXPECT_FALSE(mzg.TabLnSz[2].Wl);
    EXPECT_EQ(mzg.TabLnSz.size(), 3u);
}

TEST(MZGRoles, LineBlocksFromAttributes)
{
    TMZG mzg;
    Wczytaj(mzg, {M("mtor T1", {}, "it=I1"), M("mtor T2", {}, "it=I2"), M("msygn A", {}, "p=1"),
                  M("msygn C1", {}, "p=1"), M("msygn C2"), M("msygn K", {}, "kp=1 bto=1 kblin=Ol"),
                  M("msygn L", {}, "kblin=Nic"),
                  M("mblin Ol", {}, "semwj=A semwyj=C1,,Q,C2 it1=I1 it2=I2"), M("mblin Bz", {}, "it2=I2 semwj=Q")});
    const TMZGBLin& ol = mzg.TabBLin[0];
    EXPECT_EQ(ol.SygnWj, 0);
    EXPECT_EQ(ol.SygnWyj, (TOUArrayOfInteger{1, -1, 2}));
    EXPECT_EQ(ol.It1, 0);
    EXPECT_EQ(ol.It2, 1);
    EXPECT_EQ(mzg.TabSygn[3].NrBLin, 0);
    EXPECT_EQ(mzg.TabSygn[4].NrBLin, -1);
    // "it2" counts only together with "it1"; an unknown entry signal is none.
    const TMZGBLin& bz = mzg.TabBLin[1];
    EXPECT_EQ(bz.SygnWj, -1);
    EXPECT_EQ(bz.It1, -1);
    EXPECT_EQ(bz.It2, -1);
    EXPECT_TRUE(bz.SygnWyj.empty());
}

TEST(MZGRoles, LevelCrossingFlags)
{
    const struct {
        const char* Atrybuty;
        bool P12, P21, M12, M21;
    } przypadki[] = {
        {"", true, true, true, true},
        {"uz=1 uzm=0", true, true, true, true},
        {"uz=0", false, false, false, false},
        {"uz=tak", false, false, false, false},
        {"uzp=1", true, true, false, false},
        {"uzm=1 uz21=1", false, true, true, true},
        {"uz12=1", true, false, true, false},
        {"uzp12=1", true, false, false, false},
        {"uzp21=1 uzm12=1 uzm21=2", false, true, true, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Atrybuty);
        TMZG mzg;
        Wczytaj(mzg, {M("mprzej X", {}, p.Atrybuty)});
        const TMZGPrzej& x = mzg.TabPrzej[0];
        EXPECT_EQ(x.UzP12, p.P12);
        EXPECT_EQ(x.UzP21, p.P21);
        EXPECT_EQ(x.UzM12, p.M12);
        EXPECT_EQ(x.UzM21, p.M21);
    }
}

TEST(MZGRoles, ShuntingAndLocalControlAreas)
{
    TMZG mzg;
    Wczytaj(mzg, {
                     M("mtor T1", {}, "it=I1"), M("msygn S1"),
                     M("mzw Z1", {}, "ln=w,S1,Nic rmob=Z2-"),
                     M("mzw Z2", {}, "rm=Z1,I1,S1,Z2 rmob=Z1+|Z1,Z2-|Nic,Z2x,Q+,Z2+"),
                     M("muzal U1", {}, "rm=Z2 lnob=Z2+|U1"),
                     M("mtor Z1", {}, "rm=Z2"),  // a track defines no area
                     M("muzal Z1", {}, "rm=Z2"), // the name already names an area
                 });
    ASSERT_EQ(mzg.FLiczbaRejonMan(), 3);
    const TMZGRejonMan& z1 = mzg.TabRejonMan[0];
    EXPECT_EQ(z1.Nazwa, "Z1");
    EXPECT_TRUE(z1.Ln);
    EXPECT_EQ(z1.ZW, (TOUArrayOfInteger{0}));
    EXPECT_EQ(z1.Sygn, (TOUArrayOfInteger{0}));
    EXPECT_TRUE(z1.It.empty());
    ASSERT_EQ(z1.Ob.size(), 1u);
    EXPECT_EQ(z1.Ob[0].ZW, 1);
    EXPECT_TRUE(z1.Ob[0].Minus);
    EXPECT_FALSE(z1.Ob[0].Plus);
    EXPECT_EQ(z1.Ob[0].Rejon, -1);
    EXPECT_FALSE(z1.Wl);

    const TMZGRejonMan& z2 = mzg.TabRejonMan[1];
    EXPECT_FALSE(z2.Ln);
    EXPECT_EQ(z2.ZW, (TOUArrayOfInteger{0, 1}));
    EXPECT_EQ(z2.It, (TOUArrayOfInteger{0}));
    EXPECT_EQ(z2.Sygn, (TOUArrayOfInteger{0}));
    ASSERT_EQ(z2.Ob.size(), 3u);
    EXPECT_EQ(z2.Ob[0].Tekst, "Z1");
    EXPECT_EQ(z2.Ob[0].Rejon, 0);
    EXPECT_TRUE(z2.Ob[0].Plus);
    EXPECT_EQ(z2.Ob[1].Tekst, "Nic");
    EXPECT_EQ(z2.Ob[1].Rejon, -1);
    EXPECT_TRUE(z2.Ob[2].Plus);
    EXPECT_EQ(z2.Ob[2].Tekst, "");

    // "lnob" wins over "rmob" whatever kind of area it is.
    const TMZGRejonMan& u1 = mzg.TabRejonMan[2];
    EXPECT_EQ(u1.Nazwa, "U1");
    ASSERT_EQ(u1.Ob.size(), 1u);
    EXPECT_EQ(u1.Ob[0].Rejon, 2);

    // Areas are always built again, switched off.
    mzg.TabRejonMan[0].Wl = true;
    mzg.UstalRole(false);
    EXPECT_FALSE(mzg.TabRejonMan[0].Wl);
}

TEST(MZGRoles, RefusedOverlapSpeedStopsTheLaterSteps)
{
    TMZG mzg;
    const std::string blad = Blad(mzg, {M("mzw Z1", {}, "sprz=Z2"), M("mzw Z2", {}, "it=I1"),
                                        M("mdo D1", {}, "v=A/szybko"), "przebieg P A A vm"});
    EXPECT_EQ(blad, "\"szybko\" is an invalid integer");
    EXPECT_EQ(mzg.TabZW[1].NrSprz, 0);  // coupling came before the failure
    EXPECT_TRUE(mzg.TabIt.empty());     // circuits come after it
    EXPECT_TRUE(mzg.TabPrzeb.empty());
}

}  // namespace

}  // namespace mzg_roles_test
