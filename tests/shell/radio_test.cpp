// The train radio in the session of the demo post: the set of its "rtel"
// line docked in the communications window with the "punktzbl" coverage
// points, the "rtel" lines by mode, the individual mode's alarm, and the
// menu's clearing and saving of the radio log.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "tests/shell/shell_support.h"

namespace radio_test {

// Sesja gives a running post with the radio from its "rtel" line, and LogRadia reads the radio log
// as whole lines of text. Time moves in these tests by Krok, so whatever needs time to pass has to
// step the session itself.
class RadioTest : public ShellTest {
protected:
    // The demo post from the off-line panel, running.
    TOknoGlowne& Sesja() {
        KatalogDemo(k, "");
        // The menu test writes its log file into this directory.
        std::filesystem::create_directories(k / "zapis");
        TOknoGlowne& o = UruchomOffline(k.Path());
        o.Kontrolki().cbUKonfigPost = "Jarzebin_E";
        o.btnUKonfigStartClick();
        EXPECT_NE(o.FRTEL, nullptr);
        // The station model's last tick is set to the fixture's clock, so the first step measures
        // from now.
        o.FSRK->FOstatniTick = tick;
        o.UstawPozycjeTempa(2);
        Krok(100);
        return o;
    }
    std::vector<std::string> LogRadia(TOknoGlowne& o) const {
        std::vector<std::string> l;
        for (const TLiniaLogu& x : o.FMLTR->Okno().Log(true)) l.push_back(x.Calosc());
        return l;
    }
    void TearDown() override {
        // The question handlers are shared state outside the fixture. The one set by the menu test
        // refers to a local variable of that test, so it must not stay installed after it.
        LTRPytania() = {};
        ShellTest::TearDown();
    }
    TempDir k;
};

TEST_F(RadioTest, TheDemoPostsKoliberIsDockedWithItsCoveragePoints) {
    TOknoGlowne& o = Sesja();
    const TRTEL& r = *o.FRTEL;
    ASSERT_EQ(r.LiczbaRadio(), 1);
    EXPECT_EQ(r.ModelRadio(0), kRTKoliber);
    EXPECT_EQ(r.KanalRadio(0), 1);
    EXPECT_EQ(r.Radia()[0].Kanaly[1].Numer, 11);
    EXPECT_EQ(r.Radia()[0].Nazwa, "RT1");
    EXPECT_TRUE(r.Radia()[0].Wlaczone);
    EXPECT_EQ(r.Skala, 1.0f);
    EXPECT_EQ(r.MargX, 0);
    EXPECT_EQ(r.OdstX, 0);
    EXPECT_TRUE(r.DzwOdbALARM);
    ASSERT_NE(o.FMRoz, nullptr);
    EXPECT_TRUE(o.FMLTR->RadioPodlaczone());
    EXPECT_EQ(o.FMLTR->Okno().Radio(), o.FRTEL.get());
    const std::vector<TMLTRZasieg>& z = o.FMLTR->ZasiegiRT();
    // Stops the test before z[0] and z[1] are read from a shorter list.
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].OpisWjazdu, "od Olszanki");
    EXPECT_EQ(z[0].NrSygnSw, o.FSRK->NrSygnSw("A"));
    EXPECT_GE(z[0].NrPunktu, 0);
    EXPECT_FALSE(z[0].DwaZew);
    EXPECT_EQ(z[1].OpisWjazdu, "od Brzezia");
    EXPECT_EQ(z[1].NrSygnSw, o.FSRK->NrSygnSw("B"));
    // The sets are stepped with the session: the KOLIBER's clock runs.
    EXPECT_EQ(r.ZegarTekst(), TimeToHMS(o.FSRK->Czas()));
}

TEST_F(RadioTest, TheRtelLinesMakeOneSetAloneAndEverySetInTheNetworkMode) {
    TOknoGlowne& o = Sesja();
    // The communications window holds a plain pointer to this radio. Moving the owner keeps the
    // object alive at the same address while UtworzRadio fills o.FRTEL with others.
    std::unique_ptr<TRTEL> demo = std::move(o.FRTEL);
    const std::vector<std::string> wpisy = o.FWpisyUrzadzen;
    // Of the three sets the second one, R1, is made. Its "D2" becomes channel 12 and the words
    // after it the description; likewise "D1" gives 11 in the network case below.
    o.FWpisyUrzadzen = {"rtel R0 RADMOR 1", "rtel R1 RADMORa 3 D2 Jarzębin", "rtel R2 KOLIBER 4",
                        "uzkerp Lipowa x"};
    o.UtworzRadio();
    ASSERT_NE(o.FRTEL, nullptr);
    ASSERT_EQ(o.FRTEL->LiczbaRadio(), 1);
    EXPECT_EQ(o.FRTEL->Radia()[0].Nazwa, "R1");
    EXPECT_EQ(o.FRTEL->Radia()[0].Opis, "Jarzębin");
    EXPECT_EQ(o.FRTEL->Radia()[0].Kanaly[0].Numer, 3);
    EXPECT_EQ(o.FRTEL->Radia()[0].Kanaly[1].Numer, 12);

    // Emptied first, so that the radio checked below can come from the second call alone.
    o.FRTEL.reset();
    o.TrybSieciowy = true;
    o.FWpisyUrzadzen = {"rtel R1 RADMORb 3", "rtel R2 KOLIBER D1 x"};
    o.UtworzRadio();
    // Put back at once: the network mode is meant for UtworzRadio and not for the rest of the
    // session.
    o.TrybSieciowy = false;
    ASSERT_NE(o.FRTEL, nullptr);
    const TRTEL& r = *o.FRTEL;
    ASSERT_EQ(r.LiczbaRadio(), 2);
    // A line without a second channel leaves -1 there, the same value as for an unreadable one.
    EXPECT_EQ(r.Radia()[0].Kanaly[1].Numer, -1);
    EXPECT_EQ(r.KanalRadio(1), 11);
    EXPECT_EQ(r.Radia()[1].Kanaly[1].Numer, -1);  // "x" is no channel
    EXPECT_EQ(r.Skala, 2.0f);
    EXPECT_FALSE(r.DzwOdbZEW);
    EXPECT_FALSE(r.DzwOdbALARM);
    EXPECT_TRUE(r.DzwNadALARM);
    EXPECT_EQ(r.MargX, 11);
    EXPECT_EQ(r.MargY, 11);
    EXPECT_EQ(r.OdstX, 22);
    EXPECT_EQ(r.OdstY, 11);
    EXPECT_EQ(r.WyrX, 0);
    EXPECT_EQ(r.WyrY, 1);
    // Destroys the two network sets and gives the session back the radio that its windows refer
    // to.
    o.FRTEL = std::move(demo);
    o.FWpisyUrzadzen = wpisy;
}

TEST_F(RadioTest, AnAlarmHeldOnTheSetStopsEveryTrainWithTheAlarmLine) {
    TOknoGlowne& o = Sesja();
    // Only an alarm switched on on channels 1 to 7 counts.
    const struct {
        int32_t k, syg;
        bool nad;
    } kBezSkutku[] = {{8, kRTAlarm, true}, {11, kRTAlarm, true}, {3, kRTZew1, true}, {3, kRTAlarm, false}};
    // The handler is called directly, without the set; each row breaks one condition: channel 8 or
    // 11, a signal other than the alarm, or switching off.
    for (const auto& c : kBezSkutku) o.sRTELNadSygnal(c.k, c.syg, c.nad);
    EXPECT_TRUE(LogRadia(o).empty());
    // A train that moves is stopped and will report it.
    int32_t odc = -1;
    // The track is looked up by name, so the test doesn't depend on its index; -1 remains if it is
    // not found and the next check stops the test.
    for (std::size_t i = 0; i < o.FSRK->FOdc.size(); ++i) {
        if (o.FSRK->FOdc[i]->Nazwa == "Ol_szl") odc = static_cast<int32_t>(i);
    }
    ASSERT_GE(odc, 0);
    const int32_t n =
        o.FSRK->FUtworzPoc("12345", "EU07,4,2", "", "", odc, 297.0f, false, false, false, 20.0f, 20.0f, -1.0f);
    ASSERT_GE(n, 0);
    o.FSRK->FSklady[static_cast<std::size_t>(n)].tryb = 2;
    TPulpit& p = o.FRTEL->Pulpit(0);
    int32_t x = 0, y = 0;
    // Button 0 is pressed at its centre, through the same mouse calls for press and release.
    p.SrodekPrz(0, x, y);
    p.MyszDol(TPtMysz::Lewy, false, false, x, y);
    // The button stays down for 17 steps of 100, 1700 in all; the alarm has to be held, and a
    // press and release without steps between them would give it no time.
    for (int32_t i = 0; i < 17; ++i) Krok(100);
    p.MyszGora(TPtMysz::Lewy, false, false, x, y);
    Krok(100);
    const std::vector<std::string> log = LogRadia(o);
    ASSERT_EQ(log.size(), 1u);
    // The first seven characters of a log line are skipped, as they vary with the time.
    EXPECT_EQ(log[0].substr(7), " ALARM");
    EXPECT_EQ(o.FMLTR->Okno().Log(true)[0].Kolor, TColor{255});
    // Fetched again by index after the steps, so that no reference is kept across calls that may
    // change the list.
    const TSRKSklad& poc = o.FSRK->FSklady[static_cast<std::size_t>(n)];
    EXPECT_GT(poc.tWstrzym, 40000);
    EXPECT_GT(poc.tRadioStop, 0);
}

TEST_F(RadioTest, TheMenuClearsTheRadioLogAndSavesBothLogs) {
    TOknoGlowne& o = Sesja();
    o.FMLTR->RadioAlarm();
    // The answer -1 refuses the clearing, so the line has to survive; 0 further down accepts it.
    widok.OdpowiedzCzyszczenia = -1;
    o.MenuKlik(34);
    EXPECT_EQ(LogRadia(o).size(), 1u);
    std::string plik;
    // Stands in for the file dialog: it gives the path without an extension, and the saving adds
    // ".txt".
    LTRPytania().PlikZapisu = [&](const std::string&, int32_t& Indeks) {
        Indeks = 0;
        plik = k / "zapis/rozmowy";
        return plik;
    };
    o.MenuKlik(35);
    std::ifstream f(plik + ".txt", std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    const std::string tekst = t.str();
    // rfind with position 0 tests whether the text begins with this heading. The telephone part
    // comes first, even with the radio log alone filled by the test.
    EXPECT_EQ(tekst.rfind("----- Rozmowy telefoniczne -----\n\n", 0), 0u) << tekst;
    EXPECT_NE(tekst.find("----- Rozmowy radiotelefoniczne -----\n\n["), std::string::npos) << tekst;
    EXPECT_EQ(tekst.substr(tekst.size() - 7), " ALARM\n");
    widok.OdpowiedzCzyszczenia = 0;
    o.MenuKlik(34);
    EXPECT_TRUE(LogRadia(o).empty());
    // One question for each of the two clearings; saving asks none of this kind.
    EXPECT_EQ(widok.PytaniaCzyszczenia, 2);
}

TEST_F(RadioTest, AServersRadioMessageCutShortChangesNothing) {
    TOknoGlowne& o = Sesja();
    const TRTEL& r = *o.FRTEL;
    // Read from the set, so the message is certain to concern a channel it listens to.
    const int32_t kanal = r.Radia()[0].Kanaly[1].Numer;
    // The message is the byte 90, the channel, the signal and a flag for start or stop; p carries
    // the write position from one call to the next.
    const auto sygnal = [kanal](bool Nad) {
        TOUArrayOfByte b;
        int32_t p = 0;
        BufWriteByte(b, 90, p);
        BufWriteInt(b, kanal, p);
        BufWriteInt(b, kRTAlarm, p);
        BufWriteByte(b, Nad ? 1 : 0, p);
        return b;
    };
    // Another set's alarm on the channel, and the network's ringing.
    o.OdbierzKomunikat(sygnal(true));
    o.OdbierzKomunikat({91, 1});
    ASSERT_EQ(r.Radia()[0].Kanaly[1].LiczALARM, 1);
    ASSERT_TRUE(r.DzwSieci);
    // Their ends cut short (a "stop" without its flag, the ringing without
    // its state) are refused whole, each with an error line naming it.
    const TOUArrayOfByte stop = sygnal(false);
    // Tries every cut from the lone kind byte to one byte short of the whole. The count has to
    // stay 1 each time, so no field may take effect before all of them have been read.
    for (std::size_t dl = 1; dl < stop.size(); ++dl) {
        o.OdbierzKomunikat(TOUArrayOfByte(stop.begin(), stop.begin() + static_cast<std::ptrdiff_t>(dl)));
        EXPECT_EQ(r.Radia()[0].Kanaly[1].LiczALARM, 1) << dl;
        EXPECT_EQ(OstatniWpis("ORVA-KT"), "ERR! Odrzucono komunikat rodzaju 90: pola wychodzą poza jego koniec");
    }
    o.OdbierzKomunikat({91});
    EXPECT_TRUE(r.DzwSieci);
    EXPECT_EQ(OstatniWpis("ORVA-KT"), "ERR! Odrzucono komunikat rodzaju 91: pola wychodzą poza jego koniec");
    // Whole, they are taken.
    o.OdbierzKomunikat(stop);
    o.OdbierzKomunikat({91, 0});
    EXPECT_EQ(r.Radia()[0].Kanaly[1].LiczALARM, 0);
    EXPECT_FALSE(r.DzwSieci);
}

}  // namespace radio_test
