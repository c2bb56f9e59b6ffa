#include "timetable/ui/swdr_okno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <string>

#include "core/draw/canvas.h"
#include "core/utils.h"

namespace {

QString Q(const std::string& Tekst) { return QString::fromStdString(Tekst); }

void UstawTekst(QLineEdit* e, const std::string& t)
{
    const QString q = Q(t);
    if (e->text() != q) e->setText(q);
}
void UstawTekst(QLabel* l, const std::string& t)
{
    const QString q = Q(t);
    if (l->text() != q) l->setText(q);
}
void UstawTekst(QPlainTextEdit* m, const std::string& t)
{
    const QString q = Q(t);
    if (m->toPlainText() != q) m->setPlainText(q);
}

QTableWidget* Siatka(const char* Nazwa, const QStringList& Naglowki, QWidget* Rodzic)
{
    auto* s = new QTableWidget(Rodzic);
    s->setObjectName(QString::fromLatin1(Nazwa));
    s->setColumnCount(static_cast<int>(Naglowki.size()));
    s->setHorizontalHeaderLabels(Naglowki);
    s->verticalHeader()->hide();
    s->verticalHeader()->setDefaultSectionSize(21);
    s->setSelectionBehavior(QAbstractItemView::SelectRows);
    s->setSelectionMode(QAbstractItemView::SingleSelection);
    s->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return s;
}

void UstawWiersz(QTableWidget* s, int Wiersz, const std::vector<std::string>& Komorki, const QColor& Tlo)
{
    for (int k = 0; k < s->columnCount() && k < static_cast<int>(Komorki.size()); ++k) {
        QTableWidgetItem* it = s->item(Wiersz, k);
        if (it == nullptr) {
            it = new QTableWidgetItem;
            s->setItem(Wiersz, k, it);
        }
        it->setText(Q(Komorki[static_cast<std::size_t>(k)]));
        it->setBackground(Tlo);
    }
}

// The bar's colours: arrival fuchsia, departure lime, passage aqua.
TColor KolorWstegi(int32_t Rodzaj)
{
    switch (Rodzaj) {
        case 1: return 0xFF00FF;
        case 2: return 0x00FF00;
        case 3: return 0xFFFF00;
        default: return -1;
    }
}

}  // namespace

TFormSWDROkno::TFormSWDROkno(TFormSWDR& Model, QWidget* Parent) : QWidget(Parent), F(Model)
{
    setObjectName(QStringLiteral("FormSWDR"));
    resize(783, 508);
    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 0);
    pgcSWDR = new QTabWidget(this);
    pgcSWDR->setObjectName(QStringLiteral("pgcSWDR"));
    glowny->addWidget(pgcSWDR);

    // ---- "Wykaz pociągów" ----
    auto* tabWykaz = new QWidget;
    tabWykaz->setObjectName(QStringLiteral("tabWykazPoc"));
    auto* w = new QVBoxLayout(tabWykaz);
    auto* gora = new QHBoxLayout;
    cbStacja = new QComboBox;
    cbStacja->setObjectName(QStringLiteral("cbStacja"));
    QFont pogrubiona = cbStacja->font();
    pogrubiona.setBold(true);
    cbStacja->setFont(pogrubiona);
    gora->addWidget(cbStacja);
    auto* lblCzasPobr = new QLabel(QString::fromUtf8("czas pobrania danych z bazy"));
    lblCzasPobr->setObjectName(QStringLiteral("lblCzasPobr"));
    gora->addWidget(lblCzasPobr);
    edtCzasPobr = new QLineEdit;
    edtCzasPobr->setObjectName(QStringLiteral("edtCzasPobr"));
    edtCzasPobr->setReadOnly(true);
    gora->addWidget(edtCzasPobr);
    gora->addStretch();
    pnlZegarSWDR = new QLabel(QStringLiteral("00:00:00"));
    pnlZegarSWDR->setObjectName(QStringLiteral("pnlZegarSWDR"));
    pnlZegarSWDR->setStyleSheet(QStringLiteral("background: navy; color: white; font-weight: bold; font-size: 20pt;"));
    gora->addWidget(new QLabel(QStringLiteral("Aktualny czas:")));
    gora->addWidget(pnlZegarSWDR);
    w->addLayout(gora);

    auto* filtry = new QHBoxLayout;
    auto* gbPotw = new QGroupBox(QStringLiteral("Potwierdzenie przez dyspozytora"));
    gbPotw->setObjectName(QStringLiteral("gbPotwierdzenie"));
    auto* lp = new QVBoxLayout(gbPotw);
    rbPotwWszystkie = new QRadioButton(QStringLiteral("wszystkie"));
    rbPotwPotwierdz = new QRadioButton(QStringLiteral("potwierdz."));
    rbPotwNiePotwierdz = new QRadioButton(QStringLiteral("nie potwierdz."));
    for (QRadioButton* r : {rbPotwWszystkie, rbPotwPotwierdz, rbPotwNiePotwierdz}) lp->addWidget(r);
    filtry->addWidget(gbPotw);
    auto* gbPoc = new QGroupBox(QString::fromUtf8("Pociągi"));
    gbPoc->setObjectName(QStringLiteral("gbPociagi"));
    auto* lc = new QVBoxLayout(gbPoc);
    rbPocWszystkie = new QRadioButton(QStringLiteral("wszystkie"));
    rbPocUruchKoncz = new QRadioButton(QString::fromUtf8("uruch.+koń."));
    rbPocUruch = new QRadioButton(QStringLiteral("uruchamian."));
    rbPocKoncz = new QRadioButton(QString::fromUtf8("kończące"));
    rbPocKurs = new QRadioButton(QString::fromUtf8("kursujące"));
    for (QRadioButton* r : {rbPocWszystkie, rbPocUruchKoncz, rbPocUruch, rbPocKoncz, rbPocKurs}) lc->addWidget(r);
    filtry->addWidget(gbPoc);
    auto* uwagi = new QVBoxLayout;
    auto* gbUwagiEksp = new QGroupBox(QStringLiteral("Uwagi eksploatacyjne"));
    gbUwagiEksp->setObjectName(QStringLiteral("gbUwagiEksp"));
    edtUwagiWykaz = new QLineEdit;
    edtUwagiWykaz->setObjectName(QStringLiteral("edtUwagiWykaz"));
    edtUwagiWykaz->setReadOnly(true);
    (new QVBoxLayout(gbUwagiEksp))->addWidget(edtUwagiWykaz);
    uwagi->addWidget(gbUwagiEksp);
    gbUwagiWl = new QGroupBox(QString::fromUtf8("Uwagi własne"));
    gbUwagiWl->setObjectName(QStringLiteral("gbUwagiWl"));
    edtUwagiWlWykaz = new QLineEdit;
    edtUwagiWlWykaz->setObjectName(QStringLiteral("edtUwagiWlWykaz"));
    edtUwagiWlWykaz->setReadOnly(true);
    (new QVBoxLayout(gbUwagiWl))->addWidget(edtUwagiWlWykaz);
    uwagi->addWidget(gbUwagiWl);
    filtry->addLayout(uwagi);
    auto* gbNumerFiltr = new QGroupBox(QString::fromUtf8("Nr pociągu"));
    gbNumerFiltr->setObjectName(QStringLiteral("gbNumerFiltr"));
    auto* ln = new QHBoxLayout(gbNumerFiltr);
    edtNumerFiltr = new QLineEdit;
    edtNumerFiltr->setObjectName(QStringLiteral("edtNumerFiltr"));
    sbNumerFiltr = new QPushButton(QStringLiteral("X"));
    sbNumerFiltr->setObjectName(QStringLiteral("sbNumerFiltr"));
    ln->addWidget(edtNumerFiltr);
    ln->addWidget(sbNumerFiltr);
    filtry->addWidget(gbNumerFiltr);
    gbInfoDod = new QGroupBox(QStringLiteral("Informacje dodatkowe"));
    gbInfoDod->setObjectName(QStringLiteral("gbInfoDod"));
    auto* li = new QFormLayout(gbInfoDod);
    lblInfoDodZ = new QLabel;
    lblInfoDodDo = new QLabel;
    lblInfoDodP = new QLabel;
    for (QLabel* l : {lblInfoDodZ, lblInfoDodDo, lblInfoDodP}) l->setStyleSheet(QStringLiteral("color: blue;"));
    li->addRow(QStringLiteral("Z:"), lblInfoDodZ);
    li->addRow(QStringLiteral("Do:"), lblInfoDodDo);
    li->addRow(QStringLiteral("P:"), lblInfoDodP);
    filtry->addWidget(gbInfoDod);
    chkDaty = new QCheckBox(QStringLiteral("Prezentuj daty"));
    chkDaty->setObjectName(QStringLiteral("chkDaty"));
    filtry->addWidget(chkDaty);
    filtry->addStretch();
    w->addLayout(filtry);

    sgWykaz = Siatka("sgWykaz",
                     {QStringLiteral("K"), QStringLiteral("NK"), QStringLiteral("Prz. plan."), QStringLiteral("+/-"),
                      QStringLiteral("Prz. rzecz."), QStringLiteral("Rodz."), QStringLiteral("Numer"),
                      QStringLiteral("Z kierunku post."), QStringLiteral("W kierunku post."), QStringLiteral("Odj. plan."),
                      QStringLiteral("+/-"), QStringLiteral("Odj. rzecz."), QString::fromUtf8("Stacja początkowa"),
                      QString::fromUtf8("Stacja końcowa"), QString::fromUtf8("Przewoźnik")},
                     tabWykaz);
    sgWykaz->viewport()->installEventFilter(this);
    w->addWidget(sgWykaz, 1);
    pnlZapisano = new QLabel(QStringLiteral("Zapisano"), sgWykaz);
    pnlZapisano->setObjectName(QStringLiteral("pnlZapisano"));
    pnlZapisano->setAlignment(Qt::AlignCenter);
    pnlZapisano->setStyleSheet(QStringLiteral("background: white; border: 1px solid black; font-weight: bold;"));
    pnlZapisano->resize(160, 40);
    pnlZapisano->hide();
    sbDodajGodz = new QPushButton(QString::fromUtf8("Dodaj godziny odjazdu i przyjazdu wskazanego pociągu"));
    sbDodajGodz->setObjectName(QStringLiteral("sbDodajGodz"));
    sbDodajGodz->setFont(pogrubiona);
    w->addWidget(sbDodajGodz);
    lblLPoc = new QLabel;
    lblLPoc->setObjectName(QStringLiteral("lblLPoc"));
    w->addWidget(lblLPoc);
    pgcSWDR->addTab(tabWykaz, QString::fromUtf8("Wykaz pociągów"));

    // ---- "Opis pociągu" ----
    auto* tabOpis = new QWidget;
    tabOpis->setObjectName(QStringLiteral("tabOpisPoc"));
    auto* lo = new QFormLayout(tabOpis);
    const auto edit = [&lo](QLineEdit*& e, const char* Nazwa, const char* Podpis) {
        e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(Nazwa));
        e->setReadOnly(true);
        lo->addRow(QString::fromUtf8(Podpis), e);
    };
    edit(edtNumer, "edtNumer", "Numer pociągu");
    edit(edtNazwa, "edtNazwa", "Nazwa pociągu");
    edit(edtRodzaj, "edtRodzaj", "Rodzaj pociągu");
    edit(edtPrzewoznik, "edtPrzewoznik", "Przewoźnik");
    edit(edtTyp, "edtTyp", "Typ pociągu");
    edit(edtStPocz, "edtStPocz", "Stacja początkowa");
    edit(edtStKonc, "edtStKonc", "Stacja końcowa");
    edit(edtRodzajRJ, "edtRodzajRJ", "Rodzaj Rozkładu Jazdy");
    const auto memo = [&lo](QPlainTextEdit*& m, const char* Nazwa, const char* Podpis) {
        m = new QPlainTextEdit;
        m->setObjectName(QString::fromLatin1(Nazwa));
        m->setReadOnly(true);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        lo->addRow(QString::fromUtf8(Podpis), m);
    };
    memo(memInfoDod, "memInfoDod", "Informacje dodatkowe");
    memo(memLadunek, "memLadunek", "Ładunek");
    memo(memUwagi, "memUwagi", "Uwagi eksploatacyjne");
    auto* znaczniki = new QHBoxLayout;
    chkSkrajnia = new QCheckBox(QStringLiteral("Przekroczona skrajnia"));
    chkTWR = new QCheckBox(QStringLiteral("TWR"));
    chkTN = new QCheckBox(QStringLiteral("TN"));
    for (QCheckBox* c : {chkSkrajnia, chkTWR, chkTN}) znaczniki->addWidget(c);
    lo->addRow(znaczniki);
    pgcSWDR->addTab(tabOpis, QString::fromUtf8("Opis pociągu"));

    // ---- "Trasa pociągu" ----
    auto* tabTrasa = new QWidget;
    tabTrasa->setObjectName(QStringLiteral("tabTrasaPoc"));
    auto* lt = new QVBoxLayout(tabTrasa);
    auto* opis = new QHBoxLayout;
    lblTrasaOpisPoc = new QLabel;
    lblTrasaOpisRel = new QLabel;
    opis->addWidget(lblTrasaOpisPoc);
    opis->addWidget(lblTrasaOpisRel);
    opis->addStretch();
    lt->addLayout(opis);
    sgTrasa = Siatka("sgTrasa",
                     {QStringLiteral("Lp"), QStringLiteral("Stacja"), QStringLiteral("Przyjazd pl."), QStringLiteral("Godz."),
                      QStringLiteral("Przyjazd rz."), QStringLiteral("Godz."), QStringLiteral("+/-"),
                      QString::fromUtf8("Postój zam."), QStringLiteral("Odjazd pl."), QStringLiteral("Godz."),
                      QStringLiteral("Odjazd rz."), QStringLiteral("Godz."), QStringLiteral("+/-"), QStringLiteral("Rodzaj"),
                      QStringLiteral("Nr linii")},
                     tabTrasa);
    lt->addWidget(sgTrasa, 1);
    pgcSWDR->addTab(tabTrasa, QString::fromUtf8("Trasa pociągu"));

    // ---- The user's actions ----
    connect(cbStacja, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!FWypelnia) F.cbStacjaChange(i);
    });
    for (QRadioButton* r : {rbPotwWszystkie, rbPotwPotwierdz, rbPotwNiePotwierdz, rbPocWszystkie, rbPocUruchKoncz,
                            rbPocUruch, rbPocKoncz, rbPocKurs}) {
        connect(r, &QRadioButton::clicked, this, [this] { Filtr(); });
    }
    connect(chkDaty, &QCheckBox::clicked, this, [this] { Filtr(); });
    connect(edtNumerFiltr, &QLineEdit::textEdited, this,
            [this](const QString& t) { F.edtNumerFiltr = t.toStdString(); });
    connect(edtNumerFiltr, &QLineEdit::returnPressed, this, [this] { F.edtNumerFiltrEnter(); });
    connect(sbNumerFiltr, &QPushButton::clicked, this, [this] { F.sbNumerFiltrClick(); });
    connect(sgWykaz, &QTableWidget::currentCellChanged, this, [this](int Wiersz, int, int, int) {
        if (!FWypelnia) F.sgWykazSelectCell(Wiersz + 1);
    });
    connect(pgcSWDR, &QTabWidget::currentChanged, this, [this](int i) {
        if (!FWypelnia) F.pgcSWDRChange(i);
    });
    for (QCheckBox* c : {chkSkrajnia, chkTWR, chkTN}) connect(c, &QCheckBox::clicked, this, [this] { F.chkInfoChange(); });

    F.PodlaczWidok(this);
    Zmieniono();
    OdmalujWykaz();
    OdmalujTrase();
}

TFormSWDROkno::~TFormSWDROkno()
{
    if (F.Widok() == this) F.PodlaczWidok(nullptr);
}

bool TFormSWDROkno::WidoczneNaEkranie() const { return isVisible() && !isMinimized(); }

int32_t TFormSWDROkno::WierszeWykazuWidoczne() const
{
    const int h = sgWykaz->verticalHeader()->defaultSectionSize();
    return h > 0 ? sgWykaz->viewport()->height() / h : 0;
}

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

void TFormSWDROkno::OdmalujWykaz()
{
    FWypelnia = true;
    const auto wiersze = static_cast<int>(F.Widoczne.size());
    sgWykaz->setRowCount(wiersze);
    const QColor tlo = ToQColor(F.KolorSiatek);
    for (int r = 0; r < wiersze; ++r) {
        const TFSWDRDaneWykaz* d = F.RekordWiersza(r + 1);
        if (d == nullptr) {
            UstawWiersz(sgWykaz, r, std::vector<std::string>(15), tlo);
            continue;
        }
        const double prz = d->PrzPlan + d->OpPrz / 1440.0;
        const double odj = d->OdjPlan + d->OpOdj / 1440.0;
        const bool p = !d->BezPrzyjazdu;
        const bool o = !d->BezOdjazdu;
        const std::vector<std::string> k = {
            d->Kursuje ? "X" : "",
            d->NieKursuje ? "X" : "",
            p ? F.TekstCzasuWykazu(d->PrzPlan) : "",
            p ? TekstOdchylki(d->PrzPlan, d->OpPrz) : "",
            p ? F.TekstCzasuWykazu(prz) : "",
            d->Rodz,
            NumerPelny(d->Numer, d->Numer2),
            d->ZPosterunku,
            d->DoPosterunku,
            o ? F.TekstCzasuWykazu(d->OdjPlan) : "",
            o ? TekstOdchylki(d->OdjPlan, d->OpOdj) : "",
            o ? F.TekstCzasuWykazu(odj) : "",
            d->StacjaPocz,
            d->StacjaKonc,
            d->Przewoznik,
        };
        const bool wstega = F.WstegaRodzaj != 0 && F.IndeksWiersza(r + 1) == F.WstegaRek;
        UstawWiersz(sgWykaz, r, k, wstega ? ToQColor(KolorWstegi(F.WstegaRodzaj)) : tlo);
    }
    if (F.sgWykazRow >= 1 && F.sgWykazRow <= wiersze) {
        sgWykaz->setCurrentCell(F.sgWykazRow - 1, 0);
    } else {
        sgWykaz->setCurrentCell(-1, -1);
    }
    if (F.sgWykazTopRow >= 1 && F.sgWykazTopRow <= wiersze) {
        sgWykaz->scrollToItem(sgWykaz->item(F.sgWykazTopRow - 1, 0), QAbstractItemView::PositionAtTop);
    }
    FWypelnia = false;
}

void TFormSWDROkno::OdmalujTrase()
{
    const auto wiersze = static_cast<int>(F.Trasa.size());
    sgTrasa->setRowCount(wiersze);
    const QColor tlo = ToQColor(F.KolorSiatek);
    for (int r = 0; r < wiersze; ++r) {
        const TFSWDRDaneTrasa& t = F.Trasa[static_cast<std::size_t>(r)];
        // The first point has no arrival, the last no departure.
        const bool p = r > 0;
        const bool o = r + 1 < wiersze;
        const double prz = t.PrzPlan + t.OpPrz / 1440.0;
        const double odj = t.OdjPlan + t.OpOdj / 1440.0;
        const std::vector<std::string> k = {
            std::to_string(r + 1),
            t.Stacja,
            p ? F.TekstDatyTrasy(t.PrzPlan) : "",
            p ? TimeToHM(t.PrzPlan) : "",
            p ? F.TekstDatyTrasy(prz) : "",
            p ? TimeToHM(prz) : "",
            p ? TekstOdchylki(t.PrzPlan, t.OpPrz) : "",
            t.PostojZam,
            o ? F.TekstDatyTrasy(t.OdjPlan) : "",
            o ? TimeToHM(t.OdjPlan) : "",
            o ? F.TekstDatyTrasy(odj) : "",
            o ? TimeToHM(odj) : "",
            o ? TekstOdchylki(t.OdjPlan, t.OpOdj) : "",
            t.Rodz,
            t.NrLinii,
        };
        UstawWiersz(sgTrasa, r, k, t.Stoj ? ToQColor(0xF0CAA6) : tlo);
    }
}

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
    for (QTableWidget* s : {sgWykaz, sgTrasa}) {
        QPalette p = s->palette();
        p.setColor(QPalette::Base, ToQColor(F.KolorSiatek));
        s->setPalette(p);
    }
}

void TFormSWDROkno::Zmieniono()
{
    FWypelnia = true;
    const QString tytul = Q(F.Caption);
    if (windowTitle() != tytul) setWindowTitle(tytul);
    QStringList stacje;
    for (const std::string& s : F.cbStacjaItems) stacje << Q(s);
    QStringList obecne;
    for (int i = 0; i < cbStacja->count(); ++i) obecne << cbStacja->itemText(i);
    if (obecne != stacje) {
        cbStacja->clear();
        cbStacja->addItems(stacje);
    }
    if (cbStacja->currentIndex() != F.cbStacjaIndex) cbStacja->setCurrentIndex(F.cbStacjaIndex);
    cbStacja->setVisible(F.cbStacjaVisible);
    UstawTekst(edtCzasPobr, F.edtCzasPobr);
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
    // Parts of later versions of the application.
    gbUwagiWl->setVisible(F.RokWersji >= 2016);
    gbInfoDod->setVisible(F.RokWersji >= 2016);
    chkDaty->setVisible(F.RokWersji >= 2016);
    pnlZegarSWDR->setVisible(F.RokWersji >= 2013);
    chkTN->setVisible(F.RokWersji >= 2015);
    UstawTekst(pnlZegarSWDR, F.pnlZegarSWDR);
    UstawTekst(lblLPoc, F.lblLPoc);
    if (pnlZapisano->isVisible() != F.pnlZapisano) {
        pnlZapisano->move((sgWykaz->width() - pnlZapisano->width()) / 2, (sgWykaz->height() - pnlZapisano->height()) / 2);
        pnlZapisano->setVisible(F.pnlZapisano);
    }
    sbDodajGodz->setEnabled(F.sbDodajGodzEnabled);
    pgcSWDR->setTabVisible(2, F.tabTrasaPocVisible);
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
    UstawTekst(lblTrasaOpisPoc, F.lblTrasaOpisPoc);
    UstawTekst(lblTrasaOpisRel, F.lblTrasaOpisRel);
    UstawKolory();
    FWypelnia = false;
}

void TFormSWDROkno::PokazOkno(int32_t X, int32_t Y)
{
    Zmieniono();
    if (X != -1 || Y != -1) move(X, Y);
    show();
}

bool TFormSWDROkno::eventFilter(QObject* Obj, QEvent* Event)
{
    if (Obj == sgWykaz->viewport() && Event->type() == QEvent::MouseButtonPress) F.sgWykazMouseDown();
    return QWidget::eventFilter(Obj, Event);
}
