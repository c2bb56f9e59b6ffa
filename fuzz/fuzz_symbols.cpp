// The symbol-file reader. Lines it does not understand are skipped; nothing
// may leave it for lines that hold no CR or LF. The symbol read must then give
// a default state whose record reads back.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_common.h"
#include "station/symbols.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TSRKRysSymb symb;
    symb.Wczytaj(FuzzLines(Data, Size));
    FUZZ_CHECK(symb.MinX <= 0.0 || symb.MinX != symb.MinX);
    TSRKRysSymbStan stan;
    symb.StanDomyslny(stan);
    FUZZ_CHECK(stan.Beziery.size() == symb.Beziery.size());
    FUZZ_CHECK(stan.PLinie.size() == symb.PLinie.size());
    FUZZ_CHECK(stan.Kola.size() == symb.Kola.size());
    FUZZ_CHECK(stan.Teksty.size() == symb.Teksty.size());
    symb.UstawKolorPiora(stan, "*", 255, KolorBrak2, 1.0f, 0.0f);
    symb.UstawKolorPedzla(stan, "*", 0, 255, 2.0f, 0.5f);

    TMemoryStream record;
    symb.ZapiszStan(record, stan);
    record.SetPosition(0);
    TSRKRysSymbStan back;
    FUZZ_CHECK(symb.OdczytajStan(record, back));
    FUZZ_CHECK(back.Teksty.size() == stan.Teksty.size());
    FuzzResetLog();
    return 0;
}
