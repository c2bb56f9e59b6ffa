// The route-interlocking desk's schema for the debug console.

#include "desks/relay/draw/baza_pulpitu_g_rysunek.h"

#include "interlocking/draw/mzg_draw.h"

void RysujMZG(TMNBazPG& Pulpit, TOUCanvas& Canvas, int32_t X0, int32_t Y0, int32_t Komorka, bool Miganie)
{
    Rysuj(Pulpit.GetMZG(), Canvas, X0, Y0, Komorka, Miganie);
}
