#pragma once
// A list of named one-off countdowns that raises one event when a countdown
// runs out. Items are keyed by a number, a text or both; the owner starts,
// restarts, tests and cancels them by key, ticks the list once per step with
// the elapsed simulated milliseconds and keeps the items in its saved state.
//
// Used from the user-interface thread only. The owner holds the list (as a
// member or a std::unique_ptr) and so frees it with itself.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"

class TOUTimeoutItemList;

// Sender, the key of the item that ran out.
using TOUTimeoutItemEvent =
    std::function<void(TOUTimeoutItemList* Sender, int32_t itemID, const std::string& itemStr)>;

class TOUTimeoutItemList {
public:
    // Empty, no handler; auto-remove, folded names and replace-existing on.
    TOUTimeoutItemList();

    void SetOptions(bool autoRemove, bool foldedNames, bool replaceExisting);

    // With replace-existing on the first item with the key gets the new
    // countdown; otherwise (or when none has the key) a new item is appended.
    // A negative ms counts as 0 (an item that never fires).
    void Start(int32_t itemID, const std::string& itemStr, int32_t ms);
    void StartID(int32_t itemID, int32_t ms);
    void StartStr(const std::string& itemStr, int32_t ms);

    // An item with the key is present, whatever its countdown.
    bool Active(int32_t itemID, const std::string& itemStr) const;
    bool ActiveStr(const std::string& itemStr) const;

    // Removes every item with the key.
    void Cancel(int32_t itemID, const std::string& itemStr);
    void CancelStr(const std::string& itemStr);

    // Advances every countdown by elapsed ms, visiting the items from the last
    // to the first. For each that runs out: with auto-remove it is removed,
    // then OnTimeout is called. Items started by a handler take part from the
    // next tick on; items a handler removes are not visited any more.
    void Tick(int32_t elapsed);

    // The itemStr of every item, in list order.
    TOUArrayOfString GetItemStrs() const;
    void Clear();
    bool IsEmpty() const;

    // Record: minus the item count, then per item itemID, itemStr and the
    // remaining ms. LoadState also reads the older record with a positive
    // count and no itemID (itemID -1). A short or corrupt record raises
    // EORVAError "TOUTimeoutItemList.LoadState: " + the text of
    // "App.ErrorReadingState" and leaves the items as they were.
    void SaveState(TStream& stream) const;
    void LoadState(TStream& stream);

    TOUTimeoutItemEvent OnTimeout;

private:
    struct TItem {
        int32_t itemID = -1;
        std::string itemStr;
        int32_t ms = 0;     // remaining countdown; 0 idle or expired
        uint64_t serial = 0; // identifies the item while a tick runs
    };

    bool Matches(const TItem& item, int32_t itemID, const std::string& itemStr) const;
    void Append(int32_t itemID, const std::string& itemStr, int32_t ms);
    // Index of the item with the serial, searching down from the hint; -1 when gone.
    int32_t FindSerial(uint64_t serial, std::size_t hint) const;

    std::vector<TItem> items_;
    uint64_t nextSerial_ = 0;
    bool autoRemove_ = true;
    bool foldedNames_ = true;
    bool replaceExisting_ = true;
};
