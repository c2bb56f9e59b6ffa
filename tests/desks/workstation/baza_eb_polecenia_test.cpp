// The EB command interpreter on a small post with two areas (and without
// areas): results, categories, object kinds and areas; the group stops with
// their memory; points with the special commands' delay and lifetime and
// the refusal alarm; the gate of a pending special command; check mode;
// track-circuit closures; signals; the line blocks' tables; the crossings.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desks/relay/linie_pulpitu.h"
#include "desks/workstation/baza_eb.h"
#include "field/tlbl.h"
#include "station/srk.h"
#include "tests/interlocking/support/mzg_support.h"
#include "tests/trains/support/trains_support.h"

namespace baza_eb_polecenia_test {

namespace {

using mzgtest::M;

// Areas A (Alfa) and B (Beta).
const TOUArrayOfString kSchemat = {
    M("mzw A_1", {}, "it=A_I2"),
    M("mzw A_2", {}, "it=A_I3"),
    M("mzw A_W", {}, "it=A_I3 typ=wk"),
    M("mtor A_T1", {}, "it=A_I1"),
    M("mtor A_T5", {}, "it=A_IT5"),
    M("mtor A_T6", {}, "it=A_IT5"),
    M("msygn A_S1", {}, "p=1 sz=1 w24=1 sm=1"),
    M("msygn A_S2", {}, "p=1 sz=1"),
    M("msygn B_S3", {}, "p=1 m=1"),
    M("msygn A_T"),
    M("mblin A_L", {}, "typ=BLC"),
    M("mblin A_E", {}, "typ=Eap"),
    M("mblin A_C", {}, "typ=Eac lkods=1"),
    M("mprzej A_X", {}, "ster=1"),
    M("mprzej A_Y", {}, "ster=0"),
    M("mprzej A_Z"),
};

// Points A_1 in the group G, the derailer A_W, signal A_S1.
const std::vector<std::string> kModel = {
    "odc A 0 0 0 10 0 0 20 0 0 30 0 0 it=A_I1",
    "zwr A_1 30 0 0 40 0 0 50 0 0 60 0 0 50 1 0 60 3 0 it=A_I2 typn=e nn=G",
    "odc D 60 3 0 70 5 0 80 7 0 90 9 0 it=A_I3",
    "odc L1 60 0 0 70 0 0 80 0 0 90 0 0 it=A_I4",
    "objt wk A_W D 10 1 typn=e nn=G",
    "objt sygnsw A_S1 A 25 0 typ=sem uk=zpcpb",
};

struct TWynik {
    int32_t Wynik = 0;
    std::string Kategoria, Stacja, Grupa;
    bool operator==(const TWynik&) const = default;
};

std::ostream& operator<<(std::ostream& o, const TWynik& w)
{
    return o << w.Wynik << "|" << w.Kategoria << "|" << w.Stacja << "|" << w.Grupa;
}

const std::string kZw = "Polecenia zwykłe";
const std::string kSp = "Polecenia specjalne";

class PoleceniaEB : public ::testing::Test {
protected:
    PoleceniaEB() { SetSRKTickSource([this] { return tick; }); }
    ~PoleceniaEB() override
    {
        d.reset();
        SetSRKTickSource(nullptr);
    }
    void SetUp() override
    {
        trains_test::Wczytaj(srk, kModel);
        srk.Tempo = 1.0f;
        srk.FOstatniTick = tick;
        for (int32_t g = 0; g < srk.LiczbaNN(); ++g) srk.WlaczNN(g);
        Zbuduj(false);
    }
    // A fresh workstation on the post, its sections given as the model has
    // them (free), its full state push done.
    void Zbuduj(bool EB300)
    {
        d.reset();
        lbl = std::make_unique<TLBL>();
        d = std::make_unique<TMNBazEB>();
        d->EB300 = EB300;
        mzgtest::Wczytaj(d->GetMZG(), kSchemat);
        d->Podlacz(&srk, lbl.get());
        OdswiezOdcinkiPola(d->GetIntfUZ());
        d->Obszary = {"A", "Alfa", "B", "Beta"};
        d->SkrotPosterunku = "AB";
        d->UstalToryBLin();
        Krok(3000);
    }
    // Steps of 100 simulated ms.
    void Krok(int32_t Ms)
    {
        for (int32_t t = 0; t < Ms; t += 100) {
            tick += 100;
            srk.Krok();
            lbl->Krok(100, 100);
            d->Krok(100, 100, 0.25);
        }
    }
    TWynik P(const std::string& Polecenie, bool Sprawdz = false)
    {
        TWynik w;
        d->FInterpretuj(Polecenie, w.Wynik, w.Kategoria, w.Stacja, w.Grupa, Sprawdz);
        return w;
    }
    TMZG& G() { return d->GetMZG(); }
    int32_t ZW(const std::string& n) { return G().FNrZW(n); }
    // The circuit of points Zw occupied in the interlocking.
    void Zajmij(const std::string& Zw)
    {
        G().UstawStanIt(G().FItZW(ZW(Zw)), true, false);
        Krok(100);
    }
    int32_t Sygn(const std::string& n) { return G().FNrSygn(n); }

    uint64_t tick = 1000000;
    TSRK srk;
    std::unique_ptr<TLBL> lbl;
    std::unique_ptr<TMNBazEB> d;
};

TEST_F(PoleceniaEB, ResultsCategoriesKindsAndAreas)
{
    struct Przypadek {
        const char* Polecenie;
        TWynik Oczekiwany;
    };
    const Przypadek przypadki[] = {
        {"ZWS A_1", {1, kZw, "Alfa", "Zwrotnica/Wk"}},
        {"zws a_1", {3, kZw, "Alfa", "Zwrotnica/Wk"}},  // already stopped; case does not matter
        {"ZWO A_W", {3, kZw, "Alfa", "Zwrotnica/Wk"}},
        {"ZWO A_1", {1, kZw, "Alfa", "Zwrotnica/Wk"}},
        {"ZWS A_9", {0, kZw, "", ""}},
        {"SES B_S3", {1, kZw, "Beta", "Sygnalizator"}},
        {"SES B_S3", {2, kZw, "Beta", "Sygnalizator"}},
        {"SEO B_S3", {1, kZw, "Beta", "Sygnalizator"}},
        {"SEO B_S3", {2, kZw, "Beta", "Sygnalizator"}},
        {"SES A_T", {0, kZw, "", ""}},  // no "p", "m" or "sz"
        {"KZW A_S1", {2, kZw, "Alfa", "Sygnalizator"}},
        {"PZW A_S1", {2, kZw, "Alfa", "Sygnalizator"}},
        {"SAM A_S2", {0, kZw, "Alfa", "Sygnalizator"}},  // no "sm"
        {"SAM A_S1", {2, kZw, "Alfa", "Sygnalizator"}},  // no route to work automatically
        {"SZW A_S1", {2, kSp, "Alfa", "Sygnalizator"}},  // not initiated
        {"SZI B_S3", {0, kZw, "Beta", "Sygnalizator"}},  // no "sz": falls through
        {"ZRI A_1", {2, kSp, "Alfa", "Zwrotnica/Wk"}},   // not trailed
        {"ZBO A_1", {2, kSp, "Alfa", "Zwrotnica/Wk"}},
        {"OPS A_1", {0, kZw, "", ""}},  // the EB300's
        {"XYZ A_1", {0, kZw, "", ""}},
        {"SES", {0, kZw, "", ""}},  // one word on a post with areas
        {"SES A_S1 A_S2", {0, kZw, "", ""}},
        {"", {0, kZw, "", ""}},
        {"SZO A", {2, kZw, "Alfa", "Ogólne"}},  // nothing to cancel
    };
    for (const Przypadek& p : przypadki) EXPECT_EQ(P(p.Polecenie), p.Oczekiwany) << p.Polecenie;
    // SZO cancels the area's initiations of the substitute signal.
    EXPECT_EQ(P("SZI A_S2"), (TWynik{1, kSp, "Alfa", "Sygnalizator"}));
    Krok(100);
    EXPECT_EQ(G().FStanModulSpec(G().FModulSygn(Sygn("A_S2"))), -1);
    EXPECT_EQ(P("SZO B").Wynik, 2);
    EXPECT_EQ(P("SZO A"), (TWynik{1, kZw, "Alfa", "Ogólne"}));
    Krok(100);
    EXPECT_EQ(G().FStanModulSpec(G().FModulSygn(Sygn("A_S2"))), 0);
}

TEST_F(PoleceniaEB, GroupStopsRememberWhatStoodBefore)
{
    G().UstawStopSygn(Sygn("A_S2"), true);
    Krok(100);
    EXPECT_EQ(P("SSS A"), (TWynik{1, kZw, "Alfa", "Ogólne"}));
    Krok(100);
    EXPECT_TRUE(G().FStanSygn(Sygn("A_S1")).Stop);
    EXPECT_FALSE(G().FStanSygn(Sygn("B_S3")).Stop);
    EXPECT_TRUE(d->GrupaStopSygn[static_cast<std::size_t>(Sygn("A_S2"))].StopPrzed);
    // A group stop is not released one by one, nor stopped again.
    EXPECT_EQ(P("SEO A_S1").Wynik, 2);
    EXPECT_EQ(P("SES A_S1").Wynik, 2);
    EXPECT_EQ(P("SSS A").Wynik, 2);
    // Check mode computes the result and changes nothing.
    EXPECT_EQ(P("SSO A", true).Wynik, 1);
    EXPECT_TRUE(d->GrupaStopSygn[static_cast<std::size_t>(Sygn("A_S1"))].ZGrupy);
    EXPECT_EQ(P("SSO A").Wynik, 1);
    Krok(100);
    EXPECT_FALSE(G().FStanSygn(Sygn("A_S1")).Stop);
    EXPECT_TRUE(G().FStanSygn(Sygn("A_S2")).Stop);
    EXPECT_EQ(P("SSO A").Wynik, 2);
    // An area nobody has: nothing belongs to it.
    EXPECT_EQ(P("SSS C"), (TWynik{2, kZw, "", "Ogólne"}));
    // The points' group stop is the EB300's.
    EXPECT_EQ(P("ZSS A").Wynik, 0);
    Zbuduj(true);
    EXPECT_EQ(P("ZSS A").Wynik, 1);
    Krok(100);
    EXPECT_TRUE(G().FStanZW(ZW("A_W")).Stop);
    EXPECT_EQ(P("ZWO A_W").Wynik, 3);
    EXPECT_EQ(P("ZSO A").Wynik, 1);
    Krok(100);
    EXPECT_FALSE(G().FStanZW(ZW("A_1")).Stop);
}

TEST_F(PoleceniaEB, APostWithoutAreasTakesGroupCommandsAlone)
{
    d->Obszary = {"", "Testowo"};
    d->SkrotPosterunku = "A";
    EXPECT_EQ(P("SSS"), (TWynik{1, kZw, "Testowo", "Ogólne"}));
    Krok(100);
    EXPECT_TRUE(G().FStanSygn(Sygn("B_S3")).Stop);
    EXPECT_EQ(P("SSO"), (TWynik{1, kZw, "Testowo", "Ogólne"}));
    // The post's short name as the word: every element, the short name and
    // "_" put before its name.
    EXPECT_EQ(P("SSS A"), (TWynik{1, kZw, "Testowo", "Ogólne"}));
    Krok(100);
    EXPECT_TRUE(G().FStanSygn(Sygn("B_S3")).Stop);
    EXPECT_EQ(P("ZWS"), (TWynik{0, kZw, "", ""}));
}

TEST_F(PoleceniaEB, ASpecialCompletionCountsFromFiveToThirtySeconds)
{
    struct Przypadek {
        int32_t Po;
        const char* Zakonczenie;
        int32_t Wynik;
    };
    const Przypadek przypadki[] = {{3000, "ZBP A_1", 4}, {10000, "ZBM A_1", 1}, {31000, "ZBP A_1", 3}};
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.Zakonczenie + std::to_string(c.Po));
        Zbuduj(false);
        const int32_t z = ZW("A_1");
        EXPECT_EQ(P("ZWB A_1"), (TWynik{2, kSp, "Alfa", "Zwrotnica/Wk"}));  // free
        Zajmij("A_1");
        EXPECT_EQ(P("ZWB A_1"), (TWynik{1, kSp, "Alfa", "Zwrotnica/Wk"}));
        Krok(c.Po);
        const int32_t przed = d->AlarmZW[static_cast<std::size_t>(z)];
        EXPECT_EQ(P(c.Zakonczenie), (TWynik{c.Wynik, kSp, "Alfa", "Zwrotnica/Wk"}));
        if (c.Wynik == 4) {
            // The refusal stays listed as an inactive alarm; the points' last
            // state is what it was.
            ASSERT_FALSE(d->Alarmy.empty());
            const TMNBazEBZdarzenie& a = d->Alarmy.back();
            EXPECT_EQ(a.Zdarzenie,
                      "polecenie odrzucone - polecenie nieodpowiadające inicjalizacji lub wydane przed upływem czasu");
            EXPECT_EQ(a.Obiekt, "A_1");
            EXPECT_EQ(a.KodAlarmu, -1);
            EXPECT_FALSE(a.Aktywny);
            EXPECT_FALSE(a.Potwierdzony);
            EXPECT_EQ(d->AlarmZW[static_cast<std::size_t>(z)], przed);
            EXPECT_EQ(d->Zdarzenia.back().Zdarzenie, a.Zdarzenie);
        }
        if (c.Wynik == 1) {
            // Thrown although its circuit is occupied.
            EXPECT_TRUE(G().FStanZW(z).NastM);
            Krok(3000);
            EXPECT_TRUE(srk.FZwrMinus(srk.NrZwr("A_1")));
        }
    }
}

TEST_F(PoleceniaEB, WhileASpecialCommandIsArmedTheGateEmptiesOtherCodes)
{
    Zajmij("A_1");
    EXPECT_EQ(P("ZWB A_1").Wynik, 1);
    Krok(100);
    for (const char* p : {"ZWS A_2", "SZI A_S1", "ZWB A_2", "SSS A", "SES A_S1", "POC A_S1 A_S2"}) {
        EXPECT_EQ(P(p).Wynik, 0) << p;
        EXPECT_EQ(P(p, true).Wynik, 0) << p;
    }
    // Its own cancel gets through (on the EB3).
    EXPECT_EQ(P("ZBO A_1"), (TWynik{1, kSp, "Alfa", "Zwrotnica/Wk"}));
    Krok(100);
    EXPECT_EQ(P("ZWS A_2").Wynik, 1);
}

TEST_F(PoleceniaEB, CheckModeChangesNothing)
{
    Zajmij("A_1");
    EXPECT_EQ(P("ZWS A_1", true).Wynik, 1);
    EXPECT_EQ(P("ZWB A_1", true).Wynik, 1);
    EXPECT_EQ(P("ITS A_1", true).Wynik, 1);
    EXPECT_EQ(P("SES A_S1", true).Wynik, 1);
    Krok(200);
    EXPECT_FALSE(G().FStanZW(ZW("A_1")).Stop);
    EXPECT_FALSE(G().FStanZW(ZW("A_1")).It.Zamk);
    EXPECT_EQ(G().FStanModulSpec(G().FModulZW(ZW("A_1"))), 0);
    EXPECT_FALSE(G().FStanSygn(Sygn("A_S1")).Stop);
    // A throw is offered only away from the detected side: the points have
    // no detection yet.
    const TMZGStanZW s = G().FStanZW(ZW("A_1"));
    EXPECT_EQ(P("ZWP A_1", true).Wynik, s.KnM || s.BrakKn || s.Alarm ? 1 : 3);
}

TEST_F(PoleceniaEB, TrackCircuitClosuresByPointsOrCircuitName)
{
    // "JT" stands for "IT": both tracks of circuit A_IT5 close.
    EXPECT_EQ(P("ITS A_JT5"), (TWynik{1, kZw, "Alfa", "Obwód torowy"}));
    Krok(100);
    EXPECT_TRUE(G().FStanTor(G().FNrTor("A_T5")).It.Zamk);
    EXPECT_TRUE(G().FStanTor(G().FNrTor("A_T6")).It.Zamk);
    EXPECT_EQ(P("ITS A_IT5").Wynik, 2);
    EXPECT_EQ(P("ITO A_IT5").Wynik, 1);
    EXPECT_EQ(P("ITO A_IT5").Wynik, 2);
    EXPECT_EQ(P("ITS A_IT9"), (TWynik{2, kZw, "Alfa", "Obwód torowy"}));
    // By points: their circuit, also the derailer's on it.
    EXPECT_EQ(P("ITS A_2"), (TWynik{1, kZw, "Alfa", "Zwrotnica/Wk"}));
    Krok(100);
    EXPECT_TRUE(G().FStanZW(ZW("A_W")).It.Zamk);
}

TEST_F(PoleceniaEB, LineBlocksByTheirTypeTables)
{
    TIntfUZ& u = d->GetIntfUZ();
    const int32_t l = u.ObjZnajdzPL(uzBlokada, "A_L"), e = u.ObjZnajdzPL(uzBlokada, "A_E"),
                  c = u.ObjZnajdzPL(uzBlokada, "A_C");
    struct Przypadek {
        const char* Polecenie;
        bool (TIntfUZ::*Operacja)(int32_t, int32_t, bool);
        int32_t Blok;
        const std::string* Kategoria;
    };
    const Przypadek przypadki[] = {
        {"BPO A_L", &TIntfUZ::BLPo, l, &kZw},         {"BPZ A_L", &TIntfUZ::BLPoz, l, &kZw},
        {"BLW A_E", &TIntfUZ::BLWbl, e, &kZw},        {"POZ A_E", &TIntfUZ::BLPozEap, e, &kZw},
        {"BLO A_C", &TIntfUZ::BLOWbl, c, &kZw},       {"BLP A_C", &TIntfUZ::BLPzk, c, &kZw},
        {"BLS A_C", &TIntfUZ::BLStop, c, &kZw},       {"BLZ A_C", &TIntfUZ::BLZwbl, c, &kZw},
        {"DPO A_L", &TIntfUZ::BLDPoImpuls, l, &kSp},  {"DPO A_E", &TIntfUZ::BLDPo, e, &kSp},
        {"DKP A_E", &TIntfUZ::BLSKP, e, &kSp},        {"BLA A_C", &TIntfUZ::BLAZK, c, &kSp},
    };
    // Check mode asks the block's own test.
    for (const Przypadek& p : przypadki) {
        const int32_t oczekiwany = (u.*p.Operacja)(p.Blok, 1, true) ? 1 : 0;
        EXPECT_EQ(P(p.Polecenie, true), (TWynik{oczekiwany, *p.Kategoria, "Alfa", "Blokada liniowa"}))
            << p.Polecenie;
    }
    // Codes another type's table has: 0.
    for (const char* p : {"BLW A_L", "BPO A_E", "BPO A_C", "DPW A_E", "POZ A_C", "BLA A_L", "BPO A_N"})
        EXPECT_EQ(P(p, true).Wynik, 0) << p;
    // On the EB300 a completion needs its initiation.
    Zbuduj(true);
    EXPECT_EQ(P("DPO A_L", true), (TWynik{0, kZw, "Alfa", "Blokada liniowa"}));
    // (The new workstation's own interface: the first went with its desk.)
    TIntfUZ& u300 = d->GetIntfUZ();
    EXPECT_EQ(P("DPOI A_L", true).Wynik, u300.BLDPoImpuls(u300.ObjZnajdzPL(uzBlokada, "A_L"), 1, true) ? 1 : 0);
    EXPECT_EQ(P("OPS A_L").Wynik, 0);
}

TEST_F(PoleceniaEB, CrossingsWorkedFromTheScreenOnly)
{
    TIntfUZ& u = d->GetIntfUZ();
    const int32_t x = G().FNrPrzej("A_X");
    // Reported open: no opening, closing accepted.
    G().UstawPrzej(x, false, true);
    Krok(100);
    EXPECT_EQ(P("PDO A_X"), (TWynik{2, kZw, "Alfa", "Przejazd kat. A"}));
    EXPECT_EQ(P("PDZ A_X"), (TWynik{1, kSp, "Alfa", "Przejazd kat. A"}));
    EXPECT_TRUE(u.Przej(u.PrzejZnajdz("A_X"))->ZadZamk);
    // "ster" 0 is no crossing of the screen; none given is.
    EXPECT_EQ(P("PDZ A_Y"), (TWynik{0, kZw, "", ""}));
    EXPECT_EQ(P("PAZ A_Z").Wynik, 1);
    // Reported closed: no closing, opening accepted.
    G().UstawPrzej(x, true, false);
    Krok(100);
    EXPECT_EQ(P("PDZ A_X").Wynik, 2);
    EXPECT_EQ(P("PAZ A_X").Wynik, 2);
    EXPECT_EQ(P("PDO A_X"), (TWynik{1, kSp, "Alfa", "Przejazd kat. A"}));
    EXPECT_FALSE(u.Przej(u.PrzejZnajdz("A_X"))->ZadZamk);
    // PDI needs the crossing locked in a route.
    EXPECT_EQ(P("PDI A_X"), (TWynik{2, kSp, "Alfa", "Przejazd kat. A"}));
}

}  // namespace

}  // namespace baza_eb_polecenia_test
