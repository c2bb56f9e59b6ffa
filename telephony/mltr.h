#pragma once
// TMLTR, the model of the dispatcher's spoken communications: the telephone
// conversations on the lines of the post's telephone exchange (and, in its
// radio half, the train-radio conversations). It binds exactly one exchange
// and mirrors its lines in a line table; it keeps which line the handset is
// connected to, whether a conversation runs, and per line a queue of what
// the far end will say, released one by one with talking delays. Every
// spoken line goes into the telephone log of the communications window
// (TFormLTR, telephony/formltr.h), which the model owns; the dispatcher's
// presses of the 20 telephone items become OnLPNadTel towards the
// neighbour lines, which answer through RozpocznijRozmowe, DodajWypowiedz
// and Wypowiedz. It also keeps the window's train-number list fresh, fills
// the time field, runs the train-description dialog, counts conversations
// and talk time, and writes and reads its whole state.
//
// Lines are named by the exchange's line name; an unknown name, an index
// out of range or a missing exchange, field model or timetable makes an
// operation do nothing. Times: simulated milliseconds, the simulated time a
// date-time in days (whole days from the session's day 0, a Monday); the
// refresh of the number lists runs on real milliseconds. Random draws go
// through Losuj. User-interface thread only.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/timeouts.h"
#include "core/types.h"
#include "telephony/formltr.h"

class ITel;
class TANPRozklad;
class TMRoz;
class TRTEL;
class TCentralkaITel;
class TCentralkaKTE;
class TCentralkaLacza;
class TCentralkaSLK;
class TMLTR;
class TSRK;

// An utterance waiting on a line.
struct TMLTRWypowiedz {
    std::string Kto;
    std::string Tresc;
    // A train number, optionally "@" and a description, for the fields.
    std::string NumerOpis;
    std::string Powtorzenie;
    // The utterance may ring the dispatcher (a call of the far end).
    bool Wywolanie = false;
    // Said only if its speaker has not spoken yet (an introduction).
    bool Jednorazowa = false;
    std::string DoPost;
};

// One line of the bound exchange.
struct TMLTRLacze {
    // The neighbouring post assigned, else the exchange's description.
    std::string Nazwa;
    bool ObslugaLP = false;
    bool ZwolnTempoZgl = false;
    int32_t OdliczPonowWyw = 0;
    int32_t OdliczWypowiedz = 0;
    bool OpoznijNast = false;
    bool ZadaniePolZgl = false;
    std::vector<TMLTRWypowiedz> Kolejka;
};

// A line setting made before the exchange's lines exist.
struct TMLTRPrzypisanieLacza {
    std::string NazwaLacza;
    std::string Post;
    bool ObslugaLP = false;
};

// The result of StanLacza.
struct TMLTRStanLacza {
    bool Polaczona = false;
    bool Rozmowa = false;
    bool KolejkaPusta = true;
    bool operator==(const TMLTRStanLacza&) const = default;
};

// A radio-coverage entry: an approach point before a signal from which
// drivers call the dispatcher while the signal keeps them out.
struct TMLTRZasieg {
    // The driver makes a radio check at this point.
    bool Proba = false;
    // A zew-3 call from this point sounds twice.
    bool DwaZew = false;
    // Names the entry in the drivers' phrases ("od Olszanki").
    std::string OpisWjazdu;
    // The station model's approach point, light signal and semaphore; -1
    // none.
    int32_t NrPunktu = -1;
    int32_t NrSygnSw = -1;
    int32_t NrSygnKs = -1;
    // Time until the driver asks for the entry again (countdown, ms).
    int32_t OdliczPonow = 0;
    // The number of the train that approached last.
    std::string Pociag;
};

// The train-description dialog "Wprowadź opis": an edit, the list of
// earlier descriptions and the buttons "Usuń", "OK", "Anuluj".
struct TDialogOpisuLTR {
    std::string Edycja;
    TOUArrayOfString Lista;
    int32_t Wybrany = -1;
    // Closed with "OK" (or Enter in the edit).
    bool OK = false;
    // "Usuń": the selected entry goes.
    void Usun();
    // A click on entry i: it is selected and copied into the edit.
    void Klik(int32_t i);
};

// Shows the dialog modally; the platform's, empty: the dialog is cancelled.
using TPokazDialogOpisu = std::function<void(TDialogOpisuLTR& Dialog)>;
TPokazDialogOpisu& LTRDialogOpisu();

// The questions the radio half asks the dispatcher, modally; the
// platform's. Without them every question is cancelled.
struct TPytaniaLTR {
    // One text: Wynik the entered text, or Anuluj when cancelled.
    std::function<void(const std::string& Podpis, const std::string& Pytanie, const std::string& Domyslny,
                       std::string& Wynik, const std::string& Anuluj)>
        Tekst;
    // Two texts; false (both empty) when not confirmed.
    std::function<bool(const std::string& Podpis, const std::string& Pytanie1, const std::string& Pytanie2,
                       std::string& Wynik1, std::string& Wynik2)>
        DwaTeksty;
    // The save dialogue in the current folder with the filter "opis|wzór|...":
    // the chosen path (empty when cancelled) and the filter's index from 0.
    std::function<std::string(const std::string& Filtr, int32_t& Indeks)> PlikZapisu;
};
TPytaniaLTR& LTRPytania();

using TMLTRZdarzenie = std::function<void(TMLTR* Sender)>;
using TMLTROnNadTel =
    std::function<void(TMLTR* Sender, const std::string& lacze, int32_t tel, const std::string& numer,
                       const std::string& opis, const std::string& godz, const std::string& powod,
                       const std::string& tor)>;
using TMLTROnNadTelPost =
    std::function<void(TMLTR* Sender, const std::string& doPost, const std::string& trescPowt)>;
using TMLTROnWywPost = std::function<void(TMLTR* Sender, const std::string& lacze, bool wyw)>;
using TMLTROnOpisSkr = std::function<std::string(TMLTR* Sender, const std::string& opis, bool skr)>;
using TMLTROnPowtTelDodaj = std::function<void(TMLTR* Sender, const std::string& tresc)>;
using TMLTROnStatRozmow = std::function<void(TMLTR* Sender, int32_t liczba, int32_t czas)>;
using TMLTROnZadaniePol = std::function<void(TMLTR* Sender, const std::string& opisLacza)>;

class TMLTR {
public:
    // Unbound, with its window and the train-description dialog's list.
    TMLTR();
    ~TMLTR();
    TMLTR(const TMLTR&) = delete;
    TMLTR& operator=(const TMLTR&) = delete;

    // ---- Set-up ----
    void Ustaw(const std::string& nazwaPost, const std::string& nazwaPostD, const std::string& nazwaWlasna,
               const std::string& nazwaUz, bool manZaW5, int32_t dzien);
    void UstawNazweUz(const std::string& nazwa);
    // The date of day 0 (-1: none); radio item 107 follows its year.
    void UstawDate(int32_t dzien);
    // Each one that is given.
    void UstawObiekty(TSRK* srk, TANPRozklad* mrj);
    // The train radio: once, with the sets and the written orders given and
    // the station model set. The window shows its radio group with the sets'
    // window, the station model's thirteen radio events come here (replacing
    // their handlers), and the radio sound "rtel" of set 0's model is loaded
    // from "rtel.ors" in Folder.
    void PodlaczRadio(TRTEL* rtel, TMRoz* mroz, const std::string& Folder);
    bool RadioPodlaczone() const { return FRTEL != nullptr; }
    // The first exchange bound wins; a later one is ignored. The model takes
    // the exchange's two events; the exchange fires none once the model is
    // gone.
    void PodlaczSLK(TCentralkaSLK& Centralka);
    void PodlaczKTE(TCentralkaKTE& Centralka);
    // The telephone module: its line ids must run 0 .. count - 1, else
    // EORVAError "TMLTR.FInitLacza: Nieprawidłowe numery ID obiektów łączy";
    // a module without a form raises the window's docking error.
    void PodlaczITel(ITel& Tel);

    // ---- For the neighbour lines ----
    void UstawPostLacza(const std::string& lacze, const std::string& post);
    void OznaczLaczeLP(const std::string& lacze);
    std::string NazwaLacza(int32_t i) const;
    int32_t NrLacza(const std::string& lacze) const;
    // Line i rings the dispatcher.
    void Wywolaj(int32_t i);
    TMLTRStanLacza StanLacza(const std::string& lacze) const;
    bool MowilWRozmowie(const std::string& kto) const;
    void RozpocznijRozmowe(const std::string& lacze);
    // The dispatcher's own sentence, while a conversation runs.
    void DodajWypowiedz(const std::string& tresc);
    // The far end says something on the line.
    void Wypowiedz(const std::string& lacze, const std::string& kto, const std::string& tresc,
                   const std::string& numerOpis, const std::string& powtorzenie, bool wywolanie, bool jednorazowa,
                   const std::string& doPost);
    void OpoznijOdpowiedz(const std::string& lacze);
    void DodajOpisUzywany(const std::string& opis);
    // OnLPOpisSkr's answer; opis when it is unassigned.
    std::string OpisSkr(const std::string& opis, bool skr);

    // ---- Session ----
    void Krok(int32_t dt, int32_t dtr, double czas);
    void ZapisStanu(TStream& Strumien) const;
    // Reads into copies and takes them over whole; any failure raises
    // EORVAError "TMLTR.OdczytStanu: błąd odczytu stanu" and changes
    // nothing. True on success.
    bool OdczytStanu(TStream& Strumien);
    // Keeps the last n conversations of the telephone log; n <= 0 clears it.
    void ObetnijLogTel(int32_t n);
    void DodajLinie(const std::string& kto, const std::string& tresc);

    // ---- The radio half ----
    // A coverage line of the post file: an approach point zasieg metres
    // before the light signal or semaphore sygnal. Nothing without the
    // station model; a name that is neither signal gives an entry that never
    // calls.
    void DodajZasiegRT(const std::string& sygnal, bool dwa, const std::string& opis, int32_t zasieg, bool proba);
    // The red line "ALARM" of a radio alarm.
    void RadioAlarm();
    // Keeps the last n blocks of the radio log; n <= 0 clears it.
    void ObetnijLogRT(int32_t n);
    // Both logs into a text file the dispatcher chooses.
    void ZapiszRozmowy();
    // One radio line: speaker and text (an empty speaker only with "ALARM").
    // Powiadom: the simulation slows down and, with the window hidden, an
    // information box "Radiotelefon" shows the line.
    void DodajLinieRT(const std::string& kto, const std::string& tresc, bool powiadom);
    // A driver's line; with ustawNumer the radio number field takes the
    // speaker unless the dispatcher is in it.
    void WypowiedzRT(const std::string& kto, const std::string& tresc, bool ustawNumer);
    // The dispatcher has addressed an active train: it calls from no
    // coverage point for 10 minutes.
    void OznaczAdresataRT(const std::string& numer);
    // A driver's call from coverage entry i: a radio check (proba), a zew-3
    // call (zew), a repeated request (ponow) or a first request.
    void ZglosZasiegRT(int32_t i, bool zew, bool proba, bool ponow);
    // The entry's signal lets the train in; false for a bad i.
    bool SygnalZasieguOtwarty(int32_t i) const;
    const std::vector<TMLTRZasieg>& ZasiegiRT() const { return FRTZasiegi; }
    const TOUTimeoutItemList& RTOstatniePoc() const { return FRTOstatniePoc; }

    // ---- Handlers of the exchange and the window ----
    void sCentrWywolanie(int32_t n, bool wyw);
    void sCentrPolaczenie(int32_t n, bool pol);
    void sPrzyciskTel(int32_t tel);
    // A radio item, 102 to 118.
    void sPrzyciskRT(int32_t BTag);

    // ---- The station model's radio events and approach points ----
    void sSRKZglosRadio(int32_t n);
    void sSRKPotwRadio(int32_t n);
    void sSRKMoznaDyktowac(int32_t n);
    void sSRKMoznaPodawacSz(int32_t n);
    void sSRKPowtorzRadio(int32_t n, const std::string& tresc);
    void sSRKKoniecSieci(int32_t n);
    void sSRKZglosWykol(int32_t n);
    void sSRKZglosRadioStop(int32_t n);
    void sSRKZglosPloz(int32_t n);
    void sSRKCiemny(int32_t n, const std::string& sem);
    void sSRKWygasl(int32_t n, const std::string& sem);
    void sSRKGotow(int32_t n);
    void sSRKDefekt(int32_t n, bool sprawnypoj);
    void sSRKPunktZbl(int32_t n, int32_t tn, bool zbl, bool oddal, bool ponow, bool zatrz, float d);

    // The shape test of a train number (Tor false) or a track.
    static bool WzorzecPoprawny(const std::string& s, bool Tor);
    // Without blanks and tabs at both ends.
    static std::string Przytnij(const std::string& s);

    TFormLTR& Okno() { return *FOkno; }
    const TFormLTR& Okno() const { return *FOkno; }
    const std::vector<TMLTRLacze>& Lacza() const { return FLacza; }
    const TDialogOpisuLTR& DialogOpisu() const { return FDialog; }
    int32_t Lacze() const { return FLacze; }
    bool Polaczony() const { return FPolaczony; }
    bool Rozmowa() const { return FRozmowa; }
    int32_t LiczbaRozmow() const { return FLiczbaRozmow; }
    int32_t CzasRozmow() const { return FCzasRozmow; }
    bool Koniec() const { return FKoniec; }
    const TOUTimeoutItemList& OstatnieNumery() const { return FOstatnieNumery; }
    bool Powiazany() const { return FCentralka != nullptr; }

    // Options (the user settings copy six of them in).
    bool UUzupGodz = true;
    bool UWylKoniec = false;
    bool UNiePowtTel = false;
    bool UPotwTresc = true;
    bool UGodzDPoz = false;
    bool UTelOpozn = false;
    bool UDzwRadio = true;

    TMLTRZdarzenie OnZwolnTempo;
    TMLTROnNadTel OnLPNadTel;
    TMLTROnNadTelPost OnLPNadTelPost;
    TMLTROnWywPost OnLPWywPost;
    TMLTROnOpisSkr OnLPOpisSkr;
    TMLTROnPowtTelDodaj OnLPPowtTelDodaj;
    TMLTRZdarzenie OnLPPowtTelKasuj;
    TMLTROnStatRozmow OnStatRozmow;
    TMLTROnZadaniePol OnZadaniePol;

    // The generator of Random(N): 0 .. N - 1.
    std::function<int32_t(int32_t N)> Losuj;

private:
    // The line that the exchange numbers i exists in the table.
    bool Poprawne(int32_t i) const { return i >= 0 && static_cast<std::size_t>(i) < FLacza.size(); }
    bool Polaczona(int32_t i) const { return FLacze == i && FPolaczony; }
    void FInitLacza();
    void Podlacz(TCentralkaLacza& Centralka);
    void Zwolnij();
    void StatRozmow();
    std::string Godzina() const;
    // Shows utterance e of line i now.
    void Pokaz(const TMLTRWypowiedz& e);
    void UzupelnijPola(const std::string& numerOpis);
    bool NumerPocWPoscie(const std::string& numer, std::string& wynik) const;
    void OdswiezNumeryTel();
    void OdswiezNumeryRT();
    void WyborOpisu();
    void WpiszOpis(const std::string& Krotki);
    void UstawPierwszyPrzycisk();
    int32_t Los(int32_t N) const;
    // One of the texts, drawn with equal chance.
    std::string Wybor(std::initializer_list<const char*> Teksty) const;
    bool OknoWidoczne() const;
    bool StaryRok() const;
    // The written order of an item: announced on the first press, issued
    // and delivered on a second press within 5 minutes.
    void RozkazRT(int32_t BTag, const std::string& T, int32_t n);
    void KrokRadia(int32_t dt);

    double FCzas = 0.0;
    int32_t FData = -1;
    TCentralkaLacza* FCentralka = nullptr;
    TCentralkaSLK* FCentralkaSLK = nullptr;
    std::unique_ptr<TCentralkaITel> FITel;
    TRTEL* FRTEL = nullptr;
    TSRK* FSRK = nullptr;
    TANPRozklad* FMRJ = nullptr;
    TMRoz* FMRoz = nullptr;
    std::string FNazwaPost;
    std::string FNazwaPostD;
    std::string FNazwaWlasna;
    std::string FNazwaUz;
    bool FManZaW5 = true;
    float FPozX = 0.0f;
    float FPozY = 0.0f;
    bool FNumerReczny = false;
    bool FGodzReczna = false;
    int32_t FOdliczNumer = 0;
    int32_t FOdliczOdswiez = 1000;
    int32_t FOstatniaMinuta = -1;
    int32_t FLiczbaRozmow = 0;
    int32_t FCzasRozmow = 0;
    bool FOpisOK = false;
    bool FWypowiedzPrzyjeta = false;
    int32_t FLacze = -1;
    bool FPolaczony = false;
    bool FRozmowa = false;
    uint8_t FLiczbaSygnalow = 0;
    std::string FOstatniaLinia;
    TOUArrayOfString FRozmowcy;
    bool FKoniec = false;
    std::vector<TMLTRLacze> FLacza;
    std::vector<TMLTRPrzypisanieLacza> FPrzypisania;
    TOUTimeoutItemList FOstatnieNumery;
    TDialogOpisuLTR FDialog;
    // The radio half.
    int32_t FOdliczRTSeparator = 0;
    int32_t FOdliczRTNumer = 0;
    TOUTimeoutItemList FRTOstatniePoc;
    TOUTimeoutItemList FRTRozkazO;
    TOUTimeoutItemList FRTRozkazS;
    TOUTimeoutItemList FRTRozkazN;
    std::vector<TMLTRZasieg> FRTZasiegi;
    int32_t FOdliczRTSygnal1 = 0;
    int32_t FOdliczRTSygnal2 = 0;
    int32_t FOdliczRTSygnal3 = 0;
    int32_t FOdliczRTSygnal4 = 0;
    std::unique_ptr<TFormLTR> FOkno;
};
