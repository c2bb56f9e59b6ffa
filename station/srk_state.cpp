// The station model's record of a saved state: writing it and reading it
// back.
//
// One routine per record part lists its fields in stream order; it runs with
// a writer or a reader, so the two directions cannot drift apart. Reading
// goes into copies (of the elements, trains, boards, shoes and points) that
// replace the model's own only after the whole record has been read; a
// refused or broken record leaves the model untouched.
//
// Encoding: little-endian, byte-packed. A short text is 65 bytes (a length
// byte of at most 64 and 64 character bytes, zero after the text when
// written). A track position is 12 bytes: Nr (16-bit), 2 padding bytes, T,
// Odwr, Rodzaj, 2 padding bytes. Padding is written as zeros and skipped
// when read.

#include "station/srk.h"

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/state_fields.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/utils.h"

namespace {

constexpr int64_t kRozmiarPolOdc = 12;
constexpr int64_t kRozmiarOsi = 56;
constexpr int64_t kRozmiarGrupy = 67;
constexpr int64_t kRozmiarRozO = 16;
constexpr int64_t kRozmiarPostoju = 12;
constexpr uint8_t kTypD1 = 2;  // indicator-board type of a movable D1 board

// ---- The record's parts, in stream order ----

template <class V>
void PolaPolOdc(V& v, TSRKPolOdc& p)
{
    v.I16(p.Nr);
    v.Pomin(2);
    v.F32(p.T);
    v.B(p.Odwr);
    v.U8(p.Rodzaj);
    v.Pomin(2);
}

template <class V>
void PolaZwr(V& v, TSRKZwr& z)
{
    v.I16(z.CzasBlok);
    v.U8(z.OpoznStartu);
    v.F32(z.Pol);
    v.F32(z.MinTPlus);
    v.F32(z.MinTMinus);
    v.F32(z.LimitPlus);
    v.F32(z.LimitMinus);
    v.U8(z.Rozkaz);
    v.B(z.Korbowanie);
    v.B(z.Zablokowana);
    v.B(z.Nastawiana);
    v.B(z.Rez1);
    v.B(z.ZamekMinus);
    v.B(z.ZamekPlus);
    v.U8(z.Ln);
    v.B(z.RecznaP);
    v.B(z.RecznaM);
    v.B(z.Odmknieta);
    v.B(z.NastPlus);
    v.B(z.NastMinus);
    v.I16(z.CzasPracy);
    v.B(z.JestWPlus);
    v.B(z.JestWMinus);
    v.B(z.JestNieust);
    v.B(z.JestKontrPlus);
    v.B(z.JestKontrMinus);
    v.B(z.JestPlus);
    v.B(z.JestMinus);
    v.B(z.UszBrakPracy);
    v.B(z.Rez2);
    v.B(z.UszMech);
    v.B(z.UszBrakKontrPlus);
    v.B(z.UszBrakKontrMinus);
    v.B(z.UszChwBrakKontr);
    v.I16(z.OpoznKontroli);
    v.B(z.PomKroku);
}

template <class V>
void PolaWk(V& v, TSRKWk& w)
{
    v.U8(w.OpoznStartu);
    v.F32(w.Pol);
    v.U8(w.Rozkaz);
    v.B(w.Korbowanie);
    v.B(w.Nastawiana);
    v.B(w.Rez1);
    v.U8(w.Ln);
    v.B(w.RecznaP);
    v.B(w.RecznaM);
    v.B(w.Odmknieta);
    v.B(w.NastPlus);
    v.B(w.NastMinus);
    v.I16(w.CzasPracy);
    v.B(w.JestWPlus);
    v.B(w.JestWMinus);
    v.B(w.JestNieust);
    v.B(w.JestKontrPlus);
    v.B(w.JestKontrMinus);
    v.B(w.JestPlus);
    v.B(w.JestMinus);
    v.B(w.UszBrakPracy);
    v.B(w.Rez2);
    v.B(w.UszMech);
    v.B(w.UszBrakKontrPlus);
    v.B(w.UszBrakKontrMinus);
    v.B(w.UszChwBrakKontr);
    v.I16(w.OpoznKontroli);
}

template <class V>
void PolaSygnSw(V& v, TSRKSygnSw& s)
{
    for (uint8_t& l : s.LampyZad) v.U8(l);
    for (uint8_t& l : s.Lampy) v.U8(l);
    for (bool& p : s.Przepalona) v.B(p);
    for (int16_t& c : s.CzasZmiany) v.I16(c);
    v.I32(s.OpoznNastawy);
    v.B(s.NZapal);
    v.B(s.NJazda);
    v.B(s.NV100);
    v.B(s.NV60);
    v.B(s.NV40);
    v.B(s.NNastZ);
    v.B(s.NNastZm);
    v.B(s.NNastPm);
    v.B(s.NManewr);
    v.B(s.NSz);
    v.B(s.NW19);
    v.B(s.NW20);
    v.B(s.NW24);
    v.B(s.NSzW24);
    v.B(s.JestSzBiale);
    v.B(s.JestW24);
    v.B(s.ZezwJest);
    v.B(s.SamoPJest);
    v.B(s.SamoZJest);
    v.B(s.GrVMax);
    v.B(s.GrV100);
    v.B(s.GrV60);
    v.B(s.GrV40);
    v.I16(s.CzasPoZezw);
    v.I16(s.KodSyg);
    v.I16(s.W21);
    v.I16(s.Faza);
    v.I16(s.FazaSz);
    v.I16(s.FazaZad);
    v.I16(s.FazaSzZad);
    v.I16(s.NrNosnika);
}

template <class V>
void PolaSygnKs(V& v, TSRKSygnKs& s)
{
    for (uint8_t& l : s.LampyZad) v.U8(l);
    for (uint8_t& l : s.Lampy) v.U8(l);
    for (bool& p : s.Przepalona) v.B(p);
    for (int16_t& c : s.CzasZmiany) v.I16(c);
    v.I16(s.OpoznNastawy);
    v.I16(s.CzasRuchu);
    v.B(s.NZapal);
    v.B(s.NSz);
    v.B(s.NNastZ);
    v.B(s.NNastZm);
    v.B(s.NNastPm);
    v.B(s.NW24);
    v.B(s.JestSzBiale);
    v.B(s.JestW24);
    v.F32(s.Ramie);
    v.I8(s.RamieZad);
    v.I16(s.KodSyg);
    v.I16(s.WskV);
    v.I16(s.Faza);
    v.I16(s.FazaSz);
    v.I16(s.FazaZad);
    v.I16(s.FazaSzZad);
    v.I16(s.NrNosnika);
}

template <class V>
void PolaCT(V& v, TSRKCT& c)
{
    v.Krotki(c.OstPoc);
    v.B(c.OstKier);
    v.I32(c.CzasTrzym);
}

template <class V>
void PolaHamTor(V& v, TSRKHamTor& h)
{
    v.F32(h.StanA);
    v.F32(h.StanB);
}

template <class V>
void PolaRadar(V& v, TSRKRadar& r)
{
    v.F32(r.V);
}

template <class V>
void PolaObwTorK(V& v, TSRKObwTorK& o)
{
    v.F32(o.Dlugosc);
}

template <class V>
void PolaObrotn(V& v, TSRKObrotn& o)
{
    v.F32(o.Pol);
    v.F32(o.StanA);
    v.F32(o.StanB);
}

template <class V>
void PolaPrzes(V& v, TSRKPrzes& p)
{
    v.F32(p.Pol);
    v.F32(p.StanA);
    v.F32(p.StanB);
}

// LicznikOsi: the section has an axle counter, whose fault flag takes the
// place of the countdown.
template <class V>
void PolaIt(V& v, TSRKIt& it, bool LicznikOsi)
{
    v.I16(it.LiczbaOsi);
    int32_t w = LicznikOsi ? (it.UsterkaLicznika ? 1 : 0) : it.Odliczanie;
    v.I32(w);
    if constexpr (V::Czyta) {
        it.UsterkaLicznika = LicznikOsi && w == 1;
        it.Odliczanie = LicznikOsi ? 0 : w;
    }
    v.B(it.SymZaj);
    v.B(it.WykazZaj);
    v.B(it.ZajPozost);
    v.B(it.ZajPozostJest);
    v.B(it.Miganie);
    v.B(it.Wolny);
    v.B(it.Niedomiar);
    v.B(it.ZerWstepne);
    v.I32(it.CzujZer);
    const int32_t n = v.Licznik(it.Poc.size(), 4);
    if constexpr (V::Czyta) it.Poc.assign(static_cast<size_t>(n), 0);
    for (int32_t& p : it.Poc) v.I32(p);
}

template <class V>
void PolaEON(V& v, TSRKEON& e)
{
    v.B(e.Pw1);
    v.B(e.Pw2);
    v.B(e.W1);
    v.B(e.W2);
    v.Krotki(e.OstPoc);
}

template <class V>
void PolaOSK(V& v, TSRKOSK& o)
{
    v.I32(o.Stan);
}

template <class V>
void PolaRg(V& v, TSRKRg& r)
{
    v.F32(r.Pol);
    v.U8(r.Rozkaz);
    v.B(r.Rez1);
    v.B(r.UszBrakKontrOtw);
    v.B(r.UszBrakKontrZamk);
    v.B(r.KontrZamk);
    v.B(r.KontrOtw);
}

template <class V>
void PolaSygnDr(V& v, TSRKSygnDr& s)
{
    v.I16(s.Faza1);
    v.I16(s.Faza2);
    v.B(s.Wlacz1);
    v.B(s.Wlacz2);
    v.B(s.Przepal1);
    v.B(s.Przepal2);
    v.U8(s.Ok1);
    v.U8(s.Ok2);
    v.U8(s.Swieci1);
    v.U8(s.Swieci2);
}

template <class V>
void PolaNN(V& v, TSRKNN& n)
{
    v.B(n.Wlaczone);
    v.I32(n.StanA);
    v.I32(n.StanB);
}

template <class V>
void PolaPLinia(V& v, TSRKPLinia& p)
{
    v.I32(p.KolorWyp);
}

template <class V>
void PolaKolo(V& v, TSRKKolo& k)
{
    v.I32(k.KolorWyp);
}

template <class V>
void PolaTekst(V& v, TSRKTekst& t)
{
    v.Tekst(t.Tekst);
    v.I32(t.Kolor);
}

// An axle: its track position, then x, y, heading and drawing heading, the
// level byte and padding to 56 bytes.
template <class V>
void PolaOsi(V& v, TSRKOs& o)
{
    PolaPolOdc(v, o);
    v.Pomin(4);
    v.F64(o.x);
    v.F64(o.y);
    v.F64(o.kurs);
    v.F64(o.kursRys);
    v.I8(o.poziom);
    v.Pomin(7);
}

// A restriction of a written order: 16 bytes (three reals, three flags and
// one padding byte).
template <class V>
void PolaRozO(V& v, TSRKRozO& r)
{
    v.F32(r.kmOd);
    v.F32(r.kmDo);
    v.F32(r.vOgr);
    v.B(r.rodzajRozO);
    v.B(r.bylWZasiegu);
    v.B(r.wZasiegu);
    v.Pomin(1);
}

// A timed stop on the line: 12 bytes.
template <class V>
void PolaPostoju(V& v, TSRKPostoj& p)
{
    v.F32(p.kmPostoju);
    v.F32(p.czasPostoju);
    v.F32(p.vWznowienia);
}

// The 106 items of a train. KrotkiPiaty: item 5 is a short text (states of
// the older format). The record does not hold what the step recomputes
// before it reads it: the variation byte (from the number and the groups),
// the crew-busy substep counter, the status texts and distance, the section
// limits ahead and the debug log.
template <class V>
void PolaPoc(V& v, TSRKSklad& p, bool KrotkiPiaty)
{
    v.I8(p.kier);       // 1
    v.I8(p.sprSzl);     // 2: the answer of OnSprSzl
    v.Krotki(p.nazwa);  // 3: the train number
    v.Krotki(p.idw4);   // 4
    if (KrotkiPiaty) {  // 5
        v.Krotki(p.semwyj);
    } else {
        v.Tekst(p.semwyj);
    }
    v.Krotki(p.semObs);     // 6
    v.Krotki(p.semCiemny);  // 7
    v.I16(p.stykWyjazdu);   // 8
    // 9: the axles
    const int32_t nOsi = v.Licznik(p.osie.size(), kRozmiarOsi);
    if constexpr (V::Czyta) p.osie.assign(static_cast<size_t>(nOsi), TSRKOs{});
    for (TSRKOs& o : p.osie) PolaOsi(v, o);
    v.F32(p.v);              // 10: speed
    v.F32(p.vZad);           // 11
    v.F32(p.vPolec);         // 12
    v.F32(p.vOstatnia);      // 13
    v.F32(p.vOdl);           // 14
    v.F32(p.vOdlWar);        // 15
    v.F32(p.Vm);             // 16: maximum speed
    v.F32(p.masaE);          // 17 to 19: masses
    v.F32(p.masaS);
    v.F32(p.masaW);
    v.F32(p.mocE);           // 20 to 22: powers
    v.F32(p.mocS);
    v.F32(p.parTrakcji);
    v.F32(p.aMax);           // 23
    v.F32(p.opoznienie);     // 24
    v.F32(p.opoznienieHam);  // 25
    v.F32(p.vmsz);           // 26
    v.F32(p.odj);            // 27
    v.F32(p.km);             // 28
    v.F32(p.aBiez);          // 29: current acceleration
    v.F32(p.aacc);           // 30
    v.B(p.wykolejony);       // 31
    v.B(p.manewr);           // 32
    v.F32(p.korektaDrogi);   // 33
    v.B(p.hamuj);            // 34
    v.B(p.docisk);           // 35
    v.B(p.odrzut);           // 36
    v.Krotki(p.minS1);       // 37
    v.B(p.minS1Przod);       // 38
    v.B(p.minS1Tyl);         // 39
    v.B(p.szMiniety);        // 40
    v.B(p.minW4);            // 41
    v.B(p.ddw4);             // 42: at the stop's W4 marker
    v.B(p.minW5);            // 43
    v.B(p.minm);             // 44
    v.B(p.minp);             // 45
    v.B(p.minsbl);           // 46
    v.B(p.jnr);              // 47
    v.B(p.ruszono);          // 48
    v.B(p.naSBL);            // 49
    v.B(p.ddw5);             // 50
    v.B(p.sz20);             // 51
    v.B(p.kmKier);           // 52
    v.B(p.flagaRuchu);       // 53
    v.B(p.radioW5Flaga);     // 54
    v.U8(p.tryb);            // 55: the train mode
    v.I8(p.gotow);           // 56
    v.F32(p.aOpor);          // 57
    v.U16(p.tWstrzym);       // 58
    v.F32(p.odlZaStykiem);   // 59
    v.U16(p.tRadioStop);     // 60
    v.U16(p.tPloz);          // 61
    v.U8(p.mstopT);          // 62, 63: the stop hysteresis counters
    v.U8(p.mstopP);
    v.U8(p.pstopT);
    v.U8(p.pstopP);
    v.U16(p.tZglosRadio);    // 64
    v.U16(p.tPotwRadio);     // 65
    v.U16(p.confr);          // 66
    v.Tekst(p.tekstPowt);    // 67
    v.U16(p.tKoniecSieci);   // 68
    v.U16(p.tZglosWykol);    // 69
    v.U16(p.tDefekt);        // 70
    v.U16(p.probaHam);       // 71
    v.U16(p.tSz);            // 72
    v.I32(p.stopr);          // 73: stop reason
    v.U16(p.tPoPolaczeniu);  // 74
    v.I32(p.tPolec);         // 75
    v.I32(p.tOdl);           // 76
    v.Krotki(p.RozS);        // 77: the written order's signals
    v.Krotki(p.RozSOczek);   // 78
    v.I32(p.rcount);         // 79
    v.I32(p.nakazj);         // 80: order to proceed
    v.I32(p.tW5);            // 81
    v.I32(p.dykt);           // 82: dictation countdown
    v.U16(p.tWygasl);        // 83
    v.I32(p.tManewr);        // 84
    v.I32(p.maskaPrzejazdow);  // 85
    v.I32(p.tPostoj);        // 86
    v.B(p.zaj20);            // 87
    v.B(p.zaj30);            // 88
    v.B(p.zaj30Zatrz);       // 89
    v.B(p.radioW5);          // 90
    v.I16(p.wskm);           // 91
    v.I16(p.wskk);           // 92: its sign is the direction of travel
    v.I16(p.tWprNumer);      // 93
    v.I32(p.aktywnosc);      // 94
    v.B(p.ignorujStoj);      // 95
    v.I32(p.autopol);        // 96
    v.I32(p.autopolstr);     // 97
    v.Tekst(p.autopolnp);    // 98
    v.Tekst(p.autopolnn);    // 99
    v.Tekst(p.rozlNazwa1);   // 100
    v.Tekst(p.rozlNazwa2);   // 101
    v.B(p.STOP);             // 102
    v.I32(p.rozerwany);      // 103
    // 104: written-order restrictions
    const int32_t nRozO = v.Licznik(p.RozO.size(), kRozmiarRozO);
    if constexpr (V::Czyta) p.RozO.assign(static_cast<size_t>(nRozO), TSRKRozO{});
    for (TSRKRozO& r : p.RozO) PolaRozO(v, r);
    // 105: timed stops
    const int32_t nPostojow = v.Licznik(p.postoj.size(), kRozmiarPostoju);
    if constexpr (V::Czyta) p.postoj.assign(static_cast<size_t>(nPostojow), TSRKPostoj{});
    for (TSRKPostoj& s : p.postoj) PolaPostoju(v, s);
    // 106: the vehicle groups, each after the first followed by the joint
    // between it and the one before
    const int32_t nGrup = v.Licznik(p.grupy.size(), kRozmiarGrupy);
    if constexpr (V::Czyta) {
        p.grupy.assign(static_cast<size_t>(nGrup), TSRKPocGrupa{});
        p.sprzegi.assign(nGrup > 0 ? static_cast<size_t>(nGrup - 1) : 0, int16_t{0});
    }
    for (size_t i = 0; i < p.grupy.size(); ++i) {
        v.Krotki(p.grupy[i].opis);
        v.U8(p.grupy[i].liczbaOsi);
        v.U8(p.grupy[i].rodzaj);
        if (i == 0) continue;
        if (i - 1 < p.sprzegi.size()) {
            v.I16(p.sprzegi[i - 1]);
        } else {
            // A record missing a joint entry writes the joint as coupled.
            int16_t sprzeg = 0;
            v.I16(sprzeg);
        }
    }
}

// An approach point; Rozrzut is not stored.
template <class V>
void PolaPunktuZbl(V& v, TSRKPunktZbl& p)
{
    v.Tekst(p.Nazwa);
    v.I32(p.NrElem);
    v.I32(p.RodzajElem);
    v.I32(p.Odleglosc);
    v.B(p.NaWskm);
    v.B(p.NaNieaktywny);
    v.B(p.NaStoj);
    v.B(p.Ponawiaj);
    v.B(p.ZglOddal);
    v.B(p.ZglZatrz);
    v.I32(p.OstPoc);
    v.Tekst(p.OstNazwa);
    v.F32(p.OstOdl);
    v.F32(p.OstV);
    v.B(p.Zblizony);
    v.B(p.Ponowiony);
    v.B(p.Zatrzymany);
    v.B(p.Cofal);
    v.I32(p.CzasPonow);
    v.I32(p.CzasKontr);
    v.I32(p.Los);
}

template <class V>
void PolaStojWOdl(V& v, TSRKStojWOdl& s)
{
    v.Tekst(s.nazwa);
    v.Tekst(s.element);
    v.F32(s.odl);
    v.B(s.zrealizowany);
}

// The fewest bytes a record part can take: what the writer gives for an
// empty one.
template <class T, class F>
int64_t NajmniejBajtow(F Pola)
{
    TMemoryStream m;
    TZapisPol z(m);
    T pusty{};
    Pola(z, pusty);
    return m.Size();
}

// The count of movable D1 boards: the boards of type 2 that end the array.
size_t LiczbaD1(const TSRKTablica<TSRKWsk>& Wsk)
{
    size_t n = 0;
    while (n < Wsk.size() && Wsk[Wsk.size() - 1 - n]->Typ == kTypD1) ++n;
    return n;
}

// Copies of the elements of an array, for reading into.
template <class T>
std::vector<T> Kopie(const TSRKTablica<T>& Tablica)
{
    std::vector<T> w;
    w.reserve(Tablica.size());
    for (const auto& e : Tablica) w.push_back(*e);
    return w;
}

template <class T, class F>
void ZapiszTablice(TZapisPol& z, TSRKTablica<T>& Tablica, F Pola)
{
    for (auto& e : Tablica) Pola(z, *e);
}

template <class T, class F>
std::vector<T> CzytajTablice(TOdczytPol& o, const TSRKTablica<T>& Tablica, F Pola)
{
    std::vector<T> w = Kopie(Tablica);
    for (T& e : w) Pola(o, e);
    return w;
}

template <class T>
void Przejmij(TSRKTablica<T>& Tablica, std::vector<T>& Kopia)
{
    for (size_t i = 0; i < Tablica.size(); ++i) *Tablica[i] = std::move(Kopia[i]);
}

// The symbol whose ZapiszStan / OdczytajStan serve a placed symbol; a
// stand-in when its symbol is missing (the record part does not depend on
// the symbol's elements).
const TSRKRysSymb& SymbolStanu(TSRKRysListaSymb* Lista, int32_t NrSymb)
{
    static const TSRKRysSymb zastepczy;
    const TSRKRysSymb* s = Lista != nullptr ? Lista->ObjByID(NrSymb) : nullptr;
    return s != nullptr ? *s : zastepczy;
}

// Marks the step busy for the lifetime of the object, cleared at its end.
class TZajetoscKroku {
public:
    explicit TZajetoscKroku(bool& Flaga) : f_(Flaga) { f_ = true; }
    ~TZajetoscKroku() { f_ = false; }
    TZajetoscKroku(const TZajetoscKroku&) = delete;
    TZajetoscKroku& operator=(const TZajetoscKroku&) = delete;

private:
    bool& f_;
};

// The element counts at the head of the record, in stream order.
template <class M>
std::array<size_t, 20> LiczbyElementow(M& m)
{
    return {m.FZwr.size(),    m.FWk.size(),  m.FSygnSw.size(), m.FSygnKs.size(), m.FCT.size(),
            m.FHamTor.size(), m.FRadar.size(), m.FObwTorK.size(), m.FObrotn.size(), m.FPrzes.size(),
            m.FIt.size(),     m.FEON.size(), m.FOSK.size(),    m.FRg.size(),     m.FSygnDr.size(),
            m.FNN.size(),     m.FPLinia.size(), m.FKolo.size(), m.FTekst.size(),  m.FSymb.size()};
}

// States dated before this day hold train item 5 as a short text.
double DataTekstuPoc() { return EncodeDate(2024, 6, 24); }

}  // namespace

void TSRK::ZapisStanu(TStream& Strumien)
{
    TZajetoscKroku zajety(FKrokWToku);
    TZapisPol z(Strumien);

    for (size_t n : LiczbyElementow(*this)) z.Licznik(n, 0);

    z.F64(FCzas);
    z.F32(Tempo);
    z.F64(DataP);
    z.B(Debugmode);

    ZapiszTablice(z, FZwr, PolaZwr<TZapisPol>);
    ZapiszTablice(z, FWk, PolaWk<TZapisPol>);
    ZapiszTablice(z, FSygnSw, PolaSygnSw<TZapisPol>);
    ZapiszTablice(z, FSygnKs, PolaSygnKs<TZapisPol>);

    const size_t nD1 = LiczbaD1(FWsk);
    z.Licznik(nD1, kRozmiarPolOdc);
    for (size_t i = FWsk.size() - nD1; i < FWsk.size(); ++i) PolaPolOdc(z, FWsk[i]->PolOdc);

    z.Licznik(FPlozy.size(), kRozmiarPolOdc);
    for (TSRKPolOdc& p : FPlozy) PolaPolOdc(z, p);

    ZapiszTablice(z, FCT, PolaCT<TZapisPol>);
    ZapiszTablice(z, FHamTor, PolaHamTor<TZapisPol>);
    ZapiszTablice(z, FRadar, PolaRadar<TZapisPol>);
    ZapiszTablice(z, FObwTorK, PolaObwTorK<TZapisPol>);
    ZapiszTablice(z, FObrotn, PolaObrotn<TZapisPol>);
    ZapiszTablice(z, FPrzes, PolaPrzes<TZapisPol>);
    for (size_t i = 0; i < FIt.size(); ++i) PolaIt(z, *FIt[i], ItLicznikOsi(static_cast<int32_t>(i)));
    ZapiszTablice(z, FEON, PolaEON<TZapisPol>);
    ZapiszTablice(z, FOSK, PolaOSK<TZapisPol>);
    ZapiszTablice(z, FRg, PolaRg<TZapisPol>);
    ZapiszTablice(z, FSygnDr, PolaSygnDr<TZapisPol>);
    ZapiszTablice(z, FNN, PolaNN<TZapisPol>);

    z.Licznik(FSklady.size(), 0);
    for (TSRKSklad& p : FSklady) PolaPoc(z, p, false);

    ZapiszTablice(z, FPLinia, PolaPLinia<TZapisPol>);
    ZapiszTablice(z, FKolo, PolaKolo<TZapisPol>);
    ZapiszTablice(z, FTekst, PolaTekst<TZapisPol>);

    for (const auto& s : FSymb) {
        if (s->RodzajPowiaz.empty()) continue;
        SymbolStanu(FSymbole.get(), s->NrSymb).ZapiszStan(Strumien, s->Stan);
    }

    z.U16(FZnacznikOdc);
    z.Pomin(2);
    z.F32(FZnacznikPol);
    z.B(FZnacznikKier);
    z.B(FZnacznikJest);
    z.Pomin(2);

    z.Licznik(FPunktyZbl.size(), 0);
    for (TSRKPunktZbl& p : FPunktyZbl) PolaPunktuZbl(z, p);

    z.Licznik(FStojWOdl.size(), 0);
    for (TSRKStojWOdl& s : FStojWOdl) PolaStojWOdl(z, s);
}

bool TSRK::OdczytStanu(TStream& Strumien, int32_t DataFormatu)
{
    TOdczytPol o(Strumien);
    // True when the whole record was read and taken over; a stream that
    // fails raises out of it.
    auto czytaj = [&]() -> bool {
        // The counts, one by one: the first that differs ends the reading.
        for (size_t n : LiczbyElementow(*this)) {
            int32_t zapisana = 0;
            o.I32(zapisana);
            if (zapisana < 0 || static_cast<size_t>(zapisana) != n) return false;
        }

        // Everything goes into copies first.
        double czas = 0.0;
        float tempo = 0.0f;
        double dataP = 0.0;
        bool debug = false;
        o.F64(czas);
        o.F32(tempo);
        o.F64(dataP);
        o.B(debug);

        auto zwr = CzytajTablice(o, FZwr, PolaZwr<TOdczytPol>);
        auto wk = CzytajTablice(o, FWk, PolaWk<TOdczytPol>);
        auto sygnSw = CzytajTablice(o, FSygnSw, PolaSygnSw<TOdczytPol>);
        auto sygnKs = CzytajTablice(o, FSygnKs, PolaSygnKs<TOdczytPol>);

        std::vector<TSRKPolOdc> d1(static_cast<size_t>(o.Licznik(0, kRozmiarPolOdc)));
        for (TSRKPolOdc& p : d1) PolaPolOdc(o, p);
        std::vector<std::unique_ptr<TSRKWsk>> noweD1;
        noweD1.reserve(d1.size());
        for (const TSRKPolOdc& p : d1) {
            auto w = std::make_unique<TSRKWsk>();
            w->Typ = kTypD1;
            w->Znacznik = "wD1";
            w->D = 0.0f;
            w->Wart1 = 0.0f;
            w->Wart2 = 0.0f;
            w->KodSyg = 0;
            w->PolOdc = p;
            noweD1.push_back(std::move(w));
        }

        std::vector<TSRKPolOdc> plozy(static_cast<size_t>(o.Licznik(0, kRozmiarPolOdc)));
        for (TSRKPolOdc& p : plozy) PolaPolOdc(o, p);

        auto ct = CzytajTablice(o, FCT, PolaCT<TOdczytPol>);
        auto hamTor = CzytajTablice(o, FHamTor, PolaHamTor<TOdczytPol>);
        auto radar = CzytajTablice(o, FRadar, PolaRadar<TOdczytPol>);
        auto obwTorK = CzytajTablice(o, FObwTorK, PolaObwTorK<TOdczytPol>);
        auto obrotn = CzytajTablice(o, FObrotn, PolaObrotn<TOdczytPol>);
        auto przes = CzytajTablice(o, FPrzes, PolaPrzes<TOdczytPol>);
        auto it = Kopie(FIt);
        for (size_t i = 0; i < it.size(); ++i) PolaIt(o, it[i], ItLicznikOsi(static_cast<int32_t>(i)));
        auto eon = CzytajTablice(o, FEON, PolaEON<TOdczytPol>);
        auto osk = CzytajTablice(o, FOSK, PolaOSK<TOdczytPol>);
        auto rg = CzytajTablice(o, FRg, PolaRg<TOdczytPol>);
        auto sygnDr = CzytajTablice(o, FSygnDr, PolaSygnDr<TOdczytPol>);
        auto nn = CzytajTablice(o, FNN, PolaNN<TOdczytPol>);

        const bool krotkiPiaty = DataFormatu != -1 && DataFormatu < DataTekstuPoc();
        const int64_t minPoc =
            NajmniejBajtow<TSRKSklad>([](TZapisPol& z, TSRKSklad& p) { PolaPoc(z, p, false); });
        std::vector<TSRKSklad> sklady(static_cast<size_t>(o.Licznik(0, minPoc)));
        for (TSRKSklad& p : sklady) PolaPoc(o, p, krotkiPiaty);

        auto pLinia = CzytajTablice(o, FPLinia, PolaPLinia<TOdczytPol>);
        auto kolo = CzytajTablice(o, FKolo, PolaKolo<TOdczytPol>);
        auto tekst = CzytajTablice(o, FTekst, PolaTekst<TOdczytPol>);

        std::vector<TSRKRysSymbStan> stany(FSymb.size());
        for (size_t i = 0; i < FSymb.size(); ++i) {
            const TSRKSymb& s = *FSymb[i];
            if (s.RodzajPowiaz.empty()) continue;
            if (!SymbolStanu(FSymbole.get(), s.NrSymb).OdczytajStan(Strumien, stany[i])) throw EReadError();
        }

        uint16_t znOdc = 0;
        float znPol = 0.0f;
        bool znKier = false;
        bool znJest = false;
        o.U16(znOdc);
        o.Pomin(2);
        o.F32(znPol);
        o.B(znKier);
        o.B(znJest);
        o.Pomin(2);

        // Points that existed keep their spread; new ones start at 0.
        const int64_t minPunktu = NajmniejBajtow<TSRKPunktZbl>(PolaPunktuZbl<TZapisPol>);
        std::vector<TSRKPunktZbl> punkty = FPunktyZbl;
        punkty.resize(static_cast<size_t>(o.Licznik(0, minPunktu)));
        for (TSRKPunktZbl& p : punkty) PolaPunktuZbl(o, p);

        const int64_t minStoj = NajmniejBajtow<TSRKStojWOdl>(PolaStojWOdl<TZapisPol>);
        std::vector<TSRKStojWOdl> stojWOdl(static_cast<size_t>(o.Licznik(0, minStoj)));
        for (TSRKStojWOdl& s : stojWOdl) PolaStojWOdl(o, s);

        // The whole record is read: the model takes it over.
        const size_t zostaje = FWsk.size() - LiczbaD1(FWsk);
        FWsk.reserve(zostaje + noweD1.size());

        FOdstepZglWykol = 0;
        FCzas = czas;
        Tempo = tempo;
        DataP = dataP;
        Debugmode = debug;
        Przejmij(FZwr, zwr);
        Przejmij(FWk, wk);
        Przejmij(FSygnSw, sygnSw);
        Przejmij(FSygnKs, sygnKs);
        FWsk.resize(zostaje);
        for (auto& w : noweD1) FWsk.push_back(std::move(w));
        FPlozy = std::move(plozy);
        Przejmij(FCT, ct);
        Przejmij(FHamTor, hamTor);
        Przejmij(FRadar, radar);
        Przejmij(FObwTorK, obwTorK);
        Przejmij(FObrotn, obrotn);
        Przejmij(FPrzes, przes);
        Przejmij(FIt, it);
        Przejmij(FEON, eon);
        Przejmij(FOSK, osk);
        Przejmij(FRg, rg);
        Przejmij(FSygnDr, sygnDr);
        Przejmij(FNN, nn);
        FSklady = std::move(sklady);
        FZmienionoPociagi();
        FZmienionoUklad();
        Przejmij(FPLinia, pLinia);
        Przejmij(FKolo, kolo);
        Przejmij(FTekst, tekst);
        for (size_t i = 0; i < FSymb.size(); ++i) {
            if (!FSymb[i]->RodzajPowiaz.empty()) FSymb[i]->Stan = std::move(stany[i]);
        }
        FZnacznikOdc = znOdc;
        FZnacznikPol = znPol;
        FZnacznikKier = znKier;
        FZnacznikJest = znJest;
        FPunktyZbl = std::move(punkty);
        FStojWOdl = std::move(stojWOdl);
        return true;
    };

    bool wynik = false;
    {
        TZajetoscKroku zajety(FKrokWToku);
        try {
            wynik = czytaj();
        } catch (const std::exception&) {
            wynik = false;
        }
    }
    // The next step measures real time from here, whatever the outcome.
    FOstatniTick = SRKTicks();
    return wynik;
}
