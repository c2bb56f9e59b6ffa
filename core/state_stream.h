#pragma once
// Binary encodings of saved states and network payloads.
//
// Both encodings are little-endian and byte-packed with no tags: bytes,
// Booleans as one byte (any non-zero byte reads as true), 32-bit signed
// integers, 4-byte and 8-byte IEEE reals, texts as a signed 32-bit byte count
// followed by the bytes, arrays as a 32-bit count followed by the elements.
//
// State stream: reads and writes happen at the stream's position; a read that
// does not find its bytes throws EReadError, a write that cannot store them
// EWriteError. Counts read from the stream are checked against the bytes that
// remain before anything is allocated.
//
// Message buffer: a byte array with a position kept by the caller. A negative
// position marks the buffer failed (a read that did not find its bytes sets
// it to -1); a failed buffer reads as zero / false / empty text and ignores
// writes. No buffer operation throws.

#include <cstdint>
#include <string>

#include "core/stream.h"
#include "core/types.h"

// ---- State stream: a record read whole or not at all ----

// Reads a model's record through Czytaj (a model's own reader that may stop
// part way: answering false or raising). Before it the model's record is
// written to memory; when Czytaj refuses or raises, that record is read back
// through Czytaj first, so that the model is left as it was, and the answer
// or the exception passes on.
template <typename TModel, typename TCzytaj>
bool StreamReadWholeOrNothing(TModel& Model, TStream& Stream, TCzytaj&& Czytaj)
{
    TMemoryStream kept;
    Model.ZapisStanu(kept);
    const auto restore = [&] {
        kept.SetPosition(0);
        Czytaj(kept);
    };
    try {
        if (Czytaj(Stream)) return true;
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return false;
}

// ---- State stream: writing ----

void StreamWriteBool(TStream& stream, bool value);
void StreamWriteByte(TStream& stream, uint8_t value);
void StreamWriteInt(TStream& stream, int32_t value);
void StreamWriteSingle(TStream& stream, float value);
void StreamWriteDouble(TStream& stream, double value);
// The byte count, then the bytes as they are.
void StreamWriteStr(TStream& stream, const std::string& value);

// ---- State stream: reading ----

void StreamReadBool(TStream& stream, bool& value);
void StreamReadByte(TStream& stream, uint8_t& value);
void StreamReadInt(TStream& stream, int32_t& value);
int32_t StreamReadIntValue(TStream& stream);
void StreamReadSingle(TStream& stream, float& value);
float StreamReadSingleValue(TStream& stream);
void StreamReadDouble(TStream& stream, double& value);
// A count of 0 or less gives the empty text; a count beyond the bytes that
// remain throws EReadError and leaves value as it was.
void StreamReadStr(TStream& stream, std::string& value);
// As StreamReadStr, but value is emptied first (so it is empty after a failure).
void StreamReadStrNew(TStream& stream, std::string& value);

// Read a value and tell whether it equals the expected one.
bool StreamCheckStr(TStream& stream, const std::string& expected);
bool StreamCheckInt(TStream& stream, int32_t expected);
bool StreamCheckByte(TStream& stream, uint8_t expected);

// Write the variable when write is true, else read into it, so that the save
// and the load of a record share one routine.
void StreamRWInt(TStream& stream, bool write, int32_t& value);
void StreamRWDouble(TStream& stream, bool write, double& value);
void StreamRWByte(TStream& stream, bool write, uint8_t& value);
void StreamRWStr(TStream& stream, bool write, std::string& value);

// ---- State stream: arrays ----

// The count unless noCount, then every element.
void StreamWriteIntArray(const TOUArrayOfInteger& values, TStream& stream, bool noCount);
// Without noCount reads the count and gives the array that length; with
// noCount keeps its length. Then reads that many elements. A negative count
// or one beyond the bytes that remain throws EReadError; on any failure the
// array keeps its old content.
void StreamReadIntArray(TOUArrayOfInteger& values, TStream& stream, bool noCount);
void StreamWriteStrArray(const TOUArrayOfString& values, TStream& stream, bool noCount);
void StreamReadStrArray(TOUArrayOfString& values, TStream& stream, bool noCount);

// ---- Message buffer: writing ----
// When the position is not negative: the buffer grows (zero-filled) to the
// end of the value if it is shorter, the value is stored at the position and
// the position advances. A value whose end would lie beyond the 32-bit range
// of positions fails the buffer (-1) instead.

void BufWriteByte(TOUArrayOfByte& buffer, uint8_t value, int32_t& position);
void BufWriteWord(TOUArrayOfByte& buffer, uint16_t value, int32_t& position);
void BufWriteInt(TOUArrayOfByte& buffer, int32_t value, int32_t& position);
void BufWriteSingle(TOUArrayOfByte& buffer, float value, int32_t& position);
void BufWriteBool(TOUArrayOfByte& buffer, bool value, int32_t& position);
void BufWriteStr(TOUArrayOfByte& buffer, const std::string& value, int32_t& position);

// ---- Message buffer: reading ----
// Each reader exists as a function and as a procedure with an out parameter.
// A read at a negative position or without enough bytes sets the position to
// -1 and yields 0, 0.0, false or the empty text.

uint8_t BufReadByte(const TOUArrayOfByte& buffer, int32_t& position);
void BufReadByte(const TOUArrayOfByte& buffer, int32_t& position, uint8_t& value);
uint16_t BufReadWord(const TOUArrayOfByte& buffer, int32_t& position);
void BufReadWord(const TOUArrayOfByte& buffer, int32_t& position, uint16_t& value);
int32_t BufReadInt(const TOUArrayOfByte& buffer, int32_t& position);
void BufReadInt(const TOUArrayOfByte& buffer, int32_t& position, int32_t& value);
float BufReadSingle(const TOUArrayOfByte& buffer, int32_t& position);
void BufReadSingle(const TOUArrayOfByte& buffer, int32_t& position, float& value);
double BufReadDouble(const TOUArrayOfByte& buffer, int32_t& position);
void BufReadDouble(const TOUArrayOfByte& buffer, int32_t& position, double& value);
bool BufReadBool(const TOUArrayOfByte& buffer, int32_t& position);
void BufReadBool(const TOUArrayOfByte& buffer, int32_t& position, bool& value);
// The text is emptied first; the position fails when the count is missing,
// negative, or more than the bytes that follow it.
std::string BufReadStr(const TOUArrayOfByte& buffer, int32_t& position);
void BufReadStr(const TOUArrayOfByte& buffer, int32_t& position, std::string& value);
