// The main window's start panel, the work window with its main menu and tab
// host, and the platform services of the start, the menu and the update
// check (dialogues, the about box, the download requests).

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include "core/draw/canvas.h"
#include "core/ui/input_box.h"
#include "core/draw/qt_text.h"
#include "core/ui/scaling.h"
#include "shell/ui/about_box.h"
#include "shell/ui/frm_main.h"
#include "shell/ui/http_client.h"
#include "shell/window_layout.h"

namespace {

// "opis|wzór|opis|wzór" as the file dialogues' filter "opis (wzór);;...".
QString Filtr(const std::string& Filtr) {
    // The text is read in pairs, so a last piece without a partner is dropped. For example
    // "Tekst|*.txt|Inne|*.*" becomes "Tekst (*.txt);;Inne (*)".
    const QStringList czesci = Q(Filtr).split(QLatin1Char('|'));
    QStringList filtry;
    for (int i = 0; i + 1 < czesci.size(); i += 2) {
        // In Qt's wildcard matching "*.*" needs a dot in the name, so it is turned into "*", which
        // also takes names without an extension.
        const QString wzor = czesci[i + 1] == QLatin1String("*.*") ? QStringLiteral("*") : czesci[i + 1];
        filtry << czesci[i] + QStringLiteral(" (") + wzor + QStringLiteral(")");
    }
    return filtry.join(QStringLiteral(";;"));
}

// The panel's picture: a line over the plain with a station sign.
QPixmap ObrazPanelu() {
    QPixmap p(580, 147);
    p.fill(QColor(40, 70, 110));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.fillRect(0, 110, 580, 37, QColor(70, 110, 60));
    g.setPen(QPen(QColor(180, 180, 180), 3));
    g.drawLine(0, 124, 580, 124);
    g.drawLine(0, 134, 580, 134);
    g.setPen(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(34);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 20, 580, 60), Qt::AlignCenter, QStringLiteral("ORVA-KT"));
    return p;
}

}  // namespace

void TfrmMain::UtworzPanelStartowy() {
    pnlSymPKonfig = new QWidget(this);
    pnlSymPKonfig->setGeometry(0, 0, 580, 372);
    imgPKonfig = new QLabel(pnlSymPKonfig);
    imgPKonfig->setGeometry(0, 0, 580, 147);
    imgPKonfig->setPixmap(ObrazPanelu());
    lblPKonfigPost = EtykietaOkna(pnlSymPKonfig, "wybór posterunku:", 8, 152, 278, 16);
    lbPKonfigPost = new QListWidget(pnlSymPKonfig);
    lbPKonfigPost->setGeometry(8, 170, 278, 80);
    lblPKonfigRJ = EtykietaOkna(pnlSymPKonfig, "wybór rozkładu jazdy:", 294, 152, 278, 16);
    lbPKonfigRJ = new QListWidget(pnlSymPKonfig);
    lbPKonfigRJ->setGeometry(294, 170, 278, 80);
    for (int i = 0; i < 3; ++i) {
        lblPKonfigPostOpis[i] = EtykietaOkna(pnlSymPKonfig, "", 8, 252 + 14 * i, 278, 14);
        lblPKonfigRJOpis[i] = EtykietaOkna(pnlSymPKonfig, "", 294, 252 + 14 * i, 278, 14);
        lblPKonfigPostOpis[i]->hide();
        lblPKonfigRJOpis[i]->hide();
    }
    lblPKonfigStartOd = EtykietaOkna(pnlSymPKonfig, "rozpoczęcie od:", 8, 300, 100, 22);
    cbPKonfigStartOd = new QComboBox(pnlSymPKonfig);
    cbPKonfigStartOd->setGeometry(108, 300, 110, 22);
    lblPKonfigData = EtykietaOkna(pnlSymPKonfig, "data:", 226, 300, 36, 22);
    edtPKonfigData = new QLineEdit(pnlSymPKonfig);
    edtPKonfigData->setGeometry(262, 300, 90, 22);
    lblPKonfigDyzurny = EtykietaOkna(pnlSymPKonfig, "dyżur obejmuje:", 360, 300, 96, 22);
    edtPKonfigDyzurny = new QLineEdit(pnlSymPKonfig);
    edtPKonfigDyzurny->setGeometry(456, 300, 116, 22);
    lblPKonfigLicencja = EtykietaOkna(pnlSymPKonfig, "Klikając \"Uruchom\" akceptujesz", 8, 340, 190, 22);
    // Shrinks the label from its 190 pixels to its text, because the link's left edge is taken
    // from this width: a text 150 wide puts the link at 8 + 150 + 4 = 162.
    lblPKonfigLicencja->adjustSize();
    // The link follows the sentence after a space.
    lblPKonfigLicencjaLink =
        EtykietaOkna(pnlSymPKonfig, "licencję", 8 + lblPKonfigLicencja->width() + 4, 340, 60, lblPKonfigLicencja->height());
    lblPKonfigLicencjaLink->adjustSize();
    QFont podkreslona = lblPKonfigLicencjaLink->font();
    podkreslona.setUnderline(true);
    lblPKonfigLicencjaLink->setFont(podkreslona);
    lblPKonfigLicencjaLink->setCursor(Qt::PointingHandCursor);
    lblPKonfigLicencjaLink->installEventFilter(this);
    btnPKonfigStart = new QPushButton(QStringLiteral("Uruchom"), pnlSymPKonfig);
    btnPKonfigStart->setGeometry(396, 338, 84, 26);
    btnPKonfigAnuluj = new QPushButton(QStringLiteral("Anuluj"), pnlSymPKonfig);
    btnPKonfigAnuluj->setGeometry(488, 338, 84, 26);
    pnlSymPKonfig->hide();

    // The user's choices go to the catalogue, whose handlers fill the rest.
    connect(lbPKonfigPost, &QListWidget::currentRowChanged, this, [this](int Wiersz) {
        // The catalogue may be absent, and then the choice is ignored. The row is stored before
        // PostZmiana runs, so that the handler finds the new choice; it is -1 when no row is
        // current.
        if (TPKonfig* k = FLogika->FPKonfig.get()) {
            k->Kontrolki().Posterunki.Indeks = Wiersz;
            Akcja([&] { k->PostZmiana(); });
        }
    });
    connect(lbPKonfigRJ, &QListWidget::currentRowChanged, this, [this](int Wiersz) {
        if (TPKonfig* k = FLogika->FPKonfig.get()) {
            k->Kontrolki().Rozklady.Indeks = Wiersz;
            Akcja([&] { k->RJZmiana(); });
        }
    });
    // QComboBox emits activated only for a choice by the user, so the refill in
    // OdswiezPanelStartowy does not come back here.
    connect(cbPKonfigStartOd, &QComboBox::activated, this, [this](int Indeks) {
        if (TPKonfig* k = FLogika->FPKonfig.get()) {
            k->Kontrolki().StartOd.Indeks = Indeks;
            Akcja([&] { k->StartOdZmiana(); });
        }
    });
    connect(edtPKonfigData, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (TPKonfig* k = FLogika->FPKonfig.get()) k->Kontrolki().Data = S(t);
    });
    connect(edtPKonfigDyzurny, &QLineEdit::textEdited, this,
            [this](const QString& t) { FLogika->Kontrolki().edtPKonfigDyzurny = S(t); });
    connect(btnPKonfigStart, &QPushButton::clicked, this, [this] { Akcja([&] { FLogika->btnPKonfigStartClick(); }); });
    connect(btnPKonfigAnuluj, &QPushButton::clicked, this, [this] { Akcja([&] { FLogika->btnPKonfigAnulujClick(); }); });
}

namespace {

void UstawListe(QListWidget* Lista, const TListaPKonfig& Stan) {
    // clear and setCurrentRow would emit currentRowChanged, whose slot writes the index back and
    // runs PostZmiana or RJZmiana; with the signals blocked, a refresh cannot start those handlers
    // again.
    const QSignalBlocker cisza(Lista);
    QStringList pozycje;
    for (const std::string& p : Stan.Pozycje) pozycje << Q(p);
    QStringList obecne;
    for (int i = 0; i < Lista->count(); ++i) obecne << Lista->item(i)->text();
    if (obecne != pozycje) {
        Lista->clear();
        Lista->addItems(pozycje);
    }
    Lista->setCurrentRow(Stan.Indeks);
}

void UstawOpis(QLabel* Etykieta, const TOpisPKonfig& Opis) {
    Etykieta->setText(Q(Opis.Tekst));
    Etykieta->setToolTip(Opis.PokazPodpowiedz ? Q(Opis.Podpowiedz) : QString());
    Etykieta->setVisible(Opis.Widoczny);
}

}  // namespace

// Copies the logic's state into the panel's widgets, the opposite way to the slots connected in
// UtworzPanelStartowy, which must have run first, as the widgets are used unchecked.
void TfrmMain::OdswiezPanelStartowy() {
    const TKontrolkiOknaGlownego& k = FLogika->Kontrolki();
    pnlSymPKonfig->setVisible(k.pnlSymPKonfig);
    QPalette p = lblPKonfigLicencjaLink->palette();
    p.setColor(QPalette::WindowText, ToQColor(k.lblPKonfigLicencjaLinkKolor));
    lblPKonfigLicencjaLink->setPalette(p);
    // setText moves the cursor to the end, so the field is written only when it differs; while the
    // user types, state and field already agree and the cursor stays put.
    if (edtPKonfigDyzurny->text() != Q(k.edtPKonfigDyzurny)) edtPKonfigDyzurny->setText(Q(k.edtPKonfigDyzurny));
    const TPKonfig* kat = FLogika->FPKonfig.get();
    if (kat == nullptr) return;
    const TKontrolkiPKonfig& c = kat->Kontrolki();
    UstawListe(lbPKonfigPost, c.Posterunki);
    UstawListe(lbPKonfigRJ, c.Rozklady);
    for (int i = 0; i < 3; ++i) {
        UstawOpis(lblPKonfigPostOpis[i], c.OpisPost[i]);
        UstawOpis(lblPKonfigRJOpis[i], c.OpisRJ[i]);
    }
    {
        const QSignalBlocker cisza(cbPKonfigStartOd);
        cbPKonfigStartOd->clear();
        for (const std::string& s : c.StartOd.Pozycje) cbPKonfigStartOd->addItem(Q(s));
        cbPKonfigStartOd->setCurrentIndex(c.StartOd.Indeks);
    }
    if (edtPKonfigData->text() != Q(c.Data)) edtPKonfigData->setText(Q(c.Data));
}

// The width is in pixels, in the font of the first description label, so UtworzPanelStartowy must
// have run before.
int32_t TfrmMain::SzerokoscOpisu(const std::string& Tekst) const {
    return QFontMetrics(lblPKonfigPostOpis[0]->font()).horizontalAdvance(Q(Tekst));
}

// ---- The work window ----

void TfrmMain::ZbudujOknoPracy() {
    // The window is rebuilt while hidden: changing a window flag hides a Qt window anyway, and the
    // show near the end brings it back with everything in place.
    hide();
    const QScreen* ekran = screen();
    // True from 900 pixels up: a screen 1080 high gets a window of 1024 x 768, one 768 high gets
    // 900 x 668.
    const bool wysoki = ekran != nullptr && ekran->geometry().height() > 899;
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    setMinimumSize(900, 668);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(wysoki ? QSize(1024, 768) : QSize(900, 668));
    CenterOnScreen(this);

    mnuGlowne = new QMenuBar(this);
    for (const TMenuGlowne& m : FLogika->Kontrolki().Menu) {
        QMenu* menu = mnuGlowne->addMenu(Q(m.Podpis));
        for (const TPozycjaMenu& p : m.Pozycje) {
            if (p.Podpis == "-") {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(Q(p.Podpis));
            // The tag is the link back to the logic: MenuKlik sends it on and OdswiezMenu looks
            // the entry up by it. Entries with tag 0 get no click handler, and only tag 42 can be
            // ticked.
            a->setData(p.Tag);
            a->setCheckable(p.Tag == 42);
            if (p.Tag != 0) connect(a, &QAction::triggered, this, [this, a] { MenuKlik(a); });
        }
    }
    mnuGlowne->show();

    // The indicator panel along the bottom edge.
    for (QPushButton* b : {btnPodglad, btnPulpit, btnUsterki, btnTorySzl}) b->hide();
    pnlSymInd->resize(width(), 44);
    lblSymCzas->setGeometry(53, 0, 110, 44);
    QFont f = lblSymCzas->font();
    f.setPointSize(20);
    lblSymCzas->setFont(f);
    lblSymDzien->setGeometry(4, 14, 48, 16);
    tbrSymTempo->setGeometry(168, 11, 91, 22);
    lblSymTempo->setGeometry(260, 11, 32, 22);
    btnSymStop->setGeometry(293, 11, 54, 22);
    btnSym1x->setGeometry(347, 11, 54, 22);

    UtworzPrzyciskiPM();

    // Qt paints every widget double-buffered; the host paints its own
    // background beside its tabs.
    tabGlowne = new QTabWidget(this);
    ZadokujOknaSesji();
    // The second page, normally the first desk window.
    if (tabGlowne->count() > 1) tabGlowne->setCurrentIndex(1);
    // Connected only after the pages are in and the start page is chosen, so that filling the host
    // does not run ZmianaZakladki through this signal; the call at the end runs it for the final
    // page.
    connect(tabGlowne, &QTabWidget::currentChanged, this, [this] { ZmianaZakladki(); });
    tabGlowne->show();
    UlozOknoPracy();
    show();
    ZmianaZakladki();
}

void TfrmMain::UlozOknoPracy() {
    // Resize events can come before the tab host exists. The host is created after the menu bar,
    // so this test also covers mnuGlowne.
    if (tabGlowne == nullptr) return;
    const int menu = mnuGlowne->sizeHint().height();
    mnuGlowne->setGeometry(0, 0, width(), menu);
    pnlSymInd->setGeometry(0, height() - 44, width(), 44);
    tabGlowne->setGeometry(0, menu, width(), height() - menu - 44);
}

void TfrmMain::resizeEvent(QResizeEvent* Zdarzenie) {
    QWidget::resizeEvent(Zdarzenie);
    UlozOknoPracy();
}

void TfrmMain::OdswiezMenu() {
    if (mnuGlowne == nullptr) return;
    for (QAction* m : mnuGlowne->actions()) {
        if (m->menu() == nullptr) continue;
        for (QAction* a : m->menu()->actions()) {
            const TPozycjaMenu* p = FLogika->PozycjaMenu(a->data().toInt());
            if (p == nullptr || a->isSeparator()) continue;
            a->setEnabled(p->Wlaczona);
            // Qt toggles a checkable action by itself on a click, so the tick is set here again
            // from the state of the logic.
            if (a->isCheckable()) a->setChecked(p->Zaznaczona);
        }
    }
}

void TfrmMain::MenuKlik(QObject* Nadawca) {
    const auto* a = qobject_cast<QAction*>(Nadawca);
    if (a == nullptr) return;
    const int32_t tag = a->data().toInt();
    Akcja([&] { FLogika->MenuKlik(tag); });
}

bool TfrmMain::Zadokowane(const QWidget* Okno) const { return tabGlowne != nullptr && tabGlowne->indexOf(Okno) >= 0; }

// Makes Okno a page of the tab host, and does nothing unless FStartZPanelu is set and the host
// exists. A repeated call for a docked window adds no second tab but can still move it.
void TfrmMain::Zadokuj(QWidget* Okno, int32_t Pozycja) {
    if (!FLogika->FStartZPanelu || tabGlowne == nullptr || Okno == nullptr) return;
    Okno->setWindowState(Qt::WindowNoState);
    if (!Zadokowane(Okno)) tabGlowne->addTab(Okno, Okno->windowTitle());
    // The pages' stack shows only the current page; showing another would
    // lay it over that one.
    if (Okno->isHidden() && tabGlowne->currentWidget() == Okno) Okno->show();
    // A negative Pozycja leaves the page where it is, which for a new one is the end. Otherwise
    // the tab is found by its title and moved: C of A, B, C with Pozycja 1 gives A, C, B.
    if (Pozycja < 0) return;
    for (int i = 0; i < tabGlowne->count(); ++i) {
        if (tabGlowne->tabText(i) == Okno->windowTitle()) tabGlowne->tabBar()->moveTab(i, Pozycja);
    }
}

void TfrmMain::Wydokuj(QWidget* Okno, int32_t I) {
    if (Okno == nullptr) return;
    // The last page is not taken out here, so undocking never empties the tab host.
    if (FLogika->FStartZPanelu && tabGlowne != nullptr && tabGlowne->count() > 1 && Zadokowane(Okno)) {
        tabGlowne->removeTab(tabGlowne->indexOf(Okno));
        // removeTab does not delete the page; without a parent it becomes a window of its own.
        // setParent also hides it, hence the show at the end.
        Okno->setParent(nullptr, Qt::Window);
        Okno->setGeometry(x() + 16 * I + 16, y() + 16 * I + 16, width() - 160, height() - 160);
        ZmianaZakladki();
    }
    if (Okno->isHidden()) Okno->show();
}

void TfrmMain::ZmianaZakladki() {
    if (tabGlowne == nullptr || !FLogika) return;
    FZakladka = S(tabGlowne->tabText(tabGlowne->currentIndex()));
    // The preview buttons of the current page's group are shown, the
    // others hidden with their auxiliary windows, which come back with them.
    std::vector<std::string> pulpit;
    for (const QWidget* w : OknaPulpitu()) pulpit.push_back(S(w->windowTitle()));
    std::vector<std::pair<std::string, std::string>> formy;
    for (std::size_t i = 0; i < FLogika->FFormy.size(); ++i) {
        // FOknaForm may be shorter than FFormy or hold an empty entry; such a form goes in with
        // its Podpis instead of a window title.
        const QWidget* w = i < FOknaForm.size() ? FOknaForm[i].get() : nullptr;
        formy.emplace_back(FLogika->FFormy[i].Nazwa, w != nullptr ? S(w->windowTitle()) : FLogika->FFormy[i].Podpis);
    }
    const std::string grupa = GrupaZakladki(FZakladka, pulpit, formy);
    for (std::size_t i = 0; i < PrzyciskiPM.size() && i < FLogika->FPrzyciskiPM.size(); ++i) {
        TPrzyciskPM& p = FLogika->FPrzyciskiPM[i];
        const bool pokaz = p.Grupa == grupa;
        // Nothing is to be done when the button is hidden and not wanted, or shown and wanted.
        // isHidden is asked rather than isVisible, which would also be false while the main window
        // itself is hidden.
        if (PrzyciskiPM[i]->isHidden() != pokaz) continue;
        PrzyciskiPM[i]->setVisible(pokaz);
        QWidget* okno = OknoPodgladu(p.Nr);
        if (okno == nullptr) continue;
        if (okno->isVisible() && !pokaz) {
            okno->close();
            // Flaga marks a window closed by this page change, so that the branch below reopens it
            // when its group returns; a window that was already closed gets no mark here.
            p.Flaga = true;
        } else if (pokaz && p.Flaga && !okno->isVisible()) {
            okno->show();
            p.Flaga = false;
        }
    }
}

// ---- Platform services of the logic ----

bool TfrmMain::ZapytajTekst(const std::string& Podpis, const std::string& Pytanie, std::string& Tekst) {
    std::string wynik;
    // A single NUL character is the default answer and stands for a cancelled question, which
    // leaves Tekst alone. An empty answer differs from it in length, so it counts as an answer and
    // empties Tekst.
    InputBoxStr(Podpis, Pytanie, Tekst, wynik, std::string(1, '\0'), false, 300, true);
    if (wynik == std::string(1, '\0')) return false;
    Tekst = wynik;
    return true;
}

int32_t TfrmMain::PytanieCzyszczenia() {
    QDialog d(this, Qt::Tool);
    d.setWindowTitle(QStringLiteral("Wyczyść okno rozmów..."));
    auto* wszystko = new QRadioButton(QStringLiteral("usuń wszystko"), &d);
    wszystko->move(8, 8);
    auto* ostatnie = new QRadioButton(QStringLiteral("zostaw ostatnie"), &d);
    ostatnie->move(8, 32);
    ostatnie->setChecked(true);
    // The edit and its label after the button's caption, uncut whatever the
    // font (at 112 and 148 where the caption fits).
    auto* liczba = new QLineEdit(QStringLiteral("10"), &d);
    // A caption 90 wide gives 102, so x stays at 112; one 130 wide gives 142. The label follows at
    // x + 36, which is the edit's 32 and a gap of 4.
    const int x = std::max(112, 8 + ostatnie->sizeHint().width() + 4);
    liczba->setGeometry(x, 31, 32, liczba->sizeHint().height());
    auto* rozmow = new QLabel(QStringLiteral("rozmów"), &d);
    rozmow->move(x + 36, 34);
    // The buttons at 28 and 100 are 72 wide, so they do not overlap.
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setGeometry(28, 64, 72, 25);
    ok->setDefault(true);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), &d);
    anuluj->setGeometry(100, 64, 72, 25);
    d.setFixedSize(std::max(200, x + 36 + rozmow->sizeHint().width() + 8), 96);
    connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, &d, &QDialog::reject);
    // Centred on the screen.
    if (const QScreen* ekran = screen()) d.move(ekran->geometry().center() - d.rect().center());
    const bool przyjete = d.exec() == QDialog::Accepted;
    return TOknoGlowne::WynikPytaniaCzyszczenia(przyjete, wszystko->isChecked(), S(liczba->text()));
}

std::string TfrmMain::PlikDoOdczytu(const std::string& Filtr, const std::string& Folder) {
    return S(QFileDialog::getOpenFileName(this, QString(), Q(Folder), ::Filtr(Filtr)));
}

std::string TfrmMain::PlikDoZapisu(const std::string& Filtr, const std::string& Folder, const std::string& Nazwa) {
    // Folder counts only when Nazwa is empty; a name is passed as it is, without the folder in
    // front.
    const QString start = Nazwa.empty() ? Q(Folder) : Q(Nazwa);
    // The overwrite question is the logic's own.
    return S(QFileDialog::getSaveFileName(this, QString(), start, ::Filtr(Filtr), nullptr,
                                          QFileDialog::DontConfirmOverwrite));
}

// The close is queued, so the caller runs on first; with this window as the context, Qt drops the
// call if the window is destroyed before it.
void TfrmMain::Zamknij() {
    // Also from the start-up, before the event loop runs.
    QTimer::singleShot(0, this, [this] { close(); });
}

void TfrmMain::PokazOProgramie(const std::string& Wersja, bool Ciemny) {
    if (!frmAbout) frmAbout = new TfrmAbout(FLogika->FKatalog, this);
    frmAbout->UstawWersje(Wersja);
    frmAbout->UstawCiemny(Ciemny);
    frmAbout->show();
}

// Returns only when the transfer has ended, yet events of the window can be handled meanwhile,
// because Pobierz runs an event loop of its own. No THttpUstawienia is passed, so the default
// limits apply.
bool TfrmMain::PobierzTekst(const std::string& Url, std::string& Tekst) { return HttpPobierzTekst(Url, Tekst); }

bool TfrmMain::PobierzPlik(const std::string& Url, const std::string& Plik) { return HttpPobierzPlik(Url, Plik); }
