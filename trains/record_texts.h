#pragma once
// Text edits of the train record's fields that several operations share:
// replacing within a text, and adding names to the comma list of the
// signals a written order lets the train pass.

#include <string>

#include "station/srk_trains.h"

namespace teksty_poc {

// Every occurrence of Co replaced by Na in one pass from the left; the
// replaced text is not searched again. An empty Co replaces nothing.
inline std::string ZamienWszystko(const std::string& s, const std::string& Co, const std::string& Na)
{
    if (Co.empty()) return s;
    std::string w;
    std::size_t od = 0;
    for (;;) {
        const std::size_t p = s.find(Co, od);
        if (p == std::string::npos) break;
        w.append(s, od, p - od);
        w += Na;
        od = p + Co.size();
    }
    w.append(s, od, std::string::npos);
    return w;
}

// Appends the names Nowe (a comma list) to the list RozS, framed by commas,
// doubled commas and spaces made single commas; each step kept to the
// record's 64 bytes.
inline void DopiszDoRozS(std::string& RozS, const std::string& Nowe)
{
    RozS = PocTekst64("," + RozS + Nowe + ",");
    RozS = PocTekst64(ZamienWszystko(RozS, ",,", ","));
    RozS = PocTekst64(ZamienWszystko(RozS, " ", ","));
}

}  // namespace teksty_poc
