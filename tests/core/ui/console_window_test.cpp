/*
 * Tests the debug console's window with real widgets and a real console object. Log entries go
 * into the shared log and reach the view when TimerTick runs, which the tests call themselves
 * instead of waiting for the timer. Typed commands go the other way, into the shared command
 * queue. Since the log and the queue outlive each test, the fixture empties them first. The state
 * view is painted by a callback that the test supplies, and the last tests cover the log file box
 * and a window whose console is gone.
 */
#include "core/ui/console_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/globals.h"
#include "core/log.h"
#include "tests/support/qt_env.h"

namespace console_window_test {

namespace {

QString Q(const std::string& Text) {
    // The length is passed along, so a text with a zero byte inside is not cut short.
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The log view's text for the log entries with these indices.
QString ViewText(std::initializer_list<std::size_t> Indices) {
    // Lines are formatted by the console's own function, so a comparison checks which entries are
    // shown and in what order, not how a line looks. An index past the end of the log throws.
    QString text;
    for (const std::size_t i : Indices) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += Q(ConsoleLogLine(OUDebugLog().Items().at(i)));
    }
    return text;
}

// Each pass takes the prefix of the first waiting command and pops by it, so the queue shrinks
// until it is empty. The arguments are thrown away.
void DrainQueue() {
    std::string args;
    while (!ConsoleCmdQueue().Items().empty()) ConsolePopCommand(ConsoleCmdQueue().Items().front().Prefix, args);
}

class ConsoleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQtApp();
        // Widgets need a full QApplication, not just a core one. A fatal failure in SetUp also
        // keeps the test body from running.
        ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
        OUDebugLogToFile("");
        // The tests name log entries by index from 0, so nothing from an earlier test may remain.
        LogClear();
        LogMarkShown();
        OUDebugLog().ClearErrorFlag();
        OUDebugLog().ClearReloaded();
        DrainQueue();
    }
    // Commands left waiting would otherwise still be there for whatever test runs next in this
    // process.
    void TearDown() override { DrainQueue(); }
};

TEST_F(ConsoleWindowTest, ShowsLogLinesAndTheFilterHidesLines) {
    TOUDebugConsole console;
    console.SetCaption("Post");
    TOUDebugConsoleWindow win(console);
    EXPECT_FALSE(win.isVisible());
    EXPECT_EQ(win.windowTitle(), QString::fromUtf8("Post - Konsola debugowania"));
    EXPECT_EQ(win.size(), QSize(640, 480));
    EXPECT_TRUE(win.Timer->isActive());
    EXPECT_EQ(win.Timer->interval(), 500);
    EXPECT_EQ(win.SendButton->text(), QString::fromUtf8("Wyślij"));
    EXPECT_EQ(win.SaveFileEdit->text(), QStringLiteral("log.txt"));
    EXPECT_TRUE(win.LogView->isReadOnly());

    Log("CMD", "Wysłano polecenie: \"TSRK ?\"");
    Log("App", "ERR! błąd");
    // Called by hand so that the test need not wait for the 500 ms interval.
    win.TimerTick();
    EXPECT_EQ(win.LogView->toPlainText(), ViewText({0, 1}));

    // The filter ignores case here, finding the entry tagged CMD, and the view is rebuilt at once
    // without a tick.
    win.FilterEdit->setText(QStringLiteral("[cmd]"));
    EXPECT_EQ(win.LogView->toPlainText(), ViewText({0}));
    Log("App", "x");
    Log("CMD", "y");
    win.TimerTick();
    // Entry 2 arrived while the filter was on and is held back, but it is still in the log, as the
    // cleared filter shows below.
    EXPECT_EQ(win.LogView->toPlainText(), ViewText({0, 3}));
    win.FilterEdit->setText(QStringLiteral("B\xC5\x82\xC4\x85"));
    EXPECT_EQ(win.LogView->toPlainText(), ViewText({}));
    win.FilterEdit->setText(QString());
    EXPECT_EQ(win.LogView->toPlainText(), ViewText({0, 1, 2, 3}));

    // Clearing empties the view and not the log: the next entry has index 4, and the restore
    // button brings all five back.
    win.ClearButton->click();
    EXPECT_EQ(win.LogView->toPlainText(), QString());
    Log("App", "z");
    win.TimerTick();
    EXPECT_EQ(win.LogView->toPlainText(), ViewText({4}));
    win.RestoreButton->click();
    EXPECT_EQ(win.LogView->toPlainText(), ViewText({0, 1, 2, 3, 4}));

    win.StopPrintingBox->setChecked(true);
    Log("App", "held");
    win.TimerTick();
    EXPECT_EQ(win.LogView->toPlainText(), ViewText({0, 1, 2, 3, 4}));
    win.StopPrintingBox->setChecked(false);
    // The entry logged while printing was stopped is not lost. The first tick after unchecking the
    // box adds it.
    win.TimerTick();
    EXPECT_EQ(win.LogView->toPlainText(), ViewText({0, 1, 2, 3, 4, 5}));
}

TEST_F(ConsoleWindowTest, LogViewTakesTheRoomOfAnUndrawnStateView) {
    TOUDebugConsole console;
    TOUDebugConsoleWindow win(console);
    // The window is shown through the console, so it must have attached itself to the console when
    // it was built.
    console.Show();
    ASSERT_TRUE(win.isVisible());
    EXPECT_EQ(win.StateView->height(), 32);
    // The share holds when the window grows.
    win.resize(640, 672);
    // Lets Qt deliver the pending resize and layout events before the heights are read.
    QApplication::processEvents();
    // The share is taken of 672 - 72 = 600 pixels. One pixel of tolerance covers rounding to whole
    // pixels.
    EXPECT_NEAR(win.LogView->height(), win.LogShare() * (672 - 72), 1.0);
    EXPECT_GT(win.StateView->height(), 32);
}

TEST_F(ConsoleWindowTest, CommandLineSendsAndRecallsLines) {
    TOUDebugConsole console;
    TOUDebugConsoleWindow win(console);
    // The bar separates commands, so one line makes two queue entries. The second has MZG as its
    // prefix and "zw1" as its arguments.
    win.CommandEdit->setText(QStringLiteral("TSRK ?|MZG zw1"));
    win.SendButton->click();
    EXPECT_EQ(win.CommandEdit->text(), QString());
    ASSERT_EQ(ConsoleCmdQueue().Items().size(), 2u);
    EXPECT_EQ(ConsoleCmdQueue().Items()[1].Args, "zw1");

    // Up brings back the line exactly as typed, with both commands, and not the last command
    // alone.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(win.CommandEdit, &up);
    EXPECT_EQ(win.CommandEdit->text(), QStringLiteral("TSRK ?|MZG zw1"));
    // Enter sends it again; the history keeps one copy.
    emit win.CommandEdit->returnPressed();
    // The queue does not merge repeats: two commands sent twice make four.
    EXPECT_EQ(ConsoleCmdQueue().Items().size(), 4u);
    EXPECT_EQ(console.History().size(), 1u);
}

TEST_F(ConsoleWindowTest, StateViewIsDrawnOnRequest) {
    TOUDebugConsole console;
    // One drawing request as the callback received it, kept so that it can be checked after the
    // tick.
    struct Request {
        std::string name;
        int32_t width = 0, height = 0, cx = 0, cy = 0;
        bool imp = false;
    };
    std::vector<Request> requests;
    console.OnDebugViewDrawRequest = [&](TOUDebugConsole* Sender, const std::string& Name, TOUCanvas& Bmp,
                                         int32_t CX, int32_t CY, bool Imp) {
        EXPECT_EQ(Sender, &console);
        requests.push_back({Name, Bmp.Width(), Bmp.Height(), CX, CY, Imp});
        // The low byte is red, so this pixel must come out as (255, 0, 0) in the picture below.
        Bmp.SetPixels(1, 1, 0x0000FF);
    };
    int sounds = 0;
    console.OnERRSound = [&](TOUDebugConsole*) { ++sounds; };
    TOUDebugConsoleWindow win(console);
    console.AddStateModule("MZG");
    console.AddStateModule("BLin");
    // isVisibleTo asks whether the widget would show if the window did. Plain isVisible would be
    // false for both, as the window is still hidden.
    EXPECT_FALSE(win.StateEdit->isVisibleTo(&win));
    EXPECT_TRUE(win.StateList->isVisibleTo(&win));
    EXPECT_EQ(win.StateList->count(), 2);
    EXPECT_EQ(win.StateList->currentText(), QStringLiteral("MZG"));

    // Hidden: nothing is drawn.
    win.TimerTick();
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(win.ErrSoundBox->isVisibleTo(&win));
    EXPECT_TRUE(win.ErrSoundBox->isChecked());

    console.Show();
    ASSERT_TRUE(win.isVisible());
    win.TimerTick();
    // A fatal check, because the lines after it index into the vector.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "MZG");
    EXPECT_EQ(requests[0].width, win.StateView->width());
    EXPECT_EQ(requests[0].height, win.StateView->height());
    EXPECT_EQ(requests[0].cx, 0);
    EXPECT_FALSE(requests[0].imp);
    const QImage& picture = win.StateView->Picture();
    ASSERT_EQ(picture.size(), win.StateView->size());
    EXPECT_EQ(QColor(picture.pixel(1, 1)), QColor(255, 0, 0));
    // A pixel the callback left alone has the window colour, so the bitmap is filled before it is
    // handed over.
    EXPECT_EQ(QColor(picture.pixel(0, 0)), ToQColor(clWindow));

    // A press in the left fifth moves the view by a tenth of its width.
    const QPointF at(2, win.StateView->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, win.StateView->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(win.StateView, &press);
    win.TimerTick();
    ASSERT_EQ(requests.size(), 2u);
    // The view moves left by a tenth of its width in whole pixels, so a width of 605 would give
    // -60.
    EXPECT_EQ(requests[1].cx, -(win.StateView->width() / 10));
    // The flag was false for the plain tick above and is true for the redraw that follows a press.
    EXPECT_TRUE(requests[1].imp);

    win.StateList->setCurrentIndex(1);
    win.TimerTick();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].name, "BLin");
    // Choosing another module puts the offset back to 0. The shift made for the first module does
    // not carry over.
    EXPECT_EQ(requests[2].cx, 0);

    console.AddBytesSent(150);
    EXPECT_TRUE(win.TxCount->isVisible());
    EXPECT_EQ(win.TxCount->text(), QStringLiteral("150"));
    // Nothing was received, so this counter stays hidden while the one for sent bytes appears
    // without a tick.
    EXPECT_FALSE(win.RxCount->isVisible());
    EXPECT_EQ(sounds, 0);
}

TEST_F(ConsoleWindowTest, SaveToBoxSetsTheLogFileAndFollowsIt) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orva_console_ui_XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs the string's own writable
    // buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string savedDataDir = GDataDir;
    // The slash is needed because the file name is added directly after this text.
    GDataDir = pattern + "/";
    {
        // The inner block destroys the window and the console before the data directory is put
        // back and the temporary one removed.
        TOUDebugConsole console;
        TOUDebugConsoleWindow win(console);
        win.SaveToBox->setChecked(true);
        EXPECT_EQ(OUDebugLog().FileName(), "log.txt");
        Log("App", "a");
        EXPECT_TRUE(std::filesystem::exists(pattern + "/log.txt"));
        // Editing the name unchecks the box and stops the file.
        win.SaveFileEdit->setText(QStringLiteral("b.txt"));
        EXPECT_FALSE(win.SaveToBox->isChecked());
        EXPECT_EQ(OUDebugLog().FileName(), "");
        // A file set elsewhere is followed.
        OUDebugLogToFile("c.txt");
        win.TimerTick();
        EXPECT_TRUE(win.SaveToBox->isChecked());
        // Here the window fills in the name itself. That must not count as the user's edit above,
        // which unchecks the box and stops the file.
        EXPECT_EQ(win.SaveFileEdit->text(), QStringLiteral("c.txt"));
        EXPECT_EQ(OUDebugLog().FileName(), "c.txt");
        win.SaveToBox->setChecked(false);
        EXPECT_EQ(OUDebugLog().FileName(), "");
    }
    GDataDir = savedDataDir;
    // With an error code remove_all does not throw when deleting fails, so a leftover directory
    // cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}

TEST_F(ConsoleWindowTest, WindowOutlivingItsConsoleStops) {
    // Held by pointer so that it can be destroyed before the window. In the other tests the window
    // is declared after the console and goes first.
    auto console = std::make_unique<TOUDebugConsole>();
    TOUDebugConsoleWindow win(*console);
    console.reset();
    EXPECT_EQ(win.Console(), nullptr);
    EXPECT_FALSE(win.Timer->isActive());
    // With no console left, the tick and the click below must do nothing. The test passes if
    // neither touches the destroyed object.
    win.TimerTick();
    win.SendButton->click();
}

}  // namespace

}  // namespace console_window_test
