#pragma once
// The demo post as a session runs it for its crossing Lipowa: the station
// model from the packed layout stepped in steps of 300 simulated ms, the
// crossing list made from the packed post configuration's "ssp" lines and
// stepped by the model's step event, and a train sent from Olszanka.
// The other lines of the post configuration are kept for the device tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/text_file.h"
#include "core/utils.h"
#include "crossings/lssp.h"
#include "station/srk.h"
#include "tests/trains/support/trains_support.h"

namespace lipowa_test {

class TLipowa {
public:
    TLipowa()
    {
        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
        RandSeed(12345);
        SetSRKTickSource([this] { return Tick; });
        TOUArrayOfString linie;
        EXPECT_TRUE(trains_test::TDaneBudowy::Jarzebin(linie));
        M.WczytajUklad(linie);
        // The session clock counts days from day 0's midnight: Monday 06:00.
        M.UstawCzas(0.25);
        M.Tempo = 1.0f;
        M.FOstatniTick = Tick;
        // Linked first, then the lines, as the session does.
        L.PodlaczSRK(&M);
        EXPECT_TRUE(LoadResourceText(Dane.Korzen() + "post", "Jarzebin_E.ors", "Jarzebin_E.kfp", false, 0,
                                     Konfiguracja));
        TORVATextFileLineReader r;
        for (const std::string& linia : Konfiguracja) {
            r.SplitLine(linia);
            TLSSPKonfiguracja k;
            if (r.Count() > 0 && r.Str(0) == "ssp" && CzytajWpisSSP(r, k)) L.DodajSSP(k);
        }
        M.OnTimer = [this](TSRK*, int32_t dt, int32_t dtr, double t) {
            if (dt > 0) L.Krok(dt);
            if (PoKroku) PoKroku(dt, dtr, t);
        };
    }
    ~TLipowa()
    {
        SetWallClock(nullptr);
        SetSRKTickSource(nullptr);
    }
    TLipowa(const TLipowa&) = delete;
    TLipowa& operator=(const TLipowa&) = delete;

    // The post configuration's lines of a keyword, split.
    std::vector<TORVATextFileLineReader> Linie(const std::string& Slowo) const
    {
        std::vector<TORVATextFileLineReader> w;
        for (const std::string& linia : Konfiguracja) {
            TORVATextFileLineReader r;
            r.RaiseOutOfRangeException = false;
            r.SplitLine(linia);
            if (r.Count() > 0 && r.Str(0) == Slowo) w.push_back(r);
        }
        return w;
    }

    // A diesel locomotive stopped 10 m before czL1, the entry signal A clear.
    void WyslijPociag()
    {
        EXPECT_EQ(M.FUtworzPoc("T 1", "SM42,4,1", "", "", trains_test::Odc(M, "Ol_szl"), 5.0f, false, false, false,
                               0.0f, 0.0f, -1.0f),
                  0);
        M.NastawSygnSw(M.NrSygnSw("A"), true, true, false, false, false, true, false, false, false, false, false,
                       false, 1, 0);
    }

    // One step of 300 simulated ms.
    void Krok()
    {
        Tick += 300;
        Czas += 300;
        M.Krok();
    }

    trains_test::TDaneBudowy Dane;
    TSRK M;
    TLSSP L;
    TOUArrayOfString Konfiguracja;
    uint64_t Tick = 1000000;
    int32_t Czas = 0;
    // Called at the end of every model step (the devices' steps).
    std::function<void(int32_t dt, int32_t dtr, double t)> PoKroku;
};

}  // namespace lipowa_test
