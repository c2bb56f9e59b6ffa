// The state-stream readers and the message-buffer readers over the same
// bytes. The first byte gives the number of operations, the next bytes pick
// them, the rest is the stream (and the buffer). Stream reads may only raise
// EReadError and keep their documented results on failure; buffer reads never
// raise and keep the position in the buffer or at -1.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "fuzz/fuzz_common.h"

namespace {

void StreamOp(uint8_t op, TStream& s)
{
    const int64_t before = s.Position();
    try {
        switch (op % 14) {
        case 0: { bool v = false; StreamReadBool(s, v); break; }
        case 1: { uint8_t v = 0; StreamReadByte(s, v); break; }
        case 2: { int32_t v = 0; StreamReadInt(s, v); break; }
        case 3: { StreamReadIntValue(s); break; }
        case 4: { StreamReadSingleValue(s); break; }
        case 5: { double v = 0; StreamReadDouble(s, v); break; }
        case 6: {
            std::string v = "kept";
            try {
                StreamReadStr(s, v);
            } catch (const EReadError&) {
                FUZZ_CHECK(v == "kept");
                throw;
            }
            break;
        }
        case 7: {
            std::string v = "old";
            try {
                StreamReadStrNew(s, v);
            } catch (const EReadError&) {
                FUZZ_CHECK(v.empty());
                throw;
            }
            break;
        }
        case 8: { StreamCheckStr(s, "abc"); break; }
        case 9: { StreamCheckInt(s, 1); StreamCheckByte(s, 1); break; }
        case 10:
        case 11: {
            TOUArrayOfInteger v{1, 2, 3};
            const TOUArrayOfInteger old = v;
            try {
                StreamReadIntArray(v, s, op % 14 == 11);
            } catch (const EReadError&) {
                FUZZ_CHECK(v == old);
                throw;
            }
            break;
        }
        case 12:
        case 13: {
            TOUArrayOfString v{"a", "b"};
            const TOUArrayOfString old = v;
            try {
                StreamReadStrArray(v, s, op % 14 == 13);
            } catch (const EReadError&) {
                FUZZ_CHECK(v == old);
                throw;
            }
            break;
        }
        }
    } catch (const EReadError&) {
        // A failed read goes back to where it began, so that the next
        // operation reads from a known place.
        s.SetPosition(before);
    }
    FUZZ_CHECK(s.Position() >= 0 && s.Position() <= s.Size());
}

void BufferOp(uint8_t op, TOUArrayOfByte& b, int32_t& pos)
{
    const auto size = static_cast<int32_t>(b.size());
    switch (op % 10) {
    case 0: FUZZ_CHECK(BufReadByte(b, pos) == 0 || pos >= 0); break;
    case 1: FUZZ_CHECK(BufReadWord(b, pos) == 0 || pos >= 0); break;
    case 2: FUZZ_CHECK(BufReadInt(b, pos) == 0 || pos >= 0); break;
    case 3: BufReadSingle(b, pos); break;
    case 4: BufReadDouble(b, pos); break;
    case 5: FUZZ_CHECK(!BufReadBool(b, pos) || pos >= 0); break;
    case 6: {
        std::string v = "old";
        BufReadStr(b, pos, v);
        FUZZ_CHECK(pos >= 0 || v.empty());
        break;
    }
    // Writes at the position a read reached (or at the failed position).
    case 7: BufWriteByte(b, op, pos); break;
    case 8: BufWriteStr(b, "xy", pos); break;
    case 9:
        // Start again from the front after a failure.
        if (pos < 0) pos = 0;
        break;
    }
    FUZZ_CHECK(pos == -1 || (pos >= 0 && pos <= static_cast<int32_t>(b.size())));
    FUZZ_CHECK(static_cast<int32_t>(b.size()) >= size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    if (Size == 0) return 0;
    const std::size_t nops = std::min<std::size_t>(Data[0] % 32, Size - 1);
    const uint8_t* ops = Data + 1;
    const uint8_t* rest = ops + nops;
    const std::size_t restSize = Size - 1 - nops;

    TMemoryStream s = FuzzStream(rest, restSize);
    for (std::size_t i = 0; i < nops; ++i) StreamOp(ops[i], s);

    TOUArrayOfByte b(rest, rest + restSize);
    int32_t pos = 0;
    for (std::size_t i = 0; i < nops; ++i) BufferOp(ops[i], b, pos);
    return 0;
}
