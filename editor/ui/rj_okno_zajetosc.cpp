// The editor's page "Wykres zajętości torów": the track lists of the posts
// (.owt) with their editor, the diagram of the chosen post drawn into the
// page's bitmap, and the mouse: a drag pans, a Ctrl-click selects a train
// (the list's row follows) and a Ctrl-drag moves the selected train to
// another station track.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>

#include "core/draw/qt_text.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/utils.h"
#include "editor/draw/rj_naglowek.h"
#include "editor/tod_pliki.h"
#include "editor/ui/rj_dialogi.h"
#include "editor/ui/rj_dialogi_tory.h"
#include "editor/ui/rj_dialogi_wykres.h"
#include "editor/ui/rj_okno.h"

namespace {


const char* const kFiltrTorow = "*.owt (*.owt);;*.* (*)";

}  // namespace

// ---- Track lists ----

void TfrmMain::btnToryWczytajClick(bool ZPrzycisku)
{
    // The dialog opens only when the button asked for it. Any other caller passes false and gets
    // PlikTorow loaded as it stands. A cancelled dialog leaves the lists and the combo untouched.
    if (ZPrzycisku && !FDialogi->Otworz(this, kFiltrTorow, PlikTorow)) return;
    const std::string plik = PlikTorow;
    // Set before the existence test, so a missing file still becomes the name offered at the next
    // save, while the posts already in memory stay.
    PlikTorowZapis = plik;
    if (PlikIstnieje(plik)) {
        const std::size_t p = plik.rfind('/');
        TOUArrayOfString linie;
        // The path is cut after its last slash: "a/b.owt" gives the folder "a/" and the name
        // "b.owt". Without a slash the folder is empty.
        if (!LoadResourceText(p == std::string::npos ? "" : plik.substr(0, p + 1), "",
                              p == std::string::npos ? plik : plik.substr(p + 1), false, 1, linie)) {
            // PostyWykrTor still holds the former lists here; the combo is refilled from them
            // before the exception leaves the method.
            OdswiezPostyWykrTor();
            throw EORVAError("Nie można odczytać pliku " + plik);
        }
        PostyWykrTor = RJWczytajTory(linie);
    }
    OdswiezPostyWykrTor();
}

void TfrmMain::btnToryZapiszClick()
{
    // The dialog works on a copy, so cancelling it or refusing to overwrite keeps the remembered
    // save name.
    std::string plik = PlikTorowZapis;
    if (!FDialogi->Zapisz(this, kFiltrTorow, plik)) return;
    if (PlikIstnieje(plik) && !ConfirmBox("Zapisz", "Plik istnieje, nadpisać?", MB_OKCANCEL | MB_ICONQUESTION)) return;
    PlikTorow = plik;
    const std::string tekst = RJZapiszTory(PostyWykrTor);
    RJZapiszTekst(plik, tekst);
    PlikTorowZapis = plik;
}

void TfrmMain::btnToryEdytujClick()
{
    TfrmEdycjaWykrTor& d = *frmEdycjaWykrTor;
    // Signals are blocked so that the list's handler does not run while the rows are only partly
    // filled in.
    d.lbPost->blockSignals(true);
    d.lbPost->clear();
    for (const TTODPost& p : PostyWykrTor) d.lbPost->addItem(Q(p.Name));
    d.lbPost->blockSignals(false);
    // An empty list has no row to select, so the form is cleared and its selection handler called
    // by hand.
    if (PostyWykrTor.empty()) {
        d.btnWyczyscClick();
        d.lbPostSelectionChange();
    } else {
        d.lbPost->setCurrentRow(0);
    }
    FDialogi->PokazModalnie(d);
    // The form may have changed the posts, so the combo is rebuilt; the choice goes back to the
    // first post.
    OdswiezPostyWykrTor();
}

void TfrmMain::OdswiezPostyWykrTor()
{
    // Clearing and refilling would emit several index changes. They are blocked, and the handler
    // is called once at the end, when combo and PostyWykrTor agree.
    cbWykrTorPost->blockSignals(true);
    cbWykrTorPost->clear();
    for (const TTODPost& p : PostyWykrTor) cbWykrTorPost->addItem(Q(p.Name));
    if (!PostyWykrTor.empty()) cbWykrTorPost->setCurrentIndex(0);
    cbWykrTorPost->blockSignals(false);
    cbWykrTorPostChange();
}

void TfrmMain::cbWykrTorPostChange()
{
    // Cleared before the index test: with no post chosen the list stays empty, and the mouse code
    // then finds no station track in it.
    ToryWykrTor.clear();
    const int i = cbWykrTorPost->currentIndex();
    if (i < 0 || i >= static_cast<int>(PostyWykrTor.size())) return;
    ToryWykrTor = RJSkalujTory(PostyWykrTor[static_cast<std::size_t>(i)].Tracks);
    WykresTor.SetTracks(ToryWykrTor);
    OdswiezWykres(false, -1, -1);
}

// ---- Drawing ----

void TfrmMain::RysujWykrTor(bool BezOdmalowania)
{
    TOUCanvas& c = BmpWykresTor;
    const TTODStyle styl = GetDefaultStyle(chkWykrTorCiemneTlo->isChecked());
    TTODOptions opcje;
    opcje.Numbers = chkWykrTorNumery->isChecked();
    opcje.Minutes = chkWykrTorMinuty->isChecked();
    opcje.Conflicts = chkWykrTorKonflikty->isChecked();
    const TRect plot{50, 50, c.Width() - 50, c.Height() - 30};
    // Times are in days and Skala is in pixels per hour. A plot 960 pixels wide at Skala 40 gives
    // 480 / 960 = 0.5, so half a day is shown on each side of CzasSrodka.
    const double pol = (plot.Right - plot.Left) * 0.5 / (24.0 * Skala);
    const double od = CzasSrodka - pol;
    const double doo = CzasSrodka + pol;
    // With the box unticked the current time is put 0.1 day before the left edge, outside the
    // drawn range.
    const double teraz = chkWykrTorCzasBiez->isChecked() ? CzasBiezacy : od - 0.1;
    // A negative colour means that the style has no background to fill.
    if (styl.BackColour >= 0) {
        c.Brush = TOUBrush{styl.BackColour, bsSolid};
        c.FillRect(TRect{0, 0, c.Width(), c.Height()});
    }
    const int i = cbWykrTorPost->currentIndex();
    if (i >= 0 && i < static_cast<int>(PostyWykrTor.size())) {
        const TTODPost& post = PostyWykrTor[static_cast<std::size_t>(i)];
        // Minutes become days: "30" gives 30 / 1440, about 0.021. Text that is not a number counts
        // as 0.
        const double limit = StrToIntDef(edtWykrTorPrzejscia->text().toStdString(), 0) / 1440.0;
        // Trains are collected for the same time range that Draw gets next. A combo without a
        // choice returns -1, which is raised to 0.
        WykresTor.CollectTrains(*FMRJ, post.Abbrev, od, doo, std::max(cbWykrTorKolor->currentIndex(), 0), limit,
                                Zaznaczenie.Trasa);
        WykresTor.Draw(c, plot, od, doo, teraz, styl, opcje);
        c.Font.Color = styl.FramePen.Colour;
        RJRysujNaglowekWykresu(c, "posterunek: " + post.Name, WykresTor.UndefinedTracks, CzasBiezacy, doo, od,
                               FDzienOdn, chkWykrTorCzasBiez->isChecked());
    }
    if (!BezOdmalowania) pbxWykresTor->update();
}

void TfrmMain::pbxWykresTorResize()
{
    // At least one pixel each way, so a collapsed widget does not ask for an empty bitmap.
    BmpWykresTor.SetSize(std::max(pbxWykresTor->width(), 1), std::max(pbxWykresTor->height(), 1));
    pbxWykresTor->Obraz = &BmpWykresTor.Image();
    OdswiezWykres(false, -1, -1);
}

// ---- Mouse ----

void TfrmMain::pbxWykresTorMouseDown(int32_t x, int32_t y)
{
    TorNacisk = true;
    // What lies under the press is kept in the TorNacisk fields; the release compares its own hit
    // with them to tell a click from a drag.
    WykresTor.HitTest(x, y, TorNaciskCzas, TorNaciskTor, TorNaciskNazwa, TorNaciskPociag, TorNaciskTekst);
}

void TfrmMain::pbxWykresTorMouseUp(int32_t x, int32_t y, bool Ctrl)
{
    if (!TorNacisk) return;
    TorNacisk = false;
    double czas = 0.0;
    int32_t tor = -1;
    std::string nazwa;
    int32_t pociag = -1;
    std::string tekst;
    WykresTor.HitTest(x, y, czas, tor, nazwa, pociag, tekst);
    if (!Ctrl) {
        // Moves the centre by the dragged time, so the grabbed moment ends up under the pointer.
        // Pressed at 0.50 and released at 0.40, the centre grows by 0.10 and the view shows later
        // hours.
        CzasSrodka += TorNaciskCzas - czas;
        OdswiezWykres(false, -1, -1);
        return;
    }
    const int p = cbWykrTorPost->currentIndex();
    const bool post = p >= 0 && p < static_cast<int>(PostyWykrTor.size());
    // An empty NeighbourPoint marks a station track; a line track names the neighbouring point.
    const bool stacyjny = tor >= 0 && tor < static_cast<int32_t>(ToryWykrTor.size()) &&
                          ToryWykrTor[static_cast<std::size_t>(tor)].NeighbourPoint.empty();
    // A train taken by its bar and let go on another row: the user moves it
    // to another track. What stops the move is told.
    const bool przeniesienie =
        TorNaciskPociag >= 0 && !TorNaciskNazwa.empty() && !nazwa.empty() && TorNaciskNazwa != nazwa && post;
    // The move needs all of this: the pressed train is already selected, the drop place holds no
    // train, the row differs and the target is a station track.
    if (Zaznaczenie.Trasa == TorNaciskPociag && pociag == -1 && przeniesienie && stacyjny) {
        const std::string powod =
            ZmienTorPociagu(Zaznaczenie.Trasa, PostyWykrTor[static_cast<std::size_t>(p)].Abbrev, TorNaciskNazwa, nazwa);
        OdswiezWykres(false, -1, -1);
        if (!powod.empty()) MsgBox("Zmiana toru", powod, MB_ICONINFORMATION);
        return;
    }
    // Press and release on the same train select it. Both on empty space give -1 twice, which
    // clears the selection.
    if (TorNaciskPociag == pociag) {
        Zaznaczenie = TMRJWykresZazn{pociag, -1, -1, -1};
        // The table's rows follow the train indexes. The current column is kept, or 0 taken if
        // there is none.
        if (pociag >= 0 && pociag < sgWykaz->rowCount())
            sgWykaz->setCurrentCell(pociag, std::max(sgWykaz->currentColumn(), 0));
    }
    OdswiezWykres(false, -1, -1);
    // Past this line TorNaciskPociag is at least 0, so its number can be asked for.
    if (!przeniesienie) return;
    const std::string numer = FMRJ->NumerTrasy(TorNaciskPociag);
    std::string powod = "Nie można przenieść pociągu " + numer + " na tor " + nazwa + ": ";
    // The tests run in this order so that the last branch is left with one cause, a target that is
    // not a station track.
    if (Zaznaczenie.Trasa != TorNaciskPociag) {
        powod += "pociąg nie jest zaznaczony. Zaznacz go najpierw (Ctrl i kliknięcie), potem przeciągnij z Ctrl "
                 "na wolne miejsce innego toru stacyjnego.";
    } else if (pociag >= 0) {
        powod += "w miejscu upuszczenia jest pociąg " + FMRJ->NumerTrasy(pociag) +
                 ". Upuść pociąg na wolne miejsce toru.";
    } else {
        powod += "to tor szlakowy. Pociąg przenosi się tylko na tory stacyjne.";
    }
    MsgBox("Zmiana toru", powod, MB_ICONINFORMATION);
}

void TfrmMain::pbxWykresTorMouseWheel(int32_t Delta, bool PrawyPrzycisk)
{
    PrzewinWykres(Delta, PrawyPrzycisk);
    OdswiezWykres(false, -1, -1);
}

// Returns an empty text on success, otherwise the reason to show. Every refusal comes before the
// first write, so the route is then unchanged.
std::string TfrmMain::ZmienTorPociagu(int32_t n, const std::string& Post, const std::string& Stary,
                                      const std::string& Nowy)
{
    if (n < 0 || n >= FMRJ->LiczbaTras()) return "Nie ma takiego pociągu.";
    const std::string numer = FMRJ->NumerTrasy(n);
    const int32_t k = FMRJ->IndeksPunktu(n, Post);
    // Must precede the general test for k < 0, which would also catch -2 and give the wrong
    // reason.
    if (k == -2) return "Pociąg " + numer + " przejeżdża przez posterunek " + Post + " więcej niż raz: tor ustawia się "
                        "w jego trasie.";
    if (k < 0) return "Pociąg " + numer + " nie ma punktu trasy na posterunku " + Post + ".";
    const std::string teraz = FMRJ->AtrPunktu(n, k, "tor", false);
    // A train whose route says "3" cannot be moved by a bar taken from row "5". A point with no
    // track yet, or a bar taken from row "?", passes.
    if (Stary != "?" && teraz != Stary && !teraz.empty())
        return "Pociąg " + numer + " stoi na torze " + teraz + ", nie na torze " + Stary +
               ". Przeciągnij go z jego toru stacyjnego.";
    FMRJ->UstawAtrPunktu(n, k, "tor", Nowy);
    UstawZmieniono(true);
    // The route shows the new track at once.
    if (n == WybranyPociag()) OdswiezTrase();
    return std::string();
}
