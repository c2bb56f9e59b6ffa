// Tracks and their train-number fields: the ordered numbers a track with a
// field holds, and the moves of numbers between fields.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/text_pl.h"
#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

// The entry equal to the number; with fold also equal after lower-casing both.
int32_t Pozycja(const TOUArrayOfString& Numery, const std::string& Numer, bool Skladaj)
{
    // The searched number is folded once, before the loop; without Skladaj the folded copy stays
    // empty and is not compared.
    const std::string maly = Skladaj ? LowerCasePL(Numer) : std::string();
    // The first match in field order wins, so with a number held twice the caller gets the earlier
    // position.
    for (size_t i = 0; i < Numery.size(); ++i)
        if (Numery[i] == Numer || (Skladaj && LowerCasePL(Numery[i]) == maly)) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

// Gate for the methods that change a field: null for an index outside TabTor and for a track
// without a field. The pointer leads into TabTor itself, so it holds only while that table is not
// resized.
TMZGTor* TMZG::FTorPole(int32_t n)
{
    if (!Poprawny(TabTor, n) || !TabTor[static_cast<size_t>(n)].Pip) return nullptr;
    return &TabTor[static_cast<size_t>(n)];
}

// Derives Stan.Numery from the list, so it has to run after the list was changed, not before.
void TMZG::FOdswiezNumery(TMZGTor& Tor)
{
    Tor.Stan.Numery = !Tor.NumeryPIP.empty();
    Tor.Zmiana = true;
}

int32_t TMZG::FItTor(int32_t n) const
{
    return Poprawny(TabTor, n) ? TabTor[static_cast<size_t>(n)].NrIt : -1;
}

void TMZG::UstawZamkTor(int32_t n, bool Wartosc)
{
    if (!Poprawny(TabTor, n) || TabTor[static_cast<size_t>(n)].Stan.It.Zamk == Wartosc) return;
    TabTor[static_cast<size_t>(n)].Stan.It.Zamk = Wartosc;
    TabTor[static_cast<size_t>(n)].Zmiana = true;
    ZmianaStanow = true;
}

TMZGStanTor TMZG::FStanTor(int32_t n) const
{
    return Poprawny(TabTor, n) ? TabTor[static_cast<size_t>(n)].Stan : DomyslnyStanTor(StartBezKn);
}

bool TMZG::FTorPIP(int32_t n) const
{
    return Poprawny(TabTor, n) && TabTor[static_cast<size_t>(n)].Pip;
}

TOUArrayOfString TMZG::FNumeryPIP(int32_t n) const
{
    return FTorPIP(n) ? TabTor[static_cast<size_t>(n)].NumeryPIP : TOUArrayOfString{};
}

// Position k: 1 (and 0) first, k >= 2 before the k-th number, -1 last, and
// k < -1 counts from the end.
bool TMZG::DodajNumerPIP(int32_t n, int32_t k, const std::string& Numer)
{
    // With three numbers held, k = 2 gives index 1, k = 9 is cut to 3 (the end), k = -2 gives 3 +
    // 1 - 2 = 2 (before the last) and k = -7 is raised to 0. The 64-bit arithmetic keeps the
    // absolute value of the lowest k from overflowing.
    TMZGTor* tor = FTorPole(n);
    if (tor == nullptr || Numer.empty()) return false;
    const auto liczba = static_cast<int64_t>(tor->NumeryPIP.size());
    int64_t poz = 0;
    if (k >= 2) poz = std::min<int64_t>(k - 1, liczba);
    else if (k == -1) poz = liczba;
    else if (k < -1) poz = std::max<int64_t>(0, liczba + 1 - std::llabs(static_cast<int64_t>(k)));
    tor->NumeryPIP.insert(tor->NumeryPIP.begin() + poz, Numer);
    tor->ZmianaPIP = true;
    FOdswiezNumery(*tor);
    return true;
}

// K12p takes the last number of the source, otherwise the first; K12k puts it first in the target,
// otherwise last. With Sprawdz both flags passed in are replaced by directions worked out from the
// neighbouring fields, and if Do is found in none of the lists checked both stay true.
bool TMZG::PrzesunNumerPIP(int32_t Z, int32_t Do, bool K12p, bool K12k, bool Sprawdz, bool AutoP, bool AutoIt)
{
    TMZGTor* zrodlo = FTorPole(Z);
    if (zrodlo == nullptr || FTorPole(Do) == nullptr || zrodlo->NumeryPIP.empty()) return false;
    if (Sprawdz) {
        // The directions follow the routes that lead from one field to the other.
        K12p = K12k = true;
        TOUArrayOfInteger b, a;
        FTorySasiedniePIP(Z, 1, b, a);
        if (ContainsInt(b, Do)) {
            K12p = false;
        } else if (ContainsInt(a, Do)) {
            K12p = K12k = false;
        } else {
            FTorySasiedniePIP(Z, 2, b, a);
            if (ContainsInt(a, Do)) K12k = false;
        }
    }
    std::string numer;
    if (K12p) {
        numer = zrodlo->NumeryPIP.back();
        zrodlo->NumeryPIP.pop_back();
    } else {
        numer = zrodlo->NumeryPIP.front();
        zrodlo->NumeryPIP.erase(zrodlo->NumeryPIP.begin());
    }
    // The number has left its old list before it is inserted, so a move within one field (Z equal
    // to Do) only reorders that list.
    zrodlo->ZmianaPIP = true;
    const bool wstawiony = DodajNumerPIP(Do, K12k ? 1 : -1, numer);
    TMZGTor& cel = TabTor[static_cast<size_t>(Do)];
    if (wstawiony) {
        cel.NumK12 = K12k;
        cel.NumK21 = !K12k;
        // The handler is told of the move after the number has been put in the target, with the
        // directions actually used rather than those passed in.
        if (OnPrzesunPIP) OnPrzesunPIP(this, numer, Z, Do, K12p, K12k, AutoP, AutoIt);
    }
    FOdswiezNumery(TabTor[static_cast<size_t>(Z)]);
    FOdswiezNumery(cel);
    return wstawiony;
}

// Looks for signals whose field is t in direction d (2 means K12) and follows the routes from them
// to their end signals. The field track of an end signal goes to B when that signal's direction is
// K12, else to A. A track reached by several routes is listed several times.
bool TMZG::FTorySasiedniePIP(int32_t t, int32_t d, TOUArrayOfInteger& B, TOUArrayOfInteger& A)
{
    B.clear();
    A.clear();
    if (!FTorPIP(t) || (d != 1 && d != 2)) return false;
    const bool k12 = d == 2;
    for (int32_t s = 0; s < static_cast<int32_t>(TabSygn.size()); ++s) {
        const TMZGSygn& g = TabSygn[static_cast<size_t>(s)];
        if (!((g.TorPip == t && g.PipK12 == k12) || (g.TorPipm == t && g.PipmK12 == k12))) continue;
        // The search changes only marks, so the record's fields stand.
        for (const bool man : {false, true}) {
            if ((man ? g.TorPipm : g.TorPip) != t) continue;
            TOUArrayOfInteger konce;
            if (!FSygnKonc(g.Modul, man, konce, false)) continue;
            for (const int32_t m : konce) {
                const int32_t e = FNrWTypie(m);
                if (!Poprawny(TabSygn, e)) continue;
                const TMZGSygn& k = TabSygn[static_cast<size_t>(e)];
                const int32_t tor = man ? k.TorPipm : k.TorPip;
                if (tor >= 0) ((man ? k.PipmK12 : k.PipK12) ? B : A).push_back(tor);
            }
        }
    }
    return !B.empty() || !A.empty();
}

bool TMZG::ZmienNumerPIP(int32_t n, const std::string& Stary, const std::string& Nowy, bool Skladaj)
{
    TMZGTor* tor = FTorPole(n);
    if (tor == nullptr || Nowy.empty()) return false;
    const int32_t i = Pozycja(tor->NumeryPIP, Stary, Skladaj);
    // Replaced in place, so the order of the numbers in the field is kept.
    if (i >= 0) tor->NumeryPIP[static_cast<size_t>(i)] = Nowy;
    FOdswiezNumery(*tor);
    return i >= 0;
}

bool TMZG::UsunNumerPIP(int32_t n, const std::string& Numer, bool Skladaj)
{
    TMZGTor* tor = FTorPole(n);
    if (tor == nullptr) return false;
    const int32_t i = Pozycja(tor->NumeryPIP, Numer, Skladaj);
    if (i >= 0) {
        // Removes one entry only; a number held twice needs a second call.
        tor->NumeryPIP.erase(tor->NumeryPIP.begin() + i);
        tor->ZmianaPIP = true;
    }
    FOdswiezNumery(*tor);
    return i >= 0;
}

bool TMZG::WyczyscPIP(int32_t n)
{
    TMZGTor* tor = FTorPole(n);
    if (tor == nullptr) return false;
    tor->NumeryPIP.clear();
    // Stan.Numery still tells whether the field held numbers before the clearing, so emptying an
    // already empty field reports no change.
    if (tor->Stan.Numery) {
        tor->ZmianaPIP = true;
        FOdswiezNumery(*tor);
    }
    return true;
}

void TMZG::KasujZmianePIP(int32_t n)
{
    if (Poprawny(TabTor, n)) TabTor[static_cast<size_t>(n)].ZmianaPIP = false;
}
