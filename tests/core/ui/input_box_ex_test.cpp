// The text-area input box: its layout, the text after OK, nothing after
// Cancel, and a line break refused in a one-line answer.

#include "core/ui/input_box_ex.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "core/messages.h"
#include "tests/support/qt_env.h"

namespace input_box_ex_test {

// Records the message boxes instead of showing them.
class TZapisPudelek : public TOUMsgBoxProvider {
public:
    // Answers OK at once, so nothing blocks. Joining caption, text and flags with bars lets a test
    // compare a whole call as one string.
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Pudelka.push_back(Caption + "|" + Text + "|" + std::to_string(Flags));
        return IDOK;
    }
    std::vector<std::string> Pudelka;
};

class InputBoxArea : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        RegisterDefaultTexts();
        // The provider is a member of the fixture, so TearDown has to unset it before the member
        // is destroyed.
        SetMsgBoxProvider(&pudelka);
    }
    void TearDown() override { SetMsgBoxProvider(nullptr); }

    // Runs Act on the box once it is shown; a box left open is closed.
    static void GdyPokazane(std::function<void(TOUInputBoxArea&)> Act)
    {
        // The timer fires once an event loop runs, which is the loop of the modal box opened
        // afterwards. Call this before the blocking function. The lambda holds its own copy of Act
        // because this function has returned by then.
        QTimer::singleShot(0, [Act] {
            auto* box = qobject_cast<TOUInputBoxArea*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no input box is shown";
                return;
            }
            Act(*box);
            if (box->isVisible()) box->close();
        });
    }

    TZapisPudelek pudelka;
};

TEST_F(InputBoxArea, TheTextAreaTakesTheGivenSize)
{
    TOUInputBoxArea box("Edycja atrybutu uwagi", "Wprowadź wartość:", "a\nb", true, true, 90, 300, true);
    EXPECT_EQ(box.width(), 300);
    // Margins of 8 on both sides leave 300 - 16 = 284 for the text area.
    EXPECT_EQ(box.Area->geometry(), QRect(8, 24, 284, 90));
    EXPECT_EQ(box.Area->toPlainText(), "a\nb");
    EXPECT_EQ(box.Area->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(box.Area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box.Label->text(), QString::fromUtf8("Wprowadź wartość:"));
    ASSERT_NE(box.ButtonCancel, nullptr);
    // The button pair is centred: 300 / 2 - 51 = 99. Its top is 24 + 90 + 8 = 122.
    EXPECT_EQ(box.ButtonOK->geometry(), QRect(99, 122, 51, 25));
    EXPECT_EQ(box.height(), 122 + 34);

    // A width of 50 is raised to the minimum of 118, and an empty caption gets the default title.
    TOUInputBoxArea waski("", "p", "", false, false, 40, 50, false);
    EXPECT_EQ(waski.width(), 118);
    EXPECT_EQ(waski.windowTitle(), QString::fromUtf8("Wprowadź wartość"));
    EXPECT_EQ(waski.Area->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(waski.ButtonCancel, nullptr);
}

TEST_F(InputBoxArea, OkGivesTheTextAndCancelNothing)
{
    GdyPokazane([](TOUInputBoxArea& box) {
        box.Area->setPlainText(QString::fromUtf8("pierwszy\ndrugi wiersz"));
        box.ButtonOK->click();
    });
    std::string v = "x";
    EXPECT_TRUE(InputBoxStrEx("T", "P", "", true, true, 90, 300, true, v));
    EXPECT_EQ(v, "pierwszy\ndrugi wiersz");

    GdyPokazane([](TOUInputBoxArea& box) { box.ButtonCancel->click(); });
    EXPECT_FALSE(InputBoxStrEx("T", "P", "stary", true, true, 90, 300, true, v));
    // Cancel clears the result: neither the previous answer nor the initial "stary" survives.
    EXPECT_EQ(v, "");
    EXPECT_TRUE(pudelka.Pudelka.empty());
}

TEST_F(InputBoxArea, AOneLineAnswerWithALineBreakIsRefused)
{
    // The fourth argument below is false, which asks for a one-line answer. The refused click
    // leaves the box open with Tag still 0, so the same callback can correct the text and click
    // again.
    GdyPokazane([](TOUInputBoxArea& box) {
        box.Area->setPlainText("a\nb");
        box.ButtonOK->click();
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(box.Tag, 0);
        box.Area->setPlainText("ab");
        box.ButtonOK->click();
    });
    std::string v;
    EXPECT_TRUE(InputBoxStrEx("T", "P", "", false, true, 90, 300, true, v));
    EXPECT_EQ(v, "ab");
    // Two clicks gave one message, so the second answer passed without complaint.
    EXPECT_EQ(pudelka.Pudelka, (std::vector<std::string>{"Błąd|Wprowadź tekst w jednym wierszu.|64"}));
}

}  // namespace input_box_ex_test
