#pragma once
// Opening a document, a web address or a mail address with the system's
// default handler. The program's own code calls OpenWithDefaultHandler; the
// handler itself can be replaced (tests record what would be opened).
//
// The default handler starts "xdg-open" with the target as its one argument,
// without a shell in between, and does not wait for it.

#include <functional>
#include <string>

// True when the target was handed to the handler.
using TOUOpenHandler = std::function<bool(const std::string& Target)>;

// Replaces the handler; an empty function restores the system's.
void SetOpenHandler(TOUOpenHandler Handler);
// An empty target, or one that begins with "-" (it would read as an option),
// is refused with false.
bool OpenWithDefaultHandler(const std::string& Target);
