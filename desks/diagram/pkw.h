#pragma once
// TPKW, the track diagram of one screen area of a computer-interlocking
// workstation: tracks, points, derailers, signals, line-block indicators,
// level crossings, free texts, free polylines and placed symbols, each with
// its file data, its links to the others (the topology), its screen geometry
// for one zoom and its display state; the symbol templates and the rules
// that assign them; the drawing parameters.
//
// Every element is addressed by its index in its kind's array (from 0). An
// operation given an invalid index does nothing; a reader returns a fixed
// default (empty text, false, -1, the kind's default record or state). Names
// of elements, templates and attributes compare exactly, byte for byte; a
// find gives -1 for the empty name, "none" or no match and -2 when the name
// is not unique; attribute readers take the last attribute of the name.
//
// The topology and the screen geometry are rebuilt after a change of the
// model; inside a batch of changes (RozpocznijZmiany ... ZakonczZmiany)
// both wait until the batch is closed.
//
// Plain C++ without Qt; used from the user-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/stream.h"
#include "core/types.h"
#include "desks/diagram/pkw_rekordy.h"

class TPKW;

// Measures texts as the painter will draw them: width and height in pixels
// of a text in a font given by name, height (as PtToFontHeight gives it,
// negative: character height) and bold flag. The painter's own measure is
// TPKWMiaraCanvas (desks/diagram/draw); tests use a fixed-advance one.
class TPKWMiaraTekstu {
public:
    virtual ~TPKWMiaraTekstu() = default;
    virtual void Mierz(const std::string& Czcionka, int32_t Wysokosc, bool Pogrubiony, const std::string& Tekst,
                       int32_t& Szer, int32_t& Wys) = 0;
};

// The call context of the offset-point operations (PunktNaroza, PunktKonca,
// RegulaPrzes): set by the geometry before each point, read back after it.
struct TPKWKontekstPrzes {
    bool Warstwa1 = false;  // the line is an outline
    bool Warstwa2 = false;  // a double line
    bool Warstwa3 = false;  // a mark line
    bool Wierzch = false;   // the cap of an end piece at the points vertex
    bool Korzen = false;    // the cap is at the root track of its points
    int32_t SzerZlacza = 0;  // joint width at this cap; 0 at corners
    bool DrugiPrzebieg = false;  // input: give the second point of a rule
    bool ZadanieDrugiego = false;  // output: a rule with a second point was used
    bool Odwrocona = false;        // output: the rule matched the reversed corner
    bool Przerwa = false;          // output: a joint gap was cut (cleared by the caller)
};

// Receives each state telegram of the diagram.
using TPKWOnTxPowt = std::function<void(TPKW* Sender, const TOUArrayOfByte& dane)>;

class TPKW {
public:
    // An empty diagram: base scale 16.0, the parameters of ParametryDomyslne,
    // geometry zoom 0, no batch open, nothing blinking.
    TPKW();
    TPKW(const TPKW&) = delete;
    TPKW& operator=(const TPKW&) = delete;

    TPKWOnTxPowt OnTxPowt;
    // When not empty, the painter also writes the picture to this DXF file
    // and empties the name.
    std::string NazwaPlikuDXF;

    // ---- The diagram as a whole ----

    // Empties the nine element arrays, the post names and the post
    // attributes; templates, assignments, outline-offset rules, parameters
    // and the base scale stay.
    void Wyczysc();
    // Opens a batch: topology and geometry rebuilds return at once.
    void RozpocznijZmiany();
    // Closes the batch, rebuilds the topology and the geometry (forced, at
    // the geometry zoom).
    void ZakonczZmiany();
    bool ZmianyOtwarte() const { return FZmiany; }

    const std::string& NazwaPosterunku() const { return FNazwaPost; }
    const std::string& NazwaPosterunku2() const { return FNazwaPost2; }
    // The value of the last post attribute of exactly this name; empty when
    // none.
    std::string AtrybutPosterunku(const std::string& Nazwa) const;
    const TOUAttrArray& AtrybutyPosterunku() const { return FAtrybutyPost; }

    // Cel becomes a deep copy of Zrodlo.
    static void KopiujStanSymb(const TPKWStanSymb& Zrodlo, TPKWStanSymb& Cel);

    // Default records of each kind, with the colours the drawing parameters
    // give them now. Whole-record readers return them for an invalid index.
    TPKWTor TorDomyslny() const;
    TPKWZwr ZwrDomyslny() const;
    TPKWWk WkDomyslny() const;
    TPKWSygn SygnDomyslny() const;
    TPKWBlok BlokDomyslny() const;
    TPKWPrzej PrzejDomyslny() const;
    TPKWOpis OpisDomyslny() const;
    TPKWPLinia PLiniaDomyslna() const;
    TPKWSymbol SymbolDomyslny() const;
    TPKWStanToru StanToruDomyslny() const;
    TPKWStanZwr StanZwrDomyslny() const;

    // Append an element made from its kind's default record and return it
    // (valid until the next append of that kind). Links and geometry come
    // with the next rebuild; the schematic reader fills elements this way.
    TPKWTor& TorDodaj();
    TPKWZwr& ZwrDodaj();
    TPKWWk& WkDodaj();
    TPKWSygn& SygnDodaj();
    TPKWBlok& BlokDodaj();
    TPKWPrzej& PrzejDodaj();
    TPKWOpis& OpisDodaj();
    TPKWPLinia& PLiniaDodaj();
    TPKWSymbol& SymbolDodaj();

    // The element arrays, for the painter and the hit test.
    const std::vector<TPKWTor>& Tory() const { return FTor; }
    const std::vector<TPKWZwr>& Zwrotnice() const { return FZwr; }
    const std::vector<TPKWWk>& Wykolejnice() const { return FWk; }
    const std::vector<TPKWSygn>& Sygnaly() const { return FSygn; }
    const std::vector<TPKWBlok>& Bloki() const { return FBlok; }
    const std::vector<TPKWPrzej>& Przejazdy() const { return FPrzej; }
    const std::vector<TPKWOpis>& Opisy() const { return FOpis; }
    const std::vector<TPKWPLinia>& PLinie() const { return FPLinia; }
    const std::vector<TPKWSymbol>& Symbole() const { return FSymbol; }
    const std::vector<TPKWSzablonSymb>& Szablony() const { return FSzablony; }
    const std::vector<TPKWPrzypSzSymb>& Przypisania() const { return FPrzyp; }
    const std::vector<TPKWPunktSzToru>& RegulyPrzes() const { return FRegPrzes; }

    // ---- Drawing parameters and options ----

    static void ParametryDomyslne(TPKWParametry& p);
    const TPKWParametry& Parametry() const { return FParam; }
    // Copies the record (the font name cut to 32 bytes) and rebuilds the
    // geometry, forced.
    void UstawParametry(const TPKWParametry& p);
    // Only the background colour; nothing is rebuilt.
    void UstawKolorTla(TColor Kolor);
    // Pixels per drawing unit at view zoom 1; setting it rebuilds nothing.
    void UstawSkaleBazowa(float Skala) { FSkalaBazowa = Skala; }
    float SkalaBazowa() const { return FSkalaBazowa; }
    // One outline-offset rule, in the field order of TPKWPunktSzToru.
    // Neither rebuilds the geometry.
    void RegPrzesDodaj(int32_t Kier1X, int32_t Kier1Y, int32_t Kier2X, int32_t Kier2Y, int32_t Przes,
                       int32_t SzerZlacza, bool LustroX, bool LustroY, bool Obrot, bool Warstwa1,
                       bool Warstwa2, bool Warstwa3, bool TylkoWierzch, bool TylkoKorzen, int32_t dx,
                       int32_t dy, bool Drugi, int32_t dx2, int32_t dy2);
    void RegPrzesWyczysc();
    // Some display state holds a blinking colour pair.
    bool JestMiganie() const { return FMiganie; }
    // Flags 0 to 6 and 9 to 24 set, 7 and 8 clear.
    static void WidokDomyslny(TPKWOpcjeRys& Opcje);

    // ---- Blink check and label defaults ----

    // Recomputes the blink flag from every display state.
    void SprawdzMiganie();
    // Signal types 4, 7 and 12, which have a label style of their own.
    static bool SygnTypWyrozniony(int32_t Typ);
    // Label kinds: 2 points and derailers (and every kind not listed),
    // 3 signals, 4 blocks, 5 crossings, 31 signals of types 4, 7, 12,
    // 32 of types 2 and 3, 33 of type 10.
    TPKWStanNazwy StanNazwyDomyslny(int32_t Rodzaj) const;
    // The label kind of a signal type (31, 32, 33 or 3).
    static int32_t RodzajOpisuSygn(int32_t Typ);

    // ---- Element access ----

    int32_t TorLiczba() const { return static_cast<int32_t>(FTor.size()); }
    std::string TorNazwa(int32_t i) const;
    std::string TorNazwa2(int32_t i) const;
    int32_t TorZnajdz(const std::string& Nazwa) const;
    bool TorZaznaczony(int32_t i) const;
    void TorZaznacz(int32_t i, bool z);
    TPKWTor TorDane(int32_t i) const;
    std::string TorObwod(int32_t i) const;
    // Points or a derailer attached at either end.
    bool TorPolaczony(int32_t i) const;
    TPKWStanToru TorStan(int32_t i) const;
    void TorUstawStan(int32_t i, const TPKWStanToru& Stan);
    // The colour under a joint of the track, which the painter samples and
    // draws the joint bar with.
    void TorUstawKolorZlacza(int32_t i, TPKWMiejsceZlacza Miejsce, TColor Kolor);

    int32_t ZwrLiczba() const { return static_cast<int32_t>(FZwr.size()); }
    std::string ZwrNazwa(int32_t i) const;
    std::string ZwrNazwa2(int32_t i) const;
    int32_t ZwrZnajdz(const std::string& Nazwa) const;
    std::string ZwrAtrybut(int32_t i, const std::string& Nazwa) const;
    bool ZwrZaznaczony(int32_t i) const;
    void ZwrZaznacz(int32_t i, bool z);
    TPKWZwr ZwrDane(int32_t i) const;
    TPKWStanZwr ZwrStan(int32_t i) const;
    // Stores the state and copies it onto the linked tracks: leg colours and
    // flags, end pieces, marks, and joins the mark lines of the root (or of
    // the coupled points' branch) with those of the marked branch.
    void ZwrUstawStan(int32_t i, const TPKWStanZwr& Stan);

    int32_t WkLiczba() const { return static_cast<int32_t>(FWk.size()); }
    std::string WkNazwa(int32_t i) const;
    std::string WkNazwa2(int32_t i) const;
    int32_t WkZnajdz(const std::string& Nazwa) const;
    std::string WkAtrybut(int32_t i, const std::string& Nazwa) const;
    bool WkZaznaczony(int32_t i) const;
    void WkZaznacz(int32_t i, bool z);
    TPKWWk WkDane(int32_t i) const;
    int32_t WkNrSzSymb(int32_t i) const;
    // The second track, then the first.
    std::array<int32_t, 2> WkTory(int32_t i) const;
    TPKWStanSymb WkStanSymb(int32_t i) const;
    void WkUstawStanSymb(int32_t i, const TPKWStanSymb& Stan);
    TPKWStanNazwy WkStanNazwy(int32_t i) const;
    void WkUstawStanNazwy(int32_t i, const TPKWStanNazwy& Stan);

    int32_t SygnLiczba() const { return static_cast<int32_t>(FSygn.size()); }
    std::string SygnNazwa(int32_t i) const;
    std::string SygnNazwa2(int32_t i) const;
    int32_t SygnZnajdz(const std::string& Nazwa) const;
    std::string SygnAtrybut(int32_t i, const std::string& Nazwa) const;
    bool SygnZaznaczony(int32_t i) const;
    void SygnZaznacz(int32_t i, bool z);
    TPKWSygn SygnDane(int32_t i) const;
    // Replaces the whole record; its name-label state becomes the default of
    // its type's label kind, then topology and geometry are rebuilt (after
    // the batch, when one is open).
    void SygnUstawDane(int32_t i, const TPKWSygn& Dane);
    int32_t SygnTyp(int32_t i) const;
    int32_t SygnNrSzSymb(int32_t i) const;
    TPKWStanSymb SygnStanSymb(int32_t i) const;
    void SygnUstawStanSymb(int32_t i, const TPKWStanSymb& Stan);
    TPKWStanNazwy SygnStanNazwy(int32_t i) const;
    void SygnUstawStanNazwy(int32_t i, const TPKWStanNazwy& Stan);

    int32_t BlokLiczba() const { return static_cast<int32_t>(FBlok.size()); }
    std::string BlokNazwa(int32_t i) const;
    int32_t BlokZnajdz(const std::string& Nazwa) const;
    bool BlokZaznaczony(int32_t i) const;
    void BlokZaznacz(int32_t i, bool z);
    TPKWBlok BlokDane(int32_t i) const;
    int32_t BlokNrSzSymb(int32_t i) const;
    TPKWStanSymb BlokStanSymb(int32_t i) const;
    void BlokUstawStanSymb(int32_t i, const TPKWStanSymb& Stan);

    int32_t PrzejLiczba() const { return static_cast<int32_t>(FPrzej.size()); }
    std::string PrzejNazwa(int32_t i) const;
    int32_t PrzejZnajdz(const std::string& Nazwa) const;
    std::string PrzejAtrybut(int32_t i, const std::string& Nazwa) const;
    bool PrzejZaznaczony(int32_t i) const;
    void PrzejZaznacz(int32_t i, bool z);
    TPKWPrzej PrzejDane(int32_t i) const;
    // Side 2 when Strona is 2, side 1 otherwise.
    int32_t PrzejNrSzSymb(int32_t i, int32_t Strona) const;
    TPKWStanSymb PrzejStanSymb(int32_t i, int32_t Strona) const;
    // Side 0 writes both sides, 1 and 2 one side, any other value none.
    void PrzejUstawStanSymb(int32_t i, int32_t Strona, const TPKWStanSymb& Stan);
    TPKWStanObszaru PrzejStanObszaru(int32_t i) const;
    void PrzejUstawStanObszaru(int32_t i, const TPKWStanObszaru& Stan);

    int32_t OpisLiczba() const { return static_cast<int32_t>(FOpis.size()); }
    std::string OpisNazwa(int32_t i) const;
    // Names only.
    int32_t OpisZnajdz(const std::string& Nazwa) const;
    bool OpisZaznaczony(int32_t i) const;
    void OpisZaznacz(int32_t i, bool z);
    TPKWOpis OpisDane(int32_t i) const;
    TPKWStanOpis OpisStan(int32_t i) const;
    void OpisUstawStan(int32_t i, const TPKWStanOpis& Stan);

    int32_t PLiniaLiczba() const { return static_cast<int32_t>(FPLinia.size()); }
    bool PLiniaZaznaczona(int32_t i) const;
    TPKWPLinia PLiniaDane(int32_t i) const;

    int32_t SymbolLiczba() const { return static_cast<int32_t>(FSymbol.size()); }
    std::string SymbolNazwa(int32_t i) const;
    // Names only.
    int32_t SymbolZnajdz(const std::string& Nazwa) const;
    std::string SymbolAtrybut(int32_t i, const std::string& Nazwa) const;
    bool SymbolZaznaczony(int32_t i) const;
    void SymbolZaznacz(int32_t i, bool z);
    TPKWSymbol SymbolDane(int32_t i) const;
    int32_t SymbolNrSzSymb(int32_t i) const;
    // A hidden symbol is not drawn; setting the flag re-checks nothing.
    bool SymbolUkryty(int32_t i) const;
    void SymbolUstawUkryty(int32_t i, bool u);
    TPKWStanSymb SymbolStanSymb(int32_t i) const;
    void SymbolUstawStanSymb(int32_t i, const TPKWStanSymb& Stan);

    // ---- Topology ----

    // Rebuilds every link from the coordinates, the track types and the
    // signal types; nothing inside a batch.
    void BudujTopologie();
    // The polylines cross: not when they share an end point; when an inner
    // point of one is an inner point of the other; else when two segments
    // intersect. Never closed.
    static bool LiniePrzecinaja(const TPKWLinia& A, const TPKWLinia& B);
    // The segment (x1, y1)-(x2, y2) meets the segment (x3, y3)-(x4, y4);
    // never for parallel lines nor for a segment shorter than 0.01 in both
    // coordinates.
    static bool OdcinkiPrzecinaja(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                  float y4);

    // ---- Schematic file ----

    // Reads a ".spw" schematic (Linie; lines after an "ansi" header are
    // converted to UTF-8 and written back). Without Dopisz the diagram is
    // emptied first; with it the new elements follow the old ones and every
    // coordinate read is moved by (PrzesX, PrzesY). Then the topology and the
    // geometry (forced) are rebuilt and every points state is set again. A
    // failing line raises EORVAError "TPKW: błąd przy wczytywaniu pliku
    // schematu na linii <n>": what was read stays, nothing is rebuilt.
    void WczytajPlik(TOUArrayOfString& Linie, bool Dopisz, float PrzesX, float PrzesY);

    // ---- Short states ----
    // A workstation describes each element by a few flags; the setters turn
    // them into display colours (white 0xFFFFFF, red 0x0000FF, magenta
    // 0xFF00FF, green 0x00FF00, yellow 0x00FFFF, teal 0xC0C000, aqua 0xFFFF00,
    // maroon 0x000080, and the default element colour) and run the blink
    // check. An invalid index changes nothing, the stored short state neither.

    static TPKWStanSkrToru TorStanSkrDomyslny() { return {}; }
    static TPKWStanSkrZW ZwrStanSkrDomyslny() { return {}; }
    static TPKWStanSkrSygn SygnStanSkrDomyslny() { return {}; }
    static TPKWStanSkrBlok BlokStanSkrDomyslny() { return {}; }
    static TPKWStanSkrPrzej PrzejStanSkrDomyslny() { return {}; }
    void TorUstawStanSkr(int32_t i, const TPKWStanSkrToru& s);
    // Own for track i, Inne for every other track of its circuit (tracks
    // with the same circuit name, exactly; an empty name is a name too).
    void TorUstawStanSkrObwodu(int32_t i, const TPKWStanSkrToru& Wlasny, const TPKWStanSkrToru& Inne);
    // The tracks of track i's circuit in ascending order, i among them; none
    // for no track i.
    const std::vector<int32_t>& TorToryObwodu(int32_t i);
    // Also colours the legs and sets the short states of the three tracks.
    void ZwrUstawStanSkr(int32_t i, const TPKWStanSkrZW& s);
    TPKWStanSkrZW ZwrStanSkr(int32_t i) const;
    // Also sets the short states of the derailer's tracks.
    void WkUstawStanSkr(int32_t i, const TPKWStanSkrZW& s);
    void SygnUstawStanSkr(int32_t i, const TPKWStanSkrSygn& s);
    void BlokUstawStanSkr(int32_t i, const TPKWStanSkrBlok& s);
    void PrzejUstawStanSkr(int32_t i, const TPKWStanSkrPrzej& s);

    // ---- State telegram ----
    // In network mode the workstation reports what its screens show: the
    // diagram keeps a shadow of every element's display state as last sent
    // and sends, through OnTxPowt, a 3-byte header (0, the layout signature
    // as a 16-bit value) once and then one telegram per element whose state
    // changed: kind code (1 track ... 9 symbol), the 16-bit index, then per
    // field a flag byte (1 changed, then the new value) and per group of
    // fields one byte, 1 followed by its fields when any of them changed.

    // Once per diagram: the shadows take every element's current state and
    // the telegram becomes ready; later calls do nothing.
    void TxPowtInicjuj();
    // Sends what changed since the last send (or the initialisation); does
    // nothing, shadows included, before TxPowtInicjuj or without OnTxPowt.
    // Tracks of type 7 and elements added after the initialisation are not
    // sent.
    void TxPowtWyslij();
    bool TxPowtGotowy() const { return FTxGotowy; }
    // (2 x tracks + 3 x points + ... + 10 x symbols) modulo 65536.
    uint16_t SygnaturaUkladu() const;
    const TPKWCienie& CienieTelegramu() const { return FCienie; }

    // ---- Saved state ----
    // Display states, selections, short states, the blink flag and, when the
    // telegram is ready, its shadows; elements, geometry and templates are
    // rebuilt from their files, so only their counts are written.

    // Write failures of the stream pass to the caller.
    void ZapisStanu(TStream& Strumien);
    // Reads a state written by ZapisStanu into a diagram of the same shape
    // (element and template counts, telegram readiness, part counts of every
    // symbol state); false, with the diagram unchanged, for another shape or
    // a stream that ends early. The blink flag is taken as stored.
    bool OdczytStanu(TStream& Strumien);

    // ---- Screen coordinates and hit test ----

    // The screen x of model x in a view of that width (halved by integer
    // division) centred on model x SrodekX at Zoom pixels per unit; rounded
    // halves to even. EkranY likewise, y up in the model and down on screen.
    static int32_t EkranX(uint16_t Szer, float x, float SrodekX, float Zoom);
    static int32_t EkranY(uint16_t Wys, float y, float SrodekY, float Zoom);
    // The model point under pixel (X, Y) of such a view (real halves of the
    // size), snapped to a grid of Siatka units when Siatka > 0; (0, 0) for a
    // zoom of 0 or less.
    static TPKWPnt2 PrzeliczPunkt(int32_t X, int32_t Y, int32_t Szer, int32_t Wys, float SrodekX, float SrodekY,
                                  float Zoom, float Siatka);
    // The element nearest to model point (x, y) among those whose whole
    // rectangle (at the geometry zoom) holds it. Kinds: 0 track, 1 points,
    // 2 derailer, 3 signal, 4 block, 5 crossing, 6 polyline, 7 text,
    // 8 symbol; texts are tried before polylines. A track counts its distance
    // to the body line plus 5 pixels, the others the distance to their
    // rectangle's centre; ties keep the earlier element. Tracks of type 7
    // never; with Filtr1 tracks without a second name, Filtr2 without a second
    // circuit name, Filtr3 of types 3 to 5, Filtr4 of type 6 are passed over.
    // False with kind and index -1 when nothing qualifies.
    bool ElementWPunkcie(bool Filtr1, bool Filtr2, float x, float y, bool Filtr3, bool Filtr4, int32_t& Rodzaj,
                         int32_t& Indeks) const;

    // ---- Symbol templates and their assignments ----

    // Reads a ".sym" text (Linie, lines of an "ansi" text written back in
    // UTF-8) into the template of that exact name (the last one when several)
    // or a new one, emptied first; coordinates are multiplied by the factors
    // (a negative one mirrors), rounded and shifted. Then the geometry is
    // rebuilt, forced. A failing line raises EORVAError "TPKW: błąd przy
    // wczytywaniu symbolu <name> na linii <n>"; what was read stays and
    // nothing is rebuilt.
    void SzSymbWczytaj(const std::string& Nazwa, TOUArrayOfString& Linie, float SkalaX, float SkalaY,
                       int32_t PrzesX, int32_t PrzesY);
    // Removes every template; every template index of every element becomes
    // -1 (the names stay).
    void SzSymbWyczysc();
    int32_t SzSymbLiczba() const { return static_cast<int32_t>(FSzablony.size()); }
    std::string SzSymbNazwa(int32_t i) const;
    int32_t SzSymbZnajdz(const std::string& Nazwa) const;
    int32_t SzSymbLiczbaPLinii(int32_t i) const;
    int32_t SzSymbLiczbaOpisow(int32_t i) const;
    std::string SzSymbNazwaPLinii(int32_t i, int32_t j) const;
    std::string SzSymbNazwaOpisu(int32_t i, int32_t j) const;
    // Part of template i by name: -1 none (or i invalid), -2 several.
    int32_t SzSymbZnajdzPLinie(int32_t i, const std::string& Nazwa) const;
    int32_t SzSymbZnajdzKolo(int32_t i, const std::string& Nazwa) const;
    // A state of so many default part states of each kind.
    static TPKWStanSymb StanSymbDomyslny(int32_t PLinie, int32_t Kola, int32_t Opisy);
    // Appends an assignment, stored unchanged.
    void SzSymbPrzypisz(int32_t Rodzaj, int32_t Typ, const std::string& NazwaElem, float KierX, float KierY,
                        const std::string& AtrNazwa, const std::string& AtrWartosc, bool Szablon1, bool Szablon2,
                        const std::string& Szablon);
    void SzSymbPrzypisz(const TPKWPrzypSzSymb& Przyp);
    // Removes every assignment; derailers, signals, blocks and crossings
    // lose their template names and indices (placed symbols keep theirs).
    void SzSymbWyczyscPrzyp();
    // A colour of a template file: an integer, or "red,green,blue" (each
    // component's low 8 bits; fewer than three components give 0).
    static TColor KolorZTekstu(const std::string& Tekst);

    // ---- Screen geometry ----

    // Rebuilds the screen geometry of every element for Zoom (pixels per
    // drawing unit) when Zoom differs from the geometry zoom or Wymus is
    // set, and no batch is open; otherwise changes nothing.
    void PrzeliczGeometrie(bool Wymus, float Zoom);
    float ZoomGeometrii() const { return FZoom; }
    // The geometry zoom divided by the base scale: pixel sizes given for view
    // zoom 1 are multiplied by it.
    float KZ() const { return FkZ; }
    // The text measure of the geometry; without one every text measures 0.
    void UstawMiareTekstu(std::shared_ptr<TPKWMiaraTekstu> Miara) { FMiara = std::move(Miara); }
    bool MaMiareTekstu() const { return FMiara != nullptr; }
    // A polyline part whose every segment is horizontal or vertical (true
    // for fewer than two points).
    static bool LiniaOrtogonalna(const TPKWLiniaP& Punkty);

    // Offset points of the screen geometry (whole pixels, y down): the corner
    // at B of the line offset by d between A->B and B->C, and the end at P of
    // the line offset by d for the segment towards Q. Positive d lies to the
    // right of the direction of travel. Both consult the outline-offset rules
    // first and use and set KontekstPrzes.
    TPoint PunktNaroza(TPoint A, TPoint B, TPoint C, float d);
    TPoint PunktKonca(TPoint P, TPoint Q, float d);
    // The rule for a point between unit directions u1 and u2 ((0, 0) for an
    // end point) at offset d: false when none gives a point other than (0, 0).
    bool RegulaPrzes(float u1x, float u1y, float u2x, float u2y, float d, int32_t& dx, int32_t& dy);
    TPKWKontekstPrzes& KontekstPrzes() { return FKont; }
    // t of the foot of p on the line a->b; 0 when a and b coincide.
    static float ParametrRzutu(TPoint p, TPoint a, TPoint b);
    // The four corners of an a by b rectangle at Srodek, a along (ux, uy).
    static TPKWLiniaP ProstokatOdcinka(TPoint Srodek, int32_t a, int32_t b, float ux, float uy);
    // Grows r by the box of a text (an empty one measured as "[tekst]")
    // centred on y and, by the low byte of the alignment, centred on x (0 and
    // others), ending at x (1) or starting at x (255). A size above 0 is
    // points at view zoom 1 (scaled by KZ), 0 or below |size| points.
    void RamkaTekstu(int32_t x, int32_t y, int32_t Rozmiar, bool Pogrubiony, const std::string& Czcionka,
                     const std::string& Tekst, uint8_t Wyrownanie, TRect& r) const;
    // Grows r by the box (x - hx, y - hy, x + hx, y + hy); an all-zero r
    // becomes the box.
    static void PoszerzProstokat(int32_t x, int32_t y, int32_t hx, int32_t hy, TRect& r);
    // Grows r by one instance of template Szablon: scale factors sx, sy,
    // overall scale s, angle Kat (radians, counter-clockwise in the model),
    // origin (ax, ay) on the screen.
    void ObrysSzablonu(int32_t Szablon, float sx, float sy, float s, float Kat, int32_t ax, int32_t ay,
                       TRect& r) const;
    // A template offset (x, y) scaled and turned by Kat (already in the
    // screen's y-down frame), then moved by (dx, dy).
    static TPoint PrzeksztalcPunkt(int32_t x, int32_t y, float sx, float sy, float s, float Kat, int32_t dx,
                                   int32_t dy);

private:
    std::vector<TPKWTor> FTor;
    std::vector<TPKWZwr> FZwr;
    std::vector<TPKWWk> FWk;
    std::vector<TPKWSygn> FSygn;
    std::vector<TPKWBlok> FBlok;
    std::vector<TPKWPrzej> FPrzej;
    std::vector<TPKWOpis> FOpis;
    std::vector<TPKWPLinia> FPLinia;
    std::vector<TPKWSymbol> FSymbol;
    float FSkalaBazowa = 16.0f;
    TPKWParametry FParam;
    std::vector<TPKWPunktSzToru> FRegPrzes;
    std::vector<TPKWPrzypSzSymb> FPrzyp;
    std::vector<TPKWSzablonSymb> FSzablony;
    TOUAttrArray FAtrybutyPost;
    bool FMiganie = false;
    float FZoom = 0.0f;
    bool FZmiany = false;
    std::string FNazwaPost;
    std::string FNazwaPost2;
    float FkZ = 0.0f;
    std::shared_ptr<TPKWMiaraTekstu> FMiara;
    TPKWKontekstPrzes FKont;
    // The state telegram: ready flag, header sent, shadows, buffer.
    bool FTxGotowy = false;
    bool FTxNaglowek = false;
    TPKWCienie FCienie;
    TOUArrayOfByte FTxBufor;
    // The shadows of the current states, one per element: those kept for
    // the elements that have one, the current state for the others.
    TPKWCienie FCieniePelne() const;

    // Steps of the geometry rebuild.
    void FGeomTor(TPKWTor& t, int32_t i);
    void FGeomTorKonce(TPKWTor& t, int32_t i);
    void FGeomTorObrys(TPKWTor& t, int32_t i);
    void FGeomTorPasy(TPKWTor& t, int32_t i);
    void FGeomTorObszar(TPKWTor& t);
    void FGeomTorProstokaty(TPKWTor& t);
    void FGeomZwr(int32_t i);
    void FGeomPrzejLinie(TPKWPrzej& p);
    void FGeomPLinia(TPKWPLinia& l);
    void FStosujPrzypisania();
    void FRozwiazSzablony();
    void FGeomProstokaty();
    TPoint FEkran(const TPKWPnt2& p) const;
    void FZwrNaTory(int32_t i);

    // The element kinds in the diagram's order.
    enum TPKWRodzaj { rTor, rZwr, rWk, rSygn, rBlok, rPrzej, rOpis, rPLinia, rSymbol };

    // Stores a symbol state of element i of a kind when its part counts
    // equal those held, then runs the blink check; false (nothing changed)
    // otherwise.
    bool FUstawStanSymb(TPKWStanSymb& Cel, const TPKWStanSymb& Stan, TPKWRodzaj Rodzaj, int32_t i);

    // The blink check after a change of element i of a kind: its flag and
    // the count of blinking elements follow, or everything is rebuilt when
    // the flags are out of date.
    std::vector<uint8_t> FMigaTor, FMigaZwr, FMigaWk, FMigaSygn, FMigaBlok, FMigaPrzej, FMigaOpis, FMigaPLinia,
        FMigaSymbol;
    int32_t FMigajace = 0;
    bool FMiganieAktualne = false;
    void FPrzeliczMiganie();
    void FMiganieElementu(TPKWRodzaj Rodzaj, int32_t i);

    // The tracks of each circuit name in ascending order, built when first
    // asked after tracks were added or emptied.
    std::map<std::string, std::vector<int32_t>> FObwody;
    bool FObwodyAktualne = false;
    const std::vector<int32_t>& FToryObwodu(const std::string& Obwod);
    void FZmienioneElementy()
    {
        FMiganieAktualne = false;
        FObwodyAktualne = false;
    }
};
