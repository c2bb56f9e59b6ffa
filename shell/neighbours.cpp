// The neighbour lines in the session: TLPost linked to the session's
// modules and given the post file's neighbour lines, a console page for
// every neighbour, and the arrivals from the neighbouring stations' tracks
// in the situation view's placing dialog.

#include "core/globals.h"
#include "shell/main_window.h"

void TOknoGlowne::UtworzLinieSasiednie() {
    FLPost = std::make_unique<TLPost>();
    FWidok.UstawPytaniaLP(*FLPost);
    FLPost->Polacz(FPostOpis, FNazwaD, FNazwaM, FPost, FNazwaUz, FNazwiska, GSimDay, 120, 15, FSRK.get(), FLBL.get(),
                   FMLTR.get(), FMRJ.get(), FLSSP.get(), FPojazdy.get());
    for (const std::string& w : FWpisyPost) FLPost->WczytajWpis(w);
    TLPost& lp = *FLPost;
    // A station's page under its second name and under its name: a line
    // block of the same name keeps its page (the draw request asks the line
    // blocks first).
    if (FKonsola) {
        for (int32_t n = 0; n < lp.LiczbaPostR(); ++n) {
            FKonsola->AddStateModule(lp.Nazwa2PostR(n));
            FKonsola->AddStateModule(lp.NazwaPostR(n));
        }
        for (int32_t n = 0; n < lp.LiczbaPostD(); ++n) FKonsola->AddStateModule(lp.PostyD()[n].Nazwa);
    }
    for (int32_t n = 0; n < lp.LiczbaPostR(); ++n) {
        for (int32_t k = 0; k < lp.LiczbaTorowPostR(n); ++k) {
            FPSTeren->DodajKierunek("", lp.NazwaPostR(n), lp.Nazwa2PostR(n), lp.TorPostR(n, k), lp.Tor2PostR(n, k),
                                    lp.PostRKierSU(n), lp.PostRKierUS(n), true, lp.ElektrToru(n, k),
                                    lp.TorKierZasadSU(n, k), lp.TorKierZasadUS(n, k));
        }
    }
}
