// The ".srj" timetable reader. A file the reader refuses raises the
// program's error and keeps what was read before the bad line; a file read
// notes what it skipped or could not read by the lines of the file. What was
// read answers the queries of the session (days of running, points at a
// post, trains by number, circulations, colours), announces its planned
// starts over a day, starts its trains and takes delays, and its state
// record is read back whole and written again the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "timetable/mrj.h"

namespace {

std::vector<uint8_t> Rekord(const TMRJ& m)
{
    TMemoryStream s;
    m.ZapisStanu(s, true);
    return s.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TMRJ m;
    m.UstawDateWyprz(45572, 120);
    const TOUArrayOfString linie = FuzzLines(Data, Size);
    try {
        m.WczytajPlik(linie);
        // Every note names a line of the file, in the file's order.
        int32_t wiersz = 1;
        for (const TMRJUwagaPliku& u : m.UwagiPliku()) {
            FUZZ_CHECK(u.Wiersz >= wiersz && u.Wiersz <= static_cast<int32_t>(linie.size()) && !u.Opis.empty());
            wiersz = u.Wiersz;
        }
    } catch (const EORVAError&) {
    }
    m.DodajPost({"Jarzębin", "Jarzebin"});
    m.DodajAliasy();
    const TMRJStylWyciagu styl;
    const int32_t trasy = m.LiczbaTras() < 64 ? m.LiczbaTras() : 64;
    for (int32_t n = 0; n < trasy; ++n) {
        const std::string numer = m.NumerTrasy(n);
        for (int32_t d = -1; d < 8; ++d) m.Kursuje(n, d);
        m.IndeksTrasy(numer, 0);
        m.ZnajdzTrase(numer, 1, true, true, "Jarzebin", m.NazwaPostu(0, 1), true);
        const int32_t k = m.IndeksPunktu(n, "Jarzebin");
        m.AtrPunktu(n, k < 0 ? m.LiczbaPunktow(n) - 1 : k, "tor", true);
        m.PoprzedniWObiegu(n);
        m.NastepnyWObiegu(n);
        for (int32_t tryb = 0; tryb < 4; ++tryb) m.KolorTrasy(n, tryb == 1, tryb, 0, {"a", "b"}, styl);
    }
    int32_t ogloszone = 0;
    m.OnUruchomPlan = [&ogloszone](TMRJ* s, int32_t nt, int32_t du, float) {
        ++ogloszone;
        if (ogloszone < 64) s->UruchomPociag(nt, du, true);
    };
    for (double t = 0.0; t < 1.0;) {
        t += 600000 / 86400000.0;
        m.Krok(600000, 600000, t);
    }
    for (int32_t k = 0; k < m.LiczbaPociagow() && k < 8; ++k) {
        m.UstawOpoznienie(k, 0, 2, 3.5f, true, 2);
        for (int32_t s = 0; s < 12; ++s) m.CzasPktPociagu(k, 0, s);
    }
    const std::vector<uint8_t> zapis = Rekord(m);
    TMRJ b;
    TMemoryStream in(zapis);
    FUZZ_CHECK(b.OdczytStanu(in, true));
    FUZZ_CHECK(Rekord(b) == zapis);
    FuzzResetLog();
    return 0;
}
