// The speed bar with Start and Stop, the master volume and the close query.

#include <gtest/gtest.h>

#include <string>

#include "core/sound.h"
#include "tests/shell/shell_support.h"

namespace panels_test {

namespace {

// Drives the main window through its own control handlers and checks what they leave in the
// window's fields and in the globals GSimTempo and WLVolume. The tests write a setting straight
// into a field, then call the handler that applies it, so the order of the two matters. Each test
// makes its own window; the last one makes two, one after the other.
class PanelsTest : public ShellTest {};

TEST_F(PanelsTest, SpeedBarPositionsSetTheFactorAndItsLabel) {
    struct TPrzypadek {
        int32_t Pozycja;
        float Tempo;
        const char* Etykieta;
    };
    // The rows run in order on one window. Position 2 comes just before 8, so the 20x of the last
    // row cannot be left over from position 6.
    const TPrzypadek przypadki[] = {
        {1, 0.5f, "0.5x"}, {0, 0.0f, "0x"}, {3, 2.0f, "2x"}, {4, 5.0f, "5x"},
        {5, 10.0f, "10x"}, {6, 20.0f, "20x"}, {2, 1.0f, "1x"},
        // Beyond the form's maximum of 6 the bar stands at its end.
        {8, 20.0f, "20x"},
    };
    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
    for (const TPrzypadek& p : przypadki) {
        o.UstawPozycjeTempa(p.Pozycja);
        EXPECT_FLOAT_EQ(GSimTempo, p.Tempo) << p.Pozycja;
        EXPECT_FLOAT_EQ(o.FSRK->Tempo, p.Tempo) << p.Pozycja;
        EXPECT_EQ(o.Kontrolki().lblSymTempo, p.Etykieta) << p.Pozycja;
    }
    // The last row asked for 8 and the bar reads 6: the position itself is limited, not just the
    // factor taken from it.
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 6);

    o.btnSymStopClick();
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 0);
    EXPECT_EQ(o.Kontrolki().lblSymTempo, "0x");
    o.btnSym1xClick();
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 2);
    EXPECT_FLOAT_EQ(o.FSRK->Tempo, 1.0f);
}

TEST_F(PanelsTest, MasterVolumeFollowsTheBarAndTheMute) {
    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
    o.FPUstaw->Glosnosc = 0.75f;
    o.UstawPozycjeTempa(1);
    EXPECT_FLOAT_EQ(WLVolume, 0.75f);
    o.UstawPozycjeTempa(0);
    EXPECT_FLOAT_EQ(WLVolume, 0.0f) << "the stopped time is silent";
    // The bar still stands at 0 here. Position 3 would bring back 0.75, so the silence after the
    // move comes from the mute alone.
    o.Wyciszenie = true;
    o.UstawPozycjeTempa(3);
    EXPECT_FLOAT_EQ(WLVolume, 0.0f) << "muted, moving the bar keeps the silence";
    o.Wyciszenie = false;
    // Clearing the flag is followed by the volume handler, which works the volume out again; with
    // the bar at 3 the stored 0.75 returns.
    o.sPUstawZmianaGlosn();
    EXPECT_FLOAT_EQ(WLVolume, 0.75f);
}

TEST_F(PanelsTest, TheUserSettingsGiveTheFaultRateAndTheRecorderSwitch) {
    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
    ASSERT_NE(o.FRejStat, nullptr);
    o.FPUstaw->Usterki = 2.5f;
    o.FPUstaw->RejSrk = false;
    o.sPUstawZmiana();
    EXPECT_FLOAT_EQ(o.WspUsterek, 2.5f);
    EXPECT_FALSE(o.FRejStat->WRejZdarz());
    // While a start file is made no random fault is drawn.
    o.TrybPlikuStartowego = true;
    // Usterki still holds 2.5, so the rate of 0 below comes from the start file mode, while the
    // recorder switch goes on following the settings.
    o.FPUstaw->RejSrk = true;
    o.sPUstawZmiana();
    EXPECT_FLOAT_EQ(o.WspUsterek, 0.0f);
    EXPECT_TRUE(o.FRejStat->WRejZdarz());
}

TEST_F(PanelsTest, CloseQueryAsksOnlyWhileASessionRuns) {
    TempDir k;
    TOknoGlowne& bez = UruchomOffline(k.Path());
    EXPECT_TRUE(bez.FormCloseQuery());
    EXPECT_TRUE(okienka.Okienka.empty());
    // The offline window is dropped before the session's window is made; the reference bez must
    // not be used after this.
    okno.reset();

    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
    // The answer has to be set before the query asks. Cancel refuses the close and OK allows it,
    // and both questions are recorded, hence two boxes below.
    okienka.Odpowiedz = IDCANCEL;
    EXPECT_FALSE(o.FormCloseQuery());
    okienka.Odpowiedz = IDOK;
    EXPECT_TRUE(o.FormCloseQuery());
    ASSERT_EQ(okienka.Okienka.size(), 2u);
    EXPECT_EQ(okienka.Okienka[0].Caption, "Zamknięcie");
    EXPECT_EQ(okienka.Okienka[0].Text, "Czy na pewno zamknąć aplikację?");
    EXPECT_EQ(okienka.Okienka[0].Flags, MB_OKCANCEL | MB_ICONQUESTION);
}

}  // namespace

}  // namespace panels_test
