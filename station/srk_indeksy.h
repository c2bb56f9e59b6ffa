#pragma once
// Indexes that the station model keeps for its simulation step, so that the
// step looks things up instead of scanning whole element arrays and every
// train. Private to TSRK (its member FIndeksy); used from the model's
// thread only.
//
// The layout part: the track ends by their exact coordinates, and per track
// piece the objects on it. It is built from the element arrays and checked
// against them once per step (at every use outside a step), and rebuilt when
// they differ, so that elements put into the arrays directly are seen too.
// The pieces of turntables and transfer tables move; their ends are not
// indexed but compared directly at every look-up.
//
// The train part: per track element the end axles of the trains on it, and
// per vacancy section the trains with axles on it. Within a step it follows
// the axle movement element by element; any other change of the trains
// (created, removed, coupled, divided, derailed, read from a saved state)
// makes the model call Uniewaznij, and the next look-up rebuilds it. Outside
// a step every look-up rebuilds it.
//
// Every list keeps the order in which a scan of the arrays meets its items,
// so that what is found through an index is found in the same order as by
// the scans they replace.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "station/srk.h"
#include "station/srk_trains.h"

// The ends of track elements met at one point.
struct TSRKKoniecToru {
    bool Zwr = false;   // a switch (else a track piece)
    int32_t Nr = -1;    // the element's index
    uint8_t Koniec = 0;  // 0 P0, 1 P3, 2 P5 (the diverging end of a switch)
};

// A view of a run of track ends.
struct TSRKKonce {
    const TSRKKoniecToru* Pocz = nullptr;
    const TSRKKoniecToru* Kon = nullptr;
    const TSRKKoniecToru* begin() const { return Pocz; }
    const TSRKKoniecToru* end() const { return Kon; }
};

// A view of a run of indexes.
struct TSRKLista {
    const int32_t* Pocz = nullptr;
    const int32_t* Kon = nullptr;
    const int32_t* begin() const { return Pocz; }
    const int32_t* end() const { return Kon; }
    bool empty() const { return Pocz == Kon; }
};

class TSRKIndeksUkladu {
public:
    // Compares the index with the model's arrays and rebuilds it when they
    // differ (or when it was dropped).
    void Sprawdz(const TSRK& M);
    // Drops the index: the next check rebuilds it.
    void Uniewaznij() { zbudowany_ = false; }

    // The track ends that lie exactly at P, in the order of a scan of the
    // track pieces (P0 before P3) and then of the switches (P0, P3, P5):
    // fills Wynik and returns how many (the buffer grows when needed).
    std::size_t KonceWPunkcie(const TSRK& M, const TNXMPoint2D& P, std::vector<TSRKKoniecToru>& Wynik) const;
    // The same for the point of end Koniec of a track piece (or switch when
    // Zwr), P: the ends found for it when the index was built, with the
    // moving pieces' ends at P put in (then in Bufor).
    TSRKKonce KonceUKonca(const TSRK& M, bool Zwr, int32_t Nr, uint8_t Koniec, const TNXMPoint2D& P,
                          std::vector<TSRKKoniecToru>& Bufor) const;
    // The first of those ends that belongs to another element than the one
    // whose end it is (Nr -1 when there is none): for a fixed end that no
    // moving piece touches, found once when the index was built. Which
    // fixed ends the moving pieces touch is read from the marks of
    // SprawdzMosty, to be called before a run of these look-ups.
    TSRKKoniecToru KolejnyKoniec(const TSRK& M, bool Zwr, int32_t Nr, uint8_t Koniec, const TNXMPoint2D& P,
                                 std::vector<TSRKKoniecToru>& Bufor) const;
    // The same without the point, for a fixed end that no moving piece
    // touches: true with the end in Wynik; false when the point has to be
    // looked at (KolejnyKoniec).
    bool KolejnyStaly(bool Zwr, int32_t Nr, uint8_t Koniec, TSRKKoniecToru& Wynik) const
    {
        const uint32_t e = NrKonca(Zwr, Nr, Koniec);
        if (!KoniecStaly(e)) return false;
        Wynik = KolejnyStalego(e);
        return true;
    }
    // Marks the fixed ends at which an end of a moving piece lies now, when
    // the moving pieces' ends differ from those last marked. Called before
    // every trace: the comparison is inline, the marking out of line.
    void SprawdzMosty(const TSRK& M) const
    {
        if (mostyKonce_.size() != 4 * mosty_.size()) return OznaczMosty(M);
        const uint64_t* b = mostyKonce_.data();
        for (const int32_t m : mosty_) {
            const TSRKOdc& o = *M.FOdc[static_cast<std::size_t>(m)];
            if (std::bit_cast<uint64_t>(o.P0.x) != b[0] || std::bit_cast<uint64_t>(o.P0.y) != b[1] ||
                std::bit_cast<uint64_t>(o.P3.x) != b[2] || std::bit_cast<uint64_t>(o.P3.y) != b[3])
                return OznaczMosty(M);
            b += 4;
        }
    }
    // Changes whenever the index is rebuilt.
    uint64_t Wersja() const { return wersja_; }
    // Changes whenever the moving pieces' ends are marked anew: what
    // KolejnyKoniec answers for an end looked up at its point may differ.
    uint64_t WersjaMostow() const { return wersjaMostow_; }
    // The number of end Koniec of a track piece (or switch when Zwr), BrakKonca
    // when there is no such element.
    static constexpr uint32_t BrakKonca = 0xffffffffu;
    uint32_t NrKonca(bool Zwr, int32_t Nr, uint8_t Koniec) const
    {
        if (Nr < 0 || (!Zwr && static_cast<std::size_t>(Nr) >= liczbaOdc_)) return BrakKonca;
        const auto nr = static_cast<std::size_t>(Nr);
        const std::size_t e = Zwr ? 2 * liczbaOdc_ + 3 * nr + Koniec : 2 * nr + Koniec;
        return e < kolejny_.size() ? static_cast<uint32_t>(e) : BrakKonca;
    }
    // Whether what continues at end e (a number of NrKonca) was found when
    // the index was built and holds now: the end is fixed and no moving
    // piece touches it.
    bool KoniecStaly(uint32_t e) const { return e != BrakKonca && dotkniety_[e] == 0; }
    // What continues at such an end (Nr -1 nothing).
    TSRKKoniecToru KolejnyStalego(uint32_t e) const
    {
        const uint32_t k = kolejny_[e];
        return k == BrakKolejnego ? TSRKKoniecToru{} : sasiedzi_[k];
    }
    // Those objects of track piece Odc in one list: its boards, semaphores,
    // light signals and derailers (as the lists below), each entry the kind
    // (Obiekt...) from bit BitRodzajuObiektu on and the index in its array
    // in the bits of MaskaObiektu.
    static constexpr int32_t ObiektWsk = 0;
    static constexpr int32_t ObiektSygnKs = 1;
    static constexpr int32_t ObiektSygnSw = 2;
    static constexpr int32_t ObiektWk = 3;
    static constexpr int BitRodzajuObiektu = 28;
    static constexpr int32_t MaskaObiektu = (1 << BitRodzajuObiektu) - 1;
    TSRKLista ObiektySladu(int32_t Odc) const { return Lista(slad_, Odc); }

    // Objects of track piece Odc, in array order: those whose place is on
    // the piece (kind 1), and those that belong to it (NrOdc).
    TSRKLista Wskazniki(int32_t Odc) const { return Lista(wsk_, Odc); }
    TSRKLista Semafory(int32_t Odc) const { return Lista(sygnKs_, Odc); }
    TSRKLista SygnalySw(int32_t Odc) const { return Lista(sygnSw_, Odc); }
    TSRKLista Wykolejnice(int32_t Odc) const { return Lista(wk_, Odc); }
    TSRKLista Czujniki(int32_t Odc) const { return Lista(ct_, Odc); }
    TSRKLista HamulceTorowe(int32_t Odc) const { return Lista(hamTor_, Odc); }
    TSRKLista Radary(int32_t Odc) const { return Lista(radar_, Odc); }
    TSRKLista ObwodyTorowe(int32_t Odc) const { return Lista(obwTorK_, Odc); }
    TSRKLista Styki(int32_t Odc) const { return Lista(styk_, Odc); }

private:
    // Items per track piece: Pocz[o] .. Pocz[o + 1] in Pozycje.
    struct TPoOdcinkach {
        std::vector<int32_t> Pocz;
        std::vector<int32_t> Pozycje;
    };
    static TSRKLista Lista(const TPoOdcinkach& L, int32_t Odc)
    {
        if (Odc < 0 || static_cast<std::size_t>(Odc) + 1 >= L.Pocz.size()) return {};
        const int32_t* p = L.Pozycje.data();
        return {p + L.Pocz[static_cast<std::size_t>(Odc)], p + L.Pocz[static_cast<std::size_t>(Odc) + 1]};
    }
    template <class F>
    static void Rozloz(TPoOdcinkach& L, std::size_t LiczbaOdc, std::size_t Ile, F OdcinekNr);

    struct TWpis {
        double x = 0.0;
        double y = 0.0;
        uint32_t Kod = 0;  // scan order: switch bit, index, end
    };
    static uint64_t Klucz(double x, double y);
    static uint32_t KodKonca(bool Zwr, std::size_t Nr, uint32_t Koniec);

    // The fixed ends at P in scan order, into Wynik; how many.
    std::size_t StaleKonce(const TNXMPoint2D& P, std::vector<TSRKKoniecToru>& Wynik) const;
    // The position of end Koniec of the element among the fixed ends when
    // the ends found for it at build time hold (it does not move and no
    // moving piece touches its point P now), else SIZE_MAX.
    std::size_t StalyKoniec(const TSRK& M, bool Zwr, int32_t Nr, uint8_t Koniec, const TNXMPoint2D& P) const;
    bool Zgodny(const TSRK& M) const;
    void Zbuduj(const TSRK& M);
    // The marking of SprawdzMosty.
    void OznaczMosty(const TSRK& M) const;

    bool zbudowany_ = false;
    uint64_t wersja_ = 1;
    mutable uint64_t wersjaMostow_ = 1;
    // What the index was built from: the array sizes, the ends, the places.
    std::vector<std::size_t> rozmiary_;
    std::vector<double> konce_;
    std::vector<int32_t> miejsca_;
    // Ends by point: bucket b holds wpisy_[kubly_[b] .. kubly_[b + 1]].
    std::vector<uint32_t> kubly_;
    std::vector<TWpis> wpisy_;
    uint64_t maska_ = 0;
    // Per end of a fixed element (2 per piece, then 3 per switch) the ends at
    // its point: sasiedzi_[sasiedziPocz_[e] .. sasiedziPocz_[e + 1]].
    std::vector<uint32_t> sasiedziPocz_;
    std::vector<TSRKKoniecToru> sasiedzi_;
    // Per end of a fixed element the position in sasiedzi_ of the first end
    // of another element, BrakKolejnego when none.
    static constexpr uint32_t BrakKolejnego = 0xffffffffu;
    std::vector<uint32_t> kolejny_;
    // The marks of SprawdzMosty: per end of a fixed element 1 when an end of
    // a moving piece lies at its point (the moving pieces' own ends are
    // marked for good), the ends marked, and the bits of the moving pieces'
    // ends (P0 x, y, P3 x, y per piece) they were marked for.
    mutable std::vector<uint8_t> dotkniety_;
    mutable std::vector<uint32_t> dotkniete_;
    mutable std::vector<uint64_t> mostyKonce_;
    mutable std::vector<TSRKKoniecToru> mostyBufor_;
    std::size_t liczbaOdc_ = 0;
    // Track pieces that move, in index order.
    std::vector<int32_t> mosty_;
    std::vector<bool> jestMostem_;
    TPoOdcinkach wsk_, sygnKs_, sygnSw_, wk_, ct_, hamTor_, radar_, obwTorK_, styk_, slad_;
};

// The trains' part.
class TSRKIndeksPociagow {
public:
    // An end axle of a train: Poc the train, Koniec 0 the first axle, 1 the last.
    struct TKoniecPoc {
        int32_t Poc = -1;
        int32_t Koniec = 0;
    };
    // A train with axles in a section, and how many.
    struct TPocWSekcji {
        int32_t Poc = -1;
        int32_t Osie = 0;
    };

    // Whether the index was built for the model's present arrays and has
    // not been dropped since.
    bool Aktualny(const TSRK& M) const
    {
        return zbudowany_ && bajtyPoc_ == Bajty(M.FSklady) && bajtyOdc_ == Bajty(M.FOdc) &&
               bajtyZwr_ == Bajty(M.FZwr) && bajtyIt_ == Bajty(M.FIt);
    }
    void Zbuduj(const TSRK& M);
    void Uniewaznij() { zbudowany_ = false; }
    bool Zbudowany() const { return zbudowany_; }

    // The end axles on track piece Odc or switch Zwr, in train order.
    const std::vector<TKoniecPoc>& KonceNaOdc(int32_t Odc) const { return konce_[static_cast<std::size_t>(Odc)]; }
    const std::vector<TKoniecPoc>& KonceNaZwr(int32_t Zwr) const
    {
        return konce_[static_cast<std::size_t>(liczbaOdc_ + Zwr)];
    }
    // Per element (track pieces, then switches) 1 while an end axle stands
    // on it, else 0: a test of one byte where most elements have none.
    const uint8_t* ZKoncami() const { return zKoncami_.data(); }
    // The trains with axles in section It, in no particular order.
    const std::vector<TPocWSekcji>& PociagiSekcji(int32_t It) const { return sekcje_[static_cast<std::size_t>(It)]; }
    // How many axles of a train stand on switches and on track pieces with
    // a track circuit (RodzajObj OdcZObwodem): the stages that look for such
    // axles pass over a train with none.
    static constexpr uint8_t OdcZObwodem = 4;
    struct TOsieNa {
        int32_t Zwr = 0;
        int32_t Obwod = 0;
    };
    const TOsieNa& OsieNa(std::size_t n) const { return osieNa_[n]; }

    // Axle i of train n moved from the element Przed to the element Po (as
    // TSRKPolOdc Nr and Rodzaj, Rodzaj 0 none): the lists follow, and a
    // list that does not hold what it should drops the index.
    void OsPrzeszla(const TSRK& M, int32_t n, int32_t i, int32_t NrPrzed, uint8_t RodzajPrzed, int32_t NrPo,
                    uint8_t RodzajPo);

private:
    // The element list of an axle's place, -1 off the track.
    int32_t Element(int32_t Nr, uint8_t Rodzaj) const;
    bool UsunKoniec(int32_t El, int32_t n, int32_t Koniec);
    void DodajKoniec(int32_t El, int32_t n, int32_t Koniec);
    bool ZmienOsie(int32_t It, int32_t n, int32_t Ile);
    // Adds Ile axles on element El (-1 none) to train n's counts.
    void DodajOsieNa(const TSRK& M, int32_t El, std::size_t n, int32_t Ile);

    // A vector's size in bytes: compared with the bytes kept, the check
    // takes no division by the element's size.
    template <class T>
    static std::size_t Bajty(const std::vector<T>& V)
    {
        return V.size() * sizeof(T);
    }

    bool zbudowany_ = false;
    std::size_t liczbaPoc_ = 0;
    std::size_t liczbaOdc_ = 0;
    std::size_t liczbaZwr_ = 0;
    // The bytes of the model's trains, pieces, switches and sections the
    // index was built for (Aktualny).
    std::size_t bajtyPoc_ = 0;
    std::size_t bajtyOdc_ = 0;
    std::size_t bajtyZwr_ = 0;
    std::size_t bajtyIt_ = 0;
    std::vector<std::vector<TKoniecPoc>> konce_;
    std::vector<uint8_t> zKoncami_;
    std::vector<std::vector<TPocWSekcji>> sekcje_;
    // Per train its counts.
    std::vector<TOsieNa> osieNa_;
};

// Buffers that calls which may nest (through the events) reuse, so that the
// step allocates nothing once it runs steadily: each nesting level gets a
// buffer of its own, handed back when the lease ends.
template <class T>
class TSRKPula {
public:
    class TDzierzawa {
    public:
        TDzierzawa(TSRKPula& P, T& B) : p_(P), b_(B) {}
        ~TDzierzawa() { --p_.zajete_; }
        TDzierzawa(const TDzierzawa&) = delete;
        TDzierzawa& operator=(const TDzierzawa&) = delete;
        T& operator*() const { return b_; }
        T* operator->() const { return &b_; }

    private:
        TSRKPula& p_;
        T& b_;
    };

    // A buffer of the next level, emptied.
    TDzierzawa Wez()
    {
        if (zajete_ == bufory_.size()) Dodaj();
        T& b = *bufory_[zajete_++];
        b.clear();
        return TDzierzawa(*this, b);
    }

private:
    // A new level's buffer, out of line: the lease itself stays small and
    // inline in the step's loops.
    [[gnu::noinline]] void Dodaj() { bufory_.push_back(std::make_unique<T>()); }

    std::vector<std::unique_ptr<T>> bufory_;
    std::size_t zajete_ = 0;
};

// The names of the vacancy sections while a layout is built, when sections
// are only appended and named as they are made: the look-up NrIt makes,
// without scanning the sections.
struct TSRKNazwyIt {
    bool Aktywne = false;
    std::size_t Znane = 0;  // sections taken into the maps
    std::unordered_map<std::string, std::vector<int32_t>> Nazwy;
    std::unordered_map<std::string, std::vector<int32_t>> Nazwy2;
    // As TSRK::NrIt: the index, -1 none, -2 ambiguous.
    int32_t Nr(const TSRK& M, const std::string& Nazwa);
};

// Axles whose world position waits to be computed. While a train runs a
// substep in several moves, an axle that only moves along its piece keeps
// the place it reached instead of its position, as long as nothing but such
// moves runs: the next move replaces the place, and anything else that runs
// first (which might read positions) has every waiting position computed
// from its kept place, so each comes out as it would have been then.
struct TSRKOdlozonePolozenia {
    int32_t Poc = -1;     // the train whose current move may leave its position waiting, -1 none
    int32_t PocOsi = -1;  // the train of the waiting axles
    int32_t Liczba = 0;   // waiting axles
    std::vector<TSRKPolOdc> Miejsca;  // by axle: the place to compute from
    std::vector<uint8_t> Czeka;       // by axle: 1 while waiting
};

namespace ruch {

// Computes the position of every axle waiting in O from the place it kept,
// and lets no further move leave its position waiting until one is allowed
// again: done before anything runs that might read positions. The axle
// movement of the simulation step defines it.
void UzgodnijPolozenia(TSRK& M, TSRKOdlozonePolozenia& O);

}  // namespace ruch

// A segment of a speed-limited section that starts on a track element, as
// the look-ahead reads it for one direction: the section's limit and who it
// applies to, and in T the parameter of the free end (the far one only in a
// section of both directions) where a trace in that direction meets the
// limit.
struct TSRKSegmentOgr {
    float V = 0.0f;
    float T = 0.0f;
    int32_t LMin = 0;
    int32_t LMax = 0;
    bool Man = false;
};

// What the look-ahead reads of a track element walked in one direction,
// kept within a step so that the next traces do not look it up again
// (trains/lookahead.cpp sets and reads the flags): its length and kind, and
// the end that continues at its far end with what that answer rests on.
// What the walk reads at every element comes first, within one cache line;
// what only elements with objects or sections need, in the next.
struct alignas(64) TSRKOgniwo {
    uint64_t Epoka = 0;    // TSRKIndeksy::EpokaOgniw when described, 0 never
    uint64_t Mosty = 0;    // TSRKIndeksUkladu::WersjaMostow when Dalej was last found to hold
    float Dl = 0.0f;       // the element's length
    uint32_t Koniec = 0;   // the far end's number in the layout index
    // The entry of the track piece that continues at Dalej (as Dalej) when
    // the catenary does not end there, else BrakNast.
    static constexpr uint32_t BrakNast = 0xffffffffu;
    uint32_t Nast = BrakNast;
    // The element's number in the trains' index (a switch after the pieces).
    uint32_t Elem = 0;
    TSRKKoniecToru Dalej;  // valid once the flags say so
    uint8_t Flagi = 0;
    uint16_t LiczbaSygnalow = 0;
    // The segments of its speed-limited sections that start on it and have a
    // free end for its direction, in the order the sections and segments are
    // met: TSRKIndeksy::SegmentyOgniw[Segm .. Segm + LiczbaSegm].
    uint32_t Segm = 0;
    uint32_t LiczbaSegm = 0;
    // The items of its boards for a trace that enters it, with their
    // distances from where it enters, and after them those of its signals
    // that face such a trace (their tags only), the last LiczbaSygnalow:
    // TSRKIndeksy::TabliceOgniw[Tablice .. Tablice + LiczbaTablic].
    uint32_t Tablice = 0;
    uint32_t LiczbaTablic = 0;
    // A track piece's boards, signals and derailers
    // (TSRKIndeksUkladu::ObiektySladu), valid while the layout index is not
    // rebuilt; those after the boards and signals whose items are kept.
    TSRKLista Obiekty;
    TSRKLista PoTablicach;
};
static_assert(offsetof(TSRKOgniwo, Flagi) < 64 && offsetof(TSRKOgniwo, Dalej) + sizeof(TSRKKoniecToru) <= 64);

// What an axle's move reads of a track piece that holds while the layout
// index is not rebuilt (trains/axle_motion.cpp), kept within the same epoch
// as TSRKOgniwo: whether no derailer or sensor lies on it, whether a light
// signal does, and the range of its boards' and signals' parameters (TOd
// above TDo: none).
struct TSRKRuchOdc {
    uint64_t Epoka = 0;  // TSRKIndeksy::EpokaOgniw when described, 0 never
    float TOd = 0.0f;
    float TDo = 0.0f;
    bool BezCzujnikow = false;
    bool Swietlne = false;
};

// What a train's section limit (trains/target_speed.cpp) keeps of the train
// within the same epoch: the speed-limited sections that apply to it on the
// elements under its axles. It holds while those elements stay (an axle's
// crossing that may change them drops it), the trains do (ZmianyPociagow)
// and so does what the sections ask of the train (its axles' count and
// whether its wskm is above 1000).
struct TSRKOgrSekcjiPoc {
    static constexpr std::size_t MaksSekcji = 8;  // more are not kept
    uint64_t Epoka = 0;   // TSRKIndeksy::EpokaOgniw when found, 0 never
    uint64_t Zmiany = 0;  // TSRKIndeksy::ZmianyPociagow then
    std::size_t LiczbaOsi = 0;
    bool WskmPlus = false;
    bool CaloscPoc = false;  // some section holds until the last axle has left
    uint8_t Liczba = 0;
    int32_t Min = 0;  // the lowest of their limits
    int32_t Sekcje[MaksSekcji] = {};
};

// A train found with every axle on the track (trains/crew.cpp): it holds
// within the same step while the trains do not change, as every axle put off
// the track changes them (FZmienionoPociagi).
struct TSRKNaTorzePoc {
    uint64_t Wersja = 0;  // TSRKIndeksy::WersjaOgniw when found, 0 never
    uint64_t Zmiany = 0;  // TSRKIndeksy::ZmianyPociagow then
};

// Both parts and the step's reusable buffers.
struct TSRKIndeksy {
    TSRKIndeksUkladu Uklad;
    TSRKIndeksPociagow Pociagi;
    // Inside a step (TSRK::Krok or a substep run directly) the indexes are
    // trusted between their checks.
    int32_t GlebokoscKroku = 0;
    bool UkladSprawdzony = false;
    std::vector<TSRKKoniecToru> Konce;  // buffer of KonceWPunkcie
    TSRKPula<std::vector<int32_t>> Liczby;
    TSRKPula<std::vector<double>> Wspolrzedne;
    TSRKPula<std::vector<float>> Ulamki;
    TSRKPula<TSRKTablRekordSyg> Listy;  // look-ahead lists
    TSRKPula<std::vector<std::pair<int32_t, int32_t>>> Pary;
    // Counts the changes of the trains that the trains' index does not
    // follow (FZmienionoPociagi).
    uint64_t ZmianyPociagow = 0;
    TSRKNazwyIt NazwyIt;
    TSRKOdlozonePolozenia Odlozone;
    // The contact pass's sweep order of the trains (by the x where their
    // boxes begin) as the last pass left it: the next pass starts from it,
    // as the trains move little between substeps. Any order by that x
    // finds the same pairs.
    std::vector<int32_t> KolejnoscStyku;
    // What the look-ahead keeps of each element walked in each direction
    // (track piece n: 2 n + direction; then per switch four: 2 per branch),
    // valid in one epoch: a new epoch begins with every step, whenever the
    // element arrays change (WersjaOgniw) and whenever the layout index is
    // rebuilt, so nothing kept outlives a step (outside a step, with every
    // trace).
    std::vector<TSRKOgniwo> Ogniwa;
    // Their sections' segments.
    std::vector<TSRKSegmentOgr> SegmentyOgniw;
    // Their boards' and signals' items, and beside them the signal of each
    // signal's item with its kind (as trains/lookahead.cpp codes them; a
    // board's entry is unused).
    TSRKTablRekordSyg TabliceOgniw;
    std::vector<int32_t> ObiektyTablicOgniw;
    // What the axles' moves keep of each track piece, in the same epoch.
    std::vector<TSRKRuchOdc> RuchOdc;
    // What the section limits keep of each train, by its index.
    std::vector<TSRKOgrSekcjiPoc> OgrSekcji;
    // Which trains had every axle on the track, by their index.
    std::vector<TSRKNaTorzePoc> NaTorze;
    uint64_t EpokaOgniw = 0;
    uint64_t WersjaOgniw = 1;        // bumped by the step and by changes of the arrays
    uint64_t WersjaOgniwEpoki = 0;   // WersjaOgniw when the epoch began
    uint64_t WersjaUkladuEpoki = 0;  // TSRKIndeksUkladu::Wersja when the epoch began
    std::size_t LiczbaOdcEpoki = 0;  // the pieces and switches the epoch's tables are sized for
    std::size_t LiczbaZwrEpoki = 0;
    // The epoch, begun anew (NowaEpoka) outside a step, and within one when
    // the arrays or the layout index (now at WersjaUkladu) changed since it
    // began or the counts differ.
    uint64_t EpokaElementow(std::size_t LiczbaOdc, std::size_t LiczbaZwr, uint64_t WersjaUkladu)
    {
        if (GlebokoscKroku == 0 || WersjaOgniwEpoki != WersjaOgniw || WersjaUkladuEpoki != WersjaUkladu ||
            LiczbaOdcEpoki != LiczbaOdc || LiczbaZwrEpoki != LiczbaZwr)
            NowaEpoka(LiczbaOdc, LiczbaZwr, WersjaUkladu);
        return EpokaOgniw;
    }
    // Begins an epoch: Ogniwa and RuchOdc sized for the pieces and switches,
    // the kept segments and items dropped.
    void NowaEpoka(std::size_t LiczbaOdc, std::size_t LiczbaZwr, uint64_t WersjaUkladu);
};

// A step, or a substep run on its own, for the time it lives: entering the
// outermost one makes both indexes be checked at their next use, as the
// arrays and trains may have been changed directly since the last step.
class TSRKKrokIndeksow {
public:
    explicit TSRKKrokIndeksow(TSRKIndeksy& I) : i_(I)
    {
        if (i_.GlebokoscKroku++ == 0) {
            i_.UkladSprawdzony = false;
            i_.Pociagi.Uniewaznij();
            ++i_.WersjaOgniw;
        }
    }
    ~TSRKKrokIndeksow()
    {
        if (--i_.GlebokoscKroku == 0) i_.UkladSprawdzony = false;
    }
    TSRKKrokIndeksow(const TSRKKrokIndeksow&) = delete;
    TSRKKrokIndeksow& operator=(const TSRKKrokIndeksow&) = delete;

private:
    TSRKIndeksy& i_;
};

inline const TSRKIndeksUkladu& TSRK::FIndeksUkladu() const
{
    const TSRKIndeksy& I = *FIndeksy;
    if (I.GlebokoscKroku == 0 || !I.UkladSprawdzony) FSprawdzIndeksUkladu();
    return I.Uklad;
}

inline const TSRKIndeksPociagow& TSRK::FIndeksPociagow() const
{
    TSRKIndeksy& I = *FIndeksy;
    if (I.GlebokoscKroku == 0 || !I.Pociagi.Aktualny(*this)) I.Pociagi.Zbuduj(*this);
    return I.Pociagi;
}
