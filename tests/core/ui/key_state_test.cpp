/*
 * Sends Qt key events to a plain widget and asks, by Windows key codes, which keys count as held.
 * The filter's record of held keys is shared by the whole process, so the fixture clears it before
 * each test with a deactivation event. Presses add keys, real releases remove them, and the
 * modifiers reported with an event correct what the filter missed.
 */
#include "core/ui/key_state.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "core/utils.h"
#include "tests/support/qt_env.h"

namespace key_state_test {

namespace {

class KeyStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQtApp();
        TOUKeyStateFilter::Install();
        // Starts with nothing held.
        QEvent off(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &off);
    }
    // The widget is given no filter of its own, so the key is noticed on its way through the
    // application.
    void Key(QEvent::Type Type, int K, Qt::KeyboardModifiers Mods, bool AutoRepeat = false) {
        QKeyEvent e(Type, K, Mods, QString(), AutoRepeat);
        QCoreApplication::sendEvent(&target, &e);
    }
    // The application exists before the widget below is made, whichever
    // test of the program runs first.
    bool app = (EnsureQtApp(), true);
    // Must stay below app: members are initialised in order of declaration and before SetUp runs,
    // so the call to EnsureQtApp there would come too late for this widget.
    QWidget target;
};

TEST_F(KeyStateTest, KeysSentToAnyWidgetAreHeldUntilReleased) {
    EXPECT_FALSE(IsKeyDown(VK_CONTROL));
    Key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    Key(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    Key(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    Key(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // VK_MENU is the Alt key. Letters and digits use the character itself as their code, letters
    // as capitals.
    EXPECT_TRUE(AreKeysDown({VK_CONTROL, VK_SHIFT, VK_MENU, 'T'}));
    EXPECT_FALSE(IsKeyDown('U'));

    // An auto-repeated release is no release.
    Key(QEvent::KeyRelease, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, true);
    EXPECT_TRUE(IsKeyDown('T'));
    Key(QEvent::KeyRelease, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_FALSE(IsKeyDown('T'));
    EXPECT_TRUE(AreKeysDown({VK_CONTROL, VK_SHIFT, VK_MENU}));

    // Releasing a modifier clears it even though the event still reports it.
    Key(QEvent::KeyRelease, Qt::Key_Alt, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_FALSE(IsKeyDown(VK_MENU));
    EXPECT_TRUE(IsKeyDown(VK_SHIFT));
}

TEST_F(KeyStateTest, ModifiersReportedByAKeyEventCountAsHeld) {
    // The modifier's own press went to another application.
    Key(QEvent::KeyPress, Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(AreKeysDown({VK_SHIFT, VK_MENU, 'U'}));
    EXPECT_FALSE(IsKeyDown(VK_CONTROL));
    // Shift had neither a press nor a release of its own here; the empty modifiers of this event
    // are what clears it.
    Key(QEvent::KeyRelease, Qt::Key_U, Qt::NoModifier);
    EXPECT_FALSE(IsKeyDown(VK_SHIFT));
}

TEST_F(KeyStateTest, LosingTheKeyboardForgetsEveryKey) {
    Key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    Key(QEvent::KeyPress, Qt::Key_5, Qt::ControlModifier);
    EXPECT_TRUE(AreKeysDown({VK_CONTROL, '5'}));
    // The releases that follow would go to another application, so without this reset the keys
    // would seem held on return.
    QEvent off(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &off);
    EXPECT_FALSE(IsKeyDown(VK_CONTROL));
    EXPECT_FALSE(IsKeyDown('5'));
}

}  // namespace

}  // namespace key_state_test
