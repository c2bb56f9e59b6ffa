#pragma once
// Held keys for the key-state queries of core/utils.h (IsKeyDown,
// AreKeysDown): an application-wide event filter that watches every key
// press and release the application receives and answers the queries from
// what it saw.
//
// Keys are told apart by their virtual key codes: letters and digits by
// their upper-case ASCII codes, VK_F12, VK_SHIFT, VK_CONTROL and VK_MENU (Alt) for
// the modifiers. A key counts as held from its press to its release; the
// modifiers also while a key event reports them. Everything is forgotten when
// the application loses the keyboard (another application becomes active).
// User-interface thread only.

#include <cstdint>
#include <set>

#include <QObject>

class TOUKeyStateFilter : public QObject {
public:
    // Filters the events of the application object.
    explicit TOUKeyStateFilter(QObject* Parent = nullptr);

    // Installs the filter on the application and makes it the key-state
    // provider; the filter stays until the application ends. Once per
    // process: later calls do nothing.
    static void Install();

    // The key's state word: -32768 (high bit) while held, else 0.
    int16_t State(int32_t VirtualKey) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::set<int32_t> held_;  // virtual key codes
    bool shift_ = false;      // modifiers reported by the last key event
    bool control_ = false;
    bool alt_ = false;
};
