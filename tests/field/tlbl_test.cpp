// The line-block manager: adding blocks and pairing their entries, the
// queries, forwarding by block and end number, and the step.

#include "field/tlbl.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "tests/field/support/block_support.h"
#include "tests/field/support/tlbl_support.h"

namespace {

using Pola = std::vector<int>;

// The class name of block nb's device.
std::string KlasaUrzadzenia(const TLBL& L, int32_t nb)
{
    std::string nazwa;
    L.OdwiedzUrzadzenie(nb, [&](const auto& u) { nazwa = typeid(u).name(); });
    return nazwa;
}

TEST(TLBLTest, RefusedEntriesAddNothing)
{
    struct Przypadek {
        const char* Opis;
        std::function<void(TLBL&)> Dodaj;
        std::string Komunikat;
    };
    const std::vector<Przypadek> przypadki = {
        {"empty name", [](TLBL& L) { L.DodajBlok("", "", 0, false, false, ""); }, "TLBL.DodajBlok: Pusta nazwa"},
        {"empty name, Eac", [](TLBL& L) { L.DodajBlokS("", "", 8, 1, 0, 1, 1, true, false, ""); },
         "TLBL.DodajBlokS: Pusta nazwa"},
        {"name taken", [](TLBL& L) { L.DodajBlok("A", "", 4, false, false, ""); },
         "TLBL.DodajBlok: Nazwa \"A\" jest już zajęta"},
        {"name taken, Eac", [](TLBL& L) { L.DodajBlokS("A", "", 8, 1, 0, 1, 1, true, false, ""); },
         "TLBL.DodajBlokS: Nazwa \"A\" jest już zajęta"},
        {"type -1", [](TLBL& L) { L.DodajBlok("B", "", -1, false, false, ""); }, "TLBL.DodajBlok: Niepoprawny typ -1"},
        {"type 10", [](TLBL& L) { L.DodajBlok("B", "", 10, false, false, ""); }, "TLBL.DodajBlok: Niepoprawny typ 10"},
        {"Eac with a BLC type", [](TLBL& L) { L.DodajBlokS("B", "", 0, 1, 0, 1, 1, true, false, ""); },
         "TLBL.DodajBlokS: Niepoprawny typ 0"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TLBL L;
        L.DodajBlok("A", "", 0, false, false, "");
        try {
            p.Dodaj(L);
            ADD_FAILURE() << "no exception";
        } catch (const EORVAError& e) {
            EXPECT_EQ(e.what(), p.Komunikat);
        }
        EXPECT_EQ(L.BlokLiczba(), 1);
        EXPECT_EQ(L.LiczbaUrzadzen(), 1);
    }
}

TEST(TLBLTest, EachTypeMakesItsDeviceWithItsProperties)
{
    struct Przypadek {
        int32_t Typ;
        bool Wj;
        std::string Klasa;
        int32_t Stan1, Stan2;  // the automata's basic states
    };
    const std::vector<Przypadek> przypadki = {
        {0, false, typeid(TBLCS).name(), 1, 0},   {0, true, typeid(TBLCS).name(), -1, 0},
        {1, false, typeid(TBLCO).name(), -1, 1},  {1, true, typeid(TBLCO).name(), 1, -1},
        {2, true, typeid(TBLC).name(), 0, 0},     {3, true, typeid(TBLCOds).name(), 0, 0},
        {4, true, typeid(TEapS).name(), 0, 0},    {5, false, typeid(TEapO).name(), 0, 0},
        {6, false, typeid(TEap).name(), 0, 0},    {7, false, typeid(TEapOds).name(), 0, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Typ * 10 + p.Wj);
        TLBL L;
        L.DodajBlok("X", "", 0, false, false, "");
        const int32_t nb = L.DodajBlok("A", "", p.Typ, p.Wj, true, "ps");
        EXPECT_EQ(nb, 1);
        EXPECT_EQ(L.BlokTyp(nb), p.Typ);
        EXPECT_EQ(L.BlokWersja(nb), "ps");
        EXPECT_EQ(KlasaUrzadzenia(L, nb), p.Klasa);
        const TLBLBlokada& b = *L.Blokada(nb);
        EXPECT_EQ(b.Automat1.Stan, p.Stan1);
        EXPECT_EQ(b.Automat1.StanZas, p.Stan1);
        EXPECT_EQ(b.Automat2.StanZas, p.Stan2);
        EXPECT_FALSE(b.Automat1.Aktywny || b.Automat2.Aktywny);
        EXPECT_EQ(b.Partner, -1);
        L.OdwiedzUrzadzenie(nb, [&](const auto& u) {
            EXPECT_EQ(u.Tag, nb);
            EXPECT_EQ(u.Wersja(), "ps");
            using T = std::remove_cvref_t<decltype(u)>;
            if constexpr (std::is_same_v<T, TBLCS>) {
                EXPECT_EQ(u.DefPoz(), !p.Wj);
                EXPECT_TRUE(u.Pods());
            } else if constexpr (requires { u.Odwr(); }) {
                EXPECT_EQ(u.Odwr(), p.Wj);
            } else if constexpr (std::is_same_v<T, TEapS>) {
                EXPECT_TRUE(u.Pods());
            }
        });
    }
}

TEST(TLBLTest, QueriesOutOfRange)
{
    TLBL L;
    L.DodajBlok("A", "", 1, false, false, "w");
    for (int32_t nb : {-1, 1}) {
        EXPECT_EQ(L.BlokNazwa(nb), "");
        EXPECT_EQ(L.BlokTyp(nb), -1);
        EXPECT_EQ(L.BlokWersja(nb), "");
        EXPECT_EQ(L.Kierunek(nb), 0);
        EXPECT_FALSE(L.FUsterka(nb));
        EXPECT_EQ(L.Blokada(nb), nullptr);
    }
    EXPECT_EQ(L.BlokZnajdz("A"), 0);
    EXPECT_EQ(L.BlokZnajdz("a"), -1);
    EXPECT_EQ(L.BlokZnajdz(""), -1);
    EXPECT_TRUE(TLBL::TypEac(8) && TLBL::TypEac(9));
    EXPECT_FALSE(TLBL::TypEac(0) || TLBL::TypEac(7));
}

// A first entry with a counterpart name builds the whole block; the second
// entry claims its end 2.
TEST(TLBLTest, TwoEntriesOfOneBlockShareTheWholeDevice)
{
    for (int32_t typ : {0, 4}) {
        SCOPED_TRACE(typ);
        TLBL L;
        const int32_t a = L.DodajBlok("A", "B", typ, false, false, "wa");
        const int32_t b = L.DodajBlok("B", "A", typ, true, true, "wb");
        EXPECT_EQ(L.BlokLiczba(), 2);
        EXPECT_EQ(L.LiczbaUrzadzen(), 1);
        EXPECT_EQ(L.BlokTyp(a), typ + 2);
        EXPECT_EQ(L.BlokTyp(b), typ + 2);
        EXPECT_EQ(L.BlokWersja(b), "wa");
        const TLBLBlokada& rb = *L.Blokada(b);
        EXPECT_EQ(rb.Partner, a);
        EXPECT_TRUE(rb.Dolaczony);
        EXPECT_EQ(rb.NazwaS, "A");
        EXPECT_EQ(rb.NrUrz, L.Blokada(a)->NrUrz);
        EXPECT_EQ(L.Blokada(a)->Partner, b);
        EXPECT_FALSE(L.Blokada(a)->Dolaczony);
        EXPECT_EQ(rb.Automat1, TLBLAutomat{});
        EXPECT_EQ(rb.Automat2, TLBLAutomat{});
    }
}

TEST(TLBLTest, EntriesThatDoNotNameEachOtherStaySeparate)
{
    TLBL L;
    L.DodajBlok("A", "C", 0, false, false, "");  // A names C, not B
    L.DodajBlok("B", "A", 0, false, false, "");
    EXPECT_EQ(L.Blokada(1)->Partner, -1);
    EXPECT_EQ(L.BlokTyp(1), 2);
    EXPECT_EQ(L.LiczbaUrzadzen(), 2);

    TLBL M;
    M.DodajBlok("A", "B", 0, false, false, "");
    M.DodajBlok("B", "A", 0, false, false, "");
    M.DodajBlok("B2", "A", 0, false, false, "");  // A already has its partner
    EXPECT_EQ(M.Blokada(2)->Partner, -1);
    EXPECT_EQ(M.BlokTyp(2), 2);
    // The comparison is exact.
    TLBL N;
    N.DodajBlok("A", "b", 0, false, false, "");
    N.DodajBlok("B", "A", 0, false, false, "");
    EXPECT_EQ(N.Blokada(1)->Partner, -1);
}

// End 1 of the linked record is end 2 of the shared TBLC: end 1 holds the
// permission at start, end 2 does not.
TEST(TLBLTest, LinkedRecordReachesEndTwo)
{
    TLBL L;
    const int32_t a = L.DodajBlok("A", "B", 0, false, false, "");
    const int32_t b = L.DodajBlok("B", "A", 0, false, false, "");
    L.Krok(1000, 1000);
    const TBLC* u = Urzadzenie<TBLC>(L, a);
    ASSERT_NE(u, nullptr);
    const TBLCSStanPulp k1 = u->StanPulp(1);
    const TBLCSStanPulp k2 = u->StanPulp(2);
    ASSERT_NE(k1, k2);
    EXPECT_EQ(L.StanPulpBLC(a, 1), k1);
    EXPECT_EQ(L.StanPulpBLC(b, 1), k2);
    EXPECT_EQ(L.StanPulpBLC(a, 2), k2);
    EXPECT_TRUE(L.Poz(a, 1, true));
    EXPECT_FALSE(L.Poz(b, 1, true));

}

// Ends the operation's table does not list answer false or a cleared record,
// whatever the device would say.
TEST(TLBLTest, UnlistedEndsDoNothing)
{
    TLBL L;
    const int32_t blc = L.DodajBlok("A", "", 0, false, false, "");
    const int32_t eap = L.DodajBlok("E", "", 4, false, false, "");
    const int32_t ods = L.DodajBlok("O", "", 3, false, false, "");
    L.Krok(1000, 1000);
    // The exit signal has cleared: A may send Po, at end 1 only.
    Odjazd(L, blc);
    ASSERT_TRUE(L.Po(blc, 1, true));
    for (int32_t ns : {0, 2, 3, 4, -1}) {
        SCOPED_TRACE(ns);
        EXPECT_FALSE(L.Po(blc, ns, true));
        EXPECT_FALSE(L.SprMP(blc, ns));
        EXPECT_EQ(Zapalone(L.StanPulpBLC(blc, ns)), Pola{});
    }
    EXPECT_NE(Zapalone(L.StanPulpBLC(blc, 1)), Pola{});
    // BLC operations on an Eap end and the other way round.
    EXPECT_EQ(Zapalone(L.StanPulpBLC(eap, 1)), Pola{});
    EXPECT_NE(Zapalone(L.StanPulpEap(eap, 1)), Pola{});
    EXPECT_EQ(Zapalone(L.StanPulpEap(blc, 1)), Pola{});
    EXPECT_FALSE(L.Po(eap, 1, true));
    EXPECT_FALSE(L.Wbl(blc, 1, true));
    EXPECT_TRUE(L.Wbl(eap, 1, true));
    // A whole block with a post: its sides for the records, not for SprMO.
    EXPECT_NE(Zapalone(L.StanPulpBLC(ods, 3)), Pola{});
    EXPECT_NE(Zapalone(L.StanPulpBLC(ods, 4)), Pola{});
    EXPECT_EQ(Zapalone(L.StanPulpBLC(ods, 5)), Pola{});
    EXPECT_EQ(L.SprMO(ods, 3), 0);
}

// A train announced by end 1 is expected at the post's side 3; the post's
// arrival registration is reached through side 3 only, and without mapping.
TEST(TLBLTest, PostSidesOfAWholeBlock)
{
    TLBL L;
    const int32_t nb = L.DodajBlok("O", "", 3, false, false, "");
    L.Krok(1000, 1000);
    Odjazd(L, nb);
    ASSERT_TRUE(L.Po(nb, 1, false));
    for (int i = 0; i < 3; ++i) L.Krok(1000, 1000);
    ASSERT_TRUE(L.SprMK(nb, 3));
    EXPECT_FALSE(L.SprMK(nb, 4));
    EXPECT_FALSE(L.DKoOds(nb, 4, true));
    EXPECT_FALSE(L.DKoOds(nb, 1, true));
    EXPECT_TRUE(L.DKoOds(nb, 3, true));
    EXPECT_FALSE(L.DKoOdsEap(nb, 3, true));
}

// Block track circuits: refused on a linked record, which would otherwise
// change its partner's end 1.
TEST(TLBLTest, FlagsRefusedOnALinkedRecord)
{
    TLBL L;
    const int32_t a = L.DodajBlok("A", "B", 0, false, false, "");
    const int32_t b = L.DodajBlok("B", "A", 0, false, false, "");
    const TBLCSStan& s = Urzadzenie<TBLC>(L, a)->Koniec(1)->Stan();
    L.NadajFlage(b, 0, false);
    EXPECT_FALSE(s.Flaga1);
    L.NadajFlage(a, 0, false);
    EXPECT_TRUE(s.Flaga1);
    EXPECT_FALSE(s.Flaga2);
    L.NadajFlage(a, 1, false);
    EXPECT_TRUE(s.Flaga2);
}

// dt is cut into ceil(dt / 1000) sub-steps, dt and dtr divided and rounded
// halves to even; the automaton's countdown shows the simulated time, the
// Eap end's link supervision (no heartbeat comes back) the real time.
TEST(TLBLTest, StepIsCutIntoSubSteps)
{
    struct Przypadek {
        int32_t Dt, Dtr;
        int32_t UbytekCzasu;     // of the automaton's 4000 ms
        int32_t UbytekPolaczenia; // of the Eap end's 5000 ms
    };
    const std::vector<Przypadek> przypadki = {
        {0, 100, 0, 100},       // one sub-step of 0 ms
        {1000, 1000, 1000, 1000},
        {1001, 501, 1000, 500}, // two of 500 (500.5 and 250.5 round to even)
        {2500, 1001, 2499, 1002}, // three of 833 and 334
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Dt);
        TLBL L;
        const int32_t blc = L.DodajBlok("A", "", 0, true, false, "");
        const int32_t eap = L.DodajBlok("E", "", 4, false, false, "");
        L.UstawAutomat(blc, 1, true);
        ASSERT_TRUE(L.PolecenieAutomatu(blc, 1, "po"));
        ASSERT_EQ(L.Blokada(blc)->Automat1.Czas, 4000);
        const TEapSStan& e = Urzadzenie<TEapS>(L, eap)->Stan();
        ASSERT_EQ(e.CzasPolaczenia, 5000);
        L.Krok(p.Dt, p.Dtr);
        EXPECT_EQ(L.Blokada(blc)->Automat1.Czas, 4000 - p.UbytekCzasu);
        EXPECT_EQ(e.CzasPolaczenia, 5000 - p.UbytekPolaczenia);
    }
}

TEST(TLBLTest, EndTableText)
{
    constexpr TKonceTypow k = KonceTypow("0:1 1:34 3:1234");
    EXPECT_TRUE(k.Ma(0, 1));
    EXPECT_FALSE(k.Ma(0, 2));
    EXPECT_TRUE(k.Ma(1, 3) && k.Ma(1, 4));
    EXPECT_FALSE(k.Ma(1, 1) || k.Ma(2, 1));
    EXPECT_TRUE(k.Ma(3, 1) && k.Ma(3, 4));
    EXPECT_FALSE(k.Ma(-1, 1) || k.Ma(10, 1) || k.Ma(3, 8) || k.Ma(3, -1));
}

}  // namespace
