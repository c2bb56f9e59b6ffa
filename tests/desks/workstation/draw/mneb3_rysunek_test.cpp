// The EB3 workstation's selection frames (offscreen pixel probes on the
// demo post's diagram): a selected signal framed green in both blink
// phases, the route candidates framed cyan in the off phase only, each
// frame one pixel around the element's rectangle on the window's picture.

#include "desks/workstation/draw/mneb3_rysunek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/globals.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"

namespace mneb3_rysunek_test {

constexpr TColor kCzarny = 0x000000;
constexpr TColor kZielony = 0x00FF00;
constexpr TColor kCyjan = 0xFFFF00;

// The bounding box of the pixels of exactly this colour (right and bottom
// exclusive).
TRect Obszar(const TOUCanvas& C, TColor Kolor)
{
    TRect r{C.Width(), C.Height(), 0, 0};
    for (int32_t y = 0; y < C.Height(); ++y)
        for (int32_t x = 0; x < C.Width(); ++x)
            if (C.Pixels(x, y) == Kolor)
                r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1)};
    return r;
}

class RamkiEB3 : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        appDir_ = GAppDir;
        GAppDir = std::string(ORVA_BUILD_DATA) + "/";
        d.Folder = std::string(ORVA_BUILD_DATA) + "/app";
        d.WczytajPost(std::string(ORVA_BUILD_DATA) + "/post/JarzebinK_EB3");
        zoom = d.PKW.SkalaBazowa() * d.Obrazy[0].Zoom;
        d.PKW.PrzeliczGeometrie(true, zoom);
    }
    void TearDown() override { GAppDir = appDir_; }
    // Only the frames, on a black picture of window 0's bitmap size.
    TOUCanvas Ramki(bool Faza)
    {
        TOUCanvas c(d.Okna[0].BmpSzer, d.Okna[0].BmpWys);
        c.Brush.Color = kCzarny;
        c.FillRect({0, 0, c.Width(), c.Height()});
        RysujZaznaczenieEB3(d, c, Faza, d.Obrazy[0].X, d.Obrazy[0].Y, zoom);
        return c;
    }
    // Where the frame of signal Nazwa lies on that picture (right and bottom
    // exclusive).
    TRect Ramka(const std::string& Nazwa) const
    {
        const TRect r = d.PKW.Sygnaly()[static_cast<std::size_t>(d.PKW.SygnZnajdz(Nazwa))].ProstCaly;
        const int32_t dx = TPKW::EkranX(static_cast<uint16_t>(d.Okna[0].BmpSzer), 0.0f, d.Obrazy[0].X, zoom);
        const int32_t dy = TPKW::EkranY(static_cast<uint16_t>(d.Okna[0].BmpWys), 0.0f, d.Obrazy[0].Y, zoom);
        return {r.Left + dx, r.Top + dy, r.Right + dx + 1, r.Bottom + dy + 1};
    }

    std::string appDir_;
    TMNEB3 d;
    float zoom = 1.0f;
};

TEST_F(RamkiEB3, CandidatesCyanInTheOffPhaseOnly)
{
    d.Kandydaci = {d.PKW.SygnZnajdz("D1")};
    const TOUCanvas wyl = Ramki(false);
    EXPECT_EQ(InkBox(wyl, kCzarny), Ramka("D1"));
    EXPECT_GT(CountColour(wyl, kCyjan), 0);
    EXPECT_EQ(CountColour(wyl, kZielony), 0);
    const TOUCanvas wl = Ramki(true);
    EXPECT_EQ(CountColour(wl, kCyjan), 0);
    EXPECT_EQ(InkBox(wl, kCzarny), (TRect{wl.Width(), wl.Height(), 0, 0}));
}

TEST_F(RamkiEB3, SelectedSignalGreenInBothPhases)
{
    d.PKW.SygnZaznacz(d.PKW.SygnZnajdz("A"), true);
    d.Kandydaci = {d.PKW.SygnZnajdz("D1"), d.PKW.SygnZnajdz("D2")};
    for (const bool faza : {false, true}) {
        const TOUCanvas c = Ramki(faza);
        EXPECT_GT(CountColour(c, kZielony), 0) << faza;
        EXPECT_EQ(Obszar(c, kZielony), Ramka("A")) << faza;
        EXPECT_EQ(CountColour(c, kCyjan) > 0, !faza);
    }
}

// The demo's picture in its window: the diagram stands in the part of the
// bitmap the window shows (below the top panel of 30 and above the bottom
// panel of 86 pixels), with about as much room above it as below.
TEST_F(RamkiEB3, TheDemoDiagramFillsTheMiddleOfItsWindow)
{
    TOUCanvas c(d.Okna[0].BmpSzer, d.Okna[0].BmpWys);
    RysujOknoEB3(d, 0, c);
    const TRect r = InkBox(c, kCzarny);
    const int32_t widoczne = d.Okna[0].Wys - 30 - 86;
    ASSERT_GT(r.Bottom, r.Top);
    EXPECT_LE(r.Bottom, widoczne);
    EXPECT_LE(std::abs(r.Top - (widoczne - r.Bottom)), widoczne / 10) << r.Top << " " << r.Bottom << " " << widoczne;
}

}  // namespace mneb3_rysunek_test
