// The extra trains' saved state: the train numbers given out, as a text
// array, in states of the format date 2024-08-10 and later.

#include "core/state_stream.h"
#include "core/utils.h"
#include "timetable/uruchpoc.h"

namespace {

// The first format date whose states hold the numbers.
int32_t DataNumerow()
{
    return static_cast<int32_t>(EncodeDate(2024, 8, 10));
}

}  // namespace

void TUruchPoc::ZapisStanu(TStream& Strumien) const
{
    StreamWriteStrArray(Numery, Strumien, false);
}

void TUruchPoc::OdczytStanu(TStream& Strumien, int32_t DataFormatu)
{
    if (DataFormatu != -1 && DataFormatu < DataNumerow()) {
        Numery.clear();
        return;
    }
    try {
        // The count is checked against the bytes left before anything is
        // allocated, and the array keeps its content on a failure.
        StreamReadStrArray(Numery, Strumien, false);
    } catch (const EStreamError&) {
        throw EORVAError("TUruchPoc.OdczytStanu: błąd odczytu stanu");
    }
}
