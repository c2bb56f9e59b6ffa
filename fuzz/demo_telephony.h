#pragma once
// The demo post's telephony for the fuzz targets and the seed writer: its
// desk switchboard from the post's ".slk" and the conversation model bound
// to it, with a conversation on the line to Olszanka; the desk telephone
// switchboard of the post's variant JarzebinG_E.

#include <cstdint>
#include <string>

#include "core/resources.h"
#include "fuzz/demo_post.h"
#include "telephony/centralka_kte.h"
#include "telephony/centralka_slk.h"
#include "telephony/mltr.h"

class TFuzzTelefony {
public:
    TFuzzTelefony()
    {
        SoundPlayHook = [](const std::string&, int32_t, const void*, bool) {};
        SLK.UtworzOkno("", 0, true, true, true, true, false);
        SLK.WczytajKonfig(FuzzDemoLinie("post/Jarzebin_E/Jarzebin_E.slk"));
        MLTR.Losuj = [](int32_t N) { return N / 2; };
        MLTR.Ustaw("Jarzębin", "Jarzębina", "Jr", "Kowalski", true, -1);
        MLTR.PodlaczSLK(SLK);
        Krok(10);
    }
    TFuzzTelefony(const TFuzzTelefony&) = delete;
    TFuzzTelefony& operator=(const TFuzzTelefony&) = delete;

    void Krok(int32_t Ms)
    {
        Czas += Ms / 86400000.0;
        SLK.Krok(Ms, Ms, Czas);
        MLTR.Krok(Ms, Ms, Czas);
    }
    // The dispatcher calls Olszanka, whose operator answers and is asked
    // to wait while a train number is looked up.
    void Rozmowa()
    {
        SLK.StanZdalny(0, true);
        SLK.PrzyciskLacza(0);
        MLTR.RozpocznijRozmowe(SLK.NazwaLacza(0));
        MLTR.DodajWypowiedz("Halo, Jarzębin.");
        MLTR.OpoznijOdpowiedz(SLK.NazwaLacza(0));
        MLTR.Wypowiedz(SLK.NazwaLacza(0), "Olszanka", "Proszę czekać.", "12@luzem", "powt", true, false, "Bz");
        Krok(3000);
    }

    double Czas = 0.5;
    TCentralkaSLK SLK;
    TMLTR MLTR;
};

// The switchboard of JarzebinG_E with the first line's key pressed and the
// second line ringing.
inline void FuzzKTEDemo(TCentralkaKTE& c)
{
    SoundPlayHook = [](const std::string&, int32_t, const void*, bool) {};
    c.WczytajKonfig(FuzzDemoLinie("post/JarzebinG_E/JarzebinG_E.kte"));
    c.Wcisniety(1, c.Lacza()[0].Klawisz);
    c.Zwolniony(1, c.Lacza()[0].Klawisz);
    c.Krok(10, 10, 0.5);
    c.Wywolaj(1, false);
    for (int32_t i = 0; i < 6; ++i) c.Krok(100, 100, 0.5 + (i + 1) / 864000.0);
}
