// The lists built from the timetable: the trains at a post with and without
// a time window (time-of-day order, run-time trains replacing timetable
// entries), the trains in a window, the post's extract rows with their
// footnotes, and the extract's two styles.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/utils.h"
#include "timetable/mrj.h"

namespace mrj_wykazy_test {

// Checks the lists that TMRJ builds for a post or a time window against small timetables written
// inline as tab-separated lines. The fixture tests share one timetable, ask for a list and compare
// it in a short text form; starting or delaying a train in between shows how run-time trains
// change the next list. The extract tests load their own models and look at row fields, footnotes
// and styles. Times are fractions of a day: 10:10 is 610 / 1440, and 1.0 is the midnight that ends
// day 0.
double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

// Trains through the post B, all running daily.
const TOUArrayOfString kPrzezB = {
    "pociag\t1\trodz=R",       "A\t-\t10:00",     "B\t10:10\t10:12", "C\t10:30",
    "pociag\t2\trodz=R",       "C\t-\t09:00",     "B\t09:20\t09:20", "A\t09:40",
    "pociag\t3",               "B\t-\t08:00",     "C\t08:30",
    "pociag\t4",               "A\t-\t07:00",     "B\t07:30\t-",
    "pociag\t5",               "B\t-\t11:00",     "C\t11:30\t11:35", "B\t12:00",
    "pociag\t6\truruch=1",     "A\t-\t06:00",     "B\t06:10\t06:11", "C\t06:30",
    "pociag\t7",               "A\t-\t23:50",     "B\t00:10\t00:12", "C\t00:30",
};

class MRJWykazy : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Day 0 is a Monday, so a window value of 1.0 means Tuesday 00:00.
        m.UstawDateWyprz(static_cast<int32_t>(EncodeDate(2024, 10, 7)), 120);
        m.WczytajPlik(kPrzezB);
    }

    // Each entry as "number/day/point", "r" in front of run-time trains.
    std::vector<std::string> Wpisy(const TMRJWykaz& w) const
    {
        std::vector<std::string> t;
        // Indeks counts run-time trains when Wykonywany is set and timetable entries otherwise, so
        // the number has to be looked up in the matching list. An entry found without a window has
        // no day and shows "-".
        for (const TMRJWykazElem& e : w) {
            const std::string numer = e.Wykonywany ? "r" + m.NumerPociagu(e.Indeks) : m.NumerTrasy(e.Indeks);
            t.push_back(numer + "/" + (e.Dzien == kMRJBrakDnia ? std::string("-") : std::to_string(e.Dzien)) + "/" +
                        std::to_string(e.Punkt));
        }
        return t;
    }

    TMRJ m;
};

TEST_F(MRJWykazy, WithoutAWindowEveryTrainByTheTimeOfDayOfItsVisit)
{
    TMRJWykaz w;
    // The pair -1, -1 stands for no window, and the lower-case "b" must find the post B. Train 6
    // passes B at 06:10 but is missing from the result, because ruruch=1 keeps its plan out.
    m.WykazPociagow("b", true, false, -1, -1, w, false);
    // Starting here by its departure, ending here by its arrival, the one
    // that passes twice once at its earlier visit, past midnight first.
    EXPECT_EQ(Wpisy(w), (std::vector<std::string>{"7/-/1", "4/-/1", "3/-/0", "2/-/1", "1/-/1", "5/-/0"}));
    // Run-time trains first among equal times; "ruruch" trains only so.
    ASSERT_EQ(m.UruchomPociag(0, 0, false), 0);
    // Route 5 is train 6. Once started it is listed as "r6", between train 7 at 00:10 and train 4
    // at 07:30.
    ASSERT_EQ(m.UruchomPociag(5, 0, false), 1);
    m.WykazPociagow("B", true, true, -1, -1, w, false);
    EXPECT_EQ(Wpisy(w), (std::vector<std::string>{"7/-/1", "r6/0/1", "4/-/1", "3/-/0", "2/-/1", "r1/0/1", "1/-/1", "5/-/0"}));
    // The last argument appends to w instead of replacing it. Only run-time trains are asked for
    // here, and both r6 and r1 are in the list already, so it stays at eight entries.
    m.WykazPociagow("B", false, true, -1, -1, w, true);
    EXPECT_EQ(w.size(), 8u) << "appended entries already listed are skipped";
    // An unknown post gives an empty list and must not be added to the posts by the question. The
    // old entries of w have to go as well, since this call does not append.
    m.WykazPociagow("X", true, true, -1, -1, w, false);
    EXPECT_TRUE(w.empty());
    EXPECT_EQ(m.IndeksPostu("X"), -1);
    m.WykazPociagow("B", false, false, -1, -1, w, false);
    EXPECT_TRUE(w.empty());
}

TEST_F(MRJWykazy, WithAWindowTheTrainsOfEachDayAndRunTimeTrainsInsteadOfTheirPlans)
{
    TMRJWykaz w;
    // Tuesday 00:00 to 12:00: train 7 of Monday is still on its way.
    m.WykazPociagow("B", true, true, 1.0, 1.5, w, false);
    EXPECT_EQ(Wpisy(w), (std::vector<std::string>{"7/0/1", "4/1/1", "3/1/0", "2/1/1", "1/1/1", "5/1/0"}));
    // Route 6 is train 7 started for Monday, and route 3 is train 4 started for Tuesday. Each must
    // replace the plan of its own day.
    const int32_t k7 = m.UruchomPociag(6, 0, false);
    const int32_t k4 = m.UruchomPociag(3, 1, false);
    // The delay of 200 minutes moves train 4 at B from 07:30 to 10:50. It therefore drops behind
    // train 1 at 10:10 and stays ahead of train 5 at 11:00.
    m.UstawOpoznienie(k4, 1, 0, 200.0f, true, 0);
    m.WykazPociagow("B", true, true, 1.0, 1.5, w, false);
    EXPECT_EQ(Wpisy(w), (std::vector<std::string>{"r7/0/1", "3/1/0", "2/1/1", "1/1/1", "r4/1/1", "5/1/0"}));
    // Without run-time trains asked, the plans stay.
    m.WykazPociagow("B", true, false, 1.0, 1.5, w, false);
    EXPECT_EQ(Wpisy(w).front(), "7/0/1");
    EXPECT_EQ(k7, 0);
    // A window over two days lists each day's trains in turn.
    m.WykazPociagow("B", true, false, Hm(22, 0), 1.0 + Hm(8, 5), w, false);
    // Train 7 of day 0 reaches B at 00:10 on Tuesday and so falls into the window, while train 2
    // at 09:20 comes after its end at 08:05.
    EXPECT_EQ(Wpisy(w), (std::vector<std::string>{"7/0/1", "4/1/1", "3/1/0"}));
}

TEST_F(MRJWykazy, TrainsInAWindowByFirstDeparture)
{
    m.UruchomPociag(0, 0, false);
    TMRJWykaz w;
    // The first departure decides: train 2 leaves at 09:00 and train 1 at 10:00. Train 3 left at
    // 08:00 and is left out, although it would otherwise be a daily train like them.
    m.PociagiWOknie(w, Hm(9, 0), Hm(10, 5));
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(m.NumerTrasy(w[0].Indeks), "2");
    EXPECT_FALSE(w[0].Wykonywany);
    EXPECT_EQ(w[0].Punkt, 2) << "past both of its first points by 10:05";
    // Train 1 is both route 0 and run-time train 0, so NumerTrasy gives its number whichever of
    // the two Indeks counts. Its Punkt is 1 because B, due at 10:10, still lies ahead at 10:05.
    EXPECT_EQ(m.NumerTrasy(w[1].Indeks), "1");
    EXPECT_TRUE(w[1].Wykonywany);
    EXPECT_EQ(w[1].Dzien, 0);
    EXPECT_EQ(w[1].Punkt, 1);
    // The window runs from 21:36 to 02:24 across midnight. Train 7 leaves at 23:50 and keeps day
    // 0, the day it started.
    m.PociagiWOknie(w, 0.9, 1.1);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(m.NumerTrasy(w[0].Indeks), "7");
    EXPECT_EQ(w[0].Dzien, 0);
    EXPECT_EQ(w[0].Punkt, 2);
    m.PociagiWOknie(w, Hm(5, 0), Hm(13, 0));
    std::vector<std::string> numery;
    for (const TMRJWykazElem& e : w) numery.push_back(m.NumerTrasy(e.Indeks));
    // Train 6 is listed here without being started, unlike in the list of a post, where ruruch=1
    // hides its plan.
    EXPECT_EQ(numery, (std::vector<std::string>{"6", "4", "3", "2", "1", "5"}));
}

TEST(MRJWyciag, RowsOfAPost)
{
    TMRJ m;
    m.WczytajPlik({
        "pociag\t4512\trodz=R\tdni=1-5\tprzewoznik=X\tuwagieksp=ab{cd}ef\tinfodod=i{x\tladunek=L\tuwagiwlasne=W",
        "A\t-\t10:00",
        "B\t10:10\t10:12\tnumer=4513\trodz=RP\ttor=2\ttorodj=3\tuwagipkt=P",
        "C\t10:30",
        "pociag\t100\trodz=IC\tstacjap=Początek\twwrj=1",
        "B\t-\t08:00\ttor=1\ttorodj=1",
        "C\t08:20\t08:22\tnumer=101",
        "D\t08:40",
        "pociag\t200\twwrj=0",
        "B\t-\t09:00",
        "C\t09:30",
    });
    // The post now has "Ce" as its first name and "C" as its second. Further down, PostNast gives
    // the first name and StacjaKonc the second for this same post.
    m.DodajPost({"Ce", "C"});
    TMRJWyciag w;
    TOUArrayOfString przypisy{"stary"};
    m.Wyciag("B", w, przypisy, "", -1, -1);
    // Three trains call at B, but wwrj=0 keeps train 200 out. The rows follow the time at B, so
    // train 100 at 08:00 comes before train 4512 at 10:10, against the order of the file.
    ASSERT_EQ(w.size(), 2u);
    EXPECT_TRUE(przypisy.empty());
    const TMRJWyciagElem& a = w[1];
    EXPECT_EQ(a.Trasa, 0);
    EXPECT_EQ(a.Punkt, 1);
    EXPECT_EQ(a.NumerPrzyj, "4512");
    EXPECT_EQ(a.NumerOdj, "4513");
    EXPECT_EQ(a.RodzPrzyj, "R");
    EXPECT_EQ(a.RodzOdj, "RP");
    EXPECT_EQ(a.Przewoznik, "X");
    EXPECT_EQ(a.StacjaPocz, "A");
    EXPECT_EQ(a.StacjaKonc, "C") << "the second name of the post";
    EXPECT_EQ(a.Tor, "2");
    EXPECT_EQ(a.TorOdj, "3");
    EXPECT_DOUBLE_EQ(a.Prz, Hm(10, 10));
    EXPECT_DOUBLE_EQ(a.Odj, Hm(10, 12));
    EXPECT_FLOAT_EQ(a.Postoj, 2.0f);
    EXPECT_EQ(a.PostPoprz, "A");
    EXPECT_FLOAT_EQ(a.CzasJazdyPoprz, 10.0f);
    EXPECT_EQ(a.PostNast, "Ce");
    EXPECT_FLOAT_EQ(a.CzasJazdyNast, 18.0f);
    EXPECT_EQ(a.Dni, "1-5");
    // Text in braces is dropped, and an unclosed brace drops the rest: "ab{cd}ef" gives "abef" and
    // "i{x" gives "i". The remark of the point stands between those of the train.
    EXPECT_EQ(a.Uwagi, "abef; i; L; P; W");
    EXPECT_EQ(a.Kolor, 0);
    // A train starting here: no arrival, no previous post, no stop; the same
    // departure track is not repeated.
    const TMRJWyciagElem& b = w[0];
    // The train's number goes into NumerPrzyj even without an arrival. NumerOdj stays empty unless
    // the number changes at this post.
    EXPECT_EQ(b.NumerPrzyj, "100");
    EXPECT_EQ(b.NumerOdj, "");
    EXPECT_EQ(b.StacjaPocz, "Początek");
    EXPECT_EQ(b.StacjaKonc, "D");
    EXPECT_EQ(b.TorOdj, "");
    EXPECT_EQ(b.Prz, -1.0);
    EXPECT_FLOAT_EQ(b.Postoj, 0.0f);
    EXPECT_EQ(b.PostPoprz, "");
    EXPECT_FLOAT_EQ(b.CzasJazdyPoprz, -1.0f);
    EXPECT_EQ(b.Kolor, 0x0000FF) << "IC in red";
    // Further on, a train arrives with the number it took on the way.
    m.Wyciag("D", w, przypisy, "", -1, -1);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].NumerPrzyj, "101");
    EXPECT_EQ(w[0].NumerOdj, "");
    EXPECT_EQ(w[0].PostNast, "");
    EXPECT_FLOAT_EQ(w[0].CzasJazdyNast, -1.0f);
    // Only the posts of the filter count as neighbours.
    m.Wyciag("D", w, przypisy, "X, B", -1, -1);
    // C is not in the filter and is passed over, so the running time counts from the 08:00
    // departure at B to 08:40 at D.
    EXPECT_EQ(w[0].PostPoprz, "B");
    EXPECT_FLOAT_EQ(w[0].CzasJazdyPoprz, 40.0f);
    m.Wyciag("B", w, przypisy, "Ce", -1, -1);
    EXPECT_EQ(w[1].PostPoprz, "");
    EXPECT_EQ(w[1].PostNast, "Ce");
}

TEST(MRJWyciag, LongTextsBecomeFootnotes)
{
    TMRJ m;
    m.WczytajPlik({"pociag\t1\tuwagieksp=14 znaków tutaj", "B\t-\t08:00", "C\t08:30", "pociag\t2\tdni=1-5;-2024.12.24",
                   "B\t-\t09:00\tuwagieksp=14 ZNAKÓW tutaj", "C\t09:30", "pociag\t3\tuwagieksp=dziesięć z", "B\t-\t10:00",
                   "C\t10:30"});
    TMRJWyciag w;
    TOUArrayOfString przypisy;
    // The limit counts characters, not bytes: "dziesięć z" has ten characters but twelve bytes in
    // UTF-8 and still stays in its row.
    m.Wyciag("B", w, przypisy, "", 10, 10);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].Uwagi, "1)");
    EXPECT_EQ(w[1].Uwagi, "1)") << "the same text ignoring case";
    EXPECT_EQ(w[1].Dni, "2)");
    EXPECT_EQ(w[2].Uwagi, "dziesięć z") << "ten characters stay";
    // Footnotes are numbered in the order they are first needed, and a shared one keeps the
    // spelling of the first row that used it.
    EXPECT_EQ(przypisy, (TOUArrayOfString{"1) 14 znaków tutaj", "2) 1-5;-2024.12.24"}));
    // Days into the remarks.
    m.Wyciag("B", w, przypisy, "", -2, -1);
    EXPECT_EQ(w[1].Dni, "");
    EXPECT_EQ(w[1].Uwagi, "14 ZNAKÓW tutaj; kursuje 1-5;-2024.12.24");
    EXPECT_EQ(w[0].Uwagi, "14 znaków tutaj");
    EXPECT_TRUE(przypisy.empty());
}

TEST(MRJWyciag, TheTwoStyles)
{
    // Repeats one grey level in all three colour bytes, so 240 becomes 0xF0F0F0.
    const auto rgb = [](int32_t v) { return v * 0x010101; };
    TMRJStylWyciagu j;
    TMRJ::StylWyciagu(true, j);
    TMRJStylWyciagu c;
    TMRJ::StylWyciagu(false, c);
    EXPECT_EQ(j.Parametry, (std::array<int32_t, 4>{1, 6, 12, 2}));
    EXPECT_EQ(c.Parametry, j.Parametry);
    struct Pioro {
        int32_t Jasny, Ciemny, Grubosc, Styl, Opcja;
    };
    // Only the colour differs between the two styles; width, style and option of a pen are
    // expected to be the same in both.
    const Pioro piora[8] = {{0, 255, 1, 5, 0},   {160, 96, 1, 0, 0}, {220, 32, 1, 0, 0},  {128, 128, 2, 0, 0},
                            {0, 255, 1, 0, 0},   {184, 72, 1, 0, 0}, {80, 160, 2, 0, 1},  {0, 255, 2, 0, 0}};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(j.Piora[i].Kolor, rgb(piora[i].Jasny)) << i;
        EXPECT_EQ(c.Piora[i].Kolor, rgb(piora[i].Ciemny)) << i;
        for (const TMRJStylWyciagu* s : {&j, &c}) {
            EXPECT_EQ(s->Piora[i].Grubosc, piora[i].Grubosc) << i;
            EXPECT_EQ(s->Piora[i].Styl, piora[i].Styl) << i;
            EXPECT_EQ(s->Piora[i].Opcja, piora[i].Opcja) << i;
        }
    }
    EXPECT_EQ(j.Kolor, rgb(240));
    EXPECT_EQ(c.Kolor, rgb(24));
    EXPECT_EQ(j.KolorTla, rgb(255));
    EXPECT_EQ(c.KolorTla, 0);
    for (const TMRJStylWyciagu* s : {&j, &c}) {
        EXPECT_EQ(s->Znacznik, 0);
        EXPECT_EQ(s->Liczba, 5);
        EXPECT_EQ(s->Bajty, (std::array<uint8_t, 3>{3, 0, 1}));
    }
}

}  // namespace mrj_wykazy_test
