/*
 * Covers a list of countdown items, each known by a number and a text, that calls a handler when
 * an item's time runs out. The tests move time by passing milliseconds to Tick, so nothing waits
 * on a real clock. The contents are mostly checked through ItemsOf, which decodes the bytes
 * written by SaveState, so those expectations depend on the save format too. Recorder is used
 * where the handler matters: it notes each firing and can then change the list while Tick is still
 * running. The last tests pin the saved bytes, the older layout and the refusal of damaged input.
 */
#include "core/timeouts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/state_stream.h"

namespace timeouts_test {

namespace {

using Bytes = std::vector<uint8_t>;
using Item = std::tuple<int32_t, std::string, int32_t>; // itemID, itemStr, remaining ms
using Items = std::vector<Item>;
using Fired = std::vector<std::pair<int32_t, std::string>>;

// Byte escapes keep these texts the same whatever encoding the source file is read in. In UTF-8
// the last letter's two cases differ in the second byte, 82 against 81.
const std::string kSygnal = "Sygna\xC5\x82";     // Sygnał, UTF-8
const std::string kSYGNAL = "SYGNA\xC5\x81";     // SYGNAŁ, UTF-8
// B3 and A3 are continuation bytes in UTF-8 and have no lead byte here, so neither text is valid
// UTF-8. Folding has to pair them as Windows-1250 letters.
const std::string kSygnal1250 = "Sygna\xB3";     // Sygnał, Windows-1250
const std::string kSYGNAL1250 = "SYGNA\xA3";     // SYGNAŁ, Windows-1250

Bytes Saved(const TOUTimeoutItemList& list)
{
    TMemoryStream s;
    list.SaveState(s);
    return s.Bytes();
}

// The items as the saved record shows them.
Items ItemsOf(const TOUTimeoutItemList& list)
{
    TMemoryStream s(Saved(list));
    const int32_t n = StreamReadIntValue(s);
    // A record with ids stores its count negated, so -2 means two items. A positive count marks
    // the older layout, which has no ids and which this loop would misread.
    EXPECT_LE(n, 0);
    Items items;
    for (int32_t i = 0; i < -n; ++i) {
        // The id and the text are read in statements of their own, because C++ does not fix the
        // order in which call arguments are evaluated. One read may stand inside emplace_back
        // below, a second one there could swap the fields.
        const int32_t id = StreamReadIntValue(s);
        std::string str;
        StreamReadStr(s, str);
        items.emplace_back(id, str, StreamReadIntValue(s));
    }
    // Leftover bytes would mean that the count and the items written disagree.
    EXPECT_EQ(s.Remaining(), 0);
    return items;
}

// A list whose handler records what fired and may run an extra action.
struct Recorder {
    TOUTimeoutItemList list;
    Fired fired;
    // May be left empty. It runs inside Tick, so it can change the list that is being walked.
    std::function<void(int32_t, const std::string&)> action;

    Recorder()
    {
        // The handler keeps this, so a Recorder has to stay at the address where it was built.
        list.OnTimeout = [this](TOUTimeoutItemList* sender, int32_t id, const std::string& str) {
            EXPECT_EQ(sender, &list);
            // Noted before the action runs, so the firing order stands whatever the action does to
            // the list.
            fired.emplace_back(id, str);
            if (action)
                action(id, str);
        };
    }
};

TEST(TimeoutList, StartsEmptyWithAllOptionsOn)
{
    TOUTimeoutItemList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(static_cast<bool>(list.OnTimeout));
    // Replace-existing on: one item.
    list.StartStr("a", 100);
    list.StartStr("a", 200);
    // Folded names on: the upper-case key is the same item.
    EXPECT_TRUE(list.ActiveStr("A"));
    // The second start changed the time to 200 and added no second item.
    EXPECT_EQ(ItemsOf(list), (Items{{-1, "a", 200}}));
    // Auto-remove on: the expired item is gone. No handler is needed.
    list.Tick(200);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(TimeoutList, StartReplacesOrAppendsByOption)
{
    struct Case {
        bool replace;
        Items expected;
    };
    const Case cases[] = {
        {true, {{-1, "a", 300}, {-1, "b", 50}}},
        {false, {{-1, "a", 100}, {-1, "b", 50}, {-1, "a", 300}}},
    };
    for (const Case& c : cases) {
        TOUTimeoutItemList list;
        // The options are auto-remove, folded names and replace-existing, in that order.
        list.SetOptions(true, true, c.replace);
        list.StartStr("a", 100);
        list.StartStr("b", 50);
        list.StartStr("a", 300);
        // A replaced item keeps its place: "a" stays ahead of "b" although it was started again
        // later.
        EXPECT_EQ(ItemsOf(list), c.expected) << c.replace;
    }
}

TEST(TimeoutList, ReplaceRestartsTheFirstMatchingItem)
{
    TOUTimeoutItemList list;
    list.SetOptions(true, true, false);
    list.StartStr("a", 1);
    list.StartStr("a", 2);
    // Switching replacement back on does not merge the two items that already share a key.
    list.SetOptions(true, true, true);
    list.StartStr("A", 9);
    // "A" matches the first "a", which takes the new time 9 but keeps its own spelling. The second
    // one stays at 2.
    EXPECT_EQ(ItemsOf(list), (Items{{-1, "a", 9}, {-1, "a", 2}}));
}

TEST(TimeoutList, KeysCompareIdAndTextWithOptionalFolding)
{
    struct Case {
        const char* what;
        bool folded;
        int32_t startID;
        std::string startStr;
        int32_t askID;
        std::string askStr;
        bool active;
    };
    // Number and text must both match, and -1 is the number of a key given by text alone. So (5,
    // "x") is found by (5, "X") with folding on, but by neither (5, "") nor (-1, "x").
    const Case cases[] = {
        {"UTF-8 Polish folded", true, -1, kSygnal, -1, kSYGNAL, true},
        {"UTF-8 Polish exact", false, -1, kSygnal, -1, kSYGNAL, false},
        {"1250 Polish folded", true, -1, kSygnal1250, -1, kSYGNAL1250, true},
        {"Polish letter is not its plain letter", true, -1, kSygnal, -1, "SYGNAL", false},
        {"ASCII folded", true, -1, "abc", -1, "ABC", true},
        {"same text exact", false, -1, "abc", -1, "abc", true},
        {"number key against empty text key", true, 5, "", -1, "", false},
        {"number key", true, 5, "", 5, "", true},
        {"other number", true, 5, "", 6, "", false},
        {"number and text", true, 5, "x", 5, "X", true},
        {"number and text, text missing", true, 5, "x", 5, "", false},
        {"number and text, other number", true, 5, "x", -1, "x", false},
    };
    for (const Case& c : cases) {
        TOUTimeoutItemList list;
        list.SetOptions(true, c.folded, true);
        list.Start(c.startID, c.startStr, 100);
        EXPECT_EQ(list.Active(c.askID, c.askStr), c.active) << c.what;
        list.Cancel(c.askID, c.askStr);
        // Cancel must match exactly as Active does: the single item is gone if Active found it and
        // still there if not.
        EXPECT_EQ(list.IsEmpty(), c.active) << c.what << " (Cancel)";
    }
}

TEST(TimeoutList, TextAndNumberFormsUseTheirKeys)
{
    TOUTimeoutItemList list;
    list.StartID(5, 10);
    list.StartStr("s", 20);
    EXPECT_EQ(ItemsOf(list), (Items{{5, "", 10}, {-1, "s", 20}}));
    // ActiveStr("") asks for the key (-1, ""), while the item started by number is (5, "").
    EXPECT_FALSE(list.ActiveStr(""));
    EXPECT_TRUE(list.Active(5, ""));
    EXPECT_TRUE(list.Active(-1, "s"));
    list.CancelStr("S");
    EXPECT_EQ(ItemsOf(list), (Items{{5, "", 10}}));
}

TEST(TimeoutList, CancelRemovesEveryMatch)
{
    TOUTimeoutItemList list;
    list.SetOptions(true, true, false);
    list.StartStr("a", 1);
    list.StartStr("b", 2);
    list.StartStr("A", 3);
    list.StartID(4, 4);
    list.StartStr("a", 5);
    list.CancelStr("a");
    // The matches stood first, third and last, so removal must neither stop at the first hit nor
    // skip an item when the rest move up. The survivors keep their order.
    EXPECT_EQ(ItemsOf(list), (Items{{-1, "b", 2}, {4, "", 4}}));
    list.CancelStr("zz"); // absent: nothing
    // An item started by number still has an entry here, with an empty text.
    EXPECT_EQ(list.GetItemStrs(), (TOUArrayOfString{"b", ""}));
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.GetItemStrs().empty());
}

TEST(TimeoutList, NegativeTimeNeverFires)
{
    Recorder r;
    r.list.StartStr("n", -100);
    r.list.StartID(3, 0);
    // A negative time is stored as 0, and 0 means not counting. Such an item stays in the list and
    // counts as active, but no Tick makes it fire.
    EXPECT_EQ(ItemsOf(r.list), (Items{{-1, "n", 0}, {3, "", 0}}));
    r.list.Tick(1000);
    EXPECT_TRUE(r.fired.empty());
    EXPECT_TRUE(r.list.ActiveStr("n"));
}

TEST(TimeoutList, TickFiresExpiredItemsOnly)
{
    Recorder r;
    r.list.StartStr("short", 200);
    r.list.StartStr("long", 500);
    r.list.Tick(300);
    EXPECT_EQ(r.fired, (Fired{{-1, "short"}}));
    // The longer item lost the whole step: 500 - 300 = 200.
    EXPECT_EQ(ItemsOf(r.list), (Items{{-1, "long", 200}}));
    // 199 leaves 1 ms, so nothing fires yet. The next step reaches exactly 0, and that is enough
    // to fire.
    r.list.Tick(199);
    EXPECT_EQ(r.fired.size(), 1u);
    r.list.Tick(1);
    EXPECT_EQ(r.fired, (Fired{{-1, "short"}, {-1, "long"}}));
    EXPECT_TRUE(r.list.IsEmpty());
}

TEST(TimeoutList, ItemsExpiringTogetherFireLastCreatedFirst)
{
    Recorder r;
    r.list.StartID(1, 100);
    r.list.StartStr("keep", 1000);
    r.list.Start(2, "b", 50);
    r.list.StartStr("c", 100);
    r.list.Tick(100);
    // Firing runs from the end of the list to its start and ignores which item ran out earlier:
    // "b" had 50 ms, yet "c" with 100 comes first. The unexpired item in between is still ticked,
    // 1000 - 100 = 900.
    EXPECT_EQ(r.fired, (Fired{{-1, "c"}, {2, "b"}, {1, ""}}));
    EXPECT_EQ(ItemsOf(r.list), (Items{{-1, "keep", 900}}));
}

TEST(TimeoutList, WithoutAutoRemoveExpiredItemStaysSilentUntilRestarted)
{
    Recorder r;
    r.list.SetOptions(false, true, true);
    r.list.StartStr("x", 100);
    r.list.Tick(150);
    EXPECT_EQ(r.fired.size(), 1u);
    // The fired item rests at 0, the same state as an item started with no time, so the second
    // Tick passes over it. Starting it again sets it counting.
    EXPECT_EQ(ItemsOf(r.list), (Items{{-1, "x", 0}}));
    r.list.Tick(150);
    EXPECT_EQ(r.fired.size(), 1u);
    EXPECT_TRUE(r.list.ActiveStr("x"));
    r.list.StartStr("x", 10);
    r.list.Tick(10);
    EXPECT_EQ(r.fired.size(), 2u);
}

TEST(TimeoutList, HandlerRestartingTheFiredItemRepeatsIt)
{
    for (bool autoRemove : {true, false}) {
        Recorder r;
        r.list.SetOptions(autoRemove, true, true);
        // With auto-remove on, the item started here has the same key as the one that just fired,
        // and removing the fired one must not take the new one along.
        r.action = [&r](int32_t, const std::string& str) { r.list.StartStr(str, 100); };
        r.list.StartStr("rep", 100);
        // Five steps of 50 ms fire at the second and the fourth. The fifth takes 50 off the last
        // restart and leaves 50.
        for (int i = 0; i < 5; ++i)
            r.list.Tick(50);
        EXPECT_EQ(r.fired.size(), 2u) << autoRemove;
        EXPECT_EQ(ItemsOf(r.list), (Items{{-1, "rep", 50}})) << autoRemove;
    }
}

TEST(TimeoutList, ItemsStartedByHandlerWaitForTheNextTick)
{
    Recorder r;
    r.action = [&r](int32_t id, const std::string&) {
        if (id == 1)
            r.list.StartID(2, 10);
    };
    r.list.StartID(1, 100);
    r.list.Tick(500);
    EXPECT_EQ(r.fired, (Fired{{1, ""}}));
    // The new item must lose nothing to the 500 ms step that is still under way, so it keeps its
    // full 10.
    EXPECT_EQ(ItemsOf(r.list), (Items{{2, "", 10}}));
    r.list.Tick(10);
    EXPECT_EQ(r.fired, (Fired{{1, ""}, {2, ""}}));
}

// Handlers that remove items not yet visited: the removed ones must neither
// fire nor be ticked, the others still must.
TEST(TimeoutList, HandlerRemovingOtherItems)
{
    struct Case {
        const char* what;
        bool autoRemove;
        std::function<void(TOUTimeoutItemList&)> action; // run when "c" fires
        Fired fired;
        Items left;
    };
    // In the first case "b" must still fire once and "long" lose 100 once, although cancelling "a"
    // shifts the positions, while the item just started keeps its 1 ms. In the clear-and-start
    // case the new "a" has an old item's key but must not be ticked, so it keeps 5.
    const Case cases[] = {
        {"cancel an earlier item", true, [](TOUTimeoutItemList& l) { l.StartID(0, 1); l.CancelStr("a"); },
         {{-1, "c"}, {-1, "b"}}, {{-1, "long", 900}, {0, "", 1}}},
        {"cancel an earlier item, no auto-remove", false, [](TOUTimeoutItemList& l) { l.CancelStr("b"); },
         {{-1, "c"}, {-1, "a"}}, {{-1, "a", 0}, {-1, "long", 900}, {-1, "c", 0}}},
        {"cancel several", true,
         [](TOUTimeoutItemList& l) { l.CancelStr("a"); l.CancelStr("b"); l.CancelStr("long"); },
         {{-1, "c"}}, {}},
        {"clear", true, [](TOUTimeoutItemList& l) { l.Clear(); }, {{-1, "c"}}, {}},
        {"clear and start anew", false, [](TOUTimeoutItemList& l) { l.Clear(); l.StartStr("a", 5); },
         {{-1, "c"}}, {{-1, "a", 5}}},
        {"load another state", true,
         [](TOUTimeoutItemList& l) {
             // One item in the saved layout: count -1, id 9, an empty text and 1 ms.
             TMemoryStream s(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
             l.LoadState(s);
         },
         {{-1, "c"}}, {{9, "", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder r;
        r.list.SetOptions(c.autoRemove, true, true);
        r.list.StartStr("a", 100);
        r.list.StartStr("b", 100);
        r.list.StartStr("long", 1000);
        // Started last and so visited first: when its action runs, the other three are still to
        // come.
        r.list.StartStr("c", 100);
        r.action = [&](int32_t, const std::string& str) {
            // The check makes the action run once. Without it, "b" or "a" firing later in the same
            // Tick would repeat the change.
            if (str == "c")
                c.action(r.list);
        };
        r.list.Tick(100);
        EXPECT_EQ(r.fired, c.fired);
        EXPECT_EQ(ItemsOf(r.list), c.left);
    }
}

TEST(TimeoutList, SavedStateBytes)
{
    struct Case {
        const char* what;
        std::function<void(TOUTimeoutItemList&)> fill;
        Bytes bytes;
    };
    // All numbers are 32-bit with the low byte first: the negated count, then per item the id, the
    // text length, the text and the time. 1500 is 0x05DC and so gives DC 05 00 00, and a count of
    // -2 gives FE FF FF FF.
    const Case cases[] = {
        {"empty", [](TOUTimeoutItemList&) {}, {0, 0, 0, 0}},
        {"one item", [](TOUTimeoutItemList& l) { l.Start(7, "x", 1500); },
         {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0, 0, 0, 0x01, 0, 0, 0, 0x78, 0xDC, 0x05, 0, 0}},
        {"two items", [](TOUTimeoutItemList& l) { l.StartStr("", 1); l.StartID(-2, 256); },
         {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x01, 0, 0, 0, 0xFE, 0xFF, 0xFF,
          0xFF, 0, 0, 0, 0, 0x00, 0x01, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TOUTimeoutItemList list;
        c.fill(list);
        EXPECT_EQ(Saved(list), c.bytes);

        // Loading the bytes gives the same items back, to the last byte.
        TOUTimeoutItemList back;
        // This item must be gone after the load. If loading added to the list, the bytes saved
        // again would differ.
        back.StartStr("old", 1);
        TMemoryStream s(c.bytes);
        back.LoadState(s);
        EXPECT_EQ(s.Remaining(), 0);
        EXPECT_EQ(Saved(back), c.bytes);
    }
}

TEST(TimeoutList, LoadsTheOlderRecordWithoutIds)
{
    // Count +2, then itemStr and ms per item.
    TMemoryStream s(Bytes{0x02, 0, 0, 0, 0x01, 0, 0, 0, 'q', 0x10, 0, 0, 0, 0x00, 0, 0, 0, 0xE8, 0x03, 0, 0});
    Recorder r;
    // Folding is turned off before the load, so a load that reset the options to their defaults
    // would show in the "Q" check below.
    r.list.SetOptions(true, false, true);
    r.list.LoadState(s);
    // Items without an id get -1, the number of a text key. The times are 0x10 = 16 and 0x03E8 =
    // 1000.
    EXPECT_EQ(ItemsOf(r.list), (Items{{-1, "q", 16}, {-1, "", 1000}}));
    // The options and the handler were not touched.
    EXPECT_FALSE(r.list.ActiveStr("Q"));
    r.list.Tick(16);
    EXPECT_EQ(r.fired, (Fired{{-1, "q"}}));
}

TEST(TimeoutList, CorruptStateRaisesOwnErrorAndKeepsItems)
{
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The cut text announces 6 bytes and has 5. The huge counts are the two ends of the 32-bit
    // range, and -2147483648 has no positive counterpart in 32 bits. One whole item follows each,
    // so the load gets past its first item before the data ends.
    const Case cases[] = {
        {"no count", {0xFF, 0xFF}},
        {"item missing", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"text cut", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 6, 0, 0, 0, 'a', 0, 0, 0, 0}},
        {"ms cut", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"older record cut", {0x01, 0, 0, 0, 0x01, 0, 0, 0, 'q'}},
        {"huge count", {0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"huge older count", {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TOUTimeoutItemList list;
        list.Start(3, "keep", 40);
        TMemoryStream s(c.bytes);
        try {
            list.LoadState(s);
            ADD_FAILURE() << "no error";
        } catch (const EReadError&) {
            // This handler stands first, so a stream error would be reported here even if its type
            // derived from the one below.
            ADD_FAILURE() << "the stream's own error escaped";
        } catch (const EORVAError& e) {
            // The literal is split because a hex escape takes in every hex digit that follows, and
            // the letter d is one.
            EXPECT_STREQ(e.what(), "TOUTimeoutItemList.LoadState: B\xC5\x82\xC4\x85" "d odczytu stanu");
        }
        // The old item survives with its time unchanged, even in the cases where a whole item
        // could be read before the failure.
        EXPECT_EQ(ItemsOf(list), (Items{{3, "keep", 40}}));
    }
}

} // namespace

}  // namespace timeouts_test
