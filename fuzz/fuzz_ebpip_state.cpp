// The train-number queue's state record (the trains offered for insertion),
// read into a queue with fields and three trains offered. A broken record
// raises the queue's own error and leaves its record byte for byte as it
// was; one read whole is written again the same, and the queue window then
// opens on a field with the trains offered. After every input the queue
// holds its first record again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "desks/workstation/ebpip.h"
#include "fuzz/fuzz_common.h"

namespace {

TEBPIP* gKolejka = nullptr;
std::vector<uint8_t> gRekord;

bool Czytaj(TEBPIP& m, const std::vector<uint8_t>& Rekord)
{
    return FuzzReadState(m, Rekord, {"TEBPIP.OdczytStanu: błąd odczytu stanu"});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gKolejka = new TEBPIP;
    TEBPIP& q = *gKolejka;
    q.Zegar = [] { return uint64_t{1000}; };
    q.OnSprNumeryPola = [](TEBPIP* s, const std::string& Nazwa) { s->UstawNumery(Nazwa, {"12345"}); };
    q.OnZmienNumeryPola = [](TEBPIP*, const std::string&, const TOUArrayOfString&) {};
    q.DodajPole("JR_tOl_pip", "Olszanka", {}, {"JR_t1_pip"});
    q.DodajPole("JR_t1_pip", "Tor 1", {"JR_tOl_pip"}, {"JR_tBz_pip"});
    q.DodajPole("JR_tBz_pip", "Brzezie", {"JR_t1_pip"}, {});
    q.DodajPociag("IR 1234", "Olszanka - Brzezie");
    q.DodajPociag("45678", "towarowy");
    q.DodajPociag("LTS 70001", "luzem");
    gRekord = FuzzStateRecord(q);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TEBPIP& q = *gKolejka;
    FuzzStateRound(q, Data, Size, gRekord, Czytaj, [&] {
        q.Pokaz("JR_t1_pip");
    });
    FuzzResetLog();
    return 0;
}
