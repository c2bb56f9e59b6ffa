// Element and train indexes by name in the station model: the passes over
// names and second names, ambiguity, the pair rules of switches and
// derailers, the loose passes of light signals and the train passes.

#include "station/srk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace srk_lookup_test {

namespace {

// Names and second names of the elements of one array, in index order.
using TNazwy = std::vector<std::pair<std::string, std::string>>;

// Appends in order, so on an empty array the position in Nazwy is the index a lookup must return.
// Other fields keep their defaults; for switches and derailers the ambiguous rows need a default
// NrPow that names no partner, or they would not give -2.
template <class T>
void Wypelnij(TSRKTablica<T>& Tablica, const TNazwy& Nazwy)
{
    for (const auto& [n1, n2] : Nazwy) {
        auto e = std::make_unique<T>();
        e->Nazwa = n1;
        e->Nazwa2 = n2;
        Tablica.push_back(std::move(e));
    }
}

// One lookup, the array it searches and whether it reads second names.
struct TWyszukiwanie {
    // Also serves as a key: OnlyLightSignalsCompareLoosely picks out "NrSygnSw" by this text.
    const char* nazwa;
    // The arrays differ in element type; the callable hides that, so all lookups fit in one table.
    std::function<void(TSRK&, const TNazwy&)> wypelnij;
    int32_t (TSRK::*szukaj)(const std::string&) const;
    // False does not mean that the elements lack Nazwa2: Wypelnij fills it for them too, and the
    // lookup must ignore it.
    bool nazwa2;
};

const TWyszukiwanie Wyszukiwania[] = {
    {"NrZwr", [](TSRK& m, const TNazwy& n) { Wypelnij(m.FZwr, n); }, &TSRK::NrZwr, true},
    {"NrWk", [](TSRK& m, const TNazwy& n) { Wypelnij(m.FWk, n); }, &TSRK::NrWk, true},
    {"NrSygnSw", [](TSRK& m, const TNazwy& n) { Wypelnij(m.FSygnSw, n); }, &TSRK::NrSygnSw, true},
    {"NrSygnKs", [](TSRK& m, const TNazwy& n) { Wypelnij(m.FSygnKs, n); }, &TSRK::NrSygnKs, true},
    {"NrIt", [](TSRK& m, const TNazwy& n) { Wypelnij(m.FIt, n); }, &TSRK::NrIt, true},
    {"NrRg", [](TSRK& m, const TNazwy& n) { Wypelnij(m.FRg, n); }, &TSRK::NrRg, true},
    {"NrSygnDr", [](TSRK& m, const TNazwy& n) { Wypelnij(m.FSygnDr, n); }, &TSRK::NrSygnDr, true},
    {"NrNN", [](TSRK& m, const TNazwy& n) { Wypelnij(m.FNN, n); }, &TSRK::NrNN, false},
    {"NrCT", [](TSRK& m, const TNazwy& n) { Wypelnij(m.FCT, n); }, &TSRK::NrCT, false},
    {"NrEON", [](TSRK& m, const TNazwy& n) { Wypelnij(m.FEON, n); }, &TSRK::NrEON, false},
    {"NrPLinia", [](TSRK& m, const TNazwy& n) { Wypelnij(m.FPLinia, n); }, &TSRK::NrPLinia, false},
    {"NrStyk", [](TSRK& m, const TNazwy& n) { Wypelnij(m.FStyk, n); }, &TSRK::NrStyk, false},
};

// Cases shared by every element lookup. Expected results hold for all; a
// second-name result applies only to the lookups that read second names
// (the others give -1 there).
struct TPrzypadek {
    const char* opis;
    TNazwy nazwy;
    std::string szukana;
    // An index from 0 up, -1 for not found, or -2 for an ambiguous name.
    int32_t oczek;
    bool przezNazwe2;  // the result comes from the second-name pass
};

// Names decide before second names are read: "P" as a name at index 2 wins although two second
// names "P" would be ambiguous. An element with "K1" in both places counts once and gives 0. The
// empty string and "none" give -1 even when an element bears that name.
const TPrzypadek Przypadki[] = {
    {"first of several", {{"K1", ""}, {"K2", ""}, {"K3", ""}}, "K2", 1, false},
    {"not there", {{"K1", ""}, {"K2", ""}}, "K4", -1, false},
    {"twice: ambiguous", {{"K1", ""}, {"K2", ""}, {"K1", ""}}, "K1", -2, false},
    {"three times", {{"K1", ""}, {"K1", ""}, {"K1", ""}}, "K1", -2, false},
    {"empty name", {{"", ""}, {"K1", ""}}, "", -1, false},
    {"none", {{"none", "none"}, {"K1", ""}}, "none", -1, false},
    {"second name", {{"K1", "P"}, {"K2", "Q"}}, "Q", 1, true},
    {"a name wins over second names", {{"K1", "P"}, {"K2", "P"}, {"P", ""}}, "P", 2, false},
    {"second name twice", {{"K1", "P"}, {"K2", "P"}}, "P", -2, true},
    {"name and second name of one", {{"K1", "K1"}, {"K2", ""}}, "K1", 0, false},
    {"empty array", {}, "K1", -1, false},
    {"bytes, not letters", {{"Ł1", ""}, {"ł1", ""}}, "ł1", 1, false},
};

TEST(SrkWyszukiwanie, ElementLookupsByName)
{
    for (const auto& w : Wyszukiwania) {
        for (const auto& p : Przypadki) {
            TSRK M;
            w.wypelnij(M, p.nazwy);
            SCOPED_TRACE(std::string(w.nazwa) + ": " + p.opis);
            // The && binds tighter than ?:, so -1 replaces the table's value only where both
            // conditions hold. For "second name twice" NrIt must give -2, but NrCT -1.
            const int32_t oczek = p.przezNazwe2 && !w.nazwa2 ? -1 : p.oczek;
            EXPECT_EQ((M.*w.szukaj)(p.szukana), oczek);
        }
    }
}

// A lookup searches only its own array.
TEST(SrkWyszukiwanie, EachLookupReadsItsOwnArray)
{
    for (const auto& w : Wyszukiwania) {
        TSRK M;
        // Comparing the member pointers leaves out the lookup under test, so X stands at index 0
        // in the other arrays while its own array is empty.
        for (const auto& inna : Wyszukiwania)
            if (inna.szukaj != w.szukaj) inna.wypelnij(M, {{"X", "Y"}});
        SCOPED_TRACE(w.nazwa);
        EXPECT_EQ((M.*w.szukaj)("X"), -1);
        // X goes to index 1 here, so an answer of 0 would mean a hit in another array.
        w.wypelnij(M, {{"Z", ""}, {"X", ""}});
        EXPECT_EQ((M.*w.szukaj)("X"), 1);
    }
}

// ---- Light signals: exact passes, then loose ones ----

TEST(SrkWyszukiwanie, LightSignalsCompareLooselyLast)
{
    // The passes run in the order exact name, exact second name, loose name, loose second name,
    // and the first with a hit decides. For "S1" in the fifth row the exact second name at 1 wins,
    // and the loose name at 0 is not reached. Loose hits can be ambiguous too: "AB" fits both "Ab"
    // and "aB" and gives -2.
    const struct {
        const char* opis;
        TNazwy nazwy;
        std::string szukana;
        int32_t oczek;
    } przypadki[] = {
        {"exact among case variants", {{"a1", ""}, {"A1", ""}}, "A1", 1},
        {"exact, the other variant", {{"a1", ""}, {"A1", ""}}, "a1", 0},
        {"loose", {{"B", ""}, {"a1", ""}}, "A1", 1},
        {"a third variant matches both loosely", {{"Ab", ""}, {"aB", ""}}, "AB", -2},
        {"exact second name before a loose name", {{"s1", ""}, {"X", "S1"}}, "S1", 1},
        {"loose second name", {{"X", "s1"}, {"Y", ""}}, "S1", 0},
        {"loose name before loose second name", {{"X", "s1"}, {"s1", ""}}, "S1", 1},
        {"Polish letters loosely", {{"Ż1", ""}, {"Z1", ""}}, "ż1", 0},
        {"no folding to plain letters", {{"Ł1", ""}}, "L1", -1},
        {"loose none is a name", {{"NONE", ""}}, "none", -1},
    };
    for (const auto& p : przypadki) {
        TSRK M;
        Wypelnij(M.FSygnSw, p.nazwy);
        EXPECT_EQ(M.NrSygnSw(p.szukana), p.oczek) << p.opis;
    }
}

TEST(SrkWyszukiwanie, OnlyLightSignalsCompareLoosely)
{
    for (const auto& w : Wyszukiwania) {
        TSRK M;
        w.wypelnij(M, {{"ab1", "cd1"}});
        const int32_t oczek = std::string(w.nazwa) == "NrSygnSw" ? 0 : -1;
        EXPECT_EQ((M.*w.szukaj)("AB1"), oczek) << w.nazwa;
        // The lookups without second names must give -1 here; of those that read them, only
        // NrSygnSw gets 0.
        EXPECT_EQ((M.*w.szukaj)("CD1"), w.nazwa2 ? oczek : -1) << w.nazwa;
    }
}

// ---- Switches and derailers: pairs and the pair suffix ----

struct TElemPary {
    std::string nazwa;
    // Index of the partner in the same array, or -1 for none.
    int16_t nrPow;
    std::string nazwa2;
};

// NrPow is stored as a plain number, so an element may name a partner that is appended after it,
// as 12a at index 0 does with 12b at index 1.
template <class T>
void WypelnijPary(TSRKTablica<T>& Tablica, const std::vector<TElemPary>& Elementy)
{
    for (const auto& e : Elementy) {
        auto z = std::make_unique<T>();
        z->Nazwa = e.nazwa;
        z->NrPow = e.nrPow;
        z->Nazwa2 = e.nazwa2;
        Tablica.push_back(std::move(z));
    }
}

// A search name of more than two letters ending in ab or cd also matches without its last letter,
// so "12ab" finds "12a". Two elements of one name are not ambiguous when NrPow links them; the
// first is returned.
TEST(SrkWyszukiwanie, SwitchesWithPairsAndSuffixes)
{
    // The first "ab" in the search name decides about the suffix. In "ab1cd" and "1ab2ab" it is
    // not at the end, so nothing is cut off and "ab1c" and "1ab2a" are not found. The full name
    // still matches beside the shortened one, so "xab" gives -2 when both xa and xab are there.
    const struct {
        const char* opis;
        // A link from one side is enough: of two switches named 5 with nrPow -1 and 0, the second
        // names the first and the result is 0. A third, unlinked 5 makes it -2, whether it stands
        // last or between the partners.
        std::vector<TElemPary> zwr;
        std::string szukana;
        int32_t oczek;
    } przypadki[] = {
        {"pair name finds the leading switch", {{"12a", 1, ""}, {"12b", 0, ""}}, "12ab", 0},
        {"pair name finds the a switch, not the leading one",
         {{"x", -1, ""}, {"12b", 2, ""}, {"12a", 1, ""}},
         "12ab",
         2},
        {"member by its own name", {{"12a", 1, ""}, {"12b", 0, ""}}, "12b", 1},
        {"cd pair", {{"7c", 1, ""}, {"7d", 0, ""}}, "7cd", 0},
        {"three letters: xab finds xa", {{"xa", -1, ""}}, "xab", 0},
        {"three letters: xab finds xab", {{"q", -1, ""}, {"xab", -1, ""}}, "xab", 1},
        {"xab and xa both there", {{"xa", -1, ""}, {"xab", -1, ""}}, "xab", -2},
        {"two letters: no suffix rule", {{"a", -1, ""}}, "ab", -1},
        {"suffix not at the end", {{"ab1", -1, ""}, {"ab", -1, ""}}, "ab12", -1},
        {"first ab decides, so cd is not tried", {{"ab1c", -1, ""}}, "ab1cd", -1},
        {"ab in the middle and at the end", {{"1ab2a", -1, ""}}, "1ab2ab", -1},
        {"the suffix compares exactly", {{"12a", -1, ""}}, "12AB", -1},
        {"two unpaired switches named 5", {{"5", -1, ""}, {"5", -1, ""}}, "5", -2},
        {"partners named 5", {{"5", 1, ""}, {"5", 0, ""}}, "5", 0},
        {"partners and a third", {{"5", 1, ""}, {"5", 0, ""}, {"5", -1, ""}}, "5", -2},
        {"a third between partners", {{"5", 2, ""}, {"5", -1, ""}, {"5", 0, ""}}, "5", -2},
        {"a stranger naming the first as partner", {{"5", -1, ""}, {"5", 0, ""}}, "5", 0},
        {"second names with the suffix", {{"1", -1, "R12a"}, {"2", -1, "R12b"}}, "R12ab", 0},
        {"second names of partners", {{"1", 1, "P"}, {"2", 0, "P"}}, "P", 0},
        {"second names of strangers", {{"1", -1, "P"}, {"2", -1, "P"}}, "P", -2},
        {"a name before second names", {{"1", -1, "P"}, {"P", -1, ""}}, "P", 1},
        {"empty", {{"", -1, ""}}, "", -1},
        {"none", {{"none", -1, ""}}, "none", -1},
    };
    for (const auto& p : przypadki) {
        TSRK M;
        WypelnijPary(M.FZwr, p.zwr);
        EXPECT_EQ(M.NrZwr(p.szukana), p.oczek) << p.opis;
    }
}

// Partners are treated as with switches, but the search name is not shortened: "W1ab" does not
// find "W1a", although W1a and W1b are linked.
TEST(SrkWyszukiwanie, DerailersWithPairs)
{
    const struct {
        const char* opis;
        std::vector<TElemPary> wk;
        std::string szukana;
        int32_t oczek;
    } przypadki[] = {
        {"single", {{"W1", -1, ""}, {"W2", -1, ""}}, "W2", 1},
        {"partners of one name", {{"W1", 1, ""}, {"W1", 0, ""}}, "W1", 0},
        {"strangers of one name", {{"W1", -1, ""}, {"W1", -1, ""}}, "W1", -2},
        {"no suffix rule", {{"W1a", 1, ""}, {"W1b", 0, ""}}, "W1ab", -1},
        {"second names of partners", {{"W1", 1, "Z"}, {"W2", 0, "Z"}}, "Z", 0},
        {"second names of strangers", {{"W1", -1, "Z"}, {"W2", -1, "Z"}}, "Z", -2},
        {"none", {{"none", -1, ""}}, "none", -1},
    };
    for (const auto& p : przypadki) {
        TSRK M;
        WypelnijPary(M.FWk, p.wk);
        EXPECT_EQ(M.NrWk(p.szukana), p.oczek) << p.opis;
    }
}

// ---- Trains ----

struct TPoc {
    std::string nazwa;
    // In the rows below 2 and 3 count as active for NrPocAktywnego, while 0 and 1 do not.
    uint8_t tryb;
    std::vector<std::pair<std::string, uint8_t>> grupy;  // description, kind
};

void WypelnijPoc(TSRK& M, const std::vector<TPoc>& Poc)
{
    for (const auto& p : Poc) {
        TSRKSklad k;
        k.nazwa = p.nazwa;
        k.tryb = p.tryb;
        for (const auto& [opis, rodzaj] : p.grupy) {
            TSRKPocGrupa g;
            g.opis = opis;
            g.rodzaj = rodzaj;
            g.liczbaOsi = 4;
            k.grupy.push_back(g);
        }
        M.FSklady.push_back(k);
    }
}

// Trains have no ambiguous result: within a pass the last match wins, so -1 is the only negative
// value expected.
struct TPrzypadekPoc {
    const char* opis;
    std::vector<TPoc> poc;
    // Unlike in the element lookups, "none" is an ordinary number here. An empty text finds
    // nothing, even when a train has an empty number.
    std::string szukana;
    // Expected: NrPoc without and with the extended passes, then
    // NrPocAktywnego without and with them.
    int32_t poc0, poc1, akt0, akt1;
};

// An equal number is tried first. The extended passes then try an equal group description, a
// number containing the text, and a description containing it. A tail of four fields after the
// last bar is cut off beforehand: "X|Y|1;2;3;4" becomes "X|Y", while "EU07|1;2;3;4;5" stays whole
// and is therefore found by "5".
const TPrzypadekPoc PrzypadkiPoc[] = {
    {"the last equal number wins",
     {{"12345", 2, {}}, {"x", 2, {}}, {"12345", 2, {}}},
     "12345", 2, 2, 2, 2},
    {"numbers compare loosely",
     {{"Os 123", 2, {}}, {"osób", 2, {}}},
     "OSÓB", 1, 1, 1, 1},
    {"containing only with the extended passes",
     {{"12345", 2, {}}, {"62347", 2, {}}, {"9", 2, {}}},
     "234", -1, 1, -1, 1},
    {"equal before containing",
     {{"234", 2, {}}, {"12345", 2, {}}},
     "234", 0, 0, 0, 0},
    {"inactive trains are skipped by the active lookup",
     {{"501", 3, {}}, {"501", 1, {}}, {"501", 0, {}}},
     "501", 2, 2, 0, 0},
    {"no active train at all",
     {{"501", 1, {}}},
     "501", 0, 0, -1, -1},
    {"a group number equal, the driver tail cut off",
     {{"A", 2, {{"EU07 100|3;4;5;6", 2}}}, {"B", 2, {{"EP09 7", 2}}}},
     "eu07 100", -1, 0, -1, 0},
    {"a group without the driver tail is compared whole",
     {{"A", 2, {{"EU07 100", 2}}}, {"B", 2, {{"EU07 100|3;4", 2}}}},
     "EU07 100", -1, 0, -1, 0},
    {"a tail of five fields is not cut",
     {{"A", 2, {{"EU07|1;2;3;4;5", 2}}}},
     "5", -1, 0, -1, 0},
    {"only the last bar counts",
     {{"A", 2, {{"X|Y|1;2;3;4", 2}}}},
     "X|Y", -1, 0, -1, 0},
    {"the active lookup reads only traction groups",
     {{"B", 2, {{"411V 22", 1}}}, {"A", 2, {{"EU07 100|1;2;3;4", 2}, {"411V 22", 0}}}},
     "411V 22", -1, 1, -1, 0},
    {"wagons only",
     {{"A", 2, {{"411V 22", 0}}}},
     "411V 22", -1, 0, -1, -1},
    {"group equal before number containing",
     {{"X100", 2, {}}, {"B", 2, {{"100", 2}}}, {"C", 2, {}}},
     "100", -1, 1, -1, 1},
    {"number containing before group containing",
     {{"A", 2, {{"EU07 100", 2}}}, {"1007", 2, {}}},
     "100", -1, 1, -1, 1},
    {"group containing, last wins",
     {{"A", 2, {{"EU07 100", 2}}}, {"B", 2, {{"EP07 1001|0;1;2;3", 1}}}, {"C", 2, {}}},
     "100", -1, 1, -1, 1},
    {"the tail is not searched",
     {{"A", 2, {{"EU07|3;4;5;6", 2}}}},
     "3;4", -1, -1, -1, -1},
    {"an empty number finds nothing",
     {{"", 2, {{"", 2}}}, {"12", 2, {{"EU07", 2}}}},
     "", -1, -1, -1, -1},
    {"none is a train number",
     {{"none", 2, {}}},
     "none", 0, 0, 0, 0},
    {"no trains",
     {},
     "1", -1, -1, -1, -1},
};

// Each row is asked four ways on one model, so the differences show what a pass or the active
// filter changes. For "501" with modes 3, 1 and 0, NrPoc takes the last train, 2, while
// NrPocAktywnego skips back to 0.
TEST(SrkWyszukiwanie, TrainsByNumber)
{
    for (const auto& p : PrzypadkiPoc) {
        TSRK M;
        WypelnijPoc(M, p.poc);
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(M.NrPoc(p.szukana, false), p.poc0);
        EXPECT_EQ(M.NrPoc(p.szukana, true), p.poc1);
        EXPECT_EQ(M.NrPocAktywnego(p.szukana, false), p.akt0);
        EXPECT_EQ(M.NrPocAktywnego(p.szukana, true), p.akt1);
    }
}

}  // namespace

}  // namespace srk_lookup_test
