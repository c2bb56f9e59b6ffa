// The indexes kept by the model for its look-ups. The layout index: an
// element's end, a switch's end or an object moved directly in the arrays
// after the index was built is seen by the next trace, which then gives what
// a trace on a model built with the change in place gives. The trains'
// index: what it counts per train follows the axles' moves.

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "station/srk.h"
#include "station/srk_indeksy.h"
#include "tests/trains/support/trains_support.h"

namespace layout_index_test {

namespace {

using trains_test::TeSame;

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

// The trains' index counts per train the axles on switches and on pieces
// with a track circuit, marks the elements with a train's end axle on them,
// and follows the axles' moves from element to element: after every move
// its counts and marks equal those of an index built anew, and an element
// is marked exactly while its list of end axles is not empty.
TEST(TrainsIndex, CountsFollowTheAxlesMovesAsABuildCountsThem)
{
    TSRK m;
    trains_test::Wczytaj(m, kUklad);
    const auto p = static_cast<int16_t>(trains_test::Odc(m, "p"));
    const auto mm = static_cast<int16_t>(trains_test::Odc(m, "m"));
    const auto d = static_cast<int16_t>(trains_test::Odc(m, "d"));
    m.FOdc[static_cast<std::size_t>(mm)]->RodzajObj = TSRKIndeksPociagow::OdcZObwodem;
    for (const int16_t odc : {p, d}) {
        TSRKSklad s;
        s.nazwa = "P" + std::to_string(m.FSklady.size());
        for (int32_t i = 0; i < 4; ++i) {
            TSRKOs os;
            os.Nr = odc;
            os.Rodzaj = 1;
            os.T = 0.9f - 0.05f * static_cast<float>(i);
            s.osie.push_back(os);
        }
        m.FSklady.push_back(s);
    }
    TSRKIndeksPociagow kept;
    kept.Zbuduj(m);

    struct {
        int32_t n;
        int32_t i;
        int16_t Nr;
        uint8_t Rodzaj;
        int32_t zwr;    // train n's axles on switches after the move
        int32_t obwod;  // and on pieces with a circuit
    } const ruchy[] = {
        {0, 0, 0, 2, 1, 0},    // onto the switch's main branch
        {0, 0, 0, 3, 1, 0},    // onto its diverging branch: the same element
        {0, 1, 0, 2, 2, 0},    //
        {0, 0, mm, 1, 1, 1},   // onto the piece with the circuit
        {0, 1, mm, 1, 0, 2},   //
        {0, 0, -1, 0, 0, 1},   // off the track
        {0, 3, mm, 1, 0, 2},   // from p straight onto m
        {1, 3, 0, 3, 1, 0},    // the other train, from d onto the switch
        {1, 3, mm, 1, 0, 1},   //
        {0, 1, p, 1, 0, 1},    // back onto a plain piece
    };
    for (const auto& r : ruchy) {
        SCOPED_TRACE(testing::Message() << "train " << r.n << " axle " << r.i << " to " << r.Nr << "/" << int(r.Rodzaj));
        TSRKOs& os = m.FSklady[static_cast<std::size_t>(r.n)].osie[static_cast<std::size_t>(r.i)];
        const int16_t nrPrzed = os.Nr;
        const uint8_t rodzajPrzed = os.Rodzaj;
        os.Nr = r.Nr;
        os.Rodzaj = r.Rodzaj;
        kept.OsPrzeszla(m, r.n, r.i, nrPrzed, rodzajPrzed, r.Nr, r.Rodzaj);
        ASSERT_TRUE(kept.Aktualny(m));
        TSRKIndeksPociagow fresh;
        fresh.Zbuduj(m);
        for (std::size_t n = 0; n < m.FSklady.size(); ++n) {
            EXPECT_EQ(kept.OsieNa(n).Zwr, fresh.OsieNa(n).Zwr) << "train " << n;
            EXPECT_EQ(kept.OsieNa(n).Obwod, fresh.OsieNa(n).Obwod) << "train " << n;
        }
        EXPECT_EQ(fresh.OsieNa(static_cast<std::size_t>(r.n)).Zwr, r.zwr);
        EXPECT_EQ(fresh.OsieNa(static_cast<std::size_t>(r.n)).Obwod, r.obwod);
        const auto odc = static_cast<int32_t>(m.FOdc.size());
        for (int32_t e = 0; e < odc + static_cast<int32_t>(m.FZwr.size()); ++e) {
            const auto& konce = e < odc ? kept.KonceNaOdc(e) : kept.KonceNaZwr(e - odc);
            const auto k = static_cast<std::size_t>(e);
            EXPECT_EQ(kept.ZKoncami()[k], fresh.ZKoncami()[k]) << "element " << e;
            EXPECT_EQ(kept.ZKoncami()[k], konce.empty() ? 0 : 1) << "element " << e;
        }
    }
}

}  // namespace layout_index_test
