/*
 * Checks the dialog that asks for one or two values, in two ways. Layout tests build the dialog
 * and read its controls without showing it. Behaviour tests queue a callback with WhenShown and
 * then call a blocking function; the dialog's modal event loop runs the callback, which types,
 * clicks or closes, and the result is checked once the call returns. The callback has to be queued
 * first, since nothing after the blocking call runs until the dialog is gone.
 */
#include "core/ui/input_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>

#include <functional>

#include "core/messages.h"
#include "tests/support/qt_env.h"

namespace input_box_test {

namespace {

// Delivers the press and release straight to Target, so it does not depend on the window system's
// focus. sendEvent returns after the event is handled and does not take ownership, so events on
// the stack will do.
void PressKey(QWidget* Target, int Key)
{
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
    QApplication::sendEvent(Target, &press);
    QKeyEvent release(QEvent::KeyRelease, Key, Qt::NoModifier);
    QApplication::sendEvent(Target, &release);
}

class InputBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        RegisterDefaultTexts();
    }

    // Runs Act on the dialog once it is shown modally; a dialog that Act
    // leaves open is closed so that the test never hangs.
    static void WhenShown(std::function<void(TOUInputBox&)> Act)
    {
        // Single shot with its own copy of Act: each dialog to be driven needs a new WhenShown
        // call.
        QTimer::singleShot(0, [Act] {
            auto* box = qobject_cast<TOUInputBox*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no input box is shown";
                return;
            }
            Act(*box);
            if (box->isVisible())
                box->close();
        });
    }
};

TEST_F(InputBoxTest, OneValueLayoutWithCancel)
{
    // A prompt short enough for the narrowest box.
    TOUInputBox box("Numer", "Numer:", false, "", "123", "", false, 100, true);
    // 100 was asked for, but the box is no narrower than its two buttons and margins: 8 + 51 + 51
    // + 8 = 118.
    EXPECT_EQ(box.width(), 118);
    // The buttons start at 56; the 34 covers their height of 25 and 9 below them.
    EXPECT_EQ(box.height(), 56 + 34);
    EXPECT_EQ(box.windowTitle(), "Numer");
    EXPECT_EQ(box.Tag, 0);
    EXPECT_EQ(box.Label1->pos(), QPoint(8, 8));
    EXPECT_EQ(box.Label1->text(), QString::fromUtf8("Numer:"));
    EXPECT_EQ(box.Edit1->pos(), QPoint(8, 24));
    EXPECT_EQ(box.Edit1->width(), 118 - 16);
    EXPECT_EQ(box.Edit1->text(), "123");
    EXPECT_EQ(box.Edit1->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(box.ButtonOK->geometry(), QRect(8, 56, 51, 25));
    ASSERT_NE(box.ButtonCancel, nullptr);
    // Cancel begins where OK ends: 8 + 51 = 59.
    EXPECT_EQ(box.ButtonCancel->geometry(), QRect(59, 56, 51, 25));
    EXPECT_EQ(box.ButtonOK->text(), "OK");
    EXPECT_EQ(box.ButtonCancel->text(), "Anuluj");
    // With one value the second label and edit are not created, so these pointers are null.
    EXPECT_EQ(box.Label2, nullptr);
    EXPECT_EQ(box.Edit2, nullptr);
}

TEST_F(InputBoxTest, OneValueLayoutWithoutCancel)
{
    TOUInputBox box("", "p", false, "", "", "", true, 100, false);
    // A lone OK is wider and centred: 118 / 2 - 33 = 26, where 33 is half of 67 rounded down.
    EXPECT_EQ(box.ButtonOK->geometry(), QRect(26, 56, 67, 25));
    EXPECT_EQ(box.ButtonCancel, nullptr);
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("Wprowadź wartość"));
    EXPECT_EQ(box.Edit1->echoMode(), QLineEdit::Password);
}

TEST_F(InputBoxTest, TwoValueLayout)
{
    TOUInputBox box("Tor", "Tor", true, "Powód", "1", "2", true, 300, true);
    EXPECT_EQ(box.width(), 300);
    // The second label and edit push the buttons down from 56 to 100.
    EXPECT_EQ(box.height(), 100 + 34);
    EXPECT_EQ(box.Label2->pos(), QPoint(8, 52));
    EXPECT_EQ(box.Edit2->pos(), QPoint(8, 70));
    EXPECT_EQ(box.Edit2->width(), 284);
    EXPECT_EQ(box.Edit1->text(), "1");
    EXPECT_EQ(box.Edit2->text(), "2");
    // Only the last edit is masked.
    EXPECT_EQ(box.Edit1->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(box.Edit2->echoMode(), QLineEdit::Password);
    // The pair meets at the middle of the box: 300 / 2 - 51 = 99 for OK and 150 for Cancel.
    EXPECT_EQ(box.ButtonOK->geometry(), QRect(99, 100, 51, 25));
    EXPECT_EQ(box.ButtonCancel->geometry(), QRect(150, 100, 51, 25));
}

TEST_F(InputBoxTest, APromptWiderThanTheBoxWidensIt)
{
    const std::string prompt = "Podaj nazwy atrybutów dla kolejnych kolumn, rozdzielone przecinkami:";
    for (const bool anuluj : {true, false}) {
        TOUInputBox box("Wyświetlane kolumny wykazu", prompt, false, "", "", "", false, 200, anuluj);
        // The label's width depends on the fonts of the machine, so the expected width is derived
        // from the label: its width plus 8 on each side.
        const int32_t w = box.Label1->width() + 16;
        // If the prompt fitted into 200, the checks below would say nothing about widening, so the
        // test stops here.
        ASSERT_GT(w, 200) << "the prompt is wider than the width asked for";
        EXPECT_EQ(box.width(), w);
        EXPECT_EQ(box.Edit1->width(), w - 16);
        if (anuluj) {
            // Integer division matters for an odd width: with w = 401 the middle is 200, OK starts
            // at 149 and Cancel at 200.
            EXPECT_EQ(box.ButtonOK->geometry(), QRect(w / 2 - 51, 56, 51, 25));
            EXPECT_EQ(box.ButtonCancel->geometry(), QRect(w / 2, 56, 51, 25));
        } else {
            EXPECT_EQ(box.ButtonOK->geometry(), QRect(w / 2 - 33, 56, 67, 25));
        }
    }
    // A prompt that fits leaves the width asked for.
    TOUInputBox waski("Tor", "Tor", false, "", "", "", false, 300, true);
    EXPECT_EQ(waski.width(), 300);
}

TEST_F(InputBoxTest, EveryControlGetsTheNinePointHeight)
{
    // Two values and a Cancel button, so that none of the control pointers in the list is null.
    TOUInputBox box("Tor", "Tor", true, "Powód", "", "", false, 200, true);
    for (QWidget* w : std::initializer_list<QWidget*>{&box, box.Label1, box.Edit1, box.Label2, box.Edit2,
                                                      box.ButtonOK, box.ButtonCancel})
        EXPECT_EQ(QFontInfo(w->font()).pixelSize(), 12);
}

TEST_F(InputBoxTest, OkReturnsTheEnteredText)
{
    WhenShown([](TOUInputBox& box) {
        box.Edit1->setText(QString::fromUtf8("Łódź Kaliska"));
        box.ButtonOK->click();
    });
    // Differs from both the initial and the cancel text, so a result that was never written shows
    // up.
    std::string result = "unchanged";
    InputBoxStr("Stacja", "Nazwa", "Łódź", result, "<anulowano>", false, 200, true);
    EXPECT_EQ(result, "Łódź Kaliska");
}

TEST_F(InputBoxTest, EnterInTheEditAccepts)
{
    WhenShown([](TOUInputBox& box) {
        box.Edit1->setFocus();
        // The text is not touched, so the accepted answer is the initial "S1".
        PressKey(box.Edit1, Qt::Key_Return);
    });
    std::string result;
    InputBoxStr("", "Nazwa", "S1", result, "none", false, 200, true);
    EXPECT_EQ(result, "S1");
}

TEST_F(InputBoxTest, CancelAndClosingGiveTheCancelValue)
{
    // Both ways give the same result but leave a different Tag: 2 after the Cancel button, 0 after
    // closing the window. The typed text must be dropped in both.
    const std::vector<std::function<void(TOUInputBox&)>> ways = {
        [](TOUInputBox& box) {
            box.Edit1->setText("typed");
            box.ButtonCancel->click();
            EXPECT_EQ(box.Tag, 2);
        },
        [](TOUInputBox& box) {
            box.Edit1->setText("typed");
            box.close();  // the window's close box
            EXPECT_EQ(box.Tag, 0);
        },
    };
    for (const auto& way : ways) {
        WhenShown(way);
        std::string result = "unchanged";
        InputBoxStr("", "Nazwa", "start", result, "cancelled", false, 200, true);
        EXPECT_EQ(result, "cancelled");
    }
}

TEST_F(InputBoxTest, TwoValuesAfterOkAndNoneAfterCancel)
{
    WhenShown([](TOUInputBox& box) {
        box.Edit2->setText("usterka");
        // Key_Enter is the key on the numeric keypad; the main one is Key_Return. This also shows
        // that the second edit accepts, not just the first.
        PressKey(box.Edit2, Qt::Key_Enter);
    });
    std::string v1 = "x";
    std::string v2 = "y";
    // The initial values come last and in reverse order: "" for the second edit, then "12" for the
    // first.
    EXPECT_TRUE(InputBoxStr2("", "Tor", "Powód", false, 250, true, v1, v2, "", "12"));
    EXPECT_EQ(v1, "12");
    EXPECT_EQ(v2, "usterka");

    WhenShown([](TOUInputBox& box) { box.ButtonCancel->click(); });
    EXPECT_FALSE(InputBoxStr2("", "Tor", "Powód", false, 250, true, v1, v2, "b", "a"));
    // Cancel empties both results; neither the initial "a" and "b" nor the earlier answers remain.
    EXPECT_EQ(v1, "");
    EXPECT_EQ(v2, "");
}

}  // namespace

}  // namespace input_box_test
