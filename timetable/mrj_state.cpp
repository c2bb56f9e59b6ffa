// The timetable's record in a saved state (and in the network mode's state
// file): the counts that tie it to a timetable, the date, optionally the
// whole timetable, the cancellations and the run-time trains.
//
// Layout: byte WithTimetable, byte 0, int posts, int trains, int points of
// all trains, int date; with the timetable the file attributes, the posts
// and (after an int 0) the trains with their points; the cancellations;
// int 0; the run-time trains with their points; int 0. An attribute list is
// an int count and a name and value text per attribute.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/state_fields.h"
#include "core/state_stream.h"
#include "timetable/mrj.h"

namespace {

// Least bytes of the records, against which counts are checked before
// anything is allocated.
constexpr int64_t kRozmiarAtr = 8;
constexpr int64_t kRozmiarNazwy = 4;
constexpr int64_t kRozmiarPostu = 4;
constexpr int64_t kRozmiarTrasy = 25;
constexpr int64_t kRozmiarPunktu = 45;
constexpr int64_t kRozmiarOdwolania = 8;
constexpr int64_t kRozmiarPociagu = 17;
constexpr int64_t kRozmiarPktPociagu = 35;

template <typename P, typename T, typename F>
void Lista(P& p, std::vector<T>& v, int64_t MinRozmiar, F&& Element)
{
    const int32_t n = p.Licznik(v.size(), MinRozmiar);
    if constexpr (P::Czyta) v.resize(static_cast<std::size_t>(n));
    for (T& e : v) Element(e);
}

template <typename P>
void Atrybuty(P& p, TOUAttrArray& a)
{
    Lista(p, a, kRozmiarAtr, [&p](TOUAttribute& e) {
        p.Tekst(e.Name);
        p.Tekst(e.Value);
    });
}

// The byte 1 that opens every train and point record.
template <typename P>
void Znacznik(P& p)
{
    uint8_t jeden = 1;
    p.U8(jeden);
}

template <typename P>
void Zero(P& p)
{
    int32_t zero = 0;
    p.I32(zero);
}

template <typename P>
void Punkt(P& p, TMRJTrPunkt& k)
{
    Znacznik(p);
    p.Tekst(k.Nazwa);
    p.F64(k.Prz);
    p.F64(k.Odj);
    p.Tekst(k.Tor);
    p.Tekst(k.Linia);
    p.Tekst(k.TorSzl);
    p.F32(k.TMin);
    Atrybuty(p, k.Wlasc);
    p.I32(k.Post);
}

template <typename P>
void Trasa(P& p, TMRJTrasa& t)
{
    Znacznik(p);
    p.Tekst(t.Numer);
    p.Tekst(t.Dni);
    Atrybuty(p, t.Wlasc);
    p.F64(t.WypZDur);
    Lista(p, t.Punkty, kRozmiarPunktu, [&p](TMRJTrPunkt& k) { Punkt(p, k); });
}

template <typename P>
void PktPociagu(P& p, TMRJPocPunkt& k)
{
    Znacznik(p);
    p.F32(k.OpPrzP);
    p.F32(k.OpOdjP);
    p.F32(k.OpPrzR);
    p.F32(k.OpOdjR);
    p.U8(k.PPrz);
    p.U8(k.POdj);
    p.Tekst(k.Tor);
    p.Tekst(k.Linia);
    p.Tekst(k.TorSzl);
    Atrybuty(p, k.Wlasc);
}

template <typename P>
void Pociag(P& p, TMRJPociag& k)
{
    Znacznik(p);
    p.I32(k.Dzien);
    p.I32(k.Trasa);
    Atrybuty(p, k.Wlasc);
    Lista(p, k.Punkty, kRozmiarPktPociagu, [&p](TMRJPocPunkt& q) { PktPociagu(p, q); });
}

int32_t LiczbaPunktowTras(const std::vector<TMRJTrasa>& Trasy)
{
    int64_t n = 0;
    for (const TMRJTrasa& t : Trasy) n += static_cast<int64_t>(t.Punkty.size());
    return static_cast<int32_t>(n);
}

}  // namespace

// The record from the date on, up to the last int 0 (exclusive).
template <typename P>
void MRJObrazStanu(P& p, TMRJ& m, bool WithTimetable)
{
    p.I32(m.FData);
    if (WithTimetable) {
        Atrybuty(p, m.FAtrPliku);
        Lista(p, m.FPosty, kRozmiarPostu, [&p](TMRJPost& s) {
            Lista(p, s.Nazwy, kRozmiarNazwy, [&p](std::string& n) { p.Tekst(n); });
        });
        Zero(p);
        Lista(p, m.FTrasy, kRozmiarTrasy, [&p](TMRJTrasa& t) { Trasa(p, t); });
    }
    Lista(p, m.FOdwolane, kRozmiarOdwolania, [&p](TMRJOdwolany& o) {
        p.I32(o.Trasa);
        p.I32(o.Dzien);
    });
    Zero(p);
    Lista(p, m.FPociagi, kRozmiarPociagu, [&p](TMRJPociag& k) { Pociag(p, k); });
}

void TMRJ::ZapisStanu(TStream& Stream, bool WithTimetable) const
{
    StreamWriteByte(Stream, WithTimetable ? 1 : 0);
    StreamWriteByte(Stream, 0);
    StreamWriteInt(Stream, LiczbaPostow());
    StreamWriteInt(Stream, LiczbaTras());
    StreamWriteInt(Stream, LiczbaPunktowTras(FTrasy));
    TZapisPol p(Stream);
    MRJObrazStanu(p, const_cast<TMRJ&>(*this), WithTimetable);
    StreamWriteInt(Stream, 0);
}

// Read into a copy and taken over only when the whole record was read and
// ends as it should, so that a short or foreign record leaves the model as
// it was.
bool TMRJ::OdczytStanu(TStream& Stream, bool WithTimetable)
{
    Zmiana = true;
    try {
        uint8_t z = 0;
        StreamReadByte(Stream, z);
        if (z != (WithTimetable ? 1 : 0)) return false;
        StreamReadByte(Stream, z);
        const int32_t posty = StreamReadIntValue(Stream);
        const int32_t trasy = StreamReadIntValue(Stream);
        const int32_t punkty = StreamReadIntValue(Stream);
        if (!WithTimetable &&
            (posty != LiczbaPostow() || trasy != LiczbaTras() || punkty != LiczbaPunktowTras(FTrasy)))
            return false;
        TMRJ kopia;
        TOdczytPol p(Stream);
        MRJObrazStanu(p, kopia, WithTimetable);
        if (StreamReadIntValue(Stream) != 0) return false;
        FData = kopia.FData;
        if (WithTimetable) {
            for (TMRJTrasa& t : kopia.FTrasy) FParsujDni(t);
            FAtrPliku = std::move(kopia.FAtrPliku);
            FPosty = std::move(kopia.FPosty);
            FTrasy = std::move(kopia.FTrasy);
        }
        FOdwolane = std::move(kopia.FOdwolane);
        FPociagi = std::move(kopia.FPociagi);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
