// The EB panel's face (offscreen pixel probes): the raised and pressed edge
// rings, the border and hover colours, the arrows drawn for "<<", "<", ">",
// ">>", "Online in:" at the left with its refresh symbol, a centred caption,
// and the rounded corners' shape.

#include "desks/workstation/draw/panel_eb_rysunek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"

namespace panel_eb_rysunek_test {

namespace {

constexpr TColor kSzary = 0x646464;  // (100, 100, 100)
constexpr TColor kCzarny = 0x000000;

TWygladPaneluEB Panel(int32_t Szer, int32_t Wys, const std::string& Podpis)
{
    TWygladPaneluEB w;
    w.Szer = Szer;
    w.Wys = Wys;
    w.Kolor = w.KolorAkt = kSzary;
    w.Ramka = w.RamkaAkt = 0;
    w.Podpis = Podpis;
    w.Czcionka.Name = "Arial";
    w.Czcionka.SetSize(8);
    w.Czcionka.Color = kCzarny;
    return w;
}

TOUCanvas Rysuj(const TWygladPaneluEB& w)
{
    EnsureQtApp();
    TOUCanvas c(w.Szer, w.Wys);
    RysujPanelEB(c, w);
    return c;
}

TColor Szary(int32_t v) { return v | (v << 8) | (v << 16); }

TEST(PanelEBFace, RaisedAndPressedEdgeRings)
{
    TWygladPaneluEB w = Panel(40, 20, "");
    w.Wypukly = 2;
    const TOUCanvas c = Rysuj(w);
    // Ring 0: 1 / 1.5 of the way to white above and left, to black below
    // and right; ring 1: 1 / 2.5.
    EXPECT_EQ(c.Pixels(20, 0), Szary(203));
    EXPECT_EQ(c.Pixels(0, 10), Szary(203));
    EXPECT_EQ(c.Pixels(20, 19), Szary(33));
    EXPECT_EQ(c.Pixels(39, 10), Szary(33));
    EXPECT_EQ(c.Pixels(20, 1), Szary(162));
    EXPECT_EQ(c.Pixels(20, 18), Szary(60));
    // The lower-left and upper-right corners keep the base colour; the face
    // inside the rings is the panel's.
    EXPECT_EQ(c.Pixels(0, 19), kSzary);
    EXPECT_EQ(c.Pixels(39, 0), kSzary);
    EXPECT_EQ(c.Pixels(20, 10), kSzary);
    // Pressed: the other way round.
    w.Wypukly = -2;
    const TOUCanvas p = Rysuj(w);
    EXPECT_EQ(p.Pixels(20, 0), Szary(33));
    EXPECT_EQ(p.Pixels(20, 19), Szary(203));
    // A base colour of its own.
    w.Wypukly = 1;
    w.KolorWyp = 0x000000;
    EXPECT_EQ(Rysuj(w).Pixels(20, 0), Szary(170));
}

TEST(PanelEBFace, BorderAndHoverColours)
{
    TWygladPaneluEB w = Panel(30, 20, "");
    w.Ramka = 2;
    w.KolorRamki = 0x0000FF;
    w.RamkaAkt = 1;
    w.KolorRamkiAkt = 0x00FF00;
    w.KolorAkt = 0xFF0000;
    const TOUCanvas c = Rysuj(w);
    EXPECT_EQ(c.Pixels(0, 5), 0x0000FF);
    EXPECT_EQ(c.Pixels(1, 5), 0x0000FF);
    EXPECT_EQ(c.Pixels(2, 5), kSzary);
    EXPECT_EQ(c.Pixels(29, 19), 0x0000FF);
    w.Najechany = true;
    const TOUCanvas h = Rysuj(w);
    EXPECT_EQ(h.Pixels(0, 5), 0x00FF00);
    EXPECT_EQ(h.Pixels(1, 5), 0xFF0000);
}

TEST(PanelEBFace, ArrowsInsteadOfTheirCaptions)
{
    // "<": one head pointing left at the centre (15, 10): its tip two
    // pixels left of the centre, its back one pixel right.
    const TOUCanvas l = Rysuj(Panel(30, 20, "<"));
    EXPECT_EQ(l.Pixels(13, 10), kCzarny);
    EXPECT_EQ(l.Pixels(16, 10), kCzarny);
    EXPECT_EQ(l.Pixels(16, 13), kCzarny);
    EXPECT_EQ(l.Pixels(17, 10), kSzary);
    EXPECT_EQ(l.Pixels(12, 10), kSzary);
    EXPECT_EQ(InkBox(l, kSzary), (TRect{13, 7, 17, 14}));
    // ">>": two heads pointing right, 3 left and 2 right of the centre.
    const TOUCanvas pp = Rysuj(Panel(30, 20, ">>"));
    EXPECT_EQ(InkBox(pp, kSzary), (TRect{11, 7, 20, 14}));
    EXPECT_EQ(pp.Pixels(14, 10), kCzarny);
    EXPECT_EQ(pp.Pixels(19, 10), kCzarny);
    // "<<": 2 left and 3 right of it.
    EXPECT_EQ(InkBox(Rysuj(Panel(30, 20, "<<")), kSzary), (TRect{11, 7, 20, 14}));
    // Pressed: one pixel right and down.
    TWygladPaneluEB w = Panel(30, 20, ">");
    w.Wypukly = -1;
    const TOUCanvas n = Rysuj(w);
    EXPECT_EQ(n.Pixels(18, 11), kCzarny);
    EXPECT_EQ(n.Pixels(15, 11), kCzarny);
}

TEST(PanelEBFace, OnlineInIsWrittenAtTheLeftWithTheRefreshSymbol)
{
    const TOUCanvas c = Rysuj(Panel(120, 20, "Online in: 30"));
    // The symbol about (108, 10), 6 pixels to each side and 7 up and down;
    // the text from x 7, left of it.
    EXPECT_GT(CountColour(c, 0xFFC080), 10);
    EXPECT_GT(CountColour(c, 0xFF8060), 10);
    TRect symbol{120, 20, 0, 0};
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 120; ++x)
            if (c.Pixels(x, y) == 0xFFC080 || c.Pixels(x, y) == 0xFF8060) {
                symbol.Left = std::min(symbol.Left, x);
                symbol.Top = std::min(symbol.Top, y);
                symbol.Right = std::max(symbol.Right, x + 1);
                symbol.Bottom = std::max(symbol.Bottom, y + 1);
            }
    EXPECT_EQ(symbol, (TRect{102, 3, 115, 18}));
    TOUCanvas tekst(c.Image().copy(0, 0, 98, 20));
    const TRect r = InkBox(tekst, kSzary);
    EXPECT_GE(r.Left, 7);
    EXPECT_LE(r.Left, 9);
    // Another caption is centred and has no symbol.
    const TOUCanvas s = Rysuj(Panel(120, 20, "Wycisz"));
    EXPECT_EQ(CountColour(s, 0xFFC080), 0);
    const TRect t = InkBox(s, kSzary);
    EXPECT_LE(std::abs((t.Left + t.Right) - 120), 3);
}

TEST(PanelEBFace, RoundedCornersCutTheCornersAway)
{
    EnsureQtApp();
    const QImage m = MaskaPaneluEB(40, 20, 10);
    const QRgb bialy = qRgb(255, 255, 255), czarny = qRgb(0, 0, 0);
    EXPECT_EQ(m.pixel(0, 0), czarny);
    EXPECT_EQ(m.pixel(39, 19), czarny);
    EXPECT_EQ(m.pixel(39, 0), czarny);
    EXPECT_EQ(m.pixel(0, 19), czarny);
    EXPECT_EQ(m.pixel(20, 0), bialy);
    EXPECT_EQ(m.pixel(10, 10), bialy);
    EXPECT_EQ(m.pixel(0, 10), bialy);
    EXPECT_EQ(MaskaPaneluEB(40, 20, 0).pixel(0, 0), bialy);
}

}  // namespace

}  // namespace panel_eb_rysunek_test
