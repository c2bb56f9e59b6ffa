#pragma once
// The pictures of a category-A crossing panel (crossings/panels/pkata.h)
// at the three scales: faces made in a colour with bevels or loaded from the
// device archive, labels and element pictures drawn through their masks,
// and the switch strips whose frames show the face under each switch.
// A QGuiApplication must exist for texts. User-interface thread only.

#include <array>

#include <QImage>

#include "crossings/panels/pkata.h"

class TPKALicaObraz : public TPKALica {
public:
    void TworzTlo(int32_t s, int32_t Szer, int32_t Wys, TColor Kolor, int32_t Fazy) override;
    bool WczytajTlo(int32_t s, const std::string& Folder, const std::string& Archiwum,
                    const std::string& Nazwa) override;
    void Rozmiar(int32_t s, int32_t& Szer, int32_t& Wys) const override;
    void RysujRamke(int32_t s, TColor Kolor) override;
    void Prostokat(int32_t s, const TPMProstokat& R, TColor Kolor) override;
    void Napis(int32_t s, const TPKANapis& N) override;
    TPKAElement Element(int32_t s, const std::string& Folder, const std::string& Archiwum, const std::string& Zestaw,
                        int32_t Klatka, bool Przytnij, int32_t X, int32_t Y, int32_t Pozycji) override;
    void DoPulpitu(int32_t s, TPMGrafika* Grafika) override;

    const QImage& Tlo(int32_t s) const { return FTlo[static_cast<std::size_t>(s)]; }
    const QImage& Dodatki(int32_t s) const { return FDodatki[static_cast<std::size_t>(s)]; }

private:
    std::array<QImage, 3> FTlo;
    std::array<QImage, 3> FDodatki;
};
