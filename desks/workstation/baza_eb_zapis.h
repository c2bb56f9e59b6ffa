#pragma once
// The EB workstations' register, filters and last-code lists in a saved
// state: an entry as its time (8-byte real), its nine texts, the visibility
// byte, kind, index and alarm code, then the three alarm bytes; a list as
// its count and entries; a filter record as nine text lists, each a count
// and texts. Every count read is checked against the bytes that remain
// before anything is allocated (EReadError otherwise).

#include "core/stream.h"
#include "desks/workstation/baza_eb.h"

void ZapiszListeZdEB(TStream& Strumien, const TMNBazEBListaZd& Lista);
void CzytajListeZdEB(TStream& Strumien, TMNBazEBListaZd& Lista);
void ZapiszFiltryEB(TStream& Strumien, const TMNBazEBListaFiltr& Filtr);
void CzytajFiltryEB(TStream& Strumien, TMNBazEBListaFiltr& Filtr);
