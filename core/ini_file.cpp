/*
 * Parses an INI file into a list of sections, each a list of lines, and joins that list into text
 * again on saving. Comments and blank lines stay in place among the values, so a save can
 * reproduce them. The typed reads and writes convert to and from text and go through ReadString
 * and WriteString. Every change ends in Changed, which saves at once or leaves the object dirty.
 * Element 0 of sections_ has no header and must stay first, because lookups and removals start at
 * 1.
 */
#include "core/ini_file.h"

#include <exception>

#include "core/stream.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

constexpr char kBOM[] = "\xEF\xBB\xBF";

// Without leading and trailing blanks and tabs.
std::string TrimBlanks(const std::string& s)
{
    size_t b = 0;
    // A text of blanks alone makes b meet e, and the result is empty.
    size_t e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}


}  // namespace

TIniFile::TIniFile(const std::string& FileName) : fileName_(FileName)
{
    // Lines before the first header need a home, and sections_.back() below needs a non-empty
    // list.
    sections_.push_back(TSection{});
    TMemoryStream stream;
    try {
        if (!FileName.empty()) stream.LoadFromFile(FileName);
    } catch (const std::exception&) {
        // Drops whatever was read before the failure, so parsing goes on as for an empty file.
        stream.Clear();
    }
    TOUArrayOfString lines = SplitLines(stream.Bytes());
    // The mark has to go before parsing, or a header on the first line would not begin with "[".
    // UpdateFile puts it back when bom_ is set.
    if (!lines.empty() && lines[0].compare(0, 3, kBOM) == 0) {
        bom_ = true;
        lines[0].erase(0, 3);
    }
    for (const std::string& raw : lines) {
        const std::string t = TrimBlanks(raw);
        // The length test keeps front and back off an empty line. "[]" passes and opens a section
        // with an empty name; "[ Main ]" is found as "Main" while Header keeps the inner blanks.
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            TSection s;
            s.Name = TrimBlanks(t.substr(1, t.size() - 2));
            s.Header = raw;
            sections_.push_back(std::move(s));
            continue;
        }
        TLine line;
        const size_t eq = t.find('=');
        // The first "=" divides the line: "a = b=c" gives key "a" and value "b=c". A line
        // beginning with "=" has no key and is kept as text.
        if (!t.empty() && t[0] != ';' && t[0] != '#' && eq != std::string::npos && eq > 0) {
            line.IsValue = true;
            line.Key = TrimBlanks(t.substr(0, eq));
            line.Value = TrimBlanks(t.substr(eq + 1));
        } else {
            line.Text = raw;
        }
        sections_.back().Lines.push_back(std::move(line));
    }
}

TIniFile::~TIniFile()
{
    if (dirty_ && CacheUpdates) {
        // An exception leaving a destructor would end the program, so it has to be caught here.
        try {
            UpdateFile();
        } catch (const std::exception&) {
            // Nothing can be reported from a destructor; the changes are lost.
        }
    }
}

const TIniFile::TSection* TIniFile::FindSection(const std::string& Section) const
{
    // The first match wins when a name occurs twice. Starting at 1 keeps an empty Section from
    // matching the lines before any header.
    for (size_t i = 1; i < sections_.size(); ++i)
        if (SameTextPL(sections_[i].Name, Section)) return &sections_[i];
    return nullptr;
}

TIniFile::TSection* TIniFile::FindSection(const std::string& Section)
{
    // Casting const away is sound because this overload runs only on a non-const object.
    return const_cast<TSection*>(static_cast<const TIniFile*>(this)->FindSection(Section));
}

const TIniFile::TLine* TIniFile::FindKey(const TSection& S, const std::string& Key)
{
    for (const TLine& l : S.Lines)
        if (l.IsValue && SameTextPL(l.Key, Key)) return &l;
    return nullptr;
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Key,
                                 const std::string& Default) const
{
    const TSection* s = FindSection(Section);
    const TLine* l = s ? FindKey(*s, Key) : nullptr;
    return l ? l->Value : Default;
}

int32_t TIniFile::ReadInteger(const std::string& Section, const std::string& Key, int32_t Default) const
{
    // An absent key is read as "", which takes the same way to Default as a text that is no
    // number.
    int32_t v = 0;
    return TryStrToInt(ReadString(Section, Key, ""), v) ? v : Default;
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Key, bool Default) const
{
    int32_t v = 0;
    return TryStrToInt(ReadString(Section, Key, ""), v) ? v != 0 : Default;
}

double TIniFile::ReadFloat(const std::string& Section, const std::string& Key, double Default) const
{
    return StrToFloatAny(ReadString(Section, Key, ""), Default);
}

void TIniFile::WriteString(const std::string& Section, const std::string& Key, const std::string& AValue)
{
    // A name the file could not give back, or a line break that would start
    // a line of its own, is refused; blanks around a value would be lost.
    const auto bad = [](const std::string& t, const char* chars) {
        return t.find_first_of(chars) != std::string::npos;
    };
    // The names are checked before anything is touched, so a refused write leaves the contents as
    // they were.
    if (TrimBlanks(Key).empty() || TrimBlanks(Key) != Key || bad(Key, "=\r\n") || Key[0] == ';' ||
        Key[0] == '#' || Key[0] == '[' || TrimBlanks(Section) != Section || bad(Section, "[]\r\n"))
        throw EORVAError("TIniFile.WriteString: invalid section or key name \"" + Section + "\" / \"" + Key + "\"");
    std::string Value = AValue;
    // Each character is replaced on its own, so a CR LF pair becomes two blanks.
    for (char& c : Value)
        if (c == '\r' || c == '\n') c = ' ';
    TSection* s = FindSection(Section);
    if (s == nullptr) {
        TSection n;
        n.Name = Section;
        n.Header = "[" + Section + "]";
        sections_.push_back(std::move(n));
        // The pointer is taken after push_back, which may move the sections to new memory.
        s = &sections_.back();
    }
    TLine* l = const_cast<TLine*>(FindKey(*s, Key));
    if (l != nullptr) {
        // Writing the value already held neither marks the object dirty nor touches the file.
        if (l->Value == Value) return;
        l->Value = Value;
    } else {
        TLine n;
        n.IsValue = true;
        n.Key = Key;
        n.Value = Value;
        // New keys go after the section's last value, before trailing blank lines.
        size_t at = s->Lines.size();
        while (at > 0 && !s->Lines[at - 1].IsValue && TrimBlanks(s->Lines[at - 1].Text).empty()) --at;
        // With the lines "a=1", "", "" the walk goes from 3 down to 1, and the new key lands right
        // below "a=1". A comment line stops the walk, so the key goes after it.
        s->Lines.insert(s->Lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(n));
    }
    Changed();
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Key, int32_t Value)
{
    WriteString(Section, Key, std::to_string(Value));
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Key, bool Value)
{
    WriteString(Section, Key, Value ? "1" : "0");
}

void TIniFile::WriteFloat(const std::string& Section, const std::string& Key, double Value)
{
    WriteString(Section, Key, FloatToStrPt(-1, Value));
}

bool TIniFile::SectionExists(const std::string& Section) const { return FindSection(Section) != nullptr; }

bool TIniFile::ValueExists(const std::string& Section, const std::string& Key) const
{
    const TSection* s = FindSection(Section);
    return s != nullptr && FindKey(*s, Key) != nullptr;
}

void TIniFile::DeleteKey(const std::string& Section, const std::string& Key)
{
    TSection* s = FindSection(Section);
    if (s == nullptr) return;
    for (auto it = s->Lines.begin(); it != s->Lines.end(); ++it) {
        if (it->IsValue && SameTextPL(it->Key, Key)) {
            // Erasing invalidates the iterator, so the loop must end here. Only the first matching
            // key goes.
            s->Lines.erase(it);
            Changed();
            return;
        }
    }
}

void TIniFile::EraseSection(const std::string& Section)
{
    for (size_t i = 1; i < sections_.size(); ++i) {
        if (SameTextPL(sections_[i].Name, Section)) {
            // The section's comments and other lines go with it.
            sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(i));
            Changed();
            return;
        }
    }
}

void TIniFile::Changed()
{
    // Set before saving: if UpdateFile throws, the change stays in memory and Dirty still reports
    // it.
    dirty_ = true;
    if (!CacheUpdates) UpdateFile();
}

void TIniFile::UpdateFile()
{
    std::string text;
    for (size_t i = 0; i < sections_.size(); ++i) {
        const TSection& s = sections_[i];
        if (i > 0) text += s.Header + "\r\n";
        // Value lines are rebuilt from their trimmed parts, so "a = 1" is saved as "a=1"; other
        // lines go out as read.
        for (const TLine& l : s.Lines) text += (l.IsValue ? l.Key + "=" + l.Value : l.Text) + "\r\n";
    }
    // A first line beginning with the mark's bytes (a value line loses the
    // blanks before it) would lose them as a mark when read back: such a file
    // gets a mark of its own before it.
    if (!bom_ && text.compare(0, 3, kBOM) == 0) bom_ = true;
    if (bom_) text.insert(0, kBOM);
    TMemoryStream stream(std::vector<uint8_t>(text.begin(), text.end()));
    stream.SaveToFile(fileName_);
    // Reached only when the save did not throw.
    dirty_ = false;
}
