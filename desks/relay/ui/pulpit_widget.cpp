/*
 * Connects a desk control with Qt: it paints the control's picture and translates mouse events
 * into the control's own terms. The widget registers itself as the control's view, and the control
 * then calls back for repainting, a new cursor or a new size. The picture is drawn unscaled at (0,
 * 0), so widget coordinates are picture coordinates and need no conversion. Control and graphics
 * are held by reference and must outlive the widget, whose destructor still asks the control for
 * its view.
 */
#include "desks/relay/ui/pulpit_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

TPtMysz Przycisk(Qt::MouseButton b)
{
    if (b == Qt::LeftButton) return TPtMysz::Lewy;
    if (b == Qt::RightButton) return TPtMysz::Prawy;
    // Any further button, such as a side button, counts as the middle one.
    return TPtMysz::Srodkowy;
}

// The key-state word of a pointer move: buttons and modifiers held.
uint16_t Klawisze(const QMouseEvent& e)
{
    // Uses buttons(), the set being held, since a move event has no single button of its own.
    // Dragging with left and Shift gives MyszLewyBit | MyszShiftBit.
    uint16_t k = 0;
    if (e.buttons() & Qt::LeftButton) k |= MyszLewyBit;
    if (e.buttons() & Qt::RightButton) k |= MyszPrawyBit;
    if (e.buttons() & Qt::MiddleButton) k |= MyszSrodkowyBit;
    if (e.modifiers() & Qt::ShiftModifier) k |= MyszShiftBit;
    if (e.modifiers() & Qt::ControlModifier) k |= MyszCtrlBit;
    return k;
}

}  // namespace

// The two hand cursors are static locals, so their pixmaps load on the first call; a QPixmap needs
// the running GUI application. An unknown number gives the arrow.
QCursor KursorPulpitu(int32_t Numer)
{
    // The hands point with their finger tip at (11, 1) and pinch at (11, 0).
    static const QCursor pchaj(QPixmap(":/pulpit/CHANDPUSH"), 11, 1);
    static const QCursor ciagnij(QPixmap(":/pulpit/CHANDPULL"), 11, 0);
    switch (Numer) {
    case KursorPchaj: return pchaj;
    case KursorCiagnij: return ciagnij;
    case KursorWskazujacy: return QCursor(Qt::PointingHandCursor);
    case KursorPrzeciagania: return QCursor(Qt::ClosedHandCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

TPulpitWidget::TPulpitWidget(TPulpit& Pulpit, TPulpitObraz& Obraz, QWidget* Parent)
    : QWidget(Parent),
      FPulpit(Pulpit),
      FObraz(Obraz)
{
    // Without tracking, Qt sends moves only while a button is held, and the control would miss
    // plain hovering.
    setMouseTracking(true);
    // Qt no longer clears the background before painting, so the picture has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FPulpit.UstawWidok(this);
    // Fetches the size and cursor that the control already has; its calls to the view report later
    // changes.
    ZmianaRozmiaru();
    ZmianaKursora();
}

TPulpitWidget::~TPulpitWidget()
{
    // Another widget may have become the view in the meantime; clearing it then would cut that one
    // off.
    if (FPulpit.Widok() == this) FPulpit.UstawWidok(nullptr);
}

// repaint() runs paintEvent before it returns, whereas update() would wait for the event loop.
// Calling this while painting would recurse.
void TPulpitWidget::Odmaluj() { repaint(); }

void TPulpitWidget::ZmianaKursora() { setCursor(KursorPulpitu(FPulpit.Kursor())); }

void TPulpitWidget::ZmianaRozmiaru() { setFixedSize(FPulpit.Szerokosc(), FPulpit.Wysokosc()); }

void TPulpitWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, FObraz.Maluj());
}

void TPulpitWidget::mousePressEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    FPulpit.MyszDol(Przycisk(Event->button()), Event->modifiers() & Qt::ShiftModifier,
                    Event->modifiers() & Qt::ControlModifier, p.x(), p.y());
}

void TPulpitWidget::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    FPulpit.MyszGora(Przycisk(Event->button()), Event->modifiers() & Qt::ShiftModifier,
                     Event->modifiers() & Qt::ControlModifier, p.x(), p.y());
}

void TPulpitWidget::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    FPulpit.MyszRuch(Klawisze(*Event), p.x(), p.y());
}

void TPulpitWidget::enterEvent(QEnterEvent*) { FPulpit.MyszWchodzi(); }

void TPulpitWidget::leaveEvent(QEvent*) { FPulpit.MyszWychodzi(); }
