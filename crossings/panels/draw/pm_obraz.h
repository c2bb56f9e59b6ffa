#pragma once
// The graphics of a device panel: the desk control's own pictures
// (TPulpitObraz, attached to the control while this object lives) and the
// extra drawing the panel modules ask for, done on the desk picture.
// A QGuiApplication must exist for texts. User-interface thread only.

#include <QImage>

#include "crossings/panels/pmbaz.h"
#include "desks/relay/draw/pulpit_obraz.h"

class TPMObraz : public TPMGrafika {
public:
    explicit TPMObraz(TPulpit& Pulpit);

    TPulpitObraz& Obraz() { return FObraz; }

    void RysujRamke(TColor Kolor, int32_t Wciecie) override;
    void Tekst(const TPMTekst& T) override;
    void RozmiarTekstu(const TPMTekst& T, int32_t& Szer, int32_t& Wys) const override;
    void Prostokat(const TPMProstokat& R, TColor Wypelnienie, TColor Obrys) override;
    void EkranLCD(const std::array<std::string, 8>& Linie, int32_t Kolumna, int32_t Wiersz, const TPMProstokat& Obszar,
                  TColor KolorTekstu, TColor KolorTla) override;
    void EkranTekstu(const std::vector<std::string>& Linie, float Punkty, TColor KolorTekstu, TColor KolorTla,
                     const TPMProstokat& Obszar) override;

private:
    TPulpitObraz FObraz;
};

// Makes the panel modules draw their panels with TPMObraz and the
// category-A panels build their faces with TPKALicaObraz (sets the graphics
// of PMPlatforma and PKAPlatforma).
void InstallPanelGraphics();

// Every pixel of the key colour connected (sideways and up and down) to one
// of the four points Wciecie pixels in from the corners becomes Kolor (a
// system colour resolved first); a start point of another colour fills
// nothing.
void WypelnijRamke(QImage& Obraz, TColor Kolor, int32_t Wciecie);
