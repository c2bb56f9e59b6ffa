#pragma once
// The debug console: the program-wide queue of console commands and the
// console's own state and behaviour (command line, log view contents and
// filter, traffic counters, step rate, error sound, state views).
//
// A command is a prefix naming the module and its arguments. Commands wait in
// one queue until a module asks for its prefix (prefixes compared with
// SameTextPL); each module asks once per step, so it takes at most one
// command per step, the oldest first. A typed line may hold several commands
// separated by "|". The prefix "?" alone logs the prefixes asked for so far;
// a module that receives the arguments "?" logs its own help.
//
// TOUDebugConsole needs no widgets: the window (core/ui/console_window.h)
// attaches itself as the console's view, mirrors its state in controls,
// forwards the user's actions to it and calls Tick every 500 ms. Everything
// runs on the user-interface thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/types.h"

class TOUCanvas;

// ---- Command queue ----

struct TOUDebugCmdItem {
    std::string Prefix;
    std::string Args;
};

class TOUDebugCmdQueue {
public:
    // Queues the command; the prefix "?" (exactly) logs the known prefixes in
    // category "CMD" instead and queues nothing.
    void Send(const std::string& Prefix, const std::string& Args);
    // Registers the prefix when new (exact comparison) and takes the oldest
    // queued command whose prefix matches by SameTextPL: true with its Args;
    // false with Args empty when there is none.
    bool Pop(const std::string& Prefix, std::string& Args);

    // Queued commands, oldest first.
    const std::vector<TOUDebugCmdItem>& Items() const { return items_; }
    // Every prefix asked for, in the order of first asking.
    const TOUArrayOfString& Prefixes() const { return prefixes_; }

private:
    std::vector<TOUDebugCmdItem> items_;
    TOUArrayOfString prefixes_;
};

// The program's queue; it exists with or without a console window.
TOUDebugCmdQueue& ConsoleCmdQueue();

void ConsoleSendCommand(const std::string& Prefix, const std::string& Args);
bool ConsolePopCommand(const std::string& Prefix, std::string& Args);

// ---- Log view lines ----

// Stamp, two blanks, Category padded with blanks to 8 characters, a blank,
// Text.
std::string ConsoleLogLine(const TOUDebugLogItem& Item);
// True when Filter is empty, equals "[" + Category + "]" by SameTextPL, or
// occurs (ASCII letters upper-cased in both) in Category + "|" + Text.
bool ConsoleFilterPasses(const std::string& Filter, const TOUDebugLogItem& Item);

// ---- The console ----

class TOUDebugConsole;

// The surface the console draws on and shows its state in: the window.
class TOUDebugConsoleView {
public:
    virtual ~TOUDebugConsoleView() = default;
    // The window is on screen.
    virtual bool IsShowing() const = 0;
    virtual void ShowWindow() = 0;
    // Replaces the log view's lines.
    virtual void ResetLogLines(const TOUArrayOfString& Lines) = 0;
    virtual void AppendLogLines(const TOUArrayOfString& Lines) = 0;
    // Some of the console's state changed; the view shows it again.
    virtual void ConsoleChanged() = 0;
    // The state view's bitmap, sized to the view and filled with the window
    // colour, pen and font in the window text colour; nullptr when the view
    // has no area.
    virtual TOUCanvas* BeginStateDraw() = 0;
    // Paints the bitmap into the state view.
    virtual void EndStateDraw() = 0;
    // The console is being destroyed; the view must not call it again.
    virtual void ConsoleDestroyed() = 0;
};

// Asked on every tick to draw the state of module moduleName into bmp,
// shifted by cx and cy; imp flips on every tick.
using TOUOnDebugViewDrawRequest = std::function<void(TOUDebugConsole* Sender, const std::string& moduleName,
                                                     TOUCanvas& bmp, int32_t cx, int32_t cy, bool imp)>;
using TOUDebugConsoleNotify = std::function<void(TOUDebugConsole* Sender)>;

class TOUDebugConsole {
public:
    // Ticks of the error sound's quiet time after a sound (500 ms each).
    static constexpr int32_t ErrSoundQuietTicks = 10;

    TOUDebugConsole();
    ~TOUDebugConsole();
    TOUDebugConsole(const TOUDebugConsole&) = delete;
    TOUDebugConsole& operator=(const TOUDebugConsole&) = delete;

    TOUOnDebugViewDrawRequest OnDebugViewDrawRequest;
    // Asked to play the error sound.
    TOUDebugConsoleNotify OnERRSound;
    // The platform's 64-bit millisecond tick count; tests set their own.
    std::function<int64_t()> TickFunc;

    // Attaches the window (nullptr detaches); the view must outlive its use
    // or detach itself first.
    void SetView(TOUDebugConsoleView* View);
    TOUDebugConsoleView* View() const { return view_; }

    // Caption: Prefix, " - " and the text of "App.Dbg.DebugConsole"; without
    // a prefix that text alone.
    void SetCaption(const std::string& Prefix);
    const std::string& Caption() const { return caption_; }
    // Shows the window (nothing without one).
    void Show();

    // Adds Name to the state-module list unless present; the first one makes
    // the list the state-module control, showing that name.
    void AddStateModule(const std::string& Name);
    bool HasStateModule(const std::string& Name) const;
    const TOUArrayOfString& StateModules() const { return stateModules_; }
    // The text of the state-module edit or list; set by the user.
    const std::string& StateModuleText() const { return stateModuleText_; }
    void SetStateModuleText(const std::string& Text);
    // The module whose state view is drawn, taken from the text on a tick.
    const std::string& StateModule() const { return stateModule_; }
    int32_t CX() const { return cx_; }
    int32_t CY() const { return cy_; }
    bool Imp() const { return imp_; }
    // A mouse press at (X, Y) in a state view Width x Height: the left or
    // right fifth moves cx by a tenth of the width (left: down, right: up),
    // the top or bottom fifth moves cy by a tenth of the height (top: up,
    // bottom: down).
    void StateViewPress(int32_t X, int32_t Y, int32_t Width, int32_t Height);

    // Traffic counters; the totals are shown from the first count on.
    void AddBytesSent(int32_t N);
    void AddBytesReceived(int32_t N);
    int64_t BytesSent() const { return bytesSent_; }
    int64_t BytesReceived() const { return bytesReceived_; }
    bool TxShown() const { return txShown_; }
    bool RxShown() const { return rxShown_; }

    // Called once per simulation step: at least 1000 ms after the last
    // report the step-rate text becomes "dt " + (1000 div steps) + " ms (" +
    // steps + "/s)" ("dt >1000 ms (0/s)" without steps).
    void UpdateStepStats();
    const std::string& StepRateText() const { return stepRateText_; }

    // The command line: splits the line at "|" and each part at its first
    // blank into prefix and arguments, logs and queues each command, and adds
    // the line to the history. False (nothing done) for an empty line.
    bool SendCommandLine(const std::string& Line);
    const TOUArrayOfString& History() const { return history_; }
    // The previous or next history line; false when the history is empty.
    bool HistoryUp(std::string& Line);
    bool HistoryDown(std::string& Line);

    // The filter; a change rebuilds the log view.
    void SetFilterText(const std::string& Filter);
    const std::string& FilterText() const { return filter_; }
    // Shows again every entry from the first shown entry on that passes the
    // filter.
    void RebuildLogView();
    // "Clear": hides the entries logged so far. "Restore": shows them again.
    void ClearLogView();
    void RestoreLogView();
    int32_t FirstShownEntry() const { return firstShown_; }

    // "Stop printing": while set, no lines are appended to the log view.
    void SetStopPrinting(bool Stop);
    bool StopPrinting() const { return stopPrinting_; }

    // "Save to": checking sets the log file to the file name, unchecking
    // stops file logging; editing the file name unchecks the box.
    void SetSaveTo(bool Save);
    bool SaveTo() const { return saveTo_; }
    void SetSaveFileName(const std::string& FileName);
    const std::string& SaveFileName() const { return saveFileName_; }

    // The error-sound box: shown (and checked) on the first tick with an
    // OnERRSound handler.
    bool ErrSoundShown() const { return errSoundShown_; }
    bool ErrSoundChecked() const { return errSoundChecked_; }
    void SetErrSoundChecked(bool Checked);
    int32_t ErrSoundQuiet() const { return errQuiet_; }

    // The 500 ms tick: shows the window on Ctrl+Shift+Alt+D, brings the log
    // view up to date, plays the error sound, follows the log file and draws
    // the state view.
    void Tick();

private:
    void Changed();
    void ForgetClearedEntries();
    void Rebuild();
    void AppendNewEntries();
    void FollowLogFile();
    void DrawStateView();

    TOUDebugConsoleView* view_ = nullptr;
    std::string caption_;
    TOUArrayOfString history_;
    int32_t historyPos_ = 0;
    std::string filter_;
    int32_t firstShown_ = 0;
    TOUArrayOfString stateModules_;
    std::string stateModuleText_;
    std::string stateModule_;
    int32_t cx_ = 0;
    int32_t cy_ = 0;
    bool imp_ = false;
    int64_t bytesSent_ = 0;
    int64_t bytesReceived_ = 0;
    bool txShown_ = false;
    bool rxShown_ = false;
    int32_t stepCount_ = 0;
    int64_t lastReportTick_ = 0;
    std::string stepRateText_;
    int32_t errQuiet_ = 0;
    bool errSoundShown_ = false;
    bool errSoundChecked_ = false;
    bool stopPrinting_ = false;
    bool saveTo_ = false;
    std::string saveFileName_ = "log.txt";
};
