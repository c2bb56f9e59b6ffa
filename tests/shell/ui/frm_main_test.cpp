// The main window offscreen: on the demo post from the command line a train
// put at the western boundary joint runs while the test steps at real
// time; the window closes after its question, every window of the program
// leaves the screen and the session steps no more, also after "Zakończ"
// with the console and an auxiliary view window open. Without options it
// shows the start panel. The network start shows the
// analog clock face in a borderless window dragged by the face.

#include "shell/ui/frm_main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTranslator>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>

#include <string>

#include "tests/shell/fake_server.h"
#include "tests/shell/shell_support.h"
#include "core/ui/tlumaczenia_qt.h"
#include "core/watchdog.h"
#include "crossings/panels/ui/okno_pm.h"
#include "tests/support/qt_env.h"
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QTabWidget>

namespace frm_main_test {

namespace {

class FrmMainTest : public ShellTest {
protected:
    void SetUp() override {
        EnsureQtApp();
        ShellTest::SetUp();
    }
    void TearDown() override {
        frm.reset();
        ShellTest::TearDown();
    }
    TfrmMain& Okno(const TOUArrayOfString& Opcje) {
        AppCmdLine().SetArgs(KatalogSesji(DaneDemo()) + "/ORVA-KT", Opcje);
        frm = std::make_unique<TfrmMain>();
        frm->FormCreate();
        frm->show();
        return *frm;
    }
    // One step of the window's model after Ms of real time.
    void KrokOkna(int32_t Ms) {
        tick += static_cast<uint64_t>(Ms);
        frm->Logika().FSRK->WykonajKrok();
    }
    // The captions of the program's windows on the screen, sorted.
    static QStringList Widoczne() {
        QStringList okna;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) okna << w->windowTitle();
        }
        okna.sort();
        return okna;
    }
    std::unique_ptr<TfrmMain> frm;
};

TEST_F(FrmMainTest, DemoPostRunsATrainAndTheWindowClosesCleanly) {
    TfrmMain& f = Okno({"-p", "Jarzebin_E"});
    TOknoGlowne& o = f.Logika();
    ASSERT_NE(o.FSRK, nullptr);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("ORVA - \"Jarzebin\""));
    EXPECT_TRUE(f.pnlSymInd->isVisible());
    EXPECT_FALSE(f.pnlSymUKonfig->isVisible());
    EXPECT_EQ(f.tbrSymTempo->value(), 2);
    EXPECT_EQ(f.lblSymTempo->text(), QStringLiteral("1x"));
    EXPECT_TRUE(o.FSRK->FTimer->Enabled()) << "the window's step timer runs";
    ASSERT_NE(f.FOknoKonsoli, nullptr);

    const int32_t styk = o.FSRK->NrStyk("OL_JR");
    ASSERT_GE(styk, 0);
    o.FSRK->FOstatniTick = tick;
    ASSERT_EQ(o.FSRK->DodajPoc("IR 1", "EU07,4,2,wagony pas.,8,0", "", "", "", false, false, false, false, styk, 40,
                               40, -1),
              0);
    const double x0 = o.FSRK->FSklady[0].osie[0].x;
    for (int32_t i = 0; i < 50; ++i) KrokOkna(200);
    EXPECT_GT(o.FSRK->FSklady[0].osie[0].x, x0 + 50.0);
    // The clock runs from 06:00, the start panel's default start.
    EXPECT_EQ(f.lblSymCzas->text(), QStringLiteral("06:00:10"));

    // The user moves the bar: the model follows.
    f.tbrSymTempo->setValue(4);
    EXPECT_FLOAT_EQ(o.FSRK->Tempo, 5.0f);
    EXPECT_EQ(f.lblSymTempo->text(), QStringLiteral("5x"));
    f.btnSymStop->click();
    EXPECT_FLOAT_EQ(o.FSRK->Tempo, 0.0f);
    EXPECT_EQ(f.tbrSymTempo->value(), 0);

    // The clock window stands alone: the view is a window of its own, and
    // the console is open too.
    f.FOknoKonsoli->ShowWindow();
    const QStringList otwarte = Widoczne();
    EXPECT_TRUE(otwarte.contains(QString::fromUtf8("Podgląd sytuacji w terenie"))) << otwarte.join(", ").toStdString();
    EXPECT_TRUE(otwarte.contains(QStringLiteral("ORVA-W - Konsola debugowania")));
    okienka.Odpowiedz = IDCANCEL;
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Widoczne(), otwarte);
    EXPECT_TRUE(o.FSRK->FTimer->Enabled());
    // Confirmed, the program ends: the session steps no more and none of
    // its windows stays on the screen. (The queued end of the event loop
    // goes with the window, before the test runs a loop.)
    okienka.Odpowiedz = IDOK;
    EXPECT_TRUE(f.close());
    EXPECT_EQ(Widoczne(), QStringList());
    EXPECT_FALSE(o.FSRK->FTimer->Enabled());
    EXPECT_FALSE(f.tmTimerKom->isActive());
    ASSERT_EQ(okienka.Okienka.size(), 2u);
    EXPECT_EQ(okienka.Okienka[1].Text, "Czy na pewno zamknąć aplikację?");

    frm.reset();
    EXPECT_EQ(GSimManager, nullptr);
    EXPECT_FALSE(GSimInitialised);
    EXPECT_FALSE(SoundLoadHook);
}

TEST_F(FrmMainTest, WithoutOptionsTheStartPanelStartsTheChosenPostInTheWorkWindow) {
    TfrmMain& f = Okno({});
    EXPECT_TRUE(f.pnlSymPKonfig->isVisible());
    EXPECT_FALSE(f.pnlSymUKonfig->isVisible());
    EXPECT_FALSE(f.pnlSymInd->isVisible());
    EXPECT_EQ(f.size(), QSize(580, 372));
    // The demo post's variants: first, and chosen, the route-interlocking
    // one with the demo timetable, from 06:00 on the timetable's Monday.
    ASSERT_EQ(f.lbPKonfigPost->count(), 5);
    EXPECT_EQ(f.lbPKonfigPost->item(0)->text(), QString::fromUtf8("Jarzębin (przebiegowy)"));
    EXPECT_EQ(f.lbPKonfigPost->item(1)->text(), QString::fromUtf8("Jarzębin (stanowisko C900)"));
    EXPECT_EQ(f.lbPKonfigPost->item(2)->text(), QString::fromUtf8("Jarzębin (stanowisko EB3)"));
    EXPECT_EQ(f.lbPKonfigPost->item(3)->text(), QString::fromUtf8("Jarzębin (stanowisko EB300)"));
    EXPECT_EQ(f.lbPKonfigPost->item(4)->text(), QString::fromUtf8("Jarzębin (tablicowy)"));
    EXPECT_EQ(f.lbPKonfigPost->currentRow(), 0);
    ASSERT_EQ(f.lbPKonfigRJ->count(), 2);
    EXPECT_EQ(f.lbPKonfigRJ->item(0)->text(), QString::fromUtf8("bez rozkładu jazdy"));
    EXPECT_EQ(f.lbPKonfigRJ->item(1)->text(), QString::fromUtf8("Jarzębin, rozkład przykładowy"));
    EXPECT_EQ(f.lbPKonfigRJ->currentRow(), 1);
    EXPECT_EQ(f.cbPKonfigStartOd->currentText(), QStringLiteral("06:00 (Pn)"));
    EXPECT_EQ(f.edtPKonfigData->text(), QStringLiteral("07.10.2024"));
    EXPECT_TRUE(f.lblPKonfigPostOpis[0]->isVisible());
    EXPECT_EQ(f.lblPKonfigPostOpis[0]->text(), QStringLiteral("stacja"));
    EXPECT_EQ(f.lbPKonfigPost->geometry(), QRect(8, 170, 278, 80));
    EXPECT_EQ(f.lbPKonfigRJ->geometry(), QRect(294, 170, 278, 80));
    // Closing before a session asks nothing.
    EXPECT_TRUE(f.Logika().FormCloseQuery());
    EXPECT_TRUE(okienka.Okienka.empty());

    f.edtPKonfigDyzurny->setText(QString());
    for (const QChar z : QString::fromUtf8("Wójcik")) {
        QKeyEvent klawisz(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(z));
        QApplication::sendEvent(f.edtPKonfigDyzurny, &klawisz);
    }
    f.btnPKonfigStart->click();
    ASSERT_NE(f.Logika().FSRK, nullptr);
    EXPECT_EQ(f.Logika().FNazwaUz, "Wójcik");
    // "Uruchom" starts the demo day.
    EXPECT_EQ(f.Logika().FPostId, "JarzebinG_E");
    EXPECT_EQ(f.Logika().FRozklad, "Jarzebin.srj");
    ASSERT_NE(f.Logika().FMRJ, nullptr);
    EXPECT_EQ(GSimDay, static_cast<int32_t>(EncodeDate(2024, 10, 7)));
    EXPECT_DOUBLE_EQ(f.Logika().FSRK->Czas(), 0.25);
    okienka.Okienka.clear();
    EXPECT_TRUE(f.pnlSymInd->isVisible());
    EXPECT_FALSE(f.pnlSymPKonfig->isVisible());
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("ORVA - Jarzębin"));
    ASSERT_NE(f.mnuGlowne, nullptr);
    ASSERT_NE(f.tabGlowne, nullptr);
    QStringList menu;
    for (QAction* a : f.mnuGlowne->actions()) menu << a->text();
    EXPECT_EQ(menu, (QStringList{QStringLiteral("Symulacja"), QString::fromUtf8("Narzędzia"), QStringLiteral("Widok"),
                                 QStringLiteral("Pomoc")}));
    EXPECT_GE(f.width(), 900);
    EXPECT_EQ(f.pnlSymInd->height(), 44);
    EXPECT_EQ(f.pnlSymInd->y() + 44, f.height());
    EXPECT_EQ(f.lblSymTempo->text(), QStringLiteral("1x"));
    EXPECT_EQ(f.tbrSymTempo->maximum(), 8);

    // "Wycisz dźwięk" from the menu, checked and back.
    QAction* cisza = nullptr;
    for (QAction* m : f.mnuGlowne->actions()) {
        for (QAction* a : m->menu()->actions()) {
            if (a->data().toInt() == 42) cisza = a;
        }
    }
    ASSERT_NE(cisza, nullptr);
    cisza->trigger();
    EXPECT_TRUE(f.Logika().Wyciszenie);
    EXPECT_TRUE(cisza->isChecked());
    cisza->trigger();
    EXPECT_FALSE(f.Logika().Wyciszenie);
    f.Logika().Kontrolki().tmTimerWD = false;
    WatchDogStop();
}

TEST_F(FrmMainTest, ZakonczEndsTheProgramWithTheConsoleAndAnAuxiliaryViewWindowOpen) {
    TfrmMain& f = Okno({});
    f.btnPKonfigStart->click();
    ASSERT_NE(f.Logika().FSRK, nullptr);
    okienka.Okienka.clear();
    ASSERT_EQ(f.PrzyciskiPM.size(), 1u);
    f.PrzyciskiPM[0]->click();
    f.FOknoKonsoli->ShowWindow();
    const QStringList otwarte = Widoczne();
    EXPECT_TRUE(otwarte.contains(QStringLiteral("Wjazd od Olszanki"))) << otwarte.join(", ").toStdString();
    EXPECT_TRUE(otwarte.contains(QStringLiteral("ORVA-W - Konsola debugowania")));
    // "Symulacja", "Zakończ", and OK to the question.
    QAction* zakoncz = nullptr;
    for (QAction* a : f.mnuGlowne->actions().front()->menu()->actions()) {
        if (a->text() == QString::fromUtf8("Zakończ")) zakoncz = a;
    }
    ASSERT_NE(zakoncz, nullptr);
    okienka.Odpowiedz = IDOK;
    zakoncz->trigger();
    // The window closes in the event loop; one round runs it (the end of
    // the loop it queues goes with the window).
    QCoreApplication::processEvents();
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Text, "Czy na pewno zamknąć aplikację?");
    EXPECT_EQ(Widoczne(), QStringList());
    EXPECT_FALSE(f.Logika().FSRK->FTimer->Enabled());
    f.Logika().Kontrolki().tmTimerWD = false;
    WatchDogStop();
}

// The work window's menu "Narzędzia" opens the adjacent-track dialog,
// whose button "Tory szl." the menu build hides.
TEST_F(FrmMainTest, TheToolsMenuOpensTheAdjacentTrackDialog) {
    TfrmMain& f = Okno({});
    f.btnPKonfigStart->click();
    ASSERT_NE(f.mnuGlowne, nullptr);
    EXPECT_FALSE(f.btnTorySzl->isVisible());
    QAction* pozycja = nullptr;
    for (QAction* m : f.mnuGlowne->actions()) {
        if (m->text() != QString::fromUtf8("Narzędzia")) continue;
        for (QAction* a : m->menu()->actions()) {
            if (a->data().toInt() == 15) pozycja = a;
        }
    }
    ASSERT_NE(pozycja, nullptr);
    EXPECT_EQ(pozycja->text(), QString::fromUtf8("Kontrola torów stycznych..."));
    EXPECT_TRUE(pozycja->isEnabled());
    const auto okno = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == QString::fromUtf8("Kontrola torów stycznych") && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
    };
    ASSERT_EQ(okno(), nullptr);
    pozycja->trigger();
    QWidget* dialog = okno();
    ASSERT_NE(dialog, nullptr);
    // Its list holds the post's line tracks.
    const QComboBox* tory = dialog->findChild<QComboBox*>();
    ASSERT_NE(tory, nullptr);
    EXPECT_EQ(tory->count(), 2);
    dialog->close();
    f.Logika().Kontrolki().tmTimerWD = false;
    WatchDogStop();
}

TEST_F(FrmMainTest, TheTabHostDocksAndUndocksPlainWindows) {
    TfrmMain& f = Okno({});
    f.btnPKonfigStart->click();
    ASSERT_NE(f.tabGlowne, nullptr);
    // The session's own pages go: the plain windows are docked alone.
    while (f.tabGlowne->count() > 0) {
        QWidget* w = f.tabGlowne->widget(0);
        f.tabGlowne->removeTab(0);
        w->setParent(nullptr);
    }
    QWidget a;
    a.setWindowTitle(QStringLiteral("A"));
    QWidget b;
    b.setWindowTitle(QStringLiteral("B"));
    QWidget c;
    c.setWindowTitle(QStringLiteral("C"));
    for (QWidget* w : {&a, &b, &c}) f.Zadokuj(w, -1);
    ASSERT_EQ(f.tabGlowne->count(), 3);
    EXPECT_TRUE(a.isVisible());
    // Docked at page 0: the page of its caption moves there.
    f.Zadokuj(&c, 0);
    EXPECT_EQ(f.tabGlowne->tabText(0), QStringLiteral("C"));
    EXPECT_EQ(f.tabGlowne->count(), 3);
    // Undocked with offset 1: a floating window beside the main window.
    f.Wydokuj(&b, 1);
    EXPECT_FALSE(f.Zadokowane(&b));
    EXPECT_TRUE(b.isVisible());
    EXPECT_TRUE(b.isWindow());
    EXPECT_EQ(b.geometry(), QRect(f.x() + 32, f.y() + 32, f.width() - 160, f.height() - 160));
    f.Wydokuj(&a, 2);
    // The last page stays docked; a hidden one is shown all the same.
    c.hide();
    f.Wydokuj(&c, 3);
    EXPECT_TRUE(f.Zadokowane(&c));
    EXPECT_TRUE(c.isVisible());
    // Docked again.
    f.Zadokuj(&b, -1);
    EXPECT_TRUE(f.Zadokowane(&b));
    EXPECT_EQ(f.tabGlowne->count(), 2);
    f.tabGlowne->removeTab(f.tabGlowne->indexOf(&b));
    f.tabGlowne->removeTab(f.tabGlowne->indexOf(&c));
    b.setParent(nullptr);
    c.setParent(nullptr);
    WatchDogStop();
}

TEST_F(FrmMainTest, APostThatIsNoneOfTheListLeavesItWithoutAChoice) {
    TfrmMain& f = Okno({"-p", "Brak_E"});
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Text, "Nie znaleziono plików posterunku.");
    EXPECT_EQ(f.cbUKonfigPost->currentIndex(), -1);
    EXPECT_EQ(f.Logika().Kontrolki().cbUKonfigPost, "");
    // The user's choice reaches the logic.
    f.cbUKonfigPost->setCurrentIndex(f.cbUKonfigPost->findText(QStringLiteral("Jarzebin_E")));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.cbUKonfigPost, &enter);
    ASSERT_NE(f.Logika().FSRK, nullptr);
    EXPECT_EQ(f.Logika().FPostId, "Jarzebin_E");
}

TEST_F(FrmMainTest, MessageBoxButtonsSpeakPolish) {
    Okno({});
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Tak"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nie"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Anuluj"));
}

TEST_F(FrmMainTest, QtsOwnDialogsSpeakPolish) {
    // Qt's Polish translations come with the system's Qt
    // (qt6-translations-l10n, installed by scripts/setup-deps).
    QTranslator t;
    ASSERT_TRUE(ZaladujTlumaczeniaQt(t));
    Okno({});
    // The file dialogue's own labels and the standard buttons that the
    // program does not name itself.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
    QDialogButtonBox przyciski(QDialogButtonBox::Open | QDialogButtonBox::Save | QDialogButtonBox::Close);
    for (QAbstractButton* b : przyciski.buttons()) {
        const QString tekst = b->text();
        EXPECT_TRUE(tekst != QStringLiteral("&Open") && tekst != QStringLiteral("&Save") &&
                    tekst != QStringLiteral("&Close") && tekst != QStringLiteral("Open") &&
                    tekst != QStringLiteral("Save") && tekst != QStringLiteral("Close"))
            << tekst.toStdString();
    }
}

TEST_F(FrmMainTest, AnEmbeddedPanelLivesInItsExtraWindowsScrollBoxWithoutABorder) {
    // The panel modules' windows of the program, put back at the end.
    struct TPrzywrocPlatforme {
        TPMPlatforma Bylo = PMPlatforma();
        ~TPrzywrocPlatforme() { PMPlatforma() = Bylo; }
    } przywroc;
    PMPlatforma().Okno = [](TPMBaz& Baza) -> std::unique_ptr<TPMWidok> { return std::make_unique<TOknoPM>(Baza); };
    TfrmMain& f = Okno({"-p", "Jarzebin_E"});
    TOknoGlowne& o = f.Logika();
    ASSERT_NE(o.FUZKERP, nullptr);
    ASSERT_FALSE(o.FFormy.empty()) << "the demo's extra window Uwagi";
    auto* panel = dynamic_cast<QWidget*>(o.FUZKERP->Okno());
    ASSERT_NE(panel, nullptr);
    f.OsadzPanel(*o.FUZKERP, 0, {30, 40, 200, 150});
    QWidget* okno = f.OknoFormy(0);
    ASSERT_NE(okno, nullptr);
    auto* przewijanie = okno->findChild<QScrollArea*>();
    ASSERT_NE(przewijanie, nullptr);
    EXPECT_EQ(panel->parentWidget(), przewijanie->widget());
    EXPECT_FALSE(panel->isWindow()) << "no border of its own";
    EXPECT_EQ(panel->geometry(), QRect(30, 40, 200, 150));
    EXPECT_GE(przewijanie->widget()->width(), 230);
    EXPECT_GE(przewijanie->widget()->height(), 190);
    // The panel goes with its module before the extra window.
    frm.reset();
}

TEST_F(FrmMainTest, AStepThatFailsQueuesAnErrorBoxAndTheNextStepRuns) {
    TfrmMain& f = Okno({"-p", "Jarzebin_E"});
    TOknoGlowne& o = f.Logika();
    o.ListaObsluzonych.OnTimeout = [](TOUTimeoutItemList*, int32_t, const std::string&) {
        throw std::runtime_error("awaria");
    };
    o.ListaObsluzonych.StartStr("a", 10);
    const double czas = o.FSRK->Czas();
    // The window's step timer delivers the step; nothing leaves it.
    tick += 100;
    auto* timer = dynamic_cast<TTimerModeluQt*>(o.FSRK->FTimer.get());
    ASSERT_NE(timer, nullptr);
    timer->Tyknij();
    EXPECT_FALSE(o.FSRK->FKrokWToku);
    ShowQueuedMsgBoxes();
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Text, "awaria HelpContext=0 WDExecAddr=8");
    EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONERROR);
    KrokOkna(100);
    EXPECT_NEAR((o.FSRK->Czas() - czas) * 86400000.0, 200.0, 1e-3);
}

TEST_F(FrmMainTest, NetworkStartShowsTheClockFaceThatDragsTheBorderlessWindow) {
    TSerwerTestowy serwer;
    TempDir k;
    KatalogDemo(k, "IP=127.0.0.1\r\nPort=" + std::to_string(serwer.Port()) + "\r\nZegarK=1\r\n");
    AppCmdLine().SetArgs(k.Path() + "/ORVA-KT", {"-p", "Jarzebin", "-u", "E"});
    frm = std::make_unique<TfrmMain>();
    frm->FormCreate();
    frm->show();
    TfrmMain& f = *frm;
    ASSERT_TRUE(serwer.Przyjmij());
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("ORVA - \"Jarzebin\""));
    EXPECT_TRUE(f.imgZegar->isVisible());
    EXPECT_FALSE(f.pnlCzas->isVisible());
    EXPECT_FALSE(f.pnlSymInd->isVisible());
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f.size(), QSize(200, 200));
    EXPECT_TRUE(f.tmTimerWD->isActive());

    // The face alone, then at the first step the hands of 00:00 point up.
    EXPECT_EQ(f.imgZegar->pixmap().toImage().pixel(100, 60), qRgb(255, 255, 255));
    KrokOkna(50);
    EXPECT_EQ(f.imgZegar->pixmap().toImage().pixel(100, 60), qRgb(0, 0, 0));
    EXPECT_NE(f.imgZegar->pixmap().toImage().pixel(100, 3), qRgb(255, 255, 255)) << "the face stays";

    // Dragged by the face with the left button.
    const QPoint start = f.pos();
    const QPointF w(50, 50);
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, w, QPointF(300, 300), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(f.imgZegar, &wcisniecie);
    QMouseEvent ruch(QEvent::MouseMove, w, QPointF(310, 305), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.imgZegar, &ruch);
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, w, QPointF(310, 305), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(f.imgZegar, &puszczenie);
    QMouseEvent poPuszczeniu(QEvent::MouseMove, w, QPointF(400, 400), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
    QApplication::sendEvent(f.imgZegar, &poPuszczeniu);
    EXPECT_EQ(f.pos(), start + QPoint(10, 5));

    // The closing timer is a single shot; the active modal box is closed.
    f.UruchomTimerZamkniecia(5000);
    EXPECT_TRUE(f.tmZamkniecie->isActive());
    EXPECT_TRUE(f.tmZamkniecie->isSingleShot());
    EXPECT_EQ(f.tmZamkniecie->interval(), 5000);
    f.ZatrzymajTimerZamkniecia();
    EXPECT_FALSE(f.tmZamkniecie->isActive());
    QDialog okienko(&f);
    okienko.setModal(true);
    okienko.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &okienko);
    f.ZamknijAktywneOkno();
    EXPECT_FALSE(okienko.isVisible());
    EXPECT_EQ(okienko.result(), QDialog::Rejected);
    f.ZamknijAktywneOkno();  // none open: nothing
    EXPECT_TRUE(f.isVisible());
}

}  // namespace

namespace {

TEST_F(FrmMainTest, TheOutdoorDeviceTestWindowShowsTheGridAndPassesClicks) {
    TfrmMain& f = Okno({"-p", "Jarzebin_E"});
    TOknoGlowne& o = f.Logika();
    o.FSymUZModul = std::make_unique<TSymUZ>();
    o.FSymUZModul->Inicjuj(o.FPost, o.FSRK.get());
    const TSymUZ& s = *o.FSymUZModul;
    f.PokazSymUZ(*o.FSymUZModul);
    ASSERT_NE(f.FOknoSymUZ, nullptr);
    TSymUZOkno& w = *f.FOknoSymUZ;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Symulacja stanu urządzeń zewnętrznych"));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.size(), QSize(s.Szerokosc(), s.Wysokosc()));
    const QList<QPushButton*> przyciski = w.findChildren<QPushButton*>();
    ASSERT_EQ(static_cast<std::size_t>(przyciski.size()), s.Przyciski().size());
    ASSERT_EQ(w.Etykiety.size(), s.Etykiety().size());

    // The first section's "Z": simulated occupancy, its label red.
    QPushButton* z = przyciski[0];
    const TSymUZPrzycisk p = s.Przyciski()[0];
    ASSERT_EQ(p.Rodzaj, suzOdcinek);
    EXPECT_EQ(z->text(), "Z");
    EXPECT_EQ(z->geometry(), QRect(p.Lewo, p.Gora, 32, 24));
    z->click();
    EXPECT_TRUE(o.FSRK->SymZajIt(p.Nr));
    EXPECT_EQ(w.Etykiety[static_cast<std::size_t>(p.Etykieta)]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    przyciski[1]->click();
    EXPECT_FALSE(o.FSRK->SymZajIt(p.Nr));
    EXPECT_EQ(w.Etykiety[static_cast<std::size_t>(p.Etykieta)]->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    // Closing hides it; the next showing brings the same window back.
    w.close();
    EXPECT_FALSE(w.isVisible());
    f.PokazSymUZ(*o.FSymUZModul);
    EXPECT_EQ(f.FOknoSymUZ.get(), &w);
    EXPECT_TRUE(w.isVisible());
}

}  // namespace

namespace {

// Answers the next question box with Yes once the event loop runs.
void OdpowiedzTak() {
    QTimer::singleShot(0, [] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            m->button(QMessageBox::Yes)->click();
    });
}

TEST_F(FrmMainTest, TheRecorderWindowShowsLinesAndStatistics) {
    TfrmMain& f = Okno({"-p", "Jarzebin_E"});
    TOknoGlowne& o = f.Logika();
    TRejStat& r = *o.FRejStat;
    // The demo post has no level crossing: the crossing box stays hidden.
    ASSERT_TRUE(r.Przejazdy().empty());
    r.Dodaj("pierwsza");
    r.Zlicz(61);
    r.Zlicz(82);
    o.PokazRejestrator();
    ASSERT_NE(f.FOknoRejStat, nullptr);
    TRejStatOkno& w = *f.FOknoRejStat;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Rejestrator i statystyki"));
    EXPECT_EQ(w.Zakladki->count(), 2);
    EXPECT_EQ(w.Zakladki->tabText(0), QString::fromUtf8("Rejestrator zdarzeń"));
    EXPECT_EQ(w.Zakladki->tabText(1), QString::fromUtf8("Statystyki dyżuru"));
    EXPECT_EQ(w.Zapisy->toPlainText().toStdString(), r.Linie()[0]);
    EXPECT_TRUE(w.gbPrzejazdy->isHidden());

    // Geometry: the delay box at 48, the device box 8 below it, the window
    // 36 higher than the device box's bottom: 352 x 500. A box's rows start
    // 16 pixels down, below its caption.
    EXPECT_EQ(w.gbOpoznienia->geometry(), QRect(8, 48, 328, 16 + 15 * 8 + 44));
    EXPECT_EQ(w.gbUrzadzenia->geometry(), QRect(8, 48 + 180 + 8, 328, 16 + 21 * 8 + 44));
    EXPECT_EQ(w.height(), 500);
    EXPECT_EQ(w.width(), 352);
    EXPECT_EQ(w.Wartosci.at(11)->pos(), QPoint(13 * 8, 16 + 5 * 8));

    // Every value label by its key, its tag the key.
    for (const int32_t k : {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 61, 62, 63, 64, 71, 72, 73, 80, 51, 52}) {
        ASSERT_TRUE(w.Wartosci.count(k)) << k;
        EXPECT_EQ(w.Wartosci.at(k)->property("tag").toInt(), k);
    }
    EXPECT_EQ(w.Wartosci.at(61)->text(), "1");
    EXPECT_EQ(w.Wartosci.at(80)->text(), "0/1/0");
    EXPECT_EQ(w.lblOd->text().toStdString(), r.TekstOd());

    // "Odśwież" shows the new counts; "Reset" after its question clears them.
    r.Zlicz(61);
    w.Przycisk(3);
    EXPECT_EQ(w.Wartosci.at(61)->text(), "2");
    OdpowiedzTak();
    w.Przycisk(4);
    EXPECT_EQ(w.Wartosci.at(61)->text(), "0");
    EXPECT_EQ(r.Liczba(61), 0);
    // "Wyczyść..." after its question empties the lines.
    OdpowiedzTak();
    w.Przycisk(2);
    EXPECT_TRUE(r.Linie().empty());
    EXPECT_TRUE(w.Zapisy->toPlainText().isEmpty());

    // Closing hides it; the menu shows the same window again.
    w.close();
    o.PokazRejestrator();
    EXPECT_EQ(f.FOknoRejStat.get(), &w);
    EXPECT_TRUE(w.isVisible());
}

}  // namespace

namespace {

TEST_F(FrmMainTest, TheRecorderWindowGetsOneRowPerCrossingOnItsFirstShowing) {
    TfrmMain& f = Okno({"-p", "Jarzebin_E"});
    TOknoGlowne& o = f.Logika();
    // Eleven crossings: ten rows show, the eleventh scrolls.
    for (int32_t i = 1; i <= 11; ++i) {
        o.FSRK->FSygnDr.push_back(std::make_unique<TSRKSygnDr>());
        o.FSRK->FSygnDr.back()->Nazwa = "km" + std::to_string(i) + "000_S1";
    }
    o.FRejStat->Inicjuj(o.FSRK.get(), o.FMRJ.get(), o.FPost, 45000, 0.5);
    o.PokazRejestrator();
    TRejStatOkno& w = *f.FOknoRejStat;
    EXPECT_FALSE(w.gbPrzejazdy->isHidden());
    EXPECT_EQ(w.gbPrzejazdy->geometry(), QRect(8, 48, 328, 16 + 16 * 10 + 68));
    EXPECT_EQ(w.sbPrzejazdy->geometry(), QRect(0, 16 + 40, 317, 160));
    EXPECT_EQ(w.sbPrzejazdy->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w.gbOpoznienia->y(), 48 + 244 + 8);
    EXPECT_EQ(w.height(), w.gbUrzadzenia->geometry().bottom() + 1 + 36);
    // The rows in catalogue order, keys 101 + 10i ..
    ASSERT_TRUE(w.Wartosci.count(201));
    EXPECT_EQ(w.Wartosci.at(201)->text(), "0");
    EXPECT_EQ(w.Wartosci.at(204)->text(), "0:00");
    EXPECT_EQ(w.Wartosci.at(201)->pos(), QPoint(13 * 8, 2 * 10 * 8));
}

}  // namespace

}  // namespace frm_main_test
