/*
 * Covers the Qt message boxes and the translation of captions. CreateMsgBox turns style bits into
 * a box that is inspected without being shown, and MsgBoxAnswer turns a Qt button into the numeric
 * answer. The provider's Show is run for real in a modal loop, with a timer acting on the open
 * box. TranslateControls is run on a small widget tree, and its complaints are read from the debug
 * log, which the whole process shares.
 */
#include "core/ui/message_box_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <string>

#include "core/log.h"
#include "tests/support/qt_env.h"

namespace message_box_qt_test {

namespace {

// Tells whether the running application is a full QApplication, which widgets require. The tests
// assert it first so that they stop before making any widget.
bool App() {
    EnsureQtApp();
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

TEST(QtMsgBox, StyleBits) {
    ASSERT_TRUE(App());
    struct Case {
        int32_t flags;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };
    // The flags are sums of separate fields: 20 is 16 for the critical icon plus 4 for Yes and No.
    // Without a default-button bit the first button is the default.
    const Case cases[] = {
        {0, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok},
        {16, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok},
        {20, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No},
        {48 | MB_OKCANCEL, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
        {64 | MB_YESNOCANCEL | MB_DEFBUTTON3, QMessageBox::Information,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
        {MB_ABORTRETRYIGNORE, QMessageBox::NoIcon, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
         QMessageBox::Abort},
        // A default button beyond the box's buttons falls back to the first.
        {MB_RETRYCANCEL | MB_DEFBUTTON3, QMessageBox::NoIcon, QMessageBox::Retry | QMessageBox::Cancel,
         QMessageBox::Retry},
    };
    for (const Case& c : cases) {
        // The cases share the checks below, so this puts the flags of the current case into a
        // failure message.
        SCOPED_TRACE(c.flags);
        const std::unique_ptr<QMessageBox> box = CreateMsgBox("Błąd", "Treść ż", c.flags);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Błąd"));
        EXPECT_EQ(box->text(), QString::fromUtf8("Treść ż"));
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
    }
}

TEST(QtMsgBox, Answers) {
    // NoButton maps to 0, the same value Show returns when its box disappears without an answer.
    const std::pair<QMessageBox::StandardButton, int32_t> cases[] = {
        {QMessageBox::Ok, IDOK},       {QMessageBox::Cancel, IDCANCEL}, {QMessageBox::Abort, IDABORT},
        {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}, {QMessageBox::Yes, IDYES},
        {QMessageBox::No, IDNO},       {QMessageBox::NoButton, 0},
    };
    for (const auto& [button, answer] : cases) EXPECT_EQ(MsgBoxAnswer(button), answer);
}

TEST(QtMsgBox, NoModalWindowAndNoKeysHeld) {
    ASSERT_TRUE(App());
    TOUQtMsgBoxProvider provider;
    EXPECT_FALSE(provider.IsModalOpen());
    EXPECT_FALSE(provider.AreShiftAltHeld());
}

// A box belongs to the active window; the simulation steps on in the box's
// message loop and may free that window meanwhile (a consist's window goes
// with its train). The box goes with its window and answers nothing, and
// the program goes on.
TEST(QtMsgBox, ActiveWindowFreedWhileItsBoxIsOpen) {
    ASSERT_TRUE(App());
    // Freed by the callback below, not by the test; the pointer is invalid once Show has returned.
    auto* okno = new QWidget(nullptr, Qt::Window);
    okno->show();
    okno->activateWindow();
    // Activation arrives as an event, so the queue has to run before activeWindow can name this
    // window.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), okno);
    QPointer<QMessageBox> pudelko;
    // The captures by reference hold because Show blocks in this scope while the callback runs.
    // deleteLater lets the callback finish before the window and its box are destroyed.
    QTimer::singleShot(0, qApp, [&] {
        pudelko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        okno->deleteLater();
    });
    TOUQtMsgBoxProvider provider;
    EXPECT_EQ(provider.Show("Informacja", "Treść", MB_OKCANCEL), 0);
    EXPECT_TRUE(pudelko.isNull()) << "the box was to go with its window";
    // The count or mark of open boxes must be undone on this path too, not just after a click.
    EXPECT_FALSE(provider.IsModalOpen());
}

TEST(TranslateControls, WholeTree) {
    ASSERT_TRUE(App());
    RegisterText("Tst.Ui.Title", "Tytuł okna");
    RegisterText("Tst.Ui.Label", "Etykieta");
    RegisterText("Tst.Ui.Button", "Przycisk");
    RegisterText("Tst.Ui.Group", "Grupa");
    RegisterText("Tst.Ui.Tab", "Zakładka");
    RegisterText("Tst.Ui.Deep", "Głęboko");

    QDialog window;
    window.setWindowTitle("$Tst.Ui.Title");
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel("$Tst.Ui.Label", &window);
    auto* plain = new QLabel("no dollar", &window);
    auto* group = new QGroupBox("$Tst.Ui.Group", &window);
    auto* deep = new QCheckBox("$Tst.Ui.Deep", group);
    auto* missing = new QPushButton("$Tst.Ui.Missing", group);
    auto* tabs = new QTabWidget(&window);
    // Made without a parent; addTab takes it into the tab widget, and that is how the button on it
    // is reached.
    auto* page = new QWidget;
    auto* button = new QPushButton("$Tst.Ui.Button", page);
    tabs->addTab(page, "$Tst.Ui.Tab");
    tabs->addTab(new QWidget, "fixed");
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(plain), static_cast<QWidget*>(group),
                       static_cast<QWidget*>(tabs)}) {
        layout->addWidget(w);
    }

    // Earlier tests may have written to the log, so the check below compares against this count.
    const std::size_t before = OUDebugLog().Items().size();
    TranslateControls(&window);

    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Tytuł okna"));
    EXPECT_EQ(label->text(), QString::fromUtf8("Etykieta"));
    EXPECT_EQ(plain->text(), "no dollar");
    EXPECT_EQ(group->title(), "Grupa");
    EXPECT_EQ(deep->text(), QString::fromUtf8("Głęboko"));
    // A tab's caption belongs to the tab widget, not to the page, so it has to be translated apart
    // from the page's own controls.
    EXPECT_EQ(tabs->tabText(0), QString::fromUtf8("Zakładka"));
    EXPECT_EQ(tabs->tabText(1), "fixed");
    EXPECT_EQ(button->text(), "Przycisk");

    // The missing key keeps its caption and leaves one error line.
    EXPECT_EQ(missing->text(), "$Tst.Ui.Missing");
    const auto& items = OUDebugLog().Items();
    // Exactly one new line: captions without a dollar sign, such as "fixed", are not reported as
    // missing.
    ASSERT_EQ(items.size(), before + 1);
    EXPECT_EQ(items.back().Category, "App");
    EXPECT_EQ(items.back().Text, "ERR! Brak tekstu $Tst.Ui.Missing");
}

}  // namespace

}  // namespace message_box_qt_test
