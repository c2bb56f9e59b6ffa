/*
 * Exercises TORVABaseListOfObj, its typed form and the base object: ids, names, attributes,
 * ownership, walks while the list changes, and the binary state record. Test objects report their
 * creation and destruction to a Tracker, which lets a test check how many objects live and in what
 * order they were freed. The Tracker must be declared before the lists and objects that use it,
 * since they still write to it when they are destroyed at the end of the scope. State records are
 * assembled by hand with the Put helpers and ListRecord, so loading and saving are checked against
 * fixed bytes and not merely against each other.
 */
#include "core/base_obj.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/state_stream.h"

namespace base_obj_test {

namespace {

using Bytes = std::vector<uint8_t>;

// Records the life of test objects: how many are alive, and the names of
// those destroyed, in order. A second destruction of one object would show
// as a repeated name and a wrong count.
struct Tracker {
    int alive = 0;
    std::vector<std::string> destroyed;
};

// The list element of these tests. It reports its life to the Tracker, notes the Update calls it
// gets and saves a small record of name and id. A new one has NrID -1, which asks a list to assign
// an id.
class TItem : public TORVABaseObj {
public:
    TItem(Tracker& t, std::string name = "", int32_t value = 0) : tracker_(t), Value(value)
    {
        // Set in the body because UName belongs to the base class and cannot stand in this
        // initializer list.
        UName = std::move(name);
        ++tracker_.alive;
    }
    // Runs before the base destructor, so an owner is recorded before the objects it owns. The
    // name noted is the one held at death, which a load may have changed.
    ~TItem() override
    {
        --tracker_.alive;
        tracker_.destroyed.push_back(UName);
    }
    // The name appears in error texts, as in "TItem.InsertAsOwned: ...".
    std::string ClassName() const override { return "TItem"; }
    void Update(int32_t dt, int32_t dtr) override
    {
        // Notes the call before running the callback, so the call is on record even when the
        // callback changes the list being walked.
        updates.emplace_back(dt, dtr);
        if (onUpdate) onUpdate();
    }
    // Writes the name and then the id. PutItem builds the same layout by hand, with the list's
    // presence byte in front; the two must change together.
    void SaveState(TStream& s) override
    {
        StreamWriteStr(s, UName);
        StreamWriteInt(s, NrID);
    }
    // Reads in the order SaveState writes, and keeps the version so that a test can see the list
    // hand it on.
    void LoadState(TStream& s, int32_t version) override
    {
        StreamReadStr(s, UName);
        StreamReadInt(s, NrID);
        lastVersion = version;
    }

    Tracker& tracker_;
    int32_t Value;
    int32_t lastVersion = 0;
    std::vector<std::pair<int32_t, int32_t>> updates;
    // Optional hook that lets a test add to or remove from a list in the middle of its Update
    // walk.
    std::function<void()> onUpdate;
};

// A subclass for the typed list: a TOtherItem is also a TItem, but a plain TItem is not a
// TOtherItem and must be skipped.
class TOtherItem : public TItem {
public:
    using TItem::TItem;
    std::string ClassName() const override { return "TOtherItem"; }
};

// Differs from its base in the class name alone, which is enough for a state record of the base to
// be refused.
class TOtherList : public TORVABaseListOfObj {
public:
    std::string ClassName() const override { return "TOtherList"; }
};

// A plain object that is no TORVABaseObj, for InsertAsOwned.
struct TPlain {
    TPlain(Tracker& t, std::string n) : tracker(t), name(std::move(n)) { ++tracker.alive; }
    ~TPlain()
    {
        --tracker.alive;
        tracker.destroyed.push_back(name);
    }
    Tracker& tracker;
    std::string name;
};

// Little-endian encodings written by hand, independent of the stream helpers.
void PutInt(Bytes& b, int32_t v)
{
    // Copies the bits into an unsigned value so that the shifts are well defined for negatives
    // too: 5 gives 05 00 00 00 and -1 gives FF FF FF FF.
    uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}
void PutStr(Bytes& b, const std::string& s)
{
    // The length counts bytes, not letters: "Bę" is stored with length 3, as ę takes two bytes in
    // UTF-8.
    PutInt(b, static_cast<int32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}
// A present slot holding a TItem record: its name and its id.
void PutItem(Bytes& b, const std::string& name, int32_t id)
{
    // The presence byte: 1 is followed by the object's record, while 0 marks an empty slot with
    // nothing after it.
    b.push_back(1);
    PutStr(b, name);
    PutInt(b, id);
}

// Runs the call and returns the text of its EORVAError. An exception of another type passes
// through and fails the test, and the fallback text matches none of the expected messages.
std::string ThrownMessage(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EORVAError& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

std::vector<std::string> NamesOf(TORVABaseListOfObj& list)
{
    std::vector<std::string> names;
    // Empty slots show as "<nil>", so the result keeps the position of each slot.
    for (TORVABaseObj* o : list.Items()) names.push_back(o ? o->UName : "<nil>");
    return names;
}

// ---- Adding and ids ----

TEST(BaseList, AddNilOrMemberReturnsMinusOneAndChangesNothing)
{
    Tracker t;
    TORVABaseListOfObj list;
    int calls = 0;
    list.OnObjAddedOrRemoved().push_back([&](TORVABaseObj*, int32_t, bool) { ++calls; });
    auto* a = new TItem(t, "a");
    ASSERT_EQ(list.Add(a), 0);
    EXPECT_EQ(list.Add(nullptr), -1);
    EXPECT_EQ(list.Add(a), -1);
    // The list is itself a TORVABaseObj, so it could be passed to its own Add; it must refuse.
    EXPECT_EQ(list.Add(&list), -1);
    EXPECT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.LastID, 0);
    // One call, from the first add: the three refused adds told nobody.
    EXPECT_EQ(calls, 1);
}

// The list knows its members without walking its slots: after many adds and
// removals in mixed order every member is still refused and every removed
// object is taken again (blocks of uneven sizes between the objects spread
// their addresses unevenly, so that many share places in the member table).
TEST(BaseList, MembersAreKnownAfterRemovalsInAnyOrder)
{
    Tracker t;
    std::vector<std::unique_ptr<TItem>> items;
    std::vector<std::unique_ptr<char[]>> gaps;
    // A fixed seed makes the gap sizes the same in each run. Unsigned arithmetic wraps by
    // definition, and the sizes fall between 16 and 215 bytes.
    uint32_t r = 12345;
    for (int i = 0; i < 500; ++i) {
        items.push_back(std::make_unique<TItem>(t));
        r = r * 1103515245u + 12345u;
        gaps.push_back(std::make_unique<char[]>(16 + (r >> 16) % 200));
    }
    TORVABaseListOfObj list;
    // The unique_ptrs own the objects. With FreeObjects left on, the list would delete them as
    // well, and a removed object could not be added again.
    list.FreeObjects = false;
    std::vector<TORVABaseObj*> all;
    for (auto& p : items) all.push_back(p.get());
    for (TORVABaseObj* o : all) ASSERT_GE(list.Add(o), 0);
    // Every third object leaves, in an order that is neither that of the
    // adds nor its reverse.
    std::vector<bool> listed(all.size(), true);
    for (size_t k = 0; k < all.size(); ++k) {
        // 7919 shares no factor with 500, so the products modulo 500 visit each index exactly
        // once, starting 0, 419, 338, 257. Changing the number of objects requires checking this
        // again.
        const size_t i = (k * 7919) % all.size();
        if (i % 3 != 0) continue;
        list.RemoveByID(all[i]->NrID);
        listed[i] = false;
    }
    // The members first: taking the others back could mend a broken chain.
    for (size_t i = 0; i < all.size(); ++i) {
        if (!listed[i]) continue;
        EXPECT_EQ(list.Add(all[i]), -1) << i;
    }
    for (size_t i = 0; i < all.size(); ++i) {
        if (listed[i]) continue;
        // Asks for a new id, whatever the object still carries from its first stay in the list.
        all[i]->NrID = -1;
        EXPECT_GE(list.Add(all[i]), 0) << i;
    }
    EXPECT_EQ(list.Items().size(), all.size());
}

// Small lists keep their members side by side until they grow: for sizes
// on both sides of that, members removed in any order are taken again and
// the others refused, before and after the list grows past the few.
TEST(BaseList, SmallListsKnowTheirMembersAcrossGrowth)
{
    for (const size_t n : {size_t{1}, size_t{2}, size_t{7}, size_t{8}, size_t{9}, size_t{17}}) {
        Tracker t;
        std::vector<std::unique_ptr<TItem>> items;
        // Twelve objects more than the first fill needs; they are added later to force the growth.
        for (size_t i = 0; i < n + 12; ++i) items.push_back(std::make_unique<TItem>(t));
        TORVABaseListOfObj list;
        list.FreeObjects = false;
        for (size_t i = 0; i < n; ++i) ASSERT_GE(list.Add(items[i].get()), 0) << n << " " << i;
        // The first, the last and every third in between leave, the last first.
        std::vector<bool> listed(n, true);
        // Counts down without an unsigned index going below zero in the body: the test runs before
        // the decrement. For n = 8 the indices 7, 4, 1 and 0 leave, in that order.
        for (size_t k = n; k-- > 0;) {
            if (k != 0 && k != n - 1 && k % 3 != 1) continue;
            list.RemoveByID(items[k]->NrID);
            listed[k] = false;
        }
        for (size_t i = 0; i < n; ++i) {
            if (listed[i]) {
                EXPECT_EQ(list.Add(items[i].get()), -1) << n << " " << i;
            }
        }
        for (size_t i = 0; i < n; ++i) {
            if (listed[i]) continue;
            items[i]->NrID = -1;
            EXPECT_GE(list.Add(items[i].get()), 0) << n << " " << i;
        }
        // Twelve more make every size grow past the few.
        for (size_t i = n; i < n + 12; ++i) ASSERT_GE(list.Add(items[i].get()), 0) << n << " " << i;
        // After the growth each object must still be known, both those that stayed and those that
        // left and came back.
        for (size_t i = 0; i < n + 12; ++i) EXPECT_EQ(list.Add(items[i].get()), -1) << n << " " << i;
        EXPECT_EQ(list.Items().size(), n + 12);
        // After a clear every object is taken again.
        list.Clear();
        for (size_t i = 0; i < n; ++i) {
            items[i]->NrID = -1;
            EXPECT_GE(list.Add(items[i].get()), 0) << n << " " << i;
        }
    }
}

// One scenario for assigning ids: adds, then removals, then one further automatic add. Separate
// fields hold the id expected from it and LastID just before it.
struct IdCase {
    const char* name;
    bool reuse;
    std::vector<int32_t> presetIds;  // -1: automatic
    std::vector<int32_t> removeIds;
    std::vector<int32_t> expectedIds;  // ids after the adds, in slot order
    int32_t nextId;                    // id of one more automatic add
    int32_t lastIdBeforeNext;
};

class BaseListIds : public ::testing::TestWithParam<IdCase> {};

// An automatic id lies above the highest present one and, without reuse, above LastID too. For the
// presets 5, -1, 2, -1 the ids become 5, 6, 2, 7 and the next is 8.
TEST_P(BaseListIds, GivesIdsAboveThePresentOnes)
{
    const IdCase& c = GetParam();
    Tracker t;
    TORVABaseListOfObj list;
    list.AllowReuseNrID = c.reuse;
    for (int32_t preset : c.presetIds) {
        auto* o = new TItem(t);
        o->NrID = preset;
        list.Add(o);
    }
    EXPECT_EQ(list.GetIDs(), c.expectedIds);
    for (int32_t id : c.removeIds) list.RemoveByID(id);
    // LastID follows automatic ids alone. A preset 7 leaves it at -1, and removals do not lower
    // it.
    EXPECT_EQ(list.LastID, c.lastIdBeforeNext);
    EXPECT_EQ(list.Add(new TItem(t)), c.nextId);
    // With reuse LastID can go down: after ids 0 and 1 are removed it is still 1, and the next add
    // gives 0 and sets it to 0.
    EXPECT_EQ(list.LastID, c.nextId);
}

// The cases with and without reuse mirror each other. Removing id 2 of 0, 1, 2 leads to 2 with
// reuse and 3 without, while removing id 1 gives 3 even with reuse, as gaps below the highest id
// are not filled.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseListIds,
    ::testing::Values(IdCase{"ThreeThenRemoveTop", false, {-1, -1, -1}, {2}, {0, 1, 2}, 3, 2},
                      IdCase{"ThreeThenRemoveTopReuse", true, {-1, -1, -1}, {2}, {0, 1, 2}, 2, 2},
                      IdCase{"OwnIdKeptLastIdUntouched", false, {7}, {}, {7}, 8, -1},
                      IdCase{"ReuseStaysAboveHighestPresent", true, {-1, -1, -1}, {1}, {0, 1, 2}, 3, 2},
                      IdCase{"ReuseEmptiedListStartsAtZero", true, {-1, -1}, {0, 1}, {0, 1}, 0, 1},
                      IdCase{"NoReuseEmptiedListContinues", false, {-1, -1}, {0, 1}, {0, 1}, 2, 1},
                      IdCase{"AutomaticAfterMixedIds", false, {5, -1, 2, -1}, {}, {5, 6, 2, 7}, 8, 7}),
    [](const ::testing::TestParamInfo<IdCase>& i) { return std::string(i.param.name); });

TEST(BaseList, DuplicateNamesAndIdsAreRefusedWithTheirTexts)
{
    Tracker t;
    TORVABaseListOfObj list;
    list.Add(new TItem(t, "A"));
    list.Add(new TItem(t, ""));
    EXPECT_EQ(list.Add(new TItem(t, "")), 2) << "empty names never clash";

    auto dupName = std::make_unique<TItem>(t, "A");
    EXPECT_EQ(ThrownMessage([&] { list.Add(std::move(dupName)); }),
              "TORVABaseListOfObj.Add: Powtórzona nazwa obiektu \"A\"");
    // The pointer is looked at after std::move on purpose: Add must take it over only on success,
    // so a throw leaves the object owned here and not leaked.
    ASSERT_NE(dupName, nullptr) << "a refused object stays with the caller";
    EXPECT_EQ(dupName->Owner, nullptr);
    // The name is checked before an id is assigned, so the refused object still has none.
    EXPECT_EQ(dupName->NrID, -1);

    auto dupId = std::make_unique<TItem>(t, "x");
    // Id 1 belongs to the unnamed object added second.
    dupId->NrID = 1;
    EXPECT_EQ(ThrownMessage([&] { list.Add(std::move(dupId)); }),
              "TORVABaseListOfObj.Add: Powtórzony numer ID obiektu 1 dla \"x\"");
    // Without a name the message drops its closing part. The same object serves again because the
    // refusal gave it back.
    dupId->UName.clear();
    EXPECT_EQ(ThrownMessage([&] { list.Add(std::move(dupId)); }),
              "TORVABaseListOfObj.Add: Powtórzony numer ID obiektu 1");
    ASSERT_NE(dupId, nullptr);
    EXPECT_EQ(list.Items().size(), 3u);

    TORVABaseListOfObj dups;
    dups.AllowDuplicateUName = true;
    EXPECT_EQ(dups.Add(new TItem(t, "A")), 0);
    EXPECT_EQ(dups.Add(new TItem(t, "A")), 1);
}

TEST(BaseList, OwnerAlreadySetIsRefusedButTheGivenIdStays)
{
    Tracker t;
    TORVABaseListOfObj first;
    TORVABaseListOfObj second;
    auto* a = new TItem(t, "a");
    first.Add(a);
    second.Add(new TItem(t, "b"));
    a->NrID = -1;  // so that the second list gives a new one before it refuses
    EXPECT_EQ(ThrownMessage([&] { second.Add(a); }),
              "TORVABaseListOfObj.Add: Owner dla obiektu \"a\" został ustawiony już wcześniej");
    // The owner is checked last, after the new id was given, so the refusal leaves a trace: the
    // object carries the second list's id 1 and that list's LastID has moved on, though nothing
    // was added.
    EXPECT_EQ(a->NrID, 1);
    EXPECT_EQ(second.LastID, 1);
    EXPECT_EQ(second.Items().size(), 1u);
    EXPECT_EQ(a->Owner, &first);

    TORVABaseListOfObj refs;
    // A list that does not own its objects neither checks nor sets Owner, so one object can be in
    // several such lists while its owning list alone frees it.
    refs.FreeObjects = false;
    a->NrID = -1;
    EXPECT_EQ(refs.Add(a), 0) << "a list that does not own its objects ignores the owner";
    EXPECT_EQ(a->Owner, &first);
}

// ---- Lookups ----

TEST(BaseList, IdLookupsFindObjectsWhateverTheirSlot)
{
    Tracker t;
    TORVABaseListOfObj list;
    for (const char* n : {"a", "b", "c", "d"}) list.Add(new TItem(t, n));
    list.Items()[3]->RName = "dee";
    // From here on ids and slots differ: id 1 is in slot 0, id 2 in slot 1 and id 3 in slot 2. A
    // lookup that took the id for a slot would return the wrong object.
    list.RemoveByID(0);
    for (int32_t id : {1, 2, 3}) {
        ASSERT_NE(list.ObjByID(id), nullptr) << id;
        EXPECT_EQ(list.ObjByID(id)->NrID, id);
        EXPECT_TRUE(list.HasID(id));
        // Repeats the lookup after HasID, so the answer from the cache is compared with the one
        // from the search.
        EXPECT_EQ(list.ObjByID(id)->NrID, id) << "after the cache was filled";
    }
    EXPECT_EQ(list.ObjByID(0), nullptr);
    EXPECT_FALSE(list.HasID(0));
    EXPECT_FALSE(list.HasID(-1));
    EXPECT_EQ(list.NameOfID(2), "c");
    EXPECT_EQ(list.RNameOfID(3), "dee");
    EXPECT_EQ(list.NameOfID(9), "");
    TORVABaseObj* found = nullptr;
    EXPECT_TRUE(list.TryObjByID(1, found));
    EXPECT_EQ(found->UName, "b");
    EXPECT_FALSE(list.TryObjByID(0, found));
    // A failed try clears the pointer left by the successful one before it.
    EXPECT_EQ(found, nullptr);

    // The cache must not answer for an object that left its slot: id 2 is
    // cached at slot 1, which then holds the object of id 3.
    ASSERT_TRUE(list.HasID(2));
    list.RemoveByID(1);
    EXPECT_EQ(list.ObjByID(2)->UName, "c");
    EXPECT_EQ(list.ObjByID(3)->UName, "d");
    EXPECT_EQ(list.ObjByID(1), nullptr);
}

// One name search over the four objects built in the test, run once as a fresh search and again
// after the first has filled the cache.
struct NameCase {
    const char* query;
    bool searchRName;
    bool ignoreCase;
    const char* expected;  // UName of the found object, or "" for none
};

class BaseListNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(BaseListNames, FindsByNameAliasAndCase)
{
    const NameCase& c = GetParam();
    Tracker t;
    TORVABaseListOfObj list;
    struct {
        const char* u;
        const char* r;
    } objs[] = {{"łódź", "Miasto"}, {"Tor1", "tor"}, {"tor", ""}, {"Ąb", "x"}};
    for (auto& o : objs) {
        auto* item = new TItem(t, o.u);
        item->RName = o.r;
        list.Add(item);
    }
    TORVABaseObj* obj = list.ObjByName(c.query, c.searchRName, c.ignoreCase);
    EXPECT_EQ(obj ? obj->UName : "", c.expected);
    // All three kinds of lookup must agree on one answer; -1 stands for no object.
    EXPECT_EQ(list.IDOfName(c.query, c.searchRName, c.ignoreCase), obj ? obj->NrID : -1);
    EXPECT_EQ(list.HasName(c.query, c.searchRName, c.ignoreCase), obj != nullptr);
    // The second search goes through the cache and must agree.
    EXPECT_EQ(list.ObjByName(c.query, c.searchRName, c.ignoreCase), obj);
}

// Folding covers Polish letters but does not strip their marks, so "lodz" misses "łódź". For "tor"
// the object in slot 1 has it as RName, yet the one in slot 2 wins by UName. An empty query finds
// nothing, although one object has an empty RName.
INSTANTIATE_TEST_SUITE_P(Cases, BaseListNames,
                         ::testing::Values(NameCase{"łódź", false, false, "łódź"},
                                           NameCase{"ŁÓDŹ", false, false, ""},
                                           NameCase{"ŁÓDŹ", false, true, "łódź"},
                                           NameCase{"Łódź", false, true, "łódź"},
                                           NameCase{"lodz", false, true, ""},
                                           NameCase{"ąB", false, true, "Ąb"},
                                           NameCase{"Miasto", false, false, ""},
                                           NameCase{"Miasto", true, false, "łódź"},
                                           NameCase{"MIASTO", true, true, "łódź"},
                                           NameCase{"TOR1", false, true, "Tor1"},
                                           // a UName match anywhere wins over an earlier RName
                                           NameCase{"tor", true, false, "tor"},
                                           NameCase{"", true, true, ""}));

TEST(BaseList, NameCacheFollowsRenames)
{
    Tracker t;
    TORVABaseListOfObj list;
    list.Add(new TItem(t, "a"));
    list.Add(new TItem(t, "b"));
    // Fills the cache with slot 1 for "b". The renames below go straight to the objects, without
    // telling the list, and make slot 1 "c" and slot 0 "b", so a cached slot must be checked
    // against the current name before use.
    ASSERT_TRUE(list.HasName("b"));
    list.Items()[1]->UName = "c";
    list.Items()[0]->UName = "b";
    EXPECT_EQ(list.IDOfName("b"), 0);
    EXPECT_EQ(list.IDOfName("c"), 1);
}

TEST(BaseList, DuplicateNamesForbidSingleLookupsButNotIDsOfName)
{
    Tracker t;
    TORVABaseListOfObj list;
    list.AllowDuplicateUName = true;
    // The ids are 0 to 3 in this order, and the object with id 1 gets the RName "A" below.
    for (const char* n : {"A", "b", "A", "a"}) list.Add(new TItem(t, n));
    list.Items()[1]->RName = "A";
    const std::string msg =
        "TORVABaseListOfObj._IndexOfName: Niedozwolone wyszukiwanie wg nazwy (\"A\") przy AllowDuplicateUName = True";
    // The flag alone forbids the three lookups for one object, since "the" object of a name may
    // not exist. They share one message, as the text names the common index search.
    EXPECT_EQ(ThrownMessage([&] { list.ObjByName("A"); }), msg);
    EXPECT_EQ(ThrownMessage([&] { list.HasName("A"); }), msg);
    EXPECT_EQ(ThrownMessage([&] { list.IDOfName("A"); }), msg);

    EXPECT_EQ(list.IDsOfName("A"), (TOUArrayOfInteger{0, 2}));
    EXPECT_EQ(list.IDsOfName("A", false, true), (TOUArrayOfInteger{0, 2, 3}));
    // Searching RName as well adds id 1, and the result follows slot order instead of putting the
    // UName matches first.
    EXPECT_EQ(list.IDsOfName("A", true), (TOUArrayOfInteger{0, 1, 2}));
    EXPECT_EQ(list.IDsOfName("z"), TOUArrayOfInteger{});
    EXPECT_EQ(list.IDsOfName(""), TOUArrayOfInteger{});
}

TEST(BaseList, AttributeQueriesByIdAndByValue)
{
    Tracker t;
    TORVABaseListOfObj list;
    const char* kinds[] = {"Tor", "tor", "rozjazd", ""};
    for (const char* k : kinds) {
        auto* o = new TItem(t);
        // The last kind is empty, and setting an empty value stores nothing, so object 3 has no
        // "Rodzaj" at all.
        o->SetAttr("Rodzaj", k);
        o->SetAttr("dl", "12,5");
        o->SetAttr("n", "7");
        o->SetAttr("zw", "1");
        list.Add(o);
    }
    EXPECT_EQ(list.IDsByAttr("rodzaj", "Tor"), (TOUArrayOfInteger{0}));
    // The third argument folds the value and the fourth the attribute's name. By default the name
    // folds and the value does not.
    EXPECT_EQ(list.IDsByAttr("rodzaj", "Tor", true), (TOUArrayOfInteger{0, 1}));
    EXPECT_EQ(list.IDsByAttr("rodzaj", "Tor", false, false), TOUArrayOfInteger{}) << "attribute name case kept";
    EXPECT_EQ(list.IDsByAttr("Rodzaj", "", false, false), (TOUArrayOfInteger{3})) << "absent reads as empty";

    EXPECT_EQ(list.AttrOfID(2, "RODZAJ"), "rozjazd");
    // The default also stands in for an object that does not exist.
    EXPECT_EQ(list.AttrOfID(9, "rodzaj", true, "brak"), "brak");
    EXPECT_EQ(list.AttrIntOfID(1, "n"), 7);
    EXPECT_EQ(list.AttrIntOfID(9, "n", true, -4), -4);
    EXPECT_DOUBLE_EQ(list.AttrFloatOfID(0, "DL"), 12.5);
    EXPECT_DOUBLE_EQ(list.AttrFloatOfID(0, "x", true, 2.5), 2.5);
    EXPECT_TRUE(list.AttrBoolOfID(3, "zw"));
    EXPECT_TRUE(list.AttrBoolOfID(9, "zw", true, true));
    // Id 0 has the attribute with the value "Tor", which is present but not "1", so the result is
    // false in spite of the default.
    EXPECT_FALSE(list.AttrBoolOfID(0, "rodzaj", true, true));
}

TEST(BaseObj, AttributeAccessors)
{
    Tracker t;
    TItem o(t);
    o.SetAttr("Typ", "5");
    // Folds by default: "typ" replaces the value of "Typ" and adds no second entry.
    o.SetAttrItem({"typ", "6"});
    EXPECT_EQ(o.AttrArray.size(), 1u);
    EXPECT_EQ(o.GetAttr("TYP"), "6");
    EXPECT_EQ(o.GetAttr("TYP", "d", false), "d");
    // An exact set finds no "typ" and appends it, so the object now holds Typ=6 and typ=7. Folded
    // reads below stop at the first and give 6, while an exact read of "typ" gives 7.
    o.SetAttrItem({"typ", "7"}, false);
    EXPECT_EQ(o.AttrArray.size(), 2u);
    o.SetAttr("v", "0,25");
    EXPECT_DOUBLE_EQ(o.GetAttrFloat("V"), 0.25);
    // An exact "V" does not match "v", so the default 1.5 comes back.
    EXPECT_DOUBLE_EQ(o.GetAttrFloat("V", false, 1.5), 1.5);
    EXPECT_EQ(o.GetAttrInt("Typ"), 6);
    EXPECT_EQ(o.GetAttrInt("v", 3), 3);
    EXPECT_FALSE(o.GetAttrBool("Typ", true));
    EXPECT_TRUE(o.GetAttrBool("none", true));
    std::string s = "old";
    EXPECT_FALSE(o.TryGetAttr("none", s));
    // A failed read clears the old text.
    EXPECT_EQ(s, "");
    EXPECT_TRUE(o.TryGetAttr("typ", s, false));
    EXPECT_EQ(s, "7");
    int32_t n = 0;
    EXPECT_TRUE(o.TryGetAttrInt("TYP", n));
    EXPECT_EQ(n, 6);
    EXPECT_FALSE(o.TryGetAttrInt("v", n));
}

TEST(BaseList, SwapIdsExchangesIdsAndSlots)
{
    Tracker t;
    TORVABaseListOfObj list;
    for (const char* n : {"a", "b", "c"}) list.Add(new TItem(t, n));
    // Both the ids and the places change hands, so the ids read in slot order are still 0, 1, 2
    // while the names are reversed.
    list.SwapIDs(0, 2);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(list.GetIDs(), (TOUArrayOfInteger{0, 1, 2}));
    EXPECT_EQ(list.NameOfID(0), "c");
    EXPECT_EQ(list.NameOfID(2), "a");
    // Id 5 does not exist, and then neither object is touched.
    list.SwapIDs(1, 5);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"c", "b", "a"}));
    // Ownership moves with the slots: removing frees the right objects.
    list.RemoveByID(0);
    // Id 0 now belongs to "c". Had the ids moved without the slots, or the reverse, "a" might have
    // been freed.
    EXPECT_EQ(t.destroyed, (std::vector<std::string>{"c"}));
}

// ---- Handlers and ownership ----

TEST(BaseList, HandlersHearAddsAndRemovalsInOrder)
{
    Tracker t;
    TORVABaseListOfObj list;
    std::vector<std::string> heard;
    for (const char* tag : {"h1", "h2"}) {
        // The tag is captured by value, as the loop variable ends before the handler is called.
        list.OnObjAddedOrRemoved().push_back([&heard, &list, tag](TORVABaseObj* sender, int32_t id, bool added) {
            EXPECT_EQ(sender, &list);
            heard.push_back(std::string(tag) + (added ? "+" : "-") + std::to_string(id));
        });
    }
    list.Add(new TItem(t, "a"));
    list.Add(new TItem(t, "b"));
    list.RemoveByID(0);
    // Removing an unknown id does nothing and tells nobody, so the list of calls below has no
    // entry for 7.
    list.RemoveByID(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"h1+0", "h2+0", "h1+1", "h2+1", "h1-0", "h2-0"}));
}

TEST(BaseList, OwningListFreesOnRemoveClearAndDestruction)
{
    Tracker t;
    std::vector<int> aliveWhenTold;
    {
        TORVABaseListOfObj list;
        list.OnObjAddedOrRemoved().push_back([&](TORVABaseObj*, int32_t, bool added) {
            // Samples the count inside the handler, which shows whether the object was freed
            // before or after the handlers were told.
            if (!added) aliveWhenTold.push_back(t.alive);
        });
        for (const char* n : {"a", "b", "c"}) {
            auto* o = new TItem(t, n);
            list.Add(o);
            EXPECT_EQ(o->Owner, &list);
        }
        list.RemoveByID(1);
        EXPECT_EQ(t.alive, 2);
        const int32_t lastId = list.LastID;
        list.Clear();
        EXPECT_EQ(t.alive, 0);
        EXPECT_TRUE(list.Items().empty());
        // Clear keeps LastID at 2, so "d" gets 3 and ids of freed objects are not given out again.
        EXPECT_EQ(list.LastID, lastId);
        EXPECT_EQ(list.Add(new TItem(t, "d")), 3);
        // Passing a unique_ptr hands the object over to the list, which frees it at the end of
        // this block with "d".
        EXPECT_EQ(list.Add(std::make_unique<TItem>(t, "e")), 4);
    }
    // Told after each object was freed; not told at destruction.
    EXPECT_EQ(aliveWhenTold, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(t.alive, 0);
    // Clear frees in slot order, "a" then "c", and the destructor does the same with "d" and "e".
    EXPECT_EQ(t.destroyed, (std::vector<std::string>{"b", "a", "c", "d", "e"}));
}

TEST(BaseList, ListWithoutFreeObjectsNeverFrees)
{
    Tracker t;
    // These objects live on the stack, so a delete by the list would be undefined behaviour. Hence
    // FreeObjects goes off before the first add.
    TItem a(t, "a");
    TItem b(t, "b");
    int told = 0;
    {
        TORVABaseListOfObj list;
        list.FreeObjects = false;
        list.OnObjAddedOrRemoved().push_back([&](TORVABaseObj*, int32_t, bool added) { told += added ? 0 : 1; });
        list.Add(&a);
        list.Add(&b);
        EXPECT_EQ(a.Owner, nullptr);
        list.RemoveByID(0);
        EXPECT_EQ(told, 1);
        list.Clear();
        // Clear on a list that does not own its objects makes no calls, unlike RemoveByID just
        // above and unlike Clear on an owning list.
        EXPECT_EQ(told, 1) << "dropped silently";
        // Leaves a member in the list when it is destroyed, to cover that path as well.
        list.Add(&a);
    }
    EXPECT_EQ(t.alive, 2);
    EXPECT_TRUE(t.destroyed.empty());
}

TEST(BaseObj, InsertAsOwnedFreesInReverseOrder)
{
    Tracker t;
    auto owner = std::make_unique<TItem>(t, "owner");
    // Returns the pointer in its own type, so the caller can keep using an object it has just
    // given away.
    auto* a = owner->InsertAsOwned(new TItem(t, "a"));
    // Ownership is not limited to TORVABaseObj: a class without an Owner field is accepted and
    // freed in its turn.
    TPlain* p = owner->InsertAsOwned(std::make_unique<TPlain>(t, "plain"));
    owner->InsertAsOwned(p);  // the same object again is kept once
    auto* b = owner->InsertAsOwned(new TItem(t, "b"));
    EXPECT_EQ(a->Owner, owner.get());
    EXPECT_EQ(b->Owner, owner.get());
    EXPECT_EQ(p->name, "plain");
    // Null is passed back and adds nothing; the cast merely tells the compiler the type.
    EXPECT_EQ(owner->InsertAsOwned(static_cast<TItem*>(nullptr)), nullptr);

    // An object that already has an owner is refused and left where it is.
    TORVABaseListOfObj list;
    auto* c = new TItem(t, "c");
    list.Add(c);
    EXPECT_EQ(ThrownMessage([&] { owner->InsertAsOwned(c); }),
              "TItem.InsertAsOwned: Owner dla obiektu \"c\" został ustawiony już wcześniej");
    EXPECT_EQ(c->Owner, &list);
    // Re-inserting is tolerated for the plain object but refused for this one, since its Owner is
    // already set, even though it is the same owner.
    EXPECT_THROW(owner->InsertAsOwned(a), EORVAError) << "its owner is set already";

    owner.reset();
    // The owner's own destructor body runs first, then its objects go in the reverse of their
    // insertion. "plain" appears once although it was inserted twice.
    EXPECT_EQ(t.destroyed, (std::vector<std::string>{"owner", "b", "plain", "a"}));
    // The survivor is "c", still owned by the list after the refusal.
    EXPECT_EQ(t.alive, 1);
}

// ---- Update and enumeration ----

TEST(BaseList, UpdateCallsEveryObjectAndSurvivesRemovalDuringTheWalk)
{
    Tracker t;
    TORVABaseListOfObj list;
    auto* a = new TItem(t, "a");
    auto* b = new TItem(t, "b");
    auto* c = new TItem(t, "c");
    list.Add(a);
    list.Add(b);
    list.Add(c);
    int aliveAfterRemove = -1;
    // Runs during the visit of the first object, before the walk reaches "b". It removes "b",
    // counts the living and then adds "late", so the count of 3 is a, b and c.
    a->onUpdate = [&] {
        list.RemoveByID(1);
        aliveAfterRemove = t.alive;
        list.Add(new TItem(t, "late"));
    };
    // Two different numbers, so an exchange of the arguments on the way to the objects would show.
    list.Update(10, 12);
    EXPECT_EQ(aliveAfterRemove, 3) << "b stays alive while the walk runs";
    // The removed object is freed once the walk is over. Its own updates cannot be inspected any
    // more, as its memory is gone.
    EXPECT_EQ(t.destroyed, (std::vector<std::string>{"b"}));
    EXPECT_EQ(a->updates, (std::vector<std::pair<int32_t, int32_t>>{{10, 12}}));
    EXPECT_EQ(c->updates, (std::vector<std::pair<int32_t, int32_t>>{{10, 12}}));
    auto* late = static_cast<TItem*>(list.ObjByName("late"));
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->updates.empty()) << "added during the walk: not seen";
}

// The record of a list whose present slots hold TItems with the slot's index
// as id; loading it is how a list gets nil slots.
Bytes ListRecord(const std::string& cls, int32_t lastId, const std::vector<const char*>& slots)
{
    Bytes b;
    // The record starts with the class name, LastID and the number of slots, followed by the
    // slots.
    PutStr(b, cls);
    PutInt(b, lastId);
    PutInt(b, static_cast<int32_t>(slots.size()));
    int32_t id = 0;
    for (const char* s : slots) {
        if (s == nullptr) {
            b.push_back(0);
        } else {
            PutItem(b, s, id);
        }
        // Counts empty slots too, so {"A", nullptr, "B"} gives the ids 0 and 2.
        ++id;
    }
    return b;
}

TEST(BaseList, EnumeratorSkipsNilSlotsAndWorksOnASnapshot)
{
    Tracker t;
    TORVABaseListOfObj list;
    // A dynamic list may change its number of slots to fit a record, and asks OnObjCreateRequest
    // for an object where a stored one has no counterpart. Without the flag a differing count is
    // refused.
    list.DynamicList = true;
    list.OnObjCreateRequest = [&](TORVABaseObj*) { return new TItem(t); };
    TMemoryStream s(ListRecord("TORVABaseListOfObj", 3, {nullptr, "A", nullptr, "B"}));
    list.LoadState(s, 0);
    ASSERT_EQ(NamesOf(list), (std::vector<std::string>{"<nil>", "A", "<nil>", "B"}));

    std::vector<std::string> seen;
    {
        // The inner block ends this enumerator before the next part, so that there the loop's own
        // walk alone can keep a removed object alive.
        auto e = list.GetEnumerator();
        std::vector<int32_t> slots;
        while (e.MoveNext()) {
            seen.push_back(e.Current()->UName);
            slots.push_back(e.Index());
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
        // Index gives the slot in the list, not the count of objects visited.
        EXPECT_EQ(slots, (std::vector<int32_t>{1, 3}));
        // Going past the end is harmless: MoveNext stays false and Current gives null.
        EXPECT_FALSE(e.MoveNext());
        EXPECT_EQ(e.Current(), nullptr);
    }

    // Range-for over the list: a removal inside the loop is not seen and the
    // removed object stays valid until the loop ends.
    seen.clear();
    for (TORVABaseObj* o : list) {
        seen.push_back(o->UName);
        if (o->UName == "A") {
            list.RemoveByID(list.IDOfName("B"));
            list.Add(new TItem(t, "C"));
            // A, the removed B and the new C. B is still visited after this, as the loop walks the
            // slots as they were when it began, and C is not.
            EXPECT_EQ(t.alive, 3);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
    // B goes when the loop ends, leaving A and C.
    EXPECT_EQ(t.alive, 2);
    EXPECT_EQ(t.destroyed, (std::vector<std::string>{"B"}));
}

TEST(BaseList, EnumeratorOutlivingItsListEndsAtOnce)
{
    Tracker t;
    auto list = std::make_unique<TORVABaseListOfObj>();
    list->Add(new TItem(t, "a"));
    list->Add(new TItem(t, "b"));
    auto e = list->GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    list->RemoveByID(1);
    // The unfinished enumerator holds the removed object back from being freed.
    EXPECT_EQ(t.alive, 2);
    // Destroying the list frees the held object as well, so nothing leaks when an enumerator is
    // left unfinished. Afterwards the enumerator must not reach into the list or its former
    // objects.
    list.reset();
    EXPECT_EQ(t.alive, 0);
    EXPECT_FALSE(e.MoveNext());
}

TEST(GenericList, TypedLookupsAndEnumerationSkipOtherClasses)
{
    Tracker t;
    // The typed list stores whatever the plain Add takes. The type matters on the way out, where
    // an object of another class counts as not found.
    TORVAGenericListOfObj<TOtherItem> list;
    list.Add(new TOtherItem(t, "x"));
    list.Add(new TItem(t, "plain"));
    list.Add(new TOtherItem(t, "y"));
    EXPECT_EQ(list.ObjByID(0)->UName, "x");
    EXPECT_EQ(list.ObjByID(1), nullptr) << "present but not a TOtherItem";
    EXPECT_EQ(list.ObjByID(7), nullptr);
    // Id 2 shows that the plain object was stored and took id 1, although the typed lookups do not
    // return it.
    EXPECT_EQ(list.ObjByName("y")->NrID, 2);
    EXPECT_EQ(list.ObjByName("plain"), nullptr);
    TOtherItem* found = nullptr;
    // The query "Y" matches because the last argument turns on folding.
    EXPECT_TRUE(list.TryObjByName("Y", false, found, true));
    EXPECT_EQ(found->UName, "y");
    EXPECT_FALSE(list.TryObjByName("plain", false, found));
    EXPECT_EQ(found, nullptr);

    std::vector<std::string> seen;
    for (TOtherItem* o : list) seen.push_back(o->UName);
    EXPECT_EQ(seen, (std::vector<std::string>{"x", "y"}));
    auto e = list.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    // Reads a TItem field without a cast, so the typed enumerator must return TOtherItem pointers
    // for this to compile.
    EXPECT_EQ(e.Current()->Value, 0);
}

TEST(BaseList, FinderInterfaceUnderBothIdentifiers)
{
    Tracker t;
    TORVABaseListOfObj list;
    auto* o = new TItem(t, "linia");
    o->RName = "opis";
    list.Add(o);
    // Two identifiers lead to the same interface, so callers that know either one are served. Its
    // answers below must match those of the list itself.
    IORVAObjFinder* f1 = list.QueryObjFinder("{7FFC0998-4F06-4135-8053-D2F7F1A3FF20}");
    IORVAObjFinder* f2 = list.QueryObjFinder("{66ACF926-D8F8-42B5-ADED-31329CE1DBC5}");
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1, f2);
    EXPECT_EQ(list.QueryObjFinder("{00000000-0000-0000-0000-000000000000}"), nullptr);
    EXPECT_TRUE(f1->HasID(0));
    EXPECT_EQ(f1->IDOfName("LINIA", false, true), 0);
    EXPECT_EQ(f1->NameOfID(0), "linia");
    EXPECT_EQ(f1->RNameOfID(0), "opis");
    EXPECT_EQ(f1->GetIDs(), (TOUArrayOfInteger{0}));
}

// ---- State record ----

TEST(BaseList, SaveStateWritesTheRecordByteForByte)
{
    Tracker t;
    TORVABaseListOfObj list;
    list.DynamicList = true;
    list.OnObjCreateRequest = [&](TORVABaseObj*) { return new TItem(t); };
    // LastID is 5 although the highest stored id is 2, so a load that worked it out from the
    // objects would be noticed.
    const Bytes record = ListRecord("TORVABaseListOfObj", 5, {"A", nullptr, "Bę"});
    TMemoryStream in(record);
    list.LoadState(in, 0);
    // The load must consume exactly its own record, since in a larger stream the next object's
    // data would follow.
    EXPECT_EQ(in.Remaining(), 0);
    EXPECT_EQ(list.LastID, 5);

    TMemoryStream out;
    list.SaveState(out);
    Bytes expected;
    PutStr(expected, "TORVABaseListOfObj");
    PutInt(expected, 5);
    PutInt(expected, 3);
    PutItem(expected, "A", 0);
    expected.push_back(0);
    PutItem(expected, "Bę", 2);
    EXPECT_EQ(out.Bytes(), expected);
    // Ties the two halves together: the bytes written out equal the bytes read in, empty slot
    // included.
    EXPECT_EQ(expected, record);

    TMemoryStream empty;
    TORVABaseListOfObj none;
    none.SaveState(empty);
    Bytes expectedEmpty;
    PutStr(expectedEmpty, "TORVABaseListOfObj");
    // A list that has assigned no id yet saves -1, followed by a count of zero and no slots: 30
    // bytes in all, 18 of them the class name.
    PutInt(expectedEmpty, -1);
    PutInt(expectedEmpty, 0);
    EXPECT_EQ(empty.Bytes(), expectedEmpty);
}

TEST(BaseList, LoadStateRefusesAnotherClassAndAnotherCount)
{
    Tracker t;
    const Bytes record = ListRecord("TORVABaseListOfObj", 2, {"A", nullptr, "B"});

    // The class name is compared first, and the message gives the list's own name before the
    // stored one.
    TOtherList other;
    TMemoryStream s1(record);
    EXPECT_EQ(ThrownMessage([&] { other.LoadState(s1, 0); }),
              "TOtherList.LoadState: Błąd odczytu stanu obiektu: niezgodny typ obiektu TOtherList / "
              "TORVABaseListOfObj");

    // DynamicList is off here, so two slots cannot take a record of three.
    TORVABaseListOfObj two;
    two.Add(new TItem(t, "p"));
    two.Add(new TItem(t, "q"));
    TMemoryStream s2(record);
    EXPECT_EQ(ThrownMessage([&] { two.LoadState(s2, 0); }),
              "TORVABaseListOfObj.LoadState: Niezgodna liczba obiektów");
    // The two adds had left LastID at 1. It is read before the count, so the refused load has
    // already changed it, while the objects are untouched.
    EXPECT_EQ(two.LastID, 2) << "what was read before the refusal stays";
    EXPECT_EQ(NamesOf(two), (std::vector<std::string>{"p", "q"}));

    TORVABaseListOfObj noHandler;
    // The list is empty, so the stored "A" needs a new object and there is nobody to make it.
    noHandler.DynamicList = true;
    TMemoryStream s3(record);
    EXPECT_EQ(ThrownMessage([&] { noHandler.LoadState(s3, 0); }),
              "TORVABaseListOfObj.LoadState: Brak event-handlera dla zdarzenia OnObjCreateRequest");

    TORVABaseListOfObj nilHandler;
    nilHandler.DynamicList = true;
    // A handler that returns null for a slot stored as present is an error too, since the record's
    // bytes would have no reader.
    nilHandler.OnObjCreateRequest = [](TORVABaseObj*) -> TORVABaseObj* { return nullptr; };
    TMemoryStream s4(record);
    EXPECT_THROW(nilHandler.LoadState(s4, 0), EORVAError);
}

TEST(BaseList, LoadStateGrowsShrinksAndFillsDynamicLists)
{
    Tracker t;
    TORVABaseListOfObj list;
    list.DynamicList = true;
    int created = 0;
    int told = 0;
    list.OnObjAddedOrRemoved().push_back([&](TORVABaseObj*, int32_t, bool) { ++told; });
    list.OnObjCreateRequest = [&](TORVABaseObj* sender) {
        EXPECT_EQ(sender, &list);
        ++created;
        return new TItem(t);
    };
    list.Add(new TItem(t, "p"));
    list.Add(new TItem(t, "q"));
    // Forgets the two calls made by the adds, so that what is counted later comes from the loads.
    told = 0;

    // Two slots, three stored: the third is appended and made by the handler;
    // the existing objects read their own records.
    TMemoryStream grow(ListRecord("TORVABaseListOfObj", 9, {"A", "B", "C"}));
    list.LoadState(grow, 42);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"A", "B", "C"}));
    // Slots 0 and 1 reuse their objects and take the stored names; the handler is asked once, for
    // the third.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(list.Items()[2]->Owner, nullptr) << "the handler sets what it needs";
    // The version given to the list reaches its objects unchanged.
    EXPECT_EQ(static_cast<TItem*>(list.Items()[0])->lastVersion, 42);
    EXPECT_EQ(t.alive, 3);

    // One stored slot, empty: the other two are freed, the first too.
    TMemoryStream shrink(ListRecord("TORVABaseListOfObj", 9, {nullptr}));
    list.LoadState(shrink, 0);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"<nil>"}));
    // The stored slot is empty, so the object in slot 0 is freed along with the two beyond the new
    // end.
    EXPECT_EQ(t.alive, 0);
    EXPECT_EQ(told, 0) << "no handler hears of a load";
    // CountAssigned leaves out empty slots: the list still has one slot, but no object.
    EXPECT_EQ(list.CountAssigned(), 0);
}

TEST(BaseList, LoadStateDoesNotTrustCountsBeyondTheStream)
{
    Tracker t;
    // Each slot takes at least its presence byte, so five remaining bytes cannot hold six slots.
    // The largest value would ask for over two billion slots if believed, and -1 covers a negative
    // count.
    for (int32_t count : {std::numeric_limits<int32_t>::max(), 6, -1}) {
        TORVABaseListOfObj list;
        list.DynamicList = true;
        list.OnObjCreateRequest = [&](TORVABaseObj*) { return new TItem(t); };
        list.Add(new TItem(t, "keep"));
        Bytes b;
        PutStr(b, "TORVABaseListOfObj");
        PutInt(b, 0);
        PutInt(b, count);
        b.insert(b.end(), {0, 0, 0, 0, 0});  // five bytes: too few for six slots
        TMemoryStream s(b);
        // The count must be checked before the list is resized, as the object already there has to
        // survive the refusal.
        EXPECT_THROW(list.LoadState(s, 0), EReadError) << count;
        EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"keep"})) << count;
    }
    EXPECT_EQ(t.alive, 0);
}

TEST(BaseList, LoadStateOnAListWithoutFreeObjectsDropsWithoutFreeing)
{
    Tracker t;
    TItem a(t, "a");
    TItem b(t, "b");
    TORVABaseListOfObj list;
    list.FreeObjects = false;
    list.DynamicList = true;
    list.Add(&a);
    list.Add(&b);
    // One empty slot for a list of two covers both ways of losing an object: "a" is replaced by
    // nil and "b" falls beyond the new end. Neither may be deleted, as both live on the stack.
    TMemoryStream s(ListRecord("TORVABaseListOfObj", 1, {nullptr}));
    list.LoadState(s, 0);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"<nil>"}));
    EXPECT_EQ(t.alive, 2) << "objects the list does not own are only dropped";
    EXPECT_TRUE(t.destroyed.empty());
}

}  // namespace

}  // namespace base_obj_test
