#pragma once
// TLPost: the player's view of the posts around his own. It reads the
// post-file lines that declare the neighbouring stations (each simulated by
// a TPostR), the block posts and crossing keepers (each a TPostD), their
// line tracks and their level crossings; it creates, configures, steps,
// saves and restores those posts and is the only receiver of their events.
// It couples the neighbours' tracks to the station model (joints, entry
// signals, sections, approach points, crossing devices) and to the line
// blocks, carries the telephone dialogue between the dispatcher and the
// neighbours' staff through the conversation model, and starts timetable
// trains at the neighbouring stations.
//
// Every linked object may be absent: a missing station model or line-block
// manager leaves the references -1, a missing conversation model silences
// the telephone, a missing timetable leaves the start queue idle. Neighbours
// are addressed by their index in the lists below, in the order of the post
// file. An index out of range gives a query's neutral value.
//
// Times: simulated milliseconds (32-bit) and the simulated date-time in
// days. Random draws go through core's Random (tests replace its source).
// Questions to the user (the telephonogram confirmation and the two
// dialogs) go through Pytania, which the program fills with its windows.
// Simulation thread only.
//
// Files: lpost.cpp (configuration, links, queries), lpost_step.cpp (the
// step, console commands, the scan), lpost_state.cpp (saved state),
// lpost_phrases.cpp (the sentences), lpost_dialogue.cpp (the dialogue's
// records and utterances), lpost_events.cpp (the neighbours' events),
// lpost_dispatch.cpp (the conversation model's and station model's events),
// lpost_tel_r.cpp and lpost_tel_d.cpp (the dispatcher's telephone items),
// lpost_replies.cpp (the neighbours' operators speaking),
// lpost_equipment.cpp (the neighbours' blocks, signals, crossings, trains),
// lpost_queue.cpp (the start queue: timetable trains run or cancelled, their
// delays, the hand-over to the start station, circulations).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "neighbours/lines/lpost_dialogs.h"
#include "neighbours/posts/postd.h"
#include "neighbours/posts/postr.h"

class TLBL;
class TLSSP;
class TMLTR;
class TMRJ;
class TSRK;
class TSRKPojazdy;
class TLPost;

// One line track between the player's post and a neighbouring station.
struct TLPTorR {
    std::string Nazwa;       // the track's name at the station
    std::string Element;     // E: base of the track's station-model names
    std::string blok = "t";  // line-block kind
    int32_t vWyj = 40;
    int32_t kierZasad = 0;   // 1 "su", 2 "us", 0 otherwise
    bool blok1kier = false;
    int32_t liczbaOds = 1;
    bool krotki = false;
    std::string sygWjazd;    // aspects the station's entry signal may show
    float odlZbl = 2000.0f;  // metres
    std::string kmPrzej;
    bool man = false;
    std::string wssp;
    int32_t wsspt = 0;
    int32_t wsspk = 0;
    bool elektr = true;
    // References into the line blocks and the station model; -1 none, -2
    // an ambiguous name (never looked up again).
    int32_t Blok = -1;
    int32_t PunktZbl = -1;
    int32_t Styk = -1;
    int32_t SygnSwWj = -1;
    int32_t SygnKsWj = -1;
    int32_t ItIt = -1;
    int32_t ItIz = -1;
    TOUArrayOfInteger SygnSwPowt;
    int32_t SygnKsPowt = -1;
    // Last states seen (saved).
    bool ItWolny = true;
    bool IzWolny = true;
    bool Zbocze1 = false;
    bool Zbocze2 = false;
    int32_t AspektWyj = -1;
    bool SzPokazany = false;
};

// One neighbouring station.
struct TLPPostR {
    std::unique_ptr<TPostR> Post;
    std::string Nazwa;
    std::string Nazwa2;
    std::string nazwaD;
    std::string nazwaNZS;
    std::string skrotNZS;
    std::string tfpc;
    std::string tfsn;
    std::string wwpDo;
    std::string nrL;
    int32_t kierP = 0;  // 0 none, 1 "su", 2 other
    std::vector<TLPTorR> Tory;
    std::string OstatniZgloszony;  // last train reported arrived or passed (saved)
    TOUArrayOfString NumeryManewrowe;
};

// One track through a block post.
struct TLPTorD {
    std::string Nazwa;
    std::string Element;
    std::string rodz = "p";
    int32_t odlZblP = 1000;
    int32_t odlZblN = 1000;
    int32_t odlSkp = 0;
    std::string semSkp;
    int32_t Blok = -1;
    int32_t PunktZblP = -1;
    int32_t PunktZblN = -1;
    int32_t PunktZblSkp = -1;
    int32_t EONP = -1;
    int32_t EONN = -1;
    int32_t SygnSwP = -1;
    int32_t SygnSwN = -1;
    int32_t SygnKsP = -1;
    int32_t SygnKsN = -1;
    TOUArrayOfInteger PowtP;
    TOUArrayOfInteger PowtN;
    int32_t SygnKsPowtP = -1;
    int32_t SygnKsPowtN = -1;
    TOUArrayOfInteger EONPrzej;  // one per crossing of the post
    bool ZboczeP = false;
    bool ZboczeN = false;
};

// One level crossing of a block post.
struct TLPPrzejazd {
    std::string Nazwa;
    std::string Element;
    bool glowny = false;
    float czasRg = 8.0f;
    TOUArrayOfString SD;   // road signals, full names
    TOUArrayOfString RgP;  // right barriers
    TOUArrayOfString RgL;  // left barriers
    TOUArrayOfInteger Urzadzenia;  // indices in the crossing-device list
    bool stc = false;
};

// One block post or crossing keeper.
struct TLPPostD {
    std::unique_ptr<TPostD> Post;
    std::string Nazwa;
    std::string nazwaB;
    std::string Nazwa2;
    int32_t kierP = 2;  // 1 "su", 2 anything else
    std::string tfsn;
    std::string tfpc;
    bool tfsnTylkoU = false;
    bool zglSkpTel = false;
    std::vector<TLPTorD> Tory;
    std::vector<TLPPrzejazd> Przejazdy;
    bool MaUrzadzenia = false;
    bool MaSKP = false;
    bool MaToryLiniowe = false;
};

// A telephone-line setting held while no conversation model is linked.
struct TLPLacze {
    std::string Lacze;
    std::string Opis;
    bool LP = false;
};

// A road signal (Rodzaj 1) or barrier (2) of a block post's crossing.
struct TLPUrzadzenie {
    int32_t Rodzaj = 0;
    std::string Nazwa;
    int32_t Nr = -1;  // station-model index; -1 unknown
};

// The last train reported past a block post.
struct TLPTelPrzej {
    std::string Numer;
    std::string Tor;
    std::string Post;
};

// A train told to stop, per post; kept 12 hours.
struct TLPTelTerazWolna {
    std::string Numer;
    std::string Post;
    int32_t Odliczanie = 0;  // ms
};

// A telephone message the dispatcher has to repeat.
struct TLPPowtTel {
    std::string Tresc;
    std::string Drugi;  // always empty here
};

// One entry of the start queue; 64 bytes in the saved state.
struct TLPPociag {
    int32_t Pociag = -1;        // run-time train
    int32_t LiczbaPunktow = 0;
    int32_t PunktStart = -1;
    int32_t PunktWlasny = -1;
    int32_t PunktNast = -1;
    int32_t StacjaStart = -1;
    int32_t StacjaNast = -1;
    int32_t Postep = 0;
    double Odjazd = -1.0;
    float Opoznienie = 0.0f;
    bool Odjechal = false;
    bool Przyjechal = false;
    bool Wylosowany = false;
    bool Czeka = false;
    bool Poprzednik = false;
    bool Zgloszony = false;
    bool Przekazany = false;
    int32_t PoprzedniWpis = -1;
    int32_t Priorytet = 0;
    int32_t Odliczanie = 0;

    bool operator==(const TLPPociag&) const = default;
};

// The line-block actions and checks of a neighbour's end of a block.
enum class TLPZdarzenieBL { Po, Poz, Ko, Wbl, OWbl, Zwbl, AZK };
enum class TLPSprawdzenieBL { MW, MO, OP, SZ, MK };

using TLPOnOpoznPoc =
    std::function<void(TLPost* Sender, int32_t npoc, int32_t npt, int32_t op, bool prz, bool odj)>;

// The questions TLPost asks the user. Unset: the confirmation goes through
// core's ConfirmBox, a dialog counts as cancelled, an input as cancelled.
struct TLPPytania {
    std::function<bool(const std::string& Podpis, const std::string& Tresc)> Potwierdz;
    std::function<bool(TLPDialogUsterki& Dialog)> Usterka;
    std::function<bool(TLPDialogWstrzymania& Dialog)> Wstrzymanie;
    // A one-line input box Szerokosc pixels wide; false when cancelled.
    std::function<bool(const std::string& Podpis, const std::string& Pytanie, std::string& Tekst, int32_t Szerokosc)>
        Tekst;
};

class TLPost {
public:
    TLPost();
    ~TLPost();
    TLPost(const TLPost&) = delete;
    TLPost& operator=(const TLPost&) = delete;

    // ---- Creation and linking ----

    // Links the modules (each may be nullptr) and takes their events; a
    // timetable whose OnUruchomPlan is taken raises EORVAError
    // "Konflikt wykorzystania TMRJ.OnUruchomPlan".
    void Polacz(const std::string& nazwaPost, const std::string& nazwaPostD, const std::string& nazwaPostM,
                const std::string& idPost, const std::string& nazwiskoDR, const TOUArrayOfString& nazwiska,
                int32_t data, int32_t wyprzedzenie, int32_t czasDoStacji, TSRK* srk, TLBL* lbl, TMLTR* mltr,
                TMRJ* mrj, TLSSP* lssp, TSRKPojazdy* pojazdy);
    // One post-file line of the kinds "postr", "postrtor", "postd",
    // "postdtor", "postdprzej"; other lines are ignored, and so is a station
    // track whose name is empty or holds "," or ";".
    void WczytajWpis(const std::string& linia);
    void UstawNazwiskoDR(const std::string& nazwa) { FNazwiskoDR = nazwa; }
    void UstawDate(int32_t dzien);
    void ZmianaDyzurnych();

    // ---- Step (lpost_step.cpp) ----
    void Krok(int32_t dt, double czas);
    // The station model's section event.
    void sSRKZmianaIt(int32_t n);

    // ---- Saved state (lpost_state.cpp) ----
    void ZapisStanu(TStream& Strumien) const;
    // Raises EORVAError "TLPost.OdczytStanu: błąd odczytu stanu" on any
    // failure; nothing of the object or its posts then changes.
    bool OdczytStanu(TStream& Strumien);

    // ---- Queries ----
    int32_t LiczbaPostR() const { return static_cast<int32_t>(FPostyR.size()); }
    int32_t LiczbaPostD() const { return static_cast<int32_t>(FPostyD.size()); }
    int32_t IndeksPostR(const std::string& nazwa) const;
    int32_t IndeksPostD(const std::string& nazwa) const;
    std::string NazwaPostR(int32_t n) const;
    std::string Nazwa2PostR(int32_t n) const;
    std::string NazwaPostD(int32_t n) const;
    std::string NrLiniiPostR(int32_t n) const;
    bool PostRKierSU(int32_t n) const;
    bool PostRKierUS(int32_t n) const;
    TPostR* PostR(int32_t n) const;
    TPostD* PostD(int32_t n) const;
    int32_t LiczbaTorowPostR(int32_t n) const;
    std::string TorPostR(int32_t n, int32_t k) const;
    std::string Tor2PostR(int32_t n, int32_t k) const;
    bool ElektrToru(int32_t n, int32_t k) const;
    bool TorKierZasadSU(int32_t n, int32_t k) const;
    bool TorKierZasadUS(int32_t n, int32_t k) const;
    int32_t VWyjToru(int32_t n, int32_t k) const;
    // The comma list of station n's tracks for a departure.
    std::string ListaTorowPostR(int32_t n, bool preferUS, bool manOnly) const;
    bool ElementUzyty(int32_t n) const;
    bool ElementUzytyTor(int32_t n) const;
    int32_t IndeksPostRObiektu(const TPostR* Obiekt) const;
    int32_t IndeksPostDObiektu(const TPostD* Obiekt) const;

    // The records, read-only.
    const std::vector<TLPPostR>& PostyR() const { return FPostyR; }
    const std::vector<TLPPostD>& PostyD() const { return FPostyD; }
    const std::vector<TLPUrzadzenie>& Urzadzenia() const { return FUrzadzenia; }
    const std::vector<TLPLacze>& LaczaOczekujace() const { return FLacza; }
    const std::vector<TLPPociag>& Kolejka() const { return FKolejka; }
    const TOUArrayOfString& Nazwiska() const { return FNazwiska; }
    int32_t Data() const { return FData; }
    int32_t Wyprzedzenie() const { return FWyprzedzenie; }
    int32_t CzasDoStacji() const { return FCzasDoStacji; }
    double CzasPoprzedni() const { return FCzasPoprz; }
    bool PominZmiane() const { return FPominZmiane; }
    const TOUArrayOfInteger& WymuszoneUruchomienia() const { return FWymusUruch; }
    const TOUArrayOfInteger& WymuszoneOdwolania() const { return FWymusOdw; }

    // ---- Telephone phrases (lpost_phrases.cpp) ----

    // The parameters of one sentence; a caller fills only what its key uses.
    struct TWzor {
        std::string wzor;
        std::string nazwaPostu;
        std::string nazwisko;
        std::string numer;
        std::string tor;
        std::string godz;
        std::string odStacji;
        std::string doStacji;
        std::string powod;
        std::string opozn;
        std::string zajety;
        std::string przez;
        std::string semafor;
        std::string km;
        std::string torLewy;
        bool zamkniety = false;
        bool konczace = false;
        bool towarowe = false;
        bool manewr = false;
        bool kobieta = false;
    };
    // The sentence of the key; EORVAError for an unknown key.
    std::string WzorTel(TWzor p);
    static std::string RozwinOpis(const std::string& opis);
    static std::string SkrocOpis(const std::string& opis);
    static bool ZawieraCelJazdy(const std::string& tekst);

    // ---- Dialogue records and utterances (lpost_dialogue.cpp) ----
    bool AwariaBLNowa(const std::string& klucz);
    void AwariaBLKoniec(const std::string& klucz);
    void UstawTelPrzej(const std::string& numer, const std::string& tor, const std::string& post);
    void R2KDodaj(const std::string& linia, const std::string& tor);
    bool R2KJest(const std::string& linia, const std::string& tor) const;
    void R2KUsun(const std::string& linia, const std::string& tor);
    void TerazWolnaDodaj(const std::string& numer, const std::string& post);
    bool TerazWolnaJest(const std::string& numer, const std::string& post) const;
    void TerazWolnaUsun(const std::string& numer, const std::string& post);
    std::string KluczDPoz(const std::string& numer, const std::string& post);
    void PowtTelDodaj(const std::string& tresc, const std::string& drugi);
    void PowtTelUsunDPoz(const std::string& numer);
    std::string TrescPowtorzenia() const;
    std::string PowtorzTel(const std::string& tresc, bool kobieta);
    void PowtTelKasuj() { FPowtTel.clear(); }
    void WypowiedzPost(const std::string& lacze, const std::string& kto, const std::string& nazwaPostu,
                       const std::string& nazwisko, const std::string& tresc, const std::string& numerOpis,
                       const std::string& powtorzenie, bool pelnaPowt, bool wywolanie, bool jednorazowa,
                       const std::string& doPost);
    void WypowiedzPostR(int32_t n, const std::string& lacze, const std::string& tresc, const std::string& numerOpis,
                        const std::string& powtorzenie, bool pelnaPowt, bool wywolanie, bool jednorazowa,
                        const std::string& doPost);
    void WypowiedzPostD(int32_t n, const std::string& lacze, const std::string& tresc, const std::string& numerOpis,
                        const std::string& powtorzenie, bool pelnaPowt, bool wywolanie, bool jednorazowa,
                        const std::string& doPost);
    bool PotwierdzTelefonogram(const std::string& tresc, bool wymus);
    static void KonceOdcinka(const std::string& tor, const std::string& konce, const std::string& pary,
                             bool& odwrotnie, std::string& odStacji, std::string& doStacji, std::string& drugiTor);

    const TOUArrayOfString& ZgloszoneAwarie() const { return FAwarie; }
    const std::vector<TLPTelPrzej>& Przejazdy() const { return FPrzej; }
    const TOUArrayOfString& ToryR2K() const { return FR2K; }
    const std::vector<TLPTelTerazWolna>& TerazWolne() const { return FTerazWolna; }
    const std::vector<TLPPowtTel>& DoPowtorzenia() const { return FPowtTel; }

    // ---- The dispatcher's telephone items (lpost_tel_r.cpp, lpost_tel_d.cpp) ----

    // One item and the window's fields.
    struct TTelPozycja {
        std::string lacze;
        int32_t tel = 0;
        std::string numer;
        std::string opis;
        std::string godz;
        std::string powod;
        std::string tor;
        float minuty = 0.0f;  // from now to godz; 0 when none or past
    };
    // What the dispatch works out for a station.
    struct TTelPostR {
        std::string nadawca;  // the two ends of the line section, ";" between
        std::string pary;     // "us,su" pairs of its line tracks
        std::string torSU;    // its only "su" track
        std::string kmPrzej;  // crossing kilometres, ";" between
        std::string wwpDo;
        bool postDNaLinii = false;
        bool man = false;
    };
    // What the dispatch works out for a block post.
    struct TTelPostD {
        std::string stacje;
        std::string pary;
        std::string torSU;
        std::string stcPrzejazdow;
        bool kierN = false;
        bool liniowe = false;
        bool skp = false;
        bool skpStc = false;
        bool bezUrzadzen = false;
        bool pierwszy = false;
        bool wlasnaLinia = false;
    };
    // False ends the item for the posts not yet served.
    bool WykonajTelPostR(int32_t n, TTelPozycja p, TTelPostR r);
    bool WykonajTelPostD(int32_t n, TTelPozycja p, TTelPostD r);

    // ---- The neighbours' equipment (lpost_equipment.cpp) ----

    // The line-track state records at end 2 of station i's track n: the
    // entry (signal, route, the player's exit aspect) and the exit.
    void UstawStanWjazdu(int32_t i, int32_t n);
    void UstawStanWyjazdu(int32_t i, int32_t n);
    // The entry aspect the timetable gives train numer at station i (its
    // point's "sygwj"); domyslny when none.
    std::string SygnalWjazduPociagu(int32_t i, const std::string& numer, const std::string& domyslny) const;
    // Light signal n (-1 none) and its repeaters show aspekt ("S1" unless s).
    void NastawSygnalSw(int32_t n, const TOUArrayOfInteger& powt, const std::string& aspekt, bool s);

    // ---- The start queue (lpost_queue.cpp) ----

    // Queues run-time train k of timetable train n when its run concerns
    // the player's post (a station before or after it); with losuj the delay
    // is drawn at once. The entry's index, or -1 when not queued.
    int32_t UruchomPociag(int32_t k, int32_t n, bool losuj);
    // Draws entry e's delay once; limit caps early running (minutes; below 0
    // no cap).
    void LosujOpoznienie(int32_t e, int32_t limit);
    // Enters entry e's delay at point p into the timetable and raises
    // OnOpoznPoc.
    void WprowadzCzas(int32_t e, int32_t p);
    // A train of that number arrived at (przyjazd) or departed from (odjazd)
    // neighbour station i: its time is entered for the matching entry.
    void RuchPociaguPostR(int32_t i, const std::string& numer, bool przyjazd, bool odjazd);
    // The first queue step has run.
    bool KolejkaGotowa() const { return FKolejkaGotowa; }

    // ---- The two dialogs ----
    TLPDialogUsterki& DialogUsterki() { return FDialogUsterki; }
    TLPDialogWstrzymania& DialogWstrzymania() { return FDialogWstrzymania; }

    // ---- Settings and events ----
    double UWspOpozn = 1.0;
    double UWspRuchDod = 1.0;
    TLPOnOpoznPoc OnOpoznPoc;
    TLPPytania Pytania;

    // Working values of one telephone item.
    std::string FFrazaR2K;
    std::string FTorR2K;

private:
    friend struct TLPostStan;

    // ---- Configuration (lpost.cpp) ----
    using TAtrybuty = std::vector<std::pair<std::string, std::string>>;
    void DodajPostR(const std::string& nazwa, const std::string& nazwa2, const TAtrybuty& a);
    void DodajTorPostR(const std::string& nazwa, const std::string& element, const TAtrybuty& a);
    void DodajPostD(const std::string& nazwa, const std::string& nazwa2, const TAtrybuty& a);
    void DodajTorPostD(const std::string& nazwa, const std::string& element, const TAtrybuty& a);
    void DodajPrzejPostD(const std::string& nazwa, const std::string& element, const TAtrybuty& a);
    void UstawToryPostR(TLPPostR& s);
    int32_t IndeksUrzadzenia(int32_t rodzaj, const std::string& nazwa);
    void PowiazElementy();
    void PowiazTorR(TLPTorR& t);
    void PowiazTorD(TLPPostD& d, TLPTorD& t);
    void UstawPostLacza(const std::string& lacze, const std::string& opis);
    void OznaczLaczeLP(const std::string& lacze);

    // ---- Event binding (lpost_events.cpp) ----
    void PodlaczPostR(TPostR& p, bool tfsn, bool sygDzw);
    void PodlaczPostD(TPostD& p);
    void PodlaczToryLinioweD(TPostD& p);
    void PodlaczSKPD(TPostD& p);
    void PodlaczPrzejazdyD(TPostD& p);
    void sPRLog(TPostR* Sender, const std::string& msg);
    void sPDLog(TPostD* Sender, const std::string& msg);
    // The handlers of the station model's events.
    void sSRKPunktZbl(int32_t n, int32_t tn, bool zbl, bool oddal, bool ponow, bool zatrz, float d);
    void sSRKZmianaEON(int32_t n, bool pw1, bool pw2, bool w1, bool w2);
    void sSRKStykPrzyjazd(int32_t n, const std::string& nazwa, const std::string& zestaw,
                          const std::string& danepoc);
    // The handlers of the conversation model's events.
    void sMLTRWywPost(const std::string& lacze, bool wyw);
    void sMLTRNadTel(const std::string& lacze, int32_t tel, const std::string& numer, const std::string& opis,
                     const std::string& godz, const std::string& powod, const std::string& tor);
    void sMLTRNadTelPost(const std::string& doPost, const std::string& trescPowt);
    // The timetable's events.
    void MRJUruchomPlan(int32_t nt, int32_t du);
    void MRJPocUruchom(int32_t n);

    // ---- Telephone items ----
    void Powiedz(const std::string& tresc);
    void CzyscPoleToru();
    void CzyscPolePowodu();
    bool NiePowtarzac() const;
    static bool Zawiera(const std::string& Tekst, const std::string& Sub);
    // Minutes from the last step's time of day to godz (a malformed godz
    // is emptied; a time in the past gives 0).
    float MinutyDo(std::string& godz) const;
    bool WstrzymanieR(int32_t n, TTelPozycja& p, TTelPostR& r);
    bool DwukierunkowyR(int32_t n, TTelPozycja& p, TTelPostR& r, bool wprowadz);
    bool PrzyjazdD(int32_t n, TTelPozycja& p, TTelPostD& r);

    // ---- The neighbours' operators speaking (lpost_replies.cpp) ----
    // How a sentence is said (see WypowiedzPost).
    struct TMowa {
        std::string lacze;
        std::string numerOpis;
        std::string powtorzenie;
        std::string doPost;
        bool pelnaPowt = false;
        bool wywolanie = false;
        bool jednorazowa = false;
        static TMowa Wywolanie() {
            TMowa m;
            m.wywolanie = true;
            return m;
        }
        static TMowa Jednorazowa() {
            TMowa m;
            m.jednorazowa = true;
            return m;
        }
    };
    void MowPostR(int32_t i, const TWzor& w, const TMowa& m);
    void MowPostD(int32_t j, const TWzor& w, const TMowa& m);
    bool DzieliLinieR(const TLPPostR& s, const TLPPostD& d) const;
    bool SlyszyLinieSnR(const TLPPostR& s, const TLPPostD& d) const;
    std::string SluchajacyR(int32_t i) const;
    bool ZglosPostyLiniiR(int32_t i);
    bool ZglosPostyLiniiSn(int32_t i);
    bool CzyManewrPostR(int32_t i, const std::string& tor, const std::string& numer);
    std::string TorLewyPostR(int32_t i) const;
    int32_t NadawcaR(const TPostR* Sender) const;
    int32_t NadawcaD(const TPostD* Sender) const;
    std::string LiniaPostD(int32_t j) const;
    void ZglosPostyLiniiD(int32_t j);
    void sPRTelZglos(TPostR* Sender);
    void sPRTelZrozum(TPostR* Sender);
    void sPRTelKoniec(TPostR* Sender);
    void PytaniePostR(TPostR* Sender, const char* wzor, const std::string& numer, const std::string& zajety);
    void sPRTelZatrzymany(TPostR* Sender, const std::string& numer);
    void sPRTelOpoznienie(TPostR* Sender, const std::string& numer, int32_t t);
    void sPRTelZPoz(TPostR* Sender, const std::string& numer, const std::string& opis, const std::string& tor,
                    bool dokm);
    void sPRTelDPoz(TPostR* Sender, const std::string& numer, const std::string& opis, const std::string& pmtor);
    void OdjazdPostR(TPostR* Sender, const std::string& numer, const std::string& opis, const std::string& godz,
                     std::string pmtor, bool zapowiedz);
    void sPRTelPrzyjazd(TPostR* Sender, const std::string& numer, const std::string& opis, const std::string& godz,
                        const std::string& pmtor);
    void sPRTelPrzejazd(TPostR* Sender, const std::string& numer, const std::string& godz);
    void sPRTelZBlok(TPostR* Sender, const std::string& tor);
    void sPRUstawR2K(TPostR* Sender, const std::string& tor, bool wpr, const std::string& numer,
                     const std::string& godz);
    void sPRSygDzwSn(TPostR* Sender);
    void sPRTelKoniecSn(TPostR* Sender);
    void sPRTelOdjazdSn(TPostR* Sender, const std::string& numer, const std::string& opis, bool dokm,
                        std::string pmtor);
    void sPRTelZatrzymanySn(TPostR* Sender, const std::string& numer);
    void sPDTelZglos(TPostD* Sender);
    void sPDTelZrozum(TPostD* Sender);
    void sPDTelKoniec(TPostD* Sender);
    void PytanieLiniiD(TPostD* Sender, const char* wzor);
    void ZdaniePostD(TPostD* Sender, TWzor w, bool powtorz);
    void sPDTelManewr(TPostD* Sender, const char* wzor, const std::string& tor, int32_t kierP);
    void AwariaSemPostD(TPostD* Sender, int32_t n, bool P);
    void sPDTelAwrRgSD(TPostD* Sender, int32_t n);
    void PrzejechalPostD(TPostD* Sender, const std::string& numer, const std::string& opis, const std::string& godz,
                         const std::string& pmtor, bool P);

    // ---- The neighbours' equipment (lpost_equipment.cpp) ----
    void ZwolnijTempo();
    bool BlokToruPostR(const TPostR* Sender, int32_t n, std::string& rodzaj, int32_t& blok, int32_t& i) const;
    void ZglosAwarieBLPostR(int32_t i, int32_t n);
    void sPRBL(TPostR* Sender, int32_t n, TLPZdarzenieBL z, const std::string& pmnumer);
    bool sPRSpr(TPostR* Sender, int32_t n, TLPSprawdzenieBL z);
    int32_t sPRSprMP(TPostR* Sender, int32_t n);
    void sPRUtw(TPostR* Sender, int32_t n, bool wyjazd);
    void sPRSemWyj(TPostR* Sender, int32_t n);
    void sPRSemWj(TPostR* Sender, int32_t nt, const std::string& numer, bool s);
    void sPRWyjazd(TPostR* Sender, int32_t nt, int32_t vwyj, const std::string& numer, const std::string& zestaw,
                   const std::string& numeryw4, const std::string& oznsem, const std::string& ogr, bool unsbl,
                   bool pc2, float odj2);
    bool BlokToruPostD(const TPostD* Sender, int32_t n, int32_t& blok, int32_t& j) const;
    bool ZglosAwarieBLPostD(int32_t j, int32_t n, const char* wzor, const std::string& numer);
    void sPDSter(TPostD* Sender, int32_t n, bool zmk, bool rogatka);
    bool sPDSprAwrRgSD(TPostD* Sender, int32_t n) const;
    void sPDBLSKP(TPostD* Sender, const std::string& numer, const std::string& pmtor, bool P);
    bool sPDSpr(TPostD* Sender, int32_t n, TLPSprawdzenieBL z, bool P);
    bool sPDSprMP(TPostD* Sender, int32_t n, bool P);
    void PoKoPostD(TPostD* Sender, int32_t n, const std::string& pmnumer, bool P);
    void dPoKoPostD(TPostD* Sender, int32_t n, bool P);
    void oWblPostD(TPostD* Sender, int32_t n, bool P);
    void sPDSemOds(TPostD* Sender, int32_t n, bool w, bool P);
    bool sPDSprAwrSem(TPostD* Sender, int32_t n, bool P) const;
    void sPDRozkazS(TPostD* Sender, const std::string& numer, int32_t nt, bool P);

    // ---- Step (lpost_step.cpp) ----
    void PolecenieKonsoli(const std::string& tekst);
    void Skanuj();
    int32_t KodWyjazdu(const TLPTorR& t) const;

    // ---- The start queue (lpost_queue.cpp) ----
    void KrokKolejki(int32_t dt);
    // The circulation link of entry q to its predecessor's entry.
    void SprawdzPrzejscie(int32_t q);
    // The hand-over completion of the start queue; true when any entry
    // completed.
    bool RealizujPrzejscia();
    // The first pass: the progress of entry q caught up with the clock.
    void NadrobPostep(int32_t q);
    // Entry q handed to its start station's departure queue.
    void PrzekazDoStacji(int32_t q);
    // The index of the entry of run-time train k; -1.
    int32_t WpisPociagu(int32_t k) const;
    // The train number in force at point p of timetable train n.
    std::string NumerWPunkcie(int32_t n, int32_t p) const;
    // The planned arrival (przyjazd) or departure at point p of train n in
    // days from its day's midnight; -1 none.
    double CzasPunktu(int32_t n, int32_t p, bool przyjazd) const;
    // The predecessor's arrival minus the planned departure of q, in
    // minutes (the planned turnaround), and q's minimum turnaround.
    double ZapasPrzejscia(const TLPPociag& q, const TLPPociag& e) const;
    double MinPrzejscie(const TLPPociag& q) const;
    // q's delay after its predecessor e has arrived, entered at point 0.
    void ZakonczPrzejscie(TLPPociag& q, const TLPPociag& e);
    bool JestPostem(const std::string& nazwa) const;

    TSRK* FSRK = nullptr;
    TLBL* FLBL = nullptr;
    TLSSP* FLSSP = nullptr;
    TSRKPojazdy* FPojazdy = nullptr;
    TMLTR* FMLTR = nullptr;
    TMRJ* FMRJ = nullptr;
    std::string FNazwaPost;
    std::string FIdPost;
    std::string FNazwaPostD;
    std::string FNazwaPostM;
    std::string FNazwiskoDR;
    TOUArrayOfString FNazwiska;
    int32_t FWyprzedzenie = 120;
    int32_t FCzasDoStacji = 15;
    double FCzasPoprz = 0.0;
    int32_t FData = -1;
    TOUArrayOfString FAwarie;
    std::vector<TLPTelPrzej> FPrzej;
    TOUArrayOfString FR2K;
    std::vector<TLPTelTerazWolna> FTerazWolna;
    std::vector<TLPPowtTel> FPowtTel;
    int32_t FOdliczSkan = 1000;
    std::vector<TLPPociag> FKolejka;
    bool FKolejkaGotowa = false;
    bool FPominZmiane = false;
    TOUArrayOfInteger FWymusUruch;
    TOUArrayOfInteger FWymusOdw;
    std::vector<TLPLacze> FLacza;
    std::vector<TLPUrzadzenie> FUrzadzenia;
    std::vector<TLPPostR> FPostyR;
    std::vector<TLPPostD> FPostyD;
    TLPDialogUsterki FDialogUsterki;
    TLPDialogWstrzymania FDialogWstrzymania;
    // The station model's joint handler that TLPost replaced; it is called
    // after TLPost's own.
    std::function<void(TSRK*, int32_t, const std::string&, const std::string&, const std::string&)>
        FStykPoprzedni;
};
