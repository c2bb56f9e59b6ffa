// The touch-screen telephone's lines ("line" with a column, a row, a name,
// a description and the attributes "syg", "rSyg", "nSyg"), read by the
// module's data load. A configuration the load refuses (two lines of one
// name) raises the error the module manager reports for the module, and
// nothing else. Every line and key made then takes the far end's
// presses, rings and touches for a few simulated seconds, and the module
// writes a state record that a second module of the same lines reads and
// writes again the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/stream.h"
#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "telephony/tel_dgt.h"

namespace {

double gCzas = 0.25;

void Laduj(TSimMdTelDGTBase& m, const TOUArrayOfString& Linie)
{
    m.CfgLines = Linie;
    m.Czas = [] { return gCzas; };
    m.LoadData();
}

void Krok(TSimMdTelDGTBase& m, int32_t Ms)
{
    gCzas += Ms / 86400000.0;
    m.Update(Ms, Ms);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SoundPlayHook = [](const std::string&, int32_t, const void*, bool) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    gCzas = 0.25;
    const TOUArrayOfString linie = FuzzLines(Data, Size);
    TSimMdTelDGTBase m;
    try {
        Laduj(m, linie);
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::string(e.what()).rfind("TORVAGenericListOfObj.Add: ", 0) == 0);
        FuzzResetLog();
        return 0;
    }
    ITel& tel = *static_cast<ITel*>(m.QueryInterface(ITel::IID));
    int32_t id = 0;
    for (TDGTLine* l : m.LineList()) {
        if (id >= 8) break;
        tel.SetLineRemoteActive(l->NrID, true);
        tel.SetLineRemoteKey(l->NrID, true);
        Krok(m, 300);
        tel.SetLineRemoteKey(l->NrID, false);
        Krok(m, 200);
        ++id;
    }
    int32_t k = 0;
    for (TDGTButton* b : m.Buttons()) {
        if (k++ >= 24) break;
        m.KeyPressed(*b);
        Krok(m, 100);
    }
    m.Refresh(true);
    for (int32_t i = 0; i < 30; ++i) Krok(m, 100);

    TMemoryStream s;
    m.SaveState(s);
    TSimMdTelDGTBase n;
    Laduj(n, linie);
    s.SetPosition(0);
    n.LoadState(s, 0);
    TMemoryStream again;
    n.SaveState(again);
    FUZZ_CHECK(again.Bytes() == s.Bytes());
    m.SetEnabled(false);
    FuzzResetLog();
    return 0;
}
