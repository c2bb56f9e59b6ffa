#pragma once
// The window "Wyciąg z rozkładu jazdy" over a TWRJ (timetable/wrj.h): a
// scroll box holding the drawn column header, the table in a black frame
// and the drawn remarks, all placed by the model's layout, which runs again
// whenever the window is resized. Controls carry their designer names as
// object names.

#include <cstdint>

#include <QWidget>

#include "timetable/wrj.h"

class QFrame;
class QLabel;
class QScrollArea;
class QTableWidget;

class TWRJOkno : public QWidget, public TWRJWidok {
public:
    // 800 x 600, hidden; attaches itself as the model's view (and detaches
    // when destroyed). The model must outlive the window.
    explicit TWRJOkno(TWRJ& Model, QWidget* Parent = nullptr);
    ~TWRJOkno() override;

    int32_t SzerokoscPrzewijania() const override;
    int32_t SzerokoscKlientaPrzewijania() const override;
    void PokazPrzewijanie() override;
    void OdswiezSiatke() override;
    void Rozmiesc() override;
    void PokazOkno(int32_t X, int32_t Y) override;
    const TWRJ& Wyciag() const { return FModel; }

    QScrollArea* Przewijanie = nullptr;
    QWidget* Tresc = nullptr;
    QLabel* Naglowek = nullptr;
    QFrame* Ramka = nullptr;
    QTableWidget* Siatka = nullptr;
    QLabel* ObrazUwag = nullptr;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    // A window resized while hidden (a page behind another) gets its resize
    // before its scroll box has laid out its viewport: it is laid out again
    // once its children are shown.
    void showEvent(QShowEvent* Event) override;

private:
    TWRJ& FModel;
};
