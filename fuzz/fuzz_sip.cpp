// The voice link's reading of the console SIP agent's output. The agent is
// a stand-in process whose output is the input, given out in pieces (a NUL
// byte ends a piece, which may end anywhere within a line; at most 64
// pieces, the last one takes the rest); between pieces
// the link ticks its timer and is asked to call, hang up and set levels.
// The link must never crash whatever the agent writes, and what it sends
// the agent stays the link's own console lines.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "telephony/pjtel.h"

namespace {

// The agent: started, never ends by itself; its output comes from the
// pieces of the input, one per read.
class TAgent : public TProcesSIP {
public:
    explicit TAgent(std::vector<std::string>* Kawalki_) : Kawalki(Kawalki_) {}
    bool Uruchom(const std::string&, const TOUArrayOfString&) override { return true; }
    bool Dziala() override { return Dzialajacy; }
    std::string Czytaj() override
    {
        if (Nastepny >= Kawalki->size()) return {};
        return std::move((*Kawalki)[Nastepny++]);
    }
    bool Pisz(const std::string& Tekst) override
    {
        FUZZ_CHECK(!Tekst.empty() && Tekst.back() == '\n');
        return true;
    }
    void Zakoncz() override { Dzialajacy = false; }

private:
    std::vector<std::string>* Kawalki;
    std::size_t Nastepny = 0;
    bool Dzialajacy = true;
};

std::vector<std::string> gKawalki;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PJTelFabrykaProcesu() = [] { return std::make_unique<TAgent>(&gKawalki); };
    PJTelUrzadzeniaWejscia() = [] { return TOUArrayOfString{"Mikrofon (USB)"}; };
    PJTelUrzadzeniaWyjscia() = [] { return TOUArrayOfString{"Głośniki"}; };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    gKawalki.clear();
    std::string k;
    for (std::size_t i = 0; i < Size; ++i) {
        if (Data[i] == 0 && gKawalki.size() < 63) {
            gKawalki.push_back(k);
            k.clear();
        } else {
            k += static_cast<char>(Data[i]);
        }
    }
    gKawalki.push_back(k);
    const std::size_t kawalki = gKawalki.size();

    TPJTel t;
    t.Wlacz("/proc/self/exe", "", false, "Mikrofon (USB)", "1");
    for (std::size_t i = 0; i < kawalki + 40; ++i) {
        switch (i % 7) {
        case 1: t.Polacz("192.0.2.1"); break;
        case 3: t.Glosnosc(0.5f, 2.0f); break;
        case 5: t.Rozlacz(); break;
        case 6: if (i % 3 == 0) t.ORozl(); break;
        default: break;
        }
        t.Krok();
    }
    t.WRozl();
    t.Krok();
    // The pieces the agent did not give out go with the input: memory kept
    // from one input to the next makes libFuzzer look for a leak after it.
    std::vector<std::string>().swap(gKawalki);
    FuzzResetLog();
    return 0;
}
