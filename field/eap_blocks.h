#pragma once
// Eap blocks put together from TEapS ends:
//
// - TEapO: an intermediate block post alone, sides 3 and 4 with Pods,
//   passing the post codes 31 to 35 and the reset codes to each other;
// - TEap: a whole block, end 1 and end 2 linked directly;
// - TEapOds: a whole block with an intermediate post: end 1 talks to side 3,
//   side 4 to end 2.
//
// As the BLC composites they only wire, forward by end number and merge
// events with the composite as Sender. Every step takes the real
// milliseconds as well. A link fault drops every code but the service codes
// (heartbeats included) and cuts the link supervision of both ends of that
// link to 200 ms, so both notice the loss; after the repair the next
// heartbeat restores the link and the ends send their bits again.

#include <cstdint>
#include <string>

#include "core/stream.h"
#include "field/block_code.h"
#include "field/block_parts.h"
#include "field/eaps.h"

class TEapO : public TPostBloku<TEapS, TEapSStanPulp> {
public:
    TEapO();

    TBLOnSpr OnSprKo3;
    TBLOnSpr OnSprKo4;
    TBLOnPolaczenie OnPolaczenie3;
    TBLOnPolaczenie OnPolaczenie4;

    void Krok(int32_t dt, int32_t dtr);
    void KrokUrzadzenia(int32_t dt, int32_t dtr) override { Krok(dt, dtr); }

    bool OWbl(int32_t Strona, bool Test);
    // dKo on that side and dPo on the other, whether or not a train is
    // expected there.
    bool DKoOdsEap(int32_t Strona, bool Test);
    // The side's own condition and a departure possible on the other side.
    bool SprMP(int32_t Strona) const;
    // The link supervision of side 3 or 4 runs out in 200 ms.
    void PrzerwijPolaczenie(int32_t Strona);
};

// The two station ends of a whole Eap block and what TEap and TEapOds share
// about them.
class TEapKonce : public TKonceBloku<TEapS, TEapSStanPulp> {
public:
    TBLOnSpr OnSprKo1;
    TBLOnSpr OnSprKo2;

    bool Wbl(int32_t Koniec, bool Test);
    virtual bool OWbl(int32_t Koniec, bool Test);
    bool Poz(int32_t Koniec, bool Test);
    // Block track circuit of end 1.
    void NadajFlage(bool Wolny) { FKoniec1.NadajFlage(Wolny); }

protected:
    TEapKonce();
};

class TEap : public TBlokCaly<TEapKonce> {
public:
    void Krok(int32_t dt, int32_t dtr) { KrokUrzadzenia(dt, dtr); }

    // The link between the ends.
    void UstawUsterke();
};

class TEapOds : public TBlokZPostem<TEapKonce, TEapO> {
public:
    TEapOds();

    TBLOnSpr OnSprKo3;
    TBLOnSpr OnSprKo4;

    void Krok(int32_t dt, int32_t dtr) { KrokUrzadzenia(dt, dtr); }

    // Ends 1, 2 and the post's sides 3, 4.
    bool OWbl(int32_t Koniec, bool Test) override;
    bool DKoOdsEap(int32_t Strona, bool Test) { return FPost.DKoOdsEap(Strona, Test); }

    // Link end 1 – side 3 (1) and link side 4 – end 2 (2); the ends of the
    // link notice the loss 200 ms later.
    void UstawUsterke1();
    void UstawUsterke2();
};
