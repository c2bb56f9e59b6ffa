// The route-interlocking desk base on small schemas: the field objects,
// line blocks, crossings and board items it makes of a schema (with a small
// station model and without one), its points throws with the pair order and
// the detection supervision, the signals it sends to the field, its
// line-block and barrier buttons and windows, and the crossing-sensor
// dependencies against a fake crossing list; on the demo post, a line
// section that is also its block's section reaches the interlocking.

#include "desks/relay/baza_pulpitu_g.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/state_stream.h"
#include "core/stream.h"
#include "crossings/lssp.h"
#include "field/tlbl.h"
#include "interlocking/mzg.h"
#include "station/srk.h"
#include "tests/desks/relay/pulpit_stacja.h"
#include "tests/desks/relay/pulpit_wspolne.h"
#include "tests/interlocking/support/mzg_field_loop.h"
#include "tests/interlocking/support/mzg_support.h"
#include "tests/trains/support/trains_support.h"

namespace baza_pulpitu_g_test {

namespace {

using mzgtest::M;

// Points 1 coupled with derailer W (open in plus) on circuit I2, points 12
// and 4 coupled, a "kl" element, signals named after the lamp conventions,
// an Eac line L, a BLC block Ol, a block of an unknown kind, two crossings
// and a crossing-sensor dependency.
const TOUArrayOfString kSchemat = {
    M("mzw 1", {}, "it=I2 sprz=W prz=1_W"),
    M("mzw W", {}, "it=I2 typ=wk sprz=1 otwpl=1"),
    M("mzw 12", {}, "it=I3 sprz=4"),
    M("mzw 4", {}, "it=I3 sprz=12 nn=0"),
    M("mzw K", {}, "typ=kl"),
    M("mtor T1", {}, "it=I1"),
    M("mtor T4", {}, "it=I4 postit=P"),
    M("msygn S"),
    M("msygn Tm2"),
    M("msygn To1"),
    M("msygn XSp3"),
    M("msygn ABCDSp"),
    M("mblin L", {}, "typ=Eac lkods=3 lpit1=5"),
    M("mblin Ol", {}, "typ=BLC"),
    M("mblin N", {}, "typ=xyz"),
    M("mblin E", {}, "typ=Eap"),
    M("mprzej X", {}, "rgl=X_r1 rgp=X_r2 sd=X_d1 owst=10 dzw=1"),
    M("mprzej Y", {}, "owst=0"),
    M("muzal uzssp_S1_t2w2", {}, "op=30 opm=10"),
    M("muzal uzssp_S9_t1w1", {}, "op=30"),
};

// The desk's elements the conventions name.
const char* const kUklad =
    "kn 1 1 0 0 0 kr1_W\n"
    "kn 2 1 0 0 0 Tm2n\n"
    "kn 3 1 0 0 0 To1p\n"
    "kn 4 1 0 0 0 XSp3p\n"
    "kn 5 1 0 0 0 ABCDSpc\n"
    "kn 6 1 0 0 0 Sc\n"
    "kn 7 1 0 0 0 Sz\n"
    "kn 8 1 0 0 0 NN1_on\n"
    "kn 9 1 0 0 0 X_ks\n"
    "kn 10 1 0 0 0 X_awz\n"
    "kn 11 1 0 0 0 X_zrg\n"
    "kn 12 1 0 0 0 X_org\n"
    "kn 13 1 0 0 0 L_prz\n"
    "kn 14 1 0 0 0 L_odj\n"
    "kn 15 1 0 0 0 L_wbl\n"
    "kn 16 1 0 0 0 Ol_ko\n"
    "kn 17 1 0 0 0 S1_awssp2\n"
    "kn 18 1 0 0 0 E_owbl\n"
    "kn 19 1 0 7 0 E_przb\n"
    "sz 1 5 8 0 0 Ol_po\n"
    "sz 2 5 8 0 0 Ol_poz\n"
    "sz 3 5 8 0 0 Ol_ko\n"
    "sz 4 5 8 0 0 L_pit1\n"
    "sz 5 5 8 0 0 L_pit2\n"
    "sz 6 5 8 0 0 L_pit3\n"
    "sz 7 5 8 0 0 L_pit4\n"
    "sz 8 5 8 0 0 L_pit5\n"
    "prz 1 9 1 0 0 0 X_zrg\n"
    "prz 2 9 1 0 0 0 X_org\n"
    "prz 3 9 3 0 0 0 X_awz\n"
    "prz 4 9 1 0 0 0 Ol_ko\n"
    "prz 5 9 5 0 0 0 Ol_dpo\n"
    "prz 6 9 5 0 0 0 S1_awssp2\n"
    "ln 1 12 0 0 Ol_dpo\n"
    "ln 2 12 0 0 S1_awssp2\n";

// A crossing list of two systems that records the sensor commands and
// sends the states the test gives it.
class TLSSPProbna : public TLSSP {
public:
    std::string SSPNazwa(int32_t i) const override { return i == 0 ? "S1" : i == 1 ? "S2" : ""; }
    int32_t SSPZnajdz(const std::string& Nazwa) const override
    {
        return Nazwa == "S1" ? 0 : Nazwa == "S2" ? 1 : -1;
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

// A small station model: circuit I1, points 1 (group G) and derailer W on
// circuit I2, the sections L_it1 to L_it3 of line L with the signals L_O1,
// L_P1, L_O2 and L_P2 (none for section 3), and signal S.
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

class MNBazPG : public pulpittest::TPulpitZeStacja {
protected:
    // A desk on the schema, prepared, attached to the model (or none).
    void Zbuduj(TSRK* Model)
    {
        d = std::make_unique<TMNBazPG>();
        mzgtest::Wczytaj(d->GetMZG(), kSchemat);
        d->PulpitNast().WczytajUklad(Linie(kUklad), "", false, false, 0, 0);
        d->PrzygotujPulpit();
        d->Podlacz(Model, &lbl);
        // Steps of 100 simulated ms.
        Pulpit(*d, 100, false);
    }
    TMZG& G() { return d->GetMZG(); }
    TIntfUZ& U() { return d->GetIntfUZ(); }
    TPulpit& P() { return d->PulpitNast(); }
    int32_t ZW(const std::string& n) { return G().FNrZW(n); }
    bool Kn(const std::string& n) { return P().OutKn(P().NrKn(n)) != 0; }

    // The model loaded with its NN groups on.
    void Model() { ModelProbny(kModel); }

    trains_test::TDaneBudowy dane;
    std::unique_ptr<TMNBazPG> d;
};

TEST_F(MNBazPG, WithoutAModelTheSchemaBecomesObjectsBlocksAndBoardItems)
{
    Zbuduj(nullptr);
    TIntfUZ& u = U();
    // The session attaches no communication link.
    EXPECT_EQ(u.Kom(), nullptr);
    // Circuits by schema index, the "postit" prefix on a track's circuit.
    for (int32_t q = 0; q < G().FLiczbaIt(); ++q) {
        EXPECT_TRUE(u.ObjIstnieje(uzIt, q));
        EXPECT_EQ(u.ObjNazwa2(uzIt, q), G().FNazwaIt(q));
    }
    EXPECT_EQ(u.ObjNazwa(uzIt, G().FNrIt("I4")), "P_I4");
    // Points and the derailer by schema index, the "kl" element none; the
    // alarm lamp named by "prz".
    EXPECT_TRUE(u.ObjIstnieje(uzZwr, ZW("1")));
    EXPECT_TRUE(u.ObjIstnieje(uzWk, ZW("W")));
    EXPECT_FALSE(u.ObjIstnieje(uzZwr, ZW("K")) || u.ObjIstnieje(uzWk, ZW("K")));
    EXPECT_EQ(u.ObjListaA(uzZwr, ZW("1"), 5), P().NrKn("kr1_W"));
    EXPECT_TRUE(u.WkOtwPl(ZW("W")));
    // Without "nn", and with "nn" 0, the group NN1, its lamp bound.
    const int32_t nn = u.ObjZnajdz(uzNN, "NN1");
    ASSERT_GE(nn, 0);
    EXPECT_EQ(u.ObjLiczba(uzNN), 1);
    EXPECT_EQ(u.NNZwr(ZW("4")), nn);
    EXPECT_EQ(u.NNWk(ZW("W")), nn);
    EXPECT_EQ(u.ObjListaA(uzNN, nn, 0), P().NrKn("NN1_on"));
    // The first lamp of each signal.
    const struct {
        const char* Sygnal;
        const char* Lampa;
    } lampy[] = {{"Tm2", "Tm2n"}, {"To1", "To1p"}, {"XSp3", "XSp3p"}, {"ABCDSp", "ABCDSpc"}, {"S", "Sc"}};
    for (const auto& l : lampy) {
        EXPECT_EQ(u.ObjListaA(uzSygnSw, G().FNrSygn(l.Sygnal), 0), P().NrKn(l.Lampa)) << l.Sygnal;
        EXPECT_GE(P().NrKn(l.Lampa), 0) << l.Lampa;
    }
    // Eac line L with "lkods" 3 and no model: sections 1 to 3 after the
    // schema's circuits, an "O" signal for each and a "P" for sections 1, 2.
    const int32_t l = u.ObjZnajdzNazwa2(uzBlokada, "L");
    ASSERT_EQ(l, G().FNrBLin("L"));
    EXPECT_EQ(u.BLTyp(l), 8);
    const int32_t s0 = G().FLiczbaSygn();
    EXPECT_EQ(u.ObjListaBLiczba(uzBlokada, l), 6);
    const int32_t oczekiwane[] = {1, s0, s0 + 1, s0 + 2, s0 + 3, s0 + 4};
    for (int32_t k = 0; k < 6; ++k) EXPECT_EQ(u.ObjListaB(uzBlokada, l, k), oczekiwane[k]) << k;
    EXPECT_EQ(u.ObjNazwa(uzSygnSw, s0 + 4), "L_O3");
    EXPECT_EQ(u.ObjZnajdz(uzSygnSw, "L_P3"), -1);
    for (int32_t j = 1; j <= 3; ++j) {
        const int32_t it = u.ObjZnajdz(uzIt, "L_it" + std::to_string(j));
        EXPECT_EQ(it, G().FLiczbaIt() + j - 1);
        EXPECT_EQ(u.ObjListaB(uzIt, it, 0), l);
        EXPECT_EQ(u.ObjListaB(uzIt, it, 1), j - 1);
    }
    EXPECT_EQ(lbl.BlokTyp(u.ObjElemModelu(uzBlokada, l)), 8);
    // BLC block Ol: list B (1, 0); the unknown kind is skipped.
    const int32_t ol = u.ObjZnajdzNazwa2(uzBlokada, "Ol");
    EXPECT_EQ(u.BLTyp(ol), 0);
    EXPECT_EQ(u.ObjListaBLiczba(uzBlokada, ol), 2);
    EXPECT_EQ(u.ObjListaB(uzBlokada, ol, 1), 0);
    EXPECT_EQ(u.ObjZnajdzNazwa2(uzBlokada, "N"), -1);
    // Both crossings head their chains; X with a close button starts idle,
    // Y without one never counts; the lamps "_ks" and "_awz" lit.
    EXPECT_EQ(u.PrzejLiczba(), 2);
    EXPECT_EQ(d->PrzejPola(G().FNrPrzej("Y")), u.PrzejZnajdz("Y"));
    ASSERT_EQ(d->CzasPrzej.size(), 2u);
    EXPECT_EQ(d->CzasPrzej[G().FNrPrzej("X")], 0);
    EXPECT_EQ(d->CzasPrzej[G().FNrPrzej("Y")], -1);
    EXPECT_TRUE(Kn("X_ks") && Kn("X_awz"));
    // The board: one item per element or coupled pair, the natural order
    // first; the NN group.
    TTablNast& t = d->TablNast();
    std::vector<std::string> bn;
    for (const TTablNastObj& o : t.ListaBN) bn.push_back(o.Nazwa + "=" + std::to_string(o.Nr));
    EXPECT_EQ(bn, (std::vector<std::string>{"1/W=0", "4/12=2"}));
    ASSERT_EQ(t.ListaNN.size(), 1u);
    EXPECT_EQ(t.ListaNN[0].Nr, nn);
    // The per-element arrays.
    EXPECT_EQ(d->KontrZwr.size(), static_cast<std::size_t>(G().FLiczbaZW()));
    EXPECT_EQ(d->LPit1[l], 5);
    EXPECT_EQ(d->StanBL.size(), 4u);
}

TEST_F(MNBazPG, ANetworkedDesksLinkReachesItsFieldInterface)
{
    alignas(8) unsigned char lacze[8] = {};
    TMKom* kom = reinterpret_cast<TMKom*>(lacze);  // kept, never used here
    d = std::make_unique<TMNBazPG>();
    mzgtest::Wczytaj(d->GetMZG(), kSchemat);
    d->PulpitNast().WczytajUklad(Linie(kUklad), "", false, false, 0, 0);
    d->PrzygotujPulpit();
    d->Podlacz(nullptr, &lbl, kom);
    EXPECT_EQ(U().Kom(), kom);
}

TEST_F(MNBazPG, WithAModelTheEacLineEndsWhereItsSignalsEnd)
{
    Model();
    Zbuduj(&srk);
    TIntfUZ& u = U();
    const int32_t l = u.ObjZnajdzNazwa2(uzBlokada, "L");
    ASSERT_GE(l, 0);
    // Three sections, the signals of sections 1 and 2 in pairs; section 3
    // without signals does not cut the list short.
    std::vector<std::string> lista;
    for (int32_t k = 1; k < u.ObjListaBLiczba(uzBlokada, l); ++k)
        lista.push_back(u.ObjNazwa(uzSygnSw, u.ObjListaB(uzBlokada, l, k)));
    EXPECT_EQ(lista, (std::vector<std::string>{"L_O1", "L_P1", "L_O2", "L_P2"}));
    EXPECT_GE(u.ObjElemModelu(uzIt, u.ObjZnajdz(uzIt, "L_it3")), 0);
    EXPECT_EQ(u.ObjZnajdz(uzIt, "L_it4"), -1);
    EXPECT_EQ(u.ObjListaB(uzSygnSw, u.ObjZnajdz(uzSygnSw, "L_P2"), 2), 2);
    // Points, derailer and signal bound to the model; the model's group G.
    EXPECT_GE(u.ObjElemModelu(uzZwr, ZW("1")), 0);
    EXPECT_GE(u.ObjElemModelu(uzWk, ZW("W")), 0);
    EXPECT_GE(u.ObjElemModelu(uzSygnSw, G().FNrSygn("S")), 0);
    EXPECT_EQ(u.ObjNazwa(uzNN, u.NNZwr(ZW("1"))), "G");
    // The block signals of the line answer the block's signal events.
    u.OnSygP(&u, l, 1, 1);
    const TSRKSygnSw& o2 = *srk.FSygnSw[static_cast<std::size_t>(srk.NrSygnSw("L_O2"))];
    EXPECT_TRUE(o2.NZapal);
    EXPECT_FALSE(o2.NJazda);
    u.OnSygN(&u, l, 0, 2);
    const TSRKSygnSw& p1 = *srk.FSygnSw[static_cast<std::size_t>(srk.NrSygnSw("L_P1"))];
    EXPECT_TRUE(p1.NJazda);
}

TEST_F(MNBazPG, PointsThrowsObeyTheirLocksAndThePairOrder)
{
    Model();
    Zbuduj(&srk);
    const int32_t z1 = ZW("1"), w = ZW("W");
    const int32_t e1 = U().ObjElemModelu(uzZwr, z1), ew = U().ObjElemModelu(uzWk, w);
    Krok(5);
    struct Przypadek {
        const char* Opis;
        void (*Ustaw)(TMZGStanZW& s);
        bool Lokalnie, GdyZajety;
        bool Rzuca;
    };
    const Przypadek przypadki[] = {
        {"free", [](TMZGStanZW&) {}, false, false, true},
        {"held by a route", [](TMZGStanZW& s) { s.Trzym = true; }, false, true, false},
        {"partner held", [](TMZGStanZW& s) { s.SprzTrzym = true; }, false, true, false},
        {"in an area, from the desk", [](TMZGStanZW& s) { s.Ln = true; }, false, false, false},
        {"in an area, locally", [](TMZGStanZW& s) { s.Rm = true; }, true, false, true},
        {"outside an area, locally", [](TMZGStanZW&) {}, true, false, false},
        {"occupied", [](TMZGStanZW& s) { s.It.Zaj = true; }, false, false, false},
        {"occupied, allowed", [](TMZGStanZW& s) { s.It.Zaj = true; }, false, true, true},
        {"partner occupied", [](TMZGStanZW& s) { s.SprzZaj = true; }, false, false, false},
    };
    // Each case starts from both in plus, the pair's state as given.
    auto wPlus = [&](void (*Ustaw)(TMZGStanZW& s)) {
        srk.NastawZwrPlus(e1);
        srk.NastawWkPlus(ew);
        Krok(30);
        G().TabZW[z1].Stan = DomyslnyStanZW(false);
        G().TabZW[w].Stan = DomyslnyStanZW(false);
        Ustaw(G().TabZW[z1].Stan);
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        wPlus(c.Ustaw);
        // Minus closes the derailer (open in plus): the points go first.
        d->PrzestawZwr(z1, false, true, true, c.GdyZajety, c.Lokalnie);
        Krok(30);
        EXPECT_EQ(srk.FZwrMinus(e1), c.Rzuca);
        EXPECT_FALSE(srk.FWkMinus(ew));
    }
    // Plus and minus alike, or neither: nothing.
    wPlus([](TMZGStanZW&) {});
    d->PrzestawZwr(z1, true, true, true, true, false);
    d->PrzestawZwr(z1, false, false, true, true, false);
    Krok(30);
    EXPECT_TRUE(srk.FZwrPlus(e1));
    // Both get the commanded position; the field command only when asked.
    d->PrzestawZwr(z1, false, true, false, false, false);
    EXPECT_TRUE(G().FStanZW(z1).NastM && G().FStanZW(w).NastM);
    Krok(30);
    EXPECT_TRUE(srk.FZwrPlus(e1));
    // From minus, plus opens the derailer, which goes first.
    srk.NastawWkMinus(ew);
    srk.NastawZwrMinus(e1);
    Krok(30);
    G().TabZW[z1].Stan = DomyslnyStanZW(false);
    G().TabZW[z1].Stan.PolP = false;
    G().TabZW[z1].Stan.PolM = true;
    d->PrzestawZwr(z1, true, false, true, false, false);
    Krok(2);
    EXPECT_TRUE(U().WkWRuchu(w));
    EXPECT_FALSE(U().ZwrWRuchu(z1));
    // The points follow once the derailer reports its end position.
    Krok(60);
    EXPECT_TRUE(srk.FWkPlus(ew));
    EXPECT_TRUE(srk.FZwrPlus(e1));
    // With the group switched off nothing is thrown.
    d->TablNast().KlikNN(U().NNZwr(z1), false);
    G().TabZW[w].Stan = DomyslnyStanZW(false);
    d->PrzestawZwr(w, false, true, true, true, false);
    Krok(30);
    EXPECT_TRUE(srk.FWkPlus(ew));
    // The pair order in the other roles.
    EXPECT_TRUE(d->FKolejnoscPary(w, z1, true));
    EXPECT_FALSE(d->FKolejnoscPary(w, z1, false));
    EXPECT_FALSE(d->FKolejnoscPary(z1, w, true));
    EXPECT_TRUE(d->FKolejnoscPary(ZW("4"), ZW("12"), false) == (ZW("4") < ZW("12")));
}

TEST_F(MNBazPG, PointsOccupiedWithoutDetectionRaiseTheAlarm500msLater)
{
    Zbuduj(nullptr);
    const int32_t z = ZW("4"), p = ZW("12");
    // A pair without detection while one of it is occupied.
    G().TabZW[z].Stan.PolP = G().TabZW[z].Stan.PolM = false;
    G().TabZW[p].Stan.PolP = G().TabZW[p].Stan.PolM = false;
    G().TabZW[z].Stan.It.Zaj = true;
    EXPECT_TRUE(d->FBrakKontroliZwr(z));
    EXPECT_TRUE(d->FBrakKontroliZwr(p));
    EXPECT_FALSE(d->FBrakKontroliZwr(99));
    d->FKontrolaZwr(z);
    EXPECT_EQ(d->KontrZwr[z], 500);
    d->Krok(300, 300, 0.0);
    EXPECT_FALSE(G().FStanZW(z).Alarm);
    // The fault menu cannot clear what is not there yet, nor while the
    // condition holds.
    d->Krok(300, 300, 0.0);
    EXPECT_TRUE(G().FStanZW(z).Alarm);
    EXPECT_TRUE(G().FStanZW(p).Alarm);
    d->UsterkaZwr("12", false);
    EXPECT_TRUE(G().FStanZW(p).Alarm);
    // Detection back before the time runs out: no alarm.
    G().TabZW[z].Stan.Alarm = G().TabZW[p].Stan.Alarm = false;
    d->FKontrolaZwr(z);
    G().TabZW[z].Stan.PolP = G().TabZW[p].Stan.PolP = true;
    d->Krok(600, 600, 0.0);
    EXPECT_FALSE(G().FStanZW(z).Alarm);
    d->UsterkaZwr("4", true);
    EXPECT_TRUE(G().FStanZW(z).Alarm && G().FStanZW(p).Alarm);
    d->UsterkaZwr("4", false);
    EXPECT_FALSE(G().FStanZW(z).Alarm);
}

TEST_F(MNBazPG, BlockButtonsAnswerByTheirBlocksNameAndCountTheirPulls)
{
    Zbuduj(nullptr);
    // A name of a block takes the button, whatever its key; "_dzer" on a
    // pull or release is left to the others.
    EXPECT_TRUE(d->BLWcisn("Ol_nic"));
    EXPECT_TRUE(d->BLWcisn("N_ko"));
    EXPECT_FALSE(d->BLWcisn("X_zrg"));
    EXPECT_FALSE(d->BLWyc("Ol_dzer"));
    EXPECT_FALSE(d->BLZwoln("Ol_dzer1"));
    // The "_dpo" counter counts once per pull and release.
    TPulpit& p = P();
    const int32_t ln = p.NrLn("Ol_dpo");
    const int32_t przed = p.Liczniki().at(static_cast<std::size_t>(ln)).Wartosc;
    EXPECT_TRUE(d->BLWyc("Ol_dpo"));
    EXPECT_EQ(p.Liczniki().at(static_cast<std::size_t>(ln)).Wartosc, przed);
    EXPECT_TRUE(d->BLZwoln("Ol_dpo"));
    EXPECT_EQ(p.Liczniki().at(static_cast<std::size_t>(ln)).Wartosc, przed + 1);
    // The block's windows and the alarm flags.
    const int32_t ol = U().ObjZnajdzNazwa2(uzBlokada, "Ol");
    TBLCSStanPulp r{};
    r[0] = r[2] = r[7] = r[9] = true;
    U().OnBLCZmianaPulp1(&U(), ol, 1, r);
    EXPECT_EQ(p.OutSz(p.NrSz("Ol_po")), 2);
    EXPECT_EQ(p.OutSz(p.NrSz("Ol_poz")), 1);
    EXPECT_EQ(p.OutSz(p.NrSz("Ol_ko")), 2);
    EXPECT_TRUE(d->DzwonekBL && d->LampaBL);
    EXPECT_FALSE(d->AlarmBL);
    EXPECT_TRUE(d->ZwolnijPrzyciski);
    // A report for another end is ignored.
    d->ZwolnijPrzyciski = false;
    U().OnBLCZmianaPulp1(&U(), ol, 2, TBLCSStanPulp{});
    EXPECT_TRUE(d->DzwonekBL);
    EXPECT_FALSE(d->ZwolnijPrzyciski);
    // The Eac line's sections beyond the third light "_pit4" onwards.
    const int32_t l = U().ObjZnajdzNazwa2(uzBlokada, "L");
    TEacSStanPulp e{};
    e.AOp = true;
    U().OnEacZmianaPulp1(&U(), l, 1, e);
    EXPECT_TRUE(d->AlarmBL);
    EXPECT_NE(p.OutSz(p.NrSz("L_pit4")), 0);
    EXPECT_NE(p.OutSz(p.NrSz("L_pit5")), 0);
}

TEST_F(MNBazPG, TheCloseKeyWarnsFirstAndTheCountdownReleasesTheButtons)
{
    Zbuduj(nullptr);
    const int32_t x = G().FNrPrzej("X");
    const TIUZPrzej& f = *U().Przej(d->PrzejPola(x));
    d->Krok(100, 0, 0.0);
    EXPECT_TRUE(d->PrzejWcisn("X_zrg"));
    EXPECT_EQ(d->CzasPrzej[x], 10000);
    EXPECT_FALSE(f.ZadZamk);
    d->Krok(100, 0, 0.0);
    d->ZwolnijPrzyciski = false;
    d->Krok(8800, 0, 0.0);
    EXPECT_FALSE(d->ZwolnijPrzyciski);
    d->Krok(2000, 0, 0.0);
    EXPECT_EQ(d->CzasPrzej[x], 1);
    EXPECT_TRUE(d->ZwolnijPrzyciski);
    d->Krok(2000, 0, 0.0);
    EXPECT_EQ(d->CzasPrzej[x], 1);
    // Pressed again after the warning: the barriers close.
    EXPECT_TRUE(d->PrzejWcisn("X_zrgl"));
    EXPECT_TRUE(f.ZadZamk);
    // A crossing without close buttons has no warning.
    EXPECT_TRUE(d->PrzejWcisn("Y_zrg"));
    EXPECT_EQ(d->CzasPrzej[G().FNrPrzej("Y")], -1);
    EXPECT_FALSE(d->PrzejWcisn("Z_zrg"));
}

TEST_F(MNBazPG, CrossingSensorDependenciesFollowTheCrossingSystems)
{
    Zbuduj(nullptr);
    TLSSPProbna lssp;
    d->PodlaczLSSP(&lssp);
    // The system S9 does not exist: one record.
    ASSERT_EQ(d->UzSSP.size(), 1u);
    const TUzSSP& r = d->UzSSP[0];
    EXPECT_EQ(r.SSP, 0);
    EXPECT_EQ(r.Tor, 2);
    EXPECT_EQ(r.Wariant, 2);
    EXPECT_EQ(r.Op, 30);
    EXPECT_EQ(r.Opm, 10);
    EXPECT_EQ(r.Lampa, P().NrKn("S1_awssp2"));
    // A warning while not requested runs for op seconds.
    TSSPStanUZK s;
    s.Ostrzeganie = true;
    lssp.Rozeslij(0, s);
    EXPECT_TRUE(r.Ostrzega);
    EXPECT_EQ(r.CzasOstrz, 30000);
    d->Krok(1000, 0, 0.0);
    EXPECT_EQ(r.CzasOstrz, 29000);
    // A fault on the record's track is taken; another system changes nothing.
    s.Tor2Wylaczony = true;
    lssp.Rozeslij(1, s);
    EXPECT_FALSE(r.Usterka);
    lssp.Rozeslij(0, s);
    EXPECT_TRUE(r.Usterka);
    // The sensor button: the pull commands the sensors and counts.
    EXPECT_TRUE(d->PrzejWyc("S1_awssp2"));
    EXPECT_EQ(lssp.Polecenia, (std::vector<std::string>{"0/2/2"}));
    EXPECT_TRUE(Kn("S1_awssp2"));
    EXPECT_TRUE(d->PrzejZwoln("S1_awssp2"));
    EXPECT_FALSE(d->PrzejWyc("S2_awssp2"));
}

TEST_F(MNBazPG, TheDeskTakesTheRealCrossingList)
{
    Zbuduj(nullptr);
    TLSSP lssp;
    TLSSPKonfiguracja k;
    k.Nazwa = "S1";
    k.Czujniki1 = "a,b,c";
    k.Czujniki2 = "d,e,f";
    lssp.DodajSSP(k);
    d->PodlaczLSSP(&lssp);
    ASSERT_EQ(d->UzSSP.size(), 1u);
    const TUzSSP& r = d->UzSSP[0];
    EXPECT_EQ(r.SSP, 0);
    // The sensor button switches track 2 on for a train from B; the
    // crossing closes and its warning reaches the desk.
    EXPECT_TRUE(d->PrzejWyc("S1_awssp2"));
    EXPECT_TRUE(lssp.SSP(0)->Tor(1).WlaczB);
    lssp.Krok(100);
    lssp.Krok(100);
    EXPECT_TRUE(r.Ostrzega);
    EXPECT_FALSE(r.Usterka);
    // Track 2 taken out of service is a fault of the desk's record.
    lssp.ZamknijTor(0, 2, false);
    lssp.Krok(100);
    EXPECT_TRUE(r.Usterka);
}

TEST_F(MNBazPG, TheInterlockingsSignalCommandsReachTheField)
{
    Model();
    Zbuduj(&srk);
    const int32_t n = G().FNrSygn("S");
    const TSRKSygnSw& s = *srk.FSygnSw[static_cast<std::size_t>(U().ObjElemModelu(uzSygnSw, n))];
    // 80 km/h: the indicator shows 8, the aspect is the one for 60.
    G().OnSterSygn(&G(), n, 80, -2, false, false, true);
    EXPECT_TRUE(s.NZapal && s.NV60 && s.NNastZ);
    EXPECT_FALSE(s.NV100 || s.NV40 || s.NJazda);
    EXPECT_EQ(s.W21, 8);
    G().OnSterSygn(&G(), n, 0, 0, false, false, false);
    EXPECT_TRUE(s.NZapal);
    EXPECT_FALSE(s.NV60);
    G().OnSterSygnSz(&G(), n, true, false);
    EXPECT_TRUE(srk.SzWlaczony(U().ObjElemModelu(uzSygnSw, n)));
}

TEST_F(MNBazPG, LineStateAndQueriesPassBetweenTheBlocksAndTheInterlocking)
{
    Zbuduj(nullptr);
    const int32_t ol = U().ObjZnajdzNazwa2(uzBlokada, "Ol");
    // The block asks for the "_ko" button: answered for its own end only.
    LBLObsluzono = false;
    EXPECT_FALSE(U().OnSprKo1(&U(), ol, 2));
    EXPECT_FALSE(LBLObsluzono);
    EXPECT_FALSE(U().OnSprKo1(&U(), ol, 1));
    EXPECT_TRUE(LBLObsluzono);
    // The block circuit's report sets the interlocking's permission of a
    // BLC block from the block.
    G().TabBLin[ol].MP = false;
    U().OnZmObwS1(&U(), ol, 3);
    EXPECT_FALSE(G().TabBLin[ol].MP);
    U().OnZmObwS1(&U(), ol, 0);
    EXPECT_EQ(G().TabBLin[ol].MP, U().BLSprMP(ol, 1));
    // The Eap block: a pull of "wbl" lights "_owbl", its release darkens it.
    EXPECT_TRUE(d->BLWyc("E_wbl"));
    EXPECT_TRUE(Kn("E_owbl"));
    EXPECT_TRUE(d->BLZwoln("E_wbl"));
    EXPECT_FALSE(Kn("E_owbl"));
    // Its window in lamp mode, its bell request.
    const int32_t e = U().ObjZnajdzNazwa2(uzBlokada, "E");
    TEapSStanPulp r{};
    r[0] = r[11] = true;
    U().OnEapZmianaPulp1(&U(), e, 1, r);
    EXPECT_TRUE(Kn("E_przb"));
    EXPECT_TRUE(d->AlarmBL);
}

TEST_F(MNBazPG, OpenKeysWaitWhileTheInterlockingHoldsTheCrossing)
{
    Zbuduj(nullptr);
    const int32_t x = G().FNrPrzej("X");
    const TIUZPrzej& f = *U().Przej(d->PrzejPola(x));
    EXPECT_TRUE(d->PrzejWcisn("X_awz"));
    EXPECT_TRUE(f.ZadZamk);
    // Held by a route: the open key does nothing.
    G().TabPrzej[x].StanLanc.Utw = true;
    EXPECT_TRUE(d->PrzejWcisn("X_org"));
    EXPECT_TRUE(f.ZadZamk);
    G().TabPrzej[x].StanLanc.Utw = false;
    EXPECT_TRUE(d->PrzejWcisn("X_org"));
    EXPECT_FALSE(f.ZadZamk);
    // Barriers in motion ring the bell only after the start delay.
    U().OnPrzejKnRg(&U(), d->PrzejPola(x), false, false, false, false);
    EXPECT_FALSE(d->DzwPrzej);
}

TEST_F(MNBazPG, TheSavedRecordReadsBackIntoADeskOfTheSamePost)
{
    Zbuduj(nullptr);
    TLSSPProbna lssp;
    d->PodlaczLSSP(&lssp);
    d->CzasPrzej[0] = 4000;
    d->KontrZwr[1] = 300;
    d->StanBL[1].Dzw = true;
    TSSPStanUZK s;
    s.Ostrzeganie = true;
    lssp.Rozeslij(0, s);
    TMemoryStream zapis;
    d->FBazPGZapis(zapis);

    // A second desk of the same schema reads it and writes the same bytes.
    auto drugi = std::make_unique<TMNBazPG>();
    mzgtest::Wczytaj(drugi->GetMZG(), kSchemat);
    drugi->PulpitNast().WczytajUklad(Linie(kUklad), "", false, false, 0, 0);
    drugi->PrzygotujPulpit();
    TLBL lbl2;
    drugi->Podlacz(nullptr, &lbl2);
    TLSSPProbna lssp2;
    drugi->PodlaczLSSP(&lssp2);
    zapis.SetPosition(0);
    ASSERT_TRUE(drugi->FBazPGOdczyt(zapis));
    EXPECT_EQ(drugi->CzasPrzej[0], 4000);
    EXPECT_EQ(drugi->UzSSP[0].CzasOstrz, 30000);
    TMemoryStream ponownie;
    drugi->FBazPGZapis(ponownie);
    EXPECT_EQ(zapis.Bytes(), ponownie.Bytes());

    // A record cut short raises and leaves the desk as it was: its own
    // values, which differ from the record's, stay.
    drugi->CzasPrzej[0] = 1234;
    drugi->StanBL[1].Dzw = false;
    drugi->BezModelu = 7;
    TMemoryStream przed;
    drugi->FBazPGZapis(przed);
    TOUArrayOfByte krotki = zapis.Bytes();
    krotki.resize(krotki.size() - 3);
    TMemoryStream urwany(krotki);
    try {
        drugi->FBazPGOdczyt(urwany);
        ADD_FAILURE() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TMNBazPG.FBazPGOdczyt: błąd odczytu stanu");
    }
    TMemoryStream po;
    drugi->FBazPGZapis(po);
    EXPECT_EQ(po.Bytes(), przed.Bytes());
    EXPECT_EQ(drugi->CzasPrzej[0], 1234);

    // A desk whose interlocking has other elements answers false, also as
    // it was (the desk control's part, read before, is given back).
    TMNBazPG inny;
    mzgtest::Wczytaj(inny.GetMZG(), {M("mzw 1")});
    inny.PulpitNast().WczytajUklad(Linie(kUklad), "", false, false, 0, 0);
    inny.PrzygotujPulpit();
    TLBL lbl3;
    inny.Podlacz(nullptr, &lbl3);
    inny.BezModelu = 7;
    TMemoryStream innyPrzed;
    inny.FBazPGZapis(innyPrzed);
    zapis.SetPosition(0);
    EXPECT_FALSE(inny.FBazPGOdczyt(zapis));
    TMemoryStream innyPo;
    inny.FBazPGZapis(innyPo);
    EXPECT_EQ(innyPo.Bytes(), innyPrzed.Bytes());
    EXPECT_EQ(inny.BezModelu, 7);
}

// The demo post's schema and layout.
class MNBazPGDemo : public pulpittest::TPulpitZeStacja {
protected:
    void SetUp() override
    {
        ModelDemo("Jarzebin_E", "Jarzebin_E");
        d = std::make_unique<TMNBazPG>();
        mzgtest::WczytajDemo(d->GetMZG());
        d->PrzygotujPulpit();
        d->Podlacz(&srk, &lbl);
        Pulpit(*d, 100, false);
        Krok(5);
    }
    bool Zajety(const std::string& Obwod)
    {
        const int32_t n = d->GetMZG().FNrIt(Obwod);
        EXPECT_GE(n, 0) << Obwod;
        return n >= 0 && d->GetMZG().FZajIt(n);
    }
    std::unique_ptr<TMNBazPG> d;
};

// The line sections sBz and sOl also carry the line blocks' names JR_BZ_it1
// and OL_JR_it1, so the desk's circuit and the block register the same model
// section: the model's reports of it still reach the interlocking's circuit.
TEST_F(MNBazPGDemo, ALineSectionAlsoNamedByItsBlockReachesTheInterlocking)
{
    for (const auto& [Sekcja, Drugi] :
         {std::pair<std::string, std::string>{"sBz", "JR_BZ_it1"}, {"sOl", "OL_JR_it1"}}) {
        SCOPED_TRACE(Sekcja);
        const int32_t e = srk.NrIt(Sekcja);
        ASSERT_GE(e, 0);
        ASSERT_EQ(srk.NrIt(Drugi), e);
        srk.FWywolajOnZmianaIt(e, true, false);
        Krok(2);
        EXPECT_FALSE(Zajety(Sekcja)) << "free";
        srk.FWywolajOnZmianaIt(e, false, false);
        Krok(2);
        EXPECT_TRUE(Zajety(Sekcja)) << "occupied";
        srk.FWywolajOnZmianaIt(e, true, false);
        Krok(2);
        EXPECT_FALSE(Zajety(Sekcja)) << "free again";
    }
}

}  // namespace

}  // namespace baza_pulpitu_g_test
