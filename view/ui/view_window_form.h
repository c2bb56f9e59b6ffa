#pragma once
// A view window on screen: the picture (pbObraz), painted from the
// composed picture of the view's step, and the tool panel at its bottom. It
// shows the record of its window (view/view_window.h) and forwards the
// mouse, the controls, resizing and closing to the view's handlers; the
// pop-up menu shows the view's entries. Closing only hides the window.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "view/draw/window_picture.h"
#include "view/view_window.h"

class TPSTeren;

// The picture part: paints the composed picture and passes the mouse on.
class TPSTObrazWidget : public QWidget {
public:
    TPSTObrazWidget(TPSTeren& teren, int32_t indeks, QWidget* parent);
    TPSTObrazOkna Obraz;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    TPSTeren& teren_;
    int32_t indeks_;
};

class TPSTFormaOknaWidoku : public QWidget, public TPSTEkranOkna {
public:
    TPSTFormaOknaWidoku(TPSTeren& teren, int32_t indeks);
    ~TPSTFormaOknaWidoku() override;

    // TPSTEkranOkna
    void Zmieniono() override;
    void Pokaz() override;
    void Rysuj(const TSRK& model, TPSTOkno& okno) override;
    void PokazMenu() override;
    void Kursor(int32_t& x, int32_t& y) const override;
    void Granice(int32_t& lewo, int32_t& gora, int32_t& szer, int32_t& wys) const override;
    void UstawGranice(int32_t lewo, int32_t gora, int32_t szer, int32_t wys) override;
    void Minimalizuj() override;

    TPSTObrazWidget* pbObraz = nullptr;
    QWidget* pnlNarzedzia = nullptr;
    QWidget* pnlPrawy = nullptr;
    QPushButton* btnLista = nullptr;
    QPushButton* btnNowySklad = nullptr;
    QCheckBox* chkOknoNaWierzchu = nullptr;
    QCheckBox* chkSledzenie = nullptr;
    QComboBox* cbSklad = nullptr;
    QLabel* lblPredkosc = nullptr;
    QComboBox* cbObszar = nullptr;
    QPushButton* btnPokazObszar = nullptr;
    QMenu* Menu = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TPSTOkno* Rekord() const;
    void UstawObrazRozmiar();

    TPSTeren& teren_;
    int32_t indeks_;
    bool wypelnianie_ = false;  // controls being filled: no handlers
};
