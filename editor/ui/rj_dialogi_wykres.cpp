/*
 * Provides the editor of chart sections, the dialog asking for the size and time range of a saved
 * chart, and the widget that shows the chart. The editor changes the sections behind Odcinki in
 * place: selecting one copies its points into the grid, and ZapiszOdcinek replaces the points with
 * the grid's rows. Sections are found by name, so names must stay unique. The chart widget draws a
 * ready image and passes resizing and mouse input to callbacks set by its owner.
 */
#include "editor/ui/rj_dialogi_wykres.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/draw/qt_text.h"
#include "core/messages.h"
#include "editor/ui/rj_dialogi.h"
#include "editor/rj_reguly.h"
#include "editor/rj_wykres.h"

namespace {

// The grid's column of the kilometres.
constexpr int kKolumnaKm = 3;

QLineEdit* Pole(QWidget* Okno, const char* Nazwa, const char* Tekst)
{
    auto* e = new QLineEdit(Q(Tekst), Okno);
    e->setObjectName(Nazwa);
    return e;
}

// A cell that was never filled has no item and reads as empty text.
std::string Komorka(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text().toStdString() : std::string();
}

}  // namespace

// ---- TfrmEdycjaWykr ----

TfrmEdycjaWykr::TfrmEdycjaWykr(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmEdycjaWykr");
    setWindowTitle(Q("Edycja odcinków wykresu ruchu"));
    lbOdcinek = new QListWidget(this);
    lbOdcinek->setObjectName("lbOdcinek");
    btnNowy = RJPrzycisk(this, "btnNowy", "Nowy...");
    btnUsun = RJPrzycisk(this, "btnUsun", "Usuń");
    sgOdcinek = new QTableWidget(40, 5, this);
    sgOdcinek->setObjectName("sgOdcinek");
    sgOdcinek->verticalHeader()->hide();
    sgOdcinek->setHorizontalHeaderLabels(
        {Q("nazwa punktu"), Q("ozn. na wykresie"), Q("nr linii za pkt. (opc.)"), Q("kilometr"), Q("post. zapow. (1/0)")});
    sgOdcinek->verticalHeader()->setDefaultSectionSize(20);
    RJTytulyKolumnCale(sgOdcinek);
    btnWyczysc = RJPrzycisk(this, "btnWyczysc", "Wyczyść");
    btnZapisz = RJPrzycisk(this, "btnZapisz", "Zapisz");
    memAliasy = new QPlainTextEdit(this);
    memAliasy->setObjectName("memAliasy");
    memAliasy->setLineWrapMode(QPlainTextEdit::NoWrap);
    btnZamknij = RJPrzycisk(this, "btnZamknij", "Zamknij");

    QVBoxLayout* uklad = RJUkladEdycjiListy(this, "edytowany odcinek:", lbOdcinek, btnNowy, btnUsun,
                                            "edycja odcinka:", sgOdcinek, btnWyczysc, btnZapisz, 3);
    uklad->addWidget(new QLabel(Q("aliasy nazw punktów rozdzielone przecinkami (skrót, pełna nazwa, opc. inne):"), this));
    uklad->addWidget(memAliasy, 1);
    uklad->addWidget(new QLabel(Q("(nazwy i oznaczenia w jednym wierszu identyfikowane będą jako ten sam "
                                  "punkt/posterunek; wielkość znaków nie jest rozróżniana)"),
                                this));
    uklad->addWidget(btnZamknij, 0, Qt::AlignRight);
    resize(820, 640);

    // With nothing selected yet, this starts the grid and its two buttons disabled.
    UstawDostepnosc();
    connect(lbOdcinek, &QListWidget::itemSelectionChanged, this, [this] { lbOdcinekClick(); });
    connect(btnNowy, &QPushButton::clicked, this, [this] { btnNowyClick(); });
    connect(btnUsun, &QPushButton::clicked, this, [this] { btnUsunClick(); });
    connect(btnWyczysc, &QPushButton::clicked, this, [this] { btnWyczyscClick(); });
    connect(btnZapisz, &QPushButton::clicked, this, [this] { btnZapiszClick(); });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::close);
    // A kilometre that is no number is refused where it is typed: the cell
    // shows its last accepted value again.
    connect(sgOdcinek, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        if (Item->column() != kKolumnaKm) return;
        const std::string tekst = Item->text().toStdString();
        if (RJPoleLiczbyPoprawne(tekst)) {
            // Storing the value raises itemChanged once more. That second pass stores an equal
            // value, which Qt does not report, so the handler comes to rest.
            Item->setData(Qt::UserRole, Item->text());
            return;
        }
        // A cell with no accepted value yet becomes empty. The rejected text was copied before, as
        // the message still quotes it.
        Item->setText(Item->data(Qt::UserRole).toString());
        MsgBox("", "Niepoprawny kilometr: \"" + tekst + "\". Kilometr podaje się liczbą, np. 12,345.",
               MB_ICONERROR);
    });
}

// The index comes from the selected name, not from the row, so list and vector need not share an
// order. -1 means no selection or no sections set.
int32_t TfrmEdycjaWykr::Wybrany() const
{
    const QList<QListWidgetItem*> w = lbOdcinek->selectedItems();
    if (w.isEmpty() || Odcinki == nullptr) return -1;
    return RJIndeksOdcinka(*Odcinki, w.front()->text().toStdString());
}

// Depends on the selection alone. btnNowyClick and btnUsunClick call it themselves, because they
// block the signal that would lead here.
void TfrmEdycjaWykr::UstawDostepnosc()
{
    sgOdcinek->setEnabled(!lbOdcinek->selectedItems().isEmpty());
    btnWyczysc->setEnabled(sgOdcinek->isEnabled());
    btnZapisz->setEnabled(sgOdcinek->isEnabled());
}

void TfrmEdycjaWykr::lbOdcinekClick()
{
    UstawDostepnosc();
    PokazOdcinek();
}

void TfrmEdycjaWykr::PokazOdcinek()
{
    // Clearing goes first: the section may have fewer points than the one shown before, and with
    // no selection the grid has to end up empty.
    btnWyczyscClick();
    const int32_t i = Wybrany();
    if (i < 0) return;
    const std::vector<TRJWierszOdcinka> wiersze = RJWierszeOdcinka((*Odcinki)[static_cast<std::size_t>(i)]);
    // Leaves at least one empty row below the points: 40 points raise the grid to 41 rows, 10
    // points keep it at 40.
    if (sgOdcinek->rowCount() < static_cast<int>(wiersze.size()) + 1)
        sgOdcinek->setRowCount(static_cast<int>(wiersze.size()) + 1);
    for (std::size_t r = 0; r < wiersze.size(); ++r) {
        // Each new item raises itemChanged, so a loaded kilometre becomes the value the cell falls
        // back to after a wrong entry.
        for (int c = 0; c < 5; ++c)
            sgOdcinek->setItem(static_cast<int>(r), c, new QTableWidgetItem(Q(wiersze[r][static_cast<std::size_t>(c)])));
    }
}

void TfrmEdycjaWykr::ZapiszOdcinek(int32_t Indeks)
{
    // -1 stands for the selected section; btnNowyClick passes an index instead, as its new section
    // is not the selected one.
    if (Indeks == -1) Indeks = Wybrany();
    if (Odcinki == nullptr || Indeks < 0 || Indeks >= static_cast<int32_t>(Odcinki->size())) {
        MsgBox("", "Niepoprawne zaznaczenie.", MB_ICONERROR);
        return;
    }
    std::vector<TRJWierszOdcinka> wiersze;
    for (int r = 0; r < sgOdcinek->rowCount(); ++r) {
        TRJWierszOdcinka w;
        // Empty rows are handed over too; which rows become points is left to RJPunktyZWierszy.
        for (int c = 0; c < 5; ++c) w[static_cast<std::size_t>(c)] = Komorka(sgOdcinek, r, c);
        wiersze.push_back(w);
    }
    (*Odcinki)[static_cast<std::size_t>(Indeks)].Punkty = RJPunktyZWierszy(wiersze);
}

void TfrmEdycjaWykr::btnNowyClick()
{
    // Tekst is the callback asking for a name; without it no section can be added. An empty answer
    // ends the operation.
    if (Odcinki == nullptr || !Tekst) return;
    const std::string nazwa = Tekst("Nowy odcinek", "Wprowadź nazwę odcinka:", "", 200);
    if (nazwa.empty()) return;
    // Wybrany looks sections up by name, so a second section of the same name could not be told
    // apart from the first.
    if (RJIndeksOdcinka(*Odcinki, nazwa) >= 0) {
        MsgBox("", "Powtórzona nazwa, nie można dodać.", MB_ICONERROR);
        return;
    }
    Odcinki->push_back({nazwa, {}});
    // If the signal got through, lbOdcinekClick could reload the grid before its content is saved
    // to the new section.
    lbOdcinek->blockSignals(true);
    lbOdcinek->addItem(Q(nazwa));
    lbOdcinek->blockSignals(false);
    // The new section takes over what the grid shows: with "A" on screen, adding "B" gives "B"
    // those rows, unsaved edits included, and leaves "A" as last saved. The section must already
    // be in the vector, since with 3 sections before, the index passed is 3.
    ZapiszOdcinek(static_cast<int32_t>(Odcinki->size()) - 1);
    UstawDostepnosc();
}

void TfrmEdycjaWykr::btnUsunClick()
{
    const int32_t i = Wybrany();
    if (i < 0) {
        MsgBox("", "Niepoprawne zaznaczenie.", MB_ICONERROR);
        return;
    }
    const std::string nazwa = (*Odcinki)[static_cast<std::size_t>(i)].Nazwa;
    // Refusing leaves both the vector and the list as they were.
    if (!ConfirmBox("Usuń", "Na pewno usunąć odcinek " + nazwa + "?", MB_OKCANCEL | MB_ICONQUESTION)) return;
    Odcinki->erase(Odcinki->begin() + i);
    // The grid keeps what it shows.
    lbOdcinek->blockSignals(true);
    // Deleting a list item also takes it out of the list. It is the same item whose name Wybrany
    // looked up.
    delete lbOdcinek->selectedItems().front();
    lbOdcinek->blockSignals(false);
    // The selection may have changed while signals were blocked, so the buttons are brought up to
    // date by hand.
    UstawDostepnosc();
}

// Empties the texts and keeps the rows; the section's points change when they are saved, not here.
void TfrmEdycjaWykr::btnWyczyscClick()
{
    for (int r = 0; r < sgOdcinek->rowCount(); ++r) {
        for (int c = 0; c < 5; ++c) {
            if (QTableWidgetItem* i = sgOdcinek->item(r, c)) i->setText(QString());
        }
    }
}

// ---- TfrmZapiszWykres ----

TfrmZapiszWykres::TfrmZapiszWykres(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmZapiszWykres");
    setWindowTitle(Q("Zapisz wykres ruchu"));
    edtSzer = Pole(this, "edtSzer", "1024");
    edtWys = Pole(this, "edtWys", "768");
    edtPxPKm = Pole(this, "edtPxPKm", "15");
    lblPxPKm = new QLabel("px/km", this);
    lblPxPKm->setObjectName("lblPxPKm");
    btnPrzelicz = RJPrzycisk(this, "btnPrzelicz", "Dopasuj");
    chkZakres = new QCheckBox(Q("własny zakres czasu (rrrr.mm.dd hh:mm):"), this);
    chkZakres->setObjectName("chkZakres");
    edtCzasOd = Pole(this, "edtCzasOd", "");
    edtCzasDo = Pole(this, "edtCzasDo", "");
    // toggled fires on a change and not for the initial state, so the edits are matched to the
    // unchecked box by hand.
    edtCzasOd->setEnabled(false);
    edtCzasDo->setEnabled(false);
    btnOK = RJPrzycisk(this, "btnOK", "OK");
    btnAnuluj = RJPrzycisk(this, "btnAnuluj", "Anuluj");

    auto* siatka = new QGridLayout;
    siatka->addWidget(new QLabel(Q("szerokość:"), this), 0, 0);
    siatka->addWidget(edtSzer, 0, 1);
    siatka->addWidget(new QLabel(Q("wysokość:"), this), 1, 0);
    siatka->addWidget(edtWys, 1, 1);
    siatka->addWidget(edtPxPKm, 2, 1);
    siatka->addWidget(lblPxPKm, 2, 2);
    siatka->addWidget(btnPrzelicz, 2, 3);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addWidget(chkZakres);
    auto* zakres = new QHBoxLayout;
    zakres->addWidget(edtCzasOd);
    zakres->addWidget(new QLabel("-", this));
    zakres->addWidget(edtCzasDo);
    uklad->addLayout(zakres);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(btnOK);
    przyciski->addWidget(btnAnuluj);
    uklad->addLayout(przyciski);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::close);
    connect(btnPrzelicz, &QPushButton::clicked, this, [this] { btnPrzeliczClick(); });
    connect(chkZakres, &QCheckBox::toggled, this, [this](bool Zaznaczony) {
        edtCzasOd->setEnabled(Zaznaczony);
        edtCzasDo->setEnabled(Zaznaczony);
    });
}

void TfrmZapiszWykres::btnOKClick()
{
    int32_t w = 0;
    int32_t h = 0;
    // The numbers serve this check and are then dropped; the dialog keeps the size as text in its
    // edits. A refused size leaves the dialog open.
    if (!RJRozmiarObrazu(edtSzer->text().toStdString(), edtWys->text().toStdString(), w, h)) {
        MsgBox("", "Niepoprawny rozmiar.", MB_ICONWARNING);
        return;
    }
    // Reached after the size is accepted; "Anuluj" and the title bar close without setting it.
    Zatwierdzono = true;
    close();
}

void TfrmZapiszWykres::btnPrzeliczClick()
{
    // toInt gives 0 for text that is no whole number, so w and h have defined values in any case.
    int32_t w = edtSzer->text().toInt();
    int32_t h = edtWys->text().toInt();
    // w and h go in as the present size and come back fitted to the px/km value and the two chart
    // lengths. If this fails, both edits keep their text.
    if (!RJDopasujRozmiar(edtPxPKm->text().toStdString(), DlugoscPozioma, DlugoscPionowa, w, h)) return;
    edtSzer->setText(QString::number(w));
    edtWys->setText(QString::number(h));
}

// ---- TRJPoleWykresu ----

TRJPoleWykresu::TRJPoleWykresu(QWidget* Parent) : QWidget(Parent) { setObjectName("pbxWykres"); }

// Copies the image unscaled from the top left corner; parts beyond the widget are cut off. Without
// an image the widget stays blank. After the image changes, the widget needs an update() to show
// it.
void TRJPoleWykresu::paintEvent(QPaintEvent*)
{
    if (Obraz == nullptr) return;
    QPainter p(this);
    p.drawImage(0, 0, *Obraz);
}

void TRJPoleWykresu::resizeEvent(QResizeEvent*)
{
    // Callbacks are optional here and in the handlers below; an unset one means the event has no
    // effect on the chart.
    if (OnResize) OnResize();
}

void TRJPoleWykresu::mousePressEvent(QMouseEvent* Event)
{
    // The position is in the widget's own pixels. The button is not passed on, so a press of any
    // button arrives alike.
    if (OnMouseDown) OnMouseDown(Event->position().toPoint().x(), Event->position().toPoint().y());
}

void TRJPoleWykresu::mouseReleaseEvent(QMouseEvent* Event)
{
    // Ctrl is read at the release, not at the press. Qt sends the release to the widget that took
    // the press, so the position can lie outside it after a drag.
    if (OnMouseUp)
        OnMouseUp(Event->position().toPoint().x(), Event->position().toPoint().y(),
                  (Event->modifiers() & Qt::ControlModifier) != 0);
}

void TRJPoleWykresu::wheelEvent(QWheelEvent* Event)
{
    // The first value is positive when the wheel turns away from the user, usually 120 per notch.
    // The right button counts if it is held while the wheel turns.
    if (OnWheel)
        OnWheel(Event->angleDelta().y(), (Event->modifiers() & Qt::ControlModifier) != 0,
                (Event->modifiers() & Qt::ShiftModifier) != 0, (Event->buttons() & Qt::RightButton) != 0);
    // Accepting keeps the event from going on to a parent, which might scroll as well.
    Event->accept();
}
