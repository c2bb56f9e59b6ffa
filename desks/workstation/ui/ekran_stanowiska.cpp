/*
 * Gives the workstations their screen services and places their windows. InstallWorkstationScreen
 * stores function objects in the shared platform record, and from then on the model code reaches
 * Qt's screens, menu height and pointer through that record. UmiescOkno is called directly by the
 * window classes with a layout entry. A QApplication must exist before the services are called, as
 * they use widgets and screens.
 */
#include "desks/workstation/ui/ekran_stanowiska.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "desks/workstation/platforma.h"

void InstallWorkstationScreen()
{
    TPlatformaStanowisk& p = PlatformaStanowisk();
    p.Pulpit = [] { return PulpitWirtualny(); };
    p.WysokoscMenu = [] { return WysokoscPaskaMenu(); };
    p.PrzesunWskaznik = [](int32_t X, int32_t Y) { QCursor::setPos(X, Y); };
    p.Wskaznik = [] {
        const QPoint q = QCursor::pos();
        return TPoint{q.x(), q.y()};
    };
}

TRect PulpitWirtualny()
{
    QRect r;
    for (const QScreen* s : QGuiApplication::screens()) r = r.united(s->geometry());
    if (r.isEmpty()) return TRect{0, 0, 1024, 768};
    // Right and bottom are one past the last pixel, whereas QRect::right() would be one less.
    // Screens of 1920 x 1080 at x = -1920 and x = 0 give -1920, 0, 1920, 1080.
    return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

int32_t WysokoscPaskaMenu()
{
    QMenuBar pasek;
    // The bar needs an entry for its size hint to allow for a line of text.
    pasek.addMenu(QStringLiteral("M"));
    return pasek.sizeHint().height();
}

void UmiescOkno(QWidget& Okno, const TOknoMon& Uklad)
{
    const bool widoczne = Okno.isVisible();
    Okno.setWindowFlag(Qt::FramelessWindowHint, Uklad.BezRamki);
    Okno.resize(Uklad.Szer, Uklad.Wys);
    if (Uklad.Wysrodkuj) {
        const QScreen* ekran = Okno.screen() != nullptr ? Okno.screen() : QGuiApplication::primaryScreen();
        if (ekran != nullptr) {
            const QRect g = ekran->geometry();
            // On a screen 1920 wide starting at x = 1920, a window 1000 wide goes to 1920 + 460 =
            // 2380.
            Okno.move(g.left() + (g.width() - Uklad.Szer) / 2, g.top() + (g.height() - Uklad.Wys) / 2);
        }
    } else {
        Okno.move(Uklad.X, Uklad.Y);
    }
    // Changing the window flags hides a shown window.
    if (widoczne) Okno.show();
}
