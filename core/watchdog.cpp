/*
 * A background thread wakes once per services_.Second and raises a counter; when the counter
 * equals Limit it logs a line, optionally launches a copy of the program and kills the process.
 * Kick, called from elsewhere, sets the counter back to 0 and so postpones this. One mutex guards
 * the count and another the stop flag with its condition variable, so a kick does not wait on the
 * sleeping thread. WatchDogStart builds the single instance from WatchDogServices and keeps it in
 * gWatchDog. That pointer has no lock, so the free functions belong on one thread.
 */
#include "core/watchdog.h"

#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

#include "core/globals.h"
#include "core/utils.h"

std::atomic<int32_t> WDSimMdID{-1};
std::atomic<int32_t> WDExecAddr{-1};

TOUArrayOfString WatchDogOwnCommandLine()
{
    TOUArrayOfString result;
    std::error_code ec;
    // The link gives the executable's full path however the program was called. When it cannot be
    // read the result stays empty, which WatchDogStartProcess refuses.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return result;
    result.push_back(exe.string());
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // NUL-terminated arguments; the first is the program's own name.
    size_t start = 0;
    bool first = true;
    while (start < all.size()) {
        // Empty arguments survive: the bytes "app", NUL, "-x", NUL, NUL yield "-x" and an empty
        // string after the executable.
        size_t end = all.find('\0', start);
        if (end == std::string::npos)
            end = all.size();
        if (!first)
            result.push_back(all.substr(start, end - start));
        first = false;
        start = end + 1;
    }
    return result;
}

bool WatchDogStartProcess(const TOUArrayOfString& Argv)
{
    if (Argv.empty() || Argv[0].empty())
        return false;
    // Everything the child needs is prepared before the fork: between fork and
    // exec only async-signal-safe calls are allowed.
    std::vector<std::string> copies(Argv.begin(), Argv.end());
    // The pointers lead into the strings of copies, which must stay unchanged until execv; the
    // closing null marks the end of the vector.
    std::vector<char*> argv;
    argv.reserve(copies.size() + 1);
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // The signal mask survives fork and exec, so it is emptied here; otherwise signals blocked
        // in the calling thread would stay blocked in the new program.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // Only the standard input, output and error pass to the new process.
        syscall(SYS_close_range, 3U, ~0U, 0U);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffers copied from the
        // parent, which has already reported success for the fork alone.
        _exit(127);
    }
    return true;
}

void WatchDogKillOwnProcess()
{
    kill(getpid(), SIGKILL);
}

TOUWatchDogServices WatchDogServices{
    std::chrono::milliseconds(1000), WatchDogOwnCommandLine, WatchDogStartProcess,
    WatchDogKillOwnProcess, std::string()};

std::string WatchDogLogLine(bool Restart, double DateTime, const std::string& ProcessName, int32_t SimMdID,
                            int32_t ExecAddr)
{
    std::string line = Restart ? "Restart" : "Kill";
    line += " " + FormatDatePL("rrrr.mm.dd", DateTime);
    line += " " + TimeToHMS(DateTime);
    if (!ProcessName.empty())
        line += " processId=" + ProcessName;
    // Zero is a real value and is printed; name "A", module 3 and phase -1 end the line with "
    // processId=A simMdID=3".
    if (SimMdID >= 0)
        line += " simMdID=" + std::to_string(SimMdID);
    if (ExecAddr >= 0)
        line += " execAddr=" + std::to_string(ExecAddr);
    return line;
}

namespace {

// Adds the line at the end of the file, on a line of its own.
void AppendLogLine(const std::string& fileName, const std::string& line)
{
    std::string text;
    {
        // Opening at the end makes tellg the file size. A missing or empty file needs no leading
        // line break, and the append below creates a missing one.
        std::ifstream in(fileName, std::ios::binary | std::ios::ate);
        if (in) {
            const std::streamoff size = in.tellg();
            if (size > 0) {
                in.seekg(-1, std::ios::end);
                char last = '\n';
                in.get(last);
                if (last != '\n')
                    text = "\r\n";
            }
        }
    }
    text += line + "\r\n";
    std::ofstream out(fileName, std::ios::binary | std::ios::app);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::unique_ptr<TOUWatchDogThread> gWatchDog;

} // namespace

TOUWatchDogThread::TOUWatchDogThread(TOUWatchDogServices Services) : services_(std::move(Services)) {}

TOUWatchDogThread::~TOUWatchDogThread()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    Stop();
}

void TOUWatchDogThread::Start()
{
    if (thread_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(waitLock_);
        // Cleared so that the object can be started again after Stop; seconds_ and fired_ keep
        // their values.
        stopping_ = false;
    }
    thread_ = std::thread([this] { Run(); });
}

void TOUWatchDogThread::Stop()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(waitLock_);
        // Set under the lock so that the thread cannot test the flag, miss the notification and
        // sleep on.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

int32_t TOUWatchDogThread::Seconds() const
{
    std::lock_guard<std::mutex> lock(secondsLock_);
    return seconds_;
}

void TOUWatchDogThread::Kick()
{
    std::lock_guard<std::mutex> lock(secondsLock_);
    seconds_ = 0;
}

void TOUWatchDogThread::CountSecond()
{
    int32_t count = 0;
    {
        std::lock_guard<std::mutex> lock(secondsLock_);
        if (seconds_ < INT32_MAX)
            ++seconds_;
        count = seconds_;
    }
    // With Limit 3 the third count without a kick fires; a Limit of 0 or less never does, as count
    // is at least 1 here. Fire runs outside secondsLock_, so Kick and Seconds do not wait for it.
    if (count == Limit && !fired_) {
        fired_ = true;
        Fire();
    }
}

void TOUWatchDogThread::Run()
{
    std::unique_lock<std::mutex> lock(waitLock_);
    while (!stopping_) {
        if (wake_.wait_for(lock, services_.Second, [this] { return stopping_; }))
            break;
        // Released while counting, so that Stop can set the flag even while Fire is busy.
        lock.unlock();
        CountSecond();
        lock.lock();
    }
}

void TOUWatchDogThread::Fire()
{
    // An exception must not leave the thread (it would end the program
    // without the kill); each duty is tried on its own.
    if (LogToFile) {
        try {
            const double now = Now();
            // No separator is inserted, so GDataDir has to end with one.
            const std::string file = services_.LogFile.empty() ? GDataDir + "watchdog.log" : services_.LogFile;
            AppendLogLine(file, WatchDogLogLine(Restart, now, ProcessName, WDSimMdID.load(), WDExecAddr.load()));
        } catch (...) {
        }
    }
    if (Restart && services_.CommandLine && services_.StartProcess) {
        try {
            services_.StartProcess(services_.CommandLine());
        } catch (...) {
        }
    }
    // Last of the three duties, because nothing after a successful kill would run.
    if (services_.KillProcess)
        services_.KillProcess();
}

void WatchDogStart(bool LogToFile, bool Restart, int32_t Limit, const std::string& ProcessName)
{
    if (gWatchDog)
        return;
    auto dog = std::make_unique<TOUWatchDogThread>(WatchDogServices);
    dog->LogToFile = LogToFile;
    dog->Restart = Restart;
    dog->Limit = Limit;
    dog->ProcessName = ProcessName;
    dog->Start();
    // Stored only after Start has returned, so a thread that cannot be created leaves gWatchDog
    // empty.
    gWatchDog = std::move(dog);
}

void WatchDogKick()
{
    if (gWatchDog)
        gWatchDog->Kick();
}

void WatchDogStop()
{
    if (!gWatchDog)
        return;
    gWatchDog->Stop();
    gWatchDog.reset();
}

TOUWatchDogThread* WatchDogThread()
{
    return gWatchDog.get();
}
