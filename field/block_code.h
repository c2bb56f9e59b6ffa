#pragma once
// What every line-block device shares: the line-code rules, the line-track
// record that desks hand a block end, the desk indication records of the BLC
// and Eap ends, option texts, and the base class of the devices with their
// event types.
//
// A line code is an unsigned 16-bit number; 900 to 999 are service codes that
// pass even while a block or one of its links is out of order. The ends of a
// block never share memory: all one end learns of the other comes as codes.
//
// Devices run on the simulation thread. Their events are single handlers
// whose Sender is the device the line-block manager created (for a composite
// block the composite itself); the manager finds the block of an event by the
// Sender's Tag. Query events answer false while no handler is assigned.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/state_fields.h"
#include "core/stream.h"

// Timing of the line channel of the electronic block ends (real ms): the
// period of the heartbeat a block end sends, the silence after which the
// link counts as lost, and the longest stretch of real time one step works
// through at once.
constexpr int32_t kOkresNadawaniaEac = 2000;
constexpr int32_t kOkresNadawaniaEap = 1000;
constexpr int32_t kCzasPolaczenia = 5000;
constexpr int32_t kNajdluzszyKrokRzecz = 1666;

// ---- Line codes ----

// 900 to 999: reset and indication codes, never stopped by a fault.
constexpr bool KodSerwisowy(uint16_t kod) { return kod >= 900 && kod <= 999; }

// The aspect class (920 to 925) a BLC or Eap end reports for the Wskazanie
// of its first line-track record: 0 → 921, -2 → 922, -3 → 923, 100 and
// more → 924, 40 to 99 → 925, anything else → 920.
int32_t KlasaWskazania(int32_t Wskazanie);

// The aspect shows proceed: a speed figure above 0, or -2 / -3 (proceed
// without a speed figure).
constexpr bool WskazanieZezwala(int32_t Wskazanie)
{
    return Wskazanie > 0 || Wskazanie == -2 || Wskazanie == -3;
}

// Departure class of an end with option ps, from the far end's aspect class:
// 922 and 923 → 2, 924 → 3, 925 → 4, any other → 5.
uint8_t KlasaOdjazduPs(int32_t DalKlasa);

// The option list holds the option: the list is lower-cased, framed by
// commas and searched for "," + Opcja + ",".
bool MaOpcje(const std::string& Wersja, const std::string& Opcja);

// ---- The line-track record ----

// The signals at one line track as a block end sees them. The first record
// of an end is the entry side (trains off the line), the second the exit
// towards the line.
struct TBLStanToru {
    bool SygnalOtw = false;   // the covering signal shows proceed
    bool Przebieg = false;    // a route over the line track is set
    bool SygnalZast = false;  // the substitute signal is shown
    // 0 stop; -2, -3 proceed without a speed figure; above 0 the speed
    // figure; -1 no signal or not known.
    int32_t Wskazanie = -1;
};

void BLStanToruInit(TBLStanToru& Stan);
bool BLStanToruRozne(const TBLStanToru& A, const TBLStanToru& B);

// Three flag bytes and the 32-bit Wskazanie: 7 bytes.
template <class V>
void PolaStanuToru(V& v, TBLStanToru& Stan)
{
    v.B(Stan.SygnalOtw);
    v.B(Stan.Przebieg);
    v.B(Stan.SygnalZast);
    v.I32(Stan.Wskazanie);
}
// A device's record listed once by a field list (Pola(visitor, record)):
// written from the record, or read into it. Reading stops at the first field
// that is not there, keeps the fields read so far and answers false.
template <class TStan, class FPola>
void ZapiszPola(TStream& Strumien, const TStan& Stan, FPola Pola)
{
    TZapisPol v(Strumien);
    // The writer only reads the fields it is given.
    Pola(v, const_cast<TStan&>(Stan));
}
template <class TStan, class FPola>
bool OdczytajPola(TStream& Strumien, TStan& Stan, FPola Pola)
{
    TOdczytPol v(Strumien);
    try {
        Pola(v, Stan);
    } catch (const EStreamError&) {
        return false;
    }
    return true;
}

// Raises the stream's write error.
void BLStanToruZapisz(const TBLStanToru& Stan, TStream& Strumien);
// False on a short or failing stream; the fields read before it stay.
bool BLStanToruOdczytaj(TBLStanToru& Stan, TStream& Strumien);

// ---- Desk indication records ----

// 24 indications of a BLC end, numbered as the desks read them.
using TBLCSStanPulp = std::array<bool, 24>;
// 27 indications of an Eap end.
using TEapSStanPulp = std::array<bool, 27>;

void TBLCSStanPulpInit(TBLCSStanPulp& Stan);
bool TBLCSStanPulpRozne(const TBLCSStanPulp& A, const TBLCSStanPulp& B);
void TEapSStanPulpInit(TEapSStanPulp& Stan);
bool TEapSStanPulpRozne(const TEapSStanPulp& A, const TEapSStanPulp& B);

// ---- Devices ----

// Base of every line-block device: the block number the manager gives it,
// one step with simulated and real milliseconds, and the saved state.
// Devices are neither copied nor moved: their parts' events point at them.
class TBLUrzadzenie {
public:
    TBLUrzadzenie() = default;
    TBLUrzadzenie(const TBLUrzadzenie&) = delete;
    TBLUrzadzenie& operator=(const TBLUrzadzenie&) = delete;
    virtual ~TBLUrzadzenie() = default;

    // dt simulated, dtr real milliseconds of one sub-step; devices whose
    // timers all count simulated time ignore dtr.
    virtual void KrokUrzadzenia(int32_t dt, int32_t dtr) = 0;
    // The device's record; a failed write raises the stream's error.
    virtual void ZapisStanu(TStream& Strumien) const = 0;
    // False on a short or damaged record; the fields read before it stay and
    // the remaining parts are not read.
    virtual bool OdczytStanu(TStream& Strumien) = 0;

    // The block number of the record created with the device.
    int32_t Tag = 0;
};

using TBLOnKod = std::function<void(TBLUrzadzenie* Sender, uint16_t s)>;
using TBLOnZdarzenie = std::function<void(TBLUrzadzenie* Sender)>;
using TBLOnSpr = std::function<bool(TBLUrzadzenie* Sender)>;
using TBLOnLogKier = std::function<void(TBLUrzadzenie* Sender, int8_t k)>;
using TBLOnLogZaj = std::function<void(TBLUrzadzenie* Sender, bool z)>;
using TBLOnPolaczenie = std::function<void(TBLUrzadzenie* Sender, bool polaczony)>;
using TBLCSOnZmianaPulp = std::function<void(TBLUrzadzenie* Sender, const TBLCSStanPulp& stan)>;
using TEapSOnZmianaPulp = std::function<void(TBLUrzadzenie* Sender, const TEapSStanPulp& stan)>;

// The handler's answer; false while none is assigned.
inline bool Zapytaj(const TBLOnSpr& Zdarzenie, TBLUrzadzenie* Sender)
{
    return Zdarzenie && Zdarzenie(Sender);
}

// A code crossing a link inside a composite: every code while the link
// works, only service codes while it is out of order.
inline void PrzekazPrzezLacze(bool Sprawne, uint16_t Kod, const std::function<void(uint16_t)>& Odbior)
{
    if (Sprawne || KodSerwisowy(Kod)) Odbior(Kod);
}

// The record of a composite block: its link flags, one byte each, then the
// records of its parts in the given order.
void ZapiszCzesci(TStream& Strumien, std::initializer_list<bool> Lacza,
                  std::initializer_list<const TBLUrzadzenie*> Czesci);
// Reads the same; false as soon as a flag or a part fails to read.
bool OdczytajCzesci(TStream& Strumien, std::initializer_list<bool*> Lacza,
                    std::initializer_list<TBLUrzadzenie*> Czesci);

// ---- What BLC and Eap ends do alike ----

// Reports the end's signal conditions through OnZmObwS when either changed
// since the last report, or when forced; nothing while no handler is
// assigned. Ost* keep what was reported.
void ZglosObwodS(const TBLOnZdarzenie& OnZmObwS, TBLUrzadzenie* Sender, uint8_t SprMO, bool SprMP,
                 uint8_t& OstatniSprMO, bool& OstatniSprMP, bool Wymus);
// Reports the occupation, then the direction, each on a change; a value is
// stored only when its handler is assigned, so the first change after
// assigning one is reported.
void ZglosKierunekIZajetosc(const TBLOnLogZaj& OnLogZaj, const TBLOnLogKier& OnLogKier, TBLUrzadzenie* Sender,
                            bool Zaj, int8_t Kier, bool& OstZaj, int8_t& OstKier);

// The far end's indications that both kinds take: 910/911 its line track
// circuit, 912/913 its (first) block track circuit, 920 to 925 its aspect
// class, 926/927 its exit record. TStan has DalItZajety, DalFlaga1,
// DalKlasa and DalWyjazd. False for any other code.
template <class TStan>
bool OdbierzWskazanieDalekie(TStan& S, uint16_t Kod)
{
    if (Kod == 910 || Kod == 911) S.DalItZajety = Kod == 910;
    else if (Kod == 912 || Kod == 913) S.DalFlaga1 = Kod == 912;
    else if (Kod >= 920 && Kod <= 925) S.DalKlasa = Kod;
    else if (Kod == 926 || Kod == 927) S.DalWyjazd = Kod == 927;
    else return false;
    return true;
}

// The aspect class of a new first record, sent when it changed. TStan has
// KlasaNad.
template <class TStan, class FNadaj>
void NadajKlase(TStan& S, const TBLStanToru& Stan, FNadaj Nadaj)
{
    const int32_t klasa = KlasaWskazania(Stan.Wskazanie);
    if (klasa == S.KlasaNad) return;
    S.KlasaNad = klasa;
    Nadaj(static_cast<uint16_t>(klasa));
}

// Send on change: stores the new value and sends KodTak or KodNie when it
// differs from the value last sent.
template <class FNadaj>
void NadajZmiane(bool& Ostatni, bool Nowy, uint16_t KodTak, uint16_t KodNie, FNadaj Nadaj)
{
    if (Nowy == Ostatni) return;
    Ostatni = Nowy;
    Nadaj(Nowy ? KodTak : KodNie);
}
