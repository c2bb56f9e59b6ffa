// The line-block manager's event relay: notifications reach the published
// handler and then every listener; queries are answered by the listener that
// marks LBLObsluzono, else by the published handler; end 2 of a shared
// device is reported as the linked record's end 1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/tlbl.h"
#include "tests/field/support/block_support.h"
#include "tests/field/support/tlbl_support.h"

namespace tlbl_events_test {

namespace {

using Zdarzenia = std::vector<std::string>;

std::string Z(const char* Nazwa, int32_t nb, int32_t ns)
{
    return std::string(Nazwa) + " " + std::to_string(nb) + "," + std::to_string(ns);
}

// Arms Ko on the BLC end 1 of block nb, which asks OnSprdSKP1 once; the
// answer becomes the end's train-end condition.
bool ZapytajSKP(TLBL& L, int32_t nb)
{
    L.PrzygotujKo(nb, 1, false);
    const TBLCS* s = Urzadzenie<TBLCS>(L, nb);
    if (s) return s->Stan().WarunekSKP;
    const TBLC* c = Urzadzenie<TBLC>(L, L.Blokada(nb)->Dolaczony ? L.Blokada(nb)->Partner : nb);
    return c->Koniec(L.Blokada(nb)->Dolaczony ? 2 : 1)->Stan().WarunekSKP;
}

TEST(TLBLEventsTest, NotificationsReachTheHandlerThenEveryListener)
{
    TLBL L;
    L.DodajBlok("A", "", 0, false, false, "");
    Zdarzenia z;
    L.OnZmObwS1 = [&](TLBL* s, int32_t n, int32_t ns) {
        EXPECT_EQ(s, &L);
        z.push_back(Z("handler", n, ns));
    };
    L.DodajOnZmObwS1([&](TLBL*, int32_t n, int32_t ns) { z.push_back(Z("first", n, ns)); });
    L.DodajOnZmObwS1([&](TLBL*, int32_t n, int32_t ns) { z.push_back(Z("second", n, ns)); });
    L.DodajOnBLCZmianaPulp1([&](TLBL*, int32_t n, int32_t ns, const TBLCSStanPulp& p) {
        EXPECT_EQ(p, L.StanPulpBLC(n, ns));
        z.push_back(Z("pulp", n, ns));
    });
    Kroki(L, 1);  // the first step reports the record and the conditions
    EXPECT_EQ(z, (Zdarzenia{"handler 0,0", "first 0,0", "second 0,0", "pulp 0,1"}));
}

TEST(TLBLEventsTest, QueryAnsweredByTheListenerThatMarksIt)
{
    struct Przypadek {
        const char* Opis;
        std::vector<std::pair<bool, bool>> Sluchacze;  // answer, marks it
        int Handler;                                   // -1 none, else its answer
        bool Wynik;
        int PytanychSluchaczy;
        bool HandlerPytany;
    };
    const std::vector<Przypadek> przypadki = {
        {"nobody", {}, -1, false, 0, false},
        {"unmarked true does not count", {{true, false}}, 0, false, 1, true},
        {"unmarked true, no handler", {{true, false}}, -1, false, 1, false},
        {"second marks", {{true, false}, {false, true}, {true, true}}, 1, false, 2, false},
        {"first marks true", {{true, true}, {false, true}}, 0, true, 1, false},
        {"handler answers", {{false, false}}, 1, true, 1, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TLBL L;
        const int32_t nb = L.DodajBlok("A", "", 0, false, false, "");
        Kroki(L, 1);
        int pytani = 0;
        bool handlerPytany = false;
        for (const auto& [odp, oznacz] : p.Sluchacze)
            L.DodajOnSprdSKP1([&, odp, oznacz](TLBL*, int32_t n, int32_t ns) {
                EXPECT_EQ(n, nb);
                EXPECT_EQ(ns, 1);
                ++pytani;
                if (oznacz) LBLObsluzono = true;
                return odp;
            });
        if (p.Handler >= 0)
            L.OnSprdSKP1 = [&, h = p.Handler](TLBL*, int32_t, int32_t) {
                EXPECT_FALSE(LBLObsluzono);
                handlerPytany = true;
                return h == 1;
            };
        EXPECT_EQ(ZapytajSKP(L, nb), p.Wynik);
        EXPECT_EQ(pytani, p.PytanychSluchaczy);
        EXPECT_EQ(handlerPytany, p.HandlerPytany);
        EXPECT_FALSE(LBLObsluzono);
    }
}

// End 2 of a whole block is reported as the linked record's end 1 when the
// block has one, else as end 2 of its own record; OnZmObwS reaches both
// records.
TEST(TLBLEventsTest, EndTwoOfASharedDeviceIsTheLinkedRecordsEndOne)
{
    for (bool para : {true, false}) {
        SCOPED_TRACE(para);
        TLBL L;
        const int32_t a = L.DodajBlok("A", para ? "B" : "", para ? 0 : 2, false, false, "");
        L.DodajBlok("X", "", 4, false, false, "");
        const int32_t b = para ? L.DodajBlok("B", "A", 0, false, false, "") : -1;
        Zdarzenia z;
        L.DodajOnBLCZmianaPulp1(
            [&](TLBL*, int32_t n, int32_t ns, const TBLCSStanPulp&) { z.push_back(Z("pulp", n, ns)); });
        L.DodajOnZmObwS1([&](TLBL*, int32_t n, int32_t ns) { z.push_back(Z("obw", n, ns)); });
        L.DodajOnSprdSKP1([&](TLBL*, int32_t n, int32_t ns) {
            z.push_back(Z("skp", n, ns));
            return false;
        });
        Kroki(L, 1);
        if (para) {
            EXPECT_EQ(z, (Zdarzenia{"obw 0,0", "obw 2,0", "pulp 0,1", "obw 0,0", "obw 2,0", "pulp 2,1", "obw 1,0"}));
            z.clear();
            ZapytajSKP(L, b);
            EXPECT_EQ(z, (Zdarzenia{"skp 2,1"}));
        } else {
            EXPECT_EQ(z, (Zdarzenia{"obw 0,0", "pulp 0,1", "obw 0,0", "pulp 0,2", "obw 1,0"}));
            z.clear();
            L.PrzygotujKo(a, 2, false);
            EXPECT_EQ(z, (Zdarzenia{"skp 0,2"}));
        }
    }
}

// A switched-on automaton takes the code in place of the network: a station
// end's through Automat1, a post side 4's through Automat2.
TEST(TLBLEventsTest, CodesGoToTheNetworkOnlyWithoutAnAutomaton)
{
    TLBL L;
    const int32_t nb = L.DodajBlok("A", "", 0, false, false, "");
    const int32_t post = L.DodajBlok("P", "", 1, false, false, "");
    Zdarzenia z;
    L.OnTxLinia1 = [&](TLBL*, int32_t n, int32_t ns, uint16_t s) {
        z.push_back(Z("tx", n, ns) + ":" + std::to_string(s));
    };
    L.DodajOnTxLinia1(
        [&](TLBL*, int32_t n, int32_t ns, uint16_t s) { z.push_back(Z("sl", n, ns) + ":" + std::to_string(s)); });
    // The reset of side 3's line passes the post and leaves on side 4.
    L.ResetBlokady(nb);
    L.OdbierzKod(post, 3, 900);
    EXPECT_EQ(z, (Zdarzenia{"tx 0,0:900", "sl 0,0:900", "tx 1,4:900", "sl 1,4:900"}));
    z.clear();
    L.UstawAutomat(nb, 1, true);
    L.UstawAutomat(post, 2, true);
    L.ResetBlokady(nb);
    // Side 4's neighbour answers 901, which the post passes back to side 3.
    L.OdbierzKod(post, 3, 900);
    EXPECT_EQ(z, (Zdarzenia{"tx 1,3:901", "sl 1,3:901"}));
}

TEST(TLBLEventsTest, DirectionAndOccupation)
{
    TLBL L;
    const int32_t nb = L.DodajBlok("A", "", 2, false, false, "");
    Zdarzenia z;
    L.OnLogKier = [&](TLBL*, int32_t n, int8_t k) { z.push_back(Z("kier", n, k)); };
    L.OnLogZaj1 = [&](TLBL*, int32_t n, int32_t ns, bool zaj) { z.push_back(Z(zaj ? "zaj" : "wolny", n, ns)); };
    Kroki(L, 1);
    EXPECT_EQ(z, (Zdarzenia{"kier 0,1"}));  // end 1 holds the permission
    z.clear();
    Odjazd(L, nb);
    ASSERT_TRUE(L.Po(nb, 1, false));
    Kroki(L, 3);
    EXPECT_EQ(z, (Zdarzenia{"zaj 0,0"}));
}

// An event whose sender is not a device of the manager is dropped.
TEST(TLBLEventsTest, ForeignSenderDropped)
{
    TLBL L;
    L.DodajBlok("A", "", 0, false, false, "");
    int ile = 0;
    L.OnZmObwS1 = [&](TLBL*, int32_t, int32_t) { ++ile; };
    L.OnSprdSKP1 = [&](TLBL*, int32_t, int32_t) {
        ++ile;
        return true;
    };
    TBLCS obcy;
    obcy.Tag = 5;
    const TBLCS& u = *Urzadzenie<TBLCS>(L, 0);
    u.OnZmObwS(nullptr);
    u.OnZmObwS(&obcy);
    EXPECT_FALSE(u.OnSprdSKP1(nullptr));
    EXPECT_EQ(ile, 0);
}

}  // namespace

namespace {

// The Eac lines: end 2 mapped as for the other whole blocks; the signal
// points' aspects and the last section of a line seen from this post.
TEST(TLBLEventsTest, EacLines)
{
    for (bool para : {true, false}) {
        SCOPED_TRACE(para);
        TLBL L;
        L.DodajBlokS("A", para ? "B" : "", para ? 8 : 9, 2, 0, 1, 1, true, false, "");
        if (para) L.DodajBlokS("B", "A", 8, 2, 0, 1, 1, true, false, "");
        Zdarzenia z;
        L.DodajOnEacZmianaPulp1([&](TLBL*, int32_t n, int32_t ns, const TEacSStanPulp& p) {
            EXPECT_TRUE(p == L.StanPulpEac(n, ns));
            z.push_back(Z("pulp", n, ns));
        });
        L.DodajOnZmObwS1([&](TLBL*, int32_t n, int32_t ns) { z.push_back(Z("obw", n, ns)); });
        L.DodajOnSygP([&](TLBL*, int32_t n, int32_t p, int32_t) { z.push_back(Z("sygP", n, p)); });
        Kroki(L, 1);
        const Zdarzenia pary = {"obw 0,1", "pulp 0,1", "obw 1,1", "pulp 1,1", "sygP 0,0"};
        const Zdarzenia sam = {"obw 0,1", "pulp 0,1", "obw 0,2", "pulp 0,2", "sygP 0,0"};
        EXPECT_EQ(z, para ? pary : sam);
    }
}

TEST(TLBLEventsTest, EacLineSeenFromThePost)
{
    TLBL L;
    const int32_t nb = L.DodajBlokS("P", "", 8, 2, 0, 1, 1, true, false, "");
    Zdarzenia z;
    L.OnZmianaOit = [&](TLBL*, int32_t n, bool w) { z.push_back(Z("oit", n, w)); };
    L.OnPowtSygnal = [&](TLBL*, int32_t n, int32_t s) { z.push_back(Z("powt", n, s)); };
    L.OnSygN = [&](TLBL*, int32_t n, int32_t p, int32_t) { z.push_back(Z("sygN", n, p)); };
    L.OnTxLinia1 = [](TLBL*, int32_t, int32_t, uint16_t) {};
    Kroki(L, 1);
    z.clear();
    L.OdbierzKod(nb, 1, 31);  // the neighbour's side of the last section is occupied
    L.OdbierzKod(nb, 1, 39);
    Kroki(L, 1);
    EXPECT_EQ(z, (Zdarzenia{"oit 0,0", "powt 0,2"}));
}

}  // namespace

}  // namespace tlbl_events_test
