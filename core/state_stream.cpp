/*
 * Converts numbers, texts and arrays to and from little-endian bytes, for a stream and for a
 * growing byte buffer. Both sides share EncodeLE and DecodeLE, and put a 32-bit count before a
 * text, but they report failure differently. The stream side raises on a bad count or a text too
 * long to write. The buffer side does not raise for missing bytes or a full buffer: it sets the
 * position to -1, and later calls with that position do nothing, so a caller can run a series of
 * calls and test the position once at the end.
 */
#include "core/state_stream.h"

#include <array>
#include <bit>
#include <cstddef>
#include <limits>
#include <utility>

namespace {

// Little-endian encoding of an unsigned value into N bytes, byte by byte.
template <std::size_t N, class U>
std::array<uint8_t, N> EncodeLE(U value)
{
    // The lowest byte comes first whatever the machine's own order: 0x01020304 becomes 04 03 02
    // 01. Signed values are cast to unsigned by the callers, so -2 goes out as FE FF FF FF.
    std::array<uint8_t, N> bytes{};
    for (std::size_t i = 0; i < N; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}

template <class U, std::size_t N>
U DecodeLE(const uint8_t* bytes)
{
    U value = 0;
    // Each byte is widened to U before the shift; left as a promoted int, it could not be shifted
    // by the 32 to 56 bits that an 8-byte value needs. The caller guarantees N readable bytes.
    for (std::size_t i = 0; i < N; ++i)
        value = static_cast<U>(value | (static_cast<U>(bytes[i]) << (8 * i)));
    return value;
}

template <std::size_t N>
void WriteBytes(TStream& stream, const std::array<uint8_t, N>& bytes)
{
    stream.WriteBuffer(bytes.data(), static_cast<int64_t>(N));
}

template <class U, std::size_t N>
U ReadLE(TStream& stream)
{
    std::array<uint8_t, N> bytes{};
    stream.ReadBuffer(bytes.data(), static_cast<int64_t>(N));
    return DecodeLE<U, N>(bytes.data());
}

// Reads a text whose count is already known to be positive; the count is
// checked against the bytes left before the text is allocated.
std::string ReadStrBody(TStream& stream, int32_t count)
{
    // A zero or negative count gives an empty text and takes nothing more from the stream.
    if (count <= 0)
        return {};
    // Keeps a damaged count from asking for up to 2 GB of memory before the read fails.
    if (count > stream.Remaining())
        throw EReadError();
    std::string text(static_cast<std::size_t>(count), '\0');
    stream.ReadBuffer(text.data(), count);
    return text;
}

// Element count of an array: read it, or take the present length.
int64_t ReadArrayCount(TStream& stream, bool noCount, std::size_t presentLength,
                       int64_t minElementSize)
{
    // With noCount the stream holds no count, so the caller must have sized its array to the
    // expected length beforehand.
    const int64_t count = noCount ? static_cast<int64_t>(presentLength)
                                  : static_cast<int64_t>(StreamReadIntValue(stream));
    // The product is taken in 64 bits, so a large count cannot wrap past the test. A count of 3
    // with 4-byte elements and 10 bytes left raises, as 12 > 10.
    if (count < 0 || count * minElementSize > stream.Remaining())
        throw EReadError();
    return count;
}

// Positions and text counts are 32-bit signed values, so this bounds both.
constexpr int64_t kMaxPosition = std::numeric_limits<int32_t>::max();

// Makes room for n bytes at the position and advances it; nullptr (and the
// position failed or left failed) when the buffer cannot take the write.
uint8_t* BufPlace(TOUArrayOfByte& buffer, int32_t& position, int64_t n)
{
    // A failed position stays failed, so nothing is written after a gap in the message.
    if (position < 0)
        return nullptr;
    // Summed in 64 bits so that passing the limit is seen and not wrapped.
    const int64_t end = static_cast<int64_t>(position) + n;
    if (end > kMaxPosition) {
        position = -1;
        return nullptr;
    }
    // The buffer grows but is not cut: a write inside it overwrites, and one starting past the end
    // leaves zeros between. With 10 bytes, position 8 and n 4 it grows to 12 and the position
    // becomes 12. Growing may move the storage, so a pointer from an earlier call must not be
    // kept.
    if (static_cast<int64_t>(buffer.size()) < end)
        buffer.resize(static_cast<std::size_t>(end));
    uint8_t* at = buffer.data() + position;
    position = static_cast<int32_t>(end);
    return at;
}

// The n bytes at the position, advancing it; nullptr and position -1 when
// they are not there.
const uint8_t* BufTake(const TOUArrayOfByte& buffer, int32_t& position, int64_t n)
{
    // A position beyond the end makes the difference negative and fails as well. n must not be
    // negative, since that would pass the test and move the position back.
    if (position < 0 || static_cast<int64_t>(buffer.size()) - position < n ||
        static_cast<int64_t>(position) + n > kMaxPosition) {
        position = -1;
        return nullptr;
    }
    const uint8_t* at = buffer.data() + position;
    position = static_cast<int32_t>(position + n);
    return at;
}

template <std::size_t N>
void BufPut(TOUArrayOfByte& buffer, int32_t& position, const std::array<uint8_t, N>& bytes)
{
    if (uint8_t* at = BufPlace(buffer, position, static_cast<int64_t>(N)))
        for (std::size_t i = 0; i < N; ++i)
            at[i] = bytes[i];
}

template <class U, std::size_t N>
U BufGet(const TOUArrayOfByte& buffer, int32_t& position)
{
    const uint8_t* at = BufTake(buffer, position, static_cast<int64_t>(N));
    // A failed read gives 0, the same as a stored 0; the position of -1 is what tells them apart.
    return at ? DecodeLE<U, N>(at) : U{0};
}

} // namespace

// ---- State stream ----

void StreamWriteBool(TStream& stream, bool value)
{
    StreamWriteByte(stream, value ? 1 : 0);
}

void StreamWriteByte(TStream& stream, uint8_t value)
{
    WriteBytes(stream, std::array<uint8_t, 1>{value});
}

void StreamWriteInt(TStream& stream, int32_t value)
{
    WriteBytes(stream, EncodeLE<4>(static_cast<uint32_t>(value)));
}

void StreamWriteSingle(TStream& stream, float value)
{
    // The bits are copied, not the value converted: 1.0f is 0x3F800000 and goes out as 00 00 80
    // 3F.
    WriteBytes(stream, EncodeLE<4>(std::bit_cast<uint32_t>(value)));
}

void StreamWriteDouble(TStream& stream, double value)
{
    WriteBytes(stream, EncodeLE<8>(std::bit_cast<uint64_t>(value)));
}

void StreamWriteStr(TStream& stream, const std::string& value)
{
    if (value.size() > static_cast<std::size_t>(kMaxPosition))
        throw EWriteError(); // the count would not fit its 32 bits
    // An empty text still writes its count of 0, which the reader needs to stay in step.
    StreamWriteInt(stream, static_cast<int32_t>(value.size()));
    stream.WriteBuffer(value.data(), static_cast<int64_t>(value.size()));
}

void StreamReadBool(TStream& stream, bool& value)
{
    // Any non-zero byte reads as true, though the writer stores 1.
    value = ReadLE<uint8_t, 1>(stream) != 0;
}

void StreamReadByte(TStream& stream, uint8_t& value)
{
    value = ReadLE<uint8_t, 1>(stream);
}

void StreamReadInt(TStream& stream, int32_t& value)
{
    value = StreamReadIntValue(stream);
}

int32_t StreamReadIntValue(TStream& stream)
{
    return static_cast<int32_t>(ReadLE<uint32_t, 4>(stream));
}

void StreamReadSingle(TStream& stream, float& value)
{
    value = StreamReadSingleValue(stream);
}

float StreamReadSingleValue(TStream& stream)
{
    return std::bit_cast<float>(ReadLE<uint32_t, 4>(stream));
}

void StreamReadDouble(TStream& stream, double& value)
{
    value = std::bit_cast<double>(ReadLE<uint64_t, 8>(stream));
}

void StreamReadStr(TStream& stream, std::string& value)
{
    const int32_t count = StreamReadIntValue(stream);
    // The body is read in full before the assignment, so a raise leaves the old value in place.
    value = ReadStrBody(stream, count);
}

void StreamReadStrNew(TStream& stream, std::string& value)
{
    // Cleared first, so here a failed read leaves an empty text and not the old one.
    value.clear();
    StreamReadStr(stream, value);
}

bool StreamCheckStr(TStream& stream, const std::string& expected)
{
    std::string text;
    // The text is consumed whether or not it matches, so after a mismatch the stream stands behind
    // it.
    StreamReadStr(stream, text);
    return text == expected;
}

bool StreamCheckInt(TStream& stream, int32_t expected)
{
    // Takes four bytes from the stream even when the values differ.
    return StreamReadIntValue(stream) == expected;
}

bool StreamCheckByte(TStream& stream, uint8_t expected)
{
    uint8_t b = 0;
    StreamReadByte(stream, b);
    return b == expected;
}

void StreamRWInt(TStream& stream, bool write, int32_t& value)
{
    // One call serves saving and loading, so a record's field order is written down once. Writing
    // leaves the value unchanged.
    if (write)
        StreamWriteInt(stream, value);
    else
        StreamReadInt(stream, value);
}

void StreamRWDouble(TStream& stream, bool write, double& value)
{
    if (write)
        StreamWriteDouble(stream, value);
    else
        StreamReadDouble(stream, value);
}

void StreamRWByte(TStream& stream, bool write, uint8_t& value)
{
    if (write)
        StreamWriteByte(stream, value);
    else
        StreamReadByte(stream, value);
}

void StreamRWStr(TStream& stream, bool write, std::string& value)
{
    if (write)
        StreamWriteStr(stream, value);
    else
        StreamReadStr(stream, value);
}

void StreamWriteIntArray(const TOUArrayOfInteger& values, TStream& stream, bool noCount)
{
    if (!noCount)
        StreamWriteInt(stream, static_cast<int32_t>(values.size()));
    // Gathered first so that the stream gets one write for the whole array and not one per
    // element.
    TOUArrayOfByte bytes;
    bytes.reserve(values.size() * 4);
    for (int32_t v : values)
        for (uint8_t b : EncodeLE<4>(static_cast<uint32_t>(v)))
            bytes.push_back(b);
    stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void StreamReadIntArray(TOUArrayOfInteger& values, TStream& stream, bool noCount)
{
    const int64_t count = ReadArrayCount(stream, noCount, values.size(), 4);
    TOUArrayOfByte bytes(static_cast<std::size_t>(count * 4));
    stream.ReadBuffer(bytes.data(), count * 4);
    // Filled aside and moved in at the end, so values keeps its old content when the count or the
    // read raises.
    TOUArrayOfInteger result(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<int32_t>(DecodeLE<uint32_t, 4>(bytes.data() + 4 * i));
    values = std::move(result);
}

void StreamWriteStrArray(const TOUArrayOfString& values, TStream& stream, bool noCount)
{
    if (!noCount)
        StreamWriteInt(stream, static_cast<int32_t>(values.size()));
    for (const std::string& s : values)
        StreamWriteStr(stream, s);
}

void StreamReadStrArray(TOUArrayOfString& values, TStream& stream, bool noCount)
{
    // Every text takes at least its four count bytes.
    const int64_t count = ReadArrayCount(stream, noCount, values.size(), 4);
    // Built apart from values, so a raise in the middle of the list does not leave it half
    // replaced.
    TOUArrayOfString result(static_cast<std::size_t>(count));
    for (std::string& s : result)
        StreamReadStr(stream, s);
    values = std::move(result);
}

// ---- Message buffer ----

void BufWriteByte(TOUArrayOfByte& buffer, uint8_t value, int32_t& position)
{
    BufPut(buffer, position, std::array<uint8_t, 1>{value});
}

void BufWriteWord(TOUArrayOfByte& buffer, uint16_t value, int32_t& position)
{
    BufPut(buffer, position, EncodeLE<2>(value));
}

void BufWriteInt(TOUArrayOfByte& buffer, int32_t value, int32_t& position)
{
    BufPut(buffer, position, EncodeLE<4>(static_cast<uint32_t>(value)));
}

void BufWriteSingle(TOUArrayOfByte& buffer, float value, int32_t& position)
{
    BufPut(buffer, position, EncodeLE<4>(std::bit_cast<uint32_t>(value)));
}

void BufWriteBool(TOUArrayOfByte& buffer, bool value, int32_t& position)
{
    // The position is the last argument when writing, but the second when reading.
    BufWriteByte(buffer, value ? 1 : 0, position);
}

void BufWriteStr(TOUArrayOfByte& buffer, const std::string& value, int32_t& position)
{
    const int64_t n = static_cast<int64_t>(value.size());
    // Count and text are reserved in one step, so a text that does not fit leaves no lone count
    // behind. Passing the position limit also rules out a length too big for the 32-bit count.
    uint8_t* at = BufPlace(buffer, position, 4 + n);
    if (!at)
        return;
    const auto count = EncodeLE<4>(static_cast<uint32_t>(n));
    for (std::size_t i = 0; i < 4; ++i)
        at[i] = count[i];
    for (std::size_t i = 0; i < value.size(); ++i)
        at[4 + i] = static_cast<uint8_t>(value[i]);
}

uint8_t BufReadByte(const TOUArrayOfByte& buffer, int32_t& position)
{
    return BufGet<uint8_t, 1>(buffer, position);
}

void BufReadByte(const TOUArrayOfByte& buffer, int32_t& position, uint8_t& value)
{
    // On failure this stores 0 over the old value; the other overloads that fill a number or a
    // bool do likewise.
    value = BufReadByte(buffer, position);
}

uint16_t BufReadWord(const TOUArrayOfByte& buffer, int32_t& position)
{
    return BufGet<uint16_t, 2>(buffer, position);
}

void BufReadWord(const TOUArrayOfByte& buffer, int32_t& position, uint16_t& value)
{
    value = BufReadWord(buffer, position);
}

int32_t BufReadInt(const TOUArrayOfByte& buffer, int32_t& position)
{
    return static_cast<int32_t>(BufGet<uint32_t, 4>(buffer, position));
}

void BufReadInt(const TOUArrayOfByte& buffer, int32_t& position, int32_t& value)
{
    value = BufReadInt(buffer, position);
}

float BufReadSingle(const TOUArrayOfByte& buffer, int32_t& position)
{
    return std::bit_cast<float>(BufGet<uint32_t, 4>(buffer, position));
}

void BufReadSingle(const TOUArrayOfByte& buffer, int32_t& position, float& value)
{
    value = BufReadSingle(buffer, position);
}

double BufReadDouble(const TOUArrayOfByte& buffer, int32_t& position)
{
    return std::bit_cast<double>(BufGet<uint64_t, 8>(buffer, position));
}

void BufReadDouble(const TOUArrayOfByte& buffer, int32_t& position, double& value)
{
    value = BufReadDouble(buffer, position);
}

bool BufReadBool(const TOUArrayOfByte& buffer, int32_t& position)
{
    // A failed read comes back as 0 and so as false.
    return BufReadByte(buffer, position) != 0;
}

void BufReadBool(const TOUArrayOfByte& buffer, int32_t& position, bool& value)
{
    value = BufReadBool(buffer, position);
}

std::string BufReadStr(const TOUArrayOfByte& buffer, int32_t& position)
{
    std::string text;
    BufReadStr(buffer, position, text);
    return text;
}

void BufReadStr(const TOUArrayOfByte& buffer, int32_t& position, std::string& value)
{
    // Emptied first, so each early return below leaves an empty text.
    value.clear();
    const uint8_t* countAt = BufTake(buffer, position, 4);
    if (!countAt)
        return;
    const auto count = static_cast<int32_t>(DecodeLE<uint32_t, 4>(countAt));
    // Refused here because BufTake would accept a negative length and step the position backwards.
    if (count < 0) {
        position = -1;
        return;
    }
    // For 02 00 00 00 61 62 read from 0, the position goes to 4 and then 6, giving "ab". With a
    // count larger than the bytes left, it becomes -1 and the text stays empty.
    if (const uint8_t* at = BufTake(buffer, position, count))
        value.assign(reinterpret_cast<const char*>(at), static_cast<std::size_t>(count));
}
