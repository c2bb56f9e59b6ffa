#pragma once
// TPKatA: the control panels of the category-A level crossings worked from
// the post, one panel per crossing in the window "Manipulatory przejazdów
// kat. A". Four panel types: a generic panel ("def"), the panel "Pulpit
// RHR-PN" ("rhr"), a key-switch panel ("up1") and the panel "SPR-2" with a
// two-line text terminal ("eab7").
//
// Each panel is a desk control whose face, switch strips and layout lines
// the module builds from a list of labels and elements (pkata_lica.cpp);
// the names of the elements are the vocabulary through which the crossing
// automaton (pkata_krok.cpp) reads buttons and switches and sets lamps, so
// an element a face lacks is absent from that crossing's behaviour. The
// automaton turns requests, timers and the field's barrier and road-signal
// reports into barrier, road-signal and bell commands (events); the "eab7"
// panels also detect faults and page through them on their terminal
// (pkata_ekran.cpp, with the saved state).
//
// The model holds no Qt: the pixel work on the faces comes from the
// platform (PKAPlatforma, set with the panel graphics at program start);
// without it the panels have no elements. Pictures, lamp and seal sheets and
// sounds come from the device archive "pkata.ors" (signature "PKATA/...").
// Simulated ms, except the quiet time after a command, which is real time.
// User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "crossings/panels/pmbaz.h"

// The archive of the category-A panels' pictures and sounds.
inline constexpr const char* kArchiwumPKatA = "pkata.ors";

class TPKatA;
class TORVATextFileLineReader;

using TPKAOnSterOs = std::function<void(TPKatA* Sender, int32_t n, bool Os)>;
using TPKAOnSterRg = std::function<void(TPKatA* Sender, int32_t n, bool Zmk, bool Otw, bool Rgl, bool Rgp)>;
using TPKAOnZmianaPrzej = std::function<void(TPKatA* Sender, int32_t n, bool Zmk, bool Otw, bool Utw, bool Awr)>;

// The panel types.
enum TPKATyp : int32_t { pkaDef = 0, pkaRhr = 1, pkaUp1 = 2, pkaEab7 = 3 };

// A type keyword ("def", "rhr", "up1", "eab7", any case) as its type; -1
// for any other word.
int32_t TypPKatA(const std::string& Slowo);

// One crossing.
struct TPKAPrzejazd {
    std::string Nazwa;  // key of the lookups and of the field interface
    std::string Opis;   // label text shown on the panel
    int32_t Typ = pkaDef;
    int32_t Nr = 0;           // number used by the events and the shell
    bool GrupaL = false;      // a left barrier group worked separately
    int32_t CzasOstrz = 0;    // pre-warning time, s
    std::string Opcje;        // the option list framed with commas
    // The generated layout lines at scales 1, 1.5 and 2.
    std::array<TOUArrayOfString, 3> Uklad;

    bool ZadZL = false, ZadOL = false, ZadZP = false, ZadOP = false;  // requests
    bool Dzwonki = false;      // bells wanted
    bool AwSW = false, AwSG = false;             // emergency road signals on / off
    bool AwZ = false, AwZL = false, AwZP = false;  // emergency closing
    bool WWO = false;          // pre-warning bypass
    bool BezDzw = false;       // panel buzzer off
    bool SterSD = false, SterDzw = false;        // commands last sent
    bool SterZL = false, SterOL = false, SterZP = false, SterOP = false;
    int32_t TZamk = 0;         // closing cycle: 0 idle, > 1 pre-warning left, 1 main phase
    int32_t TOpozn = 0;        // > 0 closing held back, < 0 right group forced closed
    std::vector<uint8_t> RgL, RgP;  // each barrier: 0 between / unknown, 1 closed, 2 open
    std::vector<uint8_t> SDA, SDB;  // each road signal lit (0 / 1)
    uint8_t StanL = 0, StanP = 0;   // common state of a group; 0 when they differ
    bool Urg = false;          // locked by a route
    int32_t KodZm = 0;         // crossing-state code last reported
    bool MigLPP = false;       // the lamp "lpp" blinks
    bool Stop = false;         // stopped with "stop" ("eab7")
    int32_t StanEkr = -1;      // terminal state shown
    std::string EkrTekst;      // content key of the terminal last drawn
    int32_t TSpr = 1000;       // fault-check clock, simulated ms
    int32_t TStrona = 0;       // page timer, simulated ms
    TOUArrayOfInteger Usterki; // current fault codes
    int32_t Strona = -1;       // -1 none, -2 new fault, -3 fewer faults, >= 0 fault shown
    int32_t StronaPok = -1;
    int32_t FazaAw = 0;        // blink phase of "awaria", 0..666
    int32_t TCisza = 1000;     // quiet time left after a command change, real ms
    bool AwO = false;          // emergency opening
    bool AwSWPok = false;      // AwSW last shown on the terminal
};

// A label drawn on a face at one scale: a box (none when Wypelnienie is
// -1) of Ksztalt 2 (a box without outline with a rectangle inset by Wciecie
// in Obrys), 3 (an octagon cut by Wciecie, outlined) or else a rectangle
// outlined in Obrys; the text centred in it (vertically by the height of
// "ABC") in Arial of Punkty points, on a transparent background.
struct TPKANapis {
    TPMProstokat Pole;
    TColor Wypelnienie = -1;
    TColor Obrys = 0;
    int32_t Ksztalt = 0;
    int32_t Wciecie = 0;
    std::string Tekst;
    int32_t Punkty = 8;
    bool Gruby = true;
    TColor KolorTekstu = 0;
};

// What a face builder reports of one element at one scale.
struct TPKAElement {
    bool Jest = false;      // the set has a picture at this scale
    int32_t Szer = 0;       // one frame: its width (a switch: width / positions)
    int32_t Wys = 0;        // and height
    int32_t Wiersz = 0;     // a switch: top of its frame row in the strip
};

// The pictures of one crossing at the three scales (index 0, 1, 2 for 1,
// 1.5, 2): the face and the switch strip. Every operation draws only.
class TPKALica {
public:
    virtual ~TPKALica() = default;
    // A face of Szer x Wys in Kolor with Fazy nested bevel frames (0: none).
    virtual void TworzTlo(int32_t s, int32_t Szer, int32_t Wys, TColor Kolor, int32_t Fazy) = 0;
    // The face from a picture of the archive (".png" tried for a missing
    // ".bmp"); false when there is none.
    virtual bool WczytajTlo(int32_t s, const std::string& Folder, const std::string& Archiwum,
                            const std::string& Nazwa) = 0;
    virtual void Rozmiar(int32_t s, int32_t& Szer, int32_t& Wys) const = 0;
    // The face's key colour connected to its corners becomes Kolor.
    virtual void RysujRamke(int32_t s, TColor Kolor) = 0;
    virtual void Prostokat(int32_t s, const TPMProstokat& R, TColor Kolor) = 0;
    virtual void Napis(int32_t s, const TPKANapis& N) = 0;
    // Element picture set Zestaw at the scale's suffix ("1", "15", "2"):
    // picture Zestaw_S.png (else .bmp) with its mask Zestaw_Sa.png (else
    // .bmp) (none read for "eabf"); frame Klatka (> 0) of a picture of
    // square frames stacked; a picture taller than wide cut to its top
    // square unless Przytnij is false. With Pozycji 1 it is drawn through
    // the mask onto the face centred at (X, Y); with more, a row of that
    // many frames (face under the switch with the frame drawn through the
    // mask) is appended below the switch strip.
    virtual TPKAElement Element(int32_t s, const std::string& Folder, const std::string& Archiwum,
                                const std::string& Zestaw, int32_t Klatka, bool Przytnij, int32_t X, int32_t Y,
                                int32_t Pozycji) = 0;
    // The face and the strip become the pictures of a panel.
    virtual void DoPulpitu(int32_t s, TPMGrafika* Grafika) = 0;
};

struct TPKAPlatforma {
    std::function<std::unique_ptr<TPKALica>()> Lica;
};
TPKAPlatforma& PKAPlatforma();

class TPKatA : public TPMBaz {
public:
    TPKatA();
    ~TPKatA() override;

    TPKAOnSterOs OnSterSD;
    TPKAOnSterRg OnSterRg;
    TPKAOnSterOs OnSterDzwon;
    TPKAOnZmianaPrzej OnZmianaPrzej;
    bool StartBezKn = false;  // a new crossing does not show its barriers open
    double CzasSym = 0.0;     // simulated time of the last step
    std::string Folder;       // of "pkata.ors", ending with "/"
    bool DzwGra = false, LppGra = false, EabGra = false;  // the sounds "dzw", "lpp", "ebac" play
    bool OdswiezEkrany = false;  // redraw every terminal on the next step
    std::vector<TPKAPrzejazd> Przejazdy;
    // The steady clock (ms) the quiet time after a command runs on.
    std::function<int64_t()> ZegarRzeczywisty;

    // Folder with "/" added; a scale of exactly 1, 1.5 or 2 is taken; the
    // three looping sounds registered.
    void UstawFolder(const std::string& NowyFolder, float NowaSkala);
    // Adds a crossing and builds its panel; the archive must be there and
    // valid (else EORVAError "Brak pliku " / "Niepoprawny plik " + path); a
    // name already present adds nothing; Nr below 0 becomes the index.
    void DodajPrzejazd(const std::string& Nazwa, int32_t Nr, const std::string& Opis, int32_t Typ, bool GrupaL,
                       int32_t CzasOstrz, bool AwZ, bool AwS, int32_t LiczbaSD, const std::string& Opcje);
    // A "pkata" line: name, type, label, [left group 1] [pre-warning 8]
    // [emergency closing 1] [emergency road signals 1] [road signals 4]
    // [options]; a line of an unknown type adds nothing.
    void DodajLinie(const TORVATextFileLineReader& Linia);
    // Name of the last crossing with that number; empty when none.
    std::string PrzejNazwa(int32_t Nr) const;
    // Number of the last crossing of exactly that name; -1 when none.
    int32_t PrzejZnajdz(const std::string& Nazwa) const;
    int32_t PrzejLiczba() const { return static_cast<int32_t>(Przejazdy.size()); }
    // Panel of crossing i; nullptr out of range.
    TPulpit* PrzejPulpit(int32_t i) const;
    // Lamp Nazwa of crossing i: Tryb 0 off, 1 on, >= 2 steady colour code,
    // -1 blinking with phase Faza, < -1 blinking in colour code -Tryb.
    void UstawLampke(int32_t i, const std::string& Nazwa, int32_t Tryb, int32_t Faza);

    // ---- Construction (used by the faces) ----
    // Whether the crossing's option list holds the option (",xx,").
    bool Opcja(int32_t i, const std::string& Opcja) const;
    void TworzTlo(int32_t i, int32_t Szer, int32_t Wys, TColor Kolor, bool Fazowanie);
    // A band inset (a, e) from the face's edges, filled inside (inset b
    // further) with $E0E0E0.
    void RysujPas(int32_t i, TColor Kolor);
    void DodajNapis(int32_t i, TColor Kolor, double X, double Y, double W, double H, int32_t Styl,
                    const std::string& Tekst, double Rozmiar, bool Pogrubiony, TColor KolorTekstu);
    void DodajElement(int32_t i, const std::string& Nazwa, const std::string& Zestaw, int32_t Klatka, double X,
                      double Y);

    // ---- The automaton ----
    void PulpitWcisn(TPulpit* Sender, int32_t k);
    void PulpitZwoln(TPulpit* Sender, int32_t k);
    // Field reports for crossing number n: barriers closed / open (both:
    // neither), nr the barrier from 0, -1 all; nr beyond the configured
    // barriers or road signals is ignored.
    void PokazRogatkiL(int32_t n, bool Zmk, bool Otw, int32_t Nr);
    void PokazRogatkiP(int32_t n, bool Zmk, bool Otw, int32_t Nr);
    void PokazSD(int32_t n, bool Os, int32_t Nr);
    void UstawUrg(int32_t n, bool Urg);
    void Krok(int32_t dt, int32_t dtReal, double Czas);
    // Seals the emergency switches showing their normal frame; true when
    // at least one seal was placed.
    bool ZalozPlomby();

    // ---- The SPR-2 terminal ----
    // The terminal of crossing i, when its content key changed.
    void PiszEkran(int32_t i, const std::string& Linia1, const std::string& Linia2);
    // The status line of a terminal state (-1 and others: empty).
    static std::string LiniaStanu(int32_t Stan);
    // The text of a fault code; empty for a code without one.
    static std::string TekstUsterki(int32_t Kod);

    void ZapisStanu(TStream& Strumien);
    // False when the record's crossing count differs; EORVAError
    // "TPKatA.OdczytStanu: błąd odczytu stanu" when it is short or a
    // panel's or the fault list's record does not fit; else whether the end
    // mark is 0. Whatever is refused leaves the panels as they were.
    bool OdczytStanu(TStream& Strumien);

protected:
    void BudujPulpit(int32_t i) override;

private:
    // The record read into the device as it comes.
    bool FOdczytStanu(TStream& Strumien);
    std::vector<std::unique_ptr<TPKALica>> FLica;
    int64_t FOstatniZegar = -1;

    int32_t Indeks(const TPulpit* Sender) const;
    // The last crossing with that number; -1 when none.
    int32_t IndeksNr(int32_t n) const;
    void Buduj(int32_t i, bool AwZ, bool AwS, int32_t LiczbaSD);
    void BudujDef(int32_t i, bool AwZ, bool AwS);
    void BudujRhr(int32_t i, bool AwZ, bool AwS, int32_t LiczbaSD);
    void BudujUp1(int32_t i, bool AwZ, bool AwS, int32_t LiczbaSD);
    void BudujEab7(int32_t i, bool AwZ, bool AwS);
    void PokazRogatki(int32_t n, bool Lewe, bool Zmk, bool Otw, int32_t Nr);
    void Przelacznik(int32_t i, const std::string& Nazwa, int32_t Pozycja);
    void Komenda(TPKAPrzejazd& P);
    void KrokPrzejazdu(int32_t i, int32_t dt, int32_t dtReal, double Czas, int32_t dtCisza);
    void KrokTerminala(int32_t i, int32_t dt);
    void SprawdzUsterki(int32_t i);
    void KlawiszTerminala(int32_t i);
};
