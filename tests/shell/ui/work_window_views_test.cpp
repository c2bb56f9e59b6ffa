// The session's windows in the work window, offscreen, on the demo post in a
// program folder of its own: after the start panel the view, the desk and
// the extra window are pages in their order with the desk's page current;
// with -p they are windows of their own. The menu "Widok" undocks and docks
// the desk, opens additional view windows up to the limit and saves the
// layout, which the next start from the panel applies; the preview button
// opens its auxiliary view window, which follows its group's tab.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/ini_file.h"
#include "core/watchdog.h"
#include "desks/relay/tablica_nastawcza.h"
#include "desks/relay/ui/okno_pulpitu.h"
#include "shell/ui/frm_main.h"
#include "shell/window_layout.h"
#include "telephony/ui/okna_telefonii.h"
#include "tests/shell/shell_support.h"
#include "tests/shell/support/main_menu.h"
#include "tests/support/qt_env.h"

namespace work_window_views_test {

namespace {

const QString kPodglad = QString::fromUtf8("Podgląd sytuacji w terenie");
const QString kPulpit = QStringLiteral("Pulpit nastawczy");
const QString kUwagi = QString::fromUtf8("Uwagi dyżurnego");

class WorkWindowViewsTest : public ShellTest {
protected:
    void SetUp() override {
        EnsureQtApp();
        ShellTest::SetUp();
        KatalogDemo(katalog, "");
        // The relay desk with its window, as the program has it.
        platforma = MNBazPPlatforma();
        tablica = TablNastOkno();
        InstallRelayDeskWindows();
    }
    void TearDown() override {
        frm.reset();
        WatchDogStop();
        MNBazPPlatforma() = platforma;
        TablNastOkno() = tablica;
        ShellTest::TearDown();
    }
    TfrmMain& Okno(const TOUArrayOfString& Opcje) {
        AppCmdLine().SetArgs(katalog / "ORVA-KT", Opcje);
        frm = std::make_unique<TfrmMain>();
        frm->FormCreate();
        frm->show();
        return *frm;
    }
    // The start panel's start of the demo post.
    TfrmMain& ZPanelu() {
        TfrmMain& f = Okno({});
        f.btnPKonfigStart->click();
        return f;
    }
    void Menu(int32_t Tag) {
        QAction* a = PozycjaMenu(*frm, Tag);
        ASSERT_NE(a, nullptr) << "no item " << Tag;
        a->trigger();
    }
    QStringList Strony() const {
        QStringList s;
        for (int i = 0; i < frm->tabGlowne->count(); ++i) s << frm->tabGlowne->tabText(i);
        return s;
    }
    std::vector<std::string> Teksty() const {
        std::vector<std::string> t;
        for (const TOUTextMessage& m : okienka.Okienka) t.push_back(m.Text);
        return t;
    }
    TempDir katalog{"uklad"};
    std::unique_ptr<TfrmMain> frm;
    TMNBazPPlatforma platforma;
    TTablNastFabryka tablica;
};

TEST_F(WorkWindowViewsTest, FromTheStartPanelTheWindowsArePagesAndTheDeskPageIsCurrent) {
    TfrmMain& f = ZPanelu();
    ASSERT_NE(f.tabGlowne, nullptr);
    EXPECT_EQ(Strony(), (QStringList{kPodglad, kPulpit, kUwagi}));
    EXPECT_EQ(f.tabGlowne->currentIndex(), 1);
    EXPECT_EQ(f.Zakladka(), "Pulpit nastawczy");
    ASSERT_EQ(f.OknaPulpitu().size(), 1u);
    QWidget* pulpit = f.OknaPulpitu()[0];
    EXPECT_FALSE(pulpit->isWindow());
    EXPECT_TRUE(pulpit->isVisible());
    // Only the current page shows.
    EXPECT_FALSE(f.OknoPodgladu(0)->isVisible());
    EXPECT_FALSE(f.OknoPodgladu(0)->isWindow());
    // The preview button of group "PN1" shows with the desk's page only.
    ASSERT_EQ(f.PrzyciskiPM.size(), 1u);
    QPushButton* b = f.PrzyciskiPM[0];
    EXPECT_EQ(b->text(), QStringLiteral("Wjazd od Olszanki"));
    EXPECT_EQ(b->geometry(), QRect(417, 8, 118, 25));
    EXPECT_TRUE(b->isVisible());
    f.tabGlowne->setCurrentIndex(0);
    EXPECT_TRUE(f.OknoPodgladu(0)->isVisible());
    EXPECT_FALSE(b->isVisible());
    f.tabGlowne->setCurrentIndex(2);
    EXPECT_FALSE(b->isVisible());
    f.tabGlowne->setCurrentIndex(1);
    EXPECT_TRUE(b->isVisible());
}

TEST_F(WorkWindowViewsTest, TheTabBarIsTheWindowsColourRightOfItsLastTab) {
    TfrmMain& f = ZPanelu();
    QTabBar* pasek = f.tabGlowne->tabBar();
    const QRect ostatnia = pasek->tabRect(pasek->count() - 1);
    ASSERT_LT(ostatnia.right() + 20, f.tabGlowne->width());
    const QImage obraz = f.tabGlowne->grab().toImage();
    const QColor tlo = f.tabGlowne->palette().color(QPalette::Window);
    for (const QPoint p : {QPoint(ostatnia.right() + 10, 4), QPoint(f.tabGlowne->width() - 10, ostatnia.center().y())})
        EXPECT_EQ(obraz.pixelColor(p).name().toStdString(), tlo.name().toStdString()) << p.x() << "," << p.y();
}

TEST_F(WorkWindowViewsTest, FromTheCommandLineTheDeskAndTheViewAreWindowsOfTheirOwn) {
    TfrmMain& f = Okno({"-p", "Jarzebin_E"});
    ASSERT_NE(f.Logika().FSRK, nullptr);
    EXPECT_EQ(f.tabGlowne, nullptr);
    ASSERT_EQ(f.OknaPulpitu().size(), 1u);
    for (QWidget* w : {f.OknaPulpitu()[0], f.OknoPodgladu(0)}) {
        EXPECT_TRUE(w->isWindow());
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_TRUE(f.PrzyciskiPM.empty());
}

TEST_F(WorkWindowViewsTest, TheRouteDesksWindowIsDockedAsTheDeskPageOrIsAWindowOfItsOwn) {
    std::filesystem::copy_file(DaneDemo() + "post/JarzebinG_E.ors", katalog / "post/JarzebinG_E.ors");
    // Chosen on the start panel: the desk's page is current.
    TfrmMain& f = Okno({});
    const QList<QListWidgetItem*> wpisy =
        f.lbPKonfigPost->findItems(QString::fromUtf8("Jarzębin (przebiegowy)"), Qt::MatchExactly);
    ASSERT_EQ(wpisy.size(), 1);
    f.lbPKonfigPost->setCurrentItem(wpisy[0]);
    f.btnPKonfigStart->click();
    ASSERT_NE(f.Logika().FMNEG, nullptr);
    EXPECT_EQ(f.Logika().FMNET, nullptr);
    ASSERT_NE(f.tabGlowne, nullptr);
    EXPECT_EQ(Strony(), (QStringList{kPodglad, kPulpit, kUwagi}));
    EXPECT_EQ(f.tabGlowne->currentIndex(), 1);
    ASSERT_EQ(f.OknaPulpitu().size(), 1u);
    QWidget* pulpit = f.OknaPulpitu()[0];
    EXPECT_EQ(pulpit, dynamic_cast<QWidget*>(f.Logika().FMNEG->Okno()));
    EXPECT_EQ(f.tabGlowne->currentWidget(), pulpit);
    EXPECT_FALSE(pulpit->isWindow());
    EXPECT_TRUE(pulpit->isVisible());
    EXPECT_EQ(f.Logika().FMNEG->PulpitNast().Skala, 1.5f);
    frm.reset();
    WatchDogStop();
    OUORSCloseAll();

    // From the command line: a window of its own, shown.
    TfrmMain& g = Okno({"-p", "JarzebinG_E"});
    ASSERT_NE(g.Logika().FMNEG, nullptr);
    EXPECT_EQ(g.tabGlowne, nullptr);
    ASSERT_EQ(g.OknaPulpitu().size(), 1u);
    EXPECT_TRUE(g.OknaPulpitu()[0]->isWindow());
    EXPECT_TRUE(g.OknaPulpitu()[0]->isVisible());
    EXPECT_EQ(g.OknaPulpitu()[0]->windowTitle(), kPulpit);
}

TEST_F(WorkWindowViewsTest, TheDeskIsUndockedBesideTheWorkWindowAndDockedBackAtItsPage) {
    TfrmMain& f = ZPanelu();
    QWidget* pulpit = f.OknaPulpitu()[0];
    Menu(54);
    EXPECT_TRUE(pulpit->isWindow());
    EXPECT_TRUE(pulpit->isVisible());
    EXPECT_EQ(pulpit->geometry(), QRect(f.x() + 32, f.y() + 32, f.width() - 160, f.height() - 160));
    EXPECT_EQ(Strony(), (QStringList{kPodglad, kUwagi}));
    // No desk page: the desk's preview button goes.
    EXPECT_FALSE(f.PrzyciskiPM[0]->isVisible());
    Menu(57);
    EXPECT_EQ(Strony(), (QStringList{kPodglad, kPulpit, kUwagi}));
    EXPECT_FALSE(pulpit->isWindow());
}

TEST_F(WorkWindowViewsTest, ThePreviewButtonsWindowOpensTogglesAndFollowsItsTab) {
    TfrmMain& f = ZPanelu();
    TOknoGlowne& o = f.Logika();
    f.PrzyciskiPM[0]->click();
    ASSERT_EQ(o.FPrzyciskiPM[0].Nr, 1);
    EXPECT_TRUE(f.OknoPomocnicze(1));
    EXPECT_FALSE(f.OknoPomocnicze(0));
    EXPECT_FALSE(f.OknoPomocnicze(-1));
    QWidget* w = f.OknoPodgladu(1);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Wjazd od Olszanki"));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->windowType(), Qt::Tool);
    const TPSTOkno& r = *o.FPSTeren->Okno(1);
    EXPECT_EQ(r.Uprawnienia, 0);
    EXPECT_DOUBLE_EQ(r.WidokAkt.CX, 380.0);
    EXPECT_FLOAT_EQ(r.WidokAkt.Zoom, 3.0f);
    // Factors 0, 1, 0.32, 0.32: a third of the free area at its bottom left.
    const QPoint p = f.tabGlowne->mapToGlobal(QPoint(0, 0));
    const TGraniceOkna g = GraniceOknaPomocniczego(p.x(), p.y(), f.tabGlowne->width(), f.tabGlowne->height(),
                                                   f.pnlSymInd->height(), 0.0f, 1.0f, 0.32f, 0.32f);
    EXPECT_EQ(QRect(w->pos(), w->size()), QRect(g.Lewo, g.Gora, g.Szer, g.Wys));
    EXPECT_EQ(g.Szer, static_cast<int32_t>(std::nearbyint((f.tabGlowne->width() - 55) * 0.32)));

    // Clicks close and show it; no second window.
    f.PrzyciskiPM[0]->click();
    EXPECT_FALSE(w->isVisible());
    f.PrzyciskiPM[0]->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(o.FPSTeren->LiczbaOkien(), 2);

    // Another tab closes it, the desk's tab brings it back.
    f.tabGlowne->setCurrentIndex(0);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(o.FPrzyciskiPM[0].Flaga);
    f.tabGlowne->setCurrentIndex(1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(o.FPrzyciskiPM[0].Flaga);
    // Closed by the user, it stays closed when the tab comes back.
    w->close();
    f.tabGlowne->setCurrentIndex(0);
    f.tabGlowne->setCurrentIndex(1);
    EXPECT_FALSE(w->isVisible());
    w->show();

    // Moved away, it goes back to its place with the menu.
    w->move(5, 5);
    Menu(59);
    EXPECT_EQ(QRect(w->pos(), w->size()), QRect(g.Lewo, g.Gora, g.Szer, g.Wys));
}

TEST_F(WorkWindowViewsTest, AdditionalViewWindowsWarnAtTheFifthStopAfterTheTenthAndAreReused) {
    TfrmMain& f = ZPanelu();
    TOknoGlowne& o = f.Logika();
    // The preview button's window counts with P: ten additional windows.
    f.PrzyciskiPM[0]->click();
    ShowQueuedMsgBoxes();
    okienka.Okienka.clear();
    for (int32_t k = 1; k <= 10; ++k) {
        Menu(58);
        ASSERT_EQ(o.FPSTeren->LiczbaOkien(), k + 2);
        const TPSTOkno& r = *o.FPSTeren->Okno(k + 1);
        EXPECT_EQ(r.Uprawnienia, 5);
        EXPECT_TRUE(r.chkOknoNaWierzchu) << "the box \"na wierzchu\" offered";
        EXPECT_EQ(r.cbObszar, 0) << "the area \"Nastawnia dysp.\"";
        EXPECT_TRUE(f.OknoPodgladu(k + 1)->isVisible());
        EXPECT_TRUE(f.OknoPodgladu(k + 1)->isWindow());
    }
    ShowQueuedMsgBoxes();
    EXPECT_EQ(Teksty(), (std::vector<std::string>{
                            "Większa liczba okien podglądu może mieć negatywny wpływ na płynność działania programu."}));
    EXPECT_EQ(okienka.Okienka[0].Caption, "Podgląd sytuacji w terenie");
    okienka.Okienka.clear();
    Menu(58);
    ShowQueuedMsgBoxes();
    EXPECT_EQ(o.FPSTeren->LiczbaOkien(), 12);
    ASSERT_EQ(Teksty(), (std::vector<std::string>{"Możliwe otwarcie maksymalnie 10 okien podglądu."}));
    EXPECT_EQ(okienka.Okienka[0].Flags & MB_ICONERROR, MB_ICONERROR);

    // A closed one is shown again; the auxiliary window is not taken.
    f.PrzyciskiPM[0]->click();
    f.OknoPodgladu(4)->close();
    EXPECT_EQ(f.NoweOknoPodgladu(), 4);
    EXPECT_TRUE(f.OknoPodgladu(4)->isVisible());
    EXPECT_FALSE(f.OknoPodgladu(1)->isVisible());
    EXPECT_EQ(o.FPSTeren->LiczbaOkien(), 12);
}

TEST_F(WorkWindowViewsTest, TheLayoutIsSavedAndTheNextStartFromThePanelAppliesIt) {
    {
        TfrmMain& f = ZPanelu();
        {
            // An earlier save with more windows, and other settings.
            std::ofstream ini(katalog / "orva.ini", std::ios::binary);
            ini << "[Ustawienia]\r\nNazwisko=Nowak\r\n[Widok]\r\nOknoDP3=1,1,1,1\r\nOknoDP9=1,1,1,1\r\n";
        }
        f.PrzyciskiPM[0]->click();  // an auxiliary window is no additional one
        Menu(58);
        Menu(58);
        Menu(58);
        f.OknoPodgladu(3)->close();
        f.OknoPodgladu(2)->move(30, 40);
        f.OknoPodgladu(2)->resize(500, 400);
        f.Logika().FPSTeren->UstawNaWierzchu(4, true);
        Menu(60);
        const TIniFile ini(katalog / "orva.ini");
        const std::string sym = std::to_string(f.x()) + "," + std::to_string(f.y()) + "," +
                                std::to_string(f.width()) + "," + std::to_string(f.height());
        EXPECT_EQ(ini.ReadString("Widok", "OknoSym", ""), sym);
        EXPECT_EQ(ini.ReadString("Widok", "OknoPN", ""), "dokuj");
        EXPECT_EQ(ini.ReadString("Widok", "OknoDP1", ""), "30,40,500,400");
        const QWidget* w4 = f.OknoPodgladu(4);
        EXPECT_EQ(ini.ReadString("Widok", "OknoDP2", ""),
                  std::to_string(w4->x()) + "," + std::to_string(w4->y()) + "," + std::to_string(w4->width()) + "," +
                      std::to_string(w4->height()) + ",top");
        EXPECT_FALSE(ini.ValueExists("Widok", "OknoDP3"));
        EXPECT_FALSE(ini.ValueExists("Widok", "OknoDP9"));
        EXPECT_EQ(ini.ReadString("Ustawienia", "Nazwisko", ""), "Nowak");
        frm.reset();
        WatchDogStop();
    }

    {
        std::ofstream ini(katalog / "orva.ini", std::ios::binary);
        ini << "[Widok]\r\nOknoSym=50,40,1000,700\r\nOknoPN=100,50,800,600,top\r\n"
               "OknoDP1=10,20,400,300,top\r\nOknoDP2=x,60,500,400\r\nOknoDP3=1,2,3\r\nOknoDP5=\r\n";
    }
    TfrmMain& f = ZPanelu();
    TOknoGlowne& o = f.Logika();
    EXPECT_EQ(f.pos(), QPoint(50, 40));
    EXPECT_EQ(f.size(), QSize(1000, 700));
    // The desk floats with its bounds, not on top: that is for view windows.
    QWidget* pulpit = f.OknaPulpitu()[0];
    EXPECT_TRUE(pulpit->isWindow());
    EXPECT_EQ(QRect(pulpit->pos(), pulpit->size()), QRect(100, 50, 800, 600));
    EXPECT_FALSE(pulpit->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Strony(), (QStringList{kPodglad, kUwagi}));
    // Three additional windows; an empty value opens none.
    ASSERT_EQ(o.FPSTeren->LiczbaOkien(), 4);
    EXPECT_EQ(QRect(f.OknoPodgladu(1)->pos(), f.OknoPodgladu(1)->size()), QRect(10, 20, 400, 300));
    EXPECT_TRUE(o.FPSTeren->Okno(1)->chkOknoNaWierzchuZazn);
    EXPECT_TRUE(f.OknoPodgladu(1)->windowFlags() & Qt::WindowStaysOnTopHint);
    // "x" keeps the window's own left.
    const QWidget* w2 = f.OknoPodgladu(2);
    EXPECT_EQ(w2->geometry().x(), o.FPSTeren->Okno(2)->Lewo);
    EXPECT_EQ(w2->y(), 60);
    EXPECT_EQ(w2->size(), QSize(500, 400));
    EXPECT_FALSE(o.FPSTeren->Okno(2)->chkOknoNaWierzchuZazn);
    // Three parts: opened where a new window opens.
    EXPECT_TRUE(f.OknoPodgladu(3)->isVisible());
    EXPECT_EQ(f.OknoPodgladu(3)->geometry().topLeft(), QPoint(o.FPSTeren->Okno(3)->Lewo, o.FPSTeren->Okno(3)->Gora));
}

TEST_F(WorkWindowViewsTest, ADockedDeskIsSavedAsDockedAndStaysDocked) {
    {
        std::ofstream ini(katalog / "orva.ini", std::ios::binary);
        ini << "[Widok]\r\nOknoPN=dokuj\r\nOknoSym=a,b,c\r\n";
    }
    TfrmMain& f = ZPanelu();
    EXPECT_EQ(Strony(), (QStringList{kPodglad, kPulpit, kUwagi}));
    EXPECT_FALSE(f.OknaPulpitu()[0]->isWindow());
    // Three parts: the work window keeps its size.
    EXPECT_GE(f.width(), 900);
    EXPECT_GE(f.height(), 668);
}

TEST_F(WorkWindowViewsTest, TheDeskAtTheSizeTheStartPanelGivesItFitsAWorkWindowOf1600x1000) {
    TfrmMain& f = ZPanelu();
    ASSERT_FLOAT_EQ(f.Logika().FMNET->PulpitNast().Skala, 1.5f);
    f.resize(1600, 1000);
    QCoreApplication::processEvents();
    auto* przewijanie = f.OknaPulpitu()[0]->findChild<QScrollArea*>();
    ASSERT_NE(przewijanie, nullptr);
    EXPECT_FALSE(przewijanie->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(przewijanie->verticalScrollBar()->isVisible());
    EXPECT_LE(f.Logika().FMNET->PulpitNast().Szerokosc(), przewijanie->viewport()->width());
}

TEST_F(WorkWindowViewsTest, TheViewMenuSetsTheDeskScaleAndOpensTheSetConsistDialogue) {
    TfrmMain& f = ZPanelu();
    TOknoGlowne& o = f.Logika();
    // The demo post's desk has a picture for each of the three sizes: 27
    // cells of 57, 38 and 29 pixels and a border; at 150 % it fits a screen
    // of 1600 x 1000.
    Menu(53);
    EXPECT_FLOAT_EQ(o.FMNET->PulpitNast().Skala, 1.5f);
    EXPECT_EQ(o.FMNET->PulpitNast().Szerokosc(), 27 * 57 + 2);
    Menu(52);
    EXPECT_FLOAT_EQ(o.FMNET->PulpitNast().Skala, 1.0f);
    EXPECT_EQ(o.FMNET->PulpitNast().Szerokosc(), 27 * 38 + 2);
    Menu(51);
    EXPECT_FLOAT_EQ(o.FMNET->PulpitNast().Skala, 0.7633f);
    EXPECT_EQ(o.FMNET->PulpitNast().Szerokosc(), 27 * 29 + 2);
    Menu(53);
    EXPECT_FLOAT_EQ(o.FMNET->PulpitNast().Skala, 1.5f);
    EXPECT_FALSE(o.FPSTeren->FormaUstaw().Widoczny());
    Menu(14);
    EXPECT_TRUE(o.FPSTeren->FormaUstaw().Widoczny());
    // Centred on the screen; the demo has no posts to place at or to come
    // from, so neither "post.:" shows.
    QWidget* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QString::fromUtf8("Ustawienie składu")) d = w;
    ASSERT_NE(d, nullptr);
    const QPoint odSrodka = d->geometry().center() - d->screen()->availableGeometry().center();
    EXPECT_LE(odSrodka.manhattanLength(), 4) << odSrodka.x() << "," << odSrodka.y();
    for (const QLabel* l : d->findChildren<QLabel*>())
        EXPECT_FALSE(l->text() == QStringLiteral("post.:") && l->isVisible());
    d->close();
}


// The telephony windows for one test, forgotten after it.
struct TOknaTelefonii {
    TOknaTelefonii() { InstallTelephonyWindows(); }
    ~TOknaTelefonii() {
        SLKPlatforma() = {};
        KTEPlatforma() = {};
        DGTPlatforma() = {};
        LTRPlatforma() = {};
        LTRDialogOpisu() = nullptr;
    }
};

TEST_F(WorkWindowViewsTest, TheCommunicationsWindowIsThePageAfterTheDeskAndUndocksWithItsCommand) {
    const TOknaTelefonii telefonia;
    TfrmMain& f = ZPanelu();
    const QString lacznosc = QString::fromUtf8("Urządzenia łączności");
    EXPECT_EQ(Strony(), (QStringList{kPodglad, kPulpit, lacznosc, kUwagi}));
    QWidget* w = f.OknoRozmow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isWindow());
    Menu(55);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Strony(), (QStringList{kPodglad, kPulpit, kUwagi}));
    Menu(57);
    EXPECT_EQ(Strony(), (QStringList{kPodglad, kPulpit, lacznosc, kUwagi}));
    EXPECT_FALSE(w->isWindow());
}

TEST_F(WorkWindowViewsTest, FromTheCommandLineTheCommunicationsWindowIsAWindowOfItsOwn) {
    const TOknaTelefonii telefonia;
    TfrmMain& f = Okno({"-p", "Jarzebin_E"});
    QWidget* w = f.OknoRozmow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Urządzenia łączności"));
}

}  // namespace
}  // namespace work_window_views_test
