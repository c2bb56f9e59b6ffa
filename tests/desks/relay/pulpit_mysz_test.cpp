// The user's mouse on the desk control and what the step makes of it:
// presses, pulls, holds with their delays, Shift latching, Ctrl breaking a
// seal, sweeping over type-8 buttons, levers, the K key, the cursor.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/utils.h"
#include "desks/relay/pulpit.h"
#include "tests/desks/relay/pulpit_wspolne.h"

namespace pulpit_mysz_test {

namespace {

class PulpitMysz : public ::testing::Test {
protected:
    static constexpr const char* Uklad =
        "button -101 -101 0 0 0 0 Zwykly\n"       // 0 (100, 100)
        "button -201 -101 3 0 0 0 Plomba\n"       // 1 sealed (200, 100)
        "button -301 -101 6 0 0 0 Przelacznik\n"  // 2 switch, off (300, 100)
        "button -401 -101 8 0 0 0 Osiem\n"        // 3 type 8 (400, 100)
        "button -101 -201 1 0 0 0 Wcisk 300\n"    // 4 press only, 300 ms (100, 200)
        "button -201 -201 2 0 0 0 Wyc\n"          // 5 pull only (200, 200)
        "dzwg 300 180 40 20 D\n";

    void SetUp() override
    {
        p.UstawGrafike(&g);
        p.WczytajUklad(Linie(Uklad), "", false, false, 0, 0);
        Krok(1);
        g.Zabierz();
        auto zapisz = [this](const char* co) {
            return [this, co](TPulpit*, int32_t n) { zd.push_back(co + std::to_string(n)); };
        };
        p.OnWcisn = zapisz("Wcisn ");
        p.OnWcisnS = zapisz("WcisnS ");
        p.OnWyc = zapisz("Wyc ");
        p.OnWycS = zapisz("WycS ");
        p.OnZwoln = zapisz("Zwoln ");
        p.OnStatPl = [this](TPulpit*) { zd.push_back("StatPl"); };
        p.OnMouseDown = [this](TPulpit*, TPtMysz, int32_t x, int32_t y) {
            zd.push_back("Down " + std::to_string(x) + "," + std::to_string(y));
        };
    }
    void TearDown() override
    {
        p.UstawGrafike(nullptr);
        SetKeyStateProvider(nullptr);
    }
    void Krok(int32_t dt) { p.Krok(dt, dt, 0); }
    void Klik(TPtMysz m, int32_t x, int32_t y, bool Shift = false, bool Ctrl = false)
    {
        p.MyszDol(m, Shift, Ctrl, x, y);
        p.MyszGora(m, Shift, Ctrl, x, y);
    }
    std::vector<std::string> Zabierz()
    {
        std::vector<std::string> w;
        w.swap(zd);
        return w;
    }

    TPulpit p;
    TGrafikaZapis g;
    std::vector<std::string> zd;
};

TEST_F(PulpitMysz, APressBecomesAnEventAfterItsDelay)
{
    // Held for less than its press delay: no event at all.
    p.MyszDol(TPtMysz::Lewy, false, false, 100, 200);
    EXPECT_TRUE(p.Przyciski()[4].TrzWcisn);
    EXPECT_TRUE(p.AkcjaMyszy());
    EXPECT_EQ(p.Kursor(), KursorPchaj);
    Krok(100);
    Krok(100);
    p.MyszGora(TPtMysz::Lewy, false, false, 100, 200);
    EXPECT_FALSE(p.Przyciski()[4].TrzWcisn);
    EXPECT_EQ(p.Kursor(), KursorWskazujacy);
    for (int32_t i = 0; i < 5; ++i) Krok(100);
    EXPECT_EQ(Zabierz(), std::vector<std::string>{"Down 100,200"});
    // Held longer: the press in the step in which 300 ms are counted, the
    // release 1 ms after the mouse lets go.
    p.MyszDol(TPtMysz::Lewy, false, false, 100, 200);
    Krok(100);
    Krok(100);
    EXPECT_FALSE(p.PrzWcisniety(4));
    Krok(100);
    EXPECT_TRUE(p.PrzWcisniety(4));
    p.MyszGora(TPtMysz::Lewy, false, false, 100, 200);
    Krok(100);
    EXPECT_EQ(Zabierz(), (std::vector<std::string>{"Down 100,200", "Wcisn 4", "Zwoln 4"}));
    // A press-only button does not pull, a pull-only button does not press.
    Klik(TPtMysz::Prawy, 100, 200);
    Klik(TPtMysz::Lewy, 200, 200);
    EXPECT_FALSE(p.AkcjaMyszy());
    EXPECT_FALSE(p.Przyciski()[4].TrzWyc);
    EXPECT_FALSE(p.Przyciski()[5].TrzWcisn);
}

TEST_F(PulpitMysz, SealsNeedCtrl)
{
    // Without Ctrl: nothing changes, no event, but the mouse event fires.
    p.MyszDol(TPtMysz::Lewy, false, false, 200, 100);
    EXPECT_FALSE(p.Przyciski()[1].TrzWcisn);
    EXPECT_TRUE(p.Przyciski()[1].Plomba);
    EXPECT_EQ(Zabierz(), std::vector<std::string>{"Down 200,100"});
    p.MyszGora(TPtMysz::Lewy, false, false, 200, 100);
    // With Ctrl: the seal is gone, reported once, its spot wiped, pressed.
    g.Zabierz();
    p.MyszDol(TPtMysz::Lewy, false, true, 200, 100);
    EXPECT_FALSE(p.Przyciski()[1].Plomba);
    EXPECT_TRUE(p.Przyciski()[1].TrzWcisn);
    EXPECT_EQ(Zabierz(), (std::vector<std::string>{"StatPl", "Down 200,100"}));
    const auto w = g.Zabierz();
    EXPECT_NE(std::find(w.begin(), w.end(), "Wymaz 1"), w.end());
    p.MyszGora(TPtMysz::Lewy, false, true, 200, 100);
    Klik(TPtMysz::Lewy, 200, 100, false, true);
    EXPECT_EQ(Zabierz(), std::vector<std::string>{"Down 200,100"});

    // Sealing the desk seals it again, once.
    EXPECT_TRUE(p.ZaplombujWszystkie());
    EXPECT_TRUE(p.Przyciski()[1].Plomba);
    EXPECT_FALSE(p.ZaplombujWszystkie());
    // UprPrzCtrl lets sealed buttons work without Ctrl.
    p.UprPrzCtrl = true;
    p.MyszDol(TPtMysz::Prawy, false, false, 200, 100);
    EXPECT_TRUE(p.Przyciski()[1].TrzWyc);
    EXPECT_FALSE(p.Przyciski()[1].Plomba);
}

TEST_F(PulpitMysz, RightClickWithKChangesNoButton)
{
    SetKeyStateProvider([](int32_t k) -> int16_t { return k == KlawiszK ? int16_t(-128) : int16_t(0); });
    p.MyszDol(TPtMysz::Prawy, false, false, 100, 100);
    EXPECT_FALSE(p.Przyciski()[0].TrzWyc);
    EXPECT_FALSE(p.AkcjaMyszy());
    SetKeyStateProvider([](int32_t) -> int16_t { return 1; });  // toggled only: not held
    p.MyszDol(TPtMysz::Prawy, false, false, 100, 100);
    EXPECT_TRUE(p.Przyciski()[0].TrzWyc);
    EXPECT_EQ(p.Kursor(), KursorCiagnij);
}

TEST_F(PulpitMysz, ShiftLatchesOneButton)
{
    // Released with Shift: latched, the hand drawn into the desk picture.
    p.MyszDol(TPtMysz::Lewy, true, false, 100, 100);
    p.MyszGora(TPtMysz::Lewy, true, false, 100, 100);
    EXPECT_TRUE(p.Przyciski()[0].ZatrzShift);
    EXPECT_TRUE(p.Przyciski()[0].TrzWcisn);
    EXPECT_TRUE(p.JestZatrzymany());
    const auto w = g.Zabierz();
    EXPECT_NE(std::find(w.begin(), w.end(), "Reka 0 w"), w.end());
    // A second Shift latch: the button is held only while the mouse holds it.
    p.MyszDol(TPtMysz::Lewy, true, false, 100, 200);
    p.MyszGora(TPtMysz::Lewy, true, false, 100, 200);
    EXPECT_FALSE(p.Przyciski()[4].ZatrzShift);
    EXPECT_FALSE(p.Przyciski()[4].TrzWcisn);
    EXPECT_TRUE(p.Przyciski()[0].TrzWcisn);  // Shift kept the first
    // Leaving the control keeps a latched button.
    p.MyszWychodzi();
    EXPECT_TRUE(p.Przyciski()[0].TrzWcisn);
    // A plain click elsewhere releases it and wipes its hand.
    g.Zabierz();
    Klik(TPtMysz::Lewy, 500, 300);
    EXPECT_FALSE(p.Przyciski()[0].ZatrzShift);
    EXPECT_FALSE(p.Przyciski()[0].TrzWcisn);
    const auto w2 = g.Zabierz();
    EXPECT_NE(std::find(w2.begin(), w2.end(), "Wymaz 0"), w2.end());
    // Shift let go before the mouse button: no latch.
    p.MyszDol(TPtMysz::Lewy, true, false, 100, 100);
    p.MyszGora(TPtMysz::Lewy, false, false, 100, 100);
    EXPECT_FALSE(p.Przyciski()[0].ZatrzShift);
    // Pulled with Shift: the push hand.
    p.MyszDol(TPtMysz::Prawy, true, false, 100, 100);
    p.MyszGora(TPtMysz::Prawy, true, false, 100, 100);
    EXPECT_TRUE(p.Przyciski()[0].ZatrzShift);
    EXPECT_TRUE(p.Przyciski()[0].TrzWyc);
    const auto w3 = g.Zabierz();
    EXPECT_NE(std::find(w3.begin(), w3.end(), "Reka 0 p"), w3.end());
    // A press on a latched button takes it over.
    p.MyszDol(TPtMysz::Lewy, false, false, 100, 100);
    EXPECT_FALSE(p.Przyciski()[0].ZatrzShift);
    EXPECT_TRUE(p.Przyciski()[0].TrzWcisn);
    EXPECT_FALSE(p.Przyciski()[0].TrzWyc);
    p.MyszGora(TPtMysz::Lewy, false, false, 100, 100);

    // Without DwaNaraz nothing latches; with UprPrzShift marked buttons
    // latch without Shift; type 8 never latches.
    p.DwaNaraz = false;
    Klik(TPtMysz::Lewy, 100, 100, true);
    EXPECT_FALSE(p.JestZatrzymany());
    p.DwaNaraz = true;
    p.UprPrzShift = true;
    p.ZnacznikShift(4, true, false);
    Klik(TPtMysz::Lewy, 100, 200);
    EXPECT_TRUE(p.Przyciski()[4].ZatrzShift);
    Klik(TPtMysz::Lewy, 500, 300);
    Klik(TPtMysz::Lewy, 400, 100, true);
    EXPECT_FALSE(p.Przyciski()[3].ZatrzShift);
}

TEST_F(PulpitMysz, SlidingAndSweeping)
{
    // Sliding the pointer off a held button lets it go.
    p.MyszDol(TPtMysz::Lewy, false, false, 100, 100);
    p.MyszRuch(MyszLewyBit, 103, 100);
    EXPECT_TRUE(p.Przyciski()[0].TrzWcisn);
    EXPECT_EQ(p.Kursor(), KursorPchaj);  // the push cursor stays while held
    p.MyszRuch(MyszLewyBit, 150, 150);
    EXPECT_FALSE(p.Przyciski()[0].TrzWcisn);
    EXPECT_EQ(p.Kursor(), KursorDomyslny);
    p.MyszGora(TPtMysz::Lewy, false, false, 150, 150);
    // Sweeping onto a type-8 button with the left button alone presses it.
    p.MyszDol(TPtMysz::Lewy, false, false, 150, 150);
    p.MyszRuch(MyszLewyBit | MyszShiftBit, 400, 100);
    EXPECT_FALSE(p.Przyciski()[3].TrzWcisn);
    p.MyszRuch(MyszLewyBit, 401, 101);
    EXPECT_TRUE(p.Przyciski()[3].TrzWcisn);
    EXPECT_TRUE(p.AkcjaMyszy());
    EXPECT_EQ(p.Kursor(), KursorWskazujacy);
    // Leaving the control lets go of what the mouse holds.
    p.MyszWychodzi();
    EXPECT_FALSE(p.Przyciski()[3].TrzWcisn);
    // Obsluga off: the mouse does nothing to the elements, its events fire.
    p.Obsluga = false;
    p.MyszDol(TPtMysz::Lewy, false, false, 100, 100);
    EXPECT_FALSE(p.Przyciski()[0].TrzWcisn);
    EXPECT_EQ(Zabierz().back(), "Down 100,100");
}

TEST_F(PulpitMysz, SwitchesKeepTheirPosition)
{
    EXPECT_EQ(Zabierz(), std::vector<std::string>{});  // the off switch reported its pull before
    Klik(TPtMysz::Lewy, 300, 100);
    EXPECT_TRUE(p.Przyciski()[2].TrzWcisn);
    EXPECT_FALSE(p.Przyciski()[2].TrzWyc);
    Krok(1);
    Klik(TPtMysz::Lewy, 300, 100);  // on already: nothing
    Krok(1);
    Klik(TPtMysz::Prawy, 300, 100);
    Krok(1);
    p.MyszRuch(0, 50, 50);  // sliding away does not let a switch go
    EXPECT_TRUE(p.Przyciski()[2].TrzWyc);
    EXPECT_EQ(Zabierz(), (std::vector<std::string>{"Down 300,100", "Wcisn 2", "Down 300,100", "Down 300,100",
                                                   "Wyc 2"}));
    // On a switch the forced position wins over the mouse.
    p.WymusPrz(2, PozWcisniety);
    Krok(1);
    EXPECT_TRUE(p.PrzWcisniety(2));
    // On other buttons the mouse wins over the forced position.
    p.WymusPrz(0, PozWyciagniety);
    p.MyszDol(TPtMysz::Lewy, false, false, 100, 100);
    Krok(1);
    EXPECT_TRUE(p.PrzWcisniety(0));
}

TEST_F(PulpitMysz, LeversReportWhereTheyAreClicked)
{
    std::vector<std::vector<float>> dz;
    p.OnDzwignia = [&dz](TPulpit*, int32_t n, float x, float y, float xs, float ys) {
        dz.push_back({static_cast<float>(n), x, y, xs, ys});
    };
    p.MyszDol(TPtMysz::Lewy, false, false, 310, 195);
    EXPECT_TRUE(p.AkcjaMyszy());
    ASSERT_EQ(dz.size(), 1u);
    EXPECT_EQ(dz[0], (std::vector<float>{0, 0.25f, 0.75f, -0.5f, 0.5f}));
    // Moves with the left button alone report too, without the action flag.
    p.MyszDol(TPtMysz::Lewy, false, false, 10, 10);
    p.MyszRuch(MyszLewyBit, 340, 180);
    ASSERT_EQ(dz.size(), 2u);
    EXPECT_EQ(dz[1], (std::vector<float>{0, 1.0f, 0.0f, 1.0f, -1.0f}));
    EXPECT_FALSE(p.AkcjaMyszy());
    p.MyszRuch(MyszLewyBit | MyszPrawyBit, 320, 190);
    EXPECT_EQ(dz.size(), 2u);
    // The right button does not work levers.
    p.MyszDol(TPtMysz::Prawy, false, false, 310, 195);
    EXPECT_EQ(dz.size(), 2u);
    EXPECT_FALSE(p.AkcjaMyszy());
}

TEST_F(PulpitMysz, StepEventsInTheirOrder)
{
    // Button 0 with a hold on both sides and a short release after a press.
    p.UstawCzasyPrz(0, -300, -400, 50, 0);
    p.MyszDol(TPtMysz::Lewy, false, false, 100, 100);
    Zabierz();
    for (int32_t i = 0; i < 3; ++i) Krok(100);
    EXPECT_EQ(Zabierz(), (std::vector<std::string>{"WcisnS 0", "Wcisn 0"}));
    // From pressed to pulled: the release after 50 ms, the hold and the pull later.
    p.MyszGora(TPtMysz::Lewy, false, false, 100, 100);
    p.MyszDol(TPtMysz::Prawy, false, false, 100, 100);
    Zabierz();
    for (int32_t i = 0; i < 4; ++i) Krok(100);
    EXPECT_EQ(Zabierz(), (std::vector<std::string>{"Zwoln 0", "WycS 0", "Wyc 0"}));
    EXPECT_TRUE(p.PrzWyciagniety(0));
    EXPECT_FALSE(p.PrzWyciagniety(9));
}

}  // namespace

}  // namespace pulpit_mysz_test
