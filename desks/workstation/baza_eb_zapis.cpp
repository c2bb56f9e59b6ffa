// The EB workstations' register records in a saved state.

#include "desks/workstation/baza_eb_zapis.h"

#include "core/state_stream.h"

namespace {

// An entry takes at least its time, nine text lengths, eight bytes and three
// integers.
constexpr int64_t NajkrotszyWpisEB = 8 + 9 * 4 + 4 + 3 * 4;

// The order of these writes is the format: nothing in the stream marks a field, so a change here
// must be mirrored in CzytajWpisEB or the fields after it are read from the wrong bytes.
void ZapiszWpisEB(TStream& s, const TMNBazEBZdarzenie& z)
{
    StreamWriteDouble(s, z.Czas);
    for (const std::string* t : {&z.Kategoria, &z.Obszar, &z.Stacja, &z.TypObiektu, &z.Obiekt, &z.Zdarzenie,
                                 &z.Operator, &z.Notatka, &z.Zrodlo})
        StreamWriteStr(s, *t);
    StreamWriteBool(s, z.Widoczny);
    StreamWriteInt(s, z.Rodzaj);
    StreamWriteInt(s, z.Indeks);
    StreamWriteInt(s, z.KodAlarmu);
    StreamWriteBool(s, z.Aktywny);
    StreamWriteBool(s, z.Potwierdzony);
    StreamWriteBool(s, z.Skasowany);
}

void CzytajWpisEB(TStream& s, TMNBazEBZdarzenie& z)
{
    StreamReadDouble(s, z.Czas);
    for (std::string* t : {&z.Kategoria, &z.Obszar, &z.Stacja, &z.TypObiektu, &z.Obiekt, &z.Zdarzenie,
                           &z.Operator, &z.Notatka, &z.Zrodlo})
        StreamReadStrNew(s, *t);
    StreamReadBool(s, z.Widoczny);
    StreamReadInt(s, z.Rodzaj);
    StreamReadInt(s, z.Indeks);
    StreamReadInt(s, z.KodAlarmu);
    StreamReadBool(s, z.Aktywny);
    StreamReadBool(s, z.Potwierdzony);
    StreamReadBool(s, z.Skasowany);
}

}  // namespace

void ZapiszListeZdEB(TStream& Strumien, const TMNBazEBListaZd& Lista)
{
    StreamWriteInt(Strumien, static_cast<int32_t>(Lista.size()));
    for (const TMNBazEBZdarzenie& z : Lista) ZapiszWpisEB(Strumien, z);
}

void CzytajListeZdEB(TStream& Strumien, TMNBazEBListaZd& Lista)
{
    const int32_t n = StreamReadIntValue(Strumien);
    // The constant is 64-bit, so the product cannot overflow for any count. Three entries need at
    // least 3 * 60 = 180 bytes; with 179 left the list is refused. A count of 0 passes and gives
    // an empty list.
    if (n < 0 || n * NajkrotszyWpisEB > Strumien.Size() - Strumien.Position()) throw EReadError();
    TMNBazEBListaZd lista(static_cast<std::size_t>(n));
    for (TMNBazEBZdarzenie& z : lista) CzytajWpisEB(Strumien, z);
    // Replaced only after the last entry is read, so an exception on the way leaves the caller's
    // list as it was.
    Lista = std::move(lista);
}

void ZapiszFiltryEB(TStream& Strumien, const TMNBazEBListaFiltr& Filtr)
{
    // The number of lists is not written; CzytajFiltryEB takes it from the record type.
    for (const TOUArrayOfString& l : Filtr) StreamWriteStrArray(l, Strumien, false);
}

void CzytajFiltryEB(TStream& Strumien, TMNBazEBListaFiltr& Filtr)
{
    // Filled apart from Filtr, which keeps its old lists if a read throws.
    TMNBazEBListaFiltr f;
    for (TOUArrayOfString& l : f) StreamReadStrArray(l, Strumien, false);
    Filtr = std::move(f);
}
