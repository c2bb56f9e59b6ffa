// The timetable model: posts and their registration, folded attributes, the
// days of running, the completion of point times, the lookups of trains by
// number with their fallbacks, cancellations, circulations and colours.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/utils.h"
#include "timetable/mrj.h"

namespace mrj_model_test {

// Counts in seconds because the completion of times works with a tolerance of one second: 22:50:00
// is 82200 / 86400.
double Hm(int32_t h, int32_t m, int32_t s = 0) { return (h * 3600 + m * 60 + s) / 86400.0; }

// Times are kept as text so that they pass through the same reading as attributes set by name. An
// empty text means no time.
struct Pkt {
    std::string Nazwa;
    std::string Prz;
    std::string Odj;
};

// A train with its days text and points whose times are set as the file
// reader sets them (the arrival, then the departure).
int32_t Trasa(TMRJ& m, const std::string& Numer, const std::string& Dni, const std::vector<Pkt>& Punkty)
{
    const int32_t n = m.DodajTrase(Numer);
    m.UstawAtrTrasy(n, "dni", Dni);
    for (const Pkt& p : Punkty) {
        // The point starts without times and gets them by name afterwards. A time set to "" is
        // then absent and may be filled in by the completion.
        const int32_t k = m.DodajPunkt(n, p.Nazwa, -1.0, -1.0);
        m.UstawAtrPunktu(n, k, "prz", p.Prz);
        m.UstawAtrPunktu(n, k, "odj", p.Odj);
    }
    return n;
}

// Builds a style with the background to test and two distinct pen colours, so that a result shows
// which of the two pens it came from.
TMRJStylWyciagu Styl(int32_t Tlo)
{
    TMRJStylWyciagu s;
    s.KolorTla = Tlo;
    s.Piora[6].Kolor = 0x505050;
    s.Piora[7].Kolor = 0x010203;
    return s;
}

// ---- Posts ----

TEST(MRJPosty, RegistrationJoinsNamesAndTheLatestDecidesTheShownName)
{
    TMRJ m;
    m.DodajPost({"A", "B"});
    m.DodajPost({"B", "C"});
    ASSERT_EQ(m.LiczbaPostow(), 1);
    // The second call shares "B" with the post and joins it. Its first name "B" moves to the front
    // and becomes the shown name, the older "A" stays, and the new "C" is added behind.
    EXPECT_EQ(m.Posty()[0].Nazwy, (TOUArrayOfString{"B", "A", "C"}));
    EXPECT_EQ(m.NazwaPostu(0, 0), "B");
    EXPECT_EQ(m.NazwaPostu(0, 1), "A");
    // An index past the last name gives the last name, and an unknown post gives an empty text.
    EXPECT_EQ(m.NazwaPostu(0, 9), "C");
    EXPECT_EQ(m.NazwaPostu(1, 0), "");
    // Names none knows make a post of their own; empty names are no names.
    m.DodajPost({"Olszanka", "", "Ol"});
    ASSERT_EQ(m.LiczbaPostow(), 2);
    EXPECT_EQ(m.Posty()[1].Nazwy, (TOUArrayOfString{"Olszanka", "Ol"}));
    m.DodajPost({""});
    // A group holding nothing but an empty name makes no post.
    EXPECT_EQ(m.LiczbaPostow(), 2);
    // A post of one name: its second name is the first.
    m.DodajPost({"Brzezie"});
    EXPECT_EQ(m.NazwaPostu(2, 1), "Brzezie");
}

TEST(MRJPosty, LookupByAnyNameLooselyTheLastMatchWinning)
{
    TMRJ m;
    // Seven calls leave five posts. {"Y", "x"} joins the post of "Y" at index 2, and {"B", "JR"}
    // joins the post of "B" at index 4. Posts 0 and 3 also know "Jr" and "x" but are not merged
    // with them.
    m.DodajPost({"Jarzębin", "Jr"});
    m.DodajPost({"Łódź", "LODZ"});
    m.DodajPost({"Y"});
    m.DodajPost({"X", "x"});
    m.DodajPost({"Y", "x"});
    m.DodajPost({"B"});
    m.DodajPost({"B", "JR"});
    ASSERT_EQ(m.LiczbaPostow(), 5);
    EXPECT_EQ(m.Posty()[2].Nazwy, (TOUArrayOfString{"Y", "x"}));
    struct Przypadek {
        const char* Nazwa;
        int32_t Post;
        const char* Uwaga;
    };
    // Pass 1 ignores case and keeps Polish letters, pass 2 drops them on both sides. "jr" is known
    // to posts 0 and 4, and the later one wins. "x" matches two names of post 3, which rules it
    // out and leaves post 2.
    const Przypadek przypadki[] = {
        {"Jarzębin", 0, "exactly"},
        {"JARZĘBIN", 0, "case of Polish letters ignored"},
        {"Jarzebin", 0, "pass 2: without Polish letters"},
        {"Lódz", 1, "pass 2 on both sides"},
        {"LODZ", 1, "an alias"},
        {"jr", 4, "two posts know it: the last wins"},
        {"x", 2, "pass 1 wants exactly one matching name of a post: post 3 has two"},
        {"", -1, "empty"},
        {"Kraków", -1, "unknown"},
    };
    for (const Przypadek& p : przypadki) EXPECT_EQ(m.IndeksPostu(p.Nazwa), p.Post) << p.Uwaga;
    // Lookups must not register anything, not even for unknown names.
    EXPECT_EQ(m.LiczbaPostow(), 5);
}

TEST(MRJPosty, PointsTieToPostsAddingUnknownNames)
{
    TMRJ m;
    m.DodajPost({"Jarzębin", "Jr"});
    // "jr" ties to the existing post 0, "Brzezie" is unknown and adds post 1, and the empty name
    // stays without a post.
    const int32_t n = Trasa(m, "1", "", {{"jr", "", "10:00"}, {"Brzezie", "10:10", ""}, {"", "10:20", ""}});
    EXPECT_EQ(m.PostPunktu(n, 0), 0);
    EXPECT_EQ(m.NazwaPunktu(n, 0), "Jarzębin");
    // The point keeps the name it was given. The name shown comes from its post and can differ.
    EXPECT_EQ(m.AtrPunktu(n, 0, "nazwa", false), "jr");
    EXPECT_EQ(m.PostPunktu(n, 1), 1);
    EXPECT_EQ(m.NazwaPostu(1, 0), "Brzezie");
    EXPECT_EQ(m.PostPunktu(n, 2), -1);
    EXPECT_EQ(m.NazwaPunktu(n, 2), "");
    // Renaming a point ties it again.
    m.UstawAtrPunktu(n, 2, "Nazwa", "Olszanka");
    // The point had no post while its name was empty. Its new name is unknown, so post 2 is added
    // for it.
    EXPECT_EQ(m.PostPunktu(n, 2), 2);
    EXPECT_EQ(m.IndeksPunktu(n, "Jarzebin"), 0);
    EXPECT_EQ(m.IndeksPunktu(n, "Kraków"), -1);
    EXPECT_EQ(m.IndeksPunktu(n, ""), -1);
    m.UstawAtrPunktu(n, 2, "nazwa", "Jr");
    // Points 0 and 2 now both belong to post 0. More than one match gives -2, which callers must
    // tell apart from -1 for none.
    EXPECT_EQ(m.IndeksPunktu(n, "Jarzębin"), -2);
    EXPECT_EQ(m.IndeksPunktu(5, "Jarzębin"), -1);
    // Out of range.
    EXPECT_EQ(m.DodajPunkt(7, "A", -1, -1), -1);
    EXPECT_EQ(m.PostPunktu(n, 3), -1);
    // A point out of range is answered with an empty record: no times, no post, no name.
    const TMRJTrPunkt p = m.Punkt(n, 3);
    EXPECT_EQ(p.Prz, -1.0);
    EXPECT_EQ(p.Post, -1);
    EXPECT_TRUE(p.Nazwa.empty());
}

// ---- Attributes ----

TEST(MRJAtrybuty, NamesAreFoldedBlankIsIgnoredAndEmptyDeletes)
{
    TMRJ m;
    const int32_t n = Trasa(m, "1234", "", {{"A", "", "10:00"}, {"B", "10:10", ""}});
    // Names are stored in lower case and without Polish letters, so each spelling below reaches
    // the same entry.
    m.UstawAtrTrasy(n, "Rodz", "IC");
    EXPECT_EQ(m.AtrTrasy(n, "rodz"), "IC");
    m.UstawAtrTrasy(n, "rodz", "TLK");
    EXPECT_EQ(m.AtrTrasy(n, "RODZ"), "TLK");
    // The second value replaced the first. Had the name not been folded, "Rodz" and "rodz" would
    // be two entries.
    EXPECT_EQ(m.Trasy()[0].Wlasc.size(), 1u);
    m.UstawAtrTrasy(n, "Przewoźnik", "PKP");
    EXPECT_EQ(m.AtrTrasy(n, "przewoznik"), "PKP");
    EXPECT_EQ(m.Trasy()[0].Wlasc[1].Name, "przewoznik");
    m.UstawAtrTrasy(n, "blank", "x");
    m.UstawAtrTrasy(n, "BLANK", "x");
    // "blank" is the name that layouts use for a column to skip, so setting it stores nothing.
    EXPECT_EQ(m.Trasy()[0].Wlasc.size(), 2u);
    EXPECT_EQ(m.AtrTrasy(n, "blank"), "");
    m.UstawAtrTrasy(n, "rodz", "");
    EXPECT_EQ(m.AtrTrasy(n, "rodz"), "");
    EXPECT_EQ(m.Trasy()[0].Wlasc.size(), 1u);
    // Number and days have fields of their own.
    m.UstawAtrTrasy(n, "Numer", "4321");
    EXPECT_EQ(m.NumerTrasy(n), "4321");
    EXPECT_EQ(m.AtrTrasy(n, "numer"), "4321");
    m.UstawAtrTrasy(n, "dni", "1-5");
    EXPECT_EQ(m.Trasy()[0].Dni, "1-5");
    // Setting the text also parses it, here into a single item. Text and items have to change
    // together.
    EXPECT_EQ(m.Trasy()[0].DniUruch.size(), 1u);
    EXPECT_EQ(m.AtrTrasy(n, "dni"), "1-5");
    // Points: fields, attributes and the value in force.
    m.UstawAtrPunktu(n, 0, "Tor", "3");
    m.UstawAtrPunktu(n, 0, "tmin", "1,5");
    m.UstawAtrPunktu(n, 0, "Uwagi", "x");
    EXPECT_EQ(m.Punkt(n, 0).Tor, "3");
    // A comma is accepted as decimal sign, but the value is stored as a number and written back
    // with a point.
    EXPECT_EQ(m.AtrPunktu(n, 0, "tmin", false), "1.5");
    EXPECT_EQ(m.AtrPunktu(n, 1, "tmin", false), "0");
    // "tor" and "tmin" are fields of the point, so the list holds "uwagi" alone.
    EXPECT_EQ(m.AtrybutyPunktu(n, 0), (TOUAttrArray{{"uwagi", "x"}}));
    EXPECT_EQ(m.AtrPunktu(n, 1, "tor", false), "");
    // With true the value in force is asked for: point 1 has no track of its own and takes "3"
    // from point 0.
    EXPECT_EQ(m.AtrPunktu(n, 1, "tor", true), "3");
    EXPECT_EQ(m.AtrPunktu(n, 1, "uwagi", true), "x");
    EXPECT_EQ(m.AtrPunktu(n, 0, "odj", false), "10:00:00");
    EXPECT_EQ(m.AtrPunktu(n, 0, "prz", false), "");
    // Point 0 has no arrival and no point before it to take a value from.
    EXPECT_EQ(m.AtrPunktu(n, 0, "prz", true), "");
    EXPECT_EQ(m.AtrPunktu(n, 0, "nic", true), "");
    // File attributes are only compared ignoring case.
    m.UstawAtrPliku("Aliasy", "a,b");
    EXPECT_EQ(m.AtrPliku("aliasy"), "a,b");
    m.UstawAtrPliku("ALIASY", "");
    EXPECT_EQ(m.AtrPliku("aliasy"), "");
}

TEST(MRJAtrybuty, TheOwnStartLeadIsReadInMinutes)
{
    struct Przypadek {
        const char* Wartosc;
        double Dni;
    };
    // Minutes are divided by 1440, so "30" gives about 0.0208. A negative number is kept
    // undivided, as -5 shows, and text that is no number gives -1, the same value as a train
    // without a lead of its own.
    const Przypadek przypadki[] = {{"30", 30 / 1440.0}, {"7,5", 7.5 / 1440.0}, {"0", 0.0}, {"-5", -5.0}, {"abc", -1.0}};
    for (const Przypadek& p : przypadki) {
        TMRJ m;
        const int32_t n = m.DodajTrase("1");
        EXPECT_EQ(m.Trasy()[0].WypZDur, -1.0);
        m.UstawAtrTrasy(n, "WypZDur", p.Wartosc);
        EXPECT_DOUBLE_EQ(m.Trasy()[0].WypZDur, p.Dni) << p.Wartosc;
        // The text given stays readable as it was written, even where the number was not
        // understood.
        EXPECT_EQ(m.AtrTrasy(n, "wypzdur"), p.Wartosc);
    }
}

TEST(MRJAtrybuty, EverySetterMarksTheChange)
{
    TMRJ m;
    const int32_t n = Trasa(m, "1", "", {{"A", "", "10:00"}});
    // Lowers the flag before each change, so that a setter which forgets it cannot pass on the
    // mark of the one before.
    const auto zmienia = [&m](const char* Opis, auto Zmien) {
        m.Zmiana = false;
        Zmien();
        EXPECT_TRUE(m.Zmiana) << Opis;
    };
    zmienia("train", [&] { m.UstawAtrTrasy(n, "rodz", "R"); });
    zmienia("point", [&] { m.UstawAtrPunktu(n, 0, "tor", "1"); });
    zmienia("file", [&] { m.UstawAtrPliku("x", "1"); });
    zmienia("post", [&] { m.DodajPost({"B"}); });
    zmienia("cancellation", [&] { m.DodajOdwolany(n, 1); });
    m.Zmiana = false;
    // Train 9 does not exist. Nothing is changed and nothing is marked.
    m.UstawAtrTrasy(9, "rodz", "R");
    EXPECT_FALSE(m.Zmiana);
}

// ---- Days of running ----

TEST(MRJDni, TheDaysTextDecidesTheDaysTheTrainRuns)
{
    // Days are counted from the date of the timetable. Day 0 is this Monday, day 1 is Tuesday 24
    // December and day 5 is Saturday.
    const int32_t pon = static_cast<int32_t>(EncodeDate(2024, 12, 23));  // a Monday
    const int32_t lipiec = static_cast<int32_t>(EncodeDate(2024, 7, 1));  // a Monday
    struct Przypadek {
        const char* Dni;
        int32_t Data;
        // The day asked about, relative to Data. It may be negative for a day before the
        // timetable's date.
        int32_t Dzien;
        bool Kursuje;
        const char* Uwaga;
    };
    // Day 61 after 1 July is 31 August, the last day of the period and a Saturday. Day 68 is a
    // Saturday too but lies outside. An item of dates with weekdays needs both to match.
    const Przypadek przypadki[] = {
        {"", pon, 3, true, "empty: every day"},
        {"dod", pon, 0, false, "extra train"},
        {"DoD", pon, 0, false, "extra train, any case"},
        {"-2024.12.24", pon, 1, false, "exclusions only"},
        {"-2024.12.24", pon, 2, false, "exclusions only, another day"},
        {"1-5;-2024.12.24", pon, 0, true, "Monday"},
        {"1-5;-2024.12.24", pon, 1, false, "the excluded Tuesday"},
        {"1-5;-2024.12.24", pon, 8, true, "the Tuesday after"},
        {"1-5;-2024.12.24", pon, 5, false, "Saturday"},
        {" 1 - 5 ; - 24.12.2024 ", pon, 1, false, "blanks removed, day first"},
        {"2024.07.01-2024.08.31:6,7", lipiec, 5, true, "a Saturday of the period"},
        {"2024.07.01-2024.08.31:6,7", lipiec, 61, true, "its last Saturday"},
        {"2024.07.01-2024.08.31:6,7", lipiec, 68, false, "a Saturday after it"},
        {"2024.07.01-2024.08.31:6,7", lipiec, 4, false, "a Friday of the period"},
        {"2024.07.01-2024.08.31", lipiec, 4, true, "a plain range"},
        {"2024.07.01,2024.07.03", lipiec, 2, true, "single dates"},
        {"2024.07.01,2024.07.03", lipiec, 1, false, "between them"},
        {"1-5", kMRJBrakDnia, 1, true, "weekdays without the date"},
        {"2024.07.01", kMRJBrakDnia, 0, false, "dates need the date"},
        {"7-1", pon, 6, false, "an empty weekday range"},
        {"x", pon, 0, true, "an unreadable weekday is Monday"},
        {"x", pon, 1, false, "... and only Monday"},
        {"7", pon, -1, true, "day -1 is a Sunday"},
        {"2024.13.45", pon, 0, false, "an impossible date matches nothing"},
        {"6,7;-2024.12.28", pon, 5, false, "a weekend without one Saturday"},
        {"6,7;-2024.12.28", pon, 6, true, "... its Sunday"},
    };
    for (const Przypadek& p : przypadki) {
        TMRJ m;
        m.UstawDateWyprz(p.Data, 120);
        const int32_t n = m.DodajTrase("1");
        m.UstawAtrTrasy(n, "dni", p.Dni);
        EXPECT_EQ(m.Kursuje(n, p.Dzien), p.Kursuje) << p.Dni << " day " << p.Dzien << ": " << p.Uwaga;
    }
    TMRJ m;
    // A train that does not exist runs on no day.
    EXPECT_FALSE(m.Kursuje(0, 0));
}

TEST(MRJDni, TheParsedItems)
{
    TMRJ m;
    m.UstawDateWyprz(0, 0);
    const int32_t n = m.DodajTrase("1");
    // ";" separates the items, a leading "-" makes the whole item an exclusion, "," separates its
    // ranges and dates, and ":" leads to the weekdays.
    m.UstawAtrTrasy(n, "dni", "-2024.07.01-2024.07.31,2024.08.15:1,3-4;6");
    const TMRJDniUruch& d = m.Trasy()[0].DniUruch;
    ASSERT_EQ(d.size(), 2u);
    EXPECT_TRUE(d[0].Wyklucz);
    // Ranges lie flat in one array as pairs of first and last day, both written as day numbers and
    // not relative to the timetable's date.
    EXPECT_EQ(d[0].Zakresy, (TOUArrayOfInteger{static_cast<int32_t>(EncodeDate(2024, 7, 1)),
                                               static_cast<int32_t>(EncodeDate(2024, 7, 31))}));
    EXPECT_EQ(d[0].Daty, (TOUArrayOfInteger{static_cast<int32_t>(EncodeDate(2024, 8, 15))}));
    // Weekdays are 1 to 7 in the text and 0 to 6 in memory, with Monday first: "1,3-4" becomes 0,
    // 2, 3.
    EXPECT_EQ(d[0].DniTyg, (TOUArrayOfByte{0, 2, 3}));
    EXPECT_FALSE(d[1].Wyklucz);
    EXPECT_EQ(d[1].DniTyg, (TOUArrayOfByte{5}));
    m.UstawAtrTrasy(n, "dni", "dod");
    EXPECT_TRUE(m.Trasy()[0].DniUruch.empty());
}

// ---- Completion of times ----

TEST(MRJCzasy, LaterTimesMoveByWholeDays)
{
    TMRJ m;
    // D's 00:10 is earlier than 23:59:58 before it and gains a day, about 1.0069. The added day
    // carries on to E and F. F's 23:00 is later than E's 00:15 and needs no second day.
    const int32_t n = Trasa(m, "1", "", {{"A", "", "22:50"}, {"B", "22:55", "23:59:59"}, {"C", "23:59:58", ""},
                                         {"D", "00:10", ""}, {"E", "", "00:15"}, {"F", "23:00", ""}});
    const std::vector<TMRJTrPunkt>& p = m.Trasy()[static_cast<std::size_t>(n)].Punkty;
    EXPECT_EQ(p[0].Prz, -1.0) << "the first point keeps its missing arrival";
    EXPECT_DOUBLE_EQ(p[0].Odj, Hm(22, 50));
    // One second earlier than the previous time stays on the same day.
    EXPECT_DOUBLE_EQ(p[2].Prz, Hm(23, 59, 58));
    EXPECT_DOUBLE_EQ(p[2].Odj, Hm(23, 59, 58)) << "a middle point without departure takes its arrival";
    EXPECT_DOUBLE_EQ(p[3].Prz, 1.0 + Hm(0, 10));
    EXPECT_DOUBLE_EQ(p[4].Prz, 1.0 + Hm(0, 15)) << "a middle point with a departure only";
    EXPECT_DOUBLE_EQ(p[4].Odj, 1.0 + Hm(0, 15));
    EXPECT_DOUBLE_EQ(p[5].Prz, 1.0 + Hm(23, 0));
    EXPECT_EQ(p[5].Odj, -1.0) << "the last point keeps its missing departure";
    // The text shows the time of day alone, although the stored value is above 1.
    EXPECT_EQ(m.AtrPunktu(n, 3, "prz", false), "00:10:00");
    // A time cleared with "-" or "" is no time.
    m.UstawAtrPunktu(n, 5, "prz", "-");
    EXPECT_EQ(m.Punkt(n, 5).Prz, -1.0);
}

TEST(MRJCzasy, ATimeTheCompletionFilledInGoesWhenThePointNeedsItNoMore)
{
    TMRJ m;
    // C has a departure but no arrival. As the last point it is left so, and it gets an arrival
    // once another point follows it.
    const int32_t n = Trasa(m, "1", "", {{"A", "", "10:00"}, {"B", "10:10", ""}, {"C", "-", "10:15"}});
    const int32_t d = m.DodajPunkt(n, "D", Hm(10, 20), -1.0);
    EXPECT_EQ(m.AtrPunktu(n, 2, "prz", false), "10:15:00") << "C between B and D";
    EXPECT_EQ(m.AtrPunktu(n, 2, "odj", false), "10:15:00");
    ASSERT_TRUE(m.EdUsunPunkt(n, d));
    // The arrival 10:15 was filled in by the completion and is taken back. The model therefore has
    // to know filled-in times from given ones, which look the same as values.
    EXPECT_EQ(m.Punkt(n, 2).Prz, -1.0) << "C is the last point again: no arrival it was not given";
    EXPECT_DOUBLE_EQ(m.Punkt(n, 2).Odj, Hm(10, 15));
    EXPECT_DOUBLE_EQ(m.Punkt(n, 1).Odj, Hm(10, 10)) << "B is still a middle point";
    // A time set is the point's own, whatever the point becomes.
    m.UstawAtrPunktu(n, 1, "odj", "10:10");
    // B becomes the last point and keeps its departure, because the line above set it. A filled-in
    // one would have gone, as C's arrival did.
    ASSERT_TRUE(m.EdUsunPunkt(n, 2));
    EXPECT_DOUBLE_EQ(m.Punkt(n, 1).Odj, Hm(10, 10));
    // A point moved to the end leaves its filled-in time behind.
    const int32_t e = m.DodajPunkt(n, "E", Hm(10, 30), -1.0);
    EXPECT_EQ(m.AtrPunktu(n, 1, "odj", false), "10:10:00");
    // Exchanges B and E, giving A, E, B. E had no departure and takes its arrival 10:30, while B's
    // given 10:10 moves along with it.
    ASSERT_TRUE(m.EdPrzesunPunkt(n, e - 1, e));
    EXPECT_EQ(m.AtrPunktu(n, 1, "odj", false), "10:30:00") << "E in the middle now";
    EXPECT_EQ(m.AtrPunktu(n, 2, "odj", false), "10:10:00") << "B given its departure";
}

TEST(MRJCzasy, AnAbsurdHourIsMovedAtOnce)
{
    TMRJ m;
    const int32_t n = Trasa(m, "1", "", {{"A", "", "10:00"}, {"B", "99999999:00", ""}, {"C", "10:30", ""}});
    const std::vector<TMRJTrPunkt>& p = m.Trasy()[static_cast<std::size_t>(n)].Punkty;
    // The hour is far beyond a day, yet the result must lie within one day after the departure
    // from A, less the tolerance of a second. The test fixes this window and not the exact time.
    EXPECT_GE(p[1].Prz, Hm(10, 0) - 1 / 86400.0);
    EXPECT_LT(p[1].Prz, Hm(10, 0) + 1.0);
    // The point after it is fitted to the corrected time, so one absurd value does not push the
    // rest of the train away.
    EXPECT_GE(p[2].Prz, p[1].Prz - 1 / 86400.0);
    EXPECT_LT(p[2].Prz, p[1].Prz + 1.0);
}

// ---- Trains by number ----

TEST(MRJNumery, IndeksTrasyByNumberAndDay)
{
    TMRJ m;
    m.UstawDateWyprz(static_cast<int32_t>(EncodeDate(2024, 10, 7)), 120);
    Trasa(m, "100", "1-5", {});
    Trasa(m, "100", "6,7", {});
    Trasa(m, "200", "1", {});
    Trasa(m, "200", "1-2", {});
    // The timetable starts on a Monday, so day 0 takes the weekday train and day 6, a Sunday, the
    // other one with the same number.
    EXPECT_EQ(m.IndeksTrasy("100", 0), 0);
    EXPECT_EQ(m.IndeksTrasy("100", 6), 1);
    // Both trains "200" run on Monday and the result -2 says that the number is ambiguous. On
    // Tuesday the second alone runs, on Wednesday none.
    EXPECT_EQ(m.IndeksTrasy("200", 0), -2);
    EXPECT_EQ(m.IndeksTrasy("200", 1), 3);
    EXPECT_EQ(m.IndeksTrasy("200", 2), -1);
    // Without a day the running days are not asked and the first train with the number is
    // returned, not -2.
    EXPECT_EQ(m.IndeksTrasy("200", kMRJBrakDnia), 2);
    // The whole number has to match. "20" does not find "200".
    EXPECT_EQ(m.IndeksTrasy("20", kMRJBrakDnia), -1);
}

TEST(MRJNumery, ZnajdzTraseFallsBackToTheDayBeforeAndToNumbersAtPoints)
{
    TMRJ m;
    m.UstawDateWyprz(static_cast<int32_t>(EncodeDate(2024, 10, 7)), 120);
    // Train 1234 becomes 1235 at B; train 77 runs on Mondays only.
    const int32_t a = Trasa(m, "1234", "", {{"A", "", "10:00"}, {"B", "10:10", "10:12"}, {"C", "10:20", ""}});
    m.UstawAtrPunktu(a, 0, "numer", "1234");
    // The number at a point stays in force at the points after it, so C has 1235 as well without
    // being given it.
    m.UstawAtrPunktu(a, 1, "numer", "1235");
    const int32_t b = Trasa(m, "77", "1", {{"A", "", "23:50"}, {"C", "00:20", ""}});
    struct Przypadek {
        const char* Numer;
        int32_t Dzien;
        // DzienPrzed also allows a train that started the day before, WgPunktu allows the search
        // by the number at a point.
        bool DzienPrzed, WgPunktu;
        const char* PostA;
        const char* PostB;
        // Asks for the number in force just before the point instead of at it.
        bool Poprzedni;
        int32_t Wynik;
        const char* Uwaga;
    };
    // With B and Poprzedni set, the number compared is 1234 from A, so "1235" is not found. With
    // no posts the last point C is used, where 1235 is in force. A train's own number is tried
    // before any of this.
    const Przypadek przypadki[] = {
        {"77", 0, false, false, "", "", false, b, "by number"},
        {"77", 1, false, false, "", "", false, -1, "not on Tuesday"},
        {"77", 1, true, false, "", "", false, b, "started the day before"},
        {"1235", 0, false, false, "B", "", false, -1, "numbers at points not asked"},
        {"1235", 0, false, true, "B", "", false, a, "the number in force at B"},
        {"1235", 0, false, true, "X", "B", false, a, "the first post the train passes"},
        {"1235", 0, false, true, "", "", false, a, "no posts: the last point"},
        {"1235", 0, false, true, "B", "", true, -1, "the number before B"},
        {"1234", 0, false, true, "", "C", true, a, "found by its own number first"},
        {"1235", 0, false, true, "X", "", false, -1, "no point at the posts"},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(m.ZnajdzTrase(p.Numer, p.Dzien, p.DzienPrzed, p.WgPunktu, p.PostA, p.PostB, p.Poprzedni), p.Wynik)
            << p.Uwaga;
    }
    // By the number at a point, the last matching train wins; with the day
    // before, a train of the day before counts only while none was found.
    const int32_t c = Trasa(m, "999", "2", {{"A", "", "10:00"}, {"B", "10:10", ""}});
    m.UstawAtrPunktu(c, 1, "numer", "1235");
    // On Tuesday, day 1, both trains have 1235 at B, and the later one in the list wins.
    EXPECT_EQ(m.ZnajdzTrase("1235", 1, false, true, "B", "", false), c);
    EXPECT_EQ(m.ZnajdzTrase("1235", 0, false, true, "B", "", false), a);
    // On day 2 train a runs itself. Train c started the day before and is later in the list, but
    // it is passed over because a was already found.
    EXPECT_EQ(m.ZnajdzTrase("1235", 2, true, true, "B", "", false), a);
    // A train of the day before only by the number at its point.
    const int32_t e = Trasa(m, "998", "2", {{"A", "", "10:00"}, {"B", "10:10", ""}});
    m.UstawAtrPunktu(e, 1, "numer", "5555");
    // No train running on day 2 has this number, so the one that started on Tuesday is taken.
    // Without the permission for the day before the search ends with -1.
    EXPECT_EQ(m.ZnajdzTrase("5555", 2, true, true, "B", "", false), e);
    EXPECT_EQ(m.ZnajdzTrase("5555", 2, false, true, "B", "", false), -1);
}

// ---- Cancellations ----

TEST(MRJOdwolania, OnADayOrOnEveryDay)
{
    TMRJ m;
    // The timetable has no trains at all here. Cancellations are kept as pairs of index and day,
    // and adding the same pair again stores nothing.
    m.DodajOdwolany(0, 3);
    m.DodajOdwolany(0, 3);
    EXPECT_EQ(m.Odwolane().size(), 1u);
    EXPECT_TRUE(m.Odwolany(0, 3));
    EXPECT_FALSE(m.Odwolany(0, 4));
    EXPECT_FALSE(m.Odwolany(1, 3));
    // kMRJBrakDnia as the day cancels the train on every day. A single day added later is covered
    // already and is not stored.
    m.DodajOdwolany(1, kMRJBrakDnia);
    EXPECT_TRUE(m.Odwolany(1, 12));
    m.DodajOdwolany(1, 5);
    EXPECT_EQ(m.Odwolane().size(), 2u) << "already cancelled on every day";
}

// ---- Circulations ----

class MRJObiegi : public ::testing::Test {
protected:
    // A train of the circulation from post Z at Odj to post Do at Prz.
    int32_t Pociag(const std::string& Numer, const std::string& Z, const std::string& Odj, const std::string& Do,
                   const std::string& Prz, const std::string& Obieg = "o1")
    {
        // Two points are the least a train needs to be linked. Its last post and arrival are
        // matched with the first post and departure of the next.
        const int32_t n = Trasa(m, Numer, "", {{Z, "", Odj}, {Do, Prz, ""}});
        m.UstawAtrTrasy(n, "obieg", Obieg);
        return n;
    }
    // Each test gets a fixture of its own and so starts with an empty timetable.
    TMRJ m;
};

TEST_F(MRJObiegi, PositionsLinkTrainsWhateverTheirTimes)
{
    const int32_t a = Pociag("1", "A", "10:00", "B", "11:00");
    const int32_t b = Pociag("2", "B", "08:00", "A", "09:00");
    // Train 2 leaves at 08:00, before train 1 arrives at 11:00. By times this would be a
    // turn-round over midnight, but 3 followed by 4 links them regardless.
    m.UstawAtrTrasy(a, "obieglp", "3");
    m.UstawAtrTrasy(b, "obieglp", "4");
    EXPECT_EQ(m.NastepnyWObiegu(a), b);
    EXPECT_EQ(m.PoprzedniWObiegu(b), a);
    EXPECT_EQ(m.PoprzedniWObiegu(a), -1);
    // Positions that do not follow link nothing.
    m.UstawAtrTrasy(b, "obieglp", "5");
    // After position 3 comes 4 and not 5. A gap is not bridged by falling back to the times.
    EXPECT_EQ(m.NastepnyWObiegu(a), -1);
    // The closing train hands over to position 1.
    m.UstawAtrTrasy(b, "obieglp", "1");
    // "obiegz" set to 1 marks the train that closes the circulation, so its successor is position
    // 1 and not 4.
    m.UstawAtrTrasy(a, "obiegz", "1");
    EXPECT_EQ(m.NastepnyWObiegu(a), b);
    EXPECT_EQ(m.PoprzedniWObiegu(b), a);
    // Leaving the circulation: no successor at all.
    m.UstawAtrTrasy(a, "obiegz", "0");
    EXPECT_EQ(m.NastepnyWObiegu(a), -1);
    EXPECT_EQ(m.PoprzedniWObiegu(b), -1) << "nor has the train after it a predecessor";
}

TEST_F(MRJObiegi, WithoutPositionsTheShortestTurnRoundWins)
{
    // Train 1 arrives at B at 10:00. Trains 2 and 3 leave B after 40 and 20 minutes, so train 3 is
    // next. Train 4 waits 5 minutes but belongs to "o2", and train 5 starts from another post.
    const int32_t a = Pociag("1", "A", "09:00", "B", "10:00");
    const int32_t b40 = Pociag("2", "B", "10:40", "A", "11:40");
    const int32_t b20 = Pociag("3", "B", "10:20", "A", "11:20");
    Pociag("4", "B", "10:05", "A", "11:00", "o2");
    Pociag("5", "C", "10:01", "A", "11:00");
    EXPECT_EQ(m.NastepnyWObiegu(a), b20);
    EXPECT_EQ(m.PoprzedniWObiegu(b20), a);
    // A turn-round over midnight counts from the day after.
    const int32_t noc = Pociag("6", "B", "08:00", "A", "09:00", "o3");
    const int32_t z = Pociag("7", "A", "22:00", "B", "23:00", "o3");
    // 08:00 lies before the arrival at 23:00 and is taken as the next day, a wait of 9 hours.
    EXPECT_EQ(m.NastepnyWObiegu(z), noc);
    // A train leaving the circulation hands over to none.
    m.UstawAtrTrasy(a, "obiegz", "0");
    EXPECT_EQ(m.NastepnyWObiegu(a), -1);
    EXPECT_EQ(m.PoprzedniWObiegu(b40), -1);
    // Trains of one point, or without a circulation, have none.
    const int32_t jeden = Trasa(m, "8", "", {{"B", "", "10:30"}});
    m.UstawAtrTrasy(jeden, "obieg", "o1");
    EXPECT_EQ(m.PoprzedniWObiegu(jeden), -1);
    m.UstawAtrTrasy(b20, "obieg", "");
    // With the circulation cleared the train belongs to none, whatever its posts and times.
    EXPECT_EQ(m.PoprzedniWObiegu(b20), -1);
}

TEST_F(MRJObiegi, AResultTheOtherDirectionDoesNotConfirmIsRefused)
{
    const int32_t a = Pociag("1", "A", "09:00", "X", "10:00");
    const int32_t c = Pociag("2", "C", "09:00", "X", "10:10");
    const int32_t b = Pociag("3", "X", "10:20", "A", "11:00");
    // Both a and c arrive at X before 10:20. The wait after c is 10 minutes and after a 20, so b
    // belongs to c.
    EXPECT_EQ(m.PoprzedniWObiegu(b), c);
    EXPECT_EQ(m.NastepnyWObiegu(c), b);
    // Seen from a, train b is the next departure, but b names c as its predecessor. Refusing the
    // link keeps one train from following two others.
    EXPECT_EQ(m.NastepnyWObiegu(a), -1);
}

// ---- Colours ----

TEST(MRJKolory, DefaultColourByCategory)
{
    struct Przypadek {
        const char* Rodz;
        const char* Kolor;
    };
    // The colours are texts "red,green,blue". An empty result means that the category has no
    // colour of its own, which differs from black.
    const Przypadek przypadki[] = {
        {"", ""},           {"RA", "0,192,0"},    {"ra", "0,192,0"},    {"EIC", "255,0,0"},  {"IC", "255,0,0"},
        {"MP", "255,0,0"},  {"RPJ", "255,0,0"},   {"KHD", "255,0,0"},   {"RM", "255,0,0"},   {"RK", "255,0,0"},
        {"P", "255,0,0"},   {"PW", "255,0,0"},    {"PSE", "255,0,0"},   {"PAS", "255,0,0"},  {"PAE", "255,0,0"},
        {"PCC", "255,0,255"}, {"SKM", "255,0,255"}, {"TMS", "0,96,255"}, {"LT", "0,96,255"}, {"R", ""},
        {"MO", ""},         {"AS", ""},           {"DP", ""},           {"OS", ""},          {"M", ""},
    };
    for (const Przypadek& p : przypadki) EXPECT_EQ(TMRJ::DomyslnyKolor(p.Rodz), p.Kolor) << p.Rodz;
}

TEST(MRJKolory, CirculationColours)
{
    // Red sits in the lowest byte, so a colour reads 0xBBGGRR in hexadecimal: (255, 0, 0) is
    // 0x0000FF.
    const auto rgb = [](int32_t r, int32_t g, int32_t b) { return r + g * 256 + b * 65536; };
    EXPECT_EQ(TMRJ::KolorObiegu(0), rgb(255, 0, 0));
    EXPECT_EQ(TMRJ::KolorObiegu(7), rgb(128, 224, 0));
    // Colour 8 is colour 0 at half strength, 255 / 2 = 127. Colour 31 is colour 7 halved and
    // raised by 127: (128, 224, 0) gives (191, 239, 127).
    EXPECT_EQ(TMRJ::KolorObiegu(8), rgb(127, 0, 0));
    EXPECT_EQ(TMRJ::KolorObiegu(17), rgb(64, 112, 191));
    EXPECT_EQ(TMRJ::KolorObiegu(31), rgb(191, 239, 127));
    EXPECT_EQ(TMRJ::KolorObiegu(33), rgb(0, 96, 255));
    // The colours repeat after 32, so 40 equals 8 and 33 above is colour 1 again.
    EXPECT_EQ(TMRJ::KolorObiegu(40), TMRJ::KolorObiegu(8));
    // A negative position, as for a circulation that was not found, gives 0 instead of reaching
    // outside the palette.
    EXPECT_EQ(TMRJ::KolorObiegu(-1), 0);
}

TEST(MRJKolory, KolorTrasyByModeAttributesAndBackground)
{
    TMRJ m;
    const int32_t n = Trasa(m, "1", "", {{"A", "", "10:00"}, {"B", "10:10", "10:12"}, {"C", "10:20", ""}});
    // The background decides the starting colour: black on the light one, white on the dark one.
    const TMRJStylWyciagu jasny = Styl(0xFFFFFF);
    const TMRJStylWyciagu ciemny = Styl(0x606060);
    // "o3" stands twice on purpose, to show what an ambiguous circulation gives in mode 2.
    const TOUArrayOfString obiegi{"o1", "o2", "o1x", "o3", "o3"};
    // Mode 3 uses fixed pens, pen 6 for texts and pen 7 for the rest. The train is not looked at,
    // so even the missing train 99 gets its colour.
    EXPECT_EQ(m.KolorTrasy(n, true, 3, -1, {}, jasny), 0x505050);
    EXPECT_EQ(m.KolorTrasy(n, false, 3, -1, {}, jasny), 0x010203);
    EXPECT_EQ(m.KolorTrasy(99, false, 3, -1, {}, jasny), 0x010203);
    EXPECT_EQ(m.KolorTrasy(99, false, 0, -1, {}, jasny), 0);
    EXPECT_EQ(m.KolorTrasy(99, false, 0, -1, {}, ciemny), 0xFFFFFF);
    // No colour text and no category: the starting colour.
    EXPECT_EQ(m.KolorTrasy(n, false, 0, -1, {}, jasny), 0);
    EXPECT_EQ(m.KolorTrasy(n, false, 0, -1, {}, ciemny), 0xFFFFFF);
    // The category from the train, or in force at the point.
    m.UstawAtrTrasy(n, "rodz", "TMS");
    m.UstawAtrPunktu(n, 1, "rodz", "IC");
    // "TMS" gives "0,96,255", which is 0xFF6000 because blue is the highest byte.
    EXPECT_EQ(m.KolorTrasy(n, false, 0, -1, {}, jasny), 0xFF6000);
    EXPECT_EQ(m.KolorTrasy(n, false, 0, 0, {}, jasny), 0xFF6000);
    // Point 2 has no category and takes "IC" from point 1, hence red. At point 0 nothing is in
    // force yet and the train's own category counts.
    EXPECT_EQ(m.KolorTrasy(n, false, 0, 2, {}, jasny), 0x0000FF);
    EXPECT_EQ(m.KolorTrasy(n, false, 1, 2, {}, jasny), 0) << "mode 1 takes no category";
    // Colour texts: "kolort" for text colours, else "kolor".
    m.UstawAtrTrasy(n, "kolor", "0,0,255");
    // The train's colour text goes before its category, which would have given red here.
    EXPECT_EQ(m.KolorTrasy(n, false, 0, 2, {}, jasny), 0xFF0000);
    // No "kolort" is set yet, so the text colour falls back to "kolor".
    EXPECT_EQ(m.KolorTrasy(n, true, 1, -1, {}, jasny), 0xFF0000);
    m.UstawAtrTrasy(n, "kolort", "65280");
    // A single number is accepted as a colour too: 65280 is 0x00FF00.
    EXPECT_EQ(m.KolorTrasy(n, true, 1, -1, {}, jasny), 0x00FF00);
    EXPECT_EQ(m.KolorTrasy(n, false, 1, -1, {}, jasny), 0xFF0000);
    m.UstawAtrTrasy(n, "kolor", "0,0,0");
    // Black is kept on the light background. On the dark one it could not be seen and is replaced
    // by white.
    EXPECT_EQ(m.KolorTrasy(n, false, 1, -1, {}, jasny), 0);
    EXPECT_EQ(m.KolorTrasy(n, false, 1, -1, {}, ciemny), 0xFFFFFF) << "black on a dark background";
    m.UstawAtrTrasy(n, "kolor", "czerwony");
    // A text that is no colour leads to the starting colour. The category "TMS" is still set but
    // does not step in.
    EXPECT_EQ(m.KolorTrasy(n, false, 0, -1, {}, jasny), 0) << "unreadable";
    // Mode 2: by the circulation's position in the list; twice counts as absent.
    m.UstawAtrTrasy(n, "obieg", "o2");
    // "o2" stands at position 1 of the list and takes circulation colour 1. The colour depends on
    // the list passed in, so the same list has to be used for the whole drawing.
    EXPECT_EQ(m.KolorTrasy(n, false, 2, -1, obiegi, jasny), TMRJ::KolorObiegu(1));
    m.UstawAtrTrasy(n, "obieg", "o3");
    EXPECT_EQ(m.KolorTrasy(n, false, 2, -1, obiegi, ciemny), 0xFFFFFF);
    m.UstawAtrTrasy(n, "obieg", "o9");
    // A circulation missing from the list gets the starting colour, the same result as one listed
    // twice.
    EXPECT_EQ(m.KolorTrasy(n, false, 2, -1, obiegi, jasny), 0);
}

}  // namespace mrj_model_test
