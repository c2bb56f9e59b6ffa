// The track-occupancy diagram drawn offscreen: row bands, a starting train's
// bar with its slant and tick, a line run between the row's edges, the split
// bar of a turn-round, numbers only where they fit and apart, minutes, the
// selected train's outline, red conflict marks with their two lines at y 5
// and 6, undefined tracks, the shaded past and a dark background; the hit
// test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draw/bitmap.h"
#include "core/draw/canvas.h"
#include "editor/md_track_occ_diagram.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"

namespace md_track_occ_diagram_draw_test {

double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kZielony = 0x00C000;
const TRect kPlot{50, 50, 650, 450};  // 10 pixels a minute from 10:00 to 11:00

class TODRysunek : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        d.Tracks.resize(3);
        const char* nazwy[] = {"1", "2", "szl. A"};
        for (int32_t i = 0; i < 3; ++i) {
            d.Tracks[i].Index = i;
            d.Tracks[i].Track = nazwy[i];
            d.Tracks[i].Row = 0.25f * (i + 1);
        }
        d.Tracks[2].NeighbourPoint = "A";
        c = TOUCanvas(700, 480);
    }
    // A train starting at the post: 10:15 to its departure at 10:20 on "1".
    TTODTrain Startujacy(const std::string& Numer, double Odj, const std::string& Tor = "1")
    {
        TTODTrain t;
        t.TrainIndex = 0;
        t.Number = Numer;
        t.Colour = kCzerwony;
        t.Track = Tor;
        t.Departure = Odj;
        t.NextPoint = "B";
        t.NextArrival = Odj + Hm(0, 8);
        return t;
    }
    void Rysuj(double Teraz = Hm(9, 0), bool Ciemne = false)
    {
        wywolania.clear();
        c.Recorder = &wywolania;
        d.Draw(c, kPlot, Hm(10, 0), Hm(11, 0), Teraz, GetDefaultStyle(Ciemne), GetDefaultOptions());
        c.Recorder = nullptr;
    }
    std::vector<const TOUCanvasCall*> Teksty(const std::string& t) const
    {
        std::vector<const TOUCanvasCall*> w;
        for (const TOUCanvasCall& x : wywolania) {
            if (x.Kind == TOUCanvasCall::ckText && x.Text == t) w.push_back(&x);
        }
        return w;
    }

    TMdTrackOccDiagram d;
    TOUCanvas c;
    std::vector<TOUCanvasCall> wywolania;
};

TEST_F(TODRysunek, RowsFrameAndTimes)
{
    Rysuj();
    ASSERT_EQ(d.DrawnTracks.size(), 3u);
    EXPECT_EQ(d.DrawnTracks[0].Top, 146);
    EXPECT_EQ(d.DrawnTracks[0].Bottom, 154);
    EXPECT_EQ(d.DrawnTracks[2].Top, 345) << "a line row is 10 pixels high";
    EXPECT_EQ(d.XStart, 50);
    EXPECT_EQ(d.XEnd, 650);
    EXPECT_EQ(c.Pixels(300, 150), 0xFFFFFF) << "inside a row";
    EXPECT_EQ(c.Pixels(301, 146), 0x808080) << "the row's outline";
    EXPECT_EQ(c.Pixels(300, 50), 0x000000) << "the frame";
    EXPECT_EQ(Teksty("2").size(), 2u) << "the row name on both sides";
    EXPECT_EQ(Teksty("10:30").size(), 2u);
    EXPECT_EQ(Teksty("10:00").size(), 2u) << "the start only as the edge: 35 pixels from the ends";
    EXPECT_TRUE(d.DrawnTrains.empty());
    EXPECT_FALSE(d.UndefinedTracks);
    // The canvas comes back as it was.
    EXPECT_EQ(c.Pen, TOUPen{});
    EXPECT_EQ(c.Font, TOUFont{});

    // The past shaded up to the current time; wholly past rows filled.
    Rysuj(Hm(10, 30));
    EXPECT_EQ(c.Pixels(105, 420), 0xF0F0F0);
    EXPECT_EQ(c.Pixels(605, 420), 0xFFFFFF);
    Rysuj(Hm(12, 0));
    EXPECT_EQ(c.Pixels(600, 150), 0xF0F0F0);
}

TEST_F(TODRysunek, AStartingTrainHasASlantAndATick)
{
    d.Trains = {Startujacy("11", Hm(10, 20))};
    Rysuj();
    ASSERT_EQ(d.DrawnTrains.size(), 1u);
    const TTODDrawnTrain& w = d.DrawnTrains[0];
    EXPECT_EQ(w.Text, "11");
    EXPECT_EQ(w.Row, 0);
    EXPECT_EQ(w.HitRect, (TRect{200, 144, 260, 157})) << "from 10:15 to 10:20 and one exit minute";
    EXPECT_EQ(c.Pixels(230, 150), kCzerwony) << "the bar";
    EXPECT_EQ(c.Pixels(255, 147), 0xC0C0C0) << "the exit route's outline, a pixel inside the band";
    EXPECT_EQ(c.Pixels(255, 150), 0xFFFFFF);
    EXPECT_EQ(c.Pixels(195, 153), kCzerwony) << "the slant reaches back below";
    EXPECT_EQ(c.Pixels(195, 147), 0xFFFFFF);
    EXPECT_EQ(c.Pixels(252, 156), kCzerwony) << "the tick down after the departure";
    const auto numer = Teksty("11");
    ASSERT_EQ(numer.size(), 1u);
    EXPECT_EQ(numer[0]->Points[0].X, 202);
    EXPECT_TRUE(numer[0]->Font.Style & fsBold);
    EXPECT_EQ(numer[0]->Font.Color, kCzerwony);
    EXPECT_EQ(Teksty("20").size(), 1u) << "the departure minute";
    EXPECT_TRUE(Teksty("15").empty()) << "no minute at a side without a neighbour";

    // A number that does not fit before the end is not written.
    d.Trains = {Startujacy("1234567890123", Hm(10, 59))};
    Rysuj();
    EXPECT_TRUE(Teksty("1234567890123").empty());
}

TEST_F(TODRysunek, TheNumbersOfTwoTrainsOnOneTrackStayApart)
{
    // The second bar begins where the first train's number ends: written at
    // their places the two numbers would read as "3110231101".
    d.Trains = {Startujacy("31102", Hm(10, 20)), Startujacy("31101", Hm(10, 24))};
    Rysuj();
    ASSERT_EQ(Teksty("31102").size(), 1u);
    ASSERT_EQ(Teksty("31101").size(), 1u);
    TOUCanvas miara(10, 10);
    miara.Font = Teksty("31102")[0]->Font;
    ASSERT_GE(202 + miara.TextWidth("31102"), 242) << "the fixture: the numbers meet at their own places";
    EXPECT_EQ(Teksty("31102")[0]->Points[0].X, 202) << "the first keeps its place";
    EXPECT_EQ(TextsRunTogether(wywolania), std::vector<std::string>{});
}

TEST_F(TODRysunek, ARunOnALineRowGoesBetweenItsEdges)
{
    TTODTrain t = Startujacy("12", Hm(10, 45), "2");
    t.PrevPoint = "A";
    t.PrevDeparture = Hm(9, 55);
    t.Arrival = Hm(10, 40);
    t.NextPoint = "";
    t.Departure = kTODBrak;
    t.NextArrival = kTODBrak;
    d.Trains = {t};
    Rysuj();
    ASSERT_EQ(d.DrawnTrains.size(), 2u);
    const TTODDrawnTrain& run = d.DrawnTrains[0];
    EXPECT_EQ(run.Row, 2);
    EXPECT_FALSE(run.Departing);
    // From 9:55 (clipped to 10:00) at the row's bottom up to 10:40 at its top.
    EXPECT_EQ(run.HitRect.Left, 50);
    EXPECT_EQ(run.HitRect.Right, 450);
    EXPECT_EQ(c.Pixels(450, 345), kCzerwony);
    EXPECT_EQ(c.Pixels(50, 354), kCzerwony);
    // The stay: arriving from above-below (the line row lies below), ending
    // here after five minutes.
    EXPECT_EQ(d.DrawnTrains[1].HitRect.Left, 450 - 10) << "one entry minute before the arrival at 10:40";
    EXPECT_EQ(d.DrawnTrains[1].HitRect.Right, 500) << "five minutes after it";
    EXPECT_EQ(Teksty("40").size(), 2u) << "the minute of the arrival on both rows";
}

TEST_F(TODRysunek, ATurnRoundIsSplitAtTheMiddle)
{
    TTODTrain t = Startujacy("21", Hm(10, 30));
    t.PrevPoint = "X";
    t.Arrival = Hm(10, 10);
    t.PartnerNumber = "22";
    t.PartnerColour = kZielony;
    d.Trains = {t};
    Rysuj();
    ASSERT_EQ(d.DrawnTrains.size(), 2u);
    EXPECT_EQ(d.DrawnTrains[0].Text, "21");
    EXPECT_EQ(d.DrawnTrains[1].Text, "22") << "the second half keeps the partner's number";
    EXPECT_EQ(c.Pixels(200, 150), kCzerwony) << "10:10 to the middle at 10:20";
    EXPECT_EQ(c.Pixels(300, 150), kZielony) << "the partner's half to 10:30";
    EXPECT_EQ(Teksty("21").size(), 1u);
    const auto drugi = Teksty("/22");
    ASSERT_EQ(drugi.size(), 1u);
    EXPECT_EQ(drugi[0]->Font.Color, kZielony);

    // Another number in the same colour: one bar "21/2" (one differing
    // last character).
    t.PartnerColour = kCzerwony;
    d.Trains = {t};
    Rysuj();
    ASSERT_EQ(d.DrawnTrains.size(), 1u);
    EXPECT_EQ(d.DrawnTrains[0].Text, "21/2");
}

TEST_F(TODRysunek, ConflictsAreMarkedAndSelectionOutlined)
{
    TTODTrain a = Startujacy("31", Hm(10, 20));
    TTODTrain b = Startujacy("32", Hm(10, 22));
    b.TrainIndex = 1;
    b.Selected = true;
    d.Trains = {a, b};
    Rysuj();
    // Bars with their exit minute: 10:15 to 10:21 and 10:17 to 10:23.
    EXPECT_EQ(c.Pixels(240, 5), kCzerwony) << "the conflict's time at the top edge";
    EXPECT_EQ(c.Pixels(240, 6), kCzerwony);
    EXPECT_EQ(c.Pixels(240, 8), 0xFFFFFF);
    EXPECT_EQ(c.Pixels(210, 5), 0xFFFFFF) << "only over the overlap";
    EXPECT_EQ(c.Pixels(240, 139), kCzerwony) << "the outline 5 pixels above the row's rectangle";
    EXPECT_GT(CountColour(c, 0xFFC000), 0) << "the selected train's outline";

    // Far apart: no mark.
    b.Departure = Hm(10, 50);
    b.NextArrival = Hm(10, 58);
    d.Trains = {a, b};
    Rysuj();
    EXPECT_EQ(c.Pixels(240, 5), 0xFFFFFF);
}

TEST_F(TODRysunek, UnknownTracksAndTheDarkBackground)
{
    d.Trains = {Startujacy("41", Hm(10, 20), "9")};
    Rysuj();
    EXPECT_TRUE(d.UndefinedTracks);
    EXPECT_TRUE(d.DrawnTrains.empty());

    TTODTrain t = Startujacy("42", Hm(10, 20));
    t.Colour = 0;
    d.Trains = {t};
    Rysuj(Hm(9, 0), true);
    EXPECT_EQ(c.Pixels(690, 470), 0x000000);
    EXPECT_EQ(c.Pixels(230, 150), 0xFFFFFF) << "black turns white on a dark background";

    // No plot: only the background.
    TOUCanvas maly(90, 70);
    d.Draw(maly, TRect{50, 50, 40, 40}, Hm(10, 0), Hm(11, 0), Hm(9, 0), GetDefaultStyle(false), GetDefaultOptions());
    EXPECT_TRUE(d.DrawnTracks.empty());
    EXPECT_EQ(CountColour(maly, 0xFFFFFF), 90 * 70);
}

TEST_F(TODRysunek, TheHitTestFindsRowAndTrain)
{
    d.Trains = {Startujacy("51", Hm(10, 20))};
    Rysuj();
    double czas = 0;
    int32_t tor = 0;
    std::string nazwa;
    int32_t pociag = 0;
    std::string tekst;
    d.HitTest(230, 151, czas, tor, nazwa, pociag, tekst);
    EXPECT_NEAR(czas, Hm(10, 18), 1e-12);
    EXPECT_EQ(tor, 0);
    EXPECT_EQ(nazwa, "1");
    EXPECT_EQ(pociag, 0);
    EXPECT_EQ(tekst, "51");
    d.HitTest(400, 250, czas, tor, nazwa, pociag, tekst);
    EXPECT_EQ(nazwa, "2");
    EXPECT_EQ(pociag, -1);
    d.HitTest(20, 250, czas, tor, nazwa, pociag, tekst);
    EXPECT_EQ(tor, -1) << "outside the time range";
}

}  // namespace md_track_occ_diagram_draw_test
