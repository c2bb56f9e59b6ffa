/*
 * Builds the dialog that generates a train's timetable and the one that collects options for the
 * automatic completion of fields. In the first, the caller hands over the timetable and then picks
 * a train; its points go into the grid, come back through Wiersze for completing running times or
 * generating, and reach the timetable when the generation succeeds. The grid's change signal
 * drives both the adding of rows and the completion, and FWpisywanie mutes it while the dialog
 * writes cells itself. The second dialog changes no timetable: it keeps the choices for its caller
 * to read.
 */
#include "editor/ui/rj_dialogi_generuj.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "core/messages.h"
#include "core/text_pl.h"
#include "core/ui/scaling.h"
#include "editor/ui/rj_dialogi.h"
#include "timetable/mrj.h"

namespace {

QString QGen(const std::string& Tekst) { return QString::fromUtf8(Tekst); }

// A tool window centred on the screen.
void OknoNarzedziowe(QDialog* Okno)
{
    // These flags replace the default set, leaving a title and a close button. Call this at the
    // end of a constructor: adjustSize measures the finished layout, and the centring needs the
    // resulting size.
    Okno->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Okno->adjustSize();
    CenterOnScreen(Okno);
}

QCheckBox* Pole(QWidget* Okno, const char* Nazwa, const std::string& Tekst)
{
    auto* c = new QCheckBox(QGen(Tekst), Okno);
    c->setObjectName(Nazwa);
    // Shared starting state in both dialogs: an option applies unless the user turns it off.
    c->setChecked(true);
    return c;
}

QPlainTextEdit* Memo(QWidget* Okno, const char* Nazwa)
{
    auto* m = new QPlainTextEdit(Okno);
    m->setObjectName(Nazwa);
    // Without wrapping, one table entry stays one visible line, which the "format wiersza" hints
    // rely on.
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return m;
}

QLabel* Etykieta(QWidget* Okno, const char* Nazwa, const std::string& Tekst)
{
    auto* l = new QLabel(QGen(Tekst), Okno);
    l->setObjectName(Nazwa);
    return l;
}

// The table text of a memo's lines, or nothing while its box is unchecked.
std::string TekstMemo(const QCheckBox* Pole, const QPlainTextEdit* Memo)
{
    if (!Pole->isChecked()) return std::string();
    // toPlainText separates lines with a plain \n, so that is what the split looks for.
    return RJTekstTabeli(SplitStr(Memo->toPlainText().toStdString(), "\n", false));
}

}  // namespace

// ---- TfrmTrGeneruj ----

TfrmTrGeneruj::TfrmTrGeneruj(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmTrGeneruj");
    setWindowTitle(QGen("Generuj rozkład jazdy pociągu"));
    // Both radio buttons have the dialog as parent, so Qt keeps them exclusive: checking one
    // unchecks the other, and testing rbCzasOdj alone tells the direction.
    rbCzasOdj = new QRadioButton(QGen("odjazd z punktu pocz. [hh:mm:ss]:"), this);
    rbCzasOdj->setObjectName("rbCzasOdj");
    rbCzasOdj->setChecked(true);
    rbCzasPrz = new QRadioButton(QGen("przyjazd do punktu końc. [hh:mm:ss]:"), this);
    rbCzasPrz->setObjectName("rbCzasPrz");
    edtCzasOdj = new QLineEdit(this);
    edtCzasOdj->setObjectName("edtCzasOdj");
    edtCzasPrz = new QLineEdit(this);
    edtCzasPrz->setObjectName("edtCzasPrz");
    chkUzupCzas = Pole(this, "chkUzupCzas", "uzupełniaj czasy jazdy wg innych pociągów");
    sgRozklad = new QTableWidget(this);
    sgRozklad->setObjectName("sgRozklad");
    sgRozklad->setColumnCount(3);
    sgRozklad->setHorizontalHeaderLabels(
        {QGen("nazwa punktu"), QGen("min. postój [min]"), QGen("czas jazdy [min]")});
    sgRozklad->verticalHeader()->hide();
    sgRozklad->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    sgRozklad->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    sgRozklad->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    sgRozklad->setMinimumSize(420, 300);
    btnDodajPunkt = RJPrzycisk(this, "btnDodajPunkt", "vv");
    chkZaokraglaj = Pole(this, "chkZaokraglaj", "zaokrąglaj do pełnych minut");
    btnGeneruj = RJPrzycisk(this, "btnGeneruj", "Generuj");
    btnAnuluj = RJPrzycisk(this, "btnAnuluj", "Anuluj");

    auto* czasy = new QGridLayout;
    czasy->addWidget(rbCzasOdj, 0, 0);
    czasy->addWidget(edtCzasOdj, 0, 1);
    czasy->addWidget(rbCzasPrz, 1, 0);
    czasy->addWidget(edtCzasPrz, 1, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(czasy);
    uklad->addWidget(chkUzupCzas);
    uklad->addWidget(sgRozklad, 1);
    auto* dol = new QHBoxLayout;
    dol->addWidget(btnDodajPunkt);
    dol->addWidget(chkZaokraglaj);
    dol->addStretch();
    dol->addWidget(btnGeneruj);
    dol->addWidget(btnAnuluj);
    uklad->addLayout(dol);
    // The count includes the heading row: 10 + 1 asks for 11 and gives 10 data rows.
    UstawWiersze(FMinWierszy + 1);

    connect(btnDodajPunkt, &QPushButton::clicked, this, [this] { btnDodajPunktClick(); });
    connect(btnGeneruj, &QPushButton::clicked, this, [this] { btnGenerujClick(); });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { btnAnulujClick(); });
    // A cell's edit is committed: the row below appears when it was the last
    // one, and the running times are completed.
    connect(sgRozklad, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        // The signal also fires for writes made by the dialog. Without this test, filling the last
        // row from PokazTrase would add another row, and a completed time would start the
        // completion again.
        if (FWpisywanie) return;
        // The row is added first, so the completion already works on the grid in its new size.
        sgRozkladSetEditText(Item->row());
        sgRozkladEditingDone();
    });
    sgRozklad->installEventFilter(this);
    OknoNarzedziowe(this);
}

// Wierszy counts the heading row, which QTableWidget does not, hence the - 1; values below 1 give
// an empty grid. Rows cut off lose their items.
void TfrmTrGeneruj::UstawWiersze(int32_t Wierszy)
{
    FWpisywanie = true;
    const int32_t stare = sgRozklad->rowCount();
    sgRozklad->setRowCount(std::max(Wierszy - 1, 0));
    // New rows get an item in all three columns because Wpisz and sgRozkladEditingDone use item()
    // without a null test. When the grid shrinks, the loop does not run.
    for (int32_t r = stare; r < sgRozklad->rowCount(); ++r) {
        for (int32_t c = 0; c < 3; ++c) sgRozklad->setItem(r, c, new QTableWidgetItem);
    }
    FWpisywanie = false;
}

void TfrmTrGeneruj::DodajWiersz()
{
    // One of the two is the heading row, the other the new row: with 10 data rows, 12 is asked for
    // and 11 result.
    UstawWiersze(sgRozklad->rowCount() + 2);
    // The minimum also counts the heading, so 11 data rows raise it from 10 to 12. It is not
    // lowered again, and the next train shown starts with the larger grid.
    FMinWierszy = std::max(FMinWierszy, sgRozklad->rowCount() + 1);
}

// The cell must already have its item. The flag ends as false whatever it was before, so a caller
// cannot hold it set across several calls.
void TfrmTrGeneruj::Wpisz(int32_t Wiersz, int32_t Kolumna, const std::string& Tekst)
{
    FWpisywanie = true;
    sgRozklad->item(Wiersz, Kolumna)->setText(QGen(Tekst));
    FWpisywanie = false;
}

// UstawMRJ has to come first: without a timetable the grid and the departure stay blank. A
// confirmation left from an earlier train is dropped here, so the caller can reuse the dialog.
void TfrmTrGeneruj::PokazTrase(int32_t n)
{
    FTrasa = n;
    FZatwierdzono = false;
    rbCzasOdj->setChecked(true);
    edtCzasPrz->clear();
    std::string odj;
    const TRJSiatkaGen w = FMRJ != nullptr ? RJSiatkaZTrasy(*FMRJ, n, odj) : TRJSiatkaGen();
    edtCzasOdj->setText(QGen(odj));
    // With 4 points the larger number is the initial minimum 10, so 11 is asked for and 10 data
    // rows result.
    UstawWiersze(std::max(FMinWierszy, static_cast<int32_t>(w.size())) + 1);
    // Rows past the train's points are overwritten with empty text, otherwise points of the train
    // shown before would remain there.
    for (int32_t r = 0; r < sgRozklad->rowCount(); ++r) {
        for (int32_t c = 0; c < 3; ++c)
            Wpisz(r, c, r < static_cast<int32_t>(w.size()) ? w[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                                                           : std::string());
    }
}

// The result has one entry per grid row, empty rows included, so index r is the same row in both;
// sgRozkladEditingDone writes back by that index.
TRJSiatkaGen TfrmTrGeneruj::Wiersze() const
{
    TRJSiatkaGen w(static_cast<std::size_t>(sgRozklad->rowCount()));
    for (int32_t r = 0; r < sgRozklad->rowCount(); ++r) {
        for (int32_t c = 0; c < 3; ++c) {
            const QTableWidgetItem* i = sgRozklad->item(r, c);
            w[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = i ? i->text().toStdString() : std::string();
        }
    }
    return w;
}

void TfrmTrGeneruj::btnDodajPunktClick() { DodajWiersz(); }

void TfrmTrGeneruj::sgRozkladSetEditText(int32_t Wiersz)
{
    if (Wiersz == sgRozklad->rowCount() - 1) DodajWiersz();
}

void TfrmTrGeneruj::sgRozkladEditingDone()
{
    if (!chkUzupCzas->isChecked() || FMRJ == nullptr) return;
    TRJSiatkaGen w = Wiersze();
    // The completion changes w in place, using this train's "rodz" attribute. The loop below
    // depends on w keeping its number of rows.
    RJUzupelnijCzasyJazdy(*FMRJ, FMRJ->AtrTrasy(FTrasa, "rodz"), w);
    for (int32_t r = 0; r < sgRozklad->rowCount(); ++r) {
        const std::string& t = w[static_cast<std::size_t>(r)][2];
        // Just the running time column is copied back, and just where it differs, so names and
        // stops stay as typed.
        if (sgRozklad->item(r, 2)->text().toStdString() != t) Wpisz(r, 2, t);
    }
}

bool TfrmTrGeneruj::eventFilter(QObject* Watched, QEvent* Event)
{
    // The key is tested without its modifiers, because Ctrl may be released before V. A plain V
    // therefore starts the completion too.
    if (Watched == sgRozklad && Event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(Event)->key() == Qt::Key_V)
        sgRozkladEditingDone();
    // The event is passed on, so the grid still handles the key itself.
    return QDialog::eventFilter(Watched, Event);
}

void TfrmTrGeneruj::btnGenerujClick()
{
    // The time in the other edit is ignored, even if filled in.
    const QLineEdit* czas = rbCzasOdj->isChecked() ? edtCzasOdj : edtCzasPrz;
    std::vector<TRJGenPunkt> punkty;
    // The null test must stay first, as the timetable is dereferenced further down. Points are
    // computed into a local list, so bad input leaves the train untouched and the dialog open for
    // correction.
    if (FMRJ == nullptr || !RJGenerujPunkty(Wiersze(), rbCzasOdj->isChecked(), czas->text().toStdString(),
                                            chkZaokraglaj->isChecked(), punkty)) {
        MsgBox("", "Niepoprawne lub niekompletne dane.", MB_ICONERROR);
        return;
    }
    RJZapiszPunkty(*FMRJ, FTrasa, punkty);
    // Set after the points are written; closing by "Anuluj" or the title bar leaves it false.
    FZatwierdzono = true;
    close();
}

void TfrmTrGeneruj::btnAnulujClick() { close(); }

// ---- TfrmAutoUzup ----

TfrmAutoUzup::TfrmAutoUzup(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmAutoUzup");
    setWindowTitle(QGen("Autouzupełnienie pól rozkładu jazdy"));
    // Being a std::string, it lets the + chains below join literals, which C++ cannot add to one
    // another.
    const std::string cudzyslow = "\"";
    chkPrzewoznik = Pole(this, "chkPrzewoznik", "Domyślny przewoźnik dla określonych rodzajów pociągów, gdy pusty:");
    memPrzewoznik = Memo(this, "memPrzewoznik");
    // This memo starts with the built-in carriers, one per line, while memPerTor starts empty.
    memPrzewoznik->setPlainText(QGen(JoinStr(RJDomyslniPrzewoznicy(), "\n", false)));
    lblPrzewoznik = Etykieta(this, "lblPrzewoznik",
                             "format wiersza: \"<rodz1>, <rodz2>, ..., <rodzn>: <nazwa przew.>\"\n"
                             "(<rodzi> - rodzaj lub początek rodzaju; przy wielu dopasowaniach\n"
                             "użyte zostanie pierwsze napotkane dopasowanie)");
    chkPerTor = Pole(this, "chkPerTor", "Uzupełnij pole peron/tor na podstawie toru, gdy puste (SWDR):");
    memPerTor = Memo(this, "memPerTor");
    lblPerTor = Etykieta(this, "lblPerTor",
                         "format wiersza: \"<post>: <tor1>, <peron1>, <tor2>, <peron2>, ...\"\n"
                         "(<peroni> - cyfra rzymska numeru peronu dla danego toru;\n"
                         "\"Jw: 3, I, 1, I, 2, II, 4, II\"");
    chkPerTorT = Pole(this, "chkPerTorT", "Wpisz sam numer toru do pola peron/tor dla innych pociągów");
    chkTypPoc = Pole(this, "chkTypPoc",
                     "Domyślny typ pociągu, gdy pusty (SWDR): " + cudzyslow + kMRJDomyslnyTypPociagu + cudzyslow);
    chkRodzRJ = Pole(this, "chkRodzRJ",
                     "Domyślny rodzaj RJ, gdy pusty (SWDR): " + cudzyslow + kMRJDomyslnyRodzajRJ + cudzyslow);
    chkTypPost = Pole(this, "chkTypPost",
                      "Uzupełnij typ postoju, gdy pusty (SWDR): " + cudzyslow + kMRJPostojPasazerski + cudzyslow +
                          " dla pas., " + cudzyslow + kMRJPostojInny + cudzyslow + " dla pozost.");
    chkPostOblZam = Pole(this, "chkPostOblZam", "Postój obliczony := zamówiony, gdy godz. prz. = godz. odj. (SWDR)");
    chkPrzejscia = Pole(this, "chkPrzejscia", "Przejścia składów w uwagach pkt., gdy puste (jeżeli są zdef. obiegi)");
    lblUwaga = Etykieta(this, "lblUwaga",
                        "Uwaga: brak możliwości cofnięcia operacji -\n- na wypadek błędu zalecane zapisanie pliku");
    lblUwaga->setWordWrap(true);
    Button1 = RJPrzycisk(this, "Button1", "Uzupełnij");
    Button2 = RJPrzycisk(this, "Button2", "Anuluj");

    auto* uklad = new QVBoxLayout(this);
    // The order of this list is the order on screen, so each memo stands between its check box and
    // its format hint.
    for (QWidget* w : std::initializer_list<QWidget*>{chkPrzewoznik, memPrzewoznik, lblPrzewoznik, chkPerTor, memPerTor,
                                                      lblPerTor, chkPerTorT, chkTypPoc, chkRodzRJ, chkTypPost,
                                                      chkPostOblZam, chkPrzejscia, lblUwaga})
        uklad->addWidget(w);
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(Button1);
    dol->addWidget(Button2);
    uklad->addLayout(dol);

    connect(Button1, &QPushButton::clicked, this, [this] {
        // "Anuluj" and the title bar leave the flag as it is. Nothing in this class sets it back
        // to false, so whoever shows the same instance again must clear it first.
        Zatwierdzono = true;
        close();
    });
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
    OknoNarzedziowe(this);
}

std::string TfrmAutoUzup::TekstPrzewoznikow() const { return TekstMemo(chkPrzewoznik, memPrzewoznik); }

std::string TfrmAutoUzup::TekstPeronow() const { return TekstMemo(chkPerTor, memPerTor); }
