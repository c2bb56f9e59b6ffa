/*
 * Keeps one shared set of replaceable platform callbacks and answers the workstations' screen
 * questions through it, with fixed defaults wherever a callback is empty.
 */
#include "desks/workstation/platforma.h"

TPlatformaStanowisk& PlatformaStanowisk()
{
    // Created on the first call; callers get a reference, so installed callbacks persist.
    static TPlatformaStanowisk platforma;
    return platforma;
}

TEkranMon EkranStanowiska()
{
    const TPlatformaStanowisk& p = PlatformaStanowisk();
    TEkranMon e;
    e.Pulpit = p.Pulpit ? p.Pulpit() : TRect{0, 0, 1024, 768};
    e.WysokoscMenu = p.WysokoscMenu ? p.WysokoscMenu() : 0;
    return e;
}

void PrzesunWskaznik(int32_t X, int32_t Y)
{
    const TPlatformaStanowisk& p = PlatformaStanowisk();
    if (p.PrzesunWskaznik) p.PrzesunWskaznik(X, Y);
}

TPoint PolozenieWskaznika()
{
    const TPlatformaStanowisk& p = PlatformaStanowisk();
    return p.Wskaznik ? p.Wskaznik() : TPoint{-1, -1};
}
