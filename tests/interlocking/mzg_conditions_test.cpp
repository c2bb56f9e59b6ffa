// Route conditions: switch positions by route kind, whether a switch can
// take a position now, passability of elements by kind and state, start and
// end conditions of signals, exclusions and switch lists.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_conditions_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

// The values must follow the order of the msygn entries in SetUp, because the tests use them
// directly as table indices.
enum : int32_t { A = 0, B = 1, C = 2 };          // signals
// Same rule for the mzw entries: inserting a switch before Z4 in the schema shifts these numbers.
enum : int32_t { Z1 = 0, Z2 = 1, Z3 = 2, Z4 = 3 };  // switches

// The tests call the route conditions one at a time instead of running a route search. They supply
// what a search would: VSzuk for the kind of route (60 for a train, -4 for shunting), the Krok
// fields for the current element, and PrzebZap for the routes already in place.
class MZGConditions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Several tests lean on single options here: "sprz=Z2" couples Z1 with Z2, "vmi=0" closes
        // the minus of Z3 to train routes, "mmi=0" closes the minus of Z4 to shunting, and "kol=1"
        // ties train routes ending at B to what B shows.
        Wczytaj(mzg, {
                         M("msygn A", {}, "p=1 m=1 kp=1 km=1 wyklspkpp=B"), M("msygn B", {}, "p=1 kp=1 km=1 kol=1"),
                         M("msygn C", {}, "p=1 kp=1 m=1 km=1 pbz=0"),
                         M("mzw Z1", {}, "it=I1 sprz=Z2"), M("mzw Z2", {}, "it=I2"), M("mzw Z3", {}, "typ=kl vmi=0"),
                         M("mzw Z4", {}, "it=I4 mmi=0"),
                         M("mtor T1", {}, "it=I5"), M("mtor T2", {}, "it=I6 knzm=1 p21=0"), M("mst X1", {}, "it=I7"),
                         M("mprzej P1", {}, "uzp12=1 uzp21=0 uzm12=0 uzm21=1"), M("muzal U1"), M("mdo D1"),
                     });
        // Z3 has no circuit, so the numbers run I1=0, I2=1, I4=2, I5=3. The tests pass circuit 0
        // for Z1 as a bare number, and this stops them early if the numbering changes.
        ASSERT_EQ(mzg.FNrIt("I5"), 3);
    }

    // The step at element n of module kind Typ, entered at end Wej.
    void Krok(const char* Nazwa, int32_t Typ, int32_t Wej)
    {
        // KrokNr is looked up from KrokModul, so the module has to be set first. Wej gives the
        // direction of travel: entering at end 1 means running 1 to 2.
        mzg.KrokModul = mzg.FNrModulu(Nazwa, Typ);
        mzg.KrokNr = mzg.FNrWTypie(mzg.KrokModul);
        mzg.KrokWej = Wej;
    }

    TMZG mzg;
};

TMZGPrzebieg Trasa(int32_t P, int32_t K, int32_t V, bool Zablokowana)
{
    TMZGPrzebieg r;
    r.SygnP = P;
    r.SygnK = K;
    r.V = V;
    // The one section must exist even in an unlocked route, since the tests go on to fill
    // Sekcje[0].
    r.Sekcje.resize(1);
    // A section state of 1 stands for locked and 0 for not locked.
    r.Sekcje[0].Stan = Zablokowana ? 1 : 0;
    return r;
}

TEST_F(MZGConditions, PositionsAllowedByRouteKind)
{
    // Plus and Minus are separate so that a row can ask for neither position, which is refused.
    struct TPrzypadek {
        int32_t V, Zw;
        bool Plus, Minus, ZakazPl, Wynik;
    };
    // Z3 and Z4 mirror each other: minus at 60 is refused for Z3 and allowed for Z4, and at -4 it
    // is the other way round. The row with ZakazPl repeats the first one and differs in that flag
    // alone, so the flag accounts for the refusal.
    const TPrzypadek przypadki[] = {
        {60, Z1, true, false, false, true},   {60, Z1, false, true, false, true},
        {60, Z3, false, true, false, false},  // minus closed to train routes
        {-4, Z3, false, true, false, true},   {-4, Z4, false, true, false, false},
        {60, Z4, false, true, false, true},   {60, Z1, true, false, true, false},
        {-4, Z1, false, false, false, false},  // no position asked
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(testing::Message() << "V " << p.V << " switch " << p.Zw << " plus " << p.Plus);
        mzg.VSzuk = p.V;
        mzg.TabZW[static_cast<size_t>(p.Zw)].ZakazPl = p.ZakazPl;
        EXPECT_EQ(mzg.FZWDozwolona(p.Zw, p.Plus, p.Minus), p.Wynik);
        // The flag belongs to the switch and not to the row, so it is cleared before the next row
        // uses the same switch.
        mzg.TabZW[static_cast<size_t>(p.Zw)].ZakazPl = false;
    }
}

TEST_F(MZGConditions, WhetherASwitchCanTakeAPositionNow)
{
    // Ustaw receives Z1, Z2 and Z3 in that order, so a row can disturb the switch it asks about or
    // its coupled partner. Plus false means that minus is asked for.
    struct TPrzypadek {
        const char* Opis;
        std::function<void(TMZGZW&, TMZGZW&, TMZGZW&)> Ustaw;
        int32_t Zw;
        bool Plus, WRejonie, Wynik;
    };
    // The default state has the switch detected in plus. An occupied or held switch may therefore
    // still be asked for plus, which needs no movement, but not for minus. Alarm, loss of
    // detection and fault 2 refuse even the position the switch already has. The same reasoning
    // reaches Z1 through Z2: with Z2 occupied in plus, the minus of Z1 fails.
    const TPrzypadek przypadki[] = {
        {"free", [](TMZGZW&, TMZGZW&, TMZGZW&) {}, Z1, false, false, true},
        {"occupied, detected plus: plus", [](TMZGZW& a, TMZGZW&, TMZGZW&) { a.Stan.It.Zaj = true; }, Z1, true, false,
         true},
        {"occupied, detected plus: minus", [](TMZGZW& a, TMZGZW&, TMZGZW&) { a.Stan.It.Zaj = true; }, Z1, false, false,
         false},
        {"minus demanded: plus fails though detected", [](TMZGZW& a, TMZGZW&, TMZGZW&) { a.Stan.ZadM = true; }, Z1,
         true, false, false},
        {"held, detected plus: minus", [](TMZGZW& a, TMZGZW&, TMZGZW&) { a.Stan.Trzym = true; }, Z1, false, false,
         false},
        {"alarm", [](TMZGZW& a, TMZGZW&, TMZGZW&) { a.Stan.Alarm = true; }, Z1, true, false, false},
        {"loss of detection", [](TMZGZW& a, TMZGZW&, TMZGZW&) { a.Stan.BrakKn = true; }, Z1, true, false, false},
        {"coupled switch alarm", [](TMZGZW&, TMZGZW& b, TMZGZW&) { b.Stan.Alarm = true; }, Z1, true, false, false},
        {"coupled switch alarm with loss of detection",
         [](TMZGZW&, TMZGZW& b, TMZGZW&) { b.Stan.Alarm = b.Stan.BrakKn = true; }, Z1, true, false, true},
        {"coupled switch occupied: its minus fails too", [](TMZGZW&, TMZGZW& b, TMZGZW&) { b.Stan.It.Zaj = true; },
         Z1, false, false, false},
        {"own fault 2", [](TMZGZW& a, TMZGZW&, TMZGZW&) { a.Stan.Aw.Aw2 = true; }, Z1, true, false, false},
        {"fault 1 is not tested", [](TMZGZW& a, TMZGZW&, TMZGZW&) { a.Stan.Aw.Aw1 = true; }, Z1, true, false, true},
        {"in an area", [](TMZGZW& a, TMZGZW&, TMZGZW&) { a.Stan.Rm = true; }, Z1, true, true, false},
        {"in an area, held there, allowed",
         [](TMZGZW& a, TMZGZW&, TMZGZW&) { a.Stan.Ln = a.Stan.TrzymRm = true; }, Z1, true, true, true},
        {"in an area, held there, not allowed",
         [](TMZGZW& a, TMZGZW&, TMZGZW&) { a.Stan.Ln = a.Stan.TrzymRm = true; }, Z1, true, false, false},
        {"a kl element stays where it is", [](TMZGZW&, TMZGZW&, TMZGZW&) {}, Z3, false, false, false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // All switches are reset, not just the one asked about, because rows also change the
        // coupled Z2.
        for (TMZGZW& z : mzg.TabZW) z.Stan = DomyslnyStanZW(false);
        p.Ustaw(mzg.TabZW[Z1], mzg.TabZW[Z2], mzg.TabZW[Z3]);
        // Minus is passed as the opposite of plus, so exactly one position is asked for in each
        // row.
        EXPECT_EQ(mzg.FZWMozliwa(p.Zw, p.Plus, !p.Plus, p.WRejonie), p.Wynik);
    }
    // There are four switches, so index 9 does not exist; the answer is a refusal.
    EXPECT_FALSE(mzg.FZWMozliwa(9, true, false, false));
    // A list: "+" asks plus, anything else minus; unknown names are skipped.
    for (TMZGZW& z : mzg.TabZW) z.Stan = DomyslnyStanZW(false);
    mzg.TabZW[Z2].Stan.It.Zaj = true;  // Z2 (coupled to Z1) stays in plus
    // Z2 is already in plus, Z4 without a sign asks for minus and is free to move, and Zx is
    // unknown and does not count against the list.
    EXPECT_TRUE(mzg.FZWListaMozliwa("Z2+,Z4,Zx-"));
    // One failing entry fails the list: Z4 can go to minus, but Z2 without a sign also asks for
    // minus and is occupied in plus.
    EXPECT_FALSE(mzg.FZWListaMozliwa("Z4-,Z2"));
    EXPECT_FALSE(mzg.FZWListaMozliwa("Z1-"));  // through its coupled switch
    // An empty list asks for nothing and so is possible.
    EXPECT_TRUE(mzg.FZWListaMozliwa(""));
}

TEST_F(MZGConditions, TrackStatesStrictAndLenient)
{
    // Ustaw gets both the interlocking and a circuit state because some rows need a global flag,
    // ZajDozw or ManBKN, as well as an occupied circuit.
    struct TPrzypadek {
        const char* Opis;
        std::function<void(TMZG&, TMZGStanIt&)> Ustaw;
        int32_t V, Wej;
        bool Lagodnie, Wynik;
    };
    const auto zaj = [](TMZG&, TMZGStanIt& s) { s.Zaj = true; };
    // Lenient checking excuses two things, and for shunting: occupation and a shunting route being
    // set. Closure, faults and a train route being set still refuse. The overlap rows depend on
    // direction: with UtwDo and K12 the track is passable when entered at end 1 and refused at end
    // 2, and NastDo with NastK21 reverses this.
    const TPrzypadek przypadki[] = {
        {"free", [](TMZG&, TMZGStanIt&) {}, 60, 1, false, true},
        {"occupied", zaj, 60, 1, false, false},
        {"occupied, accepted while held at stop", [](TMZG& m, TMZGStanIt& s) { s.Zaj = m.ZajDozw = true; }, 60, 1,
         false, true},
        {"occupied, shunting route ends there", zaj, -4, 1, true, true},
        {"occupied, lenient only for shunting", zaj, 60, 1, true, false},
        {"occupied under ManBKN", [](TMZG& m, TMZGStanIt& s) { s.Zaj = m.ManBKN = true; }, -4, 1, false, true},
        {"closed, even lenient", [](TMZG&, TMZGStanIt& s) { s.Zamk = true; }, -4, 1, true, false},
        {"faulty, even lenient", [](TMZG&, TMZGStanIt& s) { s.Aw.Aw0 = true; }, -4, 1, true, false},
        {"in a train route being set", [](TMZG&, TMZGStanIt& s) { s.NastPoc = true; }, -4, 1, true, false},
        {"in a shunting route being set, lenient", [](TMZG&, TMZGStanIt& s) { s.NastMan = true; }, -4, 1, true, true},
        {"in a shunting route being set, strict", [](TMZG&, TMZGStanIt& s) { s.NastMan = true; }, -4, 1, false,
         false},
        {"locked overlap, its direction", [](TMZG&, TMZGStanIt& s) { s.UtwDo = s.K12 = true; }, 60, 1, false, true},
        {"locked overlap, against it", [](TMZG&, TMZGStanIt& s) { s.UtwDo = s.K12 = true; }, 60, 2, false, false},
        {"overlap being set, its direction", [](TMZG&, TMZGStanIt& s) { s.NastDo = s.NastK21 = true; }, 60, 2, false,
         true},
        {"overlap being set, against it", [](TMZG&, TMZGStanIt& s) { s.NastDo = s.NastK21 = true; }, 60, 1, false,
         false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // These two flags live in the interlocking, so a row that sets one would otherwise make
        // the following occupied rows pass.
        mzg.ZajDozw = mzg.ManBKN = false;
        // The state under test is a local one handed to the check, so the stored state of T1 stays
        // as loaded. T1 just supplies the element and the entry end.
        TMZGStanIt s = DomyslnyStanIt(false);
        p.Ustaw(mzg, s);
        mzg.VSzuk = p.V;
        Krok("T1", MZGTypTor, p.Wej);
        EXPECT_EQ(mzg.FStanItWolny(s, 0, p.Lagodnie), p.Wynik);
    }
    // A track that must be free is never accepted occupied.
    TMZGStanIt s = DomyslnyStanIt(false);
    s.Zaj = true;
    mzg.VSzuk = -4;
    // Apart from the second argument, now 1 instead of 0, this is the accepted row "occupied,
    // shunting route ends there".
    EXPECT_FALSE(mzg.FStanItWolny(s, 1, true));
}

TEST_F(MZGConditions, TracksOfLockedRoutes)
{
    // A shunting route locks T1 (listed) and holds circuit I6 of T2 (not listed).
    TMZGPrzebieg man = Trasa(A, B, -4, true);
    man.Sekcje[0].Tor = {TMZG::NowyTorPrzeb(0, 1, true, false)};
    // I6 is the circuit of T2. Entering the circuit without the track separates the two questions
    // asked below: whether a track is listed in a route, and whether a circuit is held by one.
    man.Sekcje[0].It = {TMZG::NowyItPrzeb(mzg.FNrIt("I6"), 2)};
    mzg.PrzebZap = {man};
    // The element states are derived from PrzebZap, so the new route has to be evaluated before
    // FElemWolny looks at T1.
    mzg.PrzeliczStany();
    mzg.VSzuk = -4;
    Krok("T1", MZGTypTor, 1);
    EXPECT_TRUE(mzg.FTorWPrzebMan(0));
    // T2 shares the held circuit but is not in the route's track list, so it does not count as
    // part of the route.
    EXPECT_FALSE(mzg.FTorWPrzebMan(1));
    EXPECT_FALSE(mzg.FElemWolny(mzg.KrokModul, false));
    // Another circuit of the route is held unless the walk starts where it ends.
    EXPECT_FALSE(mzg.FItWolnyOdPrzeb(mzg.FNrIt("I6"), -1));
    // The route ends at B, so a walk that starts from B may use the circuit the route still holds.
    EXPECT_TRUE(mzg.FItWolnyOdPrzeb(mzg.FNrIt("I6"), mzg.FModulSygn(B)));
    // An element without a circuit, number -1, has nothing to be held.
    EXPECT_TRUE(mzg.FItWolnyOdPrzeb(-1, -1));
    // Released, it holds nothing; being set, it holds its circuits again.
    mzg.PrzebZap[0].Sekcje[0].Stan = 0;
    EXPECT_TRUE(mzg.FItWolnyOdPrzeb(mzg.FNrIt("I6"), -1));
    // The section stays unlocked here; a running setting time is enough for the route to hold its
    // circuits.
    mzg.PrzebZap[0].CzasNast = 100;
    EXPECT_FALSE(mzg.FItWolnyOdPrzeb(mzg.FNrIt("I6"), -1));
    // D circuits: of a section with TylkoD, of the overlap only without it.
    TMZGPrzebieg poc = Trasa(A, C, 60, true);
    TMZGItPrzeb d = TMZG::NowyItPrzeb(mzg.FNrIt("I5"), 1);
    d.D = true;
    poc.DrOchr.It = {d};
    poc.DrOchr.Stan = 1;
    // The same overlap circuit is found with the last argument false and missed with it true,
    // which limits the search to D circuits of sections.
    EXPECT_TRUE(mzg.FItWPrzeb(mzg.FNrIt("I5"), poc, false));
    EXPECT_FALSE(mzg.FItWPrzeb(mzg.FNrIt("I5"), poc, true));
    poc.Sekcje[0].It = {d};
    mzg.PrzebZap = {poc};
    EXPECT_FALSE(mzg.FItWolnyOdPrzebD(mzg.FNrIt("I5"), -1));
    // For D circuits the exemption is tested with A, the start signal of the route, whereas the
    // plain circuit check above exempted a walk from the end signal B.
    EXPECT_TRUE(mzg.FItWolnyOdPrzebD(mzg.FNrIt("I5"), mzg.FModulSygn(A)));
}

TEST_F(MZGConditions, ElementsByKind)
{
    struct TPrzypadek {
        const char* Opis;
        const char* Modul;
        int32_t Typ, V, Wej;
        std::function<void(TMZG&)> Ustaw;
        bool Wynik;
    };
    // P1 is operated by trains running 1 to 2 and by shunting 2 to 1, so an open crossing blocks
    // just those two combinations. For U1 the kind and direction choose a byte of Slowo1:
    // FKodUzal(1, 0, 0, 0) lets a train in at end 1 but not at end 2. A signal passed in its own
    // direction ignores the route starting there, while from behind it refuses.
    const TPrzypadek przypadki[] = {
        {"open crossing, train route operating it", "P1", MZGTypPrzej, 60, 1, [](TMZG&) {}, false},
        {"open crossing, train route not operating it", "P1", MZGTypPrzej, 60, 2, [](TMZG&) {}, true},
        {"open crossing, shunting route operating it", "P1", MZGTypPrzej, -4, 2, [](TMZG&) {}, false},
        {"closed crossing", "P1", MZGTypPrzej, 60, 1, [](TMZG& m) { m.TabPrzej[0].Stan.Zamk = true; }, true},
        {"closed but suppressed", "P1", MZGTypPrzej, 60, 1,
         [](TMZG& m) { m.TabPrzej[0].Stan.Zamk = m.TabPrzej[0].Wygas = true; }, false},
        {"dependency byte 0 for train 1-2", "U1", MZGTypUzal, 60, 1,
         [](TMZG& m) { m.TabUzal[0].Slowo1 = TMZG::FKodUzal(1, 0, 0, 0); }, true},
        {"dependency byte 1 for train 2-1", "U1", MZGTypUzal, 60, 2,
         [](TMZG& m) { m.TabUzal[0].Slowo1 = TMZG::FKodUzal(1, 0, 0, 0); }, false},
        {"dependency byte 3 for shunting 2-1", "U1", MZGTypUzal, -4, 2,
         [](TMZG& m) { m.TabUzal[0].Slowo1 = TMZG::FKodUzal(0, 0, 0, 7); }, true},
        {"faulty dependency element", "U1", MZGTypUzal, -4, 2,
         [](TMZG& m) {
             // With every bit set, the word would allow any kind and direction, so the refusal
             // must come from the fault flag set next.
             m.TabUzal[0].Slowo1 = -1;
             m.TabUzal[0].Stan.Aw.Aw2 = true;
         },
         false},
        {"overlap element in use: train route", "D1", MZGTypDo, 60, 1, [](TMZG& m) { m.TabDo[0].Stan.Utw = true; },
         true},
        {"overlap element in use: shunting route", "D1", MZGTypDo, -4, 1,
         [](TMZG& m) { m.TabDo[0].Stan.Nast = true; }, false},
        {"signal from behind, starting a locked route", "C", MZGTypSygn, -4, 2,
         [](TMZG& m) { m.TabSygn[C].Stan.UtwP = true; }, false},
        {"signal in its direction, starting a locked route", "C", MZGTypSygn, -4, 1,
         [](TMZG& m) { m.TabSygn[C].Stan.UtwP = true; }, true},
        {"signal from behind, ending a locked shunting route: shunting", "C", MZGTypSygn, -4, 2,
         [](TMZG& m) { m.TabSygn[C].Stan.UtwK = true; }, true},
        {"signal from behind, ending a locked train route: shunting", "C", MZGTypSygn, -4, 2,
         [](TMZG& m) { m.TabSygn[C].Stan.UtwK = m.TabSygn[C].Stan.UtwPoc = true; }, false},
        {"signal from behind, ending a locked route: train", "C", MZGTypSygn, 60, 2,
         [](TMZG& m) { m.TabSygn[C].Stan.UtwK = true; }, false},
        {"st element demanded the other way", "X1", MZGTypST, 60, 3, [](TMZG& m) { m.TabST[0].Stan.Zad12 = true; },
         false},
        {"st element demanded this way", "X1", MZGTypST, 60, 1, [](TMZG& m) { m.TabST[0].Stan.Zad12 = true; }, true},
        {"blocked st element lying the other way", "X1", MZGTypST, 60, 4, [](TMZG& m) { m.TabST[0].Stan.Blok = true; },
         false},
        {"switch whose circuit is occupied", "Z1", MZGTypZW, 60, 1, [](TMZG& m) { m.UstawStanIt(0, true, false); },
         false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TMZG& m = mzg;
        // Each kind of element that a row can change is put back first, since all rows share one
        // interlocking.
        for (TMZGPrzej& x : m.TabPrzej) {
            x.Stan = DomyslnyStanPrzej(false);
            x.Wygas = false;
        }
        for (TMZGUzal& x : m.TabUzal) {
            // A zero word permits nothing, so each dependency row has to grant its own byte.
            x.Slowo1 = 0;
            x.Stan = TMZGStanUzal{};
        }
        for (TMZGDo& x : m.TabDo) x.Stan = TMZGStanDo{};
        for (TMZGSygn& x : m.TabSygn) x.Stan = DomyslnyStanSygn(false);
        for (TMZGST& x : m.TabST) x.Stan = DomyslnyStanST(false);
        // Circuit 0 is I1, on which Z1 stands; the last row occupies it.
        m.UstawStanIt(0, false, false);
        p.Ustaw(m);
        m.VSzuk = p.V;
        Krok(p.Modul, p.Typ, p.Wej);
        EXPECT_EQ(m.FElemWolny(m.KrokModul, false), p.Wynik);
    }
}

TEST_F(MZGConditions, StartAndEndSignals)
{
    mzg.VSzuk = 60;
    // B has "p=1" but no "m", so it can start train routes and not shunting routes.
    EXPECT_TRUE(mzg.FSygnRodzaj(B));
    mzg.VSzuk = -4;
    EXPECT_FALSE(mzg.FSygnRodzaj(B));
    // End candidates only in their direction, by route kind.
    Krok("B", MZGTypSygn, 1);
    // Shunting is still being sought, and B accepts it as an end through "km=1". Entered at end 2,
    // the same signal is passed from behind and cannot end the route.
    EXPECT_TRUE(mzg.FSygnKonczy(B));
    Krok("B", MZGTypSygn, 2);
    EXPECT_FALSE(mzg.FSygnKonczy(B));

    mzg.VSzuk = 60;
    EXPECT_TRUE(mzg.FWarSygnP(A));
    mzg.TabSygn[A].Stan.Stop = true;
    EXPECT_FALSE(mzg.FWarSygnP(A));
    mzg.ZajDozw = true;  // set while the start signal is held at STOP
    EXPECT_TRUE(mzg.FWarSygnP(A));
    mzg.ZajDozw = false;
    mzg.TabSygn[A].Stan.Stop = false;
    // A start signal without "pbz" may not start while a train route ends there.
    mzg.TabSygn[C].Stan.UtwPoc = mzg.TabSygn[C].Stan.UtwK = true;
    // C carries both marks, UtwK and UtwPoc, of a locked train route that ends there.
    EXPECT_FALSE(mzg.FWarSygnP(C));
    mzg.VSzuk = -4;
    EXPECT_FALSE(mzg.FWarSygnP(C));  // nor a shunting route
    mzg.TabSygn[C].Stan = DomyslnyStanSygn(false);
    // The kind is still shunting, so the cleared state alone accounts for the change of answer.
    EXPECT_TRUE(mzg.FWarSygnP(C));

    // "kol": a train route ends at B only while B shows proceed, or when planning.
    mzg.VSzuk = 60;
    EXPECT_FALSE(mzg.FWarSygnK(B));
    mzg.Planowanie = true;
    EXPECT_TRUE(mzg.FWarSygnK(B));
    mzg.Planowanie = false;
    // Any non-zero speed would do for the idea of proceed; the test shows 40 and later 0 for stop.
    mzg.UstawSygnWysw(B, 40);
    EXPECT_TRUE(mzg.FWarSygnK(B));
    mzg.VSzuk = -4;
    // B is put back to 0 so that the acceptance below comes from the shunting kind and not from
    // the signal still showing proceed.
    mzg.UstawSygnWysw(B, 0);
    EXPECT_TRUE(mzg.FWarSygnK(B));
    // An end signal starting a shunting route refuses a train route.
    mzg.VSzuk = 60;
    mzg.TabSygn[C].Stan.UtwMan = mzg.TabSygn[C].Stan.UtwP = true;
    EXPECT_FALSE(mzg.FWarSygnK(C));
    mzg.TabSygn[C].Stan = DomyslnyStanSygn(false);
    EXPECT_TRUE(mzg.FWarSygnK(C));
    // The end signal now needs Z1 as well. A name without a sign asks for minus, and Z1 is
    // detected in plus, so it would have to move.
    mzg.UstawWlascSygn(C, "uzkp", "Z1");
    mzg.TabZW[Z1].Stan.Stop = true;  // cannot be thrown to minus
    EXPECT_FALSE(mzg.FWarSygnK(C));
}

// The second argument of FWyklSygn says whether the new route is a shunting one, the third whether
// it starts at the signal (true) or ends there (false). The option is written at A alone, yet the
// test expects it to work from B too.
TEST_F(MZGConditions, ExclusionsBetweenSignals)
{
    // A: "wyklspkpp=B": a train route from A is forbidden while a locked
    // train route ends at B.
    mzg.PrzebZap = {Trasa(C, B, 60, true)};
    EXPECT_TRUE(mzg.FWyklSygn(A, false, true));
    EXPECT_FALSE(mzg.FWyklSygn(A, true, true));   // a shunting route from A
    EXPECT_FALSE(mzg.FWyklSygn(A, false, false));  // a train route ending at A
    mzg.VSzuk = 60;
    // Confirms that the start condition includes the exclusion: without a conflicting route, A is
    // accepted at 60.
    EXPECT_FALSE(mzg.FWarSygnP(A));
    // Seen from the other side: a train route ending at B is forbidden while
    // a locked train route starts at A.
    mzg.PrzebZap = {Trasa(A, C, 60, true)};
    EXPECT_TRUE(mzg.FWyklSygn(B, false, false));
    EXPECT_FALSE(mzg.FWyklSygn(B, false, true));
    // The same route from A, now a shunting one, no longer excludes a train route ending at B.
    mzg.PrzebZap = {Trasa(A, C, -4, true)};
    EXPECT_FALSE(mzg.FWyklSygn(B, false, false));
    // A shunting route ending at B does not count.
    mzg.PrzebZap = {Trasa(C, B, -4, true)};
    EXPECT_FALSE(mzg.FWyklSygn(A, false, true));
}

TEST_F(MZGConditions, LoweringTheSpeed)
{
    struct TPrzypadek {
        int32_t Przed, V, Po;
    };
    // Between two positive speeds the lower one stays: 100 with 60 gives 60, 40 with 60 stays 40.
    // Zero wins over 60. A starting value of -2 gives way to a real speed, and as the new value it
    // changes nothing. The shunting mark -4 survives, so lowering cannot turn a shunting route
    // into a train route.
    const TPrzypadek przypadki[] = {{-2, 60, 60}, {100, 60, 60}, {40, 60, 40}, {60, -2, 60}, {-4, 40, -4}, {60, 0, 0}};
    for (const TPrzypadek& p : przypadki) {
        mzg.VSzuk = p.Przed;
        mzg.ObnizV(p.V);
        EXPECT_EQ(mzg.VSzuk, p.Po) << p.Przed << " lowered to " << p.V;
    }
}

}  // namespace

}  // namespace mzg_conditions_test
