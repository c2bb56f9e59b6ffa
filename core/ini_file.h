#pragma once
// Settings files in the INI format: "[Section]" lines open a section,
// "Key=Value" lines give its values. Section and key names are compared
// ignoring letter case (SameTextPL); blanks and tabs around names and values
// are dropped. Lines beginning with ";" or "#" are comments. Lines that are
// neither are kept as they are, and written back unchanged.
//
// The whole file is read when the object is created (a missing or unreadable
// file gives an empty settings object). Writes change the copy in memory and
// are saved to the file at once, unless CacheUpdates is set: then UpdateFile
// (or the destructor) saves them. Texts are bytes as in the file; a UTF-8
// byte-order mark is kept. Numbers are read with "," or "." as the decimal
// separator and written with ".".

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

class TIniFile {
public:
    explicit TIniFile(const std::string& FileName);
    // Saves pending changes when CacheUpdates is set.
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& Section, const std::string& Key, const std::string& Default) const;
    // The value as an integer (decimal, "$" or "0x" hexadecimal); the
    // default when absent or not a number.
    int32_t ReadInteger(const std::string& Section, const std::string& Key, int32_t Default) const;
    // An integer value other than 0 is true; the default when absent or not
    // an integer.
    bool ReadBool(const std::string& Section, const std::string& Key, bool Default) const;
    double ReadFloat(const std::string& Section, const std::string& Key, double Default) const;

    // Sets the value, adding the key (and the section) at the end when new.
    // Line breaks in the value become blanks. A key that is empty, has blanks
    // around it, holds "=" or a line break or begins with ";", "#" or "[", and
    // a section name with blanks around it, "[", "]" or a line break, raise
    // EORVAError: the file could not give them back.
    void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Key, int32_t Value);
    // "1" or "0".
    void WriteBool(const std::string& Section, const std::string& Key, bool Value);
    void WriteFloat(const std::string& Section, const std::string& Key, double Value);

    bool SectionExists(const std::string& Section) const;
    bool ValueExists(const std::string& Section, const std::string& Key) const;
    void DeleteKey(const std::string& Section, const std::string& Key);
    void EraseSection(const std::string& Section);

    // Writes the contents to the file (CR LF line ends). Raises EFOpenError
    // when the file cannot be written.
    void UpdateFile();

    // Keep writes in memory until UpdateFile.
    bool CacheUpdates = false;
    // Changes not yet saved.
    bool Dirty() const { return dirty_; }

private:
    struct TLine {
        bool IsValue = false;
        std::string Key;    // IsValue: the trimmed key
        std::string Value;  // IsValue: the trimmed value
        std::string Text;   // otherwise: the line as read
    };
    struct TSection {
        std::string Name;
        std::string Header;  // the "[...]" line as read; empty for the lines before any section
        std::vector<TLine> Lines;
    };

    const TSection* FindSection(const std::string& Section) const;
    TSection* FindSection(const std::string& Section);
    static const TLine* FindKey(const TSection& S, const std::string& Key);
    void Changed();

    std::string fileName_;
    bool bom_ = false;
    bool dirty_ = false;
    std::vector<TSection> sections_;  // the first one holds the lines before any section
};
