// The route-setting panel's saved-state record, read into a panel attached
// to a small schema with "przebnast" and its desk, switched on and setting
// a route when the record comes (its interlocking, desk and panel read back
// from their records of that state before every input). Only the reader's
// own error may leave it. A record it takes is written again and must read
// back to the same bytes, and the panel, its desk and its interlocking step
// on from it. A record it refuses must leave the panel byte for byte as it
// was.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/stream.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "desks/relay/mneg_pn.h"
#include "desks/relay/pulpit.h"
#include "fuzz/fuzz_common.h"
#include "interlocking/mzg.h"
#include "tests/desks/relay/mneg_pn_schemat.h"

namespace {

const char* const kUklad =
    "kn 1 1 0 0 0 pn_wl\n"
    "kn 2 1 0 0 0 pn_zaj\n"
    "prz 1 3 1 0 0 0 pn_kas\n"
    "prz 2 3 1 0 0 0 R_p\n"
    "prz 3 3 1 0 0 0 S_p\n"
    "prz 4 3 1 0 0 0 S_m\n"
    "prz 5 3 1 0 0 0 Dwa\n"
    "prz 6 3 1 0 0 0 Dwa\n"
    "prz 7 3 1 0 0 0 pn_tor_K1\n"
    "prz 8 3 1 0 0 0 pn_tor_K2;K1,Z9\n"
    "prz 9 3 1 0 0 0 pn_tor_R;K1,Z9\n";

// The panel on its interlocking and desk; the field follows every points
// command at once.
struct TPanel {
    TPanel()
    {
        // The schema of the panel's tests.
        TOUArrayOfString schemat = mnegpntest::Schemat();
        Mzg.WczytajPlik(schemat);
        Mzg.OnSterPrzebZW = [](TMZG* m, int32_t n, bool Plus, bool Minus) { m->UstawKontrZW(n, Plus, Minus); };
        Pulpit.WczytajUklad(SplitStr(kUklad, "\n", false), "", false, false, 0, 0);
        Pulpit.OnWcisn = [this](TPulpit*, int32_t) { Pn.Wcisniecie(); };
        Pn.Podlacz(&Mzg, &Pulpit);
    }
    void Krok()
    {
        Mzg.Krok(100);
        Pulpit.Krok(100, 100, 0.0);
        Pn.Krok();
    }
    std::vector<uint8_t> Zapis()
    {
        TMemoryStream out;
        Pn.ZapisStanu(out);
        return out.Bytes();
    }
    // Reads a record; the reader's error counts as a refusal.
    bool Czytaj(const std::vector<uint8_t>& Rekord)
    {
        TMemoryStream in(Rekord);
        try {
            return Pn.OdczytStanu(in);
        } catch (const EORVAError& e) {
            FUZZ_CHECK(std::strcmp(e.what(), "TMNEGPN.OdczytStanu: błąd odczytu stanu") == 0);
            return false;
        }
    }

    TMZG Mzg;
    TPulpit Pulpit;
    TMNEGPN Pn;
};

// The panel switched on and setting S to K2, and the records of its
// interlocking and desk in that state, which every input starts from.
TPanel* gPanel = nullptr;
std::vector<uint8_t> gMzg;
std::vector<uint8_t> gPulpit;
std::vector<uint8_t> gPn;

std::vector<uint8_t> Rekord(TMZG& m)
{
    TMemoryStream out;
    m.ZapisStanu(out);
    return out.Bytes();
}

std::vector<uint8_t> Rekord(TPulpit& p)
{
    TMemoryStream out;
    p.ZapisStanu(out);
    return out.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gPanel = new TPanel;
    TPanel& p = *gPanel;
    p.Pn.Wlacz(true);
    for (const char* n : {"S_p", "pn_tor_K2;K1,Z9"}) p.Pulpit.WymusPrz(p.Pulpit.NrPrz(n), PozWcisniety);
    p.Pulpit.Krok(100, 100, 0.0);
    FUZZ_CHECK(p.Pn.AktStart == 1 && p.Pn.AktTor == 1);
    gMzg = Rekord(p.Mzg);
    gPulpit = Rekord(p.Pulpit);
    gPn = p.Zapis();
    FuzzResetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TPanel& p = *gPanel;
    // Back to the starting state: the interlocking, the desk, the panel.
    TMemoryStream mzg(gMzg);
    TMemoryStream pulpit(gPulpit);
    FUZZ_CHECK(p.Mzg.OdczytStanu(mzg) && p.Pulpit.OdczytStanu(pulpit) && p.Czytaj(gPn));
    FUZZ_CHECK(p.Zapis() == gPn);

    if (!p.Czytaj(std::vector<uint8_t>(Data, Data + Size))) {
        FUZZ_CHECK(p.Zapis() == gPn);
    } else {
        const std::vector<uint8_t> zapis = p.Zapis();
        FUZZ_CHECK(p.Czytaj(zapis));
        FUZZ_CHECK(p.Zapis() == zapis);
        // The panel carries on from what was read; presses work on it.
        for (int32_t i = 0; i < 3; ++i) p.Krok();
        p.Pulpit.WymusPrz(p.Pulpit.NrPrz("pn_kas"), PozWcisniety);
        p.Pulpit.Krok(100, 100, 0.0);
        p.Krok();
        p.Pulpit.WymusPrz(p.Pulpit.NrPrz("pn_kas"), 0);
    }
    FuzzResetLog();
    return 0;
}
