// What lies ahead of a train: the trace of the track from a place on it,
// element after element, with every signal, indicator board, derailer,
// train end, switch boundary, catenary end and dead end met; the section
// speed limits ahead; the applicability of boards and sections to a train;
// the stop-at-distance entries.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/text_pl.h"
#include "station/srk.h"
#include "station/srk_indeksy.h"
#include "trains/signal_records.h"

namespace {

// Codes of the items.
constexpr int16_t KodBrak = -1;
constexpr int16_t KodStop = 0;
constexpr int16_t KodPrzejazd = 370;
constexpr int16_t KodKm = 770;
constexpr int16_t KodW5 = 800;
constexpr int16_t KodTrMin = 780;
constexpr int16_t KodTrMax = 784;
constexpr int16_t KodManMax = 860;

constexpr uint8_t TypD1 = 2;     // indicator board kind of a D1 board
constexpr uint8_t RodzajStyk = 1;  // track piece object kind of a boundary joint

// Section limits are collected only this near.
constexpr float ZasiegOgr = 3000.0f;

// A trace that goes on this many elements deep is stopped: only a layout of
// elements without length (which the builder refuses) or a maximum distance
// that is not finite can get there.
constexpr int32_t MaksGlebokosc = 20000;

// The flags of what is kept of an element (TSRKOgniwo::Flagi).
constexpr uint8_t ObiektyOgniwa = 1;  // a track piece with objects of the look-ahead's lists
constexpr uint8_t SekcjeOgniwa = 2;   // in a section
constexpr uint8_t ElektrOgniwa = 4;   // under catenary
constexpr uint8_t StykOgniwa = 8;     // a track piece that is a boundary joint
constexpr uint8_t ZnanyKoniec = 16;   // Dalej is looked up
constexpr uint8_t KoniecSieci = 32;   // the catenary ends where Dalej continues
constexpr uint8_t ZywyKoniec = 64;    // Dalej was looked up at the end's point
constexpr uint8_t TabliceOgniwa = 128;  // the items of its boards for a trace entering it are kept

// What the state of a signal whose item is kept needs of its kind, kept
// with its index (TSRKIndeksy::ObiektyTablicOgniw: the index shifted left
// by BityStanu, the kind in those bits).
enum : int32_t { StanSw, StanSwPrzejazdu, StanKs, StanTarczyZ, StanTarczyM };
constexpr int32_t BityStanu = 3;

// Metres per axle of a train.
constexpr float MetryNaOs = 5.0f;

// The fixed texts of the items.
const TSRKTekstSyg TekstTRN = TSRKTekstSyg::Trwaly("TRN");
const TSRKTekstSyg TekstTRNA = TSRKTekstSyg::Trwaly("TRNA");
const TSRKTekstSyg TekstWK = TSRKTekstSyg::Trwaly("WK");
const TSRKTekstSyg TekstWKO = TSRKTekstSyg::Trwaly("WKO");
const TSRKTekstSyg TekstZWR = TSRKTekstSyg::Trwaly("ZWR");
const TSRKTekstSyg TekstWE4 = TSRKTekstSyg::Trwaly("WE4");
const TSRKTekstSyg TekstENDTR = TSRKTekstSyg::Trwaly("ENDTR");
const TSRKTekstSyg TekstNieznany = TSRKTekstSyg::Trwaly("?");
const TSRKTekstSyg TekstZ1 = TSRKTekstSyg::Trwaly("syg=Z1");
const TSRKTekstSyg TekstZ2 = TSRKTekstSyg::Trwaly("syg=Z2");
const TSRKTekstSyg TekstM1 = TSRKTekstSyg::Trwaly("syg=M1");
const TSRKTekstSyg TekstM2 = TSRKTekstSyg::Trwaly("syg=M2");

bool PocPoprawny(const std::vector<TSRKSklad>& Sklady, int32_t n)
{
    return n >= 0 && static_cast<std::size_t>(n) < Sklady.size();
}

// Whether section s (or the section of segment s) applies to a train
// Dlugosc metres long whose shunting indicator stands at plus (WskmPlus).
template <class TSekcja>
bool SekcjaDotyczy(const TSekcja& s, bool WskmPlus, float Dlugosc)
{
    if (s.Man && !WskmPlus) return false;
    if (s.LMin != 0 && static_cast<float>(s.LMin) >= Dlugosc) return false;
    if (s.LMax != 0 && static_cast<float>(s.LMax) < Dlugosc) return false;
    return true;
}

// One trace; the parameters that every continuation passes on unchanged.
struct TSlad {
    TSRK& M;
    const TSRKIndeksUkladu& Uklad;
    const TSRKIndeksPociagow& Poc;
    std::vector<TSRKKoniecToru>& Konce;
    std::vector<TSRKSegmentOgr>& Segmenty;  // the kept sections' segments
    TSRKTablRekordSyg& Tablice;             // the kept boards' and signals' items
    std::vector<int32_t>& ObiektyTablic;    // the kept items' objects
    TSRKTablRekordSyg& Lista;
    float MaxOdl;
    bool Przeciwne;
    bool TylkoSyg;
    bool TylkoPoc;
    int32_t NrPoc;
    // Section limits are collected (asked for, and for a train): SekcjeOgniwa,
    // else 0.
    uint8_t SekcjeSladu = 0;
    // What the sections' applicability reads of the train, taken at the
    // first section: nothing the trace does changes it.
    bool PocZnany = false;
    bool WskmPlus = false;
    float DlugoscPoc = 0.0f;

    // What is kept of the elements (within a step, for the step's traces):
    // LiczbaOgniw entries valid in the epoch Epoka.
    TSRKOgniwo* Ogniwa = nullptr;
    std::size_t LiczbaOgniw = 0;
    std::size_t LiczbaOdc = 0;
    uint64_t Epoka = 0;
    // Whether train ends stand on an element (track pieces, then switches),
    // as the trains' index's ZKoncami gives it.
    const uint8_t* ZKoncami = nullptr;
    // The layout index's WersjaMostow while the trace runs (nothing moves a
    // piece meanwhile).
    uint64_t Mosty = 0;
    // The boards' items are kept (within a step, where the next traces take
    // them); a trace outside a step makes every item anew.
    bool ZachowajTablice = false;
    // The trace takes the kept items (neither opposite nor signals only):
    // TabliceOgniwa, else 0.
    uint8_t TabliceSladu = 0;

    void Element(uint8_t rodzaj, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, int32_t glebokosc);

private:
    static constexpr std::size_t Brak = static_cast<std::size_t>(-1);
    std::size_t NrOgniwa(uint8_t rodzaj, uint16_t nr, bool odwr) const;
    bool Opisz(uint8_t rodzaj, uint16_t nr, bool odwr, TSRKOgniwo& o) const;
    void TabliceWejscia(uint16_t nr, bool odwr, TSRKOgniwo& o) const;
    void StanSygnalow(const TSRKOgniwo& o, bool odwr);
    bool KoniecAktualny(TSRKOgniwo& o) const;
    void Dalej(uint8_t rodzaj, uint16_t nr, bool odwr, TSRKOgniwo& o) const;
    TSRKRekordSyg& Nowy(float odlDotad)
    {
        TSRKRekordSyg& r = Lista.emplace_back();
        r.Odl = odlDotad;
        return r;
    }
    void Znacznik(const TSRKTekstSyg& rodzaj, int16_t kod, float odl)
    {
        TSRKRekordSyg& r = Nowy(odl);
        r.Rodzaj = rodzaj;
        r.Wartosc = rodzaj;
        r.Kod = kod;
    }
    // The catenary's end where o's element ends, odlKonca from the trace's
    // start (not for a trace of signals only).
    void KoniecSieciPrzed(const TSRKOgniwo& o, float odlKonca)
    {
        if ((o.Flagi & KoniecSieci) != 0 && !TylkoSyg) Znacznik(TekstWE4, KodStop, odlKonca);
    }
    void Obiekty(const TSRKOgniwo& o, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, float dl,
                 uint8_t tablice);
    void Wskaznik(int32_t i, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, float dl);
    template <class TSyg>
    TSRKRekordSyg* Sygnal(const TSyg& s, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, float dl);
    void Semafor(int32_t i, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, float dl);
    void SygnalSw(int32_t i, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, float dl);
    void Wykolejnica(int32_t i, float odlDotad, float t, uint16_t nr, bool odwr, float dl);
    void Pociagi(uint8_t rodzaj, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, float dl);
    void Ograniczenia(const TSRKOgniwo& o, float odlDotad, float t, bool odwr, float dl);
    void SegmentyOgr(const TOUArrayOfInteger& sekcje, uint8_t rodzaj, uint16_t nr, bool odwr, TSRKOgniwo& o) const;
};

// Whether parameter p lies ahead of t in the trace direction, and how far
// (from t on an element dl long, and from the trace's start when t lies
// odlDotad from it).
bool Przed(float p, float t, bool odwr) { return odwr ? p <= t : p >= t; }
float OdlegloscNaElemencie(float p, float t, bool odwr, float dl) { return (odwr ? t - p : p - t) * dl; }
float Odleglosc(float p, float t, bool odwr, float dl, float odlDotad)
{
    return OdlegloscNaElemencie(p, t, odwr, dl) + odlDotad;
}

// A signal or board is taken when it faces the trace (its direction flag
// equals the trace's) and przeciwne is clear, or it does not and przeciwne
// is set.
bool Widoczny(bool kierObiektu, bool odwr, bool przeciwne) { return (kierObiektu == odwr) != przeciwne; }

// Whether board w stands on piece nr ahead of t and, unless it is one every
// trace takes, faces the trace (przeciwne as the trace's).
bool TablicaPrzed(const TSRKWsk& w, float t, uint16_t nr, bool odwr, bool przeciwne)
{
    if (w.PolOdc.Rodzaj != 1 || w.PolOdc.Nr != static_cast<int32_t>(nr)) return false;
    if (!Przed(w.PolOdc.T, t, odwr)) return false;
    const bool obojetny = w.KodSyg == KodPrzejazd || w.KodSyg == KodKm || w.Typ == TypD1;
    return obojetny || Widoczny(w.PolOdc.Odwr, odwr, przeciwne);
}

// The item of board i (w) for a trace in direction odwr, all but its
// distance, where the trace is not blind or the board is a kilometre post
// or a W5 board.
void OpiszTablice(TSRKRekordSyg& r, const TSRKWsk& w, int32_t i, bool odwr)
{
    r.Rodzaj.Wskaz(w.Znacznik);
    r.Wartosc = r.Rodzaj;
    r.Nr = i;
    r.Kod = w.KodSyg;
    r.Par1 = w.Wart1;
    if (w.KodSyg == KodKm)
        r.Par2 = w.PolOdc.Odwr == odwr ? 1.0f : -1.0f;
    else
        r.Par2 = w.Wart2;
}

void TSlad::Wskaznik(int32_t i, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, float dl)
{
    const TSRKWsk& w = *M.FWsk[static_cast<std::size_t>(i)];
    // A board without length limits applies to every train.
    if ((w.LMin != 0 || w.LMax != 0) && !M.FWskDotyczyPoc(i, NrPoc)) return;
    if (!TablicaPrzed(w, t, nr, odwr, Przeciwne)) return;
    TSRKRekordSyg& r = Nowy(Odleglosc(w.PolOdc.T, t, odwr, dl, odlDotad));
    if (slepy && w.KodSyg != KodKm && w.KodSyg != KodW5) {
        r.Kod = KodStop;
        return;
    }
    OpiszTablice(r, w, i, odwr);
}

// Whether signal s (semaphore or light) stands on piece nr ahead of t and
// faces a trace in direction odwr (przeciwne as the trace's).
template <class TSyg>
bool SygnalPrzed(const TSyg& s, float t, uint16_t nr, bool odwr, bool przeciwne)
{
    if (s.PolOdc.Rodzaj != 1 || s.PolOdc.Nr != static_cast<int32_t>(nr)) return false;
    return Przed(s.PolOdc.T, t, odwr) && Widoczny(s.PolOdc.Odwr, odwr, przeciwne);
}

// The new item of signal s when it stands on piece nr ahead of t, faces the
// trace and passes the filter of train signals; a blind trace makes it a
// plain stop. The item to fill in, else nullptr.
template <class TSyg>
TSRKRekordSyg* TSlad::Sygnal(const TSyg& s, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, float dl)
{
    if (!SygnalPrzed(s, t, nr, odwr, Przeciwne)) return nullptr;
    if (TylkoSyg && (s.KodSyg < KodTrMin || s.KodSyg > KodTrMax)) return nullptr;
    TSRKRekordSyg& r = Nowy(Odleglosc(s.PolOdc.T, t, odwr, dl, odlDotad));
    if (slepy) {
        r.Kod = KodStop;
        return nullptr;
    }
    return &r;
}

// The tags of semaphore s's item: they hold while the layout does.
[[gnu::always_inline]] inline void TekstySemafora(TSRKRekordSyg& r, const TSRKSygnKs& s)
{
    r.Rodzaj.Wskaz(s.Nazwa2);
    r.Wartosc = r.Rodzaj;
}

// What of semaphore s's item follows its state, on the item with its tags;
// rodzaj is its kind, s.Typ % 100.
[[gnu::always_inline]] inline void StanSemafora(TSRKRekordSyg& r, const TSRKSygnKs& s, int32_t rodzaj)
{
    // Shunting discs "tz" and "tm" tell their aspect in the value text.
    if (rodzaj == 10 || rodzaj == 11) {
        const TSRKTekstSyg& stop = rodzaj == 10 ? TekstZ1 : TekstM1;
        const TSRKTekstSyg& jazda = rodzaj == 10 ? TekstZ2 : TekstM2;
        if (s.KodSyg == KodW5)
            r.Wartosc = stop;
        else if (s.KodSyg > KodW5 && s.KodSyg <= KodManMax)
            r.Wartosc = jazda;
    }
    r.Kod = s.KodSyg;
    r.Par1 = FlagiLamp(s.JestSzBiale, s.JestW24);
    r.Par2 = std::fabs(s.VMax);
}

// The tags of light signal s's item: they hold while the layout does.
[[gnu::always_inline]] inline void TekstySygnaluSw(TSRKRekordSyg& r, const TSRKSygnSw& s)
{
    r.Wartosc.Wskaz(s.Nazwa2);
    if (s.Typ >= 10 && s.Typ <= 17)
        r.Rodzaj = TekstSBL;
    else if (r.Wartosc.Kod() == TSRKTekstSyg::SBL)
        r.Rodzaj = TekstNieznany;
    else
        r.Rodzaj = r.Wartosc;
}

// Whether light signal s warns of a crossing.
bool OstrzPrzejazdu(const TSRKSygnSw& s) { return s.Typ == 61 || s.Typ == 62 || s.Typ == 71 || s.Typ == 72; }

// What of light signal s's item follows its state, for a trace in
// direction odwr; ostrzPrzejazdu as OstrzPrzejazdu(s).
[[gnu::always_inline]] inline void StanSygnaluSw(TSRKRekordSyg& r, const TSRKSygnSw& s, bool odwr,
                                                 bool ostrzPrzejazdu)
{
    r.Kod = s.KodSyg;
    r.Par1 = FlagiLamp(s.JestSzBiale, s.JestW24);
    if (ostrzPrzejazdu && !s.JestSzBiale) r.Par1 = odwr ? 0.0f : s.KodUkladu;
    r.Par2 = std::fabs(s.VMax);
}

void TSlad::Semafor(int32_t i, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, float dl)
{
    const TSRKSygnKs& s = *M.FSygnKs[static_cast<std::size_t>(i)];
    TSRKRekordSyg* wpis = Sygnal(s, odlDotad, t, nr, odwr, slepy, dl);
    if (wpis == nullptr) return;
    TekstySemafora(*wpis, s);
    StanSemafora(*wpis, s, s.Typ % 100);
}

void TSlad::SygnalSw(int32_t i, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, float dl)
{
    const TSRKSygnSw& s = *M.FSygnSw[static_cast<std::size_t>(i)];
    TSRKRekordSyg* wpis = Sygnal(s, odlDotad, t, nr, odwr, slepy, dl);
    if (wpis == nullptr) return;
    TekstySygnaluSw(*wpis, s);
    StanSygnaluSw(*wpis, s, odwr, OstrzPrzejazdu(s));
}

void TSlad::Wykolejnica(int32_t i, float odlDotad, float t, uint16_t nr, bool odwr, float dl)
{
    const TSRKWk& w = *M.FWk[static_cast<std::size_t>(i)];
    if (w.PolOdc.Rodzaj != 1 || w.PolOdc.Nr != static_cast<int32_t>(nr)) return;
    if (!Przed(w.PolOdc.T, t, odwr)) return;
    // A double derailer keeps its lever in its leading member.
    const int32_t prow = TSRK::FPierwszyZPary(i, w.NrPow);
    const float pol = M.FWk[static_cast<std::size_t>(prow)]->Pol;
    const float odl = Odleglosc(w.PolOdc.T, t, odwr, dl, odlDotad);
    if (pol < 0.9f)
        Znacznik(TekstWK, KodStop, odl);
    else
        Znacznik(TekstWKO, KodBrak, odl);
}

// The state of the signals whose kept items (o's last LiczbaSygnalow) a
// trace that is not blind has just copied to the end of its list.
void TSlad::StanSygnalow(const TSRKOgniwo& o, bool odwr)
{
    TSRKRekordSyg* r = std::to_address(Lista.end()) - o.LiczbaSygnalow;
    const int32_t* obiekt = ObiektyTablic.data() + (o.Tablice + o.LiczbaTablic - o.LiczbaSygnalow);
    for (uint32_t k = 0; k < o.LiczbaSygnalow; ++k, ++r, ++obiekt) {
        const auto i = static_cast<std::size_t>(*obiekt >> BityStanu);
        switch (*obiekt & ((1 << BityStanu) - 1)) {
        case StanSw:
            StanSygnaluSw(*r, *M.FSygnSw[i], odwr, false);
            break;
        case StanSwPrzejazdu:
            StanSygnaluSw(*r, *M.FSygnSw[i], odwr, true);
            break;
        case StanTarczyZ:
            StanSemafora(*r, *M.FSygnKs[i], 10);
            break;
        case StanTarczyM:
            StanSemafora(*r, *M.FSygnKs[i], 11);
            break;
        default:
            StanSemafora(*r, *M.FSygnKs[i], 0);
            break;
        }
    }
}

// The objects on track piece nr (o, what is kept of it), in the index's
// order: its boards, its semaphores, its light signals, its derailers, each
// kind in array order. A trace that enters the piece at its end, neither
// opposite nor signals only, takes the boards' and signals' kept items.
void TSlad::Obiekty(const TSRKOgniwo& o, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, float dl,
                     uint8_t tablice)
{
    TSRKLista obiekty = o.Obiekty;
    if ((o.Flagi & tablice) != 0) {
        if (!slepy) {
            for (uint32_t k = o.Tablice; k < o.Tablice + o.LiczbaTablic; ++k) {
                TSRKRekordSyg& r = Lista.emplace_back(Tablice[k]);
                r.Odl = r.Odl + odlDotad;
            }
            if (o.LiczbaSygnalow != 0) StanSygnalow(o, odwr);
        } else {
            for (uint32_t k = o.Tablice; k < o.Tablice + o.LiczbaTablic; ++k) {
                const TSRKRekordSyg& wzor = Tablice[k];
                if (wzor.Kod != KodKm && wzor.Kod != KodW5) {
                    Nowy(wzor.Odl + odlDotad).Kod = KodStop;
                    continue;
                }
                TSRKRekordSyg& r = Lista.emplace_back(wzor);
                r.Odl = wzor.Odl + odlDotad;
            }
        }
        obiekty = o.PoTablicach;
    }
    for (const int32_t k : obiekty) {
        const int32_t i = k & TSRKIndeksUkladu::MaskaObiektu;
        switch (k >> TSRKIndeksUkladu::BitRodzajuObiektu) {
        case TSRKIndeksUkladu::ObiektWsk:
            if (!TylkoSyg) Wskaznik(i, odlDotad, t, nr, odwr, slepy, dl);
            break;
        case TSRKIndeksUkladu::ObiektSygnKs:
            Semafor(i, odlDotad, t, nr, odwr, slepy, dl);
            break;
        case TSRKIndeksUkladu::ObiektSygnSw:
            SygnalSw(i, odlDotad, t, nr, odwr, slepy, dl);
            break;
        default:
            if (!TylkoPoc && !TylkoSyg) Wykolejnica(i, odlDotad, t, nr, odwr, dl);
            break;
        }
    }
}

void TSlad::Pociagi(uint8_t rodzaj, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, float dl)
{
    if (TylkoSyg) return;
    // The train ends on the element, in the order of the trains and first
    // axle before last.
    const bool naZwr = rodzaj != 1;
    for (const TSRKIndeksPociagow::TKoniecPoc& e : naZwr ? Poc.KonceNaZwr(nr) : Poc.KonceNaOdc(nr)) {
        const auto k = static_cast<std::size_t>(e.Poc);
        const TSRKSklad& p = M.FSklady[k];
        const TSRKOs& os = e.Koniec == 0 ? p.osie.front() : p.osie.back();
        if (os.Nr != static_cast<int32_t>(nr)) continue;
        if (naZwr ? (os.Rodzaj != 2 && os.Rodzaj != 3) : os.Rodzaj != 1) continue;
        if (!Przed(os.T, t, odwr)) continue;
        // The tracing train's own axle at the start.
        if ((odwr ? t - os.T : os.T - t) + odlDotad == 0.0f) continue;
        TSRKRekordSyg& r = Nowy(Odleglosc(os.T, t, odwr, dl, odlDotad));
        r.Rodzaj = p.tryb < 2 ? TekstTRN : TekstTRNA;
        r.Wartosc = TekstTRN;
        r.Nr = static_cast<int32_t>(k);
        r.Kod = KodStop;
        const bool zgodna = os.Odwr == odwr;
        r.Par1 = zgodna ? p.v : -p.v;
        const bool dalszy = e.Koniec == 0 ? zgodna : !zgodna;
        r.Par2 = static_cast<float>(k) + ((dalszy || slepy) ? 0.3f : 0.0f);
    }
}

// The limits of the speed-limited sections' segments kept in o that start
// on element nr, ahead of t; called when the trace collects them and
// odlDotad is within ZasiegOgr.
void TSlad::Ograniczenia(const TSRKOgniwo& o, float odlDotad, float t, bool odwr, float dl)
{
    if (!PocZnany) {
        PocZnany = true;
        WskmPlus = M.PocWskmPlus(NrPoc);
        DlugoscPoc = MetryNaOs * static_cast<float>(M.LiczbaOsiPoc(NrPoc));
    }
    std::vector<ogrPrzed>& vogr = M.FSklady[static_cast<std::size_t>(NrPoc)].vogr;
    for (uint32_t k = o.Segm; k < o.Segm + o.LiczbaSegm; ++k) {
        const TSRKSegmentOgr& g = Segmenty[k];
        if (!SekcjaDotyczy(g, WskmPlus, DlugoscPoc)) continue;
        if (!Przed(g.T, t, odwr)) continue;
        vogr.push_back(ogrPrzed{g.V, std::fabs(g.T - t) * dl + odlDotad});
    }
}

// Keeps in o the segments of the element's sections Sekcje that start on it
// (element nr of kind rodzaj, walked in direction odwr) of the sections with
// a speed limit, with what the limits read of them: each section as often as
// the element lists it, its segments in order.
void TSlad::SegmentyOgr(const TOUArrayOfInteger& sekcje, uint8_t rodzaj, uint16_t nr, bool odwr, TSRKOgniwo& o) const
{
    o.Segm = static_cast<uint32_t>(Segmenty.size());
    for (const int32_t ns : sekcje) {
        if (!Poprawny(M.FSekc, ns)) continue;
        const TSRKSekc& s = *M.FSekc[static_cast<std::size_t>(ns)];
        if (s.VOgr <= 0) continue;
        for (std::size_t i = 0; i < s.Segm.size(); ++i) {
            const TSRKSekcSegm& g = s.Segm[i];
            if (g.Od.Rodzaj != rodzaj || g.Od.Nr != static_cast<int32_t>(nr)) continue;
            // The free end a trace in direction odwr meets first: the first
            // end where the segment runs that way, else the second where it
            // runs the other way and both directions are limited (at most one
            // of them, whatever the ends); a segment without one gives no
            // trace in that direction a limit, wherever it starts.
            const float p1 = g.Od.T;
            const float p2 = g.Do.T;
            float p = 0.0f;
            if (g.WolnyOd && (odwr ? p1 > p2 : p1 < p2))
                p = p1;
            else if (g.WolnyDo && !s.Jednokier && (odwr ? p2 > p1 : p2 < p1))
                p = p2;
            else
                continue;
            Segmenty.push_back({static_cast<float>(s.VOgr), p, s.LMin, s.LMax, s.Man});
        }
    }
    o.LiczbaSegm = static_cast<uint32_t>(Segmenty.size()) - o.Segm;
    if (o.LiczbaSegm > 0) o.Flagi |= SekcjeOgniwa;
}

// Keeps in o, for the traces that enter track piece nr at its end in
// direction odwr and are neither opposite nor signals only, the items of
// the boards that lead the piece's objects and of the signals after them
// that face such a trace (the signals' tags only: what follows their state
// is read at every trace), with their distances from that end, and the
// objects after those: when no board there applies to some trains only.
// (A blind trace makes plain stops of those items but the kilometre posts
// and W5 boards; a signal's item has no code, KodBrak, until a trace reads
// its state, so a blind trace makes a plain stop of it as of the signal.)
void TSlad::TabliceWejscia(uint16_t nr, bool odwr, TSRKOgniwo& o) const
{
    const int32_t* k = o.Obiekty.begin();
    for (; k != o.Obiekty.end() && (*k >> TSRKIndeksUkladu::BitRodzajuObiektu) == TSRKIndeksUkladu::ObiektWsk; ++k) {
        const TSRKWsk& w = *M.FWsk[static_cast<std::size_t>(*k & TSRKIndeksUkladu::MaskaObiektu)];
        if (w.LMin != 0 || w.LMax != 0) return;
    }
    const float t = odwr ? 1.0f : 0.0f;
    o.Tablice = static_cast<uint32_t>(Tablice.size());
    for (const int32_t* j = o.Obiekty.begin(); j != k; ++j) {
        const int32_t i = *j & TSRKIndeksUkladu::MaskaObiektu;
        const TSRKWsk& w = *M.FWsk[static_cast<std::size_t>(i)];
        if (!TablicaPrzed(w, t, nr, odwr, false)) continue;
        TSRKRekordSyg& r = Tablice.emplace_back();
        r.Odl = OdlegloscNaElemencie(w.PolOdc.T, t, odwr, o.Dl);
        OpiszTablice(r, w, i, odwr);
    }
    o.LiczbaTablic = static_cast<uint32_t>(Tablice.size()) - o.Tablice;
    // The signals' indexes and kinds beside their items (the boards' entries
    // unused).
    ObiektyTablic.resize(Tablice.size());
    const std::size_t maks = Tablice.size() + UINT16_MAX;
    for (; k != o.Obiekty.end() && Tablice.size() < maks; ++k) {
        const int32_t rodzaj = *k >> TSRKIndeksUkladu::BitRodzajuObiektu;
        const auto i = static_cast<std::size_t>(*k & TSRKIndeksUkladu::MaskaObiektu);
        if (rodzaj == TSRKIndeksUkladu::ObiektSygnKs) {
            const TSRKSygnKs& s = *M.FSygnKs[i];
            if (!SygnalPrzed(s, t, nr, odwr, false)) continue;
            TSRKRekordSyg& r = Tablice.emplace_back();
            r.Odl = OdlegloscNaElemencie(s.PolOdc.T, t, odwr, o.Dl);
            TekstySemafora(r, s);
            const int32_t tarcza = s.Typ % 100;
            const int32_t stan = tarcza == 10 ? StanTarczyZ : (tarcza == 11 ? StanTarczyM : StanKs);
            ObiektyTablic.push_back(static_cast<int32_t>(i << BityStanu) | stan);
        } else if (rodzaj == TSRKIndeksUkladu::ObiektSygnSw) {
            const TSRKSygnSw& s = *M.FSygnSw[i];
            if (!SygnalPrzed(s, t, nr, odwr, false)) continue;
            TSRKRekordSyg& r = Tablice.emplace_back();
            r.Odl = OdlegloscNaElemencie(s.PolOdc.T, t, odwr, o.Dl);
            TekstySygnaluSw(r, s);
            ObiektyTablic.push_back(static_cast<int32_t>(i << BityStanu) | (OstrzPrzejazdu(s) ? StanSwPrzejazdu : StanSw));
        } else {
            break;
        }
    }
    o.LiczbaSygnalow = static_cast<uint16_t>(Tablice.size() - o.Tablice - o.LiczbaTablic);
    o.LiczbaTablic = static_cast<uint32_t>(Tablice.size()) - o.Tablice;
    o.PoTablicach = {k, o.Obiekty.end()};
    o.Flagi |= TabliceOgniwa;
}

// Describes element nr of kind rodzaj walked in direction odwr into o (its
// end not looked up); false for an element that does not exist.
bool TSlad::Opisz(uint8_t rodzaj, uint16_t nr, bool odwr, TSRKOgniwo& o) const
{
    o.Flagi = 0;
    o.Dalej = {};
    o.Obiekty = {};
    if (rodzaj == 1) {
        if (!Poprawny(M.FOdc, nr)) return false;
        const TSRKOdc& e = *M.FOdc[nr];
        o.Dl = e.Dlugosc;
        if (e.Elektr) o.Flagi |= ElektrOgniwa;
        // Most elements carry no objects and lie in no section: the passes
        // that would find nothing are not entered.
        o.Obiekty = Uklad.ObiektySladu(nr);
        if (!o.Obiekty.empty()) {
            o.Flagi |= ObiektyOgniwa;
            if (ZachowajTablice) TabliceWejscia(nr, odwr, o);
        }
        SegmentyOgr(e.Sekcje, rodzaj, nr, odwr, o);
        if (e.RodzajObj == RodzajStyk) o.Flagi |= StykOgniwa;
        return true;
    }
    if (rodzaj == 2 || rodzaj == 3) {
        if (!Poprawny(M.FZwr, nr)) return false;
        const TSRKZwr& z = *M.FZwr[nr];
        o.Dl = z.Dlugosc;
        if (z.Elektr) o.Flagi |= ElektrOgniwa;
        SegmentyOgr(z.Sekcje, rodzaj, nr, odwr, o);
        return true;
    }
    return false;
}

// Whether the end kept in o still holds: one found when the index was built
// while no moving piece touches that end, one looked up at its point while
// the moving pieces stay where they were. Which ends the moving pieces touch
// changes only with their version, so an end found to hold holds while the
// version stays (o.Mosty).
bool TSlad::KoniecAktualny(TSRKOgniwo& o) const
{
    if ((o.Flagi & ZnanyKoniec) == 0) return false;
    if (o.Mosty == Mosty) return true;
    if ((o.Flagi & ZywyKoniec) != 0 || !Uklad.KoniecStaly(o.Koniec)) return false;
    o.Mosty = Mosty;
    return true;
}

// Looks up the end that continues at the far end of element nr of kind
// rodzaj, walked in direction odwr, into o, with whether the catenary ends
// there.
void TSlad::Dalej(uint8_t rodzaj, uint16_t nr, bool odwr, TSRKOgniwo& o) const
{
    // The first track piece with an end there (not the piece itself), else
    // the first switch (not the switch itself), as a scan of the pieces and
    // then the switches meets them; the index knows it for most ends
    // without their point.
    const uint8_t ktory = odwr ? 0 : (rodzaj == 3 ? 2 : 1);
    o.Flagi = static_cast<uint8_t>((o.Flagi & ~(ZywyKoniec | KoniecSieci)) | ZnanyKoniec);
    o.Koniec = Uklad.NrKonca(rodzaj != 1, nr, ktory);
    o.Mosty = Mosty;
    TSRKKoniecToru e;
    if (Uklad.KoniecStaly(o.Koniec)) {
        e = Uklad.KolejnyStalego(o.Koniec);
    } else {
        TNXMPoint2D koniec;
        if (rodzaj == 1) {
            const TSRKOdc& p = *M.FOdc[nr];
            koniec = odwr ? p.P0 : p.P3;
        } else {
            const TSRKZwr& z = *M.FZwr[nr];
            koniec = odwr ? z.P0 : (rodzaj == 2 ? z.P3 : z.P5);
        }
        e = Uklad.KolejnyKoniec(M, rodzaj != 1, nr, ktory, koniec, Konce);
        o.Flagi |= ZywyKoniec;
    }
    o.Dalej = e;
    o.Nast = TSRKOgniwo::BrakNast;
    if (e.Nr < 0) return;
    const bool dalejElektr = e.Zwr ? M.FZwr[static_cast<std::size_t>(e.Nr)]->Elektr
                                   : M.FOdc[static_cast<std::size_t>(e.Nr)]->Elektr;
    if ((o.Flagi & ElektrOgniwa) != 0 && !dalejElektr) o.Flagi |= KoniecSieci;
    // Where the catenary ends the walk takes the way that writes its marker.
    if (!e.Zwr && (o.Flagi & KoniecSieci) == 0) {
        const std::size_t nast = NrOgniwa(1, static_cast<uint16_t>(e.Nr), e.Koniec != 0);
        if (nast != Brak) o.Nast = static_cast<uint32_t>(nast);
    }
}

// The entry of element nr of kind rodzaj walked in direction odwr in the
// table of what is kept (track piece n: 2 n + direction; then per switch
// four: 2 per branch); Brak for an element that is not in the table, which
// does not exist.
std::size_t TSlad::NrOgniwa(uint8_t rodzaj, uint16_t nr, bool odwr) const
{
    std::size_t d = Brak;
    if (rodzaj == 1) {
        if (nr < LiczbaOdc) d = 2 * static_cast<std::size_t>(nr) + (odwr ? 1 : 0);
    } else if (rodzaj == 2 || rodzaj == 3) {
        d = 2 * LiczbaOdc + 4 * static_cast<std::size_t>(nr) + 2 * (rodzaj - 2u) + (odwr ? 1 : 0);
    }
    return d < LiczbaOgniw ? d : Brak;
}

void TSlad::Element(uint8_t rodzaj, float odlDotad, float t, uint16_t nr, bool odwr, bool slepy, int32_t glebokosc)
{
    // An element with one continuation goes on in this loop; a facing
    // switch whose blades are between the ends traces both branches by
    // recursion. Within a step what is read of each element is kept
    // between the traces.
    std::size_t d = NrOgniwa(rodzaj, nr, odwr);
    // The kept boards' items are taken where the trace enters an element at
    // its end: TabliceSladu there, else 0.
    uint8_t tablice = std::bit_cast<uint32_t>(t) == std::bit_cast<uint32_t>(odwr ? 1.0f : 0.0f) ? TabliceSladu : 0;
    // The part of the element ahead of t: all of every later element, which
    // the trace enters at an end.
    float reszta = odwr ? t : 1.0f - t;
    // The trace goes on to entry d of a track piece, entered at its start
    // (t 0, along it) or at its end (t 1, against it), odl from its start.
    const auto naOdcinek = [&](std::size_t nast, float odl) {
        d = nast;
        rodzaj = 1;
        odlDotad = odl;
        odwr = (d & 1) != 0;
        t = odwr ? 1.0f : 0.0f;
        nr = static_cast<uint16_t>(d >> 1);
    };
    for (;; ++glebokosc, tablice = TabliceSladu, reszta = 1.0f) {
        if (glebokosc > MaksGlebokosc || d == Brak) return;
        TSRKOgniwo* o = Ogniwa + d;
        if (o->Epoka != Epoka) {
            if (!Opisz(rodzaj, nr, odwr, *o)) return;
            o->Elem = static_cast<uint32_t>(rodzaj == 1 ? nr : LiczbaOdc + nr);
            o->Epoka = Epoka;
        }
        const float dl = o->Dl;
        const uint8_t flagi = o->Flagi;
        // The items of the objects come before the section limits, which go
        // to a list of their own.
        if ((flagi & ObiektyOgniwa) != 0) Obiekty(*o, odlDotad, t, nr, odwr, slepy, dl, tablice);
        if ((flagi & SekcjeSladu) != 0 && odlDotad < ZasiegOgr) Ograniczenia(*o, odlDotad, t, odwr, dl);
        // (Pociagi takes no train ends for a trace of signals only.)
        if (ZKoncami[o->Elem] != 0) Pociagi(rodzaj, odlDotad, t, nr, odwr, slepy, dl);

        // The element's end.
        const float odlKonca = odlDotad + dl * reszta;
        if (!(odlKonca < MaxOdl)) return;
        if (!KoniecAktualny(*o)) Dalej(rodzaj, nr, odwr, *o);
        if (o->Nast != TSRKOgniwo::BrakNast) {
            // A track piece continues.
            naOdcinek(o->Nast, odlKonca);
            continue;
        }
        const TSRKKoniecToru e = o->Dalej;
        if (e.Nr < 0) {
            // Nothing continues: the modelled area ends at a boundary joint,
            // or the track ends.
            if ((o->Flagi & StykOgniwa) != 0) return;
            if (!TylkoSyg) Znacznik(TekstENDTR, KodStop, odlKonca);
            return;
        }
        if (!e.Zwr) {
            // A track piece where the catenary ends (as above, after its
            // marker), or one that is not in the table, which does not
            // exist.
            KoniecSieciPrzed(*o, odlKonca);
            const std::size_t nast = NrOgniwa(1, static_cast<uint16_t>(e.Nr), e.Koniec != 0);
            if (nast == Brak) return;
            naOdcinek(nast, odlKonca);
            continue;
        }
        const auto i = static_cast<std::size_t>(e.Nr);
        const TSRKZwr& z = *M.FZwr[i];
        Znacznik(TekstZWR, KodBrak, odlKonca);
        KoniecSieciPrzed(*o, odlKonca);
        // A paired switch keeps its blades in its leading member.
        const float pol = M.FZwr[static_cast<std::size_t>(TSRK::FPierwszyZPary(e.Nr, z.NrPow))]->Pol;
        const auto n = static_cast<uint16_t>(i);
        if (e.Koniec == 0) {
            // Facing: both branches while the blades are between the ends,
            // else the branch they lie at (none while their place is not a
            // number).
            const bool prosto = pol < 1.0f;
            const bool bok = pol > 0.0f;
            if (prosto && bok) {
                Element(2, odlKonca, 0.0f, n, false, slepy, glebokosc + 1);
                Element(3, odlKonca, 0.0f, n, false, slepy, glebokosc + 1);
                return;
            }
            if (!prosto && !bok) return;
            rodzaj = prosto ? 2 : 3;
            odlDotad = odlKonca;
            t = 0.0f;
            nr = n;
            odwr = false;
            d = NrOgniwa(rodzaj, nr, odwr);
            continue;
        }
        // Trailing: the branch the switch is run over from.
        rodzaj = e.Koniec == 1 ? 2 : 3;
        slepy = slepy || pol != (e.Koniec == 1 ? 0.0f : 1.0f);
        odlDotad = odlKonca;
        t = 1.0f;
        nr = n;
        odwr = true;
        d = NrOgniwa(rodzaj, nr, odwr);
    }
}

}  // namespace

void TSRK::FCoPrzed(TSRKTablRekordSyg& lista, uint8_t rodzajEl, float odlDotad, float maxOdl, float t, uint16_t nr,
                    bool odwr, bool slepy, bool przeciwne, bool tylkoSyg, bool tylkoPoc, int32_t poc, bool ogr)
{
    if (tylkoPoc && FSklady.empty()) return;
    const TSRKIndeksUkladu& uklad = FIndeksUkladu();
    const TSRKIndeksPociagow& pociagi = FIndeksPociagow();
    // Nothing moves a piece while the trace runs.
    uklad.SprawdzMosty(*this);
    // Within a step what the trace reads of the elements is kept between
    // the traces; a trace outside a step reads everything anew.
    TSRKIndeksy& I = *FIndeksy;
    const uint64_t epoka = I.EpokaElementow(FOdc.size(), FZwr.size(), uklad.Wersja());
    // Every field set here: the trace is not cleared first.
    TSlad slad{.M = *this,
               .Uklad = uklad,
               .Poc = pociagi,
               .Konce = I.Konce,
               .Segmenty = I.SegmentyOgniw,
               .Tablice = I.TabliceOgniw,
               .ObiektyTablic = I.ObiektyTablicOgniw,
               .Lista = lista,
               .MaxOdl = maxOdl,
               .Przeciwne = przeciwne,
               .TylkoSyg = tylkoSyg,
               .TylkoPoc = tylkoPoc,
               .NrPoc = poc,
               .SekcjeSladu = ogr && PocPoprawny(FSklady, poc) ? SekcjeOgniwa : uint8_t{0},
               .PocZnany = false,
               .WskmPlus = false,
               .DlugoscPoc = 0.0f,
               .Ogniwa = I.Ogniwa.data(),
               .LiczbaOgniw = 2 * FOdc.size() + 4 * FZwr.size(),
               .LiczbaOdc = FOdc.size(),
               .Epoka = epoka,
               .ZKoncami = pociagi.ZKoncami(),
               .Mosty = uklad.WersjaMostow(),
               .ZachowajTablice = I.GlebokoscKroku != 0,
               .TabliceSladu = !przeciwne && !tylkoSyg ? TabliceOgniwa : uint8_t{0}};
    slad.Element(rodzajEl, odlDotad, t, nr, odwr, slepy, 0);
}

bool TSRK::FWskDotyczyPoc(int32_t w, int32_t n) const
{
    if (!Poprawny(FWsk, w) || !PocPoprawny(FSklady, n)) return true;
    const TSRKWsk& wsk = *FWsk[static_cast<std::size_t>(w)];
    if (wsk.LMin == 0 && wsk.LMax == 0) return true;
    const float dlugosc = MetryNaOs * static_cast<float>(LiczbaOsiPoc(n));
    if (static_cast<float>(wsk.LMin) >= dlugosc) return false;
    return wsk.LMax == 0 || static_cast<float>(wsk.LMax) >= dlugosc;
}

bool TSRK::FSekcDotyczyPoc(int32_t s, int32_t n) const
{
    if (!Poprawny(FSekc, s) || !PocPoprawny(FSklady, n)) return true;
    return SekcjaDotyczy(*FSekc[static_cast<std::size_t>(s)], PocWskmPlus(n),
                         MetryNaOs * static_cast<float>(LiczbaOsiPoc(n)));
}

void TSRK::FUwzglednijStojWOdl(TSRKTablRekordSyg& lista, int32_t n)
{
    if (FStojWOdl.empty() || !PocPoprawny(FSklady, n)) return;
    const std::string nazwa = NazwaPoc(n);
    const float v = std::fabs(FSklady[static_cast<std::size_t>(n)].v);
    const float dlugosc = MetryNaOs * static_cast<float>(LiczbaOsiPoc(n));
    for (TSRKStojWOdl& e : FStojWOdl) {
        if (e.zrealizowany || !SameTextPL(e.nazwa, nazwa)) continue;
        const std::string nazwy = "," + e.element + ",";
        float d = e.odl;
        if (d < 0.0f) {
            d = std::fabs(d) - dlugosc;
            if (d < 0.0f) d = 0.0f;
        }
        for (TSRKRekordSyg& r : lista) {
            if (r.Kod != KodStop && r.Kod != KodW5) continue;
            if (PosTextPL("," + r.Wartosc + ",", nazwy) == 0) continue;
            if (r.Odl < d + 50.0f && v < 1.0f) {
                // The train stands at its place: the entry has done its work.
                e.zrealizowany = true;
                break;
            }
            if (r.Odl > d) r.Odl -= d;
        }
    }
}

// ---- The texts of the items ----

TSRKTekstSyg TSRKTekstSyg::Trwaly(std::string_view Tekst)
{
    // Texts are added and never removed, so a pointer to one stays valid.
    static std::mutex blokada;
    static std::unordered_set<std::string> teksty;
    TSRKTekstSyg t;
    if (Tekst.empty()) return t;
    const std::lock_guard<std::mutex> b(blokada);
    t.Wskaz(*teksty.emplace(Tekst).first);
    return t;
}

std::string_view TSRKTekstSyg::TekstKodu(TKod Kod)
{
    // In the order of the codes; Pusty and Inny have no text of their own.
    static constexpr std::string_view Teksty[] = {"",    "",      "TRN", "TRNA", "WK",  "WKO", "ZWR",
                                                  "WE4", "ENDTR", "SBL", "wW4",  "wW5", "wD1", "owW5"};
    static_assert(std::size(Teksty) == owW5 + 1);
    return Kod <= owW5 ? Teksty[Kod] : std::string_view();
}

TSRKTekstSyg::TKod TSRKTekstSyg::KodTekstu(std::string_view Tekst)
{
    using namespace std::string_view_literals;
    switch (Tekst.size()) {
    case 0:
        return Pusty;
    case 2:
        return Tekst == "WK"sv ? WK : Inny;
    case 3:
        if (Tekst == "TRN"sv) return TRN;
        if (Tekst == "WKO"sv) return WKO;
        if (Tekst == "ZWR"sv) return ZWR;
        if (Tekst == "WE4"sv) return WE4;
        if (Tekst == "SBL"sv) return SBL;
        if (Tekst == "wW4"sv) return wW4;
        if (Tekst == "wW5"sv) return wW5;
        if (Tekst == "wD1"sv) return wD1;
        return Inny;
    case 4:
        if (Tekst == "TRNA"sv) return TRNA;
        if (Tekst == "owW5"sv) return owW5;
        return Inny;
    case 5:
        return Tekst == "ENDTR"sv ? ENDTR : Inny;
    default:
        return Inny;
    }
}

std::ostream& operator<<(std::ostream& o, const TSRKTekstSyg& t)
{
    return o << t.str();
}
