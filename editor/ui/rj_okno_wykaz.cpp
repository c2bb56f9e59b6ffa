// The editor's first two pages: the train list with the selected train's
// number, days and attributes, and the route of the selected train with the
// selected point's fields and attributes.

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/messages.h"
#include "core/draw/qt_text.h"
#include "core/text_pl.h"
#include "core/ui/attr_gui_intf.h"
#include "core/utils.h"
#include "editor/rj_katalogi.h"
#include "editor/ui/rj_dialogi.h"
#include "editor/ui/rj_okno.h"

namespace {

// Builds the train list and route pages and lets the user edit the trains and route points held in
// FMRJ. FWybranyPoc and FWybranyPkt hold the selected train and point, and both side panels show
// what these two indices choose. A command that edits the timetable writes to FMRJ first and then
// refills the grids from it, because a refill also overwrites the panel fields. OdswiezWykaz
// refills the train grid and then, through OdswiezTrase, the route and both panels. While the
// grids are being filled FOdswiezanie is set, so that their selection signals are not taken for
// the user's clicks.
std::string S(const QLineEdit* Pole) { return Pole->text().toStdString(); }

// Shown by the commands that need a selected train or point. The move buttons return silently
// instead, as a row at the edge of the list has nowhere to go.
const char* const kBledneZaznaczenie = "Niepoprawne zaznaczenie.";
const char* const kPytanieKolumny = "Podaj nazwy atrybutów dla kolejnych kolumn, rozdzielone przecinkami:";

void BledneZaznaczenie() { MsgBox("", kBledneZaznaczenie, MB_ICONERROR); }

// The attributes of a train or point were not stored: why.
void BledyAtrybutow(const TOUArrayOfString& Bledy)
{
    // When this box opens the callers have already stored the plain fields, such as the number or
    // the times. Only the contents of the attribute grid are held back.
    MsgBox("Błąd", "Nie można zapisać atrybutów, wprowadzone atrybuty zawierają błędy:\n\n" + JoinStr(Bledy, "\n", false),
           MB_ICONINFORMATION);
}

// A list grid: whole rows selected, columns resizable, nothing typed in.
QTableWidget* Lista(QWidget* Rodzic, const char* Nazwa, int SzerokoscKolumny)
{
    auto* g = new QTableWidget(Rodzic);
    g->setObjectName(Nazwa);
    // The row is the unit of selection: the handlers look up trains and points by row number, and
    // the current column is merely carried along when the code moves the selection.
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setDefaultSectionSize(SzerokoscKolumny);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setWordWrap(false);
    return g;
}

// An attribute grid of 51 rows (the title row is the header).
QTableWidget* Atrybuty(QWidget* Rodzic, const char* Nazwa)
{
    // Column 0 holds the attribute's name and column 1 its value. PolaPunktuPoprawne relies on
    // this layout when it looks for the "km" row.
    auto* g = new QTableWidget(50, 2, Rodzic);
    g->setObjectName(Nazwa);
    g->setHorizontalHeaderLabels({"nazwa", Q("wartość")});
    g->verticalHeader()->hide();
    g->setColumnWidth(0, 84);
    g->setColumnWidth(1, 84);
    // Unlike the lists, these cells open for typing as soon as they become current. What is typed
    // stays in the grid until a store command reads it through the binder.
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setWordWrap(false);
    return g;
}

// Adds a caption with its edit field below it. The parent widget owns both, while the layout only
// places them, so the returned pointer must not be deleted by the caller.
QLineEdit* Pole(QWidget* Rodzic, QVBoxLayout* Uklad, const char* Etykieta, const char* Nazwa)
{
    Uklad->addWidget(new QLabel(Q(Etykieta), Rodzic));
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    Uklad->addWidget(e);
    return e;
}

// A QTableWidget cell has no item until one is set, hence the two branches. Reusing an existing
// item saves an allocation on each refill, and setItem hands a new one over to the grid.
void Wpisz(QTableWidget* g, int32_t Wiersz, int32_t Kolumna, const std::string& Tekst)
{
    if (QTableWidgetItem* i = g->item(Wiersz, Kolumna)) {
        i->setText(Q(Tekst));
    } else {
        g->setItem(Wiersz, Kolumna, new QTableWidgetItem(Q(Tekst)));
    }
}

}  // namespace

// ---- Layout ----

void TfrmMain::ZbudujWykaz(QWidget* Strona)
{
    auto* uklad = new QVBoxLayout(Strona);
    ZbudujPlik(Strona);

    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(new QLabel(Q("pociąg:"), Strona));
    Przycisk(Strona, wiersz, "btnPocNowy", "Nowy", &TfrmMain::btnPocNowyClick);
    Przycisk(Strona, wiersz, "btnPocPowiel", "Powiel", &TfrmMain::btnPocPowielClick);
    Przycisk(Strona, wiersz, "btnPocUsun", "Usuń", &TfrmMain::btnPocUsunClick);
    Przycisk(Strona, wiersz, "btnPocWGore", "Prz. w górę", &TfrmMain::btnPocWGoreClick);
    Przycisk(Strona, wiersz, "btnPocWDol", "Prz. w dół", &TfrmMain::btnPocWDolClick);
    Przycisk(Strona, wiersz, "btnPocSortR", "Sortuj (R)", &TfrmMain::btnPocSortRClick);
    Przycisk(Strona, wiersz, "btnPocSortT", "Sortuj (T)", &TfrmMain::btnPocSortTClick);
    Przycisk(Strona, wiersz, "btnPocKolumny", "Kolumny...", &TfrmMain::btnPocKolumnyClick);
    wiersz->addWidget(new QLabel(Q("opis właściwości:"), Strona));
    cbOpisWlasc = new QComboBox(Strona);
    cbOpisWlasc->setObjectName("cbOpisWlasc");
    cbOpisWlasc->addItems({Q("podstawowy"), "SWDR", "ORVA", Q("wszystko")});
    // The index of this box is passed on as the catalogue group in UstawOpisyAtrybutow, so the
    // order of the entries must agree with the group constants. The signal is connected only at
    // the end of the method, so this initial choice triggers no rebuild.
    cbOpisWlasc->setCurrentIndex(RJGrupaWszystko);
    wiersz->addWidget(cbOpisWlasc);
    wiersz->addStretch();
    uklad->addLayout(wiersz);

    auto* srodek = new QHBoxLayout;
    sgWykaz = Lista(Strona, "sgWykaz", 94);
    // The grid's columns and KolumnyWykazu must stay in step, since OdswiezWykaz writes the value
    // for KolumnyWykazu[j] into column j.
    UstawKolumny(sgWykaz, KolumnyWykazu);
    // Lets eventFilter see the keys pressed in the list before the grid does, which the search by
    // typed train number needs.
    sgWykaz->installEventFilter(this);
    srodek->addWidget(sgWykaz, 1);

    QVBoxLayout* p = nullptr;
    QWidget* panel = PanelAtrybutow(Strona, "pnlPoc", "Atrybuty pociągu:", p);
    edPocNumer = Pole(panel, p, "numer:", "edPocNumer");
    edPocDni = Pole(panel, p, "dni uruchomienia:", "edPocDni");
    auto* opis = new QPushButton(Q("opis..."), panel);
    opis->setObjectName("btnPocDniOpis");
    Podlacz(opis, &TfrmMain::btnPocDniOpisClick);
    p->addWidget(opis, 0, Qt::AlignRight);
    // Creates the attribute grid and the description label and stores them in sgPocWlasc and
    // lblPocOpis through reference parameters. Until this call the two members do not point to
    // this panel's widgets.
    KoniecPanelu(panel, p, "sgPocWlasc", sgPocWlasc, "lblPocOpis", lblPocOpis, "btnPocWyczysc",
                 &TfrmMain::btnPocWyczyscClick, "btnPocZapisz", &TfrmMain::btnPocZapiszClick);
    srodek->addWidget(panel);
    uklad->addLayout(srodek, 1);

    // The signal also comes when a refill moves the current cell. The flag is tested here, at the
    // moment of the signal, because the refill loads the route and the panel itself once it has
    // finished.
    connect(sgWykaz, &QTableWidget::currentCellChanged, this, [this](int Wiersz, int, int, int) {
        if (!FOdswiezanie) Polecenie([this, Wiersz] { sgWykazSelectCell(Wiersz); });
    });
    connect(cbOpisWlasc, &QComboBox::currentIndexChanged, this,
            [this] { Polecenie([this] { UstawOpisyAtrybutow(); }); });
}

// Builds the route page on the same pattern as the train list. The "<" and ">" buttons step
// through the trains by moving the selection in sgWykaz, so that page has to be built for them to
// work.
void TfrmMain::ZbudujTrase(QWidget* Strona)
{
    auto* uklad = new QVBoxLayout(Strona);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(new QLabel(Q("pociąg:"), Strona));
    lblTrPociag = new QLabel("-", Strona);
    lblTrPociag->setObjectName("lblTrPociag");
    lblTrPociag->setMinimumWidth(160);
    wiersz->addWidget(lblTrPociag);
    Przycisk(Strona, wiersz, "btnTrPoprz", "<", &TfrmMain::btnTrPoprzClick);
    Przycisk(Strona, wiersz, "btnTrNast", ">", &TfrmMain::btnTrNastClick);
    Przycisk(Strona, wiersz, "btnTrGeneruj", "Generuj...", &TfrmMain::btnTrGenerujClick);
    wiersz->addWidget(new QLabel(Q("punkt trasy:"), Strona));
    Przycisk(Strona, wiersz, "btnTrNowy", "Dodaj", &TfrmMain::btnTrNowyClick);
    Przycisk(Strona, wiersz, "btnTrUsun", "Usuń", &TfrmMain::btnTrUsunClick);
    Przycisk(Strona, wiersz, "btnTrWGore", "Prz. w górę", &TfrmMain::btnTrWGoreClick);
    Przycisk(Strona, wiersz, "btnTrWDol", "Prz. w dół", &TfrmMain::btnTrWDolClick);
    Przycisk(Strona, wiersz, "btnTrKolumny", "Kolumny...", &TfrmMain::btnTrKolumnyClick);
    wiersz->addStretch();
    uklad->addLayout(wiersz);

    auto* srodek = new QHBoxLayout;
    sgTrasa = Lista(Strona, "sgTrasa", 110);
    UstawKolumny(sgTrasa, KolumnyTrasy);
    srodek->addWidget(sgTrasa, 1);

    QVBoxLayout* p = nullptr;
    QWidget* panel = PanelAtrybutow(Strona, "pnlPkt", "Atrybuty punktu trasy:", p);
    edPktNazwa = Pole(panel, p, "nazwa:", "edPktNazwa");
    edPktPrz = Pole(panel, p, "prz. [hh:mm:ss]:", "edPktPrz");
    edPktOdj = Pole(panel, p, "odj. [hh:mm:ss]:", "edPktOdj");
    edPktTor = Pole(panel, p, "tor stacyjny:", "edPktTor");
    edPktLinia = Pole(panel, p, "numer linii:", "edPktLinia");
    edPktTMin = Pole(panel, p, "min. postój [min]:", "edPktTMin");
    edPktTorSzl = Pole(panel, p, "tor szlakowy:", "edPktTorSzl");
    KoniecPanelu(panel, p, "sgPktWlasc", sgPktWlasc, "lblPktOpis", lblPktOpis, "btnTrWyczysc",
                 &TfrmMain::btnTrWyczyscClick, "btnTrZapisz", &TfrmMain::btnTrZapiszClick);
    srodek->addWidget(panel);
    uklad->addLayout(srodek, 1);

    connect(sgTrasa, &QTableWidget::currentCellChanged, this, [this](int Wiersz, int, int, int) {
        if (!FOdswiezanie) Polecenie([this, Wiersz] { sgTrasaSelectCell(Wiersz); });
    });
}

// First half of a side panel. It hands its layout back through Uklad so that the caller can add
// its own fields, and KoniecPanelu then closes the panel; calling them in another order would put
// the fields below the grid.
QWidget* TfrmMain::PanelAtrybutow(QWidget* Strona, const char* Nazwa, const char* Tytul, QVBoxLayout*& Uklad)
{
    auto* panel = new QWidget(Strona);
    panel->setObjectName(Nazwa);
    panel->setFixedWidth(209);
    Uklad = new QVBoxLayout(panel);
    Uklad->setContentsMargins(0, 0, 0, 0);
    Uklad->addWidget(new QLabel(Q(Tytul), panel));
    return panel;
}

// Second half of a side panel, common to trains and points. The grid gets the stretch factor, so
// spare height goes to the attributes and not to the fields above or the buttons below.
void TfrmMain::KoniecPanelu(QWidget* Panel, QVBoxLayout* Uklad, const char* Siatka, QTableWidget*& sg,
                            const char* Opis, QLabel*& lbl, const char* Wyczysc, void (TfrmMain::*WyczyscKlik)(),
                            const char* Zapisz, void (TfrmMain::*ZapiszKlik)())
{
    Uklad->addWidget(new QLabel(Q("Dodatkowe właściwości:"), Panel));
    sg = Atrybuty(Panel, Siatka);
    Uklad->addWidget(sg, 1);
    lbl = new QLabel(Panel);
    lbl->setObjectName(Opis);
    lbl->setWordWrap(true);
    lbl->setMinimumHeight(32);
    Uklad->addWidget(lbl);
    auto* przyciski = new QHBoxLayout;
    Przycisk(Panel, przyciski, Wyczysc, "Wyczyść", WyczyscKlik);
    Przycisk(Panel, przyciski, Zapisz, "Zapisz", ZapiszKlik);
    Uklad->addLayout(przyciski);
}

// Sets the number of columns and uses the keys themselves as titles. The cells keep their old
// texts, so a caller that changes the columns of a filled grid must refill it afterwards.
void TfrmMain::UstawKolumny(QTableWidget* Siatka, const TOUArrayOfString& Klucze)
{
    Siatka->setColumnCount(static_cast<int>(Klucze.size()));
    QStringList tytuly;
    for (const std::string& k : Klucze) tytuly << Q(k);
    Siatka->setHorizontalHeaderLabels(tytuly);
}

// Returns a row that surely exists, or -1 for an empty grid, and makes it current. With 3 rows, no
// current row (-1) becomes row 0 and a row 3 would become row 2. Moving the current cell emits a
// signal, which is why the refills call this while FOdswiezanie is still set.
int32_t TfrmMain::BiezacyWiersz(QTableWidget* Siatka)
{
    const int wiersze = Siatka->rowCount();
    int r = Siatka->currentRow();
    if (wiersze == 0) return -1;
    if (r < 0) r = 0;
    if (r >= wiersze) r = wiersze - 1;
    // The column is -1 when no cell is current, and a cell with column -1 does not exist. The same
    // guard stands at the other places that move the selection.
    if (r != Siatka->currentRow()) Siatka->setCurrentCell(r, std::max(Siatka->currentColumn(), 0));
    return r;
}

// Switches both attribute grids to the catalogue of the chosen group. The attributes are read from
// the grids and not from FMRJ, so values typed but not yet stored survive the change of
// descriptions.
void TfrmMain::UstawOpisyAtrybutow()
{
    const int32_t grupa = cbOpisWlasc->currentIndex();
    const auto przebuduj = [grupa](TOUAttrGUIIntf* Binder, void (*Katalog)(TOUAttrCatalog&, int32_t)) {
        Katalog(Binder->Catalog, grupa);
        TOUAttrArray lista;
        Binder->ReadAttrs(lista);
        Binder->ShowAttrs(lista);
    };
    przebuduj(AtrPociagu, &RJKatalogPociagu);
    przebuduj(AtrPunktu, &RJKatalogPunktu);
}

// ---- Train list ----

void TfrmMain::OdswiezWykaz()
{
    TMRJ& m = *FMRJ;
    // From here until the selection is settled, signals from sgWykaz are ignored. Otherwise a
    // half-filled grid could start loading a route for a row that is about to change.
    FOdswiezanie = true;
    sgWykaz->setRowCount(m.LiczbaTras());
    for (int32_t n = 0; n < m.LiczbaTras(); ++n) {
        for (std::size_t j = 0; j < KolumnyWykazu.size(); ++j)
            Wpisz(sgWykaz, n, static_cast<int32_t>(j), RJKomorkaWykazu(m, n, KolumnyWykazu[j]));
    }
    lblStatus0->setText(Q(RJLiczbaPociagow(m.LiczbaTras())));
    // Keeps the row number, not the train: after a deletion or a sort the same row may hold
    // another one. An empty timetable gives -1, which the route and panel code treats as nothing
    // selected.
    FWybranyPoc = BiezacyWiersz(sgWykaz);
    // Cleared before OdswiezTrase, because that method sets and clears the same flag for its own
    // grid. It also needs the final FWybranyPoc.
    FOdswiezanie = false;
    OdswiezTrase();
    PokazAtrPociagu();
}

// A move between columns of one row also arrives here. Returning early then keeps the text being
// edited in the panels, which a reload would replace with the stored values.
void TfrmMain::sgWykazSelectCell(int32_t Wiersz)
{
    if (Wiersz == FWybranyPoc) return;
    FWybranyPoc = Wiersz;
    OdswiezTrase();
    PokazAtrPociagu();
}

bool TfrmMain::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == sgWykaz && Event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(Event);
        // Combinations with Ctrl or Alt stay with the grid. Shift is not excluded, so a key typed
        // with it still goes to the search.
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QMainWindow::eventFilter(Watched, Event);
        // The time is passed along with the key so that the search can take into account when the
        // keys were typed. A key it does not accept falls through to the grid's normal handling.
        if (FSzukanie.Klawisz(k->key(), Tiki())) {
            const int32_t n = RJZnajdzPociag(*FMRJ, FSzukanie.Bufor());
            if (n >= 0) sgWykaz->setCurrentCell(n, std::max(sgWykaz->currentColumn(), 0));
            // The key is consumed even when no train matches. The selection then stays where it
            // was, and the grid's own keyboard search does not react to the same key.
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TfrmMain::PokazAtrPociagu()
{
    const int32_t n = FWybranyPoc;
    if (n < 0 || n >= FMRJ->LiczbaTras()) {
        // With no valid train the panel is emptied by the button's handler. That handler therefore
        // must not touch the timetable or mark it as changed.
        btnPocWyczyscClick();
        return;
    }
    edPocNumer->setText(Q(FMRJ->AtrTrasy(n, "numer")));
    edPocDni->setText(Q(FMRJ->AtrTrasy(n, "dni")));
    AtrPociagu->ShowAttrs(FMRJ->EdAtrybutyTrasy(n));
}

// Stores the panel into train n, where -1 means the selected one. With Force the attributes are
// stored even if they fail validation, and no message is shown; without it they are rejected as a
// whole, though the number and the days have been stored by then.
void TfrmMain::ZapiszAtrPociagu(int32_t n, bool Force)
{
    if (n == -1) n = FWybranyPoc;
    if (n < 0 || n >= FMRJ->LiczbaTras()) return;
    FMRJ->UstawAtrTrasy(n, "numer", S(edPocNumer));
    FMRJ->UstawAtrTrasy(n, "dni", S(edPocDni));
    TOUArrayOfString bledy;
    if (AtrPociagu->Validate(bledy) || Force) {
        TOUAttrArray lista;
        AtrPociagu->ReadAttrs(lista);
        FMRJ->EdUstawAtrybutyTrasy(n, RJKolejnoscAtrybutow(FMRJ->EdAtrybutyTrasy(n), lista));
        return;
    }
    BledyAtrybutow(bledy);
}

void TfrmMain::btnPocNowyClick()
{
    // The new train goes right below the selected one: with row 2 of 5 selected the target is 3,
    // and with nothing selected (-1) it is 0. The count is taken before the train is added, so the
    // highest target is the last valid index afterwards.
    const int32_t cel = std::clamp(FWybranyPoc + 1, 0, FMRJ->LiczbaTras());
    const int32_t n = FMRJ->DodajTrase(S(edPocNumer));
    RJPrzesunTrase(*FMRJ, n, cel);
    // Has to come before OdswiezWykaz, which reloads the panel from the old selection and would
    // lose the typed values. The index is given explicitly because FWybranyPoc still points to the
    // previously selected train.
    ZapiszAtrPociagu(cel, true);
    OdswiezWykaz();
    sgWykaz->setCurrentCell(cel, std::max(sgWykaz->currentColumn(), 0));
    UstawZmieniono(true);
}

void TfrmMain::btnPocPowielClick()
{
    if (FWybranyPoc < 0 || FWybranyPoc >= FMRJ->LiczbaTras()) {
        BledneZaznaczenie();
        return;
    }
    const int32_t kopia = RJPowielTrase(*FMRJ, FWybranyPoc);
    OdswiezWykaz();
    // The refill kept the old row selected, so the selection is moved to the copy here. The
    // resulting signal loads its route and fields.
    sgWykaz->setCurrentCell(kopia, std::max(sgWykaz->currentColumn(), 0));
    UstawZmieniono(true);
}

void TfrmMain::btnPocUsunClick()
{
    const int32_t n = FWybranyPoc;
    if (n < 0 || n >= FMRJ->LiczbaTras()) {
        BledneZaznaczenie();
        return;
    }
    if (!ConfirmBox("Usuń", "Na pewno usunąć trasę " + FMRJ->NumerTrasy(n) + "?", MB_OKCANCEL | MB_ICONQUESTION))
        return;
    FMRJ->EdUsunTrase(n);
    // The row number stays, so the next train moves into the selection. When the last of 5 trains
    // is deleted, row 4 no longer exists and row 3 becomes current.
    OdswiezWykaz();
    UstawZmieniono(true);
}

void TfrmMain::btnPocWGoreClick()
{
    const int32_t n = FWybranyPoc;
    if (n <= 0 || n >= FMRJ->LiczbaTras()) return;
    FMRJ->EdZamienTrasy(n, n - 1);
    OdswiezWykaz();
    // Makes the selection follow the moved train. If row 3 was swapped with row 2, the refill
    // leaves row 3 selected, which now holds the other train.
    sgWykaz->setCurrentCell(n - 1, std::max(sgWykaz->currentColumn(), 0));
    UstawZmieniono(true);
}

void TfrmMain::btnPocWDolClick()
{
    const int32_t n = FWybranyPoc;
    if (n < 0 || n + 1 >= FMRJ->LiczbaTras()) return;
    FMRJ->EdZamienTrasy(n, n + 1);
    OdswiezWykaz();
    sgWykaz->setCurrentCell(n + 1, std::max(sgWykaz->currentColumn(), 0));
    UstawZmieniono(true);
}

void TfrmMain::btnPocSortRClick()
{
    RJSortujRodzaj(*FMRJ);
    // Sorting does not track the selected train. The row stays selected, and the route and panels
    // are reloaded for whichever train now stands there.
    OdswiezWykaz();
    UstawZmieniono(true);
}

void TfrmMain::btnPocSortTClick()
{
    RJSortujCzas(*FMRJ);
    OdswiezWykaz();
    UstawZmieniono(true);
}

void TfrmMain::btnPocKolumnyClick()
{
    const TOUArrayOfString k = RJKolumny(
        FDialogi->Tekst("Wyświetlane kolumny wykazu", kPytanieKolumny, JoinStr(KolumnyWykazu, ", ", false), 400));
    // An empty result leaves the present columns in place, so the grid cannot end up without any.
    // The choice of columns is not part of the timetable, hence no UstawZmieniono here.
    if (k.empty()) return;
    KolumnyWykazu = k;
    UstawKolumny(sgWykaz, KolumnyWykazu);
    OdswiezWykaz();
}

void TfrmMain::btnTrKolumnyClick()
{
    const TOUArrayOfString k = RJKolumny(
        FDialogi->Tekst("Wyświetlane kolumny trasy", kPytanieKolumny, JoinStr(KolumnyTrasy, ", ", false), 400));
    if (k.empty()) return;
    KolumnyTrasy = k;
    UstawKolumny(sgTrasa, KolumnyTrasy);
    // The train list does not depend on KolumnyTrasy, so refilling the route is enough.
    OdswiezTrase();
}

void TfrmMain::btnPocDniOpisClick()
{
    // The memo window is shared, so its title, buttons, wrapping and read-only state are set at
    // each opening and do not depend on its previous use. It is opened with show(), which returns
    // at once.
    frmMemoBox->setWindowTitle(Q("Opis formatu dni uruchomienia"));
    frmMemoBox->btnZapisz->hide();
    frmMemoBox->btnAnuluj->hide();
    frmMemoBox->btnZamknij->show();
    frmMemoBox->Memo->setReadOnly(true);
    frmMemoBox->Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    frmMemoBox->Memo->setPlainText(Q(JoinStr(RJOpisDniUruchomienia(), "\n", false)));
    frmMemoBox->show();
}

// Empties the panel only. The train in FMRJ keeps its values until the panel is stored.
void TfrmMain::btnPocWyczyscClick()
{
    edPocNumer->clear();
    edPocDni->clear();
    AtrPociagu->ClearGrid();
    AtrPociagu->ShowAttrs({});
}

void TfrmMain::btnPocZapiszClick()
{
    ZapiszAtrPociagu(-1, false);
    OdswiezWykaz();
    UstawZmieniono(true);
}

// ---- Route ----

void TfrmMain::OdswiezTrase()
{
    TMRJ& m = *FMRJ;
    const int32_t n = FWybranyPoc;
    const bool jest = n >= 0 && n < m.LiczbaTras();
    lblTrPociag->setText(Q(RJNaglowekTrasy(m, jest ? n : -1)));
    FOdswiezanie = true;
    // With no valid train the grid gets 0 rows, so the loop below does not run and n is not used
    // as an index.
    sgTrasa->setRowCount(jest ? m.LiczbaPunktow(n) : 0);
    for (int32_t k = 0; k < sgTrasa->rowCount(); ++k) {
        for (std::size_t j = 0; j < KolumnyTrasy.size(); ++j)
            Wpisz(sgTrasa, k, static_cast<int32_t>(j), RJKomorkaTrasy(m, n, k, KolumnyTrasy[j]));
    }
    FWybranyPkt = BiezacyWiersz(sgTrasa);
    FOdswiezanie = false;
    PokazAtrPunktu();
}

void TfrmMain::btnTrPoprzClick()
{
    const int r = sgWykaz->currentRow();
    // Only the current cell is moved; the signal from sgWykaz then loads the train into the route
    // page. At the first train nothing happens.
    if (r > 0) sgWykaz->setCurrentCell(r - 1, std::max(sgWykaz->currentColumn(), 0));
}

void TfrmMain::btnTrNastClick()
{
    const int r = sgWykaz->currentRow();
    if (r + 1 < sgWykaz->rowCount()) sgWykaz->setCurrentCell(r + 1, std::max(sgWykaz->currentColumn(), 0));
}

void TfrmMain::sgTrasaSelectCell(int32_t Wiersz)
{
    if (Wiersz == FWybranyPkt) return;
    FWybranyPkt = Wiersz;
    PokazAtrPunktu();
}

void TfrmMain::PokazAtrPunktu()
{
    const int32_t n = FWybranyPoc;
    const int32_t k = FWybranyPkt;
    // The order of the tests matters: the number of points may be asked for only once n is known
    // to be a valid train.
    if (n < 0 || n >= FMRJ->LiczbaTras() || k < 0 || k >= FMRJ->LiczbaPunktow(n)) {
        btnTrWyczyscClick();
        return;
    }
    const std::pair<QLineEdit*, const char*> pola[] = {
        {edPktNazwa, "nazwa"}, {edPktPrz, "prz"},     {edPktOdj, "odj"},      {edPktTor, "tor"},
        {edPktLinia, "linia"}, {edPktTMin, "tmin"}, {edPktTorSzl, "torszl"},
    };
    // ZapiszAtrPunktu compares the fields with values read by the same call and names. If the two
    // differed, untouched fields would look edited and be stored as given.
    for (const auto& [pole, nazwa] : pola) pole->setText(Q(FMRJ->AtrPunktu(n, k, nazwa, false)));
    AtrPunktu->ShowAttrs(FMRJ->EdAtrybutyPunktu(n, k));
}

// Stores the panel into point k of the selected train, where -1 means the selected point. The
// arrival is resolved and stored before the departure, since a departure typed as "+N" counts from
// it. With the previous departure at 10:00, an arrival "+5" becomes 10:05 and a departure "+2"
// then 10:07.
void TfrmMain::ZapiszAtrPunktu(int32_t k, bool Force)
{
    TMRJ& m = *FMRJ;
    const int32_t n = FWybranyPoc;
    if (k == -1) k = FWybranyPkt;
    if (n < 0 || n >= m.LiczbaTras() || k < 0 || k >= m.LiczbaPunktow(n)) return;
    // A field is stored when it differs from the point's value: a time the
    // timetable filled in itself stays filled in, not given.
    const auto ustaw = [&m, n, k](const char* Nazwa, const QLineEdit* Pole) {
        const std::string w = S(Pole);
        if (w != m.AtrPunktu(n, k, Nazwa, false)) m.UstawAtrPunktu(n, k, Nazwa, w);
    };
    ustaw("nazwa", edPktNazwa);
    // The resolved time is written back into the field, because ustaw reads the field's text. For
    // the first point k == 0 is passed, as no earlier departure exists to count from.
    edPktPrz->setText(Q(RJCzasPlus(S(edPktPrz), k == 0, m.AtrPunktu(n, k - 1, "odj", false), 1)));
    ustaw("prz", edPktPrz);
    ustaw("tor", edPktTor);
    ustaw("tmin", edPktTMin);
    edPktOdj->setText(Q(RJCzasPlus(S(edPktOdj), k == 0, m.AtrPunktu(n, k, "prz", false), 0)));
    ustaw("odj", edPktOdj);
    ustaw("linia", edPktLinia);
    ustaw("torszl", edPktTorSzl);
    TOUArrayOfString bledy;
    if (AtrPunktu->Validate(bledy) || Force) {
        TOUAttrArray lista;
        AtrPunktu->ReadAttrs(lista);
        m.EdUstawAtrybutyPunktu(n, k, RJKolejnoscAtrybutow(m.EdAtrybutyPunktu(n, k), lista));
        return;
    }
    BledyAtrybutow(bledy);
}

// Checks the typed values before anything is stored. It stops at the first bad one, reports it and
// puts back the point's stored value, so a second mistake is reported at the next attempt.
bool TfrmMain::PolaPunktuPoprawne()
{
    struct TPole {
        QLineEdit* Pole;
        const char* Atrybut;
        bool Czas;
        const char* Blad;
    };
    const TPole pola[] = {
        {edPktPrz, "prz", true, "Niepoprawny czas przyjazdu"},
        {edPktOdj, "odj", true, "Niepoprawny czas odjazdu"},
        {edPktTMin, "tmin", false, "Niepoprawny minimalny postój"},
    };
    for (const TPole& p : pola) {
        const std::string tekst = S(p.Pole);
        if (p.Czas ? RJPoleCzasuPoprawne(tekst) : RJPoleLiczbyPoprawne(tekst)) continue;
        MsgBox("", std::string(p.Blad) + ": \"" + tekst + "\". " +
                       (p.Czas ? "Czas podaje się jako hh:mm lub hh:mm:ss (godziny od 0 do 23), \"+N\" (minuty po "
                                 "poprzednim czasie) albo \"-\" (brak czasu)."
                               : "Postój podaje się w minutach, liczbą."),
               MB_ICONERROR);
        const int32_t n = FWybranyPoc;
        const int32_t k = FWybranyPkt;
        const bool punkt = n >= 0 && n < FMRJ->LiczbaTras() && k >= 0 && k < FMRJ->LiczbaPunktow(n);
        p.Pole->setText(punkt ? Q(FMRJ->AtrPunktu(n, k, p.Atrybut, false)) : QString());
        return false;
    }
    // The kilometre among the point's attributes is a number too.
    const std::string km = AtrPunktu->GetValue("km");
    if (RJPoleLiczbyPoprawne(km)) return true;
    MsgBox("", "Niepoprawny kilometr: \"" + km + "\". Kilometr podaje się liczbą, np. 14,6.", MB_ICONERROR);
    const int32_t n = FWybranyPoc;
    const int32_t k = FWybranyPkt;
    const bool punkt = n >= 0 && n < FMRJ->LiczbaTras() && k >= 0 && k < FMRJ->LiczbaPunktow(n);
    const QString stary = punkt ? Q(FMRJ->AtrPunktu(n, k, "km", false)) : QString();
    // The old value is written straight into the grid, into each row named "km". Cells never
    // filled have no item, hence the null tests.
    for (int r = 0; r < sgPktWlasc->rowCount(); ++r) {
        const QTableWidgetItem* nazwa = sgPktWlasc->item(r, 0);
        QTableWidgetItem* wartosc = sgPktWlasc->item(r, 1);
        if (nazwa != nullptr && wartosc != nullptr && SameTextPL(nazwa->text().toStdString(), "km"))
            wartosc->setText(stary);
    }
    return false;
}

void TfrmMain::btnTrNowyClick()
{
    TMRJ& m = *FMRJ;
    const int32_t n = FWybranyPoc;
    if (n < 0 || n >= m.LiczbaTras()) {
        BledneZaznaczenie();
        return;
    }
    // Checked before DodajPunkt, so a rejected value does not leave a half-filled point in the
    // route.
    if (!PolaPunktuPoprawne()) return;
    const int32_t cel = std::clamp(FWybranyPkt + 1, 0, m.LiczbaPunktow(n));
    const int32_t k = m.DodajPunkt(n, S(edPktNazwa), RJCzasPola(S(edPktPrz)), RJCzasPola(S(edPktOdj)));
    // The point has to be in its final place before its fields are stored, since an arrival "+N"
    // counts from the departure of the point just before it.
    RJPrzesunPunkt(m, n, k, cel);
    ZapiszAtrPunktu(cel, true);
    OdswiezWykaz();
    sgTrasa->setCurrentCell(cel, std::max(sgTrasa->currentColumn(), 0));
    UstawZmieniono(true);
}

void TfrmMain::btnTrUsunClick()
{
    TMRJ& m = *FMRJ;
    const int32_t n = FWybranyPoc;
    const int32_t k = FWybranyPkt;
    if (n < 0 || n >= m.LiczbaTras() || k < 0 || k >= m.LiczbaPunktow(n)) {
        BledneZaznaczenie();
        return;
    }
    // The post by its full name (the second of an alias line), not by its
    // abbreviation.
    const int32_t post = m.PostPunktu(n, k);
    // A point without a known post (a negative index) is named in the question by its own name.
    const std::string nazwa = post >= 0 ? m.NazwaPostu(post, 1) : m.NazwaPunktu(n, k);
    if (!ConfirmBox("Usuń", "Na pewno usunąć punkt " + nazwa + " trasy " + m.NumerTrasy(n) + "?",
                    MB_OKCANCEL | MB_ICONQUESTION))
        return;
    m.EdUsunPunkt(n, k);
    OdswiezTrase();
    UstawZmieniono(true);
}

void TfrmMain::btnTrWGoreClick()
{
    const int32_t n = FWybranyPoc;
    const int32_t k = FWybranyPkt;
    if (n < 0 || n >= FMRJ->LiczbaTras() || k <= 0 || k >= FMRJ->LiczbaPunktow(n)) return;
    FMRJ->EdPrzesunPunkt(n, k, k - 1);
    OdswiezTrase();
    sgTrasa->setCurrentCell(k - 1, std::max(sgTrasa->currentColumn(), 0));
    UstawZmieniono(true);
}

void TfrmMain::btnTrWDolClick()
{
    const int32_t n = FWybranyPoc;
    const int32_t k = FWybranyPkt;
    // The last point has nowhere to go. The train index is tested first, because LiczbaPunktow
    // needs a valid one.
    if (n < 0 || n >= FMRJ->LiczbaTras() || k < 0 || k + 1 >= FMRJ->LiczbaPunktow(n)) return;
    FMRJ->EdPrzesunPunkt(n, k, k + 1);
    OdswiezTrase();
    sgTrasa->setCurrentCell(k + 1, std::max(sgTrasa->currentColumn(), 0));
    UstawZmieniono(true);
}

void TfrmMain::btnTrWyczyscClick()
{
    // Holds the same seven fields as the table in PokazAtrPunktu. A field missing here would keep
    // the previous point's text when nothing is selected.
    for (QLineEdit* e : {edPktNazwa, edPktPrz, edPktOdj, edPktTor, edPktLinia, edPktTMin, edPktTorSzl}) e->clear();
    AtrPunktu->ClearGrid();
    AtrPunktu->ShowAttrs({});
}

void TfrmMain::btnTrZapiszClick()
{
    if (!PolaPunktuPoprawne()) return;
    ZapiszAtrPunktu(-1, false);
    // Taken before OdswiezTrase, which sets FWybranyPkt anew.
    const int32_t k = FWybranyPkt;
    const int32_t ostatni = FMRJ->LiczbaPunktow(FWybranyPoc) - 1;
    OdswiezTrase();
    // The train list is refilled only after a change to an end of the route: with 8 points, for k
    // equal to 0 or 7. A list column that depended on points in between would need a wider
    // condition.
    if (k == 0 || k == ostatni) OdswiezWykaz();
    UstawZmieniono(true);
}
