// The table interlocking's properties, counts, names, attributes and
// lookups: read-only answers for the desk and the session shell.

#include <cstdint>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "interlocking/mzt.h"

namespace {

// Answers questions about the loaded table by index or by name, mostly without changing it; the
// two attribute setters are the exceptions. The accessors fetch the element through MZTElement and
// turn a null result into a neutral answer such as an empty string, -1 or false, so callers need
// not check the index first. FNrElemPulp works the other way, from a desk button's name to an
// element and an action code. Komorka is the shared way to read a route's cell and is what the
// route logic builds its conditions on.
template <typename T>
std::string Nazwa(const std::vector<T>& Lista, int32_t n)
{
    const T* e = MZTElement(Lista, n);
    return e != nullptr ? e->Nazwa : std::string();
}

// An unknown index and an attribute that is not set both give an empty string, so the caller
// cannot tell them apart.
template <typename T>
std::string Atrybut(const std::vector<T>& Lista, int32_t n, const std::string& NazwaAtr)
{
    const T* e = MZTElement(Lista, n);
    return e != nullptr ? AttrGetStr(e->Wlasc, NazwaAtr, "", true) : std::string();
}

// Searches from the end like the loader does, so a duplicate name leads to the same element in
// both places. The condition i-- > 0 tests before it decrements, which lets the unsigned index
// reach 0 without wrapping.
template <typename T>
int32_t Ostatni(const std::vector<T>& Lista, const std::string& NazwaEl)
{
    for (std::size_t i = Lista.size(); i-- > 0;) {
        if (Lista[i].Nazwa == NazwaEl) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t Liczba(std::size_t Rozmiar)
{
    return static_cast<int32_t>(Rozmiar);
}

}  // namespace

void TMZT::UstawWlasc(const std::string& NazwaW, const std::string& Wartosc)
{
    AttrSet(Wlasc, NazwaW, Wartosc, true);
}

std::string TMZT::FWlasc(const std::string& NazwaW) const
{
    return AttrGetStr(Wlasc, NazwaW, "", true);
}

int32_t TMZT::FLiczbaZW() const { return Liczba(ZW.size()); }
int32_t TMZT::FLiczbaSygn() const { return Liczba(Sygn.size()); }
int32_t TMZT::FLiczbaBLin() const { return Liczba(BLin.size()); }
int32_t TMZT::FLiczbaIt() const { return Liczba(It.size()); }
int32_t TMZT::FLiczbaPrzej() const { return Liczba(Przej.size()); }
int32_t TMZT::FLiczbaPrzeb() const { return Liczba(Przeb.size()); }

std::string TMZT::FNazwaZW(int32_t n) const { return Nazwa(ZW, n); }
std::string TMZT::FNazwaSygn(int32_t n) const { return Nazwa(Sygn, n); }
std::string TMZT::FNazwaBLin(int32_t n) const { return Nazwa(BLin, n); }
std::string TMZT::FNazwaNO(int32_t n) const { return Nazwa(NO, n); }
std::string TMZT::FNazwaNP(int32_t n) const { return Nazwa(NP, n); }
std::string TMZT::FNazwaIt(int32_t n) const { return Nazwa(It, n); }
std::string TMZT::FNazwaPrzej(int32_t n) const { return Nazwa(Przej, n); }
std::string TMZT::FNazwaLnSz(int32_t n) const { return Nazwa(LnSz, n); }

std::string TMZT::FWlascZW(int32_t n, const std::string& NazwaW) const { return Atrybut(ZW, n, NazwaW); }
std::string TMZT::FWlascSygn(int32_t n, const std::string& NazwaW) const { return Atrybut(Sygn, n, NazwaW); }
std::string TMZT::FWlascBLin(int32_t n, const std::string& NazwaW) const { return Atrybut(BLin, n, NazwaW); }
std::string TMZT::FWlascIt(int32_t n, const std::string& NazwaW) const { return Atrybut(It, n, NazwaW); }
std::string TMZT::FWlascPrzej(int32_t n, const std::string& NazwaW) const { return Atrybut(Przej, n, NazwaW); }
std::string TMZT::FWlascPrzeb(int32_t n, const std::string& NazwaW) const { return Atrybut(Przeb, n, NazwaW); }

// An index outside the list is ignored silently.
void TMZT::UstawWlascBLin(int32_t n, const std::string& NazwaW, const std::string& Wartosc)
{
    if (n >= 0 && n < FLiczbaBLin()) AttrSet(BLin[static_cast<std::size_t>(n)].Wlasc, NazwaW, Wartosc, true);
}

int32_t TMZT::FNrSygn(const std::string& NazwaS) const { return Ostatni(Sygn, NazwaS); }
int32_t TMZT::FNrPrzej(const std::string& NazwaP) const { return Ostatni(Przej, NazwaP); }

// Gives the index of the switch's own circuit, or -1 both when it has none and when n names no
// switch.
int32_t TMZT::FZWPowiaz(int32_t n) const
{
    const TMZTZW* z = MZTElement(ZW, n);
    return z != nullptr ? z->Iz : -1;
}

int32_t TMZT::FZWPara(int32_t n) const
{
    const TMZTZW* z = MZTElement(ZW, n);
    return z != nullptr ? z->Para : -1;
}

int32_t TMZT::FTypZW(int32_t n) const
{
    const TMZTZW* z = MZTElement(ZW, n);
    return z != nullptr ? z->Typ : -1;
}

TMZTStanZW TMZT::FStanZW(int32_t n) const
{
    // The loader calls this with -1 on purpose, to get the starting state below for a new switch.
    if (const TMZTZW* z = MZTElement(ZW, n)) return z->Stan;
    // The state a switch starts in: detected and standing plus, unless the
    // post starts without detection, when its circuits read occupied.
    TMZTStanZW s;
    s.KnP = !StartBezKn;
    s.PolP = !StartBezKn;
    s.NastP = true;
    s.ZajIt = StartBezKn;
    s.ZajItPara = StartBezKn;
    return s;
}

bool TMZT::FJestToSp(int32_t n) const
{
    const TMZTSygn* s = MZTElement(Sygn, n);
    return s != nullptr && s->JestToSp;
}

// The result -1 has several sources: no such line block, no entry signal, or a signal whose code
// is itself -1.
int32_t TMZT::FSygnWjBLin(int32_t n) const
{
    const TMZTBLin* b = MZTElement(BLin, n);
    const TMZTSygn* s = b != nullptr ? MZTElement(Sygn, b->SemWj) : nullptr;
    return s != nullptr ? s->Wysw : -1;
}

bool TMZT::FSWjBLin(int32_t n) const
{
    const TMZTBLin* b = MZTElement(BLin, n);
    return b != nullptr && b->SWj;
}

bool TMZT::FSWyjBLin(int32_t n) const
{
    const TMZTBLin* b = MZTElement(BLin, n);
    return b != nullptr && b->SWyj;
}

bool TMZT::FUtwWjBLin(int32_t n) const
{
    const TMZTBLin* b = MZTElement(BLin, n);
    return b != nullptr && b->UtwWj;
}

bool TMZT::FUtwWyjBLin(int32_t n) const
{
    const TMZTBLin* b = MZTElement(BLin, n);
    return b != nullptr && b->UtwWyj;
}

bool TMZT::FSzWjBLin(int32_t n) const
{
    const TMZTBLin* b = MZTElement(BLin, n);
    const TMZTSygn* s = b != nullptr ? MZTElement(Sygn, b->SemWj) : nullptr;
    return s != nullptr && s->Sz;
}

// True as soon as one of the exit signals shows Sz; a line block without exit signals gives false.
bool TMZT::FSzWyjBLin(int32_t n) const
{
    const TMZTBLin* b = MZTElement(BLin, n);
    if (b == nullptr) return false;
    for (const int32_t k : b->SemWyj) {
        const TMZTSygn* s = MZTElement(Sygn, k);
        if (s != nullptr && s->Sz) return true;
    }
    return false;
}

bool TMZT::FStanNP(int32_t n) const
{
    const TMZTNONP* e = MZTElement(NP, n);
    return e != nullptr && e->W;
}

bool TMZT::FWyjPrzej(int32_t n) const
{
    const TMZTPrzej* p = MZTElement(Przej, n);
    return p != nullptr && p->Stan.Utw;
}

bool TMZT::FPrzebZad(int32_t n) const
{
    const TMZTPrzeb* p = MZTElement(Przeb, n);
    return p != nullptr && p->Utw;
}

bool TMZT::FSygnPrzeb(int32_t n) const
{
    const TMZTPrzeb* p = MZTElement(Przeb, n);
    return p != nullptr && p->SygnWol;
}

std::string TMZT::FPrzsPrzeb(int32_t n) const
{
    const TMZTPrzeb* p = MZTElement(Przeb, n);
    return p != nullptr ? p->Przs : std::string();
}

std::string TMZT::FPrzzPrzeb(int32_t n) const
{
    const TMZTPrzeb* p = MZTElement(Przeb, n);
    return p != nullptr ? p->Przz : std::string();
}

// Kod tells what the button means and Indeks which element it concerns; the code also decides
// which list the index belongs to. Lists are searched in a fixed order, and the first with a match
// ends the search, so a switch's button hides a route's button of the same name. With no match the
// result is -1 and 0.
void TMZT::FNrElemPulp(const std::string& NazwaP, int32_t& Indeks, int32_t& Kod) const
{
    Indeks = -1;
    Kod = 0;
    for (std::size_t i = 0; i < ZW.size(); ++i) {
        const std::string& p = ZW[i].Prz;
        // For a switch with button "5" the names "5", "5_p", "5_m", "kr5" and "piz5" give the
        // codes 1 to 5. There is no break, so the last matching switch wins.
        const int32_t k = NazwaP == p                ? 1
                          : NazwaP == p + "_p"       ? 2
                          : NazwaP == p + "_m"       ? 3
                          : NazwaP == "kr" + p       ? 4
                          : NazwaP == "piz" + p      ? 5
                                                     : 0;
        if (k == 0) continue;
        Indeks = static_cast<int32_t>(i);
        Kod = k;
    }
    if (Kod != 0) return;

    // A name that two routes answer to points at neither.
    auto jeden = [&](std::size_t i, int32_t k) {
        // The first hit turns -1 into the index, and a later one turns it into -2, where it stays.
        // Two routes that both have Przs "sA" thus give -2 with code 10. The code is set even
        // then, so the caller sees that the name was known and the later lists are not searched.
        Indeks = Indeks == -1 ? static_cast<int32_t>(i) : -2;
        Kod = k;
    };
    for (std::size_t i = 0; i < Przeb.size(); ++i) {
        const TMZTPrzeb& r = Przeb[i];
        const int32_t k = NazwaP == r.Przs         ? 10
                          : NazwaP == "w" + r.Przs ? 11
                          : NazwaP == "o" + r.Przs ? 12
                          : NazwaP == r.Przz       ? 13
                                                   : 0;
        if (k != 0) jeden(i, k);
    }
    if (Kod != 0) return;

    for (std::size_t i = 0; i < Sygn.size(); ++i) {
        // Compares with the signal's own name, not with the name of its Sz line, so signals
        // sharing a line are still told apart.
        if (NazwaP != "sz" + Sygn[i].Nazwa) continue;
        Indeks = static_cast<int32_t>(i);
        Kod = 14;
    }
    if (Kod != 0) return;

    for (std::size_t i = 0; i < NO.size(); ++i) {
        if (NazwaP == NO[i].Nazwa) jeden(i, 20);
    }
    if (Kod != 0) return;
    for (std::size_t i = 0; i < NP.size(); ++i) {
        if (NazwaP == NP[i].Nazwa) jeden(i, 21);
    }
}

// An element without a column has Kol -1 and so reads as an empty cell in each route, which the
// conditions take as no requirement.
const std::string& TMZT::Komorka(const TMZTPrzeb& P, int32_t Kol)
{
    // The result is a reference, so the empty answer has to outlive the call; hence the static
    // string.
    static const std::string pusta;
    return Kol >= 0 && static_cast<std::size_t>(Kol) < P.Komorki.size() ? P.Komorki[static_cast<std::size_t>(Kol)]
                                                                       : pusta;
}
