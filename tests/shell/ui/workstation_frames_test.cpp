// The main window offscreen on each kind of workstation post, its layout
// made frameless ("F"): the workstation's windows come up without frames and
// "APP odbl" from the debug console gives every one of them its frame back,
// leaving them shown. Started from the start panel, every window of the
// workstation is a page of the work window, and "Widok" -> "Wydokuj okno
// pulpitu nastawczego" makes each a window of its own.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/cmdline.h"
#include "core/console.h"
#include "core/ui/form_manager_qt.h"
#include "core/utils.h"
#include "desks/workstation/c900.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/mneb3.h"
#include "desks/workstation/platforma.h"
#include "desks/workstation/ui/c900_okna.h"
#include "desks/workstation/ui/okna_eb3.h"
#include "desks/workstation/ui/okna_eb300.h"
#include "shell/ui/frm_main.h"
#include "tests/shell/shell_support.h"
#include "tests/shell/support/main_menu.h"
#include "tests/support/qt_env.h"

namespace workstation_frames_test {

namespace {

// The shown top-level windows without a frame.
std::vector<QWidget*> BezRamek() {
    std::vector<QWidget*> w;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->windowFlags().testFlag(Qt::FramelessWindowHint)) w.push_back(t);
    std::sort(w.begin(), w.end());
    return w;
}

struct TPrzypadek {
    const char* Post;
    size_t Okna;  // the windows of the post's layout
    bool (*Rodzaj)(TStanowiskoSesji& S);
};

template <class T>
bool JestRodzaju(TStanowiskoSesji& S) {
    return dynamic_cast<TStanowiskoSesjiZ<T>*>(&S) != nullptr;
}

class WorkstationFramesTest : public ShellTest {
protected:
    void SetUp() override {
        EnsureQtApp();
        ShellTest::SetUp();
        InstallEB3Windows();
        InstallEB300Windows();
        InstallC900Windows();
        // A desktop that holds the EB300's 1280 x 1000 window: one pushed
        // into a smaller one would get a frame of its own.
        platforma = PlatformaStanowisk();
        PlatformaStanowisk().Pulpit = [] { return TRect{0, 0, 1920, 1200}; };
    }
    void TearDown() override {
        frm.reset();
        MNEB3Okna() = nullptr;
        MNEB300Platforma().Okna = nullptr;
        UtworzOknaC900 = nullptr;
        PlatformaStanowisk() = platforma;
        ShellTest::TearDown();
    }
    // The demo's post Post in its own folder with every window of its layout
    // frameless, started from the command line in the main window.
    TfrmMain& Start(const TempDir& K, const std::string& Post) {
        KatalogWariantu(K.Path(), Post, [&Post](const std::string& Nazwa, TOUArrayOfString& Linie) {
            if (Nazwa != Post + ".mon") return;
            for (std::string& l : Linie) {
                if (!StartsWith(l, "okno ")) continue;
                // "okno" n x y w h mode ...: the mode is the seventh word.
                size_t p = 0;
                for (int slowo = 0; slowo < 6 && p != std::string::npos; ++slowo) p = l.find(' ', p + 1);
                ASSERT_NE(p, std::string::npos) << l;
                const size_t k = l.find(' ', p + 1);
                l.replace(p + 1, (k == std::string::npos ? l.size() : k) - p - 1, "F");
            }
        });
        return Okno(K, {"-p", Post});
    }
    // The demo's post Post as it is shipped, in its own folder, started from
    // the start panel (the post chosen by its title).
    TfrmMain& ZPanelu(const TempDir& K, const std::string& Post, const QString& Tytul) {
        KatalogWariantu(K.Path(), Post);
        Okno(K, {});
        const QList<QListWidgetItem*> wiersz = frm->lbPKonfigPost->findItems(Tytul, Qt::MatchExactly);
        if (wiersz.size() == 1) frm->lbPKonfigPost->setCurrentItem(wiersz[0]);
        frm->btnPKonfigStart->click();
        return *frm;
    }
    // The main window of the program in the folder K with the options, the
    // device archives the workstations read beside the common ones.
    TfrmMain& Okno(const TempDir& K, const TOUArrayOfString& Opcje) {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& e : fs::directory_iterator(DaneDemo() + "app")) {
            const fs::path cel = fs::path(K.Path()) / "app" / e.path().filename();
            if (e.is_regular_file() && !fs::exists(cel)) fs::copy_file(e.path(), cel);
        }
        AppCmdLine().SetArgs(K.Path() + "/ORVA-KT", Opcje);
        frm = std::make_unique<TfrmMain>();
        frm->FormCreate();
        frm->show();
        return *frm;
    }
    void Menu(int32_t Tag) {
        QAction* a = PozycjaMenu(*frm, Tag);
        ASSERT_NE(a, nullptr) << "no item " << Tag;
        a->trigger();
    }
    std::unique_ptr<TfrmMain> frm;
    TPlatformaStanowisk platforma;
};

TEST_F(WorkstationFramesTest, FromTheStartPanelTheWorkstationsWindowsArePagesAndUndockAsWindows) {
    const struct {
        const char* Post;
        const char* Tytul;
        QStringList Podpisy;  // the pages of the workstation's windows, in order
    } przypadki[] = {
        {"JarzebinK_EB3", "Jarzębin (stanowisko EB3)",
         {QStringLiteral("EbiScreen"), QStringLiteral("EbiScreen (rej.)")}},
        {"JarzebinK_EB300", "Jarzębin (stanowisko EB300)", {QStringLiteral("EbiScreen")}},
        {"JarzebinK_C900", "Jarzębin (stanowisko C900)", {QStringLiteral("C900"), QStringLiteral("C900 (rej.)")}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Post);
        TempDir k;
        TfrmMain& f = ZPanelu(k, p.Post, QString::fromUtf8(p.Tytul));
        ASSERT_NE(f.Logika().FStanowisko, nullptr);
        ASSERT_NE(f.tabGlowne, nullptr);
        const std::vector<QWidget*> okna = f.OknaPulpitu();
        ASSERT_EQ(okna.size(), static_cast<size_t>(p.Podpisy.size()));
        // The view's page first, then the workstation's, the first current.
        for (qsizetype i = 0; i < p.Podpisy.size(); ++i) {
            EXPECT_EQ(f.tabGlowne->tabText(static_cast<int>(i) + 1), p.Podpisy[i]);
            EXPECT_TRUE(f.Zadokowane(okna[static_cast<size_t>(i)]));
            EXPECT_FALSE(okna[static_cast<size_t>(i)]->isWindow());
        }
        EXPECT_EQ(f.tabGlowne->currentIndex(), 1);
        EXPECT_TRUE(okna[0]->isVisible());
        // "Wydokuj okno pulpitu nastawczego".
        Menu(54);
        for (QWidget* w : okna) {
            EXPECT_FALSE(f.Zadokowane(w)) << w->windowTitle().toStdString();
            EXPECT_TRUE(w->isWindow()) << w->windowTitle().toStdString();
            EXPECT_TRUE(w->isVisible()) << w->windowTitle().toStdString();
        }
        frm.reset();
    }
}

TEST_F(WorkstationFramesTest, AppOdblGivesEveryWorkstationWindowItsFrameBack) {
    const TPrzypadek przypadki[] = {
        {"JarzebinK_EB3", 2, JestRodzaju<TMNEB3>},
        {"JarzebinK_EB300", 1, JestRodzaju<TMNEB300>},
        {"JarzebinK_C900", 2, JestRodzaju<TMNC900>},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Post);
        TempDir k;
        TfrmMain& f = Start(k, p.Post);
        TOknoGlowne& o = f.Logika();
        ASSERT_NE(o.FStanowisko, nullptr);
        ASSERT_TRUE(p.Rodzaj(*o.FStanowisko));
        std::vector<QWidget*> okna;
        for (TORVAForm* forma : o.FStanowisko->Formy()) okna.push_back(QtWidget(forma));
        ASSERT_EQ(okna.size(), p.Okna);
        std::sort(okna.begin(), okna.end());
        EXPECT_EQ(BezRamek(), okna) << "the layout's windows, and only they, come up frameless";

        ConsoleSendCommand("APP", "odbl");
        o.tmTimerKomTimer();
        EXPECT_TRUE(BezRamek().empty());
        for (QWidget* w : okna) {
            EXPECT_FALSE(w->windowFlags().testFlag(Qt::FramelessWindowHint)) << w->windowTitle().toStdString();
            EXPECT_TRUE(w->isVisible()) << w->windowTitle().toStdString();
        }
        frm.reset();
    }
}

}  // namespace

}  // namespace workstation_frames_test
