// The crew's reactions to the train radio: the radio alarm stops every
// crewed train, and a dispatcher's call arms the countdowns after which the
// driver answers (the step fires the answers' events).

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/utils.h"
#include "station/srk.h"
#include "trains/commands.h"

namespace {

using komendy::Do16;
using komendy::Poc;
using komendy::Sprawny;

// The active, not derailed train called by its number or a traction
// group's description; nullptr when there is none.
TSRKSklad* Wywolany(TSRK& m, const std::string& nazwa)
{
    TSRKSklad* p = Poc(m.FSklady, m.NrPocAktywnego(nazwa, true));
    return p != nullptr && Sprawny(*p) ? p : nullptr;
}

}  // namespace

void TSRK::RadioStop()
{
    for (int32_t i = 0; i < static_cast<int32_t>(FSklady.size()); ++i) {
        TSRKSklad& p = FSklady[static_cast<std::size_t>(i)];
        // Trains wholly on hidden track have no crew to hear the alarm.
        if (p.tryb <= 1 || PocBezNapedu(i)) continue;
        p.tPolec = Random(2000) + 3000;
        p.vPolec = 0.0f;
        p.tWstrzym = 45000;
        p.stopr = 10000;
        if (p.v != 0.0f) p.tRadioStop = Do16(Random(15000) + 1000);
    }
}

void TSRK::OpoznijPoc1(const std::string& nazwa)
{
    if (TSRKSklad* p = Wywolany(*this, nazwa)) p->tZglosRadio = Do16(Random(4000) + 4000);
}

void TSRK::UstawDyktPoc(const std::string& nazwa)
{
    if (TSRKSklad* p = Wywolany(*this, nazwa)) p->dykt = -(Random(5000) + 10000);
}

void TSRK::OpoznijPoc2(const std::string& nazwa)
{
    TSRKSklad* p = Wywolany(*this, nazwa);
    if (p == nullptr) return;
    p->tPotwRadio = Do16(Random(2000) + 4000);
    p->tSz = Do16(static_cast<int64_t>(p->tPotwRadio) + Random(1000) + 2000);
}

void TSRK::OpoznijPoc3(const std::string& nazwa)
{
    if (TSRKSklad* p = Wywolany(*this, nazwa)) p->tPotwRadio = Do16(Random(4000) + 4000);
}
