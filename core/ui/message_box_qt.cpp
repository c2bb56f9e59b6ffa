/*
 * Turns message box style bits into a QMessageBox and the clicked button back into a platform
 * answer, and translates captions in widget trees. TOUQtMsgBoxProvider::Show builds the box with
 * CreateMsgBox, runs it and maps the result with MsgBoxAnswer. Separately, TranslateControls
 * registers the default texts and then walks the tree, replacing captions that are text keys.
 */
#include "core/ui/message_box_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <vector>

#include "core/log.h"

std::unique_ptr<QMessageBox> CreateMsgBox(const std::string& Caption, const std::string& Text, int32_t Flags,
                                          QWidget* Parent) {
    auto box = std::make_unique<QMessageBox>(Parent);
    box->setWindowTitle(QString::fromUtf8(Caption));
    box->setText(QString::fromUtf8(Text));

    // Each group of bits is masked out on its own: Flags 0x124 gives 0x20 for the icon, 4 for the
    // buttons and 0x100 for the default button.
    switch (Flags & 0xF0) {
    case MB_ICONERROR: box->setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box->setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box->setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }

    using SB = QMessageBox::StandardButton;
    // Kept in a list because the default button is chosen by position. The StandardButtons set
    // built from it has no order, and Qt arranges the buttons on screen by the platform's own
    // rules.
    std::vector<SB> buttons;
    switch (Flags & 0x0F) {
    case MB_OKCANCEL: buttons = {SB::Ok, SB::Cancel}; break;
    case MB_ABORTRETRYIGNORE: buttons = {SB::Abort, SB::Retry, SB::Ignore}; break;
    case MB_YESNOCANCEL: buttons = {SB::Yes, SB::No, SB::Cancel}; break;
    case MB_YESNO: buttons = {SB::Yes, SB::No}; break;
    case MB_RETRYCANCEL: buttons = {SB::Retry, SB::Cancel}; break;
    default: buttons = {SB::Ok}; break;
    }
    QMessageBox::StandardButtons set;
    for (const SB b : buttons) set |= b;
    box->setStandardButtons(set);

    std::size_t defaultIndex = 0;
    if ((Flags & 0x300) == MB_DEFBUTTON2) defaultIndex = 1;
    if ((Flags & 0x300) == MB_DEFBUTTON3) defaultIndex = 2;
    // A position the box does not have falls back to the first button: MB_DEFBUTTON3 with only Yes
    // and No selects Yes.
    if (defaultIndex >= buttons.size()) defaultIndex = 0;
    box->setDefaultButton(buttons[defaultIndex]);
    return box;
}

int32_t MsgBoxAnswer(QMessageBox::StandardButton Button) {
    switch (Button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Abort: return IDABORT;
    case QMessageBox::Retry: return IDRETRY;
    case QMessageBox::Ignore: return IDIGNORE;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return 0;
    }
}

int32_t TOUQtMsgBoxProvider::Show(const std::string& Caption, const std::string& Text, int32_t Flags) {
    // With no active window the parent is null, and the unique_ptr is then the box's only owner.
    std::unique_ptr<QMessageBox> box = CreateMsgBox(Caption, Text, Flags, QApplication::activeWindow());
    // The box belongs to the active window, which may go while the box is
    // open (the simulation steps on in the box's message loop and may free
    // a window, its children with it): such a box gives no answer, and it
    // is not freed a second time.
    const QPointer<QMessageBox> open(box.get());
    box->exec();
    if (open.isNull()) {
        (void)box.release();
        return 0;
    }
    return MsgBoxAnswer(box->standardButton(box->clickedButton()));
}

bool TOUQtMsgBoxProvider::IsModalOpen() {
    // Any modal widget of the application counts, input dialogs included, not only boxes shown by
    // this provider.
    return QApplication::activeModalWidget() != nullptr;
}

bool TOUQtMsgBoxProvider::AreShiftAltHeld() {
    // Asks the system for the keys down at this moment; keyboardModifiers() would give the state
    // as of the last event Qt handled.
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    return mods.testFlag(Qt::ShiftModifier) && mods.testFlag(Qt::AltModifier);
}

namespace {

// Translates one caption through its getter and setter.
void TranslateCaption(const QString& caption, const std::function<void(const QString&)>& set) {
    // Plain captions are left alone, so a caption already replaced by ordinary text is skipped on
    // a later run. The "$" stays part of the key used for the lookup.
    if (!caption.startsWith(QLatin1Char('$'))) return;
    const std::string key = caption.toStdString();
    const std::string text = GetTextNoParams(key, false);
    if (!text.empty()) {
        set(QString::fromUtf8(text));
        return;
    }
    std::string missing = GetText("App.MissingText", {"name", key}, false);
    // The message about a missing text can itself be missing, so a fixed English one stands in and
    // the log line is never without the key.
    if (missing.empty()) missing = "Missing text " + key;
    LogApp("ERR! " + missing);
}

void TranslateTree(QWidget* w) {
    // Other widgets show no window title, so theirs is not looked at.
    if (w->isWindow() || qobject_cast<QDockWidget*>(w) != nullptr) {
        TranslateCaption(w->windowTitle(), [w](const QString& s) { w->setWindowTitle(s); });
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        TranslateCaption(label->text(), [label](const QString& s) { label->setText(s); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        TranslateCaption(button->text(), [button](const QString& s) { button->setText(s); });
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        TranslateCaption(group->title(), [group](const QString& s) { group->setTitle(s); });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            TranslateCaption(tabs->tabText(i), [tabs, i](const QString& s) { tabs->setTabText(i, s); });
        }
    }
    // Direct children only, as the recursion goes down the levels itself; a full search here would
    // visit deeper widgets several times. Pages of a tab widget are reached this way too.
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) TranslateTree(child);
}

}  // namespace

void TranslateControls(QWidget* Control) {
    if (Control == nullptr) return;
    RegisterDefaultTexts();
    TranslateTree(Control);
}
