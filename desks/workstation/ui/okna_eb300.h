#pragma once
// The EB300 workstation's windows on Qt: each screen window "EbiScreen"
// with its top bar, its diagram drawn from a back buffer and its floating
// command panel; the shared controls of the command panels (history table,
// element menu, entry box, plate dialog) reparented into the panel they lie
// in; the events and alarms panels docked (reparented) into their hosting
// windows. The windows show the model's state (TMNEB300) and report clicks
// and resizes back to it.
//
// InstallEB300Windows makes every EB300 workstation built afterwards get
// these windows; the program calls it at start. User-interface thread only.

#include <QCheckBox>
#include <QLabel>

// A check box whose caption is a separate label, so that it can have any
// colour on a dark panel; a click on the label toggles the box.
class TMNEB300Chk : public QCheckBox {
public:
    explicit TMNEB300Chk(QWidget* Rodzic);
    // The label beside the box (left + 19, top + 1) with the box's caption,
    // text colour and visibility; after every move.
    void UstawEtykiete(const QString& Podpis, const QColor& Kolor);
    QLabel* Etykieta() const { return FEtykieta; }
    void KlikEtykiety() { setChecked(!isChecked()); }

protected:
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    QLabel* FEtykieta = nullptr;
};

void InstallEB300Windows();
