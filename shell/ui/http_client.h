#pragma once
// The program's two requests to the download server: a short text (the
// version file) and a file (the update archive). Each is one GET that gives
// up after a time-out; addresses other than HTTPS are refused, except plain
// HTTP to this machine (127.0.0.1, ::1, localhost), which the tests use.
//
// Both block the calling (user-interface) thread in a local event loop until
// the answer is complete or the time-out passes.

#include <cstdint>
#include <string>

struct THttpUstawienia {
    int32_t LimitCzasuMs = 15000;
    // A text longer than this is no answer.
    int64_t MaxTekst = 65536;
    // A file longer than this is not stored.
    int64_t MaxPlik = int64_t{1} << 30;
};

// True when the address may be asked: HTTPS, or HTTP to this machine.
bool HttpAdresDozwolony(const std::string& Url);

// The whole body of a successful answer (status 200) in Tekst.
bool HttpPobierzTekst(const std::string& Url, std::string& Tekst, const THttpUstawienia& U = {});

// The body of a successful answer written to a temporary file beside Plik
// and renamed to Plik only when it came whole; otherwise Plik is left as
// it was and no temporary file stays.
bool HttpPobierzPlik(const std::string& Url, const std::string& Plik, const THttpUstawienia& U = {});
