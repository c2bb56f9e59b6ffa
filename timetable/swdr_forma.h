#pragma once
// TFormSWDR: the dispatcher-support screen "VIVA - SWDR" as a model: the
// records its owner fills (train list, train description, route), its
// settings, the refresh cycle of the list, the sorting and the filters, the
// selection bar ("wstęga") that follows the next train event, the delayed
// requests for the description and the route of the selected train, and the
// contents of its controls. It knows no timetable: it raises its requests
// and the owner (TSWDR, timetable/swdr.h) fills its arrays before the
// request returns.
//
// The window (timetable/ui/swdr_okno.h) implements TFormSWDRWidok, shows the
// fields named after its controls and passes the user's actions to the
// handlers here. Every routine reads Wykaz, Widoczne and Trasa afresh and
// checks indexes against their lengths, whenever it runs.
//
// Times are days from timetable day 0 (a Monday); delays minutes. The step
// counts simulated milliseconds, the description delay real ones.
// User-interface thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/types.h"
#include "timetable/swdr_kolumny.h"
#include "timetable/swdr_uklad.h"
#include "timetable/swdr_wprczas.h"

class TFormSWDR;

// One row of the train list.
struct TFSWDRDaneWykaz {
    bool Kursuje = false;
    bool NieKursuje = false;
    bool RezygnacjaPrzew = false;
    bool OdwolanieZamkn = false;
    std::string Rodz;
    std::string Numer;
    std::string Numer2;
    bool IRJ = false;
    bool IMVP = false;
    bool Przesylki = false;
    bool TN = false;
    bool Rozliczenie = false;
    std::string UwagiEksp;
    std::string UwagiWlasne;
    double PrzPlan = 0.0;
    double OdjPlan = 0.0;
    float OpPrz = 0.0f;
    float OpOdj = 0.0f;
    bool PotwZewn = false;
    bool PotwUrzadz = false;
    bool PotwDysp = false;
    bool StojInna = false;
    bool Stoj = false;
    bool StojProg = false;
    std::string ZPosterunku;
    std::string DoPosterunku;
    std::string NrLinii;
    bool TorL = false;
    std::string PostojZam;
    std::string PostojObl;
    std::string TypPostoju;
    std::string PeronTor;
    std::string StacjaPocz;
    std::string StacjaKonc;
    std::string Przewoznik;
    bool BezPrzyjazdu = false;
    bool BezOdjazdu = false;
    int32_t DzienUr = 0;
};

// The description of the selected train.
struct TFSWDRDaneInfo {
    std::string Numer;
    std::string Numer2;
    std::string Nazwa;
    std::string Rodz;
    std::string Przewoznik;
    std::string TypPoc;
    std::string StacjaPocz;
    std::string StacjaKonc;
    std::string RodzajRJ;
    std::string InfoDod;
    std::string Ladunek;
    std::string UwagiEksp;
    bool Skrajnia = false;
    bool TWR = false;
    bool TN = false;
};

// One point of the selected train's route.
struct TFSWDRDaneTrasa {
    double PrzPlan = 0.0;
    double OdjPlan = 0.0;
    float OpPrz = 0.0f;
    float OpOdj = 0.0f;
    bool PotwZewn = false;
    bool PotwUrzadz = false;
    bool PotwDysp = false;
    bool Stoj = false;
    std::string Stacja;
    std::string PostojZam;
    std::string PostojObl;
    std::string TypPostoju;
    std::string PeronTor;
    bool Gwiazdka = false;
    std::string Rodz;
    std::string NrLinii;
    std::string Gotow;
    std::string CzasWpis;
    std::string Maszynista;
    std::string SeriaPl;
    std::string DlPl;
    std::string BruttoPl;
    std::string SeriaRz;
    std::string DlRz;
    std::string BruttoRz;
    std::string RCzas;
    std::string VMax;
    std::string Km;
    std::string RodzajRJ;
    std::string NrZam;
};

// Each record emptied: texts empty, numbers 0, flags off.
void CzyscDaneWykaz(TFSWDRDaneWykaz& Dane);
void CzyscDaneInfo(TFSWDRDaneInfo& Dane);
void CzyscDaneTrasa(TFSWDRDaneTrasa& Dane);

// The requests of the screen: the list of a station, the description and
// the route of a train (number, day of running), and the delays and stop
// order entered for a train at a station (true when stored).
using TFSWDROnZOdswWykaz = std::function<void(TFormSWDR* Sender, const std::string& post)>;
using TFSWDROnZOdswInfo =
    std::function<void(TFormSWDR* Sender, const std::string& numer, int32_t dzienur, const std::string& post)>;
using TFSWDROnZOdswTrasa = std::function<void(TFormSWDR* Sender, const std::string& numer, int32_t dzienur)>;
using TFSWDROnWprCzas = std::function<bool(TFormSWDR* Sender, const std::string& post, const std::string& numer,
                                           int32_t dzienur, float opprz, float opodj, bool stoj)>;

// What the screen needs of the window showing it.
class TFormSWDRWidok {
public:
    virtual ~TFormSWDRWidok() = default;
    // The window is shown on the screen.
    virtual bool WidoczneNaEkranie() const = 0;
    // The number of list rows shown whole.
    virtual int32_t WierszeWykazuWidoczne() const = 0;
    // The list grid (rows, selection, bar) is to be repainted.
    virtual void OdmalujWykaz() = 0;
    // The route grid is to be repainted.
    virtual void OdmalujTrase() = 0;
    // Controls other than the grids changed.
    virtual void Zmieniono() = 0;
    // Moves the window to (X, Y) unless both are -1, then shows it.
    virtual void PokazOkno(int32_t X, int32_t Y) = 0;
    // Shows the time-entry dialog (TFormSWDR::WprCzas), blocking the
    // screen unless Modalnie is false; closing it calls its OnZamknij.
    virtual void PokazWprCzas(bool Modalnie) = 0;
};

// The confirmation filter and the train filter of the list.
enum class TSWDRFiltrPotw : uint8_t { Wszystkie, Potwierdzone, Niepotwierdzone };
enum class TSWDRFiltrPoc : uint8_t { Wszystkie, UruchKoncz, Uruchamiane, Konczace, Kursujace };

class TFormSWDR {
public:
    static constexpr const char* kTytul = "VIVA - SWDR - System Wspomagania Dyżurnego Ruchu";
    static constexpr TColor kKremowy = 14811135;  // the grids' and edits' background
    static constexpr TColor kBlekit = 0xF0CAA6;   // sky blue

    // Initial state (FormCreate). The real-time clock of the painting's
    // message pump is the given one (milliseconds); empty: a steady clock.
    explicit TFormSWDR(std::function<int64_t()> ZegarRzeczywisty = nullptr);
    TFormSWDR(const TFormSWDR&) = delete;
    TFormSWDR& operator=(const TFormSWDR&) = delete;

    TFSWDROnZOdswWykaz OnZOdswWykaz;
    TFSWDROnZOdswInfo OnZOdswInfo;
    TFSWDROnZOdswTrasa OnZOdswTrasa;
    TFSWDROnWprCzas OnWprCzas;

    // ---- The records ----
    std::vector<TFSWDRDaneWykaz> Wykaz;
    // Row r (from 1) of the list shows Wykaz[Widoczne[r - 1]].
    TOUArrayOfInteger Widoczne;
    TFSWDRDaneInfo Info;
    std::vector<TFSWDRDaneTrasa> Trasa;

    // ---- Settings, written by the owner ----
    int32_t RokWersji = 0;
    int32_t DataBazowa = 0;
    TOUArrayOfString Stacje;  // pairs: name shown, post key
    bool WprowadzanieCzasow = true;
    bool TrasaDostepna = false;
    bool TrasaSkrocona = false;
    bool PoprawaBezPytania = false;
    bool KoloryCiemne = false;
    bool OknoNiemodalne = false;

    // ---- State ----
    double Teraz = 0.0;
    int32_t OdlOdswiez = 1000;
    bool OdswZaleg = false;
    bool OdswWymus = false;
    int32_t OknoStartu = 60000;
    int32_t OdlZapisano = 0;
    int32_t OstWiersz = -1;
    int32_t OdlWybor = 0;
    int32_t WstegaRodzaj = 0;  // 0 none, 1 arrival, 2 departure, 3 passage
    int32_t WstegaRek = -1;
    int32_t OstAutoRek = -1;
    bool WstegaZadanie = false;
    std::string MenuNumer;
    int32_t MenuDzien = -1;
    int64_t OstPompa = 0;
    bool WPompie = false;
    // The time-entry dialog's current time: with the calendar offset when
    // the date is known.
    double TerazWprCzas = 0.0;
    // The time-entry dialog, its close bound to FWprCzas.
    TFormSWDRWprCzas WprCzas;
    // The title item of the confirmation menu.
    std::string pmiZatw = "Pociąg nr: _";

    // ---- Controls ----
    std::string Caption = kTytul;
    // The colour scheme: the grids' background, and the background and text
    // of the station box, the edits and the memos.
    TColor KolorSiatek = kKremowy;
    TColor KolorTlaPol = kKremowy;
    TColor KolorTekstuPol = 0;
    TOUArrayOfString cbStacjaItems;
    int32_t cbStacjaIndex = -1;
    bool cbStacjaVisible = true;
    std::string edtCzasPobr;
    TSWDRFiltrPotw Potwierdzenie = TSWDRFiltrPotw::Wszystkie;
    TSWDRFiltrPoc Pociagi = TSWDRFiltrPoc::Wszystkie;
    bool chkDaty = true;
    std::string edtNumerFiltr;
    std::string edtUwagiWykaz;
    std::string edtUwagiWlWykaz;
    std::string lblInfoDodZ;
    std::string lblInfoDodDo;
    std::string lblInfoDodP;
    std::string pnlZegarSWDR = "00:00:00";
    int32_t sgWykazRowCount = 1;
    int32_t sgWykazRow = 0;  // the selected row; 0 (the header) none
    int32_t sgWykazTopRow = 1;
    std::string lblLPoc = "Ilość pociągów ->";
    bool pnlZapisano = false;
    bool sbDodajGodzEnabled = true;
    int32_t pgcSWDR = 0;  // 0 list, 1 description, 2 route
    bool tabTrasaPocVisible = true;
    std::string edtNumer;
    std::string edtNazwa;
    std::string edtRodzaj;
    std::string edtPrzewoznik;
    std::string edtTyp;
    std::string edtStPocz;
    std::string edtStKonc;
    std::string edtRodzajRJ;
    std::string memInfoDod;
    std::string memLadunek;
    std::string memUwagi;
    bool chkSkrajnia = false;
    bool chkTWR = false;
    bool chkTN = false;
    // The layout of the screen and of its legend window by name, after the
    // version year and the window's size (UstawWersje, FormResize).
    TSWDRUklad Uklad = ProjektEkranuSWDR();
    TSWDRUklad Legenda = ProjektLegendySWDR();
    // The platform's button-face colour ($BBGGRR), written by the window
    // before the settings are applied: dark platforms get light captions.
    TColor KolorPrzyciskuPlatformy = 0xF0F0F0;
    // The grids' columns by version year (built by UstawWersje).
    TSWDRSiatka SiatkaWykazu;
    TSWDRSiatka SiatkaTrasy;
    int32_t sgTrasaRow = 0;  // the route's selected row; 0 none
    std::string lblTrasaOpisPoc = "Pociąg:";
    std::string lblTrasaOpisRel = "relacji:";
    int32_t sgTrasaRowCount = 1;

    void PodlaczWidok(TFormSWDRWidok* Widok) { FWidok = Widok; }
    TFormSWDRWidok* Widok() const { return FWidok; }

    // ---- For the owner ----
    // Applies the settings once: the station box, time entry, the route tab,
    // the dialog's layout, the grids' columns, and the controls, legends and
    // captions of the version year.
    void UstawWersje();
    // The layout for the active page's width W and height H, the client
    // width C of the window, the width P of the page control and the width
    // of a vertical scroll bar.
    void FormResize(int32_t W, int32_t H, int32_t C, int32_t P, int32_t Pasek);
    // The per-step work: clock, refresh cycle, "Zapisano" panel, selection
    // bar, delayed description and route requests.
    void Krok(int32_t dt, int32_t dtr, double teraz);
    // After a saved state was loaded: the list is asked for within Ms
    // (at least 1) even while the window is hidden.
    void WymusOdswiezenie(int32_t Ms);
    // The dark-scheme transform of a colour.
    static TColor KolorCiemny(TColor Kolor);
    // The post key of the chosen station; empty without stations.
    std::string Post() const;

    // ---- The user's actions ----
    // A filter changed: the bar dropped, the list rebuilt and repainted.
    void Odswiez();
    // The number filter's button: clears a filter that is set.
    void sbNumerFiltrClick();
    // Enter in the number filter; "Brak danych." when no row remains.
    void edtNumerFiltrEnter();
    void cbStacjaChange(int32_t Index);
    // The description's check boxes cannot be changed.
    void chkInfoChange();
    void sgWykazSelectCell(int32_t Row);
    void sgWykazMouseDown();
    void pgcSWDRChange(int32_t Page);
    // "Dodaj godziny...": fills the time-entry dialog for the selected
    // train and shows it.
    void sbDodajGodzClick();
    // The dialog closed: a save hands its times to OnWprCzas.
    void FWprCzas();
    // A mouse button released over list row Wiersz: true when the
    // confirmation menu is to pop up (right button, from 2015).
    bool sgWykazMouseUp(bool Prawy, int32_t Wiersz);
    // A confirmation of the menu: 1 passage, 2 arrival, 3 departure, at the
    // current minute.
    void pmiZatwClick(int32_t Tag);

    // ---- Routines ----
    // Sorts the list by its next time, rebuilds Widoczne with the filters,
    // keeps the selected record selected.
    void WypelnijWykaz(bool Odmaluj);
    void PrzewinDo(int32_t Row);
    void PokazUwagi(int32_t Row);
    void PokazOpis();
    void PokazTrase();
    // A time as the list shows it: with "Prezentuj daty" the date "dd-mm"
    // (or the short weekday name) and a blank before "hh:mm".
    std::string TekstCzasuWykazu(double X) const;
    // The date of a time in the route: "dd-mm-rr", or the short weekday name.
    std::string TekstDatyTrasy(double X) const;
    // The record row Row of the list shows; nullptr for the header or a row
    // without one.
    const TFSWDRDaneWykaz* RekordWiersza(int32_t Row) const;
    // Its index in Wykaz; -1 none.
    int32_t IndeksWiersza(int32_t Row) const;

private:
    void Wstega();
    // The controls, legends and captions of the version year.
    void UstawWersjeUklad();
    bool Filtruj(const TFSWDRDaneWykaz& R) const;
    void Zmieniono();

    TFormSWDRWidok* FWidok = nullptr;
    std::function<int64_t()> FZegar;
};

// Two numbers as one: the second loses the beginning it shares with the
// first when both are equally long ("140", "141" give "140/1"); equal
// numbers give the number alone.
std::string NumerPelny(const std::string& A, const std::string& B);
// The day number of a time (its weekday is the number modulo 7); what is no
// number counts as day 0.
int32_t DzienCzasuSWDR(double X);
// The whole minutes between the minute of the actual time (planned P plus D
// minutes) and the minute of the planned one.
std::string TekstOdchylki(double P, float D);
