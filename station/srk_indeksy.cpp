/*
 * Builds and keeps look-up tables over the station model, so that track ends at a point, objects
 * on a piece and trains on an element or in a section are found without scanning the model. The
 * layout index holds a snapshot of what it was built from; Sprawdz compares it with the model and
 * rebuilds on a difference. Pieces that move stay out of the fixed tables and are read from the
 * model at each query. The train index is built in full, then corrected axle by axle, and gives
 * itself up when a correction does not fit. TSRK's functions at the end drive both.
 */
#include "station/srk_indeksy.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>

#include "station/srk.h"

namespace {

// Kinds of place of an object on the track that the lists take.
constexpr uint8_t NaOdcinku = 1;

// An object whose place is not on a piece, for example on a switch, gives -1, which Rozloz leaves
// out of the lists.
template <class T>
int32_t OdcinekMiejsca(const T& Obiekt)
{
    return Obiekt.PolOdc.Rodzaj == NaOdcinku ? Obiekt.PolOdc.Nr : -1;
}

// The number is passed on unchecked; Rozloz drops values below 0 or past the last piece.
template <class T>
int32_t OdcinekWlasny(const T& Obiekt)
{
    return Obiekt.NrOdc;
}

// Spreads the input over all 64 bits, because buckets are picked by the low bits alone and round
// coordinates have mostly zeros there. Each step can be undone, so two different inputs never give
// the same result.
uint64_t Mieszaj(uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

// The bits of a coordinate as exact comparison sees it: -0.0 equals 0.0.
uint64_t Bity(double v)
{
    // Writes +0.0 over -0.0. Both compare equal in StaleKonce, so they must also hash to the same
    // bucket or the end would not be found.
    if (v == 0.0) v = 0.0;
    return std::bit_cast<uint64_t>(v);
}

// Exact, with no tolerance: ends that differ in the last bit do not meet, and a NaN meets nothing.
bool TenSamPunkt(double x, double y, const TNXMPoint2D& p) { return x == p.x && y == p.y; }

// No position.
constexpr std::size_t Zaden = static_cast<std::size_t>(-1);

}  // namespace

// ---- The layout part ----

uint64_t TSRKIndeksUkladu::Klucz(double x, double y)
{
    // The multiplication comes before the exclusive or and makes x and y count differently.
    // Without it all points with x equal to y would share one key, and (1, 2) would collide with
    // (2, 1).
    return Mieszaj(Bity(x) * 0x9e3779b97f4a7c15ULL ^ Bity(y));
}

// Packs an end into 32 bits: the top bit for a switch, the index from bit 2 up, the end (0 to 2)
// in the low two bits. End 1 of piece 3 is 13; end 2 of switch 5 is 0x80000016. StaleKonce unpacks
// it, so both must change together.
uint32_t TSRKIndeksUkladu::KodKonca(bool Zwr, std::size_t Nr, uint32_t Koniec)
{
    return (Zwr ? 0x80000000u : 0u) | (static_cast<uint32_t>(Nr) << 2) | Koniec;
}

// The lists of Ile objects, object k on the piece OdcinekNr(k) (-1 none),
// in the order of k.
template <class F>
void TSRKIndeksUkladu::Rozloz(TPoOdcinkach& L, std::size_t LiczbaOdc, std::size_t Ile, F OdcinekNr)
{
    // A counting sort. Objects on pieces 1, 0, 1 and -1 with two pieces give Pocz 0, 1, 3 and
    // Pozycje 1, 0, 2: piece 0 holds object 1, piece 1 holds objects 0 and 2. Counts go one slot
    // higher, so that the running sum turns them into starts.
    L.Pocz.assign(LiczbaOdc + 1, 0);
    for (std::size_t k = 0; k < Ile; ++k) {
        const int32_t o = OdcinekNr(k);
        if (o >= 0 && static_cast<std::size_t>(o) < LiczbaOdc) ++L.Pocz[static_cast<std::size_t>(o) + 1];
    }
    for (std::size_t o = 0; o < LiczbaOdc; ++o) L.Pocz[o + 1] += L.Pocz[o];
    L.Pozycje.assign(static_cast<std::size_t>(L.Pocz[LiczbaOdc]), 0);
    // The next free slot of each piece. The pass below asks OdcinekNr again, so it must answer as
    // it did while counting, or the slots would overrun.
    std::vector<int32_t> wolne(L.Pocz.begin(), L.Pocz.end() - 1);
    for (std::size_t k = 0; k < Ile; ++k) {
        const int32_t o = OdcinekNr(k);
        if (o >= 0 && static_cast<std::size_t>(o) < LiczbaOdc)
            L.Pozycje[static_cast<std::size_t>(wolne[static_cast<std::size_t>(o)]++)] = static_cast<int32_t>(k);
    }
}

namespace {

// What the index is built from, in the order Zbuduj walks it and Zgodny
// compares it: the array sizes, the ends of the pieces and switches, the
// objects' pieces.
template <class F, class G, class H>
void Przejdz(const TSRK& M, F Rozmiar, G Punkt, H Miejsce)
{
    // The sizes must come in the order of the array rozmiary in Zgodny; a new object array has to
    // be added in both places.
    Rozmiar(M.FOdc.size());
    Rozmiar(M.FZwr.size());
    Rozmiar(M.FWsk.size());
    Rozmiar(M.FSygnKs.size());
    Rozmiar(M.FSygnSw.size());
    Rozmiar(M.FWk.size());
    Rozmiar(M.FCT.size());
    Rozmiar(M.FHamTor.size());
    Rozmiar(M.FRadar.size());
    Rozmiar(M.FObwTorK.size());
    Rozmiar(M.FStyk.size());
    Rozmiar(M.FObrotn.size());
    Rozmiar(M.FPrzes.size());
    // The places that tell which pieces move come first, because Zgodny must confirm them before
    // it relies on mosty_ to skip the ends of those pieces.
    for (const auto& o : M.FObrotn) Miejsce(o->NrOdc);
    for (const auto& p : M.FPrzes) Miejsce(p->NrOdc);
    for (const auto& o : M.FOdc) {
        Punkt(o->P0);
        Punkt(o->P3);
    }
    for (const auto& z : M.FZwr) {
        Punkt(z->P0);
        Punkt(z->P3);
        Punkt(z->P5);
    }
    for (const auto& w : M.FWsk) Miejsce(OdcinekMiejsca(*w));
    for (const auto& s : M.FSygnKs) Miejsce(OdcinekMiejsca(*s));
    for (const auto& s : M.FSygnSw) Miejsce(OdcinekMiejsca(*s));
    for (const auto& w : M.FWk) Miejsce(OdcinekMiejsca(*w));
    for (const auto& c : M.FCT) Miejsce(OdcinekMiejsca(*c));
    for (const auto& h : M.FHamTor) Miejsce(OdcinekWlasny(*h));
    for (const auto& r : M.FRadar) Miejsce(OdcinekWlasny(*r));
    for (const auto& o : M.FObwTorK) Miejsce(OdcinekWlasny(*o));
    for (const auto& s : M.FStyk) Miejsce(OdcinekWlasny(*s));
}

}  // namespace

// True when the model still matches the snapshot taken by Zbuduj. Ends of moving pieces are not
// compared, so their movement alone does not cause a rebuild.
bool TSRKIndeksUkladu::Zgodny(const TSRK& M) const
{
    // What Przejdz walks, compared in its order in plain loops: this runs
    // at every step over every end.
    const std::size_t rozmiary[] = {M.FOdc.size(),  M.FZwr.size(),    M.FWsk.size(),   M.FSygnKs.size(), M.FSygnSw.size(),
                                    M.FWk.size(),   M.FCT.size(),     M.FHamTor.size(), M.FRadar.size(),  M.FObwTorK.size(),
                                    M.FStyk.size(), M.FObrotn.size(), M.FPrzes.size()};
    // Sizes are settled first, since the loops below index by them. An empty snapshot fails here,
    // as the lengths are compared too.
    if (!std::equal(std::begin(rozmiary), std::end(rozmiary), rozmiary_.begin(), rozmiary_.end())) return false;
    const std::size_t nOdc = M.FOdc.size();
    const std::size_t nZwr = M.FZwr.size();
    // Two coordinates for each of two ends per piece and three per switch: 3 pieces and 2 switches
    // make 24 numbers. The pointer k below relies on this and checks no bounds.
    if (konce_.size() != 2 * (2 * nOdc + 3 * nZwr)) return false;

    std::size_t m = 0;
    // Each call uses up one stored place through the shared counter m, so the calls must follow
    // the order of Przejdz exactly.
    const auto miejsce = [&](int32_t o) { return m < miejsca_.size() && miejsca_[m++] == o; };
    for (const auto& o : M.FObrotn)
        if (!miejsce(o->NrOdc)) return false;
    for (const auto& p : M.FPrzes)
        if (!miejsce(p->NrOdc)) return false;

    // Exact comparison of the bits, so that a NaN equals itself, but -0.0
    // equals 0.0.
    const auto rowne = [](double a, double b) {
        // With a plain == a NaN coordinate would look changed at each check, and Sprawdz would
        // rebuild each time.
        return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b) || (a == 0.0 && b == 0.0);
    };
    const auto punkt = [&rowne](const double* k, const TNXMPoint2D& p) { return rowne(k[0], p.x) && rowne(k[1], p.y); };
    const double* k = konce_.data();
    // The ends of moving pieces (in index order) are looked at directly.
    auto most = mosty_.begin();
    // The step of k sits in the loop header so that it also advances past a skipped moving piece.
    // One pass over mosty_ is enough because it is in ascending order.
    for (std::size_t i = 0; i < nOdc; ++i, k += 4) {
        if (most != mosty_.end() && static_cast<std::size_t>(*most) == i) {
            ++most;
            continue;
        }
        const TSRKOdc& o = *M.FOdc[i];
        if (!punkt(k, o.P0) || !punkt(k + 2, o.P3)) return false;
    }
    for (std::size_t i = 0; i < nZwr; ++i, k += 6) {
        const TSRKZwr& z = *M.FZwr[i];
        if (!punkt(k, z.P0) || !punkt(k + 2, z.P3) || !punkt(k + 4, z.P5)) return false;
    }

    const auto miejsca = [&miejsce](const auto& Obiekty, auto Odcinek) {
        for (const auto& o : Obiekty)
            if (!miejsce(Odcinek(*o))) return false;
        return true;
    };
    const auto naOdcinku = [](const auto& o) { return OdcinekMiejsca(o); };
    const auto wlasny = [](const auto& o) { return OdcinekWlasny(o); };
    // Same order as at the end of Przejdz. The last test makes sure that no stored place is left
    // over.
    return miejsca(M.FWsk, naOdcinku) && miejsca(M.FSygnKs, naOdcinku) && miejsca(M.FSygnSw, naOdcinku) &&
           miejsca(M.FWk, naOdcinku) && miejsca(M.FCT, naOdcinku) && miejsca(M.FHamTor, wlasny) &&
           miejsca(M.FRadar, wlasny) && miejsca(M.FObwTorK, wlasny) && miejsca(M.FStyk, wlasny) &&
           m == miejsca_.size();
}

// The usual way in: nothing is rebuilt while the snapshot matches, so tables and wersja_ stay as
// they are.
void TSRKIndeksUkladu::Sprawdz(const TSRK& M)
{
    if (zbudowany_ && Zgodny(M)) return;
    Zbuduj(M);
}

void TSRKIndeksUkladu::Zbuduj(const TSRK& M)
{
    // Rises only with a real rebuild, so an unchanged number means the same tables.
    ++wersja_;
    rozmiary_.clear();
    konce_.clear();
    miejsca_.clear();
    Przejdz(
        M, [&](std::size_t n) { rozmiary_.push_back(n); },
        [&](const TNXMPoint2D& p) {
            konce_.push_back(p.x);
            konce_.push_back(p.y);
        },
        [&](int32_t o) { miejsca_.push_back(o); });

    const std::size_t nOdc = M.FOdc.size();
    // Flags are set first and mosty_ is read off them, so a piece named by two objects appears
    // once and the list comes out ascending, as Zgodny and KonceWPunkcie need.
    jestMostem_.assign(nOdc, false);
    mosty_.clear();
    for (const auto& o : M.FObrotn) {
        if (o->NrOdc >= 0 && static_cast<std::size_t>(o->NrOdc) < nOdc) jestMostem_[static_cast<std::size_t>(o->NrOdc)] = true;
    }
    for (const auto& p : M.FPrzes) {
        if (p->NrOdc >= 0 && static_cast<std::size_t>(p->NrOdc) < nOdc) jestMostem_[static_cast<std::size_t>(p->NrOdc)] = true;
    }
    for (std::size_t i = 0; i < nOdc; ++i) {
        if (jestMostem_[i]) mosty_.push_back(static_cast<int32_t>(i));
    }

    // The fixed ends in scan order; a point that is not a number equals
    // nothing and is left out.
    std::vector<TWpis> wpisy;
    const auto dodaj = [&wpisy](const TNXMPoint2D& p, uint32_t Kod) {
        if (std::isnan(p.x) || std::isnan(p.y)) return;
        wpisy.push_back({p.x, p.y, Kod});
    };
    for (std::size_t i = 0; i < nOdc; ++i) {
        // A moving piece's stored end would go stale as it moves; KonceWPunkcie compares its
        // present ends instead.
        if (jestMostem_[i]) continue;
        dodaj(M.FOdc[i]->P0, KodKonca(false, i, 0));
        dodaj(M.FOdc[i]->P3, KodKonca(false, i, 1));
    }
    for (std::size_t i = 0; i < M.FZwr.size(); ++i) {
        dodaj(M.FZwr[i]->P0, KodKonca(true, i, 0));
        dodaj(M.FZwr[i]->P3, KodKonca(true, i, 1));
        dodaj(M.FZwr[i]->P5, KodKonca(true, i, 2));
    }
    // At least 16 buckets and at least twice the number of ends, as a power of two so that maska_
    // can stand for the remainder: 20 ends need 40, which gives 64 buckets and mask 63.
    std::size_t kubly = 16;
    while (kubly < 2 * wpisy.size()) kubly *= 2;
    maska_ = kubly - 1;
    kubly_.assign(kubly + 1, 0);
    for (const TWpis& w : wpisy) ++kubly_[(Klucz(w.x, w.y) & maska_) + 1];
    for (std::size_t b = 0; b < kubly; ++b) kubly_[b + 1] += kubly_[b];
    wpisy_.assign(wpisy.size(), TWpis{});
    std::vector<uint32_t> wolne(kubly_.begin(), kubly_.end() - 1);
    // Filling in scan order keeps each bucket in that order, so StaleKonce returns pieces by index
    // and then switches, without sorting.
    for (const TWpis& w : wpisy) wpisy_[wolne[Klucz(w.x, w.y) & maska_]++] = w;

    // The ends at each fixed end's point.
    liczbaOdc_ = nOdc;
    // Ends are numbered pieces first, two each, then switches, three each. With 10 pieces, end 1
    // of switch 2 is 20 + 6 + 1 = 27, and back again (27 - 20) / 3 = 2 with remainder 1.
    // StalyKoniec and OznaczMosty use the same numbering.
    const std::size_t liczbaKoncow = 2 * nOdc + 3 * M.FZwr.size();
    sasiedziPocz_.assign(liczbaKoncow + 1, 0);
    sasiedzi_.clear();
    std::vector<TSRKKoniecToru> bufor;
    for (std::size_t e = 0; e < liczbaKoncow; ++e) {
        // Written before the moving pieces are skipped, so that they get an empty range and not a
        // wrong start.
        sasiedziPocz_[e] = static_cast<uint32_t>(sasiedzi_.size());
        const bool zwr = e >= 2 * nOdc;
        const std::size_t nr = zwr ? (e - 2 * nOdc) / 3 : e / 2;
        if (!zwr && jestMostem_[nr]) continue;
        const TNXMPoint2D* p = nullptr;
        if (zwr) {
            const TSRKZwr& z = *M.FZwr[nr];
            const std::size_t k = (e - 2 * nOdc) % 3;
            p = k == 0 ? &z.P0 : (k == 1 ? &z.P3 : &z.P5);
        } else {
            const TSRKOdc& o = *M.FOdc[nr];
            p = e % 2 == 0 ? &o.P0 : &o.P3;
        }
        const std::size_t ile = StaleKonce(*p, bufor);
        // Only the first ile entries count: bufor never shrinks, and what lies behind them is left
        // from an earlier end.
        sasiedzi_.insert(sasiedzi_.end(), bufor.begin(), bufor.begin() + static_cast<std::ptrdiff_t>(ile));
    }
    sasiedziPocz_[liczbaKoncow] = static_cast<uint32_t>(sasiedzi_.size());
    kolejny_.assign(liczbaKoncow, BrakKolejnego);
    dotkniety_.assign(liczbaKoncow, 0);
    // Both ends of a moving piece stay marked until the next build. They are not put into
    // dotkniete_, so OznaczMosty does not clear them.
    for (const int32_t m : mosty_) {
        dotkniety_[2 * static_cast<std::size_t>(m)] = 1;
        dotkniety_[2 * static_cast<std::size_t>(m) + 1] = 1;
    }
    // After a build no fixed end is marked as touched; that takes a call of OznaczMosty, which
    // reads where the moving pieces lie now.
    dotkniete_.clear();
    mostyKonce_.clear();
    for (std::size_t e = 0; e < liczbaKoncow; ++e) {
        const bool zwr = e >= 2 * nOdc;
        const auto nr = static_cast<int32_t>(zwr ? (e - 2 * nOdc) / 3 : e / 2);
        for (uint32_t k = sasiedziPocz_[e]; k < sasiedziPocz_[e + 1]; ++k) {
            // The list of an end contains the end itself, and the other end too if the element
            // closes on itself. Both are passed over; the first foreign end is kept, or
            // BrakKolejnego if there is none.
            if (sasiedzi_[k].Zwr == zwr && sasiedzi_[k].Nr == nr) continue;
            kolejny_[e] = k;
            break;
        }
    }

    Rozloz(wsk_, nOdc, M.FWsk.size(), [&M](std::size_t k) { return OdcinekMiejsca(*M.FWsk[k]); });
    Rozloz(sygnKs_, nOdc, M.FSygnKs.size(), [&M](std::size_t k) { return OdcinekMiejsca(*M.FSygnKs[k]); });
    Rozloz(sygnSw_, nOdc, M.FSygnSw.size(), [&M](std::size_t k) { return OdcinekMiejsca(*M.FSygnSw[k]); });
    Rozloz(wk_, nOdc, M.FWk.size(), [&M](std::size_t k) { return OdcinekMiejsca(*M.FWk[k]); });
    Rozloz(ct_, nOdc, M.FCT.size(), [&M](std::size_t k) { return OdcinekMiejsca(*M.FCT[k]); });
    Rozloz(hamTor_, nOdc, M.FHamTor.size(), [&M](std::size_t k) { return OdcinekWlasny(*M.FHamTor[k]); });
    Rozloz(radar_, nOdc, M.FRadar.size(), [&M](std::size_t k) { return OdcinekWlasny(*M.FRadar[k]); });
    Rozloz(obwTorK_, nOdc, M.FObwTorK.size(), [&M](std::size_t k) { return OdcinekWlasny(*M.FObwTorK[k]); });
    Rozloz(styk_, nOdc, M.FStyk.size(), [&M](std::size_t k) { return OdcinekWlasny(*M.FStyk[k]); });
    // The look-ahead's objects in one list per piece: the boards, then the
    // semaphores, the light signals and the derailers, as if one array.
    const std::size_t nWsk = M.FWsk.size();
    const std::size_t nSygnKs = M.FSygnKs.size();
    const std::size_t nSygnSw = M.FSygnSw.size();
    const std::size_t nWk = M.FWk.size();
    // Turns a number in the joined array into a kind and a piece. With 4 boards and 3 semaphores,
    // number 5 is past the boards and becomes semaphore 1.
    const auto obiekt = [&](std::size_t k) -> std::pair<int32_t, int32_t> {
        if (k < nWsk) return {ObiektWsk, OdcinekMiejsca(*M.FWsk[k])};
        k -= nWsk;
        if (k < nSygnKs) return {ObiektSygnKs, OdcinekMiejsca(*M.FSygnKs[k])};
        k -= nSygnKs;
        if (k < nSygnSw) return {ObiektSygnSw, OdcinekMiejsca(*M.FSygnSw[k])};
        return {ObiektWk, OdcinekMiejsca(*M.FWk[k - nSygnSw])};
    };
    const std::size_t nObiektow = nWsk + nSygnKs + nSygnSw + nWk;
    Rozloz(slad_, nOdc, nObiektow, [&](std::size_t k) { return obiekt(k).second; });
    // Where each kind begins in the joined array, looked up by kind; the four kind constants must
    // therefore be 0 to 3 in this order.
    const std::size_t poczatki[] = {0, nWsk, nWsk + nSygnKs, nWsk + nSygnKs + nSygnSw};
    for (int32_t& k : slad_.Pozycje) {
        const auto u = static_cast<std::size_t>(k);
        const int32_t rodzaj = obiekt(u).first;
        // Replaces the joined number by the kind in the upper bits and the index in the object's
        // own array below. The order within each piece's list stays the same.
        k = (rodzaj << BitRodzajuObiektu) | static_cast<int32_t>(u - poczatki[static_cast<std::size_t>(rodzaj)]);
    }
    // Set last, once all tables fit together, because Sprawdz trusts them from then on.
    zbudowany_ = true;
}

// Returns how many entries of Wynik are valid. The buffer only grows, so it can be reused without
// allocating, but its size says nothing about the result.
std::size_t TSRKIndeksUkladu::StaleKonce(const TNXMPoint2D& P, std::vector<TSRKKoniecToru>& Wynik) const
{
    std::size_t n = 0;
    const uint64_t b = Klucz(P.x, P.y) & maska_;
    for (uint32_t k = kubly_[b]; k < kubly_[b + 1]; ++k) {
        const TWpis& w = wpisy_[k];
        // Other points can share the bucket, so the coordinates decide. A NaN in P matches nothing
        // and gives 0.
        if (w.x != P.x || w.y != P.y) continue;
        if (n == Wynik.size()) Wynik.resize(std::max<std::size_t>(8, 2 * n));
        Wynik[n++] = {(w.Kod & 0x80000000u) != 0, static_cast<int32_t>((w.Kod & 0x7fffffffu) >> 2),
                      static_cast<uint8_t>(w.Kod & 3u)};
    }
    return n;
}

// Gives the number of the end in sasiedziPocz_, or Zaden when the stored list cannot be used: the
// piece moves, a moving piece lies at P now, or the number is out of range. P must be the point of
// that very end. The moving pieces are read directly here, not through the marks.
std::size_t TSRKIndeksUkladu::StalyKoniec(const TSRK& M, bool Zwr, int32_t Nr, uint8_t Koniec,
                                          const TNXMPoint2D& P) const
{
    // A fixed end whose point no moving piece touches now has the ends
    // found when the index was built.
    const auto nr = static_cast<std::size_t>(Nr);
    const bool stale = Nr >= 0 && (Zwr || (nr < jestMostem_.size() && !jestMostem_[nr]));
    if (!stale) return Zaden;
    const bool most = std::any_of(mosty_.begin(), mosty_.end(), [&](int32_t m) {
        const TSRKOdc& o = *M.FOdc[static_cast<std::size_t>(m)];
        return TenSamPunkt(P.x, P.y, o.P0) || TenSamPunkt(P.x, P.y, o.P3);
    });
    if (most) return Zaden;
    const std::size_t e = Zwr ? 2 * liczbaOdc_ + 3 * nr + Koniec : 2 * nr + Koniec;
    // The caller also reads entry e + 1 as the end of the range, so that one must exist too.
    return e + 1 < sasiedziPocz_.size() ? e : Zaden;
}

// The result points either into sasiedzi_, valid until the next rebuild, or into Bufor, valid
// until the caller uses the buffer again. The end asked about is itself among the results.
TSRKKonce TSRKIndeksUkladu::KonceUKonca(const TSRK& M, bool Zwr, int32_t Nr, uint8_t Koniec, const TNXMPoint2D& P,
                                        std::vector<TSRKKoniecToru>& Bufor) const
{
    const std::size_t e = StalyKoniec(M, Zwr, Nr, Koniec, P);
    if (e != Zaden) {
        const TSRKKoniecToru* p = sasiedzi_.data();
        return {p + sasiedziPocz_[e], p + sasiedziPocz_[e + 1]};
    }
    const std::size_t n = KonceWPunkcie(M, P, Bufor);
    return {Bufor.data(), Bufor.data() + n};
}

// Call after a build and after moving pieces have changed place, since KolejnyKoniec goes by these
// marks. Only the marks set last time are cleared, so the work follows the number of touched ends
// and not the size of the layout.
void TSRKIndeksUkladu::OznaczMosty(const TSRK& M) const
{
    ++wersjaMostow_;
    for (const uint32_t e : dotkniete_) dotkniety_[e] = 0;
    dotkniete_.clear();
    mostyKonce_.clear();
    for (const int32_t m : mosty_) {
        const TSRKOdc& o = *M.FOdc[static_cast<std::size_t>(m)];
        for (const TNXMPoint2D* p : {&o.P0, &o.P3}) {
            mostyKonce_.push_back(std::bit_cast<uint64_t>(p->x));
            mostyKonce_.push_back(std::bit_cast<uint64_t>(p->y));
            // The fixed ends at exactly this point, as the look-up compares them.
            const std::size_t n = StaleKonce(*p, mostyBufor_);
            for (std::size_t k = 0; k < n; ++k) {
                const TSRKKoniecToru& k0 = mostyBufor_[k];
                const auto nr = static_cast<std::size_t>(k0.Nr);
                const std::size_t e = k0.Zwr ? 2 * liczbaOdc_ + 3 * nr + k0.Koniec : 2 * nr + k0.Koniec;
                // Two moving pieces can meet the same fixed end; it is listed once.
                if (e >= dotkniety_.size() || dotkniety_[e] != 0) continue;
                dotkniety_[e] = 1;
                dotkniete_.push_back(static_cast<uint32_t>(e));
            }
        }
    }
}

// Gives the first end at P that belongs to another element than the one asked about, or a default
// TSRKKoniecToru when there is none.
TSRKKoniecToru TSRKIndeksUkladu::KolejnyKoniec(const TSRK& M, bool Zwr, int32_t Nr, uint8_t Koniec,
                                               const TNXMPoint2D& P, std::vector<TSRKKoniecToru>& Bufor) const
{
    // A fixed end that no moving piece touches (by the marks) has the ends
    // found when the index was built.
    TSRKKoniecToru wynik;
    if (KolejnyStaly(Zwr, Nr, Koniec, wynik)) return wynik;
    const std::size_t n = KonceWPunkcie(M, P, Bufor);
    for (std::size_t k = 0; k < n; ++k) {
        if (!(Bufor[k].Zwr == Zwr && Bufor[k].Nr == Nr)) return Bufor[k];
    }
    return {};
}

// Takes the fixed ends from the hash table and adds the moving pieces that lie at P now, so the
// result is ordered as a scan of all pieces and then all switches would give it.
std::size_t TSRKIndeksUkladu::KonceWPunkcie(const TSRK& M, const TNXMPoint2D& P,
                                            std::vector<TSRKKoniecToru>& Wynik) const
{
    std::size_t n = StaleKonce(P, Wynik);
    const auto dopisz = [&](bool Zwr, int32_t Nr, uint8_t Koniec) {
        if (n == Wynik.size()) Wynik.resize(std::max<std::size_t>(8, 2 * n));
        Wynik[n++] = {Zwr, Nr, Koniec};
    };
    // The moving pieces go in among the other pieces by their index.
    for (const int32_t m : mosty_) {
        const TSRKOdc& o = *M.FOdc[static_cast<std::size_t>(m)];
        for (uint8_t koniec = 0; koniec < 2; ++koniec) {
            if (!TenSamPunkt(P.x, P.y, koniec == 0 ? o.P0 : o.P3)) continue;
            dopisz(false, m, koniec);
            // Moves the new entry forward past switches and pieces with a higher index. With
            // pieces 2 and 9 and a switch found, moving piece 5 passes the switch and 9 and stops
            // behind 2. Between both ends of one piece, end 0 stays first.
            std::size_t j = n - 1;
            while (j > 0) {
                const TSRKKoniecToru& a = Wynik[j - 1];
                if (!a.Zwr && (a.Nr < m || (a.Nr == m && a.Koniec < koniec))) break;
                std::swap(Wynik[j - 1], Wynik[j]);
                --j;
            }
        }
    }
    return n;
}

// ---- The trains' part ----

int32_t TSRKIndeksPociagow::Element(int32_t Nr, uint8_t Rodzaj) const
{
    // One numbering for pieces and switches: with 100 pieces, switch 4 is element 104. Kinds 2 and
    // 3 both mean a switch and share its number; anything else or out of range is -1.
    if (Nr < 0) return -1;
    if (Rodzaj == 1) return static_cast<std::size_t>(Nr) < liczbaOdc_ ? Nr : -1;
    if (Rodzaj == 2 || Rodzaj == 3)
        return static_cast<std::size_t>(Nr) < liczbaZwr_ ? static_cast<int32_t>(liczbaOdc_) + Nr : -1;
    return -1;
}

// Builds everything from the present trains and notes the sizes that Element and the later
// corrections rely on. Trains without axles appear in no list.
void TSRKIndeksPociagow::Zbuduj(const TSRK& M)
{
    liczbaPoc_ = M.FSklady.size();
    liczbaOdc_ = M.FOdc.size();
    liczbaZwr_ = M.FZwr.size();
    bajtyPoc_ = Bajty(M.FSklady);
    bajtyOdc_ = Bajty(M.FOdc);
    bajtyZwr_ = Bajty(M.FZwr);
    bajtyIt_ = Bajty(M.FIt);
    // Room for a few entries in every list, kept through the rebuilds: the
    // first train to reach an element or a section does not allocate.
    konce_.resize(liczbaOdc_ + liczbaZwr_);
    for (auto& l : konce_) {
        // clear keeps the memory of the list, so a rebuild usually allocates nothing.
        l.clear();
        l.reserve(4);
    }
    zKoncami_.assign(konce_.size(), 0);
    sekcje_.resize(M.FIt.size());
    for (auto& l : sekcje_) {
        l.clear();
        l.reserve(4);
    }
    osieNa_.assign(liczbaPoc_, TOsieNa{});
    for (std::size_t k = 0; k < liczbaPoc_; ++k) {
        const TSRKSklad& p = M.FSklady[k];
        if (p.osie.empty()) continue;
        // A train with one axle enters both its ends on the same element. Going by train and then
        // by end gives the order that DodajKoniec maintains.
        for (int32_t koniec = 0; koniec < 2; ++koniec) {
            const TSRKOs& os = koniec == 0 ? p.osie.front() : p.osie.back();
            const int32_t el = Element(os.Nr, os.Rodzaj);
            if (el < 0) continue;
            konce_[static_cast<std::size_t>(el)].push_back({static_cast<int32_t>(k), koniec});
            zKoncami_[static_cast<std::size_t>(el)] = 1;
        }
        // Axles in a row on one element are in one section, and a row of
        // axles in one section joins its list at once, in its first axle's
        // turn: the lists come out as axle by axle.
        const TSRKOs* poprzednia = nullptr;
        int32_t it = -1;
        int32_t osie = 0;
        // The axles on an element are counted into the train's counts by
        // the row too.
        int32_t el = -1;
        int32_t osieEl = 0;
        for (const TSRKOs& os : p.osie) {
            if (poprzednia == nullptr || os.Rodzaj != poprzednia->Rodzaj || os.Nr != poprzednia->Nr) {
                poprzednia = &os;
                // Books the row that has just ended; at the first axle el is still -1 and nothing
                // is counted.
                DodajOsieNa(M, el, k, osieEl);
                el = Element(os.Nr, os.Rodzaj);
                osieEl = 0;
                const int32_t nowa = M.FItOsi(os);
                // A section can span several elements, so the count runs on across them: three
                // axles on two elements of section 3 are booked once, as 3.
                if (nowa != it) {
                    if (osie > 0) ZmienOsie(it, static_cast<int32_t>(k), osie);
                    it = nowa;
                    osie = 0;
                }
            }
            ++osie;
            ++osieEl;
        }
        // The loop books a row only when the next one starts, so the last row is booked here.
        if (osie > 0) ZmienOsie(it, static_cast<int32_t>(k), osie);
        DodajOsieNa(M, el, k, osieEl);
    }
    zbudowany_ = true;
}

// False means that the end was not where the index had it, so the index no longer matches the
// trains. An element of -1 has no list and counts as done.
bool TSRKIndeksPociagow::UsunKoniec(int32_t El, int32_t n, int32_t Koniec)
{
    if (El < 0) return true;
    auto& l = konce_[static_cast<std::size_t>(El)];
    for (auto it = l.begin(); it != l.end(); ++it) {
        if (it->Poc == n && it->Koniec == Koniec) {
            l.erase(it);
            // zKoncami_ must be 1 exactly when the element's list has entries; DodajKoniec sets
            // it.
            if (l.empty()) zKoncami_[static_cast<std::size_t>(El)] = 0;
            return true;
        }
    }
    return false;
}

// Inserts in order of train and then end, so a corrected list equals a freshly built one.
void TSRKIndeksPociagow::DodajKoniec(int32_t El, int32_t n, int32_t Koniec)
{
    if (El < 0) return;
    auto& l = konce_[static_cast<std::size_t>(El)];
    auto it = l.begin();
    while (it != l.end() && (it->Poc < n || (it->Poc == n && it->Koniec < Koniec))) ++it;
    l.insert(it, {n, Koniec});
    zKoncami_[static_cast<std::size_t>(El)] = 1;
}

// Keeps two axle counts per train: on switches, and on pieces whose RodzajObj is OdcZObwodem.
// Axles elsewhere are not counted. A negative Ile takes axles off.
void TSRKIndeksPociagow::DodajOsieNa(const TSRK& M, int32_t El, std::size_t n, int32_t Ile)
{
    if (El < 0 || n >= osieNa_.size()) return;
    TOsieNa& na = osieNa_[n];
    if (static_cast<std::size_t>(El) >= liczbaOdc_)
        na.Zwr += Ile;
    else if (static_cast<std::size_t>(El) < M.FOdc.size() && M.FOdc[static_cast<std::size_t>(El)]->RodzajObj == OdcZObwodem)
        na.Obwod += Ile;
}

// Adds Ile axles of train n to a section, or takes them off. False means that more were taken off
// than were recorded; the count may then be left negative, so the caller has to drop the index. A
// number outside the sections is accepted and ignored.
bool TSRKIndeksPociagow::ZmienOsie(int32_t It, int32_t n, int32_t Ile)
{
    if (It < 0 || static_cast<std::size_t>(It) >= sekcje_.size()) return true;
    auto& l = sekcje_[static_cast<std::size_t>(It)];
    for (auto it = l.begin(); it != l.end(); ++it) {
        if (it->Poc != n) continue;
        it->Osie += Ile;
        if (it->Osie < 0) return false;
        // An entry that reaches zero is overwritten by the last one, so the order of trains within
        // a section is not kept.
        if (it->Osie == 0) {
            *it = l.back();
            l.pop_back();
        }
        return true;
    }
    if (Ile < 0) return false;
    l.push_back({n, Ile});
    return true;
}

// Moves axle i of train n from one element to another without a rebuild. Does nothing while the
// index is not built, since the next full build reads the new places anyway.
void TSRKIndeksPociagow::OsPrzeszla(const TSRK& M, int32_t n, int32_t i, int32_t NrPrzed, uint8_t RodzajPrzed,
                                    int32_t NrPo, uint8_t RodzajPo)
{
    if (!zbudowany_ || n < 0 || static_cast<std::size_t>(n) >= M.FSklady.size()) return;
    const auto liczbaOsi = static_cast<int32_t>(M.FSklady[static_cast<std::size_t>(n)].osie.size());
    const int32_t przed = Element(NrPrzed, RodzajPrzed);
    const int32_t po = Element(NrPo, RodzajPo);
    bool zgodny = true;
    if (przed != po) {
        DodajOsieNa(M, przed, static_cast<std::size_t>(n), -1);
        DodajOsieNa(M, po, static_cast<std::size_t>(n), 1);
        for (int32_t koniec = 0; koniec < 2; ++koniec) {
            // Only the first and the last axle are train ends. With one axle both tests hold and
            // both ends move.
            if (i != (koniec == 0 ? 0 : liczbaOsi - 1)) continue;
            zgodny = zgodny && UsunKoniec(przed, n, koniec);
            DodajKoniec(po, n, koniec);
        }
    }
    // FItOsi takes an axle, so two are made up with only the element's number and kind set. The
    // section is compared separately, because a change of element need not change it.
    TSRKOs przedOs;
    przedOs.Nr = static_cast<int16_t>(NrPrzed);
    przedOs.Rodzaj = RodzajPrzed;
    TSRKOs poOs;
    poOs.Nr = static_cast<int16_t>(NrPo);
    poOs.Rodzaj = RodzajPo;
    const int32_t itPrzed = M.FItOsi(przedOs);
    const int32_t itPo = M.FItOsi(poOs);
    if (itPrzed != itPo) {
        zgodny = zgodny && ZmienOsie(itPrzed, n, -1);
        zgodny = zgodny && ZmienOsie(itPo, n, 1);
    }
    // A correction that did not fit leaves the lists in doubt, so the index is marked as not
    // built.
    if (!zgodny) zbudowany_ = false;
}

// ---- Section names while building ----

int32_t TSRKNazwyIt::Nr(const TSRK& M, const std::string& Nazwa)
{
    // Takes in only the sections added since the last call, so building with many look-ups stays
    // cheap. A section's names must be final by the time it is read here.
    for (; Znane < M.FIt.size(); ++Znane) {
        const TSRKIt& it = *M.FIt[Znane];
        Nazwy[it.Nazwa].push_back(static_cast<int32_t>(Znane));
        Nazwy2[it.Nazwa2].push_back(static_cast<int32_t>(Znane));
    }
    if (Nazwa.empty() || Nazwa == "none") return -1;
    // Nazwa goes before Nazwa2. A name carried by several sections gives -2 at once, without
    // trying the second map; -1 means no section.
    for (const auto* mapa : {&Nazwy, &Nazwy2}) {
        const auto n = mapa->find(Nazwa);
        if (n == mapa->end()) continue;
        return n->second.size() == 1 ? n->second.front() : -2;
    }
    return -1;
}

// ---- The model's side ----

void TSRK::FSprawdzIndeksUkladu() const
{
    TSRKIndeksy& I = *FIndeksy;
    I.Uklad.Sprawdz(*this);
    // The check holds for the rest of a step only; outside a step the flag stays false.
    I.UkladSprawdzony = I.GlebokoscKroku > 0;
}

void TSRKIndeksy::NowaEpoka(std::size_t LiczbaOdc, std::size_t LiczbaZwr, uint64_t WersjaUkladu)
{
    ++EpokaOgniw;
    WersjaOgniwEpoki = WersjaOgniw;
    WersjaUkladuEpoki = WersjaUkladu;
    LiczbaOdcEpoki = LiczbaOdc;
    LiczbaZwrEpoki = LiczbaZwr;
    // Two entries per piece and four per switch: 10 pieces and 3 switches need 32. resize leaves
    // the existing entries as they were; only the segment and table lists are emptied.
    Ogniwa.resize(2 * LiczbaOdc + 4 * LiczbaZwr);
    RuchOdc.resize(LiczbaOdc);
    SegmentyOgniw.clear();
    TabliceOgniw.clear();
    ObiektyTablicOgniw.clear();
}

// To be called after a change of the layout: it withdraws the check made in this step and raises
// WersjaOgniw, which NowaEpoka records.
void TSRK::FZmienionoUklad() const
{
    FIndeksy->UkladSprawdzony = false;
    ++FIndeksy->WersjaOgniw;
}

// For changes to the trains that are not single axle moves; those go through FOsPrzeszla, which
// keeps the index.
void TSRK::FZmienionoPociagi() const
{
    FIndeksy->Pociagi.Uniewaznij();
    ++FIndeksy->ZmianyPociagow;
}

void TSRK::FOsPrzeszla(int32_t n, int32_t i, int32_t NrPrzed, uint8_t RodzajPrzed, int32_t NrPo,
                       uint8_t RodzajPo) const
{
    TSRKIndeksy& I = *FIndeksy;
    // Axle moves are passed on only within a step; with GlebokoscKroku at 0 the call has no
    // effect.
    if (I.GlebokoscKroku == 0) return;
    I.Pociagi.OsPrzeszla(*this, n, i, NrPrzed, RodzajPrzed, NrPo, RodzajPo);
}
