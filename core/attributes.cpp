#include "core/attributes.h"

#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// Names of another length are passed over before any call.
inline bool NameMatches(const std::string& elementName, std::string_view name, bool folded)
{
    if (elementName.size() != name.size())
        return false;
    return folded ? SameTextPLInline(elementName, name) : std::string_view(elementName) == name;
}

// The first matching element, or nullptr.
const TOUAttribute* FindFirst(const TOUAttrArray& list, std::string_view name, bool folded)
{
    for (const TOUAttribute& a : list)
        if (NameMatches(a.Name, name, folded))
            return &a;
    return nullptr;
}

} // namespace

void AttrClear(TOUAttrArray& list)
{
    list.clear();
}

void AttrSet(TOUAttrArray& list, std::string_view name, std::string_view value, bool folded)
{
    if (name.empty())
        return;
    // The last match: the one a repeated name was most recently added as.
    auto last = list.end();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (NameMatches(it->Name, name, folded))
            last = it;
    if (last == list.end()) {
        if (value.empty())
            return;
        // The texts are made before the list grows (they may view texts of
        // the list itself), then moved into the new element.
        list.push_back(TOUAttribute{std::string(name), std::string(value)});
    } else if (value.empty()) {
        list.erase(last);
    } else {
        last->Value = value;
    }
}

void AttrSetItem(TOUAttrArray& list, const TOUAttribute& attribute, bool folded)
{
    AttrSet(list, attribute.Name, attribute.Value, folded);
}

std::string AttrGetStr(const TOUAttrArray& list, std::string_view name, std::string_view def, bool folded)
{
    const TOUAttribute* a = FindFirst(list, name, folded);
    return a ? a->Value : std::string(def);
}

int32_t AttrGetInt(const TOUAttrArray& list, std::string_view name, int32_t def, bool folded)
{
    const TOUAttribute* a = FindFirst(list, name, folded);
    return a ? StrToIntDef(a->Value, def) : def;
}

double AttrGetFloat(const TOUAttrArray& list, std::string_view name, double def, bool folded)
{
    // The default is returned as given, not passed through a text, so that it
    // keeps its full precision.
    const TOUAttribute* a = FindFirst(list, name, folded);
    return a ? StrToFloatAny(a->Value, def) : def;
}

bool AttrGetBool(const TOUAttrArray& list, std::string_view name, bool def, bool folded)
{
    const TOUAttribute* a = FindFirst(list, name, folded);
    return a ? a->Value == "1" : def;
}

bool AttrTryGetStr(const TOUAttrArray& list, std::string_view name, std::string& value, bool folded)
{
    value = AttrGetStr(list, name, std::string(), folded);
    return !value.empty();
}

bool AttrTryGetInt(const TOUAttrArray& list, std::string_view name, int32_t& value, bool folded)
{
    const TOUAttribute* a = FindFirst(list, name, folded);
    if (!a || !IsInteger(a->Value))
        return false;
    value = StrToIntDef(a->Value, 0);
    return true;
}

bool AttrHas(const TOUAttrArray& list, std::string_view name, bool folded)
{
    const TOUAttribute* a = FindFirst(list, name, folded);
    return a && !a->Value.empty();
}

void AttrCopy(const TOUAttrArray& source, TOUAttrArray& target)
{
    target = source;
}
