// The crossing devices' windows on screen, driven as a user would: the
// ERP-5 window lays its panels out by its size and passes a click on a
// button to the module; the RASP-UZK window shows the panel, selects a slot
// by its tab, and a Ctrl + right click on "ZEROWANIE" opens the warning
// dialog, whose "Dalej" leads to the reset with Enter.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "crossings/panels/ui/okno_pm.h"
#include "crossings/panels/pkata.h"
#include "crossings/panels/ui/okno_rasp.h"
#include "crossings/panels/uzkerp.h"
#include "crossings/panels/uzkrasp.h"
#include "desks/relay/ui/pulpit_widget.h"
#include "tests/crossings/panels/panels_support.h"
#include "tests/support/qt_env.h"

namespace okna_test {

TEST(OknaPaneli, TheERPWindowLaysThePanelsOutAndPassesClicks)
{
    EnsureQtApp();
    InstallPanelWindows();
    {
        TUZKERP erp;
        erp.UstawFolder(panels_test::FolderApp(), 1.0f);
        std::vector<int32_t> zerowania;
        erp.OnZeruj = [&](TUZKERP*, int32_t n) { zerowania.push_back(n); };
        erp.DodajPrzejazd("A", 5, "A", 60);
        erp.DodajPrzejazd("B", 6, "B", 60);
        auto* okno = dynamic_cast<TOknoPM*>(erp.Okno());
        ASSERT_NE(okno, nullptr);
        okno->resize(400, 600);
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
        EXPECT_EQ(erp.SzerokoscOkna(), 400);
        EXPECT_EQ(okno->Widget(0)->pos(), QPoint(16, 16));
        EXPECT_EQ(okno->Widget(1)->pos(), QPoint(16 + 150 + 8, 16));
        // Too narrow for two: the second panel goes to the next row.
        okno->resize(250, 600);
        QCoreApplication::processEvents();
        EXPECT_EQ(okno->Widget(1)->pos(), QPoint(16, 16 + 230 + 16));
        // ZER. 2 of the second panel, held for a step, resets its crossing.
        QTest::mousePress(okno->Widget(1), Qt::LeftButton, {}, QPoint(75, 130));
        erp.Krok(100, 100, 0.25);
        QTest::mouseRelease(okno->Widget(1), Qt::LeftButton, {}, QPoint(75, 130));
        erp.Krok(100, 100, 0.25);
        EXPECT_EQ(zerowania, std::vector<int32_t>{6});
    }
    PMPlatforma() = {};
    PKAPlatforma() = {};
}

TEST(OknaPaneli, TheRASPWindowSelectsASlotAndResetsThroughTheDialog)
{
    EnsureQtApp();
    InstallRASPWindow();
    panels_test::TKlawisze klawisze;
    {
        TUZKRASP r;
        std::vector<int32_t> zerowania;
        r.OnZeruj = [&](TUZKRASP*, int32_t n) { zerowania.push_back(n); };
        r.DodajPrzejazd("P", 4, "Lipowa", "", "", "Olszanka", "Jarzębin", 1, false, 0);
        auto* okno = dynamic_cast<TOknoRASP*>(r.Okno());
        ASSERT_NE(okno, nullptr);
        okno->resize(1000, 700);
        okno->show();
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
        double t = 0.25;
        // A step of 100 ms between the window's events.
        const auto krok = [&] {
            QCoreApplication::processEvents();
            t += 100 / 86400000.0;
            r.Krok(100, t);
            QCoreApplication::processEvents();
        };
        krok();
        EXPECT_TRUE(r.Gotowy);
        // The log is there, empty, over the overview until "Wszystkie".
        EXPECT_TRUE(okno->Dziennik()->isVisible());
        QTest::mouseClick(okno->Obraz(), Qt::LeftButton, {}, QPoint(709 + 5, r.WysObrazu() - 42 + 5));
        krok();
        EXPECT_FALSE(okno->Dziennik()->isVisible());
        // The slot's tab at the bottom left.
        QTest::mouseClick(okno->Obraz(), Qt::LeftButton, {}, QPoint(14, r.WysObrazu() - 40));
        krok();
        EXPECT_EQ(r.Wybrany, 1);
        EXPECT_TRUE(okno->Dziennik()->isVisible());
        // Ctrl + right click on ZEROWANIE: the dialog, answered "Dalej".
        QTimer::singleShot(0, okno->Dalej(), [okno] { okno->Dalej()->click(); });
        klawisze.Wcisniete.insert(162);
        const TRASPPole zerowanie = PolePrzycisku(6, false);
        QTest::mouseClick(okno->Obraz(), Qt::RightButton, {}, QPoint(zerowanie.X + 5, zerowanie.Y + 5));
        klawisze.Wcisniete.clear();
        krok();
        EXPECT_TRUE(r.Przejazdy[1].WybZerowanie);
        // The keys count while the window is active; the offscreen platform
        // does not give it back by itself when the dialog closes.
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
        klawisze.Wcisniete.insert(13);
        krok();
        klawisze.Wcisniete.clear();
        EXPECT_EQ(zerowania, std::vector<int32_t>{4});
        EXPECT_TRUE(okno->Dziennik()->toPlainText().contains(QString::fromUtf8("Nadano polecenie: ZEROWANIE")));
    }
    RASPPlatforma() = {};
}

}  // namespace okna_test
