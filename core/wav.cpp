/*
 * Walks the chunks of a RIFF stream once, front to back, and returns the raw sample bytes with
 * their format. The format is judged only after the walk, so "data" may stand before "fmt ".
 * ReadFmt consumes exactly the bytes of its chunk, which keeps the walk aligned on chunk headers.
 * Refusals are thrown through Malformed and Unsupported.
 */
#include "core/wav.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace {

const std::string kErrPrefix = "NXWaveList._LoadWAVStream: ";

constexpr uint16_t kTagPCM = 1;
constexpr uint16_t kTagExtensible = 0xFFFE;

[[noreturn]] void Malformed(const std::string& what)
{
    throw EORVAError(kErrPrefix + "uszkodzony plik *.wav (" + what + ")");
}

[[noreturn]] void Unsupported(const std::string& field, int64_t value)
{
    throw EORVAError(kErrPrefix + "brak obsługi plików *.wav z " + field + "=" + std::to_string(value));
}

uint16_t U16(const uint8_t* p)
{
    // Low byte first: 0x44, 0xAC gives 0xAC44 = 44100.
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t U32(const uint8_t* p)
{
    // Widened before shifting, since a top byte of 0x80 or more would not fit a signed int after
    // the shift by 24.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct TFmt {
    uint16_t Tag = 0;
    uint16_t Channels = 0;
    uint32_t Rate = 0;
    uint16_t Bits = 0;
};

// Reads a "fmt " chunk of n bytes (n already bounded by the stream's end).
TFmt ReadFmt(TStream& stream, int64_t n)
{
    // The plain record is 16 bytes; the extensible one carries its real
    // encoding in the first two bytes of the sub-format at offset 24.
    if (n < 16)
        Malformed("za krótki blok fmt");
    std::array<uint8_t, 26> b{};
    const int64_t take = std::min<int64_t>(n, static_cast<int64_t>(b.size()));
    stream.ReadBuffer(b.data(), take);
    // Skips what the buffer cannot hold: a 40-byte chunk is read for 26 bytes and skipped for 14.
    stream.Seek(n - take, TSeekOrigin::Current);
    TFmt f;
    f.Tag = U16(&b[0]);
    f.Channels = U16(&b[2]);
    f.Rate = U32(&b[4]);
    f.Bits = U16(&b[14]);
    // A shorter extensible record keeps its tag and is then refused as an unsupported encoding.
    if (f.Tag == kTagExtensible && take >= 26)
        f.Tag = U16(&b[24]);
    return f;
}

}  // namespace

TWAVData LoadWAVStream(TStream& Stream)
{
    const int64_t end = Stream.Size();
    if (end - Stream.Position() < 12)
        Malformed("brak nagłówka RIFF WAVE");
    std::array<uint8_t, 12> head{};
    Stream.ReadBuffer(head.data(), 12);
    if (std::memcmp(&head[0], "RIFF", 4) != 0 || std::memcmp(&head[8], "WAVE", 4) != 0)
        Malformed("brak nagłówka RIFF WAVE");

    TFmt fmt;
    bool haveFmt = false;
    bool haveData = false;
    TWAVData result;
    // Fewer than 8 trailing bytes cannot hold a chunk header and are ignored.
    while (end - Stream.Position() >= 8) {
        std::array<uint8_t, 8> ch{};
        Stream.ReadBuffer(ch.data(), 8);
        const uint32_t size = U32(&ch[4]);
        // A chunk that claims 1000 bytes with 300 left is treated as 300.
        const int64_t n = std::min<int64_t>(size, end - Stream.Position());
        if (std::memcmp(&ch[0], "fmt ", 4) == 0 && !haveFmt) {
            fmt = ReadFmt(Stream, n);
            haveFmt = true;
        } else if (std::memcmp(&ch[0], "data", 4) == 0) {
            result.Samples.resize(static_cast<size_t>(n));
            Stream.ReadBuffer(result.Samples.data(), n);
            haveData = true;
        } else {
            Stream.Seek(n, TSeekOrigin::Current);
        }
        // The declared size decides about the pad byte, not n; the position test keeps a truncated
        // last chunk from seeking past the end.
        if ((size & 1) != 0 && Stream.Position() < end)
            Stream.Seek(1, TSeekOrigin::Current);
    }

    if (!haveFmt)
        Malformed("brak bloku fmt");
    if (fmt.Tag != kTagPCM)
        Unsupported("FormatTag", fmt.Tag);
    if (fmt.Channels != 1 && fmt.Channels != 2)
        Unsupported("ChannelNumber", fmt.Channels);
    if (fmt.Bits != 8 && fmt.Bits != 16)
        Unsupported("BitsPerSample", fmt.Bits);
    // The upper bound makes the conversion to int32_t below lossless.
    if (fmt.Rate == 0 || fmt.Rate > 0x7FFFFFFFu)
        Malformed("SampleRate=" + std::to_string(fmt.Rate));
    if (!haveData)
        Malformed("brak bloku data");

    result.Channels = fmt.Channels;
    result.BitsPerSample = fmt.Bits;
    result.SampleRate = static_cast<int32_t>(fmt.Rate);
    // The checks above keep this between 1 and 4, so the division is defined. For 16-bit stereo it
    // is 4, and 4003 bytes are cut to 4000.
    const size_t frame = static_cast<size_t>(fmt.Channels) * (fmt.Bits / 8);
    result.Samples.resize(result.Samples.size() / frame * frame);
    return result;
}
