// The model: settings after creation, listener lists, element records of
// new modules and the small route tests shared by the other parts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils.h"
#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_model_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

// Checks a model straight from its constructor, before anything is loaded. These values are what a
// caller gets for each setting it does not write itself, so changing a default changes the
// behaviour of such callers and must be matched here.
TEST(MZGModel, CreatedWithDefaultsAndNothingBound)
{
    TMZG mzg;
    EXPECT_EQ(mzg.NastMaxCzas, 30);
    EXPECT_EQ(mzg.NastMaxLNap, 4);
    // The float settings are compared with EXPECT_FLOAT_EQ, which allows a few units in the last
    // place, since values such as 0.1f have no exact binary form.
    EXPECT_FLOAT_EQ(mzg.NastOpNap, 0.5f);
    EXPECT_FLOAT_EQ(mzg.NastOpNapGr, 0.5f);
    EXPECT_FLOAT_EQ(mzg.OpUtw, 1.0f);
    EXPECT_FLOAT_EQ(mzg.OpUtwSekc, 0.1f);
    EXPECT_FLOAT_EQ(mzg.OpZwUtw, 0.5f);
    EXPECT_FLOAT_EQ(mzg.OpZwUtwR, 1.0f);
    EXPECT_FLOAT_EQ(mzg.OpZwUtwRSekc, 0.1f);
    EXPECT_FLOAT_EQ(mzg.OpWSyg, 1.0f);
    EXPECT_FLOAT_EQ(mzg.OpZmSyg, 0.5f);
    EXPECT_EQ(mzg.TZDo, 30);
    EXPECT_EQ(mzg.TZCZ, 120);
    EXPECT_EQ(mzg.TZCZM, 15);
    EXPECT_EQ(mzg.TBKnZW, 10);
    // The flags share one loop, so a failure tells that some flag is set but not which. A new flag
    // that should start off can be added to the list.
    for (const bool b : {mzg.SekcjeIt, mzg.StartBezKn, mzg.OBMan, mzg.OBManUs, mzg.OBKnIt, mzg.OBKnSygn, mzg.DoOB,
                         mzg.RNONP(), mzg.ManWygItP, mzg.ManNPT, mzg.ManBKN, mzg.ManBZS, mzg.ManBWS,
                         mzg.TylkoTabPrzeb})
        EXPECT_FALSE(b);
    // Both change marks start raised, unlike the flags above, so a new model counts as changed
    // before any input arrives.
    EXPECT_TRUE(mzg.ZmianaStanow);
    EXPECT_TRUE(mzg.ZmianaPrzeb);
    EXPECT_FLOAT_EQ(mzg.SymOkres, 0.0f);
    EXPECT_EQ(mzg.PrzebRob, TMZG::DomyslnyPrzeb());
    // Each callback is tested as a boolean, which is true once something is bound. One bound
    // callback makes the whole expression true and fails the check.
    EXPECT_FALSE(mzg.OnZmianaIt || mzg.OnZmianaZW || mzg.OnZmianaTor || mzg.OnZmianaST || mzg.OnZmianaSygn ||
                 mzg.OnZmianaDo || mzg.OnZmianaSekc || mzg.OnZmianaPrzej || mzg.OnZmianaUzal ||
                 mzg.OnZmianaBLin || mzg.OnZmianaWar || mzg.OnZmianaRm || mzg.OnZmianaNO ||
                 mzg.OnZmianaModulSpec || mzg.OnZmianaPrzeb || mzg.OnPrzejPrzeb || mzg.OnUzalPrzeb ||
                 mzg.OnSterPrzebZW || mzg.OnSterSygn || mzg.OnSterSygnSz || mzg.OnSterLnSz ||
                 mzg.OnPrzebPrzekrCzas || mzg.OnBLinZmianaSygnWj || mzg.OnBLinZmianaSWj ||
                 mzg.OnBLinZmianaSWyj || mzg.OnBLinZmianaUtwWj || mzg.OnBLinZmianaUtwWyj ||
                 mzg.OnBLinZmianaZajOdc || mzg.OnBLinStw || mzg.OnPrzesunPIP || mzg.OnZmianaPIP || mzg.OnSymIt);
    // The listener lists are separate from the single callbacks above, so they need their own
    // check.
    EXPECT_TRUE(mzg.ListaOnZmianaIt.empty() && mzg.ListaOnZmianaZW.empty() && mzg.ListaOnZmianaTor.empty() &&
                mzg.ListaOnZmianaST.empty() && mzg.ListaOnZmianaSygn.empty() && mzg.ListaOnZmianaDo.empty() &&
                mzg.ListaOnZmianaSekc.empty() && mzg.ListaOnZmianaPrzej.empty() && mzg.ListaOnZmianaUzal.empty() &&
                mzg.ListaOnZmianaBLin.empty() && mzg.ListaOnZmianaWar.empty() && mzg.ListaOnZmianaRm.empty() &&
                mzg.ListaOnZmianaNO.empty() && mzg.ListaOnZmianaModulSpec.empty() &&
                mzg.ListaOnZmianaPrzeb.empty());
}

// The test calls the stored listeners itself instead of triggering changes in the model, so it
// covers only how they are stored and in what order.
TEST(MZGModel, ListenersAreAppendedInOrderWithoutDuplicateCheck)
{
    TMZG mzg;
    std::vector<std::string> wywolania;
    const auto zw = [&](TMZG*, int32_t n, TMZGStanZW) { wywolania.push_back("zw" + std::to_string(n)); };
    mzg.DodajOnZmianaZW(zw);
    mzg.DodajOnZmianaZW([&](TMZG*, int32_t, TMZGStanZW) { wywolania.push_back("zw-b"); });
    // The same listener is added a second time on purpose. It has to run twice, on either side of
    // the other one: "zw7", "zw-b", "zw7".
    mzg.DodajOnZmianaZW(zw);
    mzg.DodajOnZmianaSygn([&](TMZG*, int32_t, TMZGStanSygn) { wywolania.push_back("sygn"); });
    mzg.DodajOnZmianaBLin([&](TMZG*, int32_t, TMZGStanBLin s) { wywolania.push_back("blin" + std::to_string(s.SygnWj)); });
    mzg.DodajOnZmianaPrzeb([&](TMZG*, int32_t p, int32_t k, bool, bool, bool, bool) {
        wywolania.push_back("przeb" + std::to_string(p) + std::to_string(k));
    });
    for (const auto& h : mzg.ListaOnZmianaZW) h(&mzg, 7, TMZGStanZW{});
    for (const auto& h : mzg.ListaOnZmianaSygn) h(&mzg, 0, TMZGStanSygn{});
    TMZGStanBLin b;
    // The value 40 comes back in the text "blin40", which shows that the state record reaches the
    // listener with its contents.
    b.SygnWj = 40;
    for (const auto& h : mzg.ListaOnZmianaBLin) h(&mzg, 0, b);
    for (const auto& h : mzg.ListaOnZmianaPrzeb) h(&mzg, 1, 2, true, false, false, true);
    EXPECT_EQ(wywolania, (std::vector<std::string>{"zw7", "zw-b", "zw7", "sygn", "blin40", "przeb12"}));
    EXPECT_TRUE(mzg.ListaOnZmianaTor.empty());
}

// One module of each kind is loaded under both settings of StartBezKn. Fields expected as
// startBezKn or !startBezKn depend on that setting; the others must come out the same in both
// passes.
TEST(MZGModel, NewElementsTakeTheirDefaults)
{
    for (const bool startBezKn : {false, true}) {
        SCOPED_TRACE(startBezKn);
        TMZG mzg;
        // This has to come before loading, because the elements take their initial state from the
        // flag when they are created.
        mzg.StartBezKn = startBezKn;
        Wczytaj(mzg, {M("msygn S"), M("mtor T", {}, "it=I1"), M("mblin B"), M("mdo D"), M("mwar W"), M("msekc K"),
                      M("mzw Z", {}, "it=I2"), M("mst X", {}, "it=I3"), M("mprzej P"), M("muzal U")});
        // ASSERT rather than EXPECT: the code below indexes the element tables directly, so the
        // test must stop here if the modules were not loaded.
        ASSERT_EQ(mzg.Moduly.size(), 10u);
        // Each kind occurs once, so each module is number 0 within its own kind, whatever its
        // place in the list.
        for (size_t i = 0; i < mzg.Moduly.size(); ++i) EXPECT_EQ(mzg.Moduly[i].NrWTypie, 0);

        const TMZGSygn& s = mzg.TabSygn[0];
        EXPECT_EQ(s.Modul, 0);
        EXPECT_TRUE(s.W19 && s.W20 && s.Pbz && s.PipK12 && s.PipmK12 && s.Zmiana);
        EXPECT_FALSE(s.P || s.M || s.Sz || s.W24 || s.Kp || s.Km || s.TToSp || s.Bto || s.NO || s.NP || s.Kol);
        EXPECT_EQ(s.Vm, -2);
        EXPECT_EQ(s.Vbdo, -2);
        // -1 stands for "no reference" in these index fields. Zero would not do, as it is a valid
        // index.
        for (const int32_t nr : {s.NrNONP, s.NrLnSz, s.NrBLinWj, s.NrBLin, s.TorPip, s.TorPipm, s.ItNkn, s.ItZbl,
                                 s.ItZbld, s.SygnPowtm})
            EXPECT_EQ(nr, -1);
        EXPECT_TRUE(s.Powt.empty() && s.NOSz.empty() && s.Sdh.empty());
        // Wysw, Stoj and Poc2 move together: without StartBezKn they are 0, true and true, with it
        // -1, false and false.
        EXPECT_EQ(s.Wysw, startBezKn ? -1 : 0);
        EXPECT_EQ(s.Stan.Stoj, !startBezKn);
        EXPECT_EQ(s.Stan.Poc2, !startBezKn);
        EXPECT_FALSE(s.Stan.Poc || s.Stan.Man || s.Stan.Sz || s.Stan.Stop);

        const TMZGTor& t = mzg.TabTor[0];
        EXPECT_TRUE(t.P12 && t.P21 && t.M12 && t.M21 && t.Zmiana);
        EXPECT_FALSE(t.Wmpk || t.Knzm || t.Pip || t.ZmianaPIP);
        EXPECT_EQ(t.Stan.It.Zaj, startBezKn);
        // The circuit's state is held both in the element and in the circuit table, and both
        // copies must start equal.
        EXPECT_EQ(mzg.TabIt[mzg.FNrIt("I1")].Zaj, startBezKn);

        const TMZGZW& z = mzg.TabZW[0];
        EXPECT_EQ(z.Typ, 1);
        EXPECT_EQ(z.Vpl, -2);
        EXPECT_EQ(z.Vmi, 40);
        EXPECT_TRUE(z.Mpl && z.Mmi && z.Wopl && z.Womi && z.Zmiana);
        EXPECT_FALSE(z.Popl || z.Pomi || z.Wzmi || z.Wzdomi || z.Nkdo || z.Kndo);
        EXPECT_EQ(z.NrSprz, -1);
        // KnP and PolP depend on StartBezKn but NastP does not: with the flag set the switch has
        // NastP true while PolP is still false.
        EXPECT_EQ(z.Stan.KnP, !startBezKn);
        EXPECT_EQ(z.Stan.PolP, !startBezKn);
        EXPECT_TRUE(z.Stan.NastP);
        EXPECT_FALSE(z.Stan.KnM || z.Stan.PolM || z.Stan.NastM);
        EXPECT_EQ(z.Stan.It.Zaj, startBezKn);

        // Poz12 is true in both passes; only the circuit state of this element follows the flag.
        EXPECT_TRUE(mzg.TabST[0].Stan.Poz12);
        EXPECT_FALSE(mzg.TabST[0].Stan.Poz34);
        EXPECT_EQ(mzg.TabST[0].Stan.It.Zaj, startBezKn);
        const TMZGPrzej& p = mzg.TabPrzej[0];
        EXPECT_EQ(p.Stan.Otw, !startBezKn);
        // The state of the chain starts as a copy of the crossing's own state, so the two agree
        // before any processing.
        EXPECT_EQ(p.StanLanc, p.Stan);
        EXPECT_TRUE(p.Zmiana && p.Wymus);
        EXPECT_FALSE(p.Wygas);
        EXPECT_EQ(mzg.TabUzal[0].Stan.SygnModul, -1);
        EXPECT_EQ(mzg.TabDo[0].V, "vm");
        EXPECT_TRUE(mzg.TabSekc[0].P12 && mzg.TabSekc[0].M21);
        EXPECT_EQ(mzg.TabBLin[0].SygnWj, -1);
        // The mwar module is the fifth in the list, hence module index 4.
        EXPECT_EQ(mzg.TabWar[0].Modul, 4);
    }
}

// Modules are pushed by hand, without the loader, so that DodajElemModulu can be called directly
// and repeatedly.
TEST(MZGModel, ElementOfAModuleIsMadeOnce)
{
    TMZG mzg;
    TMZGModulZal m;
    m.Typ = MZGTypZW;
    mzg.Moduly.push_back(m);
    // The same local record is reused: push_back stores a copy, so changing Typ afterwards does
    // not alter the modules already added. Types 0 and 11 stand for kinds that get no element.
    m.Typ = 0;
    mzg.Moduly.push_back(m);
    m.Typ = 11;
    mzg.Moduly.push_back(m);
    mzg.DodajElemModulu(0);
    // The second call must see that module 0 already has its element. Otherwise TabZW would grow
    // to 2 and NrWTypie might point to the later record.
    mzg.DodajElemModulu(0);
    EXPECT_EQ(mzg.TabZW.size(), 1u);
    EXPECT_EQ(mzg.Moduly[0].NrWTypie, 0);
    // Indices 1 and 2 exist but have a type without elements; 3 is one past the end and -1 lies
    // before the start. All four calls must leave the tables alone.
    for (const int32_t i : {1, 2, 3, -1}) mzg.DodajElemModulu(i);
    EXPECT_EQ(mzg.Moduly[1].NrWTypie, -1);
    EXPECT_EQ(mzg.Moduly[2].NrWTypie, -1);
    EXPECT_EQ(mzg.TabZW.size() + mzg.TabSygn.size() + mzg.TabUzal.size(), 1u);
}

// The mark is the two characters ":o" at the end of the name. A lone "o" lacks the colon and
// stays, ":O" differs in case and stays, and ":o" by itself leaves an empty name.
TEST(MZGModel, FlankMarkIsACaseSensitiveSuffix)
{
    const struct {
        const char* Nazwa;
        bool O;
        const char* BezO;
    } przypadki[] = {
        {"Z1:o", true, "Z1"}, {"Z1:O", false, "Z1:O"}, {":o", true, ""}, {"o", false, "o"}, {"Z1", false, "Z1"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        EXPECT_EQ(TMZG::FZnacznikO(p.Nazwa), p.O);
        // BezO can be called on any name without asking FZnacznikO first, since a name without the
        // mark comes back unchanged.
        EXPECT_EQ(TMZG::BezO(p.Nazwa), p.BezO);
    }
}

TEST(MZGModel, RouteIsReleasedWhenNoSectionIsLocked)
{
    TMZGPrzebieg p;
    // Three new sections in their default state count as unlocked, so the first check passes even
    // with DrOchr.Stan at 1.
    p.Sekcje.resize(3);
    p.DrOchr.Stan = 1;  // the overlap does not count
    EXPECT_TRUE(TMZG::FPrzebZwolniony(p));
    // Only the middle section is changed, so one locked section is enough to hold the route. The
    // expected result is taken from DelayStateOn, which ties the meaning of positive and negative
    // states to that shared helper instead of repeating it here.
    for (const int32_t stan : {1, 5, -7}) {
        SCOPED_TRACE(stan);
        p.Sekcje[1].Stan = stan;
        EXPECT_EQ(TMZG::FPrzebZwolniony(p), !DelayStateOn(stan));
    }
    // A route without any sections counts as released, so a caller that must tell an empty route
    // from a finished one needs another check.
    EXPECT_TRUE(TMZG::FPrzebZwolniony(TMZGPrzebieg{}));
}

// The setter does more than store a flag on a loaded model, so it is tried here with no modules:
// the value must read back as true and the derived tables must stay empty.
TEST(MZGModel, WritingRnonpOnAnEmptyModelResolvesNothing)
{
    TMZG mzg;
    mzg.UstawRNONP(true);
    EXPECT_TRUE(mzg.RNONP());
    EXPECT_TRUE(mzg.TabIt.empty() && mzg.TabNO.empty() && mzg.TabNP.empty() && mzg.TabLnSz.empty() &&
                mzg.TabRejonMan.empty());
}

// Each field is first moved away from its cleared value, then KasujZnaczniki is called once and
// the fields are checked. A field added to the walk state should be set and checked here too, or a
// value left from one search could leak into the next.
TEST(MZGModel, ClearingTheMarksRestoresTheWalkState)
{
    TMZG mzg;
    Wczytaj(mzg, {M("msygn A"), M("mzw Z")});
    mzg.LiczWym = 3;
    mzg.VSzuk = 60;
    mzg.VOczek = 40;
    mzg.ModP = mzg.ModK = mzg.PierwszyKon = mzg.PoczZnal = mzg.SygnDo = mzg.NrDoZnal = 1;
    // These three are set to 0 rather than 1 because their cleared value is -1: the test shows
    // that even index 0 is wiped.
    mzg.NrNOWalk = mzg.ItZnal = mzg.NrBLinWalk = 0;
    mzg.LiczKon = 2;
    mzg.ModyKon = {1};
    mzg.SprStan = mzg.OchrZnal = mzg.DoZnal = mzg.TorZnalK12 = mzg.PlanDo = mzg.ZajDozw = true;
    mzg.LicznikKol = 7;
    mzg.ZbZW.resize(1);
    mzg.ZbIt.resize(1);
    mzg.PrzebRob.SygnP = 0;
    mzg.Moduly[0].ZnWym = mzg.Moduly[1].ZnPrzej2 = true;
    // The reference is used again after the call, so clearing must reset the switch records in
    // place and not rebuild the table.
    TMZGZW& z = mzg.TabZW[0];
    z.ZakazPl = z.ZnZ3 = z.ZnDo2 = z.ZnN2 = z.ZnP3 = true;
    z.ZnLicz = 4;
    mzg.TabSygn[0].ZnStart = true;
    // A negative value makes sure that ZnKolej is set back to 0 whatever its sign.
    mzg.TabSygn[0].ZnKolej = -2;
    mzg.KasujZnaczniki();
    EXPECT_EQ(mzg.LiczWym, 0);
    // VSzuk is cleared to 0 but VOczek, checked next, to -1. The two cleared values are not
    // interchangeable.
    EXPECT_EQ(mzg.VSzuk, 0);
    for (const int32_t v : {mzg.VOczek, mzg.ModP, mzg.ModK, mzg.PierwszyKon, mzg.PoczZnal, mzg.SygnDo, mzg.NrDoZnal,
                            mzg.NrNOWalk, mzg.ItZnal, mzg.NrBLinWalk})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(mzg.LiczKon, 0);
    EXPECT_EQ(mzg.LicznikKol, 0);
    EXPECT_TRUE(mzg.ModyKon.empty() && mzg.ZbZW.empty() && mzg.ZbIt.empty());
    EXPECT_FALSE(mzg.SprStan || mzg.OchrZnal || mzg.DoZnal || mzg.TorZnalK12 || mzg.PlanDo || mzg.ZajDozw);
    // The working route is compared as a whole with the default route, so the change to SygnP
    // above must be gone as well.
    EXPECT_EQ(mzg.PrzebRob, TMZG::DomyslnyPrzeb());
    EXPECT_FALSE(mzg.Moduly[0].ZnWym || mzg.Moduly[1].ZnPrzej2);
    EXPECT_FALSE(z.ZakazPl || z.ZnZ3 || z.ZnDo2 || z.ZnN2 || z.ZnP3);
    EXPECT_EQ(z.ZnLicz, 0);
    EXPECT_FALSE(mzg.TabSygn[0].ZnStart);
    EXPECT_EQ(mzg.TabSygn[0].ZnKolej, 0);
}

}  // namespace

}  // namespace mzg_model_test
