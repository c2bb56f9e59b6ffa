#pragma once
// The traffic diagram page's dialogs: the line-section editor
// ("Edycja odcinków wykresu ruchu") working on the main window's sections,
// the image export settings ("Zapisz wykres ruchu"), and the paint box that
// shows a diagram's bitmap and passes the mouse on.

#include <cstdint>
#include <functional>
#include <string>

#include <QDialog>
#include <QWidget>

#include "editor/rj_odcinki.h"

class QCheckBox;
class QImage;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TfrmEdycjaWykr : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEdycjaWykr(QWidget* Parent = nullptr);

    // The sections edited (the main window's); set before the dialog is used.
    TOdcinki* Odcinki = nullptr;
    // The one-line input box (caption, prompt, default, width) -> the answer,
    // empty after Cancel.
    std::function<std::string(const std::string&, const std::string&, const std::string&, int32_t)> Tekst;

    void lbOdcinekClick();
    void PokazOdcinek();
    // Section Indeks (-1: the one the list's selected item names) takes the
    // grid's points.
    void ZapiszOdcinek(int32_t Indeks);
    void btnNowyClick();
    void btnUsunClick();
    void btnWyczyscClick();
    void btnZapiszClick() { ZapiszOdcinek(-1); }

    QListWidget* lbOdcinek = nullptr;
    QTableWidget* sgOdcinek = nullptr;
    QPlainTextEdit* memAliasy = nullptr;
    QPushButton* btnNowy = nullptr;
    QPushButton* btnUsun = nullptr;
    QPushButton* btnWyczysc = nullptr;
    QPushButton* btnZapisz = nullptr;
    QPushButton* btnZamknij = nullptr;

private:
    // The section the selected list item names; -1 when none.
    int32_t Wybrany() const;
    void UstawDostepnosc();
};

class TfrmZapiszWykres : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZapiszWykres(QWidget* Parent = nullptr);

    void btnOKClick();
    void btnPrzeliczClick();

    bool Zatwierdzono = false;
    double DlugoscPozioma = 0.0;  // km of the section on a horizontal time axis
    double DlugoscPionowa = 0.0;  // and on a vertical one
    QLineEdit* edtSzer = nullptr;
    QLineEdit* edtWys = nullptr;
    QLineEdit* edtPxPKm = nullptr;
    QLabel* lblPxPKm = nullptr;
    QPushButton* btnPrzelicz = nullptr;
    QCheckBox* chkZakres = nullptr;
    QLineEdit* edtCzasOd = nullptr;
    QLineEdit* edtCzasDo = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnuluj = nullptr;
};

// Shows a picture at (0, 0); the mouse and the size go to the handlers.
class TRJPoleWykresu : public QWidget {
    Q_OBJECT
public:
    explicit TRJPoleWykresu(QWidget* Parent = nullptr);

    const QImage* Obraz = nullptr;
    std::function<void()> OnResize;
    std::function<void(int32_t x, int32_t y)> OnMouseDown;
    // (x, y, Ctrl held)
    std::function<void(int32_t x, int32_t y, bool Ctrl)> OnMouseUp;
    // (delta, 120 a notch; Ctrl, Shift, right button held)
    std::function<void(int32_t Delta, bool Ctrl, bool Shift, bool Prawy)> OnWheel;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
};
