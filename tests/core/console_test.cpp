#include "core/console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/log.h"
#include "core/stream.h"
#include "core/utils.h"

namespace console_test {

namespace {

namespace fs = std::filesystem;

// Records what the console puts into its window.
class FakeView : public TOUDebugConsoleView {
public:
    bool showing = false;
    int shows = 0;
    int resets = 0;
    int changes = 0;
    int draws = 0;
    bool destroyed = false;
    TOUArrayOfString lines;

    bool IsShowing() const override { return showing; }
    void ShowWindow() override {
        showing = true;
        ++shows;
    }
    void ResetLogLines(const TOUArrayOfString& Lines) override {
        lines = Lines;
        ++resets;
    }
    void AppendLogLines(const TOUArrayOfString& Lines) override { lines.insert(lines.end(), Lines.begin(), Lines.end()); }
    void ConsoleChanged() override { ++changes; }
    // No bitmap: the drawing itself is tried with the window.
    TOUCanvas* BeginStateDraw() override {
        ++draws;
        return nullptr;
    }
    void EndStateDraw() override {}
    void ConsoleDestroyed() override { destroyed = true; }
};

const TOUDebugLog& TheLog() {
    return OUDebugLog();
}

std::size_t LogCount() {
    return TheLog().Items().size();
}

// The view lines of the log entries with these indices.
TOUArrayOfString LinesOf(std::initializer_list<std::size_t> Indices) {
    TOUArrayOfString lines;
    for (const std::size_t i : Indices) lines.push_back(ConsoleLogLine(TheLog().Items().at(i)));
    return lines;
}

void DrainQueue() {
    std::string args;
    while (!ConsoleCmdQueue().Items().empty()) ConsolePopCommand(ConsoleCmdQueue().Items().front().Prefix, args);
}

// The program's log emptied and without a file, the program's queue empty,
// the data folder in a fresh temporary folder.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedDataDir_ = GDataDir;
        std::string pattern = (fs::temp_directory_path() / "orva_console_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        GDataDir = dir_.string() + "/";
        OUDebugLogToFile("");
        LogClear();
        LogMarkShown();
        OUDebugLog().ClearErrorFlag();
        OUDebugLog().ClearReloaded();
        DrainQueue();
    }
    void TearDown() override {
        OUDebugLogToFile("");
        SetKeyStateProvider(nullptr);
        DrainQueue();
        GDataDir = savedDataDir_;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
    std::string savedDataDir_;
};

// ---- Command queue ----

TEST(ConsoleCmdQueue, ModuleTakesOldestCommandOfItsPrefix) {
    TOUDebugCmdQueue q;
    q.Send("MZG", "a");
    q.Send("tsrk", "debugmode 1");
    q.Send("Mzg", "b");
    q.Send("TSRK", "?");
    q.Send("LPost", "x");

    std::string args = "stale";
    // One command per step and prefix, oldest first.
    ASSERT_TRUE(q.Pop("TSRK", args));
    EXPECT_EQ(args, "debugmode 1");
    ASSERT_TRUE(q.Pop("MZG", args));
    EXPECT_EQ(args, "a");
    ASSERT_TRUE(q.Pop("TSRK", args));
    EXPECT_EQ(args, "?");
    args = "stale";
    EXPECT_FALSE(q.Pop("TSRK", args));
    EXPECT_EQ(args, "");
    ASSERT_TRUE(q.Pop("MZG", args));
    EXPECT_EQ(args, "b");

    // A command nobody asked for waits for its module.
    ASSERT_EQ(q.Items().size(), 1u);
    EXPECT_EQ(q.Items()[0].Prefix, "LPost");
    ASSERT_TRUE(q.Pop("LPOST", args));
    EXPECT_EQ(args, "x");
    EXPECT_TRUE(q.Items().empty());
}

TEST(ConsoleCmdQueue, PrefixesMatchIgnoringCase) {
    struct Case {
        const char* queued;
        const char* asked;
        bool taken;
    };
    const Case cases[] = {
        {"tsrk", "TSRK", true},   {"PJTel", "PJTEL", true}, {"PŁ", "pł", true},     {"ŻÓŁW", "żółw", true},
        {"PL", "PŁ", false},      {"TSR", "TSRK", false},   {"TSRK ", "TSRK", false}, {"MNEB3", "MNEB300", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.queued) + " / " + c.asked);
        TOUDebugCmdQueue q;
        q.Send(c.queued, "arg");
        std::string args;
        EXPECT_EQ(q.Pop(c.asked, args), c.taken);
        EXPECT_EQ(args, c.taken ? "arg" : "");
        EXPECT_EQ(q.Items().size(), c.taken ? 0u : 1u);
    }
}

TEST_F(ConsoleTest, QuestionMarkListsPrefixesInOrderOfFirstAsking) {
    TOUDebugCmdQueue q;
    q.Send("?", "");
    ASSERT_EQ(LogCount(), 1u);
    EXPECT_EQ(TheLog().Items()[0].Text, "Moduły przyjmujące polecenia: ");

    std::string args;
    for (const char* prefix : {"TSRK", "MZG", "tsrk", "", "MZG", "APP", "TSRK"}) q.Pop(prefix, args);
    // Exact comparison: "tsrk" is a prefix of its own in the list.
    EXPECT_EQ(q.Prefixes(), (TOUArrayOfString{"TSRK", "MZG", "tsrk", "", "APP"}));

    q.Send("?", "whatever");
    ASSERT_EQ(LogCount(), 2u);
    EXPECT_EQ(TheLog().Items()[1].Category, "CMD");
    EXPECT_EQ(TheLog().Items()[1].Text, "Moduły przyjmujące polecenia: TSRK,MZG,tsrk,APP");
    EXPECT_TRUE(q.Items().empty());

    // Only "?" itself asks for the list.
    q.Send("??", "");
    q.Send("? ", "");
    EXPECT_EQ(q.Items().size(), 2u);
    EXPECT_EQ(LogCount(), 2u);
}

TEST_F(ConsoleTest, ProgramQueue) {
    ConsoleSendCommand("ANP", "start 1");
    ASSERT_EQ(ConsoleCmdQueue().Items().size(), 1u);
    std::string args;
    ASSERT_TRUE(ConsolePopCommand("anp", args));
    EXPECT_EQ(args, "start 1");
    EXPECT_FALSE(ConsolePopCommand("ANP", args));
    const TOUArrayOfString& prefixes = ConsoleCmdQueue().Prefixes();
    EXPECT_NE(std::find(prefixes.begin(), prefixes.end(), "anp"), prefixes.end());
}

// ---- Command line ----

TEST_F(ConsoleTest, TypedLineQueuesEachCommand) {
    struct Cmd {
        std::string logged;
        std::string prefix;
        std::string args;
    };
    struct Case {
        std::string line;
        std::vector<Cmd> cmds;
    };
    const Case cases[] = {
        {"TSRK ?|MZG zw1",
         {{"Wysłano polecenie: \"TSRK ?\"", "TSRK", "?"}, {"Wysłano polecenie: \"MZG zw1\"", "MZG", "zw1"}}},
        {"tsrk debugmode 1", {{"Wysłano polecenie: \"tsrk debugmode 1\"", "tsrk", "debugmode 1"}}},
        {"APP", {{"Wysłano polecenie: \"APP\"", "APP", ""}}},
        {"A x||B",
         {{"Wysłano polecenie: \"A x\"", "A", "x"}, {"Wysłano polecenie: \"\"", "", ""},
          {"Wysłano polecenie: \"B\"", "B", ""}}},
        {"MZG  zw 1|", {{"Wysłano polecenie: \"MZG  zw 1\"", "MZG", " zw 1"}, {"Wysłano polecenie: \"\"", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TOUDebugConsole console;
        const std::size_t before = LogCount();
        ASSERT_TRUE(console.SendCommandLine(c.line));
        ASSERT_EQ(LogCount(), before + c.cmds.size());
        const std::vector<TOUDebugCmdItem>& queued = ConsoleCmdQueue().Items();
        ASSERT_EQ(queued.size(), c.cmds.size());
        for (std::size_t i = 0; i < c.cmds.size(); ++i) {
            EXPECT_EQ(TheLog().Items()[before + i].Category, "CMD");
            EXPECT_EQ(TheLog().Items()[before + i].Text, c.cmds[i].logged);
            EXPECT_EQ(queued[i].Prefix, c.cmds[i].prefix);
            EXPECT_EQ(queued[i].Args, c.cmds[i].args);
        }
        EXPECT_EQ(console.History(), TOUArrayOfString{c.line});
        DrainQueue();
    }
}

TEST_F(ConsoleTest, ModulesTakeTheCommandsOfATypedLine) {
    TOUDebugConsole console;
    ASSERT_TRUE(console.SendCommandLine("TSRK ?|mzg zw1 +|MZG zw2 -"));
    std::string args;
    // The station model's step and the route interlocking's step.
    ASSERT_TRUE(ConsolePopCommand("TSRK", args));
    EXPECT_EQ(args, "?");
    ASSERT_TRUE(ConsolePopCommand("MZG", args));
    EXPECT_EQ(args, "zw1 +");
    // The next step.
    EXPECT_FALSE(ConsolePopCommand("TSRK", args));
    ASSERT_TRUE(ConsolePopCommand("MZG", args));
    EXPECT_EQ(args, "zw2 -");
    EXPECT_TRUE(ConsoleCmdQueue().Items().empty());
}

TEST_F(ConsoleTest, EmptyLineDoesNothing) {
    TOUDebugConsole console;
    EXPECT_FALSE(console.SendCommandLine(""));
    EXPECT_EQ(LogCount(), 0u);
    EXPECT_TRUE(console.History().empty());
    EXPECT_TRUE(ConsoleCmdQueue().Items().empty());
}

TEST_F(ConsoleTest, QuestionMarkLineListsThePrefixesAskedFor) {
    std::string args;
    ConsolePopCommand("QTESTB", args);
    ConsolePopCommand("QTESTA", args);
    ConsolePopCommand("QTESTB", args);
    TOUDebugConsole console;
    ASSERT_TRUE(console.SendCommandLine("?"));
    ASSERT_EQ(LogCount(), 2u);
    EXPECT_EQ(TheLog().Items()[0].Text, "Wysłano polecenie: \"?\"");
    const std::string& list = TheLog().Items()[1].Text;
    EXPECT_EQ(list.rfind("Moduły przyjmujące polecenia: ", 0), 0u);
    const std::string tail = "QTESTB,QTESTA";
    ASSERT_GE(list.size(), tail.size());
    EXPECT_EQ(list.substr(list.size() - tail.size()), tail);
    EXPECT_TRUE(ConsoleCmdQueue().Items().empty());
}

TEST_F(ConsoleTest, CommandHistory) {
    TOUDebugConsole console;
    std::string line;
    EXPECT_FALSE(console.HistoryUp(line));
    EXPECT_FALSE(console.HistoryDown(line));

    for (const char* sent : {"a 1", "a 1", "b 2", "c 3"}) console.SendCommandLine(sent);
    // A line equal to the last one is not repeated.
    EXPECT_EQ(console.History(), (TOUArrayOfString{"a 1", "b 2", "c 3"}));

    struct Step {
        bool up;
        const char* shown;
    };
    const Step steps[] = {{true, "c 3"},  {true, "b 2"},  {true, "a 1"},  {true, "a 1"},
                          {false, "b 2"}, {false, "c 3"}, {false, "c 3"}, {true, "b 2"}};
    for (const Step& s : steps) {
        ASSERT_TRUE(s.up ? console.HistoryUp(line) : console.HistoryDown(line));
        EXPECT_EQ(line, s.shown);
    }

    // Sending moves the position past the end again.
    console.SendCommandLine("b 2");
    EXPECT_EQ(console.History().size(), 4u);
    ASSERT_TRUE(console.HistoryUp(line));
    EXPECT_EQ(line, "b 2");
    ASSERT_TRUE(console.HistoryUp(line));
    EXPECT_EQ(line, "c 3");
    DrainQueue();
}

// ---- Log view ----

TEST(ConsoleLogLine, StampCategoryText) {
    struct Case {
        TOUDebugLogItem item;
        const char* line;
    };
    const Case cases[] = {
        {{"10:20:30 (12:00:00)", "CMD", "Wysłano"}, "10:20:30 (12:00:00)  CMD      Wysłano"},
        {{"s", "LONGCATEGORY", "t"}, "s  LONGCATEGORY t"},
        {{"s", "Łódź", "t"}, "s  Łódź     t"},
        {{"s", "", ""}, "s           "},
    };
    for (const Case& c : cases) EXPECT_EQ(ConsoleLogLine(c.item), c.line);
}

TEST(ConsoleFilter, CategoryInBracketsOrLettersAnywhere) {
    const TOUDebugLogItem items[] = {
        {"s", "CMD", "Wysłano polecenie: \"TSRK ?\""},
        {"s", "App", "ERR! błąd odczytu"},
        {"s", "MZG", "wrn! Error in route"},
        {"s", "ERRCAT", "ok"},
        {"s", "cmd", "x"},
    };
    struct Case {
        const char* filter;
        const char* passes;  // one mark per item
    };
    const Case cases[] = {
        {"", "11111"},
        {"[CMD]", "10001"},
        {"[cmd]", "10001"},
        {"err", "01110"},
        {"ERR!", "01000"},
        {"cmd|w", "10000"},
        {"[App", "00000"},
        {"tsrk ?", "10000"},
        {"ł", "11000"},
        // Only ASCII letters are upper-cased.
        {"Ł", "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        std::string got;
        for (const TOUDebugLogItem& item : items) got += ConsoleFilterPasses(c.filter, item) ? '1' : '0';
        EXPECT_EQ(got, c.passes);
    }
}

TEST_F(ConsoleTest, TickAppendsNewEntriesThatPassTheFilter) {
    FakeView view;
    TOUDebugConsole console;
    console.SetView(&view);
    Log("App", "one");
    Log("CMD", "two");
    console.Tick();
    EXPECT_EQ(view.lines, LinesOf({0, 1}));
    EXPECT_FALSE(TheLog().Changed());
    EXPECT_EQ(TheLog().ShownCount(), 2);
    console.Tick();
    EXPECT_EQ(view.lines, LinesOf({0, 1}));

    console.SetFilterText("[CMD]");
    EXPECT_EQ(view.resets, 1);
    EXPECT_EQ(view.lines, LinesOf({1}));
    Log("CMD", "three");
    Log("App", "four");
    console.Tick();
    EXPECT_EQ(view.lines, LinesOf({1, 2}));

    console.SetFilterText("");
    EXPECT_EQ(view.lines, LinesOf({0, 1, 2, 3}));
    // The same text again rebuilds nothing; a rebuild on request does.
    console.SetFilterText("");
    EXPECT_EQ(view.resets, 2);
    console.RebuildLogView();
    EXPECT_EQ(view.resets, 3);
    EXPECT_EQ(view.lines, LinesOf({0, 1, 2, 3}));
}

TEST_F(ConsoleTest, RebuildBetweenTicksShowsNoEntryTwice) {
    FakeView view;
    TOUDebugConsole console;
    console.SetView(&view);
    Log("App", "one");
    console.Tick();
    Log("App", "fine");
    Log("CMD", "two");
    console.SetFilterText("f");
    EXPECT_EQ(view.lines, LinesOf({1}));
    console.Tick();
    EXPECT_EQ(view.lines, LinesOf({1}));
    console.SetFilterText("");
    Log("App", "three");
    console.ClearLogView();
    Log("App", "four");
    console.Tick();
    EXPECT_EQ(view.lines, LinesOf({4}));
}

TEST_F(ConsoleTest, ClearHidesEntriesSoFarAndRestoreShowsThemAgain) {
    FakeView view;
    TOUDebugConsole console;
    console.SetView(&view);
    Log("App", "a");
    Log("App", "b");
    console.Tick();
    console.ClearLogView();
    EXPECT_EQ(console.FirstShownEntry(), 2);
    EXPECT_TRUE(view.lines.empty());
    Log("App", "c");
    console.Tick();
    EXPECT_EQ(view.lines, LinesOf({2}));
    // The filter leaves the hidden entries hidden.
    console.SetFilterText("App");
    EXPECT_EQ(view.lines, LinesOf({2}));

    const int resets = view.resets;
    console.ClearLogView();
    console.ClearLogView();
    EXPECT_EQ(view.resets, resets + 1);
    EXPECT_TRUE(view.lines.empty());

    console.RestoreLogView();
    console.RestoreLogView();
    EXPECT_EQ(view.resets, resets + 2);
    EXPECT_EQ(console.FirstShownEntry(), 0);
    EXPECT_EQ(view.lines, LinesOf({0, 1, 2}));
}

TEST_F(ConsoleTest, EntriesAfterTheLogIsEmptiedAreShown) {
    FakeView view;
    TOUDebugConsole console;
    console.SetView(&view);
    for (const char* text : {"a", "b", "c"}) Log("App", text);
    console.Tick();
    console.ClearLogView();
    LogClear();
    for (const char* text : {"d", "e", "f", "g"}) Log("App", text);
    console.Tick();
    EXPECT_EQ(view.lines, LinesOf({0, 1, 2, 3}));
    EXPECT_EQ(console.FirstShownEntry(), 0);

    // "Clear" right after emptying the log hides what is there now.
    console.ClearLogView();
    LogClear();
    for (const char* text : {"h", "i", "j", "k"}) Log("App", text);
    console.ClearLogView();
    EXPECT_TRUE(view.lines.empty());
    Log("App", "l");
    console.Tick();
    EXPECT_EQ(view.lines, LinesOf({4}));
}

TEST_F(ConsoleTest, StopPrintingHoldsLinesBack) {
    FakeView view;
    TOUDebugConsole console;
    console.SetView(&view);
    Log("App", "a");
    console.Tick();
    console.SetStopPrinting(true);
    Log("App", "b");
    Log("App", "c");
    console.Tick();
    console.Tick();
    EXPECT_EQ(view.lines, LinesOf({0}));
    console.SetStopPrinting(false);
    EXPECT_EQ(view.lines, LinesOf({0}));
    console.Tick();
    EXPECT_EQ(view.lines, LinesOf({0, 1, 2}));
}

TEST_F(ConsoleTest, ReloadedLogIsShownAnewOnce) {
    FakeView view;
    TOUDebugConsole console;
    console.SetView(&view);
    Log("App", "a");
    Log("CMD", "b");
    TMemoryStream saved;
    LogSaveState(saved);
    Log("App", "c");
    console.Tick();
    ASSERT_EQ(view.lines.size(), 3u);

    saved.SetPosition(0);
    LogLoadState(saved);
    console.SetStopPrinting(true);
    console.Tick();
    EXPECT_FALSE(TheLog().Reloaded());
    EXPECT_EQ(view.resets, 1);
    EXPECT_EQ(view.lines, LinesOf({0, 1}));
    console.SetStopPrinting(false);
    console.Tick();
    EXPECT_EQ(view.lines, LinesOf({0, 1}));
    Log("App", "d");
    console.Tick();
    EXPECT_EQ(view.lines, LinesOf({0, 1, 2}));
}

// ---- Error sound ----

TEST_F(ConsoleTest, ErrorSoundAtMostOncePerFiveSeconds) {
    FakeView view;
    TOUDebugConsole console;
    console.SetView(&view);
    Log("App", "ERR! before");
    console.Tick();
    // Without a handler there is no box and the flag stays.
    EXPECT_FALSE(console.ErrSoundShown());
    EXPECT_TRUE(TheLog().ErrorFlag());

    int sounds = 0;
    console.OnERRSound = [&](TOUDebugConsole* Sender) {
        EXPECT_EQ(Sender, &console);
        ++sounds;
    };
    console.Tick();
    EXPECT_TRUE(console.ErrSoundShown());
    EXPECT_TRUE(console.ErrSoundChecked());
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(TheLog().ErrorFlag());

    // An error before every tick: the next sound comes ten ticks later.
    for (int tick = 1; tick <= 10; ++tick) {
        SCOPED_TRACE(tick);
        Log("MZG", "x ERR! y");
        console.Tick();
        EXPECT_EQ(sounds, tick < 10 ? 1 : 2);
        EXPECT_FALSE(TheLog().ErrorFlag());
    }

    // A warning is no error; an unchecked box plays nothing.
    for (int tick = 0; tick < 10; ++tick) console.Tick();
    Log("App", "WRN! w");
    console.Tick();
    console.SetErrSoundChecked(false);
    Log("App", "ERR! e");
    console.Tick();
    EXPECT_EQ(sounds, 2);
    EXPECT_FALSE(TheLog().ErrorFlag());
    console.SetErrSoundChecked(true);
    Log("App", "ERR! e");
    console.Tick();
    EXPECT_EQ(sounds, 3);
}

TEST_F(ConsoleTest, ThreeErrorsWithinOneSecondSoundOnce) {
    TOUDebugConsole console;
    int sounds = 0;
    console.OnERRSound = [&](TOUDebugConsole*) { ++sounds; };
    console.Tick();
    Log("App", "ERR! 1");
    Log("App", "ERR! 2");
    console.Tick();
    Log("App", "ERR! 3");
    console.Tick();
    EXPECT_EQ(sounds, 1);
}

// ---- Step statistics and traffic ----

TEST_F(ConsoleTest, StepRateAfterEachSecond) {
    struct Case {
        int64_t interval;
        const char* text;
    };
    const Case cases[] = {
        {10, "dt 10 ms (100/s)"}, {3, "dt 2 ms (334/s)"},     {250, "dt 250 ms (4/s)"},
        {1000, "dt 1000 ms (1/s)"}, {1500, "dt 1000 ms (1/s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        int64_t now = 100000;
        TOUDebugConsole console;
        console.TickFunc = [&] { return now; };
        console.UpdateStepStats();
        EXPECT_EQ(console.StepRateText(), "dt >1000 ms (0/s)");
        // Two report periods: the count starts again after each report.
        for (const int64_t start : {int64_t{100000}, int64_t{-1}}) {
            const std::string before = console.StepRateText();
            const int64_t from = start >= 0 ? start : now;
            for (now += c.interval; now - from < 1000; now += c.interval) {
                console.UpdateStepStats();
                EXPECT_EQ(console.StepRateText(), before);
            }
            console.UpdateStepStats();
            EXPECT_EQ(console.StepRateText(), c.text);
        }
    }
}

TEST_F(ConsoleTest, StepRateWaitsForTheFirstSecondOfTheClock) {
    int64_t now = 400;
    TOUDebugConsole console;
    console.TickFunc = [&] { return now; };
    console.UpdateStepStats();
    EXPECT_EQ(console.StepRateText(), "");
    now = 1000;
    console.UpdateStepStats();
    EXPECT_EQ(console.StepRateText(), "dt 1000 ms (1/s)");
}

TEST_F(ConsoleTest, TrafficCounters) {
    FakeView view;
    TOUDebugConsole console;
    console.SetView(&view);
    EXPECT_FALSE(console.TxShown());
    EXPECT_FALSE(console.RxShown());
    console.AddBytesSent(100);
    console.AddBytesSent(50);
    EXPECT_EQ(console.BytesSent(), 150);
    EXPECT_TRUE(console.TxShown());
    EXPECT_FALSE(console.RxShown());
    console.AddBytesReceived(0);
    EXPECT_TRUE(console.RxShown());
    EXPECT_EQ(console.BytesReceived(), 0);
    EXPECT_EQ(view.changes, 3);
    // A long session passes 2 GiB without wrapping.
    console.AddBytesReceived(2147483647);
    console.AddBytesReceived(2147483647);
    EXPECT_EQ(console.BytesReceived(), int64_t{4294967294});
}

// ---- Caption, state views, key combination, save-to ----

TEST_F(ConsoleTest, Caption) {
    TOUDebugConsole console;
    EXPECT_EQ(console.Caption(), "Konsola debugowania");
    console.SetCaption("Stacja A");
    EXPECT_EQ(console.Caption(), "Stacja A - Konsola debugowania");
    console.SetCaption("");
    EXPECT_EQ(console.Caption(), "Konsola debugowania");
}

TEST_F(ConsoleTest, StateModuleList) {
    TOUDebugConsole console;
    EXPECT_EQ(console.StateModuleText(), "");
    for (const char* name : {"MZG", "BLin", "MZG", "SSP"}) console.AddStateModule(name);
    EXPECT_EQ(console.StateModules(), (TOUArrayOfString{"MZG", "BLin", "SSP"}));
    EXPECT_EQ(console.StateModuleText(), "MZG");
    EXPECT_TRUE(console.HasStateModule("BLin"));
    EXPECT_FALSE(console.HasStateModule("KST"));
}

TEST_F(ConsoleTest, StateViewPressMovesTheOffsets) {
    struct Case {
        int32_t x, y, cx, cy;
    };
    // A view of 200 x 100: fifths of 40 and 20 pixels, steps of 20 and 10.
    const Case cases[] = {
        {10, 50, -20, 0}, {190, 50, 20, 0},  {100, 10, 0, 10},   {100, 95, 0, -10}, {100, 50, 0, 0},
        {5, 5, -20, 10},  {199, 99, 20, -10}, {39, 50, -20, 0},  {40, 50, 0, 0},    {159, 50, 0, 0},
        {160, 50, 20, 0}, {100, 19, 0, 10},   {100, 20, 0, 0},   {100, 80, 0, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        TOUDebugConsole console;
        console.StateViewPress(c.x, c.y, 200, 100);
        EXPECT_EQ(console.CX(), c.cx);
        EXPECT_EQ(console.CY(), c.cy);
    }
}

TEST_F(ConsoleTest, StateModuleChangeResetsTheOffsets) {
    FakeView view;
    TOUDebugConsole console;
    console.SetView(&view);
    console.StateViewPress(0, 0, 200, 100);
    // Hidden window or no handler: nothing is drawn and nothing changes.
    console.Tick();
    console.OnDebugViewDrawRequest = [](TOUDebugConsole*, const std::string&, TOUCanvas&, int32_t, int32_t, bool) {};
    console.Tick();
    EXPECT_EQ(view.draws, 0);
    EXPECT_EQ(console.CX(), -20);
    EXPECT_FALSE(console.Imp());

    view.showing = true;
    console.SetStateModuleText("MZG");
    console.Tick();
    EXPECT_EQ(view.draws, 1);
    EXPECT_EQ(console.StateModule(), "MZG");
    EXPECT_EQ(console.CX(), 0);
    EXPECT_EQ(console.CY(), 0);
    EXPECT_TRUE(console.Imp());

    console.StateViewPress(0, 0, 200, 100);
    console.Tick();
    EXPECT_EQ(console.CX(), -20);
    EXPECT_EQ(console.CY(), 10);
    EXPECT_FALSE(console.Imp());
    console.SetStateModuleText("BLin");
    console.Tick();
    EXPECT_EQ(console.StateModule(), "BLin");
    EXPECT_EQ(console.CX(), 0);
    EXPECT_EQ(console.CY(), 0);
}

TEST_F(ConsoleTest, CtrlShiftAltDShowsTheWindow) {
    struct Case {
        std::set<int32_t> held;
        int shows;
    };
    const Case cases[] = {
        {{0x11, 0x10, 0x12, 0x44}, 1},
        {{0x11, 0x10, 0x44}, 0},
        {{0x11, 0x12, 0x44}, 0},
        {{0x11, 0x10, 0x12}, 0},
        {{0x10, 0x12, 0x44, 0x41}, 0},
    };
    for (const Case& c : cases) {
        SetKeyStateProvider([&](int32_t Key) { return static_cast<int16_t>(c.held.count(Key) != 0 ? -32768 : 0); });
        FakeView view;
        TOUDebugConsole console;
        console.SetView(&view);
        console.Tick();
        console.Tick();
        EXPECT_EQ(view.shows, c.shows);
    }
}

TEST_F(ConsoleTest, SaveToFollowsAndSetsTheLogFile) {
    FakeView view;
    TOUDebugConsole console;
    console.SetView(&view);
    EXPECT_EQ(console.SaveFileName(), "log.txt");
    EXPECT_FALSE(console.SaveTo());

    console.SetSaveTo(true);
    EXPECT_EQ(TheLog().FileName(), "log.txt");
    Log("App", "to file");
    {
        std::ifstream in(dir_ / "log.txt", std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content, TheLog().Items()[0].Stamp + "\tApp\tto file\r\n");
    }
    console.Tick();
    EXPECT_TRUE(console.SaveTo());

    // Editing the name unchecks the box and stops file logging.
    const int changes = view.changes;
    console.SetSaveFileName("inny.txt");
    EXPECT_FALSE(console.SaveTo());
    EXPECT_EQ(TheLog().FileName(), "");
    EXPECT_GT(view.changes, changes);
    console.Tick();
    EXPECT_FALSE(console.SaveTo());
    EXPECT_EQ(console.SaveFileName(), "inny.txt");

    // A log file set elsewhere checks the box and shows its name.
    OUDebugLogToFile("log/a.txt");
    console.Tick();
    EXPECT_TRUE(console.SaveTo());
    EXPECT_EQ(console.SaveFileName(), "log/a.txt");
    console.SetSaveTo(false);
    EXPECT_EQ(TheLog().FileName(), "");
    OUDebugLogToFile("log/b.txt");
    console.Tick();
    OUDebugLogToFile("");
    console.Tick();
    EXPECT_FALSE(console.SaveTo());
    EXPECT_EQ(console.SaveFileName(), "");

    // A name that leaves the data folder is refused: the box goes off.
    console.SetSaveFileName("../outside.txt");
    console.SetSaveTo(true);
    EXPECT_EQ(TheLog().FileName(), "");
    console.Tick();
    EXPECT_FALSE(console.SaveTo());
    EXPECT_FALSE(fs::exists(dir_.parent_path() / "outside.txt"));
}

TEST_F(ConsoleTest, ViewIsToldWhenTheConsoleGoes) {
    FakeView view;
    {
        TOUDebugConsole console;
        console.SetView(&view);
        console.Show();
        EXPECT_EQ(view.shows, 1);
    }
    EXPECT_TRUE(view.destroyed);
}

}  // namespace

}  // namespace console_test
