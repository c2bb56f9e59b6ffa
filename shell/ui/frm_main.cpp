/*
 * Carries the main window's logic, held in FLogika, onto Qt widgets. User events and timer ticks
 * are forwarded to FLogika; its state comes back when KontrolkiZmienione copies the Kontrolki
 * record into the widgets, with signals blocked where a copied value would look like a user's
 * choice. The class also serves the logic as its platform: it makes timers and module windows,
 * draws through the free drawing functions and ends the program. The widgets must exist before
 * FLogika, and FLogika before the first KontrolkiZmienione.
 */
#include "shell/ui/frm_main.h"
#include "core/draw/qt_text.h"
#include "shell/ui/sym_uz_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include "core/draw/canvas.h"
#include "core/messages.h"
#include "core/ui/form_manager_qt.h"
#include "core/ui/scaling.h"
#include "core/ui/tlumaczenia_qt.h"
#include "crossings/draw/ssp_draw.h"
#include "desks/relay/draw/baza_pulpitu_g_rysunek.h"
#include "desks/workstation/draw/baza_g_rysunek.h"
#include "field/draw/tlbl_draw.h"
#include "field/ui/adjacent_tracks_window.h"
#include "neighbours/lines/draw/lpost_draw.h"
#include "neighbours/lines/ui/lpost_dialogs_qt.h"
#include "shell/draw/clock.h"
#include "shell/ui/user_settings_window.h"
#include "telephony/draw/kstel_rysunek.h"
#include "timetable/ui/lust_okno.h"
#include "timetable/ui/mroz_okna.h"
#include "timetable/ui/swdr_okno.h"
#include "timetable/ui/uruchpoc_okna.h"
#include "timetable/ui/wrj_okno.h"

namespace {

QPushButton* Przycisk(QWidget* Rodzic, const char* Podpis, int X, int Y, int W, int H) {
    // The captions contain Polish letters and are read as UTF-8. The button belongs to Rodzic,
    // which deletes it.
    auto* b = new QPushButton(QString::fromUtf8(Podpis), Rodzic);
    b->setGeometry(X, Y, W, H);
    return b;
}

}  // namespace

QLabel* EtykietaOkna(QWidget* Rodzic, const char* Tekst, int X, int Y, int W, int H) {
    auto* l = new QLabel(QString::fromUtf8(Tekst), Rodzic);
    l->setGeometry(X, Y, W, H);
    return l;
}

TTimerModeluQt::TTimerModeluQt() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tyknij(); });
}

void TTimerModeluQt::SetEnabled(bool Enabled) {
    // Starting a running QTimer restarts its interval, so a repeated enable would push the next
    // tick back; hence the check.
    if (Enabled && !timer_.isActive()) timer_.start();
    if (!Enabled) timer_.stop();
}

// An exception must not pass through Qt's signal delivery, so a failing step becomes a queued
// message box. The timer is not stopped by it and the next tick comes as usual.
void TTimerModeluQt::Tyknij() {
    if (!OnTimer) return;
    try {
        OnTimer();
    } catch (const std::exception& e) {
        QueueMsgBox("", e.what(), MB_ICONERROR);
    }
}

// The order matters: the logic receives this window with its controls already made, and
// KontrolkiZmienione reads FLogika.
TfrmMain::TfrmMain(QWidget* Parent) : QWidget(Parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    UtworzKontrolki();
    FLogika = std::make_unique<TOknoGlowne>(*this);
    KontrolkiZmienione();
}

TfrmMain::~TfrmMain() {
    // Pages that go with their modules change the tab; nothing is to
    // follow that any more.
    if (tabGlowne != nullptr) QObject::disconnect(tabGlowne, nullptr, this, nullptr);
    // The console window was made on FLogika's FKonsola, so it goes before the logic; the module
    // windows, too, are dropped while the logic still stands.
    FOknoKonsoli.reset();
    FOknoWRJ.reset();
    FOknoSWDR.reset();
    FOknaPST.reset();
    FLogika.reset();
}

void TfrmMain::PodlaczPSTeren(TPSTeren& Teren) {
    FOknaPST = std::make_unique<TPSTOknaEkranowe>(Teren);
}

// Besides freeing the windows, this lets PokazRejStat and PokazSymUZ build new ones for the next
// session's objects, since they create a window only when the pointer is empty.
void TfrmMain::ZwolnijOknaSesji() {
    FOknaPST.reset();
    FOknoWRJ.reset();
    FOknoSWDR.reset();
    FOknoRejStat.reset();
    FOknoSymUZ.reset();
    for (std::unique_ptr<QWidget>& w : FOknaForm) {
        if (!w) continue;
        w->hide();
        // Deletion waits for the event loop, because one of these windows may still be handling
        // the event that led here. The pointer gives up ownership first, otherwise clearing the
        // list would delete the widget a second time.
        w.release()->deleteLater();
    }
    FOknaForm.clear();
}

void TfrmMain::PodlaczRozkazy(TMRoz& Rozkazy) { UzyjOkienQt(Rozkazy); }

// The module windows take the session's names ("WRJ", "SWDR") at the
// registration, so they carry none of their own.
void TfrmMain::PodlaczWRJ(TWRJ& WRJ) {
    FOknoWRJ = std::make_unique<TWRJOkno>(WRJ);
    FOknoWRJ->setObjectName(QString());
}

void TfrmMain::PodlaczSWDR(TSWDR& SWDR) {
    FOknoSWDR = std::make_unique<TFormSWDROkno>(SWDR.Okno());
    FOknoSWDR->setObjectName(QString());
}

void TfrmMain::PodlaczUruchPoc(TUruchPoc& UruchPoc) { UzyjOkienUruchPoc(UruchPoc); }

void TfrmMain::PodlaczLUst(TLUst& LUst) { UzyjOknaLUst(LUst); }

// The panels pnlSymInd, pnlSymUKonfig and pnlCzas share the same 320 by 82 rectangle and all start
// hidden; KontrolkiZmienione shows those the logic asks for.
void TfrmMain::UtworzKontrolki() {
    setWindowTitle(QStringLiteral("ORVA"));

    pnlSymInd = new QWidget(this);
    pnlSymInd->setGeometry(0, 0, 320, 82);
    lblSymDzien = EtykietaOkna(pnlSymInd, "", 4, 0, 60, 12);
    lblSymDzien->setToolTip(QStringLiteral("(data)"));
    lblSymCzas = EtykietaOkna(pnlSymInd, "00:00:00", 4, 2, 206, 52);
    QFont czcionka(QStringLiteral("Arial"));
    czcionka.setPointSize(34);
    lblSymCzas->setFont(czcionka);
    tbrSymTempo = new QSlider(Qt::Horizontal, pnlSymInd);
    tbrSymTempo->setGeometry(4, 56, 96, 22);
    tbrSymTempo->setRange(0, 6);
    tbrSymTempo->setPageStep(1);
    tbrSymTempo->setTickPosition(QSlider::TicksBelow);
    lblSymTempo = EtykietaOkna(pnlSymInd, "0x", 104, 56, 34, 22);
    btnSymStop = Przycisk(pnlSymInd, "Stop", 138, 56, 36, 22);
    btnSym1x = Przycisk(pnlSymInd, "Start", 176, 56, 36, 22);
    btnPulpit = Przycisk(pnlSymInd, "Pulpit nast.", 216, 1, 100, 20);
    btnPodglad = Przycisk(pnlSymInd, "Podgląd syt.", 216, 21, 100, 20);
    btnTorySzl = Przycisk(pnlSymInd, "Tory szl.", 216, 41, 100, 20);
    btnUsterki = Przycisk(pnlSymInd, "Usterki", 216, 61, 100, 20);
    pnlSymInd->hide();

    pnlSymUKonfig = new QWidget(this);
    pnlSymUKonfig->setGeometry(0, 0, 320, 82);
    lblUKonfig = EtykietaOkna(pnlSymUKonfig, "Uruchomienie symulacji indywidualnej (off-line)", 8, 4, 304, 18);
    lblUKonfigPost = EtykietaOkna(pnlSymUKonfig, "plik posterunku:", 8, 28, 98, 22);
    cbUKonfigPost = new QComboBox(pnlSymUKonfig);
    cbUKonfigPost->setGeometry(108, 28, 204, 22);
    // Lets eventFilter catch the Enter key, which starts an action here instead of going to the
    // list.
    cbUKonfigPost->installEventFilter(this);
    chkUKonfigPelnyEkran = new QCheckBox(QStringLiteral("pełny ekran"), pnlSymUKonfig);
    chkUKonfigPelnyEkran->setGeometry(8, 56, 120, 22);
    btnUKonfigStart = Przycisk(pnlSymUKonfig, "Uruchom", 232, 54, 80, 24);
    pnlSymUKonfig->hide();

    UtworzPanelStartowy();

    pnlCzas = new QWidget(this);
    pnlCzas->setGeometry(0, 0, 320, 82);
    QFont duza(QStringLiteral("Arial"));
    duza.setPointSize(60);
    pnlCzas->setFont(duza);
    lblCzas = EtykietaOkna(pnlCzas, "00:00:00", 0, 0, 320, 82);
    lblCzas->setAlignment(Qt::AlignCenter);
    pnlCzas->hide();

    imgZegar = new QLabel(this);
    imgZegar->setGeometry(0, 0, 200, 200);
    imgZegar->installEventFilter(this);
    imgZegar->hide();
    {
        // The dial is drawn once and kept without hands in TarczaZegara, from which RysujZegar
        // starts at each redraw.
        TOUCanvas tarcza(200, 200);
        RysujTarczeZegara(tarcza);
        TarczaZegara = tarcza.Image();
    }
    imgZegar->setPixmap(QPixmap::fromImage(TarczaZegara));

    tmTimerKom = new QTimer(this);
    tmTimerKom->setInterval(TOknoGlowne::InterwalTimeraKom);
    tmTimerWD = new QTimer(this);
    tmTimerWD->setInterval(5000);
    tmZamkniecie = new QTimer(this);
    tmZamkniecie->setSingleShot(true);

    // The handlers are connected after the controls have got their first values, because FLogika
    // does not exist yet while this method runs.
    connect(tbrSymTempo, &QSlider::valueChanged, this, [this](int v) { Akcja([&] { FLogika->UstawPozycjeTempa(v); }); });
    connect(btnSym1x, &QPushButton::clicked, this, [this] { Akcja([&] { FLogika->btnSym1xClick(); }); });
    connect(btnSymStop, &QPushButton::clicked, this, [this] { Akcja([&] { FLogika->btnSymStopClick(); }); });
    connect(btnPodglad, &QPushButton::clicked, this, [this] { Akcja([&] { FLogika->btnPodgladClick(); }); });
    connect(btnPulpit, &QPushButton::clicked, this, [this] { Akcja([&] { FLogika->btnPulpitClick(); }); });
    connect(btnTorySzl, &QPushButton::clicked, this, [this] { Akcja([&] { FLogika->btnTorySzlClick(); }); });
    connect(btnUsterki, &QPushButton::clicked, this, [this] { Akcja([&] { FLogika->btnUsterkiClick(); }); });
    // The user's choices go to the logic as they are made.
    connect(cbUKonfigPost, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { FLogika->Kontrolki().cbUKonfigPost = t.toStdString(); });
    connect(chkUKonfigPelnyEkran, &QCheckBox::toggled, this,
            [this](bool on) { FLogika->Kontrolki().chkUKonfigPelnyEkran = on; });
    connect(btnUKonfigStart, &QPushButton::clicked, this, [this] { Akcja([&] { FLogika->btnUKonfigStartClick(); }); });
    // As in Tyknij, an exception is turned into a message before it can reach Qt, and the timer
    // keeps running.
    connect(tmTimerKom, &QTimer::timeout, this, [this] {
        try {
            FLogika->tmTimerKomTimer();
        } catch (const std::exception& e) {
            QueueMsgBox("", e.what(), MB_ICONERROR);
        }
    });
    connect(tmTimerWD, &QTimer::timeout, this, [this] { FLogika->tmTimerWDTimer(); });
    connect(tmZamkniecie, &QTimer::timeout, this, [this] { FLogika->ZamknijIZakoncz(); });
    // Only this timer starts here. KontrolkiZmienione switches tmTimerWD, and tmZamkniecie waits
    // for UruchomTimerZamkniecia.
    tmTimerKom->start();
}

void TfrmMain::FormCreate() {
    ZainstalujTlumaczeniaPolskie();
    Akcja([&] { FLogika->FormCreate(); });
    // FKonsola is looked at only after the logic's FormCreate, and the window is made only if a
    // console is there and has no window yet.
    if (FLogika->FKonsola && !FOknoKonsoli) FOknoKonsoli = std::make_unique<TOUDebugConsoleWindow>(*FLogika->FKonsola);
    KontrolkiZmienione();
    // Last, because KontrolkiZmienione may have just changed the window's size.
    CenterOnScreen(this);
}

TColor TfrmMain::KolorPowierzchniPrzyciskow() const {
    const QColor c = palette().color(QPalette::Button);
    // Red goes into the lowest byte: red 212, green 208, blue 200 give 0xC8D0D4.
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

std::unique_ptr<TSRKTimer> TfrmMain::NowyTimerModelu() { return std::make_unique<TTimerModeluQt>(); }

std::unique_ptr<TORVAFormManager> TfrmMain::NowyMenedzerOkien() { return std::make_unique<TORVAQtFormManager>(this); }

// Copies the whole record each time, so the logic may change several fields and call this once.
// Anything costly or visible, such as new window flags, a refilled list or a timer start, happens
// only on a real difference.
void TfrmMain::KontrolkiZmienione() {
    const TKontrolkiOknaGlownego& k = FLogika->Kontrolki();
    setWindowTitle(Q(k.Caption));
    if (k.BezRamki != FBezRamki) {
        // New window flags hide the window; it comes back as it was.
        const bool widoczne = isVisible();
        setWindowFlag(Qt::FramelessWindowHint, k.BezRamki);
        FBezRamki = k.BezRamki;
        if (widoczne) show();
    }
    // The work window is sizeable; before it the window fits its panel.
    if (k.OknoPracy && tabGlowne == nullptr) ZbudujOknoPracy();
    // Repeated at each call, so a new Szerokosc or Wysokosc takes effect as long as the work
    // window is not asked for.
    if (!k.OknoPracy) setFixedSize(k.Szerokosc, k.Wysokosc);

    pnlSymInd->setVisible(k.pnlSymInd);
    lblSymCzas->setVisible(k.lblSymCzasVisible);
    lblSymCzas->setText(Q(k.lblSymCzas));
    lblSymDzien->setVisible(k.lblSymDzienVisible);
    lblSymDzien->setText(Q(k.lblSymDzien));
    lblSymDzien->setToolTip(Q(k.lblSymDzienHint));
    {
        // Unblocked, these calls could send valueChanged to UstawPozycjeTempa as if the user had
        // moved the slider. The maximum goes first because setValue keeps to the current range:
        // with a maximum of 6, a value of 7 meant for a new maximum of 8 would end as 6.
        const QSignalBlocker cisza(tbrSymTempo);
        tbrSymTempo->setMaximum(k.tbrSymTempoMax);
        tbrSymTempo->setValue(k.tbrSymTempo);
    }
    lblSymTempo->setText(Q(k.lblSymTempo));

    pnlSymUKonfig->setVisible(k.pnlSymUKonfig);
    QStringList pozycje;
    for (const std::string& p : k.cbUKonfigPostItems) pozycje << Q(p);
    QStringList obecne;
    for (int i = 0; i < cbUKonfigPost->count(); ++i) obecne << cbUKonfigPost->itemText(i);
    {
        // A drop-down list shows only one of its items: a text that is none
        // of them leaves it without a choice, and the logic sees that.
        const QSignalBlocker cisza(cbUKonfigPost);
        if (obecne != pozycje) {
            cbUKonfigPost->clear();
            cbUKonfigPost->addItems(pozycje);
        }
        // For a text not in the list findText gives -1, which clears the choice. With items A and
        // B and the text C, the list shows nothing and its current text is empty.
        cbUKonfigPost->setCurrentIndex(cbUKonfigPost->findText(Q(k.cbUKonfigPost)));
    }
    // The blocked signal would have carried this to the logic, so the text actually chosen is
    // written back by hand.
    FLogika->Kontrolki().cbUKonfigPost = cbUKonfigPost->currentText().toStdString();
    {
        const QSignalBlocker cisza(chkUKonfigPelnyEkran);
        chkUKonfigPelnyEkran->setChecked(k.chkUKonfigPelnyEkran);
    }

    OdswiezPanelStartowy();
    OdswiezMenu();

    pnlCzas->setVisible(k.pnlCzas);
    lblCzas->setText(Q(k.lblCzas));
    imgZegar->setVisible(k.imgZegar);

    // Restarting a running timer would begin its 5000 ms anew; with a refresh every second it
    // would never fire.
    if (k.tmTimerWD && !tmTimerWD->isActive()) tmTimerWD->start();
    if (!k.tmTimerWD) tmTimerWD->stop();
}

void TfrmMain::RysujZegar(int32_t Godzina, int32_t Minuta, bool Skok) {
    // Draws on a deep copy, so the hands of the previous time do not remain on the dial.
    TOUCanvas bitmapa(TarczaZegara.copy());
    ::RysujZegar(bitmapa, Godzina, Minuta, Skok);
    imgZegar->setPixmap(QPixmap::fromImage(bitmapa.Image()));
}

// Timers, clicks and even a close request may be handled inside this call, so a caller has to
// expect the logic's state to have changed when it returns.
void TfrmMain::PrzetworzKomunikaty() { QCoreApplication::processEvents(); }

void TfrmMain::ZakonczProgram() {
    // No window of the program outlives it, whichever windows were open:
    // the module windows, the console, the auxiliary view windows.
    tmTimerKom->stop();
    // Hidden, not closed: close would send a close event, and for this window that means
    // FormCloseQuery and FormClose again.
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (okno->isVisible()) okno->hide();
    }
    // Queued: it takes effect in the event loop, also one that has not
    // started yet, and ends the loops of open modal windows too. It goes
    // with the window that asked.
    QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
}

// A call while the countdown runs starts it anew with the new Ms; on expiry the logic's
// ZamknijIZakoncz runs once.
void TfrmMain::UruchomTimerZamkniecia(int32_t Ms) { tmZamkniecie->start(Ms); }

void TfrmMain::ZatrzymajTimerZamkniecia() { tmZamkniecie->stop(); }

// Acts only on a modal window. A dialog is rejected, so the code waiting for it gets the cancel
// result; another widget is asked to close and may refuse. With no modal window open nothing
// happens.
void TfrmMain::ZamknijAktywneOkno() {
    QWidget* okno = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QDialog*>(okno)) {
        dialog->reject();
    } else if (okno != nullptr) {
        okno->close();
    }
}

void TfrmMain::PrzesunOkno(int32_t Dx, int32_t Dy) { move(pos() + QPoint(Dx, Dy)); }

// The window is made at the first call and stays bound to that RejStat; later calls only show it
// again, until ZwolnijOknaSesji drops it. PokazSymUZ works the same way.
void TfrmMain::PokazRejStat(TRejStat& RejStat) {
    if (!FOknoRejStat) FOknoRejStat = std::make_unique<TRejStatOkno>(RejStat, this);
    FOknoRejStat->Pokaz();
}

void TfrmMain::PokazSymUZ(TSymUZ& SymUZ) {
    if (!FOknoSymUZ) FOknoSymUZ = std::make_unique<TSymUZOkno>(SymUZ, this);
    FOknoSymUZ->Pokaz();
}

std::unique_ptr<TKnTorSzlWidok> TfrmMain::NoweOknoTorowSzl(TKnTorSzl& Dialog) {
    return std::make_unique<TKnTorSzlOkno>(Dialog);
}

// The leading :: is needed: the plain name would find this method itself and call it without end.
// The same goes for the other drawing methods that share a name with their free function.
void TfrmMain::RysujBlokade(const TLBL& LBL, int32_t nb, TOUCanvas& Bmp) { ::RysujBlokade(LBL, nb, Bmp); }
void TfrmMain::RysujKST(TKSTel& KST, TOUCanvas& Bmp) { RysujStanKST(KST, Bmp); }

void TfrmMain::RysujPostSasiedni(const TLPost& LP, const std::string& Nazwa, TOUCanvas& Bmp) {
    ::RysujStan(LP, Nazwa, Bmp);
}

void TfrmMain::UstawPytaniaLP(TLPost& LP) { UstawPytaniaOkien(LP); }

void TfrmMain::RysujMZG(TMNBazPG& Pulpit, TOUCanvas& Bmp, int32_t X0, int32_t Y0, int32_t Komorka, bool Miganie) {
    ::RysujMZG(Pulpit, Bmp, X0, Y0, Komorka, Miganie);
}

void TfrmMain::RysujMZGStanowiska(const TMNBazG& Pulpit, TOUCanvas& Bmp, int32_t X0, int32_t Y0, int32_t Komorka,
                                  bool Miganie) {
    ::RysujMZG(Pulpit, Bmp, X0, Y0, Komorka, Miganie);
}

// The console's "important" request draws the blinking phase lit.
void TfrmMain::RysujSSP(const TLSSP& LSSP, int32_t i, TOUCanvas& Bmp, bool Wazne) { RysujLSSP(LSSP, i, Bmp, Wazne); }

std::unique_ptr<TPUstawWidok> TfrmMain::NoweOknoUstawien(TPUstaw& Ustawienia) {
    return std::make_unique<TfrmUstawienia>(Ustawienia, this);
}

// Without an override cursor Qt returns null, which counts as no wait cursor, as does an override
// of another shape.
bool TfrmMain::Klepsydra() const {
    const QCursor* kursor = QGuiApplication::overrideCursor();
    return kursor != nullptr && kursor->shape() == Qt::WaitCursor;
}

// Qt keeps override cursors on a stack, so each true needs its own false: after two calls with
// true and one with false the wait cursor is still shown. A false on an empty stack changes
// nothing.
void TfrmMain::UstawKlepsydre(bool Wlacz) {
    if (Wlacz) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void TfrmMain::closeEvent(QCloseEvent* Event) {
    // Starts as true, so closing is refused only when FormCloseQuery answers false. FormClose runs
    // only after the event has been accepted.
    bool mozna = true;
    Akcja([&] { mozna = FLogika->FormCloseQuery(); });
    if (mozna) {
        Event->accept();
        Akcja([&] { FLogika->FormClose(); });
    } else {
        Event->ignore();
    }
}

bool TfrmMain::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == imgZegar) {
        const auto* mysz = dynamic_cast<QMouseEvent*>(Event);
        if (mysz != nullptr) {
            // Screen coordinates, since a position inside the clock would shift whenever
            // PrzesunOkno moves the window under the pointer.
            const QPoint p = mysz->globalPosition().toPoint();
            switch (Event->type()) {
                case QEvent::MouseButtonPress:
                    FLogika->imgZegarMouseDown(mysz->button() == Qt::LeftButton, p.x(), p.y());
                    return true;
                case QEvent::MouseMove:
                    // A move event has no button of its own, so the held left button is read from
                    // buttons(), unlike the press above.
                    FLogika->imgZegarMouseMove((mysz->buttons() & Qt::LeftButton) != 0, p.x(), p.y());
                    return true;
                case QEvent::MouseButtonRelease:
                    FLogika->imgZegarMouseUp();
                    return true;
                default:
                    break;
            }
        }
    }
    if (Watched == lblPKonfigLicencjaLink) {
        switch (Event->type()) {
            case QEvent::MouseButtonRelease:
                Akcja([&] { FLogika->lblPKonfigLicencjaLinkClick(); });
                // The click is used up here, while Enter and Leave only inform the logic and still
                // reach the label.
                return true;
            case QEvent::Enter:
                FLogika->lblPKonfigLicencjaLinkMouseEnter();
                break;
            case QEvent::Leave:
                FLogika->lblPKonfigLicencjaLinkMouseLeave();
                break;
            default:
                break;
        }
    }
    if (Watched == cbUKonfigPost && Event->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(Event)->key();
        // Qt tells the main Enter key from the one on the keypad; the logic gets 13 for both. The
        // key is then consumed, and other keys go on to the list as usual.
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            Akcja([&] { FLogika->cbUKonfigPostKeyDown(13); });
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
