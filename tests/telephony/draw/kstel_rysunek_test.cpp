// The hook-switch detector's debug view: the decision lines it collects
// once drawn, the frame and the spectrum.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/draw/canvas.h"
#include "telephony/draw/kstel_rysunek.h"
#include "tests/support/qt_env.h"
#include "tests/telephony/kstel_fakes.h"

namespace kstel_rysunek_test {

class KSTelRysunekTest : public kstel_fakes::KSTelFixture {
protected:
    void SetUp() override {
        EnsureQtApp();
        KSTelFixture::SetUp();
    }
};

TEST_F(KSTelRysunekTest, TheDebugViewColoursTheLinesAndDrawsTheSpectrum) {
    Start();
    TOUCanvas c(500, 200);
    c.Font.Color = 0x000000;
    RysujStanKST(kst, c);  // switches the collection on
    for (int i = 0; i < 7; ++i) Blok(true);
    ASSERT_EQ(kst.LinieDebug().size(), 7u);
    EXPECT_EQ(kst.LinieDebug().back().substr(kst.LinieDebug().back().find(" s=")), " s=1 stan=1");
    EXPECT_EQ(kst.LinieDebug().front().substr(kst.LinieDebug().front().find(" s=")), " s=1 stan=0");
    // The tone's bins are the spectrum's peak.
    const auto& w = kst.WidmoDebug();
    const auto szczyt = std::max_element(w.begin(), w.end()) - w.begin();
    EXPECT_GE(szczyt, 242);
    EXPECT_LE(szczyt, 244);
    TOUCanvas v(500, 200);
    v.Brush.Color = 0xFFFFFF;
    v.FillRect(TRect{0, 0, 500, 200});
    v.Font.Color = 0x000000;
    RysujStanKST(kst, v);
    // The frame, and the tone's line from the bottom to the top (clipped).
    EXPECT_EQ(v.Pixels(300, 20), static_cast<TColor>(0xC0C0C0));
    EXPECT_EQ(v.Pixels(200, 70), static_cast<TColor>(0xC0C0C0));
    const int x = 200 + static_cast<int>(szczyt);
    EXPECT_EQ(v.Pixels(x, 119), static_cast<TColor>(0x00E000));
    EXPECT_EQ(v.Pixels(x, 25), static_cast<TColor>(0x00E000));

    // The lines by decision and state: red for a tone before the state
    // follows, green for both, blue for the state without the tone.
    Blok(false);
    TOUCanvas l(500, 200);
    l.Brush.Color = 0xFFFFFF;
    l.FillRect(TRect{0, 0, 500, 200});
    l.Font.Color = 0x000000;
    RysujStanKST(kst, l);
    const auto barwaLinii = [&](int Linia, TColor Barwa) {
        for (int y = 5 + 15 * Linia; y < 5 + 15 * Linia + 15; ++y)
            for (int k = 5; k < 190; ++k)
                if (l.Pixels(k, y) == Barwa) return true;
        return false;
    };
    EXPECT_TRUE(barwaLinii(0, 0x0000FF));
    EXPECT_FALSE(barwaLinii(0, 0x00E000));
    EXPECT_TRUE(barwaLinii(6, 0x00E000));
    EXPECT_TRUE(barwaLinii(7, 0xFF4040));
    EXPECT_FALSE(barwaLinii(7, 0x00E000));

    for (int i = 0; i < 30; ++i) Blok(false);
    EXPECT_EQ(kst.LinieDebug().size(), 21u);
}

}  // namespace kstel_rysunek_test
