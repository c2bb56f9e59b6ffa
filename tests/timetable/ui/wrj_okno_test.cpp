// The extract's window offscreen on the demo timetable: caption and size,
// the scroll box shown with the first rows, the grid with its cells, row
// heights and text colours, the pictures placed by the layout, and a resize
// that lays it out again.

#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include "core/resources.h"
#include "tests/support/qt_env.h"
#include "timetable/mrj.h"
#include "timetable/ui/wrj_okno.h"
#include "timetable/wrj.h"

namespace wrj_okno_test {

namespace {

// The demo timetable's extract for Jarzębin: its rows and footnotes.
void WyciagDemo(TMRJWyciag& Wiersze, TOUArrayOfString& Uwagi)
{
    EnsureQtApp();
    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/roz", "", "Jarzebin.srj", false, 0, linie));
    TMRJ m;
    m.WczytajPlik(linie);
    m.Wyciag("Jarzębin", Wiersze, Uwagi, "", 10, 10);
}

}  // namespace

TEST(WRJOkno, TheDemoExtractInItsWindow)
{
    TMRJWyciag wiersze;
    TOUArrayOfString uwagi;
    ASSERT_NO_FATAL_FAILURE(WyciagDemo(wiersze, uwagi));
    TWRJ w;
    TWRJOkno o(w);
    EXPECT_EQ(o.windowTitle(), QString::fromUtf8("Wyciąg z rozkładu jazdy"));
    EXPECT_EQ(o.size(), QSize(800, 600));
    EXPECT_TRUE(o.Przewijanie->isHidden());
    w.UstawDane(wiersze, uwagi);
    w.Odswiez(2, 0xFFFFFF, -1.0f, 1000);
    w.Pokaz(-1, -1);
    QApplication::processEvents();
    EXPECT_TRUE(o.isVisible());
    EXPECT_FALSE(o.Przewijanie->isHidden());
    EXPECT_FLOAT_EQ(w.Skala, 0.9f);
    ASSERT_EQ(o.Siatka->rowCount(), 24);
    EXPECT_EQ(o.Siatka->columnCount(), 15);
    EXPECT_EQ(o.Siatka->rowHeight(0), 22);
    EXPECT_EQ(o.Siatka->item(0, 1)->text(), QStringLiteral("R 31102"));
    EXPECT_EQ(o.Siatka->item(0, 2)->text(), QStringLiteral("2"));
    EXPECT_EQ(o.Siatka->item(0, 5)->text(), QStringLiteral("Brzezie / 8"));
    EXPECT_EQ(o.Siatka->item(0, 6)->text(), QStringLiteral("06"));
    EXPECT_EQ(o.Siatka->item(0, 7)->text(), QStringLiteral("26"));
    EXPECT_EQ(o.Siatka->item(1, 0)->text(), QStringLiteral("R 31101"));
    EXPECT_EQ(o.Siatka->item(0, 0)->foreground().color(), QColor(Qt::black));
    // The pictures where the layout puts them: table 1000 wide at 20.
    EXPECT_EQ(o.Naglowek->geometry(), QRect(20, 20, 1000, w.Uklad.WysokoscNaglowka));
    EXPECT_EQ(o.Ramka->geometry(), QRect(20, w.Uklad.GoraRamki, 1000, 24 * 22 + 1));
    EXPECT_EQ(o.Siatka->columnWidth(0), w.Uklad.Kolumny[0]);
    EXPECT_EQ(o.ObrazUwag->y(), w.Uklad.GoraUwag);
    EXPECT_GT(o.ObrazUwag->height(), 18 * 22) << "18 footnotes under the table";
    // Wider: the scale follows.
    o.resize(1900, 900);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(w.Skala, 1.5f);
    EXPECT_EQ(o.Siatka->rowHeight(0), 36);
    EXPECT_EQ(o.Naglowek->width(), w.Uklad.Szerokosc);
    EXPECT_GT(w.Uklad.Szerokosc, 1800);
    // Resized while hidden (a page behind another), it is laid out for its
    // new width when shown: the table as wide as the scroll box's client
    // less 40, in the scale of that width.
    o.hide();
    o.resize(1600, 1000);
    o.show();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(w.Skala, 1.25f);
    EXPECT_EQ(w.Uklad.Szerokosc, o.Przewijanie->viewport()->width() - 40);
    EXPECT_EQ(o.Naglowek->width(), w.Uklad.Szerokosc);
}

// Shown first at a size whose table is longer than the window: the page
// goes down past the window, never across it.
TEST(WRJOkno, ALongExtractScrollsDownNotAcross)
{
    TMRJWyciag wiersze;
    TOUArrayOfString uwagi;
    ASSERT_NO_FATAL_FAILURE(WyciagDemo(wiersze, uwagi));
    for (const QSize rozmiar : {QSize(1600, 1000), QSize(1024, 768), QSize(1280, 900)}) {
        SCOPED_TRACE(rozmiar.width());
        TWRJ w;
        TWRJOkno o(w);
        o.resize(rozmiar);
        w.UstawDane(wiersze, uwagi);
        w.Odswiez(2, 0xFFFFFF, -1.0f, 800);
        w.Pokaz(-1, -1);
        QApplication::processEvents();
        EXPECT_TRUE(o.Przewijanie->verticalScrollBar()->isVisible());
        EXPECT_FALSE(o.Przewijanie->horizontalScrollBar()->isVisible());
        EXPECT_EQ(w.Uklad.Szerokosc + 40, o.Przewijanie->viewport()->width());
    }
}

}  // namespace wrj_okno_test
