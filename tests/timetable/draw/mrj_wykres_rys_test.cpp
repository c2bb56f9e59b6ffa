// The traffic diagram drawn offscreen: the shaded past, the time grid by pen
// with its labels, point lines, the current-time line, trains in the colour
// modes, the selected train's highlight, minute and number labels; pixels
// where a pixel shows it, the recorded calls where it does not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"
#include "timetable/mrj.h"

namespace mrj_wykres_rys_test {

double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kPrzeszlosc = 0xF0F0F0;
constexpr TColor kGodzina = 0x000000;
constexpr TColor k10Minut = 0xA0A0A0;
constexpr TColor k5Minut = 0xDCDCDC;
constexpr TColor kWyrozn = 0xFFC000;  // RGB(0, 192, 255)

class MRJWykresRys : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        m.UstawDateWyprz(45000, 0);
        const int32_t t = m.DodajTrase("7");
        m.UstawAtrTrasy(t, "rodz", "TMS");
        m.DodajPunkt(t, "A", -1, Hm(10, 10));
        m.DodajPunkt(t, "B", Hm(10, 20), Hm(10, 25));
        m.DodajPunkt(t, "C", Hm(10, 40), -1);
        punkty = {{"A", "a", "", 0.0f, true}, {"B", "b", "", 0.5f, false}, {"C", "c", "", 1.0f, true}};
        TMRJ::StylWyciagu(true, styl);
        styl.Piora[6] = styl.Piora[7];
        opcje.PoziomaOsT = true;
        opcje.Wykonywane = false;
    }

    // The diagram of 10:00 to 11:00 on a white 700 x 480 picture (frame 50,
    // 50 to 650, 450: 10 pixels a minute), the calls recorded.
    void Rysuj(double Biezacy, const TMRJWykresZazn& Zazn = {})
    {
        c = TOUCanvas(700, 480);
        c.Brush.Color = styl.KolorTla;
        c.Font.Color = styl.Piora[7].Kolor;
        wywolania.clear();
        c.Recorder = &wywolania;
        m.RysujWykres(c, MRJRamkaWykresu(700, 480), punkty, Hm(10, 0), Hm(11, 0), Biezacy, -1, styl, opcje, Zazn);
        c.Recorder = nullptr;
    }
    // The pen of the vertical line drawn across the frame at x; -1 none.
    TColor PionowaLinia(int32_t x) const
    {
        for (const TOUCanvasCall& w : wywolania) {
            if (w.Kind == TOUCanvasCall::ckLine && w.Points[0] == TPoint{x, 50} && w.Points[1] == TPoint{x, 450})
                return w.Pen.Color;
        }
        return -1;
    }
    std::vector<const TOUCanvasCall*> Teksty(const std::string& t) const
    {
        std::vector<const TOUCanvasCall*> w;
        for (const TOUCanvasCall& x : wywolania) {
            if (x.Kind == TOUCanvasCall::ckText && x.Text == t) w.push_back(&x);
        }
        return w;
    }
    // The train lines (2 pixels wide), in drawing order.
    std::vector<const TOUCanvasCall*> LiniePociagu() const
    {
        std::vector<const TOUCanvasCall*> w;
        for (const TOUCanvasCall& x : wywolania) {
            if (x.Kind == TOUCanvasCall::ckLine && x.Pen.Width == 2 && x.Pen.Color != styl.Piora[3].Kolor)
                w.push_back(&x);
        }
        return w;
    }

    TMRJ m;
    std::vector<TMRJWykresPkt> punkty;
    TMRJStylWyciagu styl;
    TMRJWykresOpcje opcje;
    TOUCanvas c;
    std::vector<TOUCanvasCall> wywolania;
};

TEST_F(MRJWykresRys, TheGridHasAPenForEveryFiveMinutesAndLabelsEveryHalfHour)
{
    Rysuj(Hm(10, 0) - 0.1);
    int32_t linie = 0;
    for (int32_t i = 0; i <= 12; ++i) linie += PionowaLinia(50 + 50 * i) != -1;
    EXPECT_EQ(linie, 13);
    EXPECT_EQ(PionowaLinia(50), kGodzina);
    EXPECT_EQ(PionowaLinia(650), kGodzina);
    EXPECT_EQ(PionowaLinia(100), k5Minut);
    EXPECT_EQ(PionowaLinia(150), k10Minut);
    EXPECT_EQ(PionowaLinia(350), k10Minut);
    EXPECT_EQ(PionowaLinia(550), k10Minut);
    // Labels above and below: the edges, from the edge inwards, then the
    // grid's own every 30 minutes; the grid's at an edge would meet the
    // edge's and is left out.
    ASSERT_EQ(Teksty("10:00").size(), 2u);
    EXPECT_EQ(Teksty("10:00")[0]->Points[0].X, 50);
    ASSERT_EQ(Teksty("11:00").size(), 2u);
    c.Font = Teksty("11:00")[0]->Font;
    EXPECT_EQ(Teksty("11:00")[0]->Points[0].X, 650 - c.TextWidth("11:00"));
    EXPECT_EQ(Teksty("10:30").size(), 2u);
    EXPECT_TRUE(Teksty("10:10").empty());
    // The hour pen's ticks beyond the frame.
    EXPECT_EQ(c.Pixels(50, 47), kGodzina);
    EXPECT_EQ(c.Pixels(50, 44), kBialy);
    // Point lines: the announcing post black, the other grey, each labelled
    // on both sides.
    EXPECT_EQ(c.Pixels(400, 50), kGodzina);
    EXPECT_EQ(c.Pixels(425, 250), 0xB8B8B8);
    EXPECT_EQ(Teksty("b").size(), 2u);
    // No current time: no shading, no current-time line.
    EXPECT_EQ(c.Pixels(225, 440), kBialy);
    EXPECT_EQ(c.Pixels(625, 440), kBialy);
}

TEST_F(MRJWykresRys, NoLabelIsWrittenOverAnother)
{
    // A second train two minutes behind the first over A to B: its number
    // and minutes would fall on the first's.
    const int32_t t = m.DodajTrase("8");
    m.DodajPunkt(t, "A", -1, Hm(10, 12));
    m.DodajPunkt(t, "B", Hm(10, 22), -1);
    struct TPrzypadek {
        const char* Nazwa;
        double Od;
        double Do;
        bool Poziomo;
    };
    const TPrzypadek przypadki[] = {
        {"an hour", Hm(10, 0), Hm(11, 0), true},
        {"edges beside the grid's half hours", Hm(9, 58), Hm(11, 2), true},
        {"eight hours in the frame (75 px/h)", Hm(6, 0), Hm(14, 0), true},
        {"a vertical time axis", Hm(9, 58), Hm(11, 2), false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        opcje.PoziomaOsT = p.Poziomo;
        c = TOUCanvas(700, 480);
        c.Font.Color = 0;
        wywolania.clear();
        c.Recorder = &wywolania;
        m.RysujWykres(c, MRJRamkaWykresu(700, 480), punkty, p.Od, p.Do, p.Od - 0.1, -1, styl, opcje, {});
        c.Recorder = nullptr;
        EXPECT_EQ(TextsRunTogether(wywolania), std::vector<std::string>{});
        EXPECT_FALSE(Teksty("7").empty());
        EXPECT_FALSE(Teksty("8").empty()) << "moved along its line, not left out";
        EXPECT_EQ(Teksty("b").size(), 2u) << "the points' names come first";
    }
}

TEST_F(MRJWykresRys, ThePastIsShadedUpToTheCurrentTime)
{
    Rysuj(Hm(10, 30));
    EXPECT_EQ(c.Pixels(225, 440), kPrzeszlosc);
    EXPECT_EQ(c.Pixels(425, 440), kBialy);
    EXPECT_EQ(c.Pixels(350, 440), 0x808080) << "the current-time line";
    Rysuj(Hm(11, 0));
    EXPECT_EQ(c.Pixels(625, 440), kPrzeszlosc) << "a window wholly past";
    Rysuj(Hm(12, 0));
    EXPECT_EQ(c.Pixels(625, 440), kPrzeszlosc);
}

TEST_F(MRJWykresRys, TrainsTakeTheColourOfTheirMode)
{
    struct Przypadek {
        uint8_t Tryb;
        TColor Kolor;
    };
    m.UstawAtrTrasy(0, "kolor", "255,0,0");
    m.UstawAtrTrasy(0, "kolort", "0,192,0");
    m.UstawAtrTrasy(0, "obieg", "X");
    const Przypadek przypadki[] = {
        {0, 0x00C000},              // "kolort" for the line
        {1, 0x00C000},
        {2, TMRJ::KolorObiegu(0)},  // the first circulation
        {3, 0x000000},              // off: the train pen's black
    };
    for (const Przypadek& p : przypadki) {
        opcje.TrybKoloru = p.Tryb;
        Rysuj(Hm(10, 0) - 0.1);
        const auto linie = LiniePociagu();
        ASSERT_EQ(linie.size(), 3u) << int(p.Tryb);
        for (const TOUCanvasCall* l : linie) EXPECT_EQ(l->Pen.Color, p.Kolor) << int(p.Tryb);
    }
    // Mode 0 without colours: the category's default, blue for "TMS".
    m.UstawAtrTrasy(0, "kolor", "");
    m.UstawAtrTrasy(0, "kolort", "");
    opcje.TrybKoloru = 0;
    Rysuj(Hm(10, 0) - 0.1);
    EXPECT_EQ(LiniePociagu()[0]->Pen.Color, 0xFF6000);
    EXPECT_EQ(c.Pixels(200, 150), 0xFF6000) << "on the first run";
    // The number, bold, on an opaque box; the minutes at the line ends.
    const auto numery = Teksty("7");
    ASSERT_GE(numery.size(), 2u);
    EXPECT_TRUE(numery[0]->Font.Style & fsBold);
    EXPECT_EQ(numery[0]->Font.Color, 0xFF6000);
    EXPECT_EQ(numery[0]->Brush.Style, bsSolid);
    for (const char* m5 : {"10", "20", "25", "40"}) EXPECT_EQ(Teksty(m5).size(), 1u) << m5;
    EXPECT_EQ(Teksty("10")[0]->Brush.Style, bsClear);
    EXPECT_EQ(Teksty("10")[0]->Font.Color, 0x000000);
    // Without numbers and minutes none of them.
    opcje.Numery = false;
    opcje.Minuty = false;
    Rysuj(Hm(10, 0) - 0.1);
    EXPECT_TRUE(Teksty("7").empty());
    EXPECT_TRUE(Teksty("25").empty());
}

TEST_F(MRJWykresRys, TheSelectedTrainIsHighlightedUnderItsLines)
{
    Rysuj(Hm(10, 0) - 0.1, TMRJWykresZazn{0, -1, -1, 0});
    std::vector<const TOUCanvasCall*> wyrozn;
    const TOUCanvasCall* trojkat = nullptr;
    for (const TOUCanvasCall& w : wywolania) {
        if (w.Pen.Color != kWyrozn) continue;
        if (w.Kind == TOUCanvasCall::ckPolyline) trojkat = &w;
        if (w.Kind == TOUCanvasCall::ckLine) wyrozn.push_back(&w);
    }
    ASSERT_EQ(wyrozn.size(), 6u) << "two lines beside each run and the stop";
    // The first run from (150, 50) to (250, 250) goes down: s = 1.
    EXPECT_EQ(wyrozn[0]->Points[0], (TPoint{151, 47}));
    EXPECT_EQ(wyrozn[0]->Points[1], (TPoint{251, 247}));
    EXPECT_EQ(wyrozn[1]->Points[0], (TPoint{149, 53}));
    ASSERT_NE(trojkat, nullptr);
    EXPECT_EQ(trojkat->Points, (std::vector<TPoint>{{150, 59}, {159, 50}, {150, 41}, {150, 59}}));
    // Drawn before the train lines.
    const auto pierwszaLinia = std::find_if(wywolania.begin(), wywolania.end(), [](const TOUCanvasCall& w) {
        return w.Kind == TOUCanvasCall::ckLine && w.Pen.Width == 2 && w.Pen.Color == 0xFF6000;
    });
    EXPECT_GT(pierwszaLinia - wywolania.begin(), trojkat - wywolania.data());
}

TEST_F(MRJWykresRys, AFrameWithoutSizeDrawsNothing)
{
    c = TOUCanvas(100, 80);
    wywolania.clear();
    c.Recorder = &wywolania;
    m.RysujWykres(c, MRJRamkaWykresu(100, 80), punkty, Hm(10, 0), Hm(11, 0), Hm(10, 30), -1, styl, opcje, {});
    EXPECT_TRUE(wywolania.empty());
}

}  // namespace mrj_wykres_rys_test
