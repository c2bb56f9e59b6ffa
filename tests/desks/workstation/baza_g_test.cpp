// The screen-desk base on a small schema, with a small station model and
// without one: the field objects, line blocks and board items it registers,
// the points and derailer throws with their locks, groups and pair order,
// the field's reports and the alarm of a trailed switch, the detection
// result, the signals to and from the field, the signal features, the
// fault menu and the saved state.

#include "desks/workstation/baza_g.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "field/eac_lines.h"
#include "field/tlbl.h"
#include "station/srk.h"
#include "tests/interlocking/support/mzg_support.h"
#include "tests/trains/support/trains_support.h"

namespace baza_g_test {

namespace {

using mzgtest::M;

// Points 1 coupled with derailer W (open in plus), points 12 and 3 coupled
// (3 with the group "0"), a "kl" element, three signals, line blocks of
// every kind (L an automatic line of three sections, R one numbered from
// its far end on the track prefix Q, Z one without "lkods", N of an unknown
// kind), two crossings.
const TOUArrayOfString kSchemat = {
    M("mzw 1", {}, "it=I2 sprz=W"),
    M("mzw W", {}, "it=I2 typ=wk sprz=1 otwpl=1"),
    M("mzw 12", {}, "it=I3 sprz=3"),
    M("mzw 3", {}, "it=I3 sprz=12 nn=0"),
    M("mzw K", {}, "typ=kl"),
    M("mtor T1", {}, "it=I1"),
    M("mtor T4", {}, "it=I4"),
    M("msygn S", {}, "p=1 sz=1 w24=1 kp=1 sm=1"),
    M("msygn Tm2", {}, "m=1 km=1"),
    M("msygn To1", {}, "ttosp=1"),
    M("mblin L", {}, "typ=Eac lkods=3 bl4st=1 wersja=v2"),
    M("mblin R", {}, "typ=Eac nrodsp=2 lkods=2 tor=Q"),
    M("mblin Z", {}, "typ=Eac"),
    M("mblin Ol", {}, "typ=BLC stanzsd=wj"),
    M("mblin C", {}, "typ=BLC calyods=1"),
    M("mblin E", {}, "typ=Eap caly=1"),
    M("mblin N", {}, "typ=xyz"),
    M("mprzej X", {}, "rgl=X_r1 rgp=X_r2 sd=X_d1 owst=10 naprzem=1"),
    M("mprzej Y", {}, "owst=abc naprzem=0"),
};

// Circuit I1 with signal S, points 1 (group G) and derailer W on circuit
// I2, the sections L_it1 to L_it3 of line L with the signals L_O1, L_P1,
// L_O2 and L_P2 (none for section 3).
const std::vector<std::string> kModel = {
    "odc A 0 0 0 10 0 0 20 0 0 30 0 0 it=I1",
    "zwr 1 30 0 0 40 0 0 50 0 0 60 0 0 50 1 0 60 3 0 it=I2 typn=e nn=G",
    "odc D 60 3 0 70 5 0 80 7 0 90 9 0 it=I2",
    "odc L1 60 0 0 70 0 0 80 0 0 90 0 0 it=L_it1",
    "odc L2 90 0 0 100 0 0 110 0 0 120 0 0 it=L_it2",
    "odc L3 120 0 0 130 0 0 140 0 0 150 0 0 it=L_it3",
    "objt wk W D 10 1 typn=e nn=G",
    "objt sygnsw S A 25 0 typ=sem uk=zpcpb",
    "objt sygnsw L_O1 L1 5 0 typ=sem uk=zpcpb",
    "objt sygnsw L_P1 L1 10 1 typ=sem uk=zpcpb",
    "objt sygnsw L_O2 L2 5 0 typ=sem uk=zpcpb",
    "objt sygnsw L_P2 L2 10 1 typ=sem uk=zpcpb",
};

class MNBazG : public ::testing::Test {
protected:
    MNBazG() { SetSRKTickSource([this] { return tick; }); }
    ~MNBazG() override
    {
        d.reset();
        SetSRKTickSource(nullptr);
    }

    // A desk on the schema linked to the model (or none) and the manager.
    std::unique_ptr<TMNBazG> Zbuduj(TSRK* Model, TLBL& Blokady, const TOUArrayOfString& Schemat = kSchemat)
    {
        auto b = std::make_unique<TMNBazG>();
        mzgtest::Wczytaj(b->GetMZG(), Schemat);
        b->Podlacz(Model, &Blokady);
        return b;
    }
    void ZModelem()
    {
        trains_test::Wczytaj(srk, kModel);
        srk.Tempo = 1.0f;
        srk.FOstatniTick = tick;
        for (int32_t g = 0; g < srk.LiczbaNN(); ++g) srk.WlaczNN(g);
        d = Zbuduj(&srk, lbl);
    }
    // Steps of 100 ms of the model, the manager, the interlocking and the
    // interface, as a workstation steps them.
    void Krok(int32_t Razy)
    {
        for (int32_t i = 0; i < Razy; ++i) {
            tick += 100;
            srk.Krok();
            lbl.Krok(100, 100);
            d->GetMZG().Krok(100);
            d->GetIntfUZ().Krok(100);
        }
    }
    TMZG& G() { return d->GetMZG(); }
    TIntfUZ& U() { return d->GetIntfUZ(); }
    int32_t ZW(const std::string& n) { return G().FNrZW(n); }
    // The names of the objects whose numbers list B of line-block object nz
    // holds after its first entry.
    std::vector<std::string> SygnalyLinii(int32_t nz)
    {
        std::vector<std::string> n;
        for (int32_t k = 1; k < U().ObjListaBLiczba(uzBlokada, nz); ++k)
            n.push_back(U().ObjNazwa(uzSygnSw, U().ObjListaB(uzBlokada, nz, k)));
        return n;
    }
    // Sections and post sections of the line device of block object nz (an
    // Eac line of this post's end, type 8).
    std::pair<int32_t, int32_t> OdstepyLinii(int32_t nz)
    {
        std::pair<int32_t, int32_t> w{-1, -1};
        lbl.OdwiedzUrzadzenie(U().ObjElemModelu(uzBlokada, nz), [&w](const auto& u) {
            if constexpr (requires { u.LPostOdsS(); }) w = {u.LOds(), u.LPostOdsS()};
        });
        return w;
    }

    uint64_t tick = 1000000;
    TSRK srk;
    TLBL lbl;
    std::unique_ptr<TMNBazG> d;
};

TEST_F(MNBazG, WithoutAModelTheSchemaBecomesObjectsBlocksAndBoardItems)
{
    d = Zbuduj(nullptr, lbl);
    TIntfUZ& u = U();
    EXPECT_EQ(d->Folder, "app");
    EXPECT_EQ(d->Rezerwa, 0);
    EXPECT_EQ(u.Kom(), nullptr);
    // Circuits and tracks by the interlocking's index, under its names.
    for (int32_t i = 0; i < G().FLiczbaIt(); ++i) {
        EXPECT_EQ(u.ObjNazwa(uzIt, i), G().FNazwaIt(i));
        EXPECT_EQ(u.ObjElemModelu(uzIt, i), -1);
    }
    for (int32_t i = 0; i < G().FLiczbaTor(); ++i) EXPECT_EQ(u.ObjNazwa(uzTorMZG, i), G().FNazwaTor(i));
    EXPECT_EQ(u.ObjLiczba(uzTorMZG), 2);
    // Points and the derailer by index; the "kl" element is none of them.
    for (const char* z : {"1", "12", "3"}) EXPECT_EQ(u.ObjZnajdz(uzZwr, z), ZW(z)) << z;
    EXPECT_EQ(u.ObjZnajdz(uzWk, "W"), ZW("W"));
    EXPECT_FALSE(u.ObjIstnieje(uzZwr, ZW("K")) || u.ObjIstnieje(uzWk, ZW("K")));
    EXPECT_TRUE(u.WkOtwPl(ZW("W")));
    // Without a model's groups and with "nn" none or "0": one group NN1.
    ASSERT_EQ(u.ObjLiczba(uzNN), 1);
    const int32_t nn = u.ObjZnajdz(uzNN, "NN1");
    EXPECT_EQ(nn, 0);
    for (const char* z : {"1", "12", "3"}) EXPECT_EQ(u.NNZwr(ZW(z)), nn) << z;
    EXPECT_EQ(u.NNWk(ZW("W")), nn);
    for (int32_t i = 0; i < G().FLiczbaSygn(); ++i) EXPECT_EQ(u.ObjNazwa(uzSygnSw, i), G().FNazwaSygn(i));
    // Crossings: the pre-warning from "owst" (0 when it is no number).
    ASSERT_EQ(u.PrzejLiczba(), 2);
    const TIUZPrzej& x = *u.Przej(u.PrzejZnajdz("X"));
    EXPECT_EQ(x.CzasOstrz, 10);
    EXPECT_TRUE(x.Naprzem);
    ASSERT_EQ(x.RgL.size(), 1u);
    EXPECT_EQ(x.RgL[0].Nazwa, "X_r1");
    EXPECT_EQ(u.Przej(u.PrzejZnajdz("Y"))->CzasOstrz, 0);
    EXPECT_FALSE(u.Przej(u.PrzejZnajdz("Y"))->Naprzem);

    // Line blocks: the kind by "typ", "caly" and "calyods"; list B [1, 0]
    // for the blocks without sections; an unknown kind makes nothing.
    struct Blok {
        const char* Nazwa;
        int32_t Typ;
    };
    for (const Blok& b : {Blok{"L", 8}, Blok{"Ol", 0}, Blok{"C", 3}, Blok{"E", 6}}) {
        const int32_t nz = u.ObjZnajdz(uzBlokada, b.Nazwa);
        ASSERT_EQ(nz, G().FNrBLin(b.Nazwa)) << b.Nazwa;
        EXPECT_EQ(u.BLTyp(nz), b.Typ) << b.Nazwa;
        EXPECT_EQ(u.ObjListaB(uzBlokada, nz, 0), 1) << b.Nazwa;
    }
    for (const char* b : {"Ol", "C", "E"}) {
        const int32_t nz = u.ObjZnajdz(uzBlokada, b);
        EXPECT_EQ(u.ObjListaBLiczba(uzBlokada, nz), 2);
        EXPECT_EQ(u.ObjListaB(uzBlokada, nz, 1), 0);
    }
    EXPECT_EQ(u.ObjZnajdz(uzBlokada, "N"), -1);
    EXPECT_EQ(lbl.BlokZnajdz("N"), -1);

    // L, three sections by "lkods" without a model: circuits after the
    // schema's, an "O" signal each, a "P" for the sections before the last;
    // incomplete, so one post section; "4st" added to its options.
    const int32_t l = u.ObjZnajdz(uzBlokada, "L");
    EXPECT_EQ(SygnalyLinii(l), (std::vector<std::string>{"L_O1", "L_P1", "L_O2", "L_P2", "L_O3"}));
    for (int32_t j = 1; j <= 3; ++j) {
        const int32_t it = u.ObjZnajdz(uzIt, "L_it" + std::to_string(j));
        EXPECT_EQ(it, G().FLiczbaIt() + j - 1);
        EXPECT_EQ(u.ObjListaB(uzIt, it, 0), l);
        EXPECT_EQ(u.ObjListaB(uzIt, it, 1), j - 1);
    }
    const int32_t p1 = u.ObjZnajdz(uzSygnSw, "L_P1");
    EXPECT_EQ(p1, G().FLiczbaSygn() + 1);
    EXPECT_EQ((std::vector<int32_t>{u.ObjListaB(uzSygnSw, p1, 0), u.ObjListaB(uzSygnSw, p1, 1),
                                    u.ObjListaB(uzSygnSw, p1, 2)}),
              (std::vector<int32_t>{l, 0, 2}));
    EXPECT_EQ(u.ObjZnajdz(uzSygnSw, "L_P3"), -1);
    EXPECT_EQ(OdstepyLinii(l), (std::pair<int32_t, int32_t>{3, 1}));
    EXPECT_EQ(lbl.BlokWersja(u.ObjElemModelu(uzBlokada, l)), "v2,4st");
    // R, numbered from its far end: circuits 2 then 1 and the "O" and "P"
    // names exchanged.
    const int32_t r = u.ObjZnajdz(uzBlokada, "R");
    EXPECT_EQ(SygnalyLinii(r), (std::vector<std::string>{"Q_P1", "Q_O1", "Q_P0"}));
    EXPECT_EQ(u.ObjListaB(uzIt, u.ObjZnajdz(uzIt, "Q_it2"), 1), 0);
    EXPECT_EQ(u.ObjListaB(uzIt, u.ObjZnajdz(uzIt, "Q_it1"), 1), 1);
    EXPECT_EQ(OdstepyLinii(r), (std::pair<int32_t, int32_t>{2, 1}));
    // Z without "lkods": its first circuit is not found and nothing is
    // registered; the block has no sections of its own.
    const int32_t z = u.ObjZnajdz(uzBlokada, "Z");
    EXPECT_EQ(u.ObjListaBLiczba(uzBlokada, z), 1);
    EXPECT_EQ(u.ObjZnajdz(uzIt, "Z_it1"), -1);

    // The board: one item per switch or coupled pair, the natural order
    // first in a pair's name; then the group.
    std::vector<std::string> bn;
    for (const TTablNastObj& o : d->TablNast().ListaBN) bn.push_back(o.Nazwa + "=" + std::to_string(o.Nr));
    EXPECT_EQ(bn, (std::vector<std::string>{"1/W=0", "3/12=2"}));
    ASSERT_EQ(d->TablNast().ListaNN.size(), 1u);
    EXPECT_EQ(d->TablNast().ListaNN[0].Nazwa, "NN1");
}

TEST_F(MNBazG, WithAModelTheObjectsAreTheModelsElements)
{
    ZModelem();
    TIntfUZ& u = U();
    EXPECT_EQ(u.Model(), &srk);
    EXPECT_EQ(u.ObjElemModelu(uzIt, G().FNrIt("I1")), srk.NrIt("I1"));
    EXPECT_GE(u.ObjElemModelu(uzZwr, ZW("1")), 0);
    EXPECT_GE(u.ObjElemModelu(uzWk, ZW("W")), 0);
    EXPECT_EQ(u.ObjElemModelu(uzZwr, ZW("12")), -1);
    EXPECT_EQ(u.ObjElemModelu(uzSygnSw, G().FNrSygn("S")), srk.NrSygnSw("S"));
    // The model's group G for the pair 1/W, NN1 for 12 and 3.
    EXPECT_EQ(u.ObjNazwa(uzNN, u.NNZwr(ZW("1"))), "G");
    EXPECT_EQ(u.ObjNazwa(uzNN, u.NNWk(ZW("W"))), "G");
    EXPECT_EQ(u.ObjNazwa(uzNN, u.NNZwr(ZW("3"))), "NN1");
    EXPECT_EQ(u.ObjLiczba(uzNN), 2);
    // L: the model's sections with both signals, then section 3 whose
    // signals the model lacks ends the line and leaves no "O" signal.
    const int32_t l = u.ObjZnajdz(uzBlokada, "L");
    EXPECT_EQ(SygnalyLinii(l), (std::vector<std::string>{"L_O1", "L_P1", "L_O2", "L_P2"}));
    EXPECT_EQ(u.ObjZnajdz(uzSygnSw, "L_O3"), -1);
    EXPECT_GE(u.ObjElemModelu(uzIt, u.ObjZnajdz(uzIt, "L_it3")), 0);
    EXPECT_EQ(OdstepyLinii(l), (std::pair<int32_t, int32_t>{3, 0}));
    // The block signals of the line answer the line's signal events.
    u.OnSygP(&u, l, 1, 1);
    const TSRKSygnSw& o2 = *srk.FSygnSw[static_cast<std::size_t>(srk.NrSygnSw("L_O2"))];
    EXPECT_TRUE(o2.NZapal);
    EXPECT_FALSE(o2.NJazda);
}

// The switch states a throw case starts from.
struct TPrzypadekRzutu {
    const char* Opis;
    void (*Ustaw)(TMZGStanZW& s);
    bool GrupaWl;
    bool Wymus;
    bool Rzuca;
};

TEST_F(MNBazG, AThrowObeysLocksGroupAndOccupancy)
{
    ZModelem();
    const int32_t z1 = ZW("1"), w = ZW("W");
    const int32_t e1 = U().ObjElemModelu(uzZwr, z1);
    const int32_t g = U().NNZwr(z1);
    Krok(5);
    const TPrzypadekRzutu przypadki[] = {
        {"free", [](TMZGStanZW&) {}, true, false, true},
        {"locked", [](TMZGStanZW& s) { s.Trzym = true; }, true, true, false},
        {"partner locked", [](TMZGStanZW& s) { s.SprzTrzym = true; }, true, true, false},
        {"group off", [](TMZGStanZW&) {}, false, true, false},
        {"occupied", [](TMZGStanZW& s) { s.It.Zaj = true; }, true, false, false},
        {"occupied, forced", [](TMZGStanZW& s) { s.It.Zaj = true; }, true, true, true},
        {"partner occupied", [](TMZGStanZW& s) { s.SprzZaj = true; }, true, false, false},
    };
    for (const TPrzypadekRzutu& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        srk.NastawZwrPlus(e1);
        srk.NastawWkPlus(U().ObjElemModelu(uzWk, w));
        d->TablNast().KlikNN(g, true);
        Krok(30);
        G().TabZW[z1].Stan = DomyslnyStanZW(false);
        G().TabZW[w].Stan = DomyslnyStanZW(false);
        c.Ustaw(G().TabZW[z1].Stan);
        d->TablNast().KlikNN(g, c.GrupaWl);
        d->PrzestawZW(z1, false, true, true, c.Wymus);
        // A refused throw leaves even the commanded positions.
        EXPECT_EQ(G().FStanZW(z1).NastM, c.Rzuca);
        EXPECT_EQ(G().FStanZW(w).NastM, c.Rzuca);
        Krok(30);
        EXPECT_EQ(srk.FZwrMinus(e1), c.Rzuca);
    }
    // Plus and minus alike: nothing.
    G().TabZW[z1].Stan = DomyslnyStanZW(false);
    d->PrzestawZW(z1, true, true, true, true);
    d->PrzestawZW(z1, false, false, true, true);
    EXPECT_TRUE(G().FStanZW(z1).NastP);
}

TEST_F(MNBazG, ACoupledPairMovesOneAtATimeInItsOrder)
{
    ZModelem();
    const int32_t z1 = ZW("1"), w = ZW("W");
    const int32_t e1 = U().ObjElemModelu(uzZwr, z1), ew = U().ObjElemModelu(uzWk, w);
    Krok(5);
    // Without sending only the commanded positions change, on both.
    d->PrzestawZW(z1, false, true, false, false);
    EXPECT_TRUE(G().FStanZW(z1).NastM && G().FStanZW(w).NastM);
    Krok(30);
    EXPECT_TRUE(srk.FZwrPlus(e1) && srk.FWkPlus(ew));
    // To minus the derailer (open in plus) closes: the points go first, the
    // derailer follows their end report.
    d->PrzestawZW(z1, false, true, true, false);
    Krok(2);
    EXPECT_TRUE(U().ZwrWRuchu(z1));
    EXPECT_FALSE(U().WkWRuchu(w));
    Krok(60);
    EXPECT_TRUE(srk.FZwrMinus(e1) && srk.FWkMinus(ew));
    // To plus it opens: the derailer goes first, whichever is named.
    d->PrzestawZW(z1, true, false, true, false);
    Krok(2);
    EXPECT_TRUE(U().WkWRuchu(w));
    EXPECT_FALSE(U().ZwrWRuchu(z1));
    Krok(60);
    EXPECT_TRUE(srk.FZwrPlus(e1) && srk.FWkPlus(ew));
    // The one that goes first reporting the commanded side already: its
    // partner moves.
    d->PrzestawZW(z1, false, true, true, false);
    Krok(62);
    ASSERT_TRUE(srk.FZwrMinus(e1) && srk.FWkMinus(ew));
    G().TabZW[w].Stan.PolP = true;
    G().TabZW[w].Stan.PolM = false;
    d->PrzestawZW(w, true, false, true, false);
    Krok(2);
    EXPECT_TRUE(U().ZwrWRuchu(z1));
    EXPECT_FALSE(U().WkWRuchu(w));
}

TEST_F(MNBazG, ANoEndReportOnAnOccupiedSwitchAlarmsThePair)
{
    d = Zbuduj(nullptr, lbl);
    const int32_t a = ZW("12"), b = ZW("3");
    // Free: nothing.
    U().OnKnZw(&U(), a, false, false);
    EXPECT_FALSE(G().FStanZW(a).Alarm || G().FStanZW(b).Alarm);
    EXPECT_FALSE(G().FStanZW(a).PolP);
    // Its circuit occupied: both of the pair in alarm.
    G().TabZW[a].Stan.It.Zaj = true;
    U().OnKnZw(&U(), a, false, false);
    EXPECT_TRUE(G().FStanZW(a).Alarm && G().FStanZW(b).Alarm);
    // The fault menu clears the pair by either name; unknown names nothing.
    d->UsterkaZwr("3", false);
    EXPECT_FALSE(G().FStanZW(a).Alarm || G().FStanZW(b).Alarm);
    d->UsterkaZwr("W", true);
    EXPECT_TRUE(G().FStanZW(ZW("W")).Alarm && G().FStanZW(ZW("1")).Alarm);
    d->UsterkaZwr("nic", false);
    EXPECT_TRUE(G().FStanZW(ZW("W")).Alarm);
}

TEST_F(MNBazG, DetectionNeedsCommandReportAndNoAlarmOnBothOfAPair)
{
    d = Zbuduj(nullptr, lbl);
    const int32_t a = ZW("12"), b = ZW("3");
    // The record as a change report hands it over: no detection yet. It
    // takes the result the element now holds.
    TMZGStanZW s = G().FStanZW(a);
    s.KnP = s.KnM = false;
    s.BrakKn = true;
    d->UstalKontrZW(a, s);
    EXPECT_TRUE(G().FStanZW(a).KnP && G().FStanZW(b).KnP);
    EXPECT_TRUE(s.KnP);
    EXPECT_FALSE(s.KnM);
    EXPECT_FALSE(s.BrakKn);
    // The partner in alarm: neither has detection, the flag stays.
    G().TabZW[b].Stan.Alarm = true;
    s.BrakKn = true;
    d->UstalKontrZW(a, s);
    EXPECT_FALSE(G().FStanZW(a).KnP || G().FStanZW(b).KnP);
    EXPECT_FALSE(s.KnP || s.KnM);
    EXPECT_TRUE(s.BrakKn);
    // A single switch: its own state only; commanded minus, reported plus.
    const int32_t k = ZW("1");
    G().TabZW[k].Stan.NastP = false;
    G().TabZW[k].Stan.NastM = true;
    TMZGStanZW s1 = G().FStanZW(k);
    d->UstalKontrZW(k, s1);
    // (1 is coupled with W, which is in plus.)
    EXPECT_FALSE(G().FStanZW(k).KnP || G().FStanZW(k).KnM);
}

TEST_F(MNBazG, SignalSpeedsAboveFortyLightTheIndicator)
{
    ZModelem();
    const int32_t n = G().FNrSygn("S");
    const TSRKSygnSw& s = *srk.FSygnSw[static_cast<std::size_t>(U().ObjElemModelu(uzSygnSw, n))];
    // 80: the indicator shows 8, the aspect is the one for 60.
    G().OnSterSygn(&G(), n, 80, -2, false, false, false);
    EXPECT_TRUE(s.NZapal && s.NV60 && s.NNastZ);
    EXPECT_FALSE(s.NV100 || s.NV40);
    EXPECT_EQ(s.W21, 8);
    // 120: 100 with 12.
    G().OnSterSygn(&G(), n, 120, 100, false, false, false);
    EXPECT_TRUE(s.NV100);
    EXPECT_FALSE(s.NV60);
    EXPECT_EQ(s.W21, 12);
}

TEST_F(MNBazG, FieldLampsBecomeTheShownAspect)
{
    d = Zbuduj(nullptr, lbl);
    struct Przypadek {
        const char* Sygnal;
        void (*Lampy)(TSRKStanSygSw& l);
        int32_t Kod;
    };
    const Przypadek przypadki[] = {
        {"To1", [](TSRKStanSygSw& l) { l.SamoOstrz = l.GrVMax = true; }, -3},
        {"S", [](TSRKStanSygSw& l) { l.SamoP = l.GrVMax = true; }, -3},
        {"S", [](TSRKStanSygSw& l) { l.GrVMax = true; }, -2},
        {"S", [](TSRKStanSygSw& l) { l.GrV100 = l.GrV60 = true; }, 100},
        {"S", [](TSRKStanSygSw& l) { l.GrV60 = true; }, 60},
        {"S", [](TSRKStanSygSw& l) { l.GrV40 = true; }, 40},
        {"S", [](TSRKStanSygSw& l) { l.Stoj = l.Biale = true; }, 0},
        {"Tm2", [](TSRKStanSygSw& l) { l.Biale = true; }, -4},
        {"To1", [](TSRKStanSygSw& l) { l.Biale = true; }, -1},
        {"S", [](TSRKStanSygSw&) {}, -1},
    };
    for (const Przypadek& c : przypadki) {
        TSRKStanSygSw l;
        c.Lampy(l);
        const int32_t n = G().FNrSygn(c.Sygnal);
        U().OnKnSygnSw(&U(), n, l);
        EXPECT_EQ(G().FSygn(n).Wysw, c.Kod) << c.Sygnal << " " << c.Kod;
    }
}

TEST_F(MNBazG, SignalFeaturesByNameIgnoringCase)
{
    d = Zbuduj(nullptr, lbl);
    TCechySygn s;
    s.P = s.Sz = s.SzW24 = s.Kp = s.Sm = true;
    EXPECT_EQ(d->CechySygn("s"), s);
    TCechySygn tm;
    tm.M = tm.Km = true;
    EXPECT_EQ(d->CechySygn("TM2"), tm);
    EXPECT_EQ(d->CechySygn("nic"), TCechySygn{});
}

TEST_F(MNBazG, TheBoardWorksTheKeysAndGroups)
{
    ZModelem();
    const int32_t z1 = ZW("1"), w = ZW("W");
    // The pair's key unlocks both in the field; the group switch goes to
    // the model's group.
    d->TablNast().KlikBN(z1, false);
    EXPECT_FALSE(U().ZwrOdmknieta(z1) || U().WkOdmkniete(w));
    d->TablNast().KlikBN(z1, true);
    EXPECT_TRUE(U().ZwrOdmknieta(z1) && U().WkOdmkniete(w));
    const int32_t g = U().NNZwr(z1);
    d->TablNast().KlikNN(g, false);
    EXPECT_FALSE(U().NNWlaczone(g));
}

// A crossing list of one system S1 that records nothing.
class TLSSPTestowa : public TLSSP {
public:
    std::string SSPNazwa(int32_t i) const override { return i == 0 ? "S1" : ""; }
    int32_t SSPZnajdz(const std::string& Nazwa) const override { return Nazwa == "S1" ? 0 : -1; }
    bool WlaczCzujniki(int32_t, int32_t, bool, bool) override { return true; }
    void DodajOdbiorce(const TLSSPOnZmianaUZK&) override {}
};

TEST_F(MNBazG, TheStateRoundTripsAndARefusedPartReadsFalse)
{
    TOUArrayOfString schemat = kSchemat;
    schemat.push_back(M("muzal uzssp_S1_t1w2", {}, "op=30 opm=10"));
    TLSSPTestowa lssp;
    d = Zbuduj(nullptr, lbl, schemat);
    d->PodlaczLSSP(&lssp);
    ASSERT_EQ(d->UzSSP.size(), 1u);
    d->Rezerwa = 7;
    d->UzSSP[0].B12 = d->UzSSP[0].Usterka = true;
    d->UzSSP[0].TCzuj = 1500;
    d->UzSSP[0].TZamk = 12345;
    G().UstawStopZW(ZW("1"), true);
    TMemoryStream s;
    d->ZapisStanu(s);

    TLBL lbl2;
    auto d2 = Zbuduj(nullptr, lbl2, schemat);
    d2->PodlaczLSSP(&lssp);
    s.SetPosition(0);
    ASSERT_TRUE(d2->OdczytStanu(s));
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_EQ(d2->Rezerwa, 7);
    EXPECT_EQ(d2->UzSSP, d->UzSSP);
    EXPECT_TRUE(d2->GetMZG().FStanZW(ZW("1")).Stop);
    TMemoryStream s2;
    d2->ZapisStanu(s2);
    EXPECT_EQ(s2.Bytes(), s.Bytes());
    // The board shows the field again: without a model nothing is unlocked
    // or switched on.
    EXPECT_FALSE(d2->TablNast().Klucz(ZW("1")));
    EXPECT_FALSE(d2->TablNast().Stan(0));

    // Cut inside the dependency records: false, the desk's own fields kept.
    TLBL lbl3;
    auto d3 = Zbuduj(nullptr, lbl3, schemat);
    d3->PodlaczLSSP(&lssp);
    std::vector<uint8_t> bajty = s.Bytes();
    bajty.resize(bajty.size() - 2);
    TMemoryStream krotki;
    krotki.WriteBuffer(bajty.data(), static_cast<int64_t>(bajty.size()));
    krotki.SetPosition(0);
    EXPECT_FALSE(d3->OdczytStanu(krotki));
    EXPECT_EQ(d3->Rezerwa, 0);
    EXPECT_EQ(d3->UzSSP[0].TZamk, 0);

    // Another schema's interlocking refuses: false.
    TLBL lbl4;
    TOUArrayOfString inny = schemat;
    inny.push_back(M("mtor T9", {}, "it=I9"));
    auto d4 = Zbuduj(nullptr, lbl4, inny);
    s.SetPosition(0);
    EXPECT_FALSE(d4->OdczytStanu(s));
}

}  // namespace

}  // namespace baza_g_test
