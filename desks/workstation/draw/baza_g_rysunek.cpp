/*
 * Passes the desk's interlocking and the drawing arguments on unchanged to the interlocking's own
 * drawing routine.
 */
#include "desks/workstation/draw/baza_g_rysunek.h"

#include "interlocking/draw/mzg_draw.h"

void RysujMZG(const TMNBazG& Pulpit, TOUCanvas& Canvas, int32_t X0, int32_t Y0, int32_t Komorka, bool Miganie)
{
    Rysuj(Pulpit.GetMZG(), Canvas, X0, Y0, Komorka, Miganie);
}
