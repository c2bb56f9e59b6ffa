// Loading shared by the relay desks of both interlocking kinds.

#include "desks/relay/post_pulpitu.h"

#include "core/resources.h"
#include "core/utils.h"
#include "desks/relay/baza_pulpitu.h"

TOUArrayOfString WczytajPulpitPostu(TMNBazP& Pulpit, const std::string& Sciezka, const std::string& Klasa,
                                    const std::string& Zaleznosci)
{
    std::string folder, nazwa;
    Rozdziel(Sciezka, folder, nazwa);
    const std::string archiwum = nazwa + ".ors";
    auto istnieje = [](const std::string& Plik) { return !OUFindFile(Plik).empty(); };
    if (!istnieje(Sciezka + ".ors") &&
        (OUORSArchiveOnly || (!istnieje(Sciezka + ".bmp") && !istnieje(Sciezka + ".png")) ||
         !istnieje(Sciezka + ".spp") || !istnieje(Sciezka + Zaleznosci)))
        throw EORVAError(Klasa + ".WczytajPost: Brak wymaganych plików posterunku");
    Pulpit.PlikPostu = Sciezka;

    Pulpit.Grafika().WczytajObraz(TPtObraz::Tlo, folder, archiwum, nazwa + ".bmp");
    Pulpit.Grafika().ZnakWodny();
    const int32_t gora = Pulpit.DodajDodatki("_dod");

    TOUArrayOfString linie;
    LoadResourceText(folder, archiwum, nazwa + ".spp", false, 0, linie);
    Pulpit.PulpitNast().WczytajUklad(linie, "", false, false, 0, gora);
    linie.clear();
    LoadResourceText(folder, archiwum, nazwa + Zaleznosci, false, 0, linie);
    return linie;
}
