// The page "Wykres ruchu" offscreen on the demo timetable with its line
// section: the companion .owr loaded with the timetable, the diagram drawn,
// time, scale and "Ustaw..." controls, the wheel, the clock, a drag, a
// Ctrl-click selecting a train (list and route rows follow), Ctrl+wheel
// retiming it, the image export, the twin controls, the section editor and
// the .owr file.

#include "editor/ui/rj_okno.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QTabWidget>
#include <QTableWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/utils.h"
#include "editor/rj_wykres.h"
#include "editor/ui/rj_dialogi_wykres.h"
#include "tests/editor/support/rj_okno_demo.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"
#include "timetable/mrj.h"

namespace rj_wykres_okno_test {

std::string S(const QString& t) { return t.toStdString(); }

class RJWykresOkno : public RJOknoDemo {
protected:
    void SetUp() override { Otworz({"Jarzebin.srj", "Jarzebin.owr"}, 2, Hm(8, 20)); }

    // The screen lines of the trains as the page draws them now.
    std::vector<TMRJWykresTrasa> Trasy()
    {
        std::vector<TMRJWykresPkt> p;
        double km = 0;
        EXPECT_TRUE(RJPunktyWykresu(o->Odcinki[0], false, "", "", p, km));
        const TRect r = MRJRamkaWykresu(o->BmpWykres.Width(), o->BmpWykres.Height());
        double od = 0, doo = 0;
        RJOknoCzasu(o->CzasSrodka, r.Width(), o->Skala, od, doo);
        TMRJWykresOpcje op;
        op.PoziomaOsT = true;
        op.Wykonywane = false;
        std::vector<TMRJWykresTrasa> t;
        o->MRJ().WykresRuchu(r, p, od, doo, op, t);
        return t;
    }
    // The middle of the first run of the train of that number.
    TPoint Srodek(const std::string& Numer)
    {
        for (const TMRJWykresTrasa& t : Trasy()) {
            if (o->MRJ().NumerTrasy(t.Trasa) != Numer) continue;
            for (const TMRJWykresOdcinek& l : t.Odcinki) {
                if (!l.Postoj) return {(l.A.X + l.B.X) / 2, (l.A.Y + l.B.Y) / 2};
            }
        }
        ADD_FAILURE() << Numer;
        return {};
    }
};

TEST_F(RJWykresOkno, TheDemoSectionComesWithTheTimetable)
{
    EXPECT_EQ(o->PlikOdcinkow, k / "Jarzebin.owr") << "found without its Polish letter";
    ASSERT_EQ(o->Odcinki.size(), 1u);
    EXPECT_EQ(S(o->cbOdcinek->currentText()), "Olszanka - Brzezie");
    EXPECT_EQ(o->Odcinki[0].Punkty.size(), 4u);
    EXPECT_EQ(o->Aliasy.size(), 4u);
    // The aliases name the posts: the timetable's points belong to them.
    const int32_t jr = o->MRJ().IndeksPostu("Jr");
    ASSERT_GE(jr, 0);
    EXPECT_EQ(o->MRJ().PostPunktu(0, 1), jr);
    EXPECT_EQ(o->MRJ().NazwaPostu(jr, 1), "Jarzębin");
    // Drawn: the header, the section's labels and the trains of 07:15 to 09:25.
    EXPECT_EQ(o->BmpWykres.Width(), o->pbxWykres->width());
    const std::vector<TMRJWykresTrasa> t = Trasy();
    EXPECT_GE(t.size(), 5u);
    const TPoint s = Srodek("31103");
    EXPECT_EQ(o->BmpWykres.Pixels(s.X, s.Y), 0x000000);
    EXPECT_DOUBLE_EQ(o->DlugoscOdcinkaPoziomo, 22.1 - 8.2);
    EXPECT_DOUBLE_EQ(o->DlugoscOdcinkaPionowo, 0.0);
    EXPECT_NEAR(o->ZakresEkranuDo - o->ZakresEkranuOd, (o->BmpWykres.Width() - 100) / 7200.0, 1e-12);
    EXPECT_NEAR((o->ZakresEkranuDo + o->ZakresEkranuOd) / 2, Hm(8, 20), 1e-12);
}

TEST_F(RJWykresOkno, TimeAndScaleControlsMoveTheView)
{
    const double s0 = o->CzasSrodka;
    const double kroki[] = {-1.0, -0.25, -1.0 / 24, 1.0 / 24, 0.25, 1.0};
    const char* przyciski[] = {"btnWykrCzasM1d", "btnWykrCzasM6h", "btnWykrCzasM30m",
                               "btnWykrCzasP30m", "btnWykrCzasP6h", "btnWykrCzasP1d"};
    for (int i = 0; i < 6; ++i) {
        o->CzasSrodka = s0;
        Kliknij(przyciski[i]);
        EXPECT_NEAR(o->CzasSrodka, s0 + kroki[i], 1e-12) << przyciski[i];
    }
    o->Skala = 999;
    Kliknij("btnWykrZakresP");
    EXPECT_NEAR(o->Skala, 1198.8, 1e-9) << "the test comes before the step";
    Kliknij("btnWykrZakresP");
    EXPECT_NEAR(o->Skala, 1198.8, 1e-9);
    o->Skala = 50;
    Kliknij("btnWykrZakresM");
    EXPECT_DOUBLE_EQ(o->Skala, 50.0);

    // The wheel: a move along the time axis, the other way on a vertical
    // one; with the right button a zoom.
    o->Skala = 300;
    o->CzasSrodka = 1.0;
    o->pbxWykresMouseWheel(120, false, false, false);
    EXPECT_NEAR(o->CzasSrodka, 1.0 + 120.0 / 30000.0, 1e-12);
    o->chkWykrCzasPoziom->setChecked(false);
    o->pbxWykresMouseWheel(120, false, false, false);
    EXPECT_NEAR(o->CzasSrodka, 1.0, 1e-12);
    o->pbxWykresMouseWheel(-120, false, false, true);
    EXPECT_NEAR(o->Skala, 300 / 1.09544, 1e-9);
    EXPECT_NEAR(o->CzasSrodka, 1.0, 1e-12);

    // A drag moves the centre by the dragged span; a click does not.
    o->chkWykrCzasPoziom->setChecked(true);
    o->Skala = 300;
    const double span = (o->BmpWykres.Width() - 100) / (300.0 * 24.0);
    o->pbxWykresMouseDown(600, 300);
    o->pbxWykresMouseUp(500, 320, false);
    EXPECT_NEAR(o->CzasSrodka, 1.0 + 100 * span / (o->BmpWykres.Width() - 100), 1e-12);
    o->pbxWykresMouseDown(600, 300);
    o->pbxWykresMouseUp(600, 300, false);
    EXPECT_NEAR(o->CzasSrodka, 1.0 + 100 * span / (o->BmpWykres.Width() - 100), 1e-12);
    o->pbxWykresMouseUp(100, 300, false);
    EXPECT_NEAR(o->CzasSrodka, 1.0 + 100 * span / (o->BmpWykres.Width() - 100), 1e-12) << "no press stored";
}

TEST_F(RJWykresOkno, UstawSetsTheCentreOrTheCurrentTime)
{
    o->CzasSrodka = 2.0 + Hm(14, 15);
    skrypt->Teksty = {"6:05"};
    Kliknij("btnWykrCzasBiez");
    EXPECT_EQ(skrypt->Pokazane.back(),
              "Ustaw czas bieżący|Format rrrr.mm.dd hh:mm lub rrrr.mm.dd lub hh:mm|2024.12.23 08:00|300");
    EXPECT_DOUBLE_EQ(o->CzasBiezacy, 2.0 + Hm(6, 5)) << "on the centre's day";
    EXPECT_FALSE(o->SledzZegar);

    o->SledzZegar = true;
    skrypt->Teksty = {""};
    Kliknij("btnUstawDate");
    EXPECT_TRUE(o->SledzZegar) << "cancelled: nothing changes";
    skrypt->Teksty = {"2024.12.24 08:30"};
    Kliknij("btnUstawDate");
    EXPECT_EQ(skrypt->Pokazane.back().rfind("Ustaw czas wykresu|", 0), 0u);
    EXPECT_DOUBLE_EQ(o->CzasSrodka, 1.0 + Hm(8, 30));
    EXPECT_FALSE(o->SledzZegar);
    skrypt->Teksty = {"zła data"};
    Kliknij("btnUstawDate");
    EXPECT_DOUBLE_EQ(o->CzasSrodka, 1.0 + Hm(8, 30));
}

TEST_F(RJWykresOkno, TheClockRunsTheCurrentTimeAndTheViewFollowsIt)
{
    const double b0 = o->CzasBiezacy;
    tiki += 5000;
    o->tmTimerTimer();
    EXPECT_DOUBLE_EQ(o->CzasBiezacy, b0) << "5 s or less: nothing";
    tiki += 1;
    o->tmTimerTimer();
    EXPECT_NEAR(o->CzasBiezacy, b0 + 5001 / 86400000.0, 1e-12);
    // With "czas bieżący" the centre follows while the current time lies in
    // the middle 90 % of the view.
    o->chkWykrCzasBiez->setChecked(true);
    EXPECT_TRUE(o->chkWykrTorCzasBiez->isChecked()) << "the twin follows";
    o->CzasSrodka = o->CzasBiezacy;
    const double s0 = o->CzasSrodka;
    tiki += 60000;
    o->tmTimerTimer();
    EXPECT_NEAR(o->CzasSrodka, s0 + 60000 / 86400000.0, 1e-12);
    o->CzasSrodka = o->CzasBiezacy + 1.0;
    tiki += 60000;
    o->tmTimerTimer();
    EXPECT_DOUBLE_EQ(o->CzasSrodka, o->CzasBiezacy - 60000 / 86400000.0 + 1.0) << "far away: the view stays";
    // The twins.
    o->chkWykrTorCzasBiez->setChecked(false);
    EXPECT_FALSE(o->chkWykrCzasBiez->isChecked());
    o->cbWykrTorKolor->setCurrentIndex(3);
    EXPECT_EQ(o->cbWykrKolor->currentIndex(), 3);
    o->chkWykrCiemneTlo->setChecked(true);
    EXPECT_TRUE(o->chkWykrTorCiemneTlo->isChecked());
    EXPECT_EQ(o->BmpWykres.Pixels(5, o->BmpWykres.Height() - 5), 0x000000) << "dark background";
}

TEST_F(RJWykresOkno, CtrlClickSelectsATrainAndCtrlWheelRetimesIt)
{
    const TPoint s = Srodek("31103");
    o->pbxWykresMouseDown(s.X, s.Y);
    o->pbxWykresMouseUp(s.X + 40, s.Y, true);
    const int32_t n = o->MRJ().IndeksTrasy("31103", kMRJBrakDnia);
    EXPECT_EQ(o->Zaznaczenie.Trasa, n);
    EXPECT_EQ(o->Zaznaczenie.PunktOdj, 0) << "no end hit: the departure of the first point";
    EXPECT_EQ(o->sgWykaz->currentRow(), n);
    EXPECT_EQ(o->sgTrasa->currentRow(), 0);
    EXPECT_FALSE(o->cbWykresPrzesun->isHidden());
    EXPECT_GT(CountColour(o->BmpWykres, 0xFFC000), 0) << "the highlight";

    // Ctrl+wheel: the whole train a minute later.
    o->pbxWykresMouseWheel(120, true, false, false);
    EXPECT_EQ(o->MRJ().AtrPunktu(n, 0, "odj", false), "08:21:00");
    EXPECT_EQ(o->MRJ().AtrPunktu(n, 2, "prz", false), "08:39:00");
    EXPECT_TRUE(o->Zmieniono());
    EXPECT_EQ(S(o->lblStatus1->text()), "zmieniono");
    EXPECT_EQ(S(o->sgTrasa->item(0, 2)->text()), "08:21:00") << "the route shows the new time";
    // With Shift ten minutes back, in mode "punkt" the departure alone.
    o->cbWykresPrzesun->setCurrentIndex(3);
    o->pbxWykresMouseWheel(-120, true, true, false);
    EXPECT_EQ(o->MRJ().AtrPunktu(n, 0, "odj", false), "08:11:00");
    EXPECT_EQ(o->MRJ().AtrPunktu(n, 1, "prz", false), "08:28:00");
    // A click far from every train clears the selection.
    o->pbxWykresMouseDown(5, 5);
    o->pbxWykresMouseUp(5, 5, true);
    EXPECT_EQ(o->Zaznaczenie.Trasa, -1);
    EXPECT_TRUE(o->cbWykresPrzesun->isHidden());
    const double s0 = o->CzasSrodka;
    o->pbxWykresMouseWheel(120, true, false, false);
    EXPECT_NE(o->CzasSrodka, s0) << "without a train the wheel moves the view";
}

TEST_F(RJWykresOkno, AtTheDefaultScaleNoTwoLabelsOfTheDemoDayOverlap)
{
    ASSERT_DOUBLE_EQ(o->Skala, 300.0);
    // The whole Monday, window by window (each a third of a window on, so
    // that labels of the edges meet those of the grid), every text drawn:
    // times, points, minutes and numbers; then with a vertical time axis.
    // At the window's smallest size (the points nearest to each other), at
    // the size it opens with and at a larger one.
    for (const QSize rozmiar : {o->minimumSize(), o->sizeHint().expandedTo(o->minimumSize()), QSize(1300, 760)}) {
        o->resize(rozmiar);
        QApplication::processEvents();
        ASSERT_EQ(o->size(), rozmiar);
        for (const bool poziomo : {true, false}) {
            o->chkWykrCzasPoziom->setChecked(poziomo);
            const int32_t os = poziomo ? o->BmpWykres.Width() - 100 : o->BmpWykres.Height() - 80;
            const double okno = os / (o->Skala * 24.0);
            std::size_t numerow = 0;
            for (double srodek = 0.0; srodek < 1.0 + okno; srodek += okno / 3) {
                std::vector<TOUCanvasCall> wywolania;
                o->BmpWykres.Recorder = &wywolania;
                o->CzasSrodka = srodek;
                o->OdswiezWykres(false, -1, -1);
                o->BmpWykres.Recorder = nullptr;
                EXPECT_EQ(TextsRunTogether(wywolania), std::vector<std::string>{})
                    << TimeToHM(srodek) << " " << poziomo << " " << rozmiar.width() << "x" << rozmiar.height();
                for (const TOUCanvasCall& w : wywolania)
                    numerow += w.Kind == TOUCanvasCall::ckText && w.Text.size() >= 5;
            }
            EXPECT_GT(numerow, 50u) << "the day's numbers were drawn";
        }
    }
}

TEST_F(RJWykresOkno, TheDiagramIsSavedAsAnImage)
{
    const std::string plik = k / "wykres";
    skrypt->Modalne = {[this](QDialog& d) {
        auto& z = static_cast<TfrmZapiszWykres&>(d);
        EXPECT_EQ(S(z.edtCzasOd->text()), RJTekstCzasu(o->DzienOdniesienia(), o->ZakresEkranuOd));
        EXPECT_FALSE(z.edtCzasOd->isEnabled());
        EXPECT_FALSE(z.btnPrzelicz->isHidden());
        z.edtPxPKm->setText("x");
        z.btnPrzelicz->click();
        EXPECT_EQ(S(z.edtWys->text()), "768") << "no number: nothing";
        z.edtPxPKm->setText("15");
        z.btnPrzelicz->click();
        EXPECT_EQ(S(z.edtWys->text()), "309");
        z.edtSzer->setText("100");
        z.btnOK->click();
        EXPECT_FALSE(z.Zatwierdzono);
        z.edtSzer->setText("800");
        z.chkZakres->setChecked(true);
        z.edtCzasOd->setText("2024.12.23 10:00");
        z.edtCzasDo->setText("2024.12.23 12:00");
        z.btnOK->click();
    }};
    skrypt->Pliki = {plik};
    const int32_t w0 = o->BmpWykres.Width();
    Kliknij("btnWykrZapiszObraz");
    EXPECT_EQ(pudelka.Log, (std::vector<std::string>{"Uwaga|Niepoprawny rozmiar.|48"}));
    QImage obraz(QString::fromStdString(plik + ".png"));
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.size(), QSize(800, 309));
    EXPECT_EQ(o->BmpWykres.Width(), w0) << "the bitmap takes the paint box's size again";
    EXPECT_DOUBLE_EQ(o->ZakresEkranuOd, o->ZakresEkranuDo - (w0 - 100) / 300.0 / 24.0) << "the screen's range";

    // As BMP; an existing file is asked about.
    skrypt->Modalne = {[](QDialog& d) { static_cast<TfrmZapiszWykres&>(d).btnOK->click(); }};
    skrypt->Pliki = {plik + ".bmp"};
    skrypt->Filtry = {2};
    Kliknij("btnWykrZapiszObraz");
    EXPECT_TRUE(QImage(QString::fromStdString(plik + ".bmp")).size() == QSize(800, 309));
    skrypt->Modalne = {[](QDialog& d) { static_cast<TfrmZapiszWykres&>(d).btnOK->click(); }};
    skrypt->Pliki = {plik + ".bmp"};
    skrypt->Filtry = {2};
    pudelka.Odpowiedzi = {IDCANCEL};
    Kliknij("btnWykrZapiszObraz");
    EXPECT_EQ(pudelka.Log.back(), "Zapisz|Plik istnieje, nadpisać?|33");
}

TEST_F(RJWykresOkno, AKilometreThatIsNoNumberIsRefusedWhereItIsTyped)
{
    skrypt->Modalne = {[this](QDialog& d) {
        auto& e = static_cast<TfrmEdycjaWykr&>(d);
        QTableWidgetItem& km = *e.sgOdcinek->item(1, 3);
        ASSERT_EQ(S(km.text()), "12.000");
        for (const char* zly : {"abc", "12,3,4", "1 2"}) {
            pudelka.Log.clear();
            km.setText(QString::fromUtf8(zly));
            ASSERT_EQ(pudelka.Log.size(), 1u) << zly;
            EXPECT_EQ(pudelka.Log[0], "Błąd|Niepoprawny kilometr: \"" + std::string(zly) +
                                          "\". Kilometr podaje się liczbą, np. 12,345.|16");
            EXPECT_EQ(S(km.text()), "12.000") << "the old value stays";
        }
        // A number is taken, and then is the value kept on a refusal; so is
        // a cell emptied.
        km.setText(QString::fromUtf8("12,5"));
        km.setText(QString::fromUtf8("x"));
        EXPECT_EQ(S(km.text()), "12,5");
        e.btnZapisz->click();
        EXPECT_DOUBLE_EQ(o->Odcinki[0].Punkty[1].Km, 12.5);
        pudelka.Log.clear();
        km.setText(QString());
        EXPECT_TRUE(pudelka.Log.empty());
    }};
    Kliknij("btnOdcEdytuj");
}

TEST_F(RJWykresOkno, SectionsAreEditedAndSaved)
{
    skrypt->Teksty = {"Jr - Bz", "Jr - Bz"};
    skrypt->Modalne = {[this](QDialog& d) {
        auto& e = static_cast<TfrmEdycjaWykr&>(d);
        ASSERT_EQ(e.lbOdcinek->count(), 1);
        EXPECT_TRUE(e.sgOdcinek->isEnabled());
        EXPECT_EQ(S(e.sgOdcinek->item(1, 0)->text()), "Dąbrowa");
        EXPECT_EQ(S(e.sgOdcinek->item(1, 3)->text()), "12.000");
        // "Nowy..." copies the points shown; a repeated name is refused.
        e.sgOdcinek->item(0, 0)->setText("");
        e.btnNowy->click();
        e.btnNowy->click();
        EXPECT_EQ(pudelka.Log.back(), "Błąd|Powtórzona nazwa, nie można dodać.|16");
        ASSERT_EQ(o->Odcinki.size(), 2u);
        EXPECT_EQ(o->Odcinki[1].Punkty.size(), 3u);
        EXPECT_EQ(e.lbOdcinek->currentRow(), 0) << "the selection stays";
        // Stored with km rounded to three decimals and no point announcing.
        e.sgOdcinek->item(1, 3)->setText("12,34567");
        for (int r = 0; r < 4; ++r) e.sgOdcinek->item(r, 4)->setText("0");
        e.btnZapisz->click();
        EXPECT_DOUBLE_EQ(o->Odcinki[0].Punkty[0].Km, 12.34567);
        for (const TOdcinekPkt& p : o->Odcinki[0].Punkty) EXPECT_TRUE(p.Zapowiadajacy);
        // Deleting asks first; the grid keeps its content.
        e.lbOdcinek->setCurrentRow(1);
        pudelka.Odpowiedzi = {IDCANCEL};
        e.btnUsun->click();
        EXPECT_EQ(pudelka.Log.back(), "Usuń|Na pewno usunąć odcinek Jr - Bz?|33");
        EXPECT_EQ(o->Odcinki.size(), 2u);
        e.lbOdcinek->setCurrentRow(0);
        e.btnUsun->click();
        ASSERT_EQ(o->Odcinki.size(), 1u);
        EXPECT_EQ(o->Odcinki[0].Nazwa, "Jr - Bz");
        EXPECT_EQ(S(e.sgOdcinek->item(0, 0)->text()), "Dąbrowa");
        e.memAliasy->setPlainText("Ol, Olszanka\n\nJr, Jarzębin, Jarzebin, Jarz.\n");
    }};
    Kliknij("btnOdcEdytuj");
    EXPECT_EQ(skrypt->Pokazane[0], "Edycja odcinków wykresu ruchu");
    EXPECT_EQ(S(o->cbOdcinek->currentText()), "Jr - Bz");
    EXPECT_EQ(o->Aliasy, (TOUArrayOfString{"Ol, Olszanka", "Jr, Jarzębin, Jarzebin, Jarz."}));
    EXPECT_GE(o->MRJ().IndeksPostu("Jarz."), 0);
    EXPECT_EQ(o->MRJ().IndeksPostu("Bz"), -1) << "the posts were made anew";

    // Saved: the sections, then the aliases.
    const std::string plik = k / "nowe.owr";
    skrypt->Pliki = {plik};
    Kliknij("btnOdcZapisz");
    EXPECT_EQ(RJCzytajPlik(plik),
              "odcinek\tJr - Bz\r\npunkt\tDąbrowa\tDb\t999\t12\t0\r\npunkt\tJarzębin\tJr\t999\t14.6\t1\r\n"
              "punkt\tBrzezie\tBz\t\"\"\t22.1\t1\r\naliasy\tOl, Olszanka\r\naliasy\tJr, Jarzębin, Jarzebin, Jarz.\r\n");
    EXPECT_EQ(o->PlikOdcinkow, plik);
    // Loaded from the page's "Wczytaj...".
    o->Odcinki.clear();
    skrypt->Pliki = {plik};
    Kliknij("btnOdcWczytaj");
    ASSERT_EQ(o->Odcinki.size(), 1u);
    EXPECT_EQ(S(o->cbOdcinek->currentText()), "Jr - Bz");
}

}  // namespace rj_wykres_okno_test
