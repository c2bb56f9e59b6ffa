// The main timer: queued boxes, the "APP" and "AUTO" commands and the
// time-stop hot key.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/shell/shell_support.h"

namespace console_commands_test {

namespace {

// These tests drive the main window's command handling in two ways. Some queue boxes and commands
// or fake the keyboard and then call the timer handler by hand, so nothing happens between
// explicit ticks; the others call PolecenieAPP or PolecenieAUTO directly. The results are read
// back from the window's own fields, the log entries of a category (Wpisy) and the boxes recorded
// in okienka.
class ConsoleCommandsTest : public ShellTest {};

TEST_F(ConsoleCommandsTest, TheTimerShowsQueuedBoxesAndTakesEveryQueuedCommand) {
    TempDir k;
    TOknoGlowne& o = UruchomOffline(k.Path());
    // One box and three commands go in before a single tick, which has to deal with all of them.
    QueueMsgBox("T", "pierwsze", MB_ICONWARNING);
    ConsoleSendCommand("APP", "zprzej");
    ConsoleSendCommand("AUTO", "a:1;MZG x;5");
    ConsoleSendCommand("AUTO", "b:1;MZG y;5");
    // Queuing alone opens nothing; the box may appear only from the timer.
    EXPECT_TRUE(okienka.Okienka.empty());
    o.tmTimerKomTimer();
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Text, "pierwsze");
    EXPECT_EQ(o.OdliczanieZrg, 32000);
    // Both AUTO commands are taken in the same tick and keep their sending order, so index 1 holds
    // the second one, "y".
    ASSERT_EQ(o.PoleceniaAuto.size(), 2u);
    EXPECT_EQ(o.PoleceniaAuto[1].Polecenie, "y");
    EXPECT_TRUE(ConsoleCmdQueue().Items().empty());
}

TEST_F(ConsoleCommandsTest, AppHelpLines) {
    TempDir k;
    Uruchom(k.Path(), {}).PolecenieAPP("?");
    EXPECT_EQ(Wpisy("APP"),
              (std::vector<std::string>{
                  "Wersja: 2024.09.30",
                  "\"APP odbl\" - odblokowanie ramek okien",
                  "\"APP zpst\" - zmniejszenie okien PST",
                  "\"APP mpst\" - minimalizowanie okien PST",
                  "\"APP zprzej\" - zamkniecie przejazdow kat. A",
                  "\"APP swdrn=1/0\" - ustawienie odwrocenia kolorow SWDR",
                  "\"APP pstn=1/0\" - ustawienie odwrocenia kolorow PST",
                  "\"APP czas=<czas>\" - ustawienie czasu symulacji",
                  "\"APP info <info>\" - wyswietlenie informacji na PST",
                  "\"APP exportTextTemplates\" - zapis wzorów tekstów do temp.lang",
              }));
}

TEST_F(ConsoleCommandsTest, AppSetsTheSimulationClockToATimeOfDay) {
    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
    // The clock counts in days, so 3.25 is 06:00 with a day part of 3. The command drops that day
    // part: 12:30 gives 12/24 + 30/1440, about 0.5208, and not 3.5208.
    o.FSRK->UstawCzas(3.25);
    o.PolecenieAPP("czas=12:30");
    EXPECT_NEAR(o.FSRK->Czas(), 0.5 + 30.0 / 1440, 1e-12);
    o.PolecenieAPP("czas=");
    EXPECT_NEAR(o.FSRK->Czas(), 0.5 + 30.0 / 1440, 1e-12) << "a text the parser rejects";
    // Had the upper-case name matched, the clock would now read 1/24, about 0.0417.
    o.PolecenieAPP("CZAS=01:00");
    EXPECT_NEAR(o.FSRK->Czas(), 0.5 + 30.0 / 1440, 1e-12) << "commands compare exactly";
}

TEST_F(ConsoleCommandsTest, AppUnlocksTheWindowFrameAndExportsTheTextTemplates) {
    TempDir k;
    TOknoGlowne& o = Uruchom(k.Path(), {});
    o.Kontrolki().BezRamki = true;
    o.PolecenieAPP("odbl");
    EXPECT_FALSE(o.Kontrolki().BezRamki);

    o.PolecenieAPP("exportTextTemplates");
    // Binary mode keeps the "\r\n" endings untranslated, so the comparison is byte for byte.
    std::ifstream f(k / "temp.lang", std::ios::binary);
    ASSERT_TRUE(f.good());
    std::stringstream s;
    s << f.rdbuf();
    TOUArrayOfString linie;
    ExportTextTemplates(linie);
    // Without this check an empty export would match an empty expected text and the test would
    // prove nothing.
    ASSERT_FALSE(linie.empty());
    std::string oczekiwane;
    for (const std::string& l : linie) oczekiwane += l + "\r\n";
    EXPECT_EQ(s.str(), oczekiwane);
}

TEST_F(ConsoleCommandsTest, AutoCommandsAreRecorded) {
    struct TPrzypadek {
        const char* Tekst;
        int32_t Interwal;
        int32_t Odliczanie;
        const char* Prefiks;
        const char* Polecenie;
        std::vector<std::pair<std::string, std::string>> Warunki;
    };
    // Seconds become milliseconds, and a minus sign halves the first countdown: "-30" gives 30000
    // and 15000. Zero raises the interval to 1000 but leaves the countdown at 0, text that is no
    // number gives 60000, and 9999999 s exceeds int32_t and is capped at its maximum. Conditions
    // split at their first colon, so "(l)c:z:m" becomes "(l)c" and "z:m", while "b" and the empty
    // entry are dropped.
    const TPrzypadek przypadki[] = {
        {"Kp1:c,Kp2:bm;MZG przeb a b;-30", 30000, 15000, "MZG", "przeb a b", {{"Kp1", "c"}, {"Kp2", "bm"}}},
        {"x:1;MZG y;0", 1000, 0, "MZG", "y", {{"x", "1"}}},
        {";TSRK debugmode 1;5", 5000, 5000, "TSRK", "debugmode 1", {}},
        {"a:1,b,,(l)c:z:m;MNEG;abc", 60000, 60000, "MNEG", "", {{"a", "1"}, {"(l)c", "z:m"}}},
        {"a:1;P x;-1", 1000, 500, "P", "x", {{"a", "1"}}},
        {"a:1;P x;9999999", 2147483647, 2147483647, "P", "x", {{"a", "1"}}},
    };
    TempDir k;
    TOknoGlowne& o = Uruchom(k.Path(), {});
    for (const TPrzypadek& p : przypadki) {
        o.PolecenieAUTO(p.Tekst);
        ASSERT_FALSE(o.PoleceniaAuto.empty()) << p.Tekst;
        const TPolecenieAuto& r = o.PoleceniaAuto.back();
        EXPECT_EQ(r.Interwal, p.Interwal) << p.Tekst;
        EXPECT_EQ(r.Odliczanie, p.Odliczanie) << p.Tekst;
        EXPECT_EQ(r.Prefiks, p.Prefiks) << p.Tekst;
        EXPECT_EQ(r.Polecenie, p.Polecenie) << p.Tekst;
        EXPECT_EQ(r.Warunki, p.Warunki) << p.Tekst;
        // The space is logged even when the command is empty, so the "MNEG" row ends in "MNEG "
        // before the closing quote.
        EXPECT_EQ(Wpisy("AUTO").back(), std::string("Polecenie dodane: \"") + p.Prefiks + " " + p.Polecenie + "\"");
    }
    // The rows accumulate in one window; a new command replaces no earlier one.
    EXPECT_EQ(o.PoleceniaAuto.size(), std::size(przypadki));

    // Not three parts: ignored without a word.
    const std::size_t wpisy = Wpisy("AUTO").size();
    // Two parts, then four: neither the list nor the log may grow.
    o.PolecenieAUTO("a:1;MZG x");
    o.PolecenieAUTO("a:1;MZG x;5;6");
    EXPECT_EQ(o.PoleceniaAuto.size(), std::size(przypadki));
    EXPECT_EQ(Wpisy("AUTO").size(), wpisy);

    // "reset" has no semicolons either, yet it is recognised as a whole word and does leave a log
    // entry.
    o.PolecenieAUTO("reset");
    EXPECT_TRUE(o.PoleceniaAuto.empty());
    EXPECT_EQ(Wpisy("AUTO").back(), "Skasowano wszystkie polecenia");
}

TEST_F(ConsoleCommandsTest, AutoHelpLines) {
    TempDir k;
    Uruchom(k.Path(), {}).PolecenieAUTO("?");
    EXPECT_EQ(Wpisy("AUTO"),
              (std::vector<std::string>{
                  "\"AUTO <nazwa1>:<stan1>,<nazwa2>:<stan2>,...,<nazwan>:<stann>;<pol>;<int>\" - dodanie polecenia:",
                  "  <nazwai> - nazwa lampki lub szczeliny/gr. sz., lub (l)<nazwai> - lampka, (s)<nazwai> - "
                  "szczelina/gr. sz.",
                  "  <stani> - stan: 0 - wygaszona, 1 - zapalona, b/c/z/y - bialy/czerw./ziel./zolty, bm - bialy mig.",
                  "  <pol> - polecenie, <int> - interwal czasowy [s], ze znakiem \"-\" = wykonanie przesuniete o pol "
                  "cyklu",
                  "\"AUTO reset\" - skasowanie dodanych polecen",
              }));
    EXPECT_TRUE(okno->PoleceniaAuto.empty());
}

TEST_F(ConsoleCommandsTest, CtrlShiftAltTArmsTheTimeStopOnce) {
    TempDir k;
    TOknoGlowne& o = UruchomOffline(k.Path());
    bool t = false;
    // The lambda captures t by reference, so setting t later presses the key without installing a
    // new provider. -32768 sets only the top bit of the 16-bit state, which marks a key as down.
    SetKeyStateProvider([&](int32_t vk) -> int16_t {
        const bool wcisniety = vk == VK_CONTROL || vk == VK_SHIFT || vk == VK_MENU || (vk == 'T' && t);
        return wcisniety ? static_cast<int16_t>(-32768) : 0;
    });
    o.tmTimerKomTimer();
    EXPECT_FALSE(o.ZatrzymanieCzasu) << "without T";
    t = true;
    o.tmTimerKomTimer();
    EXPECT_TRUE(o.ZatrzymanieCzasu);
    // Two more ticks with the keys still held: the first shows the queued box, and the second
    // would show another if holding the keys queued it again.
    o.tmTimerKomTimer();
    o.tmTimerKomTimer();
    // The box was queued by the first tick with the keys and shown by the next.
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Caption, "Zatrzymanie czasu");
    EXPECT_EQ(okienka.Okienka[0].Text,
              "Czas zostanie samoczynnie zatrzymany w najbliższej pełnej godzinie lub w połowie godziny.");
    EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONINFORMATION);
}

}  // namespace

}  // namespace console_commands_test
