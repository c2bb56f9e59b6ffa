/*
 * Records key presses and releases from Qt events and answers key-state queries from that record.
 * Install creates the single filter, attaches it to the application object and registers a
 * provider that calls State. eventFilter is the writer of the held keys and modifier flags and
 * State their reader, with no locking between them. Mouse buttons bypass the record and are asked
 * from Qt.
 */
#include "core/ui/key_state.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include "core/mouse_buttons.h"
#include "core/utils.h"

namespace {

// The virtual key code of a Qt key; 0 for keys the queries never ask about.
int32_t VirtualKeyOf(int Key) {
    // Qt gives these keys their ASCII values, which are also the virtual key codes, so Key_A
    // passes through as 65.
    if ((Key >= Qt::Key_A && Key <= Qt::Key_Z) || (Key >= Qt::Key_0 && Key <= Qt::Key_9)) return Key;
    switch (Key) {
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_F12: return VK_F12;
    default: return 0;
    }
}

}  // namespace

TOUKeyStateFilter::TOUKeyStateFilter(QObject* Parent) : QObject(Parent) {}

void TOUKeyStateFilter::Install() {
    static TOUKeyStateFilter* installed = nullptr;
    // Without an application object nothing is remembered, so a later call can still install the
    // filter.
    if (installed != nullptr || QCoreApplication::instance() == nullptr) return;
    installed = new TOUKeyStateFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
    SetKeyStateProvider([](int32_t VirtualKey) { return installed->State(VirtualKey); });
}

int16_t TOUKeyStateFilter::State(int32_t VirtualKey) const {
    bool down = held_.count(VirtualKey) > 0;
    // The flag also covers a modifier whose own press was never seen, such as Shift already down
    // when the application became active.
    if (VirtualKey == VK_SHIFT) down = down || shift_;
    if (VirtualKey == VK_CONTROL) down = down || control_;
    if (VirtualKey == VK_MENU) down = down || alt_;
    // The mouse buttons as the application last saw them.
    const Qt::MouseButtons przyciski = QGuiApplication::mouseButtons();
    if (VirtualKey == VK_LBUTTON) down = (przyciski & Qt::LeftButton) != 0;
    if (VirtualKey == VK_RBUTTON) down = (przyciski & Qt::RightButton) != 0;
    return down ? static_cast<int16_t>(-32768) : static_cast<int16_t>(0);
}

bool TOUKeyStateFilter::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type type = Event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        // A key event reaches the filter once for every object it passes
        // through; the state it leaves is the same each time.
        const auto* key = static_cast<const QKeyEvent*>(Event);
        const int32_t vk = VirtualKeyOf(key->key());
        if (type == QEvent::KeyPress) {
            if (vk != 0) held_.insert(vk);
        } else if (!key->isAutoRepeat() && vk != 0) {
            // Auto-repeat can arrive as pairs of release and press; ignoring the repeated releases
            // keeps a held key from flickering to up.
            held_.erase(vk);
        }
        const Qt::KeyboardModifiers mods = key->modifiers();
        // The release event of a modifier may still list that modifier, so it is taken out by
        // hand.
        shift_ = mods.testFlag(Qt::ShiftModifier) && !(type == QEvent::KeyRelease && vk == VK_SHIFT);
        control_ = mods.testFlag(Qt::ControlModifier) && !(type == QEvent::KeyRelease && vk == VK_CONTROL);
        alt_ = mods.testFlag(Qt::AltModifier) && !(type == QEvent::KeyRelease && vk == VK_MENU);
    } else if (type == QEvent::ApplicationDeactivate) {
        // Keys let go in another application send no release here and would otherwise stay held.
        held_.clear();
        shift_ = control_ = alt_ = false;
    }
    return QObject::eventFilter(Watched, Event);
}
