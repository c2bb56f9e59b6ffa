// The main window's platform side of the window placement and registration:
// the primary screen and the window manager's forms of the session's
// windows.

#include <QGuiApplication>
#include <QScreen>

#include "core/ui/form_manager_qt.h"
#include "shell/ui/frm_main.h"

namespace {

TORVAFormBounds Granice(const QRect& R) { return {R.x(), R.y(), R.width(), R.height()}; }

}  // namespace

TORVAFormBounds TfrmMain::EkranGlowny() const {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    return ekran != nullptr ? Granice(ekran->geometry()) : TORVAFormBounds{};
}

TORVAFormBounds TfrmMain::ObszarRoboczyEkranu() const {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    return ekran != nullptr ? Granice(ekran->availableGeometry()) : TORVAFormBounds{};
}

TORVAForm* TfrmMain::FormaOknaGlownego() { return QtForm(this); }

// The desk's and the view's windows are widgets of their own layers.
TORVAForm* TfrmMain::FormaPulpitu(TMNBazP& Pulpit) { return QtForm(dynamic_cast<QWidget*>(Pulpit.Okno())); }

TORVAForm* TfrmMain::FormaPodgladu(TPSTEkranOkna& Okno) { return QtForm(dynamic_cast<QWidget*>(&Okno)); }

TORVAForm* TfrmMain::FormaDodatkowa(int32_t Indeks) { return QtForm(OknoFormy(Indeks)); }

TORVAForm* TfrmMain::FormaRozmow(TFormLTR& Okno) { return QtForm(dynamic_cast<QWidget*>(Okno.Okno())); }

TORVAForm* TfrmMain::FormaCentralki(TCentralkaSLK& Centralka) {
    return QtForm(dynamic_cast<QWidget*>(Centralka.Okno()));
}

TORVAForm* TfrmMain::FormaWRJ(TWRJ& /*WRJ*/) { return QtForm(FOknoWRJ.get()); }

TORVAForm* TfrmMain::FormaSWDR(TSWDR& /*SWDR*/) { return QtForm(FOknoSWDR.get()); }

TORVAForm* TfrmMain::FormaPaneli(TPMBaz& Panele) { return QtForm(dynamic_cast<QWidget*>(Panele.Okno())); }

TORVAForm* TfrmMain::FormaRASP(TUZKRASP& RASP) { return QtForm(dynamic_cast<QWidget*>(RASP.Okno())); }

TORVAForm* TfrmMain::FormaSLK(TCentralkaSLK& Centralka) { return QtForm(dynamic_cast<QWidget*>(Centralka.Okno())); }

TORVAForm* TfrmMain::FormaKTE(TCentralkaKTE& Centralka) { return QtForm(dynamic_cast<QWidget*>(Centralka.Okno())); }
