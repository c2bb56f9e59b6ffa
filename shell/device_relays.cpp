// Handlers that join modules which do not know each other: the network
// switchboard's lines to the server and the voice link, the category-A
// crossing panel and the field interface in both directions, the "urg"
// inputs of the panel from the desk's interlocking, a consist placed on the
// situation view to the workstation's train-number fields, and the
// console's command that frees every window's frame.

#include "core/utils.h"
#include "desks/workstation/baza_eb.h"
#include "desks/workstation/c900.h"
#include "shell/komunikat.h"
#include "shell/main_window.h"

namespace {

// A line state as the server takes it (kind 81): the line and the state.
TOUArrayOfByte KomunikatLinii(int32_t n, uint8_t Stan) { return TKomunikat(81).Liczba(n).Bajt(Stan).Dane(); }

}  // namespace

void TOknoGlowne::sCentralkaSLKPolaczenie(int32_t n, bool pol) {
    // A negative line is the release of every line: nothing to tell the
    // server, but the voice link hangs up all the same.
    if (n >= 0) WyslijKomunikat(KomunikatLinii(n, pol ? 0 : 1));
    if (!pol && FPJTel) FPJTel->WRozl();
}

void TOknoGlowne::sCentralkaSLKWywolanie(int32_t n, bool wyw) { WyslijKomunikat(KomunikatLinii(n, wyw ? 2 : 3)); }

void TOknoGlowne::sPKatASterSD(int32_t n, bool on) {
    if (FIntfUZ == nullptr || !FPKatA) return;
    const int32_t p = FIntfUZ->PrzejZnajdz(FPKatA->PrzejNazwa(n));
    if (p >= 0) FIntfUZ->SterujSD(p, on);
}

void TOknoGlowne::sPKatASterRg(int32_t n, bool zmk, bool otw, bool rgl, bool rgp) {
    if (FIntfUZ == nullptr || !FPKatA) return;
    const int32_t p = FIntfUZ->PrzejZnajdz(FPKatA->PrzejNazwa(n));
    if (p >= 0) FIntfUZ->SterujRogatkami(p, zmk, otw, rgl, rgp);
}

void TOknoGlowne::sIntfUZPrzejKnRg(int32_t n, bool zl, bool zp, bool ol, bool op) {
    if (FIntfUZ == nullptr || !FPKatA) return;
    const int32_t p = FPKatA->PrzejZnajdz(FIntfUZ->PrzejNazwa(n));
    FPKatA->PokazRogatkiL(p, zl, ol, -1);
    FPKatA->PokazRogatkiP(p, zp, op, -1);
}

void TOknoGlowne::sPSTerenUstawiono(const std::string& nazwa, const std::string& sygn, const std::string& tor) {
    // Only a train number (a whole number) names a train-number field's
    // entry.
    if (!IsInteger(nazwa) || !FStanowisko) return;
    TMNBazG& b = FStanowisko->Baza();
    if (auto* eb = dynamic_cast<TMNBazEB*>(&b)) {
        if (!sygn.empty()) {
            eb->NumerPociaguSygn(nazwa, sygn);
        } else if (!tor.empty()) {
            eb->NumerPociaguTor(nazwa, tor);
        }
    } else if (auto* c900 = dynamic_cast<TMNC900*>(&b)) {
        if (!sygn.empty()) {
            c900->NumerPociaguSygn(nazwa, sygn);
        } else if (!tor.empty()) {
            c900->NumerPociaguTor(nazwa, tor);
        }
    }
}

void TOknoGlowne::WejsciaPKatA() {
    if (UrgPrzej.empty() || !FPKatA) return;
    TMZG* m = FMNET ? nullptr : MZGPulpitu();
    for (std::size_t i = 0; i < UrgPrzej.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        // The table interlocking's output; the route interlocking's
        // crossing is held by a locked route over it.
        bool urg = false;
        std::string nazwa;
        if (FMNET) {
            urg = FMNET->GetMZT().FWyjPrzej(n);
            nazwa = FMNET->GetMZT().FNazwaPrzej(n);
        } else if (m != nullptr) {
            urg = m->FStanPrzej(n).Utw;
            nazwa = m->FNazwaPrzej(n);
        }
        if (urg == (UrgPrzej[i] != 0)) continue;
        UrgPrzej[i] = urg ? 1 : 0;
        FPKatA->UstawUrg(FPKatA->PrzejZnajdz(nazwa), urg);
    }
}

void TOknoGlowne::OdblokujRamki() {
    FKontrolki.BezRamki = false;
    Odswiez();
    std::vector<TORVAForm*> okna;
    const auto dodaj = [&okna](TORVAForm* f) {
        if (f != nullptr) okna.push_back(f);
    };
    for (int32_t i = 0; FPSTeren && i < FPSTeren->LiczbaOkien(); ++i) {
        if (TPSTEkranOkna* e = FPSTeren->Okno(i)->Ekran) dodaj(FWidok.FormaPodgladu(*e));
    }
    if (TrybSieciowy) {
        if (FCentralkaSLKSieci) dodaj(FWidok.FormaCentralki(*FCentralkaSLKSieci));
        if (FCentralkaSLK) dodaj(FWidok.FormaCentralki(*FCentralkaSLK));
    }
    if (FStanowisko) {
        for (TORVAForm* f : FStanowisko->Formy()) dodaj(f);
    }
    if (TMNBazP* p = ModulPulpitu()) dodaj(FWidok.FormaPulpitu(*p));
    if (FSWDR) dodaj(FWidok.FormaSWDR(*FSWDR));
    if (FWRJ) dodaj(FWidok.FormaWRJ(*FWRJ));
    for (TPMBaz* p : {static_cast<TPMBaz*>(FUZKERP.get()), static_cast<TPMBaz*>(FUZKERP6.get()),
                      static_cast<TPMBaz*>(FPKatA.get()), static_cast<TPMBaz*>(FRTEL.get())}) {
        if (p != nullptr) dodaj(FWidok.FormaPaneli(*p));
    }
    if (FUZKRASP) dodaj(FWidok.FormaRASP(*FUZKRASP));
    if (FMenedzerOkien) {
        for (const TIFMNamedForm& f : FMenedzerOkien->FormMap) dodaj(f.Form);
    }
    for (TORVAForm* f : okna) {
        if (f->IsAlive()) f->SetBorder(true);
    }
}
