#pragma once
// The debug console's window: the command line with its send button, the
// log view with its filter, the options, the traffic and step-rate labels,
// and the state view that a module draws on request. It shows the state of
// a TOUDebugConsole (core/console.h), passes the user's actions to it and
// ticks it every 500 ms.

#include <cstdint>
#include <functional>
#include <string>

#include <QImage>
#include <QWidget>

#include "core/console.h"
#include "core/draw/canvas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTimer;

// Shows one picture at its top left; reports mouse presses.
class TOUDebugStateView : public QWidget {
public:
    explicit TOUDebugStateView(QWidget* Parent = nullptr);

    void SetPicture(const QImage& Picture);
    const QImage& Picture() const { return picture_; }
    // A mouse press at (X, Y) in the view.
    std::function<void(int32_t X, int32_t Y)> OnPress;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    QImage picture_;
};

class TOUDebugConsoleWindow : public QWidget, public TOUDebugConsoleView {
    Q_OBJECT
public:
    // Builds the window (hidden, 640 x 480) over the console, attaches itself
    // as its view and starts the 500 ms timer. The window detaches itself
    // when it is destroyed first; it stops when the console is destroyed.
    explicit TOUDebugConsoleWindow(TOUDebugConsole& Console, QWidget* Parent = nullptr);
    ~TOUDebugConsoleWindow() override;

    // nullptr once the console is gone.
    TOUDebugConsole* Console() const { return console_; }
    // One tick of the 500 ms timer: the console's tick, then the log view's
    // share of the height is taken over.
    void TimerTick();
    // The log view's share of the window height less 72 pixels.
    double LogShare() const { return logShare_; }

    bool IsShowing() const override;
    void ShowWindow() override;
    void ResetLogLines(const TOUArrayOfString& Lines) override;
    void AppendLogLines(const TOUArrayOfString& Lines) override;
    void ConsoleChanged() override;
    TOUCanvas* BeginStateDraw() override;
    void EndStateDraw() override;
    void ConsoleDestroyed() override;

    QWidget* TopPanel = nullptr;
    QLineEdit* CommandEdit = nullptr;
    QPushButton* SendButton = nullptr;
    QLabel* FilterLabel = nullptr;
    QLineEdit* FilterEdit = nullptr;
    QLabel* StateLabel = nullptr;
    // The state module is typed in the edit until modules are listed, then
    // chosen from the list.
    QLineEdit* StateEdit = nullptr;
    QComboBox* StateList = nullptr;
    QCheckBox* StopPrintingBox = nullptr;
    QCheckBox* SaveToBox = nullptr;
    QLineEdit* SaveFileEdit = nullptr;
    QCheckBox* ErrSoundBox = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* RestoreButton = nullptr;
    QLabel* TxLabel = nullptr;
    QLabel* TxCount = nullptr;
    QLabel* RxLabel = nullptr;
    QLabel* RxCount = nullptr;
    QLabel* StepRateLabel = nullptr;
    QPlainTextEdit* LogView = nullptr;
    QSplitter* Splitter = nullptr;
    TOUDebugStateView* StateView = nullptr;
    QTimer* Timer = nullptr;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildControls();
    void SendCommandLine();
    void ApplyLogShare();

    TOUDebugConsole* console_;
    TOUCanvas bitmap_;
    double logShare_ = 0.3;
};
