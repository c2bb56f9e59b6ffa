#include "core/console.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// The letter of the key combination that shows the console.
constexpr int32_t kVkD = 'D';

std::string UpperAscii(std::string Text) {
    for (char& c : Text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return Text;
}

// A text of the console; the utilities' defaults are registered on first use.
std::string ConsoleText(const char* Key) {
    RegisterDefaultTexts();
    return GetTextNoParams(Key, true);
}

int64_t SteadyTickMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// ---- Command queue ----

void TOUDebugCmdQueue::Send(const std::string& Prefix, const std::string& Args) {
    if (Prefix == "?") {
        std::string list;
        for (const std::string& prefix : prefixes_) {
            if (prefix.empty()) continue;
            if (!list.empty()) list += ",";
            list += prefix;
        }
        Log("CMD", ConsoleText("App.Dbg.ModulesCmd") + " " + list);
        return;
    }
    items_.push_back(TOUDebugCmdItem{Prefix, Args});
}

bool TOUDebugCmdQueue::Pop(const std::string& Prefix, std::string& Args) {
    if (std::find(prefixes_.begin(), prefixes_.end(), Prefix) == prefixes_.end()) prefixes_.push_back(Prefix);
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const TOUDebugCmdItem& item) { return SameTextPL(item.Prefix, Prefix); });
    if (it == items_.end()) {
        Args.clear();
        return false;
    }
    Args = std::move(it->Args);
    items_.erase(it);
    return true;
}

TOUDebugCmdQueue& ConsoleCmdQueue() {
    static TOUDebugCmdQueue queue;
    return queue;
}

void ConsoleSendCommand(const std::string& Prefix, const std::string& Args) {
    ConsoleCmdQueue().Send(Prefix, Args);
}

bool ConsolePopCommand(const std::string& Prefix, std::string& Args) {
    return ConsoleCmdQueue().Pop(Prefix, Args);
}

// ---- Log view lines ----

std::string ConsoleLogLine(const TOUDebugLogItem& Item) {
    return Item.Stamp + "  " + PadRightSpaces(Item.Category, 8, true) + " " + Item.Text;
}

bool ConsoleFilterPasses(const std::string& Filter, const TOUDebugLogItem& Item) {
    if (Filter.empty()) return true;
    if (SameTextPL(Filter, "[" + Item.Category + "]")) return true;
    return UpperAscii(Item.Category + "|" + Item.Text).find(UpperAscii(Filter)) != std::string::npos;
}

// ---- The console ----

TOUDebugConsole::TOUDebugConsole() : TickFunc(SteadyTickMs) {
    SetCaption("");
}

TOUDebugConsole::~TOUDebugConsole() {
    if (view_ != nullptr) view_->ConsoleDestroyed();
}

void TOUDebugConsole::SetView(TOUDebugConsoleView* View) {
    view_ = View;
}

void TOUDebugConsole::Changed() {
    if (view_ != nullptr) view_->ConsoleChanged();
}

void TOUDebugConsole::SetCaption(const std::string& Prefix) {
    const std::string title = ConsoleText("App.Dbg.DebugConsole");
    caption_ = Prefix.empty() ? title : Prefix + " - " + title;
    Changed();
}

void TOUDebugConsole::Show() {
    if (view_ != nullptr) view_->ShowWindow();
}

void TOUDebugConsole::AddStateModule(const std::string& Name) {
    if (HasStateModule(Name)) return;
    stateModules_.push_back(Name);
    if (stateModules_.size() == 1) stateModuleText_ = Name;
    Changed();
}

bool TOUDebugConsole::HasStateModule(const std::string& Name) const {
    return std::find(stateModules_.begin(), stateModules_.end(), Name) != stateModules_.end();
}

void TOUDebugConsole::SetStateModuleText(const std::string& Text) {
    stateModuleText_ = Text;
}

void TOUDebugConsole::StateViewPress(int32_t X, int32_t Y, int32_t Width, int32_t Height) {
    if (X < Width / 5) {
        cx_ -= Width / 10;
    } else if (X >= Width - Width / 5) {
        cx_ += Width / 10;
    }
    if (Y < Height / 5) {
        cy_ += Height / 10;
    } else if (Y >= Height - Height / 5) {
        cy_ -= Height / 10;
    }
}

void TOUDebugConsole::AddBytesSent(int32_t N) {
    bytesSent_ += N;
    txShown_ = true;
    Changed();
}

void TOUDebugConsole::AddBytesReceived(int32_t N) {
    bytesReceived_ += N;
    rxShown_ = true;
    Changed();
}

void TOUDebugConsole::UpdateStepStats() {
    const int64_t now = TickFunc ? TickFunc() : SteadyTickMs();
    if (now - lastReportTick_ >= 1000) {
        stepRateText_ = stepCount_ == 0 ? std::string("dt >1000 ms (0/s)")
                                        : "dt " + std::to_string(1000 / stepCount_) + " ms (" +
                                              std::to_string(stepCount_) + "/s)";
        lastReportTick_ = now;
        stepCount_ = 0;
    }
    ++stepCount_;
}

bool TOUDebugConsole::SendCommandLine(const std::string& Line) {
    if (Line.empty()) return false;
    const std::string sent = ConsoleText("App.Dbg.CommandSent");
    for (const std::string& part : SplitStr(Line, "|", false)) {
        std::string prefix;
        std::string args;
        SplitInTwo(part, " ", prefix, args);
        Log("CMD", sent + " \"" + prefix + (args.empty() ? std::string() : " " + args) + "\"");
        ConsoleSendCommand(prefix, args);
    }
    if (history_.empty() || history_.back() != Line) history_.push_back(Line);
    historyPos_ = static_cast<int32_t>(history_.size());
    return true;
}

bool TOUDebugConsole::HistoryUp(std::string& Line) {
    if (history_.empty()) return false;
    historyPos_ = std::clamp(historyPos_ - 1, 0, static_cast<int32_t>(history_.size()) - 1);
    Line = history_[static_cast<std::size_t>(historyPos_)];
    return true;
}

bool TOUDebugConsole::HistoryDown(std::string& Line) {
    if (history_.empty()) return false;
    historyPos_ = std::clamp(historyPos_ + 1, 0, static_cast<int32_t>(history_.size()) - 1);
    Line = history_[static_cast<std::size_t>(historyPos_)];
    return true;
}

void TOUDebugConsole::SetFilterText(const std::string& Filter) {
    if (Filter == filter_) return;
    filter_ = Filter;
    RebuildLogView();
}

void TOUDebugConsole::ForgetClearedEntries() {
    // The view marks every entry it shows, so the shown count never stays
    // below the first shown entry unless the log was emptied since; the
    // entries "Clear" hid are gone then, and every later one is shown.
    if (OUDebugLog().ShownCount() < firstShown_) firstShown_ = 0;
}

void TOUDebugConsole::RebuildLogView() {
    ForgetClearedEntries();
    Rebuild();
}

void TOUDebugConsole::Rebuild() {
    const std::vector<TOUDebugLogItem>& items = OUDebugLog().Items();
    TOUArrayOfString lines;
    for (auto i = static_cast<std::size_t>(firstShown_); i < items.size(); ++i) {
        if (ConsoleFilterPasses(filter_, items[i])) lines.push_back(ConsoleLogLine(items[i]));
    }
    if (view_ != nullptr) view_->ResetLogLines(lines);
    // Every entry is in the view now; a later tick must not append the
    // entries since the last tick a second time.
    LogMarkShown();
}

void TOUDebugConsole::AppendNewEntries() {
    ForgetClearedEntries();
    const std::vector<TOUDebugLogItem>& items = OUDebugLog().Items();
    const auto from = static_cast<std::size_t>(std::max({OUDebugLog().ShownCount(), firstShown_, 0}));
    TOUArrayOfString lines;
    for (std::size_t i = from; i < items.size(); ++i) {
        if (ConsoleFilterPasses(filter_, items[i])) lines.push_back(ConsoleLogLine(items[i]));
    }
    if (view_ != nullptr && !lines.empty()) view_->AppendLogLines(lines);
    LogMarkShown();
}

void TOUDebugConsole::ClearLogView() {
    const auto count = static_cast<int32_t>(OUDebugLog().Items().size());
    // After the log was emptied the view may still hold entries that left it.
    const bool emptied = OUDebugLog().ShownCount() < firstShown_;
    if (firstShown_ == count && !emptied) return;
    firstShown_ = count;
    Rebuild();
}

void TOUDebugConsole::RestoreLogView() {
    if (firstShown_ == 0) return;
    firstShown_ = 0;
    Rebuild();
}

void TOUDebugConsole::SetStopPrinting(bool Stop) {
    stopPrinting_ = Stop;
}

void TOUDebugConsole::SetSaveTo(bool Save) {
    saveTo_ = Save;
    const std::string& current = OUDebugLog().FileName();
    if (Save) {
        if (saveFileName_ != current) OUDebugLogToFile(saveFileName_);
    } else if (!current.empty()) {
        OUDebugLogToFile("");
    }
}

void TOUDebugConsole::SetSaveFileName(const std::string& FileName) {
    if (FileName == saveFileName_) return;
    saveFileName_ = FileName;
    if (saveTo_) {
        SetSaveTo(false);
        Changed();
    }
}

void TOUDebugConsole::SetErrSoundChecked(bool Checked) {
    errSoundChecked_ = Checked;
}

void TOUDebugConsole::FollowLogFile() {
    const std::string& current = OUDebugLog().FileName();
    if (saveTo_ == !current.empty()) return;
    saveTo_ = !current.empty();
    saveFileName_ = current;
}

void TOUDebugConsole::DrawStateView() {
    if (view_ == nullptr || !view_->IsShowing() || !OnDebugViewDrawRequest) return;
    if (stateModuleText_ != stateModule_) {
        stateModule_ = stateModuleText_;
        cx_ = 0;
        cy_ = 0;
    }
    if (TOUCanvas* bmp = view_->BeginStateDraw()) {
        if (!stateModule_.empty()) OnDebugViewDrawRequest(this, stateModule_, *bmp, cx_, cy_, imp_);
        view_->EndStateDraw();
    }
    imp_ = !imp_;
}

void TOUDebugConsole::Tick() {
    if (view_ != nullptr && !view_->IsShowing() && AreKeysDown({VK_CONTROL, VK_SHIFT, VK_MENU, kVkD})) Show();

    TOUDebugLog& log = OUDebugLog();
    if (log.Reloaded()) {
        RebuildLogView();
        log.ClearReloaded();
    } else if (log.Changed() && !stopPrinting_) {
        AppendNewEntries();
    }

    if (OnERRSound) {
        if (!errSoundShown_) {
            errSoundShown_ = true;
            errSoundChecked_ = true;
        }
        if (errQuiet_ > 0) --errQuiet_;
        if (log.ErrorFlag() && errSoundChecked_ && errQuiet_ == 0) {
            errQuiet_ = ErrSoundQuietTicks;
            OnERRSound(this);
        }
        log.ClearErrorFlag();
    }

    FollowLogFile();
    Changed();
    DrawStateView();
}
