/*
 * Builds a modal dialog with one or two line edits, runs it and hands the typed texts back as
 * strings. InputBoxStr and InputBoxStr2 both go through RunInputBox, which constructs the dialog,
 * blocks in exec() and then reads Tag and the edits before the dialog is destroyed. The buttons
 * and the Enter key all end in Choose, which stores the answer in Tag and closes. A dialog closed
 * any other way leaves Tag at 0 and counts as not confirmed.
 */
#include "core/ui/input_box.h"

#include <algorithm>
#include <memory>

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "core/draw/fonts.h"
#include "core/draw/qt_text.h"
#include "core/messages.h"
#include "core/ui/scaling.h"

namespace {

constexpr int32_t kButtonHeight = 25;

// Registers the default texts before the lookup, so that the result does not depend on whether
// other code did so earlier.
std::string CaptionText(const std::string& Key)
{
    RegisterDefaultTexts();
    return GetTextNoParams(Key, true);
}

}  // namespace

TOUInputBox::TOUInputBox(const std::string& Caption, const std::string& Prompt1, bool HasPrompt2,
                         const std::string& Prompt2, const std::string& Initial1, const std::string& Initial2,
                         bool Password, int32_t Width, bool ShowCancel)
    : QDialog(nullptr)
{
    // At the minimum of 118 the two buttons still fit with 8 pixels on each side: OK starts at 59
    // - 51 = 8 and Cancel ends at 59 + 51 = 110.
    int32_t w = std::max(Width, kInputBoxMinWidth);
    int32_t editWidth = w - 16;

    Label1 = new QLabel(this);
    PlaceControl(Label1, this, 8, 8, -1, -1, Prompt1);
    Edit1 = new QLineEdit(this);
    PlaceControl(Edit1, this, 8, 24, editWidth, -1, "");
    Edit1->setText(Q(Initial1));
    int32_t buttonTop = 56;
    if (HasPrompt2) {
        Label2 = new QLabel(this);
        PlaceControl(Label2, this, 8, 52, -1, -1, Prompt2);
        Edit2 = new QLineEdit(this);
        PlaceControl(Edit2, this, 8, 70, editWidth, -1, "");
        Edit2->setText(Q(Initial2));
        buttonTop = 100;
    }
    // Only one edit is masked: with two prompts the first stays readable, as for a name above a
    // password.
    if (Password)
        (Edit2 ? Edit2 : Edit1)->setEchoMode(QLineEdit::Password);

    // Enter is handled by the edits alone, never by a default button.
    PlaceInputBoxButtons(this, w, buttonTop, ShowCancel, ButtonOK, ButtonCancel);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Choose(1); });
    if (ButtonCancel)
        connect(ButtonCancel, &QPushButton::clicked, this, [this] { Choose(2); });
    // Edit2 is null without a second prompt. Enter in either edit confirms the whole dialog; it
    // does not move on to the other edit.
    for (QLineEdit* edit : {Edit1, Edit2}) {
        if (edit)
            connect(edit, &QLineEdit::returnPressed, this, [this] { Choose(1); });
    }

    setWindowTitle(Q(Caption.empty() ? CaptionText("App.EnterValue") : Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The 25 pixel buttons leave 9 pixels below them: the box is 90 high with one prompt and 134
    // with two.
    setFixedSize(w, buttonTop + 34);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(w / 2, (buttonTop + 34) / 2));
    Tag = 0;
    // Must come after all controls are created, since it walks the children that exist now, and
    // before the labels are measured below.
    SetFontHeightDeep(this, PtToFontHeight(9));
    // The texts take the size of the new font; the edits keep their width.
    // A prompt wider than the box widens it, with its edits and buttons, so
    // that no prompt is cut.
    int32_t needed = w;
    for (QLabel* label : {Label1, Label2}) {
        if (label) {
            label->adjustSize();
            // A label at x = 8 that is 300 wide needs 316: a box of 200 grows to 316 and its edits
            // to 300.
            needed = std::max(needed, label->x() + label->width() + 8);
        }
    }
    if (needed > w) {
        w = needed;
        editWidth = w - 16;
        // The same positions as in PlaceInputBoxButtons, worked out again for the new width; a
        // change to one belongs in the other too.
        if (ButtonCancel) {
            ButtonOK->move(w / 2 - 51, buttonTop);
            ButtonCancel->move(w / 2, buttonTop);
        } else {
            ButtonOK->move(w / 2 - 67 / 2, buttonTop);
        }
        setFixedSize(w, buttonTop + 34);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - QPoint(w / 2, (buttonTop + 34) / 2));
    }
    for (QLineEdit* edit : {Edit1, Edit2}) {
        // The edits were placed with height -1, which kept the height they had then, so the height
        // fitting the new font is set here.
        if (edit)
            edit->resize(editWidth, edit->sizeHint().height());
    }
}

void PlaceInputBoxButtons(QDialog* Box, int32_t Width, int32_t Top, bool ShowCancel, QPushButton*& OK,
                          QPushButton*& Cancel)
{
    // Box owns both buttons as their parent; the caller's pointers are overwritten without a look
    // at what they held.
    OK = new QPushButton(Box);
    Cancel = nullptr;
    if (ShowCancel) {
        PlaceControl(OK, Box, Width / 2 - 51, Top, 51, kButtonHeight, CaptionText("App.OK"));
        Cancel = new QPushButton(Box);
        PlaceControl(Cancel, Box, Width / 2, Top, 51, kButtonHeight, CaptionText("App.Cancel"));
    } else {
        PlaceControl(OK, Box, Width / 2 - 67 / 2, Top, 67, kButtonHeight, CaptionText("App.OK"));
    }
    for (QPushButton* button : {OK, Cancel}) {
        if (button) {
            // A push button inside a QDialog starts as auto-default, so clearing only the default
            // flag would still let Enter click it.
            button->setAutoDefault(false);
            button->setDefault(false);
        }
    }
}

void TOUInputBox::Choose(int32_t ButtonTag)
{
    // close() rejects the dialog whichever button was pressed, so the return value of exec()
    // cannot tell OK from Cancel; Tag does.
    Tag = ButtonTag;
    close();
}

namespace {

// Takes Initial2 before Initial1, while the constructor takes them the other way round. All are
// strings, so the compiler does not notice a swap.
bool RunInputBox(const std::string& Caption, const std::string& Prompt1, bool HasPrompt2,
                 const std::string& Prompt2, bool Password, int32_t Width, bool ShowCancel, std::string& Value1,
                 std::string& Value2, const std::string& Initial2, const std::string& Initial1)
{
    auto form = std::make_unique<TOUInputBox>(Caption, Prompt1, HasPrompt2, Prompt2, Initial1, Initial2, Password,
                                              Width, ShowCancel);
    form->exec();
    const bool ok = form->Tag == 1;
    // Unless OK was chosen both values are emptied, whatever they held before the call.
    Value1 = ok ? form->Edit1->text().toStdString() : std::string();
    Value2 = ok && form->Edit2 ? form->Edit2->text().toStdString() : std::string();
    return ok;
}

}  // namespace

void InputBoxStr(const std::string& Caption, const std::string& Prompt, const std::string& Initial,
                 std::string& Result, const std::string& CancelValue, bool Password, int32_t Width,
                 bool ShowCancel)
{
    std::string value;
    std::string unused;
    // An empty text confirmed with OK is returned as empty and not replaced by CancelValue. The
    // local string also lets Result and CancelValue be the same object, since the emptied value of
    // a cancelled dialog never reaches Result.
    if (RunInputBox(Caption, Prompt, false, "", Password, Width, ShowCancel, value, unused, "", Initial))
        Result = value;
    else
        Result = CancelValue;
}

bool InputBoxStr2(const std::string& Caption, const std::string& Prompt1, const std::string& Prompt2,
                  bool Password, int32_t Width, bool ShowCancel, std::string& Value1, std::string& Value2,
                  const std::string& Initial2, const std::string& Initial1)
{
    return RunInputBox(Caption, Prompt1, true, Prompt2, Password, Width, ShowCancel, Value1, Value2, Initial2,
                       Initial1);
}
