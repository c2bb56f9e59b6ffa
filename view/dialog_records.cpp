/*
 * Turns the three dialog records into message bytes and back. One Pola field list per record type
 * serves both directions: Zapisz walks it with the writer TZapis, Odczytaj with the checking
 * reader TOdczyt, so writing and reading cannot differ in field order or type. The caller's
 * position moves along with the fields, and the public functions only forward to these two
 * templates.
 */
#include "view/dialog_records.h"

#include <cmath>
#include <type_traits>

#include "core/state_stream.h"

namespace {

// Writes every field it is shown.
struct TZapis {
    TOUArrayOfByte& buf;
    int32_t& pos;

    // The bound is ignored when writing: an overlong text goes out whole, and the reader at the
    // other end refuses the record.
    void Str(const std::string& v, std::size_t) { BufWriteStr(buf, v, pos); }
    void Single(const float& v) { BufWriteSingle(buf, v, pos); }
    void Int(const int32_t& v) { BufWriteInt(buf, v, pos); }
    void Bool(const bool& v) { BufWriteBool(buf, v, pos); }
};

// Reads every field it is shown and remembers whether one broke its bound.
struct TOdczyt {
    const TOUArrayOfByte& buf;
    int32_t& pos;
    // Once false it stays false, but reading goes on, so the position still ends behind the whole
    // record.
    bool ok = true;

    void Str(std::string& v, std::size_t max)
    {
        BufReadStr(buf, pos, v);
        if (v.size() > max) ok = false;
    }
    void Single(float& v)
    {
        BufReadSingle(buf, pos, v);
        // NaN or an infinity would otherwise travel on into the calculations of the executing
        // routines.
        if (!std::isfinite(v)) ok = false;
    }
    void Int(int32_t& v) { BufReadInt(buf, pos, v); }
    void Bool(bool& v) { BufReadBool(buf, pos, v); }
};

// The field lists, one per record (chosen by its type), for both directions.
template <class F, class P>
    requires std::is_same_v<std::remove_const_t<P>, TPSTUParamUstaw>
void Pola(F& f, P& p)
{
    // The order of these lines is the stream format; moving, adding or dropping one changes it for
    // both ends. The field post is left out on purpose of the list, so it does not travel.
    f.Str(p.nazwa, KPSTNazwaMax);
    f.Str(p.zest, KPSTZestMax);
    f.Single(p.dlugosc);
    f.Bool(p.trakcjaEl);
    f.Bool(p.trakcjaSp);
    f.Bool(p.drezyna);
    f.Int(p.lokLuz);
    f.Single(p.vp);
    f.Bool(p.manewr);
    f.Str(p.sygn, KPSTNazwaMax);
    f.Single(p.odl);
    f.Int(p.odc);
    f.Single(p.poz);
    f.Bool(p.odwr);
    f.Str(p.kier, KPSTTekstMax);
    f.Str(p.tor, KPSTTekstMax);
    f.Str(p.toralt, KPSTTekstMax);
    f.Str(p.opis, KPSTTekstMax);
    f.Single(p.zwloka);
    f.Bool(p.nazmk);
    f.Bool(p.bezzap);
}

// The const is stripped for the type test because the writer passes a const record and the reader
// a mutable one.
template <class F, class P>
    requires std::is_same_v<std::remove_const_t<P>, TPSTPParamPol>
void Pola(F& f, P& p)
{
    f.Int(p.nr);
    f.Str(p.nazwa, KPSTNazwaMax);
    f.Int(p.polecenie);
    f.Str(p.tekst, KPSTNazwaMax);
    f.Int(p.grupa);
}

template <class F, class P>
    requires std::is_same_v<std::remove_const_t<P>, TPSTPParamRoz>
void Pola(F& f, P& p)
{
    f.Int(p.nr);
    f.Str(p.nazwa, KPSTNazwaMax);
    f.Bool(p.poOtrzRoz);
    f.Bool(p.sem);
    f.Bool(p.unSBL);
    f.Bool(p.manZaW5);
    f.Bool(p.jntzStc);
    f.Bool(p.jntzSzl);
    f.Bool(p.doKm);
    f.Bool(p.postoj);
    f.Str(p.semTekst, KPSTTekstMax);
    f.Str(p.manZaW5Km, KPSTTekstMax);
    f.Str(p.km, KPSTTekstMax);
    f.Str(p.godz, KPSTTekstMax);
    f.Str(p.od1, KPSTTekstMax);
    f.Str(p.do1, KPSTTekstMax);
    f.Str(p.vm1, KPSTTekstMax);
    f.Str(p.od2, KPSTTekstMax);
    f.Str(p.do2, KPSTTekstMax);
    f.Str(p.vm2, KPSTTekstMax);
    f.Str(p.od3, KPSTTekstMax);
    f.Str(p.do3, KPSTTekstMax);
    f.Str(p.vm3, KPSTTekstMax);
    f.Bool(p.czolo1);
    f.Bool(p.czolo2);
    f.Bool(p.czolo3);
}

template <class P>
void Zapisz(TOUArrayOfByte& buffer, const P& param, int32_t& position)
{
    TZapis z{buffer, position};
    Pola(z, param);
}

template <class P>
bool Odczytaj(const TOUArrayOfByte& buffer, int32_t& position, P& param)
{
    // The reset clears whatever the caller's record held before, including post, which no field
    // list fills.
    param = P{};
    TOdczyt o{buffer, position};
    Pola(o, param);
    // Two separate failures: a 65-byte nazwa clears ok while the position stays valid; a record
    // cut short gives empty values that fit their bounds, and only the negative position shows it.
    return o.ok && position >= 0;
}

}  // namespace

void ZapiszParam(TOUArrayOfByte& buffer, const TPSTUParamUstaw& param, int32_t& position)
{
    Zapisz(buffer, param, position);
}

bool OdczytajParam(const TOUArrayOfByte& buffer, int32_t& position, TPSTUParamUstaw& param)
{
    return Odczytaj(buffer, position, param);
}

void ZapiszParamPol(TOUArrayOfByte& buffer, const TPSTPParamPol& param, int32_t& position)
{
    Zapisz(buffer, param, position);
}

bool OdczytajParamPol(const TOUArrayOfByte& buffer, int32_t& position, TPSTPParamPol& param)
{
    return Odczytaj(buffer, position, param);
}

void ZapiszParamRoz(TOUArrayOfByte& buffer, const TPSTPParamRoz& param, int32_t& position)
{
    Zapisz(buffer, param, position);
}

bool OdczytajParamRoz(const TOUArrayOfByte& buffer, int32_t& position, TPSTPParamRoz& param)
{
    return Odczytaj(buffer, position, param);
}
