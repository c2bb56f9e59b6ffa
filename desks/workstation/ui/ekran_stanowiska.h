#pragma once
// The screen services of the workstations on Qt: the virtual desktop as the
// union of every screen's geometry, the height of a menu bar (QMenuBar's),
// the pointer moved with QCursor::setPos, and a window placed as the layout
// file's rules left it (frameless with Qt::FramelessWindowHint, centred on
// its screen, or moved and sized).
//
// InstallWorkstationScreen installs the first three as the workstations'
// platform (desks/workstation/platforma.h); the program calls it at start.

#include <QWidget>

#include "desks/workstation/uklad_mon.h"

void InstallWorkstationScreen();

TRect PulpitWirtualny();
int32_t WysokoscPaskaMenu();

// Frame, place and size of a top-level window by the layout: the client
// area Szer x Wys; a window to be centred goes to the centre of the screen
// it is on (the primary one before it is shown).
void UmiescOkno(QWidget& Okno, const TOknoMon& Uklad);
