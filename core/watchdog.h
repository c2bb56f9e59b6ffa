#pragma once
// Watchdog: a thread of its own counts seconds; the main window resets the
// count on a timer. When the count reaches the limit, the watchdog appends one
// line to "watchdog.log", optionally starts a new instance of the program with
// the same command line, and kills its own process. At most one runs.
//
// The checkpoint variables tell which simulation module and which phase of the
// step were running when the count ran out; the module manager and the step
// handler store them without locking, so they are atomics.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "core/types.h"

// NrID of the simulation module whose step is running; -1 when none.
extern std::atomic<int32_t> WDSimMdID;
// Phase marker of the running code; -1 when unset.
extern std::atomic<int32_t> WDExecAddr;

// Platform services of the watchdog. WatchDogStart copies the program-wide
// set (WatchDogServices) into the thread it creates; tests replace members.
struct TOUWatchDogServices {
    // The pause between two counts.
    std::chrono::milliseconds Second{1000};
    // The program's executable followed by its command-line parameters 1 to
    // the last.
    std::function<TOUArrayOfString()> CommandLine;
    // Starts a process from an argument vector whose element 0 is the
    // executable (no shell, no inherited files beyond the standard three, no
    // waiting); true when it was started.
    std::function<bool(const TOUArrayOfString&)> StartProcess;
    // Ends the own process.
    std::function<void()> KillProcess;
    // The file the line is appended to; empty: "watchdog.log" in the data
    // root (GDataDir).
    std::string LogFile;
};

// The services that WatchDogStart gives the watchdog; the defaults are the
// platform's (/proc/self, fork and execv, kill(getpid(), SIGKILL)). The time
// in the line is the wall clock of Now().
extern TOUWatchDogServices WatchDogServices;

// The platform's defaults of the services above.
TOUArrayOfString WatchDogOwnCommandLine();
bool WatchDogStartProcess(const TOUArrayOfString& Argv);
void WatchDogKillOwnProcess();

// The line appended to "watchdog.log": "Restart" or "Kill", the date
// "rrrr.mm.dd" and the time "hh:mm:ss" of DateTime, then " processId=" with the
// name when it is not empty, " simMdID=" and " execAddr=" with the checkpoint
// values when they are 0 or more.
std::string WatchDogLogLine(bool Restart, double DateTime, const std::string& ProcessName, int32_t SimMdID,
                            int32_t ExecAddr);

class TOUWatchDogThread {
public:
    explicit TOUWatchDogThread(TOUWatchDogServices Services);
    ~TOUWatchDogThread();
    TOUWatchDogThread(const TOUWatchDogThread&) = delete;
    TOUWatchDogThread& operator=(const TOUWatchDogThread&) = delete;

    // Identity written into the line (the post's name).
    std::string ProcessName;
    // Write the line to the log file.
    bool LogToFile = false;
    // Start a new instance before killing this one.
    bool Restart = false;
    // Seconds without a kick after which the process is killed.
    int32_t Limit = 0;

    // Starts the counting thread; the fields above must be set before.
    void Start();
    // Asks the thread to end and waits for it; returns at once when the
    // thread is waiting between counts.
    void Stop();
    // Seconds counted since the last kick.
    int32_t Seconds() const;
    // The count starts again from 0.
    void Kick();
    // One counted second: the count goes up by one; when it reaches Limit the
    // watchdog fires. It fires once in its life: when the kill does not end
    // the process, it stays silent from then on.
    void CountSecond();

private:
    void Run();
    void Fire();

    TOUWatchDogServices services_;
    mutable std::mutex secondsLock_;
    int32_t seconds_ = 0;
    bool fired_ = false;
    std::mutex waitLock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

// Nothing when a watchdog runs; otherwise creates one with a count of 0 from
// WatchDogServices and starts it.
void WatchDogStart(bool LogToFile, bool Restart, int32_t Limit, const std::string& ProcessName);
// When a watchdog runs: its count becomes 0.
void WatchDogKick();
// When a watchdog runs: ends its thread and frees it.
void WatchDogStop();
// The running watchdog, or nullptr.
TOUWatchDogThread* WatchDogThread();
