#pragma once
// The outdoor-device test window's logic (TSymUZ): for the loaded layout a
// grid of the post's track-vacancy sections, power-operated points and
// derailers and light signals (and, on the posts "Es" and "Gr", the road
// signals, barriers and sensors of their level crossing), each with a label
// and buttons that force a state or a fault of the element in the station
// model. The window (shell/ui) places the labels and buttons where this
// says and passes the clicks back; a label turns red when its button set a
// fault and black when it cleared one.
//
// Positions are pixels of the window's client area. An element that the
// layout does not have keeps the index -1, and the model ignores actions on
// it. User-interface thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/colors.h"

class TSRK;

// Element kinds of the buttons.
enum TSymUZRodzaj : int32_t {
    suzOdcinek = 1,     // track-vacancy section
    suzCzujnik = 2,     // track sensor
    suzZwrotnica = 3,   // points
    suzWykolejnica = 4, // derailer
    suzSemafor = 5,     // light signal
    suzRogatka = 6,     // barrier
    suzSygnDr = 7,      // road signal
};

struct TSymUZEtykieta {
    std::string Tekst;
    int32_t Lewo = 0;
    int32_t Gora = 0;
    TColor Kolor = 0;  // 0x00BBGGRR: black, or 255 red
};

struct TSymUZPrzycisk {
    std::string Tekst;
    int32_t Rodzaj = 0;    // TSymUZRodzaj
    int32_t Nr = -1;       // the element's index in its class of the model
    int32_t Parametr = 0;
    int32_t Etykieta = -1; // index of the element's label
    int32_t Lewo = 0;
    int32_t Gora = 0;
};

class TSymUZ {
public:
    static constexpr int32_t SzerokoscPrzycisku = 32;
    static constexpr int32_t WysokoscPrzycisku = 24;

    // Builds the grid for the post and its model (once).
    void Inicjuj(const std::string& Post, TSRK* SRK);
    bool Zainicjowany() const { return FSRK != nullptr; }

    // A button pressed, by its index (its tag); ignored without a model or
    // outside the buttons.
    void Klik(int32_t Tag);

    const std::vector<TSymUZEtykieta>& Etykiety() const { return FEtykiety; }
    const std::vector<TSymUZPrzycisk>& Przyciski() const { return FPrzyciski; }
    int32_t Szerokosc() const { return FSzerokosc; }
    int32_t Wysokosc() const { return FWysokosc; }

private:
    void FNaglowek(const std::string& Tekst, int32_t Kolumna, int32_t Wiersz);
    void FElement(const std::string& Tekst, int32_t Kolumna, int32_t Wiersz, int32_t Rodzaj, int32_t Nr);
    void FPrzejazd(const std::string& Post, int32_t Wiersz);

    TSRK* FSRK = nullptr;
    std::vector<TSymUZEtykieta> FEtykiety;
    std::vector<TSymUZPrzycisk> FPrzyciski;
    int32_t FSzerokosc = 296;
    int32_t FWysokosc = 64;
};
