// The stream forms of the placing, command and order records: field order
// and encoding, round trips, and the refusal of over-long texts and reals
// that are not finite from outside input.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/state_stream.h"
#include "view/dialog_records.h"

namespace dialog_records_test {

namespace {

// Gives the fields distinct, non-default values, so that one lost or read in the wrong place
// shows. The reals (40.5, 33.25, 1.5) have exact binary forms and survive the trip unchanged.
TPSTUParamUstaw PelnyUstaw()
{
    TPSTUParamUstaw p;
    // This text must not reach the stream; the round trip expects an empty post on the other side.
    p.post = "nie wysylany";
    p.nazwa = "12345";
    p.zest = "EU07[p=2000],3,2,wagony,20,0";
    p.dlugosc = 115.0f;
    p.trakcjaEl = true;
    p.trakcjaSp = false;
    p.drezyna = true;
    p.lokLuz = 2;
    p.vp = 40.5f;
    p.manewr = true;
    p.sygn = "A";
    p.odl = 10.0f;
    p.odc = 7;
    p.poz = 33.25f;
    p.odwr = true;
    p.kier = "OL";
    p.tor = "OL_JR";
    p.toralt = "2,3";
    p.opis = "2 lok. luz.";
    p.zwloka = 1.5f;
    p.nazmk = true;
    p.bezzap = false;
    return p;
}

TEST(DialogRecords, PlacingRecordRoundTripsWithoutItsPost)
{
    const TPSTUParamUstaw p = PelnyUstaw();
    TOUArrayOfByte buf;
    int32_t pos = 0;
    ZapiszParam(buf, p, pos);
    // Writing grows the buffer and moves pos along, so at the end pos equals the number of bytes
    // written.
    ASSERT_EQ(pos, static_cast<int32_t>(buf.size()));

    int32_t r = 0;
    TPSTUParamUstaw q;
    ASSERT_TRUE(OdczytajParam(buf, r, q));
    EXPECT_EQ(r, pos);
    EXPECT_TRUE(q.post.empty());
    TOUArrayOfByte b2;
    int32_t p2 = 0;
    ZapiszParam(b2, q, p2);
    // Encoding the decoded record again compares the streamed fields in one step. A field skipped
    // by both writer and reader would go unnoticed here, so several are also checked by value.
    EXPECT_EQ(b2, buf);
    EXPECT_EQ(q.nazwa, "12345");
    EXPECT_EQ(q.zest, p.zest);
    EXPECT_EQ(q.odc, 7);
    EXPECT_FLOAT_EQ(q.poz, 33.25f);
    EXPECT_EQ(q.toralt, "2,3");
    EXPECT_TRUE(q.nazmk);
    EXPECT_FALSE(q.bezzap);
}

// Pins the byte layout, which a round trip alone can't do: a change made to writer and reader
// alike would still pass there.
TEST(DialogRecords, CommandRecordBytesAreInFieldOrder)
{
    TPSTPParamPol p;
    p.nr = 3;
    p.nazwa = "Ab";
    p.polecenie = 30;
    p.tekst = "X";
    p.grupa = -2;
    TOUArrayOfByte buf;
    int32_t pos = 0;
    ZapiszParamPol(buf, p, pos);
    // Integers take four bytes, low byte first, and a text is its length followed by its bytes. So
    // -2 becomes FE FF FF FF, "Ab" becomes 2, 0, 0, 0, 'A', 'b', and the record has 4 + 6 + 4 + 5
    // + 4 = 23 bytes.
    const TOUArrayOfByte oczekiwane{3, 0, 0, 0, 2, 0, 0, 0, 'A', 'b', 30, 0, 0, 0, 1, 0, 0, 0, 'X', 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(buf, oczekiwane);

    int32_t r = 0;
    TPSTPParamPol q;
    ASSERT_TRUE(OdczytajParamPol(buf, r, q));
    EXPECT_EQ(q.nr, 3);
    EXPECT_EQ(q.nazwa, "Ab");
    EXPECT_EQ(q.polecenie, 30);
    EXPECT_EQ(q.tekst, "X");
    EXPECT_EQ(q.grupa, -2);
}

TEST(DialogRecords, OrderRecordRoundTrips)
{
    TPSTPParamRoz p;
    p.nr = 1;
    p.nazwa = "Os 101";
    p.poOtrzRoz = true;
    p.unSBL = true;
    p.postoj = true;
    p.semTekst = "A,B";
    // Distances, speeds and times travel as the typed texts, decimal comma included; the record
    // does not turn them into numbers.
    p.km = "12,5";
    p.godz = "23:30";
    p.od2 = "1,5";
    p.vm2 = "40";
    p.czolo2 = true;
    p.czolo3 = true;
    TOUArrayOfByte buf;
    int32_t pos = 0;
    ZapiszParamRoz(buf, p, pos);
    int32_t r = 0;
    TPSTPParamRoz q;
    ASSERT_TRUE(OdczytajParamRoz(buf, r, q));
    EXPECT_EQ(r, pos);
    TOUArrayOfByte b2;
    int32_t p2 = 0;
    ZapiszParamRoz(b2, q, p2);
    EXPECT_EQ(b2, buf);
    EXPECT_TRUE(q.czolo3);
    // With czolo2 and czolo3 set and czolo1 not, a shift among the three flags would be seen.
    EXPECT_FALSE(q.czolo1);
    EXPECT_EQ(q.od2, "1,5");
}

// The writers take values past the bounds, so each case can build its bad bytes with them; the
// refusal belongs to the readers.
TEST(DialogRecords, OutsideInputBreakingABoundIsRefused)
{
    {
        TPSTUParamUstaw p = PelnyUstaw();
        p.nazwa = std::string(65, '9');  // a train number holds 64 bytes
        TOUArrayOfByte buf;
        int32_t pos = 0;
        ZapiszParam(buf, p, pos);
        int32_t r = 0;
        TPSTUParamUstaw q;
        EXPECT_FALSE(OdczytajParam(buf, r, q));
    }
    // A single bad real is enough to refuse a record that is otherwise good.
    for (const float zly : {std::numeric_limits<float>::infinity(), std::nanf("")}) {
        TPSTUParamUstaw p = PelnyUstaw();
        p.poz = zly;
        TOUArrayOfByte buf;
        int32_t pos = 0;
        ZapiszParam(buf, p, pos);
        int32_t r = 0;
        TPSTUParamUstaw q;
        EXPECT_FALSE(OdczytajParam(buf, r, q)) << zly;
    }
    {
        TPSTPParamPol p;
        p.nazwa = std::string(64, 'a');
        p.tekst = std::string(200, 'b');
        TOUArrayOfByte buf;
        int32_t pos = 0;
        ZapiszParamPol(buf, p, pos);
        int32_t r = 0;
        TPSTPParamPol q;
        EXPECT_FALSE(OdczytajParamPol(buf, r, q));
    }
    {
        TPSTPParamRoz p;
        // One past the constant, so the case follows the bound if that is changed.
        p.km = std::string(KPSTTekstMax + 1, '1');
        TOUArrayOfByte buf;
        int32_t pos = 0;
        ZapiszParamRoz(buf, p, pos);
        int32_t r = 0;
        TPSTPParamRoz q;
        EXPECT_FALSE(OdczytajParamRoz(buf, r, q));
    }
}

TEST(DialogRecords, ATruncatedRecordIsRefused)
{
    TPSTPParamPol p;
    p.nr = 5;
    p.nazwa = "7";
    p.polecenie = 8;
    p.tekst = "R";
    p.grupa = 2;
    TOUArrayOfByte buf;
    int32_t pos = 0;
    ZapiszParamPol(buf, p, pos);
    // nr takes 4 bytes and nazwa 4 + 1, which makes 9; two more bytes end inside polecenie.
    buf.resize(11);  // nr, nazwa and two bytes of polecenie
    int32_t r = 0;
    TPSTPParamPol q;
    q.tekst = "stale";
    EXPECT_FALSE(OdczytajParamPol(buf, r, q));
    // A position of -1 marks the failed read, so a caller can't go on reading from where the data
    // broke off.
    EXPECT_EQ(r, -1);
    // Every record kind: whole it reads, one byte short it is refused.
    TPSTUParamUstaw u;
    u.nazwa = "Os 1";
    TPSTPParamRoz z;
    z.nazwa = "Os 1";
    TOUArrayOfByte bu;
    TOUArrayOfByte bz;
    int32_t pu = 0;
    int32_t pz = 0;
    ZapiszParam(bu, u, pu);
    ZapiszParamRoz(bz, z, pz);
    // Both passes work on copies, so the whole buffers stay intact for the second one. The short
    // pass loses just the last byte, the hardest cut to notice.
    for (const bool caly : {true, false}) {
        TOUArrayOfByte cu = bu;
        TOUArrayOfByte cz = bz;
        if (!caly) {
            cu.pop_back();
            cz.pop_back();
        }
        int32_t ru = 0;
        int32_t rz = 0;
        // The expected result is caly itself: true for the whole record, false for the short one.
        EXPECT_EQ(OdczytajParam(cu, ru, u), caly);
        EXPECT_EQ(OdczytajParamRoz(cz, rz, z), caly);
    }
}

}  // namespace

}  // namespace dialog_records_test
