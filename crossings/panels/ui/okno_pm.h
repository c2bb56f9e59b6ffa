#pragma once
// The window of a panel module (crossings/panels/pmbaz.h): the module's
// panels as desk-control widgets at the positions the module lays out, on
// the module's colour, with its caption; a change of size goes back to the
// module, which lays the panels out again.
//
// InstallPanelWindows makes every panel module draw its panels with
// TPMObraz and open this window; the program calls it at start.

#include <memory>
#include <vector>

#include <QWidget>

#include "crossings/panels/pmbaz.h"

class TPulpitWidget;

void InstallPanelWindows();

class TOknoPM : public QWidget, public TPMWidok {
public:
    explicit TOknoPM(TPMBaz& Baza);
    ~TOknoPM() override;

    void Odswiez() override;
    void DodanoPulpit(int32_t i) override;

    // The widget of panel i; nullptr when it has none.
    TPulpitWidget* Widget(int32_t i) const;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    TPMBaz& FBaza;
    std::vector<std::unique_ptr<TPulpitWidget>> FWidgety;
};
