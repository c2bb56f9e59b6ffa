// The line builder of the text files the programs write.

#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"

void TORVATextFileLineWriter::AddStr(const std::string& Text) { AppendField(EncodeField(Text)); }

void TORVATextFileLineWriter::AddBool(bool Value) { AppendField(Value ? "1" : "0"); }

void TORVATextFileLineWriter::AddFloat(int32_t Digits, double Value) { AppendField(FloatToStrPt(Digits, Value)); }

void TORVATextFileLineWriter::AppendField(const std::string& Text)
{
    if (!FLine.empty()) FLine += Separator;
    FLine += Text;
}

std::string TORVATextFileLineWriter::EncodeEntities(const std::string& Text) const
{
    // Most texts hold none of the five characters and are returned as they are.
    if (Text.find_first_of(std::string{QuoteChar, '\t', '\r', '\n'}) == std::string::npos) return Text;
    std::string s = ReplaceAll(Text, std::string(1, QuoteChar), QuotEntity);
    s = ReplaceAll(s, "\t", TabEntity);
    s = ReplaceAll(s, "\r\n", BrEntity);
    s = ReplaceAll(s, "\r", CrEntity);
    return ReplaceAll(s, "\n", LfEntity);
}

std::string TORVATextFileLineWriter::EncodeField(const std::string& Text) const
{
    std::string s = EncodeEntities(Text);
    if (s.empty() || s.find(Separator) != std::string::npos) s = QuoteChar + s + QuoteChar;
    return s;
}
