#pragma once
// The windows of telephony: the switchboard window "Łączność telefoniczna"
// (a widget painted from the switchboard's model, its toolbar as buttons),
// the communications window "Urządzenia łączności" (group boxes, logs,
// fields and item buttons mirroring TFormLTR) and the train-description
// dialog "Wprowadź opis". They show their models and pass the user's
// actions back; the models decide.
//
// InstallTelephonyWindows makes every switchboard and every communications
// window open these windows; the program calls it at start. No exception
// leaves an event handler: a failing action queues its error box.

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "telephony/centralka_kte.h"
#include "telephony/centralka_slk.h"
#include "telephony/formltr.h"
#include "telephony/draw/tel_dgte_rysunek.h"
#include "telephony/mltr.h"
#include "telephony/tel_dgte.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

void InstallTelephonyWindows();

class TOknoSLK : public QWidget, public TCentralkaSLKWidok {
public:
    explicit TOknoSLK(TCentralkaSLK& Centralka);

    void Odswiez() override;
    bool PozycjaMyszy(int32_t& X, int32_t& Y) const override;
    void PokazMenuTabliczek() override;
    void Pokaz() override { show(); }

    // The line whose key holds the point; -1 none.
    int32_t LiniaW(const QPoint& P) const;
    const std::vector<QPushButton*>& Przyciski() const { return FPrzyciski; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TCentralkaSLK& FCentralka;
    std::vector<QPushButton*> FPrzyciski;
    QImage FIkona;
    QImage FLogo;
    std::size_t FRozmiarIkony = 0;
    std::size_t FRozmiarLoga = 0;
    int32_t FWcisnieta = -1;
};

// "KTE": the desk switchboard's three panels side by side, or the middle
// one alone in the narrow form.
class TOknoKTE : public QWidget, public TCentralkaKTEWidok {
public:
    explicit TOknoKTE(TCentralkaKTE& Centralka);

    void Zbudowano() override;
    void ZmianaFormy(bool Waski) override;
    void Pokaz() override { show(); }

    // The panels' widgets (empty before the panels are built).
    const std::vector<QWidget*>& Panele() const { return FPanele; }

private:
    TCentralkaKTE& FCentralka;
    std::vector<QWidget*> FPanele;
};

// The touch-screen telephone's form "DGT" (component name "Form"): its
// paint box shows the module's buffer; a left press touches the key under
// it, the pointer is a hand over an active key. The widget goes into the
// module's Forms.
class TOknoDGT : public QWidget, public TDGTWidok {
public:
    explicit TOknoDGT(TSimMdTelDGTBase& Modul);
    ~TOknoDGT() override;

    int32_t Szerokosc() const override { return width(); }
    int32_t Wysokosc() const override { return height(); }
    void Odswiez(bool Pelne) override;
    const QImage& Bufor() const { return FBufor.Image(); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    TSimMdTelDGTBase& FModul;
    TOUCanvas FBufor;
    TPamiecDGTE FPamiec;
};

class TOknoLTR : public QWidget, public TFormLTRWidok {
public:
    explicit TOknoLTR(TFormLTR& Forma);
    // The docked face goes back to its owner, which frees it.
    ~TOknoLTR() override;

    void Odswiez() override;
    void DodanoLinie(bool Radio, const TLiniaLogu& Linia) override;
    void ZmienionoLog(bool Radio) override;
    void Zadokowano() override;
    bool Widoczne() const override { return isVisible(); }
    void Pokaz() override { show(); }

    QGroupBox* gbTel = nullptr;
    QWidget* pnlTelCentralka = nullptr;
    QWidget* pnlTelRozmowa = nullptr;
    QTextEdit* memTelRozmowa = nullptr;
    QWidget* pnlTelDol = nullptr;
    QWidget* pnlTelPola = nullptr;
    QComboBox* cbTelNumer = nullptr;
    QComboBox* cbTelOpis = nullptr;
    QLabel* lblTelGodz = nullptr;
    QLineEdit* edtTelGodz = nullptr;
    QLineEdit* edtTelPowod = nullptr;
    QLabel* lblTelTor = nullptr;
    QLineEdit* edtTelTor = nullptr;
    QWidget* pnlTelPrzyc = nullptr;
    QGroupBox* gbRT = nullptr;
    QWidget* pnlRTRozmowa = nullptr;
    QTextEdit* memRTRozmowa = nullptr;
    QWidget* pnlRTDol = nullptr;
    QWidget* pnlRTManipulator = nullptr;
    QWidget* pnlRTPrzyc = nullptr;
    QComboBox* cbRTNumer = nullptr;
    // Every item button, by its tag.
    std::vector<std::pair<int32_t, QPushButton*>> Przyciski;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    void Rozmiesc();
    // Dol: the bottom panel of the column, Wys high.
    void UlozKolumne(QWidget* Panel, QTextEdit* Log, QWidget* Dol, int32_t Wys = 367);
    // The radio sets' window docked into pnlRTManipulator.
    void DokujRadio();
    void UlozPola();
    void UlozPrzyciski(QWidget* Panel, bool Radio);
    void DodajDoLogu(QTextEdit* Log, const TLiniaLogu& Linia, bool NowyAkapit);

    TFormLTR& FForma;
    QPointer<QWidget> FTwarz;
    QPointer<QWidget> FRadio;
};

// "Wprowadź opis": the edit, the list of earlier descriptions, "Usuń", "OK"
// and "Anuluj" over the dialog's model.
class TDialogOpisuQt : public QDialog {
public:
    explicit TDialogOpisuQt(TDialogOpisuLTR& Dialog, QWidget* Parent = nullptr);

    QLineEdit* Edycja = nullptr;
    QListWidget* Lista = nullptr;
    QPushButton* Usun = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Anuluj = nullptr;

private:
    void Pokaz();
    TDialogOpisuLTR& FDialog;
};
