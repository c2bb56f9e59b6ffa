// The written orders' records O, S and N as the archive of a saved state
// holds them. The first byte picks the kind, the rest is the record. A
// record that ends early raises the stream's read error; one read whole is
// written again the same, gives the order's full text in both namings and
// its restriction lines, and fills a form that gives the content back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "timetable/mroz.h"

namespace {

TMRoz* gModul = nullptr;

template <typename TRec, typename TForm, typename TCzytaj, typename TZapisz, typename TTekst, typename TWypelnij,
          typename TZFormy>
void Sprawdz(TMemoryStream& in, TCzytaj Czytaj, TZapisz Zapisz, TTekst Tekst, TWypelnij Wypelnij, TZFormy ZFormy)
{
    TRec rec;
    try {
        Czytaj(in, rec);
    } catch (const EStreamError&) {
        return;
    }
    TMemoryStream out;
    Zapisz(rec, out);
    TRec again;
    out.SetPosition(0);
    Czytaj(out, again);
    TMemoryStream out2;
    Zapisz(again, out2);
    FUZZ_CHECK(out2.Bytes() == out.Bytes());
    for (const bool szczegolny : {false, true}) {
        gModul->Szczegolny = szczegolny;
        Tekst(rec);
    }
    bool ostroznie = false;
    TMRoz::LinieOgraniczen(rec, ostroznie);
    TForm f;
    Wypelnij(f, rec);
    TRec z;
    ZFormy(f, z);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gModul = new TMRoz;
    gModul->ArchiwumSzczegolnych("Jarzębin", "JR", "Kowalski", true, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    if (Size < 1) return 0;
    TMemoryStream in(std::vector<uint8_t>(Data + 1, Data + Size));
    TMRoz& m = *gModul;
    switch (Data[0] % 3) {
    case 0:
        Sprawdz<TMRRozO, TFormRozO>(
            in, TMRoz::CzytajRozO, TMRoz::ZapiszRozO, [&m](const TMRRozO& r) { return m.TekstRozO(r); },
            [&m](TFormRozO& f, const TMRRozO& r) { m.WypelnijFormRozO(f, r); }, TMRoz::CzytajFormRozO);
        break;
    case 1:
        Sprawdz<TMRRozS, TFormRozS>(
            in, TMRoz::CzytajRozS, TMRoz::ZapiszRozS, [&m](const TMRRozS& r) { return m.TekstRozS(r); },
            [&m](TFormRozS& f, const TMRRozS& r) { m.WypelnijFormRozS(f, r); }, TMRoz::CzytajFormRozS);
        break;
    default:
        Sprawdz<TMRRozN, TFormRozN>(
            in, TMRoz::CzytajRozN, TMRoz::ZapiszRozN, [&m](const TMRRozN& r) { return m.TekstRozN(r); },
            [&m](TFormRozN& f, const TMRRozN& r) { m.WypelnijFormRozN(f, r); }, TMRoz::CzytajFormRozN);
        break;
    }
    FuzzResetLog();
    return 0;
}
