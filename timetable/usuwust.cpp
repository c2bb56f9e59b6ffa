// The repair crew: reports, the crew's countdown, repairs one by one, the
// seals after the last repair and the announcements.

#include "timetable/usuwust.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "crossings/panels/pkata.h"
#include "desks/relay/pulpit.h"
#include "timetable/lust.h"

void TUsuwUst::Polacz(TLUst* Lista, TPulpit* Pulpit, TPKatA* Panel)
{
    ListaUst = Lista;
    PulpitPost = Pulpit;
    PanelKatA = Panel;
}

void TUsuwUst::FDodaj(int32_t Typ, int32_t Obiekt, uint8_t Rodzaj)
{
    const auto jest = std::find_if(Kolejka.begin(), Kolejka.end(), [&](const TUUZgloszenie& z) {
        return z.Typ == Typ && z.Obiekt == Obiekt && z.Rodzaj == Rodzaj;
    });
    if (jest != Kolejka.end()) return;
    // A rested crew comes 60 to 90 minutes after the report; after recent
    // work it keeps the shorter wait it has.
    if (Kolejka.empty() && Przyjazd > kPrzyjazdWypoczety) {
        Przyjazd = std::max(kPrzyjazdMax - Random(1800) * 1000, kPrzyjazdWypoczety);
    }
    Kolejka.push_back({Typ, Obiekt, Rodzaj, 1});
}

void TUsuwUst::ZglosUsterke(int32_t Typ, int32_t Obiekt)
{
    FDodaj(Typ, Obiekt, 0);
}

void TUsuwUst::ZglosRozprucie(int32_t Typ, int32_t Obiekt)
{
    FDodaj(Typ, Obiekt, 1);
    if (!ListaUst) return;
    for (int32_t i = 0; i < ListaUst->LiczbaObiektow(Typ); ++i) {
        if (i != Obiekt && ListaUst->Rozpruta(Typ, i)) FDodaj(Typ, i, 1);
    }
}

void TUsuwUst::FKomunikat(const std::string& Tekst, bool ZwolnTempo)
{
    QueueMsgBox(kUUNaglowek, Tekst, MB_ICONINFORMATION);
    if (ZwolnTempo && OnZwolnTempo) OnZwolnTempo(this);
}

void TUsuwUst::FNapraw()
{
    const TUUZgloszenie z = Kolejka.front();
    bool zrobiono = false;
    // A report whose object is gone from the list does nothing.
    const bool obiekt = ListaUst && z.Obiekt >= 0 && z.Obiekt < ListaUst->LiczbaObiektow(z.Typ);
    if (obiekt && z.Rodzaj == 0) {
        // Active faults are cleared, remedy kinds triggered.
        for (int32_t j = 0; j < ListaUst->LiczbaUst(z.Typ); ++j) {
            const bool naprawcza = ListaUst->UstAktywna(z.Typ, j);
            if (!(ListaUst->StanUsterki(z.Typ, z.Obiekt, j) || naprawcza) || !OnUstawUst) continue;
            const TUUOnUstawUst h = OnUstawUst;
            h(this, z.Typ, z.Obiekt, j, naprawcza);
            zrobiono = true;
        }
    } else if (obiekt && z.Rodzaj == 1 && ListaUst->Rozpruta(z.Typ, z.Obiekt)) {
        ListaUst->UstawRozpruta(z.Typ, z.Obiekt, false);
        zrobiono = true;
    }
    if (zrobiono) {
        const std::string opis = ListaUst->OpisObiektu(z.Typ, z.Obiekt);
        if (z.Rodzaj == 1) {
            FKomunikat("Zwrotnica " + opis + " została sprawdzona po rozpruciu i jest zdatna do użytku.", true);
        } else if (!UsuwBezzwl) {
            FKomunikat("Usunięto usterkę: " + opis, true);
        }
    }
    if (!Kolejka.empty()) Kolejka.erase(Kolejka.begin());
    Przyjazd = 300000 + Random(300) * 1000;
    if (Kolejka.empty() && !UsuwBezzwl) CzasPlomb = 180000 + Random(120) * 1000;
}

void TUsuwUst::FPlomby()
{
    // Both are sealed whatever the other did.
    const bool pulpit = PulpitPost && PulpitPost->ZaplombujWszystkie();
    const bool panele = PanelKatA && PanelKatA->ZalozPlomby();
    if ((pulpit || panele) && !UsuwBezzwl) FKomunikat("Założono plomby na pulpicie.", true);
}

void TUsuwUst::FZapowiedzi()
{
    std::string rozprucia, usterki;
    for (TUUZgloszenie& z : Kolejka) {
        if (!z.Nowe) continue;
        const std::string opis = ListaUst ? ListaUst->OpisObiektu(z.Typ, z.Obiekt) : std::string();
        AppendWithSep(z.Rodzaj == 1 ? rozprucia : usterki, ", ", opis);
        z.Nowe = 0;
    }
    if (rozprucia.empty() && usterki.empty()) return;
    // The expected wait rounded up to a multiple of five minutes.
    const int64_t w = 5 * static_cast<int64_t>(std::ceil(Przyjazd / 60000.0 / 5.0));
    const std::string czas = ". Przybliżony czas oczekiwania: " + std::to_string(w) + " min.";
    if (!rozprucia.empty()) {
        FKomunikat("Zgłoszono konieczność sprawdzenia zwrotnicy po rozpruciu: " + rozprucia + czas, false);
    }
    if (!usterki.empty()) FKomunikat("Zgłoszono usterkę: " + usterki + czas, false);
}

void TUsuwUst::Krok(int32_t Dt, int32_t /*Dtr*/, double /*Czas*/)
{
    // The crew on its way, or resting back up to the longest wait.
    if (!Kolejka.empty() && Przyjazd > 0) {
        Przyjazd = CountdownLeft(Przyjazd, Dt);
    } else if (Kolejka.empty() && Przyjazd < kPrzyjazdMax) {
        Przyjazd = static_cast<int32_t>(std::min<int64_t>(int64_t{Przyjazd} + std::max(Dt, 0), kPrzyjazdMax));
    }
    while (!Kolejka.empty() && (Przyjazd == 0 || UsuwBezzwl)) FNapraw();
    if (CountdownTick(CzasPlomb, Dt, 0)) FPlomby();
    FZapowiedzi();
}
