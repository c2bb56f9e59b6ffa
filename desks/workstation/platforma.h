#pragma once
// What the workstations need of the screen beyond their windows: the
// virtual desktop (the bounding box of every monitor) that the layout file's
// windows are kept inside, the height of a window's menu bar, and moving the
// mouse pointer to a screen point (the workstations put it on the command
// they offer). The program installs the platform's implementations at start
// (ZainstalujPlatformeStanowisk in the ui library); tests install their own
// and record. Without them the desktop is 1024 x 768 at (0, 0), a menu bar
// has no height and the pointer stays where it is. User-interface thread
// only.

#include <cstdint>
#include <functional>

#include "core/rect.h"
#include "desks/workstation/uklad_mon.h"

struct TPlatformaStanowisk {
    std::function<TRect()> Pulpit;
    std::function<int32_t()> WysokoscMenu;
    std::function<void(int32_t X, int32_t Y)> PrzesunWskaznik;
    std::function<TPoint()> Wskaznik;
};
TPlatformaStanowisk& PlatformaStanowisk();

// The desktop and the menu-bar height as the layout rules take them.
TEkranMon EkranStanowiska();
// Moves the mouse pointer to screen point (X, Y).
void PrzesunWskaznik(int32_t X, int32_t Y);
// The mouse pointer's screen point; (-1, -1) when unknown.
TPoint PolozenieWskaznika();
