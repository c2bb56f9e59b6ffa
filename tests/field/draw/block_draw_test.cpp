// The diagnostic pictures of the BLC and Eap devices: relay boxes and
// contacts at their places, lit contacts in red, the rest in the
// window-text colour, and the placement of the ends of composite blocks.

#include "field/draw/block_draw.h"

#include <gtest/gtest.h>

#include "core/colors.h"
#include "tests/field/support/block_support.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"

namespace block_draw_test {

namespace {

constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kCzerwony = 255;

class BlockDrawTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }
    static TColor Tekst() { return ColorToRGB(clWindowText); }
    // The stroke that tells a closed contact (lit) from an open one: a pixel
    // of the short stroke of the symbol at (X, Y).
    static TColor Zamkniety(const TOUCanvas& c, int X, int Y) { return c.Pixels(X + 2, Y + 4); }
    static TColor Otwarty(const TOUCanvas& c, int X, int Y) { return c.Pixels(X + 2, Y + 8); }
    // The armature of the relay box at Bx: up (relay at 1) or down (at 0).
    static bool KotwicaWGorze(const TOUCanvas& c, int Bx) { return c.Pixels(Bx - 3, 27) != kBialy; }
    static bool KotwicaWDole(const TOUCanvas& c, int Bx) { return c.Pixels(Bx - 3, 44) != kBialy; }
    static bool JestSkrzynka(const TOUCanvas& c, int Bx) { return c.Pixels(Bx, 35) != kBialy; }
};

TEST_F(BlockDrawTest, BLCEndBoxesAndContacts)
{
    ASSERT_NE(Tekst(), kCzerwony);
    TBLCS k;
    k.SetDefPoz(true);
    k.Krok(1000);  // Po 1, Poz 1, Ko 0, Pwl 0
    TOUCanvas c(200, 120);
    Rysuj(c, k, 100, "A");
    const int x = 100;
    // Boxes of Po, Poz and Ko with their frame, cross lines and armature.
    for (int bx : {x - 34, x - 9, x + 16}) {
        EXPECT_EQ(c.Pixels(bx, 35), Tekst()) << bx;        // left edge
        EXPECT_EQ(c.Pixels(bx + 14, 35), Tekst()) << bx;   // right edge
        EXPECT_EQ(c.Pixels(bx + 7, 27), Tekst()) << bx;    // vertical line above the box
        EXPECT_EQ(c.Pixels(bx - 4, 36), Tekst()) << bx;    // horizontal line left of it
    }
    EXPECT_TRUE(KotwicaWGorze(c, x - 34));
    EXPECT_TRUE(KotwicaWGorze(c, x - 9));
    EXPECT_TRUE(KotwicaWDole(c, x + 16));
    EXPECT_FALSE(KotwicaWGorze(c, x + 16));
    // Pml (signal at stop) open; Pwl lit while below 1: red and closed.
    EXPECT_EQ(Otwarty(c, x - 34, 70), Tekst());
    EXPECT_EQ(Zamkniety(c, x - 34, 70), kBialy);
    EXPECT_EQ(Zamkniety(c, x + 6, 70), kCzerwony);
    EXPECT_GT(CountColour(c, kCzerwony), 10);  // the label too
    for (int cx : {x - 34, x - 4, x + 16}) EXPECT_EQ(Otwarty(c, cx, 85), Tekst()) << cx;
    // The caption is bold, centred on x near the top.
    TOUCanvas gora(200, 20);
    gora.CopyRect(TRect{0, 0, 200, 20}, c, TRect{0, 0, 200, 20});
    const TRect napis = InkBox(gora, kBialy);
    EXPECT_GE(napis.Top, 5);
    EXPECT_LE(std::abs((napis.Left + napis.Right) / 2 - x), 2);
}

TEST_F(BlockDrawTest, BLCEndOptionsLeaveOutWhatTheEndLacks)
{
    struct {
        const char* Wersja;
        bool DefPoz, Pods;
        bool Po, Poz, Ko;  // box at x - 34 / x - 9 / x + 16 (x - 22, x + 3 with Pods)
        bool Pml, WZ;      // contacts of row 70, of row 85 (dKo, W, Z)
    } const przypadki[] = {
        {"", true, false, true, true, true, true, true},
        {"jk", false, false, false, false, true, false, true},  // receives only
        {"jk", true, false, true, false, false, true, false},   // departs only
        {"pozit", true, false, false, true, false, true, false},
        {"", false, true, true, false, true, true, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.Wersja) + (p.DefPoz ? " DefPoz" : "") + (p.Pods ? " Pods" : ""));
        TBLCS k;
        k.SetWersja(p.Wersja);
        k.SetDefPoz(p.DefPoz);
        k.SetPods(p.Pods);
        TOUCanvas c(200, 120);
        Rysuj(c, k, 100, "");
        const int po = p.Pods ? 78 : 66, ko = p.Pods ? 103 : 116;
        EXPECT_EQ(JestSkrzynka(c, po), p.Po);
        EXPECT_EQ(JestSkrzynka(c, 91), p.Poz);
        EXPECT_EQ(JestSkrzynka(c, ko), p.Ko);
        EXPECT_EQ(Otwarty(c, 66, 70) != kBialy, p.Pml);
        EXPECT_EQ(Otwarty(c, 96, 85) != kBialy, p.WZ);  // "W"
    }
}

TEST_F(BlockDrawTest, PozitEndShowsItsLatches)
{
    TBLCS k;
    k.SetWersja("pozit");
    TOUCanvas c(200, 120);
    Rysuj(c, k, 100, "");
    EXPECT_EQ(Zamkniety(c, 66, 85), kCzerwony);   // "it"
    EXPECT_EQ(Zamkniety(c, 106, 85), kCzerwony);  // "Pit"
    k.OnTxLinia = [](TBLUrzadzenie*, uint16_t) {};
    k.NadajFlage(false, false);
    k.Krok(1000);
    TOUCanvas d(200, 120);
    Rysuj(d, k, 100, "");
    EXPECT_EQ(Otwarty(d, 66, 85), Tekst());
}

TEST_F(BlockDrawTest, FallingRelayArmatureFollowsItsValue)
{
    TPara<TBLCS> p;
    p.A.SetDefPoz(true);
    p.A.Krok(1000);
    p.B.Krok(1000);
    p.A.UstawStanToru2(Tor(true, true, false, 100));
    p.A.Krok(1000);
    p.A.UstawStanToru2(Tor(false, false, false, 0));
    ASSERT_TRUE(p.A.Po(false));
    p.A.Krok(1500);  // Po at -0.499: half way
    TOUCanvas c(200, 120);
    Rysuj(c, p.A, 100, "");
    // The armature stands 5 pixels up: its foot at y 30 + 5 - 5 + 10.
    EXPECT_NE(c.Pixels(63, 39), kBialy);
    EXPECT_FALSE(KotwicaWGorze(c, 66));
    EXPECT_FALSE(KotwicaWDole(c, 66));
}

TEST_F(BlockDrawTest, EapEndContacts)
{
    TEapS k;
    TOUCanvas c(200, 120);
    Rysuj(c, k, 100, "B");
    const int x = 100;
    // Only "Dp" is lit on a neutral end (lit while Dp is false).
    EXPECT_EQ(Zamkniety(c, x - 5, 40), kCzerwony);
    struct {
        int X, Y;
    } const styki[] = {{x - 40, 25}, {x - 5, 25}, {x + 20, 25}, {x - 40, 40}, {x + 20, 40},
                       {x - 40, 55}, {x - 15, 55}, {x + 20, 55}, {x - 40, 70}, {x - 13, 70},
                       {x + 16, 70}, {x - 40, 85}, {x - 5, 85}, {x + 20, 85}};
    for (const auto& s : styki) {
        EXPECT_EQ(Otwarty(c, s.X, s.Y), Tekst()) << s.X << "," << s.Y;
        EXPECT_EQ(Zamkniety(c, s.X, s.Y), kBialy) << s.X << "," << s.Y;
    }
    EXPECT_FALSE(JestSkrzynka(c, x - 34));  // no relay boxes
}

TEST_F(BlockDrawTest, WholeBlocksPlaceTheirEnds)
{
    for (bool odwr : {false, true}) {
        SCOPED_TRACE(odwr);
        TBLC b;
        b.Krok(1000);  // end 1 holds the permission: its Poz armature is up
        TOUCanvas c(400, 120);
        Rysuj(c, b, "post. 1", "post. 2", "BLC", odwr);
        const int x1 = odwr ? 350 : 50, x2 = odwr ? 50 : 350;
        EXPECT_TRUE(KotwicaWGorze(c, x1 - 9));
        EXPECT_TRUE(KotwicaWDole(c, x2 - 9));
    }
    TBLCOds o;
    o.Krok(1000);
    TOUCanvas c(400, 120);
    Rysuj(c, o, "post. 1", "post. 2", "", "BLC", false);
    // The post in the middle: side 3 at 160, side 4 at 240, with Pods boxes.
    EXPECT_TRUE(JestSkrzynka(c, 160 - 22));
    EXPECT_TRUE(JestSkrzynka(c, 240 + 3));
    EXPECT_FALSE(JestSkrzynka(c, 160 - 9));
}

TEST_F(BlockDrawTest, PostsPlaceTheirSides)
{
    TBLCO b;
    TOUCanvas c(200, 120);
    Rysuj(c, b, 100, "", true);  // swapped: side 3 right
    EXPECT_TRUE(JestSkrzynka(c, 60 - 22));
    EXPECT_TRUE(JestSkrzynka(c, 140 - 22));

    TEapO e;
    e.OdbierzKod(4, 2);
    e.Krok(1000, 1000);  // side 4 sees Ic
    for (bool odwr : {false, true}) {
        TOUCanvas d(200, 120);
        Rysuj(d, e, 100, "", odwr);
        const int x4 = odwr ? 55 : 145;
        EXPECT_EQ(Zamkniety(d, x4 + 20, 40), kCzerwony) << odwr;  // "Ic"
    }
    TEapOds o;
    TOUCanvas f(400, 120);
    Rysuj(f, o, "post. 1", "post. 2", "", "Eap", false);
    for (int x : {50, 155, 245, 350}) EXPECT_EQ(Zamkniety(f, x - 5, 40), kCzerwony) << x;  // "Dp"
    TEap g;
    TOUCanvas h(400, 120);
    Rysuj(h, g, "post. 1", "post. 2", "Eap", true);
    for (int x : {50, 350}) EXPECT_EQ(Zamkniety(h, x - 5, 40), kCzerwony) << x;
}

}  // namespace

}  // namespace block_draw_test
