// The dependency evaluator: derived states of every element kind from
// hand-built routes in PrzebZap, one table row per rule.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_evaluator_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

// Indices of the fixture's elements.
enum : int32_t { S1 = 0, S2 = 1, S3 = 2 };   // signals
// Z3 comes third in the schema without a name here; the areas row reaches it as TabZW[2].
enum : int32_t { Z1 = 0, Z2 = 1 };           // switches
// Both tracks stand on circuit I2. The rows use this to tell effects that follow the circuit from
// those that follow the listed track.
enum : int32_t { T1 = 0, T2 = 1 };           // tracks
// The numbers come from the reader and not from the names: I5 belongs to switch Z2, so it is 1 and
// precedes I2.
enum : int32_t { I1 = 0, I5 = 1, I2 = 2, I3 = 3 };  // track circuits: switches' first

// Tests write routes straight into PrzebZap, run the evaluation and read the derived states, so no
// route has to be searched for or set. Fields that are inputs, such as occupation and detection,
// are set on the elements.
class MZGEvaluator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Some entries are deliberately irregular: R1 lists the unknown signal S3x and a position
        // linked to the missing area R9, and the "ln" list of Z3 names S1 twice. The areas row
        // checks how each is treated.
        Wczytaj(mzg, {
                         M("msygn S1", {}, "p=1"), M("msygn S2", {}, "kp=1 kblin=B1"), M("msygn S3"),
                         M("mzw Z1", {}, "it=I1 sprz=Z2"), M("mzw Z2", {}, "it=I5"),
                         M("mtor T1", {}, "it=I2"), M("mtor T2", {}, "it=I2"), M("mst X1", {}, "it=I3"),
                         M("mprzej P1", {}, "uzp12=1 uzm21=1"), M("muzal U1", {}, "zb12p=1"), M("mwar W1"),
                         M("mdo D1"), M("msekc G1"), M("mblin B1"),
                         M("muzal R1", {}, "rm=Z1,I2,S3,S3x rmob=Z2+|R9"), M("mzw Z3", {}, "ln=Z3,S1,S1"),
                     });
        // Guards the circuit constants: if the numbering changes, the fixture stops here instead
        // of letting rows occupy the wrong element.
        ASSERT_EQ(mzg.FNazwaIt(I2), "I2");
        mzg.TabSygn[S1].NrBLinWj = 0;  // found by the line-block walk in a real schema
        // The first evaluation may itself mark changes. Running it here and then clearing the
        // flags means that a flag seen later comes from the test's own steps.
        mzg.PrzeliczStany();
        KasujZmiany();
    }

    // The flags have to be cleared by hand before a test can claim that an evaluation changed
    // nothing. Every kind of element is covered; a new kind with a Zmiana flag belongs here too.
    void KasujZmiany()
    {
        for (auto& e : mzg.TabSygn) e.Zmiana = false;
        for (auto& e : mzg.TabZW) e.Zmiana = false;
        for (auto& e : mzg.TabTor) e.Zmiana = false;
        for (auto& e : mzg.TabST) e.Zmiana = false;
        for (auto& e : mzg.TabPrzej) e.Zmiana = false;
        for (auto& e : mzg.TabUzal) e.Zmiana = false;
        for (auto& e : mzg.TabWar) e.Zmiana = false;
        for (auto& e : mzg.TabDo) e.Zmiana = false;
        for (auto& e : mzg.TabSekc) e.Zmiana = false;
        for (auto& e : mzg.TabBLin) e.Zmiana = false;
    }

    int32_t Mod(const char* Nazwa, int32_t Typ) const { return mzg.FNrModulu(Nazwa, Typ); }

    TMZG mzg;
};

// Route helpers: a section locked or not, with its element entries.
TMZGSekcja Sekcja(bool Zablokowana)
{
    // Everything but the lock state keeps its default, and callers add just the entries their rule
    // concerns.
    TMZGSekcja s;
    s.Stan = Zablokowana ? 1 : 0;
    return s;
}

// Builds a switch entry entered at end 1, asking for one position. The options are found by
// substring, so a new option whose name contains "ob", "us", "kn" or another existing one would
// switch on both. Without "droga" the switch is not on the running path, as with the flank switch
// entered with "ob".
TMZGZWPrzeb Zw(int32_t z, bool Plus, const char* Opcje = "droga")
{
    TMZGZWPrzeb e = TMZG::NowyZWPrzeb(z, 1, Plus, !Plus);
    const std::string o = Opcje;
    e.Droga = o.find("droga") != std::string::npos;
    e.Ob = o.find("ob") != std::string::npos;
    e.Us = o.find("us") != std::string::npos;
    e.Nk = o.find("nk") != std::string::npos;
    e.Kn = o.find("kn") != std::string::npos;
    e.Zwn = o.find("zwn") != std::string::npos;
    e.Zwz = o.find("zwz") != std::string::npos;
    return e;
}

TMZGPrzebieg Trasa(int32_t P, int32_t K, int32_t V, std::vector<TMZGSekcja> Sekcje)
{
    TMZGPrzebieg r;
    r.SygnP = P;
    r.SygnK = K;
    r.V = V;
    // The sections are taken by value and moved in, so the route owns them; later changes to a
    // caller's section do not reach it.
    r.Sekcje = std::move(Sekcje);
    return r;
}

TEST_F(MZGEvaluator, NothingLockedLeavesEveryDerivedFieldClear)
{
    // Occupation and Zer are inputs, like the detection fields set next. An evaluation with no
    // routes must leave them alone while clearing what it derives.
    mzg.UstawStanIt(I1, true, true);
    mzg.TabZW[Z1].Stan.KnM = true;
    mzg.TabZW[Z1].Stan.KnP = false;
    mzg.TabSygn[S1].Stan.Stop = true;
    mzg.PrzeliczStany();
    const TMZGStanZW& z = mzg.TabZW[Z1].Stan;
    EXPECT_TRUE(z.It.Zaj && z.It.Zer && z.KnM);  // inputs kept
    EXPECT_FALSE(z.KnP);
    EXPECT_TRUE(mzg.TabSygn[S1].Stan.Stop);
    TMZGStanIt wolny = DomyslnyStanIt(false);
    wolny.Zaj = wolny.Zer = true;
    // Comparing the whole circuit state against a default with just the two inputs set catches any
    // derived field left over, including ones not named here.
    EXPECT_EQ(z.It, wolny);
    EXPECT_FALSE(z.Trzym || z.ZadP || z.ZadM || z.Rm || z.Ln || z.SprzTrzym);
    // With no route through it, the element has no start signal, which is stored as -1.
    EXPECT_EQ(mzg.TabUzal[0].Stan.SygnModul, -1);
    EXPECT_EQ(mzg.TabSygn[S2].Stan, DomyslnyStanSygn(false));
    EXPECT_EQ(mzg.TabDo[0].Stan, TMZGStanDo{});
    EXPECT_EQ(mzg.TabPrzej[0].Stan, DomyslnyStanPrzej(false));
}

TEST_F(MZGEvaluator, RulesForSwitchesTracksAndStElements)
{
    // Trasy fills an empty route table and Sprawdz looks at the result; the evaluation happens
    // between the two, in the loop below.
    struct TPrzypadek {
        const char* Opis;
        std::function<void(TMZGTablicaPrzeb&)> Trasy;
        std::function<void(const TMZG&)> Sprawdz;
    };
    // Each row isolates one rule. Two things in a route matter throughout: a section with Stan 1
    // gives the locked marks, and a non-zero CzasNast gives the marks of a route being set. Both
    // can apply to the same entry.
    const TPrzypadek przypadki[] = {
        {"running path of a locked train section: locked and held; the coupled switch is held too",
         [](TMZGTablicaPrzeb& t) {
             TMZGSekcja s = Sekcja(true);
             s.ZW = {Zw(Z1, true, "droga zwn")};
             t.push_back(Trasa(S1, S2, 60, {s}));
         },
         [](const TMZG& m) {
             const TMZGStanZW& z = m.TabZW[Z1].Stan;
             EXPECT_TRUE(z.It.UtwPoc && z.It.Utw && z.TrzymDroga && z.Trzym && z.It.K12);
             EXPECT_FALSE(z.It.UtwMan || z.It.K21 || z.TrzymOb || z.ZadP);
             EXPECT_TRUE(m.TabZW[Z2].Stan.SprzTrzym);
             // Coupling passes on SprzTrzym alone. If the partner also received Trzym, a hold
             // would look as if a route had asked for it.
             EXPECT_FALSE(m.TabZW[Z2].Stan.Trzym);
         }},
        {"shunting route, time release running",
         [](TMZGTablicaPrzeb& t) {
             TMZGSekcja s = Sekcja(true);
             s.ZW = {Zw(Z1, false, "droga zwz")};
             t.push_back(Trasa(S1, S2, -4, {s}));
             // A running release time shows on the switch as ZwCzas, while the section still
             // counts as locked.
             t.back().CzasZwoln = 5000;
         },
         [](const TMZG& m) {
             const TMZGStanZW& z = m.TabZW[Z1].Stan;
             EXPECT_TRUE(z.It.UtwMan && z.It.ZwCzas && z.It.K21 && z.It.Utw);
             EXPECT_FALSE(z.It.UtwPoc);
         }},
        {"\"us\" does not lock, but counts while the route is set",
         [](TMZGTablicaPrzeb& t) {
             TMZGSekcja s = Sekcja(true);
             s.ZW = {Zw(Z1, false, "droga us")};
             t.push_back(Trasa(S1, S2, 60, {s}));
             // The section is locked and the route is also being set. That lets one row show both
             // halves: no lock marks, but minus demanded and NastPoc present.
             t.back().CzasNast = 30000;
         },
         [](const TMZG& m) {
             const TMZGStanZW& z = m.TabZW[Z1].Stan;
             EXPECT_FALSE(z.It.Utw || z.Trzym);
             EXPECT_TRUE(z.ZadM && z.It.NastPoc);
         }},
        {"\"nk\" locks without holding and is ignored while the route is set",
         [](TMZGTablicaPrzeb& t) {
             TMZGSekcja s = Sekcja(true);
             s.ZW = {Zw(Z1, true, "droga nk")};
             t.push_back(Trasa(S1, S2, 60, {s}));
             t.back().CzasNast = -1;
         },
         [](const TMZG& m) {
             const TMZGStanZW& z = m.TabZW[Z1].Stan;
             EXPECT_TRUE(z.It.UtwPoc);
             // The route is marked as being set, so the missing ZadP and NastPoc come from "nk"
             // itself.
             EXPECT_FALSE(z.TrzymDroga || z.Trzym || z.ZadP || z.It.NastPoc);
         }},
        {"\"kn\" locks without holding and counts while the route is set",
         [](TMZGTablicaPrzeb& t) {
             TMZGSekcja s = Sekcja(true);
             s.ZW = {Zw(Z1, true, "droga kn")};
             t.push_back(Trasa(S1, S2, 60, {s}));
             t.back().CzasNast = 1;
         },
         [](const TMZG& m) {
             const TMZGStanZW& z = m.TabZW[Z1].Stan;
             // Compared with "nk", the entry still locks without holding, but its position is now
             // demanded while the route is set.
             EXPECT_TRUE(z.It.UtwPoc && z.ZadP && z.It.NastPoc);
             EXPECT_FALSE(z.TrzymDroga || z.Trzym);
         }},
        {"minus, then plus: neither is required",
         [](TMZGTablicaPrzeb& t) {
             // The opposing demands come from two different routes, so the order of PrzebZap
             // decides. Minus sets ZadM; the plus that follows finds it, clears it and does not
             // set ZadP.
             for (const bool plus : {false, true}) {
                 TMZGSekcja s = Sekcja(false);
                 s.ZW = {Zw(Z1, plus)};
                 t.push_back(Trasa(S1, S2, 60, {s}));
                 t.back().CzasNast = 30000;
             }
         },
         [](const TMZG& m) { EXPECT_FALSE(m.TabZW[Z1].Stan.ZadP || m.TabZW[Z1].Stan.ZadM); }},
        {"plus, then minus: minus",
         [](TMZGTablicaPrzeb& t) {
             TMZGSekcja s = Sekcja(false);
             // Here the order is reversed within one section. A later minus replaces an earlier
             // plus outright, so the rule is not symmetrical.
             s.ZW = {Zw(Z1, true), Zw(Z1, false)};
             t.push_back(Trasa(S1, S2, 60, {s}));
             t.back().CzasNast = 30000;
         },
         [](const TMZG& m) {
             EXPECT_FALSE(m.TabZW[Z1].Stan.ZadP);
             EXPECT_TRUE(m.TabZW[Z1].Stan.ZadM);
         }},
        {"minus, plus, plus: plus again",
         [](TMZGTablicaPrzeb& t) {
             TMZGSekcja s = Sekcja(false);
             // Traced through: minus sets ZadM, the first plus cancels it and leaves neither, and
             // the second plus, from the overlap, finds nothing to cancel and sets ZadP. The
             // overlap therefore has to be taken after the sections.
             s.ZW = {Zw(Z1, false), Zw(Z1, true)};
             t.push_back(Trasa(S1, S2, 60, {s}));
             t.back().CzasNast = 30000;
             TMZGSekcja d;
             d.ZW = {Zw(Z1, true)};
             t.back().DrOchr = d;
         },
         [](const TMZG& m) {
             EXPECT_TRUE(m.TabZW[Z1].Stan.ZadP);
             EXPECT_FALSE(m.TabZW[Z1].Stan.ZadM);
             EXPECT_TRUE(m.TabZW[Z1].Stan.It.NastDo);
         }},
        {"flank switch of a locked section; overlap switch of a locked overlap held at end",
         [](TMZGTablicaPrzeb& t) {
             TMZGSekcja s = Sekcja(false);
             // Without "droga" the entry is flank protection only: the switch is held but not
             // locked as part of the path.
             s.ZW = {Zw(Z1, true, "ob")};
             TMZGSekcja d = Sekcja(true);
             d.ZW = {Zw(Z2, true, "droga zwn")};
             TMZGPrzebieg r = Trasa(S1, S2, 60, {s});
             r.DrOchr = d;
             // The time on the overlap is what shows as DoTrzym on Z2.
             r.CzasDo = 20000;
             t.push_back(r);
             // The route was copied into the table with this section unlocked, so the lock has to
             // be set on the copy.
             t.back().Sekcje[0].Stan = 1;
         },
         [](const TMZG& m) {
             const TMZGStanZW& z1 = m.TabZW[Z1].Stan;
             EXPECT_TRUE(z1.TrzymOb && z1.Trzym);
             EXPECT_FALSE(z1.It.Utw || z1.TrzymDroga);
             const TMZGStanZW& z2 = m.TabZW[Z2].Stan;
             EXPECT_TRUE(z2.It.UtwDo && z2.It.Utw && z2.It.DoTrzym && z2.TrzymDo && z2.It.K12);
             EXPECT_FALSE(z2.It.UtwPoc);
             // The coupling is written on Z1 alone, yet it acts in both directions: in the first
             // row the hold passed from Z1 to Z2, here it passes back.
             EXPECT_TRUE(m.TabZW[Z1].Stan.SprzTrzym);  // Z2, its partner, is held
         }},
        {"a circuit in a locked section marks every element on it; being set marks listed ones only",
         [](TMZGTablicaPrzeb& t) {
             TMZGSekcja s = Sekcja(true);
             // The section names circuits and no elements. Z1 and X1 are reached because they
             // stand on I1 and I3.
             s.It = {TMZG::NowyItPrzeb(I1, 1), TMZG::NowyItPrzeb(I3, 2)};
             TMZGSekcja n = Sekcja(false);
             n.It = {TMZG::NowyItPrzeb(I2, 1)};
             // T1 is listed as a track and T2 is not, although both stand on I2, which this
             // section names.
             n.Tor = {TMZG::NowyTorPrzeb(T1, 2, true, false)};
             t.push_back(Trasa(S1, S2, 60, {s, n}));
             t.back().CzasNast = 5;
         },
         [](const TMZG& m) {
             EXPECT_TRUE(m.TabZW[Z1].Stan.It.ItUtw);
             // A locked circuit marks the switch on it but does not lock the switch itself.
             EXPECT_FALSE(m.TabZW[Z1].Stan.It.Utw);
             EXPECT_TRUE(m.TabST[0].Stan.It.ItUtw);
             EXPECT_TRUE(m.TabTor[T1].Stan.It.ItNast && m.TabTor[T1].Stan.It.NastK12);
             // For a route being set, the circuit alone is not enough: T2 would have to be listed
             // like T1.
             EXPECT_FALSE(m.TabTor[T2].Stan.It.ItNast);  // same circuit, not listed
             EXPECT_FALSE(m.TabZW[Z1].Stan.It.ItNast);
         }},
        {"a final track (\"npt\") gives its direction and circuit, not a lock",
         [](TMZGTablicaPrzeb& t) {
             TMZGSekcja s = Sekcja(true);
             TMZGTorPrzeb e = TMZG::NowyTorPrzeb(T1, 1, false, true);
             // T1 and T2 differ in this flag and in direction, and both lie in the same locked
             // section, so T2 serves as the control for what T1 must not receive.
             e.Npt = true;
             s.Tor = {e, TMZG::NowyTorPrzeb(T2, 2, true, false)};
             // The circuit entry is what gives T1 its ItUtw mark; the track entry with Npt
             // contributes the direction.
             s.It = {TMZG::NowyItPrzeb(I2, 3)};
             t.push_back(Trasa(S1, S2, -4, {s}));
             t.back().CzasZwoln = 7;
         },
         [](const TMZG& m) {
             const TMZGStanIt& a = m.TabTor[T1].Stan.It;
             EXPECT_TRUE(a.K21 && a.ItUtw);
             EXPECT_FALSE(a.UtwMan || a.UtwPoc || a.ZwCzas || a.Utw);
             EXPECT_TRUE(m.TabTor[T2].Stan.It.UtwMan && m.TabTor[T2].Stan.It.K12 && m.TabTor[T2].Stan.It.ZwCzas);
         }},
        {"st element: locked, overlap and required ends",
         [](TMZGTablicaPrzeb& t) {
             TMZGSekcja s = Sekcja(true);
             TMZGSTPrzeb e = TMZG::NowySTPrzeb(0, 1);
             e.KA = e.Tor34 = true;
             s.ST = {e};
             t.push_back(Trasa(S1, S2, 60, {s}));
             t.back().CzasNast = 9;
             TMZGSekcja d = Sekcja(true);
             TMZGSTPrzeb o = TMZG::NowySTPrzeb(0, 2);
             // The overlap asks for ends 1-2 while the section asked for 3-4. Only the section's
             // demand is expected to appear, so Zad34 is set and Zad12 stays clear.
             o.KB = o.Tor12 = true;
             d.ST = {o};
             t.back().DrOchr = d;
         },
         [](const TMZG& m) {
             const TMZGStanST& x = m.TabST[0].Stan;
             // The element is used twice, and the marks add up: K12 comes from one entry and K21
             // from the other.
             EXPECT_TRUE(x.It.UtwPoc && x.It.UtwDo && x.It.K12 && x.It.K21 && x.It.NastDo && x.It.NastK12 &&
                         x.It.NastK21 && x.Zad34);
             EXPECT_FALSE(x.Zad12);  // the overlap asks for no ends
         }},
        {"areas: switch, circuit and signal listed once; a position linked to a missing area holds",
         [](TMZGTablicaPrzeb&) {},
         [](const TMZG& m) {
             EXPECT_TRUE(m.TabZW[Z1].Stan.Rm);
             EXPECT_FALSE(m.TabZW[Z1].Stan.Ln);
             // The area lists circuit I2 and not the tracks, so both tracks on it are marked.
             EXPECT_TRUE(m.TabTor[T1].Stan.It.Rm && m.TabTor[T2].Stan.It.Rm);
             EXPECT_TRUE(m.TabSygn[S3].Stan.Rm);
             // R1 requires "Z2+" with a link to R9. No area of that name exists, and the
             // requirement holds Z2 all the same.
             EXPECT_TRUE(m.TabZW[Z2].Stan.TrzymRm && m.TabZW[Z2].Stan.Trzym);
             EXPECT_TRUE(m.TabZW[Z1].Stan.SprzTrzym);
             EXPECT_TRUE(m.TabZW[2].Stan.Ln);
             EXPECT_FALSE(m.TabSygn[S1].Stan.Ln);  // listed twice: not listed
         }},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // Routes are cleared, but element states are not: each evaluation derives them anew, and a
        // row would fail if something from the row before survived.
        mzg.PrzebZap.clear();
        // Areas are switched on for the row whose description begins with "areas" and off for the
        // rest. Rewording that description would silently leave its area off and break its checks.
        for (TMZGRejonMan& a : mzg.TabRejonMan) a.Wl = std::string(p.Opis).rfind("areas", 0) == 0;
        p.Trasy(mzg.PrzebZap);
        mzg.PrzeliczStany();
        p.Sprawdz(mzg);
    }
}

TEST_F(MZGEvaluator, SignalsOverlapAndSectionElements)
{
    // A: first section locked, last not: start marked, end not.
    TMZGPrzebieg a = Trasa(S1, S2, 60, {Sekcja(true), Sekcja(false)});
    // The group and the running release time show at the start signal as Grupa and ZwCzasP.
    a.Grupa = 2;
    a.CzasZwoln = 100;
    mzg.PrzebZap = {a};
    mzg.PrzeliczStany();
    EXPECT_TRUE(mzg.TabSygn[S1].Stan.UtwP && mzg.TabSygn[S1].Stan.UtwPoc && mzg.TabSygn[S1].Stan.Grupa &&
                mzg.TabSygn[S1].Stan.ZwCzasP);
    // The start signal follows the first section and the end signal the last, so the unlocked last
    // section leaves S2 free, release mark included.
    EXPECT_FALSE(mzg.TabSygn[S2].Stan.UtwK || mzg.TabSygn[S2].Stan.ZwCzasK);

    // B: only the overlap locked, its hold running: the end signal and the
    // overlap element are locked, the start signal is not.
    TMZGPrzebieg b = Trasa(S1, S2, 60, {Sekcja(false)});
    b.DrOchr = Sekcja(true);
    b.DrOchr.Do = 0;
    b.DrOchr.Sygn = {TMZG::NowySygnPrzeb(S3, 1)};
    // The overlap's hold time shows at the end signal as DoTrzym.
    b.CzasDo = 1000;
    mzg.PrzebZap = {b};
    mzg.PrzeliczStany();
    EXPECT_FALSE(mzg.TabSygn[S1].Stan.UtwP || mzg.TabSygn[S1].Stan.UtwPoc);
    EXPECT_TRUE(mzg.TabSygn[S2].Stan.UtwK && mzg.TabSygn[S2].Stan.UtwPoc && mzg.TabSygn[S2].Stan.DoTrzym);
    EXPECT_TRUE(mzg.TabSygn[S3].Stan.WPrzeb);
    // The expected value is a positional list, so reordering the fields of TMZGStanDo changes what
    // this compares; the same goes for the sekc and war states below.
    EXPECT_EQ(mzg.TabDo[0].Stan, (TMZGStanDo{false, true, false, true, 0}));

    // C: no sections: never locked at its signals, but marked while being set.
    TMZGPrzebieg c = Trasa(S1, S2, -4, {});
    c.DrOchr = Sekcja(true);
    c.CzasNast = 30000;
    mzg.PrzebZap = {c};
    mzg.PrzeliczStany();
    const TMZGStanSygn& p = mzg.TabSygn[S1].Stan;
    const TMZGStanSygn& k = mzg.TabSygn[S2].Stan;
    // The overlap is locked as in B, yet here it does not lock S2, because the route has no
    // section at all.
    EXPECT_FALSE(p.UtwP || p.UtwMan || k.UtwK || k.UtwMan);
    EXPECT_TRUE(p.NastP && p.NastMan && k.NastK && k.NastMan);
    // The marks of a route being set keep the two ends apart: NastP belongs to the start signal,
    // NastK to the end signal.
    EXPECT_FALSE(p.NastK || k.NastP || p.NastPoc);

    // D: a sekc element named by a locked train section and by a shunting
    // route being set.
    TMZGSekcja g1 = Sekcja(true);
    g1.Grs = 0;
    g1.Kgrs = true;
    TMZGSekcja g2 = Sekcja(false);
    g2.Grs = 0;
    TMZGPrzebieg m = Trasa(S3, S2, -4, {g2});
    m.CzasNast = 4;
    m.CzasZwoln = 9;
    // Neither route could fill all the fields alone: the first is a locked train route, the second
    // an unlocked shunting route being set with its release time running. The element collects the
    // marks of both.
    mzg.PrzebZap = {Trasa(S1, S2, 60, {g1}), m};
    mzg.PrzeliczStany();
    EXPECT_EQ(mzg.TabSekc[0].Stan, (TMZGStanSekc{true, true, true, true, true, true, true, 0}));
}

TEST_F(MZGEvaluator, CrossingEngagementAndItsSuppression)
{
    // Puts one module entry in one section. K12 picks the direction, and the opposite flag is
    // derived from it, so an entry runs exactly one way.
    const auto przez = [](int32_t Modul, bool Zab, int32_t V, bool K12) {
        TMZGSekcja s = Sekcja(Zab);
        s.Mod = {TMZG::NowyModPrzeb(Modul, 1, K12, !K12, false, false, false, false)};
        return Trasa(S1, S2, V, {s});
    };
    const int32_t p1 = Mod("P1", MZGTypPrzej);
    // A reference into the table, so it shows the result of each later evaluation without being
    // fetched again.
    const TMZGStanPrzej& s = mzg.TabPrzej[0].Stan;
    // Train routes operate it 1 to 2 only, shunting routes 2 to 1 only.
    mzg.PrzebZap = {przez(p1, true, 60, false), przez(p1, true, -4, true)};
    mzg.PrzeliczStany();
    // Both routes are locked, but each passes against the direction in which its kind operates the
    // crossing, so neither engages it or marks a change.
    EXPECT_FALSE(s.Utw || s.Nast);
    EXPECT_FALSE(mzg.TabPrzej[0].Zmiana);

    mzg.PrzebZap = {przez(p1, true, 60, true)};
    mzg.PrzeliczStany();
    EXPECT_TRUE(s.UtwPoc && s.Utw && mzg.TabPrzej[0].Zmiana);
    // Suppression hides the engagement while the route stays locked.
    mzg.KasujPrzej(0);
    EXPECT_TRUE(mzg.TabPrzej[0].Wygas);
    // This route would engage the crossing by itself. Being added while another lock is
    // suppressed, it is hidden as well.
    mzg.PrzebZap.push_back(przez(p1, true, -4, false));
    mzg.PrzeliczStany();
    EXPECT_FALSE(s.UtwPoc || s.UtwMan || s.Utw);
    // A route being set still shows; the overlap of a train route engages too.
    TMZGPrzebieg n = przez(p1, false, 60, true);
    n.CzasNast = 3;
    n.DrOchr.Stan = 1;
    n.DrOchr.Mod = {TMZG::NowyModPrzeb(p1, 2, true, false, false, false, false, false)};
    mzg.PrzebZap.push_back(n);
    mzg.PrzeliczStany();
    EXPECT_TRUE(s.NastPoc && s.NastDo && s.Nast);
    // The overlap in this route is locked, but suppression still covers locks; just the marks of a
    // route being set get through.
    EXPECT_FALSE(s.UtwDo);
    // Still hidden while a locked overlap engages it; once no locked route
    // does, engagement shows again.
    mzg.PrzebZap = {n};
    // The setting time is cleared so that the locked overlap is the sole thing left engaging the
    // crossing.
    mzg.PrzebZap[0].CzasNast = 0;
    mzg.PrzeliczStany();
    EXPECT_TRUE(mzg.TabPrzej[0].Wygas);
    EXPECT_FALSE(s.UtwDo);
    mzg.PrzebZap.clear();
    mzg.PrzeliczStany();
    // The evaluation with no routes ended the suppression by itself; nothing else was called.
    EXPECT_FALSE(mzg.TabPrzej[0].Wygas);
    mzg.PrzebZap = {n};
    mzg.PrzebZap[0].CzasNast = 0;
    mzg.PrzeliczStany();
    // The same route that was hidden a moment ago now engages the crossing, so the difference lies
    // in the suppression having ended.
    EXPECT_TRUE(s.UtwDo && s.Utw);
    EXPECT_FALSE(s.Nast);
}

TEST_F(MZGEvaluator, VariantAndDependencyElementsKeepTheirSpecialFunction)
{
    const int32_t w1 = Mod("W1", MZGTypWar);
    const int32_t u1 = Mod("U1", MZGTypUzal);
    // WartSpec and the fault flags are not derived: the step and a restored
    // state own them.
    mzg.Moduly[static_cast<size_t>(w1)].SpecStan = 7;
    mzg.TabWar[0].Stan.WartSpec = 7;
    mzg.Moduly[static_cast<size_t>(u1)].SpecStan = -3;
    mzg.TabUzal[0].Stan.WartSpec = -3;
    mzg.TabUzal[0].Stan.Aw.Aw2 = true;

    TMZGSekcja a = Sekcja(true);
    a.Mod = {TMZG::NowyModPrzeb(w1, 1, true, false, false, false, false, false),
             TMZG::NowyModPrzeb(u1, 2, true, false, false, false, false, false)};
    TMZGPrzebieg r1 = Trasa(S1, S2, 60, {a});
    r1.SygnZezw = true;
    TMZGSekcja b = Sekcja(false);
    b.Mod = {TMZG::NowyModPrzeb(w1, 1, false, true, false, false, false, false)};
    TMZGPrzebieg r2 = Trasa(S3, S2, -4, {b});
    r2.CzasNast = 2;
    mzg.TabSygn[S1].ItZbl = I1;  // the start signal's approach
    // Occupying the approach of S1 is what should appear as ZajIt on the dependency element of the
    // route starting there.
    mzg.UstawStanIt(I1, true, false);
    mzg.PrzebZap = {r1, r2};
    mzg.PrzeliczStany();
    // The closing 7 is the WartSpec set above, which has come through the evaluation. W1 is named
    // by both routes, U1 only by the first.
    EXPECT_EQ(mzg.TabWar[0].Stan, (TMZGStanWar{false, true, false, true, true, false, 7}));
    EXPECT_TRUE(mzg.TabWar[0].Zmiana);
    const TMZGStanUzal& u = mzg.TabUzal[0].Stan;
    EXPECT_EQ(u.SygnModul, mzg.FModulSygn(S1));
    EXPECT_TRUE(u.K12 && u.UtwPoc && u.Utw && u.SygnZezw && u.ZajIt);
    EXPECT_EQ(u.WartSpec, -3);
    EXPECT_TRUE(u.Aw.Aw2);

    // Locked and being set at once: locked wins.
    mzg.PrzebZap[1].Sekcje[0].Stan = 1;
    mzg.PrzeliczStany();
    EXPECT_TRUE(mzg.TabWar[0].Stan.Utw);
    EXPECT_FALSE(mzg.TabWar[0].Stan.Nast);

    // Dependency elements follow occupancy between evaluations, and only
    // the engaged ones are looked at.
    mzg.UstawStanIt(I1, false, false);
    // No evaluation is called between the change of occupation and this check.
    EXPECT_FALSE(mzg.TabUzal[0].Stan.ZajIt);
    TMZGSekcja r = Sekcja(true);
    r.Mod = {TMZG::NowyModPrzeb(Mod("R1", MZGTypUzal), 1, true, false, false, false, false, false)};
    mzg.PrzebZap = {Trasa(S1, S2, 60, {r})};
    // With true, the pass is limited to elements engaged before it. U1 was, and is found free; R1
    // is engaged by the new route but was not before, so it stays as it was.
    mzg.PrzeliczUzal(true);
    EXPECT_FALSE(mzg.TabUzal[0].Stan.UtwPoc);  // engaged before: looked at, now free
    EXPECT_EQ(mzg.TabUzal[0].Stan.SygnModul, -1);
    EXPECT_EQ(mzg.TabUzal[0].Stan.WartSpec, -3);
    EXPECT_FALSE(mzg.TabUzal[1].Stan.UtwPoc);  // not engaged before: not looked at
    // A full pass visits every dependency element and so picks up R1, which is TabUzal[1].
    mzg.PrzeliczUzal(false);
    EXPECT_TRUE(mzg.TabUzal[1].Stan.UtwPoc);
}

TEST_F(MZGEvaluator, LineBlockFlagsAreReportedOncePerChange)
{
    std::vector<std::string> zdarzenia;
    // Each event is stored as a name, the block number and the new flag, so "wj01" means block 0,
    // flag on.
    mzg.OnBLinZmianaUtwWj = [&](TMZG*, int32_t b, bool u) { zdarzenia.push_back("wj" + std::to_string(b) + std::to_string(u)); };
    mzg.OnBLinZmianaUtwWyj = [&](TMZG*, int32_t b, bool u) { zdarzenia.push_back("wyj" + std::to_string(b) + std::to_string(u)); };
    // S1 enters block B1 and S2 leaves onto it: one route both.
    mzg.PrzebZap = {Trasa(S1, S2, 60, {Sekcja(true)})};
    mzg.PrzeliczStany();
    // The second evaluation of an unchanged route must add no event.
    mzg.PrzeliczStany();
    // The comparison also fixes the order: the exit event comes before the entry event.
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"wyj01", "wj01"}));
    EXPECT_TRUE(mzg.TabBLin[0].Stan.UtwWj && mzg.TabBLin[0].Stan.UtwWyj);
    // A shunting route locks neither.
    mzg.PrzebZap[0].V = -4;
    mzg.PrzeliczStany();
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"wyj01", "wj01", "wyj00", "wj00"}));
}

TEST_F(MZGEvaluator, EvaluationOnlyWhenRoutesChanged)
{
    mzg.PrzebZap = {Trasa(S1, S2, 60, {Sekcja(true)})};
    // The route is already in the table, so an evaluation would mark S1. With ZmianaPrzeb false
    // the call must leave everything as it is, which also means that code changing PrzebZap has to
    // raise the flag.
    mzg.ZmianaPrzeb = false;
    mzg.ZmianaStanow = false;
    mzg.PrzeliczJesliZmiana();
    EXPECT_FALSE(mzg.TabSygn[S1].Stan.UtwP);
    EXPECT_FALSE(mzg.ZmianaStanow);
    mzg.ZmianaPrzeb = true;
    mzg.PrzeliczJesliZmiana();
    EXPECT_TRUE(mzg.TabSygn[S1].Stan.UtwP);
    // The request flag is used up by the evaluation, while ZmianaStanow is left raised for whoever
    // follows the states.
    EXPECT_FALSE(mzg.ZmianaPrzeb);
    EXPECT_TRUE(mzg.ZmianaStanow);
    // An evaluation that changes nothing sets no change flag.
    KasujZmiany();
    mzg.PrzeliczStany();
    for (const auto& s : mzg.TabSygn) EXPECT_FALSE(s.Zmiana);
    for (const auto& z : mzg.TabZW) EXPECT_FALSE(z.Zmiana);
}

TEST_F(MZGEvaluator, RefreshingAStartSignalUpdatesTheEngagedDependencyElements)
{
    TMZGSekcja a = Sekcja(true);
    a.Mod = {TMZG::NowyModPrzeb(Mod("U1", MZGTypUzal), 1, true, false, false, false, false, false)};
    mzg.PrzebZap = {Trasa(S1, S2, 60, {a})};
    mzg.PrzeliczStany();
    EXPECT_FALSE(mzg.TabUzal[0].Stan.SygnZezw);
    // The route is changed in place, inside PrzebZap, and that same element is passed on, so the
    // stored route and the refreshed one are identical.
    mzg.PrzebZap[0].SygnZezw = true;
    mzg.OdswiezSygnPrzeb(mzg.PrzebZap[0]);
    // SygnZezw reaches the element through the refresh alone; the full evaluation is not repeated.
    EXPECT_TRUE(mzg.TabUzal[0].Stan.SygnZezw);
    EXPECT_TRUE(mzg.TabUzal[0].Zmiana);
}

}  // namespace

}  // namespace mzg_evaluator_test
