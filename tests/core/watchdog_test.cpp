/*
 * Tests a watchdog that counts seconds and, once the count reaches its limit, can log a line, can
 * start a new process and then kills its own. Most tests call CountSecond by hand on an object
 * whose services only record, so no time has to pass. Two others let the real kill happen in a
 * forked child and judge it by wait status and log file. The services, the wall clock, GDataDir
 * and the two WD numbers are globals: the fixture or the test puts them back, while a forked child
 * changes only its own copy. WatchDogServices has to be set before WatchDogStart.
 */
#include "core/watchdog.h"

#include "core/globals.h"
#include "core/utils.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include "tests/support/temp_dir.h"

namespace watchdog_test {

namespace {

namespace fs = std::filesystem;

// 2024-09-30 14:05:09.200 as a day count from 1899-12-30.
constexpr double kMoment = 45565.0 + (14 * 3600 + 5 * 60 + 9.2) / 86400.0;


// Binary mode keeps the \r\n line ends that the tests compare. A missing file reads as an empty
// string, so callers that care check for that.
std::string ReadFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Restores the checkpoints and the program-wide services after each test.
class WatchDogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = WatchDogServices;
        SetWallClock([] { return kMoment; });
    }
    void TearDown() override
    {
        // Stops first, because a watchdog left running by the test may hold the recording lambdas,
        // which point into this fixture.
        WatchDogStop();
        SetWallClock(nullptr);
        WatchDogServices = saved_;
        // -1 keeps the number out of the log line, so a value set by one test does not show up in
        // the lines another one expects.
        WDSimMdID = -1;
        WDExecAddr = -1;
    }

    // Services that record what the watchdog does instead of doing it.
    TOUWatchDogServices Recording(const std::string& logFile)
    {
        TOUWatchDogServices s;
        // A watchdog started with these services would need an hour for its first count, so the
        // counts seen in a test come from its own CountSecond calls.
        s.Second = std::chrono::hours(1);
        s.CommandLine = [] { return TOUArrayOfString{"/opt/orva/ORVA-KT", "-post", "Demo Post"}; };
        s.StartProcess = [this](const TOUArrayOfString& argv) {
            events.push_back("start");
            started.push_back(argv);
            return true;
        };
        // Unlike the real kill this one returns, which lets a test look at what the watchdog does
        // afterwards.
        s.KillProcess = [this] { events.push_back("kill"); };
        s.LogFile = logFile;
        return s;
    }

    // Holds starts and kills in one list, so their order can be checked and not just their number.
    std::vector<std::string> events;
    std::vector<TOUArrayOfString> started;
    TOUWatchDogServices saved_;
};

TEST(WatchDogLine, HoldsTheGivenPartsInOrder)
{
    struct Case {
        bool restart;
        std::string name;
        int32_t simMdID;
        int32_t execAddr;
        std::string expected;
    };
    // An empty name and negative numbers are left out, -5 just like -1, while 0 is a real value
    // and is printed. The time is cut to whole seconds; the extra 0.2 s in kMoment keeps rounding
    // of the day fraction from slipping back to second 08.
    const Case cases[] = {
        {false, "", -1, -1, "Kill 2024.09.30 14:05:09"},
        {true, "", -1, -1, "Restart 2024.09.30 14:05:09"},
        {false, "Ławica", -1, -1, "Kill 2024.09.30 14:05:09 processId=Ławica"},
        {false, "Post", 0, -1, "Kill 2024.09.30 14:05:09 processId=Post simMdID=0"},
        {false, "", -1, 14, "Kill 2024.09.30 14:05:09 execAddr=14"},
        {true, "Post", 7, 14, "Restart 2024.09.30 14:05:09 processId=Post simMdID=7 execAddr=14"},
        {false, "Post", -5, 0, "Kill 2024.09.30 14:05:09 processId=Post execAddr=0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WatchDogLogLine(c.restart, kMoment, c.name, c.simMdID, c.execAddr), c.expected) << c.expected;
}

TEST_F(WatchDogTest, FiresOnceWhenTheCountReachesTheLimit)
{
    TempDir dir;
    TOUWatchDogThread dog(Recording(dir / "watchdog.log"));
    dog.LogToFile = true;
    dog.Limit = 3;
    dog.ProcessName = "Demo";
    // Set after the watchdog was constructed and still found in its log line, so the values are
    // not fixed at construction.
    WDSimMdID = 4;
    WDExecAddr = 14;

    dog.CountSecond();
    dog.CountSecond();
    EXPECT_EQ(dog.Seconds(), 2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(fs::exists(dir / "watchdog.log"));

    // The third count equals the limit and fires at once; no further second has to pass.
    dog.CountSecond();
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    EXPECT_EQ(ReadFile(dir / "watchdog.log"), "Kill 2024.09.30 14:05:09 processId=Demo simMdID=4 execAddr=14\r\n");

    // The kill did not end the process: the count runs on and the watchdog
    // stays silent, also after a kick and a new run up to the limit.
    for (int i = 0; i < 3; ++i)
        dog.CountSecond();
    EXPECT_EQ(dog.Seconds(), 6);
    dog.Kick();
    EXPECT_EQ(dog.Seconds(), 0);
    for (int i = 0; i < 3; ++i)
        dog.CountSecond();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(ReadFile(dir / "watchdog.log"), "Kill 2024.09.30 14:05:09 processId=Demo simMdID=4 execAddr=14\r\n");
}

TEST_F(WatchDogTest, KickRestartsTheCount)
{
    TOUWatchDogThread dog(Recording(""));
    dog.Limit = 2;
    // Five seconds are counted in total, well over the limit of 2, but each kick sets the count
    // back from 1 to 0. Only the two unbroken counts after the loop fire.
    for (int round = 0; round < 5; ++round) {
        dog.CountSecond();
        dog.Kick();
    }
    EXPECT_TRUE(events.empty());
    dog.CountSecond();
    dog.CountSecond();
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
}

TEST_F(WatchDogTest, RestartStartsTheOwnCommandLineBeforeTheKill)
{
    TempDir dir;
    TOUWatchDogThread dog(Recording(dir / "watchdog.log"));
    dog.LogToFile = true;
    dog.Restart = true;
    dog.Limit = 1;
    dog.CountSecond();
    // The start has to come first, since nothing after the real kill would run in this process.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "kill"}));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (TOUArrayOfString{"/opt/orva/ORVA-KT", "-post", "Demo Post"}));
    // Restart changes the first word of the line. Nothing follows the time, because the name is
    // empty and both WD numbers are -1.
    EXPECT_EQ(ReadFile(dir / "watchdog.log"), "Restart 2024.09.30 14:05:09\r\n");
}

TEST_F(WatchDogTest, LogFileKeepsItsLinesAndGainsOneOnALineOfItsOwn)
{
    struct Case {
        std::string before;
        std::string after;
    };
    const std::string line = "Kill 2024.09.30 14:05:09\r\n";
    // The new line is appended. Where the old text does not end in a line break, as in "older
    // line", one is added first, so that two entries never share a line.
    const Case cases[] = {
        {"", line},
        {"Kill 2024.09.29 10:00:00\r\n", "Kill 2024.09.29 10:00:00\r\n" + line},
        {"older line", "older line\r\n" + line},
    };
    for (const Case& c : cases) {
        // Each case gets its own directory and its own watchdog, because a watchdog that has fired
        // stays silent.
        TempDir dir;
        if (!c.before.empty())
            std::ofstream(dir / "watchdog.log", std::ios::binary) << c.before;
        TOUWatchDogThread dog(Recording(dir / "watchdog.log"));
        dog.LogToFile = true;
        dog.Limit = 1;
        dog.CountSecond();
        EXPECT_EQ(ReadFile(dir / "watchdog.log"), c.after) << c.before;
    }
}

TEST_F(WatchDogTest, LogFileLiesInTheDataRoot)
{
    TempDir dir;
    // The fixture does not cover GDataDir, so the test saves it and puts it back itself.
    const std::string savedDataDir = GDataDir;
    GDataDir = dir / "";
    // The empty log file name selects watchdog.log in GDataDir.
    TOUWatchDogThread dog(Recording(""));
    dog.LogToFile = true;
    dog.Limit = 1;
    dog.CountSecond();
    GDataDir = savedDataDir;
    EXPECT_EQ(ReadFile(dir / "watchdog.log"), "Kill 2024.09.30 14:05:09\r\n");
}

TEST_F(WatchDogTest, WithoutLogToFileNoFileIsWritten)
{
    TempDir dir;
    TOUWatchDogThread dog(Recording(dir / "watchdog.log"));
    dog.Limit = 1;
    dog.CountSecond();
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(fs::exists(dir / "watchdog.log"));
}

TEST_F(WatchDogTest, LimitOfZeroOrLessNeverFires)
{
    // A bare test for count >= limit would fire here on the first second, so a limit of 0 or less
    // has to be treated as switched off.
    for (int32_t limit : {0, -1}) {
        TOUWatchDogThread dog(Recording(""));
        dog.Limit = limit;
        for (int i = 0; i < 5; ++i)
            dog.CountSecond();
        EXPECT_TRUE(events.empty()) << limit;
    }
}

TEST_F(WatchDogTest, StartKickStopManageOneWatchdog)
{
    // WatchDogStart has no parameter for services and takes them from this global.
    WatchDogServices = Recording("");
    EXPECT_EQ(WatchDogThread(), nullptr);
    WatchDogKick(); // nothing runs: no effect, no failure
    WatchDogStop();

    WatchDogStart(true, false, 20, "First");
    TOUWatchDogThread* dog = WatchDogThread();
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->ProcessName, "First");
    EXPECT_TRUE(dog->LogToFile);
    EXPECT_FALSE(dog->Restart);
    EXPECT_EQ(dog->Limit, 20);

    // While a watchdog runs, a second start changes nothing: the same object stays, with its first
    // settings.
    WatchDogStart(false, true, 5, "Second");
    EXPECT_EQ(WatchDogThread(), dog);
    EXPECT_EQ(dog->ProcessName, "First");

    dog->CountSecond();
    dog->CountSecond();
    WatchDogKick();
    EXPECT_EQ(dog->Seconds(), 0);

    WatchDogStop();
    EXPECT_EQ(WatchDogThread(), nullptr);
    // After a stop a new start takes effect again. The pointer is fetched anew instead of using
    // dog, and TearDown stops this last watchdog.
    WatchDogStart(false, false, 9, "Third");
    ASSERT_NE(WatchDogThread(), nullptr);
    EXPECT_EQ(WatchDogThread()->ProcessName, "Third");
}

TEST(WatchDogPlatform, OwnCommandLineIsThisExecutableAndItsArguments)
{
    const TOUArrayOfString line = WatchDogOwnCommandLine();
    // GetArgvs returns the arguments as they were handed to InitGoogleTest, with the flags that it
    // removes from argv still included, so the lengths can match.
    const std::vector<std::string> argv = ::testing::internal::GetArgvs();
    ASSERT_EQ(line.size(), argv.size());
    // argv[0] may be relative or a symbolic link, while the watchdog reports the resolved path;
    // canonical brings both to the same form.
    EXPECT_EQ(fs::path(line[0]), fs::canonical(argv[0]));
    for (size_t i = 1; i < argv.size(); ++i)
        EXPECT_EQ(line[i], argv[i]);
}

TEST(WatchDogPlatform, StartProcessRefusesAnEmptyVector)
{
    // Neither an empty vector nor an empty first element gives a program to run, so both are
    // refused with false.
    EXPECT_FALSE(WatchDogStartProcess({}));
    EXPECT_FALSE(WatchDogStartProcess({""}));
}

// Runs the watchdog with its real kill in a child process that stops
// responding; the child must die of SIGKILL after writing its line. The child
// counts its seconds every millisecond; an alarm ends it when the watchdog
// fails to, so the test cannot hang.
TEST(WatchDogProcess, KillsAnUnresponsiveProcessAndLogsIt)
{
    TempDir dir;
    const std::string logFile = dir / "watchdog.log";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // If the alarm has to end the child, it dies of SIGALRM, so the check for SIGKILL below
        // fails instead of the test hanging.
        alarm(30);
        WatchDogServices.Second = std::chrono::milliseconds(1);
        WatchDogServices.LogFile = logFile;
        WDSimMdID = 12;
        WDExecAddr = 14;
        WatchDogStart(true, false, 3, "Probe");
        // The child must not leave this branch, or a second copy of the test program would run on
        // and clean up the directory. The loop is there because pause returns after a handled
        // signal.
        for (;;)
            pause();
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    const std::string text = ReadFile(logFile);
    ASSERT_FALSE(text.empty());
    // rfind with position 0 tests for a prefix. This test runs without the fixture's fixed clock,
    // so only the text before and after the time can be compared.
    EXPECT_EQ(text.rfind("Kill ", 0), 0u) << text;
    const std::string tail = " processId=Probe simMdID=12 execAddr=14\r\n";
    // Guards the subtraction below, which would wrap around for a text shorter than the tail.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line only: " << text;
}

// With Restart, the watchdog starts a new process from a fixed argument vector
// before it kills itself. The new instance here is "touch" with one argument
// that a shell would split: the file of exactly that name must appear. A
// supervisor process adopts the orphaned new instance (child subreaper) so
// that every process is waited for without any timing.
TEST(WatchDogProcess, RestartStartsTheNewInstanceWithoutAShell)
{
    TempDir dir;
    const std::string logFile = dir / "watchdog.log";
    const std::string marker = dir / "new instance; touch $(echo x) 'q'";
    const pid_t supervisor = fork();
    ASSERT_GE(supervisor, 0);
    if (supervisor == 0) {
        alarm(30);
        // Has to be set before the child dies, as it decides who inherits the orphan. Without it
        // the new instance would go to another process and waitpid here would not see it.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        const pid_t child = fork();
        if (child < 0)
            _exit(2);
        if (child == 0) {
            // A forked process does not inherit its parent's alarm, so the child sets its own.
            alarm(30);
            WatchDogServices.Second = std::chrono::milliseconds(1);
            WatchDogServices.LogFile = logFile;
            WatchDogServices.CommandLine = [marker] { return TOUArrayOfString{"/usr/bin/touch", marker}; };
            WatchDogStart(true, true, 2, "");
            for (;;)
                pause();
        }
        bool childKilled = false;
        int others = 0;
        bool othersOk = true;
        int status = 0;
        pid_t pid = 0;
        // Collects children in whatever order they end, until waitpid returns -1 because none is
        // left. The killed child hands its orphan over to this process, so the loop waits for the
        // new instance as well.
        while ((pid = waitpid(-1, &status, 0)) > 0) {
            if (pid == child) {
                childKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            } else {
                ++others;
                othersOk = othersOk && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
        }
        // The supervisor is a separate process, so a failed EXPECT in it would not reach the test;
        // the result travels in the exit code. _exit skips exit handlers and the flushing of
        // buffers copied by fork. Code 2 above stands for a failed fork.
        _exit(childKilled && others == 1 && othersOk ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(supervisor, &status, 0), supervisor);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(marker));
    // Nothing else was created: the argument reached touch in one piece.
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(dir / "")) {
        (void)entry;
        ++entries;
    }
    // The two entries are the marker and watchdog.log.
    EXPECT_EQ(entries, 2);
    const std::string text = ReadFile(logFile);
    EXPECT_EQ(text.rfind("Restart ", 0), 0u) << text;
}

} // namespace

}  // namespace watchdog_test
