/*
 * Builds the relay desk's window, its popup menu and its text dialog, and registers the factory
 * through which a base gets that window. User actions go one way: the lambdas on the board button
 * and the menu items call the base with a click or a tag. The base answers through the view
 * methods, which open the menu with chosen items enabled, run the dialog, set the focus or report
 * the scroll position. The window holds a reference to the base, not a copy, so the base must
 * outlive it. Child widgets belong to their Qt parents, which is why nothing here is deleted by
 * hand.
 */
#include "desks/relay/ui/okno_pulpitu.h"

#include <algorithm>

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/draw/canvas.h"
#include "core/draw/qt_text.h"
#include "desks/relay/draw/pulpit_obraz.h"
#include "desks/relay/draw/pulpit_piksele.h"
#include "desks/relay/ui/okno_tablicy.h"
#include "desks/relay/ui/pulpit_widget.h"

namespace {

// Packs red into the lowest byte, the order that TProbkaKoloru stores: red 255, green 128, blue 0
// gives 0x0080FF. Alpha is dropped.
int32_t KolorPulpitu(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace

void InstallRelayDeskWindows()
{
    InstallPulpitObraz();
    MNBazPPlatforma().Okno = [](TMNBazP& Baza) -> std::unique_ptr<TMNBazPWidok> {
        // The window can show a desk only through TPulpitObraz, so a base with other graphics gets
        // a null pointer instead of a window.
        auto* obraz = dynamic_cast<TPulpitObraz*>(&Baza.Grafika());
        if (obraz == nullptr) return nullptr;
        return std::make_unique<TMNBazPOkno>(Baza, *obraz);
    };
    InstallFuseBoardWindows();
}

// ---- Scroll box ----

TPrzewijaniePulpitu::TPrzewijaniePulpitu(QWidget* Parent)
    : QScrollArea(Parent)
{
    setFrameShape(QFrame::NoFrame);
}

void TPrzewijaniePulpitu::wheelEvent(QWheelEvent* Event)
{
    QScrollBar* p = verticalScrollBar();
    // A wheel notch of 120 moves the bar 6 units, upwards for a positive delta; a delta of 15
    // gives 0. The bar itself keeps the value within its range.
    p->setValue(p->value() - Event->angleDelta().y() / 20);
    // Accepting the event stops Qt from passing it on to the parent widgets. The base class
    // handler is not called, so the sideways delta has no effect.
    Event->accept();
}

// ---- Colour swatch ----

TProbkaKoloru::TProbkaKoloru(QWidget* Parent)
    : QWidget(Parent)
{
}

void TProbkaKoloru::UstawKolor(int32_t Kolor)
{
    FKolor = Kolor;
    update();
}

void TProbkaKoloru::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(FKolor));
}

void TProbkaKoloru::mousePressEvent(QMouseEvent*)
{
    const QColor c = QColorDialog::getColor(ToQColor(FKolor), this);
    // A cancelled colour dialog returns an invalid colour; the square then keeps its old one.
    if (c.isValid()) UstawKolor(KolorPulpitu(c));
}

// ---- Text dialog ----

TOknoOpisu::TOknoOpisu(QWidget* Parent)
    : QDialog(Parent)
{
    setWindowTitle(QString::fromUtf8("Wprowadź treść"));
    setFixedSize(193, 121);
    OpisTekst = new QPlainTextEdit(this);
    OpisTekst->setGeometry(8, 8, 177, 49);
    OpisTekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OpisTekst->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QLabel("tekst:", this))->setGeometry(7, 65, 26, 13);
    KolorTekstu = new TProbkaKoloru(this);
    KolorTekstu->setGeometry(37, 64, 17, 17);
    KolorTekstu->UstawKolor(0x000000);
    (new QLabel(QString::fromUtf8("tło:"), this))->setGeometry(59, 65, 16, 13);
    KolorTla = new TProbkaKoloru(this);
    KolorTla->setGeometry(79, 64, 17, 17);
    KolorTla->UstawKolor(0xFFFFFF);
    OpisPogrubiony = new QCheckBox("B", this);
    OpisPogrubiony->setGeometry(103, 64, 33, 17);
    // font() gives read access only, so a copy is made bold and set back.
    QFont gruba = OpisPogrubiony->font();
    gruba.setBold(true);
    OpisPogrubiony->setFont(gruba);
    OpisRamka = new QCheckBox("ramka", this);
    OpisRamka->setGeometry(137, 64, 49, 17);
    OpisOK = new QPushButton("OK", this);
    OpisOK->setGeometry(32, 88, 65, 25);
    OpisAnuluj = new QPushButton("Anuluj", this);
    OpisAnuluj->setGeometry(97, 88, 65, 25);
    // Both buttons just end exec() with their result; the contents stay in the child widgets,
    // where Opis() can still read them.
    connect(OpisOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(OpisAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TOknoOpisu::Pokaz(const TMNBazPOpis& Opis)
{
    QString t = Q(Opis.Tekst);
    // The editor separates lines with a bare LF while the label text uses CR LF. Opis() makes the
    // reverse change, so "a", CR LF, "b" comes back unchanged.
    t.replace("\r\n", "\n");
    OpisTekst->setPlainText(t);
    KolorTekstu->UstawKolor(Opis.KolorTekstu);
    KolorTla->UstawKolor(Opis.KolorTla);
    OpisPogrubiony->setChecked(Opis.Gruba);
    OpisRamka->setChecked(Opis.Ramka);
}

TMNBazPOpis TOknoOpisu::Opis() const
{
    TMNBazPOpis o;
    QString t = OpisTekst->toPlainText();
    t.replace("\n", "\r\n");
    o.Tekst = S(t);
    o.KolorTekstu = KolorTekstu->Kolor();
    o.KolorTla = KolorTla->Kolor();
    o.Gruba = OpisPogrubiony->isChecked();
    o.Ramka = OpisRamka->isChecked();
    return o;
}

// ---- Desk window ----

TMNBazPOkno::TMNBazPOkno(TMNBazP& Baza, TPulpitObraz& Obraz)
    : FBaza(Baza)
{
    setWindowTitle("Pulpit nastawczy");
    // The window is still hidden, so Qt holds the resize event back until it is shown; by then the
    // button that resizeEvent moves exists. width() already returns 800 below, which puts the
    // button at 702 and leaves 8 pixels to its right.
    resize(800, 600);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    FPrzewijanie = new TPrzewijaniePulpitu(this);
    FPrzewijanie->setFocusPolicy(Qt::StrongFocus);
    uklad->addWidget(FPrzewijanie, 1);
    FPanelDolny = new QWidget(this);
    FPanelDolny->setFixedHeight(42);
    uklad->addWidget(FPanelDolny);
    FPrzyciskTablicy = new QPushButton("Tablica TK/BN", FPanelDolny);
    FPrzyciskTablicy->setGeometry(width() - 98, 8, 90, 25);
    connect(FPrzyciskTablicy, &QPushButton::clicked, this, [this] { FBaza.KlikTablicy(); });
    FPulpit = new TPulpitWidget(Baza.PulpitNast(), Obraz);
    // The desk widget is created without a parent; setWidget hands its ownership to the scroll
    // box.
    FPrzewijanie->setWidget(FPulpit);

    FMenu = new QMenu(this);
    // Each item carries its tag twice: as action data, by which Pozycja finds it, and inside the
    // lambda that reports the click to the base.
    auto pozycja = [this](QMenu* Menu, const char* Tekst, int32_t Tag) {
        QAction* a = Menu->addAction(QString::fromUtf8(Tekst));
        a->setData(Tag);
        connect(a, &QAction::triggered, this, [this, Tag] { FBaza.KlikMenu(Tag); });
    };
    QMenu* dodaj = FMenu->addMenu(QString::fromUtf8("Dodaj tabliczkę"));
    // Tag 0 stands for the submenu itself, so that PokazMenu can enable or disable all label items
    // at once.
    dodaj->menuAction()->setData(0);
    for (int32_t k = 0; k < 9; ++k) pozycja(dodaj, NazwyTabliczek[k], MenuTabliczka + k);
    dodaj->addSeparator();
    pozycja(dodaj, "Własny opis...", MenuWlasnyOpis);
    pozycja(FMenu, "Nałóż kapturek na przycisk", MenuKapturek);
    FMenu->addSeparator();
    pozycja(FMenu, "Usuń tabliczkę/kapturek", MenuUsun);

    FOknoOpisu = new TOknoOpisu(this);
}

TMNBazPOkno::~TMNBazPOkno() = default;

QAction* TMNBazPOkno::Pozycja(int32_t Tag) const
{
    // Looks through the top level and one level of submenus. An action without data also reads as
    // 0, as separators do, so at the top level tag 0 matches only an action that opens a submenu.
    // Returns null when no item has the tag.
    for (QAction* a : FMenu->actions()) {
        if (a->data().toInt() == Tag && !a->isSeparator()) {
            if (Tag != 0 || a->menu() != nullptr) return a;
        }
        if (a->menu() != nullptr)
            for (QAction* b : a->menu()->actions())
                if (b->data().toInt() == Tag && !b->isSeparator()) return b;
    }
    return nullptr;
}

void TMNBazPOkno::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FPrzyciskTablicy->move(width() - FPrzyciskTablicy->width() - 8, FPrzyciskTablicy->y());
}

void TMNBazPOkno::PokazMenu(int32_t X, int32_t Y, bool Dodaj, bool Kapturek, bool Usun)
{
    // These results are used without a null test: the constructor must go on giving out the tags
    // 0, MenuKapturek and MenuUsun.
    Pozycja(0)->setEnabled(Dodaj);
    Pozycja(MenuKapturek)->setEnabled(Kapturek);
    Pozycja(MenuUsun)->setEnabled(Usun);
    // popup() returns at once. The choice arrives later through the item's triggered signal, so
    // the caller must not expect it on return.
    FMenu->popup(FPulpit->mapToGlobal(QPoint(X, Y)));
}

bool TMNBazPOkno::PytajOpis(int32_t X, int32_t Y, TMNBazPOpis& Opis)
{
    // At the point, but at least 10 pixels inside the desk window.
    const QPoint punkt = FPulpit->mapToGlobal(QPoint(X, Y));
    const QRect okno = frameGeometry();
    // QRect::right() is left + width - 1, hence the + 1. For a window at 100 that is 800 wide and
    // the dialog's 193, the limit is 900 - 193 - 10 = 697: a point at 850 gives 697, one at 50
    // gives 110. The outer max lets the left edge win when the window is too narrow for both
    // margins.
    const int32_t lewo = std::max(okno.left() + 10, std::min(punkt.x(), okno.right() + 1 - FOknoOpisu->width() - 10));
    const int32_t gora =
        std::max(okno.top() + 10, std::min(punkt.y(), okno.bottom() + 1 - FOknoOpisu->height() - 10));
    FOknoOpisu->move(lewo, gora);
    FOknoOpisu->Pokaz(Opis);
    // exec() runs its own event loop, so other events are handled before this call returns. Opis
    // is overwritten after a cancel too; the caller must go by the returned flag.
    const bool ok = FOknoOpisu->exec() == QDialog::Accepted;
    Opis = FOknoOpisu->Opis();  // the dialog keeps what was typed for the next label
    return ok;
}

void TMNBazPOkno::FokusPrzewijania()
{
    if (!FPrzewijanie->hasFocus() && FPrzewijanie->isEnabled() && FPrzewijanie->focusPolicy() != Qt::NoFocus)
        FPrzewijanie->setFocus();
}

// The number of desk pixels scrolled out at the left, 0 when the desk fits.
int32_t TMNBazPOkno::PozycjaPrzewijania() const { return FPrzewijanie->horizontalScrollBar()->value(); }
