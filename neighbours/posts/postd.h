#pragma once
// TPostD: the simulated block post or crossing keeper on a line next to the
// player's post: its operator, the level crossings it guards, the signals and
// line block of the tracks it works itself, and the trains approaching and
// passing it in both directions (P and N).
//
// The neighbour-lines manager creates one post per configured block post,
// writes its settings, binds its events, calls Krok every step with the
// simulated milliseconds, forwards the player's telephone items and the
// station model's detector events, and saves and restores the post. The post
// reads no file and reaches the rest of the simulation only through its
// events; each event is one handler (unbound: skipped; an unbound query
// answers false).
//
// Units: timers are millisecond countdowns driven by the step's dt; Czas is
// the simulated date-time in days. Operator delays are drawn from the
// program's one generator (Random, core/utils.h). Simulation thread only.
//
// Lists: removing an entry of ZblP, ZblN, Zdarzenia or PowtTel moves the last
// entry into its place, so list order is not kept; loops that remove walk
// from the end. Track numbers and crossing numbers count from 0; a number
// outside the configured tracks or crossings reads as "no such track" (false,
// '' or nothing done), never as an error.
//
// Set-up, staff and the state record: postd.cpp, postd_state.cpp; the step
// and the scheduled actions: postd_step.cpp; trains, crossings and signals:
// postd_trains.cpp; telephone operations: postd_tel.cpp; the debug picture:
// draw/postd_draw.h.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"

class TPostD;

// A train approaching or passing the post (92 bytes in the saved state).
struct TPDZbliz {
    std::string Numer;  // at most 64 characters; "nieznany" unknown, "manewr" shunting
    int32_t Tor = -1;   // track, -1 unknown
    int32_t Tor2 = -1;  // track confirmed by a correction, -1 none; overrides Tor at the main crossing
    // ms until the train reaches the crossings while positive; 0 at the
    // crossings (counted in LPoc); -1 waiting at the post's signal; -2 passed
    // onto the line beyond the post; -3 runs only to a kilometre point.
    int32_t T = 0;
    int32_t TMax = 0;  // ms until the entry times out; 0 none
    int32_t TCoZ = 0;  // ms until the operator asks what about the train; 0 not armed
    bool ZDzw = false;       // made from a bell signal or the bell countdown
    bool DoZgl = false;      // still to be named in the closing report
    bool PytanoNMP = false;  // the question about the missing signal was scheduled
};

// A scheduled action of the operator (140 bytes in the saved state).
struct TPDOdp {
    int32_t Rodzaj = 0;   // kind 1-26
    int32_t T = 0;        // ms until due
    std::string Klucz1;   // at most 64 characters
    std::string Klucz2;   // at most 64 characters
};

// A text the operator may have to repeat, under its key.
struct TPDPowtTel {
    std::string Tekst;
    std::string Klucz;  // at most 16 characters
};

// A train description told by the player.
struct TPDOpisPoc {
    std::string Numer;
    std::string Opis;
};

// Kept and saved only (no operation adds entries).
struct TPDNumerSKP {
    std::string Numer;
    int32_t Tor = 0;
    int32_t T = 0;
};

// ---- Events (Sender is the post) ----

using TPDOnNotify = std::function<void(TPostD* Sender)>;
using TPDOnLog = std::function<void(TPostD* Sender, const std::string& msg)>;
using TPDOnSter = std::function<void(TPostD* Sender, int32_t n, bool zmk)>;
using TPDOnSpr = std::function<bool(TPostD* Sender, int32_t n)>;
using TPDOnTelPrzejechal = std::function<void(TPostD* Sender, const std::string& numer, const std::string& opis,
                                              const std::string& godz, const std::string& pmtor)>;
using TPDOnNr = std::function<void(TPostD* Sender, const std::string& numer)>;
using TPDOnBLSKP = std::function<void(TPostD* Sender, const std::string& numer, const std::string& pmtor)>;
using TPDOnTelZBlok = std::function<void(TPostD* Sender, const std::string& tor)>;
using TPDOnSemOds = std::function<void(TPostD* Sender, int32_t n, bool w)>;
using TPDOnRozkazS = std::function<void(TPostD* Sender, const std::string& numer, int32_t nroz, int32_t nt)>;
using TPDOnBLPoKo = std::function<void(TPostD* Sender, int32_t n, const std::string& pmnumer)>;
using TPDOnN = std::function<void(TPostD* Sender, int32_t n)>;
using TPDOnTor = std::function<void(TPostD* Sender, const std::string& tor)>;
using TPDOnTelStoj = std::function<void(TPostD* Sender, const std::string& numer, const std::string& numerbd)>;

class TPostD {
public:
    // Defaults of a new post: no tracks, no crossings, one built-in surname,
    // a male operator, the first written order number 10 + Random(80).
    TPostD();

    // ---- Settings (written by the owner from the post file) ----

    int32_t Tag = 0;             // the owner's index of the post
    int32_t NumGl = 0;           // the main crossing, the one at the post itself
    float OpoznienieP = 0.0f;    // minutes from a direction-P report to the crossings
    float OpoznienieN = 0.0f;
    float CzasPracyRg = 8.0f;    // barrier working time in seconds
    std::string DomyslnyTorP;    // track of a direction-P report naming none
    std::string DomyslnyTorN;
    bool WymogPodaniaToru = false;  // a report must name a known track
    bool WymogZZP = false;          // report the main crossing closed for every train
    bool SygnDzw = false;           // bell signals are in use on the second line
    uint8_t ProcentK = 70;          // chance in percent that a new operator is a woman

    // The track list: names separated by ","; a trailing "*" marks a track
    // worked with the post's own signals, a second one fixed telephone
    // announcing. Rebuilds every track array.
    void SetTory(const std::string& Wartosc);
    const std::string& Tory() const { return FTory; }
    // Element numbers per crossing: groups separated by ";", numbers in a
    // group by ","; items that are no integer, and -1, are skipped. Each
    // setter resets the crossings' counters.
    void SetRogatkiL(const std::string& Wartosc);
    void SetRogatkiP(const std::string& Wartosc);
    void SetSygnD(const std::string& Wartosc);
    const std::string& RogatkiL() const { return FRogatkiL; }
    const std::string& RogatkiP() const { return FRogatkiP; }
    const std::string& SygnD() const { return FSygnD; }

    // ---- Tracks (one element per name of Tory) ----

    std::vector<std::string> NazwyTorow;
    std::vector<bool> TorSem;    // worked with the post's own signals and line block
    bool JestTorSem = false;     // any track is
    std::vector<int8_t> Sem;     // 1 cleared for P, -1 cleared for N, 0 at stop
    std::vector<bool> ZajEonP;   // the main crossing's detector is occupied (for P)
    std::vector<bool> ZajEonN;
    std::vector<bool> StalaTZP;  // telephone announcing fixed on
    std::vector<bool> TZP;       // telephone train announcing in force
    std::vector<bool> R2K;       // two-way running in force
    std::vector<bool> ZMK;       // track closed
    std::vector<bool> ZZP;       // report the crossing closed for trains on this track
    std::vector<bool> PytanoZBlok;  // the player was asked for the line block
    std::vector<bool> SZP;       // last answers of OnSprSZP / OnSprSZN
    std::vector<bool> SZN;
    std::vector<std::string> Zwolniony;  // last train whose line section beyond the post was released

    // ---- Crossings ----

    std::vector<TOUArrayOfInteger> ElRgL;  // station-model elements: left barriers
    std::vector<TOUArrayOfInteger> ElRgP;  // right barriers
    std::vector<TOUArrayOfInteger> ElSD;   // road signals
    // Trains due at the crossing; 10000 is added while it is closed until
    // opened at the player's request.
    std::vector<int32_t> LPoc;
    // Position in the barrier cycle (ms): 0 open, rising while closing, W1
    // right barriers down, W2 fully closed, above W2 kept closed longer.
    std::vector<int32_t> TimSt;
    std::vector<bool> Reczne;  // closed at the player's request

    // ---- Trains, actions and the operator ----

    std::vector<TPDZbliz> ZblP;  // trains in direction P
    std::vector<TPDZbliz> ZblN;
    std::vector<TPDOdp> Zdarzenia;
    std::array<std::string, 20> OstatnieNumery;  // heard recently, newest first, at most 16 characters
    std::vector<TPDOpisPoc> OpisyPoc;
    std::vector<TPDPowtTel> PowtTel;
    std::vector<TPDNumerSKP> NumeryP;
    std::vector<TPDNumerSKP> NumeryN;
    // Bell countdown (ms): positive makes an unknown train for N at 0,
    // negative one for P, above 60000 expires without a train.
    int32_t AutoZmk = 0;
    bool NieznaneZDzw = false;  // unknown trains from bells wait to be replaced by a report
    int32_t NrRozkazu = 0;      // last written order S
    double Czas = 0.0;          // simulated time of the previous step; 0 before the first
    int32_t NrDyzurnego = 0;
    bool Kobieta = false;
    std::vector<std::string> Nazwiska;
    std::string Wstrzymane;     // comma list of held trains; nothing fills it
    bool DoZgloszenia = false;  // a closing report is due for an unknown train
    int32_t TZgl = 0;           // ms before that report; negative while a due report waits
    bool ZZPWsz = false;        // report the crossing closed for every track
    bool ZglAwrRgSD = false;    // the crossing equipment fault has been reported
    int32_t TKoniec = -2;       // end-of-call countdown; -1 the operator hung up, -2 idle
    bool Rozlaczyl = false;     // the operator hung up less than 20000 ms ago
    int32_t TRozlaczyl = 0;

    // ---- Events ----

    TPDOnLog OnLog;
    TPDOnSter OnSterRg;   // barrier element n down (zmk) or up
    TPDOnSter OnSterSD;   // road-signal element n on or off
    TPDOnSpr OnSprUtw;    // keep fully closed crossing n closed 6000 ms longer
    TPDOnNotify OnTelZglos;
    TPDOnNotify OnTelZrozum;
    TPDOnNotify OnTelKoniec;
    TPDOnNotify OnTelJakiNr;
    TPDOnNotify OnTelJakiTor;
    TPDOnTelPrzejechal OnTelPrzejechalP;
    TPDOnTelPrzejechal OnTelPrzejechalN;
    TPDOnNr OnTelNMPSem;
    TPDOnBLSKP OnBLSKPP;
    TPDOnBLSKP OnBLSKPN;
    TPDOnNr OnTelZamkniety;
    TPDOnTelZBlok OnTelZBlok;
    TPDOnNr OnTelNiePrzejechal;
    TPDOnNr OnTelCoZ;
    TPDOnSemOds OnSemOdsP;
    TPDOnSemOds OnSemOdsN;
    TPDOnRozkazS OnRozkazSP;
    TPDOnRozkazS OnRozkazSN;
    TPDOnBLPoKo OnBLPoKoP;
    TPDOnBLPoKo OnBLPoKoN;
    TPDOnN OnBLdPoKoP;
    TPDOnN OnBLdPoKoN;
    TPDOnN OnoWblP;
    TPDOnN OnoWblN;
    TPDOnSpr OnSprMPP;
    TPDOnSpr OnSprMPN;
    TPDOnSpr OnSprMKP;
    TPDOnSpr OnSprMKN;
    TPDOnSpr OnSprSZP;
    TPDOnSpr OnSprSZN;
    TPDOnSpr OnSprAwrRgSD;
    TPDOnN OnTelAwrRgSD;
    TPDOnSpr OnSprAwrSemP;
    TPDOnSpr OnSprAwrSemN;
    TPDOnN OnTelAwrSemP;
    TPDOnN OnTelAwrSemN;
    TPDOnTor OnTelDPozMP;
    TPDOnTor OnTelDPozMN;
    TPDOnTor OnTelStojMP;
    TPDOnTor OnTelStojMN;
    TPDOnTelStoj OnTelStoj;

    // ---- Utilities ----

    void Log(const std::string& msg);
    // TorSem of track n; for a number outside the tracks: Poza and JestTorSem.
    bool TorSemToru(int32_t n, bool Poza) const;
    // Without blanks and tabs.
    static std::string UsunOdstepy(const std::string& s);
    // The queries, false when unbound.
    bool SprMPP(int32_t n);
    bool SprMKP(int32_t n);
    bool SprSZP(int32_t n);
    bool SprMPN(int32_t n);
    bool SprMKN(int32_t n);
    bool SprSZN(int32_t n);

    int32_t LiczbaTorow() const { return static_cast<int32_t>(NazwyTorow.size()); }
    int32_t LiczbaPrzejazdow() const { return static_cast<int32_t>(LPoc.size()); }
    // '' out of range.
    std::string NazwaToru(int32_t n) const;
    // The track named exactly so (case-sensitive); the last match wins; -1.
    int32_t IndeksToru(const std::string& nazwa) const;
    void DodajOstatniNumer(const std::string& numer);
    // The description of the last entry of this number (ignoring case); ''.
    std::string OpisPociagu(const std::string& numer) const;
    // Both texts non-empty: sets the last entry's description or appends one.
    void UstawOpisPociagu(const std::string& numer, const std::string& opis);

    // ---- Staff ----

    void UstawNazwiska(const std::vector<std::string>& lista);
    void LosujDyzurnego();
    bool DyzurnaKobieta() const { return Kobieta; }
    // The surname on duty, in its feminine form for a woman.
    std::string NazwiskoDyzurnego() const;

    // ---- Saved state ----

    void ZapisStanu(TStream& Strumien) const;
    // False on a record of another configuration or a broken record; the
    // post is then left as it was. Never raises.
    bool OdczytStanu(TStream& Strumien);

    // ---- Step and scheduled actions ----

    void Krok(int32_t dt, double czas);
    // Files an action t ms ahead (at least 1); an entry of the same kind and
    // keys is not doubled: with zastap its time becomes t.
    void Zaplanuj(int32_t rodzaj, int32_t t, const std::string& klucz1, const std::string& klucz2, bool zastap);
    void KasujKoniec();
    void UstawKoniec(bool w);
    void KasujRozlaczyl();

    // ---- Events of the station model, passed on by the owner ----

    void ZblizenieP(const std::string& numer, int32_t tor);
    void ZblizenieN(const std::string& numer, int32_t tor);
    void OddP(const std::string& numer, int32_t tor);
    void OddN(const std::string& numer, int32_t tor);
    void KorTP(const std::string& numer, int32_t tor);
    void KorTN(const std::string& numer, int32_t tor);
    void DzwonekP();
    void DzwonekN();
    void oWblP(int32_t n);
    void oWblN(int32_t n);
    // A detector change at crossing k on track j; kier 0 the crossing's own
    // detector, 1 the track's P-side one, -1 its N-side one.
    void ZdarzeniePrzejazdu(int32_t k, int32_t j, int32_t kier, bool pw1, bool pw2, bool w1, bool w2,
                            const std::string& numer);

    // ---- Telephone ----

    void Polaczenie();
    void Polaczenie2();
    void PolaczenieWyw();
    void KoniecRozmowy();
    void TelPrzyjalem();
    void Potwierdz();
    bool ZglosPociagP(const std::string& numer, const std::string& tor, float x, bool dokm, bool odp);
    bool ZglosPociagN(const std::string& numer, const std::string& tor, float x, bool dokm, bool odp);
    bool TelPrzyjazd(const std::string& numer, bool odp);
    bool SzukajPociagu(const std::string& numer, bool odp);
    void TelZadaniePozKmP(const std::string& tor);
    void TelZadaniePozKmN(const std::string& tor);
    bool UstawTZP(const std::string& tor, bool wlacz, float x, bool potw);
    bool UstawR2K(const std::string& tor, bool wlacz, float x, bool potw);
    bool UstawZMK(const std::string& tor, bool wlacz, float x, bool potw);
    bool UstawZZP(const std::string& tor, bool wlacz, float x, bool potw);
    bool TZPToru(const std::string& tor) const;
    bool ZMKToru(const std::string& tor) const;
    bool ZZPToru(const std::string& tor) const;
    // The post reports the train ends (and the closed crossing) on the named
    // track, or on all its tracks: the same flags as ZZPToru.
    bool SKPToru(const std::string& tor) const;
    void TelZamknij(const std::string& maska, int32_t n);
    void ZamknijWszystkie();
    void TelOtworz();
    // The player asks for the barriers to be closed: every train counting
    // down to the crossings comes 10000 ms nearer (never past 1 ms, so the
    // step counts its arrival), and the operator confirms.
    void PotwierdzZamkniecie();
    void DodajPowtTel(const std::string& tekst, const std::string& klucz);
    void UsunPowtTel(const std::string& klucz);
    void PowtorzTel(std::string& tekst) const;
    void KasujPowtTel();

private:
    std::string FTory;
    std::string FRogatkiL;
    std::string FRogatkiP;
    std::string FSygnD;

    enum class TKier : uint8_t { P, N };
    std::vector<TPDZbliz>& Lista(TKier k) { return k == TKier::P ? ZblP : ZblN; }

    void UstawPrzejazdy();
    // round(ms), limited to 32 bits.
    static int32_t MsZaokr(double ms);
    // nn of the action keys: the track number, two digits at least.
    static std::string NumerNN(int32_t n);
    // +1 on the existing crossings Od to Do.
    void FLiczNaPrzejazdach(int32_t Od, int32_t Do);
    bool TorJest(int32_t n) const { return n >= 0 && n < LiczbaTorow(); }
    bool PrzejazdJest(int32_t n) const { return n >= 0 && n < LiczbaPrzejazdow(); }
    // The track named so ignoring case (Polish letters included), the last
    // match winning; -1.
    int32_t FIndeksToruPL(const std::string& nazwa) const;
    // The track an operation names: by name, or with an empty name the only
    // track of a one-track post; -1.
    int32_t FTorNazwany(const std::string& tor) const;
    void FPrzejazdyZwolnij();
    void FDodajNieznany(TKier k, const std::string& Opis);
    void FUsunNieznaneZDzw();
    void FOdpowiedz(int32_t rodzaj);
    void FWykonaj(size_t i);
    void FAkcjaSem(int32_t rodzaj, const std::string& klucz1);

    // The step's phases after the scheduled actions.
    void FDojazdy(int32_t dt);
    void FLimityCzasu(int32_t dt);
    void FPytania(int32_t dt);
    void FRogatki(int32_t dt);
    void FZgloszenieZamkniecia();
    void FNadzorSem();
    void FZwolnieniaSzlaku();
    void FOczekujace();

    void FZblizenie(TKier k, const std::string& numer, int32_t tor);
    void FOdd(TKier k, const std::string& numer, int32_t tor);
    void FKorT(TKier k, const std::string& numer, int32_t tor);
    void FPrzejazdPociagu(TKier k, int32_t j, const std::string& numer);
    bool FZglosPociag(TKier k, const std::string& numer, const std::string& tor, float x, bool dokm, bool odp);
    void FZadaniePozKm(TKier k, const std::string& tor);
    bool FUstawFlage(int32_t rodzaj, std::vector<bool>& flaga, bool pomijajStale, const std::string& tor, bool wlacz,
                     float x, bool potw);
    template <class V>
    void FPolaStanu(V& v);

    // Removes entry i by moving the last entry into its place.
    template <class T>
    static void FUsun(std::vector<T>& Lista, size_t i)
    {
        if (i >= Lista.size()) return;
        if (i + 1 != Lista.size()) Lista[i] = std::move(Lista.back());
        Lista.pop_back();
    }
};
