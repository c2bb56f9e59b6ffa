// The line-block manager: adding blocks and pairing their entries, the
// queries, forwarding by block and end number, and the step.

#include "field/tlbl.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "tests/field/support/block_support.h"
#include "tests/field/support/tlbl_support.h"

namespace tlbl_test {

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

namespace {

// ---- Eac lines ----

TEST(TLBLEacTest, LinesTakeTheirParameters)
{
    struct Przypadek {
        bool Wlacz, Odwr;
        int32_t Stan;  // the neighbour's basic state
    };
    for (const Przypadek& p : {Przypadek{true, false, 1}, Przypadek{true, true, -1}, Przypadek{false, true, 0}}) {
        SCOPED_TRACE(p.Stan);
        TLBL L;
        const int32_t nb = L.DodajBlokS("E", "", 8, 4, 2, 2, 3, p.Wlacz, p.Odwr, "4st");
        const TEacP* u = Urzadzenie<TEacP>(L, nb);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->Tag, nb);
        EXPECT_EQ(u->Wersja(), "4st");
        EXPECT_EQ(u->LOds(), 4);
        EXPECT_EQ(u->LPostOdsS(), 2);
        EXPECT_EQ(u->LPIt1(), 2);
        EXPECT_EQ(u->LPIt2(), 3);
        EXPECT_EQ(u->Wlacz(), p.Wlacz);
        EXPECT_EQ(u->Odwr(), p.Odwr);
        EXPECT_EQ(u->LiczbaPunktow(), 3);
        EXPECT_EQ(L.Blokada(nb)->Automat1.StanZas, p.Stan);
        EXPECT_EQ(L.Blokada(nb)->Automat1.Stan, p.Stan);
        const int32_t cala = L.DodajBlokS("C", "", 9, 2, 7, 1, 1, p.Wlacz, p.Odwr, "");
        EXPECT_EQ(Urzadzenie<TEac>(L, cala)->LOds(), 2);
        EXPECT_EQ(Urzadzenie<TEac>(L, cala)->Odwr(), p.Odwr);
    }
}

// DodajBlok with type 8: a line of one section, switched off; with a
// counterpart name a whole line.
TEST(TLBLEacTest, DodajBlokGivesTheDefaultLine)
{
    TLBL L;
    const int32_t p = L.DodajBlok("P", "", 8, true, true, "w");
    const TEacP& u = *Urzadzenie<TEacP>(L, p);
    EXPECT_EQ(u.LOds(), 1);
    EXPECT_EQ(u.LPostOdsS(), 0);
    EXPECT_EQ(u.LPIt1(), 1);
    EXPECT_EQ(u.LPIt2(), 1);
    EXPECT_FALSE(u.Wlacz());
    EXPECT_FALSE(u.Odwr());
    EXPECT_EQ(u.Wersja(), "w");
    EXPECT_EQ(L.Blokada(p)->Automat1.StanZas, 0);

    const int32_t a = L.DodajBlok("A", "B", 8, false, false, "");
    EXPECT_EQ(L.BlokTyp(a), 9);
    const int32_t b = L.DodajBlokS("B", "A", 8, 3, 0, 1, 1, true, false, "");
    EXPECT_EQ(L.BlokTyp(b), 9);
    EXPECT_EQ(L.Blokada(b)->Partner, a);
    EXPECT_EQ(L.LiczbaUrzadzen(), 2);
    EXPECT_EQ(Urzadzenie<TEac>(L, a)->LOds(), 1);  // the second entry's line is not taken
}

// The linked record of a whole line counts the sections from its own end;
// the operations on the line's sections and points are refused on it.
TEST(TLBLEacTest, LinkedRecordCountsSectionsFromItsEnd)
{
    TLBL L;
    const int32_t a = L.DodajBlokS("A", "B", 8, 3, 0, 1, 1, true, false, "");
    const int32_t b = L.DodajBlokS("B", "A", 8, 3, 0, 1, 1, true, false, "");
    for (int32_t k = 0; k < 3; ++k) L.NadajFlage(a, k, true);
    L.NadajFlage(b, 0, false);  // refused: would be section 0 of the line
    Kroki(L, 3);
    const TEac& u = *Urzadzenie<TEac>(L, a);
    ASSERT_NE(u.StanOdstepu(0), u.StanOdstepu(2));
    bool x = true, y = true;
    L.StanOdstepu(a, 0, x, y);
    EXPECT_EQ(std::make_pair(x, y), u.StanOdstepu(0));
    L.StanOdstepu(b, 0, x, y);
    EXPECT_EQ(std::make_pair(x, y), u.StanOdstepu(2));
    L.StanOdstepu(b, 2, x, y);
    EXPECT_EQ(std::make_pair(x, y), u.StanOdstepu(0));

    const std::vector<uint8_t> przed = Rekord(u);
    L.UstawOdstep(b, 0, 1, 1, 1);
    L.UstawOdstep2(b, 1, 1, 0, 1);
    L.NadajFlage(b, 1, false);
    EXPECT_EQ(Rekord(u), przed);
    L.NadajFlage(a, 1, false);
    EXPECT_NE(Rekord(u), przed);

    // Other blocks leave the outputs alone.
    TLBL M;
    M.DodajBlok("X", "", 0, false, false, "");
    x = true;
    y = false;
    M.StanOdstepu(0, 0, x, y);
    M.StanOdstepu(1, 0, x, y);
    EXPECT_TRUE(x);
    EXPECT_FALSE(y);
}

TEST(TLBLEacTest, OperationsReachTheLinesEnds)
{
    TLBL L;
    const int32_t p = L.DodajBlokS("P", "", 8, 1, 0, 1, 1, false, false, "");
    const int32_t c = L.DodajBlokS("C", "", 9, 1, 0, 1, 1, false, false, "");
    const int32_t blc = L.DodajBlok("X", "", 0, false, false, "");
    Kroki(L, 1);
    // A line switched off: either end may ask for the direction.
    EXPECT_TRUE(L.Wbl(p, 1, true));
    EXPECT_FALSE(L.Wbl(p, 2, true));
    EXPECT_TRUE(L.Wbl(c, 2, true));
    EXPECT_FALSE(L.Wbl(c, 3, true));
    ASSERT_TRUE(L.Wbl(c, 2, false));
    EXPECT_TRUE(Urzadzenie<TEac>(L, c)->Koniec(2)->Stan().Wbl);
    EXPECT_TRUE(L.OWbl(c, 2, true));
    EXPECT_FALSE(L.OWbl(c, 1, true));
    EXPECT_TRUE(L.StanPulpEac(c, 2) == Urzadzenie<TEac>(L, c)->StanPulp(2));
    EXPECT_TRUE(L.StanPulpEac(blc, 1) == TEacSStanPulp{});
    EXPECT_TRUE(L.StanPulpEac(p, 2) == TEacSStanPulp{});
    EXPECT_FALSE(L.Pzk(blc, 1, true));
    EXPECT_FALSE(L.AZK(p, 2, true));
    // Line faults cut a link; FUsterka is for the BLC and Eap devices.
    L.UstawUsterke(c, 1, 0);
    EXPECT_FALSE(Urzadzenie<TEac>(L, c)->LaczeSprawne(0));
    EXPECT_FALSE(L.FUsterka(c));
    L.UsunUsterke(c);
    EXPECT_TRUE(Urzadzenie<TEac>(L, c)->LaczeSprawne(0));
}

}  // namespace

}  // namespace tlbl_test
