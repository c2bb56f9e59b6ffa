#pragma once
// The dispatcher's event recorder and the duty statistics of one session
// (TRejStat): a running list of recorder lines, each stamped with the
// simulated time of day, and the statistics of the duty period - how often
// and how long each level crossing of the post was closed, counts of device
// operations, faults, seals and counter changes by key, the telephone calls
// and the train delays and stops. The main window creates it at session
// start, steps it every simulation step, feeds it lines and counts from its
// listeners and keeps its record in the saved state; the window
// "Rejestrator i statystyki" (shell/ui) shows it.
//
// Times are simulated days; "now" is the simulated time of the last step.
// The crossing catalogue is built from the names of the model's road
// signals and barriers; its elements are indexes into the station model.
// User-interface thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"

class TSRK;
class TMRJ;

// One level crossing of the catalogue.
struct TRSPrzej {
    std::string Nazwa;            // "km 27.059"
    TOUArrayOfInteger SygnDr;     // road signals of the station model
    TOUArrayOfInteger Rg;         // barriers of the station model
    bool Zamkniety = false;
    int32_t Zamkniecia = 0;       // closures counted
    int32_t Suma = 0;             // seconds, all closures
    int32_t Najkrotsze = 0;       // seconds; 0 = none yet
    int32_t Najdluzsze = 0;       // seconds
    double ZamknietyOd = 0.0;     // simulated time of the last closing
};

struct TRSZdarz {
    int32_t Klucz = 0;
    int32_t Liczba = 0;
};

// Delays of one kind (brought in, caused, made up), passenger and freight.
struct TRSOpoznienia {
    int32_t LiczbaPas = 0;
    int32_t LiczbaTow = 0;
    int32_t SumaPas = 0;  // minutes
    int32_t SumaTow = 0;
    int32_t MaxPas = 0;
    int32_t MaxTow = 0;
};

// What the recorder remembers of one train's delay at the post.
struct TRSPmOpoznPoc {
    int32_t Nr = 0;        // run-time train number
    int32_t OpoznWej = 0;  // minutes, when entering the post
    bool Wjechal = false;
    bool Wyjechal = false;
};

// A station or entry area of the layout: a rectangle in layout coordinates.
struct TRSObszar {
    std::string Nazwa;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The crossing a road signal's or barrier's name belongs to ("km27059_S2"
// and "x_km27059_R1" give "km 27.059"); empty when the name follows no
// kilometre pattern (also for a kilometre part shorter than three digits,
// which has no place for the point).
std::string NazwaPrzejazdu(const std::string& NazwaElementu);
// A station or entry area from a layout attribute ("obszstc.ABC12" with
// "10,5,2,20" gives "ABC" over x 2..10, y 5..20); a value without exactly
// four parts gives a zero rectangle.
TRSObszar ObszarZAtrybutu(const std::string& Nazwa, const std::string& Wartosc);

class TRejStat {
public:
    // Statistics keys of the counted events.
    static constexpr int32_t KluczZwrotnice = 61;
    static constexpr int32_t KluczPrzebPoc = 62;
    static constexpr int32_t KluczPrzebMan = 63;
    static constexpr int32_t KluczSz = 64;
    static constexpr int32_t KluczUsterki = 71;
    static constexpr int32_t KluczPlomby = 72;
    static constexpr int32_t KluczLiczniki = 73;
    // Written orders "O", "S" and "N" delivered.
    static constexpr int32_t KluczRozkazO = 81;
    static constexpr int32_t KluczRozkazS = 82;
    static constexpr int32_t KluczRozkazN = 83;
    // Seconds of silence after which an empty line separates the lines.
    static constexpr int32_t CzasSeparatora = 120;

    TRejStat();

    // Binds the model and builds the crossing catalogue and the areas; now
    // and the statistics start become the start time.
    // The timetable (none: no stops and delays are counted) is not owned.
    void Inicjuj(const TSRK* SRK, const TMRJ* Rozklad, const std::string& Post, int32_t DataStartu,
                 double CzasStartu);
    // Every simulation step; the statistics are collected once per
    // simulated second.
    void Krok(int32_t dt, int32_t dtr, double czas);

    // Appends the line "hh:mm:ss: " + Tekst while the recorder is on.
    void Dodaj(const std::string& Tekst);
    // Counts one event of the key.
    void Zlicz(int32_t Klucz);
    bool WRejZdarz() const { return FWRejZdarz; }
    // Switching to a new value appends the line of the recorder switched on
    // or off (also when switching off).
    void UstawWRejZdarz(bool Wartosc);
    // The neighbour lines' delay of run-time train npoc at its point npt
    // (minutes): before the post it is the delay brought in, after the post
    // the delay it left with (caused or made up here). The flags are not
    // used.
    void OpoznPoc(int32_t npoc, int32_t npt, int32_t op, bool prz, bool odj);
    // The counters of stops at the home signals and of unplanned stops,
    // passenger and freight, and the three delay blocks.
    int32_t PostojeSemPas() const { return FPostojeSemPas; }
    int32_t PostojeSemTow() const { return FPostojeSemTow; }
    int32_t PostojeNieplPas() const { return FPostojeNieplPas; }
    int32_t PostojeNieplTow() const { return FPostojeNieplTow; }
    const TRSOpoznienia& Ogolem() const { return FOgolem; }
    const TRSOpoznienia& Powstale() const { return FPowstale; }
    const TRSOpoznienia& Zredukowane() const { return FZredukowane; }
    // The conversation model's totals: calls made and their seconds.
    void StatRozmow(int32_t Rozmowy, int32_t Sekundy);

    // A new statistics period: counts and times of the crossings (not their
    // closed state), event counters, stops, delays; call totals remembered.
    void Reset();
    // Empties the recorder and resets the statistics.
    void Wyczysc();
    // Empties the recorder's lines only ("Wyczyść...").
    void WyczyscZapisy();

    const TOUArrayOfString& Linie() const { return FLinie; }
    // The recorder's lines as a text file: each line ended by CR LF.
    std::string TekstPliku() const;
    // Grows with every change of the lines, so a view knows when to redraw.
    uint64_t WersjaLinii() const { return FWersjaLinii; }

    const std::vector<TRSPrzej>& Przejazdy() const { return FPrzejazdy; }
    const std::vector<TRSObszar>& ObszaryStacji() const { return FObszaryStc; }
    const std::vector<TRSObszar>& ObszaryWjazdu() const { return FObszaryWj; }
    int32_t Liczba(int32_t Klucz) const;
    double Teraz() const { return FTeraz; }
    double StartStatystyk() const { return FStartStat; }

    // What the statistics tab shows: the period ("dd.mm.rrrr hh:mm:ss" of
    // its start and of now) and the value of each key: the crossings' 101 +
    // 10i.. 104 + 10i, delays 11..33, stops 41 and 42, calls 51 and 52,
    // written orders 80 and every other key from 60 to 99.
    std::string TekstOd() const;
    std::string TekstDo() const;
    std::map<int32_t, std::string> Wartosci() const;

    // The saved-state record. Reading replaces everything it holds (the
    // recorder switch without a line) or, on any error, nothing, and raises
    // EORVAError "TRejStat.OdczytStanu: błąd odczytu stanu".
    void ZapisStanu(TStream& Strumien) const;
    void OdczytStanu(TStream& Strumien);

private:
    void FSekunda();
    void FPrzejazdy1s();
    void FRuchPociagow();
    void FDopisz(std::string Linia);
    void FZatrzymal(int32_t n, const std::string& Numer);
    // 1 passenger, 2 freight, 0 neither: by the kind of timetable train tt at
    // its point at the post named Post.
    int32_t FRodzajPoc(int32_t tt, const std::string& Post) const;
    void FDodajOpoznienie(TRSOpoznienia& Blok, int32_t Rodzaj, int32_t Minuty);

    const TSRK* FSRK = nullptr;
    const TMRJ* FRozklad = nullptr;
    std::string FPost;
    int32_t FDataStartu = 0;
    double FTeraz = 0.0;
    double FStartStat = 0.0;
    bool FWRejZdarz = true;
    int32_t FOdliczanieSek = 1000;  // ms of simulated time
    int32_t FSeparator = 0;         // seconds; 0 = stopped

    TOUArrayOfString FLinie;
    uint64_t FWersjaLinii = 0;
    std::vector<TRSPrzej> FPrzejazdy;
    std::vector<TRSZdarz> FZdarzenia;
    int32_t FPostojeSemPas = 0;
    int32_t FPostojeSemTow = 0;
    int32_t FPostojeNieplPas = 0;
    int32_t FPostojeNieplTow = 0;
    int32_t FRozmowy = 0;
    int32_t FSekundyRozmow = 0;
    int32_t FRozmowyReset = 0;
    int32_t FSekundyRozmowReset = 0;
    TRSOpoznienia FOgolem;
    TRSOpoznienia FPowstale;
    TRSOpoznienia FZredukowane;
    TOUArrayOfString FWRuchu;
    std::vector<TRSPmOpoznPoc> FPmOpozn;
    std::vector<TRSObszar> FObszaryStc;
    std::vector<TRSObszar> FObszaryWj;
};
