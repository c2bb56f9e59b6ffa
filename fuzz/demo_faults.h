#pragma once
// The fault list and the repair crew for the fuzz targets and the seed
// writer: a catalogue of points (one a derailer), signals and the desk's
// general events, with the crew joined to it as the session joins them.

#include <cstdint>
#include <string>

#include "core/utils.h"
#include "timetable/lust.h"
#include "timetable/usuwust.h"

class TFuzzUsterki {
public:
    TFuzzUsterki()
    {
        Zw = L.DodajTypObj("Zwrotnice, wykolejnice", false);
        L.DodajTypUst(Zw, "brak kontroli +", false, false, false, false);
        L.DodajTypUst(Zw, "brak pracy napędu", false, false, false, false);
        L.DodajTypUst(Zw, "Sygnalizacja rozprucia", true, false, false, false);
        L.DodajTypUst(Zw, "Powiadom o rozpruciu", true, true, false, true);
        L.PrzypiszUsterki(Zw, 0, {0, 1, 2, 3}, -1);
        L.PrzypiszUsterki(Zw, 1, {0, 2}, -1);
        L.UstawParamUst(Zw, 0, -1, -1, 1.0, 2.0, 0.5, 0.5);
        L.DodajObiekt(Zw, "Z10", 7, 0);
        L.DodajObiekt(Zw, "Z2", 3, 0);
        L.DodajObiekt(Zw, "W1", 5, 1);
        Sygn = L.DodajTypObj("Sygnalizatory przytorowe", false);
        L.DodajTypUst(Sygn, "zielona", false, false, false, false);
        L.DodajTypUst(Sygn, "czerwona", false, false, false, false);
        L.PrzypiszUsterki(Sygn, -1, {0, 1}, -1);
        L.DodajObiekt(Sygn, "A", 0, -1);
        L.DodajObiekt(Sygn, "B", 1, -1);
        Og = L.DodajTypObj("Stany i zdarzenia ogólne", true);
        L.DodajTypUst(Og, "Przepalenie losowej żarówki pulpitu", true, false, false, false);
        L.DodajObiekt(Og, "og", 0, -1);
        L.UstawCzestosc(5.0);
        U.Polacz(&L, nullptr, nullptr);
        L.OnUsterka = [this](TLUst*, int32_t t, int32_t o, int32_t, bool w, bool Auto, bool& wynik) {
            if (!w && !Auto) {
                U.ZglosUsterke(t, o);
                wynik = true;
            }
        };
        U.OnUstawUst = [this](TUsuwUst*, int32_t t, int32_t o, int32_t u, bool w) { L.ZmienUsterke(t, o, w, u); };
    }
    TFuzzUsterki(const TFuzzUsterki&) = delete;
    TFuzzUsterki& operator=(const TFuzzUsterki&) = delete;

    // A fault set on points Z10 and on signal B, then Z10's asked to be
    // cleared, which reports it to the crew.
    void UstawIZglos()
    {
        L.ZmienUsterke(Zw, 0, true, 1);
        L.ZmienUsterke(Sygn, 1, true, 0);
        L.UstawRozpruta(Zw, 1, true);
        L.UsunWszystkie();
    }

    TLUst L;
    TUsuwUst U;
    int32_t Zw = -1;
    int32_t Sygn = -1;
    int32_t Og = -1;
};
