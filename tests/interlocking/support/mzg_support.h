#pragma once
// Helpers of the route-interlocking tests: module lines written briefly, a
// schema read into a model, and the message of a refused schema.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/types.h"
#include "interlocking/mzg.h"

namespace mzgtest {

// One module line: "keyword name", the joins of ends 1, 2, ... as (module,
// end) pairs (the remaining ends unjoined), position 0 0, no flags,
// orientation 0, then the attributes.
inline std::string M(const std::string& SlowoNazwa, std::initializer_list<int> Pol = {},
                     const std::string& Atrybuty = "")
{
    std::string linia = SlowoNazwa;
    int liczba = 0;
    for (const int p : Pol) {
        linia += " " + std::to_string(p);
        ++liczba;
    }
    for (; liczba < 8; ++liczba) linia += " -1";
    linia += " 0 0 0 0 0";
    if (!Atrybuty.empty()) linia += " " + Atrybuty;
    return linia;
}

// Reads the lines into the model; the test fails on a refusal.
inline void Wczytaj(TMZG& Mzg, TOUArrayOfString Linie)
{
    try {
        Mzg.WczytajPlik(Linie);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "schema refused: " << e.what();
    }
}

// The message of the refusal, empty when the schema was read.
inline std::string Blad(TMZG& Mzg, TOUArrayOfString Linie)
{
    try {
        Mzg.WczytajPlik(Linie);
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::string();
}

// The lines logged under "MZG" while the action runs.
inline std::vector<std::string> WpisyMZG(const std::function<void()>& Akcja)
{
    const size_t od = OUDebugLog().Items().size();
    Akcja();
    std::vector<std::string> wpisy;
    const auto& items = OUDebugLog().Items();
    for (size_t i = od; i < items.size(); ++i)
        if (items[i].Category == "MZG") wpisy.push_back(items[i].Text);
    return wpisy;
}

}  // namespace mzgtest
