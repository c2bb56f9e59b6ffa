#pragma once
// Polish letters and loose comparison, plus the text cutting, splitting and
// joining helpers.
//
// Texts are 8-bit strings holding UTF-8 or single-byte Polish text
// (Windows-1250 or ISO 8859-2) exactly as they were read; only Cp1250ToUTF8
// converts between encodings. Every case mapping keeps the length of a text
// in bytes, so positions found in a folded text hold in the original.
// Positions count bytes from 1 (0 = not found).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/types.h"

// ---- Polish letters and comparison ----

// True when the text holds the UTF-8 form of any of the 18 Polish letters.
bool ContainsPolishChars(const std::string& Text);

// The text with every Polish letter replaced by its ASCII letter: UTF-8 forms
// first (two bytes become one), then the single bytes of Windows-1250 and of
// ISO 8859-2. In a text that holds UTF-8 Polish letters the single-byte steps
// leave the bytes of other UTF-8 characters alone.
std::string RemovePolishDiacritics(const std::string& Text);

// Lower and upper case of ASCII and Polish letters. A text holding a UTF-8
// Polish letter is mapped as UTF-8; any other text as single bytes under
// Windows-1250 and then ISO 8859-2.
std::string LowerCasePL(const std::string& Text);
std::string UpperCasePL(const std::string& Text);

// SameTextPL of texts of equal length that hold a byte from 0x80 on.
bool SameTextPLWide(std::string_view A, std::string_view B);

// SameTextPL written out where it is called, for loops over many names (an
// attribute list's lookups). A pair of bytes below 0x80 lowers as ASCII
// whatever the encoding, and no other byte lowers to one below 0x80, so the
// first such pair that differs decides; a text of bytes below 0x80 only is
// done here.
inline bool SameTextPLInline(std::string_view A, std::string_view B)
{
    if (A.size() != B.size()) return false;
    const auto lower = [](uint8_t c) { return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c + 32) : c; };
    for (std::size_t i = 0; i < A.size(); ++i) {
        const auto a = static_cast<uint8_t>(A[i]);
        const auto b = static_cast<uint8_t>(B[i]);
        if ((a | b) >= 0x80) return SameTextPLWide(A, B);
        if (a != b && lower(a) != lower(b)) return false;
    }
    return true;
}

// Equal length in bytes and equal, or equal after LowerCasePL of both: the
// comparison of every lookup by name. 'ł' and 'l' stay different.
bool SameTextPL(std::string_view A, std::string_view B);
// The same for texts given as strings or as their characters.
inline bool SameTextPL(const std::string& A, const std::string& B)
{
    return SameTextPL(std::string_view(A), std::string_view(B));
}
inline bool SameTextPL(const char* A, const char* B)
{
    return SameTextPL(std::string_view(A), std::string_view(B));
}

// Position (from 1) of LowerCasePL(Sub) in LowerCasePL(Text); 0 when absent
// or when Sub is empty.
int32_t PosTextPL(const std::string& Sub, const std::string& Text);

// Natural order of names: Polish letters folded to ASCII, case ignored on
// request, a leading number of one or two digits padded to three, then an
// unsigned byte comparison where a prefix sorts first. '2' < '10'.
bool NaturalLess(const std::string& A, const std::string& B, bool IgnoreCase);
// Sorts ascending by NaturalLess; elements that compare equal keep their order.
void SortStrNatural(TOUArrayOfString& Arr, bool IgnoreCase);
void ReverseStrArray(TOUArrayOfString& Arr);

// Text in the Windows-1250 code page (the "ansi" encoding of our text files)
// converted to UTF-8. Bytes below 0x80 stay as they are; the five bytes that
// the code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) become the
// control characters of the same number.
std::string Cp1250ToUTF8(const std::string& Text);
// UTF-8 text converted to Windows-1250, the reverse of Cp1250ToUTF8: ASCII
// stays, every character the code page holds becomes its byte, and each
// character it lacks, as each byte that is not valid UTF-8, becomes "?".
std::string UTF8ToCp1250(const std::string& Text);

// Whether the text is well-formed UTF-8: no stray continuation byte, no
// sequence cut short, no overlong form, no surrogate and nothing above
// U+10FFFF.
bool IsValidUTF8(const std::string& Text);
// Whether the text is well-formed UTF-8 without control characters (C0,
// DEL and C1), so that it shows as it is.
bool IsPrintableUTF8(const std::string& Text);
// At most MaxBytes bytes of the text, cut before a character that would not
// fit whole; the text as it is when it fits. Bytes that are not UTF-8 count
// one each.
std::string CutUTF8(const std::string& Text, std::size_t MaxBytes);
// A text from outside as it may enter a log line: every byte that is not
// well-formed UTF-8 and every control character as "?", and a text longer
// than MaxBytes cut before a whole character with "..." appended.
std::string OutsideTextExcerpt(const std::string& Text, std::size_t MaxBytes);

// The text without a leading UTF-8 byte-order mark (EF BB BF).
std::string StripUTF8BOM(const std::string& Text);
// Removes the mark from the first line, when there is one.
void StripUTF8BOMLines(TOUArrayOfString& Lines);

// ---- Cutting and padding (counts in bytes) ----

// Without leading and trailing spaces (only ' ', not tabs).
std::string TrimSpaces(const std::string& Text);
// Whether the text holds nothing but blanks, tabs and line breaks (the empty
// text too): a name made of it names nothing.
bool IsBlankText(const std::string& Text);
// Without the first N bytes; unchanged for N <= 0, empty for N >= length.
std::string DeleteLeft(const std::string& Text, int32_t N);
// Without the last N bytes; unchanged for N <= 0, empty for N >= length.
std::string DeleteRight(const std::string& Text, int32_t N);
// The first N bytes; empty for N <= 0, the whole text for N >= length.
std::string KeepLeft(const std::string& Text, int32_t N);
// Up to and including the first "_" (with Last: the last "_"); empty when
// the text has no "_".
std::string StrUpToUnderscore(const std::string& Text, bool Last);
// After the first "_" (with Last: the last "_"); the whole text without "_".
std::string StrAfterUnderscore(const std::string& Text, bool Last);
// "0" put in front until the length reaches Width.
std::string PadZeros(const std::string& Text, int32_t Width);
// Spaces appended until the length reaches Width; with Utf8 the length
// counts UTF-8 characters (console columns), else bytes.
std::string PadRightSpaces(const std::string& Text, int32_t Width, bool Utf8);
// The folder name with a trailing path delimiter: unchanged when it ends with
// "/" or "\", otherwise "/" appended (also to an empty name).
std::string IncludePathDelim(const std::string& Folder);
// Every "/" replaced by "\".
std::string SlashesToBackslashes(const std::string& Path);
// Appends Sep when Var is not empty, then Item.
void AppendWithSep(std::string& Var, const std::string& Sep, const std::string& Item);

// ---- Splitting, joining and bracket values ----

// Left = the first P bytes; Right = the bytes from P + K + 1 (from 1) on.
void SplitAtPos(const std::string& Text, int32_t P, int32_t K, std::string& Left, std::string& Right);
// At the first exact occurrence of Sep: what comes before and after it;
// without one (or with an empty Sep): Left = the text, Right = empty.
void SplitInTwo(const std::string& Text, const std::string& Sep, std::string& Left, std::string& Right);
// The parts of the text between exact occurrences of Sep, empty parts kept;
// an empty text gives no parts. With Collapse, runs of Sep count as one and a
// leading and a trailing Sep are dropped first. An empty Sep never matches.
TOUArrayOfString SplitStr(const std::string& Text, const std::string& Sep, bool Collapse);
// The same as SplitStr.
TOUArrayOfString SplitStrResult(const std::string& Text, const std::string& Sep, bool Collapse);
// Each part of SplitStr as an integer (IsInteger conversion), Def for a part
// that does not convert.
TOUArrayOfInteger SplitInts(const std::string& Text, const std::string& Sep, bool Collapse, int32_t Def);
// The elements joined with Sep (each element loses its own occurrences of
// Sep); with SkipEmpty empty elements are passed over. Sep is added only to
// a non-empty result, so leading empty elements leave no trace.
std::string JoinStr(const TOUArrayOfString& Arr, const std::string& Sep, bool SkipEmpty);
// The value of the group "[" Name "=" value "]" (Name matched loosely, value
// up to the next "]" or "[" or the end); empty when there is no group.
std::string BracketValue(const std::string& Text, const std::string& Name);
// Sets, replaces or (with an empty value) removes that group; "[" and "]"
// are dropped from the value. A missing group is appended.
void SetBracketValue(std::string& Text, const std::string& Name, const std::string& Value);
// Every exact occurrence of From replaced by To, left to right; the text
// unchanged for an empty From.
std::string ReplaceAll(const std::string& Text, const std::string& From, const std::string& To);
// Index 1: the part before the first "/", any other index: the part after
// it; the whole text without "/". "&slash;" in the result becomes "/".
std::string SlashPart(const std::string& Text, int32_t Index);
