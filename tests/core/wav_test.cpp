/*
 * Builds small WAV files in memory, byte by byte, and checks what LoadWAVStream makes of them. The
 * helpers nest: Fmt fills a body and hands it to Chunk, and Riff joins finished chunks behind the
 * file header, so a case can misorder, shorten or misdeclare one part and leave the others intact.
 * Two parameterised suites cover files that load and files refused with an exact message. Two
 * single tests cover the stream's start position and every possible truncation.
 */
#include "core/wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace wav_test {

namespace {

using Bytes = TOUArrayOfByte;

// RIFF numbers are little-endian, so the low byte goes first: 8000 (0x1F40) becomes 0x40, 0x1F.
void Put16(Bytes& b, uint16_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutId(Bytes& b, const std::string& id)
{
    // Neither a length nor a terminator is written, so an id must already be four characters long,
    // trailing space included, as in "fmt ".
    b.insert(b.end(), id.begin(), id.end());
}

// A chunk: id, size (the body's unless declared), body, pad byte when odd.
Bytes Chunk(const std::string& id, const Bytes& body, int64_t declared = -1)
{
    // The declared size is 64-bit so that -1 can mean "use the real size" while 0xFFFFFFFF remains
    // a value a case can declare.
    Bytes b;
    PutId(b, id);
    Put32(b, declared >= 0 ? static_cast<uint32_t>(declared) : static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    // Padding follows the real body length, not the declared one. The pad byte is not zero, so it
    // shows up in a comparison if it is ever taken for a sample.
    if (body.size() % 2 == 1)
        b.push_back(0xEE);
    return b;
}

// A "fmt " chunk of 16 + extra bytes; the extra bytes are zero.
Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, size_t extra = 0)
{
    Bytes body;
    Put16(body, tag);
    Put16(body, channels);
    Put32(body, rate);
    // Bytes per second, multiplied before dividing: 44100 * 2 * 16 / 8 = 176400. The next field is
    // the frame size, 4 bytes for the same format.
    Put32(body, rate * channels * bits / 8);
    Put16(body, static_cast<uint16_t>(channels * bits / 8));
    Put16(body, bits);
    body.resize(body.size() + extra, 0);
    return Chunk("fmt ", body);
}

// The extensible format record with the given sub-format code.
Bytes FmtExtensible(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t subFormat)
{
    // The 24 extra bytes bring the body to 40. Offsets below start with 8 for the chunk's id and
    // size; the sub-format code sits at body offset 24, low byte first, and the fields not set
    // here stay zero.
    Bytes f = Fmt(0xFFFE, channels, rate, bits, 24);
    f[8 + 16] = 22;  // cbSize
    f[8 + 24] = static_cast<uint8_t>(subFormat);
    f[8 + 25] = static_cast<uint8_t>(subFormat >> 8);
    return f;
}

Bytes Riff(const std::vector<Bytes>& chunks, const std::string& form = "WAVE")
{
    Bytes body;
    PutId(body, form);
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    PutId(b, "RIFF");
    // The size counts the form id and all chunks but not these first 8 bytes, and it is computed
    // even when a chunk inside declares a false size.
    Put32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

TWAVData Load(const Bytes& file)
{
    TMemoryStream s(file);
    return LoadWAVStream(s);
}

// Cases fill this by position, so the order of the fields must match the braces below.
struct GoodCase {
    const char* name;
    Bytes file;
    int32_t channels;
    int32_t bits;
    int32_t rate;
    Bytes samples;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of dumping the
// file's bytes.
void PrintTo(const GoodCase& c, std::ostream* os)
{
    *os << c.name;
}

class WavGoodTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(WavGoodTest, ReadsFormatAndSamples)
{
    const GoodCase& c = GetParam();
    const TWAVData w = Load(c.file);
    EXPECT_EQ(w.Channels, c.channels);
    EXPECT_EQ(w.BitsPerSample, c.bits);
    EXPECT_EQ(w.SampleRate, c.rate);
    EXPECT_EQ(w.Samples, c.samples);
}

// The 14-byte body is even, so no pad follows and the chunk takes 22 bytes.
const Bytes kList = Chunk("LIST", {'I', 'N', 'F', 'O', 'I', 'S', 'F', 'T', 2, 0, 0, 0, 'x', 0});

// A 16-bit stereo frame is 4 bytes, so the case that declares 1000 data bytes but holds 6 expects
// the first 4. Names become part of the test names and must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Files, WavGoodTest,
    ::testing::Values(
        GoodCase{"Mono8", Riff({Fmt(1, 1, 8000, 8), Chunk("data", {1, 2, 3, 4})}), 1, 8, 8000, {1, 2, 3, 4}},
        GoodCase{"Fmt18ThenListThenData",
                 Riff({Fmt(1, 1, 22050, 16, 2), kList, Chunk("data", {0x10, 0x20, 0x30, 0x40})}), 1, 16, 22050,
                 {0x10, 0x20, 0x30, 0x40}},
        GoodCase{"FmtAfterData", Riff({Chunk("data", {5, 6, 7, 8}), Fmt(1, 2, 44100, 16)}), 2, 16, 44100,
                 {5, 6, 7, 8}},
        GoodCase{"OddChunkIsPadded", Riff({Fmt(1, 1, 8000, 8), Chunk("junk", {9, 9, 9}), Chunk("data", {1, 2})}),
                 1, 8, 8000, {1, 2}},
        GoodCase{"OddDataThenChunk", Riff({Fmt(1, 1, 8000, 8), Chunk("data", {1, 2, 3}), kList}), 1, 8, 8000,
                 {1, 2, 3}},
        GoodCase{"OverstatedDataCutToWholeFrames",
                 Riff({Fmt(1, 2, 11025, 16), Chunk("data", {1, 2, 3, 4, 5, 6}, 1000)}), 2, 16, 11025,
                 {1, 2, 3, 4}},
        GoodCase{"LastDataCounts", Riff({Fmt(1, 2, 8000, 8), Chunk("data", {1, 1}), Chunk("data", {2, 2, 3, 3})}),
                 2, 8, 8000, {2, 2, 3, 3}},
        GoodCase{"ExtensiblePCM", Riff({FmtExtensible(1, 48000, 16, 1), Chunk("data", {7, 0})}), 1, 16, 48000,
                 {7, 0}},
        GoodCase{"EmptyData", Riff({Fmt(1, 1, 8000, 16), Chunk("data", {})}), 1, 16, 8000, {}},
        GoodCase{"TrailingBytesShorterThanAChunkHeader",
                 [] {
                     Bytes b = Riff({Fmt(1, 1, 8000, 8), Chunk("data", {4, 5})});
                     // These bytes lie beyond the size in the RIFF header and are too few for the
                     // 8 bytes of a chunk's id and size.
                     b.insert(b.end(), {'x', 'y', 'z'});
                     return b;
                 }(),
                 1, 8, 8000, {4, 5}}),
    [](const ::testing::TestParamInfo<GoodCase>& p) { return std::string(p.param.name); });

struct BadCase {
    const char* name;
    Bytes file;
    // Holds the text without the reader's common prefix, which the test adds.
    std::string message;
};

void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.name;
}

class WavBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(WavBadTest, IsRefusedWithItsMessage)
{
    const BadCase& c = GetParam();
    try {
        Load(c.file);
        // Reached only if nothing was thrown. An exception of another type is not caught below, so
        // GoogleTest reports it as a failure too.
        FAIL() << "loaded";
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()), "NXWaveList._LoadWAVStream: " + c.message);
    }
}

// Compared byte for byte, so the encoding of the Polish letters in this source matters.
const std::string kNoRiff = "uszkodzony plik *.wav (brak nagłówka RIFF WAVE)";

// For the extensible format the message names the sub-format (3) when there is one, and 65534,
// which is 0xFFFE, when the fmt body has only 16 bytes. The LIST chunk declaring 0xFFFFFFFF covers
// the data chunk behind it, hence the missing data message; that size is also odd, so adding its
// pad in 32 bits would wrap to 0.
INSTANTIATE_TEST_SUITE_P(
    Files, WavBadTest,
    ::testing::Values(
        BadCase{"Empty", {}, kNoRiff},
        BadCase{"ShortHeader", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A'}, kNoRiff},
        BadCase{"NotRiff", [] { Bytes b = Riff({Fmt(1, 1, 8000, 8)}); b[3] = 'X'; return b; }(), kNoRiff},
        BadCase{"NotWave", Riff({Fmt(1, 1, 8000, 8), Chunk("data", {1})}, "AVI "), kNoRiff},
        BadCase{"NoFmt", Riff({Chunk("data", {1, 2})}), "uszkodzony plik *.wav (brak bloku fmt)"},
        BadCase{"ShortFmt", Riff({Chunk("fmt ", {1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0}),
                                  Chunk("data", {1})}),
                "uszkodzony plik *.wav (za krótki blok fmt)"},
        BadCase{"NoData", Riff({Fmt(1, 1, 8000, 8), kList}), "uszkodzony plik *.wav (brak bloku data)"},
        BadCase{"ChunkSwallowsTheRest",
                Riff({Fmt(1, 1, 8000, 8), Chunk("LIST", {1, 2, 3, 4}, 0xFFFFFFFF), Chunk("data", {1, 2})}),
                "uszkodzony plik *.wav (brak bloku data)"},
        BadCase{"ThreeChannels", Riff({Fmt(1, 3, 8000, 16), Chunk("data", {1, 2, 3, 4, 5, 6})}),
                "brak obsługi plików *.wav z ChannelNumber=3"},
        BadCase{"NoChannels", Riff({Fmt(1, 0, 8000, 16), Chunk("data", {1, 2})}),
                "brak obsługi plików *.wav z ChannelNumber=0"},
        BadCase{"TwentyFourBits", Riff({Fmt(1, 1, 8000, 24), Chunk("data", {1, 2, 3})}),
                "brak obsługi plików *.wav z BitsPerSample=24"},
        BadCase{"FloatSamples", Riff({Fmt(3, 1, 8000, 32), Chunk("data", {1, 2, 3, 4})}),
                "brak obsługi plików *.wav z FormatTag=3"},
        BadCase{"ExtensibleFloat", Riff({FmtExtensible(1, 8000, 16, 3), Chunk("data", {1, 2})}),
                "brak obsługi plików *.wav z FormatTag=3"},
        BadCase{"ExtensibleWithoutSubFormat", Riff({Fmt(0xFFFE, 1, 8000, 16), Chunk("data", {1, 2})}),
                "brak obsługi plików *.wav z FormatTag=65534"},
        BadCase{"NoSampleRate", Riff({Fmt(1, 1, 0, 8), Chunk("data", {1, 2})}),
                "uszkodzony plik *.wav (SampleRate=0)"}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

TEST(WavTest, ReadsFromTheStreamPosition)
{
    const Bytes wav = Riff({Fmt(1, 1, 8000, 8), Chunk("data", {3, 4})});
    Bytes file = {'p', 'r', 'e', 'f', 'i', 'x'};
    file.insert(file.end(), wav.begin(), wav.end());
    TMemoryStream s(file);
    // Skips the six bytes of "prefix"; a reader that went back to the stream's start would find no
    // RIFF header.
    s.SetPosition(6);
    const TWAVData w = LoadWAVStream(s);
    EXPECT_EQ(w.Samples, (Bytes{3, 4}));
}

// Every cut of a valid file either loads (with no more samples than the
// cut holds) or is refused with the reader's own message; nothing else.
TEST(WavTest, EveryTruncationLoadsOrIsRefused)
{
    Bytes samples(40);
    // Values 1 to 40 are all different, so a shifted or repeated sample cannot pass unnoticed.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<uint8_t>(i + 1);
    const Bytes file = Riff({Fmt(1, 2, 8000, 16, 2), kList, Chunk("data", samples)});
    // Holds only because the data chunk is last and its 40 bytes need no pad: 12 + 26 + 22 + 8
    // puts the first sample at 68 of 108.
    const size_t dataStart = file.size() - samples.size();
    // The upper bound is inclusive, so the uncut file is tried as well.
    for (size_t len = 0; len <= file.size(); ++len) {
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(len));
        try {
            const TWAVData w = Load(cut);
            // ASSERT leaves the test on failure, which also keeps the unsigned subtraction below
            // from wrapping. A cut of 75 bytes holds 7 sample bytes and must give 4; one of
            // exactly 68 must load with none.
            ASSERT_GE(len, dataStart) << "loaded a cut without its data chunk, length " << len;
            // Whole 4-byte frames of what the cut holds.
            const size_t expected = (len - dataStart) / 4 * 4;
            EXPECT_EQ(w.Samples, Bytes(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(expected)))
                << "length " << len;
        } catch (const EORVAError& e) {
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix.
            EXPECT_EQ(std::string(e.what()).rfind("NXWaveList._LoadWAVStream: ", 0), 0u) << e.what();
            EXPECT_LT(len, dataStart) << "refused a cut that holds the data chunk, length " << len;
        }
    }
}

}  // namespace

}  // namespace wav_test
