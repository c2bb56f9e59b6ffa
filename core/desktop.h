#pragma once
// Opening a document, a web address or a mail address with the system's
// default handler. The program's own code calls OpenWithDefaultHandler; the
// handler itself can be replaced (tests record what would be opened).
//
// The default handler starts the opener "xdg-open" with the target as its
// one argument, without a shell in between, and does not wait for it: on a
// desktop without an environment of its own the opener runs the viewer and
// returns only when the viewer is closed. The openers that ended without
// having opened their target are taken later with TakeOpenFailures.
// User-interface thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// True when the target was handed to the handler.
using TOUOpenHandler = std::function<bool(const std::string& Target)>;

// Replaces the handler; an empty function restores the system's.
void SetOpenHandler(TOUOpenHandler Handler);
// An empty target, or one that begins with "-" (it would read as an option),
// is refused with false. The system's handler answers false when its opener
// cannot be started (none installed).
bool OpenWithDefaultHandler(const std::string& Target);

// An opener that ended with another exit status than 0: its target, and its
// exit code (-1 when a signal ended it). xdg-open ends with 3 when nothing on
// the system opens a target of that kind.
struct TOUOpenFailure {
    std::string Target;
    int32_t ExitCode = 0;
    bool operator==(const TOUOpenFailure&) const = default;
};
// Collects the openers that have ended since the last call, without waiting
// for the others, and returns those that failed, in the order they were
// started.
std::vector<TOUOpenFailure> TakeOpenFailures();
// Waits until every opener started so far has ended; their results stay for
// TakeOpenFailures.
void WaitForOpeners();
// The program the system's handler starts ("xdg-open"; an empty text
// restores it).
void SetOpenProgram(const std::string& Program);
