// The .owt track lists: track lines written and read with their defaults,
// post blocks (a missing final empty line, two post lines in a row, track
// lines before the first post, a refused post line), the rows scaled.

#include "editor/tod_pliki.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_pl.h"

namespace tod_pliki_test {

TEST(TODPliki, TrackLinesCarryTheirDefaults)
{
    TTODTrack a;
    a.Track = "1";
    a.Row = 2.5f;
    // Zero is a real value here and is written as "0", while -1 means unset and leaves its field
    // empty.
    a.EntryRouteMin = 0;
    a.ExitRouteMin = -1;
    TTODTrack b;
    b.Track = "szl. Ol";
    b.Row = 3.5f;
    b.NeighbourPoint = "Ol";
    b.Arrivals = true;
    b.NextBlockMin = 6;
    b.Line = "999";
    const std::string t = ToryDoTekstu({a, b});
    // 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(t, "1\t2\t0\t\t\t\t\t\t\r\nszl. Ol\t4\t\t\tOl\t1\t\t6\t999\r\n") << "rows rounded halves to even";
    EXPECT_EQ(ToryDoTekstu({}), "");

    // "za\tkrótka" has too few fields and is dropped. Index counts the tracks kept rather than the
    // lines, so the fourth line becomes track 2.
    const TTODArrOfTrack r = ToryZTekstu(t + "za\tkrótka\r\nx\t1\tx\t-3\t\t1\t0\t0\tL\tdziesiąte\r\n");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Index, 0);
    EXPECT_FLOAT_EQ(r[0].Row, 2.0f);
    EXPECT_EQ(r[0].EntryRouteMin, 0);
    EXPECT_EQ(r[0].ExitRouteMin, -1);
    EXPECT_EQ(r[1].NeighbourPoint, "Ol");
    EXPECT_TRUE(r[1].Arrivals);
    EXPECT_FALSE(r[1].Departures);
    EXPECT_EQ(r[1].NextBlockMin, 6);
    EXPECT_EQ(r[1].Line, "999");
    EXPECT_EQ(r[2].Index, 2);
    EXPECT_EQ(r[2].EntryRouteMin, -1) << "not a number: the default";
    EXPECT_EQ(r[2].ExitRouteMin, -3);
    EXPECT_EQ(r[2].NextBlockMin, 0);
    EXPECT_EQ(r[2].Line, "L") << "the tenth field is ignored";
}

TEST(TODPliki, PostBlocks)
{
    // "post\tzły" has no third field and opens no post. It still ends C's block, so z1 does not go
    // to C either. D shows that reading resumes at the next valid post line.
    const TTODArrOfPost p = RJWczytajTory({"wczesny\t1\t\t\t\t\t\t\t", "post\tA\tAlfa", "a1\t1\t\t\t\t\t\t\t", "",
                                          "post\tB\tBeta", "post\tC\tGamma", "c1\t1\t\t\t\t\t\t\t",
                                          "post\tzły", "z1\t1\t\t\t\t\t\t\t", "", "post\tD\tDelta",
                                          "d1\t1\t\t\t\t\t\t\t"});
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].Abbrev, "A");
    EXPECT_EQ(p[0].Name, "Alfa");
    ASSERT_EQ(p[0].Tracks.size(), 2u) << "the lines before the first post, ahead of its own";
    EXPECT_EQ(p[0].Tracks[0].Track, "wczesny");
    EXPECT_TRUE(p[1].Tracks.empty()) << "two post lines in a row";
    ASSERT_EQ(p[2].Tracks.size(), 1u) << "the lines after a refused post line are dropped";
    EXPECT_EQ(p[2].Tracks[0].Track, "c1");
    ASSERT_EQ(p[3].Tracks.size(), 1u) << "no final empty line";

    const std::string t = RJZapiszTory(p);
    // Writing puts "wczesny" under A's own line, ahead of a1, and closes each block with an empty
    // line, also that of a post without tracks. The text is regular from then on, which is why
    // reading and writing it again changes nothing.
    EXPECT_EQ(t.rfind("post\tA\tAlfa\r\nwczesny\t1\t\t\t\t\t\t\t\r\na1\t1\t\t\t\t\t\t\t\r\n\r\n", 0), 0u);
    EXPECT_NE(t.find("post\tB\tBeta\r\n\r\npost\tC\tGamma\r\n"), std::string::npos);
    TOUArrayOfString linie = SplitStr(t, "\r\n", false);
    const TTODArrOfPost r = RJWczytajTory(linie);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].Tracks.size(), 2u);
    EXPECT_EQ(RJZapiszTory(r), t);
}

TEST(TODPliki, RowsAreScaledByTheirExtremes)
{
    TTODArrOfTrack t(3);
    t[0].Row = 1;
    t[1].Row = 2;
    t[2].Row = 3;
    const TTODArrOfTrack s = RJSkalujTory(t);
    // The divisor is the lowest row plus the highest, 1 + 3 = 4, so the rows become 0.25, 0.5 and
    // 0.75, with equal room left at both ends.
    EXPECT_FLOAT_EQ(s[0].Row, 0.25f);
    EXPECT_FLOAT_EQ(s[2].Row, 0.75f);
    EXPECT_FLOAT_EQ(t[0].Row, 1.0f) << "the posts keep their own rows";
    TTODArrOfTrack jeden(1);
    // The only row is 0, so the sum of the extremes is 0 as well; the result has to be 0 and not a
    // division by zero.
    EXPECT_FLOAT_EQ(RJSkalujTory(jeden)[0].Row, 0.0f);
    jeden[0].Row = 1;
    EXPECT_FLOAT_EQ(RJSkalujTory(jeden)[0].Row, 0.5f) << "divided by 1 + 1";
}

// Rows read near the 32-bit limits: scaled by their sum without overflow,
// and written back within the limits so that they read again the same.
TEST(TODPliki, RowsNearTheLimitsScaleAndWriteWithinThem)
{
    // A float cannot hold 2147483647 and takes 2147483648, one above the 32-bit limit, so the
    // writer has to bring it back. The middle row is rounded to 2147483008.
    const std::string tekst = "a\t2147483647\t\t\t\t\t\t\t\r\nb\t2147483000\t\t\t\t\t\t\t\r\n"
                              "c\t-2147483647\t\t\t\t\t\t\t\r\n";
    const TTODArrOfTrack t = ToryZTekstu(tekst);
    ASSERT_EQ(t.size(), 3u);
    const std::string zapis = ToryDoTekstu(t);
    EXPECT_EQ(zapis.substr(0, zapis.find("\r\n")), "a\t2147483647\t\t\t\t\t\t\t");
    EXPECT_NE(zapis.find("c\t-2147483647\t"), std::string::npos);
    // Compared with the first writing rather than with the input, as the middle row has already
    // changed by then.
    EXPECT_EQ(ToryDoTekstu(ToryZTekstu(zapis)), zapis);

    // Without the negative row the extremes are both near the limit. Their sum, about 4.29
    // billion, does not fit 32 bits, so the expected value is worked out in double.
    const TTODArrOfTrack wysokie(t.begin(), t.begin() + 2);
    const TTODArrOfTrack s = RJSkalujTory(wysokie);
    const double suma = static_cast<double>(t[0].Row) + static_cast<double>(t[1].Row);
    EXPECT_FLOAT_EQ(s[0].Row, static_cast<float>(t[0].Row / suma));
    EXPECT_GT(s[0].Row, 0.0f);
    // With all three tracks the extremes cancel out to 0, so the rows are expected back unscaled.
    EXPECT_LT(s[0].Row, 1.0f);
    // The lowest and the highest together sum to below 2: divided by 1.
    EXPECT_FLOAT_EQ(RJSkalujTory(t)[2].Row, t[2].Row);
}

}  // namespace tod_pliki_test
