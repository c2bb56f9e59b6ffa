// Element interface of modules: special functions and chains, and the
// level crossings and dependency elements that work as chains.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

// Whole seconds as milliseconds, never wrapping: limited to 32 bits.
int32_t MsZSekund(int32_t Sekundy)
{
    const int64_t ms = std::llabs(static_cast<int64_t>(Sekundy)) * 1000;
    return ms > INT32_MAX ? INT32_MAX : static_cast<int32_t>(ms);
}

// A chain never holds more modules than this; a longer walk is a ring.
constexpr int32_t kMaksLancuch = 1000;

}  // namespace

void TMZG::UstawModulSpec(int32_t n, int32_t v, int32_t t1, int32_t t2)
{
    if (!Poprawny(Moduly, n)) return;
    TMZGModulZal& m = Moduly[static_cast<size_t>(n)];
    if (v == 0) {
        m.SpecWart = 0;
        m.SpecCzas = 0;
        m.SpecOpozn = 0;
        return;
    }
    m.SpecWart = v == INT32_MIN ? INT32_MAX : std::abs(v);
    m.SpecCzas = MsZSekund(t1);
    m.SpecOpozn = MsZSekund(t2);
}

int32_t TMZG::FStanModulSpec(int32_t n) const
{
    return Poprawny(Moduly, n) ? Moduly[static_cast<size_t>(n)].SpecStan : 0;
}

int32_t TMZG::FPoczLancucha(int32_t n) const
{
    const int32_t typ = FTypModulu(n);
    if (typ != MZGTypPrzej && typ != MZGTypUzal) return -1;
    int32_t biezacy = n;
    for (int32_t kroki = 0;;) {
        int32_t cel = -1;
        int32_t koniec = -1;
        FPolaczenie(biezacy, 3, cel, koniec);
        if (cel < 0 || koniec != 4) return biezacy;
        biezacy = cel;
        if (++kroki >= kMaksLancuch) return -1;
    }
}

TOUArrayOfInteger TMZG::FLancuch(int32_t n) const
{
    TOUArrayOfInteger lancuch;
    int32_t biezacy = FPoczLancucha(n);
    if (biezacy < 0) return lancuch;
    for (int32_t kroki = 0;;) {
        int32_t cel = -1;
        int32_t koniec = -1;
        FPolaczenie(biezacy, 4, cel, koniec);
        if (cel < 0 || koniec != 3) return lancuch;
        lancuch.push_back(cel);
        biezacy = cel;
        if (++kroki >= kMaksLancuch) {
            lancuch.clear();
            return lancuch;
        }
    }
}

// The elements of a chain in its kind's list: the head first, then the
// rest; modules of another kind in the chain are left out.
TOUArrayOfInteger TMZG::FElementyLancucha(int32_t Modul, int32_t Typ) const
{
    TOUArrayOfInteger elementy;
    const int32_t glowa = FPoczLancucha(Modul);
    if (glowa < 0) return elementy;
    TOUArrayOfInteger moduly = FLancuch(Modul);
    moduly.insert(moduly.begin(), glowa);
    for (const int32_t m : moduly)
        if (FTypModulu(m) == Typ) elementy.push_back(FNrWTypie(m));
    return elementy;
}

int32_t TMZG::FGlowaLancucha(int32_t Modul, int32_t Typ) const
{
    const int32_t glowa = FPoczLancucha(Modul);
    return FTypModulu(glowa) == Typ ? FNrWTypie(glowa) : -1;
}

// ---- Level crossings ----

int32_t TMZG::FPrzejGlowny(int32_t n) const
{
    return FGlowaLancucha(FModulPrzej(n), MZGTypPrzej);
}

TOUArrayOfInteger TMZG::FLancuchPrzej(int32_t n) const
{
    TOUArrayOfInteger lancuch = FElementyLancucha(FModulPrzej(n), MZGTypPrzej);
    if (!lancuch.empty()) lancuch.erase(lancuch.begin());
    return lancuch;
}

void TMZG::UstawPrzej(int32_t n, bool Zamk, bool Otw)
{
    for (const int32_t p : FElementyLancucha(FModulPrzej(n), MZGTypPrzej)) {
        TMZGPrzej& x = TabPrzej[static_cast<size_t>(p)];
        if (x.Stan.Zamk == Zamk && x.Stan.Otw == Otw) continue;
        x.Stan.Zamk = Zamk;
        x.Stan.Otw = Otw;
        x.Zmiana = true;
        ZmianaStanow = true;
    }
}

TMZGStanPrzej TMZG::FStanPrzej(int32_t n) const
{
    const int32_t glowa = FPrzejGlowny(n);
    return glowa >= 0 ? TabPrzej[static_cast<size_t>(glowa)].StanLanc : DomyslnyStanPrzej(StartBezKn);
}

// The crossing's engagement by locked routes is hidden until no locked
// route engages it any more.
void TMZG::KasujPrzej(int32_t n)
{
    for (const int32_t p : FElementyLancucha(FModulPrzej(n), MZGTypPrzej)) {
        TMZGPrzej& x = TabPrzej[static_cast<size_t>(p)];
        if (!x.Stan.UtwPoc && !x.Stan.UtwDo && !x.Stan.UtwMan) continue;
        x.Wygas = true;
        // Utw sums the three: the crossing shows no locked engagement at all.
        x.Stan.UtwPoc = x.Stan.UtwDo = x.Stan.UtwMan = x.Stan.Utw = false;
        x.Zmiana = true;
        ZmianaStanow = true;
    }
}

// ---- Dependency elements ----

int32_t TMZG::FKodUzal(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return static_cast<int32_t>(static_cast<uint32_t>(b0) | static_cast<uint32_t>(b1) << 8 |
                                static_cast<uint32_t>(b2) << 16 | static_cast<uint32_t>(b3) << 24);
}

int32_t TMZG::FUzalGlowny(int32_t n) const
{
    return FGlowaLancucha(FModulUzal(n), MZGTypUzal);
}

TOUArrayOfInteger TMZG::FLancuchUzal(int32_t n) const
{
    TOUArrayOfInteger lancuch = FElementyLancucha(FModulUzal(n), MZGTypUzal);
    if (!lancuch.empty()) lancuch.erase(lancuch.begin());
    return lancuch;
}

void TMZG::UstawUzal(int32_t n, bool CalyLancuch, int32_t w1, int32_t w2, int32_t w3)
{
    TOUArrayOfInteger elementy;
    if (CalyLancuch) elementy = FElementyLancucha(FModulUzal(n), MZGTypUzal);
    else if (Poprawny(TabUzal, n)) elementy.push_back(n);
    for (const int32_t u : elementy) {
        TMZGUzal& x = TabUzal[static_cast<size_t>(u)];
        if (x.Slowo1 == w1 && x.Slowo2 == w2 && x.Slowo3 == w3) continue;
        x.Slowo1 = w1;
        x.Slowo2 = w2;
        x.Slowo3 = w3;
        x.Zmiana = true;
        ZmianaStanow = true;
    }
}
