// Element orders of the desk control and the parts of its step that carry
// them out: lamps, slot lamps, slot groups, counters, animations, gauges,
// forced buttons, blinking, delayed slot orders and output events.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/utils.h"
#include "desks/relay/pulpit.h"
#include "tests/desks/relay/pulpit_wspolne.h"

namespace pulpit_operacje_test {

namespace {

constexpr double Ms = 1.0 / 86400000.0;

// A desk of a few elements with a recording graphics; its settling is over
// (one step has run), so slot orders wait for OpSz.
class PulpitOperacje : public ::testing::Test {
protected:
    static constexpr const char* Uklad =
        "kn 1 1 1 1 0 Jasna\n"      // 0: fixed colour 1 (codes 2, 3)
        "kn 4 1 2 3 0 Czerwona\n"   // 1: fixed colour 3 (codes 6, 7)
        "kn 7 1 0 7 0 Zmienna\n"    // 2: colour-settable
        "kn 10 1 0 8 0 Jedenastka\n"  // 3: settable, 1 shown as 11
        "sz 1 3 0 0 0 S\n"          // 0
        "sz 2 3 13 0 0 Jedna\n"     // 1: single colour
        "grsz 2 1 4 0 0 0 2 4 12 0 0 G\n"  // group with a single-colour slot
        "grsz 2 4 4 0 0 0 5 4 1 0 0 H\n"
        "ln 1 5 0 0 L\n"
        "anim 300 10 10 10 0 0 3 0 0 A\n"
        "mier 10 200 40 40 20 20 15 2 0 0 180 4 -1 0 M\n"
        "button 1 7 0 0 0 0 P\n"
        "button 4 7 6 0 0 0 W\n"
        "button 7 7 0 0 0 0 Q\n";

    void SetUp() override
    {
        p.UstawGrafike(&g);
        p.WczytajUklad(Linie(Uklad), "", false, false, 0, 0);
        Krok(0, 0);
        g.Zabierz();
    }
    void TearDown() override
    {
        p.UstawGrafike(nullptr);
        SetRandomSource(nullptr);
    }
    // One step of dt ms with the clock at millisecond ms.
    void Krok(int32_t dt, int32_t ms) { p.Krok(dt, dt, 45000.0 + ms * Ms); }

    TPulpit p;
    TGrafikaZapis g;
};

TEST_F(PulpitOperacje, LampOrders)
{
    struct TPrzypadek {
        const char* Opis;
        std::function<void(TPulpit&)> Przygotuj;
        std::function<void(TPulpit&)> Rozkaz;
        int32_t Lampa;
        int32_t Kod;
        bool Miga;
        bool Rysuje;
    };
    auto nic = [](TPulpit&) {};
    const TPrzypadek przypadki[] = {
        {"on: dark even code + 1", nic, [](TPulpit& q) { q.KnWlacz(1); }, 1, 7, false, true},
        {"on while blinking in the dark half stops the blinking", [](TPulpit& q) { q.KnMigaj(1, 0); },
         [](TPulpit& q) { q.KnWlacz(1); }, 1, 7, false, true},
        {"on when lit steadily does nothing", [](TPulpit& q) { q.KnWlacz(1); }, [](TPulpit& q) { q.KnWlacz(1); }, 1,
         7, false, false},
        {"off: a fixed lamp showing 3 shows 2", [](TPulpit& q) { q.KnWlacz(0); }, [](TPulpit& q) { q.KnWylacz(0); },
         0, 2, false, true},
        {"off: a settable lamp showing 9 shows 0", [](TPulpit& q) { q.KnUstawKod(2, 9); },
         [](TPulpit& q) { q.KnWylacz(2); }, 2, 0, false, true},
        {"off when dark does nothing", nic, [](TPulpit& q) { q.KnWylacz(1); }, 1, 6, false, false},
        {"code 14 is clamped to 13", nic, [](TPulpit& q) { q.KnUstawKod(2, 14); }, 2, 13, false, true},
        {"even code 4 is refused", nic, [](TPulpit& q) { q.KnUstawKod(2, 4); }, 2, 0, false, false},
        {"codes are for settable lamps only", nic, [](TPulpit& q) { q.KnUstawKod(1, 5); }, 1, 6, false, false},
        {"lit code 1 is shown as 11", nic, [](TPulpit& q) { q.KnWlacz(3); }, 3, 11, false, true},
        {"the same by code", nic, [](TPulpit& q) { q.KnUstawKod(3, 1); }, 3, 11, false, true},
        {"blink keeps the code and draws nothing", nic, [](TPulpit& q) { q.KnMigaj(1, -1); }, 1, 6, true, false},
        {"blink by code: only settable lamps and odd codes", nic, [](TPulpit& q) { q.KnMigajKod(2, 6, 0); }, 2, 0,
         false, false},
        {"state: blink wins over on", nic, [](TPulpit& q) { q.KnStan(0, true, true, 0); }, 0, 2, true, false},
        {"state: on", nic, [](TPulpit& q) { q.KnStan(0, true, false, 0); }, 0, 3, false, true},
        {"an index out of range does nothing", nic, [](TPulpit& q) { q.KnWlacz(9); }, 0, 2, false, false},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        TPulpit q;
        TGrafikaZapis gq;
        q.UstawGrafike(&gq);
        q.WczytajUklad(Linie(Uklad), "", false, false, 0, 0);
        c.Przygotuj(q);
        gq.Zabierz();
        c.Rozkaz(q);
        EXPECT_EQ(q.Kontrolki()[c.Lampa].Kod, c.Kod);
        EXPECT_EQ(q.MigaKn(c.Lampa), c.Miga);
        const auto w = gq.Zabierz();
        EXPECT_EQ(std::count(w.begin(), w.end(), "Kn " + std::to_string(c.Lampa)), c.Rysuje ? 1 : 0);
        q.UstawGrafike(nullptr);
    }
}

TEST_F(PulpitOperacje, LampOutputsAndBlinkCodes)
{
    p.KnUstawKod(2, 13);
    EXPECT_EQ(p.OutKn(2), 0);  // 13 reports 0
    p.KnWlacz(3);
    EXPECT_EQ(p.OutKn(3), 1);  // 11 reports 1
    p.KnMigajKod(2, 5, 0);
    EXPECT_EQ(p.Kontrolki()[2].KodMig, 5);
    EXPECT_EQ(p.OutKn(2), 5);  // 13 gives 0, so the blink code answers
    EXPECT_EQ(p.OutKn(-1), 0);
}

TEST_F(PulpitOperacje, BlinkPhases)
{
    // Phase 700: lit while 200 < t < ... strictly, i.e. at 0..199 and
    // 701..999; dark at 200..700 inclusive.
    struct TPrzypadek {
        int32_t Ms;
        bool Swieci;
    };
    const TPrzypadek przypadki[] = {{0, true},    {199, true}, {200, false}, {450, false},
                                    {700, false}, {701, true}, {999, true}};
    for (const TPrzypadek& c : przypadki) {
        Krok(10, c.Ms);
        EXPECT_EQ(p.FazaSwieci(700, false), c.Swieci) << c.Ms;
    }
    // Twice as fast: t = 2 * 300 = 600 lies within 700 - 1000 .. 200.
    Krok(10, 300);
    EXPECT_FALSE(p.FazaSwieci(700, true));
    Krok(10, 900);  // 1800 - 1000 = 800
    EXPECT_TRUE(p.FazaSwieci(700, true));

    // Phase -1 is the clock's millisecond plus 500: dark first, lit 500 ms later.
    Krok(10, 100);
    p.KnMigaj(1, -1);
    EXPECT_EQ(p.Kontrolki()[1].FazaMig, 600);
    p.KnMigaj(1, -2);  // a second order keeps the rhythm
    EXPECT_EQ(p.Kontrolki()[1].FazaMig, 600);
    g.Zabierz();
    Krok(10, 350);
    EXPECT_EQ(p.Kontrolki()[1].Kod, 6);
    EXPECT_TRUE(g.Zabierz().empty());
    Krok(10, 700);
    EXPECT_EQ(p.Kontrolki()[1].Kod, 7);
    EXPECT_EQ(g.Zabierz(), std::vector<std::string>{"Kn 1"});
    Krok(10, 200);
    EXPECT_EQ(p.Kontrolki()[1].Kod, 6);
}

TEST_F(PulpitOperacje, SlotOrdersWaitForTheDelay)
{
    struct TPrzypadek {
        const char* Opis;
        int32_t Szczelina;
        int32_t Rozkaz;
        int32_t Stan;
    };
    const TPrzypadek przypadki[] = {
        {"3 becomes 2", 0, 3, 2},
        {"9 becomes 4", 0, 9, 4},
        {"-1 becomes 0", 0, -1, 0},
        {"a single-colour slot takes at most 1", 1, 2, 1},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        p.SzWylacz(c.Szczelina);
        Krok(30, 0);
        g.Zabierz();
        p.SzUstaw(c.Szczelina, c.Rozkaz);
        const TPtSzczelina& s = p.Szczeliny()[c.Szczelina];
        // Dark first, the new state after OpSz = 30 ms.
        EXPECT_EQ(s.Stan, 0);
        EXPECT_EQ(s.StanOcz, c.Stan);
        EXPECT_EQ(s.Opozn, c.Stan == 0 ? 0 : 30);
        Krok(20, 0);
        EXPECT_EQ(s.Stan, 0);
        Krok(10, 0);
        EXPECT_EQ(s.Stan, c.Stan);
        const auto w = g.Zabierz();
        EXPECT_EQ(w.size(), c.Stan == 0 ? 0u : 1u);
    }
    // Steady state 2 asked to light: nothing.
    p.SzUstaw(0, 2);
    Krok(30, 0);
    g.Zabierz();
    p.SzWlacz(0);
    EXPECT_EQ(p.Szczeliny()[0].Stan, 2);
    EXPECT_EQ(p.Szczeliny()[0].Opozn, 0);
    EXPECT_TRUE(g.Zabierz().empty());
    // Off is at once.
    p.SzWylacz(0);
    EXPECT_EQ(p.Szczeliny()[0].Stan, 0);
    EXPECT_EQ(g.Zabierz(), std::vector<std::string>{"Sz 1,3 s0"});
    // OpSz 0: at once.
    p.OpSz = 0;
    p.SzUstaw(0, 4);
    EXPECT_EQ(p.Szczeliny()[0].Stan, 4);
}

TEST_F(PulpitOperacje, BlinkingSlotsAndGroups)
{
    p.SzMigaj(0, 2, 0);
    for (int32_t ms : {100, 300, 600, 900}) {
        Krok(10, ms);
        EXPECT_EQ(p.OutSz(0), 2) << ms;  // in both halves of the cycle
        EXPECT_TRUE(p.MigaSz(0));
    }
    p.SzMigaj(0, 0, 0);  // state 0 does nothing
    EXPECT_EQ(p.Szczeliny()[0].StanMig, 2);

    // A group with a single-colour slot takes at most state 1; every slot is
    // drawn.
    p.GrSzUstaw(0, 2);
    Krok(30, 0);
    EXPECT_EQ(p.GrupySzczelin()[0].Stan, 1);
    const auto w = g.Zabierz();
    EXPECT_NE(std::find(w.begin(), w.end(), "Sz 1,4 s1"), w.end());
    EXPECT_NE(std::find(w.begin(), w.end(), "Sz 2,4 s1"), w.end());
    p.GrSzMigaj(1, 3, 0);
    EXPECT_EQ(p.GrupySzczelin()[1].StanMig, 2);
    Krok(10, 600);
    EXPECT_EQ(p.GrupySzczelin()[1].Stan, 0);
    Krok(10, 100);  // phase 0 lights from 1 to 499
    EXPECT_EQ(p.GrupySzczelin()[1].Stan, 2);
    EXPECT_EQ(p.OutGrSz(1), 2);
    p.GrSzWylacz(1);
    EXPECT_FALSE(p.MigaGrSz(1));
    EXPECT_EQ(p.OutGrSz(1), 0);
}

TEST_F(PulpitOperacje, CountersCountOnTheFallingEdge)
{
    int32_t stat = 0;
    p.OnStatLn = [&stat](TPulpit*) { ++stat; };
    p.LnWlacz(0);
    p.LnWlacz(0);
    EXPECT_EQ(p.Liczniki()[0].Wartosc, 0);
    p.LnWylacz(0);
    p.LnWylacz(0);
    EXPECT_EQ(p.Liczniki()[0].Wartosc, 1);
    EXPECT_EQ(stat, 1);
    EXPECT_EQ(g.Zabierz(), (std::vector<std::string>{"Ln 0", "Ln 0"}));
}

TEST_F(PulpitOperacje, AnimationsAndGauges)
{
    p.AnimUstaw(0, 7);
    EXPECT_EQ(p.AnimKlatka(0), 2);
    EXPECT_EQ(g.Zabierz(), std::vector<std::string>{"Klatka 0 2"});
    p.AnimUstaw(0, 2);  // same frame, not blinking: nothing
    EXPECT_TRUE(g.Zabierz().empty());
    EXPECT_EQ(p.NazwaAnim(0), "A");
    EXPECT_EQ(p.NazwaAnim(1), "");

    // Blinking alternates frames 0 and 1; the phase is always taken.
    p.AnimMiganie(0, false, 0);
    Krok(10, 600);
    EXPECT_EQ(p.AnimKlatka(0), 0);
    Krok(10, 100);
    EXPECT_EQ(p.AnimKlatka(0), 1);
    p.AnimMiganie(0, true, 500);
    EXPECT_EQ(p.Animacje()[0].FazaMig, 500);
    p.AnimUstaw(0, 1);  // the same frame, but blinking: stops it
    EXPECT_EQ(p.Animacje()[0].Miganie, 0.0f);

    // The pointer covers dt / (Szybkosc * 50) of the remaining way per step.
    g.Zabierz();
    p.MierUstaw(0, 1.5f);
    EXPECT_FLOAT_EQ(p.Mierniki()[0].Docelowa, 1.0f);
    p.MierUstaw(0, 0.0f);
    Krok(100, 0);  // never drawn: jumps to the ordered value
    EXPECT_FLOAT_EQ(p.Mierniki()[0].Pokazana, 0.0f);
    p.MierUstaw(0, 1.0f);
    const float droga[] = {0.5f, 0.75f, 0.875f, 0.9375f, 0.96875f, 0.984375f, 0.9921875f, 1.0f};
    for (float v : droga) {
        Krok(100, 0);
        EXPECT_FLOAT_EQ(p.Mierniki()[0].Pokazana, v);  // within 0.01 it jumps
    }
    Krok(100, 0);
    const auto w = g.Zabierz();
    EXPECT_EQ(std::count(w.begin(), w.end(), "Mier 0"), 8);  // not redrawn once there
}

TEST_F(PulpitOperacje, ForcedButtonsAndHands)
{
    // 0 P (type 0), 1 W (switch), 2 Q (type 0)
    p.WymusPrz(1, PozWyciagniety);  // a switch cannot be forced off this way
    EXPECT_FALSE(p.Przyciski()[1].ZdalWyc);
    EXPECT_EQ(p.Przyciski()[1].CzRuch, 0);
    p.WymusPrz(1, PozWcisniety);
    EXPECT_TRUE(p.Przyciski()[1].ZdalWcisn);
    EXPECT_EQ(p.Przyciski()[1].CzRuch, 500);  // its hand shows for 500 ms
    EXPECT_EQ(p.Przyciski()[1].NrReki, 1);
    EXPECT_TRUE(p.PotrzebneRece());
    p.WymusPrz(0, PozWyciagniety);
    EXPECT_TRUE(p.Przyciski()[0].ZdalWyc);
    EXPECT_EQ(p.Przyciski()[0].NrReki, 2);  // one more than the last other hand
    EXPECT_EQ(p.StanZdalny(0), PozWyciagniety);
    p.WymusPrz(1, PozWyciagniety);  // a switch forced on before is released
    EXPECT_FALSE(p.Przyciski()[1].ZdalWcisn);
    EXPECT_EQ(p.Przyciski()[1].CzRuch, 500);
    for (int32_t i = 0; i < 5; ++i) Krok(100, 0);
    EXPECT_EQ(p.Przyciski()[1].CzRuch, 0);
    EXPECT_EQ(p.Przyciski()[1].NrReki, 0);
    p.WymusPrz(0, PozWolny);
    EXPECT_EQ(p.Przyciski()[0].NrReki, 0);
    EXPECT_FALSE(p.PotrzebneRece());
    p.IOPokazKur = false;
    p.WymusPrz(0, PozWcisniety);
    EXPECT_FALSE(p.PotrzebneRece());
    p.WymusPrz(7, PozWcisniety);  // out of range
    EXPECT_EQ(p.StanZdalny(7), 0);
}

TEST_F(PulpitOperacje, StepTurnsForcedPositionsIntoEvents)
{
    Krok(1, 0);  // the switch loaded "off" reports its pull first
    std::vector<std::string> zd;
    auto zapisz = [&zd](const char* co) { return [&zd, co](TPulpit*, int32_t n) { zd.push_back(co + std::to_string(n)); }; };
    p.OnWcisn = zapisz("Wcisn ");
    p.OnWcisnS = zapisz("WcisnS ");
    p.OnWyc = zapisz("Wyc ");
    p.OnWycS = zapisz("WycS ");
    p.OnZwoln = zapisz("Zwoln ");

    // Delays 0 count as 1 ms.
    p.WymusPrz(0, PozWcisniety);
    Krok(0, 0);
    EXPECT_TRUE(zd.empty());  // a paused simulation moves no button
    Krok(1, 0);
    EXPECT_EQ(zd, std::vector<std::string>{"Wcisn 0"});
    zd.clear();
    // Pressed to pulled: through free when the release delay is shorter.
    p.WymusPrz(0, PozWyciagniety);
    Krok(1, 0);
    EXPECT_EQ(zd, (std::vector<std::string>{"Zwoln 0", "Wyc 0"}));
    zd.clear();

    // The release of WymusZwolnienia is reported once; the position queries
    // keep the old one for the longest delay plus 500 ms.
    p.WymusPrz(0, PozWolny);
    p.WymusPrz(2, PozWcisniety);
    Krok(1, 0);
    zd.clear();
    p.WymusZwolnienia(-1, 1);
    EXPECT_EQ(p.Przyciski()[2].StanZatrz, PozWcisniety);
    EXPECT_EQ(p.Przyciski()[2].CzZatrz, 500);
    EXPECT_EQ(p.Przyciski()[1].StanZatrz, 0);  // excepted
    EXPECT_EQ(p.Przyciski()[1].StanZgl, PozWyciagniety);
    p.WymusPrz(2, PozWolny);
    Krok(1, 0);
    EXPECT_EQ(zd, std::vector<std::string>{"Zwoln 2"});
    for (int32_t i = 0; i < 5; ++i) Krok(100, 0);
    EXPECT_EQ(p.Przyciski()[2].StanZatrz, 0);
}

TEST_F(PulpitOperacje, HoldEventsAndDelays)
{
    TPulpit q;
    q.WczytajUklad(Linie("button 1 1 0 0 0 0 P -2000 500 300 0"), "", false, false, 0, 0);
    std::vector<std::string> zd;
    int32_t krok = 0;
    q.OnWcisn = [&](TPulpit*, int32_t) { zd.push_back("Wcisn@" + std::to_string(krok)); };
    q.OnWcisnS = [&](TPulpit*, int32_t) { zd.push_back("WcisnS@" + std::to_string(krok)); };
    q.OnZwoln = [&](TPulpit*, int32_t) { zd.push_back("Zwoln@" + std::to_string(krok)); };
    q.WymusPrz(0, PozWcisniety);
    // 50 ms steps: 100 ms counted after the second step, so the hold event
    // waits for the third; the press comes when 2000 ms are counted.
    for (krok = 1; krok <= 40; ++krok) q.Krok(50, 50, 0);
    EXPECT_EQ(zd, (std::vector<std::string>{"WcisnS@3", "Wcisn@40"}));
    zd.clear();
    q.WymusPrz(0, PozWolny);
    for (krok = 1; krok <= 6; ++krok) q.Krok(50, 50, 0);
    EXPECT_EQ(zd, std::vector<std::string>{"Zwoln@6"});
}

// Delays at the edges of their 16 bits, read from a layout line and run
// by a button held pressed, then let go, in steps of one second.
TEST(PulpitOpoznienia, DelaysAtTheEdgesOfTheirRangeAreReadAndRunOrRefused)
{
    struct Przypadek {
        const char* Czasy;  // fields 8 on of the button's line
        const char* Blad;   // part of the refusal; nullptr when read
        std::vector<std::string> Zdarzenia;  // what pressing and letting go reports
    };
    const Przypadek przypadki[] = {
        // abs(-32768) does not fit the countdown: the longest one is run
        {"-32768", nullptr, {"WcisnS@1", "Wcisn@33", "Zwoln@1"}},
        {"-1", nullptr, {"WcisnS@1", "Wcisn@1", "Zwoln@1"}},
        {"0", nullptr, {"Wcisn@1", "Zwoln@1"}},
        {"1", nullptr, {"Wcisn@1", "Zwoln@1"}},
        {"32767", nullptr, {"Wcisn@33", "Zwoln@1"}},
        {"0 0 -32768", nullptr, {"Wcisn@1", "Zwoln@33"}},
        {"32768", "opóźnienie przycisku P poza zakresem -32768..32767 w polu 8 w wierszu 1", {}},
        {"40000", "opóźnienie przycisku P poza zakresem -32768..32767 w polu 8 w wierszu 1", {}},
        {"0 -32769", "opóźnienie przycisku P poza zakresem -32768..32767 w polu 9 w wierszu 1", {}},
        {"0 0 0 99999", "opóźnienie przycisku P poza zakresem -32768..32767 w polu 11 w wierszu 1", {}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.Czasy);
        TPulpit q;
        const std::string wiersz = std::string("button 1 1 0 0 0 0 P ") + c.Czasy;
        try {
            q.WczytajUklad(Linie(wiersz), "", false, false, 0, 0);
            if (c.Blad != nullptr) ADD_FAILURE() << "read, not refused with: " << c.Blad;
        } catch (const EORVAError& e) {
            ASSERT_NE(c.Blad, nullptr) << e.what();
            EXPECT_EQ(std::string(e.what()), std::string("TPulpit.WczytajUklad: ") + c.Blad + ": " + wiersz);
            EXPECT_EQ(q.LiczbaPrz(), 0);
            continue;
        }
        std::vector<std::string> zd;
        int32_t krok = 0;
        q.OnWcisn = [&](TPulpit*, int32_t) { zd.push_back("Wcisn@" + std::to_string(krok)); };
        q.OnWcisnS = [&](TPulpit*, int32_t) { zd.push_back("WcisnS@" + std::to_string(krok)); };
        q.OnZwoln = [&](TPulpit*, int32_t) { zd.push_back("Zwoln@" + std::to_string(krok)); };
        q.WymusPrz(0, PozWcisniety);
        for (krok = 1; krok <= 34 && q.Przyciski()[0].StanZgl != PozWcisniety; ++krok) q.Krok(1000, 1000, 0);
        q.WymusPrz(0, PozWolny);
        for (krok = 1; krok <= 34 && q.Przyciski()[0].StanZgl != PozWolny; ++krok) q.Krok(1000, 1000, 0);
        EXPECT_EQ(zd, c.Zdarzenia);
    }
}

TEST_F(PulpitOperacje, OutputEvents)
{
    std::vector<std::string> zd;
    p.OnZmianaOutKn = [&](TPulpit* s, int32_t n) { zd.push_back("Kn" + std::to_string(n) + "=" + std::to_string(s->WyjscieKn(n))); };
    p.OnZmianaOutSz = [&](TPulpit* s, int32_t n) { zd.push_back("Sz" + std::to_string(n) + "=" + std::to_string(s->WyjscieSz(n))); };
    p.OnZmianaOutLn = [&](TPulpit*, int32_t n) { zd.push_back("Ln" + std::to_string(n)); };
    p.OnZmianaOutA = [&](TPulpit* s, int32_t n) { zd.push_back("A" + std::to_string(n) + "=" + std::to_string(s->WyjscieA(n))); };

    // With IOImp0 on, a lamp blinking with phase 0 reports each half cycle.
    p.KnMigaj(0, 0);
    Krok(10, 100);
    Krok(10, 600);
    EXPECT_EQ(zd, (std::vector<std::string>{"Kn0=3", "Kn0=0"}));
    zd.clear();
    // With it off, one negative code while it blinks.
    p.IOImp0 = false;
    Krok(10, 600);
    Krok(10, 100);
    EXPECT_EQ(zd, std::vector<std::string>{"Kn0=-3"});
    zd.clear();
    p.KnWylacz(0);
    // A slot's pending order is reported at once; a burnt bulb hides the
    // state unless IOUsterkiZar is off.
    p.SzUstaw(0, 2);
    p.LnWlacz(0);
    p.AnimUstaw(0, 1);
    Krok(10, 0);
    EXPECT_EQ(zd, (std::vector<std::string>{"Kn0=0", "Sz0=2", "Ln0", "A0=1"}));
    zd.clear();
    p.PrzepalSz(0, 2);
    Krok(10, 0);
    EXPECT_EQ(zd, std::vector<std::string>{"Sz0=0"});
    zd.clear();
    p.IOUsterkiZar = false;
    Krok(10, 0);
    EXPECT_EQ(zd, std::vector<std::string>{"Sz0=2"});
}

TEST_F(PulpitOperacje, FaultChanceOfLightingOrders)
{
    std::vector<int32_t> losowania;
    SetRandomSource([&losowania](int32_t n) {
        losowania.push_back(n);
        return 0;
    });
    int32_t usterki = 0;
    p.OnUsterka = [&usterki](TPulpit*) { ++usterki; };
    // No chance, no draw.
    p.KnWlacz(0);
    EXPECT_TRUE(losowania.empty());
    p.KnWylacz(0);
    // Any chance with a draw of 0 burns the bulb of the order's code: the
    // fixed lamp stays dark.
    p.PrUst = 0.001f;
    p.KnWlacz(0);
    EXPECT_EQ(losowania, std::vector<int32_t>{1000000});
    EXPECT_EQ(p.Kontrolki()[0].Spalone, 1);
    EXPECT_EQ(TPulpit::WidocznyKodKn(p.Kontrolki()[0].Kod, p.Kontrolki()[0].Spalone, false), 2);
    EXPECT_EQ(usterki, 1);
    // While settling nothing burns and nothing is drawn from the generator.
    losowania.clear();
    p.WczytajUklad(Linie(Uklad), "", false, false, 0, 0);
    p.KnWlacz(1);
    p.SzUstaw(0, 1);
    EXPECT_TRUE(losowania.empty());
    EXPECT_EQ(p.Szczeliny()[0].Stan, 1);  // and slot orders act at once
}

}  // namespace

}  // namespace pulpit_operacje_test
