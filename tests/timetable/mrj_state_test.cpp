// The timetable's state record: its byte layout, a round trip with and
// without the timetable, and every way a record is refused (another kind,
// another timetable, a short stream, a wrong end, an absurd count), each
// leaving the model as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "core/stream.h"
#include "core/types.h"
#include "timetable/mrj.h"

namespace mrj_state_test {

// The second train passes midnight, from 23:50 to 00:20, and calls at the same two points in
// reverse order. That gives two trains with four points in all, the counts the refusal test
// varies.
const TOUArrayOfString kRozklad = {
    "info\ttytul=Próba",
    "pociag\t100\tdni=1-5\trodz=R\twypzdur=30",
    "A\t-\t10:00\ttor=1\ttmin=1,5",
    "B\t10:10\t-",
    "pociag\t200",
    "B\t-\t23:50",
    "A\t00:20\t-",
};

// A timetable with its posts, a cancellation and a run-time train with
// delays, texts and attributes.
void Wypelnij(TMRJ& m)
{
    m.UstawDateWyprz(45572, 120);
    m.WczytajPlik(kRozklad);
    m.DodajPost({"A", "Aa"});
    m.DodajOdwolany(1, 3);
    const int32_t k = m.UruchomPociag(0, 2, false);
    m.UstawAtrPociagu(k, "stan", "x");
    // A real departure 2.5 min late, entered with source 2. It is carried, so the record also
    // holds a derived value, the predicted arrival delay of 2.5 at B.
    m.UstawOpoznienie(k, 0, 3, 2.5f, true, 2);
    m.UstawAtrPktPociagu(k, 1, "tor", "4");
    m.UstawAtrPktPociagu(k, 1, "stoj", "1");
}

std::vector<uint8_t> Zapis(const TMRJ& m, bool ZRozkladem)
{
    // The tests also use these bytes as a snapshot: equal records before and after a call mean
    // that nothing the record holds has changed.
    TMemoryStream s;
    m.ZapisStanu(s, ZRozkladem);
    return s.Bytes();
}

void PiszAtr(TStream& s, const TOUAttrArray& a)
{
    // The count comes first, so an empty list is a single 0.
    StreamWriteInt(s, static_cast<int32_t>(a.size()));
    for (const TOUAttribute& e : a) {
        StreamWriteStr(s, e.Name);
        StreamWriteStr(s, e.Value);
    }
}

TEST(MRJStan, TheRecordFieldByField)
{
    TMRJ m;
    m.UstawDateWyprz(45572, 120);
    m.WczytajPlik({"pociag\t7\tdni=1", "A\t-\t10:00\ttor=1\tx=y", "B\t10:10"});
    m.DodajOdwolany(0, 4);
    const int32_t k = m.UruchomPociag(0, 0, false);
    m.UstawOpoznienie(k, 1, 2, 1.5f, false, 2);
    m.UstawAtrPktPociagu(k, 0, "stoj", "1");

    TMemoryStream w;
    // The header takes 18 bytes: a flag that is 1 when the timetable is included, a second byte,
    // three counts and the date. Two posts, one train and two points give 2, 1, 2.
    StreamWriteByte(w, 1);
    StreamWriteByte(w, 0);
    StreamWriteInt(w, 2);
    StreamWriteInt(w, 1);
    StreamWriteInt(w, 2);
    StreamWriteInt(w, 45572);
    PiszAtr(w, {});
    StreamWriteInt(w, 2);
    for (const char* p : {"A", "B"}) {
        StreamWriteInt(w, 1);
        StreamWriteStr(w, p);
    }
    StreamWriteInt(w, 0);
    StreamWriteInt(w, 1);
    StreamWriteByte(w, 1);
    StreamWriteStr(w, "7");
    StreamWriteStr(w, "1");
    PiszAtr(w, {});
    // The train has no wypzdur, which is stored as -1 because 0 is a valid lead.
    StreamWriteDouble(w, -1.0);
    StreamWriteInt(w, 2);
    // Prz and Odj are taken from the model, so the test fixes their place in the record but not
    // how a missing time, such as A's arrival, is coded.
    const std::vector<TMRJTrPunkt>& pk = m.Trasy()[0].Punkty;
    for (int32_t i = 0; i < 2; ++i) {
        StreamWriteByte(w, 1);
        StreamWriteStr(w, i == 0 ? "A" : "B");
        StreamWriteDouble(w, pk[static_cast<std::size_t>(i)].Prz);
        StreamWriteDouble(w, pk[static_cast<std::size_t>(i)].Odj);
        StreamWriteStr(w, i == 0 ? "1" : "");
        StreamWriteStr(w, "");
        StreamWriteStr(w, "");
        StreamWriteSingle(w, 0.0f);
        PiszAtr(w, i == 0 ? TOUAttrArray{{"x", "y"}} : TOUAttrArray{});
        StreamWriteInt(w, i);
    }
    StreamWriteInt(w, 1);
    StreamWriteInt(w, 0);
    StreamWriteInt(w, 4);
    StreamWriteInt(w, 0);
    StreamWriteInt(w, 1);
    StreamWriteByte(w, 1);
    StreamWriteInt(w, 0);
    StreamWriteInt(w, 0);
    PiszAtr(w, {});
    StreamWriteInt(w, 2);
    for (int32_t i = 0; i < 2; ++i) {
        StreamWriteByte(w, 1);
        // The same order as selectors 0 to 3 of CzasPktPociagu, so the real arrival delay of 1.5
        // at B stands third. The two bytes after it are the sources of arrival and departure.
        for (float f : {0.0f, 0.0f, i == 1 ? 1.5f : 0.0f, 0.0f}) StreamWriteSingle(w, f);
        StreamWriteByte(w, i == 1 ? 2 : 0);
        StreamWriteByte(w, 0);
        for (int32_t t = 0; t < 3; ++t) StreamWriteStr(w, "");
        PiszAtr(w, i == 0 ? TOUAttrArray{{"stoj", "1"}} : TOUAttrArray{});
    }
    StreamWriteInt(w, 0);
    EXPECT_EQ(Zapis(m, true), w.Bytes());

    // Without the timetable: the counts and the date, then the rest.
    const std::vector<uint8_t> bez = Zapis(m, false);
    const std::vector<uint8_t>& z = w.Bytes();
    ASSERT_GT(bez.size(), 18u);
    EXPECT_EQ(bez[0], 0);
    EXPECT_EQ(std::vector<uint8_t>(bez.begin() + 1, bez.begin() + 18), std::vector<uint8_t>(z.begin() + 1, z.begin() + 18));
    // What follows the 18 header bytes has to equal the end of the full record. The timetable is
    // therefore one block between the header and the run-time part, and leaving it out shifts
    // nothing else.
    const std::size_t ogon = bez.size() - 18;
    EXPECT_EQ(std::vector<uint8_t>(bez.begin() + 18, bez.end()), std::vector<uint8_t>(z.end() - static_cast<std::ptrdiff_t>(ogon), z.end()));
}

TEST(MRJStan, WithTheTimetableTheRecordReplacesTheModel)
{
    TMRJ a;
    Wypelnij(a);
    const std::vector<uint8_t> bajty = Zapis(a, true);
    TMRJ b;
    b.WczytajPlik({"pociag\t9", "X\t-\t10:00"});
    b.Zmiana = false;
    TMemoryStream s(bajty);
    ASSERT_TRUE(b.OdczytStanu(s, true));
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_TRUE(b.Zmiana);
    // Writing the model again must give the same bytes, which also covers fields not looked at one
    // by one below.
    EXPECT_EQ(Zapis(b, true), bajty);
    EXPECT_EQ(b.Data(), 45572);
    EXPECT_EQ(b.AtrPliku("tytul"), "Próba");
    EXPECT_EQ(b.Posty()[0].Nazwy, (TOUArrayOfString{"A", "Aa"}));
    // The days of running are parsed again.
    ASSERT_EQ(b.Trasy()[0].DniUruch.size(), 1u);
    // The date has to come from the record as well: b was never given one, and offset 0 is a
    // Monday only with 45572.
    EXPECT_TRUE(b.Kursuje(0, 0));
    EXPECT_FALSE(b.Kursuje(0, 5));
    EXPECT_DOUBLE_EQ(b.Trasy()[0].WypZDur, 30 / 1440.0);
    EXPECT_TRUE(b.Odwolany(1, 3));
    ASSERT_EQ(b.LiczbaPociagow(), 1);
    EXPECT_EQ(b.AtrPociagu(0, "stan", false), "x");
    EXPECT_EQ(b.ZapisanoCzas(0, 0, true), 2);
    EXPECT_FLOAT_EQ(b.CzasPktPociagu(0, 1, 0), 2.5f);
    EXPECT_EQ(b.AtrPktPociagu(0, 1, "tor", false, false), "4");
    EXPECT_EQ(b.AtrPktPociagu(0, 1, "stoj", false, false), "1");
}

TEST(MRJStan, WithoutTheTimetableOnlyTheRunTimePartIsTakenOver)
{
    TMRJ a;
    Wypelnij(a);
    TMRJ b;
    b.UstawDateWyprz(40000, 120);
    b.WczytajPlik(kRozklad);
    // The timetable and the post are set as in Wypelnij, so the counts in the header agree; the
    // date differs and is taken over from the record.
    b.DodajPost({"A", "Aa"});
    b.UstawAtrTrasy(0, "rodz", "TLK");
    TMemoryStream s(Zapis(a, false));
    ASSERT_TRUE(b.OdczytStanu(s, false));
    EXPECT_EQ(b.Data(), 45572);
    EXPECT_EQ(b.AtrTrasy(0, "rodz"), "TLK") << "the timetable stays";
    EXPECT_EQ(b.LiczbaPociagow(), 1);
    EXPECT_TRUE(b.Odwolany(1, 3));
    EXPECT_EQ(Zapis(b, false), Zapis(a, false));
}

TEST(MRJStan, RefusedRecordsLeaveTheModelAsItWas)
{
    TMRJ a;
    Wypelnij(a);
    const std::vector<uint8_t> z = Zapis(a, true);
    const std::vector<uint8_t> bez = Zapis(a, false);
    // Another post, another train, another point: counts that do not fit.
    const TOUArrayOfString inne[] = {
        {"pociag\t100", "A\t-\t10:00", "B\t10:10", "pociag\t200", "B\t-\t23:50", "A\t00:20", "pociag\t300"},
        {"pociag\t100", "A\t-\t10:00", "C\t10:10", "pociag\t200", "B\t-\t23:50", "A\t00:20"},
        {"pociag\t100", "A\t-\t10:00", "B\t10:10", "pociag\t200", "B\t-\t23:50", "A\t00:20", "A\t00:30"},
    };
    struct Przypadek {
        std::vector<uint8_t> Bajty;
        bool ZRozkladem;
        const char* Uwaga;
    };
    std::vector<Przypadek> przypadki = {
        {z, false, "a record with the timetable read without"},
        {bez, true, "a record without the timetable read with"},
        {{}, true, "empty"},
    };
    // Cuts after 1, 8, 15 and so on bytes make the stream run out in many different fields, so a
    // refusal is also tested after much of the record has been read.
    for (std::size_t n = 1; n < z.size(); n += 7) przypadki.push_back({{z.begin(), z.begin() + static_cast<std::ptrdiff_t>(n)}, true, "short"});
    std::vector<uint8_t> koniec = z;
    // The record closes with an integer 0; changing one of its bytes makes it non-zero.
    koniec.back() = 1;
    przypadki.push_back({koniec, true, "a wrong end"});
    // The number of file attributes, after 2 bytes, 3 counts and the date.
    TMemoryStream duzo(z);
    // Overwrites the count in place. Its four bytes are alike, so byte order does not matter, and
    // the value is positive as an int32_t, so a test for negative counts alone would let it
    // through.
    duzo.SetPosition(18);
    StreamWriteInt(duzo, 0x7F7F7F7F);
    przypadki.push_back({duzo.Bytes(), true, "an absurd count"});

    // Each timetable differs from kRozklad in one count: the first has a third train, the second a
    // third post, C, and the last a fifth point. A check that skipped one of the counts would
    // accept one of them.
    for (const TOUArrayOfString& rozklad : inne) {
        TMRJ b;
        b.UstawDateWyprz(40000, 120);
        b.WczytajPlik(rozklad);
        b.DodajPost({"A", "Aa"});
        const std::vector<uint8_t> przed = Zapis(b, true);
        TMemoryStream s(bez);
        EXPECT_FALSE(b.OdczytStanu(s, false)) << rozklad.size();
        EXPECT_EQ(Zapis(b, true), przed);
    }
    for (const Przypadek& p : przypadki) {
        TMRJ b;
        b.UstawDateWyprz(40000, 120);
        b.WczytajPlik({"pociag\t9", "X\t-\t10:00"});
        // A running train gives the snapshot a run-time part too, so its loss in a refused read
        // would show.
        ASSERT_GE(b.UruchomPociag(0, 0, false), 0);
        const std::vector<uint8_t> przed = Zapis(b, true);
        b.Zmiana = false;
        TMemoryStream s(p.Bajty);
        EXPECT_FALSE(b.OdczytStanu(s, p.ZRozkladem)) << p.Uwaga << " " << p.Bajty.size();
        // Even a refused read sets Zmiana, so the flag does not tell whether the record was
        // accepted; the return value does.
        EXPECT_TRUE(b.Zmiana);
        EXPECT_EQ(Zapis(b, true), przed) << p.Uwaga << " " << p.Bajty.size();
    }
}

TEST(MRJStan, InconsistentIndexesOfARecordAreHarmless)
{
    // A run-time train of a timetable train that does not exist, and one
    // with more points than its timetable train.
    TMRJ a;
    a.WczytajPlik({"pociag\t1", "A\t-\t10:00", "B\t10:10"});
    a.UruchomPociag(0, 0, false);
    std::vector<uint8_t> z = Zapis(a, false);
    TMRJ b;
    b.WczytajPlik({"pociag\t1", "A\t-\t10:00", "B\t10:10"});
    // The run-time train's Trasa follows its marker byte and Dzien.
    TMemoryStream w;
    // 30 bytes up to the first run-time train: the 18 of the header and three integers, the last
    // of them the number of run-time trains.
    const std::size_t naglowek = 2 + 4 * 4 + 4 + 4 + 4;
    w.WriteBuffer(z.data(), static_cast<int64_t>(naglowek));
    StreamWriteByte(w, 1);
    StreamWriteInt(w, 0);
    StreamWriteInt(w, 5);
    // Skips the 9 bytes just replaced, a marker and two integers, and copies the rest unchanged,
    // so the index 5 is the sole difference.
    w.WriteBuffer(z.data() + naglowek + 9, static_cast<int64_t>(z.size() - naglowek - 9));
    TMemoryStream s(w.Bytes());
    ASSERT_TRUE(b.OdczytStanu(s, false));
    // The index is kept as read and not corrected. Number, times and texts that need the timetable
    // train then give their empty answers, and setting a delay must get by without that train too.
    EXPECT_EQ(b.TrasaPociagu(0), 5);
    EXPECT_EQ(b.NumerPociagu(0), "");
    EXPECT_EQ(b.CzasPktPociagu(0, 0, 4), -100000.0f);
    EXPECT_EQ(b.AtrPktPociagu(0, 0, "tor", true, true), "");
    b.UstawOpoznienie(0, 0, 0, 5.0f, true, 0);
    EXPECT_EQ(b.IndeksPociaguNr("1", kMRJBrakDnia), -1);
}

}  // namespace mrj_state_test
