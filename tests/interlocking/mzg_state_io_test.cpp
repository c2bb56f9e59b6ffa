// The route interlocking's saved state: the block's layout, a round trip
// through a freshly loaded model of the same schema, refusals that leave
// the model as it was, and a run that continues from a state saved halfway.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_field_loop.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_state_io_test {

namespace {

using mzgtest::M;
using mzgtest::PetlaPola;
using mzgtest::Wczytaj;
using mzgtest::ZablokujTrase;

std::vector<uint8_t> Zapis(TMZG& Mzg)
{
    TMemoryStream s;
    Mzg.ZapisStanu(s);
    return s.Bytes();
}

bool Odczyt(TMZG& Mzg, const std::vector<uint8_t>& Bajty)
{
    TMemoryStream s(Bajty);
    return Mzg.OdczytStanu(s);
}

int32_t Int(const std::vector<uint8_t>& b, size_t Poz)
{
    int32_t v = 0;
    std::memcpy(&v, b.data() + Poz, 4);
    return v;
}

class MZGStateIO : public ::testing::Test {
protected:
    void SetUp() override
    {
        mzgtest::PrzygotujDemo(mzg);
    }
    TMZG mzg;
};

TEST_F(MZGStateIO, ABlockWithoutRoutesEndsWithEmptyListsAndTheEndMark)
{
    const std::vector<uint8_t> b = Zapis(mzg);
    // The sixteen counts, modules first, the track circuits twelfth.
    EXPECT_EQ(Int(b, 0), mzg.FLiczbaModulow());
    EXPECT_EQ(Int(b, 4), mzg.FLiczbaSygn());
    EXPECT_EQ(Int(b, 4 * 7), mzg.FLiczbaZW());
    EXPECT_EQ(Int(b, 4 * 11), mzg.FLiczbaIt());
    // The tail: route count 0, flags, CzasNap, three empty prefix texts,
    // SymOkres, SymTakt, three empty run lists, end mark.
    const size_t ogon = 4 + 2 + 4 + 1 + 3 * 4 + 4 + 4 + 3 * 4 + 4;
    ASSERT_GT(b.size(), ogon);
    const size_t p = b.size() - ogon;
    EXPECT_EQ(Int(b, p), 0);
    // Everything from the prefix texts on is 0 in a new model.
    for (size_t k = p + 11; k < b.size(); k += 4) EXPECT_EQ(Int(b, k), 0) << k - p;
}

TEST_F(MZGStateIO, WrittenReadIntoAFreshModelAndWrittenAgainIsTheSame)
{
    PetlaPola petla(mzg);
    ASSERT_TRUE(ZablokujTrase(mzg, "A", "D2", false));
    mzg.UstawModulSpec(mzg.FNrModulu("t1", -1), 3, 20, 5);
    mzg.PrefAwIt[0] = {"", "sOl", ""};
    mzg.PrefAwIt[2] = {"*"};
    mzg.DodajNumerPIP(mzg.FNrTor("tOl"), -1, "12345");
    mzg.DodajNumerPIP(mzg.FNrTor("tOl"), -1, "678");
    mzg.SymZaj = {{1, 500}};
    mzg.SymSygn = {{2, 9}};
    petla.Czekaj(3500);  // switches thrown, the route still being set
    mzg.PrzebZap[0].Wlasc = {{"x", "y"}};
    const std::vector<uint8_t> b = Zapis(mzg);
    // The same model reads it back unchanged.
    ASSERT_TRUE(Odczyt(mzg, b));
    EXPECT_EQ(Zapis(mzg), b);
    EXPECT_EQ(mzg.PrzebZap[0].Wlasc.size(), 1u);  // an existing entry keeps its attributes

    TMZG nowy;
    mzgtest::WczytajDemo(nowy);
    ASSERT_TRUE(Odczyt(nowy, b));
    EXPECT_EQ(Zapis(nowy), b);
    ASSERT_EQ(nowy.PrzebZap.size(), 1u);
    EXPECT_TRUE(nowy.PrzebZap[0].Wlasc.empty());
    TMZGPrzebieg bezWlasc = mzg.PrzebZap[0];
    bezWlasc.Wlasc.clear();
    EXPECT_EQ(nowy.PrzebZap[0], bezWlasc);
    EXPECT_EQ(nowy.PrefAwIt[0], (TOUArrayOfString{"sOl"}));  // empty entries are lost
    EXPECT_EQ(nowy.PrefAwIt[2], (TOUArrayOfString{"*"}));
    EXPECT_EQ(nowy.FNumeryPIP(nowy.FNrTor("tOl")), (TOUArrayOfString{"12345", "678"}));
    EXPECT_EQ(nowy.Moduly[static_cast<size_t>(nowy.FNrModulu("t1", -1))].SpecCzas, 20000 - 3500);
    for (int32_t z = 0; z < mzg.FLiczbaZW(); ++z) {
        EXPECT_EQ(nowy.FStanZW(z), mzg.FStanZW(z)) << z;
        EXPECT_EQ(nowy.TabZW[static_cast<size_t>(z)].CzasKn, mzg.TabZW[static_cast<size_t>(z)].CzasKn);
    }
}

// A state saved halfway and read into a fresh model: both go on with the
// same events.
TEST_F(MZGStateIO, ARunContinuesFromAStateSavedHalfway)
{
    PetlaPola petla(mzg);
    ConsoleSendCommand("MZG", "przeb A D2");
    petla.Krok(0);
    ASSERT_EQ(mzg.PrzebZap.size(), 1u);
    petla.Czekaj(3500);
    const std::vector<uint8_t> b = Zapis(mzg);
    const std::vector<PetlaPola::TRuch> ruchy = petla.Ruchy;

    TMZG nowy;
    mzgtest::WczytajDemo(nowy);
    ASSERT_TRUE(Odczyt(nowy, b));
    PetlaPola petla2(nowy);
    petla2.Ruchy = ruchy;  // the field goes on as it was
    petla.Nowe();

    const auto dalej = [](TMZG& m, PetlaPola& p) {
        p.Czekaj(4000);
        m.UstawStanIt(m.FNrIt("iz1"), true, false);
        p.Czekaj(1000);
        m.UstawStanIt(m.FNrIt("it2"), true, false);
        m.UstawStanIt(m.FNrIt("iz1"), false, false);
        p.Czekaj(35000);
        return p.Nowe();
    };
    const std::vector<std::string> a = dalej(mzg, petla);
    const std::vector<std::string> c = dalej(nowy, petla2);
    EXPECT_EQ(a, c);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a.back(), "przeb A-D2 poc zw");
    EXPECT_TRUE(nowy.PrzebZap.empty());
}

TEST_F(MZGStateIO, OtherCountsAreRefusedAtThatCountWithTheModelUnchanged)
{
    TMZG inny;
    Wczytaj(inny, {M("msygn S1"), M("msygn S2")});
    TMemoryStream s;
    inny.ZapisStanu(s);
    // A model with as many modules but another number of signals.
    TMZG obcy;
    TOUArrayOfString linie;
    for (int i = 0; i < 2; ++i) linie.push_back(M("mtor T" + std::to_string(i)));
    Wczytaj(obcy, linie);
    const std::vector<uint8_t> przed = Zapis(obcy);
    s.SetPosition(0);
    EXPECT_FALSE(obcy.OdczytStanu(s));
    EXPECT_EQ(s.Position(), 8);  // nothing read past the differing count
    EXPECT_EQ(Zapis(obcy), przed);
}

TEST_F(MZGStateIO, BrokenBlocksAreRefusedWithTheModelUnchanged)
{
    PetlaPola petla(mzg);
    ASSERT_TRUE(ZablokujTrase(mzg, "A", "D2", false));
    petla.Czekaj(3500);
    const std::vector<uint8_t> dobry = Zapis(mzg);

    TMZG m;
    mzgtest::WczytajDemo(m);
    const std::vector<uint8_t> przed = Zapis(m);
    // Cut anywhere after the counts.
    for (const size_t dl : {size_t{64}, size_t{65}, dobry.size() / 2, dobry.size() - 5, dobry.size() - 1}) {
        std::vector<uint8_t> b(dobry.begin(), dobry.begin() + static_cast<std::ptrdiff_t>(dl));
        EXPECT_FALSE(Odczyt(m, b)) << dl;
        EXPECT_EQ(Zapis(m), przed) << dl;
    }
    // An end mark other than 0.
    std::vector<uint8_t> b = dobry;
    b.back() = 1;
    EXPECT_FALSE(Odczyt(m, b));
    EXPECT_EQ(Zapis(m), przed);
    // A restored route naming a signal beyond the list: the start signal
    // is the first int after the route's fixed parts, found by writing a
    // marker value.
    TMZG z;
    mzgtest::WczytajDemo(z);
    z.PrzebZap = {mzg.PrzebZap[0]};
    z.PrzebZap[0].SygnP = 0x5A5A5A5A;
    std::vector<uint8_t> zly = Zapis(z);
    EXPECT_FALSE(Odczyt(m, zly));
    EXPECT_EQ(Zapis(m), przed);
    for (const int32_t indeks : {-1, 0, z.FLiczbaSygn() - 1}) {
        z.PrzebZap[0].SygnP = indeks;
        EXPECT_TRUE(Odczyt(m, Zapis(z))) << indeks;
    }
    z.PrzebZap[0].SygnP = mzg.PrzebZap[0].SygnP;
    z.PrzebZap[0].Sekcje[0].ZW[0].ZW = z.FLiczbaZW();
    EXPECT_FALSE(Odczyt(m, Zapis(z)));
    z.PrzebZap[0].Sekcje[0].ZW[0].ZW = 0;
    z.PrzebZap[0].DrOchr.Do = -2;
    EXPECT_FALSE(Odczyt(m, Zapis(z)));
}

TEST_F(MZGStateIO, ARestoredPeriodSwitchesTheSimulatedRunOn)
{
    mzg.SymOkres = 1.5f;
    mzg.SymTakt = 40;
    const std::vector<uint8_t> b = Zapis(mzg);
    TMZG nowy;
    mzgtest::WczytajDemo(nowy);
    ASSERT_TRUE(Odczyt(nowy, b));
    EXPECT_EQ(nowy.SymOkres, 1.5f);
    EXPECT_EQ(nowy.SymTakt, 40);
    nowy.Krok(50);
    EXPECT_EQ(nowy.SymTakt, 750);  // ticked and re-armed with half the period
}

}  // namespace

}  // namespace mzg_state_io_test
