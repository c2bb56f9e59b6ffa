/*
 * Keeps the log entries in one process-wide object and copies them to a file. Add stamps a text
 * and makes it one line, Append stores it and registers errors, and ToFile writes the entries from
 * writtenCount_ on. The error indices and the written and shown counts are positions in items_, so
 * code that replaces or shortens that list must consider them. The free functions forward to the
 * object that OUDebugLog returns.
 */
#include "core/log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <typeinfo>
#include <utility>

#include "core/globals.h"
#include "core/state_stream.h"
#include "core/utils.h"

namespace {

// CR becomes LF, runs of LF become one, and each LF becomes " | ".
std::string OneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Set within a run of breaks, so "a\r\n\r\nb" becomes "a | b" with a single separator.
    bool inBreak = false;
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            if (!inBreak) out += " | ";
            inBreak = true;
        } else {
            out += c;
            inBreak = false;
        }
    }
    return out;
}

// A log file name stays inside the data folder: no absolute names and no
// ".." steps.
bool IsSafeRelativeName(const std::string& name) {
    const std::filesystem::path p(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole path parts are compared: "log/../x" is refused, while "a..b" is an ordinary name.
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

std::string Demangle(const char* name) {
    int status = 0;
    // The demangler returns memory from malloc, hence std::free as the deleter. If it fails, the
    // raw name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

}  // namespace

void TOUDebugLog::Add(const std::string& Category, const std::string& Text) {
    std::string stamp = NowToHMS() + " (" + TimeToHMS(GSimTime) + ")";
    if (!enabled_) return;
    // Stored in memory before the file is tried, so a failed write does not lose the entry.
    Append(TOUDebugLogItem{std::move(stamp), Category, OneLine(Text)});
    if (!fileName_.empty()) ToFile(fileName_);
}

void TOUDebugLog::Append(TOUDebugLogItem item) {
    const bool isError = item.Text.find("ERR!") != std::string::npos;
    // The copy has to be made before the next line moves the item away.
    if (isError) newErrors_.push_back(item);
    items_.push_back(std::move(item));
    changed_ = true;
    if (isError) {
        errorFlag_ = true;
        // The entry is already in the list, so its index is the size less one.
        errorIndices_.push_back(static_cast<int32_t>(items_.size() - 1));
    }
}

void TOUDebugLog::ToFile(const std::string& FileName) {
    try {
        if (FileName != fileName_) {
            // Stored before it is checked; a refused name throws, and the handler below clears it
            // again.
            fileName_ = FileName;
            if (!fileName_.empty()) {
                if (!IsSafeRelativeName(fileName_)) throw EFOpenError("Refused file name \"" + fileName_ + "\"");
                // With an empty GDataDir, "log/log.txt" gives the folder "log".
                const std::filesystem::path folder = std::filesystem::path(GDataDir + fileName_).parent_path();
                std::error_code ec;
                // One level only; when this fails the write below reports it.
                if (!folder.empty() && !std::filesystem::exists(folder, ec)) std::filesystem::create_directory(folder, ec);
            }
        }
        const auto count = static_cast<int32_t>(items_.size());
        // With no file set or nothing new, the file is not even opened.
        if (fileName_.empty() || writtenCount_ == count) return;
        std::string block;
        // With 3 entries written out of 5, this collects those at index 3 and 4. The count is not
        // reset when the name changes, so a new file begins with the entries still unwritten.
        for (int32_t i = std::max(writtenCount_, 0); i < count; ++i) {
            const TOUDebugLogItem& item = items_[static_cast<std::size_t>(i)];
            block += item.Stamp + "\t" + item.Category + "\t" + item.Text + "\r\n";
        }
        TFileStream file(GDataDir + fileName_, TFileMode::Append);
        file.Seek(0, TSeekOrigin::End);
        file.WriteBuffer(block.data(), static_cast<int64_t>(block.size()));
        // Moved on only after the write; after a failure the entries stay pending for the next
        // file that is set.
        writtenCount_ = count;
    } catch (const std::exception& e) {
        // Must come before Add, which would otherwise call ToFile again and could recurse without
        // end. When Add made the call, FileName refers to this same string and is empty from here
        // on.
        fileName_.clear();
        Add("App", std::string("ERR! OUDebugLogToFile: ") + e.what());
    }
}

void TOUDebugLog::SaveState(TStream& Stream) const {
    StreamWriteInt(Stream, static_cast<int32_t>(items_.size()));
    for (const TOUDebugLogItem& item : items_) {
        StreamWriteStr(Stream, item.Stamp);
        StreamWriteStr(Stream, item.Category);
        StreamWriteStr(Stream, item.Text);
    }
}

void TOUDebugLog::LoadState(TStream& Stream) {
    int32_t count = 0;
    StreamReadInt(Stream, count);
    // Each entry takes at least three empty texts of four bytes.
    if (count < 0 || static_cast<int64_t>(count) * 12 > Stream.Remaining()) throw EReadError();
    // Allocated only after the size test, so a damaged count cannot ask for huge memory: 10
    // entries need at least 120 bytes left. Reading into a local list keeps items_ intact if a
    // read throws.
    std::vector<TOUDebugLogItem> loaded(static_cast<std::size_t>(count));
    for (TOUDebugLogItem& item : loaded) {
        StreamReadStr(Stream, item.Stamp);
        StreamReadStr(Stream, item.Category);
        StreamReadStr(Stream, item.Text);
    }
    items_ = std::move(loaded);
    // The old indices belonged to the replaced list. The error flag and the new-error list are not
    // touched.
    errorIndices_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].Text.find("ERR!") != std::string::npos) errorIndices_.push_back(static_cast<int32_t>(i));
    }
    // The file goes on from the same index; never from beyond the entries,
    // which would silently skip the next one.
    writtenCount_ = std::min(writtenCount_, static_cast<int32_t>(items_.size()));
    changed_ = true;
    reloaded_ = true;
}

void TOUDebugLog::Clear() {
    items_.clear();
    shownCount_ = 0;
    // The written entries have left memory; the next one must reach the file.
    writtenCount_ = 0;
}

void TOUDebugLog::MarkShown() {
    changed_ = false;
    shownCount_ = static_cast<int32_t>(items_.size());
}

TOUDebugLog& OUDebugLog() {
    // Built on the first call, so the log can be used even while other static objects are being
    // initialised.
    static TOUDebugLog log;
    return log;
}

void Log(const std::string& Category, const std::string& Text) {
    OUDebugLog().Add(Category, Text);
}

void LogApp(const std::string& Text) {
    Log("App", Text);
}

void LogAppStart() {
    LogApp("======== AppStart " + FormatDatePL("rrrr.mm.dd", Now()) + " " + NowToHMS() + " ========");
}

void LogAppClose() {
    LogApp("======== AppClose ============================");
}

void OUDebugLogToFile(const std::string& FileName) {
    OUDebugLog().ToFile(FileName);
}

void LogSaveState(TStream& Stream) {
    OUDebugLog().SaveState(Stream);
}

void LogLoadState(TStream& Stream) {
    OUDebugLog().LoadState(Stream);
}

void LogClear() {
    OUDebugLog().Clear();
}

void LogMarkShown() {
    OUDebugLog().MarkShown();
}

std::string ExceptionTraceText() {
    std::string text;
    if (const std::exception_ptr current = std::current_exception()) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        text = type != nullptr ? Demangle(type->name()) : std::string("unknown exception");
        // An exception_ptr gives no access to its object, so it is thrown again to reach the
        // message. Anything not derived from std::exception contributes its type name alone.
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            text += std::string(": ") + e.what();
        } catch (...) {
        }
    } else {
        // Outside a handler the stack is still listed below this text.
        text = "no exception";
    }
    void* frames[64];
    const int count = backtrace(frames, 64);
    // The strings lie in one malloc block with the array, so a single free releases them all. On
    // null the text goes without frames.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    if (symbols) {
        // Frame 0 is this function.
        for (int i = 1; i < count; ++i) text += std::string("\r\n") + symbols.get()[i];
    }
    return text;
}
