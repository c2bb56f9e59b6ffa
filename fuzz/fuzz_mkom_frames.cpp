// The TCP link's reader of received bytes: binary frames (0x02, 16-bit
// length, payload, 0x03) or text lines, with and without closing on a
// framing error. The first input byte chooses the mode (bit 0) and keeping
// the connection after errors (bit 1); the rest is the received data. The
// whole data at once and the same data byte by byte must give the same
// items and log lines; every item keeps the link's limits.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_common.h"
#include "shell/mkom.h"

namespace {

struct TZapis final : TMKomOdbiornik::TOdbiorca {
    std::vector<std::string> Linie;
    std::vector<TOUArrayOfByte> Ramki;
    std::vector<std::string> Logi;
    void Linia(std::string L) override { Linie.push_back(std::move(L)); }
    void Ramka(TOUArrayOfByte D) override { Ramki.push_back(std::move(D)); }
    void Log(const std::string& L) override { Logi.push_back(L); }
    bool operator==(const TZapis& Z) const { return Linie == Z.Linie && Ramki == Z.Ramki && Logi == Z.Logi; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    if (Size == 0) return 0;
    const int32_t tryb = (Data[0] & 1) != 0 ? MKom_typ_Bin : MKom_typ_Txt;
    const bool zostaw = (Data[0] & 2) != 0;
    const uint8_t* dane = Data + 1;
    const std::size_t ile = Size - 1;

    TZapis calosc;
    TMKomOdbiornik a(calosc, "F", tryb, zostaw);
    const bool dalejA = a.Dodaj(dane, ile);

    TZapis poBajcie;
    TMKomOdbiornik b(poBajcie, "F", tryb, zostaw);
    bool dalejB = true;
    for (std::size_t i = 0; i < ile && dalejB; ++i) dalejB = b.Dodaj(dane + i, 1);

    FUZZ_CHECK(dalejA == dalejB);
    FUZZ_CHECK(calosc == poBajcie);
    FUZZ_CHECK(!zostaw || dalejA);
    for (const TOUArrayOfByte& r : calosc.Ramki) FUZZ_CHECK(!r.empty() && r.size() <= 65535);
    for (const std::string& l : calosc.Linie) {
        FUZZ_CHECK(!l.empty() && l.size() <= TMKom::MaxLineLength);
        FUZZ_CHECK(l.find_first_of("\r\n") == std::string::npos);
    }
    FUZZ_CHECK(tryb == MKom_typ_Bin ? calosc.Linie.empty() : calosc.Ramki.empty());
    return 0;
}
