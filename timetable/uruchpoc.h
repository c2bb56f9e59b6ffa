#pragma once
// TUruchPoc: trains that are not in the timetable. The post's configuration
// lines "przyslij" let the dispatcher ask a neighbouring station to send a
// vehicle (kinds "loke", "loks", "drez", "siec"), optionally with its
// return journey; "uruchom" lines let the dispatcher start an unplanned
// train at this post towards a neighbouring station. The module enters such
// trains into the timetable as extra trains and starts them, hands the sent
// train to the neighbouring station's staff, and can cancel the start of a
// timetable train that begins at this post. It keeps the train numbers it
// gave out (in the saved state) so that it never proposes one twice.
//
// The neighbour lines and their stations are seen through two small
// interfaces (TUPLinie, TUPStacja) holding the operations used here; the
// session binds them to its neighbour lines. The two dialogs "Ustalenie
// rozkładu jazdy" are plain state here (TUPDialogPrzyslij,
// TUPDialogUruchom); timetable/ui/uruchpoc_okna.h shows them. Message
// boxes go through the program's providers (core/messages.h), the input box
// through PodajTekst. Times are days from day 0 with the time of day as the
// fraction. User-interface thread only; the dialogs are not modal.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"

class TMRJ;

// A neighbouring station: its tracks and its departure queue. The
// operations take the neighbour station's own parameters, so that the
// session's adapter only forwards them.
class TUPStacja {
public:
    virtual ~TUPStacja() = default;
    // The track of that name; -1 none.
    virtual int32_t IndeksToru(const std::string& Nazwa) const = 0;
    // Puts a train into the departure queue towards this post: it leaves
    // after Minuty minutes over one of the listed tracks ("," between);
    // DlaZMK: it runs onto a closed track.
    virtual void DodajPociag(const std::string& Tory, bool DoKm, bool DlaZMK, const std::string& Numer,
                             int32_t Minuty, int32_t Prior, int32_t VWyj, const std::string& Zestaw,
                             const std::string& NumerW4, const std::string& Tekst10, const std::string& Tekst11,
                             const std::string& Cel, const std::string& Opis) = 0;
};

// The neighbour lines: the neighbouring stations by index.
class TUPLinie {
public:
    virtual ~TUPLinie() = default;
    // The station whose name or second name matches (Polish letters and
    // case ignored); -1 none.
    virtual int32_t IndeksPostR(const std::string& Nazwa) const = 0;
    virtual std::string NazwaPostR(int32_t n) const = 0;
    // None for n out of range.
    virtual TUPStacja* PostR(int32_t n) const = 0;
    // The station's line tracks for a departure, "," between (ManOnly:
    // only those open to shunting runs).
    virtual std::string ListaTorowPostR(int32_t n, bool PreferUS, bool ManOnly) const = 0;
};

// One "przyslij" request.
struct TUPPrzyslij {
    std::string Rodzaj;      // "loke", "loks", "drez" or "siec"
    std::string Kierunek;    // the neighbouring station as written
    float CzasJazdy = 5.0f;  // minutes from that station to this post
    std::string StacjaP;     // starting station of the train
    float CzasMin = 15.0f;   // the earliest arrival possible, minutes from now
    std::string Kategoria;   // "man." is a shunting run
    std::string Przewoznik;
    std::string WzorNumeru;
    std::string Sklad;       // the consist handed over with the train
    int32_t NrPostR = -1;
    std::string NazwaKier;   // the station's name from the neighbour lines
};

// One startable train: an "uruchom" line (Rodzaj empty) or the return part
// of a "przyslij" line.
struct TUPUruchom {
    std::string Rodzaj;
    std::string Kierunek;
    float CzasJazdy = 5.0f;
    std::string Kategoria;
    std::string Przewoznik;
    std::string WzorNumeru;
    int32_t NrPostR = -1;
    std::string NazwaKier;
};

// A drop-down list: its items and the chosen one (-1 none).
struct TUPLista {
    TOUArrayOfString Pozycje;
    int32_t Indeks = -1;
    std::string Tekst() const;
};

// The "przyslij" dialog.
struct TUPDialogPrzyslij {
    bool Widoczny = false;
    TUPLista KierPrzyj;  // "z kier.:"
    TUPLista KatPrzyj;
    std::string NumerPrzyj;
    std::string GodzPrzyj;
    bool ZamkTor = false;  // "jazda na zamknięty tor nr:"
    std::string NrToru;
    bool Powrot = false;
    TUPLista KierPowr;  // "w kier.:"
    TUPLista KatPowr;
    std::string NumerPowr;
    std::string GodzPowr;
};

// The "uruchom" dialog.
struct TUPDialogUruchom {
    bool Widoczny = false;
    TUPLista Kier;
    TUPLista Kat;
    std::string Numer;
    std::string Godz;
    TOUArrayOfString Przewoznicy;  // the carrier box's list; it also takes typed text
    std::string Przewoznik;
    std::string StacjaKonc;
};

// A dialog on screen: shown, hidden, or its model changed.
class TUPOkno {
public:
    virtual ~TUPOkno() = default;
    virtual void Pokaz() = 0;
    virtual void Ukryj() = 0;
    virtual void Zmieniono() = 0;
};

class TUruchPoc {
public:
    TUruchPoc() = default;
    TUruchPoc(const TUruchPoc&) = delete;
    TUruchPoc& operator=(const TUruchPoc&) = delete;

    std::string NazwaRJ;          // this post's name in the timetable
    std::string NazwaPosterunku;  // this post's name as a station
    TMRJ* Rozklad = nullptr;      // none: no timetable trains, number checks leave it out
    TUPLinie* Linie = nullptr;    // none: lines are ignored and the dialogs do nothing
    std::vector<TUPPrzyslij> Przyslij;
    std::vector<TUPUruchom> Uruchom;
    std::string RodzajPokaz;  // the vehicle kind of the "przyslij" dialog
    double Czas = 0.0;
    TOUArrayOfString Numery;  // every number given out during the session

    TUPDialogPrzyslij DlgPrzyslij;
    TUPDialogUruchom DlgUruchom;
    // The dialogs on screen, set by the windows' binding; none: the state is
    // kept without them.
    std::unique_ptr<TUPOkno> OknoPrzyslij;
    std::unique_ptr<TUPOkno> OknoUruchom;
    // The input box: the text typed, or the empty text when cancelled. None:
    // every question is cancelled.
    std::function<std::string(const std::string& Caption, const std::string& Prompt)> PodajTekst;

    void Polacz(const std::string& NazwaRJ_, const std::string& NazwaPosterunku_, TUPLinie* Linie_,
                TMRJ* Rozklad_);
    // One post-configuration line; any other line, a line of a wrong field
    // count or naming no known neighbouring station is ignored.
    void WczytajWpis(const std::string& Linia);
    void UstawCzas(int32_t Dt, int32_t Dtr, double Czas_);

    // ---- The "przyslij" dialog ----

    // Opens it for a vehicle kind that has both a request and a return part.
    void Pokaz(const std::string& Rodzaj);
    void WybierzKierPrzyj(int32_t i);
    void WybierzKatPrzyj(int32_t i);
    void WybierzKierPowr(int32_t i);
    void WybierzKatPowr(int32_t i);
    // Any change of the return number or time ticks "Powrót".
    void UstawNumerPowr(const std::string& Tekst);
    void UstawGodzPowr(const std::string& Tekst);
    void OKPrzyslij();
    void AnulujPrzyslij();

    // ---- The "uruchom" dialog ----

    void PokazUruchomienie();
    void WybierzKier(int32_t i);
    void WybierzKat(int32_t i);
    void OKUruchom();
    void AnulujUruchom();

    // Asks for a train number and cancels that train's start at this post.
    void OdwolajUruchomienie();

    // ---- Numbers ----

    // The number proposed from a pattern: its prefix before the first
    // digit, all its digits as one number (335001 when none, or when more
    // than 18), the non-digits after the first digit; raised by 2 while
    // given out, then while in the timetable.
    std::string FNowyNumer(const std::string& Wzor) const;
    // At least one digit, nothing but ASCII letters and digits.
    static bool FNumerPoprawny(const std::string& Numer);
    bool FNumerZajety(const std::string& Numer) const;

    // ---- Saved state ----

    void ZapisStanu(TStream& Strumien) const;
    // Numery, from states of the format date 2024-08-10 on (DataFormatu the
    // state's format date as a day number, -1 the current format); an older
    // state empties it and reads nothing. A stream failure raises EORVAError
    // "TUruchPoc.OdczytStanu: błąd odczytu stanu" and changes nothing.
    void OdczytStanu(TStream& Strumien, int32_t DataFormatu);

private:
    void FZmienionoPrzyslij();
    void FZmienionoUruchom();
    // The train entered, its attributes, its points, started on day Dzien.
    int32_t FDodajTrase(const std::string& Numer, const std::string& Kategoria, const std::string& StacjaP,
                        const std::string& StacjaK, const std::string& Przewoznik);
};
