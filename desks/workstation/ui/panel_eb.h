#pragma once
// TMNBazEBPanel, the clickable panel the EB workstations build their screen
// furniture from: it paints its face through RysujPanelEB (flat, raised or
// pressed, border, hover colours, rounded corners as its window shape,
// arrows, "Online in:" with the refresh symbol), acts as a button (a flat
// one clicks on press, a raised one on release over it) and, when
// Przesuwany, is dragged with the left mouse button within Granice.
// Colours are 0x00BBGGRR; system colours take the window palette's.
// User-interface thread only.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "core/colors.h"
#include "core/draw/canvas.h"
#include "core/rect.h"

class TMNBazEBPanel : public QWidget {
public:
    explicit TMNBazEBPanel(QWidget* Rodzic = nullptr);
    ~TMNBazEBPanel() override;

    // The hover look becomes the normal one.
    void UstawDomyslne();
    // The panel acts as a button (repainted when it changes).
    void UstawPrzycisk(bool Wl);
    bool Przycisk() const { return FPrzycisk; }
    bool Aktywny() const { return FAktywny; }
    bool MyszNad() const { return FMyszNad; }

    TColor Kolor = clBtnFace;  // the face
    TColor KolorAkt = clBtnFace;
    TColor KolorRamki = 0xFFFFFF;
    TColor KolorRamkiAkt = 0xFFFFFF;
    int32_t Ramka = 1;
    int32_t RamkaAkt = 1;
    int32_t Promien = 0;
    int32_t Wypukly = 0;
    TColor KolorWyp = -1;
    bool Przesuwany = false;
    TRect Granice;  // the area a drag stays in (a side of 0 or less: no limit)
    std::string Podpis;
    TOUFont Czcionka;

    std::function<void(TMNBazEBPanel* Sender)> OnKlik;
    std::function<void(TMNBazEBPanel* Sender)> OnPrzesun;
    std::function<void(TMNBazEBPanel* Sender, bool Najechany)> OnAktywny;

protected:
    void paintEvent(QPaintEvent* Zdarzenie) override;
    void enterEvent(QEnterEvent* Zdarzenie) override;
    void leaveEvent(QEvent* Zdarzenie) override;
    void mousePressEvent(QMouseEvent* Zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* Zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* Zdarzenie) override;

private:
    // The hover look differs from the normal one.
    bool InnyNajechany() const;

    bool FPrzycisk = true;
    bool FAktywny = true;
    bool FMyszNad = false;
    bool FCiagniety = false;
    int32_t FOstX = 0;
    int32_t FOstY = 0;
    // The size and radius the window shape was made for.
    int32_t FPoprzW = 0;
    int32_t FPoprzH = 0;
    int32_t FPoprzPromien = 0;
};
