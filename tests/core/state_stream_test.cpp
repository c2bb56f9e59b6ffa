/*
 * Pins down the byte layout and failure behaviour of two sets of helpers: one that reads and
 * writes values on a TStream, and one that does so in a byte array with a separate position. Most
 * tests loop over a table whose lambdas call one helper and whose rows give the expected bytes,
 * result or position. Stream helpers report trouble by throwing EReadError or EWriteError, so
 * those tests also check where the stream stands afterwards. Buffer helpers throw nothing in these
 * tests; they set the position to -1, and later calls on that position do nothing useful.
 */
#include "core/state_stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace state_stream_test {

namespace {

using Bytes = std::vector<uint8_t>;

// One encoding: what the writer produces, and a reader that must get the value
// back from exactly those bytes.
struct EncodingCase {
    const char* name;
    // Serves both directions: the writer must produce these bytes, and the reader is then fed the
    // same bytes, so a matching mistake in writer and reader can't cancel out.
    Bytes bytes;
    std::function<void(TStream&)> write;
    // Holds its own expectations, because the value type differs from case to case and can't be a
    // field here.
    std::function<void(TStream&)> readAndCheck;
};

std::vector<EncodingCase> EncodingCases()
{
    // Numbers are stored low byte first: 0x12345678 becomes 78 56 34 12, and -2.5f, whose bits are
    // 0xC0200000, becomes 00 00 20 C0. A text is a four-byte count of bytes, not characters,
    // followed by the bytes. The text ending in a zero byte is built with an explicit length of 3,
    // since construction from a plain literal would stop at the zero and test only two bytes.
    return {
        {"BoolTrue", {0x01}, [](TStream& s) { StreamWriteBool(s, true); },
         [](TStream& s) { bool v = false; StreamReadBool(s, v); EXPECT_TRUE(v); }},
        {"BoolFalse", {0x00}, [](TStream& s) { StreamWriteBool(s, false); },
         [](TStream& s) { bool v = true; StreamReadBool(s, v); EXPECT_FALSE(v); }},
        {"Byte", {0xA7}, [](TStream& s) { StreamWriteByte(s, 0xA7); },
         [](TStream& s) { uint8_t v = 0; StreamReadByte(s, v); EXPECT_EQ(v, 0xA7); }},
        {"IntMinusTwo", {0xFE, 0xFF, 0xFF, 0xFF}, [](TStream& s) { StreamWriteInt(s, -2); },
         [](TStream& s) { int32_t v = 0; StreamReadInt(s, v); EXPECT_EQ(v, -2); }},
        {"IntMixedBytes", {0x78, 0x56, 0x34, 0x12}, [](TStream& s) { StreamWriteInt(s, 0x12345678); },
         [](TStream& s) { EXPECT_EQ(StreamReadIntValue(s), 0x12345678); }},
        {"IntMin", {0x00, 0x00, 0x00, 0x80},
         [](TStream& s) { StreamWriteInt(s, std::numeric_limits<int32_t>::min()); },
         [](TStream& s) { EXPECT_EQ(StreamReadIntValue(s), std::numeric_limits<int32_t>::min()); }},
        {"SingleOne", {0x00, 0x00, 0x80, 0x3F}, [](TStream& s) { StreamWriteSingle(s, 1.0f); },
         [](TStream& s) { float v = 0; StreamReadSingle(s, v); EXPECT_EQ(v, 1.0f); }},
        {"SingleMinus2_5", {0x00, 0x00, 0x20, 0xC0}, [](TStream& s) { StreamWriteSingle(s, -2.5f); },
         [](TStream& s) { EXPECT_EQ(StreamReadSingleValue(s), -2.5f); }},
        {"DoubleOne", {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, [](TStream& s) { StreamWriteDouble(s, 1.0); },
         [](TStream& s) { double v = 0; StreamReadDouble(s, v); EXPECT_EQ(v, 1.0); }},
        {"DoubleOneMinute", {0x17, 0x6C, 0xC1, 0x16, 0x6C, 0xC1, 0x46, 0x3F},
         [](TStream& s) { StreamWriteDouble(s, 1.0 / 1440.0); },
         [](TStream& s) { double v = 0; StreamReadDouble(s, v); EXPECT_EQ(v, 1.0 / 1440.0); }},
        {"StrEmpty", {0, 0, 0, 0}, [](TStream& s) { StreamWriteStr(s, ""); },
         [](TStream& s) { std::string v = "old"; StreamReadStr(s, v); EXPECT_EQ(v, ""); }},
        {"StrAb", {0x02, 0, 0, 0, 0x61, 0x62}, [](TStream& s) { StreamWriteStr(s, "ab"); },
         [](TStream& s) { std::string v; StreamReadStr(s, v); EXPECT_EQ(v, "ab"); }},
        {"StrUtf8KeptAsBytes", {0x03, 0, 0, 0, 0xC5, 0x82, 0x00},
         [](TStream& s) { StreamWriteStr(s, std::string("\xC5\x82\0", 3)); },
         [](TStream& s) { std::string v; StreamReadStrNew(s, v); EXPECT_EQ(v, std::string("\xC5\x82\0", 3)); }},
        {"IntArrayCounted", {0x02, 0, 0, 0, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
         [](TStream& s) { StreamWriteIntArray({1, -1}, s, false); },
         [](TStream& s) {
             // Starts longer than the stored array, so the comparison also proves that the stored
             // count replaces the old length rather than filling the first two elements.
             TOUArrayOfInteger a{9, 9, 9};
             StreamReadIntArray(a, s, false);
             EXPECT_EQ(a, (TOUArrayOfInteger{1, -1}));
         }},
        {"IntArrayNoCount", {0x05, 0, 0, 0, 0x00, 0x01, 0, 0},
         [](TStream& s) { StreamWriteIntArray({5, 256}, s, true); },
         [](TStream& s) {
             // Without a stored count the reader takes the number of elements from the array it is
             // given, so the caller has to size it first; here 2 elements mean 8 bytes.
             TOUArrayOfInteger a(2);
             StreamReadIntArray(a, s, true);
             EXPECT_EQ(a, (TOUArrayOfInteger{5, 256}));
         }},
        {"IntArrayEmpty", {0, 0, 0, 0}, [](TStream& s) { StreamWriteIntArray({}, s, false); },
         [](TStream& s) {
             // Starts non-empty, so that the result shows a count of 0 clearing the array.
             TOUArrayOfInteger a{4};
             StreamReadIntArray(a, s, false);
             EXPECT_TRUE(a.empty());
         }},
        {"StrArrayCounted", {0x02, 0, 0, 0, 0x01, 0, 0, 0, 0x78, 0, 0, 0, 0},
         [](TStream& s) { StreamWriteStrArray({"x", ""}, s, false); },
         [](TStream& s) {
             TOUArrayOfString a;
             StreamReadStrArray(a, s, false);
             EXPECT_EQ(a, (TOUArrayOfString{"x", ""}));
         }},
        {"StrArrayNoCount", {0x01, 0, 0, 0, 0x79},
         [](TStream& s) { StreamWriteStrArray({"y"}, s, true); },
         [](TStream& s) {
             // The one old element supplies the length, and its text must be replaced. Only the
             // array count is left out of this form; the text inside still has its own four-byte
             // count.
             TOUArrayOfString a{"old"};
             StreamReadStrArray(a, s, true);
             EXPECT_EQ(a, (TOUArrayOfString{"y"}));
         }},
    };
}

TEST(StateStream, EncodingsWriteExactBytesAndReadBack)
{
    for (const EncodingCase& c : EncodingCases()) {
        // The cases share the assertions below, so the trace is what tells which one failed.
        SCOPED_TRACE(c.name);
        TMemoryStream out;
        c.write(out);
        EXPECT_EQ(out.Bytes(), c.bytes);

        // A trailing byte shows that the reader takes exactly its own bytes.
        Bytes withTail = c.bytes;
        withTail.push_back(0xEE);
        TMemoryStream in(withTail);
        c.readAndCheck(in);
        // For "ab" the stream holds 7 bytes and the position must be 6. A reader that took more
        // would shift the values stored after it in a longer record.
        EXPECT_EQ(in.Position(), static_cast<int64_t>(c.bytes.size()));
    }
}

TEST(StateStream, AnyNonZeroByteReadsAsTrue)
{
    // 0x02 and 0x80 have the lowest bit clear and differ from 1, so neither a test of that bit nor
    // a comparison with 1 would pass.
    for (uint8_t b : {uint8_t{0x01}, uint8_t{0x02}, uint8_t{0x80}, uint8_t{0xFF}}) {
        TMemoryStream s(Bytes{b});
        bool v = false;
        StreamReadBool(s, v);
        // The cast makes a failure print the number; a uint8_t would be streamed as a character.
        EXPECT_TRUE(v) << int(b);
    }
}

// The RW helpers take a flag, true to write and false to read, so one sequence of calls can
// describe a record in both directions. The order of calls is the format: nothing in the bytes
// marks which field comes next.
TEST(StateStream, RWHelpersWriteThenReadTheSameRecord)
{
    int32_t i = -7;
    double d = 0.25;
    uint8_t b = 200;
    std::string t = "Sygna\xC5\x82";
    TMemoryStream s;
    StreamRWInt(s, true, i);
    StreamRWDouble(s, true, d);
    StreamRWByte(s, true, b);
    StreamRWStr(s, true, t);
    // The fields follow each other with no padding: 4 bytes for -7, 8 for 0.25, 1 for 200 (0xC8),
    // then a count of 7 and 7 text bytes. The text count is 7 because the last letter takes two
    // bytes in UTF-8.
    EXPECT_EQ(s.Bytes(), (Bytes{0xF9, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xD0, 0x3F, 0xC8,
                                0x07, 0, 0, 0, 'S', 'y', 'g', 'n', 'a', 0xC5, 0x82}));

    // The targets start with values other than the written ones, so a read that left its variable
    // alone would be noticed.
    int32_t i2 = 0;
    double d2 = 0;
    uint8_t b2 = 0;
    std::string t2 = "x";
    // Writing left the position at the end of the record; without this step the first read would
    // find no bytes.
    s.SetPosition(0);
    StreamRWInt(s, false, i2);
    StreamRWDouble(s, false, d2);
    StreamRWByte(s, false, b2);
    StreamRWStr(s, false, t2);
    EXPECT_EQ(i2, i);
    EXPECT_EQ(d2, d);
    EXPECT_EQ(b2, b);
    EXPECT_EQ(t2, t);
    EXPECT_EQ(s.Remaining(), 0);
}

// A check helper reads a value and returns whether it equals the expected one. A mismatch is an
// ordinary false result, not an exception, and the value is consumed either way.
TEST(StateStream, CheckHelpersCompareWhatTheyRead)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<bool(TStream&)> check;
        bool expected;
    };
    // The false rows rule out looser comparisons: ignoring case, accepting a prefix, or comparing
    // only the low byte, since -2 is stored as FE FF FF FF and 254 is 0xFE.
    const Case cases[] = {
        {"StrEqual", {2, 0, 0, 0, 'o', 'k'}, [](TStream& s) { return StreamCheckStr(s, "ok"); }, true},
        {"StrCase", {2, 0, 0, 0, 'o', 'k'}, [](TStream& s) { return StreamCheckStr(s, "OK"); }, false},
        {"StrPrefix", {2, 0, 0, 0, 'o', 'k'}, [](TStream& s) { return StreamCheckStr(s, "o"); }, false},
        {"IntEqual", {0xFE, 0xFF, 0xFF, 0xFF}, [](TStream& s) { return StreamCheckInt(s, -2); }, true},
        {"IntOther", {0xFE, 0xFF, 0xFF, 0xFF}, [](TStream& s) { return StreamCheckInt(s, 254); }, false},
        {"ByteEqual", {0x10}, [](TStream& s) { return StreamCheckByte(s, 0x10); }, true},
        {"ByteOther", {0x10}, [](TStream& s) { return StreamCheckByte(s, 0x11); }, false},
    };
    for (const Case& c : cases) {
        TMemoryStream s(c.bytes);
        EXPECT_EQ(c.check(s), c.expected) << c.name;
        // Holds for the false rows too, so the caller can carry on with the next field after a
        // mismatch.
        EXPECT_EQ(s.Remaining(), 0) << c.name;
    }
}

TEST(StateStream, NonPositiveTextCountReadsAsEmptyText)
{
    // The counts are 0, -1 and the smallest int32_t. For a single text a negative count means
    // empty, unlike the array readers, which raise the read error for one.
    for (const Bytes& count : {Bytes{0, 0, 0, 0}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}, Bytes{0, 0, 0, 0x80}}) {
        Bytes bytes = count;
        bytes.push_back('x');
        TMemoryStream s(bytes);
        // A non-empty start shows that the reader really assigns the empty text.
        std::string v = "old";
        StreamReadStr(s, v);
        EXPECT_EQ(v, "");
        EXPECT_EQ(s.Position(), 4); // the following byte is not consumed
    }
}

// Reads on streams that end too early must fail with the read error, and
// counts beyond the remaining bytes must fail before the body is read.
TEST(StateStream, ShortOrCorruptStreamsRaiseReadError)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<void(TStream&)> read;
        // Tells apart the two ways to fail: a fixed-size read uses up the bytes that are there,
        // while a rejected count leaves the stream just behind the count.
        int64_t positionAfter; // where the failed read leaves the stream
    };
    // A text count of 5 with 3 bytes left stops at 4, the body untouched. Of the huge counts,
    // 0x40000000 times four bytes would wrap to 0 in 32 bits and look as if it fitted, so the size
    // check must not be done in that width. The array without a count needs 8 bytes, has 7, and
    // fails at 0 before reading any element. In the last row the first text reads well (4 + 4 + 1
    // = 9), the second count ends at 13, and only one of its two bytes is left.
    const Case cases[] = {
        {"BoolEmpty", {}, [](TStream& s) { bool v; StreamReadBool(s, v); }, 0},
        {"ByteEmpty", {}, [](TStream& s) { uint8_t v; StreamReadByte(s, v); }, 0},
        {"IntThreeBytes", {1, 2, 3}, [](TStream& s) { StreamReadIntValue(s); }, 3},
        {"SingleThreeBytes", {1, 2, 3}, [](TStream& s) { StreamReadSingleValue(s); }, 3},
        {"DoubleSevenBytes", {1, 2, 3, 4, 5, 6, 7}, [](TStream& s) { double v; StreamReadDouble(s, v); }, 7},
        {"StrCountCut", {5, 0}, [](TStream& s) { std::string v; StreamReadStr(s, v); }, 2},
        {"StrBodyShort", {5, 0, 0, 0, 'a', 'b', 'c'}, [](TStream& s) { std::string v; StreamReadStr(s, v); }, 4},
        {"StrHugeCount", {0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'},
         [](TStream& s) { std::string v; StreamReadStr(s, v); }, 4},
        {"CheckStrShort", {3, 0, 0, 0, 'a'}, [](TStream& s) { StreamCheckStr(s, "abc"); }, 4},
        {"IntArrayCountBeyond", {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0},
         [](TStream& s) { TOUArrayOfInteger a; StreamReadIntArray(a, s, false); }, 4},
        {"IntArrayHugeCount", {0xFF, 0xFF, 0xFF, 0x3F},
         [](TStream& s) { TOUArrayOfInteger a; StreamReadIntArray(a, s, false); }, 4},
        {"IntArrayNegativeCount", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0},
         [](TStream& s) { TOUArrayOfInteger a; StreamReadIntArray(a, s, false); }, 4},
        {"IntArrayNoCountShort", {1, 0, 0, 0, 2, 0, 0},
         [](TStream& s) { TOUArrayOfInteger a(2); StreamReadIntArray(a, s, true); }, 0},
        {"StrArrayHugeCount", {0x00, 0x00, 0x00, 0x40, 0, 0, 0, 0},
         [](TStream& s) { TOUArrayOfString a; StreamReadStrArray(a, s, false); }, 4},
        {"StrArrayNegativeCount", {0xFE, 0xFF, 0xFF, 0xFF},
         [](TStream& s) { TOUArrayOfString a; StreamReadStrArray(a, s, false); }, 4},
        {"StrArraySecondTextShort", {2, 0, 0, 0, 1, 0, 0, 0, 'a', 2, 0, 0, 0, 'b'},
         [](TStream& s) { TOUArrayOfString a; StreamReadStrArray(a, s, false); }, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMemoryStream s(c.bytes);
        try {
            c.read(s);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const EReadError& e) {
            EXPECT_STREQ(e.what(), "Stream read error");
        }
        EXPECT_EQ(s.Position(), c.positionAfter);
    }
}

// Shows what the caller's variable holds after the exception. The two text readers differ here:
// StreamReadStr leaves the old text, StreamReadStrNew leaves it empty, so they can't be swapped
// where a caller catches the error and goes on.
TEST(StateStream, FailedReadsKeepOrEmptyTheVariable)
{
    const Bytes shortText{4, 0, 0, 0, 'a'};
    {
        TMemoryStream s(shortText);
        std::string v = "kept";
        EXPECT_THROW(StreamReadStr(s, v), EReadError);
        EXPECT_EQ(v, "kept");
    }
    {
        TMemoryStream s(shortText);
        std::string v = "lost";
        EXPECT_THROW(StreamReadStrNew(s, v), EReadError);
        EXPECT_EQ(v, "");
    }
    {
        // The count of 3 needs 12 bytes and 4 are left, so the read fails before the array is
        // resized.
        TMemoryStream s(Bytes{3, 0, 0, 0, 1, 0, 0, 0});
        TOUArrayOfInteger a{7, 8};
        EXPECT_THROW(StreamReadIntArray(a, s, false), EReadError);
        EXPECT_EQ(a, (TOUArrayOfInteger{7, 8}));
    }
    {
        // Here the failure comes late: the first text "a" is read, then the second claims 9 bytes
        // with none left. The array must still hold only "p", so elements read before the error
        // may not show up in the caller's array.
        TMemoryStream s(Bytes{2, 0, 0, 0, 1, 0, 0, 0, 'a', 9, 0, 0, 0});
        TOUArrayOfString a{"p"};
        EXPECT_THROW(StreamReadStrArray(a, s, false), EReadError);
        EXPECT_EQ(a, (TOUArrayOfString{"p"}));
    }
}

TEST(StateStream, IntArrayWithoutCountReadsExactlyItsLength)
{
    // Sixteen bytes are offered and three elements need twelve. Four must stay unread, even though
    // they would make up one more valid integer.
    Bytes bytes;
    for (int i = 0; i < 16; ++i)
        bytes.push_back(static_cast<uint8_t>(i));
    TMemoryStream s(bytes);
    TOUArrayOfInteger a(3);
    StreamReadIntArray(a, s, true);
    EXPECT_EQ(s.Position(), 12);
    // The bytes count up from 0, so each element shows where it came from: bytes 4 to 7 give
    // 0x07060504.
    EXPECT_EQ(a, (TOUArrayOfInteger{0x03020100, 0x07060504, 0x0B0A0908}));
}

// A stream that takes no bytes, like a full disk.
class RefusingStream : public TMemoryStream {
public:
    // Reports zero bytes stored instead of throwing, so the write helpers have to compare the
    // returned count with the size they asked for; otherwise the data would be lost silently.
    int64_t Write(const void*, int64_t) override { return 0; }
};

TEST(StateStream, WritesThatCannotStoreRaiseWriteError)
{
    // The integer array has an element because without a count an empty one would have nothing to
    // write. The empty text array still fails, as its count of 0 takes four bytes.
    const std::function<void(TStream&)> writes[] = {
        [](TStream& s) { StreamWriteBool(s, true); },
        [](TStream& s) { StreamWriteInt(s, 1); },
        [](TStream& s) { StreamWriteDouble(s, 1); },
        [](TStream& s) { StreamWriteStr(s, "a"); },
        [](TStream& s) { StreamWriteIntArray({1}, s, true); },
        [](TStream& s) { StreamWriteStrArray({}, s, false); },
    };
    for (const auto& write : writes) {
        RefusingStream s;
        try {
            write(s);
            ADD_FAILURE() << "no error";
        } catch (const EWriteError& e) {
            EXPECT_STREQ(e.what(), "Stream write error");
        }
    }
}

// ---- Message buffer ----

struct BufWriteCase {
    const char* name;
    // Receives the buffer and the position by reference, since a write may grow the one and moves
    // the other.
    std::function<void(TOUArrayOfByte&, int32_t&)> write;
    Bytes bytes;
};

// Starting from an empty buffer at position 0, a write must create the space it needs, and the
// final size and position must both equal the value's length. The layout matches the stream
// format, with a two-byte word in addition.
TEST(MessageBuffer, WritesIntoEmptyBufferGiveExactBytes)
{
    const BufWriteCase cases[] = {
        {"Byte", [](TOUArrayOfByte& b, int32_t& p) { BufWriteByte(b, 0x9C, p); }, {0x9C}},
        {"Word", [](TOUArrayOfByte& b, int32_t& p) { BufWriteWord(b, 0x0302, p); }, {0x02, 0x03}},
        {"WordMax", [](TOUArrayOfByte& b, int32_t& p) { BufWriteWord(b, 0xFFFE, p); }, {0xFE, 0xFF}},
        {"IntOne", [](TOUArrayOfByte& b, int32_t& p) { BufWriteInt(b, 1, p); }, {1, 0, 0, 0}},
        {"IntMinusTwo", [](TOUArrayOfByte& b, int32_t& p) { BufWriteInt(b, -2, p); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"Single", [](TOUArrayOfByte& b, int32_t& p) { BufWriteSingle(b, -2.5f, p); }, {0, 0, 0x20, 0xC0}},
        {"BoolTrue", [](TOUArrayOfByte& b, int32_t& p) { BufWriteBool(b, true, p); }, {1}},
        {"BoolFalse", [](TOUArrayOfByte& b, int32_t& p) { BufWriteBool(b, false, p); }, {0}},
        {"StrEmpty", [](TOUArrayOfByte& b, int32_t& p) { BufWriteStr(b, "", p); }, {0, 0, 0, 0}},
        {"StrAb", [](TOUArrayOfByte& b, int32_t& p) { BufWriteStr(b, "ab", p); }, {2, 0, 0, 0, 'a', 'b'}},
        {"StrUtf8", [](TOUArrayOfByte& b, int32_t& p) { BufWriteStr(b, "\xC5\x81", p); }, {2, 0, 0, 0, 0xC5, 0x81}},
    };
    for (const BufWriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        TOUArrayOfByte buf;
        int32_t pos = 0;
        c.write(buf, pos);
        EXPECT_EQ(buf, c.bytes);
        EXPECT_EQ(pos, static_cast<int32_t>(c.bytes.size()));
    }
}

// The steps build on one another: each expected array includes what the earlier writes left
// behind, so they can't be reordered or removed singly.
TEST(MessageBuffer, SequenceAdvancesPositionAndGrowsExactly)
{
    TOUArrayOfByte buf;
    int32_t pos = 0;
    BufWriteInt(buf, 1, pos);
    EXPECT_EQ(buf, (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(pos, 4);
    BufWriteWord(buf, 0x0302, pos);
    EXPECT_EQ(buf, (Bytes{1, 0, 0, 0, 2, 3}));
    EXPECT_EQ(pos, 6);

    // Overwriting inside the buffer does not grow it.
    pos = 1;
    // Bytes 1 and 2 are replaced and the position ends at 3, not at the end of the buffer; the
    // position is a cursor, independent of the size.
    BufWriteWord(buf, 0xBBAA, pos);
    EXPECT_EQ(buf, (Bytes{1, 0xAA, 0xBB, 0, 2, 3}));
    EXPECT_EQ(pos, 3);

    // Writing past the end grows it to the value's end, the gap zero-filled.
    pos = 8;
    // The buffer has 6 bytes and the write starts at 8, so bytes 6 and 7 are the gap. The text
    // takes 4 + 1 bytes and ends at 13.
    BufWriteStr(buf, "z", pos);
    EXPECT_EQ(buf, (Bytes{1, 0xAA, 0xBB, 0, 2, 3, 0, 0, 1, 0, 0, 0, 'z'}));
    EXPECT_EQ(pos, 13);

    // A write that straddles the end grows it by what is missing only.
    pos = 11;
    // Positions 11 and 12 exist already and hold the last count byte and the "z"; 13 and 14 are
    // new, so 13 bytes become 15.
    BufWriteInt(buf, 0x44332211, pos);
    EXPECT_EQ(buf.size(), 15u);
    EXPECT_EQ(pos, 15);
    EXPECT_EQ(buf[11], 0x11);
    EXPECT_EQ(buf[14], 0x44);
}

// Any negative position marks a failed buffer. Writes then change neither the buffer nor the
// position, so a chain of writes can run to its end and be checked once. The position keeps its
// value, -7 staying -7, whereas a read turns another negative position into -1.
TEST(MessageBuffer, FailedBufferIgnoresWrites)
{
    const std::function<void(TOUArrayOfByte&, int32_t&)> writes[] = {
        [](TOUArrayOfByte& b, int32_t& p) { BufWriteByte(b, 1, p); },
        [](TOUArrayOfByte& b, int32_t& p) { BufWriteWord(b, 1, p); },
        [](TOUArrayOfByte& b, int32_t& p) { BufWriteInt(b, 1, p); },
        [](TOUArrayOfByte& b, int32_t& p) { BufWriteSingle(b, 1, p); },
        [](TOUArrayOfByte& b, int32_t& p) { BufWriteBool(b, true, p); },
        [](TOUArrayOfByte& b, int32_t& p) { BufWriteStr(b, "abc", p); },
    };
    for (int32_t start : {-1, -7}) {
        for (const auto& write : writes) {
            TOUArrayOfByte buf{5, 6};
            int32_t pos = start;
            write(buf, pos);
            EXPECT_EQ(buf, (Bytes{5, 6}));
            EXPECT_EQ(pos, start);
        }
    }
}

TEST(MessageBuffer, WriteBeyondPositionRangeFailsWithoutGrowing)
{
    TOUArrayOfByte buf;
    // The end position must fit in int32_t. Here it would be 2147483645 + 4, which is 2 above the
    // maximum; the write has to notice this before adding in 32 bits and before growing the
    // buffer.
    int32_t pos = std::numeric_limits<int32_t>::max() - 2;
    BufWriteInt(buf, 1, pos);
    EXPECT_EQ(pos, -1);
    EXPECT_TRUE(buf.empty());
    // The nearest failing case: 2147483644 + 4 is just 1 above the maximum. Even an empty text
    // needs its four count bytes, so it fails as well.
    pos = std::numeric_limits<int32_t>::max() - 3;
    BufWriteStr(buf, "", pos);
    EXPECT_EQ(pos, -1);
    EXPECT_TRUE(buf.empty());
}

TEST(MessageBuffer, ReadersDecodeExactBytesInBothForms)
{
    // One record with a value of each kind, starting at 0, 1, 3, 7, 11, 19 and 20 and ending at
    // 26. Several multi-byte values begin at odd offsets, so the readers can't rely on alignment.
    const TOUArrayOfByte buf{0x9C, 0x02, 0x03, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x20, 0xC0,
                             0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x05, 2, 0, 0, 0, 'a', 'b'};
    {
        // First the form that returns the value. The calls must stay in record order, as each one
        // starts where the previous one left the position.
        int32_t pos = 0;
        EXPECT_EQ(BufReadByte(buf, pos), 0x9C);
        EXPECT_EQ(BufReadWord(buf, pos), 0x0302);
        EXPECT_EQ(BufReadInt(buf, pos), -2);
        EXPECT_EQ(BufReadSingle(buf, pos), -2.5f);
        EXPECT_EQ(BufReadDouble(buf, pos), 1.0);
        EXPECT_TRUE(BufReadBool(buf, pos)); // 0x05: any non-zero byte
        EXPECT_EQ(BufReadStr(buf, pos), "ab");
        EXPECT_EQ(pos, static_cast<int32_t>(buf.size()));
    }
    {
        // The same record through the form that fills a variable; both forms must give equal
        // values and stop at the same end.
        int32_t pos = 0;
        uint8_t b = 0;
        uint16_t w = 0;
        int32_t i = 0;
        float f = 0;
        double d = 0;
        bool t = false;
        std::string s;
        BufReadByte(buf, pos, b);
        BufReadWord(buf, pos, w);
        BufReadInt(buf, pos, i);
        BufReadSingle(buf, pos, f);
        BufReadDouble(buf, pos, d);
        BufReadBool(buf, pos, t);
        BufReadStr(buf, pos, s);
        EXPECT_EQ(b, 0x9C);
        EXPECT_EQ(w, 0x0302);
        EXPECT_EQ(i, -2);
        EXPECT_EQ(f, -2.5f);
        EXPECT_EQ(d, 1.0);
        EXPECT_TRUE(t);
        EXPECT_EQ(s, "ab");
        EXPECT_EQ(pos, static_cast<int32_t>(buf.size()));
    }
}

// A read that does not find its bytes yields zero and fails the position.
TEST(MessageBuffer, ShortReadsYieldZeroAndFailThePosition)
{
    struct Case {
        const char* name;
        size_t size;
        int32_t pos;
        // Reduces readers of different types to one question, whether the result was zero, so that
        // a single table can hold them all.
        std::function<bool(const TOUArrayOfByte&, int32_t&)> readIsZero;
    };
    const auto byteZero = [](const TOUArrayOfByte& b, int32_t& p) { return BufReadByte(b, p) == 0; };
    const auto wordZero = [](const TOUArrayOfByte& b, int32_t& p) { return BufReadWord(b, p) == 0; };
    const auto intZero = [](const TOUArrayOfByte& b, int32_t& p) { return BufReadInt(b, p) == 0; };
    const auto singleZero = [](const TOUArrayOfByte& b, int32_t& p) { return BufReadSingle(b, p) == 0.0f; };
    const auto doubleZero = [](const TOUArrayOfByte& b, int32_t& p) { return BufReadDouble(b, p) == 0.0; };
    const auto boolFalse = [](const TOUArrayOfByte& b, int32_t& p) { return !BufReadBool(b, p); };
    // Starts at 77 because the reader has to store the zero itself; leaving the variable unchanged
    // on failure would not pass.
    const auto outIntZero = [](const TOUArrayOfByte& b, int32_t& p) {
        int32_t v = 77;
        BufReadInt(b, p, v);
        return v == 0;
    };
    // Bytes that are left over are never turned into a partial value: a word at position 4 of 5
    // yields 0, not 0xAB. At position 9 of 5 the remaining size is negative, which an unsigned
    // subtraction would turn into a huge number and accept.
    const Case cases[] = {
        {"ByteAtEnd", 3, 3, byteZero},
        {"ByteEmptyBuffer", 0, 0, byteZero},
        {"WordOneLeft", 5, 4, wordZero},
        {"IntTwoAt2Of5", 5, 2, intZero},
        {"IntPastEnd", 5, 9, intZero},
        {"SingleThreeLeft", 7, 4, singleZero},
        {"DoubleSevenLeft", 9, 2, doubleZero},
        {"BoolAtEnd", 1, 1, boolFalse},
        {"OutFormIntShort", 3, 0, outIntZero},
        {"ByteFailedPosition", 9, -1, byteZero},
        {"IntOtherNegativePosition", 9, -5, intZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TOUArrayOfByte buf(c.size, 0xAB); // non-zero bytes: a zero result is the failure
        int32_t pos = c.pos;
        EXPECT_TRUE(c.readIsZero(buf, pos));
        EXPECT_EQ(pos, -1);
        // The buffer stays failed: a following read also yields zero.
        EXPECT_EQ(BufReadByte(buf, pos), 0);
        EXPECT_EQ(pos, -1);
    }
}

TEST(MessageBuffer, TextReadFailures)
{
    struct Case {
        const char* name;
        Bytes bytes;
        int32_t pos;
    };
    // Unlike the stream reader, the buffer reader treats a negative count as a failure, not as an
    // empty text. For the count 0x7FFFFFFF, adding the 4 bytes already read would overflow
    // int32_t, so the count has to be compared with what remains.
    const Case cases[] = {
        {"CountCut", {2, 0, 0}, 0},
        {"CountFiveBodyThree", {5, 0, 0, 0, 'a', 'b', 'c'}, 0},
        {"NegativeCount", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}, 0},
        {"HugeCount", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}, 0},
        {"NegativePosition", {1, 0, 0, 0, 'a'}, -1},
        {"PositionAtEnd", {1, 0, 0, 0, 'a'}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t pos = c.pos;
        std::string s = "old";
        BufReadStr(c.bytes, pos, s);
        // The old text is cleared on failure, whereas StreamReadStr keeps it.
        EXPECT_EQ(s, "");
        EXPECT_EQ(pos, -1);
        // The first form left -1 here; without the reset the second form would fail for that
        // reason and not for the one in the table.
        pos = c.pos;
        EXPECT_EQ(BufReadStr(c.bytes, pos), "");
        EXPECT_EQ(pos, -1);
    }
}

// Writes a mixed record and reads it back in the same order. The lengths 6, 4, 1, 4, 2 and 1 add
// up to 18, which both the write and the read position must reach.
TEST(MessageBuffer, MessageRoundTripEndsAtWrittenLength)
{
    TOUArrayOfByte buf;
    int32_t pos = 0;
    BufWriteStr(buf, "E7", pos);
    BufWriteInt(buf, 123456, pos);
    BufWriteBool(buf, true, pos);
    BufWriteSingle(buf, 0.1f, pos);
    BufWriteWord(buf, 6014, pos);
    BufWriteByte(buf, 255, pos);
    // Stops the test on a mismatch, because the reads below make sense only if the buffer ends
    // exactly where the writing did.
    ASSERT_EQ(pos, static_cast<int32_t>(buf.size()));

    int32_t r = 0;
    EXPECT_EQ(BufReadStr(buf, r), "E7");
    EXPECT_EQ(BufReadInt(buf, r), 123456);
    EXPECT_TRUE(BufReadBool(buf, r));
    // Exact comparison works although 0.1 has no exact binary form: the four bytes of the float
    // are stored and restored without rounding.
    EXPECT_EQ(BufReadSingle(buf, r), 0.1f);
    EXPECT_EQ(BufReadWord(buf, r), 6014);
    EXPECT_EQ(BufReadByte(buf, r), 255);
    EXPECT_EQ(r, pos);
    // One read more than the record holds shows as the failed position.
    EXPECT_EQ(BufReadInt(buf, r), 0);
    EXPECT_EQ(r, -1);
}

} // namespace

}  // namespace state_stream_test
