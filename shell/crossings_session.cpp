// The level crossings in the session: the crossing list on the station
// model with the crossing systems of the post configuration's "ssp" lines,
// joined to the desk.

#include "core/text_file.h"
#include "core/text_pl.h"
#include "shell/main_window.h"

void TOknoGlowne::UtworzListePrzejazdow() {
    FLSSP = std::make_unique<TLSSP>();
    FLSSP->PodlaczSRK(FSRK.get());
}

void TOknoGlowne::DodajPrzejazdy() {
    if (!FLSSP) return;
    TORVATextFileLineReader r;
    r.RaiseOutOfRangeException = false;
    for (const std::string& linia : FWpisyUrzadzen) {
        r.SplitLine(linia);
        if (r.Count() < 1 || LowerCasePL(r.Str(0)) != "ssp") continue;
        TLSSPKonfiguracja k;
        if (CzytajWpisSSP(r, k)) FLSSP->DodajSSP(k);
    }
}

void TOknoGlowne::PodlaczListePrzejazdow() {
    if (!FLSSP) return;
    if (FMNEG) FMNEG->PodlaczLSSP(FLSSP.get());
    if (FStanowisko) FStanowisko->Baza().PodlaczLSSP(FLSSP.get());
}
