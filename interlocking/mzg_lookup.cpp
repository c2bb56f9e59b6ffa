// Look-ups of modules and elements by index and name, schema properties and
// module attributes. Names are compared exactly; attribute keys exactly or
// by SameTextPL.

#include <string>
#include <vector>

#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

// Index of the only entry with that exact name: -1 for an empty name or
// none, -2 when several entries hold it.
template <class T>
int32_t NrWgNazwy(const std::vector<T>& Tab, const std::string& Nazwa)
{
    // Without this an empty name would match entries that have no name.
    if (Nazwa.empty()) return -1;
    int32_t wynik = -1;
    for (size_t i = 0; i < Tab.size(); ++i) {
        if (Tab[i].Nazwa != Nazwa) continue;
        // The scan goes on after a hit to notice repeats: in a list A, B, A the name B gives 1,
        // while A gives -2.
        if (wynik != -1) return -2;
        wynik = static_cast<int32_t>(i);
    }
    return wynik;
}

// The reverse look-up. An index outside the list, -1 included, gives an empty name, so results of
// failed searches can be passed in directly.
template <class T>
std::string NazwaWgNr(const std::vector<T>& Tab, int32_t n)
{
    return Poprawny(Tab, n) ? Tab[static_cast<size_t>(n)].Nazwa : std::string();
}

}  // namespace

// Elements take their name from their module, so Modul is an index into Moduly and not a number
// within a type.
std::string TMZG::FNazwaElem(int32_t Modul) const
{
    return FNazwaModulu(Modul);
}

// Goes from a name to the number within the type by way of the module. A module at index 12 whose
// NrWTypie is 4 gives 4.
int32_t TMZG::FNrElem(const std::string& Nazwa, int32_t Typ) const
{
    const int32_t m = FNrModulu(Nazwa, Typ);
    // Both failures, no match and several matches, become -1 here. Callers who need to tell them
    // apart have to use FNrModulu.
    return m < 0 ? -1 : Moduly[static_cast<size_t>(m)].NrWTypie;
}

// ---- Properties and modules ----

std::string TMZG::FWlasc(const std::string& Klucz) const
{
    // An absent key reads as an empty string, the same as a key stored with an empty value.
    return AttrGetStr(Wlasc, Klucz, "", true);
}

void TMZG::UstawWlasc(const std::string& Klucz, const std::string& Wartosc)
{
    // The last argument has to agree with the one used for reading in FWlasc, so that a key
    // written here is found again there.
    AttrSet(Wlasc, Klucz, Wartosc, true);
}

int32_t TMZG::FLiczbaModulow() const
{
    return static_cast<int32_t>(Moduly.size());
}

std::string TMZG::FNazwaModulu(int32_t n) const
{
    return Poprawny(Moduly, n) ? Moduly[static_cast<size_t>(n)].Nazwa : std::string();
}

// Finds a module by exact name, optionally within one type: -1 for none or an empty name, -2 when
// the name is not unique.
int32_t TMZG::FNrModulu(const std::string& Nazwa, int32_t Typ) const
{
    if (Nazwa.empty()) return -1;
    int32_t wynik = -1;
    for (size_t i = 0; i < Moduly.size(); ++i) {
        const TMZGModulZal& m = Moduly[i];
        // Typ of -1 accepts every type. Repeats are counted after this filter, so a switch and a
        // signal sharing a name are each found when Typ is given, but give -2 without it.
        if (m.Nazwa != Nazwa || (Typ != -1 && m.Typ != Typ)) continue;
        if (wynik != -1) return -2;
        wynik = static_cast<int32_t>(i);
    }
    return wynik;
}

// A bad index gives -1, which equals no element type. Callers can therefore compare the result
// with a type constant without checking the index first.
int32_t TMZG::FTypModulu(int32_t n) const
{
    return Poprawny(Moduly, n) ? Moduly[static_cast<size_t>(n)].Typ : -1;
}

// The number is an index into the list of the module's own type, so it means something only
// together with FTypModulu.
int32_t TMZG::FNrWTypie(int32_t n) const
{
    return Poprawny(Moduly, n) ? Moduly[static_cast<size_t>(n)].NrWTypie : -1;
}

std::string TMZG::FWlascModulu(int32_t n, const std::string& Klucz) const
{
    // A bad index reads like an unset attribute. This lets the element getters below pass on a
    // module index without testing it.
    if (!Poprawny(Moduly, n)) return std::string();
    return AttrGetStr(Moduly[static_cast<size_t>(n)].Wlasc, Klucz, "", true);
}

void TMZG::UstawWlascModulu(int32_t n, const std::string& Klucz, const std::string& Wartosc)
{
    // Writing to a module that does not exist is silently ignored; the caller gets no sign of it.
    if (!Poprawny(Moduly, n)) return;
    AttrSet(Moduly[static_cast<size_t>(n)].Wlasc, Klucz, Wartosc, true);
}

// Follows the joint at end k of module n to the neighbour and the end it is joined by. Both
// outputs are -1 together or valid together. As n and k are taken by value, a walk may pass the
// same variables as outputs.
void TMZG::FPolaczenie(int32_t n, int32_t k, int32_t& Modul, int32_t& Koniec) const
{
    Modul = -1;
    Koniec = -1;
    if (!Poprawny(Moduly, n) || k < 1 || k > 4) return;
    const TMZGModulZal& m = Moduly[static_cast<size_t>(n)];
    // Ends are numbered from 1 and the arrays from 0. For k of 2, entry 1 is read; if it holds
    // module 9 and end 3, the outputs are 9 and 3.
    const int32_t cel = m.PolModul[k - 1];
    const int32_t kon = m.PolKon[k - 1];
    // An end stored outside 1..4 counts as unjoined: nothing is followed there.
    if (!Poprawny(Moduly, cel) || kon < 1 || kon > 4) return;
    Modul = cel;
    Koniec = kon;
}

// For callers who need only the neighbour; -1 also covers a joint whose stored end is out of
// range.
int32_t TMZG::FModulPolacz(int32_t n, int32_t k) const
{
    int32_t modul = -1;
    int32_t koniec = -1;
    FPolaczenie(n, k, modul, koniec);
    return modul;
}

// ---- Signals ----

int32_t TMZG::FLiczbaSygn() const { return static_cast<int32_t>(TabSygn.size()); }
// Signals have two numberings: n counts within TabSygn, while names and attributes sit in Moduly.
// The accessors of this group and the ones after it convert through the module index.
std::string TMZG::FNazwaSygn(int32_t n) const { return FNazwaElem(FModulSygn(n)); }
// A name shared by several signals gives -1, just like an unknown one.
int32_t TMZG::FNrSygn(const std::string& Nazwa) const { return FNrElem(Nazwa, MZGTypSygn); }
int32_t TMZG::FModulSygn(int32_t n) const { return FModulElem(TabSygn, n); }
std::string TMZG::FWlascSygn(int32_t n, const std::string& Klucz) const
{
    return FWlascModulu(FModulSygn(n), Klucz);
}

// Besides storing the attribute, keeps the signal's ItZbld in step with it, since that field holds
// an index worked out from the text.
void TMZG::UstawWlascSygn(int32_t n, const std::string& Klucz, const std::string& Wartosc)
{
    UstawWlascModulu(FModulSygn(n), Klucz, Wartosc);
    // Checked again because the call above ignores a bad number without reporting it. Either key
    // sets the same field, so the one written last decides.
    if (Poprawny(TabSygn, n) && (Klucz == "itzbld" || Klucz == "dodzbl"))
        TabSygn[static_cast<size_t>(n)].ItZbld = FNrIt(Wartosc);
}

// ---- Tracks ----

int32_t TMZG::FLiczbaTor() const { return static_cast<int32_t>(TabTor.size()); }
std::string TMZG::FNazwaTor(int32_t n) const { return FNazwaElem(FModulTor(n)); }
// The type limits the search, so a track is found even if a module of another type has the same
// name.
int32_t TMZG::FNrTor(const std::string& Nazwa) const { return FNrElem(Nazwa, MZGTypTor); }
int32_t TMZG::FModulTor(int32_t n) const { return FModulElem(TabTor, n); }
std::string TMZG::FWlascTor(int32_t n, const std::string& Klucz) const
{
    return FWlascModulu(FModulTor(n), Klucz);
}
// Stores the attribute only; unlike the signal setter it refreshes no field of the element.
void TMZG::UstawWlascTor(int32_t n, const std::string& Klucz, const std::string& Wartosc)
{
    UstawWlascModulu(FModulTor(n), Klucz, Wartosc);
}

// ---- Line blocks ----

int32_t TMZG::FLiczbaBLin() const { return static_cast<int32_t>(TabBLin.size()); }
std::string TMZG::FNazwaBLin(int32_t n) const { return FNazwaElem(FModulBLin(n)); }
int32_t TMZG::FNrBLin(const std::string& Nazwa) const { return FNrElem(Nazwa, MZGTypBLin); }
// Turns a number within TabBLin into an index into Moduly, the form that the module functions
// expect.
int32_t TMZG::FModulBLin(int32_t n) const { return FModulElem(TabBLin, n); }
std::string TMZG::FWlascBLin(int32_t n, const std::string& Klucz) const
{
    return FWlascModulu(FModulBLin(n), Klucz);
}
void TMZG::UstawWlascBLin(int32_t n, const std::string& Klucz, const std::string& Wartosc)
{
    UstawWlascModulu(FModulBLin(n), Klucz, Wartosc);
}

// ---- Overlap and variant elements ----

int32_t TMZG::FLiczbaDo() const { return static_cast<int32_t>(TabDo.size()); }
// Gives a number within TabDo, not a module index; FModulDo has to be applied before calling a
// module function.
int32_t TMZG::FNrDo(const std::string& Nazwa) const { return FNrElem(Nazwa, MZGTypDo); }
int32_t TMZG::FModulDo(int32_t n) const { return FModulElem(TabDo, n); }
std::string TMZG::FWlascDo(int32_t n, const std::string& Klucz) const
{
    return FWlascModulu(FModulDo(n), Klucz);
}

int32_t TMZG::FModulWar(int32_t n) const { return FModulElem(TabWar, n); }

// ---- Section elements ----

int32_t TMZG::FLiczbaSekc() const { return static_cast<int32_t>(TabSekc.size()); }
std::string TMZG::FNazwaSekc(int32_t n) const { return FNazwaElem(FModulSekc(n)); }
int32_t TMZG::FNrSekc(const std::string& Nazwa) const { return FNrElem(Nazwa, MZGTypSekc); }
int32_t TMZG::FModulSekc(int32_t n) const { return FModulElem(TabSekc, n); }
std::string TMZG::FWlascSekc(int32_t n, const std::string& Klucz) const
{
    return FWlascModulu(FModulSekc(n), Klucz);
}
// The number is converted first: passing n straight on would write to whatever module happens to
// stand at that index.
void TMZG::UstawWlascSekc(int32_t n, const std::string& Klucz, const std::string& Wartosc)
{
    UstawWlascModulu(FModulSekc(n), Klucz, Wartosc);
}

// ---- Switches ----

int32_t TMZG::FLiczbaZW() const { return static_cast<int32_t>(TabZW.size()); }
std::string TMZG::FNazwaZW(int32_t n) const { return FNazwaElem(FModulZW(n)); }
int32_t TMZG::FNrZW(const std::string& Nazwa) const { return FNrElem(Nazwa, MZGTypZW); }
// NormujLancuchWew works with these module indices, so that its switches can be compared with the
// caller's choice, whereas FKolizjaPrzeb compares plain TabZW numbers.
int32_t TMZG::FModulZW(int32_t n) const { return FModulElem(TabZW, n); }
std::string TMZG::FWlascZW(int32_t n, const std::string& Klucz) const
{
    return FWlascModulu(FModulZW(n), Klucz);
}
void TMZG::UstawWlascZW(int32_t n, const std::string& Klucz, const std::string& Wartosc)
{
    UstawWlascModulu(FModulZW(n), Klucz, Wartosc);
}

// ---- St elements ----

int32_t TMZG::FLiczbaST() const { return static_cast<int32_t>(TabST.size()); }
std::string TMZG::FNazwaST(int32_t n) const { return FNazwaElem(FModulST(n)); }
int32_t TMZG::FNrST(const std::string& Nazwa) const { return FNrElem(Nazwa, MZGTypST); }
int32_t TMZG::FModulST(int32_t n) const { return FModulElem(TabST, n); }
// Reads the module's attribute text. The present position is not there but in Stan of the TabST
// entry.
std::string TMZG::FWlascST(int32_t n, const std::string& Klucz) const
{
    return FWlascModulu(FModulST(n), Klucz);
}

// ---- Crossings ----

int32_t TMZG::FLiczbaPrzej() const { return static_cast<int32_t>(TabPrzej.size()); }
std::string TMZG::FNazwaPrzej(int32_t n) const { return FNazwaElem(FModulPrzej(n)); }
int32_t TMZG::FNrPrzej(const std::string& Nazwa) const { return FNrElem(Nazwa, MZGTypPrzej); }
int32_t TMZG::FModulPrzej(int32_t n) const { return FModulElem(TabPrzej, n); }
// An empty result may mean an unset attribute or one stored empty.
std::string TMZG::FWlascPrzej(int32_t n, const std::string& Klucz) const
{
    return FWlascModulu(FModulPrzej(n), Klucz);
}

// ---- Dependency elements ----

int32_t TMZG::FLiczbaUzal() const { return static_cast<int32_t>(TabUzal.size()); }
std::string TMZG::FNazwaUzal(int32_t n) const { return FNazwaElem(FModulUzal(n)); }
int32_t TMZG::FModulUzal(int32_t n) const { return FModulElem(TabUzal, n); }
// Attributes of dependency elements are read from their module, in the same two steps as for the
// other types.
std::string TMZG::FWlascUzal(int32_t n, const std::string& Klucz) const
{
    return FWlascModulu(FModulUzal(n), Klucz);
}

// ---- Derived lists ----

std::string TMZG::FNazwaNO(int32_t n) const { return NazwaWgNr(TabNO, n); }
// Entries of the derived lists carry their own Nazwa, so the name is read from the list itself and
// no module is involved.
std::string TMZG::FNazwaNP(int32_t n) const { return NazwaWgNr(TabNP, n); }
std::string TMZG::FNazwaLnSz(int32_t n) const { return NazwaWgNr(TabLnSz, n); }
std::string TMZG::FNazwaRejonMan(int32_t n) const { return NazwaWgNr(TabRejonMan, n); }
std::string TMZG::FNazwaIt(int32_t n) const { return NazwaWgNr(TabIt, n); }
int32_t TMZG::FNrNO(const std::string& Nazwa) const { return NrWgNazwy(TabNO, Nazwa); }
// Unlike FNrSygn and its kind, these searches pass -2 through for a repeated name. Callers should
// test for a negative result, not just for -1.
int32_t TMZG::FNrNP(const std::string& Nazwa) const { return NrWgNazwy(TabNP, Nazwa); }
int32_t TMZG::FNrLnSz(const std::string& Nazwa) const { return NrWgNazwy(TabLnSz, Nazwa); }
int32_t TMZG::FNrRejonMan(const std::string& Nazwa) const { return NrWgNazwy(TabRejonMan, Nazwa); }
// UstawWlascSygn stores this result directly in a signal, negative values included.
int32_t TMZG::FNrIt(const std::string& Nazwa) const { return NrWgNazwy(TabIt, Nazwa); }
// Valid indices run from 0 to one below this count.
int32_t TMZG::FLiczbaRejonMan() const { return static_cast<int32_t>(TabRejonMan.size()); }
int32_t TMZG::FLiczbaIt() const { return static_cast<int32_t>(TabIt.size()); }
