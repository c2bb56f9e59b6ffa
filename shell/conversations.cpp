// The conversations in the session: the conversation model and the
// switchboard of the post's telephone lines, their handlers, the line
// states the server sends and the answer of the dialogue that clears the
// conversations' log.

#include "core/globals.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/sim_manager.h"
#include "core/utils.h"
#include "shell/main_window.h"

void TOknoGlowne::UtworzRozmowy() {
    FMLTR = std::make_unique<TMLTR>();
    FMLTR->Ustaw(FPostOpis, FNazwaD, FPost, FNazwaUz, FWskW5, GSimDay);
    FMLTR->OnZwolnTempo = [this](TMLTR*) { sMLTRZwolnTempo(); };
    FMLTR->OnZadaniePol = [this](TMLTR*, const std::string& opis) { sMLTRZadaniePol(opis); };
    // Delays are reported by the electronic train register while it is in
    // use.
    FMLTR->UTelOpozn = !AutoOknoSWDR;
    // The timetable comes with its adapter.
    FMLTR->UstawObiekty(FSRK.get(), nullptr);

    // The switchboard window of the post's telephone lines, else the desk
    // switchboard.
    const std::string archiwum = FKatalog + "post/" + FPostId + ".ors";
    const auto czlonek = [&](const std::string& Rozszerzenie, TOUArrayOfString& Linie) {
        return OUIsPlainName(FPostId) && OUORSHasFileFrom(archiwum, FPostId + Rozszerzenie, false) &&
               LoadResourceText(FKatalog + "post", FPostId + ".ors", FPostId + Rozszerzenie, false, 0, Linie);
    };
    TOUArrayOfString linie;
    if (czlonek(".slk", linie)) {
        FCentralkaSLK = std::make_unique<TCentralkaSLK>();
        FCentralkaSLK->UtworzOkno("app", GSimDay, true, true, true, true, false);
        FCentralkaSLK->WczytajKonfig(linie);
        FMLTR->PodlaczSLK(*FCentralkaSLK);
    } else if (czlonek(".kte", linie)) {
        FCentralkaKTE = std::make_unique<TCentralkaKTE>();
        FCentralkaKTE->UstawFolder("app");
        FCentralkaKTE->WczytajKonfig(linie);
        FMLTR->PodlaczKTE(*FCentralkaKTE);
    }
    if (!FStartZPanelu) {
        if (TFormLTRWidok* okno = FMLTR->Okno().Okno()) okno->Pokaz();
    }
}

void TOknoGlowne::PodlaczModulTel() {
    if (FCentralkaSLK || FCentralkaKTE || !FMLTR) return;
    void* intf = nullptr;
    if (!GetSimModuleIntf(ITel::IID, intf) || intf == nullptr) return;
    FModulTel = static_cast<ITel*>(intf);
    FMLTR->PodlaczITel(*FModulTel);
}

void TOknoGlowne::sMLTRZwolnTempo() {
    if (FKontrolki.tbrSymTempo > 2) UstawPozycjeTempa(2);
}

void TOknoGlowne::sMLTRZadaniePol(const std::string& opisLacza) {
    const TFormLTRWidok* okno = FMLTR ? FMLTR->Okno().Okno() : nullptr;
    if (okno != nullptr && okno->Widoczne()) return;
    const float glosnosc = FPUstaw ? FPUstaw->Glosnosc : FGlosnosc;
    if (!Wyciszenie && glosnosc != 0.0f) return;
    QueueMsgBox("Telefon", opisLacza + " żąda połączenia.", MB_ICONINFORMATION);
}

void TOknoGlowne::OdbierzStanLinii(int32_t Linia, uint8_t Kod) {
    TCentralkaSLK* c = FCentralkaSLK.get();
    if (c == nullptr && FModulTel != nullptr) {
        ITel& t = *FModulTel;
        switch (Kod) {
            case 0:
            case 1:
                t.SetLineRemoteActive(Linia, Kod == 0);
                break;
            case 2:
            case 3:
                // A release reaches the module as a press and a release.
                if (Kod == 3 && !t.LineRemoteKey(Linia)) t.SetLineRemoteKey(Linia, true);
                t.SetLineRemoteKey(Linia, Kod == 2);
                if (Kod == 3 && FTel == "vt") {
                    t.SetEnabled(false);
                    t.SetEnabled(true);
                }
                break;
            default:
                break;
        }
        return;
    }
    if (c == nullptr) return;
    switch (Kod) {
        case 0:
        case 1:
            c->StanZdalny(Linia, Kod == 0);
            break;
        case 2:
        case 3:
            c->Wywolaj(Linia, Kod == 2);
            if (Kod == 3 && FTel == "vt") c->Widelki(true);
            break;
        default:
            break;
    }
}

int32_t TOknoGlowne::WynikPytaniaCzyszczenia(bool OK, bool UsunWszystko, const std::string& Tekst) {
    if (!OK) return -1;
    if (UsunWszystko) return 0;
    return StrToIntDef(Tekst, 0);
}
