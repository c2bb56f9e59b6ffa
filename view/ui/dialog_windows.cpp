/*
 * Shows the consist list, the consist control window, the written order and the placing dialog as
 * Qt widgets laid over separate model objects. The three windows register themselves with their
 * model through UstawOkno, pass user actions to it, and copy its fields back into the widgets in
 * Zmieniono. Filling widgets can emit signals of its own, so two windows raise wypelnianie_ while
 * they refresh. A window's model_ may be null, which is why handlers test it before use. The
 * written order instead runs as a modal dialog that edits the model's data and reports whether it
 * was accepted.
 */
#include "view/ui/dialog_windows.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

#include "core/draw/qt_text.h"
#include "core/ui/input_box.h"
#include "view/consist_orders.h"

namespace {

// Brings a list widget in line with the model's texts and row. The row is set even when the texts
// match, because the model may have moved only the selection; an index of -1 leaves no current
// row.
void UstawWierszeListy(QListWidget& l, const TPSTUListaWyboru& m)
{
    QStringList teksty;
    for (const std::string& p : m.Pozycje) teksty.push_back(Q(p));
    QStringList dotad;
    for (int i = 0; i < l.count(); ++i) dotad.push_back(l.item(i)->text());
    // Rebuilding only on a real difference matters because clear() drops the items together with
    // the current row and the scroll position, and refreshes run after ordinary clicks too.
    if (teksty != dotad) {
        l.clear();
        l.addItems(teksty);
    }
    l.setCurrentRow(m.Indeks);
}

// Works like UstawWierszeListy but also sets the visibility from the list's own Widoczna. A caller
// that has a further condition for showing the box must therefore apply it after this call.
void UstawCombo(QComboBox& c, const TPSTUListaWyboru& m)
{
    QStringList teksty;
    for (const std::string& p : m.Pozycje) teksty.push_back(Q(p));
    QStringList dotad;
    for (int i = 0; i < c.count(); ++i) dotad.push_back(c.itemText(i));
    if (teksty != dotad) {
        c.clear();
        c.addItems(teksty);
    }
    c.setCurrentIndex(m.Indeks);
    c.setVisible(m.Widoczna);
}

// Returns early when the flag already has the wanted value, since changing a window flag makes Qt
// hide the window and create it anew on screen.
void NaWierzchu(QWidget& w, bool on)
{
    if (((w.windowFlags() & Qt::WindowStaysOnTopHint) != 0) == on) return;
    // Has to be read before setWindowFlag, which hides the widget. Only a window that was on
    // screen is shown again, so a hidden one does not pop up because of the flag.
    const bool widoczne = w.isVisible();
    w.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (widoczne) w.show();
}

}  // namespace

// Fills a table whose first model row is the header, so the data count is one less than the
// vector's size: 3 rows give a header and 2 data rows. An empty vector gives 0 data rows and
// leaves the header labels alone. Existing items are reused and touched only when their text
// differs, which keeps the selection and scroll position through frequent refreshes.
template <std::size_t N>
static void WypelnijTabele(QTableWidget& t, const std::vector<std::array<std::string, N>>& wiersze)
{
    const int dane = wiersze.empty() ? 0 : static_cast<int>(wiersze.size()) - 1;
    t.setColumnCount(static_cast<int>(N));
    if (!wiersze.empty()) {
        QStringList naglowek;
        for (const std::string& k : wiersze[0]) naglowek.push_back(Q(k));
        t.setHorizontalHeaderLabels(naglowek);
    }
    // Shrinking the row count makes the table delete the items of the removed rows; growing it
    // leaves the new cells without items, which the null test below catches.
    t.setRowCount(dane);
    for (int r = 0; r < dane; ++r) {
        for (int k = 0; k < static_cast<int>(N); ++k) {
            // The + 1 skips the header: table row 0 shows wiersze[1].
            const QString tekst = Q(wiersze[static_cast<std::size_t>(r) + 1][static_cast<std::size_t>(k)]);
            QTableWidgetItem* it = t.item(r, k);
            if (it == nullptr) {
                it = new QTableWidgetItem(tekst);
                // Cells only display the model, so editing is switched off when the item is made.
                // setItem then hands the item's ownership to the table.
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
                t.setItem(r, k, it);
            } else if (it->text() != tekst) {
                it->setText(tekst);
            }
        }
    }
}

// Gives code outside this translation unit the six-column form, since the template itself is
// static.
void PSTWypelnijTabele(QTableWidget& t, const std::vector<std::array<std::string, 6>>& wiersze)
{
    WypelnijTabele(t, wiersze);
}

// ---- The consist list ----

TFormPSTListaOkno::TFormPSTListaOkno(TFormPSTLista& model) : QWidget(nullptr), model_(&model)
{
    // Builds the widgets at fixed positions, fills the table once, connects the signals, and only
    // then registers with the model and refreshes. The table and buttons get their geometry from
    // resizeEvent, so the vertical layout is kept in one place.
    setWindowTitle(QString::fromUtf8("Lista składów"));
    setFixedWidth(530);
    setMinimumHeight(145);
    setMaximumHeight(450);
    resize(530, 300);
    lblFiltrPost = new QLabel("post.:", this);
    lblFiltrPost->setGeometry(8, 10, 30, 17);
    edtFiltrPost = new QLineEdit(this);
    edtFiltrPost->setGeometry(40, 8, 70, 21);
    auto* lblNazwy = new QLabel("nazwa:", this);
    lblNazwy->setGeometry(116, 10, 40, 17);
    edtFiltrNazwy = new QLineEdit(this);
    edtFiltrNazwy->setGeometry(156, 8, 70, 21);
    auto* lblOdc = new QLabel("odcinek:", this);
    lblOdc->setGeometry(232, 10, 46, 17);
    edtFiltrOdc = new QLineEdit(this);
    edtFiltrOdc->setGeometry(280, 8, 70, 21);
    btnWyczysc = new QPushButton(QString::fromUtf8("Wyczyść filtr"), this);
    btnWyczysc->setGeometry(356, 6, 80, 25);
    chkNaWierzchu = new QCheckBox("na wierzchu", this);
    chkNaWierzchu->setGeometry(444, 10, 84, 17);
    sgLista = new QTableWidget(this);
    sgLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgLista->setSelectionMode(QAbstractItemView::SingleSelection);
    sgLista->verticalHeader()->hide();
    sgLista->verticalHeader()->setDefaultSectionSize(20);
    btnPokaz = new QPushButton(QString::fromUtf8("Pokaż skład"), this);
    btnKontrola = new QPushButton(QString::fromUtf8("Kontrola składu..."), this);
    btnZamknij = new QPushButton("Zamknij", this);
    // The first fill creates the columns, and setColumnWidth has no effect on a column that does
    // not exist yet. The widths below add up to 492, against a table width of 530 - 16 = 514,
    // which leaves 22 pixels for the frame and a scroll bar.
    PSTWypelnijTabele(*sgLista, model.sgLista);
    const int szer[] = {85, 85, 80, 64, 64, 114};
    for (int k = 0; k < 6; ++k) sgLista->setColumnWidth(k, szer[k]);

    // textEdited fires for typing but not for setText, so when Zmieniono writes the model's filter
    // into the box the text is not sent back to the model.
    connect(edtFiltrPost, &QLineEdit::textEdited, this,
            [this](const QString& t) { if (model_) model_->UstawFiltrPost(t.toStdString()); });
    connect(edtFiltrNazwy, &QLineEdit::textEdited, this,
            [this](const QString& t) { if (model_) model_->UstawFiltrNazwy(t.toStdString()); });
    connect(edtFiltrOdc, &QLineEdit::textEdited, this,
            [this](const QString& t) { if (model_) model_->UstawFiltrOdc(t.toStdString()); });
    connect(btnWyczysc, &QPushButton::clicked, this, [this] {
        if (model_) model_->btnWyczyscClick();
        Zmieniono();
    });
    connect(chkNaWierzchu, &QCheckBox::toggled, this, [this](bool on) {
        if (model_) model_->chkNaWierzchu = on;
        NaWierzchu(*this, on);
    });
    // Wiersz counts rows of the model's table including its header: view row 2 becomes Wiersz 3,
    // and no current row becomes -1. Changes caused by a refresh are ignored through wypelnianie_.
    connect(sgLista, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        if (model_ && !wypelnianie_) model_->Wiersz = r < 0 ? -1 : r + 1;
    });
    connect(btnPokaz, &QPushButton::clicked, this, [this] { if (model_) model_->btnPokazClick(); });
    connect(btnKontrola, &QPushButton::clicked, this, [this] { if (model_) model_->btnKontrolaClick(); });
    connect(btnZamknij, &QPushButton::clicked, this, [this] { close(); });
    model.UstawOkno(this);
    Zmieniono();
    // A fixed dialog centred on the screen.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

// Replaces the pointer registered in the constructor with null, so the model is not left holding a
// destroyed window. A null model_ means there is nobody to tell.
TFormPSTListaOkno::~TFormPSTListaOkno()
{
    if (model_ != nullptr) model_->UstawOkno(nullptr);
}

void TFormPSTListaOkno::Pokaz()
{
    Zmieniono();
    show();
    raise();
}

// Copies the model into the widgets. The flag has to stay raised until the row is selected: a
// change of row count or selection emits currentCellChanged, whose handler would otherwise
// overwrite Wiersz in the live model before the code below reads it.
void TFormPSTListaOkno::Zmieniono()
{
    if (model_ == nullptr) return;
    const TFormPSTLista& m = *model_;
    wypelnianie_ = true;
    lblFiltrPost->setVisible(m.FiltrPostWidoczny);
    edtFiltrPost->setVisible(m.FiltrPostWidoczny);
    // This runs while the user may be typing in a filter. setText moves the cursor to the end, so
    // it is skipped when the box already holds the same text.
    if (edtFiltrPost->text() != Q(m.edtFiltrPost)) edtFiltrPost->setText(Q(m.edtFiltrPost));
    if (edtFiltrNazwy->text() != Q(m.edtFiltrNazwy)) edtFiltrNazwy->setText(Q(m.edtFiltrNazwy));
    if (edtFiltrOdc->text() != Q(m.edtFiltrOdc)) edtFiltrOdc->setText(Q(m.edtFiltrOdc));
    btnPokaz->setVisible(m.btnPokazWidoczny);
    PSTWypelnijTabele(*sgLista, m.sgLista);
    // The reverse of the step in the currentCellChanged handler: Wiersz 3 selects view row 2.
    if (m.Wiersz >= 1) sgLista->selectRow(m.Wiersz - 1);
    wypelnianie_ = false;
    // The place of two buttons depends on whether btnPokaz is shown, which may just have changed,
    // so the layout is redone without a real resize.
    resizeEvent(nullptr);
}

// Also called directly with a null event by Zmieniono, and then only the layout part runs. At a
// height of 300 the table is 219 high, the buttons start at y = 265 and end at 290, which leaves
// 10 pixels below them.
void TFormPSTListaOkno::resizeEvent(QResizeEvent* e)
{
    if (e != nullptr) QWidget::resizeEvent(e);
    sgLista->setGeometry(8, 38, width() - 16, height() - 81);
    const int y = 38 + sgLista->height() + 8;
    // isVisibleTo(this) tells whether the button would show along with the window; isVisible would
    // be false until the window itself is on screen, and the first layout happens before that.
    // With the button hidden the other two move 40 to the left, from 216 to 176 and from 330 to
    // 290.
    const int przes = btnPokaz->isVisibleTo(this) ? 0 : 40;
    btnPokaz->setGeometry(112, y, 100, 25);
    btnKontrola->setGeometry(216 - przes, y, 110, 25);
    btnZamknij->setGeometry(330 - przes, y, 80, 25);
}

// ---- The consist control window ----

namespace {

// The order is tied to the array of value pointers in TFormPSTSkladOkno::Zmieniono: caption i
// stands beside value i. Change both together, along with the row numbers 7, 8 and 13 used in the
// constructor's layout.
const char* const KEtykiety[16] = {
    "seria pojazdu trakc.:", "długość [m]:", "masa [t]:", "moc poj. [kW]:", "Vmax [km/h]:", "tryb:", "stan:",
    "wydane rozkazy:", "godzina odjazdu:", "czoło na odcinku:", "koniec na odcinku:", "czoło w kilometrze:",
    "najbliższy obiekt:", "przyspieszenie [m/s^2]:", "aktualna:", "zadana:"};

}  // namespace

// Starts folded at a width of 265. The group table and its caption begin at x = 272, so they exist
// from the start but stay outside the window until btnRozwin widens it.
TFormPSTSkladOkno::TFormPSTSkladOkno(TFormPSTSklad& model) : QWidget(nullptr), model_(&model)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, model.chkNaWierzchu);
    setFixedSize(265, 450);
    auto* l = new QLabel("nazwa:", this);
    l->setGeometry(8, 8, 120, 16);
    lblNazwa = new QLabel(this);
    lblNazwa->setGeometry(130, 8, 130, 16);
    QFont f = lblNazwa->font();
    f.setBold(true);
    lblNazwa->setFont(f);
    for (int i = 0; i < 16; ++i) {
        // Rows are 18 apart. Row 7 may wrap to two lines and is 30 high, so rows from 8 on move
        // down by 14: row 7 covers 152 to 182 and row 8 starts at 184. A second gap of 14 comes
        // before row 13, which lands at 26 + 234 + 28 = 288.
        const int y = 26 + i * 18 + (i >= 8 ? 14 : 0) + (i >= 13 ? 14 : 0);
        auto* e = new QLabel(QString::fromUtf8(KEtykiety[i]), this);
        e->setGeometry(8, y, 124, 16);
        lblWartosci[i] = new QLabel(this);
        lblWartosci[i]->setGeometry(134, y, 128, i == 7 ? 30 : 16);
        lblWartosci[i]->setWordWrap(i == 7);
    }
    btnPokaz = new QPushButton(QString::fromUtf8("Pokaż skład"), this);
    btnPokaz->setGeometry(8, 386, 120, 25);
    btnZmianaNazwy = new QPushButton(QString::fromUtf8("Zmień nazwę..."), this);
    btnZmianaNazwy->setGeometry(136, 386, 120, 25);
    btnRozklad = new QPushButton("Rozklad...", this);
    btnRozklad->setGeometry(8, 416, 120, 25);
    btnRozwin = new QPushButton(">>", this);
    btnRozwin->setGeometry(216, 416, 40, 25);
    chkNaWierzchu = new QCheckBox("na wierzchu", this);
    chkNaWierzchu->setGeometry(136, 420, 80, 17);
    // Set before the toggled signal is connected, so the handler does not run for the starting
    // state; the window flag was already taken from the same model field.
    chkNaWierzchu->setChecked(model.chkNaWierzchu);
    auto* g = new QLabel("pojazdy/grupy wagonów:", this);
    g->setGeometry(272, 8, 240, 16);
    sgGrupy = new QTableWidget(this);
    sgGrupy->setGeometry(272, 26, 248, 142);
    sgGrupy->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgGrupy->setSelectionMode(QAbstractItemView::SingleSelection);
    sgGrupy->verticalHeader()->hide();
    // The buttons are created here once from the model's list, and Zmieniono does not revisit
    // them.
    for (const TPSTSPrzycisk& p : model.Przyciski) {
        auto* b = new QPushButton(QString::fromStdString(p.Tekst), this);
        b->setGeometry(p.X, p.Y, 124, 25);
        // The lambda needs its own copy of the tag, because p refers to the loop's element and is
        // gone by the time of a click.
        const int32_t tag = p.Tag;
        connect(b, &QPushButton::clicked, this, [this, tag] { if (model_) model_->sPrzyciskClick(tag); });
        Przyciski.push_back(b);
    }
    // As in the consist list, the stored row counts the header: the first data row is 1, and no
    // row is -1.
    connect(sgGrupy, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        if (model_) model_->WierszGrupy = r < 0 ? -1 : r + 1;
    });
    connect(btnPokaz, &QPushButton::clicked, this, [this] { if (model_) model_->btnPokazClick(); });
    connect(btnZmianaNazwy, &QPushButton::clicked, this, [this] { if (model_) model_->btnZmianaNazwyClick(); });
    connect(btnRozklad, &QPushButton::clicked, this, [this] { if (model_) model_->btnRozkladClick(); });
    connect(btnRozwin, &QPushButton::clicked, this, [this] {
        // The button's text doubles as the state: \">>\" means folded, so a click widens the
        // window from 265 to 530 and swaps the text, and the next click undoes both.
        const bool rozwin = btnRozwin->text() == ">>";
        setFixedSize(rozwin ? 530 : 265, 450);
        btnRozwin->setText(rozwin ? "<<" : ">>");
    });
    connect(chkNaWierzchu, &QCheckBox::toggled, this, [this](bool on) {
        if (model_) model_->chkNaWierzchu = on;
        NaWierzchu(*this, on);
    });
    model.OnZapytaj = PSTZapytaj;
    // This callback captures the window, as the parent of the order dialog, so it must not outlive
    // it; the destructor clears it.
    model.OnPokazRozkaz = [this](TFormPSTRozkaz& r) { PSTPokazRozkaz(r, this); };
    model.UstawOkno(this);
    // The pair -1, -1 stands for no stored position. One coordinate different from -1 is enough to
    // move the window.
    if (model.Lewo != -1 || model.Gora != -1) move(model.Lewo, model.Gora);
    Zmieniono();
}

// Takes back what the constructor put into the model: the window pointer and both callbacks, one
// of which holds this. After ModelZniszczony model_ is null and the model is not touched.
TFormPSTSkladOkno::~TFormPSTSkladOkno()
{
    if (model_ != nullptr) {
        model_->UstawOkno(nullptr);
        model_->OnZapytaj = nullptr;
        model_->OnPokazRozkaz = nullptr;
    }
}

// model_ is cleared first, so handlers, closeEvent and the destructor that run later leave the
// freed model alone. deleteLater postpones the deletion to the event loop, so a handler of this
// window still on the stack can return before the object goes.
void TFormPSTSkladOkno::ModelZniszczony()
{
    model_ = nullptr;
    // The view freed the window's model: the window goes with it.
    hide();
    deleteLater();
}

// Goes back to the model's stored position on each call, if there is one, and refreshes before
// showing so that old values do not appear.
void TFormPSTSkladOkno::Pokaz()
{
    if (model_ != nullptr && (model_->Lewo != -1 || model_->Gora != -1)) move(model_->Lewo, model_->Gora);
    Zmieniono();
    show();
    raise();
}

void TFormPSTSkladOkno::Zmieniono()
{
    if (model_ == nullptr) return;
    const TFormPSTSklad& m = *model_;
    setWindowTitle(Q(m.Tytul));
    lblNazwa->setText(Q(m.lblNazwa));
    // Pointers avoid copying the strings; their order must match KEtykiety, for example index 7 is
    // lblRoz beside the caption that may wrap.
    const std::string* w[16] = {&m.lblSeria, &m.lblDlugosc, &m.lblMasa, &m.lblMoc, &m.lblVmax, &m.lblTryb,
                                &m.lblStan,  &m.lblRoz,     &m.lblGodz, &m.lblOdcC, &m.lblOdcK, &m.lblKm,
                                &m.lblNSygn, &m.lblA,       &m.lblV,    &m.lblVD};
    for (int i = 0; i < 16; ++i) lblWartosci[i]->setText(Q(*w[i]));
    btnPokaz->setVisible(m.btnPokazWidoczny);
    btnRozklad->setVisible(m.btnRozkladWidoczny);
    WypelnijTabele(*sgGrupy, m.sgGrupy);
}

// The event is accepted before the model is told, and nothing of the window is used after Zamknij.
void TFormPSTSkladOkno::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (model_ != nullptr) model_->Zamknij();
}

// ---- The written order and the input box ----

std::string PSTZapytaj(const std::string& tytul, const std::string& pytanie, const std::string& domyslny)
{
    // The answer comes back through this variable. It starts empty, so if nothing is written to it
    // the caller gets an empty string, the same as for an empty answer.
    std::string wynik;
    InputBoxStr(tytul, pytanie, domyslny, wynik, "", false, 300, true);
    return wynik;
}

// Blocks until the dialog is closed. The dialog lives on the stack and owns its widgets, and the
// lambda's references to the model and the checkbox hold because exec() returns before either goes
// away.
bool PSTPokazRozkaz(TFormPSTRozkaz& model, QWidget* rodzic)
{
    QDialog d(rodzic);
    d.setWindowTitle("Rozkaz pisemny");
    auto* uklad = new QVBoxLayout(&d);
    auto* dla = new QLabel(QString::fromUtf8("dla pociągu ") + Q(model.Dane.nazwa), &d);
    uklad->addWidget(dla);
    auto* formularz = new QFormLayout;
    // A reference, not a copy: the assignments after exec() write straight into the model's data.
    TPSTPParamRoz& p = model.Dane;
    auto* chkPoOtrz = new QCheckBox(QString::fromUtf8("jazda po otrzymaniu rozkazu"), &d);
    chkPoOtrz->setChecked(p.poOtrzRoz);
    auto* chkSem = new QCheckBox(QString::fromUtf8("minąć sygnał \"Stój\" na:"), &d);
    chkSem->setChecked(p.sem);
    auto* edtSem = new QLineEdit(Q(p.semTekst), &d);
    // Typed text goes to the model at once, because ZmianaSem may change Dane.sem and the checkbox
    // has to follow it. The checkbox is read again from the model, not worked out here.
    QObject::connect(edtSem, &QLineEdit::textEdited, &d, [&model, chkSem](const QString& t) {
        model.ZmianaSem(t.toStdString());
        chkSem->setChecked(model.Dane.sem);
    });
    formularz->addRow(chkPoOtrz);
    formularz->addRow(chkSem, edtSem);
    uklad->addLayout(formularz);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    uklad->addWidget(przyciski);
    // Cancel and closing the dialog both end here, before the fields are copied and without a call
    // to Potwierdz.
    if (d.exec() != QDialog::Accepted) return false;
    p.poOtrzRoz = chkPoOtrz->isChecked();
    p.sem = chkSem->isChecked();
    p.semTekst = edtSem->text().toStdString();
    // Comes after the three assignments, so that the model confirms the values the user accepted.
    model.Potwierdz();
    return true;
}

// ---- The placing dialog ----

TFormPSTUstawOkno::TFormPSTUstawOkno(TFormPSTUstaw& model) : QWidget(nullptr), model_(&model)
{
    setWindowTitle(QString::fromUtf8("Ustawienie składu"));
    setFixedSize(440, 470);
    // Returns the label so that the two \"post.:\" captions can be kept in members and hidden
    // together with their boxes; the other callers ignore the result.
    auto etykieta = [this](const char* t, int x, int y, int w) {
        auto* l = new QLabel(QString::fromUtf8(t), this);
        l->setGeometry(x, y, w, 16);
        return l;
    };
    etykieta("numer (nazwa):", 8, 10, 90);
    edtNumer = new QLineEdit(this);
    edtNumer->setGeometry(100, 8, 120, 21);
    etykieta("pojazdy/grupy:", 8, 36, 120);
    lbPojazdy = new QListWidget(this);
    lbPojazdy->setGeometry(8, 54, 170, 150);
    btnPojazdyShr = new QPushButton(">>", this);
    btnPojazdyShr->setGeometry(186, 90, 40, 25);
    btnPojazdyShl = new QPushButton("<<", this);
    btnPojazdyShl->setGeometry(186, 124, 40, 25);
    etykieta("zestawienie:", 234, 36, 120);
    lbZestawienie = new QListWidget(this);
    lbZestawienie->setGeometry(234, 54, 196, 150);
    chkSkladVmax = new QCheckBox(QString::fromUtf8("prędkość max [km/h]:"), this);
    chkSkladVmax->setGeometry(8, 212, 150, 17);
    edtSkladVmax = new QLineEdit(this);
    edtSkladVmax->setGeometry(160, 210, 50, 21);
    etykieta("prędkość początkowa [km/h]:", 220, 214, 160);
    edtSkladVpocz = new QLineEdit(this);
    edtSkladVpocz->setGeometry(380, 210, 50, 21);
    chkManewr = new QCheckBox("manewr", this);
    chkManewr->setGeometry(8, 236, 100, 17);
    chkOtworzOknoKn = new QCheckBox(QString::fromUtf8("otwórz okno składu"), this);
    chkOtworzOknoKn->setGeometry(120, 236, 136, 17);
    lblUstawPost = etykieta("post.:", 260, 238, 40);
    cbUstawPost = new QComboBox(this);
    cbUstawPost->setGeometry(300, 234, 130, 22);
    // The two radio buttons as wide as the longer text needs, what follows
    // them after it: no text is cut or covered in any font.
    rbUstawSygn = new QRadioButton("przed sygnalizatorem:", this);
    rbUstawWskaz = new QRadioButton("we wskazanym punkcie:", this);
    const int szerRadia = std::max({150, rbUstawSygn->sizeHint().width(), rbUstawWskaz->sizeHint().width()});
    // With the least width of 150 this is 8 + 150 + 4 = 162, so the signal box stands at 162, its
    // caption at 228 and the distance box at 328. Wider texts push the three to the right
    // together.
    const int zaRadiem = 8 + szerRadia + 4;
    rbUstawSygn->setGeometry(8, 262, szerRadia, 17);
    edtUstawSygn = new QLineEdit(this);
    edtUstawSygn->setGeometry(zaRadiem, 260, 60, 21);
    etykieta("w odległości [m]:", zaRadiem + 66, 264, 100);
    edtUstawOdl = new QLineEdit(this);
    edtUstawOdl->setGeometry(zaRadiem + 166, 260, 50, 21);
    rbUstawWskaz->setGeometry(8, 286, szerRadia, 17);
    lblWskaz = new QLabel(this);
    // The width shrinks as the radio buttons grow, so the label's right edge stays at 306, just
    // before the button at 310.
    lblWskaz->setGeometry(zaRadiem, 286, 306 - zaRadiem, 16);
    btnUstawWskaz = new QPushButton(QString::fromUtf8("Wskaż..."), this);
    btnUstawWskaz->setGeometry(310, 282, 70, 25);
    btnUstawOdwr = new QPushButton("Odwr.", this);
    btnUstawOdwr->setGeometry(382, 282, 48, 25);
    btnUstaw = new QPushButton("Ustaw", this);
    btnUstaw->setGeometry(260, 314, 80, 25);
    btnUsun = new QPushButton(QString::fromUtf8("Usuń"), this);
    btnUsun->setGeometry(350, 314, 80, 25);
    lblPrzyjPost = etykieta("post.:", 8, 352, 40);
    cbPrzyjPost = new QComboBox(this);
    cbPrzyjPost->setGeometry(50, 350, 110, 22);
    etykieta("z kier.:", 166, 352, 44);
    cbZKier = new QComboBox(this);
    cbZKier->setGeometry(210, 350, 100, 22);
    etykieta("po torze:", 316, 352, 50);
    cbPoTorze = new QComboBox(this);
    cbPoTorze->setGeometry(366, 350, 64, 22);
    etykieta("zwłoka [min]:", 8, 382, 80);
    edtZwloka = new QLineEdit(this);
    edtZwloka->setGeometry(90, 380, 40, 21);
    chkNaTorZmk = new QCheckBox(QString::fromUtf8("wyprawienie na tor zamknięty"), this);
    chkNaTorZmk->setGeometry(140, 382, 200, 17);
    chkBezZapow = new QCheckBox(QString::fromUtf8("bez zapowiadania i obsługi blokady"), this);
    chkBezZapow->setGeometry(140, 404, 240, 17);
    btnPrzyjazd = new QPushButton("Przyjazd", this);
    btnPrzyjazd->setGeometry(260, 432, 80, 25);
    btnZamknij = new QPushButton("Zamknij", this);
    btnZamknij->setGeometry(350, 432, 80, 25);

    // Wraps a model action into a slot that first reads the widgets, then acts, then redraws. Most
    // fields have no signal handler of their own, so without Pobierz the action would work on old
    // values and Zmieniono would then overwrite what the user entered. The returned lambda takes
    // no arguments, and Qt drops those of signals such as itemDoubleClicked.
    auto akcja = [this](auto dzialanie) {
        return [this, dzialanie] {
            if (model_ == nullptr || wypelnianie_) return;
            Pobierz();
            dzialanie(*model_);
            Zmieniono();
        };
    };
    connect(edtNumer, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (model_ != nullptr) model_->UstawNumer(t.toStdString());
    });
    connect(btnPojazdyShr, &QPushButton::clicked, this, akcja([](TFormPSTUstaw& m) { m.btnPojazdyShrClick(); }));
    connect(btnPojazdyShl, &QPushButton::clicked, this, akcja([](TFormPSTUstaw& m) { m.btnPojazdyShlClick(); }));
    connect(lbPojazdy, &QListWidget::itemDoubleClicked, this,
            akcja([](TFormPSTUstaw& m) { m.btnPojazdyShrClick(); }));
    connect(rbUstawSygn, &QRadioButton::clicked, this, akcja([](TFormPSTUstaw& m) { m.WybierzSygnal(true); }));
    connect(rbUstawWskaz, &QRadioButton::clicked, this, akcja([](TFormPSTUstaw& m) { m.WybierzSygnal(false); }));
    connect(btnUstawWskaz, &QPushButton::clicked, this, akcja([](TFormPSTUstaw& m) { m.btnUstawWskazClick(); }));
    connect(btnUstawOdwr, &QPushButton::clicked, this, akcja([](TFormPSTUstaw& m) { m.btnUstawOdwrClick(); }));
    connect(btnUstaw, &QPushButton::clicked, this, akcja([](TFormPSTUstaw& m) { m.btnUstawClick(); }));
    connect(btnUsun, &QPushButton::clicked, this, akcja([](TFormPSTUstaw& m) { m.btnUsunClick(); }));
    connect(btnPrzyjazd, &QPushButton::clicked, this, akcja([](TFormPSTUstaw& m) { m.btnPrzyjazdClick(); }));
    // activated is emitted for the user's choice only, not for setCurrentIndex, so the refresh
    // that follows cannot call this handler again. The same holds for the two boxes below.
    connect(cbPrzyjPost, &QComboBox::activated, this, [this](int i) {
        if (model_ == nullptr) return;
        model_->WybierzPostPrzyjazdu(i);
        Zmieniono();
    });
    connect(cbZKier, &QComboBox::activated, this, [this](int i) {
        if (model_ == nullptr) return;
        model_->WybierzKierunek(i);
        Zmieniono();
    });
    connect(cbPoTorze, &QComboBox::activated, this, [this](int i) {
        if (model_ == nullptr) return;
        model_->WybierzTor(i);
        Zmieniono();
    });
    // Sent to the model on the click itself, as with chkNaTorZmk, because Pobierz does not read
    // these two boxes.
    connect(chkBezZapow, &QCheckBox::clicked, this, [this](bool on) {
        if (model_ != nullptr) model_->UstawBezZapow(on);
    });
    connect(chkNaTorZmk, &QCheckBox::clicked, this, [this](bool on) {
        if (model_ != nullptr) model_->UstawNaTorZmk(on);
    });
    connect(btnZamknij, &QPushButton::clicked, this, [this] { close(); });
    model.UstawOkno(this);
    Zmieniono();
    // A fixed dialog centred on the screen.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

TFormPSTUstawOkno::~TFormPSTUstawOkno()
{
    if (model_ != nullptr) model_->UstawOkno(nullptr);
}

// Copies the widgets into the model. model_ must not be null, which akcja checks before calling.
// The radio buttons, the three arrival lists and the two arrival checkboxes are left out because
// their handlers report to the model directly. A new input that Zmieniono fills needs either a
// line here or such a handler, or the next action resets it. With no row chosen the indices are
// -1.
void TFormPSTUstawOkno::Pobierz()
{
    TFormPSTUstaw& m = *model_;
    m.edtNumer = edtNumer->text().toStdString();
    m.lbPojazdy.Indeks = lbPojazdy->currentRow();
    m.lbZestawienie.Indeks = lbZestawienie->currentRow();
    m.chkSkladVmax = chkSkladVmax->isChecked();
    m.edtSkladVmax = edtSkladVmax->text().toStdString();
    m.edtSkladVpocz = edtSkladVpocz->text().toStdString();
    m.chkManewr = chkManewr->isChecked();
    m.chkOtworzOknoKn = chkOtworzOknoKn->isChecked();
    m.edtUstawSygn = edtUstawSygn->text().toStdString();
    m.edtUstawOdl = edtUstawOdl->text().toStdString();
    m.cbUstawPost.Indeks = cbUstawPost->currentIndex();
    m.edtZwloka = edtZwloka->text().toStdString();
}

// A position stored in the model takes over from the centring done in the constructor.
void TFormPSTUstawOkno::Pokaz()
{
    if (model_ != nullptr && (model_->Lewo != -1 || model_->Gora != -1)) move(model_->Lewo, model_->Gora);
    Zmieniono();
    show();
    raise();
}

// Copies the model into the widgets. While wypelnianie_ is raised the akcja slots do nothing, so a
// half-filled window cannot be read back into the model. The order of the visibility steps counts,
// because later ones narrow what earlier ones set.
void TFormPSTUstawOkno::Zmieniono()
{
    if (model_ == nullptr) return;
    const TFormPSTUstaw& m = *model_;
    wypelnianie_ = true;
    if (edtNumer->text() != Q(m.edtNumer)) edtNumer->setText(Q(m.edtNumer));
    UstawWierszeListy(*lbPojazdy, m.lbPojazdy);
    UstawWierszeListy(*lbZestawienie, m.lbZestawienie);
    chkSkladVmax->setChecked(m.chkSkladVmax);
    edtSkladVmax->setText(Q(m.edtSkladVmax));
    edtSkladVpocz->setText(Q(m.edtSkladVpocz));
    chkManewr->setChecked(m.chkManewr);
    chkOtworzOknoKn->setVisible(m.chkOtworzOknoKnWidoczny);
    chkOtworzOknoKn->setChecked(m.chkOtworzOknoKn);
    rbUstawSygn->setChecked(m.rbUstawSygn);
    // Both lines are needed. Qt does not let the checked button of an exclusive group be unchecked
    // directly, so when the choice moves to the point, the line above has no effect and checking
    // this button releases the other.
    rbUstawWskaz->setChecked(!m.rbUstawSygn);
    if (edtUstawSygn->text() != Q(m.edtUstawSygn)) edtUstawSygn->setText(Q(m.edtUstawSygn));
    if (edtUstawOdl->text() != Q(m.edtUstawOdl)) edtUstawOdl->setText(Q(m.edtUstawOdl));
    for (QWidget* w : std::initializer_list<QWidget*>{rbUstawSygn, rbUstawWskaz, lblWskaz, btnUstawWskaz, btnUstawOdwr}) {
        w->setVisible(m.WyborPunktuWidoczny);
    }
    lblWskaz->setText(Q(m.lblWskaz));
    UstawCombo(*cbUstawPost, m.cbUstawPost);
    // Each "post.:" shows with its box, only when there are posts to choose.
    lblUstawPost->setVisible(!cbUstawPost->isHidden());
    btnUsun->setVisible(m.btnUsunWidoczny);
    for (QWidget* w : std::initializer_list<QWidget*>{cbPrzyjPost, cbZKier, cbPoTorze, edtZwloka, chkNaTorZmk,
                                                      chkBezZapow, btnPrzyjazd}) {
        w->setVisible(m.pnlPrzyjazdWidoczny);
    }
    UstawCombo(*cbPrzyjPost, m.cbPrzyjPost);
    UstawCombo(*cbZKier, m.cbZKier);
    UstawCombo(*cbPoTorze, m.cbPoTorze);
    // UstawCombo has just set the visibility from the list alone, so the panel's condition has to
    // be combined with it here, afterwards. The caption then follows the result.
    cbPrzyjPost->setVisible(m.pnlPrzyjazdWidoczny && m.cbPrzyjPost.Widoczna);
    lblPrzyjPost->setVisible(!cbPrzyjPost->isHidden());
    edtZwloka->setText(Q(m.edtZwloka));
    chkNaTorZmk->setChecked(m.chkNaTorZmk);
    chkBezZapow->setChecked(m.chkBezZapow);
    // These options can only be hidden here, not shown: with OpcjeWidoczne true they keep the
    // visibility given by the panel loop above, so this loop must run after it.
    for (QWidget* w : std::initializer_list<QWidget*>{edtZwloka, chkNaTorZmk, chkBezZapow}) {
        w->setEnabled(m.OpcjeWlaczone);
        if (!m.OpcjeWidoczne) w->setVisible(false);
    }
    wypelnianie_ = false;
}

// Closing by the button or by the window frame passes through here, so the model hears of both.
void TFormPSTUstawOkno::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (model_ != nullptr) model_->Zamknij();
}
