#pragma once
// TLBL: the line-block manager, the single owner of the post's line blocks.
//
// A block is known by its number nb (its index in the order of addition,
// stable for the session) and addressed at an end ns: 1 the player's station
// end, 2 the far station end of a block simulated whole, 3 and 4 the sides of
// an intermediate block post. The type of a block fixes its device class:
//
//   0 TBLCS (BLC end, end 1)          5 TEapO (Eap post alone, 3, 4)
//   1 TBLCO (BLC post alone, 3, 4)    6 TEap (whole Eap block, 1, 2)
//   2 TBLC (whole BLC block, 1, 2)    7 TEapOds (whole Eap with post, 1-4)
//   3 TBLCOds (BLC with post, 1-4)    8 TEacP (Eac line from here, 1)
//   4 TEapS (Eap end, end 1)          9 TEac (whole Eac line, 1, 2)
//
// The second configuration entry of a block whose both ends lie inside the
// post becomes a linked record: it shares its partner's device and stands for
// end 2 of it, so that its end 1 is the device's end 2 (FAdresWywolania for
// calls, FAdresZdarzenia for events).
//
// The manager forwards every operation to the device and end its address
// names; an address out of range, or a (type, end) pair that an operation
// does not serve, is no error: the operation does nothing and answers false,
// 0, -1, an empty text or a cleared record. On block ends whose far end
// nobody plays it stands in for the neighbouring post with a small automaton
// per end (TLBLAutomat). It relays the devices' events to 16 published events
// and their listener lists, steps every device, carries line codes to and
// from the network, takes injected faults and saves and restores its state.
// Its diagnostic picture is drawn by field/draw/tlbl_draw.h.
//
// Who uses what: the desks add their blocks (DodajBlok, DodajBlokS) and,
// through the field interface, work them by the forwarded operations and
// listen through the Dodaj... adders. The session shell steps the manager
// (Krok), saves and restores it, switches on the automata of the blocks
// whose far end nobody plays (UstawAutomat with end 1), sends OnTxLinia1 as
// a kind-40 payload and delivers received kinds 40 and 43
// (field/tlbl_network.h), gives the fault commands (UstawUsterke with end 1
// and link 0, UsunUsterke, UsterkaIt, ResetBlokady) and the adjacent
// line-track dialog's commands (PolecenieAutomatu with end 1). The automatic
// route setting sees the manager through TLBLDlaANP (field/tlbl_anp.h).
//
// Simulation thread only; no thread, no lock. Timers count simulated ms
// except the heartbeats and link supervision of the Eap and Eac devices.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "field/blc_blocks.h"
#include "field/blcs.h"
#include "field/block_code.h"
#include "field/eac_lines.h"
#include "field/eacs.h"
#include "field/eap_blocks.h"
#include "field/eaps.h"

class TLBL;

// The answered flag of the query events: a listener that answers a query
// for a block it serves sets it to true. One flag for the whole process and
// every query, so a listener must not start another query before it returns.
extern bool LBLObsluzono;

// The simulated neighbouring post on one block end. Stan and StanZas are
// the automaton's own state numbers (per family: BLC -1, 1, 30; Eap 0, -1,
// 1, 20-29; Eac 0, -1, 1, 10-14). The Nad* flags hold what was last sent of
// a pair of codes, the Odb* flags what was last received (true = the higher
// code).
struct TLBLAutomat {
    bool Aktywny = false;
    int32_t Stan = 0;
    int32_t StanZas = 0;
    int32_t Czas = 0;  // ms; commands are refused while above 0
    bool NadA = false; // Eap 1/2, Eac 11/12
    bool OdbA = false;
    bool NadB = false; // Eac 1/3
    bool OdbB = false; // Eac: 2, 3 or 4 received (true) or 1
    bool NadC = false; // Eap 3/4
    bool OdbC = false;
    bool NadD = false; // Eap 5/6
    bool OdbD = false;
    bool NadE = false; // Eap 7/8
    bool NadF = false; // Eap 9/10
    bool OdbF = false;

    bool operator==(const TLBLAutomat&) const = default;
};

// Every field false or 0.
void TLBLAutomatInit(TLBLAutomat& A);

// One block record.
struct TLBLBlokada {
    std::string Nazwa;   // unique, never empty
    std::string NazwaS;  // the counterpart entry's name; empty when none
    int32_t Typ = 0;
    std::string Wersja;  // option text (a linked record takes its partner's)
    int32_t NrUrz = 0;   // index of the device in the array of its type
    int32_t Partner = -1;
    bool Dolaczony = false;  // the second record of a pair: end 2 of the partner's device
    TLBLAutomat Automat1;    // end 1 (types 0, 4, 8) or side 3 (types 1, 5)
    TLBLAutomat Automat2;    // side 4 (types 1, 5)
};

// ---- Events ----
// Sender is the manager. Notifications first call the published handler and
// then every listener in order of subscription.

using TLBLOnLogKier = std::function<void(TLBL* Sender, int32_t nb, int8_t k)>;
using TLBLOnTxLinia1 = std::function<void(TLBL* Sender, int32_t nb, int32_t ns, uint16_t s)>;
using TLBLOnTxPods = std::function<void(TLBL* Sender, int32_t nb, uint16_t s)>;
using TLBLOnBS = std::function<void(TLBL* Sender, int32_t nb, int32_t ns)>;
using TLBLOnLogZaj1 = std::function<void(TLBL* Sender, int32_t nb, int32_t ns, bool z)>;
using TLBLOnSprBS = std::function<bool(TLBL* Sender, int32_t nb, int32_t ns)>;
using TLBLOnBLCZmianaPulp1 = std::function<void(TLBL* Sender, int32_t nb, int32_t ns, const TBLCSStanPulp& stan)>;
using TLBLOnEapZmianaPulp1 = std::function<void(TLBL* Sender, int32_t nb, int32_t ns, const TEapSStanPulp& stan)>;
using TLBLOnEacZmianaPulp1 = std::function<void(TLBL* Sender, int32_t nb, int32_t ns, const TEacSStanPulp& stan)>;
using TLBLOnPowtSygnal = std::function<void(TLBL* Sender, int32_t nb, int32_t s)>;
// Signal point n of the Eac line shows aspect s.
using TLBLOnSyg = std::function<void(TLBL* Sender, int32_t nb, int32_t n, int32_t s)>;
using TLBLOnZmianaOit = std::function<void(TLBL* Sender, int32_t nb, bool wolny)>;

// The device class of each block type, in type order.
using TUrzadzeniaTypow = std::tuple<TBLCS, TBLCO, TBLC, TBLCOds, TEapS, TEapO, TEap, TEapOds, TEacP, TEac>;
constexpr int32_t kLiczbaTypowBL = static_cast<int32_t>(std::tuple_size_v<TUrzadzeniaTypow>);
template <std::size_t T>
using TUrzadzenieTypu = std::tuple_element_t<T, TUrzadzeniaTypow>;

// Which ends of which block types an operation reaches: per type a set of
// end numbers 0 to 7, written as the operation's table reads, e.g.
// "0:1 1:34 2:12 3:1234".
struct TKonceTypow {
    std::array<uint8_t, 10> Maska{};

    constexpr bool Ma(int32_t Typ, int32_t Koniec) const
    {
        return Typ >= 0 && Typ < 10 && Koniec >= 0 && Koniec < 8 && ((Maska[Typ] >> Koniec) & 1) != 0;
    }
};

constexpr TKonceTypow KonceTypow(const char* Opis)
{
    TKonceTypow k;
    int32_t typ = -1;
    for (const char* p = Opis; *p != 0; ++p) {
        if (p[1] == ':') {
            typ = *p - '0';
            ++p;
        } else if (*p >= '0' && *p <= '7' && typ >= 0) {
            k.Maska[typ] = static_cast<uint8_t>(k.Maska[typ] | (1u << (*p - '0')));
        }
    }
    return k;
}

class TLBL {
public:
    TLBL();
    ~TLBL();
    TLBL(const TLBL&) = delete;
    TLBL& operator=(const TLBL&) = delete;

    // ---- Adding blocks (while the desk is set up) ----

    // Adds a block of type 0-9 and returns its number. An entry of type 0 or
    // 4 (8) whose nazwas names an unpaired record that names it back becomes
    // that record's linked record; without such a record the type becomes the
    // whole block of its family (0 → 2, 4 → 6, 8 → 9), whose end 2 the other
    // entry claims when it comes. wj: the block's basic direction is towards
    // this post; pods: the end stands at an intermediate post. Types 8 and 9
    // go to DodajBlokS with the default line. Raises EORVAError for an empty
    // or taken name and for a type outside 0-9; nothing is added then.
    int32_t DodajBlok(const std::string& nazwa, const std::string& nazwas, int32_t typ, bool wj, bool pods,
                      const std::string& wersja);
    // Adds an Eac block (type 8 or 9) with its line: LOds sections, the post
    // section count LPostOdsS, the line track circuits LPIt1 and LPIt2,
    // switched on (Wlacz) and reversed (Odwr). Raises as DodajBlok.
    int32_t DodajBlokS(const std::string& nazwa, const std::string& nazwas, int32_t typ, int32_t LOds,
                       int32_t LPostOdsS, int32_t LPIt1, int32_t LPIt2, bool Wlacz, bool Odwr,
                       const std::string& wersja);

    // ---- Queries ----

    int32_t BlokLiczba() const { return static_cast<int32_t>(FBlokady.size()); }
    // Empty when out of range.
    std::string BlokNazwa(int32_t nb) const;
    // The block of exactly this name; -1.
    int32_t BlokZnajdz(const std::string& nazwa) const;
    // -1 when out of range.
    int32_t BlokTyp(int32_t nb) const;
    // The option text; empty when out of range.
    std::string BlokWersja(int32_t nb) const;
    // Types 8 and 9 (a type, not a block number).
    static bool TypEac(int32_t typ) { return typ == 8 || typ == 9; }
    // The device's direction (-1, 0, 1); 0 for types 1, 5 and out of range.
    int8_t Kierunek(int32_t nb) const;
    // A BLC or Eap device (types 0, 2, 3, 4, 6, 7) out of order.
    bool FUsterka(int32_t nb) const;
    // The record; nullptr when out of range.
    const TLBLBlokada* Blokada(int32_t nb) const;
    // The number of devices (linked records share one).
    int32_t LiczbaUrzadzen() const;

    // ---- Forwarded operations (end mapped: a linked record's end 1 is its
    // partner's end 2). spr true only asks whether the action is possible ----

    void UstawStanToru1(int32_t nb, int32_t ns, const TBLStanToru& stan);
    void UstawIt(int32_t nb, int32_t ns, bool wolny);
    void UstawStanToru2(int32_t nb, int32_t ns, const TBLStanToru& stan);
    uint8_t SprMO(int32_t nb, int32_t ns) const;
    bool SprMW(int32_t nb, int32_t ns) const;
    bool SprOP(int32_t nb, int32_t ns) const;
    bool SprSZ(int32_t nb, int32_t ns) const;
    bool SprMK(int32_t nb, int32_t ns) const;
    bool SprMP(int32_t nb, int32_t ns) const;
    void UsterkaIt(int32_t nb, int32_t ns, bool wl);
    void ZwolnienieIt1(int32_t nb, int32_t ns);
    bool DKo(int32_t nb, int32_t ns, bool spr);
    bool DPo(int32_t nb, int32_t ns, bool spr);
    bool DSKP(int32_t nb, int32_t ns, bool spr);
    bool SKP(int32_t nb, int32_t ns, bool spr);
    // BLC: arms Ko; Eap: Ko.
    bool PrzygotujKo(int32_t nb, int32_t ns, bool spr);
    bool Po(int32_t nb, int32_t ns, bool spr);
    bool Ko(int32_t nb, int32_t ns, bool spr);
    TBLCSStanPulp StanPulpBLC(int32_t nb, int32_t ns) const;
    bool Poz(int32_t nb, int32_t ns, bool spr);
    bool DSKPWcisnij(int32_t nb, int32_t ns, bool spr);
    void DPoZwolnij(int32_t nb, int32_t ns);
    void UstawAutoPoz(int32_t nb, int32_t ns, bool wl);
    // The end asks the far end for the permission; then a switched-on
    // automaton of a BLC end is told "poz".
    void ProsbaOPoz(int32_t nb, int32_t ns);
    bool DPoz(int32_t nb, int32_t ns, bool spr);
    // Not mapped: the intermediate post's sides 3 and 4.
    bool DKoOds(int32_t nb, int32_t ns, bool spr);
    bool DKoOdsEap(int32_t nb, int32_t ns, bool spr);
    bool Wbl(int32_t nb, int32_t ns, bool spr);
    bool OWbl(int32_t nb, int32_t ns, bool spr);
    bool PozEap(int32_t nb, int32_t ns, bool spr);
    TEapSStanPulp StanPulpEap(int32_t nb, int32_t ns) const;
    bool AZK(int32_t nb, int32_t ns, bool spr);
    bool Pzk(int32_t nb, int32_t ns, bool spr);
    bool PzkOdwolaj(int32_t nb, int32_t ns, bool spr);
    bool Stop(int32_t nb, int32_t ns, bool spr);
    bool OStop(int32_t nb, int32_t ns, bool spr);
    bool Zwbl(int32_t nb, int32_t ns, bool spr);
    bool Zwop(int32_t nb, int32_t ns, bool spr);
    TEacSStanPulp StanPulpEac(int32_t nb, int32_t ns) const;
    // DPo and, unless spr, its release at once; DPo's answer.
    bool DPoImpuls(int32_t nb, int32_t ns, bool spr);

    // ---- Block-level operations (not mapped) ----

    // Block track circuit n (BLC: 1 is the second circuit; Eac: section n
    // of the line) free or occupied; nothing on a linked record.
    void NadajFlage(int32_t nb, int32_t n, bool wartosc);
    // The classes the P (UstawOdstep) or N (UstawOdstep2) signal of point k
    // of an Eac line displays; nothing on a linked record.
    void UstawOdstep(int32_t nb, int32_t k, uint8_t k2, uint8_t k3, uint8_t k4);
    void UstawOdstep2(int32_t nb, int32_t k, uint8_t k2, uint8_t k3, uint8_t k4);
    // The two indication flags of section k of an Eac line; a linked record
    // counts the sections from its own end. Other blocks leave the outputs.
    void StanOdstepu(int32_t nb, int32_t k, bool& a, bool& b) const;
    // A code from the far end into block end ns: types 0, 4, 8 whatever ns
    // is, types 1 and 5 into side 3 or 4.
    void OdbierzKod(int32_t nb, int32_t ns, uint16_t kod);
    // A code for a station end at an intermediate post (types 0, 4) to pass
    // on along its own line.
    void PrzekazKod(int32_t nb, uint16_t kod);
    // The device sends its reset (types 0, 2, 3, 4, 6, 7, 8, 9); then every
    // switched-on automaton of the record returns to its basic state.
    void ResetBlokady(int32_t nb);
    // Out of order: types 0, 2, 4, 6 the device, types 3 and 7 the link of
    // station end ns (1 or 2), Eac types link n of the line.
    void UstawUsterke(int32_t nb, int32_t ns, int32_t n);
    void UsunUsterke(int32_t nb);

    // ---- Simulated neighbouring post ----

    // Types 0, 4, 8: Automat1 whatever ns is; types 1, 5: Automat1 for ns 1,
    // Automat2 for ns 2. Switching a type-8 block on delivers the codes 16
    // and 38 into its end 1 at once.
    void UstawAutomat(int32_t nb, int32_t ns, bool wl);
    // A command of the neighbour's operator (key in any case). Refused
    // (false) out of range, while a BLC or Eap block is out of order, with
    // no switched-on automaton, or when the automaton does not take it.
    // ns 2 reaches Automat2 when it is on, else Automat1.
    bool PolecenieAutomatu(int32_t nb, int32_t ns, const std::string& klucz);

    // ---- Network (payloads of field/tlbl_network.h) ----

    // Kind 40: delivers the code into end 1 of the named block; false when
    // the message is damaged or names no block.
    bool OdbierzKomunikatKodu(const TOUArrayOfByte& Dane);
    // Kind 43: the command for the automaton of end 1; false when the
    // message is damaged, the number out of range or the command refused.
    bool OdbierzKomunikatPolecenia(const TOUArrayOfByte& Dane);

    // ---- Step and saved state ----

    // One simulation step of dt simulated and dtr real ms, cut into
    // ceil(dt / 1000) sub-steps: every device type by type, then the
    // switched-on automata.
    void Krok(int32_t dt, int32_t dtr);
    // The device count, the automata of every record, every device's record.
    void ZapisStanu(TStream& Strumien) const;
    // Raises EORVAError on another device count ("TLBL.OdczytStanu:
    // Niezgodna liczba blokad w pliku stanu przy odczycie") or a damaged or
    // short record ("TLBL.OdczytStanu: Błąd przy odczycie"); false when a
    // device refuses its record. On any refusal the manager is left as it
    // was.
    bool OdczytStanu(TStream& Strumien);

    // ---- Events (the relay: field/tlbl_events.cpp) ----

    TLBLOnLogKier OnLogKier;
    TLBLOnTxLinia1 OnTxLinia1;
    TLBLOnTxPods OnTxPods;
    TLBLOnBS OnZmObwS1;
    TLBLOnLogZaj1 OnLogZaj1;
    TLBLOnSprBS OnSprdSKP1;
    TLBLOnSprBS OnSprodSKP1;
    TLBLOnBLCZmianaPulp1 OnBLCZmianaPulp1;
    TLBLOnEapZmianaPulp1 OnEapZmianaPulp1;
    TLBLOnSprBS OnSprKo1;
    TLBLOnEacZmianaPulp1 OnEacZmianaPulp1;
    TLBLOnPowtSygnal OnPowtSygnal;
    TLBLOnSprBS OnSprZwbl1;
    TLBLOnSyg OnSygP;
    TLBLOnSyg OnSygN;
    TLBLOnZmianaOit OnZmianaOit;

    void DodajOnLogKier(const TLBLOnLogKier& h) { FLstLogKier.push_back(h); }
    void DodajOnTxLinia1(const TLBLOnTxLinia1& h) { FLstTxLinia1.push_back(h); }
    void DodajOnTxPods(const TLBLOnTxPods& h) { FLstTxPods.push_back(h); }
    void DodajOnZmObwS1(const TLBLOnBS& h) { FLstZmObwS1.push_back(h); }
    void DodajOnLogZaj1(const TLBLOnLogZaj1& h) { FLstLogZaj1.push_back(h); }
    void DodajOnSprdSKP1(const TLBLOnSprBS& h) { FLstSprdSKP1.push_back(h); }
    void DodajOnSprodSKP1(const TLBLOnSprBS& h) { FLstSprodSKP1.push_back(h); }
    void DodajOnBLCZmianaPulp1(const TLBLOnBLCZmianaPulp1& h) { FLstBLCZmianaPulp1.push_back(h); }
    void DodajOnEapZmianaPulp1(const TLBLOnEapZmianaPulp1& h) { FLstEapZmianaPulp1.push_back(h); }
    void DodajOnSprKo1(const TLBLOnSprBS& h) { FLstSprKo1.push_back(h); }
    void DodajOnEacZmianaPulp1(const TLBLOnEacZmianaPulp1& h) { FLstEacZmianaPulp1.push_back(h); }
    void DodajOnPowtSygnal(const TLBLOnPowtSygnal& h) { FLstPowtSygnal.push_back(h); }
    void DodajOnSprZwbl1(const TLBLOnSprBS& h) { FLstSprZwbl1.push_back(h); }
    void DodajOnSygP(const TLBLOnSyg& h) { FLstSygP.push_back(h); }
    void DodajOnSygN(const TLBLOnSyg& h) { FLstSygN.push_back(h); }
    void DodajOnZmianaOit(const TLBLOnZmianaOit& h) { FLstZmianaOit.push_back(h); }

    // ---- Devices ----

    // Calls f with the device of block nb as its own class (const), for the
    // diagnostic picture and the tests; nothing when out of range.
    template <class F>
    void OdwiedzUrzadzenie(int32_t nb, F&& f) const
    {
        if (nb < 0 || nb >= BlokLiczba()) return;
        const TLBLBlokada& b = FBlokady[nb];
        FNaTypie(b.Typ, [&]<std::size_t T>() { f(static_cast<const TUrzadzenieTypu<T>&>(FUrz<T>(b.NrUrz))); });
    }

private:
    // The automata and the devices' records, after the count; false when a
    // device refuses its record, the stream's error when it ends early.
    bool FCzytajStan(TStream& Strumien);
    template <class T>
    using TTablica = std::vector<std::unique_ptr<T>>;
    template <class>
    struct TTabliceZ;
    template <class... T>
    struct TTabliceZ<std::tuple<T...>> {
        using Typ = std::tuple<TTablica<T>...>;
    };

    template <std::size_t T>
    TUrzadzenieTypu<T>& FUrz(int32_t NrUrz) const
    {
        return *std::get<T>(FUrzadzenia)[static_cast<std::size_t>(NrUrz)];
    }
    // Calls f.template operator()<T>() for the block type Typ.
    template <class F>
    static void FNaTypie(int32_t Typ, F&& f)
    {
        [&]<std::size_t... T>(std::index_sequence<T...>) {
            ((Typ == static_cast<int32_t>(T) ? (f.template operator()<T>(), 0) : 0), ...);
        }(std::make_index_sequence<kLiczbaTypowBL>{});
    }
    // Calls f(device, ns) when record nb (after mapping, with Mapuj) exists
    // and K lists its type with end ns; only the types K lists instantiate f.
    // Returns whether the call was made.
    template <TKonceTypow K, class F>
    bool FPrzekaz(int32_t nb, int32_t ns, bool Mapuj, F&& f) const
    {
        if (Mapuj) FAdresWywolania(nb, ns);
        if (nb < 0 || nb >= BlokLiczba()) return false;
        const TLBLBlokada& b = FBlokady[nb];
        if (!K.Ma(b.Typ, ns)) return false;
        FNaTypie(b.Typ, [&]<std::size_t T>() {
            if constexpr (K.Maska[T] != 0) f(FUrz<T>(b.NrUrz), ns);
        });
        return true;
    }
    template <TKonceTypow K, class F>
    bool FPrzekaz(int32_t nb, int32_t ns, F&& f) const
    {
        return FPrzekaz<K>(nb, ns, true, std::forward<F>(f));
    }

    // A desk operation of an Eac line end (types 8: end 1, 9: ends 1, 2).
    bool FOperacjaEac(int32_t nb, int32_t ns, bool spr, bool (TEacLinia::*Operacja)(int32_t, bool));
    // A linked record's end 1 is its partner's end 2.
    void FAdresWywolania(int32_t& nb, int32_t& ns) const;
    // An event of end 2 of a shared device is its linked record's end 1.
    void FAdresZdarzenia(int32_t& nb, int32_t& ns) const;
    int32_t FDolacz(const std::string& nazwa, int32_t i);
    // Steps 1 and 2 of adding: the name is not empty and not taken.
    void FSprawdzNazwe(const char* Operacja, const std::string& nazwa) const;
    // The unpaired record named nazwas that names nazwa back; -1.
    int32_t FZnajdzPare(const std::string& nazwa, const std::string& nazwas) const;
    // A new device of type T for the record about to be added: its Tag is
    // that record's number; set its properties, then FDodajRekord.
    template <std::size_t T>
    TUrzadzenieTypu<T>& FNoweUrzadzenie();
    // Binds the device's events to the relays and appends the record.
    template <std::size_t T>
    int32_t FDodajRekord(const std::string& nazwa, const std::string& nazwas, const std::string& wersja,
                         int32_t StanZas1, int32_t StanZas2);
    // Binds every event the device has to the relays.
    template <class T>
    void FPodlacz(T& U);

    // ---- Automata (field/tlbl_automata.cpp) ----
    TLBLAutomat* FAutomat(int32_t nb, int32_t Nr);
    bool FAutomatPosterunku(int32_t nb, int32_t Nr, const std::string& klucz);
    void FOdbierzAutomat(int32_t nb, int32_t Nr, uint16_t kod);
    void FKrokAutomatu(int32_t nb, int32_t Nr, int32_t dt);
    void FNadajAutomat(int32_t nb, int32_t Nr, uint16_t kod);

    // ---- Relays (field/tlbl_events.cpp) ----
    int32_t FBlokNadawcy(const TBLUrzadzenie* Sender) const;
    void RLogKier(TBLUrzadzenie* Sender, int8_t k);
    void RTxLinia(TBLUrzadzenie* Sender, int32_t ns, uint16_t s);
    void RTxPods(TBLUrzadzenie* Sender, uint16_t s);
    void RZmObwS(TBLUrzadzenie* Sender);
    void RZmObwSKonca(TBLUrzadzenie* Sender, int32_t ns, bool Mapuj);
    void RPowtSygnal(TBLUrzadzenie* Sender, int32_t s);
    void RSyg(const TLBLOnSyg& Handler, const std::vector<TLBLOnSyg>& Lista, TBLUrzadzenie* Sender, int32_t n,
              int32_t s);
    void RZmianaOit(TBLUrzadzenie* Sender, bool wolny);
    void RLogZaj(TBLUrzadzenie* Sender, int32_t ns, bool z);
    bool RSpr(const TLBLOnSprBS& Handler, const std::vector<TLBLOnSprBS>& Lista, TBLUrzadzenie* Sender, int32_t ns,
              bool Mapuj);
    void RPulp(TBLUrzadzenie* Sender, int32_t ns, bool Mapuj, const TBLCSStanPulp& stan);
    void RPulp(TBLUrzadzenie* Sender, int32_t ns, bool Mapuj, const TEapSStanPulp& stan);
    void RPulp(TBLUrzadzenie* Sender, int32_t ns, bool Mapuj, const TEacSStanPulp& stan);

    std::vector<TLBLBlokada> FBlokady;
    typename TTabliceZ<TUrzadzeniaTypow>::Typ FUrzadzenia;

    std::vector<TLBLOnLogKier> FLstLogKier;
    std::vector<TLBLOnTxLinia1> FLstTxLinia1;
    std::vector<TLBLOnTxPods> FLstTxPods;
    std::vector<TLBLOnBS> FLstZmObwS1;
    std::vector<TLBLOnLogZaj1> FLstLogZaj1;
    std::vector<TLBLOnSprBS> FLstSprdSKP1;
    std::vector<TLBLOnSprBS> FLstSprodSKP1;
    std::vector<TLBLOnBLCZmianaPulp1> FLstBLCZmianaPulp1;
    std::vector<TLBLOnEapZmianaPulp1> FLstEapZmianaPulp1;
    std::vector<TLBLOnSprBS> FLstSprKo1;
    std::vector<TLBLOnEacZmianaPulp1> FLstEacZmianaPulp1;
    std::vector<TLBLOnPowtSygnal> FLstPowtSygnal;
    std::vector<TLBLOnSprBS> FLstSprZwbl1;
    std::vector<TLBLOnSyg> FLstSygP;
    std::vector<TLBLOnSyg> FLstSygN;
    std::vector<TLBLOnZmianaOit> FLstZmianaOit;
};
