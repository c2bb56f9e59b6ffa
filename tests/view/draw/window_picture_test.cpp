// The composed picture of a view window over the demo post: background
// colours, frame and cross-hair, the information text and the blinking stop
// notice, and when the background layer is redrawn.

#include <gtest/gtest.h>

#include "tests/support/qt_env.h"
#include "tests/view/support/view_support.h"
#include "view/draw/window_picture.h"

namespace window_picture_test {

namespace {

// TColor keeps red in the low byte, so 0x0000FF below is red and not blue.
constexpr TColor KCiemne = 0x383838;
constexpr TColor KBialy = 0xFFFFFF;
constexpr TColor KCzarny = 0x000000;
constexpr TColor KCzerwony = 0x0000FF;

class WindowPicture : public view_test::Jarzebin {
protected:
    void SetUp() override
    {
        // Qt needs its application object before fonts and painting are used, so this comes before
        // anything is composed.
        EnsureQtApp();
        Jarzebin::SetUp();
        o.ObrazSzer = 200;
        o.ObrazWys = 120;
        // Far away from every track: only what the window adds shows.
        o.WidokAkt.CX = 100000.0;
        o.WidokAkt.CY = 100000.0;
        o.Krzyz = true;
        o.Ramka = true;
    }
    // Pixels of the colour inside the box.
    int32_t Liczba(TColor kolor, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
    {
        // The box is half open, without x2 and y2, so (0, 0, 200, 120) covers exactly the whole
        // picture.
        int32_t n = 0;
        for (int32_t y = y1; y < y2; ++y) {
            for (int32_t x = x1; x < x2; ++x) n += obraz.Obraz().Pixels(x, y) == kolor ? 1 : 0;
        }
        return n;
    }

    TPSTOkno o;
    // Keeps its layers between calls of Komponuj, and this is what the redraw checks rely on. Each
    // test starts with a new one.
    TPSTObrazOkna obraz;
};

TEST_F(WindowPicture, FrameCrossHairAndColours)
{
    struct Przypadek {
        bool ciemne;
        TColor tlo;
        TColor pioro;
    };
    for (const Przypadek p : {Przypadek{false, KBialy, KCzarny}, Przypadek{true, KCiemne, KBialy}}) {
        o.Ciemne = p.ciemne;
        // Ciemne is set here as a plain field, so the test itself asks for a background in the new
        // colours.
        o.Przerysuj = true;
        obraz.Komponuj(m, o, false);
        const TOUCanvas& c = obraz.Obraz();
        ASSERT_EQ(c.Width(), 200);
        ASSERT_EQ(c.Height(), 120);
        // A point off both the frame and the cross-hair, so it shows the plain background.
        EXPECT_EQ(c.Pixels(50, 30), p.tlo);
        // The frame lies on the outermost pixels: in a 200 by 120 picture the last column is 199
        // and the last row 119.
        for (const auto& [x, y] : {std::pair{0, 0}, {0, 119}, {199, 119}, {199, 0}, {100, 0}, {0, 60}}) {
            EXPECT_EQ(c.Pixels(x, y), p.pioro) << "frame " << x << "," << y;
        }
        // The cross-hair: 21 pixels each way through (100, 60).
        EXPECT_EQ(c.Pixels(90, 60), p.pioro);
        // The centre is half the size, (100, 60), and each arm reaches 10 pixels: 90 to 110 across
        // and 50 to 70 down.
        EXPECT_EQ(c.Pixels(110, 60), p.pioro);
        EXPECT_EQ(c.Pixels(111, 60), p.tlo);
        EXPECT_EQ(c.Pixels(100, 50), p.pioro);
        EXPECT_EQ(c.Pixels(100, 70), p.pioro);
        EXPECT_EQ(c.Pixels(100, 71), p.tlo);
        // Komponuj lowers the flag once it has drawn the background.
        EXPECT_FALSE(o.Przerysuj);
    }
    // No redraw is requested here, yet both marks vanish. They are put on while composing and must
    // not be drawn into the background layer. The dark colour remains from the loop's last pass.
    o.Ramka = false;
    o.Krzyz = false;
    obraz.Komponuj(m, o, false);
    EXPECT_EQ(obraz.Obraz().Pixels(0, 0), KCiemne);
    EXPECT_EQ(obraz.Obraz().Pixels(100, 60), KCiemne);
}

TEST_F(WindowPicture, InformationTextAndStopNotice)
{
    // The cross-hair has the pen colour and would be counted as text below.
    o.Krzyz = false;
    o.Zatrzymana = true;
    o.PauzaMs = 0;
    m.Tempo = 0.0f;
    // The last argument is the blink phase: false for an odd second, true for an even one.
    obraz.Komponuj(m, o, false);
    EXPECT_EQ(Liczba(KCzerwony, 0, 0, 200, 120), 0) << "odd second: the notice is off";
    obraz.Komponuj(m, o, true);
    // The shape of the letters depends on the font, so only a lower bound is checked.
    EXPECT_GT(Liczba(KCzerwony, 10, 10, 200, 45), 20) << "even second: at (10, 10)";

    o.InfoTekst = "Info";
    o.InfoMs = 1000;
    obraz.Komponuj(m, o, true);
    EXPECT_GT(Liczba(KCzarny, 10, 10, 200, 45), 20) << "the information text in the pen colour";
    EXPECT_EQ(Liczba(KCzerwony, 10, 10, 200, 45), 0);
    // The same box moved down by 40: rows 10 to 45 become 50 to 85.
    EXPECT_GT(Liczba(KCzerwony, 10, 50, 200, 85), 20) << "the notice moves 40 pixels down";

    m.Tempo = 1.0f;
    // The text is still "Info"; the time left, not the text, decides whether it is drawn.
    o.InfoMs = 0;
    obraz.Komponuj(m, o, true);
    EXPECT_EQ(Liczba(KCzerwony, 0, 0, 200, 120), 0) << "a running clock shows no notice";
    // The box leaves out the edge, where the black frame would be counted.
    EXPECT_EQ(Liczba(KCzarny, 2, 2, 198, 118), 0) << "an expired text is not drawn";
}

TEST_F(WindowPicture, BackgroundIsRedrawnAfterAResize)
{
    obraz.Komponuj(m, o, false);
    EXPECT_FALSE(o.Przerysuj);
    // Only the size changes and no redraw is requested, so Komponuj has to notice the difference
    // itself and give both layers the new width.
    o.ObrazSzer = 150;
    obraz.Komponuj(m, o, false);
    EXPECT_EQ(obraz.Tlo().Width(), 150);
    EXPECT_EQ(obraz.Obraz().Width(), 150);
    EXPECT_FALSE(o.Przerysuj) << "redrawn in the same step";
    // In debug mode every step draws the whole picture.
    m.Debugmode = true;
    obraz.Komponuj(m, o, false);
    // The flag stays up in debug mode, which makes the next step draw the background again.
    EXPECT_TRUE(o.Przerysuj);
    m.Debugmode = false;
}

TEST_F(WindowPicture, TheDemoStationShowsItsTracks)
{
    o.ObrazSzer = 800;
    o.ObrazWys = 560;
    // Frame and cross-hair are off, so that pixels other than white can only come from the
    // station.
    o.Krzyz = false;
    o.Ramka = false;
    double x = 0.0;
    double y = 0.0;
    double kurs = 0.0;
    // The model gives the position of a point on t1, and the view is centred there so that tracks
    // fall inside the picture.
    m.FPolozenieNaTorze(TSRKPolOdc{static_cast<int16_t>(Odc("t1")), 0.5f, false, 1}, x, y, kurs);
    o.WidokAkt.CX = x;
    o.WidokAkt.CY = y;
    o.WidokAkt.Zoom = 2.0f;
    obraz.Komponuj(m, o, false);
    // Counts the pixels that are not background: 448000 in all, less the white ones.
    EXPECT_GT(800 * 560 - Liczba(KBialy, 0, 0, 800, 560), 500) << "the tracks and signals around t1 are drawn";
}

}  // namespace

}  // namespace window_picture_test
