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
#include "station/srk_trains.h"

namespace przebieg1 {

// Tags are compared as "TRN"sv: the lengths first, without a call.
using namespace std::string_view_literals;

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

inline bool JestPociagiem(const TSRKRekordSyg& r)
{
    return r.Rodzaj == "TRN"sv || r.Rodzaj == "TRNA"sv;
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

inline int32_t Znak(double x)
{
    return (x > 0.0) - (x < 0.0);
}

// The keys of L's items with their places, sorted by key and stable (by
// insertion), in a buffer that stays for the next sort; false when L was
// in order already (the buffer then in L's order).
template <class F>
auto& KluczePosortowane(const TSRKTablRekordSyg& L, F Klucz, bool& Posortowane)
{
    using K = decltype(Klucz(L.front()));
    thread_local std::vector<std::pair<K, std::size_t>> klucze;
    klucze.clear();
    Posortowane = true;
    for (std::size_t i = 0; i < L.size(); ++i) {
        const K k = Klucz(L[i]);
        if (i > 0 && k < klucze.back().first) Posortowane = false;
        klucze.emplace_back(k, i);
    }
    if (Posortowane) return klucze;
    for (std::size_t i = 1; i < klucze.size(); ++i) {
        if (!(klucze[i].first < klucze[i - 1].first)) continue;
        const auto k = klucze[i];
        std::size_t j = i;
        do {
            klucze[j] = klucze[j - 1];
            --j;
        } while (j > 0 && k.first < klucze[j - 1].first);
        klucze[j] = k;
    }
    return klucze;
}

// The places of L's items in the order SortujStabilnie would put them in.
template <class F>
void KolejnoscStabilna(const TSRKTablRekordSyg& L, F Klucz, std::vector<int32_t>& Kolejnosc)
{
    bool posortowane = true;
    const auto& klucze = KluczePosortowane(L, Klucz, posortowane);
    Kolejnosc.resize(klucze.size());
    for (std::size_t i = 0; i < klucze.size(); ++i) Kolejnosc[i] = static_cast<int32_t>(klucze[i].second);
}

// Sorts L by the key Klucz(item) keeping the order of items with equal
// keys, as std::stable_sort does: the keys are sorted by insertion with the
// items' places, then the items move along the cycles of that order, so
// that an item already in its place does not move and every other moves
// once. The key buffer stays for the next sort (the model runs on one
// thread), so sorting allocates nothing.
template <class F>
void SortujStabilnie(TSRKTablRekordSyg& L, F Klucz)
{
    bool posortowane = true;
    auto& klucze = KluczePosortowane(L, Klucz, posortowane);
    if (posortowane) return;
    // Place i takes the item from place klucze[i].second; a place done is
    // marked as taking its own.
    for (std::size_t i = 0; i < klucze.size(); ++i) {
        if (klucze[i].second == i) continue;
        TSRKRekordSyg pierwszy = std::move(L[i]);
        std::size_t k = i;
        for (;;) {
            const std::size_t z = klucze[k].second;
            klucze[k].second = k;
            if (z == i) {
                L[k] = std::move(pierwszy);
                break;
            }
            L[k] = std::move(L[z]);
            k = z;
        }
    }
}

}  // namespace przebieg1
