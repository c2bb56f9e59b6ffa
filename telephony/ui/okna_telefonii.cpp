#include "telephony/ui/okna_telefonii.h"

#include <exception>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/draw/canvas.h"
#include "core/draw/qt_text.h"
#include "core/messages.h"
#include "core/ui/input_box.h"
#include "crossings/panels/pmbaz.h"
#include "desks/relay/ui/pulpit_widget.h"
#include "telephony/draw/centralka_kte_rysunek.h"
#include "telephony/draw/centralka_slk_rysunek.h"

namespace {

TColor Kolor(const QColor& c) { return RGBToColor(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                                                  static_cast<uint8_t>(c.blue())); }

QColor KolorQt(TColor k) { return {GetRValue(k), GetGValue(k), GetBValue(k)}; }

// A user's action that fails queues its error box instead of leaving the
// event handler.
template <class F>
void Akcja(F&& Dzialanie) {
    try {
        Dzialanie();
    } catch (const std::exception& e) {
        QueueMsgBox("", e.what(), MB_ICONERROR);
    }
}

// The windows' font (Tahoma, 8 points), whose widths the items' captions
// fit in their 120-pixel buttons.
QFont CzcionkaOkna() { return QApplication::font(); }

}  // namespace

void InstallTelephonyWindows() {
    SLKPlatforma().Okno = [](TCentralkaSLK& C) -> std::unique_ptr<TCentralkaSLKWidok> {
        return std::make_unique<TOknoSLK>(C);
    };
    SLKPlatforma().KolorTekstuPrzyciskow = [] { return Kolor(QApplication::palette().color(QPalette::ButtonText)); };
    KTEPlatforma().Grafika = [](TCentralkaKTE& C, int32_t i, TPulpit& P) { return GrafikaPaneluKTE(C, i, P); };
    KTEPlatforma().Okno = [](TCentralkaKTE& C) -> std::unique_ptr<TCentralkaKTEWidok> {
        return std::make_unique<TOknoKTE>(C);
    };
    DGTPlatforma().Okno = [](TSimMdTelDGTBase& M) -> std::unique_ptr<TDGTWidok> {
        return std::make_unique<TOknoDGT>(M);
    };
    LTRPlatforma().Okno = [](TFormLTR& F) -> std::unique_ptr<TFormLTRWidok> { return std::make_unique<TOknoLTR>(F); };
    LTRDialogOpisu() = [](TDialogOpisuLTR& D) {
        // The dialog belongs to the active window, which may be freed while
        // the dialog is open (the simulation steps on in its message loop),
        // the dialog with it: then it is cancelled and not freed again.
        auto dialog = std::make_unique<TDialogOpisuQt>(D, QApplication::activeWindow());
        const QPointer<TDialogOpisuQt> otwarty(dialog.get());
        dialog->exec();
        if (otwarty.isNull()) {
            (void)dialog.release();
            D.OK = false;
        }
    };
    TPytaniaLTR& p = LTRPytania();
    p.Tekst = [](const std::string& Podpis, const std::string& Pytanie, const std::string& Domyslny,
                 std::string& Wynik, const std::string& Anuluj) {
        InputBoxStr(Podpis, Pytanie, Domyslny, Wynik, Anuluj, false, 160, true);
    };
    p.DwaTeksty = [](const std::string& Podpis, const std::string& Pytanie1, const std::string& Pytanie2,
                     std::string& Wynik1, std::string& Wynik2) {
        return InputBoxStr2(Podpis, Pytanie1, Pytanie2, false, 160, true, Wynik1, Wynik2, "", "");
    };
    p.PlikZapisu = [](const std::string& Filtr, int32_t& Indeks) {
        // "description|pattern|..." as Qt's filters; "*.*" is any file here.
        const QStringList czesci = Q(Filtr).split(QLatin1Char('|'));
        QStringList filtry;
        for (qsizetype i = 0; i + 1 < czesci.size(); i += 2) {
            const QString wzor = czesci[i + 1] == QStringLiteral("*.*") ? QStringLiteral("*") : czesci[i + 1];
            filtry << (czesci[i].contains(QLatin1Char('(')) ? czesci[i] : czesci[i] + " (" + wzor + ")");
        }
        QString wybrany;
        // The model asks about an existing file itself.
        const QString plik = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), QDir::currentPath(),
                                                          filtry.join(QStringLiteral(";;")), &wybrany,
                                                          QFileDialog::DontConfirmOverwrite);
        Indeks = static_cast<int32_t>(std::max<qsizetype>(filtry.indexOf(wybrany), 0));
        return S(plik);
    };
}

// ---- The switchboard window ----

TOknoSLK::TOknoSLK(TCentralkaSLK& Centralka) : QWidget(nullptr, Qt::Window), FCentralka(Centralka) {
    setWindowTitle(QStringLiteral("Łączność telefoniczna"));
    setMouseTracking(true);
    setFont(CzcionkaOkna());
    resize(800, 600);
}

void TOknoSLK::Odswiez() {
    const std::vector<TSLKPrzycisk>& p = FCentralka.Przyciski();
    while (FPrzyciski.size() < p.size()) {
        const auto tag = static_cast<int32_t>(FPrzyciski.size());
        auto* b = new QPushButton(this);
        connect(b, &QPushButton::clicked, this, [this, tag] { Akcja([&] { FCentralka.PrzyciskPaska(tag); }); });
        b->show();
        FPrzyciski.push_back(b);
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        const TObszarTel& o = p[i].Obszar;
        FPrzyciski[i]->setGeometry(o.Lewo, o.Gora, o.Szer, o.Wys);
        if (FPrzyciski[i]->text() != Q(p[i].Pokazany)) FPrzyciski[i]->setText(Q(p[i].Pokazany));
    }
    if (FCentralka.Ikona().Dane.size() != FRozmiarIkony) {
        FRozmiarIkony = FCentralka.Ikona().Dane.size();
        FIkona = ObrazSLK(FCentralka.Ikona(), true);
    }
    if (FCentralka.Logo().Dane.size() != FRozmiarLoga) {
        FRozmiarLoga = FCentralka.Logo().Dane.size();
        FLogo = ObrazSLK(FCentralka.Logo(), false);
    }
    update();
}

bool TOknoSLK::PozycjaMyszy(int32_t& X, int32_t& Y) const {
    const QPoint p = mapFromGlobal(QCursor::pos());
    X = p.x();
    Y = p.y();
    return true;
}

int32_t TOknoSLK::LiniaW(const QPoint& P) const {
    const std::vector<TSLKLacze>& l = FCentralka.Lacza();
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (l[i].Panel.Zawiera(P.x(), P.y())) return static_cast<int32_t>(i);
    }
    return -1;
}

void TOknoSLK::PokazMenuTabliczek() {
    const int32_t n = FCentralka.LiniaMenu();
    if (n < 0 || static_cast<std::size_t>(n) >= FCentralka.Lacza().size()) return;
    const std::string& tabliczka = FCentralka.Lacza()[static_cast<std::size_t>(n)].Tabliczka;
    QMenu menu(this);
    for (std::size_t k = 0; k < SLKTabliczki.size(); ++k) {
        QAction* a = menu.addAction(Q(SLKTabliczki[k]));
        a->setCheckable(true);
        a->setChecked(tabliczka == SLKTabliczki[k]);
        a->setData(static_cast<int>(k));
    }
    int wybor = -1;
    connect(&menu, &QMenu::triggered, &menu, [&wybor](QAction* a) { wybor = a->data().toInt(); });
    menu.exec(QCursor::pos());
    if (wybor >= 0) Akcja([&] { FCentralka.WybierzTabliczke(wybor); });
}

void TOknoSLK::paintEvent(QPaintEvent*) {
    TOUCanvas c(width(), height());
    RysujCentralkeSLK(c, FCentralka, Kolor(palette().color(QPalette::Window)), FIkona, FLogo);
    QPainter p(this);
    p.drawImage(0, 0, c.Image());
}

void TOknoSLK::resizeEvent(QResizeEvent*) {
    Akcja([&] { FCentralka.ZmienRozmiar(width(), height()); });
}

void TOknoSLK::mousePressEvent(QMouseEvent* Event) {
    FWcisnieta = LiniaW(Event->position().toPoint());
}

void TOknoSLK::mouseReleaseEvent(QMouseEvent* Event) {
    const int32_t n = LiniaW(Event->position().toPoint());
    const bool ten = n >= 0 && n == FWcisnieta;
    FWcisnieta = -1;
    if (!ten) return;
    if (Event->button() == Qt::LeftButton) Akcja([&] { FCentralka.PrzyciskLacza(n); });
    if (Event->button() == Qt::RightButton) Akcja([&] { FCentralka.MenuTabliczek(n, true); });
}

// ---- The desk switchboard's window ----

TOknoKTE::TOknoKTE(TCentralkaKTE& Centralka) : QWidget(nullptr, Qt::Window), FCentralka(Centralka) {
    setWindowTitle(QStringLiteral("KTE"));
    setGeometry(100, 100, TCentralkaKTE::Szerokosc, 536);
}

void TOknoKTE::Zbudowano() {
    for (int32_t i = 0; i < 3; ++i) {
        TPulpit* p = FCentralka.Panel(i);
        auto* obraz = p != nullptr ? dynamic_cast<TPulpitObraz*>(&p->Grafika()) : nullptr;
        if (obraz == nullptr) continue;
        auto* w = new TPulpitWidget(*p, *obraz, this);
        w->move(FCentralka.OpisPanelu(i).Lewo, 0);
        w->show();
        FPanele.push_back(w);
    }
    ZmianaFormy(FCentralka.Waski());
}

void TOknoKTE::ZmianaFormy(bool Waski) {
    if (FPanele.size() == 3) {
        FPanele[0]->setVisible(!Waski);
        FPanele[2]->setVisible(!Waski);
        FPanele[1]->move(Waski ? 0 : FCentralka.OpisPanelu(0).Szer, 0);
    }
    const int32_t w = Waski ? TCentralkaKTE::SzerokoscWaska : TCentralkaKTE::Szerokosc;
    setMinimumWidth(w);
    resize(w, height());
}

// ---- The touch-screen telephone's form ----

TOknoDGT::TOknoDGT(TSimMdTelDGTBase& Modul) : QWidget(nullptr, Qt::Window), FModul(Modul) {
    setObjectName(QStringLiteral("Form"));
    setWindowTitle(QStringLiteral("DGT"));
    setMouseTracking(true);
    resize(1024, 768);
    FModul.Forms.push_back(this);
}

TOknoDGT::~TOknoDGT() { std::erase(FModul.Forms, static_cast<QWidget*>(this)); }

void TOknoDGT::Odswiez(bool Pelne) {
    auto* m = dynamic_cast<TSimMdTelDGTE*>(&FModul);
    if (m == nullptr) return;
    if (Pelne || FBufor.Width() != width() || FBufor.Height() != height()) {
        FBufor.SetSize(std::max(width(), 1), std::max(height(), 1));
        Pelne = true;
        for (TDGTButton* k : m->Buttons()) k->Dirty = true;
    }
    RysujDGTE(FBufor, *m, Pelne, FPamiec);
    update();
}

void TOknoDGT::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, FBufor.Image());
}

void TOknoDGT::resizeEvent(QResizeEvent*) {
    Akcja([&] { FModul.Refresh(true); });
}

void TOknoDGT::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint p = Event->position().toPoint();
    setCursor(FModul.KeyAt(p.x(), p.y()) != nullptr ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TOknoDGT::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    const QPoint p = Event->position().toPoint();
    if (TDGTButton* k = FModul.KeyAt(p.x(), p.y())) Akcja([&] { FModul.KeyPressed(*k); });
}

// ---- The communications window ----

TOknoLTR::TOknoLTR(TFormLTR& Forma) : QWidget(nullptr, Qt::Window), FForma(Forma) {
    setWindowTitle(Q(TFormLTR::Podpis));
    setFont(CzcionkaOkna());
    gbTel = new QGroupBox(QStringLiteral("Telefoniczna łączność ruchowa"), this);
    pnlTelCentralka = new QWidget(gbTel);
    auto* dok = new QVBoxLayout(pnlTelCentralka);
    dok->setContentsMargins(0, 0, 0, 0);
    pnlTelRozmowa = new QWidget(gbTel);
    memTelRozmowa = new QTextEdit(pnlTelRozmowa);
    pnlTelDol = new QWidget(pnlTelRozmowa);
    pnlTelPola = new QWidget(pnlTelDol);
    (new QLabel(QStringLiteral("numer:"), pnlTelPola))->move(0, 18);
    cbTelNumer = new QComboBox(pnlTelPola);
    cbTelNumer->setEditable(true);
    cbTelNumer->setInsertPolicy(QComboBox::NoInsert);
    cbTelOpis = new QComboBox(pnlTelPola);
    lblTelGodz = new QLabel(QStringLiteral("godz.:"), pnlTelPola);
    edtTelGodz = new QLineEdit(pnlTelPola);
    (new QLabel(QStringLiteral("z powodu"), pnlTelPola))->move(0, 49);
    edtTelPowod = new QLineEdit(pnlTelPola);
    lblTelTor = new QLabel(QStringLiteral("tor:"), pnlTelPola);
    edtTelTor = new QLineEdit(pnlTelPola);
    pnlTelPrzyc = new QWidget(pnlTelDol);

    gbRT = new QGroupBox(QStringLiteral("Radiołączność pociągowa"), this);
    gbRT->hide();
    pnlRTRozmowa = new QWidget(gbRT);
    memRTRozmowa = new QTextEdit(pnlRTRozmowa);
    pnlRTDol = new QWidget(pnlRTRozmowa);
    pnlRTManipulator = new QWidget(pnlRTDol);
    auto* dokRT = new QVBoxLayout(pnlRTManipulator);
    dokRT->setContentsMargins(0, 0, 0, 0);
    pnlRTPrzyc = new QWidget(pnlRTDol);
    (new QLabel(QStringLiteral("numer:"), pnlRTPrzyc))->move(0, 5);
    cbRTNumer = new QComboBox(pnlRTPrzyc);
    cbRTNumer->setEditable(true);
    cbRTNumer->setInsertPolicy(QComboBox::NoInsert);

    for (QTextEdit* log : {memTelRozmowa, memRTRozmowa}) {
        log->setReadOnly(true);
        log->setAcceptRichText(false);
        log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // A log scrolled to its end stays there when its text grows or is
        // laid out anew (lines said while its page was hidden, a narrower
        // window); one the user scrolled back stays where it is.
        QScrollBar* s = log->verticalScrollBar();
        auto naKoncu = std::make_shared<bool>(true);
        connect(s, &QScrollBar::rangeChanged, this, [s, naKoncu](int, int Max) {
            if (*naKoncu) s->setValue(Max);
        });
        connect(s, &QScrollBar::valueChanged, this, [s, naKoncu](int Wartosc) { *naKoncu = Wartosc >= s->maximum(); });
    }
    for (const TPrzyciskLTR& p : FForma.Przyciski()) {
        auto* b = new QPushButton(Q(p.Podpis), p.Tag < 100 ? pnlTelPrzyc : pnlRTPrzyc);
        const int32_t tag = p.Tag;
        connect(b, &QPushButton::clicked, this, [this, tag] { Akcja([&] { FForma.sPrzycisk(tag); }); });
        Przyciski.emplace_back(tag, b);
    }

    connect(cbTelNumer->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Akcja([&] { FForma.cbTelNumerEdycja(S(t)); }); });
    connect(cbTelNumer, &QComboBox::activated, this, [this](int i) {
        Akcja([&] {
            FForma.cbTelNumerKlik();
            FForma.cbTelNumerEdycja(S(cbTelNumer->itemText(i)));
        });
    });
    connect(cbTelOpis, &QComboBox::activated, this, [this](int i) { Akcja([&] { FForma.cbTelOpisWybor(i); }); });
    connect(edtTelGodz, &QLineEdit::textEdited, this,
            [this](const QString& t) { Akcja([&] { FForma.edtTelGodzEdycja(S(t)); }); });
    connect(edtTelPowod, &QLineEdit::textEdited, this,
            [this](const QString& t) { Akcja([&] { FForma.edtTelPowodEdycja(S(t)); }); });
    connect(edtTelTor, &QLineEdit::textEdited, this,
            [this](const QString& t) { Akcja([&] { FForma.edtTelTorEdycja(S(t)); }); });
    connect(cbRTNumer->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Akcja([&] { FForma.cbRTNumerEdycja(S(t)); }); });
    connect(cbRTNumer, &QComboBox::activated, this, [this](int i) {
        Akcja([&] {
            FForma.cbRTNumerKlik();
            FForma.cbRTNumerEdycja(S(cbRTNumer->itemText(i)));
        });
    });
    for (QObject* o : std::initializer_list<QObject*>{cbTelNumer->lineEdit(), cbTelOpis, edtTelGodz, edtTelPowod,
                                                      edtTelTor, cbRTNumer->lineEdit()})
        o->installEventFilter(this);

    resize(800, 600);
    Odswiez();
    ZmienionoLog(false);
    ZmienionoLog(true);
}

TOknoLTR::~TOknoLTR() {
    // The fields' last focus changes come while the model is going.
    for (QObject* o : std::initializer_list<QObject*>{cbTelNumer->lineEdit(), cbTelOpis, edtTelGodz, edtTelPowod,
                                                      edtTelTor, cbRTNumer->lineEdit()})
        o->removeEventFilter(this);
    // The docked faces belong to their modules.
    for (QWidget* w : {FTwarz.data(), FRadio.data()}) {
        if (w == nullptr) continue;
        w->hide();
        w->setParent(nullptr);
    }
}

bool TOknoLTR::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    const QEvent::Type t = Zdarzenie->type();
    Akcja([&] {
        if (Obiekt == cbTelNumer->lineEdit()) {
            if (t == QEvent::KeyPress) FForma.cbTelNumerKlawisz();
            if (t == QEvent::ContextMenu) FForma.cbTelNumerMenu();
            if (t == QEvent::FocusIn) FForma.UstawFokus(TPoleLTR::TelNumer, true);
            if (t == QEvent::FocusOut) FForma.cbTelNumerWyjscie();
        } else if (Obiekt == cbTelOpis) {
            if (t == QEvent::FocusIn || t == QEvent::FocusOut)
                FForma.UstawFokus(TPoleLTR::TelOpis, t == QEvent::FocusIn);
        } else if (Obiekt == edtTelGodz) {
            if (t == QEvent::MouseButtonDblClick) FForma.edtTelGodzPodwojnyKlik();
            if (t == QEvent::FocusIn || t == QEvent::FocusOut)
                FForma.UstawFokus(TPoleLTR::TelGodz, t == QEvent::FocusIn);
        } else if (Obiekt == edtTelPowod) {
            if (t == QEvent::FocusIn || t == QEvent::FocusOut)
                FForma.UstawFokus(TPoleLTR::TelPowod, t == QEvent::FocusIn);
        } else if (Obiekt == edtTelTor) {
            if (t == QEvent::FocusIn) FForma.UstawFokus(TPoleLTR::TelTor, true);
            if (t == QEvent::FocusOut) FForma.edtTelTorWyjscie();
        } else if (Obiekt == cbRTNumer->lineEdit()) {
            if (t == QEvent::KeyPress) FForma.cbRTNumerKlawisz();
            if (t == QEvent::FocusIn || t == QEvent::FocusOut)
                FForma.UstawFokus(TPoleLTR::RTNumer, t == QEvent::FocusIn);
        }
    });
    // The double click on the time field is the model's alone.
    if (Obiekt == edtTelGodz && t == QEvent::MouseButtonDblClick) return true;
    return QWidget::eventFilter(Obiekt, Zdarzenie);
}

namespace {

void Kombi(QComboBox* Pole, const TPoleKombi& Model) {
    const QSignalBlocker blokada(Pole);
    QStringList pozycje;
    for (const std::string& p : Model.Pozycje) pozycje << Q(p);
    QStringList teraz;
    for (int i = 0; i < Pole->count(); ++i) teraz << Pole->itemText(i);
    if (teraz != pozycje) {
        Pole->clear();
        Pole->addItems(pozycje);
    }
    if (Pole->isEditable()) {
        if (Pole->currentText() != Q(Model.Tekst)) Pole->setEditText(Q(Model.Tekst));
    } else if (Pole->currentIndex() != Model.Indeks) {
        Pole->setCurrentIndex(Model.Indeks);
    }
}

void Edycja(QLineEdit* Pole, const std::string& Tekst) {
    const QSignalBlocker blokada(Pole);
    if (Pole->text() != Q(Tekst)) Pole->setText(Q(Tekst));
}

}  // namespace

void TOknoLTR::Odswiez() {
    Kombi(cbTelNumer, FForma.cbTelNumer);
    Kombi(cbTelOpis, FForma.cbTelOpis);
    Edycja(edtTelGodz, FForma.edtTelGodz.Tekst);
    Edycja(edtTelPowod, FForma.edtTelPowod.Tekst);
    Edycja(edtTelTor, FForma.edtTelTor.Tekst);
    Kombi(cbRTNumer, FForma.cbRTNumer);
    for (const auto& [tag, b] : Przyciski) {
        const QString podpis = Q(FForma.PodpisPrzycisku(tag));
        if (b->text() != podpis) b->setText(podpis);
    }
    if (gbRT->isHidden() && FForma.RadioWidoczne()) {
        gbRT->show();
        DokujRadio();
        Rozmiesc();
    }
}

void TOknoLTR::DodajDoLogu(QTextEdit* Log, const TLiniaLogu& Linia, bool NowyAkapit) {
    QTextCursor k(Log->document());
    k.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(Linia.Kolor == 0 ? Log->palette().color(QPalette::Text) : KolorQt(Linia.Kolor));
    if (NowyAkapit) k.insertBlock(QTextBlockFormat(), f);
    if (!Linia.Prefiks.empty()) {
        QTextCharFormat g = f;
        g.setFontWeight(QFont::Bold);
        k.insertText(Q(Linia.Prefiks), g);
    }
    k.insertText(Q(Linia.Tekst), f);
}

void TOknoLTR::DodanoLinie(bool Radio, const TLiniaLogu& Linia) {
    QTextEdit* log = Radio ? memRTRozmowa : memTelRozmowa;
    // The window's log mirrors the model's: its first line takes the
    // document's first paragraph.
    DodajDoLogu(log, Linia, FForma.Log(Radio).size() > 1);
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
}

void TOknoLTR::ZmienionoLog(bool Radio) {
    QTextEdit* log = Radio ? memRTRozmowa : memTelRozmowa;
    log->clear();
    bool dalsza = false;
    for (const TLiniaLogu& l : FForma.Log(Radio)) {
        DodajDoLogu(log, l, dalsza);
        dalsza = true;
    }
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
}

void TOknoLTR::Zadokowano() {
    QWidget* twarz = nullptr;
    if (auto* slk = dynamic_cast<TCentralkaSLK*>(FForma.Centralka())) twarz = dynamic_cast<QWidget*>(slk->Okno());
    if (auto* kte = dynamic_cast<TCentralkaKTE*>(FForma.Centralka())) twarz = dynamic_cast<QWidget*>(kte->Okno());
    if (auto* tel = dynamic_cast<TCentralkaITel*>(FForma.Centralka())) {
        const std::vector<QWidget*>& formy = tel->Tel().AsSimModule().Forms;
        if (!formy.empty()) twarz = formy.front();
    }
    if (twarz == nullptr) return;
    FTwarz = twarz;
    twarz->setParent(pnlTelCentralka, Qt::Widget);
    pnlTelCentralka->layout()->addWidget(twarz);
    twarz->show();
    Rozmiesc();
}

void TOknoLTR::DokujRadio() {
    TPMBaz* radio = FForma.Radio();
    auto* okno = radio != nullptr ? dynamic_cast<QWidget*>(radio->Okno()) : nullptr;
    if (okno == nullptr || FRadio) return;
    FRadio = okno;
    okno->setParent(pnlRTManipulator, Qt::Widget);
    pnlRTManipulator->layout()->addWidget(okno);
    okno->show();
}

void TOknoLTR::resizeEvent(QResizeEvent*) { Rozmiesc(); }

void TOknoLTR::Rozmiesc() {
    const TUkladLTR u = FForma.FormResize(width(), height());
    gbTel->setGeometry(8, 4, std::max(u.TelSzer, 0), std::max(u.TelWys, 0));
    gbRT->setGeometry(u.RTLewo, 4, std::max(u.RTSzer, 0), std::max(u.RTWys, 0));
    const QRect k = gbTel->contentsRect();
    const int32_t a = std::clamp(u.SzerKolumny, 0, std::max(k.width(), 0));
    pnlTelRozmowa->setGeometry(k.right() + 1 - a, k.top(), a, k.height());
    pnlTelCentralka->setGeometry(k.left(), k.top(), k.width() - a, k.height());
    UlozKolumne(pnlTelRozmowa, memTelRozmowa, pnlTelDol);
    pnlTelPola->setGeometry(6, 6, pnlTelDol->width() - 12, 78);
    UlozPola();
    pnlTelPrzyc->setGeometry(6, 91, pnlTelDol->width() - 12, 270);
    UlozPrzyciski(pnlTelPrzyc, false);

    pnlRTRozmowa->setGeometry(gbRT->contentsRect());
    // The sets change their scale with the panel's width; the panel grows
    // to hold them.
    Akcja([&] { FForma.pnlRTDolResize(pnlRTRozmowa->width()); });
    int32_t wysRadia = 110;
    if (TPMBaz* radio = FForma.Radio()) {
        int32_t w = 0;
        int32_t h = 0;
        radio->ObliczRozmiar(1, w, h);
        wysRadia = std::max(wysRadia, h);
    }
    UlozKolumne(pnlRTRozmowa, memRTRozmowa, pnlRTDol, 257 + wysRadia);
    pnlRTManipulator->setGeometry(0, 0, pnlRTDol->width(), wysRadia);
    pnlRTPrzyc->setGeometry(6, wysRadia + 8, pnlRTDol->width() - 12, 243);
    cbRTNumer->setGeometry(47, 2, pnlRTPrzyc->width() / 2 - 47 - 2, 23);
    UlozPrzyciski(pnlRTPrzyc, true);
}

void TOknoLTR::UlozKolumne(QWidget* Panel, QTextEdit* Log, QWidget* Dol, int32_t Wys) {
    Dol->setGeometry(0, Panel->height() - Wys, Panel->width(), Wys);
    Log->setGeometry(6, 0, std::max(Panel->width() - 12, 0), std::max(Panel->height() - Dol->height() - 6, 0));
}

void TOknoLTR::UlozPola() {
    const TUkladPolLTR u = TFormLTR::UkladPol(pnlTelPola->width());
    cbTelNumer->setGeometry(56, 15, std::max(u.NumerSzer, 0), 23);
    cbTelOpis->setGeometry(u.OpisLewo, 15, std::max(u.OpisSzer, 0), 23);
    lblTelGodz->move(u.EtykietyLewo, 18);
    lblTelTor->move(u.EtykietyLewo, 49);
    edtTelGodz->setGeometry(u.EdycjeLewo, 15, 42, 23);
    edtTelTor->setGeometry(u.EdycjeLewo, 46, 42, 23);
    edtTelPowod->setGeometry(56, 46, std::max(u.PowodSzer, 0), 23);
}

void TOknoLTR::UlozPrzyciski(QWidget* Panel, bool Radio) {
    const int32_t B = Panel->width();
    for (const auto& [tag, b] : Przyciski) {
        if ((tag >= 100) != Radio) continue;
        const TKolumnaPrzycisku k = KolumnaPrzycisku(tag, B);
        const int32_t wiersz = Radio ? (tag - 101) / 2 : (tag - 1) / 2;
        b->setGeometry(k.Lewo, wiersz * 27, k.Szer, 27);
    }
}

// ---- The train-description dialog ----

TDialogOpisuQt::TDialogOpisuQt(TDialogOpisuLTR& Dialog, QWidget* Parent)
    : QDialog(Parent, Qt::Tool), FDialog(Dialog) {
    setWindowTitle(QStringLiteral("Wprowadź opis"));
    setFont(CzcionkaOkna());
    setFixedSize(177, 169);
    (new QLabel(QStringLiteral("opis pociągu:"), this))->move(8, 8);
    Edycja = new QLineEdit(this);
    Edycja->setGeometry(8, 24, 161, 21);
    (new QLabel(QStringLiteral("wcześniej używane:"), this))->move(8, 56);
    Usun = new QPushButton(QStringLiteral("Usuń"), this);
    Usun->setGeometry(126, 53, 43, 19);
    Lista = new QListWidget(this);
    Lista->setGeometry(8, 72, 161, 57);
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setGeometry(16, 136, 73, 25);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    Anuluj->setGeometry(89, 136, 73, 25);
    Edycja->setText(Q(FDialog.Edycja));
    Pokaz();
    connect(Edycja, &QLineEdit::textEdited, this, [this](const QString& t) { FDialog.Edycja = S(t); });
    connect(Edycja, &QLineEdit::returnPressed, this, [this] {
        FDialog.OK = true;
        accept();
    });
    connect(OK, &QPushButton::clicked, this, [this] {
        FDialog.OK = true;
        accept();
    });
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(Usun, &QPushButton::clicked, this, [this] {
        FDialog.Usun();
        Pokaz();
    });
    connect(Lista, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        FDialog.Klik(Lista->row(i));
        Edycja->setText(Q(FDialog.Edycja));
    });
}

void TDialogOpisuQt::Pokaz() {
    Lista->clear();
    for (const std::string& o : FDialog.Lista) Lista->addItem(Q(o));
    if (FDialog.Wybrany >= 0) Lista->setCurrentRow(FDialog.Wybrany);
}
