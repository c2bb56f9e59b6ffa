#pragma once
// The widget that shows a desk control: it paints the desk's picture
// (TPulpitObraz::Maluj) and hands the mouse to the control (presses and
// releases with the event's Shift and Ctrl, moves with their key-state word,
// entering and leaving). The control decides everything else; the widget
// repaints at once when the control asks, follows the control's size and
// shows its cursor: the program's push and pull hands (numbers 3 and 2),
// the pointing hand (-21), the closed hand for dragging (-12), else the
// arrow.

#include <QWidget>

#include "desks/relay/draw/pulpit_obraz.h"
#include "desks/relay/pulpit.h"

// The Qt cursor of a desk cursor number.
QCursor KursorPulpitu(int32_t Numer);

class TPulpitWidget : public QWidget, public TPulpitWidok {
public:
    // Shows the control through its graphics; attaches itself as the
    // control's view and detaches when it goes.
    TPulpitWidget(TPulpit& Pulpit, TPulpitObraz& Obraz, QWidget* Parent = nullptr);
    ~TPulpitWidget() override;

    TPulpit& Pulpit() { return FPulpit; }

    void Odmaluj() override;
    void ZmianaKursora() override;
    void ZmianaRozmiaru() override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    TPulpit& FPulpit;
    TPulpitObraz& FObraz;
};
