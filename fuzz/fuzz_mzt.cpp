// The dependency-table reader of the table interlocking. Only its own
// refusals (EORVAError, EConvertError for a speed step) may leave it. A
// table read whole must hold only indexes into its lists; it is then driven
// through a few steps (every route locked and cleared, every circuit
// occupied and freed, every Sz switched on) and its saved state must read
// back into it unchanged. The first byte picks the start without detection.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "interlocking/mzt.h"

namespace {

template <typename T>
bool Indeks(const std::vector<T>& Lista, int32_t n)
{
    return n == -1 || (n >= 0 && static_cast<std::size_t>(n) < Lista.size());
}

bool Indeksy(const std::vector<int32_t>& Lista, std::size_t Rozmiar)
{
    for (const int32_t n : Lista) {
        if (n < 0 || static_cast<std::size_t>(n) >= Rozmiar) return false;
    }
    return true;
}

void Sprawdz(const TMZT& m)
{
    for (const TMZTZW& z : m.ZW) {
        FUZZ_CHECK(Indeks(m.ZW, z.Para) && Indeks(m.It, z.Iz));
        FUZZ_CHECK(z.Typ >= 0 && z.Typ <= 5);
    }
    for (const TMZTSygn& s : m.Sygn) {
        FUZZ_CHECK(Indeksy(s.ToSp, m.Sygn.size()) && Indeksy(s.NOSygn, m.NO.size()));
        FUZZ_CHECK(Indeks(m.LnSz, s.LnSz));
    }
    for (const TMZTBLin& b : m.BLin) {
        FUZZ_CHECK(Indeks(m.Sygn, b.SemWj) && Indeksy(b.SemWyj, m.Sygn.size()));
        FUZZ_CHECK(Indeks(m.It, b.It1) && Indeks(m.It, b.It2));
    }
    for (const TMZTWPrzeb& x : m.WPrzeb) FUZZ_CHECK(x.Przeb >= 0 && Indeks(m.Przeb, x.Przeb));
    for (const TMZTPrzeb& p : m.Przeb) {
        FUZZ_CHECK(Indeks(m.Sygn, p.SygnP));
        FUZZ_CHECK(Indeks(m.Sygn, p.SygnK) || p.SygnK == kMZTKoniecVMax || p.SygnK == kMZTKoniecBLin);
        for (const auto* l : {&p.Lit, &p.LitDo, &p.LitU, &p.LitP, &p.LitZw}) FUZZ_CHECK(Indeksy(*l, m.It.size()));
        FUZZ_CHECK(Indeksy(p.LWPrzeb, m.Przeb.size()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    if (Size == 0) return 0;
    TMZT m;
    m.StartBezKn = (Data[0] & 1) != 0;
    TOUArrayOfString linie = FuzzLines(Data + 1, Size - 1);
    try {
        m.WczytajPlik(linie);
    } catch (const EORVAError&) {
        FuzzResetLog();
        return 0;
    }
    Sprawdz(m);

    const auto n = [](std::size_t r) { return static_cast<int32_t>(r); };
    for (int32_t i = 0; i < n(m.Przeb.size()); ++i) {
        m.UstawPrzeb(i, true);
        m.UstawSygnPrzeb(i, true);
    }
    for (int32_t i = 0; i < n(m.Sygn.size()); ++i) m.UstawSzSygn(i, true);
    m.Krok(100);
    for (int32_t i = 0; i < n(m.It.size()); ++i) m.UstawZajIt(i, true);
    m.Krok(100);
    for (int32_t i = 0; i < n(m.It.size()); ++i) m.UstawZajIt(i, false);
    m.Krok(100000);

    const std::vector<uint8_t> stan = FuzzStateRecord(m);
    TMemoryStream s(stan);
    FUZZ_CHECK(m.OdczytStanu(s));
    FUZZ_CHECK(FuzzStateRecord(m) == stan);
    FuzzResetLog();
    return 0;
}
