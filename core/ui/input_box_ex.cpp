/*
 * Shows a modal dialog with a multi-line text area and returns the typed text. InputBoxStrEx
 * builds the dialog, blocks in exec() and reads Tag and Text() while the dialog still exists. Both
 * buttons lead to Choose, which can refuse OK and keep the dialog open. The button row and the
 * minimum width are shared with the line-edit input box.
 */
#include "core/ui/input_box_ex.h"

#include <algorithm>
#include <memory>

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "core/draw/fonts.h"
#include "core/messages.h"
#include "core/ui/input_box.h"
#include "core/ui/scaling.h"
#include "core/utils.h"

namespace {


std::string Registered(const std::string& Key)
{
    RegisterDefaultTexts();
    return GetTextNoParams(Key, true);
}

}  // namespace

TOUInputBoxArea::TOUInputBoxArea(const std::string& Caption, const std::string& Prompt, const std::string& Initial,
                                 bool MultiLine, bool WordWrap, int32_t AreaHeight, int32_t Width, bool ShowCancel)
    : QDialog(nullptr), FMultiLine(MultiLine)
{
    const int32_t w = std::max(Width, kInputBoxMinWidth);
    // A zero or negative height becomes 1, so the button row below cannot move up over the area's
    // top.
    const int32_t h = std::max(AreaHeight, 1);
    Label = new QLabel(this);
    PlaceControl(Label, this, 8, 8, -1, -1, Prompt);
    Area = new QPlainTextEdit(this);
    PlaceControl(Area, this, 8, 24, w - 16, h, "");
    Area->setPlainText(QString::fromUtf8(Initial));
    Area->setLineWrapMode(WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Wrapped lines follow the width of the area, so there is nothing to scroll to sideways.
    Area->setHorizontalScrollBarPolicy(WordWrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    Area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // An area 100 high puts the buttons at 132 and makes the box 166 high.
    const int32_t buttonTop = 24 + h + 8;
    PlaceInputBoxButtons(this, w, buttonTop, ShowCancel, ButtonOK, ButtonCancel);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Choose(1); });
    if (ButtonCancel) connect(ButtonCancel, &QPushButton::clicked, this, [this] { Choose(2); });

    setWindowTitle(QString::fromUtf8(Caption.empty() ? Registered("App.EnterValue") : Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(w, buttonTop + 34);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(w / 2, (buttonTop + 34) / 2));
    SetFontHeightDeep(this, PtToFontHeight(9));
    Label->adjustSize();
    // Unlike a line edit, the area keeps the height the caller asked for, whatever the font.
    Area->resize(w - 16, h);
}

std::string TOUInputBoxArea::Text() const { return Area->toPlainText().toStdString(); }

void TOUInputBoxArea::Choose(int32_t ButtonTag)
{
    // Only OK is checked, so Cancel works with any text. A single trailing line break is enough
    // for a refusal. Tag is still 0 on that path, and the user can correct the text and try again.
    if (ButtonTag == 1 && !FMultiLine && Area->toPlainText().contains(QLatin1Char('\n'))) {
        MsgBox(Registered("App.Error"), Registered("App.EnterOneLine"), MB_ICONINFORMATION);
        return;
    }
    Tag = ButtonTag;
    close();
}

bool InputBoxStrEx(const std::string& Caption, const std::string& Prompt, const std::string& Initial,
                   bool MultiLine, bool WordWrap, int32_t AreaHeight, int32_t Width, bool ShowCancel,
                   std::string& Value)
{
    auto form = std::make_unique<TOUInputBoxArea>(Caption, Prompt, Initial, MultiLine, WordWrap, AreaHeight, Width,
                                                  ShowCancel);
    form->exec();
    const bool ok = form->Tag == 1;
    Value = ok ? form->Text() : std::string();
    return ok;
}
