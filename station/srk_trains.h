#pragma once
// The records of the trains and of the stop-at-distance entries that the
// station model keeps by value (TSRK::FSklady, TSRK::FStojWOdl), and the
// look-ahead item that the train simulation traces and passes.
//
// Units: speeds in km/h (signed, positive towards the first axle's forward
// direction), countdowns in ms of simulated time, distances in metres,
// kilometre positions in km (-100 = none), masses in tonnes.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "station/elements.h"

// Texts of fixed capacity in the train record hold at most this many bytes.
constexpr std::size_t KPocTekstMax = 64;
// Cuts a text to the capacity of a fixed text of the train record.
inline std::string PocTekst64(const std::string& s)
{
    return s.size() > KPocTekstMax ? s.substr(0, KPocTekstMax) : s;
}

// The tag or the value text of a look-ahead item. It is not a copy: it
// points to a text that outlives the item's use (a layout object's name,
// which lives as long as the layout, or a text kept for good in a table of
// texts), so an item copies, moves and clears without touching text. The
// fixed tags that the driver's rules test are known by a code, which is a
// function of the text (Inny for every other text); the rules compare codes.
class TSRKTekstSyg {
public:
    enum TKod : uint8_t { Pusty, Inny, TRN, TRNA, WK, WKO, ZWR, WE4, ENDTR, SBL, wW4, wW5, wD1, owW5 };

    TSRKTekstSyg() = default;
    // A text kept in the table of texts (for texts that live shorter).
    static TSRKTekstSyg Trwaly(std::string_view Tekst);
    TSRKTekstSyg& operator=(const std::string& Tekst) { return *this = Trwaly(Tekst); }
    TSRKTekstSyg& operator=(const char* Tekst) { return *this = Trwaly(Tekst); }
    // Points to Tekst, which outlives every read of this text.
    void Wskaz(const std::string& Tekst)
    {
        t_ = &Tekst;
        kod_ = KodTekstu(Tekst);
    }

    const std::string& str() const { return *t_; }
    operator const std::string&() const { return *t_; }
    TKod Kod() const { return kod_; }
    bool empty() const { return kod_ == Pusty; }
    std::size_t size() const { return t_->size(); }
    void clear() { *this = TSRKTekstSyg(); }

    static TKod KodTekstu(std::string_view Tekst);
    // The text of a fixed tag's code, KodTekstu's reverse; empty for Pusty
    // and Inny.
    static std::string_view TekstKodu(TKod Kod);

private:
    static inline const std::string KPusty_;
    const std::string* t_ = &KPusty_;
    TKod kod_ = Pusty;
};

inline bool operator==(const TSRKTekstSyg& a, std::string_view b) { return std::string_view(a.str()) == b; }
inline bool operator==(const TSRKTekstSyg& a, const TSRKTekstSyg& b) { return a.str() == b.str(); }
inline std::string operator+(const std::string& a, const TSRKTekstSyg& b) { return a + b.str(); }
inline std::string operator+(std::string&& a, const TSRKTekstSyg& b) { return std::move(a) + b.str(); }
inline std::string operator+(const char* a, const TSRKTekstSyg& b) { return a + b.str(); }
inline std::string operator+(const TSRKTekstSyg& a, const std::string& b) { return a.str() + b; }
inline std::string operator+(const TSRKTekstSyg& a, const char* b) { return a.str() + b; }
std::ostream& operator<<(std::ostream& o, const TSRKTekstSyg& t);

// The debug lines of a train (at most KPocTekstMax bytes each), which the
// station picture shows in debug mode. Every substep writes them anew, so
// the step keeps each line as its numbers and the texts are written only
// when the lines are read. Reads behave as those of a vector of texts.
class TSRKLogPoc {
public:
    using const_iterator = std::vector<std::string>::const_iterator;

    // The lines are given texts.
    TSRKLogPoc& operator=(std::vector<std::string> Linie);

    // A line of what the look-ahead saw in direction d: the item's tag,
    // code, distance and two values. A fixed tag's text follows from its
    // code, so only another text is copied.
    void DodajPrzed(int8_t d, const TSRKTekstSyg& Rodzaj, int16_t Kod, float Odl, float Par1, float Par2);
    // The line of a traction start: tractive force, resistance, acceleration.
    void DodajRozruch(double Ft, double Fo, double a);
    void push_back(std::string Linia);
    void clear();

    bool empty() const { return n_ == 0; }
    std::size_t size() const { return n_; }
    const std::string& operator[](std::size_t i) const { return Linie()[i]; }
    const_iterator begin() const { return Linie().begin(); }
    const_iterator end() const { return Linie().end(); }

private:
    enum class TRodzajWpisu : uint8_t { Tekst, Przed, Rozruch };
    struct TWpis {
        TRodzajWpisu Rodzaj = TRodzajWpisu::Tekst;
        int8_t d = 0;
        // The tag's code: the text of a fixed tag, or of none, is not kept.
        TSRKTekstSyg::TKod Znacznik = TSRKTekstSyg::Inny;
        int16_t Kod = 0;
        std::string Tekst;  // the line, or the item's tag (another text)
        double a = 0.0;
        double b = 0.0;
        double c = 0.0;
    };
    TWpis& Nowy(TRodzajWpisu Rodzaj);
    const std::vector<std::string>& Linie() const;

    // The first n_ entries are the lines; the rest keep their texts'
    // storage for the next substep.
    std::vector<TWpis> wpisy_;
    std::size_t n_ = 0;
    mutable std::vector<std::string> linie_;
    mutable bool napisane_ = true;
};

// One axle. Its place on the track comes first, laid out as a TSRKPolOdc,
// so that an axle serves directly as a place: Nr is the element (track piece
// or switch), T the position along it (-1.0 off the track), Odwr true when
// the axle faces against the element, Rodzaj 0 off the track (derailed),
// 1 track piece, 2 switch main branch, 3 diverging branch.
struct TSRKOs : TSRKPolOdc {
    double x = 0.0;        // world coordinates of the axle
    double y = 0.0;
    double kurs = 0.0;     // heading of the track at the axle, radians
    double kursRys = 0.0;  // heading used for drawing
    int8_t poziom = 0;     // level byte of the element under the axle; 0 off the track
};

// One vehicle group of a train.
struct TSRKPocGrupa {
    std::string opis;       // at most 64 bytes: vehicle type and "[name=value]" attributes
    uint8_t liczbaOsi = 0;  // number of axles, at least 2
    uint8_t rodzaj = 0;     // 0 wagons, 1 non-electric traction unit, 2 electric traction unit
};

// One speed restriction of a written order O.
struct TSRKRozO {
    float kmOd = 0.0f;
    float kmDo = 0.0f;  // equal to kmOd for a restriction at one point
    float vOgr = 0.0f;
    bool rodzajRozO = false;  // the entry that lets a shunting movement pass a W5 indicator
    bool bylWZasiegu = false;
    bool wZasiegu = false;
};

// One timed stop on the line.
struct TSRKPostoj {
    float kmPostoju = 0.0f;    // -100 when done
    float czasPostoju = 0.0f;  // minutes; negative: run to the kilometre and back
    float vWznowienia = 0.0f;  // speed to resume with; 0 until armed
};

// One speed limit of the track ahead.
struct ogrPrzed {
    float vOgr = 0.0f;
    float odleglosc = 0.0f;
};

// One item of what lies ahead of a place on the track, or of what an axle
// passed: a tag, a value text, the indicator's or train's index, a speed or
// marker code, the distance from the start of the trace and two values.
struct TSRKRekordSyg {
    TSRKTekstSyg Rodzaj;
    TSRKTekstSyg Wartosc;
    int32_t Nr = -1;
    int16_t Kod = -1;
    float Odl = 0.0f;
    float Par1 = 0.0f;
    float Par2 = 0.0f;
};
// Items copy as plain bytes: the look-ahead's lists fill, sort and clear
// without touching texts.
static_assert(std::is_trivially_copyable_v<TSRKRekordSyg>);
using TSRKTablRekordSyg = std::vector<TSRKRekordSyg>;

// One train, shunting movement, light engine or standing consist.
struct TSRKSklad {
    int8_t kier = 0;    // direction of travel: +1, -1, 0 not yet known
    int8_t sprSzl = -1;  // answer of the OnSprSzl query: -1 not asked, 0 no, 1 yes
    int8_t gotow = -1;   // W4 marker number at which the train stands ready, -1 none
    std::string nazwa;      // train number (64); the key of the lookups by name
    std::string idw4;       // comma list of the stop's W4 markers (64); "none"
    std::string semObs;     // proceed signal ahead the driver watches (64)
    std::string semCiemny;  // last signal reported dark (64)
    std::string semwyj;     // comma list of the stop's exit signals; "none"
    uint8_t zmiennosc = 0;  // per-train variation value
    std::vector<TSRKOs> osie;  // from the first axle to the last
    float v = 0.0f;          // actual speed
    float vZad = 0.0f;       // set speed
    float vPolec = 0.0f;     // pending speed, applied when tPolec runs out
    float vOstatnia = 0.0f;  // last non-zero set speed
    float vOdl = 0.0f;       // delayed set speed
    float vOdlWar = 0.0f;    // set speed when the delayed change was ordered
    float vmsz = 0.0f;       // cap after a substitute signal or W5, 0 none
    float odj = -1.0f;       // departure time of the stop, fraction of a day; -1 none
    float km = -100.0f;      // kilometre position of the first axle
    float korektaDrogi = 0.0f;  // distance correction applied once by the next motion pass
    float aacc = 0.0f;   // acceleration from the gradient, m/s2
    float aOpor = 0.0f;  // deceleration from the track brakes, m/s2
    float aBiez = 0.0f;  // accelerations applied in the current substep, m/s2
    bool wykolejony = false;
    bool manewr = false;
    bool hamuj = false;
    bool docisk = false;
    bool odrzut = false;
    bool minS1Przod = false;
    bool minS1Tyl = false;
    bool szMiniety = false;
    bool minW4 = false;
    bool minW5 = false;
    bool minm = false;
    bool minp = false;
    bool minsbl = false;
    bool jnr = false;
    bool ruszono = false;
    bool naSBL = false;
    bool ddw4 = false;
    bool ddw5 = false;
    bool sz20 = false;
    bool kmKier = false;
    bool flagaRuchu = false;
    // 0 wagons without traction, 1 standing consist, 2 active with a
    // non-electric traction unit, 3 active with electric traction only.
    uint8_t tryb = 0;
    uint8_t licznikUspok = 0;  // substeps of busy crew and contact watch
    int32_t tPostoj = 0;       // standing time, ms (at most 86400000)
    int16_t stykWyjazdu = -1;  // boundary joint the train leaves through, -1 none
    float odlZaStykiem = 0.0f;  // leaving axle's metres from the joint's track piece start
    uint16_t tWstrzym = 0;
    uint16_t tRadioStop = 0;
    uint16_t tPloz = 0;
    uint16_t tZglosRadio = 0;
    uint16_t tPotwRadio = 0;
    uint16_t confr = 0;
    uint16_t tKoniecSieci = 0;
    uint16_t tZglosWykol = 0;
    uint16_t tDefekt = 0;
    uint16_t probaHam = 30000;  // brake-test progress, up to 30000
    uint16_t tSz = 0;
    uint16_t tPoPolaczeniu = 0;
    uint16_t tWygasl = 0;
    uint8_t mstopT = 0;  // hysteresis counters, 0 to 10
    uint8_t mstopP = 0;
    uint8_t pstopT = 0;
    uint8_t pstopP = 0;
    int32_t tPolec = -1;  // -1 idle
    int32_t tOdl = -1;    // -1 idle
    int32_t stopr = 0;
    int32_t dykt = 0;
    int32_t rcount = 0;
    int32_t nakazj = 0;
    int32_t tW5 = 0;
    int32_t tManewr = 0;
    bool radioW5Flaga = false;
    int32_t maskaPrzejazdow = 0;  // crossing warning discs passed, bit = disc number
    std::string tekstPowt;        // read-back text of the last order
    std::string RozS;             // signals passable at Stop (64); "SBL" = automatic block
    std::string RozSOczek;        // pending list of a written order (64)
    std::string minS1;            // signal passable at stop when shunting (64)
    std::vector<TSRKRozO> RozO;
    std::vector<TSRKPostoj> postoj;
    std::vector<TSRKPocGrupa> grupy;  // from the first axle's end to the last
    // One per joint between neighbouring groups: positive uncoupling
    // countdown, negative coupling countdown, 0 coupled and idle.
    std::vector<int16_t> sprzegi;
    TSRKLogPoc log;  // debug lines
    std::string powodStop;
    std::string tekstOgr;
    float odlPowodu = 0.0f;
    bool zaj20 = false;
    bool zaj30 = false;
    bool zaj30Zatrz = false;
    bool radioW5 = false;
    int16_t wskm = 0;  // shunting indicator, -3000 (train) .. +3000 (shunting)
    int16_t wskk = 0;  // direction indicator, -3000 .. +3000
    int16_t tWprNumer = 0;
    int32_t aktywnosc = 0;  // crew activity, above 9000 crewed
    float Vm = 0.0f;
    float masaE = 0.0f;
    float masaS = 0.0f;
    float masaW = 0.0f;
    float mocE = 0.0f;
    float mocS = 0.0f;
    float parTrakcji = 1.0f;
    float aMax = 0.0f;
    float opoznienie = 0.0f;
    float opoznienieHam = 0.0f;
    bool ignorujStoj = false;
    bool STOP = false;
    int32_t autopol = 0;
    int32_t autopolstr = -1;
    int32_t rozerwany = 0;
    // One lamp of the lit end shows red instead of white. Nothing sets it
    // yet; not saved.
    bool JednoCzerwone = false;
    std::string autopolnp;
    std::string autopolnn;
    std::string rozlNazwa1;
    std::string rozlNazwa2;
    std::vector<ogrPrzed> vogr;
};

// Stop-at-distance entry: train nazwa stops odl metres before element.
struct TSRKStojWOdl {
    std::string nazwa;    // train number
    std::string element;  // signal or indicator name
    float odl = 0.0f;     // metres; negative: measured from the train's rear
    bool zrealizowany = false;  // the train's look-ahead has applied it
};
