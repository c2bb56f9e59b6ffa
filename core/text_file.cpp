#include "core/text_file.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "core/view.h"

namespace {

// The unit's message texts, registered on the first creation of a reader.
void RegisterTextFileTexts()
{
    static const bool registered = [] {
        RegisterText("App.FileNotFound", "Nie znaleziono pliku <fname>");
        RegisterText("App.Dbg.InvalidValue", "Niedozwolona wartość <value> dla <name>");
        RegisterText("App.Dbg.CRLFNotAllowed", "Niezakodowane znaki CR, LF niedozwolone");
        RegisterText("App.Dbg.MissingParamInLine", "Brak parametru <index> w wierszu \"<line>\"");
        RegisterText("App.Dbg.IndexOutOfRange", "Indeks <index> poza zakresem");
        return true;
    }();
    (void)registered;
}

[[noreturn]] void Refuse(const std::string& Prefix, const std::string& Key, const TOUArrayOfString& Params)
{
    throw EORVAError(Prefix + GetText(Key, Params, true));
}

const std::string kEqualEntity = "&equal;";

}  // namespace

// ---- TORVATextFileBase ----

TORVATextFileBase::TORVATextFileBase()
{
    RegisterTextFileTexts();
    Configure(" ", "\"", true, "&lf;", "&cr;", "&br;", "&tab;", "&quot;");
}

void TORVATextFileBase::Configure(const std::string& ASeparator, const std::string& AQuoteChar, bool ACollapse,
                                  const std::string& ALfEntity, const std::string& ACrEntity,
                                  const std::string& ABrEntity, const std::string& ATabEntity,
                                  const std::string& AQuotEntity)
{
    if (ASeparator.size() > 1)
        Refuse("TORVATextFileBase.Configure: ", "App.Dbg.InvalidValue", {"name", "sep", "value", ASeparator});
    if (AQuoteChar.size() > 1)
        Refuse("TORVATextFileBase.Configure: ", "App.Dbg.InvalidValue", {"name", "quot", "value", AQuoteChar});
    if (!ASeparator.empty()) Separator = ASeparator[0];
    if (!AQuoteChar.empty()) QuoteChar = AQuoteChar[0];
    Collapse = ACollapse;
    if (!ALfEntity.empty()) LfEntity = ALfEntity;
    if (!ACrEntity.empty()) CrEntity = ACrEntity;
    if (!ABrEntity.empty()) BrEntity = ABrEntity;
    if (!ATabEntity.empty()) TabEntity = ATabEntity;
    if (!AQuotEntity.empty()) QuotEntity = AQuotEntity;
}

void TORVATextFileBase::ConfigureSep(const std::string& ASeparator, bool ACollapse)
{
    Configure(ASeparator, "", ACollapse);
}

// ---- TORVATextFileLineReader ----

void TORVATextFileLineReader::SplitLine(const std::string& Line)
{
    // The line is read in place, after a byte-order mark if it has one.
    const size_t bom = Line.size() >= 3 && Line.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const char* line = Line.data() + bom;
    const size_t len = Line.size() - bom;
    const auto ma = [line, len](char c) { return len > 0 && std::memchr(line, c, len) != nullptr; };
    if (ma('\r') || ma('\n')) {
        Fields.clear();
        Refuse("TORVATextFileLineReader.SplitLine: ", "App.Dbg.CRLFNotAllowed", {});
    }
    if (!ma(QuoteChar)) {
        // Without quotes a field is the text between separators (with
        // Collapse: a run of other characters). The fields' texts of the last
        // line are written over, keeping their room.
        size_t n = 0;
        const auto pole = [this, &n](const char* b, size_t l) {
            if (n < Fields.size()) {
                std::string& f = Fields[n];
                f.clear();
                f.append(b, l);
            } else
                Fields.emplace_back(b, l);
            ++n;
        };
        const char* const koniec = line + len;
        const char* p = line;
        while (len > 0) {
            const auto* sep = static_cast<const char*>(std::memchr(p, Separator, static_cast<size_t>(koniec - p)));
            const char* e = sep != nullptr ? sep : koniec;
            if (!Collapse || e > p) pole(p, static_cast<size_t>(e - p));
            if (sep == nullptr) break;
            p = sep + 1;
            if (p == koniec) {
                if (!Collapse) pole(p, 0);
                break;
            }
        }
        Fields.resize(n);
        return;
    }
    Fields.clear();
    // A run of plain characters (before the line's last one) is taken whole;
    // the quote and the separator go through the rules below one at a time.
    bool osobny[256] = {};
    osobny[static_cast<unsigned char>(QuoteChar)] = true;
    osobny[static_cast<unsigned char>(Separator)] = true;
    std::string field;
    bool inQuotes = false;
    size_t k = 0;
    while (k < len) {
        size_t e = k;
        while (e + 1 < len && !osobny[static_cast<unsigned char>(line[e])]) ++e;
        if (e > k) {
            field.append(line + k, e - k);
            k = e;
        }
        const char c = line[k];
        const bool last = k + 1 == len;
        const bool isQuote = c == QuoteChar;
        if (isQuote) inQuotes = !inQuotes;
        const bool endsField = !isQuote && c == Separator && !inQuotes;
        if (!isQuote && !endsField) field += c;
        const bool first = k == 0;
        const bool afterSeparator = !first && line[k - 1] == Separator;
        ++k;
        if (!endsField && !last) continue;
        if (Collapse) {
            // A run of separators, or one at the start, makes no field; an
            // empty pair of quotes before the separator still does.
            if (field.empty() && afterSeparator) continue;
            if (first && c == Separator) continue;
        }
        Fields.push_back(std::move(field));
        field.clear();
        if (!Collapse && endsField && last) Fields.emplace_back();
    }
}

std::string TORVATextFileLineReader::_Read(int32_t i) const
{
    if (i >= 0 && i < Count()) return Fields[static_cast<size_t>(i)];
    if (RaiseOutOfRangeException)
        Refuse("TORVATextFileLineReader._Read: ", "App.Dbg.MissingParamInLine",
               {"index", std::to_string(i), "line", JoinStr(Fields, " ", false)});
    return std::string();
}

namespace {

// The text holds no entity of the reader: it has no "&" and every entity
// begins with one.
bool BezEncji(const TORVATextFileBase& R, std::string_view s)
{
    const auto bezAmp = [](const std::string& Encja) { return Encja.empty() || Encja[0] == '&'; };
    return s.find('&') == std::string_view::npos && bezAmp(R.QuotEntity) && bezAmp(R.TabEntity) &&
           bezAmp(R.BrEntity) && bezAmp(R.CrEntity) && bezAmp(R.LfEntity);
}

// The raw field with the reader's entities decoded.
std::string Dekoduj(const TORVATextFileBase& R, std::string s)
{
    if (BezEncji(R, s)) return s;
    // Most fields hold no entity: those are not copied five times over.
    const auto zamien = [&s](const std::string& Encja, const std::string& Znak) {
        if (!Encja.empty() && s.find(Encja) != std::string::npos) s = ReplaceAll(s, Encja, Znak);
    };
    zamien(R.QuotEntity, std::string(1, R.QuoteChar));
    zamien(R.TabEntity, "\t");
    zamien(R.BrEntity, "\r\n");
    zamien(R.CrEntity, "\r");
    zamien(R.LfEntity, "\n");
    return s;
}

// "&equal;" in a decoded part of a name=value field becomes "=".
std::string Rownosc(std::string t)
{
    return t.find(kEqualEntity) == std::string::npos ? t : ReplaceAll(t, kEqualEntity, "=");
}

}  // namespace

std::string TORVATextFileLineReader::Str(int32_t i) const
{
    return Dekoduj(*this, _Read(i));
}

bool TORVATextFileLineReader::Bool(int32_t i) const
{
    return _Read(i) == "1";
}

int32_t TORVATextFileLineReader::Int(int32_t i, int32_t Default) const
{
    return StrToIntDef(_Read(i), Default);
}

int32_t TORVATextFileLineReader::Color(int32_t i) const
{
    return StrToColorDef(_Read(i), 0);
}

double TORVATextFileLineReader::Float(int32_t i, double Default) const
{
    if (i >= 0 && i < Count()) return StrToFloatAny(Fields[static_cast<size_t>(i)], Default);
    return StrToFloatAny(_Read(i), Default);
}

double TORVATextFileLineReader::FloatDecoded(int32_t i, int32_t Default) const
{
    return StrToFloatAny(Str(i), static_cast<double>(Default));
}

TNXMPoint3D TORVATextFileLineReader::Point3D(int32_t i) const
{
    return MakePoint3D(Float(i, 0), Float(i + 1, 0), Float(i + 2, 0));
}

std::string TORVATextFileLineReader::SlashPart(int32_t i, int32_t PartNo) const
{
    return ::SlashPart(Str(i), PartNo);
}

std::string TORVATextFileLineReader::Name(int32_t i) const
{
    return NameValue(i).Name;
}

std::string TORVATextFileLineReader::Value(int32_t i) const
{
    return NameValue(i).Value;
}

TOUAttribute TORVATextFileLineReader::NameValue(int32_t i) const
{
    // A field without entities (nor "&equal;") is split as it is.
    if (i >= 0 && i < Count()) {
        const std::string& f = Fields[static_cast<size_t>(i)];
        if (BezEncji(*this, f)) {
            const size_t eq = f.find('=');
            if (eq == std::string::npos) return TOUAttribute{f, std::string()};
            return TOUAttribute{f.substr(0, eq), f.substr(eq + 1)};
        }
    }
    const std::string s = Str(i);
    const size_t eq = s.find('=');
    return TOUAttribute{Rownosc(s.substr(0, eq)), eq == std::string::npos ? std::string() : Rownosc(s.substr(eq + 1))};
}

bool TORVATextFileLineReader::ValueBool(int32_t i) const
{
    return Value(i) == "1";
}

int32_t TORVATextFileLineReader::ValueInt(int32_t i) const
{
    return StrToIntDef(Value(i), 0);
}

TOUAttrArray TORVATextFileLineReader::Attributes(int32_t i) const
{
    TOUAttrArray result;
    for (int32_t j = i; j < Count(); ++j) AttrSetItem(result, NameValue(j), true);
    return result;
}

// ---- TORVATextFileLineView ----

void TORVATextFileLineView::SplitLine(const std::string& Line)
{
    FLiczba = 0;
    const auto odAmp = [](const std::string& Encja) { return Encja.empty() || Encja[0] == '&'; };
    FEncjeOdAmp = odAmp(QuotEntity) && odAmp(TabEntity) && odAmp(BrEntity) && odAmp(CrEntity) && odAmp(LfEntity);
    const size_t bom = Line.size() >= 3 && Line[0] == '\xEF' && Line[1] == '\xBB' && Line[2] == '\xBF' ? 3 : 0;
    const char* const line = Line.data() + bom;
    const size_t len = Line.size() - bom;
    FAmp = false;
    if (len == 0) return;
    // A line of n bytes has at most n + 1 fields.
    if (FFields.size() < len + 1) FFields.resize(len + 1);
    std::string_view* const pola = FFields.data();
    size_t n = 0;
    // The pieces between separators (with Collapse only those not empty);
    // a quote character, CR or LF sends the line the line reader's way.
    size_t start = 0;
    bool ogolna = false;
    size_t k = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: the separators' places and whether any byte
    // is special, from one comparison each; the last bytes of the line are
    // copied into a block of their own.
    const __m128i sep = _mm_set1_epi8(Separator);
    const __m128i quot = _mm_set1_epi8(QuoteChar);
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i amp = _mm_set1_epi8('&');
    uint32_t amps = 0;
    while (k < len) {
        __m128i v;
        uint32_t waznych = 0xFFFF;
        if (len - k >= 16) {
            v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + k));
        } else {
            alignas(16) char blok[16] = {};
            std::memcpy(blok, line + k, len - k);
            v = _mm_load_si128(reinterpret_cast<const __m128i*>(blok));
            waznych = (1u << (len - k)) - 1;
        }
        const __m128i osobne = _mm_or_si128(_mm_cmpeq_epi8(v, quot), _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        if ((static_cast<uint32_t>(_mm_movemask_epi8(osobne)) & waznych) != 0) {
            ogolna = true;
            break;
        }
        amps |= static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, amp))) & waznych;
        uint32_t m = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, sep))) & waznych;
        for (; m != 0; m &= m - 1) {
            const size_t koniec = k + static_cast<size_t>(__builtin_ctz(m));
            if (!Collapse || koniec > start) pola[n++] = std::string_view(line + start, koniec - start);
            start = koniec + 1;
        }
        k += 16;
    }
    FAmp = amps != 0;
#else
    for (; k < len; ++k) {
        const char c = line[k];
        if (c == QuoteChar || c == '\r' || c == '\n') {
            ogolna = true;
            break;
        }
        FAmp = FAmp || c == '&';
        if (c == Separator) {
            if (!Collapse || k > start) pola[n++] = std::string_view(line + start, k - start);
            start = k + 1;
        }
    }
#endif
    if (!ogolna) {
        if (!Collapse || len > start) pola[n++] = std::string_view(line + start, len - start);
        FLiczba = n;
        return;
    }
    // The line reader splits it (or refuses it) with the same settings.
    FOgolny.Separator = Separator;
    FOgolny.QuoteChar = QuoteChar;
    FOgolny.Collapse = Collapse;
    FOgolny.SplitLine(Line);
    const size_t ile = FOgolny.Fields.size();
    if (FFields.size() < ile) FFields.resize(ile);
    for (size_t j = 0; j < ile; ++j) FFields[j] = FOgolny.Fields[j];
    FLiczba = ile;
    FAmp = std::memchr(Line.data(), '&', Line.size()) != nullptr;
}

std::string_view TORVATextFileLineView::PozaPolami(int32_t i) const
{
    if (RaiseOutOfRangeException) {
        // The line reader's refusal, with its message.
        TORVATextFileLineReader r;
        r.Fields.assign(FFields.begin(), FFields.begin() + static_cast<std::ptrdiff_t>(FLiczba));
        (void)r._Read(i);
    }
    return std::string_view();
}

bool TORVATextFileLineView::BezEncji(std::string_view Pole) const
{
    // A line without "&" has no "&" in any field.
    return FEncjeOdAmp && (!FAmp || Pole.find('&') == std::string_view::npos);
}

std::string TORVATextFileLineView::Str(int32_t i) const
{
    return Dekoduj(*this, std::string(Field(i)));
}

std::string_view TORVATextFileLineView::Str(int32_t i, std::string& Bufor) const
{
    const std::string_view f = Field(i);
    if (BezEncji(f)) return f;
    Bufor = Dekoduj(*this, std::string(f));
    return Bufor;
}

bool TORVATextFileLineView::Bool(int32_t i) const
{
    return Field(i) == "1";
}

int32_t TORVATextFileLineView::Int(int32_t i, int32_t Default) const
{
    return StrToIntDef(std::string(Field(i)), Default);
}

double TORVATextFileLineView::Float(int32_t i, double Default) const
{
    // A plain decimal (the form of nearly every number in the files) is read
    // here as StrToFloatAny reads it; any other text goes there.
    if (i >= 0 && i < Count()) {
        const std::string_view f = FFields[static_cast<size_t>(i)];
        double v = 0.0;
        if (ParsePlainDecimal(f.data(), f.data() + f.size(), v)) return v;
    }
    return StrToFloatAny(Field(i), Default);
}

TNXMPoint3D TORVATextFileLineView::Point3D(int32_t i) const
{
    // Three plain decimals in a row are read at once, as Float reads each.
    if (i >= 0 && i + 2 < Count()) {
        const std::string_view* f = FFields.data() + i;
        double x = 0.0, y = 0.0, z = 0.0;
        if (ParsePlainDecimal(f[0].data(), f[0].data() + f[0].size(), x) &&
            ParsePlainDecimal(f[1].data(), f[1].data() + f[1].size(), y) &&
            ParsePlainDecimal(f[2].data(), f[2].data() + f[2].size(), z))
            return MakePoint3D(x, y, z);
    }
    return MakePoint3D(Float(i, 0), Float(i + 1, 0), Float(i + 2, 0));
}

void TORVATextFileLineView::NameValue(int32_t i, std::string_view& Name, std::string_view& Value)
{
    // A field without entities (nor "&equal;") is split as it is.
    if (i >= 0 && i < Count()) {
        const std::string_view f = FFields[static_cast<size_t>(i)];
        if (BezEncji(f)) {
            const size_t eq = f.find('=');
            Name = f.substr(0, eq);
            Value = eq == std::string_view::npos ? std::string_view() : f.substr(eq + 1);
            return;
        }
    }
    const std::string s = Str(i);
    const size_t eq = s.find('=');
    FNazwa = Rownosc(s.substr(0, eq));
    FWartosc = eq == std::string::npos ? std::string() : Rownosc(s.substr(eq + 1));
    Name = FNazwa;
    Value = FWartosc;
}

// ---- TORVATextFileReader ----

void TORVATextFileReader::Load(const TOUArrayOfString& ALines)
{
    FLines.clear();
    const std::string sep(1, Separator);
    int32_t lineNo = 0;
    for (const std::string& text : ALines) {
        ++lineNo;
        // A plain split that knows nothing of quotes, just to find the keyword.
        const TOUArrayOfString tokens = SplitStr(text, sep, Collapse);
        if (tokens.empty() || tokens[0].empty() || tokens[0].rfind("//", 0) == 0) continue;
        TORVATextFileReaderLine line;
        line.Keyword = tokens[0];
        line.Text = text;
        line.LineNo = lineNo;
        FLines.push_back(std::move(line));
    }
}

std::string TORVATextFileReader::Keyword(int32_t i) const
{
    if (i < 0 || i >= Count()) return std::string();
    return FLines[static_cast<size_t>(i)].Keyword;
}

TORVATextFileLineReader& TORVATextFileReader::Line(int32_t i)
{
    if (i < 0 || i >= Count())
        Refuse("TORVATextFileReader.Line: ", "App.Dbg.IndexOutOfRange", {"index", std::to_string(i)});
    TORVATextFileReaderLine& line = FLines[static_cast<size_t>(i)];
    if (!line.Reader) {
        auto reader = std::make_unique<TORVATextFileLineReader>();
        reader->Separator = Separator;
        reader->QuoteChar = QuoteChar;
        reader->Collapse = Collapse;
        reader->QuotEntity = QuotEntity;
        reader->TabEntity = TabEntity;
        reader->BrEntity = BrEntity;
        reader->CrEntity = CrEntity;
        reader->LfEntity = LfEntity;
        // Kept only once split, so a refused line is refused again next time.
        reader->SplitLine(line.Text);
        line.Reader = std::move(reader);
    }
    return *line.Reader;
}
