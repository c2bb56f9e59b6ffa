// The conversations in the session: the conversation model and the
// switchboard of the post's telephone lines, their handlers, the line
// states the server sends and the answer of the dialogue that clears the
// conversations' log; the network telephony: the voice link, the
// hook-switch detector and the network mode's switchboard.

#include <algorithm>
#include <cctype>

#include "core/globals.h"
#include "core/log.h"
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
    FMLTR->UstawObiekty(FSRK.get(), FMRJDlaANP.get());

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

void TOknoGlowne::UtworzTelefonieSieci() {
    if (!TrybSieciowy || (FTel != "v" && FTel != "vt")) return;
    FPJTel = std::make_unique<TPJTel>();
    if (!FGlosnoscTelMikro.empty() || !FGlosnoscTelGlosn.empty()) {
        FPJTel->Glosnosc(static_cast<float>(StrToFloatAny(FGlosnoscTelMikro, 1.0)),
                         static_cast<float>(StrToFloatAny(FGlosnoscTelGlosn, 1.0)));
    }
    FPJTel->Wlacz(FKatalog + "orva-sip", "", FTel == "vt", FUrzTelMikro, FUrzTelGlosn);
    FPJTelTimer = FWidok.NowyTimerModelu();
    FPJTelTimer->SetInterval(TPJTel::Okres);
    FPJTelTimer->OnTimer = [this] {
        if (FPJTel) FPJTel->Krok();
    };
    FPJTelTimer->SetEnabled(true);

    if (!FKSTUrz.empty()) {
        FKSTel = std::make_unique<TKSTel>();
        FKSTel->OnZmiana = [this](TKSTel*, bool podnies) { sKSTelZmiana(podnies); };
        FKSTel->Start(FKSTUrz, "", FKSTFreq, FKSTAmp, FKSTProg, 10, 7);
    }

    // The switchboard of the network mode, of this configuration or of the
    // post, kept apart from the conversations' one: the server's line
    // states and the detector's hook reach this one, and its connections
    // and rings go to the server (kind 81), a release hanging the voice
    // link up.
    const std::string archiwum = FKatalog + "post/" + FPostId + ".ors";
    if (!OUIsPlainName(FPostId)) return;
    std::string nazwa = FPostId + "_" + FKonf + ".slk";
    if (FKonf.empty() || !OUIsPlainName(nazwa) || !OUORSHasFileFrom(archiwum, nazwa, false)) nazwa = FPostId + ".slk";
    TOUArrayOfString linie;
    if (!OUORSHasFileFrom(archiwum, nazwa, false) ||
        !LoadResourceText(FKatalog + "post", FPostId + ".ors", nazwa, false, 0, linie))
        return;
    FCentralkaSLKSieci = std::make_unique<TCentralkaSLK>();
    FCentralkaSLKSieci->UtworzOkno("app", GSimDay, false, true, true, true, true);
    FCentralkaSLKSieci->WczytajKonfig(linie);
    FCentralkaSLKSieci->OnPolaczenie = [this](TCentralkaLacza*, int32_t n, bool pol) {
        sCentralkaSLKPolaczenie(n, pol);
    };
    FCentralkaSLKSieci->OnWywolanie = [this](TCentralkaLacza*, int32_t n, bool wyw) {
        sCentralkaSLKWywolanie(n, wyw);
    };
    if (!FStartZPanelu) {
        if (TCentralkaSLKWidok* okno = FCentralkaSLKSieci->Okno()) okno->Pokaz();
    }
}

void TOknoGlowne::sKSTelZmiana(bool podnies) {
    if (TCentralkaSLK* c = FCentralkaSLKSieci ? FCentralkaSLKSieci.get() : FCentralkaSLK.get())
        c->Widelki(podnies);
    else if (FModulTel != nullptr)
        FModulTel->SetEnabled(podnies);
}

void TOknoGlowne::OdbierzAdresSIP(const std::string& Tekst) {
    if (!FPJTel) return;
    if (Tekst == "orozl") {
        FPJTel->ORozl();
        return;
    }
    if (Tekst.empty()) {
        FPJTel->Rozlacz();
        return;
    }
    // Only what a SIP address may hold reaches the agent's console.
    static const std::string kZnaki = "-_.!~*'()%;/?:@&=+$,[]";
    const bool dobry = Tekst.size() <= 256 && std::all_of(Tekst.begin(), Tekst.end(), [](char z) {
                           const auto u = static_cast<unsigned char>(z);
                           return std::isalnum(u) != 0 || kZnaki.find(z) != std::string::npos;
                       });
    if (!dobry) {
        Log("PJTel", "ERR! Adres SIP odrzucony");
        return;
    }
    FPJTel->Polacz(Tekst);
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
    // The network mode's switchboard is the one the server's lines reach.
    TCentralkaSLK* c = FCentralkaSLKSieci ? FCentralkaSLKSieci.get() : FCentralkaSLK.get();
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
