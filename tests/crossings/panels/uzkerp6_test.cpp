// The ERP-6 terminals: terminals and positions for the crossings, the
// screens, the keys with their commands, the alarm and its sounds, the lamps
// and the state.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "crossings/panels/uzkerp6.h"
#include "tests/crossings/panels/panels_support.h"

namespace uzkerp6_test {

using panels_test::Stan;

// Button numbers as PulpitWcisn takes them.
constexpr int32_t kCMD = 0, kDISP = 2, kGora = 3, kDol = 4, kENTER = 5;

struct TERP6 {
    TERP6() { m.UstawFolder(panels_test::FolderApp(), 1.0f); }
    // Lists "terminal/position" for the crossings in the order they were added, both counted from
    // 0. A refused crossing leaves no entry, so refusals show up here as well.
    std::string Miejsca() const
    {
        std::string t;
        for (const TERP6Przejazd& c : m.Przejazdy)
            t += (t.empty() ? "" : " ") + std::to_string(c.NrPowt) + "/" + std::to_string(c.NrPoz);
        return t;
    }
    // Only presses the key: the commands here act on the press, and no test sends a release.
    void Klawisz(int32_t t, int32_t n) { m.PulpitWcisn(&m.Pulpit(t), n); }
    TUZKERP6 m;
};

TEST(UZKERP6, CrossingsFindTerminalsAndPositions)
{
    TERP6 e;
    // With -1 for both terminal and position the module picks the place. A terminal holds eight
    // crossings, so the ninth one opens terminal 1.
    for (int32_t i = 0; i < 9; ++i) e.m.DodajPrzejazd("P" + std::to_string(i), i, 1, 0, "L", -1, -1, "");
    EXPECT_EQ(e.Miejsca(), "0/0 0/1 0/2 0/3 0/4 0/5 0/6 0/7 1/0");
    EXPECT_EQ(e.m.LiczbaPulpitow(), 2);

    TERP6 z;
    z.m.DodajPrzejazd("A", 0, 1, 0, "A", 0, 3, "");
    z.m.DodajPrzejazd("B", 1, 1, 0, "B", 0, 3, "");   // taken: the first free place
    z.m.DodajPrzejazd("C", 2, 1, 0, "C", 2, -1, "");  // terminals 1 and 2 made
    z.m.DodajPrzejazd("D", 3, 1, 0, "D", 1, -1, "");  // terminal 1's first free position
    z.m.DodajPrzejazd("E", 4, 1, 0, "E", -2, 0, "");  // refused
    z.m.DodajPrzejazd("F", 5, 1, 0, "F", 0, 8, "");   // refused
    z.m.DodajPrzejazd("A", 6, 1, 0, "A", -1, -1, ""); // bound already
    EXPECT_EQ(z.Miejsca(), "0/3 0/0 2/0 1/0");
    EXPECT_EQ(z.m.LiczbaPulpitow(), 3);
    // Each crossing's lamp shows "in order".
    EXPECT_EQ(z.m.Pulpit(0).AnimKlatka(3), 1);
    // Animation numbers follow the positions: B went to position 0 and A to 3, while position 1 is
    // free and its lamp stays at frame 0.
    EXPECT_EQ(z.m.Pulpit(0).AnimKlatka(1), 0);
}

TEST(UZKERP6, TheStateScreenListsThePositionsWithTracksFaultsAndWarning)
{
    TERP6 e;
    e.m.DodajPrzejazd("P", 4, 1, 0, "Lipowa", -1, -1, "");
    e.m.DodajPrzejazd("Q", 5, 2, 1, "Bardzo długa nazwa przejazdu", 0, 2, "");
    e.m.UstawDate(EncodeDate(2024, 10, 7));
    // The time is a fraction of a day: 0.25 is 06:00 and 1/1440 adds one minute, which gives the
    // 06:01 on the screen.
    e.m.Krok(0, 0, 0.25 + 1.0 / 1440);
    e.m.ZmianaStanuSSP(4, Stan(true));
    e.m.Przejazdy[1].Tor2Wyl = true;
    const TERP6LCDTxt s = e.m.EkranStanu(0);
    EXPECT_EQ(s[0], "Data: 1.Lipowa    t1:ZAŁ         OK  ZAM");
    EXPECT_EQ(s[1], "07/10  ........................         ");
    // Position 2 is shown as 3, counted from 1, and takes the next pair of lines although position
    // 1 is empty. The name is cut to nine characters, not bytes, so the two-byte "ł" stays whole.
    EXPECT_EQ(s[2], "Czas: 3.Bardzo dł t1:ZAŁ t2:WYŁ  OK  OTW");
    EXPECT_EQ(s[3], "06:01  ........................         ");
    EXPECT_EQ(s[7], "       ........................         ");
    // Every line is 40 characters.
    for (const TERP6LCDTxt& ekran : {s, e.m.EkranAlarmu(), e.m.EkranPotwierdzenia(0)}) {
        for (const std::string& l : ekran) {
            // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "ZAŁ" is four
            // bytes but three characters. The size of the string would be too large for lines with
            // Polish letters.
            std::size_t znaki = 0;
            for (const char c : l) znaki += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
            EXPECT_EQ(znaki, 40u) << l;
        }
    }
}

TEST(UZKERP6, CMDCyclesTheOfferedCommandsAndTheConfirmedOneIsDone)
{
    TERP6 e;
    std::vector<std::string> zdarzenia;
    e.m.OnZeruj = [&](TUZKERP6*, int32_t n) { zdarzenia.push_back("zeruj " + std::to_string(n)); };
    e.m.OnWlaczCzujniki = [&](TUZKERP6*, int32_t n, int32_t tor, bool wl) {
        zdarzenia.push_back("tor " + std::to_string(n) + " " + std::to_string(tor) + (wl ? " zal" : " wyl"));
    };
    e.m.OnWlaczOsStc = [&](TUZKERP6*, int32_t n, int32_t tor, bool k1, bool k2) {
        zdarzenia.push_back("zam " + std::to_string(n) + " " + std::to_string(tor) + (k1 ? " A" : "") + (k2 ? " B" : ""));
    };
    e.m.DodajPrzejazd("P", 7, 1, 0, "P", -1, -1, "");
    e.m.DodajPrzejazd("Q", 8, 2, 1, "Q", 0, 5, "");
    TERP6Powtarzacz& r = e.m.Powtarzacze[0];
    std::vector<std::string> cykl;
    for (int32_t i = 0; i < 5; ++i) {
        e.Klawisz(0, kCMD);
        cykl.push_back(PolecenieNazwa(r.Polecenie));
    }
    // With one track and variant 0 the commands for track 2 and both ZAM commands are left out.
    // The empty name is code 0, no command, through which the cycle wraps back to RESET.
    EXPECT_EQ(cykl, (std::vector<std::string>{"RESET", "T1WYL", "T1ZAL", "", "RESET"}));
    // ENTER confirms, DISP drops the command.
    e.Klawisz(0, kENTER);
    EXPECT_TRUE(r.Potwierdzenie);
    e.Klawisz(0, kDISP);
    EXPECT_FALSE(r.Potwierdzenie);
    EXPECT_EQ(r.Polecenie, 0);
    // DISP has just cleared the command, so ENTER has nothing to confirm.
    e.Klawisz(0, kENTER);
    EXPECT_FALSE(r.Potwierdzenie);
    // Down to position 5 (the two-track crossing with switch-on from A).
    e.Klawisz(0, kDol);
    // The cursor jumps over the empty positions 1 to 4.
    EXPECT_EQ(r.Kursor, 5);
    cykl.clear();
    for (int32_t i = 0; i < 8; ++i) {
        e.Klawisz(0, kCMD);
        cykl.push_back(PolecenieNazwa(r.Polecenie));
    }
    EXPECT_EQ(cykl, (std::vector<std::string>{"RESET", "T1WYL", "T2WYL", "T1ZAL", "T2ZAL", "ZAMT1", "ZAMT2", ""}));
    // ENTER asks for confirmation and the next CMD carries the command out instead of moving on in
    // the cycle. The inner loop ends only because this crossing is offered all the codes 1 to 7;
    // on the one-track crossing it would never reach 3.
    for (int32_t kod = 1; kod <= 7; ++kod) {
        while (r.Polecenie != kod) e.Klawisz(0, kCMD);
        e.Klawisz(0, kENTER);
        e.Klawisz(0, kCMD);
    }
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"zeruj 8", "tor 8 1 wyl", "tor 8 2 wyl", "tor 8 1 zal",
                                                   "tor 8 2 zal", "zam 8 1 A", "zam 8 2 A"}));
    // Code 2 switched track 1 off and code 4 switched it on again, so the flag must end up false.
    EXPECT_FALSE(e.m.Przejazdy[1].Tor1Wyl);
    // Up with no crossing above: only the command goes.
    e.Klawisz(0, kGora);
    EXPECT_EQ(r.Kursor, 0);
    e.Klawisz(0, kCMD);
    e.Klawisz(0, kGora);
    EXPECT_EQ(r.Kursor, 0);
    EXPECT_EQ(r.Polecenie, 0);
}

TEST(UZKERP6, AFaultRaisesTheAlarmScreenAndSoundUntilENTER)
{
    // Declared before the terminals, so it is destroyed after them and can record sounds for as
    // long as they exist.
    panels_test::TDzwieki dzwieki;
    TERP6 e;
    e.m.DodajPrzejazd("P", 2, 1, 0, "P", -1, -1, "");
    TERP6Powtarzacz& r = e.m.Powtarzacze[0];
    // Leaves a command waiting for confirmation, so that the checks below show the alarm dropping
    // both.
    e.Klawisz(0, kCMD);
    e.Klawisz(0, kENTER);
    ASSERT_TRUE(r.Potwierdzenie);
    e.m.ZmianaStanuSSP(2, Stan(false, true));
    EXPECT_TRUE(r.Alarm);
    EXPECT_FALSE(r.Potwierdzenie);
    EXPECT_EQ(r.Polecenie, 0);
    EXPECT_EQ(e.m.Pulpit(0).AnimKlatka(0), 3);
    // The sound is checked after a step: ZmianaStanuSSP sets the alarm at once, and Krok follows
    // before Grane is read.
    e.m.Krok(100, 100, 0.0);
    EXPECT_EQ(dzwieki.Grane, std::vector<std::string>{"erp6_wu on"});
    // Other keys do nothing; ENTER leaves the alarm.
    e.Klawisz(0, kCMD);
    EXPECT_EQ(r.Polecenie, 0);
    e.Klawisz(0, kENTER);
    EXPECT_FALSE(r.Alarm);
    e.m.Krok(100, 100, 0.0);
    EXPECT_EQ(dzwieki.Grane.back(), "erp6_wu off");
    // The fault clears: one sound, not while the alarm sounds.
    e.m.ZmianaStanuSSP(2, Stan(false, false, false));
    e.m.Krok(100, 100, 0.0);
    EXPECT_EQ(dzwieki.Grane.back(), "erp6_ou on");
    // The fault returns and clears again before the next step. The alarm still waits for ENTER, so
    // its sound plays and the clearing one is held back, which is why "erp6_ou on" is counted just
    // once.
    e.m.ZmianaStanuSSP(2, Stan(false, false, true));
    e.m.ZmianaStanuSSP(2, Stan(false, false, false));
    e.m.Krok(100, 100, 0.0);
    EXPECT_EQ(dzwieki.Grane.back(), "erp6_wu on");
    EXPECT_EQ(std::count(dzwieki.Grane.begin(), dzwieki.Grane.end(), "erp6_ou on"), 1);
}

TEST(UZKERP6, AWarningCrossingsLampIsDarkInTheFirstHalfSecond)
{
    TERP6 e;
    e.m.DodajPrzejazd("P", 2, 1, 0, "P", -1, -1, "");
    e.m.ZmianaStanuSSP(2, Stan(true, false, true));
    std::string wzor;
    for (int32_t i = 0; i < 8; ++i) {
        e.m.Krok(250, 250, 0.0);
        wzor += std::to_string(e.m.Pulpit(0).AnimKlatka(0));
    }
    // Four steps of 250 ms make one period of a second. The lamp is still dark at 500 ms, shows
    // frame 2 at 750 ms and is dark again when the second wraps.
    EXPECT_EQ(wzor, "00200020");
}

TEST(UZKERP6, TheStateReadsBackAndAShortOrWrongOneRaises)
{
    TERP6 e;
    e.m.DodajPrzejazd("P", 2, 2, 0, "P", -1, -1, "");
    e.m.ZmianaStanuSSP(2, Stan(true, true));
    // The fault has raised the alarm, during which CMD is ignored. ENTER must leave it first, or
    // the command saved below would be 0 instead of 1.
    e.Klawisz(0, kENTER);
    e.Klawisz(0, kCMD);
    e.m.Przejazdy[0].Tor2Wyl = true;
    TMemoryStream zapis;
    e.m.ZapisStanu(zapis);
    TERP6 f;
    // The reading module gets the same crossing before the state is read into it.
    f.m.DodajPrzejazd("P", 2, 2, 0, "P", -1, -1, "");
    zapis.SetPosition(0);
    ASSERT_TRUE(f.m.OdczytStanu(zapis));
    EXPECT_TRUE(f.m.Przejazdy[0].Tor2Wyl);
    EXPECT_TRUE(f.m.Przejazdy[0].Usterka1);
    EXPECT_EQ(f.m.Powtarzacze[0].Polecenie, 1);
    TMemoryStream ponownie;
    f.m.ZapisStanu(ponownie);
    // Comparing the bytes of a second save also covers the saved fields that are not checked one
    // by one above.
    EXPECT_EQ(ponownie.Bytes(), zapis.Bytes());
    for (const bool zly : {false, true}) {
        std::vector<uint8_t> b = zapis.Bytes();
        // The offset is counted from the end of the saved state, so a change in what is written
        // after the command moves it.
        if (zly) b[b.size() - 6] = 9;  // a command beyond 7
        else b.pop_back();
        TMemoryStream s(b);
        TERP6 g;
        g.m.DodajPrzejazd("P", 2, 2, 0, "P", -1, -1, "");
        TMemoryStream przed;
        // Saved before the failing read, to be compared with the state after it: a failed read
        // must leave the module as it was.
        g.m.ZapisStanu(przed);
        EXPECT_THROW(g.m.OdczytStanu(s), EORVAError);
        // What was read before the failure is not kept.
        TMemoryStream po;
        g.m.ZapisStanu(po);
        EXPECT_EQ(po.Bytes(), przed.Bytes()) << zly;
    }
}

TEST(UZKERP6, TheConfigurationLinePlacesTheCrossing)
{
    TERP6 e;
    TORVATextFileLineReader r;
    r.SplitLine("uzkerp6 Lipowa Lipowa 1 1 0 0 Jarzębin");
    e.m.DodajLinie(r);
    // The unreadable number of tracks does not stop the field after it from being read as variant
    // 2. With no terminal or position given, the crossing takes the first free place, 0/1.
    r.SplitLine("uzkerp6 Q Q x 2");
    e.m.DodajLinie(r);
    ASSERT_EQ(e.m.Przejazdy.size(), 2u);
    EXPECT_FALSE(e.m.Przejazdy[0].DwaTory);
    EXPECT_EQ(e.m.Przejazdy[0].WariantZam, 1);
    EXPECT_EQ(e.m.Powtarzacze[0].Napis, "Jarzębin");
    EXPECT_EQ(e.m.Przejazdy[1].WariantZam, 2);
    EXPECT_EQ(e.Miejsca(), "0/0 0/1");
}

}  // namespace uzkerp6_test
