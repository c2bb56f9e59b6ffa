// The EB panel as a window (offscreen): clicks on press of a flat panel and
// on release over a raised one only, the hover report, dragging within its
// limits, the corner radius limited to half the smaller side and the shape
// it cuts, and the hover look made equal to the normal one.

#include "desks/workstation/ui/panel_eb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <memory>
#include <vector>

#include "tests/support/qt_env.h"

namespace panel_eb_test {

namespace {

class PanelEB : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        rodzic = std::make_unique<QWidget>();
        rodzic->resize(400, 300);
        panel = new TMNBazEBPanel(rodzic.get());
        panel->setGeometry(50, 50, 40, 20);
        panel->OnKlik = [this](TMNBazEBPanel*) { ++kliki; };
    }
    // A mouse event at (X, Y) of the panel; the screen point moves with it.
    void Mysz(QEvent::Type Typ, int X, int Y, Qt::MouseButton Przycisk, Qt::MouseButtons Wcisniete)
    {
        const QPointF p(X, Y);
        QMouseEvent e(Typ, p, p + QPointF(1000, 1000), Przycisk, Wcisniete, Qt::NoModifier);
        QCoreApplication::sendEvent(panel, &e);
    }
    void Wcisnij(int X, int Y) { Mysz(QEvent::MouseButtonPress, X, Y, Qt::LeftButton, Qt::LeftButton); }
    void Pusc(int X, int Y) { Mysz(QEvent::MouseButtonRelease, X, Y, Qt::LeftButton, Qt::NoButton); }
    void Maluj()
    {
        QImage obraz(panel->size(), QImage::Format_RGB32);
        panel->render(&obraz);
    }

    std::unique_ptr<QWidget> rodzic;
    TMNBazEBPanel* panel = nullptr;  // owned by rodzic
    int kliki = 0;
};

TEST_F(PanelEB, AFlatPanelClicksOnPress)
{
    Wcisnij(5, 5);
    EXPECT_EQ(kliki, 1);
    Pusc(5, 5);
    EXPECT_EQ(kliki, 1);
    // Not while it is no button, nor with the right button.
    panel->UstawPrzycisk(false);
    Wcisnij(5, 5);
    panel->UstawPrzycisk(true);
    Mysz(QEvent::MouseButtonPress, 5, 5, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(kliki, 1);
}

TEST_F(PanelEB, ARaisedPanelClicksOnReleaseOverItOnly)
{
    panel->Wypukly = 2;
    Wcisnij(5, 5);
    EXPECT_EQ(panel->Wypukly, -2);
    EXPECT_EQ(kliki, 0);
    Pusc(40, 20);  // the edge still counts
    EXPECT_EQ(panel->Wypukly, 2);
    EXPECT_EQ(kliki, 1);
    Wcisnij(5, 5);
    Pusc(41, 5);
    EXPECT_EQ(panel->Wypukly, 2);
    EXPECT_EQ(kliki, 1);
    // An edge leaves no border and no corners.
    panel->Ramka = 3;
    panel->Promien = 5;
    Maluj();
    EXPECT_EQ(panel->Ramka, 0);
    EXPECT_EQ(panel->Promien, 0);
}

TEST_F(PanelEB, DraggingStaysWithinItsLimits)
{
    panel->Przesuwany = true;
    panel->UstawPrzycisk(false);
    panel->Granice = TRect{10, 20, 200, 100};
    int przesuniecia = 0;
    panel->OnPrzesun = [&](TMNBazEBPanel*) { ++przesuniecia; };
    Wcisnij(5, 5);
    Mysz(QEvent::MouseMove, 35, 15, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(panel->pos(), QPoint(80, 60));
    // Far right and down: held at the limits (right minus its width).
    Mysz(QEvent::MouseMove, 500, 500, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(panel->pos(), QPoint(160, 80));
    EXPECT_EQ(przesuniecia, 2);
    // Further out: no move, no report.
    Mysz(QEvent::MouseMove, 600, 600, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(przesuniecia, 2);
    // Without the button, or after the release, nothing moves.
    Mysz(QEvent::MouseMove, 0, 0, Qt::NoButton, Qt::NoButton);
    Pusc(0, 0);
    Mysz(QEvent::MouseMove, -300, -300, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(panel->pos(), QPoint(160, 80));
}

TEST_F(PanelEB, TheCornerRadiusIsHalfTheSmallerSideAtMost)
{
    panel->Promien = 100;
    Maluj();
    EXPECT_EQ(panel->Promien, 10);
    EXPECT_FALSE(panel->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(panel->mask().contains(QPoint(20, 10)));
    EXPECT_TRUE(panel->mask().contains(QPoint(20, 0)));
}

TEST_F(PanelEB, HoverIsReportedWhenItsLookChanges)
{
    std::vector<bool> raporty;
    panel->OnAktywny = [&](TMNBazEBPanel*, bool n) { raporty.push_back(n); };
    // Painted not hovered: reported once.
    Maluj();
    EXPECT_EQ(raporty, (std::vector<bool>{false}));
    const QPointF p(5, 5);
    QEnterEvent wejscie(p, p, p);
    QCoreApplication::sendEvent(panel, &wejscie);
    EXPECT_TRUE(panel->MyszNad());
    Maluj();
    EXPECT_TRUE(panel->Aktywny());
    QEvent wyjscie(QEvent::Leave);
    QCoreApplication::sendEvent(panel, &wyjscie);
    Maluj();
    EXPECT_EQ(raporty, (std::vector<bool>{false, true, false}));
    // The hover look made the normal one.
    panel->Kolor = 0x123456;
    panel->KolorRamki = 0x0000FF;
    panel->Ramka = 3;
    panel->UstawDomyslne();
    EXPECT_EQ(panel->KolorAkt, 0x123456);
    EXPECT_EQ(panel->KolorRamkiAkt, 0x0000FF);
    EXPECT_EQ(panel->RamkaAkt, 3);
}

TEST_F(PanelEB, SystemColoursAreThePalettes)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Button, QColor(10, 20, 30));
    panel->setPalette(p);
    panel->Ramka = panel->RamkaAkt = 0;
    QImage obraz(panel->size(), QImage::Format_RGB32);
    panel->render(&obraz);
    EXPECT_EQ(obraz.pixel(20, 2), qRgb(10, 20, 30));
}

}  // namespace

}  // namespace panel_eb_test
