// The program-wide sound hooks that the main window installs.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/sound.h"
#include "tests/shell/shell_support.h"
#include "tests/support/wav_bytes.h"

namespace sound_hooks_test {

namespace {

class SoundHooksTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Uruchom(k.Path(), {});
        ASSERT_TRUE(WLSounds) << "run with ALSOFT_DRIVERS=null";
        const TOUArrayOfByte wav = MakeWav(1, 8, 8000, 800);
        std::ofstream f(k / "dzwon.wav", std::ios::binary);
        f.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    TempDir k;
};

TEST_F(SoundHooksTest, ASoundLoadsOnceAndIsThenFoundByItsName) {
    // Loose file mode 1: the file beside the missing archive.
    const int32_t i = LoadResourceSound(k.Path(), "brak.ors", "dzwon.wav", false, 1, false, "dzwon");
    ASSERT_GE(i, 0);
    EXPECT_EQ(WLIndexOfSound("dzwon"), i);
    // The name alone finds it: folder, archive and member are not read.
    EXPECT_EQ(LoadResourceSound("/nie/ma", "x.ors", "y.wav", true, 2, false, "dzwon"), i);
    // Not found, or loose files refused: no sound.
    EXPECT_EQ(LoadResourceSound(k.Path(), "brak.ors", "brak.wav", false, 1, false, "inny"), -1);
    EXPECT_EQ(LoadResourceSound(k.Path(), "brak.ors", "dzwon.wav", false, 2, false, "inny"), -1);
    EXPECT_EQ(WLIndexOfSound("inny"), -1);
}

TEST_F(SoundHooksTest, PlayByNameElseByIndexElseNothing) {
    const int32_t i = LoadResourceSound(k.Path(), "", "dzwon.wav", false, 1, true, "petla");
    ASSERT_GE(i, 0);
    const TWLSound& s = (*WLSounds)[static_cast<std::size_t>(i)];
    const int zadajacy = 0;
    PlaySoundByName("petla", true, &zadajacy);
    EXPECT_TRUE(s.ShouldPlay());
    PlaySoundByIndex(i, false, &zadajacy);
    EXPECT_FALSE(s.ShouldPlay());
    PlaySoundByIndex(i, true, nullptr);
    EXPECT_TRUE(s.OwnOn);
    // An empty name with the index -1 does nothing.
    okno->OdtworzDzwiek("", -1, false, nullptr);
    EXPECT_TRUE(s.OwnOn);
}

}  // namespace

}  // namespace sound_hooks_test
