/*
 * Shows a module's panels as child widgets of one window. The widget list runs parallel to the
 * module's panel indices, so slot i belongs to panel i even when that slot is empty. Caption,
 * colour and positions are pulled from the module by the refresh, while a change of size is pushed
 * to it.
 */
#include "crossings/panels/ui/okno_pm.h"

#include <QPalette>
#include <QResizeEvent>

#include "crossings/panels/draw/pm_obraz.h"
#include "desks/relay/ui/pulpit_widget.h"

void InstallPanelWindows()
{
    InstallPanelGraphics();
    PMPlatforma().Okno = [](TPMBaz& Baza) -> std::unique_ptr<TPMWidok> { return std::make_unique<TOknoPM>(Baza); };
}

TOknoPM::TOknoPM(TPMBaz& Baza)
    : FBaza(Baza)
{
    resize(960, 720);
    setAutoFillBackground(true);
    Odswiez();
}

TOknoPM::~TOknoPM() = default;

TPulpitWidget* TOknoPM::Widget(int32_t i) const
{
    if (i < 0 || i >= static_cast<int32_t>(FWidgety.size())) return nullptr;
    return FWidgety[static_cast<std::size_t>(i)].get();
}

void TOknoPM::DodanoPulpit(int32_t i)
{
    FWidgety.resize(static_cast<std::size_t>(FBaza.LiczbaPulpitow()));
    auto* grafika = dynamic_cast<TPMObraz*>(FBaza.Grafika(i));
    // A panel whose graphics is not a TPMObraz has no picture to show, so its slot stays null;
    // Odswiez skips it and Widget returns nullptr.
    if (grafika == nullptr) return;
    auto w = std::make_unique<TPulpitWidget>(FBaza.Pulpit(i), grafika->Obraz(), this);
    w->show();
    FWidgety[static_cast<std::size_t>(i)] = std::move(w);
}

void TOknoPM::Odswiez()
{
    setWindowTitle(QString::fromStdString(FBaza.Tytul));
    if (!FBaza.NazwaOkna.empty()) setObjectName(QString::fromStdString(FBaza.NazwaOkna));
    QPalette paleta = palette();
    const TColor k = ColorToRGB(FBaza.Kolor);
    paleta.setColor(QPalette::Window, QColor(GetRValue(k), GetGValue(k), GetBValue(k)));
    setPalette(paleta);
    for (std::size_t i = 0; i < FWidgety.size(); ++i) {
        if (!FWidgety[i]) continue;
        const TPMPunkt p = FBaza.Polozenie(static_cast<int32_t>(i));
        FWidgety[i]->move(p.X, p.Y);
    }
}

void TOknoPM::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FBaza.UstawRozmiarOkna(width(), height());
}
