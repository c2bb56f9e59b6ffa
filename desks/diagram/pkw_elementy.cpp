// Element access: counts, names, finds, attributes, selection, whole records
// and the display states of the nine element kinds.

#include "desks/diagram/pkw.h"

#include "desks/diagram/pkw_pomocnicze.h"

using pkw::Poprawny;

namespace {

// Reads and changes single elements by kind and index, on the per-kind vectors of TPKW. The small
// templates hold the shared work, and the methods pick the vector and the field. An index is
// checked with Poprawny before use: a bad one makes a getter return an empty, default, false or -1
// value and a setter do nothing. Getters return copies, so a change reaches the diagram only
// through a setter. Setters of symbol, track, crossing area and text states also call
// FMiganieElementu once the new state is stored, while selection, name states and joint colours
// are plain writes.
template <class T>
std::string PoleTekst(const std::vector<T>& Tab, int32_t i, std::string T::*Pole)
{
    return Poprawny(Tab, i) ? Tab[i].*Pole : std::string();
}

// An empty result can also mean a bad index, so it does not prove that the element exists.
template <class T>
std::string Atrybut(const std::vector<T>& Tab, int32_t i, const std::string& Nazwa)
{
    return Poprawny(Tab, i) ? pkw::AtrybutOstatni(Tab[i].Atrybuty, Nazwa) : std::string();
}

template <class T>
bool Zaznaczony(const std::vector<T>& Tab, int32_t i)
{
    // The index test must stay on the left: the short circuit keeps Tab[i] from being read out of
    // range.
    return Poprawny(Tab, i) && Tab[i].Zaznaczony;
}

// Touches this one flag only; other elements stay selected, so a caller wanting a single selection
// clears the rest itself.
template <class T>
void Zaznacz(std::vector<T>& Tab, int32_t i, bool z)
{
    if (Poprawny(Tab, i))
        Tab[i].Zaznaczony = z;
}

// Compares only how many polylines, circles and texts two symbol states have, not their contents.
template <class T>
bool TeSameLiczby(const T& a, const T& b)
{
    return a.PLinie.size() == b.PLinie.size() && a.Kola.size() == b.Kola.size() &&
           a.Opisy.size() == b.Opisy.size();
}

}  // namespace

// Accepts a symbol state only if it has as many parts as the one it replaces: a state with 2
// circles is refused for a symbol with 3, and Cel stays as it was. Rodzaj and i must name the
// element that owns Cel, since FMiganieElementu is told of that element.
bool TPKW::FUstawStanSymb(TPKWStanSymb& Cel, const TPKWStanSymb& Stan, TPKWRodzaj Rodzaj, int32_t i)
{
    if (!TeSameLiczby(Cel, Stan))
        return false;
    KopiujStanSymb(Stan, Cel);
    FMiganieElementu(Rodzaj, i);
    return true;
}

// ---- Tracks ----

std::string TPKW::TorNazwa(int32_t i) const
{
    return PoleTekst(FTor, i, &TPKWTor::Nazwa);
}

std::string TPKW::TorNazwa2(int32_t i) const
{
    return PoleTekst(FTor, i, &TPKWTor::Nazwa2);
}

int32_t TPKW::TorZnajdz(const std::string& Nazwa) const
{
    return pkw::Znajdz(FTor, Nazwa, &TPKWTor::Nazwa, &TPKWTor::Nazwa2);
}

bool TPKW::TorZaznaczony(int32_t i) const
{
    return Zaznaczony(FTor, i);
}

void TPKW::TorZaznacz(int32_t i, bool z)
{
    Zaznacz(FTor, i, z);
}

// Hands out the whole record by value, geometry included; editing the copy leaves the diagram
// unchanged.
TPKWTor TPKW::TorDane(int32_t i) const
{
    return Poprawny(FTor, i) ? FTor[i] : TorDomyslny();
}

std::string TPKW::TorObwod(int32_t i) const
{
    return PoleTekst(FTor, i, &TPKWTor::Obwod);
}

bool TPKW::TorPolaczony(int32_t i) const
{
    if (!Poprawny(FTor, i))
        return false;
    const TPKWTor& t = FTor[i];
    // Only links to points and derailers count, with -1 for none; a track joined just to another
    // track through TorPocz or TorKon gives false.
    return t.ZwrPocz != -1 || t.ZwrKon != -1 || t.WkPocz != -1 || t.WkKon != -1;
}

TPKWStanToru TPKW::TorStan(int32_t i) const
{
    return Poprawny(FTor, i) ? FTor[i].Stan : StanToruDomyslny();
}

// Replaces the whole state, so a caller changing one field starts from TorStan. FMiganieElementu
// comes after the write, when the new state is in place.
void TPKW::TorUstawStan(int32_t i, const TPKWStanToru& Stan)
{
    if (!Poprawny(FTor, i))
        return;
    FTor[i].Stan = Stan;
    FMiganieElementu(rTor, i);
}

void TPKW::TorUstawKolorZlacza(int32_t i, TPKWMiejsceZlacza Miejsce, TColor Kolor)
{
    // Places 0 to 5 are valid. The test for a negative place has to precede the cast, which would
    // turn it into a huge index.
    if (Poprawny(FTor, i) && Miejsce >= 0 && Miejsce < 6)
        FTor[i].KoloryZlaczy[static_cast<size_t>(Miejsce)] = Kolor;
}

// ---- Points ----

std::string TPKW::ZwrNazwa(int32_t i) const
{
    return PoleTekst(FZwr, i, &TPKWZwr::Nazwa);
}

std::string TPKW::ZwrNazwa2(int32_t i) const
{
    return PoleTekst(FZwr, i, &TPKWZwr::Nazwa2);
}

int32_t TPKW::ZwrZnajdz(const std::string& Nazwa) const
{
    return pkw::Znajdz(FZwr, Nazwa, &TPKWZwr::Nazwa, &TPKWZwr::Nazwa2);
}

std::string TPKW::ZwrAtrybut(int32_t i, const std::string& Nazwa) const
{
    return Atrybut(FZwr, i, Nazwa);
}

bool TPKW::ZwrZaznaczony(int32_t i) const
{
    return Zaznaczony(FZwr, i);
}

void TPKW::ZwrZaznacz(int32_t i, bool z)
{
    Zaznacz(FZwr, i, z);
}

TPKWZwr TPKW::ZwrDane(int32_t i) const
{
    return Poprawny(FZwr, i) ? FZwr[i] : ZwrDomyslny();
}

// PrzeliczGeometrie passes this copy back to ZwrUstawStan after a rebuild, so that marks copied
// onto the tracks follow their new lines.
TPKWStanZwr TPKW::ZwrStan(int32_t i) const
{
    return Poprawny(FZwr, i) ? FZwr[i].Stan : StanZwrDomyslny();
}


// ---- Derailers ----

std::string TPKW::WkNazwa(int32_t i) const
{
    return PoleTekst(FWk, i, &TPKWWk::Nazwa);
}

std::string TPKW::WkNazwa2(int32_t i) const
{
    return PoleTekst(FWk, i, &TPKWWk::Nazwa2);
}

int32_t TPKW::WkZnajdz(const std::string& Nazwa) const
{
    return pkw::Znajdz(FWk, Nazwa, &TPKWWk::Nazwa, &TPKWWk::Nazwa2);
}

std::string TPKW::WkAtrybut(int32_t i, const std::string& Nazwa) const
{
    return Atrybut(FWk, i, Nazwa);
}

bool TPKW::WkZaznaczony(int32_t i) const
{
    return Zaznaczony(FWk, i);
}

void TPKW::WkZaznacz(int32_t i, bool z)
{
    Zaznacz(FWk, i, z);
}

TPKWWk TPKW::WkDane(int32_t i) const
{
    return Poprawny(FWk, i) ? FWk[i] : WkDomyslny();
}

int32_t TPKW::WkNrSzSymb(int32_t i) const
{
    return Poprawny(FWk, i) ? FWk[i].NrSzSymb2 : -1;
}

// Tor2 comes first: with Tor1 = 4 and Tor2 = 9 the result is {9, 4}. A bad index gives -1 twice.
std::array<int32_t, 2> TPKW::WkTory(int32_t i) const
{
    if (!Poprawny(FWk, i))
        return {-1, -1};
    return {FWk[i].Tor2, FWk[i].Tor1};
}

TPKWStanSymb TPKW::WkStanSymb(int32_t i) const
{
    return Poprawny(FWk, i) ? FWk[i].StanSymb : TPKWStanSymb{};
}

// A state with other part counts is dropped without notice, as the result of FUstawStanSymb is not
// passed on; start from WkStanSymb to keep the counts equal.
void TPKW::WkUstawStanSymb(int32_t i, const TPKWStanSymb& Stan)
{
    if (Poprawny(FWk, i))
        FUstawStanSymb(FWk[i].StanSymb, Stan, rWk, i);
}

TPKWStanNazwy TPKW::WkStanNazwy(int32_t i) const
{
    // A derailer's default name state uses the fixed kind 2, where SygnStanNazwy uses 3.
    return Poprawny(FWk, i) ? FWk[i].StanNazwy : StanNazwyDomyslny(2);
}

// Stores the name state as given, with no count check and no call to FMiganieElementu.
void TPKW::WkUstawStanNazwy(int32_t i, const TPKWStanNazwy& Stan)
{
    if (Poprawny(FWk, i))
        FWk[i].StanNazwy = Stan;
}

// ---- Signals ----

std::string TPKW::SygnNazwa(int32_t i) const
{
    return PoleTekst(FSygn, i, &TPKWSygn::Nazwa);
}

std::string TPKW::SygnNazwa2(int32_t i) const
{
    return PoleTekst(FSygn, i, &TPKWSygn::Nazwa2);
}

int32_t TPKW::SygnZnajdz(const std::string& Nazwa) const
{
    return pkw::Znajdz(FSygn, Nazwa, &TPKWSygn::Nazwa, &TPKWSygn::Nazwa2);
}

std::string TPKW::SygnAtrybut(int32_t i, const std::string& Nazwa) const
{
    return Atrybut(FSygn, i, Nazwa);
}

bool TPKW::SygnZaznaczony(int32_t i) const
{
    return Zaznaczony(FSygn, i);
}

void TPKW::SygnZaznacz(int32_t i, bool z)
{
    Zaznacz(FSygn, i, z);
}

TPKWSygn TPKW::SygnDane(int32_t i) const
{
    return Poprawny(FSygn, i) ? FSygn[i] : SygnDomyslny();
}

// Replaces the whole record, selection flag and symbol state included, and then rebuilds what
// depends on it. This costs a pass over the whole diagram, so the state setters suit frequent
// updates better.
void TPKW::SygnUstawDane(int32_t i, const TPKWSygn& Dane)
{
    if (!Poprawny(FSygn, i))
        return;
    TPKWSygn& s = FSygn[i];
    s = Dane;
    // The name state sent in Dane is discarded: it is reset to the default for the new Typ, which
    // may call for another kind of label.
    s.StanNazwy = StanNazwyDomyslny(RodzajOpisuSygn(s.Typ));
    FMiganieAktualne = false;
    // Topology goes before geometry, because the track pass reads links such as TorPocz and
    // ZwrPocz.
    BudujTopologie();
    // The zoom is unchanged, so without the forcing true PrzeliczGeometrie would return at once.
    PrzeliczGeometrie(true, FZoom);
}

int32_t TPKW::SygnTyp(int32_t i) const
{
    return Poprawny(FSygn, i) ? FSygn[i].Typ : -1;
}

int32_t TPKW::SygnNrSzSymb(int32_t i) const
{
    return Poprawny(FSygn, i) ? FSygn[i].NrSzSymb2 : -1;
}

TPKWStanSymb TPKW::SygnStanSymb(int32_t i) const
{
    return Poprawny(FSygn, i) ? FSygn[i].StanSymb : TPKWStanSymb{};
}

void TPKW::SygnUstawStanSymb(int32_t i, const TPKWStanSymb& Stan)
{
    if (Poprawny(FSygn, i))
        FUstawStanSymb(FSygn[i].StanSymb, Stan, rSygn, i);
}

TPKWStanNazwy TPKW::SygnStanNazwy(int32_t i) const
{
    // With a bad index there is no Typ to derive the kind from, so a fixed 3 stands in.
    return Poprawny(FSygn, i) ? FSygn[i].StanNazwy : StanNazwyDomyslny(3);
}

void TPKW::SygnUstawStanNazwy(int32_t i, const TPKWStanNazwy& Stan)
{
    if (Poprawny(FSygn, i))
        FSygn[i].StanNazwy = Stan;
}

// ---- Line-block indicators ----

std::string TPKW::BlokNazwa(int32_t i) const
{
    return PoleTekst(FBlok, i, &TPKWBlok::Nazwa);
}

int32_t TPKW::BlokZnajdz(const std::string& Nazwa) const
{
    // Both name fields go to the search, though free texts and placed symbols are looked up by
    // Nazwa alone.
    return pkw::Znajdz(FBlok, Nazwa, &TPKWBlok::Nazwa, &TPKWBlok::Nazwa2);
}

bool TPKW::BlokZaznaczony(int32_t i) const
{
    return Zaznaczony(FBlok, i);
}

void TPKW::BlokZaznacz(int32_t i, bool z)
{
    Zaznacz(FBlok, i, z);
}

TPKWBlok TPKW::BlokDane(int32_t i) const
{
    return Poprawny(FBlok, i) ? FBlok[i] : BlokDomyslny();
}

int32_t TPKW::BlokNrSzSymb(int32_t i) const
{
    return Poprawny(FBlok, i) ? FBlok[i].NrSzSymb2 : -1;
}

TPKWStanSymb TPKW::BlokStanSymb(int32_t i) const
{
    return Poprawny(FBlok, i) ? FBlok[i].StanSymb : TPKWStanSymb{};
}

void TPKW::BlokUstawStanSymb(int32_t i, const TPKWStanSymb& Stan)
{
    if (Poprawny(FBlok, i))
        FUstawStanSymb(FBlok[i].StanSymb, Stan, rBlok, i);
}

// ---- Level crossings ----

std::string TPKW::PrzejNazwa(int32_t i) const
{
    return PoleTekst(FPrzej, i, &TPKWPrzej::Nazwa);
}

int32_t TPKW::PrzejZnajdz(const std::string& Nazwa) const
{
    return pkw::Znajdz(FPrzej, Nazwa, &TPKWPrzej::Nazwa, &TPKWPrzej::Nazwa2);
}

std::string TPKW::PrzejAtrybut(int32_t i, const std::string& Nazwa) const
{
    return Atrybut(FPrzej, i, Nazwa);
}

bool TPKW::PrzejZaznaczony(int32_t i) const
{
    return Zaznaczony(FPrzej, i);
}

void TPKW::PrzejZaznacz(int32_t i, bool z)
{
    Zaznacz(FPrzej, i, z);
}

TPKWPrzej TPKW::PrzejDane(int32_t i) const
{
    return Poprawny(FPrzej, i) ? FPrzej[i] : PrzejDomyslny();
}

int32_t TPKW::PrzejNrSzSymb(int32_t i, int32_t Strona) const
{
    if (!Poprawny(FPrzej, i))
        return -1;
    // Side 2 reads entry 3 and any other Strona, 0 included, reads entry 1.
    return FPrzej[i].NrSzSymb[Strona == 2 ? 3 : 1];
}

TPKWStanSymb TPKW::PrzejStanSymb(int32_t i, int32_t Strona) const
{
    if (!Poprawny(FPrzej, i))
        return {};
    // Strona 0 means both sides when setting, but a getter can return only one, so it yields side
    // 1.
    return Strona == 2 ? FPrzej[i].StanSymb2 : FPrzej[i].StanSymb1;
}

// Strona 1 or 2 sets that side and 0 sets both; another value, such as 3, changes nothing.
void TPKW::PrzejUstawStanSymb(int32_t i, int32_t Strona, const TPKWStanSymb& Stan)
{
    if (!Poprawny(FPrzej, i))
        return;
    if (Strona == 0 || Strona == 1)
        FUstawStanSymb(FPrzej[i].StanSymb1, Stan, rPrzej, i);
    // Tested apart from side 1, not as an else, so that 0 reaches both. Each side checks its own
    // part counts, so one may take the state while the other refuses it.
    if (Strona == 0 || Strona == 2)
        FUstawStanSymb(FPrzej[i].StanSymb2, Stan, rPrzej, i);
}

TPKWStanObszaru TPKW::PrzejStanObszaru(int32_t i) const
{
    return Poprawny(FPrzej, i) ? FPrzej[i].StanObszaru : TPKWStanObszaru{};
}

// The area state belongs to the crossing as a whole, so there is no Strona, and it is stored
// without a count check.
void TPKW::PrzejUstawStanObszaru(int32_t i, const TPKWStanObszaru& Stan)
{
    if (!Poprawny(FPrzej, i))
        return;
    FPrzej[i].StanObszaru = Stan;
    FMiganieElementu(rPrzej, i);
}

// ---- Free texts ----

std::string TPKW::OpisNazwa(int32_t i) const
{
    return PoleTekst(FOpis, i, &TPKWOpis::Nazwa);
}

int32_t TPKW::OpisZnajdz(const std::string& Nazwa) const
{
    return pkw::Znajdz(FOpis, Nazwa, &TPKWOpis::Nazwa);
}

bool TPKW::OpisZaznaczony(int32_t i) const
{
    return Zaznaczony(FOpis, i);
}

void TPKW::OpisZaznacz(int32_t i, bool z)
{
    Zaznacz(FOpis, i, z);
}

TPKWOpis TPKW::OpisDane(int32_t i) const
{
    return Poprawny(FOpis, i) ? FOpis[i] : OpisDomyslny();
}

TPKWStanOpis TPKW::OpisStan(int32_t i) const
{
    return Poprawny(FOpis, i) ? FOpis[i].Stan : TPKWStanOpis{};
}

// Overwrites the complete text state; fields meant to stay must be read with OpisStan first.
void TPKW::OpisUstawStan(int32_t i, const TPKWStanOpis& Stan)
{
    if (!Poprawny(FOpis, i))
        return;
    FOpis[i].Stan = Stan;
    FMiganieElementu(rOpis, i);
}

// ---- Free polylines ----

bool TPKW::PLiniaZaznaczona(int32_t i) const
{
    return Zaznaczony(FPLinia, i);
}

// Polylines are reached by index only; there is no name search for them here.
TPKWPLinia TPKW::PLiniaDane(int32_t i) const
{
    return Poprawny(FPLinia, i) ? FPLinia[i] : PLiniaDomyslna();
}

// ---- Placed symbols ----

std::string TPKW::SymbolNazwa(int32_t i) const
{
    return PoleTekst(FSymbol, i, &TPKWSymbol::Nazwa);
}

int32_t TPKW::SymbolZnajdz(const std::string& Nazwa) const
{
    return pkw::Znajdz(FSymbol, Nazwa, &TPKWSymbol::Nazwa);
}

std::string TPKW::SymbolAtrybut(int32_t i, const std::string& Nazwa) const
{
    return Atrybut(FSymbol, i, Nazwa);
}

bool TPKW::SymbolZaznaczony(int32_t i) const
{
    return Zaznaczony(FSymbol, i);
}

void TPKW::SymbolZaznacz(int32_t i, bool z)
{
    Zaznacz(FSymbol, i, z);
}

TPKWSymbol TPKW::SymbolDane(int32_t i) const
{
    return Poprawny(FSymbol, i) ? FSymbol[i] : SymbolDomyslny();
}

// Reads NrSzSymb, whereas derailers, signals and line-block indicators answer with NrSzSymb2.
int32_t TPKW::SymbolNrSzSymb(int32_t i) const
{
    return Poprawny(FSymbol, i) ? FSymbol[i].NrSzSymb : -1;
}

// A bad index also gives false, so false does not prove that a visible symbol exists.
bool TPKW::SymbolUkryty(int32_t i) const
{
    return Poprawny(FSymbol, i) && FSymbol[i].Ukryty;
}

// Changes the flag alone; the symbol state is kept and is still there when the symbol is shown
// again.
void TPKW::SymbolUstawUkryty(int32_t i, bool u)
{
    if (Poprawny(FSymbol, i))
        FSymbol[i].Ukryty = u;
}

TPKWStanSymb TPKW::SymbolStanSymb(int32_t i) const
{
    return Poprawny(FSymbol, i) ? FSymbol[i].StanSymb : TPKWStanSymb{};
}

// Works on hidden symbols too, since Ukryty is not tested; the part counts must still match.
void TPKW::SymbolUstawStanSymb(int32_t i, const TPKWStanSymb& Stan)
{
    if (Poprawny(FSymbol, i))
        FUstawStanSymb(FSymbol[i].StanSymb, Stan, rSymbol, i);
}
