// The line tokenizer and the keyword-file reader. The first byte picks the
// syntax settings; the rest is the file. Every typed reader is run on every
// field. Only the tokenizer's documented refusals (EORVAError) may leave.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/text_file.h"
#include "fuzz/fuzz_common.h"

namespace {

void ReadAll(TORVATextFileLineReader& r)
{
    // Without the range check nothing may raise, inside the fields or past them.
    const int32_t n = r.Count();
    r.RaiseOutOfRangeException = false;
    for (int32_t i = 0; i <= n + 1; ++i) {
        r.Str(i);
        r.Bool(i);
        r.Int(i, 7);
        r.Color(i);
        r.Float(i, 1.5);
        r.FloatDecoded(i, 3);
        r.Point3D(i);
        r.SlashPart(i, 1);
        r.SlashPart(i, 2);
        r.Name(i);
        r.Value(i);
        r.NameValue(i);
        r.ValueBool(i);
        r.ValueInt(i);
        r.Attributes(i);
    }
    FUZZ_CHECK(r.Str(n).empty());
    // With it, a field past the last is refused.
    r.RaiseOutOfRangeException = true;
    bool refused = false;
    try {
        r.Str(n);
    } catch (const EORVAError&) {
        refused = true;
    }
    FUZZ_CHECK(refused);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    if (Size == 0) return 0;
    const uint8_t mode = Data[0];
    static const char* const kSeps[] = {"", "\t", ",", ";"};
    static const char* const kQuotes[] = {"", "'"};
    const std::string sep = kSeps[mode & 3];
    const std::string quote = kQuotes[(mode >> 2) & 1];
    const bool collapse = (mode & 8) == 0;
    ++Data;
    --Size;

    // The whole input as one line: CR and LF are refused.
    {
        TORVATextFileLineReader r;
        r.Configure(sep, quote, collapse);
        const std::string text = FuzzText(Data, Size);
        try {
            r.SplitLine(text);
            FUZZ_CHECK(text.find_first_of("\r\n") == std::string::npos);
            ReadAll(r);
        } catch (const EORVAError&) {
            FUZZ_CHECK(text.find_first_of("\r\n") != std::string::npos);
        }
    }

    // The input as a keyword file.
    TORVATextFileReader file;
    file.Configure(sep, quote, collapse);
    file.Load(FuzzLines(Data, Size));
    for (int32_t i = 0; i < file.Count() && i < 64; ++i) {
        file.Keyword(i);
        ReadAll(file.Line(i));
    }
    FUZZ_CHECK(file.Keyword(file.Count()).empty());
    try {
        file.Line(file.Count());
        FUZZ_CHECK(false);
    } catch (const EORVAError&) {
    }
    return 0;
}
