#pragma once
// The program's log: one list of stamped one-line entries per run, kept in
// memory for the debug console and saved states, and appended to a text file
// while a log file is set. Texts containing "ERR!" are errors; by convention
// errors begin with "ERR! " and warnings with "WRN! ".
//
// File line per entry: Stamp TAB Category TAB Text CR LF, bytes unchanged.
// Saved-state record: int32 count, then Stamp, Category and Text of each
// entry. Used from the user-interface thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"

struct TOUDebugLogItem {
    std::string Stamp;     // "hh:mm:ss (hh:mm:ss)": wall clock, simulated clock
    std::string Category;  // "App", "CMD", a module's prefix, ...
    std::string Text;      // one line: never holds CR or LF
};

class TOUDebugLog {
public:
    // Adds an entry stamped now (wall clock and GSimTime).
    void Add(const std::string& Category, const std::string& Text);
    // Sets the log file (relative names resolve against the data folder) and
    // appends the entries not yet written; an empty name stops writing.
    void ToFile(const std::string& FileName);
    void SaveState(TStream& Stream) const;
    // Replaces the entries by the record's; the stream's failure (a short or
    // malformed record) is raised and leaves the log as it was.
    void LoadState(TStream& Stream);
    // Empties the entries (the error indices stay); the shown count becomes 0.
    void Clear();
    // The console has shown every entry.
    void MarkShown();

    const std::vector<TOUDebugLogItem>& Items() const { return items_; }
    // Index of every entry whose text contains "ERR!", in order.
    const TOUArrayOfInteger& ErrorIndices() const { return errorIndices_; }
    // The error entries added since the list was last emptied (entries a
    // load brings back are not new); the step handler forwards and empties it.
    const std::vector<TOUDebugLogItem>& NewErrors() const { return newErrors_; }
    void ClearNewErrors() { newErrors_.clear(); }
    // Set by an error entry; cleared by the console.
    bool ErrorFlag() const { return errorFlag_; }
    void ClearErrorFlag() { errorFlag_ = false; }
    // Set by a new entry or a load; cleared by MarkShown.
    bool Changed() const { return changed_; }
    int32_t ShownCount() const { return shownCount_; }
    // Set by LoadState; the console rebuilds its view and clears it.
    bool Reloaded() const { return reloaded_; }
    void ClearReloaded() { reloaded_ = false; }
    // The file being appended to; empty when none.
    const std::string& FileName() const { return fileName_; }
    int32_t WrittenCount() const { return writtenCount_; }

private:
    void Append(TOUDebugLogItem item);

    std::vector<TOUDebugLogItem> items_;
    TOUArrayOfInteger errorIndices_;
    std::vector<TOUDebugLogItem> newErrors_;
    bool errorFlag_ = false;
    bool changed_ = false;
    bool reloaded_ = false;
    int32_t shownCount_ = 0;
    std::string fileName_;
    int32_t writtenCount_ = 0;
    bool enabled_ = true;
};

// The program's log.
TOUDebugLog& OUDebugLog();

void Log(const std::string& Category, const std::string& Text);
void LogApp(const std::string& Text);
// "======== AppStart rrrr.mm.dd hh:mm:ss ========"
void LogAppStart();
void LogAppClose();
void OUDebugLogToFile(const std::string& FileName);
void LogSaveState(TStream& Stream);
void LogLoadState(TStream& Stream);
void LogClear();
void LogMarkShown();

// Description of the exception being handled (its type and message), then,
// for each frame of the current stack, CR LF and that frame's description.
std::string ExceptionTraceText();
