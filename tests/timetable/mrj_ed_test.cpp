// The editor's operations on the timetable: trains and points exchanged and
// deleted with the run-time trains kept on their trains, posts linked again,
// the circulation list, attribute lists replaced, a new timetable.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "timetable/mrj.h"

namespace mrj_ed_test {

// Times are held as fractions of a day, so 10:30 becomes 630 / 1440 = 0.4375, and a whole day
// added means the next date.
double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

// Trains "1".."n", each with the points A, B.
void Trasy(TMRJ& m, int32_t n)
{
    // Train index i gets the number i + 1, leaves A at 10:0i and reaches B at 11:0i. The tests
    // below rely on that offset between index and number. A time of -1 stands for "none".
    for (int32_t i = 0; i < n; ++i) {
        const int32_t t = m.DodajTrase(std::to_string(i + 1));
        m.DodajPunkt(t, "A", -1, Hm(10, i));
        m.DodajPunkt(t, "B", Hm(11, i), -1);
    }
}

// Lists the numbers in index order, so one comparison shows both which trains are left and how
// they are ordered.
std::vector<std::string> Numery(const TMRJ& m)
{
    std::vector<std::string> w;
    for (int32_t i = 0; i < m.LiczbaTras(); ++i) w.push_back(m.NumerTrasy(i));
    return w;
}

TEST(MRJEd, DeletingATrainMovesTheLaterOnesAndTheirRuns)
{
    TMRJ m;
    Trasy(m, 4);
    m.UstawDateWyprz(45000, 0);
    // Run-time train 0 hangs on timetable train 1 and run-time train 1 on timetable train 3.
    // Deleting index 2 between them must leave the first reference alone and lower the second.
    ASSERT_EQ(m.UruchomPociag(1, 0, true), 0);
    ASSERT_EQ(m.UruchomPociag(3, 0, true), 1);
    // Cancellations are pairs of train index and day. One belongs to the train about to be
    // deleted, the other to the train after it.
    m.DodajOdwolany(2, 0);
    m.DodajOdwolany(3, 1);

    m.Zmiana = false;
    EXPECT_FALSE(m.EdUsunTrase(1)) << "a run-time train refers to it";
    // The change flag goes up even for a refused deletion, and likewise for the indices out of
    // range below. A caller has to use the returned value to learn whether a train went.
    EXPECT_TRUE(m.Zmiana);
    EXPECT_EQ(m.LiczbaTras(), 4);
    m.Zmiana = false;
    EXPECT_FALSE(m.EdUsunTrase(4));
    EXPECT_FALSE(m.EdUsunTrase(-1));
    EXPECT_TRUE(m.Zmiana);

    EXPECT_TRUE(m.EdUsunTrase(2));
    EXPECT_EQ(Numery(m), (std::vector<std::string>{"1", "2", "4"}));
    // Index 1 lies before the deleted train and stays. Index 3 lies after it and becomes 2, where
    // the number is still "4".
    EXPECT_EQ(m.TrasaPociagu(0), 1);
    EXPECT_EQ(m.TrasaPociagu(1), 2);
    EXPECT_EQ(m.NumerPociagu(1), "4");
    // The deleted train's cancellation went with it; train 4's followed it.
    EXPECT_FALSE(m.Odwolany(1, 0));
    // The pair (3, 1) has become (2, 1). The pair (2, 0) is gone, since otherwise train "4" would
    // inherit the cancellation of the deleted train "3".
    EXPECT_TRUE(m.Odwolany(2, 1));
    EXPECT_FALSE(m.Odwolany(2, 0));

    TMRJ n;
    Trasy(n, 3);
    // Here the last train goes, so there is no later train to move down.
    EXPECT_TRUE(n.EdUsunTrase(2));
    EXPECT_EQ(Numery(n), (std::vector<std::string>{"1", "2"}));
}

TEST(MRJEd, ExchangingTrainsSwapsThemWhole)
{
    TMRJ m;
    Trasy(m, 4);
    m.UstawAtrTrasy(0, "dni", "1-5");
    m.UstawAtrTrasy(0, "rodz", "R");
    m.UstawDateWyprz(45000, 0);
    ASSERT_EQ(m.UruchomPociag(3, 0, true), 0);

    m.Zmiana = false;
    // The same index twice and an index past the end (4 of 4 trains) do nothing and, unlike a
    // refused deletion, leave the change flag down.
    m.EdZamienTrasy(3, 3);
    m.EdZamienTrasy(0, 4);
    EXPECT_FALSE(m.Zmiana);
    m.EdZamienTrasy(0, 3);
    EXPECT_TRUE(m.Zmiana);
    EXPECT_EQ(Numery(m), (std::vector<std::string>{"4", "2", "3", "1"}));
    EXPECT_EQ(m.AtrTrasy(3, "dni"), "1-5");
    EXPECT_EQ(m.AtrTrasy(3, "rodz"), "R");
    // The parsed days travel with their text. If just the text moved, the train would run on the
    // days of its partner.
    EXPECT_EQ(m.Trasy()[3].DniUruch.size(), 1u);
    EXPECT_EQ(m.AtrPunktu(3, 0, "odj", false), "10:00:00");
    // The run-time train was started on index 3. After the exchange its train "4" sits at index 0,
    // and the reference has to follow it.
    EXPECT_EQ(m.TrasaPociagu(0), 0);
}

TEST(MRJEd, PointsAreExchangedNotInsertedAndTimesCompleted)
{
    TMRJ m;
    const int32_t t = m.DodajTrase("7");
    // The points carry no times, so the completion of times has nothing to move and the order
    // alone is checked.
    for (const char* p : {"A", "B", "C", "D"}) m.DodajPunkt(t, p, -1, -1);
    m.Zmiana = false;
    EXPECT_FALSE(m.EdPrzesunPunkt(t, 1, 1));
    EXPECT_FALSE(m.EdPrzesunPunkt(t, 0, 4));
    EXPECT_FALSE(m.EdPrzesunPunkt(1, 0, 1));
    EXPECT_FALSE(m.Zmiana);
    // Positions 0 and 3 trade places and give D, B, C, A. Taking A out and inserting it at the end
    // would give B, C, D, A.
    EXPECT_TRUE(m.EdPrzesunPunkt(t, 0, 3));
    EXPECT_TRUE(m.Zmiana);
    std::vector<std::string> nazwy;
    for (int32_t k = 0; k < 4; ++k) nazwy.push_back(m.NazwaPunktu(t, k));
    EXPECT_EQ(nazwy, (std::vector<std::string>{"D", "B", "C", "A"}));
    EXPECT_EQ(m.PostPunktu(t, 0), m.IndeksPostu("D"));

    // A departure at 23:00 followed by an arrival at 01:00: the later times
    // move to the next day.
    TMRJ d;
    const int32_t u = d.DodajTrase("8");
    d.DodajPunkt(u, "A", -1, Hm(1, 0));
    d.DodajPunkt(u, "B", Hm(23, 0), -1);
    EXPECT_TRUE(d.EdPrzesunPunkt(u, 0, 1));
    EXPECT_DOUBLE_EQ(d.Punkt(u, 0).Prz, Hm(23, 0));
    // B at 23:00 is now first, so A's 01:00 is earlier than the time before it and gains a day: 1
    // + 60 / 1440, about 1.0417.
    EXPECT_NEAR(d.Punkt(u, 1).Odj, 1.0 + Hm(1, 0), 1e-12);

    // Deleting a point closes the gap and completes the times again.
    TMRJ e;
    const int32_t v = e.DodajTrase("9");
    e.DodajPunkt(v, "A", -1, Hm(22, 0));
    e.DodajPunkt(v, "B", Hm(23, 0), Hm(23, 30));
    e.DodajPunkt(v, "C", Hm(0, 30), -1);
    EXPECT_NEAR(e.Punkt(v, 2).Prz, 1.0 + Hm(0, 30), 1e-12);
    EXPECT_FALSE(e.EdUsunPunkt(v, 3));
    EXPECT_TRUE(e.EdUsunPunkt(v, 1));
    EXPECT_EQ(e.LiczbaPunktow(v), 2);
    EXPECT_EQ(e.NazwaPunktu(v, 1), "C");
    // With B gone, 00:30 is compared with A's 22:00 instead of B's 23:30. It is still earlier, so
    // it stays on the next day.
    EXPECT_NEAR(e.Punkt(v, 1).Prz, 1.0 + Hm(0, 30), 1e-12);

    // A train with a run-time train keeps its points.
    e.UstawDateWyprz(45000, 0);
    ASSERT_EQ(e.UruchomPociag(v, 0, true), 0);
    EXPECT_FALSE(e.EdUsunPunkt(v, 0));
    EXPECT_FALSE(e.EdPrzesunPunkt(v, 0, 1));
    EXPECT_EQ(e.NazwaPunktu(v, 0), "A");
}

TEST(MRJEd, PostsAreLinkedAgainByName)
{
    TMRJ m;
    const int32_t a = m.DodajTrase("1");
    m.DodajPunkt(a, "A", -1, -1);
    m.DodajPunkt(a, "B", -1, -1);
    const int32_t b = m.DodajTrase("2");
    m.DodajPunkt(b, "b", -1, -1);
    m.DodajPunkt(b, "Łąka", -1, -1);
    m.DodajPunkt(b, "", -1, -1);
    m.DodajPost({"X", "Laka"});
    m.Zmiana = false;
    m.EdWyczyscPosty(false);
    EXPECT_TRUE(m.Zmiana);
    EXPECT_EQ(m.LiczbaPostow(), 0);

    // With true the posts are built again from the points in order. "A" and "B" make posts 0 and
    // 1, "b" finds "B" regardless of case, "Łąka" makes post 2, and the empty name makes none.
    m.EdWyczyscPosty(true);
    ASSERT_EQ(m.LiczbaPostow(), 3);
    EXPECT_EQ(m.NazwaPostu(0, 0), "A");
    EXPECT_EQ(m.NazwaPostu(1, 0), "B");
    EXPECT_EQ(m.NazwaPostu(2, 0), "Łąka");
    EXPECT_EQ(m.PostPunktu(a, 1), 1);
    EXPECT_EQ(m.PostPunktu(b, 0), 1);
    EXPECT_EQ(m.PostPunktu(b, 2), -1);

    // Alias groups first, then the points: "Łąka" finds "Laka" without its
    // Polish letters.
    m.EdWyczyscPosty(false);
    m.DodajPost({"X", "Laka"});
    m.EdPrzypiszPosty();
    // The alias group was added while the list was empty and so has index 0. "A" and "B" then
    // follow, which makes three posts in all. The point shows the first name of its post, "X".
    EXPECT_EQ(m.PostPunktu(b, 1), 0);
    EXPECT_EQ(m.NazwaPunktu(b, 1), "X");
    EXPECT_EQ(m.LiczbaPostow(), 3);
}

TEST(MRJEd, TheCirculationListIsNaturallySorted)
{
    TMRJ m;
    Trasy(m, 5);
    const char* obiegi[] = {"10", "2", "2", "", "B1"};
    for (int32_t i = 0; i < 5; ++i) m.UstawAtrTrasy(i, "obieg", obiegi[i]);
    m.Zmiana = false;
    // The empty circulation is left out and the repeated "2" appears once. Digits compare as
    // numbers, so "2" comes before "10", which plain text order would reverse.
    EXPECT_EQ(m.EdListaObiegow(), (TOUArrayOfString{"2", "10", "B1"}));
    EXPECT_FALSE(m.Zmiana);
}

TEST(MRJEd, AttributeListsAreReplacedBesideTheFields)
{
    TMRJ m;
    Trasy(m, 1);
    m.UstawAtrTrasy(0, "dni", "6,7");
    m.UstawAtrPunktu(0, 0, "tor", "3");
    m.UstawAtrPunktu(0, 0, "x", "1");
    const TOUAttrArray lista = {{"Rodz", "R"}, {"kolor", "255,0,0"}};
    m.Zmiana = false;
    // Train 1 and point 2 do not exist, so both calls are ignored and the flag stays down.
    m.EdUstawAtrybutyTrasy(1, lista);
    m.EdUstawAtrybutyPunktu(0, 2, lista);
    EXPECT_FALSE(m.Zmiana);
    m.EdUstawAtrybutyTrasy(0, lista);
    EXPECT_TRUE(m.Zmiana);
    EXPECT_EQ(m.EdAtrybutyTrasy(0), lista);
    // The days have a field outside the attribute list. Replacing the list drops what was in it
    // but cannot touch them.
    EXPECT_EQ(m.AtrTrasy(0, "dni"), "6,7");
    EXPECT_EQ(m.AtrTrasy(0, "rodz"), "R");
    EXPECT_TRUE(m.EdAtrybutyTrasy(1).empty());

    // "tor" was set too but is missing here, because it is a field of the point and not an entry
    // of its list.
    EXPECT_EQ(m.EdAtrybutyPunktu(0, 0), (TOUAttrArray{{"x", "1"}}));
    m.EdUstawAtrybutyPunktu(0, 0, lista);
    EXPECT_EQ(m.EdAtrybutyPunktu(0, 0), lista);
    EXPECT_EQ(m.AtrPunktu(0, 0, "tor", false), "3");
    EXPECT_TRUE(m.EdAtrybutyPunktu(0, 5).empty());

    m.EdUstawAtrybutyPliku({{"post", "A"}});
    EXPECT_EQ(m.AtrPliku("POST"), "A");
    EXPECT_EQ(m.EdAtrybutyPliku(), (TOUAttrArray{{"post", "A"}}));
}

TEST(MRJEd, ANewTimetableKeepsOnlyItsLayouts)
{
    TMRJ m;
    m.WczytajPlik({"info\tpost=A", "format\tpociag\tnumer\tdni\twlasc", "pociag\t1\t1-5", "A\t\t10:00"});
    m.UstawDateWyprz(45000, 0);
    m.UruchomPociag(0, 0, true);
    m.DodajOdwolany(0, 1);
    // Taken after the reading, so it holds the train layout from the file. The comparison at the
    // end would prove little with the built-in layouts alone.
    const TOUArrayOfString formaty = m.Formaty();
    m.Zmiana = false;
    // Trains, posts, run-time trains, cancellations and file attributes all go. The layouts and
    // the date set before stay.
    m.EdNowyPlik();
    EXPECT_TRUE(m.Zmiana);
    EXPECT_EQ(m.LiczbaTras(), 0);
    EXPECT_EQ(m.LiczbaPostow(), 0);
    EXPECT_EQ(m.LiczbaPociagow(), 0);
    EXPECT_FALSE(m.Odwolany(0, 1));
    EXPECT_TRUE(m.EdAtrybutyPliku().empty());
    EXPECT_EQ(m.Formaty(), formaty);
    EXPECT_EQ(m.Data(), 45000);
}

}  // namespace mrj_ed_test
