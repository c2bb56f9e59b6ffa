// The track-occupancy diagram's model: the stays collected at a post with
// their neighbouring points, "manewr" left out, the turn-round merge through
// "autozn" within the limit, the row lookup and the time of a pixel column.

#include "editor/md_track_occ_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "timetable/mrj.h"

namespace md_track_occ_diagram_test {

// Turns a clock time into a fraction of a day, so Hm(6, 0) is 0.25. The divisor is a double, which
// keeps the integer sum from being cut to zero.
double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

class TODModel : public ::testing::Test {
protected:
    // Runs before each test. A test that puts a fresh TMRJ into m has to repeat this call itself,
    // as the turn-round test does.
    void SetUp() override { m.UstawDateWyprz(45000, 0); }

    // A train through A, S (the post) and B, or ending / starting at S.
    int32_t Pociag(const char* Numer, double Prz, double Odj, bool ZA = true, bool DoB = true, const char* Tor = "1")
    {
        // The returned value is the train's index. S is point 1 when the train comes from A and
        // point 0 when it starts here, so callers may address point 1 as the post only with ZA
        // true.
        const int32_t t = m.DodajTrase(Numer);
        if (ZA) {
            // A is left ten minutes before the arrival at S: an arrival at 10:00 gives 09:50.
            // Without ZA the value of Prz is not used at all, so callers pass 0 for it.
            const int32_t a = m.DodajPunkt(t, "A", -1, Prz - Hm(0, 10));
            m.UstawAtrPunktu(t, a, "linia", "7");
        }
        // -1 means "no such time": a starting train gets no arrival and a terminating one no
        // departure.
        const int32_t s = m.DodajPunkt(t, "S", ZA ? Prz : -1, DoB ? Odj : -1);
        m.UstawAtrPunktu(t, s, "tor", Tor);
        if (DoB) m.DodajPunkt(t, "B", Odj + Hm(0, 12), -1);
        return t;
    }
    // Limit is in days like the other times, so 60 minutes is written 60.0 / 1440.0. With Wybrany
    // at -1 no train index is chosen.
    void Zbierz(double Limit = 60.0 / 1440.0, int32_t Wybrany = -1)
    {
        d.CollectTrains(m, "S", Hm(6, 0), Hm(18, 0), 3, Limit, Wybrany);
    }

    TMRJ m;
    TMdTrackOccDiagram d;
};

TEST_F(TODModel, StaysCarryTheirNeighbours)
{
    const int32_t t = Pociag("11", Hm(10, 0), Hm(10, 5));
    // Set on S itself and expected below as NextLine, while PrevLine "7" comes from A: a point's
    // "linia" names the line on which the train leaves it.
    m.UstawAtrPunktu(t, 1, "linia", "8");
    m.UstawAtrPunktu(t, 0, "prz", "09:40");  // a first point's arrival is not read
    Pociag("12", Hm(12, 0), Hm(12, 5), false, true, "2");
    // Limit 0 keeps merging out of this test, and passing t is what makes only the first stay
    // Selected.
    Zbierz(0.0, t);
    ASSERT_EQ(d.Trains.size(), 2u);
    const TTODTrain& a = d.Trains[0];
    EXPECT_EQ(a.TrainIndex, t);
    EXPECT_EQ(a.Number, "11");
    EXPECT_EQ(a.Day, 0);
    EXPECT_EQ(a.PrevPoint, "A");
    EXPECT_EQ(a.PrevLine, "7");
    EXPECT_DOUBLE_EQ(a.PrevDeparture, Hm(9, 50));
    EXPECT_DOUBLE_EQ(a.Arrival, Hm(10, 0));
    EXPECT_DOUBLE_EQ(a.Departure, Hm(10, 5));
    EXPECT_DOUBLE_EQ(a.NextArrival, Hm(10, 17));
    EXPECT_EQ(a.NextPoint, "B");
    EXPECT_EQ(a.NextLine, "8");
    EXPECT_EQ(a.Track, "1");
    EXPECT_TRUE(a.Selected);
    const TTODTrain& b = d.Trains[1];
    EXPECT_EQ(b.PrevPoint, "");
    EXPECT_FALSE(TODJest(b.Arrival)) << "a train starting here has no arrival";
    EXPECT_FALSE(TODJest(b.PrevDeparture));
    EXPECT_FALSE(b.Selected);

    // Shunting at the post is left out, whatever the train's own kind.
    m.UstawAtrTrasy(t, "rodz", "R");
    // The mark is put on the post's point while the train's own kind is "R", so the point alone
    // decides. Train 12 is then the only stay left.
    m.UstawAtrPunktu(t, 1, "rodz", "manewr");
    Zbierz();
    ASSERT_EQ(d.Trains.size(), 1u);
    EXPECT_EQ(d.Trains[0].Number, "12");
}

TEST_F(TODModel, TurnRoundsMergeWithinTheLimit)
{
    // One turn-round at S: train 21 ends there at 12:00 and train 22 starts there at Odjazd. Limit
    // is in minutes and is turned into days at the call.
    struct Przypadek {
        const char* Autozn;
        double Odjazd;
        const char* TorOdj;
        double Limit;
        bool Polaczone;
    };
    // The limit is exclusive: leaving at 12:59 makes a stay of 59 minutes, which merges under 60,
    // while 13:00 makes exactly 60 and leaves two stays.
    const Przypadek przypadki[] = {
        {"22", Hm(12, 59), "1", 60, true},
        {"22", Hm(13, 0), "1", 60, false},   // not under the limit
        {"22", Hm(12, 30), "1", 0, false},   // limit 0: no merge
        {"22", Hm(12, 30), "2", 60, false},  // other track
        {"22", Hm(12, 30), "", 60, true},    // one track empty
        {"23", Hm(12, 30), "1", 60, false},
        {"", Hm(12, 30), "1", 60, false},
        {"n", Hm(12, 30), "1", 60, true},    // the point's "numer" is 22
        {"o", Hm(12, 30), "1", 60, false},   // no circulation
    };
    for (const Przypadek& p : przypadki) {
        // Each case needs an empty model, otherwise the trains of earlier cases would still stand
        // at S and spoil the count.
        m = TMRJ();
        m.UstawDateWyprz(45000, 0);
        const int32_t h = Pociag("21", Hm(12, 0), 0, true, false);
        m.UstawAtrPunktu(h, 1, "autozn", p.Autozn);
        // Set in every case, but it only matters for "n". The case with an empty "autozn" shows
        // that "numer" alone links nothing.
        m.UstawAtrPunktu(h, 1, "numer", "22");
        Pociag("22", 0, p.Odjazd, false, true, p.TorOdj);
        Zbierz(p.Limit / 1440.0);
        ASSERT_EQ(d.Trains.size(), p.Polaczone ? 1u : 2u) << p.Autozn << " " << p.TorOdj;
        if (!p.Polaczone) continue;
        const TTODTrain& t = d.Trains[0];
        EXPECT_EQ(t.PartnerNumber, "22");
        EXPECT_DOUBLE_EQ(t.Departure, p.Odjazd);
        EXPECT_EQ(t.NextPoint, "B");
        // Holds also for the case where train 22 has no track: the merged stay keeps the one that
        // is known.
        EXPECT_EQ(t.Track, "1");
    }
    // "o" links two trains of one circulation; the terminating train without
    // a track takes the other's.
    m = TMRJ();
    m.UstawDateWyprz(45000, 0);
    const int32_t h = Pociag("21", Hm(12, 0), 0, true, false, "");
    m.UstawAtrPunktu(h, 1, "autozn", "o");
    const int32_t l = Pociag("22", 0, Hm(12, 20), false, true, "3");
    // The "o" case in the table had no "obieg" on either train and stayed unmerged; the shared
    // value is what joins these two.
    m.UstawAtrTrasy(h, "obieg", "X");
    m.UstawAtrTrasy(l, "obieg", "X");
    Zbierz();
    ASSERT_EQ(d.Trains.size(), 1u);
    EXPECT_EQ(d.Trains[0].Track, "3");
}

TEST_F(TODModel, ATurnRoundOverMidnightEndsOnTheNextDay)
{
    const int32_t h = Pociag("21", Hm(23, 50), 0, true, false);
    m.UstawAtrPunktu(h, 1, "autozn", "22");
    Pociag("22", 0, Hm(0, 20), false, true);
    // The window runs from 22:00 to 02:00 of the next day, so its end is above 1.0. The stay is
    // then sought by partner and day, without relying on its place in the list.
    d.CollectTrains(m, "S", Hm(22, 0), 1.0 + Hm(2, 0), 3, 60.0 / 1440.0, -1);
    const auto polaczony = std::find_if(d.Trains.begin(), d.Trains.end(),
                                        [](const TTODTrain& t) { return t.PartnerNumber == "22" && t.Day == 0; });
    ASSERT_NE(polaczony, d.Trains.end());
    // The departure is 00:20, earlier on the clock than the 23:50 arrival. One whole day is added,
    // which gives a stay of 30 minutes instead of a negative one.
    EXPECT_DOUBLE_EQ(polaczony->Departure, 1.0 + Hm(0, 20));
}

TEST_F(TODModel, RowsAreFoundByTrackOrByNeighbour)
{
    // The rows are filled by hand, so the lookup is tested apart from CollectTrains.
    d.Tracks.resize(5);
    d.Tracks[0].Track = "1";
    d.Tracks[1].Track = "?";
    d.Tracks[2].Track = "do A";
    d.Tracks[2].NeighbourPoint = "A";
    d.Tracks[2].Arrivals = true;
    d.Tracks[3].Track = "z A";
    d.Tracks[3].NeighbourPoint = "A";
    d.Tracks[3].Departures = true;
    d.Tracks[3].Line = "7";
    d.Tracks[4].Track = "B";
    d.Tracks[4].NeighbourPoint = "B";
    EXPECT_EQ(d.FindTrackRow("1", false, false, ""), 0);
    EXPECT_EQ(d.FindTrackRow("", false, false, ""), 1);
    // Row 2 has no line of its own, so the "9" asked for does not rule it out. Row 3 carries line
    // "7" and is found only for "7" or for an empty line.
    EXPECT_EQ(d.FindTrackRow("A", true, false, "9"), 2);
    EXPECT_EQ(d.FindTrackRow("A", false, true, "7"), 3);
    EXPECT_EQ(d.FindTrackRow("A", false, true, "9"), -1) << "another line";
    EXPECT_EQ(d.FindTrackRow("A", false, true, ""), 3);
    EXPECT_EQ(d.FindTrackRow("B", false, true, "x"), 4) << "a track name matches first";
    EXPECT_EQ(d.FindTrackRow("C", true, true, ""), -1);

    EXPECT_DOUBLE_EQ(d.TimeAtX(100), 0.0) << "nothing drawn";
    // Pixel 100 lies 50 of 200 pixels into the drawing, a quarter of the one-day view, hence 1.0 +
    // 0.25.
    d.ViewStart = 1.0;
    d.ViewEnd = 2.0;
    d.XStart = 50;
    d.XEnd = 250;
    EXPECT_DOUBLE_EQ(d.TimeAtX(100), 1.25);
}

}  // namespace md_track_occ_diagram_test
