/*
 * Builds the three-page window in code and keeps it in step with the model F in both directions.
 * User input travels from a widget signal into a field or handler of F; the model's state comes
 * back through Zmieniono, OdmalujWykaz and OdmalujTrase. Both directions share FWypelnia: while it
 * is set, signals raised by filling the controls are not passed to F as user input. Sizes take a
 * separate path, where a resize of the first page reports to F.FormResize and Zmieniono applies
 * the rectangles of F.Uklad through the map Kontrolki. The constructor must create the controls
 * before it connects signals, installs the event filters and attaches itself to F.
 */
#include "timetable/ui/swdr_okno.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <utility>

#include "core/draw/canvas.h"
#include "core/draw/qt_text.h"
#include "core/ui/scaling.h"
#include "core/utils.h"
#include "timetable/ui/swdr_legenda_okno.h"
#include "timetable/ui/swdr_siatka.h"
#include "timetable/ui/swdr_wprczas_okno.h"

namespace {

// Writes only on a difference. QLineEdit::setText drops the selection and the undo history and
// moves the cursor to the end, so writing on every refresh would disturb someone selecting text to
// copy.
void UstawTekst(QLineEdit* e, const std::string& t)
{
    if (e->text() != Q(t)) e->setText(Q(t));
}
void UstawTekst(QLabel* l, const std::string& t)
{
    if (l->text() != Q(t)) l->setText(Q(t));
}
// setPlainText resets the cursor and the scrolling, so the comparison keeps the reader's place in
// a long text.
void UstawTekst(QPlainTextEdit* m, const std::string& t)
{
    if (m->toPlainText() != Q(t)) m->setPlainText(Q(t));
}

// The height of the caption above the clock's time.
constexpr int32_t kPodpisZegara = 12;

// QColor gives channels of 0 to 255, so the casts lose nothing; the alpha channel is dropped.
TColor ZPalety(const QColor& c) { return RGBToColor(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())); }

// The labels of the list page's legend panel and of the route's legend.
const char* const kLegendaWykazu[] = {
    "lblLegenda", "lblLK",         "lblK1",         "lblLNK",          "lblNK1",          "lblLOpozn",
    "lblOpozn1",  "lblLWprCzas",   "lblWprCzas1",   "lblWprCzas2",     "lblLPrzesylki",   "lblPrzesylki",
    "lblLRezygn", "lblRezygn1",    "lblRezygn2",    "lblLOdwolanie",   "lblOdwolanie1",   "lblOdwolanie2",
    "lblLPMRozl", "lblRozliczenie1", "lblRozliczenie2", "lblLUwagi",   "lblPosiadaUwagi1", "lblPosiadaUwagi2",
    "lblWstega",  "lblWPrzyj",     "lblWPrzyj1",    "lblWOdj",         "lblWOdj1",        "lblWPrzejazd",
    "lblWPrzejazd1", "lblWPostoj", "lblPostoj1",    "lblPostoj2"};
const char* const kLegendaTrasy[] = {"lblTrasaLegenda", "lblTrasaStacja", "lblTrasaStoj"};
// The description page: caption, and the edit or memo beside it.
const char* const kOpis[] = {"lblNumer", "lblNazwa",  "lblRodzaj",  "lblPrzewoznik", "lblTyp",  "lblStPocz",
                             "lblStKonc", "lblRodzajRJ", "lblInfoDod", "lblLadunek",    "lblUwagi"};

}  // namespace

// One name serves as the object name and as the key under which Zmieniono looks up the layout. The
// map holds plain pointers and Rodzic owns the widget. A second control with the same name would
// take over the entry, and the first would no longer be placed.
template <typename T>
T* TFormSWDROkno::Dodaj(const char* Nazwa, QWidget* Rodzic)
{
    auto* w = new T(Rodzic);
    w->setObjectName(QString::fromLatin1(Nazwa));
    Kontrolki[Nazwa] = w;
    return w;
}

// Works in a fixed order: pages, menu and dialogs, then signals, then the link to the model, then
// the first fill. The slots and grid callbacks use F and the member pointers, so a new control has
// to exist before the code that connects it.
TFormSWDROkno::TFormSWDROkno(TFormSWDR& Model, QWidget* Parent) : QWidget(Parent), F(Model)
{
    setObjectName(QStringLiteral("FormSWDR"));
    setFont(CzcionkaOknaSWDR());
    resize(783, 508);
    // Stored once here for the model, while Kontekst() reads the palette anew on each call.
    F.KolorPrzyciskuPlatformy = ZPalety(palette().color(QPalette::Button));
    pgcSWDR = new QTabWidget(this);
    pgcSWDR->setObjectName(QStringLiteral("pgcSWDR"));
    // Lies below the pages and is not entered in Kontrolki; resizeEvent places it.
    lblLPoc = new QLabel(this);
    lblLPoc->setObjectName(QStringLiteral("lblLPoc"));

    // ---- "Wykaz pociągów" ----
    auto* tabWykaz = new QWidget;
    tabWykaz->setObjectName(QStringLiteral("tabWykazPoc"));
    auto* bvlGora = Dodaj<QFrame>("bvlGora", tabWykaz);
    bvlGora->setFrameShape(QFrame::StyledPanel);
    cbStacja = Dodaj<QComboBox>("cbStacja", tabWykaz);
    QFont pogrubiona = cbStacja->font();
    pogrubiona.setBold(true);
    cbStacja->setFont(pogrubiona);
    Dodaj<QLabel>("lblCzasPobr", tabWykaz);
    edtCzasPobr = Dodaj<QLineEdit>("edtCzasPobr", tabWykaz);
    edtCzasPobr->setReadOnly(true);
    sbOpisOznaczen = Dodaj<QPushButton>("sbOpisOznaczen", tabWykaz);
    pnlZegarSWDR = Dodaj<QLabel>("pnlZegarSWDR", tabWykaz);
    pnlZegarSWDR->setAlignment(Qt::AlignCenter);
    // The top margin pushes the centred time below the strip that the caption label occupies.
    // Zmieniono subtracts the same strip when it fits the font.
    pnlZegarSWDR->setContentsMargins(0, kPodpisZegara, 0, 0);
    pnlZegarSWDR->setStyleSheet(QStringLiteral("background: navy; color: white;"));
    // A child of the clock label, so it moves and hides with it and needs no layout entry.
    auto* podpisZegara = new QLabel(QStringLiteral("Aktualny czas:"), pnlZegarSWDR);
    podpisZegara->setObjectName(QStringLiteral("lblAktualnyCzas"));
    podpisZegara->setGeometry(3, 0, 100, kPodpisZegara + 1);
    podpisZegara->setFont(CzcionkaOknaSWDR());
    podpisZegara->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    auto* gbPotw = Dodaj<QGroupBox>("gbPotwierdzenie", tabWykaz);
    // Radio buttons exclude each other among siblings. Having gbPotw as parent here and gbPoc
    // below keeps the two filters independent, with one choice in each.
    rbPotwWszystkie = new QRadioButton(QStringLiteral("wszystkie"), gbPotw);
    rbPotwPotwierdz = new QRadioButton(QStringLiteral("potwierdz."), gbPotw);
    rbPotwNiePotwierdz = new QRadioButton(QStringLiteral("nie potwierdz."), gbPotw);
    // Two columns of radio buttons in each filter group.
    rbPotwWszystkie->setGeometry(6, 16, 70, 14);
    rbPotwPotwierdz->setGeometry(6, 32, 70, 14);
    rbPotwNiePotwierdz->setGeometry(78, 16, 88, 14);
    auto* gbPoc = Dodaj<QGroupBox>("gbPociagi", tabWykaz);
    rbPocWszystkie = new QRadioButton(QStringLiteral("wszystkie"), gbPoc);
    rbPocUruchKoncz = new QRadioButton(QString::fromUtf8("uruch.+koń."), gbPoc);
    rbPocUruch = new QRadioButton(QStringLiteral("uruchamian."), gbPoc);
    rbPocKoncz = new QRadioButton(QString::fromUtf8("kończące"), gbPoc);
    rbPocKurs = new QRadioButton(QString::fromUtf8("kursujące"), gbPoc);
    // The left column stands at y = 14, 26 and 38; the right column below reuses the first two
    // heights.
    int32_t y = 14;
    for (QRadioButton* r : {rbPocWszystkie, rbPocUruchKoncz, rbPocUruch}) {
        r->setGeometry(6, y, 86, 13);
        y += 12;
    }
    rbPocKoncz->setGeometry(92, 14, 84, 13);
    rbPocKurs->setGeometry(92, 26, 84, 13);
    auto* gbUwagiEksp = Dodaj<QGroupBox>("gbUwagiEksp", tabWykaz);
    // Placed relative to its group box and left out of Kontrolki, so the layout moves the box and
    // the edit follows.
    edtUwagiWykaz = new QLineEdit(gbUwagiEksp);
    edtUwagiWykaz->setObjectName(QStringLiteral("edtUwagiWykaz"));
    edtUwagiWykaz->setReadOnly(true);
    edtUwagiWykaz->setGeometry(4, 16, 142, 20);
    auto* gbUwagiWl = Dodaj<QGroupBox>("gbUwagiWl", tabWykaz);
    edtUwagiWlWykaz = new QLineEdit(gbUwagiWl);
    edtUwagiWlWykaz->setObjectName(QStringLiteral("edtUwagiWlWykaz"));
    edtUwagiWlWykaz->setReadOnly(true);
    edtUwagiWlWykaz->setGeometry(4, 16, 142, 20);
    auto* gbNumerFiltr = Dodaj<QGroupBox>("gbNumerFiltr", tabWykaz);
    // Registered by name although it sits in a group box, so a layout rectangle for it counts from
    // the box's corner, not the page's.
    edtNumerFiltr = Dodaj<QLineEdit>("edtNumerFiltr", gbNumerFiltr);
    sbNumerFiltr = Dodaj<QPushButton>("sbNumerFiltr", gbNumerFiltr);
    sbNumerFiltr->setText(QStringLiteral("X"));
    auto* gbInfoDod = Dodaj<QGroupBox>("gbInfoDod", tabWykaz);
    const char* const infoPodpisy[] = {"Z:", "Do:", "P:"};
    // The captions stand at x = 4, 90 and 176. No pointer is kept, because gbInfoDod owns and
    // deletes them.
    for (int32_t i = 0; i < 3; ++i) (new QLabel(QString::fromLatin1(infoPodpisy[i]), gbInfoDod))->setGeometry(4 + 86 * i, 18, 20, 14);
    lblInfoDodZ = Dodaj<QLabel>("lblInfoDodZ", gbInfoDod);
    lblInfoDodDo = Dodaj<QLabel>("lblInfoDodDo", gbInfoDod);
    lblInfoDodP = Dodaj<QLabel>("lblInfoDodP", gbInfoDod);
    chkDaty = Dodaj<QCheckBox>("chkDaty", tabWykaz);
    // The grid stores no cells; it asks these callbacks for a cell, the layout, the row count and
    // the colours. They capture this window, so the grid must not outlive it, which the destructor
    // sees to.
    sgWykaz = new TSWDRSiatkaWidok([this](int32_t c, int32_t r) { return KomorkaWykazu(F, c, r); },
                                   [this]() -> const TSWDRSiatka& { return F.SiatkaWykazu; },
                                   [this] { return static_cast<int32_t>(F.Widoczne.size()); }, [this] { return Kontekst(); },
                                   tabWykaz);
    sgWykaz->setObjectName(QStringLiteral("sgWykaz"));
    Kontrolki["sgWykaz"] = sgWykaz;
    // A width dragged by the user goes into the model, otherwise the next Odmaluj would set the
    // old one again. The check covers a width list shorter than the number of columns.
    sgWykaz->OnSzerokosc = [this](int32_t c, int32_t w) {
        if (c >= 0 && c < static_cast<int32_t>(F.SiatkaWykazu.Szerokosci.size())) F.SiatkaWykazu.Szerokosci[static_cast<std::size_t>(c)] = w;
    };
    auto* legenda = Dodaj<QFrame>("pnlLegendaWykaz", tabWykaz);
    for (const char* n : kLegendaWykazu) Dodaj<QLabel>(n, legenda);
    sbDodajGodz = Dodaj<QPushButton>("sbDodajGodz", tabWykaz);
    sbDodajGodz->setFont(pogrubiona);
    pnlZapisano = Dodaj<QLabel>("pnlZapisano", tabWykaz);
    pnlZapisano->setAlignment(Qt::AlignCenter);
    pnlZapisano->setStyleSheet(QStringLiteral("background: white; border: 1px solid black; font-weight: bold;"));
    pgcSWDR->addTab(tabWykaz, QString::fromUtf8("Wykaz pociągów"));

    // ---- "Opis pociągu" ----
    auto* tabOpis = new QWidget;
    tabOpis->setObjectName(QStringLiteral("tabOpisPoc"));
    auto* lo = new QGridLayout(tabOpis);
    // Pointers to the member pointers let one loop create the edits and memos. Both tables must
    // keep the order of kOpis: row 9 takes memo[1], memLadunek, next to the caption lblLadunek.
    QLineEdit** edity[] = {&edtNumer, &edtNazwa, &edtRodzaj, &edtPrzewoznik, &edtTyp, &edtStPocz, &edtStKonc, &edtRodzajRJ};
    const char* const nazwyEdit[] = {"edtNumer", "edtNazwa", "edtRodzaj", "edtPrzewoznik", "edtTyp", "edtStPocz", "edtStKonc", "edtRodzajRJ"};
    QPlainTextEdit** memo[] = {&memInfoDod, &memLadunek, &memUwagi};
    const char* const nazwyMemo[] = {"memInfoDod", "memLadunek", "memUwagi"};
    for (int32_t i = 0; i < 11; ++i) {
        // The caption is taken from the layout only here. Zmieniono later changes just the colour
        // of these labels, and the grid layout decides their position.
        auto* l = new QLabel(Q(F.Uklad[kOpis[i]].Caption), tabOpis);
        l->setObjectName(QString::fromLatin1(kOpis[i]));
        Kontrolki[kOpis[i]] = l;
        lo->addWidget(l, i, 0);
        QWidget* w = nullptr;
        if (i < 8) {
            *edity[i] = new QLineEdit(tabOpis);
            (*edity[i])->setObjectName(QString::fromLatin1(nazwyEdit[i]));
            (*edity[i])->setReadOnly(true);
            w = *edity[i];
        } else {
            *memo[i - 8] = new QPlainTextEdit(tabOpis);
            (*memo[i - 8])->setObjectName(QString::fromLatin1(nazwyMemo[i - 8]));
            (*memo[i - 8])->setReadOnly(true);
            (*memo[i - 8])->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            w = *memo[i - 8];
        }
        lo->addWidget(w, i, 1);
    }
    auto* znaczniki = new QHBoxLayout;
    chkSkrajnia = new QCheckBox(QStringLiteral("Przekroczona skrajnia"), tabOpis);
    chkTWR = new QCheckBox(QStringLiteral("TWR"), tabOpis);
    chkTN = new QCheckBox(QStringLiteral("TN"), tabOpis);
    chkTN->setObjectName(QStringLiteral("chkTN"));
    for (QCheckBox* c : {chkSkrajnia, chkTWR, chkTN}) znaczniki->addWidget(c);
    znaczniki->addStretch();
    // Row 11 follows the eleven rows 0 to 10 and spans both columns.
    lo->addLayout(znaczniki, 11, 0, 1, 2);
    pgcSWDR->addTab(tabOpis, QString::fromUtf8("Opis pociągu"));

    // ---- "Trasa pociągu" ----
    auto* tabTrasa = new QWidget;
    tabTrasa->setObjectName(QStringLiteral("tabTrasaPoc"));
    lblTrasaOpisPoc = Dodaj<QLabel>("lblTrasaOpisPoc", tabTrasa);
    lblTrasaOpisRel = Dodaj<QLabel>("lblTrasaOpisRel", tabTrasa);
    sgTrasa = new TSWDRSiatkaWidok([this](int32_t c, int32_t r) { return KomorkaTrasy(F, c, r); },
                                   [this]() -> const TSWDRSiatka& { return F.SiatkaTrasy; },
                                   [this] { return static_cast<int32_t>(F.Trasa.size()); }, [this] { return Kontekst(); },
                                   tabTrasa);
    sgTrasa->setObjectName(QStringLiteral("sgTrasa"));
    Kontrolki["sgTrasa"] = sgTrasa;
    auto* legendaTrasy = Dodaj<QFrame>("pnlLegendaTrasa", tabTrasa);
    for (const char* n : kLegendaTrasy) Dodaj<QLabel>(n, legendaTrasy);
    pgcSWDR->addTab(tabTrasa, QString::fromUtf8("Trasa pociągu"));

    // ---- The confirmation menu, the dialog and the legend ----
    pmZatwierdz = new QMenu(this);
    pmZatwierdz->setObjectName(QStringLiteral("pmZatwierdz"));
    // A disabled first entry serves as the menu's title. eventFilter sets its text through
    // actions().first(), so it has to stay first.
    QAction* tytul = pmZatwierdz->addAction(QString());
    tytul->setObjectName(QStringLiteral("pmiZatw"));
    tytul->setEnabled(false);
    const char* const zatw[] = {"Zatwierdź godzinę PRZEJAZDU", "Zatwierdź godzinę PRZYJAZDU", "Zatwierdź godzinę ODJAZDU"};
    // The number tells the model which time to confirm: 1 passage, 2 arrival, 3 departure. It is
    // captured by value because t changes with the loop.
    for (int32_t t = 1; t <= 3; ++t) {
        QAction* a = pmZatwierdz->addAction(QString::fromUtf8(zatw[t - 1]));
        a->setData(t);
        connect(a, &QAction::triggered, this, [this, t] { F.pmiZatwClick(t); });
    }
    // Both dialogs have this window as Qt parent and a unique_ptr as owner. Members are destroyed
    // before the QWidget base deletes its children, and a deleted child leaves its parent's list,
    // so neither is deleted twice.
    OknoWprCzas = std::make_unique<TFormSWDRWprCzasOkno>(F.WprCzas, this);
    OknoLegendy = std::make_unique<TFormSWDRLegendaOkno>(F.Legenda, this);

    // ---- The user's actions ----
    connect(cbStacja, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!FWypelnia) F.cbStacjaChange(i);
    });
    // clicked, unlike toggled, is not emitted by setChecked, so Zmieniono can set the buttons
    // without starting the filter and no flag is needed.
    for (QRadioButton* r : {rbPotwWszystkie, rbPotwPotwierdz, rbPotwNiePotwierdz, rbPocWszystkie, rbPocUruchKoncz,
                            rbPocUruch, rbPocKoncz, rbPocKurs}) {
        connect(r, &QRadioButton::clicked, this, [this] { Filtr(); });
    }
    connect(chkDaty, &QCheckBox::clicked, this, [this] { Filtr(); });
    // Each keystroke is stored at once, so a Zmieniono in the middle of typing finds equal texts
    // and leaves the edit alone. setText does not emit textEdited, so no flag is needed.
    connect(edtNumerFiltr, &QLineEdit::textEdited, this, [this](const QString& t) { F.edtNumerFiltr = t.toStdString(); });
    connect(edtNumerFiltr, &QLineEdit::returnPressed, this, [this] { F.edtNumerFiltrEnter(); });
    connect(sbNumerFiltr, &QPushButton::clicked, this, [this] { F.sbNumerFiltrClick(); });
    // The model counts rows from 1 and uses 0 for no row: view row 4 becomes 5, an invalid index
    // 0. The flag keeps the selection set by OdmalujWykaz from coming back as a choice. The
    // delegate ignores Qt's selection state, so the grid is repainted by hand.
    connect(sgWykaz->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& I, const QModelIndex&) {
                if (FWypelnia) return;
                F.sgWykazSelectCell(I.isValid() ? I.row() + 1 : 0);
                sgWykaz->Odmaluj();
            });
    // The grid scrolls by whole rows, so the bar's value is the index of the top row: value 0 is
    // stored as row 1.
    connect(sgWykaz->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (!FWypelnia) F.sgWykazTopRow = v + 1;
    });
    // This window never sets the current row of sgTrasa itself, so the flag is not tested here.
    connect(sgTrasa->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& I, const QModelIndex&) {
                F.sgTrasaRow = I.isValid() ? I.row() + 1 : 0;
                sgTrasa->Odmaluj();
            });
    // The tab also changes when Zmieniono selects a page or hides the current one; only a change
    // made outside a refresh reaches the model.
    connect(pgcSWDR, &QTabWidget::currentChanged, this, [this](int i) {
        if (!FWypelnia) F.pgcSWDRChange(i);
    });
    // The box has already flipped when the handler runs; the next Zmieniono sets it again from the
    // model's field.
    for (QCheckBox* c : {chkSkrajnia, chkTWR, chkTN}) connect(c, &QCheckBox::clicked, this, [this] { F.chkInfoChange(); });
    connect(sbDodajGodz, &QPushButton::clicked, this, [this] { F.sbDodajGodzClick(); });
    connect(sbOpisOznaczen, &QPushButton::clicked, this, [this] {
        OknoLegendy->Zmieniono();
        // A tool window centred on the screen when it first shows.
        if (!OknoLegendy->isVisible()) CenterOnScreen(OknoLegendy.get());
        OknoLegendy->show();
        OknoLegendy->raise();
    });

    // Resizes of the list page and the mouse over the list.
    tabWykaz->installEventFilter(this);
    // In a Qt item view the mouse events go to the viewport, so a filter on sgWykaz itself would
    // miss them.
    sgWykaz->viewport()->installEventFilter(this);
    F.PodlaczWidok(this);
    Zmieniono();
    // Zmieniono rebuilds a grid only when its column count differs, so both are rebuilt here to
    // take in the row counts too.
    sgWykaz->Przebuduj();
    sgTrasa->Przebuduj();
}

TFormSWDROkno::~TFormSWDROkno()
{
    // Detaches only if the model still points here; another window may have attached itself since,
    // and that link must stay.
    if (F.Widok() == this) F.PodlaczWidok(nullptr);
    // The grids ask this window for their rows and colours; they go while it
    // is still whole, not later among the base widget's children.
    // Their pointers are cleared first: the event filter looks at them.
    delete std::exchange(sgWykaz, nullptr);
    delete std::exchange(sgTrasa, nullptr);
}

// Gathers the colours and the year for painting. The grid asks for it once per painted cell and
// header section, so it should stay cheap.
TSWDRKontekst TFormSWDROkno::Kontekst() const
{
    const QPalette& p = palette();
    TSWDRKontekst k;
    k.Rok = F.RokWersji;
    k.KoloryCiemne = F.KoloryCiemne;
    k.KolorSiatki = F.KolorSiatek;
    k.KolorPrzycisku = ZPalety(p.color(QPalette::Button));
    k.CienPrzycisku = ZPalety(p.color(QPalette::Dark));
    k.PodswietleniePrzycisku = ZPalety(p.color(QPalette::Light));
    k.TekstOkna = ZPalety(p.color(QPalette::WindowText));
    return k;
}

// Qt still reports a minimized window as visible, hence the second test.
bool TFormSWDROkno::WidoczneNaEkranie() const { return isVisible() && !isMinimized(); }

int32_t TFormSWDROkno::WierszeWykazuWidoczne() const
{
    // Whole rows only: a viewport of 200 pixels with rows of 21 gives 9. The lower bound of 1
    // prevents a division by zero.
    return sgWykaz->viewport()->height() / std::max(1, sgWykaz->verticalHeader()->defaultSectionSize());
}

// Reads every filter control on any click, so the model gets the complete filter before Odswiez
// runs. With no button checked in a group, the last branch selects Wszystkie.
void TFormSWDROkno::Filtr()
{
    F.Potwierdzenie = rbPotwPotwierdz->isChecked()      ? TSWDRFiltrPotw::Potwierdzone
                      : rbPotwNiePotwierdz->isChecked() ? TSWDRFiltrPotw::Niepotwierdzone
                                                        : TSWDRFiltrPotw::Wszystkie;
    F.Pociagi = rbPocUruchKoncz->isChecked() ? TSWDRFiltrPoc::UruchKoncz
                : rbPocUruch->isChecked()    ? TSWDRFiltrPoc::Uruchamiane
                : rbPocKoncz->isChecked()    ? TSWDRFiltrPoc::Konczace
                : rbPocKurs->isChecked()     ? TSWDRFiltrPoc::Kursujace
                                             : TSWDRFiltrPoc::Wszystkie;
    F.chkDaty = chkDaty->isChecked();
    F.Odswiez();
}

// Brings the grid to the model's row count, current row and top row. The flag is raised because
// each of these steps can emit a selection or scroll signal that would overwrite the very fields
// being read.
void TFormSWDROkno::OdmalujWykaz()
{
    FWypelnia = true;
    const auto wiersze = static_cast<int>(F.Widoczne.size());
    // A rebuild resets Qt's model and with it the selection, so it is done only when the row or
    // column count has changed.
    if (sgWykaz->ZbudowaneWiersze() != wiersze || sgWykaz->ZbudowaneKolumny() != F.SiatkaWykazu.Kolumny) {
        sgWykaz->Przebuduj();
    }
    // With 5 rows, model row 5 selects index 4, while 0 or 6 clears. Current index and selection
    // are separate states in Qt, so both are cleared.
    if (F.sgWykazRow >= 1 && F.sgWykazRow <= wiersze) {
        sgWykaz->setCurrentIndex(sgWykaz->model()->index(F.sgWykazRow - 1, 0));
    } else {
        sgWykaz->selectionModel()->clearCurrentIndex();
        sgWykaz->clearSelection();
    }
    // Comes after setCurrentIndex, which may scroll the current row into view; in the other order
    // the model's top row would be lost.
    if (F.sgWykazTopRow >= 1 && F.sgWykazTopRow <= wiersze && sgWykaz->verticalScrollBar()->value() != F.sgWykazTopRow - 1) {
        sgWykaz->verticalScrollBar()->setValue(F.sgWykazTopRow - 1);
    }
    sgWykaz->Odmaluj();
    FWypelnia = false;
}

// Unlike the list, it does not restore a current row or scroll position from the model.
void TFormSWDROkno::OdmalujTrase()
{
    if (sgTrasa->ZbudowaneWiersze() != static_cast<int>(F.Trasa.size()) ||
        sgTrasa->ZbudowaneKolumny() != F.SiatkaTrasy.Kolumny) {
        sgTrasa->Przebuduj();
    }
    sgTrasa->Odmaluj();
}

// Edits and memos paint with Base and Text, a combo box may use Button and ButtonText, so both
// pairs are set. Changing a copy of each palette keeps its other roles.
void TFormSWDROkno::UstawKolory()
{
    const QColor tlo = ToQColor(F.KolorTlaPol);
    const QColor tekst = ToQColor(F.KolorTekstuPol);
    for (QWidget* e : std::initializer_list<QWidget*>{cbStacja, edtCzasPobr, edtUwagiWykaz, edtUwagiWlWykaz, edtNumerFiltr,
                                                     edtNumer, edtNazwa, edtRodzaj, edtPrzewoznik, edtTyp, edtStPocz,
                                                     edtStKonc, edtRodzajRJ, memInfoDod, memLadunek, memUwagi}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, tlo);
        p.setColor(QPalette::Button, tlo);
        p.setColor(QPalette::Text, tekst);
        p.setColor(QPalette::ButtonText, tekst);
        e->setPalette(p);
    }
}

// Copies the model's state into the controls. Layout comes first and field values after it,
// because some fields override what the layout set, such as the visibility of cbStacja and
// pnlZapisano.
void TFormSWDROkno::Zmieniono()
{
    FWypelnia = true;
    const QString tytul = Q(F.Caption);
    if (windowTitle() != tytul) setWindowTitle(tytul);
    // The controls the layout places.
    for (auto& [nazwa, w] : Kontrolki) {
        // A control without a layout entry keeps the geometry from the constructor.
        if (!F.Uklad.Ma(nazwa)) continue;
        const TSWDRKontrolka& k = F.Uklad[nazwa];
        // The description captions stand in a grid layout, so only their colour is taken here; -1
        // means the window's own text colour.
        bool opis = false;
        for (const char* n : kOpis) opis = opis || nazwa == n;
        if (opis) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, k.Kolor == -1 ? palette().color(QPalette::WindowText) : ToQColor(k.Kolor));
            w->setPalette(p);
            continue;
        }
        if (auto* l = dynamic_cast<QLabel*>(w)) {
            if (nazwa == "pnlZegarSWDR" || nazwa == "pnlZapisano") {
                // Panels with their own looks: placed and shown only.
                w->setGeometry(k.Left, k.Top, k.Width, k.Height);
                w->setVisible(k.Visible);
            } else if (nazwa.rfind("lblInfoDod", 0) == 0 || nazwa.rfind("lblTrasaOpis", 0) == 0) {
                // Their texts are the model's fields.
                TSWDRKontrolka bezTekstu = k;
                // k refers to the layout itself, so a copy gets the label's present text. This way
                // the layout's caption does not replace it.
                bezTekstu.Caption = l->text().toStdString();
                UstawEtykieteSWDR(*l, bezTekstu);
            } else {
                UstawEtykieteSWDR(*l, k);
            }
            continue;
        }
        w->setGeometry(k.Left, k.Top, k.Width, k.Height);
        w->setVisible(k.Visible);
        if (auto* g = dynamic_cast<QGroupBox*>(w)) g->setTitle(Q(k.Caption));
        // An empty caption leaves the text given in the constructor, such as the "X" of
        // sbNumerFiltr.
        if (auto* b = dynamic_cast<QAbstractButton*>(w); b != nullptr && !k.Caption.empty()) b->setText(Q(k.Caption));
    }
    // The clock's size in points; a font wider than the panel or taller
    // than the room under its caption shrinks until "00:00:00" fits.
    const TSWDRKontrolka& zegar = F.Uklad["pnlZegarSWDR"];
    QFont czcionkaZegara = font();
    czcionkaZegara.setBold(true);
    // The converted height is negated to get a pixel size; the lower bound below keeps
    // setPixelSize from receiving zero or less.
    int32_t piksele = -PtToFontHeight(static_cast<float>(zegar.Rozmiar));
    czcionkaZegara.setPixelSize(std::max(1, piksele));
    // A panel 80 wide and 32 high leaves 76 pixels for the width and 32 - 12 = 20 for the ascent.
    // The loop takes off one pixel at a time and stops at 1 even if that does not fit.
    const auto zaDuza = [&zegar](const QFont& f) {
        const QFontMetrics m(f);
        return m.horizontalAdvance(QStringLiteral("00:00:00")) > zegar.Width - 4 || m.ascent() > zegar.Height - kPodpisZegara;
    };
    while (piksele > 1 && zaDuza(czcionkaZegara)) {
        czcionkaZegara.setPixelSize(--piksele);
    }
    if (pnlZegarSWDR->font() != czcionkaZegara) pnlZegarSWDR->setFont(czcionkaZegara);
    // The loop above went by the layout alone; the list shows only if the model's own flag agrees.
    cbStacja->setVisible(F.cbStacjaVisible && F.Uklad["cbStacja"].Visible);
    QStringList stacje;
    for (const std::string& s : F.cbStacjaItems) stacje << Q(s);
    QStringList obecne;
    for (int i = 0; i < cbStacja->count(); ++i) obecne << cbStacja->itemText(i);
    // Refilling drops the current index, so the list is rebuilt only when its texts differ, and
    // the index is set afterwards.
    if (obecne != stacje) {
        cbStacja->clear();
        cbStacja->addItems(stacje);
    }
    if (cbStacja->currentIndex() != F.cbStacjaIndex) cbStacja->setCurrentIndex(F.cbStacjaIndex);
    UstawTekst(edtCzasPobr, F.edtCzasPobr);
    // Qt refuses to uncheck the checked button of an exclusive group, so a false for it has no
    // effect by itself. The one call with true in each group makes the switch.
    rbPotwWszystkie->setChecked(F.Potwierdzenie == TSWDRFiltrPotw::Wszystkie);
    rbPotwPotwierdz->setChecked(F.Potwierdzenie == TSWDRFiltrPotw::Potwierdzone);
    rbPotwNiePotwierdz->setChecked(F.Potwierdzenie == TSWDRFiltrPotw::Niepotwierdzone);
    rbPocWszystkie->setChecked(F.Pociagi == TSWDRFiltrPoc::Wszystkie);
    rbPocUruchKoncz->setChecked(F.Pociagi == TSWDRFiltrPoc::UruchKoncz);
    rbPocUruch->setChecked(F.Pociagi == TSWDRFiltrPoc::Uruchamiane);
    rbPocKoncz->setChecked(F.Pociagi == TSWDRFiltrPoc::Konczace);
    rbPocKurs->setChecked(F.Pociagi == TSWDRFiltrPoc::Kursujace);
    chkDaty->setChecked(F.chkDaty);
    if (edtNumerFiltr->text() != Q(F.edtNumerFiltr)) edtNumerFiltr->setText(Q(F.edtNumerFiltr));
    UstawTekst(edtUwagiWykaz, F.edtUwagiWykaz);
    UstawTekst(edtUwagiWlWykaz, F.edtUwagiWlWykaz);
    UstawTekst(lblInfoDodZ, F.lblInfoDodZ);
    UstawTekst(lblInfoDodDo, F.lblInfoDodDo);
    UstawTekst(lblInfoDodP, F.lblInfoDodP);
    UstawTekst(pnlZegarSWDR, F.pnlZegarSWDR);
    UstawTekst(lblLPoc, F.lblLPoc);
    pnlZapisano->setText(QStringLiteral("Zapisano"));
    // Replaces the visibility set from the layout; raising it puts the notice above the controls
    // it overlaps.
    pnlZapisano->setVisible(F.pnlZapisano);
    if (F.pnlZapisano) pnlZapisano->raise();
    sbDodajGodz->setEnabled(F.sbDodajGodzEnabled);
    // Index 2 is the third addTab, the route page. Its visibility is set first, because the next
    // line selects a page only if it is visible.
    pgcSWDR->setTabVisible(2, F.tabTrasaPocVisible);
    if (pgcSWDR->currentIndex() != F.pgcSWDR && pgcSWDR->isTabVisible(F.pgcSWDR)) pgcSWDR->setCurrentIndex(F.pgcSWDR);
    UstawTekst(edtNumer, F.edtNumer);
    UstawTekst(edtNazwa, F.edtNazwa);
    UstawTekst(edtRodzaj, F.edtRodzaj);
    UstawTekst(edtPrzewoznik, F.edtPrzewoznik);
    UstawTekst(edtTyp, F.edtTyp);
    UstawTekst(edtStPocz, F.edtStPocz);
    UstawTekst(edtStKonc, F.edtStKonc);
    UstawTekst(edtRodzajRJ, F.edtRodzajRJ);
    UstawTekst(memInfoDod, F.memInfoDod);
    UstawTekst(memLadunek, F.memLadunek);
    UstawTekst(memUwagi, F.memUwagi);
    chkSkrajnia->setChecked(F.chkSkrajnia);
    chkTWR->setChecked(F.chkTWR);
    chkTN->setChecked(F.chkTN);
    // chkTN is not in Kontrolki, so the loop above did not reach it.
    chkTN->setVisible(F.Uklad["chkTN"].Visible);
    UstawTekst(lblTrasaOpisPoc, F.lblTrasaOpisPoc);
    UstawTekst(lblTrasaOpisRel, F.lblTrasaOpisRel);
    UstawKolory();
    // OdmalujWykaz clears FWypelnia when it returns, so controls whose signals depend on the flag
    // must be filled above this line.
    if (sgWykaz->ZbudowaneKolumny() != F.SiatkaWykazu.Kolumny) OdmalujWykaz();
    if (sgTrasa->ZbudowaneKolumny() != F.SiatkaTrasy.Kolumny) OdmalujTrase();
    sgWykaz->Odmaluj();
    sgTrasa->Odmaluj();
    FWypelnia = false;
}

// Fills the controls before showing them. The position is kept only when both values are -1; X =
// -1 with Y = 40 still moves the window.
void TFormSWDROkno::PokazOkno(int32_t X, int32_t Y)
{
    Zmieniono();
    if (X != -1 || Y != -1) move(X, Y);
    show();
}

// exec runs its own event loop and returns once the dialog closes, while show returns at once. The
// fields are refreshed first in both cases.
void TFormSWDROkno::PokazWprCzas(bool Modalnie)
{
    OknoWprCzas->Zmieniono();
    if (Modalnie) {
        OknoWprCzas->exec();
    } else {
        OknoWprCzas->show();
        OknoWprCzas->raise();
    }
}

// The model's rectangles are relative to the page, so it gets the page's size besides the widths
// of the window and the tab widget, and the style's scroll bar thickness.
void TFormSWDROkno::Rozmiar()
{
    QWidget* strona = pgcSWDR->widget(0);
    F.FormResize(strona->width(), strona->height(), width(), pgcSWDR->width(),
                 style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// The pages take all but the bottom 20 pixels: at height 508 they get 488, and the label starts at
// 489. The new size of the first page then reaches Rozmiar through eventFilter.
void TFormSWDROkno::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    pgcSWDR->setGeometry(0, 0, width(), height() - 20);
    lblLPoc->setGeometry(4, height() - 19, width() - 8, 18);
}

// A hidden tab widget may put off laying out its pages, so the sizes are reported again on
// showing.
void TFormSWDROkno::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    Rozmiar();
}

// Returning true swallows an event; the others go on to their widget.
bool TFormSWDROkno::eventFilter(QObject* Obj, QEvent* Event)
{
    if (pgcSWDR->count() > 0 && Obj == pgcSWDR->widget(0) && Event->type() == QEvent::Resize) Rozmiar();
    if (sgWykaz != nullptr && Obj == sgWykaz->viewport()) {
        if (Event->type() == QEvent::MouseButtonPress) {
            // Runs before the view handles the press, so the model hears of it before a left press
            // moves the selection.
            F.sgWykazMouseDown();
            sgWykaz->Odmaluj();
            // A right press leaves the selection where it is.
            if (static_cast<QMouseEvent*>(Event)->button() == Qt::RightButton) return true;
        }
        if (Event->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(Event);
            // Below the last row indexAt gives an invalid index with row -1, which becomes 0, the
            // model's value for no row.
            const int32_t wiersz = sgWykaz->indexAt(m->position().toPoint()).row() + 1;
            // The model decides whether the menu opens. The title is read after its handler, so a
            // text set there shows. popup does not block, and the view does not see this release.
            if (F.sgWykazMouseUp(m->button() == Qt::RightButton, wiersz)) {
                pmZatwierdz->actions().first()->setText(Q(F.pmiZatw));
                pmZatwierdz->popup(m->globalPosition().toPoint());
                return true;
            }
        }
    }
    return QWidget::eventFilter(Obj, Event);
}
