// The level crossings in the session: the crossing list on the station
// model with the crossing systems of the post configuration's "ssp" lines,
// joined to the desk.

#include <initializer_list>

#include "core/globals.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "shell/main_window.h"

// Has to run before the other methods here: DodajPrzejazdy and PodlaczListePrzejazdow do nothing
// without the list, and UtworzPanelePrzejazdow hands its bare pointer to the panels.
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
        // The count is tested first, so a line without fields never reaches Str(0). The keyword is
        // compared in lower case, so "SSP" and "ssp" are the same entry.
        if (r.Count() < 1 || LowerCasePL(r.Str(0)) != "ssp") continue;
        // A fresh configuration for each line, so no value carries over from the entry before; a
        // line that CzytajWpisSSP refuses adds no crossing system.
        TLSSPKonfiguracja k;
        if (CzytajWpisSSP(r, k)) FLSSP->DodajSSP(k);
    }
}

// Builds a panel at the first line with its keyword and passes that line and each later one to the
// same object: three "uzkerp" lines give one FUZKERP and three DodajLinie calls. A keyword that
// does not occur leaves its pointer null, which is why the code after the loop tests each one.
void TOknoGlowne::UtworzPanelePrzejazdow() {
    TORVATextFileLineReader r;
    r.RaiseOutOfRangeException = false;
    const TColor kolor = FWidok.KolorPowierzchniPrzyciskow();
    for (const std::string& linia : FWpisyUrzadzen) {
        r.SplitLine(linia);
        if (r.Count() < 1) continue;
        const std::string slowo = LowerCasePL(r.Str(0));
        if (slowo == "uzkerp") {
            if (!FUZKERP) {
                FUZKERP = std::make_unique<TUZKERP>();
                FUZKERP->UstawFolder("app", 2.0f);
                FUZKERP->PodlaczLSSP(FLSSP.get());
                FUZKERP->Kolor = kolor;
            }
            FUZKERP->DodajLinie(r);
        } else if (slowo == "uzkerp6") {
            if (!FUZKERP6) {
                FUZKERP6 = std::make_unique<TUZKERP6>();
                FUZKERP6->UstawFolder("app", 2.0f);
                FUZKERP6->PodlaczLSSP(FLSSP.get());
                FUZKERP6->Kolor = kolor;
            }
            FUZKERP6->DodajLinie(r);
        } else if (slowo == "uzkrasp") {
            if (!FUZKRASP) {
                FUZKRASP = std::make_unique<TUZKRASP>();
                FUZKRASP->UstawFolder("app");
                FUZKRASP->PodlaczLSSP(FLSSP.get(), true);
            }
            FUZKRASP->DodajLinie(r);
        } else if (slowo == "pkata") {
            if (!FPKatA) {
                FPKatA = std::make_unique<TPKatA>();
                FPKatA->UstawFolder("app", 2.0f);
                FPKatA->Kolor = kolor;
                FPKatA->UstawUklad(16, 16, 16, 16, 0, -1);
                // Its commands work the field interface's crossings.
                if (FIntfUZ != nullptr) {
                    // Joined only while the panel is being created, so FIntfUZ must be set before
                    // this method runs; a later one would not get the panel's commands.
                    FPKatA->OnSterSD = [this](TPKatA*, int32_t n, bool on) { sPKatASterSD(n, on); };
                    FPKatA->OnSterRg = [this](TPKatA*, int32_t n, bool zmk, bool otw, bool rgl, bool rgp) {
                        sPKatASterRg(n, zmk, otw, rgl, rgp);
                    };
                }
            }
            FPKatA->DodajLinie(r);
        }
    }
    // The terminals and the remote panel show the date.
    if (FUZKERP6) FUZKERP6->UstawDate(GSimDay);
    if (FUZKRASP) FUZKRASP->UstawDate(GSimDay);
    // The panels are complete by now; a start from the panel only leaves their windows unshown.
    if (FStartZPanelu) return;
    // The element type is spelled out because the three pointers are of different classes and meet
    // only in TPMBaz. FUZKRASP is shown separately, as its window comes from FormaRASP.
    for (TPMBaz* p : std::initializer_list<TPMBaz*>{FUZKERP.get(), FUZKERP6.get(), FPKatA.get()}) {
        if (TORVAForm* f = p != nullptr ? FWidok.FormaPaneli(*p) : nullptr) f->Show();
    }
    if (TORVAForm* f = FUZKRASP ? FWidok.FormaRASP(*FUZKRASP) : nullptr) f->Show();
}

// Joins only the desk modules that exist at the time of the call, so FMNEG and FStanowisko have to
// be created first.
void TOknoGlowne::PodlaczListePrzejazdow() {
    if (!FLSSP) return;
    if (FMNEG) FMNEG->PodlaczLSSP(FLSSP.get());
    if (FStanowisko) FStanowisko->Baza().PodlaczLSSP(FLSSP.get());
}
