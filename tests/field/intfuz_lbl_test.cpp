// The field interface and the line-block manager: the manager's sixteen
// events reach the desk under its line-block object numbers (a block of no
// object, or of several, reaches nobody and its queries answer false), and
// the BL operations reach the manager with the object's block number.

#include "field/intfuz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/stream.h"
#include "field/tlbl.h"
#include "tests/field/support/tlbl_support.h"

namespace intfuz_lbl_test {

namespace {

using Zdarzenia = std::vector<std::string>;

// Builds the common start of the log texts, the object number and one argument: Z("LogKier", 5,
// -1) gives "LogKier 5,-1". A bool passed as the argument becomes 0 or 1.
std::string Z(const char* Nazwa, int32_t nz, int32_t a)
{
    return std::string(Nazwa) + " " + std::to_string(nz) + "," + std::to_string(a);
}

// Gives the device of block nb as the sender its own handlers expect. They take a non-const
// pointer while the tests hold the manager as const, hence the cast. T has to be the device class
// of that block.
template <class T>
TBLUrzadzenie* Nadawca(const TLBL& L, int32_t nb)
{
    return const_cast<T*>(Urzadzenie<T>(L, nb));
}

// A BLC end, an Eap end and an Eac line seen from the post, registered as
// the desk's objects 5, 6 and 7 (end 1 in list B); block 3 is no object's,
// block 4 is two objects'.
class IntfUZLbl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The manager's line output gets an empty handler before the first block is added. After
        // PodlaczLBL the codes go to the desk, as the TxLinia1 row below expects.
        L.OnTxLinia1 = [](TLBL*, int32_t, int32_t, uint16_t) {};
        // Blocks are numbered in the order they are added. The numbers are asserted because the
        // objects below and the tests refer to the blocks by literal numbers.
        ASSERT_EQ(L.DodajBlok("B", "", 0, false, false, ""), 0);
        ASSERT_EQ(L.DodajBlok("E", "", 4, false, false, ""), 1);
        ASSERT_EQ(L.DodajBlokS("C", "", 8, 2, 0, 1, 1, true, false, ""), 2);
        ASSERT_EQ(L.DodajBlok("X", "", 0, false, false, ""), 3);
        ASSERT_EQ(L.DodajBlok("Y", "", 0, false, false, ""), 4);
        U.PodlaczLBL(&L, true);
        U.ObjDodaj(uzBlokada, "B", "", 0, 5, {}, {1});
        U.ObjDodaj(uzBlokada, "E", "", 1, 6, {}, {1});
        U.ObjDodaj(uzBlokada, "C", "", 2, 7, {}, {1});
        // Two objects claim block 4, which makes it ambiguous. If either 8 or 9 ever shows up in
        // the log, an event was delivered that should have been dropped.
        U.ObjDodaj(uzBlokada, "Y", "", 4, 8, {}, {1});
        U.ObjDodaj(uzBlokada, "Y2", "", 4, 9, {}, {1});
        U.ObjIndeksuj(-1);

        U.OnLogKier = [this](TIntfUZ* s, int32_t nz, int8_t k) { Zapisz(s, Z("LogKier", nz, k)); };
        U.OnTxLinia1 = [this](TIntfUZ* s, int32_t nz, int32_t ns, uint16_t k) {
            Zapisz(s, Z("TxLinia1", nz, ns) + ":" + std::to_string(k));
        };
        U.OnTxPods = [this](TIntfUZ* s, int32_t nz, uint16_t k) { Zapisz(s, Z("TxPods", nz, k)); };
        U.OnZmObwS1 = [this](TIntfUZ* s, int32_t nz, int32_t ns) { Zapisz(s, Z("ZmObwS1", nz, ns)); };
        U.OnLogZaj1 = [this](TIntfUZ* s, int32_t nz, int32_t ns, bool z) {
            Zapisz(s, Z("LogZaj1", nz, ns) + (z ? " zaj" : " wolny"));
        };
        // Of the whole desk record one flag is logged, the one the test sets, which is enough to
        // see that the content came through. The Eap and Eac handlers below do the same with flag
        // 26 and Stop.
        U.OnBLCZmianaPulp1 = [this](TIntfUZ* s, int32_t nz, int32_t ns, const TBLCSStanPulp& p) {
            Zapisz(s, Z("BLCZmianaPulp1", nz, ns) + (p[3] ? " 3" : ""));
        };
        U.OnEapZmianaPulp1 = [this](TIntfUZ* s, int32_t nz, int32_t ns, const TEapSStanPulp& p) {
            Zapisz(s, Z("EapZmianaPulp1", nz, ns) + (p[26] ? " 26" : ""));
        };
        U.OnEacZmianaPulp1 = [this](TIntfUZ* s, int32_t nz, int32_t ns, const TEacSStanPulp& p) {
            Zapisz(s, Z("EacZmianaPulp1", nz, ns) + (p.Stop ? " stop" : ""));
        };
        U.OnPowtSygnal = [this](TIntfUZ* s, int32_t nz, int32_t k) { Zapisz(s, Z("PowtSygnal", nz, k)); };
        U.OnSygP = [this](TIntfUZ* s, int32_t nz, int32_t n, int32_t k) {
            Zapisz(s, Z("SygP", nz, n) + ":" + std::to_string(k));
        };
        U.OnSygN = [this](TIntfUZ* s, int32_t nz, int32_t n, int32_t k) {
            Zapisz(s, Z("SygN", nz, n) + ":" + std::to_string(k));
        };
        U.OnZmianaOit = [this](TIntfUZ* s, int32_t nz, bool w) { Zapisz(s, Z("ZmianaOit", nz, w)); };
        // Makes one handler per query. The name is captured as a pointer, so it has to be a string
        // literal or something else that outlives the handler. The answer is read from odpowiedz
        // at the time of the call, so a test can change it between two calls without assigning the
        // handler again.
        const auto pytanie = [this](const char* Nazwa) {
            return [this, Nazwa](TIntfUZ* s, int32_t nz, int32_t ns) {
                Zapisz(s, Z(Nazwa, nz, ns));
                LBLObsluzono = true;  // the desk serves its blocks
                return odpowiedz;
            };
        };
        U.OnSprdSKP1 = pytanie("SprdSKP1");
        U.OnSprodSKP1 = pytanie("SprodSKP1");
        U.OnSprKo1 = pytanie("SprKo1");
        U.OnSprZwbl1 = pytanie("SprZwbl1");
    }

    void Zapisz(TIntfUZ* Sender, const std::string& s)
    {
        EXPECT_EQ(Sender, &U);
        log.push_back(s);
    }
    Zdarzenia Zebrane()
    {
        Zdarzenia z;
        // The log is handed over and left empty, so the next call sees new events only.
        z.swap(log);
        return z;
    }

    TLBL L;
    // Declared after L and therefore destroyed before it, so the manager still exists while the
    // interface goes away.
    TIntfUZ U;
    Zdarzenia log;
    bool odpowiedz = true;
};

TEST_F(IntfUZLbl, TheManagersEventsReachTheDeskUnderTheObjectNumber)
{
    // Each record has a single flag set, the one its handler prints. A record that arrives empty,
    // or is swapped for another, loses the suffix in the expected text.
    TBLCSStanPulp blc{};
    blc[3] = true;
    TEapSStanPulp eap{};
    eap[26] = true;
    TEacSStanPulp eac;
    eac.Stop = true;
    // Each device event as the device raises it; nb the block it belongs
    // to, then what the desk gets for blocks 0-2.
    struct {
        std::function<void(const TLBL&, int32_t nb)> Zglos;
        int32_t Blok;  // the kind of device: 0 BLC, 1 Eap, 2 Eac
        // The device's call carries neither object nor block number. In "TxLinia1 5,0:17" the
        // device passes just the code 17; the 5 and the 0 are added on the way up. Blocks 0, 1 and
        // 2 show as objects 5, 6 and 7.
        std::string Zdarzenie;
    } const przypadki[] = {
        {[](const TLBL& l, int32_t nb) { Urzadzenie<TBLCS>(l, nb)->OnLogKier(Nadawca<TBLCS>(l, nb), -1); }, 0,
         "LogKier 5,-1"},
        {[](const TLBL& l, int32_t nb) { Urzadzenie<TBLCS>(l, nb)->OnTxLinia(Nadawca<TBLCS>(l, nb), 17); }, 0,
         "TxLinia1 5,0:17"},
        {[](const TLBL& l, int32_t nb) { Urzadzenie<TBLCS>(l, nb)->OnTxPods(Nadawca<TBLCS>(l, nb), 12); }, 0,
         "TxPods 5,12"},
        {[](const TLBL& l, int32_t nb) { Urzadzenie<TBLCS>(l, nb)->OnZmObwS(Nadawca<TBLCS>(l, nb)); }, 0,
         "ZmObwS1 5,0"},
        {[](const TLBL& l, int32_t nb) { Urzadzenie<TBLCS>(l, nb)->OnLogZaj(Nadawca<TBLCS>(l, nb), true); }, 0,
         "LogZaj1 5,0 zaj"},
        {[&](const TLBL& l, int32_t nb) { Urzadzenie<TBLCS>(l, nb)->OnZmianaPulp1(Nadawca<TBLCS>(l, nb), blc); }, 0,
         "BLCZmianaPulp1 5,1 3"},
        {[&](const TLBL& l, int32_t nb) { Urzadzenie<TEapS>(l, nb)->OnZmianaPulp1(Nadawca<TEapS>(l, nb), eap); }, 1,
         "EapZmianaPulp1 6,1 26"},
        {[&](const TLBL& l, int32_t nb) { Urzadzenie<TEacP>(l, nb)->OnZmianaPulp1(Nadawca<TEacP>(l, nb), eac); }, 2,
         "EacZmianaPulp1 7,1 stop"},
        {[](const TLBL& l, int32_t nb) { Urzadzenie<TEacP>(l, nb)->OnPowtSygnal(Nadawca<TEacP>(l, nb), 36); }, 2,
         "PowtSygnal 7,36"},
        {[](const TLBL& l, int32_t nb) { Urzadzenie<TEacP>(l, nb)->OnSygP(Nadawca<TEacP>(l, nb), 0, 3); }, 2,
         "SygP 7,0:3"},
        {[](const TLBL& l, int32_t nb) { Urzadzenie<TEacP>(l, nb)->OnSygN(Nadawca<TEacP>(l, nb), 0, 2); }, 2,
         "SygN 7,0:2"},
        {[](const TLBL& l, int32_t nb) { Urzadzenie<TEacP>(l, nb)->OnZmianaOit(Nadawca<TEacP>(l, nb), true); }, 2,
         "ZmianaOit 7,1"},
    };
    for (const auto& c : przypadki) {
        c.Zglos(L, c.Blok);
        EXPECT_EQ(Zebrane(), Zdarzenia{c.Zdarzenie});
        // Blocks 3 and 4 were added with the same type as block 0, so only the rows for BLC
        // devices can be repeated on them; the other rows would ask for a device class these
        // blocks do not have.
        if (c.Blok == 0) {
            // The BLC blocks of no object and of two objects reach nobody.
            c.Zglos(L, 3);
            c.Zglos(L, 4);
            EXPECT_TRUE(Zebrane().empty()) << c.Zdarzenie;
        }
    }
}

TEST_F(IntfUZLbl, TheDeskAnswersTheQueriesOfItsBlocks)
{
    // The queries run the same way up as the events, but their result has to travel back down to
    // the device that asked.
    struct {
        std::function<bool(const TLBL&, int32_t nb)> Pytaj;
        int32_t Blok;
        std::string Zdarzenie;
    } const przypadki[] = {
        {[](const TLBL& l, int32_t nb) { return Urzadzenie<TBLCS>(l, nb)->OnSprdSKP1(Nadawca<TBLCS>(l, nb)); }, 0,
         "SprdSKP1 5,1"},
        {[](const TLBL& l, int32_t nb) { return Urzadzenie<TBLCS>(l, nb)->OnSprodSKP1(Nadawca<TBLCS>(l, nb)); }, 0,
         "SprodSKP1 5,1"},
        {[](const TLBL& l, int32_t nb) { return Urzadzenie<TEapS>(l, nb)->OnSprKo1(Nadawca<TEapS>(l, nb)); }, 1,
         "SprKo1 6,1"},
        {[](const TLBL& l, int32_t nb) { return Urzadzenie<TEacP>(l, nb)->OnSprZwbl1(Nadawca<TEacP>(l, nb)); }, 2,
         "SprZwbl1 7,1"},
    };
    for (const auto& c : przypadki) {
        // Both answers are tried, so neither a constant result nor an inverted one passes. The log
        // is checked each time to show that the desk was asked exactly once.
        for (bool o : {true, false}) {
            odpowiedz = o;
            EXPECT_EQ(c.Pytaj(L, c.Blok), o) << c.Zdarzenie;
            EXPECT_EQ(Zebrane(), Zdarzenia{c.Zdarzenie});
        }
        if (c.Blok == 0) {
            // With the desk ready to say yes, a false for blocks 3 and 4 can come only from the
            // query being dropped, and the empty log confirms that no handler ran.
            odpowiedz = true;
            EXPECT_FALSE(c.Pytaj(L, 3)) << c.Zdarzenie;
            EXPECT_FALSE(c.Pytaj(L, 4)) << c.Zdarzenie;
            EXPECT_TRUE(Zebrane().empty()) << c.Zdarzenie;
        }
    }
    // Without the desk's handler the query stays unanswered.
    U.OnSprdSKP1 = nullptr;
    EXPECT_FALSE(Urzadzenie<TBLCS>(L, 0)->OnSprdSKP1(Nadawca<TBLCS>(L, 0)));
}

TEST_F(IntfUZLbl, TheFirstStepOfTheBlocksReachesTheDesk)
{
    Kroki(L, 1);
    const Zdarzenia z = Zebrane();
    // Every block of an object reports its desk record (the Eap one with its
    // flags after it); blocks 3 and 4 report nothing.
    for (const char* p : {"BLCZmianaPulp1 5,1", "EapZmianaPulp1 6,1", "EacZmianaPulp1 7,1", "ZmObwS1 5,0"}) {
        // Calling rfind with position 0 tests just the beginning of the text. The flags that may
        // follow are left open, because they depend on the state the blocks start in.
        EXPECT_TRUE(std::any_of(z.begin(), z.end(), [&](const std::string& s) { return s.rfind(p, 0) == 0; })) << p;
    }
    for (const std::string& s : z) {
        // Takes the single character after the first blank as the object number. This works
        // because all the fixture's numbers have one digit; an object 10 would be read as 1.
        const std::string nz = s.substr(s.find(' ') + 1, 1);
        EXPECT_TRUE(nz == "5" || nz == "6" || nz == "7") << s;
    }
}

TEST(IntfUZLblLifetime, AManagerThatOutlivesItsInterfaceNotifiesNobody)
{
    TLBL L;
    L.DodajBlok("B", "", 0, false, false, "");
    int32_t zdarzenia = 0;
    {
        // The scope ends the interface's life before the manager's. Both handlers share one
        // counter, so the single value below covers events and queries alike.
        TIntfUZ u;
        u.PodlaczLBL(&L, true);
        u.ObjDodaj(uzBlokada, "B", "", 0, 0, {}, {1});
        u.ObjIndeksuj(-1);
        u.OnZmObwS1 = [&](TIntfUZ*, int32_t, int32_t) { ++zdarzenia; };
        u.OnSprdSKP1 = [&](TIntfUZ*, int32_t, int32_t) {
            ++zdarzenia;
            LBLObsluzono = true;
            return true;
        };
        Kroki(L, 1);
        // One step gives exactly one report of ZmObwS1 and asks no SprdSKP1 query, otherwise the
        // shared counter would be higher.
        EXPECT_EQ(zdarzenia, 1);
    }
    // The block is reset and stepped again, so the manager keeps working after the interface is
    // gone and not merely sits idle.
    L.ResetBlokady(0);
    Kroki(L, 2);
    // A query raised on the device itself has to fall back to false once nobody is there to answer
    // it, and the counter must not move.
    EXPECT_FALSE(Urzadzenie<TBLCS>(L, 0)->OnSprdSKP1(Nadawca<TBLCS>(L, 0)));
    EXPECT_EQ(zdarzenia, 1);
}

// ---- Operations ----

// The manager's saved state, every device's record included.
std::vector<uint8_t> StanMenedzera(const TLBL& L)
{
    // Comparing the saved bytes covers what the operations change inside the manager without a
    // getter for each value, including the effects of operations that return nothing.
    TMemoryStream s;
    L.ZapisStanu(s);
    return s.Bytes();
}

// Whole blocks of every family, with and without their options, so that
// ends 1 to 4 are served and the operations answer differently: BLC and
// Eap with a post, Eac lines.
void DodajBloki(TLBL& L)
{
    // Fills a manager with blocks 0 to 5. The walk addresses two managers by the same block
    // number, so both have to be filled by this one function. The third argument is the type that
    // BLTyp reports, 3 for block 0.
    L.OnTxLinia1 = [](TLBL*, int32_t, int32_t, uint16_t) {};
    L.DodajBlok("B", "", 3, false, false, "");
    L.DodajBlok("Bp", "", 2, true, false, "pozit");
    L.DodajBlok("E", "", 7, false, false, "");
    L.DodajBlok("Ep", "", 6, true, false, "ps");
    L.DodajBlokS("C", "", 9, 3, 0, 1, 1, true, false, "");
    L.DodajBlokS("Ca", "", 9, 2, 0, 1, 1, true, true, "ea");
}

// One desk operation in two forms that must agree. All rows share one signature so that they can
// be drawn at random; an operation that needs no end or no spr ignores that argument. Results
// become text so that flags, numbers and whole records compare alike.
struct TOperacja {
    const char* Nazwa;
    // Through the interface on object nz, and straight on block nb; each
    // gives its result as text (records and outputs as their flags).
    std::function<std::string(TIntfUZ&, int32_t nz, int32_t ns, bool spr)> Przez;
    std::function<std::string(TLBL&, int32_t nb, int32_t ns, bool spr)> Wprost;
    // An empty text marks an operation that returns nothing. The random walk skips such rows when
    // it checks that each operation also gave other answers.
    std::string Domyslny;  // the result without a block
};

std::string T(bool b)
{
    return b ? "1" : "0";
}
// Works for any record that can be walked as a range of bools, here the BLC and the Eap one; the
// text has one digit per flag.
template <class R>
std::string Rekord(const R& r)
{
    std::string s;
    for (bool b : r) s += T(b);
    return s;
}
// The record is nothing but flags.
std::string RekordEac(const TEacSStanPulp& r)
{
    // The struct is copied byte by byte into bools. That holds only while its members are all
    // bool: a number or padding could put a byte other than 0 or 1 into the array, and reading
    // that as bool is undefined.
    std::array<bool, sizeof(TEacSStanPulp)> b{};
    std::memcpy(b.data(), &r, sizeof r);
    return Rekord(b);
}
std::string Pusty()
{
    // Serves as the right side of the comma operator in rows for void operations: the call runs
    // first, then the row returns this empty text.
    return "";
}

// A Boolean desk operation with spr.
TOperacja Operacja(const char* Nazwa, bool (TIntfUZ::*Przez)(int32_t, int32_t, bool),
                   bool (TLBL::*Wprost)(int32_t, int32_t, bool))
{
    // Interface and manager offer these operations with the same argument list, so two member
    // pointers describe a row. The lambdas copy the pointers and stay valid in the static table.
    // Without a block the answer is false, hence "0".
    return {Nazwa, [Przez](TIntfUZ& u, int32_t nz, int32_t ns, bool spr) { return T((u.*Przez)(nz, ns, spr)); },
            [Wprost](TLBL& l, int32_t nb, int32_t ns, bool spr) { return T((l.*Wprost)(nb, ns, spr)); }, "0"};
}

const std::vector<TOperacja>& Operacje()
{
    // spr picks the line track's signal: proceed at 100 or stop.
    static const TBLStanToru tor{true, true, false, 100};
    // The two track states are static, so the rows' lambdas can name them without a capture and
    // use them for as long as the table exists.
    static const TBLStanToru stoj{false, false, false, 0};
    // Built on the first call and shared by both operation tests. The random walk picks rows by
    // position, so adding or moving a row changes the whole walk and with it which operations
    // leave their default answer.
    static const std::vector<TOperacja> o = {
        {"Typ", [](TIntfUZ& u, int32_t nz, int32_t, bool) { return std::to_string(u.BLTyp(nz)); },
         [](TLBL& l, int32_t nb, int32_t, bool) { return std::to_string(l.BlokTyp(nb)); }, "-1"},
        {"UstawStanToru1",
         [](TIntfUZ& u, int32_t nz, int32_t ns, bool spr) { return u.BLUstawStanToru1(nz, ns, spr ? tor : stoj), Pusty(); },
         [](TLBL& l, int32_t nb, int32_t ns, bool spr) { return l.UstawStanToru1(nb, ns, spr ? tor : stoj), Pusty(); }, ""},
        {"UstawStanToru2",
         [](TIntfUZ& u, int32_t nz, int32_t ns, bool spr) { return u.BLUstawStanToru2(nz, ns, spr ? tor : stoj), Pusty(); },
         [](TLBL& l, int32_t nb, int32_t ns, bool spr) { return l.UstawStanToru2(nb, ns, spr ? tor : stoj), Pusty(); }, ""},
        {"NadajFlage", [](TIntfUZ& u, int32_t nz, int32_t ns, bool spr) { return u.BLNadajFlage(nz, ns, spr), Pusty(); },
         [](TLBL& l, int32_t nb, int32_t ns, bool spr) { return l.NadajFlage(nb, ns, spr), Pusty(); }, ""},
        {"UstawIt", [](TIntfUZ& u, int32_t nz, int32_t ns, bool spr) { return u.BLUstawIt(nz, ns, spr), Pusty(); },
         [](TLBL& l, int32_t nb, int32_t ns, bool spr) { return l.UstawIt(nb, ns, spr), Pusty(); }, ""},
        {"SprMO", [](TIntfUZ& u, int32_t nz, int32_t ns, bool) { return std::to_string(u.BLSprMO(nz, ns)); },
         [](TLBL& l, int32_t nb, int32_t ns, bool) { return std::to_string(l.SprMO(nb, ns)); }, "0"},
        {"PrzekazKod",
         [](TIntfUZ& u, int32_t nz, int32_t ns, bool) { return u.BLPrzekazKod(nz, static_cast<uint16_t>(900 + ns)), Pusty(); },
         [](TLBL& l, int32_t nb, int32_t ns, bool) { return l.PrzekazKod(nb, static_cast<uint16_t>(900 + ns)), Pusty(); },
         ""},
        {"SprMP", [](TIntfUZ& u, int32_t nz, int32_t ns, bool) { return T(u.BLSprMP(nz, ns)); },
         [](TLBL& l, int32_t nb, int32_t ns, bool) { return T(l.SprMP(nb, ns)); }, "0"},
        Operacja("DKo", &TIntfUZ::BLDKo, &TLBL::DKo),
        Operacja("DPo", &TIntfUZ::BLDPo, &TLBL::DPo),
        Operacja("DSKP", &TIntfUZ::BLDSKP, &TLBL::DSKP),
        Operacja("SKP", &TIntfUZ::BLSKP, &TLBL::SKP),
        {"ZwolnienieIt1", [](TIntfUZ& u, int32_t nz, int32_t ns, bool) { return u.BLZwolnienieIt1(nz, ns), Pusty(); },
         [](TLBL& l, int32_t nb, int32_t ns, bool) { return l.ZwolnienieIt1(nb, ns), Pusty(); }, ""},
        Operacja("Wbl", &TIntfUZ::BLWbl, &TLBL::Wbl),
        Operacja("PrzygotujKo", &TIntfUZ::BLPrzygotujKo, &TLBL::PrzygotujKo),
        Operacja("OWbl", &TIntfUZ::BLOWbl, &TLBL::OWbl),
        {"StanPulpBLC", [](TIntfUZ& u, int32_t nz, int32_t ns, bool) { return Rekord(u.BLStanPulpBLC(nz, ns)); },
         [](TLBL& l, int32_t nb, int32_t ns, bool) { return Rekord(l.StanPulpBLC(nb, ns)); }, Rekord(TBLCSStanPulp{})},
        Operacja("Ko", &TIntfUZ::BLKo, &TLBL::Ko),
        {"DPoZwolnij", [](TIntfUZ& u, int32_t nz, int32_t ns, bool) { return u.BLDPoZwolnij(nz, ns), Pusty(); },
         [](TLBL& l, int32_t nb, int32_t ns, bool) { return l.DPoZwolnij(nb, ns), Pusty(); }, ""},
        Operacja("DKoOds", &TIntfUZ::BLDKoOds, &TLBL::DKoOds),
        Operacja("DSKPWcisnij", &TIntfUZ::BLDSKPWcisnij, &TLBL::DSKPWcisnij),
        Operacja("DPoz", &TIntfUZ::BLDPoz, &TLBL::DPoz),
        Operacja("Po", &TIntfUZ::BLPo, &TLBL::Po),
        Operacja("Poz", &TIntfUZ::BLPoz, &TLBL::Poz),
        Operacja("DPoImpuls", &TIntfUZ::BLDPoImpuls, &TLBL::DPoImpuls),
        {"StanPulpEap", [](TIntfUZ& u, int32_t nz, int32_t ns, bool) { return Rekord(u.BLStanPulpEap(nz, ns)); },
         [](TLBL& l, int32_t nb, int32_t ns, bool) { return Rekord(l.StanPulpEap(nb, ns)); }, Rekord(TEapSStanPulp{})},
        Operacja("DKoOdsEap", &TIntfUZ::BLDKoOdsEap, &TLBL::DKoOdsEap),
        Operacja("PozEap", &TIntfUZ::BLPozEap, &TLBL::PozEap),
        {"StanPulpEac", [](TIntfUZ& u, int32_t nz, int32_t ns, bool) { return RekordEac(u.BLStanPulpEac(nz, ns)); },
         [](TLBL& l, int32_t nb, int32_t ns, bool) { return RekordEac(l.StanPulpEac(nb, ns)); },
         RekordEac(TEacSStanPulp{})},
        Operacja("AZK", &TIntfUZ::BLAZK, &TLBL::AZK),
        {"UstawOdstep",
         [](TIntfUZ& u, int32_t nz, int32_t ns, bool spr) { return u.BLUstawOdstep(nz, ns - 1, 2, spr ? 3 : 1, 4), Pusty(); },
         [](TLBL& l, int32_t nb, int32_t ns, bool spr) { return l.UstawOdstep(nb, ns - 1, 2, spr ? 3 : 1, 4), Pusty(); },
         ""},
        {"UstawOdstep2",
         [](TIntfUZ& u, int32_t nz, int32_t ns, bool spr) { return u.BLUstawOdstep2(nz, ns - 1, 3, spr ? 2 : 1, 4), Pusty(); },
         [](TLBL& l, int32_t nb, int32_t ns, bool spr) { return l.UstawOdstep2(nb, ns - 1, 3, spr ? 2 : 1, 4), Pusty(); },
         ""},
        Operacja("PzkOdwolaj", &TIntfUZ::BLPzkOdwolaj, &TLBL::PzkOdwolaj),
        Operacja("OStop", &TIntfUZ::BLOStop, &TLBL::OStop),
        {"StanOdstepu",
         [](TIntfUZ& u, int32_t nz, int32_t ns, bool) {
             // The outputs start with different values, so the default "10" proves that without a
             // block neither is written. Sections count from 0 here while the walk draws ends from
             // 1, hence ns - 1: end 4 asks for section 3.
             bool a = true, b = false;
             u.BLStanOdstepu(nz, ns - 1, a, b);
             return T(a) + T(b);
         },
         [](TLBL& l, int32_t nb, int32_t ns, bool) {
             bool a = true, b = false;
             l.StanOdstepu(nb, ns - 1, a, b);
             return T(a) + T(b);
         },
         "10"},
        Operacja("Pzk", &TIntfUZ::BLPzk, &TLBL::Pzk),
        Operacja("Stop", &TIntfUZ::BLStop, &TLBL::Stop),
        Operacja("Zwbl", &TIntfUZ::BLZwbl, &TLBL::Zwbl),
        Operacja("Zwop", &TIntfUZ::BLZwop, &TLBL::Zwop),
    };
    return o;
}

TEST(IntfUZLblOperations, EveryOperationReachesTheManagerWithTheBlockNumber)
{
    const std::vector<TOperacja>& operacje = Operacje();
    // Guards the table's size: a row added or lost stops the test until this number is adjusted as
    // well.
    ASSERT_EQ(operacje.size(), 39u);
    // Two managers with the same blocks: one worked through the interface
    // (objects 10 + nb), one directly. A long walk of operations drawn at
    // random (fixed seed) on every block and end, asking and acting, with
    // the line tracks' signals and circuits changing, must give the same
    // answers and leave the same saved state; the walk reaches states in
    // which the operations answer other than their defaults.
    TLBL przez;
    TLBL wprost;
    DodajBloki(przez);
    DodajBloki(wprost);
    TIntfUZ u;
    // Only this manager is worked through an interface. The other one has just the empty line
    // handler from DodajBloki and is the yardstick.
    u.PodlaczLBL(&przez, true);
    // Object and block numbers differ on purpose: block 2 is object 12. An operation that passed
    // the desk's number on unconverted would miss its block and the two managers would part.
    for (int32_t nb = 0; nb < przez.BlokLiczba(); ++nb) u.ObjDodaj(uzBlokada, przez.BlokNazwa(nb), "", nb, 10 + nb, {}, {1});
    u.ObjIndeksuj(-1);
    // Counts, per row of the table, the answers that differ from the default. Without it the walk
    // could pass while both sides merely return defaults.
    std::vector<int32_t> inne(operacje.size(), 0);
    std::mt19937 los(45);
    // The generator's sequence for a seed is fixed by the C++ standard, while the library's
    // distributions may differ between implementations, so the plain remainder keeps the walk the
    // same everywhere. n has to be above zero.
    const auto wez = [&](int32_t n) { return static_cast<int32_t>(los() % static_cast<uint32_t>(n)); };
    // The walk makes 1500 steps of 40 operations, 60000 calls on either side. The draws for row,
    // block, end and spr follow in a fixed order; changing that order gives another walk.
    for (int32_t krok = 0; krok < 1500; ++krok) {
        for (int32_t i = 0; i < 40; ++i) {
            const size_t k = static_cast<size_t>(wez(static_cast<int32_t>(operacje.size())));
            const TOperacja& o = operacje[k];
            const int32_t nb = wez(przez.BlokLiczba());
            const int32_t ns = 1 + wez(4);
            const bool spr = wez(3) == 0;
            const std::string a = o.Przez(u, 10 + nb, ns, spr);
            const std::string b = o.Wprost(wprost, nb, ns, spr);
            // Stops at the first difference, because from then on the two managers may hold
            // different states and later mismatches would say nothing new.
            ASSERT_EQ(a, b) << o.Nazwa << " block " << nb << " end " << ns << " " << spr;
            if (a != o.Domyslny) ++inne[k];
        }
        // Gives 200, 400, 600, 800 or 1000, as wez(5) yields 0 to 4. It is drawn once and passed
        // to both managers, since unequal times would make them drift apart.
        const int32_t dt = 200 + 200 * wez(5);
        przez.Krok(dt, dt);
        wprost.Krok(dt, dt);
        // Compared after every step and not just at the end, so a failure names the step in which
        // an operation without a result went astray.
        ASSERT_EQ(StanMenedzera(przez), StanMenedzera(wprost)) << "step " << krok;
    }
    // Every operation with a result answered otherwise at least once, but
    // Poz: the walk never brings a BLC end idle, holding the permission,
    // with its line circuits free and latched. A miswired command shows in
    // the saved state.
    for (size_t k = 0; k < operacje.size(); ++k) {
        const TOperacja& o = operacje[k];
        if (!o.Domyslny.empty() && std::string(o.Nazwa) != "Poz") {
            EXPECT_GT(inne[k], 0) << o.Nazwa;
        }
    }
}

TEST(IntfUZLblOperations, WithoutABlockEveryOperationGivesItsDefault)
{
    TLBL l;
    DodajBloki(l);
    TIntfUZ u;
    // Object 0 names a real block and object 1 carries -1. Both are registered while no manager is
    // attached.
    u.ObjDodaj(uzBlokada, "B", "", 0, 0, {}, {1});
    u.ObjDodaj(uzBlokada, "nic", "", -1, 1, {}, {1});
    u.ObjIndeksuj(-1);
    // One step moves the blocks on from their freshly added state before the snapshot is taken.
    Kroki(l, 1);
    const std::vector<uint8_t> przed = StanMenedzera(l);
    // No manager attached yet: even object 0 has no block.
    for (const TOperacja& o : Operacje()) {
        for (bool spr : {true, false}) EXPECT_EQ(o.Przez(u, 0, 1, spr), o.Domyslny) << o.Nazwa;
    }
    // The manager arrives after the objects were added and indexed, and neither is repeated:
    // object 0 finds its block from now on, as the last line shows.
    u.PodlaczLBL(&l, false);
    // Object 1 has no block, object 2 does not exist.
    for (const TOperacja& o : Operacje()) {
        // The three numbers cover an object without a block, a number past the last object and a
        // negative one.
        for (int32_t nz : {1, 2, -1}) {
            for (bool spr : {true, false}) EXPECT_EQ(o.Przez(u, nz, 1, spr), o.Domyslny) << o.Nazwa << " " << nz;
        }
    }
    // Operations that return nothing have no answer to check, so the unchanged saved state is what
    // shows that none of them fell through to a real block.
    EXPECT_EQ(StanMenedzera(l), przed);
    // The counter-check: 3 is the type DodajBloki gave to block 0, so the defaults above came from
    // the object numbers and not from a manager that was never reached.
    EXPECT_EQ(u.BLTyp(0), 3);
}

}  // namespace

}  // namespace intfuz_lbl_test
