#pragma once
// Small helpers that the blocks of the driver's first pass share (and the
// start command, which blanks look-ahead items the same way): tests on the
// items of a look-ahead list and on the comma lists of the train record.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk_trains.h"

namespace przebieg1 {

// The code of a kilometre post: its class in the code order is the code
// itself.
constexpr int16_t KodKm = 770;

// The fixed tags are compared by their codes (Tekst::TRN).
using Tekst = TSRKTekstSyg;

// Sub occurs in Text, ignoring case including Polish letters.
inline bool Wystepuje(const std::string& Sub, const std::string& Text)
{
    return PosTextPL(Sub, Text) > 0;
}

// "," + Nazwa + "," occurs in Lista (a list whose names are framed by commas).
inline bool WRamce(const std::string& Nazwa, const std::string& Lista)
{
    // A list shorter than the framed name cannot hold it (mostly empty).
    if (Lista.size() < Nazwa.size() + 2) return false;
    return Wystepuje("," + Nazwa + ",", Lista);
}

// "," + Nazwa + "," occurs in "," + Lista + "," (a plain comma list).
inline bool NaLiscie(const std::string& Nazwa, const std::string& Lista)
{
    if (Lista.size() < Nazwa.size()) return false;
    return Wystepuje("," + Nazwa + ",", "," + Lista + ",");
}

// The code of the item's tag.
inline Tekst::TKod Rodzaj(const TSRKRekordSyg& r)
{
    return r.Rodzaj.Kod();
}

inline bool JestPociagiem(const TSRKRekordSyg& r)
{
    return Rodzaj(r) == Tekst::TRN || Rodzaj(r) == Tekst::TRNA;
}

inline bool KodMiedzy(const TSRKRekordSyg& r, int32_t Od, int32_t Do)
{
    return r.Kod >= Od && r.Kod <= Do;
}

// The substitute-signal aspect: code 40 (or 20) with the Sz lamp flag 1 or 2.
inline bool Par1Sz(const TSRKRekordSyg& r)
{
    return r.Par1 == 1.0f || r.Par1 == 2.0f;
}

// Nearest integer, halves to even.
inline int64_t Zaokr(double x)
{
    if (!std::isfinite(x)) return 0;
    return static_cast<int64_t>(std::nearbyint(x));
}

inline std::string ZaokrTekst(double x)
{
    return std::to_string(Zaokr(x));
}

// The item no longer counts: no tag, value or code; its distance, Par1 and
// Par2 become 0, 0 and stay (the weighing's wipe).
inline void Przetrzyj(TSRKRekordSyg& r)
{
    r.Rodzaj.clear();
    r.Wartosc.clear();
    r.Nr = -1;
    r.Kod = -1;
    r.Odl = 0.0f;
    r.Par1 = 0.0f;
}

// The item is blanked: no tag, value, index or code, Par1 and Par2 -1; its
// distance stays.
inline void Wyczysc(TSRKRekordSyg& r)
{
    r.Rodzaj.clear();
    r.Wartosc.clear();
    r.Nr = -1;
    r.Kod = -1;
    r.Par1 = -1.0f;
    r.Par2 = -1.0f;
}

// The places of L's items in the order of their code classes (codes 400 to
// 760 count 400 less), items of one class in their order, into Kolejnosc
// (TSRK::FP1KolejnoscKod); BezPustych: the items coded -1 are left out.
void KolejnoscKodu(const TSRKTablRekordSyg& L, std::vector<int32_t>& Kolejnosc, bool BezPustych);

// Sorts L by the key Klucz(item) keeping the order of items with equal
// keys, as std::stable_sort does: by insertion, an item moving only past
// items of a greater key. Items hold no texts of their own, so they move
// directly; sorting allocates nothing. False when it met a key that is
// not ordered with its neighbour (a NaN, which no item moves past); true:
// each key ends at most the next.
template <class F>
bool SortujStabilnie(TSRKTablRekordSyg& L, F Klucz)
{
    bool porownywalne = true;
    for (std::size_t i = 1; i < L.size(); ++i) {
        if (Klucz(L[i - 1]) <= Klucz(L[i])) continue;
        if (!(Klucz(L[i]) < Klucz(L[i - 1]))) {
            porownywalne = false;  // a NaN: the item stays, as it would
            continue;
        }
        const TSRKRekordSyg r = L[i];
        const auto k = Klucz(r);
        std::size_t j = i;
        do {
            L[j] = L[j - 1];
            --j;
        } while (j > 0 && k < Klucz(L[j - 1]));
        L[j] = r;
    }
    return porownywalne;
}

// The places of L's items in the order SortujStabilnie would put them in
// (the same insertion, on the places).
template <class F>
void KolejnoscStabilna(const TSRKTablRekordSyg& L, F Klucz, std::vector<int32_t>& Kolejnosc)
{
    Kolejnosc.resize(L.size());
    for (std::size_t i = 0; i < L.size(); ++i) {
        const auto k = Klucz(L[i]);
        std::size_t j = i;
        while (j > 0 && k < Klucz(L[static_cast<std::size_t>(Kolejnosc[j - 1])])) {
            Kolejnosc[j] = Kolejnosc[j - 1];
            --j;
        }
        Kolejnosc[j] = static_cast<int32_t>(i);
    }
}

}  // namespace przebieg1
