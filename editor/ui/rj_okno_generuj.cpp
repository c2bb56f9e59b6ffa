// The main window's train generation, automatic completion and extract
// export commands.

#include <QCheckBox>

#include <string>

#include "core/messages.h"
#include "editor/rj_reguly.h"
#include "editor/rj_wyciag.h"
#include "editor/ui/rj_dialogi.h"
#include "editor/ui/rj_dialogi_generuj.h"
#include "editor/ui/rj_okno.h"

namespace {

const char* const kFiltrWyciagu = "*.html (*.html);;*.csv (*.csv);;*.* (*)";

}  // namespace

void TfrmMain::btnTrGenerujClick()
{
    const int32_t n = FWybranyPoc;
    if (n < 0 || n >= FMRJ->LiczbaTras()) return;
    frmTrGeneruj->UstawMRJ(FMRJ.get());
    frmTrGeneruj->PokazTrase(n);
    FDialogi->PokazModalnie(*frmTrGeneruj);
    if (!frmTrGeneruj->Zatwierdzono()) return;
    OdswiezTrase();
    OdswiezWykaz();
    UstawZmieniono(true);
}

void TfrmMain::btnAutoUzupClick()
{
    TfrmAutoUzup& d = *frmAutoUzup;
    d.Zatwierdzono = false;
    FDialogi->PokazModalnie(d);
    if (!d.Zatwierdzono) return;
    FMRJ->EdAutouzupelnij(d.TekstPrzewoznikow(), d.TekstPeronow(), d.chkPerTorT->isChecked(),
                          d.chkTypPoc->isChecked(), d.chkRodzRJ->isChecked(), d.chkTypPost->isChecked(),
                          d.chkPostOblZam->isChecked(), d.chkPrzejscia->isChecked());
    // The list's refill also refills the route, so a later "Zapisz" of the
    // route writes the completed values, not the ones shown before.
    OdswiezWykaz();
    UstawZmieniono(true);
}

void TfrmMain::btnPlikWyciagClick()
{
    // The timetable's own post is offered.
    const std::string post =
        FDialogi->Tekst("Zapisz wyciąg z RJ do pliku", "Skrót lub nazwa posterunku:", RJPostPliku(*FMRJ), 300);
    if (post.empty()) return;
    if (FMRJ->IndeksPostu(post) < 0) {
        MsgBox("", "Nie znaleziono posterunku.", MB_OK);
        return;
    }
    const std::string posty = RJPostyWyciagu(Odcinki);
    std::string plik = PlikWyciagu;
    if (!FDialogi->Zapisz(this, kFiltrWyciagu, plik)) return;
    PlikWyciagu = plik;
    RJZapiszTekst(plik, RJTekstPliku(RJLinieWyciagu(*FMRJ, post, posty, plik)));
}
