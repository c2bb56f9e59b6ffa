#pragma once
// TPulpit, the desk control: a relay push-button desk or a small device
// panel shown as one picture. It owns the element records (buttons, lamps,
// counters, slot lamps, slot groups, gauges, animations, levers), reads
// their layout from a ".spp" desk layout file, keeps the plates and text
// labels the owner hangs on it, and lets its owner light lamps, slot lamps
// and counters, drive gauges and animations, force buttons, burn and
// replace bulbs and seal the desk.
//
// The control has no Qt: whatever must reach pixels goes to its graphics
// (TPulpitGrafika below), which keeps the desk picture as the cache of every
// element's look. An element that changes is redrawn there at once, and the
// dirty flag asks the next step for a repaint. Without graphics every
// drawing call is dropped, so the model works alone in tests.
//
// Elements are addressed by their index in their kind's array (the order of
// the layout file; plates and labels the order they were added). An index
// out of range makes every operation do nothing and every query answer 0,
// false, -1 or an empty name. Name lookups give -1 for an empty name, "none"
// or no match and -2 for a name that occurs more than once.
//
// Random draws (bulb faults, random burning, seal pictures) go through
// core's Random. Everything runs on the user-interface thread.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "desks/relay/pulpit_elementy.h"

class TPulpit;

class TStream;

// ---- Mouse ----

enum class TPtMysz : uint8_t { Lewy, Prawy, Srodkowy };

// Bits of the key-state word of a pointer move.
constexpr uint16_t MyszLewyBit = 0x01;
constexpr uint16_t MyszPrawyBit = 0x02;
constexpr uint16_t MyszShiftBit = 0x04;
constexpr uint16_t MyszCtrlBit = 0x08;
constexpr uint16_t MyszSrodkowyBit = 0x10;

// Screen cursors: the program's push and pull hands are registered as 3
// and 2; the platform's default, hand-point and drag cursors.
constexpr int32_t KursorDomyslny = 0;
constexpr int32_t KursorPchaj = 3;
constexpr int32_t KursorCiagnij = 2;
constexpr int32_t KursorWskazujacy = -21;
constexpr int32_t KursorPrzeciagania = -12;

// Virtual keys the desk asks about.
constexpr int32_t KlawiszK = 75;

// ---- Events ----

using TPtOnN = std::function<void(TPulpit* Sender, int32_t n)>;
using TPtOnNotify = std::function<void(TPulpit* Sender)>;
using TPtOnDzwignia = std::function<void(TPulpit* Sender, int32_t n, float x, float y, float xs, float ys)>;
using TPtOnMUpDown = std::function<void(TPulpit* Sender, TPtMysz Przycisk, int32_t X, int32_t Y)>;
using TPtOnMMove = std::function<void(TPulpit* Sender, int32_t X, int32_t Y)>;
// The array is valid only during the call.
using TPtOnTxPowt = std::function<void(TPulpit* Sender, const TOUArrayOfByte& Dane)>;

// ---- State telegram shadows: the published state as last sent ----

struct TPPStPrzyc {
    uint8_t Trzym = 0;  // 0, 1 held pressed, 2 held pulled
    bool Plomba = false;
};
struct TPPStLiczn {
    int32_t Wartosc = 0;
    bool Wl = false;
};
// Lamps, slot lamps and slot groups.
struct TPPStKnSz {
    uint8_t Kod = 0;
    bool Miga = false;
    uint16_t Faza = 0;
    int32_t Rezerwa = 0;
};
struct TPPStMiern {
    float Docelowa = 0.0f;
};
struct TPPStAnim {
    uint8_t Klatka = 0;
    float Miganie = 0.0f;
    int16_t Faza = 0;
};

// ---- The pixel work of a desk ----

// The pictures of a desk that the owner loads.
enum class TPtObraz : uint8_t { Tlo, Dodatki, PodswSz, PodswKn, Plomby };

// What the control asks of its picture. The graphics reads the control's
// records and metrics (it knows its control) and draws into the desk
// picture; every operation draws only and changes no record. The default
// bodies draw nothing.
class TPulpitGrafika {
public:
    virtual ~TPulpitGrafika() = default;

    // Lamp i in its shown code (burnt bulbs considered).
    virtual void RysujKn(int32_t i) { static_cast<void>(i); }
    // One slot lamp or group slot in the given state (no burnt bulbs here).
    virtual void RysujSz(const TPtSzczelina& Sz, int32_t Stan)
    {
        static_cast<void>(Sz);
        static_cast<void>(Stan);
    }
    virtual void RysujLn(int32_t i) { static_cast<void>(i); }
    // Frame f of animation a, white transparent.
    virtual void RysujKlatke(int32_t a, int32_t f)
    {
        static_cast<void>(a);
        static_cast<void>(f);
    }
    // Gauge m with its pointer at Pokazana: background, pointer, overlay.
    virtual void RysujMiernik(int32_t m) { static_cast<void>(m); }
    // Empties the gauge background strip.
    virtual void CzyscTlaMiernikow() {}
    // Appends gauge m's rectangle of the desk picture to the strip at its
    // PozTla.
    virtual void ZapamietajTloMiernika(int32_t m) { static_cast<void>(m); }
    // Sizes the seal background strip for n buttons.
    virtual void PrzygotujTlaPlomb(int32_t n) { static_cast<void>(n); }
    // Copies button i's seal spot of the desk picture into the strip.
    virtual void ZapamietajTloPlomby(int32_t i) { static_cast<void>(i); }
    // Blends button i's seal picture onto its spot through the mask, over
    // the desk picture as it is (a seal present when a layout is read).
    virtual void MieszajPlombe(int32_t i) { static_cast<void>(i); }
    // Draws button i's seal over the spot's clean background.
    virtual void RysujPlombe(int32_t i) { static_cast<void>(i); }
    // Puts back the clean background of button i's seal spot.
    virtual void WymazPlombe(int32_t i) { static_cast<void>(i); }
    // Draws the hand of a latched button: "BHANDPULL" when it is held
    // pressed, else "BHANDPUSH".
    virtual void RysujReke(int32_t i, bool Wcisniety)
    {
        static_cast<void>(i);
        static_cast<void>(Wcisniety);
    }
    // Loads the picture Nazwa (with ".png" tried for a missing ".bmp") of
    // the container Archiwum in Folder, or the loose file where the loaders
    // allow it, into one of the desk's pictures; the desk picture also sizes
    // the control. False, with the picture unchanged, when nothing loads.
    virtual bool WczytajObraz(TPtObraz Ktory, const std::string& Folder, const std::string& Archiwum,
                              const std::string& Nazwa)
    {
        static_cast<void>(Ktory);
        static_cast<void>(Folder);
        static_cast<void>(Archiwum);
        static_cast<void>(Nazwa);
        return false;
    }
    // Appends the picture Nazwa below the add-on sheet; the sheet's height
    // before, or -1 when nothing loads.
    virtual int32_t DolaczDodatki(const std::string& Folder, const std::string& Archiwum, const std::string& Nazwa)
    {
        static_cast<void>(Folder);
        static_cast<void>(Archiwum);
        static_cast<void>(Nazwa);
        return -1;
    }
    // Height of the add-on sheet.
    virtual int32_t WysokoscDodatkow() const { return 0; }
    // The work-version watermark over the desk picture.
    virtual void ZnakWodny() {}
    // Size of a text in a font of that name, size in points (96 dpi) and
    // weight; 0 x 0 without graphics.
    virtual void RozmiarTekstu(const std::string& Czcionka, int32_t Punkty, bool Gruba, const std::string& Tekst,
                               int32_t& Szer, int32_t& Wys)
    {
        static_cast<void>(Czcionka);
        static_cast<void>(Punkty);
        static_cast<void>(Gruba);
        static_cast<void>(Tekst);
        Szer = 0;
        Wys = 0;
    }
};

// What the control asks of the window that shows it.
class TPulpitWidok {
public:
    virtual ~TPulpitWidok() = default;
    // Paints the control now (not queued).
    virtual void Odmaluj() = 0;
    // The screen cursor changed (TPulpit::Kursor).
    virtual void ZmianaKursora() {}
    // The control's size changed (TPulpit::Szerokosc, Wysokosc).
    virtual void ZmianaRozmiaru() {}
};

// Splits a layout line into its fields: a run of spaces separates once, a
// tab does not separate. A stretch that begins with a single or a double
// quote runs to the matching quote and keeps its spaces; the quotes stay in
// the field and a doubled quote inside the stretch stands for one.
TOUArrayOfString PodzielWierszUkladu(const std::string& Wiersz);

// ---- The desk control ----

class TPulpit {
public:
    // Empty arrays, the 13 default plate types, settings and metrics at
    // their defaults, dirty and settling flags set, telegram off.
    TPulpit();
    virtual ~TPulpit() = default;
    TPulpit(const TPulpit&) = delete;
    TPulpit& operator=(const TPulpit&) = delete;

    // The graphics that draws this desk (nullptr: none). The graphics
    // object attaches itself and must detach before it goes.
    void UstawGrafike(TPulpitGrafika* Grafika);
    TPulpitGrafika& Grafika() const { return *FGrafika; }

    // Size of the control: the desk picture's size (the graphics sets it
    // with the picture). Plates and labels that leave it are removed.
    void UstawRozmiar(int32_t Szer, int32_t Wys);
    int32_t Szerokosc() const { return FSzer; }
    int32_t Wysokosc() const { return FWys; }

    // The window that shows the desk (nullptr: none).
    void UstawWidok(TPulpitWidok* Widok) { FWidok = Widok; }
    TPulpitWidok* Widok() const { return FWidok; }
    // Paints the control at once when a window shows it.
    void Odmaluj();

    // The step, once per simulation step: dtSim and dtReal the simulated and
    // real milliseconds since the last step, Czas the simulation clock.
    // Moves gauges, blinks animations, lamps, slot lamps and slot groups,
    // repaints when something was drawn, shows delayed slot orders, turns
    // held and forced buttons into positions after their delays (events
    // OnWcisnS, OnWycS, OnZwoln, OnWcisn, OnWyc) and reports changed outputs
    // (OnZmianaOut...). Ends the settling.
    void Krok(int32_t dtSim, int32_t dtReal, double Czas);

    // ---- Settings ----
    float Skala = 1.0f;        // owners use 0.75 (stored 0.7633), 1, 1.5, 2
    bool LosoweSz = true;      // slot lamps drawn with their brightness shift
    int32_t OpSz = 30;         // ms before a slot order shows; 0 at once
    bool DwaNaraz = true;      // a button may be latched with Shift
    float PrUst = 0.0f;        // chance per lighting order that the bulb burns
    bool Obsluga = true;       // the mouse operates the elements
    bool UprPrzShift = false;  // marked buttons latch without Shift
    bool UprPrzCtrl = false;   // sealed buttons work without Ctrl
    bool IOPokazKur = true;    // hands over forced buttons
    bool IOImp0 = true;        // blinking with phase 0 reported each half cycle
    bool IOImpR = true;        // the same for other phases
    bool IOUsterkiZar = true;  // output events see burnt bulbs

    // ---- Events ----
    TPtOnNotify OnUsterka;  // a bulb burnt
    TPtOnNotify OnStatLn;   // a counter input went on
    TPtOnN OnWcisn;         // button n became pressed
    TPtOnN OnWcisnS;        // button n is held pressed for its hold time
    TPtOnN OnWyc;           // button n became pulled
    TPtOnN OnWycS;          // button n is held pulled for its hold time
    TPtOnN OnZwoln;         // button n came back to free
    // The output of lamp, slot lamp, slot group, counter or animation n
    // changed (values: OutputKn and the like below).
    TPtOnN OnZmianaOutKn;
    TPtOnN OnZmianaOutSz;
    TPtOnN OnZmianaOutGrSz;
    TPtOnN OnZmianaOutLn;
    TPtOnN OnZmianaOutA;
    TPtOnDzwignia OnDzwignia;  // the user clicked lever n
    TPtOnNotify OnStatPl;      // the user broke a seal
    TPtOnMUpDown OnMouseDown;  // after the desk handled a press
    TPtOnMUpDown OnMouseUp;    // after the desk handled a release
    TPtOnMMove OnMouseMove;
    TPtOnNotify OnMouseEnter;
    TPtOnNotify OnMouseLeave;
    TPtOnTxPowt OnTxPowt;      // a state telegram is ready

    // ---- Mouse ----
    // A press or release of a mouse button at (X, Y) of the control, with
    // the Shift and Ctrl keys of the event; the K key is asked of core's
    // key state. Presses and releases only change the held flags, latches
    // and seals of the buttons and report levers; the step makes positions
    // of them.
    void MyszDol(TPtMysz Przycisk, bool Shift, bool Ctrl, int32_t X, int32_t Y);
    void MyszGora(TPtMysz Przycisk, bool Shift, bool Ctrl, int32_t X, int32_t Y);
    // A pointer move; Klawisze: the key-state word (MyszLewyBit...).
    void MyszRuch(uint16_t Klawisze, int32_t X, int32_t Y);
    void MyszWchodzi();
    void MyszWychodzi();
    // The screen cursor the desk asks for (KursorDomyslny...).
    int32_t Kursor() const { return FKursor; }
    void UstawKursor(int32_t Kursor);
    // The last press acted on a button or a lever.
    bool AkcjaMyszy() const { return FAkcjaMyszy; }
    // Some button is latched (ZatrzShift) and held.
    bool JestZatrzymany() const;
    // Button i reports pressed / pulled, or was so before a forced release
    // until its kept position runs out.
    bool PrzWcisniety(int32_t i) const;
    bool PrzWyciagniety(int32_t i) const;
    void UstawCzasyPrz(int32_t i, int16_t CzWcisn, int16_t CzWyc, int16_t CzZwolnWcisn, int16_t CzZwolnWyc);

    // ---- State telegram and saved state ----
    // Switches the state telegram on (for good); the argument is not used.
    void UstawPowt(bool Wl);
    bool PowtWlaczone() const { return FTlgCzas >= 0; }
    // Sends, through OnTxPowt, the header once and one telegram per element
    // whose published state differs from the one last sent; nothing while
    // the first 3000 ms run.
    void WyslijPowt();
    // A check value of the layout's element counts.
    uint16_t SygnaturaUkladu() const;
    void ZapisStanu(TStream& Strumien);
    // False for a record of another desk or telegram setting or a record
    // cut short; the desk is then left as it was.
    bool OdczytStanu(TStream& Strumien);

    // ---- Compound indication orders ----
    // E: element indices (-1 or out of range: no element); L: lamp lists.
    void WskazZwr(int32_t G1, int32_t G2, int32_t G3, int32_t E1, int32_t E2, bool F1, bool F2, bool F3, bool F4,
                  bool F5, bool F6, bool F7, bool F8, bool F9, bool F10);
    // Eighteen lamp lists and eight flags.
    void WskazZwrKn(const std::array<TOUArrayOfInteger, 18>& L, const std::array<bool, 8>& F);
    void WskazTorGrSz(int32_t G, bool F1, bool F2);
    void WskazTorKn(const TOUArrayOfInteger& L1, const TOUArrayOfInteger& L2, const TOUArrayOfInteger& L3,
                    const TOUArrayOfInteger& L4, const TOUArrayOfInteger& L5, bool F1, bool F2);
    void WskazSygn(int32_t K1, int32_t K2, int32_t K3, int32_t Faza, bool F1, bool F2, bool F3, bool F4);
    void WskazBLC(int32_t S1, int32_t S2, int32_t S3, int32_t S4, int32_t K1, int32_t K2, int32_t K3, bool F1,
                  bool F2, bool F3, bool F4, bool F5, bool F6, bool F7);
    // Thirteen flags F1..F13 in order.
    void WskazEap(int32_t K0, int32_t E1, int32_t S1, int32_t K1, int32_t E2, int32_t K2, int32_t K3, int32_t K4,
                  int32_t K5, const std::array<bool, 13>& F);
    // Twenty flags F1..F20 in order.
    void WskazEac(int32_t E1, int32_t E2, int32_t E3, int32_t E4, int32_t E5, int32_t S1, int32_t K1, int32_t K2,
                  int32_t K3, const std::array<bool, 20>& F);

    // ---- Metrics ----
    void UstawMetryki(const TPtMetryki& M) { FMetryki = M; }
    const TPtMetryki& Metryki() const { return FMetryki; }

    // Pixel of a grid position (the centre of a button or lamp): a value
    // v >= 0 counts thirds of a grid cell, v < 0 is the pixel -v - 1.
    int32_t KnaPozycje(int32_t v) const;
    // Pixel of a cell position (top-left corner of a slot or counter): a
    // value v >= 0 counts cells, v < 0 is the pixel -v.
    int32_t KomDoPozycji(int32_t v) const;

    // ---- Layout ----

    // Reads a ".spp" layout. Sekcja: the "label" section to read, empty for
    // all. SkalujPiksele: pixel values are multiplied by Skala up to the
    // first "skala" line. TylkoPozycje false builds the elements anew; true
    // only moves and resizes the existing ones (after a change of scale).
    // DodX, DodY: where this layout's add-ons lie in the add-on sheet. The
    // desk picture and the add-on sheet must be loaded first. A malformed
    // integer or a missing field raises EORVAError naming the line; what was
    // read before it stays.
    void WczytajUklad(const TOUArrayOfString& Linie, const std::string& Sekcja, bool SkalujPiksele,
                      bool TylkoPozycje, int32_t DodX, int32_t DodY);

    // Brightness shift -20..20 of the n-th slot, the same on every run.
    static int32_t LosowaJasnosc(int32_t n);
    // Seal picture 0, 1 or 3 drawn for the number n.
    static int32_t LosowyWzorPlomby(int32_t n);
    // A lamp's or another button's centre lies within 5 pixels of the point
    // below button i where its seal would hang.
    bool PlombaKoliduje(int32_t i) const;

    // ---- Elements ----
    const std::vector<TPtPrzycisk>& Przyciski() const { return FPrz; }
    const std::vector<TPtKontrolka>& Kontrolki() const { return FKn; }
    const std::vector<TPtLicznik>& Liczniki() const { return FLn; }
    const std::vector<TPtSzczelina>& Szczeliny() const { return FSz; }
    const std::vector<TPtGrSzczelin>& GrupySzczelin() const { return FGrSz; }
    const std::vector<TPtMiernik>& Mierniki() const { return FMier; }
    const std::vector<TPtAnimacja>& Animacje() const { return FAnim; }
    const std::vector<TPtWihajster>& Wihajstry() const { return FWih; }
    const std::vector<TPtTypTabl>& TypyTabl() const { return FTypyTabl; }
    const std::vector<TPtTabliczka>& Tabliczki() const { return FTabl; }
    const std::vector<TPtOpis>& Opisy() const { return FOpisy; }

    // Pixel centre of button b or lamp k; (0, 0) when out of range.
    void SrodekPrz(int32_t b, int32_t& cx, int32_t& cy) const;
    void SrodekKn(int32_t k, int32_t& cx, int32_t& cy) const;
    // Top-left pixel of button b's seal spot.
    void MiejscePlomby(int32_t b, int32_t& x, int32_t& y) const;

    // ---- Shown look under burnt bulbs and blinking ----

    // Bulb k is burnt (k = 0: no bulb, always "burnt").
    static bool ZarowkaSpalona(uint8_t Maska, int32_t k);
    // Marks bulb k burnt (nothing for k = 0, k > 32 or a burnt bulb).
    static void SpalZarowke(uint8_t& Maska, int32_t k);
    static int32_t WidocznyKodKn(int32_t Kod, uint8_t Maska, bool KolorZm);
    static int32_t WidocznyStanSz(int32_t Stan, uint8_t Maska);
    // A blinking element of phase p shows its lit picture at the clock of
    // the last step (Podwojna: twice as fast).
    bool FazaSwieci(int32_t p, bool Podwojna) const;
    // The clock of the last step (date-time) and its millisecond.
    double Czas() const { return FCzas; }
    int32_t MsCzasu() const;

    // ---- Lamps ----
    void KnWlacz(int32_t i);
    void KnWylacz(int32_t i);
    void KnStan(int32_t i, bool Wl, bool Mig, int32_t Faza);
    void KnUstawKod(int32_t i, int32_t Kod);
    void KnMigaj(int32_t i, int32_t Faza);
    void KnMigajKod(int32_t i, int32_t Kod, int32_t Faza);
    int32_t OutKn(int32_t i) const;
    bool MigaKn(int32_t i) const;

    // ---- Slot lamps and slot groups ----
    void SzWlacz(int32_t i);
    void SzWylacz(int32_t i);
    void SzUstaw(int32_t i, int32_t Stan);
    void SzMigaj(int32_t i, int32_t Stan, int32_t Faza);
    void GrSzUstaw(int32_t g, int32_t Stan);
    void GrSzWylacz(int32_t g);
    void GrSzMigaj(int32_t g, int32_t Stan, int32_t Faza);
    int32_t OutSz(int32_t i) const;
    int32_t OutGrSz(int32_t g) const;
    bool MigaSz(int32_t i) const;
    bool MigaGrSz(int32_t g) const;

    // ---- Counters ----
    void LnWlacz(int32_t i);
    void LnWylacz(int32_t i);

    // ---- Animations and gauges ----
    void AnimUstaw(int32_t a, int32_t Klatka);
    void AnimMiganie(int32_t a, bool Podwojna, int32_t Faza);
    int32_t AnimKlatka(int32_t a) const;
    std::string NazwaAnim(int32_t a) const;
    void MierUstaw(int32_t m, float Wartosc);
    // Moves every gauge pointer that is not at its ordered value by dt ms of
    // its way and redraws it.
    void PrzesunWskazowki(int32_t dt);

    // ---- Buttons ----
    int32_t LiczbaPrz() const { return static_cast<int32_t>(FPrz.size()); }
    std::string NazwaPrz(int32_t b) const;
    void WymusPrz(int32_t b, int8_t Pozycja);
    int8_t StanZdalny(int32_t b) const;
    void ZnacznikShift(int32_t b, bool Wcisn, bool Wyc);
    // Releases button b (-1: every button) except button Pomin (-1: none).
    void WymusZwolnienia(int32_t b, int32_t Pomin);
    void OdswiezWszystko();
    // Recomputes the hand number of button b.
    void NrReki(int32_t b);

    // ---- Name lookups ----
    int32_t NrPrz(const std::string& Nazwa) const;
    int32_t NrKn(const std::string& Nazwa) const;
    int32_t NrLn(const std::string& Nazwa) const;
    int32_t NrSz(const std::string& Nazwa) const;
    int32_t NrGrSz(const std::string& Nazwa) const;
    int32_t NrMier(const std::string& Nazwa) const;
    int32_t NrAnim(const std::string& Nazwa) const;

    // ---- Bulb faults and seals ----
    void PrzepalKn(int32_t i, int32_t Kod);
    void PrzepalSz(int32_t i, int32_t Stan);
    // k out of the group's range: a slot drawn at random.
    void PrzepalGrSz(int32_t g, int32_t k, int32_t Stan);
    // Burns one bulb whose loss would show now, drawn at random.
    void PrzepalLosowo();
    bool JestUsterka() const;
    void UsunUsterki();
    // Seals every sealable button without a seal; true when one was sealed.
    bool ZaplombujWszystkie();
    void RysujPlombe(int32_t i);
    void WymazPlombe(int32_t i);
    // Redraws the seals near pixel (px, py) (r: distance at scale 1);
    // (-1, -1): every seal.
    void OdswiezPlomby(int32_t px, int32_t py, int32_t r);
    void OdswiezPlombyKn(int32_t i);
    // Redraws lamps, slot lamps, group slots and seals around grid position
    // (gx, gy); (-1, -1): every lit slot and every seal.
    void OdswiezWokol(int32_t gx, int32_t gy);
    // Draws the hands of the latched buttons.
    void RysujRece();

    // ---- Plates and text labels ----
    void UstawTypTabl(int32_t i, int32_t Szer, int32_t Wys, int32_t ZrX, int32_t ZrY, int32_t HakX, int32_t HakY);
    // x >= 0: a free point in pixels; x = -1, -2, -3: on button, lever or
    // animation y. Refused when a plate has that anchor already.
    void DodajTabl(int32_t x, int32_t y, int32_t Typ);
    void PrzesunTabl(int32_t i, int32_t x, int32_t y, bool Wzgl);
    void UsunTabl(int32_t i);
    void PolozTabl(int32_t i);
    int32_t TablWPunkcie(int32_t x, int32_t y) const;
    int32_t TypTablWPunkcie(int32_t x, int32_t y) const;
    int32_t TypTabl(int32_t i) const;
    // Lines of Tekst are separated by the two characters backslash and n.
    void DodajOpis(int32_t x, int32_t y, const std::string& Tekst, int32_t KolorTla, int32_t KolorTekstu,
                   const std::string& Czcionka, int32_t Rozmiar, int32_t Margines, bool Gruba, bool Ramka);
    void PrzesunOpis(int32_t i, int32_t x, int32_t y, bool Wzgl);
    void UsunOpis(int32_t i);
    void PolozOpis(int32_t i);
    int32_t OpisWPunkcie(int32_t x, int32_t y) const;
    std::string TekstOpisu(int32_t i) const;
    // Kind (0 none, 1 button, 2 lever, 3 animation) and index of the element
    // a plate dropped at (x, y) would hang on.
    void ElementWPunkcie(int32_t x, int32_t y, int32_t& Rodzaj, int32_t& Indeks) const;
    int32_t RodzajWPunkcie(int32_t x, int32_t y) const;
    // Button hit test with a margin of 5 pixels.
    bool BliskoPrzycisku(int32_t i, int32_t x, int32_t y) const;
    // Button hit test: false over a plate or a label.
    bool NadPrzyciskiem(int32_t i, int32_t x, int32_t y) const;

    // ---- Repaint ----
    // A repaint is due (something was drawn since the last one).
    bool Zmiana() const { return FZmiana; }
    void UstawZmiane() { FZmiana = true; }
    // Hands are shown over forced buttons and moving switches.
    bool PotrzebneRece() const;
    // Settling: set from construction, layout reading and state loading to
    // the end of the next step; no bulb burns and slot orders act at once.
    bool Ustalanie() const { return FUstalanie; }

    // Output values as the change events report them: burnt bulbs count
    // while IOUsterkiZar is on; a blinking element gives each half cycle,
    // or (IOImp0 / IOImpR off) one negative value while it blinks.
    int32_t WyjscieKn(int32_t i) const;
    int32_t WyjscieSz(int32_t i) const;
    int32_t WyjscieGrSz(int32_t g) const;
    int32_t WyjscieA(int32_t a) const;

private:
    // The record as OdczytStanu reads it; false at the first mismatch or
    // when the stream ends early, with what was read so far taken.
    bool FCzytajStan(TStream& Strumien);
    TPulpitGrafika* FGrafika;
    TPulpitWidok* FWidok = nullptr;
    int32_t FSzer = 0;
    int32_t FWys = 0;
    TPtMetryki FMetryki;

    std::vector<TPtPrzycisk> FPrz;
    std::vector<TPtKontrolka> FKn;
    std::vector<TPtLicznik> FLn;
    std::vector<TPtSzczelina> FSz;
    std::vector<TPtGrSzczelin> FGrSz;
    std::vector<TPtMiernik> FMier;
    std::vector<TPtAnimacja> FAnim;
    std::vector<TPtWihajster> FWih;
    std::vector<TPtTypTabl> FTypyTabl;
    std::vector<TPtTabliczka> FTabl;
    std::vector<TPtOpis> FOpisy;

    // Side arrays, sized with the elements by the layout reader.
    std::vector<int8_t> FWymuszenie;  // forced position per button
    std::vector<int8_t> FOutKn;
    std::vector<int8_t> FOutSz;
    std::vector<int8_t> FOutGrSz;
    std::vector<uint8_t> FOutLn;
    std::vector<int8_t> FOutA;

    double FCzas = 0.0;
    // The clock the lamps blink by: FCzas while the simulation runs no faster
    // than real time, else it runs on by the real milliseconds, so a blinking
    // lamp blinks visibly at any speed (at a simulated second or more per
    // step its half-second phase would be caught once a step).
    double FCzasMigania = 0.0;
    bool FZmiana = true;
    bool FUstalanie = true;
    int32_t FKursor = KursorDomyslny;
    bool FAkcjaMyszy = false;

    // State telegram: countdown (-1 off, 0 on without elements), the first
    // delay, the header, the buffer, the shadows.
    int32_t FTlgCzas = -1;
    int32_t FTlgPierwszy = 3000;
    bool FTlgNaglowek = false;
    TOUArrayOfByte FTlgBufor;
    std::vector<TPPStPrzyc> FCienPrz;
    std::vector<TPPStLiczn> FCienLn;
    std::vector<TPPStKnSz> FCienKn;
    std::vector<TPPStKnSz> FCienSz;
    std::vector<TPPStKnSz> FCienGrSz;
    std::vector<TPPStMiern> FCienMier;
    std::vector<TPPStAnim> FCienAnim;
    std::vector<uint8_t> FMierOdswiez;  // a loaded state asks the next step to draw the pointer
    int32_t FTloMierSzer = 0;  // size of the gauge background strip
    int32_t FTloMierWys = 0;

    // Layout reading, one element kind per call.
    struct TUklad;
    void CzytajPrzycisk(TUklad& U);
    void CzytajKontrolke(TUklad& U);
    void CzytajLicznik(TUklad& U);
    void CzytajSzczeline(TUklad& U);
    void CzytajGrupe(TUklad& U);
    void CzytajMiernik(TUklad& U);
    void CzytajAnimacje(TUklad& U);
    void CzytajWihajster(TUklad& U);
    void PolozPlomby(bool TylkoPozycje);

    // The phase argument of the blink orders: -1 the clock's millisecond
    // plus 500, -2 the clock's millisecond, else itself.
    int32_t Faza(int32_t f) const;
    // A lighting order burns the bulb of that code or state with the chance
    // PrUst (never while settling).
    bool LosujUsterke() const;
    // The state a slot order asks for, limited for the slot's kind.
    static int32_t StanSzDozwolony(int32_t Stan, bool JednoKolor);
    bool GrupaJednokolorowa(int32_t g) const;
    // Redraws slot s in state Stan (shown state before the order: Przed)
    // when its shown look changed, with the seals near it.
    void OdswiezSzPoZmianie(const TPtSzczelina& s, int32_t Przed, int32_t Po);
    void OdswiezKnPoZmianie(int32_t i, int32_t Przed);
    // The order of a slot lamp on the fields of a slot lamp or a group.
    template <typename T>
    static bool UstawStanPola(T& e, int32_t Stan, int32_t OpSz, bool Natychmiast);
    template <typename T>
    static bool WylaczPole(T& e);
    template <typename T>
    void MigajPole(T& e, int32_t Stan, int32_t Faza);
    // A pending slot order of a slot lamp or a group whose delay ran out in
    // this step: the state is taken; true with the state shown before.
    template <typename T>
    static bool KoniecOpoznienia(T& e, int32_t dt, int32_t& Przed);
    // Burns the bulb of state Stan of slot s shown in state Pokazany.
    void SpalWSzczelinie(TPtSzczelina& s, int32_t Pokazany, int32_t Stan);
    bool PozaPulpitem(int32_t X, int32_t Y, int32_t Szer, int32_t Wys) const;
    void RysujKlatkeAnim(int32_t a);

    bool Przycisk(int32_t b) const { return b >= 0 && b < LiczbaPrz(); }

    // Mouse rules.
    void MyszLewyDol(bool Ctrl, int32_t X, int32_t Y);
    void MyszPrawyDol(bool Ctrl, int32_t X, int32_t Y);
    void MyszPuszczona(bool Lewy, bool Shift, int32_t X, int32_t Y);
    // A press of button i takes it over: unlatched, held one way, its seal
    // broken.
    void PrzejmijPrzycisk(int32_t i, bool Wcisn);
    // Wipes the seal spot of button i and redraws around it.
    void WymazIOdswiez(int32_t i);
    void RaportujDzwignie(int32_t X, int32_t Y);

    // The telegram's shadows at the states the layout gives.
    void ZerujCienie();
    void KrokPowt(int32_t dtSim, int32_t dtReal);

    // Stages of the step.
    void KrokAnimacje();
    void KrokKontrolki();
    void KrokSzczeliny();
    void KrokOpoznienia(int32_t dt);
    void KrokPrzycisk(int32_t b, int32_t dt);
    void KrokWyjscia();
    // The IOImp0 / IOImpR rule: a blinking element of phase Faza reports
    // one negative value instead of each half cycle.
    bool MiganieJednymZnakiem(int32_t Faza) const;
};
