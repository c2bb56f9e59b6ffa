// The table interlocking's saved state: its layout, a round trip that the
// next step reports from, and the records it refuses without changing the
// model.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "core/stream.h"
#include "interlocking/mzt.h"
#include "tests/interlocking/support/mzt_support.h"

namespace mzt_state_test {

namespace {

TTabelaMZT Tabela()
{
    return std::move(
        TTabelaMZT({{"zw", "1/2"}, {"sygn", "A"}, {"sygn", "C"}, {"blin", "Ol"}, {"no", "N1"}, {"np", "P1"},
                    {"przej", "X"}, {"it", "a"}, {"it", "b"}, {"sygnp", ""}, {"v", ""}, {"litzw", ""}})
            .Wiersz("semwj", "", {{"Ol", "A"}})
            .Wiersz("przeb", "R", {{"1/2", "+"}, {"Ol", "x"}, {"N1", "w"}, {"X", "x"}, {"a", "w"}, {"sygnp", "A"},
                                   {"v", "40"}, {"litzw", "a b"}})
            .Wiersz("przeb", "M", {{"1/2", "-"}, {"sygnp", "C"}, {"v", "m"}}));
}

std::vector<uint8_t> Zapis(TMZT& m)
{
    TMemoryStream s;
    m.ZapisStanu(s);
    return s.Bytes();
}

// A model in the middle of things: a route locked with its signal cleared
// and its NO taken, an Sz running, circuits occupied, a crossing closed.
void Ruch(TMZT& m)
{
    m.UstawBLinMP(0, true);
    m.UstawNO(0, true);
    m.UstawNP(0, true);
    m.UstawPrzej(0, true, false);
    m.UstawPrzeb(0, true);
    m.UstawSygnPrzeb(0, true);
    m.Krok(100);
    m.UstawSzSygn(1, true);
    m.UstawBzpSygn(1, true, false);
    m.Krok(1000);
    m.UstawZajIt(1, true);
    m.UstawBLinStanSyg(0, 4);
    m.UstawKontrZW(1, false, true);
}

TEST(MZTStan, TheRecordHoldsTheCountsAndEveryElementsState)
{
    TMZT m;
    Tabela().Wczytaj(m);
    Ruch(m);
    const std::vector<uint8_t> b = Zapis(m);
    // 9 counts, 2 flags, 20 per switch, 24 per signal, 8 per block, 4 per
    // NO, NP, crossing and circuit, 13 per route, 1 per Sz line, end mark.
    const std::size_t n = 36 + 2 + 20 * m.ZW.size() + 24 * m.Sygn.size() + 8 * m.BLin.size() +
                          4 * (m.NO.size() + m.NP.size() + m.Przej.size() + m.It.size()) + 13 * m.Przeb.size() +
                          m.LnSz.size() + 4;
    ASSERT_EQ(b.size(), n);
    TMemoryStream s(b);
    const std::vector<int32_t> liczby{2, 2, 1, 1, 1, 1, 2, 2, 2};
    for (const int32_t l : liczby) EXPECT_EQ(StreamReadIntValue(s), l);
    EXPECT_EQ(b[36], 1);  // PrzelWar
    EXPECT_EQ(b[37], 0);  // PrzelBLin
    // Switch 1: detection plus, commanded plus, outdoor plus, locked, held,
    // a plain requirement; then its Zm.
    const std::vector<uint8_t> zw1(b.begin() + 38, b.begin() + 58);
    EXPECT_EQ(zw1, (std::vector<uint8_t>{1, 0, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Signal A: Zm, V1 40, V2 0, Wysw 0, CzasSz 0, then W24 among its flags.
    s.SetPosition(78);
    bool zm = true;
    StreamReadBool(s, zm);
    EXPECT_FALSE(zm);
    EXPECT_EQ(StreamReadIntValue(s), 40);
    EXPECT_EQ(StreamReadIntValue(s), 0);
    EXPECT_EQ(StreamReadIntValue(s), 0);
    EXPECT_EQ(StreamReadIntValue(s), 0);
    const std::vector<uint8_t> flagi(b.begin() + 95, b.begin() + 102);
    EXPECT_EQ(flagi, (std::vector<uint8_t>{0, 0, 0, 1, 0, 0, 0}));
    // Signal C's Sz time and its fault flag.
    s.SetPosition(103 + 12);
    EXPECT_EQ(StreamReadIntValue(s), 89000);
    EXPECT_EQ(b[119], 1);
    EXPECT_EQ(b[124], 1);
    EXPECT_EQ(std::vector<uint8_t>(b.end() - 4, b.end()), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(MZTStan, ARecordReadBackIsReportedByTheNextStep)
{
    TMZT a;
    Tabela().Wczytaj(a);
    Ruch(a);
    const std::vector<uint8_t> b = Zapis(a);

    TMZT m;
    Tabela().Wczytaj(m);
    TZdarzeniaMZT z;
    z.Podlacz(m);
    m.Krok(100);
    z.Wez();
    TMemoryStream s(b);
    ASSERT_TRUE(m.OdczytStanu(s));
    EXPECT_EQ(s.Position(), static_cast<int64_t>(b.size()));
    EXPECT_TRUE(z.Wez().empty());
    EXPECT_EQ(Zapis(m), b);
    EXPECT_TRUE(m.FPrzebZad(0));
    EXPECT_TRUE(m.FSygnPrzeb(0));
    EXPECT_TRUE(m.Sygn[0].W24);
    EXPECT_TRUE(m.NO[0].Uzyty);
    EXPECT_EQ(m.BLin[0].StanSyg, 4);
    // What was pending in the saved model is reported now, as it would have
    // been there.
    m.Krok(100);
    a.Krok(100);
    const std::vector<std::string> zd = z.Wez();
    EXPECT_NE(std::find(zd.begin(), zd.end(), "ZW 1 01 zmk0 utw0"), zd.end());
    EXPECT_NE(std::find(zd.begin(), zd.end(), "It 1 1000"), zd.end());
    EXPECT_EQ(Zapis(m), Zapis(a));
}

TEST(MZTStan, ARecordOfAnotherTableIsRefusedAtItsFirstDifferentCount)
{
    // One route more: the seventh count differs.
    TMZT inna;
    TTabelaMZT t = Tabela();
    t.Wiersz("przeb", "R2", {{"sygnp", "C"}, {"v", "40"}}).Wczytaj(inna);
    const std::vector<uint8_t> b = Zapis(inna);

    TMZT m;
    Tabela().Wczytaj(m);
    Ruch(m);
    const std::vector<uint8_t> przed = Zapis(m);
    TMemoryStream s(b);
    EXPECT_FALSE(m.OdczytStanu(s));
    EXPECT_EQ(s.Position(), 28);
    EXPECT_EQ(Zapis(m), przed);
}

// States saved while the desk handed shown codes below 0 over as bytes.
TEST(MZTStan, ShownCodesStoredAsBytesReadAsSignedAndTheControlsFollow)
{
    struct Przypadek {
        int32_t Bajt;     // what C showed, as stored
        int32_t Kod;      // what it reads as
        const char* A;    // A's control in the next step, cleared towards C
        const char* OC;   // C's repeater
    };
    const Przypadek przypadki[] = {
        {255, -1, "SterSygn 0 100 0 000", "SterSygn 2 -2 0 000"},
        {254, kMZTVMax, "SterSygn 0 100 -2 000", "SterSygn 2 -2 -2 000"},
        {253, kMZTDrugiZezw, "SterSygn 0 100 -2 000", "SterSygn 2 -2 -3 000"},
        {252, kMZTManewr, "SterSygn 0 100 0 000", "SterSygn 2 -2 0 000"},
    };
    const auto tabela = [](TMZT& m) {
        TTabelaMZT({{"sygn", "A"}, {"sygn", "C"}, {"sygnp", ""}, {"sygnk", ""}, {"v", ""}})
            .Wiersz("tosp", "", {{"C", "OC"}})
            .Wiersz("przeb", "R", {{"sygnp", "A"}, {"sygnk", "C"}, {"v", "100"}})
            .Wczytaj(m);
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Bajt);
        TMZT stary;
        tabela(stary);
        stary.UstawSygnWysw(1, p.Bajt);
        stary.UstawPrzeb(0, true);
        stary.UstawSygnPrzeb(0, true);
        stary.Krok(100);
        ASSERT_EQ(stary.Sygn[0].V2, p.Bajt);  // the control the bytes gave
        const std::vector<uint8_t> b = Zapis(stary);

        TMZT m;
        tabela(m);
        TZdarzeniaMZT z;
        z.Podlacz(m);
        m.Krok(100);
        z.Wez();
        TMemoryStream s(b);
        ASSERT_TRUE(m.OdczytStanu(s));
        EXPECT_EQ(m.Sygn[1].Wysw, p.Kod);
        m.Krok(100);
        EXPECT_EQ(z.Wez("SterSygn"), (std::vector<std::string>{p.A, p.OC}));
    }
}

TEST(MZTStan, ABrokenRecordLeavesTheModelAsItWas)
{
    TMZT a;
    Tabela().Wczytaj(a);
    Ruch(a);
    std::vector<uint8_t> b = Zapis(a);

    TMZT m;
    Tabela().Wczytaj(m);
    const std::vector<uint8_t> przed = Zapis(m);
    // Cut anywhere.
    for (std::size_t n = 0; n < b.size(); ++n) {
        TMemoryStream s(std::vector<uint8_t>(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)));
        EXPECT_FALSE(m.OdczytStanu(s)) << n;
        ASSERT_EQ(Zapis(m), przed) << n;
    }
    // A wrong end mark.
    b.back() = 1;
    TMemoryStream s(b);
    EXPECT_FALSE(m.OdczytStanu(s));
    EXPECT_EQ(Zapis(m), przed);
}

}  // namespace

}  // namespace mzt_state_test
