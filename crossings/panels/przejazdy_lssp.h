#pragma once
// What the crossing panel modules share about their entries, each with a
// crossing's Nazwa and its index NrSSP in the crossing list (-2 not looked
// up, -1 not found): finding an entry's index by name, resolving a
// configured index and binding the entries to the list.

#include <cstdint>
#include <string>
#include <vector>

#include "crossings/lssp.h"

// NrSSP of the last entry named Nazwa; -1 when there is none or it was not
// looked up.
template <class TWpis>
int32_t NrPrzejazdu(const std::vector<TWpis>& Wpisy, const std::string& Nazwa)
{
    for (std::size_t i = Wpisy.size(); i-- > 0;) {
        if (Wpisy[i].Nazwa == Nazwa) return Wpisy[i].NrSSP == -2 ? -1 : Wpisy[i].NrSSP;
    }
    return -1;
}

// A configured index: -1 becomes -2 (not looked up); a negative one with a
// name is looked up in the list when there is one.
inline int32_t NrZKonfiguracji(int32_t Nr, const std::string& Nazwa, const TLSSP* Lista)
{
    if (Nr == -1) Nr = -2;
    if (Nr < 0 && !Nazwa.empty() && Lista != nullptr) Nr = Lista->SSPZnajdz(Nazwa);
    return Nr;
}

// Listens to the list with Odbiorca and looks up the entries that have a
// name and no index yet.
template <class TWpis>
void PodlaczWpisy(TLSSP& Lista, std::vector<TWpis>& Wpisy, const TLSSPOnZmianaUZK& Odbiorca)
{
    Lista.DodajOdbiorce(Odbiorca);
    for (TWpis& p : Wpisy) {
        if (p.NrSSP < 0 && !p.Nazwa.empty()) p.NrSSP = Lista.SSPZnajdz(p.Nazwa);
    }
}
