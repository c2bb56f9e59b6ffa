#pragma once
// A generated timetable for tests and benchmarks: trains numbered from 10001
// on a line of posts named "Posterunek 1", "Posterunek 2", ..., running
// there or back, every point with its times, tracks, line and a km
// attribute, some with a minimum stop, remarks holding a quote or a TAB,
// and circulations of four trains.

#include <cstdint>
#include <string>

#include "core/concat.h"
#include "core/utils.h"
#include "timetable/mrj.h"

inline void MRJGenerujRozklad(TMRJ& M, int32_t Trains, int32_t Points)
{
    M.UstawAtrPliku("post", "Posterunek 1");
    M.UstawAtrPliku("tytul", "Rozkład \"wygenerowany\"");
    for (int32_t n = 0; n < Trains; ++n) {
        const int32_t t = M.DodajTrase(std::to_string(10001 + n));
        const bool tam = n % 2 == 0;
        M.UstawAtrTrasy(t, "rodz", n % 3 == 0 ? "TMS" : "R");
        M.UstawAtrTrasy(t, "przewoznik", n % 5 == 0 ? "Przewoźnik B" : "Przewoźnik A");
        if (n % 4 == 1) M.UstawAtrTrasy(t, "dni", "1-5;-2024.12.25");
        M.UstawAtrTrasy(t, "obieg", Concat("O", std::to_string(n / 4)));
        M.UstawAtrTrasy(t, "obieglp", std::to_string(n % 4 + 1));
        if (n % 7 == 0) M.UstawAtrTrasy(t, "uwagieksp", "uwaga \"pilna\"\tdruga");
        const double start = (5 * 60 + (n * 7) % (18 * 60)) / 1440.0;
        for (int32_t k = 0; k < Points; ++k) {
            const int32_t nr = tam ? k + 1 : Points - k;
            const double prz = k == 0 ? -1.0 : start + (k * 6 - 2) / 1440.0;
            const double odj = k + 1 == Points ? -1.0 : start + k * 6 / 1440.0;
            const int32_t p = M.DodajPunkt(t, Concat("Posterunek ", std::to_string(nr)), prz, odj);
            M.UstawAtrPunktu(t, p, "tor", std::to_string(1 + (n + k) % 4));
            if (k == 0) M.UstawAtrPunktu(t, p, "linia", "999");
            if (k % 5 == 2) M.UstawAtrPunktu(t, p, "tmin", "1.5");
            M.UstawAtrPunktu(t, p, "km", FloatToStrPt(1, nr * 4.2));
        }
    }
}
