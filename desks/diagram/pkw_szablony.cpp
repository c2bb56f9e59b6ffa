// Symbol templates and the assignments that say which template draws which
// derailer, signal, block indicator and level crossing; the colour notation
// of template files.

#include "desks/diagram/pkw.h"

#include <algorithm>

#include "core/utils.h"
#include "desks/diagram/pkw_pomocnicze.h"

using pkw::Poprawny;

std::string TPKW::SzSymbNazwa(int32_t i) const
{
    return Poprawny(FSzablony, i) ? FSzablony[i].Nazwa : std::string();
}

int32_t TPKW::SzSymbZnajdz(const std::string& Nazwa) const
{
    return pkw::Znajdz(FSzablony, Nazwa, &TPKWSzablonSymb::Nazwa);
}

// An unknown template counts as having no parts, so a loop over them simply does not run.
int32_t TPKW::SzSymbLiczbaPLinii(int32_t i) const
{
    return Poprawny(FSzablony, i) ? static_cast<int32_t>(FSzablony[i].PLinie.size()) : 0;
}

int32_t TPKW::SzSymbLiczbaOpisow(int32_t i) const
{
    return Poprawny(FSzablony, i) ? static_cast<int32_t>(FSzablony[i].Opisy.size()) : 0;
}

std::string TPKW::SzSymbNazwaPLinii(int32_t i, int32_t j) const
{
    // The order of the two tests matters: the second one indexes FSzablony[i] and may run only
    // once i is known to be valid.
    if (!Poprawny(FSzablony, i) || !Poprawny(FSzablony[i].PLinie, j))
        return {};
    return FSzablony[i].PLinie[j].Nazwa;
}

std::string TPKW::SzSymbNazwaOpisu(int32_t i, int32_t j) const
{
    if (!Poprawny(FSzablony, i) || !Poprawny(FSzablony[i].Opisy, j))
        return {};
    return FSzablony[i].Opisy[j].Nazwa;
}

// Gives -1 for an unknown template too. The short-state setters test for that before using the
// part, and Wypelnij ignores a negative index.
int32_t TPKW::SzSymbZnajdzPLinie(int32_t i, const std::string& Nazwa) const
{
    return Poprawny(FSzablony, i) ? pkw::Znajdz(FSzablony[i].PLinie, Nazwa, &TPKWElemPLinia::Nazwa) : -1;
}

int32_t TPKW::SzSymbZnajdzKolo(int32_t i, const std::string& Nazwa) const
{
    return Poprawny(FSzablony, i) ? pkw::Znajdz(FSzablony[i].Kola, Nazwa, &TPKWElemKolo::Nazwa) : -1;
}

// Negative counts are raised to 0 first; cast straight to size_t, -1 would become a huge size and
// resize would throw.
TPKWStanSymb TPKW::StanSymbDomyslny(int32_t PLinie, int32_t Kola, int32_t Opisy)
{
    TPKWStanSymb s;
    s.PLinie.resize(static_cast<size_t>(std::max(PLinie, 0)));
    s.Kola.resize(static_cast<size_t>(std::max(Kola, 0)));
    s.Opisy.resize(static_cast<size_t>(std::max(Opisy, 0)));
    return s;
}

// Drops the templates but keeps the assignments in FPrzyp. Every number held by an element must go
// back to -1 here, since it would otherwise index into an emptied list.
void TPKW::SzSymbWyczysc()
{
    FSzablony.clear();
    for (TPKWWk& w : FWk)
        w.NrSzSymb1 = w.NrSzSymb2 = -1;
    for (TPKWSygn& s : FSygn)
        s.NrSzSymb1 = s.NrSzSymb2 = -1;
    for (TPKWBlok& b : FBlok)
        b.NrSzSymb1 = b.NrSzSymb2 = -1;
    for (TPKWPrzej& p : FPrzej)
        p.NrSzSymb.fill(-1);
    for (TPKWSymbol& s : FSymbol)
        s.NrSzSymb = -1;
}

// Assignments are kept in the order they are added, and nothing is checked or merged, so the same
// one can stand in the list twice.
void TPKW::SzSymbPrzypisz(int32_t Rodzaj, int32_t Typ, const std::string& NazwaElem, float KierX, float KierY,
                          const std::string& AtrNazwa, const std::string& AtrWartosc, bool Szablon1,
                          bool Szablon2, const std::string& Szablon)
{
    FPrzyp.push_back({Rodzaj, Typ, NazwaElem, KierX, KierY, AtrNazwa, AtrWartosc, Szablon1, Szablon2, Szablon});
}

void TPKW::SzSymbPrzypisz(const TPKWPrzypSzSymb& Przyp)
{
    FPrzyp.push_back(Przyp);
}

namespace {

// Clears names and numbers together, so that no element keeps a template number without the name
// it came from.
template <class T>
void BezSzablonow(T& e)
{
    e.SzSymb1.clear();
    e.SzSymb2.clear();
    e.NrSzSymb1 = e.NrSzSymb2 = -1;
}

}  // namespace

// The reverse of SzSymbWyczysc: the assignments go and the loaded templates stay. FSymbol is left
// untouched here.
void TPKW::SzSymbWyczyscPrzyp()
{
    FPrzyp.clear();
    for (TPKWWk& w : FWk)
        BezSzablonow(w);
    for (TPKWSygn& s : FSygn)
        BezSzablonow(s);
    for (TPKWBlok& b : FBlok)
        BezSzablonow(b);
    for (TPKWPrzej& p : FPrzej) {
        for (std::string& n : p.SzSymb)
            n.clear();
        p.NrSzSymb.fill(-1);
    }
}

// Reads either one plain number or three components split by commas, the first in the lowest byte:
// "255,128,0" gives 255 + 256 * 128 + 0 = 33023.
TColor TPKW::KolorZTekstu(const std::string& Tekst)
{
    if (Tekst.find(',') == std::string::npos)
        return StrToIntDef(Tekst, 0);
    int32_t Skladowe[3] = {0, 0, 0};
    int32_t n = 0;
    std::string Zebrane;
    auto Zamknij = [&] {
        // Only the low byte of a component counts, so 300 becomes 44. Components after the third
        // are counted but not stored, which keeps the write inside the array.
        if (n < 3)
            Skladowe[n] = StrToIntDef(Zebrane, 0) & 0xFF;
        ++n;
        Zebrane.clear();
    };
    for (char c : Tekst) {
        if (c == ',')
            Zamknij();
        else
            Zebrane += c;
    }
    // No comma follows the last component, so it has to be closed here; without this "1,2,3" would
    // count as two components.
    Zamknij();
    // Too few components give 0 as a whole: "1,2" does not become a colour with a zero third part.
    if (n < 3)
        return 0;
    return Skladowe[0] + 256 * Skladowe[1] + 65536 * Skladowe[2];
}
