// The EB3 windows offscreen on the demo post JarzebinK_EB3: the furniture
// of a picture window and of the register window (menu bar, top and bottom
// panels, the bevel, the paint box and its bitmap), the station buttons
// after "Wyłącz", the command strip fitted to window 0's width, the
// register's pages and grids by the resize rule, and a menu item's hint.

#include "desks/workstation/ui/okna_eb3.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/globals.h"
#include "desks/workstation/platforma.h"
#include "desks/workstation/ui/panel_eb.h"
#include "tests/support/qt_env.h"

namespace okna_eb3_test {

QRect Prost(int x, int y, int w, int h) { return QRect(x, y, w, h); }

// Each test gets a newly loaded station. The platform hooks and GAppDir are process-wide, so the
// fixture saves them before changing them and puts them back afterwards; otherwise later tests in
// the same program would inherit the fake desktop.
class OknaEB3 : public ::testing::Test {
protected:
    // The order matters: the application object has to exist before any widget, and the hooks and
    // GAppDir are set before the post is loaded and its windows are shown.
    void SetUp() override
    {
        EnsureQtApp();
        platforma_ = PlatformaStanowisk();
        PlatformaStanowisk() = TPlatformaStanowisk{};
        // A fixed desktop and menu height keep the layout from depending on the screen of the
        // machine that runs the tests.
        PlatformaStanowisk().Pulpit = [] { return TRect{0, 0, 1600, 1000}; };
        PlatformaStanowisk().WysokoscMenu = [] { return 20; };
        appDir_ = GAppDir;
        GAppDir = std::string(ORVA_BUILD_DATA) + "/";
        InstallEB3Windows();
        s = std::make_unique<TMNEB3>();
        s->Folder = std::string(ORVA_BUILD_DATA) + "/app";
        s->WczytajPost(std::string(ORVA_BUILD_DATA) + "/post/JarzebinK_EB3");
        s->PokazOkna();
        // Delivers the events already queued by showing the windows, so the tests read settled
        // geometry.
        QApplication::processEvents();
        // The cast gives null if the view is of another type, which is why the tests start by
        // asserting w.
        w = dynamic_cast<TWidokEB3Qt*>(s->Widok());
    }
    void TearDown() override
    {
        // The station is destroyed first, while the hooks and GAppDir it was set up with are still
        // in place.
        s.reset();
        MNEB3Okna() = nullptr;
        GAppDir = appDir_;
        PlatformaStanowisk() = platforma_;
    }

    TPlatformaStanowisk platforma_;
    std::string appDir_;
    std::unique_ptr<TMNEB3> s;
    // Taken from s; the fixture never deletes it.
    TWidokEB3Qt* w = nullptr;
};

TEST_F(OknaEB3, PictureAndRegisterWindowsHaveTheirFurniture)
{
    ASSERT_NE(w, nullptr);
    // An assertion that stops the test, since the code below relies on there being exactly one
    // picture window and one register window.
    ASSERT_EQ(w->Okna.size(), 2u);
    for (const auto& o : w->Okna) {
        SCOPED_TRACE(o->Nr);
        const TOknoMon& u = s->Okna[static_cast<std::size_t>(o->Nr)];
        // The height is read from the real menu bar, which need not equal the 20 pixels the hook
        // reports.
        const int mh = o->Menu->height();
        // The layout's client size lies below the menu bar.
        EXPECT_EQ(o->size(), QSize(u.Szer, u.Wys + mh));
        EXPECT_EQ(o->windowTitle(), QString::fromStdString(u.Podpis));
        const int W = o->width(), H = o->height();
        EXPECT_EQ(o->Menu->geometry(), Prost(0, 0, W, mh));
        EXPECT_EQ(o->PanelGorny->geometry(), Prost(0, mh, W, 30));
        EXPECT_EQ(o->PanelDolny->geometry(), Prost(0, H - 86, W, 86));
        // Counted from the top of the bottom panel: y is 65, so the bevel takes the last 21 of its
        // 86 pixels.
        EXPECT_EQ(o->Linia->geometry(), Prost(0, 86 - 21, W, 21));
        // What the menu bar and both panels leave over. As H is Wys + mh, the height comes to Wys
        // - 116; a Wys of 748 would give 632.
        const QRect srodek(0, mh + 30, W, H - mh - 30 - 86);
        QStringList menu;
        for (QAction* a : o->Menu->actions()) menu << a->text();
        // The furniture in the button face, also on a black picture window.
        const QColor twarz = QApplication::palette().color(QPalette::Button);
        // The cast gives the braced list a single element type; a QMenuBar pointer beside QWidget
        // pointers would not compile.
        for (const QWidget* k : {static_cast<QWidget*>(o->Menu), o->PanelGorny, o->PanelDolny})
            EXPECT_EQ(k->palette().color(QPalette::Window), twarz);
        if (o->Nr == 0) {
            EXPECT_EQ(o->palette().color(QPalette::Window), QColor(Qt::black));
            EXPECT_EQ(menu, (QStringList{"System", "Przegląd", "Zdarzenia", "Alarmy", "Dodatki", "Pomoc"}));
            ASSERT_NE(o->Obraz, nullptr);
            EXPECT_EQ(o->Obraz->geometry(), srodek);
            EXPECT_EQ(o->Obraz->Bitmapa.size(), QSize(u.BmpSzer, u.BmpWys));
            EXPECT_EQ(o->Obraz->Bitmapa.size(), QSize(1024, 632));
            EXPECT_EQ(o->Rejestr, nullptr);
        } else {
            // One menu entry with an empty text, which is not the same as an empty menu bar.
            EXPECT_EQ(menu, QStringList{QString()});
            EXPECT_EQ(o->Obraz, nullptr);
            EXPECT_EQ(o->Rejestr, w->PanelRejestru);
            EXPECT_EQ(w->PanelRejestru->geometry(), srodek);
        }
    }
}

TEST_F(OknaEB3, StationButtonsFollowWylacz)
{
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Stacje.size(), 3u);
    const char* const podpisy[3] = {"Wyłącz", "System", "Jarzębin"};
    // The buttons stand side by side without gaps, so each left edge is the sum of the widths
    // before it, starting from 4.
    int lewy = 4;
    for (std::size_t i = 0; i < 3; ++i) {
        const TMNBazEBPanel& p = *w->Stacje[i];
        EXPECT_EQ(p.parentWidget(), w->Okna[0]->PanelGorny);
        EXPECT_EQ(p.Podpis, podpisy[i]);
        EXPECT_EQ(p.x(), lewy) << i;
        EXPECT_EQ(p.y(), 4);
        EXPECT_EQ(p.height(), 22);
        EXPECT_GE(p.width(), 60);
        // The text and 10 pixels, at least 60.
        EXPECT_EQ(p.width(), std::max(60, QFontMetrics(w->Status->font()).horizontalAdvance(QString::fromStdString(p.Podpis)) + 10))
            << i;
        lewy += p.width();
    }
    // The first caption is short enough to fall under the minimum, so the second button starts at
    // 4 + 60 = 64.
    EXPECT_EQ(w->Stacje[0]->width(), 60);
}

TEST_F(OknaEB3, CommandStripFitsWindow0)
{
    ASSERT_NE(w, nullptr);
    const TOknoEB3& o = *w->Okna[0];
    const int W = o.width();
    EXPECT_EQ(w->PanelPolecen->parentWidget(), o.PanelDolny);
    EXPECT_EQ(w->PanelPolecen->geometry(), Prost(0, 0, W, 63));
    // The frame below the command line ends at 4 + 518 = 522; 4 pixels on comes the separator, 2
    // wide, and after 4 more the feedback grid at 532.
    EXPECT_EQ(w->Separator->geometry(), Prost(526, 2, 2, 59));
    EXPECT_EQ(w->LiniaPolecen->pos(), QPoint(4, 4));
    EXPECT_EQ(w->LiniaPolecen->width(), 360);
    EXPECT_EQ(w->RamkaPodpisu->geometry(), Prost(4, 32, 518, 27));
    EXPECT_EQ(w->PodpisElementu->geometry(), Prost(2, 4, 518 - 5, 27 - 7));
    EXPECT_EQ(w->Wykonaj->geometry(), Prost(372, 4, 70, 24));
    // Ends at 452 + 70 = 522, flush with the right edge of the caption frame below it.
    EXPECT_EQ(w->Wyczysc->geometry(), Prost(452, 4, 70, 24));
    EXPECT_FALSE(w->Wykonaj->isEnabled());
    EXPECT_FALSE(w->Wyczysc->isEnabled());
    EXPECT_EQ(w->Status->parentWidget(), o.PanelDolny);
    EXPECT_EQ(w->Status->pos(), QPoint(6, 68));
    // Logo and feedback grid from window 0's final width.
    EXPECT_EQ(w->Logo->geometry(), Prost(W - 100 - 8, 4, 100, 55));
    // The grid runs from 532 to 8 pixels before the logo, whose left edge is W - 108. A width of
    // 1024 gives 376.
    const int szer = W - 108 - 8 - 532;
    EXPECT_EQ(w->Potwierdzenia->geometry(), Prost(532, 4, szer, 55));
    // 30 pixels are held back and the rest is split 1:3:3 in whole pixels: 376 gives 346 / 7 = 49,
    // so the columns are 49, 147 and 147.
    const int c = (szer - 30) / 7;
    EXPECT_EQ(w->Potwierdzenia->columnWidth(0), c);
    EXPECT_EQ(w->Potwierdzenia->columnWidth(1), 3 * c);
    EXPECT_EQ(w->Potwierdzenia->columnWidth(2), 3 * c);
    EXPECT_EQ(w->Potwierdzenia->rowCount(), 20);
    EXPECT_EQ(w->Potwierdzenia->rowHeight(0), 17);
}

TEST_F(OknaEB3, RegisterPagesFollowTheResizeRule)
{
    ASSERT_NE(w, nullptr);
    const int W = w->PanelRejestru->width(), H = w->PanelRejestru->height();
    // Rounded to the nearest pixel, not cut off: a height of 632 gives 347.6, so 348 for the upper
    // page. The lower page takes the remaining 284, leaving no gap or overlap.
    const int gora = static_cast<int>(std::nearbyint(0.55 * H));
    EXPECT_EQ(w->Strony[0].Strona->geometry(), Prost(0, 0, W, gora));
    EXPECT_EQ(w->Strony[1].Strona->geometry(), Prost(0, gora, W, H - gora));
    const char* const etykiety[4] = {"Stacja:", "Typ Obiektu:", "Obiekt:", "Kategoria:"};
    // Steps of 182: a list of 170 and a gap of 12.
    const int lewe[4] = {16, 198, 380, 562};
    for (int st = 0; st < 2; ++st) {
        SCOPED_TRACE(st);
        const TStronaEB3& p = w->Strony[st];
        EXPECT_EQ(p.Filtry->geometry(), Prost(16, 4, W - 32, 76));
        EXPECT_EQ(p.Filtry->title(), "Filtry");
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(p.Etykiety[k]->text(), QString::fromUtf8(etykiety[k]));
            EXPECT_EQ(p.Etykiety[k]->x(), lewe[k]);
            EXPECT_EQ(p.Listy[k]->x(), lewe[k]);
            EXPECT_EQ(p.Listy[k]->width(), 170);
            EXPECT_FALSE(p.Listy[k]->isEditable());
            EXPECT_EQ(p.Listy[k]->itemText(0), "Wszystko");
            EXPECT_EQ(p.Listy[k]->currentIndex(), 0);
        }
        // The grid below the filters (and on the alarms page below the
        // buttons), 152 narrower than the page, 10 above the page's bottom.
        const QRect g = p.Siatka->geometry();
        EXPECT_EQ(g.left(), 8);
        EXPECT_EQ(g.top(), st == 0 ? 4 + 76 + 8 : 4 + 76 + 8 + 28 + 8);
        // The 152 pixels are 8 to the left of the grid, 8 to its right, 128 for the page buttons
        // and 8 at the page's edge.
        EXPECT_EQ(g.width(), W - 152);
        EXPECT_EQ(g.height(), p.Strona->height() - g.top() - 10);
        EXPECT_EQ(p.Siatka->columnCount(), 7);
        EXPECT_EQ(p.Siatka->horizontalHeaderItem(4)->text(), "Zdarzenie");
        EXPECT_EQ(p.Siatka->columnWidth(4), 370);
        // Rows by the rule (the title row among them): the columns (1120)
        // are wider than the grid here, so the scroll bar costs 17.
        ASSERT_GT(1120, g.width() - 6);
        // A page 348 high has an events grid of 348 - 88 - 10 = 250, giving 227 / 17 = 13 rows.
        // The title row is the grid's header, so the table itself holds 12. The minimum of 2 keeps
        // one row below the title.
        const int wiersze = std::max(2, (g.height() - 17 - 6) / 17);
        EXPECT_EQ((st == 0 ? s->ListaZdarzen : s->ListaAlarmow).LiczbaWierszy(), wiersze);
        EXPECT_EQ(p.Siatka->rowCount(), wiersze - 1);
        const int x = g.left() + g.width() + 8;
        // Two buttons hang from the grid's top and two stand on its bottom, each pair being 28 + 4
        // + 28 = 60 high.
        const int y[4] = {g.top(), g.top() + 32, g.top() + g.height() - 60, g.top() + g.height() - 28};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(p.Strony[k]->geometry(), Prost(x, y[k], 128, 28)) << k;
    }
    const char* const alarmowe[3] = {"Potwierdź", "Potwierdź wszystkie", "Kasuj alarm(y)"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(w->Alarmowe[k]->text(), QString::fromUtf8(alarmowe[k]));
        // At x 16, 200 and 384. This row of 28 and the 8 below it are the 36 pixels by which the
        // alarms grid starts lower than the events grid.
        EXPECT_EQ(w->Alarmowe[k]->geometry(), Prost(16 + k * (176 + 8), 4 + 76 + 8, 176, 28));
        EXPECT_FALSE(w->Alarmowe[k]->isEnabled());
    }
}

TEST_F(OknaEB3, HoveringAMenuItemShowsItsDescription)
{
    ASSERT_NE(w, nullptr);
    // The item list is set by hand, so no element of the picture has to be clicked first.
    s->Menu = {"1", "-", "ZWP", "ZWM"};
    w->PokazMenu(0, 0);
    QAction* zwm = nullptr;
    for (QAction* a : w->MenuElementu->actions())
        if (a->text() == "ZWM") zwm = a;
    ASSERT_NE(zwm, nullptr);
    EXPECT_EQ(zwm->toolTip(), "EB3:ZWM");
    // The menu's signals are emitted directly, so the test needs no real pointer movement over an
    // offscreen popup.
    emit w->MenuElementu->hovered(zwm);
    // Without this check the next comparison would also pass if both the description and the
    // status were empty.
    EXPECT_FALSE(s->OpisPolecenia("ZWM").empty());
    EXPECT_EQ(w->Status->text().toStdString(), s->OpisPolecenia("ZWM"));
    // Closing the menu has to clear the hint, or the last description would stay in the status
    // line.
    emit w->MenuElementu->aboutToHide();
    EXPECT_TRUE(w->Status->text().isEmpty());
}

}  // namespace okna_eb3_test
