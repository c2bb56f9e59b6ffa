// The relay desk's windows offscreen: the desk window with its strip, board
// button, scroll box and wheel, the desk menu and the text dialog, and the
// desk widget passing the mouse to the desk control.

#include "desks/relay/ui/okno_pulpitu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "core/globals.h"
#include "desks/relay/draw/pulpit_obraz.h"
#include "desks/relay/tablica_nastawcza.h"
#include "desks/relay/ui/pulpit_widget.h"
#include "tests/desks/relay/pulpit_wspolne.h"
#include "tests/support/qt_env.h"

namespace okno_pulpitu_test {

namespace {

class OknoPulpitu : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        appDir = GAppDir;
        GAppDir = std::string(ORVA_BUILD_DATA) + "/";
        InstallRelayDeskWindows();
        baza = std::make_unique<TMNBazP>();
        okno = dynamic_cast<TMNBazPOkno*>(baza->Okno());
        ASSERT_NE(okno, nullptr);
        obraz = &dynamic_cast<TPulpitObraz&>(baza->Grafika());
        QImage tlo(2000, 1500, QImage::Format_RGB32);
        tlo.fill(QColor(200, 200, 200));
        obraz->UstawTlo(tlo);
        baza->PulpitNast().WczytajUklad(
            Linie("button -101 -101 3 0 0 0 Pl\nbutton -201 -101 0 0 0 0 P\ndzwg 300 300 20 20 D"), "", false,
            false, 0, 0);
    }
    void TearDown() override
    {
        baza.reset();
        MNBazPPlatforma() = {};
        TablNastOkno() = {};
        GAppDir = appDir;
    }
    // A mouse event on the desk widget at desk point (x, y).
    void Mysz(QEvent::Type Typ, Qt::MouseButton Przycisk, int32_t x, int32_t y,
              Qt::KeyboardModifiers Klawisze = Qt::NoModifier)
    {
        TPulpitWidget* w = okno->Pulpit();
        const QPointF p(x, y);
        QMouseEvent e(Typ, p, w->mapToGlobal(p), Przycisk,
                      Typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Przycisk), Klawisze);
        QApplication::sendEvent(w, &e);
    }

    std::string appDir;
    std::unique_ptr<TMNBazP> baza;
    TMNBazPOkno* okno = nullptr;
    TPulpitObraz* obraz = nullptr;
};

TEST_F(OknoPulpitu, WindowStripAndBoardButton)
{
    EXPECT_EQ(okno->windowTitle(), "Pulpit nastawczy");
    EXPECT_EQ(okno->size(), QSize(800, 600));
    EXPECT_FALSE(okno->isVisible());
    okno->show();
    EXPECT_EQ(okno->PanelDolny()->height(), 42);
    EXPECT_EQ(okno->PanelDolny()->geometry().bottom(), 599);
    EXPECT_EQ(okno->PrzyciskTablicy()->text(), "Tablica TK/BN");
    EXPECT_EQ(okno->PrzyciskTablicy()->size(), QSize(90, 25));
    // The board button stays 8 pixels from the right edge.
    for (int32_t szer : {800, 1000, 640}) {
        okno->resize(szer, 500);
        EXPECT_EQ(okno->PrzyciskTablicy()->geometry().right(), szer - 8 - 1) << szer;
        EXPECT_EQ(okno->PrzyciskTablicy()->y(), 8);
    }
    int32_t klik = 0;
    baza->OnTablica = [&klik](TMNBazP*) { ++klik; };
    okno->PrzyciskTablicy()->click();
    EXPECT_EQ(klik, 1);
    // The desk widget takes the desk picture's size.
    EXPECT_EQ(okno->Pulpit()->size(), QSize(2000, 1500));
}

TEST_F(OknoPulpitu, WheelScrollsByADelta20th)
{
    okno->show();
    QScrollBar* pionowy = okno->Przewijanie()->verticalScrollBar();
    pionowy->setValue(100);
    auto kolko = [&](int32_t Delta) {
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(okno->Przewijanie()->viewport(), &e);
    };
    kolko(120);
    EXPECT_EQ(pionowy->value(), 94);
    kolko(-119);
    EXPECT_EQ(pionowy->value(), 99);
    // A horizontal scroll gives the scroll box the focus at the next step.
    okno->Przewijanie()->horizontalScrollBar()->setValue(30);
    baza->Krok(10, 10, 0);
    EXPECT_EQ(baza->OstPozPrzewijania, 30);
    EXPECT_EQ(okno->PozycjaPrzewijania(), 30);
}

TEST_F(OknoPulpitu, MouseReachesTheDeskWithItsKeys)
{
    TPulpit& p = baza->PulpitNast();
    // Ctrl from the event breaks the seal.
    Mysz(QEvent::MouseButtonPress, Qt::LeftButton, 100, 100);
    EXPECT_FALSE(p.Przyciski()[0].TrzWcisn);
    Mysz(QEvent::MouseButtonRelease, Qt::LeftButton, 100, 100);
    Mysz(QEvent::MouseButtonPress, Qt::LeftButton, 100, 100, Qt::ControlModifier);
    EXPECT_TRUE(p.Przyciski()[0].TrzWcisn);
    EXPECT_FALSE(p.Przyciski()[0].Plomba);
    EXPECT_EQ(okno->Pulpit()->cursor().shape(), Qt::BitmapCursor);  // the push hand
    // Shift from the event latches.
    Mysz(QEvent::MouseButtonRelease, Qt::LeftButton, 100, 100, Qt::ShiftModifier);
    EXPECT_TRUE(p.Przyciski()[0].ZatrzShift);
    EXPECT_EQ(okno->Pulpit()->cursor().shape(), Qt::PointingHandCursor);
    // Moves with the left button: the key-state word.
    std::vector<float> dz;
    p.OnDzwignia = [&dz](TPulpit*, int32_t, float x, float, float, float) { dz.push_back(x); };
    TPulpitWidget* w = okno->Pulpit();
    QMouseEvent ruch(QEvent::MouseMove, QPointF(305, 310), w->mapToGlobal(QPointF(305, 310)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ruch);
    EXPECT_EQ(dz, std::vector<float>{0.25f});
    QMouseEvent ruch2(QEvent::MouseMove, QPointF(310, 310), w->mapToGlobal(QPointF(310, 310)), Qt::NoButton,
                      Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(w, &ruch2);
    EXPECT_EQ(dz.size(), 1u);
    // Leaving the widget lets go of what the mouse holds.
    Mysz(QEvent::MouseButtonPress, Qt::RightButton, 200, 100);
    EXPECT_TRUE(p.Przyciski()[1].TrzWyc);
    QEvent wyjscie(QEvent::Leave);
    QApplication::sendEvent(w, &wyjscie);
    EXPECT_FALSE(p.Przyciski()[1].TrzWyc);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(OknoPulpitu, DeskMenu)
{
    TPulpit& p = baza->PulpitNast();
    okno->show();
    // The items and their tags.
    EXPECT_EQ(okno->Pozycja(0)->text(), QString::fromUtf8("Dodaj tabliczkę"));
    EXPECT_EQ(okno->Pozycja(10)->text(), QString::fromUtf8("Tor zajęty"));
    EXPECT_EQ(okno->Pozycja(18)->text(), QString::fromUtf8("Sprawdź czy rogatka jest zamknięta"));
    EXPECT_EQ(okno->Pozycja(30)->text(), QString::fromUtf8("Własny opis..."));
    EXPECT_EQ(okno->Pozycja(2)->text(), QString::fromUtf8("Nałóż kapturek na przycisk"));
    EXPECT_EQ(okno->Pozycja(3)->text(), QString::fromUtf8("Usuń tabliczkę/kapturek"));
    // A right click on the empty desk opens it; "Tor zajęty" hangs plate 0.
    Mysz(QEvent::MouseButtonPress, Qt::RightButton, 700, 500);
    Mysz(QEvent::MouseButtonRelease, Qt::RightButton, 700, 500);
    EXPECT_TRUE(okno->MenuPulpitu()->isVisible());
    EXPECT_TRUE(okno->Pozycja(0)->isEnabled());
    EXPECT_FALSE(okno->Pozycja(3)->isEnabled());
    okno->Pozycja(10)->trigger();
    okno->MenuPulpitu()->hide();
    ASSERT_EQ(p.Tabliczki().size(), 1u);
    EXPECT_EQ(p.Tabliczki()[0].Kotw, 700);
    // Over it: only removing.
    Mysz(QEvent::MouseButtonPress, Qt::RightButton, 700, 500);
    Mysz(QEvent::MouseButtonRelease, Qt::RightButton, 700, 500);
    EXPECT_FALSE(okno->Pozycja(0)->isEnabled());
    EXPECT_FALSE(okno->Pozycja(2)->isEnabled());
    EXPECT_TRUE(okno->Pozycja(3)->isEnabled());
    okno->Pozycja(3)->trigger();
    okno->MenuPulpitu()->hide();
    EXPECT_TRUE(p.Tabliczki().empty());
    // The cap mode shows the closed hand.
    Mysz(QEvent::MouseButtonPress, Qt::RightButton, 700, 500);
    Mysz(QEvent::MouseButtonRelease, Qt::RightButton, 700, 500);
    EXPECT_TRUE(okno->Pozycja(2)->isEnabled());
    okno->Pozycja(2)->trigger();
    okno->MenuPulpitu()->hide();
    EXPECT_TRUE(baza->TrybKapturka);
    EXPECT_EQ(okno->Pulpit()->cursor().shape(), Qt::ClosedHandCursor);
}

TEST_F(OknoPulpitu, TextDialog)
{
    TOknoOpisu* d = okno->OknoOpisu();
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Wprowadź treść"));
    EXPECT_EQ(d->size(), QSize(193, 121));
    EXPECT_EQ(d->OpisTekst->geometry(), QRect(8, 8, 177, 49));
    EXPECT_EQ(d->KolorTekstu->geometry(), QRect(37, 64, 17, 17));
    EXPECT_EQ(d->KolorTla->geometry(), QRect(79, 64, 17, 17));
    EXPECT_EQ(d->OpisPogrubiony->text(), "B");
    EXPECT_TRUE(d->OpisPogrubiony->font().bold());
    EXPECT_EQ(d->OpisRamka->geometry(), QRect(137, 64, 49, 17));
    EXPECT_EQ(d->OpisOK->geometry(), QRect(32, 88, 65, 25));
    EXPECT_EQ(d->OpisAnuluj->text(), "Anuluj");
    EXPECT_EQ(d->KolorTekstu->Kolor(), 0x000000);
    EXPECT_EQ(d->KolorTla->Kolor(), 0xFFFFFF);

    okno->show();
    baza->KlikX = 400;
    baza->KlikY = 300;
    // Two typed lines, bold and framed, confirmed with "OK".
    QTimer::singleShot(0, [d] {
        d->OpisTekst->setPlainText("Tor\nwolny");
        d->OpisPogrubiony->setChecked(true);
        d->OpisRamka->setChecked(true);
        d->KolorTla->UstawKolor(0x00FFFF);
        d->OpisOK->click();
    });
    baza->KlikMenu(MenuWlasnyOpis);
    const TPulpit& p = baza->PulpitNast();
    ASSERT_EQ(p.Opisy().size(), 1u);
    EXPECT_EQ(p.Opisy()[0].Wiersze, (TOUArrayOfString{"Tor", "wolny"}));
    EXPECT_TRUE(p.Opisy()[0].Gruba);
    EXPECT_TRUE(p.Opisy()[0].Ramka);
    EXPECT_EQ(p.Opisy()[0].KolorTla, 0x00FFFF);
    // The dialog stays near the point and inside the window.
    const QRect r = okno->frameGeometry();
    EXPECT_GE(d->x(), r.left() + 10);
    EXPECT_LE(d->x() + d->width(), r.right() + 1 - 10);
    // "Anuluj" adds nothing; the dialog keeps its text for the next label.
    QTimer::singleShot(0, [d] { d->OpisAnuluj->click(); });
    baza->KlikMenu(MenuWlasnyOpis);
    EXPECT_EQ(p.Opisy().size(), 1u);
    EXPECT_EQ(baza->Opis.Tekst, "Tor\r\nwolny");
    EXPECT_EQ(d->OpisTekst->toPlainText(), "Tor\nwolny");
}

}  // namespace

}  // namespace okno_pulpitu_test
