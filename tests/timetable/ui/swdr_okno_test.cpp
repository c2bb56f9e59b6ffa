// The dispatcher-support window offscreen on the demo timetable: the list
// of the trains of half a day either way with their planned times, the
// filters and the station box driving the model, the description and the
// route filled two seconds of real time after a row is selected.

#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "core/resources.h"
#include "core/utils.h"
#include "tests/support/qt_env.h"
#include "timetable/mrj.h"
#include "timetable/swdr.h"
#include "timetable/ui/swdr_okno.h"

namespace swdr_okno_test {

double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

TEST(SWDROkno, TheDemoStationInTheWindow)
{
    EnsureQtApp();
    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/roz", "", "Jarzebin.srj", false, 0, linie));
    TMRJ m;
    const auto poniedzialek = static_cast<int32_t>(EncodeDate(2024, 10, 7));
    m.UstawDateWyprz(poniedzialek, 120);
    m.WczytajPlik(linie);
    m.DodajPost({"Jarzębin", "Jarzebin"});
    int64_t zegar = 0;
    TSWDR s([&zegar] { return zegar; });
    TFormSWDROkno o(s.Okno());
    s.Konfiguruj(2024, poniedzialek, {"Jarzębin", "Jarzebin"}, true, true, false, &m, true, true, false, false);
    s.Okno().Caption = "VIVA - SWDR";
    s.Pokaz(-1, -1);
    QApplication::processEvents();
    EXPECT_TRUE(o.isVisible());
    EXPECT_EQ(o.windowTitle(), QStringLiteral("VIVA - SWDR"));
    EXPECT_EQ(o.cbStacja->count(), 1);
    EXPECT_EQ(o.cbStacja->currentText(), QString::fromUtf8("Jarzębin"));
    EXPECT_TRUE(o.pgcSWDR->isTabVisible(2));
    // The first step asks for the list: 23 trains around Monday 08:00.
    s.Krok(1000, 1000, Hm(8, 0));
    ASSERT_EQ(o.sgWykaz->rowCount(), 23);
    EXPECT_EQ(o.lblLPoc->text(), QString::fromUtf8("Ilość pociągów -> 23"));
    EXPECT_EQ(o.edtCzasPobr->text(), QStringLiteral("07-10-2024  08:00"));
    EXPECT_EQ(o.pnlZegarSWDR->text(), QStringLiteral("08:00:00"));
    // Sunday's last pair first, by time: 31116 arrives 20:26.
    EXPECT_EQ(o.sgWykaz->item(0, 6)->text(), QStringLiteral("31116"));
    EXPECT_EQ(o.sgWykaz->item(0, 2)->text(), QStringLiteral("06-10 20:26"));
    EXPECT_EQ(o.sgWykaz->item(0, 9)->text(), QStringLiteral("06-10 20:31"));
    EXPECT_EQ(o.sgWykaz->item(0, 3)->text(), QStringLiteral("0"));
    // The bar selected the next train: 441001 at 07:54 has passed, 31104
    // arrives at 08:26.
    ASSERT_GE(o.sgWykaz->currentRow(), 0);
    EXPECT_EQ(o.sgWykaz->item(o.sgWykaz->currentRow(), 6)->text(), QStringLiteral("31104"));
    // Filters: the trains starting here (none), then all again.
    o.rbPocUruch->click();
    EXPECT_EQ(o.sgWykaz->rowCount(), 0);
    o.rbPocWszystkie->click();
    EXPECT_EQ(o.sgWykaz->rowCount(), 23);
    o.edtNumerFiltr->setText(QStringLiteral("38102"));
    emit o.edtNumerFiltr->textEdited(o.edtNumerFiltr->text());
    emit o.edtNumerFiltr->returnPressed();
    ASSERT_EQ(o.sgWykaz->rowCount(), 1);
    // The user selects the row: description and route after 2 s.
    o.sgWykaz->setCurrentCell(0, 0);
    EXPECT_EQ(o.edtUwagiWykaz->text(), QString());
    s.Krok(0, 1000, Hm(8, 0));
    s.Krok(0, 1999, Hm(8, 0));
    EXPECT_EQ(o.edtNumer->text(), QString());
    s.Krok(0, 1, Hm(8, 0));
    EXPECT_EQ(o.edtNumer->text(), QStringLiteral("38102"));
    EXPECT_EQ(o.edtRodzaj->text(), QStringLiteral("RP"));
    EXPECT_EQ(o.edtStPocz->text(), QStringLiteral("Brzezie"));
    ASSERT_EQ(o.sgTrasa->rowCount(), 3);
    EXPECT_EQ(o.sgTrasa->item(1, 1)->text(), QStringLiteral("Jarzebin"));
    EXPECT_EQ(o.sgTrasa->item(1, 3)->text(), QStringLiteral("11:17"));
    EXPECT_EQ(o.sgTrasa->item(0, 3)->text(), QString()) << "no arrival at the first point";
    EXPECT_EQ(o.lblTrasaOpisPoc->text(), QString::fromUtf8("Pociąg: 38102"));
    // The tab change goes to the model.
    o.pgcSWDR->setCurrentIndex(2);
    EXPECT_EQ(s.Okno().pgcSWDR, 2);
}

}  // namespace swdr_okno_test
