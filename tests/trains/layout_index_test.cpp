// The layout index kept by the model for its look-ups: an element's end,
// a switch's end or an object moved directly in the arrays after the index
// was built is seen by the next trace, which then gives what a trace on a
// model built with the change in place gives.

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "station/srk.h"
#include "tests/trains/support/trains_support.h"

namespace {

// A turntable's piece first (its ends are not kept by the index), then
// piece p (0..100 m) up to the toe of switch Z, whose main branch runs on to
// piece m and whose diverging branch to piece d; a light signal on m and on
// d, a kilometre post on p.
const std::vector<std::string> kUklad = {
    "odc T 490 0 0 496.6667 0 0 503.3333 0 0 510 0 0 obrotn=OBR",
    "odc p 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0",
    "zwr Z 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0 166.6667 5 0 200 20 0",
    "odc m 200 0 0 233.3333 0 0 266.6667 0 0 300 0 0",
    "odc d 200 20 0 233.3333 20 0 266.6667 20 0 300 20 0",
    "objt sygnsw Sm m 50 0 typ=sem uk=zpcpb",
    "objt sygnsw Sd d 50 0 typ=sem uk=zpcpb",
    "objt wsk Kp p 30 0 typ=km km=3.5",
};

TSRKTablRekordSyg Slad(TSRK& M)
{
    TSRKTablRekordSyg l;
    M.FCoPrzed(l, 1, 0, 1000, 0, static_cast<uint16_t>(trains_test::Odc(M, "p")), false, false, false, false, false,
               -1, false);
    return l;
}

bool TeSame(const TSRKTablRekordSyg& a, const TSRKTablRekordSyg& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const TSRKRekordSyg& x = a[i];
        const TSRKRekordSyg& y = b[i];
        if (x.Rodzaj.str() != y.Rodzaj.str() || x.Wartosc.str() != y.Wartosc.str() || x.Nr != y.Nr ||
            x.Kod != y.Kod || std::bit_cast<uint32_t>(x.Odl) != std::bit_cast<uint32_t>(y.Odl) ||
            std::bit_cast<uint32_t>(x.Par1) != std::bit_cast<uint32_t>(y.Par1) ||
            std::bit_cast<uint32_t>(x.Par2) != std::bit_cast<uint32_t>(y.Par2))
            return false;
    }
    return true;
}

std::string Opis(const TSRKTablRekordSyg& l)
{
    std::string s;
    for (const TSRKRekordSyg& r : l) s += "[" + r.Rodzaj.str() + " " + std::to_string(r.Odl) + "] ";
    return s;
}

TSRKOdc& Odcinek(TSRK& M, const char* Nazwa)
{
    return *M.FOdc[static_cast<std::size_t>(trains_test::Odc(M, Nazwa))];
}

}  // namespace

TEST(LayoutIndex, AChangeMadeDirectlyAfterABuildIsSeenByTheNextTrace)
{
    struct {
        const char* opis;
        bool zmienia;  // whether the trace differs from the one before the change
        std::function<void(TSRK&)> zmien;
    } const przypadki[] = {
        {"a piece's end moved off the switch", true, [](TSRK& M) { Odcinek(M, "m").P0.x = 200.5; }},
        {"a piece's end after the turntable moved", true, [](TSRK& M) { Odcinek(M, "p").P3.y = 0.25; }},
        {"the switch's main end moved", true, [](TSRK& M) { M.FZwr[0]->P3.x = 199.0; }},
        {"the switch's toe moved", true, [](TSRK& M) { M.FZwr[0]->P0.y = -1.0; }},
        {"a signal moved onto another piece", true,
         [](TSRK& M) { M.FSygnSw[static_cast<std::size_t>(M.NrSygnSw("Sm"))]->PolOdc.Nr =
                           static_cast<int16_t>(trains_test::Odc(M, "d")); }},
        {"a board moved onto another piece", true,
         [](TSRK& M) { M.FWsk.back()->PolOdc.Nr = static_cast<int16_t>(trains_test::Odc(M, "m")); }},
        {"a zero end made minus zero", false, [](TSRK& M) { Odcinek(M, "p").P0.y = -0.0; }},
        {"the turntable turned", false,
         [](TSRK& M) {
             TSRKOdc& t = Odcinek(M, "T");
             t.P0 = {500.0, -10.0};
             t.P3 = {500.0, 10.0};
         }},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TSRK kept;
        trains_test::Wczytaj(kept, kUklad);
        ASSERT_EQ(kept.FZwr.size(), 1u);
        const TSRKTablRekordSyg przed = Slad(kept);
        c.zmien(kept);
        const TSRKTablRekordSyg po = Slad(kept);

        TSRK fresh;
        trains_test::Wczytaj(fresh, kUklad);
        c.zmien(fresh);
        const TSRKTablRekordSyg oczek = Slad(fresh);

        EXPECT_TRUE(TeSame(po, oczek)) << "kept " << Opis(po) << "\n fresh " << Opis(oczek);
        EXPECT_EQ(!TeSame(przed, po), c.zmienia) << Opis(przed) << "\n " << Opis(po);
    }
}
