/*
 * Keeps a list of countdowns and reports those that run out through OnTimeout. Starting, testing
 * and cancelling find their items by key through Matches, while Tick goes by the serial each item
 * takes from nextSerial_, because a handler may change the list in the middle of the walk. Serials
 * are not saved, so LoadState hands out new ones.
 */
#include "core/timeouts.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/messages.h"
#include "core/state_stream.h"
#include "core/text_pl.h"
#include "core/utils.h"

TOUTimeoutItemList::TOUTimeoutItemList() = default;

void TOUTimeoutItemList::SetOptions(bool autoRemove, bool foldedNames, bool replaceExisting)
{
    autoRemove_ = autoRemove;
    foldedNames_ = foldedNames;
    replaceExisting_ = replaceExisting;
}

// Both parts of the key must agree. The text-only calls pass -1 as the number, so an item from
// StartStr("a") is not found by Active(5, "a").
bool TOUTimeoutItemList::Matches(const TItem& item, int32_t itemID, const std::string& itemStr) const
{
    return item.itemID == itemID &&
           (item.itemStr == itemStr || (foldedNames_ && SameTextPL(item.itemStr, itemStr)));
}

void TOUTimeoutItemList::Append(int32_t itemID, const std::string& itemStr, int32_t ms)
{
    TItem item;
    item.itemID = itemID;
    item.itemStr = itemStr;
    CountdownSet(item.ms, ms);
    item.serial = nextSerial_++;
    items_.push_back(std::move(item));
}

void TOUTimeoutItemList::Start(int32_t itemID, const std::string& itemStr, int32_t ms)
{
    if (replaceExisting_) {
        for (TItem& item : items_) {
            if (Matches(item, itemID, itemStr)) {
                // The item keeps its place and serial, so one that a handler restarts before its
                // turn is still visited in the running tick, with its new countdown.
                CountdownSet(item.ms, ms);
                return;
            }
        }
    }
    Append(itemID, itemStr, ms);
}

void TOUTimeoutItemList::StartID(int32_t itemID, int32_t ms)
{
    Start(itemID, std::string(), ms);
}

void TOUTimeoutItemList::StartStr(const std::string& itemStr, int32_t ms)
{
    Start(-1, itemStr, ms);
}

bool TOUTimeoutItemList::Active(int32_t itemID, const std::string& itemStr) const
{
    return std::any_of(items_.begin(), items_.end(),
                       [&](const TItem& item) { return Matches(item, itemID, itemStr); });
}

bool TOUTimeoutItemList::ActiveStr(const std::string& itemStr) const
{
    return Active(-1, itemStr);
}

void TOUTimeoutItemList::Cancel(int32_t itemID, const std::string& itemStr)
{
    std::erase_if(items_, [&](const TItem& item) { return Matches(item, itemID, itemStr); });
}

void TOUTimeoutItemList::CancelStr(const std::string& itemStr)
{
    Cancel(-1, itemStr);
}

int32_t TOUTimeoutItemList::FindSerial(uint64_t serial, std::size_t hint) const
{
    // Items are only ever appended, so an item can only have moved towards
    // the front since the hint was taken.
    if (items_.empty())
        return -1;
    // The hint is clamped to the last index: with hint 4 and 3 items the search starts at index 2.
    // The empty check above keeps size() - 1 from wrapping round.
    for (std::size_t i = std::min(hint, items_.size() - 1) + 1; i-- > 0;)
        if (items_[i].serial == serial)
            return static_cast<int32_t>(i);
    return -1;
}

void TOUTimeoutItemList::Tick(int32_t elapsed)
{
    if (items_.empty())
        return;
    // The items present now take part; a handler may add or remove items, so
    // each one is looked up again by its serial before it is visited.
    std::vector<uint64_t> serials;
    serials.reserve(items_.size());
    for (const TItem& item : items_)
        serials.push_back(item.serial);

    // Going backwards, the removal of a visited item does not shift those still to come, so k
    // stays a good hint for the lookup.
    for (std::size_t k = serials.size(); k-- > 0;) {
        const int32_t i = FindSerial(serials[k], k);
        if (i < 0)
            continue;
        if (!CountdownTick(items_[static_cast<std::size_t>(i)].ms, elapsed, 0))
            continue;
        // The key is copied because the erase below, or the handler itself, may destroy the item
        // it is read from.
        const int32_t itemID = items_[static_cast<std::size_t>(i)].itemID;
        const std::string itemStr = items_[static_cast<std::size_t>(i)].itemStr;
        if (autoRemove_)
            items_.erase(items_.begin() + i);
        if (OnTimeout)
            OnTimeout(this, itemID, itemStr);
    }
}

TOUArrayOfString TOUTimeoutItemList::GetItemStrs() const
{
    TOUArrayOfString strs;
    strs.reserve(items_.size());
    for (const TItem& item : items_)
        strs.push_back(item.itemStr);
    return strs;
}

void TOUTimeoutItemList::Clear()
{
    items_.clear();
}

bool TOUTimeoutItemList::IsEmpty() const
{
    return items_.empty();
}

void TOUTimeoutItemList::SaveState(TStream& stream) const
{
    // The sign marks the record's form. An empty list writes 0, which loads as an empty list under
    // either form.
    StreamWriteInt(stream, -static_cast<int32_t>(items_.size()));
    for (const TItem& item : items_) {
        StreamWriteInt(stream, item.itemID);
        StreamWriteStr(stream, item.itemStr);
        StreamWriteInt(stream, item.ms);
    }
}

void TOUTimeoutItemList::LoadState(TStream& stream)
{
    try {
        const int32_t n = StreamReadIntValue(stream);
        // A negative count: items with itemID; a positive one: the older
        // record without it.
        const bool withID = n < 0;
        // Widened before the negation, since the lowest 32-bit value has no positive counterpart
        // in 32 bits.
        const int64_t count = withID ? -static_cast<int64_t>(n) : n;
        const int64_t minItemSize = withID ? 12 : 8;
        // Checked before the vector is allocated, so a corrupt count cannot ask for a huge block:
        // a count of -3 needs at least 36 bytes left.
        if (count * minItemSize > stream.Remaining())
            throw EReadError();
        // Filled apart from items_, so a read that fails halfway leaves the current list
        // untouched.
        std::vector<TItem> loaded(static_cast<std::size_t>(count));
        for (TItem& item : loaded) {
            // The number the text-only calls use, so they find the items of older records too.
            item.itemID = withID ? StreamReadIntValue(stream) : -1;
            StreamReadStr(stream, item.itemStr);
            StreamReadInt(stream, item.ms);
        }
        // Numbering goes on from nextSerial_: if a handler loads a state, the running tick finds
        // none of its old serials and visits no loaded item.
        for (TItem& item : loaded)
            item.serial = nextSerial_++;
        items_ = std::move(loaded);
    } catch (const std::exception&) {
        RegisterDefaultTexts();
        throw EORVAError("TOUTimeoutItemList.LoadState: " +
                         GetTextNoParams("App.ErrorReadingState", true));
    }
}
