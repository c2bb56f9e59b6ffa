#pragma once
// Attribute lists: ordered name=value texts carried by most objects of the
// system, read back through typed getters with defaults.
//
// Names match byte for byte; with folded set they also match under
// SameTextPL (same length, case of ASCII and Polish letters ignored).
// AttrSet keeps the list free of empty names and empty values; a list filled
// otherwise may hold either, or repeated names: setters act on the LAST
// matching element, getters read the FIRST.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TOUAttribute {
    std::string Name;
    std::string Value;

    bool operator==(const TOUAttribute&) const = default;
};

using TOUAttrArray = std::vector<TOUAttribute>;

void AttrClear(TOUAttrArray& list);
// Sets, replaces or (with an empty value) deletes the attribute; an empty
// name changes nothing. A replaced element keeps the spelling of its name.
void AttrSet(TOUAttrArray& list, std::string_view name, std::string_view value, bool folded);
void AttrSetItem(TOUAttrArray& list, const TOUAttribute& attribute, bool folded);

// The value of the first matching element (empty values included), or the
// default when none matches.
std::string AttrGetStr(const TOUAttrArray& list, std::string_view name, std::string_view def, bool folded);
// The value as a 32-bit integer; the default when absent, empty or not a number.
int32_t AttrGetInt(const TOUAttrArray& list, std::string_view name, int32_t def, bool folded);
// The value as a real ("," or "." as the decimal separator); the default when
// absent, empty or not a number.
double AttrGetFloat(const TOUAttrArray& list, std::string_view name, double def, bool folded);
// True when the value is exactly "1", false for any other value; the default
// when absent.
bool AttrGetBool(const TOUAttrArray& list, std::string_view name, bool def, bool folded);
// The value (empty when absent); true when it is not empty.
bool AttrTryGetStr(const TOUAttrArray& list, std::string_view name, std::string& value, bool folded);
// True when the attribute is present and converts as an integer; value is
// meaningful only then.
bool AttrTryGetInt(const TOUAttrArray& list, std::string_view name, int32_t& value, bool folded);
// Present with a non-empty value.
bool AttrHas(const TOUAttrArray& list, std::string_view name, bool folded);
// target becomes an element-by-element copy of source.
void AttrCopy(const TOUAttrArray& source, TOUAttrArray& target);
