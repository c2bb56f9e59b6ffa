// The attribute catalogue and the rules of its grid.

#include "core/attr_dict.h"

#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// "a;b" with the addition, ";" between them when the text is not empty.
std::string Dopisz(std::string Text, const std::string& Addition)
{
    // Text is a by-value copy, so the caller's list text stays as it was.
    AppendWithSep(Text, ";", Addition);
    return Text;
}

bool Ma(const std::string& Flags, const char* Letters)
{
    return Flags.find_first_of(Letters) != std::string::npos;
}

}  // namespace

TOUAttrCatalog::TOUAttrCatalog()
{
    RegisterDefaultTexts();
    // AddAttr copies both picker texts into each colour entry, so changing these members later
    // affects only the entries added afterwards.
    PickerItem = GetTextNoParams("App.Edt.selectColor", true);
    PickerDescr = GetTextNoParams("App.Edt.selectColorDescr", true);
}

void TOUAttrCatalog::AddAttr(const std::string& Name, const std::string& Descr, const std::string& Values,
                             const std::string& ValueTexts, bool Required, bool IsInt, bool IsFloat,
                             bool NonNegative, bool FromList, bool IsColor, bool IsText, bool MultiLine)
{
    TOUAttrDictItem e;
    e.Name = Name;
    e.Descr = Descr;
    // The picker is joined on before the split, so with lists of equal length it comes last in
    // both and item and meaning share an index: "a;b" with "x;y" gives the picker index 2 in each.
    e.Values = SplitStr(IsColor ? Dopisz(Values, PickerItem) : Values, ListSep, false);
    e.ValueTexts = SplitStr(IsColor ? Dopisz(ValueTexts, PickerDescr) : ValueTexts, ListSep, false);
    e.Required = Required;
    e.IsInt = IsInt;
    e.IsFloat = IsFloat;
    e.NonNegative = NonNegative;
    e.FromList = FromList;
    e.IsColor = IsColor;
    e.IsText = IsText;
    e.MultiLine = MultiLine;
    Dict.push_back(std::move(e));
}

void TOUAttrCatalog::AddAttrFlags(const std::string& Name, const std::string& Descr, const std::string& Values,
                                  const std::string& ValueTexts, const std::string& Flags)
{
    // Each flag is tested on its own, so order and repeats do not matter and other letters are
    // ignored: "oin" sets Required, IsInt and NonNegative.
    AddAttr(Name, Descr, Values, ValueTexts, Ma(Flags, "ow"), Ma(Flags, "i"), Ma(Flags, "r"), Ma(Flags, "n"),
            Ma(Flags, "lz"), Ma(Flags, "ck"), Ma(Flags, "tm"), Ma(Flags, "m"));
}

bool TOUAttrCatalog::SameName(const std::string& A, const std::string& B) const
{
    // Without this guard blank rows would match each other, and Validate would report them as
    // duplicates.
    if (A.empty() || B.empty()) return false;
    return CaseInsensitive ? SameTextPL(A, B) : A == B;
}

const TOUAttrDictItem* TOUAttrCatalog::Find(const std::string& Name) const
{
    // The first entry wins when a name was added twice. The pointer leads into Dict, so adding or
    // clearing entries may invalidate it.
    for (const TOUAttrDictItem& e : Dict) {
        if (SameName(e.Name, Name)) return &e;
    }
    return nullptr;
}

bool TOUAttrCatalog::IsReserved(const std::string& Name) const
{
    for (const std::string& r : Reserved) {
        if (SameName(r, Name)) return true;
    }
    return false;
}

void TOUAttrCatalog::PutRow(TOUAttrRows& Rows, const std::string& Name, const std::string& Value) const
{
    if (IsReserved(Name)) return;
    bool jest = false;
    // The loop does not stop at the first match, so rows repeating a name all get the same value.
    for (int32_t i = 0; i < Rows.RowCount(); ++i) {
        if (!SameName(Rows.Name(i), Name)) continue;
        Rows.SetValue(i, Value);
        jest = true;
    }
    if (jest) return;
    int32_t wiersz = -1;
    for (int32_t i = 0; i < Rows.RowCount() && wiersz < 0; ++i) {
        // Both cells must be empty, so a row holding a value but no name is not overwritten.
        if (Rows.Name(i).empty() && Rows.Value(i).empty()) wiersz = i;
    }
    if (wiersz < 0) {
        Rows.AddRow();
        wiersz = Rows.RowCount() - 1;
    }
    Rows.SetName(wiersz, Name);
    Rows.SetValue(wiersz, Value);
}

void TOUAttrCatalog::ShowAttrs(TOUAttrRows& Rows, const TOUAttrArray& List) const
{
    for (int32_t i = 0; i < Rows.RowCount(); ++i) {
        Rows.SetName(i, "");
        Rows.SetValue(i, "");
    }
    // The catalogue pass comes first: it fixes the row order and gives entries without a value
    // their row. The list pass then adds the other names and lets a repeated name end with its
    // last value: for A=1, A=2 the row first shows 1, then 2.
    for (const TOUAttrDictItem& e : Dict) PutRow(Rows, e.Name, AttrGetStr(List, e.Name, "", CaseInsensitive));
    for (const TOUAttribute& a : List) PutRow(Rows, a.Name, a.Value);
    if (!SortRows) return;
    // A named row without a value sinks below the named row with a value
    // under it; rows without a name stay where they are.
    for (bool zamiana = true; zamiana;) {
        zamiana = false;
        for (int32_t i = 0; i + 1 < Rows.RowCount(); ++i) {
            const std::string n1 = Rows.Name(i);
            const std::string n2 = Rows.Name(i + 1);
            const std::string w2 = Rows.Value(i + 1);
            // Only a named empty row directly above a named filled one is swapped, so a nameless
            // row is never crossed. A=, B=1, C=, D=2 becomes B, A, D, C after one pass and B, D,
            // A, C after the second; the third swaps nothing and ends the loop.
            if (n1.empty() || !Rows.Value(i).empty() || n2.empty() || w2.empty()) continue;
            Rows.SetName(i + 1, n1);
            Rows.SetValue(i + 1, "");
            Rows.SetName(i, n2);
            Rows.SetValue(i, w2);
            zamiana = true;
        }
    }
}

void TOUAttrCatalog::ReadAttrs(const TOUAttrRows& Rows, TOUAttrArray& List) const
{
    TOUAttrArray wynik;
    for (const TOUAttribute& a : List) {
        // ShowAttrs never puts reserved items in the grid, so they must be carried over here or
        // reading back would lose them.
        if (IsReserved(a.Name)) wynik.push_back(a);
    }
    for (int32_t i = 0; i < Rows.RowCount(); ++i) {
        std::string nazwa = Rows.Name(i);
        const std::string wartosc = Rows.Value(i);
        // Skipping an empty value is what deletes an attribute whose cell was cleared.
        if (nazwa.empty() || wartosc.empty() || IsReserved(nazwa)) continue;
        if (const TOUAttrDictItem* e = Find(nazwa)) nazwa = e->Name;
        TOUAttribute* ostatni = nullptr;
        for (TOUAttribute& a : wynik) {
            if (SameName(a.Name, nazwa)) ostatni = &a;
        }
        // A repeated name keeps its first position but takes the later value: rows A=1, B=2, A=3
        // give A=3, B=2.
        if (ostatni != nullptr) {
            ostatni->Value = wartosc;
        } else {
            wynik.push_back({nazwa, wartosc});
        }
    }
    List = std::move(wynik);
}

std::string TOUAttrCatalog::GetValue(const TOUAttrRows& Rows, const std::string& Name) const
{
    std::string wynik;
    for (int32_t i = 0; i < Rows.RowCount(); ++i) {
        // The last matching row decides even when its value is empty, so A=1 followed by an empty
        // A yields an empty text.
        if (SameName(Rows.Name(i), Name)) wynik = Rows.Value(i);
    }
    return wynik;
}

bool TOUAttrCatalog::Validate(const TOUAttrRows& Rows, TOUArrayOfString& Messages) const
{
    Messages.clear();
    const auto dodaj = [&Messages](const char* Key, const std::string& Name) {
        Messages.push_back(GetText(Key, {"name", Name}, true));
    };
    for (const std::string& r : Reserved) {
        if (!GetValue(Rows, r).empty()) dodaj("App.Edt.UnallowedAttrName", r);
    }
    for (const TOUAttrDictItem& e : Dict) {
        if (e.Required && GetValue(Rows, e.Name).empty()) dodaj("App.Edt.MissingAttr", e.Name);
    }
    for (int32_t i = 0; i < Rows.RowCount(); ++i) {
        for (int32_t j = i + 1; j < Rows.RowCount(); ++j) {
            // Every pair is compared, so three rows of one name give three messages.
            if (SameName(Rows.Name(i), Rows.Name(j))) dodaj("App.Edt.DuplicatedAttr", Rows.Name(i));
        }
    }
    for (int32_t i = 0; i < Rows.RowCount(); ++i) {
        const std::string nazwa = Rows.Name(i);
        const std::string wartosc = Rows.Value(i);
        // Empty values are passed over here; for required entries the check above already reports
        // them.
        if (!nazwa.empty() && !wartosc.empty() && !IsValidValue(nazwa, wartosc))
            dodaj("App.Edt.InvalidAttrValue", nazwa);
    }
    return Messages.empty();
}

bool TOUAttrCatalog::IsValidValue(const std::string& Name, const std::string& Value) const
{
    const TOUAttrDictItem* e = Find(Name);
    if (e == nullptr) return true;
    bool ok = true;
    // IsInt takes precedence when an entry has both number flags.
    if (e->IsInt) {
        ok = IsInteger(Value);
    } else if (e->IsFloat) {
        ok = IsFloat(Value);
    }
    // Unreadable text counts as 0 and passes this test alone, but a number flag has already
    // rejected it by then, and ok keeps that result.
    if (e->NonNegative) ok = ok && StrToFloatAny(Value, 0.0) >= 0.0;
    if (ok && e->FromList) {
        ok = Value.empty() ? !e->Required : ContainsStr(e->Values, Value, false);
    }
    // The default -1 marks an unreadable colour, which works because accepted colours are not
    // negative.
    if (ok && e->IsColor) ok = StrToColorDef(Value, -1) >= 0;
    // "*" is tested last so that it overrides any failed check above.
    return ok || Value == "*";
}

std::string TOUAttrCatalog::DescrText(const std::string& Name) const
{
    const TOUAttrDictItem* e = Find(Name);
    return e != nullptr ? e->Descr : std::string();
}

std::string TOUAttrCatalog::DescrText(const std::string& Name, const std::string& Value) const
{
    const TOUAttrDictItem* e = Find(Name);
    if (e == nullptr) return std::string();
    const int32_t i = IndexOfStr(e->Values, Value, false, false);
    // ValueTexts may be shorter than Values: with values "a;b;c" and texts "x;y", "c" has index 2,
    // past the end, and gets an empty text.
    if (i < 0 || i >= static_cast<int32_t>(e->ValueTexts.size())) return std::string();
    return e->ValueTexts[static_cast<std::size_t>(i)];
}
