/*
 * Builds the board's fixed-size window once from the board's two lists and then keeps it in step
 * by item number. Each control is stored with the number of its item, and the setters search these
 * pairs instead of using list positions. Clicks go to the board through KlikBN and KlikNN; the
 * board reports back through UstawKlucz and UstawStan. The window refers to the board, which must
 * outlive it.
 */
#include "desks/relay/ui/okno_tablicy.h"

#include "core/draw/qt_text.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The client area of a group box: children are placed on it.
QWidget* Obszar(QGroupBox* Grupa)
{
    // The layout keeps the inner widget clear of the group's title, so the fixed coordinates of
    // the children count from below it.
    auto* uklad = new QVBoxLayout(Grupa);
    uklad->setContentsMargins(2, 0, 2, 2);
    auto* obszar = new QWidget(Grupa);
    uklad->addWidget(obszar);
    return obszar;
}

}  // namespace

void InstallFuseBoardWindows()
{
    TablNastOkno() = [](TTablNast& Tablica) -> std::unique_ptr<TTablNastWidok> {
        return std::make_unique<TTablNastOkno>(Tablica);
    };
}

TTablNastOkno::TTablNastOkno(TTablNast& Tablica)
    : QWidget(nullptr, Qt::Dialog),
      FTablica(Tablica)
{
    setWindowTitle(QString::fromUtf8("Tablica kontrolna/bezpieczników nastawczych"));
    // Fuses fill four columns column by column, r rows each.
    const auto n = static_cast<int32_t>(Tablica.ListaBN.size());
    // Rounds up: 10 fuses give r = 3 and columns of 3, 3, 3 and 1; fuse 7 then lands in column 2,
    // row 1, at (208, 16). An empty list gives r = 0, but the loop that divides by r does not run
    // then.
    const int32_t r = (n + 3) / 4;
    GrupaBN = new QGroupBox("Bezpieczniki nastawcze", this);
    // The group keeps the height of at least five rows, 5 * 16 + 26 = 106.
    GrupaBN->setGeometry(8, 8, 422, std::max(r, 5) * 16 + 26);
    QWidget* bn = Obszar(GrupaBN);
    for (int32_t i = 0; i < n; ++i) {
        const TTablNastObj& o = Tablica.ListaBN[i];
        auto* pole = new QCheckBox(Q(o.Nazwa), bn);
        pole->setGeometry((i / r) * 100 + 8, (i % r) * 16, 92, 16);
        pole->setChecked(Tablica.Klucz(o.Nr));
        PolaBN.emplace_back(pole, o.Nr);
        // Bound after the first state, so that it fires nothing.
        const int32_t nr = o.Nr;
        connect(pole, &QCheckBox::toggled, this, [this, nr](bool wl) { FTablica.KlikBN(nr, wl); });
    }
    GrupaNN = new QGroupBox(QString::fromUtf8("Napięcie nastawcze"), this);
    // QRect::bottom() is one less than the true edge, hence the + 1. With a height of 106 the
    // second group starts at 113 + 1 + 8 = 122.
    GrupaNN->setGeometry(8, GrupaBN->geometry().bottom() + 1 + 8, 422, 58);
    QWidget* nn = Obszar(GrupaNN);
    for (size_t i = 0; i < Tablica.ListaNN.size(); ++i) {
        const TTablNastObj& o = Tablica.ListaNN[i];
        const auto x0 = static_cast<int32_t>(i) * 130;
        auto* nazwa = new QLabel(Q(o.Nazwa), nn);
        nazwa->move(x0 + 8, 0);
        NazwyNN.emplace_back(nazwa, o.Nr);
        auto* stan = new QLabel(nn);
        stan->setGeometry(x0 + 8, 16, 25, 13);
        // Without this the label would not paint the background colour that UstawStan puts in its
        // palette.
        stan->setAutoFillBackground(true);
        StanyNN.emplace_back(stan, o.Nr);
        auto* wl = new QPushButton("wN", nn);
        wl->setGeometry(x0 + 40, 4, 40, 25);
        WlaczNN.emplace_back(wl, o.Nr);
        auto* wyl = new QPushButton("oN", nn);
        wyl->setGeometry(x0 + 80, 4, 40, 25);
        WylaczNN.emplace_back(wyl, o.Nr);
        const int32_t nr = o.Nr;
        connect(wl, &QPushButton::clicked, this, [this, nr] { FTablica.KlikNN(nr, true); });
        connect(wyl, &QPushButton::clicked, this, [this, nr] { FTablica.KlikNN(nr, false); });
        // Must follow the entry in StanyNN, because UstawStan finds the label there.
        UstawStan(nr, Tablica.Stan(nr));
    }
    // Repeats the 8-pixel margin on the far sides: 2 * 8 + 422 = 438 wide and, with five fuse
    // rows, 122 + 58 + 8 = 188 high.
    setFixedSize(2 * GrupaBN->x() + GrupaBN->width(), GrupaNN->y() + GrupaNN->height() + GrupaBN->y());
    if (QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->geometry().center() - QPoint(width() / 2, height() / 2));
}

void TTablNastOkno::Pokaz(int32_t x, int32_t y)
{
    // A -1 in either coordinate keeps the present position, which is the screen centre set by the
    // constructor until the window is moved.
    if (x != -1 && y != -1) move(x, y);
    show();
}

void TTablNastOkno::UstawStan(int32_t n, bool wl)
{
    for (const auto& [stan, nr] : StanyNN) {
        // The search goes on after a match, so all labels with this number change; an unknown
        // number changes nothing.
        if (nr != n) continue;
        stan->setText(QString::fromUtf8(wl ? "ZAŁ." : "ODŁ."));
        QPalette p = stan->palette();
        p.setColor(QPalette::Window, wl ? QColor(0, 255, 0) : QColor(255, 0, 0));
        p.setColor(QPalette::WindowText, wl ? QColor(0, 0, 0) : QColor(255, 255, 255));
        stan->setPalette(p);
    }
}

void TTablNastOkno::UstawKlucz(int32_t n, bool wl)
{
    // The board reports the change itself.
    for (const auto& [pole, nr] : PolaBN) {
        if (nr != n) continue;
        // Without the blocker, setChecked would fire toggled and send the board's own change back
        // to it as a click. Signals resume at the end of each pass.
        const QSignalBlocker blokada(pole);
        pole->setChecked(wl);
    }
}
