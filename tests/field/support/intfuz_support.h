#pragma once
// Helpers of the field-interface tests: a small post loaded through the
// layout reader, with its field interface attached and the model stepped
// by hand.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/intfuz.h"
#include "station/srk.h"
#include "tests/trains/support/trains_support.h"

namespace intfuz_test {

// Section IA with light signals S (a semaphore-type signal) and T (a
// distant signal); electric switch Z and derailer W of NN group G; section
// IM with an axle counter; a crossing of the barriers J_r1, J_r2 and the
// road signals J_d1, J_d2, J_d3.
inline const std::vector<std::string> kUklad = {
    "odc A 0 0 0 10 0 0 20 0 0 30 0 0 it=IA",
    "zwr Z 30 0 0 40 0 0 50 0 0 60 0 0 50 1 0 60 3 0 it=IZ typn=e nn=G",
    "odc M 60 0 0 70 0 0 80 0 0 90 0 0 it=IM",
    "odc D 60 3 0 70 5 0 80 7 0 90 9 0 it=ID",
    "objt wk W D 10 1 typn=e nn=G",
    "objt ct lM M 5 0 lo1=IM",
    "objt sygnsw S A 25 0 typ=sem uk=zpcpb",
    "objt sygnsw T A 5 0 typ=to uk=pz",
    "objs rg J_r1 100 -6 0 180 l=3.5",
    "objs rg J_r2 100 6 0 0 l=3.5",
    "objs sygndr J_d1 101 -7 0 90 typ=2k",
    "objs sygndr J_d2 99 7 0 270 typ=2k",
    "objs sygndr J_d3 98 7 0 270 typ=2k",
};

// The post with its NN groups on, its interface (attached, relays
// subscribed) and a hand-driven clock. One at a time: it owns the model's
// tick source while it lives.
struct TPost {
    TPost()
    {
        SetSRKTickSource([this] { return tick; });
        trains_test::Wczytaj(M, kUklad);
        M.Tempo = 1.0f;
        M.FOstatniTick = tick;
        for (int32_t g = 0; g < M.LiczbaNN(); ++g) M.WlaczNN(g);
        U.PodlaczSRK(&M, true);
    }
    ~TPost() { SetSRKTickSource(nullptr); }
    TPost(const TPost&) = delete;
    TPost& operator=(const TPost&) = delete;

    // One step of ms simulated milliseconds: the model, then the interface.
    void Krok(int32_t ms = 300)
    {
        tick += static_cast<uint64_t>(ms);
        M.Krok();
        U.Krok(ms);
    }
    void Kroki(int32_t n, int32_t ms = 300)
    {
        for (int32_t i = 0; i < n; ++i) Krok(ms);
    }

    // Registers model element n (found by the model's lookup of that name,
    // as the desks do) as object nr of kind typ; returns n.
    int32_t Rejestruj(int32_t typ, int32_t n, const std::string& nazwa, int32_t nr)
    {
        EXPECT_GE(n, 0) << nazwa;
        U.ObjDodaj(typ, nazwa, "", n, nr, {}, {});
        U.ObjIndeksuj(typ);
        return n;
    }

    // The symbols of the line-side objects come from the build's data.
    trains_test::TDaneBudowy Dane;
    TSRK M;
    TIntfUZ U;
    uint64_t tick = 100000;
};

}  // namespace intfuz_test
