// The hook-switch tone detector: its tone, the search window of the
// spectrum, the vote over the last blocks, the restarts of the recorder
// after failures.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/log.h"
#include "telephony/kstel.h"
#include "tests/telephony/kstel_fakes.h"

namespace kstel_test {

using KSTelTest = kstel_fakes::KSTelFixture;

TEST(KSTelTon, SamplesOfTheToneAndTheFullAmplitudeClamped) {
    const auto t = TKSTel::Ton(1000, 0.5f);
    // 44100 samples are one second of sound.
    ASSERT_EQ(t.size(), 44100u);
    for (const int i : {0, 1, 11, 100, 44099})
        EXPECT_EQ(t[static_cast<std::size_t>(i)],
                  static_cast<int16_t>(std::nearbyint(std::sin(2 * std::numbers::pi * i * 1000 / 44100) * 0.5 * 32768)))
            << i;
    // At amplitude 1.0 the crest would be 32768, one above the 16-bit range.
    const auto pelny = TKSTel::Ton(11025, 1.0f);
    // 11025 Hz is a quarter of the sampling rate, so sample 1 falls on the crest and sample 3 on
    // the trough. Only the crest needs clamping, since -32768 fits in 16 bits.
    EXPECT_EQ(pelny[1], 32767);
    EXPECT_EQ(pelny[3], -32768);
}

TEST(KSTelSzczyt, SearchesTheBinsOfTheToneOnly) {
    // 512 bins of 44100 Hz samples: 21000 Hz searches bins 484 to 489.
    for (const auto& [bin, w] : std::vector<std::pair<int, double>>{{483, 0.0}, {484, 7.0}, {489, 7.0}, {490, 0.0}}) {
        std::vector<double> widmo(512, 0.0);
        widmo[static_cast<std::size_t>(bin)] = 7.0;
        EXPECT_EQ(TKSTel::Szczyt(widmo, 21000), w) << bin;
    }
    // A frequency far above the spectrum gives 0 although every bin holds 1.0, so the search must
    // not run past the end of the vector.
    EXPECT_EQ(TKSTel::Szczyt(std::vector<double>(512, 1.0), INT32_MAX), 0.0);
}

TEST_F(KSTelTest, StartPlaysTheToneOnceAndOpensTheRecorder) {
    Start();
    // A second Start with other settings is ignored: no further tone, and the recorder is not
    // opened again.
    kst.Start("Inny", "", 1000, 0.5f, 0.1f, 10, 7);
    ASSERT_EQ(granie.size(), 1u);
    EXPECT_EQ(granie[0].Urzadzenie, "Głośnik");
    EXPECT_EQ(granie[0].Czestotliwosc, 44100);
    EXPECT_EQ(granie[0].Probki, TKSTel::Ton(21000, 0.1f));
    EXPECT_EQ(system->mikrofon->Otwarcia, 1);
}

TEST_F(KSTelTest, SevenOfTenBlocksWithTheToneLiftAndSevenWithoutPutDown) {
    Start();
    for (int i = 0; i < 4; ++i) Blok(false);
    // Six of the last ten blocks have the tone, one short of the threshold.
    for (int i = 0; i < 6; ++i) Blok(true);
    EXPECT_FALSE(kst.Podniesiona());
    EXPECT_TRUE(zmiany.empty());
    Blok(true);  // the 7th of the last 10
    EXPECT_TRUE(kst.Podniesiona());
    EXPECT_EQ(zmiany, std::vector<bool>{true});
    EXPECT_EQ(Wpisy("KSTel", "Stan = 1"), 1);
    // The window now holds four blocks with the tone and six without, so the state stays. The next
    // one makes it three and seven.
    for (int i = 0; i < 6; ++i) Blok(false);
    EXPECT_TRUE(kst.Podniesiona());
    Blok(false);
    EXPECT_FALSE(kst.Podniesiona());
    EXPECT_EQ(zmiany, (std::vector<bool>{true, false}));
    EXPECT_EQ(Wpisy("KSTel", "Stan = 0"), 1);
}

TEST_F(KSTelTest, ThreeFailuresRestartTheRecorderAndTheTwentiethRestartEndsIt) {
    Start();
    Przekroczenie();
    Przekroczenie();
    EXPECT_EQ(system->mikrofon->Otwarcia, 1);
    Przekroczenie();
    EXPECT_EQ(system->mikrofon->Otwarcia, 2);
    EXPECT_EQ(Wpisy("KST", "WRN! Restartowanie TNXWaveRecorder (przekroczony czas)"), 1);
    // A good block in between starts the count again.
    Przekroczenie();
    Przekroczenie();
    Blok(false);
    // One failure after the good block. Without the reset this would be the third in a row and
    // would open the recorder again.
    Przekroczenie();
    EXPECT_EQ(system->mikrofon->Otwarcia, 2);
    // With the failure above these 53 make 54, or 18 restarts. Together with the first that is 19
    // of the 20 attempts, which leaves one.
    for (int i = 0; i < 3 * 18 - 1; ++i) Przekroczenie();
    EXPECT_EQ(kst.Proby(), 1);
    EXPECT_EQ(Wpisy("KST", "WRN! Restartowanie TNXWaveRecorder (przekroczony czas)"), 19);
    for (int i = 0; i < 3; ++i) Przekroczenie();
    EXPECT_EQ(kst.Proby(), 0);
    EXPECT_EQ(Wpisy("KST", "ERR! Deaktywacja KST z powodu wielokrotnych błędów - prawdopodobnie mikrofon niedostępny"),
              1);
    // Inactive from now on: nothing is recorded or analysed.
    const int32_t otwarcia = system->mikrofon->Otwarcia;
    for (int i = 0; i < 10; ++i) Blok(true);
    EXPECT_FALSE(kst.Podniesiona());
    EXPECT_EQ(system->mikrofon->Otwarcia, otwarcia);
}

TEST_F(KSTelTest, AnInputThatDoesNotOpenFailsEveryTickUntilDeactivated) {
    system->Brak = true;
    Start();
    // Each tick counts as a failure by itself here, without the clock moving. The failed opening
    // in Start does not count, so the third tick is the one that restarts.
    kst.Krok();
    kst.Krok();
    EXPECT_EQ(system->mikrofon->Otwarcia, 1);
    kst.Krok();
    EXPECT_EQ(system->mikrofon->Otwarcia, 2);
    EXPECT_EQ(Wpisy("KST", "WRN! Restartowanie TNXWaveRecorder (przekroczony czas)"), 1);
    // 57 ticks are 19 more restarts, 20 in all.
    for (int i = 0; i < 3 * 19; ++i) kst.Krok();
    EXPECT_EQ(kst.Proby(), 0);
    EXPECT_EQ(Wpisy("KST", "ERR! Deaktywacja KST z powodu wielokrotnych błędów - prawdopodobnie mikrofon niedostępny"),
              1);
    kst.Krok();
    // One opening by Start and 20 by the restarts. The extra tick above adds none, because the
    // detector is no longer active.
    EXPECT_EQ(system->mikrofon->Otwarcia, 21);
}

TEST_F(KSTelTest, AnalysedBlocksGiveBackARestartPerHundred) {
    Start();
    for (int i = 0; i < 3; ++i) Przekroczenie();
    EXPECT_EQ(kst.Proby(), 19);
    // The restart above took the attempts from 20 to 19. 99 good blocks change nothing, and the
    // hundredth gives one back.
    for (int i = 0; i < 99; ++i) Blok(false);
    EXPECT_EQ(kst.Proby(), 19);
    Blok(false);
    EXPECT_EQ(kst.Proby(), 20);
    // Another hundred blocks do not raise the number above the initial 20.
    for (int i = 0; i < 100; ++i) Blok(false);
    EXPECT_EQ(kst.Proby(), 20);
}

}  // namespace kstel_test
