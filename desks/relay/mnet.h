#pragma once
// TMNET, the relay push-button desk of a post whose interlocking is the
// dependency table TMZT (".mzt"). It owns the table, the field interface
// TIntfUZ and the fuse and control board, binds the desk's buttons, lamps,
// slots and counters to them by naming conventions, turns button events into
// table, field and line-block commands and the table's and the field's
// events into desk indications.
//
// Order of use: construction, SetUprPrzShift / SetUprPrzCtrl, WczytajPost,
// Podlacz once with the station model and the line-block manager (both must
// outlive the desk), then Krok every simulation step. User-interface thread
// only (the simulation runs there).
//
// Names: the desk's element names never carry the post prefix of a table
// element ("post" attribute or table property, followed by "_"); the field
// objects are named prefix + name with the table name as second name.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "desks/relay/baza_pulpitu.h"
#include "desks/relay/linie_pulpitu.h"
#include "desks/relay/tablica_nastawcza.h"
#include "field/intfuz.h"
#include "interlocking/mzt.h"

class TSRK;
class TLBL;

class TMNET : public TMNBazP {
public:
    // The owned objects with their handlers bound; StartBezKn of the table
    // set; the crossing bell held back for 2000 ms of real time.
    TMNET();
    ~TMNET() override;

    // Loads the post of path Sciezka (folder and name without extension):
    // the desk picture, the add-on picture, the ".spp" layout and the ".mzt"
    // table, from the station archive Sciezka + ".ors" or, where loose files
    // are allowed, from loose files. Raises EORVAError "TMNET.WczytajPost:
    // Brak wymaganych plików posterunku" before changing anything when the
    // files are missing; the readers' errors pass through.
    void WczytajPost(const std::string& Sciezka);
    // Attaches the field interface to the station model and the line-block
    // manager and registers the table's objects, the repeaters, the line
    // blocks and the board items.
    void Podlacz(TSRK* SRK, TLBL* LBL);
    // Hands every section's present state to the desk as the field's report
    // would: the station model reports a section only when it changes, so a
    // fresh session calls this once after Podlacz.
    void OdswiezOdcinki();

    TMZT& GetMZT() { return *FMZT; }
    TIntfUZ& GetIntfUZ() { return *FIntf; }
    TTablNast& TablNast() { return *FTablNast; }

    // The base's step, the table's and the interface's steps, the console
    // command "MNET" and the forced buttons, sounds and summary elements,
    // the crossing pre-warnings, the points alarm countdowns.
    void Krok(int32_t dtSim, int32_t dtReal, double Czas) override;
    void ZapisStanu(TStream& Strumien);
    // False when a part does not fit the loaded post; raises EORVAError
    // "TMNET.OdczytStanu: niezgodny plik posterunku" for another post and
    // "TMNET.OdczytStanu: błąd odczytu stanu" for a broken record. On any
    // refusal the desk is left as it was.
    bool OdczytStanu(TStream& Strumien);
    // The fault menu: sets (on) or clears the alarm of the points or
    // derailer object of that name (prefixed name); clearing is refused
    // while the switch is occupied without an end position.
    void UsterkaZwr(const std::string& Nazwa, bool on);

    // ---- Recomputations and points operations (also used by the tests) ----
    void ObliczSygnaly();
    void ObliczDzwonek();
    void UzbrojAlarmZW(int32_t n);
    bool ZwrBezKontroli(int32_t n) const;
    void PrzestawZwr(int32_t n, bool plus, bool override, bool drive, bool minus);
    void PrzestawPare(int32_t a, int32_t b, bool plus);
    bool ZwrWiodaca(int32_t a, int32_t b, bool plus) const;
    bool OtwPlus(int32_t n) const;
    // The prefix of table element attributes: "post" + "_", else the
    // table's property "post" + "_", else nothing.
    std::string PrefiksPost(const std::string& PostElementu) const;

    // ---- State shown to the tests ----
    bool DzwJest() const { return FDzwJest; }
    bool DzwAlarm() const { return FDzwAlarm; }
    bool DzwBL() const { return FDzwBL; }
    int32_t CzasPrzej(int32_t c) const;
    int32_t CzasZW(int32_t n) const;
    bool AlarmZW(int32_t n) const;
    using TStanBL = TAlarmyBloku;
    const std::vector<TStanBL>& StanBL() const { return FStanBL; }

private:
    // The record's values after the post's name, taken as they are read.
    bool FCzytajStan(TStream& Strumien);
    // ---- Loading and linking (mnet.cpp) ----
    void ZbierzLiczniki();
    void DodajPowtarzacze(TSRK* SRK);
    void DodajObiekty();
    void DodajBlokady(TSRK* SRK, TLBL* LBL);
    void WypelnijTablice();
    std::string PrefiksZW(int32_t n) const;
    std::string PrefiksSygn(int32_t n) const;
    std::string PrefiksIt(int32_t n) const;
    std::string PrefiksBLin(int32_t n) const;
    std::string PrefiksPrzej(int32_t n) const;

    // ---- Buttons (mnet_przyciski.cpp) ----
    void PulpitWcisn(int32_t n);
    void PulpitWcisnS(int32_t n);
    void PulpitWyc(int32_t n);
    void PulpitWycS(int32_t n);
    void PulpitZwoln(int32_t n);
    // The line block (kind 0 press, 1 pull, 2 release) or crossing keys;
    // true when a block or a crossing took the button.
    bool KlawiszBlokady(const std::string& Nazwa, TRuchPrzycisku Ruch);
    bool KlawiszPrzejazdu(const std::string& Nazwa, TRuchPrzycisku Ruch);
    void RzucZwr(int32_t x, bool plus);
    int32_t CzasOstrzezenia(int32_t c) const;
    bool PrzWcisn(const std::string& Nazwa) const;
    bool PrzWyc(const std::string& Nazwa) const;
    void TablUstawBN(int32_t n, bool wl);
    void TablUstawNN(int32_t n, bool wl);
    bool UZSpr(int32_t nz, int32_t ns, const std::string& Klawisz, bool Wyciagniety);

    // ---- Indications (mnet_wskaz.cpp) ----
    void MZTZmianaZW(int32_t n, const TMZTStanZW& stan);
    void MZTZmianaIt(int32_t n, bool zaj, bool utw, bool utwdo, bool iz);
    void MZTSterSygn(int32_t n, int32_t v1, int32_t v2, bool w19, bool w20, bool w24);
    void MZTZmianaPrzeb(int32_t n, bool zmk, bool utw);
    void MZTZmianaNO(int32_t n, bool w);
    void MZTZmianaPrzej(int32_t n, const TMZTStanPrzej& stan);
    void UZKnZw(int32_t nz, bool pl, bool mi, bool Wykolejnica);
    void UZKnSygnSw(int32_t nz, const TSRKStanSygSw& syg);
    void UZZmianaIt(int32_t nz, bool wolny);
    void UZZmianaPN(int32_t nz, int32_t i);
    void UZZmianaNN(int32_t nz, bool nn);
    void UZPrzejKnRg(int32_t n, bool zmkl, bool zmkp, bool otwl, bool otwp);
    void UZPrzejKnSD(int32_t n, bool ok, bool os);
    // Line blocks.
    void UZBLCZmianaPulp(int32_t nz, const TBLCSStanPulp& r);
    void UZEapZmianaPulp(int32_t nz, const TEapSStanPulp& r);
    void UZEacZmianaPulp(int32_t nz, const TEacSStanPulp& r);
    void UZZmObwS(int32_t nz, int32_t ns);
    void UZTxPods(int32_t nz, uint16_t s);
    void MZTZmianaBLin(int32_t n);
    void UstawStanBL(int32_t nz, const TStanBL& Nowy);
    int32_t KoniecBL(int32_t nz) const;

    std::unique_ptr<TMZT> FMZT;
    std::unique_ptr<TIntfUZ> FIntf;
    std::unique_ptr<TTablNast> FTablNast;
    int32_t FBezModelu = 0;
    bool FPods = false;
    std::vector<TStanBL> FStanBL;
    std::vector<bool> FAlarmZW;
    bool FDzwBL = false;
    bool FDzwAlarm = false;
    bool FLnKrWe = false;
    bool FDzwBPWym = false;
    bool FPrzetwWym = false;
    bool FDzwJest = false;
    bool FLnKrJest = false;
    bool FDzwBPJest = false;
    bool FPrzetwJest = false;
    int32_t FKnPrzetw = -1;
    int32_t FPrzDzkr = -1;
    int32_t FLnKr = -1;
    int32_t FOdlDzwPrzej = 0;
    TOUArrayOfInteger FLPit1;
    TOUArrayOfInteger FCzasZW;
    TOUArrayOfInteger FCzasPrzej;
};
