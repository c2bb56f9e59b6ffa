#pragma once
// TMZG, the geographic route interlocking of one post: the post's schema as
// a graph of modules (interlocking/mzg_elements.h), one element record per
// module in the list of its kind, the references that role resolution works
// out between them, the route table and the locked routes
// (interlocking/mzg_route.h), the published settings and events.
//
// A desk owns the model: it reads the schema with WczytajPlik, binds the
// events it needs, feeds field indications and commands through the element
// interface between steps and calls the step once per simulation step. An
// element is addressed by its index in the list of its kind, a module by its
// index in Moduly; -1 is none. Lists keep their length and order for the
// life of a schema, so every index stays valid.
//
// Events: one handler each, bound by the owner; fifteen also keep a list of
// listeners, called after the handler in the order added (never removed).
// Every handler gets the model first; state records go by value.
//
// Operations report refusals as results; reading a schema raises EORVAError
// (or the integer-conversion error EConvertError) with a message that names
// "TMZG.WczytajPlik". Times are simulated milliseconds unless a setting
// says seconds. Used from the user-interface thread only.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/types.h"
#include "interlocking/mzg_elements.h"
#include "interlocking/mzg_route.h"
#include "interlocking/mzg_states.h"

class TMZG;
class TORVATextFileLineReader;
class TStream;

// ---- Event types ----

using TMZGOnZmianaIt = std::function<void(TMZG* Sender, int32_t n, bool zaj, bool zer, TMZGStanyAw staw)>;
using TMZGOnZmianaZW = std::function<void(TMZG* Sender, int32_t n, TMZGStanZW stan)>;
using TMZGOnZmianaTor = std::function<void(TMZG* Sender, int32_t n, TMZGStanTor stan)>;
using TMZGOnZmianaST = std::function<void(TMZG* Sender, int32_t n, TMZGStanST stan)>;
using TMZGOnZmianaSygn = std::function<void(TMZG* Sender, int32_t n, TMZGStanSygn stan)>;
using TMZGOnZmianaDo = std::function<void(TMZG* Sender, int32_t n, TMZGStanDo stan)>;
using TMZGOnZmianaSekc = std::function<void(TMZG* Sender, int32_t n, TMZGStanSekc stan)>;
using TMZGOnZmianaPrzej = std::function<void(TMZG* Sender, int32_t nn, TMZGStanPrzej stan)>;
using TMZGOnZmianaUzal = std::function<void(TMZG* Sender, int32_t n, int32_t nn, TMZGStanUzal stan)>;
using TMZGOnZmianaBLin = std::function<void(TMZG* Sender, int32_t n, TMZGStanBLin stan)>;
using TMZGOnZmianaWar = std::function<void(TMZG* Sender, int32_t n, TMZGStanWar stan)>;
using TMZGOnNW = std::function<void(TMZG* Sender, int32_t n, bool w)>;
using TMZGOnN = std::function<void(TMZG* Sender, int32_t n)>;
using TMZGOnZmianaPrzeb =
    std::function<void(TMZG* Sender, int32_t nsygnp, int32_t nsygnk, bool poc, bool man, bool utw, bool zw)>;
using TMZGOnPrzejPrzeb = std::function<void(TMZG* Sender, int32_t n, int32_t nn, int32_t start, bool k12, bool k21,
                                            bool poc, bool man, bool uz)>;
using TMZGOnUzalPrzeb = std::function<void(TMZG* Sender, int32_t n, int32_t nn, int32_t start, bool k12, bool k21,
                                           bool poc, bool man)>;
using TMZGOnSterPrzebZW = std::function<void(TMZG* Sender, int32_t n, bool plus, bool minus)>;
using TMZGOnSterSygn =
    std::function<void(TMZG* Sender, int32_t n, int32_t v1, int32_t v2, bool w19, bool w20, bool w24)>;
using TMZGOnSterSygnSz = std::function<void(TMZG* Sender, int32_t n, bool sz, bool w24sz)>;
using TMZGOnPrzebPrzekrCzas = std::function<void(TMZG* Sender, int32_t start)>;
using TMZGOnZmianaNSygnWj = std::function<void(TMZG* Sender, int32_t n, int32_t s)>;
using TMZGOnZmianaNSyg = std::function<void(TMZG* Sender, int32_t n, bool s)>;
using TMZGOnZmianaNUtw = std::function<void(TMZG* Sender, int32_t n, bool utw)>;
using TMZGOnZmianaItUpr = std::function<void(TMZG* Sender, int32_t n, bool zaj)>;
using TMZGOnPrzesunPIP = std::function<void(TMZG* Sender, const std::string& numer, int32_t np, int32_t nk,
                                            bool k12p, bool k12k, bool autop, bool autoit)>;

// One entry of a schedule of the simulated run: a track circuit or signal
// and the milliseconds left.
struct TMZGSymWpis {
    int32_t N = -1;
    int32_t Ms = 0;
};

class TMZG {
public:
    // An empty model with the default settings, no handler bound and empty
    // listener lists.
    TMZG();
    ~TMZG();
    TMZG(const TMZG&) = delete;
    TMZG& operator=(const TMZG&) = delete;

    // ---- The module graph and the element lists ----
    std::vector<TMZGModulZal> Moduly;
    std::vector<TMZGSygn> TabSygn;
    std::vector<TMZGTor> TabTor;
    std::vector<TMZGBLin> TabBLin;
    std::vector<TMZGDo> TabDo;
    std::vector<TMZGWar> TabWar;
    std::vector<TMZGGrSekc> TabSekc;
    std::vector<TMZGZW> TabZW;
    std::vector<TMZGST> TabST;
    std::vector<TMZGPrzej> TabPrzej;
    std::vector<TMZGUzal> TabUzal;
    // Derived lists, filled by UstalRole.
    std::vector<TMZGIt> TabIt;
    std::vector<TMZGNONP> TabNO;
    std::vector<TMZGNONP> TabNP;
    std::vector<TMZGLnSz> TabLnSz;
    std::vector<TMZGRejonMan> TabRejonMan;

    TMZGTablicaPrzeb PrzebZap;  // the locked routes, in the order set
    TOUAttrArray Wlasc;         // schema properties; names compared ignoring case
    TOUArrayOfString PrefAwIt[3];  // track-circuit prefixes inheriting fault flag 0, 1, 2
    TMZGTablicaPrzeb TabPrzeb;  // the route table of the schema

    // ---- Published settings (times in the units shown) ----
    int32_t NastMaxCzas = 30;  // s: longest time to set a route
    int32_t NastMaxLNap = 4;   // switches thrown in one group; -1 no limit
    float NastOpNap = 0.5f;    // s: pause after each throw
    float NastOpNapGr = 0.5f;  // s: pause after a group
    bool SekcjeIt = false;     // one section per track circuit
    bool StartBezKn = false;   // new elements start occupied and dark
    float OpUtw = 1.0f;        // s: locking delay of sections and overlap
    float OpUtwSekc = 0.1f;    // s: further locking delay per section
    float OpZwUtw = 0.5f;      // s: release delay of a section the train left
    float OpZwUtwR = 1.0f;     // s: release delay of a released route's sections
    float OpZwUtwRSekc = 0.1f; // s: further release delay per section
    float OpWSyg = 1.0f;       // s: delay before a start signal clears
    float OpZmSyg = 0.5f;      // s: delay of a signal change
    int32_t TZDo = 30;         // s: overlap hold
    int32_t TZCZ = 120;        // s: time release of a train route
    int32_t TZCZM = 15;        // s: time release of a shunting route
    int32_t TBKnZW = 10;       // s: delay before a switch without detection is reported
    bool OBMan = false;
    bool OBManUs = false;
    bool OBKnIt = false;
    bool OBKnSygn = false;
    bool DoOB = false;
    // RNONP: NO and NP elements take part; written through UstawRNONP.
    bool ManWygItP = false;
    bool ManNPT = false;
    bool ManBKN = false;
    bool ManBZS = false;
    bool ManBWS = false;
    bool TylkoTabPrzeb = false;

    bool RNONP() const { return FRNONP; }
    // Stores the value and resolves the roles again (without force), also
    // when it is unchanged, so NO and NP elements appear or disappear at once.
    void UstawRNONP(bool Wartosc);

    // ---- Working fields ----
    bool ZmianaStanow = true;  // element inputs changed: routes are checked again
    bool ZmianaPrzeb = true;   // routes changed: derived states are recomputed
    bool ZmianaBLin = false;   // line-block route flags are re-evaluated
    int32_t CzasNap = 0;       // ms: switch-throw pacing
    // The simulated run.
    float SymOkres = 0.0f;
    int32_t SymTakt = 0;
    std::vector<TMZGSymWpis> SymZaj;
    std::vector<TMZGSymWpis> SymZwol;
    std::vector<TMZGSymWpis> SymSygn;
    // Walk state of the route search (initial values restored by KasujZnaczniki).
    int32_t LiczWym = 0;
    int32_t VSzuk = 0;
    int32_t VOczek = -1;
    int32_t PoczZnal = -1;
    TMZGPrzebieg PrzebRob;  // the working route
    bool SprStan = false;
    bool OchrZnal = false;
    bool DoZnal = false;
    int32_t SygnDo = -1;
    int32_t ModP = -1;
    int32_t ModK = -1;
    int32_t PierwszyKon = -1;
    int32_t LiczKon = 0;
    TOUArrayOfInteger ModyKon;
    int32_t NrNOWalk = -1;
    int32_t ItZnal = -1;
    bool TorZnalK12 = false;
    int32_t NrBLinWalk = -1;
    bool PlanDo = false;
    bool ZajDozw = false;
    int32_t LicznikKol = 0;
    std::vector<TMZGZWPrzeb> ZbZW;
    std::vector<TMZGSTPrzeb> ZbST;
    std::vector<TMZGItPrzeb> ZbIt;
    std::vector<TMZGTorPrzeb> ZbTor;
    std::vector<TMZGSygnPrzeb> ZbSygn;
    std::vector<TMZGModPrzeb> ZbMod;
    int32_t NrDoZnal = -1;
    // The step the walk is at: its module, that module's index in its
    // kind, the end it entered by (-1 at the start), and the module the
    // outermost walk started from. The route conditions read them.
    int32_t KrokModul = -1;
    int32_t KrokNr = -1;
    int32_t KrokWej = -1;
    int32_t KrokStart = -1;
    // Switch modules that the recording walk's caller forces to plus or
    // minus (for the start signal's any-position protection switches).
    TOUArrayOfInteger WymPlus;
    TOUArrayOfInteger WymMinus;
    bool Planowanie = false;  // routes are listed or checked, not locked
    bool BudowaWarDo = false; // the route table builds overlap variants
    int32_t WarDoIdx = -1;     // variant the alternative overlap derives from
    std::string WarDoOpis;     // the end signal's "opisdoz" kept for it

    // ---- Published events ----
    TMZGOnZmianaIt OnZmianaIt;
    TMZGOnZmianaZW OnZmianaZW;
    TMZGOnZmianaTor OnZmianaTor;
    TMZGOnZmianaST OnZmianaST;
    TMZGOnZmianaSygn OnZmianaSygn;
    TMZGOnZmianaDo OnZmianaDo;
    TMZGOnZmianaSekc OnZmianaSekc;
    TMZGOnZmianaPrzej OnZmianaPrzej;
    TMZGOnZmianaUzal OnZmianaUzal;
    TMZGOnZmianaBLin OnZmianaBLin;
    TMZGOnZmianaWar OnZmianaWar;
    TMZGOnNW OnZmianaRm;
    TMZGOnNW OnZmianaNO;
    TMZGOnN OnZmianaModulSpec;
    TMZGOnZmianaPrzeb OnZmianaPrzeb;
    TMZGOnPrzejPrzeb OnPrzejPrzeb;
    TMZGOnUzalPrzeb OnUzalPrzeb;
    TMZGOnSterPrzebZW OnSterPrzebZW;
    TMZGOnSterSygn OnSterSygn;
    TMZGOnSterSygnSz OnSterSygnSz;
    TMZGOnNW OnSterLnSz;
    TMZGOnPrzebPrzekrCzas OnPrzebPrzekrCzas;
    TMZGOnZmianaNSygnWj OnBLinZmianaSygnWj;
    TMZGOnZmianaNSyg OnBLinZmianaSWj;
    TMZGOnZmianaNSyg OnBLinZmianaSWyj;
    TMZGOnZmianaNUtw OnBLinZmianaUtwWj;
    TMZGOnZmianaNUtw OnBLinZmianaUtwWyj;
    TMZGOnZmianaItUpr OnBLinZmianaZajOdc;
    TMZGOnN OnBLinStw;
    TMZGOnPrzesunPIP OnPrzesunPIP;
    TMZGOnN OnZmianaPIP;
    TMZGOnZmianaItUpr OnSymIt;

    // ---- Listener lists, called after the single handler ----
    std::vector<TMZGOnZmianaIt> ListaOnZmianaIt;
    std::vector<TMZGOnZmianaZW> ListaOnZmianaZW;
    std::vector<TMZGOnZmianaTor> ListaOnZmianaTor;
    std::vector<TMZGOnZmianaST> ListaOnZmianaST;
    std::vector<TMZGOnZmianaSygn> ListaOnZmianaSygn;
    std::vector<TMZGOnZmianaDo> ListaOnZmianaDo;
    std::vector<TMZGOnZmianaSekc> ListaOnZmianaSekc;
    std::vector<TMZGOnZmianaPrzej> ListaOnZmianaPrzej;
    std::vector<TMZGOnZmianaUzal> ListaOnZmianaUzal;
    std::vector<TMZGOnZmianaBLin> ListaOnZmianaBLin;
    std::vector<TMZGOnZmianaWar> ListaOnZmianaWar;
    std::vector<TMZGOnNW> ListaOnZmianaRm;
    std::vector<TMZGOnNW> ListaOnZmianaNO;
    std::vector<TMZGOnN> ListaOnZmianaModulSpec;
    std::vector<TMZGOnZmianaPrzeb> ListaOnZmianaPrzeb;

    // The four lists that owners add to: appended at the end, no duplicate check.
    void DodajOnZmianaZW(const TMZGOnZmianaZW& Handler);
    void DodajOnZmianaSygn(const TMZGOnZmianaSygn& Handler);
    void DodajOnZmianaBLin(const TMZGOnZmianaBLin& Handler);
    void DodajOnZmianaPrzeb(const TMZGOnZmianaPrzeb& Handler);

    // ---- Model and schema (mzg.cpp, mzg_schema.cpp) ----

    // A setting in seconds as milliseconds: round(1000 x seconds), halves
    // to even, limited to the 32-bit range.
    static int32_t FMsZSek(double Sekundy);

    // Empties every list of the model (modules, elements, derived lists,
    // locked routes, route table, properties, fault prefixes, run schedules),
    // zeroes the run tick and the throw pacing, raises ZmianaStanow and
    // ZmianaPrzeb and clears the search marks.
    void Wyczysc();
    // Restores the walk state and every search mark to their initial values;
    // the forced switches WymPlus and WymMinus stay, as the variant listing
    // keeps them over the searches it runs.
    void KasujZnaczniki();

    // Reads a schema, replacing whatever the model held. Lines of an "ansi"
    // schema are converted to UTF-8 in place. A failure leaves the model as
    // far as it was read.
    void WczytajPlik(TOUArrayOfString& Linie);
    // Kind code of a kind word ("sygn" 1 ... "uzal" 10), else the word as an
    // integer, -1 when it is none.
    static int32_t FTypSlowa(const std::string& Slowo);
    // Creates the element record of module i with its defaults; a module
    // that has its element, an invalid index or a kind outside 1 to 10 is
    // left alone.
    void DodajElemModulu(int32_t i);

    // Works out the references between elements from the modules'
    // attributes and configuration (mzg_roles.cpp). Without force the
    // derived lists whose entries still agree with the elements keep their
    // indices. Raises the integer-conversion error for an overlap speed that
    // is no number.
    void UstalRole(bool Wymus);
    // Index of the track circuit of that name, appended when new; -1 for an
    // empty name.
    int32_t FDodajIt(const std::string& Nazwa);

    // The items of a comma list without the empty ones.
    static TOUArrayOfString FListaNazw(const std::string& Tekst);
    // The name ends with ":o" (case-sensitive): a flank-protection entry.
    static bool FZnacznikO(const std::string& Nazwa);
    // At least one of the four lists holds a name.
    static bool FIobNiepusty(const TMZGIOB& Iob);
    // No section of the route is locked (the overlap is not looked at).
    static bool FPrzebZwolniony(const TMZGPrzebieg& Przeb);
    // Refreshes the start signal of a route after its state changed: raises
    // ZmianaBLin, re-arms the start signal's change timer and hands a train
    // route's permission to the W24 output and the end signal's NO element.
    void OdswiezSygnPrzeb(TMZGPrzebieg Przeb);

    // ---- Route records (mzg_route.cpp) ----

    static TMZGPrzebieg DomyslnyPrzeb();
    static TMZGSekcja DomyslnaSekcja();
    static TMZGZWPrzeb NowyZWPrzeb(int32_t ZW, int32_t Kol, bool Plus, bool Minus);
    static TMZGItPrzeb NowyItPrzeb(int32_t It, int32_t Kol);
    static TMZGSygnPrzeb NowySygnPrzeb(int32_t Sygn, int32_t Kol);
    static TMZGTorPrzeb NowyTorPrzeb(int32_t Tor, int32_t Kol, bool K12, bool K21);
    static TMZGSTPrzeb NowySTPrzeb(int32_t ST, int32_t Kol);
    static TMZGModPrzeb NowyModPrzeb(int32_t Modul, int32_t Kol, bool K12, bool K21, bool K13, bool K31, bool K34,
                                     bool K43);
    // The ordinal counter's value, then counts on.
    int32_t FNastKol();
    // Deep copy; the target's former lists are replaced.
    static void KopiujPrzeb(const TMZGPrzebieg& Zrodlo, TMZGPrzebieg& Cel);
    static void KopiujSekcje(const TMZGSekcja& Zrodlo, TMZGSekcja& Cel);
    // Route kind by the speed alone: -4 is a shunting route.
    static bool FPrzebPoc(const TMZGPrzebieg& Przeb);
    static bool FPrzebMan(const TMZGPrzebieg& Przeb);
    // A protection-list name without its trailing ":o".
    static std::string BezO(const std::string& Nazwa);
    // Starts the lock timers of a route's sections and overlap (Blokada) or
    // their release timers; with ZSygnalem the start signal's clearing delay.
    void UstawCzasySekc(TMZGPrzebieg& Przeb, bool Blokada, bool ZSygnalem);

    // ---- Look-ups (mzg_lookup.cpp) ----
    // A bad index makes a getter answer its default (-1, 0, false, empty)
    // and a setter do nothing.

    // Schema properties: the first whose name matches the key exactly or by
    // SameTextPL; setting follows AttrSet.
    std::string FWlasc(const std::string& Klucz) const;
    void UstawWlasc(const std::string& Klucz, const std::string& Wartosc);

    int32_t FLiczbaModulow() const;
    std::string FNazwaModulu(int32_t n) const;
    // Exact name and kind (-1: any kind): -1 for an empty name or no match,
    // -2 when several modules match.
    int32_t FNrModulu(const std::string& Nazwa, int32_t Typ) const;
    int32_t FTypModulu(int32_t n) const;
    int32_t FNrWTypie(int32_t n) const;
    std::string FWlascModulu(int32_t n, const std::string& Klucz) const;
    void UstawWlascModulu(int32_t n, const std::string& Klucz, const std::string& Wartosc);
    // The module and end joined at end k of module n; both -1 for a bad
    // module, k outside 1..4, an unjoined end or a stored end outside 1..4.
    void FPolaczenie(int32_t n, int32_t k, int32_t& Modul, int32_t& Koniec) const;
    int32_t FModulPolacz(int32_t n, int32_t k) const;

    // Per kind: count, name (of the module), index by name (-1 when empty,
    // unknown or not unique), module, module attributes.
    int32_t FLiczbaSygn() const;
    std::string FNazwaSygn(int32_t n) const;
    int32_t FNrSygn(const std::string& Nazwa) const;
    int32_t FModulSygn(int32_t n) const;
    std::string FWlascSygn(int32_t n, const std::string& Klucz) const;
    // Also re-resolves ItZbld when the key is "itzbld" or "dodzbl".
    void UstawWlascSygn(int32_t n, const std::string& Klucz, const std::string& Wartosc);

    int32_t FLiczbaTor() const;
    std::string FNazwaTor(int32_t n) const;
    int32_t FNrTor(const std::string& Nazwa) const;
    int32_t FModulTor(int32_t n) const;
    std::string FWlascTor(int32_t n, const std::string& Klucz) const;
    void UstawWlascTor(int32_t n, const std::string& Klucz, const std::string& Wartosc);

    int32_t FLiczbaBLin() const;
    std::string FNazwaBLin(int32_t n) const;
    int32_t FNrBLin(const std::string& Nazwa) const;
    int32_t FModulBLin(int32_t n) const;
    std::string FWlascBLin(int32_t n, const std::string& Klucz) const;
    void UstawWlascBLin(int32_t n, const std::string& Klucz, const std::string& Wartosc);

    int32_t FLiczbaDo() const;
    int32_t FNrDo(const std::string& Nazwa) const;
    int32_t FModulDo(int32_t n) const;
    std::string FWlascDo(int32_t n, const std::string& Klucz) const;

    int32_t FModulWar(int32_t n) const;

    int32_t FLiczbaSekc() const;
    std::string FNazwaSekc(int32_t n) const;
    int32_t FNrSekc(const std::string& Nazwa) const;
    int32_t FModulSekc(int32_t n) const;
    std::string FWlascSekc(int32_t n, const std::string& Klucz) const;
    void UstawWlascSekc(int32_t n, const std::string& Klucz, const std::string& Wartosc);

    int32_t FLiczbaZW() const;
    std::string FNazwaZW(int32_t n) const;
    int32_t FNrZW(const std::string& Nazwa) const;
    int32_t FModulZW(int32_t n) const;
    std::string FWlascZW(int32_t n, const std::string& Klucz) const;
    void UstawWlascZW(int32_t n, const std::string& Klucz, const std::string& Wartosc);

    int32_t FLiczbaST() const;
    std::string FNazwaST(int32_t n) const;
    int32_t FNrST(const std::string& Nazwa) const;
    int32_t FModulST(int32_t n) const;
    std::string FWlascST(int32_t n, const std::string& Klucz) const;

    int32_t FLiczbaPrzej() const;
    std::string FNazwaPrzej(int32_t n) const;
    int32_t FNrPrzej(const std::string& Nazwa) const;
    int32_t FModulPrzej(int32_t n) const;
    std::string FWlascPrzej(int32_t n, const std::string& Klucz) const;

    int32_t FLiczbaUzal() const;
    std::string FNazwaUzal(int32_t n) const;
    int32_t FModulUzal(int32_t n) const;
    std::string FWlascUzal(int32_t n, const std::string& Klucz) const;

    // The derived lists: own names; exact look-up, -1 none, -2 not unique.
    std::string FNazwaNO(int32_t n) const;
    std::string FNazwaNP(int32_t n) const;
    std::string FNazwaLnSz(int32_t n) const;
    std::string FNazwaRejonMan(int32_t n) const;
    std::string FNazwaIt(int32_t n) const;
    int32_t FNrNO(const std::string& Nazwa) const;
    int32_t FNrNP(const std::string& Nazwa) const;
    int32_t FNrLnSz(const std::string& Nazwa) const;
    int32_t FNrRejonMan(const std::string& Nazwa) const;
    int32_t FNrIt(const std::string& Nazwa) const;
    int32_t FLiczbaRejonMan() const;
    int32_t FLiczbaIt() const;

    // ---- Element states and the dependency evaluator (mzg_evaluator.cpp) ----

    // Recomputes every derived field of every element's state from the
    // locked routes and the switched-on areas; sets Zmiana of each element
    // whose state changed and fires OnBLinZmianaUtwWyj, then
    // OnBLinZmianaUtwWj, for each line block whose route flag changed.
    void PrzeliczStany();
    // PrzeliczStany when ZmianaPrzeb is set; then clears it and raises
    // ZmianaStanow.
    void PrzeliczJesliZmiana();
    // The states of the dependency elements; with TylkoZaangazowane only of
    // those a route engages.
    void PrzeliczUzal(bool TylkoZaangazowane);

    // ---- Element interface (mzg_modules_if.cpp, mzg_signals_if.cpp,
    // mzg_switches_if.cpp, mzg_pip.cpp, mzg_track_circuits.cpp, mzg_areas.cpp) ----
    // Setters record changes only: Zmiana of the element, and ZmianaStanow
    // where the routes must be checked again; the step reports them. A bad
    // index makes a getter answer its default (the state of a new element)
    // and a setter do nothing.

    // Arms the module's special function: value abs(v), lasting abs(t1) s
    // (0: until armed again), showing -value for the first abs(t2) s; v = 0
    // ends it.
    void UstawModulSpec(int32_t n, int32_t v, int32_t t1, int32_t t2);
    int32_t FStanModulSpec(int32_t n) const;
    // First module of a chain of crossing or dependency modules (joined end
    // 3 to end 4); -1 for another kind, and for a ring (1000 steps).
    int32_t FPoczLancucha(int32_t n) const;
    // The chain's modules after its first one; empty for none or a ring.
    TOUArrayOfInteger FLancuch(int32_t n) const;

    // Signals.
    // Track circuits at signal n occupied: with Przelotowe those of a locked
    // route that ends here first; its approach circuits; Domyslna when n is
    // bad or the signal has no approach circuit.
    bool FZajItSygn(int32_t n, bool Przelotowe, bool Domyslna) const;
    // The aspect code the signal shows (0 stop, > 0 proceed at that speed,
    // -2 no limit, -3 second proceed form, -4 shunting, -1 none). Fires
    // OnBLinZmianaSygnWj at once for a line block it enters.
    void UstawSygnWysw(int32_t n, int32_t Kod);
    void UstawSygnZewn(int32_t n, bool Wartosc);
    // Switches the substitute signal on (for 90 s) or off; NSz asks for the
    // variant with the NO element. False when refused.
    bool UstawSzSygn(int32_t n, bool Wl, bool NSz);
    int32_t FCzasSzSygn(int32_t n) const;
    bool FSygnToSp(int32_t n) const;
    void UstawUsterkeSygn(int32_t n, bool UsterkaP, bool UsterkaM);
    void UstawStopSygn(int32_t n, bool Wartosc);
    TMZGStanSygn FStanSygn(int32_t n) const;
    TMZGSygn FSygn(int32_t n) const;

    // Tracks and train-number fields.
    int32_t FItTor(int32_t n) const;
    void UstawZamkTor(int32_t n, bool Wartosc);
    TMZGStanTor FStanTor(int32_t n) const;
    bool FTorPIP(int32_t n) const;
    TOUArrayOfString FNumeryPIP(int32_t n) const;
    // Inserts a number at position k: 1 or 0 first, k >= 2 before the k-th
    // (last when beyond), -1 last, k < -1 counting from the end. False for a
    // track without a field or an empty number.
    bool DodajNumerPIP(int32_t n, int32_t k, const std::string& Numer);
    // Moves one number: the last of the source (K12p) or its first, to the
    // front of the target (K12k) or its end; fires OnPrzesunPIP at once. True
    // when it was inserted. With Sprawdz the two directions come from the
    // routes that lead from the source's field to the target's.
    bool PrzesunNumerPIP(int32_t Z, int32_t Do, bool K12p, bool K12k, bool Sprawdz, bool AutoP, bool AutoIt);
    // The fields that routes lead to from the field of track t: of the
    // signals whose field is t with the orientation PipK12 (PipmK12) equal
    // to (d is 2), the end signals' fields, in B when read 1 to 2, else in
    // A. False when both are empty, t has no field or d is not 1 or 2.
    bool FTorySasiedniePIP(int32_t t, int32_t d, TOUArrayOfInteger& B, TOUArrayOfInteger& A);
    bool ZmienNumerPIP(int32_t n, const std::string& Stary, const std::string& Nowy, bool Skladaj);
    bool UsunNumerPIP(int32_t n, const std::string& Numer, bool Skladaj);
    bool WyczyscPIP(int32_t n);
    void KasujZmianePIP(int32_t n);

    // Line blocks.
    void UstawBLinMP(int32_t n, bool Wartosc);
    void UstawBLinStanSyg(int32_t n, int32_t Kod);
    TMZGStanBLin FStanBLin(int32_t n) const;
    bool FSzSygnBLin(int32_t n) const;
    bool FSzSygnowBLin(int32_t n) const;

    // Section elements.
    TMZGStanSekc FStanSekc(int32_t n) const;
    TMZGGrSekc FGrSekc(int32_t n) const;

    // Switches.
    int32_t FZWSprz(int32_t n) const;
    int32_t FItZW(int32_t n) const;
    int32_t FTypZW(int32_t n) const;
    bool FMoznaPrzestawic(int32_t n, bool Plus, bool Minus, bool GdyZaj, bool WRejonie) const;
    void UstawKontrZW(int32_t n, bool Plus, bool Minus);
    void UstawNastZW(int32_t n, bool Plus, bool Minus);
    void UstawPolozZW(int32_t n, bool Plus, bool Minus);
    void UstawAlarmZW(int32_t n, bool Wartosc);
    void UstawBrakKontrZW(int32_t n, bool Wartosc);
    void UstawStopZW(int32_t n, bool Wartosc);
    void UstawZamkZW(int32_t n, bool Wartosc);
    TMZGStanZW FStanZW(int32_t n) const;

    // St elements.
    int32_t FItST(int32_t n) const;
    bool FMoznaPrzestawicST(int32_t n, bool Tor12, bool Tor34) const;
    TMZGStanST FStanST(int32_t n) const;

    // Level crossings: a chain works as one crossing whose head holds StanLanc.
    int32_t FPrzejGlowny(int32_t n) const;
    TOUArrayOfInteger FLancuchPrzej(int32_t n) const;
    void UstawPrzej(int32_t n, bool Zamk, bool Otw);
    TMZGStanPrzej FStanPrzej(int32_t n) const;
    void KasujPrzej(int32_t n);

    // Dependency elements.
    static int32_t FKodUzal(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
    int32_t FUzalGlowny(int32_t n) const;
    TOUArrayOfInteger FLancuchUzal(int32_t n) const;
    void UstawUzal(int32_t n, bool CalyLancuch, int32_t w1, int32_t w2, int32_t w3);

    // NO and NP elements (only while RNONP is set) and areas.
    void UstawNO(int32_t n, bool Wartosc);
    void UstawNP(int32_t n, bool Wartosc);
    bool FStanNP(int32_t n) const;
    // Switches shunting or local-control area n; true when allowed (and,
    // unless TylkoSprawdz, done, with the derived states recomputed).
    bool UstawRejonMan(int32_t n, bool Wl, const std::string& Nazwy, bool TylkoSprawdz);
    bool FStanRejonMan(int32_t n) const;

    // Track circuits.
    // The field's occupancy indication: copied into the elements on the
    // circuit; on a change of occupancy the train numbers follow the train,
    // a shunting signal falls to stop behind its movement, sections the
    // train has left are released, line blocks fire
    // OnBLinZmianaZajOdc and OnBLinStw at once.
    void UstawStanIt(int32_t n, bool Zaj, bool Zer);
    bool FZajIt(int32_t n) const;
    bool FZerIt(int32_t n) const;
    TMZGStanyAw FStanyAwIt(int32_t n) const;
    void UstawAwIt(int32_t n, int32_t k, bool Wartosc);
    // Fault flag k reported for circuit n (-1: all), own or inherited by
    // prefix, and written into the elements on it.
    void PrzeliczAwIt(int32_t k, int32_t n);

    // ---- Route conditions (mzg_conditions.cpp) ----
    // The route being searched is a shunting route while VSzuk is -4. The
    // tests that read states apply while SprStan is set; those marked
    // "step" read the walk's step (KrokModul, KrokNr, KrokWej, KrokStart).
    // Faulty means fault flag 0 or 2.

    bool FPrzebManSzuk() const { return VSzuk == -4; }
    // Signal n serves the route kind (P for train routes, M for shunting).
    bool FSygnRodzaj(int32_t n) const;
    // Switch n may be passed in that position by the route kind.
    bool FZWDozwolona(int32_t n, bool Plus, bool Minus) const;
    // Step: the current track may be passed in the entered direction.
    bool FTorKierunek() const;
    // Switch n and its coupled switch can take the position now; neither
    // position asks only the general tests. WRejonie allows a switch that a
    // switched-on area holds in a required position.
    bool FZWMozliwa(int32_t n, bool Plus, bool Minus, bool WRejonie) const;
    // Step: module m's current state lets the route pass; Lagodnie accepts
    // an occupied track where a shunting route ends.
    bool FElemWolny(int32_t m, bool Lagodnie) const;
    // Step: the track-circuit part of an element's state lets the route
    // pass; t is the track's index or -1.
    bool FStanItWolny(const TMZGStanIt& s, int32_t t, bool Lagodnie) const;
    // Step: st element x is free for the entered pair of ends.
    bool FSTWolny(int32_t x) const;
    // Circuit c lies in route r: in a section that is locked or whose route
    // is being set (with TylkoD only its D circuits), or, without TylkoD, as
    // a D circuit of its overlap while locked or being set.
    bool FItWPrzeb(int32_t c, const TMZGPrzebieg& r, bool TylkoD) const;
    // No locked route holds circuit c except those ending at module m.
    bool FItWolnyOdPrzeb(int32_t c, int32_t m) const;
    // No locked route holds c as a D circuit except those starting at m.
    bool FItWolnyOdPrzebD(int32_t c, int32_t m) const;
    // Track t is listed by a locked section of a locked shunting route.
    bool FTorWPrzebMan(int32_t t) const;
    // Step: signal n, met in its direction, may end a route of this kind.
    bool FSygnKonczy(int32_t n) const;
    // The start-signal and end-signal conditions of signal n.
    bool FWarSygnP(int32_t n) const;
    bool FWarSygnK(int32_t n) const;
    // An exclusion ("wykls" attributes) forbids a route of that kind with
    // signal n as its start (Start) or end, given the locked routes.
    bool FWyklSygn(int32_t n, bool Man, bool Start) const;
    // Every switch of a comma list ("name+" plus, "name" or "name-" minus)
    // can take its position now; names that are no switch are skipped.
    bool FZWListaMozliwa(const std::string& Tekst) const;
    // Lowers the route speed to v (not a shunting route, not to -2).
    void ObnizV(int32_t v);

    // ---- Route admissibility (mzg_admissibility.cpp) ----
    // Whether route r may be set or kept now, checked against the present
    // state of everything it names. Ustawianie: being set or checked as for
    // setting (only then a refusal of an idle route is logged as
    // "FPrzebWar <name>: Przerwano <reason>"); Sygnal: locked, may its start
    // signal show proceed; Nowy: a candidate whose switches and st elements
    // may still move; BezSygnalu: set without clearing its start signal.
    bool FPrzebWar(const TMZGPrzebieg& r, bool Ustawianie, bool Sygnal, bool Nowy, bool BezSygnalu) const;

    // ---- Graph walk (mzg_walk.cpp) ----
    // Walks the module graph from module Modul leaving through end Koniec,
    // running the step of mode Tryb at every module (0 search, 1 flank
    // protection, 2 marks from a required overlap element, 3 overlap, 4
    // backward confirmation, 5 recording into PrzebRob, 12 legs towards the
    // route; the role walks 6, 7, 8, 9, 11 after loading). With Pomin the
    // first module's step is skipped. Licznik
    // is the loop guard's start: 0, or the calling walk's count for a
    // nested walk; more than 1000 steps along one chain of walks raise
    // EORVAError "TMZG.FSciezka: Zapętlenie w procedurze FSciezka".
    void FSciezka(int32_t Modul, int32_t Koniec, int32_t Tryb, bool Pomin, int32_t Licznik);

    // ---- Flank protection and overlap (mzg_protection.cpp) ----
    // Flank protection of end k (a switch leg 2 or 3, or an st end) of
    // module m; collects the protecting elements into the Zb... lists
    // (emptied first with Nowa; DodListy adds joint protection and the
    // additional switches of a switch; BezSciezki: no walk is needed).
    bool FOchrBoczna(int32_t m, int32_t k, bool Nowa, bool DodListy, bool BezSciezki);
    bool FOchrIOB(const TMZGIOB& Iob);
    bool FOchrZW(const std::string& Nazwa, bool Plus, bool Minus, bool Ob, bool Du);
    bool FOchrIt(int32_t c, bool Wymus);
    bool FOchrSygn(int32_t s);
    bool FIzUkr(int32_t m, int32_t k);
    // The overlap beyond end signal module m: true when none is needed or
    // one was found (collected, NrDoZnal its overlap element).
    bool FDrOchr(int32_t m);
    // Overlap element d accepts the route ending at SygnDo.
    bool FDoPrzyjmuje(int32_t d);
    // The overlap passing switch z into that leg needs flank protection of
    // the other leg.
    bool FObDo(int32_t z, bool Plus) const;
    // Moves the collected elements into section s with the group value.
    void PrzeniesZb(TMZGSekcja& s, int32_t Gwob);
    // Empties the six collection lists.
    void KasujZb();

    // ---- Route determination (mzg_determination.cpp) ----
    // Marks the route from start signal module Start to end signal module
    // Koniec (-1: every reachable end signal, result false) through the
    // modules Przez, with the switches of Plus and Minus passed only in that
    // position and the overlap element module Do (-1 any). The caller clears
    // the marks first and sets SprStan and ZajDozw. Raises EORVAError under
    // TylkoTabPrzeb; logs "FWyznaczPrzeb <start>-<end>: Odrzucono" on a
    // refusal with an end given.
    bool FWyznaczPrzeb(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Przez, const TOUArrayOfInteger& Plus,
                       const TOUArrayOfInteger& Minus, int32_t Do, bool Man);

    // ---- The step (mzg_step.cpp) ----
    // One simulation step of dt simulated ms: the "MZG" console commands,
    // the route, signal, switch and module timers, the release of routes
    // whose sections have dropped, the re-checks, the signal control, the
    // switches of routes being set, the change reports (only when dt > 0,
    // in a fixed order of kinds) and the simulated run. With dt = 0 no timer
    // moves.
    void Krok(int32_t dt);

    // ---- Route release and route groups (mzg_release.cpp) ----
    // Signals, switches, tracks and st elements are given as modules. A
    // locked route matches (a, b) when it runs from signal a to signal b, or
    // starts at signal a with its first section locked, or ends at signal b
    // with its last section locked.

    // Without Ponow puts the start signal of the route from that signal (or
    // of a route through that sekc module) to stop and dissolves its group;
    // with Ponow arms the clearing delay of a locked route from it whose
    // signal is at stop. True when a route was found.
    bool StojSygn(int32_t Sygn, bool Ponow);
    // A track circuit of a matching route's sections is occupied.
    bool FZajPrzeb(int32_t a, int32_t b) const;
    // Starts the release timers of every matching route.
    bool ZwolnijPrzeb(int32_t a, int32_t b);
    // Releases the locked sections that hold the element (with ZDrOchr the
    // overlap of a route whose last section that is).
    bool ZwolnijSekc(int32_t Elem, bool ZDrOchr);
    // Starts the time release of every matching route without one: that
    // many seconds, or for a negative or no number TZCZ (TZCZM for
    // shunting routes).
    bool ZwolnijPrzebCzas(int32_t a, int32_t b, double Sekundy);
    bool PrzerwijZwolnCzas(int32_t a, int32_t b);
    // The route-group step of a signal: with Tworz forms a group of the
    // chain of train routes from it (Lancuch: follow the chain, at most 11
    // routes; Dalsze: set the missing routes of the chain); otherwise
    // dissolves the group of the route from it (Zwolnij: and releases its
    // routes while nothing of them is occupied). TylkoSprawdz changes
    // nothing.
    bool ZwolnijOdSygn(int32_t Sygn, bool Tworz, bool Lancuch, bool Dalsze, bool Zwolnij, bool TylkoSprawdz);
    // Sets the route from the signal along the present switch positions
    // (FNastawPrzebInd with set); fills the gaps of a group.
    bool NastawPrzebZSygn(int32_t Sygn, bool Man, bool Kont, bool Zwolnij);

    // ---- Saved state (mzg_state_io.cpp) ----
    // The model's run-time state as one block of the owner's state stream.
    void ZapisStanu(TStream& Strumien);
    // Reads a block written by ZapisStanu of a model of the same schema.
    // False, with the model unchanged, for other element counts, a stream
    // that ends or fails, an index of a restored route outside its list or
    // an end mark other than 0.
    bool OdczytStanu(TStream& Strumien);

    // ---- Route recording, variants, setting and planning (mzg_record.cpp,
    // mzg_variants.cpp, mzg_individual.cpp, mzg_setting.cpp,
    // mzg_planner.cpp) ----
    // Signals, switches and overlap elements go in and out as module
    // indices. None of these raises: a loop in the schema met by a walk is
    // logged as an "ERR!" line under "MZG", clears the search marks and
    // refuses (false, empty lists).

    // Records the route from start signal module Start into PrzebRob,
    // steered by the marks of a route search run since KasujZnaczniki, or
    // along the detected switch positions without one; completes it with the
    // end signal's protection switches, the removal of needless ones, the
    // resolution of contradictory demands, the switch variants and the
    // speed rules. True when the route has an end signal. Raises EORVAError
    // under TylkoTabPrzeb.
    bool FZapiszPrzeb(int32_t Start, bool Man);
    // Largest ordinal of any element of the route; -1 when none.
    static int32_t FMaxKol(const TMZGPrzebieg& Przeb);
    // Makes the ordinals of each section and of the overlap consecutive from
    // 1, keeping equal ones equal; -1 stays.
    static void PrzenumerujKol(TMZGPrzebieg& Przeb);
    // The facing running-path switches of PrzebRob whose both legs lead to
    // its end (in the overlap every facing one), in running order; reads the
    // marks of the search.
    void FZWRozgalezne(TMZGTablZwrKier& Lista) const;
    // Whether a route between the two signal modules exists (with SprSt:
    // can be set now); nothing is recorded.
    bool FSprawdzPrzeb(int32_t Start, int32_t Koniec, bool Zwolnij, bool SprSt, bool Man, int32_t Do,
                       const TOUArrayOfInteger& Przez);

    // The variants of the route between two signal modules, preferred first
    // (from the route table under TylkoTabPrzeb, else searched). Do: overlap
    // element module, -1 any. Opisz adds names and descriptions.
    void FWariantyPrzeb(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Przez, int32_t Do, bool Man,
                        bool SprSt, bool Wszystkie, bool Opisz, TMZGTablicaPrzeb& Warianty, bool BezSygnalu);
    // "start_end" in lower case with "m" for shunting, "_<Roman>w" for a
    // variant, "_n" to be unique among the route table's names.
    std::string FNazwaPrzeb(const TMZGPrzebieg& Przeb, bool Unikalna) const;
    // Index in TabPrzeb of the route of that name; -1 none, -2 several.
    int32_t FNrPrzebNazwa(const std::string& Nazwa) const;
    void FOpisPrzeb(const TMZGPrzebieg& Przeb, std::string& Opis, std::string& Cel, std::string& OpisSekc) const;
    // Indices in TabPrzeb of the table routes between two signal modules
    // that pass the filters (Do: overlap element module, -1 any).
    void FSzukajWTab(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Przez, const TOUArrayOfInteger& Plus,
                     const TOUArrayOfInteger& Minus, int32_t Do, bool Man, bool Spr, bool IgnStop,
                     TOUArrayOfInteger& Indeksy) const;
    // Indices of the table routes from a signal module.
    void FPrzebTabSygn(int32_t Start, bool Man, bool SprNowy, bool SprUtw, bool Sortuj, bool IgnStop,
                       TOUArrayOfInteger& Indeksy) const;

    // Sets (Nastaw) or checks one route from Start along the present switch
    // positions (the first table route under TylkoTabPrzeb).
    bool FNastawPrzebInd(int32_t Start, bool Man, bool Nastaw, bool Zwolnij, bool Kont);
    bool FMoznaPrzebInd(int32_t Start, bool Man, bool Zwolnij);
    // End signal module of the last locked route from Start; -1.
    int32_t FModulKoncaPrzeb(int32_t Start) const;
    // End signal modules of the routes that can start at Start.
    bool FSygnKonc(int32_t Start, bool Man, TOUArrayOfInteger& Konce, bool SprSt);
    // Signals passed on the way from Start to Koniec at which a route could end.
    bool FSygnPosrednie(int32_t Start, int32_t Koniec, TOUArrayOfInteger& Posrednie, bool SprSt, bool Man);
    // A chain of signals from Start towards Koniec through the candidates
    // (the passed signals when empty); empty unless Koniec is reached.
    bool FLancuchSygn(int32_t Start, int32_t Koniec, TOUArrayOfInteger& Lancuch, TOUArrayOfInteger Kandydaci,
                      bool SprSt, bool Man);
    // Whether the pair Biez-Nast should be split at a passed signal S, or
    // Biez dropped between Pop and Nast; W is the switch that tells the
    // direct route from the split one, Wybrany: the choice already picks the
    // direct one.
    void NormujLancuch(int32_t Pop, int32_t Biez, int32_t Nast, bool OstZW, bool BezSygnalu, bool SprSt, bool Man,
                       const TOUArrayOfInteger& Wybor, bool& Wybrany, bool& Usun, bool& Wstaw, int32_t& S,
                       int32_t& W);
    // The two routes together ask some switch in plus and in minus.
    static bool FKolizjaPrzeb(const TMZGPrzebieg& A, const TMZGPrzebieg& B);

    // Routes along a chain of signal modules (or a set the planner orders).
    bool FNastawPrzeb(bool Podglad, bool Nastaw, const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor,
                      int32_t Do, bool Man, bool SprSt, bool BezSygnalu, TOUArrayOfInteger& Elementy,
                      TOUArrayOfInteger& ElementyMinus);
    bool FMoznaNastawic(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor, int32_t Do, bool Man,
                        bool SprSt, bool BezSygnalu);
    bool FElementyPrzeb(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor, int32_t Do, bool Man,
                        bool SprSt, TOUArrayOfInteger& Elementy, TOUArrayOfInteger& ElementyMinus,
                        bool BezSygnalu);
    bool NastawPrzeb(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor, int32_t Do, bool Man,
                     bool SprSt, bool BezSygnalu);
    // Keeps the variants that run over the chosen switches and use the
    // selected overlap (Do >= 0; -2: those whose "zwrwwar" switch is chosen).
    void FFiltrujWar(TMZGTablicaPrzeb& Warianty, TOUArrayOfInteger& Wybor, int32_t Do, bool TylkoWybrane,
                     bool ZmienWybor) const;
    // Tells the crossings and dependency elements of the route (their
    // events) and whether they permit it.
    bool FPrzejUzalPrzeb(const TMZGPrzebieg& Przeb);
    // Sets the one route between two signal modules; true when appended.
    bool NastawPrzebSygn(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Wybor, int32_t Do, bool Man,
                         bool Kont, bool BezSygnalu);
    // Drops the routes still being set from signal module Start (with Kont
    // also those of the chain beyond); true when any was dropped.
    bool PrzerwijNastawianie(int32_t Start, bool Kont);
    // The setting watchdog of a new route: max(1, NastMaxCzas x 1000) ms.
    int32_t FCzasNast() const;

    // Orders a set of signal modules into a chain of routes.
    bool FSzukajPrzeb(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor, bool Man, bool SprSt,
                      bool Scisle, bool OstZW, TOUArrayOfInteger& Posrednie, TOUArrayOfInteger& ZWWyboru,
                      TOUArrayOfInteger& Lancuch, bool& Pelny);
    // Switch (or overlap) modules by which one variant of the route is picked.
    bool FWarPrzebZW(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Wybor, int32_t Do, bool TylkoWybrane,
                     bool Man, bool SprSt, bool OdKonca, bool Wszystkie, bool ZPref, TOUArrayOfInteger& Selektory);
    // Index of the first variant that runs over switch module ZW; -1.
    int32_t FNrWarZW(int32_t Start, int32_t Koniec, bool Man, int32_t ZW);

private:
    bool FRNONP = false;

    // Module index of element n of a kind's list, -1 for a bad index.
    template <class T>
    static int32_t FModulElem(const std::vector<T>& Tab, int32_t n)
    {
        return n >= 0 && n < static_cast<int32_t>(Tab.size()) ? Tab[static_cast<size_t>(n)].Modul : -1;
    }
    std::string FNazwaElem(int32_t Modul) const;
    int32_t FNrElem(const std::string& Nazwa, int32_t Typ) const;

    // Schema reading (mzg_schema.cpp).
    void FCzytajModul(const TORVATextFileLineReader& r, int32_t Typ);
    void FCzytajTabele(const TORVATextFileLineReader& r);
    void FSprawdzPolaczenia() const;
    void FPrzejmijWlasc();

    // Role resolution steps (mzg_roles.cpp).
    void FRoleSprzegniete();
    void FRolePredkosciDo();
    void FRolePowtarzacze();
    bool FItZgodne() const;
    void FRoleIt(bool Wymus);
    void FRoleSygnaly(bool Wymus);
    bool FRozwiazPip(int32_t s, const std::string& v, int32_t& Tor, bool& K12);
    int32_t FItRola(int32_t s, int32_t Koniec, int32_t Tryb);
    bool FNONPZgodne() const;
    void FRoleNONP(bool Wymus);
    std::string FNazwaLnSzSygn(int32_t s) const;
    bool FLnSzZgodne() const;
    void FRoleLnSz(bool Wymus);
    void FRoleBLin(bool Wymus);
    void FRolePrzej();
    void FRoleRejonyMan();

    // The dependency evaluator's passes and their working lists, kept
    // between runs so a run allocates nothing once the model is steady.
    void FZnaczObwody();
    void FDopelnijIt(TMZGStanIt& s, int32_t c) const;
    void FPrzeliczZW();
    void FPrzeliczSprzegniete();
    void FPrzeliczST();
    void FPrzeliczTory();
    void FPrzeliczPrzej();
    void FPrzeliczWar();
    void FPrzeliczSygn();
    void FPrzeliczDo();
    void FPrzeliczSekc();
    void FPrzeliczBLin();
    int32_t FSpecModulu(int32_t Modul, int32_t Domyslna) const;
    std::vector<uint8_t> FItWUtw, FItRm, FItLn, FPomijaj, FBLinWj, FBLinWyj;
    std::vector<TMZGStanZW> FNoweZW;
    std::vector<TMZGStanST> FNoweST;
    std::vector<TMZGStanTor> FNoweTor;
    std::vector<TMZGStanPrzej> FNowePrzej;
    std::vector<TMZGStanUzal> FNoweUzal;
    std::vector<TMZGStanWar> FNoweWar;
    std::vector<TMZGStanSygn> FNoweSygn;
    std::vector<TMZGStanDo> FNoweDo;
    std::vector<TMZGStanSekc> FNoweSekc;

    // Element interface helpers.
    TOUArrayOfInteger FElementyLancucha(int32_t Modul, int32_t Typ) const;
    int32_t FGlowaLancucha(int32_t Modul, int32_t Typ) const;
    void FPonowSygn(int32_t s);
    bool FZajItObwodu(int32_t c) const;
    TMZGTor* FTorPole(int32_t n);
    static void FOdswiezNumery(TMZGTor& Tor);
    void FSasiadPIP(const TMZGTor& Tor, int32_t k, int32_t& Tor2, int32_t& Koniec) const;
    bool FZajetySasiad(int32_t Tor) const;
    void FNumeryZaPociagiem(int32_t n);
    void FNumeryZwolnienie(int32_t n);
    void FStojZaManewrem(int32_t n);
    void FZwolnijZaPociagiem(int32_t n);
    void FSymKierunek(int32_t n);
    bool FPolozenieOb(const TMZGRejonManOb& Ob) const;

    // Route-condition helpers.
    bool FListaZTo(const TOUArrayOfString& Plus, const TOUArrayOfString& Minus, const TOUArrayOfString& Dow) const;
    bool FZajItDozw(int32_t c) const;
    bool FWyklNazywa(int32_t x, bool StartX, bool ManX, int32_t y, bool StartY, bool ManY) const;
    struct TMZGSprPrzeb;
    bool FPrzebWarSekc(TMZGSprPrzeb& Spr, const TMZGSekcja& s, bool Pierwsza, bool DoOchr) const;

    // The walk: one call's own state and the steps of its modes.
    struct TMZGSciezka;
    void FKrok0(TMZGSciezka& w);
    void FKrok4(TMZGSciezka& w, bool Tryb12);
    void FKrok1(TMZGSciezka& w);
    void FKrok2(TMZGSciezka& w);
    void FKrok3(TMZGSciezka& w);
    void FKrok5(TMZGSciezka& w);
    void FKrokRola(TMZGSciezka& w);
    bool FSprawdzWej(TMZGSciezka& w);
    void FSprawdzOczekPo(TMZGSciezka& w);
    bool FOchrDoSekcji(int32_t m, int32_t k1, int32_t k2);
    void FZToSekcja(const TOUArrayOfString& Plus, const TOUArrayOfString& Minus, const TOUArrayOfString& Dow);
    bool FSprawdzOczek(TMZGSciezka& w, bool Lagodnie);
    void FObnizZW(int32_t z, bool Plus);
    bool FOchrItKrok(int32_t c);
    bool FDoElemWolny(int32_t c, const TMZGStanIt& s);

    // The step's passes (mzg_step.cpp).
    void FKrokKonsola();
    void FKrokCzasyPrzeb(int32_t dt);
    void FKrokZwolnienie(int32_t dt);
    void FKrokSprawdzenie();
    void FKrokSterSygn(int32_t dt);
    void FKrokSz(int32_t dt);
    void FKrokBLin();
    void FKrokNastawianie(int32_t dt);
    void FKrokSpec(int32_t dt);
    void FKrokZglos();
    void FKrokSymTakt();
    void FKrokSym(int32_t dt);
    int32_t FModulSygnBezp(int32_t n) const;

    // Route release helpers (mzg_release.cpp).
    bool FPasujePrzeb(const TMZGPrzebieg& r, int32_t a, int32_t b) const;
    bool FTworzGrupe(int32_t Sygn, bool Lancuch, bool Dalsze, bool TylkoSprawdz);
    bool FRozwiazGrupe(int32_t Sygn, bool Zwolnij, bool TylkoSprawdz);

    // Recording, variants and setting helpers.
    void OdrzucPetle(const char* Operacja, const std::exception& e);
    bool FZapiszPrzebWew(int32_t Start, bool Man);
    bool FWarunekZW(const std::string& Tekst) const;
    bool FKrokWariantu(TMZGSekcja& s, TOUArrayOfInteger& Przetworzone, int32_t& Grupa);
    void FWariantyPrzebWew(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Przez, int32_t Do, bool Man,
                           bool SprSt, bool Wszystkie, bool Opisz, TMZGTablicaPrzeb& Warianty, bool BezSygnalu);
    struct TMZGWarKontekst;
    void FTabPrzebZapisz(TMZGWarKontekst& k, const TOUArrayOfInteger& Przez, const TOUArrayOfInteger& Plus,
                         const TOUArrayOfInteger& Minus, int32_t Do);
    bool PrzebNastawInd(const TMZGPrzebieg& r, bool Nastaw, bool Zwolnij, bool Kont);
    bool FSygnKoncWew(int32_t Start, bool Man, TOUArrayOfInteger& Konce, bool SprSt);
    bool FSygnPosrednieWew(int32_t Start, int32_t Koniec, TOUArrayOfInteger& Posrednie, bool SprSt, bool Man);
    bool FLancuchSygnWew(int32_t Start, int32_t Koniec, TOUArrayOfInteger& Lancuch, TOUArrayOfInteger Kandydaci,
                         bool SprSt, bool Man);
    void NormujLancuchWew(int32_t Pop, int32_t Biez, int32_t Nast, bool OstZW, bool BezSygnalu, bool SprSt, bool Man,
                          const TOUArrayOfInteger& Wybor, bool& Wybrany, bool& Usun, bool& Wstaw, int32_t& S,
                          int32_t& W);
    TMZGTablicaPrzeb FWariantyPlan(int32_t a, int32_t b, bool BezSygnalu, bool SprSt, bool Man);
    bool FNastawPrzebWew(bool Podglad, bool Nastaw, const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor,
                         int32_t Do, bool Man, bool SprSt, bool BezSygnalu, TOUArrayOfInteger& Elementy,
                         TOUArrayOfInteger& ElementyMinus);
    bool FRegulySygn(int32_t Modul, bool Man, bool Pierwszy, bool Ostatni, bool SprSt) const;
    void DodajPrzeb(const TMZGPrzebieg& r, bool Kont, bool& Wynik);
    void DopiszPrzeb(TMZGPrzebieg r, bool Kont);
    std::string FParaPrzeb(const TMZGPrzebieg& r) const;
    bool FSzukajPrzebWew(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor, bool Man, bool SprSt,
                         bool Scisle, bool OstZW, TOUArrayOfInteger& Posrednie, TOUArrayOfInteger& ZWWyboru,
                         TOUArrayOfInteger& Lancuch, bool& Pelny);
    bool FWarPrzebZWWew(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Wybor, int32_t Do, bool TylkoWybrane,
                        bool Man, bool SprSt, bool OdKonca, bool Wszystkie, bool ZPref, TOUArrayOfInteger& Selektory);
};
