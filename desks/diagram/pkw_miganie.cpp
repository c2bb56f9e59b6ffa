// The blink check: whether any display state of the diagram holds a
// blinking colour pair. The state setters run it after every change, many
// times a step, so the diagram keeps a flag per element and the number of
// blinking elements: a setter re-checks only the elements it changed. The
// flags are rebuilt whole after elements were added or emptied, or their
// states replaced otherwise (template states, whole records), and by every
// explicit SprawdzMiganie.

#include "desks/diagram/pkw.h"

#include "desks/diagram/pkw_pomocnicze.h"

namespace {

bool Miga(std::initializer_list<const TPKWParaKolorow*> Pary)
{
    for (const TPKWParaKolorow* p : Pary) {
        if (p->Miga())
            return true;
    }
    return false;
}

bool Miga(const TPKWStanSymb& Stan)
{
    for (const TPKWStanPLinia& s : Stan.PLinie) {
        if (Miga({&s.Linia, &s.Wypelnienie}))
            return true;
    }
    for (const TPKWStanKolo& s : Stan.Kola) {
        if (Miga({&s.Linia, &s.Wypelnienie}))
            return true;
    }
    for (const TPKWStanOpis& s : Stan.Opisy) {
        if (Miga({&s.Kolor1, &s.Kolor2, &s.Kolor3}))
            return true;
    }
    return false;
}

bool Miga(const TPKWTor& t)
{
    const TPKWStanToru& s = t.Stan;
    return Miga({&s.Kolor1, &s.Kolor2, &s.Kolor3, &s.Kolor4, &s.Kolor5, &s.Kolor6, &s.Kolor7, &s.OpisKolor,
                 &s.OpisTlo, &t.KoloryOdcPocz, &t.KoloryOdcKon});
}

// The other pairs of a set of points are copied onto its tracks and count
// there.
bool Miga(const TPKWZwr& z)
{
    const TPKWStanZwr& s = z.Stan;
    return Miga({&s.Kolor8, &s.Kolor9, &s.Kolor10, &s.Kolor11, &s.Kolor12});
}

bool Miga(const TPKWWk& w)
{
    return Miga(w.StanSymb);
}

bool Miga(const TPKWSygn& s)
{
    return Miga(s.StanSymb);
}

bool Miga(const TPKWBlok& b)
{
    return Miga(b.StanSymb);
}

bool Miga(const TPKWPrzej& p)
{
    return Miga(p.StanSymb1) || Miga(p.StanSymb2) || Miga({&p.StanObszaru.Obszar, &p.StanObszaru.Szlabany});
}

bool Miga(const TPKWOpis& o)
{
    return Miga({&o.Stan.Kolor1, &o.Stan.Kolor2, &o.Stan.Kolor3});
}

bool Miga(const TPKWPLinia& l)
{
    return Miga({&l.Stan.Linia, &l.Stan.Wypelnienie});
}

bool Miga(const TPKWSymbol& s)
{
    return Miga(s.StanSymb);
}

template <class T>
int32_t Przelicz(const std::vector<T>& Tab, std::vector<uint8_t>& Flagi)
{
    Flagi.resize(Tab.size());
    int32_t n = 0;
    for (size_t i = 0; i < Tab.size(); ++i) {
        Flagi[i] = Miga(Tab[i]) ? 1 : 0;
        n += Flagi[i];
    }
    return n;
}

template <class T>
void Zmien(const std::vector<T>& Tab, std::vector<uint8_t>& Flagi, int32_t i, int32_t& Liczba)
{
    if (!pkw::Poprawny(Tab, i))
        return;
    const uint8_t f = Miga(Tab[static_cast<size_t>(i)]) ? 1 : 0;
    Liczba += f - Flagi[static_cast<size_t>(i)];
    Flagi[static_cast<size_t>(i)] = f;
}

}  // namespace

void TPKW::SprawdzMiganie()
{
    FPrzeliczMiganie();
    FMiganie = FMigajace > 0;
}

void TPKW::FPrzeliczMiganie()
{
    FMigajace = Przelicz(FTor, FMigaTor) + Przelicz(FZwr, FMigaZwr) + Przelicz(FWk, FMigaWk) +
                Przelicz(FSygn, FMigaSygn) + Przelicz(FBlok, FMigaBlok) + Przelicz(FPrzej, FMigaPrzej) +
                Przelicz(FOpis, FMigaOpis) + Przelicz(FPLinia, FMigaPLinia) + Przelicz(FSymbol, FMigaSymbol);
    FMiganieAktualne = true;
}

void TPKW::FMiganieElementu(TPKWRodzaj Rodzaj, int32_t i)
{
    if (!FMiganieAktualne) {
        FPrzeliczMiganie();
    } else {
        switch (Rodzaj) {
        case rTor: Zmien(FTor, FMigaTor, i, FMigajace); break;
        case rZwr: Zmien(FZwr, FMigaZwr, i, FMigajace); break;
        case rWk: Zmien(FWk, FMigaWk, i, FMigajace); break;
        case rSygn: Zmien(FSygn, FMigaSygn, i, FMigajace); break;
        case rBlok: Zmien(FBlok, FMigaBlok, i, FMigajace); break;
        case rPrzej: Zmien(FPrzej, FMigaPrzej, i, FMigajace); break;
        case rOpis: Zmien(FOpis, FMigaOpis, i, FMigajace); break;
        case rPLinia: Zmien(FPLinia, FMigaPLinia, i, FMigajace); break;
        case rSymbol: Zmien(FSymbol, FMigaSymbol, i, FMigajace); break;
        }
    }
    FMiganie = FMigajace > 0;
}

const std::vector<int32_t>& TPKW::FToryObwodu(const std::string& Obwod)
{
    if (!FObwodyAktualne) {
        FObwody.clear();
        for (size_t i = 0; i < FTor.size(); ++i)
            FObwody[FTor[i].Obwod].push_back(static_cast<int32_t>(i));
        FObwodyAktualne = true;
    }
    return FObwody[Obwod];
}
