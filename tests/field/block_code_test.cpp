// The shared line-block vocabulary: aspect classes, option lists, the
// line-track record and its 7-byte form.

#include "field/block_code.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/stream.h"

namespace block_code_test {

namespace {

// Calls the free functions of the block vocabulary directly, with no device built, and compares
// the results with literal values. The tests share no fixture or state, so they can run in any
// order. Classification goes row by row and names the input that failed; the record tests build
// small records on the spot.
TEST(BlockCodeTest, AspectClassOfTheFirstRecord)
{
    // The rows stand on the range edges: 39 still gives 920, 40 and 99 give 925, and 100 gives
    // 924, so a comparison shifted by one fails.
    struct {
        int32_t Wskazanie;
        int32_t Klasa;
    } const przypadki[] = {
        {0, 921},   {-2, 922},  {-3, 923},  {100, 924}, {160, 924},
        {40, 925},  {99, 925},  {39, 920},  {1, 920},
        {-1, 920},  // no signal is not "stop"
        {-4, 920},
    };
    for (const auto& p : przypadki) EXPECT_EQ(KlasaWskazania(p.Wskazanie), p.Klasa) << p.Wskazanie;
}

TEST(BlockCodeTest, DepartureClassWithOptionPs)
{
    // 0 lies outside classes 920 to 925 and gives 5, the same as 920 and 921.
    struct {
        int32_t DalKlasa;
        uint8_t Klasa;
    } const przypadki[] = {{920, 5}, {921, 5}, {922, 2}, {923, 2}, {924, 3}, {925, 4}, {0, 5}};
    for (const auto& p : przypadki) EXPECT_EQ(KlasaOdjazduPs(p.DalKlasa), p.Klasa) << p.DalKlasa;
}

TEST(BlockCodeTest, ProceedAspects)
{
    EXPECT_TRUE(WskazanieZezwala(40));
    EXPECT_TRUE(WskazanieZezwala(-2));
    EXPECT_TRUE(WskazanieZezwala(-3));
    EXPECT_FALSE(WskazanieZezwala(0));
    EXPECT_FALSE(WskazanieZezwala(-1));
}

TEST(BlockCodeTest, OptionsAreWholeItemsOfTheListInAnyCase)
{
    EXPECT_TRUE(MaOpcje("pozit", "pozit"));
    EXPECT_TRUE(MaOpcje("ps,POZIT", "pozit"));
    EXPECT_TRUE(MaOpcje("a,Jk,b", "jk"));
    // The option is only a prefix here, which a plain substring search would accept.
    EXPECT_FALSE(MaOpcje("pozitx", "pozit"));
    // A space does not separate items, so this is one item that differs from jk.
    EXPECT_FALSE(MaOpcje("ps jk", "jk"));
    EXPECT_FALSE(MaOpcje("", "ps"));
}

TEST(BlockCodeTest, ServiceCodes)
{
    EXPECT_FALSE(KodSerwisowy(899));
    EXPECT_TRUE(KodSerwisowy(900));
    EXPECT_TRUE(KodSerwisowy(999));
    EXPECT_FALSE(KodSerwisowy(1000));
}

TEST(BlockCodeTest, RecordsDifferInAnyField)
{
    TBLStanToru a;
    BLStanToruInit(a);
    EXPECT_FALSE(a.SygnalOtw || a.Przebieg || a.SygnalZast);
    EXPECT_EQ(a.Wskazanie, -1);
    TBLStanToru b = a;
    EXPECT_FALSE(BLStanToruRozne(a, b));
    const std::vector<void (*)(TBLStanToru&)> zmiany = {
        [](TBLStanToru& r) { r.SygnalOtw = true; },
        [](TBLStanToru& r) { r.Przebieg = true; },
        [](TBLStanToru& r) { r.SygnalZast = true; },
        [](TBLStanToru& r) { r.Wskazanie = 0; },
    };
    for (auto zmiana : zmiany) {
        // A fresh copy on each pass keeps the difference to one field.
        TBLStanToru c = a;
        zmiana(c);
        EXPECT_TRUE(BLStanToruRozne(a, c));
    }
}

TEST(BlockCodeTest, LineTrackRecordIsSevenBytes)
{
    TBLStanToru r{true, false, true, -3};
    TMemoryStream s;
    BLStanToruZapisz(r, s);
    // Three flag bytes, then -3 as 0xFFFFFFFD with the low byte first.
    EXPECT_EQ(s.Bytes(), (std::vector<uint8_t>{1, 0, 1, 0xFD, 0xFF, 0xFF, 0xFF}));

    s.SetPosition(0);
    TBLStanToru w;
    ASSERT_TRUE(BLStanToruOdczytaj(w, s));
    EXPECT_FALSE(BLStanToruRozne(r, w));
}

TEST(BlockCodeTest, ShortRecordReadsFalseAndKeepsWhatWasRead)
{
    // Three flags and two of the four number bytes: Wskazanie ends at -1 and not at a partial 5.
    TMemoryStream s(std::vector<uint8_t>{1, 1, 0, 5, 0});
    TBLStanToru w;
    EXPECT_FALSE(BLStanToruOdczytaj(w, s));
    EXPECT_TRUE(w.SygnalOtw);
    EXPECT_TRUE(w.Przebieg);
    EXPECT_FALSE(w.SygnalZast);
    EXPECT_EQ(w.Wskazanie, -1);
}

TEST(BlockCodeTest, DeskRecordsClearAndCompare)
{
    TBLCSStanPulp a;
    // Filled with true so that Init has something to clear.
    a.fill(true);
    TBLCSStanPulpInit(a);
    TBLCSStanPulp b{};
    EXPECT_FALSE(TBLCSStanPulpRozne(a, b));
    b[23] = true;
    EXPECT_TRUE(TBLCSStanPulpRozne(a, b));

    TEapSStanPulp c;
    c.fill(true);
    TEapSStanPulpInit(c);
    TEapSStanPulp d{};
    EXPECT_FALSE(TEapSStanPulpRozne(c, d));
    d[26] = true;
    EXPECT_TRUE(TEapSStanPulpRozne(c, d));
}

}  // namespace

}  // namespace block_code_test
