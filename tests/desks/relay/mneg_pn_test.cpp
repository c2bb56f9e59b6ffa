// The route-setting panel on a small schema and desk: the start and track
// entries it builds, switching with its lamps and start-button latching,
// a route chosen by a pair of pressed buttons and repeated until the
// interlocking has set it, the cancel button, and the saved-state record.

#include "desks/relay/mneg_pn.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "core/stream.h"
#include "desks/relay/pulpit.h"
#include "interlocking/mzg.h"
#include "tests/desks/relay/mneg_pn_schemat.h"
#include "tests/desks/relay/pulpit_wspolne.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mneg_pn_test {

namespace {

using mnegpntest::Schemat;

// Track buttons: K1; K2 or K1 over Z9 (an unknown name dropped); an
// alternative of unknown names only (dropped) and K2; R or K1 over Z9; no
// names at all.
const char* const kUklad =
    "kn 1 1 0 0 0 pn_wl\n"
    "kn 2 1 0 0 0 pn_zaj\n"
    "prz 1 3 1 0 0 0 pn_kas\n"
    "prz 2 3 1 0 0 0 R_p\n"
    "prz 3 3 1 0 0 0 S_p\n"
    "prz 4 3 1 0 0 0 S_m\n"
    "prz 5 3 1 0 0 0 Dwa\n"
    "prz 6 3 1 0 0 0 Dwa\n"
    "prz 7 3 1 0 0 0 pn_tor_K1\n"
    "prz 8 3 1 0 0 0 pn_tor_K2;;K1,,Z9,Brak\n"
    "prz 9 3 1 0 0 0 pn_tor_Brak,Xx;K2\n"
    "prz 10 3 1 0 0 0 pn_tor_R;K1,Z9\n"
    "prz 11 3 1 0 0 0 pn_tor_\n"
    "prz 12 3 1 0 0 0 zwykly\n";

// Fixture with an interlocking model, a desk and a panel wired as their owner would wire them. A
// press forced on the desk reaches the panel through OnWcisn during the desk's own step, so a
// route can already be commanded before the panel's Krok has run.
class MNEGPN : public ::testing::Test {
protected:
    void SetUp() override { Zbuduj("1"); }
    // Makes three new objects, so a test can call it again for a fresh, switched-off panel.
    // Anything installed on the old model, such as the callback of Pole, is gone afterwards and
    // has to be set again.
    void Zbuduj(const std::string& Przebnast)
    {
        mzg = std::make_unique<TMZG>();
        pulpit = std::make_unique<TPulpit>();
        pn = std::make_unique<TMNEGPN>();
        mzgtest::Wczytaj(*mzg, Schemat(Przebnast));
        pulpit->WczytajUklad(Linie(kUklad), "", false, false, 0, 0);
        // The owner hands every press to the panel.
        pulpit->OnWcisn = [this](TPulpit*, int32_t) { pn->Wcisniecie(); };
        // Attaching comes after both loads because the panel's entries hold module and button
        // numbers looked up by name in the loaded schema and layout.
        pn->Podlacz(mzg.get(), pulpit.get());
    }
    int32_t Mod(const char* n) const { return mzg->FNrModulu(n, -1); }
    int32_t Prz(const char* n) const { return pulpit->NrPrz(n); }
    bool Kn(const char* n) const { return pulpit->OutKn(pulpit->NrKn(n)) != 0; }
    // Both lamps as one text, a dash for a dark one: "wl/-" is on and idle, "-/zaj" is setting a
    // route, "-/-" is off.
    std::string Lampy() const { return std::string(Kn("pn_wl") ? "wl" : "-") + "/" + (Kn("pn_zaj") ? "zaj" : "-"); }
    // The name must be a button of kUklad, since its number indexes the list unchecked.
    bool Zatrzask(const char* n) const { return pulpit->Przyciski()[static_cast<size_t>(Prz(n))].ShiftDozwWcisn; }

    // The buttons pressed (true) or let go, shown by one desk step.
    void Przyciski(std::initializer_list<const char*> Nazwy, bool Wcisniete)
    {
        // All the buttons are forced before the single desk step, so a start and a track button
        // show up as pressed together. The panel's Krok is not called here; what a test sees right
        // afterwards comes from the press alone.
        for (const char* n : Nazwy) pulpit->WymusPrz(Prz(n), Wcisniete ? PozWcisniety : 0);
        pulpit->Krok(100, 100, 0.0);
    }
    // Steps of the owner: the interlocking, the desk, the panel.
    void Krok(int32_t Razy = 1)
    {
        for (int32_t i = 0; i < Razy; ++i) {
            mzg->Krok(100);
            pulpit->Krok(100, 100, 0.0);
            pn->Krok();
        }
    }
    // The field follows every points command at once.
    void Pole()
    {
        // Without this callback Z9 never reports its position, so a route over it stays in the
        // state of being set. Several tests leave it out for exactly that reason.
        mzg->OnSterPrzebZW = [](TMZG* m, int32_t n, bool Plus, bool Minus) { m->UstawKontrZW(n, Plus, Minus); };
    }
    // The routes in the interlocking as "start-end".
    std::vector<std::string> Przebiegi() const
    {
        std::vector<std::string> w;
        for (const TMZGPrzebieg& r : mzg->PrzebZap)
            w.push_back(mzg->FNazwaSygn(r.SygnP) + "-" + mzg->FNazwaSygn(r.SygnK));
        return w;
    }
    // One track entry as text, the button's full name and then its modules, for example
    // "pn_tor_R;K1,Z9: K1 Z9".
    std::string Tor(const TMNEGPNTor& t) const
    {
        std::string s = pulpit->NazwaPrz(t.Przycisk) + ":";
        for (const int32_t m : t.Moduly) s += " " + mzg->FNazwaModulu(m);
        return s;
    }

    // Members are destroyed in reverse order, so the panel, which was handed raw pointers to the
    // other two, goes first and the model last.
    std::unique_ptr<TMZG> mzg;
    std::unique_ptr<TPulpit> pulpit;
    std::unique_ptr<TMNEGPN> pn;
};

TEST_F(MNEGPN, AttachingBuildsTheEntriesAndSetsThePointsPacing)
{
    EXPECT_TRUE(pn->Aktywny);
    EXPECT_FALSE(pn->Wlaczony);
    EXPECT_FALSE(pn->Czynny());
    EXPECT_FALSE(pn->CzynnyManewrowe());
    EXPECT_EQ(mzg->NastMaxLNap, -1);
    EXPECT_FLOAT_EQ(mzg->NastOpNap, 0.9f);
    EXPECT_EQ(pn->KnWl, pulpit->NrKn("pn_wl"));
    EXPECT_EQ(pn->KnZaj, pulpit->NrKn("pn_zaj"));
    EXPECT_EQ(pn->PrzKas, Prz("pn_kas"));
    EXPECT_EQ(pn->AktStart, -1);
    EXPECT_EQ(pn->AktTor, -1);
    EXPECT_EQ(Lampy(), "-/-");

    // Entries follow the schema, train before shunting within a signal. U shows the special button
    // numbers: -2 because "Dwa" names two buttons, -1 because "Brak_m" is not on the desk. The
    // positions matter later: AktStart 1 is S_p and 2 is S_m.
    const struct {
        int32_t Przycisk, Modul;
        bool Pociagowy;
    } starty[] = {{Prz("R_p"), Mod("R"), true},
                  {Prz("S_p"), Mod("S"), true},
                  {Prz("S_m"), Mod("S"), false},
                  {-2, Mod("U"), true},
                  {-1, Mod("U"), false}};
    ASSERT_EQ(pn->Starty.size(), std::size(starty));
    for (size_t i = 0; i < pn->Starty.size(); ++i) {
        EXPECT_EQ(pn->Starty[i].Przycisk, starty[i].Przycisk) << i;
        EXPECT_EQ(pn->Starty[i].Modul, starty[i].Modul) << i;
        EXPECT_EQ(pn->Starty[i].Pociagowy, starty[i].Pociagowy) << i;
    }
    // A semicolon parts alternatives and a comma parts names within one. Each alternative with a
    // known module becomes its own entry, so one button can own two. "pn_tor_K2;;K1,,Z9,Brak"
    // gives entries 1 (K2) and 2 (K1 Z9), while "pn_tor_" gives none. AktTor in the later tests is
    // an index into this list.
    std::vector<std::string> tory;
    for (const TMNEGPNTor& t : pn->Tory) tory.push_back(Tor(t));
    EXPECT_EQ(tory, (std::vector<std::string>{"pn_tor_K1: K1", "pn_tor_K2;;K1,,Z9,Brak: K2",
                                              "pn_tor_K2;;K1,,Z9,Brak: K1 Z9", "pn_tor_Brak,Xx;K2: K2",
                                              "pn_tor_R;K1,Z9: R", "pn_tor_R;K1,Z9: K1 Z9"}));
}

TEST_F(MNEGPN, ShuntingStartsDependOnTheSchemaProperty)
{
    // The whole word "cob62poc", in either case, turns shunting starts off; the shorter "cob62"
    // does not. Without them the five start entries shrink to three, R, S and U as train starts,
    // and S_m is no longer latched.
    const struct {
        const char* Przebnast;
        bool ZManewrowymi;
    } przypadki[] = {{"1", true}, {"cob62poc", false}, {"CoB62POC", false}, {"cob62", true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Przebnast);
        Zbuduj(p.Przebnast);
        EXPECT_EQ(pn->ZManewrowymi, p.ZManewrowymi);
        EXPECT_EQ(pn->Starty.size(), p.ZManewrowymi ? 5u : 3u);
        pn->Wlacz(true);
        EXPECT_TRUE(pn->Czynny());
        EXPECT_EQ(pn->CzynnyManewrowe(), p.ZManewrowymi);
        EXPECT_TRUE(Zatrzask("S_p"));
        EXPECT_EQ(Zatrzask("S_m"), p.ZManewrowymi);
    }
}

TEST_F(MNEGPN, SwitchingShowsTheLampsAndLatchesTheStartButtons)
{
    pn->Wlacz(true);
    EXPECT_EQ(Lampy(), "wl/-");
    for (const char* n : {"R_p", "S_p", "S_m"}) EXPECT_TRUE(Zatrzask(n)) << n;
    for (const char* n : {"pn_kas", "pn_tor_K1", "zwykly"}) EXPECT_FALSE(Zatrzask(n)) << n;
    // Latching concerns the pressed position alone; no button is allowed to latch when pulled.
    for (const auto& p : pulpit->Przyciski()) EXPECT_FALSE(p.ShiftDozwWyc);
    pn->Wlacz(false);
    EXPECT_EQ(Lampy(), "-/-");
    for (const char* n : {"R_p", "S_p", "S_m"}) EXPECT_FALSE(Zatrzask(n)) << n;
}

TEST_F(MNEGPN, APairSetsTheRouteAndTheCommandRepeatsUntilItIsSet)
{
    Pole();
    pn->Wlacz(true);
    std::vector<std::string> wpisy = mzgtest::WpisyMZG([&] { Przyciski({"S_p", "pn_tor_K2;;K1,,Z9,Brak"}, true); });
    // The track button owns entries 1 and 2, and S to K2 is accepted, so entry 1 is the one
    // remembered.
    EXPECT_EQ(pn->AktStart, 1);
    EXPECT_EQ(pn->AktTor, 1);
    EXPECT_EQ(Lampy(), "-/zaj");
    EXPECT_EQ(Przebiegi(), std::vector<std::string>{"S-K2"});
    // The blank at the end belongs to the expected log text.
    EXPECT_EQ(wpisy, std::vector<std::string>{"Nastawianie przebiegu S-K2 "});
    // While the interlocking sets it nothing more is commanded; once set the
    // panel is idle again.
    Przyciski({"S_p", "pn_tor_K2;;K1,,Z9,Brak"}, false);
    wpisy = mzgtest::WpisyMZG([&] {
        // The buttons are already let go, so the remembered pair alone carries the route on. The
        // bound of 50 steps ends the loop even if the route never gets set, and the checks below
        // then fail.
        for (int i = 0; i < 50 && pn->AktStart >= 0; ++i) Krok();
    });
    for (const std::string& w : wpisy) EXPECT_EQ(w.find("Nastawianie"), std::string::npos) << w;
    EXPECT_TRUE(mzg->FStanSygn(mzg->FNrSygn("S")).UtwP);
    // K2 lies on the minus leg of Z9, so the route must have thrown the points.
    EXPECT_TRUE(mzg->FStanZW(mzg->FNrZW("Z9")).KnM);
    EXPECT_EQ(pn->AktStart, -1);
    EXPECT_EQ(pn->AktTor, -1);
    EXPECT_EQ(Lampy(), "wl/-");
    // With a route set from S the same pair is skipped.
    Przyciski({"S_p", "pn_tor_K2;;K1,,Z9,Brak"}, true);
    EXPECT_EQ(pn->AktStart, -1);
    EXPECT_EQ(Przebiegi(), std::vector<std::string>{"S-K2"});
}

TEST_F(MNEGPN, TheCommandIsIssuedAgainWhenTheRouteIsNoLongerBeingSet)
{
    // The field never reports the points: the route stays being set until
    // it is dropped behind the panel's back, then the panel commands again.
    pn->Wlacz(true);
    Przyciski({"S_p", "pn_tor_Brak,Xx;K2"}, true);
    ASSERT_EQ(Przebiegi(), std::vector<std::string>{"S-K2"});
    // Further steps with the pair still remembered must not add a second S-K2.
    Krok(3);
    EXPECT_EQ(Przebiegi(), std::vector<std::string>{"S-K2"});
    // This removes the route in the interlocking without clearing the panel's pair, which is why
    // the next steps bring S-K2 back.
    mzg->PrzerwijNastawianie(Mod("S"), false);
    Krok(2);
    EXPECT_EQ(Przebiegi(), std::vector<std::string>{"S-K2"});
    EXPECT_EQ(Lampy(), "-/zaj");
}

TEST_F(MNEGPN, RefusedPairsAreSkippedInEntryOrder)
{
    pn->Wlacz(true);
    // R leads nowhere, nor does S to R: the next pair of each is taken.
    Przyciski({"R_p", "S_p", "pn_tor_R;K1,Z9"}, true);
    // The pressed buttons offer starts 0 and 1 and tracks 4 and 5. Pairs 0/4, 0/5 and 1/4 are
    // refused, which leaves 1/5, S to K1.
    EXPECT_EQ(pn->AktStart, 1);
    EXPECT_EQ(pn->AktTor, 5);
    EXPECT_EQ(Przebiegi(), std::vector<std::string>{"S-K1"});
}

TEST_F(MNEGPN, AShuntingStartSetsAShuntingRoute)
{
    pn->Wlacz(true);
    Przyciski({"S_m", "pn_tor_K1"}, true);
    EXPECT_EQ(pn->AktStart, 2);
    ASSERT_EQ(Przebiegi(), std::vector<std::string>{"S-K1"});
    // The name S-K1 would also fit a route from the train button S_p, so V is checked as well.
    EXPECT_EQ(mzg->PrzebZap[0].V, -4);
}

TEST_F(MNEGPN, PressesDoNothingWhileOffOrAnotherRouteIsBeingSet)
{
    Przyciski({"S_p", "pn_tor_K1"}, true);
    EXPECT_EQ(pn->AktStart, -1);
    EXPECT_TRUE(Przebiegi().empty());
    EXPECT_EQ(Lampy(), "-/-");
    // Let go so that the next press of S_p counts as a new one.
    Przyciski({"S_p", "pn_tor_K1"}, false);

    pn->Wlacz(true);
    Przyciski({"S_p", "pn_tor_K2;;K1,,Z9,Brak"}, true);
    ASSERT_EQ(pn->AktStart, 1);
    Przyciski({"S_p", "pn_tor_K2;;K1,,Z9,Brak"}, false);
    // A valid pair in itself, start 2 with track 0, but it is neither taken nor put in place of
    // the remembered one while S-K2 is being set.
    Przyciski({"S_m", "pn_tor_K1"}, true);
    EXPECT_EQ(pn->AktStart, 1);
    EXPECT_EQ(pn->AktTor, 1);
    EXPECT_EQ(Przebiegi(), std::vector<std::string>{"S-K2"});
}

TEST_F(MNEGPN, CancelAbortsTheRouteBeingSet)
{
    pn->Wlacz(true);
    // Idle: nothing changes.
    Przyciski({"pn_kas"}, true);
    EXPECT_EQ(Lampy(), "wl/-");
    Przyciski({"pn_kas"}, false);

    Przyciski({"S_p", "pn_tor_K2;;K1,,Z9,Brak"}, true);
    Przyciski({"S_p", "pn_tor_K2;;K1,,Z9,Brak"}, false);
    ASSERT_EQ(Przebiegi(), std::vector<std::string>{"S-K2"});
    const std::vector<std::string> wpisy = mzgtest::WpisyMZG([&] { Przyciski({"pn_kas"}, true); });
    EXPECT_EQ(wpisy, std::vector<std::string>{"Przerwanie nastawiania przebiegu S-K2"});
    EXPECT_TRUE(Przebiegi().empty());
    EXPECT_EQ(pn->AktStart, -1);
    EXPECT_EQ(pn->AktTor, -1);
    EXPECT_EQ(Lampy(), "wl/-");
    // Cancelling clears the remembered pair along with the route; were the pair left, these steps
    // would command S-K2 again.
    Krok(3);
    EXPECT_TRUE(Przebiegi().empty());
}

TEST_F(MNEGPN, SwitchingOffAbortsTheRouteBeingSet)
{
    pn->Wlacz(true);
    Przyciski({"S_p", "pn_tor_K2;;K1,,Z9,Brak"}, true);
    ASSERT_EQ(Przebiegi(), std::vector<std::string>{"S-K2"});
    // Switching off acts like a cancel too, but ends with both lamps dark and the start buttons
    // unlatched.
    pn->Wlacz(false);
    EXPECT_TRUE(Przebiegi().empty());
    EXPECT_EQ(pn->AktStart, -1);
    EXPECT_EQ(Lampy(), "-/-");
    EXPECT_FALSE(Zatrzask("S_p"));
}

TEST_F(MNEGPN, StateRecordRoundTripsAndContinuesTheRoute)
{
    pn->Wlacz(true);
    Przyciski({"S_p", "pn_tor_K2;;K1,,Z9,Brak"}, true);
    TMemoryStream zapis;
    pn->ZapisStanu(zapis);
    // One byte for the switch, then AktStart and AktTor as four-byte integers, low byte first,
    // both 1 here. The two are entry positions, so a record fits a panel built from the same
    // schema and layout.
    EXPECT_EQ(zapis.Bytes(), (TOUArrayOfByte{1, 1, 0, 0, 0, 1, 0, 0, 0}));

    // A fresh desk of the same post reads it: latched, lamps untouched, and
    // its step commands the route.
    Zbuduj("1");
    // Writing left the position at the end, so it goes back to the start before reading.
    zapis.SetPosition(0);
    EXPECT_TRUE(pn->OdczytStanu(zapis));
    EXPECT_TRUE(pn->Wlaczony);
    EXPECT_EQ(pn->AktStart, 1);
    EXPECT_EQ(pn->AktTor, 1);
    EXPECT_TRUE(Zatrzask("S_p"));
    EXPECT_EQ(Lampy(), "-/-");
    Krok();
    EXPECT_EQ(Przebiegi(), std::vector<std::string>{"S-K2"});
    TMemoryStream ponownie;
    pn->ZapisStanu(ponownie);
    EXPECT_EQ(ponownie.Bytes(), zapis.Bytes());
}

TEST_F(MNEGPN, AStoredPairOutsideTheEntriesCountsAsNone)
{
    // With five starts and six tracks, 5 and 6 are the first positions past the end. One bad half
    // is enough to drop the pair: 1/-1 has a valid start and still counts as none.
    const struct {
        int32_t Start, Tor;
    } przypadki[] = {{5, 0}, {1, 6}, {-7, 1}, {1, -1}, {1000000, 1000000}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.Start << "/" << p.Tor);
        Zbuduj("1");
        TMemoryStream s;
        StreamWriteBool(s, true);
        StreamWriteInt(s, p.Start);
        StreamWriteInt(s, p.Tor);
        s.SetPosition(0);
        // Such a pair is no read error: the call returns true and the panel comes up switched on
        // but idle.
        ASSERT_TRUE(pn->OdczytStanu(s));
        Krok(2);
        EXPECT_TRUE(Przebiegi().empty());
        // Presses work as on an idle panel.
        Przyciski({"S_p", "pn_tor_K1"}, true);
        EXPECT_EQ(Przebiegi(), std::vector<std::string>{"S-K1"});
        EXPECT_EQ(pn->AktStart, 1);
        EXPECT_EQ(pn->AktTor, 0);
    }
}

TEST_F(MNEGPN, BrokenRecordsRaiseAndLeaveThePanelAsItWas)
{
    // The full record has 9 bytes. The lengths cut it before the switch, right after it, inside
    // the first integer and one byte short of the end.
    for (const size_t dlugosc : {0u, 1u, 4u, 8u}) {
        SCOPED_TRACE(dlugosc);
        Zbuduj("1");
        // Switched on and setting S-K2 before the broken record comes.
        pn->Wlacz(true);
        Pole();
        Przyciski({"S_p", "pn_tor_K2;;K1,,Z9,Brak"}, true);
        ASSERT_EQ(pn->AktStart, 1);
        ASSERT_EQ(pn->AktTor, 1);
        TMemoryStream przed;
        pn->ZapisStanu(przed);
        // Each value differs from the panel's present state of on, 1 and 1, so a field taken over
        // before the whole record was read would show in the comparison below.
        TOUArrayOfByte bajty = {0, 2, 0, 0, 0, 3, 0, 0, 0};
        bajty.resize(dlugosc);
        TMemoryStream s(bajty);
        try {
            pn->OdczytStanu(s);
            ADD_FAILURE() << "no error";
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "TMNEGPN.OdczytStanu: błąd odczytu stanu");
        }
        TMemoryStream po;
        pn->ZapisStanu(po);
        EXPECT_EQ(po.Bytes(), przed.Bytes());
        EXPECT_TRUE(Zatrzask("S_p"));
    }
}

TEST_F(MNEGPN, WithoutAttachingEveryOperationDoesNothing)
{
    TMNEGPN wolny;
    wolny.Wlacz(true);
    EXPECT_FALSE(wolny.Wlaczony);
    EXPECT_FALSE(wolny.Czynny());
    wolny.Wcisniecie();
    wolny.Krok();
    TMemoryStream s;
    wolny.ZapisStanu(s);
    // An unattached panel writes nothing, and below it also reads nothing and reports success,
    // leaving the stream where it was. Saving and loading therefore stay in step.
    EXPECT_EQ(s.Size(), 0);
    TMemoryStream obcy(TOUArrayOfByte{1, 2, 0, 0, 0, 3, 0, 0, 0});
    EXPECT_TRUE(wolny.OdczytStanu(obcy));
    EXPECT_EQ(obcy.Position(), 0);
    EXPECT_EQ(wolny.AktStart, -1);
    // Without a model or a desk it stays unattached.
    wolny.Podlacz(mzg.get(), nullptr);
    wolny.Podlacz(nullptr, pulpit.get());
    EXPECT_FALSE(wolny.Aktywny);
}

}  // namespace

}  // namespace mneg_pn_test
