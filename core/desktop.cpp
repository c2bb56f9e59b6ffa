#include "core/desktop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <utility>

extern char** environ;

namespace {

TOUOpenHandler& Handler() {
    static TOUOpenHandler handler;
    return handler;
}

// Starts "xdg-open Target" in a process of its own, which ends itself; the
// intermediate child is reaped at once so no zombie stays.
bool XdgOpen(const std::string& Target) {
    std::string program = "xdg-open";
    std::string target = Target;
    char* argv[] = {program.data(), target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
    // xdg-open hands the target over and returns quickly.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void SetOpenHandler(TOUOpenHandler NewHandler) { Handler() = std::move(NewHandler); }

bool OpenWithDefaultHandler(const std::string& Target) {
    if (Target.empty() || Target[0] == '-') return false;
    return Handler() ? Handler()(Target) : XdgOpen(Target);
}
