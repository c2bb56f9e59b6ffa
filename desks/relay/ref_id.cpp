/*
 * Keeps integers in a three-level table that grows on demand. Rozszerz is the one place that
 * resizes it, so Ustaw and Pobierz call it first and then index without further bounds checks.
 */
#include "desks/relay/ref_id.h"

#include <cstddef>

void TORVAMdRefID::Rozszerz(int32_t rodzaj, int32_t id, int32_t slot)
{
    if (rodzaj < 0 || id < 0 || slot < 0) return;
    const auto r = static_cast<size_t>(rodzaj);
    const auto e = static_cast<size_t>(id);
    const auto s = static_cast<size_t>(slot);
    if (FTablica.size() < r + 1) FTablica.resize(r + 1);
    // Taken only after the resize above, which may move the elements and would leave an earlier
    // reference dangling.
    TElementy& elementy = FTablica[r];
    if (elementy.size() < e + 1) elementy.resize(e + 1);
    TSloty& sloty = elementy[e];
    if (sloty.size() < s + 1) sloty.resize(s + 1);
}

void TORVAMdRefID::Ustaw(int32_t id, int32_t rodzaj, int32_t slot, int32_t wartosc)
{
    if (id < 0 || rodzaj < 0 || slot < 0 || wartosc < 0) return;
    Rozszerz(rodzaj, id, slot);
    FTablica[static_cast<size_t>(rodzaj)][static_cast<size_t>(id)][static_cast<size_t>(slot)] = {wartosc, true};
}

void TORVAMdRefID::Pobierz(int32_t id, int32_t rodzaj, TOUArrayOfInteger& lista)
{
    lista.clear();
    if (id < 0 || rodzaj < 0) return;
    Rozszerz(rodzaj, id, 0);
    for (const TWpis& w : FTablica[static_cast<size_t>(rodzaj)][static_cast<size_t>(id)])
        if (w.Uzywany) lista.push_back(w.Wartosc);
}
