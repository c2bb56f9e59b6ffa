// The line-block manager's network payloads, faults and saved state.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "field/tlbl.h"
#include "field/tlbl_network.h"
#include "tests/field/support/block_support.h"
#include "tests/field/support/tlbl_support.h"

namespace tlbl_state_test {

namespace {

using Bajty = std::vector<uint8_t>;

// ---- Network payloads ----

TEST(TLBLNetworkTest, LineCodePayload)
{
    EXPECT_EQ(KomunikatKodu("A", 5), (Bajty{40, 1, 0, 0, 0, 'A', 5, 0}));
    std::string nazwa;
    uint16_t kod = 0;
    ASSERT_TRUE(CzytajKomunikatKodu(KomunikatKodu("Blok Ł", 0x1234), nazwa, kod));
    EXPECT_EQ(nazwa, "Blok Ł");
    EXPECT_EQ(kod, 0x1234);
}

TEST(TLBLNetworkTest, CommandAndBlockPayloads)
{
    EXPECT_EQ(KomunikatPolecenia(3, "po"), (Bajty{43, 3, 0, 0, 0, 2, 0, 0, 0, 'p', 'o'}));
    int32_t nb = 0;
    std::string klucz;
    ASSERT_TRUE(CzytajKomunikatPolecenia(KomunikatPolecenia(-2, "PO"), nb, klucz));
    EXPECT_EQ(nb, -2);
    EXPECT_EQ(klucz, "PO");

    TLBL L;
    L.DodajBlok("X", "", 0, false, false, "");
    L.DodajBlok("E", "", 4, false, false, "ps");
    EXPECT_EQ(KomunikatBlokady(L, 1), (Bajty{41, 1, 0, 0, 0, 'E', 1, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 'p', 's'}));
}

// A damaged payload delivers nothing: neither a code 0 nor an empty key.
TEST(TLBLNetworkTest, DamagedPayloadsRefused)
{
    struct Przypadek {
        const char* Opis;
        Bajty Dane;
    };
    const std::vector<Przypadek> kody = {
        {"empty", {}},
        {"other kind", {41, 1, 0, 0, 0, 'A', 5, 0}},
        {"code cut short", {40, 1, 0, 0, 0, 'A', 5}},
        {"name longer than the rest", {40, 0xFF, 0xFF, 0xFF, 0x7F, 'A', 5, 0}},
        {"negative length", {40, 0xFF, 0xFF, 0xFF, 0xFF, 'A', 5, 0}},
    };
    for (const Przypadek& p : kody) {
        SCOPED_TRACE(p.Opis);
        std::string nazwa;
        uint16_t kod = 0;
        EXPECT_FALSE(CzytajKomunikatKodu(p.Dane, nazwa, kod));
    }
    const std::vector<Przypadek> polecenia = {
        {"number cut short", {43, 3, 0, 0}},
        {"key cut short", {43, 3, 0, 0, 0, 2, 0, 0, 0, 'p'}},
        {"key length missing", {43, 3, 0, 0, 0}},
    };
    for (const Przypadek& p : polecenia) {
        SCOPED_TRACE(p.Opis);
        int32_t nb = 0;
        std::string klucz;
        EXPECT_FALSE(CzytajKomunikatPolecenia(p.Dane, nb, klucz));
    }
}

// Kind 40 goes into end 1 of the named block; kind 43 to the switched-on
// automaton of block nb, in lower case.
TEST(TLBLNetworkTest, Delivery)
{
    TLBL L;
    for (int i = 0; i < 3; ++i) L.DodajBlok("X" + std::to_string(i), "", 4, false, false, "");
    const int32_t nb = L.DodajBlok("A", "", 0, true, false, "");
    const int32_t post = L.DodajBlok("P", "", 1, false, false, "");
    ASSERT_EQ(nb, 3);
    Kroki(L, 1);
    const TBLCSStan& s = Urzadzenie<TBLCS>(L, nb)->Stan();

    EXPECT_FALSE(L.OdbierzKomunikatKodu(KomunikatKodu("B", 5)));
    EXPECT_FALSE(L.OdbierzKomunikatKodu(Bajty{40, 1, 0, 0, 0, 'A', 5}));
    EXPECT_EQ(s.Ko, 0.0f);
    EXPECT_TRUE(L.OdbierzKomunikatKodu(KomunikatKodu("A", 5)));
    EXPECT_EQ(s.Ko, 0.001f);  // a train is announced
    // End 1 does not exist on a post alone: the code is dropped.
    const Bajty przed = Rekord(*Urzadzenie<TBLCO>(L, post));
    L.OdbierzKomunikatKodu(KomunikatKodu("P", 5));
    EXPECT_EQ(Rekord(*Urzadzenie<TBLCO>(L, post)), przed);

    TLBL M;
    for (int i = 0; i < 3; ++i) M.DodajBlok("X" + std::to_string(i), "", 4, false, false, "");
    M.DodajBlok("A", "", 0, true, false, "");
    M.UstawAutomat(3, 1, true);
    Kroki(M, 1);
    EXPECT_FALSE(M.OdbierzKomunikatPolecenia(KomunikatPolecenia(7, "po")));
    EXPECT_FALSE(M.OdbierzKomunikatPolecenia(Bajty{43, 3, 0, 0, 0, 2, 0, 0, 0, 'P'}));
    EXPECT_EQ(M.Blokada(3)->Automat1.Czas, 0);
    EXPECT_TRUE(M.OdbierzKomunikatPolecenia(KomunikatPolecenia(3, "PO")));
    EXPECT_EQ(M.Blokada(3)->Automat1.Czas, 4000);
    EXPECT_EQ(Urzadzenie<TBLCS>(M, 3)->Stan().Ko, 0.001f);
}

// ---- Faults ----

TEST(TLBLFaultsTest, FaultPerType)
{
    struct Przypadek {
        int32_t Typ;
        int32_t Ns;
        bool Usterka;
    };
    const std::vector<Przypadek> przypadki = {
        {0, 1, true}, {1, 1, false}, {2, 1, true}, {3, 1, true}, {3, 2, true}, {3, 3, false},
        {4, 1, true}, {5, 1, false}, {6, 1, true}, {7, 2, true}, {7, 4, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Typ * 10 + p.Ns);
        TLBL L;
        const int32_t nb = L.DodajBlok("A", "", p.Typ, false, false, "");
        L.UstawUsterke(nb, p.Ns, 0);
        EXPECT_EQ(L.FUsterka(nb), p.Usterka);
        L.UsunUsterke(nb);
        EXPECT_FALSE(L.FUsterka(nb));
    }
    TLBL L;
    const int32_t nb = L.DodajBlok("A", "", 7, false, false, "");
    L.UstawUsterke(nb, 1, 0);
    EXPECT_TRUE(Urzadzenie<TEapOds>(L, nb)->FUsterka());
}

// The line track circuit fault keeps the end from registering the train.
TEST(TLBLFaultsTest, TrackCircuitFault)
{
    TLBL L;
    const int32_t nb = L.DodajBlok("A", "", 0, false, false, "");
    L.OdbierzKod(nb, 1, 5);
    Kroki(L, 3);
    ASSERT_TRUE(L.SprMK(nb, 1));
    L.UsterkaIt(nb, 1, true);
    L.UstawStanToru1(nb, 1, Tor(true, true, false, 40));
    L.UstawIt(nb, 1, false);
    EXPECT_FALSE(Urzadzenie<TBLCS>(L, nb)->Stan().W);
    EXPECT_TRUE(L.SprMP(nb, 1));
}

// ---- Saved state ----

// Blocks of every type, a linked record, switched-on automata with running
// countdowns.
void Zbuduj(TLBL& L)
{
    L.DodajBlok("A", "B", 0, false, false, "");
    for (int32_t typ = 0; typ < 8; ++typ) L.DodajBlok("T" + std::to_string(typ), "", typ, typ % 2 == 0, false, "");
    L.DodajBlok("B", "A", 0, false, false, "");
    L.DodajBlokS("T8", "", 8, 3, 1, 1, 1, true, false, "");
    L.DodajBlokS("T9", "", 9, 2, 0, 1, 1, true, true, "");
}

TEST(TLBLStateTest, RoundTrip)
{
    TLBL L;
    Zbuduj(L);
    L.UstawAutomat(1, 1, true);
    L.UstawAutomat(2, 1, true);
    L.UstawAutomat(2, 2, true);
    L.UstawAutomat(10, 1, true);
    Kroki(L, 2);
    ASSERT_TRUE(L.PolecenieAutomatu(1, 1, "poz"));
    L.UstawStanToru2(0, 1, Tor(true, true, false, 100));
    Kroki(L, 1, 700);

    TMemoryStream s;
    L.ZapisStanu(s);
    const Bajty zapis = s.Bytes();
    ASSERT_EQ(L.BlokLiczba(), 12);
    EXPECT_EQ(L.LiczbaUrzadzen(), 11);  // the linked record has no device
    int32_t p = 0;
    EXPECT_EQ(BufReadInt(zapis, p), 11);
    // Automat1 of block 1: on, state 30, basic -1, 2300 ms to go.
    const Bajty a1(zapis.begin() + 4 + 56, zapis.begin() + 4 + 56 + 28);
    EXPECT_EQ(a1, (Bajty{1, 0, 0, 0, 30, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFC, 0x08, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         0, 0, 0, 0}));

    TLBL M;
    Zbuduj(M);
    TMemoryStream wej(zapis);
    ASSERT_TRUE(M.OdczytStanu(wej));
    EXPECT_EQ(wej.Remaining(), 0);
    TMemoryStream drugi;
    M.ZapisStanu(drugi);
    EXPECT_EQ(drugi.Bytes(), zapis);
    EXPECT_TRUE(M.Blokada(2)->Automat2.Aktywny);
    // The restored automaton carries on where the saved one stood.
    Kroki(M, 3, 1000);
    EXPECT_EQ(M.Blokada(1)->Automat1.Stan, 1);
}

TEST(TLBLStateTest, RefusedStates)
{
    TLBL L;
    Zbuduj(L);
    TMemoryStream s;
    L.ZapisStanu(s);
    const Bajty zapis = s.Bytes();

    TLBL inny;
    inny.DodajBlok("A", "", 0, false, false, "");
    TMemoryStream w1(zapis);
    try {
        inny.OdczytStanu(w1);
        ADD_FAILURE() << "no exception";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TLBL.OdczytStanu: Niezgodna liczba blokad w pliku stanu przy odczycie");
    }
    EXPECT_EQ(w1.Position(), 4);

    // Cut inside the automata.
    TLBL M;
    Zbuduj(M);
    TMemoryStream w2(Bajty(zapis.begin(), zapis.begin() + 100));
    try {
        M.OdczytStanu(w2);
        ADD_FAILURE() << "no exception";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TLBL.OdczytStanu: Błąd przy odczycie");
    }

    // A device that refuses its record: the rest is not read.
    Bajty zepsuty = zapis;
    const std::size_t tBlok = 4 + 12 * 56 + 2;  // the first TBLCS's TBlok
    for (int i = 0; i < 4; ++i) zepsuty[tBlok + i] = 0;
    TLBL N;
    Zbuduj(N);
    TMemoryStream w3(zepsuty);
    EXPECT_FALSE(N.OdczytStanu(w3));
}

// A refused state leaves every automaton and device as it was: a record cut
// short anywhere, one whose device refuses it, one too short for the count.
TEST(TLBLStateTest, ARefusedStateLeavesTheBlocksAsTheyWere)
{
    TLBL L;
    Zbuduj(L);
    L.UstawAutomat(1, 1, true);
    L.UstawAutomat(10, 1, true);
    Kroki(L, 2);
    ASSERT_TRUE(L.PolecenieAutomatu(1, 1, "poz"));
    Kroki(L, 1, 700);
    TMemoryStream s;
    L.ZapisStanu(s);
    const Bajty zapis = s.Bytes();

    TLBL M;
    Zbuduj(M);
    TMemoryStream m;
    M.ZapisStanu(m);
    const Bajty przed = m.Bytes();
    ASSERT_NE(przed, zapis);
    const auto stan = [&M] {
        TMemoryStream t;
        M.ZapisStanu(t);
        return t.Bytes();
    };
    // Cut in the count or the automata: the read error; in a device's
    // record: the device refuses it.
    for (std::size_t n = 0; n < zapis.size(); n += 13) {
        TMemoryStream w(Bajty(zapis.begin(), zapis.begin() + static_cast<std::ptrdiff_t>(n)));
        bool wczytany = true;
        try {
            wczytany = M.OdczytStanu(w);
            EXPECT_GE(n, 4u + 12 * 56) << "no exception at " << n;
        } catch (const EORVAError& e) {
            wczytany = false;
            EXPECT_LT(n, 4u + 12 * 56) << n;
            EXPECT_STREQ(e.what(), "TLBL.OdczytStanu: Błąd przy odczycie") << n;
        }
        EXPECT_FALSE(wczytany) << n;
        ASSERT_EQ(stan(), przed) << n;
    }
    Bajty zepsuty = zapis;
    const std::size_t tBlok = 4 + 12 * 56 + 2;  // the first TBLCS's TBlok
    ASSERT_GT(zepsuty.size(), tBlok + 4);
    std::fill_n(zepsuty.begin() + static_cast<std::ptrdiff_t>(tBlok), 4, uint8_t{0});
    TMemoryStream w(zepsuty);
    EXPECT_FALSE(M.OdczytStanu(w));
    EXPECT_EQ(stan(), przed);
    // The whole record is still taken afterwards.
    TMemoryStream cala(zapis);
    ASSERT_TRUE(M.OdczytStanu(cala));
    EXPECT_EQ(stan(), zapis);
}

}  // namespace

}  // namespace tlbl_state_test
