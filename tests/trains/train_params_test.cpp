// Train performance from the vehicle groups, the variation byte and the
// braking distance.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "station/srk.h"
#include "station/vehicles.h"

namespace train_params_test {

namespace {

class TrainParams : public ::testing::Test {
protected:
    void SetUp() override { SetWallClock([] { return EncodeDate(2026, 1, 1) + 0.5; }); }
    void TearDown() override { SetWallClock(nullptr); }

    int32_t Dodaj(const std::string& nazwa, const std::vector<TSRKPocGrupa>& grupy)
    {
        TSRKSklad p;
        p.nazwa = nazwa;
        p.grupy = grupy;
        m.FSklady.push_back(p);
        return static_cast<int32_t>(m.FSklady.size()) - 1;
    }

    TSRK m;
};

TSRKPocGrupa G(const std::string& opis, uint8_t osie, uint8_t rodzaj)
{
    TSRKPocGrupa g;
    g.opis = opis;
    g.liczbaOsi = osie;
    g.rodzaj = rodzaj;
    return g;
}

std::vector<TSRKPocGrupa> Wagony(int32_t ile, const std::string& opis)
{
    return std::vector<TSRKPocGrupa>(static_cast<std::size_t>(ile), G(opis, 4, 0));
}

std::vector<TSRKPocGrupa> Plus(std::vector<TSRKPocGrupa> a, const std::vector<TSRKPocGrupa>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct PrzypadekParametrow {
    const char* opis;
    std::vector<TSRKPocGrupa> grupy;
    float Vm, masaE, masaS, masaW, mocE, mocS, parTrakcji;
    // Decelerations before the per-train variation (its term of 0.2 x) is added.
    float opozn, opoznHam;
};

class TrainParamsCases : public TrainParams, public ::testing::WithParamInterface<PrzypadekParametrow> {};

TEST_P(TrainParamsCases, FollowFromTheGroups)
{
    const auto& c = GetParam();
    const int32_t n = Dodaj("12345", c.grupy);
    m.FParametryPoc(n);
    const TSRKSklad& p = m.FSklady[0];
    EXPECT_FLOAT_EQ(p.Vm, c.Vm);
    EXPECT_FLOAT_EQ(p.masaE, c.masaE);
    EXPECT_FLOAT_EQ(p.masaS, c.masaS);
    EXPECT_FLOAT_EQ(p.masaW, c.masaW);
    EXPECT_FLOAT_EQ(p.mocE, c.mocE);
    EXPECT_FLOAT_EQ(p.mocS, c.mocS);
    EXPECT_FLOAT_EQ(p.parTrakcji, c.parTrakcji);
    const float x = static_cast<float>(p.zmiennosc % 32) / 32.0f;
    const float y = static_cast<float>(p.zmiennosc) / 256.0f;
    EXPECT_NEAR(p.opoznienie, c.opozn + 0.2f * x, 1e-5);
    EXPECT_NEAR(p.opoznienieHam, c.opoznHam + 0.2f * x, 1e-5);
    EXPECT_NEAR(p.aMax, 0.3f * y + 0.45f, 1e-6);
    EXPECT_GE(p.opoznienie, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(
    Grupy, TrainParamsCases,
    ::testing::Values(
        // A plain 4-axle electric locomotive: no wagons.
        PrzypadekParametrow{"electric4", {G("EU07", 4, 2)}, 120, 100, 0, 0, 3000, 0, 1, 0.5f, 1.5f},
        PrzypadekParametrow{"diesel6", {G("ST44", 6, 1)}, 120, 0, 120, 0, 0, 2500, 1, 0.5f, 1.5f},
        PrzypadekParametrow{"diesel8", {G("ST44", 8, 1)}, 120, 0, 120, 0, 0, 1000, 1, 0.5f, 1.5f},
        PrzypadekParametrow{"diesel2", {G("WM", 2, 1)}, 120, 0, 20, 0, 0, 500, 1, 0.5f, 1.5f},
        PrzypadekParametrow{"electric2", {G("E2", 2, 2)}, 120, 20, 0, 0, 2000, 0, 1, 0.5f, 1.5f},
        PrzypadekParametrow{"electric6", {G("E6", 6, 2)}, 120, 120, 0, 0, 4000, 0, 1, 0.5f, 1.5f},
        PrzypadekParametrow{"electric8", {G("E8", 8, 2)}, 120, 120, 0, 0, 1000, 0, 1, 0.5f, 1.5f},
        // Attributes win over the defaults, with "," or "." as separator.
        PrzypadekParametrow{
            "attributes", {G("EU07[vm=125][m=80,5][p=2000]", 4, 2)}, 125, 80.5f, 0, 0, 2000, 0, 1, 0.5f, 1.5f},
        // A defective unit keeps mass and speed, its power is divided by 20.
        PrzypadekParametrow{"defective", {G("EU07 (zdefekt.)[vm=125]", 4, 2)}, 125, 100, 0, 0, 150, 0, 1, 0.5f, 1.5f},
        // Twenty empty wagons: 560 t over 400 m, full braking share.
        PrzypadekParametrow{
            "empty", Plus({G("EU07", 4, 2)}, Wagony(20, "412W")), 120, 100, 0, 560, 3000, 0, 1.12f, 0.5f, 1.5f},
        // Loaded: 98 t each, 1960 t, braking share 0.275, at most 80 km/h.
        PrzypadekParametrow{"loaded",
                            Plus({G("EU07", 4, 2)}, Wagony(20, "412W[lad=1]")),
                            80,
                            100,
                            0,
                            1960,
                            3000,
                            0,
                            1.5f,
                            0.355f,
                            0.92f},
        PrzypadekParametrow{
            "vmlad", {G("412W[vm=100][lad=1][vmlad=90]", 4, 0)}, 90, 0, 0, 98, 0, 0, 1, 0.355f, 0.92f},
        PrzypadekParametrow{"vm100loaded", {G("412W[vm=100][lad=1]", 4, 0)}, 80, 0, 0, 98, 0, 0, 1, 0.355f, 0.92f},
        // "mlad" gives the loaded mass (2.8 t per axle: share 0.8); "lad"
        // other than "1" is empty.
        PrzypadekParametrow{"mlad", {G("412W[lad=1][mlad=56]", 4, 0)}, 80, 0, 0, 56, 0, 0, 1, 0.46f, 1.34f},
        PrzypadekParametrow{"lad0", {G("412W[lad=0][vm=100]", 4, 0)}, 100, 0, 0, 28, 0, 0, 1, 0.5f, 1.5f},
        // Wagons only: no group lowers the 1000, so 120.
        PrzypadekParametrow{"wagonsonly", Wagony(2, "412W"), 120, 0, 0, 56, 0, 0, 1, 0.5f, 1.5f},
        // Both kinds of traction add up separately.
        PrzypadekParametrow{"mixed",
                            {G("SM42[vm=90]", 4, 1), G("EU07[vm=125]", 4, 2), G("ET22[p=3000][m=120]", 6, 2)},
                            90,
                            220,
                            100,
                            0,
                            6000,
                            1500,
                            1,
                            0.5f,
                            1.5f}),
    [](const auto& przypadek) { return std::string(przypadek.param.opis); });

TEST_F(TrainParams, VariationByteFromNumberTractionAndDay)
{
    // "A": 65 + 65^2; traction "E": 69 + 69^2; wagons do not count; day 1: 2.
    const int32_t n = Dodaj("A", {G("E", 4, 2), G("W", 4, 0)});
    m.FZmiennoscPoc(n);
    EXPECT_EQ(m.FSklady[0].zmiennosc, (4290 + 4830 + 2) % 256);

    // The next day: 2 + 4.
    SetWallClock([] { return EncodeDate(2026, 1, 2) + 0.99; });
    m.FZmiennoscPoc(n);
    EXPECT_EQ(m.FSklady[0].zmiennosc, (4290 + 4830 + 6) % 256);

    // 31 December of a leap year is day 366.
    SetWallClock([] { return EncodeDate(2024, 12, 31); });
    m.FZmiennoscPoc(n);
    EXPECT_EQ(m.FSklady[0].zmiennosc, (4290 + 4830 + 366 + 366 * 366) % 256);

    // A defect mark in a traction group changes it.
    const uint8_t przed = m.FSklady[0].zmiennosc;
    m.FSklady[0].grupy[0].opis = "E (zdefekt.)";
    m.FZmiennoscPoc(n);
    EXPECT_NE(m.FSklady[0].zmiennosc, przed);

    // Bad indexes change nothing.
    const uint8_t z = m.FSklady[0].zmiennosc;
    m.FZmiennoscPoc(-1);
    m.FZmiennoscPoc(1);
    EXPECT_EQ(m.FSklady[0].zmiennosc, z);
}

TEST_F(TrainParams, ParametersTakeTheVariationOfTheDay)
{
    // Same composition, different days: the decelerations follow x.
    const int32_t n = Dodaj("A", {G("E", 4, 2)});
    m.FParametryPoc(n);
    const TSRKSklad& p = m.FSklady[0];
    const uint8_t z = (4290 + 4830 + 2) % 256;
    ASSERT_EQ(p.zmiennosc, z);
    EXPECT_FLOAT_EQ(p.opoznienie, static_cast<float>(0.5 + 0.2 * ((z % 32) / 32.0)));
    EXPECT_FLOAT_EQ(p.opoznienieHam, static_cast<float>(1.5 + 0.2 * ((z % 32) / 32.0)));
    EXPECT_FLOAT_EQ(p.aMax, static_cast<float>(0.45 + 0.3 * (z / 256.0)));
}

TEST(TrainParamsAttr, NumbersWithEitherSeparator)
{
    struct P {
        const char* nazwa;
        const char* tekst;
        bool ok;
        float w;
    };
    const P przypadki[] = {
        {"vm", "EU07[vm=100]", true, 100.0f},  {"m", "X[m=12,5]", true, 12.5f},  {"M", "X[m=12.5]", true, 12.5f},
        {"m", "X[vm=80]", false, -7.0f},       {"m", "X[m=abc]", false, -7.0f},  {"p", "X[p=]", false, -7.0f},
        {"p", "X[p=1500][m=2]", true, 1500.0f},     {"m", "X", false, -7.0f},
    };
    for (const P& c : przypadki) {
        float w = -7.0f;
        EXPECT_EQ(TSRK::FWartoscAtrPoc(c.nazwa, c.tekst, w), c.ok) << c.tekst;
        EXPECT_FLOAT_EQ(w, c.w) << c.tekst;
    }
}

TEST_F(TrainParams, BrakingDistance)
{
    const int32_t n = Dodaj("1", {G("E", 4, 2)});
    m.FSklady[0].opoznienie = 0.5f;
    struct P {
        float od, doV, droga;
    };
    const P przypadki[] = {
        {72, 0, 400},  {36, 72, 0},  {-72, 0, 400}, {72, -36, 300},
        {72, 36, 300}, {50, 50, 0},  {0, 0, 0},     {80, 40, (22.2222f * 22.2222f - 11.1111f * 11.1111f)},
    };
    for (const P& c : przypadki) EXPECT_NEAR(m.FDrogaHamowania(n, c.od, c.doV), c.droga, 0.01f) << c.od << " " << c.doV;

    // A record whose parameters were never computed cannot brake: the
    // distance is endless, never NaN.
    m.FSklady[0].opoznienie = 0.0f;
    EXPECT_TRUE(std::isinf(m.FDrogaHamowania(n, 72, 0)));
    EXPECT_EQ(m.FDrogaHamowania(n, 0, 0), 0.0f);
}

TEST_F(TrainParams, CompositionFromTheVehicleBase)
{
    // The demo post's vehicle base turns a written composition into groups.
    std::ifstream f(std::string(ORVA_TEST_DATA) + "/../../data/tsrk/pojazdy.txt");
    ASSERT_TRUE(f.good());
    TOUArrayOfString linie;
    for (std::string l; std::getline(f, l);) linie.push_back(l);
    TSRKPojazdy baza;
    baza.Wczytaj(linie);
    const TOUArrayOfString t = SplitStr(baza.Zestawienie("EU07,wagony tow. ład. 200m"), ",", false);
    ASSERT_EQ(t.size(), 6u);
    std::vector<TSRKPocGrupa> grupy;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        grupy.push_back(G(t[i], static_cast<uint8_t>(StrToIntDef(t[i + 1], 0)),
                          static_cast<uint8_t>(StrToIntDef(t[i + 2], 0))));
    const int32_t n = Dodaj("44123", grupy);
    m.FParametryPoc(n);
    const TSRKSklad& p = m.FSklady[0];
    // EU07: 2000 kW, 80 t, 125 km/h. Loaded goods wagons: 200 m of 3.5 t/m
    // = 700 t, times 3.5 loaded; limited to 80 km/h.
    EXPECT_FLOAT_EQ(p.mocE, 2000);
    EXPECT_FLOAT_EQ(p.masaE, 80);
    EXPECT_FLOAT_EQ(p.masaW, 2450);
    EXPECT_FLOAT_EQ(p.Vm, 80);
    EXPECT_FLOAT_EQ(p.parTrakcji, 1.5f);
    // 2450 t over 200 m: 61.25 t per 5 m, no braking share left.
    const float x = static_cast<float>(p.zmiennosc % 32) / 32.0f;
    EXPECT_NEAR(p.opoznienie, 0.3f + 0.2f * x, 1e-5);
}

}  // namespace

}  // namespace train_params_test
