// The strip at the foot of an order form: the fill of each kind, the red
// bars of the N form, the form code and the serial in their fonts and places.

#include "timetable/draw/mroz_pasek.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/draw/canvas.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"
#include "timetable/mroz_formy.h"

namespace mroz_pasek_test {

// TColor keeps red in its lowest byte, so 0x0000FF is red and 0x00FFFF, red plus green, is yellow.
constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kZolty = 0x00FFFF;
constexpr TColor kCzarny = 0x000000;

class MRozPasek : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }
};

TEST_F(MRozPasek, FillAndBarsOfEachKind)
{
    // The table below stores pointers into these forms, so they must outlive the loop.
    const TFormRozO o;
    const TFormRozS s;
    const TFormRozN n;
    struct {
        const TFormRozPasek* pasek;
        TColor tlo;
        // Where pasy equals tlo, the bar probes check that no bars are drawn; only the N form
        // expects a second colour.
        TColor pasy;  // at x 91..126 and 146..181
    } const przypadki[] = {
        {&o.Pasek, kZolty, kZolty},
        {&s.Pasek, kCzerwony, kCzerwony},
        {&n.Pasek, kBialy, kCzerwony},
    };
    for (const auto& p : przypadki) {
        TOUCanvas c(kSzerFormyRoz, kWysPaskaRoz);
        RysujPasekRoz(c, *p.pasek);
        EXPECT_EQ(c.Pixels(60, 16), p.tlo) << p.pasek->Napis;
        EXPECT_EQ(c.Pixels(272, 0), p.tlo) << p.pasek->Napis;
        // Both end columns of each bar are probed, 36 pixels apiece counted inclusively (91 to
        // 126, 146 to 181). The fill expected at 90, 127 and 182 catches a bar that starts too
        // early or runs on too far.
        for (const int x : {91, 126, 146, 181}) EXPECT_EQ(c.Pixels(x, 8), p.pasy) << p.pasek->Napis << " x " << x;
        EXPECT_EQ(c.Pixels(90, 8), p.tlo) << p.pasek->Napis;
        EXPECT_EQ(c.Pixels(127, 8), p.tlo) << p.pasek->Napis;
        EXPECT_EQ(c.Pixels(182, 8), p.tlo) << p.pasek->Napis;
        // The form code in black, near its place; no serial yet.
        const TRect tusz = InkBox(c, p.tlo);
        EXPECT_GT(CountColour(c, kCzarny), 0) << p.pasek->Napis;
        // A range, not an exact column: the text starts at x 5, but its first inked pixel depends
        // on the blank margin of the font's glyph.
        EXPECT_GE(tusz.Left, 5) << p.pasek->Napis;
        EXPECT_LT(tusz.Left, 12) << p.pasek->Napis;
    }
}

TEST_F(MRozPasek, TheCodeAndTheSerialInTheirFonts)
{
    TFormRozS s;
    s.Pasek.NrDruku = "001234";
    TOUCanvas c(kSzerFormyRoz, kWysPaskaRoz);
    std::vector<TOUCanvasCall> wywolania;
    c.Recorder = &wywolania;
    RysujPasekRoz(c, s.Pasek);
    // These pointers reach into wywolania, so nothing more may be drawn on c while they are used:
    // another recorded call could reallocate the vector.
    std::vector<const TOUCanvasCall*> teksty;
    for (const TOUCanvasCall& w : wywolania)
        if (w.Kind == TOUCanvasCall::ckText) teksty.push_back(&w);
    // Fatal on a wrong count, because the checks below index both entries, code first and serial
    // second.
    ASSERT_EQ(teksty.size(), 2u);
    EXPECT_EQ(teksty[0]->Text, "(R-305)");
    EXPECT_EQ(teksty[0]->Points[0], (TPoint{5, 2}));
    EXPECT_EQ(teksty[0]->Font.Name, "Times New Roman");
    EXPECT_EQ(teksty[0]->Font.Size(), 7);
    EXPECT_EQ(teksty[0]->Font.Style, 0);
    EXPECT_EQ(teksty[1]->Text, "001234");
    EXPECT_EQ(teksty[1]->Points[0], (TPoint{220, 1}));
    EXPECT_EQ(teksty[1]->Font.Name, "Courier New");
    EXPECT_EQ(teksty[1]->Font.Size(), 10);
    EXPECT_EQ(teksty[1]->Font.Style, fsBold);
    for (const TOUCanvasCall* t : teksty) EXPECT_EQ(t->Font.Color, kCzarny);
    // The serial is inked right of x 220.
    EXPECT_NE(InkBox(c, kCzerwony).Right, 0);
    // The recorder proves only that the text was requested; this scan needs one black pixel from x
    // 220 rightwards to show it reached the picture.
    bool tuszPrawy = false;
    for (int y = 0; y < kWysPaskaRoz; ++y)
        for (int x = 220; x < kSzerFormyRoz; ++x) tuszPrawy = tuszPrawy || c.Pixels(x, y) == kCzarny;
    EXPECT_TRUE(tuszPrawy);
}

}  // namespace mroz_pasek_test
