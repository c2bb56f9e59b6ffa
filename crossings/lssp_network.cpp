// The crossing detector events of the network messages.

#include "crossings/lssp_network.h"

#include <string>

#include "core/state_stream.h"
#include "crossings/lssp.h"

bool OdbierzKomunikatSSP(TLSSP& LSSP, const TOUArrayOfByte& Dane)
{
    int32_t p = 0;
    const uint8_t rodzaj = BufReadByte(Dane, p);
    if (rodzaj != kKomunikatCzujnikSSP && rodzaj != kKomunikatEONSSP) return false;
    // Read only to move p past the sender's name to the detector's name.
    BufReadStr(Dane, p);  // the sending post
    const std::string nazwa = BufReadStr(Dane, p);
    if (rodzaj == kKomunikatCzujnikSSP) {
        const float v = BufReadSingle(Dane, p);
        // Tested after the last read and before the delivery, so a payload that ran out changes no
        // crossing.
        if (p < 0) return false;
        LSSP.ZdarzenieCT(LSSP.CTZnajdz(nazwa), v);
    } else {
        const bool a = BufReadBool(Dane, p);
        const bool b = BufReadBool(Dane, p);
        if (p < 0) return false;
        LSSP.ZdarzenieEON(LSSP.EONZnajdz(nazwa), a, b);
    }
    // True means the payload was well formed, even when the list answered -1 for the name.
    return true;
}
