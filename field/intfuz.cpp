// The field interface's objects: registration, the number index, queries,
// lookups and the NN links of points and derailers.

#include "field/intfuz.h"

#include <algorithm>

#include "core/text_pl.h"

TIntfUZ::TIntfUZ() : FZywy(std::make_shared<TIntfUZ*>(this)) {}

// The cell is emptied, not just released: a relay holding a copy of the shared pointer keeps the
// cell alive, so it finds a null here instead of the address of a destroyed interface.
TIntfUZ::~TIntfUZ()
{
    *FZywy = nullptr;
    FModel = nullptr;
}

// ---- Lists ----

TIUZListaObj* TIntfUZ::FLista(int32_t typ)
{
    // Delegates to the const overload so that the mapping from kind to slot is written once; the
    // cast is valid because this object is itself not const.
    return const_cast<TIUZListaObj*>(static_cast<const TIntfUZ*>(this)->FLista(typ));
}

const TIUZListaObj* TIntfUZ::FLista(int32_t typ) const
{
    if (typ >= uzIt && typ <= uzEON) return &FListy[typ];
    // Kind 9 has no slot, so the kinds after it move down by one: uzBlokada (10) uses FListy[9]
    // and uzNN (12) uses FListy[11], the last of the twelve.
    if (typ >= uzBlokada && typ <= uzNN) return &FListy[typ - 1];
    return nullptr;
}

// Goes through Indeks, so an object that was registered but not yet indexed is not found. The
// pointer refers into the Obiekty vector; a later ObjDodaj of the same kind may reallocate that
// vector and leave the pointer dangling.
const TIUZObiekt* TIntfUZ::Obj(int32_t typ, int32_t nz) const
{
    const TIUZListaObj* l = FLista(typ);
    if (l == nullptr || nz < 0 || nz >= static_cast<int32_t>(l->Indeks.size())) return nullptr;
    const int32_t p = l->Indeks[static_cast<size_t>(nz)];
    // A number inside the index range can still be a gap that no object uses.
    if (p < 0) return nullptr;
    return &l->Obiekty[static_cast<size_t>(p)];
}

TIUZObiekt* TIntfUZ::FObj(int32_t typ, int32_t nz)
{
    return const_cast<TIUZObiekt*>(Obj(typ, nz));
}

// ---- Registration ----

void TIntfUZ::ObjDodaj(int32_t typ, const std::string& nazwa, const std::string& nazwa2, int32_t nrElem,
                       int32_t nr, const TOUArrayOfInteger& listaA, const TOUArrayOfInteger& listaB)
{
    TIUZListaObj* l = FLista(typ);
    if (l == nullptr) return;
    TIUZObiekt o;
    o.Nazwa = nazwa;
    o.Nazwa2 = nazwa2.empty() ? nazwa : nazwa2;
    o.NrElem = nrElem;
    o.Nr = nr;
    o.ListaA = listaA;
    o.ListaB = listaB;
    // Taken before the push_back, so it is the position the new object is about to get. Objects
    // are only appended, so positions already held in Indeks and WgElem stay right.
    const int32_t poz = static_cast<int32_t>(l->Obiekty.size());
    l->Obiekty.push_back(std::move(o));
    const auto [it, nowy] = l->WgElem.try_emplace(nrElem, poz);
    // try_emplace leaves an existing entry alone, so a repeat is marked here. With element 7 at
    // positions 0 and 3, its entry goes from 0 to -2, and further registrations keep it at -2.
    if (!nowy) it->second = -2;
    if (typ == uzSygnSw) FSemaforyGotowe = false;
}

// The object must already be indexed, otherwise the values are dropped without notice. Empty
// wartosci together with czysc simply clears the list.
void TIntfUZ::ObjListaADodaj(int32_t typ, int32_t nz, const TOUArrayOfInteger& wartosci, bool czysc)
{
    TIUZObiekt* o = FObj(typ, nz);
    if (o == nullptr) return;
    if (czysc) o->ListaA.clear();
    o->ListaA.insert(o->ListaA.end(), wartosci.begin(), wartosci.end());
}

void TIntfUZ::ObjListaBDodaj(int32_t typ, int32_t nz, const TOUArrayOfInteger& wartosci, bool czysc)
{
    TIUZObiekt* o = FObj(typ, nz);
    if (o == nullptr) return;
    if (czysc) o->ListaB.clear();
    o->ListaB.insert(o->ListaB.end(), wartosci.begin(), wartosci.end());
}

void TIntfUZ::FIndeksujListe(TIUZListaObj& Lista)
{
    int32_t max = -1;
    for (const TIUZObiekt& o : Lista.Obiekty) max = std::max(max, o.Nr);
    if (max < 0) return;
    // Resets every entry, so numbers from an earlier indexing do not linger. Objects numbered 2
    // and 5, registered in that order, give {-1, -1, 0, -1, -1, 1}; the size follows the largest
    // number, not the object count.
    Lista.Indeks.assign(static_cast<size_t>(max) + 1, -1);
    for (size_t p = 0; p < Lista.Obiekty.size(); ++p) {
        const int32_t nr = Lista.Obiekty[p].Nr;
        // An object with a negative number gets no entry: Obj cannot reach it, though ObjNr and
        // the name lookups still see it.
        if (nr >= 0) Lista.Indeks[static_cast<size_t>(nr)] = static_cast<int32_t>(p);
    }
}

void TIntfUZ::ObjIndeksuj(int32_t typ)
{
    if (typ == -1) {
        for (TIUZListaObj& l : FListy) FIndeksujListe(l);
        return;
    }
    if (TIUZListaObj* l = FLista(typ)) FIndeksujListe(*l);
}

// ---- Queries by number ----

bool TIntfUZ::ObjIstnieje(int32_t typ, int32_t nz) const
{
    return Obj(typ, nz) != nullptr;
}

std::string TIntfUZ::ObjNazwa(int32_t typ, int32_t nz) const
{
    const TIUZObiekt* o = Obj(typ, nz);
    return o != nullptr ? o->Nazwa : std::string();
}

std::string TIntfUZ::ObjNazwa2(int32_t typ, int32_t nz) const
{
    const TIUZObiekt* o = Obj(typ, nz);
    return o != nullptr ? o->Nazwa2 : std::string();
}

int32_t TIntfUZ::ObjElemModelu(int32_t typ, int32_t nz) const
{
    const TIUZObiekt* o = Obj(typ, nz);
    return o != nullptr ? o->NrElem : -1;
}

namespace {

// Entry k; -1 outside the list.
int32_t Wpis(const TOUArrayOfInteger& Lista, int32_t k)
{
    if (k < 0 || k >= static_cast<int32_t>(Lista.size())) return -1;
    return Lista[static_cast<size_t>(k)];
}

}  // namespace

// A stored -1 looks the same as a missing entry; ObjListaALiczba tells the two apart.
int32_t TIntfUZ::ObjListaA(int32_t typ, int32_t nz, int32_t k) const
{
    const TIUZObiekt* o = Obj(typ, nz);
    return o != nullptr ? Wpis(o->ListaA, k) : -1;
}

int32_t TIntfUZ::ObjListaB(int32_t typ, int32_t nz, int32_t k) const
{
    const TIUZObiekt* o = Obj(typ, nz);
    return o != nullptr ? Wpis(o->ListaB, k) : -1;
}

int32_t TIntfUZ::ObjListaALiczba(int32_t typ, int32_t nz) const
{
    const TIUZObiekt* o = Obj(typ, nz);
    return o != nullptr ? static_cast<int32_t>(o->ListaA.size()) : 0;
}

int32_t TIntfUZ::ObjListaBLiczba(int32_t typ, int32_t nz) const
{
    const TIUZObiekt* o = Obj(typ, nz);
    return o != nullptr ? static_cast<int32_t>(o->ListaB.size()) : 0;
}

// ---- Enumeration and lookups ----

int32_t TIntfUZ::ObjLiczba(int32_t typ) const
{
    const TIUZListaObj* l = FLista(typ);
    return l != nullptr ? static_cast<int32_t>(l->Obiekty.size()) : 0;
}

// Here i is the place in registration order, not an object number, so this works before
// ObjIndeksuj has run.
int32_t TIntfUZ::ObjNr(int32_t typ, int32_t i) const
{
    const TIUZListaObj* l = FLista(typ);
    if (l == nullptr || i < 0 || i >= static_cast<int32_t>(l->Obiekty.size())) return -1;
    return l->Obiekty[static_cast<size_t>(i)].Nr;
}

// Scans Obiekty rather than Indeks, so it also sees objects not yet indexed, at a cost that grows
// with the list.
template <class FPasuje>
int32_t TIntfUZ::FZnajdz(int32_t typ, FPasuje Pasuje) const
{
    const TIUZListaObj* l = FLista(typ);
    if (l == nullptr) return -1;
    int32_t wynik = -1;
    for (const TIUZObiekt& o : l->Obiekty) {
        if (!Pasuje(o)) continue;
        // The second match settles the answer, even if both objects carry the same number.
        if (wynik != -1) return -2;
        wynik = o.Nr;
    }
    return wynik;
}

int32_t TIntfUZ::ObjZnajdz(int32_t typ, const std::string& nazwa) const
{
    return FZnajdz(typ, [&](const TIUZObiekt& o) { return o.Nazwa == nazwa; });
}

int32_t TIntfUZ::ObjZnajdzPL(int32_t typ, const std::string& nazwa) const
{
    // Folded once here; the lambda then folds only each object's name.
    const std::string szukana = LowerCasePL(nazwa);
    return FZnajdz(typ, [&](const TIUZObiekt& o) { return LowerCasePL(o.Nazwa) == szukana; });
}

int32_t TIntfUZ::ObjZnajdzNazwa2(int32_t typ, const std::string& nazwa) const
{
    return FZnajdz(typ, [&](const TIUZObiekt& o) { return o.Nazwa2 == nazwa; });
}

// Answers a position in Obiekty, not an object number; callers must test for a negative result
// before using it as a subscript.
int32_t TIntfUZ::FPozWgElem(int32_t typ, int32_t n) const
{
    const TIUZListaObj* l = FLista(typ);
    if (l == nullptr) return -1;
    const auto it = l->WgElem.find(n);
    return it != l->WgElem.end() ? it->second : -1;
}

int32_t TIntfUZ::ObjZnajdzWgElem(int32_t typ, int32_t nrElem) const
{
    const int32_t p = FPozWgElem(typ, nrElem);
    // Passes -1 and -2 on unchanged. Past this point the kind is known to be valid, so FLista
    // cannot return null below.
    if (p < 0) return p;
    return FLista(typ)->Obiekty[static_cast<size_t>(p)].Nr;
}

int32_t TIntfUZ::ObjZnajdzWgA(int32_t typ, int32_t wartosc, int32_t k) const
{
    return FZnajdz(typ, [&](const TIUZObiekt& o) {
        // A value that occurs twice in one object's list still counts as one match; only a second
        // object makes the answer -2.
        if (k == -1) return std::find(o.ListaA.begin(), o.ListaA.end(), wartosc) != o.ListaA.end();
        return k >= 0 && k < static_cast<int32_t>(o.ListaA.size()) && o.ListaA[static_cast<size_t>(k)] == wartosc;
    });
}

// ---- NN links ----

void TIntfUZ::FUstawNN(int32_t typ, int32_t nz, int32_t nn)
{
    TIUZObiekt* o = FObj(typ, nz);
    if (o == nullptr || !ObjIstnieje(uzNN, nn)) return;
    // ObjIstnieje has just shown that nn lies inside the index and is not a gap, so the subscript
    // holds. The stored value is the position: if NN object 4 was registered second, Pow becomes
    // 1. Both kinds must be indexed before linking.
    o->Pow = FLista(uzNN)->Indeks[static_cast<size_t>(nn)];
}

void TIntfUZ::UstawNNZwr(int32_t nz, int32_t nn)
{
    FUstawNN(uzZwr, nz, nn);
}

void TIntfUZ::UstawNNWk(int32_t nz, int32_t nn)
{
    FUstawNN(uzWk, nz, nn);
}

// The result is a position in kind 12, so it suits ObjNr(uzNN, i) and not the calls that take an
// object number.
int32_t TIntfUZ::NNZwr(int32_t nz) const
{
    const TIUZObiekt* o = Obj(uzZwr, nz);
    return o != nullptr ? o->Pow : -1;
}

int32_t TIntfUZ::NNWk(int32_t nz) const
{
    const TIUZObiekt* o = Obj(uzWk, nz);
    return o != nullptr ? o->Pow : -1;
}

void TIntfUZ::UstawWkOtwPl(int32_t nz)
{
    if (nz < 0) return;
    // Grows only when needed and fills the gap with false: nz 5 on an empty vector makes six
    // flags, of which only the last is then set. The derailer itself need not be registered yet.
    if (static_cast<size_t>(nz) >= FWkOtwPl.size()) FWkOtwPl.resize(static_cast<size_t>(nz) + 1, false);
    FWkOtwPl[static_cast<size_t>(nz)] = true;
}

bool TIntfUZ::WkOtwPl(int32_t nz) const
{
    return nz >= 0 && static_cast<size_t>(nz) < FWkOtwPl.size() && FWkOtwPl[static_cast<size_t>(nz)];
}
