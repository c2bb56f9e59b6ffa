// The step handler: time and day labels, the clock face, the module calls
// with their exception log, the countdowns, the message pump with the main
// timer's modal stepping, the manager's update; the time and speed setters
// and the information box.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/watchdog.h"
#include "tests/shell/shell_support.h"

namespace step_handler_test {

namespace {

// Drives the window's step handler sSRKTimer with chosen step lengths and times and checks what
// one step leaves behind. Some tests use a window without a post and pass the time in directly;
// others run the demo post through Demo, where the model supplies the time and Krok moves it on.
// Callbacks put into the test view and into a timeout list let a test look inside a step, nest
// another step in it or make it fail. Countdowns are often set by hand just before a step, so that
// the wanted mark falls in exactly that step.
std::string Tresc(const std::string& Plik) {
    // Binary mode keeps the \r\n line ends, which the expected log header contains.
    std::ifstream f(Plik, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class StepHandlerTest : public ShellTest {
protected:
    // The demo post running at real time.
    TOknoGlowne& Demo() {
        TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
        // ASSERT_NE cannot be used in a function that returns a value, so a failed start is
        // recorded here and the test goes on.
        EXPECT_NE(o.FSRK, nullptr);
        return o;
    }
};

TEST_F(StepHandlerTest, PublishesTheTimeAndShowsItWithTheDay) {
    TempDir k;
    TOknoGlowne& o = Uruchom(k.Path(), {});
    // A value unlike the start's shows that the step moves the old time to GSimTimePrev before it
    // stores the new one.
    GSimTime = 0.125;
    // The arguments are the sender, the simulated and the real step in ms, and the time in days:
    // 2.5 is 12:00 on day 2, counted from GSimDay.
    o.sSRKTimer(nullptr, 1000, 1000, 2.5);
    EXPECT_DOUBLE_EQ(GSimTimePrev, 0.125);
    EXPECT_DOUBLE_EQ(GSimTime, 2.5);
    EXPECT_EQ(o.CiszaRejestratora, 9000);
    EXPECT_EQ(o.Kontrolki().lblSymCzas, "12:00:00");
    EXPECT_EQ(o.Kontrolki().lblCzas, "12:00:00");
    EXPECT_EQ(o.DzienSym, 2);
    EXPECT_EQ(o.Kontrolki().lblSymDzien, DayName(2, false, false, false));
    EXPECT_EQ(o.Kontrolki().lblSymDzienHint, FormatDatePL("dd.mm.rrrr", GSimDay + 2.0));
    // WDExecAddr marks how far the step has come. A full step ends at 14; the failing step in a
    // later test stops at 8.
    EXPECT_EQ(WDExecAddr.load(), 14);

    // The same second changes nothing on screen.
    const int32_t odswiezenia = widok.Odswiezenia;
    // 0.4 s later is still 12:00:00, so the refresh counter must stand.
    o.sSRKTimer(nullptr, 400, 400, 2.5 + 0.4 / 86400);
    EXPECT_EQ(widok.Odswiezenia, odswiezenia);

    // A hidden time label keeps its text, and so does the clock panel's.
    o.Kontrolki().lblSymCzasVisible = false;
    // 3.75 is 18:00 on day 3. The labels keep 12:00:00, but the day still moves on.
    o.sSRKTimer(nullptr, 20000, 20000, 3.75);
    EXPECT_EQ(o.Kontrolki().lblSymCzas, "12:00:00");
    EXPECT_EQ(o.Kontrolki().lblCzas, "12:00:00");
    EXPECT_EQ(o.DzienSym, 3);
    // The recorder's quiet time stops at 0.
    EXPECT_EQ(o.CiszaRejestratora, 0);
}

TEST_F(StepHandlerTest, CountdownsByRealAndSimulatedTime) {
    struct TPrzypadek {
        int32_t dt, dtr;
        int32_t Przed200, Przed1000, PrzedSek;
        int32_t Po200, Po1000, PoSek;
        const char* Uwaga;
    };
    // Odliczanie200 and Odliczanie1000 run by dtr and reload whole, dropping any overshoot: 650 -
    // 1000 = -350 gives 1000. OdliczanieSekundy runs by dt and keeps the remainder: 700 - 3000 =
    // -2300, and three times 1000 added gives 700.
    const TPrzypadek przypadki[] = {
        {0, 50, 0, 1000, 1000, 200, 950, 1000, "time stopped: the simulated second stands"},
        {300, 300, 150, 950, 1000, 200, 650, 700, "200 ms reloads when it reaches 0"},
        {3000, 1000, 200, 650, 700, 200, 1000, 700, "three simulated seconds, three periods"},
        {0, 0, 200, 1000, 1, 200, 1000, 1, "a step of 0 ms keeps the reload values"},
        {1, 0, 200, 1000, 1, 200, 1000, 1000, "below 1 a new period begins"},
    };
    TempDir k;
    TOknoGlowne& o = Uruchom(k.Path(), {});
    for (const TPrzypadek& p : przypadki) {
        o.Odliczanie200 = p.Przed200;
        o.Odliczanie1000 = p.Przed1000;
        o.OdliczanieSekundy = p.PrzedSek;
        o.sSRKTimer(nullptr, p.dt, p.dtr, 0.0);
        EXPECT_EQ(o.Odliczanie200, p.Po200) << p.Uwaga;
        EXPECT_EQ(o.Odliczanie1000, p.Po1000) << p.Uwaga;
        EXPECT_EQ(o.OdliczanieSekundy, p.PoSek) << p.Uwaga;
    }
}

TEST_F(StepHandlerTest, ClockFaceRedrawsOnANewMinuteWithTheOvershootThenSettles) {
    TempDir k;
    TOknoGlowne& o = Uruchom(k.Path(), {});
    const double godz = 1.0 / 24;
    const double min = 1.0 / 1440;
    o.sSRKTimer(nullptr, 0, 0, 15 * godz);
    EXPECT_TRUE(widok.Zegary.empty()) << "no face shown, nothing drawn";

    o.Kontrolki().imgZegar = true;
    // Of the five steps from here, four draw. The first in a new minute draws with true, the next
    // with false, and the third, still 15:30, draws nothing. The last is a day later but again
    // 15:31, so it counts as the settling step and not as a new minute.
    o.sSRKTimer(nullptr, 0, 0, 15 * godz + 30 * min);
    o.sSRKTimer(nullptr, 0, 0, 15 * godz + 30 * min + 1.0 / 86400);
    o.sSRKTimer(nullptr, 0, 0, 15 * godz + 30 * min + 2.0 / 86400);
    o.sSRKTimer(nullptr, 0, 0, 15 * godz + 31 * min);
    o.sSRKTimer(nullptr, 0, 0, 1 + 15 * godz + 31 * min);
    EXPECT_EQ(widok.Zegary, (std::vector<TWidokTestowy::TZegar>{{15, 30, true}, {15, 30, false}, {15, 31, true},
                                                                 {15, 31, false}}));
}

TEST_F(StepHandlerTest, AFailingModuleSkipsTheRestAndWritesTheExceptionLog) {
    TempDir k;
    std::filesystem::create_directories(k / "log");
    // A fixed clock makes the log's file name predictable.
    SetWallClock([] { return EncodeDate(2024, 10, 7) + (6 * 3600 + 30 * 60 + 15) / 86400.0; });
    TOknoGlowne& o = Uruchom(k.Path(), {});
    o.ListaObsluzonych.OnTimeout = [](TOUTimeoutItemList*, int32_t, const std::string&) {
        throw std::runtime_error("awaria listy");
    };
    // Both entries would run out within the 1000 ms step. The first one throws, so the second is
    // never reached and stays active.
    o.ListaObsluzonych.StartStr("a", 500);
    o.ListaPodSemaforem.StartStr("b", 100);
    // With a full step 300 - 1000 would reload this to 1000; an unchanged 300 shows that the
    // countdowns were skipped.
    o.Odliczanie1000 = 300;
    // The text of the exception is checked too, so it is caught by hand. The original message
    // comes back as an EORVAError with the help context and the step's mark added.
    try {
        o.sSRKTimer(nullptr, 1000, 1000, 0.25);
        FAIL() << "no exception";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "awaria listy HelpContext=0 WDExecAddr=8");
    }
    // The later lists of the table had no call in that step; the countdowns
    // after the module calls did not run either.
    EXPECT_TRUE(o.ListaPodSemaforem.ActiveStr("b"));
    EXPECT_EQ(o.Odliczanie1000, 300);

    const std::string plik = k / "log/exception__2024-10-07_06-30-15.txt";
    ASSERT_TRUE(std::filesystem::exists(plik));
    const std::string tekst = Tresc(plik);
    EXPECT_EQ(tekst.rfind("Exception message: awaria listy\r\nHelpContext=0 WDExecAddr=8\r\nStack trace:\r\n\r\n", 0),
              0u);
    // Just the end of the type name and the message are looked for, which leaves the rest of the
    // trace free to differ.
    EXPECT_NE(tekst.find("runtime_error: awaria listy"), std::string::npos);

    // Without a "log" folder the file goes into the program folder.
    std::filesystem::remove_all(k / "log");
    // The clock still stands, so the file name is the same and only its folder differs.
    o.ListaObsluzonych.StartStr("c", 1);
    EXPECT_THROW(o.sSRKTimer(nullptr, 10, 10, 0.25), EORVAError);
    EXPECT_TRUE(std::filesystem::exists(k / "exception__2024-10-07_06-30-15.txt"));
}

TEST_F(StepHandlerTest, MessagePumpRunsOnItsCountdownsWithTheModelStopped) {
    struct TPrzypadek {
        int32_t Przed200, Przed1000, dtr;
        bool Modalne;
        bool Pompa;
        const char* Uwaga;
    };
    // The pump runs when a countdown stands at its full value after the step: 300 - 300 reloads to
    // 1000 and pumps, while 150 - 100 = 50 does not. The last row starts at 1000 and stays there
    // with a 0 ms step, so it pumps as well.
    const TPrzypadek przypadki[] = {
        {0, 300, 300, false, true, "once a second"},
        {100, 900, 100, true, true, "every 200 ms while a modal window is open"},
        {100, 900, 100, false, false, "not without one"},
        {150, 900, 100, true, false, "not between the 200 ms marks"},
        {200, 1000, 0, false, true, "a step of 0 ms keeps the mark"},
    };
    TOknoGlowne& o = Demo();
    for (const TPrzypadek& p : przypadki) {
        bool stoi = false;
        // -2 is neither the 0 expected inside the pump nor the -1 outside it, so it shows whether
        // the callback ran.
        int32_t licznik = -2;
        widok.Pompy = 0;
        widok.Pompa = [&] {
            stoi = !o.FSRK->FTimer->Enabled();
            licznik = o.LicznikModalny;
            // A nested step does not pump again.
            o.Odliczanie1000 = 1000 + p.dtr;
            // The countdown set just before ends this step at exactly 1000, for example 1300 -
            // 300, which would normally pump. That Pompy still ends at 1 shows that the nesting
            // itself is blocked.
            o.sSRKTimer(o.FSRK.get(), 0, p.dtr, o.FSRK->Czas());
        };
        okienka.Modalne = p.Modalne;
        o.Odliczanie200 = p.Przed200;
        o.Odliczanie1000 = p.Przed1000;
        // Passing the model's own time leaves the clock where it is, so the countdowns alone
        // decide.
        o.sSRKTimer(o.FSRK.get(), p.dtr, p.dtr, o.FSRK->Czas());
        EXPECT_EQ(widok.Pompy, p.Pompa ? 1 : 0) << p.Uwaga;
        if (p.Pompa) {
            EXPECT_TRUE(stoi) << p.Uwaga;
            EXPECT_EQ(licznik, 0) << p.Uwaga;
        }
        EXPECT_EQ(o.LicznikModalny, -1) << p.Uwaga;
        // The model's timer, stopped during the pump, must run again afterwards, or the simulation
        // would stand still after the first pump.
        EXPECT_TRUE(o.FSRK->FTimer->Enabled()) << p.Uwaga;
    }
}

TEST_F(StepHandlerTest, WhileAModalWindowHoldsThePumpTheMainTimerStepsEvery200Ms) {
    TOknoGlowne& o = Demo();
    double przed = 0;
    double po = 0;
    widok.Pompa = [&] {
        przed = o.FSRK->Czas();
        for (int32_t i = 0; i < 20; ++i) {
            // The tick source is moved by hand together with the timer calls, so the model sees 50
            // ms pass for each of them.
            tick += 50;
            o.tmTimerKomTimer();
        }
        po = o.FSRK->Czas();
    };
    o.Odliczanie1000 = 300;
    Krok(300);
    EXPECT_EQ(widok.Pompy, 1);
    // Twenty ticks of 50 ms: five steps of 200 ms at real time.
    EXPECT_NEAR((po - przed) * 86400000.0, 1000.0, 1e-3);
    EXPECT_EQ(Wpisy("App").back(), "WRN: timModalInterrupt=1000");
    EXPECT_EQ(o.LicznikModalny, -1);
    EXPECT_TRUE(o.FSRK->FTimer->Enabled());
    EXPECT_FALSE(o.FSRK->FKrokWToku);

    // A short hold gives no warning; the main timer alone steps nothing.
    widok.Pompa = [&] {
        // Nine calls count 450 ms. The last log entry is still the one from the first hold, so no
        // new warning was written.
        for (int32_t i = 0; i < 9; ++i) o.tmTimerKomTimer();
    };
    o.Odliczanie1000 = 300;
    Krok(300);
    EXPECT_EQ(Wpisy("App").back(), "WRN: timModalInterrupt=1000");
    const double czas = o.FSRK->Czas();
    // Outside the pump LicznikModalny is -1 and the main timer leaves the model's time alone.
    o.tmTimerKomTimer();
    EXPECT_DOUBLE_EQ(o.FSRK->Czas(), czas);
}

TEST_F(StepHandlerTest, TheModuleManagerUpdatesLast) {
    TOknoGlowne& o = Demo();
    // The manager takes PassStart from this source, so 777 shows that the step reached its update.
    SetSimManagerTickSource([] { return int64_t{777}; });
    Krok(100);
    EXPECT_EQ(o.FMenedzerSym->PassStart, 777);
}

TEST_F(StepHandlerTest, TimeAndSpeedSetters) {
    TOknoGlowne& o = Demo();
    o.UstawCzas(1.5);
    EXPECT_DOUBLE_EQ(GSimTime, 1.5);
    // The previous time is set along with the current one, so the jump does not look like a long
    // step.
    EXPECT_DOUBLE_EQ(GSimTimePrev, 1.5);
    EXPECT_DOUBLE_EQ(o.FSRK->Czas(), 1.5);

    struct TPrzypadek {
        float Tempo;
        float Wynik;
    };
    // Negative factors and NaN become 0, while 150 passes unchanged. The global and the model must
    // agree after each call.
    const TPrzypadek przypadki[] = {
        {-3.0f, 0.0f}, {150.0f, 150.0f}, {0.5f, 0.5f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const TPrzypadek& p : przypadki) {
        o.UstawTempo(p.Tempo);
        EXPECT_FLOAT_EQ(GSimTempo, p.Wynik) << p.Tempo;
        EXPECT_FLOAT_EQ(o.FSRK->Tempo, p.Wynik) << p.Tempo;
    }
    // After a NaN the clock stands (instead of taking an undefined step)
    // and goes on with the next factor.
    o.UstawTempo(std::numeric_limits<float>::quiet_NaN());
    const double przed = o.FSRK->Czas();
    Krok(1000);
    EXPECT_DOUBLE_EQ(o.FSRK->Czas(), przed);
    o.UstawTempo(1.0f);
    Krok(1000);
    // Two steps of 1000 ms have passed since przed was taken, but the clock gained one second: the
    // time spent standing is not made up later.
    EXPECT_NEAR((o.FSRK->Czas() - przed) * 86400000.0, 1000.0, 1e-3);
}

TEST_F(StepHandlerTest, InformationBoxEndsWithAStopAndSlowsToRealTime) {
    TOknoGlowne& o = Demo();
    o.UstawPozycjeTempa(5);
    struct TPrzypadek {
        const char* Tekst;
        const char* Okienko;
    };
    // A full stop is added unless the text already ends in ".", "!" or "?". An empty text has no
    // last character and gives ".".
    const TPrzypadek przypadki[] = {{"Pociąg stoi", "Pociąg stoi."}, {"Stop!", "Stop!"}, {"Czy?", "Czy?"},
                                    {"Koniec.", "Koniec."}, {"", "."}};
    for (const TPrzypadek& p : przypadki) o.KomunikatInfo(p.Tekst);
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 2);
    // KomunikatInfo only queues the boxes; they appear here, in the order of the calls. The speed
    // bar has already dropped from 5 to 2 by then.
    ShowQueuedMsgBoxes();
    ASSERT_EQ(okienka.Okienka.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(okienka.Okienka[i].Text, przypadki[i].Okienko);
        EXPECT_EQ(okienka.Okienka[i].Flags, MB_ICONINFORMATION);
    }

    // Below real time it stays where it is.
    o.UstawPozycjeTempa(1);
    o.KomunikatInfo("x");
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 1);
}

}  // namespace

}  // namespace step_handler_test
