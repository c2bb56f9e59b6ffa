/*
 * Tests the event log: how entries are stamped and flattened to one line, how errors are
 * collected, how entries reach a file, and how the log is saved and restored. Both clocks are
 * fixed, so stamps can be compared as exact text. Much of the file testing turns on the written
 * count, which decides what entry goes to disk next and has to stay right through clearing,
 * loading and switching files. The last tests cover the program's shared log and the text made
 * from a caught exception.
 */
#include "core/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/state_stream.h"
#include "core/utils.h"

namespace log_test {

namespace {

namespace fs = std::filesystem;

// Wall clock fixed at 2024-09-30 10:20:30, simulated clock at 12:00:00 on
// day 2, data folder in a fresh temporary folder.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Dates count in days, so the time of day is added as seconds over 86400; 10:20:30 is
        // 37230 seconds.
        SetWallClock([] { return EncodeDate(2024, 9, 30) + (10 * 3600 + 20 * 60 + 30) / 86400.0; });
        savedSimTime_ = GSimTime;
        // The whole part is the day and the fraction the time, so 2.5 appears as 12:00:00 in the
        // stamp.
        GSimTime = 2.5;
        savedDataDir_ = GDataDir;
        std::string pattern = (fs::temp_directory_path() / "orva_log_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The trailing slash is part of the value.
        GDataDir = dir_.string() + "/";
    }
    void TearDown() override {
        SetWallClock(nullptr);
        GSimTime = savedSimTime_;
        GDataDir = savedDataDir_;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string ReadFile(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Builds the expected file text for the entries from index from up to but not including to,
    // one line each with tabs between the three parts.
    static std::string FileLines(const TOUDebugLog& log, std::size_t from, std::size_t to) {
        std::string s;
        for (std::size_t i = from; i < to; ++i) {
            const TOUDebugLogItem& it = log.Items()[i];
            s += it.Stamp + "\t" + it.Category + "\t" + it.Text + "\r\n";
        }
        return s;
    }

    fs::path dir_;
    double savedSimTime_ = 0;
    std::string savedDataDir_;
};

TEST_F(LogTest, EntryStampAndOneLineText) {
    struct Case {
        std::string text;
        std::string stored;
    };
    // A run of CR and LF in any mix becomes a single " | ", so "\r\n\r\n" leaves one separator,
    // not two. Runs at the start or end are kept as separators and not trimmed.
    const Case cases[] = {
        {"a\r\n\r\nb", "a | b"},
        {"a\rb\nc", "a | b | c"},
        {"\nx\n\r", " | x | "},
        {"plain text", "plain text"},
        {"", ""},
    };
    TOUDebugLog log;
    for (const Case& c : cases) log.Add("Cat", c.text);
    ASSERT_EQ(log.Items().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].stored);
        EXPECT_EQ(log.Items()[i].Text, cases[i].stored);
        EXPECT_EQ(log.Items()[i].Category, "Cat");
        EXPECT_EQ(log.Items()[i].Stamp, "10:20:30 (12:00:00)");
    }
    EXPECT_TRUE(log.Changed());
}

TEST_F(LogTest, ErrorEntries) {
    struct Case {
        const char* text;
        bool error;
    };
    // The mark "ERR!" counts anywhere in the text, but must be upper case and unbroken.
    const Case cases[] = {
        {"WRN! careful", false}, {"module x: ERR! failed", true}, {"err! lower", false},
        {"ERR!", true},          {"ERR ! spaced", false},         {"ERR! a\r\nb", true},
    };
    TOUDebugLog log;
    TOUArrayOfInteger expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        // The flag stays set once an error is added, so without clearing it each time the harmless
        // entries after the first error would appear as errors.
        log.ClearErrorFlag();
        log.Add("App", cases[i].text);
        EXPECT_EQ(log.ErrorFlag(), cases[i].error);
        if (cases[i].error) expected.push_back(static_cast<int32_t>(i));
    }
    EXPECT_EQ(log.ErrorIndices(), expected);

    // Clearing keeps the error indices.
    log.Clear();
    EXPECT_TRUE(log.Items().empty());
    EXPECT_EQ(log.ErrorIndices(), expected);
}

TEST_F(LogTest, NewErrorsListTheErrorEntriesUntilEmptied) {
    TOUDebugLog log;
    log.Add("App", "ERR! one");
    log.Add("App", "quiet");
    log.Add("MKom", "ERR! two\r\nlines");
    // ASSERT guards the indexing below, which would be undefined on a shorter list.
    ASSERT_EQ(log.NewErrors().size(), 2u);
    EXPECT_EQ(log.NewErrors()[0].Category, "App");
    EXPECT_EQ(log.NewErrors()[0].Text, "ERR! one");
    EXPECT_EQ(log.NewErrors()[1].Category, "MKom");
    EXPECT_EQ(log.NewErrors()[1].Text, "ERR! two | lines");
    log.ClearNewErrors();
    EXPECT_TRUE(log.NewErrors().empty());
    EXPECT_EQ(log.Items().size(), 3u);

    // Entries a load brings back are not new; clearing the log keeps the
    // list.
    TMemoryStream stream;
    log.SaveState(stream);
    stream.SetPosition(0);
    log.Add("App", "ERR! three");
    log.Clear();
    // The record brings back two error entries, yet the list must still hold just "three", which
    // was added after saving and outlived the Clear.
    log.LoadState(stream);
    ASSERT_EQ(log.NewErrors().size(), 1u);
    EXPECT_EQ(log.NewErrors()[0].Text, "ERR! three");
}

TEST_F(LogTest, ShownCountAndChangedFlag) {
    TOUDebugLog log;
    log.Add("A", "1");
    log.Add("A", "2");
    log.MarkShown();
    EXPECT_FALSE(log.Changed());
    EXPECT_EQ(log.ShownCount(), 2);
    log.Add("A", "3");
    EXPECT_TRUE(log.Changed());
    // The shown count moves when MarkShown is called, not when an entry is added, so the
    // difference from the item count tells how many entries are still to be shown.
    EXPECT_EQ(log.ShownCount(), 2);
    log.Clear();
    EXPECT_EQ(log.ShownCount(), 0);
}

TEST_F(LogTest, FileInNewFolderGetsWholeRun) {
    TOUDebugLog log;
    log.Add("App", "first");
    log.Add("CMD", "ERR! second\r\nline");
    // Entries added before a file is named are written as soon as it is set, and the missing
    // folder "logs" is created.
    log.ToFile("logs/run.txt");
    EXPECT_EQ(log.FileName(), "logs/run.txt");
    EXPECT_EQ(ReadFile("logs/run.txt"),
              "10:20:30 (12:00:00)\tApp\tfirst\r\n10:20:30 (12:00:00)\tCMD\tERR! second | line\r\n");
    // Each new entry is appended at once.
    log.Add("X", "third");
    EXPECT_EQ(ReadFile("logs/run.txt"), FileLines(log, 0, 3));
    EXPECT_EQ(log.WrittenCount(), 3);
}

TEST_F(LogTest, FileIsAppendedToNotReplaced) {
    fs::create_directory(dir_ / "log");
    { std::ofstream(dir_ / "log" / "a.txt", std::ios::binary) << "old\r\n"; }
    TOUDebugLog log;
    log.Add("A", "new");
    log.ToFile("log/a.txt");
    EXPECT_EQ(ReadFile("log/a.txt"), "old\r\n" + FileLines(log, 0, 1));
}

TEST_F(LogTest, StopAndSwitchFiles) {
    TOUDebugLog log;
    log.Add("A", "1");
    log.ToFile("a.txt");
    // An empty name stops the writing but does not forget how much was written, so entries 2 and 3
    // can be caught up later.
    log.ToFile("");
    EXPECT_EQ(log.FileName(), "");
    log.Add("A", "2");
    log.Add("A", "3");
    EXPECT_EQ(ReadFile("a.txt"), FileLines(log, 0, 1));
    // Setting the name again appends only what was not written.
    log.ToFile("a.txt");
    EXPECT_EQ(ReadFile("a.txt"), FileLines(log, 0, 3));
    // A new file receives only the entries added after the switch.
    log.ToFile("b.txt");
    // Switching to a new name does not create the file. It appears with the first entry added
    // afterwards, and the three earlier ones stay in the first file alone.
    EXPECT_FALSE(fs::exists(dir_ / "b.txt"));
    log.Add("A", "4");
    EXPECT_EQ(ReadFile("b.txt"), FileLines(log, 3, 4));
    EXPECT_EQ(ReadFile("a.txt"), FileLines(log, 0, 3));
}

TEST_F(LogTest, FailingOrRefusedFileStopsLogging) {
    // The first name needs several missing folders, which are not created. The others lead out of
    // the data folder, by a leading "..", by more steps up than down, or by an absolute path.
    const char* names[] = {"no/such/folder/x.txt", "../outside.txt", "log/../../outside.txt", "/tmp/abs.txt"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        TOUDebugLog log;
        log.Add("A", "entry");
        log.ToFile(name);
        EXPECT_EQ(log.FileName(), "");
        // The second item is the log's own report of the failure, added to the same log as an
        // ordinary error entry.
        ASSERT_EQ(log.Items().size(), 2u);
        EXPECT_EQ(log.Items()[1].Category, "App");
        EXPECT_EQ(log.Items()[1].Text.rfind("ERR! OUDebugLogToFile: ", 0), 0u);
        EXPECT_TRUE(log.ErrorFlag());
        // Nothing more is tried until a file is set again.
        log.Add("A", "later");
        // Three items mean that the later entry caused no further attempt and no second report.
        EXPECT_EQ(log.Items().size(), 3u);
    }
    EXPECT_FALSE(fs::exists(dir_ / "no"));
    EXPECT_FALSE(fs::exists(dir_.parent_path() / "outside.txt"));
}

TEST_F(LogTest, EntryAfterClearReachesFile) {
    TOUDebugLog log;
    log.Add("A", "1");
    log.Add("A", "2");
    log.ToFile("c.txt");
    const std::string beforeClear = ReadFile("c.txt");
    log.Clear();
    log.Add("A", "after clear");
    // Two entries were written before the clear, and the next one has index 0. It reaches the file
    // only if the written count went back with the list; a count left at 2 would skip it.
    EXPECT_EQ(ReadFile("c.txt"), beforeClear + FileLines(log, 0, 1));
}

TEST_F(LogTest, SaveAndLoadState) {
    TOUDebugLog source;
    source.Add("App", "one");
    // A quarter of a day is 06:00:00, so the second entry has a stamp of its own and a mix-up of
    // entries would show.
    GSimTime = 0.25;
    source.Add("CMD", "ERR! two");
    source.Add("X", "");
    TMemoryStream stream;
    source.SaveState(stream);

    // The record: count, then three texts per entry.
    stream.SetPosition(0);
    // The raw stream is read in order, first the count and then stamp and category of the first
    // entry, which pins the format itself and not just the round trip.
    EXPECT_EQ(StreamReadIntValue(stream), 3);
    std::string s;
    StreamReadStr(stream, s);
    EXPECT_EQ(s, "10:20:30 (12:00:00)");
    StreamReadStr(stream, s);
    EXPECT_EQ(s, "App");

    TOUDebugLog target;
    target.Add("Old", "ERR! replaced");
    // Marking the old entry as shown clears the changed flag, so the true value checked further
    // down must come from the load.
    target.MarkShown();
    stream.SetPosition(0);
    target.LoadState(stream);
    ASSERT_EQ(target.Items().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(target.Items()[i].Stamp, source.Items()[i].Stamp);
        EXPECT_EQ(target.Items()[i].Category, source.Items()[i].Category);
        EXPECT_EQ(target.Items()[i].Text, source.Items()[i].Text);
    }
    EXPECT_EQ(target.Items()[1].Stamp, "10:20:30 (06:00:00)");
    // The indices are rebuilt from the loaded texts: the entry at 1 is the error, and the index 0
    // of the replaced entry is gone.
    EXPECT_EQ(target.ErrorIndices(), TOUArrayOfInteger{1});
    EXPECT_TRUE(target.Changed());
    EXPECT_TRUE(target.Reloaded());
    target.ClearReloaded();
    EXPECT_FALSE(target.Reloaded());
    // Loading must consume exactly its own record, so that whatever follows it in a larger stream
    // starts at the right byte.
    EXPECT_EQ(stream.Position(), stream.Size());
}

TEST_F(LogTest, BadRecordLeavesLogAsItWas) {
    TOUDebugLog source;
    source.Add("App", "one");
    source.Add("App", "two");
    TMemoryStream good;
    source.SaveState(good);

    std::vector<TMemoryStream> bad;
    // Without its last byte the record breaks off inside the final text, after the first entry has
    // already been readable.
    bad.emplace_back(std::vector<uint8_t>(good.Bytes().begin(), good.Bytes().end() - 1));  // cut short
    {
        TMemoryStream s;
        StreamWriteInt(s, -1);
        bad.push_back(std::move(s));
    }
    {
        TMemoryStream s;
        StreamWriteInt(s, 0x7FFFFFFF);  // a count the bytes cannot hold
        StreamWriteStr(s, "x");
        bad.push_back(std::move(s));
    }
    bad.emplace_back(std::vector<uint8_t>{1, 0});  // no whole count
    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        TOUDebugLog target;
        target.Add("Keep", "me");
        target.MarkShown();
        // Writing leaves the position at the end of the stream, so without going back the load
        // would fail for lack of bytes, not because of the bad record.
        bad[i].SetPosition(0);
        // Loading is all or nothing: after the exception the old entry and both flags must be just
        // as before.
        EXPECT_THROW(target.LoadState(bad[i]), EReadError);
        ASSERT_EQ(target.Items().size(), 1u);
        EXPECT_EQ(target.Items()[0].Text, "me");
        EXPECT_FALSE(target.Reloaded());
        EXPECT_FALSE(target.Changed());
    }
}

TEST_F(LogTest, FileContinuesAfterLoad) {
    TOUDebugLog saved;
    for (int i = 0; i < 5; ++i) saved.Add("S", "s" + std::to_string(i));
    TMemoryStream five;
    saved.SaveState(five);
    TOUDebugLog two;
    two.Add("S", "t0");
    two.Add("S", "t1");
    TMemoryStream small;
    two.SaveState(small);

    // Three entries written; after loading a record of five the file goes on
    // from index 3 of the loaded entries.
    TOUDebugLog log;
    for (int i = 0; i < 3; ++i) log.Add("L", std::to_string(i));
    log.ToFile("d.txt");
    const std::string written = ReadFile("d.txt");
    five.SetPosition(0);
    log.LoadState(five);
    EXPECT_EQ(log.WrittenCount(), 3);
    log.Add("L", "next");
    // Entries 0 to 2 count as written although the load replaced them, so the new entry brings
    // "s3" and "s4" to the file along with itself, as indices 3 to 5.
    EXPECT_EQ(ReadFile("d.txt"), written + FileLines(log, 3, 6));

    // A record shorter than what was written: the next entry still reaches
    // the file.
    const std::string writtenMore = ReadFile("d.txt");
    small.SetPosition(0);
    log.LoadState(small);
    log.Add("L", "after small");
    // Six entries had been written but the record holds two, so the count has to come down to 2
    // for the new entry at index 2 to be written.
    EXPECT_EQ(ReadFile("d.txt"), writtenMore + FileLines(log, 2, 3));
}

TEST_F(LogTest, ProgramLogFunctions) {
    // This log is shared by the whole program and may already hold entries, so the checks count
    // from its present size.
    const std::size_t before = OUDebugLog().Items().size();
    LogAppStart();
    LogApp("hello");
    Log("MZG", "x");
    LogAppClose();
    const auto& items = OUDebugLog().Items();
    ASSERT_EQ(items.size(), before + 4);
    EXPECT_EQ(items[before].Category, "App");
    EXPECT_EQ(items[before].Text, "======== AppStart 2024.09.30 10:20:30 ========");
    EXPECT_EQ(items[before + 1].Text, "hello");
    EXPECT_EQ(items[before + 2].Category, "MZG");
    EXPECT_EQ(items[before + 3].Text, "======== AppClose ============================");
    LogMarkShown();
    // The reference items still shows the live list, so its size here is the current one.
    EXPECT_EQ(OUDebugLog().ShownCount(), static_cast<int32_t>(items.size()));
}

class CustomFailure : public std::runtime_error {
public:
    CustomFailure() : std::runtime_error("custom reason") {}
};

TEST(ExceptionTrace, TypeMessageAndFrames) {
    // Declared outside the try blocks because the text must be used after the handlers end, while
    // ExceptionTraceText is called inside them, where the exception is still current.
    std::string text;
    try {
        throw CustomFailure();
    } catch (...) {
        text = ExceptionTraceText();
    }
    // The type appears by its full readable name, including the unnamed namespace, followed by a
    // colon and the message.
    const std::string head = "log_test::(anonymous namespace)::CustomFailure: custom reason";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("\r\n"), std::string::npos);

    try {
        throw 42;
    } catch (...) {
        text = ExceptionTraceText();
    }
    // An int carries no message, so the line ends right after the type name, without a colon.
    EXPECT_EQ(text.substr(0, 5), "int\r\n");
}

}  // namespace

}  // namespace log_test
