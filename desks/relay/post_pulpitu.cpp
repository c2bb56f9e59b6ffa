// What the relay desks of both interlocking kinds share: the loading of a
// post and its end (position buttons, click-latching, the battery gauge),
// the counter groups, the position buttons' frames, the console command and
// the post path of a saved state.

#include "desks/relay/post_pulpitu.h"

#include <algorithm>
#include <exception>

#include "core/console.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/state_stream.h"
#include "core/utils.h"
#include "desks/relay/baza_pulpitu.h"

// Loads a post into a desk and ties the desk's buttons to its animations and counters.
// WczytajPulpitPostu fills the TPulpit whose names and indices the methods below work on;
// ZakonczWczytywanie has to follow it, since it builds FPol from those names and applies the latch
// settings that wait while PlikPostu is empty. After that UstawPolozenia, OdswiezLiczniki and
// KomendaKonsoli turn button numbers, pulled buttons and console text into orders to the TPulpit.
// CzytajPlikPostu ties a saved state to the loaded post by its path.
TOUArrayOfString WczytajPulpitPostu(TMNBazP& Pulpit, const std::string& Sciezka, const std::string& Klasa,
                                    const std::string& Zaleznosci)
{
    std::string folder, nazwa;
    Rozdziel(Sciezka, folder, nazwa);
    const std::string archiwum = nazwa + ".ors";
    auto istnieje = [](const std::string& Plik) { return !OUFindFile(Plik).empty(); };
    // An archive ends the check at once, and the loose files are not looked at. Without one,
    // OUORSArchiveOnly refuses the post; otherwise either picture format will do, but the layout
    // and the dependency file are both required.
    if (!istnieje(Sciezka + ".ors") &&
        (OUORSArchiveOnly || (!istnieje(Sciezka + ".bmp") && !istnieje(Sciezka + ".png")) ||
         !istnieje(Sciezka + ".spp") || !istnieje(Sciezka + Zaleznosci)))
        throw EORVAError(Klasa + ".WczytajPost: Brak wymaganych plików posterunku");
    Pulpit.PlikPostu = Sciezka;

    Pulpit.Grafika().WczytajObraz(TPtObraz::Tlo, folder, archiwum, nazwa + ".bmp");
    Pulpit.Grafika().ZnakWodny();
    // The add-ons go in before the layout is read, because gora is handed to WczytajUklad as DodY,
    // the row of the sheet where this layout's add-ons begin.
    const int32_t gora = Pulpit.DodajDodatki("_dod");

    TOUArrayOfString linie;
    LoadResourceText(folder, archiwum, nazwa + ".spp", false, 0, linie);
    Pulpit.PulpitNast().WczytajUklad(linie, "", false, false, 0, gora);
    linie.clear();
    LoadResourceText(folder, archiwum, nazwa + Zaleznosci, false, 0, linie);
    return linie;
}

// ---- Click-latching and sealed buttons ----

void TMNBazP::SetUprPrzShift(bool v)
{
    FUprPrzShift = v;
    if (PlikPostu.empty()) return;
    TPulpit& p = PulpitNast();
    p.UprPrzShift = v;
    if (!v) return;
    for (int32_t i = 0; i < p.LiczbaPrz(); ++i) {
        const std::string nazwa = p.NazwaPrz(i);
        p.ZnacznikShift(i, nazwa.ends_with("_dskp"), nazwa.starts_with("piz") || ZatrzaskWyciagniecia(i));
    }
}

void TMNBazP::SetUprPrzCtrl(bool v)
{
    FUprPrzCtrl = v;
    if (!PlikPostu.empty()) PulpitNast().UprPrzCtrl = v;
}

bool TMNBazP::ZatrzaskWyciagniecia(int32_t /*Przycisk*/) const { return false; }

// ---- The end of loading ----

void TMNBazP::ZakonczWczytywanie()
{
    TPulpit& p = PulpitNast();
    // Position buttons: X, "_pol" (first found past the name's start), one
    // digit, nothing after; X names an animation.
    FPol.clear();
    for (int32_t i = 0; i < p.LiczbaPrz(); ++i) {
        const std::string n = p.NazwaPrz(i);
        const std::size_t poz = n.find("_pol");
        // "sem_pol3" passes, with poz 3 and length 8; "a_pol1_pol2" does not, as the first "_pol"
        // is at 1 and the length is 11, not 6.
        if (poz == std::string::npos || poz == 0 || n.size() != poz + 5) continue;
        const char c = n.back();
        if (c < '0' || c > '9') continue;
        const int32_t a = p.NrAnim(n.substr(0, poz));
        if (a >= 0) FPol.push_back({a, i, c - '0'});
    }
    // The layout built the buttons anew, so marks set on earlier ones are gone and the setters
    // must run again.
    if (FUprPrzShift) SetUprPrzShift(true);
    if (FUprPrzCtrl) SetUprPrzCtrl(true);
    const int32_t bat = p.NrMier("bat24v");
    if (bat >= 0) p.MierUstaw(bat, 0.6f);
}

// ---- Position buttons ----

void TMNBazP::UstawPolozenia(int32_t n)
{
    TPulpit& p = PulpitNast();
    for (const TMNBazPPol& pol : FPol) {
        // An animation already at that frame is skipped, so repeating a position calls neither
        // UstawDzienNoc nor PolozenieUstawione.
        if (pol.Przycisk != n || p.AnimKlatka(pol.Anim) == pol.Klatka) continue;
        p.AnimUstaw(pol.Anim, pol.Klatka);
        const std::string a = p.NazwaAnim(pol.Anim);
        if (a == "dziennoc") UstawDzienNoc(pol.Klatka);
        PolozenieUstawione(a, pol);
    }
}

void TMNBazP::PolozenieUstawione(const std::string& /*Anim*/, const TMNBazPPol& /*Polozenie*/) {}

void TMNBazP::DzienNocWgPolozen()
{
    TPulpit& p = PulpitNast();
    for (const TMNBazPPol& pol : FPol)
        if (p.NazwaAnim(pol.Anim) == "dziennoc" && p.AnimKlatka(pol.Anim) == pol.Klatka) UstawDzienNoc(pol.Klatka);
}

// ---- Counter groups ----

void TMNBazP::DodajDoGrupyLicznika(int32_t Licznik, int32_t Przycisk)
{
    // front() needs a non-empty group, which holds because a group is created with its counter
    // number in first place. Adding buttons 7 and 9 to counter 2 gives {2, 7, 9}.
    auto g = std::find_if(FGrLiczniki.begin(), FGrLiczniki.end(),
                          [Licznik](const TOUArrayOfInteger& G) { return G.front() == Licznik; });
    if (g == FGrLiczniki.end()) {
        FGrLiczniki.push_back({Licznik});
        // push_back may move the groups in memory, so the iterator is taken afresh.
        g = FGrLiczniki.end() - 1;
    }
    g->push_back(Przycisk);
}

void TMNBazP::OdswiezLiczniki()
{
    TPulpit& p = PulpitNast();
    for (const TOUArrayOfInteger& g : FGrLiczniki) {
        // The search starts past the counter number, which would otherwise be read as a button.
        const bool wyc = std::any_of(g.begin() + 1, g.end(), [&p](int32_t b) { return p.PrzWyciagniety(b); });
        if (wyc)
            p.LnWlacz(g.front());
        else
            p.LnWylacz(g.front());
    }
}

// ---- The console command ----

void TMNBazP::KomendaKonsoli(const std::string& Modul, int32_t dtSim)
{
    TPulpit& p = PulpitNast();
    std::string k;
    while (ConsolePopCommand(Modul, k)) {
        if (k == "?") {
            Log(Modul, "\"" + Modul + " w <przycisk>\" - wciśnięcie przycisku");
            Log(Modul, "\"" + Modul + " o <przycisk>\" - wyciśgnięcie przycisku");
            Log(Modul, "\"" + Modul + " z <przycisk>\" - zwolnienie przycisku (lub samoczynnie po 3 s)");
        } else if (k.size() >= 2 && (k[0] == 'w' || k[0] == 'o' || k[0] == 'z') && k[1] == ' ') {
            const int8_t poz = k[0] == 'w' ? PozWcisniety : k[0] == 'o' ? PozWyciagniety : 0;
            const int32_t b = p.NrPrz(k.substr(2));
            if (b >= 0) {
                p.WymusPrz(b, poz);
                // One countdown serves all forced buttons: each accepted order, a release too,
                // starts the 3000 ms again for every one of them.
                FCzasWymus = 3000;
            }
        }
    }
    if (FCzasWymus > 0) {
        FCzasWymus = std::max(0, FCzasWymus - dtSim);
        if (FCzasWymus == 0) {
            for (int32_t i = 0; i < p.LiczbaPrz(); ++i)
                if (p.StanZdalny(i) != 0) p.WymusPrz(i, 0);
        }
    }
}

// ---- Saved state ----

void TMNBazP::CzytajPlikPostu(TStream& Strumien, const std::string& Klasa) const
{
    std::string post;
    try {
        StreamReadStr(Strumien, post);
    } catch (const std::exception&) {
        throw EORVAError(Klasa + ".OdczytStanu: błąd odczytu stanu");
    }
    // The whole path is compared, so the same post name under another folder is refused.
    if (post != PlikPostu) throw EORVAError(Klasa + ".OdczytStanu: niezgodny plik posterunku");
}
