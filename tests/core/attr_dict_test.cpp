// The attribute catalogue and its grid rules on rows held in memory.

#include "core/attr_dict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"

namespace attr_dict_test {

// Fixture that rebuilds a seven-entry catalogue before each test, so a test may set Reserved or
// CaseInsensitive without touching the others. Entries are added in an order the tests rely on:
// rows without values are expected in it.
class AttrCatalog : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDefaultTexts();
        // The last argument holds flag letters. As the tests show, "in" gives IsInt and
        // NonNegative, "c" IsColor, "l" FromList, "ol" also Required, "m" multi-line text, and "r"
        // takes decimal numbers.
        k.AddAttrFlags("obieglp", "l.p. trasy w obiegu (od 1)", "", "", "in");
        k.AddAttrFlags("obiegz", "ostatnia trasa", "1;0", "tak;nie", "");
        k.AddAttrFlags("kolor", "kolor wpisu", "255,0,0;0,192,0", "czerwony;zielony", "c");
        // The stored values and their shown texts are separate lists: "a" is a valid value, while
        // its text "A" is refused.
        k.AddAttrFlags("typ", "typ", "a;b", "A;B", "l");
        k.AddAttrFlags("wym", "wymagany", "x;y", "", "ol");
        k.AddAttrFlags("uwagi", "uwagi", "", "", "m");
        k.AddAttrFlags("czas", "czas", "", "", "r");
    }

    static std::vector<TOUAttribute> Wiersze(const TOUAttrRowsArray& r) { return r.Rows; }

    TOUAttrCatalog k;
};

TEST_F(AttrCatalog, EntriesTakeTheirListsAndFlags)
{
    // Found although the entry was added as "kolor", because names fold case unless
    // CaseInsensitive is turned off.
    const TOUAttrDictItem* kolor = k.Find("KOLOR");
    ASSERT_NE(kolor, nullptr);
    // Two colours went in and three values come out: a colour entry gains a last item that opens
    // the colour picker, with a text at the same index.
    EXPECT_EQ(kolor->Values, (TOUArrayOfString{"255,0,0", "0,192,0", "wybierz..."}));
    EXPECT_EQ(kolor->ValueTexts, (TOUArrayOfString{"czerwony", "zielony", "otwiera okno wyboru koloru"}));
    EXPECT_TRUE(kolor->IsColor);
    const TOUAttrDictItem* uwagi = k.Find("uwagi");
    EXPECT_TRUE(uwagi->IsText && uwagi->MultiLine);
    // An empty value string gives an empty list, not a list with one empty item.
    EXPECT_TRUE(uwagi->Values.empty());
    const TOUAttrDictItem* wym = k.Find("wym");
    EXPECT_TRUE(wym->Required && wym->FromList && !wym->IsInt);
    EXPECT_TRUE(k.Find("obieglp")->IsInt && k.Find("obieglp")->NonNegative);
    EXPECT_EQ(k.Find("inny"), nullptr);
    EXPECT_EQ(k.Find(""), nullptr);

    EXPECT_EQ(k.DescrText("obiegz"), "ostatnia trasa");
    EXPECT_EQ(k.DescrText("obiegz", "0"), "nie");
    EXPECT_EQ(k.DescrText("obiegz", "2"), "");
    EXPECT_EQ(k.DescrText("kolor", "wybierz..."), "otwiera okno wyboru koloru");
    // The entry has values x and y but no texts, so a known value without a text also reads as
    // empty.
    EXPECT_EQ(k.DescrText("wym", "x"), "");
    EXPECT_EQ(k.DescrText("inny"), "");
}

TEST_F(AttrCatalog, ValuesAreCheckedByTheirFlags)
{
    struct Przypadek {
        const char* Nazwa;
        const char* Wartosc;
        bool Dobra;
    };
    // "*" passes for the integer and the colour. An integer refuses an empty value even when not
    // required. The entry "obiegz" takes "5" although its list is 1;0, since it lacks the list
    // flag. A name outside the catalogue passes with whatever value it has.
    const Przypadek przypadki[] = {
        {"obieglp", "0", true},      {"obieglp", "3", true},     {"obieglp", "-1", false},
        {"obieglp", "1.5", false},   {"obieglp", "", false},     {"obieglp", "*", true},
        {"kolor", "0,96,255", true}, {"kolor", "16711680", true}, {"kolor", "abc", false},
        {"kolor", "-3", false},      {"kolor", "*", true},       {"typ", "a", true},
        {"typ", "A", false},         {"typ", "", true},          {"wym", "", false},
        {"wym", "y", true},          {"czas", "2,5", true},      {"czas", "2.5", true},
        {"czas", "-2.5", true},      {"czas", "x", false},       {"obiegz", "5", true},
        {"nieznany", "cokolwiek", true},
    };
    for (const Przypadek& p : przypadki) EXPECT_EQ(k.IsValidValue(p.Nazwa, p.Wartosc), p.Dobra) << p.Nazwa << "=" << p.Wartosc;
}

TEST_F(AttrCatalog, ShowingPutsValuedRowsFirst)
{
    // Ten rows for seven catalogue names plus x and y leave one spare; its old content must be
    // wiped.
    TOUAttrRowsArray r(10);
    r.Rows[9] = {"stary", "śmieć"};
    k.ShowAttrs(r, {{"KOLOR", "0,0,0"}, {"x", "1"}, {"typ", "b"}, {"y", "2"}});
    // Catalogue rows in catalogue order, then the list's own names; the rows
    // with values rise above the named rows without, each group in order.
    const std::vector<TOUAttribute> oczekiwane = {
        {"kolor", "0,0,0"}, {"typ", "b"}, {"x", "1"},       {"y", "2"}, {"obieglp", ""},
        {"obiegz", ""},     {"wym", ""},  {"uwagi", ""},    {"czas", ""}, {"", ""},
    };
    EXPECT_EQ(Wiersze(r), oczekiwane);

    // A full grid grows by a row for a name it cannot place.
    TOUAttrRowsArray male(2);
    TOUAttrCatalog pusty;
    pusty.ShowAttrs(male, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    EXPECT_EQ(male.RowCount(), 3);
    EXPECT_EQ(male.Rows[2], (TOUAttribute{"c", "3"}));
}

TEST_F(AttrCatalog, ReadingBackUsesTheCatalogueSpellingAndDropsEmptyRows)
{
    TOUAttrRowsArray r;
    // KOLOR takes the catalogue's spelling. Nowy=a then nowy=b end as Nowy=b: first spelling, last
    // value. The reserved row is ignored, so the list keeps its own "trzymany", while "stary",
    // absent from the grid, goes.
    r.Rows = {{"KOLOR", "0,0,0"}, {"Nowy", "a"}, {"obiegz", ""}, {"", "bez nazwy"}, {"nowy", "b"}, {"zarezerw", "z"}};
    k.Reserved = {"zarezerw"};
    TOUAttrArray lista = {{"stary", "1"}, {"Zarezerw", "trzymany"}};
    k.ReadAttrs(r, lista);
    const TOUAttrArray oczekiwana = {{"Zarezerw", "trzymany"}, {"kolor", "0,0,0"}, {"Nowy", "b"}};
    EXPECT_EQ(lista, oczekiwana);
    // A reserved name is never shown.
    TOUAttrRowsArray s(3);
    TOUAttrCatalog pusty;
    pusty.Reserved = {"ukryty"};
    pusty.ShowAttrs(s, {{"ukryty", "1"}, {"widoczny", "2"}});
    EXPECT_EQ(s.Rows[0], (TOUAttribute{"widoczny", "2"}));
    EXPECT_EQ(s.Rows[1], (TOUAttribute{"", ""}));
}

TEST_F(AttrCatalog, TheWholeGridCheckListsItsMessagesInOrder)
{
    k.Reserved = {"numer"};
    TOUAttrRowsArray r;
    // Messages come by kind: reserved, missing, duplicated, then wrong values. Duplicates count
    // pairs of rows: two for typ make one message, three for x make three.
    r.Rows = {{"obieglp", "-1"}, {"Numer", "5"}, {"typ", "zły"}, {"Typ", "a"}, {"x", "1"}, {"x", "2"}, {"X", ""}};
    TOUArrayOfString m;
    EXPECT_FALSE(k.Validate(r, m));
    const TOUArrayOfString oczekiwane = {
        "Niedozwolona (zarezerwowana) nazwa atrybutu numer",
        "Brak atrybutu wym",
        "Zdublowany atrybut typ",
        "Zdublowany atrybut x",
        "Zdublowany atrybut x",
        "Zdublowany atrybut x",
        "Nieprawidłowa wartość atrybutu obieglp",
        "Nieprawidłowa wartość atrybutu typ",
    };
    EXPECT_EQ(m, oczekiwane);
    // With repeated names the last row wins: the third x row is empty, and typ reads "a" rather
    // than "zły".
    EXPECT_EQ(k.GetValue(r, "x"), "");
    EXPECT_EQ(k.GetValue(r, "TYP"), "a");

    TOUAttrRowsArray dobre;
    dobre.Rows = {{"wym", "*"}, {"obieglp", "2"}};
    EXPECT_TRUE(k.Validate(dobre, m));
    // The second call empties the message list, which still held the first call's eight.
    EXPECT_TRUE(m.empty());
}

TEST_F(AttrCatalog, CaseSensitiveNamesKeepRowsApart)
{
    k.CaseInsensitive = false;
    TOUAttrRowsArray r;
    // With exact names "Kolor" is unknown to the catalogue, so its "x" is not checked as a colour,
    // and it is no duplicate of "kolor".
    r.Rows = {{"Kolor", "x"}, {"kolor", "0,0,0"}, {"wym", "x"}};
    TOUArrayOfString m;
    EXPECT_TRUE(k.Validate(r, m)) << (m.empty() ? "" : m[0]);
    TOUAttrArray lista;
    k.ReadAttrs(r, lista);
    EXPECT_EQ(lista, (TOUAttrArray{{"Kolor", "x"}, {"kolor", "0,0,0"}, {"wym", "x"}}));
}

}  // namespace attr_dict_test
