#pragma once
// TMNBazEB, the base of the two EB workstations (EB3 and EB300) on top of
// the screen-desk base: the workstation's track diagram, the command table,
// the interlocking options every EB workstation uses, the step (models,
// crossing dependencies, alarm sound, the one full state push 3000 ms after
// creation), the forwarding of the diagram's state telegram in the network
// mode, the line blocks' diagram tracks; the event register and alarm list
// with their filters, paging and active-alarm test; and the command
// interpreter FInterpretuj with its two-stage special commands and group
// stops.
//
// The element handlers turn the interlocking's and the line blocks' states
// into diagram states and register entries; the constructor binds them to
// the models' events and the full state push calls them. The block
// indicators, the route analysis behind picking a route on the diagram and
// the train-number fields with their queue window PIP belong here too. The
// lists' grids are models of texts (TSiatkaTekstow) that the workstations'
// windows show. Times: simulated milliseconds and days (Czas). An index or
// name that names nothing makes an operation do nothing. User-interface
// thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "desks/diagram/pkw.h"
#include "desks/workstation/baza_g.h"
#include "desks/workstation/ebpip.h"
#include "desks/workstation/siatka_tekstow.h"
#include "field/block_code.h"
#include "field/eacs.h"

class TMNBazEB;

// A command code and its description.
struct TMNBazEBPolecenie {
    std::string Kod;
    std::string Opis;
};

// One entry of the event register or of the alarm list. Czas counts days
// from the base day Dzien (the fraction the time of day). Rodzaj, Indeks
// and KodAlarmu identify an alarm's element (kind 0 points and derailers,
// 1 signals, 2 track circuits, 3 crossings, 4 line blocks) and its state;
// events hold -1.
struct TMNBazEBZdarzenie {
    double Czas = 0.0;
    std::string Kategoria;
    std::string Obszar;
    std::string Stacja;
    std::string TypObiektu;
    std::string Obiekt;
    std::string Zdarzenie;
    std::string Operator;
    std::string Notatka;
    std::string Zrodlo;
    bool Widoczny = false;
    int32_t Rodzaj = -1;
    int32_t Indeks = -1;
    int32_t KodAlarmu = -1;
    bool Aktywny = true;
    bool Potwierdzony = false;
    bool Skasowany = false;

    bool operator==(const TMNBazEBZdarzenie&) const = default;
};
using TMNBazEBListaZd = std::vector<TMNBazEBZdarzenie>;
// One text list per text field of an entry, Kategoria ... Zrodlo.
using TMNBazEBListaFiltr = std::array<TOUArrayOfString, 9>;
// Dostepne: every distinct non-empty value seen per field; Wybrane: the
// values selected per field, "*" any.
struct TMNBazEBFiltry {
    TMNBazEBListaFiltr Dostepne;
    TMNBazEBListaFiltr Wybrane;

    bool operator==(const TMNBazEBFiltry&) const = default;
};
// Paging of a list view: newest, newer page, older page, oldest possible.
using TMNBazEBStrony = std::array<bool, 4>;

// The sixteen inputs of a line-block indicator, input k at index k - 1.
using TMNBazEBWejsciaBL = std::array<bool, 16>;

// A group stop's memory of one element.
struct TMNBazEBStopGrupy {
    bool StopPrzed = false;  // its STOP flag before the group stopped it
    bool ZGrupy = false;     // a group command stopped it, not yet released

    bool operator==(const TMNBazEBStopGrupy&) const = default;
};

using TMNBazEBOnTxPowt = std::function<void(TMNBazEB* Sender, const TOUArrayOfByte& Dane)>;

// The texts of the fields of an entry, in field order.
extern const char* const KategoriaPolecenZwyklych;   // "Polecenia zwykłe"
extern const char* const KategoriaPolecenSpecjalnych;  // "Polecenia specjalne"
extern const char* const KategoriaZdarzenZwyklych;   // "Zwykłe zdarzenia"
extern const char* const KategoriaZdarzenAwaryjnych;  // "Zdarzenia awaryjne"

class TMNBazEB : public TMNBazG {
public:
    // The base, the diagram, the grids, the filters, the command table, the
    // interlocking's options; OnSymIt bound.
    TMNBazEB();
    ~TMNBazEB() override;

    // The logged-in operator; the EB300 workstation overrides it.
    virtual void UstawOperatora(const std::string& Nazwa);
    // The models' steps, the crossing dependencies, the alarm sound and the
    // full state push; the EB workstations override it and call it.
    virtual void Krok(int32_t dt, int32_t dtr, double Czas);
    void UstawDzien(int32_t Dzien);
    // The network mode: every state telegram of the diagram goes on through
    // OnTxPowt (dropped while it is unbound).
    void TrybSieciowy();
    // ToryBLin from the diagram, and the last-code arrays sized to the
    // interlocking's elements (after the post's diagram is read).
    void UstalToryBLin();
    void DodajPolecenie(const std::string& Kod, const std::string& Opis);
    // The description of a code; empty for an unknown code.
    std::string OpisPolecenia(const std::string& Kod) const;

    // ---- Event register and alarm list ----
    // The area name of an element name; the short name of an area.
    std::string FObszar(const std::string& Nazwa) const;
    std::string FSkrotObszaru(const std::string& Obszar) const;
    void DodajZdarzenie(const std::string& Kategoria, const std::string& Obszar, const std::string& Stacja,
                        const std::string& TypObiektu, const std::string& Obiekt, const std::string& Zdarzenie,
                        const std::string& Operator, const std::string& Notatka, const std::string& Zrodlo);
    // With BezPowtorzen nothing when an active alarm of the same element
    // and code is listed.
    void DodajAlarm(const std::string& Kategoria, const std::string& Obszar, const std::string& Stacja,
                    const std::string& TypObiektu, const std::string& Obiekt, const std::string& Zdarzenie,
                    const std::string& Operator, const std::string& Notatka, const std::string& Zrodlo,
                    int32_t Rodzaj, int32_t Indeks, int32_t KodAlarmu, bool BezPowtorzen);
    // An element's new state with code Kod: registered once per change
    // (after the full state push), listed as an alarm when Alarm, ending the
    // element's active alarms of other codes. Slot is the element's entry of
    // a last-code array: -1 nothing registered yet, -2 take the next change
    // silently.
    void ZdarzenieElementu(int32_t& Slot, int32_t Kod, const std::string& Kategoria, const std::string& Stacja,
                           const std::string& TypObiektu, const std::string& Nazwa, const std::string& Tekst,
                           bool Alarm, int32_t Rodzaj, int32_t Indeks, int32_t KodAlarmu);
    bool FFiltr(const TMNBazEBZdarzenie& Wpis, bool Alarmy) const;
    void Filtruj(bool Alarmy);
    void WypelnijWiersz(const TMNBazEBZdarzenie& Wpis, int32_t Wiersz, bool Alarmy, TSiatkaTekstow& Siatka) const;
    void OdswiezListe(bool Alarmy);
    // Paging command 0 newest, 1 newer page, 2 older page, 3 oldest.
    void Przewin(int32_t Polecenie, bool Alarmy);
    void UstalAlarmAktywny();
    // A row of the alarm grid whose cells 0 and 2 are both empty cannot be
    // selected.
    void AlarmyWyborKomorki(int32_t Kolumna, int32_t Wiersz, bool& Mozna) const;

    // ---- Command interpreter ----
    // Wynik: 0 nothing done, 1 done (in check mode: would be), 2 refused, 3
    // impossible now, 4 a special command's completion before its delay ran
    // out (recorded as a refusal alarm). Sprawdz: check only, nothing
    // changes and nothing is logged.
    void FInterpretuj(const std::string& Polecenie, int32_t& Wynik, std::string& Kategoria, std::string& Stacja,
                      std::string& Grupa, bool Sprawdz);

    // ---- Block indicators and route analysis ----
    // Loads the kind's symbol set into the diagram (from Folder) and finds
    // the block indicator's templates and parts.
    void UstawSymboleEB();
    // Colours the indicator of diagram block d for model block b: input 15
    // wins, then 16, then the first row of the table matching inputs 1-14.
    void UstawStanBlokady(int32_t d, int32_t b, const TMNBazEBWejsciaBL& We);
    // From the picked diagram signals and points: the signals and points to
    // offer, the chain's diagram signals and whether a train and a shunting
    // route can be set.
    void AnalizaPrzebiegu(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Zwrotnice,
                          TOUArrayOfInteger& OfSygnaly, TOUArrayOfInteger& OfZwrotnice,
                          TOUArrayOfInteger& SygnalyPrzeb, bool& Pociagowy, bool& Manewrowy);
    // The element names of the route command, in upper case.
    std::string TekstPrzebiegu(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Zwrotnice,
                               const TOUArrayOfInteger& SygnalyPrzeb);

    // ---- Element handlers (bound by the constructor) ----
    void MZGZmianaZW(int32_t n, TMZGStanZW Stan);
    void MZGZmianaSygn(int32_t n, TMZGStanSygn Stan);
    void MZGZmianaIt(int32_t n, bool Zaj, bool Zer, const TMZGStanyAw& Aw);
    // The track's display, then its train-number field.
    void MZGZmianaTor(int32_t n, const TMZGStanTor& Stan);
    void MZGZmianaPrzej(int32_t n, const TMZGStanPrzej& Stan);
    void MZGPrzebPrzekrCzas(int32_t Start);
    void UZZmianaNN(int32_t nz, bool nn);
    void UZZmianaPN(int32_t nz, int32_t i);
    // Line blocks: the desk record of block end ns of block nz (only the
    // post's own end counts); a change of the interlocking's block faults
    // re-reads end 1's record.
    void UZBLCZmianaPulp(int32_t nz, int32_t ns, const TBLCSStanPulp& r);
    void UZEapZmianaPulp(int32_t nz, int32_t ns, const TEapSStanPulp& r);
    void UZEacZmianaPulp(int32_t nz, int32_t ns, const TEacSStanPulp& r);
    void MZGZmianaBLin(int32_t n, const TMZGStanBLin& Stan);
    // Tracks Nazwa + "_pit", "_pit1", "_pit2" red unless (a and b), a, b.
    void UstawToryBlokady(const std::string& Nazwa, bool a, bool b);
    // Signals Nazwa + "_pwj", "_pwyj" green by wj, wyj; the track Nazwa +
    // "_pitsemwj" red unless Wolny.
    void UstawSygnBlokady(const std::string& Nazwa, bool Wj, bool Wyj, bool Wolny);

    // The diagram index of every interlocking element as the single entry
    // of its field object's list A (points 1, derailers 2, signals 3, line
    // blocks 10; -1 when its name is not on the diagram): the EB
    // workstations' linking, after the base's Podlacz.
    void RejestrujElementyPKW();
    // The post's short name ("skrot") and its areas from the schema: "nazwy"
    // split at "," into pairs of short name and name (an odd last item
    // dropped); fewer than two items give the one pair ("", "nazwa").
    void UstalObszary();
    // What every diagram element shows before the interlocking reports it:
    // tracks with a circuit white, points and derailers without detection,
    // the first indication of signals, blocks and crossings.
    void UstawStanyPoczatkowePKW();

    // ---- Train-number fields ----
    // Registers every field of the interlocking in PIP, left to right.
    void UtworzPIP();
    bool MaPIP() const { return FMaPIP; }
    void DodajPociagPIP(const std::string& Numer, const std::string& Opis);
    // A network message of kind 104 (the kind byte, the train number and
    // its description as message-buffer texts) offered as a train; a
    // message of another kind, cut short, with bytes left over or with a
    // blank number is dropped (false).
    bool OdbierzPociagPIP(const TOUArrayOfByte& Dane);
    void KasujPociagiPIP();
    // The number into the field at signal Sygnal, then offered.
    void NumerPociaguSygn(const std::string& Numer, const std::string& Sygnal);
    // The number first into track Tor's field, then offered.
    void NumerPociaguTor(const std::string& Numer, const std::string& Tor);
    void PIPSprNumeryPola(const std::string& Nazwa);
    void PIPZmienNumeryPola(const std::string& Nazwa, const TOUArrayOfString& Numery);

    // ---- Fields ----
    std::string Operator;
    int32_t CzasPZA = 0;  // s: the manual emergency release's time release
    TPKW PKW;
    TEBPIP PIP;
    bool Odswiez = true;
    bool EB300 = false;
    int32_t Dzien = -1;
    double Czas = 0.0;
    std::string CzasTekst = "00:00:00";
    bool Pauza = true;
    int32_t TPelny = 3000;
    TSiatkaTekstow ListaZdarzen;
    TSiatkaTekstow ListaAlarmow;
    bool AlarmAktywny = false;
    bool AlarmDzwiek = false;
    bool Siec = false;
    TMNBazEBOnTxPowt OnTxPowt;
    // Per line block: its section tracks "_pit1" ... and last its direction
    // track "_ktor" on the diagram (negative: not there).
    std::vector<TOUArrayOfInteger> ToryBLin;
    TOUArrayOfInteger AlarmZW;
    TOUArrayOfInteger AlarmIt;
    TOUArrayOfInteger AlarmSygn;
    TOUArrayOfInteger AlarmBLin;
    TOUArrayOfInteger AlarmPrzej;
    std::vector<bool> OfertaSygn;
    std::vector<bool> OfertaZW;
    std::vector<TMNBazEBPolecenie> Polecenia;
    // The post's areas: pairs of short name and name; a post without areas
    // holds "" and its name. SkrotPosterunku: the post's short name.
    TOUArrayOfString Obszary;
    std::string SkrotPosterunku;

    TMNBazEBListaZd Zdarzenia;
    TMNBazEBListaZd Alarmy;
    TMNBazEBFiltry FiltrZd;
    TMNBazEBFiltry FiltrAl;
    double OdZd = -1.0;
    double DoZd = -1.0;
    double OdAl = -1.0;
    double DoAl = -1.0;
    int32_t PozZd = -1;
    int32_t PozAl = -1;
    bool TrzymajZd = false;
    bool TrzymajAl = false;
    TMNBazEBStrony StronyZd{};
    TMNBazEBStrony StronyAl{};
    TOUArrayOfInteger WierszeAl{-1};
    bool ZmianaZd = false;
    bool ZmianaAl = false;
    bool ZmianaStanuAl = false;
    bool Wyciszony = false;

    std::vector<TMNBazEBStopGrupy> GrupaStopSygn;
    std::vector<TMNBazEBStopGrupy> GrupaStopZW;

    // The block indicator's templates "blin", "blinv" and the parts of
    // "blin" (negative when missing).
    int32_t SymbBlin = -1;
    int32_t SymbBlinv = -1;
    int32_t PBlinStodj = -1;
    int32_t PBlinStprz = -1;
    int32_t PBlinProdj = -1;
    int32_t PBlinPrprz = -1;
    int32_t PBlinPrsr = -1;
    int32_t PBlinSzodj = -1;
    int32_t PBlinSzprz = -1;
    int32_t PBlinSkp = -1;
    int32_t PBlinNp = -1;
    int32_t PBlinNo = -1;
    int32_t PBlinTlo = -1;

private:
    bool FMaPIP = false;
    // The magnitude of the special-command state of module m.
    int32_t FSpec(int32_t Modul) const;
    // The steps shared by the three block families: indicator, signals,
    // event (Rekord the desk flags by position).
    void FBlokada(int32_t nz, const TMNBazEBWejsciaBL& We, bool Wj, bool Wyj, bool Wolny, int32_t Kod,
                  const std::string& Tekst);
    // The module of the diagram signal (points) i through its name; -1.
    int32_t FModulSygnPKW(int32_t i) const;
    int32_t FModulZWPKW(int32_t i) const;

    // The full state push through the interlocking's element handlers.
    void FPelnyStan();
    TMNBazEBZdarzenie NowyWpis(const std::string& Kategoria, const std::string& Obszar, const std::string& Stacja,
                               const std::string& TypObiektu, const std::string& Obiekt,
                               const std::string& Zdarzenie, const std::string& Operator,
                               const std::string& Notatka, const std::string& Zrodlo) const;
    void DodajDoListy(const TMNBazEBZdarzenie& Wpis, bool Alarmy);

    // The interpreter's sections (baza_eb_polecenia*.cpp).
    struct TPolecenie;
    void FGrupowe(TPolecenie& p);
    bool FZwrotnice(TPolecenie& p);
    bool FObwody(TPolecenie& p);
    bool FSygnaly(TPolecenie& p);
    bool FBlokady(TPolecenie& p);
    bool FPrzejazdy(TPolecenie& p);
    void FPrzebiegi(TPolecenie& p);
    void FAlarmOdmowy(TPolecenie& p);
    // Arms module Modul for a special command (5 s delay, 30 s life); value
    // 0 clears it.
    void FUzbroj(int32_t Modul, int32_t Wartosc);
};
