// A saved state's file written on a worker thread: the step hands the bytes
// over and goes on while the temporary file is written, flushed to the disk
// and renamed over the old one.

#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/stream.h"

class TZapisWTle {
public:
    TZapisWTle() = default;
    // Waits for the pending write.
    ~TZapisWTle();
    TZapisWTle(const TZapisWTle&) = delete;
    TZapisWTle& operator=(const TZapisWTle&) = delete;

    // Starts writing Dane to Plik, replacing it whole; a pending write is
    // waited for first, so no two writes run at once.
    void Zapisz(TMemoryStream Dane, const std::string& Plik);
    // Waits for the pending write, if any; its error is kept for Bledy.
    void Czekaj();
    // The errors of the finished writes, each once; a write still running
    // is not waited for.
    std::vector<std::string> Bledy();

private:
    void Dolacz();

    std::thread FWatek;
    std::atomic<bool> FGotowe{false};
    // Written by the worker only while it runs, read after the join.
    std::string FBladWatku;
    std::vector<std::string> FBledy;
};
