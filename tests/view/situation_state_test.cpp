// The situation view's part of a saved state: its field order, a state
// written, read into a fresh view and written again byte for byte, reads
// that fail whole, and the field-by-field update of a consist record.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "view/situation_view.h"

namespace situation_state_test {

namespace {

// Each text is p plus its own two-digit suffix and each float has its own value, so a field lost
// or swapped on the way through the stream shows up in a comparison. Pelny(3, "s"), for example,
// gives sekcjaKoniec "s06", vmax 301.5 and vDoz 311.5.
TSRKPocInfo Pelny(int32_t nr, const std::string& p)
{
    TSRKPocInfo i;
    i.nr = nr;
    i.znacznik = 7;
    i.nazwa = p + "01";
    i.trakcja = p + "02";
    i.stan = p + "03";
    i.ruch = p + "04";
    i.sekcjaCzolo = p + "05";
    i.sekcjaKoniec = p + "06";
    i.sekcjeSrodek = p + "07";
    i.uwagi = p + "08";
    i.odjazd = p + "09";
    i.powod = p + "10";
    i.ograniczenie = p + "11";
    i.semPrzod = p + "12";
    i.semTyl = p + "13";
    i.post = p + "14";
    i.grupy = p + "15";
    // The position in this array is the k of the value, and EntriesKeepTheirFieldOrder expects the
    // stream to deliver the floats in the same sequence. Reordering the pointers therefore breaks
    // that test.
    float* r[] = {&i.odlPowodu, &i.vmax, &i.x, &i.y, &i.kursCzola, &i.km,
                  &i.dlugosc,   &i.masa, &i.moc, &i.przysp, &i.v, &i.vDoz};
    // The values end in .5, which a float holds exactly at this size, so no rounding blurs a
    // comparison.
    for (int k = 0; k < 12; ++k) *r[k] = static_cast<float>(nr * 100 + k) + 0.5f;
    return i;
}

// The record goes straight into the view's list, with no window on screen; the saved window text
// is built from Post, Nazwa and Id of these records.
void DodajOkno(TPSTeren& v, const std::string& post, const std::string& nazwa, int32_t id)
{
    v.FFormySkladu.push_back(std::make_unique<TFormPSTSklad>());
    v.FFormySkladu.back()->Post = post;
    v.FFormySkladu.back()->Nazwa = nazwa;
    v.FFormySkladu.back()->Id = id;
}

// Besides feeding the reads, the returned bytes serve as a snapshot: two views with equal bytes
// hold the same saved state.
std::vector<uint8_t> Zapis(TPSTeren& v)
{
    TMemoryStream s;
    v.ZapisStanu(s);
    return s.Bytes();
}

TEST(SituationState, EntriesKeepTheirFieldOrder)
{
    TPSTeren v;
    v.FormaUstaw().UstawNumer("9901");
    v.FPocInfo = {Pelny(3, "s")};
    TMemoryStream s;
    v.ZapisStanu(s);
    // Writing leaves the stream position at the end, so it has to go back to the start before the
    // fields are read.
    s.SetPosition(0);
    std::string t;
    StreamReadStr(s, t);
    EXPECT_EQ(t, "9901");
    StreamReadStr(s, t);
    EXPECT_EQ(t, "");  // no consist control window: an empty text
    // The entry count of FPocInfo comes first, then the entry's nr and znacznik, ahead of its
    // texts.
    EXPECT_EQ(StreamReadIntValue(s), 1);
    EXPECT_EQ(StreamReadIntValue(s), 3);
    EXPECT_EQ(StreamReadIntValue(s), 7);
    std::vector<std::string> teksty;
    for (int k = 0; k < 15; ++k) {
        StreamReadStr(s, t);
        teksty.push_back(t);
    }
    // The stream does not follow the suffix order of Pelny: sekcjeSrodek (07) comes before
    // sekcjaKoniec (06), and semPrzod and semTyl (12, 13) come before uwagi (08).
    EXPECT_EQ(teksty, (std::vector<std::string>{"s01", "s02", "s03", "s04", "s05", "s07", "s06", "s12", "s13", "s08",
                                                "s09", "s10", "s11", "s14", "s15"}));
    for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(StreamReadSingleValue(s), 300.0f + k + 0.5f);
    // The zero is the count of the empty FBufPocInfo, and nothing may follow it.
    EXPECT_EQ(StreamReadIntValue(s), 0);
    EXPECT_EQ(s.Remaining(), 0);
}

TEST(SituationState, WrittenReadAndWrittenAgainByteForByte)
{
    TPSTeren v;
    v.FormaUstaw().UstawNumer("Os 77");
    DodajOkno(v, "", "A", 0);
    DodajOkno(v, "Brzezie", "12 345", 4);
    v.FPocInfo = {Pelny(0, "a"), Pelny(1, "b")};
    v.FBufPocInfo = {Pelny(1, "c")};
    const std::vector<uint8_t> pierwszy = Zapis(v);

    TPSTeren w;
    TMemoryStream s(pierwszy);
    w.OdczytStanu(s);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_TRUE(w.FPoOdczycie);
    // Each window adds a semicolon, its post, a comma, its name and its id in brackets, so an
    // empty post leaves ";,A[0]". The read keeps this text as it is.
    EXPECT_EQ(w.FOknaSkladuZapis, ";,A[0];Brzezie,12 345[4]");
    EXPECT_EQ(w.FormaUstaw().edtNumer, "Os 77");
    ASSERT_EQ(w.FPocInfo.size(), 2u);
    EXPECT_EQ(w.FPocInfo[1].sekcjaKoniec, "b06");
    // The windows themselves are not restored, so they are added again.
    DodajOkno(w, "", "A", 0);
    DodajOkno(w, "Brzezie", "12 345", 4);
    EXPECT_EQ(Zapis(w), pierwszy);

    // Empty lists read back empty.
    TPSTeren pusty;
    TMemoryStream s2(Zapis(pusty));
    // At this point w still holds two consists, one buffered entry and a number, so the read must
    // clear old content and not merely add to it.
    w.OdczytStanu(s2);
    EXPECT_TRUE(w.FPocInfo.empty());
    EXPECT_TRUE(w.FBufPocInfo.empty());
    EXPECT_EQ(w.FormaUstaw().edtNumer, "");
}

TEST(SituationState, AFailedReadChangesNothing)
{
    TPSTeren v;
    v.FormaUstaw().UstawNumer("500");
    DodajOkno(v, "", "A", 0);
    v.FPocInfo = {Pelny(0, "a")};
    v.FBufPocInfo = {Pelny(0, "b"), Pelny(1, "c")};
    const std::vector<uint8_t> pelny = Zapis(v);

    TPSTeren w;
    w.FormaUstaw().UstawNumer("1");
    w.FPocInfo = {Pelny(5, "x")};
    const std::vector<uint8_t> przed = Zapis(w);
    // Every proper prefix is tried, from no bytes up to one byte short. The full length is left
    // out because that read would succeed.
    for (std::size_t dl = 0; dl < pelny.size(); ++dl) {
        TMemoryStream s(std::vector<uint8_t>(pelny.begin(), pelny.begin() + static_cast<std::ptrdiff_t>(dl)));
        try {
            w.OdczytStanu(s);
            ADD_FAILURE() << "read " << dl << " bytes";
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "TPSTeren.OdczytStanu: błąd odczytu stanu");
        }
        // The snapshot of w differs from the data being read in number and lists, so even one
        // field taken over before the failure would change these bytes.
        ASSERT_EQ(Zapis(w), przed) << dl;
        ASSERT_FALSE(w.FPoOdczycie);
    }

    // A count far beyond the bytes that follow allocates nothing.
    TMemoryStream s;
    StreamWriteStr(s, "1");
    StreamWriteStr(s, "");
    StreamWriteInt(s, 0x7FFFFFFF);
    s.SetPosition(0);
    EXPECT_THROW(w.OdczytStanu(s), EORVAError);
    EXPECT_EQ(Zapis(w), przed);
}

TEST(SituationState, EntryUpdateCountsEveryFieldButTheMarker)
{
    const TSRKPocInfo wzor = Pelny(2, "a");
    TSRKPocInfo stary = wzor;

    TSRKPocInfo nowy = wzor;
    nowy.znacznik = 99;
    // Only the marker differs here: the result is false, yet the new marker is still copied into
    // the old record.
    EXPECT_FALSE(TPSTeren::FAktualizujInfo(stary, nowy));
    EXPECT_EQ(stary.znacznik, 99);

    nowy = stary;
    nowy.grupy = "inne";
    nowy.vDoz = 1.0f;
    EXPECT_TRUE(TPSTeren::FAktualizujInfo(stary, nowy));
    EXPECT_EQ(stary.grupy, "inne");
    EXPECT_FLOAT_EQ(stary.vDoz, 1.0f);
    // The same update again reports no change, which shows that the call before it stored every
    // counted difference.
    EXPECT_FALSE(TPSTeren::FAktualizujInfo(stary, nowy));

    nowy.nr = 3;
    EXPECT_TRUE(TPSTeren::FAktualizujInfo(stary, nowy));
    EXPECT_EQ(stary.nr, 3);

    // A value that is not a number is never equal.
    nowy.km = std::nanf("");
    EXPECT_TRUE(TPSTeren::FAktualizujInfo(stary, nowy));
    // Unlike the repeated update further up, this repeat still reports a change, because NaN
    // compares unequal even to itself.
    EXPECT_TRUE(TPSTeren::FAktualizujInfo(stary, nowy));
}

}  // namespace

}  // namespace situation_state_test
