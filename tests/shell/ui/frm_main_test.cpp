// The main window offscreen: on the demo post from the command line a train
// put at the western boundary joint runs while the test steps at real
// time; the window closes after its question and goes cleanly. Without
// options it shows the off-line start panel.

#include "shell/ui/frm_main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>

#include <string>

#include "tests/shell/shell_support.h"
#include "tests/support/qt_env.h"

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
        AppCmdLine().SetArgs(DaneDemo() + "ORVA-KT", Opcje);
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
    EXPECT_EQ(f.lblSymCzas->text(), QStringLiteral("00:00:10"));

    // The user moves the bar: the model follows.
    f.tbrSymTempo->setValue(4);
    EXPECT_FLOAT_EQ(o.FSRK->Tempo, 5.0f);
    EXPECT_EQ(f.lblSymTempo->text(), QStringLiteral("5x"));
    f.btnSymStop->click();
    EXPECT_FLOAT_EQ(o.FSRK->Tempo, 0.0f);
    EXPECT_EQ(f.tbrSymTempo->value(), 0);

    okienka.Odpowiedz = IDCANCEL;
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    okienka.Odpowiedz = IDOK;
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(okienka.Okienka.size(), 2u);
    EXPECT_EQ(okienka.Okienka[1].Text, "Czy na pewno zamknąć aplikację?");

    frm.reset();
    EXPECT_EQ(GSimManager, nullptr);
    EXPECT_FALSE(GSimInitialised);
    EXPECT_FALSE(SoundLoadHook);
}

TEST_F(FrmMainTest, WithoutOptionsTheOffLinePanelStartsThePostChosen) {
    TfrmMain& f = Okno({});
    EXPECT_TRUE(f.pnlSymUKonfig->isVisible());
    EXPECT_FALSE(f.pnlSymInd->isVisible());
    EXPECT_EQ(f.size(), QSize(320, 82));
    ASSERT_GE(f.cbUKonfigPost->findText(QStringLiteral("Jarzebin_E")), 0);
    // Closing before a session asks nothing.
    EXPECT_TRUE(f.Logika().FormCloseQuery());
    EXPECT_TRUE(okienka.Okienka.empty());

    f.cbUKonfigPost->setCurrentIndex(f.cbUKonfigPost->findText(QStringLiteral("Jarzebin_E")));
    f.btnUKonfigStart->click();
    ASSERT_NE(f.Logika().FSRK, nullptr);
    EXPECT_TRUE(f.pnlSymInd->isVisible());
    EXPECT_FALSE(f.pnlSymUKonfig->isVisible());
    EXPECT_EQ(f.lblSymTempo->text(), QStringLiteral("0x"));
    f.btnSym1x->click();
    EXPECT_FLOAT_EQ(f.Logika().FSRK->Tempo, 1.0f);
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

}  // namespace
