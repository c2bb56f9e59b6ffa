#include "core/draw/plain_picture.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

uint32_t Be32(const uint8_t* p)
{
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// ---- Check values ----

struct TTablicaCrc {
    uint32_t T[256];
    TTablicaCrc()
    {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int32_t k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            T[n] = c;
        }
    }
};

uint32_t Crc32(const uint8_t* p, std::size_t n)
{
    static const TTablicaCrc t;
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = t.T[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The zlib stream's check value of the bytes it holds. Sums are reduced
// after at most 5552 bytes, before they could overflow.
uint32_t Adler32(const uint8_t* p, std::size_t n)
{
    constexpr uint64_t Mod = 65521;
    constexpr std::size_t Blok = 5552;
    uint64_t a = 1;
    uint64_t b = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: their sum, and their sum weighted 16 to 1
    // (how many of the block's running sums each byte still enters).
    const __m128i zero = _mm_setzero_si128();
    const __m128i wagiL = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i wagiH = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    while (n >= 16) {
        const std::size_t blok = std::min(n, Blok) & ~std::size_t{15};
        __m128i s1 = zero;     // the bytes' sum, two 64-bit lanes
        __m128i przed = zero;  // the sums before each sixteen, added up
        __m128i s2 = zero;     // the weighted sums, four 32-bit lanes
        for (std::size_t i = 0; i < blok; i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            przed = _mm_add_epi64(przed, s1);
            s1 = _mm_add_epi64(s1, _mm_sad_epu8(x, zero));
            s2 = _mm_add_epi32(s2, _mm_madd_epi16(_mm_unpacklo_epi8(x, zero), wagiL));
            s2 = _mm_add_epi32(s2, _mm_madd_epi16(_mm_unpackhi_epi8(x, zero), wagiH));
        }
        alignas(16) uint64_t q1[2];
        alignas(16) uint64_t qp[2];
        alignas(16) uint32_t q2[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(q1), s1);
        _mm_store_si128(reinterpret_cast<__m128i*>(qp), przed);
        _mm_store_si128(reinterpret_cast<__m128i*>(q2), s2);
        b += blok * a + 16 * (qp[0] + qp[1]) + q2[0] + q2[1] + q2[2] + q2[3];
        a += q1[0] + q1[1];
        a %= Mod;
        b %= Mod;
        p += blok;
        n -= blok;
    }
#endif
    while (n > 0) {
        const std::size_t blok = std::min(n, Blok);
        for (std::size_t i = 0; i < blok; ++i) {
            a += p[i];
            b += a;
        }
        a %= Mod;
        b %= Mod;
        p += blok;
        n -= blok;
    }
    return static_cast<uint32_t>(b << 16 | a);
}

// ---- The zlib stream ----

// The input's bits, first bit first. The input is followed by at least 16
// readable bytes: the buffer reads up to eight bytes ahead of the bits taken,
// and a read further on marks the stream as broken (so does taking more
// bits than the input has, which the caller finds from Zuzyte).
class TBity {
public:
    TBity(const uint8_t* We, std::size_t Rozmiar) : We_(We), Rozmiar_(Rozmiar) {}

    // At least 56 bits in the buffer.
    void Dopelnij()
    {
        if (Poz_ > Rozmiar_ + 8) {
            Zle_ = true;
            Ile_ = 63;
            return;
        }
        uint64_t v;
        std::memcpy(&v, We_ + Poz_, 8);
        Bufor_ |= v << Ile_;
        Poz_ += static_cast<std::size_t>((63 - Ile_) >> 3);
        Ile_ |= 56;
    }
    uint64_t Zobacz() const { return Bufor_; }
    void Zjedz(int32_t n)
    {
        Bufor_ >>= n;
        Ile_ -= n;
    }
    uint32_t Wez(int32_t n)
    {
        const auto v = static_cast<uint32_t>(Bufor_ & ((uint64_t{1} << n) - 1));
        Zjedz(n);
        return v;
    }
    // To the next whole byte, then the buffer emptied: the byte read next.
    std::size_t DoBajtu()
    {
        Zjedz(Ile_ & 7);
        const std::size_t p = Poz_ - static_cast<std::size_t>(Ile_ / 8);
        Bufor_ = 0;
        Ile_ = 0;
        Poz_ = p;
        return p;
    }
    void Przeskocz(std::size_t Bajty) { Poz_ += Bajty; }
    // The bytes taken so far, a started one counted.
    std::size_t Zuzyte() const { return (Poz_ * 8 - static_cast<std::size_t>(Ile_) + 7) / 8; }
    bool Zle() const { return Zle_; }

private:
    const uint8_t* We_;
    std::size_t Rozmiar_;
    std::size_t Poz_ = 0;
    uint64_t Bufor_ = 0;
    int32_t Ile_ = 0;
    bool Zle_ = false;
};

constexpr int32_t BityTablicy = 10;

// A prefix code of the stream: the codes of up to BityTablicy bits looked up
// by the next bits (the symbol << 4 | the code's length; 0 for a longer
// code), the canonical code (counts of each length, symbols in code order)
// for the longer ones.
struct TKod {
    uint16_t Szybki[1 << BityTablicy];
    uint16_t Ile[16];
    uint16_t Symbole[288];

    // Only complete codes are taken (zlib refuses the others too, but for
    // one code of one bit; such a stream goes to the other reader).
    bool Zbuduj(const uint8_t* Dl, int32_t n)
    {
        std::fill(std::begin(Ile), std::end(Ile), uint16_t{0});
        for (int32_t i = 0; i < n; ++i) ++Ile[Dl[i]];
        Ile[0] = 0;
        int32_t wolne = 1;
        for (int32_t l = 1; l < 16; ++l) {
            wolne = wolne * 2 - Ile[l];
            if (wolne < 0) return false;
        }
        if (wolne != 0) return false;
        uint16_t miejsce[16];
        miejsce[1] = 0;
        for (int32_t l = 1; l < 15; ++l) miejsce[l + 1] = static_cast<uint16_t>(miejsce[l] + Ile[l]);
        for (int32_t i = 0; i < n; ++i)
            if (Dl[i] != 0) Symbole[miejsce[Dl[i]]++] = static_cast<uint16_t>(i);
        std::fill(std::begin(Szybki), std::end(Szybki), uint16_t{0});
        uint32_t kod = 0;
        int32_t k = 0;
        for (int32_t l = 1; l <= BityTablicy; ++l) {
            for (int32_t j = 0; j < Ile[l]; ++j, ++k, ++kod) {
                // The code's bits come first bit first: its index is the code reversed.
                uint32_t r = 0;
                for (int32_t b = 0; b < l; ++b) r |= ((kod >> b) & 1u) << (l - 1 - b);
                for (uint32_t e = r; e < (1u << BityTablicy); e += 1u << l)
                    Szybki[e] = static_cast<uint16_t>(Symbole[k] << 4 | l);
            }
            kod <<= 1;
        }
        return true;
    }

    // The next symbol; -1 for none.
    int32_t Dekoduj(TBity& B) const
    {
        const uint16_t e = Szybki[B.Zobacz() & ((1u << BityTablicy) - 1)];
        if (e != 0) {
            B.Zjedz(e & 15);
            return e >> 4;
        }
        int32_t kod = 0;
        int32_t pierwszy = 0;
        int32_t indeks = 0;
        for (int32_t l = 1; l < 16; ++l) {
            kod |= static_cast<int32_t>(B.Wez(1));
            const int32_t ile = Ile[l];
            if (kod - ile < pierwszy) return Symbole[indeks + (kod - pierwszy)];
            indeks += ile;
            pierwszy = (pierwszy + ile) << 1;
            kod <<= 1;
        }
        return -1;
    }
};

constexpr uint16_t PodstawaDl[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t DodatkiDl[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t PodstawaOdl[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                      193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t DodatkiOdl[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

struct TKodyStale {
    TKod Lit;
    TKod Odl;
    TKodyStale()
    {
        uint8_t dl[288];
        std::fill(dl, dl + 144, uint8_t{8});
        std::fill(dl + 144, dl + 256, uint8_t{9});
        std::fill(dl + 256, dl + 280, uint8_t{7});
        std::fill(dl + 280, dl + 288, uint8_t{8});
        Lit.Zbuduj(dl, 288);
        std::fill(dl, dl + 32, uint8_t{5});
        Odl.Zbuduj(dl, 32);
    }
};

// The codes of a block with its own codes.
bool CzytajKody(TBity& B, TKod& Lit, TKod& Odl)
{
    B.Dopelnij();
    const int32_t nLit = static_cast<int32_t>(B.Wez(5)) + 257;
    const int32_t nOdl = static_cast<int32_t>(B.Wez(5)) + 1;
    const int32_t nKod = static_cast<int32_t>(B.Wez(4)) + 4;
    if (nLit > 286 || nOdl > 30) return false;
    static constexpr uint8_t Kolejnosc[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    uint8_t dl[286 + 30] = {};
    for (int32_t i = 0; i < nKod; ++i) {
        B.Dopelnij();
        dl[Kolejnosc[i]] = static_cast<uint8_t>(B.Wez(3));
    }
    TKod kody;
    if (!kody.Zbuduj(dl, 19)) return false;
    std::fill(dl, dl + 19, uint8_t{0});
    int32_t i = 0;
    while (i < nLit + nOdl) {
        B.Dopelnij();
        const int32_t s = kody.Dekoduj(B);
        if (s < 0) return false;
        if (s < 16) {
            dl[i++] = static_cast<uint8_t>(s);
            continue;
        }
        uint8_t wartosc = 0;
        int32_t ile = 0;
        if (s == 16) {
            if (i == 0) return false;
            wartosc = dl[i - 1];
            ile = 3 + static_cast<int32_t>(B.Wez(2));
        } else if (s == 17) {
            ile = 3 + static_cast<int32_t>(B.Wez(3));
        } else {
            ile = 11 + static_cast<int32_t>(B.Wez(7));
        }
        if (i + ile > nLit + nOdl) return false;
        std::fill(dl + i, dl + i + ile, wartosc);
        i += ile;
    }
    if (dl[256] == 0) return false;  // no end of block
    return Lit.Zbuduj(dl, nLit) && Odl.Zbuduj(dl + nLit, nOdl);
}

// Inflates the raw deflate data of B into exactly Rozmiar bytes of Wy, which
// has 16 writable bytes more. False for a broken stream or another size.
bool Inflate(TBity& B, const uint8_t* We, std::size_t RozmiarWe, uint8_t* Wy, std::size_t Rozmiar)
{
    static const TKodyStale stale;
    auto wlasne = std::make_unique<TKod[]>(2);
    std::size_t o = 0;
    bool ostatni = false;
    while (!ostatni) {
        B.Dopelnij();
        ostatni = B.Wez(1) != 0;
        const uint32_t typ = B.Wez(2);
        if (typ == 0) {
            const std::size_t p = B.DoBajtu();
            if (p + 4 > RozmiarWe) return false;
            const std::size_t n = We[p] | std::size_t{We[p + 1]} << 8;
            const std::size_t nn = We[p + 2] | std::size_t{We[p + 3]} << 8;
            if (n != (~nn & 0xFFFF) || p + 4 + n > RozmiarWe || n > Rozmiar - o) return false;
            std::memcpy(Wy + o, We + p + 4, n);
            o += n;
            B.Przeskocz(4 + n);
            continue;
        }
        if (typ == 3) return false;
        const TKod* lit = &stale.Lit;
        const TKod* odl = &stale.Odl;
        if (typ == 2) {
            if (!CzytajKody(B, wlasne[0], wlasne[1])) return false;
            lit = &wlasne[0];
            odl = &wlasne[1];
        }
        for (;;) {
            // A length and a distance with their extra bits take at most 48 bits.
            B.Dopelnij();
            const int32_t s = lit->Dekoduj(B);
            if (s < 256) {
                if (s < 0 || o >= Rozmiar) return false;
                Wy[o++] = static_cast<uint8_t>(s);
                continue;
            }
            if (s == 256) break;
            const int32_t k = s - 257;
            if (k >= 29) return false;
            const std::size_t dl = PodstawaDl[k] + B.Wez(DodatkiDl[k]);
            const int32_t d = odl->Dekoduj(B);
            if (d < 0 || d >= 30) return false;
            const std::size_t odleglosc = PodstawaOdl[d] + B.Wez(DodatkiOdl[d]);
            if (odleglosc > o || dl > Rozmiar - o) return false;
            uint8_t* cel = Wy + o;
            const uint8_t* zrodlo = cel - odleglosc;
            if (odleglosc >= 16) {
                // Sixteen at a time: each piece read was written before.
                for (std::size_t i = 0; i < dl; i += 16) std::memcpy(cel + i, zrodlo + i, 16);
            } else if (odleglosc == 1) {
                std::memset(cel, *zrodlo, dl);
            } else {
                // A short period: its first round, then doubled.
                const std::size_t pierwsze = std::min(dl, odleglosc);
                for (std::size_t i = 0; i < pierwsze; ++i) cel[i] = zrodlo[i];
                for (std::size_t z = pierwsze; z < dl;) {
                    const std::size_t ile = std::min(z, dl - z);
                    std::memcpy(cel + z, cel, ile);
                    z += ile;
                }
            }
            o += dl;
        }
        if (B.Zle()) return false;
    }
    return !B.Zle() && o == Rozmiar;
}

// ---- Rows ----

// A pixel's three bytes read and written as four: the fourth belongs to the
// next pixel (or the byte after the row), read and written back unchanged.
inline uint32_t Wczytaj4(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void Zapisz3(uint8_t* p, uint32_t Piksel, uint32_t Stare)
{
    const uint32_t v = (Piksel & 0x00FFFFFFu) | (Stare & 0xFF000000u);
    std::memcpy(p, &v, 4);
}
// The sums of the bytes of x and y, each modulo 256.
inline uint32_t DodajBajty(uint32_t x, uint32_t y)
{
    return ((x & 0x7F7F7F7Fu) + (y & 0x7F7F7F7Fu)) ^ ((x ^ y) & 0x80808080u);
}
// Red, green, blue in the first three bytes: the picture's 0xFFRRGGBB.
inline uint32_t RGB32(uint32_t v) { return 0xFF000000u | (__builtin_bswap32(v) >> 8); }

inline uint8_t Paeth(int32_t a, int32_t b, int32_t c)
{
    const int32_t pa = std::abs(b - c);
    const int32_t pb = std::abs(a - c);
    const int32_t pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Undoes row R's filter in place (W pixels of three bytes; P the row above,
// null for the first) and writes its pixels to Q (QP those of the row
// above). False for an unknown filter.
bool Wiersz(uint8_t Filtr, uint8_t* R, const uint8_t* P, uint32_t W, uint32_t* Q, const uint32_t* QP)
{
    const std::size_t n = std::size_t{W} * 3;
    if (P == nullptr) {
        // Above the first row all is 0: Up is None, Paeth is Sub.
        if (Filtr == 2) Filtr = 0;
        if (Filtr == 4) Filtr = 1;
    }
    switch (Filtr) {
    case 0:
        for (uint32_t x = 0; x < W; ++x) Q[x] = RGB32(Wczytaj4(R + std::size_t{x} * 3));
        return true;
    case 1: {
        uint32_t a = 0;
        for (uint32_t x = 0; x < W; ++x) {
            uint8_t* r = R + std::size_t{x} * 3;
            const uint32_t rv = Wczytaj4(r);
            a = DodajBajty(a, rv);
            Zapisz3(r, a, rv);
            Q[x] = RGB32(a);
        }
        return true;
    }
    case 2: {
        uint32_t x = 0;
#if defined(__SSE2__)
        // Sixteen pixels at a time; where the row does not change them, the
        // pixels above are taken as they are.
        const __m128i zero = _mm_setzero_si128();
        for (; x + 16 <= W; x += 16) {
            uint8_t* r = R + std::size_t{x} * 3;
            const uint8_t* p = P + std::size_t{x} * 3;
            const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r));
            const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + 16));
            const __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + 32));
            const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
            const __m128i p2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(r), _mm_add_epi8(r0, p0));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(r + 16), _mm_add_epi8(r1, p1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(r + 32), _mm_add_epi8(r2, p2));
            const __m128i lub = _mm_or_si128(_mm_or_si128(r0, r1), r2);
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(lub, zero)) == 0xFFFF) {
                std::memcpy(Q + x, QP + x, 64);
            } else {
                for (uint32_t k = 0; k < 16; ++k) Q[x + k] = RGB32(Wczytaj4(r + std::size_t{k} * 3));
            }
        }
#endif
        for (; x < W; ++x) {
            uint8_t* r = R + std::size_t{x} * 3;
            const uint32_t rv = Wczytaj4(r);
            const uint32_t v = DodajBajty(rv, Wczytaj4(P + std::size_t{x} * 3));
            Zapisz3(r, v, rv);
            Q[x] = RGB32(v);
        }
        return true;
    }
    case 3:
        if (P == nullptr) {
            for (std::size_t i = 3; i < n; ++i) R[i] = static_cast<uint8_t>(R[i] + (R[i - 3] >> 1));
        } else {
            for (std::size_t i = 0; i < 3 && i < n; ++i) R[i] = static_cast<uint8_t>(R[i] + (P[i] >> 1));
            for (std::size_t i = 3; i < n; ++i) R[i] = static_cast<uint8_t>(R[i] + ((R[i - 3] + P[i]) >> 1));
        }
        for (uint32_t x = 0; x < W; ++x) Q[x] = RGB32(Wczytaj4(R + std::size_t{x} * 3));
        return true;
    case 4: {
        // The first pixel's left and upper-left are 0: its predictor is the
        // pixel above.
        uint32_t a = DodajBajty(Wczytaj4(R), Wczytaj4(P));
        Zapisz3(R, a, Wczytaj4(R));
        Q[0] = RGB32(a);
#if defined(__SSE2__)
        // A run of sixteen pixels the row does not change, under which the
        // row above runs flat, repeats the left pixel.
        const __m128i zero = _mm_setzero_si128();
        uint32_t wzor = ~a;
        __m128i w0 = zero, w1 = zero, w2 = zero, wq = zero;
#endif
        for (uint32_t x = 1; x < W; ++x) {
            uint8_t* r = R + std::size_t{x} * 3;
            const uint8_t* p = P + std::size_t{x} * 3;
#if defined(__SSE2__)
            if (x + 16 <= W) {
                const __m128i lub = _mm_or_si128(
                    _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + 16))),
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + 32)));
                const __m128i rowne = _mm_and_si128(
                    _mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 3))),
                                  _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)),
                                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 13)))),
                    _mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32)),
                                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 29))),
                                  _mm_cmpeq_epi8(lub, zero)));
                if (_mm_movemask_epi8(rowne) == 0xFFFF) {
                    if (((wzor ^ a) & 0x00FFFFFFu) != 0) {
                        wzor = a;
                        alignas(16) uint8_t t[48];
                        for (std::size_t k = 0; k < 48; k += 3) std::memcpy(t + k, &wzor, 3);
                        w0 = _mm_load_si128(reinterpret_cast<const __m128i*>(t));
                        w1 = _mm_load_si128(reinterpret_cast<const __m128i*>(t + 16));
                        w2 = _mm_load_si128(reinterpret_cast<const __m128i*>(t + 32));
                        wq = _mm_set1_epi32(static_cast<int32_t>(RGB32(wzor)));
                    }
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(r), w0);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(r + 16), w1);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(r + 32), w2);
                    for (uint32_t k = 0; k < 16; k += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(Q + x + k), wq);
                    x += 15;
                    continue;
                }
            }
#endif
            const uint32_t rv = Wczytaj4(r);
            const uint32_t b = Wczytaj4(p);
            const uint32_t c = Wczytaj4(p - 3);
            // Where the pixel above equals the one above-left, every byte's
            // predictor is the left one; where the left equals the upper-left,
            // the one above.
            if (((b ^ c) & 0x00FFFFFFu) == 0) {
                a = DodajBajty(a, rv);
            } else if (((a ^ c) & 0x00FFFFFFu) == 0) {
                a = DodajBajty(b, rv);
            } else {
                for (std::size_t k = 0; k < 3; ++k) r[k] = static_cast<uint8_t>(r[k] + Paeth(r[k - 3], p[k], p[k - 3]));
                a = Wczytaj4(r);
                Q[x] = RGB32(a);
                continue;
            }
            Zapisz3(r, a, rv);
            Q[x] = RGB32(a);
        }
        return true;
    }
    default: return false;
    }
}

}  // namespace

bool DecodePlainPng(const uint8_t* Data, std::size_t Size, QImage& Picture)
{
    static constexpr uint8_t Sygnatura[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (Size < 8 || std::memcmp(Data, Sygnatura, 8) != 0) return false;
    uint32_t w = 0;
    uint32_t h = 0;
    bool naglowek = false;
    bool dane = false;
    bool poDanych = false;
    bool wymiary = false;
    bool koniec = false;
    std::vector<uint8_t> z;
    std::size_t p = 8;
    while (p < Size && !koniec) {
        if (Size - p < 12) return false;
        const uint32_t dl = Be32(Data + p);
        if (dl > 0x7FFFFFFFu || dl > Size - p - 12) return false;
        const uint8_t* typ = Data + p + 4;
        const uint8_t* tresc = Data + p + 8;
        if (Crc32(typ, dl + 4) != Be32(tresc + dl)) return false;
        const auto Jest = [typ](const char* t) { return std::memcmp(typ, t, 4) == 0; };
        if (!naglowek) {
            if (!Jest("IHDR") || dl != 13) return false;
            w = Be32(tresc);
            h = Be32(tresc + 4);
            // 8-bit truecolour, deflate, the standard filters, no interlace.
            if (tresc[8] != 8 || tresc[9] != 2 || tresc[10] != 0 || tresc[11] != 0 || tresc[12] != 0) return false;
            if (w == 0 || h == 0 || w > 32768 || h > 32768 || uint64_t{w} * h > (uint64_t{1} << 25)) return false;
            naglowek = true;
        } else if (Jest("IDAT")) {
            if (poDanych) return false;
            z.insert(z.end(), tresc, tresc + dl);
            dane = true;
        } else {
            poDanych = dane;
            if (Jest("pHYs")) {
                if (dane || wymiary || dl != 9) return false;
                wymiary = true;
            } else if (Jest("IEND")) {
                if (dl != 0 || !dane) return false;
                koniec = true;
            } else {
                return false;
            }
        }
        p += 12 + dl;
    }
    if (!koniec || p != Size) return false;

    // The zlib header: deflate, a window of at most 32 KB, no dictionary.
    if (z.size() < 6) return false;
    const uint8_t cmf = z[0];
    const uint8_t flg = z[1];
    if ((cmf & 15) != 8 || (cmf >> 4) > 7 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20) != 0) return false;
    const std::size_t rozmiarZ = z.size();
    z.resize(rozmiarZ + 16, 0);

    const std::size_t dlWiersza = std::size_t{w} * 3;
    const std::size_t rozmiar = std::size_t{h} * (dlWiersza + 1);
    const std::unique_ptr<uint8_t[]> wiersze(new uint8_t[rozmiar + 16]);
    TBity bity(z.data() + 2, rozmiarZ - 2);
    if (!Inflate(bity, z.data() + 2, rozmiarZ - 2, wiersze.get(), rozmiar)) return false;
    const std::size_t uzyte = 2 + bity.Zuzyte();
    if (uzyte + 4 != rozmiarZ || Be32(z.data() + uzyte) != Adler32(wiersze.get(), rozmiar)) return false;

    QImage obraz(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    if (obraz.isNull()) return false;
    uchar* piksele = obraz.bits();
    const auto naLinie = static_cast<std::size_t>(obraz.bytesPerLine());
    // The bytes after the last row let a pixel be read as four bytes.
    std::memset(wiersze.get() + rozmiar, 0, 16);
    const uint8_t* poprz = nullptr;
    const uint32_t* poprzQ = nullptr;
    for (uint32_t y = 0; y < h; ++y) {
        uint8_t* wiersz = wiersze.get() + std::size_t{y} * (dlWiersza + 1);
        auto* q = reinterpret_cast<uint32_t*>(piksele + std::size_t{y} * naLinie);
        if (!Wiersz(wiersz[0], wiersz + 1, poprz, w, q, poprzQ)) return false;
        poprz = wiersz + 1;
        poprzQ = q;
    }
    Picture = obraz;
    return true;
}

bool DecodePlainBmp(const uint8_t* Data, std::size_t Size, QImage& Picture)
{
    constexpr std::size_t Naglowki = 14 + 40;
    if (Size < Naglowki || Data[0] != 'B' || Data[1] != 'M') return false;
    const auto Le32 = [Data](std::size_t p) {
        return uint32_t{Data[p]} | uint32_t{Data[p + 1]} << 8 | uint32_t{Data[p + 2]} << 16 |
               uint32_t{Data[p + 3]} << 24;
    };
    const auto Le16 = [Data](std::size_t p) { return static_cast<uint16_t>(Data[p] | Data[p + 1] << 8); };
    const uint32_t poczatek = Le32(10);
    const uint32_t naglowek = Le32(14);
    const auto w = static_cast<int32_t>(Le32(18));
    const auto hz = static_cast<int32_t>(Le32(22));
    if (poczatek != Naglowki || naglowek != 40 || Le16(26) != 1 || Le16(28) != 24 || Le32(30) != 0 ||
        Le32(46) != 0)
        return false;
    if (w <= 0 || hz == 0 || hz == INT32_MIN || w > 32768) return false;
    const int32_t h = hz < 0 ? -hz : hz;
    if (h > 32768 || int64_t{w} * h > (int64_t{1} << 25)) return false;
    const std::size_t dlWiersza = (std::size_t{static_cast<uint32_t>(w)} * 3 + 3) & ~std::size_t{3};
    if (dlWiersza * static_cast<std::size_t>(h) > Size - Naglowki) return false;
    QImage obraz(w, h, QImage::Format_RGB32);
    if (obraz.isNull()) return false;
    obraz.setDotsPerMeterX(static_cast<int32_t>(Le32(38)));
    obraz.setDotsPerMeterY(static_cast<int32_t>(Le32(42)));
    uchar* piksele = obraz.bits();
    const auto naLinie = static_cast<std::size_t>(obraz.bytesPerLine());
    const uint8_t* dane = Data + Naglowki;
    const std::size_t koniec = Size - Naglowki;
    for (int32_t y = 0; y < h; ++y) {
        // Blue, green, red: a pixel read as four bytes is 0x..RRGGBB.
        const std::size_t z = static_cast<std::size_t>(hz < 0 ? y : h - 1 - y) * dlWiersza;
        const uint8_t* r = dane + z;
        auto* q = reinterpret_cast<uint32_t*>(piksele + static_cast<std::size_t>(y) * naLinie);
        // The last pixel of the file's last row is read byte by byte.
        const uint32_t n = z + dlWiersza >= koniec && dlWiersza == std::size_t{static_cast<uint32_t>(w)} * 3
                               ? static_cast<uint32_t>(w) - 1
                               : static_cast<uint32_t>(w);
        for (uint32_t x = 0; x < n; ++x) q[x] = 0xFF000000u | Wczytaj4(r + std::size_t{x} * 3);
        if (n < static_cast<uint32_t>(w)) {
            const uint8_t* o = r + std::size_t{n} * 3;
            q[n] = 0xFF000000u | uint32_t{o[2]} << 16 | uint32_t{o[1]} << 8 | o[0];
        }
    }
    Picture = obraz;
    return true;
}
