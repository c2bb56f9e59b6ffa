/*
 * Draws a panel from its public fields and turns mouse events into clicks, drags and hover
 * changes. The mouse handlers change state and position and ask for a repaint; paintEvent then
 * settles the window shape, reports a hover change and hands a filled TWygladPaneluEB to
 * RysujPanelEB. The sign of Wypukly carries the button's state from press to release: positive is
 * raised, negative is held down, 0 is flat. The look fields are plain members, so code that writes
 * them must call update() itself.
 */
#include "desks/workstation/ui/panel_eb.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "desks/workstation/draw/panel_eb_rysunek.h"

namespace {

// The white pixels of a mask as a region, row by row.
QRegion Obszar(const QImage& Maska)
{
    // Each turn of the inner loop skips non-white pixels, then takes one white run as a rectangle
    // one pixel high: white at 3 to 7 gives x 3, width 5. A row that ends without white leaves x
    // equal to od and adds nothing.
    QRegion r;
    for (int y = 0; y < Maska.height(); ++y) {
        int x = 0;
        while (x < Maska.width()) {
            while (x < Maska.width() && Maska.pixel(x, y) != qRgb(255, 255, 255)) ++x;
            const int od = x;
            while (x < Maska.width() && Maska.pixel(x, y) == qRgb(255, 255, 255)) ++x;
            if (x > od) r += QRect(od, y, x - od, 1);
        }
    }
    return r;
}

// A system colour as the window's palette gives it; a plain colour as it is.
TColor ZPalety(const QPalette& Paleta, TColor Kolor)
{
    // Negative values are system colours with their index in the low byte; an index without a
    // palette role goes to ColorToRGB.
    if (Kolor >= 0) return Kolor;
    QPalette::ColorRole rola = QPalette::NoRole;
    switch (Kolor & 0xFF) {
    case 4: rola = QPalette::Window; break;           // menu
    case 5: rola = QPalette::Base; break;             // window
    case 7:                                            // menu text
    case 8: rola = QPalette::WindowText; break;       // window text
    case 13: rola = QPalette::Highlight; break;
    case 14: rola = QPalette::HighlightedText; break;
    case 15: rola = QPalette::Button; break;          // button face
    case 16: rola = QPalette::Dark; break;            // button shadow
    case 17: rola = QPalette::PlaceholderText; break; // grey text
    case 18: rola = QPalette::ButtonText; break;
    case 20: rola = QPalette::Light; break;           // button highlight
    case 21: rola = QPalette::Shadow; break;
    case 22: rola = QPalette::Midlight; break;
    case 23: rola = QPalette::ToolTipText; break;
    case 24: rola = QPalette::ToolTipBase; break;
    default: return ColorToRGB(Kolor);
    }
    const QColor c = Paleta.color(rola);
    return RGBToColor(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue()));
}

}  // namespace

TMNBazEBPanel::TMNBazEBPanel(QWidget* Rodzic) : QWidget(Rodzic) { setMouseTracking(false); }

TMNBazEBPanel::~TMNBazEBPanel() = default;

void TMNBazEBPanel::UstawDomyslne()
{
    // Once both looks are equal, InnyNajechany gives false and the pointer crossing the panel asks
    // for no repaint.
    KolorAkt = Kolor;
    KolorRamkiAkt = KolorRamki;
    RamkaAkt = Ramka;
}

void TMNBazEBPanel::UstawPrzycisk(bool Wl)
{
    if (FPrzycisk == Wl) return;
    FPrzycisk = Wl;
    update();
}

bool TMNBazEBPanel::InnyNajechany() const
{
    return KolorAkt != Kolor || KolorRamkiAkt != KolorRamki || RamkaAkt != Ramka;
}

void TMNBazEBPanel::paintEvent(QPaintEvent* /*Zdarzenie*/)
{
    // An edge leaves no room for a border or rounded corners.
    if (Wypukly != 0) Ramka = RamkaAkt = Promien = 0;
    const int32_t w = width(), h = height();
    // The mask is rebuilt only when size or radius differs from the last one made, as walking its
    // pixels at each paint would be wasted work.
    if (Promien > 0 && (w != FPoprzW || h != FPoprzH || Promien != FPoprzPromien)) {
        // The limit is written back to the field: a radius of 20 on a 100 x 30 panel becomes 15
        // and stays 15 if the panel grows.
        Promien = std::min(Promien, std::min(w, h) / 2);
        setMask(Obszar(MaskaPaneluEB(w, h, Promien)));
        FPoprzW = w;
        FPoprzH = h;
        FPoprzPromien = Promien;
    } else if (Promien <= 0 && FPoprzPromien > 0) {
        // Without this a panel that loses its radius would keep its corners cut off.
        clearMask();
        FPoprzPromien = 0;
    }
    const bool najechany = FMyszNad && FPrzycisk;
    // FAktywny starts true, so the first paint without the pointer over the panel reports false.
    // The handler runs before the look is gathered, so colours it sets show in this same paint.
    if (najechany != FAktywny) {
        FAktywny = najechany;
        if (OnAktywny) OnAktywny(this, najechany);
    }
    // System colours are the window's palette's.
    const QPalette& pal = palette();
    TWygladPaneluEB wyg;
    wyg.Szer = w;
    wyg.Wys = h;
    wyg.Kolor = ZPalety(pal, Kolor);
    wyg.KolorAkt = ZPalety(pal, KolorAkt);
    wyg.KolorRamki = ZPalety(pal, KolorRamki);
    wyg.KolorRamkiAkt = ZPalety(pal, KolorRamkiAkt);
    wyg.Ramka = Ramka;
    wyg.RamkaAkt = RamkaAkt;
    wyg.Wypukly = Wypukly;
    // -1 is passed on as it is, since ZPalety would take it for a system colour.
    wyg.KolorWyp = KolorWyp == -1 ? -1 : ZPalety(pal, KolorWyp);
    wyg.Najechany = najechany;
    wyg.Podpis = Podpis;
    wyg.Czcionka = Czcionka;
    wyg.Czcionka.Color = ZPalety(pal, Czcionka.Color);
    TOUCanvas c(w, h);
    RysujPanelEB(c, wyg);
    QPainter p(this);
    p.drawImage(0, 0, c.Image());
}

void TMNBazEBPanel::enterEvent(QEnterEvent* /*Zdarzenie*/)
{
    FMyszNad = true;
    if (InnyNajechany()) update();
}

void TMNBazEBPanel::leaveEvent(QEvent* /*Zdarzenie*/)
{
    FMyszNad = false;
    if (InnyNajechany()) update();
}

void TMNBazEBPanel::mousePressEvent(QMouseEvent* Zdarzenie)
{
    if (Zdarzenie->button() != Qt::LeftButton) return;
    if (Przesuwany) {
        // Screen coordinates, because the panel moves under the pointer and local ones would shift
        // with it.
        const QPoint g = Zdarzenie->globalPosition().toPoint();
        FOstX = g.x();
        FOstY = g.y();
        FCiagniety = true;
    }
    if (!FPrzycisk) return;
    // A raised button goes down and clicks when let go; a flat one clicks now.
    if (Wypukly > 0) {
        Wypukly = -Wypukly;
        update();
    } else if (Wypukly == 0 && OnKlik) {
        OnKlik(this);
    }
}

void TMNBazEBPanel::mouseReleaseEvent(QMouseEvent* Zdarzenie)
{
    FCiagniety = false;
    // A flat or raised panel has no press to finish; a flat one has already clicked.
    if (Wypukly >= 0) return;
    Wypukly = -Wypukly;
    update();
    const QPoint p = Zdarzenie->position().toPoint();
    if (FPrzycisk && OnKlik && p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height()) OnKlik(this);
}

void TMNBazEBPanel::mouseMoveEvent(QMouseEvent* Zdarzenie)
{
    if (!(Zdarzenie->buttons() & Qt::LeftButton) || !FCiagniety) return;
    const QPoint g = Zdarzenie->globalPosition().toPoint();
    int32_t x = this->x() + g.x() - FOstX;
    int32_t y = this->y() + g.y() - FOstY;
    // The point is remembered before the limits apply, so the next step is measured from the
    // pointer and not from the panel.
    FOstX = g.x();
    FOstY = g.y();
    // With Granice from 0 to 200 and a width of 50, x stays within 0 to 150. The maximum is taken
    // last, so a panel wider than the area rests at its left edge.
    if (Granice.Width() > 0) x = std::max(Granice.Left, std::min(x, Granice.Right - width()));
    if (Granice.Height() > 0) y = std::max(Granice.Top, std::min(y, Granice.Bottom - height()));
    if (x == this->x() && y == this->y()) return;
    move(x, y);
    if (OnPrzesun) OnPrzesun(this);
}
