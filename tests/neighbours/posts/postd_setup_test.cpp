// The block post's set-up: defaults, the track and crossing texts, the
// lookups and the operator on duty.

#include <gtest/gtest.h>

#include "neighbours/posts/postd.h"
#include "tests/neighbours/posts/support/postd_support.h"

namespace postd_setup_test {

using PostDSetupTest = PostDTest;

// Checks a fresh post and the setters that configure it. Track and crossing texts are parsed into
// parallel per-track and per-crossing lists, and storing a text also clears the running state kept
// beside them. The lookups then read those lists by index or by name. Random choices take their
// values from Losy, so a test fills it just before the call that draws, in the order the post
// draws.
TEST_F(PostDSetupTest, NewPostHasTheDefaults)
{
    // Must be filled before the constructor runs, which already draws. The order number comes out
    // 10 above its draw: 79 gives 89.
    Losy = {79, 5, 0};  // the order number, then the first operator's draws
    TPostD p;
    EXPECT_EQ(p.NrRozkazu, 89);
    EXPECT_EQ(p.NrDyzurnego, 0);
    // The operator is drawn before ProcentK gets its 70, so a draw of 0 is compared with 0 and is
    // not below it.
    EXPECT_FALSE(p.Kobieta);  // drawn against ProcentK 0
    EXPECT_EQ(p.ProcentK, 70);
    EXPECT_FLOAT_EQ(p.CzasPracyRg, 8.0f);
    EXPECT_EQ(p.TKoniec, -2);
    EXPECT_EQ(p.AutoZmk, 0);
    EXPECT_EQ(p.Czas, 0.0);
    EXPECT_EQ(p.Nazwiska.size(), 1u);
    EXPECT_FALSE(p.NazwiskoDyzurnego().empty());
    EXPECT_EQ(p.LiczbaTorow(), 0);
    EXPECT_EQ(p.LiczbaPrzejazdow(), 0);
    for (const std::string& n : p.OstatnieNumery) EXPECT_TRUE(n.empty());
}

TEST_F(PostDSetupTest, TrackTextMarksSignalWorkedAndFixedAnnouncingTracks)
{
    // One "*" after a name sets TorSem, two set TZP as well. At most two are taken off the end, so
    // "2***" leaves the name "2*".
    struct Przypadek {
        std::string Tekst;
        std::vector<std::string> Nazwy;
        std::vector<bool> TorSem, TZP;
        bool JestTorSem;
    };
    const Przypadek przypadki[] = {
        {"A*,B**,C", {"A", "B", "C"}, {true, true, false}, {false, true, false}, true},
        {"1,2", {"1", "2"}, {false, false}, {false, false}, false},
        // Empty items are dropped, blanks kept; a third "*" stays in the name.
        {",1 ,,2***,", {"1 ", "2*"}, {false, true}, {false, true}, true},
        {"", {}, {}, {}, false},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.Tekst);
        TPostD p;
        p.SetTory(c.Tekst);
        EXPECT_EQ(p.Tory(), c.Tekst);
        EXPECT_EQ(p.NazwyTorow, c.Nazwy);
        EXPECT_EQ(p.TorSem, c.TorSem);
        EXPECT_EQ(p.TZP, c.TZP);
        // Both start equal, but TZP can be switched later while StalaTZP keeps what the text
        // fixed.
        EXPECT_EQ(p.StalaTZP, c.TZP);
        EXPECT_EQ(p.JestTorSem, c.JestTorSem);
        // The state lists are sized with the names, so one track index serves them all.
        EXPECT_EQ(p.Sem.size(), c.Nazwy.size());
        EXPECT_EQ(p.Zwolniony.size(), c.Nazwy.size());
    }
}

TEST_F(PostDSetupTest, NewTrackTextResetsTheTrackState)
{
    TPostD p;
    p.SetTory("1*,2");
    p.Sem[0] = 1;
    p.ZMK[1] = true;
    p.Zwolniony[0] = "123";
    // The same text again still clears the state: the reset does not depend on a change.
    p.SetTory("1*,2");
    EXPECT_EQ(p.Sem[0], 0);
    EXPECT_FALSE(p.ZMK[1]);
    EXPECT_EQ(p.Zwolniony[0], "");
}

TEST_F(PostDSetupTest, CrossingTextsGiveOneElementListPerCrossing)
{
    using L = std::vector<TOUArrayOfInteger>;
    // Zapisany is the text as the getter returns it. A blank put between two ";" keeps an empty
    // crossing in its place, so later crossings keep their index.
    struct Przypadek {
        std::string Tekst, Zapisany;
        L Grupy;
    };
    const Przypadek przypadki[] = {
        {"12,13;;20", "12,13; ;20", {{12, 13}, {}, {20}}},
        {"12;;;13", "12; ;;13", {{12}, {}, {13}}},
        {";5", ";5", {{5}}},  // a leading ";" is dropped
        {"", " ", {{}}},      // one crossing without elements
        {"4,x,-1,-2, 7", "4,x,-1,-2, 7", {{4, -2, 7}}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.Tekst);
        TPostD p;
        p.SetRogatkiL(c.Tekst);
        EXPECT_EQ(p.RogatkiL(), c.Zapisany);
        EXPECT_EQ(p.ElRgL, c.Grupy);
        EXPECT_EQ(p.LiczbaPrzejazdow(), static_cast<int32_t>(c.Grupy.size()));
    }
}

TEST_F(PostDSetupTest, CrossingCountIsTheLargestGroupCountAndSettersResetTheCounters)
{
    TPostD p;
    p.SetRogatkiP("1");
    p.SetSygnD("5;6;7");
    EXPECT_EQ(p.LiczbaPrzejazdow(), 3);
    // Shorter lists are padded with empty groups up to the common count, so every list can be
    // indexed by any crossing.
    EXPECT_EQ(p.ElRgP, (std::vector<TOUArrayOfInteger>{{1}, {}, {}}));
    EXPECT_EQ(p.ElRgL, (std::vector<TOUArrayOfInteger>{{}, {}, {}}));
    p.LPoc[2] = 4;
    p.TimSt[2] = 900;
    p.Reczne[2] = true;
    // Two groups on the left do not lower the count, since the road signals still have three. The
    // counters are cleared for crossing 2 too, which this text does not mention.
    p.SetRogatkiL("3;4");
    EXPECT_EQ(p.LiczbaPrzejazdow(), 3);
    EXPECT_EQ(p.LPoc[2], 0);
    EXPECT_EQ(p.TimSt[2], 0);
    EXPECT_FALSE(p.Reczne[2]);
}

TEST_F(PostDSetupTest, TrackLookupsAndSignalWorkedTracks)
{
    TPostD p;
    p.SetTory("1N*,1n,2N,1N");
    // The "*" is no part of the name, so tracks 0 and 3 are both "1N" and the later one wins.
    EXPECT_EQ(p.IndeksToru("1N"), 3);  // the last match
    EXPECT_EQ(p.IndeksToru("1n"), 1);  // case-sensitive
    EXPECT_EQ(p.IndeksToru("2n"), -1);
    EXPECT_EQ(p.IndeksToru(""), -1);
    EXPECT_EQ(p.NazwaToru(2), "2N");
    EXPECT_EQ(p.NazwaToru(4), "");
    EXPECT_EQ(p.NazwaToru(-1), "");
    // For an existing track its own flag decides and the second argument is ignored, here and in
    // the next check.
    EXPECT_TRUE(p.TorSemToru(0, false));
    EXPECT_FALSE(p.TorSemToru(1, true));
    // Outside the tracks: the flag asked for, and only at a post with such tracks.
    EXPECT_TRUE(p.TorSemToru(-1, true));
    EXPECT_FALSE(p.TorSemToru(7, false));
    TPostD bez;
    bez.SetTory("1");
    EXPECT_FALSE(bez.TorSemToru(-1, true));
    EXPECT_EQ(TPostD::UsunOdstepy(" 12\t3 4 "), "1234");
}

TEST_F(PostDSetupTest, HeardNumbersAndDescriptions)
{
    TPostD p;
    // The newest number goes to index 0 and pushes the rest back. With 20 places, the 21st entry
    // pushes out the oldest.
    for (int32_t i = 0; i < 21; ++i) p.DodajOstatniNumer(std::to_string(i));
    EXPECT_EQ(p.OstatnieNumery[0], "20");
    EXPECT_EQ(p.OstatnieNumery[19], "1");  // "0" dropped out
    // Longer numbers are cut to their first 16 characters.
    p.DodajOstatniNumer("12345678901234567890");
    EXPECT_EQ(p.OstatnieNumery[0], "1234567890123456");

    // Trains are matched without regard to blanks or case, so "ab 1", "AB1" and "ab1" share one
    // entry.
    p.UstawOpisPociagu("ab 1", "pierwszy");
    p.UstawOpisPociagu("AB1", "drugi");  // the same train: its description changes
    p.UstawOpisPociagu("x", "");         // nothing without a description
    EXPECT_EQ(p.OpisyPoc.size(), 1u);
    EXPECT_EQ(p.OpisPociagu("ab1"), "drugi");
    EXPECT_EQ(p.OpisPociagu("x"), "");
}

TEST_F(PostDSetupTest, OperatorOnDutyAndTheFeminineSurname)
{
    TPostD p;
    // Filled only after p exists, because the constructor draws an operator of its own and would
    // use these up.
    Losy = {2, 10};  // surname 2, a woman (10 < 70)
    p.UstawNazwiska({"Nowak", "Kowalski", "Wysocki"});
    EXPECT_EQ(p.NrDyzurnego, 2);
    EXPECT_TRUE(p.DyzurnaKobieta());
    EXPECT_EQ(p.NazwiskoDyzurnego(), "Wysocka");

    struct Przypadek {
        std::string Nazwisko, Kobieta;
    };
    const Przypadek przypadki[] = {
        {"Kowalski", "Kowalska"}, {"Nowak", "Nowak"},
        {"Laskiewski", "Laskiewski"},  // the first "ski" is not at the end
        {"KowalSKI", "KowalSKI"},      // case-sensitive
    };
    for (const Przypadek& c : przypadki) {
        // Needed in each round, as every new list draws an operator again: surname 0, and 0 is
        // below 70, so a woman.
        Losy = {0, 0};
        p.UstawNazwiska({c.Nazwisko});
        EXPECT_EQ(p.NazwiskoDyzurnego(), c.Kobieta) << c.Nazwisko;
    }
    Losy = {0, 70};  // 70 is not below ProcentK: a man
    p.UstawNazwiska({"Kowalski"});
    EXPECT_EQ(p.NazwiskoDyzurnego(), "Kowalski");
    // An empty list still names someone.
    p.UstawNazwiska({});
    EXPECT_FALSE(p.NazwiskoDyzurnego().empty());
}

}  // namespace postd_setup_test
