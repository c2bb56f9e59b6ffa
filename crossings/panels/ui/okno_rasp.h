#pragma once
// The window of the RASP-UZK device (crossings/panels/uzkrasp.h): the panel
// picture and the event log in a scroll box, and the warning dialog with
// its keys "Dalej" and "Anuluj". The window paints the panel with
// RysujRASP when the device asks, passes mouse presses and its size to the
// device and shows the log the device gives it; the device decides.
//
// InstallRASPWindow makes every RASP-UZK device open this window; the
// program calls it at start.

#include <QDialog>
#include <QScrollArea>
#include <QWidget>

#include "core/draw/canvas.h"
#include "crossings/panels/uzkrasp.h"

class QPlainTextEdit;
class QPushButton;

void InstallRASPWindow();

// The panel picture: it shows the device's painted panel and reports
// presses in picture coordinates.
class TObrazRASP : public QWidget {
public:
    TObrazRASP(TUZKRASP& RASP, QWidget* Parent);
    TOUCanvas& Canvas() { return FCanvas; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    TUZKRASP& FRASP;
    TOUCanvas FCanvas;
};

class TOknoRASP : public QWidget, public TRASPWidok {
public:
    explicit TOknoRASP(TUZKRASP& RASP);
    ~TOknoRASP() override;

    void Odmaluj() override;
    void Rozmieszczono() override;
    void PokazDziennik(bool Widoczny) override;
    void UstawDziennik(const TOUArrayOfString& Linie) override;
    void DopiszDziennik(const std::string& Linia) override;
    void PokazUwage() override;
    bool Aktywne() const override;
    bool Widoczne() const override;

    TObrazRASP* Obraz() const { return FObraz; }
    QPlainTextEdit* Dziennik() const { return FDziennik; }
    QDialog* Uwaga() const { return FUwaga; }
    QPushButton* Dalej() const { return FDalej; }
    QPushButton* Anuluj() const { return FAnuluj; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    TUZKRASP& FRASP;
    QScrollArea* FPrzewijanie = nullptr;
    QWidget* FWnetrze = nullptr;
    TObrazRASP* FObraz = nullptr;
    QPlainTextEdit* FDziennik = nullptr;
    QDialog* FUwaga = nullptr;
    QPushButton* FDalej = nullptr;
    QPushButton* FAnuluj = nullptr;
};
