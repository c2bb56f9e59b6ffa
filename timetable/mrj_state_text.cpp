// The timetable's state record as text lines, for a state shared through a
// text file: a header line, then the bytes of the record (ZapisStanu) as
// hexadecimal digits over any number of lines.

#include <cctype>

#include "core/stream.h"
#include "timetable/mrj.h"

namespace {

constexpr const char* kNaglowekStanuTekst = "stanrj 1";
constexpr std::size_t kBajtowWLinii = 32;

int CyfraSzesnastkowa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char m = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (m >= 'a' && m <= 'f') return m - 'a' + 10;
    return -1;
}

}  // namespace

void TMRJ::ZapiszStanTekst(TOUArrayOfString& Lines, bool WithTimetable) const
{
    TMemoryStream s;
    ZapisStanu(s, WithTimetable);
    static const char* const kCyfry = "0123456789abcdef";
    Lines = {kNaglowekStanuTekst};
    const std::vector<uint8_t>& b = s.Bytes();
    for (std::size_t i = 0; i < b.size(); i += kBajtowWLinii) {
        std::string l;
        for (std::size_t j = i; j < b.size() && j < i + kBajtowWLinii; ++j) {
            l += kCyfry[b[j] >> 4];
            l += kCyfry[b[j] & 15];
        }
        Lines.push_back(std::move(l));
    }
}

bool TMRJ::OdczytStanu(const TOUArrayOfString& Lines, bool WithTimetable)
{
    if (Lines.empty() || Lines[0] != kNaglowekStanuTekst) return false;
    std::vector<uint8_t> b;
    int starsza = -1;
    for (std::size_t i = 1; i < Lines.size(); ++i) {
        for (const char c : Lines[i]) {
            if (c == ' ' || c == '\t' || c == '\r') continue;
            const int v = CyfraSzesnastkowa(c);
            if (v < 0) return false;
            if (starsza < 0) {
                starsza = v;
                continue;
            }
            b.push_back(static_cast<uint8_t>(starsza * 16 + v));
            starsza = -1;
        }
    }
    if (starsza >= 0) return false;
    // The record must fill the text exactly: a longer text is not a record.
    TMemoryStream s(b);
    TMRJ kopia = *this;
    if (!kopia.OdczytStanu(s, WithTimetable) || s.Position() != s.Size()) return false;
    *this = std::move(kopia);
    return true;
}
