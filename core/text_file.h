#pragma once
// Reading the system's text files: a line tokenizer with quoting and
// entities, and a keyword-file reader that keeps the non-empty, non-comment
// lines of a file with their first token.
//
// A line is split at Separator outside quotes; QuoteChar toggles quoting and
// is never part of a field; with Collapse runs of separators count as one and
// leading and trailing separators make no field. Characters a field cannot
// hold are written as entities ("&quot;", "&tab;", "&br;", "&cr;", "&lf;"),
// decoded by Str and the readers built on it; "&equal;" stands for "=" in
// name=value fields.
//
// Used from the user-interface thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/attributes.h"
#include "core/geometry.h"
#include "core/types.h"

// Syntax settings shared by the line reader and the file reader.
class TORVATextFileBase {
public:
    TORVATextFileBase();
    virtual ~TORVATextFileBase() = default;

    // Separator and quote must be at most one character (else refused); an
    // empty argument leaves its setting unchanged; Collapse is always set.
    void Configure(const std::string& ASeparator, const std::string& AQuoteChar, bool ACollapse,
                   const std::string& ALfEntity = "", const std::string& ACrEntity = "",
                   const std::string& ABrEntity = "", const std::string& ATabEntity = "",
                   const std::string& AQuotEntity = "");
    void ConfigureSep(const std::string& ASeparator, bool ACollapse);

    char Separator = ' ';
    char QuoteChar = '"';
    std::string QuotEntity = "&quot;";
    std::string TabEntity = "&tab;";
    std::string BrEntity = "&br;";
    std::string CrEntity = "&cr;";
    std::string LfEntity = "&lf;";
    bool Collapse = true;
};

// Splits one line into fields and reads them as typed values. Index i counts
// from 0; field 0 of a keyword file's line is the keyword itself.
class TORVATextFileLineReader : public TORVATextFileBase {
public:
    // Fills Fields; a line holding CR or LF is refused. A leading UTF-8
    // byte-order mark is dropped.
    void SplitLine(const std::string& Line);
    int32_t Count() const { return static_cast<int32_t>(Fields.size()); }

    // The raw field; outside the fields the empty text, refused while
    // RaiseOutOfRangeException is set. Every reader below goes through it.
    std::string _Read(int32_t i) const;
    // The field with its entities decoded.
    std::string Str(int32_t i) const;
    bool Bool(int32_t i) const;
    int32_t Int(int32_t i, int32_t Default = 0) const;
    int32_t Color(int32_t i) const;
    double Float(int32_t i, double Default = 0.0) const;
    double FloatDecoded(int32_t i, int32_t Default = 0) const;
    // Fields i, i+1, i+2 as x, y, z (0 where one does not convert).
    TNXMPoint3D Point3D(int32_t i) const;
    // The decoded field before its first "/" (PartNo 1) or after it (2).
    std::string SlashPart(int32_t i, int32_t PartNo) const;
    // The decoded field before / after its first "="; "&equal;" becomes "=".
    std::string Name(int32_t i) const;
    std::string Value(int32_t i) const;
    TOUAttribute NameValue(int32_t i) const;
    bool ValueBool(int32_t i) const;
    int32_t ValueInt(int32_t i) const;
    // The name=value pairs of fields i to the last (names compared ignoring
    // case; a later pair replaces an earlier one, an empty value removes it).
    TOUAttrArray Attributes(int32_t i) const;

    TOUArrayOfString Fields;  // raw: quotes removed, entities not decoded
    bool RaiseOutOfRangeException = true;
};

// Splits a line as TORVATextFileLineReader does and reads its fields the
// same way (the same fields, texts, numbers, pairs and refusals, with the
// line reader's messages), without a text of its own per field: a line
// without the quote character, CR or LF is cut into views of the line itself,
// which must stay unchanged while they are read; any other line goes through
// a line reader whose fields are then viewed. The settings in force at
// SplitLine apply to the reads of that line. For readers of many lines.
class TORVATextFileLineView : public TORVATextFileBase {
public:
    void SplitLine(const std::string& Line);
    int32_t Count() const { return static_cast<int32_t>(FLiczba); }

    // The raw field; outside the fields the empty text, refused while
    // RaiseOutOfRangeException is set.
    std::string_view Field(int32_t i) const
    {
        if (i >= 0 && i < Count()) return FFields[static_cast<size_t>(i)];
        return PozaPolami(i);
    }
    // The field with its entities decoded.
    std::string Str(int32_t i) const;
    // The same, as the raw field when it holds no entity, else as the
    // decoded text written into Bufor.
    std::string_view Str(int32_t i, std::string& Bufor) const;
    bool Bool(int32_t i) const;
    int32_t Int(int32_t i, int32_t Default = 0) const;
    double Float(int32_t i, double Default = 0.0) const;
    TNXMPoint3D Point3D(int32_t i) const;
    // The name and value of a name=value field, as the line reader's
    // NameValue: views of the field, or of texts this reader keeps until its
    // next NameValue or SplitLine.
    void NameValue(int32_t i, std::string_view& Name, std::string_view& Value);

    bool RaiseOutOfRangeException = true;

private:
    std::string_view PozaPolami(int32_t i) const;
    // The field holds no entity of the reader (as the line reader decides).
    bool BezEncji(std::string_view Pole) const;

    // The fields are the first FLiczba; the array only grows.
    std::vector<std::string_view> FFields;
    size_t FLiczba = 0;
    bool FAmp = false;  // the line holds "&"
    bool FEncjeOdAmp = true;  // every entity of the settings begins with "&"
    TORVATextFileLineReader FOgolny;  // splits the lines with quotes
    std::string FNazwa;
    std::string FWartosc;
};

// Builds one line of a text file field by field, in the syntax the line
// reader reads back: fields joined by Separator, the quote character and the
// line breaks written as entities, a field holding the separator (or an empty
// one) enclosed in quote characters. One writer serves a whole file: Clear,
// the Add calls, then Line, for every line.
class TORVATextFileLineWriter : public TORVATextFileBase {
public:
    TORVATextFileLineWriter() = default;

    void Clear() { FLine.clear(); }
    // The text encoded by EncodeField.
    void AddStr(const std::string& Text);
    // "1" or "0", unencoded.
    void AddBool(bool Value);
    // FloatToStrPt(Digits, Value), unencoded.
    void AddFloat(int32_t Digits, double Value);
    // The separator (unless the line is still empty), then the text as it is.
    void AppendField(const std::string& Text);
    const std::string& Line() const { return FLine; }

    // The quote character, TAB, CR LF, CR and LF of the text as their
    // entities, in that order.
    std::string EncodeEntities(const std::string& Text) const;
    // EncodeEntities, then quote characters around a result that holds the
    // separator or is empty: a written field is never empty.
    std::string EncodeField(const std::string& Text) const;

private:
    std::string FLine;
};

struct TORVATextFileReaderLine {
    std::string Keyword;  // the first token of the line
    std::string Text;     // the whole line as read
    int32_t LineNo = 0;   // counted from 1 over all lines of the file
    std::unique_ptr<TORVATextFileLineReader> Reader;  // made on first use
};

// The kept lines of a file: empty lines and lines whose first token begins
// with "//" are dropped.
class TORVATextFileReader : public TORVATextFileBase {
public:
    // Forgets the old lines (and their readers) and keeps the new ones.
    void Load(const TOUArrayOfString& ALines);
    int32_t Count() const { return static_cast<int32_t>(FLines.size()); }
    // The line's keyword; the empty text outside the range.
    std::string Keyword(int32_t i) const;
    // The line's reader, made and split on first use with this reader's
    // settings of that moment; refused outside the range. It stays valid
    // until the next Load or the destruction of this reader.
    TORVATextFileLineReader& Line(int32_t i);
    const std::vector<TORVATextFileReaderLine>& Lines() const { return FLines; }

private:
    std::vector<TORVATextFileReaderLine> FLines;
};
