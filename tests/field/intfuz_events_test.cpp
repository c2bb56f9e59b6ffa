// The station model's notifications reach the desk's events under the
// desk's object numbers: elements that no object or several objects stand
// for are dropped; distant signals report proceed at line speed.

#include "field/intfuz.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/field/support/intfuz_support.h"

namespace intfuz_events_test {

namespace {

using intfuz_test::TPost;

// Flags become single digits, so an event's arguments read as one string in their order: plus
// false and minus true end a switch report in 01.
std::string B(bool b)
{
    return b ? "1" : "0";
}

// Each handler writes one string into log, so a test compares the whole sequence of notifications
// at once and an extra or repeated event fails it. Tests raise notifications on p.M and read
// through Zebrane what p.U delivered.
class IntfUZEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first step ends the recalculation after loading, which holds
        // the signals' notifications back.
        p.Krok();
        TIntfUZ& u = p.U;
        u.OnZmianaIt = [this](TIntfUZ* s, int32_t nz, bool w, bool q) { Zapisz(Nr("It", s, nz) + B(w) + B(q)); };
        u.OnKnZw = [this](TIntfUZ* s, int32_t nz, bool pl, bool mi) { Zapisz(Nr("KnZw", s, nz) + B(pl) + B(mi)); };
        u.OnKnWk = [this](TIntfUZ* s, int32_t nz, bool pl, bool mi) { Zapisz(Nr("KnWk", s, nz) + B(pl) + B(mi)); };
        // Four fields of the state are logged, in the order stop, proceed, line speed, 100, so
        // 0101 is proceed with the 100 flag alone.
        u.OnKnSygnSw = [this](TIntfUZ* s, int32_t nz, const TSRKStanSygSw& g) {
            Zapisz(Nr("KnSygnSw", s, nz) + B(g.Stoj) + B(g.Zezwala) + B(g.GrVMax) + B(g.GrV100));
        };
        u.OnZmianaPN = [this](TIntfUZ* s, int32_t nz, int32_t i) { Zapisz(Nr("PN", s, nz) + std::to_string(i)); };
        u.OnZmianaNN = [this](TIntfUZ* s, int32_t nz, bool w) { Zapisz(Nr("NN", s, nz) + B(w)); };
        u.OnKnSygnToP = [this](TIntfUZ* s, int32_t nz, bool a, bool b) { Zapisz(Nr("ToP", s, nz) + B(a) + B(b)); };
        u.OnKnRg = [this](TIntfUZ* s, int32_t nz, bool o, bool c) { Zapisz(Nr("Rg", s, nz) + B(o) + B(c)); };
        u.OnKnSygnDrog = [this](TIntfUZ* s, int32_t nz, bool a, bool b, bool c, bool d) {
            Zapisz(Nr("SD", s, nz) + B(a) + B(b) + B(c) + B(d));
        };
        u.OnCzujnik = [this](TIntfUZ* s, int32_t nz, float v) { Zapisz(Nr("Cz", s, nz) + std::to_string(int(v))); };
        // No argument follows here, so the text keeps the blank that Nr appends and the expected
        // string has to end in it.
        u.OnCzujnikZw = [this](TIntfUZ* s, int32_t nz) { Zapisz(Nr("CzZw", s, nz)); };
        u.OnZmianaEON = [this](TIntfUZ* s, int32_t nz, bool a, bool b, bool c, bool d) {
            Zapisz(Nr("EON", s, nz) + B(a) + B(b) + B(c) + B(d));
        };
    }

    void Zapisz(const std::string& s) { log.push_back(s); }
    // "Event nz " after checking the sender.
    std::string Nr(const char* Zdarzenie, TIntfUZ* Sender, int32_t nz) const
    {
        // The check is non-fatal: a wrong sender fails the test, yet the text is still logged and
        // the sequence can be compared.
        EXPECT_EQ(Sender, &p.U);
        return std::string(Zdarzenie) + " " + std::to_string(nz) + " ";
    }

    std::vector<std::string> Zebrane()
    {
        // The swap empties log while handing its content over, so a call returns what arrived
        // since the previous one. Ignoring the result simply discards earlier events.
        std::vector<std::string> z;
        z.swap(log);
        return z;
    }

    TPost p;
    std::vector<std::string> log;
};

TEST_F(IntfUZEvents, EveryNotificationReachesItsKindsEventWithTheObjectNumber)
{
    TIntfUZ& u = p.U;
    // Model element 3 of every kind is desk object 20 + kind; model element
    // 4 is no object's.
    for (int32_t typ : {0, 1, 2, 3, 4, 5, 6, 7, 8, 12}) u.ObjDodaj(typ, "x", "", 3, 20 + typ, {}, {});
    // Indexing follows the last ObjDodaj; -1 stands in place of a single kind because the objects
    // above are of ten kinds.
    u.ObjIndeksuj(-1);
    TSRK& m = p.M;
    // The number in an expected text is 20 plus the kind: PN and NN both read 32 because they
    // share kind 12, Cz and CzZw both read 27.
    struct {
        std::function<void(TSRK&, int32_t n)> Zglos;
        std::string Zdarzenie;
    } const przypadki[] = {
        {[](TSRK& s, int32_t n) { s.FWywolajOnZmianaIt(n, false, true); }, "It 20 01"},
        {[](TSRK& s, int32_t n) { s.FWywolajOnKnZwM(n, false, true); }, "KnZw 21 01"},
        {[](TSRK& s, int32_t n) { s.FWywolajOnKnWkM(n, true, false); }, "KnWk 22 10"},
        {[](TSRK& s, int32_t n) { s.FWywolajOnZmianaPN(n, 3); }, "PN 32 3"},
        {[](TSRK& s, int32_t n) { s.FWywolajOnZmianaNN(n, true); }, "NN 32 1"},
        {[](TSRK& s, int32_t n) { s.FWywolajOnKnSygnToP(n, true, false); }, "ToP 24 10"},
        {[](TSRK& s, int32_t n) { s.FWywolajOnKnRg(n, false, true); }, "Rg 25 01"},
        {[](TSRK& s, int32_t n) { s.FWywolajOnKnSygnDrog(n, true, true, false, true); }, "SD 26 1101"},
        {[](TSRK& s, int32_t n) { s.FWywolajOnCzujnik(n, 42.0f); }, "Cz 27 42"},
        {[](TSRK& s, int32_t n) { s.FWywolajOnCzujnikZw(n); }, "CzZw 27 "},
        {[](TSRK& s, int32_t n) { s.FWywolajOnZmianaEON(n, true, false, false, true); }, "EON 28 1001"},
    };
    for (const auto& c : przypadki) {
        c.Zglos(m, 3);
        EXPECT_EQ(Zebrane(), (std::vector<std::string>{c.Zdarzenie}));
        c.Zglos(m, 4);
        EXPECT_TRUE(Zebrane().empty()) << c.Zdarzenie << " for an element without an object";
    }
}

TEST_F(IntfUZEvents, AnElementOfSeveralObjectsReachesNoEvent)
{
    TIntfUZ& u = p.U;
    // Objects 0 and 1 both claim switch element 0, while object 2 alone holds element 1. Both
    // elements then report the same state, so the single line with number 2 shows that the drop is
    // decided per element.
    u.ObjDodaj(uzZwr, "a", "", 0, 0, {}, {});
    u.ObjDodaj(uzZwr, "b", "", 0, 1, {}, {});
    u.ObjDodaj(uzZwr, "c", "", 1, 2, {}, {});
    u.ObjIndeksuj(-1);
    p.M.FWywolajOnKnZwM(0, true, false);
    p.M.FWywolajOnKnZwM(1, true, false);
    EXPECT_EQ(Zebrane(), (std::vector<std::string>{"KnZw 2 10"}));
}

TEST_F(IntfUZEvents, ThrowingThePointsReportsTheirEndPosition)
{
    // Two numberings meet here: z is the model's index, which FZwrMinus takes, and 5 is the desk's
    // number, which ZwrMinus takes.
    const int32_t z = p.Rejestruj(uzZwr, p.M.NrZwr("Z"), "Z", 5);
    p.Krok();
    // Anything reported by the step after registration is thrown away, leaving just the throw
    // itself: first neither end position (00), then minus (01).
    Zebrane();
    p.U.ZwrMinus(5);
    p.Kroki(10);
    EXPECT_EQ(Zebrane(), (std::vector<std::string>{"KnZw 5 00", "KnZw 5 01"}));
    EXPECT_TRUE(p.M.FZwrMinus(z));
}

TEST_F(IntfUZEvents, DistantSignalsShowProceedAtLineSpeed)
{
    TSRK& m = p.M;
    const int32_t t = p.Rejestruj(uzSygnSw, m.NrSygnSw("T"), "T", 1);
    ASSERT_EQ(m.TypSygnSw(t), 31);  // a distant signal as the layout makes it
    // This state has the 100 flag but no line-speed flag, so a flag added on the way to the desk
    // turns 0101 into 0111.
    TSRKStanSygSw zezwala;
    zezwala.Zezwala = true;
    zezwala.GrV100 = true;
    TSRKStanSygSw stoj;
    stoj.Stoj = true;
    // The rows lie on both sides of the edges: 30 and 47 gain the flag, their outer neighbours 29
    // and 48 do not, and 147 does where 148 does not.
    struct {
        uint8_t Typ;
        bool Zmieniony;
    } const przypadki[] = {{31, true},  {30, true},  {47, true},  {29, false}, {48, false},
                           {130, true}, {147, true}, {148, false}, {50, false}, {1, false}};
    for (const auto& c : przypadki) {
        // Overwriting the type lets one registered signal serve every row. Nothing restores it,
        // since each test gets a fresh fixture.
        m.FSygnSw[static_cast<size_t>(t)]->Typ = c.Typ;
        m.FWywolajOnKnSygnSw(t, zezwala);
        m.FWywolajOnKnSygnSw(t, stoj);
        const std::string proceed = c.Zmieniony ? "KnSygnSw 1 0111" : "KnSygnSw 1 0101";
        EXPECT_EQ(Zebrane(), (std::vector<std::string>{proceed, "KnSygnSw 1 1000"})) << int(c.Typ);
    }
}

TEST_F(IntfUZEvents, UnassignedEventsAreSkipped)
{
    p.U.ObjDodaj(uzIt, "IA", "", 0, 0, {}, {});
    p.U.ObjIndeksuj(-1);
    // The object and its index entry exist, so the notification gets as far as the missing handler
    // and has to end there quietly.
    p.U.OnZmianaIt = nullptr;
    p.M.FWywolajOnZmianaIt(0, true, false);
    EXPECT_TRUE(Zebrane().empty());
}

TEST(IntfUZEventsLifetime, AModelThatOutlivesItsInterfaceNotifiesNobody)
{
    TPost p;
    int32_t zdarzenia = 0;
    {
        // The inner scope destroys u while the model lives on. Its handler counts in a variable
        // outside the scope, so a late call would be seen.
        TIntfUZ u;
        u.PodlaczSRK(&p.M, true);
        u.ObjDodaj(uzZwr, "Z", "", 0, 0, {}, {});
        u.ObjIndeksuj(-1);
        u.OnKnZw = [&](TIntfUZ*, int32_t, bool, bool) { ++zdarzenia; };
        p.M.FWywolajOnKnZwM(0, true, false);
        EXPECT_EQ(zdarzenia, 1);
    }
    p.M.FWywolajOnKnZwM(0, false, true);
    p.M.FWywolajOnKnRg(0, false, true);
    EXPECT_EQ(zdarzenia, 1);
}

TEST(IntfUZAttachment, TheFirstCommunicationLinkGivenIsKept)
{
    // The interface only keeps the link; two distinct addresses stand for
    // two links (never used through the pointer).
    alignas(8) unsigned char a[8] = {};
    alignas(8) unsigned char b[8] = {};
    TMKom* pierwszy = reinterpret_cast<TMKom*>(a);
    TMKom* drugi = reinterpret_cast<TMKom*>(b);
    TIntfUZ u;
    // A null link leaves the interface without one and does not count as the first: the link given
    // next is still accepted.
    u.PodlaczKom(nullptr);
    EXPECT_EQ(u.Kom(), nullptr);
    u.PodlaczKom(pierwszy);
    u.PodlaczKom(drugi);
    u.PodlaczKom(nullptr);
    EXPECT_EQ(u.Kom(), pierwszy);
}

}  // namespace

}  // namespace intfuz_events_test
