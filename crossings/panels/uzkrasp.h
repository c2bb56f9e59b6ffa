#pragma once
// TUZKRASP: the RASP-UZK remote monitoring and control device of automatic
// level crossings, one window "Urządzenie zdalnej kontroli RASP-UZK" for up
// to eight crossings (slots 1..8). It shows an overview table of the
// crossings or the panel of one: indicator and command keys, a drawing of
// the tracks, the road, the road signals, the barriers and the TOPs, the
// crossing's event log and a tab bar. It listens to the crossing list for
// the crossings' state records and sends commands back: local control for
// 60 s, automatic control, track detection out of or into service, reset.
// Commands are chosen with Ctrl + right click (three of them confirmed in a
// warning dialog) and executed with Enter within 20 s; faults start alarms
// (sounds "rasp_a1", "rasp_a2") that Enter + Ctrl or the acknowledge key
// end; "rasp_ost" sounds every second while a crossing warns (not in fast
// time). Every command and event goes to the slot's log: kind "P" for the
// operator's commands, "Z" for events.
//
// The model holds no Qt: its window (TRASPWidok) comes from the platform
// (RASPPlatforma) and paints the panel with crossings/panels/draw/
// rasp_rysunek.h. Simulated ms; user-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "crossings/lssp.h"

class TUZKRASP;
class TORVATextFileLineReader;

using TRASPOnWlaczCzujniki = std::function<void(TUZKRASP* Sender, int32_t n, int32_t tor, bool wl)>;
using TRASPOnZeruj = std::function<void(TUZKRASP* Sender, int32_t n)>;

// Boxes of the crossing drawing. Nr is the crossing list's element number:
// -2 until resolved, -1 when the crossing has no such element; a box with a
// negative number is neither drawn nor watched.
struct TRASPSD {
    std::string Nazwa;
    int32_t Nr = -2;
    int32_t X = 0, Y = 0, Kierunek = 0;
    bool LampaA = false, LampaB = false, UstKomoraA = false, UstKomoraB = false;
};
struct TRASPRg {
    std::string Nazwa;
    int32_t Nr = -2;
    int32_t X = 0, Y = 0, KierunekX = 0, KierunekY = 0;
    bool Otwarta = true, Zamknieta = false, Awaria = false;
};
struct TRASPTOP {
    std::string Nazwa;
    int32_t Nr = -2;
    int32_t X = 0, Y = 0, KierunekX = 0, KierunekY = 0;
    bool Biale = false, Pomaranczowe = false, UstBiale = false, UstPomaranczowe = false;
};
struct TRASPCT {
    std::string Etykieta;
    std::string NazwaWpisu;
    int32_t Nr = -2;
    bool Uszkodzony = false;
};

// One crossing slot.
struct TRASPPrzejazd {
    std::string Nazwa;
    int32_t NrSSP = -2;  // -2 free, -1 used but not resolved
    std::string Tytul, TekstZakladki, TekstPrzegladu;
    std::string Kier1 = "Kier 1", Kier2 = "Kier 2";
    bool DwaTory = false, Odwrocony = false, SRKLewa = false, SRKPrawa = false;
    std::vector<TRASPSD> SD;
    std::vector<TRASPRg> Rg;
    std::vector<TRASPTOP> TOP;
    std::vector<TRASPCT> CT;
    std::array<bool, 6> Odcinki{};  // lower band's three sections, then the upper band's
    std::array<bool, 4> WlaczSRK{};  // lower left, lower right, upper left, upper right
    bool Ostrzeganie = false, AwariaSystemu = false, AwariaSygnalizacji = false, AwariaNapedu = false;
    bool AwariaCzujnikow = false, Usterka1 = false, Usterka2 = false, Lokalne = false;
    bool WybLokalne = false, WybAutomat = false, Wyzerowano = false, WybZerowanie = false;
    bool WybZalT1 = false, WybWylT1 = false, WybZalT2 = false, WybWylT2 = false;
    bool CzujnikiT1 = true, CzujnikiT2 = true;
    int32_t CzasWybLokalne = 0, CzasWybAutomat = 0, CzasWybZerowanie = 0, CzasWybZalT1 = 0, CzasWybWylT1 = 0,
            CzasWybZalT2 = 0, CzasWybWylT2 = 0;
    int32_t CzasLokalne = 0;
    int32_t CzasDiagnostyki = 0;  // negative: before the diagnosis; positive: diagnosis left
    int32_t AlarmU1 = 0, AlarmU2 = 0;

    // Initial values with the element table of every slot.
    TRASPPrzejazd();
    // A command of the slot is selected.
    bool Zajety() const;
};

// A box of the panel: x, y, width, height.
struct TRASPPole {
    int32_t X = 0, Y = 0, Szer = 0, Wys = 0;
    bool Zawiera(int32_t px, int32_t py) const { return px >= X && py >= Y && px <= X + Szer && py <= Y + Wys; }
};
// The element box table: key type 0..14 (swap: types 2/4 and 3/5
// exchanged), any other type an empty box.
TRASPPole PolePrzycisku(int32_t Typ, bool Zamiana);

// What the device asks of its window.
class TRASPWidok {
public:
    virtual ~TRASPWidok() = default;
    // The panel was painted anew (Obraz()); show it.
    virtual void Odmaluj() = 0;
    // The picture's and the memo's geometry changed (RozmiarObrazu ...).
    virtual void Rozmieszczono() = 0;
    virtual void PokazDziennik(bool Widoczny) = 0;
    virtual void UstawDziennik(const TOUArrayOfString& Linie) = 0;
    virtual void DopiszDziennik(const std::string& Linia) = 0;
    // The warning dialog, modal: its keys come back as UwagaClick and its
    // closing as UwagaClose before this returns.
    virtual void PokazUwage() = 0;
    // The keyboard counts (the window is the active one, or showing when
    // it sits inside another window).
    virtual bool Aktywne() const = 0;
    // The main window is showing (the panel may be copied to the screen).
    virtual bool Widoczne() const = 0;
};

struct TRASPPlatforma {
    std::function<std::unique_ptr<TRASPWidok>(TUZKRASP& RASP)> Okno;
};
TRASPPlatforma& RASPPlatforma();

class TUZKRASP {
public:
    TUZKRASP();
    ~TUZKRASP();
    TUZKRASP(const TUZKRASP&) = delete;
    TUZKRASP& operator=(const TUZKRASP&) = delete;

    TLSSP* ListaSSP = nullptr;
    bool LSSPAktywny = false;
    TRASPOnWlaczCzujniki OnWlaczCzujniki;
    TRASPOnZeruj OnZeruj;
    bool Nieaktywny = true;
    int32_t DzienDaty = -1;
    bool Przyspieszenie = false;
    std::array<TOUArrayOfString, 9> Dzienniki;  // [1..8]
    bool Potwierdzono = false;
    bool UwagaOtwarta = false;
    uint8_t Wybrany = 0;  // 0 overview
    bool Odswiez = true;
    bool Kwituj = false;
    bool DialogZalT1 = false, DialogZalT2 = false, DialogZerowanie = false;
    std::string CzasTekst = "0000-00-00 00:00:00";
    int32_t Faza = 0;
    int32_t Pulsacja = 0;
    std::array<TRASPPrzejazd, 9> Przejazdy;  // [1..8]
    bool SzerokiPanel = false;
    bool Gotowy = false;
    bool DzwiekA1 = false, DzwiekA2 = false;
    // The name the session gives the window ("RASP").
    std::string NazwaOkna;

    // ---- The window's geometry (OknoResize) ----
    int32_t SzerObrazu() const { return FSzerObrazu; }
    int32_t WysObrazu() const { return FWysObrazu; }
    int32_t GoraDziennika() const { return FGoraDziennika; }
    int32_t SzerDziennika() const { return FSzerObrazu - 22; }
    int32_t WysDziennika() const { return FWysObrazu - FGoraDziennika - 52; }
    bool DziennikWidoczny() const { return FDziennikWidoczny; }
    // The scroll box's size and the window's height changed.
    void OknoResize(int32_t SzerPrzewijania, int32_t WysPrzewijania, int32_t WysOkna);
    TRASPWidok* Okno() const { return FOkno.get(); }

    // ---- Configuration ----
    void UstawFolder(const std::string& Folder);
    void PodlaczLSSP(TLSSP* Lista, bool Aktywny);
    void DodajPrzejazd(const std::string& Nazwa, int32_t NrSSP, const std::string& Tytul,
                       const std::string& TekstZakladki, const std::string& TekstPrzegladu, const std::string& Kier1,
                       const std::string& Kier2, int32_t Tory, bool Odwrocony, int32_t OpcjaSRK);
    // A "uzkrasp" line: fields 1 to 7 required, 8 and 9 when present.
    void DodajLinie(const TORVATextFileLineReader& Linia);
    void PodlaczPrzejazd(int32_t k);
    void UstawDate(int32_t Dzien) { DzienDaty = Dzien; }
    void UstawPrzyspieszenie(bool Wl) { Przyspieszenie = Wl; }
    void OdbiorStanu(TLSSP* Sender, int32_t ns, const TSSPStanUZK& Stan);

    // ---- Commands, alarms and step (crossings/panels/uzkrasp_krok.cpp) ----
    enum TMysz { mLewy, mPrawy, mInny };
    void RysunekMouseDown(TMysz Przycisk, int32_t X, int32_t Y);
    void UwagaClick(int32_t Tag);
    void UwagaClose() { UwagaOtwarta = false; }
    void Krok(int32_t dt, double T);
    void PrzelaczTor(int32_t Tor, bool Wl);
    // A lamp flashing: lit in the first half of the blink cycle; in
    // counter-phase: in the second.
    bool Miga() const { return Pulsacja < 500; }
    bool MigaPrzeciwnie() const { return Pulsacja >= 500; }

    // ---- Event log, crossing state and saved state (uzkrasp_stan.cpp) ----
    void DodajWpis(int32_t k, char Rodzaj, const std::string& Tekst);
    void ZmianaStanuSSP(int32_t ns, const TSSPStanUZK& Stan);
    void Resetuj();
    void ZapisStanu(TStream& Strumien);
    // EORVAError "TUZKRASP.OdczytStanu: błąd odczytu stanu" on a failure,
    // the device then left as it was.
    bool OdczytStanu(TStream& Strumien);

    // ---- Painting ----
    // Has the window paint the panel (crossings/panels/draw/rasp_rysunek.h)
    // and show it once it is showing.
    void Rysuj();

private:
    // The record read into the device as it comes.
    bool FOdczytStanu(TStream& Strumien);
    std::unique_ptr<TRASPWidok> FOkno;
    int32_t FSzerObrazu = 945;
    int32_t FWysObrazu = 617;
    int32_t FGoraDziennika = 508;
    int32_t FSzerPrzewijania = 0;
    int32_t FWysPrzewijania = 0;
    int32_t FWysOkna = 720;
    bool FDziennikWidoczny = true;

    void PokazDziennikSlotu();
    void ZacznijAlarm(TRASPPrzejazd& P, bool Kat1, const TSSPStanUZK& Stan);
};
