// Route admissibility: a route record checked against the element states,
// with the one reason logged for a refused idle route checked for setting.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/log.h"
#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_admissibility_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

// Indices into TabSygn, in the order of the msygn lines in SetUp; the two must change together.
// Being unscoped, they also serve directly as call arguments.
enum : int32_t { A = 0, B = 1, C = 2 };  // signals

// SetUp builds a small station and the route A-B over it, with each element in a state that lets
// the route pass. A test then spoils one thing and asks FPrzebWar again, so a refusal can be put
// down to that one change.
class MZGAdmissibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        Wczytaj(mzg, {
                         M("msygn A", {}, "p=1 m=1 kp=1 km=1"), M("msygn B", {}, "p=1 m=1 kp=1 km=1 kblin=L1"),
                         M("msygn C", {}, "p=1 kp=1"), M("mzw Z1", {}, "it=I1"), M("mtor T1", {}, "it=I2"),
                         M("mtor T2", {}, "it=I3"), M("mst X1", {}, "it=I4"), M("mprzej P1"), M("muzal U1"),
                         M("mblin L1"),
                     });
        // The circuits are addressed by bare numbers below, so this pins the numbering: I1 of the
        // switch is 0, I2 of track T1 is 1 and I3 of track T2 is 2.
        ASSERT_EQ(mzg.FNrIt("I2"), 1);
        // Any reading but stop will do for the line beyond signal B; a case below sets 0 to get
        // the refusal.
        mzg.UstawBLinStanSyg(0, 4);
        // With all bits set the dependency element forbids nothing; the cases refuse by leaving
        // bits of Slowo2 clear.
        mzg.TabUzal[0].Slowo2 = mzg.TabUzal[0].Slowo3 = -1;
        przeb.Nazwa = "A-B";
        przeb.SygnP = A;
        przeb.SygnK = B;
        przeb.V = 60;
        przeb.Sekcje.resize(1);
        TMZGSekcja& s = przeb.Sekcje[0];
        TMZGZWPrzeb z = TMZG::NowyZWPrzeb(0, 1, true, false);
        // The flags have to be set before z is copied into the section's list.
        z.Droga = z.Zwn = true;
        s.ZW = {z};
        s.Tor = {TMZG::NowyTorPrzeb(0, 2, true, false)};
        s.It = {TMZG::NowyItPrzeb(0, 1), TMZG::NowyItPrzeb(1, 2)};
        s.Mod = {TMZG::NowyModPrzeb(mzg.FNrModulu("P1", MZGTypPrzej), 3, true, false, false, false, false, false),
                 TMZG::NowyModPrzeb(mzg.FNrModulu("U1", MZGTypUzal), 4, true, false, false, false, false, false)};
        // The route needs the crossing closed, so it starts that way; swapping the two flags opens
        // it.
        mzg.UstawPrzej(0, true, false);
    }

    TMZG mzg;
    // Passed to FPrzebWar directly and not entered in mzg.PrzebZap, so it is not among the locked
    // routes that the exclusion check goes through.
    TMZGPrzebieg przeb;
};

TEST_F(MZGAdmissibility, RefusalsAndTheirReasons)
{
    // The four flags from Ustawianie to BezSygnalu are handed to FPrzebWar in this order.
    struct TPrzypadek {
        const char* Opis;
        std::function<void(TMZG&, TMZGPrzebieg&)> Ustaw;
        bool Ustawianie, Sygnal, Nowy, BezSygnalu;
        bool Wynik;
        const char* Powod;  // the logged reason, "" for none
    };
    const auto nic = [](TMZG&, TMZGPrzebieg&) {};
    const auto stop = [](TMZG& m, TMZGPrzebieg&) { m.UstawStopSygn(A, true); };
    // Takes the plus indication away and reports minus, while the route wants Z1 in plus.
    const auto minus = [](TMZG& m, TMZGPrzebieg&) { m.UstawKontrZW(0, false, true); };
    // An empty Powod beside a false Wynik means a silent refusal. That happens when the check is
    // not for setting or the route is already being set, and also for a missing section, an open
    // crossing and a dependency element, which are refused without an entry. The number in
    // brackets after an element is its module index: Z1 is loaded after three signals, hence [3].
    const TPrzypadek przypadki[] = {
        {"admissible", nic, true, false, false, false, true, ""},
        {"no sections", [](TMZG&, TMZGPrzebieg& r) { r.Sekcje.clear(); }, true, false, false, false, false, ""},
        {"stop", stop, true, false, false, false, false, "przez Stop"},
        {"stop, set without its signal", [](TMZG& m, TMZGPrzebieg& r) { m.UstawStopSygn(A, true); r.BezSygn = true; },
         true, false, false, false, true, ""},
        {"stop, the caller's without-signal input", stop, true, false, false, true, true, ""},
        {"stop, without signal but the signal is to clear", stop, true, true, false, true, false, "przez Stop"},
        {"stop, being set: never logged", [](TMZG& m, TMZGPrzebieg& r) { m.UstawStopSygn(A, true); r.CzasNast = 9; },
         true, false, false, false, false, ""},
        {"stop, checked for the signal only: not logged", stop, false, true, false, false, false, ""},
        {"time release running", [](TMZG&, TMZGPrzebieg& r) { r.CzasZwoln = 5; }, true, true, false, false, false,
         "przez ZCZ"},
        {"faulty start signal", [](TMZG& m, TMZGPrzebieg&) { m.TabSygn[A].Stan.Aw.Aw0 = true; }, true, false, false,
         false, false, "przez sygn. p. (StAw)"},
        {"start signal in an area", [](TMZG& m, TMZGPrzebieg&) { m.TabSygn[A].Stan.Ln = true; }, true, false, false,
         false, false, "przez sygn. p. (Rm/Lns)"},
        {"chain: the following route not locked yet", [](TMZG&, TMZGPrzebieg& r) { r.Kont = true; }, true, false,
         false, false, false, "przez kol."},
        {"chain: the following route locked",
         [](TMZG& m, TMZGPrzebieg& r) {
             // Kont ties the route to the one that starts at its end signal B, so B must be locked
             // as the start of a train route before A-B can pass.
             r.Kont = true;
             m.TabSygn[B].Stan.UtwP = m.TabSygn[B].Stan.UtwPoc = true;
         },
         true, false, false, false, true, ""},
        {"faulty end signal", [](TMZG& m, TMZGPrzebieg&) { m.TabSygn[B].Stan.Aw.Aw2 = true; }, true, false, false,
         false, false, "przez sygn. k. (StAw)"},
        {"end signal starts a locked shunting route",
         [](TMZG& m, TMZGPrzebieg&) { m.TabSygn[B].Stan.UtwP = m.TabSygn[B].Stan.UtwMan = true; }, true, false, false,
         false, false, "przez wykl. przeb."},
        {"line block beyond the end shows stop", [](TMZG& m, TMZGPrzebieg&) { m.UstawBLinStanSyg(0, 0); }, true, false,
         false, false, false, "przez BLin.MO"},
        {"own NP element off", [](TMZG&, TMZGPrzebieg& r) { r.NrNP = 0; }, true, false, false, false, false,
         "przez NP"},
        {"switch out of position", minus, true, false, false, false, false, "na Z1 [3]"},
        {"switch out of position, candidate free to move", minus, false, false, true, false, true, ""},
        {"switch out of position, candidate occupied",
         [](TMZG& m, TMZGPrzebieg&) {
             m.UstawKontrZW(0, false, true);
             // Circuit 0 is the switch's own. A free switch in the wrong position does not refuse
             // a candidate, as it can still be moved; an occupied one does.
             m.UstawStanIt(0, true, false);
         },
         false, false, true, false, false, ""},
        {"switch out of position, candidate wanted the other way",
         [](TMZG& m, TMZGPrzebieg&) {
             // Another demand already holds the switch to minus, so the candidate cannot count on
             // moving it to plus.
             m.UstawKontrZW(0, false, true);
             m.TabZW[0].Stan.ZadM = true;
         },
         false, false, true, false, false, ""},
        {"switch not held while the signal is to clear", nic, false, true, false, false, false, ""},
        {"closed track", [](TMZG& m, TMZGPrzebieg&) { m.UstawZamkTor(0, true); }, true, false, false, false, false,
         "na T1 [4]"},
        {"occupied circuit", [](TMZG& m, TMZGPrzebieg&) { m.UstawStanIt(1, true, false); }, true, false, false, false,
         false, "na odc. I2"},
        {"occupied circuit, set without its signal",
         [](TMZG& m, TMZGPrzebieg& r) {
             m.UstawStanIt(1, true, false);
             r.BezSygn = true;
         },
         true, false, false, false, true, ""},
        {"open crossing that the route operates", [](TMZG& m, TMZGPrzebieg&) { m.UstawPrzej(0, false, true); }, true,
         false, false, false, false, ""},
        {"dependency element forbids setting", [](TMZG& m, TMZGPrzebieg&) { m.TabUzal[0].Slowo2 = 0x0100; }, true,
         false, false, false, false, ""},
        {"dependency element forbids setting, a candidate alone is not asked",
         [](TMZG& m, TMZGPrzebieg&) { m.TabUzal[0].Slowo2 = 0; }, false, false, true, false, true, ""},
        {"flank signal showing proceed",
         [](TMZG& m, TMZGPrzebieg& r) {
             // SetUp gives the route no flank signals, so C has to be entered in the section
             // before its aspect matters.
             r.Sekcje[0].Sygn = {TMZG::NowySygnPrzeb(C, 5)};
             m.UstawSygnWysw(C, 40);
         },
         true, false, false, false, false, "na C [2] (OB)"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // SetUp assigns its own fields but does not clear the rest: without a fresh record,
        // CzasNast, Kont or BezSygn from an earlier case would still be set.
        przeb = TMZGPrzebieg{};
        // The framework has already called this once for the test; the repeated call loads the
        // station again, undoing what the previous case did to it.
        SetUp();
        p.Ustaw(mzg, przeb);
        // Starts as the opposite of the expected answer, so the check below fails if the call
        // inside the lambda never assigns it.
        bool wynik = !p.Wynik;
        const auto wpisy =
            mzgtest::WpisyMZG([&] { wynik = mzg.FPrzebWar(przeb, p.Ustawianie, p.Sygnal, p.Nowy, p.BezSygnalu); });
        EXPECT_EQ(wynik, p.Wynik);
        // With no reason expected the log must be empty; otherwise it must hold exactly one entry.
        // The failure message calls front() only once the list is known not to be empty.
        if (std::string(p.Powod).empty())
            EXPECT_TRUE(wpisy.empty()) << wpisy.front();
        else
            EXPECT_EQ(wpisy, std::vector<std::string>{"FPrzebWar A-B: Przerwano " + std::string(p.Powod)});
    }
}

TEST_F(MZGAdmissibility, ExclusionsByTableRoutes)
{
    TMZGPrzebieg l;
    l.Nazwa = "C-B";
    l.SygnP = C;
    l.SygnK = B;
    l.V = 60;
    l.Sekcje.resize(3);
    // The third section alone is locked. With Nr = 2 the sections at index 0 and 1 count, so this
    // one does not exclude until a lock is put on index 1.
    l.Sekcje[2].Stan = 1;
    mzg.PrzebZap = {l};
    TMZGWyklPrzeb w;
    w.Tekst = "C-B";
    w.Nr = 2;
    przeb.Wykl = {w};
    // Only under TylkoTabPrzeb, and only the first two sections count.
    EXPECT_TRUE(mzg.FPrzebWar(przeb, true, false, false, false));
    mzg.TylkoTabPrzeb = true;
    EXPECT_TRUE(mzg.FPrzebWar(przeb, true, false, false, false));
    mzg.PrzebZap[0].Sekcje[1].Stan = 1;
    const auto wpisy = mzgtest::WpisyMZG([&] { EXPECT_FALSE(mzg.FPrzebWar(przeb, true, false, false, false)); });
    EXPECT_EQ(wpisy, std::vector<std::string>{"FPrzebWar A-B: Przerwano przez wykl. z C-B"});
    // The lock is taken off again so that the refusal below can come from CzasNast alone.
    mzg.PrzebZap[0].Sekcje[1].Stan = 0;
    mzg.PrzebZap[0].CzasNast = 7;  // a named route being set always excludes
    EXPECT_FALSE(mzg.FPrzebWar(przeb, false, false, true, false));
    // Count 0: a locked overlap of the named train route excludes.
    przeb.Wykl[0].Nr = 0;
    // Cleared because a route being set excludes whatever the count is. The lock on the third
    // section stays, and the check below shows that a count of 0 ignores it.
    mzg.PrzebZap[0].CzasNast = 0;
    EXPECT_TRUE(mzg.FPrzebWar(przeb, true, false, false, false));
    mzg.PrzebZap[0].DrOchr.Stan = 1;
    EXPECT_FALSE(mzg.FPrzebWar(przeb, true, false, false, false));
}

TEST_F(MZGAdmissibility, OccupiedCircuitsOfALockedShuntingRoute)
{
    // A locked shunting route with its signal cleared: once its first circuit
    // is occupied, later occupied circuits pass; not the other way round.
    przeb.V = -4;
    przeb.Man = true;
    przeb.SygnZezw = true;
    przeb.Sekcje[0].Stan = 1;
    przeb.Sekcje[0].ZW[0].Nk = true;  // the switch is not held by this hand-built route
    przeb.Sekcje[0].Tor[0].Npt = true;
    // Adding a section may move the existing ones in memory, so the sections are reached by index
    // here and not through a kept reference.
    przeb.Sekcje.push_back(TMZGSekcja{});
    przeb.Sekcje[1].Stan = 1;
    przeb.Sekcje[1].It = {TMZG::NowyItPrzeb(2, 5)};
    // The circuit of the second section is occupied while I1, the first circuit of the first
    // section, is still free, so the route is refused.
    mzg.UstawStanIt(2, true, false);
    EXPECT_FALSE(mzg.FPrzebWar(przeb, false, true, false, false));
    // Now I1 is occupied too, and the same occupied circuit further on is accepted. Both stay
    // occupied for the last check, which differs in SygnZezw alone.
    mzg.UstawStanIt(0, true, false);
    EXPECT_TRUE(mzg.FPrzebWar(przeb, false, true, false, false));
    // Without its signal cleared the route has no such tolerance.
    przeb.SygnZezw = false;
    EXPECT_FALSE(mzg.FPrzebWar(przeb, false, true, false, false));
}

}  // namespace

}  // namespace mzg_admissibility_test
