/*
 * Folds, compares, sorts, cuts, splits and re-encodes byte strings whose Polish letters may be
 * UTF-8 or single bytes. One letter table feeds the byte maps and the UTF-8 index, which the
 * compiler builds as constants, so the functions share no changing state and need no order of
 * calls. Folding and case mapping first ask ContainsPolishChars which encoding a text uses, and
 * one UTF-8 Polish letter anywhere decides for the whole text. Lower-casing keeps the byte length,
 * and the bracket functions lean on this: they search a folded copy and cut the original at the
 * same position. The UTF-8 checks and excerpts instead decode by code point through ZnakUTF8.
 */
#include "core/text_pl.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>

#include "core/utils.h"

namespace {

// One Polish letter in its encodings. The first nine entries are the small
// letters, the next nine their capitals in the same order.
struct TPolishLetter {
    // Both ż and ź fold to "z", so folding loses information and two different names can get the
    // same folded text.
    char Ascii;
    // A small letter and its capital share this lead byte in each pair of the table. Utf8CaseTrail
    // depends on it, as it changes the trail byte alone.
    uint8_t Utf8Lead;
    uint8_t Utf8Trail;
    uint8_t Win1250;
    uint8_t Iso8859;
};

// The order carries meaning: entry i and entry i + 9 must be the small and the capital form of one
// letter, because the case mappings step between them by kSmallCount. For example "ł" is entry 3
// and "Ł" entry 12.
constexpr std::array<TPolishLetter, 18> kLetters = {{
    {'a', 0xC4, 0x85, 0xB9, 0xB1},  // ą
    {'c', 0xC4, 0x87, 0xE6, 0xE6},  // ć
    {'e', 0xC4, 0x99, 0xEA, 0xEA},  // ę
    {'l', 0xC5, 0x82, 0xB3, 0xB3},  // ł
    {'n', 0xC5, 0x84, 0xF1, 0xF1},  // ń
    {'o', 0xC3, 0xB3, 0xF3, 0xF3},  // ó
    {'s', 0xC5, 0x9B, 0x9C, 0xB6},  // ś
    {'z', 0xC5, 0xBC, 0xBF, 0xBF},  // ż
    {'z', 0xC5, 0xBA, 0x9F, 0xBC},  // ź
    {'A', 0xC4, 0x84, 0xA5, 0xA1},  // Ą
    {'C', 0xC4, 0x86, 0xC6, 0xC6},  // Ć
    {'E', 0xC4, 0x98, 0xCA, 0xCA},  // Ę
    {'L', 0xC5, 0x81, 0xA3, 0xA3},  // Ł
    {'N', 0xC5, 0x83, 0xD1, 0xD1},  // Ń
    {'O', 0xC3, 0x93, 0xD3, 0xD3},  // Ó
    {'S', 0xC5, 0x9A, 0x8C, 0xA6},  // Ś
    {'Z', 0xC5, 0xBB, 0xAF, 0xAF},  // Ż
    {'Z', 0xC5, 0xB9, 0x8F, 0xAC},  // Ź
}};
constexpr std::size_t kSmallCount = 9;

using TByteMap = std::array<uint8_t, 256>;

constexpr TByteMap IdentityMap() {
    TByteMap m{};
    for (std::size_t i = 0; i < 256; ++i) m[i] = static_cast<uint8_t>(i);
    return m;
}

// Replaces every byte From by To in the map's results: the effect of a
// replace-all step applied after the steps already in the map.
constexpr void ComposeReplace(TByteMap& m, uint8_t From, uint8_t To) {
    // The comparison is with the mapped value v, not with the index, so a byte that an earlier
    // step already turned into From is changed again here.
    for (auto& v : m)
        if (v == From) v = To;
}

// Single-byte case mapping: ASCII letters, then the Windows-1250 pairs, then
// the ISO 8859-2 pairs, one after the other.
constexpr TByteMap SingleByteCaseMap(bool ToLower) {
    TByteMap m = IdentityMap();
    // The two ASCII cases lie 32 apart, so one loop over the capitals serves both directions: 'A'
    // is 65 and 'a' is 97.
    for (int c = 'A'; c <= 'Z'; ++c) {
        if (ToLower) ComposeReplace(m, static_cast<uint8_t>(c), static_cast<uint8_t>(c + 32));
        else ComposeReplace(m, static_cast<uint8_t>(c + 32), static_cast<uint8_t>(c));
    }
    // No result of the Windows-1250 steps is a source byte of the ISO 8859-2 steps that follow, in
    // either direction, so no letter is mapped twice. Lower-casing takes 0xA5 to 0xB9 here, and
    // the next loop leaves 0xB9 alone. Check this again when a table entry changes.
    for (std::size_t i = 0; i < kSmallCount; ++i) {
        const auto& small = kLetters[i];
        const auto& cap = kLetters[i + kSmallCount];
        if (ToLower) ComposeReplace(m, cap.Win1250, small.Win1250);
        else ComposeReplace(m, small.Win1250, cap.Win1250);
    }
    for (std::size_t i = 0; i < kSmallCount; ++i) {
        const auto& small = kLetters[i];
        const auto& cap = kLetters[i + kSmallCount];
        if (ToLower) ComposeReplace(m, cap.Iso8859, small.Iso8859);
        else ComposeReplace(m, small.Iso8859, cap.Iso8859);
    }
    return m;
}

// Single-byte folding to ASCII: the Windows-1250 letters in table order, then
// the ISO 8859-2 letters.
constexpr TByteMap SingleByteAsciiMap() {
    TByteMap m = IdentityMap();
    // Where both encodings use the same byte, it stands for the same letter, as 0xB3 does for "ł".
    // The second loop therefore never contradicts the first, and results that are already ASCII
    // match none of its source bytes.
    for (const auto& l : kLetters) ComposeReplace(m, l.Win1250, static_cast<uint8_t>(l.Ascii));
    for (const auto& l : kLetters) ComposeReplace(m, l.Iso8859, static_cast<uint8_t>(l.Ascii));
    return m;
}

constexpr TByteMap kSingleLower = SingleByteCaseMap(true);
constexpr TByteMap kSingleUpper = SingleByteCaseMap(false);
constexpr TByteMap kSingleAscii = SingleByteAsciiMap();

constexpr uint8_t AsciiLower(uint8_t c) { return (c >= 'A' && c <= 'Z') ? static_cast<uint8_t>(c + 32) : c; }
constexpr uint8_t AsciiUpper(uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 32) : c; }

// Plain char may be signed, so a byte from 0x80 on could come out negative. The cast makes it fit
// for range tests and for use as a table index.
inline uint8_t Byte(const std::string& s, std::size_t i) { return static_cast<uint8_t>(s[i]); }

// Index in kLetters of the UTF-8 letter made of the two bytes, or -1.
// The lead bytes (C3 to C5) never occur as trail bytes (81 to BC), so letters
// found this way never overlap.
// Letter index by lead byte (C3 to C5) and trail byte (80 to BF).
constexpr std::array<int8_t, 3 * 64> Utf8LetterTable() {
    // Empty slots need -1 because 0 is a real index, that of "ą". The slot is (lead - 0xC3) * 64 +
    // (trail - 0x80): "ł" is C5 82, so slot 2 * 64 + 2 = 130 holds 3.
    std::array<int8_t, 3 * 64> t{};
    for (auto& v : t) v = -1;
    for (std::size_t i = 0; i < kLetters.size(); ++i)
        t[static_cast<std::size_t>(kLetters[i].Utf8Lead - 0xC3) * 64 + (kLetters[i].Utf8Trail - 0x80u)] =
            static_cast<int8_t>(i);
    return t;
}
constexpr std::array<int8_t, 3 * 64> kUtf8Letters = Utf8LetterTable();

inline int Utf8LetterAt(uint8_t lead, uint8_t trail) {
    // The range test must come before the lookup, since it keeps the computed slot within the 192
    // entries.
    if (lead < 0xC3 || lead > 0xC5 || trail < 0x80 || trail > 0xBF) return -1;
    return kUtf8Letters[static_cast<std::size_t>(lead - 0xC3) * 64 + (trail - 0x80u)];
}

// The trail byte that a UTF-8 case mapping gives the byte at i of s (which
// follows a lead byte); the byte itself when no letter ends there.
uint8_t Utf8CaseTrail(const std::string& s, std::size_t i, bool ToLower) {
    const uint8_t trail = Byte(s, i);
    // The first byte has no lead before it, and reading i - 1 would wrap around.
    if (i == 0) return trail;
    const int k = Utf8LetterAt(Byte(s, i - 1), trail);
    if (k < 0) return trail;
    const auto idx = static_cast<std::size_t>(k);
    // The partner's trail byte is enough. "Ł" (C5 81) is entry 12, so lower-casing takes the trail
    // byte of entry 3, 0x82, and gives C5 82. A letter already in the wanted case falls through
    // unchanged.
    if (ToLower && idx >= kSmallCount) return kLetters[idx - kSmallCount].Utf8Trail;
    if (!ToLower && idx < kSmallCount) return kLetters[idx + kSmallCount].Utf8Trail;
    return trail;
}

// Byte i of the lower-cased text: in a UTF-8 text only ASCII letters and the
// trail bytes of capital Polish letters change; in a single-byte text the
// single-byte map applies.
inline uint8_t LowerByteAt(const std::string& s, std::size_t i, bool utf8) {
    // These choices must match those of CaseMap byte for byte, or SameTextPLWide would disagree
    // with a comparison of two LowerCasePL results.
    const uint8_t c = Byte(s, i);
    if (!utf8) return kSingleLower[c];
    if (c < 0x80) return AsciiLower(c);
    return Utf8CaseTrail(s, i, true);
}

// Changes bytes in place in a copy and never adds or drops one, which is what lets PosTextPL
// report positions for the unfolded text. In the UTF-8 branch decisions are read from Text, not
// from the partly mapped copy.
std::string CaseMap(const std::string& Text, bool ToLower) {
    std::string r = Text;
    if (ContainsPolishChars(Text)) {
        for (std::size_t i = 0; i < r.size(); ++i) {
            const uint8_t c = Byte(Text, i);
            if (c < 0x80) r[i] = static_cast<char>(ToLower ? AsciiLower(c) : AsciiUpper(c));
            else r[i] = static_cast<char>(Utf8CaseTrail(Text, i, ToLower));
        }
    } else {
        const TByteMap& m = ToLower ? kSingleLower : kSingleUpper;
        for (auto& ch : r) ch = static_cast<char>(m[static_cast<uint8_t>(ch)]);
    }
    return r;
}

// Length of the well-formed UTF-8 multi-byte sequence starting at i, or 0.
std::size_t Utf8SequenceAt(const std::string& s, std::size_t i) {
    const uint8_t c = Byte(s, i);
    std::size_t len = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms. The caller needs
    // just the number of bytes to copy together, so no code point is built here.
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c >= 0xE0 && c <= 0xEF) len = 3;
    else if (c >= 0xF0 && c <= 0xF4) len = 4;
    else return 0;
    // A sequence cut off by the end of the text counts as none, and the loop below can then read
    // its bytes without further bounds tests.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const uint8_t t = Byte(s, i + k);
        if (t < 0x80 || t > 0xBF) return 0;
    }
    return len;
}

// The natural sort key of a name.
std::string NaturalKey(const std::string& s, bool ignoreCase) {
    // Folding comes first, so plain ASCII lower-casing is enough afterwards.
    std::string k = RemovePolishDiacritics(s);
    if (ignoreCase)
        for (auto& ch : k) ch = static_cast<char>(AsciiLower(static_cast<uint8_t>(ch)));
    auto isDigit = [&k](std::size_t i) { return i < k.size() && k[i] >= '0' && k[i] <= '9'; };
    // Only a number at the very start is padded: "2 b" becomes "002 b" and "10 a" becomes "010 a",
    // so 2 sorts before 10, while "a10" still sorts before "a2". Numbers of three or more digits
    // stay as they are. isDigit tests the bound, so an empty or one-character text is fine.
    if (isDigit(0)) {
        if (!isDigit(1)) k.insert(0, "00");
        else if (!isDigit(2)) k.insert(0, "0");
    }
    return k;
}

// End (0-based, exclusive) of a bracket value that starts at Start: the next
// "]" or "[" or the end of the text.
std::size_t BracketValueEnd(const std::string& Text, std::size_t Start) {
    const std::size_t p = Text.find_first_of("[]", Start);
    return p == std::string::npos ? Text.size() : p;
}

}  // namespace

// ---- Polish letters and comparison ----

bool ContainsPolishChars(const std::string& Text) {
    // Written as i + 1 < size because size - 1 would wrap around for an empty text.
    for (std::size_t i = 0; i + 1 < Text.size(); ++i)
        if (Utf8LetterAt(Byte(Text, i), Byte(Text, i + 1)) >= 0) return true;
    return false;
}

std::string RemovePolishDiacritics(const std::string& Text) {
    // Decided once for the whole text, since a later letter affects how earlier bytes are read.
    const bool utf8 = ContainsPolishChars(Text);
    std::string r;
    r.reserve(Text.size());
    std::size_t i = 0;
    while (i < Text.size()) {
        const uint8_t c = Byte(Text, i);
        if (c < 0x80) {
            r += static_cast<char>(c);
            ++i;
            continue;
        }
        if (i + 1 < Text.size()) {
            const int k = Utf8LetterAt(c, Byte(Text, i + 1));
            if (k >= 0) {
                r += kLetters[static_cast<std::size_t>(k)].Ascii;
                i += 2;
                continue;
            }
        }
        // In a UTF-8 text the bytes of other UTF-8 characters are kept whole;
        // only bytes outside such sequences are read as single-byte letters.
        if (utf8) {
            // Without this step the bytes of other characters would go through the single-byte
            // map. "ß" is C3 9F, and its 0x9F would turn into "z", the folded Windows-1250 "ź".
            const std::size_t len = Utf8SequenceAt(Text, i);
            if (len > 0) {
                r.append(Text, i, len);
                i += len;
                continue;
            }
        }
        // Bytes that are no Polish letter in either single-byte encoding map to themselves, so
        // they pass through unchanged.
        r += static_cast<char>(kSingleAscii[c]);
        ++i;
    }
    return r;
}

std::string LowerCasePL(const std::string& Text) { return CaseMap(Text, true); }

std::string UpperCasePL(const std::string& Text) { return CaseMap(Text, false); }

// The inline version settles texts of bytes below 0x80 itself and hands over to SameTextPLWide at
// the first pair with a higher byte. The overloads for strings and character pointers end up here.
bool SameTextPL(std::string_view A, std::string_view B) { return SameTextPLInline(A, B); }

// The caller must have checked that the lengths are equal: the loop runs over A's length and
// indexes B with it. Each text gets its own encoding test, so one may be read as UTF-8 and the
// other as single bytes.
bool SameTextPLWide(std::string_view A, std::string_view B) {
    // Compares the lower-cased bytes one by one without building the texts.
    if (A == B) return true;
    const std::string a(A);
    const std::string b(B);
    const bool utf8A = ContainsPolishChars(a);
    const bool utf8B = ContainsPolishChars(b);
    for (std::size_t k = 0; k < a.size(); ++k)
        if (LowerByteAt(a, k, utf8A) != LowerByteAt(b, k, utf8B)) return false;
    return true;
}

// The search runs on two lower-cased copies, each mapped by its own encoding. The found offset
// counts from 0 and gets 1 added, so "B" in "ab" gives 2 and 0 stays free for "not found".
int32_t PosTextPL(const std::string& Sub, const std::string& Text) {
    if (Sub.empty() || Sub.size() > Text.size()) return 0;
    const std::size_t p = LowerCasePL(Text).find(LowerCasePL(Sub));
    return p == std::string::npos ? 0 : static_cast<int32_t>(p + 1);
}

bool NaturalLess(const std::string& A, const std::string& B, bool IgnoreCase) {
    // std::string compares as unsigned bytes, a prefix first.
    return NaturalKey(A, IgnoreCase) < NaturalKey(B, IgnoreCase);
}

void SortStrNatural(TOUArrayOfString& Arr, bool IgnoreCase) {
    // A stable sort on the keys orders exactly as repeated neighbour exchanges
    // by NaturalLess would, with each key built once.
    std::vector<std::string> keys;
    // The keys must all be built before the elements are moved out of Arr below.
    keys.reserve(Arr.size());
    for (const auto& s : Arr) keys.push_back(NaturalKey(s, IgnoreCase));
    std::vector<std::size_t> order(Arr.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Indexes are sorted instead of the texts. For {"10", "2"} the keys are "010" and "002", the
    // order becomes 1, 0, and the result is {"2", "10"}. Stability matters because different texts
    // can share a key, such as "ł" and "l".
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    TOUArrayOfString sorted;
    sorted.reserve(Arr.size());
    // The order holds each index once, so no element is read again after it has been moved from.
    for (std::size_t i : order) sorted.push_back(std::move(Arr[i]));
    Arr = std::move(sorted);
}

void ReverseStrArray(TOUArrayOfString& Arr) { std::reverse(Arr.begin(), Arr.end()); }

namespace {

// The length of the well-formed UTF-8 character at i and its code point, or
// 0 when the bytes there are none.
std::size_t ZnakUTF8(const std::string& Text, std::size_t i, uint32_t& Kod) {
    // i must lie within the text. Kod is meaningful only when the result is not 0, since a refused
    // sequence may leave a partial value in it; callers therefore test the length first.
    const auto b = static_cast<uint8_t>(Text[i]);
    if (b < 0x80) {
        Kod = b;
        return 1;
    }
    std::size_t n = 0;
    // The lowest code point that needs n bytes; anything below it is an overlong form. C0 80
    // decodes to 0, which is under 0x80, and is refused at the end.
    uint32_t najmniejszy = 0;
    if ((b & 0xE0) == 0xC0) {
        n = 2;
        Kod = b & 0x1F;
        najmniejszy = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3;
        Kod = b & 0x0F;
        najmniejszy = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4;
        Kod = b & 0x07;
        najmniejszy = 0x10000;
    } else {
        return 0;
    }
    // Comparing the remaining length avoids reading past the end in the loop below.
    if (Text.size() - i < n) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<uint8_t>(Text[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: for C5 82, 5 shifted by six is 0x140, and adding 2
        // gives 0x142, "ł".
        Kod = (Kod << 6) | (c & 0x3F);
    }
    // The lead test lets F5 to F7 through, and the upper limit here turns them away.
    if (Kod < najmniejszy || Kod > 0x10FFFF || (Kod >= 0xD800 && Kod <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

bool IsValidUTF8(const std::string& Text) {
    uint32_t kod = 0;
    for (std::size_t i = 0; i < Text.size();) {
        const std::size_t n = ZnakUTF8(Text, i, kod);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool IsPrintableUTF8(const std::string& Text) {
    uint32_t kod = 0;
    for (std::size_t i = 0; i < Text.size();) {
        const std::size_t n = ZnakUTF8(Text, i, kod);
        // The length is tested first because kod says nothing after a failure. Tabs and line
        // breaks lie below 0x20, so a text with several lines is not printable in this sense; an
        // empty text is.
        if (n == 0 || kod < 0x20 || (kod >= 0x7F && kod < 0xA0)) return false;
        i += n;
    }
    return true;
}

std::string CutUTF8(const std::string& Text, std::size_t MaxBytes) {
    if (Text.size() <= MaxBytes) return Text;
    uint32_t kod = 0;
    std::size_t i = 0;
    while (i < MaxBytes) {
        // A byte that starts no valid character still advances by one, so the loop ends. Decoding
        // looks at the whole text, not just the first MaxBytes, so a character crossing the limit
        // is recognised: "ał" cut to 2 bytes gives "a".
        const std::size_t n = std::max<std::size_t>(ZnakUTF8(Text, i, kod), 1);
        if (i + n > MaxBytes) break;
        i += n;
    }
    return Text.substr(0, i);
}

std::string OutsideTextExcerpt(const std::string& Text, std::size_t MaxBytes) {
    std::string wynik;
    uint32_t kod = 0;
    for (std::size_t i = 0; i < Text.size();) {
        const std::size_t n = ZnakUTF8(Text, i, kod);
        const bool znak = n > 0 && kod >= 0x20 && !(kod >= 0x7F && kod < 0xA0);
        // A refused position moves on by one byte only. A control character from U+0080 to U+009F
        // takes two bytes and so leaves two question marks.
        const std::size_t dl = znak ? n : 1;
        // MaxBytes limits the part before the dots, so the result can be three bytes longer:
        // "abcd" with a limit of 3 gives "abc...".
        if (wynik.size() + dl > MaxBytes) return wynik + "...";
        wynik += znak ? Text.substr(i, n) : std::string("?");
        i += dl;
    }
    return wynik;
}

std::string StripUTF8BOM(const std::string& Text) {
    if (Text.size() >= 3 && Text.compare(0, 3, "\xEF\xBB\xBF") == 0) return Text.substr(3);
    return Text;
}

void StripUTF8BOMLines(TOUArrayOfString& Lines) {
    if (!Lines.empty()) Lines[0] = StripUTF8BOM(Lines[0]);
}

// ---- Cutting and padding ----

bool IsBlankText(const std::string& Text) {
    return Text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string TrimSpaces(const std::string& Text) {
    const std::size_t first = Text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // A non-space was found above, so this search cannot fail.
    const std::size_t last = Text.find_last_not_of(' ');
    return Text.substr(first, last - first + 1);
}

std::string DeleteLeft(const std::string& Text, int32_t N) {
    // The sign is tested before the cast, as a negative count would become a huge unsigned one.
    if (N <= 0) return Text;
    if (static_cast<std::size_t>(N) >= Text.size()) return {};
    return Text.substr(static_cast<std::size_t>(N));
}

std::string DeleteRight(const std::string& Text, int32_t N) {
    if (N <= 0) return Text;
    if (static_cast<std::size_t>(N) >= Text.size()) return {};
    return Text.substr(0, Text.size() - static_cast<std::size_t>(N));
}

std::string KeepLeft(const std::string& Text, int32_t N) {
    if (N <= 0) return {};
    // substr stops at the end of the text by itself, so a large N needs no test.
    return Text.substr(0, static_cast<std::size_t>(N));
}

std::string StrUpToUnderscore(const std::string& Text, bool Last) {
    // Uses the same position as StrAfterUnderscore, so with the same Last the two results joined
    // give the text back. "a_b_c" splits into "a_" and "b_c", or with Last into "a_b_" and "c";
    // without an underscore the first part is empty and the second is the whole text.
    const std::size_t p = Last ? Text.rfind('_') : Text.find('_');
    return p == std::string::npos ? std::string() : Text.substr(0, p + 1);
}

std::string StrAfterUnderscore(const std::string& Text, bool Last) {
    const std::size_t p = Last ? Text.rfind('_') : Text.find('_');
    return p == std::string::npos ? Text : Text.substr(p + 1);
}

std::string PadZeros(const std::string& Text, int32_t Width) {
    // Returning here for texts that are long enough keeps the subtraction below from wrapping.
    // Zeros go in front of whatever is there, so "-5" at width 4 becomes "00-5".
    if (Width <= 0 || Text.size() >= static_cast<std::size_t>(Width)) return Text;
    return std::string(static_cast<std::size_t>(Width) - Text.size(), '0') + Text;
}

std::string PadRightSpaces(const std::string& Text, int32_t Width, bool Utf8) {
    // The byte count is replaced by a character count on request: "łan" has 4 bytes but 3
    // characters, so width 5 adds two spaces instead of one.
    std::size_t len = Text.size();
    if (Utf8)
        len = static_cast<std::size_t>(std::count_if(Text.begin(), Text.end(), [](char ch) {
            const auto c = static_cast<uint8_t>(ch);
            return c < 0x80 || c > 0xBF;  // every byte but a continuation byte starts a character
        }));
    if (Width <= 0 || len >= static_cast<std::size_t>(Width)) return Text;
    return Text + std::string(static_cast<std::size_t>(Width) - len, ' ');
}

std::string IncludePathDelim(const std::string& Folder) {
    if (!Folder.empty() && (Folder.back() == '/' || Folder.back() == '\\')) return Folder;
    return Folder + "/";
}

std::string SlashesToBackslashes(const std::string& Path) {
    std::string r = Path;
    std::replace(r.begin(), r.end(), '/', '\\');
    return r;
}

void AppendWithSep(std::string& Var, const std::string& Sep, const std::string& Item) {
    if (!Var.empty()) Var += Sep;
    Var += Item;
}

// ---- Splitting, joining and bracket values ----

void SplitAtPos(const std::string& Text, int32_t P, int32_t K, std::string& Left, std::string& Right) {
    // The sum is made in 64 bits so that two large values cannot overflow. For "key=val" with P 3
    // and K 1 the right part starts at 4 and is "val". A start past the end gives an empty part,
    // and a negative one counts as 0.
    const int64_t start = static_cast<int64_t>(P) + K;  // 0-based start of the right part
    std::string text = Text;  // Text may be one of the outputs
    Left = KeepLeft(text, P);
    if (start >= static_cast<int64_t>(text.size())) Right.clear();
    else Right = text.substr(static_cast<std::size_t>(std::max<int64_t>(start, 0)));
}

void SplitInTwo(const std::string& Text, const std::string& Sep, std::string& Left, std::string& Right) {
    // find would report an empty Sep at position 0, so that case is turned into "not found" by
    // hand.
    const std::size_t p = Sep.empty() ? std::string::npos : Text.find(Sep);
    if (p == std::string::npos) {
        // Left is assigned before Right is cleared, so the text survives when Text is the same
        // object as Right.
        Left = Text;
        Right.clear();
        return;
    }
    std::string text = Text;  // Text may be one of the outputs
    Left = text.substr(0, p);
    Right = text.substr(p + Sep.size());
}

TOUArrayOfString SplitStr(const std::string& Text, const std::string& Sep, bool Collapse) {
    TOUArrayOfString parts;
    if (Text.empty()) return parts;
    if (Sep.empty()) {
        parts.push_back(Text);
        return parts;
    }
    std::string text = Text;
    if (Collapse) {
        // One pass may leave doubles behind, so the replacement repeats until none is found:
        // "a;;;b" becomes "a;;b", then "a;b".
        const std::string doubled = Sep + Sep;
        while (text.find(doubled) != std::string::npos) text = ReplaceAll(text, doubled, Sep);
        if (text.compare(0, Sep.size(), Sep) == 0) text.erase(0, Sep.size());
        // The length test keeps the subtraction from wrapping when the text has become shorter
        // than Sep.
        if (text.size() >= Sep.size() && text.compare(text.size() - Sep.size(), Sep.size(), Sep) == 0)
            text.erase(text.size() - Sep.size());
    }
    std::size_t start = 0;
    for (std::size_t p = text.find(Sep); p != std::string::npos; p = text.find(Sep, start)) {
        parts.push_back(text.substr(start, p - start));
        start = p + Sep.size();
    }
    // The rest after the last separator is added even when empty, so "a;" gives "a" and "". A text
    // of separators alone, once collapsed to nothing, still gives one empty part.
    parts.push_back(text.substr(start));
    return parts;
}

TOUArrayOfString SplitStrResult(const std::string& Text, const std::string& Sep, bool Collapse) {
    return SplitStr(Text, Sep, Collapse);
}

TOUArrayOfInteger SplitInts(const std::string& Text, const std::string& Sep, bool Collapse, int32_t Def) {
    TOUArrayOfInteger r;
    // An empty text has no parts and so gives an empty array, not one holding Def.
    for (const auto& part : SplitStr(Text, Sep, Collapse)) r.push_back(StrToIntDef(part, Def));
    return r;
}

std::string JoinStr(const TOUArrayOfString& Arr, const std::string& Sep, bool SkipEmpty) {
    std::string r;
    for (const auto& item : Arr) {
        if (SkipEmpty && item.empty()) continue;
        // Taking Sep out of the element keeps its content from being read as two parts later.
        // Without SkipEmpty, empty elements after the first text still add a separator: "", "a",
        // "", "b" joined with "," give "a,,b".
        AppendWithSep(r, Sep, ReplaceAll(item, Sep, ""));
    }
    return r;
}

std::string BracketValue(const std::string& Text, const std::string& Name) {
    const std::string opener = "[" + Name + "=";
    const int32_t p = PosTextPL(opener, Text);
    if (p == 0) return {};
    // Position and opener length carry over from the folded search to the original. In "x[Kod=5]"
    // the name "kod" is found at 2, so the value starts at offset 1 + 5 = 6 and is "5". An empty
    // result can mean a missing group or an empty value.
    const std::size_t start = static_cast<std::size_t>(p - 1) + opener.size();
    return Text.substr(start, BracketValueEnd(Text, start) - start);
}

void SetBracketValue(std::string& Text, const std::string& Name, const std::string& Value) {
    std::string value = Value;
    // A bracket inside the value would end it early for BracketValueEnd at the next read, so
    // brackets are removed before anything is stored.
    value.erase(std::remove_if(value.begin(), value.end(), [](char ch) { return ch == '[' || ch == ']'; }),
                value.end());
    const std::string opener = "[" + Name + "=";
    const int32_t p = PosTextPL(opener, Text);
    if (p == 0) {
        if (!value.empty()) Text += opener + value + "]";
        return;
    }
    const std::size_t start = static_cast<std::size_t>(p - 1) + opener.size();
    // Only the old value is cut out; the opener keeps the spelling it has in the text. Setting "a"
    // to "25" in "x[a=1]" erases at offset 4, leaving "x[a=]", and the insertion there gives
    // "x[a=25]".
    Text.erase(start, BracketValueEnd(Text, start) - start);
    if (!value.empty()) Text.insert(start, value);
    else Text = ReplaceAll(Text, opener + "]", "");
}

std::string SlashPart(const std::string& Text, int32_t Index) {
    // The text is split before "&slash;" is decoded, so an encoded slash never acts as the
    // divider: "a&slash;b/c" gives "a/b" for index 1 and "c" for 2. Only the first "/" divides, so
    // later ones stay in the second part.
    const std::size_t p = Text.find('/');
    // Without "&" there is no "&slash;" to replace.
    if (Text.find('&') == std::string::npos)
        return p == std::string::npos ? Text : (Index == 1 ? Text.substr(0, p) : Text.substr(p + 1));
    std::string part = Text;
    if (p != std::string::npos) part = Index == 1 ? Text.substr(0, p) : Text.substr(p + 1);
    return ReplaceAll(part, "&slash;", "/");
}

std::string ReplaceAll(const std::string& s, const std::string& From, const std::string& To) {
    // An empty From would match at every start without moving on, and the loop would not end.
    if (From.empty()) return s;
    std::string r;
    std::size_t start = 0;
    for (std::size_t p = s.find(From); p != std::string::npos; p = s.find(From, start)) {
        r.append(s, start, p - start);
        r += To;
        // The search goes on behind the match in the source, so inserted text is not searched
        // again and To may contain From. It also means "aaa" with "aa" replaced by "a" gives "aa".
        start = p + From.size();
    }
    r.append(s, start, std::string::npos);
    return r;
}

// ---- Windows-1250 ----

namespace {

// Code points of the bytes 0x80..0xFF.
constexpr uint16_t kCp1250[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

}  // namespace

std::string Cp1250ToUTF8(const std::string& Text) {
    std::string out;
    out.reserve(Text.size() + Text.size() / 2);
    for (const char ch : Text) {
        const auto b = static_cast<uint8_t>(ch);
        if (b < 0x80) {
            out += ch;
            continue;
        }
        const uint16_t cp = kCp1250[b - 0x80];
        // The table's 16-bit code points need at most three UTF-8 bytes, so two branches are
        // enough: 0xB9 is U+0105 and becomes C4 85, while 0x80 is U+20AC and becomes E2 82 AC.
        if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::string UTF8ToCp1250(const std::string& Text) {
    std::string out;
    out.reserve(Text.size());
    size_t i = 0;
    while (i < Text.size()) {
        const auto b = static_cast<uint8_t>(Text[i]);
        if (b < 0x80) {
            out += Text[i++];
            continue;
        }
        // Decode one UTF-8 character; a broken sequence takes one byte.
        size_t n = 0;
        uint32_t cp = 0;
        if ((b & 0xE0) == 0xC0) {
            n = 2;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            n = 3;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            n = 4;
            cp = b & 0x07;
        }
        // n stays 0 for a stray continuation byte or an impossible lead. The length test stops the
        // loop below from reading past the end.
        bool ok = n > 0 && i + n <= Text.size();
        for (size_t k = 1; ok && k < n; ++k) {
            const auto c = static_cast<uint8_t>(Text[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out += '?';
            // Only the lead is skipped, so the bytes after it are examined afresh: C5 followed by
            // "a" gives "?a".
            ++i;
            continue;
        }
        i += n;
        // The question mark remains when the search finds no entry. "ł", U+0142, is found at k =
        // 51 and becomes 0x80 + 51 = 0xB3.
        char byte = '?';
        for (int k = 0; k < 128; ++k) {
            if (kCp1250[k] == cp) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        }
        out += byte;
    }
    return out;
}
