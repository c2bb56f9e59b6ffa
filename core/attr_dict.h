#pragma once
// Catalogues of known attributes and the rules of a two-column attribute
// grid (names in the first column, values in the second), without the
// grid's window: filling the rows from an attribute list, reading them back,
// checking them and describing names and values. The window side
// (core/ui/attr_gui_intf.h) binds a catalogue to a string grid.
//
// Names compare ignoring case, Polish letters included (SameTextPL), unless
// CaseInsensitive is off; an empty name never equals anything.

#include <cstdint>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/types.h"

// One known attribute.
struct TOUAttrDictItem {
    std::string Name;           // as stored in the object's list
    std::string Descr;          // shown under the grid
    TOUArrayOfString Values;    // offered in the drop-down list
    TOUArrayOfString ValueTexts;  // meaning of each value, by position (may be shorter)
    bool Required = false;      // an empty value is missing; no empty item in the list
    bool IsInt = false;         // the value converts to an integer
    bool IsFloat = false;       // the value converts to a real ("," or ".")
    bool NonNegative = false;   // the value's number (0 when unreadable) is at least 0
    bool FromList = false;      // the value is one of Values (or empty when not required)
    bool IsColor = false;       // "r,g,b" or a non-negative integer
    bool IsText = false;        // edited in an input box, not in the cell
    bool MultiLine = false;     // that input box takes several lines
};
using TOUAttrDict = std::vector<TOUAttrDictItem>;

// The data rows of a grid (the title row is not one of them), from 0.
class TOUAttrRows {
public:
    virtual ~TOUAttrRows() = default;
    virtual int32_t RowCount() const = 0;
    virtual std::string Name(int32_t Row) const = 0;
    virtual std::string Value(int32_t Row) const = 0;
    virtual void SetName(int32_t Row, const std::string& Name) = 0;
    virtual void SetValue(int32_t Row, const std::string& Value) = 0;
    // One more row with both cells empty, at the end.
    virtual void AddRow() = 0;
};

// Rows held in memory.
class TOUAttrRowsArray : public TOUAttrRows {
public:
    explicit TOUAttrRowsArray(int32_t Count = 0) : Rows(static_cast<std::size_t>(Count > 0 ? Count : 0)) {}
    int32_t RowCount() const override { return static_cast<int32_t>(Rows.size()); }
    std::string Name(int32_t Row) const override { return Rows[static_cast<std::size_t>(Row)].Name; }
    std::string Value(int32_t Row) const override { return Rows[static_cast<std::size_t>(Row)].Value; }
    void SetName(int32_t Row, const std::string& Name) override { Rows[static_cast<std::size_t>(Row)].Name = Name; }
    void SetValue(int32_t Row, const std::string& Value) override
    {
        Rows[static_cast<std::size_t>(Row)].Value = Value;
    }
    void AddRow() override { Rows.emplace_back(); }

    std::vector<TOUAttribute> Rows;
};

class TOUAttrCatalog {
public:
    // The colour-picker item and its meaning come from the message texts
    // "App.Edt.selectColor" and "App.Edt.selectColorDescr".
    TOUAttrCatalog();

    void ClearDict() { Dict.clear(); }
    // Appends an entry; both texts are split at ";" (an empty text gives no
    // items). A colour entry gets the picker item appended to its values and
    // the picker's meaning to its texts.
    void AddAttr(const std::string& Name, const std::string& Descr, const std::string& Values,
                 const std::string& ValueTexts, bool Required, bool IsInt, bool IsFloat, bool NonNegative,
                 bool FromList, bool IsColor, bool IsText, bool MultiLine);
    // AddAttr with the flags as letters: "o"/"w" required, "i" integer, "r"
    // real, "n" non-negative, "l"/"z" from the list, "c"/"k" colour, "t"/"m"
    // text, "m" also multi-line.
    void AddAttrFlags(const std::string& Name, const std::string& Descr, const std::string& Values,
                      const std::string& ValueTexts, const std::string& Flags);
    // The entry of that name; nullptr when none.
    const TOUAttrDictItem* Find(const std::string& Name) const;
    bool SameName(const std::string& A, const std::string& B) const;
    bool IsReserved(const std::string& Name) const;

    // Empties every row, writes each entry's name with the list's value of it,
    // then each item of the list; with SortRows the rows with values move
    // above the named rows without (each group keeping its order).
    void ShowAttrs(TOUAttrRows& Rows, const TOUAttrArray& List) const;
    // The value goes into every row of that name; with none, into the first
    // empty row, else into a new row. Reserved names are ignored.
    void PutRow(TOUAttrRows& Rows, const std::string& Name, const std::string& Value) const;
    // The list keeps its reserved items only; then every row with a name and
    // a value (not a reserved one) sets the item of its name (the entry's own spelling for a
    // catalogue name), the last equal item or a new one.
    void ReadAttrs(const TOUAttrRows& Rows, TOUAttrArray& List) const;
    // The messages of the whole grid, in order: reserved names with values,
    // missing required entries, duplicated names, invalid values. True when
    // there is none.
    bool Validate(const TOUAttrRows& Rows, TOUArrayOfString& Messages) const;
    // The value of the last row of that name; empty when none.
    std::string GetValue(const TOUAttrRows& Rows, const std::string& Name) const;
    // Any value of a name without entry; "*" always.
    bool IsValidValue(const std::string& Name, const std::string& Value) const;
    // The entry's description; empty for a name without entry.
    std::string DescrText(const std::string& Name) const;
    // The meaning of the value in the entry's list (exact match); empty when
    // it has none.
    std::string DescrText(const std::string& Name, const std::string& Value) const;

    TOUAttrDict Dict;
    TOUArrayOfString Reserved;  // never shown, never read back
    bool CaseInsensitive = true;
    bool SortRows = true;
    std::string ListSep = ";";
    std::string PickerItem;   // the drop-down item that opens the colour dialog
    std::string PickerDescr;  // its meaning
};
