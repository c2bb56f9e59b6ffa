// The session's windows placed by the post configuration's "okno" lines,
// before the module registration and, for windows that did not exist then,
// after it.

#include "shell/main_window.h"
#include "shell/window_placement.h"

// Gives null both without a terrain object and when that object has no window 0; the caller has to
// test for it.
TPSTEkranOkna* TOknoGlowne::PierwszeOknoPodgladu() const {
    const TPSTOkno* o = FPSTeren ? FPSTeren->Okno(0) : nullptr;
    return o != nullptr ? o->Ekran : nullptr;
}

// SWDR goes before WRJ when both exist. Each also needs its flag, which "swdr=0" or "wrj=0" on the
// "post" line clears.
TORVAForm* TOknoGlowne::FormaRozkladu() {
    if (FSWDR && AutoOknoSWDR) return FWidok.FormaSWDR(*FSWDR);
    if (FWRJ && AutoOknoWRJ) return FWidok.FormaWRJ(*FWRJ);
    return nullptr;
}

// An unknown name and a known name whose module was not created both give null, and the caller
// treats them alike: it goes on to the extra windows.
TORVAForm* TOknoGlowne::FormaModulu(const std::string& Nazwa) {
    // The conversations' switchboard, else the network mode's own.
    if (Nazwa == "slk" && FCentralkaSLK) return FWidok.FormaSLK(*FCentralkaSLK);
    if (Nazwa == "slk" && FCentralkaSLKSieci) return FWidok.FormaSLK(*FCentralkaSLKSieci);
    if (Nazwa == "kte" && FCentralkaKTE) return FWidok.FormaKTE(*FCentralkaKTE);
    if (Nazwa == "rtel" && FRTEL) return FWidok.FormaPaneli(*FRTEL);
    if (Nazwa == "uzkerp" && FUZKERP) return FWidok.FormaPaneli(*FUZKERP);
    if (Nazwa == "uzkerp6" && FUZKERP6) return FWidok.FormaPaneli(*FUZKERP6);
    if (Nazwa == "pkata" && FPKatA) return FWidok.FormaPaneli(*FPKatA);
    if (Nazwa == "uzkrasp" && FUZKRASP) return FWidok.FormaRASP(*FUZKRASP);
    return nullptr;
}

void TOknoGlowne::UstawOkno(TORVAForm& Okno, int32_t X, int32_t Y, int32_t Szer, int32_t Wys,
                            const std::string& Tryb) {
    const TPolozenieOkna p = PolozenieOkna(FWidok.EkranGlowny(), FWidok.ObszarRoboczyEkranu(), X, Y, Szer, Wys, Tryb);
    Okno.SetBounds(p.Granice);
    // The border is only taken away here; a placement that keeps the border leaves the window's
    // present one alone.
    if (!p.BezRamki()) return;
    // This window's border follows its controls' state.
    if (&Okno == FWidok.FormaOknaGlownego()) {
        FKontrolki.BezRamki = true;
        Odswiez();
    } else {
        Okno.SetBorder(false);
    }
}

// The "okno" lines count in the network mode or with the full screen option, and not after a start
// from the panel. The embedding of panels at the end runs in every case.
void TOknoGlowne::UlozOknaPosterunku() {
    // Emptied before the test, so that UlozOknaOdlozone() cannot place windows left over from an
    // earlier call.
    FOknaOdlozone.clear();
    if ((TrybSieciowy || FKontrolki.chkUKonfigPelnyEkran) && !FStartZPanelu) {
        for (const TUstawienieOkna& o : FOkna) {
            // A name whose module is missing is looked for among the extra
            // windows, then waits for the deferred pass.
            if (TMNBazP* pulpit = ModulPulpitu(); o.Nazwa == "pulpit" && pulpit != nullptr) {
                if (o.Skala != 1.0f) pulpit->UstawSkale(o.Skala);
                if (TORVAForm* f = FWidok.FormaPulpitu(*pulpit)) UstawOkno(*f, o.X, o.Y, o.Szer, o.Wys, o.Tryb);
                continue;
            }
            if (o.Nazwa == "pst") {
                TPSTEkranOkna* e = PierwszeOknoPodgladu();
                if (TORVAForm* f = e != nullptr ? FWidok.FormaPodgladu(*e) : nullptr)
                    UstawOkno(*f, o.X, o.Y, o.Szer, o.Wys, o.Tryb);
                // Leaves the entry even when there is no preview form, so "pst" is not put off to
                // the deferred pass, whereas "rozklad" without a form is.
                continue;
            }
            if (TORVAForm* f = o.Nazwa == "rozklad" ? FormaRozkladu() : FormaModulu(o.Nazwa)) {
                UstawOkno(*f, o.X, o.Y, o.Szer, o.Wys, o.Tryb);
                continue;
            }
            if (o.Nazwa == "czas") {
                if (TORVAForm* f = FWidok.FormaOknaGlownego()) {
                    // The window keeps its present size; the width and height written on a "czas"
                    // line are ignored.
                    const TORVAFormBounds g = f->GetBounds();
                    UstawOkno(*f, o.X, o.Y, g.Width, g.Height, o.Tryb);
                }
                continue;
            }
            std::size_t i = 0;
            while (i < FFormy.size() && FFormy[i].Nazwa != o.Nazwa) ++i;
            // Only a name absent from FFormy is deferred. A listed window whose form does not
            // exist is passed over.
            if (i == FFormy.size()) {
                FOknaOdlozone.push_back(o);
            } else if (TORVAForm* f = FWidok.FormaDodatkowa(static_cast<int32_t>(i))) {
                UstawOkno(*f, o.X, o.Y, o.Szer, o.Wys, o.Tryb);
            }
        }
    }
    // The loop above did not run after a start from the panel, so this scale is not mixed with one
    // from an "okno" line.
    if (TMNBazP* pulpit = ModulPulpitu(); FStartZPanelu && pulpit != nullptr) pulpit->UstawSkale(1.5f);
    // Comes after the placing, because a panel set beside a neighbour reads the bounds that the
    // neighbour's form has by now.
    OsadzPanele();
}

// The returned pointer is borrowed; the main window keeps the ownership of the panel.
TPMBaz* TOknoGlowne::PanelOsadzany(const std::string& Rodzaj) const {
    if (Rodzaj == "uzkerp") return FUZKERP.get();
    if (Rodzaj == "uzkerp6") return FUZKERP6.get();
    if (Rodzaj == "pkata") return FPKatA.get();
    return nullptr;
}

void TOknoGlowne::OsadzPanele() {
    for (const TOsadzenie& e : FOsadzenia) {
        TPMBaz* panel = PanelOsadzany(e.Rodzaj);
        std::size_t i = 0;
        while (i < FFormy.size() && FFormy[i].Nazwa != e.Okno) ++i;
        if (panel == nullptr || i == FFormy.size()) continue;
        TORVAFormBounds g;
        panel->ObliczRozmiar(e.Indeks, g.Width, g.Height);
        TPMBaz* sasiad = PanelOsadzany(e.Sasiad);
        if (TORVAForm* f = sasiad != nullptr ? FWidok.FormaPaneli(*sasiad) : nullptr) {
            const TORVAFormBounds s = f->GetBounds();
            // With a neighbour at Left 100 and Width 300, "P" puts the panel at Left 400, and "D"
            // puts it below in the same way. The other coordinate keeps its default.
            if (e.Pozycja == "P") g.Left = s.Left + s.Width;
            if (e.Pozycja == "D") g.Top = s.Top + s.Height;
        }
        FWidok.OsadzPanel(*panel, static_cast<int32_t>(i), g);
    }
}

// A window that still cannot be found is passed over. The list is not emptied, so a further call
// places the same windows again.
void TOknoGlowne::UlozOknaOdlozone() {
    if (!FMenedzerOkien) return;
    for (const TUstawienieOkna& o : FOknaOdlozone) {
        TORVAForm* f = nullptr;
        if (FMenedzerOkien->FindForm(o.Nazwa, f) && f != nullptr) UstawOkno(*f, o.X, o.Y, o.Szer, o.Wys, o.Tryb);
    }
}
