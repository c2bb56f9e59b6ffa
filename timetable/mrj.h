#pragma once
// TMRJ: the timetable of a session. It holds the planned trains of one
// timetable file with their routes through the posts of a line, the
// attributes the file gives to itself, its trains and their route points,
// the posts with their other names, the days each train runs, the cancelled
// starts, and the trains actually started in the simulation (run-time
// trains) with their delays.
//
// Times are days as doubles (one minute is 1/1440). Day numbers count from
// day 0, the Monday of the week in which the simulation starts; the
// calendar date of day d is Data() + d. A timetable train's point times
// count from midnight of its day of running, so a train that runs past
// midnight has times of 1 and more. -100000 stands for no day or any day,
// -1 for no time. Delays are minutes in floats (negative = early).
//
// Indexes: n a timetable train (position in file order), k a point of it
// or a run-time train (as the operation says), j a point of a run-time
// train, d a day number. A query with an index out of range gives the
// neutral value its comment names and changes nothing; a setter with one
// does nothing. Every setter sets Zmiana.
//
// Attribute names of trains, points, run-time trains and run-time points
// are folded (Polish letters to ASCII, then lower case) and compared
// ignoring case; "blank" is never stored or read, and setting an empty
// value deletes. File attributes are compared ignoring case only.
//
// The file reader is WczytajPlik (mrj_file.cpp), the run-time trains, the
// planned-start check and the saved state are in mrj_run.cpp and
// mrj_state.cpp. The automatic route setting sees the timetable through
// TMRJDlaANP (timetable/mrj_anp.h).
//
// Used from the user-interface thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/rect.h"
#include "core/stream.h"
#include "core/types.h"

class TMRJ;
class TOUCanvas;

// No day, or any day, where a day is passed or returned.
constexpr int32_t kMRJBrakDnia = -100000;

// The values the editor's automatic completion writes into empty fields:
// "typpoc", "rodzajrj", and "typpost" of a passenger or another train.
constexpr const char* kMRJDomyslnyTypPociagu = "Stałego kursowania";
constexpr const char* kMRJDomyslnyRodzajRJ = "Roczny";
constexpr const char* kMRJPostojPasazerski = "ph";
constexpr const char* kMRJPostojInny = "pt";

// One post: its first name is the one shown, the others are aliases.
struct TMRJPost {
    TOUArrayOfString Nazwy;
};

// One item of a days-of-running text.
struct TMRJDniUruchZ {
    bool Wyklucz = false;       // the item excludes the days it matches
    TOUArrayOfInteger Daty;     // single dates, absolute day numbers
    TOUArrayOfInteger Zakresy;  // (from, to) pairs of absolute day numbers, ends included
    TOUArrayOfByte DniTyg;      // weekdays, 0 = Monday .. 6 = Sunday
};
using TMRJDniUruch = std::vector<TMRJDniUruchZ>;

// One route point of a timetable train.
struct TMRJTrPunkt {
    std::string Nazwa;   // the point's name as written
    double Prz = -1.0;   // planned arrival, days from the start day's midnight; -1 none
    double Odj = -1.0;   // planned departure; -1 none
    std::string Tor;     // station track
    std::string Linia;   // line number
    std::string TorSzl;  // line track
    float TMin = 0.0f;   // minimum stop, minutes
    TOUAttrArray Wlasc;  // other attributes
    int32_t Post = -1;   // index in the posts; -1 not tied to a post
    // The time was not given but filled in by the completion of times (a
    // point between the first and the last takes its other time); it is
    // worked out again at each completion and is not written to a file.
    bool PrzUzup = false;
    bool OdjUzup = false;
};

// One timetable train.
struct TMRJTrasa {
    std::string Numer;
    std::string Dni;  // days of running as set; empty = every day
    TOUAttrArray Wlasc;
    std::vector<TMRJTrPunkt> Punkty;
    TMRJDniUruch DniUruch;  // Dni parsed
    double WypZDur = -1.0;  // own start lead, days; -1 = the timetable's
};

// The run-time state of one point of a run-time train.
struct TMRJPocPunkt {
    float OpPrzP = 0.0f;  // predicted arrival delay, minutes
    float OpOdjP = 0.0f;  // predicted departure delay
    float OpPrzR = 0.0f;  // real arrival delay
    float OpOdjR = 0.0f;  // real departure delay
    uint8_t PPrz = 0;     // source of the entered actual arrival; 0 not entered
    uint8_t POdj = 0;     // source of the entered actual departure
    std::string Tor;
    std::string Linia;
    std::string TorSzl;
    TOUAttrArray Wlasc;
};

// One run-time train: a timetable train started on one day.
struct TMRJPociag {
    int32_t Dzien = kMRJBrakDnia;
    int32_t Trasa = -1;  // index of the timetable train
    std::vector<TMRJPocPunkt> Punkty;
    TOUAttrArray Wlasc;
};

// A cancelled start; Dzien kMRJBrakDnia: cancelled on every day.
struct TMRJOdwolany {
    int32_t Trasa = -1;
    int32_t Dzien = kMRJBrakDnia;
};

// A pen of the style record: colour ($BBGGRR), width, style, option.
struct TMRJPioro {
    int32_t Kolor = 0;
    int32_t Grubosc = 1;
    int32_t Styl = 0;
    int32_t Opcja = 0;
};

// The drawing style of the extract and of the editor's diagrams. The
// timetable reads the background colour and the colours of pens 7 and 8
// (Piora[6], Piora[7]) for the colours of its trains; the editor's diagrams
// give the other fields their meaning.
struct TMRJStylWyciagu {
    std::array<int32_t, 4> Parametry{};
    std::array<TMRJPioro, 8> Piora{};  // pens 1 to 4 before the colours, 5 to 8 after them
    int32_t Kolor = 0;
    int32_t KolorTla = 0;
    uint8_t Znacznik = 0;
    int32_t Liczba = 0;
    std::array<uint8_t, 3> Bajty{};
};

// One entry of a train list: a run-time train (Wykonywany) or a timetable
// train, its day of running (kMRJBrakDnia for timetable entries listed
// without a time window) and a point of the timetable train. In the lists of
// trains in a window, Wykonywany tells that the train runs already and
// Indeks is always a timetable train.
struct TMRJWykazElem {
    bool Wykonywany = false;
    int32_t Indeks = -1;
    int32_t Dzien = kMRJBrakDnia;
    int32_t Punkt = -1;
};
using TMRJWykaz = std::vector<TMRJWykazElem>;

// One row of a post's timetable extract.
struct TMRJWyciagElem {
    int32_t Trasa = -1;
    int32_t Punkt = -1;          // the train's point at the post
    std::string RodzPrzyj;       // category on arrival
    std::string RodzOdj;         // category from here on when it changes here
    std::string NumerPrzyj;      // number on arrival
    std::string NumerOdj;        // number from here on when it changes here
    std::string Przewoznik;
    std::string StacjaPocz;
    std::string StacjaKonc;
    std::string PostPoprz;       // previous post shown; empty none
    std::string PostNast;        // next post shown
    std::string Tor;
    std::string TorOdj;          // departure track when it differs from Tor
    double Prz = -1.0;           // days from the start day; -1 none
    double Odj = -1.0;
    float CzasJazdyPoprz = -1.0f;  // minutes from PostPoprz; -1 none
    float CzasJazdyNast = -1.0f;   // minutes to PostNast
    float Postoj = 0.0f;           // planned stop, minutes
    std::string Dni;             // days text or a footnote reference "n)"
    std::string Uwagi;           // remarks or a footnote reference
    int32_t Kolor = 0;           // $BBGGRR
};
using TMRJWyciag = std::vector<TMRJWyciagElem>;

// Timetable train nt, running on day du, has reached its start lead; wyp is
// the lead used, in minutes.
using TMRJOnUruchomPlan = std::function<void(TMRJ* Sender, int32_t nt, int32_t du, float wyp)>;
// Run-time train n has been created.
using TMRJOnPocUruchom = std::function<void(TMRJ* Sender, int32_t n)>;

// The layouts of one save split into words (0 "format", 1 the kind, 2 on
// the columns), with the train and the point layout found among them.
struct TMRJUkladyZapisu {
    char Separator = '\t';
    bool Sortuj = false;  // items sorted by name
    std::vector<TOUArrayOfString> Uklady;
    std::vector<TOUArrayOfString> Zlozone;  // the same words with the setters' fold (MRJNazwaAtr)
    int32_t Pociag = -1;  // the train layout: kind "trasa" or "pociag" (Polish letters folded)
    int32_t Punkt = -1;   // the point layout: kind "punkt"
};

// A line kind that starts a train: "trasa", or "pociag" with Polish letters
// folded.
bool MRJRodzajPociagu(const std::string& Rodzaj);

// A line of a timetable file that the reader skipped, or of which it could
// not read a value: the line's number (from 1) and the fault in plain
// Polish words.
struct TMRJUwagaPliku {
    int32_t Wiersz = 0;
    std::string Opis;
};

// A timetable file that the reader refuses. what() is the reader's own
// error text; Wiersz (from 1, 0 for the file as a whole) and Opis tell the
// fault in plain Polish words for the user.
class EMRJPlik : public EORVAError {
public:
    EMRJPlik(const std::string& Komunikat, int32_t AWiersz, std::string AOpis);
    int32_t Wiersz;
    std::string Opis;
};

// The fault of a refused file for the user: "wiersz <n>: <fault>" for an
// EMRJPlik, otherwise the error's own text.
std::string MRJOpisBledu(const std::exception& Blad);
// The notes of a file as lines "wiersz <n>: <fault>", the first Ile of
// them, then a line telling how many more there are.
std::string MRJOpisUwag(const std::vector<TMRJUwagaPliku>& Uwagi, std::size_t Ile);
// How many lines the notes are about: a line with several faults counts
// once.
std::size_t MRJLiczbaWierszy(const std::vector<TMRJUwagaPliku>& Uwagi);
// Whether a point time ("prz", "odj") reads as a time or as no time
// ("-", empty or blank); false for a text that holds no digit and for a
// digit group too long to be a number, both of which the setter takes as no
// time.
bool MRJCzasCzytelny(const std::string& Tekst);
// Whether a number of the file ("tmin", "wypzdur") reads as one ("," or "."
// as the separator) or is empty; false for anything else, which the setter
// takes as its default.
bool MRJLiczbaCzytelna(const std::string& Tekst);

// Splits the layouts (the built-in two when the list is empty) and finds
// their roles; the last of each kind wins. Empty when they can be written,
// otherwise why not: a line that does not begin with "format" or has fewer
// than three words, a kind whose lines the reader takes for lines of
// another kind ("info", "format", a comment, a header with the blank
// separator of Uklady, a byte-order mark before another kind), a "wlasc"
// column that is not its line's last, no train layout, no point layout.
std::string MRJBladFormatu(const TOUArrayOfString& Layouts, TMRJUkladyZapisu& Uklady);

// ---- The editor's traffic diagram (mrj_wykres.cpp, draw/mrj_wykres_rys.cpp) ----

// One point of the diagram's line section, in section order.
struct TMRJWykresPkt {
    std::string Nazwa;
    std::string Oznaczenie;  // label at the point's line
    std::string Linia;       // line number after the point; may be empty
    float Pozycja = 0.0f;    // 0..1 along the distance axis (the km while building)
    bool Zapowiadajacy = false;
};

// What the diagram shows.
struct TMRJWykresOpcje {
    bool PoziomaOsT = false;  // time axis horizontal (else vertical)
    bool EtykietyLewo = true;  // labels of lines parallel to the horizontal edges
    bool EtykietyPrawo = true;
    bool EtykietyGora = true;  // labels of lines parallel to the vertical edges
    bool EtykietyDol = true;
    bool Numery = true;   // train number labels
    bool Minuty = true;   // minute labels
    bool Wykonywane = true;  // run-time trains too
    bool Strzalki = true;    // arrows on trains under way (with Wykonywane)
    uint8_t TrybKoloru = 0;  // 0 auto, 1 by attribute, 2 by circulation, 3 off
};

// A train picked on the diagram: the timetable train, the run-time train,
// the point whose arrival end and the point whose departure end was hit; -1
// none.
struct TMRJWykresZazn {
    int32_t Trasa = -1;
    int32_t Pociag = -1;
    int32_t PunktPrz = -1;
    int32_t PunktOdj = -1;
    bool operator==(const TMRJWykresZazn&) const = default;
};

// One line of a train on the diagram: a stop at train point Punkt (at
// diagram point T), or the run from train point Punkt (diagram point T) to
// Punkt + 1 (diagram point U). A and B are its screen ends, the earlier time
// first, after clipping to the time window.
struct TMRJWykresOdcinek {
    bool Postoj = false;
    int32_t Punkt = -1;
    int32_t T = -1;
    int32_t U = -1;
    TPoint A;
    TPoint B;
    bool ObcietyA = false;
    bool ObcietyB = false;
};

// One train run laid onto the section, with its lines in route order.
struct TMRJWykresTrasa {
    int32_t Trasa = -1;
    int32_t Pociag = -1;  // the run-time train, -1 for a timetable train
    int32_t Dzien = 0;    // days added to the train's times of day
    std::vector<TMRJWykresOdcinek> Odcinki;
};

// The diagram's frame in a picture of that size: 50 pixels from the left,
// top and right edges, 30 from the bottom.
TRect MRJRamkaWykresu(int32_t Width, int32_t Height);
// |a px + b py + c| / sqrt(a^2 + b^2); 0 when a and b are both (nearly) 0.
double DistPointLine(double px, double py, double a, double b, double c);
// The distance from the point to the segment: to its line when the point
// lies across the segment's middle within half its length, else to the
// nearer end.
double DistPointSegment(double px, double py, double x1, double y1, double x2, double y2);

class TMRJ {
public:
    TMRJ();

    // One handler each: the neighbour lines bind both when they connect.
    TMRJOnUruchomPlan OnUruchomPlan;
    TMRJOnPocUruchom OnPocUruchom;
    // The model changed since the dispatcher-support list last looked; set
    // by every change, cleared only by that list.
    bool Zmiana = true;

    // ---- Date ----

    // Day 0's absolute day number and the default start lead in minutes.
    void UstawDateWyprz(int32_t Date, float LeadMinutes);
    // Day 0's absolute day number (after a saved state was loaded).
    void UstawDate(int32_t Date);
    // kMRJBrakDnia while unknown.
    int32_t Data() const { return FData; }

    // ---- File attributes ("info" line) ----

    // Empty when absent.
    std::string AtrPliku(const std::string& Name) const;
    void UstawAtrPliku(const std::string& Name, const std::string& Value);

    // ---- Posts ----

    // Registers one post with its other names (the first is to be shown):
    // the names join the first post that knows one of them, and the first
    // given name becomes the one shown.
    void DodajPost(const TOUArrayOfString& Names);
    // Registers each group of the file attribute "aliasy": groups separated
    // by ";", names within a group by ",".
    void DodajAliasy();
    // The post of that name (any of its names, case and Polish letters
    // loosely); -1 when empty or unknown. Never adds.
    int32_t IndeksPostu(const std::string& Name) const;
    // The post's k-th name, k limited to its names; empty for a bad post.
    std::string NazwaPostu(int32_t Post, int32_t k) const;
    int32_t LiczbaPostow() const { return static_cast<int32_t>(FPosty.size()); }

    // ---- Timetable trains ----

    int32_t LiczbaTras() const { return static_cast<int32_t>(FTrasy.size()); }
    // Empty for a bad n.
    std::string NumerTrasy(int32_t n) const;
    // Appends a train with that number; returns its index.
    int32_t DodajTrase(const std::string& Number);
    // The train of exactly that number running on day d (d below -99999:
    // any day, the first such train). -1 none, -2 several on that day.
    int32_t IndeksTrasy(const std::string& Number, int32_t d) const;
    // IndeksTrasy with fallbacks: the day before (dayBefore), then the number
    // in force at the first of postA, postB that a train passes, or at its
    // last point without posts (byPointNumber; with previousNumber the number
    // at the point before that one). Below 0 when none.
    int32_t ZnajdzTrase(const std::string& Number, int32_t d, bool dayBefore, bool byPointNumber,
                        const std::string& PostA, const std::string& PostB, bool previousNumber) const;
    // False for a bad n.
    bool Kursuje(int32_t n, int32_t d) const;
    // "numer", "dni" and "wypzdur" have fields of their own (the last also
    // stays an attribute); other names go to the attributes.
    void UstawAtrTrasy(int32_t n, const std::string& Name, const std::string& Value);
    // Empty when absent or for a bad n.
    std::string AtrTrasy(int32_t n, const std::string& Name) const;
    // The colour ($BBGGRR) of train n. Mode 3 (colouring off): the style's
    // pen 7 (text) or pen 8; otherwise black (white on a dark background),
    // then by circulation (mode 2: its position in Obiegi) or by the
    // attributes "kolort"/"kolor" (modes 0, 1), in mode 0 also by the
    // category at point k (k < 0: the train's).
    int32_t KolorTrasy(int32_t n, bool TextColour, int32_t Mode, int32_t k, const TOUArrayOfString& Obiegi,
                       const TMRJStylWyciagu& Styl) const;

    // ---- Points of a timetable train ----

    // 0 for a bad n.
    int32_t LiczbaPunktow(int32_t n) const;
    // Appends a point (times in days, -1 none) tied to the post of its name
    // (a new post for a new name) and completes the train's times; the new
    // index, -1 for a bad n.
    int32_t DodajPunkt(int32_t n, const std::string& Name, double Prz, double Odj);
    // "nazwa" re-links the post; "prz" and "odj" take a time of day text
    // ("-" or empty: none) and complete the train's times; "tmin", "tor",
    // "linia", "torszl" set their fields; other names the attributes.
    void UstawAtrPunktu(int32_t n, int32_t k, const std::string& Name, const std::string& Value);
    // The value; "prz"/"odj" as "hh:mm:ss" of the time of day. With Inherit
    // an empty value is looked for at the points before (the value in force).
    std::string AtrPunktu(int32_t n, int32_t k, const std::string& Name, bool Inherit) const;
    // A copy of the point's attributes; empty for bad indexes.
    TOUAttrArray AtrybutyPunktu(int32_t n, int32_t k) const;
    // A copy of the point; out of range: an empty point (no times, no post).
    TMRJTrPunkt Punkt(int32_t n, int32_t k) const;
    // -1 out of range or not tied to a post.
    int32_t PostPunktu(int32_t n, int32_t k) const;
    // The first name of the point's post, else the point's own name.
    std::string NazwaPunktu(int32_t n, int32_t k) const;
    // The point of train n at the named post; -1 none (or no such post),
    // -2 when the train passes the post more than once.
    int32_t IndeksPunktu(int32_t n, const std::string& PostName) const;

    // ---- Cancellations ----

    void DodajOdwolany(int32_t n, int32_t d);
    // (n, d) or (n, every day) is cancelled.
    bool Odwolany(int32_t n, int32_t d) const;

    // ---- Circulations ("obieg", "obieglp", "obiegz") ----

    // The train whose consist train n takes over; -1 none. Confirmed by
    // NastepnyWObiegu of the result.
    int32_t PoprzedniWObiegu(int32_t n);
    // The train that takes over the consist of train n; -1 none. Confirmed
    // by PoprzedniWObiegu of the result.
    int32_t NastepnyWObiegu(int32_t n);

    // ---- Colours ----

    // "r,g,b" of a category's default colour; empty for none.
    static std::string DomyslnyKolor(const std::string& Category);
    // The colour ($BBGGRR) of circulation i (i >= 0); 0 for a negative i.
    static int32_t KolorObiegu(int32_t i);

    // ---- Lists and the extract ----

    // The trains that pass the post (found by name, never added): run-time
    // trains (Wykonywane) and timetable trains ("ruruch" not "1"), each
    // listed once, in order of the time of day of their visit, a timetable
    // train giving way to its run-time train. Without a window (Od = Do = -1)
    // every train at any day; with one (days from day 0), the trains of each
    // day between whose times at the post overlap it. Lista is emptied first
    // unless Dopisz.
    void WykazPociagow(const std::string& PostName, bool Rozklad, bool Wykonywane, double Od, double Do,
                       TMRJWykaz& Lista, bool Dopisz) const;
    // The timetable trains whose run overlaps the window, by first
    // departure; Punkt is the point reached or aimed at by the window's end.
    void PociagiWOknie(TMRJWykaz& Lista, double Od, double Do) const;
    // The post's timetable extract: one row per train passing it ("wwrj" not
    // "0"), and the footnotes "n) text" of the days and remarks longer than
    // MaxDni / MaxUwagi characters (-1 no limit; MaxDni -2 puts the days into
    // the remarks). Filtr: post names separated by "," that alone count as
    // previous and next posts.
    void Wyciag(const std::string& PostName, TMRJWyciag& Wiersze, TOUArrayOfString& Przypisy,
                const std::string& Filtr, int32_t MaxDni, int32_t MaxUwagi) const;
    // The light or the dark style.
    static void StylWyciagu(bool Jasny, TMRJStylWyciagu& Styl);

    // ---- Traffic diagram (the editor) ----
    // Times are days from 0:00 of day 0 (Data()); the window is Od..Do.

    static TMRJWykresOpcje WykresOpcjeDomyslne() { return TMRJWykresOpcje(); }
    static TMRJWykresZazn WykresZaznPuste() { return TMRJWykresZazn(); }
    // The trains passing the diagram's points within the window, each run
    // once, laid onto the section in the frame (Punkty with their relative
    // positions): their visible stops and runs in screen coordinates.
    // Nothing for a frame without width or height.
    void WykresRuchu(const TRect& Ramka, const std::vector<TMRJWykresPkt>& Punkty, double Od, double Do,
                     const TMRJWykresOpcje& Opcje, std::vector<TMRJWykresTrasa>& Trasy) const;
    // The train segment within 10 pixels of (x, y), the train selected
    // before (Trasa, Pociag) kept against nearer ones; with the point whose
    // departure or arrival end lies nearest.
    TMRJWykresZazn WskazNaWykresie(const TRect& Ramka, const std::vector<TMRJWykresPkt>& Punkty, double Od,
                                   double Do, bool Poziomo, int32_t x, int32_t y, int32_t Trasa,
                                   int32_t Pociag) const;
    // Draws the diagram into the frame of the canvas: the shaded past, the
    // time grid, the point lines, the current-time line, the highlight of the
    // selected train, the trains and their labels (timetable_draw).
    void RysujWykres(TOUCanvas& Canvas, const TRect& Ramka, const std::vector<TMRJWykresPkt>& Punkty, double Od,
                     double Do, double Biezacy, int32_t Tryb, const TMRJStylWyciagu& Styl,
                     const TMRJWykresOpcje& Opcje, const TMRJWykresZazn& Zazn) const;

    // ---- File ----

    // Reads a ".srj" timetable's lines: the file attributes, posts, trains,
    // run-time trains and cancellations are replaced (the date and the
    // default lead stay). Lines that fit no rule are skipped and values
    // that do not read take their defaults, each noted in UwagiPliku.
    // Refused with EMRJPlik: a header of another format (what() "TMRJ.
    // WczytajPlik: niepoprawny format: <name>"), a short header (what()
    // the tokenizer's missing-field error), a line that is no text (a NUL
    // byte, or bytes not valid in the encoding in force), and lines with
    // neither a header nor a train (an empty file among them); the model
    // then keeps what was read before.
    void WczytajPlik(const TOUArrayOfString& Lines);
    // Reads the timetable file Nazwa of Folder with WczytajPlik; false when
    // the file cannot be read. A file whose last line has no line break
    // gets a note on that line, since it may have been cut off.
    bool WczytajPlikRJ(const std::string& Folder, const std::string& Nazwa);
    // What the last file read skipped or could not read, in line order.
    const std::vector<TMRJUwagaPliku>& UwagiPliku() const { return FUwagiPliku; }
    // The line layouts of the last file read, each "format <kind> <columns>".
    const TOUArrayOfString& Formaty() const { return FFormaty; }

    // ---- Editing (the timetable editor; mrj_ed.cpp, mrj_zapis.cpp) ----
    // Invalid indexes are ignored; an operation that can be refused answers
    // false and changes nothing. Run-time trains keep referring to the same
    // timetable train, whose points keep their number and order while one
    // does (the editor has none).

    TOUAttrArray EdAtrybutyPliku() const { return FAtrPliku; }
    void EdUstawAtrybutyPliku(const TOUAttrArray& List);
    // Empties the file attributes, posts, trains, run-time trains and
    // cancellations; the layouts stay.
    void EdNowyPlik();
    // Empties the posts; with Relink every point is linked again by name.
    void EdWyczyscPosty(bool Relink);
    // Every point takes the post of its name, a new post for a new name (-1
    // for an empty name).
    void EdPrzypiszPosty();
    // Deletes train n: refused for a bad n or while a run-time train refers
    // to it. Sets Zmiana even when refused.
    bool EdUsunTrase(int32_t n);
    // The distinct "obieg" values of the trains, in natural order.
    TOUArrayOfString EdListaObiegow() const;
    // Exchanges trains a and b whole; nothing for a = b or a bad index.
    void EdZamienTrasy(int32_t a, int32_t b);
    // Exchanges points k1 and k2 of train n whole, then completes its times.
    bool EdPrzesunPunkt(int32_t n, int32_t k1, int32_t k2);
    // Deletes point k of train n, then completes its times.
    bool EdUsunPunkt(int32_t n, int32_t k);
    // Copies of the attribute lists (empty for bad indexes) and their
    // replacement item for item; the fields beside the lists stay.
    TOUAttrArray EdAtrybutyTrasy(int32_t n) const;
    void EdUstawAtrybutyTrasy(int32_t n, const TOUAttrArray& List);
    TOUAttrArray EdAtrybutyPunktu(int32_t n, int32_t k) const;
    void EdUstawAtrybutyPunktu(int32_t n, int32_t k, const TOUAttrArray& List);

    // Appends the whole ".srj" file to Lines: the header, the "info" line,
    // the layout lines (Layouts; the built-in ones when empty) and every
    // train with its lines of further layouts and its points, each group
    // followed by an empty line (a point line of a one-column layout with an
    // empty second field, since the reader skips a line of one field).
    // Separator is TAB or a blank. The options leave out the header, the
    // layout lines, the train lines' kind word and the "info" line, or sort
    // every attribute field by name. Layouts that cannot be written
    // (MRJBladFormatu), and a point whose first column the reader would take
    // for another kind of line (a train, a layout's kind, "info", "format",
    // a comment or a header), raise EORVAError "TMRJ.EdZapiszPlik: ..."
    // before anything is appended. The model is not changed.
    void EdZapiszPlik(TOUArrayOfString& Lines, char Separator, const TOUArrayOfString& Layouts, bool NoHeader,
                      bool NoLayoutLines, bool NoKindWord, bool NoInfoLine, bool SortedItems) const;
    // The "wlasc" field of a file (n = -1), a train (k = -1) or a point: the
    // list's items, with the fixed fields that no column of Uklady holds,
    // joined by the separator as name=value items.
    std::string EdFormatujWiersz(const TOUAttrArray& List, int32_t n, int32_t k, const TMRJUkladyZapisu& Uklady) const;

    // The editor's automatic completion (mrj_autouzup.cpp): fills empty
    // train and point attributes of every train with more than one point -
    // the carrier by kind prefix (Przewoznicy: "prefix,prefix;carrier;..."),
    // "typpoc", "rodzajrj", "postobl" from "postzam", "typpost" ("ph" for
    // passenger kinds A, E, I, M, R, else "pt"), "pertor" from the platform
    // table (PeronyTory: "post;track,platform,...;...") or with TylkoTor the
    // track alone, and the consist transfers of a circulation in "uwagipkt"
    // at the ends. Never overwrites a value nor changes a time; sets Zmiana.
    void EdAutouzupelnij(const std::string& Przewoznicy, const std::string& PeronyTory, bool TylkoTor,
                         bool TypPociagu, bool RodzajRJ, bool TypPostoju, bool PostojObliczony, bool Przejscia);

    // ---- Run-time trains ----

    // Starts train n on day d; refused (-1) for a bad n, when (n, d) runs
    // already, or when the train does not run on d and Force is off. Clears
    // the cancellation of (n, d) and raises OnPocUruchom. The new index.
    int32_t UruchomPociag(int32_t n, int32_t d, bool Force);
    int32_t LiczbaPociagow() const { return static_cast<int32_t>(FPociagi.size()); }
    // The run-time train of (n, d), d kMRJBrakDnia: any day; -1 none, -2 several.
    int32_t IndeksPociagu(int32_t n, int32_t d) const;
    // The same by the timetable train's number.
    int32_t IndeksPociaguNr(const std::string& Number, int32_t d) const;
    // -1 out of range.
    int32_t TrasaPociagu(int32_t k) const;
    // kMRJBrakDnia out of range.
    int32_t DzienPociagu(int32_t k) const;
    // Empty out of range.
    std::string NumerPociagu(int32_t k) const;
    void UstawAtrPociagu(int32_t k, const std::string& Name, const std::string& Value);
    // With Fallback an empty value is taken from the timetable train.
    std::string AtrPociagu(int32_t k, const std::string& Name, bool Fallback) const;
    // "opprzp", "opodjp", "opprzr", "opodjr" set a delay and reconcile the
    // delays from point j on; "pprz", "podj" the source code from an integer
    // text (another text raises EConvertError); "tor", "linia", "torszl"
    // their texts; other names the attributes.
    void UstawAtrPktPociagu(int32_t k, int32_t j, const std::string& Name, const std::string& Value);
    // The value; an empty one is looked for at the points before
    // (InheritPrevious), then in the timetable (Fallback).
    std::string AtrPktPociagu(int32_t k, int32_t j, const std::string& Name, bool InheritPrevious,
                              bool Fallback) const;
    // Type 0 predicted arrival, 1 predicted departure, 2 real arrival, 3 real
    // departure (2 and 3 record Source, 0 counting as 1). With Carry the
    // delay is copied forward into the predicted delays up to the first
    // point with an entered time; then the delays are reconciled from j on.
    void UstawOpoznienie(int32_t k, int32_t j, int32_t Type, float Delay, bool Carry, uint8_t Source);
    // Selector 0-3 the four delays (minutes); 4-7 the predicted and real
    // arrival and departure, 8-9 the arrival and departure delay in force,
    // 10-11 the current arrival and departure (days). -100000 for bad
    // indexes or selector.
    float CzasPktPociagu(int32_t k, int32_t j, int32_t Selector) const;
    // The source of the entered actual departure (Departure) or arrival; 0
    // not entered or out of range.
    uint8_t ZapisanoCzas(int32_t k, int32_t j, bool Departure) const;

    // ---- Step and saved state ----

    // The planned-start check of one step of Ms simulated milliseconds
    // ending at Now (days from day 0): OnUruchomPlan for every train whose
    // first departure minus its lead falls within the step, today or tomorrow.
    void Krok(int32_t Ms, int32_t RealMs, double Now);
    // The state record; WithTimetable also writes the file attributes, posts
    // and trains.
    void ZapisStanu(TStream& Stream, bool WithTimetable) const;
    // Reads a state record; false (the model unchanged) when it is of the
    // other kind, does not fit the loaded timetable (without WithTimetable),
    // or cannot be read. Never raises. Sets Zmiana.
    bool OdczytStanu(TStream& Stream, bool WithTimetable);
    // The same record as text lines (a header, then the record's bytes as
    // hexadecimal digits), as a state shared through a text file carries it;
    // reading takes the whole text or, when any of it does not fit, nothing.
    void ZapiszStanTekst(TOUArrayOfString& Lines, bool WithTimetable) const;
    bool OdczytStanu(const TOUArrayOfString& Lines, bool WithTimetable);

    // Read-only access for the lists and windows built on the model.
    const std::vector<TMRJPost>& Posty() const { return FPosty; }
    const std::vector<TMRJTrasa>& Trasy() const { return FTrasy; }
    const std::vector<TMRJPociag>& Pociagi() const { return FPociagi; }
    const std::vector<TMRJOdwolany>& Odwolane() const { return FOdwolane; }

private:
    // The post found by name; with Add a new post for an unknown name.
    int32_t FZnajdzPost(const std::string& Name, bool Add);
    // Fills the missing times of the middle points and moves later times by
    // whole days so that the train's times run on.
    void FUzupelnijCzasy(int32_t n);
    // The point's value as a file holds it: AtrPunktu without inheritance,
    // but a time the completion filled in is no time.
    std::string FAtrPunktuPliku(int32_t n, int32_t k, const std::string& Name) const;
    // Parses train n's Dni into DniUruch.
    void FParsujDni(TMRJTrasa& Trasa) const;
    bool FTrasaOk(int32_t n) const { return n >= 0 && n < LiczbaTras(); }
    bool FPunktOk(int32_t n, int32_t k) const { return FTrasaOk(n) && k >= 0 && k < LiczbaPunktow(n); }
    bool FPociagOk(int32_t k) const { return k >= 0 && k < LiczbaPociagow(); }
    // The run-time point and the timetable point under it; nullptr when any
    // index is out of range (a state read may bring inconsistent indexes).
    const TMRJPocPunkt* FPktPoc(int32_t k, int32_t j) const;
    const TMRJTrPunkt* FPktTrasy(int32_t k, int32_t j) const;
    // The delays in force, raised where the train would otherwise leave
    // before it arrived or run between two points in less than a minute.
    void FUzgodnijOpoznienia(int32_t k, int32_t j);
    // The circulation query of either direction (Nastepny: successors).
    int32_t FObieg(int32_t n, bool Nastepny);
    template <typename P>
    friend void MRJObrazStanu(P& p, TMRJ& m, bool WithTimetable);

    int32_t FData = kMRJBrakDnia;
    double FWypZDur = 0.0;
    TOUAttrArray FAtrPliku;
    std::vector<TMRJPost> FPosty;
    std::vector<TMRJTrasa> FTrasy;
    std::vector<TMRJPociag> FPociagi;
    std::vector<TMRJOdwolany> FOdwolane;
    TOUArrayOfString FFormaty;
    std::vector<TMRJUwagaPliku> FUwagiPliku;
    bool FWObiegu = false;
};

// The folded form of an attribute name: Polish letters to ASCII, lower case;
// a name of well-formed UTF-8 keeps its other characters whole, so its fold
// is well-formed UTF-8 too.
std::string MRJNazwaAtr(const std::string& Name);
// The text field of a timetable or run-time point that a folded attribute
// name names ("tor", "linia", "torszl"); nullptr for any other name.
template <typename P>
auto MRJPoleTekstu(P& Punkt, const std::string& Name) -> decltype(&Punkt.Tor)
{
    if (Name == "tor") return &Punkt.Tor;
    if (Name == "linia") return &Punkt.Linia;
    if (Name == "torszl") return &Punkt.TorSzl;
    return nullptr;
}

// A float in the general format with "." (the shortest text that reads back
// as the same float): 5 -> "5", 0.1 -> "0.1".
std::string MRJTekstLiczby(float Value);
