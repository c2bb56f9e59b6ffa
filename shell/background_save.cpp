/*
 * Runs a file write on one worker thread at a time and passes its error back to the owner. The
 * worker leaves its error text in FBladWatku and sets FGotowe last; Dolacz then joins it and moves
 * the text to FBledy, which Bledy hands out and empties. Joining before touching FBladWatku is
 * what lets both threads use that string without a lock.
 */
#include "shell/background_save.h"

#include <exception>
#include <utility>

TZapisWTle::~TZapisWTle() { Czekaj(); }

void TZapisWTle::Zapisz(TMemoryStream Dane, const std::string& Plik) {
    Czekaj();
    FGotowe = false;
    FBladWatku.clear();
    FWatek = std::thread([this, dane = std::move(Dane), plik = Plik] {
        try {
            dane.SaveToFileReplacing(plik);
        } catch (const std::exception& e) {
            FBladWatku = e.what();
        } catch (...) {
            FBladWatku = "Nie można zapisać pliku " + plik;
        }
        FGotowe.store(true, std::memory_order_release);
    });
}

void TZapisWTle::Dolacz() {
    FWatek.join();
    if (!FBladWatku.empty()) FBledy.push_back(std::move(FBladWatku));
    FBladWatku.clear();
}

void TZapisWTle::Czekaj() {
    if (FWatek.joinable()) Dolacz();
}

std::vector<std::string> TZapisWTle::Bledy() {
    // The flag means the worker has nothing left to do but return, so this join does not wait for
    // the disk.
    if (FWatek.joinable() && FGotowe.load(std::memory_order_acquire)) Dolacz();
    return std::exchange(FBledy, {});
}
