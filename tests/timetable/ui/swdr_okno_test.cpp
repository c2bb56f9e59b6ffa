// The dispatcher-support window offscreen on the demo timetable, version
// 2024, Monday 08:00: the painted list (a header gradient, the bar's row),
// the filters and the station box driving the model, the description and
// the route after two seconds of real time, time entry through the dialog
// (non-modal and modal), a confirmation from the context menu, and the
// legend window.

#include <gtest/gtest.h>

#include <string>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "core/resources.h"
#include "core/utils.h"
#include "tests/support/qt_env.h"
#include "timetable/mrj.h"
#include "timetable/swdr.h"
#include "timetable/ui/swdr_legenda_okno.h"
#include "timetable/ui/swdr_okno.h"
#include "timetable/ui/swdr_siatka.h"
#include "timetable/ui/swdr_wprczas_okno.h"

namespace swdr_okno_test {

// Runs the SWDR window against a timetable model loaded from a resource, with time moved by hand.
// TMRJ holds the trains, TSWDR holds the logic and the view state in s.Okno(), and the Qt window
// draws that state and passes input back to it. Tests therefore act on widgets and then check the
// state or the model, or call Krok and check the widgets. Times of day go in as fractions of a
// day, so 08:00 is 480 / 1440, one third.
double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

class SWDROkno : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        TOUArrayOfString linie;
        // A failure here ends SetUp and the test body is not run, so no test works on an empty
        // timetable.
        ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/roz", "", "Jarzebin.srj", false, 0, linie));
        m.UstawDateWyprz(kPoniedzialek, 120);
        m.WczytajPlik(linie);
        m.DodajPost({"Jarzębin", "Jarzebin"});
        o = std::make_unique<TFormSWDROkno>(s.Okno());
        s.Konfiguruj(2024, kPoniedzialek, {"Jarzębin", "Jarzebin"}, true, true, false, &m, true, true, false, false);
        s.Okno().Caption = "VIVA - SWDR";
        // A fixed size keeps column and row positions the same for the pixel checks.
        o->resize(1200, 700);
        s.Pokaz(-1, -1);
        // Lets Qt handle the pending show, layout and paint events before the first step; the
        // second call does the same for what that step changed.
        QApplication::processEvents();
        s.Krok(1000, 1000, Hm(8, 0));
        QApplication::processEvents();
    }
    // The row of the list that shows a train; -1 none.
    int Wiersz(const std::string& Numer) const
    {
        // Rows of the view count from 0 and RekordWiersza from 1, so view row 0 is record row 1.
        // The first match wins.
        for (int r = 0; r < static_cast<int>(s.Okno().Widoczne.size()); ++r) {
            if (s.Okno().RekordWiersza(r + 1)->Numer == Numer) return r;
        }
        return -1;
    }
    QRect Komorka(int Wiersz, TSWDRKolWykazu Rodzaj) const
    {
        // Columns are found by kind through KolumnaRodzaju, not by a fixed number. The rectangle
        // is in viewport coordinates, which suits both the grabbed image and mouse events.
        const int k = s.Okno().SiatkaWykazu.KolumnaRodzaju[static_cast<std::size_t>(Rodzaj)];
        return o->sgWykaz->visualRect(o->sgWykaz->model()->index(Wiersz, k));
    }

    const int32_t kPoniedzialek = static_cast<int32_t>(EncodeDate(2024, 10, 7));
    TMRJ m;
    // Read by the clock callback of s; no test advances it, and time passes only through Krok.
    int64_t zegar = 0;
    TSWDR s{[this] { return zegar; }};
    // Declared last and so destroyed first: the window goes before s, whose Okno() it was built
    // on, and s goes before the model m it was configured with.
    std::unique_ptr<TFormSWDROkno> o;
};

TEST_F(SWDROkno, TheListIsPaintedWithItsHeaderAndTheBar)
{
    EXPECT_EQ(o->windowTitle(), QStringLiteral("VIVA - SWDR"));
    EXPECT_EQ(o->cbStacja->currentText(), QString::fromUtf8("Jarzębin"));
    ASSERT_EQ(o->sgWykaz->model()->rowCount(), 23);
    EXPECT_EQ(o->sgWykaz->model()->columnCount(), 22);
    EXPECT_EQ(o->lblLPoc->text(), QString::fromUtf8("Ilość pociągów -> 23"));
    EXPECT_EQ(o->pnlZegarSWDR->text(), QStringLiteral("08:00:00"));
    EXPECT_TRUE(o->sbOpisOznaczen->isVisible());
    EXPECT_EQ(o->sbDodajGodz->text(), QStringLiteral("Wprowadzanie godzin"));
    // The header of "Prz. plan.": white at the top, its colour at the bottom.
    const QImage naglowek = o->sgWykaz->horizontalHeader()->grab().toImage();
    const int kol = s.Okno().SiatkaWykazu.KolumnaRodzaju[static_cast<std::size_t>(TSWDRKolWykazu::PrzPlan)];
    // Four pixels inside the section, clear of its left edge.
    const int x = o->sgWykaz->horizontalHeader()->sectionViewportPosition(kol) + 4;
    // Guards the two samples below, at y = 1 and three rows above the end; with a height of 21 the
    // lower one is y = 18.
    ASSERT_GE(naglowek.height(), 21);
    EXPECT_EQ(naglowek.pixelColor(x, 1), QColor(255, 255, 255));
    EXPECT_EQ(naglowek.pixelColor(x, naglowek.height() - 3), QColor(0x55, 0x54, 0x0D));
    // The bar on 31104, arriving at 08:26: fuchsia with the row selected.
    const int w = Wiersz("31104");
    ASSERT_GE(w, 0);
    EXPECT_EQ(o->sgWykaz->currentIndex().row(), w);
    const QImage lista = o->sgWykaz->viewport()->grab().toImage();
    const QRect r = Komorka(w, TSWDRKolWykazu::PrzPlan);
    // One pixel in from the cell's corner, where the background shows and not the text.
    EXPECT_EQ(lista.pixelColor(r.left() + 1, r.top() + 1), QColor(255, 0, 255));
    // The next row is not selected and shows the plain background for comparison.
    const QRect inny = Komorka(w + 1, TSWDRKolWykazu::PrzPlan);
    EXPECT_EQ(lista.pixelColor(inny.left() + 1, inny.top() + 1), QColor(0xFF, 0xFF, 0xE1)) << "cream";
    // The carrier's column fills the grid, at least 166 pixels.
    EXPECT_GE(o->sgWykaz->columnWidth(21), 166);
}

TEST_F(SWDROkno, FiltersDescriptionAndRoute)
{
    o->rbPocUruch->click();
    EXPECT_EQ(o->sgWykaz->model()->rowCount(), 0);
    o->rbPocWszystkie->click();
    EXPECT_EQ(o->sgWykaz->model()->rowCount(), 23);
    o->edtNumerFiltr->setText(QStringLiteral("38102"));
    // setText does not emit textEdited, which Qt keeps for typing by the user, so the signal is
    // raised by hand before Enter.
    emit o->edtNumerFiltr->textEdited(o->edtNumerFiltr->text());
    emit o->edtNumerFiltr->returnPressed();
    ASSERT_EQ(o->sgWykaz->model()->rowCount(), 1);
    o->sgWykaz->setCurrentIndex(o->sgWykaz->model()->index(0, 0));
    // View row 0 is stored as row 1, the same shift as in Wiersz.
    EXPECT_EQ(s.Okno().sgWykazRow, 1);
    // The first step after the selection does not count towards the delay. Then 1999 ms are still
    // too few, and one more makes the 2000 at which the description and the route appear.
    s.Krok(0, 1000, Hm(8, 0));
    s.Krok(0, 1999, Hm(8, 0));
    EXPECT_EQ(o->edtNumer->text(), QString());
    s.Krok(0, 1, Hm(8, 0));
    EXPECT_EQ(o->edtNumer->text(), QStringLiteral("38102"));
    EXPECT_EQ(o->edtRodzaj->text(), QStringLiteral("RP"));
    EXPECT_EQ(o->edtStPocz->text(), QStringLiteral("Brzezie"));
    ASSERT_EQ(o->sgTrasa->model()->rowCount(), 3);
    EXPECT_EQ(o->lblTrasaOpisPoc->text(), QString::fromUtf8("Pociąg: 38102"));
    const int stacja = s.Okno().SiatkaTrasy.KolumnaRodzaju[static_cast<std::size_t>(TSWDRKolTrasy::Stacja)];
    // The route carries the plain spelling, the second of the two names given to DodajPost; the
    // station box shows the first.
    EXPECT_EQ(KomorkaTrasy(s.Okno(), stacja, 2).Tekst, "Jarzebin");
    o->pgcSWDR->setCurrentIndex(2);
    EXPECT_EQ(s.Okno().pgcSWDR, 2);
}

TEST_F(SWDROkno, TimeEntryThroughTheDialog)
{
    // 31101 left Olszanka at 06:20; at 06:40 the dispatcher enters 06:37 and 06:39.
    s.Krok(1000, 1000, Hm(6, 40));
    // The clock went back from 08:00 to 06:40, so a refresh is requested and the next step runs
    // with it. The row is looked up only afterwards, because the list may have changed.
    s.Okno().WymusOdswiezenie(0);
    s.Krok(1, 1, Hm(6, 40));
    const int w = Wiersz("31101");
    ASSERT_GE(w, 0);
    o->sgWykaz->setCurrentIndex(o->sgWykaz->model()->index(w, 0));
    // Non-modal, so the click returns with the dialog still open and the test can go on to work
    // its buttons.
    s.Okno().OknoNiemodalne = true;
    o->sbDodajGodz->click();
    TFormSWDRWprCzasOkno& d = *o->OknoWprCzas;
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.lblNumerRelacja->text(), QStringLiteral("Pociąg: 31101 / Relacja: Olszanka-Brzezie"));
    EXPECT_EQ(d.P.cbDzien->currentText(), QStringLiteral("2024-10-07"));
    EXPECT_EQ(d.P.edtMin->text(), QStringLiteral("27"));
    EXPECT_EQ(d.size(), QSize(485, 529));
    // Each click adds one minute. The arrival goes from 27 to 37 in ten clicks; the departure
    // reaches 39 in nine, so it started at 30.
    for (int i = 0; i < 10; ++i) d.P.udMinW->click();
    for (int i = 0; i < 9; ++i) d.O.udMinW->click();
    EXPECT_EQ(d.O.edtMin->text(), QStringLiteral("39"));
    d.btnZapisz->click();
    EXPECT_FALSE(d.isVisible());
    const int32_t k = m.IndeksPociaguNr("31101", 0);
    ASSERT_GE(k, 0) << "the entry started the train";
    // The model keeps deviations in minutes, not clock times: 37 - 27 = 10 late on arrival (index
    // 2) and 39 - 30 = 9 late on departure (index 3).
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(k, 1, 2), 10.0f);
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(k, 1, 3), 9.0f);
    EXPECT_TRUE(o->pnlZapisano->isVisible());
    // Modally: the dialog blocks until its "Anuluj".
    s.Okno().OknoNiemodalne = false;
    // Must be queued before the click, which now returns only once the dialog has closed; the
    // timer fires in the dialog's own event loop.
    QTimer::singleShot(0, &d, [&d] { d.btnAnuluj->click(); });
    o->sbDodajGodz->click();
    EXPECT_FALSE(d.isVisible());
    // After cancelling, no train number is left in the entry state.
    EXPECT_EQ(s.Okno().WprCzas.Numer, "");
}

TEST_F(SWDROkno, AConfirmationFromTheContextMenuAndTheLegend)
{
    const int w = Wiersz("31104");
    ASSERT_GE(w, 0);
    const QPoint p = Komorka(w, TSWDRKolWykazu::Rodz).center();
    // Mouse events of an item view arrive at its viewport, so the position is relative to that,
    // with the matching global point beside it. A press lists its button among those held; the
    // release further down lists none.
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, o->sgWykaz->viewport()->mapToGlobal(p), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(o->sgWykaz->viewport(), &wcisniecie);
    QMouseEvent zwolnienie(QEvent::MouseButtonRelease, p, o->sgWykaz->viewport()->mapToGlobal(p), Qt::RightButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(o->sgWykaz->viewport(), &zwolnienie);
    // The menu is open although sendEvent has returned, so it does not block and its actions can
    // be reached directly.
    ASSERT_TRUE(o->pmZatwierdz->isVisible());
    EXPECT_EQ(o->pmZatwierdz->actions()[0]->text(), QStringLiteral("Pociąg nr: 31104"));
    EXPECT_EQ(o->pmZatwierdz->actions()[2]->text(), QString::fromUtf8("Zatwierdź godzinę PRZYJAZDU"));
    o->pmZatwierdz->actions()[2]->trigger();
    // Triggering an action from code does not close the menu, so it is hidden by hand before the
    // legend is opened.
    o->pmZatwierdz->hide();
    const int32_t k = m.IndeksPociaguNr("31104", 0);
    ASSERT_GE(k, 0);
    // Index 2 is the arrival again, and a negative value means early: 08:00 less 08:26 is -26.
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(k, 1, 2), -26.0f) << "arrived at 08:00, 26 minutes early";
    EXPECT_EQ(m.ZapisanoCzas(k, 1, false), 2);
    // The legend window.
    o->sbOpisOznaczen->click();
    ASSERT_TRUE(o->OknoLegendy->isVisible());
    EXPECT_EQ(o->OknoLegendy->windowTitle(), QStringLiteral("Legenda"));
    EXPECT_EQ(o->OknoLegendy->size(), QSize(673, 509));
    const QPoint odSrodka =
        o->OknoLegendy->geometry().center() - o->OknoLegendy->screen()->availableGeometry().center();
    // Centres are rounded to whole pixels, so a few pixels of slack are allowed, counted as the
    // horizontal and vertical offsets together.
    EXPECT_LE(odSrodka.manhattanLength(), 4) << "centred on the screen: " << odSrodka.x() << "," << odSrodka.y();
    // The labels are kept by name, and at() throws on an unknown one, so a renamed label fails the
    // test instead of giving a null pointer.
    EXPECT_TRUE(o->OknoLegendy->Etykiety.at("lblLPrzewoznik")->isVisible());
    // The colour entry "Typ post." stands with its lines among the colours,
    // the stop types in their own group.
    for (const char* n : {"lblLTypPost", "lblTypPost1", "lblTypPost2"})
        EXPECT_EQ(o->OknoLegendy->Etykiety.at(n)->parentWidget(), static_cast<QWidget*>(o->OknoLegendy->gbKolory)) << n;
    EXPECT_EQ(o->OknoLegendy->Etykiety.at("lblTyp1")->parentWidget(), static_cast<QWidget*>(o->OknoLegendy->gbTypPostoju));
}

}  // namespace swdr_okno_test
