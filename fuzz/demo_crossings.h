#pragma once
// The demo post's crossing list for the fuzz targets and the seed writer:
// its crossing Lipowa from the post configuration's "ssp" line on the
// post's station model, and one crossing of every other variant on names
// the model lacks, stepped with the model.

#include <cstdint>
#include <string>

#include "core/text_file.h"
#include "core/types.h"
#include "crossings/lssp.h"
#include "fuzz/demo_post.h"

class TFuzzPrzejazdy {
public:
    TFuzzPrzejazdy()
    {
        L.PodlaczSRK(&Stacja.SRK);
        TOUArrayOfString linie = FuzzDemoWpisy({"ssp"});
        for (const char* w : {"2ct1eon", "3ctrk", "4ctrk2p", "2ctrk1eon", "3eon", "3eonsnk", "3it", "4ctlosi"})
            linie.push_back(std::string("ssp P") + w + " " + w + " a,b c d e1,e2,e3 f1,f2 g1,g2 h 1");
        TORVATextFileLineReader r;
        r.RaiseOutOfRangeException = false;
        for (const std::string& l : linie) {
            r.SplitLine(l);
            TLSSPKonfiguracja k;
            if (CzytajWpisSSP(r, k)) L.DodajSSP(k);
        }
    }
    TFuzzPrzejazdy(const TFuzzPrzejazdy&) = delete;
    TFuzzPrzejazdy& operator=(const TFuzzPrzejazdy&) = delete;

    void Krok(int32_t Ms)
    {
        Stacja.Krok(Ms);
        L.Krok(Ms);
    }

    TFuzzStacja Stacja;
    TLSSP L;
};
