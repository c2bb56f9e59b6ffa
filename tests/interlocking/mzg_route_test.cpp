// Route records: defaults, element makers, deep copies, the route kind and
// the lock and release timers of sections.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/utils.h"
#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_route_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

TEST(MZGRoute, DefaultsOfRouteAndSection)
{
    const TMZGPrzebieg p = TMZG::DomyslnyPrzeb();
    EXPECT_TRUE(p.Nazwa.empty() && p.Wlasc.empty() && p.Sekcje.empty() && p.SygnPowr.empty() && p.Wykl.empty());
    // References and the three Op fields start at -1, because 0 is a real value for them: signal 0
    // is the first signal of the table. Times, speed and variant start at 0.
    for (const int32_t v : {p.SygnP, p.SygnK, p.NrNP, p.OpSygn, p.OpZcz, p.OpZdo}) EXPECT_EQ(v, -1);
    for (const int32_t v : {p.V, p.Wariant, p.CzasSygn, p.Rez, p.CzasZwoln, p.CzasDo, p.CzasNast, p.Grupa})
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(p.Man || p.Kont || p.BezSterZW || p.BezSygn || p.SygnZezw);
    const TMZGSekcja s = TMZG::DomyslnaSekcja();
    EXPECT_EQ(p.DrOchr, s);
    EXPECT_TRUE(s.It.empty() && s.ZW.empty() && s.ST.empty() && s.Tor.empty() && s.Sygn.empty() && s.Mod.empty());
    for (const int32_t v : {s.ItZw1, s.ItZw2, s.Grs, s.Do}) EXPECT_EQ(v, -1);
    EXPECT_FALSE(DelayStateOn(s.Stan));
    // A delay that is still picking up reads off as well, so the raw state is compared too: 0
    // means that nothing has been started.
    EXPECT_EQ(s.Stan, 0);
    EXPECT_FALSE(s.ZwMan || s.Kgrs || s.ZwManZaj || s.ZajPocz);
}

TEST(MZGRoute, ElementMakersSetOnlyWhatTheyAreGiven)
{
    // The arguments are element index, ordinal, plus, minus. Two adjacent booleans are easy to
    // swap unnoticed, so one is set and the other is checked to be clear.
    const TMZGZWPrzeb z = TMZG::NowyZWPrzeb(3, 7, false, true);
    EXPECT_EQ(z.ZW, 3);
    EXPECT_EQ(z.Kol, 7);
    EXPECT_TRUE(z.Minus);
    EXPECT_FALSE(z.Plus || z.Droga || z.Ob || z.Du || z.Od || z.Zwn || z.Zwz || z.Us || z.Nk || z.Kn || z.Przest ||
                 z.Ukr);
    EXPECT_EQ(z.Gwob, -1);
    EXPECT_EQ(z.Gwobz, -1);
    const TMZGItPrzeb i = TMZG::NowyItPrzeb(2, 1);
    EXPECT_EQ(i.It, 2);
    EXPECT_EQ(i.Kol, 1);
    EXPECT_EQ(i.Gwob, -1);
    EXPECT_FALSE(i.D || i.Ob || i.Ukr);
    const TMZGSygnPrzeb s = TMZG::NowySygnPrzeb(4, 2);
    EXPECT_EQ(s.Sygn, 4);
    EXPECT_EQ(s.Gwob, -1);
    const TMZGTorPrzeb t = TMZG::NowyTorPrzeb(5, 3, false, true);
    EXPECT_TRUE(t.K21);
    EXPECT_FALSE(t.K12 || t.Npt);
    const TMZGSTPrzeb x = TMZG::NowySTPrzeb(6, 4);
    EXPECT_EQ(x.ST, 6);
    EXPECT_FALSE(x.KA || x.KB || x.Tor12 || x.Tor34);
    // Of the six direction flags the first two are K12 and K21, the third is K13 and the last is
    // K43. Setting the third and the last shows that they do not land in a neighbouring field.
    const TMZGModPrzeb m = TMZG::NowyModPrzeb(9, 5, false, false, true, false, false, true);
    EXPECT_EQ(m.Modul, 9);
    EXPECT_EQ(m.Kol, 5);
    EXPECT_TRUE(m.K13 && m.K43);
    EXPECT_FALSE(m.K12 || m.K21 || m.K31 || m.K34);

    TMZG mzg;
    EXPECT_EQ(mzg.FNastKol(), 0);
    mzg.LicznikKol = 1;
    // The counter is handed out first and advanced afterwards: starting from 1 the calls give 1
    // and 2, and 3 is left for the next caller.
    EXPECT_EQ(mzg.FNastKol(), 1);
    EXPECT_EQ(mzg.FNastKol(), 2);
    EXPECT_EQ(mzg.LicznikKol, 3);
}

TEST(MZGRoute, CopiesAreDeep)
{
    TMZGPrzebieg a;
    a.Nazwa = "A-B";
    a.Wlasc = {{"x", "1"}};
    a.SygnPowr = {1, 2};
    a.Wykl = {{"a", 3, "b"}};
    a.Sekcje.resize(2);
    a.Sekcje[0].ZW.push_back(TMZG::NowyZWPrzeb(1, 1, true, false));
    a.DrOchr.It.push_back(TMZG::NowyItPrzeb(4, 2));
    a.CzasNast = 30000;
    TMZGPrzebieg b;
    // The target starts with five sections and the source has two, so equality after the copy also
    // proves that surplus sections are dropped.
    b.Sekcje.resize(5);
    TMZG::KopiujPrzeb(a, b);
    EXPECT_EQ(b, a);
    b.Sekcje[0].ZW[0].Plus = false;
    b.DrOchr.It.clear();
    b.Wlasc[0].Value = "2";
    b.SygnPowr.push_back(3);
    // This one change goes the other way, into the source, and must not show up in the copy; the
    // changes above were made in the copy.
    a.Wykl[0].Nr = 9;
    EXPECT_TRUE(a.Sekcje[0].ZW[0].Plus);
    EXPECT_EQ(a.DrOchr.It.size(), 1u);
    EXPECT_EQ(a.Wlasc[0].Value, "1");
    EXPECT_EQ(a.SygnPowr.size(), 2u);
    EXPECT_EQ(b.Wykl[0].Nr, 3);
}

TEST(MZGRoute, KindIsDecidedBySpeedAlone)
{
    // Man is set against the speed in two rows: -4 without Man is still a shunting route and -2
    // with Man is still a train route. A speed of 0 counts as a train route as well.
    const struct {
        int32_t V;
        bool Man;
        bool Poc;
    } przypadki[] = {{-4, false, false}, {-4, true, false}, {-2, true, true}, {0, false, true}, {60, true, true}};
    for (const auto& p : przypadki) {
        TMZGPrzebieg r;
        r.V = p.V;
        r.Man = p.Man;
        EXPECT_EQ(TMZG::FPrzebPoc(r), p.Poc) << p.V << " " << p.Man;
        EXPECT_EQ(TMZG::FPrzebMan(r), !p.Poc) << p.V << " " << p.Man;
    }
}

// Milliseconds until the delayed value reads on (or off), ticking 1 ms at a
// time; -1 when it does not change within the limit.
int32_t MsDoZmiany(int32_t Stan, bool Na)
{
    // The state is taken by value, so probing does not advance the section's own timer and the
    // same section can be measured again. It is read before the first tick, so a value already
    // reached gives 0.
    for (int32_t ms = 0; ms <= 10000; ++ms) {
        if (DelayStateOn(Stan) == Na) return ms;
        DelayTick(Stan, 1);
    }
    return -1;
}

TEST(MZGRoute, SectionsOfATrainRouteLockFromTheLast)
{
    TMZG mzg;
    TMZGPrzebieg p;
    p.V = -2;
    p.Sekcje.resize(3);
    // The second argument selects locking or release, the third whether the signal delay is set.
    // The last section takes 1000 ms and each one before it 100 ms more, so the first of three
    // needs 1000 + 2 * 100 = 1200. The signal delay of 1700 is that longest time plus 500.
    mzg.UstawCzasySekc(p, true, true);
    EXPECT_EQ(MsDoZmiany(p.Sekcje[0].Stan, true), 1200);
    EXPECT_EQ(MsDoZmiany(p.Sekcje[1].Stan, true), 1100);
    EXPECT_EQ(MsDoZmiany(p.Sekcje[2].Stan, true), 1000);
    EXPECT_EQ(MsDoZmiany(p.DrOchr.Stan, true), 1000);
    EXPECT_EQ(p.CzasSygn, 1700);

    // Started again: a locked section stays locked, a releasing one picks up afresh.
    p.Sekcje[0].Stan = 1;
    p.Sekcje[1].Stan = 1;
    // Puts a locked section into a 400 ms release. The restart below must discard that release:
    // the section reads off at once and needs its full 1100 ms again.
    DelayOff(p.Sekcje[1].Stan, 400, true, false);
    mzg.UstawCzasySekc(p, true, false);
    EXPECT_EQ(p.Sekcje[0].Stan, 1);
    EXPECT_FALSE(DelayStateOn(p.Sekcje[1].Stan));
    EXPECT_EQ(MsDoZmiany(p.Sekcje[1].Stan, true), 1100);
    EXPECT_EQ(p.CzasSygn, 1700);  // without signal the delay is not set again
}

TEST(MZGRoute, SignalDelayOfOneSection)
{
    // The expected delay is the lock time plus whatever OpWSyg exceeds OpZmSyg by, never less than
    // 1 ms. Row one: 1000 + (1000 - 500) = 1500. Row two: 200 is below 500, so nothing is added to
    // 1000. Row three: both parts are zero and the minimum of 1 applies.
    const struct {
        float OpUtw;
        float OpWSyg;
        float OpZmSyg;
        int32_t CzasSygn;
    } przypadki[] = {{1.0f, 1.0f, 0.5f, 1500}, {1.0f, 0.2f, 0.5f, 1000}, {0.0f, 0.0f, 0.5f, 1}, {0.25f, 0.5f, 0.0f, 750}};
    for (const auto& c : przypadki) {
        TMZG mzg;
        mzg.OpUtw = c.OpUtw;
        mzg.OpWSyg = c.OpWSyg;
        mzg.OpZmSyg = c.OpZmSyg;
        TMZGPrzebieg p;
        p.V = -4;
        p.Sekcje.resize(1);
        mzg.UstawCzasySekc(p, true, true);
        EXPECT_EQ(p.CzasSygn, c.CzasSygn) << c.OpUtw << " " << c.OpWSyg << " " << c.OpZmSyg;
        // A shunting route has no overlap to lock; a section never locks at once.
        EXPECT_EQ(p.DrOchr.Stan, 0);
        EXPECT_EQ(MsDoZmiany(p.Sekcje[0].Stan, true), std::max(1, static_cast<int32_t>(c.OpUtw * 1000)));
    }
}

TEST(MZGRoute, ReleaseDropsLockedSectionsFromTheLast)
{
    TMZG mzg;
    Wczytaj(mzg, {M("msygn A"), M("msygn B")});
    TMZGPrzebieg p;
    p.SygnP = 0;
    p.SygnK = 1;
    p.V = 100;
    p.Sekcje.resize(4);
    for (TMZGSekcja& s : p.Sekcje) s.Stan = 1;
    // The unlocked section keeps its place in the staggering: section 0 still waits 1000 + 3 * 100
    // = 1300 ms, although only three sections are left to release.
    p.Sekcje[1].Stan = 0;
    p.DrOchr.Stan = 1;
    p.SygnZezw = true;
    // Cleared beforehand, so that finding it set afterwards can only come from the release.
    mzg.ZmianaBLin = false;
    mzg.UstawCzasySekc(p, false, false);
    EXPECT_EQ(MsDoZmiany(p.Sekcje[0].Stan, false), 1300);
    EXPECT_EQ(p.Sekcje[1].Stan, 0);
    EXPECT_EQ(MsDoZmiany(p.Sekcje[2].Stan, false), 1100);
    EXPECT_EQ(MsDoZmiany(p.Sekcje[3].Stan, false), 1000);
    EXPECT_EQ(MsDoZmiany(p.DrOchr.Stan, false), 1000);
    // The permission is withdrawn and the start signal's control re-armed.
    EXPECT_FALSE(p.SygnZezw);
    EXPECT_EQ(mzg.TabSygn[0].CzasZm, 500);
    EXPECT_EQ(mzg.TabSygn[1].CzasZm, 0);
    EXPECT_TRUE(mzg.ZmianaBLin);

    // A section still picking up is left alone, not turned into a lock.
    TMZGPrzebieg q;
    q.Sekcje.resize(1);
    DelayOn(q.Sekcje[0].Stan, 300, true, false);
    const int32_t przed = q.Sekcje[0].Stan;
    mzg.UstawCzasySekc(q, false, false);
    EXPECT_EQ(q.Sekcje[0].Stan, przed);
}

TEST(MZGRoute, StartSignalRefreshHandsPermissionToW24AndTheNOElement)
{
    TMZG mzg;
    // The NO elements exist only while this setting is on, and the end signal B needs its element
    // for the checks below.
    mzg.UstawRNONP(true);
    Wczytaj(mzg, {M("msygn A", {}, "w24=1"), M("msygn B", {}, "no=1 nno=NB"), M("msygn C")});
    ASSERT_EQ(mzg.TabNO.size(), 1u);
    TMZGPrzebieg p;
    p.SygnP = 0;
    p.SygnK = 1;
    p.V = 60;
    p.SygnZezw = true;
    mzg.TabNO[0].Wl = true;
    // With a zero setting the control time becomes 1 ms and not 0, so the timer still counts as
    // started.
    mzg.OpZmSyg = 0.0f;
    mzg.OdswiezSygnPrzeb(p);
    EXPECT_EQ(mzg.TabSygn[0].CzasZm, 1);
    EXPECT_TRUE(mzg.TabSygn[0].W24Wl);
    EXPECT_FALSE(mzg.TabNO[0].Wl);
    EXPECT_TRUE(mzg.TabNO[0].ZajPrzeb);
    p.SygnZezw = false;
    mzg.OdswiezSygnPrzeb(p);
    EXPECT_FALSE(mzg.TabSygn[0].W24Wl);
    EXPECT_FALSE(mzg.TabNO[0].ZajPrzeb);

    // A shunting route, or an end signal without NO, leaves W24 alone.
    mzg.TabSygn[0].W24Wl = true;
    // The permission is off, so a call that did write W24 would clear it; finding it still set
    // after both calls proves that neither touched it.
    p.SygnZezw = false;
    p.V = -4;
    mzg.OdswiezSygnPrzeb(p);
    p.V = 60;
    p.SygnK = 2;
    mzg.OdswiezSygnPrzeb(p);
    EXPECT_TRUE(mzg.TabSygn[0].W24Wl);
    // Invalid signals set nothing.
    p.SygnP = 7;
    mzg.TabSygn[0].CzasZm = 0;
    mzg.OdswiezSygnPrzeb(p);
    EXPECT_EQ(mzg.TabSygn[0].CzasZm, 0);
}

}  // namespace

}  // namespace mzg_route_test
