#include "core/desktop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <utility>

extern char** environ;

namespace {

constexpr const char* kOpener = "xdg-open";

TOUOpenHandler& Handler() {
    static TOUOpenHandler handler;
    return handler;
}

std::string& Program() {
    static std::string program = kOpener;
    return program;
}

// An opener started and not yet collected; Ended once it was reaped.
struct TOpener {
    pid_t Pid = 0;
    std::string Target;
    bool Ended = false;
    int Status = 0;
};

std::vector<TOpener>& Openers() {
    static std::vector<TOpener> openers;
    return openers;
}

// Reaps the opener when it has ended (with Wait, waits for it).
void Reap(TOpener& o, bool Wait) {
    if (o.Ended) return;
    int status = 0;
    pid_t r = 0;
    do {
        r = waitpid(o.Pid, &status, Wait ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == o.Pid) {
        o.Ended = true;
        o.Status = status;
    } else if (r < 0) {
        // Reaped elsewhere or never ours: nothing is known of it.
        o.Ended = true;
        o.Status = 0;
    }
}

// Starts the opener with the target as its one argument. It gets none of
// the program's open files and connections beyond the standard three.
bool SystemOpen(const std::string& Target) {
    std::string program = Program();
    std::string target = Target;
    char* argv[] = {program.data(), target.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    const int r = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (r != 0) return false;
    Openers().push_back({pid, Target, false, 0});
    return true;
}

}  // namespace

void SetOpenHandler(TOUOpenHandler NewHandler) { Handler() = std::move(NewHandler); }

void SetOpenProgram(const std::string& NewProgram) { Program() = NewProgram.empty() ? kOpener : NewProgram; }

bool OpenWithDefaultHandler(const std::string& Target) {
    if (Target.empty() || Target[0] == '-') return false;
    return Handler() ? Handler()(Target) : SystemOpen(Target);
}

std::vector<TOUOpenFailure> TakeOpenFailures() {
    std::vector<TOUOpenFailure> failures;
    std::vector<TOpener> running;
    for (TOpener& o : Openers()) {
        Reap(o, false);
        if (!o.Ended) {
            running.push_back(std::move(o));
            continue;
        }
        if (WIFEXITED(o.Status) && WEXITSTATUS(o.Status) == 0) continue;
        failures.push_back({o.Target, WIFEXITED(o.Status) ? WEXITSTATUS(o.Status) : -1});
    }
    Openers() = std::move(running);
    return failures;
}

void WaitForOpeners() {
    for (TOpener& o : Openers()) Reap(o, true);
}
