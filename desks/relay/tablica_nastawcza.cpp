/*
 * Holds the fuse and voltage items of a board with their states and passes changes between its
 * owner and an optional window. The lists are to be filled and sorted first, since the first Pokaz
 * copies the fuse numbers and has the factory make the window. Owner calls store a state before
 * handing it to the window, while the window's clicks come in through KlikBN and KlikNN, which
 * fire the callbacks. KlikNN stores nothing, so a voltage state changes only through UstawStan.
 */
#include "desks/relay/tablica_nastawcza.h"

#include <algorithm>

#include "core/text_pl.h"

namespace {

// Ascending natural order by name, Polish letters as their base letters,
// without case folding; equal names keep their order.
void Sortuj(std::vector<TTablNastObj>& Lista)
{
    std::stable_sort(Lista.begin(), Lista.end(), [](const TTablNastObj& a, const TTablNastObj& b) {
        return NaturalLess(a.Nazwa, b.Nazwa, false);
    });
}

}  // namespace

TTablNastFabryka& TablNastOkno()
{
    static TTablNastFabryka fabryka;
    return fabryka;
}

TTablNast::TTablNast() = default;
TTablNast::~TTablNast() = default;

void TTablNast::DodajBN(const std::string& Nazwa, int32_t Nr) { ListaBN.push_back({Nazwa, Nr}); }
void TTablNast::DodajNN(const std::string& Nazwa, int32_t Nr) { ListaNN.push_back({Nazwa, Nr}); }
void TTablNast::UtworzBN() { Sortuj(ListaBN); }
void TTablNast::UtworzNN() { Sortuj(ListaNN); }

void TTablNast::Pokaz(int32_t x, int32_t y)
{
    if (!FZbudowana) {
        FZbudowana = true;
        for (const TTablNastObj& o : ListaBN) FNaTablicyBN.push_back(o.Nr);
        // The window takes the states kept so far as it is built.
        if (TablNastOkno()) FOkno = TablNastOkno()(*this);
    }
    if (FOkno) FOkno->Pokaz(x, y);
}

bool TTablNast::Klucz(int32_t n) const
{
    const auto it = FKlucze.find(n);
    return it == FKlucze.end() || it->second;
}

bool TTablNast::Stan(int32_t n) const
{
    const auto it = FStany.find(n);
    return it == FStany.end() || it->second;
}

void TTablNast::UstawStan(int32_t n, bool wl)
{
    FStany[n] = wl;
    if (FOkno) FOkno->UstawStan(n, wl);
}

void TTablNast::UstawKlucz(int32_t n, bool wl)
{
    // Read before the store. A number never set counts as checked, so a first call with true is no
    // change and fires nothing, while one with false fires.
    const bool byl = Klucz(n);
    FKlucze[n] = wl;
    if (!FZbudowana) return;
    if (FOkno) FOkno->UstawKlucz(n, wl);
    // Every box of that number that changes reports as a click would.
    if (byl == wl) return;
    // A number may stand here more than once: with 3, 7, 7 a change of fuse 7 fires twice.
    for (int32_t nr : FNaTablicyBN)
        if (nr == n && OnUstawBN) OnUstawBN(this, n, wl);
}

void TTablNast::PrzelaczNN(const std::string& Nazwa, bool wl)
{
    if (!OnUstawNN) return;
    for (const TTablNastObj& o : ListaNN)
        if (o.Nazwa == Nazwa) {
            OnUstawNN(this, o.Nr, wl);
            return;
        }
}

void TTablNast::UstawBNWgNazwy(const std::string& Nazwa, bool wl)
{
    if (!OnUstawBN) return;
    for (const TTablNastObj& o : ListaBN)
        if (o.Nazwa == Nazwa) {
            OnUstawBN(this, o.Nr, wl);
            return;
        }
}

void TTablNast::KlikBN(int32_t n, bool wl)
{
    FKlucze[n] = wl;
    if (OnUstawBN) OnUstawBN(this, n, wl);
}

void TTablNast::KlikNN(int32_t n, bool wl)
{
    if (OnUstawNN) OnUstawNN(this, n, wl);
}
